// The element size field and the element quality measures, against values worked out by hand.

#include "MeshGen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace velt::meshgen::test {
namespace {

// A unit square of four undensified straight lines at scale 1, with room for nodes.
Model Square() {
  Model m;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}) {
    NodeRecord n;
    n.number = static_cast<int>(m.nodes.size()) + 1;
    n.x = x, n.y = y;
    m.nodes.push_back(n);
  }
  for (int i = 0; i < 4; ++i) {
    LineRecord l;
    l.number = i + 1, l.kind = kLineStraight, l.start = i + 1, l.end = (i + 1) % 4 + 1;
    m.lines.push_back(l);
  }
  return m;
}

TEST(MeshSize, WithoutDensificationTheSizeIsTheRegionsLength) {
  const Model m = Square();
  const double h = 0.1;
  for (int kind : {kKindTriangles, kKindQuads}) {
    const auto targets = LineTargetLengths(m, h, kind);
    for (auto [x, y] : {std::pair{0.5, 0.5}, {0.0, 0.0}, {0.9, 0.13}, {3.0, -2.0}})
      EXPECT_DOUBLE_EQ(LocalElementSize(m, targets, h, kind, x, y), h);
  }
}

TEST(MeshSize, NodeSourceBlendsFromItsLengthToTheRegionsOverItsReach) {
  const double h = 0.2;
  struct Case {
    double d, weight, value;
  };
  // L = 0.5 h, R = 4 h: at rho = 0.5 the step is halfway, (L + h) / 2.
  const Case cases[] = {{0, 1000, 0.5 * h}, {2 * h, 500, 0.75 * h}, {4 * h, 1e-6, h},
                        {7 * h, 1e-6, h}};
  for (const Case& c : cases) {
    const SizeContribution s = SourceContribution(c.d, 4 * h, 0.5 * h, h, kKindTriangles);
    EXPECT_NEAR(s.weight, c.weight, 1e-9) << c.d;
    EXPECT_NEAR(s.value, c.value, 1e-12) << c.d;
  }
  // rho = 0.25: (L + h)/2 + (h - L)/pi * atan(-(pi/4)(4 - 2)) = 0.75h - 0.5h/pi * atan(pi/2).
  const SizeContribution quarter = SourceContribution(h, 4 * h, 0.5 * h, h, kKindTriangles);
  EXPECT_NEAR(quarter.value, 0.75 * h - 0.5 * h / M_PI * std::atan(M_PI / 2), 1e-12);
  EXPECT_NEAR(quarter.weight, 750, 1e-9);

  // In the field, near the node the undensified lines (weights at most 1) hardly count.
  Model m = Square();
  NodeRecord n;
  n.number = 5, n.x = 0.5, n.y = 0.5, n.reach = 4 * h, n.length = 0.5 * h;
  m.nodes.push_back(n);
  const auto targets = LineTargetLengths(m, h, kKindTriangles);
  const double at_node = LocalElementSize(m, targets, h, kKindTriangles, 0.5, 0.5);
  EXPECT_GT(at_node, 0.5 * h);
  EXPECT_LT(at_node, 0.5 * h * 1.002);
}

TEST(MeshSize, WantedLengthsAreClampedAndDoubledForQuadrilateralRegions) {
  const double h = 1;
  EXPECT_DOUBLE_EQ(SourceContribution(0, 1, 0.01 * h, h, kKindTriangles).value, 0.125 * h);
  EXPECT_DOUBLE_EQ(SourceContribution(0, 1, 20 * h, h, kKindTriangles).value, 8 * h);
  EXPECT_DOUBLE_EQ(SourceContribution(0, 1, 0.3 * h, h, kKindMixed).value, 0.6 * h);
  EXPECT_DOUBLE_EQ(SourceContribution(0, 1, 5 * h, h, kKindQuads).value, 8 * h);
}

TEST(MeshSize, NodeSourceWithoutReachAtItsOwnPositionIsFinite) {
  const double h = 0.2;
  Model m = Square();
  NodeRecord n;
  n.number = 5, n.x = 0.25, n.y = 0.5, n.reach = 0, n.length = 0.5 * h;
  m.nodes.push_back(n);
  const auto targets = LineTargetLengths(m, h, kKindTriangles);
  const double s = LocalElementSize(m, targets, h, kKindTriangles, 0.25, 0.5);
  EXPECT_TRUE(std::isfinite(s));
  EXPECT_NEAR(s, 0.5 * h, 0.001 * h);
  // Anywhere else the source has no reach and adds next to nothing.
  EXPECT_NEAR(LocalElementSize(m, targets, h, kKindTriangles, 0.5, 0.5), h, 1e-6);
}

