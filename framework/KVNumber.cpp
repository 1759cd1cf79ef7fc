#include "KVNumber.h"

#include "ComObject.h"
#include "NumToText.h"

#include <bit>
#include <charconv>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

using velt::com::ComPtr;
using velt::com::HRESULT;
using velt::com::IID;
using velt::format::FromVariantBool;
using velt::format::ToVariantBool;
using velt::format::VARIANT_BOOL;

// ---------------------------------------------------------------------------------------------
// TEditAttr

void TEditAttr::Assign(const TEditAttr* /*Source*/) {}

void TEditAttr::Changed() {
  if (OnChange) OnChange(this);
}

// ---------------------------------------------------------------------------------------------
// Format attributes

const IID& ITextFormatAttrAdapter::iid() {
  static const IID id = velt::com::MakeGuid("{18B041D5-33B0-11D2-9D46-000000000000}");
  return id;
}
const IID& IIntFormatAttrAdapter::iid() {
  static const IID id = velt::com::MakeGuid("{18B041D2-33B0-11D2-9D46-000000000000}");
  return id;
}
const IID& IFloatFormatAttrAdapter::iid() {
  static const IID id = velt::com::MakeGuid("{18B041D1-33B0-11D2-9D46-000000000000}");
  return id;
}

TTextFormatAttr::~TTextFormatAttr() { SetAdapter(nullptr); }

void TTextFormatAttr::SetPlaces(std::int32_t Value) {
  if (Value == places_) return;
  places_ = Value;
  if (Edit()) Edit()->SetMaxLength(Value);
  Changed();
}

void TTextFormatAttr::SetAdapter(ITextFormatAttrAdapter* Adapter) {
  if (adapter_) adapter_->Detach();
  adapter_ = Adapter;
  if (adapter_) adapter_->Attach(this);
}

void TTextFormatAttr::Assign(const TEditAttr* Source) {
  TEditAttr::Assign(Source);
  if (auto* s = dynamic_cast<const TTextFormatAttr*>(Source)) SetPlaces(s->Places());
  if (typeid(*this) == typeid(TTextFormatAttr)) Changed();
}

TIntFormatAttr::TIntFormatAttr() { SetPlaces(5); }

void TIntFormatAttr::SetFixedLength(bool Value) {
  if (Value == fixedLength_) return;
  fixedLength_ = Value;
  Changed();
}

void TIntFormatAttr::Assign(const TEditAttr* Source) {
  TTextFormatAttr::Assign(Source);
  if (auto* s = dynamic_cast<const TIntFormatAttr*>(Source)) SetFixedLength(s->FixedLength());
  if (typeid(*this) == typeid(TIntFormatAttr)) Changed();
}

TFloatFormatAttr::TFloatFormatAttr() { SetPlaces(11); }

namespace {
template <class T>
bool Store(T& field, T value) {
  // Compares bit patterns for doubles too, so that setting a NaN twice counts as no change.
  if constexpr (std::is_same_v<T, double>) {
    if (std::bit_cast<std::uint64_t>(field) == std::bit_cast<std::uint64_t>(value)) return false;
  } else {
    if (field == value) return false;
  }
  field = value;
  return true;
}
}  // namespace

void TFloatFormatAttr::SetAbsMin(double Value) {
  if (Store(absMin_, Value)) Changed();
}
void TFloatFormatAttr::SetDecPlaces(std::int32_t Value) {
  if (Store(decPlaces_, Value)) Changed();
}
void TFloatFormatAttr::SetExpPlaces(std::int32_t Value) {
  if (Store(expPlaces_, Value)) Changed();
}
void TFloatFormatAttr::SetExpSigned(bool Value) {
  if (Store(expSigned_, Value)) Changed();
}
void TFloatFormatAttr::SetExpAlways(bool Value) {
  if (Store(expAlways_, Value)) Changed();
}

void TFloatFormatAttr::Assign(const TEditAttr* Source) {
  TTextFormatAttr::Assign(Source);
  if (auto* s = dynamic_cast<const TFloatFormatAttr*>(Source)) {
    absMin_ = s->absMin_;
    decPlaces_ = s->decPlaces_;
    expPlaces_ = s->expPlaces_;
    expSigned_ = s->expSigned_;
    expAlways_ = s->expAlways_;
  }
  if (typeid(*this) == typeid(TFloatFormatAttr)) Changed();
}

