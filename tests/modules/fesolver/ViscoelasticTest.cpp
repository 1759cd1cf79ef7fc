// The viscoelastic chains: the fixed times, grid and chain moduli, the incremental modulus of a
// step, when the stiffness must be rebuilt, and one point driven through time steps as the
// load-stepping driver does (moduli, creep load, stress update) against the closed forms of a
// single unit loaded by a ramp over the first step and then held: creep of a Kelvin unit,
// relaxation of a Maxwell unit and of a Leonov unit in shear.

#include "ElementFixture.h"
#include "elements/material/ElemStress.h"
#include "elements/material/Viscoelastic.h"
#include "elements/misc/ElemLoad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace velt::fesolver {
namespace {

constexpr double kScale = 0.014732466;  // chain times count in units of this factor

std::string Stop(const std::function<void()>& f) {
  Log().Clear();
  EXPECT_THROW(f(), RunStop);
  return Log().Errors();
}

TEST(ViscoelasticChains, TimesGridAndModuliAsTabled) {
  HandRun run;
  struct Case {
    int law;
    double tau0, tau9, modulus0, modulus1, modulus9;
  };
  const double g = 2 * (1 + 0.3);
  const Case cases[] = {{kKelvin, 1, 1e9, 3020, 2842512, 16332},
                        {kMaxwell, 9.989373, 1e11, 3.214, 28.819999999999997, 2037.432},
                        {kLeonov, 9.989373, 1e11, 3.214 / g, 28.819999999999997 / g, 2037.432 / g}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.law);
    Material m;
    m.law = c.law;
    m.nua = 0.3;
    MaterialSetup(m);
    const Viscoelastic& v = m.viscoelastic;
    ASSERT_EQ(v.num_k, 70);
    ASSERT_EQ(v.time_k.size(), 70u);
    for (int i : {0, 10, 35, 69}) EXPECT_NEAR(v.time_k[i], std::pow(10.0, i / 10.0), 1e-12 * v.time_k[i]);
    ASSERT_EQ(v.num_mu, 10);
    EXPECT_EQ(v.time_mu[0], c.tau0);
    EXPECT_EQ(v.time_mu[9], c.tau9);
    if (c.law == kKelvin) {
      EXPECT_EQ(v.time_mu[4], 1e4);
    }
    EXPECT_EQ(v.set_moduli, 1);
    GetDirichletModuli(m);
    const std::vector<double>& mu = c.law == kKelvin ? v.Cmu : c.law == kMaxwell ? v.Emu : v.Gmu;
    ASSERT_EQ(mu.size(), 10u);
    EXPECT_DOUBLE_EQ(mu[0], c.modulus0);
    EXPECT_DOUBLE_EQ(mu[1], c.modulus1);
    EXPECT_DOUBLE_EQ(mu[9], c.modulus9);
    EXPECT_EQ(v.set_moduli, 0);  // no age: written once
    m.age = 28;
    m.viscoelastic.set_moduli = 1;
    GetDirichletModuli(m);
    EXPECT_EQ(v.set_moduli, 1);  // with an age: written at every step
  }
  EXPECT_EQ(28.819999999999997, std::nextafter(28.82, 0.0));

  Material leonov;
  leonov.law = kLeonov;
  MaterialSetup(leonov);
  EXPECT_NE(Stop([&] { GetDirichletModuli(leonov); }).find("Material 4 has 0.0 for Poisson ratio"), std::string::npos);
  Material elastic;
  elastic.viscoelastic.set_moduli = 1;
  EXPECT_NE(Stop([&] { GetDirichletModuli(elastic); }).find("Function GetDirichletModuli() : unsupported material law 0 "),
            std::string::npos);
}

// A one-unit chain whose scaled time is tau.
Material OneUnit(int law, double modulus, double tau) {
  Material m;
  m.name = "clay";
  m.law = law;
  m.nua = 0.25;
  MaterialSetup(m);
  Viscoelastic& v = m.viscoelastic;
  v.set_moduli = 0;
  v.num_mu = 1;
  v.time_mu = {tau / kScale};
  v.Cmu = v.Emu = {modulus};
  v.Gmu = {modulus};
  return m;
}

