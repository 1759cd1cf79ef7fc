// The single-step plastic laws against their closed forms: von Mises yields at the uniaxial stress
// y and hardens by H = h / (b sqrt 3); the Drucker-Prager "compression" cone and the rounded cone
// yield on the triaxial meridians where Mohr-Coulomb does (sigma1 = Nphi sigma3 + 2 c sqrt Nphi in
// compression magnitudes); apex returns give c / tan phi; hardened c and phi follow the plastic
// multiplier read back from the plastic strain; the algorithmic tangents are the derivatives of
// the stress updates.

#include "ElementFixture.h"
#include "elements/material/ElemStress.h"
#include "elements/material/plastic/Boer.h"
#include "elements/material/plastic/Cone.h"
#include "elements/types/T3s.h"
#include "solvers/Invariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace velt::fesolver {
namespace {

const double kSqrt3 = std::sqrt(3.0);

// One element of a plastic law with one integration point; the material is filled first, then
// Build() creates the point from it as the stage set-up does.
struct LawRun : HandRun {
  explicit LawRun(int law, const char* type = "T3s_PlaneStrain") : HandRun(type) { material.law = law; }
  void Build() {
    AddNode(0, 0), AddNode(1, 0), AddNode(0, 1);
    AddElement({0, 1, 2});
    const int n = definition.num_components;
    IntPoint& p = point();
    p.stress.assign(n, 0.0), p.strain.assign(n, 0.0), p.strain_pl.assign(n, 0.0);
    problem->solution_flags |= kFinalUpdate;
  }
  Element& element() { return elements[0]; }
  IntPoint& point() { return elements[0].int_points[0]; }
  int n() const { return definition.num_components; }
  std::vector<double> Update(const std::vector<double>& from, const std::vector<double>& de) {
    point().stress = from;
    std::vector<double> out(n());
    StressUpdate(element(), point(), out.data(), de.data());
    return out;
  }
  // With no strain increment the trial stress is the committed one.
  std::vector<double> Return(const std::vector<double>& trial) { return Update(trial, std::vector<double>(n(), 0.0)); }
  std::vector<double> Tangent() {
    std::vector<double> D(n() * n());
    GetD(element(), point(), D.data(), false);
    return D;
  }
  std::vector<double> Elastic() {
    std::vector<double> D(n() * n());
    GetD(element(), point(), D.data(), true);
    return D;
  }
  // Central differences of the update (outside the commit pass) around de, from a copy of the
  // point as it was before the step.
  std::vector<double> NumericTangent(const IntPoint& before, const std::vector<double>& from,
                                     const std::vector<double>& de, double h) {
    const int k = n();
    std::vector<double> D(k * k);
    problem->solution_flags &= ~kFinalUpdate;
    for (int j = 0; j < k; ++j) {
      std::vector<double> plus = de, minus = de, sp(k), sm(k);
      plus[j] += h, minus[j] -= h;
      IntPoint a = before, b = before;
      a.stress = b.stress = from;
      StressUpdate(element(), a, sp.data(), plus.data());
      StressUpdate(element(), b, sm.data(), minus.data());
      for (int i = 0; i < k; ++i) D[i * k + j] = (sp[i] - sm[i]) / (2 * h);
    }
    problem->solution_flags |= kFinalUpdate;
    return D;
  }
  double G() const { return E / (2 * (1 + nu)); }
  double K() const { return E / (3 * (1 - 2 * nu)); }
};

// Invariants of a plane vector (xx, yy, xy, zz), worked out from the deviator.
struct Invariants {
  double p, J, s3;
  explicit Invariants(const std::vector<double>& s) {
    p = (s[0] + s[1] + s[3]) / 3;
    const double dx = s[0] - p, dy = s[1] - p, dz = s[3] - p;
    J = std::sqrt((dx * dx + dy * dy + dz * dz) / 2 + s[2] * s[2]);
    const double J3 = dx * dy * dz - s[2] * s[2] * dz;
    s3 = J > 1e-12 ? -1.5 * kSqrt3 * J3 / (J * J * J) : 0;
  }
};

// Compression magnitudes of the largest and smallest principal compression.
std::pair<double, double> Compressions(const std::vector<double>& s) {
  double pr[3];
  PrincipalValues2D(pr, s.data(), 4);
  return {-pr[2], -pr[0]};
}

// ---------------------------------------------------------------- von Mises

TEST(Mises, YieldsAtYAndHardensByHOverBSqrt3) {
  struct Case {
    int cone_fit;
    double b, y, h;
  };
  const Case cases[] = {
      {4, 0.0966, 100, 0},     // bestfit, perfectly plastic
      {2, 1, 100, 500},        // inscribedmises
      {1, 0.0866, 100, 50},    // circumscribed
      {1 | 4, 0.0966, 60, 50}, // bestfit given last wins
      {4, 0.0966, 0, 0},       // no yield stress: every deviator is plastic, J drops to 0
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "cone_fit " << k.cone_fit << " y " << k.y << " h " << k.h);
    LawRun run(kMises);
    run.material.y = k.y, run.material.h = k.h, run.material.cone_fit = k.cone_fit;
    run.Build();
    const double H = k.h / (k.b * kSqrt3), G = run.G();
    // A plane-strain state (s, 0, 0, 0) has J = s / sqrt 3: it yields at s = y.
    if (k.y > 0) {
      const std::vector<double> inside{0.999 * k.y, 0, 0, 0};
      EXPECT_EQ(run.Return(inside), inside);
      EXPECT_EQ(run.point().state, 0x8);
    }
    const std::vector<double> trial{1.5 * k.y + 30, -20, 10, 0};
    const std::vector<double> s = run.Return(trial);
    ASSERT_EQ(problem->status, 0);
    EXPECT_EQ(run.point().state, 0x2 | 0x8);
    // Radial return: the mean stress stays, the deviator shrinks to the hardened radius
    // J = y/sqrt3 + H (Jtr - y/sqrt3) / (G + H).
    const Invariants t(trial);
    const double J = k.y / kSqrt3 + H * (t.J - k.y / kSqrt3) / (G + H);
    for (int i = 0; i < 4; ++i) {
      const double mean = i == 2 ? 0 : t.p;
      EXPECT_NEAR(s[i], mean + (trial[i] - mean) * J / t.J, 1e-9 * t.J) << i;
    }
    // The stored surface has moved to that radius: just inside reloads elastically.
    if (k.h > 0) {
      std::vector<double> reload = s;
      for (int i = 0; i < 4; ++i) reload[i] = (i == 2 ? 0 : t.p) + (s[i] - (i == 2 ? 0 : t.p)) * (1 - 1e-7);
      EXPECT_EQ(run.Return(reload), reload);
      EXPECT_EQ(run.point().state, 0x2);
    }
  }
}

