// The cantilever-wall document and stage: the new document and its stored form, the outline that
// follows the shape in every stage, the layer rule, the stem, joint and toe checks against hand
// statics with the pressure kind kept, and the report preparation.
#include "DUvu_Base.h"

#include "ByteFixture.h"
#include "CorvelTestSupport.h"
#include "FClasses.h"
#include "QL_Vrstva_1D.h"
#include "DUvu_Proc.h"
#include "MemVystup.h"
#include "QL_Vystup_Supp.h"
#include "RtlStreams.h"
#include "TL_Vrstva.h"
#include "WRStream.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using corveltest::Document;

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

TEST(UZedBase, NewDocumentStoresAndReloadsToTheSameBytes) {
  corveltest::CzechTexts texts;
  TUZedBase doc;
  EXPECT_FALSE(doc.GetModified());
  ASSERT_EQ(doc.GetFazeList().GetCount(), 1);
  TUZedFaze& stage = *doc.GetAktZedFaze();
  EXPECT_TRUE(doc.Tisknout);
  EXPECT_TRUE(stage.Tisknout);
  EXPECT_EQ(doc.GetProgramKind(), 2);
  EXPECT_EQ(doc.GetMaterial().ProgramKind, 2);
  EXPECT_EQ(stage.GetPritizeni().Druhy, 0xB87E);
  EXPECT_EQ(stage.GetKonstrukce().GetObrys().GetCount(), 14);
  EXPECT_DOUBLE_EQ(stage.GetKonstrukce().H, 5.8);
  const std::vector<std::uint8_t> bytes = Written(doc);
  std::unique_ptr<TVeltObject> back = ReadBack(bytes);
  auto* read = dynamic_cast<TUZedBase*>(back.get());
  ASSERT_TRUE(read);
  read->Loaded();
  EXPECT_EQ(Written(*read), bytes);

  std::vector<std::uint8_t> newer = bytes;
  const std::size_t at = newer.size() - 110 - 1 - 4;
  ASSERT_EQ(newer[at], 0);
  newer[at] = 1;
  EXPECT_THROW(ReadBack(newer), EVeltNovejsiVerzeDat);
}

TEST(UZedBase, RecordsSurviveTheStream) {
  Document d;
  TUZedDimenzace& r = d.AddDesign(TUZedDimenzace::kSpara);
  r.Kryti = 45;
  r.PocetVlozek = 7;
  r.NutnaPlocha = 812.5;
  const std::vector<std::uint8_t> bytes = Written(d.doc);
  std::unique_ptr<TVeltObject> back = ReadBack(bytes);
  auto* read = dynamic_cast<TUZedBase*>(back.get());
  ASSERT_TRUE(read);
  read->Loaded();
  const TUZedDimenzace& q = *static_cast<TUZedFazeList&>(read->GetFazeList()).GetZedFaze(1)->GetDimenzace().GetDimenzace(1);
  EXPECT_EQ(q.Misto, 1);
  EXPECT_EQ(q.Kryti, 45);
  EXPECT_EQ(q.PocetVlozek, 7);
  EXPECT_EQ(q.NutnaPlocha, 812.5);
  EXPECT_EQ(Written(*read), bytes);
}

TEST(UZedBase, ADimensionEditRebuildsEveryStage) {
  Document d;
  d.doc.GetFazeList().Add(new TUZedFaze(&d.doc));
  d.doc.TvarZdi.h = 4.0;
  d.doc.StructureChanged();
  for (std::int32_t i = 1; i <= 2; ++i)
    EXPECT_DOUBLE_EQ(d.doc.GetFazeList().GetFaze(i)->GetKonstrukce().H, 4.8) << "stage " << i;
}

