#pragma once
// The pile program's main window as the program shows it, with the message boxes answered by
// the test, and a job over one clay (phi 0, c 50 kPa, gamma 20) from the terrain down.

#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "PileTestSupport.h"
#include "ProfilDocs.h"
#include "ZiviraZ_Main.h"

#include <QApplication>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

namespace tormeltest {

using namespace velt;

using velt::test::MessageLog;

struct Window {
  Window() {
    SetModuleVersionInfo({"VELT", "Pilota", "VELT Pilota", "1.0.0.0"});
    SetCommandLineArgs({"Tormel"});
    Form = std::make_unique<velt::pilota::TForm_Main>();
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
  }
  TPilotaBase& Doc() { return *Form->GetDocument(); }
  TPilotaFaze& Stage() { return *Doc().GetAktPilotaFaze(); }
  QToolButton* Button(std::int32_t Mode) { return Form->ModeButtons[Mode]; }
  void AssignClay() {
    auto* soil = new TQLZemina;
    soil->Nazev = "Jíl";
    soil->fi = 0;
    soil->c = 50;
    soil->gama = soil->gama_sat = 20;
    std::int32_t index = -1;
    Doc().SetZemina(index, soil);
    Stage().GetRozhrani().GetRozhrani(0)->Zemina = soil;
  }
  void AddLoad(double N, const std::string& Name = "ZS") {
    auto* load = new TSedZatizeni;
    load->N = N;
    load->Nazev = Name;
    std::int32_t index = -1;
    Stage().SetZatizeni(index, load);
  }
  piletest::CzechTexts texts;
  std::unique_ptr<velt::pilota::TForm_Main> Form;
};

}  // namespace tormeltest
