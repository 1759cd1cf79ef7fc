#pragma once
// The project-data dialog: a one-line description and a multi-line note of a project. Closing
// with OK is allowed only while every visible, enabled edit holds a valid value. Created, shown
// modally and freed by ExecuteDlgObecnaData on the main thread.

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TTextEdit;
class TVeltGroupBox;

class TDlg_ObecnaData : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_ObecnaData(QWidget* parent = nullptr);

  QPushButton* BB_OK;
  QPushButton* BB_Storno;
  TVeltGroupBox* GB_ObecnaData;
  QLabel* LA_Popis;
  TTextEdit* TE_Popis;
  QLabel* LA_Poznamka;
  QPlainTextEdit* ME_Poznamka;

  // Closing with OK only when the form's edits are valid; any other closing always.
  bool FormCloseQuery(int Result);
  void done(int Result) override;
};

void FillDlgObecnaData(TDlg_ObecnaData& Dialog, const std::string& Description,
                       const std::vector<std::string>& Note);
// Shows the dialog; on OK Description and Note take what the user entered and the answer is
// true. Cancelling changes neither.
bool ExecuteDlgObecnaData(std::string& Description, std::vector<std::string>& Note,
                          QWidget* parent = nullptr);
