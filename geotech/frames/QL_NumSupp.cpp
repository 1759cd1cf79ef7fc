/*
 * Stateless numeric helpers for scales, table lookup and utilisation. The table lookup first
 * reduces the rows to one interpolated row, then interpolates along it, using LinearInterpolate
 * for both steps.
 */
#include "QL_NumSupp.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <limits>
#include <utility>

namespace velt {

namespace {

// Must stay ascending, since RoundUpToScaleStep returns the first step that is larger.
constexpr double kScaleSteps[] = {0.1,   0.5,   0.8,   1,     2,     3,      4,      5,      10,     25,
                                  40,    50,    75,    100,   150,   200,    300,    400,    500,    600,
                                  750,   1000,  1500,  2000,  2500,  3000,   4000,   5000,   7500,   10000,
                                  12500, 15000, 20000, 40000, 70000, 100000, 200000, 400000};
static_assert(std::size(kScaleSteps) == 38);

}  // namespace

double LinearInterpolate(double X0, double X1, double X, double Y0, double Y1) {
  // Nearly equal abscissae would make the division below blow up.
  if (std::fabs(X1 - X0) < 1e-6) return Y0;
  return Y0 + (X - X0) / (X1 - X0) * (Y1 - Y0);
}

double RoundUpToScaleStep(double X) {
  const double a = std::fabs(X);
  // The comparison is strict, so a value equal to a step moves on: 10 gives 25, 0 gives 0.1.
  for (double step : kScaleSteps)
    if (step > a) return step;
  return a;
}

std::int32_t WholeScale(double X) {
  constexpr double most = std::numeric_limits<std::int32_t>::max(), least = std::numeric_limits<std::int32_t>::min();
  // NaN fails both comparisons below and would reach the integer conversion, so it is caught
  // first.
  if (std::isnan(X)) return 0;
  if (X >= most) return std::numeric_limits<std::int32_t>::max();
  if (X <= least) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::lround(X));
}

double InterpolateTable2D(std::int32_t& ColumnFlag, std::int32_t& RowFlag, const TTable2DKeys& RowKeys,
                          std::int32_t ColumnCount, std::int32_t RowCount, const TTable2DValues& Values,
                          const TTable2DKeys& ColumnKeys, double ColumnCoordinate, double RowCoordinate) {
  ColumnFlag = 0;
  RowFlag = 0;
  const int rows = std::clamp(RowCount, 1, kTable2DSize);
  const int cols = std::clamp(ColumnCount, 1, kTable2DSize);

  double row[kTable2DSize] = {};
  const double y = RowCoordinate;
  // Outside the keys the edge row is held, not extrapolated, and the flag tells the caller.
  if (y < RowKeys[0]) {
    RowFlag = 3;
    std::copy_n(Values[0], cols, row);
  } else if (y > RowKeys[rows - 1]) {
    RowFlag = 4;
    std::copy_n(Values[rows - 1], cols, row);
  } else {
    int i = 0;
    while (i < rows - 1 && y > RowKeys[i]) ++i;
    // At i == 0 there is no row i - 1 to interpolate from. An exact key copies its row unchanged;
    // between keys 10 and 20, y = 15 turns values 2 and 4 into 3.
    if (i == 0 || y == RowKeys[i]) {
      std::copy_n(Values[i], cols, row);
    } else {
      for (int c = 0; c < cols; ++c)
        row[c] = LinearInterpolate(RowKeys[i - 1], RowKeys[i], y, Values[i - 1][c], Values[i][c]);
    }
  }

  const double x = ColumnCoordinate;
  if (x < ColumnKeys[0]) {
    ColumnFlag = 1;
    return row[0];
  }
  if (x > ColumnKeys[cols - 1]) {
    ColumnFlag = 2;
    return row[cols - 1];
  }
  int j = 0;
  while (j < cols - 1 && x > ColumnKeys[j]) ++j;
  if (j == 0 || x == ColumnKeys[j]) return row[j];
  return LinearInterpolate(ColumnKeys[j - 1], ColumnKeys[j], x, row[j - 1], row[j]);
}

void ClearTable2D(TTable2DKeys& RowKeys, TTable2DKeys& ColumnKeys, TTable2DValues& Values) {
  std::fill_n(RowKeys, kTable2DSize, 0.0);
  std::fill_n(ColumnKeys, kTable2DSize, 0.0);
  for (auto& r : Values) std::fill_n(r, kTable2DSize, 0.0);
}

void UtilisationPercent(double& Percentage, bool& Satisfied, double Demand, double Capacity) {
  // Demand 5 against capacity -2 gives 999. A capacity within 1e-5 of zero gives 1000 even without
  // demand, so it never counts as satisfied.
  if (Capacity < -1e-5 && Demand > 1e-5)
    Percentage = 999;
  else if (std::fabs(Capacity) <= 1e-5)
    Percentage = 1000;
  else
    Percentage = std::max(0.0, Demand / Capacity * 100);
  // The small margin lets a ratio that rounding pushed just over 100 still pass.
  Satisfied = Percentage < 100.00001;
  Percentage = std::min(Percentage, 10000.0);
}

double Sign(double X) {
  if (std::fabs(X) <= 1e-8) return 0;
  return X > 0 ? 1.0 : -1.0;
}

void SwapDoubles(double& A, double& B) { std::swap(A, B); }

}  // namespace velt
