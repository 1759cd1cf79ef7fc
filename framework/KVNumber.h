#pragma once
// Number-format and range attributes: how a value is shown in text and which values it may take.
// Every text, integer and float edit and every grid cell owns one format attribute and one range
// attribute (the edit creates both and hands them to its cells); forms copy the number format of
// a physical quantity into an edit's float format; report writers format values through the
// routines below. The range attributes only hold the limits: the edits check and report.
//
// Integer and float formats are also handed out as IIntFormatAttr and IFloatFormatAttr through
// adapters, so that a format of the suite and a format given by an outside component are
// converted by the same routines.
//
// Attributes are created, changed and destroyed on the main thread.

// The unit also offers the unset values (IsUnsetDouble, UnsetDouble, SetUnsetDouble, IsUnsetInt,
// UnsetInt, SetUnsetInt) under their own names.
#include "ComPtr.h"
#include "ComUtils.h"
#include "FormatIntf.h"

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

// The edit control that owns an attribute, as far as the attribute needs it: the text format's
// Places sets the edit's maximum text length. The edit outlives its attributes.
class AttrOwnerEdit {
 public:
  virtual void SetMaxLength(std::int32_t length) = 0;

 protected:
  ~AttrOwnerEdit() = default;
};

}  // namespace velt

class TEditAttr {
 public:
  using TNotifyEvent = std::function<void(TEditAttr* Sender)>;

  TEditAttr() = default;
  TEditAttr(const TEditAttr&) = delete;
  TEditAttr& operator=(const TEditAttr&) = delete;
  virtual ~TEditAttr() = default;

  // The owning edit, written by the edit right after it creates the attribute; never freed here.
  velt::AttrOwnerEdit* Edit() const { return edit_; }
  void SetEdit(velt::AttrOwnerEdit* edit) { edit_ = edit; }

  TNotifyEvent OnChange;

  // Copies the properties of Source that this attribute's class levels share with it; nothing
  // at this level, and no source is refused.
  virtual void Assign(const TEditAttr* Source);

 protected:
  // Tells OnChange; every setter calls it only when the value really changes.
  virtual void Changed();

 private:
  velt::AttrOwnerEdit* edit_ = nullptr;
};

class TTextFormatAttr;

// The adapter that hands a format attribute out as an outside format interface. It keeps an
// uncounted pointer to its attribute: Attach sets it, Detach clears it.
struct ITextFormatAttrAdapter : velt::com::IUnknown {
  static const velt::com::IID& iid();
  virtual velt::com::HRESULT Attach(TTextFormatAttr* Attr) = 0;
  virtual velt::com::HRESULT Detach() = 0;

 protected:
  ~ITextFormatAttrAdapter() = default;
};

struct IIntFormatAttrAdapter : ITextFormatAttrAdapter {
  static const velt::com::IID& iid();

 protected:
  ~IIntFormatAttrAdapter() = default;
};

struct IFloatFormatAttrAdapter : ITextFormatAttrAdapter {
  static const velt::com::IID& iid();

 protected:
  ~IFloatFormatAttrAdapter() = default;
};

namespace velt::com {
template <>
struct InterfaceBases<IIntFormatAttrAdapter> {
  using type = std::tuple<ITextFormatAttrAdapter>;
};
template <>
struct InterfaceBases<IFloatFormatAttrAdapter> {
  using type = std::tuple<ITextFormatAttrAdapter>;
};
}  // namespace velt::com

class TTextFormatAttr : public TEditAttr {
 public:
  TTextFormatAttr() = default;
  ~TTextFormatAttr() override;

  // The maximum length of the text; also the owning edit's maximum text length.
  std::int32_t Places() const { return places_; }
  void SetPlaces(std::int32_t Value);

  // The adapter slot: replacing its value detaches the old adapter and attaches the new one.
  ITextFormatAttrAdapter* Adapter() const { return adapter_.Get(); }
  void SetAdapter(ITextFormatAttrAdapter* Adapter);

  void Assign(const TEditAttr* Source) override;

 private:
  std::int32_t places_ = 0;
  velt::com::ComPtr<ITextFormatAttrAdapter> adapter_;
};

class TIntFormatAttr : public TTextFormatAttr {
 public:
  TIntFormatAttr();

  // Non-negative values padded with leading zeros to Places digits.
  bool FixedLength() const { return fixedLength_; }
  void SetFixedLength(bool Value);

  void Assign(const TEditAttr* Source) override;

 private:
  bool fixedLength_ = false;
};

class TFloatFormatAttr : public TTextFormatAttr {
 public:
  TFloatFormatAttr();

  // Smallest magnitude of interest: digits below its decimal order are not shown in the exponent
  // form, and with ExpAlways smaller values show as zero.
  double AbsMin() const { return absMin_; }
  void SetAbsMin(double Value);
  // Decimals of the fixed form; with ExpAlways also the most decimals of the mantissa.
  std::int32_t DecPlaces() const { return decPlaces_; }
  void SetDecPlaces(std::int32_t Value);
  // Least number of exponent digits.
  std::int32_t ExpPlaces() const { return expPlaces_; }
  void SetExpPlaces(std::int32_t Value);
  // A non-negative exponent is written with "+".
  bool ExpSigned() const { return expSigned_; }
  void SetExpSigned(bool Value);
  // Always the exponent form.
  bool ExpAlways() const { return expAlways_; }
  void SetExpAlways(bool Value);

