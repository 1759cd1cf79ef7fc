// End actions of member loads against the clamped-beam formulas and numerical quadrature.
#include "FrameModel.h"
#include "HX3DStat.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {

constexpr double kL = 4.0;

struct Loaded {
  std::unique_ptr<TVysledky> s = NewStore(2, 1);
  TMatice3 R;
  TDvanact springs{};
  Loaded(double x = kL, double y = 0, double z = 0) {
    SetNode(*s, 1, 0, 0, 0);
    SetNode(*s, 2, x, y, z);
    SetMember(*s, 1, 1, 2);
    MemberAxes({0, 0, 0}, {x, y, z}, R);
  }
  TDvanact Act(const TZatizeniPrutu& z, bool withSprings = false) {
    TDvanact a{};
    EXPECT_TRUE(MemberLoadEndActions(*s, s->Prut(1), z, a, springs, withSprings, R, s->Prut(1).Delka));
    return a;
  }
};

TZatizeniPrutu Load(int kind, int dir, double P1, double D1 = 0, double D2 = 0, double P2 = 0) {
  return {1, static_cast<std::uint16_t>(kind), static_cast<std::uint16_t>(dir), P1, P2, 0, D1, D2, 90, 0};
}

TEST(LoadEndActions, UniformLoadGivesClampedMomentsAndHalfShears) {
  Loaded m;
  const double q = 6, L = kL;
  TDvanact a = m.Act(Load(2, 1, q));  // across the member along local y
  EXPECT_NEAR(a[1], q * L / 2, 1e-12);
  EXPECT_NEAR(a[7], q * L / 2, 1e-12);
  EXPECT_NEAR(a[5], q * L * L / 12, 1e-12);
  EXPECT_NEAR(a[11], -q * L * L / 12, 1e-12);
  a = m.Act(Load(2, 2, q));  // along local z: moments about y change sign
  EXPECT_NEAR(a[2], q * L / 2, 1e-12);
  EXPECT_NEAR(a[4], -q * L * L / 12, 1e-12);
  EXPECT_NEAR(a[10], q * L * L / 12, 1e-12);
  a = m.Act(Load(2, 0, q));  // along the axis
  EXPECT_NEAR(a[0], q * L / 2, 1e-12);
  EXPECT_NEAR(a[6], q * L / 2, 1e-12);
}

TEST(LoadEndActions, PointForceGivesPab2OverL2) {
  Loaded m;
  const double P = 10, L = kL;
  for (double a : {0.0, 1.0, 2.5, kL}) {
    const double b = L - a;
    const TDvanact r = m.Act(Load(0, 1, P, a));
    EXPECT_NEAR(r[5], P * a * b * b / (L * L), 1e-12) << a;
    EXPECT_NEAR(r[11], -P * a * a * b / (L * L), 1e-12) << a;
    EXPECT_NEAR(r[1], P * b * b * (L + 2 * a) / (L * L * L), 1e-12) << a;
    EXPECT_NEAR(r[7], P * a * a * (L + 2 * b) / (L * L * L), 1e-12) << a;
  }
  // At the start the whole force goes to the start.
  const TDvanact r = m.Act(Load(0, 0, P, 0.0));
  EXPECT_NEAR(r[0], P, 1e-12);
  EXPECT_NEAR(r[6], 0.0, 1e-12);
}

