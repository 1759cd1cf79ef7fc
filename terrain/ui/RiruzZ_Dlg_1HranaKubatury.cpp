/*
 * Runs the edge dialog of TDlg_TR_Hrana over the points, edges and last number of a
 * TTRKubaturyData instead of a terrain. The base does the entry and storing; the overrides here
 * change the number check, the owner of a new edge and the mark left on a stored one.
 */
#include "RiruzZ_Dlg_1HranaKubatury.h"

#include "RCEdits.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "RiruzZ_SubForm_HranyKubatury.h"

using namespace velt::riruz;

TDlg_TR_HranaKubatury::TDlg_TR_HranaKubatury(TTRKubaturyData& AKubatury, TSubForm_HranyKubatury* APanel,
                                             QWidget* Parent)
    : TDlg_TR_Hrana(*AKubatury.Body, *AKubatury.Hrany, AKubatury.PosledniCisloHrany, APanel,
                    "RiruzZ_Dlg_1HranaKubatury", Parent),
      Kubatury(AKubatury) {
  setObjectName(QStringLiteral("Dlg_TR_HranaKubatury"));
}

bool TDlg_TR_HranaKubatury::KontrolaCisla(std::int32_t Cislo) {
  // Unlike the base, no text for an upper limit is passed.
  return CheckNumber(Hrany, Cislo, PuvodniCislo, "Hrana číslo %d již existuje!", nullptr, IE_Cislohrany);
}

// The base's Teren stays null in this dialog, so a new edge must get its owner from Kubatury here.
TTRHrana* TDlg_TR_HranaKubatury::NovaHrana() { return new TTRHrana(&Kubatury); }

void TDlg_TR_HranaKubatury::Ulozena(TTRHrana& Hrana) { Hrana.ZTerenu = false; }

static bool OtevriDialog(TSubForm_HranyKubatury* Panel, std::int32_t Mode, std::int32_t Index, bool FromScene) {
  if (!Panel || !Panel->Kubatury) return false;
  TDlg_TR_HranaKubatury dialog(*Panel->Kubatury, Panel, Panel);
  dialog.Inicializuj(Mode, Index);
  if (!FromScene) PlaceDialogAtGrid(&dialog, Panel->CG_Hrany);
  dialog.exec();
  return dialog.Zmeneno;
}

bool OtevriNovouHranu(TSubForm_HranyKubatury* Panel) { return OtevriDialog(Panel, 1, 0, false); }

bool OtevriEditaciHrany(std::int32_t Index, TSubForm_HranyKubatury* Panel, bool FromScene) {
  return OtevriDialog(Panel, 2, Index, FromScene);
}
