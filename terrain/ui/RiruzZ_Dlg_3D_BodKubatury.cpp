/*
 * Adapts the terrain point dialog to the points of a volume document: the base class receives that
 * document's list and last-number counter, so its own add and edit code works on them, while two
 * overrides supply the field checks and the new point. Both openers run through one helper, which
 * builds the dialog, fills it before the modal loop and reads the change flag after it.
 */
#include "RiruzZ_Dlg_3D_BodKubatury.h"

#include "RCEdits.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "RiruzZ_SubForm_BodyKubatury.h"
#include "RiruzZ_Util.h"

using namespace velt::riruz;

TDlg_TR_3D_BodKubatury::TDlg_TR_3D_BodKubatury(TTRKubaturyData& AKubatury, TSubForm_BodyKubatury* APanel,
                                               QWidget* Parent)
    : TDlg_TR_3D_Bod(*AKubatury.Riruz, *AKubatury.Body, AKubatury.PosledniCisloBodu, APanel,
                     "RiruzZ_Dlg_3D_BodKubatury", Parent),
      Kubatury(AKubatury) {
  setObjectName(QStringLiteral("Dlg_TR_3D_BodKubatury"));
}

bool TDlg_TR_3D_BodKubatury::KontrolaPolozek(std::int32_t Cislo) {
  // The window is tested first, so a position outside it is reported before the search for a point
  // already standing there.
  if (!CheckInWindow(Data, FE_X->Value(), FE_Y->Value(), "bodu", FE_X, FE_Y)) return false;
  // Points bearing the entered number are skipped, and so is the edited point: renumbered, it
  // still stands where it stood.
  const TTRBase* self = Rezim == 2 && Seznam.ValidIndex(Index) ? static_cast<TTRBase*>(Seznam.GetItem(Index)) : nullptr;
  // found goes in as the entered number and comes back with the number the message names.
  std::int32_t kind = 0, found = Cislo;
  if (FindVolumePointAt(Kubatury, {FE_X->Value(), FE_Y->Value()}, kind, found, self)) {
    ShowEntryError(SamePositionText(kind, found, "bodu."), FE_X);
    return false;
  }
  return CheckNumber(Seznam, Cislo, PuvodniCislo, "Bod číslo %d již existuje!",
                     Rezim == 2 ? nullptr : "Číslo bodu může být maximálně %d.", IE_CisloBodu);
}

TTRBodTerenu* TDlg_TR_3D_BodKubatury::NovyBod() { return new TTRBodTerenu(&Kubatury); }

static bool OtevriDialog(TSubForm_BodyKubatury* Panel, std::int32_t Mode, const TXYPt* Position, std::int32_t Index,
                         bool FromScene) {
  // The constructor dereferences both the volume document and its terrain document, so a missing
  // link ends here with false.
  if (!Panel || !Panel->Kubatury || !Panel->Kubatury->Riruz) return false;
  TDlg_TR_3D_BodKubatury dialog(*Panel->Kubatury, Panel, Panel);
  dialog.ZeSceny = FromScene;
  dialog.Inicializuj(Mode, Position, Index);
  if (!FromScene) PlaceDialogAtGrid(&dialog, Panel->CG_3D_Body);
  dialog.exec();
  return dialog.Zmeneno;
}

bool OtevriNovyBod(TSubForm_BodyKubatury* Panel, const TXYPt* Position, bool FromScene) {
  return OtevriDialog(Panel, 1, Position, 0, FromScene);
}

bool OtevriEditaciBodu(std::int32_t Index, TSubForm_BodyKubatury* Panel, bool FromScene) {
  return OtevriDialog(Panel, 2, nullptr, Index, FromScene);
}
