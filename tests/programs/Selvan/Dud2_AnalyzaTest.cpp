// The stage analysis against independent values: statics of a wall whose soil yields at once, a
// beam on elastic springs (Hetényi's semi-infinite beam), a two-stage case against a finite-
// difference solution, the unstable cantilever, the subgrade-modulus steps and the report.
#include "SelvanTestSupport.h"

#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using selvantest::Document;

TDud2_Podpora* Strut(TDud2Faze& Stage, double Depth) {
  auto* s = new TDud2_Podpora;
  s->Hloubka = Depth;
  Stage.AddPodpora(s);
  return s;
}

void Wall(Document& D, double Length, double Thickness, double Excavation) {
  TDud2_GeometrieUsek& u = *D.doc.GetGeometrie().GetItem(1);
  u.TypSteny = TDud2_GeometrieUsek::kVlastni;
  u.DelkaUseku = Length;
  u.Jiny_A = Thickness;
  u.Jiny_I = Thickness * Thickness * Thickness / 12;
  u.Jiny_E = 30000;
  u.Jiny_G = 12500;
  D.doc.InvalidateResults();
  for (std::int32_t s = 1; s <= D.doc.GetFazeList().GetCount(); ++s)
    D.doc.GetDud2Faze(s)->GetHloubeni().HloubkaJamy = Excavation;
}

void GivenKh(TDud2Faze& Stage, double Behind, double Front, double Length) {
  TDud2_ModulKh& kh = Stage.GetModulKh();
  kh.Zadat = true;
  for (auto [row, value] : {std::pair{kh.KhZa.get(), Behind}, std::pair{kh.KhPred.get(), Front}}) {
    row->Clear();
    const TBodRady a = MakeBodRady(true, 0, value), b = MakeBodRady(false, Length, value);
    row->Add(&a);
    row->Add(&b);
  }
}

TEST(Dud2Analyza, WallOnTwoStrutsWithoutSpringsCarriesTheLoadsOfStatics) {
  selvantest::CzechTexts texts;
  // phi = 0, c = 0, no subgrade modulus (every spring at the 0.001 floor): the wall is a beam on
  // two struts under the pressures at rest, 20 z behind and 20 (z - 4) in front of the wall
  // below the excavation.
  Document d(0, 0, 20);
  Wall(d, 10, 0.5, 4);
  GivenKh(d.stage(), 0, 0, 10);
  TDud2_Podpora* upper = Strut(d.stage(), 1);
  TDud2_Podpora* lower = Strut(d.stage(), 9);
  d.stage().ComputeEarthPressure(0);
  const TDud2_Vypocet& v = d.stage().GetVypocet();
  ASSERT_EQ(v.Stav, 0);
  EXPECT_NEAR(v.KlidovyZa->YAt(5), 100, 1e-3);
  EXPECT_NEAR(v.KlidovyPred->YAt(6), -40, 1e-3);
  EXPECT_NEAR(v.KlidovyPred->YAt(4), 0, 1e-3);
  // The ordering of the limits: active <= at rest <= passive on both sides.
  for (double z : {0.5, 3.0, 6.0, 9.5}) {
    EXPECT_LE(v.AktivniZa->YAt(z), v.KlidovyZa->YAt(z) + 1e-9);
    EXPECT_LE(v.KlidovyZa->YAt(z), v.PasivniZa->YAt(z) + 1e-9);
    EXPECT_GE(v.AktivniPred->YAt(z), v.KlidovyPred->YAt(z) - 1e-9);
    EXPECT_GE(v.KlidovyPred->YAt(z), v.PasivniPred->YAt(z) - 1e-9);
  }
  // Total load 160 + 480 = 640 kN/m; its moment about the upper strut 266.67 + 2880 kNm/m.
  const double lowerForce = (20 * (64.0 / 3 - 8) + 40 * (81 - 9)) / 8, upperForce = 640 - lowerForce;
  EXPECT_NEAR(std::fabs(lower->Sila), lowerForce, 0.2);
  EXPECT_NEAR(std::fabs(upper->Sila), upperForce, 0.2);
  EXPECT_EQ(v.PocetIteraci, 0);
  // The next stage would start from the wall's deflection at its supports (none here).
  EXPECT_NEAR(v.VysledkyMKP->Deformace->YAt(1), 0.0, 1e-6);
  EXPECT_NEAR(v.VysledkyMKP->Deformace->YAt(9), 0.0, 1e-6);
}

