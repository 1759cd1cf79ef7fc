#include "QL_Comparison.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace velt {

namespace {

// A double holds about 17 significant digits; more decimals print nothing new.
constexpr std::int32_t kMostComparisonDecimals = 17;

// Value as it reads printed in fixed notation with Decimals decimals.
double Printed(double Value, std::int32_t Decimals) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(Decimals, 0, 18), Value);
  return std::strtod(buffer, nullptr);
}

}  // namespace

std::int32_t ComparisonDecimals(double Value, double Limit, bool ValueAbove, std::int32_t Decimals) {
  // Rounding keeps order, so the first count at which the two print apart shows their true order;
  // a later count could tie again, which is why the search stops at the first.
  for (std::int32_t d = Decimals; d <= kMostComparisonDecimals; ++d) {
    const double a = Printed(Value, d), b = Printed(Limit, d);
    if (a != b) return (a > b) == ValueAbove ? d : Decimals;
  }
  return Decimals;
}

std::string PrintedComparisonSign(double A, double B, std::int32_t Decimals) {
  const double a = Printed(A, Decimals), b = Printed(B, Decimals);
  return a > b ? " > " : a < b ? " < " : " = ";
}

}  // namespace velt
