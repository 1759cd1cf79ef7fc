// The sheeting design's document and stage: a new document, the stored form, the normalisation of
// the stages, the input check, the zero point of the net pressure and the cantilever design
// against hand statics (Rankine pressures of one cohesionless soil).
#include "Zar1_Base.h"

#include "ByteFixture.h"
#include "MemVystup.h"
#include "gg_geom.h"
#include "QL_Zeminy.h"
#include "TLTestSupport.h"
#include "WermitTestSupport.h"
#include "WRStream.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

// A new document over one soil (gamma 20, phi 30, no cohesion, no wall friction), computed by the
// classical theory: Ka = 1/3 and Kp = 3.
using wermittest::CzechText;
using wermittest::Texts;

struct Document {
  Document() {
    velt::SetReportTextLookup(CzechText);
    soil = new TQLZemina;
    soil->Nazev = "Písek";
    soil->fi = 30;
    soil->c = 0;
    soil->gama = soil->gama_sat = 20;
    soil->ny = 0.3;
    soil->delta_a = soil->delta_p = 0;
    soil->SetNesoudrzna(true);
    std::int32_t index = -1;
    doc.SetZemina(index, soil);
    doc.Loaded();
    stage().GetRozhrani().GetRozhrani(0)->Zemina = soil;
    doc.GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
    doc.JobName = "Jáma";
    stage().OnWarning = [this](const std::string& text) { warnings.push_back(text); };
  }
  TZar1Faze& stage() { return *doc.GetAktZar1Faze(); }
  TZar1Posouzeni& AddVariant() {
    auto* variant = new TZar1Posouzeni(&stage().GetZar1Posouzeni());
    stage().GetZar1Posouzeni().Add(variant);
    return *variant;
  }
  void AddAnchor(double Depth, double Spacing = 1, double Slope = 0) {
    auto* anchor = new TQLKotva;
    anchor->Pocatek = {0, Depth};
    anchor->Delka = 8;
    anchor->Sklon = Slope;
    anchor->VzdalMeziKotvami = Spacing;
    std::int32_t index = -1;
    stage().AddKotva(index, anchor);
  }

  Texts texts;  // the report texts of the engine's units and the program's
  TZar1Base doc;
  TQLZemina* soil = nullptr;  // owned by the document's soil list
  std::vector<std::string> warnings;
};

std::vector<std::uint8_t> Written(const TVeltObject& object) {
  TMemoryStream out;
  WriteObject(out, &object, 0);
  return Contents(out);
}

std::unique_ptr<TZar1Base> ReadBack(const std::vector<std::uint8_t>& bytes) {
  TMemoryStream in;
  in.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  in.SetPosition(0);
  std::unique_ptr<TVeltObject> object = ReadObject(in, 0);
  EXPECT_EQ(in.GetPosition(), in.GetSize());
  auto* document = dynamic_cast<TZar1Base*>(object.get());
  EXPECT_NE(document, nullptr);
  object.release();
  return std::unique_ptr<TZar1Base>(document);
}

TEST(Zar1Base, NewDocument) {
  TZar1Base doc;
  EXPECT_EQ(doc.GetProgramKind(), 7);
  EXPECT_FALSE(doc.GetModified());
  EXPECT_TRUE(doc.Tisknout);
  ASSERT_EQ(doc.GetFazeList().GetCount(), 1);
  TZar1Faze& stage = *doc.GetAktZar1Faze();
  EXPECT_EQ(stage.GetZar1Posouzeni().GetCount(), 0);
  EXPECT_TRUE(stage.Tisknout);
  EXPECT_EQ(stage.GetKonstrukce().GetKind(), 2);
  EXPECT_EQ(stage.GetPritizeni().Druhy, 47230);
  EXPECT_EQ(stage.GetKotvy().Druhy, 116);
  const TQLRadaBodu& body = doc.GetZadanyTlak().GetBody();
  ASSERT_EQ(body.GetCount(), 2);
  EXPECT_EQ(body.GetPoint(1).X, 0.0);
  EXPECT_EQ(body.GetPoint(1).Y, 0.0);
  EXPECT_EQ(body.GetPoint(2).X, 6.0);
  EXPECT_EQ(body.GetPoint(2).Y, 100.0);
  EXPECT_FALSE(doc.GetZadanyTlak().Zadany);
  double min = -1, max = -1;
  stage.GetXLimits(min, max);
  EXPECT_EQ(min, 0.0);
  EXPECT_EQ(max, 6.0);
  doc.GetGeometrie().HloubkaJamy = 4.5;
  stage.GetXLimits(min, max);
  EXPECT_EQ(max, 4.5);
}

TEST(Zar1Base, TwoVariantsSaveReopenAndSaveToTheSameBytes) {
  Document d;
  d.doc.GetGeometrie().Kotvena = true;
  d.AddAnchor(1.5);
  TZar1Posouzeni& first = d.AddVariant();
  first.SoucinitelRedukce = 0.6;
  first.HloubkaVetknuti = 2.25;
  first.Spocteno = true;
  const TBodRady p = MakeBodRady(true, 3.0, -50.0);
  first.GetPrubehM().Add(&p);
  TZar1Posouzeni& second = d.AddVariant();
  second.VetknutaPata = false;
  d.doc.Tisknout = false;
  d.stage().Tisknout = false;
  d.doc.GetZadanyTlak().Ta = 80;

  const std::vector<std::uint8_t> bytes = Written(d.doc);
  std::unique_ptr<TZar1Base> back = ReadBack(bytes);
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->Tisknout);
  EXPECT_TRUE(back->GetGeometrie().Kotvena);
  EXPECT_EQ(back->GetZadanyTlak().Ta, 80.0);
  TZar1Faze& stage = *back->GetAktZar1Faze();
  EXPECT_FALSE(stage.Tisknout);
  ASSERT_EQ(stage.GetZar1Posouzeni().GetCount(), 2);
  const TZar1Posouzeni& v1 = *stage.GetZar1Posouzeni().GetPosouzeni(1);
  EXPECT_EQ(v1.Owner, &stage.GetZar1Posouzeni());
  EXPECT_EQ(v1.SoucinitelRedukce, 0.6);
  EXPECT_EQ(v1.HloubkaVetknuti, 2.25);
  EXPECT_TRUE(v1.Spocteno);
  EXPECT_EQ(v1.GetPrubehM().GetPoint(1).Y, -50.0);
  EXPECT_FALSE(stage.GetZar1Posouzeni().GetPosouzeni(2)->VetknutaPata);
  EXPECT_EQ(stage.GetKotvy().GetCount(), 1);
  EXPECT_EQ(Written(*back), bytes);
}

