// The bridge-abutment document and stage: the new document and its stored form, the engine's
// questions, the foundation steps, the overall verification against hand statics in the three
// construction states, and the section design (wing strips, restored settings after a failure).
#include "Viziv_Base.h"

#include "ByteFixture.h"
#include "../../support/DamagedField.h"
#include "FClasses.h"
#include "RtlStreams.h"
#include "WRStream.h"
#include "YseltTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using yselttest::Document;

std::vector<std::uint8_t> Written(const TVeltObject& object) {
  TMemoryStream out;
  WriteObject(out, &object, 0);
  return Contents(out);
}

std::unique_ptr<TVeltObject> ReadBack(const std::vector<std::uint8_t>& bytes) {
  TMemoryStream in;
  in.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  in.Seek(0, TSeekOrigin::soBeginning);
  auto object = ReadObject(in, 0);
  EXPECT_EQ(in.GetPosition(), in.GetSize());
  return object;
}

const double kTan30 = std::tan(30.0 * std::numbers::pi / 180.0);

TEST(VizivBase, NewDocumentStoresAndReloadsToTheSameBytes) {
  yselttest::CzechTexts texts;
  TVizivBase doc;
  EXPECT_FALSE(doc.GetModified());
  EXPECT_EQ(doc.GetProgramKind(), 11);
  EXPECT_EQ(doc.GetMaterial().ProgramKind, 11);
  TVizivFaze& stage = *doc.GetAktVizivFaze();
  EXPECT_EQ(stage.GetPritizeni().Druhy, 0xFF7E);
  EXPECT_EQ(stage.GetKonstrukce().GetKind(), 0);
  EXPECT_EQ(stage.GetKonstrukce().GetObrys().GetCount(), 13);
  EXPECT_NEAR(stage.GetKonstrukce().H, 9.9, 1e-12);
  const TVizivZatizeni& z = doc.GetZatizeni();
  EXPECT_EQ(z.a1, 0.1);
  EXPECT_EQ(z.Vyska, 0.5);
  EXPECT_EQ(z.a2, 0.2);
  EXPECT_EQ(z.KoefStale * z.KoefNahodDlouhod * z.KoefNahodKratkod * z.KoefPrechVavov, 1.0);

  // Something in every part, so that the round trip shows each field.
  doc.GetGeometrie().Rez.k4 = 1.7;
  doc.GetGeometrie().Rez.RezervaReal1 = 0.35;
  doc.GetZatizeni().NahodKratkod_Vodor = -12.5;
  doc.GetVizivMaterial().TypOceli = 7;
  doc.GetStupneZakl().Add(new TViziv_StupneZakl);
  auto& design = *new TVizivDimenzace;
  design.Misto = TVizivDimenzace::kPracovniSpara;
  design.PocetVlozek = 7;
  stage.GetDimenzace().Add(&design);
  auto& check = *new TVizivPosouzeni;
  check.StavebniStav = 2;
  check.NaPosun = false;
  stage.GetVizivPosouzeni().Add(&check);

  const std::vector<std::uint8_t> bytes = Written(doc);
  std::unique_ptr<TVeltObject> back = ReadBack(bytes);
  auto* read = dynamic_cast<TVizivBase*>(back.get());
  ASSERT_TRUE(read);
  read->Loaded();
  EXPECT_EQ(Written(*read), bytes);
  EXPECT_EQ(read->GetGeometrie().Rez.RezervaReal1, 0.35);
  EXPECT_EQ(read->GetStupneZakl().GetCount(), 1);
  TVizivFaze& stage2 = *read->GetAktVizivFaze();
  ASSERT_EQ(stage2.GetVizivPosouzeni().GetCount(), 1);
  EXPECT_EQ(stage2.GetVizivPosouzeni().GetRecord(1)->StavebniStav, 2);
  EXPECT_FALSE(stage2.GetVizivPosouzeni().GetRecord(1)->NaPosun);
  EXPECT_EQ(stage2.GetDimenzace().GetDimenzace(1)->PocetVlozek, 7);
  // The engine's own verification list stays empty.
  EXPECT_EQ(stage2.GetPosouzeni().GetCount(), 0);
}

TEST(VizivBase, RefusesUnknownSteelConcreteRowAndShapeType) {
  yselttest::CzechTexts texts;
  auto refuse = [](auto Change) {
    TVizivBase doc;
    Change(doc);
    const std::vector<std::uint8_t> bytes = Written(doc);
    TMemoryStream in;
    in.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    in.Seek(0, TSeekOrigin::soBeginning);
    EXPECT_THROW(ReadObject(in, 0), EReadError);
  };
  refuse([](TVizivBase& d) { d.GetVizivMaterial().TypOceli = 9; });
  refuse([](TVizivBase& d) { d.GetVizivMaterial().TypBetonu2 = 15; });
  refuse([](TVizivBase& d) { d.GetGeometrie().Rez.TypOpery = 5; });
}

