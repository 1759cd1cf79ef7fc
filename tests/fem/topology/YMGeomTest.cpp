// Tolerant plane and spatial predicates and the arc cuts, against values worked out by hand.
#include "YMGeom.h"

#include "FClasses.h"
#include "Geom3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace velt::fem;
using velt::scene3d::Distance3D;

// Tolerances that are exact binary fractions, so that "exactly tol outside" is exact.
constexpr double kTol = 0.125;

TEST(YMGeom, ContainmentBoundsAreClosedAndWidenedByTol) {
  const TXYRect R{0, 0, 1, 1};
  const TXYZBox B{{0, 0, 0}, {1, 1, 1}};
  struct Case {
    double X;
    bool In;
  };
  for (const Case& C : {Case{1 + kTol, true}, Case{-kTol, true}, Case{1 + 2 * kTol, false}, Case{-2 * kTol, false}}) {
    EXPECT_EQ(PointInRect2D({C.X, 0.5}, R, kTol), C.In) << C.X;
    EXPECT_EQ(PointInBox3D({0.5, 0.5, C.X}, B, kTol), C.In) << C.X;
  }
  // The face's own axis is not tested.
  const TAxisFace F{{0, 0, 0}, 2, 1, 1};
  EXPECT_TRUE(PointInAxisFace({0.5, 1 + kTol, 100}, F, kTol));
  EXPECT_FALSE(PointInAxisFace({1 + 2 * kTol, 0.5, 0}, F, kTol));
}

TEST(YMGeom, PointOnPlaneExcludesTheBandEdge) {
  const TPlane3D Z{0, 0, 1, 0};
  EXPECT_FALSE(PointOnPlane({3, 4, kTol}, Z, kTol));
  EXPECT_TRUE(PointOnPlane({3, 4, kTol / 2}, Z, kTol));
}

TEST(YMGeom, SegmentPlaneIntersectionCodes) {
  const TXYZPt P1{0, 0, 0}, P2{1, 0, 0};
  struct Case {
    TPlane3D Plane;
    int Code;
    TXYZPt Point;
  };
  const Case Cases[] = {
      {{0, 0, 1, 0}, 1, P1},                      // both ends on the plane: P1
      {{1, 0, 0, 0}, 2, P1},                      // only P1 on it
      {{1, 0, 0, -1}, 3, P2},                     // only P2
      {{1, 0, 0, -0.5}, 0, {0.5, 0, 0}},          // crossing in the middle
      {{1, 0, 0, -(1 + kTol)}, 0, {1 + kTol, 0, 0}},  // t = 1 + tol still crosses
      {{1, 0, 0, -(1 + 3 * kTol)}, 4, {}},        // beyond the tolerance on t
      {{0, 1, 0, -5}, 4, {}},                     // parallel off the plane
  };
  for (const Case& C : Cases) {
    TXYZPt X{-9, -9, -9};
    EXPECT_EQ(SegmentPlaneIntersection(P1, P2, C.Plane, kTol, X), C.Code) << C.Plane.D;
    if (C.Code != 4) {
      EXPECT_NEAR(Distance3D(X, C.Point), 0, 1e-15) << C.Plane.D;
    }
  }
  TXYZPt X{};
  EXPECT_EQ(AxisEdgePlaneIntersection({0, 2, 3}, 0, 4, {1, 0, 0, -1}, 1e-9, X), 0);
  EXPECT_NEAR(Distance3D(X, {1, 2, 3}), 0, 1e-15);
}

