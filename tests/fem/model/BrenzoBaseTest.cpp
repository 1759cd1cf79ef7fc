// The finite-element document and its stages: a new document, its stream across versions, the
// links of items between stages, adding and removing stages, the working folder with the stages'
// solver files, the pore pressure and the summary of a safety-factor analysis.

#include "Brenzo_Base.h"
#include "BrenzoTestDocument.h"
#include "ModelTestSupport.h"
#include "QL_Zeminy.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using modeltest::Bytes;
using modeltest::StreamBytes;

std::vector<std::uint8_t> Saved(const TVeltObject& Doc) {
  TMemoryStream s;
  WriteObject(s, &Doc, 0);
  return StreamBytes(s);
}

std::unique_ptr<TBrenzoBase> Opened(const std::vector<std::uint8_t>& Data) {
  TMemoryStream s;
  s.WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
  s.SetPosition(0);
  std::unique_ptr<TBrenzoBase> doc = velt::ReadObjectAs<TBrenzoBase>(s, 0);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  if (doc) doc->Loaded();
  return doc;
}

// The bytes of the document's class name and inherited levels, as its own Store writes them first.
std::vector<std::uint8_t> InheritedLevels(const TBrenzoBase& Doc) {
  TMemoryStream s;
  Doc.TQLBase2D::Store(s, 0);
  return StreamBytes(s);
}

void Append(Bytes& B, const TVeltObject* Object) {
  TMemoryStream s;
  WriteObject(s, Object, 0);
  B.Raw(StreamBytes(s).data(), StreamBytes(s).size());
}

bool Exists(const std::string& Path) { return fs::exists(Path); }

void Touch(const std::string& Path) { std::ofstream(Path) << "x"; }

class BrenzoBase : public ::testing::Test {
 protected:
  void SetUp() override {
    modeltest::InstallCzechTexts({{&BrenzoBaseTextBase, &BrenzoBaseCzechTexts()}});
    ProgramVariant = 1;
  }
  void TearDown() override {
    modeltest::RemoveCzechTexts();
    velt::fem::SetBrenzoQuestionHandler(nullptr);
  }
};

TEST_F(BrenzoBase, NewDocumentHasOneStageAndAsksForSoils) {
  TBrenzoBase doc;
  EXPECT_EQ(doc.GetStages().GetCount(), 1);
  EXPECT_EQ(doc.GetCurrentStage(), doc.GetFaze(1));
  EXPECT_EQ(doc.GetPrevStage(), nullptr);
  EXPECT_TRUE(doc.Tisknout);
  EXPECT_FALSE(doc.GetStages().Tisknout);
  EXPECT_EQ(doc.GetProgramKind(), 17);
  EXPECT_EQ(doc.VolneUzly->GetCount(), 0);
  EXPECT_EQ(doc.VolneLinie->GetCount(), 0);
  // The current stage is checked first: a new document has no mesh and so no active region.
  std::string text;
  doc.CheckData(text);
  EXPECT_EQ(text, "Žádná oblast není aktivní pro výpočet!");
  // The document's own checks follow the stage's.
  doc.SetCurrentStage(nullptr);
  doc.CheckData(text);
  EXPECT_EQ(text, "Nejsou zadány žádné zeminy ani tuhá tělesa!");

  std::int32_t index = -1;
  doc.SetZemina(index, new TQLZemina());
  text.clear();
  doc.CheckData(text);
  EXPECT_EQ(text, "");
  doc.SetCurrentStage(doc.GetFaze(1));
  // The report sections of the first stage's supports belong to the document.
  EXPECT_TRUE(doc.VystupPodepreni->ZaDokument && doc.VystupPodepreni->Bodove);
  EXPECT_TRUE(doc.VystupPodepreniLinie->ZaDokument && !doc.VystupPodepreniLinie->Bodove);
  EXPECT_FALSE(doc.GetFaze(1)->VystupPodepreni->ZaDokument);
  EXPECT_EQ(doc.GetZeminy().ParamSet.Bytes, (std::array<std::uint8_t, 6>{0x9F, 0x11, 0xA0, 0x00, 0x08, 0x00}));
  EXPECT_EQ(doc.GetTuhaTelesa().ParamSet.Bytes, (std::array<std::uint8_t, 6>{0x17, 0x10, 0, 0, 0, 0}));
}

