// The gravity-wall document and stage: the new document and its stored form, the outline that
// follows the shape in every stage, the verification and the section checks against hand
// statics, and the report preparation with its report tree.
#include "RIvo_Base.h"

#include "BelmorTestSupport.h"
#include "ByteFixture.h"
#include "FClasses.h"
#include "MemVystup.h"
#include "QL_Vystup_Supp.h"
#include "RIvo_Proc.h"
#include "RtlStreams.h"
#include "TL_Vrstva.h"
#include "WRStream.h"

#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using belmortest::Document;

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

TEST(TZedBase, NewDocumentStoresAndReloadsToTheSameBytes) {
  belmortest::CzechTexts texts;
  TTZedBase doc;
  EXPECT_FALSE(doc.GetModified());
  ASSERT_EQ(doc.GetFazeList().GetCount(), 1);
  TTZedFaze& stage = *doc.GetAktZedFaze();
  EXPECT_TRUE(doc.Tisknout);
  EXPECT_TRUE(stage.Tisknout);
  EXPECT_EQ(stage.GetDimenzace().GetCount(), 0);
  EXPECT_EQ(stage.GetPosouzeni().GetCount(), 0);
  EXPECT_EQ(doc.TvarZdi.Typ, 1);
  EXPECT_EQ(doc.GetProgramKind(), 3);
  EXPECT_EQ(doc.GetMaterial().ProgramKind, 3);
  EXPECT_EQ(stage.GetPritizeni().Druhy, 0xB87E);
  EXPECT_EQ(stage.GetKonstrukce().GetKind(), 0);
  EXPECT_EQ(stage.GetKonstrukce().GetObrys().GetCount(), 10);
  EXPECT_NEAR(stage.GetKonstrukce().H, 2.538272, 1e-6);

  const std::vector<std::uint8_t> bytes = Written(doc);
  std::unique_ptr<TVeltObject> back = ReadBack(bytes);
  auto* read = dynamic_cast<TTZedBase*>(back.get());
  ASSERT_TRUE(read);
  read->Loaded();
  EXPECT_EQ(Written(*read), bytes);
}

TEST(TZedBase, RecordsAndFlagsSurviveTheStream) {
  Document d;
  d.doc.TvarZdi.k5 = 0.6;
  RIvoTvarSetType(6, d.doc.TvarZdi);
  d.doc.StructureChanged();
  d.doc.Tisknout = false;
  d.stage().Tisknout = false;
  TTZedDimenzace& r = d.AddDesign(TTZedDimenzace::kSpara);
  r.Hloubka = 1.25;
  for (double c : {1.0, 0.5}) r.GetKoeficienty().Add(&c);
  r.M = 3.5;
  r.QRd = 77;
  d.stage().GetDimenzace().Tisknout = false;
  const std::vector<std::uint8_t> bytes = Written(d.doc);
  std::unique_ptr<TVeltObject> back = ReadBack(bytes);
  auto* read = dynamic_cast<TTZedBase*>(back.get());
  ASSERT_TRUE(read);
  read->Loaded();
  EXPECT_EQ(read->TvarZdi.Typ, 6);
  EXPECT_EQ(read->TvarZdi.k5, 0.6);
  EXPECT_FALSE(read->Tisknout);
  TTZedFaze& stage = *static_cast<TTZedFazeList&>(read->GetFazeList()).GetZedFaze(1);
  EXPECT_FALSE(stage.Tisknout);
  ASSERT_EQ(stage.GetDimenzace().GetCount(), 1);
  EXPECT_FALSE(stage.GetDimenzace().Tisknout);
  const TTZedDimenzace& q = *stage.GetDimenzace().GetDimenzace(1);
  EXPECT_EQ(q.Misto, 1);
  EXPECT_EQ(q.Hloubka, 1.25);
  EXPECT_EQ(q.GetKoeficienty().GetCount(), 2);
  EXPECT_EQ(q.M, 3.5);
  EXPECT_EQ(q.QRd, 77);
  EXPECT_EQ(Written(*read), bytes);
}

