// Boundary discretisation, free points and lines, and the geometric helpers.

#include "MeshGen.h"
#include "ModelBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace velt::meshgen::test {
namespace {

// Builds small models in memory and checks how region outlines, free nodes and free lines become
// numbered points and directed edges, then tests the geometric helpers beneath that work directly.
// The boundary tests describe a model with ModelBuilder and hand it to this struct, whose points,
// edges and skipped points stay alive between calls. A second region can therefore be discretised
// on the same run and take over points of the first, so the order of the calls matters there.
// Area2 and ClosedLoop then judge the result from the edges alone, without relying on the order in
// which points or edges were entered.
struct BoundaryRun {
  PointList points;
  EdgeTable edges;
  std::vector<std::int32_t> skipped;
  // Returns the callee's code, 0 on success and -1 on failure. After a second call the edges must
  // describe the latest region alone: the shared-line test expects an Area2 of 2, one unit square,
  // where both outlines together would give 4.
  int Discretise(Model& m, const RegionRecord& r) {
    return DiscretiseRegionBoundary(m, r, m.region_lines, points, edges, skipped);
  }
  // Twice the signed area enclosed by the edges.
  double Area2() const {
    // Shoelace sum over directed edges, which needs no sorting of the edges. A unit square run
    // counter-clockwise gives 2 and the same square run clockwise gives -2, so the sign tests the
    // orientation.
    double a = 0;
    for (auto [p, q] : edges.edges)
      a += points[p].x * points[q].y - points[q].x * points[p].y;
    return a;
  }
  // Every point of the loop is left once and entered once.
  bool ClosedLoop() const {
    std::map<int, int> out, in;
    for (auto [p, q] : edges.edges) ++out[p], ++in[q];
    // Looking up in[p] inserts a zero for a point that is never entered, which fails the test at
    // once. A point that is entered but never left shows up only in the size comparison at the
    // end.
    for (auto [p, n] : out)
      if (n != 1 || in[p] != 1) return false;
    return out.size() == in.size();
  }
};

TEST(MeshBoundary, SquareLoopIsCounterClockwiseWhicheverCornerComesFirst) {
  // Runs 4 starting sides times 16 direction masks, 64 outlines of one square. With first 2 and
  // reversed 1, the list opens with the top side drawn from (0,1) to (1,1), against the loop.
  for (int first = 0; first < 4; ++first)
    for (int reversed = 0; reversed < 16; ++reversed) {
      ModelBuilder b;
      const int n[4] = {b.Node(0, 0), b.Node(1, 0), b.Node(1, 1), b.Node(0, 1)};
      std::vector<int> lines;
      for (int k = 0; k < 4; ++k) {
        const int side = (first + k) % 4;
        const int s = n[side], e = n[(side + 1) % 4];
        lines.push_back((reversed >> k) & 1 ? b.Straight(e, s) : b.Straight(s, e));
      }
      const int r = b.Region(kKindTriangles, 0.5, lines);
      BoundaryRun run;
      ASSERT_EQ(run.Discretise(b.m, b.R(r)), 0);
      SCOPED_TRACE(testing::Message() << "first " << first << " reversed " << reversed);
      // Length 0.5 cuts each unit side in two, giving 4 corners and 4 midpoints. More than 8 would
      // mean that a corner common to two sides was entered twice.
      EXPECT_EQ(run.points.Count(), 8);
      EXPECT_EQ(run.edges.edges.size(), 8u);
      EXPECT_TRUE(run.ClosedLoop());
      EXPECT_NEAR(run.Area2(), 2.0, 1e-9);
      for (const LineRecord& l : b.m.lines) EXPECT_EQ(l.divided, 1);
    }
}

TEST(MeshBoundary, SharedLineIsTakenOverWithEveryOtherPointByAQuadrilateralRegion) {
  for (int second_kind : {kKindTriangles, kKindQuads, kKindMixed}) {
    ModelBuilder b;
    const int a0 = b.Node(0, 0), a1 = b.Node(1, 0), a2 = b.Node(1, 1), a3 = b.Node(0, 1);
    const int b1 = b.Node(2, 0), b2 = b.Node(2, 1);
    const int shared = b.Straight(a1, a2);
    const int ra = b.Region(kKindTriangles, 0.25,
                            {b.Straight(a0, a1), shared, b.Straight(a2, a3), b.Straight(a3, a0)});
    // The pipeline doubles the length of a region that becomes quadrilaterals.
    const bool quads = second_kind != kKindTriangles;
    // The first region leaves the shared side divided at y = 0, 0.25, 0.5, 0.75 and 1. Spacing 0.5
    // keeps 0, 0.5 and 1, which makes two edges, and puts 0.25 and 0.75 in the skipped list.
    const int rb = b.Region(second_kind, quads ? 0.5 : 0.25,
                            {b.Straight(a1, b1), b.Straight(b1, b2), b.Straight(b2, a2), shared});
    BoundaryRun run;
    ASSERT_EQ(run.Discretise(b.m, b.R(ra)), 0);
    EXPECT_EQ(run.points.Count(), 16);  // four segments a side
    ASSERT_EQ(run.Discretise(b.m, b.R(rb)), 0);
    int along = 0;
    // In the second region only the shared side has both ends at x = 1; its bottom and top sides
    // merely touch that abscissa with one end.
    for (auto [p, q] : run.edges.edges)
      if (run.points[p].x == 1 && run.points[q].x == 1) ++along;
    SCOPED_TRACE(second_kind);
    EXPECT_TRUE(run.ClosedLoop());
    EXPECT_NEAR(run.Area2(), 2.0, 1e-9);
    if (quads) {
      EXPECT_EQ(along, 2);
      ASSERT_EQ(run.skipped.size(), 2u);
      // Skipped points are expected from the bottom up, although the counter-clockwise loop of the
      // right-hand square runs down this side.
      EXPECT_NEAR(run.points[run.skipped[0]].y, 0.25, 1e-9);
      EXPECT_NEAR(run.points[run.skipped[1]].y, 0.75, 1e-9);
    } else {
      EXPECT_EQ(along, 4);
      EXPECT_TRUE(run.skipped.empty());
    }
  }
}

TEST(MeshBoundary, ArcWantingMoreThanItsDiameter) {
  const double d2r = M_PI / 180;
  for (int kind : {kKindTriangles, kKindMixed, kKindQuads}) {
    ModelBuilder b;
    const int c = b.Node(0, 0);
    const int s = b.Node(std::cos(-10 * d2r), std::sin(-10 * d2r));
    const int e = b.Node(std::cos(190 * d2r), std::sin(190 * d2r));
    const int arc = b.Arc(s, e, c);  // 200 degrees
    // Line numbers start at 1 and the vector at 0, hence the subtraction. The wanted length of 5
    // exceeds the diameter of 2, so no chord of this circle could be that long.
    b.m.lines[arc - 1].length = 5;
    const int r = b.Region(kind, kind == kKindTriangles ? 0.5 : 1.0, {arc, b.Straight(e, s)});
    BoundaryRun run;
    ASSERT_EQ(run.Discretise(b.m, b.R(r)), 0);
    int on_arc = 0;
    for (int p = 1; p <= run.points.Count(); ++p) {
      const Point q = run.points[p];
      if (std::fabs(std::hypot(q.x, q.y) - 1) < 1e-9) ++on_arc;
    }
    // An open arc has one more point than segments. The inner points of the closing straight line
    // lie inside the circle and are not counted. Four segments span 50 degrees each, two span 100.
    EXPECT_EQ(on_arc - 1, kind == kKindTriangles ? 4 : 2) << kind;
    EXPECT_TRUE(run.ClosedLoop());
    EXPECT_GT(run.Area2(), 0);
  }
}

TEST(MeshBoundary, StructuredRegionDividesAFixedLineUniformly) {
  ModelBuilder b;
  const int n[4] = {b.Node(0, 0), b.Node(3, 0), b.Node(3, 1), b.Node(0, 1)};
  const int bottom = b.Straight(n[0], n[1]);
  // Five divisions of a side of length 3 give a spacing of 0.6, whereas the region's own length of
  // 1 would give only three segments.
  b.Fixed(bottom, 5);
  const int r = b.Region(kKindStructured, 1.0,
                         {bottom, b.Straight(n[1], n[2]), b.Straight(n[2], n[3]), b.Straight(n[3], n[0])});
  BoundaryRun run;
  ASSERT_EQ(run.Discretise(b.m, b.R(r)), 0);
  std::vector<double> xs;
  for (const Point& p : run.points.points)
    if (p.y == 0) xs.push_back(p.x);
  // The points come in the order the loop was built, so they are sorted before being compared with
  // the even spacing.
  std::sort(xs.begin(), xs.end());
  ASSERT_EQ(xs.size(), 6u);
  for (int i = 0; i <= 5; ++i) EXPECT_NEAR(xs[i], 3.0 * i / 5, 1e-12);
}

TEST(MeshBoundary, FailuresEndTheRegionWithMinusOne) {
  {  // radius below 5e-6 times the scale, arc and circle
    ModelBuilder b;
    const int c = b.Node(0, 0), s = b.Node(1e-6, 0), e = b.Node(-1e-6, 0);
    const int r = b.Region(kKindTriangles, 0.5, {b.Arc(s, e, c), b.Straight(e, s)});
    BoundaryRun run;
    EXPECT_EQ(run.Discretise(b.m, b.R(r)), -1);
    LineRecord circle;
    // The arc and the straight line already hold numbers 1 and 2, so the circle pushed by hand
    // must be number 3 for the region's line list to find it.
    circle.number = 3, circle.kind = kLineCircle, circle.centre = c, circle.radius = 4e-6;
    b.m.lines.push_back(circle);
    const int rc = b.Region(kKindTriangles, 0.5, {3});
    EXPECT_EQ(run.Discretise(b.m, b.R(rc)), -1);
  }
  {  // a straight line whose end nodes coincide would claim every point
    ModelBuilder b;
    const int p = b.Node(0, 0), q = b.Node(1, 0), t = b.Node(0, 1), p2 = b.Node(0, 1e-7);
    // The first three lines already close a triangle, so the failure has to come from the fourth,
    // which is only 1e-7 long.
    const int r = b.Region(kKindTriangles, 0.5,
                           {b.Straight(p, q), b.Straight(q, t), b.Straight(t, p), b.Straight(p, p2)});
    BoundaryRun run;
    EXPECT_EQ(run.Discretise(b.m, b.R(r)), -1);
  }
  {  // a distribution that would need more than 3999 points
    ModelBuilder b;
    const int p = b.Node(0, 0), q = b.Node(1, 0), t = b.Node(0, 1);
    // A unit side at this spacing asks for about 10000 segments.
    const int r = b.Region(kKindTriangles, 1e-4, {b.Straight(p, q), b.Straight(q, t), b.Straight(t, p)});
    BoundaryRun run;
    EXPECT_EQ(run.Discretise(b.m, b.R(r)), -1);
  }
}

TEST(MeshBoundary, EdgesThatMakeNoLoopThroughTheTopmostPointFailWithoutHanging) {
  struct Case {
    const char* what;
    std::vector<std::pair<Point, Point>> lines;
  };
  // Each case breaks the loop differently: the topmost point has one edge, or two edges whose far
  // ends lead nowhere, or it lies on a proper loop that leaves an edge unused.
  const Case cases[] = {
      {"two separate segments", {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}}},
      {"open chain", {{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, {{1, 1}, {0.5, 2}}}},
      {"open V below the top", {{{0, 0}, {1, 2}}, {{1, 2}, {2, 0}}}},
      {"a closed triangle and a stray segment",
       {{{0, 0}, {1, 0}}, {{1, 0}, {0, 1}}, {{0, 1}, {0, 0}}, {{3, -1}, {4, -1}}}},
  };
  for (const Case& c : cases) {
    ModelBuilder b;
    std::vector<int> lines;
    // Every segment gets two nodes of its own, so corners are common by position and not by node
    // number.
    for (auto [p, q] : c.lines) lines.push_back(b.Straight(b.Node(p.x, p.y), b.Node(q.x, q.y)));
    const int r = b.Region(kKindTriangles, 0.5, lines);
    BoundaryRun run;
    EXPECT_EQ(run.Discretise(b.m, b.R(r)), -1) << c.what;
  }
}

TEST(MeshBoundary, FreeNodesComeFirstAndFreeLinesAddPointsWithoutEdges) {
  ModelBuilder b;
  const int p = b.Node(0, 0), q = b.Node(1, 0), t = b.Node(0, 1);
  b.Node(0.25, 0.25);  // a free node
  b.m.nodes.push_back({-5, 0.5, 0.5, 0, 0});  // an added arc centre
  const int f0 = b.Node(0.1, 0.1);
  const int free = b.Straight(f0, b.Node(0.6, 0.1));
  b.m.lines[free - 1].free_region = 1;
  b.Region(kKindTriangles, 0.1, {b.Straight(p, q), b.Straight(q, t), b.Straight(t, p)});
  PointList points;
  ASSERT_EQ(AddFreePointsAndLines(b.m, points), 0);
  // The negative number marks the added centre, and the call turns it back to positive. As the
  // centre is not entered, point numbers fall behind node numbers from here on: point 5 is node 6.
  EXPECT_EQ(b.m.nodes[4].number, 5);
  // Nodes 1-4 and 6-7 in order (the centre is not entered), then 4 inner points of the free line.
  ASSERT_EQ(points.Count(), 6 + 4);
  EXPECT_EQ(points[4].x, 0.25);
  EXPECT_EQ(points[5].x, 0.1);
  EXPECT_EQ(points[6].x, 0.6);
  for (int k = 7; k <= 10; ++k) {
    EXPECT_NEAR(points[k].y, 0.1, 1e-15);
    // The free line is 0.5 long, so a spacing of 0.1 gives inner points at x = 0.2, 0.3, 0.4 and
    // 0.5 for k = 7 to 10. Its two ends are already present as points 5 and 6.
    EXPECT_NEAR(points[k].x, 0.1 + 0.1 * (k - 6), 1e-4);
  }
}

TEST(MeshBoundary, DistributionFollowsTheSizeField) {
  ModelBuilder b;
  b.Straight(b.Node(0, 0), b.Node(1, 0));
  const auto targets = LineTargetLengths(b.m, 0.25, kKindTriangles);
  const auto t = DistributeAlongSegment(b.m, targets, {0, 0}, 1, {1, 0}, 0.25, kKindTriangles);
  ASSERT_EQ(t.size(), 5u);
  for (int i = 0; i <= 4; ++i) EXPECT_NEAR(t[i], 0.25 * i, 1e-9);
  // 0.3 does not divide 1: the end snaps to the nearer of 0.9 and 1.2, and the rest stretch.
  const auto u = DistributeAlongSegment(b.m, LineTargetLengths(b.m, 0.3, 1), {0, 0}, 1, {1, 0}, 0.3, 1);
  ASSERT_EQ(u.size(), 4u);
  EXPECT_NEAR(u[1], 1.0 / 3, 1e-4);
  // The end position is compared exactly, while the inner ones only have to be close to thirds.
  EXPECT_EQ(u[3], 1.0);
}

TEST(MeshGeometry, AddPointFindsCoincidentPointsAndRefusesAFullList) {
  PointList points;
  // The result carries the outcome: a positive number is a new point, a negative one is the
  // existing point that coincides, and 0 means the list is full.
  EXPECT_EQ(AddPoint(points, 1, 1, 1), 1);
  EXPECT_EQ(AddPoint(points, 2, 1, 1), 2);
  EXPECT_EQ(AddPoint(points, 2 + 4e-6, 1, 1), -2);
  EXPECT_EQ(AddPoint(points, 2 + 6e-6, 1, 1), 3);
  // At scale 1000 the new point is within reach of both point 2 and point 3, and point 3 is
  // slightly nearer. The answer is still -2, so the first match wins.
  EXPECT_EQ(AddPoint(points, 2 + 4e-3, 1, 1000), -2);  // the tolerance scales
  points.points.resize(kMaxPoints, Point{9, 9});
  EXPECT_EQ(AddPoint(points, -5, -5, 1), 0);
  // Coincidence is looked for before capacity, so an existing point is still found when the list
  // is full.
  EXPECT_EQ(AddPoint(points, 1, 1, 1), -1);
  EdgeTable edges;
  // The same edge is added over and over, which shows that AddEdge accepts duplicates and fails
  // only on a full table.
  for (int i = 0; i < kMaxEdges; ++i) ASSERT_EQ(AddEdge(edges, 1, 2), 0);
  EXPECT_EQ(AddEdge(edges, 1, 2), -1);
}

TEST(MeshGeometry, SegmentsCrossOnlyInsideBothSegments) {
  struct Case {
    Point a, b, c, d;
    bool cross;
  };
  const Case cases[] = {
      {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
      {{0, 0}, {2, 2}, {2, 2}, {3, 0}, false},  // touching at an end point
      {{0, 0}, {2, 0}, {1, 0}, {1, 1}, false},  // a T touching the middle
      {{0, 0}, {2, 0}, {0, 1}, {2, 1.001}, false},  // nearly parallel
      {{0, 0}, {1, 1}, {3, 0}, {0, 3}, false},  // would cross beyond the first one's end
  };
  for (const Case& c : cases) EXPECT_EQ(SegmentsCross(c.a, c.b, c.c, c.d), c.cross);
  EXPECT_TRUE(PointsCoincide({1, 1}, {1 + 4e-6, 1}, 1));
  EXPECT_FALSE(PointsCoincide({1, 1}, {1 + 6e-6, 1}, 1));
}

TEST(MeshGeometry, SortingByKeyAndTheRangeAroundAValue) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(0, 100);
  std::vector<KeyedPoint> table(500);
  // Rounding down to quarters leaves 400 possible keys for 500 records, so equal keys are certain.
  for (int i = 0; i < 500; ++i) table[i] = {i + 1, std::floor(u(rng) * 4) / 4};  // with repeats
  SortPointsByKey(0, 499, table);
  EXPECT_TRUE(std::is_sorted(table.begin(), table.end(),
                             [](const auto& a, const auto& b) { return a.key < b.key; }));
  const auto [lo, hi] = KeyRange(500, table, 50, 2);
  // Every record strictly within the tolerance lies between the two positions; the caller tests
  // the records there itself.
  for (int i = 0; i < 500; ++i)
    if (std::fabs(table[i].key - 50) < 2) {
      EXPECT_GE(i, lo);
      EXPECT_LE(i, hi);
    }
  // Fifteen key values lie strictly between 48 and 52, about 19 records on average. The bound
  // rejects a range that meets the checks above merely by covering the whole table.
  EXPECT_LT(hi - lo, 30);
}

TEST(MeshGeometry, PointOnAnArcPassingThroughPi) {
  ModelBuilder b;
  const int c = b.Node(0, 0);
  const int s = b.Node(std::cos(3 * M_PI / 4), std::sin(3 * M_PI / 4));
  const int e = b.Node(std::cos(-3 * M_PI / 4), std::sin(-3 * M_PI / 4));
  const LineRecord arc = b.m.Line(b.Arc(s, e, c));  // a quarter through the angle pi
  struct Case {
    double angle;
    int result;
    double t;
  };
  // The arc runs from 135 to 225 degrees, and t is the share of those 90 degrees covered: 157.5
  // gives 0.25. The angle -7 pi/8 is 202.5 degrees and must give 0.75 although atan2 changes sign
  // at pi.
  const Case cases[] = {{M_PI, 1, 0.5}, {7 * M_PI / 8, 1, 0.25}, {-7 * M_PI / 8, 1, 0.75}, {0, 0, 0},
                        {M_PI / 2, 0, 0}};
  for (const Case& k : cases) {
    const OnLine on = PointOnLine(b.m, arc, {std::cos(k.angle), std::sin(k.angle)});
    EXPECT_EQ(on.result, k.result) << k.angle;
    if (k.result == 1) {
      EXPECT_NEAR(on.t, k.t, 1e-5) << k.angle;
    }
  }
  // The direction is the arc's middle, accepted above at radius 1, so only the radius of 1.5 can
  // cause the refusal.
  EXPECT_EQ(PointOnLine(b.m, arc, {1.5 * std::cos(M_PI), 0}).result, 0);  // off the radius
}

}  // namespace
}  // namespace velt::meshgen::test
