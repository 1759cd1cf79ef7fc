#pragma once
// Conversions of computed counts to integers. A count computed from a zero or missing length can
// be infinite or not a number; it saturates instead of overflowing, so that the caller's checks
// against the table capacities catch it.

#include <climits>
#include <cmath>

namespace velt::meshgen {

inline int SaturatedInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}
inline int CeilCount(double v) { return SaturatedInt(std::ceil(v)); }
// Nearest whole number, halves rounded up.
inline int RoundCount(double v) { return SaturatedInt(std::floor(v + 0.5)); }
inline double Pi() { return std::atan2(0.0, -1.0); }

}  // namespace velt::meshgen
