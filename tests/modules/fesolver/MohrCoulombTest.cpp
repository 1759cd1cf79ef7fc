// The Mohr-Coulomb pyramid against the criterion itself: every return lands on the surface
// (sigma1' = Nphi sigma3' + 2c sqrt(Nphi) in compression magnitudes), edges and apex as told,
// the face normal equals the numerical gradient of the yield function, and the tangent keeps a
// yielding point on the surface.

#include "ElementFixture.h"
#include "elements/material/ElemStress.h"
#include "elements/material/plastic/MohrCoulomb.h"
#include "solvers/Invariants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velt::fesolver {
namespace {

constexpr double c = 10, phi = 30 * kDegree;
const double Nphi = (1 + std::sin(phi)) / (1 - std::sin(phi));  // 3

// The main-plane function of the ordered principal values of a plane vector, worked out anew.
double Yield(const double* s) {
  double p[3];
  PrincipalValues2D(p, s, 4);
  return ((p[0] - p[2]) + (p[0] + p[2]) * std::sin(phi)) / 2 - c * std::cos(phi);
}

struct MohrCoulombRun : HandRun {
  explicit MohrCoulombRun(double psi_degrees = 30, const char* type = "T3s_PlaneStrain") : HandRun(type) {
    material.law = kMohrCoulomb;
    AddNode(0, 0), AddNode(1, 0), AddNode(0, 1);
    Element& e = AddElement({0, 1, 2});
    IntPoint& p = e.int_points[0];
    p.cohesion = c, p.friction_angle = phi, p.dilatancy_angle = psi_degrees * kDegree;
    p.stress.assign(definition.num_components, 0.0);
    p.strain.assign(definition.num_components, 0.0);
    p.strain_pl.assign(definition.num_components, 0.0);
    problem->solution_flags |= kFinalUpdate;
  }
  Element& element() { return elements[0]; }
  IntPoint& point() { return elements[0].int_points[0]; }
  // Update from a committed stress with no strain increment: the trial is that stress.
  std::vector<double> Return(std::vector<double> trial) {
    point().stress = trial;
    std::vector<double> out(4), zero(4, 0.0);
    StressUpdate(element(), point(), out.data(), zero.data());
    return out;
  }
};

TEST(MohrCoulomb, ReturnCases) {
  struct Case {
    const char* name;
    std::vector<double> trial;
    int bits;  // state bits expected besides 0x2 and 0x8 (0 for elastic)
    bool plastic;
  };
  const Case cases[] = {
      {"elastic", {-100, -100, 0, -100}, 0, false},
      {"face", {-20, -200, 0, -100}, 0, true},
      {"face with shear", {-40, -150, 30, -90}, 0, true},
      {"edge above (sigma1 = sigma2)", {-20, -200, 0, -20}, 0x20, true},
      {"edge below (sigma2 = sigma3)", {-20, -200, 0, -200}, 0x10, true},
      {"apex", {30, 30, 0, 30}, 0x1, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    MohrCoulombRun run;
    const std::vector<double> s = run.Return(k.trial);
    const IntPoint& p = run.point();
    EXPECT_EQ(problem->status, 0);
    if (!k.plastic) {
      EXPECT_EQ(s, k.trial);
      EXPECT_EQ(p.state, kLoadingModulus);
      continue;
    }
    EXPECT_EQ(p.state, 0x2 | 0x8 | k.bits);
    if (k.bits & 0x1) {
      const double pa = c / std::tan(phi);
      EXPECT_NEAR(s[0], pa, 1e-9);
      EXPECT_NEAR(s[1], pa, 1e-9);
      EXPECT_NEAR(s[3], pa, 1e-9);
      EXPECT_EQ(s[2], 0);
      EXPECT_EQ(p.plastic_state[1], 1);
      continue;
    }
    EXPECT_NEAR(Yield(s.data()), 0, 1e-8);
    double pr[3];
    PrincipalValues2D(pr, s.data(), 4);
    // Compression strength: |sigma3| = |sigma1| Nphi + 2 c sqrt(Nphi).
    EXPECT_NEAR(-pr[2], -pr[0] * Nphi + 2 * c * std::sqrt(Nphi), 1e-8);
    if (k.bits & 0x20) {
      EXPECT_NEAR(pr[0], pr[1], 1e-8);
    }
    if (k.bits & 0x10) {
      EXPECT_NEAR(pr[1], pr[2], 1e-8);
    }
    if (k.bits) {
      EXPECT_EQ(p.plastic_state[1], 0);
    } else {
      EXPECT_GT(p.plastic_state[1], 0);
    }
    // Associated flow dilates.
    EXPECT_GT(p.strain_pl[0] + p.strain_pl[1] + p.strain_pl[3], 0);
  }
}

TEST(MohrCoulomb, OutsideTheCommitOnlyTheStressIsProduced) {
  MohrCoulombRun run;
  problem->solution_flags &= ~kFinalUpdate;
  const std::vector<double> s = run.Return({-20, -200, 0, -100});
  EXPECT_NEAR(Yield(s.data()), 0, 1e-8);
  EXPECT_EQ(run.point().state, kLoadingModulus);
  EXPECT_EQ(run.point().plastic_state[1], 0);
  EXPECT_EQ(run.point().strain_pl, std::vector<double>(4, 0.0));
}

TEST(MohrCoulomb, YieldedPointTurningElasticLosesLoadingBitOnly) {
  MohrCoulombRun run;
  run.Return({-20, -200, 0, -100});
  run.Return({-100, -100, 0, -100});
  EXPECT_EQ(run.point().state, 0x2);
  EXPECT_EQ(run.point().plastic_state[1], 0);
}

TEST(MohrCoulomb, FaceNormalIsTheGradientOfTheYieldFunction) {
  MohrCoulombRun run(30);
  const double s[4] = {-40, -150, 30, -90};
  double n[4], g[4];
  Normals_MohrCoulomb(run.element(), run.point(), s, n, g);
  for (int i = 0; i < 4; ++i) {
    double a[4], b[4];
    std::copy(s, s + 4, a), std::copy(s, s + 4, b);
    a[i] += 1e-6, b[i] -= 1e-6;
    EXPECT_NEAR(n[i], (Yield(a) - Yield(b)) / 2e-6, 1e-6) << i;
    EXPECT_NEAR(g[i], n[i], 1e-12) << i;
  }
}

TEST(MohrCoulomb, TangentKeepsTheFacePointOnTheSurfaceAndApexStaysElastic) {
  MohrCoulombRun run(30);
  run.Return({-40, -150, 30, -90});
  run.point().stress = run.Return({-40, -150, 30, -90});
  double De[16], D[16];
  GetD(run.element(), run.point(), De, true);
  GetD(run.element(), run.point(), D, false);
  double n[4], g[4];
  Normals_MohrCoulomb(run.element(), run.point(), run.point().stress.data(), n, g);
  for (int j = 0; j < 4; ++j) {
    double x = 0;
    for (int i = 0; i < 4; ++i) x += n[i] * D[i * 4 + j];
    EXPECT_NEAR(x, 0, 1e-8 * run.E) << j;
  }
  problem->solution_flags |= kUpdateNone;
  GetD(run.element(), run.point(), D, false);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(D[i], De[i]);

  MohrCoulombRun apex;
  apex.Return({30, 30, 0, 30});
  GetD(apex.element(), apex.point(), De, true);
  GetD(apex.element(), apex.point(), D, false);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(D[i], De[i]);
}

TEST(MohrCoulomb, EdgeTangentStiffensNothingAlongTheEdge) {
  MohrCoulombRun run(30);
  run.point().stress = run.Return({-20, -200, 0, -20});
  ASSERT_TRUE(run.point().state & 0x20);
  double D[16];
  GetD(run.element(), run.point(), D, false);
  // A strain along both plane normals' common direction leaves the stress on the edge: the
  // tangent response to any strain keeps sigma_xx = sigma_zz (sigma1 = sigma2) and F1 = 0 to
  // first order.
  const double de[4] = {1e-4, -3e-4, 0, 2e-4};
  std::vector<double> s = run.point().stress;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) s[i] += D[i * 4 + j] * de[j];
  EXPECT_NEAR(s[0], s[3], 1e-9 * run.E);
  EXPECT_NEAR(Yield(s.data()), 0, 1e-9 * run.E);
}

TEST(MohrCoulomb, OnlyPlaneStrainAndAxisymmetricPointsAreAccepted) {
  MohrCoulombRun run(30, "T3s_PlaneStress");
  std::vector<double> out(3), zero(3, 0.0);
  EXPECT_THROW(StressUpdate(run.element(), run.point(), out.data(), zero.data()), RunStop);
  EXPECT_NE(Log().Errors().find("GetPlasticStrains_Mohr-Coulomb. Element #1"), std::string::npos);
}

}  // namespace
}  // namespace velt::fesolver