// The second material's height, where it is used, lies within the stem: k2 + k3 up to k1 + k2 + k3.
// Unused, it keeps what the stem allowed when it was entered, and only a height no stem has is refused.
TEST(VizivBase, ReaderHoldsTheSecondMaterialsHeightToTheStem) {
  yselttest::CzechTexts texts;
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Case {
    bool Material2;
    double Vyska;
    bool Taken;
  } const cases[] = {
      {true, 1.5, true},   {true, 6.5, true},    {true, 1.49, false}, {true, 6.51, false},
      {true, nan, false},  {true, inf, false},   {false, 13.0, true}, {false, 0.0, true},
      {false, nan, false}, {false, -inf, false}, {false, -0.01, false}, {false, 3000.01, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Material2 " << c.Material2 << " Vyska " << c.Vyska);
    TVizivBase doc;
    TVizivRez& r = doc.GetGeometrie().Rez;
    r.k1 = 5.0, r.k2 = 0.5, r.k3 = 1.0;
    doc.GetVizivMaterial().Material2 = c.Material2;
    doc.GetVizivMaterial().Vyska = c.Vyska;
    const std::vector<std::uint8_t> bytes = Written(doc);
    if (c.Taken)
      EXPECT_NO_THROW(ReadBack(bytes));
    else
      EXPECT_THROW(ReadBack(bytes), EReadError);
  }
}

// Switching the second material on after the stem was lowered brings its height down to the stem's.
TEST(VizivBase, SecondMaterialSwitchedOnTakesAHeightWithinTheStem) {
  yselttest::CzechTexts texts;
  TVizivBase doc;
  TVizivRez& r = doc.GetGeometrie().Rez;
  r.k1 = 1.0, r.k2 = 0.5, r.k3 = 1.0;
  doc.StructureChanged();
  doc.GetVizivMaterial().Vyska = 3.0;
  doc.GetVizivMaterial().Material2 = true;
  doc.DataChanged();
  EXPECT_DOUBLE_EQ(doc.GetVizivMaterial().Vyska, 2.5);
  EXPECT_NO_THROW(ReadBack(Written(doc)));
}

TEST(VizivBase, SecondMaterialOutsideTheHomeCountryIsKeptButOff) {
  yselttest::CzechTexts texts;
  TVizivBase doc;
  doc.GetVizivMaterial().Material2 = true;
  doc.GetVizivMaterial().Vyska = 20;
  doc.StructureChanged();
  // Clamped to k1 + k2 + k3 under the home rules.
  EXPECT_NEAR(doc.GetVizivMaterial().Vyska, 8.4, 1e-12);
  {
    yselttest::Country abroad(8611);
    doc.Loaded();
    EXPECT_FALSE(doc.UsesMaterial2());
    EXPECT_TRUE(doc.GetVizivMaterial().Material2);
    velt::com::IUnknown* item = nullptr;
    ASSERT_EQ(doc.GetAktVizivFaze()->GetItem(7, &item), velt::com::S_OK);
    EXPECT_EQ(item, velt::tl::ReportChild(&doc.GetMaterial()));
  }
  EXPECT_TRUE(doc.UsesMaterial2());
}

TEST(VizivBase, GeneralMaterialWithoutReinforcementMakesDesignsPlain) {
  yselttest::CzechTexts texts;
  TVizivBase doc;
  auto& design = *new TVizivDimenzace;
  doc.GetAktVizivFaze()->GetDimenzace().Add(&design);
  ASSERT_TRUE(design.Vyztuzeni);
  doc.GetMaterial().PodelnaVyztuz = false;
  doc.DataChanged();
  EXPECT_FALSE(design.Vyztuzeni);
}

TEST(VizivFaze, EngineQuestionsOfTheDefaultAbutment) {
  yselttest::CzechTexts texts;
  TVizivBase doc;
  TVizivFaze& stage = *doc.GetAktVizivFaze();
  // (5 - 2 x 0.4) / 5 of the abutment takes the earth pressure; the wings' own types by theirs.
  EXPECT_NEAR(stage.GetPressureForceFactor(), 0.84, 1e-12);
  doc.GetGeometrie().TypKridla = TVizivGeometrie::kZavesenaAsym;
  doc.GetGeometrie().tP = 0.6;
  EXPECT_NEAR(stage.GetPressureForceFactor(), 0.8, 1e-12);
  doc.GetGeometrie().TypKridla = TVizivGeometrie::kBezKridel;
  EXPECT_NEAR(stage.GetPressureForceFactor(), 1.2 / 5.0, 1e-12);
  EXPECT_EQ(stage.GetMaterialUnitWeight(), 25.0);
  EXPECT_DOUBLE_EQ(doc.GetLabelPoint().X, -0.5 * doc.DrawingSize());

  velt::tl::VerificationOptions options;
  double width = 4.8;
  doc.Posun = false;
  stage.GetVerificationOptions(options, width);
  EXPECT_NEAR(options.ForceFactor, 5.0 / 5.4, 1e-12);
  EXPECT_TRUE(options.Abutment);
  EXPECT_FALSE(options.SlidingCheck);
  EXPECT_FALSE(options.PrintFictitiousWidth);
  EXPECT_EQ(width, 4.8);
  // Extended wings: their footings' plan area joins the foundation's.
  doc.GetGeometrie().TypKridla = TVizivGeometrie::kRovnobeznaSym;
  stage.GetVerificationOptions(options, width);
  EXPECT_NEAR(width, 4.8 + 2 * 1.2 * 0.8 / 5.4, 1e-12);
  EXPECT_TRUE(options.PrintFictitiousWidth);

  doc.StavebniStav = 3;
  EXPECT_THROW(stage.IsSurchargeActive(0), EVeltException);
}

TEST(VizivBase, TheInputCheckRefusesASectionThatCrossesItself) {
  Document d;
  std::string text;
  d.doc.CheckData(text);
  EXPECT_EQ(text, "");
  d.doc.GetGeometrie().Rez.k11 = 2.5;  // the corbel through the front face
  d.doc.StructureChanged();
  d.doc.CheckData(text);
  EXPECT_EQ(text, "Zadaný tvar konstrukce nelze sestrojit, její obrys se neuzavírá nebo protíná sám sebe. Upravte rozměr k11.");
}

TEST(VizivFaze, FoundationStepsMakeAStaircase) {
  yselttest::CzechTexts texts;
  TVizivBase doc;
  TVizivFaze& stage = *doc.GetAktVizivFaze();
  TXYPtList outline;
  VizivSectionPolygon(doc.GetGeometrie().Rez, outline);
  double height = 9.9, thickness = -1;
  stage.AddFoundationSteps(outline, height, thickness);
  EXPECT_EQ(outline.GetCount(), 13);
  EXPECT_EQ(thickness, 0.0);
  EXPECT_EQ(height, 9.9);

  for (double t : {0.5, 0.7}) {
    auto* step = new TViziv_StupneZakl;
    step->Tloustka = t;
    step->PredniVystupek = 0.3;
    step->ZadniVystupek = 0.2;
    doc.GetStupneZakl().Add(step);
  }
  stage.AddFoundationSteps(outline, height, thickness);
  EXPECT_NEAR(thickness, 1.2, 1e-12);
  EXPECT_NEAR(height, 11.1, 1e-12);
  ASSERT_EQ(outline.GetCount(), 21);
  // Back corner (1, 9.9) and front corner (-3.8, 9.9) of the footing, two steps below.
  const std::vector<TXYPt> expected{{1.0, 9.9}, {1.2, 9.9}, {1.2, 10.4}, {1.4, 10.4}, {1.4, 11.1},
                                    {-4.4, 11.1}, {-4.4, 10.4}, {-4.1, 10.4}, {-4.1, 9.9}, {-3.8, 9.9}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(outline.GetPoint(6 + static_cast<std::int32_t>(i)).X, expected[i].X, 1e-12) << i;
    EXPECT_NEAR(outline.GetPoint(6 + static_cast<std::int32_t>(i)).Y, expected[i].Y, 1e-12) << i;
  }
  doc.UpdateStepRects();
  const TViziv_StupneZakl& second = *doc.GetStupneZakl().GetStep(1);
  EXPECT_NEAR(second.Obdelnik1.X, -4.4, 1e-12);
  EXPECT_NEAR(second.Obdelnik1.Y, 11.1, 1e-12);
  EXPECT_NEAR(second.Obdelnik2.X, 1.4, 1e-12);
  EXPECT_NEAR(second.Obdelnik2.Y, 10.4, 1e-12);
}

// Hand statics of the type-1 abutment (W = 25 (0.8 x 1.5 + 1.8 x 8.0) = 390 kN/m, resisting
// moment about the toe 25 (1.2 x 1.4 + 14.4 x 0.9) = 366 kNm/m) under the active pressure
// Ea = 18 x 9.5^2 / 6 = 270.75 kN/m at 9.5 / 3 above the base.
TEST(VizivVerify, ServiceStateAgainstHandStatics) {
  Document d;
  d.HandStaticsShape();
  TVizivPosouzeni& r = d.AddVerification(1);
  d.stage().Verify(1, nullptr, nullptr);
  using P = TTLPosouzeni;
  const double ea = 18 * 9.5 * 9.5 / 6;
  EXPECT_NEAR(r.Vysledky[P::vSumaV], 390.0, 390e-6);
  EXPECT_NEAR(r.Vysledky[P::vSumaH], ea, ea * 1e-6);
  EXPECT_NEAR(r.Vysledky[P::vMvzd], 366.0, 366e-6);
  EXPECT_NEAR(r.Vysledky[P::vMkl], ea * 9.5 / 3, 857.375e-6);
  EXPECT_NEAR(r.Vysledky[P::vMvzd] / r.Vysledky[P::vMkl], 0.427, 0.0005);
  EXPECT_NEAR(r.Vysledky[P::vHvzd] / r.Vysledky[P::vSumaH], 390 * kTan30 / ea, 1e-6);
  EXPECT_FALSE(r.Vyhovuje[P::cPreklopeni]);
  // The verification leaves the stage's outline as the geometry gives it.
  EXPECT_EQ(d.stage().GetKonstrukce().GetObrys().GetCount(), 13);

  // The permanent reaction: 500 kN over 5 m at x -1.7, 0.1 m from the toe.
  d.doc.GetZatizeni().Stale_Svis = 500;
  d.doc.GetZatizeni().KoefStale = 1.5;  // the classical theory takes the load as it is
  d.stage().Verify(1, nullptr, nullptr);
  EXPECT_NEAR(r.Vysledky[P::vSumaV], 490.0, 490e-6);
  EXPECT_NEAR(r.Vysledky[P::vMvzd], 376.0, 376e-6);
  EXPECT_NEAR(r.Vysledky[P::vHvzd] / r.Vysledky[P::vSumaH], 490 * kTan30 / ea, 1e-6);
  EXPECT_NEAR(490 * kTan30 / ea, 1.045, 0.0005);

  // With the user's factors the load coefficient counts.
  d.doc.GetNastaveni().SetMethod(TTLNastaveni::kMetodaUzivatel);
  d.stage().Verify(1, nullptr, nullptr);
  EXPECT_NEAR(r.Vysledky[P::vSumaV], 540.0, 540e-6);
}

// The type-1 abutment with its default dimensions, no wings: ballast wall 0.8 x 1.5, stem 1.8 x 7,
// the tops of toe (2 m) and heel (2 m) falling 0.4 m to their ends, footing 1 m; concrete 25,
// sand phi 30, gamma 18. By hand, Rankine on the vertical through the heel's end:
// Ea = 18 9.9^2 / 6 = 294.03 kN/m at 3.3 m; the abutment 25 21.12 = 528 kN/m with
// 25 61.848 = 1546.2 kNm/m about the toe (1.2 3.4 + 12.6 2.9 + 0.4 4.4667 + 0.4 1.3333 +
// 0.72 2.9 + 5.8 2.9); the soil over the heel 18 (2 8.5 + 0.4) = 313.2 kN/m with
// 18 (17 4.8 + 0.4 5.1333) = 1505.76 kNm/m.
TEST(VizivVerify, EarthWedgeOverTheHeelMatchesRankineOnTheVerticalThroughTheHeelsEnd) {
  Document d;
  TVizivGeometrie& g = d.doc.GetGeometrie();
  g.Rez.TypOpery = 1;
  VizivSetDefaultDimensions(g.Rez);
  g.TypKridla = TVizivGeometrie::kBezKridel;
  g.SirkaZeminy = g.SirkaOpery = g.SirkaZakladu = 5.0;
  d.doc.StructureChanged();
  ASSERT_TRUE(d.doc.GetNastaveni().GetOption1());
  TVizivPosouzeni& r = d.AddVerification(1);
  d.stage().Verify(1, nullptr, nullptr);
  using P = TTLPosouzeni;
  const double ea = 18 * 9.9 * 9.9 / 6, mkl = ea * 3.3;
  const double n = 528 + 313.2, mvzd = 1546.2 + 1505.76;
  EXPECT_NEAR(r.Vysledky[P::vSumaH], ea, 0.005 * ea);
  EXPECT_NEAR(r.Vysledky[P::vSumaV], n, 0.005 * n);
  EXPECT_NEAR(r.Vysledky[P::vMvzd] / r.Vysledky[P::vMkl], mvzd / mkl, 0.01 * mvzd / mkl);
  EXPECT_NEAR(r.Vysledky[P::vHvzd] / r.Vysledky[P::vSumaH], n * kTan30 / ea, 0.01 * n * kTan30 / ea);
  const TTLSpoctenaSilaList& forces = d.stage().GetSpocteneSily();
  for (std::int32_t i = forces.GetBaseIndex(); i <= forces.GetLastIndex(); ++i)
    if (forces.GetSila(i)->Typ == TTLSpoctenaSila::kTihaKlinu) EXPECT_LE(forces.GetSila(i)->Fz, 313.2 + 1e-6);
}

TEST(VizivVerify, StatesAddOrOmitTheBridgeAndTheSlab) {
  Document d;
  d.HandStaticsShape();
  TVizivZatizeni& z = d.doc.GetZatizeni();
  z.Stale_Svis = 500;
  z.NahodKratkod_Svis = 100;
  z.NahodKratkod_Vodor = 50;
  z.PrechVavov_Svis = 25;
  z.PrechVavov_Vodor = 10;
  TVizivPosouzeni& r1 = d.AddVerification(1);
  TVizivPosouzeni& r2 = d.AddVerification(2);
  TVizivPosouzeni& r0 = d.AddVerification(0);
  using P = TTLPosouzeni;
  const double ea = 18 * 9.5 * 9.5 / 6;
  d.stage().Verify(1, nullptr, nullptr);
  EXPECT_NEAR(r1.Vysledky[P::vSumaV], 390 + 100 + 5, 1e-4);
  EXPECT_NEAR(r1.Vysledky[P::vSumaH], ea, 1e-4);
  d.stage().Verify(2, nullptr, nullptr);
  EXPECT_NEAR(r2.Vysledky[P::vSumaV], 390 + 100 + 20 + 5, 1e-4);
  // Horizontal reactions are positive towards the backfill (x), against the earth pressure.
  EXPECT_NEAR(r2.Vysledky[P::vSumaH], ea - 10 - 2, 1e-4);
  // The construction state: no ballast wall (25 x 1.8 x 8.0), no bridge, no slab; the soil above
  // the shelf weightless: Ea = 18 x 8^2 / 6.
  d.doc.GetAktVizivFaze()->GetRiruz().Typ = 1;
  d.doc.GetNastaveni().DruhTlaku = TTLNastaveni::kKlidovy;
  d.stage().Verify(3, nullptr, nullptr);
  EXPECT_NEAR(r0.Vysledky[P::vSumaV], 360.0, 1e-4);
  EXPECT_NEAR(r0.Vysledky[P::vSumaH], 18 * 8.0 * 8.0 / 6, 1e-4);
  EXPECT_EQ(d.stage().GetRiruz().Typ, 1);
  EXPECT_EQ(d.doc.GetNastaveni().DruhTlaku, TTLNastaveni::kKlidovy);
  EXPECT_EQ(d.doc.StavebniStav, 0);
}

// The hand-statics abutment with hanging wings 0.4 m thick on a 5.4 m footing: the earth pressure
// acts on 5 - 2 x 0.4 = 4.2 m of the 5 m abutment, so the table's Ea is 270.75 x 4.2 / 5 =
// 227.43 kN/m; the checks refer it to the footing's metre, 227.43 x 5 / 5.4 = 210.58 kN/m.
TEST(VizivVerify, TheReportNamesTheLengthsThatTakeTheForceTableToTheChecks) {
  Document d;
  d.HandStaticsShape();
  TVizivGeometrie& g = d.doc.GetGeometrie();
  g.TypKridla = TVizivGeometrie::kZavesenaSym;
  g.tL = 0.4;
  g.SirkaZakladu = 5.4;
  d.doc.StructureChanged();
  TVizivPosouzeni& r = d.AddVerification(1);
  auto output = velt::report::CoVeltMemVystup::Create();
  d.stage().Verify(1, nullptr, output.Get());
  const double ea = 18 * 9.5 * 9.5 / 6 * 4.2 / 5;
  EXPECT_NEAR(r.Vysledky[TTLPosouzeni::vHpos], ea * 5 / 5.4, 1e-6 * ea);
  const std::string text = yselttest::Text(output.Get());
  for (const char* line :
       {"Síly zemního tlaku na 1 m délky opěry L = 5.00 m: tlak působí na délce 4.20 m (bez křídel), součinitel "
        "4.20 / 5.00 = 0.840",
        "Síly na 1 m délky opěry L = 5.00 m přepočteny na 1 m délky základu Lf = 5.40 m: součinitel L / Lf = 0.926",
        "Vodorovná síla posunující Hpos  =  210.58 kN/m", "227.43"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  // The lengths stand before the table and before the checks they change.
  EXPECT_LT(text.find("Síly zemního tlaku na 1 m"), text.find("227.43"));
  EXPECT_LT(text.find("Lf = 5.40 m"), text.find("Hpos"));

  // Without wings the soil's own length of the abutment takes the pressure.
  g.TypKridla = TVizivGeometrie::kBezKridel;
  g.SirkaZeminy = 4.5;
  d.doc.StructureChanged();
  auto plain = velt::report::CoVeltMemVystup::Create();
  d.stage().Verify(1, nullptr, plain.Get());
  EXPECT_NE(yselttest::Text(plain.Get())
                .find("Síly zemního tlaku na 1 m délky opěry L = 5.00 m: tlak působí na délce 4.50 m (délka opěry pro "
                      "zatížení zeminou), součinitel 4.50 / 5.00 = 0.900"),
            std::string::npos);
}

TEST(VizivVerify, ReportPreparationWritesOneBlockPerRecord) {
  Document d;
  d.HandStaticsShape();
  d.AddVerification(1);
  d.AddDesign(TVizivDimenzace::kDrik, 1);
  TVizivFaze& stage = d.stage();
  stage.PrepareOutput();
  ASSERT_TRUE(stage.GetVizivPosouzeni().GetRecord(1)->Vystup);
  const std::string verification = yselttest::Text(stage.GetVizivPosouzeni().GetRecord(1)->Vystup.Get());
  EXPECT_NE(verification.find("Provozní stav - bez nahodilého zatížení mostu"), std::string::npos);
  ASSERT_TRUE(stage.GetDimenzace().GetDimenzace(1)->Vystup);
  EXPECT_NE(yselttest::Text(stage.GetDimenzace().GetDimenzace(1)->Vystup.Get()).find("Posouzení dříku zdi"),
            std::string::npos);
  stage.PrepareOutput2();
  stage.FinishOutput();
  EXPECT_FALSE(stage.GetVizivPosouzeni().GetRecord(1)->Vystup);
  std::int32_t count = 0;
  stage.GetCount(&count);
  EXPECT_EQ(count, 14);
  velt::com::IUnknown* steps = reinterpret_cast<velt::com::IUnknown*>(1);
  stage.GetItem(5, &steps);
  EXPECT_EQ(steps, nullptr);
}

// A text output verifies and designs every record, in every construction state, but what it
// computes for itself stays out of the job: the verification mode verified the first record
// only, and the job saves to the bytes it had before the output, the stage's forces too. A tick
// the user takes off in the report is kept, and the next output leaves that part out.
TEST(VizivVerify, ATextOutputLeavesTheJobAsTheModesLeftIt) {
  Document d;
  d.HandStaticsShape();
  for (std::int32_t state = 0; state <= 2; ++state) {
    d.AddVerification(state);
    d.AddDesign(TVizivDimenzace::kDrik, state);
  }
  TVizivFaze& stage = d.stage();
  stage.Verify(1, nullptr, nullptr);
  const std::vector<std::uint8_t> before = Written(d.doc);
  ASSERT_EQ(stage.GetSpocteneSily().GetCount(), 2);  // the construction state's weight and pressure
  auto print = [&](const std::function<void()>& Shown) {
    d.doc.PrepareOutput();
    d.doc.PrepareOutputFazes();
    Shown();
    d.doc.FinishOutputFazes();
  };
  std::string service;
  print([&] {
    const TVizivPosouzeni& last = *stage.GetVizivPosouzeni().GetRecord(3);
    service = yselttest::Text(last.Vystup.Get());
  });
  EXPECT_NE(service.find("Provozní stav - s nahodilým zatížením mostu"), std::string::npos);
  EXPECT_EQ(Written(d.doc), before);
  EXPECT_EQ(stage.GetSpocteneSily().GetCount(), 2);

  // The first part of the last record's report unticked in the report.
  auto firstPart = [&] {
    velt::com::ComPtr<velt::report::IReportChildren> children;
    stage.GetVizivPosouzeni().GetRecord(3)->Vystup->QueryInterface(velt::report::IReportChildren::iid(),
                                                                      children.PutVoid());
    velt::com::ComPtr<velt::report::IReportItem> part;
    std::int32_t count = 0;
    if (children && children->GetCount(&count) == velt::com::S_OK && count > 0) {
      velt::com::ComPtr<velt::com::IUnknown> child;
      children->GetItem(0, child.Put());
      if (child) part = child.As<velt::report::IReportItem>();
    }
    return part;
  };
  print([&] {
    auto part = firstPart();
    ASSERT_TRUE(part);
    part->SetPrinted(0);
  });
  EXPECT_NE(Written(d.doc), before);
  print([&] {
    auto part = firstPart();
    ASSERT_TRUE(part);
    std::int16_t printed = 1;
    part->GetPrinted(&printed);
    EXPECT_EQ(printed, 0);
  });
}

// A rectangular wing s wide down to the heel (8.5 m): every strip is s long, so the strips'
// pressures telescope to the one resultant E = 18 x 8.5^2 / 6 of the vertical face.
TEST(VizivDesign, RectangularWingTelescopes) {
  Document d;
  d.HandStaticsShape();
  TVizivGeometrie& g = d.doc.GetGeometrie();
  g.TypKridla = TVizivGeometrie::kRovnobeznaSym;
  g.DobetonovatKOpere = false;
  g.sL = 2.0;
  TVizivDimenzace& r = d.AddDesign(TVizivDimenzace::kKridlo, 1);
  d.stage().Design(1, nullptr, nullptr);
  const double e = 18 * 8.5 * 8.5 / 6;
  EXPECT_NEAR(r.M, 2.0 * 2.0 * e / (2 * 8.5), 1e-6 * e);
  EXPECT_NEAR(r.Q, 2.0 * e / 8.5, 1e-6 * e);
  // A reduced joint length divides instead.
  g.RedukProDimenzaciL = true;
  g.RedukVyskaProDimenzaciL = 4.0;
  d.stage().Design(1, nullptr, nullptr);
  EXPECT_NEAR(r.M, 2.0 * 2.0 * e / (2 * 4.0), 1e-6 * e);
  // Without wings the place computes nothing and fails.
  g.TypKridla = TVizivGeometrie::kBezKridel;
  r.M = r.Q = 0;
  velt::com::ComPtr<velt::report::IVeltMemVystup> out = velt::report::NewMemVystup();
  d.stage().Design(1, out.Get(), nullptr);
  EXPECT_EQ(r.M, 0.0);
  EXPECT_FALSE(r.UnosnostOK);
  EXPECT_NE(yselttest::Text(out.Get()).find("Opěra nemá křídla"), std::string::npos);
}

TEST(VizivDesign, StemSectionForcesAndCoefficients) {
  Document d;
  d.HandStaticsShape();
  TVizivDimenzace& r = d.AddDesign(TVizivDimenzace::kDrik, 1);
  const double one = 7.0;  // a coefficient for a force that no longer exists is dropped
  for (int i = 0; i < 9; ++i) r.GetKoeficienty().Add(&one);
  d.stage().Design(1, nullptr, nullptr);
  EXPECT_EQ(r.GetKoeficienty().GetCount(), d.stage().GetSpocteneSily().GetCount());
  // Reset the coefficients to 1 and compute again: the section just above the footing's top
  // (8.5 m) carries the ballast wall and stem, 25 (1.2 + 1.8 x 7.0) = 345 kN/m, and the active
  // pressure down to it, 18 z^2 / 6.
  r.GetKoeficienty().Clear();
  d.stage().Design(1, nullptr, nullptr);
  const double z = 8.5 - 0.00123;
  EXPECT_NEAR(r.N, -25 * (1.2 + 1.8 * (z - 1.5)), 1e-6);
  EXPECT_NEAR(std::fabs(r.Q), 18 * z * z / 6, 1e-6);
}

TEST(VizivDesign, ARaisingDesignPutsTheStageBack) {
  Document d;
  d.HandStaticsShape();
  d.doc.GetNastaveni().SetMethod(TTLNastaveni::kMetodaUzivatel);
  d.doc.GetNastaveni().GamaMFi = 1.25;
  d.stage().GetVoda().Typ = TTLVoda::kProudeni;
  d.stage().GetRiruz().Typ = 1;
  d.stage().GetPritizeni().Add(new TQLPritizeni);
  d.doc.GetGeometrie().TypKridla = TVizivGeometrie::kZavesenaSym;
  for (std::int32_t place : {TVizivDimenzace::kDrik, TVizivDimenzace::kKridlo}) {
    TVizivDimenzace& r = d.AddDesign(place, 1);
    r.StavebniStav = 7;  // the engine's question about the surcharge raises
    r.Pritizeni = 10;
    const std::int32_t index = d.stage().GetDimenzace().GetCount();
    EXPECT_THROW(d.stage().Design(index, nullptr, nullptr), EVeltException) << place;
    EXPECT_EQ(d.doc.GetNastaveni().Metoda, TTLNastaveni::kMetodaUzivatel);
    EXPECT_EQ(d.doc.GetNastaveni().GamaMFi, 1.25);
    EXPECT_EQ(d.stage().GetVoda().Typ, TTLVoda::kProudeni);
    EXPECT_EQ(d.stage().GetRiruz().Typ, 1);
    EXPECT_EQ(d.stage().GetKonstrukce().GetKind(), 0);
    EXPECT_EQ(d.stage().GetKonstrukce().GetObrys().GetCount(), 13);
  }
}

}  // namespace

namespace {

// A document of version 0 (written before foundation steps existed): this program's stream with
// the step list cut off and the level's version 0.
TEST(VizivBase, VersionZeroDocumentHasNoSteps) {
  yselttest::CzechTexts texts;
  TVizivBase doc;
  doc.GetStupneZakl().Add(new TViziv_StupneZakl);
  std::vector<std::uint8_t> all = Written(doc);
  std::size_t tail = 0;
  for (const TVeltObject* part : {static_cast<const TVeltObject*>(&doc.GetGeometrie()),
                                  static_cast<const TVeltObject*>(&doc.GetZatizeni()),
                                  static_cast<const TVeltObject*>(&doc.GetVizivMaterial())})
    tail += Written(*part).size();
  const std::vector<std::uint8_t> steps = Written(doc.GetStupneZakl());
  ASSERT_TRUE(std::equal(steps.begin(), steps.end(), all.end() - static_cast<std::ptrdiff_t>(steps.size())));
  all.resize(all.size() - steps.size());
  const std::size_t version_at = all.size() - tail - 1 - 4;
  ASSERT_EQ(all[version_at], 1);
  all[version_at] = 0;
  std::unique_ptr<TVeltObject> back = ReadBack(all);
  auto* read = dynamic_cast<TVizivBase*>(back.get());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetStupneZakl().GetCount(), 0);
  velt::com::IUnknown* item = reinterpret_cast<velt::com::IUnknown*>(1);
  read->GetAktVizivFaze()->GetItem(5, &item);
  EXPECT_EQ(item, nullptr);
}

}  // namespace

namespace {

// The second material reaches 3 m above the base (9.9 m deep): a joint 1.6 m deep lies in the
// upper concrete, one 8.0 m deep in the lower; the foot of the stem always in the lower.
TEST(VizivDesign, SecondMaterialByTheJointsHeight) {
  Document d;
  TVizivMaterial& m = d.doc.GetVizivMaterial();
  m.Material2 = true;
  m.TridaBetonu = 250;
  m.TridaBetonu2 = 170;
  m.Vyska = 3.0;
  d.doc.StructureChanged();
  struct Case {
    std::int32_t place;
    double depth;
    std::string grade;
  };
  for (const Case c : {Case{TVizivDimenzace::kPracovniSpara, 0.1, "250"}, Case{TVizivDimenzace::kPracovniSpara, 6.5, "170"},
                       Case{TVizivDimenzace::kDrik, 0.1, "170"}}) {
    TVizivDimenzace& r = d.AddDesign(c.place, 1);
    r.Hloubka = c.depth;
    velt::com::ComPtr<velt::report::IVeltMemVystup> out = velt::report::NewMemVystup();
    d.stage().Design(d.stage().GetDimenzace().GetCount(), out.Get(), nullptr);
    EXPECT_NE(yselttest::Text(out.Get()).find("Beton třídy " + c.grade), std::string::npos) << c.depth;
  }
}

}  // namespace

namespace {

// The default toe (2.0 m, footing 1.4 m at the stem) is a cantilever under the contact stress;
// 0.5 m is a compact toe checked in the section at the foot of the stem.
TEST(VizivDesign, SlenderAndCompactToe) {
  Document d;
  TVizivDimenzace& slender = d.AddDesign(TVizivDimenzace::kVystupek, 1);
  velt::com::ComPtr<velt::report::IVeltMemVystup> out = velt::report::NewMemVystup();
  d.stage().Design(1, out.Get(), nullptr);
  EXPECT_EQ(slender.N, 0.0);
  EXPECT_GT(slender.Q, 0.0);
  EXPECT_NEAR(slender.M, slender.Q * 2.0 / 2, 1e-9);
  EXPECT_NE(yselttest::Text(out.Get()).find("Výška posuzovaného průřezu = 1.40"), std::string::npos);

  d.doc.GetGeometrie().Rez.k4 = 0.5;
  d.doc.GetVizivMaterial().TridaBetonu = 250;
  d.doc.StructureChanged();
  TVizivDimenzace& compact = d.AddDesign(TVizivDimenzace::kVystupek, 1);
  out = velt::report::NewMemVystup();
  d.stage().Design(2, out.Get(), nullptr);
  EXPECT_LT(compact.N, 0.0);
  // The section at the foot of the stem, between points 10 and 5: 1.8 - 1.0 = 0.8 m.
  EXPECT_NE(yselttest::Text(out.Get()).find("Výška posuzovaného průřezu = 0.80"), std::string::npos);
  EXPECT_NE(yselttest::Text(out.Get()).find("Posouzení krátkého výstupku"), std::string::npos)
            << yselttest::Text(out.Get());
}

// The ballast wall designed in the state built without it has no section: under either rules the
// check is not made, and the report says so instead of printing stresses over no area.
TEST(VizivDesign, ABallastWallAbsentFromItsStateIsNotChecked) {
  for (std::int32_t country : {velt::kHomeCountry, 8611}) {
    SCOPED_TRACE(country);
    yselttest::Country edition(country);
    Document d;
    d.doc.GetVizivMaterial().TridaBetonu = 250;
    for (bool reinforced : {true, false}) {
      TVizivDimenzace& design = d.AddDesign(TVizivDimenzace::kZavernaZidka, 0);
      design.Vyztuzeni = reinforced;
      velt::com::ComPtr<velt::report::IVeltMemVystup> out = velt::report::NewMemVystup();
      d.stage().Design(d.stage().GetDimenzace().GetCount(), out.Get(), nullptr);
      const std::string text = yselttest::Text(out.Get());
      EXPECT_NE(text.find("Výška posuzovaného průřezu = 0.00"), std::string::npos) << text;
      EXPECT_EQ(text.find("nan"), std::string::npos) << text;
      EXPECT_NE(text.find("Průřez NEPOSOUZENO"), std::string::npos) << text;
      EXPECT_FALSE(design.UnosnostOK);
      EXPECT_EQ(design.VyuzitiUnosnost, velt::kUtilisationNotChecked);
    }
  }
}

// The stage's report heading names the job in brackets, and leaves them out when it has none.
TEST(VizivBase, TheStageHeadingOfAnUnnamedJobHasNoEmptyBrackets) {
  yselttest::CzechTexts texts;
  TVizivBase doc;
  TVizivFaze& stage = *doc.GetAktVizivFaze();
  const auto heading = [&] {
    velt::com::ComPtr<velt::report::IVeltMemVystup> out = velt::report::NewMemVystup();
    EXPECT_EQ(stage.WriteVypis(out.Get(), 0), velt::com::S_OK);
    const std::string text = yselttest::Text(out.Get());
    return text.substr(0, text.find('\n'));
  };
  doc.JobName = "";
  EXPECT_EQ(heading(), "Opěra mostu");
  doc.JobName = "Most 12";
  EXPECT_EQ(heading(), "Opěra mostu (Most 12)");
}

TEST(VizivGeometrie, ReportOfTheLengthsAndWings) {
  yselttest::CzechTexts texts;
  TVizivGeometrie g;
  g.TypKridla = TVizivGeometrie::kBezKridel;
  velt::com::ComPtr<velt::report::IVeltMemVystup> out = velt::report::NewMemVystup();
  g.WriteVypis(out.Get(), 0);
  std::string text = yselttest::Text(out.Get());
  EXPECT_NE(text.find("Délka opěry pro zatížení zeminou:    1.20 m"), std::string::npos) << text;
  EXPECT_EQ(text.find("Křídla"), std::string::npos);
  g.TypKridla = TVizivGeometrie::kRovnobeznaAsym;
  g.RedukProDimenzaciP = true;
  out = velt::report::NewMemVystup();
  g.WriteVypis(out.Get(), 0);
  text = yselttest::Text(out.Get());
  EXPECT_NE(text.find("Levé křídlo"), std::string::npos);
  EXPECT_NE(text.find("Pravé křídlo"), std::string::npos);
  EXPECT_EQ(text.find("Redukovaná"), text.rfind("Redukovaná"));  // the right wing's only
  EXPECT_NE(text.find("Redukovaná"), std::string::npos);
}

}  // namespace

namespace {

// The default wings cast up to the abutment: 25 x 14.75 x 0.4 for each of two wings over 5 m,
// at the outline's centroid; none without wings, none above the shelf, none while building.
TEST(VizivFaze, WingWeightBridgeAndSlabForces) {
  yselttest::CzechTexts texts;
  TVizivBase doc;
  TVizivFaze& stage = *doc.GetAktVizivFaze();
  doc.GetZatizeni().PrechVavov_Svis = 50;
  doc.StavebniStav = 1;
  TQLVrstva1DList layers;
  TTLSpoctenaSilaList forces;
  stage.AfterPressures(forces, layers, 9.9);
  ASSERT_EQ(forces.GetCount(), 3);
  const TTLSpoctenaSila& wings = *forces.GetSila(forces.GetBaseIndex());
  EXPECT_NEAR(wings.Fz, 25 * 14.75 * 0.4 * 2 / 5, 1e-9);
  EXPECT_NEAR(wings.Bod.X, 1.70, 0.005);
  EXPECT_NEAR(wings.Bod.Y, 1.90, 0.005);
  const TTLSpoctenaSila& bridge = *forces.GetSila(forces.GetBaseIndex() + 1);
  EXPECT_NEAR(bridge.Bod.X, -1.7, 1e-12);  // a1 behind the shelf's front edge
  EXPECT_NEAR(bridge.Bod.Y, 1.0, 1e-12);   // Vyska above the shelf
  const TTLSpoctenaSila& slab = *forces.GetSila(forces.GetBaseIndex() + 2);
  EXPECT_NEAR(slab.Fz, 10.0, 1e-12);
  EXPECT_NEAR(slab.Bod.X, -0.2, 1e-12);

  TTLSpoctenaSilaList none;
  stage.AfterPressures(none, layers, 1.5);
  doc.StavebniStav = 0;
  stage.AfterPressures(none, layers, 9.9);
  EXPECT_EQ(none.GetCount(), 0);
  doc.StavebniStav = 1;
  doc.GetGeometrie().TypKridla = TVizivGeometrie::kBezKridel;
  stage.AfterPressures(none, layers, 9.9);
  EXPECT_EQ(none.GetCount(), 2);
}

}  // namespace

namespace {

// A section dimension or abutment length that its entry would refuse is a damaged file: not a
// number, an infinity or a value beyond the field's bound is refused where the geometry is read,
// and the field's own bounds are taken.
TEST(AbutmentGeometryReader, RefusesAValueItsEntryWouldRefuse) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* Name;
    double* (*Field)(TVizivGeometrie&);
    std::vector<double> Taken, Refused;
  } rows[] = {
      {"k1", [](TVizivGeometrie& g) { return &g.Rez.k1; }, {0.05, 1000}, {nan, inf, 0, 0.04, 1000.5}},
      {"k2", [](TVizivGeometrie& g) { return &g.Rez.k2; }, {0, 1000}, {nan, -inf, -0.01, 1000.5}},
      {"k4", [](TVizivGeometrie& g) { return &g.Rez.k4; }, {0, 1000}, {nan, inf, -0.01}},
      {"k6", [](TVizivGeometrie& g) { return &g.Rez.k6; }, {0, 1000}, {nan, inf, -0.01}},
      {"k8", [](TVizivGeometrie& g) { return &g.Rez.k8; }, {0.05, 1000}, {nan, 0, 1000.5}},
      {"k10", [](TVizivGeometrie& g) { return &g.Rez.k10; }, {0.05, 1000}, {nan, inf, 0}},
      {"s1", [](TVizivGeometrie& g) { return &g.Rez.s1; }, {0, 1000}, {nan, inf, -0.01, 1000.5}},
      // The abutment from the length of its two wings of 0.4 m and the least length of earth
      // pressure beside them, 0.05 m, up to the footing's length (5.4 m).
      {"délka opěry", [](TVizivGeometrie& g) { return &g.SirkaOpery; }, {0.85, 5.4}, {nan, inf, 0, 0.1, 0.84, 5.41}},
      {"délka základu", [](TVizivGeometrie& g) { return &g.SirkaZakladu; }, {5.0, 1000}, {nan, inf, 4.99, 1000.5}},
  };
  for (const auto& row : rows) {
    for (double v : row.Taken) {
      TVizivGeometrie g;
      *row.Field(g) = v;
      EXPECT_TRUE(ReadsBack(ObjectBytes(g))) << row.Name << " " << v;
    }
    for (double v : row.Refused) {
      TVizivGeometrie g;
      *row.Field(g) = v;
      EXPECT_FALSE(ReadsBack(ObjectBytes(g))) << row.Name << " " << v;
    }
  }
  // A back-face dimension the type does not use is 0 as the type leaves it, never not a number.
  TVizivGeometrie g;
  VizivChangeType(1, g.Rez);
  EXPECT_TRUE(ReadsBack(ObjectBytes(g)));
  g.Rez.k10 = nan;
  EXPECT_FALSE(ReadsBack(ObjectBytes(g)));
}