TEST(Zar1Base, DocumentLevelsFollowTheirLayout) {
  // The document's own level: version 0, the print flag, the wall data, the given pressure; the
  // stage's: version 0, the variant list, the print flag; the stage list's: version 0 alone.
  TZar1Base doc;
  TMemoryStream tail;
  WriteInteger(tail, 0);
  WriteBoolean(tail, true);
  WriteObject(tail, &doc.GetGeometrie(), 0);
  WriteObject(tail, &doc.GetZadanyTlak(), 0);
  const std::vector<std::uint8_t> own = Contents(tail);
  const std::vector<std::uint8_t> all = Written(doc);
  ASSERT_GE(all.size(), own.size());
  EXPECT_TRUE(std::equal(own.begin(), own.end(), all.end() - static_cast<std::ptrdiff_t>(own.size())));
}

TEST(Zar1Base, InvalidationDropsAnchorsOfAnUnanchoredWallAndBelowTheBottom) {
  Document d;
  d.doc.GetGeometrie().Kotvena = true;
  d.AddAnchor(1.5);
  d.AddAnchor(7.0);
  TZar1Posouzeni& v = d.AddVariant();
  v.Spocteno = true;
  ASSERT_EQ(d.stage().GetKotvy().GetCount(), 2);
  d.doc.InvalidateResults();
  EXPECT_FALSE(v.Spocteno);
  ASSERT_EQ(d.stage().GetKotvy().GetCount(), 1);  // the anchor below the 6 m excavation is gone
  EXPECT_EQ(d.stage().GetKotvy().GetKotva(1)->Pocatek.Y, 1.5);
  EXPECT_GT(d.doc.GetGeometrie().HloubkaNulovehoBodu, 0.0);

  d.doc.GetGeometrie().Kotvena = false;
  d.doc.InvalidateResults();
  EXPECT_EQ(d.stage().GetKotvy().GetCount(), 0);
  EXPECT_EQ(d.doc.GetGeometrie().HloubkaNulovehoBodu, 0.0);
}

TEST(Zar1Base, AnAnchoredWallNeedsAnAnchor) {
  Document d;
  std::string text;
  d.doc.CheckData(text);
  EXPECT_EQ(text, "");  // an unanchored wall without anchors can be analysed
  d.doc.GetGeometrie().Kotvena = true;
  d.doc.CheckData(text);
  EXPECT_EQ(text, "Nejsou zadány žádné kotvy.\rOpravte zadání!");
  text.clear();
  d.AddAnchor(1.5);
  d.doc.CheckData(text);
  EXPECT_EQ(text, "");
}

TEST(Zar1Base, ZeroPointOfTheNetPressure) {
  // Below the bottom the net pressure e_a - (Kp - Ka) gamma z vanishes at u = e_a / ((Kp - Ka) gamma):
  // computed e_a = Ka gamma h = 40 kPa gives u = 40 / (8/3 * 20) = 0.75 m; a given Ta = 100 kPa
  // gives 1.875 m. The engine's classical passive coefficient for 30 deg is 2.998, not quite
  // Rankine's 3, which moves u by half a millimetre.
  Document d;
  d.doc.GetGeometrie().Kotvena = true;
  d.doc.ComputeZeroPoint(1.0);
  const TZar1Geometrie& g = d.doc.GetGeometrie();
  EXPECT_NEAR(g.Ka, 1.0 / 3, 1e-6);
  EXPECT_NEAR(g.Kp, 3.0, 0.002);
  EXPECT_NEAR(g.RozdilK, g.Kp - g.Ka, 1e-12);
  EXPECT_NEAR(g.RozdilKRed, g.RozdilK, 1e-12);
  EXPECT_NEAR(g.HloubkaNulovehoBodu, 0.75, 1e-3);
  EXPECT_NEAR(g.HloubkaNulovehoBodu, 40 / (g.RozdilK * 20), 1e-6);
  EXPECT_NEAR(d.stage().GetKonstrukce().H, 6 + g.HloubkaNulovehoBodu, 1e-12);
  const double u = g.HloubkaNulovehoBodu;
  d.doc.ComputeZeroPoint(0.5);
  EXPECT_NEAR(g.RozdilKRed, 0.5 * g.Kp - g.Ka, 1e-12);
  EXPECT_EQ(g.HloubkaNulovehoBodu, u);  // r does not move the zero point

  d.doc.GetZadanyTlak().Zadany = true;
  d.doc.ComputeZeroPoint(1.0);
  EXPECT_NEAR(g.HloubkaNulovehoBodu, 1.875, 2e-3);
  EXPECT_NEAR(g.HloubkaNulovehoBodu, 100 / (g.RozdilK * 20), 1e-9);
}

// A variant's reduction r serves its own design: the document keeps its zero point and the
// difference of its coefficients for r = 1, as the pressure mode computes them when it is shown,
// so that designing a variant of r 0.62 and then looking at that mode leave the same wall data.
TEST(Zar1Base, ADesignLeavesTheWallDataAsThePressureModeComputesThem) {
  Document d;
  TZar1Geometrie& g = d.doc.GetGeometrie();
  g.Kotvena = true;
  d.AddAnchor(1.5);
  TZar1Posouzeni& v = d.AddVariant();
  v.SoucinitelRedukce = 0.62;
  d.stage().ComputeEarthPressure(1);
  ASSERT_FALSE(v.Chyba);
  EXPECT_EQ(g.RozdilKRed, g.RozdilK);
  const std::vector<std::uint8_t> designed = Written(g);
  d.doc.ComputeZeroPoint(1.0);
  EXPECT_EQ(Written(g), designed);
}

TEST(Zar1Base, UpdateZeroPointCutsTheGivenDiagramAtItsDepth) {
  // h = 4 m, Ta = 100 kPa: u = 1.875 m; the diagram (0, 0), (6, 100) ends at 5.875 m with
  // 100 * 5.875 / 6 = 97.92 kPa.
  Document d;
  d.doc.GetGeometrie().Kotvena = true;
  d.doc.GetGeometrie().HloubkaJamy = 4.0;
  d.doc.GetZadanyTlak().Zadany = true;
  TZar1Posouzeni& v = d.AddVariant();
  v.Spocteno = true;
  d.doc.SetModified(false);
  d.doc.UpdateZeroPoint();
  EXPECT_FALSE(v.Spocteno);
  EXPECT_TRUE(d.doc.GetModified());
  const double end = 4.0 + d.doc.GetGeometrie().HloubkaNulovehoBodu;
  EXPECT_NEAR(end, 5.875, 2e-3);
  const TQLRadaBodu& body = d.doc.GetZadanyTlak().GetBody();
  ASSERT_EQ(body.GetCount(), 2);
  EXPECT_EQ(body.GetPoint(1).X, 0.0);
  EXPECT_DOUBLE_EQ(body.GetPoint(2).X, end);
  EXPECT_NEAR(body.GetPoint(2).Y, 100 * end / 6, 1e-9);
  EXPECT_NEAR(body.GetPoint(2).Y, 97.92, 0.03);
}

