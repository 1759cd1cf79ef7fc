// Arc-length load stepping on a block of constant-strain triangles pressed on its top with free
// sides and a smooth base: the stress is uniaxial, so the elastic top settles q(1 - ν²)H/E
// exactly; the load factor, the step lengths and the driver's outcomes are checked against
// values worked out by hand from the constraint and the step-length rules. A wide yielding block
// drives the constraint to imaginary roots, and an anchor that ruptures beside a spring gives a
// load path with a peak to pass.

#include "StrengthFixture.h"
#include "analysis/ArcLength.h"

#include <cmath>

namespace velt::fesolver {
namespace {

using namespace test;

constexpr double E = 30000, nu = 0.25, q = 100, W = 1, H = 2;

const Grid& Block() {
  static const Grid g(2, 4, false, [](double xi, double eta) { return Pt{W * xi, H * eta}; });
  return g;
}

Model PressedBlock(const std::string& general, const std::string& method) {
  const Grid& g = Block();
  Model m;
  m.fix_y = g.Row(0);
  m.fix_x = {g.N(0, 0)};
  AddEdgeTraction(g, g.Row(g.Top()), 0, -q, m.forces);
  m.general = general;
  m.method = method;
  return m;
}

class ArcLength : public StrengthRun {
 protected:
  void RunArc(const Model& m, MessageLog* progress = nullptr) {
    Run(InputText(Block(), m), [&] { ArcLengthAnalysis(nullptr, Progress(progress)); });
  }
  double TopSettlement() const { return r_.u.at(Block().N(Block().Right(), Block().Top())).y; }
};

TEST_F(ArcLength, ElasticBlockReachesTheFullLoadAfterShorteningAnOvershootingStep) {
  // Steps of 0.3 of the load along the tangent: 0.3, 0.6, 0.9, then 1.2 overshoots and is
  // repeated with the length that reaches 1.0, (1 - 0.9)/0.3 of the previous one.
  com::ComPtr<MessageLog> progress(new MessageLog);
  ASSERT_NO_THROW(RunArc(PressedBlock(" timestep=0.3\n", " maxarclengthsteps=20\n"), progress.Get()))
      << Log().Errors();
  EXPECT_EQ(r_.status, 0);
  EXPECT_EQ(r_.load_step, 4);
  EXPECT_NEAR(r_.lambda, 1.0, 0.01);
  const double linear = -q * (1 - nu * nu) * H / E;
  EXPECT_NEAR(TopSettlement(), r_.lambda * linear, 1e-8 * std::abs(linear));
  // Lateral expansion of the uniaxial plane-strain state, ν(1 + ν)qW/E.
  EXPECT_NEAR(r_.u.at(Block().N(Block().Right(), 0)).x, r_.lambda * nu * (1 + nu) * q * W / E, 1e-8);

  const std::vector<Message> starts = progress->Of(2);
  ASSERT_EQ(starts.size(), 5u);
  const double L0 = starts[0].p4 / 0.3;
  const double lambda_at_start[] = {0, 0.3, 0.6, 0.9, 0.9};
  const double length[] = {0.3, 0.3, 0.3, 0.3, 0.1};
  const int step_number[] = {1, 2, 3, 4, 4};
  for (size_t k = 0; k < starts.size(); ++k) {
    EXPECT_EQ(starts[k].p2, step_number[k]) << k;
    EXPECT_NEAR(starts[k].p3, 100 * lambda_at_start[k], 1e-6) << k;
    EXPECT_NEAR(starts[k].p4, length[k] * L0, 1e-9 * L0) << k;
  }
  EXPECT_EQ(progress->Of(4).size(), 4u);
  const std::vector<Message> failed = progress->Of(5);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].p15, 3);
  EXPECT_EQ(r_.failed_status, std::vector<int>{13});
  // Iteration messages carry the load factor reached.
  const std::vector<Message> iterations = progress->Of(3);
  ASSERT_FALSE(iterations.empty());
  EXPECT_NEAR(iterations.front().p7, 0.3, 1e-9);
  EXPECT_EQ(iterations.front().p6, 1);
}