// The wings as their entries take them, on either side whichever type shows them: the suspended
// wing's a1, a2, v1, v2 from 0, the extended wing's s, d1, d2, the thickness, the length loaded by
// earth and the reduced length from 5 cm, all within 1000 m; a wing type the panel does not offer
// is refused too.
TEST(AbutmentGeometryReader, RefusesAWingValueItsEntryWouldRefuse) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  using G = TVizivGeometrie;
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const std::vector<double> fromZeroTaken = {0, 1000}, fromZeroRefused = {nan, inf, -inf, -0.01, 1000.5};
  const std::vector<double> taken = {0.05, 1000}, refused = {nan, inf, 0, 0.04, 1000.5};
  const struct {
    const char* Name;
    double G::*Field;
    const std::vector<double>& Taken;
    const std::vector<double>& Refused;
  } rows[] = {
      {"a1L", &G::a1L, fromZeroTaken, fromZeroRefused}, {"a1P", &G::a1P, fromZeroTaken, fromZeroRefused},
      {"a2L", &G::a2L, fromZeroTaken, fromZeroRefused}, {"a2P", &G::a2P, fromZeroTaken, fromZeroRefused},
      {"v1L", &G::v1L, fromZeroTaken, fromZeroRefused}, {"v1P", &G::v1P, fromZeroTaken, fromZeroRefused},
      {"v2L", &G::v2L, fromZeroTaken, fromZeroRefused}, {"v2P", &G::v2P, fromZeroTaken, fromZeroRefused},
      {"sL", &G::sL, taken, refused},                   {"sP", &G::sP, taken, refused},
      {"d1L", &G::d1L, taken, refused},                 {"d2P", &G::d2P, taken, refused},
      {"tL", &G::tL, {0.05, 2.475}, {nan, inf, 0, 0.04, 2.48}}, {"tP", &G::tP, taken, refused},
      {"b", &G::SirkaZeminy, taken, refused},           {"reduk L", &G::RedukVyskaProDimenzaciL, taken, refused},
      {"reduk P", &G::RedukVyskaProDimenzaciP, taken, refused},
  };
  for (const auto& row : rows) {
    for (double v : row.Taken) {
      G g;
      g.*row.Field = v;
      EXPECT_TRUE(ReadsBack(ObjectBytes(g))) << row.Name << " " << v;
    }
    for (double v : row.Refused) {
      G g;
      g.*row.Field = v;
      EXPECT_FALSE(ReadsBack(ObjectBytes(g))) << row.Name << " " << v;
    }
  }
  for (std::int32_t type : {G::kZavesenaSym, G::kBezKridel}) {
    G g;
    g.TypKridla = type;
    EXPECT_TRUE(ReadsBack(ObjectBytes(g))) << "type " << type;
  }
  for (std::int32_t type : {-1, 5}) {
    G g;
    g.TypKridla = type;
    EXPECT_FALSE(ReadsBack(ObjectBytes(g))) << "type " << type;
  }
}

