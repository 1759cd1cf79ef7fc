// The bearing-capacity formulas against the published factor tables and hand-worked examples.
#include "Vudid_Unosnost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double rad = pi / 180;

TEST(BearingFactors, MatchThePublishedTablesAt26Degrees) {
  // Prandtl-Reissner N_q and N_c, Brinch Hansen's N_gamma: 11.85, 22.25, 7.94 in the tables.
  const velt::footing::TBearingFactors f = velt::footing::BearingFactors(26 * rad);
  EXPECT_NEAR(f.Nd, 11.854, 5e-4);
  EXPECT_NEAR(f.Nc, 22.254, 5e-4);
  EXPECT_NEAR(f.Nb, 7.941, 5e-4);
  const velt::footing::TBearingFactors none = velt::footing::BearingFactors(0.0009);
  EXPECT_NEAR(none.Nc, pi + 2, 1e-12);
  EXPECT_EQ(none.Nb, 0.0);
}

TEST(BearingCapacity, DesignFrictionAngles) {
  const struct {
    double Phi, Design;
  } cases[] = {{12, 8}, {12.5, 8.5}, {30, 26}, {4, 4 / 1.5}, {0, 0}};
  for (const auto& c : cases)
    EXPECT_NEAR(c.Phi / velt::footing::FrictionPartialFactor(c.Phi), c.Design, 1e-12) << c.Phi;
}

TEST(BearingCapacity, UndrainedPrandtlWithShapeAndDepthFactors) {
  // c_d = 25, N_c = pi + 2, s_c = 1.2, d_c = 1 + 0.1 sqrt(d / B), N_d = 1: gamma1 d N_d = 20.
  const double expected = 25 * (pi + 2) * 1.2 * (1 + 0.1 * std::sqrt(0.5)) + 20;
  EXPECT_NEAR(expected, 185.15, 5e-3);
  EXPECT_NEAR(DesignBearingCapacity(1, 2, 2, 0, 50, 20, 20, 0), expected, 1e-9 * expected);
}

TEST(BearingCapacity, DrainedWorkedByHand) {
  // phi_d = 26 deg: d_d = 1 + 0.1 sqrt(sin 52 deg / 2), s_d = 1 + sin 26 deg, s_b = 0.7.
  const double phi = 26 * rad;
  const double Nd = std::pow(std::tan(pi / 4 + phi / 2), 2) * std::exp(pi * std::tan(phi));
  const double Nb = 1.5 * (Nd - 1) * std::tan(phi);
  const double dd = 1 + 0.1 * std::sqrt(std::sin(2 * phi) * 0.5);
  const double sd = 1 + std::sin(phi);
  EXPECT_NEAR(dd, 1.0628, 5e-5);
  EXPECT_NEAR(sd, 1.4384, 5e-5);
  const double second = 18 * 1 * Nd * sd * dd, third = 18 * 1 * Nb * 0.7;
  EXPECT_NEAR(second, 326.18, 5e-3);
  EXPECT_NEAR(third, 100.06, 5e-3);
  const double expected = second + third;
  EXPECT_NEAR(expected, 426.23, 1e-2);
  EXPECT_NEAR(DesignBearingCapacity(1, 2, 2, 30, 0, 18, 18, 0), expected, 1e-9 * expected);
}

TEST(BearingCapacity, EitherOrderOfTheSidesAndAFullInclination) {
  EXPECT_DOUBLE_EQ(DesignBearingCapacity(1.2, 1.5, 3.0, 28, 8, 19, 20, 10),
                   DesignBearingCapacity(1.2, 3.0, 1.5, 28, 8, 19, 20, 10));
  EXPECT_NEAR(DesignBearingCapacity(1.2, 1.5, 3.0, 28, 8, 19, 20, 45), 0.0, 1e-9);
}

TEST(RockBearingCapacity, ClassesAndReductions) {
  double s = 0, F = 0;
  // 150 MPa is not above 150: class 2, where s is 15 throughout.
  RockBearingCapacity(150, 30000, 0.1, s, F);
  EXPECT_DOUBLE_EQ(s, 15);
  // Class 2, sub-class 3 (nu above 0.175): T1 = (5000 + 2500) / 2 = 3750 < 20000, F = 1.
  EXPECT_NEAR(RockBearingCapacity(100, 20000, 0.2, s, F), 100000.0 / 15, 1e-9);
  EXPECT_NEAR(RockBearingCapacity(100, 20000, 0.2, s, F), 6666.67, 5e-3);
  EXPECT_DOUBLE_EQ(F, 1.0);
  // Class 2 / 3 again with a modulus between T2 = 525 and T1 = 3750, then below T2.
  RockBearingCapacity(100, 1000, 0.2, s, F);
  EXPECT_DOUBLE_EQ(F, 1.8);
  RockBearingCapacity(100, 500, 0.2, s, F);
  EXPECT_DOUBLE_EQ(F, 3.0);
  // Class 6 continues its line below 0.5 MPa: 1 + (0.2 - 0.5) 1.5.
  RockBearingCapacity(0.2, 1000, 0.3, s, F);
  EXPECT_NEAR(s, 0.55, 1e-12);
  // Class 3 halfway between 15 and 50 MPa: s = 12.5.
  RockBearingCapacity(32.5, 100000, 0.2, s, F);
  EXPECT_NEAR(s, 12.5, 1e-12);
}

}  // namespace