void TFloatFormatAttr::AssignFromIntf(velt::format::IFloatFormatAttr* Intf) {
  if (!Intf) return;
  std::int32_t i = 0;
  double d = 0.0;
  VARIANT_BOOL b = velt::format::VARIANT_FALSE;
  velt::com::OleCheck(Intf->get_Places(&i));
  SetPlaces(i);
  velt::com::OleCheck(Intf->get_AbsMin(&d));
  SetAbsMin(d);
  velt::com::OleCheck(Intf->get_DecPlaces(&i));
  SetDecPlaces(i);
  velt::com::OleCheck(Intf->get_ExpPlaces(&i));
  SetExpPlaces(i);
  velt::com::OleCheck(Intf->get_ExpSigned(&b));
  SetExpSigned(FromVariantBool(b));
  velt::com::OleCheck(Intf->get_ExpAlways(&b));
  SetExpAlways(FromVariantBool(b));
}

// ---------------------------------------------------------------------------------------------
// Range attributes

void TTextRangeAttr::SetAllowEmpty(bool Value) {
  if (Store(allowEmpty_, Value)) Changed();
}

void TTextRangeAttr::Assign(const TEditAttr* Source) {
  TEditAttr::Assign(Source);
  if (auto* s = dynamic_cast<const TTextRangeAttr*>(Source)) allowEmpty_ = s->allowEmpty_;
  if (typeid(*this) == typeid(TTextRangeAttr)) Changed();
}

TIntRangeAttr::TIntRangeAttr() { SetAllowEmpty(false); }

void TIntRangeAttr::SetMin(std::int32_t Value) {
  if (Store(min_, Value)) Changed();
}
void TIntRangeAttr::SetMax(std::int32_t Value) {
  if (Store(max_, Value)) Changed();
}
void TIntRangeAttr::SetIncludeMin(bool Value) {
  if (Store(includeMin_, Value)) Changed();
}
void TIntRangeAttr::SetIncludeMax(bool Value) {
  if (Store(includeMax_, Value)) Changed();
}
void TIntRangeAttr::SetIncludeZero(bool Value) {
  if (Store(includeZero_, Value)) Changed();
}

void TIntRangeAttr::Assign(const TEditAttr* Source) {
  TTextRangeAttr::Assign(Source);
  if (auto* s = dynamic_cast<const TIntRangeAttr*>(Source)) {
    min_ = s->min_;
    max_ = s->max_;
    includeMin_ = s->includeMin_;
    includeMax_ = s->includeMax_;
    includeZero_ = s->includeZero_;
  }
  if (typeid(*this) == typeid(TIntRangeAttr)) Changed();
}

TFloatRangeAttr::TFloatRangeAttr() { SetAllowEmpty(false); }

void TFloatRangeAttr::SetMin(double Value) {
  if (Store(min_, Value)) Changed();
}
void TFloatRangeAttr::SetMax(double Value) {
  if (Store(max_, Value)) Changed();
}
void TFloatRangeAttr::SetIncludeMin(bool Value) {
  if (Store(includeMin_, Value)) Changed();
}
void TFloatRangeAttr::SetIncludeMax(bool Value) {
  if (Store(includeMax_, Value)) Changed();
}
void TFloatRangeAttr::SetIncludeZero(bool Value) {
  if (Store(includeZero_, Value)) Changed();
}

void TFloatRangeAttr::Assign(const TEditAttr* Source) {
  TTextRangeAttr::Assign(Source);
  if (auto* s = dynamic_cast<const TFloatRangeAttr*>(Source)) {
    min_ = s->min_;
    max_ = s->max_;
    includeMin_ = s->includeMin_;
    includeMax_ = s->includeMax_;
    includeZero_ = s->includeZero_;
  }
  if (typeid(*this) == typeid(TFloatRangeAttr)) Changed();
}

// ---------------------------------------------------------------------------------------------
// Adapters

