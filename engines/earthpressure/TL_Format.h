#pragma once
// How the engine's report writers turn numbers into text (the quantity formats live with the
// record reports' helpers), plus a dimensionless factor with two decimals.

#include "TL_ReportValues.h"

#include <string>

namespace velt::tl {

// A dimensionless factor or coefficient: two decimals.
std::string FactorText(double Value);

inline constexpr int kAngleQuantity = 10;
inline constexpr int kStressQuantity = kPressureQuantity;

}  // namespace velt::tl