TEST(ViscoelasticChains, IncrementalModulusAndRebuildRequest) {
  HandRun run;
  // beta = dt/tau at the first step from 0; the unit's share over the step is (1 - e^-b)/b.
  problem->current_time = problem->time_increment = 5;
  Material kelvin = OneUnit(kKelvin, 400, 10), maxwell = OneUnit(kMaxwell, 200, 10);
  const double l = (1 - std::exp(-0.5)) / 0.5;
  GetCurrentViscoelasticModulus(kelvin);
  GetCurrentViscoelasticModulus(maxwell);
  EXPECT_NEAR(kelvin.viscoelastic.modulus, 400 / (1 - l), 1e-9);
  EXPECT_NEAR(maxwell.viscoelastic.modulus, 200 * l, 1e-12);
  // The power 2/3 of the second relaxation function, two steps on.
  maxwell.flow_kind = 1;
  problem->current_time = 15;
  const double b = std::pow(1.5, 2.0 / 3) - std::pow(1.0, 2.0 / 3);
  GetCurrentViscoelasticModulus(maxwell);
  EXPECT_NEAR(maxwell.viscoelastic.modulus, 200 * (1 - std::exp(-b)) / b, 1e-12);
  maxwell.flow_kind = 0;

  problem->materials = {&kelvin, &maxwell};
  int changed = 0;
  UpdateViscoelasticModuli(changed);
  EXPECT_EQ(changed, 1);  // from no modulus to one
  changed = 0;
  UpdateViscoelasticModuli(changed);
  EXPECT_EQ(changed, 0);  // same step length: same moduli
  changed = 1;
  UpdateViscoelasticModuli(changed);
  EXPECT_EQ(changed, 1);  // the caller's own request stays
  Material leonov = OneUnit(kLeonov, 100, 10);
  problem->materials = {&leonov};
  changed = 0;
  UpdateViscoelasticModuli(changed);
  EXPECT_EQ(changed, 1);  // a Leonov material rebuilds at every step

  // No time passing: a Kelvin chain has no finite modulus.
  problem->time_increment = 0;
  EXPECT_NE(Stop([&] { GetCurrentViscoelasticModulus(kelvin); }).find("Kelvin chain of material clay has no finite modulus"),
            std::string::npos);
  kelvin.flow_kind = 3;
  EXPECT_NE(Stop([&] { GetCurrentViscoelasticModulus(kelvin); })
                .find("Error in function InitGlobal (dirichlet.c): unknown relaxation function for material clay\n"),
            std::string::npos);
  EXPECT_NE(Stop([&] { GetCurrentViscoelasticModulus(leonov); })
                .find("GetCurrentViscoelasticModulus - unknown material type for material clay\n"),
            std::string::npos);
}

// One point driven step by step: moduli, creep load into the initial stress, then a committed
// stress update with the strain increment the test prescribes (or the one that holds the
// stress at a target).
struct TimeRun : HandRun {
  explicit TimeRun(const Material& m) {
    material = m;
    AddNode(0, 0), AddNode(1, 0), AddNode(0, 1);
    AddElement({0, 1, 2});
    problem->materials = {&material};
    problem->solution_flags |= kViscous | kFinalUpdate | kFirstIteration;
    problem->forceddisp_factor = 1;
  }
  IntPoint& point() { return elements[0].int_points[0]; }
  // target: the stress to hold (strain increment solved for), else de is applied.
  void Step(double t, double dt, std::vector<double> de, const std::vector<double>* target = nullptr) {
    problem->current_time = t, problem->time_increment = dt;
    int changed = 0;
    UpdateViscoelasticModuli(changed);
    IntPoint& p = point();
    std::fill(p.stress_in.begin(), p.stress_in.end(), 0.0);
    std::vector<double> D(16), B(4 * definition.num_dofs, 0.0), R(definition.num_dofs, 0.0);
    GetD(elements[0], p, D.data(), true);
    CreepLoading(elements[0], p, D.data(), B.data(), R.data());
    if (target) de = Solve(D, *target, p);
    std::vector<double> s(4);
    StressUpdate(elements[0], p, s.data(), de.data());
    p.stress = s;
    for (int i = 0; i < 4; ++i) p.strain[i] += de[i];
  }
  // D de = target - stress - stress_in, for the diagonal-block plane-strain matrix.
  static std::vector<double> Solve(const std::vector<double>& D, const std::vector<double>& target, const IntPoint& p) {
    std::vector<double> r(4);
    for (int i = 0; i < 4; ++i) r[i] = target[i] - p.stress[i] - p.stress_in[i];
    const int idx[3] = {0, 1, 3};
    double A[3][4];
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) A[i][j] = D[idx[i] * 4 + idx[j]];
      A[i][3] = r[idx[i]];
    }
    for (int c = 0; c < 3; ++c)
      for (int r2 = c + 1; r2 < 3; ++r2) {
        const double f = A[r2][c] / A[c][c];
        for (int k = c; k < 4; ++k) A[r2][k] -= f * A[c][k];
      }
    double x[3];
    for (int i = 2; i >= 0; --i) {
      x[i] = A[i][3];
      for (int k = i + 1; k < 3; ++k) x[i] -= A[i][k] * x[k];
      x[i] /= A[i][i];
    }
    return {x[0], x[1], r[2] / D[10], x[2]};
  }
};

