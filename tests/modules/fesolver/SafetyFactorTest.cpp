// The factor of safety by strength reduction, by Newton-Raphson and by arc length, on a block
// of constant-strain triangles pressed on its top with free sides and a smooth base. Its stress
// is uniaxial and uniform, so undrained (φ = 0) ground fails everywhere at once when q reaches
// 2c: the safety factor is 2c/q.

#include "StrengthFixture.h"
#include "analysis/ArcLength.h"

#include <cmath>

namespace velt::fesolver {
namespace {

using namespace test;

constexpr double E = 30000, nu = 0.25, W = 1, H = 2;

const Grid& Block() {
  static const Grid g(2, 4, false, [](double xi, double eta) { return Pt{W * xi, H * eta}; });
  return g;
}

enum Method { kNewtonRaphson, kArcLength };

Model PressedBlock(Method method, double q, double c, double phi_degrees, const std::string& general = "",
                   const char* arc_step = "0.07") {
  const Grid& g = Block();
  Model m;
  m.description = method == kNewtonRaphson ? "2d safetyfactor newtonraphson" : "2d safetyfactor arclength_salm";
  m.material = "type=Soil mohrcoulomb Edef=30000 nu=0.25 c_in=" + std::to_string(c) +
               " phi_in=" + std::to_string(phi_degrees) + " psi=0";
  m.fix_y = g.Row(0);
  m.fix_x = {g.N(0, 0)};
  AddEdgeTraction(g, g.Row(g.Top()), 0, -q, m.forces);
  // Newton-Raphson applies the load of one time step: the default load history reaches the
  // full load at 1e-6. Arc length steps the load factor by 0.07 along the elastic tangent, so a
  // reduction step succeeds when the ground carries 15 of them, 1.05 times the load.
  m.general = " timestep=" + std::string(method == kNewtonRaphson ? "0.000001" : arc_step) + "\n" + general;
  if (method == kArcLength) m.method = " maxarclengthsteps=30\n";
  return m;
}

class SafetyFactor : public StrengthRun {
 protected:
  void RunSafety(Method method, const Model& m, MessageLog* progress = nullptr) {
    Run(InputText(Block(), m), [&] {
      if (method == kNewtonRaphson)
        SafetyFactorNewtonRaphson(nullptr, Progress(progress));
      else
        SafetyFactorArcLength(nullptr, Progress(progress));
    });
  }
};

TEST_F(SafetyFactor, UnchangedStrengthGivesThePowerOfTheFactorUntilItPassesFive) {
  // A load far below failure: every reduction by 0.9 holds, the factor after k of them is
  // 1/0.9^k, and the sixteenth (5.40) stops the analysis with status 7.
  for (Method method : {kNewtonRaphson, kArcLength}) {
    for (const char* kind : {"reduction_cphi", "reduction_c"}) {
      Model m = PressedBlock(method, 1.0, 10, 30);
      m.description += std::string(" ") + kind;
      ASSERT_NO_THROW(RunSafety(method, m)) << Log().Errors();
      EXPECT_EQ(r_.status, 7) << method << kind;
      EXPECT_NEAR(r_.safety_factor, std::pow(0.9, -16), 1e-9) << method << kind;
      // The elastic block written first: the uniaxial settlement q(1 - ν²)H/E.
      const int corner = Block().N(Block().Right(), Block().Top());
      EXPECT_NEAR(r_.elastic_u.at(corner).y, -1.0 * (1 - nu * nu) * H / E, 1e-12) << method;
    }
  }
}

TEST_F(SafetyFactor, UndrainedBlockHasTwiceItsCohesionOverThePressure) {
  constexpr double c = 10, q = 12.5, exact = 2 * c / q;  // 1.6
  // Newton-Raphson finds the factor to the last relaxation; arc length needs the reduced ground
  // to carry its last load step, 1.05 times the load.
  const struct {
    Method method;
    double expected;
  } cases[] = {{kNewtonRaphson, exact}, {kArcLength, exact / 1.05}};
  for (const auto& c_ : cases) {
    ASSERT_NO_THROW(RunSafety(c_.method, PressedBlock(c_.method, q, c, 0))) << Log().Errors();
    // The defaults relax the factor ten times: the last relaxed factor is 1 - 0.1/2^10.
    EXPECT_EQ(r_.status, 1) << c_.method;
    EXPECT_NEAR(r_.reductionfactor, 1 - 0.1 / 1024, 1e-12) << c_.method;
    EXPECT_LE(r_.safety_factor, c_.expected * (1 + 1e-9)) << c_.method;
    EXPECT_GE(r_.safety_factor, c_.expected * 0.999) << c_.method;
  }
}

TEST_F(SafetyFactor, ArcLengthStepsThatAddUpToTheLoadEndTheReductionStepThere) {
  // Ten steps of 0.1 (five of 0.2) bring the load factor to 1 within round-off, on either side
  // of it: the reduced ground then has carried the load, and no further step to 110 % (120 %) of
  // it, which the undrained block fails sooner, decides the factor. It comes out as 2c/q, as by
  // Newton-Raphson.
  constexpr double c = 10, q = 12.5, exact = 2 * c / q;
  for (const char* step : {"0.1", "0.2"}) {
    ASSERT_NO_THROW(RunSafety(kArcLength, PressedBlock(kArcLength, q, c, 0, "", step))) << Log().Errors();
    EXPECT_EQ(r_.status, 1) << step;
    EXPECT_LE(r_.safety_factor, exact * (1 + 1e-9)) << step;
    EXPECT_GE(r_.safety_factor, exact * 0.999) << step;
  }
}

TEST_F(SafetyFactor, FailingUnreducedModelEndsWithStatusEight) {
  // 2c/q = 0.85: the ground fails under its own strength. Newton-Raphson strengthens it by
  // 1/0.9 per pass until it holds (after two: the factor 0.81); arc length gives up at once.
  constexpr double c = 10, q = 2 * c / 0.85;
  com::ComPtr<MessageLog> progress(new MessageLog);
  ASSERT_NO_THROW(RunSafety(kNewtonRaphson, PressedBlock(kNewtonRaphson, q, c, 0), progress.Get()))
      << Log().Errors();
  EXPECT_EQ(r_.status, 8);
  EXPECT_NEAR(r_.safety_factor, 0.81, 1e-9);
  const std::vector<Message> starts = progress->Of(2);
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[0].p4, 0.9, 1e-12);
  EXPECT_NEAR(starts[1].p4, 1 / 0.9, 1e-12);
  EXPECT_NEAR(starts[2].p4, 1 / 0.9, 1e-12);
  ASSERT_NO_THROW(RunSafety(kArcLength, PressedBlock(kArcLength, q, c, 0))) << Log().Errors();
  EXPECT_EQ(r_.status, 8);
}

TEST_F(SafetyFactor, DefaultsRelaxTheFactorTowardsOneUntilTheTenthRelaxation) {
  // Just below failure: the unreduced block holds, every reduced one fails.
  constexpr double c = 10;
  for (Method method : {kNewtonRaphson, kArcLength}) {
    const double q = method == kNewtonRaphson ? 2 * c * (1 - 1e-6) : 2 * c / 1.0501;
    com::ComPtr<MessageLog> progress(new MessageLog);
    ASSERT_NO_THROW(RunSafety(method, PressedBlock(method, q, c, 0), progress.Get())) << Log().Errors();
    EXPECT_EQ(r_.status, 1) << method;
    EXPECT_NEAR(r_.safety_factor, 1.0, 1e-12) << method;
    std::vector<double> factors;
    if (method == kNewtonRaphson)
      for (const Message& m : progress->Of(2)) factors.push_back(m.p4);
    else
      for (const Message& m : progress->Of(1)) factors.push_back(m.p4);
    ASSERT_EQ(factors.size(), 11u) << method;
    // The unreduced step, then 0.9, 0.95, 0.975, ...
    for (int k = 1; k <= 10; ++k) EXPECT_NEAR(factors[k], 1 - 0.1 / std::pow(2.0, k - 1), 1e-12) << method << k;
  }
}

TEST_F(SafetyFactor, ModelWithoutAStrengthLawStopsBeforeTheElasticSolution) {
  Model m = PressedBlock(kNewtonRaphson, 1, 10, 30);
  m.material = "type=Soil hook isotropic Edef=30000 nu=0.25";
  EXPECT_THROW(RunSafety(kNewtonRaphson, m), RunStop);
  EXPECT_NE(Log().Errors().find("the safety factor cannot be evaluated"), std::string::npos) << Log().Errors();
  EXPECT_TRUE(r_.elastic_u.empty());
}

}  // namespace
}  // namespace velt::fesolver
