/*
 * Builds the surcharge table on a TCellGrid and wraps the grid calls in free functions. The values
 * stay with the caller: whenever the grid reads a cell, OnDataRead asks the Read callback for a
 * TCellValue and Apply loads it into one of six cell objects shared by the columns. Focus,
 * selection and double click go back through the other callbacks. CreateGrid leaves two raw
 * pointers in grid properties, one to the cells and one to the callbacks, through which CellsOf
 * and CellValue find them again.
 */
#include "QLZ_PritizeniGrid.h"

#include "ComUtils.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCGrid.h"

#include <memory>

namespace velt::pritizeni_grid {
namespace {

// The cells of one grid, owned by it (they are the grid's children).
struct TGridCells {
  TDropDownCell* kind;
  TTextEditCell* text;
  // Three float cells, because stress, length and angle each carry their own unit format; columns
  // of the same quantity share one.
  TFloatEditCell* stress;
  TFloatEditCell* length;
  TFloatEditCell* angle;
  TCheckCell* check;
};

// Works only on a grid from CreateGrid: the property is dereferenced without a null test.
TGridCells& CellsOf(TCellGrid* Grid) {
  return *static_cast<TGridCells*>(Grid->property("PritizeniCells").value<void*>());
}

void Format(TFloatEditCell* Cell, int Quantity) {
  if (const auto unit = QLUnit(Quantity)) {
    com::ComPtr<format::IFloatFormatAttr> format;
    if (com::SUCCEEDED(unit->GetFormat(format.Put())) && format) Cell->AttrFormat()->AssignFromIntf(format.Get());
  }
  // Set after the unit's format is assigned, so that 11 places and 2 decimals hold whatever the
  // unit brings.
  Cell->AttrFormat()->SetPlaces(11);
  Cell->AttrFormat()->SetDecPlaces(2);
  Cell->AttrRange()->SetMin(-1e99);
  Cell->AttrRange()->SetMax(1e99);
  Cell->AttrRange()->SetAllowEmpty(false);
}

// The value's Type must suit the column. Kind, text and check values go to their shared cell
// whatever Column is.
void Apply(TCellGrid* Grid, int Column, const TCellValue& V) {
  TGridCells& c = CellsOf(Grid);
  TCell* cell = Grid->Columns().Items(Column)->Cell();
  switch (V.Type) {
    case TCellValue::kKind: c.kind->SetItemIndex(V.Item); break;
    case TCellValue::kText: c.text->SetText(V.Text); break;
    // The column's own cell tells which of the three float cells is meant. The cast is unchecked,
    // so Read may return kNumber only for stress, length and angle columns.
    case TCellValue::kNumber: static_cast<TFloatEditCell*>(cell)->SetValue(V.Number); break;
    case TCellValue::kCheck: c.check->SetChecked(V.Checked); break;
  }
}

}  // namespace

TCellGrid* CreateGrid(QWidget* Parent, const QString& Caption, const std::vector<TColumnDef>& Columns,
                      const QStringList& Kinds, TEvents Events) {
  auto* grid = new TCellGrid(Parent);
  auto* cells = new TGridCells{new TDropDownCell(grid), new TTextEditCell(grid), new TFloatEditCell(grid),
                               new TFloatEditCell(grid), new TFloatEditCell(grid), new TCheckCell(grid)};
  // Frees only the struct of pointers; the cells themselves go with the grid as its children.
  QObject::connect(grid, &QObject::destroyed, [cells] { delete cells; });
  grid->setProperty("PritizeniCells", QVariant::fromValue(static_cast<void*>(cells)));
  cells->kind->SetItems(Kinds);
  Format(cells->stress, ql_unit::kStress);
  Format(cells->length, ql_unit::kMainLength);
  Format(cells->angle, ql_unit::kAngle);
  grid->Appereance().SetHeaderRowCount(2);
  // The order of Columns fixes the index that Read later receives: the third entry is read as
  // column 2.
  for (const TColumnDef& d : Columns) {
    TColumn* c = grid->Columns().Add();
    TCell* cell = nullptr;
    switch (d.Cell) {
      case TColumnDef::kKindList: cell = cells->kind; break;
      case TColumnDef::kText: cell = cells->text; break;
      case TColumnDef::kStress: cell = cells->stress; break;
      case TColumnDef::kLength: cell = cells->length; break;
      case TColumnDef::kAngle: cell = cells->angle; break;
      case TColumnDef::kCheck: cell = cells->check; break;
    }
    c->SetCell(cell);
    c->SetWidth(d.Width);
    c->SetEnabled(true);
    c->Header().Row0()->SetCaption(d.Row0);
    c->Header().Row1()->SetCaption(d.Row1);
  }
  grid->Description().Row0()->SetCaption(Caption);
  grid->Rows().SetLSelectableAll(true);
  grid->SetMode(cmListbox);
  // One copy of the callbacks shared by the handlers below. Each handler tests its callback first,
  // since calling an empty std::function throws.
  auto events = std::make_shared<TEvents>(std::move(Events));
  grid->OnDataRead = [events](TCustomCellGrid* G, int Row, int Column, TCell*) {
    if (events->Read) Apply(static_cast<TCellGrid*>(G), Column, events->Read(Row, Column));
  };
  grid->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  grid->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  grid->OnLFocus = [events](TCustomCellGrid*, int Row) {
    if (events->Focus) events->Focus(Row);
  };
  grid->OnLSelect = [events](TCustomCellGrid*, int Row, bool S) {
    if (events->Select) events->Select(Row, S);
  };
  grid->OnLDblClick = [events](TCustomCellGrid*) {
    if (events->DoubleClick) events->DoubleClick();
  };
  // A bare pointer for CellValue; it does not keep the callbacks alive.
  grid->setProperty("PritizeniRead", QVariant::fromValue(static_cast<void*>(events.get())));
  // The events live as long as the grid's handlers hold them.
  return grid;
}

// Callers see TCellGrid only as a forward declaration and so cannot convert it to QWidget
// themselves.
QWidget* Widget(TCellGrid* Grid) { return Grid; }
int RowCount(TCellGrid* Grid) { return Grid->Rows().Count(); }
void SetRowCount(TCellGrid* Grid, int Count) { Grid->Rows().SetCount(Count); }
void InsertRow(TCellGrid* Grid, int Row) { Grid->Rows().Insert(Row); }
void DeleteRow(TCellGrid* Grid, int Row) { Grid->Rows().Delete(Row); }
int FocusedRow(TCellGrid* Grid) { return Grid->Cells()->FocusedRow(); }
void SetFocusedRow(TCellGrid* Grid, int Row) { Grid->Cells()->SetFocusedRow(Row); }
bool Selected(TCellGrid* Grid, int Row) { return Grid->Rows().LSelected(Row); }
void SetSelected(TCellGrid* Grid, int Row, bool Value) { Grid->Rows().SetLSelected(Row, Value); }
int SelectedCount(TCellGrid* Grid) { return Grid->Rows().LSelectedCount(); }
int ColumnCount(TCellGrid* Grid) { return Grid->Columns().Count(); }
QString Header(TCellGrid* Grid, int Column, int HeaderRow) {
  return Grid->Columns().Items(Column)->Header().Items(HeaderRow)->Caption();
}
void SpanHeader(TCellGrid* Grid, int Column, const QString& Caption, int Size) {
  Grid->Columns().Items(Column)->Header().Row0()->SetCaption(Caption);
  Grid->Columns().Items(Column)->Header().Row0()->SetSize(Size);
}
// Later columns move down: after deleting column 2, the former column 3 is read as 2, so a
// caller's column map must drop the same entry.
void DeleteColumn(TCellGrid* Grid, int Column) { Grid->Columns().Delete(Column); }
// Asks the callback directly and leaves the shared cells untouched; without a Read callback the
// result is an empty text value.
TCellValue CellValue(TCellGrid* Grid, int Row, int Column) {
  auto* events = static_cast<TEvents*>(Grid->property("PritizeniRead").value<void*>());
  return events && events->Read ? events->Read(Row, Column) : TCellValue{};
}
void Repaint(TCellGrid* Grid) { Grid->Cells()->update(); }

}  // namespace velt::pritizeni_grid
