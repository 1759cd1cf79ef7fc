// Interior points and the advancing-front triangulation of a region.

#include "MeshChecks.h"
#include "MeshGen.h"
#include "ModelBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velt::meshgen::test {
namespace {

struct Meshed {
  PointList points;
  ElementList elements;
  int result = 0;
  MeshReport Report() const {
    std::vector<double> x, y;
    for (const Point& p : points.points) x.push_back(p.x), y.push_back(p.y);
    std::vector<Quad> q;
    for (const Element& e : elements.elements)
      q.push_back({{e.nodes[0] - 1, e.nodes[1] - 1, e.nodes[2] - 1, e.nodes[3] - 1}});
    return CheckMesh(x, y, q);
  }
};

// Boundary points of a polygon (counter-clockwise corners) and its holes (clockwise), then
// interior points and the triangulation.
Meshed MeshPolygon(const std::vector<Point>& outer, const std::vector<std::vector<Point>>& holes,
                   double h, bool interior = true) {
  ModelBuilder b;
  std::vector<int> lines;
  for (std::size_t i = 0; i < outer.size(); ++i) b.Node(outer[i].x, outer[i].y);
  for (std::size_t i = 0; i < outer.size(); ++i)
    lines.push_back(b.Straight(static_cast<int>(i) + 1, static_cast<int>((i + 1) % outer.size()) + 1));
  const int r = b.Region(kKindTriangles, h, lines);
  std::vector<std::vector<int>> hole_lines;
  for (const auto& hole : holes) {
    const int first = static_cast<int>(b.m.nodes.size()) + 1;
    for (const Point& p : hole) b.Node(p.x, p.y);
    std::vector<int> hl;
    for (std::size_t i = 0; i < hole.size(); ++i)
      hl.push_back(b.Straight(first + static_cast<int>(i), first + static_cast<int>((i + 1) % hole.size())));
    hole_lines.push_back(hl);
  }
  Meshed m;
  EdgeTable edges;
  std::vector<std::int32_t> skipped;
  std::vector<std::int32_t> outer_list(b.m.region_lines);
  m.result = DiscretiseRegionBoundary(b.m, b.R(r), outer_list, m.points, edges, skipped);
  if (m.result != 0) return m;
  std::vector<EdgeTable> inner(holes.size());
  for (std::size_t k = 0; k < holes.size(); ++k) {
    RegionRecord hole;
    hole.kind = kKindTriangles, hole.h = h, hole.first_line = 1;
    hole.last_line = static_cast<int>(hole_lines[k].size());
    m.result = DiscretiseRegionBoundary(b.m, hole, hole_lines[k], m.points, inner[k], skipped);
    if (m.result != 0) return m;
    ReverseLoop(inner[k]);
  }
  if (interior) {
    m.result = GenerateInteriorPoints(b.m, h, kKindTriangles, edges, inner, m.points, nullptr);
    if (m.result != 0) return m;
  }
  m.result = AdvancingFront(m.points, edges, inner, m.elements, r, h, skipped, 100, nullptr);
  return m;
}

double PolygonArea(const std::vector<Point>& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point& q = p[(i + 1) % p.size()];
    a += p[i].x * q.y - q.x * p[i].y;
  }
  return a / 2;
}

TEST(AdvancingFront, SquareOfFourCornersGivesTwoTrianglesKeepingTheFirstInX) {
  // A square turned by 10 degrees: its corners lie on the unit circle with distinct x. The base
  // is the last boundary edge, 4 -> 1; corners 3 and 2 both complete a Delaunay triangle (all
  // four are cocircular), and the one first in x order, corner 3, is kept.
  PointList points;
  EdgeTable edges;
  const double d = std::acos(-1.0) / 180;
  for (double a : {10.0, 100.0, 190.0, 280.0}) AddPoint(points, std::cos(a * d), std::sin(a * d), 1);
  for (int i = 1; i <= 4; ++i) AddEdge(edges, i, i % 4 + 1);
  ElementList elements;
  ASSERT_EQ(AdvancingFront(points, edges, {}, elements, 7, 1.0, {}, 2, nullptr), 0);
  ASSERT_EQ(elements.Count(), 2);
  const Element& e = elements.elements[0];
  EXPECT_EQ((std::array<int, 4>{e.nodes[0], e.nodes[1], e.nodes[2], e.nodes[3]}), (std::array<int, 4>{4, 1, 3, 0}));
  EXPECT_EQ(e.region, 7);
  Meshed m;
  m.points = points, m.elements = elements;
  const MeshReport r = m.Report();
  EXPECT_TRUE(r.all_ccw);
  EXPECT_NEAR(r.area, 2.0, 1e-12);  // the square of diagonal 2
  EXPECT_EQ(r.overused_edges, 0);
}