TQLKotva* Anchor(TDud2Faze& Stage, double Depth, double Force, double Length = 8, double Slope = 0) {
  auto* a = new TQLKotva;
  a->Pocatek = TXYPt{0, Depth};
  a->Delka = Length;
  a->Sklon = Slope;
  a->VzdalMeziKotvami = 1;
  a->Sila = Force;
  a->Modul = 200000;
  a->Prumer = 32;
  a->CalcKonec();
  std::int32_t index = -1;
  Stage.AddKotva(index, a);
  return a;
}

TEST(Dud2Analyza, PrestressedHeadAnchorOnAnElasticWallIsHetenyisSemiInfiniteBeam) {
  selvantest::CzechTexts texts;
  // A 30 m wall (E 30000 MPa, 0.5 m thick) on springs of 10 MN/m³ behind, none in front; the
  // cohesion keeps the passive side far, the soil's weight the active side beyond the small
  // movements. The head anchor pulls with P = 10 kN/m. The at-rest pressures leave a uniform
  // 20 · 0.02 kPa, which only moves the whole wall by q/k.
  Document d(0, 100, 20);
  Wall(d, 30, 0.5, 0.02);
  d.doc.GetNastaveni().PocetDeleni = 100;
  GivenKh(d.stage(), 10, 0, 30);
  const double P = 10, k = 10 * 1000, EI = 30000 * 1000 * 0.5 * 0.5 * 0.5 / 12;
  const double lambda = std::pow(k / (4 * EI), 0.25);
  ASSERT_GE(lambda * 30, 2 * std::numbers::pi);
  Anchor(d.stage(), 0, P);
  d.stage().ComputeEarthPressure(0);
  const TDud2_Vypocet& v = d.stage().GetVypocet();
  ASSERT_EQ(v.Stav, 0);
  EXPECT_FALSE(v.Nezkonvergovalo);
  const double end = 2 * P * lambda / k * 1000, uniform = 20 * 0.02 / k * 1000;  // mm
  EXPECT_NEAR(v.VysledkyMKP->Deformace->YAt(0) / (end - uniform), 1.0, 0.01);
  double at = 0;
  const double largest = v.VysledkyMKP->Moment->MaxAbsYAt(at);
  EXPECT_NEAR(largest / (0.3224 * P / lambda), 1.0, 0.01);
  EXPECT_NEAR(at, std::numbers::pi / (4 * lambda), 0.3);
  // No node yielded: every spring behind is still the given one.
  EXPECT_NEAR(v.ModulZa->MinY(), 10, 1e-9);
}

TEST(Dud2Analyza, UnsupportedCantileverIsUnstableAndWritesNothing) {
  selvantest::CzechTexts texts;
  Document d(0, 0, 20);
  Wall(d, 10, 0.5, 4);
  d.stage().ComputeEarthPressure(0);
  EXPECT_EQ(d.stage().GetVypocet().Stav, 1);
  EXPECT_EQ(selvantest::ReportLines([&](auto* out) { d.stage().WriteResults(out, nullptr); }),
            (std::vector<std::string>{"Konstrukce je nestabilní - změňte zadání.", ""}));
}

TEST(Dud2Kh, StripCoefficientIsFlamantsLineLoadOverTheStrip) {
  // The stress along the load of a line load p at the surface: 2 p z³ / (π (x² + z²)²); over the
  // strip b - c .. b + c by Simpson's rule.
  for (auto [z, b, c] : {std::array{0.6, 0.0, 0.25}, std::array{1.2, 2.0, 0.5}, std::array{5.0, 0.3, 3.0}}) {
    const int n = 2000;
    const double h = 2 * c / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
      const double x = b - c + i * h;
      const double f = 2 * z * z * z / (std::numbers::pi * std::pow(x * x + z * z, 2));
      sum += f * (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2));
    }
    EXPECT_NEAR(Dud2StripInfluence(z, b, c), sum * h / 3, 1e-9) << z << " " << b << " " << c;
  }
}

