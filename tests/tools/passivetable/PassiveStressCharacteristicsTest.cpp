// The passive coefficient by stress characteristics against closed forms and against itself on a
// finer net.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <stdexcept>

#include "PassiveStressCharacteristics.h"

namespace velt {
namespace {

double Rad(double deg) { return deg * std::numbers::pi / 180; }

// Smooth wall, vertical face, level ground: the whole wedge is in Rankine's passive state.
TEST(PassiveStressCharacteristics, SmoothVerticalWallOnLevelGroundIsRankine) {
  for (double phi = 5; phi <= 45; phi += 5) {
    const double rankine = (1 + std::sin(Rad(phi))) / (1 - std::sin(Rad(phi)));
    EXPECT_NEAR(PassiveCoefficientByCharacteristics(phi, 0, 0, 0), rankine, 1e-9 * rankine) << "phi " << phi;
  }
}

// Without friction the soil presses like a liquid: gamma z normal to the face, z = l cos alpha; the
// coefficient tends to that value as phi goes to 0.
TEST(PassiveStressCharacteristics, FrictionlessSoilIsAHeavyLiquid) {
  for (double alpha = -30; alpha <= 30; alpha += 10) {
    EXPECT_DOUBLE_EQ(PassiveCoefficientByCharacteristics(0, alpha, 0, 0), std::cos(Rad(alpha)));
    EXPECT_NEAR(PassiveCoefficientByCharacteristics(0.05, alpha, 0, 0.05), std::cos(Rad(alpha)), 0.005) << alpha;
  }
}

// The Rankine state of a rising slope also solves any face on which its stress happens to have a
// passive obliquity between 0 and phi: there the net must give the Rankine pressure on that face,
// s = a * (depth below the surface measured normal to it), resultant |t| = s |(1 + k cos 2D, k sin 2D)|
// with D the angle from the face normal to the major principal stress.
TEST(PassiveStressCharacteristics, FaceCarryingTheRankineStateOfASlope) {
  struct Case {
    double phi, beta, alpha;
  };
  for (const Case c : {Case{30, 0, 20}, Case{40, 10, 30}, Case{45, 20, 30}, Case{35, 5, 10}}) {
    const double k = std::sin(Rad(c.phi)), b = Rad(c.beta), alpha = Rad(c.alpha);
    const double psi = -(std::asin(std::sin(b) / k) + b) / 2;  // major principal direction, y down
    const double a = 1 / (k * std::sin(2 * psi) * std::sin(b) + (1 - k * std::cos(2 * psi)) * std::cos(b));
    const double d = psi + alpha;  // the face normal points at -alpha from the horizontal
    const double delta = std::atan2(k * std::sin(2 * d), 1 + k * std::cos(2 * d));
    ASSERT_GE(delta, 0);
    ASSERT_LE(delta, Rad(c.phi));
    const double theta = std::numbers::pi / 2 - alpha;
    const double expected = a * std::sin(theta + b) * std::hypot(1 + k * std::cos(2 * d), k * std::sin(2 * d));
    const double got = PassiveCoefficientByCharacteristics(c.phi, c.alpha, c.beta, delta * 180 / std::numbers::pi);
    EXPECT_NEAR(got, expected, 1e-6 * expected) << "phi " << c.phi << " beta " << c.beta << " alpha " << c.alpha;
  }
}

// Coulomb's plane wedge is a kinematic bound from above; a statically built field stays below it.
// Coulomb's passive force on a face of vertical height H is gamma H^2 Kc / 2 with the face leaning
// as alpha here; per length l along the face that is K = Kc cos^2 alpha.
TEST(PassiveStressCharacteristics, StaysBelowCoulombsPlaneWedge) {
  int compared = 0;
  for (double phi : {20.0, 30.0, 40.0})
    for (double alpha : {-20.0, 0.0, 20.0})
      for (double beta : {0.0, phi / 2})
        for (double delta : {0.0, phi / 3, 2 * phi / 3}) {
          // A face leaning into the soil with little friction needs the corner fan the other way,
          // which the method does not build (nor the table need).
          if (alpha > 0 && delta < phi / 2) continue;
          const double f = Rad(phi), a = Rad(alpha), b = Rad(beta), d = Rad(delta);
          const double root = std::sin(f + d) * std::sin(f + b) / (std::cos(d - a) * std::cos(b - a));
          if (root >= 1) continue;  // the plane wedge gives no bound there
          const double coulomb = std::pow(std::cos(f + a), 2) /
                                 (std::cos(a) * std::cos(a) * std::cos(d - a) * std::pow(1 - std::sqrt(root), 2));
          const double bound = coulomb * std::cos(a) * std::cos(a);
          EXPECT_LE(PassiveCoefficientByCharacteristics(phi, alpha, beta, delta), bound * (1 + 1e-9))
              << phi << " " << alpha << " " << beta << " " << delta;
          ++compared;
        }
  EXPECT_GT(compared, 25);
}

// The default net against a much finer one, over the corners of the table's range.
TEST(PassiveStressCharacteristics, DefaultNetIsConverged) {
  const CharacteristicsResolution fine{1200, 1.01, 0.25, 4};
  struct Case {
    double phi, alpha, beta, delta;
  };
  for (const Case c : {Case{30, 0, 0, 30}, Case{45, -30, 45, 45}, Case{45, 30, 0, 45}, Case{45, 0, 0, 27},
                       Case{10, 30, 10, 10}}) {
    const double ref = PassiveCoefficientByCharacteristics(c.phi, c.alpha, c.beta, c.delta, fine);
    EXPECT_NEAR(PassiveCoefficientByCharacteristics(c.phi, c.alpha, c.beta, c.delta), ref, 2e-4 * ref)
        << c.phi << " " << c.alpha << " " << c.beta << " " << c.delta;
  }
}

// More wall friction, a steeper rising slope or a face leaning away from the soil all raise the
// passive resistance.
TEST(PassiveStressCharacteristics, GrowsWithFrictionSlopeAndOverhang) {
  EXPECT_LT(PassiveCoefficientByCharacteristics(30, 0, 0, 10), PassiveCoefficientByCharacteristics(30, 0, 0, 20));
  EXPECT_LT(PassiveCoefficientByCharacteristics(30, 0, 0, 20), PassiveCoefficientByCharacteristics(30, 0, 0, 30));
  EXPECT_LT(PassiveCoefficientByCharacteristics(30, 0, 10, 30), PassiveCoefficientByCharacteristics(30, 0, 20, 30));
  EXPECT_LT(PassiveCoefficientByCharacteristics(30, 10, 0, 30), PassiveCoefficientByCharacteristics(30, -10, 0, 30));
}

TEST(PassiveStressCharacteristics, RejectsAnglesOutOfRange) {
  EXPECT_THROW(PassiveCoefficientByCharacteristics(-1, 0, 0, 0), std::invalid_argument);
  EXPECT_THROW(PassiveCoefficientByCharacteristics(30, 0, 31, 0), std::invalid_argument);
  EXPECT_THROW(PassiveCoefficientByCharacteristics(30, 0, 0, 31), std::invalid_argument);
  EXPECT_THROW(PassiveCoefficientByCharacteristics(30, 0, -5, 0), std::invalid_argument);
  EXPECT_THROW(PassiveCoefficientByCharacteristics(30, 60, 0, 0), std::invalid_argument);
  EXPECT_THROW(PassiveCoefficientByCharacteristics(std::nan(""), 0, 0, 0), std::invalid_argument);
  EXPECT_THROW(PassiveCoefficientByCharacteristics(30, 0, 0, 0, {5, 1.06, 1, 4}), std::invalid_argument);
  EXPECT_THROW(PassiveCoefficientByCharacteristics(30, 20, 0, 0), std::invalid_argument);  // backward fan
}

}  // namespace
}  // namespace velt