TEST(Mises, TangentIsTheDerivativeOfTheReturn) {
  for (double h : {0.0, 400.0}) {
    SCOPED_TRACE(h);
    LawRun run(kMises);
    run.material.y = 100, run.material.h = h;
    run.Build();
    const std::vector<double> from{-30, -60, 20, -45}, de{1.5e-2, -0.8e-2, 6e-3, 0};
    const IntPoint before = run.point();
    const std::vector<double> s = run.Update(from, de);
    ASSERT_EQ(problem->status, 0);
    ASSERT_GT(run.point().plastic_state[1], 0);
    run.point().stress = s;
    const std::vector<double> D = run.Tangent(), N = run.NumericTangent(before, from, de, 1e-7);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(D[i], N[i], 1e-5 * run.E) << i;
  }
}

TEST(Mises, ElasticStepAfterYieldLeavesTheLoadingBranchAndChecksItsDirection) {
  LawRun run(kMises);
  run.material.y = 100;
  run.Build();
  const std::vector<double> s = run.Return({200, 0, 0, 0});
  ASSERT_EQ(run.point().state, 0x2 | 0x8);
  // The initial stress pulls the point inside while its strain increment still points outward.
  run.point().stress_in = {-150, 0, 0, 0};
  problem->forceddisp_factor = 1;
  problem->solution_flags |= kFirstIteration;
  const std::vector<double> out = run.Update(s, {1e-3, 0, 0, 0});
  EXPECT_LT(Invariants(out).J, 100 / kSqrt3);
  EXPECT_EQ(run.point().state, 0x2);
  EXPECT_EQ(run.point().plastic_state[1], 0);
  EXPECT_NE(Log().Errors().find("Warning : Function LoadingConditionPlastic: unloading with incorrect direction, "
                                "element #1 in file Mises.cpp line "),
            std::string::npos);
  // Off its loading branch the point's tangent is the elastic matrix.
  run.point().stress = out;
  EXPECT_EQ(run.Tangent(), run.Elastic());
}