TEST(Zar1Base, CantileverByBlum) {
  // Clamped at its toe L the wall carries Ka gamma z behind it and r Kp gamma (z - h) in front;
  // a zero moment about the toe is Ka L^3 = r Kp (L - h)^3, so L = h c / (c - 1) with
  // c = (r Kp / Ka)^(1/3). The toe force is the passive minus the active resultant and the
  // additional depth Delta carries it at the passive pressure behind the wall at the toe.
  const double h = 6, gamma = 20, Ka = 1.0 / 3, Kp = 3;
  const double c = std::cbrt(Kp / Ka);
  const double L = h * c / (c - 1);
  const double R = gamma * (Kp * (L - h) * (L - h) - Ka * L * L) / 2;
  const double delta = R / (Kp * gamma * L);
  EXPECT_NEAR(L, 11.555, 5e-4);
  EXPECT_NEAR(R, 480.7, 0.05);
  EXPECT_NEAR(delta, 0.693, 5e-4);

  Document d;
  TZar1Posouzeni& v = d.AddVariant();
  d.stage().DesignUnanchored(v);
  EXPECT_FALSE(v.Chyba);
  // d is the last trial's length plus the bisection's 0.01 m, less h.
  EXPECT_NEAR(h + v.HloubkaVetknuti - 0.01, L, 0.01);
  EXPECT_NEAR(v.PridavnaHloubka, delta, 0.004);
  EXPECT_NEAR(v.DelkaVetknuti, v.HloubkaVetknuti + v.PridavnaHloubka, 1e-12);
  EXPECT_EQ(d.doc.GetGeometrie().HloubkaNulovehoBodu, 0.0);
  // The courses of the last trial: the largest moment lies where the shear vanishes.
  EXPECT_GT(v.Mmax, 0.0);
  EXPECT_GT(v.GetZatizeni().GetCount(), 2);
  EXPECT_NEAR(v.GetTlakAktivni().GetY(v.GetTlakAktivni().GetLastIndex()), Ka * gamma * (h + v.HloubkaVetknuti - 0.01),
              1e-6);
}

// The cantilever's largest moment is where the shear force passes zero, a depth y below the
// bottom that no node need hold: Ka (h + y)² = r Kp y² gives y = h √Ka / (√(r Kp) − √Ka), and the
// moment there γ (Ka (h + y)³ − r Kp y³) / 6. With h 5, γ 18, φ 30° and r 0.67 Rankine's
// coefficients give y = 3.435 m and M = 355.75 kNm/m (a sheet-pile design manual's worked example
// of the same wall 357.0); the engine's classical Kp of 2.998 puts the moment 0.04 % above that.
TEST(Zar1Base, CantileverMomentIsTheMaximumWhereTheShearVanishes) {
  const double h = 5, gamma = 18, Ka = 1.0 / 3, r = 0.67;
  const auto depth = [&](double Kp) { return h * std::sqrt(Ka) / (std::sqrt(r * Kp) - std::sqrt(Ka)); };
  const auto moment = [&](double Kp) {
    const double y = depth(Kp);
    return gamma * (Ka * std::pow(h + y, 3) - r * Kp * y * y * y) / 6;
  };
  EXPECT_NEAR(depth(3), 3.435, 5e-4);
  EXPECT_NEAR(moment(3), 355.75, 5e-3);

  Document d;
  d.soil->gama = d.soil->gama_sat = gamma;
  d.doc.GetGeometrie().HloubkaJamy = h;
  d.doc.ComputeZeroPoint(1.0);
  const double Kp = d.doc.GetGeometrie().Kp;
  TZar1Posouzeni& v = d.AddVariant();
  v.SoucinitelRedukce = r;
  d.stage().DesignUnanchored(v);
  ASSERT_FALSE(v.Chyba);
  EXPECT_NEAR(v.Mmax, moment(Kp), 1e-6);
  EXPECT_NEAR(v.Mmax, moment(3), 1e-3 * moment(3));
  const TQLRadaBodu& course = v.GetPrubehM();
  std::int32_t top = course.GetBaseIndex();
  for (std::int32_t i = course.GetBaseIndex(); i <= course.GetLastIndex(); ++i)
    if (std::fabs(course.GetY(i)) > std::fabs(course.GetY(top))) top = i;
  EXPECT_NEAR(course.GetPoint(top).X, h + depth(Kp), 1e-6);
}

TEST(Zar1Base, CantileverWithoutARootIsNoSolution) {
  // phi 1 deg with r = 0.2: r Kp < Ka, the active side wins at every length.
  Document d;
  d.soil->fi = 1;
  TZar1Posouzeni& v = d.AddVariant();
  v.SoucinitelRedukce = 0.2;
  d.stage().DesignUnanchored(v);
  EXPECT_TRUE(v.Chyba);
}

// Statics of the anchored wall on the net-pressure diagram (h = 6 m, anchor at depth a): the
// active triangle down to h, then the net pressure falling to 0 at the zero point u below the
// bottom; further down the net passive triangle of slope gamma k (k = r Kp - Ka).
struct AnchoredStatics {
  AnchoredStatics(double Ka, double Kp, double A) : a(A), k(Kp - Ka) {
    ea = Ka * gamma * h;
    u = ea / (k * gamma);
    load = ea * h / 2 + ea * u / 2;
    moment = ea * h / 2 * (2 * h / 3 - a) + ea * u / 2 * (h + u / 3 - a);
  }
  double Toe(double d) const { return gamma * k * d * d / 2; }
  double ToeMoment(double d) const { return Toe(d) * (h + u + 2 * d / 3 - a); }
  // Free-earth support: the toe triangle balances the moment about the anchor.
  double FreeDepth() const {
    double lo = 0, hi = 20;
    for (int i = 0; i < 200; ++i) {
      const double mid = (lo + hi) / 2;
      (ToeMoment(mid) < moment ? lo : hi) = mid;
    }
    return lo;
  }
  const double h = 6, gamma = 20;
  double a, k, ea, u, load, moment;
};

