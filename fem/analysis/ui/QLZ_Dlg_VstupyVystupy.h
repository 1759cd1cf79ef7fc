#pragma once
// "Vstupy a výstupy výpočtu": the lines of the solver's input file and of its output file of one
// analysis run, side by side. The run deletes both files before the dialog opens, so it shows the
// line lists the run kept. Created, shown modally and freed on the main thread.

#include <QDialog>

#include <string>
#include <vector>

class QGroupBox;
class QListWidget;
class QPushButton;

using TSolverFileLines = std::vector<std::string>;

class TQLZ_Dlg_VstupyVystupy : public QDialog {
  Q_OBJECT
 public:
  explicit TQLZ_Dlg_VstupyVystupy(QWidget* Parent = nullptr);

  // Copies the lines into the two boxes; an absent list leaves its box empty.
  void Load(const TSolverFileLines* InputLines, const TSolverFileLines* OutputLines);
  // OK closes only when every shown, enabled edit holds a valid value (the dialog has none).
  void accept() override;

  QGroupBox* GB_Vstupy;
  QListWidget* LB_Vstupy;
  QGroupBox* GB_Vystupy;
  QListWidget* LB_Vystupy;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 private:
  bool loading_ = false;
};

// Shows the two lists modally; true when the dialog was closed with OK, false otherwise and when
// showing failed.
bool ShowSolverFiles(const TSolverFileLines* InputLines, const TSolverFileLines* OutputLines,
                     QWidget* Parent = nullptr);
