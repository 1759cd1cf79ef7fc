#pragma once
// A small modal dialog that shows lines of text in a read-only box in the fixed-width font, with
// "&OK" to close it; used for input help. Main thread only.

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

class TDlg_InfoStringList : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_InfoStringList(QWidget* Parent = nullptr);
  // The client size, the group and the button placed in it.
  void SetClientSize(int Width, int Height);

  QGroupBox* GB_Informace;
  QPlainTextEdit* ME_Informace;
  QPushButton* BB_OK;

 protected:
  void showEvent(QShowEvent* Event) override;
};

// Shows Lines in the dialog with the client size Width x Height; true when it was closed with OK
// (false also when it failed).
bool ShowInfoStrings(int Width, int Height, const std::vector<std::string>& Lines, QWidget* Parent = nullptr);

// Tests reach the dialog while it is shown (called right before its modal loop).
extern std::function<void(TDlg_InfoStringList*)> OnInfoStringsShown;
