// The constant-strain triangle against hand-worked values: its stiffness from the classical
// b_i = y_j - y_k, c_i = x_k - x_j formulas, rigid-body modes without force, the patch test on a
// distorted patch, the hoop strain of axisymmetry, line-face loads and the shared toolbox.

#include "ElementFixture.h"
#include "elements/misc/ElemMisc.h"
#include "elements/types/T3s.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velt::fesolver {
namespace {

// Reads a symmetric matrix stored as its upper triangle, row by row. For m = 6, entry (1, 3) sits
// at 6 - 0 + 2 = 8; (3, 1) is swapped to the same place.
double PackedAt(const std::vector<double>& K, int m, int i, int j) {
  if (i > j) std::swap(i, j);
  return K[i * m - i * (i - 1) / 2 + (j - i)];
}

TEST(T3s, StiffnessIsBtDBTimesAreaAndRigidModesCarryNoForce) {
  HandRun run;
  run.material.t = 0.5;
  const double X[3] = {0.2, 2.3, 0.7}, Y[3] = {0.1, 0.4, 1.9};
  for (int k = 0; k < 3; ++k) run.AddNode(X[k], Y[k]);
  Element& e = run.AddElement({0, 1, 2});
  T3s_ElementSetup(e);
  // The upper triangle of a 6 x 6 matrix: 6 * 7 / 2 entries.
  ASSERT_EQ(e.stiffmat.size(), 21u);

  // Classical CST matrix: B = [b_i 0; 0 c_i; c_i b_i; 0 0] / 2A.
  const double A2 = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
  double b[3], c[3];
  for (int i = 0; i < 3; ++i) {
    // j and k are the next two corners in cyclic order, which gives b and c their signs for a
    // counter-clockwise triangle.
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    b[i] = (Y[j] - Y[k]) / A2;
    c[i] = (X[k] - X[j]) / A2;
  }
  // Rows are the strains x, y, xy and z. The z row stays zero in plane strain, so the z stress
  // does no work.
  double B[4][6] = {};
  for (int i = 0; i < 3; ++i) B[0][2 * i] = b[i], B[1][2 * i + 1] = c[i], B[2][2 * i] = c[i], B[2][2 * i + 1] = b[i];
  for (int r = 0; r < 6; ++r)
    for (int s = 0; s < 6; ++s) {
      double k = 0;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) k += B[i][r] * run.Dps(i, j) * B[j][s];
      // Thickness times area: the 0.5 repeats run.material.t, and A2 = 3.63 is twice the area of
      // 1.815.
      k *= 0.5 * A2 / 2;
      EXPECT_NEAR(PackedAt(e.stiffmat, 6, r, s), k, 1e-9 * run.E) << r << "," << s;
    }
  // Translations and a small rotation about the origin.
  const double modes[3][6] = {{1, 0, 1, 0, 1, 0}, {0, 1, 0, 1, 0, 1},
                              {-Y[0], X[0], -Y[1], X[1], -Y[2], X[2]}};
  // The rotation u = -y, v = x has zero direct strains and shear -1 + 1 = 0, so it must give no
  // force either. The tolerance scales with E as the stiffness does.
  for (const auto& u : modes)
    for (int r = 0; r < 6; ++r) {
      double f = 0;
      for (int s = 0; s < 6; ++s) f += PackedAt(e.stiffmat, 6, r, s) * u[s];
      EXPECT_NEAR(f, 0, 1e-9 * run.E);
    }
}