TEST_F(ArcLength, OvershootingFirstStepIsRepeatedWithTheLengthThatReachesTheLoad) {
  // A first step of 1.5 times the load: its length is L0·1.5, the repeat (1 - 0)/1.5 of it.
  com::ComPtr<MessageLog> progress(new MessageLog);
  ASSERT_NO_THROW(RunArc(PressedBlock(" timestep=1.5\n", " maxarclengthsteps=5\n"), progress.Get())) << Log().Errors();
  EXPECT_EQ(r_.status, 0);
  EXPECT_EQ(r_.load_step, 1);
  EXPECT_NEAR(r_.lambda, 1.0, 1e-9);
  const std::vector<Message> starts = progress->Of(2);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_NEAR(starts[1].p4, starts[0].p4 / 1.5, 1e-12 * starts[0].p4);
}

TEST_F(ArcLength, StepLimitEndsTheAnalysisUnlessTheLoadIsReachedInTheLastStep) {
  struct Case {
    int max_steps;
    int status, steps;
    double lambda;
  } cases[] = {
      {0, 15, 0, 0.0},   // the default: no step at all
      {3, 15, 3, 0.75},  // stopped short of the load
      {4, 0, 4, 1.0},    // the load reached in the last allowed step is a normal end
  };
  for (const Case& c : cases) {
    com::ComPtr<MessageLog> progress(new MessageLog);
    ASSERT_NO_THROW(RunArc(PressedBlock(" timestep=0.25\n", " maxarclengthsteps=" + std::to_string(c.max_steps) + "\n"),
                           progress.Get()))
        << Log().Errors();
    EXPECT_EQ(r_.status, c.status) << c.max_steps;
    EXPECT_EQ(r_.load_step, c.steps) << c.max_steps;
    EXPECT_NEAR(r_.lambda, c.lambda, 1e-9) << c.max_steps;
    EXPECT_EQ(progress->Of(2).size(), static_cast<size_t>(c.steps)) << c.max_steps;
  }
}

TEST_F(ArcLength, AdaptedStepLengthFollowsTheIterationCountAndNeverExceedsTheFullLoadLength) {
  // Every elastic step converges in its second iteration, so the length scales by
  // sqrt(optimstepiterations / 2) after each step: 32 quadruples it (capped at L0) and 1 divides
  // it by √2.
  struct Case {
    int optim;
    double timestep;
    std::vector<double> lengths;  // of the step starts, in units of L0
  } cases[] = {
      // 0.1 → 0.4 → 1.6 capped at 1.0: λ 0.1, 0.5, 1.5 overshoots and is redone with 0.5.
      {32, 0.1, {0.1, 0.4, 1.0, 0.5}},
      {1, 0.4, {0.4, 0.4 / std::sqrt(2.0), 0.2}},
  };
  for (const Case& c : cases) {
    com::ComPtr<MessageLog> progress(new MessageLog);
    Model m = PressedBlock(" timestep=" + std::to_string(c.timestep) + "\n",
                           " maxarclengthsteps=20 optimstepiterations=" + std::to_string(c.optim) + "\n");
    m.description += " arclength_optim";
    ASSERT_NO_THROW(RunArc(m, progress.Get())) << Log().Errors();
    const std::vector<Message> starts = progress->Of(2);
    ASSERT_GE(starts.size(), c.lengths.size()) << c.optim;
    const double L0 = starts[0].p4 / c.timestep;
    for (size_t k = 0; k < c.lengths.size(); ++k)
      EXPECT_NEAR(starts[k].p4, c.lengths[k] * L0, 1e-9 * L0) << c.optim << " step " << k;
    EXPECT_EQ(r_.status, 0) << c.optim;
    EXPECT_NEAR(r_.lambda, 1.0, 0.01) << c.optim;
  }
}

TEST_F(ArcLength, QuietVariantAllowsOneRelaxationMore) {
  // No step can converge when only one iteration is allowed: each failure halves the length.
  const Model m = PressedBlock(" timestep=0.5 maxstepiterations=0\n", " maxarclengthsteps=20\n");
  ASSERT_NO_THROW(RunArc(m)) << Log().Errors();
  EXPECT_EQ(r_.status, 1);
  EXPECT_EQ(problem->relaxation_count, 10);
  EXPECT_EQ(r_.load_step, 0);
  EXPECT_NEAR(r_.lambda, 0, 1e-12);
  ASSERT_NO_THROW(Run(InputText(Block(), m), [] { ArcLengthAnalysisQuiet(); })) << Log().Errors();
  EXPECT_EQ(r_.status, 1);
  EXPECT_EQ(problem->relaxation_count, 11);
}

