#pragma once
// Small numeric routines every program module links: sign, grid snapping, the plane through three
// points, nice axis divisions with a matching number format, a format by magnitude, linear
// interpolation and a bisection root finder. Free routines without state.

#include <functional>
#include <vector>

#include "GeomFramework.h"

namespace velt {

using TDynamVektor = std::vector<double>;

int Sgn(double X);
// The grid point Origin + k·|Step| nearest to Value, halves away from Origin. A zero Step has no
// grid: Value is returned unchanged.
double SnapToStep(double Value, double Step, double Origin);
bool SolvePlane3(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, double& B, double& C, double& A);
// Both counts are at least 1; a Step that is zero or not finite gives 1.
int CountTicksInside(double Min, double Max, double Step);
int CountIntervalsCovering(double Min, double Max, double Step);
void AxisTicksInside(int Count, TDynamVektor& Values, IFloatFormatAttr* Format, double Min, double Max);
void AxisTicksCovering(int Count, TDynamVektor& Values, IFloatFormatAttr* Format, double Min, double Max);
void FormatForMagnitude(IFloatFormatAttr* Format, double X);
bool LinearInterpolate(double X1, double Y1, double X2, double Y2, double X, double& Y);
// False when Root holds a root, True when none was found (Root then holds the no-value marker).
bool FindRootByBisection(const std::function<double(double)>& F, double& Root, double A, double B,
                         double TolX, double TolY);

}  // namespace velt
