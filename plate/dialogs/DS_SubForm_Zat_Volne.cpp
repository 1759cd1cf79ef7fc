/*
 * Shows the free loads of the current load case in a grid, with one shared base and a table each
 * for point, line and area loads. FKind selects both the list that rows index into and the manager
 * procedures the buttons call. RefreshRows takes the row count and marks from the loads, the grid
 * then pulls each cell through LoadAt and ReadCell, and a mark changed in the grid is written back
 * to the load and the view. Line and area tables also rewrite their value captions and the detail
 * below the grid in UpdateInfo, which follows the focused row.
 */
#include "DS_SubForm_Zat_Volne.h"
#include "DS_Dlg_1Item.h"

#include "DS_DlgSupp.h"
#include "DS_Texts.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "FClasses.h"
#include "HXOPoly.h"
#include "KVNumber.h"
#include "RCCells.h"
#include "RCGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace velt::plate {

namespace {

QString Q(const std::string& S) { return QString::fromStdString(S); }
QString Length(double V) { return Q(FormatInUnit(LengthUnit(), V)); }
// Letter "Fz" with a unit named "kN" gives "Fz [kN]". Only the bracket part goes through arg, so
// the letter is never searched for place markers.
QString UnitCaption(const QString& Letter, units::IFU_Base* Unit) {
  return Letter + QStringLiteral(" [%1]").arg(Q(UnitNameOf(Unit)));
}

// Any kind other than 1 and 2 ends at the area loads, whose table passes 4. The list stays owned
// by the load case, so the pointer is fetched anew for each use and not stored.
TWRCollection* FreeList(TDSZatStav& Case, std::int32_t Kind) {
  if (Kind == 1) return Case.FreePointLoads.get();
  if (Kind == 2) return Case.FreeLineLoads.get();
  return Case.FreeAreaLoads.get();
}

// The cast is unchecked: call it only for columns made by ValueColumn, not for the type column.
void SetValue(TCell* Cell, double Value) { static_cast<TFloatEditCell*>(Cell)->SetValue(Value); }
// The value a uniform load does not give.
void SetNotGiven(TCell* Cell) { static_cast<TFloatEditCell*>(Cell)->SetText(QString()); }

}  // namespace

// ---- The common part ------------------------------------------------------------------------------

TSubForm_ZatVolneBase::TSubForm_ZatVolneBase(QWidget* Parent, std::int32_t Kind, const QString& Caption)
    : TDSLoadGridTable(Parent), FKind(Kind) {
  // With plain widget flags the table is laid out inside its parent instead of opening as a window
  // of its own.
  setWindowFlags(Qt::Widget);
  setWindowTitle(Caption);
  GB_InfoVyber->hide();
  GB_Velikost = new QGroupBox(QStringLiteral("Velikost"), this);
  GB_Velikost->setObjectName(QStringLiteral("GB_Velikost"));
  auto* gl = new QVBoxLayout(GB_Velikost);
  Grid = new TCellGrid(GB_Velikost);
  Grid->SetMode(cmListbox);
  Grid->SetScrollbars(ssVertical);
  Grid->Appereance().SetHeaderRowCount(2);
  // A negative row is the header of the caption column; row 0 is shown as 1.
  Grid->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) {
    Caption = Row < 0 ? QStringLiteral("Číslo") : QString::number(Row + 1);
  };
  Grid->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  Grid->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // For a row with no load behind it the cell is left as it is.
  Grid->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (const TDSZatVolne* load = LoadAt(Row)) ReadCell(*load, Column, Cell);
  };
  // Marks and the loads' Selected flags are kept equal here. RefreshRows sets marks from the
  // flags, so a mark event it causes finds both equal and returns at once; without that test every
  // reload would invalidate and redraw the view for each marked load.
  Grid->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    TDSZatVolne* load = LoadAt(Row);
    if (!load || load->Selected == Selected) return;
    load->Selected = Selected;
    if (IDSAdminView* view = DSAdminView()) {
      view->InvalidateFreeLoad(FKind, Row);
      view->UpdateDrawing();
    }
  };
  Grid->OnLFocus = [this](TCustomCellGrid*, int) { UpdateInfo(); };
  Grid->OnLDblClick = [this](TCustomCellGrid*) { EditovatClick(); };
  gl->addWidget(Grid, 1);
  // Created empty by the base so that the line and area constructors, which run afterwards, can
  // add their detail field under the grid.
  Below = new QVBoxLayout;
  gl->addLayout(Below);
  auto* row = new QHBoxLayout;
  row->addWidget(GB_Velikost, 1);
  auto* side = new QVBoxLayout;
  // Click is a member pointer captured by value, so each button keeps its own handler after this
  // local lambda is gone. B is a reference, which is how the member pointers get set.
  auto button = [&](QPushButton*& B, const char* Name, const char* Text, void (TSubForm_ZatVolneBase::*Click)()) {
    B = new QPushButton(QString::fromUtf8(Text), this);
    B->setObjectName(QLatin1String(Name));
    B->setFixedWidth(90);
    connect(B, &QPushButton::clicked, this, [this, Click] { (this->*Click)(); });
    side->addWidget(B);
  };
  button(BB_Pridat, "BB_Pridat", "&Přidat", &TSubForm_ZatVolneBase::PridatClick);
  button(BB_Editovat, "BB_Editovat", "&Editovat", &TSubForm_ZatVolneBase::EditovatClick);
  button(BB_Odstranit, "BB_Odstranit", "&Odstranit", &TSubForm_ZatVolneBase::OdstranitClick);
  side->addStretch(1);
  row->addLayout(side);
  Body->addLayout(row, 1);
}

