// Material rigidities, the plate elements' patch test and the subsoil matrices.

#include "PlateElements.h"
#include "PlateFixture.h"
#include "PlateSolver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velt::platesolver {
namespace {

using namespace test;

TEST(PlateMaterial, AcceptsPoissonUpToOneHalf) {
  const double g = 1e7;
  struct Case {
    double e, g, t;
    bool ok;
  } cases[] = {
      {3 * g, g, 0.2, true},     // ν = 0.5 exactly
      {2.9 * g, g, 0.2, true},   // ν = 0.45
      {3.2 * g, g, 0.2, false},  // ν = 0.6
      {1.9 * g, g, 0.2, false},  // ν < 0
      {0, g, 0.2, false},
      {3e7, 0, 0.2, false},  // ν not finite
      {3e7, std::nan(""), 0.2, false},
      {2.5 * g, g, 0, false},
  };
  for (const auto& c : cases) {
    Rigidity r;
    EXPECT_EQ(MakeRigidity({0, c.t, c.e, c.g, 0}, r), c.ok) << c.e << " " << c.g << " " << c.t;
    if (c.ok && c.e == 3 * g) EXPECT_DOUBLE_EQ(r.d[8], r.d0 / 4);
  }
  Rigidity r;
  ASSERT_TRUE(MakeRigidity({0, 0.3, 3e7, 1.25e7, 0}, r));
  EXPECT_NEAR(r.nu, 0.2, 1e-15);
  EXPECT_NEAR(r.d0, 70312.5, 1e-8);
  EXPECT_NEAR(r.s, 3.125e6, 1e-6);
  EXPECT_NEAR(r.d[1], 0.2 * 70312.5, 1e-8);

  PlateModel m = GridPlate(1, 1, 1, 1, 3.2e7, 1e7, 0.2);
  m.load_case_codes = {1};
  PlateResults res;
  EXPECT_EQ(AnalysePlate(m, nullptr, res), kRunMaterial);
}

// A patch of distorted elements whose boundary nodes carry the deformation of a constant
// curvature field (prescribed, load case code 2): the inner nodes follow the field and every
// element's moments are D·κ, with no shear force, for any thickness.
TEST(PlateElements, ConstantBendingPatchTest) {
  const double a = 0.7e-3, b = -0.4e-3, c = 0.3e-3;  // w = (a·x² + b·y² + c·x·y)/2
  for (bool triangles : {false, true})
    for (double t : {0.01, 0.5}) {
      SCOPED_TRACE(std::string(triangles ? "triangles" : "quadrilaterals") + " t " +
                   std::to_string(t));
      PlateModel m = GridPlate(3, 3, 3, 3, 3e7, 1.25e7, t, triangles);
      // Distort the inner nodes.
      m.nodes[GridNode(3, 1, 1) - 1] = {0.8, 1.3};
      m.nodes[GridNode(3, 2, 1) - 1] = {2.3, 0.9};
      m.nodes[GridNode(3, 1, 2) - 1] = {1.2, 2.2};
      m.nodes[GridNode(3, 2, 2) - 1] = {1.9, 1.7};
      m.load_case_codes = {2};
      for (int j = 0; j <= 3; ++j)
        for (int i = 0; i <= 3; ++i) {
          if (i != 0 && i != 3 && j != 0 && j != 3) continue;
          const std::int32_t n = GridNode(3, i, j);
          const double x = m.nodes[n - 1].x, y = m.nodes[n - 1].y;
          m.point_supports.push_back({n, -1, -1, -1});
          // θx = ∂w/∂y, θy = −∂w/∂x
          m.nodal_loads.push_back(
              {n, 0, (a * x * x + b * y * y + c * x * y) / 2, b * y + c * x / 2, -(a * x + c * y / 2)});
        }
      PlateResults r;
      ASSERT_EQ(AnalysePlate(m, nullptr, r), kRunOk);
      Rigidity rig;
      MakeRigidity(m.macros[0], rig);
      // κ = (βx,x, βy,y, βx,y + βy,x) with βx = −∂w/∂x, βy = −∂w/∂y.
      const double kx = -a, ky = -b, kxy = -c;
      const double mx = rig.d[0] * kx + rig.d[1] * ky, my = rig.d[3] * kx + rig.d[4] * ky,
                   mxy = rig.d[8] * kxy;
      for (std::size_t i = 0; i < m.nodes.size(); ++i) {
        const double x = m.nodes[i].x, y = m.nodes[i].y;
        const auto& d = r.cases[0].displacements[i];
        EXPECT_NEAR(d.w, (a * x * x + b * y * y + c * x * y) / 2, 1e-12) << i;
        EXPECT_NEAR(d.fix, b * y + c * x / 2, 1e-12) << i;
        EXPECT_NEAR(d.fiy, -(a * x + c * y / 2), 1e-12) << i;
        const auto& f = r.cases[0].forces[i];
        EXPECT_NEAR(f.mx, mx, 1e-9 * std::fabs(mx)) << i;
        EXPECT_NEAR(f.my, my, 1e-9 * std::fabs(mx)) << i;
        EXPECT_NEAR(f.mxy, mxy, 1e-9 * std::fabs(mx)) << i;
        EXPECT_NEAR(f.qx, 0, 1e-9 * std::fabs(mx)) << i;
        EXPECT_NEAR(f.qy, 0, 1e-9 * std::fabs(mx)) << i;
      }
    }
}

TEST(PlateElements, StiffnessIsSymmetricWithRigidBodyModes) {
  Rigidity r;
  MakeRigidity({0, 0.2, 3e7, 1.25e7, 0}, r);
  const double quad[8] = {0, 0, 2, 0.2, 1.8, 1.5, -0.1, 1.2}, tri[6] = {0, 0, 2, 0.3, 0.5, 1.4};
  for (int nodes : {3, 4}) {
    const double* xy = nodes == 3 ? tri : quad;
    const int n = 3 * nodes;
    double k[144];
    PlateStiffness(nodes, xy, r, k);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) EXPECT_NEAR(k[i * n + j], k[j * n + i], 1e-9 * std::fabs(k[0]));
    // Rigid motions w = 1, w = y (θx = 1), w = −x... (θy = −1) store no energy.
    for (int mode = 0; mode < 3; ++mode) {
      double u[12];
      for (int i = 0; i < nodes; ++i) {
        const double x = xy[2 * i], y = xy[2 * i + 1];
        u[3 * i] = mode == 0 ? 1 : mode == 1 ? y : x;
        u[3 * i + 1] = mode == 1 ? 1 : 0;
        u[3 * i + 2] = mode == 2 ? -1 : 0;
      }
      for (int i = 0; i < n; ++i) {
        double f = 0;
        for (int j = 0; j < n; ++j) f += k[i * n + j] * u[j];
        EXPECT_NEAR(f, 0, 1e-7 * std::fabs(k[0])) << nodes << " mode " << mode;
      }
    }
  }
}

