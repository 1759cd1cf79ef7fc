// The element loads at one integration point of a plane-strain triangle, against values worked
// out by hand: nodal forces of a uniform stress and of self-weight, the restrained thermal
// stress, the geostatic K0 stress and Cam clay's preconsolidation pressure.

#include "RunContext.h"
#include "elements/misc/ElemLoad.h"
#include "share/Problem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velt::fesolver {
namespace {

// Calls one load routine at a time on a hand-built triangle. A test hangs a load record on the
// element or its nodes by pointer, then passes the fixture's B, N, NT or D to the routine, so no
// element setup runs first. Results come back as a nodal vector R, as stresses stored on the
// integration point, or in the element's own force vector. The global problem and auxiliary
// records must exist before a call, because the load history factor and the times are read from
// there.
constexpr double E = 10000, nu = 0.3;
// For these constants lam is about 5769.2 and G about 3846.2. nu must stay below 0.5, since 1 - 2
// nu is a divisor here and in the thermal test.
constexpr double lam = E * nu / ((1 + nu) * (1 - 2 * nu)), G = E / (2 * (1 + nu));

// The triangle (0,0), (1,0), (0,1) at its centroid, area 1/2.
class ElementLoads : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().Clear();
    Log().SetEcho(false);
    AllocateProblem();
    AllocateAuxiliary();
    problem->model = 5;
    // Sized once, before the element takes the nodes' addresses below; growing the vector later
    // would leave those pointers dangling.
    auxiliary->nodes.resize(3);
    const double xy[3][2] = {{0, 0}, {1, 0}, {0, 1}};
    for (int i = 0; i < 3; ++i) {
      auxiliary->nodes[i].number = i + 1;
      auxiliary->nodes[i].x = xy[i][0];
      auxiliary->nodes[i].y = xy[i][1];
    }
    ASSERT_TRUE(FillElementDefinition(def_, "T3s_PlaneStrain", 2));
    material_.name = "clay";
    element_.number = 7;
    element_.definition = &def_;
    element_.material = &material_;
    for (Node& n : auxiliary->nodes) element_.node.push_back(&n);
    element_.LM = {0, 1, 2, 3, 4, 5};
    auxiliary->load_histories[0].factor = 1;
  }
  void TearDown() override {
    FreeProblem();
    FreeAuxiliary();
    Log().SetEcho(true);
  }
  // Clearing the log first ties the returned text to this call. EXPECT_THROW is not fatal, so a
  // missing stop is reported and the log is still returned for the caller's search.
  std::string StopMessage(const std::function<void()>& call) {
    Log().Clear();
    EXPECT_THROW(call(), RunStop);
    return Log().Errors();
  }

  ElementDefinition def_;
  Material material_;
  Element element_;
  IntPoint point_;
  // B of the triangle (rows xx, yy, xy, zz), N and NT at the centroid.
  const double B_[24] = {-1, 0, 1, 0, 0, 0,  0, -1, 0, 0, 0, 1,  -1, -1, 0, 1, 1, 0,  0, 0, 0, 0, 0, 0};
  // N_ holds the x row only, so node k's shape function sits at index 2k. NT_ has a row per DOF
  // and a column per direction.
  const double N_[6] = {1.0 / 3, 0, 1.0 / 3, 0, 1.0 / 3, 0};
  const double NT_[12] = {1.0 / 3, 0, 0, 1.0 / 3, 1.0 / 3, 0, 0, 1.0 / 3, 1.0 / 3, 0, 0, 1.0 / 3};
  const double D_[16] = {lam + 2 * G, lam, 0, lam,  lam, lam + 2 * G, 0, lam,  0, 0, G, 0,  lam, lam, 0, lam + 2 * G};
  // R is per unit area, so tests that want nodal forces multiply by this.
  const double area_ = 0.5;
};

TEST_F(ElementLoads, UniformInitialStressGivesSelfEquilibratedNodalForces) {
  VectorLoad istress;
  istress.value[0] = -10;
  istress.value[1] = -20;
  istress.value[2] = 4;
  istress.value[3] = -8;
  element_.istress = &istress;
  double R[6];
  InitialStressLoading(element_, point_, B_, R);
  // Node 2 takes A sxx in x and A txy in y; node 3 takes A syy in y (by hand).
  EXPECT_DOUBLE_EQ(R[2] * area_, -10 * 0.5);
  EXPECT_DOUBLE_EQ(R[3] * area_, 4 * 0.5);
  EXPECT_DOUBLE_EQ(R[5] * area_, -20 * 0.5);
  // In x, node 1 takes -sxx - txy = 10 - 4 = 6, and 6 - 10 + 4 = 0.
  EXPECT_NEAR(R[0] + R[2] + R[4], 0, 1e-12);
  EXPECT_NEAR(R[1] + R[3] + R[5], 0, 1e-12);
  // The zz row of B is zero, so szz = -8 never reaches R and only this check covers it.
  EXPECT_EQ(point_.stress_in, (std::vector<double>{-10, -20, 4, -8}));
}

