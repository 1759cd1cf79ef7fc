// The anchors' internal stability: a one-layer, one-anchor block worked by hand, the verdict at
// exactly 1.5, a stage without anchors, an anchor that forms no block, and the settings left as
// they were.
#include "SelvanTestSupport.h"

#include "gg_geom.h"

#include <cmath>
#include <numbers>

namespace {

using selvantest::Document;

struct OneAnchor : Document {
  OneAnchor() : Document(30, 0, 18) {
    TDud2_GeometrieUsek& u = *doc.GetGeometrie().GetItem(1);
    u.DelkaUseku = 10;
    doc.InvalidateResults();
    anchor = new TQLKotva;
    anchor->Pocatek = TXYPt{0, 2};
    anchor->Delka = 12;
    anchor->Sklon = 15;
    anchor->VzdalMeziKotvami = 2;
    anchor->Sila = 200;
    anchor->CalcKonec();
    std::int32_t index = -1;
    stage().AddKotva(index, anchor);
  }
  TQLKotva* anchor = nullptr;
};

constexpr double kDeg = std::numbers::pi / 180;

// The one-anchor block by hand: the wall's resultant E, the fictitious wall's E1, the block's
// weight G, the angle D = phi - theta of its slip line and the largest force it carries.
struct TBlockByHand {
  double E, E1, G, D, Force;
};
TBlockByHand BlockByHand() {
  const double H = 10, gamma = 18, Ka = 1.0 / 3;
  const double x = 12 * std::cos(15 * kDeg), z = 2 + 12 * std::sin(15 * kDeg);
  // On the wall the Rankine resultant (no wall friction, horizontal); on the fictitious wall,
  // soil against soil, the engine takes the friction angle of the soil: Coulomb's coefficient
  // cos²φ / (cos δ (1 + √(sin(φ + δ) sin φ / cos δ))²) with δ = φ.
  const double E = gamma * H * H * Ka / 2;
  const double phi = 30 * kDeg;
  const double K1 = std::pow(std::cos(phi), 2) /
                    (std::cos(phi) * std::pow(1 + std::sqrt(std::sin(2 * phi) * std::sin(phi) / std::cos(phi)), 2));
  const double E1 = gamma * z * z * K1 / 2;
  // The block: a trapezoid 10 m high at the wall and z above the root.
  const double G = gamma * x * (H + z) / 2;
  const double theta = std::atan((H - z) / x), D = 30 * kDeg - theta;
  const double force = 2 * (G * std::sin(D) + E * std::cos(D) - E1 * std::cos(phi + D)) / std::cos(15 * kDeg - D);
  return {E, E1, G, D, force};
}

TEST(Dud2VnitrStab, OneLayerOneAnchorBlockByHand) {
  selvantest::CzechTexts texts;
  OneAnchor d;
  const std::vector<std::uint8_t> settings = selvantest::Written(d.doc.GetNastaveni());
  d.stage().ComputeInternalStability(nullptr, nullptr);
  EXPECT_EQ(selvantest::Written(d.doc.GetNastaveni()), settings);

  const auto [E, E1, G, D, force] = BlockByHand();
  const double phi = 30 * kDeg;
  EXPECT_NEAR(d.anchor->Vysledky2[0], E, 1e-6 * E);
  EXPECT_NEAR(d.anchor->Vysledky2[1], 0.0, 1e-6);
  // The engine finds the Coulomb wedge by its own search: 2e-5 of the value.
  EXPECT_NEAR(d.anchor->Vysledky2[2], E1 * std::cos(phi), 2e-5 * E1);
  EXPECT_NEAR(d.anchor->Vysledky2[3], E1 * std::sin(phi), 2e-5 * E1);
  EXPECT_NEAR(d.anchor->Vysledky2[4], force, 2e-5 * force);
  // With the engine's own resultants the force formula holds to 1e-6.
  {
    const double e1 = std::hypot(d.anchor->Vysledky2[2], d.anchor->Vysledky2[3]);
    const double d1 = std::atan(d.anchor->Vysledky2[3] / d.anchor->Vysledky2[2]);
    const double f = 2 * (G * std::sin(D) + E * std::cos(D) - e1 * std::cos(d1 + D)) / std::cos(15 * kDeg - D);
    EXPECT_NEAR(d.anchor->Vysledky2[4], f, 1e-6 * f);
  }
  EXPECT_DOUBLE_EQ(d.anchor->Vysledky2[5], d.anchor->Vysledky2[4] / 200);
  const TDud2_VnitrStab& record = d.stage().GetVnitrStab();
  EXPECT_EQ(record.KotvaMin, 1);
  EXPECT_DOUBLE_EQ(record.StupenMin, d.anchor->Vysledky2[5]);
  EXPECT_EQ(record.Vyhovuje, record.StupenMin >= 1.5);

  // The block table and the force table with its verdict.
  const std::vector<std::string> lines =
      selvantest::ReportLines([&](auto* out) { d.stage().ComputeInternalStability(out, nullptr); });
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0], "Zemní bloky kotev");
  EXPECT_EQ(lines[3], "1  |" + velt::FloatToFixedStr(3, 2, E) + "|" + velt::FloatToFixedStr(3, 2, E1) + "|" +
                          velt::FloatToFixedStr(3, 2, G) + "|   ");
}