TEST(MeshSize, OnALineOfFixedLengthWithoutReachTheLinesLengthIsTaken) {
  Model m = Square();
  m.lines[0].length = 0.03;  // along y = 0
  const double h = 0.1;
  for (int kind : {kKindTriangles, kKindMixed}) {
    const auto targets = LineTargetLengths(m, h, kind);
    const double wanted = kind == kKindTriangles ? 0.03 : 0.06;
    EXPECT_EQ(LocalElementSize(m, targets, h, kind, 0.4, 0.0), wanted);
    EXPECT_EQ(targets[0], wanted);
    EXPECT_EQ(targets[1], h);
  }
}

TEST(MeshSize, DistanceToArcsAndCircles) {
  Model m = Square();
  // Centre node 5 at the origin; arc from (1, 0) to (0, 1) counter-clockwise; a circle of 0.5.
  NodeRecord c;
  c.number = 5;
  m.nodes.push_back(c);
  LineRecord arc;
  arc.kind = kLineArc, arc.start = 2, arc.end = 4, arc.centre = 5, arc.radius = 1;
  LineRecord circle;
  circle.kind = kLineCircle, circle.centre = 5, circle.radius = 0.5;
  EXPECT_NEAR(DistanceToLine(m, arc, 2 * std::cos(0.3), 2 * std::sin(0.3)), 1, 1e-12);
  EXPECT_NEAR(DistanceToLine(m, arc, 0, -1), std::sqrt(2.0), 1e-12);  // nearer end (1, 0)
  EXPECT_NEAR(DistanceToLine(m, circle, 1, 0), std::sqrt(0.75), 1e-12);
  LineRecord unknown;
  EXPECT_EQ(DistanceToLine(m, unknown, 0, 0), -1.0);
  EXPECT_NEAR(DistanceToLine(m, m.lines[0], 0.5, -0.2), 0.2, 1e-15);
  EXPECT_NEAR(DistanceToLine(m, m.lines[0], 1.3, 0.4), 0.5, 1e-15);
}

// ---- Quality ----

TEST(MeshQuality, TriangleMeasureIsFourRootThreeAreaOverSquaredSides) {
  std::mt19937 rng(44);
  std::uniform_real_distribution<double> u(-10, 10);
  for (int k = 0; k < 200; ++k) {
    Point a{u(rng), u(rng)}, b{u(rng), u(rng)}, c{u(rng), u(rng)};
    const double la = std::hypot(b.x - c.x, b.y - c.y), lb = std::hypot(a.x - c.x, a.y - c.y),
                 lc = std::hypot(a.x - b.x, a.y - b.y);
    const double p = (la + lb + lc) / 2;
    const double area = std::sqrt(std::max(0.0, p * (p - la) * (p - lb) * (p - lc)));  // Heron
    const bool ccw = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
    if (!ccw) std::swap(b, c);
    const double expected = 4 * std::sqrt(3.0) * area / (la * la + lb * lb + lc * lc);
    EXPECT_NEAR(TriangleQuality(a, b, c), expected, 1e-9 * (1 + expected));
    EXPECT_EQ(TriangleQuality(a, c, b), 0);  // the same triangle clockwise
  }
}

TEST(MeshQuality, IdealShapesScoreOneInvertedOrDegenerateZero) {
  const Point s1{0, 0}, s2{2, 0}, s3{2, 2}, s4{0, 2};
  EXPECT_NEAR(QuadCornerQuality(s1, s2, s3, s4), 1, 1e-15);
  EXPECT_NEAR(QuadTriangleQuality(s1, s2, s3, s4), 1, 1e-15);
  EXPECT_NEAR(TriangleQuality({0, 0}, {1, 0}, {0.5, std::sqrt(0.75)}), 1, 1e-15);
  EXPECT_EQ(TriangleQuality({0, 0}, {1, 1}, {2, 2}), 0);  // flat
  EXPECT_EQ(TriangleQuality({0, 0}, {0, 0}, {2, 2}), 0);  // two corners coincide
  EXPECT_EQ(QuadCornerQuality(s1, s4, s3, s2), 0);  // clockwise
  EXPECT_EQ(QuadTriangleQuality(s1, s4, s3, s2), 0);
  // A reflex corner at node 2, and a flat one at node 4.
  EXPECT_EQ(QuadCornerQuality({0, 0}, {1, 1.5}, {2, 2}, {0, 2}), 0);
  EXPECT_EQ(QuadCornerQuality({0, 0}, {2, 0}, {2, 2}, {1, 1}), 0);
  // A dart whose reflex corner is node 1 or node 3: both triangles about the diagonal P1-P3 are
  // positive, yet the bilinear map folds at that corner (its Jacobian there has the sign of the
  // corner's turn, -1.0 and -0.2 here), so it scores 0 like an inverted element.
  EXPECT_EQ(QuadCornerQuality({1, 0.5}, {0, 0}, {2, 0}, {2, 2}), 0);
  EXPECT_EQ(QuadCornerQuality({2, 0}, {2, 2}, {1.1, 1}, {0, 0}), 0);
  // Flat at node 1: no fold yet, but no area at that corner either.
  EXPECT_EQ(QuadCornerQuality({1, 0}, {2, 0}, {2, 2}, {0, 0}), 0);
  // A 2 x 1 rectangle: corner triangles with legs 2 and 1 give 2a / (a^2 + 1) = 0.8.
  EXPECT_NEAR(QuadTriangleQuality({0, 0}, {2, 0}, {2, 1}, {0, 1}), 0.8, 1e-15);
  EXPECT_NEAR(QuadCornerQuality({0, 0}, {2, 0}, {2, 1}, {0, 1}), 2 * 4.0 / 10, 1e-15);
}