TEST(YMGeom, SegmentPlaneCrossingsMatchTheParametricForm) {
  std::mt19937 Gen(43);
  std::uniform_real_distribution<double> U(-10, 10);
  int Crossed = 0;
  for (int I = 0; I < 2000; ++I) {
    const TXYZPt A{U(Gen), U(Gen), U(Gen)}, B{U(Gen), U(Gen), U(Gen)};
    const TPlane3D P{U(Gen), U(Gen), U(Gen), U(Gen)};
    const double FA = P.A * A.X + P.B * A.Y + P.C * A.Z + P.D, FB = P.A * B.X + P.B * B.Y + P.C * B.Z + P.D;
    TXYZPt X{};
    const int Code = SegmentPlaneIntersection(A, B, P, 1e-9, X);
    if (FA * FB < 0 && std::fabs(FA) > 1e-6 && std::fabs(FB) > 1e-6) {
      // The ends lie on opposite sides: the crossing is at t = fA / (fA - fB).
      const double T = FA / (FA - FB);
      ASSERT_EQ(Code, 0);
      EXPECT_NEAR(Distance3D(X, {A.X + T * (B.X - A.X), A.Y + T * (B.Y - A.Y), A.Z + T * (B.Z - A.Z)}), 0, 1e-9);
      ++Crossed;
    } else if (FA * FB > 0 && std::fabs(FA) > 1e-6 && std::fabs(FB) > 1e-6) {
      EXPECT_EQ(Code, 4);
    }
  }
  EXPECT_GT(Crossed, 100);
}

TEST(YMGeom, SegmentAxisLineIntersectionCodes) {
  struct Case {
    TXYPt P1, P2;
    int Code;
    double At;
  };
  // The bottom side of the unit square: the line y = 0, x from 0 to 1.
  const Case Cases[] = {
      {{0.5, -1}, {0.5, 1}, 1, 0.5},  // crossing inside the range
      {{3, -1}, {2, 1}, 6, 0},        // both ends beyond the range: rejected at once
      {{-1, -1}, {2, 1}, 1, 0.5},
      {{-2, -1}, {2, 3}, 3, -1},      // crossing the line left of the range
      {{0.25, 0}, {3, 0}, 2, 0.25},   // on the line, P1 in the range
      {{-1, 0}, {2, 0}, 4, 0},        // along the whole side, beyond both corners
      {{0, 0.5}, {1, 0.5}, 6, 0},     // parallel above the line
  };
  for (const Case& C : Cases) {
    double At = -99;
    EXPECT_EQ(SegmentAxisLineIntersection(C.P1, C.P2, 0, 1e-9, 0, 1, 0, At), C.Code) << C.P1.X << " " << C.P1.Y;
    if (C.Code <= 3) {
      EXPECT_NEAR(At, C.At, 1e-12);
    }
  }
  double At = 0;
  // Axis 1 with the range given backwards: the line x = 1, y from 0 to 1.
  EXPECT_EQ(SegmentAxisLineIntersection({0, 0.5}, {2, 0.5}, 1, 1e-9, 1, 1, 0, At), 1);
  EXPECT_NEAR(At, 0.5, 1e-12);
  // A parallel segment off the line but not rejected: the band of the range covers it.
  EXPECT_EQ(SegmentAxisLineIntersection({0, 0.1}, {1, 0.1}, 0, 0.2, 0, 0, 1, At), 2);
  EXPECT_THROW(SegmentAxisLineIntersection({0, 0}, {1, 1}, 2, 1e-9, 0, 0, 1, At), EVeltException);
  try {
    SegmentAxisLineIntersection({0, 0}, {1, 1}, 2, 1e-9, 0, 0, 1, At);
  } catch (const EVeltException& E) {
    EXPECT_STREQ(E.what(), "Interní chyba: YMGeom (1)");
  }
}

TEST(YMGeom, SegmentAgainstRectangleBorder) {
  const TXYRect R{0, 0, 1, 1};
  // Collinear with the bottom side beyond both corners: found through the upright sides.
  EXPECT_TRUE(SegmentCrossesRectBorder({-1, 0}, {2, 0}, R, 1e-9));
  EXPECT_TRUE(SegmentCrossesRectBorder({0.5, 0.5}, {0.5, 3}, R, 1e-9));
  EXPECT_FALSE(SegmentCrossesRectBorder({0.25, 0.25}, {0.75, 0.75}, R, 1e-9));  // wholly inside
  EXPECT_FALSE(SegmentCrossesRectBorder({2, 2}, {3, 0}, R, 1e-9));
}