// The abutment holds its wings and leaves the earth pressure at least 5 cm beside them: the least
// length is both wings' thickness (the symmetric types the left one's twice) and 0.05 m, or without
// wings the length loaded by earth, never below 0.15 m. A job whose wings leave the earth pressure
// less is refused where it is read (before, 0.1 m with two wings of 0.05 m opened, and the earth
// pressure acted on 0.00 m).
TEST(AbutmentGeometryReader, RefusesAnAbutmentItsWingsLeaveNoEarthPressure) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  using G = TVizivGeometrie;
  const struct {
    std::int32_t Type;
    double tL, tP, b, Least;
  } cases[] = {
      {G::kZavesenaSym, 0.05, 0.4, 1.2, 0.15}, {G::kZavesenaSym, 0.4, 0.05, 1.2, 0.85},
      {G::kRovnobeznaSym, 0.3, 0.05, 1.2, 0.65}, {G::kZavesenaAsym, 0.3, 0.2, 1.2, 0.55},
      {G::kRovnobeznaAsym, 0.05, 0.05, 1.2, 0.15}, {G::kBezKridel, 0.4, 0.4, 1.2, 1.2},
      {G::kBezKridel, 0.4, 0.4, 0.05, 0.15},
  };
  for (const auto& c : cases) {
    const auto reads = [&](double Length) {
      G g;
      g.TypKridla = c.Type, g.tL = c.tL, g.tP = c.tP, g.SirkaZeminy = c.b, g.SirkaOpery = Length;
      return ReadsBack(ObjectBytes(g));
    };
    EXPECT_TRUE(reads(c.Least)) << c.Type << " " << c.Least;
    EXPECT_FALSE(reads(c.Least - 0.01)) << c.Type << " " << c.Least;
  }
}

