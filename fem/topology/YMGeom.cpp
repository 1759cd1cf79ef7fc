/*
 * Supplies the planar and spatial intersection tests for points, segments, boxes, planes and arcs.
 * Simple range and plane tests carry the segment tests, and these in turn carry the box and
 * rectangle tests. The arc functions move the work into a local frame whose YZ plane holds the
 * circle, solve it there in two dimensions and carry the points back. Many functions answer with a
 * small integer code whose meaning differs from function to function, so a code must be read
 * against the function that gave it. Nothing is remembered between calls.
 */
#include "YMGeom.h"

#include "FClasses.h"
#include "Geom3D.h"
#include "HXGeom2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velt::fem {

using scene3d::DotProduct;

// An Axis other than 0 or 1 selects Z, with no range check; ProjectToPlaneAlongAxis checks the
// axis before it calls this.
double Coord(const TXYZPt& P, int Axis) { return Axis == 0 ? P.X : Axis == 1 ? P.Y : P.Z; }
double& Coord(TXYZPt& P, int Axis) { return Axis == 0 ? P.X : Axis == 1 ? P.Y : P.Z; }

namespace {
TXYZPt NormalOf(const TPlane3D& Plane) { return {Plane.A, Plane.B, Plane.C}; }
double PlaneValue(const TPlane3D& Plane, const TXYZPt& P) { return DotProduct(NormalOf(Plane), P) + Plane.D; }
// Both bounds are inclusive and widened by Tol. Lo must not be above Hi, since the bounds are not
// swapped here.
bool InRange(double V, double Lo, double Hi, double Tol) { return Lo - Tol <= V && V <= Hi + Tol; }
}  // namespace

double VectorLength2D(const TXYPt& V) { return std::sqrt(V.X * V.X + V.Y * V.Y); }

// A zero vector comes back as zero, which avoids a division by zero; callers that need a direction
// have to rule that case out beforehand.
TXYPt NormalizeVector2D(const TXYPt& V) {
  const double L = VectorLength2D(V);
  if (L == 0.0) return {0.0, 0.0};
  return {V.X / L, V.Y / L};
}

TXYPt AddVectors2D(const TXYPt& A, const TXYPt& B) { return {A.X + B.X, A.Y + B.Y}; }
TXYZPt SubtractPoints3D(const TXYZPt& A, const TXYZPt& B) { return {A.X - B.X, A.Y - B.Y, A.Z - B.Z}; }
// Gives D for the plane equation N.P + D = 0. With normal (0, 0, 1) and the point (5, 5, 3) it is
// -3.
double PlaneOffset(const TXYZPt& Normal, const TXYZPt& P) { return -DotProduct(Normal, P); }
// The value compared is a true distance only when the plane's normal has unit length. The
// comparison is strict, so a Tol of 0 accepts no point.
bool PointOnPlane(const TXYZPt& P, const TPlane3D& Plane, double Tol) { return std::fabs(PlaneValue(Plane, P)) < Tol; }

bool PointInRect2D(const TXYPt& P, const TXYRect& R, double Tol) {
  return InRange(P.X, R.X1, R.X2, Tol) && InRange(P.Y, R.Y1, R.Y2, Tol);
}

bool PointInBox3D(const TXYZPt& P, const TXYZBox& B, double Tol) {
  return InRange(P.X, B.P1.X, B.P2.X, Tol) && InRange(P.Y, B.P1.Y, B.P2.Y, Tol) && InRange(P.Z, B.P1.Z, B.P2.Z, Tol);
}

// Only the two coordinates across F.Axis are tested, so the caller must already know that P lies
// in the face's plane. The extents follow the cyclic order: for Axis 1, Ext1 runs along z and Ext2
// along x.
bool PointInAxisFace(const TXYZPt& P, const TAxisFace& F, double Tol) {
  const int K1 = (F.Axis + 1) % 3, K2 = (F.Axis + 2) % 3;
  const double O1 = Coord(F.Origin, K1), O2 = Coord(F.Origin, K2);
  return InRange(Coord(P, K1), O1, O1 + F.Ext1, Tol) && InRange(Coord(P, K2), O2, O2 + F.Ext2, Tol);
}