TEST(Zar1Base, AnchoredWallFreeAtTheToe) {
  // With Ka = 1/3 and Kp = 3: 371.25 = (80/3) d^2 (5.25 + 2d/3), d = 1.4930 m, anchor
  // 135 - (80/3) d^2 = 75.56 kN/m.
  Document d;
  d.doc.GetGeometrie().Kotvena = true;
  d.AddAnchor(1.5);
  TZar1Posouzeni& v = d.AddVariant();
  v.VetknutaPata = false;
  d.stage().ComputeEarthPressure(1);
  const TZar1Geometrie& g = d.doc.GetGeometrie();
  const AnchoredStatics rankine(1.0 / 3, 3.0, 1.5);
  EXPECT_NEAR(rankine.FreeDepth(), 1.4930, 1e-4);
  EXPECT_NEAR(rankine.load - rankine.Toe(rankine.FreeDepth()), 75.56, 0.005);
  const AnchoredStatics hand(g.Ka, g.Kp, 1.5);
  const double depth = hand.FreeDepth();
  EXPECT_FALSE(v.Chyba);
  EXPECT_TRUE(v.Spocteno);
  EXPECT_NEAR(v.HloubkaVetknuti, depth, 0.003);
  EXPECT_EQ(v.PridavnaHloubka, 0.0);
  EXPECT_NEAR(v.DelkaVetknuti, g.HloubkaNulovehoBodu + v.HloubkaVetknuti, 1e-12);
  EXPECT_NEAR(v.DelkaVetknuti, 2.2430, 0.004);
  const double anchor = hand.load - hand.Toe(depth);
  EXPECT_NEAR(d.stage().GetKotvy().GetKotva(1)->Sila, anchor, 0.001 * anchor);
  EXPECT_EQ(v.GetPrubehQ().GetY(v.GetPrubehQ().GetLastIndex()), 0.0);
  // The final model is free at its toe.
  EXPECT_LT(std::fabs(d.stage().SolveAnchoredModel(v, 0, v.HloubkaVetknuti, 0.0)), 0.2);

  // A valid variant is not designed again: its anchor force stays.
  d.stage().GetKotvy().GetKotva(1)->Sila = 1;
  d.stage().ComputeEarthPressure(1);
  EXPECT_EQ(d.stage().GetKotvy().GetKotva(1)->Sila, 1.0);
}

TEST(Zar1Base, AnchorForcePerAnchorFollowsSpacingAndSlope) {
  for (auto [spacing, slope] : {std::pair{1.0, 0.0}, std::pair{2.0, 0.0}, std::pair{2.0, 20.0}}) {
    SCOPED_TRACE(spacing);
    Document d;
    d.doc.GetGeometrie().Kotvena = true;
    d.AddAnchor(1.5, spacing, slope);
    TZar1Posouzeni& v = d.AddVariant();
    d.stage().ComputeEarthPressure(1);
    const TZar1Geometrie& g = d.doc.GetGeometrie();
    const AnchoredStatics hand(g.Ka, g.Kp, 1.5);
    const double perMetre = hand.moment / (hand.h + hand.u - hand.a);
    const double expected = (hand.load - perMetre) * spacing / std::cos(slope * std::numbers::pi / 180);
    EXPECT_NEAR(d.stage().GetKotvy().GetKotva(1)->Sila, expected, 1e-6 * expected);
  }
}

TEST(Zar1Base, AnchoredWallFixedAtTheToe) {
  // Equivalent beam: hinged at the anchor and the zero point, 371.25 / 5.25 = 70.71 kN/m at the
  // zero point and 64.29 kN/m in the anchor; d = sqrt(6 R / (gamma (Kp - Ka))) = 2.821 m; the
  // clamped beam of that depth leaves 2 R at its toe, which Delta = 2 * 2R / (Kp gamma (h + u + d))
  // = 0.493 m carries; the embedment is u + d + Delta = 4.063 m.
  Document d;
  d.doc.GetGeometrie().Kotvena = true;
  d.AddAnchor(1.5);
  TZar1Posouzeni& v = d.AddVariant();
  d.stage().ComputeEarthPressure(1);
  const TZar1Geometrie& g = d.doc.GetGeometrie();
  const AnchoredStatics hand(g.Ka, g.Kp, 1.5);
  const double r0 = hand.moment / (hand.h + hand.u - hand.a);
  const double depth = std::sqrt(6 * r0 / (hand.gamma * hand.k));
  const double delta = 2 * 2 * r0 / (g.Kp * hand.gamma * (hand.h + hand.u + depth));
  EXPECT_NEAR(AnchoredStatics(1.0 / 3, 3.0, 1.5).moment / 5.25, 70.71, 0.005);
  EXPECT_FALSE(v.Chyba);
  EXPECT_NEAR(d.stage().GetKotvy().GetKotva(1)->Sila, hand.load - r0, 1e-6 * r0);
  EXPECT_NEAR(d.stage().GetKotvy().GetKotva(1)->Sila, 64.29, 0.1);
  EXPECT_NEAR(v.HloubkaVetknuti, depth, 1e-6);
  EXPECT_NEAR(v.HloubkaVetknuti, 2.821, 0.003);
  EXPECT_NEAR(v.PridavnaHloubka, delta, 1e-6);
  EXPECT_NEAR(v.PridavnaHloubka, 0.493, 0.001);
  EXPECT_NEAR(v.DelkaVetknuti, g.HloubkaNulovehoBodu + depth + delta, 1e-6);
  EXPECT_NEAR(v.DelkaVetknuti, 4.063, 0.004);
  // The moment course closes at the end of the additional depth.
  const TQLRadaBodu& m = v.GetPrubehM();
  EXPECT_NEAR(m.LastX(), hand.h + g.HloubkaNulovehoBodu + depth + delta, 1e-9);
  EXPECT_EQ(m.GetY(m.GetLastIndex()), 0.0);
}

TEST(Zar1Base, AnAnchorBelowTheResultantHasNoSolution) {
  // Anchored at 5.9 m the wall cantilevers above its anchor: the reaction at the zero point is
  // positive, so the fixed toe has no solution and the free toe stops at once.
  Document d;
  d.doc.GetGeometrie().Kotvena = true;
  d.AddAnchor(5.9);
  TZar1Posouzeni& fixed = d.AddVariant();
  TZar1Posouzeni& free = d.AddVariant();
  free.VetknutaPata = false;
  d.stage().ComputeEarthPressure(1);
  d.stage().ComputeEarthPressure(2);
  const double u = d.doc.GetGeometrie().HloubkaNulovehoBodu;
  EXPECT_TRUE(fixed.Chyba);
  EXPECT_EQ(fixed.HloubkaVetknuti, 0.0);
  EXPECT_EQ(fixed.PridavnaHloubka, 0.0);
  EXPECT_EQ(fixed.DelkaVetknuti, u);
  EXPECT_TRUE(free.Chyba);
  EXPECT_EQ(free.HloubkaVetknuti, 0.05);
}