TEST(LoadEndActions, PointMomentsMatchTheCubicShapeFunctionSlopes) {
  // For a concentrated moment the clamped end actions are the moment times the slopes of the
  // beam's cubic shape functions at its position (rigid ends, no shear deformation).
  Loaded m;
  const double M = 8, L = kL;
  for (double a : {0.0, 1.0, 3.0}) {
    const double x = a / L;
    const double d1 = (-6 * x + 6 * x * x) / L, d2 = 1 - 4 * x + 3 * x * x, d3 = -d1, d4 = -2 * x + 3 * x * x;
    TDvanact r = m.Act(Load(1, 2, M, a));  // about local z
    EXPECT_NEAR(r[1], M * d1, 1e-12) << a;
    EXPECT_NEAR(r[5], M * d2, 1e-12) << a;
    EXPECT_NEAR(r[7], M * d3, 1e-12) << a;
    EXPECT_NEAR(r[11], M * d4, 1e-12) << a;
    r = m.Act(Load(1, 1, M, a));  // about local y, where the rotation is −dw/dx
    EXPECT_NEAR(r[2], -M * d1, 1e-12) << a;
    EXPECT_NEAR(r[4], M * d2, 1e-12) << a;
    EXPECT_NEAR(r[8], -M * d3, 1e-12) << a;
    EXPECT_NEAR(r[10], M * d4, 1e-12) << a;
    r = m.Act(Load(1, 0, M, a));  // about the axis: shared like an axial force
    EXPECT_NEAR(r[3], M * (L - a) / L, 1e-12) << a;
    EXPECT_NEAR(r[9], M * a / L, 1e-12) << a;
  }
}

// Clamped-beam values by Simpson's rule over the loaded part: M₁ = −∫p·x(L−x)²/L², M₂ = ∫p·x²(L−x)/L²,
// V₁ = ∫p(L−x)/L − (M₁+M₂)/L, V₂ = ∫p·x/L + (M₁+M₂)/L.
void Quadrature(double p1, double p2, double x1, double x2, double L, double out[4]) {
  const int n = 2000;
  double M1 = 0, M2 = 0, S1 = 0, S2 = 0;
  for (int i = 0; i <= n; ++i) {
    const double x = x1 + (x2 - x1) * i / n, p = p1 + (p2 - p1) * (x - x1) / (x2 - x1);
    const double w = (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2)) * (x2 - x1) / n / 3;
    M1 -= w * p * x * (L - x) * (L - x) / (L * L);
    M2 += w * p * x * x * (L - x) / (L * L);
    S1 += w * p * (L - x) / L;
    S2 += w * p * x / L;
  }
  out[0] = S1 - (M1 + M2) / L;
  out[1] = M1;
  out[2] = S2 + (M1 + M2) / L;
  out[3] = M2;
}

TEST(LoadEndActions, PartialAndTrapezoidLoadsMatchQuadrature) {
  Loaded m;
  m.s->Prut(1).Priznaky = 1;  // shear deformation does not enter the clamped values of these kinds
  m.s->Prut(1).Ay = 1500;
  const struct {
    int kind;
    double p1, p2, d1, d2;
  } cases[] = {{3, 5, 5, 0.5, 2.0}, {3, -3, -3, 0.0, 4.0}, {4, 2, 8, 1.0, 2.5}, {4, 6, 0, 0.0, 1.5}};
  for (const auto& c : cases) {
    const TDvanact a = m.Act(Load(c.kind, 1, c.p1, c.d1, c.d2, c.p2));
    double q[4];
    Quadrature(c.p1, c.kind == 3 ? c.p1 : c.p2, c.d1, c.d1 + c.d2, kL, q);
    EXPECT_NEAR(a[1], q[0], 1e-9) << c.kind << " " << c.d1;
    EXPECT_NEAR(a[5], -q[1], 1e-9);
    EXPECT_NEAR(a[7], q[2], 1e-9);
    EXPECT_NEAR(a[11], -q[3], 1e-9);
  }
}

TEST(LoadEndActions, EndSpringsEnterTheClampingMoments) {
  // A start joint that hardly resists rotation: the propped cantilever, 3qL/8, 5qL/8, −qL²/8.
  Loaded m;
  const double q = 6, L = kL;
  m.springs[5] = 1e-12;
  const TDvanact a = m.Act(Load(2, 1, q), true);
  EXPECT_NEAR(a[5], 0.0, 1e-6);
  EXPECT_NEAR(a[11], -q * L * L / 8, 1e-6);
  EXPECT_NEAR(a[1], 3 * q * L / 8, 1e-6);
  EXPECT_NEAR(a[7], 5 * q * L / 8, 1e-6);
  // With the spring flag clear the same values are ignored.
  const TDvanact b = m.Act(Load(2, 1, q), false);
  EXPECT_NEAR(b[5], q * L * L / 12, 1e-12);
}