TEST(TZedBase, NewerLevelsAreRefused) {
  belmortest::CzechTexts texts;
  TTZedBase doc;
  std::vector<std::uint8_t> bytes = Written(doc);
  // The document's own level follows the engine document's: its version, the print flag, then
  // the 102-byte shape record.
  const std::size_t at = bytes.size() - 102 - 1 - 4;
  ASSERT_EQ(bytes[at], 0);
  bytes[at] = 1;
  EXPECT_THROW(ReadBack(bytes), EVeltNovejsiVerzeDat);
}

TEST(TZedBase, ADimensionEditRebuildsEveryStage) {
  Document d;
  auto* second = new TTZedFaze(&d.doc);
  d.doc.GetFazeList().Add(second);
  d.doc.TvarZdi.k2 = 3.0;
  d.doc.StructureChanged();
  for (std::int32_t i = 1; i <= 2; ++i) {
    const TTLKonstrukce& k = d.doc.GetFazeList().GetFaze(i)->GetKonstrukce();
    EXPECT_EQ(k.GetKind(), 0);
    // P2, the foot of the front face, is the ninth point.
    EXPECT_EQ(k.GetObrys().GetPoint(k.GetObrys().GetBaseIndex() + 8).Y, 3.0) << "stage " << i;
  }
  EXPECT_TRUE(d.doc.GetModified());
}

TEST(TZedFaze, LayersTakeTheSoilsWallFriction) {
  Document d;
  TQLZemina& soil = *d.doc.GetZeminy().GetZemina(1);
  soil.delta = 17;
  soil.delta_a = 5;
  TQLVrstva1DList layers;
  layers.Add(new TQLVrstva1D);
  d.stage().FillVrstva(layers, layers.GetBaseIndex(), &soil);
  EXPECT_EQ(velt::tl::Delta(*layers.GetVrstva(layers.GetBaseIndex())), 17);
}

// One dry layer phi 30, c 0, gamma 18, delta 0, classical mode; the 1.5 x 2.5 m rectangle of
// gamma 23; Ka = 1/3. W = 86.25 kN/m at 0.75 m from the toe, Ea = 18.75 kN/m at 2.5/3 m.
TEST(TZedFaze, VerificationMatchesHandStatics) {
  Document d;
  d.Rectangle();
  TTLPosouzeni& r = d.AddVerification();
  d.stage().AnalyseStage(1, nullptr, nullptr);
  const auto& v = r.Vysledky;
  constexpr double rel = 1e-6;
  EXPECT_NEAR(v[TTLPosouzeni::vMvzd], 64.6875, 64.6875 * rel);
  EXPECT_NEAR(v[TTLPosouzeni::vMkl], 15.625, 15.625 * rel);
  EXPECT_NEAR(v[TTLPosouzeni::vMvzd] / v[TTLPosouzeni::vMkl], 4.14, 0.001);
  EXPECT_NEAR(v[TTLPosouzeni::vHvzd] / v[TTLPosouzeni::vSumaH], 86.25 * std::tan(M_PI / 6) / 18.75, 1e-6);
  EXPECT_NEAR(v[TTLPosouzeni::vE], 15.625 / 86.25, 1e-6 * 0.18);
  EXPECT_NEAR(v[TTLPosouzeni::vSigma], 86.25 / (1.5 - 2 * 15.625 / 86.25), 1e-6 * 76);
  const TTLNastaveni& s = d.doc.GetNastaveni();
  EXPECT_TRUE(s.GetOption0());
  EXPECT_TRUE(s.GetOption4());
  EXPECT_FALSE(s.GetOption2());
  EXPECT_FALSE(s.GetOption3());
}