TEST(PlateSubsoil, QuadrilateralAndTwoTrianglesCarryTheSameForce) {
  const double c1 = 3e4, c2 = 2e3, w = 0.002;
  const double quad[8] = {0, 0, 2, 0, 2, 2, 0, 2};
  const double t1[6] = {0, 0, 2, 0, 2, 2}, t2[6] = {0, 0, 2, 2, 0, 2};
  double kq[16], k1[9], k2[9];
  SubsoilMatrix(4, quad, c1, c2, kq);
  SubsoilMatrix(3, t1, c1, c2, k1);
  SubsoilMatrix(3, t2, c1, c2, k2);
  double fq = 0, ft = 0;
  for (double v : kq) fq += v * w;
  for (int i = 0; i < 9; ++i) ft += (k1[i] + k2[i]) * w;
  EXPECT_NEAR(fq, c1 * w * 4, 1e-9);
  EXPECT_NEAR(ft, c1 * w * 4, 1e-9);
  // The shear parameter alone resists no uniform settlement.
  SubsoilMatrix(4, quad, 0, c2, kq);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(kq[4 * i] + kq[4 * i + 1] + kq[4 * i + 2] + kq[4 * i + 3], 0, 1e-9);
  // A macro-element listed with both values 0 gets no subsoil: a free plate stays a mechanism.
  PlateModel m = GridPlate(1, 1, 1, 1, 3e7, 1.25e7, 0.2);
  m.subsoils.push_back({0, 0, 0});
  m.load_case_codes = {1};
  PlateResults r;
  EXPECT_EQ(AnalysePlate(m, nullptr, r), kRunSingular);
}

}  // namespace
}  // namespace velt::platesolver
