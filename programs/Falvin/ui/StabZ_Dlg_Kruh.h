#pragma once
// The dialog in which a circular slip surface is typed in: its centre and radius. It closes on OK
// only when the circle crosses the terrain (the stage's first interface) properly; the angles of
// the two crossings come back with the circle. Created modally and freed on the main thread.

#include "Stab_DataVypocet.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TFloatEdit;
class TQLRadaBodu;

class TDlg_Kruh : public QDialog {
  Q_OBJECT
 public:
  TDlg_Kruh(const SmPlochaKruh& Kruh, const TQLRadaBodu& Terrain, QWidget* Parent = nullptr);

  // FormCloseQuery with the OK result: valid edits and a circle the terrain check accepts (its
  // message otherwise, and the dialog stays); fills Result.
  bool CanCloseOK();
  void accept() override;

  SmPlochaKruh Result;
  TFloatEdit* FE_X;
  TFloatEdit* FE_Z;
  TFloatEdit* FE_R;
  QLabel* LA_U_X;
  QLabel* LA_U_Z;
  QLabel* LA_U_R;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 private:
  const TQLRadaBodu& terrain_;
};

// True on OK with the new centre, radius and both angles in Kruh; Kruh untouched otherwise.
bool ExecuteDlgKruh(SmPlochaKruh& Kruh, const TQLRadaBodu& Terrain, QWidget* Parent = nullptr);
