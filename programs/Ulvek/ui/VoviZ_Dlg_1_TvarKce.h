#pragma once
// The dialog of one point of the face: mode 1 adds points one after another ("&Přidej"), mode 2
// edits one point and can step to the next or previous one ("OK +"). A point that would make the
// face overhang is refused and the face stays as it was. Created by the face panel, shown
// modally and freed by it. Main thread only.

#include "QLZ_Dlg_1Bod.h"

#include <cstdint>

class TSubForm_Vovi_TvarKce;

class TVoviZ_Dlg_1TvarKce : public TQLZ_Dlg_1Bod {
  Q_OBJECT
 public:
  explicit TVoviZ_Dlg_1TvarKce(TSubForm_Vovi_TvarKce* APanel);

  // Mode 1 starts from the point (Z, X); mode 2 loads face point AIndex (from 1) and makes it
  // current. Another mode is internal error 2 of "VoviZ_Dlg_1_TvarKce".
  void InitDialog(std::int32_t AMode, double Z, double X, std::int32_t AIndex);
  // The abscissa in FE_X against the points above and below point Index; false (with the
  // message) for an overhang.
  bool CheckOverhang();
  void BB_PridejClick() override;
  void BB_OK_DalsiClick() override;
  void BB_OK_PredchoziClick() override;
  // Mode 2: the edit of the point; false when the dialog must stay open.
  bool StorePoint();
  void accept() override;

  TSubForm_Vovi_TvarKce* Panel;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void Step(std::int32_t Direction);
};