TEST(Mises, CorrectionThatMissesTheSurfaceFailsTheStepAndWritesNothing) {
  // In plane stress D n is not parallel to n, so one step cannot land on the surface from far.
  LawRun run(kMises, "T3s_PlaneStress");
  run.material.y = 100;
  run.Build();
  run.Return({400, -300, 150});
  EXPECT_EQ(problem->status, 3);
  EXPECT_EQ(run.point().state, 0x8);
  EXPECT_EQ(run.point().strain_pl, std::vector<double>(3, 0.0));
  // Close to the surface the same law converges in one step.
  problem->status = 0;
  const std::vector<double> s = run.Return({100.01, 0, 0});
  EXPECT_EQ(problem->status, 0);
  EXPECT_EQ(run.point().state, 0x2 | 0x8);
  EXPECT_NEAR(std::sqrt((s[0] * s[0] + s[1] * s[1] - s[0] * s[1]) / 3 + s[2] * s[2]), 100 / kSqrt3, 1e-4);
}

// ---------------------------------------------------------------- cones

constexpr double c = 10, phi = 30 * kDegree;
const double Nphi = (1 + std::sin(phi)) / (1 - std::sin(phi));  // 3

struct ConeRun : LawRun {
  ConeRun(int law, int cone_choice, double psi_degrees, const char* type = "T3s_PlaneStrain") : LawRun(law, type) {
    material.cone_choice = cone_choice;
    material.c_in = c, material.phi_in = phi, material.psi = psi_degrees * kDegree;
    material.phi_res = 1e-10;
  }
  // Independent yield functions: the Drucker-Prager cone of an option and the rounded cone.
  double Yield(const std::vector<double>& s) const {
    const IntPoint& p = elements[0].int_points[0];
    const Invariants v(s);
    const double sn = std::sin(p.friction_angle), pa = p.cohesion / std::tan(p.friction_angle);
    const int choice = material.cone_choice;
    const double dp = choice == 2 ? 2 * kSqrt3 * sn / (3 + sn)
                      : choice == 4 ? kSqrt3 * sn / std::sqrt(3 + sn * sn)
                                    : 2 * kSqrt3 * sn / (3 - sn);
    if (material.law == kDruckerPrager) return v.J + dp * (v.p - pa);
    const double b = std::pow((3 + sn) / (3 - sn), 1 / 0.175), beta = (b - 1) / (b + 1);
    return v.J + dp * std::pow((1 - beta) / (1 - beta * v.s3), 0.175) * (v.p - pa);
  }
};

TEST(ConeLaws, TriaxialMeridiansYieldWhereMohrCoulombDoes) {
  struct Case {
    const char* name;
    int law, cone_choice;
    bool extension;  // two principal compressions equal and largest
  };
  const Case cases[] = {
      {"Drucker-Prager compression", kDruckerPrager, 1, false},
      {"Drucker-Prager extension", kDruckerPrager, 2, true},
      {"rounded cone, compression meridian", kBoer, 1, false},
      {"rounded cone, extension meridian", kBoer, 1, true},
  };
  const double s3 = 100, s1 = Nphi * s3 + 2 * c * std::sqrt(Nphi);
  auto state = [](bool extension, double major, double minor) {
    // Compression meridian: axial yy the major compression; extension: xx and zz the major.
    return extension ? std::vector<double>{-major, -minor, 0, -major} : std::vector<double>{-minor, -major, 0, -minor};
  };
  for (const Case& k : cases) {
    for (double psi : {30.0, 5.0}) {
      SCOPED_TRACE(testing::Message() << k.name << " psi " << psi);
      ConeRun run(k.law, k.cone_choice, psi);
      run.Build();
      const std::vector<double> inside = state(k.extension, s1 * (1 - 1e-9), s3);
      EXPECT_EQ(run.Return(inside), inside);
      EXPECT_EQ(run.point().state, 0x8);
      const std::vector<double> s = run.Return(state(k.extension, s1 + 60, s3));
      ASSERT_EQ(problem->status, 0);
      EXPECT_EQ(run.point().state, 0x2 | 0x8);
      const auto [major, minor] = Compressions(s);
      EXPECT_NEAR(major, Nphi * minor + 2 * c * std::sqrt(Nphi), 1e-9 * s1);
      EXPECT_NEAR(run.Yield(s), 0, 1e-9 * s1);
    }
  }
}