int SegmentAxisLineIntersection(const TXYPt& P1, const TXYPt& P2, int Axis, double Tol, double C, double Lo,
                                double Hi, double& At) {
  // Only 0 and 1 name an axis in the plane; anything else is an internal error.
  if (Axis != 0 && Axis != 1) RaiseInternalError(kGeomUnit, 1);
  if (Lo > Hi) std::swap(Lo, Hi);
  // Axis 0 is the line y = C: x runs along it.
  const double Along1 = Axis == 0 ? P1.X : P1.Y, Along2 = Axis == 0 ? P2.X : P2.Y;
  const double Across1 = Axis == 0 ? P1.Y : P1.X, Across2 = Axis == 0 ? P2.Y : P2.X;
  // Both ends beyond the same limit rule out any contact, so most distant segments end here with
  // 6.
  if ((Along1 < Lo - Tol && Along2 < Lo - Tol) || (Along1 > Hi + Tol && Along2 > Hi + Tol) ||
      (Across1 < C - Tol && Across2 < C - Tol) || (Across1 > C + Tol && Across2 > C + Tol))
    return 6;
  if (std::fabs(Across2 - Across1) > Tol) {
    // Interpolates along the segment to where it reaches C. For the line y = 2 and the segment
    // (0,0)-(4,4), At is 0 + 2 * 4 / 4 = 2. The check above keeps the divisor away from zero.
    At = Along1 + (C - Across1) * (Along2 - Along1) / (Across2 - Across1);
    return InRange(At, Lo, Hi, Tol) ? 1 : 3;
  }
  // From here on the segment runs parallel to the line; 5 means that it lies beside it.
  if (std::fabs(Across1 - C) > Tol && std::fabs(Across2 - C) > Tol) return 5;
  // For a segment along the line, At is the first end found in range, so an overlap is reported by
  // one point only.
  if (InRange(Along1, Lo, Hi, Tol)) {
    At = Along1;
    return 2;
  }
  if (InRange(Along2, Lo, Hi, Tol)) {
    At = Along2;
    return 2;
  }
  // Neither end is in range although the extents overlap, as with a segment from -1 to 5 over the
  // range 0 to 4.
  return 4;
}

bool SegmentCrossesRectBorder(const TXYPt& P1, const TXYPt& P2, const TXYRect& R, double Tol) {
  struct Side {
    int Axis;
    double C, Lo, Hi;
  };
  // Axis 0 entries are the two horizontal sides, Axis 1 entries the two vertical ones.
  const Side Sides[] = {{0, R.Y1, R.X1, R.X2}, {0, R.Y2, R.X1, R.X2}, {1, R.X1, R.Y1, R.Y2}, {1, R.X2, R.Y1, R.Y2}};
  for (const Side& S : Sides) {
    double At = 0.0;
    const int Code = SegmentAxisLineIntersection(P1, P2, S.Axis, Tol, S.C, S.Lo, S.Hi, At);
    // A segment covering a whole side gives 4 for that side, but the two sides at right angles to
    // it give 1 at the corners, so it is still found.
    if (Code == 1 || Code == 2) return true;
  }
  return false;
}

// Returns 0 for a crossing between the ends, 1 when both ends are on the plane, 2 for the first
// end only, 3 for the second only, and 4 for no meeting. Point is set for every code but 4.
int SegmentPlaneIntersection(const TXYZPt& P1, const TXYZPt& P2, const TPlane3D& Plane, double Tol, TXYZPt& Point) {
  if (PointOnPlane(P1, Plane, Tol)) {
    Point = P1;
    return PointOnPlane(P2, Plane, Tol) ? 1 : 2;
  }
  if (PointOnPlane(P2, Plane, Tol)) {
    Point = P2;
    return 3;
  }
  const TXYZPt D = SubtractPoints3D(P2, P1);
  const TXYZPt N = NormalOf(Plane);
  const double ND = DotProduct(N, D);
  // Without this test a segment parallel to the plane would divide by almost nothing. ND grows
  // with the segment's length and the normal's, so the limit is not purely an angle.
  if (std::fabs(ND) <= Tol) return 4;
  // The tolerance is used as is on the parameter: it is small against 1 for every caller.
  const double T = (-DotProduct(N, P1) - Plane.D) / ND;
  if (T < -Tol || T > 1.0 + Tol) return 4;
  Point = {P1.X + T * D.X, P1.Y + T * D.Y, P1.Z + T * D.Z};
  return 0;
}

int AxisEdgePlaneIntersection(const TXYZPt& S, int Axis, double L, const TPlane3D& Plane, double Tol,
                              TXYZPt& Point) {
  // L is signed: a negative length runs the edge towards smaller coordinates.
  TXYZPt E = S;
  Coord(E, Axis) += L;
  return SegmentPlaneIntersection(S, E, Plane, Tol, Point);
}