struct SplitFixture {
  PointList points;
  ElementList elements;
  std::vector<RegionRecord> regions;
  void Quad(std::array<Point, 4> corners, int region) {
    Element e;
    e.node_count = 4;
    e.region = region;
    for (int k = 0; k < 4; ++k) {
      points.points.push_back(corners[k]);
      e.nodes[k] = points.Count();
    }
    elements.elements.push_back(e);
  }
  SplitFixture() {
    for (int kind : {kKindMixed, kKindTriangles, kKindQuads}) {
      RegionRecord r;
      r.kind = kind;
      regions.push_back(r);
    }
  }
};

TEST(MeshQuality, PoorQuadrilateralsOfMixedRegionsAreSplitAlongTheBetterDiagonal) {
  // Rectangles a x 1 score 2a / (a^2 + 1); the threshold 0.55 lies at a = (1 + sqrt(0.6975)) / 0.55.
  const double a = (1 + std::sqrt(1 - 0.55 * 0.55)) / 0.55;
  SplitFixture f;
  f.Quad({Point{0, 0}, {a * (1 - 1e-9), 0}, {a * (1 - 1e-9), 1}, {0, 1}}, 1);  // just above: stays
  f.Quad({Point{0, 0}, {a * (1 + 1e-9), 0}, {a * (1 + 1e-9), 1}, {0, 1}}, 1);  // just below: split
  f.Quad({Point{1, 0}, {5, 0}, {4, 1}, {0, 1}}, 1);  // P1-P3 is the short diagonal
  f.Quad({Point{0, 0}, {9, 0}, {9, 1}, {0, 1}}, 2);  // poor, but triangles only
  f.Quad({Point{0, 0}, {9, 0}, {9, 1}, {0, 1}}, 3);  // poor, but quadrilaterals only
  EXPECT_GT(QuadTriangleQuality({0, 0}, {a * (1 - 1e-9), 0}, {a * (1 - 1e-9), 1}, {0, 1}), 0.55);
  ASSERT_EQ(SplitPoorQuadrilaterals(f.elements, f.points, f.regions), 0);
  ASSERT_EQ(f.elements.Count(), 7);
  const auto& e = f.elements.elements;
  EXPECT_EQ(e[0].nodes[3], 1 + 3);
  // The rectangle ties: split along P2-P4 into (P1, P2, P4) and (P2, P3, P4).
  EXPECT_EQ((std::array{e[1].nodes[0], e[1].nodes[1], e[1].nodes[2], e[1].nodes[3]}),
            (std::array{5, 6, 8, 0}));
  EXPECT_EQ((std::array{e[5].nodes[0], e[5].nodes[1], e[5].nodes[2], e[5].nodes[3]}),
            (std::array{6, 7, 8, 0}));
  EXPECT_EQ(e[5].region, 1);
  // The parallelogram: (P1, P2, P3) and (P1, P3, P4).
  EXPECT_EQ((std::array{e[2].nodes[0], e[2].nodes[1], e[2].nodes[2]}), (std::array{9, 10, 11}));
  EXPECT_EQ((std::array{e[6].nodes[0], e[6].nodes[1], e[6].nodes[2]}), (std::array{9, 11, 12}));
  EXPECT_NE(e[3].nodes[3], 0);
  EXPECT_NE(e[4].nodes[3], 0);
}

TEST(MeshQuality, SplittingStopsWhenTheElementListIsFull) {
  SplitFixture f;
  f.Quad({Point{0, 0}, {9, 0}, {9, 1}, {0, 1}}, 1);
  f.elements.elements.resize(kMaxElements, f.elements.elements[0]);
  EXPECT_EQ(SplitPoorQuadrilaterals(f.elements, f.points, f.regions), -1);
  EXPECT_EQ(f.elements.Count(), kMaxElements);
  EXPECT_NE(f.elements.elements[0].nodes[3], 0);
}

}  // namespace
}  // namespace velt::meshgen::test