TEST(ConeLaws, ApexReturnsGiveCOverTanPhi) {
  const double pa = c / std::tan(phi);
  for (int law : {kDruckerPrager, kBoer}) {
    SCOPED_TRACE(law);
    ConeRun run(law, 1, 20);
    run.Build();
    const std::vector<double> s = run.Return({pa + 6, pa + 6, 0, pa + 6});
    for (int i : {0, 1, 3}) EXPECT_NEAR(s[i], pa, 1e-12);
    EXPECT_EQ(s[2], 0);
    EXPECT_EQ(run.point().state, 0x1 | 0x2 | 0x8);
    EXPECT_EQ(run.point().plastic_state[1], 1);
    // D^-1 of a hydrostatic stress change: each normal strain 6 / (3K).
    for (int i : {0, 1, 3}) EXPECT_NEAR(run.point().strain_pl[i], 6 / (3 * run.K()), 1e-15);
    EXPECT_NEAR(run.point().strain_pl[2], 0, 1e-15);
    EXPECT_EQ(run.point().cohesion, c);
    EXPECT_EQ(run.Tangent(), run.Elastic());
  }
}

TEST(ConeLaws, TrialsBeyondTheApexGoToTheConeWhileTheFlowAllows) {
  // p - pa = 5 above the apex with J = 20: ratio 0.25 lies below alpha_psi of 30 degrees (0.69)
  // and above that of psi = 0.
  const double pa = c / std::tan(phi);
  const std::vector<double> trial{pa + 5 + 20, pa + 5 - 20, 0, pa + 5};
  ASSERT_NEAR(Invariants(trial).J, 20, 1e-12);
  for (int law : {kDruckerPrager, kBoer}) {
    SCOPED_TRACE(law);
    ConeRun cone(law, 1, 30);
    cone.Build();
    const std::vector<double> s = cone.Return(trial);
    EXPECT_EQ(cone.point().state, 0x2 | 0x8);
    EXPECT_NEAR(cone.Yield(s), 0, 1e-9);
    EXPECT_LT(Invariants(s).p, pa);
    ConeRun apex(law, 1, 0);
    apex.Build();
    const std::vector<double> a = apex.Return(trial);
    for (int i : {0, 1, 3}) EXPECT_NEAR(a[i], pa, 1e-12);
    EXPECT_EQ(apex.point().state, 0x1 | 0x2 | 0x8);
  }
}

TEST(ConeLaws, DruckerPragerTangentIsTheDerivativeOfTheReturn) {
  for (int choice : {1, 2, 4}) {
    SCOPED_TRACE(choice);
    ConeRun run(kDruckerPrager, choice, 10);
    run.Build();
    const std::vector<double> from{-100, -100, 0, -100}, de{1.5e-2, -1.5e-2, 4e-3, 1e-3};
    const IntPoint before = run.point();
    const std::vector<double> s = run.Update(from, de);
    ASSERT_EQ(problem->status, 0);
    ASSERT_EQ(run.point().state, 0x2 | 0x8);
    run.point().stress = s;
    const std::vector<double> D = run.Tangent(), N = run.NumericTangent(before, from, de, 1e-7);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(D[i], N[i], 1e-5 * run.E) << i;
  }
}