TEST(YMGeom, SegmentAgainstAxisFaceAndBoxSurface) {
  const TAxisFace F{{0, 0, 0}, 2, 1, 1};  // the unit square in z = 0
  struct Case {
    TXYZPt P1, P2;
    int Code;
  };
  const Case Cases[] = {
      {{0.5, 0.5, -1}, {0.5, 0.5, 1}, 1},  {{3, 3, -1}, {3, 3, 1}, 2},       {{0.5, 0.5, 1}, {0.5, 0.5, 2}, 6},
      {{0, 0, 1}, {1, 1, 1}, 0},           {{0.5, 0.5, 0}, {3, 3, 0}, 2}, {{0.2, 0.2, 0}, {0.8, 0.8, 0}, 4},
      {{5, 5, 0}, {0.5, 0.5, 0}, 5},       {{5, 5, 0}, {6, 6, 0}, 2},
  };
  for (const Case& C : Cases) {
    TXYZPt X{};
    EXPECT_EQ(SegmentAxisFaceIntersection(C.P1, C.P2, F, 1e-9, X), C.Code) << C.P1.X << " " << C.P2.X;
  }
  // Parallel within the tolerance, the first end in the face and the second off the plane: code 3
  // and the first end.
  TXYZPt X{};
  EXPECT_EQ(SegmentAxisFaceIntersection({0.5, 0.5, 0.0625}, {3, 3, 0.1875}, F, kTol, X), 3);
  EXPECT_NEAR(Distance3D(X, {0.5, 0.5, 0.0625}), 0, 0);

  const TXYZBox B{{0, 0, 0}, {1, 1, 1}};
  EXPECT_TRUE(SegmentCrossesBoxFaces({0.5, 0.5, 0.5}, {2, 0.5, 0.5}, B, 1e-9));
  EXPECT_TRUE(SegmentCrossesBoxFaces({-1, -1, -1}, {2, 2, 2}, B, 1e-9));
  EXPECT_FALSE(SegmentCrossesBoxFaces({0.25, 0.5, 0.5}, {0.75, 0.5, 0.5}, B, 1e-9));
  EXPECT_FALSE(SegmentCrossesBoxFaces({2, 2, 2}, {3, 1, 2}, B, 1e-9));
}

TEST(YMGeom, RectanglesAndBoxesOverlapWithinTol) {
  struct Case {
    double Shift;  // of the second unit box along x
    bool Meets;
  };
  for (const Case& C : {Case{1, true}, Case{1 + kTol, true}, Case{1 + 2 * kTol, false}, Case{-1 - kTol, true},
                        Case{-1 - 2 * kTol, false}, Case{0.5, true}}) {
    EXPECT_EQ(RectsIntersect2D({0, 0, 1, 1}, {C.Shift, 0, C.Shift + 1, 1}, kTol), C.Meets) << C.Shift;
    EXPECT_EQ(BoxesIntersect3D({{0, 0, 0}, {1, 1, 1}}, {{C.Shift, 0, 0}, {C.Shift + 1, 1, 1}}, kTol), C.Meets);
  }
  // One inside the other; a cross of two thin boxes with no corner inside the other.
  EXPECT_TRUE(BoxesIntersect3D({{0, 0, 0}, {4, 4, 4}}, {{1, 1, 1}, {2, 2, 2}}, 0));
  EXPECT_TRUE(RectsIntersect2D({0, 1, 3, 2}, {1, 0, 2, 3}, 0));
  EXPECT_FALSE(BoxesIntersect3D({{0, 0, 0}, {1, 1, 1}}, {{0, 0, 2}, {1, 1, 3}}, 0.5));
}