// The same rectangle behind and on an undrained clay, phi 0, c 9, gamma 18, classical mode: Ka = 1
// and the active pressure 18 z - 2 9 is in tension down to z = 1 m, so Ea = 18 1.5^2 / 2 = 20.25
// kN/m at 1.5 / 3 m above the base; Mkl = 10.125, the resultant 10.125 / 86.25 m from the base's
// middle, and the base resists sliding by the clay's adhesion alone over b' = 1.5 - 2 e. (The
// engine keeps the wall friction 10^-4 rad inside the clay's +-0: the tension depth comes out
// 10^-4 shallower, which the tolerance allows.)
TEST(TZedFaze, AnUndrainedClayIsVerifiedByItsAdhesion) {
  Document d(0);
  TQLZemina& clay = *d.doc.GetZeminy().GetZemina(1);
  clay.c = 9;
  clay.SetNesoudrzna(false);
  d.Rectangle();
  TTLPosouzeni& r = d.AddVerification();
  d.stage().AnalyseStage(1, nullptr, nullptr);
  using P = TTLPosouzeni;
  const auto& v = r.Vysledky;
  const double ea = 20.25, mkl = ea * 0.5, e = mkl / 86.25, width = 1.5 - 2 * e;
  constexpr double rel = 3e-4;
  EXPECT_NEAR(v[P::vSumaH], ea, rel * ea);
  EXPECT_NEAR(v[P::vMkl], mkl, rel * mkl);
  EXPECT_NEAR(v[P::vE], e, rel * e);
  EXPECT_EQ(r.Psi, 0);
  EXPECT_EQ(v[P::vTreni], 0);
  EXPECT_NEAR(v[P::vHvzd], 9 * width, rel * 9 * width);
  EXPECT_NEAR(r.Vyuziti[P::cPosunuti], 1.5 / (9 * width / ea) * 100, rel * 267);
  EXPECT_FALSE(r.Vyhovuje[P::cPosunuti]);
}

// Type 3 with a heel of 1.5 m and a level base (concrete 24): stem 0.5 m at the crown battered
// 5:1 to 0.9 m at 2 m, footing 0.5 m thick from the toe (0.45 m) to the heel's end; sand phi 30,
// gamma 18 level with the crown. By hand, Rankine on the vertical through the heel's end:
// Ea = 18 2.5^2 / 6 = 18.75 kN/m at 2.5/3 m; the wall 24 (1 + 0.4 + 1.425) = 67.8 kN/m with
// 24 (1 1.1 + 0.4 0.71667 + 1.425 1.425) = 82.015 kNm/m about the toe; the soil over the heel
// 18 1.5 2 = 54 kN/m at 1.35 + 0.75 m from the toe. The resultant falls behind the middle of
// the 2.85 m base: M = 15.625 - 195.415 + 121.8 1.425 = -6.225 kNm/m, e = |M| / N.
TEST(TZedFaze, EarthWedgeOverTheHeelMatchesRankineOnTheVerticalThroughTheHeelsEnd) {
  Document d;
  TTZedTvarZdi& t = d.doc.TvarZdi;
  RIvoTvarSetType(3, t);
  t.k6 = 1.5;
  t.s2 = 0;
  d.doc.StructureChanged();
  d.doc.GetMaterial().Gama = 24;
  ASSERT_TRUE(d.doc.GetNastaveni().GetOption1());
  TTLPosouzeni& r = d.AddVerification();
  d.stage().AnalyseStage(1, nullptr, nullptr);
  const double ea = 18.75, mkl = ea * 2.5 / 3, n = 67.8 + 54, mvzd = 82.015 + 54 * 2.1;
  const double m = mkl - mvzd + n * 2.85 / 2;
  using P = TTLPosouzeni;
  const auto& v = r.Vysledky;
  EXPECT_NEAR(v[P::vSumaH], ea, 0.005 * ea);
  EXPECT_NEAR(v[P::vSumaV], n, 0.005 * n);
  EXPECT_NEAR(v[P::vMvzd] / v[P::vMkl], mvzd / mkl, 0.01 * mvzd / mkl);
  EXPECT_NEAR(v[P::vHvzd] / v[P::vHpos], n * std::tan(M_PI / 6) / ea, 0.01 * 3.75);
  EXPECT_LT(m, 0);
  EXPECT_NEAR(v[P::vE], -m / n, 0.01 * -m / n);
  EXPECT_NEAR(r.Vyuziti[P::cExcentricita], -m / n / (0.33 * 2.85) * 100, 1.0);
}