  void Assign(const TEditAttr* Source) override;
  // Reads Places, AbsMin, DecPlaces, ExpPlaces, ExpSigned, ExpAlways from Intf in this order and
  // sets each through its setter; a failing getter raises velt::com::ComError. Nothing for nil.
  void AssignFromIntf(velt::format::IFloatFormatAttr* Intf);

 private:
  double absMin_ = 0.0;
  std::int32_t decPlaces_ = 3;
  std::int32_t expPlaces_ = 2;
  bool expSigned_ = true;
  bool expAlways_ = false;
};

class TTextRangeAttr : public TEditAttr {
 public:
  TTextRangeAttr() = default;

  // False: an empty text is refused.
  bool AllowEmpty() const { return allowEmpty_; }
  void SetAllowEmpty(bool Value);

  void Assign(const TEditAttr* Source) override;

 private:
  bool allowEmpty_ = true;
};

// A value is valid when Min <= value <= Max; with IncludeMin (IncludeMax) false it must be
// greater than Min (less than Max), and with IncludeZero false it must not be 0.
class TIntRangeAttr : public TTextRangeAttr {
 public:
  TIntRangeAttr();

  std::int32_t Min() const { return min_; }
  void SetMin(std::int32_t Value);
  std::int32_t Max() const { return max_; }
  void SetMax(std::int32_t Value);
  bool IncludeMin() const { return includeMin_; }
  void SetIncludeMin(bool Value);
  bool IncludeMax() const { return includeMax_; }
  void SetIncludeMax(bool Value);
  bool IncludeZero() const { return includeZero_; }
  void SetIncludeZero(bool Value);

  void Assign(const TEditAttr* Source) override;

 private:
  // Not the smallest int32, which is the unset integer.
  std::int32_t min_ = -2147483647;
  std::int32_t max_ = 2147483647;
  bool includeMin_ = true;
  bool includeMax_ = true;
  bool includeZero_ = true;
};

class TFloatRangeAttr : public TTextRangeAttr {
 public:
  TFloatRangeAttr();

  double Min() const { return min_; }
  void SetMin(double Value);
  double Max() const { return max_; }
  void SetMax(double Value);
  bool IncludeMin() const { return includeMin_; }
  void SetIncludeMin(bool Value);
  bool IncludeMax() const { return includeMax_; }
  void SetIncludeMax(bool Value);
  bool IncludeZero() const { return includeZero_; }
  void SetIncludeZero(bool Value);

  void Assign(const TEditAttr* Source) override;

 private:
  double min_ = -1e99;
  double max_ = 1e99;
  bool includeMin_ = true;
  bool includeMax_ = true;
  bool includeZero_ = true;
};

// The outside-interface adapters. Each keeps an uncounted pointer to its attribute; a call after
// the attribute is gone (detached) answers E_UNEXPECTED. Getters read the attribute; setters go
// through the attribute's setters (so the edit and OnChange follow), and an exception raised
// there becomes E_UNEXPECTED.
class TIntFormatAttrAdapter;
class TFloatFormatAttrAdapter;

// A float format of its own, with the defaults of TFloatFormatAttr, for callers that need a
// scratch format and have no attribute; the attribute lives as long as the returned reference.
velt::com::ComPtr<velt::format::IFloatFormatAttr> NewDefaultFloatFormat();

// Nil for a nil attribute; on first use the adapter is created and put into the attribute's slot.
velt::com::ComPtr<velt::format::IIntFormatAttr> GetIntFormatIntf(TIntFormatAttr* Attr);
velt::com::ComPtr<velt::format::IFloatFormatAttr> GetFloatFormatIntf(TFloatFormatAttr* Attr);

// The text of IntToText / FloatToText; "." is the decimal point. A failing format getter raises.
std::string FormatIntValue(std::int32_t Value, velt::format::IIntFormatAttr* Fmt, std::int32_t Base);
std::string FormatIntByAttr(std::int32_t Value, TIntFormatAttr* Attr, std::int32_t Base);
std::string FormatFloatValue(velt::format::IFloatFormatAttr* Fmt, bool Trim, double Value);
std::string FormatFloatByAttr(TFloatFormatAttr* Attr, bool Trim, double Value);

// Fixed notation with Decimals decimals, right-aligned in Width characters (wider when needed);
// leading and trailing blanks removed with Trim.
std::string FloatToStrWD(std::uint8_t Width, std::uint8_t Decimals, bool Trim, double Value);
// Decimal text right-aligned in Width characters.
std::string IntToStrW(std::int32_t Value, std::int32_t Width);

// Replaces X by the value of its own text under Fmt (trimmed), so that a stored value equals what
// the user sees. The unset double has no text: raises std::invalid_argument, X unchanged.
void RoundToFormat(double& X, velt::format::IFloatFormatAttr* Fmt);

// The 32 bits of Value, most significant first, with leading "0" removed while the text is longer
// than MinDigits (at least 1).
std::string IntToBinStr(std::int32_t Value, std::int32_t MinDigits);
