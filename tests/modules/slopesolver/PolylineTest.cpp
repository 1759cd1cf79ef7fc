// Where two polylines meet and the ordinate of a polyline at an abscissa.

#include "Polyline.h"

#include <gtest/gtest.h>

#include <vector>

namespace velt::slopesolver::test {
namespace {

using polyline::CROSSINGS;
using polyline::INTERPOLATE;

struct CrossingCase {
  const char* what;
  std::vector<Point> p, q;
  // The order matters: the points are compared one by one with those found.
  std::vector<Point> expected;
};

TEST(Crossings, FollowTheSegmentRules) {
  // In the first case two segments of each line share (1, 1), so four pairs of segments meet there
  // and still one point is due. In an overlap the points are segment ends lying inside the other
  // segment, which is why their order need not follow x.
  const std::vector<CrossingCase> cases = {
      {"crossing at a vertex of each is listed once", {{0, 0}, {1, 1}, {2, 2}}, {{0, 2}, {1, 1}, {2, 0}}, {{1, 1}}},
      {"proper crossing inside both", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, {{1, 1}}},
      {"vertical P across horizontal Q", {{1, -1}, {1, 1}}, {{0, 0}, {2, 0}}, {{1, 0}}},
      {"horizontal P across an inclined Q", {{0, 1}, {4, 1}}, {{1, 0}, {3, 2}}, {{2, 1}}},
      {"horizontal overlap: P's second inside Q, Q's first inside P", {{0, 0}, {4, 0}}, {{2, 0}, {6, 0}},
       {{4, 0}, {2, 0}}},
      {"horizontal overlap from Q's first vertex", {{2, 0}, {4, 0}}, {{2, 0}, {6, 0}}, {{2, 0}, {4, 0}}},
      {"Q strictly inside P", {{0, 0}, {6, 0}}, {{2, 0}, {4, 0}}, {{2, 0}, {4, 0}}},
      {"common end is not strictly inside", {{0, 0}, {6, 0}}, {{2, 0}, {6, 0}}, {{2, 0}}},
      {"vertical overlap, along y", {{0, 0}, {0, 4}}, {{0, 2}, {0, 6}}, {{0, 4}, {0, 2}}},
      {"inclined overlap within 1e-8 of one line", {{0, 0}, {2, 2}}, {{1, 1 + 1e-10}, {3, 3 + 1e-10}},
       {{2, 2}, {1, 1 + 1e-10}}},
      {"parallel inclined lines 1e-8 apart", {{0, 0}, {1, 1}}, {{0, 1e-8}, {1, 1 + 1e-8}}, {}},
      {"parallel horizontal lines 1e-8 apart", {{0, 0}, {2, 0}}, {{0, 1e-8}, {2, 1e-8}}, {}},
      {"touching at both starts counts nowhere", {{0, 0}, {1, 1}}, {{0, 0}, {1, -1}}, {}},
      {"zero-length segments meet nothing", {{1, 0}, {1, 0}, {1, 0}}, {{0, 0}, {2, 0}}, {}},
  };
  for (const CrossingCase& c : cases) {
    std::vector<Point> out{{-99, -99}};  // what is already in the list stays
    // The return value counts the points added by this call, not the length of the list, hence the
    // offset of one below.
    const int found = CROSSINGS(c.p, c.q, out);
    ASSERT_EQ(found, static_cast<int>(c.expected.size())) << c.what;
    ASSERT_EQ(out.size(), c.expected.size() + 1) << c.what;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_NEAR(out[i + 1].x, c.expected[i].x, 1e-12) << c.what << " point " << i;
      // The tolerance is finer than the 1e-10 offset of the inclined overlap, so that case passes
      // only with Q's own vertex, not with the nearby point (1, 1) on P.
      EXPECT_NEAR(out[i + 1].y, c.expected[i].y, 1e-12) << c.what << " point " << i;
    }
  }
}

// Polylines that zig-zag across each other meet far more often than they have vertices: the list
// takes every point.
TEST(Crossings, ZigZagsGiveEveryPoint) {
  std::vector<Point> saw;
  for (int i = 0; i <= 20; ++i) saw.push_back({double(i), i % 2 == 0 ? 0.0 : 2.0});
  const std::vector<Point> sweep{{0, 0.5}, {20, 1.5}, {0, 0.6}, {20, 1.4}};
  std::vector<Point> out;
  // Each of the 20 teeth spans 0 to 2 while the sweep stays between 0.5 and 1.5, so each of its
  // three passes cuts each tooth once: 20 * 3 = 60. The middle pass runs backwards in x.
  EXPECT_EQ(CROSSINGS(saw, sweep, out), 60);
  for (const Point& p : out) {
    EXPECT_GT(p.y, 0.49);
    EXPECT_LT(p.y, 1.51);
  }
}

TEST(Interpolate, EndsVerticalsAndLaterSegments) {
  const std::vector<Point> line{{0, 0}, {10, 10}, {10, 20}, {20, 20}};
  const std::vector<double> xs{-5, 0, 5, 10, 15, 20, 25};
  // Outside the line the nearest end's ordinate holds. At x 10 the vertical segment offers 10 to
  // 20, and its upper end, where the next segment starts, is the answer.
  const std::vector<double> expected{0, 0, 5, 20, 20, 20, 20};
  std::vector<double> ys(xs.size());
  // This form writes one ordinate per abscissa into ys, which is sized beforehand.
  INTERPOLATE(xs, line, ys);
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_DOUBLE_EQ(ys[i], expected[i]) << "x = " << xs[i];

  const std::vector<Point> single{{3, 7}};
  // A single vertex has no segment, so its ordinate holds on both sides.
  EXPECT_DOUBLE_EQ(INTERPOLATE(-100, single), 7);
  EXPECT_DOUBLE_EQ(INTERPOLATE(100, single), 7);
}

}  // namespace
}  // namespace velt::slopesolver::test