TEST(ConeLaws, HardenedStrengthFollowsThePlasticMultiplier) {
  // Off the meridians (shear and three different principal values) so that the rounded cone's
  // Lode dependence takes part; the plastic multiplier is read back as tr(eps_pl) / alpha_psi.
  const std::vector<double> de{1e-4, -2.5e-4, 5e-5, 2.5e-5};
  for (int law : {kDruckerPrager, kBoer}) {
    for (int choice : {1, 4}) {
      SCOPED_TRACE(testing::Message() << "law " << law << " option " << choice);
      ConeRun run(law, choice, 15);
      run.material.h_c = 300, run.material.h_phi = 2;
      run.Build();
      std::vector<double> s{-100, -100, 0, -100};
      const double apsi = ConeCoefficient(choice, 15 * kDegree);
      const double kc = std::sqrt(2.0 / 9.0 * apsi * apsi + 1.0 / 3.0), k = std::sqrt(1.0 / 3.0);
      int plastic = 0;
      for (int step = 0; step < 240; ++step) {
        const std::vector<double> next = run.Update(s, de);
        ASSERT_EQ(problem->status, 0) << step;
        s = next;
        if (run.point().state & 0x2) {
          ++plastic;
          EXPECT_NEAR(run.Yield(s), 0, 1e-3) << step;
        }
      }
      ASSERT_GT(plastic, 100);
      const std::vector<double>& e = run.point().strain_pl;
      const double lambda = (e[0] + e[1] + e[3]) / apsi;
      EXPECT_NEAR(run.point().cohesion, c + kc * 300 * lambda, 1e-9);
      EXPECT_NEAR(run.point().friction_angle, phi + k * 2 * lambda, 1e-11);
      EXPECT_GT(run.point().cohesion, c + 1);

      // The plastic modulus is the exact rate of the yield function: what the single step misses
      // falls with the square of the increment (a wrong modulus leaves a first-order miss).
      const IntPoint start = run.point();
      double miss[2];
      for (int half = 0; half < 2; ++half) {
        run.point() = start;
        std::vector<double> d = de;
        for (double& v : d) v *= 40 / (half ? 2.0 : 1.0);
        miss[half] = std::fabs(run.Yield(run.Update(s, d)));
        ASSERT_EQ(problem->status, 0);
      }
      EXPECT_GT(miss[0] / miss[1], 3.5) << miss[0] << " " << miss[1];
    }
  }
}