// Version-0 data: the document level holds only the items every version has; everything later
// takes its default, and the after-read work of old data runs.
TEST_F(BrenzoBase, VersionZeroGetsTheDefaultsAndTheOldDataWork) {
  TBrenzoBase doc;
  TBrenzoFaze& stage = *doc.GetFaze(1);
  stage.DataVypocet->MaxIterLocal = 99;
  stage.DataVypocetStab->RedukcniFaktor = 0.5;

  Bytes b;
  const std::vector<std::uint8_t> inherited = InheritedLevels(doc);
  b.Raw(inherited.data(), inherited.size());
  b.I32(0).U8(1);
  Append(b, doc.SitData.get());
  b.I32(7);
  b.Str("NIL");
  b.I32(0).I32(0);  // no shown fixed sets, no user sets
  Append(b, doc.VsechnyBody.get());
  for (const TVeltObject* o : {static_cast<const TVeltObject*>(doc.VsechnyLinie.get()),
                               static_cast<const TVeltObject*>(doc.VolneUzly.get()),
                               static_cast<const TVeltObject*>(doc.VolneLinie.get()),
                               static_cast<const TVeltObject*>(doc.ZahusUzly.get()),
                               static_cast<const TVeltObject*>(doc.ZahusLinie.get()),
                               static_cast<const TVeltObject*>(doc.VzorVolnyUzel.get()),
                               static_cast<const TVeltObject*>(doc.VzorVolnaLinie.get()),
                               static_cast<const TVeltObject*>(doc.VzorZahusUzlu.get()),
                               static_cast<const TVeltObject*>(doc.VzorZahusLinie.get()),
                               static_cast<const TVeltObject*>(doc.VzorPodepreni.get()),
                               static_cast<const TVeltObject*>(doc.VzorDedira.get())})
    Append(b, o);
  // The stage-link block of one stage with empty lists has no entries.

  std::vector<std::string> asked;
  velt::fem::SetBrenzoQuestionHandler([&](const std::string& Q) {
    asked.push_back(Q);
    return false;
  });
  std::unique_ptr<TBrenzoBase> read = Opened(b.Data());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->PocitadloKotev, 7);
  EXPECT_FALSE(read->UlozitPredVypoctem);
  EXPECT_FALSE(read->UkladatInfoOVypoctu);
  EXPECT_EQ(read->RozhraniEx->GetCount(), 0);
  ASSERT_TRUE(read->VzorKontakt && read->VzorKotva && read->VzorPodepreniLinie);
  EXPECT_EQ(read->VzorKotva->Rozestup, TBrenzoKotva().Rozestup);
  ASSERT_TRUE(read->VystupTopo && read->VystupPodepreni && read->VystupPodepreniLinie);
  EXPECT_TRUE(read->VystupPodepreni->Bodove);
  EXPECT_FALSE(read->VystupPodepreniLinie->Bodove);
  // Versions below 15: every stage's settings back to their defaults.
  EXPECT_EQ(read->GetFaze(1)->DataVypocet->MaxIterLocal, 10);
  EXPECT_DOUBLE_EQ(read->GetFaze(1)->DataVypocetStab->RedukcniFaktor, 0.9);
  EXPECT_FALSE(read->PredVerzi15);
  EXPECT_FALSE(read->PredVerzi17);
  // Below 18 the user is asked about the old results; No keeps them and the flag.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "Načítaná data obsahují výsledky starší verze programu!\rPřejete si zrušit staré výsledky?");
  EXPECT_TRUE(read->StareVysledky);
  // Stored again, it is version 20 with every item.
  const std::vector<std::uint8_t> again = Saved(*read);
  std::int32_t version = 0;
  std::memcpy(&version, again.data() + inherited.size(), 4);
  EXPECT_EQ(version, 20);
  ASSERT_TRUE(Opened(again));
}

// Data of version 16 and older keep free arcs whose centre is rebuilt from their radius: of the
// two centres of a 2.5 m arc over the chord (0,0)-(4,0), (2, ±1.5), the one nearer the stored
// centre.
TEST_F(BrenzoBase, OldFreeArcsAreRebuiltFromTheirRadius) {
  TBrenzoBase doc;
  doc.VolneUzly->Add(new TBrenzo_VolnyUzel(TXYPt{0, 0}));
  doc.VolneUzly->Add(new TBrenzo_VolnyUzel(TXYPt{4, 0}));
  auto* arc = new TBrenzo_VolnaLinie(&doc);
  arc->GeometrickyTyp = TBrenzo_LinieBase::kOblouk;
  arc->Bod1Volny = arc->Bod2Volny = arc->Volna = true;
  arc->Index1 = 0;
  arc->Index2 = 1;
  arc->Polomer = 2.5;
  arc->Stred = {2.2, 1.3};
  doc.VolneLinie->Add(arc);
  std::vector<std::uint8_t> data = Saved(doc);
  // Version 16 ends before the line supports' report section, their links and the keep-logs flag.
  const std::size_t tail = Saved(*doc.VystupPodepreniLinie).size() + 1;
  data.resize(data.size() - tail);
  const std::int32_t v16 = 16;
  std::memcpy(data.data() + InheritedLevels(doc).size(), &v16, 4);

  for (const bool old : {true, false}) {
    SCOPED_TRACE(old);
    std::unique_ptr<TBrenzoBase> read = Opened(old ? data : Saved(doc));
    ASSERT_TRUE(read);
    const TBrenzo_VolnaLinie& line = *read->VolneLinie->GetItem(0);
    EXPECT_NEAR(line.Stred.X, old ? 2.0 : 2.2, 1e-9);
    EXPECT_NEAR(line.Stred.Y, old ? 1.5 : 1.3, 1e-9);
    EXPECT_DOUBLE_EQ(line.Polomer, 2.5);
  }
}

// A document with a line support in both of two stages, linked, and the keep-logs flag set.
std::unique_ptr<TBrenzoBase> TwoStagesWithLineSupport() {
  auto doc = std::make_unique<TBrenzoBase>();
  doc->GetFaze(1)->PodepreniLinie->Add(new TBrenzoPodepreniLinie(doc.get()));
  doc->AddFaze();
  doc->UkladatInfoOVypoctu = true;
  return doc;
}

TEST_F(BrenzoBase, VersionNineteenReadsLineSupportLinksButNotTheKeepLogsFlag) {
  std::unique_ptr<TBrenzoBase> doc = TwoStagesWithLineSupport();
  ASSERT_EQ(doc->GetFaze(2)->PodepreniLinie->GetItem(0)->Predchozi, doc->GetFaze(1)->PodepreniLinie->GetItem(0));
  std::vector<std::uint8_t> data = Saved(*doc);
  const std::size_t at = InheritedLevels(*doc).size();
  std::int32_t version = 0;
  std::memcpy(&version, data.data() + at, 4);
  ASSERT_EQ(version, 20);
  version = 19;
  std::memcpy(data.data() + at, &version, 4);
  ASSERT_EQ(data.back(), 1);
  data.pop_back();

  std::unique_ptr<TBrenzoBase> read = Opened(data);
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->UkladatInfoOVypoctu);
  TBrenzoPodepreniLinie* first = read->GetFaze(1)->PodepreniLinie->GetItem(0);
  TBrenzoPodepreniLinie* second = read->GetFaze(2)->PodepreniLinie->GetItem(0);
  EXPECT_EQ(first->Dalsi, second);
  EXPECT_EQ(second->Predchozi, first);
  EXPECT_EQ(first->Predchozi, nullptr);
  EXPECT_EQ(second->Dalsi, nullptr);
}