// A wide, low block of weightless Tresca soil (φ = ψ = 0) pressed on its top, stiffness kept from
// the step start: every state is homogeneous, so each displacement vector is the field
// (εx·x, εy·y), and a dot product weighs εx by Sx = Σx² over the free x freedoms and εy by
// Sy = Σy² over the free y ones. A predictor far past the yield load leaves a residual that mostly
// pushes the sides out; its correction U, nearly square to the tangent V, carries C = dλ·V + U off
// the cylinder of radius Dl = dλ|V|: the discriminant 4|V|²(Dl² − |U⊥|²) is negative whatever the
// load factor, so the step has to be shortened.
TEST_F(ArcLength, ImaginaryRootsRelaxTheStepUntilTheConstraintHasARoot) {
  constexpr double Ws = 8, Hs = 0.5, nus = 0.05, c = 78;  // yield at λ = 2c/q = 1.56
  static const Grid g(8, 1, false, [](double xi, double eta) { return Pt{Ws * xi, Hs * eta}; });
  Model m;
  m.description += " updatestep";
  m.material = "type=Soil mohrcoulomb Edef=30000 nu=" + std::to_string(nus) + " c_in=" + std::to_string(c) +
               " phi_in=0 psi=0";
  m.fix_y = g.Row(0);
  m.fix_x = {g.N(0, 0)};
  AddEdgeTraction(g, g.Row(g.Top()), 0, -q, m.forces);
  m.general = " timestep=6\n";
  m.method = " maxarclengthsteps=20\n";
  com::ComPtr<MessageLog> progress(new MessageLog);
  ASSERT_NO_THROW(Run(InputText(g, m), [&] { ArcLengthAnalysis(nullptr, Progress(progress.Get())); }))
      << Log().Errors();

  const double Sx = 2 * (1 + 4 + 9 + 16 + 25 + 36 + 49 + 64), Sy = 9 * Hs * Hs;
  // Elastic tangent per unit load factor: strains (1 + ν)q/E·(ν, −(1 − ν)).
  const double L0 = (1 + nus) * q / E * std::sqrt(nus * nus * Sx + (1 - nus) * (1 - nus) * Sy);
  // The trial (σx, σy, σz) = (0, −dλq, −νdλq) returns to the edge σx = σz = σy + 2c, moving σx by
  // a1 = (dλq(1 + ν) − 2c)/3; then |U⊥|/Dl = a1(1 − 2ν)√(SxSy) / (dλq(ν²Sx + (1 − ν)²Sy)):
  // 2.35 at dλ = 6 and 1.58 at 3, both well clear of 1 however the surface is rounded at the edge.
  // At 1.5 the block stays elastic, U ∥ V, and the step reaches λ = 1.5, overshooting to a last
  // step of length L0.
  const double length[] = {6, 3, 1.5, 1};
  const int relaxations[] = {0, 1, 2, 2};
  const std::vector<Message> starts = progress->Of(2);
  ASSERT_EQ(starts.size(), 4u);
  for (size_t n = 0; n < starts.size(); ++n) {
    EXPECT_EQ(starts[n].p2, 1) << n;
    EXPECT_NEAR(starts[n].p3, 0, 1e-12) << n;
    EXPECT_NEAR(starts[n].p4, length[n] * L0, 1e-9 * L0) << n;
    EXPECT_EQ(starts[n].p5, relaxations[n]) << n;
  }
  EXPECT_EQ(r_.failed_status, (std::vector<int>{12, 12, 13}));
  const std::vector<Message> failed = progress->Of(5);
  ASSERT_EQ(failed.size(), 3u);
  EXPECT_EQ(failed[0].p15, 1);
  EXPECT_EQ(failed[1].p15, 1);
  EXPECT_EQ(failed[2].p15, 3);
  // An imaginary step fails at its first correction, the load factor still the predictor's.
  const std::vector<Message> iterations = progress->Of(3);
  ASSERT_GE(iterations.size(), 4u);
  EXPECT_NEAR(iterations[0].p7, 6, 1e-9);
  EXPECT_EQ(iterations[1].p6, 2);
  EXPECT_NEAR(iterations[1].p7, 6, 1e-9);
  EXPECT_NEAR(iterations[2].p7, 3, 1e-9);

  // The yielding of the failed steps is rolled back with them: the top settles elastically,
  // q(1 − ν²)H/E.
  EXPECT_EQ(r_.status, 0);
  EXPECT_EQ(r_.load_step, 1);
  EXPECT_NEAR(r_.lambda, 1.0, 1e-9);
  const double linear = -q * (1 - nus * nus) * Hs / E;
  EXPECT_NEAR(r_.u.at(g.N(8, 1)).y, linear, 1e-8 * std::abs(linear));
}

