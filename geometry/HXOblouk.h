#pragma once
// The suite's circular-arc record and everything that makes or measures one: validity, points
// along it, sweep, height, end tangent, bounds, a point's place in a band around it, and the
// constructions of an arc from its ends plus a third point, a centre, a radius, a height, a
// central angle, a tangent direction or a centre coordinate. Free routines without state.

#include <cstdint>

#include "GeomFramework.h"

namespace velt {

// Direction 1: counter-clockwise from Start to End; 0: clockwise.
struct TOblouk {
  TXYPt Start{};
  TXYPt End{};
  TXYPt Centre{};
  double Radius = 0.0;
  uint8_t Direction = 0;
};

// A caller's statement of an arc by one of seven methods; ComputeArcDef completes the rest.
struct TObloukDef {
  int32_t Method = 0;  // 0 middle point, 1 centre, 2 radius, 3 height, 4 angle, 5 centre x, 6 centre y
  int32_t Unused = 0;
  TOblouk Arc;
  TXYPt Middle{};
  double Height = 0.0;
  double Sweep = 0.0;
  int32_t Status = 0;  // 1 sweep at most 180 degrees, 2 above
};

int ArcIsInvalid(const TOblouk& Arc);
void MakeArc(const TXYPt& Start, const TXYPt& End, const TXYPt& Centre, double Radius,
             uint8_t Direction, TOblouk& Arc);
int ArcPointAt(const TOblouk& Arc, TXYPt& P, double Fraction);
int ArcSweepAngle(const TOblouk& Arc, double& Sweep);
int ArcHeight(const TOblouk& Arc, double& Height);
int ArcEndTangentPoint(const TOblouk& Arc, TXYPt& P);
int ArcBounds(const TOblouk& Arc, TXYPt& Min, TXYPt& Max);
int PtNearArc(const TOblouk& Arc, const TXYPt& P, double HalfWidth);
int ArcByThreePoints(const TXYPt& Start, const TXYPt& End, const TXYPt& Third, TOblouk& Arc);
int ArcByCentre(const TXYPt& Start, const TXYPt& End, const TXYPt& Centre, uint8_t Direction, TOblouk& Arc);
int ArcByHeight(const TXYPt& Start, const TXYPt& End, uint8_t Direction, TOblouk& Arc, double Height);
int ArcByAngle(const TXYPt& Start, const TXYPt& End, uint8_t Direction, TOblouk& Arc, double Angle);
int ArcTangentContinuation(const TXYPt& Start, const TXYPt& End, const TXYPt& Previous, TOblouk& Arc);
int ArcByCentreX(const TXYPt& Start, const TXYPt& End, uint8_t Direction, TOblouk& Arc, double X);
int ArcByCentreY(const TXYPt& Start, const TXYPt& End, uint8_t Direction, TOblouk& Arc, double Y);
int ArcsByRadius(const TXYPt& Start, const TXYPt& End, uint8_t Direction, TOblouk& ArcA, TOblouk& ArcB,
                 double Radius);
int ComputeArcDef(TObloukDef& Def);

}  // namespace velt
