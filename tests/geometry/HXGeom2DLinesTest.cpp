/*
 * Pins the result codes and output points of the planar point, line, segment, ray and polyline
 * functions with small hand-checkable figures. The codes differ from function to function, so a 1
 * may mean left of a line, a parallel pair or no crossing. Results come back through reference
 * arguments, which several tests fill with a marker value first to see whether a call without a
 * result leaves them alone. Two settings reach beyond a single call: the tolerance set by
 * ToleranceScope, and the lines decision, which one test switches and has to put back. The
 * polyline tests reuse a single list pointer and reset it between cases.
 */
#include <cmath>

#include "GeometryTestUtil.h"
#include "HXGeom2D.h"

namespace velt {
namespace {

TEST(HXGeom2DPoints, MeasuresAndAngles) {
  EXPECT_DOUBLE_EQ(PtDistance({0, 0}, {3, 4}), 5);
  double D = 0;
  EXPECT_FALSE(PtLineDistance({1, 1}, {1, 1}, {5, 5}, D));
  ASSERT_TRUE(PtLineDistance({0, 0}, {4, 0}, {2, -3}, D));
  EXPECT_DOUBLE_EQ(D, 3);
  // Directions are degrees counter-clockwise from the x axis, from 0 up, so straight down is 270
  // and not -90. Coinciding points give 0 here, while PtAngleFromOrigin throws for the same
  // situation.
  EXPECT_DOUBLE_EQ(PtAngle({0, 0}, {0, -1}), 270);
  EXPECT_DOUBLE_EQ(PtAngle({1, 1}, {1, 1}), 0);
  // For a y difference of negative zero atan2 gives -180 degrees rather than 180; the result must
  // still be 180.
  EXPECT_DOUBLE_EQ(PtAngle({0, 0}, {-1, -0.0}), 180);
  EXPECT_THROW(PtAngleFromOrigin({0, 0}), EVeltException);
  // The reduction keeps the sign: -725 + 2 · 360 = -5, which is not moved up to 355.
  EXPECT_DOUBLE_EQ(ReduceAngle(-725), -5);
  EXPECT_DOUBLE_EQ(ReduceAngle(720), 0);
  EXPECT_EQ(UnitVectorOfAngle(90).X, 0.0);  // snapped, not 6e-17
  EXPECT_NEAR(TriangleArea({0, 0}, {4, 0}, {0, 3}), 6, 1e-12);
  EXPECT_EQ(TriangleArea({0, 0}, {1, 1}, {2, 2}), 0);  // no NaN for collinear points
  TXYPt Q{};
  RotatePoint({2, 1}, {1, 1}, Q, 90);
  ExpectPoint(Q, 1, 2);
  PointAtPolar({1, 1}, 180, 2, Q);
  ExpectPoint(Q, -1, 1);
}

TEST(HXGeom2DPoints, PointListsSortAndDeduplicate) {
  TXYPtList L = MakeList({{1, 3}, {1, 1}, {1, 2}});
  SortPointsXY(L);  // all at x = 1: sorted by y
  ExpectPoints(L, {{1, 1}, {1, 2}, {1, 3}});
  TXYPtList M = MakeList({{2, 0}, {0, 5}, {1, 1}});
  SortPointsXY(M);
  ExpectPoints(M, {{0, 5}, {1, 1}, {2, 0}});
  // The third point lies 5e-7 from the first with another point between them, so comparing
  // neighbours alone would miss it. The first of each group stays, in the original order.
  TXYPtList Dup = MakeList({{0, 0}, {1, 0}, {0, 5e-7}, {1, 0}, {2, 2}});
  RemoveDuplicatePoints(Dup);
  ExpectPoints(Dup, {{0, 0}, {1, 0}, {2, 2}});
  EXPECT_FALSE(AddPointIfNew({2, 2 + 1e-7}, Dup));
  EXPECT_TRUE(AddPointIfNew({3, 3}, Dup));
  TXYPtList A = MakeList({{0, -1}, {-1, 0}, {1, 0}, {0, 1}});
  // The range wraps past 0: directions below 100 count after 360 (keys 180, 270, 360, 450).
  SortPointsByAngle({0, 0}, A, 300, 100);
  ExpectPoints(A, {{-1, 0}, {0, -1}, {1, 0}, {0, 1}});
}

TEST(HXGeom2DPoints, SideAndStation) {
  // 1 is left of the direction from the first point to the second, -1 right, 0 on the line within
  // a tolerance that covers 5e-11, and 2 means the two points give no direction.
  EXPECT_EQ(PtSideOfLine({0, 0}, {1, 0}, {0, 1}), 1);
  EXPECT_EQ(PtSideOfLine({0, 0}, {1, 0}, {0, 5e-11}), 0);
  EXPECT_EQ(PtSideOfLine({0, 0}, {1, 0}, {0, -1}), -1);
  EXPECT_EQ(PtSideOfLine({3, 3}, {3, 3}, {9, 0}), 2);
  // The station is the signed distance along the line from its first point, so a point behind the
  // start gets -3. The marker 99 shows later that a line without direction leaves S unwritten.
  double S = 99;
  EXPECT_EQ(StationAndSide({0, 0}, {10, 0}, {4, 2}, S), 1);
  EXPECT_DOUBLE_EQ(S, 4);
  EXPECT_EQ(StationAndSide({0, 0}, {10, 0}, {-3, -1}, S), -1);
  EXPECT_DOUBLE_EQ(S, -3);
  S = 99;
  EXPECT_EQ(StationAndSide({1, 1}, {1, 1}, {4, 2}, S), 2);
  EXPECT_EQ(S, 99);
}

TEST(HXGeom2DPoints, OnSegmentAndArc) {
  EXPECT_TRUE(PtOnSegment({0, 0}, {10, 0}, {10 + 5e-7, 0}, 0));  // an end within the tolerance
  // The last argument decides how far off the line a point may lie: 1e-8 is refused with 0 and
  // accepted with 1. It does not lengthen the segment, since (11, 0) fails even with 1.
  EXPECT_FALSE(PtOnSegment({0, 0}, {10, 0}, {5, 1e-8}, 0));
  EXPECT_TRUE(PtOnSegment({0, 0}, {10, 0}, {5, 1e-8}, 1));
  EXPECT_FALSE(PtOnSegment({0, 0}, {10, 0}, {11, 0}, 1));
  EXPECT_TRUE(PtOnSegment({0, 0}, {0, 10}, {1e-12, 5}, 0));  // vertical: only the y extent
  const TXYPt C{0, 0};
  auto At = [](double Deg) { return TXYPt{std::cos(Deg * M_PI / 180), std::sin(Deg * M_PI / 180)}; };
  // An arc from 350 to 10 runs through 0, so a plain start <= angle <= end test would find nothing
  // on it.
  EXPECT_TRUE(PtOnArcByAngles(C, At(5), 0, 1, 350, 10, false));
  EXPECT_FALSE(PtOnArcByAngles(C, At(180), 0, 1, 350, 10, false));
  // Equal start and end angles could mean a whole circle or a single direction; the last flag
  // chooses the whole circle.
  EXPECT_TRUE(PtOnArcByAngles(C, At(200), 0, 1, 30, 30, true));
  EXPECT_FALSE(PtOnArcByAngles(C, At(200), 0, 1, 30, 30, false));
  EXPECT_FALSE(PtOnArcByAngles(C, {2, 0}, 1, 1, 0, 90, false));
  // A zero radius is the centre alone (no division by zero).
  EXPECT_TRUE(PtOnArcByAngles(C, {0, 0}, 1, 0, 0, 90, false));
  EXPECT_FALSE(PtOnArcByAngles(C, {1, 0}, 1, 0, 0, 90, false));
}

TEST(HXGeom2DPoints, NeighbourhoodBandsAndRings) {
  // Kind 1 is a square of half-width Size and kind 2 a circle of radius Size: (1, 0.5) is on the
  // square's edge although 1.118 from the centre, and (0.8, 0.8) is 1.13 away, outside the circle.
  // The centre itself gives 2 even for the unknown kind 7, which otherwise gives -3.
  struct Case { int16_t Kind; TXYPt P; double Size; int Expected; };
  const Case Hood[] = {
      {1, {0.5, 0.5}, 1, 1}, {1, {1, 0.5}, 1, 0}, {1, {1.5, 0}, 1, -1}, {2, {0.8, 0.8}, 1, -1},
      {2, {0.6, 0.6}, 1, 1}, {7, {0, 0}, 1, 2}, {7, {1, 0}, 1, -3}, {1, {1, 0}, -1, -2},
  };
  for (const Case& C : Hood) EXPECT_EQ(PtInNeighbourhood({0, 0}, C.Kind, C.P, C.Size), C.Expected);
  // Both tables share these codes: 2 on the curve itself, 1 within the band, 0 on its border, -1
  // outside, -2 for a negative width. The segment's band ends squarely, without round caps: (-0.1,
  // 0.5) is only 0.51 from the end (0, 0) and still outside.
  struct Band { TXYPt P; double W; int Expected; };
  const Band Segment[] = {
      {{5, 0}, 1, 2}, {{5, 0.5}, 1, 1}, {{5, 1}, 1, 0}, {{5, 2}, 1, -1}, {{-0.1, 0.5}, 1, -1},
      {{0, 0.5}, 1, 0}, {{5, 0}, -1, -2},
  };
  for (const Band& B : Segment) EXPECT_EQ(PtNearSegment({0, 0}, {10, 0}, B.P, B.W), B.Expected);
  EXPECT_EQ(PtNearSegment({1, 1}, {1, 1}, {1, 1}, 1), -3);
  const Band Ring[] = {
      {{2, 0}, 0.5, 2}, {{2.3, 0}, 0.5, 1}, {{2.5, 0}, 0.5, 0}, {{3, 0}, 0.5, -1}, {{1.7, 0}, 0.5, 1},
      {{1.5, 0}, 0.5, 0}, {{1, 0}, 0.5, -1}, {{0.1, 0}, 3, 1},
  };
  // In the last ring case the half-width 3 exceeds the radius 2, so there is no inner border:
  // (0.1, 0) is 1.9 from the circle and counts as inside.
  for (const Band& B : Ring) EXPECT_EQ(PtNearCircle({0, 0}, B.P, B.W, 2), B.Expected);
  EXPECT_EQ(PtNearCircle({0, 0}, {1, 0}, 1, 0), -3);
}

TEST(HXGeom2DLines, ConstructionsOnALine) {
  TXYPt F{};
  EXPECT_EQ(PerpendicularFoot({0, 0}, {10, 10}, {0, 10}, F), 0);
  ExpectPoint(F, 5, 5);
  EXPECT_EQ(PerpendicularFoot({0, 0}, {10, 10}, {3, 3}, F), 1);
  ExpectPoint(F, 3, 3);
  TXYPt Q{7, 7};
  EXPECT_EQ(PointAlongLine({0, 0}, {0, 5}, Q, 2, 1), 3);  // x offset on a vertical line
  // The fourth argument selects how the fifth is measured; 1 is distance along the line. The code
  // places the point: 0 between the ends, -1 before the start, 1 past the end, 3 when there is no
  // solution or the selector is unknown.
  EXPECT_EQ(PointAlongLine({0, 0}, {3, 4}, Q, 1, 5), 0);
  ExpectPoint(Q, 3, 4);
  EXPECT_EQ(PointAlongLine({0, 0}, {3, 4}, Q, 1, -1), -1);
  // Selector 4 measures in x: on y = x / 2 the value 6 gives (6, 3). That is past the end at x =
  // 4, hence code 1, yet the point is still delivered.
  EXPECT_EQ(PointAlongLine({0, 0}, {4, 2}, Q, 4, 6), 1);
  ExpectPoint(Q, 6, 3);
  EXPECT_EQ(PointAlongLine({4, 2}, {0, 0}, Q, 5, 1), 0);
  ExpectPoint(Q, 2, 1);
  EXPECT_EQ(PointAlongLine({0, 0}, {4, 2}, Q, 9, 1), 3);
  TXYPt L{}, R{};
  EXPECT_EQ(PerpendicularOffsetPoints({0, 0}, {10, 0}, 4, 1, 2, L, R), 0);
  ExpectPoint(L, 4, 1);
  ExpectPoint(R, 4, -2);
  EXPECT_EQ(PerpendicularOffsetPoints({0, 0}, {10, 0}, 4, 0, 0, L, R), 1);
  EXPECT_EQ(PerpendicularOffsetPoints({0, 0}, {10, 0}, 4, -1, 0, L, R), 2);
  TXYPt AL{}, BL{}, AR{}, BR{};
  // Left and right follow the direction of travel: going up the y axis, left is -x, so AL is (-1,
  // 0) and BR is (1, 2).
  EXPECT_EQ(OffsetCorners({0, 0}, {0, 2}, 1, AL, BL, AR, BR), 0);
  ExpectPoint(AL, -1, 0);
  ExpectPoint(BR, 1, 2);
  EXPECT_EQ(OffsetCorners({0, 0}, {0, 2}, -1, AL, BL, AR, BR), 2);
}

TEST(HXGeom2DLines, RelationsOfTwoLines) {
  EXPECT_EQ(DirectionsParallel({0, 0}, {1, 1}, {5, 0}, {7, 2}), 1);
  EXPECT_EQ(DirectionsParallel({0, 0}, {1, 1}, {7, 2}, {5, 0}), -1);
  EXPECT_EQ(DirectionsParallel({0, 0}, {1, 0}, {3, 0}, {1, 0}), -1);
  EXPECT_EQ(DirectionsParallel({0, 0}, {1, 1}, {0, 0}, {1, 2}), 0);
  // Identical lines give 0 even when their directions are opposed, unlike DirectionsParallel,
  // which tells 1 from -1.
  EXPECT_EQ(LinesRelation({0, 0}, {1, 1}, {3, 3}, {-2, -2}), 0);
  // The gap of 1e-5 in the next check must exceed the tolerance, or the two lines would count as
  // identical (0) instead of parallel (1).
  ToleranceScope Tol(1e-6);
  EXPECT_EQ(LinesRelation({0, 0}, {1, 0}, {0, 1e-5}, {5, 1e-5}), 1);
  EXPECT_EQ(LinesRelation({0, 0}, {1, 0}, {2, -1}, {2, 5}), 2);
  EXPECT_EQ(LinesRelation({0, 0}, {1, 0}, {0, 0}, {1, 1}), 3);
  EXPECT_EQ(LinesRelation({0, 0}, {0, 0}, {0, 0}, {1, 1}), 4);
}

TEST(HXGeom2DIntersections, LinesIntersectionByDecision) {
  // Nearly parallel lines: within 0.001 rad and about 1 apart.
  const TXYPt A{0, 0}, B{1, 0}, C{0, 1}, D{1e6, 1.0000001};
  TXYPt P{123, 456};
  EXPECT_EQ(LinesIntersection(A, B, C, D, P, TLinesDecision::AngleRelation), 1);
  EXPECT_EQ(P.X, 123);
  ASSERT_EQ(LinesIntersection(A, B, C, D, P, TLinesDecision::CrossProduct), 0);
  // The bound is wide because the slope comes from 1.0000001 - 1, a difference that keeps few
  // exact digits; 1e6 on 1e13 is still one part in ten million.
  EXPECT_NEAR(P.X, -1e13, 1e6);  // the lines meet where 1 + 1e-13·x = 0
  EXPECT_NEAR(P.Y, 0, 1e-9);
  // Identical lines: the angle decision within the comparison tolerance, the cross product only
  // when B lies within 1e-10 of line C-D.
  const TXYPt E{0, 5e-7}, G{10, 5e-7};
  EXPECT_EQ(LinesIntersection(A, B, E, G, P, TLinesDecision::AngleRelation), 2);
  EXPECT_EQ(LinesIntersection(A, B, E, G, P, TLinesDecision::CrossProduct), 1);
  for (TLinesDecision Decision : {TLinesDecision::AngleRelation, TLinesDecision::CrossProduct}) {
    EXPECT_EQ(LinesIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, P, Decision), 0);
    ExpectPoint(P, 1, 1);
    EXPECT_EQ(LinesIntersection({0, 0}, {0, 0}, {0, 2}, {2, 0}, P, Decision), 3);
  }
  // The library's own constructions follow the module's choice.
  EXPECT_EQ(LinesDecision(), TLinesDecision::CrossProduct);
  // This choice applies to every later call that passes no decision, so it must be set back below.
  // The checks in between are EXPECT and not ASSERT: a failing ASSERT would leave the test before
  // the reset and carry the changed choice into other tests.
  SetLinesDecision(TLinesDecision::AngleRelation);
  EXPECT_EQ(LinesIntersection(A, B, C, D, P), 1);
  SetLinesDecision(TLinesDecision::CrossProduct);
  EXPECT_EQ(LinesIntersection(A, B, C, D, P), 0);
}

TEST(HXGeom2DIntersections, SegmentsIntersectionTable) {
  // Expected is 0 for a single common point, 1 for none and 2 for a shared stretch. P is compared
  // only for 0, so the other rows leave it empty.
  struct Case { TXYPt A, B, C, D; int Expected; TXYPt P; };
  const Case Cases[] = {
      {{0, 0}, {2, 0}, {2, 0}, {4, 0}, 0, {2, 0}},     // end to end, pointing apart
      {{0, 0}, {2, 0}, {1, 0}, {3, 0}, 2, {}},         // overlap
      {{0, 0}, {2, 0}, {3, 0}, {4, 0}, 1, {}},         // collinear, apart
      {{0, 0}, {2, 2}, {0, 2}, {2, 0}, 0, {1, 1}},
      {{0, 0}, {1, 1}, {0, 2}, {2, 0}, 0, {1, 1}},     // at the common end
      {{0, 0}, {1, 1}, {0, 3}, {3, 0}, 1, {}},         // lines cross beyond the segments
      {{0, 0}, {1, 0}, {0, 1}, {1, 1}, 1, {}},         // parallel
      {{1, 1}, {1, 1}, {1, 1}, {1, 1}, 0, {1, 1}},     // two points at one place
      {{1, 1}, {1, 1}, {2, 1}, {2, 1}, 1, {}},
      {{1, 0}, {1, 0}, {0, 0}, {2, 0}, 0, {1, 0}},     // a point on a segment
      {{3, 0}, {3, 0}, {0, 0}, {2, 0}, 1, {}},
      {{0, 0}, {4, 0}, {4, 0}, {2, 0}, 2, {}},         // touch at an end but pointing back over
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.A.X << "," << C.A.Y << " " << C.C.X << "," << C.C.Y);
    TXYPt P{-99, -99};
    EXPECT_EQ(SegmentsIntersection(C.A, C.B, C.C, C.D, P, 0), C.Expected);
    if (C.Expected == 0) ExpectPoint(P, C.P.X, C.P.Y);
  }
  TXYPt P{};
  // The four flags say whether each end belongs to its segment. The crossing (1, 1) is the second
  // end of the first segment, so refusing that end turns the hit into a miss.
  EXPECT_EQ(SegmentsIntersectionEx({0, 0}, {1, 1}, {0, 2}, {2, 0}, true, false, true, true, P), 1);
  EXPECT_EQ(SegmentsIntersectionEx({0, 0}, {1, 1}, {0, 2}, {2, 0}, true, true, true, true, P), 0);
}