TEST_F(BrenzoBase, AnchorWithoutCopyInTheNextStageKeepsNoLink) {
  TBrenzoBase doc;
  doc.GetFaze(1)->Kotvy->Add(modeltest::NewAnchor());  // B, copied into every later stage
  doc.AddFaze();
  doc.AddFaze();
  // Stage 2 gets anchor A of its own; stage 3 gets an unrelated anchor at the same index.
  auto* a2 = modeltest::NewAnchor();
  doc.GetFaze(2)->Kotvy->Add(a2);
  doc.GetFaze(3)->Kotvy->Add(modeltest::NewAnchor());
  ASSERT_EQ(doc.GetFaze(2)->Kotvy->IndexOf(a2), 2);
  ASSERT_EQ(doc.GetFaze(3)->Kotvy->GetCount(), 2);

  std::unique_ptr<TBrenzoBase> read = Opened(Saved(doc));
  ASSERT_TRUE(read);
  TBrenzoKotvaList& k1 = *read->GetFaze(1)->Kotvy;
  TBrenzoKotvaList& k2 = *read->GetFaze(2)->Kotvy;
  TBrenzoKotvaList& k3 = *read->GetFaze(3)->Kotvy;
  EXPECT_EQ(k2.GetItem(2)->Dalsi, nullptr);
  EXPECT_EQ(k3.GetItem(2)->Predchozi, nullptr);
  EXPECT_EQ(k1.GetItem(1)->Dalsi, k2.GetItem(1));
  EXPECT_EQ(k2.GetItem(1)->Dalsi, k3.GetItem(1));
  EXPECT_EQ(k3.GetItem(1)->Predchozi, k2.GetItem(1));
}

// Clearing a stage's results leaves its anchors with no result (-1), not eliminated (0); only an
// anchor eliminated in an earlier stage stays eliminated. A file that stored 0 for every anchor of
// a stage without results reads the same way, and a stage with results keeps its states.
TEST_F(BrenzoBase, ClearedResultsLeaveAnchorsWithoutAStateSaveThoseEliminatedBefore) {
  TBrenzoBase doc;
  doc.GetFaze(1)->Kotvy->Add(modeltest::NewAnchor());  // eliminated in stage 1
  doc.GetFaze(1)->Kotvy->Add(modeltest::NewAnchor());  // holding in stage 1
  doc.AddFaze();
  doc.AddFaze();
  const auto anchor = [](const TBrenzoBase& D, std::int32_t Stage, std::int32_t I) {
    return D.GetFaze(Stage)->Kotvy->GetItem(I);
  };
  const auto computeAll = [&] {
    for (std::int32_t s = 1; s <= 3; ++s) {
      doc.GetFaze(s)->Vysledky->Stav = TQMKVysledky::kComputed;
      anchor(doc, s, 1)->Stav0 = 0;
      anchor(doc, s, 2)->Stav0 = 2;
      anchor(doc, s, 2)->Stav1 = 2;
    }
  };
  computeAll();
  doc.ResetFazeResults(2, 0);
  EXPECT_EQ(anchor(doc, 1, 1)->Stav0, 0);
  EXPECT_EQ(anchor(doc, 1, 2)->Stav0, 2);
  for (std::int32_t s : {2, 3}) {
    SCOPED_TRACE(s);
    EXPECT_EQ(anchor(doc, s, 1)->Stav0, 0);
    EXPECT_TRUE(anchor(doc, s, 1)->IsExcluded(0));
    EXPECT_EQ(anchor(doc, s, 2)->Stav0, -1);
    EXPECT_FALSE(anchor(doc, s, 2)->IsExcluded(0));
    EXPECT_EQ(anchor(doc, s, 2)->Stav1, 2);  // the other analysis keeps its state
  }
  doc.GetFaze(3)->ClearResults(1);
  EXPECT_EQ(anchor(doc, 3, 2)->Stav1, -1);

  // As older files have it: every anchor of the cleared stages at 0.
  computeAll();
  for (std::int32_t s : {2, 3}) {
    doc.GetFaze(s)->Vysledky->Stav = TQMKVysledky::kEmpty;
    anchor(doc, s, 2)->Stav0 = 0;
    anchor(doc, s, 2)->Stav1 = 0;
  }
  std::unique_ptr<TBrenzoBase> read = Opened(Saved(doc));
  ASSERT_TRUE(read);
  EXPECT_EQ(anchor(*read, 1, 1)->Stav0, 0);
  EXPECT_EQ(anchor(*read, 1, 2)->Stav0, 2);
  for (std::int32_t s : {2, 3}) {
    SCOPED_TRACE(s);
    EXPECT_EQ(anchor(*read, s, 1)->Stav0, 0);
    EXPECT_EQ(anchor(*read, s, 2)->Stav0, -1);
    EXPECT_EQ(anchor(*read, s, 2)->Stav1, -1);  // no stability results in any stage
  }
}