// Without a current load case the table simply has no rows.
std::int32_t TSubForm_ZatVolneBase::LoadCount() const {
  TDSZatStav* lc = LoadCase();
  return lc ? FreeList(*lc, FKind)->GetCount() : 0;
}

// Null for no load case, for a row outside the list and for an item of another type. Callers may
// therefore pass FocusedRow() straight in, even when nothing is focused, and need only test the
// result.
TDSZatVolne* TSubForm_ZatVolneBase::LoadAt(std::int32_t Row) const {
  TDSZatStav* lc = LoadCase();
  if (!lc) return nullptr;
  TWRCollection* list = FreeList(*lc, FKind);
  return list->ValidIndex(Row) ? dynamic_cast<TDSZatVolne*>(list->ItemOrNil(Row)) : nullptr;
}

// An empty Letter leaves the second header row blank. The line and area tables use this for
// captions that depend on the focused load and are filled in by UpdateInfo.
TFloatEditCell* TSubForm_ZatVolneBase::ValueColumn(const char* Name, const QString& Row0, const QString& Letter,
                                                   units::IFU_Base* Unit) {
  auto* cell = new TFloatEditCell(Grid);
  cell->setObjectName(QLatin1String(Name));
  QuantityEdit(cell->Data(), Unit, -kHuge, kHuge, false);
  TColumn* column = Grid->Columns().Add();
  column->SetCell(cell);
  column->Header().Row0()->SetCaption(Row0);
  column->Header().Row1()->SetCaption(Letter.isEmpty() ? QString() : UnitCaption(Letter, Unit));
  return cell;
}

// Has to be called before the value columns: ReadCell expects the type in column 0, and UpdateInfo
// writes the value captions from column 1 on.
TDropDownCell* TSubForm_ZatVolneBase::TypeColumn(const QStringList& Types, int Width) {
  auto* cell = new TDropDownCell(Grid);
  cell->setObjectName(QStringLiteral("DC_Typ"));
  cell->SetItems(Types);
  TColumn* column = Grid->Columns().Add();
  column->SetCell(cell);
  column->SetWidth(Width);
  column->Header().Row0()->SetCaption(QStringLiteral("Typ"));
  column->Header().Row1()->SetCaption(QStringLiteral("zatížení"));
  return cell;
}

void TSubForm_ZatVolneBase::RefreshRows() {
  const std::int32_t count = LoadCount();
  // The count is set before the marks, since a row must exist before it can be marked.
  Grid->Rows().SetCount(count);
  for (std::int32_t i = 0; i < count; ++i)
    if (TDSZatVolne* load = LoadAt(i)) Grid->Rows().SetLSelected(i, load->Selected);
  UpdateButtons();
}

// The order matters: rows first, then the cell contents for those rows, and the detail last,
// because the focused row may stand for another load once the rows have changed.
void TSubForm_ZatVolneBase::RefreshData() {
  RefreshRows();
  Grid->Cells()->RefreshAll();
  UpdateInfo();
}

