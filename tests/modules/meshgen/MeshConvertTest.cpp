// Conversion of triangles into quadrilaterals: pairing, splitting, midpoints on boundary lines
// and the converter's checks.

#include "MeshChecks.h"
#include "MeshConvert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

namespace velt::meshgen::test {
namespace {

// Nodes (1-based; a dummy at 0), triangles and lines of a converter input.
ConverterInput Input(const std::vector<std::pair<double, double>>& nodes,
                     const std::vector<std::array<int, 3>>& triangles,
                     const std::vector<ConverterLine>& lines, const std::vector<int>& node_line) {
  ConverterInput in;
  in.node_count = static_cast<int>(nodes.size());
  in.x = {0}, in.y = {0}, in.node_line = {0};
  for (auto [x, y] : nodes) in.x.push_back(x), in.y.push_back(y);
  for (int l : node_line) in.node_line.push_back(l);
  in.triangle_count = static_cast<int>(triangles.size());
  in.triangles = triangles;
  in.labels.assign(triangles.size(), 1);
  in.lines = lines;
  return in;
}

// The boundary of a convex polygon of nodes 1..n as straight lines i -> i+1, node i on line i.
std::vector<ConverterLine> Ring(int n) {
  std::vector<ConverterLine> lines;
  for (int i = 1; i <= n; ++i) lines.push_back({1, {i, i % n + 1, 0}});
  return lines;
}
std::vector<int> RingLines(int n, int extra = 0) {
  std::vector<int> v;
  for (int i = 1; i <= n; ++i) v.push_back(i);
  for (int i = 0; i < extra; ++i) v.push_back(0);
  return v;
}

MeshReport Report(const ConverterOutput& out) {
  std::vector<Quad> q;
  for (const auto& e : out.quads) q.push_back({{e[0], e[1], e[2], e[3]}});
  return CheckMesh(out.x, out.y, q);
}

TEST(Converter, PairQualityOfKnownShapes) {
  // Rhombus of two equilateral triangles: sqrt(3)/2; unit square: 1; clockwise, or folded over
  // the diagonal P1-P2: 0.
  const double h = std::sqrt(3.0) / 2;
  EXPECT_NEAR(PairQuality(0.5, h, 0.5, -h, 0, 0, 1, 0), h, 1e-12);
  EXPECT_NEAR(PairQuality(0, 0, 1, 1, 1, 0, 0, 1), 1.0, 1e-12);
  EXPECT_EQ(PairQuality(0, 0, 1, 1, 0, 1, 1, 0), 0.0);
  EXPECT_EQ(PairQuality(0, 0, 1, 1, 1, 0, 2, 1.5), 0.0);
}

TEST(Converter, PairsGoodUnionsAndSplitsTheRest) {
  const double h = std::sqrt(3.0) / 2;
  // A rhombus a/(1/4 + a^2) = 0.74 (the apexes at +-a over a unit base).
  const double a = (1 + std::sqrt(1 - 4 * 0.74 * 0.185)) / 1.48;
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> nodes;
    std::vector<std::array<int, 3>> triangles;
    int quads, nodes_after;
  };
  const std::vector<Case> cases = {
      {"rhombus 0.866", {{0, 0}, {0.5, -h}, {1, 0}, {0.5, h}}, {{1, 2, 3}, {1, 3, 4}}, 4, 4 + 4 + 1},
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 2, 3}, {1, 3, 4}}, 4, 9},
      {"rhombus 0.74", {{0, 0}, {0.5, -a}, {1, 0}, {0.5, a}}, {{1, 2, 3}, {1, 3, 4}}, 6, 4 + 5 + 2},
      {"one triangle", {{0, 0}, {1, 0}, {0, 1}}, {{1, 2, 3}}, 3, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = static_cast<int>(c.nodes.size());
    ConverterInput in = Input(c.nodes, c.triangles, Ring(n), RingLines(n));
    ConverterOutput out;
    ASSERT_EQ(ConvertToQuadrilaterals(in, out), "");
    EXPECT_EQ(static_cast<int>(out.quads.size()), c.quads);
    EXPECT_EQ(out.node_count, c.nodes_after);
    const MeshReport r = Report(out);
    EXPECT_TRUE(r.all_ccw);
    double area = 0;
    for (const auto& t : c.triangles)
      area += ((in.x[t[1]] - in.x[t[0]]) * (in.y[t[2]] - in.y[t[0]]) -
               (in.y[t[1]] - in.y[t[0]]) * (in.x[t[2]] - in.x[t[0]])) / 2;
    EXPECT_NEAR(r.area, area, 1e-12);
    EXPECT_EQ(r.overused_edges, 0);
    // Every midpoint of the outline lies on the line it records.
    for (int p = n + 1; p <= out.node_count; ++p)
      if (out.node_line[p] > 0) {
        const ConverterLine& l = in.lines[out.node_line[p] - 1];
        const double cross = (in.x[l.nodes[1]] - in.x[l.nodes[0]]) * (out.y[p] - in.y[l.nodes[0]]) -
                             (in.y[l.nodes[1]] - in.y[l.nodes[0]]) * (out.x[p] - in.x[l.nodes[0]]);
        EXPECT_NEAR(cross, 0, 1e-12);
      }
  }
}