TEST_F(BrenzoBase, AddingAndRemovingTheLastStageLinksAndUnlinks) {
  TBrenzoBase doc;
  TBrenzoFaze& first = *doc.GetFaze(1);
  first.Kotvy->Add(modeltest::NewAnchor());
  first.Kontakty->Add(new TBrenzo_Kontakt(&doc));
  first.Podepreni->Add(new TBrenzoPodepreni(&doc));
  TBrenzoFaze* second = doc.AddFaze();
  ASSERT_EQ(doc.GetStages().GetCount(), 2);
  EXPECT_EQ(first.Kotvy->GetItem(1)->Dalsi, second->Kotvy->GetItem(1));
  EXPECT_EQ(second->Kontakty->GetItem(0)->Predchozi, first.Kontakty->GetItem(0));
  EXPECT_EQ(second->Podepreni->GetItem(0)->Predchozi, first.Podepreni->GetItem(0));
  // The copy has solver files of its own.
  EXPECT_NE(second->SouborRestartOut, first.SouborRestartOut);
  const std::string secondLog = second->SouborLog;
  EXPECT_TRUE(Exists(secondLog));

  doc.SetCurrentStage(second);
  doc.DeleteLastFaze();
  EXPECT_EQ(doc.GetStages().GetCount(), 1);
  EXPECT_EQ(doc.GetCurrentStage(), &first);
  EXPECT_EQ(first.Kotvy->GetItem(1)->Dalsi, nullptr);
  EXPECT_EQ(first.Kontakty->GetItem(0)->Dalsi, nullptr);
  EXPECT_EQ(first.Podepreni->GetItem(0)->Dalsi, nullptr);
  EXPECT_FALSE(Exists(secondLog));
  EXPECT_TRUE(doc.GetModified());
}

