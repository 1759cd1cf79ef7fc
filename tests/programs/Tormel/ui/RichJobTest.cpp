// The pile job of the tests' data whose every list holds an item, data/rich.qpi: two soils over two
// layers, one load, the water table and the incompressible subsoil, a vertical record of each
// method, a horizontal record with its reinforcement checked and a finite-element record, all
// computed. The sweeps of every stored number run it; this test keeps it rich. Run with
// VELT_RICH_JOB_DIR set to a folder, it makes the job there again through the window as a user
// enters it (the file then goes to tests/programs/Tormel/data/rich.qpi).

#include "PilotaZ_Geometrie.h"
#include "PilotaZ_SvislaUnos.h"
#include "PilotaZ_SvislaUnosMKP.h"
#include "PilotaZ_VodorUnos.h"
#include "RCEdits.h"
#include "TormelWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace velt;
using namespace velt::pilota;
using tormeltest::MessageLog;
using tormeltest::Window;

const std::string kRichJob = VELT_SOURCE_DIR "/tests/programs/Tormel/data/rich.qpi";

template <class Frame>
Frame* Enter(Window& W, std::int32_t Mode) {
  W.Button(Mode)->click();
  QApplication::processEvents();
  return dynamic_cast<Frame*>(W.Form->CurrentFrame());
}

// The user types Value into Edit and leaves it.
void Type(TFloatEdit* Edit, double Value) {
  Edit->SetValue(Value);
  if (Edit->OnChangedValue) Edit->OnChangedValue(Edit);
  QApplication::processEvents();
}

// The job as a user enters it through the window's modes: a short pile and a coarse
// finite-element curve, so that the results stay few.
void MakeRichJob(Window& W) {
  auto* geometry = Enter<TSubForm_Pilota_Geometrie>(W, kModeGeometrie);
  ASSERT_NE(geometry, nullptr);
  Type(geometry->FE_DelkaZivira, 4);
  Type(geometry->FE_Vysazeni, 0.5);
  W.AssignClay();
  auto* sand = new TQLZemina;
  sand->Nazev = "Písek";
  sand->fi = 32;
  sand->c = 0;
  sand->gama = 19;
  sand->gama_sat = 21;
  sand->Edef = 20;
  std::int32_t index = -1;
  W.Doc().SetZemina(index, sand);
  const std::int32_t at = W.Stage().AddRozhrani(4);
  W.Stage().GetRozhrani().GetRozhrani(at)->Zemina = sand;
  W.Stage().RozhraniChanged(at);
  W.AddLoad(900, "ZS1");
  TSedZatizeni& load = *W.Stage().GetZatizeni().GetItem(W.Stage().GetZatizeni().GetBaseIndex());
  load.Hy = 30;
  load.Mx = 40;
  W.Stage().ZatizeniChanged(W.Stage().GetZatizeni().GetBaseIndex());
  TSedVoda& water = W.Stage().GetVoda();
  water.JeHPV = true;
  water.HloubkaHPV = 3;
  water.JeNP = true;
  water.HloubkaNP = 14;
  W.Stage().VodaChanged();
  auto* vertical = Enter<TSubForm_SvislaUnos>(W, kModeSvislaUnos);
  ASSERT_NE(vertical, nullptr);
  for (std::int32_t method : {TPilota_SvislaUnos::kZatezovaciKrivka, TPilota_SvislaUnos::kOprena}) {
    vertical->BB_Posouzeni_Add->click();
    vertical->CX_TypVypoctu->setCurrentIndex(method);
    emit vertical->CX_TypVypoctu->activated(method);
    QApplication::processEvents();
  }
  auto* horizontal = Enter<TSubForm_VodorUnos>(W, kModeVodorUnos);
  ASSERT_NE(horizontal, nullptr);
  horizontal->CX_TypVypoctu->setCurrentIndex(TPilota_VodorUnos::kKhKonstantni);
  horizontal->FE_ChangedValue();
  auto* fem = Enter<TSubForm_SvislaUnosMKP>(W, kModeMKP);
  ASSERT_NE(fem, nullptr);
  Type(fem->IE_PocetPrirZat, 3);
  Type(fem->FE_Pomer_l_d, 2.9);
}

TEST(PileRichJob, EveryListHoldsAnItemAndTheAnalysesHaveRun) {
  if (const char* dir = std::getenv("VELT_RICH_JOB_DIR")) {
    Window w;
    MessageLog log;
    w.Form->resize(1024, 768);
    MakeRichJob(w);
    ASSERT_TRUE(w.Form->SaveToFile(std::string(dir) + "/rich.qpi"));
  }
  Window w;
  MessageLog log;
  ASSERT_TRUE(w.Form->LoadFromFile(kRichJob));
  const TPilotaBase& doc = w.Doc();
  const TPilotaFaze& stage = *doc.GetAktPilotaFaze();
  EXPECT_GE(doc.GetZeminy().GetCount(), 2);
  EXPECT_GE(stage.GetRozhrani().GetCount(), 2);
  EXPECT_GE(stage.GetZatizeni().GetCount(), 1);
  EXPECT_TRUE(stage.GetVoda().JeHPV && stage.GetVoda().JeNP);
  ASSERT_EQ(stage.GetSvislaUnos().GetCount(), 3);
  for (std::int32_t method = 0; method < 3; ++method)
    EXPECT_EQ(static_cast<const TPilota_SvislaUnos*>(stage.GetSvislaUnos().At(method))->TypVypoctu, method);
  ASSERT_GE(stage.GetVodorUnos().GetCount(), 1);
  const auto& horizontal = *static_cast<const TPilota_VodorUnos*>(stage.GetVodorUnos().At(0));
  EXPECT_TRUE(horizontal.Spocteno);
  EXPECT_TRUE(horizontal.Zelezobeton);
  ASSERT_GE(stage.GetMKPSvislaUnos().GetCount(), 1);
  EXPECT_TRUE(stage.GetMKPSvislaUnos().GetMKP(1)->Spocteno);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}


}  // namespace
