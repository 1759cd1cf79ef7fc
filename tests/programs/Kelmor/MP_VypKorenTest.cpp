// The root bearing capacity, worked by hand at the defaults in one sand layer (gamma 18,
// phi 30°, c 0): the depths of the root, the stress at its middle, its surface and the five
// methods; cohesive and frictionless soils, inclination, a two-layer profile and the verdict.
#include "MP_VypKoren.h"

#include "FClasses.h"
#include "KelmorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using kelmortest::Document;

constexpr double kPi = std::numbers::pi;
// The default inclination is 20° from the vertical, and std::cos takes radians, so the angle is
// converted here.
const double cos20 = std::cos(20 * kPi / 180);

TEST(TMPVypKoren, WorkedExampleInOneSandLayer) {
  Document f;
  // Distances along the axis become depths by the cosine, less the 1 m the head stands above the
  // terrain. The root runs from 5 to 6 m along the axis, so its middle is at 5.5: 0.9397 · 5.5 − 1
  // = 4.168 m.
  const double z1 = cos20 * 5 - 1, zm = cos20 * 5.5 - 1, z2 = cos20 * 6 - 1;
  EXPECT_NEAR(z1, 3.698, 0.0005);
  EXPECT_NEAR(zm, 4.168, 0.0005);
  EXPECT_NEAR(z2, 4.638, 0.0005);
  const TMPKorenSoil soil = f.stage().KorenSoil();
  EXPECT_NEAR(soil.Sigma, 18 * zm, 1e-9);
  EXPECT_NEAR(soil.Sigma, 75.03, 0.005);
  EXPECT_NEAR(soil.Fi, kPi / 6, 1e-12);
  EXPECT_EQ(soil.C, 0);
  // The surface is π · diameter · length, measured along the axis, so no cosine enters it.
  const double S = kPi * 0.2 * 1;
  EXPECT_NEAR(soil.S, S, 1e-12);
  EXPECT_NEAR(S, 0.6283, 0.00005);

  const double t = std::tan(kPi / 6);
  // Expected is the exact formula; Worked is the figure rounded by hand, hence its wider
  // tolerance. At 30° the factor 0.5 is 1 − sin φ (Bowles) and 1.5 / 2 is (2 − sin φ) / 2 (Zweck).
  // Littlejohn reads only P2, Lizzi only P1, reduced by 0.85 for a 0.2 m root.
  struct TCase {
    std::int32_t Metoda;
    double P1, P2, Expected, Worked;
  } cases[] = {
      {mkBazant, 0, 0, S * 18 * zm * t, 27.22},
      {mkBowles, 0, 0, S * 18 * zm * 0.5 * t, 13.61},
      {mkZweck, 0, 0, S * 18 * zm * t * 1.5 / 2, 20.41},
      {mkLittlejohn, 0, 400, S * 400, S * 400},
      {mkLizzi, 150, 0, S * 150 * 0.85, S * 150 * 0.85},
  };
  for (const TCase& c : cases) {
    TMPVypKoren& k = f.AddKoren(c.Metoda);
    k.Parametr1 = c.P1;
    k.Parametr2 = c.P2;
    EXPECT_NEAR(k.Capacity(soil, 0.2), c.Expected, 1e-9) << c.Metoda;
    EXPECT_NEAR(k.Capacity(soil, 0.2), c.Worked, 0.005) << c.Metoda;
  }
  // A number outside the five methods must throw, not yield a capacity.
  TMPVypKoren bad;
  bad.Metoda = 5;
  EXPECT_THROW(bad.Capacity(soil, 0.2), EVeltException);
}

TEST(TMPVypKoren, LizziDiameterFactor) {
  struct TCase {
    // The factor is 1 up to 0.1 m, falls by 0.02 per cm to 0.9 at 0.15 m, then by 0.01 per cm to
    // 0.8 at 0.25 m, and stays there. The values between the corners check the interpolation:
    // 0.225 gives 0.85 − 0.025 = 0.825.
    double Dk, Psi;
  } cases[] = {{0.05, 1.0}, {0.1, 1.0}, {0.125, 0.95}, {0.15, 0.9}, {0.2, 0.85}, {0.225, 0.825}, {0.25, 0.8}, {0.3, 0.8}};
  for (const TCase& c : cases) EXPECT_NEAR(LizziPsi(c.Dk), c.Psi, 1e-12) << c.Dk;
}

TEST(TMPVypKoren, MethodNames) {
  EXPECT_EQ(GetMetodaKorenName(mkBazant), "Metoda Bažant");
  EXPECT_EQ(GetMetodaKorenName(mkLizzi), "Metoda Lizzi");
  EXPECT_THROW(GetMetodaKorenName(5), EVeltException);
}

