// Label placement on a triangle, checked on the 3-4-5 right triangle whose inscribed circle has
// radius (3 + 4 - 5) / 2 = 1 and centre (1, 1).
#include "HXLabel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const std::array<TXYPt, 3> kRight{TXYPt{0, 0}, TXYPt{4, 0}, TXYPt{0, 3}};
// The same triangle run the other way round: placement must not depend on the orientation.
const std::array<TXYPt, 3> kRightClockwise{TXYPt{0, 0}, TXYPt{0, 3}, TXYPt{4, 0}};

TEST(HXLabel, AnchorIsTheInscribedCircleCentre) {
  for (const auto& t : {kRight, kRightClockwise}) {
    const TXYPt a = TriangleLabelAnchor(t);
    EXPECT_NEAR(a.X, 1, 1e-12);
    EXPECT_NEAR(a.Y, 1, 1e-12);
  }
  // A degenerate triangle falls back to its centroid.
  const TXYPt c = TriangleLabelAnchor({TXYPt{0, 0}, TXYPt{3, 0}, TXYPt{6, 0}});
  EXPECT_DOUBLE_EQ(c.X, 3);
  EXPECT_DOUBLE_EQ(c.Y, 0);
}

TEST(HXLabel, ABoxIsPlacedOnlyWhereItFitsInside) {
  struct Case {
    double W, H;
    bool Fits;
  };
  // At (1, 1) the corner (1 + w/2, 1 + h/2) meets the hypotenuse 3x + 4y = 12 for w = h = 10/7.
  const Case cases[] = {{1.4, 1.4, true}, {1.43, 1.43, false}, {2, 0.2, true}, {2.1, 0.2, false}, {0, 0, true}};
  for (const auto& t : {kRight, kRightClockwise})
    for (const Case& c : cases) {
      const auto p = PlaceLabel(t, TriangleLabelAnchor(t), c.W, c.H);
      EXPECT_EQ(p.has_value(), c.Fits) << c.W << " x " << c.H;
    }
  EXPECT_FALSE(PlaceLabel({TXYPt{0, 0}, TXYPt{3, 0}, TXYPt{6, 0}}, TXYPt{3, 0}, 0.1, 0.1));
}

TEST(HXLabel, VertexLabelSitsInItsCornerThenMovesByTheOffset) {
  // At the right angle (0, 0) the bisector runs to (1, 1): the 0.5 box first fits with its corner
  // on the vertex, centre (0.25, 0.25), whichever way the triangle runs.
  for (const auto& t : {kRight, kRightClockwise}) {
    auto p = PlaceLabelAtVertex(t, 0, 0, 0.5, 0.5);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->X, 0.25, 1e-12);
    EXPECT_NEAR(p->Y, 0.25, 1e-12);
  }
  auto p = PlaceLabelAtVertex(kRight, 0, std::sqrt(2.0) * 0.1, 0.5, 0.5);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->X, 0.35, 1e-12);
  p = PlaceLabelAtVertex(kRight, 0, -std::sqrt(2.0) * 0.5, 0.5, 0.5);  // beyond the vertex, as asked
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->Y, -0.25, 1e-12);
  // At (4, 0), angle atan(3/4), towards (1, 1): a box 1 wide and 0.2 tall first fits where its
  // upper right corner meets the hypotenuse 3x + 4y = 12, checked by that equation.
  p = PlaceLabelAtVertex(kRight, 1, 0, 1, 0.2);
  ASSERT_TRUE(p);
  EXPECT_NEAR(3 * (p->X + 0.5) + 4 * (p->Y + 0.1), 12, 1e-9);
  EXPECT_GE(p->Y - 0.1, -1e-12);
  // A box the corner cannot hold before the inscribed circle's centre finds no room.
  EXPECT_FALSE(PlaceLabelAtVertex(kRight, 1, 0, 1.5, 1.5));
  EXPECT_FALSE(PlaceLabelAtVertex(kRight, 3, 0, 0.1, 0.1));
}

TEST(HXLabel, EdgeLabelNeedsTheEdgeAsLongAsTheBoxIsWideAndTall) {
  auto p = PlaceLabelOnEdge(kRight, 0, 2, 1.5);
  ASSERT_TRUE(p);
  EXPECT_DOUBLE_EQ(p->X, 2);
  EXPECT_DOUBLE_EQ(p->Y, 0);
  EXPECT_FALSE(PlaceLabelOnEdge(kRight, 0, 3, 1.5));
  EXPECT_TRUE(PlaceLabelOnEdge(kRight, 1, 3, 2));  // the hypotenuse, 5 long
  EXPECT_FALSE(PlaceLabelOnEdge(kRight, 2, 2, 1.5));  // 3 long
}

// Labels taken in turn: one that covers a box taken before is left out (in any bucket, with its
// corners in any order, however large), one that only touches is taken; a label of several lines
// is taken whole or not at all, and not when its own lines cover each other.
TEST(HXLabel, ASpaceTakesOnlyLabelsThatCoverNoneBefore) {
  TLabelSpace space(1);
  EXPECT_TRUE(space.Take({0, 0, 2, 1}));
  EXPECT_FALSE(space.Take({1.5, 0.5, 3, 2}));   // across a bucket's edge
  EXPECT_FALSE(space.Take({3, 2, 1.5, 0.5}));   // the same, its corners the other way round
  EXPECT_TRUE(space.Take({2, 0, 4, 1}));        // touching on the right
  EXPECT_TRUE(space.Take({0, 1, 2, 2}));        // touching from above
  EXPECT_FALSE(space.Take({-500, -500, 500, 500}));  // a box over many buckets
  EXPECT_TRUE(space.Take({100, 100, 900, 900}));
  EXPECT_FALSE(space.IsFree({450, 450, 451, 451}));  // inside that large box
  EXPECT_FALSE(space.TakeAll({{10, 10, 11, 11}, {0.5, 0.5, 1, 1}}));
  EXPECT_TRUE(space.IsFree({10, 10, 11, 11}));   // nothing of a refused label is taken
  EXPECT_FALSE(space.TakeAll({{10, 10, 11, 11}, {10.5, 10.5, 12, 12}}));
  EXPECT_TRUE(space.TakeAll({{10, 10, 11, 11}, {10, 11, 11, 12}}));
  EXPECT_FALSE(space.IsFree({10.2, 11.2, 10.8, 11.8}));
  TLabelSpace unsized(0);  // a bucket size that is no size still keeps labels apart
  EXPECT_TRUE(unsized.Take({0, 0, 1, 1}));
  EXPECT_FALSE(unsized.Take({0.5, 0.5, 1.5, 1.5}));
}

// A label at a place that is no number (a value of a damaged result) has no place: it is never
// free, never taken, and leaves the space as it was.
TEST(HXLabel, ABoxThatIsNoNumberIsNeverTaken) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  TLabelSpace space(1);
  EXPECT_TRUE(space.Take({0, 0, 2, 1}));
  for (const TXYRect& box : {TXYRect{nan, 0, 1, 1}, TXYRect{0, 0, 1, nan}, TXYRect{5, 5, inf, 6}, TXYRect{-inf, 5, 6, 6}}) {
    EXPECT_FALSE(space.IsFree(box));
    EXPECT_FALSE(space.Take(box));
    EXPECT_FALSE(space.TakeAll({{10, 10, 11, 11}, box}));
  }
  EXPECT_TRUE(space.Take({10, 10, 11, 11}));
  EXPECT_TRUE(space.Take({5, 5, 6, 6}));
}

}  // namespace
