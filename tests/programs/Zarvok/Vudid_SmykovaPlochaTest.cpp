// The soil parameters along the shear surface: one soil, no soil within the surface, the search's
// trials, two layers worked by hand on the Prandtl surface of a frictionless trial, and rock.
#include "ZarvokTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using zarvoktest::Document;
using velt::footing::TFootingState;
constexpr double pi = std::numbers::pi;

TEST(ShearSurface, OneSoilGivesItsOwnValues) {
  for (bool water : {false, true}) {
    SCOPED_TRACE(water);
    Document f({{0, 30, 5, 18, 21}});
    f.Square(2);
    f.stage().GetVoda().JeHPV = water;
    f.stage().GetVoda().HloubkaHPV = 0.5;
    for (std::int32_t mechanism : {TVudid_1MS::kPrandtl, TVudid_1MS::kTerzaghi}) {
      TVudid_1MS& r = f.AddRecord();
      r.SmykovaPlocha = mechanism;
      ASSERT_TRUE(f.stage().AverageAlongShearSurface(r, f.stage().FootingState()));
      EXPECT_NEAR(r.fi, 30, 1e-9);
      EXPECT_NEAR(r.c, 5, 1e-9);
      EXPECT_NEAR(r.gama2, water ? 11 : 18, 1e-9);
      EXPECT_GT(r.HloubkaSmyk, 0);
      EXPECT_GT(r.DosahSmyk, r.HloubkaSmyk);
    }
  }
}

TEST(ShearSurface, ASurfaceThatReachesNoLayerGivesTheDefaults) {
  Document f;
  const velt::footing::TShearAverages a =
      f.stage().ShearSurfaceAverages(f.stage().FootingState(), velt::footing::ShearSurface(TVudid_1MS::kPrandtl, 0, 0.3));
  EXPECT_DOUBLE_EQ(a.fi, 0.01);
  EXPECT_DOUBLE_EQ(a.c, 0);
  EXPECT_DOUBLE_EQ(a.gama2, 1.0);
  EXPECT_FALSE(a.Rock);
}

TEST(ShearSurface, TheSearchTriesTenAnglesWithinAQuarterOfPi) {
  Document f({{0, 50, 0, 18}});  // angles above 45 deg: every trial moves up
  f.Square(2);
  TVudid_1MS& r = f.AddRecord();
  std::vector<double> trials;
  ASSERT_TRUE(f.stage().AverageAlongShearSurface(r, f.stage().FootingState(), &trials));
  ASSERT_EQ(trials.size(), 10u);
  for (double t : trials) {
    EXPECT_GT(t, 0);
    EXPECT_LT(t, pi / 4);
  }
  EXPECT_NEAR(trials[0], pi / 8, 1e-15);
  EXPECT_NEAR(r.fi, 50, 1e-9);  // the average is not limited by the search's range
}

TEST(ShearSurface, TwoLayersWeightedByLengthAndAreaWorkedByHand) {
  // The Prandtl surface of a frictionless trial under b = 1 at the base hz = 1: P1 (2, 0),
  // P2 (1, 1), P3 (0, sqrt 2), P4 (-1, 1), P5 (-3, 0). Soil A down to 1.5, soil B below.
  Document f({{0, 20, 10, 18}, {1.5, 30, 0, 20}});
  TFootingState s = f.stage().FootingState();
  s.hz = 1;
  const velt::footing::TShearSurface surface = velt::footing::ShearSurface(TVudid_1MS::kPrandtl, 1.0, 0.0);
  EXPECT_NEAR(surface.yMax, std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(surface.xEnd, 3.0, 1e-12);
  const velt::footing::TShearAverages a = f.stage().ShearSurfaceAverages(s, surface);

  // Layer 1 to 1.5: inner branch 2 -> 1.5, outer -3 -> -2; layer 2 to 2: 1.5 -> 1 and -2 -> -1;
  // layer 3 to 1 + sqrt 2: 1 -> 0 and -1 -> 0.
  const double t3 = std::sqrt(2.0) - 1;
  const double lengthA = std::sqrt(0.25 + 0.25) + std::sqrt(0.25 + 1.0);
  const double lengthB = std::sqrt(0.25 + 0.25) + std::sqrt(0.25 + 1.0) + 2 * std::sqrt(t3 * t3 + 1.0);
  const double areaA = 0.5 * (1.75 + 2.5);
  const double areaB = 0.5 * (1.25 + 1.5) + t3 * (0.5 + 0.5);
  EXPECT_NEAR(a.fi, (20 * lengthA + 30 * lengthB) / (lengthA + lengthB), 1e-12);
  EXPECT_NEAR(a.c, 10 * lengthA / (lengthA + lengthB), 1e-12);
  EXPECT_NEAR(a.gama2, (18 * areaA + 20 * areaB) / (areaA + areaB), 1e-12);
}

TEST(ShearSurface, EnteredAveragesAreCopied) {
  Document f;
  TVudid_1MS& r = f.AddRecord();
  r.SmykovaPlocha = TVudid_1MS::kZadanePrumery;
  r.fi2Zadane = 27;
  r.c2Zadane = 6;
  r.gama1Zadane = 17;
  r.gama2Zadane = 19;
  ASSERT_TRUE(f.stage().AverageAlongShearSurface(r, f.stage().FootingState()));
  EXPECT_EQ(r.fi, 27);
  EXPECT_EQ(r.c, 6);
  EXPECT_EQ(r.gama1, 17);
  EXPECT_EQ(r.gama2, 19);
}

TEST(ShearSurface, RockWithinTheSurfaceEndsTheRecordWithCodeTwo) {
  Document f({{0, 30, 0, 18}, {2.0, 0, 0, 25, 25, true}});
  f.Square(2);
  f.AddLoad(500);
  TVudid_1MS& r = f.AddRecord();
  f.stage().Vypocet1MS(1, nullptr, nullptr);
  EXPECT_EQ(r.Vysledek, TVudid_1MS::kSkalaVeSmyku);
  EXPECT_EQ(r.VyuzitiV, -1);
  EXPECT_FALSE(r.VyhovujeV || r.VyhovujeH);
}

}  // namespace