TEST(UZedBase, TheInputCheckRefusesAShapeThatCrossesItself) {
  Document d;
  std::string text;
  d.doc.CheckData(text);
  EXPECT_EQ(text, "");
  DUvuTvarSetType(9, d.doc.TvarZdi);
  d.doc.TvarZdi.h1 = 6;  // the step below the 5 m stem's base
  d.doc.StructureChanged();
  d.doc.CheckData(text);
  EXPECT_EQ(text, "Zadaný tvar konstrukce nelze sestrojit, její obrys se neuzavírá nebo protíná sám sebe. Upravte rozměr h1.");
}

TEST(UZedFaze, LayersTakePoissonsRatioAndDelta) {
  for (bool cohesionless : {true, false}) {
    Document d(30, cohesionless);
    TQLZemina& soil = *d.doc.GetZeminy().GetZemina(1);
    soil.delta = 12;
    soil.delta_a = 4;
    TQLVrstva1DList layers;
    auto* layer = new TQLVrstva1D;
    layers.Add(layer);
    d.stage().FillVrstva(layers, layers.GetBaseIndex(), &soil);
    EXPECT_DOUBLE_EQ(velt::tl::Ny(*layer), cohesionless ? 0.3 : 0.35);
    EXPECT_EQ(GetNesoudrzna(*layer), cohesionless);
    EXPECT_EQ(velt::tl::Delta(*layer), 12);
  }
}