TEST_F(ElementLoads, SelfWeightGoesAThirdToEachNodeAndFollowsTheHistory) {
  auxiliary->load_histories[0].factor = 0.5;
  ScalarLoad weight{-20, 0};
  element_.gravity = &weight;
  double R[6];
  GravityLoading(element_, NT_, R, 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(R[2 * i], 0);
    EXPECT_DOUBLE_EQ(R[2 * i + 1] * area_, -20 * 0.5 * area_ / 3);
  }
}

TEST_F(ElementLoads, RestrainedThermalStressIsEAlphaTOverOneMinusTwoNu) {
  TemperatureLoad t{10, 0, 0};
  for (Node* n : element_.node) n->temperature = &t;
  material_.ax = material_.ay = material_.az = 1e-5;
  double R[6];
  ThermalLoading(element_, point_, D_, N_, B_, R);
  // Full restraint gives -(3 lam + 2 G) alpha T = -25000 * 1e-4 = -2.5 in each normal direction.
  const double s = -E * 1e-5 * 10 / (1 - 2 * nu);
  ASSERT_EQ(point_.stress_in.size(), 4u);
  EXPECT_NEAR(point_.stress_in[0], s, 1e-12);
  EXPECT_NEAR(point_.stress_in[1], s, 1e-12);
  EXPECT_NEAR(point_.stress_in[2], 0, 1e-12);
  EXPECT_NEAR(point_.stress_in[3], s, 1e-12);
  // A node without a temperature record contributes nothing.
  element_.node[2]->temperature = nullptr;
  // A fresh point keeps the first call's stress out of the result. Two nodes at 10 interpolate to
  // 20/3, hence two thirds of s.
  IntPoint other;
  ThermalLoading(element_, other, D_, N_, B_, R);
  EXPECT_NEAR(other.stress_in[0], s * 2 / 3, 1e-12);
}

TEST_F(ElementLoads, PorePressureAtThePointIsInterpolatedAndAccumulated) {
  ScalarLoad p[3] = {{10, 0}, {20, 0}, {30, 0}};
  for (int i = 0; i < 3; ++i) element_.node[i]->porepressure = &p[i];
  double R[6];
  PorePressureLoading(element_, point_, N_, B_, R);
  // The repeated call separates the two fields: the increment is replaced and stays 20, while the
  // total grows to 40. R follows the increment, so it is 20 as well.
  PorePressureLoading(element_, point_, N_, B_, R);
  EXPECT_EQ(point_.dstress_pore, (std::vector<double>{20, 20, 0, 20}));
  EXPECT_EQ(point_.stress_pore, (std::vector<double>{40, 40, 0, 40}));
  EXPECT_DOUBLE_EQ(R[2], 20);  // node 2: B^T s, x row
}

TEST_F(ElementLoads, GeostaticStressIsK0TimesTheVerticalStress) {
  ScalarLoad sv[3] = {{-10, 0}, {-20, 0}, {-30, 0}};
  for (int i = 0; i < 3; ++i) element_.node[i]->k0gravity = &sv[i];
  material_.k0 = nu / (1 - nu);
  K0GravityLoading(element_, point_, N_);
  const double k0 = 0.3 / 0.7;
  ASSERT_EQ(point_.stress.size(), 4u);
  EXPECT_NEAR(point_.stress[0], -20 * k0, 1e-12);
  EXPECT_NEAR(point_.stress[1], -20, 1e-12);
  EXPECT_EQ(point_.stress[2], 0);
  EXPECT_NEAR(point_.stress[3], -20 * k0, 1e-12);

  // Only the definition changes, so the stop can come from nothing but the element type.
  ElementDefinition plane_stress;
  ASSERT_TRUE(FillElementDefinition(plane_stress, "T3s_PlaneStress", 2));
  element_.definition = &plane_stress;
  EXPECT_NE(StopMessage([&] { K0GravityLoading(element_, point_, N_); })
                .find("Internal Error: in function K0GravityLoading - unsupported element type. Element #7"),
            std::string::npos);
}

TEST_F(ElementLoads, CamClayPreconsolidationFromTheK0State) {
  ScalarLoad sv{-100, 0};
  for (Node* n : element_.node) n->k0gravity = &sv;
  material_.law = kCamClay;
  material_.k0 = 0.5;
  material_.mcs = 1.2;
  material_.kappa = 0.02;
  material_.lambda = 0.1;
  material_.ocr = 2;
  point_.void_ratio = 0.8;
  K0GravityLoading(element_, point_, N_);
  // pc = OCR * 100 * (3 (1 - K0)^2 / (M^2 (2 K0 + 1)) + (2 K0 + 1) / 3)
  const double pc = 200 * (0.75 / (1.44 * 2) + 2.0 / 3);
  EXPECT_NEAR(point_.precons_pressure, pc, 1e-9);
  EXPECT_NEAR(point_.bulk_modulus, pc / 0.02 / 1.8, 1e-6);
  // A larger stored pressure stays, and the modulus follows it.
  IntPoint stored;
  stored.void_ratio = 0.8;
  // 300 exceeds the computed 185.4, so the larger value must win.
  stored.precons_pressure = 300;
  K0GravityLoading(element_, stored, N_);
  EXPECT_EQ(stored.precons_pressure, 300);
  EXPECT_NEAR(stored.bulk_modulus, 300 / 0.02 / 1.8, 1e-9);

  // Mcs squared is a divisor in pc, so a zero slope has to stop the run.
  material_.mcs = 0;
  EXPECT_NE(StopMessage([&] { InitCAMclayModel(element_, point_); })
                .find("Element 7 has 0.0 for slope of the critical state line (Mcs)"),
            std::string::npos);
}

