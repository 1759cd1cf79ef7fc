#pragma once
// The dialog of one nail row: mode 1 adds rows one after another ("&Přidej"), each starting from
// the values of the last one; mode 2 edits one row and can step to the next or previous one
// ("OK +"). The depth lies above the toe of the face, the lift bottom at most at it. Created by
// the nails panel, shown modally and freed by it. Main thread only.

#include <QDialog>

#include <cstdint>

class QPushButton;
class TFloatEdit;
class TSubForm_Hrebiky;
class TVovi;

// The values the dialog edits of one row.
struct THrebikHodnoty {
  double Hloubka = 0, Etaz = 0, Prumer = 0, Delka = 0, Vzdalenost = 0, Unosnost = 0;
  static THrebikHodnoty Of(const TVovi& Row);
  void Into(TVovi& Row) const;
};

class TQL_Dlg_1_Hrebik : public QDialog {
  Q_OBJECT
 public:
  explicit TQL_Dlg_1_Hrebik(TSubForm_Hrebiky* AFrame);

  // Both answer whether the dialog closed with OK; an exception inside answers false.
  static bool ExecuteNew(const THrebikHodnoty& Values, TSubForm_Hrebiky* Frame);
  static bool ExecuteEdit(std::int32_t Index, TSubForm_Hrebiky* Frame);

  // Mode 1 with the given values, mode 2 with those of row AIndex; another mode is internal error
  // 1 of "VoviZ_1Hrebik".
  void Prepare(std::int32_t AMode, const THrebikHodnoty& Values, std::int32_t AIndex);
  THrebikHodnoty EditValues() const;
  void ApplyEdit();
  void BB_PridejClick();
  void BB_OK_DalsiClick();
  void BB_OK_PredchoziClick();
  void accept() override;

  TSubForm_Hrebiky* Frame;
  std::int32_t Mode = 0;
  std::int32_t Index = 0;
  TFloatEdit* FE_Hloubka;
  TFloatEdit* FE_Etaz;
  TFloatEdit* FE_Delka;
  TFloatEdit* FE_Prumer;
  TFloatEdit* FE_Vzdalenost;
  TFloatEdit* FE_Unosnost;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_OK_Dalsi;
  QPushButton* BB_OK_Predchozi;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void Step(std::int32_t Direction);
};
