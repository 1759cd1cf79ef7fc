// The factor of safety against closed forms, and the settling of the outer iteration.
//
// On a straight slip line every slice has the same base inclination and (in one soil) the same
// strength, so the interslice shear forces telescope out of Janbu's sums and the factor is that of
// the rigid wedge on the line (Culmann): F = (c L + (W cos a - U) tan phi) / (W sin a - T cos a)
// + T sin a tan phi / (W sin a - T cos a), with U the water force on the base and T a horizontal
// force that the reinforcement carries inside the body.

#include "Janbu.h"
#include "SlopeFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace velt::slopesolver::test {
namespace {

using janbu::SETTLEFS;

// The wedge of StraightWedge(): a triangle (12, 2), (20, 10), (32, 10), area 48.
struct WedgeValues {
  double L = std::hypot(20.0, 8.0);
  double sinA = 8.0 / std::hypot(20.0, 8.0);
  double cosA = 20.0 / std::hypot(20.0, 8.0);
  double tanPhi = std::tan(std::numbers::pi / 6);
  double c = 10.0;
  double W = 20.0 * 48.0;

  double F(double U, double T) const {
    return (c * L + (W * cosA - U + T * sinA) * tanPhi) / (W * sinA - T * cosA);
  }
};

// The iterations stop at steps below 0.001: allow 0.002.
constexpr double kIterationTolerance = 0.002;

TEST(JanbuClosedForm, StraightSlipLineInADrySlopeIsCulmannsWedge) {
  SlopeFixture s = StraightWedge();
  const int code = s.Solve();
  EXPECT_TRUE(code == kSolved || code == kFellBelowFirst) << code;
  EXPECT_NEAR(s.FS, WedgeValues{}.F(0, 0), kIterationTolerance);
  EXPECT_NEAR(WedgeValues{}.F(0, 0), 2.0475, 1e-4);  // the figure worked by hand
}

TEST(JanbuClosedForm, WaterParallelToTheSlipLine) {
  SlopeFixture s = StraightWedge();
  s.soils = {{30.0, 10.0, 20.0, 20.0}};
  // 2 m above the slip line everywhere, above the ground near both ends: the pore pressure on the
  // base is 10 * 2 * cos^2 a along the whole line.
  s.water = {{0, -2.8 + 2}, {40, 13.2 + 2}};
  const int code = s.Solve();
  EXPECT_TRUE(code == kSolved || code == kFellBelowFirst) << code;
  // Near both ends the line stands above the ground: over the face from x 12 to 15.33 (depth 2
  // to 0, 10/3 m2) and over the crest from 27 to 32 (0 to 2, 5 m2). That water weighs on the
  // body, and over the face it pushes it horizontally into the slope by 10 * 10/3.
  WedgeValues v;
  v.W += 10.0 * 25.0 / 3.0;
  const double u = 10.0 * 2.0 * v.cosA * v.cosA;
  EXPECT_NEAR(s.FS, v.F(u * v.L, 10.0 * 10.0 / 3.0), kIterationTolerance);
}

// Under still water the soil carries its buoyant weight gamma' = gamma_sat - gamma_w and nothing
// else of the water: on a straight line F = (c L + gamma' A cos a tan phi) / (gamma' A sin a).
TEST(JanbuClosedForm, ASubmergedWedgeCarriesItsBuoyantWeight) {
  const WedgeValues v;
  for (const double level : {10.0, 15.0, 40.0}) {
    SlopeFixture s = StraightWedge();
    s.water = {{0, level}, {40, level}};
    const int code = s.Solve();
    EXPECT_TRUE(code == kSolved || code == kFellBelowFirst) << code;
    const double buoyant = 11.0 * 48.0;
    EXPECT_NEAR(s.FS, (v.c * v.L + buoyant * v.cosA * v.tanPhi) / (buoyant * v.sinA), kIterationTolerance) << level;
  }
}

// A long slope at 1 : 2 under still water, the slip surface 1 m below the ground and parallel to
// it over 798 of its 800 m: the infinite slope, F = c / (gamma' z sin b cos b) + tan phi / tan b,
// up to the two short ends; and the same as the dry slope of the buoyant unit weight.
TEST(JanbuClosedForm, ASubmergedInfiniteSlope) {
  auto slope = [](double gammaDry, double level) {
    SlopeFixture s;
    s.interfaces = {{{-20, -10}, {820, 410}}};
    s.soils = {{30.0, 5.0, gammaDry, 20.0}};
    s.water = {{-20, level}, {820, level}};
    s.slip = {{-0.5, 0.2}, {1, -0.5}, {799, 398.5}, {800.5, 401}};
    const int code = s.Solve();
    EXPECT_TRUE(code == kSolved || code == kFellBelowFirst) << code;
    return s.FS;
  };
  const double b = std::atan(0.5), z = 1.0, gammaBuoyant = 10.0;
  const double infinite =
      5.0 / (gammaBuoyant * z * std::sin(b) * std::cos(b)) + std::tan(std::numbers::pi / 6) / std::tan(b);
  EXPECT_NEAR(infinite, 2.40470, 5e-6);
  const double submerged = slope(20.0, 430.0);
  EXPECT_NEAR(submerged, infinite, 0.005 * infinite);
  EXPECT_NEAR(submerged, slope(gammaBuoyant, -1000.0), 0.003 * infinite);
}

// Circles of 21 vertices (180 to 360 degrees) in the dry slope of StraightWedge() with one soil,
// against Bishop's simplified method evaluated independently on 2000 slices of the exact circle.
// Janbu's generalized procedure and Bishop's agree within a few per cent on circles; the last one
// falls below its first stage in the outer iteration and answers the lower end of its step.
TEST(JanbuCircles, AgreeWithBishopWithinFivePerCent) {
  struct Case {
    double cx, cy, r, c, phi;
    double bishop;
    int code;
  };
  const std::vector<Case> cases = {
      {20, 22, 21, 10, 30, 3.2755, kSolved},
      {14, 14, std::hypot(3.5, 13.5), 0, 30, 1.4192, kSolved},
      {10, 8, std::hypot(0.5, 7.5), 20, 21, 1.8521, kFellBelowFirst},
  };
  for (const Case& c : cases) {
    SlopeFixture s = StraightWedge();
    s.soils = {{c.phi, c.c, 20, 20}};
    s.slip.clear();
    for (int i = 0; i <= 20; ++i) {
      const double a = (180.0 + 9.0 * i) * std::numbers::pi / 180.0;
      s.slip.push_back({c.cx + c.r * std::cos(a), c.cy + c.r * std::sin(a)});
    }
    EXPECT_EQ(s.Solve(), c.code) << c.cx << " " << c.cy;
    EXPECT_NEAR(s.FS, c.bishop, 0.05 * c.bishop) << c.cx << " " << c.cy;
  }
}

TEST(SettleFs, AFallBelowTheFirstValueTakesTheLowerEndOfTheSmallestStep) {
  struct Case {
    std::vector<double> history;
    double expected;
  };
  const std::vector<Case> cases = {
      {{2.0, 1.9}, 1.9},
      {{2.0, 2.1, 2.05, 2.06, 1.95}, 2.05},       // steps 0.1, -0.05, 0.01: the last is smallest
      {{2.0, 2.1, 2.09, 2.2, 1.9}, 2.09},         // -0.01 is smallest: its lower value
      {{2.0, 2.25, 2.5, 1.5}, 2.0},               // a tie: the first step
  };
  for (const Case& c : cases) {
    double F = 123;
    EXPECT_EQ(SETTLEFS(c.history, int(c.history.size()) - 1, F), kFellBelowFirst);
    EXPECT_DOUBLE_EQ(F, c.expected);
  }
}

TEST(SettleFs, FiveClustersOfRecurringValuesEndInTheLowest) {
  std::vector<double> history;
  for (int i = 0; i < 25; ++i) history.push_back(2.0 + 0.0002 * ((i * 7) % 25));  // shuffled
  double F = 123;
  EXPECT_EQ(SETTLEFS(history, 24, F), kOscillated);
  EXPECT_NEAR(F, 2.0006, 1e-12);  // the lower value of the fourth close pair
  // Two clusters only: nothing happens before the last iteration.
  F = 123;
  EXPECT_EQ(SETTLEFS(std::span(history).first(11), 10, F), kSolved);
  EXPECT_EQ(F, 123);
}

TEST(SettleFs, TheLastIterationWidensTheToleranceUntilAClusterForms) {
  std::vector<double> history;
  for (int i = 0; i <= 51; ++i) history.push_back(2.0 + 0.01 * i);
  double F = 123;
  EXPECT_EQ(SETTLEFS(history, 51, F), kOscillated);
  EXPECT_NEAR(F, 2.03, 1e-12);  // at 0.016 every pair is close
  // One cluster at the last iteration is enough.
  history.assign(52, 0.0);
  for (int i = 0; i <= 51; ++i) history[i] = 2.0 + 0.05 * i;
  for (int i = 30; i < 35; ++i) history[i] = 3.0 + 0.0001 * i;
  F = 123;
  EXPECT_EQ(SETTLEFS(history, 51, F), kOscillated);
  EXPECT_NEAR(F, 3.0033, 1e-12);
  // Values that are not numbers settle too, without a cluster.
  history.assign(52, std::nan(""));
  history[0] = 1.0;
  F = 1.5;
  EXPECT_EQ(SETTLEFS(history, 51, F), kOscillated);
}

}  // namespace
}  // namespace velt::slopesolver::test
