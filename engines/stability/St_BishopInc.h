#pragma once
// The factors of safety of one circular slip surface: Petterson's (the ordinary method of slices,
// moment equilibrium with the base normal taken as the weight's component) and Bishop's
// simplified method (iterated from Petterson's). The mass above the circle is cut into 20 slices,
// each averaged over ten sub-slices. The slope rises from left to right, so the mass slides to the
// left.
//
// Special factors, results and not errors: 10000 when nothing drives the mass, 8000 when Bishop's
// iteration does not settle or settles only at its lowest trial factor, 5000 when it settles
// below zero or the resisting moment is not positive. A mass without any strength has factor 0.

#include "St_Slope.h"
#include "Stab_DataVypocet.h"

namespace velt::stab {

inline constexpr double kNoDriving = 10000.0;
inline constexpr double kNotSettled = 8000.0;
inline constexpr double kNegative = 5000.0;

// The circle's terrain angles must be set. Fills Result and the anchors' crossing marks and
// computed lengths in Slope.
void ComputeCircle(TStabSlope& Slope, const SmPlochaKruh& Circle, VystupBishop& Result);

// The values of one sub-slice base point: column height, strength, mean column unit weight, pore
// value and water height (all zero above the terrain).
struct TPointData {
  double H = 0, Fi = 0, C = 0, Gama = 0, U = 0, Hw = 0;
};
TPointData CirclePointData(const TStabSlope& Slope, double X, double Y);

}  // namespace velt::stab
