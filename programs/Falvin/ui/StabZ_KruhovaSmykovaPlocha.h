#pragma once
// A circular slip surface on screen: the read-only panel of the analysis frame that shows the
// current task's circle (centre, radius and the two terrain angles), and the unit helpers that it
// shares with the circle dialog (StabZ_Dlg_Kruh.h). Main thread only.

#include "Stab_DataVypocet.h"

#include <QWidget>

class QLabel;
class TFloatEdit;

namespace velt::stab {
// "[unit]" of the quantity object Number (QL_Units.h); "[m]" and "[°]" stand in before the units
// exist.
QString UnitLabel(int Number);
// The status-bar hint while a circle is drawn on the canvas (three clicks of the arc entry).
QString CircleEntryHint();
}  // namespace velt::stab

class TSubForm_KruhovaSmykovaPlocha : public QWidget {
  Q_OBJECT
 public:
  // FormCreate: length format for X, Z and R, angle format for the two angles, unit labels.
  explicit TSubForm_KruhovaSmykovaPlocha(QWidget* Parent = nullptr);

  void ShowKruh(const SmPlochaKruh& Kruh);

  TFloatEdit* FE_X;
  TFloatEdit* FE_Z;
  TFloatEdit* FE_R;
  TFloatEdit* FE_Alfa1;
  TFloatEdit* FE_Alfa2;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
};
