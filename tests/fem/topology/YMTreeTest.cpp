// The quad tree and octree: construction, descent, point location against a brute-force search,
// and the plate program's queries along a segment and inside a polygon.
#include "MeshFixtures.h"
#include "YMGeom.h"
#include "YMTree.h"

#include "FClasses.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace velt::fem;
using namespace velt::fem::test;
using V = std::vector<std::int32_t>;

TEST(QuadTree, EmptyMeshGivesAZeroBoxAndNoElement) {
  TTriangles Empty;
  const TQuadTreeNode Root(&Empty, true, 5, 8);
  EXPECT_TRUE(Root.IsLeaf());
  EXPECT_EQ(Root.Size(), 0);
  EXPECT_EQ(Root.Box().X2, 0);
  EXPECT_EQ(Root.FindElementAt({0, 0}), -1);
  EXPECT_EQ(Root.GetItemsAt({0, 0}), nullptr);
  TBoxes NoBoxes;
  const TOctTreeNode Oct(&NoBoxes, true, 100, 8);
  EXPECT_TRUE(Oct.IsLeaf());
  EXPECT_EQ(Oct.Size(), 0);
}

TEST(QuadTree, SettingsAreCheckedBeforeBuilding) {
  TTriangles M = GridMesh(2, 1, 1);
  struct Case {
    bool ByCapacity;
    int Capacity, Depth, Error;
  };
  for (const Case& C : {Case{true, 0, 8, 2}, Case{true, -3, 8, 2}, Case{false, 5, -1, 2}, Case{true, 5, -1, 2}}) {
    try {
      TQuadTreeNode Root(&M, C.ByCapacity, C.Capacity, C.Depth);
      ADD_FAILURE() << C.Capacity << " " << C.Depth;
    } catch (const EVeltException& E) {
      EXPECT_STREQ(E.what(), "Interní chyba: YMTree (2)");
    }
  }
  // Depth mode does not look at the capacity.
  EXPECT_NO_THROW(TQuadTreeNode(&M, false, 0, 2));
  try {
    TQuadTreeNode Root(static_cast<const IQuadTreeData*>(nullptr), true, 5, 8);
    ADD_FAILURE();
  } catch (const EVeltException& E) {
    EXPECT_STREQ(E.what(), "Interní chyba: YMTree (1)");
  }
}

// Four separate squares, one in each quadrant of [0, 2]^2.
TRectangles FourSquares() {
  TRectangles R;
  R.Items = {{0, 0, 0.9, 0.9}, {1.1, 0, 2, 0.9}, {0, 1.1, 0.9, 2}, {1.1, 1.1, 2, 2}};
  return R;
}

TEST(QuadTree, ChildrenByQuadrantAndCentreLinesGoLeftAndDown) {
  const TRectangles R = FourSquares();
  const TQuadTreeNode Root(&R, true, 1, 8);
  ASSERT_FALSE(Root.IsLeaf());
  EXPECT_EQ(Root.Centre().X, 1);
  EXPECT_EQ(Root.Child(TQuadTreeNode::LowerLeft)->Items(), V{0});
  EXPECT_EQ(Root.Child(TQuadTreeNode::LowerRight)->Items(), V{1});
  EXPECT_EQ(Root.Child(TQuadTreeNode::UpperLeft)->Items(), V{2});
  EXPECT_EQ(Root.Child(TQuadTreeNode::UpperRight)->Items(), V{3});
  EXPECT_EQ(Root.Child(TQuadTreeNode::UpperRight)->Depth(), 1);
  EXPECT_EQ(Values(Root.GetItemsAt({1, 1.5}).get()), V{2});  // vertical centre line: left
  EXPECT_EQ(Values(Root.GetItemsAt({1.5, 1}).get()), V{1});  // horizontal centre line: down
  EXPECT_EQ(Values(Root.GetItemsAt({1, 1}).get()), V{0});
  EXPECT_EQ(Values(Root.GetItemsAt({1.5, 1.5}).get()), V{3});
}

