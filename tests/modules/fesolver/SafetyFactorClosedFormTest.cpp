// The factor of safety by both methods against closed forms: Prandtl's bearing capacity
// (2 + π)c of a strip load on weightless undrained ground, and an infinite slope (a slice whose
// sides are tied as multi-nodes) with c/(γz sin β cos β) + tan φ/tan β.

#include "StrengthFixture.h"
#include "analysis/ArcLength.h"

#include <cmath>
#include <numbers>

namespace velt::fesolver {
namespace {

using namespace test;
using std::numbers::pi;

enum Method { kNewtonRaphson, kArcLength };

class SafetyClosedForm : public StrengthRun {
 protected:
  void RunSafety(Method method, const Grid& g, Model m, const std::string& options = "") {
    m.description = method == kNewtonRaphson ? "2d safetyfactor newtonraphson" : "2d safetyfactor arclength_salm";
    m.description += options;
    // Newton-Raphson applies one time step of the default load history, which reaches the full
    // load at 1e-6.
    m.general = method == kNewtonRaphson ? " timestep=0.000001 maxstepiterations=60\n" : " timestep=0.2 maxstepiterations=60\n";
    // The analysis ends normally (status 2) once the relaxed factor reaches 0.99.
    m.general += " minreductionfactor=0.99\n";
    m.method = " maxarclengthsteps=40\n";
    Run(InputText(g, m), [&] {
      if (method == kNewtonRaphson)
        SafetyFactorNewtonRaphson(nullptr, Progress(nullptr));
      else
        SafetyFactorArcLength(nullptr, Progress(nullptr));
    });
  }
  void RunStrip(Method method, int nx, int ny, const std::string& options);
};

// Half of a smooth strip 2 wide on weightless undrained ground (c = 10, φ = 0) 6 wide and 4 deep,
// nx × ny cells of six-node triangles finer towards the strip's edge, under the pressure that
// Prandtl's (2 + π)c carries at a factor of 1.5.
constexpr double kStripCohesion = 10, kStripHalf = 1, kStripFactor = 1.5;

void SafetyClosedForm::RunStrip(Method method, int nx, int ny, const std::string& options) {
  const double q = (2 + pi) * kStripCohesion / kStripFactor;
  const Grid g(nx, ny, true, [](double xi, double eta) {
    const double x =
        xi < 0.25 ? 4 * xi * kStripHalf : kStripHalf + (6 - kStripHalf) * std::pow((xi - 0.25) / 0.75, 1.6);
    return Pt{x, -4 * std::pow(1 - eta, 1.4)};
  });
  Model m;
  m.material = "type=Soil mohrcoulomb Edef=30000 nu=0.45 c_in=10 phi_in=0 psi=0";
  m.fix_x = g.Column(0);
  for (int n : g.Column(g.Right())) m.fix_x.push_back(n);
  m.fix_both = g.Row(0);
  std::vector<int> strip;
  for (int i = 0; i <= g.Right() / 4; ++i) strip.push_back(g.N(i, g.Top()));
  AddEdgeTraction(g, strip, 0, -q, m.forces);
  ASSERT_NO_THROW(RunSafety(method, g, m, options)) << Log().Errors();
}

TEST_F(SafetyClosedForm, StripLoadOnUndrainedGroundHasPrandtlsFactor) {
  // A reduction step by arc length fails at the first diverging iteration, so near the limit it
  // needs the line search to carry its steps; a coarser mesh keeps that affordable.
  const struct {
    Method method;
    int nx, ny;
    const char* options;
  } cases[] = {{kNewtonRaphson, 12, 8, ""}, {kArcLength, 8, 6, " linesearch"}};
  for (const auto& k : cases) {
    ASSERT_NO_FATAL_FAILURE(RunStrip(k.method, k.nx, k.ny, k.options));
    EXPECT_EQ(r_.status, 2) << k.method;
    // Newton-Raphson within 5 %; the coarser arc-length mesh within 10 %.
    EXPECT_NEAR(r_.safety_factor, kStripFactor, (k.method == kNewtonRaphson ? 0.05 : 0.1) * kStripFactor) << k.method;
    RecordProperty("strip_factor_method" + std::to_string(k.method), std::to_string(r_.safety_factor));
  }
}

// Each reduction step goes on from the converged state of the one before, so the factor is where
// the reduced ground can no longer carry the load: on the mesh above and on two refinements it
// lies within 5 % of Prandtl's and comes no farther from it as the cells get smaller (up to the
// discretisation's own wobble of a few thousandths). The refined meshes take minutes under the
// sanitizers: the study runs in optimised builds.
TEST_F(SafetyClosedForm, StripFactorHoldsPrandtlsOnRefinedMeshes) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "mesh refinement study: run it in an optimised build";
#endif
  const int meshes[][2] = {{12, 8}, {16, 11}, {20, 14}};
  double previous = 1e9;
  for (const auto& mesh : meshes) {
    SCOPED_TRACE(testing::Message() << mesh[0] << " x " << mesh[1]);
    ASSERT_NO_FATAL_FAILURE(RunStrip(kNewtonRaphson, mesh[0], mesh[1], ""));
    EXPECT_EQ(r_.status, 2);
    EXPECT_NEAR(r_.safety_factor, kStripFactor, 0.05 * kStripFactor);
    const double off = std::fabs(r_.safety_factor - kStripFactor);
    EXPECT_LE(off, previous + 0.005);
    previous = off;
    RecordProperty("strip_factor_" + std::to_string(mesh[0]) + "x" + std::to_string(mesh[1]),
                   std::to_string(r_.safety_factor));
  }
}

TEST_F(SafetyClosedForm, InfiniteSlopeHasTheLimitEquilibriumFactor) {
  // A slice 3 wide of ground z = 3 deep under a surface inclined at β, its base held and its
  // sides tied node by node at equal depth.
  constexpr double c = 20, phi = 30, gamma = 20, z = 3, L = 3;
  const double beta = 25 * pi / 180;
  const double expected = c / (gamma * z * std::sin(beta) * std::cos(beta)) + std::tan(phi * pi / 180) / std::tan(beta);
  const Grid g(2, 6, true, [&](double xi, double eta) {
    const double x = L * xi;
    return Pt{x, x * std::tan(beta) - z * (1 - eta)};
  });
  Model m;
  m.material = "type=Soil mohrcoulomb Edef=30000 nu=0.3 c_in=20 phi_in=30 psi=30";
  m.gravity = gamma;
  m.fix_both = g.Row(0);
  for (int j = 1; j <= g.Top(); ++j) m.ties.push_back({g.N(0, j), g.N(g.Right(), j)});
  for (Method method : {kNewtonRaphson, kArcLength}) {
    ASSERT_NO_THROW(RunSafety(method, g, m)) << Log().Errors();
    EXPECT_EQ(r_.status, 2) << method;
    EXPECT_NEAR(r_.safety_factor, expected, 0.05 * expected) << method;
    ::testing::Test::RecordProperty("slope_factor_method" + std::to_string(method), std::to_string(r_.safety_factor));
    ::testing::Test::RecordProperty("slope_factor_expected", std::to_string(expected));
  }
}

}  // namespace
}  // namespace velt::fesolver
