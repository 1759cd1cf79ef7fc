/*
 * Lists the document's boreholes and adds, edits and deletes them from the panel's buttons or from
 * the scene. Either way a successful command ends in PoZmene, which can generate the boundary
 * again, reloads the table and redraws the layer. Boreholes flagged Generovany can be edited but
 * not deleted, and editing one skips the boundary step. Rows count from 0 and boreholes from 1,
 * hence the + 1 and - 1 at each crossing.
 */
#include "RiruzZ_SubForm_Vrty.h"

#include "RCCells.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "RiruzZ_Dlg_1Vrt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velt::riruz;

namespace {

// The cast is unchecked and the index is taken as valid, so callers test it with ValidIndex first.
TTRVrt* VrtAt(const TTRData& Data, std::int32_t Index) { return static_cast<TTRVrt*>(Data.Vrty->GetItem(Index)); }

}  // namespace

TSubForm_Vrty::TSubForm_Vrty(QWidget* Parent)
    : TTerrainItemPanel(Parent, "SubForm_Vrty", "Vrty", "CG_Vrty", 604, 154, kLayerVrty) {
  CG_Vrty = Grid;
  TC_NazevVrtu = new TTextEditCell(this);
  TC_NazevVrtu->setObjectName(QStringLiteral("TC_NazevVrtu"));
  TColumn* name = CG_Vrty->Columns().Add();
  name->SetCell(TC_NazevVrtu);
  name->SetWidth(200);
  name->Header().Row0()->SetCaption(QStr("Název vrtu"));
  const struct {
    TFloatEditCell** cell;
    const char* name;
    const char* header;
  } columns[] = {{&FC_X, "FC_X", "X-ová"}, {&FC_Y, "FC_Y", "Y-ová"}, {&FC_Z, "FC_Z", "Z-ová"}};
  for (const auto& c : columns) {
    *c.cell = new TFloatEditCell(this);
    (*c.cell)->setObjectName(QLatin1String(c.name));
    SetupCoordinateCell(*c.cell, false);
    TColumn* column = CG_Vrty->Columns().Add();
    column->SetCell(*c.cell);
    column->SetWidth(90);
    column->Header().Row0()->SetCaption(QStr(c.header));
    column->Header().Row1()->SetCaption(QStringLiteral("[m]"));
  }
  CG_Vrty->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (!Data || !Data->Vrty->ValidIndex(Row + 1)) return;
    const TTRVrt* v = VrtAt(*Data, Row + 1);
    switch (Column) {
      case 0: TC_NazevVrtu->SetText(QStr(v->Nazev)); break;
      case 1: static_cast<TFloatEditCell*>(Cell)->SetValue(v->Bod.X); break;
      case 2: static_cast<TFloatEditCell*>(Cell)->SetValue(v->Bod.Y); break;
      case 3:
        static_cast<TFloatEditCell*>(Cell)->SetValue(v->Bod.Z);
        // The mark belongs to the row and not to a cell, so it is set once, with the last column.
        CG_Vrty->Rows().SetLSelected(Row, v->Oznaceny);
        break;
      default: break;
    }
  };
  ObnovPocet();
}

TWRCollection* TSubForm_Vrty::Items() const { return Data ? Data->Vrty.get() : nullptr; }

void TSubForm_Vrty::NastavData(TTRData* AData) {
  Data = AData;
  CG_Vrty->Rows().SetCount(Data ? Data->Vrty->GetCount() : 0);
  ObnovPocet();
  ObnovTabulku();
}

void TSubForm_Vrty::ObnovPocet() {
  LA_Pocet->setText(PocetText(Data ? Data->Vrty->GetCount() : 0));
  const bool rows = CG_Vrty->Rows().Count() > 0;
  for (QPushButton* b : {BB_Vsunout, BB_Editovat, BB_Odstranit}) b->setEnabled(rows);
}

void TSubForm_Vrty::PoZmene(bool Rebuild) {
  ObnovPocet();
  Host.Zmena(true);
  // The boundary comes before NastavData, because generating it can change the number of boreholes
  // and the table takes its row count from the list.
  if (Rebuild) Data->GenerujOkraj();
  NastavData(Data);
  Data->SetModified(true);
  Host.PrekresliSModelem(kLayerVrty);
}

