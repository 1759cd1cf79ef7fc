// The composite section of a grouted tube and the critical force of the micropile in the soil,
// against closed forms: the ideal section, Euler's force, the buckling of a bar on a Winkler
// bedding (least force 2 sqrt(EI kD) at a whole number of half-waves), the plastic moment of a
// tube, and a strip integration of the fully plastic composite section.
#include "HXMikrop.h"
#include "KelmorTestSupport.h"
#include "MP_VypPrurez.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using kelmortest::Grout;
using kelmortest::Steel;
using kelmortest::Tube108x16;

constexpr double kPi = std::numbers::pi;
constexpr double D = 108, T = 16, d = D - 2 * T;

// The ideal section of the worked example, from the closed forms [mm², mm⁴].
const double As = kPi * (D * D - d * d) / 4;
const double Is = kPi * (std::pow(D, 4) - std::pow(d, 4)) / 64;
const double Ac = kPi * d * d / 4;
constexpr double n = 210000.0 / 30000.0;
const double A = Ac / n + As;
const double I = Is + kPi * std::pow(d, 4) / (64 * n);
const double EI = 210000 * I * 1e-12;  // [MN m²]

THXMikropResult Check(double F, double M, double L, double Rbd = 11.5) {
  return MikropSectionCheck(Tube108x16().Get(), Steel().Get(), Grout(Rbd).Get(), F, M, L, nullptr);
}

TEST(HXMikrop, IdealSectionOfTheGroutedTube) {
  EXPECT_NEAR(As, 4624.4, 0.05);
  EXPECT_NEAR(Is, 5.0406e6, 50);
  EXPECT_NEAR(A, 5272.5, 0.05);
  EXPECT_NEAR(I, 5.2746e6, 50);
  EXPECT_NEAR(EI, 1.10766, 1e-5);
  const THXMikropResult r = Check(1, 1, 0.01);
  EXPECT_NEAR(r.A, A * 1e-6, 1e-9 * A * 1e-6);
  EXPECT_NEAR(r.I, I * 1e-12, 1e-9 * I * 1e-12);
  EXPECT_EQ(r.E, 210000);
}

TEST(MikropCriticalForce, WithoutBeddingIsEulersForce) {
  const TMPCriticalForce pin = MikropCriticalForce(true, 5, 1, D, 0, 210000, I * 1e-12);
  EXPECT_NEAR(pin.Ncr, kPi * kPi * EI * 1000 / (5.5 * 5.5), 1e-9 * pin.Ncr);
  EXPECT_NEAR(pin.Ncr, 361.39, 0.005);
  EXPECT_EQ(pin.m, 0);
  EXPECT_EQ(pin.m1, 1);
  EXPECT_EQ(pin.m2, 1);
  EXPECT_NEAR(pin.Lcr, 5.5, 1e-9);
  // The other case computes the effective length 2 lp (K = 2); its buckling length is held to L.
  const TMPCriticalForce other = MikropCriticalForce(false, 5, 1, D, 0, 210000, I * 1e-12);
  EXPECT_NEAR(other.Ncr, kPi * kPi * EI * 1000 / 100, 1e-9 * other.Ncr);
  EXPECT_NEAR(other.Ncr, 109.32, 0.005);
  EXPECT_NEAR(other.Lcr, 5.5, 1e-12);
}

TEST(MikropCriticalForce, BeddedBarBucklesInWholeHalfWaves) {
  // Two half-waves exactly where kD = 16 pi^4 EI / L^4: the least force 2 sqrt(EI kD) [MN].
  const double kD2 = 16 * std::pow(kPi, 4) * EI / std::pow(5.5, 4);
  const double k2 = kD2 * 1000 / D;
  EXPECT_NEAR(k2, 17.468, 0.0005);
  const TMPCriticalForce two = MikropCriticalForce(true, 5, 1, D, k2, 210000, I * 1e-12);
  EXPECT_NEAR(two.m, 2, 1e-9);
  EXPECT_NEAR(two.Ncr, 2000 * std::sqrt(EI * kD2), 1e-9 * two.Ncr);
  EXPECT_NEAR(two.Ncr, 2891.2, 0.05);

  // The default k 100: m 3.09, the least of three and four half-waves is three.
  const double kD = D * 100 / 1000, L = 5.5;
  const TMPCriticalForce c = MikropCriticalForce(true, 5, 1, D, 100, 210000, I * 1e-12);
  EXPECT_NEAR(c.m, 3.09, 0.005);
  EXPECT_EQ(c.m1, 3);
  EXPECT_EQ(c.m2, 4);
  const double n3 = 9 * kPi * kPi * 1000 * EI / (L * L) + 1000 * kD * L * L / (9 * kPi * kPi);
  EXPECT_NEAR(c.Ncr, n3, 1e-9 * n3);
  EXPECT_NEAR(c.Ncr, 6930.5, 0.05);
  EXPECT_GE(c.Ncr, 2000 * std::sqrt(EI * kD));
  EXPECT_NEAR(2000 * std::sqrt(EI * kD), 6917.4, 0.05);
  EXPECT_NEAR(c.Lcr, std::sqrt(kPi * kPi * EI * 1000 / c.Ncr), 1e-12);
  EXPECT_NEAR(c.Lcr, 1.256, 0.0005);
}