TEST_F(BrenzoBase, NewStageTakesOverTheFilesOfAComputedStage) {
  TBrenzoBase doc;
  TBrenzoFaze& first = *doc.GetFaze(1);
  std::ofstream(first.SouborRestartOut) << "restart of stage 1";
  first.Vysledky->Stav = TQMKVysledky::kComputed;
  TBrenzoFaze* second = doc.AddFaze();
  std::ifstream in(second->SouborRestartOut);
  const std::string copied{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(copied, "restart of stage 1");
  // The stage just added has not been computed: the results it was copied with are the first
  // stage's, which keeps them.
  EXPECT_FALSE(second->Vysledky->IsComputed());
  EXPECT_FALSE(second->VysledkyStab->IsComputed());
  EXPECT_TRUE(first.Vysledky->IsComputed());
  // Nor is the copy of a stage whose last stress analysis failed.
  second->Vysledky->Stav = TQMKVysledky::kComputed;
  second->DataVypocet->KodVysledku = 4;
  TBrenzoFaze* third = doc.AddFaze();
  EXPECT_FALSE(third->Vysledky->IsComputed());
}

TEST_F(BrenzoBase, SharedSettingAndResultsReset) {
  TBrenzoBase doc;
  doc.AddFaze();
  doc.AddFaze();
  int told = 0;
  doc.OnZmenaVysledku = [&] { ++told; };
  for (std::int32_t s = 1; s <= 3; ++s) doc.GetFaze(s)->VysledkyStab->Stav = TQMKVysledky::kComputed;
  doc.GetFaze(1)->DataVypocetStab->SpolecnaHodnota = 7;
  doc.SetCurrentStage(doc.GetFaze(2));
  doc.ShareFirstFazeSetting(1);
  EXPECT_EQ(doc.GetFaze(3)->DataVypocetStab->SpolecnaHodnota, 7);
  EXPECT_EQ(doc.GetFaze(3)->DataVypocet->SpolecnaHodnota, 0);
  EXPECT_TRUE(doc.GetFaze(1)->VysledkyStab->IsComputed());  // before the current stage
  EXPECT_FALSE(doc.GetFaze(2)->VysledkyStab->IsComputed());
  EXPECT_EQ(told, 1);
  EXPECT_THROW(doc.ShareFirstFazeSetting(2), EVeltException);
  EXPECT_THROW(doc.GetFaze(1)->ClearResults(2), EVeltException);
  EXPECT_THROW(doc.GetFaze(1)->DeleteSolverFiles(2), EVeltException);
}

TEST_F(BrenzoBase, PorePressureBelowTheWaterTable) {
  TBrenzoBase doc;
  doc.XMin = 0;
  doc.XMax = 20;
  TQLVoda2D& water = doc.GetFaze(1)->GetVoda();
  water.TypVody = 1;
  // The water table at -2 m from edge to edge.
  water.HPV = TQLRadaBodu::CreateAtHeight(0, 20, -2);
  const TBrenzoFaze& stage = *doc.GetFaze(1);
  EXPECT_DOUBLE_EQ(doc.PorePressureAt({5, -2}, stage), 0.0);
  EXPECT_DOUBLE_EQ(doc.PorePressureAt({5, -4}, stage), 20.0);  // 10 kN/m³ × 2 m
  EXPECT_DOUBLE_EQ(doc.PorePressureAt({5, 1}, stage), 0.0);
  water.TypVody = 0;
  EXPECT_DOUBLE_EQ(doc.PorePressureAt({5, -4}, stage), 0.0);
}

TEST_F(BrenzoBase, WorldRangeDropsAnchorsAndSurchargesOutsideIt) {
  TBrenzoBase doc;
  doc.XMin = 0;
  doc.XMax = 20;
  auto* inside = modeltest::NewAnchor();
  inside->Hlava = {5, 0};
  inside->Konec = {10, -2};
  auto* out = modeltest::NewAnchor();
  out->Hlava = {5, 0};
  out->Konec = {16, -2};
  doc.GetFaze(1)->Kotvy->Add(inside);
  doc.GetFaze(1)->Kotvy->Add(out);
  auto* point = new TBrenzoPritizeni();
  point->Typ = TBrenzoPritizeni::kPrimkove;
  point->X1 = 14;
  point->X2 = 30;  // not used by a point load
  doc.GetFaze(1)->Pritizeni->Add(point);
  doc.AddFaze();
  doc.SetWorldRange(0, 15);
  for (std::int32_t s = 1; s <= 2; ++s) {
    EXPECT_EQ(doc.GetFaze(s)->Kotvy->GetCount(), 1);
    EXPECT_EQ(doc.GetFaze(s)->Pritizeni->GetCount(), 1);
  }
  EXPECT_EQ(doc.GetFaze(1)->Kotvy->GetItem(1)->Dalsi, doc.GetFaze(2)->Kotvy->GetItem(1));
}

// A stage stored at version 7: the report sections, the node status and the line-support lists
// came later and are made fresh.
TEST_F(BrenzoBase, StageOfVersionSevenReadsWithFreshSectionsAndStoresAsThirteen) {
  TBrenzoBase doc;
  TBrenzoFaze& stage = *doc.GetFaze(1);
  stage.SouborLog = "/x/~LN1";
  Bytes b;
  {
    TMemoryStream s;
    stage.TQLFaze2D::Store(s, 0);
    b.Raw(StreamBytes(s).data(), StreamBytes(s).size());
  }
  b.I32(7).U8(0);
  Append(b, stage.Vysledky.get());
  b.Str("/x/OUT1").Str("/x/~ST1").Str("/x/~LN1").Str("/x/~IT1");
  for (const TVeltObject* o : {static_cast<const TVeltObject*>(stage.Pritizeni.get()),
                               static_cast<const TVeltObject*>(stage.Kotvy.get()),
                               static_cast<const TVeltObject*>(stage.Dediray.get()),
                               static_cast<const TVeltObject*>(stage.Podepreni.get()),
                               static_cast<const TVeltObject*>(stage.DataVypocet.get()),
                               static_cast<const TVeltObject*>(stage.VystupniUzly.get()),
                               static_cast<const TVeltObject*>(stage.VysledkyStab.get()),
                               static_cast<const TVeltObject*>(stage.DataVypocetStab.get())})
    Append(b, o);
  b.Str("/x/~LS1");
  Append(b, stage.PodepreniGener.get());
  Append(b, stage.Oblasti.get());  // no regions: no soil codes
  Append(b, stage.Kontakty.get());
  Append(b, stage.DediraySit.get());
  Append(b, stage.KontaktySit.get());
  Append(b, stage.Skupiny.get());

  TMemoryStream in;
  modeltest::Fill(in, b);
  std::unique_ptr<TBrenzoFaze> read = velt::ReadObjectAs<TBrenzoFaze>(in, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(in.GetPosition(), in.GetSize());
  EXPECT_FALSE(read->Tisknout);
  EXPECT_EQ(read->SouborLogStab, "/x/~LS1");
  EXPECT_TRUE(read->StatusUzlu.empty());
  EXPECT_EQ(read->PodepreniLinie->GetCount(), 0);
  ASSERT_TRUE(read->VystupVysledky && read->VystupKontakty && read->VystupKotvyStab2 && read->VystupPodepreniLinie);
  EXPECT_TRUE(read->VystupVysledky->Tisknout);
  EXPECT_FALSE(read->VystupNastaveni->Tisknout);
  EXPECT_EQ(read->VystupNastaveniStab->Typ, 1);
  EXPECT_EQ(read->VystupKotvyStab2->Typ, 2);
  EXPECT_EQ(read->VystupKotvyStab2->Daridovuv, 1);
  EXPECT_TRUE(read->VystupPodepreni->Bodove);
  EXPECT_FALSE(read->VystupPodepreniLinie->Bodove);

  read->SetBase(&doc);
  TMemoryStream out;
  WriteObject(out, read.get(), 0);
  const std::vector<std::uint8_t> written = StreamBytes(out);
  std::int32_t version = 0;
  const std::size_t at = [&] {
    TMemoryStream s;
    read->TQLFaze2D::Store(s, 0);
    return static_cast<std::size_t>(s.GetSize());
  }();
  std::memcpy(&version, written.data() + at, 4);
  EXPECT_EQ(version, 13);
  out.SetPosition(0);
  std::unique_ptr<TBrenzoFaze> again = velt::ReadObjectAs<TBrenzoFaze>(out, 0);
  ASSERT_TRUE(again);
  EXPECT_EQ(out.GetPosition(), out.GetSize());
  read->SetBase(nullptr);
}

TEST_F(BrenzoBase, OlderStageTakesTheStressLogForTheSafetyFactorLog) {
  TBrenzoBase doc;
  TBrenzoFaze& stage = *doc.GetFaze(1);
  Bytes b;
  TMemoryStream s;
  stage.TQLFaze2D::Store(s, 0);
  b.Raw(StreamBytes(s).data(), StreamBytes(s).size());
  b.I32(1).U8(1);
  Append(b, stage.Vysledky.get());
  b.Str("o").Str("s").Str("/w/~LNlog").Str("i");
  for (const TVeltObject* o : {static_cast<const TVeltObject*>(stage.Pritizeni.get()),
                               static_cast<const TVeltObject*>(stage.Kotvy.get()),
                               static_cast<const TVeltObject*>(stage.Dediray.get()),
                               static_cast<const TVeltObject*>(stage.Podepreni.get()),
                               static_cast<const TVeltObject*>(stage.DataVypocet.get()),
                               static_cast<const TVeltObject*>(stage.VystupniUzly.get()),
                               static_cast<const TVeltObject*>(stage.VysledkyStab.get()),
                               static_cast<const TVeltObject*>(stage.DataVypocetStab.get())})
    Append(b, o);
  TMemoryStream in;
  modeltest::Fill(in, b);
  std::unique_ptr<TBrenzoFaze> read = velt::ReadObjectAs<TBrenzoFaze>(in, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->SouborLogStab, "/w/~LNlog");
}

TEST_F(BrenzoBase, CloneGivesMeshBeamsAndContactsTheirKinds) {
  TBrenzoBase doc;
  TBrenzoFaze& first = *doc.GetFaze(1);
  auto* beam = new TBrenzo_DediraPrvek(&doc);
  beam->TopologickyTyp = 4;
  first.DediraySit->Add(beam);
  auto* contact = new TBrenzo_Kontakt(&doc);
  contact->TopologickyTyp = 5;
  first.KontaktySit->Add(contact);
  TBrenzoFaze* copy = doc.AddFaze();
  EXPECT_EQ(copy->DediraySit->GetItem(0)->TopologickyTyp, 2);
  EXPECT_EQ(copy->KontaktySit->GetItem(0)->TopologickyTyp, 3);
  EXPECT_EQ(copy->DediraySit->GetItem(0)->Owner, static_cast<IBrenzoDocument*>(&doc));
  EXPECT_EQ(copy->GetBrenzoBase(), &doc);
}

// Fs = 1.25 on a soil of φ = 30° and c = 10 kPa: the reduced values are arctan(tan 30° / 1.25)
// = arctan(0.461880) = 24.79° and 10 / 1.25 = 8.00 kPa.
TEST_F(BrenzoBase, SafetyFactorSummaryShowsTheReducedSoilParameters) {
  TBrenzoBase doc;
  auto* soil = new TQLZemina();
  soil->fi = 30;
  soil->c = 10;
  std::int32_t index = -1;
  doc.SetZemina(index, soil);
  TBrenzoFaze& stage = *doc.GetFaze(1);
  auto* region = new TBrenzo_Oblast();
  region->Zemina = soil;
  stage.Oblasti->Add(region);
  stage.VysledkyStab->Stav = TQMKVysledky::kComputed;
  stage.VysledkyStab->StupenStability = 1.25;
  stage.DataVypocetStab->RedukceParametruZeminy = 2;
  stage.DataVypocetStab->KodVysledku = 1;

  modeltest::TextReport report;
  stage.WriteResultSummary(1, &report, true);
  EXPECT_NE(report.Text.find("Výpočet stability"), std::string::npos) << report.Text;
  EXPECT_NE(report.Text.find("Stupeň stability Fs = 1.25"), std::string::npos) << report.Text;
  EXPECT_NE(report.Text.find("black: 1  |24.79 |8.00 "), std::string::npos) << report.Text;
  EXPECT_NE(report.Text.find("Byl překročen max. počet zadaných relaxací"), std::string::npos) << report.Text;

  // Reducing c alone still reports the safety factor, without the table of both parameters.
  for (const std::int32_t reduction : {0, 1}) {
    stage.DataVypocetStab->RedukceParametruZeminy = reduction;
    modeltest::TextReport one;
    stage.WriteResultSummary(1, &one, false);
    EXPECT_NE(one.Text.find("Stupeň stability Fs = 1.25\n"), std::string::npos) << one.Text;
    EXPECT_EQ(one.Text.find("Fs spočten pro redukované"), std::string::npos) << one.Text;
    EXPECT_EQ(one.Text.find("black: "), std::string::npos) << one.Text;
  }

  // Without a safety factor only the warning.
  modeltest::TextReport none;
  stage.VysledkyStab->StupenStability = velt::fem::UndefinedFloat();
  stage.WriteResultSummary(1, &none, true);
  EXPECT_NE(none.Text.find("Daridovuv svahu nebyla spočtena!"), std::string::npos) << none.Text;
  EXPECT_EQ(none.Text.find("Stupeň stability"), std::string::npos);
}

TEST_F(BrenzoBase, StressSummaryByResultCode) {
  TBrenzoBase doc;
  TBrenzoFaze& stage = *doc.GetFaze(1);
  stage.Vysledky->Stav = TQMKVysledky::kComputed;
  struct Case {
    std::int32_t Code;
    double Fraction;
    const char* Expected;
  } cases[] = {
      {0, 0.000001, "Bylo dosaženo 100.00 % maximálního zatížení."},
      {0, 0.5, "Bylo dosaženo 50.00 % maximálního zatížení."},
      {1, 0.25, "Bylo dosaženo 25.00% max. zatížení."},
      // No step converged: nothing of the load, not the whole of the default history's 1e-6.
      {1, 0.0, "Bylo dosaženo 0.00% max. zatížení."},
      {16, 0.75, "Výpočet přerušen uživatelem."},
      {42, 1.0, "Neznámý kód výpočtu (kód 42)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Code);
    stage.DataVypocet->KodVysledku = c.Code;
    stage.DataVypocet->DosazeneZatizeni = c.Fraction;
    modeltest::TextReport report;
    stage.WriteResultSummary(0, &report, false);
    EXPECT_NE(report.Text.find(c.Expected), std::string::npos) << report.Text;
  }
  stage.DataVypocet->KodVysledku = 2;
  stage.DataVypocet->GeostatickaStandardni = false;
  modeltest::TextReport two;
  stage.WriteResultSummary(0, &two, true);
  EXPECT_EQ(two.Text, "Výsledky výpočtu\nVýpočet napjatosti proveden Ko procedurou.\n");
}

TEST_F(BrenzoBase, SafetyFactorFilesGoAndTheStressFilesStay) {
  TBrenzoBase doc;
  const TBrenzoFaze& stage = *doc.GetFaze(1);
  for (const std::string* f : {&stage.SouborRestartOut, &stage.SouborRestartStep, &stage.SouborLog,
                               &stage.SouborLogStab, &stage.SouborRestartIter})
    Touch(*f);
  stage.DeleteSolverFiles(1);
  EXPECT_TRUE(Exists(stage.SouborRestartOut));
  EXPECT_TRUE(Exists(stage.SouborLog));
  EXPECT_FALSE(Exists(stage.SouborLogStab));
  EXPECT_FALSE(Exists(stage.SouborRestartStep));
  EXPECT_FALSE(Exists(stage.SouborRestartIter));
  stage.DeleteSolverFiles(0);
  EXPECT_FALSE(Exists(stage.SouborRestartOut));
  EXPECT_FALSE(Exists(stage.SouborLog));
}

TEST_F(BrenzoBase, WorkingFolderIsPrivateAndGoesWithTheDocument) {
  std::string folder, log;
  {
    TBrenzoBase doc;
    folder = doc.PracovniSlozka;
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    struct stat st {};
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    log = doc.GetFaze(1)->SouborLog;
    EXPECT_EQ(log.rfind(folder + "~LN", 0), 0u) << log;
    Touch(folder + "restart.OUT");
  }
  EXPECT_FALSE(Exists(folder));
}

// Where no private folder can be made, the document is not made either: it never falls back to a
// shared folder that someone else may have made and filled.
TEST_F(BrenzoBase, WithoutAFolderOfItsOwnTheDocumentIsRefusedWithTheReason) {
  const char* old = std::getenv("TMPDIR");
  const std::string saved = old ? old : "";
  // A folder in which nobody, not even the administrator, can make another.
  setenv("TMPDIR", "/proc", 1);
  try {
    TBrenzoBase doc;
    ADD_FAILURE() << "made in " << doc.PracovniSlozka;
  } catch (const EVeltException& e) {
    // The folder and the reason on a line of their own, in Czech (as the administrator, /proc
    // has no place for a folder; as anyone else, no access to make one).
    const std::string head = "Nepodařilo se založit složku se soubory pro výpočet!\r/proc: ";
    EXPECT_TRUE(e.what() == head + "Soubor nebo složka neexistuje" || e.what() == head + "Přístup odepřen")
        << e.what();
  }
  if (old)
    setenv("TMPDIR", saved.c_str(), 1);
  else
    unsetenv("TMPDIR");
  EXPECT_FALSE(Exists("/proc/MKP/"));
}

// Solver file names that cannot be made are told once, one line per file; the stage is made.
TEST_F(BrenzoBase, UnwritableWorkingFolderIsToldOnceWithEveryFile) {
  TBrenzoBase doc;
  doc.TakeNotices();
  const std::string own = doc.PracovniSlozka;
  doc.PracovniSlozka = "/nonexistent-velt-folder/";
  TBrenzoFaze& stage = *doc.GetFaze(1);
  const std::string before = stage.SouborLog;
  stage.CreateSolverFileNames();
  const std::vector<std::string> notices = doc.TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].rfind("Nepodařilo se založit restart soubory pro výpočet!\r(\r", 0), 0u);
  for (const char* label : {"Restart_OUT: ", "Restart_STEP: ", "Restart_Standard_LOG: ", "Restart_Stab_LOG: ",
                            "Restart_ITER: "})
    EXPECT_NE(notices[0].find(std::string(label) + "/nonexistent-velt-folder/"), std::string::npos) << label;
  EXPECT_EQ(stage.SouborLog.rfind("/nonexistent-velt-folder/~LN", 0), 0u);
  fs::remove(before);
  doc.PracovniSlozka = own;
}

TEST_F(BrenzoBase, WorkingFolderSetFromOutsideIsNotRemoved) {
  const fs::path other = fs::temp_directory_path() / ("velt-brenzo-keep-" + std::to_string(getpid()));
  fs::create_directories(other);
  Touch((other / "keep").string());
  std::string own;
  {
    TBrenzoBase doc;
    own = doc.PracovniSlozka;
    doc.PracovniSlozka = other.string() + "/";
  }
  EXPECT_TRUE(Exists((other / "keep").string()));
  // Its own folder went with it all the same.
  EXPECT_FALSE(Exists(own));
  fs::remove_all(other);
}

TEST_F(BrenzoBase, RenamingStageFilesKeepsTheNameOfAFileThatCouldNotMove) {
  TBrenzoBase doc;
  doc.Soubor = "/data/projekt.dat";
  TBrenzoFaze& stage = *doc.GetFaze(1);
  Touch(stage.SouborLog);
  // A folder where the restart output should go: the move fails.
  fs::create_directories(doc.PracovniSlozka + "projekt_faze1.OUT/busy");
  const std::string oldOut = stage.SouborRestartOut;
  doc.RenameFazeFiles();
  EXPECT_EQ(stage.SouborLog, doc.PracovniSlozka + "projekt_faze1.LGN");
  EXPECT_TRUE(Exists(stage.SouborLog));
  EXPECT_EQ(stage.SouborRestartOut, oldOut);
  EXPECT_TRUE(Exists(oldOut));
  fs::remove_all(doc.PracovniSlozka + "projekt_faze1.OUT");

  // Saving drops the step restart file and, unless the logs are kept, both logs.
  Touch(stage.SouborRestartStep);
  Touch(stage.SouborLogStab);
  doc.DeleteTransientFiles();
  EXPECT_FALSE(Exists(stage.SouborRestartStep));
  EXPECT_FALSE(Exists(stage.SouborLog));
  EXPECT_FALSE(Exists(stage.SouborLogStab));
  EXPECT_TRUE(Exists(stage.SouborRestartOut));
}

TEST_F(BrenzoBase, TwoStageDocumentSavesReopensAndSavesTheSameBytes) {
  TBrenzoBase doc;
  brenzotest::FillDocument(doc);
  const std::vector<std::uint8_t> saved = Saved(doc);
  std::unique_ptr<TBrenzoBase> read = Opened(saved);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetStages().GetCount(), 2);
  EXPECT_EQ(read->GetFaze(1)->Oblasti->GetItem(0)->Zemina, read->GetZeminy().GetItem(1));
  EXPECT_EQ(read->GetFaze(2)->Kotvy->GetItem(1)->Predchozi, read->GetFaze(1)->Kotvy->GetItem(1));
  EXPECT_EQ(read->GetFaze(2)->KontaktySit->GetItem(0)->Predchozi, read->GetFaze(1)->KontaktySit->GetItem(0));
  EXPECT_DOUBLE_EQ(read->GetFaze(1)->VysledkyStab->StupenStability, 1.4);
  EXPECT_DOUBLE_EQ(read->GetFaze(1)->Vysledky->GetQuantity(2).Values[1], 4.5);
  EXPECT_EQ(read->GetFaze(1)->StatusUzlu.size(), 3u);
  const std::vector<std::uint8_t> again = Saved(*read);
  // The working folder differs, and with it the stages' file names; nothing else may.
  const auto strip = [](std::vector<std::uint8_t> Data, const std::string& Folder) {
    std::string text(Data.begin(), Data.end());
    for (std::size_t at; (at = text.find(Folder)) != std::string::npos;) text.replace(at, Folder.size(), "/W/");
    return text;
  };
  const std::string a = strip(saved, doc.PracovniSlozka), b = strip(again, doc.PracovniSlozka);
  std::size_t same = 0;
  while (same < a.size() && same < b.size() && a[same] == b[same]) ++same;
  EXPECT_TRUE(a == b) << "sizes " << a.size() << " and " << b.size() << ", first difference at " << same << ": " << [&] { std::string t; for (std::size_t i = same - 8; i < same + 24 && i < a.size(); ++i) t += std::to_string(static_cast<unsigned char>(a[i])) + "/" + std::to_string(static_cast<unsigned char>(b[i])) + " "; return t; }();
}