int SegmentAxisFaceIntersection(const TXYZPt& P1, const TXYZPt& P2, const TAxisFace& F, double Tol, TXYZPt& Point) {
  const int K = F.Axis;
  const TXYZPt D = SubtractPoints3D(P2, P1);
  const double DK = Coord(D, K), OK = Coord(F.Origin, K);
  // The segment leaves the face's plane, so there is one crossing: 6 when it falls beyond the
  // ends, 1 inside the face and 2 beside it.
  if (std::fabs(DK) > Tol) {
    const double T = (OK - Coord(P1, K)) / DK;
    if (T < -Tol || T > 1.0 + Tol) return 6;
    Point = {P1.X + T * D.X, P1.Y + T * D.Y, P1.Z + T * D.Z};
    return PointInAxisFace(Point, F, Tol) ? 1 : 2;
  }
  // From here the segment runs parallel to the face; 0 means that neither end is in its plane.
  const bool InPlane1 = std::fabs(Coord(P1, K) - OK) < Tol, InPlane2 = std::fabs(Coord(P2, K) - OK) < Tol;
  if (!InPlane1 && !InPlane2) return 0;
  const bool InFace2 = InPlane2 && PointInAxisFace(P2, F, Tol);
  if (InPlane1 && PointInAxisFace(P1, F, Tol)) {
    Point = P1;
    if (!InPlane2) return 3;
    return InFace2 ? 4 : 2;
  }
  if (InFace2) {
    Point = P2;
    return 5;
  }
  return 2;
}

bool SegmentCrossesBoxFaces(const TXYZPt& P1, const TXYZPt& P2, const TXYZBox& B, double Tol) {
  const double DX = B.P2.X - B.P1.X, DY = B.P2.Y - B.P1.Y, DZ = B.P2.Z - B.P1.Z;
  // The extents are listed in the cyclic order that PointInAxisFace expects, which is why the y
  // faces take DZ before DX. B.P1 must be the low corner.
  const TAxisFace Faces[] = {{B.P1, 0, DY, DZ},
                             {B.P1, 1, DZ, DX},
                             {B.P1, 2, DX, DY},
                             {{B.P2.X, B.P1.Y, B.P1.Z}, 0, DY, DZ},
                             {{B.P1.X, B.P2.Y, B.P1.Z}, 1, DZ, DX},
                             {{B.P1.X, B.P1.Y, B.P2.Z}, 2, DX, DY}};
  for (const TAxisFace& F : Faces) {
    TXYZPt Point{};
    const int Code = SegmentAxisFaceIntersection(P1, P2, F, Tol, Point);
    // A segment wholly inside the box touches no face and gives false, so callers that want it
    // counted must test its ends themselves.
    if (Code == 1 || Code == 3 || Code == 4 || Code == 5) return true;
  }
  return false;
}

// Corners in each other or crossing edges come to the same as overlapping extents on every axis,
// a gap of up to Tol still counting as overlap.
bool RectsIntersect2D(const TXYRect& A, const TXYRect& B, double Tol) {
  return A.X1 <= B.X2 + Tol && B.X1 <= A.X2 + Tol && A.Y1 <= B.Y2 + Tol && B.Y1 <= A.Y2 + Tol;
}

// One axis with a gap wider than Tol separates the boxes. Boxes that only touch count as
// intersecting.
bool BoxesIntersect3D(const TXYZBox& A, const TXYZBox& B, double Tol) {
  for (int K = 0; K < 3; ++K)
    if (!(Coord(A.P1, K) <= Coord(B.P2, K) + Tol && Coord(B.P1, K) <= Coord(A.P2, K) + Tol)) return false;
  return true;
}

int ProjectToPlaneAlongAxis(const TXYZPt& P, int Axis, const TPlane3D& Plane, double Tol, TXYZPt& Point) {
  // Point starts as a copy of P, so it is defined even when the answer is 4 or 5.
  Point = P;
  if (Axis < 0 || Axis > 2) return 4;
  const double NK = Coord(NormalOf(Plane), Axis);
  if (std::fabs(NK) > Tol) {
    // Solves the plane equation for the one coordinate that may move. From the origin along z to
    // the plane (0, 0, 2, -6) this gives z = 6 / 2 = 3.
    Coord(Point, Axis) = Coord(P, Axis) + (-DotProduct(NormalOf(Plane), P) - Plane.D) / NK;
    return 0;
  }
  // The axis runs parallel to the plane: 5 when P is already on it, 4 when it can't be reached.
  return PointOnPlane(P, Plane, Tol) ? 5 : 4;
}

