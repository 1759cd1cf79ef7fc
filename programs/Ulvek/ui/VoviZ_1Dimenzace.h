#pragma once
// The dialog of one section of a facing strip: where it lies (or that it follows the largest
// moment) and its reinforcement; every change checks the section at once and shows the required
// and the provided area and the check text. Mode 1 adds sections one after another ("&Přidej"),
// mode 2 edits one. Created by the facing-design panel, shown modally and freed by it. Main thread
// only.

#include "Vovi_Rez.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class TFloatEdit;
class TSubForm_Dimenzace;

namespace velt::report {
class TRichEdit98X;
}

class TQL_Dlg_1_Dimenzace : public QDialog {
  Q_OBJECT
 public:
  explicit TQL_Dlg_1_Dimenzace(TSubForm_Dimenzace* AFrame);
  ~TQL_Dlg_1_Dimenzace() override;

  // Both answer whether the dialog closed with OK; an exception inside closes it as cancelled.
  static bool ExecuteNew(const TVoviRez& From, TSubForm_Dimenzace* Frame);
  static bool ExecuteEdit(std::int32_t Index, TSubForm_Dimenzace* Frame);

  // Mode 1 from the values of From, mode 2 on section AIndex; another mode is internal error 1
  // of "VoviZ_1Dimenzace".
  void Prepare(std::int32_t AMode, const TVoviRez& From, std::int32_t AIndex);
  // The controls into the working section, which is checked again.
  void Check();
  void BB_PridejClick();
  void accept() override;

  TSubForm_Dimenzace* Frame;
  std::int32_t Mode = 0;
  std::int32_t Index = 0;
  std::unique_ptr<TVoviRez> Section;  // the working section
  bool Loading = false;
  QCheckBox* CB_Maximum;
  TFloatEdit* FE_Hloubka;
  TFloatEdit* FE_Profil;
  TFloatEdit* FE_Pocet;
  TFloatEdit* FE_Kryti;
  QLabel* LA_Hloubka;
  QLabel* LA_PotrebnaPlocha;
  QLabel* LA_PlochaVyztuze;
  velt::report::TRichEdit98X* RE_Posouzeni;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;
};
