#pragma once
// The dialog of one point of the face: mode 1 adds points one after another ("&Přidej"), mode 2
// edits one point and can step to the next or previous one ("OK +"). A point that would make the
// face overhang is refused and the face stays as it was. Created by the face panel, shown
// modally and freed by it. Main thread only.

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;
class TFloatEdit;
class TSubForm_Vovi_TvarKce;

class TVoviZ_Dlg_1TvarKce : public QDialog {
  Q_OBJECT
 public:
  explicit TVoviZ_Dlg_1TvarKce(TSubForm_Vovi_TvarKce* APanel);

  // Mode 1 starts from the point (Z, X); mode 2 loads face point AIndex (from 1) and makes it
  // current. Another mode is internal error 2 of "VoviZ_Dlg_1_TvarKce".
  void InitDialog(std::int32_t AMode, double Z, double X, std::int32_t AIndex);
  // The abscissa in FE_X against the points above and below point Index; false (with the
  // message) for an overhang.
  bool CheckOverhang();
  void BB_PridejClick();
  void BB_OK_DalsiClick();
  void BB_OK_PredchoziClick();
  // Mode 2: the edit of the point; false when the dialog must stay open.
  bool StorePoint();
  void accept() override;

  TSubForm_Vovi_TvarKce* Panel;
  std::int32_t Mode = 0;
  std::int32_t Index = 0;
  TFloatEdit* FE_Y;
  TFloatEdit* FE_X;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_OK_Dalsi;
  QPushButton* BB_OK_Predchozi;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void PlaceButtons();
  void Step(std::int32_t Direction);
};
