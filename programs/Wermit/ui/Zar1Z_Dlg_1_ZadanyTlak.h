#pragma once
// The dialog of one point of the given pressure diagram: mode 1 adds points one after another
// ("&Přidej"), mode 2 edits one point and can step to the next or the previous one ("OK +"). The
// depth of the diagram's first and last point is fixed. Created by the pressure panel, shown
// modally and freed by it. Main thread only.

#include "QLZ_Dlg_1Bod.h"

#include <cstdint>

class TSubForm_StanoveniTlaku;

class TZar1Z_Dlg_1ZadanyTlak : public TQLZ_Dlg_1Bod {
  Q_OBJECT
 public:
  explicit TZar1Z_Dlg_1ZadanyTlak(TSubForm_StanoveniTlaku* AFrame);

  // Mode 1 starts from the point (Depth, Pressure); mode 2 loads point Index (from 1). Another
  // mode is internal error 2 of "Zar1_Dlg_1_ZadanyTlak".
  void InitDialog(std::int32_t AMode, double Depth, double Pressure, std::int32_t AIndex);
  void BB_PridejClick() override;
  void BB_OK_DalsiClick() override;
  void BB_OK_PredchoziClick() override;
  // Mode 2: the shown values into the point; false when the row refused them.
  bool StorePoint();
  void accept() override;

  TSubForm_StanoveniTlaku* Frame;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void Step(std::int32_t Direction);
};