TEST(Dud2Kh, CompressionIntegralOnHandWorkedSlices) {
  // Both ends beyond the strength 10: the trapezoid of (30 - 10) and (20 - 10) over 2 m.
  EXPECT_DOUBLE_EQ(Dud2CompressionIntegral(2, 10, 30, 20), 2 * (20 + 10) / 2.0);
  // Negative increments lose the strength with their sign.
  EXPECT_DOUBLE_EQ(Dud2CompressionIntegral(2, 10, -30, -20), 2 * (-20 - 10) / 2.0);
  // One end within the strength: nothing.
  EXPECT_DOUBLE_EQ(Dud2CompressionIntegral(2, 10, 30, 5), 0.0);
  // Opposite signs: the part up to the zero crossing, x2² a / (x2 - x1).
  EXPECT_DOUBLE_EQ(Dud2CompressionIntegral(3, 0, -10, 20), 20.0 * 20 * 3 / 30);
  // No strength (m = 0): every increment compresses.
  EXPECT_DOUBLE_EQ(Dud2CompressionIntegral(1, 0, 4, 6), 5.0);
}

TEST(Dud2Kh, ScriptedIterationAndTheCapOfTenTimesE) {
  selvantest::CzechTexts texts;
  Document d(25, 5, 19, 12);
  Wall(d, 8, 0.4, 3);
  Strut(d.stage(), 0.5);
  d.stage().GetModulKh().Zadat = false;
  std::vector<std::int32_t> shown;
  d.doc.IterationDialog = [&](std::int32_t& Every, bool& Finish) {
    shown.push_back(Every);
    EXPECT_EQ(d.stage().GetVypocet().Stav, 2);
    Finish = shown.size() == 2;
  };
  d.stage().ComputeEarthPressure(0);
  const TDud2_Vypocet& v = d.stage().GetVypocet();
  ASSERT_EQ(v.Stav, 0);
  EXPECT_EQ(shown, (std::vector<std::int32_t>{10, 10}));
  EXPECT_EQ(v.PocetIteraci, 11);
  // Every computed modulus stays within 10 E; nodes above the excavation have no spring in front.
  EXPECT_LE(v.ModulZaNovy->MaxY(), 10 * 12 + 1e-9);
  EXPECT_LE(v.ModulPredNovy->MaxY(), 10 * 12 + 1e-9);
  EXPECT_EQ(v.ModulPred->YAt(1.0), 0.0);
  EXPECT_EQ(v.ModulPredNovy->YAt(2.5), 0.0);
  // The relaxation: the new rows blend into the old ones by a quarter.
  for (double z : {4.0, 6.0, 7.5}) {
    const double old = v.ModulZaStary->YAt(z), fresh = v.ModulZaNovy->YAt(z);
    EXPECT_NEAR(v.ModulZa->YAt(z), old + 0.25 * (fresh - old), 1e-6);
  }
}

TEST(Dud2Analyza, SecondStageTurnsTheAnchorIntoASpringAndCarriesTheOffsets) {
  selvantest::CzechTexts texts;
  for (double wp : {0.0, 1.0}) {
    Document d(30, 0, 19);
    Wall(d, 10, 0.4, 3);
    d.doc.GetNastaveni().Wp = wp;
    GivenKh(d.stage(), 20, 20, 10);
    TQLKotva* first = Anchor(d.stage(), 1, 100, 8);
    d.stage().ComputeEarthPressure(0);
    ASSERT_EQ(d.stage().GetVypocet().Stav, 0);
    EXPECT_EQ(first->Sila, 100);  // a new anchor acts with its prestress only
    TDud2Faze* second = d.doc.AddFaze();
    second->GetHloubeni().HloubkaJamy = 6;
    d.doc.AktFaze = second;
    second->ComputeEarthPressure(0);
    const TDud2_Vypocet& v = second->GetVypocet();
    ASSERT_EQ(v.Stav, 0) << wp;
    auto* anchor = static_cast<TQLKotva*>(second->GetKotvy().GetItem(1));
    ASSERT_EQ(anchor->Prev, first);
    // F = F_prev + (D_prev - D) · E A / L.
    const double area = std::numbers::pi * 0.032 * 0.032 / 4, k = 200000 * area / 8;
    const double dPrev = d.doc.GetDud2Faze(1)->GetVypocet().VysledkyMKP->Deformace->YAt(1);
    const double dNow = v.VysledkyMKP->Deformace->YAt(1);
    EXPECT_NEAR(anchor->Sila, 100 + (dPrev - dNow) * k, 1e-6);
    EXPECT_GT(anchor->Sila, 100);  // the deeper excavation pushes the wall out and stretches the tie
    // The wall is in equilibrium between the soil's final pressures and that force (within what the
    // solver's element-wise springs leave): the spring the solver carried is the anchor's.
    EXPECT_NEAR(v.VysledkyMKP->Napeti->AreaBetween(0, 10), anchor->Sila, 0.03 * anchor->Sila) << wp;
    // The offsets of the springs behind: none without back-pressing, never positive with it.
    if (wp == 0) {
      EXPECT_EQ(v.PosunZa->MaxAbsY(), 0.0);
    } else {
      EXPECT_LE(v.PosunZa->MaxY(), 1e-12);
    }
  }
}

