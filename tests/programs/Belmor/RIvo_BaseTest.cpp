// The gravity-wall document and stage: the new document and its stored form, the outline that
// follows the shape in every stage, the verification and the section checks against hand
// statics, and the report preparation with its report tree.
#include "RIvo_Base.h"

#include "BelmorTestSupport.h"
#include "ByteFixture.h"
#include "FClasses.h"
#include "RtlStreams.h"
#include "TL_Vrstva.h"
#include "WRStream.h"

#include <gtest/gtest.h>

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

}  // namespace