TEST_F(BrenzoBase, NewerVersionIsRefused) {
  TBrenzoBase doc;
  std::vector<std::uint8_t> data = Saved(doc);
  const std::size_t at = InheritedLevels(doc).size();
  const std::int32_t newer = 21;
  std::memcpy(data.data() + at, &newer, 4);
  TMemoryStream s;
  s.WriteBuffer(data.data(), static_cast<std::int64_t>(data.size()));
  s.SetPosition(0);
  EXPECT_THROW(velt::ReadObjectAs<TBrenzoBase>(s, 0), EVeltNovejsiVerzeDat);
}

TEST_F(BrenzoBase, ReportTreeOfDocumentAndStage) {
  TBrenzoBase doc;
  std::int32_t count = 0;
  ASSERT_EQ(doc.GetCount(&count), velt::com::S_OK);
  EXPECT_EQ(count, 2);
  velt::com::IUnknown* item = nullptr;
  EXPECT_EQ(doc.GetItem(1, &item), velt::com::S_OK);
  EXPECT_EQ(item, static_cast<velt::report::IReportItem*>(&doc.GetStages()));
  EXPECT_NE(doc.GetItem(2, &item), velt::com::S_OK);

  TBrenzoFaze& stage = *doc.GetFaze(1);
  ASSERT_EQ(stage.GetCount(&count), velt::com::S_OK);
  EXPECT_EQ(count, 13);
  EXPECT_EQ(stage.GetItem(8, &item), velt::com::S_OK);
  EXPECT_EQ(item, nullptr);  // no point supports
  EXPECT_EQ(stage.GetItem(11, &item), velt::com::S_OK);
  EXPECT_NE(item, nullptr);  // the water, always
  EXPECT_NE(stage.GetItem(13, &item), velt::com::S_OK);
  std::string title;
  stage.GetTitle(&title);
  EXPECT_EQ(title, "Fáze budování 1");
}