// Adding stays possible in an empty table; editing and deleting need at least one row.
void TSubForm_ZatVolneBase::UpdateButtons() {
  const bool rows = Grid->Rows().Count() > 0;
  BB_Editovat->setEnabled(rows);
  BB_Odstranit->setEnabled(rows);
}

void TSubForm_ZatVolneBase::showEvent(QShowEvent* Event) {
  TDS_Dlg_ZatBase::showEvent(Event);
  // Refreshing on each show keeps a table from coming up with the rows it had before it was
  // hidden.
  Refresh();
  UpdateButtons();
  ArrangeInfo();
}

// The row list is not touched here or in the other two handlers; the table is brought up to date
// through ReloadRows, UpdateCountAndButtons and UpdateDetail.
void TSubForm_ZatVolneBase::PridatClick() {
  if (FKind == 1) ZatVolneBodoveAddDialog(this);
  else if (FKind == 2) ZatVolneLinioveAddDialog(this);
  else ZatVolnePlosneAddDialog(this);
}

void TSubForm_ZatVolneBase::EditovatClick() {
  const std::int32_t row = FocusedRow();
  // A double click in the grid also ends up here, without the protection of the disabled button,
  // so the row is checked again.
  if (row < 0 || row >= Grid->Rows().Count()) return;
  if (FKind == 1) ZatVolneBodoveEdit(row, this);
  else if (FKind == 2) ZatVolneLinioveEdit(row, this);
  else ZatVolnePlosneEdit(row, this);
}

void TSubForm_ZatVolneBase::OdstranitClick() {
  if (Grid->Rows().Count() == 0) return;
  // Marked rows take precedence over the focused one. With rows 2 and 5 marked and the focus on
  // row 7, the loads of 2 and 5 are deleted and 7 stays; only when nothing is marked does the
  // focused row go.
  const bool selected = Grid->Rows().LSelectedCount() > 0;
  const std::int32_t row = FocusedRow();
  if (FKind == 1) selected ? ZatVolneBodoveDeleteSelected() : ZatVolneBodoveDelete(row);
  else if (FKind == 2) selected ? ZatVolneLinioveDeleteSelected() : ZatVolneLinioveDelete(row);
  else selected ? ZatVolnePlosneDeleteSelected() : ZatVolnePlosneDelete(row);
}

// ---- Point loads ----------------------------------------------------------------------------------

TSubForm_ZatVolneBodove::TSubForm_ZatVolneBodove(QWidget* Parent)
    : TSubForm_ZatVolneBase(Parent, 1, QStringLiteral("Volné bodové zatížení")) {
  setObjectName(QStringLiteral("SubForm_ZatVolneBodove"));
  Grid->setObjectName(QStringLiteral("CG_ZatVolneBodove"));
  // The order of these calls fixes columns 0 to 4 as ReadCell numbers them. The captions suit
  // every point load, so this table keeps the empty UpdateInfo of the base.
  ValueColumn("FC_X", QStringLiteral("Souřadnice"), QStringLiteral("X"), LengthUnit());
  ValueColumn("FC_Y", QString(), QStringLiteral("Y"), LengthUnit());
  ValueColumn("FC_Fz", QStringLiteral("Velikost"), QStringLiteral("Fz"), ForceUnit());
  ValueColumn("FC_Mx", QString(), QStringLiteral("Mx"), MomentUnit());
  ValueColumn("FC_My", QString(), QStringLiteral("My"), MomentUnit());
}

void TSubForm_ZatVolneBodove::ReadCell(const TDSZatVolne& Load, std::int32_t Column, TCell* Cell) {
  // The unchecked cast relies on kind 1 selecting the list of point loads.
  const auto& l = static_cast<const TDSZatVolneBodove&>(Load);
  switch (Column) {
    case 0: SetValue(Cell, l.Position.X); return;
    case 1: SetValue(Cell, l.Position.Y); return;
    // Columns 2 to 4 map to Values[0] to Values[2]; Mx in column 3, for example, is Values[1].
    case 2:
    case 3:
    case 4: SetValue(Cell, l.Values[Column - 2]); return;
    default: RaiseInternalError(kSubFormZatVolneBodoveUnit, 1);
  }
}

// ---- Line loads -----------------------------------------------------------------------------------