TEST(HXMikrop, BucklingFactorIsContinuousAtSlenderness250) {
  const double at = MikropBucklingFactor(250, 210), above = MikropBucklingFactor(250 * (1 + 1e-12), 210);
  EXPECT_NEAR(at, 0.10717, 5e-6);
  EXPECT_NEAR(above, at, 1e-9);
  // Beyond 250 the factor falls with the square of the slenderness; the strength scales it.
  EXPECT_NEAR(MikropBucklingFactor(500, 210), at / 4, 1e-12);
  EXPECT_NEAR(MikropBucklingFactor(250 / std::sqrt(2.0), 420), at, 1e-12);
}

TEST(HXMikrop, AxialForceAlone) {
  // Tension: the grout carries nothing, no buckling.
  const THXMikropResult t = Check(100, 0, 5);
  EXPECT_EQ(t.Chi, 1);
  EXPECT_NEAR(t.U, 100000 / (210 * As), 1e-12);
  EXPECT_NEAR(t.U, 0.1030, 5e-5);
  EXPECT_TRUE(t.Vyhovuje);
  // Compression over a buckling length: steel and grout, reduced by the factor of the
  // slenderness of the ideal section.
  const double L = 1.256;
  const double lambda = 1000 * L / std::sqrt(I / A);
  const double q = std::pow(93 / lambda, 2), h = (1.26 + q) / 2, chi = h - std::sqrt(h * h - q);
  const THXMikropResult c = Check(-500, 0, L);
  EXPECT_NEAR(c.Lambda, lambda, 1e-9 * lambda);
  EXPECT_NEAR(c.Chi, chi, 1e-12);
  EXPECT_NEAR(c.U, 500000 / ((210 * As + 11.5 * Ac) * chi), 1e-12);
}

TEST(HXMikrop, UtilisationOfExactlyOnePasses) {
  // A tension force whose utilisation is exactly 1.
  const double F = 210 * As / 1000;
  ASSERT_EQ(std::fabs(1000 * F) / (210 * As), 1.0);
  const THXMikropResult r = Check(F, 0, 0);
  EXPECT_EQ(r.U, 1.0);
  EXPECT_TRUE(r.Vyhovuje);
  EXPECT_FALSE(Check(F * 1.001, 0, 0).Vyhovuje);
}

// The plastic moment of the composite section by strips across it: the neutral axis where the
// compressed steel and grout balance the tensioned steel, then the moment of the stresses.
double StripPlasticMoment(double Rs, double Rb) {
  constexpr int kStrips = 200000;
  auto width = [](double R, double y) { return std::fabs(y) < R ? 2 * std::sqrt(R * R - y * y) : 0.0; };
  auto forces = [&](double y0, double& N, double& M) {
    N = M = 0;
    const double h = D / kStrips;
    for (int i = 0; i < kStrips; ++i) {
      const double y = -D / 2 + (i + 0.5) * h;
      const double steel = (width(D / 2, y) - width(d / 2, y)) * h, grout = width(d / 2, y) * h;
      // Compression negative above the axis, tension positive below it.
      const double s = y > y0 ? -(Rs * steel + Rb * grout) : Rs * steel;
      N += s;
      M += -s * y;
    }
  };
  double lo = -D / 2, hi = D / 2, N = 0, M = 0;
  for (int k = 0; k < 60; ++k) {
    const double mid = (lo + hi) / 2;
    forces(mid, N, M);
    (N > 0 ? hi : lo) = mid;
  }
  forces((lo + hi) / 2, N, M);
  return M;
}

// The net force [N] and the moment about the centre [N mm] of the fully plastic section with its
// neutral axis at Y0 (compressed above it), by strips: compression negative.
void StripForces(double Rs, double Rb, double Y0, double& N, double& M) {
  constexpr int kStrips = 100000;
  auto width = [](double R, double y) { return std::fabs(y) < R ? 2 * std::sqrt(R * R - y * y) : 0.0; };
  N = M = 0;
  const double h = D / kStrips;
  for (int i = 0; i < kStrips; ++i) {
    const double y = -D / 2 + (i + 0.5) * h;
    const double steel = (width(D / 2, y) - width(d / 2, y)) * h, grout = width(d / 2, y) * h;
    const double s = y > Y0 ? -(Rs * steel + Rb * grout) : Rs * steel;
    N += s;
    M += -s * y;
  }
}

