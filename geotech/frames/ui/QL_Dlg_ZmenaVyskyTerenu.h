#pragma once
// "Změna výšky terénu": the engineer of a vertical-profile program chooses to add an embankment
// layer of a given height on top of the terrain ("Násep") or to remove the layers down to a given
// depth ("Zářez"). The dialog only collects the choice and the value; the profile frame applies
// them to the document.

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class TFloatEdit;

class TQL_Dlg_ZmenaVyskyTerenu : public QDialog {
  Q_OBJECT
 public:
  explicit TQL_Dlg_ZmenaVyskyTerenu(QWidget* Parent = nullptr);

  void Fill(bool AChoice, double AValue);
  // The enabled row shows the value, the other one is empty.
  void UpdateControls();
  // The choice from the radio buttons, the value from the enabled edit.
  void Store();
  // OK only with every enabled edit valid.
  void accept() override;

  bool Choice = true;  // true embankment, false cut
  double Value = 0.0;
  bool Updating = false;

  QLabel* LA_Popis;
  QRadioButton* RB_Nasep;
  QRadioButton* RB_Zarez;
  QLabel* LA_Vyska;
  TFloatEdit* FE_Vyska;
  QLabel* IL_U_Vyska;
  QLabel* LA_Hloubka;
  TFloatEdit* FE_Hloubka;
  QLabel* IL_U_Hloubka;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void RadioClick();
};

// True on OK, with the checked choice and the value written back; otherwise both stay.
bool ExecuteDlgZmenaVyskyTerenu(bool& Choice, double& Value);
