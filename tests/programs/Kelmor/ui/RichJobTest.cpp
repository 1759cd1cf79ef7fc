// The micropile job of the tests' data whose every list holds an item, data/rich.qmp: two soils
// over two layers (the lower one picked in the assignment), the worked example's tube, the load,
// the water table, and a cross-section case and a root case computed. The sweeps of every stored
// number run it; this test keeps it rich. Run with VELT_RICH_JOB_DIR set to a folder, it makes the
// job there again through the window as a user enters it (the file then goes to
// tests/programs/Kelmor/data/rich.qmp).

#include "GridClicks.h"
#include "KelmorWindow.h"
#include "QLZ_Prirazeni_1D.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace velt;
using namespace velt::mp;
using kelmortest::MessageLog;
using kelmortest::Window;

const std::string kRichJob = VELT_SOURCE_DIR "/tests/programs/Kelmor/data/rich.qmp";

// The job as a user enters it through the window's modes.
void MakeRichJob(Window& W) {
  W.SandAndTube();
  TQLZemina* clay = kelmortest::NewSoil("Jíl", 22, 12, 20);
  std::int32_t index = -1;
  W.Doc().SetZemina(index, clay);
  auto* lower = new TQLRozhrani1D;
  lower->Hloubka = 3;
  lower->Zemina = clay;
  W.Stage().GetRozhrani().Add(lower);
  W.Stage().PrirazeniChanged();
  TSedVoda& water = W.Stage().GetVoda();
  water.JeHPV = true;
  water.HloubkaHPV = 2;
  W.Stage().VodaChanged();
  auto* assignment = W.Enter<TSubForm_Prirazeni1D>(kModePrirazeni);
  ASSERT_NE(assignment, nullptr);
  velt::test::ClickCell(*assignment->CG_PrirazeniZemin, 1, 0);
  for (std::int32_t mode : {kModeZatizeni, kModeVypPrurez, kModeVypKoren}) ASSERT_NE(W.Enter<QWidget>(mode), nullptr);
}

TEST(MicropileRichJob, EveryListHoldsAnItemAndTheAnalysesHaveRun) {
  if (const char* dir = std::getenv("VELT_RICH_JOB_DIR")) {
    Window w;
    MessageLog log;
    w.Form->resize(1024, 768);
    MakeRichJob(w);
    ASSERT_TRUE(w.Form->SaveToFile(std::string(dir) + "/rich.qmp"));
  }
  Window w;
  MessageLog log;
  ASSERT_TRUE(w.Form->LoadFromFile(kRichJob));
  const TMPFaze& stage = w.Stage();
  EXPECT_EQ(w.Doc().GetZeminy().GetCount(), 2);
  ASSERT_EQ(stage.GetRozhrani().GetCount(), 2);
  EXPECT_EQ(stage.GetRozhrani().GetRozhrani(1)->Flags & 1, 1);
  EXPECT_TRUE(stage.GetVoda().JeHPV);
  EXPECT_GE(stage.GetPrurezy().GetCount(), 1);
  EXPECT_GE(stage.GetKoreny().GetCount(), 1);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// A user's job holding interface 2 at -0.01 m, above interface 1 at the surface: its dialog offers
// only depths between its neighbours, 0 and 200 m, so the job is refused on opening with the
// interface's depth and that range, and the job in use stays.
TEST(MicropileInterfaces, AJobWithAnInterfaceAboveTheOneBeforeItIsRefusedOnOpening) {
  Window w;
  MessageLog log;
  EXPECT_FALSE(w.Form->LoadFromFile(VELT_SOURCE_DIR "/tests/programs/Kelmor/data/Kelmor-interface-2-above-interface-1.qmp"));
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts.front(),
            "Chyba při čtení souboru!\rChyba čtení: Hloubka rozhraní 2 = -0.01 leží mimo rozsah (0.00, 200.00).");
  EXPECT_EQ(w.Stage().GetRozhrani().GetCount(), 1);
}

}  // namespace
