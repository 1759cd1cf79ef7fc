// The trough computation against values worked by hand from its closed forms.
#include "LorvinTestSupport.h"
#include "Rodid_Vypocet.h"

#include <cmath>
#include <numbers>

namespace {

using namespace velt::rodid;
using lorvintest::Contains;
using lorvintest::Document;

constexpr double pi = std::numbers::pi;

// Only the layer is given: its top, thickness, friction angle in degrees and unit weight. The
// radius 1.5 m, cover 2 m, modulus 25 MPa, Poisson's ratio 0.3 and divisor k = 3 come from the
// defaults of TTroughInput, so a changed default shifts the hand-worked numbers below.
TTroughInput Homogeneous() {
  TTroughInput in;
  in.Layers = {{0.0, 2.0, 30.0, 20.0}};
  return in;
}

// Two layers above the crown: 18 kN/m3 and 30 degrees from 0 to 1 m, 20 kN/m3 and 25 degrees
// from 1 m to the crown at 2 m.
TTroughInput TwoLayers(std::int32_t Method) {
  TTroughInput in;
  // The thicknesses add up to the default cover of 2 m, so the lower layer ends at the crown.
  in.Layers = {{0.0, 1.0, 30.0, 18.0}, {1.0, 1.0, 25.0, 20.0}};
  in.Method = Method;
  return in;
}

TEST(RodidTrough, DefaultExampleByHand) {
  const TTroughResult r = AnalyseTrough(Homogeneous());
  ASSERT_TRUE(r.Valid);
  EXPECT_FALSE(r.Layered);
  EXPECT_NEAR(r.Sigma, 20 * 2 + 20 * 1.5, 1e-12);
  EXPECT_NEAR(r.K0, 0.3 / 0.7, 1e-12);
  EXPECT_NEAR(r.p, 50.0, 1e-12);
  EXPECT_NEAR(r.z, 3.5, 1e-12);
  EXPECT_NEAR(r.L, 2 * std::sqrt(10.0), 1e-12);
  // The looser tolerance fits the expected value, which is 2 * sqrt(10) = 6.3246 rounded to three
  // decimals.
  EXPECT_NEAR(r.B, 6.325, 5e-4);
  EXPECT_NEAR(r.i, 2 * std::sqrt(10.0) / 3, 1e-12);
  EXPECT_NEAR(r.V, 0.91 * 2 * 4 * 2.25 * 3.5 / 10, 1e-12);
  EXPECT_NEAR(r.Smax, 5.733, 1e-12);
  // uc = 1.3 * 2 * 1.5 * (3.5 + 0.4 * 1.5) / 2, uf = -1.3 * 2 * 1.5 * (3.5 - 0.6) / 5
  EXPECT_NEAR(r.uc, 7.995, 1e-12);
  EXPECT_NEAR(r.uf, -2.262, 1e-12);
  // 21 points from the axis to B in steps of B / 20, and their mirror images; x = 0 is held twice.
  ASSERT_EQ(r.Trough.size(), 42u);
  EXPECT_NEAR(r.Trough.front().X, -6.325, 5e-4);
  EXPECT_NEAR(r.Trough.back().X, 6.325, 5e-4);
  // The Gauss shape at the inflection point: e^-1/2 of the maximum.
  EXPECT_NEAR(r.Si, 5.733 * std::exp(-0.5), 1e-12);
}

// With a single layer Smax is V itself. Were Limanov's relation applied with B = L, it would give
// pi / 2 * 5.733 = 9.005 instead.
TEST(RodidTrough, HomogeneousGroundIgnoresTheMethod) {
  for (std::int32_t m : {kLimanov, kFazekas, kPeck}) {
    TTroughInput in = Homogeneous();
    in.Method = m;
    EXPECT_NEAR(AnalyseTrough(in).Smax, 5.733, 1e-12) << m;
  }
}

TEST(RodidTrough, TwoLayersByHand) {
  // g0 = 1, phi = 30 * 1 / 1, sigma = 20 * 1.5 + 18 * 1 + 20 * 1 = 68, z = 3.5 - 1 = 2.5,
  // p = 68 * (10/7) / 2, V = 0.91 * (p / 25) * 4 * 2.25 * 2.5 / (6.25 - 2.25) = 9.945,
  // L = 2 * sqrt(4) = 4, B = 4 + 1 * tan(30 deg), i = B / 3.
  const double V = 9.945, L = 4.0, B = 4.0 + std::tan(pi / 6), i = B / 3;
  const TTroughResult limanov = AnalyseTrough(TwoLayers(kLimanov));
  ASSERT_TRUE(limanov.Valid);
  EXPECT_TRUE(limanov.Layered);
  EXPECT_NEAR(limanov.g0, 1.0, 1e-12);
  // The lowest layer's 25 degrees stay out of the mean: only the ground above it, here 1 m at 30
  // degrees, widens the trough.
  EXPECT_NEAR(limanov.Phi, 30.0, 1e-12);
  EXPECT_NEAR(limanov.Sigma, 68.0, 1e-12);
  EXPECT_NEAR(limanov.z, 2.5, 1e-12);
  EXPECT_NEAR(limanov.p, 340.0 / 7, 1e-12);
  EXPECT_NEAR(limanov.V, V, 1e-12);
  EXPECT_NEAR(limanov.L, L, 1e-12);
  EXPECT_NEAR(limanov.B, B, 1e-12);
  EXPECT_NEAR(limanov.i, i, 1e-12);
  EXPECT_NEAR(limanov.Smax, pi * V * (L / 2) / B, 1e-12);

  const TTroughResult fazekas = AnalyseTrough(TwoLayers(kFazekas));
  EXPECT_NEAR(fazekas.Smax, V * L / B, 1e-12);
  // Both methods share V, L and B, so these cancel and the ratio checks the constant alone: about
  // 13.65 mm against 8.69 mm.
  EXPECT_NEAR(limanov.Smax / fazekas.Smax, pi / 2, 1e-12);

  // Peck's Gaussian relation S = Vs / (sqrt(2 pi) i) with Vs = pi V L / 2, 2 sqrt(2 pi) written
  // as 5: 0.265 % above the exact relation.
  const TTroughResult peck = AnalyseTrough(TwoLayers(kPeck));
  const double exact = (pi * V * L / 2) / (std::sqrt(2 * pi) * i);
  EXPECT_NEAR(peck.Smax / exact, 1.002651, 1e-6);
  EXPECT_NEAR(peck.Smax, V * L * pi / 5 / i, 1e-12);
}

TEST(RodidTrough, ShapesAgainstTheirFormulas) {
  TTroughInput in = Homogeneous();
  const double Smax = 5.733, B = 2 * std::sqrt(10.0), i = B / 3;
  // Point 2 * 11 of the sorted trough is x = B / 2 (the two points at x = 0 are 20 and 21).
  in.Shape = kAversin;
  const TTroughResult a = AnalyseTrough(in);
  ASSERT_EQ(a.Trough.size(), 42u);
  // x = 0 is at index 21 and ten steps of B / 20 lead to index 31. On the other side index 10 lies
  // ten steps from -B at index 0.
  EXPECT_NEAR(a.Trough[31].X, B / 2, 1e-12);
  EXPECT_NEAR(a.Trough[31].Y, Smax * std::pow(0.5, 4) * std::exp(2.0), 1e-12);
  EXPECT_NEAR(a.Trough[41].Y, 0.0, 1e-12);
  // Mirrored: the value at -x is the one at x.
  EXPECT_NEAR(a.Trough[10].Y, a.Trough[31].Y, 1e-12);
  // With i = B / 3 this is 5.733 * (2/3)^4 * e^(4/3), about 4.30 mm, where the Gauss shape gives
  // 3.48 mm.
  EXPECT_NEAR(a.Si, Smax * std::pow(1 - i / B, 4) * std::exp(4 * i / B), 1e-12);
  in.Shape = kGauss;
  const TTroughResult g = AnalyseTrough(in);
  EXPECT_NEAR(g.Trough[31].Y, Smax * std::exp(-(B / 2) * (B / 2) / (2 * i * i)), 1e-12);
  // B = 3i, so the exponent is 9 / 2. Unlike the other shape, this one ends at B with a small
  // settlement left, about 0.06 mm.
  EXPECT_NEAR(g.Trough[41].Y, Smax * std::exp(-4.5), 1e-12);
}

TEST(RodidTrough, EnteredDisplacement) {
  TTroughInput in = Homogeneous();
  in.GivenDisplacement = true;
  in.u0 = 10.0;
  const TTroughResult r = AnalyseTrough(in);
  EXPECT_NEAR(r.uc, 10.0, 1e-12);
  // The entered displacement takes the place of the stress calculation, so these values stay
  // exactly zero and are compared without a tolerance.
  EXPECT_EQ(r.K0, 0.0);
  EXPECT_EQ(r.p, 0.0);
  EXPECT_EQ(r.uf, 0.0);
  // 4 * 10 * 1.5 * 3.5 * 0.7 / (5 * (5 - 0.9))
  EXPECT_NEAR(r.V, 147.0 / 20.5, 1e-12);
  EXPECT_NEAR(r.Smax, r.V, 1e-12);
}

// The single trough of the default example, interpolated linearly between its points.
double SingleTroughAt(double x) {
  // The step has to equal the spacing of the computed trough, since the superposed values are read
  // between those points and not from the exact curve.
  const double B = 2 * std::sqrt(10.0), i = B / 3, step = B / 20;
  x = std::fabs(x);
  // The margin keeps an x that rounding has put just past B inside the trough; beyond it the
  // settlement drops to zero.
  if (x > B + 1e-9) return 0.0;
  const double n = std::floor(x / step);
  const auto s = [&](double t) { return 5.733 * std::exp(-t * t / (2 * i * i)); };
  const double x0 = n * step;
  return s(x0) + (x - x0) / step * (s(x0 + step) - s(x0));
}

// The openings touch, so each axis lies s = d / 2 + r = 1.5 m from the middle and the trough
// reaches B + s = 7.82 m to either side.
TEST(RodidTrough, TwoOpeningsAtNoDistance) {
  TTroughInput in = Homogeneous();
  in.OneOpening = false;
  in.d = 0;
  const TTroughResult r = AnalyseTrough(in);
  ASSERT_TRUE(r.Valid);
  const double B = 2 * std::sqrt(10.0), s = 1.5;
  EXPECT_NEAR(r.Trough.front().X, -(B + s), 1e-12);
  EXPECT_NEAR(r.Trough.back().X, B + s, 1e-12);
  EXPECT_NEAR(r.B, B + s, 1e-12);
  // Two points more than for one opening. The grid step (B + s) / 20 = 0.391 m does not hit x =
  // 1.5, yet the loop below expects a point there.
  ASSERT_EQ(r.Trough.size(), 44u);
  bool found = false;
  for (const velt::TXYPt& p : r.Trough)
    if (std::fabs(p.X - s) < 1e-12) {
      found = true;
      // The opening's own maximum plus the other trough read 3 m from its axis: 5.733 + 2.089 =
      // 7.82 mm.
      EXPECT_NEAR(p.Y, 5.733 + SingleTroughAt(2 * s), 1e-9);
    }
  EXPECT_TRUE(found);
  // The inflection point stays that of one opening; the largest settlement lies between the
  // axes, twice the single trough's value at s.
  EXPECT_NEAR(r.i, B / 3, 1e-12);
  // About 8.89 mm at x = 0, more than the 7.82 mm above an axis, because the axes are 3 m apart,
  // less than 2i = 4.22 m, and the two bells merge into one.
  EXPECT_NEAR(r.Smax, 2 * SingleTroughAt(s), 1e-9);
}

TEST(RodidTrough, OpeningsFartherApartThanTheTroughGiveATrough) {
  // h 0.3: z = 1.8, B = 2 sqrt(3.24 - 2.25) < s = 3.
  TTroughInput in = Homogeneous();
  in.h = 0.3;
  // The layer has to end at the crown, so its thickness follows the cover.
  in.Layers = {{0.0, 0.3, 30.0, 20.0}};
  in.OneOpening = false;
  in.d = 3.0;
  // The reference comes from the same input with one opening, so the checks below compare the
  // superposition with the single trough and not with a hand-worked value.
  const TTroughResult single = [&] {
    TTroughInput one = in;
    one.OneOpening = true;
    return AnalyseTrough(one);
  }();
  const TTroughResult r = AnalyseTrough(in);
  ASSERT_TRUE(r.Valid);
  const double B = 2 * std::sqrt(0.99), s = 3.0;
  EXPECT_NEAR(r.B, B + s, 1e-12);
  for (const velt::TXYPt& p : r.Trough) {
    // Each trough ends 1.99 m from its own axis, which leaves the ground between x = -1.01 and
    // 1.01 unsettled.
    if (std::fabs(p.X) < 1e-12) EXPECT_NEAR(p.Y, 0.0, 1e-12);
    if (std::fabs(std::fabs(p.X) - s) < 1e-12) EXPECT_NEAR(p.Y, single.Smax, 1e-12);
  }
  EXPECT_NEAR(r.Smax, single.Smax, 1e-12);
}

TEST(RodidTrough, InputWithoutValueGivesNoResult) {
  struct Case {
    const char* name;
    double r, h, E;
  } cases[] = {{"crown at the terrain", 1.5, 0.0, 25.0}, {"crown above", 1.5, -1.0, 25.0},
               {"no modulus", 1.5, 2.0, 0.0}, {"no radius", 0.0, 2.0, 25.0}};
  // A cover of 0 makes z = r and the divisor z^2 - r^2 zero, and a zero modulus would divide p.
  // Such input has to come back as an empty result, not as infinities.
  for (const Case& c : cases) {
    TTroughInput in = Homogeneous();
    in.r = c.r;
    in.h = c.h;
    in.E = c.E;
    in.Layers.front().Thickness = c.h;
    const TTroughResult r = AnalyseTrough(in);
    EXPECT_FALSE(r.Valid) << c.name;
    EXPECT_TRUE(r.Trough.empty()) << c.name;
    EXPECT_EQ(r.Smax, 0.0) << c.name;
  }
}

TEST(RodidTrough, MethodOrShapeOutOfRangeIsAnInternalError) {
  // The method counts in layered ground only.
  EXPECT_THROW(AnalyseTrough(TwoLayers(3)), EVeltException);
  TTroughInput in = Homogeneous();
  in.Method = 3;
  EXPECT_NEAR(AnalyseTrough(in).Smax, 5.733, 1e-12);
  // The method is valid again before the shape is spoiled, so the exception can come only from the
  // shape.
  in.Method = kLimanov;
  in.Shape = 2;
  EXPECT_THROW(AnalyseTrough(in), EVeltException);
}

// ---- Through the stage ---------------------------------------------------------------------------

TEST(RodidVypocet, StageComputesResultsAndReport) {
  Document d;
  d.AddAnalysis();
  // Analyses are counted from 1, and so are the report texts, hence the t - 1 in the lookups
  // below.
  const std::vector<std::string> lines = d.Report(1);
  TRodidVypocet& a = *d.stage().GetVypocty().GetVypocet(1);
  EXPECT_EQ(a.Kotlina->GetCount(), 42);
  // The points at x >= 0, the one above the axis twice.
  EXPECT_EQ(a.KotlinaPolovina->GetCount(), 22);
  EXPECT_NEAR(a.SirkaKotliny, 2 * std::sqrt(10.0), 1e-12);
  EXPECT_NEAR(a.InflexniBod.X, 2 * std::sqrt(10.0) / 3, 1e-12);
  ASSERT_EQ(a.Vysledky.size(), 4u);
  // rfind from position 0 finds the text only at the very start, so this checks how the line
  // begins.
  EXPECT_EQ(a.Vysledky[0].rfind(RodidBaseCzechTexts()[14 - 1], 0), 0u) << a.Vysledky[0];
  EXPECT_NE(a.Vysledky[1].find("2.11"), std::string::npos);
  EXPECT_NE(a.Vysledky[2].find("6.32"), std::string::npos);
  EXPECT_NE(a.Vysledky[3].find("5.73"), std::string::npos);
  for (std::int32_t t : {9, 11, 12, 13, 14, 15, 23, 24, 26})
    EXPECT_TRUE(Contains(lines, RodidBaseCzechTexts()[t - 1])) << t;
  // Text 7 introduces an entered displacement, as the next test shows, and has no place in a
  // computed one.
  EXPECT_FALSE(Contains(lines, RodidBaseCzechTexts()[7 - 1]));
  EXPECT_FALSE(Contains(lines, RodidBaseCzechTexts()[18 - 1]));  // homogeneous: no V, L
}

TEST(RodidVypocet, EnteredDisplacementReportsOnlyIt) {
  Document d;
  TRodidVypocet& a = d.AddAnalysis();
  a.ZadatPosunVyrubu = true;
  a.PosunVyrubu = 12.5;
  const std::vector<std::string> lines = d.Report(1);
  EXPECT_TRUE(Contains(lines, RodidBaseCzechTexts()[7 - 1] + " 12.50"));
  // These are the lines the default analysis prints for its computed stresses and displacements.
  for (std::int32_t t : {9, 11, 12, 13, 14, 15}) EXPECT_FALSE(Contains(lines, RodidBaseCzechTexts()[t - 1])) << t;
  EXPECT_NE(a.Vysledky[0].find("12.50"), std::string::npos);
}

TEST(RodidVypocet, LayeredProfileThroughTheStage) {
  Document d({{0.0, 18.0, 30.0}, {1.0, 20.0, 25.0}});
  TRodidVypocet& a = d.AddAnalysis();
  a.MetodaVypoctu = kFazekas;
  const TTroughInput in = d.stage().PrepareTroughInput(a);
  ASSERT_EQ(in.Layers.size(), 2u);
  EXPECT_NEAR(in.Layers[1].Top, 1.0, 1e-12);
  // The second soil has no interface below it; its 1 m results from cutting the profile at the
  // crown, 2 m down.
  EXPECT_NEAR(in.Layers[1].Thickness, 1.0, 1e-12);
  EXPECT_NEAR(in.Layers[0].Gamma, 18.0, 1e-12);
  const std::vector<std::string> lines = d.Report(1);
  for (std::int32_t t : {5, 18, 19, 21}) EXPECT_TRUE(Contains(lines, RodidBaseCzechTexts()[t - 1])) << t;
  const double B = 4.0 + std::tan(pi / 6);
  EXPECT_NEAR(a.SirkaKotliny, B, 1e-12);
}

TEST(RodidVypocet, InvalidInputLeavesEmptyResults) {
  Document d;
  d.geometry().MocnostNadlozi = 0.0;
  TRodidVypocet& a = d.AddAnalysis();
  // The call is made for what it stores in the analysis; the lines are not looked at.
  d.Report(1);
  EXPECT_EQ(a.Kotlina->GetCount(), 0);
  EXPECT_TRUE(a.Vysledky.empty());
  EXPECT_EQ(a.SirkaKotliny, 0.0);
  // A NaN or an infinity left by a zero divisor would otherwise stay in the stored point.
  for (double v : {a.InflexniBod.X, a.InflexniBod.Y}) EXPECT_TRUE(std::isfinite(v));
}

}  // namespace
