// Models as engineers draw them on their first day: a node where an anchor or a beam ends on a
// layer interface, an excavation at the model's edge, a half model cut on its symmetry line, a
// tunnel tangent to a layer line, and a table of seeded random layered models. Every mesh is
// checked on the handed-back points and elements alone.

#include "MockShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>

namespace velt::meshgen::test {
namespace {

// Length of the edges used by one element only: the boundary of the meshed union. A seam
// between two regions whose points differ on its two sides shows up here too.
double BoundaryLength(const MockData& d, const Outcome& o) {
  std::map<std::pair<int, int>, int> used;
  for (const Quad& q : o.elements)
    for (int k = 0; k < q.Count(); ++k) ++used[{q.n[k], q.n[(k + 1) % q.Count()]}];
  double length = 0;
  for (auto [e, c] : used)
    if (!used.count({e.second, e.first}))
      length += std::hypot(d.BX[e.second] - d.BX[e.first], d.BY[e.second] - d.BY[e.first]);
  return length;
}

// The mesh point a model node became, -1 when none.
int PointOf(const MockData& d, int node) { return d.Nodes[node].BodSite; }

bool Uses(const std::vector<Quad>& elements, int point) {
  for (const Quad& q : elements)
    for (int k = 0; k < q.Count(); ++k)
      if (q.n[k] == point) return true;
  return false;
}

void ExpectSoundMesh(const MockData& d, const Outcome& o, double area, double area_tol, double boundary) {
  ASSERT_EQ(o.code, 0);
  EXPECT_TRUE(o.report.all_ccw);
  EXPECT_EQ(o.report.overused_edges, 0);
  EXPECT_NEAR(o.report.area, area, area_tol * area);
  if (boundary > 0) {
    EXPECT_NEAR(BoundaryLength(d, o), boundary, 1e-9 * boundary);
  }
  EXPECT_GE(o.report.min_angle, 20.0);
}

TEST(EngineersModels, ANodeInsideALayerLineBecomesAVertexOnBothSides) {
  struct Case {
    const char* what;
    bool split_above;  // the upper layer is cut by a vertical line from the node
    bool anchor;       // a free line (an anchor) runs from the node into the upper layer
  };
  for (const Case c : {Case{"lone node", false, false}, Case{"anchor", false, true},
                       Case{"layer boundary ending on the line", true, false}, Case{"both", true, true}}) {
    SCOPED_TRACE(c.what);
    MockData d;
    const int below = Polygon(d, {{0, 0}, {20, 0}, {20, 5}, {0, 5}}, 1.0);
    const int node = NodeAt(d, 8, 5);
    std::vector<int> above;
    if (c.split_above) {
      above.push_back(Polygon(d, {{0, 5}, {8, 5}, {8, 10}, {0, 10}}, 1.0));
      above.push_back(Polygon(d, {{8, 5}, {20, 5}, {20, 10}, {8, 10}}, 1.0));
    } else {
      above.push_back(Polygon(d, {{0, 5}, {20, 5}, {20, 10}, {0, 10}}, 1.0));
    }
    if (c.anchor) {
      const int line = AddStraight(d, node, AddNode(d, 14.3, 8.7));
      d.Lines[line].Tag = above.back();
    }
    const Outcome o = Generate(d);
    ExpectSoundMesh(d, o, 200, 1e-9, 60);
    ASSERT_GE(PointOf(d, node), 0);
    EXPECT_DOUBLE_EQ(d.BX[PointOf(d, node)], 8);
    EXPECT_DOUBLE_EQ(d.BY[PointOf(d, node)], 5);
    EXPECT_TRUE(Uses(OfRegion(d, o, below), PointOf(d, node)));
    EXPECT_TRUE(Uses(OfRegion(d, o, above.front()), PointOf(d, node)));
    EXPECT_NEAR(CheckMesh(d.BX, d.BY, OfRegion(d, o, below)).area, 100, 1e-9 * 100);
  }
}

TEST(EngineersModels, AHoleOnTheOuterBoundaryJoinsTheOuterLoop) {
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(kSiteNames[s]);
    {
      SCOPED_TRACE("excavation at the model's edge");
      MockData d;
      const int r = Polygon(d, {{0, 0}, {20, 0}, {20, 10}, {12, 10}, {6, 10}, {0, 10}}, 1.0, kSites[s]);
      Polygon(d, {{6, 10}, {6, 7}, {12, 7}, {12, 10}}, 1.0, kSites[s], r);
      const Outcome o = Generate(d);
      ExpectSoundMesh(d, o, 200 - 18, 1e-9, 20 + 10 + 8 + 3 + 6 + 3 + 6 + 10);
    }
    {
      SCOPED_TRACE("half model cut on its symmetry line");
      // The symmetry line is one model line; the half tunnel's own line lies along part of it.
      MockData d;
      const int r = Polygon(d, {{0, 0}, {15, 0}, {15, 10}, {0, 10}}, 0.8, kSites[s]);
      const std::vector<XY> half{{0, 3}, {2, 3.5}, {3, 5}, {2, 6.5}, {0, 7}};
      Polygon(d, half, 0.8, kSites[s], r);
      double a2 = 0, rim = 0;
      for (std::size_t i = 0; i + 1 < half.size(); ++i) {
        a2 += half[i].first * half[i + 1].second - half[i + 1].first * half[i].second;
        rim += std::hypot(half[i + 1].first - half[i].first, half[i + 1].second - half[i].second);
      }
      const Outcome o = Generate(d);
      ExpectSoundMesh(d, o, 150 - a2 / 2, 1e-9, 15 + 10 + 15 + 3 + rim + 3);
    }
  }
}

TEST(EngineersModels, ATunnelTangentToALayerLineKeepsTheQualityFloors) {
  for (double h : {1.0, 0.7, 0.5, 0.4})
    for (double cy : {5.0, 3.0}) {  // touching the layer line above, or the model's base
      SCOPED_TRACE("h " + std::to_string(h) + ", centre at " + std::to_string(cy));
      MockData d;
      const int below = Polygon(d, {{0, 0}, {30, 0}, {30, 8}, {0, 8}}, h);
      const int above = Polygon(d, {{0, 8}, {30, 8}, {30, 16}, {0, 16}}, h);
      Circle(d, 15, cy, 3, h, below);
      const Outcome o = Generate(d);
      // The tunnel's outline is a polygon in the circle that keeps to it within a few per cent
      // of its area.
      ExpectSoundMesh(d, o, 480 - 9 * M_PI, 0.002, 0);
      EXPECT_NEAR(CheckMesh(d.BX, d.BY, OfRegion(d, o, above)).area, 240, 1e-9 * 240);
    }
}

}  // namespace
}  // namespace velt::meshgen::test