// Four distorted triangles around an inner node; nodal displacements of a uniform strain field.
TEST(T3s, PatchTestReproducesUniformStrainAndBalancesTheInnerNode) {
  HandRun run;
  const double ex = 1e-3, ey = -2e-3, gxy = 5e-4;
  const double pts[5][2] = {{0, 0}, {2, 0}, {2.2, 1.7}, {-0.1, 2}, {0.8, 0.7}};
  for (const auto& p : pts) {
    Node& n = run.AddNode(p[0], p[1]);
    // All the shear is put into u through y, so du/dy = gxy and dv/dx = 0 add up to exactly gxy.
    n.du = {ex * p[0] + gxy * p[1], ey * p[1]};
  }
  for (auto tri : {std::vector<int>{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}}) run.AddElement(tri);
  // Applies the whole displacement increment; with eta = 0 the increment takes no part, as the
  // next test shows.
  problem->eta = 1;
  problem->solution_flags |= kFinalUpdate;
  double inner[2] = {};
  for (Element& e : run.elements) {
    T3s_StressSetup(e);
    const IntPoint& p = e.int_points[0];
    EXPECT_NEAR(p.strain[0], ex, 1e-15);
    EXPECT_NEAR(p.strain[1], ey, 1e-15);
    EXPECT_NEAR(p.strain[2], gxy, 1e-15);
    EXPECT_EQ(p.strain[3], 0);
    const double eps[4] = {ex, ey, gxy, 0};
    for (int i = 0; i < 4; ++i) {
      double s = 0;
      for (int j = 0; j < 4; ++j) s += run.Dps(i, j) * eps[j];
      EXPECT_NEAR(p.stress[i], s, 1e-12);
    }
    // Under one uniform stress the four contributions at the inner node cancel. The outer nodes
    // are not summed, since they carry the forces that hold the patch's edge.
    for (int k = 0; k < 3; ++k)
      if (e.node[k] == &run.nodes[4]) inner[0] += e.eq_force[2 * k], inner[1] += e.eq_force[2 * k + 1];
    EXPECT_GT(e.energy, 0);
  }
  EXPECT_NEAR(inner[0], 0, 1e-12);
  EXPECT_NEAR(inner[1], 0, 1e-12);
}

TEST(T3s, WithoutIncrementOnlyTheStoredStressesGiveForces) {
  HandRun run;
  run.AddNode(0, 0), run.AddNode(1, 0), run.AddNode(0, 1);
  Element& e = run.AddElement({0, 1, 2});
  e.int_points[0].stress = {-10, -20, 0, -5};
  // A large increment that would show up in the results if eta = 0 did not suppress it.
  run.nodes[1].du = {1, 1};
  // A marker value: the residual must come through the call untouched.
  e.R.assign(6, 7.0);
  problem->eta = 0;
  problem->solution_flags |= kFinalUpdate;
  T3s_StressSetup(e);
  // B^T sigma * area: node 1 has dN/dx = 1, dN/dy = 0.
  EXPECT_DOUBLE_EQ(e.eq_force[2], -10 * 0.5);
  EXPECT_DOUBLE_EQ(e.int_points[0].stress[0], -10);
  EXPECT_EQ(e.R[0], 7.0);
  EXPECT_EQ(e.energy, 0);
}

TEST(T3s, AxisymmetricHoopStrainIsRadialDisplacementOverRadius) {
  HandRun run("T3s_Axisymmetric");
  const double a = 2e-3;
  // With u = a * x, both du/dr and u / r equal a at every radius.
  for (auto [x, y] : {std::pair{1.0, 0.0}, {3.0, 0.0}, {2.0, 1.5}}) run.AddNode(x, y).du = {a * x, 0};
  Element& e = run.AddElement({0, 1, 2});
  problem->eta = 1;
  problem->solution_flags |= kFinalUpdate;
  T3s_StressSetup(e);
  const IntPoint& p = e.int_points[0];
  // As u / r is the same everywhere here, the strains cannot show where the radius is taken. This
  // pins the point to the centroid, (1 + 3 + 2) / 3.
  EXPECT_DOUBLE_EQ(p.x, 2.0);
  EXPECT_NEAR(p.strain[0], a, 1e-15);
  EXPECT_NEAR(p.strain[3], a, 1e-15);
  EXPECT_NEAR(p.strain[1], 0, 1e-15);
}

