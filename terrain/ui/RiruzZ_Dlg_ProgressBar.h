#pragma once
// The small progress window shown while the structures are recomputed: a label and one gauge.
// Shown and freed by its caller on the main thread.

#include <QDialog>

class QLabel;
class QProgressBar;

class TDlg_TR_ProgressBar : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_TR_ProgressBar(QWidget* Parent = nullptr);

  // The gauge's range; Text becomes the label (repainted at once) and the caption.
  void ProgressBarSetup(int Minimum, int Maximum, const QString& Text);
  void ProgressBarSetPosition(int Value);

  QLabel* LA_Text;
  QProgressBar* PB_Prubeh;
};
