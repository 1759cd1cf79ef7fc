#include <algorithm>
#include <cmath>
#include <random>

#include "GeometryTestUtil.h"
#include "HXGeom2D.h"
#include "HXOPoly.h"

namespace velt {
namespace {

THXPolygon Square(double X0, double Y0, double X1, double Y1) { return THXPolygon{{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}}; }

// The same outline in the other orientation, the first vertex kept first.
THXPolygon Clockwise(const THXPolygon& P) {
  std::vector<TXYPt> V = PtsCopy(P);
  std::reverse(V.begin() + 1, V.end());
  return THXPolygon(V);
}

TEST(HXOPolyMeasures, AreaOrientationAndReverse) {
  THXPolygon Unit = Square(0, 0, 1, 1);
  EXPECT_DOUBLE_EQ(Unit.SignedArea(), 1);
  THXPolygon Cw = Clockwise(Unit);
  EXPECT_DOUBLE_EQ(Cw.SignedArea(), -1);
  EXPECT_DOUBLE_EQ(Cw.Area(), 1);
  ExpectPoints(Cw, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});  // (A, B, C, D) becomes (A, D, C, B)
  EXPECT_EQ(THXPolygon().SignedArea(), 0);
}

TEST(HXOPolyMeasures, ShoelaceAgainstTriangulationOfRandomConvexPolygons) {
  std::mt19937 Random(20261217);
  std::uniform_real_distribution<double> Angle(0, 2 * M_PI), Radius(0.5, 50), Shift(-100, 100);
  for (int Trial = 0; Trial < 200; ++Trial) {
    // Points on an ellipse in angle order form a convex polygon.
    const int N = 3 + Trial % 40;
    std::vector<double> Angles(static_cast<size_t>(N));
    for (double& A : Angles) A = Angle(Random);
    std::sort(Angles.begin(), Angles.end());
    const double RX = Radius(Random), RY = Radius(Random), CX = Shift(Random), CY = Shift(Random);
    std::vector<TXYPt> Points;
    for (double A : Angles) Points.push_back({CX + RX * std::cos(A), CY + RY * std::sin(A)});
    double Fan = 0;  // fan of triangles from the first vertex, each by Heron's formula
    for (size_t I = 1; I + 1 < Points.size(); ++I) Fan += TriangleArea(Points[0], Points[I], Points[I + 1]);
    THXPolygon P(Points);
    SCOPED_TRACE(Trial);
    EXPECT_NEAR(P.SignedArea(), Fan, 1e-9 * std::max(1.0, Fan));
    EXPECT_TRUE(P.IsConvex());
  }
}

TEST(HXOPolyMeasures, ConvexityKeepsTheCallersOrder) {
  THXPolygon Cw = Clockwise(Square(0, 0, 2, 2));
  const std::vector<TXYPt> Before = PtsCopy(Cw);
  EXPECT_TRUE(Cw.IsConvex());
  ExpectPoints(Cw, Before);
  THXPolygon L = Clockwise(THXPolygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}));
  const std::vector<TXYPt> LBefore = PtsCopy(L);
  EXPECT_FALSE(L.IsConvex());
  ExpectPoints(L, LBefore);
  EXPECT_TRUE(THXPolygon({{0, 0}, {1, 0}, {2, 0}, {2, 2}}).IsConvex());  // a straight run passes
}

TEST(HXOPolyMeasures, CentroidInBothOrientations) {
  TXYPt C{};
  ASSERT_EQ(Square(0, 0, 2, 2).Centroid(C), 0);
  ExpectPoint(C, 1, 1);
  C = {};
  ASSERT_EQ(Clockwise(Square(0, 0, 2, 2)).Centroid(C), 0);
  ExpectPoint(C, 1, 1);
  // Triangle: the mean of its corners.
  ASSERT_EQ(THXPolygon({{0, 0}, {6, 0}, {0, 3}}).Centroid(C), 0);
  ExpectPoint(C, 2, 1);
  // L-shape of two unit squares and one more: areas 1 at (0.5,0.5), (1.5,0.5), (0.5,1.5).
  ASSERT_EQ(THXPolygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}).Centroid(C), 0);
  ExpectPoint(C, 2.5 / 3, 2.5 / 3);
  C = {7, 7};
  EXPECT_EQ(THXPolygon({{0, 0}, {1, 1}, {2, 2}}).Centroid(C), 1);
  ExpectPoint(C, 7, 7);
}