TEST(T3s, ClockwiseOrFlatTriangleStopsWithItsNumber) {
  // Twice the signed area equals y3 here, so the two passes cover a negative and an exactly zero
  // jacobian, both reported with the same message.
  for (double y3 : {-1.0, 0.0}) {
    HandRun run;
    run.AddNode(0, 0), run.AddNode(1, 0), run.AddNode(0.5, y3);
    Element& e = run.AddElement({0, 1, 2});
    EXPECT_THROW(T3s_ElementSetup(e), RunStop);
    EXPECT_NE(Log().Errors().find("element #1 has a negative jacobian"), std::string::npos);
  }
}

TEST(T3s, LineFaceLoadsShareUniformLoadAndWeightByRadius) {
  HandRun run;
  auxiliary->load_histories[0].factor = 1;
  DistributedLoad load{{0, -6, 0, 0, -6, 0}, 0};
  for (const char* type : {"FL2", "FL2A"}) {
    // Each face type gets its own nodes, so forces from the first pass cannot mix into the second.
    // The references are held across AddNode calls, so the fixture's node storage must not move
    // its elements.
    Node& a = run.AddNode(1, 0);
    Node& b = run.AddNode(3, 0);
    FaceDefinition def = GetFaceDefinitionByName(type);
    Face face;
    face.node = {&a, &b};
    face.definition = &def;
    face.distributed = &load;
    problem->load_type = 7;
    FL2_FaceEquivForces(face);
    if (std::string(type) == "FL2") {
      EXPECT_NEAR(a.face_force[1], -6 * 2 / 2.0, 1e-12);  // qL/2
      EXPECT_NEAR(b.face_force[1], -6 * 2 / 2.0, 1e-12);
    } else {
      // q * integral of N_i r dr over r from 1 to 3: 5/3 and 7/3.
      EXPECT_NEAR(a.face_force[1], -6 * 5.0 / 3, 1e-12);
      // The shares 5/3 and 7/3 sum to 4, the length 2 times the mean radius 2, and the outer node
      // takes more.
      EXPECT_NEAR(b.face_force[1], -6 * 7.0 / 3, 1e-12);
    }
    // The same face under a load kind it does not support must stop the run.
    problem->load_type = 3;
    EXPECT_THROW(FL2_FaceEquivForces(face), RunStop);
  }
}

TEST(T3s, GravityGivesAThirdOfTheWeightToEachNode) {
  HandRun run;
  auxiliary->load_histories[0].factor = 1;
  ScalarLoad gravity{-18, 0};
  run.AddNode(0, 0), run.AddNode(2, 0), run.AddNode(0, 3);
  Element& e = run.AddElement({0, 1, 2});
  e.gravity = &gravity;
  problem->load_type = 2;
  T3s_EquivForces(e);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(e.eq_force[2 * k], 0, 1e-12);
    // The area is 3, so the total of -54 splits into -18 per node.
    EXPECT_NEAR(e.eq_force[2 * k + 1], -18 * 3.0 / 3, 1e-12);
    EXPECT_NEAR(e.Rp[2 * k + 1], -18 * 3.0 / 3, 1e-12);
  }
}

