/*
 * Builds circles from a centre or from three points, and finds the quarter point of a circle and
 * the middle of an arc. The constructions that can fail zero the circle first and fill it through
 * MakeCircle only on success.
 */
#include "Kruh2D.h"

#include "FClasses.h"
#include "HXGeom2D.h"
#include "Types3D.h"

#include <cmath>

namespace velt::scene3d {

namespace {
constexpr char kUnit[] = "Kruh2D";
constexpr double kPi = 3.1415926535897932385;
}  // namespace

void MakeCircle(const TXYPt& Start, const TXYPt& Centre, std::uint8_t Orientation, double Radius, TCircle2D& Circle) {
  Circle.Start = Start;
  Circle.Centre = Centre;
  Circle.Radius = Radius;
  Circle.Orientation = Orientation;
}

int CircleByCentre(const TXYPt& Start, const TXYPt& Centre, std::uint8_t Orientation, TCircle2D& Circle) {
  Circle = TCircle2D{};
  const double R = PtDistance(Centre, Start);
  if (SameXYPt(Start, Centre) || R <= 1e-10) return 1;
  MakeCircle(Start, Centre, Orientation, R, Circle);
  return 0;
}

int CircleByThreePoints(const TXYPt& P1, const TXYPt& P2, const TXYPt& P3, TCircle2D& Circle) {
  Circle = TCircle2D{};
  TOblouk Arc;
  const int R = ArcByThreePoints(P1, P2, P3, Arc);
  if (R == 0) MakeCircle(P1, Arc.Centre, Arc.Direction, Arc.Radius, Circle);
  return R;
}

bool CircleQuarterPoint(const TCircle2D& Circle, TXYPt& P) {
  // The result is true for failure, the reverse of the usual sense.
  if (SameXYPt(Circle.Start, Circle.Centre)) return true;
  // Angles are in degrees: a start at 30 gives 120 counter-clockwise, and clockwise -60, which is
  // brought to 300.
  double A = PtAngle(Circle.Centre, Circle.Start) + (Circle.Orientation == 1 ? 90.0 : -90.0);
  if (A < 0) A += 360.0;
  P = {Circle.Centre.X + Circle.Radius * std::cos(A * kPi / 180.0),
       Circle.Centre.Y + Circle.Radius * std::sin(A * kPi / 180.0)};
  return false;
}

int ArcMiddlePoint(const TOblouk& Arc, TXYPt& P) {
  const double L = PtDistance(Arc.Start, Arc.End);
  if (L < 1e-10) return 1;
  // M the chord's midpoint, Q a point of the bisector on the side the arc bulges to (right of
  // Start->End when it runs counter-clockwise).
  TXYPt M, Q;
  const bool Ccw = Arc.Direction == 1;
  // The offsets and the outputs are swapped together, so M gets the zero offset in both directions
  // and Q the offset L.
  const int R = Ccw ? PerpendicularOffsetPoints(Arc.Start, Arc.End, L / 2, 0, L, M, Q)
                    : PerpendicularOffsetPoints(Arc.Start, Arc.End, L / 2, L, 0, Q, M);
  if (R != 0) RaiseInternalError(kUnit, Ccw ? 1 : 2);
  TXYPt First, Second;
  // M lies inside the circle, so the ray towards Q must cross it exactly once; another count is
  // raised as an internal error.
  if (RayCircleIntersection(M, Q, Arc.Centre, Arc.Radius, First, Second) != 1) RaiseInternalError(kUnit, 3);
  P = First;
  return 0;
}

}  // namespace velt::scene3d
