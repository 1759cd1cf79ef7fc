#pragma once
// The rock-slope main window as the program shows it, with the message boxes answered by the
// test, and a slope for it: a terrain rising to the right from (0, 0) to the crest (10, 10) and
// on to (20, 10).

#include "DiDodiZ_Main.h"
#include "JorvekTestSupport.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"

#include <QApplication>
#include <QToolButton>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace jorvektest {

// Every message box, answered by the next of Answers, else by its default button.
struct MessageLog {
  std::vector<std::string> Texts;
  std::deque<int> Answers;
  MessageLog() {
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& R) {
      Texts.push_back(R.text);
      if (Answers.empty()) return velt::DefaultMessageResult(R.buttons);
      const int answer = Answers.front();
      Answers.pop_front();
      return answer;
    });
  }
  ~MessageLog() { velt::SetMessageBoxAnswerer(nullptr); }
};

inline std::unique_ptr<TDiDodiBase> Slope() { return Document(0, 20, {{0, 0}, {10, 10}, {20, 10}}); }

struct Window {
  explicit Window(std::unique_ptr<TDiDodiBase> Doc = nullptr) {
    velt::SetModuleVersionInfo({"VELT", "DiDodi", "VELT DiDodi", "1.0.0.0"});
    velt::SetCommandLineArgs({"Jorvek"});
    Form = std::make_unique<velt::didodi::TForm_Main>();
    Form->show();
    QApplication::processEvents();
    if (Doc) Form->SetDocument(std::move(Doc));
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    velt::SetCommandLineArgs({});
  }
  TDiDodiBase& Doc() { return *Form->GetDocument(); }
  TDiDodiFaze& Faze() { return *Doc().GetAktDiDodiFaze(); }
  QToolButton* Button(std::int32_t Mode) { return Form->ModeButtons[Mode]; }
  template <class Frame>
  Frame* Open(std::int32_t Mode) {
    Form->ModeClick(Mode);
    QApplication::processEvents();
    return dynamic_cast<Frame*>(Form->CurrentFrame());
  }
  Texts texts;
  std::unique_ptr<velt::didodi::TForm_Main> Form;
};

}  // namespace jorvektest