// Dry soil phi 30, gamma 18, at rest K0 = 1 - sin 30 = 0.5 on the stem's vertical back face down
// to a = 5 - 0.00123: Q = 0.5 * 18 * a^2 * 0.5 = 4.5 a^2 at a/3, M = 1.5 a^3.
TEST(UZedFaze, StemSectionMatchesHandStaticsAndKeepsThePressureKind) {
  Document d;
  d.VerticalStem();
  d.doc.GetNastaveni().DruhTlaku = TTLNastaveni::kAktivni;
  TUZedDimenzace& r = d.AddDesign();
  d.stage().CheckSection(1, nullptr, nullptr);
  const double a = 5 - 0.00123;
  EXPECT_NEAR(std::fabs(r.Q), 4.5 * a * a, 4.5 * a * a * 1e-6);
  EXPECT_NEAR(r.M, 1.5 * a * a * a, 1.5 * a * a * a * 1e-6);
  EXPECT_NEAR(d.stage().GetSpocteneSily().SirkaZakladu, 0.4, 1e-9);
  EXPECT_NEAR(r.ZadanaPlocha, 1570.796, 0.001);
  EXPECT_GT(r.MRd, 0);
  EXPECT_EQ(d.doc.GetNastaveni().DruhTlaku, TTLNastaveni::kAktivni);
  EXPECT_FALSE(d.doc.GetNastaveni().GetOption0());
  EXPECT_TRUE(d.doc.GetNastaveni().GetOption4());

  // A joint below the toe's top is pulled up to the stem's section and keeps the new depth.
  TUZedDimenzace& joint = d.AddDesign(TUZedDimenzace::kSpara);
  joint.Hloubka = 50;
  d.stage().CheckSection(2, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(joint.Hloubka, a);

  // A standard the checks do not know raises after the pressure kind was switched; the user's
  // kind comes back.
  d.doc.Norma = 6;
  EXPECT_THROW(d.stage().CheckSection(1, nullptr, nullptr), Exception);
  EXPECT_EQ(d.doc.GetNastaveni().DruhTlaku, TTLNastaveni::kAktivni);
}

TEST(UZedFaze, ToeSectionTakesTheContactStress) {
  Document d;
  d.VerticalStem();
  d.AddVerification();
  TUZedDimenzace& r = d.AddDesign(TUZedDimenzace::kVystupek);
  d.stage().CheckSection(1, nullptr, nullptr);
  TTLPosouzeni& check = *d.stage().GetPosouzeni().GetPosouzeni(1);
  d.stage().AnalyseStage(1, nullptr, nullptr);
  const double sigma = check.Vysledky[TTLPosouzeni::vSigma];
  ASSERT_GT(sigma, 0);
  EXPECT_NEAR(r.Q, 1.5 * sigma, 1e-9 * sigma);
  EXPECT_NEAR(r.M, 1.5 * 1.5 * sigma / 2, 1e-9 * sigma);
  EXPECT_EQ(r.N, 0);
  // The verification formed the earth wedge over the heel.
  EXPECT_TRUE(d.doc.GetNastaveni().GetOption1());
}

// The cantilever of stem 0.3 x 3.6 m, base 2.5 x 0.4 m, toe 0.5 m, heel 1.7 m (concrete 24) behind
// which sand (phi 30, gamma 18) stands level with the crest. By hand, Rankine on the vertical
// through the heel's end: Ea = 18 4^2 / 6 = 48 kN/m at 4/3 m; the wall 24 (0.3 3.6 + 2.5 0.4) =
// 49.92 kN/m with 24 (1.08 0.65 + 1.0 1.25) = 46.848 kNm/m about the toe; the soil over the heel
// 18 1.7 3.6 = 110.16 kN/m at 0.8 + 0.85 m from the toe. Overturning (46.848 + 110.16 1.65) / 64,
// sliding (49.92 + 110.16) tan 30 / 48; e = |M| / N about the base's middle.
TEST(UZedFaze, EarthWedgeOverTheHeelMatchesRankineOnTheVerticalThroughTheHeelsEnd) {
  Document d;
  TUZedTvarZdi& t = d.doc.TvarZdi;
  DUvuTvarSetType(2, t);
  t.k = 0.3, t.s1 = 0, t.h = 3.6, t.v1 = 0.5, t.v2 = 1.7, t.xx = 0.4;
  d.doc.StructureChanged();
  d.doc.GetMaterial().Gama = 24;
  ASSERT_TRUE(d.doc.GetNastaveni().GetOption1());
  TTLPosouzeni& r = d.AddVerification();
  d.stage().AnalyseStage(1, nullptr, nullptr);

  const double ea = 18 * 4.0 * 4.0 / 6, mkl = ea * 4 / 3;
  const double n = 49.92 + 110.16, mvzd = 46.848 + 110.16 * 1.65;
  const double m = n * 2.5 / 2 - mvzd + mkl;
  using P = TTLPosouzeni;
  const auto& v = r.Vysledky;
  EXPECT_NEAR(v[P::vSumaH], ea, 0.005 * ea);
  EXPECT_NEAR(v[P::vSumaV], n, 0.005 * n);
  EXPECT_NEAR(v[P::vMvzd] / v[P::vMkl], mvzd / mkl, 0.01 * 3.57);
  EXPECT_NEAR(mvzd / mkl, 3.57, 0.005);
  EXPECT_NEAR(v[P::vHvzd] / v[P::vHpos], n * std::tan(M_PI / 6) / ea, 0.01 * 1.93);
  EXPECT_NEAR(v[P::vE], m / n, 0.01 * m / n);
  EXPECT_NEAR(v[P::vE], std::fabs(v[P::vM]) / v[P::vN], 1e-9);

  // The soil wedge lies on the heel: never more than the soil above it, and the earth pressure
  // acts between the stem and the heel's end.
  const TTLSpoctenaSilaList& forces = d.stage().GetSpocteneSily();
  for (std::int32_t i = forces.GetBaseIndex(); i <= forces.GetLastIndex(); ++i) {
    const TTLSpoctenaSila& f = *forces.GetSila(i);
    const double x = f.Bod.X + forces.RefBod.X;  // from the stem's back
    if (f.Typ == TTLSpoctenaSila::kTihaKlinu) {
      EXPECT_LE(f.Fz, 110.16 + 1e-6);
      EXPECT_GT(x, 0);
      EXPECT_LT(x, 1.7);
    }
    if (f.Typ == TTLSpoctenaSila::kTlak) {
      EXPECT_GE(x, -1e-9) << f.Nazev;
      EXPECT_LE(x, 1.7 + 1e-9) << f.Nazev;
    }
  }
}

// The new document's wall: the stem 0.2 m at the crest and 0.6 m at 5 m, the base from the toe
// (-2.1) to the heel's end (3) 0.6 m thick with the key 0.5 x 0.2 under the heel's end, area
// 2.0 + 3.06 + 0.1 = 5.16 m2. Rankine on the vertical through the heel's end down to the key's
// bottom: Ea = 18 5.8^2 / 6; the soil over the heel 18 3 5 = 270 kN/m.
TEST(UZedFaze, TheNewDocumentsHeelCarriesTheSoilAboveIt) {
  Document d;
  d.doc.GetMaterial().Gama = 24;
  TTLPosouzeni& r = d.AddVerification();
  d.stage().AnalyseStage(1, nullptr, nullptr);
  const double ea = 18 * 5.8 * 5.8 / 6, n = 24 * 5.16 + 270;
  EXPECT_NEAR(r.Vysledky[TTLPosouzeni::vSumaH], ea, 0.005 * ea);
  EXPECT_NEAR(r.Vysledky[TTLPosouzeni::vSumaV], n, 0.005 * n);
}

TEST(UZedFaze, ReportPreparationFillsEveryRecord) {
  Document d;
  d.AddVerification();
  d.AddDesign();
  d.AddDesign(TUZedDimenzace::kVystupek);
  d.doc.PrepareOutput();
  d.doc.PrepareOutputFazes();
  TTLPosouzeni& check = *d.stage().GetPosouzeni().GetPosouzeni(1);
  ASSERT_TRUE(check.Vystup);
  EXPECT_NE(corveltest::Text(check.Vystup.Get()).find("Posouzení úhlové zdi č. 1 (Zeď)"), std::string::npos);
  for (std::int32_t j : {1, 2}) {
    TUZedDimenzace& r = *d.stage().GetDimenzace().GetDimenzace(j);
    ASSERT_TRUE(r.Vystup);
    const std::string text = corveltest::Text(r.Vystup.Get());
    EXPECT_NE(text.find(j == 1 ? "Posouzení dříku zdi" : "Posouzení výstupku zdi"), std::string::npos) << text;
    velt::com::ComPtr<velt::com::IUnknown> child;
    ASSERT_EQ(d.stage().GetDimenzace().GetItem(j - 1, child.Put()), velt::com::S_OK);
    EXPECT_EQ(child.Get(), static_cast<velt::com::IUnknown*>(r.Vystup.Get()));
  }
  d.doc.FinishOutputFazes();
  EXPECT_FALSE(check.Vystup);
}

}  // namespace