TEST(YMGeom, ProjectionAndPlanePoint) {
  const TPlane3D P{0, 0, 2, -4};  // z = 2
  TXYZPt X{};
  EXPECT_EQ(ProjectToPlaneAlongAxis({1, 1, 7}, 2, P, 1e-9, X), 0);
  EXPECT_NEAR(Distance3D(X, {1, 1, 2}), 0, 1e-15);
  EXPECT_EQ(ProjectToPlaneAlongAxis({1, 1, 7}, 0, P, 1e-9, X), 4);
  EXPECT_EQ(ProjectToPlaneAlongAxis({1, 1, 2}, 0, P, 1e-9, X), 5);
  EXPECT_EQ(ProjectToPlaneAlongAxis({1, 1, 2}, 3, P, 1e-9, X), 4);
  // x + y = 2: the tie between x and y goes to y, so the point is (0, 2, 0).
  EXPECT_NEAR(Distance3D(PointOnPlaneNearOrigin({1, 1, 0, -2}, 1e-9), {0, 2, 0}), 0, 1e-15);
  EXPECT_NEAR(Distance3D(PointOnPlaneNearOrigin({3, 1, 1, -6}, 1e-9), {2, 0, 0}), 0, 1e-15);
  try {
    PointOnPlaneNearOrigin({0, 0, 1e-12, 1}, 1e-9);
    FAIL();
  } catch (const EVeltException& E) {
    EXPECT_STREQ(E.what(), "Interní chyba: YMGeom (3)");
  }
}

TEST(YMGeom, InterpolationAlongAnEdge) {
  const TXYZPt A{0, 0, 0}, B{4, 0, 0};
  EXPECT_DOUBLE_EQ(InterpolateAtPoint(A, B, A, 10, 30), 10);
  EXPECT_DOUBLE_EQ(InterpolateAtPoint(A, B, B, 10, 30), 30);
  EXPECT_DOUBLE_EQ(InterpolateAtPoint(A, B, {1, 0, 0}, 10, 30), 15);
  EXPECT_DOUBLE_EQ(InterpolateAtPoint(A, A, {1, 0, 0}, 10, 30), 20);
  EXPECT_NEAR(VectorLength2D(NormalizeVector2D({3, 4})), 1, 1e-15);
  EXPECT_EQ(NormalizeVector2D({0, 0}).X, 0);
}

// The circle of radius 1 about the origin of the global system, in x = 0; angles are those of
// (y, z). P1 at angle 0 and P2 at 180 give the upper half, the other way round the lower half.
const TXYZPt kAt0{0, 1, 0}, kAt90{0, 0, 1}, kAt180{0, -1, 0};

TEST(YMGeom, ArcPlaneCutOfTheUnitCircle) {
  const TSouradnySystem Global;
  TXYZPt Q1{}, Q2{};
  double A1 = -1, A2 = -1;
  // z = 0.5 cuts the upper half at angles 30 and 150.
  ASSERT_EQ(ArcPlaneCut(kAt0, kAt180, kAt90, 1e-9, {0, 0, 1, -0.5}, Global, 1, Q1, Q2, A1, A2), 1);
  const double H = std::sqrt(0.75);
  EXPECT_NEAR(std::min(A1, A2), 30, 1e-9);
  EXPECT_NEAR(std::max(A1, A2), 150, 1e-9);
  const TXYZPt At30 = A1 < A2 ? Q1 : Q2;
  EXPECT_NEAR(Distance3D(At30, {0, H, 0.5}), 0, 1e-12);
  // The lower half is missed by z = 0.5; a plane through the circle's plane holds it.
  EXPECT_EQ(ArcPlaneCut(kAt180, kAt0, kAt90, 1e-9, {0, 0, 1, -0.5}, Global, 1, Q1, Q2, A1, A2), 4);
  EXPECT_EQ(ArcPlaneCut(kAt0, kAt180, kAt90, 1e-9, {2, 0, 0, 0}, Global, 1, Q1, Q2, A1, A2), 5);
  EXPECT_EQ(ArcPlaneCut(kAt0, kAt180, kAt90, 1e-9, {2, 0, 0, -6}, Global, 1, Q1, Q2, A1, A2), 4);
  EXPECT_EQ(ArcPlaneCut(kAt0, kAt180, kAt90, 1e-9, {0, 0, 1, -0.5}, Global, 1e-10, Q1, Q2, A1, A2), 4);
  // A tangent plane of the lower half's end region: z = -0.5 on the arc from 180 to 360 gives two.
  EXPECT_EQ(ArcPlaneCut(kAt180, kAt0, kAt90, 1e-9, {0, 0, 1, 0.5}, Global, 1, Q1, Q2, A1, A2), 1);
  // One crossing: y = 0.5 meets the upper half once (at 60 degrees).
  ASSERT_EQ(ArcPlaneCut(kAt0, kAt180, kAt90, 1e-9, {0, 1, 0, -0.5}, Global, 1, Q1, Q2, A1, A2), 0);
  EXPECT_NEAR(A1, 60, 1e-9);
  EXPECT_NEAR(Distance3D(Q1, {0, 0.5, H}), 0, 1e-12);
}