// The bridge's loads as their entries take them: the reactions' positions and height from 0 within
// 1000 m, the vertical forces from 0 and the horizontal ones of either sign within 10^6 kN, the
// load factors within 0 to 10; and the body's unit weight from 0.01 (shown "0.00" below it) to
// 100 kN/m3.
TEST(AbutmentLoadsReader, RefusesAValueItsEntryWouldRefuse) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  using Z = TVizivZatizeni;
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const std::vector<velt::test::TFieldValues<Z>> rows = {
      {"a1", &Z::a1, {0, 1000}, {nan, inf, -0.01, 1000.5}},
      {"výška", &Z::Vyska, {0, 1000}, {nan, -inf, -0.01, 1000.5}},
      {"a2", &Z::a2, {0, 1000}, {nan, inf, -0.01, 1000.5}},
      {"stálé", &Z::Stale_Svis, {0, 1e6}, {nan, inf, -0.01, 1.01e6}},
      {"nahodilé dlouhodobé", &Z::NahodDlouhod_Svis, {0, 1e6}, {nan, -1, 1.01e6}},
      {"nahodilé krátkodobé", &Z::NahodKratkod_Svis, {0, 1e6}, {nan, -1, 1.01e6}},
      {"přechodová", &Z::PrechVavov_Svis, {0, 1e6}, {nan, -1, 1.01e6}},
      {"koef. stálé", &Z::KoefStale, {0, 10}, {nan, inf, -0.01, 10.01}},
      {"koef. dlouhodobé", &Z::KoefNahodDlouhod, {0, 10}, {nan, -0.01, 10.01}},
      {"koef. krátkodobé", &Z::KoefNahodKratkod, {0, 10}, {nan, -0.01, 10.01}},
      {"koef. přechodová", &Z::KoefPrechVavov, {0, 10}, {nan, -0.01, 10.01}},
      {"krátkodobé vodorovné", &Z::NahodKratkod_Vodor, {-1e6, 1e6}, {nan, inf, -inf, -1.01e6, 1.01e6}},
      {"přechodová vodorovné", &Z::PrechVavov_Vodor, {-1e6, 1e6}, {nan, -1.01e6, 1.01e6}},
  };
  velt::test::ExpectOnlyTakenValuesRead(rows);
  for (double v : {0.01, 100.0}) {
    TVizivMaterial m;
    m.GamaZdi = v;
    EXPECT_TRUE(ReadsBack(ObjectBytes(m))) << "gama " << v;
  }
  for (double v : {nan, inf, 0.0, 0.004, 100.5}) {
    TVizivMaterial m;
    m.GamaZdi = v;
    EXPECT_FALSE(ReadsBack(ObjectBytes(m))) << "gama " << v;
  }
}

}  // namespace

