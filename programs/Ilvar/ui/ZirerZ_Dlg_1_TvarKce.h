#pragma once
// The dialog of one point of the structure shape: mode 1 adds points one after another
// ("&Přidej"), mode 2 edits one point and can step to the next or previous one ("OK +"). It is
// created by the shape panel, shown modally and freed by it. Main thread only.

#include "QLZ_Dlg_1Bod.h"

#include <cstdint>

class TSubForm_Zirer_TvarKce;

class TZirerZ_Dlg_1TvarKce : public TQLZ_Dlg_1Bod {
  Q_OBJECT
 public:
  explicit TZirerZ_Dlg_1TvarKce(TSubForm_Zirer_TvarKce* APanel);

  // Mode 1 starts from the point (Z, X); mode 2 loads shape point Index (from 1) and makes it
  // current. Another mode is internal error 2 of "ZirerZ_Dlg_1_TvarKce".
  void Init(std::int32_t AMode, double Z, double X, std::int32_t AIndex);
  void BB_PridejClick() override;
  void BB_OK_DalsiClick() override;
  void BB_OK_PredchoziClick() override;
  // Mode 2: the edit of the point; false when it was refused.
  bool ApplyEdit();
  // FormCloseQuery with OK.
  void accept() override;

  TSubForm_Zirer_TvarKce* Panel;

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void Step(std::int32_t Direction);
};