TEST(AdvancingFront, NearlyCollinearPointIsNeverACornerAndEmptyBoundarySucceeds) {
  PointList points;
  EdgeTable edges;
  // A triangle with a point 1e-6 above its base (1,2), the last edge of the front: the sine is
  // far below 1e-4, so the apex is taken although the low point would be the Delaunay choice.
  for (Point p : {Point{0, 0}, Point{2, 0}, Point{1, 1}, Point{1, 1e-6}}) AddPoint(points, p.x, p.y, 1e-3);
  AddEdge(edges, 2, 3), AddEdge(edges, 3, 1), AddEdge(edges, 1, 2);
  ElementList elements;
  ASSERT_EQ(AdvancingFront(points, edges, {}, elements, 1, 1.0, {}, 1, nullptr), 0);
  ASSERT_EQ(elements.Count(), 1);
  EXPECT_EQ(elements.elements[0].nodes[2], 3);
  ElementList none;
  EXPECT_EQ(AdvancingFront(points, EdgeTable{}, {}, none, 1, 1.0, {}, 0, nullptr), 0);
  EXPECT_EQ(none.Count(), 0);
}

TEST(InteriorPoints, ThinRegionGetsNoRowsAndRowsAreSpacedByTheSize) {
  // Height 0.14 h: below 1.5 dy there are no rows.
  Meshed thin = MeshPolygon({{0, 0}, {10, 0}, {10, 0.14}, {0, 0.14}}, {}, 1.0);
  const int boundary_only = MeshPolygon({{0, 0}, {10, 0}, {10, 0.14}, {0, 0.14}}, {}, 1.0, false).points.Count();
  EXPECT_EQ(thin.points.Count(), boundary_only);
  // In a square of constant size h no two points come closer than 0.894 h (boundary points are
  // about h apart as well).
  Meshed sq = MeshPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, 1.0);
  ASSERT_EQ(sq.result, 0);
  double closest = HUGE_VAL;
  for (int i = 1; i <= sq.points.Count(); ++i)
    for (int j = i + 1; j <= sq.points.Count(); ++j)
      closest = std::min(closest, std::hypot(sq.points[i].x - sq.points[j].x, sq.points[i].y - sq.points[j].y));
  EXPECT_GT(closest, 0.85);
  EXPECT_GT(sq.points.Count(), 100);
  EXPECT_LT(sq.points.Count(), 160);
}

TEST(Triangulation, PolygonsWithHolesAreCoveredExactly) {
  struct Case {
    const char* what;
    std::vector<Point> outer;
    std::vector<std::vector<Point>> holes;
    double h;
  };
  const std::vector<Case> cases = {
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, 1.0},
      {"L-shape", {{0, 0}, {8, 0}, {8, 3}, {3, 3}, {3, 8}, {0, 8}}, {}, 0.7},
      {"square with a hole", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{{3, 3}, {3, 6}, {7, 6}, {7, 3}}}, 0.8},
      {"two holes", {{0, 0}, {20, 0}, {20, 9}, {0, 9}},
       {{{2, 2}, {2, 5}, {5, 5}, {5, 2}}, {{10, 3}, {13, 6}, {15, 2}}}, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Meshed m = MeshPolygon(c.outer, c.holes, c.h);
    ASSERT_EQ(m.result, 0);
    double area = PolygonArea(c.outer);
    for (const auto& hole : c.holes) area += PolygonArea(hole);  // holes are clockwise
    const MeshReport r = m.Report();
    EXPECT_TRUE(r.all_ccw);
    EXPECT_NEAR(r.area, area, 1e-9 * area);
    EXPECT_EQ(r.overused_edges, 0);
  }
}

}  // namespace
}  // namespace velt::meshgen::test
