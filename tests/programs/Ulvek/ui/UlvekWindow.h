#pragma once
// The soil-nailing main window as the program shows it, with the message boxes and file dialogs
// answered by the test, and a valid job: one sand assigned to the profile's layer.

#include "FileDialogs.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "UlvekTestSupport.h"
#include "VoviZ_Main.h"

#include <QApplication>
#include <QToolButton>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace ulvektest {

using namespace velt;

// Every message box, answered by the next of Answers, else by its default button.
struct MessageLog {
  std::vector<std::string> Texts;
  std::deque<int> Answers;
  MessageLog() {
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      Texts.push_back(R.text);
      if (Answers.empty()) return DefaultMessageResult(R.buttons);
      const int answer = Answers.front();
      Answers.pop_front();
      return answer;
    });
  }
  ~MessageLog() { SetMessageBoxAnswerer(nullptr); }
};

struct Window {
  Window() {
    SetModuleVersionInfo({"VELT", "Vovi", "VELT Vovi", "1.0.0.0"});
    SetCommandLineArgs({"Ulvek"});
    Form = std::make_unique<velt::vovi::TForm_Main>();
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
  }
  TVoviBase& Doc() { return *Form->GetDocument(); }
  QToolButton* Button(std::int32_t Mode) { return Form->ModeButtons[Mode]; }
  // A sand (phi 30, c 0, gamma 18, no wall friction) in the profile's one layer: valid input.
  void AssignSoil() {
    auto* soil = new TQLZemina;
    soil->Nazev = "Písek";
    soil->fi = 30;
    soil->c = 0;
    soil->gama = 18;
    soil->gama_sat = 20;
    soil->ny = 0.3;
    soil->delta = soil->delta_a = soil->delta_p = 0;
    soil->SetNesoudrzna(true);
    std::int32_t index = -1;
    Doc().SetZemina(index, soil);
    Doc().GetAktVoviFaze()->GetRozhrani().GetRozhrani(0)->Zemina = soil;
    Doc().GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
    Doc().GeometryChanged();
  }
  CzechTexts texts;
  std::unique_ptr<velt::vovi::TForm_Main> Form;
};

}  // namespace ulvektest
