// The spread-footing job of the tests' data whose every list holds an item, data/rich.qpa: two
// soils over two layers, a design and a service load, the water table, a gravel-sand cushion of its
// own soil, a surcharge beside the footing, and the bearing capacity, the settlement and the
// reinforcement computed. The sweeps of every stored number run it; this test keeps it rich. Run
// with VELT_RICH_JOB_DIR set to a folder, it makes the job there again through the window as a
// user enters it (the file then goes to tests/programs/Zarvok/data/rich.qpa).

#include "Sed_Pritizeni.h"
#include "ZarvokWindow.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace velt::footing;
using zarvoktest::MessageLog;
using zarvoktest::Window;

const std::string kRichJob = VELT_SOURCE_DIR "/tests/programs/Zarvok/data/rich.qpa";

void Enter(Window& W, std::int32_t Mode) {
  W.Button(Mode)->click();
  QApplication::processEvents();
}

// The job as a user enters it through the window's modes.
void MakeRichJob(Window& W) {
  W.AssignSand();
  auto* gravel = new TQLZemina;
  gravel->Nazev = "Štěrk";
  gravel->fi = 38;
  gravel->gama = gravel->gama_sat = 21;
  gravel->Edef = 80;
  std::int32_t index = -1;
  W.Doc().SetZemina(index, gravel);
  const std::int32_t at = W.Stage().AddRozhrani(4);
  W.Stage().GetRozhrani().GetRozhrani(at)->Zemina = gravel;
  W.Stage().PrirazeniChanged();
  W.AddLoad(600, true, "ZS1");
  W.AddLoad(450, false, "ZS2");
  TSedZatizeni& design = *W.Stage().GetZatizeni().GetItem(1);
  design.Mx = 40;
  design.Hx = 20;
  W.Stage().ZatizeniChanged(1);
  TSedVoda& water = W.Stage().GetVoda();
  water.JeHPV = true;
  water.HloubkaHPV = 3;
  W.Stage().VodaChanged();
  TVudidSterkPolstar& cushion = W.Doc().GetSterkPolstar();
  cushion.Zadano = true;
  cushion.Zemina = gravel;
  cushion.h_sp = 1;
  W.Doc().CushionChanged();
  auto* surcharge = new TSedPritizeni;
  surcharge->Nazev = "P1";
  surcharge->Stred = {3, 0};
  surcharge->RozmerX = surcharge->RozmerY = 2;
  surcharge->Velikost = 30;
  surcharge->Hloubka = 0.5;
  ComputeCorners(*surcharge);
  W.Stage().GetSedPritizeni().Add(surcharge);
  W.Stage().SedPritizeniChanged(W.Stage().GetSedPritizeni().GetLastIndex());
  for (std::int32_t mode : {kModePritizeni, kMode1MS, kMode2MS, kModeDimenzace}) Enter(W, mode);
}

TEST(FootingRichJob, EveryListHoldsAnItemAndTheAnalysesHaveRun) {
  if (const char* dir = std::getenv("VELT_RICH_JOB_DIR")) {
    Window w;
    MessageLog log;
    w.Form->resize(1024, 768);
    MakeRichJob(w);
    ASSERT_TRUE(w.Form->SaveToFile(std::string(dir) + "/rich.qpa"));
  }
  Window w;
  MessageLog log;
  ASSERT_TRUE(w.Form->LoadFromFile(kRichJob));
  const TVudidBase& doc = w.Doc();
  const TVudidFaze& stage = *doc.GetAktVudidFaze();
  EXPECT_EQ(doc.GetZeminy().GetCount(), 2);
  EXPECT_EQ(stage.GetRozhrani().GetCount(), 2);
  EXPECT_EQ(stage.GetZatizeni().GetCount(), 2);
  EXPECT_TRUE(stage.GetVoda().JeHPV);
  EXPECT_TRUE(doc.GetSterkPolstar().Zadano);
  EXPECT_NE(doc.GetSterkPolstar().Zemina, nullptr);
  EXPECT_EQ(stage.GetSedPritizeni().GetCount(), 1);
  EXPECT_GE(stage.Get1MS().GetCount(), 1);
  EXPECT_GE(stage.Get2MS().GetCount(), 1);
  EXPECT_GE(stage.GetDimenzace().GetCount(), 1);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

}  // namespace
