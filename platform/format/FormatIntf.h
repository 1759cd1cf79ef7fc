#pragma once
// The number-format interfaces of the maker's format library: how an integer or a real value is
// written as text. The suite's own format attributes implement them through adapters, and outside
// components (the physical units) hand their formats in through them, so one conversion serves
// both. Every method answers an HRESULT and passes its value through a parameter; Booleans cross
// as 16-bit automation Booleans (True = -1).
//
// The interfaces have no automation part here: nothing in the suite calls them by name.

#include "Com.h"
#include "ComObject.h"

#include <cstdint>

namespace velt::format {

using com::HRESULT;
using com::IID;

using VARIANT_BOOL = std::int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

inline constexpr VARIANT_BOOL ToVariantBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }
// Any non-zero value counts as True, as automation does.
inline constexpr bool FromVariantBool(VARIANT_BOOL value) { return value != VARIANT_FALSE; }

// The text format: the width of the text in characters.
struct ITextFormatAttr : com::IUnknown {
  static const IID& iid();
  virtual HRESULT get_Places(std::int32_t* value) = 0;
  virtual HRESULT set_Places(std::int32_t value) = 0;

 protected:
  ~ITextFormatAttr() = default;
};

// The integer format: with FixedLength, non-negative values are padded with leading zeros to
// Places digits.
struct IIntFormatAttr : ITextFormatAttr {
  static const IID& iid();
  virtual HRESULT get_FixedLength(VARIANT_BOOL* value) = 0;
  virtual HRESULT set_FixedLength(VARIANT_BOOL value) = 0;

 protected:
  ~IIntFormatAttr() = default;
};

// The real-number format: fixed or exponent notation, decimals, exponent digits and the smallest
// magnitude of interest.
struct IFloatFormatAttr : ITextFormatAttr {
  static const IID& iid();
  virtual HRESULT get_AbsMin(double* value) = 0;
  virtual HRESULT set_AbsMin(double value) = 0;
  virtual HRESULT get_DecPlaces(std::int32_t* value) = 0;
  virtual HRESULT set_DecPlaces(std::int32_t value) = 0;
  virtual HRESULT get_ExpPlaces(std::int32_t* value) = 0;
  virtual HRESULT set_ExpPlaces(std::int32_t value) = 0;
  virtual HRESULT get_ExpSigned(VARIANT_BOOL* value) = 0;
  virtual HRESULT set_ExpSigned(VARIANT_BOOL value) = 0;
  virtual HRESULT get_ExpAlways(VARIANT_BOOL* value) = 0;
  virtual HRESULT set_ExpAlways(VARIANT_BOOL value) = 0;

 protected:
  ~IFloatFormatAttr() = default;
};

// The identifier of the format library's type library (registration only).
const com::GUID& LIBID_FormatLibrary();

}  // namespace velt::format

namespace velt::com {
template <>
struct InterfaceBases<format::IIntFormatAttr> {
  using type = std::tuple<format::ITextFormatAttr>;
};
template <>
struct InterfaceBases<format::IFloatFormatAttr> {
  using type = std::tuple<format::ITextFormatAttr>;
};
}  // namespace velt::com