// Two anchors close below the top, at 1 m and 1.5 m, under a given uniform pressure q = 100 kPa
// down to h = 6 m, with Ta = 0 putting the zero point at the bottom: the beam hinged at both
// anchors and at the bottom is continuous over two spans (L1 = 0.5 m, L2 = 4.5 m) with an
// overhang c = 1 m. The three-moment equation gives M2 = -(q (L1³ + L2³)/4 + M1 L1) / (2 (L1 + L2))
// = -2.25625 q with M1 = -q c²/2, and the reactions R1 = q c + q L1/2 + (M2 - M1)/L1 = -2.2625 q
// and R2 = q L1/2 - (M2 - M1)/L1 + q L2/2 - M2/L2 = 6.5139 q: the upper anchor is pressed. Its
// force is kept as computed, negative, and the job saved opens again and saves to the same bytes.
TEST(Zar1Base, AnAnchorInCompressionKeepsItsForceAndTheJobOpensAgain) {
  Document d;
  d.doc.GetGeometrie().Kotvena = true;
  TZar1ZadanyTlak& given = d.doc.GetZadanyTlak();
  given.Zadany = true;
  given.Ta = 0;
  given.GetBody().Clear();
  for (double z : {0.0, 6.0}) {
    const TBodRady p = MakeBodRady(true, z, 100.0);
    given.GetBody().Add(&p);
  }
  d.AddAnchor(1.0);
  d.AddAnchor(1.5);
  TZar1Posouzeni& v = d.AddVariant();
  d.stage().ComputeEarthPressure(1);
  EXPECT_FALSE(v.Chyba);
  EXPECT_EQ(d.doc.GetGeometrie().HloubkaNulovehoBodu, 0.0);
  const TQLKotvaList& anchors = d.stage().GetKotvy();
  EXPECT_NEAR(anchors.GetKotva(1)->Sila, -226.25, 0.01);
  EXPECT_NEAR(anchors.GetKotva(2)->Sila, 651.39, 0.01);
  const std::vector<std::uint8_t> saved = Written(d.doc);
  std::unique_ptr<TZar1Base> back = ReadBack(saved);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetAktZar1Faze()->GetKotvy().GetKotva(1)->Sila, anchors.GetKotva(1)->Sila);
  EXPECT_EQ(Written(*back), saved);
}

// A zero point deeper than the wall's structure can reach, within a length's bound (10⁵ m), is
// none: Ta 10⁶ kPa over φ 1° and γ 1 would put it u = Ta / (Kp - Ka) ≈ 1.4·10⁷ m below the bottom
// (Kp - Ka = tan²45.5° - tan²44.5° = 0.0698 by Rankine; the engine's classical Kp a little
// above), while 100 kPa puts it some 1400 m down. Without one the anchored wall has no solution,
// and the job opens again.
TEST(Zar1Base, AZeroPointBeyondALengthsBoundIsNone) {
  for (auto [ta, found] : {std::pair{100.0, true}, std::pair{1e6, false}}) {
    SCOPED_TRACE(ta);
    Document d;
    TZar1Geometrie& g = d.doc.GetGeometrie();
    g.Kotvena = true;
    g.Fi = 1;
    g.Gama = 1;
    d.doc.GetZadanyTlak().Zadany = true;
    d.doc.GetZadanyTlak().Ta = ta;
    d.AddAnchor(1.5);
    EXPECT_EQ(d.doc.ComputeZeroPoint(1.0), found);
    EXPECT_GT(g.RozdilK, 0.0698);
    EXPECT_LT(g.RozdilK, 0.08);
    EXPECT_EQ(6 + ta / g.RozdilK <= 1e5, found);
    EXPECT_NEAR(g.HloubkaNulovehoBodu, found ? ta / g.RozdilK : 0.0, 1e-9);
    EXPECT_NEAR(d.stage().GetKonstrukce().H, 6 + g.HloubkaNulovehoBodu, 1e-9);
    if (found) continue;
    TZar1Posouzeni& v = d.AddVariant();
    d.stage().ComputeEarthPressure(1);
    EXPECT_TRUE(v.Chyba);
    EXPECT_TRUE(velt::test::ReadsBack(velt::test::ObjectBytes(d.doc)));
  }
}