namespace {

// Runs a setter of the attribute; an exception becomes the failure result.
template <class F>
HRESULT Guarded(bool attached, F&& f) {
  if (!attached) return velt::com::E_UNEXPECTED;
  try {
    f();
    return velt::com::S_OK;
  } catch (...) {
    return velt::com::E_UNEXPECTED;
  }
}

template <class T>
HRESULT Read(bool attached, T* out, T value) {
  if (!attached) return velt::com::E_UNEXPECTED;
  if (!out) return velt::com::E_POINTER;
  *out = value;
  return velt::com::S_OK;
}

}  // namespace

class TIntFormatAttrAdapter final
    : public velt::com::ComObject<TIntFormatAttrAdapter, IIntFormatAttrAdapter,
                                  velt::format::IIntFormatAttr> {
 public:
  HRESULT Attach(TTextFormatAttr* Attr) override {
    auto* a = dynamic_cast<TIntFormatAttr*>(Attr);
    if (Attr && !a) return velt::com::E_INVALIDARG;
    attr_ = a;
    return velt::com::S_OK;
  }
  HRESULT Detach() override {
    attr_ = nullptr;
    return velt::com::S_OK;
  }

  HRESULT get_Places(std::int32_t* v) override { return Read(attr_, v, attr_ ? attr_->Places() : 0); }
  HRESULT set_Places(std::int32_t v) override {
    return Guarded(attr_, [&] { attr_->SetPlaces(v); });
  }
  HRESULT get_FixedLength(VARIANT_BOOL* v) override {
    return Read(attr_, v, ToVariantBool(attr_ && attr_->FixedLength()));
  }
  HRESULT set_FixedLength(VARIANT_BOOL v) override {
    return Guarded(attr_, [&] { attr_->SetFixedLength(FromVariantBool(v)); });
  }

 private:
  TIntFormatAttr* attr_ = nullptr;
};

class TFloatFormatAttrAdapter final
    : public velt::com::ComObject<TFloatFormatAttrAdapter, IFloatFormatAttrAdapter,
                                  velt::format::IFloatFormatAttr> {
 public:
  TFloatFormatAttrAdapter() = default;
  // An adapter over a default attribute of its own, freed with the adapter.
  explicit TFloatFormatAttrAdapter(std::unique_ptr<TFloatFormatAttr> own)
      : own_(std::move(own)), attr_(own_.get()) {}

  HRESULT Attach(TTextFormatAttr* Attr) override {
    auto* a = dynamic_cast<TFloatFormatAttr*>(Attr);
    if (Attr && !a) return velt::com::E_INVALIDARG;
    attr_ = a;
    return velt::com::S_OK;
  }
  HRESULT Detach() override {
    attr_ = nullptr;
    return velt::com::S_OK;
  }

  HRESULT get_Places(std::int32_t* v) override { return Read(attr_, v, attr_ ? attr_->Places() : 0); }
  HRESULT set_Places(std::int32_t v) override {
    return Guarded(attr_, [&] { attr_->SetPlaces(v); });
  }
  HRESULT get_AbsMin(double* v) override { return Read(attr_, v, attr_ ? attr_->AbsMin() : 0.0); }
  HRESULT set_AbsMin(double v) override {
    return Guarded(attr_, [&] { attr_->SetAbsMin(v); });
  }
  HRESULT get_DecPlaces(std::int32_t* v) override {
    return Read(attr_, v, attr_ ? attr_->DecPlaces() : 0);
  }
  HRESULT set_DecPlaces(std::int32_t v) override {
    return Guarded(attr_, [&] { attr_->SetDecPlaces(v); });
  }
  HRESULT get_ExpPlaces(std::int32_t* v) override {
    return Read(attr_, v, attr_ ? attr_->ExpPlaces() : 0);
  }
  HRESULT set_ExpPlaces(std::int32_t v) override {
    return Guarded(attr_, [&] { attr_->SetExpPlaces(v); });
  }
  HRESULT get_ExpSigned(VARIANT_BOOL* v) override {
    return Read(attr_, v, ToVariantBool(attr_ && attr_->ExpSigned()));
  }
  HRESULT set_ExpSigned(VARIANT_BOOL v) override {
    return Guarded(attr_, [&] { attr_->SetExpSigned(FromVariantBool(v)); });
  }
  HRESULT get_ExpAlways(VARIANT_BOOL* v) override {
    return Read(attr_, v, ToVariantBool(attr_ && attr_->ExpAlways()));
  }
  HRESULT set_ExpAlways(VARIANT_BOOL v) override {
    return Guarded(attr_, [&] { attr_->SetExpAlways(FromVariantBool(v)); });
  }

 private:
  std::unique_ptr<TFloatFormatAttr> own_;
  TFloatFormatAttr* attr_ = nullptr;
};

