#include "Riruz_Cisla.h"

#include <cmath>
#include <cstring>
#include <limits>

double UndefToZero(double Value) {
  std::uint64_t bits;
  std::memcpy(&bits, &Value, sizeof bits);
  return bits == std::numeric_limits<std::uint64_t>::max() ? 0.0 : Value;
}

std::int32_t UndefToZero(std::int32_t Value) {
  return Value == std::numeric_limits<std::int32_t>::min() ? 0 : Value;
}

double RoundFrac(std::int32_t N, double Value) {
  const double whole = std::trunc(Value);
  const double scale = std::pow(10.0, N);
  // The fraction keeps the sign, so a negative value rounds as its mirror image; nearbyint rounds
  // a tie to the even neighbour under the default rounding mode.
  return whole + std::nearbyint((Value - whole) * scale) / scale;
}
