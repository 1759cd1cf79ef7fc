// The structured quadrilateral scheme: which regions qualify, and their grids.

#include "MeshGen.h"
#include "ModelBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace velt::meshgen::test {
namespace {

// A four-sided region of straight lines through the corners, each line reversed where its bit of
// `reversed` is set, listed from corner `first`, with the given division counts per side.
int Quadrangle(ModelBuilder& b, const std::array<Point, 4>& corners, std::array<int, 4> counts,
               int first = 0, int reversed = 0, int kind = kKindStructured) {
  int n[4];
  for (int k = 0; k < 4; ++k) n[k] = b.Node(corners[k].x, corners[k].y);
  std::vector<int> lines;
  for (int k = 0; k < 4; ++k) {
    const int side = (first + k) % 4;
    const int s = n[side], e = n[(side + 1) % 4];
    const int l = (reversed >> k) & 1 ? b.Straight(e, s) : b.Straight(s, e);
    b.Fixed(l, counts[side]);
    lines.push_back(l);
  }
  return b.Region(kind, 1.0, lines);
}

double ShoelaceArea(const PointList& points, const Element& e) {
  double a = 0;
  for (int k = 0; k < 4; ++k) {
    const Point p = points[e.nodes[k]], q = points[e.nodes[(k + 1) % 4]];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2;
}

struct Mesh {
  PointList points;
  EdgeTable edges;
  std::vector<std::int32_t> skipped;
  ElementList elements;
  int Make(Model& m, const RegionRecord& r) {
    if (DiscretiseRegionBoundary(m, r, m.region_lines, points, edges, skipped) != 0) return -2;
    return StructuredQuadMesh(m, r, points, elements);
  }
};

TEST(MeshStructured, OppositeSidesMustHaveEqualCounts) {
  const std::array<Point, 4> rect{Point{0, 0}, {6, 0}, {6, 4}, {0, 4}};
  struct Case {
    std::array<int, 4> counts;
    bool qualifies;
  };
  for (const Case& c : {Case{{6, 4, 6, 4}, true}, Case{{6, 4, 5, 4}, false}, Case{{6, 4, 6, 3}, false}}) {
    ModelBuilder b;
    const int r = Quadrangle(b, rect, c.counts, 0, 0b0101, kKindQuads);
    EXPECT_EQ(QualifiesForStructuredScheme(b.m, b.R(r), PointList{}), c.qualifies);
  }
  // Not a candidate of the reading pass.
  ModelBuilder b;
  const int r = Quadrangle(b, rect, {6, 4, 6, 4}, 0, 0, kKindQuads);
  b.R(r).candidate = false;
  EXPECT_FALSE(QualifiesForStructuredScheme(b.m, b.R(r), PointList{}));
}

TEST(MeshStructured, CornerDensificationSpoilsTheCheckUnlessItIsTheRegionsLength) {
  for (double length : {0.0, 1.0, 0.5}) {
    ModelBuilder b;
    const int r = Quadrangle(b, {Point{0, 0}, {6, 0}, {6, 4}, {0, 4}}, {6, 4, 6, 4}, 0, 0, kKindQuads);
    b.m.nodes[2].length = length;
    EXPECT_EQ(QualifiesForStructuredScheme(b.m, b.R(r), PointList{}), length != 0.5) << length;
  }
}

TEST(MeshStructured, DividedSidesAreCountedByTheirPointsAndUndividedArcsDoNotQualify) {
  ModelBuilder b;
  const int r = Quadrangle(b, {Point{0, 0}, {3, 0}, {3, 2}, {0, 2}}, {3, 2, 3, 2}, 0, 0, kKindQuads);
  // The bottom was divided by a neighbour into 6.
  PointList points;
  for (int i = 0; i <= 6; ++i) AddPoint(points, 0.5 * i, 0, 1);
  b.m.lines[0].divided = 1;
  EXPECT_FALSE(QualifiesForStructuredScheme(b.m, b.R(r), points));
  b.m.lines[2].divisions = 6;
  EXPECT_TRUE(QualifiesForStructuredScheme(b.m, b.R(r), points));

  // A quarter annulus whose outer arc has no fixed count.
  ModelBuilder a;
  const int c = a.Node(0, 0), i0 = a.Node(1, 0), o0 = a.Node(2, 0), o1 = a.Node(0, 2), i1 = a.Node(0, 1);
  const int s1 = a.Straight(i0, o0), outer = a.Arc(o0, o1, c), s3 = a.Straight(o1, i1), inner = a.Arc(i0, i1, c);
  a.Fixed(s1, 2), a.Fixed(s3, 2), a.Fixed(inner, 6);
  const int q = a.Region(kKindQuads, 1.0, {s1, outer, s3, inner});
  EXPECT_FALSE(QualifiesForStructuredScheme(a.m, a.R(q), PointList{}));
  a.Fixed(outer, 6);
  EXPECT_TRUE(QualifiesForStructuredScheme(a.m, a.R(q), PointList{}));
}

TEST(MeshStructured, RectangleGivesTwelveCounterClockwiseQuadsWhateverItsLinesOrientation) {
  for (int first = 0; first < 4; ++first)
    for (int reversed = 0; reversed < 16; ++reversed) {
      SCOPED_TRACE(testing::Message() << "first " << first << " reversed " << reversed);
      ModelBuilder b;
      const int r = Quadrangle(b, {Point{0, 0}, {4, 0}, {4, 3}, {0, 3}}, {4, 3, 4, 3}, first, reversed);
      Mesh mesh;
      ASSERT_EQ(mesh.Make(b.m, b.R(r)), 0);
      EXPECT_EQ(mesh.points.Count(), 20);
      ASSERT_EQ(mesh.elements.Count(), 12);
      double total = 0;
      std::set<std::pair<double, double>> centres;
      for (const Element& e : mesh.elements.elements) {
        const double a = ShoelaceArea(mesh.points, e);
        EXPECT_NEAR(a, 1.0, 1e-12);  // unit cells
        total += a;
        EXPECT_EQ(e.region, r);
        double cx = 0, cy = 0;
        for (int k = 0; k < 4; ++k) cx += mesh.points[e.nodes[k]].x / 4, cy += mesh.points[e.nodes[k]].y / 4;
        centres.insert({std::round(cx * 2), std::round(cy * 2)});
      }
      EXPECT_EQ(centres.size(), 12u);  // no cell twice
      EXPECT_NEAR(total, 12, 1e-9);
    }
}

TEST(MeshStructured, StraightSidedRegionsAreCoveredExactly) {
  struct Case {
    std::array<Point, 4> corners;
    std::array<int, 4> counts;
  };
  const Case cases[] = {
      {{Point{0, 0}, {5, 0}, {4, 2}, {1, 3}}, {5, 3, 5, 3}},
      {{Point{0.1, 0.2}, {7.3, -1.1}, {9.9, 6.4}, {-0.5, 4.2}}, {7, 2, 7, 2}},
  };
  for (const Case& c : cases) {
    ModelBuilder b;
    const int r = Quadrangle(b, c.corners, c.counts);
    Mesh mesh;
    ASSERT_EQ(mesh.Make(b.m, b.R(r)), 0);
    ASSERT_EQ(mesh.elements.Count(), c.counts[0] * c.counts[1]);
    EXPECT_EQ(mesh.points.Count(), (c.counts[0] + 1) * (c.counts[1] + 1));
    double area = 0, total = 0;
    for (int k = 0; k < 4; ++k)
      area += c.corners[k].x * c.corners[(k + 1) % 4].y - c.corners[(k + 1) % 4].x * c.corners[k].y;
    area /= 2;
    for (const Element& e : mesh.elements.elements) {
      const double a = ShoelaceArea(mesh.points, e);
      EXPECT_GT(a, 0);
      total += a;
    }
    EXPECT_NEAR(total, area, 1e-9 * area);
  }
}

TEST(MeshStructured, ArcSideKeepsItsPoints) {
  ModelBuilder b;
  const int c = b.Node(0, 0), i0 = b.Node(1, 0), o0 = b.Node(2, 0), o1 = b.Node(0, 2), i1 = b.Node(0, 1);
  const int s1 = b.Straight(i0, o0), outer = b.Arc(o0, o1, c), s3 = b.Straight(o1, i1), inner = b.Arc(i0, i1, c);
  b.Fixed(s1, 2), b.Fixed(s3, 2);
  // Arcs by count carry their arc length per division, as the reading pass gives them.
  for (auto [line, radius] : {std::pair{outer, 2.0}, {inner, 1.0}}) {
    b.Fixed(line, 6);
    b.m.lines[line - 1].length = radius * (M_PI / 2) / 6;
  }
  const int r = b.Region(kKindStructured, 1.0, {s1, outer, s3, inner});
  b.R(r).candidate = true;
  ASSERT_TRUE(QualifiesForStructuredScheme(b.m, b.R(r), PointList{}));
  Mesh mesh;
  ASSERT_EQ(mesh.Make(b.m, b.R(r)), 0);
  EXPECT_EQ(mesh.points.Count(), 7 * 3);  // no point beside the arcs' own
  ASSERT_EQ(mesh.elements.Count(), 12);
  std::set<int> used;
  for (const Element& e : mesh.elements.elements) {
    EXPECT_GT(ShoelaceArea(mesh.points, e), 0);
    for (int k = 0; k < 4; ++k) used.insert(e.nodes[k]);
  }
  int on_outer = 0;
  for (int p = 1; p <= mesh.points.Count(); ++p)
    if (std::fabs(std::hypot(mesh.points[p].x, mesh.points[p].y) - 2) < 1e-9) {
      ++on_outer;
      EXPECT_TRUE(used.count(p)) << p;
    }
  EXPECT_EQ(on_outer, 7);
}

TEST(MeshStructured, AFullElementTableIsAFailure) {
  ModelBuilder b;
  const int r = Quadrangle(b, {Point{0, 0}, {4, 0}, {4, 3}, {0, 3}}, {4, 3, 4, 3});
  Mesh mesh;
  mesh.elements.elements.resize(kMaxElements - 5);
  EXPECT_EQ(mesh.Make(b.m, b.R(r)), -1);
  EXPECT_EQ(mesh.elements.Count(), kMaxElements);  // what was made stays
}

}  // namespace
}  // namespace velt::meshgen::test
