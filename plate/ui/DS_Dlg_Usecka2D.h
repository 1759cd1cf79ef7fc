#pragma once
// The segment dialog ("Zadání úsečky"): the start and end point of a straight segment, which must
// differ. Main thread only.

#include "XYPoints.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class TFloatEdit;

namespace velt::plate {

class TDS_Dlg_Usecka2D : public QDialog {
  Q_OBJECT
 public:
  explicit TDS_Dlg_Usecka2D(QWidget* Parent = nullptr);
  void SetPoints(TXYPt P1, TXYPt P2);
  void GetPoints(TXYPt& P1, TXYPt& P2) const;
  // "&OK": every edit's checks, then "Body musí být různé!" for two equal points.
  void done(int Result) override;

  QGroupBox* GB_Pocatek = nullptr;
  QGroupBox* GB_Konec = nullptr;
  TFloatEdit* FE_X1 = nullptr;
  TFloatEdit* FE_Y1 = nullptr;
  TFloatEdit* FE_X2 = nullptr;
  TFloatEdit* FE_Y2 = nullptr;
  QPushButton* BT_OK = nullptr;
  QPushButton* BT_Storno = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;
};

// The points into the dialog, and back when it closes with "&OK" (true); false leaves them.
bool EditSegmentDialog(TXYPt& P1, TXYPt& P2, QWidget* Parent = nullptr);

}  // namespace velt::plate