TEST(TMPVypKoren, FrictionlessAndCohesiveSoils) {
  Document f(0, 40);
  const TMPKorenSoil soil = f.stage().KorenSoil();
  EXPECT_EQ(soil.Fi, 0);
  EXPECT_NEAR(soil.C, 40, 1e-12);
  // Bowles in a cohesive soil: 0.8 S c.
  TMPVypKoren& bowles = f.AddKoren(mkBowles);
  // With φ = 0 the friction term vanishes and only cohesion is left: 0.8 · 0.6283 · 40 = 20.11 kN.
  EXPECT_NEAR(bowles.Capacity(soil, 0.2), 0.8 * kPi * 0.2 * 40, 1e-12);
  // Bažant gives nothing: any force fails, and no force passes as an equal one.
  TMPVypKoren& bazant = f.AddKoren(mkBazant);
  auto report = velt::report::CoVeltMemVystup::Create();
  // Cases count from 1, so 2 is the Bažant case added after Bowles. The call stores F and the
  // verdict in the case.
  f.stage().VypocetKoren(2, report.Get(), nullptr);
  EXPECT_EQ(bazant.F, 0);
  EXPECT_FALSE(bazant.Vyhovuje);
  EXPECT_NE(kelmortest::Text(report.Get()).find(" 0.00 < 100.00 NEVYHOVUJE"), std::string::npos)
      << kelmortest::Text(report.Get());
  // A tension load is compared by its size.
  f.doc.GetZatizeni().N = -100;
  f.stage().VypocetKoren(2, nullptr, nullptr);
  EXPECT_FALSE(bazant.Vyhovuje);
  f.doc.GetZatizeni().N = 0;
  auto none = velt::report::CoVeltMemVystup::Create();
  // A fresh buffer keeps the earlier verdict's text out of the search. Here 0 against 0 counts as
  // equal and passes.
  f.stage().VypocetKoren(2, none.Get(), nullptr);
  EXPECT_TRUE(bazant.Vyhovuje);
  EXPECT_NE(kelmortest::Text(none.Get()).find(" 0.00 =  0.00 VYHOVUJE"), std::string::npos) << kelmortest::Text(none.Get());
}

TEST(TMPVypKoren, InclinationShortensTheDepthsNotTheSurface) {
  Document f;
  f.doc.GetGeometrie().Alfa = 0;
  const TMPKorenSoil vertical = f.stage().KorenSoil();
  EXPECT_NEAR(vertical.Sigma, 18 * 4.5, 1e-9);
  EXPECT_NEAR(vertical.S, kPi * 0.2, 1e-12);
  f.doc.GetGeometrie().Alfa = 45;
  const TMPKorenSoil inclined = f.stage().KorenSoil();
  EXPECT_NEAR(inclined.Sigma, 18 * (std::cos(kPi / 4) * 5.5 - 1), 1e-9);
  // Exact equality holds because the inclination plays no part in the surface.
  EXPECT_EQ(inclined.S, vertical.S);
}

TEST(TMPVypKoren, TwoLayersAverageOverTheRootByThickness) {
  Document f;
  f.doc.GetGeometrie().Alfa = 0;  // root from 4 to 5 m, middle 4.5 m
  TQLZemina* clay = kelmortest::NewSoil("Jíl", 20, 10, 20);
  std::int32_t index = -1;
  f.doc.SetZemina(index, clay);
  // The boundary leaves 0.25 m of the root in sand and 0.75 m in clay.
  const std::int32_t at = f.stage().AddRozhrani(4.25);
  f.stage().GetRozhrani().GetRozhrani(at)->Zemina = clay;
  const TMPKorenSoil soil = f.stage().KorenSoil();
  // The stress is not averaged over the root: it is the weight of the soil above its middle, 76.5
  // + 5 = 81.5 kPa.
  EXPECT_NEAR(soil.Sigma, 18 * 4.25 + 20 * 0.25, 1e-9);
  // The angle itself is averaged, not its tangent: 7.5 + 15 = 22.5°. The sand adds nothing to the
  // cohesion.
  EXPECT_NEAR(soil.Fi, (0.25 * 30 + 0.75 * 20) / 1 * kPi / 180, 1e-12);
  EXPECT_NEAR(soil.C, 0.75 * 10, 1e-12);
}

// The text with every run of blanks as one blank (the table's columns as words).
std::string Squeezed(const std::string& Text) {
  std::string out;
  // A blank is dropped only after a blank already kept; testing for an empty result first keeps
  // back() off an empty string. Line breaks stay.
  for (char c : Text)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

TEST(TMPFaze, KorenHelpNeedsLizziForItsFirstMode) {
  Document f;
  f.AddKoren(mkBazant);
  f.AddKoren(mkLizzi);
  auto out = velt::report::CoVeltMemVystup::Create();
  // The last argument picks the case. Mode 1 throws for the Bažant case and works for Lizzi below,
  // while mode 4 throws even for Lizzi.
  EXPECT_THROW(f.stage().WriteKorenHelp(*out, 1, 1), EVeltException);
  EXPECT_THROW(f.stage().WriteKorenHelp(*out, 4, 2), EVeltException);
  f.stage().WriteKorenHelp(*out, 1, 2);
  const std::string text = Squeezed(kelmortest::Text(out.Get()));
  EXPECT_NE(text.find("Jíl, konzistence měkká 40 - 60"), std::string::npos) << text;
  EXPECT_NE(text.find("Štěrk 200 100"), std::string::npos) << text;
  EXPECT_NE(text.find("27-13.5"), std::string::npos) << text;
  auto k = velt::report::CoVeltMemVystup::Create();
  f.stage().WriteModulKHelp(*k);
  EXPECT_NE(Squeezed(kelmortest::Text(k.Get())).find("Jíl, konzistence kašovitá 20 - 50"), std::string::npos)
      << kelmortest::Text(k.Get());
}

}  // namespace