TEST(HXOPolyMeasures, RemoveDuplicatesAndSelfIntersection) {
  const TXYPt A{0, 0}, B{1, 0}, C{1, 1};
  THXPolygon P({A, A, B, C, A});
  P.RemoveDuplicates();
  ExpectPoints(P, {A, B, C});
  THXPolygon One({A});
  One.RemoveDuplicates();
  EXPECT_EQ(One.GetCount(), 0);
  EXPECT_TRUE(PolygonSelfIntersects(THXPolygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}})));
  EXPECT_FALSE(PolygonSelfIntersects(Square(0, 0, 1, 1)));
  EXPECT_FALSE(PolygonSelfIntersects(THXPolygon({{0, 0}, {0, 0}, {1, 0}, {1, 1}})));
}

TEST(HXOPolyPosition, PointPositionTable) {
  const THXPolygon Sq = Square(0, 0, 10, 10);
  struct Case { TXYPt P; uint8_t Position; int32_t Edge; };
  const Case Cases[] = {
      {{5, 5}, 0, THXPolygon::NoEdge}, {{15, 5}, 2, THXPolygon::NoEdge}, {{10, 0}, 1, 0},
      {{10, 5}, 1, 1},                 {{5, 10}, 1, 2},                  {{0, 5}, 1, 3},
      {{-1, 0}, 2, THXPolygon::NoEdge}, {{5, 10 + 5e-7}, 1, 2},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.P.X << "," << C.P.Y);
    int32_t Edge = 42;
    EXPECT_EQ(Sq.PointPosition(C.P, Edge), C.Position);
    EXPECT_EQ(Edge, C.Edge);
  }
  // A diamond: a point level with a vertex still gets the right answer.
  const THXPolygon Diamond({{0, -1}, {1, 0}, {0, 1}, {-1, 0}});
  EXPECT_EQ(Diamond.ContainsPoint({0.2, 0}), 0);
  EXPECT_EQ(Diamond.ContainsPoint({-2, 0}), 2);
  EXPECT_EQ(Diamond.ContainsPoint({0.5, 0.5}), 1);
  EXPECT_EQ(Diamond.ContainsPoint({0, 0.999}), 0);
  // A non-convex comb: points in the teeth and in the gaps.
  const THXPolygon Comb({{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
  EXPECT_EQ(Comb.ContainsPoint({0.5, 2}), 0);
  EXPECT_EQ(Comb.ContainsPoint({1.5, 2}), 2);
  EXPECT_EQ(Comb.ContainsPoint({3.5, 2}), 2);
  EXPECT_EQ(Comb.ContainsPoint({4.5, 2}), 0);
  EXPECT_EQ(Comb.ContainsPoint({1.5, 1}), 1);  // the bottom of a gap
  EXPECT_EQ(Comb.ContainsPoint({2.5, 1}), 0);  // inside a tooth
  EXPECT_EQ(THXPolygon().ContainsPoint({0, 0}), 2);
}

TEST(HXOPolyPosition, InsertBoundaryPoint) {
  THXPolygon Sq = Square(0, 0, 10, 10);
  EXPECT_EQ(Sq.InsertBoundaryPoint({5, 10}), 0);  // middle of edge 2: between vertices 2 and 3
  ExpectPoints(Sq, {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {0, 10}});
  EXPECT_EQ(Sq.InsertBoundaryPoint({5, 5}), 1);
  EXPECT_EQ(Sq.GetCount(), 5);
  EXPECT_EQ(Sq.InsertBoundaryPoint({0, 3}), 0);  // on the closing edge: appended
  ExpectPoint(Sq.GetPoint(5), 0, 3);
}

TEST(HXOPolyPosition, FindLabelPosition) {
  const THXPolygon Sq = Square(0, 0, 10, 10);
  TXYPt Pos{};
  EXPECT_EQ(Sq.FindLabelPosition({}, 1, 1, Pos), 0);
  ExpectPoint(Pos, 5, 5);
  // An obstacle over the centre moves the label onto the ring search.
  const TXYPtList Block = MakeList({{3, 3}, {7, 3}, {7, 7}, {3, 7}});
  ASSERT_EQ(Sq.FindLabelPosition({&Block}, 1, 1, Pos), 0);
  EXPECT_EQ(Sq.ContainsPoint(Pos), 0);
  for (double DX : {-1.0, 1.0})
    for (double DY : {-1.0, 1.0}) EXPECT_NE(THXPolygon(Pts(Block)).ContainsPoint({Pos.X + DX, Pos.Y + DY}), 0);
  EXPECT_EQ(Sq.FindLabelPosition({}, 30, 30, Pos), 1);
  EXPECT_EQ(THXPolygon({{0, 0}, {1, 1}, {2, 2}}).FindLabelPosition({}, 0.1, 0.1, Pos), 1);
}

TEST(HXOPolyRelations, SegmentRelationTable) {
  const THXPolygon Sq = Square(0, 0, 10, 10);
  const THXPolygon Tilted({{0, 0}, {10, 10}, {0, 10}});
  struct Case { const THXPolygon* P; TXYPt A, B; int Expected; };
  const Case Cases[] = {
      {&Sq, {2, 2}, {8, 8}, 0},     {&Sq, {0, 5}, {5, 5}, 1},   {&Sq, {5, 5}, {15, 5}, 2},
      {&Sq, {12, 0}, {15, 5}, 3},   {&Sq, {10, 5}, {15, 5}, 4}, {&Tilted, {2, 2}, {5, 5}, 5},
      {&Sq, {2, 0}, {5, 0}, 255},   // along an axis-parallel edge: not 5, middles on the boundary
      {&Sq, {-5, 5}, {15, 5}, 2},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.A.X << "," << C.A.Y << " " << C.B.X << "," << C.B.Y);
    EXPECT_EQ(C.P->SegmentRelation(C.A, C.B), C.Expected);
  }
}

TEST(HXOPolyRelations, PolylineRelationTable) {
  const THXPolygon Sq = Square(0, 0, 10, 10);
  struct Case { std::vector<TXYPt> Line; int Expected; };
  const Case Cases[] = {
      {{{1, 1}, {5, 5}, {8, 2}}, 0},  {{{0, 1}, {5, 5}, {8, 2}}, 1},  {{{1, 1}, {15, 5}}, 2},
      {{{11, 1}, {15, 5}}, 3},        {{{10, 1}, {15, 5}}, 4},       {{{0, 0}, {10, 0}, {10, 10}}, 5},
      {{{-5, 10}, {15, 10}}, 4},      // along the top edge and beyond it
  };
  for (const Case& C : Cases) EXPECT_EQ(Sq.PolylineRelation(MakeList(C.Line)), C.Expected);
}

TEST(HXOPolyRelations, PolygonRelationTable) {
  const THXPolygon Sq = Square(0, 0, 10, 10);
  struct Case { THXPolygon Other; int Expected; };
  const Case Cases[] = {
      {Square(0, 0, 10, 10), 7},  {Clockwise(Square(0, 0, 10, 10)), 7}, {Square(2, 2, 4, 4), 0},
      {Square(0, 2, 4, 4), 1},    {Square(-5, -5, 20, 20), 3},          {Square(0, 0, 20, 20), 4},
      {Square(10, 0, 20, 10), 6}, {Square(20, 20, 30, 30), 5},          {Square(5, 5, 15, 15), 2},
      {Square(10, 2, 20, 4), 6},  // touching along part of an edge
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Expected);
    EXPECT_EQ(Sq.Relation(C.Other), C.Expected);
  }
  EXPECT_EQ(Square(2, 2, 4, 4).Relation(Sq), 3);
}

