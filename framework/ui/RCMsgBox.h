#pragma once
// The framework's message box as a form built at run time: Czech captions, the kind's icon, a
// word-wrapped text and a row of buttons chosen by a bit set (see KVMessage.h for the calls).

#include "KVMessage.h"

#include <QDialog>

class QPushButton;

namespace velt {

// The box for one request; shown modally by the presenter, built alone by tests.
class TMessageForm : public QDialog {
  Q_OBJECT
 public:
  explicit TMessageForm(const TMessageRequest& request, QWidget* owner = nullptr);
  // The result of the button that closed the box.
  int Result() const { return result_; }
  QPushButton* Button(int index) const;
  QRect TextRect() const { return text_rect_; }

 protected:
  void reject() override;  // Esc: the button that answers Esc, if there is one

 private:
  void Choose(int result);

  int result_ = mrNone;
  int esc_index_ = -1;
  QPushButton* buttons_[11] = {};
  QRect text_rect_;
};

// Installs the form as the presenter of AppMessageDlg and SystemMessageBox in this module.
void InstallAppMessageBox();

}  // namespace velt
