/*
 * Lists the user's terrain edges and carries out the commands on them. The list also holds
 * generated edges, which come after the user's, so the first rows of the table match the first
 * list items and row r stands for index r + 1. Commands that changed something end in PoZmene,
 * which marks the model out of date and redraws but does not rebuild the boundary. They do nothing
 * while Data is null.
 */
#include "RiruzZ_SubForm_HranyTerenu.h"

#include "RCCells.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "RiruzZ_Dlg_1Hrana.h"
#include "RiruzZ_Util.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velt::riruz;

namespace {

TTRHrana* HranaAt(const TTRData& Data, std::int32_t Index) { return static_cast<TTRHrana*>(Data.Hrany->GetItem(Index)); }

// Counts by walking the whole list, so it does not depend on where the generated edges stand.
std::int32_t PocetGenerovanych(const TTRData& Data) {
  std::int32_t n = 0;
  for (std::int32_t i = Data.Hrany->GetBaseIndex(); i <= Data.Hrany->GetLastIndex(); ++i)
    if (HranaAt(Data, i)->Generovana) ++n;
  return n;
}

}  // namespace

TSubForm_HranyTerenu::TSubForm_HranyTerenu(QWidget* Parent)
    : TTerrainItemPanel(Parent, "SubForm_HranyTerenu", "Hrany terénu", "CG_Hrany", 364, 154, kLayerHrany) {
  CG_Hrany = Grid;
  AddEdgeColumns(CG_Hrany, this, IC_Bod1, IC_Bod2, [this] { return Items(); },
                 [this] { return Data ? Data->Body.get() : nullptr; });
  ObnovPocet();
}

TWRCollection* TSubForm_HranyTerenu::Items() const { return Data ? Data->Hrany.get() : nullptr; }

void TSubForm_HranyTerenu::NastavData(TTRData* AData) {
  Data = AData;
  // The table gets rows for the user's edges only, while the label counts the whole list: of 10
  // edges with 4 generated, 6 rows are shown and the label is given 10. This works only as long as
  // the generated edges stay at the end.
  CG_Hrany->Rows().SetCount(Data ? Data->Hrany->GetCount() - PocetGenerovanych(*Data) : 0);
  ObnovPocet();
  ObnovTabulku();
}

void TSubForm_HranyTerenu::ObnovPocet() {
  LA_Pocet->setText(PocetText(Data ? Data->Hrany->GetCount() : 0));
  const bool points = Data && Data->Body->GetCount() >= 2;
  BB_Pridat->setEnabled(points);
  const bool rows = points && CG_Hrany->Rows().Count() > 0;
  for (QPushButton* b : {BB_Vsunout, BB_Editovat, BB_Odstranit}) b->setEnabled(rows);
}

// The buttons depend on the number of points, which this panel does not change itself, so they are
// set again at each show.
void TSubForm_HranyTerenu::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  ObnovPocet();
}

// Data must be set; the callers have checked it.
void TSubForm_HranyTerenu::PoZmene() {
  Host.Zmena(true);
  Data->SetModified(true);
  Host.PrekresliSModelem(kLayerHrany);
}

bool TSubForm_HranyTerenu::VytvorHranu(std::int32_t Start, std::int32_t End) {
  return Data && AddEdgeBetween(*this, *Data->Body, *Data->Hrany, Start, End, [this] { return new TTRHrana(Data); });
}

void TSubForm_HranyTerenu::PridejHranuZeSceny(std::int32_t Start, std::int32_t End) {
  if (!VytvorHranu(Start, End)) return;
  ObnovPocet();
  PoZmene();
}

void TSubForm_HranyTerenu::EditujHranu(std::int32_t Index) {
  if (!Data || !Data->Hrany->ValidIndex(Index)) return;
  FocusHrana(Index);
  // An edit from the scene does not sort the list again, in contrast to BB_EditovatClick.
  if (OtevriEditaciHrany(Index, this, true)) PoZmene();
}

void TSubForm_HranyTerenu::OdstranHranu(std::int32_t Index) {
  if (!Data || !Data->Hrany->ValidIndex(Index)) return;
  FocusHrana(Index);
  if (!ConfirmDelete("Opravdu odstranit hranu?")) return;
  // The row is removed right after the edge, so the rows below keep matching their indexes without
  // a full NastavData.
  Data->Hrany->AtClear(Index);
  CG_Hrany->Rows().Delete(Index - 1);
  ObnovPocet();
  PoZmene();
}

void TSubForm_HranyTerenu::BB_PridatClick() {
  if (!Data || !OtevriNovouHranu(this)) return;
  ObnovPocet();
  PoZmene();
}

void TSubForm_HranyTerenu::BB_EditovatClick() {
  if (!Data) return;
  const std::int32_t index = CG_Hrany->Cells()->FocusedRow() + 1;
  if (!Data->Hrany->ValidIndex(index) || !OtevriEditaciHrany(index, this, false)) return;
  // Sorting comes before the refresh, otherwise the rows would show the old order.
  Data->Hrany->Sort();
  ObnovTabulku();
  PoZmene();
}

void TSubForm_HranyTerenu::BB_OdstranitClick() {
  if (!Data) return;
  // Mazani covers the redraw, the deletion and PoZmene, and is lowered on the way out whether or
  // not anything was deleted.
  Data->Mazani = true;
  Host.Vrstva(kLayerHrany);
  // Marked generated edges go too: the next rebuild makes them again.
  if (DeleteMarkedOrFocused(*Data->Hrany, FocusedRow() + 1, "Opravdu odstranit označené hrany?",
                            "Opravdu odstranit hranu?", [this](std::int32_t Index) {
                              Data->Hrany->AtClear(Index);
                              CG_Hrany->Rows().Delete(Index - 1);
                              return true;
                            })) {
    ObnovPocet();
    PoZmene();
  }
  Data->Mazani = false;
}
