/*
 * Computes colour lists for ordered values by blending packed colours byte by byte. MakeColorRamp
 * colours one stretch between two colours, and both scale routines cut their values into stretches
 * that share an end value and copy each ramp into place. A stretch that the ramp refuses makes the
 * whole scale fail.
 */
#include "VGLSkala.h"

#include "FClasses.h"

#include <cmath>

namespace velt {

void SplitColor(TColor C, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B, std::uint8_t& High) {
  const auto u = static_cast<std::uint32_t>(C);
  // Red is the lowest byte: 0x00FF8040 gives R 0x40, G 0x80, B 0xFF and High 0.
  R = u & 0xFF;
  G = (u >> 8) & 0xFF;
  B = (u >> 16) & 0xFF;
  High = (u >> 24) & 0xFF;
}

TColor BlendColors(TColor C1, TColor C0, double T) {
  const auto a = static_cast<std::uint32_t>(C1), b = static_cast<std::uint32_t>(C0);
  std::uint32_t r = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    // T must lie within 0 to 1, as nothing clamps it. Bytes 200 in C1 and 100 in C0 with T = 0.25
    // give 50 + 75 = 125.
    const double v = T * ((a >> shift) & 0xFF) + (1 - T) * ((b >> shift) & 0xFF);
    r |= (static_cast<std::uint32_t>(std::nearbyint(v)) & 0xFF) << shift;
  }
  return static_cast<TColor>(r);
}

bool MakeColorRamp(std::span<const double> Values, TColor First, TColorArray& Colors, TColor Last) {
  if (Values.empty()) return false;
  for (std::size_t i = 0; i + 1 < Values.size(); ++i)
    if (Values[i] > Values[i + 1]) return false;
  const double span = Values.back() - Values.front();
  // Also catches a single value. Colors is still untouched at this point.
  if (span == 0) return false;
  const double k = 1 / span;
  Colors.assign(Values.size(), 0);
  Colors.front() = First;
  Colors.back() = Last;
  // Last comes first in the call because T is its weight: for values 0, 1 and 4 the middle one
  // gets a quarter of Last.
  for (std::size_t i = 1; i + 1 < Values.size(); ++i) Colors[i] = BlendColors(Last, First, (Values[i] - Values[0]) * k);
  return true;
}

bool MakeColorScale(std::span<const double> Values, std::span<const TColorKey> Keys, TColorArray& Colors) {
  const auto n = static_cast<std::int32_t>(Values.size());
  if (Keys.size() > Values.size()) return false;
  for (std::size_t i = 0; i < Keys.size(); ++i) {
    if (Keys[i].Index < 0 || Keys[i].Index > n - 1) return false;
    if (i > 0 && Keys[i].Index <= Keys[i - 1].Index) return false;
  }
  // Resizing keeps old contents, so positions before the first key and after the last retain what
  // the caller passed in, or 0 where the array grew.
  Colors.resize(Values.size(), 0);
  for (std::size_t i = 0; i + 1 < Keys.size(); ++i) {
    const std::int32_t a = Keys[i].Index, b = Keys[i + 1].Index;
    TColorArray segment;
    if (!MakeColorRamp(Values.subspan(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a + 1)),
                       Keys[i].Color, segment, Keys[i + 1].Color))
      return false;
    std::copy(segment.begin(), segment.end(), Colors.begin() + a);
  }
  return true;
}

bool MakeColorScaleEven(std::span<const double> Values, std::span<const TColor> KeyColors, TColorArray& Colors) {
  if (Values.empty()) RaiseInternalError("VGLSkala", 1);
  const auto n = static_cast<std::int32_t>(Values.size()), m = static_cast<std::int32_t>(KeyColors.size());
  Colors.assign(Values.size(), 0);
  if (m < n) {
    if (m < 2) return false;
    // With 10 values and 3 colours l is 5, so the stretches are 0 to 4 and 4 to 9, and the keys
    // land on 0, 4 and 9.
    const double l = static_cast<double>(n) / (m - 1);
    std::int32_t start = 0;
    for (std::int32_t s = 0; s <= m - 2; ++s) {
      const std::int32_t end = std::min(n - 1, static_cast<std::int32_t>(std::nearbyint((s + 1) * l)) - 1);
      if (end < start) return false;
      TColorArray segment;
      if (!MakeColorRamp(Values.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start + 1)),
                         KeyColors[static_cast<std::size_t>(s)], segment, KeyColors[static_cast<std::size_t>(s + 1)]))
        return false;
      std::copy(segment.begin(), segment.end(), Colors.begin() + start);
      start = end;
    }
  } else {
    // With at least as many colours as values, the first n are taken as they are and the values'
    // order is not checked.
    std::copy(KeyColors.begin(), KeyColors.begin() + n, Colors.begin());
  }
  return true;
}

}  // namespace velt