TXYZPt PointOnPlaneNearOrigin(const TPlane3D& Plane, double Tol) {
  if (scene3d::Length3D(NormalOf(Plane)) < Tol) RaiseInternalError(kGeomUnit, 3);
  const double AX = std::fabs(Plane.A), AY = std::fabs(Plane.B), AZ = std::fabs(Plane.C);
  // The largest normal component is chosen to keep the division in the projection well
  // conditioned. The result lies on a coordinate axis and need not be the plane's nearest point:
  // normal (1, 2, 0) with D = -4 gives (0, 2, 0).
  const int Axis = AX > AY && AX > AZ ? 0 : AY > AZ ? 1 : 2;
  TXYZPt Point{};
  ProjectToPlaneAlongAxis({0, 0, 0}, Axis, Plane, Tol, Point);
  return Point;
}

double InterpolateAtPoint(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, double V1, double V2) {
  const double L = scene3d::Distance3D(P1, P2);
  // The weight of V1 is the share of the distance left to P2. With P1 and P2 10 apart and P3 2
  // from P1, T is 0.8. Coinciding ends give the plain average.
  const double T = L < 1e-7 ? 0.5 : scene3d::Distance3D(P2, P3) / L;
  return T * V1 + (1.0 - T) * V2;
}

namespace {

constexpr TXYPt kCentre2D{0.0, 0.0};
// The arc flag of the plane's line-arc and segment-arc intersections.
constexpr int kArcMode = 1;

// Measures Angle from the arc's start, in degrees: 10 seen from 350 is -340, hence 20. One turn is
// added at most, so both angles must come from the same 360-degree range.
double RelativeAngle(double Angle, double From) {
  double A = Angle - From;
  if (A < 0.0) A += 360.0;
  return A;
}

}  // namespace

// Cuts the arc from P1 to P2 with a plane. Returns 0 for one point (only Q1 and A1 set), 1 for
// two, 5 when the arc lies in the plane and 4 for none. Sys must have its origin at the circle's
// centre and its YZ plane in the circle's plane; A1 and A2 are degrees from P1.
int ArcPlaneCut(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& /*P3*/, double Tol, const TPlane3D& Plane,
                const TSouradnySystem& Sys, double R, TXYZPt& Q1, TXYZPt& Q2, double& A1, double& A2) {
  if (R <= Tol) return 4;
  const TXYZPt O = Sys.GlobalToLocal({0, 0, 0});
  // The normal is a direction, so the image of the global origin is subtracted to remove the
  // frame's shift.
  const TXYZPt NL = SubtractPoints3D(Sys.GlobalToLocal(NormalOf(Plane)), O);
  const TXYZPt OnPlane = Sys.GlobalToLocal(PointOnPlaneNearOrigin(Plane, Tol));
  const TPlane3D LocalPlane{NL.X, NL.Y, NL.Z, PlaneOffset(NL, OnPlane)};
  // The change of frame leaves rounding noise in a normal that is in truth perpendicular to the
  // circle's plane; such a trace counts as none.
  const TXYPt Trace{-NL.Z, NL.Y};
  // With no trace the plane is parallel to the circle's. It then coincides with it exactly when it
  // passes through the local origin.
  if (VectorLength2D(Trace) <= 1e-12 * scene3d::Length3D(NL)) return std::fabs(LocalPlane.D) < Tol ? 5 : 4;
  const TXYPt Dir = NormalizeVector2D(Trace);
  TXYZPt Start{};
  // Moves along the axis in which the normal is larger. Since that is y or z, the start point
  // keeps local x = 0 and so stays in the circle's plane.
  const int Along = std::fabs(NL.Y) > std::fabs(NL.Z) ? 1 : 2;
  if (ProjectToPlaneAlongAxis({0, 0, 0}, Along, LocalPlane, 1e-7, Start) == 4) return 4;
  const TXYPt LineA{Start.Y, Start.Z};
  const TXYPt LineB = AddVectors2D(LineA, Dir);
  const double From = PtAngle(kCentre2D, Sys.GlobalToLocalYZ(P1));
  const double To = PtAngle(kCentre2D, Sys.GlobalToLocalYZ(P2));
  TXYPt F{}, S{};
  const int Code = LineArcIntersection(LineA, LineB, kCentre2D, R, From, To, F, S, kArcMode);
  // The codes swap meaning here: the line-arc routine gives 1 for one point and 0 for two, while
  // this function returns 0 for one and 1 for two.
  if (Code != 0 && Code != 1) return 4;
  Q1 = Sys.LocalYZToGlobal(F);
  A1 = RelativeAngle(PtAngle(kCentre2D, F), From);
  if (Code == 1) return 0;
  Q2 = Sys.LocalYZToGlobal(S);
  A2 = RelativeAngle(PtAngle(kCentre2D, S), From);
  return 1;
}

