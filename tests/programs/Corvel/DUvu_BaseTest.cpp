// The cantilever-wall document and stage: the new document and its stored form, the outline that
// follows the shape in every stage, the layer rule, the stem, joint and toe checks against hand
// statics with the pressure kind kept, and the report preparation.
#include "DUvu_Base.h"

#include "ByteFixture.h"
#include "CorvelTestSupport.h"
#include "FClasses.h"
#include "QL_Vrstva_1D.h"
#include "RtlStreams.h"
#include "TL_Vrstva.h"
#include "WRStream.h"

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