TEST(HXGeom2DIntersections, LineAndRayAgainstSegment) {
  TXYPt P{};
  // The segment comes first and the line second: the line is given by points at x = -5 and -4 but
  // reaches (0, 0), whereas in the next call the segment is not extended down to y = 0.
  EXPECT_EQ(LineSegmentIntersection({0, -1}, {0, 1}, {-5, 0}, {-4, 0}, P), 0);
  ExpectPoint(P, 0, 0);
  EXPECT_EQ(LineSegmentIntersection({0, 1}, {0, 2}, {-5, 0}, {-4, 0}, P), 1);
  EXPECT_EQ(LineSegmentIntersection({1, 0}, {2, 0}, {-5, 0}, {-4, 0}, P), 2);
  EXPECT_EQ(LineSegmentIntersection({1, 0}, {2, 0}, {-5, 0}, {-5, 0}, P), 3);
  EXPECT_EQ(LineSegmentIntersectionEx({0, 0}, {0, 1}, {-5, 0}, {-4, 0}, false, true, P), 1);
  // Ray from (0,0) through (1,0).
  EXPECT_EQ(SegmentRayIntersection({3, -1}, {3, 1}, {0, 0}, {1, 0}, P), 0);
  ExpectPoint(P, 3, 0);
  EXPECT_EQ(SegmentRayIntersection({-3, -1}, {-3, 1}, {0, 0}, {1, 0}, P), 1);
  // On a common line the place relative to the ray's start decides: wholly behind it is a miss
  // (1), touching only the start is a point (0), and lying ahead is a shared stretch (2).
  EXPECT_EQ(SegmentRayIntersection({-3, 0}, {-1, 0}, {0, 0}, {1, 0}, P), 1);
  EXPECT_EQ(SegmentRayIntersection({-3, 0}, {0, 0}, {0, 0}, {1, 0}, P), 0);  // starts at the end, runs away
  ExpectPoint(P, 0, 0);
  EXPECT_EQ(SegmentRayIntersection({2, 0}, {5, 0}, {0, 0}, {1, 0}, P), 2);
  EXPECT_EQ(SegmentRayIntersection({2, 0}, {5, 0}, {0, 0}, {0, 0}, P), 3);
  EXPECT_EQ(SegmentRayIntersectionEx({3, 0}, {3, 1}, {0, 0}, {1, 0}, false, true, true, P), 1);
}

