// The tabulated Hankel moduli: the published values, the limits of the tables, where the
// parabola is centred, and every entry against the Bessel function it rounds.
#include "HXHankel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Hankel, TableValuesAndLimits) {
  double h0 = -1, h1 = -1;
  ASSERT_TRUE(velt::HankelValues(1.0, h0, h1));
  EXPECT_NEAR(h0, 0.268, 1e-12);
  EXPECT_NEAR(h1, 0.3832, 1e-12);
  ASSERT_TRUE(velt::HankelValues(0.02, h0, h1));
  EXPECT_NEAR(h0, 2.565, 1e-12);
  ASSERT_TRUE(velt::HankelValues(15.99, h0, h1));
  // Values near 2e-8 need a tolerance of 1e-20, which still holds them to about twelve digits.
  EXPECT_NEAR(h0, 2.251e-8, 1e-20);
  EXPECT_NEAR(h1, 2.32e-8, 1e-20);
  EXPECT_EQ(velt::HankelTable1(1), 63.6);
  // The outputs are reset to -1 before each call, so the checks show that a refused argument
  // leaves both untouched.
  for (double outside : {0.015, 15.991, -1.0}) {
    h0 = h1 = -1;
    EXPECT_FALSE(velt::HankelValues(outside, h0, h1)) << outside;
    EXPECT_EQ(h0, -1);
    EXPECT_EQ(h1, -1);
  }
}

// The parabola through three table points, as the interpolation is meant to be.
double Parabola(int Table, int Centre, double X) {
  // Index j stands for the argument j/100, in both tables.
  auto y = [&](int j) { return Table == 0 ? velt::HankelTable0(j) : velt::HankelTable1(j); };
  const double x0 = (Centre - 1) / 100.0, x1 = Centre / 100.0, x2 = (Centre + 1) / 100.0;
  // Lagrange form: at X = x1 the outer two terms vanish and the result is the centre entry itself.
  return y(Centre - 1) * (X - x1) * (X - x2) / ((x0 - x1) * (x0 - x2)) +
         y(Centre) * (X - x0) * (X - x2) / ((x1 - x0) * (x1 - x2)) +
         y(Centre + 1) * (X - x0) * (X - x1) / ((x2 - x0) * (x2 - x1));
}

TEST(Hankel, TheParabolaIsCentredOnTheNearestPoint) {
  struct Case {
    double X;
    int Centre0, Centre1;
  } cases[] = {{1.004, 100, 100}, {1.006, 101, 101}, {0.021, 3, 2}, {15.985, 1598, 1598}};
  for (const Case& c : cases) {
    double h0 = 0, h1 = 0;
    ASSERT_TRUE(velt::HankelValues(c.X, h0, h1));
    EXPECT_NEAR(h0, Parabola(0, c.Centre0, c.X), 1e-9 * std::fabs(h0)) << c.X;
    EXPECT_NEAR(h1, Parabola(1, c.Centre1, c.X), 1e-9 * std::fabs(h1)) << c.X;
  }
}

TEST(Hankel, EveryEntryRoundsTheBesselFunction) {
  for (int j = 1; j < 1600; ++j) {
    const double x = j / 100.0;
    const double k1 = 2 / M_PI * std::cyl_bessel_k(1.0, x);
    const double digits1 = k1 >= 10 ? 3 : 4;
    // One unit in the last kept digit: 63.6 keeps three digits, giving 0.1, and 0.3832 keeps four,
    // giving 0.0001.
    const double ulp1 = std::pow(10.0, std::floor(std::log10(k1)) - digits1 + 1);
    // The 1e-9 slack absorbs floating-point error when an entry lies almost exactly half a unit
    // away.
    EXPECT_LE(std::fabs(velt::HankelTable1(j) - k1), ulp1 / 2 * (1 + 1e-9)) << j;
    if (j < 2) continue;
    const double k0 = 2 / M_PI * std::cyl_bessel_k(0.0, x);
    const double digits0 = k0 >= 10 ? 3 : 4;
    const double ulp0 = std::pow(10.0, std::floor(std::log10(k0)) - digits0 + 1);
    EXPECT_LE(std::fabs(velt::HankelTable0(j) - k0), ulp0 / 2 * (1 + 1e-9)) << j;
  }
  EXPECT_EQ(velt::HankelTable0(1), 0.0);
}

}  // namespace