TEST(UZedFaze, TheToeOfAWallWithoutOneIsNoCheckMade) {
  // No toe projection: the stem's front face runs down to the base's front edge.
  Document d;
  d.doc.TvarZdi.v1 = 0;
  d.doc.StructureChanged();
  double a = 0, h = 0;
  TXYPt root, base;
  ASSERT_FALSE(d.stage().GetKonstrukce().FindToe(a, root, base, h));
  TUZedDimenzace& r = d.AddDesign(TUZedDimenzace::kVystupek);
  auto out = velt::report::NewMemVystup();
  d.stage().CheckSection(1, out.Get(), nullptr);
  std::string text;
  out->GetText(&text);
  EXPECT_NE(text.find("Zeď nemá přední výstupek, výstupek nelze posoudit."), std::string::npos) << text;
  EXPECT_EQ(r.VyuzitiOhyb, velt::kUtilisationNotChecked);
  EXPECT_EQ(r.VyuzitiZasady, velt::kUtilisationNotChecked);
  EXPECT_FALSE(r.VyhovujeOhyb);
  EXPECT_FALSE(r.VyhovujeZasady);
}

// A bar count no entry takes (a file can hold one) makes no section to check: both verdicts are
// not made, the report says why and prints no count, and no area is shown. The bounds themselves
// are checked, each bar of 20 mm giving pi 10^2 = 314.16 mm2.
TEST(UZedFaze, ABarCountOutsideItsRangeIsNoCheckMade) {
  const std::string reason = "Počet vložek není v rozsahu <2, 100000> ks/m, průřez nelze posoudit.";
  for (const std::int32_t bars : {-1, 0, 1, 100001}) {
    Document d;
    TUZedDimenzace& r = d.AddDesign(TUZedDimenzace::kDrik);
    r.PocetVlozek = bars;
    auto out = velt::report::NewMemVystup();
    d.stage().CheckSection(1, out.Get(), nullptr);
    std::string text;
    out->GetText(&text);
    EXPECT_NE(text.find(reason), std::string::npos) << bars << text;
    EXPECT_EQ(text.find("Počet vložek    ="), std::string::npos) << bars;
    EXPECT_EQ(text.find("VYHOVUJE"), std::string::npos) << bars;
    EXPECT_EQ(r.VyuzitiOhyb, velt::kUtilisationNotChecked) << bars;
    EXPECT_EQ(r.VyuzitiZasady, velt::kUtilisationNotChecked) << bars;
    EXPECT_FALSE(r.VyhovujeOhyb || r.VyhovujeZasady) << bars;
    EXPECT_EQ(r.ZadanaPlocha, 0.0) << bars;
  }
  for (const std::int32_t bars : {2, 100000}) {
    Document d;
    TUZedDimenzace& r = d.AddDesign(TUZedDimenzace::kDrik);
    r.PocetVlozek = bars;
    d.stage().CheckSection(1, nullptr, nullptr);
    EXPECT_GE(r.VyuzitiOhyb, 0.0) << bars;
    EXPECT_NEAR(r.ZadanaPlocha, bars * 314.159265, 1e-3 * bars) << bars;
  }
}

