// Anchorage of the reinforcement layers and their terms per slice and boundary.

#include "Boundaries.h"
#include "Reinforcement.h"
#include "Slices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace velt::slopesolver::test {
namespace {

using reinforcement::ANCHORAGE;
using reinforcement::REINFSLICES;

// The straight wedge (face 10..20 with a vertex at (16, 6), crest 10, slip y = 2 + 0.4 (x - 12)),
// dry soil phi 30, gamma 20. A layer at y = 6 from the face (16) crosses the slip line at 22,
// under 4 m of soil: sigma = 80 kPa there.
struct WedgeWithLayer {
  std::vector<std::vector<Point>> interfaces{{{0, 0}, {10, 0}, {16, 6}, {20, 10}, {40, 10}}};
  std::vector<Point> water{{-1000, -1000}};
  std::vector<Point> slip{{10, 1.2}, {34, 10.8}};
  std::vector<SoilVariant> soils = SoilVariants({{30, 10, 20, 20}});
  std::vector<Layer> layers;
  boundaries::BoundaryList list;
  Columns columns;

  explicit WedgeWithLayer(std::vector<Layer> given) : layers(std::move(given)) {
    list = boundaries::BOUNDARIES(interfaces, water, slip, layers);
    columns = slices::COLUMNS(interfaces, water, slip, list.A);
  }
};

Layer At6(double R, double x2, double k5 = 1.0, double k6 = 1.0) {
  Layer l;
  l.R = R, l.x1 = 16, l.x2 = x2, l.y = 6, l.k5 = k5, l.k6 = k6;
  return l;
}

const double kTan30 = std::tan(std::numbers::pi / 6);

TEST(Anchorage, RatioAndForceFollowTheLengthBehindTheSlipSurface) {
  const double R = 50;
  const double L = 1.5 * R / (80 * kTan30 * 0.8 * 0.9);  // required length, 2.255 m
  WedgeWithLayer w({At6(R, 30, 0.8, 0.9), At6(R, 22 + L / 2, 0.8, 0.9), At6(R, 22 - 1e-3)});
  const auto a = ANCHORAGE(w.layers, w.list.A, w.columns, w.soils);
  const double X = 22 - 16 - 0.05;
  // Anchored long enough: the whole force over the shortened front length.
  EXPECT_NEAR(w.layers[0].xc, 22, 1e-12);
  EXPECT_DOUBLE_EQ(w.layers[0].ratio, 1.0);
  EXPECT_NEAR(a.f[0], R / X, 1e-9);
  // Half the required length: half the force.
  EXPECT_NEAR(w.layers[1].ratio, 0.5, 1e-9);
  EXPECT_NEAR(a.f[1], R / 2 / X, 1e-9);
  // Ending before the slip surface: no crossing, no force.
  EXPECT_EQ(w.layers[2].xc, 16);
  EXPECT_EQ(w.layers[2].ratio, 0.0);
  EXPECT_EQ(a.f[2], 0.0);
  EXPECT_EQ(a.G, 0.0);
}

TEST(Anchorage, AFrontShorterThanTheRequiredLengthLeavesTheRestInTheExcess) {
  const double R = 500;
  const double L = 1.5 * R / (80 * kTan30);  // 16.24 m: longer than both the front and the back
  WedgeWithLayer w({At6(R, 30)});
  const auto a = ANCHORAGE(w.layers, w.list.A, w.columns, w.soils);
  const double X = 22 - 16 - 0.05, Y = 30 - 22.0;
  const double T = R * Y / L;
  EXPECT_NEAR(w.layers[0].ratio, Y / L, 1e-9);
  EXPECT_NEAR(a.f[0], T / L, 1e-9);
  EXPECT_NEAR(a.G, T * (L - X) / L, 1e-9);
}

TEST(Anchorage, NoSoilAboveTheLayerNeedsAnEndlessLength) {
  // One slice from 0 to 2, ground at 0, slip at -3; the layer lies at 1, above the ground.
  Columns c;
  c.rows = 3;
  c.y = {-3, -1000, 0, -3, -1000, 0, -3, -1000, 0};
  c.soil = {-1, SaturatedVariant(0), DryVariant(0), -1, SaturatedVariant(0), DryVariant(0), -1, -1, -1};
  c.base = {DryVariant(0), DryVariant(0)};
  const std::vector<double> A{0, 1, 2};
  const auto soils = SoilVariants({{30, 0, 20, 20}});
  Layer l;
  l.R = 100, l.x1 = -5, l.x2 = 5, l.y = 1, l.xc = 1;
  std::vector<Layer> layers{l};
  const auto a = ANCHORAGE(layers, A, c, soils);
  EXPECT_LT(layers[0].ratio, 1e-28);
  EXPECT_GT(layers[0].ratio, 0.0);
  EXPECT_LT(a.f[0], 1e-50);
  EXPECT_LT(a.G, 1e-20);
  // A crossing with no boundary within 0.01 does not act.
  layers[0].xc = 1.5;
  const auto b = ANCHORAGE(layers, A, c, soils);
  EXPECT_EQ(layers[0].ratio, 0.0);
  EXPECT_EQ(b.f[0], 0.0);
}

TEST(ReinfSlices, TheSlicesCarryTheForceOverTheWholeFrontLength) {
  const double R = 50;
  WedgeWithLayer w({At6(R, 30)});
  const auto a = ANCHORAGE(w.layers, w.list.A, w.columns, w.soils);
  const auto terms = REINFSLICES(w.list.A, a.f, w.layers, w.columns);
  double carried = 0.0;
  for (double F : terms.F) carried += F;
  // The slices from the face at 16 to the crossing at 22: f times 6, T (22 - 16) / X in all.
  EXPECT_NEAR(carried, R * 6 / 5.95, 1e-9);
  for (std::size_t k = 0; k < w.list.A.size(); ++k) {
    const double x = w.list.A[k];
    const double s = 2 + 0.4 * (x - 12);
    if (x > 16 && x < 22 - 1e-9) {
      // Tension grows from the front; the moment arm is the layer's height above the slip.
      EXPECT_NEAR(terms.P[k], a.f[0] * (x - 16), 1e-9) << x;
      EXPECT_NEAR(terms.M[k], a.f[0] * (6 - s), 1e-9) << x;
    } else if (x < 16 || x > 22 + 1e-9) {
      EXPECT_EQ(terms.P[k], 0.0) << x;
      EXPECT_EQ(terms.M[k], 0.0) << x;
    }
  }
  EXPECT_EQ(terms.M.back(), 0.0);
  EXPECT_EQ(terms.P.back(), 0.0);
}

}  // namespace
}  // namespace velt::slopesolver::test
