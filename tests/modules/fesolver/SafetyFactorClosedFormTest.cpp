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
};

TEST_F(SafetyClosedForm, StripLoadOnUndrainedGroundHasPrandtlsFactor) {
  // Half of a strip 2 wide on ground 6 wide and 4 deep, finer towards the strip's edge. A
  // reduction step by arc length fails at the first diverging iteration, so near the limit it
  // needs the line search to carry its steps; a coarser mesh keeps that affordable.
  constexpr double c = 10, half = 1, expected = 1.5, q = (2 + pi) * c / expected;
  const struct {
    Method method;
    int nx, ny;
    const char* options;
  } cases[] = {{kNewtonRaphson, 12, 8, ""}, {kArcLength, 8, 6, " linesearch"}};
  for (const auto& k : cases) {
    const Grid g(k.nx, k.ny, true, [](double xi, double eta) {
      const double x = xi < 0.25 ? 4 * xi * half : half + (6 - half) * std::pow((xi - 0.25) / 0.75, 1.6);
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
    ASSERT_NO_THROW(RunSafety(k.method, g, m, k.options)) << Log().Errors();
    EXPECT_EQ(r_.status, 2) << k.method;
    EXPECT_NEAR(r_.safety_factor, expected, 0.1 * expected) << k.method;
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
  }
}

}  // namespace
}  // namespace velt::fesolver
