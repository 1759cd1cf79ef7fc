#pragma once
// The size-design dialog of the spread-footing program: the design pressure R_d entered or
// computed, the proposed plan size, the shift of the column from the footing centre, the weights,
// and the final check. It runs the design when shown and after every change of the mode or of
// R_d, each run starting from the geometry the previous one left; OK keeps R_d and its mode in the
// geometry. The geometry frame keeps a copy of the geometry and puts it back unless OK closes the
// dialog. Main thread only.

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class TFloatEdit;
class TVudidBase;

class TVudidZ_Dlg_Navrh_Rozmeru : public QDialog {
  Q_OBJECT
 public:
  explicit TVudidZ_Dlg_Navrh_Rozmeru(QWidget* Parent = nullptr);

  void LoadFromGeometry();
  void StoreToGeometry();
  void UpdateRdControls();
  // One design run with the shown R_d and mode; its results or "Patka nejde navrhnout".
  void RunDesign();
  // OK closes only on valid edits and then keeps R_d and its mode.
  void done(int Result) override;

  TVudidBase* Document = nullptr;  // not owned
  bool CloseFlag = false;          // the input check failed: the dialog closes on showing

  QRadioButton* RB_Rd_Pocitat;
  QRadioButton* RB_Rd_Zadat;
  QLabel* L_Rd;
  TFloatEdit* FE_Rd;
  QLabel* IL_U_Rd;
  QLabel* IL_x_2;
  QLabel* IL_y_2;
  QLabel* IL_dx_2;
  QLabel* IL_dy_2;
  QLabel* IL_G_2;
  QLabel* IL_Z_2;
  QLabel* IL_Posouzeni;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void Changed();
  bool Updating = false;
};