// A node pulled along x, held by an anchor (EA/L = kA, tensile strength Rt) and a spring kB side by
// side: the load rises on kA + kB until the anchor ruptures at u* = Rt/kA, drops at that
// displacement to kB·u*, then rises on kB alone. Load control cannot follow the drop; the
// arc-length steps must lie on this path and pass its peak.
TEST_F(ArcLength, StepsFollowTheLoadPathDownFromItsPeakWhenAnAnchorRuptures) {
  constexpr double kA = 2e5, kB = 5e4, Rt = 10, P = 20;
  const std::string text =
      "problem description\n 2d mechanical standard arclength_salm restart_out=\"a.rst\" restart_step=\"a.stp\""
      " log_file=\"a.log\"\nend\n"
      "nodes\n 1 x=0 y=0 z=0\n 2 x=1 y=0 z=0\n 3 x=0 y=1 z=0\n 4 x=1 y=1 z=0\nend\n"
      "elements\n 1 nodes=[1,2,3] faces=[]\n 2 nodes=[2,4,3] faces=[]\nend\n"
      "freenodes\n 1 x=0 y=0 node=[1]\n 2 x=1 y=0 node=[2]\nend\n"
      "freeelements\n 1 freenodes=[1,2] anchor\nend\n"
      "elemtypes\n type=T3s_PlaneStrain elements=[1-2]\n type=A2D freeelements=[1]\nend\n"
      "materialtypes\n type=Clay hook isotropic Edef=1e-6 nu=0.3 t=1\n type=Bar E=2e8 A=0.001 Rt=10\nend\n"
      "constrainttypes\n type=XY fixed t1=c t2=c\n type=Y fixed t2=c\n type=Spring spring s1=50000\nend\n"
      "materials\n \"Clay\" elements=[1-2]\n \"Bar\" freeelements=[1]\nend\n"
      "constraints\n \"XY\" nodes=[1,3,4]\n \"Y\" nodes=[2]\n \"Spring\" nodes=[2]\nend\n"
      "load-nodes\n concentrated F1=20 F2=0 nodes=[2] history=[0,0,1,1]\nend\n"
      "active-fields\n active elements=[1,2]\n active freeelements=[1]\nend\n"
      "solver-general-parameters\n timestep=0.25\nend\nsolver-method-parameters\n maxarclengthsteps=30\nend\n"
      "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\noutput-fields\n stress\nend\n";
  std::vector<std::pair<double, double>> path;  // (u, λ) of each accepted step
  NewtonRaphsonHooks().write_iter_log = [&](int kind) {
    if (kind == 4) path.emplace_back(GetNodeByNumber(2)->u.at(0), problem->lambda);
  };
  ASSERT_NO_THROW(Run(text, [] { ArcLengthAnalysis(nullptr, Progress(nullptr)); })) << Log().Errors();

  // Steps of a quarter of P/(kA + kB) = 8e-5 move the node by 2e-5 each: the third crosses
  // u* = 5e-5 and ends at 6e-5 on the spring alone (λ 0.15, down from 0.5), and seventeen more
  // climb by 0.05 to the full load at u = P/kB = 4e-4.
  const double u_star = Rt / kA;
  ASSERT_EQ(path.size(), 20u);
  for (size_t n = 0; n < path.size(); ++n) {
    const double u = 2e-5 * static_cast<double>(n + 1);
    EXPECT_NEAR(path[n].first, u, 1e-12) << n;
    const double stiffness = u < u_star ? kA + kB : kB;
    EXPECT_NEAR(path[n].second, stiffness * u / P, 1e-6) << n;
  }
  EXPECT_LT(path[2].second, path[1].second);
  EXPECT_EQ(r_.status, 0);
  EXPECT_NEAR(r_.lambda, 1.0, 1e-6);
  EXPECT_EQ(GetFreeElementByNumber(1)->flags & kFreeActive, 0);
}

TEST_F(ArcLength, StopRequestRollsTheStepBack) {
  BreakFlag stop{1};
  ASSERT_NO_THROW(Run(InputText(Block(), PressedBlock(" timestep=0.5\n", " maxarclengthsteps=20\n")),
                      [&] { ArcLengthAnalysis(&stop, Progress(nullptr)); }))
      << Log().Errors();
  EXPECT_EQ(r_.status, 16);
  EXPECT_EQ(r_.load_step, 0);
  EXPECT_NEAR(TopSettlement(), 0, 1e-15);
}

}  // namespace
}  // namespace velt::fesolver