// Type 9 without a heel: the back battered 5:1 from the crown (0, 0) to (0.4, 2), then the
// footing's vertical back to 2.5 m. The back is steeper than the slip plane (30° from the
// vertical), so no soil rests on it with or without the earth-wedge option: Coulomb's pressure on
// the batter (theta = atan 0.2, delta 0) and Rankine's on the footing's back.
TEST(TZedFaze, BatteredBackSteeperThanTheSlipPlaneCarriesNoWedge) {
  const double phi = M_PI / 6, theta = std::atan(0.2);
  const double ka = std::pow(std::cos(phi - theta), 2) /
                    (std::pow(std::cos(theta), 3) * std::pow(1 + std::sin(phi) / std::cos(theta), 2));
  const double batter = 0.5 * 18 * 2 * 2 * ka;  // normal to the batter
  const double ea = batter * std::cos(theta) + 18 * (2 + 2.5) / 2 * 0.5 / 3;
  const double n = 24 * (1.4 + 0.675) + batter * std::sin(theta);
  std::array<std::array<double, 4>, 2> sums{};
  for (bool wedges : {true, false}) {
    SCOPED_TRACE(wedges);
    Document d;
    TTZedTvarZdi& t = d.doc.TvarZdi;
    RIvoTvarSetType(9, t);
    t.k6 = 0;
    t.s2 = 0;
    d.doc.StructureChanged();
    d.doc.GetMaterial().Gama = 24;
    d.doc.GetNastaveni().SetOption1(wedges);
    TTLPosouzeni& r = d.AddVerification();
    d.stage().AnalyseStage(1, nullptr, nullptr);
    const TTLSpoctenaSilaList& forces = d.stage().GetSpocteneSily();
    for (std::int32_t i = forces.GetBaseIndex(); i <= forces.GetLastIndex(); ++i)
      EXPECT_NE(forces.GetSila(i)->Typ, TTLSpoctenaSila::kTihaKlinu);
    using P = TTLPosouzeni;
    const auto& v = r.Vysledky;
    EXPECT_NEAR(v[P::vSumaH], ea, 0.005 * ea);
    EXPECT_NEAR(v[P::vSumaV], n, 0.005 * n);
    sums[wedges ? 0 : 1] = {v[P::vSumaH], v[P::vSumaV], v[P::vMkl], v[P::vMvzd]};
  }
  for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(sums[0][k], sums[1][k], 1e-9 * std::fabs(sums[1][k])) << k;
}

// k2 1e90: the base and the back of the footing no longer meet; the document keeps the last
// outline instead of raising, and the input check that comes before every analysis refuses it.
TEST(TZedBase, AShapeThatCannotBeBuiltIsRefusedByTheInputCheck) {
  Document d;
  const std::int32_t points = d.stage().GetKonstrukce().GetObrys().GetCount();
  std::string text;
  d.doc.CheckData(text);
  EXPECT_EQ(text, "");
  d.doc.TvarZdi.k2 = 1e90;
  EXPECT_NO_THROW(d.doc.StructureChanged());
  EXPECT_EQ(d.stage().GetKonstrukce().GetObrys().GetCount(), points);
  d.doc.CheckData(text);
  EXPECT_EQ(text, "Zadaný tvar konstrukce nelze sestrojit, její obrys se neuzavírá nebo protíná sám sebe. Upravte rozměr k2.");
  // The report of a stage that fails its check holds no verification.
  d.AddVerification();
  d.doc.PrepareOutput();
  EXPECT_FALSE(d.stage().GetPosouzeni().GetPosouzeni(1)->Vystup);
}

