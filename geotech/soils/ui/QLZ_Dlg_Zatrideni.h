#pragma once
// The classification dialog: the user picks a soil class and its consistency or density (soil
// mode) or a rock class and its deformation type (rock mode), sees the standard's characteristic
// values as a table, and hands the values back to the one-soil dialog. The last choice of each
// mode lives in the soil list's classification state, so the dialog reopens on it. In soil mode
// "&Ručně" derives the class from laboratory values. Lives for one modal run on the main thread;
// the soil list changes only when it closes with OK. It uses no file of its own.

#include "QL_Zatrideni.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QPushButton;
class TQLZeminaList;
namespace velt::report {
class TRichEdit98X;
}

class TDlg_Zatrideni : public QDialog {
  Q_OBJECT
 public:
  TDlg_Zatrideni(TQLZeminaList& Zeminy, bool ModeZeminy, QWidget* Parent = nullptr);

  // Fills the lists, takes the stored choice of the mode and shows its characteristics (run
  // before the dialog is shown).
  void FormShow();

  std::int32_t Trida() const { return trida_; }
  std::int32_t Stav() const { return stav_; }
  const Prenos_Dat_Zatrideni& Vysledek() const { return vysledek_; }
  // Whether "OK+&Přiřaď" closed the dialog (the caller then overwrites its values).
  bool Prirad() const { return prirad_; }
  // Whether an error ended the run.
  bool Failed() const { return failed_; }

  QGroupBox* GB_Key1 = nullptr;
  QComboBox* CX_Key1 = nullptr;
  QGroupBox* GB_Key2 = nullptr;
  QComboBox* CX_Key2 = nullptr;
  QGroupBox* GB_ZatrideniHTML = nullptr;
  velt::report::TRichEdit98X* RE_Zatrideni = nullptr;
  QPushButton* BB_Rucne = nullptr;
  QPushButton* BB_OK_Prirad = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;

 private:
  void SelectClass();
  void FillStates();
  void SelectState();
  void ShowCharacteristics();
  std::int32_t StateOfItem() const;
  void CX_Key1Change();
  void CX_Key2Change();
  void BB_RucneClick();
  template <class F>
  void Guarded(F Step);

  TQLZeminaList& zeminy_;
  bool modeZeminy_;
  std::int32_t trida_ = 0;
  std::int32_t stav_ = 1;
  std::int32_t predchoziTrida_ = 0;
  Prenos_Dat_Zatrideni vysledek_;
  bool prirad_ = false;
  bool plneni_ = false;
  bool failed_ = false;
};

// Runs the dialog in soil mode (ModeZeminy) or rock mode. On OK: Vysledek takes the values,
// Prirad tells which OK button closed it, the soil list's soil or rock pair takes the choice, and
// the answer is true. Storno, or an error during the run, answers false and changes nothing.
bool ExecuteZatrideni(TQLZeminaList& Zeminy, bool ModeZeminy, bool& Prirad, Prenos_Dat_Zatrideni& Vysledek,
                      QWidget* Parent = nullptr);
