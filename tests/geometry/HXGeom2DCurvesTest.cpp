#include <cmath>
#include <limits>
#include <random>

#include "GeometryTestUtil.h"
#include "HXGeom2D.h"
#include "HXOPoly.h"

namespace velt {
namespace {

TXYPt Polar(double Deg, double R = 1) { return {R * std::cos(Deg * M_PI / 180), R * std::sin(Deg * M_PI / 180)}; }

TEST(HXGeom2DCircles, LineSegmentAndRayAgainstCircle) {
  TXYPt F{-9, -9}, S{-9, -9};
  EXPECT_EQ(LineCircleIntersection({-5, 0}, {5, 0}, {0, 0}, 1, F, S), 0);
  ExpectPoint(F, 1, 0);
  ExpectPoint(S, -1, 0);
  EXPECT_EQ(LineCircleIntersection({-5, 1}, {5, 1}, {0, 0}, 1, F, S), 1);
  ExpectPoint(F, 0, 1);
  EXPECT_EQ(LineCircleIntersection({-5, 2}, {5, 2}, {0, 0}, 1, F, S), 2);
  EXPECT_EQ(LineCircleIntersection({0, 0}, {0, 0}, {0, 0}, 1, F, S), 3);
  EXPECT_EQ(LineCircleIntersection({0, 0}, {1, 0}, {0, 0}, 0, F, S), 3);
  EXPECT_EQ(SegmentCircleIntersection({0, 0}, {2, 0}, {0, 0}, 1, F, S), 1);
  ExpectPoint(F, 1, 0);
  EXPECT_EQ(SegmentCircleIntersection({-2, 0}, {2, 0}, {0, 0}, 1, F, S), 0);
  EXPECT_EQ(SegmentCircleIntersection({2, 0}, {3, 0}, {0, 0}, 1, F, S), 2);
  EXPECT_EQ(SegmentCircleIntersection({0, 1}, {0, 1}, {0, 0}, 1, F, S), 1);
  EXPECT_EQ(RayCircleIntersection({0, 0}, {0, 1}, {0, 0}, 1, F, S), 1);
  ExpectPoint(F, 0, 1);
  EXPECT_EQ(RayCircleIntersection({0, -5}, {0, -4}, {0, 0}, 1, F, S), 0);
  EXPECT_EQ(RayCircleIntersection({0, 5}, {0, 6}, {0, 0}, 1, F, S), 2);
}

TEST(HXGeom2DCircles, TwoCirclesAndTangents) {
  TXYPt F{}, S{};
  EXPECT_EQ(CirclesIntersection({0, 0}, {2, 0}, F, 1, 1, S, 0), 1);
  ExpectPoint(F, 1, 0);
  ASSERT_EQ(CirclesIntersection({0, 0}, {1, 0}, F, 1, 1, S, 0), 0);
  EXPECT_NEAR(F.X, 0.5, 1e-12);
  EXPECT_NEAR(S.X, 0.5, 1e-12);
  EXPECT_NEAR(std::fabs(F.Y), std::sqrt(0.75), 1e-12);
  EXPECT_NEAR(F.Y, -S.Y, 1e-12);
  EXPECT_EQ(CirclesIntersection({0, 0}, {0, 0}, F, 1, 1, S, 0), 3);
  EXPECT_EQ(CirclesIntersection({0, 0}, {0, 0}, F, 1, 2, S, 0), 2);
  EXPECT_EQ(CirclesIntersection({0, 0}, {5, 0}, F, 1, 1, S, 0), 2);
  EXPECT_EQ(CirclesIntersection({0, 0}, {0.5, 0}, F, 3, 1, S, 0), 2);  // one inside the other
  // Internal tangency, the small circle second.
  EXPECT_EQ(CirclesIntersection({0, 0}, {2, 0}, F, 3, 1, S, 0), 1);
  ExpectPoint(F, 3, 0);
  ASSERT_EQ(TangentPointsFromPoint({0, 0}, {2, 0}, 1, F, S), 0);
  EXPECT_NEAR(F.X, 0.5, 1e-12);
  EXPECT_NEAR(S.X, 0.5, 1e-12);
  EXPECT_NEAR(std::fabs(F.Y), std::sqrt(3.0) / 2, 1e-12);
  EXPECT_NEAR(F.Y, -S.Y, 1e-12);
  EXPECT_EQ(TangentPointsFromPoint({0, 0}, {1, 0}, 1, F, S), 1);
  EXPECT_EQ(TangentPointsFromPoint({0, 0}, {0.5, 0}, 1, F, S), 2);
  EXPECT_EQ(TangentPointsFromPoint({0, 0}, {2, 0}, 0, F, S), 3);
}

TEST(HXGeom2DArcs, LineAndSegmentAgainstArc) {
  TXYPt F{}, S{};
  EXPECT_EQ(LineArcIntersection({-5, 0}, {5, 0}, {0, 0}, 1, 0, 90, F, S, 0), 1);
  ExpectPoint(F, 1, 0);
  EXPECT_EQ(LineArcIntersection({-5, 0}, {5, 0}, {0, 0}, 1, 90, 270, F, S, 0), 1);
  ExpectPoint(F, -1, 0);
  EXPECT_EQ(LineArcIntersection({-5, 0.5}, {5, 0.5}, {0, 0}, 1, 0, 180, F, S, 0), 0);
  EXPECT_EQ(LineArcIntersection({-5, -0.5}, {5, -0.5}, {0, 0}, 1, 0, 180, F, S, 0), 2);
  EXPECT_EQ(SegmentArcIntersection({0, 1}, {0, 1}, {0, 0}, 1, 0, 180, F, S, 0), 1);
  ExpectPoint(F, 0, 1);
  EXPECT_EQ(SegmentArcIntersection({0, 1}, {0, 1}, {0, 0}, 1, 180, 360, F, S, 0), 2);
  EXPECT_EQ(SegmentArcIntersection({0, 0}, {5, 0.0}, {0, 0}, 1, 300, 60, F, S, 0), 1);  // arc across 0
  ExpectPoint(F, 1, 0);
  // The end of the arc refused: a segment through the arc's start point finds nothing.
  EXPECT_EQ(SegmentArcIntersectionEx({0, 0}, {5, 0}, {0, 0}, 1, 0, 90, F, S, true, true, false, true), 2);
  EXPECT_EQ(SegmentArcIntersectionEx({0, 0}, {5, 0}, {0, 0}, 1, 0, 90, F, S, true, true, true, true), 1);
}

TEST(HXGeom2DArcs, CircleAndArcs) {
  TXYPt F{}, S{};
  EXPECT_EQ(CircleArcIntersection({1, 0}, {0, 0}, F, 1, 1, 0, 180, S, 0), 1);
  ExpectPoint(F, 0.5, std::sqrt(0.75));
  EXPECT_EQ(CircleArcIntersection({1, 0}, {0, 0}, F, 1, 1, 0, 360, S, 0), 0);
  EXPECT_EQ(CircleArcIntersection({0, 0}, {0, 0}, F, 1, 1, 0, 90, S, 0), 3);
  EXPECT_EQ(CircleArcIntersection({0, 0}, {0, 0}, F, 0, 1, 0, 90, S, 0), 4);
  struct Case { double S1, E1, S2, E2; int Expected; double At; };
  const Case Same[] = {
      {0, 90, 90, 180, 1, 90},   {0, 180, 90, 270, 3, 0},   {0, 90, 180, 270, 2, 0},
      {90, 180, 0, 90, 1, 90},   {0, 90, 0, 90, 3, 0},      {270, 90, 90, 270, 0, 270},
      {270, 90, 100, 200, 2, 0}, {270, 90, 0, 45, 3, 0},    {0, 90, 270, 45, 3, 0},
  };
  for (const Case& C : Same) {
    SCOPED_TRACE(testing::Message() << C.S1 << "-" << C.E1 << " vs " << C.S2 << "-" << C.E2);
    TXYPt P{-9, -9};
    EXPECT_EQ(ArcsIntersection({0, 0}, {0, 0}, P, 1, C.S1, C.E1, 1, C.S2, C.E2, S, 0), C.Expected);
    if (C.Expected <= 1) ExpectPoint(P, Polar(C.At).X, Polar(C.At).Y);
  }
  // Arcs on two circles.
  EXPECT_EQ(ArcsIntersection({0, 0}, {1, 0}, F, 1, 0, 180, 1, 0, 180, S, 0), 1);
  ExpectPoint(F, 0.5, std::sqrt(0.75));
  EXPECT_EQ(ArcsIntersection({0, 0}, {1, 0}, F, 1, 0, 180, 1, 180, 360, S, 0), 2);
}

TEST(HXGeom2DEllipses, LineSegmentAndPolylineAgainstEllipse) {
  TXYPt F{}, S{};
  EXPECT_EQ(LineEllipseIntersection({-5, 0}, {5, 0}, {0, 0}, 2, 1, F, S), 0);
  ExpectPoint(F, 2, 0);
  ExpectPoint(S, -2, 0);
  EXPECT_EQ(LineEllipseIntersection({0, -5}, {0, 5}, {1, 1}, 2, 1, F, S), 0);
  ExpectPoint(F, 0, 1 + std::sqrt(0.75));
  EXPECT_EQ(LineEllipseIntersection({-5, 1}, {5, 1}, {0, 0}, 2, 1, F, S), 1);
  ExpectPoint(F, 0, 1);
  EXPECT_EQ(LineEllipseIntersection({-5, 1}, {5, 1}, {0, 0}, 0, 1, F, S), 3);
  EXPECT_EQ(SegmentEllipseIntersection({0, 0}, {5, 0}, {0, 0}, 2, 1, F, S), 1);
  ExpectPoint(F, 2, 0);
  EXPECT_EQ(SegmentEllipseIntersection({2, 0}, {2, 0}, {0, 0}, 2, 1, F, S), 1);
  EXPECT_EQ(SegmentEllipseIntersection({3, 0}, {3, 0}, {0, 0}, 2, 1, F, S), 2);
  // A vertex on the ellipse is reported once.
  const TXYPtList Line = MakeList({{0, 0}, {2, 0}, {4, 0}});
  std::unique_ptr<TXYPtList> Points;
  EXPECT_EQ(PolylineEllipseIntersections({0, 0}, &Line, Points, 2, 1), 0);
  ExpectPoints(*Points, {{2, 0}});
  Points.reset();
  const TXYPtList Far = MakeList({{5, 5}, {6, 6}});
  EXPECT_EQ(PolylineEllipseIntersections({0, 0}, &Far, Points, 2, 1), 1);
  EXPECT_FALSE(Points);
  EXPECT_EQ(PolylineEllipseIntersections({0, 0}, nullptr, Points, 2, 1), 2);
}

TEST(HXGeom2DEllipses, CircumferenceAgainstClosedFormAndRamanujan) {
  EXPECT_NEAR(EllipseCircumference(1, 1), 2 * M_PI, 1e-12);
  EXPECT_NEAR(EllipseCircumference(2, 1), 9.6884, 5e-5);
  EXPECT_NEAR(EllipseCircumference(1, 2), 9.6884, 5e-5);
  EXPECT_NEAR(EllipseCircumference(3, 0), 12, 1e-3);  // the flat ellipse: four semi-axes
  EXPECT_EQ(EllipseCircumference(-1, 2), 0);
  EXPECT_EQ(EllipseCircumference(1e-13, 0), 0);
  // Ramanujan's second approximation, accurate to ~1e-10 relative for moderate eccentricity.
  for (double B : {0.9, 0.7, 0.5, 0.3}) {
    const double A = 1, H = std::pow((A - B) / (A + B), 2);
    const double Ramanujan = M_PI * (A + B) * (1 + 3 * H / (10 + std::sqrt(4 - 3 * H)));
    SCOPED_TRACE(B);
    EXPECT_NEAR(EllipseCircumference(A, B), Ramanujan, 2e-6 * Ramanujan);
  }
}

TEST(HXGeom2DChains, ArcAndCirclePolylines) {
  TOblouk Half;
  MakeArc({1, 0}, {-1, 0}, {0, 0}, 1, 1, Half);
  std::unique_ptr<TXYPtList> List;
  ASSERT_EQ(ArcToPolyline(Half, 20, List), 0);
  ASSERT_EQ(List->GetCount(), 11);
  EXPECT_EQ(List->GetPoint(10).X, -1.0);  // the record's End itself
  for (const TXYPt& P : Pts(*List)) EXPECT_NEAR(PtDistance(P, {0, 0}), 1, 1e-12);
  ExpectPoint(List->GetPoint(5), 0, 1);
  EXPECT_EQ(ArcToPolyline(Half, 2, List), 2);
  ASSERT_TRUE(List);  // the caller's list stays
  EXPECT_EQ(List->GetCount(), 0);
  // A short arc whose segment count rounds to 0 still gives its chord.
  TOblouk Short;
  MakeArc({1, 0}, Polar(5), {0, 0}, 1, 1, Short);
  ASSERT_EQ(ArcToPolyline(Short, 8, List), 0);
  EXPECT_EQ(List->GetCount(), 2);
  // An arc whose point is no number has no polyline.
  TOblouk Lost = Half;
  Lost.Start.X = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(ArcToPolyline(Lost, 20, List), 1);
  std::unique_ptr<THXPolygon> Poly;
  ASSERT_EQ(CircleToPolygon({0, 0}, 4, Poly, 1), 0);
  ExpectPoints(*Poly, {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, 1e-15);
  EXPECT_EQ(CircleToPolygon({0, 0}, 2, Poly, 1), 1);
  EXPECT_EQ(Poly->GetCount(), 0);
  TXYPt P{7, 7};
  EXPECT_TRUE(PointOnCircleAt({0, 0}, P, 1, 1.5));
  ExpectPoint(P, 7, 7);
  EXPECT_FALSE(PointOnCircleAt({1, 1}, P, 2, 0.25));
  ExpectPoint(P, 1, 3);
}

TEST(HXGeom2DChains, CircularSegmentOfHalfTheCircle) {
  std::unique_ptr<THXPolygon> Poly;
  ASSERT_EQ(CircularSegmentPolygon({0, 0}, Poly, 8, M_PI / 2, 0, 1), 0);
  // Half circle centred on direction 0: from 270 degrees through 0 to 90, 45-degree steps.
  ExpectPoints(*Poly, {Polar(270), Polar(315), Polar(0), Polar(45), Polar(90)}, 1e-8);
  EXPECT_NEAR(Poly->Area(), 4 * 0.5 * std::sin(M_PI / 4), 1e-8);  // four triangles about the centre
  EXPECT_EQ(CircularSegmentPolygon({0, 0}, Poly, 8, 4, 0, 1), 2);
  EXPECT_EQ(CircularSegmentPolygon({0, 0}, Poly, 2, 1, 0, 1), 3);
  EXPECT_EQ(CircularSegmentPolygon({0, 0}, Poly, 8, 1, 0, 0), 1);
}

TEST(HXGeom2DChains, EllipseArcChains) {
  std::unique_ptr<TXYPtList> List;
  ASSERT_EQ(EllipseArcToPolyline({0, 0}, true, 4, 2, 1, 0, 90, 2, List), 0);
  ExpectPoints(*List, {{2, 0}, {1.5, std::sqrt(1 - 0.5625)}, {1, std::sqrt(0.75)}, {0.5, std::sqrt(1 - 0.0625)}, {0, 1}},
               1e-12);
  ASSERT_EQ(EllipseArcToPolyline({0, 0}, true, 3, 2, 1, 180, 270, 3, List), 0);
  ExpectPoints(*List, {{-2, 0}, {-2 * std::sqrt(8.0 / 9), -1.0 / 3}, {-2 * std::sqrt(5.0 / 9), -2.0 / 3}, {0, -1}}, 1e-12);
  EXPECT_EQ(EllipseArcToPolyline({0, 0}, true, 4, 2, 1, 0, 270, 2, List), 3);
  // (0.1 + 0.3 − 0.1) / 0.3 rounds above 1: the root of the slightly negative radicand is 0.
  ASSERT_EQ(EllipseArcToPolyline({0.1, 0}, true, 4, 0.3, 1, 0, 90, 2, List), 0);
  EXPECT_EQ(List->GetPoint(0).Y, 0.0);
  // Equal arc length: the chords of a quarter are nearly equal and the ends exact.
  ASSERT_EQ(EllipseArcToPolyline({0, 0}, true, 10, 2, 1, 0, 90, 1, List), 0);
  ASSERT_EQ(List->GetCount(), 11);
  ExpectPoint(List->GetPoint(0), 2, 0);
  ExpectPoint(List->GetPoint(10), 0, 1);
  for (const TXYPt& P : Pts(*List)) EXPECT_NEAR(P.X * P.X / 4 + P.Y * P.Y, 1, 1e-12);
  // Clockwise: parameters still increase from the first to the last point.
  ASSERT_EQ(EllipseArcToPolyline({0, 0}, false, 4, 2, 1, 90, 0, 2, List), 0);
  ExpectPoint(List->GetPoint(0), 2, 0);
  // A zero span gives its single point repeated, never NaN.
  ASSERT_EQ(EllipseArcToPolyline({0, 0}, true, 4, 2, 1, 30, 30, 1, List), 0);
  for (const TXYPt& P : Pts(*List)) ExpectPoint(P, 2 * std::cos(M_PI / 6), 0.5);
  EXPECT_EQ(EllipseArcToPolyline({0, 0}, true, 2, 2, 1, 0, 90, 1, List), 2);
  EXPECT_FALSE(List);  // freed on codes 1 and 2, also a caller's list
  List = std::make_unique<TXYPtList>();
  EXPECT_EQ(EllipseArcToPolyline({0, 0}, true, 4, 0, 1, 0, 90, 1, List), 1);
  EXPECT_FALSE(List);
}

TEST(HXGeom2DOffsets, PointsBesideArcsAndCircles) {
  TOblouk Quarter;
  MakeArc({1, 0}, {0, 1}, {0, 0}, 1, 1, Quarter);
  TXYPt F{}, S{};
  ASSERT_EQ(ArcOffsetPoints(Quarter, Polar(45), F, S, 0.5, 1), 0);
  ExpectPoint(F, Polar(45, 0.5).X, Polar(45, 0.5).Y);  // inner on the left of a ccw arc
  ExpectPoint(S, Polar(45, 2).X, Polar(45, 2).Y);
  EXPECT_EQ(ArcOffsetPoints(Quarter, Polar(-0.05), F, S, 0.5, 1), 0);
  EXPECT_EQ(ArcOffsetPoints(Quarter, Polar(-0.2), F, S, 0.5, 1), 2);
  EXPECT_EQ(ArcOffsetPoints(Quarter, Polar(45), F, S, -0.5, 1), 3);
  EXPECT_EQ(ArcOffsetPoints(Quarter, Polar(45), F, S, 0, 0), 3);
  TOblouk Clockwise;
  MakeArc({0, 1}, {1, 0}, {0, 0}, 1, 0, Clockwise);
  ASSERT_EQ(ArcPointOffsets(Clockwise, F, S, 0.5, 0.5, 1), 0);
  ExpectPoint(F, Polar(45, 2).X, Polar(45, 2).Y);  // outer on the left of a clockwise arc
  EXPECT_EQ(ArcPointOffsets(Clockwise, F, S, 1.5, 0.5, 1), 2);
  ASSERT_EQ(CirclePointOffsets({0, 0}, F, S, 1, 0.5, 0.25, 2), 0);
  ExpectPoint(F, 0, 1.5);
  ExpectPoint(S, 0, 3);
  EXPECT_EQ(CircleOffsetPoints({0, 0}, {2, 0}, F, S, 1, 1, 0), 1);
  EXPECT_EQ(CircleOffsetPoints({0, 0}, {2, 0}, F, S, 1, -1, 2), 2);
}

TEST(HXGeom2DBuffers, SegmentBufferSevenPoints) {
  std::unique_ptr<TXYPtList> Outline;
  ASSERT_EQ(SegmentBuffer({0, 0}, {10, 0}, 2, Outline, 1), 0);
  ExpectPoints(*Outline, {{0, -1}, {10, -1}, {11, 0}, {10, 1}, {0, 1}, {-1, 0}, {0, -1}}, 1e-12);
  EXPECT_EQ(SegmentBuffer({0, 0}, {0, 0}, 2, Outline, 1), 1);
  EXPECT_EQ(SegmentBuffer({0, 0}, {1, 0}, 2, Outline, 0), 2);
  ASSERT_EQ(SegmentBuffer({0, 0}, {10, 0}, 0, Outline, 1), 0);  // N 0 is taken as 1
  EXPECT_EQ(Outline->GetCount(), 5);
}

TEST(HXGeom2DBuffers, CircleBufferOfInscribedSquare) {
  const double H = std::sqrt(0.5) * 2;  // square inscribed in the circle of radius 2
  const THXPolygon Square({{H, -H}, {H, H}, {-H, H}, {-H, -H}, {H, -H}});
  std::unique_ptr<TXYPtList> Outer;
  std::unique_ptr<THXPolygon> Inner;
  ASSERT_EQ(CircleBuffer({0, 0}, Square, Outer, Inner, 0.5, 2), 0);
  const double O = H + 0.5, I = H - 0.5;
  ExpectPoints(*Outer, {{O, -O}, {O, O}, {-O, O}, {-O, -O}, {O, -O}}, 1e-9);
  ASSERT_TRUE(Inner);
  ExpectPoints(*Inner, {{I, -I}, {I, I}, {-I, I}, {-I, -I}, {I, -I}}, 1e-9);
  EXPECT_EQ(CircleBuffer({0, 0}, Square, Outer, Inner, 0.5, 0), 1);
  const THXPolygon Open({{H, -H}, {H, H}, {-H, H}});
  EXPECT_EQ(CircleBuffer({0, 0}, Open, Outer, Inner, 0.5, 2), 2);
  EXPECT_EQ(CircleBuffer({0, 0}, Square, Outer, Inner, 0, 2), 3);
  EXPECT_EQ(CircleBuffer({0, 0}, Square, Outer, Inner, 0.5, 2.5), 4);
  // A band wider than the square collapses the inner side: a list made here is dropped.
  Inner.reset();
  ASSERT_EQ(CircleBuffer({0, 0}, Square, Outer, Inner, 2, 2), 0);
  EXPECT_FALSE(Inner);
  Inner = std::make_unique<THXPolygon>();
  EXPECT_THROW(CircleBuffer({0, 0}, Square, Outer, Inner, 2, 2), EVeltException);
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

TEST(HXGeom2DBuffers, ArcPolylineBufferAroundRegularChain) {
  // Five points on the circle of radius 10 at 0, 30, ..., 120 degrees, band half-width 1.
  TXYPtList Chain;
  for (int K = 0; K <= 4; ++K) Chain.Add(Polar(30.0 * K, 10));
  std::unique_ptr<TXYPtList> Outline;
  ASSERT_EQ(ArcPolylineBuffer({0, 0}, 1, Chain, Outline, 2, 1, 10), 0);
  ASSERT_EQ(Outline->GetCount(), 14);
  const auto V = Pts(*Outline);
  // Offset chords (9.659 from the centre, ±1) meet on the vertex directions.
  const double Chord = 10 * std::cos(M_PI / 12);
  for (int K = 1; K <= 3; ++K) {
    SCOPED_TRACE(K);
    ExpectPoint(V[static_cast<size_t>(K)], Polar(30.0 * K, (Chord + 1) / std::cos(M_PI / 12)).X,
                Polar(30.0 * K, (Chord + 1) / std::cos(M_PI / 12)).Y, 1e-9);
    const TXYPt Inner = V[static_cast<size_t>(7 + 4 - K)];  // the inner line runs back
    ExpectPoint(Inner, Polar(30.0 * K, (Chord - 1) / std::cos(M_PI / 12)).X,
                Polar(30.0 * K, (Chord - 1) / std::cos(M_PI / 12)).Y, 1e-9);
  }
  ExpectPoint(V.back(), V.front().X, V.front().Y, 1e-12);  // closed at SR
  // The caps keep their distance from the chain's ends.
  EXPECT_NEAR(PtDistance(V[5], Polar(120, 10)), 1, 1e-12);
  EXPECT_NEAR(PtDistance(V[12], Polar(0, 10)), 1, 1e-12);
  // The same chain given clockwise gives the same band.
  const std::vector<TXYPt> Back(Pts(Chain).rbegin(), Pts(Chain).rend());
  TXYPtList Reversed(Back);
  std::unique_ptr<TXYPtList> Again;
  ASSERT_EQ(ArcPolylineBuffer({0, 0}, 0, Reversed, Again, 2, 1, 10), 0);
  ExpectPoints(*Again, Pts(*Outline), 1e-12);
  EXPECT_EQ(ArcPolylineBuffer({0, 0}, 1, Chain, Outline, 2, 1, 0), 1);
  EXPECT_EQ(ArcPolylineBuffer({0, 0}, 1, Chain, Outline, 2, 0, 10), 2);
  EXPECT_EQ(ArcPolylineBuffer({0, 0}, 1, Chain, Outline, 2, 1, 11), 3);
}

TEST(HXGeom2DBuffers, ArcPolylineBufferWithCollapsedInnerSide) {
  // A short chain (sweep under 80 degrees) and a band wider than the sector: the inner side cannot
  // be built and the caps meet.
  const TXYPtList Chain = MakeList({Polar(0, 10), Polar(10, 10), Polar(20, 10)});
  std::unique_ptr<TXYPtList> Outline;
  ASSERT_EQ(ArcPolylineBuffer({0, 0}, 1, Chain, Outline, 4, 9, 10), 0);
  // The caps (radius 9 about the ends) do not cross, so they meet at the middle of the inner end
  // offsets: outer line (3), the end cap without ER (4), that middle, the start cap from SL to SR (5).
  const auto V = Pts(*Outline);
  ASSERT_EQ(V.size(), 13u);
  ExpectPoint(V.back(), V.front().X, V.front().Y, 1e-12);
  for (size_t K = 3; K < 7; ++K) EXPECT_NEAR(PtDistance(V[K], Polar(20, 10)), 9, 1e-9);
  for (size_t K = 8; K < 13; ++K) EXPECT_NEAR(PtDistance(V[K], Polar(0, 10)), 9, 1e-9);
  TXYPt SL{}, EL{}, U{};
  OffsetCorners(Polar(0, 10), Polar(10, 10), 9, SL, U, U, U);
  OffsetCorners(Polar(10, 10), Polar(20, 10), 9, U, EL, U, U);
  ExpectPoint(V[7], (SL.X + EL.X) / 2, (SL.Y + EL.Y) / 2, 1e-9);
}

}  // namespace
}  // namespace velt