// A design whose result the job could not be opened with stops, naming it: a course's point beyond
// a length's bound, a result or an anchor's force that is no number, a water gradient beyond a
// pressure's bound (each as the job's readers refuse it). The variant is left failed without
// results, the anchors without forces, the water without its gradient, and the job opens again.
TEST(Zar1Base, ADesignBeyondWhatTheJobStoresStopsNamingIt) {
  const struct {
    const char* What;
    void (*Damage)(Document&, TZar1Posouzeni&);
  } cases[] = {
      {"největší ohybový moment", [](Document&, TZar1Posouzeni& V) { V.Mmax = 1e300; }},
      {"hloubka bodu průběhu posouvajících sil",
       [](Document&, TZar1Posouzeni& V) {
         const TBodRady p = MakeBodRady(false, 1.5e5, 10.0);
         V.GetPrubehQ().Add(&p);
       }},
      {"síla v kotvě č. 2",
       [](Document& D, TZar1Posouzeni&) { D.stage().GetKotvy().GetKotva(2)->Sila = std::nan(""); }},
      {"hydraulický gradient proudění vody", [](Document& D, TZar1Posouzeni&) { D.stage().GetVoda().Gradient = 2e6; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Document d;
    d.doc.GetGeometrie().Kotvena = true;
    d.AddAnchor(1.0);
    d.AddAnchor(2.5);
    TZar1Posouzeni& v = d.AddVariant();
    d.stage().ComputeEarthPressure(1);
    ASSERT_EQ(d.stage().UnstorableResult(v), "");
    d.stage().RequireStorableResults(v);
    c.Damage(d, v);
    EXPECT_EQ(d.stage().UnstorableResult(v), c.What);
    EXPECT_FALSE(velt::test::ReadsBack(velt::test::ObjectBytes(d.doc)));
    std::string stop;
    try {
      d.stage().RequireStorableResults(v);
    } catch (const EVeltException& e) {
      stop = e.what();
    }
    EXPECT_EQ(stop, std::string("Výpočet nelze dokončit: ") + c.What +
                        " vychází mimo rozsah, který úloha uloží.\rOpravte zadání!");
    EXPECT_TRUE(v.Chyba);
    EXPECT_EQ(v.GetPrubehM().GetCount() + v.GetPrubehQ().GetCount() + v.GetZatizeni().GetCount(), 0);
    EXPECT_EQ(v.Mmax, 0.0);
    EXPECT_EQ(v.DelkaVetknuti, 0.0);
    for (std::int32_t k : {1, 2}) EXPECT_EQ(d.stage().GetKotvy().GetKotva(k)->Sila, 0.0);
    EXPECT_EQ(d.stage().GetVoda().Gradient, 0.0);
    EXPECT_TRUE(velt::test::ReadsBack(velt::test::ObjectBytes(d.doc)));
  }
}

TEST(Zar1Base, AVerticalAnchorIsAnInputError) {
  Document d;
  d.doc.GetGeometrie().Kotvena = true;
  d.AddAnchor(1.5, 1, 90);
  std::string text;
  d.doc.CheckData(text);
  EXPECT_EQ(text, "Svislá kotva nepřenese vodorovnou sílu.\rOpravte zadání!");
}

bool Holds(const std::vector<std::string>& Lines, const std::string& Text) {
  return std::find(Lines.begin(), Lines.end(), Text) != Lines.end();
}

TEST(Zar1Base, ReportOfACantilever) {
  Document d;
  TZar1Posouzeni& v = d.AddVariant();
  auto output = velt::report::NewMemVystup();
  d.stage().ComputeEarthPressure(1, output.Get());
  const std::vector<std::string> lines = tltest::Lines(output.Get());
  EXPECT_EQ(lines.front(), "Nekotvená stěna (Jáma)");
  EXPECT_TRUE(Holds(lines, "Součinitel redukce pasivního tlaku : 1.00"));
  EXPECT_TRUE(Holds(lines, "## Průběhy po délce stěny"));
  EXPECT_TRUE(Holds(lines, "Hloubka|Aktivní tlak|Pasivní tlak|Zatížení|Posouv. síla|Moment"));
  EXPECT_TRUE(Holds(lines, "## Výsledky návrhu"));
  EXPECT_TRUE(Holds(lines, "Maximální posouvající síla = " + velt::FloatToFixedStr(7, 2, v.Qmax) + " kN/m"));
  EXPECT_TRUE(Holds(lines, "Maximální moment = " + velt::FloatToFixedStr(7, 2, v.Mmax) + " kNm/m"));
  EXPECT_TRUE(Holds(lines, "Délka vetknutí = " + velt::FloatToFixedStr(7, 2, v.DelkaVetknuti) + " m"));
  EXPECT_TRUE(Holds(lines, "Délka stěny = " + velt::FloatToFixedStr(7, 2, 6 + v.DelkaVetknuti) + " m"));
  // Near 6.26 m below the bottom (5.565 m + 0.693 m by Blum).
  EXPECT_NEAR(v.DelkaVetknuti, 6.258, 0.015);
}

TEST(Zar1Base, ReportOfAnAnchoredWallAndOfNoSolution) {
  Document d;
  d.doc.GetGeometrie().Kotvena = true;
  d.AddAnchor(1.5);
  d.AddVariant();
  d.AddAnchor(0.5);
  auto output = velt::report::NewMemVystup();
  d.stage().ComputeEarthPressure(1, output.Get());
  std::vector<std::string> lines = tltest::Lines(output.Get());
  EXPECT_EQ(lines.front(), "Kotvená stěna v patě vetknutá (Jáma)");
  EXPECT_TRUE(Holds(lines, "Hloubka|Zatížení|Posouv. síla|Moment"));
  EXPECT_TRUE(Holds(lines, "Síly v kotvách"));
  EXPECT_TRUE(Holds(lines, "Číslo|Hloubka|Síla"));
  const TQLKotva& first = *d.stage().GetKotvy().GetKotva(1);
  EXPECT_TRUE(Holds(lines, "1  |" + velt::FloatToFixedStr(3, 2, first.Pocatek.Y) + " |" + velt::FloatToFixedStr(3, 2, first.Sila) +
                               "   "));

  Document stuck;
  stuck.doc.GetGeometrie().Kotvena = true;
  stuck.AddAnchor(5.9);
  stuck.AddVariant();
  auto failed = velt::report::NewMemVystup();
  stuck.stage().ComputeEarthPressure(1, failed.Get());
  lines = tltest::Lines(failed.Get());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Konstrukce nebyla spočtena, nepodařilo se najít korektní řešení.");
}

// The force the anchor table of a report prints in the row of the first anchor; NaN without one.
double PrintedAnchorForce(const std::vector<std::string>& Lines) {
  for (const std::string& line : Lines)
    if (line.rfind("1  |", 0) == 0 && std::count(line.begin(), line.end(), '|') == 2)
      return std::stod(line.substr(line.rfind('|') + 1));
  return std::numeric_limits<double>::quiet_NaN();
}

TEST(Zar1Base, EachVariantPrintsItsOwnAnchorForcesBeforeAndAfterTheJobIsReopened) {
  // The wall of the fixed and free toe tests, one variant of each: the equivalent beam gives the
  // anchor 135 - 70.71 = 64.29 kN/m, the free-earth support 75.56 kN/m. The free variant is
  // designed last, so the stage's anchor holds its force; the fixed one still prints its own.
  Document d;
  d.doc.GetGeometrie().Kotvena = true;
  d.AddAnchor(1.5);
  d.AddVariant();
  d.AddVariant().VetknutaPata = false;
  d.stage().ComputeEarthPressure(1);
  d.stage().ComputeEarthPressure(2);
  EXPECT_NEAR(d.stage().GetKotvy().GetKotva(1)->Sila, 75.56, 0.02);
  const auto printed = [](TZar1Faze& Stage) {
    Stage.PrepareOutput();
    std::vector<std::vector<std::string>> lines;
    for (std::int32_t i = 1; i <= 2; ++i) {
      const TZar1Posouzeni& v = *Stage.GetZar1Posouzeni().GetPosouzeni(i);
      EXPECT_TRUE(v.Vystup) << i;
      lines.push_back(v.Vystup ? tltest::Lines(v.Vystup.Get()) : std::vector<std::string>{});
    }
    Stage.FinishOutput();
    return lines;
  };
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "reopened" : "designed");
    std::unique_ptr<TZar1Base> back = reopened ? ReadBack(Written(d.doc)) : nullptr;
    TZar1Faze& stage = reopened ? *back->GetAktZar1Faze() : d.stage();
    const std::vector<std::vector<std::string>> lines = printed(stage);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(PrintedAnchorForce(lines[0]), 64.29, 0.011);
    EXPECT_NEAR(PrintedAnchorForce(lines[1]), 75.56, 0.011);
    // A print designs nothing again: the stage keeps the force of the variant designed last.
    EXPECT_NEAR(stage.GetKotvy().GetKotva(1)->Sila, 75.56, 0.02);
  }
}