TEST(QuadTree, SplitStopsByDepthAndWhenNothingSeparates) {
  const TRectangles R = FourSquares();
  const TQuadTreeNode Flat(&R, false, 1, 0);
  EXPECT_TRUE(Flat.IsLeaf());
  EXPECT_EQ(Flat.Items(), (V{0, 1, 2, 3}));
  const TQuadTreeNode One(&R, false, 1, 1);
  EXPECT_FALSE(One.IsLeaf());
  EXPECT_TRUE(One.Child(TQuadTreeNode::UpperLeft)->IsLeaf());
  // Ten items of one box, capacity 5: each child holds all ten and ends the split.
  TRectangles Same;
  Same.Items.assign(10, TXYRect{0, 0, 1, 1});
  const TQuadTreeNode Root(&Same, true, 5, 8);
  ASSERT_FALSE(Root.IsLeaf());
  for (auto Q : {TQuadTreeNode::UpperRight, TQuadTreeNode::UpperLeft, TQuadTreeNode::LowerRight,
                 TQuadTreeNode::LowerLeft}) {
    EXPECT_TRUE(Root.Child(Q)->IsLeaf());
    EXPECT_EQ(Root.Child(Q)->Items().size(), 10u);
  }
  // An item spanning the centre lines is in every child and found from each side.
  TRectangles Span = FourSquares();
  Span.Items.push_back({0.8, 0.8, 1.2, 1.2});
  const TQuadTreeNode S(&Span, true, 2, 8);
  for (const TXYPt& P : {TXYPt{0.95, 0.95}, TXYPt{1.05, 1.05}, TXYPt{0.95, 1.05}, TXYPt{1.05, 0.95}})
    EXPECT_EQ(S.FindElementAt(P), 4) << P.X << " " << P.Y;
  EXPECT_EQ(S.FindElementAt({0.85, 0.85}), 0);  // overlapping items: the lower index wins
}

TEST(QuadTree, RootBorderIsSearchedWithinTolerance) {
  TTriangles M = GridMesh(4, 1, 7);
  M.Tol = 1e-4;  // the items answer for points near their border: the root's test decides
  const TQuadTreeNode Root(&M, true, 5, 8);
  EXPECT_NE(Root.FindElementAt({1, 0.5}), -1);
  EXPECT_NE(Root.FindElementAt({1 + 0.5e-7, 0.5}), -1);  // the item answers within its own tolerance
  EXPECT_EQ(Root.FindElementAt({1 + 1e-6, 0.5}), -1);
  EXPECT_EQ(Root.FindElementAt({0.5, -1}), -1);
}

TEST(QuadTree, PointLocationEqualsBruteForceSearch) {
  std::mt19937 Gen(4301);
  for (int Mesh = 0; Mesh < 4; ++Mesh) {
    TTriangles M = GridMesh(6 + 5 * Mesh, 10, 100 + Mesh);
    M.First = Mesh;  // index ranges need not start at 0
    const TQuadTreeNode Root(&M, true, 5, 8);
    std::uniform_real_distribution<double> U(-0.5, 10.5);
    for (int I = 0; I < 1500; ++I) {
      const TXYPt P{U(Gen), U(Gen)};
      std::int32_t Expected = -1;
      for (std::int32_t K = M.First; K < M.First + M.ItemCount() && Expected < 0; ++K)
        if (TTriangles::Contains(M.At(K), P)) Expected = K;
      ASSERT_EQ(Root.FindElementAt(P), Expected) << P.X << " " << P.Y;
    }
  }
}