TEST(HXOPolyRelations, CircleAndArcRelations) {
  const THXPolygon Sq = Square(0, 0, 10, 10);
  EXPECT_EQ(Sq.CircleRelation({5, 5}, 0), 7);
  EXPECT_EQ(Sq.CircleRelation({5, 5}, 2), 0);
  EXPECT_EQ(Sq.CircleRelation({5, 5}, 5), 1);   // touching the four edges
  EXPECT_EQ(Sq.CircleRelation({5, 5}, 10), 3);  // all vertices inside the circle
  EXPECT_EQ(Sq.CircleRelation({5, 5}, std::sqrt(50.0)), 4);
  EXPECT_EQ(Sq.CircleRelation({5, 0}, 1), 2);   // centre on an edge: that edge is cut twice
  EXPECT_EQ(Sq.CircleRelation({20, 5}, 2), 5);
  EXPECT_EQ(Sq.CircleRelation({12, 5}, 2), 6);
  EXPECT_EQ(Sq.CircleRelation({5, 5}, 6), 2);   // some vertex... none inside: edges cut twice
  EXPECT_EQ(Sq.ArcRelation({20, 5}, 2, 0, 180), 3);
  EXPECT_EQ(Sq.ArcRelation({12, 5}, 2, 90, 270), 4);  // the arc's middle touches the edge
  EXPECT_EQ(Sq.ArcRelation({10, 5}, 2, 0, 90), 4);    // an end on the edge, the rest outside
  EXPECT_EQ(Sq.ArcRelation({5, 5}, 2, 0, 270), 0);
  EXPECT_EQ(Sq.ArcRelation({10, 5}, 2, 90, 270), 1);
  EXPECT_EQ(Sq.ArcRelation({10, 5}, 2, 0, 180), 2);
  EXPECT_EQ(Sq.ArcRelation({10, 5}, 2, 300, 120), 2);  // across 0 degrees
  EXPECT_EQ(Sq.ArcRelation({10, 5}, 2, 350, 10), 3);
  EXPECT_EQ(Sq.ArcRelation({5, 5}, 0, 0, 90), 5);
  // No sweep: the arc is its single point (no endless probing).
  EXPECT_EQ(Sq.ArcRelation({8, 5}, 2, 0, 0), 4);
  EXPECT_EQ(Sq.ArcRelation({5, 5}, 2, 30, 30), 0);
  EXPECT_EQ(Sq.ArcRelation({20, 5}, 2, 30, 30), 3);
}

