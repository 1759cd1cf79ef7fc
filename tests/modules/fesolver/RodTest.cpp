// The rods of the one-dimensional model against the bar's closed forms: stiffness EA/L for
// either type and any length, the crack spring of the cracked element, the thermal stress of a
// bar held at both ends, and the stresses and forces of a stretched bar.

#include "ElementFixture.h"
#include "elements/types/Rod.h"

#include <gtest/gtest.h>

namespace velt::fesolver {
namespace {

struct RodRun : HandRun {
  explicit RodRun(const char* type) : HandRun(type) {
    material.ea = 10;
    material.a = 1;
    material.ax = 1e-5;
    material.tc11 = 8;
    problem->solution_flags |= kSymmetric;
  }
  Element& Bar(double x1, double x2) {
    AddNode(x1, 0);
    AddNode(x2, 0);
    const int k = static_cast<int>(nodes.size());
    return AddElement({k - 2, k - 1});
  }
};

TEST(Rod, R1DStiffnessIsEAOverL) {
  RodRun run("R1D");
  Element& e = run.Bar(0, 2);
  R1D_ElementSetup(e);
  EXPECT_EQ(e.stiffmat, (std::vector<double>{5, -5, 5}));
  problem->solution_flags &= ~kSymmetric;
  R1D_ElementSetup(e);
  EXPECT_EQ(e.stiffmat, (std::vector<double>{5, -5, -5, 5}));
}

TEST(Rod, Rc1DStiffnessIsEAOverLForAnyLength) {
  for (double L : {0.5, 2.0, 7.0}) {
    RodRun run("Rc1D");
    Element& e = run.Bar(1, 1 + L);  // element 1: uncracked
    Rc1D_ElementSetup(e);
    // Packed (u1, w1, u2, w2): u and w each act as a bar of stiffness EA/L, and together.
    const double k = 10 / L;
    const std::vector<double> expected = {k, k, -k, -k, k, -k, -k, k, k, k};
    ASSERT_EQ(e.stiffmat.size(), 10u);
    for (size_t i = 0; i < 10; ++i) EXPECT_NEAR(e.stiffmat[i], expected[i], 1e-12 * k) << "L " << L << " entry " << i;
  }
}

TEST(Rod, CrackedRc1DHalvesTheEnrichedBarAndAddsTheSpring) {
  RodRun run("Rc1D");
  run.Bar(0, 1);
  Element& e = run.Bar(1, 5);  // element 2 carries the crack
  ASSERT_TRUE(Rc1DCrackElement(e));
  Rc1D_ElementSetup(e);
  // Only point 1 stretches w: EA/(2L) on the w block, plus Tc/4 on each (w, w) entry.
  const double k = 10.0 / 4, half = k / 2, t = 8.0 / 4;
  EXPECT_NEAR(e.stiffmat[0], k, 1e-12);
  EXPECT_NEAR(e.stiffmat[4], half + t, 1e-12);   // (w1, w1)
  EXPECT_NEAR(e.stiffmat[6], -half + t, 1e-12);  // (w1, w2)
  EXPECT_NEAR(e.stiffmat[9], half + t, 1e-12);   // (w2, w2)
  // Opening w1 = w2 = 1 pulls with the spring only: Tc/2 on each node.
  for (Node* n : e.node) n->du = {0, 1};
  problem->eta = 1;
  problem->solution_flags |= kFinalUpdate;
  Rc1D_StressSetup(e);
  EXPECT_NEAR(e.eq_force[1], 4.0, 1e-12);
  EXPECT_NEAR(e.eq_force[3], 4.0, 1e-12);
}

TEST(Rod, HeatedBarHeldAtBothEndsCarriesMinusEAlphaT) {
  RodRun run("R1D");
  Element& e = run.Bar(0, 3);
  TemperatureLoad t1{20, 0, 0}, t2{40, 0, 0};
  auxiliary->load_histories[0].factor = 1;
  e.node[0]->temperature = &t1;
  e.node[1]->temperature = &t2;
  problem->load_type = 1;
  R1D_EquivForces(e);
  const double s = -10 * 1e-5 * 30;  // mean temperature 30
  EXPECT_NEAR(e.int_points[0].stress_in[0], s, 1e-15);
  EXPECT_NEAR(e.eq_force[0], -s, 1e-15);
  EXPECT_NEAR(e.eq_force[1], s, 1e-15);
  // Held ends: no displacement; the first iteration applies the thermal stress.
  problem->eta = 1;
  problem->forceddisp_factor = 1;
  problem->solution_flags |= kFinalUpdate;
  R1D_StressSetup(e);
  EXPECT_NEAR(e.int_points[0].stress[0], s, 1e-15);
}

TEST(Rod, StretchedBarStressAndTrialForces) {
  RodRun run("R1D");
  Element& e = run.Bar(0, 2);
  e.node[0]->du = {0.0};
  e.node[1]->du = {0.1};
  problem->eta = 0.5;
  R1D_StressSetup(e);  // trial: stress kept, forces from the trial stress
  EXPECT_EQ(e.int_points[0].stress[0], 0.0);
  const double sigma = 10 * 0.05 / 2;
  EXPECT_NEAR(e.eq_force[0], -sigma, 1e-15);
  problem->solution_flags |= kFinalUpdate;
  R1D_StressSetup(e);
  EXPECT_NEAR(e.int_points[0].stress[0], sigma, 1e-15);
}

TEST(Rod, LoadKindsOutsideTheBarsReach) {
  RodRun run("R1D");
  Element& e = run.Bar(0, 1);
  problem->load_type = 2;
  EXPECT_THROW(R1D_EquivForces(e), RunStop);
  EXPECT_NE(Log().Errors().find("Error in subroutine: EquivForces - unsupported type of load. Element #1\n"),
            std::string::npos);
  RodRun crack("Rc1D");
  Element& c = crack.Bar(0, 1);
  c.eq_force.assign(4, 3.0);
  Rc1D_EquivForces(c);
  EXPECT_EQ(c.eq_force, std::vector<double>(4, 0.0));
  crack.material.tc11 = 0;
  EXPECT_THROW(Rc1D_ElementSetup(c), RunStop);
  EXPECT_NE(Log().Errors().find("Element 1 has 0.0 for Crack stiffness (Tc)"), std::string::npos);
}

}  // namespace
}  // namespace velt::fesolver
