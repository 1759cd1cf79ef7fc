#include "QLZ_ListGrid.h"

#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCGrid.h"

#include <memory>

namespace velt::list_grid {
namespace {

void Apply(TCellGrid* Grid, int Column, const TCellValue& V) {
  TCell* cell = Grid->Columns().Items(Column)->Cell();
  if (auto* list = dynamic_cast<TDropDownCell*>(cell)) list->SetItemIndex(V.Item);
  else if (auto* number = dynamic_cast<TFloatEditCell*>(cell)) number->SetValue(V.Number);
  else if (auto* text = dynamic_cast<TEditCell*>(cell)) text->SetText(V.Text);
  else if (auto* check = dynamic_cast<TCheckCell*>(cell)) check->SetChecked(V.Checked);
  else if (auto* label = dynamic_cast<TLabelCell*>(cell)) label->Caption = V.Text;
  else if (auto* picture = dynamic_cast<TBitmapCell*>(cell)) picture->Graphic = V.Picture;
}

TEvents* EventsOf(TCellGrid* Grid) { return static_cast<TEvents*>(Grid->property("ListGridEvents").value<void*>()); }

}  // namespace

TCellGrid* CreateGrid(QWidget* Parent, const QString& Caption, const std::vector<TColumnDef>& Columns, TEvents Events) {
  auto* grid = new TCellGrid(Parent);
  grid->Appereance().SetHeaderRowCount(2);
  for (const TColumnDef& d : Columns) {
    TCell* cell = nullptr;
    switch (d.Cell) {
      case TColumnDef::kKindList: {
        auto* list = new TDropDownCell(grid);
        list->SetItems(d.Items);
        cell = list;
        break;
      }
      case TColumnDef::kText: cell = new TTextEditCell(grid); break;
      case TColumnDef::kFloat:
      case TColumnDef::kQuantity: {
        auto* number = new TFloatEditCell(grid);
        // Its quantity's format in 11 places, with two decimals unless the quantity's own.
        number->AttrRange()->SetAllowEmpty(false);
        const int decimals = d.Cell == TColumnDef::kQuantity ? -1 : 2;
        QuantityEntry(number->Data(), d.Quantity, {.Places = 11, .DecPlaces = decimals});
        cell = number;
        break;
      }
      case TColumnDef::kCheck: cell = new TCheckCell(grid); break;
      case TColumnDef::kLabel: cell = new TLabelCell(grid); break;
      case TColumnDef::kCentredLabel: {
        auto* label = new TLabelCell(grid);
        label->TextAlign = taCenter;
        cell = label;
        break;
      }
      case TColumnDef::kPicture: cell = new TBitmapCell(grid); break;
    }
    TColumn* c = grid->Columns().Add();
    c->SetCell(cell);
    c->SetWidth(d.Width);
    c->SetEnabled(true);
    c->Header().Row0()->SetCaption(d.Row0);
    c->Header().Row1()->SetCaption(d.Row1);
  }
  grid->Description().Row0()->SetCaption(Caption);
  grid->Rows().SetLSelectableAll(true);
  grid->SetMode(cmListbox);
  auto* events = new TEvents(std::move(Events));
  QObject::connect(grid, &QObject::destroyed, [events] { delete events; });
  grid->setProperty("ListGridEvents", QVariant::fromValue(static_cast<void*>(events)));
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
  return grid;
}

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
void SetHeader(TCellGrid* Grid, int Column, int HeaderRow, const QString& Caption) {
  Grid->Columns().Items(Column)->Header().Items(HeaderRow)->SetCaption(Caption);
}
void SpanHeader(TCellGrid* Grid, int Column, const QString& Caption, int Size) {
  Grid->Columns().Items(Column)->Header().Row0()->SetCaption(Caption);
  Grid->Columns().Items(Column)->Header().Row0()->SetSize(Size);
}
void DeleteColumn(TCellGrid* Grid, int Column) { Grid->Columns().Delete(Column); }
void SetColumnVisible(TCellGrid* Grid, int Column, bool Visible) { Grid->Columns().Items(Column)->SetVisible(Visible); }
bool ColumnVisible(TCellGrid* Grid, int Column) { return Grid->Columns().Items(Column)->Visible(); }
TCellValue CellValue(TCellGrid* Grid, int Row, int Column) {
  TEvents* events = EventsOf(Grid);
  return events && events->Read ? events->Read(Row, Column) : TCellValue{};
}
QString ShownNumber(TCellGrid* Grid, int Row, int Column) {
  auto* number = dynamic_cast<TFloatEditCell*>(Grid->Columns().Items(Column)->Cell());
  if (!number) return QString();
  Apply(Grid, Column, CellValue(Grid, Row, Column));
  return number->Data()->text().trimmed();
}
void Repaint(TCellGrid* Grid) { Grid->Cells()->update(); }

}  // namespace velt::list_grid