TEST(TZedFaze, StemSectionForcesMatchHandStatics) {
  Document d;
  d.Rectangle();
  TTZedDimenzace& r = d.AddDesign();
  d.stage().CheckSection(1, nullptr, nullptr);
  const double L = 2.5 - 0.00123;
  EXPECT_NEAR(std::fabs(r.N), 34.5 * L, 34.5 * L * 1e-6);
  EXPECT_NEAR(std::fabs(r.Q), 3 * L * L, 3 * L * L * 1e-6);
  EXPECT_NEAR(std::fabs(r.M), L * L * L, L * L * L * 1e-6);
  EXPECT_NEAR(d.stage().GetSpocteneSily().SirkaZakladu, 1.5, 1.5e-6);
  // The new record got one coefficient per computed force, each 1.0.
  EXPECT_EQ(r.GetKoeficienty().GetCount(), d.stage().GetSpocteneSily().GetCount());
  // A normal force: the compression capacity decides.
  EXPECT_GT(r.NRd, 0);
  EXPECT_EQ(r.MRd, 0);

  TTZedDimenzace& joint = d.AddDesign(TTZedDimenzace::kSpara);
  joint.Hloubka = 50;
  d.stage().CheckSection(2, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(joint.Hloubka, L);
}

TEST(TZedFaze, ANormalForceOfOneThousandthTakesTheCompressionCapacity) {
  Document d;
  d.Rectangle();
  TTZedDimenzace& r = d.AddDesign();
  d.stage().CheckSection(1, nullptr, nullptr);
  // Scale the weight (the only force with a normal component) down to N = 0.001.
  const TTLSpoctenaSilaList& forces = d.stage().GetSpocteneSily();
  for (std::int32_t i = 1; i <= forces.GetCount(); ++i) {
    const TTLSpoctenaSila& f = *forces.GetSila(forces.GetBaseIndex() + i - 1);
    r.GetKoeficienty().SetValue(i, std::fabs(f.N) > 1e-9 ? 0.001 / std::fabs(f.N) : 0.0);
  }
  d.stage().CheckSection(1, nullptr, nullptr);
  EXPECT_NEAR(std::fabs(r.N), 0.001, 1e-12);
  EXPECT_GT(r.NRd, 0);
  EXPECT_EQ(r.MRd, 0);
  // With every coefficient 0 the forces vanish and both checks hold.
  for (std::int32_t i = 1; i <= r.GetKoeficienty().GetCount(); ++i) r.GetKoeficienty().SetValue(i, 0.0);
  d.stage().CheckSection(1, nullptr, nullptr);
  EXPECT_EQ(r.N, 0);
  EXPECT_GT(r.MRd, 0);
  EXPECT_TRUE(r.VyhovujeSmyk);
  EXPECT_TRUE(r.VyhovujeTlakOhyb);
}

TEST(TZedFaze, ToeSectionTakesTheContactStress) {
  Document d;
  d.doc.TvarZdi.s1 = d.doc.TvarZdi.s2 = d.doc.TvarZdi.s3 = 0;
  RIvoTvarSetType(2, d.doc.TvarZdi);
  d.doc.StructureChanged();
  TTLPosouzeni& check = d.AddVerification();
  TTZedDimenzace& r = d.AddDesign(TTZedDimenzace::kVystupek);
  d.stage().CheckSection(1, nullptr, nullptr);
  // The toe's thickness under its root: k3 = 0.5 with a level base.
  EXPECT_NEAR(d.stage().GetSpocteneSily().SirkaZakladu, 0.5, 1e-9);
  d.stage().AnalyseStage(1, nullptr, nullptr);
  const double sigma = check.Vysledky[TTLPosouzeni::vSigma];
  ASSERT_GT(sigma, 0);
  EXPECT_NEAR(r.Q, 0.45 * sigma, 1e-9 * sigma);
  EXPECT_NEAR(r.M, 0.45 * 0.45 * sigma / 2, 1e-9 * sigma);
  EXPECT_EQ(r.N, 0);
  // Under standard 5 the toe check becomes the stem check.
  d.doc.Norma = 5;
  d.stage().CheckSection(1, nullptr, nullptr);
  EXPECT_EQ(r.Misto, 0);
}

TEST(TZedFaze, AShearThatTiesItsCapacityAtTwoDecimalsIsPrintedWithTheDecimalThatDecides) {
  Document d;
  d.Rectangle();
  TTZedDimenzace& r = d.AddDesign();
  d.stage().CheckSection(1, nullptr, nullptr);
  // Every force scaled alike, so that the shear falls 0.003 kN/m short of the capacity (which
  // depends on the section, not on the forces).
  const double capacity = r.QRd, k = (capacity - 0.003) / r.Q;
  ASSERT_GT(capacity, 1);
  for (std::int32_t i = 1; i <= r.GetKoeficienty().GetCount(); ++i) r.GetKoeficienty().SetValue(i, k);
  auto out = velt::report::NewMemVystup();
  d.stage().CheckSection(1, out.Get(), nullptr);
  ASSERT_NEAR(r.Q, capacity - 0.003, 1e-9);
  EXPECT_TRUE(r.VyhovujeSmyk);
  // Read back: the line's "<" holds of the two values as printed.
  const std::string text = belmortest::Text(out.Get());
  const std::size_t at = text.find("Posouzení na smyk:");
  ASSERT_NE(at, std::string::npos) << text;
  const std::string line = text.substr(at, text.find('\n', at) - at);
  const std::size_t sign = line.find(" kN/m  <  ");
  ASSERT_NE(sign, std::string::npos) << line;
  const double shear = std::strtod(line.c_str() + line.rfind("= ", sign) + 2, nullptr);
  const double printed_capacity = std::strtod(line.c_str() + line.find("= ", sign) + 2, nullptr);
  EXPECT_LT(shear, printed_capacity) << line;
}

TEST(TZedFaze, StandardSymbolsInTheResultBlock) {
  Document d;
  d.Rectangle();
  d.doc.Norma = 2;
  d.AddDesign();
  auto out = velt::report::NewMemVystup();
  d.stage().CheckSection(1, out.Get(), nullptr);
  const std::string text = belmortest::Text(out.Get());
  EXPECT_NE(text.find(" V    = "), std::string::npos) << text;
  EXPECT_NE(text.find(" Vrd  = "), std::string::npos) << text;
  EXPECT_NE(text.find("Posouzení dříku zdi"), std::string::npos);
}

TEST(TZedFaze, ReportPreparationFillsEveryRecordAndTheTree) {
  Document d;
  d.Rectangle();
  d.AddVerification();
  d.AddVerification();
  d.AddDesign();
  d.doc.PrepareOutput();
  d.doc.PrepareOutputFazes();
  TTLPosouzeniList& checks = d.stage().GetPosouzeni();
  for (std::int32_t i : {1, 2}) {
    TTLPosouzeni& r = *checks.GetPosouzeni(i);
    ASSERT_TRUE(r.Vystup);
    std::string title;
    r.Vystup->GetTitle(&title);
    EXPECT_EQ(title, "Posouzení č. " + std::to_string(i));
    EXPECT_NE(belmortest::Text(r.Vystup.Get()).find("Posouzení tížné zdi č. " + std::to_string(i) + " (Zeď)"),
              std::string::npos);
    velt::com::ComPtr<velt::report::IReportChildren> children;
    checks.QueryInterface(velt::report::IReportChildren::iid(), children.PutVoid());
    ASSERT_TRUE(children);
    velt::com::ComPtr<velt::com::IUnknown> child;
    ASSERT_EQ(children->GetItem(i - 1, child.Put()), velt::com::S_OK);
    velt::com::ComPtr<velt::com::IUnknown> own;
    r.Vystup->QueryInterface(velt::com::IUnknown::iid(), own.PutVoid());
    EXPECT_EQ(child.Get(), own.Get());
  }
  TTZedDimenzace& design = *d.stage().GetDimenzace().GetDimenzace(1);
  ASSERT_TRUE(design.Vystup);
  std::string title;
  design.Vystup->GetTitle(&title);
  EXPECT_EQ(title, "Dimenzace č. 1");
  EXPECT_NE(belmortest::Text(design.Vystup.Get()).find("Posouzení dříku zdi"), std::string::npos);
  velt::com::ComPtr<velt::com::IUnknown> child;
  ASSERT_EQ(d.stage().GetDimenzace().GetItem(0, child.Put()), velt::com::S_OK);
  EXPECT_EQ(child.Get(), static_cast<velt::com::IUnknown*>(design.Vystup.Get()));
  std::int32_t count = 0;
  d.doc.GetCount(&count);
  EXPECT_EQ(count, 4);
  d.stage().GetCount(&count);
  EXPECT_EQ(count, 11);
  d.doc.FinishOutputFazes();
  EXPECT_FALSE(design.Vystup);
  EXPECT_FALSE(checks.GetPosouzeni(1)->Vystup);
}

TEST(TZedFaze, AStageFailingItsCheckAddsNoBlock) {
  Document d;
  d.Rectangle();
  d.AddVerification();
  d.AddDesign();
  // Front-face resistance without its soil fails the input check.
  d.stage().GetOdporNaLici().Typ = TTLOdporNaLici::kPasivni;
  std::string text;
  d.stage().CheckData(text);
  ASSERT_FALSE(text.empty());
  d.doc.PrepareOutput();
  EXPECT_FALSE(d.stage().GetPosouzeni().GetPosouzeni(1)->Vystup);
  EXPECT_FALSE(d.stage().GetDimenzace().GetDimenzace(1)->Vystup);
}

// The design and verification records are numbered from 1 in the frames' tabs, the report and
// its check marks: a file that stores another first number for either list is read counting from
// 1, its records kept in their order, and its text output prepares every record.
TEST(TZedFaze, RecordListsCountFromOneWhateverFirstNumberTheFileStored) {
  for (std::int32_t base : {1, 0, 2, 16777215}) {
    SCOPED_TRACE(base);
    Document d;
    d.Rectangle();
    d.AddVerification().Rd = 150;
    d.AddVerification().Rd = 250;
    d.AddDesign(TTZedDimenzace::kDrik);
    d.AddDesign(TTZedDimenzace::kSpara).Hloubka = 1.25;
    d.stage().GetPosouzeni().SetBaseIndex(base);
    d.stage().GetDimenzace().SetBaseIndex(base);
    std::unique_ptr<TVeltObject> back = ReadBack(Written(d.doc));
    auto* read = dynamic_cast<TTZedBase*>(back.get());
    ASSERT_TRUE(read);
    read->Loaded();
    TTZedFaze& stage = *read->GetAktZedFaze();
    EXPECT_EQ(stage.GetPosouzeni().GetBaseIndex(), 1);
    EXPECT_EQ(stage.GetDimenzace().GetBaseIndex(), 1);
    ASSERT_EQ(stage.GetPosouzeni().GetCount(), 2);
    ASSERT_EQ(stage.GetDimenzace().GetCount(), 2);
    EXPECT_EQ(stage.GetPosouzeni().GetPosouzeni(2)->Rd, 250);
    EXPECT_EQ(stage.GetDimenzace().GetDimenzace(2)->Hloubka, 1.25);
    read->PrepareOutput();
    read->PrepareOutputFazes();
    EXPECT_TRUE(stage.GetPosouzeni().GetPosouzeni(2)->Vystup);
    EXPECT_TRUE(stage.GetDimenzace().GetDimenzace(2)->Vystup);
    read->FinishOutputFazes();
  }
}

// A design record's place is one of the three the design frame lists (the stem, a joint, the
// toe): a file storing another is refused where it is read, naming the place.
TEST(TZedDimenzace, APlaceTheDesignFrameDoesNotListIsAReadError) {
  TTZedDimenzace record;
  const std::size_t at = velt::test::FieldOffset(record, record.Misto, TTZedDimenzace::kSpara);
  const std::string bytes = velt::test::ObjectBytes(record);
  for (std::int32_t place : {0, 1, 2}) EXPECT_TRUE(velt::test::ReadsBack(velt::test::WithInt32At(bytes, at, place)));
  for (std::int32_t place : {-1, 3, 1000000, static_cast<std::int32_t>(0x80000000u)}) {
    TMemoryStream in;
    const std::string damaged = velt::test::WithInt32At(bytes, at, place);
    in.WriteBuffer(damaged.data(), static_cast<std::int64_t>(damaged.size()));
    in.SetPosition(0);
    try {
      ReadObject(in, 0);
      ADD_FAILURE() << place << " was read";
    } catch (const EReadError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Chyba čtení: místo dimenzace = ", 0), 0u) << e.what();
    }
  }
}

// An interface's soil index that names no soil of the document is refused when the document is
// read; it was dropped to an interface without a soil, so the job saved something else than it read.
TEST(TZedBase, AnInterfacesSoilBeyondTheListIsAReadError) {
  Document d;
  TQLRozhrani1D& top = *d.stage().GetRozhrani().GetRozhrani(0);
  const std::vector<std::uint8_t> plain = Written(d.doc);
  TQLZemina* soil = top.Zemina;
  top.Zemina = nullptr;
  const std::vector<std::uint8_t> without = Written(d.doc);
  top.Zemina = soil;
  ASSERT_EQ(plain.size(), without.size());
  std::size_t at = 0;
  while (plain[at] == without[at]) ++at;
  auto opened = [&](std::int32_t Ref) {
    std::vector<std::uint8_t> bytes = plain;
    std::memcpy(bytes.data() + at, &Ref, 4);
    std::unique_ptr<TVeltObject> back = ReadBack(bytes);
    auto* read = dynamic_cast<TTZedBase*>(back.get());
    if (!read) return false;
    read->Loaded();
    return true;
  };
  std::int32_t own = 0;
  std::memcpy(&own, plain.data() + at, 4);
  ASSERT_EQ(own, d.doc.GetZeminy().IndexOf(soil));
  EXPECT_TRUE(opened(own));
  EXPECT_TRUE(opened(-1));
  for (std::int32_t ref : {own + 1, own - 1, -2, static_cast<std::int32_t>(0x80000000u), 0x7FFFFFFF})
    EXPECT_THROW(opened(ref), EReadError) << ref;
}

}  // namespace

