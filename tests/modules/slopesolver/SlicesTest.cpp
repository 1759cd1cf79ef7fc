// Surcharges, ordinate columns, vertical loads and pore pressure of the slices.

#include "Slices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace velt::slopesolver::test {
namespace {

using namespace slices;

TEST(Surcharges, LoadsOnTheirSlices) {
  const std::vector<double> A{0, 2, 4, 6};
  // A point load on the boundary at 2 belongs to the slice on its right; a triangle from 1 to 3
  // (0 to 20 kPa) is split at 2; 5 kPa spreads over the whole last slice.
  const std::vector<ConcentratedLoad> conc{{2.0, 30.0}};
  const std::vector<DistributedLoad> dist{{1, 0, 3, 20}, {4, 5, 6, 5}};
  const auto q = SURCHARGES(conc, dist, A);
  ASSERT_EQ(q.size(), 3u);
  // Slice 1: the triangle's part from 1 to 2 (0 to 10): 5 kN, centroid at 1 + 2/3.
  EXPECT_NEAR(q[0].q, 5.0 / 2, 1e-12);
  EXPECT_NEAR(q[0].e, 5.0 / 3, 1e-12);
  // Slice 2: 30 kN at 2 and the trapezoid 10 to 20 over 2 to 3: 15 kN at 2 + 5/9.
  EXPECT_NEAR(q[1].q, 45.0 / 2, 1e-12);
  EXPECT_NEAR(q[1].e, (30.0 * 0 + 15.0 * 5.0 / 9) / 45.0, 1e-12);
  // Slice 3: constant q gives q and half the width.
  EXPECT_NEAR(q[2].q, 5.0, 1e-12);
  EXPECT_NEAR(q[2].e, 1.0, 1e-12);
}

TEST(Surcharges, APartOfZeroIntensityAddsNoMoment) {
  const std::vector<double> A{0, 2};
  const std::vector<DistributedLoad> dist{{0, -10, 2, 10}};
  const auto q = SURCHARGES({}, dist, A);
  EXPECT_EQ(q[0].q, 0.0);
  EXPECT_EQ(q[0].e, 0.0);
}

// The straight wedge: face from (10, 0) to (20, 10), crest at 10, slip line y = 2 + 0.4 (x - 12)
// from (12, 2) to (32, 10); slices 12..20 and 20..32.
struct Wedge {
  std::vector<std::vector<Point>> interfaces{{{0, 0}, {10, 0}, {20, 10}, {40, 10}}};
  std::vector<Point> slip{{10, 1.2}, {34, 10.8}};
  std::vector<double> A{12, 20, 32};
  std::vector<SoilVariant> soils = SoilVariants({{30, 10, 20, 21}});
};

TEST(Slices, WaterBelowTheBodyLeavesDrySoilAndNoPorePressure) {
  Wedge w;
  const std::vector<Point> water{{0, -50}, {40, -40}};
  const Columns c = COLUMNS(w.interfaces, water, w.slip, w.A);
  for (std::size_t i = 0; i + 1 < w.A.size(); ++i) {
    EXPECT_EQ(c.base[i], DryVariant(0));
    EXPECT_EQ(c.SoilOf(i, c.rows - 1), DryVariant(0));  // the ground row, highest after sorting
  }
  const auto loads = WEIGHTS(w.A, c, w.soils, std::vector<Surcharge>(2));
  ASSERT_TRUE(loads);
  // Triangles of 8 x 4.8 and 12 x 4.8 at two thirds and one third of their widths.
  EXPECT_NEAR(loads->W[0], 20 * 8 * 4.8 / 2, 1e-9);
  EXPECT_NEAR(loads->W[1], 20 * 12 * 4.8 / 2, 1e-9);
  EXPECT_NEAR(loads->xW[0], 12 + 8 * 2.0 / 3, 1e-9);
  EXPECT_NEAR(loads->xW[1], 20 + 12 / 3.0, 1e-9);
  for (double u : POREPRESSURE(w.A, c, loads->xW)) EXPECT_EQ(u, 0.0);
}

TEST(Slices, WaterAboveTheGroundIsLoweredInTheColumnsAndCountedInThePorePressure) {
  Wedge w;
  const std::vector<Point> water{{0, 12}, {40, 12}};
  const Columns c = COLUMNS(w.interfaces, water, w.slip, w.A);
  for (std::size_t k = 0; k < w.A.size(); ++k) {
    EXPECT_EQ(c.Top(k), polyline::INTERPOLATE(w.A[k], w.interfaces[0]));
    EXPECT_EQ(c.water[k], 12.0);
  }
  const auto loads = WEIGHTS(w.A, c, w.soils, std::vector<Surcharge>(2));
  ASSERT_TRUE(loads);
  // Saturated soil and the water above the ground: 10 to 2 m deep over the face, 2 m over the
  // crest; over the face the water also pushes the slice into the slope.
  EXPECT_NEAR(loads->W[0], 21 * 8 * 4.8 / 2 + 10 * (10 + 2) / 2.0 * 8, 1e-9);
  EXPECT_NEAR(loads->W[1], 21 * 12 * 4.8 / 2 + 10 * 2 * 12, 1e-9);
  EXPECT_NEAR(loads->Q[0], 10 * (10 + 2) / 2.0 * 8, 1e-9);
  EXPECT_EQ(loads->Q[1], 0.0);
  // The pore pressure is taken at the soil's centroid, not drawn away by the water above.
  EXPECT_NEAR(loads->xW[1], 24, 1e-9);
  const auto u = POREPRESSURE(w.A, c, loads->xW);
  EXPECT_NEAR(u[1], 10 * (12 - (2 + 0.4 * (24 - 12))), 1e-9);
  EXPECT_EQ(c.base[1], SaturatedVariant(0));
}

TEST(Slices, AnInclinedWaterLineReducesThePressureByItsCosineSquared) {
  Wedge w;
  // Rising 1 in 4 across the body: height above the base at x from (12, 4) to (32, 9).
  const std::vector<Point> water{{0, 1}, {40, 11}};
  const std::vector<double> A{12, 32};
  const Columns c = COLUMNS(w.interfaces, water, w.slip, A);
  const std::vector<double> xW{22.0};
  const auto u = POREPRESSURE(A, c, xW);
  const double h = (1 + 0.25 * 22) - (2 + 0.4 * 10);
  EXPECT_NEAR(u[0], 10 * h / (1 + 0.25 * 0.25), 1e-9);
}

TEST(Slices, TwoLayersAndWaterBetweenThem) {
  // Ground at 10, a second interface at 4, water at 6, a horizontal base at 0 from 0 to 10.
  const std::vector<std::vector<Point>> interfaces{{{0, 10}, {10, 10}}, {{0, 4}, {10, 4}}};
  const std::vector<Point> water{{0, 6}, {10, 6}};
  const std::vector<Point> slip{{0, 0}, {10, 0}};
  const std::vector<double> A{0, 10};
  const auto soils = SoilVariants({{30, 0, 18, 20}, {25, 5, 17, 19}});
  const Columns c = COLUMNS(interfaces, water, slip, A);
  // Sorted upwards: slip 0, interface 2 at 4 (its soil below water), water 6 (the upper soil
  // saturated), ground 10 (dry above the water).
  EXPECT_EQ(c.At(0, 1), 4);
  EXPECT_EQ(c.SoilOf(0, 1), SaturatedVariant(1));
  EXPECT_EQ(c.At(0, 2), 6);
  EXPECT_EQ(c.SoilOf(0, 2), SaturatedVariant(0));
  EXPECT_EQ(c.SoilOf(0, 3), DryVariant(0));
  EXPECT_EQ(c.base[0], SaturatedVariant(1));
  const auto loads = WEIGHTS(A, c, soils, std::vector<Surcharge>(1));
  ASSERT_TRUE(loads);
  EXPECT_NEAR(loads->W[0], 10 * (4 * 19 + 2 * 20 + 4 * 18), 1e-9);
}

// A second interface at 9 under the crest passes above the slip line at 20 and below it at 32,
// where the slip line leaves the ground: the last slice keeps the layer it cuts, judged at its
// left side, and weighs its whole triangle (one unit weight for both soils).
TEST(Slices, TheLastSliceJudgesItsLayersAtItsLeftSide) {
  Wedge w;
  w.interfaces.push_back({{0, -10}, {20, 9}, {40, 9}});
  const auto soils = SoilVariants({{30, 10, 20, 20}, {30, 10, 20, 20}});
  const std::vector<Point> water{{-1000, -1000}};
  const Columns c = COLUMNS(w.interfaces, water, w.slip, w.A);
  const auto loads = WEIGHTS(w.A, c, soils, std::vector<Surcharge>(2));
  ASSERT_TRUE(loads);
  EXPECT_NEAR(loads->W[1], 20 * 12 * 4.8 / 2, 1e-9);
}

TEST(Slices, ASliceWithoutLoadStopsTheWeights) {
  Wedge w;
  const std::vector<Point> above{{0, 20}, {40, 25}};
  const std::vector<double> A{0, 20, 40};
  const std::vector<Point> water{{-1000, -1000}};
  const Columns c = COLUMNS(w.interfaces, water, above, A);
  EXPECT_FALSE(WEIGHTS(A, c, w.soils, std::vector<Surcharge>(2)));
  // A surcharge on it is a load.
  EXPECT_TRUE(WEIGHTS(A, c, w.soils, std::vector<Surcharge>{{1.0, 10.0}, {1.0, 10.0}}));
}

}  // namespace
}  // namespace velt::slopesolver::test