TSubForm_ZatVolneLiniove::TSubForm_ZatVolneLiniove(QWidget* Parent)
    : TSubForm_ZatVolneBase(Parent, 2, QStringLiteral("Volné liniové zatížení")) {
  setObjectName(QStringLiteral("SubForm_ZatVolneLiniove"));
  Grid->setObjectName(QStringLiteral("CG_ZatVolneLiniove"));
  // The texts stand in the order of the load's Kind, 0 then 1, so that Kind serves directly as the
  // item index in ReadCell.
  TypeColumn({Q(TextRozlozeniVolneLiniove(0)), Q(TextRozlozeniVolneLiniove(1))}, 100);
  ValueColumn("FC_F1", QStringLiteral("Velikost"), QString(), LineForceUnit());
  ValueColumn("FC_F2", QString(), QString(), LineForceUnit());
  TE_SouradniceBodu = new QLineEdit(GB_Velikost);
  TE_SouradniceBodu->setObjectName(QStringLiteral("TE_SouradniceBodu"));
  TE_SouradniceBodu->setReadOnly(true);
  Below->addWidget(TE_SouradniceBodu);
}

void TSubForm_ZatVolneLiniove::ReadCell(const TDSZatVolne& Load, std::int32_t Column, TCell* Cell) {
  const auto& l = static_cast<const TDSZatVolneLiniove&>(Load);
  // Kind is checked before it is used as the drop-down index and to decide whether there is a
  // second value.
  if (l.Kind != 0 && l.Kind != 1) RaiseInternalError(kSubFormZatVolneLinioveUnit, 2);
  switch (Column) {
    case 0: static_cast<TDropDownCell*>(Cell)->SetItemIndex(l.Kind); return;
    case 1: SetValue(Cell, l.Values[0]); return;
    // Kind 0 has a single value, so its second cell is blank; a 0 there would read as a value that
    // was entered.
    case 2:
      if (l.Kind == 1) SetValue(Cell, l.Values[1]);
      else SetNotGiven(Cell);
      return;
    default: RaiseInternalError(kSubFormZatVolneLinioveUnit, 1);
  }
}

// Captions and text start empty and are written in every case, so an empty table or a lost focus
// clears what the previous load left behind.
void TSubForm_ZatVolneLiniove::UpdateInfo() {
  const auto* l = dynamic_cast<const TDSZatVolneLiniove*>(LoadAt(FocusedRow()));
  QString captions[2];
  QString text;
  if (Grid->Rows().Count() > 0 && l) {
    if (l->Kind == 0) {
      captions[0] = UnitCaption(QStringLiteral("f"), LineForceUnit());
    } else if (l->Kind == 1) {
      captions[0] = UnitCaption(QStringLiteral("f1"), LineForceUnit());
      captions[1] = UnitCaption(QStringLiteral("f2"), LineForceUnit());
    } else {
      RaiseInternalError(kSubFormZatVolneLinioveUnit, 3);
    }
    // All four coordinates go into a single arg call, which replaces the markers in one pass and
    // does not look for markers inside the inserted texts.
    text = QStringLiteral(" Body Zač.[%1;%2],  Kon.[%3;%4]")
               .arg(Length(l->Start.X), Length(l->Start.Y), Length(l->End.X), Length(l->End.Y));
  }
  // The offset of 1 skips the type column; the second caption stays empty for kind 0.
  for (int i = 0; i < 2; ++i) Grid->Columns().Items(1 + i)->Header().Row1()->SetCaption(captions[i]);
  TE_SouradniceBodu->setText(text);
}

// ---- Area loads -----------------------------------------------------------------------------------

TSubForm_ZatVolnePlosne::TSubForm_ZatVolnePlosne(QWidget* Parent)
    : TSubForm_ZatVolneBase(Parent, 4, QStringLiteral("Volné plošné zatížení")) {
  setObjectName(QStringLiteral("SubForm_ZatVolnePlosne"));
  Grid->setObjectName(QStringLiteral("CG_ZatVolnePlosne"));
  // As in the line table, the item index is the load's Kind.
  TypeColumn({Q(TextRozlozeniVolnePlosne(0)), Q(TextRozlozeniVolnePlosne(1))}, 90);
  ValueColumn("FC_F1", QStringLiteral("Velikost"), QString(), AreaLoadUnit());
  ValueColumn("FC_F2", QString(), QString(), AreaLoadUnit());
  ValueColumn("FC_F3", QString(), QString(), AreaLoadUnit());
  ME_Body = new QPlainTextEdit(GB_Velikost);
  ME_Body->setObjectName(QStringLiteral("ME_Body"));
  ME_Body->setReadOnly(true);
  Below->addWidget(ME_Body);
}

