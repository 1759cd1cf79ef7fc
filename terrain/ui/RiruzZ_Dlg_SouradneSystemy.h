#pragma once
// The coordinate systems dialog "Souřadné systémy": the kind of the global system and two
// reference points given in local and in global coordinates. Closed with OK (the local points in
// the working window, the two plan distances within 0.01 m of each other) it stores them in the
// document's coordinate system, which computes its transform and becomes initialised, and marks
// the document modified. Main thread only.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class TFloatEdit;
class TTRData;

// The legend picture of a coordinate-system kind (0 JTSK, 1 Gauss-Krüger, 2 Cartesian): the
// two plan axes as the kind turns them. Another kind is internal error 1 of the dialog's unit.
QPixmap SouradnySystemLegenda(int Druh);

class TDlg_TR_SouradneSystemy : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_TR_SouradneSystemy(QWidget* Parent = nullptr);

  void NactiData(TTRData* Document);
  // The checks of an OK close; true when the values were stored.
  bool Potvrd();
  void COB_SSChange();

  TTRData* Data = nullptr;
  QComboBox* COB_SS;
  QLabel* L_BodyVSS;
  QLabel* GSSImage;
  TFloatEdit* FE_X1Lokal;
  TFloatEdit* FE_Y1Lokal;
  TFloatEdit* FE_X1SS;
  TFloatEdit* FE_Y1SS;
  TFloatEdit* FE_X2Lokal;
  TFloatEdit* FE_Y2Lokal;
  TFloatEdit* FE_X2SS;
  TFloatEdit* FE_Y2SS;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;
  void accept() override;
};