TEST(HXGeom2DIntersections, PolylineWalkers) {
  const TXYPtList Zig = MakeList({{0, 0}, {2, 2}, {4, 0}, {6, 2}});
  std::unique_ptr<TXYPtList> Points;
  // A line through the vertex (2,2) reports it once.
  EXPECT_EQ(LinePolylineIntersections({0, 2}, {1, 2}, Zig, Points), 0);
  ASSERT_TRUE(Points);
  ExpectPoints(*Points, {{2, 2}, {6, 2}});
  Points.reset();
  EXPECT_EQ(LinePolylineIntersections({0, 5}, {1, 5}, Zig, Points), 1);
  EXPECT_FALSE(Points);  // a list made for nothing is dropped again
  const TXYPtList Steps = MakeList({{0, 0}, {2, 0}, {2, 2}});
  EXPECT_EQ(LinePolylineIntersections({-1, 0}, {1, 0}, Steps, Points), 2);
  ExpectPoints(*Points, {{0, 0}, {2, 0}});  // the edge's start, then (2,0) again as the next edge's crossing
  Points.reset();
  // The line runs along the last edge only. The vertex (2, 0) also ends the first edge but is
  // listed once.
  EXPECT_EQ(LinePolylineIntersections({2, 5}, {2, 7}, Steps, Points), 2);
  ExpectPoints(*Points, {{2, 0}, {2, 2}});  // the last edge adds its end
  auto Kept = std::make_unique<TXYPtList>(std::vector<TXYPt>{{9, 9}});
  EXPECT_EQ(IntersectSegmentPolyline({1, -1}, {1, 5}, Zig, Kept), 0);
  ExpectPoints(*Kept, {{9, 9}, {1, 1}});  // appended, not cleared
  Points.reset();
  // The segment lies on the first edge, giving code 2 without any points, whereas the line walker
  // above lists points with the same code.
  EXPECT_EQ(IntersectSegmentPolyline({0, 0}, {1, 1}, Zig, Points), 2);
  EXPECT_FALSE(Points);
  EXPECT_EQ(RayPolylineIntersections({0, 1}, {1, 1}, Zig, Points), 0);
  ExpectPoints(*Points, {{1, 1}, {3, 1}, {5, 1}});
  Points.reset();
  EXPECT_EQ(RayPolylineIntersections({0, 1}, {0, 1}, Zig, Points), 3);
  EXPECT_FALSE(Points);
  // Two polylines crossing at the last vertex of the second.
  const TXYPtList Second = MakeList({{2, -2}, {2, 0}, {4, 0}});
  EXPECT_EQ(PolylinesIntersections(Zig, Second, Points), 0);
  ExpectPoints(*Points, {{4, 0}});
  Points.reset();
  const TXYPtList Along = MakeList({{1, 1}, {3, 3}});
  // The shared stretch runs from (1, 1) to the vertex (2, 2), where the first polyline turns down;
  // here code 2 comes with both its ends.
  EXPECT_EQ(PolylinesIntersections(Zig, Along, Points), 2);
  ExpectPoints(*Points, {{1, 1}, {2, 2}});
}

}  // namespace
}  // namespace velt
