// The excavation-settlement job of the tests' data whose every list holds an item, data/rich.qvy:
// two soils over two layers, two openings, and two analyses of the trough (one with a surcharge, one
// with an entered displacement of the crown), both computed. The sweeps of every stored number run
// it; this test keeps it rich. Run with VELT_RICH_JOB_DIR set to a folder, it makes the job there
// again through the window as a user enters it (the file then goes to
// tests/programs/Lorvin/data/rich.qvy).

#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "LorvinTestSupport.h"
#include "RCEdits.h"
#include "RodidZ_Geometrie.h"
#include "RodidZ_Main.h"
#include "RodidZ_Vypocet.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::rodid;

const std::string kRichJob = VELT_SOURCE_DIR "/tests/programs/Lorvin/data/rich.qvy";

struct MessageLog {
  std::vector<std::string> Texts;
  MessageLog() {
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      Texts.push_back(R.text);
      return DefaultMessageResult(R.buttons);
    });
  }
  ~MessageLog() { SetMessageBoxAnswerer(nullptr); }
};

struct Window {
  Window() {
    SetModuleVersionInfo({"VELT", "Rodid", "VELT Rodid", "1.0.0.0"});
    SetCommandLineArgs({"Lorvin"});
    Form = std::make_unique<TForm_Main>();
    Form->resize(1024, 768);
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
  }
  TRodidBase& Doc() { return *Form->GetDocument(); }
  template <class Frame>
  Frame* Enter(std::int32_t Mode) {
    Form->ModeButtons[Mode]->click();
    QApplication::processEvents();
    return dynamic_cast<Frame*>(Form->ModeFrame(Mode));
  }
  lorvintest::CzechTexts texts;
  MessageLog log;
  std::unique_ptr<TForm_Main> Form;
};

void Type(TFloatEdit* Edit, double Value) {
  Edit->SetValue(Value);
  if (Edit->OnChangedValue) Edit->OnChangedValue(Edit);
  QApplication::processEvents();
}

// The job as a user enters it through the window's modes.
void MakeRichJob(Window& W) {
  TRodidFaze& stage = *W.Doc().GetAktRodidFaze();
  auto soil = [&](const char* Name, double Fi, double Gama) {
    auto* s = new TQLZemina;
    s->Nazev = Name;
    s->fi = Fi;
    s->gama = s->gama_sat = Gama;
    s->SetNesoudrzna(true);
    std::int32_t index = -1;
    W.Doc().SetZemina(index, s);
    return s;
  };
  stage.GetRozhrani().GetRozhrani(0)->Zemina = soil("Hlína", 25, 20);
  const std::int32_t at = stage.AddRozhrani(1.5);
  stage.GetRozhrani().GetRozhrani(at)->Zemina = soil("Písek", 32, 19);
  stage.PrirazeniChanged();
  auto* geometry = W.Enter<TSubForm_RodidGeometrie>(kModeGeometrie);
  ASSERT_NE(geometry, nullptr);
  geometry->RB_DvaOtvory->click();
  Type(geometry->FE_VzdalMeziVyruby, 2);
  Type(geometry->FE_MocnostNadlozi, 3);
  auto* analysis = W.Enter<TSubForm_RodidVypocet>(kModeVypocet);
  ASSERT_NE(analysis, nullptr);
  Type(analysis->FE_PritizeniPovrchu, 25);
  analysis->BB_Pridat->click();
  QApplication::processEvents();
  analysis->CB_ZadatPosunVyrubu->click();
  Type(analysis->FE_PosunVyrubu, 12);
}

TEST(ExcavationRichJob, EveryListHoldsAnItemAndTheAnalysesHaveRun) {
  if (const char* dir = std::getenv("VELT_RICH_JOB_DIR")) {
    Window w;
    MakeRichJob(w);
    ASSERT_TRUE(w.Form->SaveToFile(std::string(dir) + "/rich.qvy"));
  }
  Window w;
  ASSERT_TRUE(w.Form->LoadFromFile(kRichJob));
  const TRodidBase& doc = w.Doc();
  const TRodidFaze& stage = *doc.GetAktRodidFaze();
  EXPECT_EQ(doc.GetZeminy().GetCount(), 2);
  EXPECT_EQ(stage.GetRozhrani().GetCount(), 2);
  EXPECT_FALSE(doc.GetGeometrie().JedenOtvor);
  const TRodidVypocetList& analyses = stage.GetVypocty();
  ASSERT_EQ(analyses.GetCount(), 2);
  const TRodidVypocet& surcharged = *analyses.GetVypocet(1);
  const TRodidVypocet& entered = *analyses.GetVypocet(2);
  EXPECT_EQ(surcharged.PritizeniPovrchu, 25);
  EXPECT_FALSE(surcharged.ZadatPosunVyrubu);
  EXPECT_TRUE(entered.ZadatPosunVyrubu);
  EXPECT_EQ(entered.PosunVyrubu, 12);
  for (const TRodidVypocet* a : {&surcharged, &entered}) {
    EXPECT_GT(a->Kotlina->GetCount(), 0);
    EXPECT_GT(a->SirkaKotliny, 0);
    EXPECT_EQ(a->Vysledky.size(), 4u);
  }
  EXPECT_TRUE(w.log.Texts.empty()) << w.log.Texts.front();
}

}  // namespace