TEST(Dud2Report, SummaryAndReportOfAComputedStage) {
  selvantest::CzechTexts texts;
  Document d(0, 0, 20);
  Wall(d, 10, 0.5, 4);
  GivenKh(d.stage(), 0, 0, 10);
  Strut(d.stage(), 1);
  Strut(d.stage(), 9);
  // Not computed yet: only the state message.
  EXPECT_EQ(selvantest::ReportLines([&](auto* out) { d.stage().WriteResults(out, nullptr); }),
            (std::vector<std::string>{"Konstrukce není spočtena.", ""}));
  d.stage().ComputeEarthPressure(0);
  const TDud2_Vypocet& v = d.stage().GetVypocet();
  const auto& s1 = *d.stage().GetPodpory().GetItem(1);
  const std::vector<std::string> summary =
      selvantest::ReportLines([&](auto* out) { d.stage().WriteResults(out, nullptr); });
  const std::vector<std::string> expected{
      "Podpory",
      "Hloubka|Deformace|Síla v podpoře",
      "[m]|[mm]|[kN]",
      velt::FloatToFixedStr(3, 2, 1.0) + " |" + velt::FloatToFixedStr(3, 2, s1.Deformace) + " |" +
          velt::FloatToFixedStr(3, 2, s1.Sila) + " ",
  };
  ASSERT_GE(summary.size(), 8u);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(summary[i], expected[i]);
  EXPECT_EQ(summary[summary.size() - 4], "Extrémy vnitřních sil");
  EXPECT_EQ(summary[summary.size() - 3],
            "Maximální posouvající síla = " + velt::FloatToFixedStr(7, 2, v.VysledkyMKP->ExtPosouvajici) + " kN/m");
  EXPECT_EQ(summary[summary.size() - 2],
            "Maximální moment = " + velt::FloatToFixedStr(7, 2, v.VysledkyMKP->MaxAbsMoment) + " kNm/m");

  const std::vector<std::string> report =
      selvantest::ReportLines([&](auto* out) { d.stage().WriteResults(nullptr, out); });
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report[0], "Výsledky výpočtu fáze č. 1 (Pažení)");
  const auto has = [&](const std::string& text) { return std::find(report.begin(), report.end(), text) != report.end(); };
  EXPECT_TRUE(has("## Mezní tlaky"));
  EXPECT_TRUE(has("## Výsledky podél stěny"));
  EXPECT_TRUE(has("## Podpory, kotvy a extrémy"));
  EXPECT_FALSE(has("Extrémy vnitřních sil"));  // the heading closes the summary only
  // A depth that only some rows hold shows the dash in the others.
  EXPECT_TRUE(std::any_of(report.begin(), report.end(),
                          [](const std::string& l) { return l.find("    -   ") != std::string::npos; }));
  // An interrupted iteration is not reported.
  d.stage().GetVypocet().Stav = 2;
  EXPECT_THROW(d.stage().WriteResults(nullptr, nullptr), EVeltException);
}

