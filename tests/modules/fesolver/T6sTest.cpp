// The quadratic triangle against hand-worked values: rigid-body modes without force, uniform
// strain on a distorted patch, linearly varying strain reproduced exactly, the weight shared by
// midside nodes only, the nodal values of a linear field at corners and midside nodes, the
// three-node line faces and a folded element.

#include "ElementFixture.h"
#include "elements/types/T6s.h"
#include "problem/PostProcess.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velt::fesolver {
namespace {

double PackedAt(const std::vector<double>& K, int m, int i, int j) {
  if (i > j) std::swap(i, j);
  return K[i * m - i * (i - 1) / 2 + (j - i)];
}

// Corners, then midside nodes 1-2, 2-3, 3-1, each moved by `off` along x and y.
std::vector<int> AddT6Nodes(HandRun& run, const double (&c)[3][2], double off = 0) {
  const int base = static_cast<int>(run.nodes.size());
  for (const auto& p : c) run.AddNode(p[0], p[1]);
  for (int k = 0; k < 3; ++k) {
    const auto& a = c[k];
    const auto& b = c[(k + 1) % 3];
    run.AddNode((a[0] + b[0]) / 2 + off, (a[1] + b[1]) / 2 - off);
  }
  return {base, base + 1, base + 2, base + 3, base + 4, base + 5};
}

TEST(T6s, StiffnessIsSymmetricAreaExactAndRigidModesCarryNoForce) {
  HandRun run("T6s_PlaneStrain");
  run.material.t = 0.5;
  const double c[3][2] = {{0.2, 0.1}, {2.3, 0.4}, {0.7, 1.9}};
  Element& e = run.AddElement(AddT6Nodes(run, c, 0.05));
  problem->solution_flags = 0;
  T6s_ElementSetup(e);
  ASSERT_EQ(e.stiffmat.size(), 144u);
  for (int r = 0; r < 12; ++r)
    for (int s = 0; s < 12; ++s) EXPECT_NEAR(e.stiffmat[r * 12 + s], e.stiffmat[s * 12 + r], 1e-9 * run.E);
  problem->solution_flags = kSymmetric;
  T6s_ElementSetup(e);
  ASSERT_EQ(e.stiffmat.size(), 78u);
  std::vector<double> modes[3] = {std::vector<double>(12), std::vector<double>(12), std::vector<double>(12)};
  for (int k = 0; k < 6; ++k) {
    modes[0][2 * k] = 1, modes[1][2 * k + 1] = 1;
    modes[2][2 * k] = -e.node[k]->y, modes[2][2 * k + 1] = e.node[k]->x;
  }
  for (const auto& u : modes)
    for (int r = 0; r < 12; ++r) {
      double f = 0;
      for (int s = 0; s < 12; ++s) f += PackedAt(e.stiffmat, 12, r, s) * u[s];
      EXPECT_NEAR(f, 0, 1e-9 * run.E);
    }

  // Straight sides with midpoint nodes: the averaging measure is the corner triangle's area.
  HandRun straight("T6s_PlaneStrain");
  Element& s = straight.AddElement(AddT6Nodes(straight, c));
  for (IntPoint& p : s.int_points) p.stress = {1, 2, 3, 4};
  double values[4], measure = 0;
  T6s_AverageFieldSetup(s, 1, values, 4, &measure);
  const double area = 0.5 * ((2.3 - 0.2) * (1.9 - 0.1) - (0.7 - 0.2) * (0.4 - 0.1));
  EXPECT_NEAR(measure, area, 1e-12);
  EXPECT_NEAR(values[2], 3, 1e-12);  // the mean, not the integral
}

// Four distorted quadratic triangles around an inner corner node, with off-centre midside nodes.
TEST(T6s, PatchTestReproducesUniformStrainAndBalancesTheInnerNode) {
  HandRun run("T6s_PlaneStrain");
  const double ex = 1e-3, ey = -2e-3, gxy = 5e-4;
  const double corners[5][2] = {{0, 0}, {2, 0}, {2.2, 1.7}, {-0.1, 2}, {0.8, 0.7}};
  const int tris[4][3] = {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
  for (const auto& t : tris) {
    const double c[3][2] = {{corners[t[0]][0], corners[t[0]][1]},
                            {corners[t[1]][0], corners[t[1]][1]},
                            {corners[t[2]][0], corners[t[2]][1]}};
    AddT6Nodes(run, c, 0.03);
  }
  for (Node& n : run.nodes) n.du = {ex * n.x + gxy * n.y, ey * n.y};
  for (int t = 0; t < 4; ++t) {
    std::vector<int> idx(6);
    for (int k = 0; k < 6; ++k) idx[k] = 6 * t + k;
    run.AddElement(idx);
  }
  problem->eta = 1;
  problem->solution_flags |= kFinalUpdate;
  const double eps[4] = {ex, ey, gxy, 0};
  double inner[2] = {};
  for (Element& e : run.elements) {
    T6s_StressSetup(e);
    for (const IntPoint& p : e.int_points) {
      for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(p.strain[i], eps[i], 1e-14);
        double s = 0;
        for (int j = 0; j < 4; ++j) s += run.Dps(i, j) * eps[j];
        EXPECT_NEAR(p.stress[i], s, 1e-10);
      }
    }
    // Node 3 of every element sits at the shared inner corner (0.8, 0.7).
    inner[0] += e.eq_force[4], inner[1] += e.eq_force[5];
    EXPECT_GT(e.energy, 0);
    for (int j = 0; j < 12; ++j) EXPECT_DOUBLE_EQ(e.R[j], e.eq_force[j] - e.Rp[j]);
  }
  EXPECT_NEAR(inner[0], 0, 1e-10);
  EXPECT_NEAR(inner[1], 0, 1e-10);
}

TEST(T6s, QuadraticDisplacementGivesLinearStrainAtEveryPoint) {
  // u = a x^2 + b xy, v = c y^2: strain (2ax + by, 2cy, bx, 0), and hoop u/r when axisymmetric.
  const double a = 1e-3, b = -4e-4, cc = 7e-4;
  for (const char* type : {"T6s_PlaneStrain", "T6s_Axisymmetric"}) {
    HandRun run(type);
    const double c[3][2] = {{1.0, 0.2}, {3.1, 0.5}, {1.6, 2.4}};
    Element& e = run.AddElement(AddT6Nodes(run, c));
    for (Node& n : run.nodes) n.du = {a * n.x * n.x + b * n.x * n.y, cc * n.y * n.y};
    problem->eta = 1;
    problem->solution_flags |= kFinalUpdate;
    T6s_StressSetup(e);
    const bool axi = std::string(type) == "T6s_Axisymmetric";
    for (const IntPoint& p : e.int_points) {
      const double x = p.x, y = p.y;
      EXPECT_NEAR(p.strain[0], 2 * a * x + b * y, 1e-14);
      EXPECT_NEAR(p.strain[1], 2 * cc * y, 1e-14);
      EXPECT_NEAR(p.strain[2], b * x, 1e-14);
      EXPECT_NEAR(p.strain[3], axi ? (a * x * x + b * x * y) / x : 0.0, 1e-14);
    }
  }
}

// Nodal values: a quadratic displacement gives a linear strain, which every node, corner or
// midside, must get exactly (worked out from the displacement at the node's coordinates), the
// nodes on the shared edge included; a node with a beam beside its triangles keeps its value.
TEST(T6s, NodalFieldsAreTheElementsLinearFieldAtEveryNode) {
  const double a = 1e-3, b = -4e-4, cc = 7e-4;
  HandRun run("T6s_PlaneStrain");
  // Two triangles over the quadrilateral (0,0) (2,0) (2.4,1.8) (0.3,1.5), sharing the edge 2-4.
  const double grid[9][2] = {{0, 0}, {2, 0}, {2.4, 1.8}, {0.3, 1.5}, {1, 0}, {2.2, 0.9}, {1.35, 1.65}, {0.15, 0.75},
                             {1.2, 0.9}};
  for (const auto& g : grid) run.AddNode(g[0], g[1]);
  run.AddElement({0, 1, 2, 4, 5, 8});
  run.AddElement({0, 2, 3, 8, 6, 7});
  for (Node& n : run.nodes) n.du = {a * n.x * n.x + b * n.x * n.y, cc * n.y * n.y};
  ElementDefinition beam;
  beam.mode = kBeam;
  Element& bar = run.elements.emplace_back();
  bar.definition = &beam;
  bar.node = {&run.nodes[1], &run.nodes[2]};
  run.nodes[1].attached_elements.push_back(&bar);
  problem->eta = 1;
  problem->solution_flags |= kFinalUpdate;
  problem->model = 5;
  problem->output_fields = {0, 1};
  for (Node& n : run.nodes) problem->nodes.push_back(&n);
  for (Element& e : run.elements) {
    problem->elements.push_back(&e);
    if (&e != &bar) T6s_StressSetup(e);
  }
  PostProcess();
  for (const Node& n : run.nodes) {
    const double eps[4] = {2 * a * n.x + b * n.y, 2 * cc * n.y, b * n.x, 0};
    ASSERT_EQ(n.smoothed.strain.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(n.smoothed.strain[i], eps[i], 1e-12) << n.number << " " << i;
      double s = 0;
      for (int j = 0; j < 4; ++j) s += run.Dps(i, j) * eps[j];
      EXPECT_NEAR(n.smoothed.stress[i], s, 1e-8) << n.number << " " << i;
    }
  }
  problem->nodes.clear();
  problem->elements.clear();
}

TEST(T6s, GravityGoesToMidsideNodesOnlyAThirdEach) {
  HandRun run("T6s_PlaneStrain");
  auxiliary->load_histories[0].factor = 1;
  ScalarLoad gravity{-18, 0};
  const double c[3][2] = {{0, 0}, {2, 0}, {0, 3}};
  Element& e = run.AddElement(AddT6Nodes(run, c));
  e.gravity = &gravity;
  problem->load_type = 2;
  T6s_EquivForces(e);
  const double weight = -18 * 3.0;  // area 3
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(e.eq_force[2 * k], 0, 1e-12);
    EXPECT_NEAR(e.eq_force[2 * k + 1], k < 3 ? 0.0 : weight / 3, 1e-10) << k;
    EXPECT_NEAR(e.Rp[2 * k + 1], k < 3 ? 0.0 : weight / 3, 1e-10) << k;
  }
  problem->load_type = 6;
  EXPECT_THROW(T6s_EquivForces(e), RunStop);
}

