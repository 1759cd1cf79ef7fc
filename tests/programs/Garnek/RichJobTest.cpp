// The settlement job of the tests' data whose every list holds an item, data/rich.qpo: two soils
// over two layers on a coarse grid, a second stage with a strip load, a raised water table and an
// embankment layer, both stages computed. The sweeps of every stored number run it; this test
// keeps it rich. Run with VELT_RICH_JOB_DIR set to a folder, it makes the job there again through
// the window as a user enters it (the file then goes to tests/programs/Garnek/data/rich.qpo).

#include "DeviruZ_Main.h"
#include "GarnekDocuments.h"
#include "GarnekTestSupport.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "ProfilDocs.h"
#include "QL_Nasep.h"
#include "QL_RadaBodu.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Voda_2D.h"
#include "QL_Zeminy.h"

#include <QApplication>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace velt;
using namespace velt::deviru;
using velt::test::MessageLog;

const std::string kRichJob = VELT_SOURCE_DIR "/tests/programs/Garnek/data/rich.qpo";

struct Window {
  Window() {
    reporttexts::Install(garnektest::Units());
    SetReportTextLookup(garnektest::CzechText);
    SetModuleVersionInfo({"VELT", "Deviru", "VELT Deviru", "1.0.0.0"});
    SetCommandLineArgs({"Garnek"});
    Form = std::make_unique<TForm_Main>();
    Form->resize(1024, 768);
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
    SetReportTextLookup(nullptr);
  }
  TDeviruBase& Doc() { return *Form->GetDocument(); }
  std::unique_ptr<TForm_Main> Form;
};

// The job as a user enters it through the window's modes.
void MakeRichJob(Window& W) {
  TDeviruBase& doc = W.Doc();
  garnektest::MakeLevelGround(doc, -20, 20, 20, 4, 8);
  TQLZemina* sand = garnektest::AddSoil(doc, 19, 25, 0.3);
  sand->Nazev = "Písek";
  auto lower = std::make_unique<TQLRozhrani2D>(-20.0, 20.0);
  for (std::int32_t i = lower->GetBaseIndex(); i <= lower->GetLastIndex(); ++i) lower->SetPointY(i, -3);
  lower->Zemina = sand;
  doc.GetRozhrani().Add(std::unique_ptr<TVeltObject>(lower.release()));
  doc.ProfilChanged();
  W.Form->StageChanged();
  W.Form->TB_Faze_AddClick();
  TDeviruFaze& second = *doc.GetAktDeviruFaze();
  garnektest::AddStrip(second, -5, 10, 50);
  second.GetVoda().TypVody = 1;
  second.GetVoda().HPV = TQLRadaBodu::CreateAtHeight(-20, 20, -1);
  second.VodaChanged();
  second.AddVrstvaNaspu(1);
  second.NasepChanged();
  W.Form->ModeClick(kModeVypocet);
  QApplication::processEvents();
  W.Form->TB_FazeClick(1);
  QApplication::processEvents();
  W.Form->TB_FazeClick(2);
  QApplication::processEvents();
}