TEST(Dud2Analyza, TwentySolutionsWithoutConvergenceStandButWarn) {
  selvantest::CzechTexts texts;
  // A thin wall on two struts whose springs keep yielding a few nodes per solution.
  Document d(35, 0, 19);
  Wall(d, 20, 0.05, 8);
  d.doc.GetNastaveni().PocetDeleni = 100;
  GivenKh(d.stage(), 300, 300, 20);
  Strut(d.stage(), 0.5);
  Strut(d.stage(), 4.8);
  d.stage().ComputeEarthPressure(0);
  const TDud2_Vypocet& v = d.stage().GetVypocet();
  EXPECT_EQ(v.Stav, 0);
  EXPECT_TRUE(v.Nezkonvergovalo);
  const std::vector<std::string> summary =
      selvantest::ReportLines([&](auto* out) { d.stage().WriteResults(out, nullptr); });
  ASSERT_FALSE(summary.empty());
  EXPECT_EQ(summary[0], Dud2BaseCzechTexts()[48]);
  // The flag is not stored: a reopened record has no warning.
  auto read = selvantest::ReadBack(selvantest::Written(v));
  EXPECT_FALSE(dynamic_cast<TDud2_Vypocet&>(*read).Nezkonvergovalo);
}

TEST(Dud2Analyza, ExcavationTooCloseToTheWallEndsIsAnInputError) {
  Document d(30, 0, 19);
  Wall(d, 5, 0.5, 0.005);
  std::string text;
  d.doc.CheckData(text);
  EXPECT_EQ(text, "Dno výkopu (bez navážky) musí ležet nejméně 0,01 m pod hlavou a nad patou stěny!");
  for (auto [depth, fails] : {std::pair{0.01, false}, std::pair{4.99, false}, std::pair{4.995, true}}) {
    d.stage().GetHloubeni().HloubkaJamy = depth;
    text.clear();
    d.doc.CheckData(text);
    EXPECT_EQ(text.empty(), !fails) << depth;
  }
}

TEST(Dud2Analyza, InputCheckRefusesWhatAFileMayHoldOutOfRange) {
  Document d(30, 0, 19);
  Wall(d, 5, 0.5, 2);
  std::string text;
  d.doc.CheckData(text);
  EXPECT_EQ(text, "");
  TDud2_Podpora* s = Strut(d.stage(), 6);  // below the toe
  d.doc.CheckData(text);
  EXPECT_EQ(text, "Podpora č. 1 neleží na stěně!");
  s->Hloubka = 1;
  TQLKotva* a = Anchor(d.stage(), -1, 10);
  text.clear();
  d.doc.CheckData(text);
  EXPECT_EQ(text, "Kotva č. 1 neleží na stěně!");
  a->Pocatek.Y = 1;
  d.doc.GetGeometrie().GetItem(1)->Jiny_A = 0;
  text.clear();
  d.doc.CheckData(text);
  EXPECT_EQ(text, "Úsek stěny č. 1 nemá platné zadání!");
}

TEST(Dud2Kh, NoPressureChangeGivesTenTimesTheModulus) {
  selvantest::CzechTexts texts;
  // A support at every node holds the wall still: no pressure changes, so Kh = 10 Edef.
  Document d(30, 0, 19, 12);
  Wall(d, 10, 0.5, 4);
  d.doc.GetNastaveni().PocetDeleni = 20;
  for (int k = 0; k <= 20; ++k) Strut(d.stage(), 0.5 * k);
  Strut(d.stage(), 3.99);
  Strut(d.stage(), 4.01);
  d.stage().GetModulKh().Zadat = false;
  d.stage().ComputeEarthPressure(0);
  const TDud2_Vypocet& v = d.stage().GetVypocet();
  ASSERT_EQ(v.Stav, 0);
  EXPECT_EQ(v.PocetIteraci, 1);  // without a dialog the iteration finishes after its first step
  for (double z : {1.0, 3.0, 5.5, 9.5}) EXPECT_NEAR(v.ModulZaNovy->YAt(z), 120, 1e-6) << z;
  for (double z : {5.5, 9.5}) EXPECT_NEAR(v.ModulPredNovy->YAt(z), 120, 1e-6) << z;
}

}  // namespace