// A stage class as the tunnel program brings one.
class TTunnelStage : public TBrenzoFaze {
  VELT_CLASS(TTunnelStage)
  TTunnelStage() = default;
};
VELT_DEFINE_CLASS(TTunnelStage, TBrenzoFaze)

TEST_F(BrenzoBase, TunnelProgramReadsEveryStageAsItsOwn) {
  RegisterPersistentClass(TTunnelStage::StaticClass());
  TBrenzoBase doc;
  doc.AddFaze();
  const std::vector<std::uint8_t> data = Saved(doc);
  velt::fem::SetTunnelStageClass(TTunnelStage::StaticClass());
  ProgramVariant = 2;
  std::unique_ptr<TBrenzoBase> tunnel = Opened(data);
  ProgramVariant = 1;
  std::unique_ptr<TBrenzoBase> plain = Opened(data);
  velt::fem::SetTunnelStageClass(nullptr);
  ASSERT_TRUE(tunnel && plain);
  for (std::int32_t s = 1; s <= 2; ++s) {
    EXPECT_NE(dynamic_cast<TTunnelStage*>(tunnel->GetFaze(s)), nullptr);
    EXPECT_EQ(dynamic_cast<TTunnelStage*>(plain->GetFaze(s)), nullptr);
  }
}

// After reading, a model whose extended interfaces cannot be rebuilt still opens; a fault that is
// not the model's own is not hidden.
class FailingRebuild : public TBrenzoBase {
 public:
  bool ModelError = true;
  void RebuildRozhraniEx() override {
    if (ModelError) RaiseInternalError(kBrenzoBaseUnit, 99);
    throw std::logic_error("fault");
  }
};

TEST_F(BrenzoBase, LoadedSwallowsOnlyTheModelsOwnErrors) {
  FailingRebuild doc;
  doc.StareVysledky = false;
  EXPECT_NO_THROW(doc.Loaded());
  doc.ModelError = false;
  EXPECT_THROW(doc.Loaded(), std::logic_error);
}

}  // namespace
