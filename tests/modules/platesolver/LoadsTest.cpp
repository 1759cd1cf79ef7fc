// Supports, springs, prescribed deformations and the distribution of point loads to nodes.

#include "PlateFixture.h"
#include "PlateSolver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velt::platesolver {
namespace {

using namespace test;

PlateSystem Assemble(const PlateModel& m, std::int32_t expect = kRunOk) {
  PlateSystem s;
  ProgressReporter none(nullptr);
  EXPECT_EQ(AssemblePlateSystem(m, none, s), expect);
  return s;
}

TEST(PlateSupports, PointAndLineSupportValues) {
  PlateModel m = GridPlate(2, 1, 2, 1, 3e7, 1.25e7, 0.2);
  PlateLine top;
  for (int i = 0; i <= 2; ++i) top.nodes.push_back(GridNode(2, i, 1));
  m.lines.push_back(top);
  m.point_supports.push_back({1, -1, 0, 5.0});
  m.point_supports.push_back({2, -0.5, -0.5, -0.5});  // only exactly −1 fixes a point support
  m.line_supports.push_back({1, -0.5, -0.5});          // any negative value fixes a line support
  m.load_case_codes = {1};
  PlateSystem s = Assemble(m);
  EXPECT_LT(s.codes[0], 0);
  EXPECT_GT(s.codes[1], 0);
  EXPECT_GT(s.codes[2], 0);
  for (int d = 0; d < 3; ++d) EXPECT_GT(s.codes[3 + d], 0);
  for (int i = 0; i <= 2; ++i)
    for (int d = 0; d < 3; ++d) EXPECT_LT(s.codes[3 * (GridNode(2, i, 1) - 1) + d], 0);
  ASSERT_EQ(s.springs.size(), 1u);
  EXPECT_EQ(s.springs[0].node, 1);
  EXPECT_EQ(s.springs[0].direction, 3);
  EXPECT_EQ(s.springs[0].k, 5.0);
  EXPECT_EQ(s.n_free + s.n_fixed, 18);
  // Numbering walks the nodes upward: free numbers and fixed numbers each count 1, 2, ...
  EXPECT_EQ(s.codes[0], -1);
  EXPECT_EQ(s.codes[1], 1);
}

TEST(PlateSupports, LineSpringsAlongTheChord) {
  const double a = 0.5, k = 8;
  for (bool reversed : {false, true}) {
    PlateModel m = GridPlate(2, 1, 2 * a, 1, 3e7, 1.25e7, 0.2);
    PlateLine bottom;
    for (int i = 0; i <= 2; ++i) bottom.nodes.push_back(GridNode(2, i, 0));
    if (reversed) std::reverse(bottom.nodes.begin(), bottom.nodes.end());
    m.lines.push_back(bottom);
    m.line_supports.push_back({1, k, 3.0});  // horizontal: rotational springs on θx only
    m.load_case_codes = {1};
    PlateSystem s = Assemble(m);
    double kw[3] = {0, 0, 0}, kx[3] = {0, 0, 0};
    for (const auto& sp : s.springs) {
      EXPECT_NE(sp.direction == 3, sp.k != 0) << "no spring on θy of a horizontal line";
      if (sp.direction == 1) kw[sp.node - 1] = sp.k;
      if (sp.direction == 2) kx[sp.node - 1] = sp.k;
    }
    EXPECT_DOUBLE_EQ(kw[0], k * a / 2);
    EXPECT_DOUBLE_EQ(kw[1], k * a);
    EXPECT_DOUBLE_EQ(kw[2], k * a / 2);
    EXPECT_DOUBLE_EQ(kx[1], 3.0 * a);
  }
}

TEST(PlateSupports, DegenerateLineSupportEndsTheRun) {
  PlateModel m = GridPlate(1, 1, 1, 1, 3e7, 1.25e7, 0.2);
  m.lines.push_back({{1, 1}});
  m.line_supports.push_back({1, 5, 0});
  m.load_case_codes = {1};
  PlateResults r;
  EXPECT_EQ(AnalysePlate(m, nullptr, r), kRunLineSupport);
}

TEST(PlateLoads, PointLoadWeights) {
  // A parallelogram's centre.
  double para[8] = {0, 0, 2, 0, 3, 1, 1, 1}, n[4];
  QuadrilateralWeights(para, 1.5, 0.5, n);
  for (double v : n) EXPECT_NEAR(v, 0.25, 1e-12);

  // A unit square numbered from each corner (counter-clockwise); load at (0.25, 0.75).
  const double corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const double expected[4] = {3.0 / 16, 1.0 / 16, 3.0 / 16, 9.0 / 16};
  for (int start = 0; start < 4; ++start) {
    double xy[8];
    for (int i = 0; i < 4; ++i) {
      xy[2 * i] = corners[(start + i) % 4][0];
      xy[2 * i + 1] = corners[(start + i) % 4][1];
    }
    QuadrilateralWeights(xy, 0.25, 0.75, n);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(n[i], expected[(start + i) % 4], 1e-12) << start;
  }

  // A triangle: at node 1 all of the load; outside, clamped weights that still sum to 1.
  double tri[6] = {0, 0, 2, 0, 0, 2};
  TriangleWeights(tri, 0, 0, n);
  EXPECT_EQ(n[0], 1.0);
  EXPECT_EQ(n[1], 0.0);
  TriangleWeights(tri, 3, 3, n);
  EXPECT_NEAR(n[0] + n[1] + n[2], 1.0, 1e-15);
  EXPECT_EQ(n[0], 0.0);
}

TEST(PlateLoads, PointLoadElementIndexChecked) {
  for (std::int32_t element : {-1, 1}) {
    PlateModel m = GridPlate(1, 1, 1, 1, 3e7, 1.25e7, 0.2);
    m.load_case_codes = {1};
    m.point_loads.push_back({0.5, 0.5, element, 0, 1, 0, 0});
    PlateResults r;
    EXPECT_EQ(AnalysePlate(m, nullptr, r), kRunLoads) << element;
  }
}

TEST(PlateLoads, ResultThatIsNotFiniteEndsTheRun) {
  PlateModel m = GridPlate(1, 1, 1, 1, 3e7, 1.25e7, 0.2);
  m.subsoils.push_back({0, 1e4, 0});
  m.load_case_codes = {1};
  m.nodal_loads.push_back({1, 0, std::nan(""), 0, 0});
  PlateResults r;
  EXPECT_EQ(AnalysePlate(m, nullptr, r), kRunNotFinite);
  EXPECT_TRUE(r.cases.empty());
}

TEST(PlateLoads, ReactionsOfFixedAndSprungNodes) {
  // Code 1: a load on a node fixed in all directions is its reaction; a node on a spring and
  // fixed reports both the rigid and the elastic part.
  PlateModel m = GridPlate(2, 2, 2, 2, 3e7, 1.25e7, 0.2);
  AddEdgeLines(m, 2, 2);
  m.line_supports.push_back({1, -1, -1});
  m.point_supports.push_back({GridNode(2, 1, 1), 0, 0, 0});
  m.point_supports.push_back({GridNode(2, 2, 2), 1e5, 0, 0});
  m.load_case_codes = {1, 2, 1};
  m.nodal_loads.push_back({GridNode(2, 1, 0), 0, 7, 0, 0});
  m.nodal_loads.push_back({GridNode(2, 2, 2), 2, -3, 0, 0});
  // Code 2: a prescribed settlement of the fixed edge's middle node.
  m.nodal_loads.push_back({GridNode(2, 1, 0), 1, -0.001, 0.5, 0.25});
  PlateResults r;
  ASSERT_EQ(AnalysePlate(m, nullptr, r), kRunOk);
  const auto& c0 = r.cases[0];
  auto reaction = [](const LoadCaseResults& c, std::int32_t node) {
    for (const auto& re : c.reactions)
      if (re.node == node - 1) return re;
    ADD_FAILURE() << "no reaction record for node " << node;
    return NodeReaction{};
  };
  EXPECT_NEAR(reaction(c0, GridNode(2, 1, 0)).rz, -7, 1e-9);
  for (const auto& d : c0.displacements) EXPECT_EQ(d.w, 0);
  const auto& c2 = r.cases[2];
  const double w = c2.displacements[GridNode(2, 2, 2) - 1].w;
  EXPECT_NE(w, 0);
  EXPECT_NEAR(reaction(c2, GridNode(2, 2, 2)).rz, -1e5 * w, 1e-12);
  double sum = 0;
  for (const auto& re : c2.reactions) sum += re.rz;
  EXPECT_NEAR(sum, 3, 1e-9);  // statics: the supports and the spring carry the load
  // Reactions name the same nodes in every load case.
  ASSERT_EQ(r.cases[1].reactions.size(), c0.reactions.size());
  // The prescribed deflection is reported as the node's w, the rotations likewise.
  const auto& d1 = r.cases[1].displacements[GridNode(2, 1, 0) - 1];
  EXPECT_EQ(d1.w, -0.001);
  EXPECT_EQ(d1.fix, 0.5);
  EXPECT_EQ(d1.fiy, 0.25);
  double sum1 = 0;
  for (const auto& re : r.cases[1].reactions) sum1 += re.rz;
  EXPECT_NEAR(sum1, 0, 1e-6);  // no load: the support forces balance
}

TEST(PlateLoads, FixedSpringNodeReportsRigidAndElasticParts) {
  PlateModel m = GridPlate(1, 1, 1, 1, 3e7, 1.25e7, 0.2);
  for (std::int32_t n = 1; n <= 4; ++n) m.point_supports.push_back({n, -1, -1, -1});
  m.point_supports.push_back({1, 200, 0, 0});  // a spring on a fixed direction
  m.load_case_codes = {1, 2};
  m.nodal_loads.push_back({1, 0, 5, 0, 0});
  m.nodal_loads.push_back({1, 1, 0.01, 0, 0});
  PlateResults r;
  ASSERT_EQ(AnalysePlate(m, nullptr, r), kRunOk);
  EXPECT_NEAR(r.cases[0].reactions[0].rz, -5, 1e-12);
  // Code 2: the plate's own force at node 1 plus the spring's −k·u.
  double plate = 0;
  for (const auto& re : r.cases[1].reactions)
    if (re.node != 0) plate += re.rz;
  EXPECT_NEAR(r.cases[1].reactions[0].rz + plate, -200 * 0.01, 1e-6);
}

}  // namespace
}  // namespace velt::platesolver
