// The linear tetrahedron: the patch test under a uniform strain in either node order, the
// element weight shared a quarter per node, a pressure on its triangular face, and the refusals
// of load kinds it has no meaning for and of a flat tetrahedron.

#include "ElementFixture.h"
#include "elements/types/T4s.h"

#include <gtest/gtest.h>

namespace velt::fesolver {
namespace {

struct TetRun : HandRun {
  TetRun() : HandRun("T4s") { FillElementDefinition(definition, "T4s", 3); }
  Node& Add(double x, double y, double z) {
    Node& n = AddNode(x, y);
    n.z = z;
    n.u.assign(3, 0.0), n.du.assign(3, 0.0), n.ID.assign(3, -2);
    return n;
  }
  // The isotropic solid D (x, y, z, yz, xz, xy) of the fixture's E and nu from the Lame constants.
  double D(int i, int j) const {
    const double lam = E * nu / ((1 + nu) * (1 - 2 * nu)), mu = E / (2 * (1 + nu));
    if (i >= 3 || j >= 3) return i == j ? mu : 0.0;
    return i == j ? lam + 2 * mu : lam;
  }
};

TEST(T4s, PatchTestGivesTheUniformStrainAndStressInEitherNodeOrder) {
  // u = G x with a general gradient: strain (engineering shear) and stress are uniform.
  const double G[3][3] = {{1e-3, 2e-4, -3e-4}, {5e-4, -2e-3, 1e-4}, {-4e-4, 6e-4, 1.5e-3}};
  const double eps[6] = {G[0][0], G[1][1], G[2][2], G[1][2] + G[2][1], G[0][2] + G[2][0], G[0][1] + G[1][0]};
  const double X[4][3] = {{0.1, 0.2, 0.0}, {2.0, 0.1, 0.3}, {0.4, 1.7, 0.2}, {0.3, 0.5, 1.4}};
  for (const std::vector<int>& order : {std::vector<int>{0, 1, 2, 3}, std::vector<int>{0, 2, 1, 3}}) {
    TetRun run;
    for (int k : order) {
      Node& n = run.Add(X[k][0], X[k][1], X[k][2]);
      for (int i = 0; i < 3; ++i) n.du[i] = G[i][0] * n.x + G[i][1] * n.y + G[i][2] * n.z;
    }
    Element& e = run.AddElement({0, 1, 2, 3});
    problem->eta = 1;
    problem->solution_flags |= kFinalUpdate;
    T4s_StressSetup(e);
    const IntPoint& p = e.int_points[0];
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(p.strain[i], eps[i], 1e-15) << i;
      double s = 0;
      for (int j = 0; j < 6; ++j) s += run.D(i, j) * eps[j];
      EXPECT_NEAR(p.stress[i], s, 1e-9) << i;
    }
    // Internal forces of a uniform stress balance: they sum to zero in every direction.
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(e.eq_force[c] + e.eq_force[3 + c] + e.eq_force[6 + c] + e.eq_force[9 + c], 0.0, 1e-9);
  }
}

TEST(T4s, GravityPutsAQuarterOfTheWeightOnEachNodeAlongZ) {
  TetRun run;
  run.Add(0, 0, 0);
  run.Add(2, 0, 0);
  run.Add(0, 2, 0);
  run.Add(0, 0, 2);  // V = 8/6
  Element& e = run.AddElement({0, 1, 2, 3});
  ScalarLoad gamma{-18, 0};
  e.gravity = &gamma;
  auxiliary->load_histories[0].factor = 1;
  problem->load_type = 2;
  T4s_EquivForces(e);
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(e.eq_force[3 * k], 0.0, 1e-15);
    EXPECT_NEAR(e.eq_force[3 * k + 1], 0.0, 1e-15);
    EXPECT_NEAR(e.eq_force[3 * k + 2], -18 * (8.0 / 6) / 4, 1e-12);
  }
}

TEST(T4s, PressureOnTriangularFaceGivesAQThirdPerNode) {
  TetRun run;
  Node& a = run.Add(0, 0, 1);
  Node& b = run.Add(2, 0, 1);
  Node& c = run.Add(1, 3, 1);  // area 3
  Face face;
  face.number = 7;
  face.node = {&a, &b, &c};
  DistributedLoad q{{0, 0, -5, 0, 0, -5, 0, 0, -5}, 0};
  face.distributed = &q;
  auxiliary->load_histories[0].factor = 2;
  problem->load_type = 7;
  FP3_FaceEquivForces(face);
  for (Node* n : {&a, &b, &c}) {
    EXPECT_NEAR(n->face_force[2], 3 * (-10) / 3.0, 1e-12);
    EXPECT_EQ(n->face_force[0], 0.0);
  }
  problem->load_type = 6;
  EXPECT_THROW(FP3_FaceEquivForces(face), RunStop);
  EXPECT_NE(Log().Errors().find("Error in subroutine: FaceEquivForces. Face #7\n"), std::string::npos);
}

TEST(T4s, RefusesPointAndK0LoadsAndAFlatTetrahedron) {
  for (int kind : {5, 10}) {
    TetRun run;
    for (int k = 0; k < 4; ++k) run.Add(k == 1, k == 2, k == 3);
    Element& e = run.AddElement({0, 1, 2, 3});
    problem->load_type = kind;
    EXPECT_THROW(T4s_EquivForces(e), RunStop);
    EXPECT_NE(Log().Errors().find(Format("Function EquivForces : unsupported type of load %d\n", kind)),
              std::string::npos);
  }
  TetRun flat;
  for (int k = 0; k < 4; ++k) flat.Add(k, k * k, 0);
  Element& e = flat.AddElement({0, 1, 2, 3});
  EXPECT_THROW(T4s_ElementSetup(e), RunStop);
  EXPECT_NE(Log().Errors().find("Function GetJacobian : element #1 has a negative jacobian "), std::string::npos);
}

}  // namespace
}  // namespace velt::fesolver
