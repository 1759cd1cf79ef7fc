#pragma once
// The manual classification dialog: the user enters a soil's grain fractions, water content,
// Atterberg limits and grading coefficients and sees the derived class while typing; OK stores
// the values and the derived class code and state key in the soil list's classification state.
// The classification dialog opens it from its "&Ručně" button. Lives for one modal run on the
// main thread; the soil list changes only when it closes with OK.

#include "QL_Zatrideni.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class TFloatEdit;
class TIndexLabel;
class TQLZeminaList;

class TQL_Dlg_ZatrideniRucne : public QDialog {
  Q_OBJECT
 public:
  TQL_Dlg_ZatrideniRucne(TQLZeminaList& Zeminy, QWidget* Parent = nullptr);

  // Fills the edits from the soil list and shows the class they give (run before the dialog is
  // shown).
  void FormShow();

  QGroupBox* GB_Castice = nullptr;
  QGroupBox* GB_Vlhkosti = nullptr;
  QGroupBox* GB_Zatrideni = nullptr;
  TIndexLabel *LA_f = nullptr, *LA_s = nullptr, *LA_g = nullptr, *LA_w = nullptr, *LA_wl = nullptr,
              *LA_wp = nullptr, *LA_Cu = nullptr, *LA_Cc = nullptr;
  TFloatEdit *FE_f = nullptr, *FE_s = nullptr, *FE_g = nullptr, *FE_w = nullptr, *FE_wl = nullptr,
             *FE_wp = nullptr, *FE_Cu = nullptr, *FE_Cc = nullptr;
  QLabel *LA_U_f = nullptr, *LA_U_s = nullptr, *LA_U_g = nullptr, *LA_U_w = nullptr, *LA_U_wl = nullptr,
         *LA_U_wp = nullptr, *LA_U_Cu = nullptr, *LA_U_Cc = nullptr;
  TIndexLabel* LA_Info_s_f_g = nullptr;
  TIndexLabel* LA_Info_wl_wp = nullptr;
  QLabel* LA_ZatridenaZemina = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;

 protected:
  void done(int Result) override;

 private:
  void ReadInputs();
  void ArrangeInputs();
  void Reclassify();
  void FE_fChangedValue();
  void FE_sChangedValue();
  void FE_gChangedValue();
  void FE_wChangedValue();
  void FE_wlChangedValue();
  void FE_wpChangedValue();
  template <class F>
  bool Guarded(F Step);
  friend bool ExecuteZatrideniRucne(TQLZeminaList&, QWidget*);

  TQLZeminaList& zeminy_;
  std::int32_t trida_ = 0;
  std::int32_t stav_ = 1;
  TLabHodnoty lab_;
  Prenos_Dat_Zatrideni vysledek_;
  bool failed_ = false;
};

// Runs the dialog for the soil list; true when it closed with OK. An error during the run
// answers false and leaves the soil list as it was.
bool ExecuteZatrideniRucne(TQLZeminaList& Zeminy, QWidget* Parent = nullptr);