TEST(SettlementRichJob, EveryListHoldsAnItemAndTheAnalysesHaveRun) {
  if (const char* dir = std::getenv("VELT_RICH_JOB_DIR")) {
    Window w;
    MessageLog log;
    MakeRichJob(w);
    ASSERT_TRUE(w.Form->SaveToFile(std::string(dir) + "/rich.qpo"));
  }
  Window w;
  MessageLog log;
  ASSERT_TRUE(w.Form->LoadFromFile(kRichJob));
  const TDeviruBase& doc = w.Doc();
  EXPECT_EQ(doc.GetZeminy().GetCount(), 2);
  EXPECT_EQ(doc.GetRozhrani().GetCount(), 2);
  ASSERT_EQ(doc.GetFazeList().GetCount(), 2);
  const TDeviruFaze& second = *doc.GetDeviruFaze(2);
  EXPECT_EQ(second.GetPritizeni().GetCount(), 1);
  EXPECT_EQ(second.GetVoda().TypVody, 1);
  EXPECT_GE(second.GetNasep().Vrstvy->GetCount(), 1);
  for (std::int32_t s = 1; s <= 2; ++s) {
    EXPECT_TRUE(doc.GetDeviruFaze(s)->Spocteno) << s;
    EXPECT_GT(doc.GetDeviruFaze(s)->GetRadaSednuti().GetCount(), 0) << s;
  }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// The results net's job, data/strip-water-lowered.qpo, whose printed results are summed by hand:
// a level terrain at 0 over −20 .. 20 of one soil (γ = γsat = 20 kN/m3, buoyancy by γsat − 10,
// m 0.1, Eoed 5 MPa entered), the grid 2 m by 1 m, 20 m deep; the water table at −1 in stages 1
// and 2; stage 2 a strip of 100 kPa over −2 .. 2; stage 3 the water table lowered to −3. The
// drawing shows the settlement against the previous stage in medium labels; stage 3 is open.
void MakeNetJob(Window& W) {
  TDeviruBase& doc = W.Doc();
  garnektest::MakeLevelGround(doc, -20, 20, 2, 1, 20);
  TQLZemina& soil = *doc.GetZeminy().GetZemina(doc.GetZeminy().GetBaseIndex());
  soil.Nazev = "Hlína";
  soil.gama = soil.gama_sat = 20;
  soil.SetVztlak10(true);
  soil.m = 0.1;
  soil.Eoed = 5;
  doc.ProfilChanged();
  W.Form->StageChanged();
  const auto water = [](TDeviruFaze& Stage, double Level) {
    Stage.GetVoda().TypVody = 1;
    Stage.GetVoda().HPV = TQLRadaBodu::CreateAtHeight(-20, 20, Level);
    Stage.VodaChanged();
  };
  water(*doc.GetAktDeviruFaze(), -1);
  W.Form->TB_Faze_AddClick();
  water(*doc.GetAktDeviruFaze(), -1);
  garnektest::AddStrip(*doc.GetAktDeviruFaze(), -2, 4, 100);
  W.Form->TB_Faze_AddClick();
  water(*doc.GetAktDeviruFaze(), -3);
  doc.GetNastaveniKresby().VelikostPopisu = 4;
  doc.GetNastaveniKresby().SetCelkSednuti(false);
  W.Form->ModeClick(kModeVypocet);
  QApplication::processEvents();
}

TEST(SettlementRichJob, TheNetJobHoldsItsThreeStages) {
  const std::string job = VELT_SOURCE_DIR "/tests/programs/Garnek/data/strip-water-lowered.qpo";
  if (const char* dir = std::getenv("VELT_NET_JOB_DIR")) {
    Window w;
    MessageLog log;
    MakeNetJob(w);
    ASSERT_TRUE(w.Form->SaveToFile(std::string(dir) + "/strip-water-lowered.qpo"));
  }
  Window w;
  MessageLog log;
  ASSERT_TRUE(w.Form->LoadFromFile(job));
  const TDeviruBase& doc = w.Doc();
  ASSERT_EQ(doc.GetFazeList().GetCount(), 3);
  EXPECT_EQ(doc.GetAktDeviruFaze()->Position(), 3);
  const double levels[] = {-1, -1, -3};
  for (std::int32_t s = 1; s <= 3; ++s) {
    const TDeviruFaze& stage = *doc.GetDeviruFaze(s);
    ASSERT_EQ(stage.GetVoda().TypVody, 1) << s;
    EXPECT_EQ(stage.GetVoda().HPV->GetPoint(stage.GetVoda().HPV->GetBaseIndex()).Y, levels[s - 1]) << s;
    EXPECT_EQ(stage.GetPritizeni().GetCount(), s == 1 ? 0 : 1) << s;
  }
  EXPECT_EQ(doc.GetNastaveniKresby().VelikostPopisu, 4);
  EXPECT_FALSE(doc.GetNastaveniKresby().CelkSednuti());
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

}  // namespace