namespace {

// Every report table of a computed stage read back: each value stands under the caption of its
// own column. A wall on a strut at 9 m and an anchor at 1.5 m (8 m long, 100 kN), Kh given as 3
// in front and 7 behind.
TEST(Dud2Report, EveryTableHoldsEachValueUnderItsOwnCaption) {
  selvantest::CzechTexts texts;
  Document d(30, 0, 20);
  Wall(d, 10, 0.5, 4);
  GivenKh(d.stage(), 7, 3, 10);
  TDud2_Podpora* strut = Strut(d.stage(), 9);
  TQLKotva* anchor = Anchor(d.stage(), 1.5, 100);
  d.stage().ComputeEarthPressure(0);
  const TDud2_Vypocet& v = d.stage().GetVypocet();
  ASSERT_EQ(v.Stav, 0);
  auto out = velt::report::NewMemVystup();
  d.stage().GetModulKh().WriteVypis(out.Get(), 0);
  d.stage().WriteResults(nullptr, out.Get());
  d.stage().ComputeInternalStability(out.Get(), nullptr);
  const std::vector<tltest::ReportTable> tables = tltest::Tables(out.Get());
  const auto f2 = [](double V) { return velt::FloatToFixedStr(0, 2, V); };
  const TVystupy_MKP& r = *v.VysledkyMKP;
  double headDeflection = 0;
  ASSERT_TRUE(r.Deformace->TryYAt(1.5, headDeflection));
  const std::string limits = "Aktivní, klidové a pasivní tlaky na stěnu", along = "Moduly reakce podloží, deformace a vnitřní síly";
  const struct {
    std::string heading;
    std::vector<std::string> captions;
    const char* row;  // the text of the row's first cell
    std::string value;
  } cases[] = {
      {"Zadaný průběh modulu reakce podloží", {"Kh před stěnou", "[MN/m3]"}, "10.00", "3.00"},
      {"Zadaný průběh modulu reakce podloží", {"Kh za stěnou", "[MN/m3]"}, "10.00", "7.00"},
      // Rankine at the toe, 6 m below the bottom in front and 10 m behind: Ka 1/3, K0 1/2.
      {limits, {"Aktivní před", "[kPa]"}, "10.00", "-40.00"},
      {limits, {"Klidový před", "[kPa]"}, "10.00", "-60.00"},
      {limits, {"Pasivní před", "[kPa]"}, "10.00", f2(v.PasivniPred->YAt(10))},
      {limits, {"Aktivní za", "[kPa]"}, "10.00", "66.67"},
      {limits, {"Klidový za", "[kPa]"}, "10.00", "100.00"},
      {limits, {"Pasivní za", "[kPa]"}, "10.00", f2(v.PasivniZa->YAt(10))},
      {along, {"Kh před", "[MN/m3]"}, "6.00", "3.00"},
      {along, {"Kh za", "[MN/m3]"}, "6.00", "7.00"},
      {along, {"Deformace", "[mm]"}, "6.00", f2(r.Deformace->YAt(6))},
      {along, {"Tlak", "[kPa]"}, "6.00", f2(r.Napeti->YAt(6))},
      {along, {"Posouvající síla", "[kN/m]"}, "6.00", f2(r.Posouvajici->YAt(6))},
      {along, {"Moment", "[kNm/m]"}, "6.00", f2(r.Moment->YAt(6))},
      {"Podpory", {"Deformace", "[mm]"}, "9.00", f2(strut->Deformace)},
      {"Podpory", {"Síla v podpoře", "[kN]"}, "9.00", f2(strut->Sila)},
      {"Kotvy", {"Deformace", "[mm]"}, "1.50", f2(headDeflection)},
      {"Kotvy", {"Síla v kotvě", "[kN]"}, "1.50", "100.00"},
      // The wall's Rankine resultant 20 · 10² / 3 / 2 and the block 8 m long between 10 m at the
      // wall and 1.5 m at the root: 20 · 8 · 11.5 / 2.
      {"Zemní bloky kotev", {"|E|", "[kN/m]"}, "1", "333.33"},
      {"Zemní bloky kotev", {"E1", "[kN/m]"}, "1", f2(std::hypot(anchor->Vysledky2[2], anchor->Vysledky2[3]))},
      {"Zemní bloky kotev", {"G", "[kN/m]"}, "1", "920.00"},
      {"Síly v kotvách", {"Max. síla", "[kN]"}, "100.00", f2(anchor->Vysledky2[4])},
      {"Síly v kotvách", {"Stupeň", "stability"}, "100.00", f2(anchor->Vysledky2[5])},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heading << ": " << c.captions.front() << " " << c.captions.back());
    EXPECT_EQ(tltest::TableCell(tables, c.heading, c.captions, c.row).value_or("(no such cell)"), c.value);
  }
}

}  // namespace