TEST(ViscoelasticChains, KelvinUnitCreepsToItsClosedForm) {
  // Stress ramped to q over the first step, then held: eps(t) = q/C [1 - (tau/dt) e^-t/tau (e^dt/tau - 1)]
  // in the loaded direction (uniaxial compliance of a unit modulus: 1).
  const double C = 500, tau = 20, dt = 4, q = -50;
  TimeRun run(OneUnit(kKelvin, C, tau));
  const std::vector<double> target = {0, q, 0, 0};
  for (int k = 1; k <= 30; ++k) {
    const double t = k * dt;
    run.Step(t, dt, {}, &target);
    const double expected = q / C * (1 - tau / dt * std::exp(-t / tau) * (std::exp(dt / tau) - 1));
    EXPECT_NEAR(run.point().strain[1], expected, 1e-9 * std::fabs(q / C)) << t;
    EXPECT_NEAR(run.point().strain[0], -0.25 * expected, 1e-9 * std::fabs(q / C)) << t;
    EXPECT_NEAR(run.point().stress[1], q, 1e-9);
  }
}

TEST(ViscoelasticChains, MaxwellUnitRelaxesToItsClosedForm) {
  // Strain ramped to e0 over the first step, then held:
  // sigma(t) = E e0 (tau/dt)(1 - e^-dt/tau) e^-(t - dt)/tau times the unit-modulus matrix.
  const double E = 800, tau = 10, dt = 2, e0 = -1e-3;
  TimeRun run(OneUnit(kMaxwell, E, tau));
  run.E = 1, run.nu = 0.25;
  for (int k = 1; k <= 25; ++k) {
    const double t = k * dt;
    run.Step(t, dt, {0, k == 1 ? e0 : 0.0, 0, 0});
    const double r = E * tau / dt * (1 - std::exp(-dt / tau)) * std::exp(-(t - dt) / tau);
    for (int i : {0, 1, 3}) EXPECT_NEAR(run.point().stress[i], r * e0 * run.Dps(i, 1), 1e-10) << t << " " << i;
  }
}

TEST(ViscoelasticChains, LeonovUnitRelaxesInShear) {
  // Without an Eyring shift (beta 0, a very large tau0) a Leonov unit relaxes its shear like a
  // Maxwell unit of shear modulus G and time tau (Leonov times are not scaled).
  const double G = 300, tau = 5, dt = 1, g0 = 2e-3;
  Material m = OneUnit(kLeonov, G, tau);
  m.viscoelastic.time_mu = {tau};
  m.eyring[1] = 1e12;
  m.ks_in = 1000;
  TimeRun run(m);
  for (int k = 1; k <= 10; ++k) {
    const double t = k * dt;
    run.Step(t, dt, {0, 0, k == 1 ? g0 : 0.0, 0});
    const double r = G * tau / dt * (1 - std::exp(-dt / tau)) * std::exp(-(t - dt) / tau);
    EXPECT_NEAR(run.point().stress[2], r * g0, 1e-10) << t;
  }

  // A first step without shear stress has the plain pressure shift exp(-beta p/tau0).
  Material n = OneUnit(kLeonov, G, tau);
  n.eyring[1] = 100, n.eyring[2] = 0.5;
  n.ks_in = 1000;
  TimeRun iso(n);
  iso.Step(1, 1, {-1e-3, -1e-3, 0, -1e-3});
  const double p = -3 * 1000 * 1e-3;
  EXPECT_NEAR(iso.point().stress[0], p, 1e-12);
  EXPECT_NEAR(iso.point().visco_state[2], std::exp(-0.5 * p / 100), 1e-12);
}

}  // namespace
}  // namespace velt::fesolver