TEST(HXOPolyClipping, LinePolygonIntersectionsTable) {
  const THXPolygon Sq = Square(0, 0, 10, 10);
  struct Case { TXYPt A, B; uint8_t Clip, Only; int Expected; std::vector<TXYPt> Points; };
  const Case Cases[] = {
      {{-5, 5}, {15, 5}, 1, 0, 0, {{0, 5}, {10, 5}}},          // outside to outside: one pair
      {{5, 5}, {15, 5}, 1, 0, 0, {{5, 5}, {10, 5}}},           // inside, leaving
      {{15, 5}, {5, 5}, 1, 0, 0, {{5, 5}, {10, 5}}},           // sorted whatever the direction
      {{-5, 5}, {15, 5}, 0, 0, 0, {{0, 5}, {10, 5}}},
      {{2, 2}, {3, 3}, 1, 0, 1, {{2, 2}, {3, 3}}},             // wholly inside
      {{-5, 10}, {15, 10}, 1, 0, 0, {{0, 10}, {10, 10}}},      // along the top edge
      {{-5, 15}, {15, -5}, 1, 0, 0, {{0, 10}, {10, 0}}},       // through two corners
      {{-5, 5}, {5, 15}, 1, 0, 0, {{0, 10}, {0, 10}}},         // touching a corner: a pair of equal points
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.A.X << "," << C.A.Y << " " << C.B.X << "," << C.B.Y << " clip " << int(C.Clip));
    std::unique_ptr<TXYPtList> Points;
    EXPECT_EQ(LinePolygonIntersections(Sq, C.A, C.B, C.Clip, Points, C.Only), C.Expected);
    ASSERT_TRUE(Points);
    ExpectPoints(*Points, C.Points);
  }
  // A comb cut across its teeth gives three pieces.
  const THXPolygon Comb({{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
  std::unique_ptr<TXYPtList> Pieces;
  ASSERT_EQ(LinePolygonIntersections(Comb, {-1, 2}, {6, 2}, 1, Pieces, 0), 0);
  ExpectPoints(*Pieces, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}});
  std::unique_ptr<TXYPtList> None;
  EXPECT_EQ(LinePolygonIntersections(Sq, {2, 0}, {5, 0}, 0, None, 0), 2);
  EXPECT_FALSE(None);
  EXPECT_EQ(LinePolygonIntersections(Sq, {20, 0}, {25, 0}, 1, None, 0), 1);
  EXPECT_FALSE(None);
  auto Kept = std::make_unique<TXYPtList>(std::vector<TXYPt>{{9, 9}});
  EXPECT_EQ(LinePolygonIntersections(Sq, {20, 0}, {25, 0}, 1, Kept, 0), 1);
  ASSERT_TRUE(Kept);  // a caller's list is cleared, never freed
  EXPECT_EQ(Kept->GetCount(), 0);
}