TEST(TZedFaze, TheToeOfAWallWithoutOneIsNoCheckMade) {
  // The first type whose shape has no toe in front of the stem.
  Document d;
  std::int32_t type = 0;
  for (std::int32_t t = 1; t <= kRIvoTypeCount && type == 0; ++t) {
    RIvoTvarSetType(t, d.doc.TvarZdi);
    d.doc.StructureChanged();
    double a = 0, h = 0;
    TXYPt root, base;
    if (!d.stage().GetKonstrukce().FindToe(a, root, base, h)) type = t;
  }
  ASSERT_NE(type, 0);
  TTZedDimenzace& r = d.AddDesign(TTZedDimenzace::kVystupek);
  auto out = velt::report::NewMemVystup();
  d.stage().CheckSection(1, out.Get(), nullptr);
  std::string text;
  out->GetText(&text);
  EXPECT_NE(text.find("Zeď nemá přední výstupek, výstupek nelze posoudit."), std::string::npos) << text;
  EXPECT_EQ(r.VyuzitiSmyk, velt::kUtilisationNotChecked);
  EXPECT_EQ(r.VyuzitiTlakOhyb, velt::kUtilisationNotChecked);
  EXPECT_FALSE(r.VyhovujeSmyk);
  EXPECT_FALSE(r.VyhovujeTlakOhyb);
}