TEST(Zar1Base, AVariantsAnchorForcesAreThoseItsDesignGaveTheStage) {
  // Two anchors, one at the top where the water's resultant acts as well, spaced and sloped: the
  // forces read from each variant's own courses are the ones its design wrote into the stage.
  for (const bool fixed : {true, false}) {
    SCOPED_TRACE(fixed ? "fixed" : "free");
    Document d;
    d.doc.GetGeometrie().Kotvena = true;
    d.AddAnchor(0.0, 2.0, 10.0);
    d.AddAnchor(2.5, 1.5, 20.0);
    TTLVoda& water = d.stage().GetVoda();
    water.Typ = TTLVoda::kZaKonstrukci;
    water.HladinaZa = -1.0;  // 1 m above the top: 10 * 1 / 2 = 5 kN/m there
    TZar1Posouzeni& v = d.AddVariant();
    v.VetknutaPata = fixed;
    d.stage().ComputeEarthPressure(1);
    ASSERT_FALSE(v.Chyba);
    const std::vector<double> forces = d.stage().AnchorForces(v);
    ASSERT_EQ(forces.size(), 2u);
    for (std::int32_t k = 1; k <= 2; ++k) {
      const double stored = d.stage().GetKotvy().GetKotva(k)->Sila;
      EXPECT_NEAR(forces[static_cast<std::size_t>(k - 1)], stored, 1e-6 * std::max(1.0, std::fabs(stored))) << k;
    }
  }
}

TEST(Zar1Base, ReportTreeAndTheOutputsOfTheVariants) {
  Document d;
  d.AddVariant();
  d.AddVariant();
  TZar1Faze& stage = d.stage();
  std::int32_t count = 0;
  ASSERT_EQ(stage.GetCount(&count), velt::com::S_OK);
  EXPECT_EQ(count, 10);
  velt::com::IUnknown* item = nullptr;
  EXPECT_EQ(stage.GetItem(3, &item), velt::com::S_OK);
  EXPECT_NE(item, nullptr);  // the wall data
  for (std::int32_t index : {2, 4, 5}) {  // none, and no anchors or given pressure without anchoring
    EXPECT_EQ(stage.GetItem(index, &item), velt::com::S_OK);
    EXPECT_EQ(item, nullptr) << index;
  }
  EXPECT_NE(stage.GetItem(10, &item), velt::com::S_OK);
  std::string title;
  d.doc.GetTitle(&title);
  EXPECT_EQ(title, "Návrh pažení");

  stage.PrepareOutput();
  TZar1PosouzeniList& variants = stage.GetZar1Posouzeni();
  ASSERT_EQ(variants.GetCount(&count), velt::com::S_OK);
  EXPECT_EQ(count, 2);
  ASSERT_TRUE(variants.GetPosouzeni(2)->Vystup);
  EXPECT_EQ(tltest::Lines(variants.GetPosouzeni(2)->Vystup.Get()).front(), "Nekotvená stěna (Jáma)");
  EXPECT_TRUE(variants.GetPosouzeni(1)->Spocteno);
  stage.FinishOutput();
  EXPECT_FALSE(variants.GetPosouzeni(1)->Vystup);

  // An anchored wall without anchors gets no outputs.
  d.doc.GetGeometrie().Kotvena = true;
  stage.PrepareOutput();
  EXPECT_FALSE(variants.GetPosouzeni(1)->Vystup);
}

TEST(Zar1Base, ReportsOfTheWallDataAndTheGivenPressure) {
  Texts texts;
  TZar1Geometrie g;
  auto output = velt::report::NewMemVystup();
  g.WriteVypis(output.Get(), 0);
  std::vector<std::string> lines = tltest::Lines(output.Get());
  EXPECT_TRUE(Holds(lines, "Hloubka jámy h = 6.00 m"));
  EXPECT_TRUE(Holds(lines, "Nekotvená stěna"));
  g.Kotvena = true;
  output = velt::report::NewMemVystup();
  g.WriteVypis(output.Get(), 0);
  lines = tltest::Lines(output.Get());
  EXPECT_TRUE(Holds(lines, "Úhel vnitřního tření = 30.00 °"));
  EXPECT_FALSE(Holds(lines, "Nekotvená stěna"));

  TZar1ZadanyTlak p;
  const TBodRady a = MakeBodRady(true, 0.0, 0.0), b = MakeBodRady(true, 6.0, 100.0);
  p.GetBody().Add(&a);
  p.GetBody().Add(&b);
  output = velt::report::NewMemVystup();
  p.WriteVypis(output.Get(), 0);
  EXPECT_TRUE(tltest::Lines(output.Get()).empty());  // computed pressure: nothing, whatever the points
  p.Zadany = true;
  output = velt::report::NewMemVystup();
  p.WriteVypis(output.Get(), 0);
  lines = tltest::Lines(output.Get());
  EXPECT_TRUE(Holds(lines, "Tlak v úrovni dna jámy Ta = 100.00 kPa"));
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("2  |", 0) == 0; }), 1);
}

}  // namespace

