// The regions panel's table and buttons in the tunnel edition: the cell-grid headers stay out of
// the drawing unit of the panel.

#include "BrenzoZ_Oblasti.h"

#include "BrenzoZ_Dlg_1Oblast.h"
#include "Brenzo_SupportDraw.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "Vozev_Base.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace velt::brenzo {

namespace {

// These bounds match the four columns that AddTunnelColumns appends after the base's column 0. The
// handlers test against the first and ShowTunnelParts loops over both, so a fifth tunnel column
// needs kLastTunnelColumn raised and its own case in the read handler.
constexpr int kFirstTunnelColumn = 1;
constexpr int kLastTunnelColumn = 4;

// A change cell: any value within the quantity's bound; a change not applied shows nothing.
TFloatEditCell* ChangeCell(QObject* Owner, int Quantity, std::optional<TFieldRange> Range = std::nullopt) {
  auto* cell = new TFloatEditCell(Owner);
  QuantityEntry(cell->Data(), Quantity, {.Places = 11, .DecPlaces = 2, .Range = Range});
  // The read handler passes UnsetDouble() for a change that the stage does not apply, so the cell
  // has to accept an empty value.
  cell->AttrRange()->SetAllowEmpty(true);
  return cell;
}

// Nil stands for every reason there is no tunnel data: no tunnel document, a current stage that is
// missing or not a TVozevFaze, or a row outside OblastiTunel. Callers test this one pointer.
const TVozevOblast* TunnelData(const TVozevBase* Tunnel, int Row) {
  const auto* stage = Tunnel ? dynamic_cast<const TVozevFaze*>(Tunnel->GetCurrentStage()) : nullptr;
  return stage && stage->OblastiTunel->ValidIndex(Row) ? stage->OblastiTunel->GetItem(Row) : nullptr;
}

}  // namespace

void TSubForm_Oblasti::AddTunnelColumns() {
  TCellGrid* grid = CG_PrirazeniZemin;
  const QString pressure = QString::fromStdString(SwellingPressureUnit());
  const QString temperature = QString::fromStdString(TemperatureUnit());
  struct Column {
    QString Row0, Row1;
    int Width;
    TCell* Cell;
  };
  // The order of the entries fixes the column numbers 1 to 4. The read handler casts its cell by
  // number with static_cast, so moving an entry without its case would cast to the wrong cell
  // class.
  const Column columns[] = {
      {QString::fromUtf8("Bobtnání [%1]").arg(pressure), QString::fromUtf8("Uvaž."), 50, new TCheckCell(grid)},
      {QString::fromUtf8("Změna tlaku"), QString(), 85, ChangeCell(grid, ql_unit::kStress)},
      {QString::fromUtf8("Teplota [%1]").arg(temperature), QString::fromUtf8("Uvaž."), 50, new TCheckCell(grid)},
      {QString::fromUtf8("Změna tep."), QString(), 85, ChangeCell(grid, kTemperatureChange, kTemperatureChangeRange)},
  };
  // The columns show the stage's tunnel data and take no input: the region dialog edits it.
  for (const Column& c : columns) {
    TColumn* column = grid->Columns().Add();
    column->SetCell(c.Cell);
    column->SetWidth(c.Width);
    column->SetEnabled(false);
    column->Header().Row0()->SetCaption(c.Row0);
    column->Header().Row1()->SetCaption(c.Row1);
    column->SetVisible(false);
  }
  // Column 0 is the assignment, read and written by the base; the others read the tunnel data.
  auto read = grid->OnDataRead;
  // The base's handler was copied before this assignment replaces it, and column 0 is still served
  // through that copy.
  grid->OnDataRead = [this, read](TCustomCellGrid* Sender, int Row, int Col, TCell* Cell) {
    if (Col < kFirstTunnelColumn) {
      if (read) read(Sender, Row, Col, Cell);
      return;
    }
    const TVozevOblast* data = TunnelData(Tunnel, Row);
    // Without data both flags are false, which also keeps the value cases below from dereferencing
    // nil. A region with Swelling off and a SwellingChange of 40 shows an unticked box and an
    // empty cell.
    const bool swelling = data && data->Swelling, heating = data && data->Heating;
    switch (Col) {
      case 1: static_cast<TCheckCell*>(Cell)->SetChecked(swelling); break;
      case 2: static_cast<TFloatEditCell*>(Cell)->SetValue(swelling ? data->SwellingChange : UnsetDouble()); break;
      case 3: static_cast<TCheckCell*>(Cell)->SetChecked(heating); break;
      case 4: static_cast<TFloatEditCell*>(Cell)->SetValue(heating ? data->TemperatureChange : UnsetDouble()); break;
      default: break;
    }
  };
  auto write = grid->OnDataWrite;
  // Writes to the tunnel columns are dropped here; column 0 still goes to the base's handler.
  grid->OnDataWrite = [write](TCustomCellGrid* Sender, int Row, int Col, TCell* Cell) {
    if (Col < kFirstTunnelColumn && write) write(Sender, Row, Col, Cell);
  };
  grid->OnLDblClick = [this](TCustomCellGrid*) {
    if (Tunnel) EditFocusedRegion();
  };
  // The table edits its first column in place, so its cells take the double-click themselves.
  grid->Cells()->installEventFilter(this);

  // The button panel right of the table.
  auto* panel = static_cast<QVBoxLayout*>(layout());
  // The grid leaves the panel's own layout before it joins the row layout inside body, which then
  // takes its place in the panel. The cast relies on the base having installed a QVBoxLayout.
  panel->removeWidget(grid);
  auto* body = new QWidget(this);
  auto* row = new QHBoxLayout(body);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(grid, 1);
  PN_Butt = new QWidget(body);
  PN_Butt->setObjectName(QStringLiteral("PN_Butt"));
  auto* buttons = new QVBoxLayout(PN_Butt);
  buttons->setContentsMargins(4, 4, 4, 4);
  BB_Editovat = new QPushButton(QStringLiteral("&Editovat"), PN_Butt);
  BB_Editovat->setObjectName(QStringLiteral("BB_Editovat"));
  buttons->addWidget(BB_Editovat);
  buttons->addStretch(1);
  row->addWidget(PN_Butt);
  PN_Butt->hide();
  panel->addWidget(body, 1);
  connect(BB_Editovat, &QPushButton::clicked, this, [this] {
    if (CG_PrirazeniZemin->Rows().Count() > 0) EditFocusedRegion();
  });
}

