#pragma once
// Colour scales: an ascending list of values turned into colours interpolated linearly, per byte,
// between key colours in proportion to the values, so that equal value steps show as equal colour
// steps in legends and coloured result pictures. Every routine answers false for unordered or
// inconsistent input and leaves the reaction to its caller; a zero divisor (equal first and last
// values, a single colour) is such an input too.

#include "RCWinGDI.h"

#include <cstdint>
#include <span>
#include <vector>

namespace velt {

using TColorArray = std::vector<TColor>;

struct TColorKey {
  TColor Color;
  std::int32_t Index;  // position in the value list
};

void SplitColor(TColor C, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B, std::uint8_t& High);
// Each of the four bytes t * C1 + (1 - t) * C0, rounded to nearest with halves to even.
TColor BlendColors(TColor C1, TColor C0, double T);
bool MakeColorRamp(std::span<const double> Values, TColor First, TColorArray& Colors, TColor Last);
bool MakeColorScale(std::span<const double> Values, std::span<const TColorKey> Keys, TColorArray& Colors);
// The key colours spread evenly over the values; no values raise internal error "VGLSkala" 1.
bool MakeColorScaleEven(std::span<const double> Values, std::span<const TColor> KeyColors, TColorArray& Colors);

}  // namespace velt
