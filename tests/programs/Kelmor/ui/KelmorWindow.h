#pragma once
// The micropile program's main window as the program shows it, with the message boxes answered
// by the test, and a job over one sand (gamma 18, phi 30, c 0) from the terrain down.

#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "KelmorTestSupport.h"
#include "MPZ_Main.h"
#include "ProfilDocs.h"

#include <QApplication>
#include <QToolButton>

#include <memory>

namespace kelmortest {

using velt::test::MessageLog;

struct Window {
  Window() {
    velt::SetModuleVersionInfo({"VELT", "Zurudedoder", "VELT Zurudedoder", "1.0.0.0"});
    velt::SetCommandLineArgs({"Kelmor"});
    Form = std::make_unique<velt::mp::TForm_Main>();
    Form->resize(1200, 800);
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    velt::SetCommandLineArgs({});
  }
  TMPBase& Doc() { return *Form->GetDocument(); }
  TMPFaze& Stage() { return *Doc().GetAktMPFaze(); }
  template <class Frame>
  Frame* Enter(std::int32_t Mode) {
    Form->ModeButtons[static_cast<std::size_t>(Mode)]->click();
    QApplication::processEvents();
    return dynamic_cast<Frame*>(Form->CurrentFrame());
  }
  // The sand assigned to the one layer, the worked example's tube.
  void Sand() {
    TQLZemina* soil = NewSoil("Písek", 30, 0, 18);
    std::int32_t index = -1;
    Doc().SetZemina(index, soil);
    Stage().GetRozhrani().GetRozhrani(Stage().GetRozhrani().GetBaseIndex())->Zemina = soil;
  }
  void SandAndTube() {
    Sand();
    Doc().GetGeometrie().Trubka = Tube108x16();
  }
  CzechTexts texts;
  std::unique_ptr<velt::mp::TForm_Main> Form;
};

}  // namespace kelmortest