// AddTunnelColumns must have run before, since columns 1 to 4 and PN_Butt exist only from then on.
void TSubForm_Oblasti::ShowTunnelParts() {
  for (int c = kFirstTunnelColumn; c <= kLastTunnelColumn; ++c)
    CG_PrirazeniZemin->Columns().Items(c)->SetVisible(Tunnel != nullptr);
  PN_Butt->setVisible(Tunnel != nullptr);
}

// The row under the mouse is focused first because EditFocusedRegion works on the table's current
// row. Returning true ends the event there, so the cell does not handle the double-click as well;
// one below the last row goes on to the base.
bool TSubForm_Oblasti::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == CG_PrirazeniZemin->Cells() && Event->type() == QEvent::MouseButtonDblClick && Tunnel) {
    TCells* cells = CG_PrirazeniZemin->Cells();
    const int row = cells->RowAt(static_cast<QMouseEvent*>(Event)->position().toPoint().y());
    if (row >= 0 && row < CG_PrirazeniZemin->Rows().Count()) {
      FocusRow(row);
      EditFocusedRegion();
      return true;
    }
  }
  return TSubForm_Prirazeni2D::eventFilter(Watched, Event);
}

// The focused row is set even when Row is out of range, for example -1, but the current cell moves
// only to a row that exists.
void TSubForm_Oblasti::FocusRow(std::int32_t Row) {
  TCells* cells = CG_PrirazeniZemin->Cells();
  cells->SetFocusedRow(Row);
  if (Row >= 0 && Row < CG_PrirazeniZemin->Rows().Count()) cells->SetCurrentCell(Row, 0, false);
}

std::int32_t TSubForm_Oblasti::CurrentRow() const {
  const TCells* cells = CG_PrirazeniZemin->Cells();
  const int rows = CG_PrirazeniZemin->Rows().Count();
  // Both positions are checked against the present row count, as either may be left over from a
  // longer table. With 3 rows, a current row of 5 and a focused row of 2, the answer is 2.
  if (cells->CurrentRow() >= 0 && cells->CurrentRow() < rows) return cells->CurrentRow();
  return cells->FocusedRow() >= 0 && cells->FocusedRow() < rows ? cells->FocusedRow() : -1;
}

void TSubForm_Oblasti::RefreshCells() { CG_PrirazeniZemin->Cells()->RefreshAll(); }

}  // namespace velt::brenzo