TEST(YMGeom, ArcCutPointsLieOnCircleAndPlaneInAnyFrame) {
  std::mt19937 Gen(4343);
  std::uniform_real_distribution<double> U(-5, 5);
  int Cuts = 0;
  for (int I = 0; I < 500; ++I) {
    TSouradnySystem S;
    const TXYZPt C{U(Gen), U(Gen), U(Gen)};
    const TXYZPt A{C.X + U(Gen), C.Y + U(Gen), C.Z + U(Gen)}, B{C.X + U(Gen), C.Y + U(Gen), C.Z + U(Gen)};
    if (velt::scene3d::Collinear3D(C, A, B, 1e-3)) continue;
    S.SetByThreePoints(C, A, B);
    const double R = 1 + std::fabs(U(Gen));
    // P1 and P2 on the circle at local angles 10 and 250.
    auto OnCircle = [&](double Deg) {
      const double Rad = Deg * 3.14159265358979323846 / 180;
      return S.LocalYZToGlobal({R * std::cos(Rad), R * std::sin(Rad)});
    };
    const TPlane3D P{U(Gen), U(Gen), U(Gen), 0};
    const TPlane3D Plane{P.A, P.B, P.C, -(P.A * (C.X + U(Gen) / 4) + P.B * C.Y + P.C * C.Z)};
    TXYZPt Q1{}, Q2{};
    double A1 = 0, A2 = 0;
    const int Code = ArcPlaneCut(OnCircle(10), OnCircle(250), OnCircle(100), 1e-9, Plane, S, R, Q1, Q2, A1, A2);
    const double N = std::sqrt(Plane.A * Plane.A + Plane.B * Plane.B + Plane.C * Plane.C);
    for (int K = 0; K < (Code == 1 ? 2 : Code == 0 ? 1 : 0); ++K) {
      const TXYZPt& Q = K == 0 ? Q1 : Q2;
      const double Angle = K == 0 ? A1 : A2;
      EXPECT_NEAR(Distance3D(Q, C), R, 1e-9);
      EXPECT_NEAR(S.GlobalToLocal(Q).X, 0, 1e-9);
      EXPECT_NEAR((Plane.A * Q.X + Plane.B * Q.Y + Plane.C * Q.Z + Plane.D) / N, 0, 1e-9);
      EXPECT_GE(Angle, 0);
      EXPECT_LE(Angle, 240 + 1e-6);
      ++Cuts;
    }
  }
  EXPECT_GT(Cuts, 100);
}