TEST_F(ElementLoads, PrescribedDisplacementForcesAreMinusKTimesU) {
  auto K = [](int i, int j) { return i == j ? 10.0 : 1.0 / (1 + i + j); };
  // Upper triangle packed row by row, 21 entries; starting c at r keeps that order.
  for (int r = 0; r < 6; ++r)
    for (int c = r; c < 6; ++c) element_.stiffmat.push_back(K(r, c));
  VectorLoad u;
  u.value[0] = 0.1;
  u.value[1] = -0.2;
  element_.node[1]->forced_disp = &u;
  // The two -1 entries are skipped by the routine, while the -2 entry is computed like the
  // numbered ones.
  element_.LM = {-1, -1, 0, -2, 1, 2};
  element_.eq_force.assign(6, 7.0);
  PrescribedDisplacementLoading(element_);
  EXPECT_EQ(element_.eq_force[0], 7.0);  // held DOFs keep what they had
  EXPECT_EQ(element_.eq_force[1], 7.0);
  // The old 7 is replaced, not added to. For j = 2 the value is -(10 * 0.1 - 0.2 / 6), about
  // -0.967.
  for (int j = 2; j < 6; ++j) EXPECT_NEAR(element_.eq_force[j], -(K(j, 2) * 0.1 - K(j, 3) * 0.2), 1e-15) << j;
  // The call empties the stiffness, so it must be filled again before another one.
  EXPECT_TRUE(element_.stiffmat.empty());
}

TEST_F(ElementLoads, UnloadingUsesEffectiveStressOnlyWhenThePointHasPorePressure) {
  ScalarLoad rho{18, 0};
  element_.unloading = &rho;
  element_.flags |= kTotalStressUnloading;
  point_.stress = {-10, -20, -5, -8};
  double R[6];
  UnloadingLoading(element_, point_, NT_, B_, R, 2);
  // y of node 1: -syy - txy - rho/3 = 20 + 5 - 6
  EXPECT_NEAR(R[1], 19, 1e-12);
  // With the flag set, the pore stress is taken off the stored stress: syy becomes -20 + 2 = -18,
  // and 18 + 5 - 6 = 17. R is overwritten by each call, not summed.
  point_.stress_pore = {-2, -2, 0, -2};
  UnloadingLoading(element_, point_, NT_, B_, R, 2);
  EXPECT_NEAR(R[1], 17, 1e-12);
  // With the flag cleared the pore stress is ignored although it is still stored, so 19 returns.
  element_.flags &= ~kTotalStressUnloading;
  UnloadingLoading(element_, point_, NT_, B_, R, 2);
  EXPECT_NEAR(R[1], 19, 1e-12);
}

TEST_F(ElementLoads, KelvinCreepOfOneChain) {
  material_.law = kKelvin;
  material_.viscoelastic.num_mu = 1;
  material_.viscoelastic.time_mu = {100};
  problem->current_time = 2;
  problem->time_increment = 1;
  point_.strain_mu = {{1e-3, 0, 0, 0}};
  double R[6];
  CreepLoading(element_, point_, D_, B_, R);
  // x is about 0.679, so the chain releases about 49% of its 1e-3 strain in this step.
  const double x = (2 - 1) / (0.014732466 * 100);
  const double c = (1 - std::exp(-x)) * 1e-3;
  EXPECT_NEAR(point_.strain_cr[0], c, 1e-15);
  // Creep strain enters as a stress of opposite sign, -D times the strain; with xx strain only, yy
  // gets lam alone.
  EXPECT_NEAR(point_.dstress_cr[0], -(lam + 2 * G) * c, 1e-9);
  EXPECT_NEAR(point_.dstress_cr[1], -lam * c, 1e-9);
  EXPECT_NEAR(point_.stress_in[0], point_.dstress_cr[0], 1e-15);

  material_.flow_kind = 5;
  EXPECT_NE(StopMessage([&] { CreepLoading(element_, point_, D_, B_, R); })
                .find("Error in function InitGlobalVisco: unknown relaxation function for material clay"),
            std::string::npos);
}

}  // namespace
}  // namespace velt::fesolver