// Collects the points where the arc meets the polygon, with their angles from P1. Polygon must lie
// in Plane. Points and Angles stay matched by index but come in the order found, neither sorted by
// angle nor freed of repeats.
int ArcPolygonCut(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, std::span<const TXYZPt> Polygon,
                  const TPlane3D& Plane, const TSouradnySystem& Sys, double R, const TXYZPt& Centre,
                  std::vector<TXYZPt>& Points, std::vector<double>& Angles) {
  // The outputs are cleared first, so Polygon must not be a view of Points.
  Points.clear();
  Angles.clear();
  std::vector<TXYZPt> CutPoints;
  std::vector<double> CutAngles;
  auto Collect = [&](const TXYZPt& P, double A) {
    CutPoints.push_back(P);
    CutAngles.push_back(A);
  };
  auto InPolygon = [&](const TXYZPt& P) { return scene3d::PointInPolygon3D(Polygon, P, 1e-10); };
  TXYZPt Q1{}, Q2{};
  double A1 = 0.0, A2 = 0.0;
  int Code = ArcPlaneCut(P1, P2, P3, 1e-7, Plane, Sys, R, Q1, Q2, A1, A2);
  if (Code == 0 || Code == 1) {
    // The cut points already lie in the plane, so only their place within the polygon is in
    // question.
    if (InPolygon(Q1)) Collect(Q1, A1);
    if (Code == 1 && InPolygon(Q2)) Collect(Q2, A2);
  } else if (Code == 5) {
    // The arc lies in the polygon's plane: it is cut in the polygon's own frame. The frame is a
    // copy, so the caller's system stays as it was.
    TSouradnySystem Frame = Sys;
    Frame.SetByPoints(Polygon);
    // The arc runs counter-clockwise about the caller's local x axis; a polygon wound the other
    // way would give a frame that reads it as the complementary arc. Such a frame is turned over.
    auto AxisX = [](const TSouradnySystem& S) {
      return SubtractPoints3D(S.LocalToGlobal({1, 0, 0}), S.LocalToGlobal({0, 0, 0}));
    };
    if (DotProduct(AxisX(Frame), AxisX(Sys)) < 0)
      Frame.SetByThreePoints(Frame.GetOrigin(), Frame.GetPlanePoint(), Frame.GetAxisPoint());
    const TXYPt C = Frame.GlobalToLocalYZ(Centre);
    const double From = PtAngle(C, Frame.GlobalToLocalYZ(P1));
    const double To = PtAngle(C, Frame.GlobalToLocalYZ(P2));
    auto AngleOf = [&](const TXYPt& P) { return RelativeAngle(PtAngle(C, P), From); };
    // When the arc lies wholly inside the polygon no side meets it, and these given points alone
    // keep the result from being empty.
    for (const TXYZPt* P : {&P1, &P2, &P3})
      if (InPolygon(*P)) Collect(*P, AngleOf(Frame.GlobalToLocalYZ(*P)));
    const std::size_t N = Polygon.size();
    for (std::size_t I = 0; I < N; ++I) {
      const TXYPt A = Frame.GlobalToLocalYZ(Polygon[I]), B = Frame.GlobalToLocalYZ(Polygon[(I + 1) % N]);
      TXYPt F{}, S{};
      const int Met = SegmentArcIntersection(A, B, C, R, From, To, F, S, kArcMode);
      // As with the line-arc routine, 0 brings two points and 1 brings one.
      if (Met == 0) {
        Collect(Frame.LocalYZToGlobal(S), AngleOf(S));
        Collect(Frame.LocalYZToGlobal(F), AngleOf(F));
      } else if (Met == 1) {
        Collect(Frame.LocalYZToGlobal(F), AngleOf(F));
      }
    }
  }
  if (CutPoints.size() != CutAngles.size()) RaiseInternalError(kGeomUnit, 18);
  Points = std::move(CutPoints);
  Angles = std::move(CutAngles);
  // A cut of the plane outside the polygon leaves nothing collected and therefore counts as no
  // meeting, whatever code the plane cut gave.
  if (Points.empty()) Code = 4;
  return Code;
}