TEST(T6s, FoldedMidsideNodeStopsWithItsNumber) {
  HandRun run("T6s_PlaneStrain");
  const double c[3][2] = {{0, 0}, {1, 0}, {0, 1}};
  std::vector<int> idx = AddT6Nodes(run, c);
  run.nodes[idx[3]].x = 0.1;  // inside the first quarter: the corner triangle is valid, the element folds
  Element& e = run.AddElement(idx);
  EXPECT_THROW(T6s_ElementSetup(e), RunStop);
  EXPECT_NE(Log().Errors().find("element #1 has a negative jacobian"), std::string::npos);
}

TEST(T6s, ThreeNodeFacesShareUniformLoadOneSixthTwoThirds) {
  HandRun run;
  auxiliary->load_histories[0].factor = 2;
  DistributedLoad load{{0, -3, 0, 0, -3, 0, 0, -3, 0}, 0};  // q = -6 after the history factor
  for (const char* type : {"FL3", "FL3A"}) {
    Node& a = run.AddNode(1, 0);
    Node& b = run.AddNode(3, 0);
    Node& m = run.AddNode(2, 0);
    FaceDefinition def = GetFaceDefinitionByName(type);
    ASSERT_NE(def.FaceEquivForces, nullptr);
    Face face;
    face.node = {&a, &b, &m};
    face.definition = &def;
    face.distributed = &load;
    problem->load_type = 7;
    def.FaceEquivForces(face);
    if (std::string(type) == "FL3") {
      EXPECT_NEAR(a.face_force[1], -6 * 2 / 6.0, 1e-12);  // qL/6
      EXPECT_NEAR(b.face_force[1], -6 * 2 / 6.0, 1e-12);
      EXPECT_NEAR(m.face_force[1], -6 * 2 * 2 / 3.0, 1e-12);  // 2qL/3
    } else {
      // q times the integral of N_i r dr over r from 1 to 3: 1/3, 1 and 8/3.
      EXPECT_NEAR(a.face_force[1], -6 / 3.0, 1e-12);
      EXPECT_NEAR(b.face_force[1], -6 * 1.0, 1e-12);
      EXPECT_NEAR(m.face_force[1], -6 * 8 / 3.0, 1e-12);
    }
    EXPECT_NEAR(a.face_force[0], 0, 1e-15);
    problem->load_type = 3;
    EXPECT_THROW(def.FaceEquivForces(face), RunStop);
  }
}

}  // namespace
}  // namespace velt::fesolver