void TSubForm_Vrty::PridejVrtZeSceny(double X, double Y) {
  if (!Data) return;
  const TXYPt p{X, Y};
  if (OtevriNovyVrt(this, *Data, &p, FocusedRow() + 1, true)) PoZmene(true);
}

void TSubForm_Vrty::EditujVrt(std::int32_t Index) {
  if (!Data || !Data->Vrty->ValidIndex(Index)) return;
  FocusVrt(Index);
  if (!OtevriEditaciVrtu(Index, this, *Data, true)) return;
  const std::int32_t focused = FocusedRow() + 1;
  // A generated borehole is not followed by a new boundary, which would make such boreholes again
  // and lose the edit. If the focused index is no longer valid, the boundary is generated.
  PoZmene(!(Data->Vrty->ValidIndex(focused) && VrtAt(*Data, focused)->Generovany));
}

bool TSubForm_Vrty::SmazVrt(std::int32_t Index) {
  // The false answer tells DeleteMarkedOrFocused that this borehole stays, so generated ones
  // survive even when marked.
  if (VrtAt(*Data, Index)->Generovany) return false;
  // An edge of the user's leaning on the borehole cannot outlive it.
  const TTRVrt* v = VrtAt(*Data, Index);
  // The index moves on only past an edge that stays, since a deletion shifts the next edge into
  // its place. Of edges 1 to 4 with 2 and 3 on the borehole, index 2 is cleared twice, then holds
  // the former edge 4, and the loop ends at 3 with two edges left.
  for (std::int32_t e = Data->Hrany->GetBaseIndex(); e <= Data->Hrany->GetLastIndex();) {
    const auto* h = static_cast<const TTRHrana*>(Data->Hrany->GetItem(e));
    if (h->Bod1 == v || h->Bod2 == v)
      Data->Hrany->AtClear(e);
    else
      ++e;
  }
  // The borehole goes after its edges, as the loop compares their ends with its pointer and no
  // edge may keep pointing to it.
  Data->Vrty->AtClear(Index);
  CG_Vrty->Rows().Delete(Index - 1);
  return true;
}

void TSubForm_Vrty::OdstranVrt(std::int32_t Index) {
  if (!Data || !Data->Vrty->ValidIndex(Index)) return;
  FocusVrt(Index);
  // Tested before the question, so the user is not asked to confirm a deletion that SmazVrt would
  // refuse.
  if (VrtAt(*Data, Index)->Generovany) return;
  if (ConfirmDelete("Opravdu odstranit vrt?") && SmazVrt(Index)) PoZmene(true);
}

void TSubForm_Vrty::BB_PridatClick() {
  if (Data && OtevriNovyVrt(this, *Data, nullptr, FocusedRow() + 1, false)) PoZmene(true);
}

void TSubForm_Vrty::BB_EditovatClick() {
  if (!Data) return;
  const std::int32_t index = FocusedRow() + 1;
  if (!Data->Vrty->ValidIndex(index) || !OtevriEditaciVrtu(index, this, *Data, false)) return;
  Data->Vrty->Sort();
  ObnovTabulku();
  // The focus is read again after sorting, as the index from before the dialog may now belong to
  // another borehole.
  const std::int32_t focused = FocusedRow() + 1;
  PoZmene(!(Data->Vrty->ValidIndex(focused) && VrtAt(*Data, focused)->Generovany));
}

void TSubForm_Vrty::BB_OdstranitClick() {
  if (!Data) return;
  Data->Mazani = true;
  Host.Vrstva(kLayerVrty);
  // The boundary boreholes copy their nearest borehole: they are made again after every delete.
  if (DeleteMarkedOrFocused(*Data->Vrty, FocusedRow() + 1, "Opravdu odstranit označené vrty?", "Opravdu odstranit vrt?",
                            [this](std::int32_t Index) { return SmazVrt(Index); }))
    PoZmene(true);
  Data->Mazani = false;
}
