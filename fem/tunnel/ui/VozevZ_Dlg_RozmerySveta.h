#pragma once
// The rectangle of the drawing world: minimum and maximum x and z. Modal; main thread only.

#include "OsteniZ_Dlg_1GenerDataTvar.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class TFloatEdit;

namespace velt::tunnel {

class TVozevZ_Dlg_RozmerySveta : public QDialog {
  Q_OBJECT
 public:
  explicit TVozevZ_Dlg_RozmerySveta(QWidget* Parent = nullptr);
  // OK only with each minimum below its maximum (X checked first).
  void done(int Result) override;

  QGroupBox* GB_RozmerySveta = nullptr;
  QLabel* LA_MaxX = nullptr;
  QLabel* LA_MinX = nullptr;
  QLabel* LA_MaxZ = nullptr;
  QLabel* LA_MinZ = nullptr;
  TFloatEdit* FE_MaxX = nullptr;
  TFloatEdit* FE_MinX = nullptr;
  TFloatEdit* FE_MaxZ = nullptr;
  TFloatEdit* FE_MinZ = nullptr;
  QLabel* LA_U_MaxX = nullptr;
  QLabel* LA_U_MinX = nullptr;
  QLabel* LA_U_MaxZ = nullptr;
  QLabel* LA_U_MinZ = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;
};

// On OK the four values take the edited ones and the answer is true; otherwise they stay.
bool ExecuteRozmerySveta(double& MinX, double& MaxX, double& MinZ, double& MaxZ, QWidget* Owner = nullptr,
                         const TDialogRunner& Runner = {});

}  // namespace velt::tunnel