TEST(LoadEndActions, PartialLoadWithSpringsGoesAsTwoThirdPointForces) {
  Loaded m;
  m.springs[5] = m.springs[11] = 40.0;
  const TDvanact part = m.Act(Load(3, 1, 5, 1.0, 1.5), true);
  TDvanact two = m.Act(Load(0, 1, 5 * 1.5 / 2, 1.5), true);
  const TDvanact second = m.Act(Load(0, 1, 5 * 1.5 / 2, 2.0), true);
  for (std::size_t i = 0; i < 12; ++i) EXPECT_NEAR(part[i], two[i] + second[i], 1e-12) << i;
}

TEST(LoadEndActions, ProjectedLoadOnAMemberAlongItsAxisGivesNothing) {
  Loaded m;
  for (double v : m.Act(Load(2, 6, 10))) EXPECT_EQ(v, 0.0);
  // Along global Z on an inclined member, projected across Z: intensity × horizontal length / L.
  Loaded inclined(3, 0, 4);
  const TDvanact full = inclined.Act(Load(2, 5, -10)), projected = inclined.Act(Load(2, 8, -10));
  for (std::size_t i = 0; i < 12; ++i) EXPECT_NEAR(projected[i], full[i] * 3.0 / 5.0, 1e-12);
}

TEST(LoadEndActions, TemperatureGivesAxialForceAndCurvatureMoments) {
  Loaded m;
  const double EA = 210000 * 5381e-3, alfa = 1.2e-5;
  // Uniform warming by 20°: clamped axial force −EA·α·ΔT, no moments.
  TDvanact a = m.Act({1, 100, 0, 20, 20, 20, 300, 150, 0, 0});
  EXPECT_NEAR(a[0], -EA * alfa * 20, 1e-9);
  EXPECT_NEAR(a[6], EA * alfa * 20, 1e-9);
  EXPECT_NEAR(a[4], 0.0, 1e-12);
  // A gradient across the 300 mm depth: end moments EI·κ of opposite sign, κ = α·Δt/h.
  a = m.Act({1, 100, 0, 10, 10, -10, 300, 150, 0, 0});
  const double kappa = alfa * 40 / 300 * 1000, EIy = 210000 * 8.356e7 * 1e-9;
  EXPECT_NEAR(std::fabs(a[4]), EIy * kappa, 1e-9);
  EXPECT_NEAR(a[4] + a[10], 0.0, 1e-9);
  EXPECT_NEAR(a[2], 0.0, 1e-12);
}

TEST(LoadEndActions, FibreTemperaturesAreCompleted) {
  const double N = NotGivenReal();
  double t[4] = {N, N, N, N};
  EXPECT_FALSE(CompleteFibreTemperatures(t[0], t[1], t[2], t[3], 2, 1));
  double u[4] = {1, 2, 3, 4};
  EXPECT_FALSE(CompleteFibreTemperatures(u[0], u[1], u[2], u[3], 2, 1));
  double v[4] = {10, 20, 12, N};
  ASSERT_TRUE(CompleteFibreTemperatures(v[0], v[1], v[2], v[3], 2, 1));
  EXPECT_DOUBLE_EQ(v[0] + v[1], v[2] + v[3]);
  double w[4] = {N, N, 6, 8};
  ASSERT_TRUE(CompleteFibreTemperatures(w[0], w[1], w[2], w[3], 2, 1));
  EXPECT_DOUBLE_EQ(w[0], 7);
  EXPECT_DOUBLE_EQ(w[1], 7);
  double x[4] = {N, 5, N, N};
  ASSERT_TRUE(CompleteFibreTemperatures(x[0], x[1], x[2], x[3], 2, 1));
  EXPECT_DOUBLE_EQ(x[3], 5);
  double z[4] = {1, N, 3, N};
  EXPECT_FALSE(CompleteFibreTemperatures(z[0], z[1], z[2], z[3], 0, 0));
}

}  // namespace