namespace {

// A design record as its entries take it: the cover 10 to 2100 mm, the bar 2 to 1000 mm, the allowed-stress factor 1 to 1000
// and each force's coefficient within ±10^6; a record holding another is refused where it is read.
TEST(VizivDimenzaceReader, ADesignValueItsEntryWouldRefuseIsAReadError) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  const double nan = std::nan(""), inf = HUGE_VAL;
  const std::vector<velt::test::TFieldValues<TVizivDimenzace>> rows = {
      {"krytí", &TVizivDimenzace::Kryti, {10, 2100}, {nan, inf, 9.9, 4200}},
      {"profil", &TVizivDimenzace::ProfilVyztuze, {2, 1000}, {nan, -inf, 1.9, 2000}},
      {"souč. dov. namáhání", &TVizivDimenzace::SoucDovNamah, {1, 1000}, {nan, inf, 0.99, 2000}},
  };
  velt::test::ExpectOnlyTakenValuesRead(rows);
  for (double v : {nan, inf, 2e6}) {
    TVizivDimenzace r;
    r.GetKoeficienty().Add(&v);
    EXPECT_FALSE(ReadsBack(ObjectBytes(r))) << "koef. " << v;
  }
  TVizivDimenzace r;
  const double c = 1.35;
  r.GetKoeficienty().Add(&c);
  EXPECT_TRUE(ReadsBack(ObjectBytes(r)));
}

