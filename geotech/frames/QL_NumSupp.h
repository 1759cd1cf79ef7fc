#pragma once
// Small numeric helpers that every program links: linear interpolation, the round-up to a nice
// scale step, a two-way table lookup with flags telling where the coordinates fell outside the
// table, and the utilisation of a check in per cent. No state; callable from any thread.

#include <cstdint>

namespace velt {

// y0 + (x - x0) / (x1 - x0) (y1 - y0); y0 when |x1 - x0| < 1e-6.
double LinearInterpolate(double X0, double X1, double X, double Y0, double Y1);

// The first value of the scale-step table above |x|; |x| itself at or beyond the last step.
double RoundUpToScaleStep(double X);

// A diagram's scale as the whole number the drawings take: X rounded, held within what an int
// holds (a damaged value beyond it is not converted); 0 for a value that is not a number.
std::int32_t WholeScale(double X);

// A table of at most 15 x 15 doubles: Values[row][column], ascending row and column keys.
inline constexpr int kTable2DSize = 15;
using TTable2DKeys = double[kTable2DSize];
using TTable2DValues = double[kTable2DSize][kTable2DSize];

// The value at (ColumnCoordinate, RowCoordinate). Flags: RowFlag 3 below the first row key, 4
// above the last used one; ColumnFlag 1 below the first column key, 2 above the last; 0 inside.
// The counts are limited to 1..15.
double InterpolateTable2D(std::int32_t& ColumnFlag, std::int32_t& RowFlag, const TTable2DKeys& RowKeys,
                          std::int32_t ColumnCount, std::int32_t RowCount, const TTable2DValues& Values,
                          const TTable2DKeys& ColumnKeys, double ColumnCoordinate, double RowCoordinate);
void ClearTable2D(TTable2DKeys& RowKeys, TTable2DKeys& ColumnKeys, TTable2DValues& Values);

// Demand / Capacity in per cent with the system's conventions: 999 for a negative capacity against
// a positive demand, 1000 for no capacity, never below 0 nor above 10000; satisfied below
// 100.00001 (decided before the limit of 10000).
void UtilisationPercent(double& Percentage, bool& Satisfied, double Demand, double Capacity);

// The outcome of a section check of the wall programs: index 0 the capacity, index 1 the
// reinforcement (or the second action of a plain section); utilisations in per cent.
struct TCheckResult {
  double Vyuziti[2] = {0.0, 0.0};
  bool Vyhovuje[2] = {false, false};
};

// 0 when |x| <= 1e-8, else the sign of x as 1 or -1.
double Sign(double X);
void SwapDoubles(double& A, double& B);

}  // namespace velt
