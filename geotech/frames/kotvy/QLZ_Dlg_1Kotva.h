#pragma once
// The one-anchor dialog: a new anchor (mode 1, several one after another), a new anchor from a
// drawn line (mode 5) or the edit of one anchor (mode 2) of the active stage. It shows the
// properties of the program's property set, refuses a head that another anchor already has, and
// for an anchor taken over from an earlier stage offers only its re-tensioning.
//
// Created, shown modally and freed by the three opening functions, on the main thread.

#include "QLZ_Kotvy_2D.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TFloatEdit;

// The values of an anchor as the dialog is opened with them.
struct TKotvaValues {
  double X = 0, Z = 0, Delka = 0, Sklon = 0, Vzdal = 1.0, Prumer = 0, Sila = 0, Modul = 210000.0, Hodnota = 0;
  bool Dopnuti = false;
};
// From an anchor, or with none from a new anchor with its defaults.
TKotvaValues AnchorToValues(const TQLKotva* Anchor);

bool ShowNewAnchorDialog(const TKotvaValues& Values, TSubForm_Kotvy2D* Panel, TKotvaProperties Properties);
bool ShowEditAnchorDialog(TSubForm_Kotvy2D* Panel, std::int32_t Index, TKotvaProperties Properties);
bool ShowDrawnAnchorDialog(const TKotvaValues& Values, TSubForm_Kotvy2D* Panel, TKotvaProperties Properties);

// Tests reach a dialog while it is shown through this hook (called instead of the modal loop);
// without one the dialog runs as the user sees it.
extern std::function<void(class TQL_Dlg_1_Kotva*)> OnAnchorDialogShown;

class TQL_Dlg_1_Kotva : public QDialog {
  Q_OBJECT
 public:
  explicit TQL_Dlg_1_Kotva(QWidget* Parent = nullptr);

  void Setup(int AMode, const TKotvaValues& Values, std::int32_t AIndex);
  void LoadValues(const TKotvaValues& Values);
  bool CheckEntries();
  void Transfer(TQLKotva& K) const;
  // "&Přidej" (mode 1) and OK in mode 5: true when the anchor went in.
  bool AddAnchor();
  // OK: whether the dialog may close (and the edit or the new anchor was written).
  bool AcceptOK();
  void CB_DopnutiClick();
  void ApplyDopnutiEnabling();

  int Mode = 0;
  TSubForm_Kotvy2D* Panel = nullptr;
  TKotvaProperties Properties = 0;
  std::int32_t Index = -1;

  QGroupBox* GB_Parametry;
  QLabel* L_PocatekX;
  TFloatEdit* FE_PocatekX;
  QLabel* L_PocatekZ;
  TFloatEdit* FE_PocatekZ;
  QLabel* L_Delka;
  TFloatEdit* FE_Delka;
  QLabel* L_Sklon;
  TFloatEdit* FE_Sklon;
  QLabel* L_Vzdal;
  TFloatEdit* FE_VzdalMeziKotvami;
  QLabel* L_Prumer;
  TFloatEdit* FE_Prumer;
  QLabel* L_Modul;
  TFloatEdit* FE_Modul;
  QLabel* L_Sila;
  TFloatEdit* FE_Sila;
  QCheckBox* CB_Dopnuti;
  QGroupBox* GB_Dopnuti;
  QLabel* L_SilaDopnuti;
  TFloatEdit* FE_SilaDopnuti;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;
  std::vector<QLabel*> Units;  // the unit labels of the eight rows

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  TQLFaze* Stage() const;
  TQLKotva* Edited() const;
  double hodnota_ = 0;
};