TEST(HXMikrop, CompressionWithMomentScalesTheLoadOntoTheInteractionCurve) {
  // The axis where the axial and the moment ratios agree: the load (F, M) divided by that ratio
  // lies on the section's interaction curve.
  const double F = -300, M = 8, Rs = 210, Rb = 11.5;
  auto gap = [&](double y0) {
    double n = 0, m = 0;
    StripForces(Rs, Rb, y0, n, m);
    return 1000 * F / n - M * 1e6 / m;
  };
  // Near either edge the moment ratio outgrows the axial one; the ratios agree between.
  double lo = -D / 2 + 1e-3, hi = lo;
  for (int k = 1; k < 200 && gap(hi) <= 0; ++k) hi = -D / 2 + k * D / 200;
  ASSERT_GT(gap(hi), 0);
  for (int k = 0; k < 50; ++k) {
    const double mid = (lo + hi) / 2;
    (gap(mid) * gap(lo) > 0 ? lo : hi) = mid;
  }
  double n = 0, m = 0;
  StripForces(Rs, Rb, (lo + hi) / 2, n, m);
  const double expected = 1000 * F / n;
  // A short bar: no buckling reduction to speak of; the factor is divided out of F.
  const THXMikropResult r = Check(F, M, 0.01, Rb);
  ASSERT_NEAR(r.Chi, 1, 1e-3);
  const THXMikropResult exact = MikropSectionCheck(Tube108x16().Get(), Steel().Get(), Grout(Rb).Get(), F * r.Chi, M,
                                                   0.01, nullptr);
  EXPECT_NEAR(exact.U, expected, 1e-4);
  EXPECT_GT(exact.U, 300000 / (Rs * As + Rb * Ac));
  EXPECT_LT(exact.U, 300000 / (Rs * As + Rb * Ac) + 8e6 / (210 * (std::pow(D, 3) - std::pow(d, 3)) / 6));
}

TEST(HXMikrop, MomentAloneAgainstThePlasticMoment) {
  // The tube alone (a grout without strength): Rs (D³ - d³) / 6.
  const double tube = 210 * (std::pow(D, 3) - std::pow(d, 3)) / 6;
  EXPECT_NEAR(tube / 1e6, 28.726, 0.0005);
  EXPECT_NEAR(StripPlasticMoment(210, 0) / tube, 1, 1e-5);
  const THXMikropResult r = Check(0, 10, 0, 0);
  EXPECT_NEAR(r.U, 10e6 / tube, 1e-4);
  EXPECT_NEAR(r.Y, 0, 1e-4);
  // With the grout the axis moves towards the compressed side and the moment grows.
  const double composite = StripPlasticMoment(210, 11.5);
  EXPECT_GT(composite, tube);
  const THXMikropResult g = Check(0, 10, 0, 11.5);
  EXPECT_NEAR(g.U, 10e6 / composite, 1e-4);
  EXPECT_GT(g.Y, 0);
  // A negative moment: the same utilisation, the axis on the other side.
  const THXMikropResult neg = Check(0, -10, 0, 11.5);
  EXPECT_NEAR(neg.U, g.U, 1e-12);
  EXPECT_NEAR(neg.Y, -g.Y, 1e-12);
}

TEST(HXMikrop, MissingTubeSteelOrGroutIsAnInternalError) {
  struct TCase {
    bool Tube, Steel, Grout;
    const char* Text;
  } cases[] = {{false, true, true, "HXMikrop (1)"}, {true, false, true, "HXMikrop (2)"}, {true, true, false, "HXMikrop (3)"}};
  for (const TCase& c : cases) {
    try {
      MikropSectionCheck(c.Tube ? Tube108x16().Get() : nullptr, c.Steel ? Steel().Get() : nullptr,
                         c.Grout ? Grout().Get() : nullptr, -100, 0, 1, nullptr);
      ADD_FAILURE() << c.Text;
    } catch (const EVeltException& e) {
      EXPECT_NE(std::string(e.what()).find(c.Text), std::string::npos) << e.what();
    }
  }
  // The grout in the steel's place is no tube steel.
  EXPECT_THROW(MikropSectionCheck(Tube108x16().Get(), Grout().Get(), Grout().Get(), -100, 0, 1, nullptr), EVeltException);
}

}  // namespace