TEST(OctTree, ChildrenInOctantOrder) {
  TBoxes B;
  // One small cube in each octant of [0, 2]^3, listed in the children's order.
  const int Signs[8][3] = {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1},
                           {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}};
  for (const auto& S : Signs) {
    const TXYZPt Lo{S[0] > 0 ? 1.2 : 0.0, S[1] > 0 ? 1.2 : 0.0, S[2] > 0 ? 1.2 : 0.0};
    B.Items.push_back({Lo, {Lo.X + 0.8, Lo.Y + 0.8, Lo.Z + 0.8}});
  }
  const TOctTreeNode Root(&B, true, 1, 8);
  ASSERT_FALSE(Root.IsLeaf());
  EXPECT_EQ(Root.Size(), 2);
  for (int O = 0; O < 8; ++O) EXPECT_EQ(Root.Child(static_cast<TOctTreeNode::TOctant>(O))->Items(), V{O}) << O;
  // A flat set of boxes becomes a cube anchored at its min corner.
  TBoxes Flat;
  Flat.Items = {{{0, 0, 0}, {4, 1, 0.5}}};
  const TOctTreeNode F(&Flat, true, 1, 8);
  EXPECT_EQ(F.Box().P2.Y, 4);
  EXPECT_EQ(F.Box().P2.Z, 4);
}

// ---- Plate program queries -------------------------------------------------------------------

TEST(RectangleTests, PolygonAgainstRectangle) {
  const TXYRect R{0, 0, 10, 10};
  struct Case {
    velt::THXPolygon Polygon;
    int Code;
  };
  const Case Cases[] = {
      {{{1, 1}, {2, 1}, {2, 2}}, 1},                 // all vertices inside
      {{{5, 5}, {20, 5}, {20, 6}}, 2},               // some inside
      {{{-5, 5}, {20, 5}, {20, 6}}, 2},              // none inside, an edge crosses
      {{{-5, -5}, {20, -5}, {20, 20}, {-5, 20}}, 3}, // the rectangle inside the polygon
      {{{20, 20}, {30, 20}, {30, 30}}, 4},
  };
  for (const Case& C : Cases) EXPECT_EQ(PolygonVsRect(C.Polygon, R, 1e-7), C.Code);
  EXPECT_TRUE(SegmentTouchesRect({-5, 5}, {20, 5}, R, 1e-7));
  EXPECT_TRUE(SegmentTouchesRect({-5, 10 + 1e-8}, {20, 10 + 1e-8}, R, 1e-7));
  EXPECT_FALSE(SegmentTouchesRect({-5, 11}, {20, 11}, R, 1e-7));
  EXPECT_TRUE(PointInRect({10, 10}, R, 0));
}

// A 4 x 4 grid of unit squares over [0, 4]^2, items numbered row by row from the bottom.
TRectangles Grid4() {
  TRectangles R;
  for (int J = 0; J < 4; ++J)
    for (int I = 0; I < 4; ++I) R.Items.push_back({double(I), double(J), I + 1.0, J + 1.0});
  return R;
}

