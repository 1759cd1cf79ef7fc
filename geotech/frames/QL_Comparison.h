#pragma once
// A computed value against its limit as a report or a frame prints them: the decimals at which
// the two part in the order a verdict states, and the sign true of them as printed. Shared by the
// reports' comparison lines and the frames' utilisation percentages. No state; any thread.

#include <cstdint>
#include <string>

namespace velt {

// The decimals, Decimals at least, at which Value and Limit print apart in the order the verdict
// gives them (Value above Limit when ValueAbove), so that a sign taken from the verdict is true of
// what is printed; Decimals itself where no count up to the precision of a double does so (the
// two are equal, or the verdict's tolerance counts them so).
std::int32_t ComparisonDecimals(double Value, double Limit, bool ValueAbove, std::int32_t Decimals = 2);
// " > ", " < " or " = " between A and B as they print with Decimals decimals.
std::string PrintedComparisonSign(double A, double B, std::int32_t Decimals);

}  // namespace velt