TEST(ConeLaws, ResidualValuesBoundTheStrengthOnTheSideItMovesTowards) {
  struct Case {
    const char* name;
    double h_c, c_res;
    double expected;  // final cohesion; 0 for unbounded growth
  };
  const Case cases[] = {
      {"hardening up to c_res", 300, c + 0.5, c + 0.5},
      {"softening down to c_res", -300, c - 0.5, c - 0.5},
      {"hardening away from c_res", 300, 2, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ConeRun run(kDruckerPrager, 1, 15);
    run.material.h_c = k.h_c, run.material.c_res = k.c_res;
    run.Build();
    std::vector<double> s{-100, -100, 0, -100};
    int relaxed = 0;
    for (int step = 0; step < 160; ++step) {
      // A failed step is repeated with half the increment, as the load stepping does.
      const IntPoint before = run.point();
      std::vector<double> next = run.Update(s, {1e-3, -2.5e-3, 5e-4, 0});
      for (double f = 0.5; problem->status == 3 && f > 1e-3; f /= 2) {
        ++relaxed;
        problem->status = 0;
        run.point() = before;
        next = run.Update(s, {1e-3 * f, -2.5e-3 * f, 5e-4 * f, 0});
      }
      ASSERT_EQ(problem->status, 0) << step;
      s = next;
      const double cohesion = run.point().cohesion;
      EXPECT_TRUE(k.h_c > 0 ? cohesion >= c : cohesion <= c) << step;
      if (k.expected != 0) {
        EXPECT_TRUE(k.h_c > 0 ? cohesion <= k.c_res : cohesion >= k.c_res) << step;
      }
      if (run.point().state & 0x2) {
        EXPECT_NEAR(run.Yield(s), 0, 1e-6) << step;
      }
    }
    EXPECT_LE(relaxed, 4);
    if (k.expected != 0) {
      EXPECT_EQ(run.point().cohesion, k.expected);
    } else {
      EXPECT_GT(run.point().cohesion, c + 1);
    }
  }
}

TEST(ConeLaws, RoundedConeFactorMeetsTheMeridiansAndItsSlopeIsTheDerivative) {
  for (int option : {1, 2, 4}) {
    for (double degrees : {5.0, 30.0, 45.0}) {
      const double x = degrees * kDegree, sn = std::sin(x);
      SCOPED_TRACE(testing::Message() << "option " << option << " phi " << degrees);
      EXPECT_NEAR(BoerConeFactor(option, x, 1), ConeCoefficient(option, x), 1e-14);
      // On the extension meridian the factor shrinks by the Mohr-Coulomb radius ratio.
      EXPECT_NEAR(BoerConeFactor(option, x, -1), ConeCoefficient(option, x) * (3 - sn) / (3 + sn), 1e-14);
      for (double s3 : {-1.0, -0.4, 0.0, 0.7, 1.0}) {
        const double h = 1e-6;
        const double numeric = (BoerConeFactor(option, x + h, s3) - BoerConeFactor(option, x - h, s3)) / (2 * h);
        EXPECT_NEAR(BoerConeFactorSlope(option, x, s3), numeric, 1e-8) << s3;
      }
    }
  }
}

TEST(ConeLaws, ElasticStepAfterYieldKeepsTheYieldedBitOnly) {
  ConeRun run(kDruckerPrager, 1, 10);
  run.Build();
  const double s1 = Nphi * 100 + 2 * c * std::sqrt(Nphi);
  run.Return({-100, -s1 - 50, 0, -100});
  ASSERT_EQ(run.point().state, 0x2 | 0x8);
  run.Return({-100, -100, 0, -100});
  EXPECT_EQ(run.point().state, 0x2);
  EXPECT_EQ(run.point().plastic_state[1], 0);
  EXPECT_EQ(run.Tangent(), run.Elastic());
}

TEST(ConeLaws, RoundedConeNeedsPlaneStrainOrAxisymmetricPoints) {
  ConeRun run(kBoer, 1, 10, "T3s_PlaneStress");
  run.Build();
  EXPECT_THROW(run.Return({-10, -50, 5}), RunStop);
  EXPECT_NE(Log().Errors().find("Internal error in function: GetI3s_Boer. Element #1"), std::string::npos);
}


// Newton's iterates of one load step on a block in one-dimensional compression (εyy only, so
// q = 2G|εyy| and von Mises yields at εy = y/(2G)): the first overshoots to 1.25 εy, the second
// comes back to εy/1.2, which the block carries elastically. The step's result is the elastic
// state D·ε exactly, without plastic strain: the update starts from the state at the start of the
// step, not from the rejected iterate.
TEST(StepStart, AnIterateBeyondYieldLeavesNothingWhenTheStepEndsBelowIt) {
  for (const bool from_start : {true, false}) {
    SCOPED_TRACE(from_start);
    LawRun run(kMises);
    run.material.y = 100, run.material.h = 0;
    run.Build();
    problem->eta = 1;
    Element& e = run.element();
    if (from_start) e.step_points = e.int_points;
    const double G = run.G(), yield = run.material.y / (2 * G), target = -yield / 1.2, overshoot = -1.25 * yield;
    run.nodes[2].du = {0, overshoot};
    T3s_StressSetup(e);
    ASSERT_EQ(problem->status, 0);
    ASSERT_TRUE(run.point().state & 0x2);  // the iterate yielded
    run.nodes[2].du = {0, target - overshoot};
    T3s_StressSetup(e);
    ASSERT_EQ(problem->status, 0);
    const IntPoint& p = run.point();
    double plastic = 0;
    for (double v : p.strain_pl) plastic = std::max(plastic, std::fabs(v));
    const double elastic[4] = {run.Dps(0, 1) * target, run.Dps(1, 1) * target, 0, run.Dps(3, 1) * target};
    if (!from_start) {
      // The incremental update that every iterate commits keeps the rejected iterate's yielding.
      EXPECT_GT(plastic, 1e-6);
      continue;
    }
    EXPECT_EQ(plastic, 0.0);
    EXPECT_FALSE(p.state & 0x2);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(p.stress[i], elastic[i], 1e-9 * run.material.y) << i;
    EXPECT_NEAR(p.strain[1], target, 1e-15);
  }
}

}  // namespace
}  // namespace velt::fesolver