ComPtr<velt::format::IFloatFormatAttr> NewDefaultFloatFormat() {
  // The adapter is not put into the attribute's slot: that would make each hold the other.
  ComPtr<TFloatFormatAttrAdapter> adapter(
      new TFloatFormatAttrAdapter(std::make_unique<TFloatFormatAttr>()));
  return adapter.As<velt::format::IFloatFormatAttr>();
}

ComPtr<velt::format::IIntFormatAttr> GetIntFormatIntf(TIntFormatAttr* Attr) {
  if (!Attr) return {};
  if (!Attr->Adapter()) {
    ComPtr<IIntFormatAttrAdapter> adapter(new TIntFormatAttrAdapter);
    Attr->SetAdapter(adapter.Get());
  }
  ComPtr<ITextFormatAttrAdapter> slot(Attr->Adapter());
  return slot.As<velt::format::IIntFormatAttr>();
}

ComPtr<velt::format::IFloatFormatAttr> GetFloatFormatIntf(TFloatFormatAttr* Attr) {
  if (!Attr) return {};
  if (!Attr->Adapter()) {
    ComPtr<IFloatFormatAttrAdapter> adapter(new TFloatFormatAttrAdapter);
    Attr->SetAdapter(adapter.Get());
  }
  ComPtr<ITextFormatAttrAdapter> slot(Attr->Adapter());
  return slot.As<velt::format::IFloatFormatAttr>();
}

// ---------------------------------------------------------------------------------------------
// Formatting routines

std::string FormatIntValue(std::int32_t Value, velt::format::IIntFormatAttr* Fmt, std::int32_t Base) {
  return IntToText(Value, Fmt, Base);
}

std::string FormatIntByAttr(std::int32_t Value, TIntFormatAttr* Attr, std::int32_t Base) {
  return FormatIntValue(Value, GetIntFormatIntf(Attr).Get(), Base);
}

std::string FormatFloatValue(velt::format::IFloatFormatAttr* Fmt, bool Trim, double Value) {
  return FloatToText(Fmt, Trim, Value);
}

std::string FormatFloatByAttr(TFloatFormatAttr* Attr, bool Trim, double Value) {
  return FormatFloatValue(GetFloatFormatIntf(Attr).Get(), Trim, Value);
}

std::string FloatToStrWD(std::uint8_t Width, std::uint8_t Decimals, bool Trim, double Value) {
  std::string text = velt::FixedText(Value, Decimals);
  if (text.size() < Width) text.insert(0, Width - text.size(), ' ');
  if (Trim) {
    std::size_t first = text.find_first_not_of(' ');
    std::size_t last = text.find_last_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  }
  return text;
}

std::string IntToStrW(std::int32_t Value, std::int32_t Width) {
  std::string text = std::to_string(Value);
  Width = std::min(Width, velt::kMaxPaddedWidth);
  if (Width > 0 && text.size() < static_cast<std::size_t>(Width))
    text.insert(0, static_cast<std::size_t>(Width) - text.size(), ' ');
  return text;
}

void RoundToFormat(double& X, velt::format::IFloatFormatAttr* Fmt) {
  // The text is read back with "." as decimal point; that is what putting the user's separator in
  // and converting with it amounts to, without depending on the locale.
  const std::string text = FormatFloatValue(Fmt, true, X);
  double value = 0.0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size())
    throw std::invalid_argument("'" + text + "' není platné reálné číslo");
  X = value;
}

std::string IntToBinStr(std::int32_t Value, std::int32_t MinDigits) {
  std::string text(32, '0');
  const auto bits = static_cast<std::uint32_t>(Value);
  for (int i = 0; i < 32; ++i)
    if (bits & (1u << i)) text[static_cast<std::size_t>(31 - i)] = '1';
  std::size_t cut = 0;
  while (cut < text.size() - 1 && text[cut] == '0' &&
         static_cast<std::int64_t>(text.size() - cut) > MinDigits)
    ++cut;
  return text.substr(cut);
}
