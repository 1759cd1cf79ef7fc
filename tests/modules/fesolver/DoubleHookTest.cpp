// Double Hooke at one plane-strain point: loading with E raises the largest stress norm, a fall
// of the norm in the first iteration of a step moves the point to eur, and reloading past the
// largest norm is split there. With the same Poisson ratio both matrices are multiples of one
// matrix, so along one strain direction the stress is a multiple k of one vector and the
// expected values follow from the scalar history: load -10, unload +6 with eur = 3E, reload
// 6 more with eur and the rest with E.

#include "ElementFixture.h"
#include "elements/material/ElemStress.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velt::fesolver {
namespace {

struct DoubleHookRun : HandRun {
  explicit DoubleHookRun(double eur) {
    material.law = kDoubleHook;
    material.eur = eur;
    AddNode(0, 0), AddNode(1, 0), AddNode(0, 1);
    AddElement({0, 1, 2});
    problem->forceddisp_factor = 0;
  }
  IntPoint& point() { return elements[0].int_points[0]; }
  // A committed update along the yy strain direction; returns k with stress = k * column/E.
  double Step(double eyy, bool first_iteration) {
    problem->solution_flags |= kFinalUpdate;
    if (first_iteration)
      problem->solution_flags |= kFirstIteration;
    else
      problem->solution_flags &= ~kFirstIteration;
    const double de[4] = {0, eyy, 0, 0};
    double s[4];
    StressUpdate(elements[0], point(), s, de);
    point().stress.assign(s, s + 4);
    for (int i : {0, 1, 3}) EXPECT_NEAR(s[i] / Dps(i, 1), s[1] / Dps(1, 1), 1e-9);
    return s[1] / (Dps(1, 1) / E);
  }
  double Norm(double k) const {
    return std::fabs(k) * std::sqrt(Dps(0, 1) * Dps(0, 1) + Dps(1, 1) * Dps(1, 1) + Dps(3, 1) * Dps(3, 1)) / E;
  }
};

TEST(DoubleHook, UnloadsWithEurAndSplitsReloadingAtTheLargestNorm) {
  DoubleHookRun run(30000);  // E = 10000
  EXPECT_NEAR(run.Step(-1e-3, true), -10, 1e-9);
  EXPECT_NEAR(run.point().visco_state[0], run.Norm(10), 1e-9);

  // A falling norm outside the first iteration stays on the loading branch.
  run.point().stress.assign(4, 0.0);
  run.Step(-1e-3, true);
  EXPECT_NEAR(run.Step(2e-4, false), -8, 1e-9);
  EXPECT_EQ(run.point().state & kLoadingModulus, kLoadingModulus);
  run.Step(-2e-4, true);  // back to -10, not past the largest norm

  problem->solution_flags &= ~kAssembleStiffness;
  EXPECT_NEAR(run.Step(2e-4, true), -4, 1e-9);
  EXPECT_EQ(run.point().state & kLoadingModulus, 0);
  EXPECT_TRUE(problem->solution_flags & kAssembleStiffness);

  // Reloading by 1e-3: 2e-4 of it with eur back to -10, the remaining 8e-4 with E.
  problem->solution_flags &= ~kAssembleStiffness;
  EXPECT_NEAR(run.Step(-1e-3, false), -18, 1e-9);
  EXPECT_EQ(run.point().state & kLoadingModulus, kLoadingModulus);
  EXPECT_TRUE(problem->solution_flags & kAssembleStiffness);
  EXPECT_NEAR(run.point().visco_state[0], run.Norm(18), 1e-9);

  // A reloading step that starts exactly at the largest norm is taken wholly with E.
  run.Step(1e-4, true);  // unload to -15
  run.point().visco_state[0] = run.Norm(15);
  EXPECT_NEAR(run.Step(-1e-4, false), -16, 1e-9);
}

TEST(DoubleHook, EurEqualToEIsLinearElasticity) {
  DoubleHookRun run(10000);
  EXPECT_NEAR(run.Step(-1e-3, true), -10, 1e-9);
  EXPECT_NEAR(run.Step(5e-4, true), -5, 1e-9);
  EXPECT_NEAR(run.Step(-1e-3, true), -15, 1e-9);
  EXPECT_EQ(run.point().state, kLoadingModulus);
  EXPECT_EQ(run.point().visco_state[0], 0);
}

}  // namespace
}  // namespace velt::fesolver
