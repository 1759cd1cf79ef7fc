/*
 * Shows the document's point structures in a table and runs the commands that add, edit and delete
 * them, from the panel's buttons or from the scene. Each command changes the list through a dialog
 * or a confirmed deletion, and PoZmene then updates the count, marks the document modified and
 * redraws the scene layer. Table row n stands for list index n + 1, so the table must follow each
 * sort and deletion of the list.
 */
#include "RiruzZ_SubForm_BodoveStavby.h"

#include "RCCells.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "RiruzZ_Dlg_1RariruStavba.h"

#include <QLabel>
#include <QPushButton>

using namespace velt::riruz;

namespace {

// The cast is unchecked: the list must hold point structures, and the caller tests the index
// first.
const TTRRariruStavba* StavbaAt(const TTRData& Data, std::int32_t Index) {
  return static_cast<const TTRRariruStavba*>(Data.BodoveStavby->GetItem(Index));
}

}  // namespace

TSubForm_BodoveStavby::TSubForm_BodoveStavby(QWidget* Parent)
    : TTerrainItemPanel(Parent, "SubForm_BodoveStavby", "Bodové stavby", "CG_BodoveStavby", 669, 154,
                        kLayerBodoveStavby) {
  CG_BodoveStavby = Grid;
  TC_NazevVrtu = new TTextEditCell(this);
  TC_NazevVrtu->setObjectName(QStringLiteral("TC_NazevVrtu"));
  TC_NazevVrtu->AttrRange()->SetAllowEmpty(true);
  TColumn* name = CG_BodoveStavby->Columns().Add();
  name->SetCell(TC_NazevVrtu);
  name->SetWidth(200);
  name->Header().Row0()->SetCaption(QStr("Název bodové stavby"));
  // Each entry points at the member that receives the new cell. The order fixes the column numbers
  // 1 to 4 after the name column 0, and the switch in OnDataRead relies on it.
  const struct {
    TFloatEditCell** cell;
    const char* name;
    const char* header0;
    const char* header1;
    int width;
  } columns[] = {{&FC_X, "FC_X", "X-ová [m]", "", 90},
                 {&FC_Y, "FC_Y", "Y-ová [m]", "", 90},
                 {&FEC_SrovnavaciVyska, "FEC_SrovnavaciVyska", "Srovnávací", "výška [m]", 75},
                 {&FC_Z, "FC_Z", "Z-ová [m]", "", 90}};
  for (const auto& c : columns) {
    *c.cell = new TFloatEditCell(this);
    (*c.cell)->setObjectName(QLatin1String(c.name));
    SetupCoordinateCell(*c.cell, false);
    TColumn* column = CG_BodoveStavby->Columns().Add();
    column->SetCell(*c.cell);
    column->SetWidth(c.width);
    column->Header().Row0()->SetCaption(QStr(c.header0));
    column->Header().Row1()->SetCaption(QStr(c.header1));
  }
  // Values are fetched from the document when a cell is read, so a refresh is enough to show an
  // edit. A row the list no longer has leaves the cell untouched.
  CG_BodoveStavby->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (!Data || !Data->BodoveStavby->ValidIndex(Row + 1)) return;
    const TTRRariruStavba* s = StavbaAt(*Data, Row + 1);
    auto value = [Cell] { return static_cast<TFloatEditCell*>(Cell); };
    switch (Column) {
      case 0: TC_NazevVrtu->SetText(QStr(s->Nazev)); break;
      case 1: value()->SetValue(s->Bod.X); break;
      case 2: value()->SetValue(s->Bod.Y); break;
      case 3: value()->SetValue(s->SrovnavaciVyska); break;
      case 4:
        value()->SetValue(s->Bod.Z);
        // The row's mark is copied along with the last column, so it is set once per row read
        // instead of with every cell.
        CG_BodoveStavby->Rows().SetLSelected(Row, s->Oznaceny);
        break;
      default: break;
    }
  };
  ObnovPocet();
}