// A print checks every stage, those no mode showed too, for its report alone: the job keeps the
// anchors' results and the record it held.
TEST(Dud2VnitrStab, APrintChecksAStageForItsReportAndKeepsNothingInTheJob) {
  selvantest::CzechTexts texts;
  OneAnchor d;
  const std::vector<std::uint8_t> before = selvantest::Written(d.doc);
  d.doc.PrepareOutput();
  std::optional<std::string> most;
  for (const tltest::ReportTable& t : tltest::Tables(d.stage().GetVnitrStab().PodrobneVystup.Get()))
    if (t.heading == "Síly v kotvách") most = t.Under({"Max. síla", "[kN]"}, 0);
  ASSERT_TRUE(most);
  const double force = BlockByHand().Force;
  EXPECT_NEAR(std::stod(*most), force, 0.005 + 2e-5 * force);
  d.doc.FinishOutputFazes();
  EXPECT_EQ(d.anchor->Vysledky2[4], 0.0);
  EXPECT_FALSE(d.anchor->GetFlag());
  EXPECT_EQ(selvantest::Written(d.doc), before);
}

TEST(Dud2VnitrStab, ADegreeOfExactlyOneAndAHalf) {
  selvantest::CzechTexts texts;
  OneAnchor d;
  d.stage().ComputeInternalStability(nullptr, nullptr);
  const double most = d.anchor->Vysledky2[4];
  double F = most / 1.5;
  for (int i = 0; i < 8 && most / F != 1.5; ++i) F = std::nextafter(F, most / F > 1.5 ? 1e9 : 0.0);
  ASSERT_EQ(most / F, 1.5);
  d.anchor->Sila = F;
  d.stage().ComputeInternalStability(nullptr, nullptr);
  EXPECT_EQ(d.anchor->Vysledky2[5], 1.5);
  EXPECT_FALSE(d.anchor->GetFlag());
  EXPECT_TRUE(d.stage().GetVnitrStab().Vyhovuje);
  // Without a force: 1000 when the block carries anything.
  d.anchor->Sila = 0;
  d.stage().ComputeInternalStability(nullptr, nullptr);
  EXPECT_EQ(d.anchor->Vysledky2[5], 1000.0);
}

TEST(Dud2VnitrStab, NoAnchorsAndAnAnchorThatFormsNoBlock) {
  selvantest::CzechTexts texts;
  Document d(30, 0, 18);
  d.stage().ComputeInternalStability(nullptr, nullptr);
  const TDud2_VnitrStab& record = d.stage().GetVnitrStab();
  EXPECT_EQ(record.KotvaMin, 1);
  EXPECT_EQ(record.StupenMin, 1000000.0);
  EXPECT_TRUE(record.Vyhovuje);

  OneAnchor e;
  e.anchor->Sklon = -30;  // the root rises above the wall top
  e.stage().ComputeInternalStability(nullptr, nullptr);
  EXPECT_EQ(e.anchor->Vysledky2[4], 0.0);
  EXPECT_EQ(e.anchor->Vysledky2[5], 0.0);
  EXPECT_FALSE(e.anchor->GetFlag());
  EXPECT_FALSE(e.stage().GetVnitrStab().Vyhovuje);
  const std::vector<std::string> lines =
      selvantest::ReportLines([&](auto* out) { e.stage().ComputeInternalStability(out, nullptr); });
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[3], "1  |    -   |    -   |    -   |   ");
}

TEST(Dud2VnitrStab, SideOfLine) {
  // u = (Ay - By) Qx + (Bx - Ax) Qy + Ay (Ax - Bx) - Ax (Ay - By).
  EXPECT_EQ(Dud2SideOfLine(TXYPt{1, 1}, TXYPt{0, 0}, TXYPt{2, 0}), 1);
  EXPECT_EQ(Dud2SideOfLine(TXYPt{1, -1}, TXYPt{0, 0}, TXYPt{2, 0}), -1);
  EXPECT_EQ(Dud2SideOfLine(TXYPt{5, 0}, TXYPt{0, 0}, TXYPt{2, 0}), 0);
  EXPECT_THROW(Dud2SideOfLine(TXYPt{5, 0}, TXYPt{1, 1}, TXYPt{1, 1}), EVeltException);
}

}  // namespace
