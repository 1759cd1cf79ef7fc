#pragma once
// The point dialog "Souřadnice bodu" of the modified terrain: the terrain point dialog over the
// volume document's points, whose position may meet no other point of the modified terrain (the
// terrain's own points and boreholes do not count) and whose number is limited only when a point
// is added. Made, shown and freed by the openers below on the main thread.

#include "RiruzZ_Dlg_3D_Bod.h"

class TSubForm_BodyKubatury;
class TTRKubaturyData;

class TDlg_TR_3D_BodKubatury : public TDlg_TR_3D_Bod {
  Q_OBJECT
 public:
  // The volume document must be tied to its terrain document.
  TDlg_TR_3D_BodKubatury(TTRKubaturyData& AKubatury, TSubForm_BodyKubatury* APanel, QWidget* Parent = nullptr);

  TTRKubaturyData& Kubatury;

 protected:
  bool KontrolaPolozek(std::int32_t Cislo) override;
  TTRBodTerenu* NovyBod() override;
};

// The openers: each clears the flag, shows the dialog modally and answers whether it added or
// stored a point. Not from the scene the dialog stands against the panel's table.
bool OtevriNovyBod(TSubForm_BodyKubatury* Panel, const TXYPt* Position, bool FromScene);
bool OtevriEditaciBodu(std::int32_t Index, TSubForm_BodyKubatury* Panel, bool FromScene);
