#pragma once
// The one-surcharge dialog: enters a new surcharge (mode 1), inserts one at a position (mode 3)
// or edits one (mode 2) of the active stage. It shows what the program's offer set offers,
// enables what the chosen kind uses, remembers what was typed while the kind is switched, checks
// the input and writes through the stage's surcharge operations. In the cross-section programs a
// surcharge that an earlier stage passed on keeps its geometry; only a new magnitude is offered.
//
// Created, shown modally and freed by the three opening functions, on the main thread.

#include "QLZ_Pritizeni.h"

#include <QDialog>

#include <array>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFloatEdit;
class TPushRadioButton;

// A surcharge as the dialog is opened with it.
struct IO_Pritizeni_Rec {
  std::string Nazev;
  std::int32_t Typ = 0;
  double Q1 = 0, Q2 = 0, X = 0, Delka = 0, Sirka = 0, Sklon = 0;
  bool ZS1 = false, ZS2 = false, ZS3 = false;
  bool NaPovrchu = false;
  double Hloubka = 0;
  bool Zmena = false;
};

// From the surcharge, or with none from a new one with its defaults: on the surface, slope 0 in
// the cross-section programs and 90 elsewhere (vertical in either's world).
IO_Pritizeni_Rec SurchargeToRecord(const TQLPritizeni* Surcharge, const TQLBase* Document, TPritizeniOffer Kinds);

bool ShowNewSurchargeDialog(const IO_Pritizeni_Rec& Rec, TSubForm_Pritizeni* Frame, TPritizeniOffer Kinds);
bool ShowInsertSurchargeDialog(const IO_Pritizeni_Rec& Rec, TSubForm_Pritizeni* Frame, std::int32_t Index,
                               TPritizeniOffer Kinds);
bool ShowEditSurchargeDialog(TSubForm_Pritizeni* Frame, std::int32_t Index, TPritizeniOffer Kinds);

// Tests reach a dialog while it is shown through this hook (called right before the modal loop);
// without one the dialog runs as the user sees it.
extern std::function<void(class TQL_Dlg_1_Pritizeni*)> OnSurchargeDialogShown;

class TQL_Dlg_1_Pritizeni : public QDialog {
  Q_OBJECT
 public:
  explicit TQL_Dlg_1_Pritizeni(QWidget* Parent = nullptr);

  void Setup(int AMode, const IO_Pritizeni_Rec& Rec, std::int32_t AIndex);
  void SetCaptionByMode();
  void ShowIfOffered();
  std::int32_t GetKind() const;
  void UpdateKind();
  void UpdateRanges();
  void LoadRecord(const IO_Pritizeni_Rec& Rec);
  void RememberValues();
  void ShowRememberedValues();
  bool IsGeometryEditable() const;
  bool CheckInput();
  void WriteToSurcharge(TQLPritizeni& P) const;
  // "&Přidej" / "&Vsuň": true when the surcharge went in.
  bool BB_PridejClick();
  void RB_CeloplosneClick();
  void RB_NaPovrchuClick();
  void CB_ZmenaPritizeniClick();
  // Whether OK may close the dialog (and, in mode 2, the edit written).
  bool AcceptOK();

  // The four kind pictures of a program kind, drawn with their labels; an unknown kind (or any
  // failure while drawing them) is internal error 1 of "QLZ_Dlg_1Pritizeni".
  static std::array<QImage, 4> KindPictures(std::int32_t ProgramKind);

  int Mode = 0;
  TSubForm_Pritizeni* Frame = nullptr;
  TPritizeniOffer Kinds = 0;
  std::int32_t Index = 0;
  std::int32_t Kind = 0;
  IO_Pritizeni_Rec Record;
  bool Loading = false;
  double mQ1 = 0, mQ2 = 0, mX = 0, mDelka = 0, mSirka = 0, mSklon = 0, mHloubka = 0;
  bool mZmena = false;

  std::array<TPushRadioButton*, 4> RB_Typ{};
  QGroupBox* GB_Typ;
  QGroupBox* GB_Parametry;
  QLabel* L_Nazev;
  QLineEdit* E_Nazev;
  QLabel* L_Q1;
  TFloatEdit* FE_Q1;
  QLabel* U_Q1;
  QLabel* L_Q2;
  TFloatEdit* FE_Q2;
  QLabel* U_Q2;
  QLabel* L_X;
  TFloatEdit* FE_X;
  QLabel* U_X;
  QLabel* L_Delka;
  TFloatEdit* FE_Delka;
  QLabel* U_Delka;
  QLabel* L_Sirka;
  TFloatEdit* FE_Sirka;
  QLabel* U_Sirka;
  QLabel* L_Sklon;
  TFloatEdit* FE_Sklon;
  QLabel* U_Sklon;
  QGroupBox* GB_Pusobiste;
  QRadioButton* RB_NaPovrchu;
  QRadioButton* RB_VHloubce;
  TFloatEdit* FE_Hloubka;
  QLabel* U_Hloubka;
  QGroupBox* GB_ZS;
  QCheckBox* CB_ZS1;
  QCheckBox* CB_ZS2;
  QCheckBox* CB_ZS3;
  QCheckBox* CB_ZmenaPritizeni;
  QGroupBox* GB_Zmena;
  QLabel* L_ZmenaQ1;
  TFloatEdit* FE_ZmenaQ1;
  QLabel* L_ZmenaQ2;
  TFloatEdit* FE_ZmenaQ2;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  TQLFaze* Stage() const;
  TQLPritizeni* Edited() const;
  void Focus(QWidget* W);
};