bool ArcMeetsPolygon(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, std::span<const TXYZPt> Polygon,
                     const TPlane3D& Plane, const TSouradnySystem& Sys, double R, const TXYZPt& Centre) {
  std::vector<TXYZPt> Points;
  std::vector<double> Angles;
  const int Code = ArcPolygonCut(P1, P2, P3, Polygon, Plane, Sys, R, Centre, Points, Angles);
  // Codes 0 and 1 are cuts and 5 is an arc in the plane with at least one point in the polygon; 4
  // is the sole miss.
  return Code < 4 || Code == 5;
}

}  // namespace velt::fem

namespace velt::fem {

bool PointInRect(const TXYPt& P, const TXYRect& R, double Tol) { return PointInRect2D(P, R, Tol); }

bool SegmentTouchesRect(const TXYPt& P1, const TXYPt& P2, const TXYRect& R, double Tol) {
  // The ends are tested because a segment wholly inside the rectangle crosses no border.
  return PointInRect(P1, R, Tol) || PointInRect(P2, R, Tol) || SegmentCrossesRectBorder(P1, P2, R, Tol);
}

// Returns 1 when the polygon lies in the rectangle, 2 when they overlap in part, 3 when they are
// apart and 4 when the rectangle lies in the polygon. An empty polygon also gives 4.
int PolygonVsRect(const THXPolygon& Polygon, const TXYRect& R, double Tol) {
  const auto V = Pts(Polygon);
  std::size_t Inside = 0;
  for (const TXYPt& P : V)
    if (PointInRect(P, R, Tol)) ++Inside;
  // The rectangle is convex, so having all vertices inside puts the whole polygon inside.
  if (Inside > 0) return Inside == V.size() ? 1 : 2;
  for (std::size_t I = 0; I < V.size(); ++I)
    if (SegmentTouchesRect(V[I], V[(I + 1) % V.size()], R, Tol)) return 2;
  if (V.empty()) return 4;
  const TXYPt Corners[] = {{R.X1, R.Y1}, {R.X2, R.Y2}, {R.X1, R.Y2}, {R.X2, R.Y1}};
  // No side touches the rectangle by now, so it is either wholly inside the polygon or wholly
  // outside.
  for (const TXYPt& C : Corners)
    if (Polygon.ContainsPoint(C) >= 2) return 4;
  return 3;
}

// Builds the lower arc of an ellipse between its two intersections with a polyline. R2 is the
// horizontal half-axis and R1 the vertical one. On an early false return Points is left as it was.
bool EllipseBelowPolyline(const TXYPt& Centre, const TXYPtList& Polyline, std::unique_ptr<TXYPtList>& Points,
                          int Option, double R1, double R2, int Divisions) {
  std::unique_ptr<TXYPtList> Cuts;
  PolylineEllipseIntersections(Centre, &Polyline, Cuts, R2, R1);
  if (!Cuts || Cuts->GetCount() != 2) return false;
  const TXYPt A = Cuts->GetPoint(Cuts->GetBaseIndex()), B = Cuts->GetPoint(Cuts->GetBaseIndex() + 1);
  // Both cuts must be at or below the centre's height, since the arcsine used below can't tell the
  // upper half from the lower.
  if (A.Y > Centre.Y || B.Y > Centre.Y) return false;
  // The slip-surface angle runs from the downward axis: x - xc = -R2 sin(angle). The ellipse-arc
  // builder counts from +x counter-clockwise, where that is 270 - angle.
  auto AngleOf = [&](const TXYPt& P) {
    // Rounding can push the ratio slightly past 1, where the arcsine would be NaN. A point at the
    // far right gives S = 1 and an angle of -90, so the builder gets 270 + 90 = 360.
    const double S = std::clamp((P.X - Centre.X) / R2, -1.0, 1.0);
    return -std::asin(S) * 180.0 / Pi;
  };
  double From = 270.0 - AngleOf(A), To = 270.0 - AngleOf(B);
  // The cuts may come in either order. Rising angles between 180 and 360 make the arc pass through
  // the bottom of the ellipse.
  if (From > To) std::swap(From, To);
  if (Points) Points->Clear();
  EllipseArcToPolyline(Centre, true, Divisions, R2, R1, From, To, Option, Points);
  return Points != nullptr;
}

}  // namespace velt::fem