TEST(YMGeom, ArcPolygonCutCollectsThePointsInThePolygon) {
  const TSouradnySystem Global;
  std::vector<TXYZPt> Points;
  std::vector<double> Angles;
  const double H = std::sqrt(0.75);
  // The plane z = 0.5 meets the upper half at (0, ±H, 0.5); a square far away holds neither.
  const std::vector<TXYZPt> Far{{5, 5, 0.5}, {6, 5, 0.5}, {6, 6, 0.5}, {5, 6, 0.5}};
  EXPECT_EQ(ArcPolygonCut(kAt0, kAt180, kAt90, Far, {0, 0, 1, -0.5}, Global, 1, {0, 0, 0}, Points, Angles), 4);
  EXPECT_TRUE(Points.empty());
  EXPECT_TRUE(Angles.empty());
  EXPECT_FALSE(ArcMeetsPolygon(kAt0, kAt180, kAt90, Far, {0, 0, 1, -0.5}, Global, 1, {0, 0, 0}));
  // A square over positive y holds one of them.
  const std::vector<TXYZPt> Half{{-1, 0, 0.5}, {1, 0, 0.5}, {1, 2, 0.5}, {-1, 2, 0.5}};
  ASSERT_EQ(ArcPolygonCut(kAt0, kAt180, kAt90, Half, {0, 0, 1, -0.5}, Global, 1, {0, 0, 0}, Points, Angles), 1);
  ASSERT_EQ(Points.size(), 1u);
  EXPECT_NEAR(Distance3D(Points[0], {0, H, 0.5}), 0, 1e-12);
  EXPECT_NEAR(Angles[0], 30, 1e-9);
  EXPECT_TRUE(ArcMeetsPolygon(kAt0, kAt180, kAt90, Half, {0, 0, 1, -0.5}, Global, 1, {0, 0, 0}));
}

TEST(YMGeom, ArcInThePolygonPlaneLeavesTheCallersSystemAlone) {
  // The strip |y| <= 0.5 of the plane x = 0 holds the arc's middle point (angle 90) and cuts the
  // upper half where y = ±0.5 (angles 60 and 120).
  TSouradnySystem Caller;
  Caller.SetNumber(7);
  const std::vector<TXYZPt> Strip{{0, -0.5, -2}, {0, 0.5, -2}, {0, 0.5, 2}, {0, -0.5, 2}};
  std::vector<TXYZPt> Points;
  std::vector<double> Angles;
  ASSERT_EQ(ArcPolygonCut(kAt0, kAt180, kAt90, Strip, {1, 0, 0, 0}, Caller, 1, {0, 0, 0}, Points, Angles), 5);
  ASSERT_EQ(Points.size(), 3u);
  const double H = std::sqrt(0.75);
  EXPECT_NEAR(Distance3D(Points[0], kAt90), 0, 1e-12);
  EXPECT_NEAR(Angles[0], 90, 1e-9);
  EXPECT_NEAR(Distance3D(Points[1], {0, 0.5, H}), 0, 1e-12);
  EXPECT_NEAR(Angles[1], 60, 1e-9);
  EXPECT_NEAR(Distance3D(Points[2], {0, -0.5, H}), 0, 1e-12);
  EXPECT_NEAR(Angles[2], 120, 1e-9);
  // The same strip wound the other way cuts the same arc.
  const std::vector<TXYZPt> Reversed(Strip.rbegin(), Strip.rend());
  std::vector<TXYZPt> Again;
  std::vector<double> AgainAngles;
  ASSERT_EQ(ArcPolygonCut(kAt0, kAt180, kAt90, Reversed, {1, 0, 0, 0}, Caller, 1, {0, 0, 0}, Again, AgainAngles), 5);
  ASSERT_EQ(Again.size(), 3u);
  std::sort(AgainAngles.begin(), AgainAngles.end());
  EXPECT_NEAR(AgainAngles[0], 60, 1e-9);
  EXPECT_NEAR(AgainAngles[2], 120, 1e-9);
  EXPECT_EQ(Caller.GetDefinition(), 0);
  EXPECT_EQ(Caller.GetNumber(), 7);
  EXPECT_NEAR(Distance3D(Caller.GlobalToLocal({1, 2, 3}), {1, 2, 3}), 0, 0);
}

}  // namespace
