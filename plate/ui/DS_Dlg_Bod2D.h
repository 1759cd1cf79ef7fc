#pragma once
// "Souřadnice bodu": the two coordinates of a point of the plate for a value-at-a-point window.
// Closing with OK checks both edits first and stays open while one fails. Main thread only.

#include <QDialog>

class QPushButton;
class TFloatEdit;

namespace velt::plate {

class TDS_Dlg_Bod2D : public QDialog {
  Q_OBJECT
 public:
  explicit TDS_Dlg_Bod2D(QWidget* Parent = nullptr);
  void done(int Result) override;

  TFloatEdit* FE_X = nullptr;
  TFloatEdit* FE_Y = nullptr;
  QPushButton* BT_OK = nullptr;
  QPushButton* BT_Storno = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;
};

}  // namespace velt::plate
