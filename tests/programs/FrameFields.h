#pragma once
// How the sweeps through a program window's input frames walk them, as a user does: the modes
// whose buttons are enabled are entered one by one, every option of a frame is ticked so that the
// fields it opens are shown too, and the numeric fields the user can type into are the frame's
// visible, enabled, writable float edits outside its grids. A mode's frame is made again when
// the mode is entered again, so a sweep finds its fields anew after anything that may rebuild it.

#include "FieldTyping.h"
#include "KVMessage.h"
#include "ProgramWindow.h"
#include "RCEdits.h"

#include <QApplication>
#include <QCheckBox>
#include <QList>
#include <QPointer>
#include <QToolButton>

#include <cstdint>
#include <string>
#include <vector>

namespace velt::test {

// Every box the window shows while it lives, as "caption|text", answered with its default button.
class TBoxes {
 public:
  TBoxes() {
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      Shown.push_back(R.caption + "|" + R.text);
      return DefaultMessageResult(R.buttons);
    });
  }
  ~TBoxes() { SetMessageBoxAnswerer(nullptr); }
  TBoxes(const TBoxes&) = delete;
  TBoxes& operator=(const TBoxes&) = delete;
  bool Names(const std::string& Caption) const {
    for (const std::string& s : Shown)
      if (s.find(Caption) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> Shown;
};

// The modes whose frames the user enters, with their buttons enabled.
inline std::vector<std::int32_t> EnabledModes(TProgramWindow& Form) {
  std::vector<std::int32_t> modes;
  for (std::int32_t mode = 0; mode < Form.ModeCount(); ++mode) {
    QToolButton* button = Form.ModeButtons[static_cast<std::size_t>(mode)];
    if (button && button->isEnabled()) modes.push_back(mode);
  }
  return modes;
}

// The user presses the mode's button: a mode the program switches itself goes its own way.
inline void Enter(TProgramWindow& Form, std::int32_t Mode) {
  Form.ModeButtons[static_cast<std::size_t>(Mode)]->click();
}

// The numeric fields of the mode's frame, entered when it is not the current mode, with its options
// ticked; none when the mode cannot be entered or an option leaves it.
inline QList<TFloatEdit*> EditsOfMode(TProgramWindow& Form, std::int32_t Mode) {
  QList<TFloatEdit*> shown;
  if (Form.CurrentMode() != Mode) {
    TBoxes boxes;
    Enter(Form, Mode);
    QApplication::processEvents();
  }
  if (Form.CurrentMode() != Mode || !Form.CurrentFrame()) return shown;
  QList<QPointer<QCheckBox>> options;
  for (QCheckBox* option : Form.CurrentFrame()->findChildren<QCheckBox*>()) options.push_back(option);
  for (const QPointer<QCheckBox>& option : options)
    if (option && option->isVisible() && option->isEnabled() && !option->isChecked()) {
      TBoxes boxes;
      option->click();
      QApplication::processEvents();
      if (Form.CurrentMode() != Mode || !Form.CurrentFrame()) return shown;
    }
  for (TFloatEdit* edit : Form.CurrentFrame()->findChildren<TFloatEdit*>())
    if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly() && !InGrid(edit)) shown.push_back(edit);
  return shown;
}

}  // namespace velt::test
