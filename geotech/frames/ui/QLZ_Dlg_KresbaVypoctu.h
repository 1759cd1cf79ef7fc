#pragma once
// The analysis-drawing dialog of the slope programs' analysis frames: one option, whether the
// structure is drawn according to the drawing settings of the desktop; and the verdict labels of
// a verification frame filled from the shared verdict texts. Main thread only.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class TQLZ_Dlg_KresbaVypoctu : public QDialog {
  Q_OBJECT

 public:
  explicit TQLZ_Dlg_KresbaVypoctu(QWidget* Parent = nullptr);

  QCheckBox* CB_KreslitBarevne = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;
};

// Shows the dialog with the flag; on OK the flag takes the check box's state and the answer is
// true, Storno leaves it and answers false.
bool ShowCalcDrawingDialog(bool& Flag, QWidget* Parent = nullptr);

namespace velt {
// The verdict and percentage labels of a check of utilisation U [%] (texts and colours of the
// shared verdict helpers).
void ShowVerdict(bool Satisfied, QLabel* Verdict, QLabel* Percent, double U);
void ShowNotComputed(QLabel* Verdict, QLabel* Percent);
}  // namespace velt