TEST(Converter, ArcMidpointsLieOnTheArcAndLabelsKeepTrianglesApart) {
  // A quarter disc corner: its edge from (1,0) to (0,1) lies on the unit arc through node 4.
  const double s = std::sqrt(0.5);
  ConverterInput in = Input({{0, 0}, {1, 0}, {0, 1}, {s, s}}, {{1, 2, 3}},
                            {{1, {1, 2, 0}}, {2, {2, 4, 3}}, {1, {3, 1, 0}}}, {1, 1, 3, 2});
  ConverterOutput out;
  ASSERT_EQ(ConvertToQuadrilaterals(in, out), "");
  bool on_arc = false;
  for (int p = 5; p <= out.node_count; ++p)
    if (out.node_line[p] == 2) {
      EXPECT_NEAR(out.x[p], s, 1e-7);
      EXPECT_NEAR(out.y[p], s, 1e-7);
      on_arc = true;
    }
  EXPECT_TRUE(on_arc);
  // A square of two differently labelled triangles: never paired, and the diagonal's midpoint
  // belongs to the line between them.
  ConverterInput two = Input({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 2, 3}, {1, 3, 4}},
                             {{1, {1, 2, 0}}, {1, {2, 3, 0}}, {1, {3, 4, 0}}, {1, {4, 1, 0}}, {1, {1, 3, 0}}},
                             {1, 2, 3, 4});
  two.labels = {1, 2};
  ASSERT_EQ(ConvertToQuadrilaterals(two, out), "");
  EXPECT_EQ(out.quads.size(), 6u);
  int on_diagonal = 0;
  for (int p = 5; p <= out.node_count; ++p)
    if (out.node_line[p] == 5) {
      ++on_diagonal;
      EXPECT_NEAR(out.x[p], 0.5, 1e-12);
      EXPECT_NEAR(out.y[p], 0.5, 1e-12);
    }
  EXPECT_EQ(on_diagonal, 1);
  EXPECT_EQ(out.labels, (std::vector<std::int32_t>{1, 1, 1, 2, 2, 2}));
}

