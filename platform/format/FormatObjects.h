#pragma once
// Plain format objects of the format library: value holders behind IIntFormatAttr and
// IFloatFormatAttr for components that hand a format out without owning an edit attribute (the
// physical units give each quantity one). Defaults are those of the suite's format attributes.
// Created with CreateIntFormat/CreateFloatFormat; freed with their last reference.

#include "ComPtr.h"
#include "FormatIntf.h"

namespace velt::format {

// Settings of an integer format.
struct IntFormatValues {
  std::int32_t Places = 5;
  bool FixedLength = false;

  friend bool operator==(const IntFormatValues&, const IntFormatValues&) = default;
};

// Settings of a real-number format.
struct FloatFormatValues {
  std::int32_t Places = 11;
  double AbsMin = 0.0;
  std::int32_t DecPlaces = 3;
  std::int32_t ExpPlaces = 2;
  bool ExpSigned = true;
  bool ExpAlways = false;

  friend bool operator==(const FloatFormatValues&, const FloatFormatValues&) = default;
};

com::ComPtr<IIntFormatAttr> CreateIntFormat(const IntFormatValues& values = {});
com::ComPtr<IFloatFormatAttr> CreateFloatFormat(const FloatFormatValues& values = {});

// Read every property of a format; a failing getter raises com::ComError.
IntFormatValues ReadIntFormat(IIntFormatAttr* format);
FloatFormatValues ReadFloatFormat(IFloatFormatAttr* format);

}  // namespace velt::format
