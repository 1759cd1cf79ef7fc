// Principal values and invariants against an eigen-solver, and the elastic material matrices
// against their closed forms.

#include "RunContext.h"
#include "share/IntPoint.h"
#include "share/Material.h"
#include "share/Mesh.h"
#include "solvers/Invariants.h"

#include <Eigen/Eigenvalues>
#include <gtest/gtest.h>

#include <random>

namespace velt::fesolver {
namespace {

// The fixed seed makes the 200 random tensors the same in each run, so a failure can be repeated.
TEST(Invariants, PrincipalStresses3DEqualEigenvalues) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> value(-100.0, 100.0);
  for (int trial = 0; trial < 200; ++trial) {
    const double s[6] = {value(gen), value(gen), value(gen), value(gen), value(gen), value(gen)};
    Eigen::Matrix3d t;
    // The six components run xx, yy, zz, yz, xz, xy, so s[5] goes to row 0, column 1 and s[3] to
    // row 1, column 2.
    t << s[0], s[5], s[4], s[5], s[1], s[3], s[4], s[3], s[2];
    Eigen::Vector3d ev = Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d>(t).eigenvalues();  // ascending
    double out[3];
    PrincipalStresses3D(out, s);
    // The solver sorts upwards and PrincipalStresses3D downwards, hence the crossed indices.
    EXPECT_NEAR(out[0], ev[2], 1e-10);
    EXPECT_NEAR(out[1], ev[1], 1e-10);
    EXPECT_NEAR(out[2], ev[0], 1e-10);
  }
}

TEST(Invariants, HydrostaticAndUniaxialStates) {
  double out[3];
  const double hydro[6] = {-5, -5, -5, 0, 0, 0};
  PrincipalStresses3D(out, hydro);  // no deviator: the mean stress three times
  EXPECT_EQ(out[0], -5);
  EXPECT_EQ(out[1], -5);
  EXPECT_EQ(out[2], -5);
  // A deviator of rounding size must still give finite values close to the mean stress; a NaN
  // would fail the comparison below.
  const double noisy[6] = {-5, -5 + 1e-13, -5, 0, 0, 1e-14};
  PrincipalStresses3D(out, noisy);
  for (double v : out) EXPECT_NEAR(v, -5, 1e-9);

  // xx = 3, yy = -1, xy = √3: centre 1, radius √(16 + 4·3)/2 = √7.
  const double plane[4] = {3, -1, std::sqrt(3.0), 10};
  PrincipalStresses2D(out, plane);
  EXPECT_NEAR(out[0], 1 + std::sqrt(7.0), 1e-14);
  EXPECT_NEAR(out[1], 1 - std::sqrt(7.0), 1e-14);
  EXPECT_EQ(out[2], 10);  // zz stays third
  // The in-plane values are about 3.65 and -1.65, so zz = 10 moves to the front here, while
  // PrincipalStresses2D leaves it third.
  PrincipalValues2D(out, plane, 4);
  EXPECT_EQ(out[0], 10);  // sorted in
  EXPECT_NEAR(out[1], 1 + std::sqrt(7.0), 1e-14);

  // Uniaxial stress 1: J2 = 1/3, equivalent stress 1.
  Projections p = ProjectionMatrices(6);
  const double uni[6] = {1, 0, 0, 0, 0, 0};
  double tmp[6];
  // The deviator is (2/3, -1/3, -1/3); half its sum of squares is 1/3, and the root of three times
  // that is 1. tmp is working space.
  EXPECT_NEAR(J2Invariant(uni, tmp, p.P.data(), 6), 1.0 / 3, 1e-15);
  EXPECT_NEAR(EquivalentStress(uni, tmp, p.P.data(), 6), 1.0, 1e-15);
  // Pure shear strain gamma: equivalent strain gamma/√3.
  const double shear[6] = {0, 0, 0, 0, 0, 0.3};
  // The entry 0.3 counts as the tensor component, so gamma is twice that, 0.6, and the result is
  // about 0.346.
  EXPECT_NEAR(EquivalentStrain(shear, tmp, p.P.data(), 6), 2 * 0.3 / std::sqrt(3.0), 1e-15);

  Log().Clear();
  // 7 is a component count without matrices; 12 is the element number that the message has to
  // name.
  EXPECT_THROW(GetMatrices_PQm(7, 12), RunStop);
  EXPECT_NE(Log().Errors().find("GetMatrices_PQm - unsupported type of Element #12 "), std::string::npos);
}

// An element wired to its own definition and material, so a test can change the material and ask
// for the matrix again. The element points at sibling members, so a copied fixture would still
// refer to the original's.
struct Fixture {
  ElementDefinition definition;
  Material material;
  Element element;
  IntPoint point;
  explicit Fixture(const char* type) {
    FillElementDefinition(definition, type, 5);
    element.number = 3;
    element.definition = &definition;
    element.material = &material;
  }
  std::vector<double> D(bool elastic = true) {
    int n = definition.num_components;
    // Filled with -1 so that an entry GetD leaves unwritten shows up, above all where zero is
    // expected.
    std::vector<double> d(n * n, -1.0);
    GetD(element, point, d.data(), elastic);
    return d;
  }
};

TEST(ElasticMatrices, IsotropicIsLame) {
  // E = 30000, nu = 0.25: lambda = G = 12000.
  Fixture strain("T3s_PlaneStrain");
  strain.material.ea = 30000;
  strain.material.nua = 0.25;
  MaterialSetup(strain.material);
  // Rows and columns run xx, yy, xy, zz. The normal diagonal is lambda + 2G = 36000, and the shear
  // term G = 12000 stands third.
  const std::vector<double> lame = {36000, 12000, 0, 12000, 12000, 36000, 0, 12000,
                                    0,     0,     12000, 0, 12000, 12000, 0, 36000};
  std::vector<double> d = strain.D();
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(d[i], lame[i], 1e-8) << i;

  // Transversely isotropic with equal moduli is the same matrix.
  strain.material.elastic_system = 2;
  strain.material.et = 30000;
  strain.material.nut = 0.25;
  d = strain.D();
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(d[i], lame[i], 1e-8) << i;

  Fixture solid("T4s");
  solid.material.ea = 30000;
  solid.material.nua = 0.25;
  d = solid.D();
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(d[i * 6 + j], i == j ? 36000 : 12000, 1e-8);
  for (int i = 3; i < 6; ++i) EXPECT_NEAR(d[i * 6 + i], 12000, 1e-8);

  // Plane stress with E and G given takes nu = E/(2G) - 1 = 0.25.
  Fixture stress("T3s_PlaneStress");
  stress.material.ea = 30000;
  stress.material.ga = 12000;
  stress.material.nua = 0.4;  // ignored
  d = stress.D();
  // 30000 / 0.9375 = 32000. The ignored ratio 0.4 would give 30000 / 0.84, about 35714, so the two
  // cases cannot be confused.
  EXPECT_NEAR(d[0], 30000 / (1 - 0.0625), 1e-8);
  EXPECT_NEAR(d[1], 0.25 * 30000 / (1 - 0.0625), 1e-8);
  EXPECT_NEAR(d[8], 12000, 1e-8);
}

TEST(ElasticMatrices, ZeroPoissonRatioAndUnloadingModulus) {
  Fixture f("T6s_PlaneStrain");
  f.material.ea = 100;
  MaterialSetup(f.material);
  // With a Poisson's ratio of zero the normal stresses do not couple, the diagonal is E itself and
  // the shear modulus is E / 2 = 50.
  std::vector<double> d = f.D();
  EXPECT_NEAR(d[0], 100, 1e-12);
  EXPECT_NEAR(d[1], 0, 1e-12);
  EXPECT_NEAR(d[10], 50, 1e-12);
  EXPECT_NEAR(d[15], 100, 1e-12);
  // Without the loading bit the unloading modulus, set from E by the preparation, is used.
  f.material.eur = 300;
  // The preparation made both moduli 100, which would hide which one is used; 300 tells them
  // apart.
  f.point.state = 0;
  EXPECT_NEAR(f.D()[0], 300, 1e-12);
}

TEST(ElasticMatrices, BeamAndErrors) {
  Fixture beam("B2n2D");
  beam.material.ea = 2e8;
  beam.material.ga = 8e7;
  beam.material.a = 0.01;
  beam.material.iz = 1e-4;
  std::vector<double> d = beam.D();
  // The diagonal is EA = 2e8 * 0.01, E Iz = 2e8 * 1e-4 and k G A = 8e7 * 0.01, with k taken as 1
  // because the material gives none.
  EXPECT_EQ(d, (std::vector<double>{2e6, 0, 0, 0, 2e4, 0, 0, 0, 8e5}));
  EXPECT_EQ(beam.material.k, 1);  // written into the material

  Fixture stress("T3s_PlaneStress");
  Log().Clear();
  EXPECT_THROW(stress.D(), RunStop);
  EXPECT_NE(Log().Errors().find("Element 3 has 0.0 for Young's modulus (E)in file "), std::string::npos);
  stress.material.ea = 1;
  stress.material.law = kDruckerPrager;
  // Young's modulus is now set, so the run gets past the check above and stops at the law, which
  // the plane stress tangent does not support.
  EXPECT_THROW(stress.D(false), RunStop);
  EXPECT_NE(Log().Errors().find("Error in subroutine: DtangentPStress - unsupported material model. Element #3\n"),
            std::string::npos);
}

TEST(MaterialSetupTest, CamClayDerivedConstantsAndModuli) {
  Material m;
  m.law = kCamClay;
  m.phi_in = 30;
  m.nua = 0.3;
  m.cs = 0.01;
  m.cc = 0.23;
  MaterialSetup(m);
  // sin 30° = 0.5: s = 0.5, M = 6·0.5/2.5 = 1.2; kappa = 1.3·0.7/1.3·0.01; lambda = cc/2.3.
  EXPECT_NEAR(m.mcs, 1.2, 1e-12);
  EXPECT_NEAR(m.kappa, 0.007, 1e-15);
  EXPECT_NEAR(m.lambda, 0.1, 1e-15);
  // The angle is converted in place: given as 30 degrees, it holds radians after the preparation.
  EXPECT_NEAR(m.phi_in, 0.5235987755982988, 1e-15);

  // Stress-dependent bulk modulus: p = 100, kappa 0.01, e = 1: K = 5000, E = 3K(1-2nu) = 6000.
  Fixture f("T3s_PlaneStrain");
  f.material = m;
  f.material.kappa = 0.01;
  f.point.state = 0;
  // Compression is negative, so the three normal stresses of -100 mean a pressure of +100; the
  // third entry is the shear stress.
  f.point.stress = {-100, -100, 0, -100};
  f.point.void_ratio = 1.0;
  std::vector<double> d(16);
  DElastic(f.element, f.point, d.data());
  // G is about 2307.7 and lambda 1800 / 0.52, about 3461.5, which makes the first diagonal term
  // about 8076.9.
  const double E = 6000, nu = 0.3, G = E / 2.6;
  const double lambda = E * nu / ((1 + nu) * (1 - 2 * nu));
  EXPECT_NEAR(d[0], lambda + 2 * G, 1e-8);
  EXPECT_NEAR(d[1], lambda, 1e-8);
  EXPECT_NEAR(d[10], G, 1e-8);

  // The point's bulk modulus from E when no initial one is given.
  IntPoint p;
  Material e;
  e.law = kCamClay;
  e.ea = 6000;
  e.nua = 0.3;
  InitIntPointState(p, f.definition, e, false);
  // K = E / (3 (1 - 2 nu)) = 6000 / 1.2 = 5000.
  EXPECT_NEAR(p.bulk_modulus, 5000, 1e-9);
  // The plastic strain gets one entry for each of the four plane strain components.
  EXPECT_EQ(p.strain_pl.size(), 4u);
}

}  // namespace
}  // namespace velt::fesolver
