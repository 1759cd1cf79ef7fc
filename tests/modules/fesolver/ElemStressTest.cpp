// The stress update of one point by law: elastic D de + committed stress + the first-iteration
// share of the initial stress; Kelvin and Maxwell chains decaying by exp(-x) and taking the
// share (1 - exp(-x)) / x of the increment, only in the first iteration of a step.

#include "ElementFixture.h"
#include "elements/material/ElemStress.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velt::fesolver {
namespace {

struct PointRun : HandRun {
  explicit PointRun(int law) {
    material.law = law;
    material.viscoelastic.modulus = 1000;
    material.viscoelastic.num_mu = 1;
    material.viscoelastic.time_mu = {1 / 0.014732466};  // one unit of the scaled chain time
    material.viscoelastic.Cmu = {500};
    material.viscoelastic.Emu = {250};
    AddNode(0, 0), AddNode(1, 0), AddNode(0, 1);
    AddElement({0, 1, 2});
    problem->current_time = 2;
    problem->time_increment = 1;  // x = (2/1) - (1/1) = 1
  }
  IntPoint& point() { return elements[0].int_points[0]; }
};

TEST(StressUpdate, ElasticAddsCommittedAndInitialStressShare) {
  PointRun run(kElastic);
  run.point().stress = {1, 2, 3, 4};
  run.point().stress_in = {10, 10, 10, 10};
  problem->forceddisp_factor = 1;
  const double de[4] = {1e-3, 0, 0, 0};
  double s[4];
  StressUpdate(run.elements[0], run.point(), s, de);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(s[i], run.Dps(i, 0) * 1e-3 + (i + 1) + 10, 1e-12);
  problem->forceddisp_factor = 0;
  StressUpdate(run.elements[0], run.point(), s, de);
  EXPECT_NEAR(s[0], run.Dps(0, 0) * 1e-3 + 1, 1e-12);
}

TEST(StressUpdate, ViscousChainsMoveOnlyInTheFirstIteration) {
  const double decay = std::exp(-1.0), share = 1 - std::exp(-1.0);
  for (int law : {kKelvin, kMaxwell}) {
    SCOPED_TRACE(law);
    PointRun run(law);
    run.E = 1000;  // the viscoelastic matrix uses the chain modulus
    std::vector<double>& row = law == kKelvin ? run.point().strain_mu[0] : run.point().stress_mu[0];
    row.assign(4, 2.0);
    run.point().stress = {1, 1, 1, 1};
    const double de[4] = {1e-3, 0, 0, 0};
    double s[4];
    problem->solution_flags &= ~kFirstIteration;
    StressUpdate(run.elements[0], run.point(), s, de);
    EXPECT_EQ(row, std::vector<double>(4, 2.0));
    EXPECT_NEAR(s[0], run.Dps(0, 0) * 1e-3 + 1, 1e-12);

    problem->solution_flags |= kFirstIteration;
    StressUpdate(run.elements[0], run.point(), s, de);
    for (int k = 0; k < 4; ++k) {
      // Kelvin: the increment's strain (de itself) times E'/C; Maxwell: its stress times Emu/E'.
      const double expected = law == kKelvin ? decay * 2 + share * de[k] * 1000 / 500
                                             : decay * 2 + share * run.Dps(k, 0) * 1e-3 * 250 / 1000;
      EXPECT_NEAR(row[k], expected, 1e-12) << k;
    }
    EXPECT_NEAR(s[0], run.Dps(0, 0) * 1e-3 + 1, 1e-12);
  }
}

TEST(StressUpdate, UnknownLawOrComplianceStops) {
  PointRun run(kKelvin);
  run.material.flow_kind = 2;
  double s[4], de[4] = {};
  EXPECT_THROW(StressUpdate(run.elements[0], run.point(), s, de), RunStop);
  EXPECT_NE(Log().Errors().find("Unknown compliance function. Element #1"), std::string::npos);
  run.material.law = 12;
  EXPECT_THROW(StressUpdate(run.elements[0], run.point(), s, de), RunStop);
  EXPECT_NE(Log().Errors().find("Unsupported material type. Element #1"), std::string::npos);
}

}  // namespace
}  // namespace velt::fesolver
