#pragma once
// Circles of the working plane as the circle entry holds them, and the middle point of an arc.

#include "HXOblouk.h"

#include <cstdint>

namespace velt::scene3d {

struct TCircle2D {
  TXYPt Start{0, 0};  // a point of the circle, where it is entered from
  TXYPt Centre{0, 0};
  double Radius = 0;
  std::uint8_t Orientation = 0;  // 1 counter-clockwise, 0 clockwise
};

void MakeCircle(const TXYPt& Start, const TXYPt& Centre, std::uint8_t Orientation, double Radius, TCircle2D& Circle);
// 0 made; 1 when Start and Centre coincide (Circle is then all zeros).
int CircleByCentre(const TXYPt& Start, const TXYPt& Centre, std::uint8_t Orientation, TCircle2D& Circle);
// The circle through three points, starting at P1 and turning as the arc from P1 through P3 to P2;
// the result is that of ArcByThreePoints (0 made; Circle all zeros otherwise).
int CircleByThreePoints(const TXYPt& P1, const TXYPt& P2, const TXYPt& P3, TCircle2D& Circle);
// The point a quarter turn from Start in the circle's orientation. True (P untouched) when the
// circle has no radius, False when P was computed.
bool CircleQuarterPoint(const TCircle2D& Circle, TXYPt& P);
// The point of the arc halfway between its ends: 0 computed, 1 when start and end coincide.
int ArcMiddlePoint(const TOblouk& Arc, TXYPt& P);

}  // namespace velt::scene3d