namespace {

// A design record as its entries take it: the cover 10 to 2100 mm, the bar 2 to 1000 mm, the section 0.1 to 1000 m
// wide, each force's coefficient within ±10^6 and a place the design frame lists; a record holding another is refused
// where it is read.
TEST(UZedDimenzaceReader, ADesignValueItsEntryWouldRefuseIsAReadError) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  const double nan = std::nan(""), inf = HUGE_VAL;
  const std::vector<velt::test::TFieldValues<TUZedDimenzace>> rows = {
      {"krytí", &TUZedDimenzace::Kryti, {10, 2100}, {nan, inf, 9.9, 4200}},
      {"profil", &TUZedDimenzace::ProfVyzt, {2, 1000}, {nan, -inf, 1.9, 2000}},
      {"šířka", &TUZedDimenzace::SirkaPrur, {0.1, 1000}, {nan, inf, 0.09, 2000}},
  };
  velt::test::ExpectOnlyTakenValuesRead(rows);
  for (double v : {nan, inf, 2e6}) {
    TUZedDimenzace r;
    r.GetKoeficienty().Add(&v);
    EXPECT_FALSE(ReadsBack(ObjectBytes(r))) << "koef. " << v;
  }
  TUZedDimenzace r;
  const double c = 1.35;
  r.GetKoeficienty().Add(&c);
  EXPECT_TRUE(ReadsBack(ObjectBytes(r)));
  // The place is one of the three the design frame lists: the stem, a joint, the toe.
  const std::size_t at = velt::test::FieldOffset(r, r.Misto, TUZedDimenzace::kSpara);
  const std::string bytes = ObjectBytes(r);
  for (std::int32_t place : {0, 1, 2}) EXPECT_TRUE(ReadsBack(velt::test::WithInt32At(bytes, at, place))) << place;
  for (std::int32_t place : {-1, 3, 1000000})
    EXPECT_FALSE(ReadsBack(velt::test::WithInt32At(bytes, at, place))) << place;
}

}  // namespace