TEST(PlateQueries, ItemsInPolygon) {
  const TRectangles R = Grid4();
  const TQuadTreeNode Root(&R, true, 1, 8);
  // The outline of item 5 itself: found (relation 7); its four edge neighbours only touch it
  // from outside (relation 6) and come with it unless strict; the corner ones touch at a point.
  const velt::THXPolygon Same{{1, 1}, {2, 1}, {2, 2}, {1, 2}};
  EXPECT_EQ(Values(ItemsInPolygon(Root, Same, true).get()), V{5});
  const V Loose = Values(ItemsInPolygon(Root, Same, false).get());
  for (std::int32_t I : {1, 4, 5, 6, 9}) EXPECT_NE(std::find(Loose.begin(), Loose.end(), I), Loose.end()) << I;
  // A polygon over the lower half crossing row 2: rows 0 and 1 inside, row 2 crossed.
  const velt::THXPolygon Lower{{-1, -1}, {5, -1}, {5, 2.5}, {-1, 2.5}};
  EXPECT_EQ(Values(ItemsInPolygon(Root, Lower, true).get()), (V{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  const velt::THXPolygon Away{{10, 10}, {11, 10}, {11, 11}};
  EXPECT_EQ(ItemsInPolygon(Root, Away, false), nullptr);
}

TEST(PlateQueries, ItemsAlongSegment) {
  const TRectangles R = Grid4();
  const TQuadTreeNode Root(&R, true, 1, 8);
  // The row y = 0.5 runs through items 0 to 3; the diagonal through the centres of 0, 5, 10, 15.
  EXPECT_EQ(Values(ItemsAlongSegment(Root, {0.2, 0.5}, {3.8, 0.5}, false).get()), (V{0, 1, 2, 3}));
  const V Diagonal = Values(ItemsAlongSegment(Root, {0.5, 0.5}, {3.5, 3.5}, true).get());
  EXPECT_EQ(Diagonal, (V{0, 5, 10, 15}));
  EXPECT_EQ(ItemsAlongSegment(Root, {10, 10}, {11, 11}, false), nullptr);
  const V Candidates = Values(CandidatesAlongSegment(Root, {0.2, 0.5}, {0.8, 0.5}).get());
  EXPECT_NE(std::find(Candidates.begin(), Candidates.end(), 0), Candidates.end());
}

TEST(EllipseBelowPolyline, ArcBetweenTwoCutsBelowTheCentre) {
  TXYPtList Line;
  Line.Add({-5, -0.5});
  Line.Add({5, -0.5});
  std::unique_ptr<TXYPtList> Arc;
  // The circle of radius 1 about the origin: y = -0.5 cuts it at x = ±sqrt(0.75).
  ASSERT_TRUE(EllipseBelowPolyline({0, 0}, Line, Arc, 1, 1, 1));
  ASSERT_TRUE(Arc);
  ASSERT_GE(Arc->GetCount(), 3);
  // An ellipse twice as wide as high: y = -0.5 cuts x^2/4 + y^2 = 1 at x = ±sqrt(3).
  std::unique_ptr<TXYPtList> Wide;
  ASSERT_TRUE(EllipseBelowPolyline({0, 0}, Line, Wide, 1, 1, 2));
  for (std::int32_t I = Wide->GetBaseIndex(); I <= Wide->GetLastIndex(); ++I) {
    const TXYPt P = Wide->GetPoint(I);
    EXPECT_NEAR(P.X * P.X / 4 + P.Y * P.Y, 1, 1e-9);
    EXPECT_LE(P.Y, -0.5 + 1e-9);
  }
  EXPECT_NEAR(std::fabs(Wide->GetPoint(Wide->GetBaseIndex()).X), std::sqrt(3.0), 1e-9);
  double Lowest = 0;
  for (std::int32_t I = Arc->GetBaseIndex(); I <= Arc->GetLastIndex(); ++I) {
    const TXYPt P = Arc->GetPoint(I);
    EXPECT_NEAR(std::hypot(P.X, P.Y), 1, 1e-9);
    EXPECT_LE(P.Y, -0.5 + 1e-9);
    Lowest = std::min(Lowest, P.Y);
  }
  EXPECT_NEAR(Lowest, -1, 0.02);
  const TXYPt First = Arc->GetPoint(Arc->GetBaseIndex()), Last = Arc->GetPoint(Arc->GetLastIndex());
  EXPECT_NEAR(std::fabs(First.X), std::sqrt(0.75), 1e-9);
  EXPECT_NEAR(std::fabs(Last.X), std::sqrt(0.75), 1e-9);
  // Above the centre, and a zigzag cutting it four times: no arc.
  TXYPtList Above;
  Above.Add({-5, 0.5});
  Above.Add({5, 0.5});
  EXPECT_FALSE(EllipseBelowPolyline({0, 0}, Above, Arc, 0, 1, 1));
  TXYPtList Zigzag;
  for (const TXYPt& P : {TXYPt{-2, -0.5}, TXYPt{0, -2}, TXYPt{2, -0.5}}) Zigzag.Add(P);
  EXPECT_FALSE(EllipseBelowPolyline({0, 0}, Zigzag, Arc, 0, 1, 1));
}

}  // namespace