TWRCollection* TSubForm_BodoveStavby::Items() const { return Data ? Data->BodoveStavby.get() : nullptr; }

void TSubForm_BodoveStavby::NastavData(TTRData* AData) {
  Data = AData;
  // The row count must be set before ObnovPocet, which enables the buttons by the rows of the
  // table.
  CG_BodoveStavby->Rows().SetCount(Data ? Data->BodoveStavby->GetCount() : 0);
  ObnovPocet();
  ObnovTabulku();
}

// The label counts the document's list, while the buttons follow the table's rows; both must
// already agree when this runs.
void TSubForm_BodoveStavby::ObnovPocet() {
  LA_Pocet->setText(PocetText(Data ? Data->BodoveStavby->GetCount() : 0));
  const bool rows = CG_BodoveStavby->Rows().Count() > 0;
  for (QPushButton* b : {BB_Vsunout, BB_Editovat, BB_Odstranit}) b->setEnabled(rows);
}

// Data must not be null here; the callers have tested it.
void TSubForm_BodoveStavby::PoZmene() {
  ObnovPocet();
  Data->SetModified(true);
  Host.Vrstva(kLayerBodoveStavby);
}

void TSubForm_BodoveStavby::PridejBodovouStavbuZeSceny(double X, double Y) {
  // The structure starts at the clicked position. A dialog that reports no new structure leaves
  // the document unmodified.
  if (Data && OtevriNovouBodovouStavbu(this, *Data, TXYPt{X, Y}, true)) PoZmene();
}

void TSubForm_BodoveStavby::EditujBodovouStavbu(std::int32_t Index) {
  if (!Data || !Data->BodoveStavby->ValidIndex(Index)) return;
  FocusItem(Index);
  if (!OtevriEditaciBodoveStavby(Index, this, *Data, true)) return;
  // An edit may change the place of the structure in the order, so the list is sorted and the
  // table is read again.
  Data->BodoveStavby->Sort();
  ObnovTabulku();
  PoZmene();
}

void TSubForm_BodoveStavby::OdstranBodovouStavbu(std::int32_t Index) {
  if (!Data || !Data->BodoveStavby->ValidIndex(Index)) return;
  FocusItem(Index);
  if (!ConfirmDelete("Opravdu odstranit bodovou stavbu?")) return;
  Data->BodoveStavby->AtClear(Index);
  // List and table are shortened together: index 3 goes with row 2.
  CG_BodoveStavby->Rows().Delete(Index - 1);
  PoZmene();
}

void TSubForm_BodoveStavby::BB_PridatClick() {
  if (Data && OtevriNovouBodovouStavbu(this, *Data, TXYPt{0, 0}, false)) PoZmene();
}

void TSubForm_BodoveStavby::BB_EditovatClick() {
  if (!Data) return;
  const std::int32_t index = FocusedRow() + 1;
  // The focused row may not stand for an item, as in an empty table, so the index is tested before
  // the dialog opens.
  if (!Data->BodoveStavby->ValidIndex(index) || !OtevriEditaciBodoveStavby(index, this, *Data, false)) return;
  Data->BodoveStavby->Sort();
  ObnovTabulku();
  PoZmene();
}

void TSubForm_BodoveStavby::BB_OdstranitClick() {
  if (!Data) return;
  // The flag is up and the layer redrawn before the question is asked, so the scene can reflect
  // the pending deletion while the user decides.
  Data->Mazani = true;
  Host.Vrstva(kLayerBodoveStavby);
  if (DeleteMarkedOrFocused(*Data->BodoveStavby, FocusedRow() + 1, "Opravdu odstranit označené bodové stavby?",
                            "Opravdu odstranit bodovou stavbu?", [this](std::int32_t Index) {
                              Data->BodoveStavby->AtClear(Index);
                              CG_BodoveStavby->Rows().Delete(Index - 1);
                              return true;
                            }))
    PoZmene();
  // The flag falls whether or not anything was deleted, and the layer is drawn once more without
  // it.
  Data->Mazani = false;
  Host.Vrstva(kLayerBodoveStavby);
}
