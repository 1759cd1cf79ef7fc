// Modified Cam clay at one plane-strain point against the critical-state closed forms: the
// normally consolidated line has slope lambda in e - ln p', undrained and drained triaxial
// compression end on the critical state line J = M |p| (undrained at the mean stress that
// the volume balance gives, drained on the 3:1 total-stress path), hardening left of -pc/2 and
// softening right of it, and the tangent against a central difference of the update.

#include "ElementFixture.h"
#include "elements/material/ElemStress.h"
#include "elements/material/plastic/CamClay.h"
#include "solvers/Invariants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace velt::fesolver {
namespace {

constexpr double M = 1.0, kappa = 0.01, lambda = 0.1, e0 = 1.5;

struct CamClayRun : HandRun {
  // A point at isotropic stress p0 (negative) with preconsolidation pressure pc, its bulk
  // modulus the pressure-dependent one of p0.
  CamClayRun(double p0, double pc) {
    material.law = kCamClay;
    material.mcs = M, material.kappa = kappa, material.lambda = lambda, material.e_in = e0;
    AddNode(0, 0), AddNode(1, 0), AddNode(0, 1);
    AddElement({0, 1, 2});
    IntPoint& p = point();
    p.stress = {p0, p0, 0, p0};
    p.strain.assign(4, 0.0);
    p.strain_pl.assign(4, 0.0);
    p.void_ratio = e0;
    p.precons_pressure = pc;
    p.bulk_modulus = -p0 * (1 + e0) / kappa;
    problem->solution_flags |= kFinalUpdate | kFirstIteration;
    problem->ystol = 1e-9;
  }
  IntPoint& point() { return elements[0].int_points[0]; }
  // One update; committed like the element does: the stress and the total strain.
  std::vector<double> Update(const std::vector<double>& de, bool commit) {
    if (commit)
      problem->solution_flags |= kFinalUpdate;
    else
      problem->solution_flags &= ~kFinalUpdate;
    std::vector<double> out(4);
    StressUpdate(elements[0], point(), out.data(), de.data());
    if (commit) {
      point().stress = out;
      for (int i = 0; i < 4; ++i) point().strain[i] += de[i];
    }
    return out;
  }
};

double Mean(const std::vector<double>& s) { return (s[0] + s[1] + s[3]) / 3; }
double J(const std::vector<double>& s) {
  const double p = Mean(s);
  const double d0 = s[0] - p, d1 = s[1] - p, d3 = s[3] - p;
  return std::sqrt((d0 * d0 + d1 * d1 + d3 * d3) / 2 + s[2] * s[2]);
}

TEST(CamClay, NormallyConsolidatedLineHasSlopeLambda) {
  CamClayRun run(-100, 100);
  const double d = -2e-5;
  while (Mean(run.point().stress) > -200) {
    run.Update({d, d, 0, d}, true);
    ASSERT_EQ(problem->status, 0);
  }
  const IntPoint& p = run.point();
  // Isotropic compression stays on the NCL: p = -pc; the void ratio falls with compaction.
  EXPECT_NEAR(Mean(p.stress), -p.precons_pressure, 1e-6);
  EXPECT_NEAR(J(p.stress), 0, 1e-9);
  const double slope = (p.void_ratio - e0) / std::log(-Mean(p.stress) / 100);
  EXPECT_NEAR(slope, -lambda, 0.02 * lambda);
  EXPECT_EQ(p.state & 0xA, 0xA);
}

TEST(CamClay, UndrainedCompressionEndsOnTheCriticalStateLine) {
  // Constant volume: the void ratio stays e0 and the bulk modulus stays K0 = |p0|/kappa*, so the
  // elastic volume change (p - p0)/K0 balances the plastic one, and pc = pc0 exp(-theta ev_p).
  // At critical state pc = 2|p|: 2r = exp((1 - r) kappa / (lambda - kappa)), r = |p|/|p0|.
  CamClayRun run(-100, 100);
  for (int i = 0; i < 3000; ++i) {
    run.Update({5e-5, -1e-4, 0, 5e-5}, true);
    ASSERT_EQ(problem->status, 0) << i;
  }
  double lo = 0.3, hi = 1.0;  // bisection of 2r - exp((1 - r) kappa/(lambda - kappa))
  for (int i = 0; i < 100; ++i) {
    const double r = (lo + hi) / 2;
    (2 * r - std::exp((1 - r) * kappa / (lambda - kappa)) > 0 ? hi : lo) = r;
  }
  const std::vector<double>& s = run.point().stress;
  EXPECT_NEAR(-Mean(s) / 100, lo, 1e-4);
  EXPECT_NEAR(J(s) / -Mean(s), M, 1e-3);
  EXPECT_NEAR(run.point().void_ratio, e0, 1e-12);
}

TEST(CamClay, DrainedCompressionEndsOnTheCriticalStateLine) {
  // The lateral stress stays at s3 = -100: the path p = s3 + (s1 - s3)/3 meets J = M|p| at
  // s1 - s3 = -M|s3| / (1/sqrt3 - M/3).
  CamClayRun run(-100, 100);
  const double s3 = -100;
  for (int i = 0; i < 3000; ++i) {
    // The lateral strain that keeps the lateral stress: secant iteration on trial updates.
    auto lateral = [&](double x) { return run.Update({x, -1e-4, 0, x}, false)[0] - s3; };
    double x0 = 0, x1 = 5e-5, f0 = lateral(x0), f1 = lateral(x1);
    for (int k = 0; k < 50 && std::fabs(f1) > 1e-9; ++k) {
      const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
      x0 = x1, f0 = f1, x1 = x2, f1 = lateral(x1);
    }
    run.Update({x1, -1e-4, 0, x1}, true);
    ASSERT_EQ(problem->status, 0) << i;
  }
  const std::vector<double>& s = run.point().stress;
  const double dev = -M * 100 / (1 / std::sqrt(3.0) - M / 3);
  EXPECT_NEAR(s[0], s3, 1e-6);
  EXPECT_NEAR(s[3], s3, 1e-6);
  EXPECT_NEAR(s[1] - s3, dev, 0.01 * std::fabs(dev));
  EXPECT_NEAR(J(s) / -Mean(s), M, 0.01);
}

TEST(CamClay, HardensLeftOfTheCriticalStateAndSoftensRightOfIt) {
  struct Case {
    double p0;
    bool hardens;
  };
  for (const Case& c : {Case{-80, true}, Case{-20, false}}) {
    SCOPED_TRACE(c.p0);
    CamClayRun run(c.p0, 100);
    // Shear at constant volume until the point yields.
    for (int i = 0; i < 2000 && !(run.point().state & 0x2); ++i) run.Update({1e-4, -1e-4, 0, 0}, true);
    ASSERT_TRUE(run.point().state & 0x2);
    const IntPoint& p = run.point();
    const double pm = Mean(p.stress);
    EXPECT_EQ(pm < -p.precons_pressure / 2, c.hardens);
    EXPECT_EQ(p.precons_pressure > 100, c.hardens);
    EXPECT_EQ(p.plastic_state[0] > 0, c.hardens);
    EXPECT_NEAR(J(p.stress) * J(p.stress) / (M * M) + pm * (pm + p.precons_pressure), 0, 1e-6);
  }
}

TEST(CamClay, ElasticInsideTheEllipseAndTheLoadingCheck) {
  CamClayRun run(-50, 100);
  const std::vector<double> de = {1e-5, -1e-5, 0, 0};
  const std::vector<double> s = run.Update(de, true);
  // K0 = 50 * 2.5 / 0.01 = 12500, G = 1.5 K (1 - 2nu)/(1 + nu): the plane-strain deviator 2G de.
  const double G = 1.5 * 12500 * 0.4 / 1.3;
  EXPECT_NEAR(s[0] - (-50), 2 * G * 1e-5, 1e-9);
  EXPECT_NEAR(s[1] - (-50), -2 * G * 1e-5, 1e-9);
  EXPECT_EQ(run.point().precons_pressure, 100);
  EXPECT_EQ(run.point().state, kLoadingModulus);  // never yielded: nothing cleared

  // A yielded point on its loading branch whose elastic step points outwards (more of the same
  // shear) warns and leaves the loading branch.
  run.point().state = 0xA;
  run.Update(de, true);
  EXPECT_NE(Log().Errors().find("Warning : Function LoadingConditionPlastic: unloading with incorrect direction, element #1 "),
            std::string::npos);
  EXPECT_EQ(run.point().state, 0x2);

  // Without a critical-state slope (none given, no friction angle to derive it from) the
  // ellipse has no size: the update stops with a clear message.
  run.material.mcs = 0;
  EXPECT_THROW(run.Update(de, false), RunStop);
  EXPECT_NE(Log().Errors().find("Element 1 has 0.0 for slope of the critical state line (Mcs)"), std::string::npos);
}

TEST(CamClay, TooManyLocalIterationsFailTheStepAndWriteNothing) {
  CamClayRun run(-100, 100);
  problem->maxysiterations = 0;
  const std::vector<double> de = {-1e-3, -1e-3, 0, -1e-3};
  const std::vector<double> s = run.Update(de, false);
  problem->solution_flags |= kFinalUpdate;
  std::vector<double> out(4);
  StressUpdate(run.elements[0], run.point(), out.data(), de.data());
  EXPECT_EQ(problem->status, 3);
  EXPECT_EQ(out, s);  // the trial stress
  EXPECT_NEAR(out[0], -100 - 3 * 25000 * 1e-3, 1e-6);  // K0 = 100 * 2.5 / 0.01
  EXPECT_EQ(run.point().precons_pressure, 100);
  EXPECT_EQ(run.point().state, kLoadingModulus);
}

TEST(CamClay, TangentMatchesTheUpdateForSmallIncrements) {
  CamClayRun run(-90, 100);
  for (int i = 0; i < 2000 && !(run.point().state & 0x2); ++i) run.Update({1e-4, -1e-4, 0, 0}, true);
  run.Update({1e-4, -2e-4, 0, 0}, true);  // one more plastic step: H and the moduli are the point's
  ASSERT_EQ(run.point().state & 0xA, 0xA);
  std::vector<double> D(16);
  DTangent(run.elements[0], run.point(), D.data());
  const std::vector<double> rest = run.Update({0, 0, 0, 0}, false);
  // Directions that keep loading the point: further shear, and compaction on the hardening side.
  const std::vector<std::vector<double>> directions = {{1, -2, 0, 0}, {-1, -1, 0, -1}, {0.5, -1, 0.3, 0.2}};
  for (const std::vector<double>& v : directions) {
    const double h = 1e-9;
    std::vector<double> de(4);
    for (int k = 0; k < 4; ++k) de[k] = h * v[k];
    const std::vector<double> s = run.Update(de, false);
    for (int i = 0; i < 4; ++i) {
      double Dv = 0;
      for (int k = 0; k < 4; ++k) Dv += D[i * 4 + k] * v[k];
      EXPECT_NEAR((s[i] - rest[i]) / h, Dv, 2e-3 * std::fabs(D[0])) << i;
    }
  }
}

}  // namespace
}  // namespace velt::fesolver
