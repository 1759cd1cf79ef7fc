// The working slip surface and the slice boundaries.

#include "Boundaries.h"
#include "Polyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace velt::slopesolver::test {
namespace {

using boundaries::BOUNDARIES;
using boundaries::WorkingSlipSurface;

const std::vector<std::vector<Point>> kSlope{{{0, 0}, {10, 0}, {20, 10}, {40, 10}}};
const std::vector<Point> kDryWater{{-1000, -1000}};

// 21 vertices of a circle about (20, 22) of radius 21, from 240 to 335 degrees: it enters the face
// near (12.4, 2.4) and leaves the crest near (37.2, 10).
std::vector<Point> Circle() {
  std::vector<Point> pts;
  for (int i = 0; i <= 20; ++i) {
    // The angles stay between 180 and 360 degrees, where the cosine rises, so the abscissas run
    // strictly from left to right, from 9.5 to about 39.03.
    const double a = (240.0 + 4.75 * i) * std::numbers::pi / 180.0;
    pts.push_back({20.0 + 21.0 * std::cos(a), 22.0 + 21.0 * std::sin(a)});
  }
  return pts;
}

TEST(WorkingSlipSurface, ShortSurfacesAreDividedNearATwentiethOfTheirWidth) {
  struct Case {
    const char* what;
    std::vector<Point> slip;
    // Abscissas of the working surface; an empty list sends the case to the separate count in the
    // else branch.
    std::vector<double> expected;
  };
  std::vector<double> straight;
  for (int m = 0; m <= 21; ++m) straight.push_back(20.0 * m / 21);
  std::vector<double> kinked{0, 0.5};
  // A divided segment gets one part more than its whole twentieths of the width: with a width of
  // 20 a twentieth is 1, so 19.5 gives 20 parts of 0.975, 20 gives 21 and 17 gives 18.
  for (int m = 1; m <= 20; ++m) kinked.push_back(0.5 + 19.5 * m / 20);
  const std::vector<Case> cases = {
      {"two vertices: 20 points in 21 equal parts", {{0, 0}, {20, 10}}, straight},
      {"a short and a long segment", {{0, 0}, {0.5, 0}, {20, 10}}, kinked},
      {"segments of 1.5 widths stay whole", {{0, 0}, {1.5, 0}, {3, 0}, {20, 0}}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<Point> work = WorkingSlipSurface(c.slip);
    if (!c.expected.empty()) {
      ASSERT_EQ(work.size(), c.expected.size()) << c.what;
      for (std::size_t i = 0; i < work.size(); ++i) {
        EXPECT_NEAR(work[i].x, c.expected[i], 1e-12) << c.what;
        // The added vertices must lie on the given line: dividing refines the surface without
        // moving it.
        EXPECT_NEAR(work[i].y, polyline::INTERPOLATE(work[i].x, c.slip), 1e-12) << c.what;
      }
    } else {
      // 0, 1.5, 3 kept whole; the last 17 in 18 parts.
      EXPECT_EQ(work.size(), 4u + 17u) << c.what;
      EXPECT_DOUBLE_EQ(work[1].x, 1.5);
      EXPECT_DOUBLE_EQ(work[2].x, 3.0);
    }
  }
}

// Twenty vertices, nineteen of them crowded at one end: the working surface needs 39 vertices.
TEST(WorkingSlipSurface, OneLongSegmentAmongShortOnesGrowsAsFarAsItNeeds) {
  std::vector<Point> slip;
  for (int i = 0; i < 19; ++i) slip.push_back({0.01 * i, 0.0});
  slip.push_back({20.0, 10.0});
  // The last segment is 19.82 wide and a twentieth of the width is 1, so it takes 20 parts, which
  // add 19 vertices to the 20 given.
  const std::vector<Point> work = WorkingSlipSurface(slip);
  ASSERT_EQ(work.size(), 20u + 19u);
  EXPECT_DOUBLE_EQ(work.back().x, 20.0);
  for (std::size_t i = 1; i < work.size(); ++i) EXPECT_GT(work[i].x, work[i - 1].x);
}

TEST(WorkingSlipSurface, ACircleOf21VerticesIsUsedAsItIs) {
  const std::vector<Point> circle = Circle();
  // A chord spans at most 1.74 (21 times 4.75 degrees in radians), less than one and a half
  // twentieths of the 29.5 width (2.2), so the segments are also short enough to stay whole.
  const std::vector<Point> work = WorkingSlipSurface(circle);
  ASSERT_EQ(work.size(), 21u);
  for (std::size_t i = 0; i < 21; ++i) EXPECT_EQ(work[i].x, circle[i].x);
}

TEST(Boundaries, CircleSlicesNoWiderThanOneAndAHalfTargets) {
  const std::vector<Point> circle = Circle();
  std::vector<Layer> none;
  const auto list = BOUNDARIES(kSlope, kDryWater, circle, none);
  // The ends are the ground's two crossings with the circle.
  std::vector<Point> ground;
  polyline::CROSSINGS(kSlope[0], circle, ground);
  ASSERT_EQ(ground.size(), 2u);
  EXPECT_DOUBLE_EQ(list.A.front(), ground[0].x);
  EXPECT_DOUBLE_EQ(list.A.back(), ground[1].x);
  // Collected: 4 ground vertices, 1 water vertex, 21 circle vertices and the 2 crossings.
  std::vector<double> collected{0, 10, 20, 40, -1000, ground[0].x, ground[1].x};
  for (const Point& p : circle) collected.push_back(p.x);
  std::sort(collected.begin(), collected.end());
  std::vector<double> thinned;
  // Each value is measured against the last one kept, not against its neighbour, so the lowest of
  // a crowded run survives.
  for (double v : collected)
    if (thinned.empty() || v - thinned.back() >= 0.01) thinned.push_back(v);
  // The target width divides the body by twice the 21 slip vertices plus the thinned abscissas,
  // the far water vertex included. All 28 survive here, so w is about 24.8 / 70 = 0.355 and a
  // slice may reach 0.53.
  const double w = (ground[1].x - ground[0].x) / (2 * 21 + double(thinned.size()));
  for (std::size_t i = 1; i < list.A.size(); ++i) {
    EXPECT_GT(list.A[i], list.A[i - 1]);
    EXPECT_LE(list.A[i] - list.A[i - 1], 1.5 * w + 1e-12);
  }
  // Every vertex inside the body is a boundary.
  for (const Point& p : circle) {
    if (p.x <= ground[0].x || p.x >= ground[1].x) continue;
    // The exact comparison holds only if vertex abscissas pass into the list unrounded.
    EXPECT_TRUE(std::find(list.A.begin(), list.A.end(), p.x) != list.A.end()) << p.x;
  }
  EXPECT_TRUE(std::find(list.A.begin(), list.A.end(), 20.0) != list.A.end());
}

TEST(Boundaries, ValuesCloserThanAHundredthGiveTheLowerOne) {
  auto slope = kSlope;
  slope.push_back({{0, -3}, {15, -3}, {15.005, -2.9}, {40, -2.9}});
  const std::vector<Point> slip{{10, -5}, {25, -5}, {40, 12}};
  std::vector<Layer> none;
  // The second interface has vertices at 15 and 15.005; the upper one must vanish, and no added
  // division may land just above 15 either.
  const auto list = BOUNDARIES(slope, kDryWater, slip, none);
  EXPECT_TRUE(std::find(list.A.begin(), list.A.end(), 15.0) != list.A.end());
  for (double a : list.A) EXPECT_FALSE(a > 15.0 && a < 15.01) << a;
}

TEST(Boundaries, OnlyTheFirstTwoGroundCrossingsBoundTheBody) {
  // The slip surface enters the face at 12.4, leaves the crest at 24 and dips under it again at 28.
  const std::vector<Point> slip{{10, 3}, {14, 2}, {22, 9}, {26, 11}, {30, 9}};
  std::vector<Layer> none;
  const auto list = BOUNDARIES(kSlope, kDryWater, slip, none);
  // The list for the ground, index 0, keeps all three crossings, although the body ends at the
  // second.
  ASSERT_EQ(list.slipCrossings[0].size(), 3u);
  EXPECT_DOUBLE_EQ(list.A.front(), list.slipCrossings[0][0]);
  EXPECT_DOUBLE_EQ(list.A.back(), list.slipCrossings[0][1]);
  EXPECT_NEAR(list.A.front(), 12.4, 1e-12);
  EXPECT_NEAR(list.A.back(), 24.0, 1e-12);
}

TEST(Boundaries, ASurfaceOutsideTheGroundIsSlicedBetweenItsOwnEnds) {
  const std::vector<Point> slip{{0, 20}, {30, 25}};
  std::vector<Layer> none;
  // The line runs from 20 to 25 in height while the ground never rises above 10, so nothing
  // crosses and the slip surface's own ends take over.
  const auto list = BOUNDARIES(kSlope, kDryWater, slip, none);
  EXPECT_DOUBLE_EQ(list.A.front(), 0.0);
  EXPECT_DOUBLE_EQ(list.A.back(), 30.0);
  EXPECT_TRUE(list.slipCrossings[0].empty());
}

TEST(Boundaries, LayerCrossingsWithTheSlipSurface) {
  const std::vector<Point> slip{{10, 1.2}, {34, 10.8}};
  std::vector<Layer> layers(3);
  layers[0].x1 = 16, layers[0].x2 = 30, layers[0].y = 6;     // crosses at 22
  layers[1].x1 = 13, layers[1].x2 = 15, layers[1].y = 6;     // wholly in front of the slip surface
  layers[2].x1 = 25, layers[2].x2 = 38, layers[2].y = 3;     // wholly behind it
  // The slip line y = 1.2 + 0.4 (x - 10) reaches 6 at x 22 and 3 at x 14.5, so the last two layers
  // miss it. BOUNDARIES writes xc into the layers passed in, and a layer without a crossing gets
  // its own x1.
  const auto list = BOUNDARIES(kSlope, kDryWater, slip, layers);
  EXPECT_NEAR(layers[0].xc, 22.0, 1e-12);
  EXPECT_EQ(layers[1].xc, 13.0);
  EXPECT_EQ(layers[2].xc, 25.0);
  EXPECT_TRUE(std::any_of(list.A.begin(), list.A.end(), [](double a) { return std::fabs(a - 22.0) < 1e-9; }));

  // Crossing twice: the larger abscissa.
  const std::vector<Point> bowl{{10, 8}, {20, 2}, {30, 8}, {32, 12}};
  std::vector<Layer> through(1);
  through[0].x1 = 12, through[0].x2 = 35, through[0].y = 5;
  // The bowl passes through y = 5 at x 15 going down and at x 25 coming up.
  BOUNDARIES(kSlope, kDryWater, bowl, through);
  EXPECT_NEAR(through[0].xc, 25.0, 1e-12);
}

}  // namespace
}  // namespace velt::slopesolver::test