TEST(Converter, AMidpointOnAnArcNeverFoldsTheQuadrilateralsBesideIt) {
  // Outside a unit circle (the region's hole), three triangles at its vertex A (0 degrees)
  // between its vertices at -72 and 72 degrees, smoothed. Each arc midpoint lies a sagitta of
  // 1 - cos 36 inside its triangle; the smoothing draws the first triangle's centre beyond the
  // line from that midpoint to A.
  const double d = M_PI / 180;
  ConverterInput in = Input({{1, 0}, {std::cos(72 * d), std::sin(72 * d)}, {std::cos(72 * d), -std::sin(72 * d)}, {0.7, 1.3}, {1.6, -0.2}},
                            {{1, 4, 2}, {1, 5, 4}, {3, 5, 1}},
                            {{2, {3, 1, 2}}, {1, {3, 5, 0}}, {1, {5, 4, 0}}, {1, {4, 2, 0}}}, {1, 1, 1, 3, 2});
  in.second_pass = true;
  ConverterOutput out;
  ASSERT_EQ(ConvertToQuadrilaterals(in, out), "");
  ASSERT_EQ(out.quads.size(), 9u);
  const MeshReport r = Report(out);
  EXPECT_TRUE(r.all_ccw);
  EXPECT_EQ(r.overused_edges, 0);
  // The triangles less the two bulges, each half the chord 2 sin 36 times the sagitta.
  double triangles = 0;
  for (const auto& t : in.triangles)
    triangles += ((in.x[t[1]] - in.x[t[0]]) * (in.y[t[2]] - in.y[t[0]]) - (in.y[t[1]] - in.y[t[0]]) * (in.x[t[2]] - in.x[t[0]])) / 2;
  EXPECT_NEAR(r.area, triangles - 2 * std::sin(36 * d) * (1 - std::cos(36 * d)), 1e-12);
  // The arc's midpoints stay on it, at -36 and 36 degrees.
  int on_arc = 0;
  for (int p = 6; p <= out.node_count; ++p)
    if (out.node_line[p] == 1) {
      EXPECT_NEAR(out.x[p], std::cos(36 * d), 1e-9);
      EXPECT_NEAR(std::fabs(out.y[p]), std::sin(36 * d), 1e-9);
      ++on_arc;
    }
  EXPECT_EQ(on_arc, 2);
}

TEST(Converter, AMidpointOnAnEmptyLineEntryTakesTheChordsMidpoint) {
  // Every node on line 1, an entry of kind 0: its midpoints are the plain ones, recorded on it.
  ConverterInput in = Input({{0, 0}, {2, 0}, {0, 2}}, {{1, 2, 3}}, {{0, {0, 0, 0}}}, {1, 1, 1});
  ConverterOutput out;
  ASSERT_EQ(ConvertToQuadrilaterals(in, out), "");
  std::set<std::pair<double, double>> mids;
  for (int p = 4; p <= out.node_count; ++p)
    if (out.node_line[p] == 1) mids.insert({out.x[p], out.y[p]});
  EXPECT_EQ(mids, (std::set<std::pair<double, double>>{{1, 0}, {1, 1}, {0, 1}}));
}

TEST(Converter, EachCheckStopsWithItsMessage) {
  const auto base = [] { return Input({{0, 0}, {1, 0}, {0, 1}}, {{1, 2, 3}}, Ring(3), RingLines(3)); };
  struct Case {
    const char* message;
    std::function<void(ConverterInput&)> spoil;
  };
  const std::vector<Case> cases = {
      {"Unexpected combination of quadrilaterals and triangles", [](ConverterInput& in) { in.triangle_count = 0; }},
      {"Coordinates not supplied", [](ConverterInput& in) { in.x.clear(); }},
      {"Triangles not supplied", [](ConverterInput& in) { in.triangles.clear(); }},
      {"Invalid number of boundary lines", [](ConverterInput& in) { in.lines.clear(); }},
      {"Invalid boundary line type detected", [](ConverterInput& in) { in.lines[1].kind = 3; }},
      {"Mesh inconsistency detected", [](ConverterInput& in) { in.triangles[0][2] = 9; }},
      {"Boundary node 2 is not classified on any boundary line", [](ConverterInput& in) { in.node_line[2] = 0; }},
      {"Boundary line search failure", [](ConverterInput& in) { in.lines[0].nodes = {1, 3, 0}; }},
      {"Invalid boundary line index (7) detected", [](ConverterInput& in) { in.node_line[1] = in.node_line[2] = 7; }},
  };
  for (const Case& c : cases) {
    ConverterInput in = base();
    c.spoil(in);
    ConverterOutput out;
    EXPECT_EQ(ConvertToQuadrilaterals(in, out), std::string("324 converter: ") + c.message + "\n");
    EXPECT_TRUE(out.quads.empty());
  }
}

}  // namespace
}  // namespace velt::meshgen::test