// A design record's place is one the design frame knows (the ballast wall to the right wing) and a
// record's construction state one of the three; a design or verification record holding another
// is refused where it is read, before the text output meets it.
TEST(VizivDimenzaceReader, APlaceOrAStateTheFramesDoNotKnowIsAReadError) {
  using velt::test::FieldOffset;
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  using velt::test::WithInt32At;
  TVizivDimenzace design;
  TVizivPosouzeni verification;
  verification.Checks = nullptr;
  struct TRow {
    const char* Name;
    const TVeltObject& Record;
    std::int32_t& Field;
    std::int32_t Last;
  } const rows[] = {{"místo", design, design.Misto, TVizivDimenzace::kPraveKridlo},
                    {"stavební stav", design, design.StavebniStav, 2},
                    {"stavební stav posouzení", verification, verification.StavebniStav, 2}};
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Name);
    const std::size_t at = FieldOffset(r.Record, r.Field, 1);
    const std::string bytes = ObjectBytes(r.Record);
    for (std::int32_t v : {0, r.Last}) EXPECT_TRUE(ReadsBack(WithInt32At(bytes, at, v))) << v;
    for (std::int32_t v : {-1, r.Last + 1, 1000000}) EXPECT_FALSE(ReadsBack(WithInt32At(bytes, at, v))) << v;
  }
}

}  // namespace

namespace {

// A foundation step as its dialog and its drawn dimensions take it: a thickness of 0.05 to 100 m
// and projections of 0 to 100 m; a step holding another is refused where it is read.
TEST(AbutmentStepsReader, AValueItsDialogWouldRefuseIsAReadError) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  using S = TViziv_StupneZakl;
  velt::test::ExpectOnlyTakenValuesRead<S>({
      {"tloušťka", &S::Tloustka, {0.05, 0.8, 100}, {nan, inf, -inf, 0, 0.04, 100.01}},
      {"přední výstupek", &S::PredniVystupek, {0, 0.8, 100}, {nan, inf, -0.01, 100.01}},
      {"zadní výstupek", &S::ZadniVystupek, {0, 0.8, 100}, {nan, -inf, -0.01, 100.01}},
  });
}

}  // namespace