namespace {

// Every report table of the sheeting design read back: each value stands under the caption of its
// own column. A cantilever 6 m deep, then the same pit anchored at 1.5 m, and a given pressure.
TEST(Zar1Base, EveryTableHoldsEachValueUnderItsOwnCaption) {
  Document cantilever;
  TZar1Posouzeni& free = cantilever.AddVariant();
  auto out = velt::report::NewMemVystup();
  cantilever.stage().ComputeEarthPressure(1, out.Get());
  Document anchored;
  anchored.doc.GetGeometrie().Kotvena = true;
  anchored.AddAnchor(1.5);
  TZar1Posouzeni& held = anchored.AddVariant();
  anchored.stage().ComputeEarthPressure(1, out.Get());
  TZar1ZadanyTlak& given = anchored.doc.GetZadanyTlak();
  given.Zadany = true;
  given.Ta = 100;
  const TBodRady a = MakeBodRady(true, 0.0, 0.0), b = MakeBodRady(true, 6.0, 80.0);
  given.GetBody().Add(&a);
  given.GetBody().Add(&b);
  given.WriteVypis(out.Get(), 0);
  const std::vector<tltest::ReportTable> tables = tltest::Tables(out.Get());
  const auto f2 = [](double V) { return velt::FloatToFixedStr(0, 2, V); };
  const std::string courses = "Zatížení, posouvající síla a moment po délce stěny";
  const struct {
    std::string heading;
    std::vector<std::string> captions;
    const char* row;  // the text of the row's first cell
    std::string value;
  } cases[] = {
      // 3 m down, above the bottom: Rankine's 20 z / 3 behind, nothing in front; the cantilever's
      // shear 20 z² / 6 and moment 20 z³ / 18.
      {courses, {"Aktivní tlak", "[kPa]"}, "3.00", "20.00"},
      {courses, {"Pasivní tlak", "[kPa]"}, "3.00", "0.00"},
      {courses, {"Zatížení", "[kPa]"}, "3.00", "20.00"},
      {courses, {"Posouv. síla", "[kN/m]"}, "3.00", "-30.00"},
      {courses, {"Moment", "[kNm/m]"}, "3.00", "30.00"},
      // The anchored wall's table has no pressure columns: its load stands under its own caption.
      {courses, {"Zatížení", "[kPa]"}, "2.50", "16.67"},
      {courses, {"Posouv. síla", "[kN/m]"}, "2.50", f2(held.GetPrubehQ().YAt(2.5))},
      {courses, {"Moment", "[kNm/m]"}, "2.50", f2(held.GetPrubehM().YAt(2.5))},
      {"Síly v kotvách", {"Hloubka", "[m]"}, "1", "1.50"},
      {"Síly v kotvách", {"Síla", "[kN]"}, "1", f2(anchored.stage().GetKotvy().GetKotva(1)->Sila)},
      {"Zadaný průběh aktivního tlaku", {"Hloubka", "[m]"}, "3", "6.00"},
      {"Zadaný průběh aktivního tlaku", {"Tlak", "[kPa]"}, "3", "80.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heading << ": " << c.captions.front() << " " << c.row);
    EXPECT_EQ(tltest::TableCell(tables, c.heading, c.captions, c.row).value_or("(no such cell)"), c.value);
  }
  (void)free;
}

// A variant's reduction of the passive pressure as its entry takes it, 0.2 to 1: a record holding
// another is refused where it is read.
TEST(Zar1Posouzeni, AReductionItsEntryWouldRefuseIsAReadError) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  for (double v : {0.2, 1.0}) {
    TZar1Posouzeni r;
    r.SoucinitelRedukce = v;
    EXPECT_TRUE(ReadsBack(ObjectBytes(r))) << v;
  }
  for (double v : {std::nan(""), HUGE_VAL, 0.0, 0.19, 1.01, 2.0}) {
    TZar1Posouzeni r;
    r.SoucinitelRedukce = v;
    EXPECT_FALSE(ReadsBack(ObjectBytes(r))) << v;
  }
}

// A variant's stored courses run down the wall from its top, within the length quantity's bound
// (10⁵ m); a depth made negative stood above the top, the other courses did not reach it and the
// report's table asked them for a value there ("Interní chyba: QL_RadaBodu (1)"). Their values and
// the results are any finite number. A point of the given pressure lies from the top down too,
// its pressure within ±10⁶ kPa.
TEST(Zar1Posouzeni, EveryCourseAndResultIsReadAsTheAnalysisGivesIt) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  using Row = TQLRadaBodu& (TZar1Posouzeni::*)() const;
  const struct {
    const char* Name;
    Row Course;
  } courses[] = {{"M", &TZar1Posouzeni::GetPrubehM},
                 {"Q", &TZar1Posouzeni::GetPrubehQ},
                 {"zatížení", &TZar1Posouzeni::GetZatizeni},
                 {"aktivní tlak", &TZar1Posouzeni::GetTlakAktivni},
                 {"pasivní tlak", &TZar1Posouzeni::GetTlakPasivni}};
  const auto with = [](Row Course, double X, double Y) {
    TZar1Posouzeni r;
    for (double depth : {0.0, 5.0, 10.0}) {
      const TBodRady p = MakeBodRady(false, depth, 1.0);
      (r.*Course)().Add(&p);
    }
    TQLRadaBodu& row = (r.*Course)();
    TBodRady p = row.GetPoint(2);
    p.X = X, p.Y = Y;
    row.PutPoint(2, p);
    return ReadsBack(ObjectBytes(r));
  };
  for (const auto& c : courses) {
    for (double x : {0.0, 2.5, 10.0, 1e5}) EXPECT_TRUE(with(c.Course, x, 1.0)) << c.Name << " hloubka " << x;
    for (double x : {-5.0, -1e-3, 1.00001e5, 1e300}) EXPECT_FALSE(with(c.Course, x, 1.0)) << c.Name << " hloubka " << x;
    for (double y : {-1e15, -1.0, 0.0, 1e15}) EXPECT_TRUE(with(c.Course, 5.0, y)) << c.Name << " hodnota " << y;
    for (double y : {-1.1e15, 1e300}) EXPECT_FALSE(with(c.Course, 5.0, y)) << c.Name << " hodnota " << y;
  }
  for (double TZar1Posouzeni::*result : {&TZar1Posouzeni::PridavnaHloubka, &TZar1Posouzeni::HloubkaVetknuti,
                                         &TZar1Posouzeni::DelkaVetknuti, &TZar1Posouzeni::Mmax, &TZar1Posouzeni::Qmax,
                                         &TZar1Posouzeni::Gradient}) {
    for (double v : {-1.0, 0.0, 355.75}) {
      TZar1Posouzeni r;
      r.*result = v;
      EXPECT_TRUE(ReadsBack(ObjectBytes(r))) << v;
    }
    for (double v : {std::nan(""), HUGE_VAL, 1e300}) {
      TZar1Posouzeni r;
      r.*result = v;
      EXPECT_FALSE(ReadsBack(ObjectBytes(r))) << v;
    }
  }
  const auto given = [](double X, double Y) {
    TZar1ZadanyTlak t;
    const TBodRady p = MakeBodRady(false, X, Y);
    t.GetBody().Add(&p);
    return ReadsBack(ObjectBytes(t));
  };
  for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{6.0, 1e6}, std::pair{1e5, -1e6}}) EXPECT_TRUE(given(x, y)) << x << " " << y;
  for (auto [x, y] : {std::pair{-6.0, 10.0}, std::pair{1e300, 10.0}, std::pair{6.0, 1.000001e6}, std::pair{6.0, -2e6}})
    EXPECT_FALSE(given(x, y)) << x << " " << y;
}

}  // namespace
