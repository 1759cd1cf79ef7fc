#pragma once
// How the engine's report writers turn numbers into text: through the number format of a
// geotechnical quantity when the quantity objects exist, with two decimals before that; and the
// unit name of a quantity. Main thread only.

#include <string>

namespace velt::tl {

// The value in the number format of the quantity (velt::ql_unit numbers).
std::string QuantityText(int Quantity, double Value);
// The name of the quantity's unit ("m", "kPa", ...); empty before the quantity objects exist.
std::string QuantityUnit(int Quantity);
// A dimensionless factor or coefficient: two decimals.
std::string FactorText(double Value);

inline constexpr int kLengthQuantity = 0;
inline constexpr int kAngleQuantity = 10;
inline constexpr int kStressQuantity = 26;
inline constexpr int kUnitWeightQuantity = 28;

}  // namespace velt::tl