TEST(HXOPolyClipping, InfiniteLineAndOutlines) {
  const THXPolygon Sq = Square(0, 0, 10, 10);
  std::unique_ptr<TXYPtList> Points;
  EXPECT_EQ(InfiniteLinePolygonIntersections(Sq, {4, 4}, {6, 6}, Points), 0);
  ExpectPoints(*Points, {{0, 0}, {10, 10}});
  EXPECT_EQ(InfiniteLinePolygonIntersections(Sq, {0, 20}, {1, 20}, Points), 1);
  ASSERT_TRUE(Points);
  Points.reset();
  EXPECT_EQ(InfiniteLinePolygonIntersections(Sq, {20, 10}, {30, 10}, Points), 2);
  ExpectPoints(*Points, {{0, 10}, {10, 10}});
  Points.reset();
  // Outline crossings in the direction of each edge of the other polygon.
  EXPECT_EQ(Sq.OutlineIntersections(Square(5, 5, 15, 15), Points), 0);
  ExpectPoints(*Points, {{10, 5}, {5, 10}});
  Points.reset();
  EXPECT_EQ(Sq.OutlineIntersections(Square(20, 20, 30, 30), Points), 1);
  EXPECT_FALSE(Points);
}

TEST(HXOPolyClipping, ConvexIntersection) {
  THXPolygon Sq = Square(0, 0, 10, 10);
  THXPolygon Other = Clockwise(Square(5, 5, 15, 15));
  std::unique_ptr<THXPolygon> Result;
  ASSERT_EQ(Sq.ConvexIntersection(Other, Result), 0);
  ExpectPoints(*Result, {{10, 10}, {5, 10}, {5, 5}, {10, 5}});  // by angle from 0 about (7.5, 7.5)
  EXPECT_NEAR(Result->Area(), 25, 1e-12);
  EXPECT_LT(Other.SignedArea(), 0);  // its own order again
  THXPolygon Inner = Square(2, 2, 4, 4);
  ASSERT_EQ(Sq.ConvexIntersection(Inner, Result), 0);
  EXPECT_NEAR(Result->Area(), 4, 1e-12);
  THXPolygon Far = Square(20, 20, 30, 30);
  Result.reset();
  EXPECT_EQ(Sq.ConvexIntersection(Far, Result), 1);
  EXPECT_FALSE(Result);
  THXPolygon L({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  EXPECT_EQ(Sq.ConvexIntersection(L, Result), 2);
}

TEST(HXOPolyOffsets, EdgeOrder) {
  const THXPolygon P({{0, 0}, {4, 0}, {4, 1}, {0, 1}});
  std::unique_ptr<TLongintList> Order;
  P.EdgeOrder(Order);
  ASSERT_EQ(Order->GetCount(), 4);
  const std::vector<int32_t> Got(Order->GetValues(), Order->GetValues() + Order->GetCount());
  EXPECT_EQ(Got, (std::vector<int32_t>{1, 3, 0, 2}));  // equal lengths keep vertex order
}

TEST(HXOPolyOffsets, InwardOffsetsTable) {
  THXPolygon Sq = Square(0, 0, 10, 10);
  std::unique_ptr<THXPolygon> Result;
  double Closing = 1;
  ASSERT_EQ(Sq.OffsetInwardConvex(Closing, Result, 1), 0);
  ExpectPoints(*Result, {{1, 1}, {9, 1}, {9, 9}, {1, 9}});
  THXPolygon Cw = Clockwise(Square(0, 0, 10, 10));
  Closing = 1;
  ASSERT_EQ(Cw.OffsetInwardConvex(Closing, Result, 1), 0);
  ExpectPoints(*Result, {{1, 1}, {1, 9}, {9, 9}, {9, 1}});
  EXPECT_LT(Cw.SignedArea(), 0);
  THXPolygon L({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  Closing = 0.1;
  EXPECT_EQ(L.OffsetInwardConvex(Closing, Result, 0.1), 2);
  THXPolygon Strip = Square(0, 0, 10, 1);
  Closing = 0.6;
  EXPECT_EQ(Strip.OffsetInwardConvex(Closing, Result, 0.6), 3);
  EXPECT_EQ(Sq.OffsetInwardConvex(Closing, Result, -1), 1);
  THXPolygon Flat({{0, 0}, {1, 1}, {2, 2}});
  EXPECT_EQ(Flat.OffsetInward(Closing, Result, 1), 3);
  // The non-convex offset of the L-shape by 0.1.
  Closing = 0.1;
  ASSERT_EQ(L.OffsetInward(Closing, Result, 0.1), 0);
  ExpectPoints(*Result, {{0.1, 0.1}, {1.9, 0.1}, {1.9, 0.9}, {0.9, 0.9}, {0.9, 1.9}, {0.1, 1.9}});
  // A short edge that vanishes: the trapezoid's top (length 1, height 4.5, sides at 45 degrees)
  // is gone at distance 1.5, where the shifted sides meet below the shifted top (5 − 1.5·√2 < 3);
  // the result is the triangle of the shifted base and sides.
  THXPolygon Trapezoid({{0, 0}, {10, 0}, {5.5, 4.5}, {4.5, 4.5}});
  const double D = 1.5;
  Closing = D;
  ASSERT_EQ(Trapezoid.OffsetInwardConvex(Closing, Result, D), 0);
  ASSERT_EQ(Result->GetCount(), 3);
  ExpectPoint(Result->GetPoint(0), D + D * std::sqrt(2.0), D, 1e-9);
  ExpectPoint(Result->GetPoint(1), 10 - D - D * std::sqrt(2.0), D, 1e-9);
  ExpectPoint(Result->GetPoint(2), 5, 5 - D * std::sqrt(2.0), 1e-9);
  // At 1.2 the top still has a length of 0.006 and stays.
  Closing = 1.2;
  ASSERT_EQ(Trapezoid.OffsetInwardConvex(Closing, Result, 1.2), 0);
  EXPECT_EQ(Result->GetCount(), 4);
}

}  // namespace
}  // namespace velt