TEST(ElementToolbox, ShapeValuesOfTrianglesFacesAndLines) {
  HandRun run;
  run.AddNode(0, 0), run.AddNode(4, 0), run.AddNode(0, 2);
  Element& e = run.AddElement({0, 1, 2});
  double N[3];
  GetNodalValues_Element(e, 0, 0, N);
  EXPECT_DOUBLE_EQ(N[0], 1); EXPECT_DOUBLE_EQ(N[1], 0); EXPECT_DOUBLE_EQ(N[2], 0);
  GetNodalValues_Element(e, 1, 1, N);
  // On this triangle N[1] = x / 4 and N[2] = y / 2. The later point (5, 3) gives 1.25 and 1.5,
  // leaving N[0] = -1.75.
  EXPECT_DOUBLE_EQ(N[1], 0.25); EXPECT_DOUBLE_EQ(N[2], 0.5);
  GetNodalValues_Element(e, 5, 3, N);  // outside: values leave [0, 1] but still sum to 1
  EXPECT_LT(N[0], 0);
  EXPECT_NEAR(N[0] + N[1] + N[2], 1, 1e-14);

  // A line projects the point onto it; three nodes give the quadratic functions.
  FaceDefinition line = GetFaceDefinitionByName("FL3");
  Node& m = run.AddNode(2, 0);
  Face f3;
  f3.node = {&run.nodes[0], &run.nodes[1], &m};
  f3.definition = &line;
  double L[3];
  // The height 7 drops out in the projection. x = 1 is a quarter of the way along, local
  // coordinate -0.5, where the end functions are 0.375 and -0.125 and the middle one is 1 - 0.25.
  GetNodalValues_Face(f3, 1, 7, 0, L);
  EXPECT_DOUBLE_EQ(L[0], 0.375); EXPECT_DOUBLE_EQ(L[1], -0.125); EXPECT_DOUBLE_EQ(L[2], 0.75);

  // Unsigned areas of a plane face: outside the face the third value takes the difference.
  FaceDefinition fp3 = GetFaceDefinitionByName("FP3");
  Face tri;
  tri.node = {&run.nodes[0], &run.nodes[1], &run.nodes[2]};
  tri.definition = &fp3;
  GetNodalValues_Face(tri, 1, 0.5, 0, L);
  EXPECT_DOUBLE_EQ(L[0], 0.5); EXPECT_DOUBLE_EQ(L[1], 0.25); EXPECT_DOUBLE_EQ(L[2], 0.25);
  // Area ratios without sign are 2 and 1 at this point, so the third value becomes 1 - 2 - 1 = -2
  // to keep the sum at 1.
  GetNodalValues_Face(tri, -4, 0, 0, L);
  EXPECT_GE(L[0], 0); EXPECT_GE(L[1], 0);
  EXPECT_NEAR(L[2], 1 - L[0] - L[1], 1e-14);
}

TEST(ElementToolbox, CondensationEliminatesReleasedDofsAndZeroesTheirRows) {
  HandRun run;
  Element e;
  ElementDefinition def;
  def.num_dofs = 3;
  e.definition = &def;
  // The -3 marks the released degree of freedom, here index 1.
  e.LM = {0, -3, 1};
  // K = [[4, 2, 0], [2, 4, 2], [0, 2, 4]], f = (1, 2, 3); condensing DOF 1: K' = K - k k^T / 4.
  for (bool packed : {true, false}) {
    problem->solution_flags = packed ? kSymmetric : 0;
    // Condensation overwrites the matrix and the forces, so both are set afresh for each storage
    // form: upper triangle by rows, then the full matrix.
    e.stiffmat = packed ? std::vector<double>{4, 2, 0, 4, 2, 4} : std::vector<double>{4, 2, 0, 2, 4, 2, 0, 2, 4};
    e.eq_force = {1, 2, 3};
    static_condensation(e);
    auto K = [&](int i, int j) { return packed ? PackedAt(e.stiffmat, 3, i, j) : e.stiffmat[i * 3 + j]; };
    // With pivot 4: K(0, 0) = 4 - 2 * 2 / 4, K(0, 2) = 0 - 2 * 2 / 4, and the forces become 1 - 2
    // * 2 / 4 = 0 and 3 - 2 * 2 / 4 = 2.
    EXPECT_DOUBLE_EQ(K(0, 0), 3);
    EXPECT_DOUBLE_EQ(K(0, 2), -1);
    EXPECT_DOUBLE_EQ(K(2, 2), 3);
    EXPECT_DOUBLE_EQ(K(1, 1), 0);
    EXPECT_DOUBLE_EQ(K(1, 2), 0);
    EXPECT_DOUBLE_EQ(e.eq_force[0], 0);
    EXPECT_DOUBLE_EQ(e.eq_force[2], 2);
  }
  // The fourth packed entry is K(1, 1), so the released degree of freedom now has a zero pivot and
  // cannot be eliminated.
  e.stiffmat = {4, 2, 0, 0, 2, 4};
  problem->solution_flags = kSymmetric;
  EXPECT_THROW(static_condensation(e), RunStop);
}

}  // namespace
}  // namespace velt::fesolver