void TSubForm_ZatVolnePlosne::ReadCell(const TDSZatVolne& Load, std::int32_t Column, TCell* Cell) {
  const auto& l = static_cast<const TDSZatVolnePlosne&>(Load);
  if (l.Kind != 0 && l.Kind != 1) RaiseInternalError(kSubFormZatVolnePlosneUnit, 2);
  switch (Column) {
    case 0: static_cast<TDropDownCell*>(Cell)->SetItemIndex(l.Kind); return;
    case 1: SetValue(Cell, l.Values[0]); return;
    // For kind 1, column 2 reads Values[1] and column 3 reads Values[2]. Kind 0 has only
    // Values[0], so both cells stay blank.
    case 2:
    case 3:
      if (l.Kind == 1) SetValue(Cell, l.Values[Column - 1]);
      else SetNotGiven(Cell);
      return;
    default: RaiseInternalError(kSubFormZatVolnePlosneUnit, 5);
  }
}

void TSubForm_ZatVolnePlosne::UpdateInfo() {
  const auto* l = dynamic_cast<const TDSZatVolnePlosne*>(LoadAt(FocusedRow()));
  QString captions[3];
  QString text;
  if (Grid->Rows().Count() > 0 && l) {
    if (l->Kind != 0 && l->Kind != 1) RaiseInternalError(kSubFormZatVolnePlosneUnit, 3);
    // The first value has the same caption for both kinds, unlike the line table, which writes a
    // plain f for its uniform load.
    captions[0] = UnitCaption(QStringLiteral("f1"), AreaLoadUnit());
    if (l->Kind == 1) {
      captions[1] = UnitCaption(QStringLiteral("f2"), AreaLoadUnit());
      captions[2] = UnitCaption(QStringLiteral("f3"), AreaLoadUnit());
      text = QStringLiteral("Body roviny zatížení: ");
      // The three plane points are listed as B1, B2 and B3, for kind 1 only. The last argument
      // adds a comma after the first two, so the line ends with the bracket of B3.
      for (int i = 0; i < 3; ++i)
        text += QStringLiteral("B%1[%2,%3]%4")
                    .arg(i + 1)
                    .arg(Length(l->Points[i].X), Length(l->Points[i].Y), i < 2 ? QStringLiteral(", ") : QString());
      text += QLatin1Char('\n');
    }
    text += QStringLiteral("Polygon zatížení: ");
    const THXPolygon& outline = *l->Outline;
    // The polygon gives its own first index and the last one is inclusive, so neither 0 nor a
    // count may be assumed: a base of 1 and a last index of 4 list four points. The separator goes
    // before every point but the first.
    for (std::int32_t i = outline.GetBaseIndex(); i <= outline.GetLastIndex(); ++i) {
      const TXYPt p = outline.GetPoint(i);
      if (i > outline.GetBaseIndex()) text += QStringLiteral("; ");
      text += QStringLiteral("[%1,%2]").arg(Length(p.X), Length(p.Y));
    }
  }
  for (int i = 0; i < 3; ++i) Grid->Columns().Items(1 + i)->Header().Row1()->SetCaption(captions[i]);
  ME_Body->setPlainText(text);
  // Puts the cursor at the top, so that a text longer than the field is shown from its first line.
  ME_Body->moveCursor(QTextCursor::Start);
}

void TSubForm_ZatVolnePlosne::resizeEvent(QResizeEvent* Event) {
  // Example: a panel 300 high with header rows of 20 gives 300 / 3 - 2 * 20 = 60. At a height of
  // 150 the result would be 10, so the lower limit of 20 applies; in a very low panel it also
  // keeps the height from going negative.
  TSubForm_ZatVolneBase::resizeEvent(Event);
  // A third of the panel less the two header rows.
  ME_Body->setFixedHeight(std::max(20, GB_Velikost->height() / 3 - 2 * Grid->Appereance().HeaderRowHeight()));
}

}  // namespace velt::plate
