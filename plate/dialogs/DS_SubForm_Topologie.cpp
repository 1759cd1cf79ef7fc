/*
 * Shows the nodes, lines, macro-elements and openings of the plate in tables that share one base
 * class. The base finds the model's collection by item kind, keeps the grid rows in step with it
 * and sends the buttons to the add, edit and delete functions of that kind; a derived table adds
 * its columns and fills one cell at a time in ReadCell. Row marks and the Selected flags of the
 * items mirror each other: a user's mark is written to the item and the drawing, while marks set
 * by the program run under FMarking and are not written back. Rows are matched to items by index,
 * so both must change in the same order.
 */
#include "DS_SubForm_Topologie.h"

#include "ComPtr.h"
#include "DS_Dlg_1Item.h"
#include "DS_DlgSupp.h"
#include "DS_Data.h"
#include "DS_Items.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_OtherUtils.h"
#include "DS_Units.h"
#include "KVNumber.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "ScopedFlag.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace velt::plate {

namespace {

QString Q(const std::string& S) { return QString::fromStdString(S); }

// Formats in the precise length unit, whereas the numeric table cells made by LengthCell use the
// ordinary length unit.
std::string Coordinate(double Value) { return FormatInUnit(PreciseLengthUnit(), Value); }

// The position in the list is the stored SupportKind, which ShowSupport passes on as the item
// index: 0 is "volná", 1 "pevná", 2 "pružná". Reordering the texts would mislabel the supports.
const QStringList& SupportKinds() {
  static const QStringList kinds{QStringLiteral("volná"), QStringLiteral("pevná"), QStringLiteral("pružná")};
  return kinds;
}

TDropDownCell* DropDown(QWidget* Parent, const char* Name, const QStringList& Items) {
  auto* c = new TDropDownCell(Parent);
  c->setObjectName(QLatin1String(Name));
  c->SetItems(Items);
  return c;
}

TTextEditCell* TextCell(QWidget* Parent, const char* Name) {
  auto* c = new TTextEditCell(Parent);
  c->setObjectName(QLatin1String(Name));
  return c;
}

// One cell object serves a whole column: ReadCell puts the value of a row into it just before it
// is used, so it holds no lasting data.
TFloatEditCell* LengthCell(QWidget* Parent, const char* Name) {
  auto* c = new TFloatEditCell(Parent);
  c->setObjectName(QLatin1String(Name));
  QuantityEdit(c->Data(), LengthUnit(), -kHuge, kHuge, false);
  c->AttrFormat()->SetPlaces(11);
  return c;
}

void AddColumn(TCellGrid* Grid, TCell* Cell, const QString& Row0, const QString& Row1, int Width) {
  TColumn* column = Grid->Columns().Add();
  column->SetCell(Cell);
  column->SetWidth(Width);
  column->Header().Row0()->SetCaption(Row0);
  // An empty Row1 leaves the second header row without a caption of its own, for columns that need
  // only one heading.
  if (!Row1.isEmpty()) column->Header().Row1()->SetCaption(Row1);
}

// A support column: empty when the item has no support at all.
void ShowSupport(TCell* Cell, bool Supported, std::int32_t Kind) {
  // Index -1 selects no entry. An item with a support in some direction thus shows "volná" where
  // the kind is 0, while an item with none shows blanks.
  static_cast<TDropDownCell*>(Cell)->SetItemIndex(Supported ? Kind : -1);
}

}  // namespace

// A circle has no end nodes to show, so it returns before they are read. A segment from node 3 to
// node 7 gives "3 - 7", and an arc adds its centre and radius after a comma. A missing end node is
// written as 0.
std::string LineTopologyText(const TDSLinie& Line) {
  const std::string circle = "S= [" + Coordinate(Line.Centre.X) + "; " + Coordinate(Line.Centre.Y) +
                             "], R= " + Coordinate(Line.Radius) + " [m]";
  if (Line.LineKind == kLineCircle) return circle;
  const std::string ends = std::to_string(Line.StartNode ? Line.StartNode->Number : 0) + " - " +
                           std::to_string(Line.EndNode ? Line.EndNode->Number : 0);
  return Line.LineKind == kLineArc ? ends + ", " + circle : ends;
}

// --- The common table ---------------------------------------------------------------------------------

TDSTopologyTable::TDSTopologyTable(TDSItemKind Kind, QWidget* Parent) : QWidget(Parent), FKind(Kind) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Grid = new TCellGrid(this);
  Grid->setObjectName(QStringLiteral("CG_Tabulka"));
  Grid->SetMode(cmListbox);
  Grid->Appereance().SetHeaderRowCount(2);
  Grid->SetScrollbars(ssVertical);
  Grid->Description().Row0()->SetCaption(QStringLiteral("Číslo"));
  Grid->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  Grid->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // The index is checked here, so ReadCell may fetch its item without a check of its own. Any
  // other caller of ReadCell has to pass a valid row too, as FitColumn does by looping over the
  // collection.
  Grid->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Items() && Items()->ValidIndex(Row)) ReadCell(Row, Column, Cell);
  };
  // The row header shows the item's own Number, which need not equal its position in the
  // collection.
  Grid->OnCaptionRow = [this](TCustomCellGrid*, int Row, QString& Caption) {
    if (Items() && Items()->ValidIndex(Row)) Caption = QString::number(static_cast<TDSBase*>(Items()->GetItem(Row))->Number);
  };
  Grid->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    // While FMarking is set the program is copying marks into the grid, and treating them as user
    // input would write them back to the model and repaint for each row.
    if (FMarking || !Items() || !Items()->ValidIndex(Row)) return;
    auto* item = static_cast<TDSBase*>(Items()->GetItem(Row));
    if (item->Selected == Selected) return;
    IDSAdminView* view = DSAdminView();
    // Invalidated both before and after the flag changes, so that the old look of the item is
    // covered as well as the new one.
    if (FRedrawPerRow && view) view->InvalidateItem(FKind, Row);
    item->Selected = Selected;
    if (FRedrawPerRow && view) {
      view->InvalidateItem(FKind, Row);
      view->UpdateDrawing();
    }
  };
  // A drag or select-all marks many rows: the drawing is repainted once at the end.
  Grid->OnSelectBegin = [this](TCustomCellGrid*) { FRedrawPerRow = false; };
  // Items marked during the drag already have their Selected flags, since only the redrawing was
  // held back. The whole drawing is invalidated because the rows that changed are not recorded.
  Grid->OnSelectEnd = [this](TCustomCellGrid*) {
    FRedrawPerRow = true;
    if (IDSAdminView* view = DSAdminView()) {
      view->InvalidateAll();
      view->UpdateDrawing();
    }
  };
  Grid->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };
  layout->addWidget(Grid, 1);
  auto* side = new QVBoxLayout;
  // Click is a pointer to a member function, so one lambda creates, names and connects all three
  // buttons. B refers to the member pointer and is filled in here.
  auto button = [&](QPushButton*& B, const char* Name, const char* Text, void (TDSTopologyTable::*Click)()) {
    B = new QPushButton(QString::fromUtf8(Text), this);
    B->setObjectName(QLatin1String(Name));
    connect(B, &QPushButton::clicked, this, [this, Click] { (this->*Click)(); });
    side->addWidget(B);
  };
  button(BB_Pridat, "BB_Pridat", "&Přidat", &TDSTopologyTable::BB_PridatClick);
  button(BB_Editovat, "BB_Editovat", "&Editovat", &TDSTopologyTable::BB_EditovatClick);
  button(BB_Odstranit, "BB_Odstranit", "&Odstranit", &TDSTopologyTable::BB_OdstranitClick);
  side->addStretch(1);
  LA_Pocet = new QLabel(this);
  LA_Pocet->setObjectName(QStringLiteral("LA_Pocet"));
  side->addWidget(LA_Pocet);
  layout->addLayout(side);
}

TDSData* TDSTopologyTable::Model() const { return DSAdminView() ? DSAdminView()->Model() : nullptr; }

// The default branch stands for openings, as in the other switches on FKind. The collection is
// looked up at each call and is null without a model, so callers test it before use.
TWRCollection* TDSTopologyTable::Items() const {
  TDSData* model = Model();
  if (!model) return nullptr;
  switch (FKind) {
    case dkNode: return model->Nodes.get();
    case dkLine: return model->Lines.get();
    case dkMacro: return model->MacroElements.get();
    default: return model->Openings.get();
  }
}

// The count comes from the model, but the edit and delete buttons follow the rows of the grid, so
// the rows must be up to date before this runs. InsertRow and DeleteRow do not call it themselves.
void TDSTopologyTable::UpdateInfo() {
  const std::int32_t count = Items() ? Items()->GetCount() : 0;
  LA_Pocet->setText(QStringLiteral("Počet : ") + QString::number(count));
  const bool rows = Grid->Rows().Count() > 0;
  // Lines need two nodes to stand on.
  const bool nodes = FKind != dkLine || (Model() && Model()->Nodes->GetCount() > 1);
  BB_Pridat->setEnabled(nodes);
  BB_Editovat->setEnabled(rows && nodes);
  BB_Odstranit->setEnabled(rows && nodes);
}

void TDSTopologyTable::ReloadRows() {
  TWRCollection* items = Items();
  Grid->Rows().SetCount(items ? items->GetCount() : 0);
  // The marks are copied from the items to the grid, so OnLSelect must stay silent meanwhile. The
  // row count is set first, because a mark needs an existing row.
  velt::ScopedFlag markingGuard(FMarking);
  if (items)
    for (std::int32_t i = 0; i < items->GetCount(); ++i)
      Grid->Rows().SetLSelected(i, static_cast<TDSBase*>(items->GetItem(i))->Selected);
  markingGuard.Release();
  FitColumn();
  Grid->Cells()->RefreshAll();
  UpdateInfo();
}

// Column and least width are remembered, so every later reload, insertion or deletion fits the
// column again without the caller.
void TDSTopologyTable::FitColumnToTexts(int Column, int Least) {
  FFitColumn = Column;
  FFitLeast = Least;
  FitColumn();
}

// A topology text (an arc's end nodes, centre and radius) is longer than any width chosen in
// advance; the grid cuts a text that does not fit its column.
void TDSTopologyTable::FitColumn() {
  // An index outside the columns, negative ones included, means that no column is fitted; the node
  // table never asks for one.
  if (FFitColumn < 0 || FFitColumn >= Grid->Columns().Count()) return;
  TColumn* column = Grid->Columns().Items(FFitColumn);
  auto* cell = dynamic_cast<TTextEditCell*>(column->Cell());
  TWRCollection* items = Items();
  if (!cell) return;
  // Measured with the font the grid draws its cells in; another font would give widths that cut
  // the text.
  const QFontMetrics metrics(Grid->Appereance().FontCells());
  int widest = 0;
  for (std::int32_t i = 0; items && i < items->GetCount(); ++i) {
    // Goes through the column's own cell, so the measured text is exactly the displayed one. The
    // cell is left holding the last item's text, and the methods that change rows refresh all
    // cells afterwards.
    ReadCell(i, FFitColumn, cell);
    widest = std::max(widest, metrics.horizontalAdvance(cell->Text()));
  }
  // Room for the indent on both sides and two pixels more. With an indent of 4 and a least width
  // of 240, a text of 300 gives 310, while a text of 100 gives 110 and the column stays at 240.
  const int width = std::max(FFitLeast, widest + 2 * Grid->Appereance().IndentHorizontal() + 2);
  if (width != column->Width()) column->SetWidth(width);
}

void TDSTopologyTable::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  ReloadRows();
}

// The item should already stand at Index in the collection: its Selected flag is read for the new
// row, and FitColumn measures the items of the model. With no item there the row is inserted
// without its mark being set.
void TDSTopologyTable::InsertRow(std::int32_t Index) {
  Grid->Rows().Insert(Index);
  velt::ScopedFlag markingGuard(FMarking);
  if (Items() && Items()->ValidIndex(Index))
    Grid->Rows().SetLSelected(Index, static_cast<TDSBase*>(Items()->GetItem(Index))->Selected);
  markingGuard.Release();
  FitColumn();
  Grid->Cells()->RefreshAll();
}

// Call it once the item has left the collection, because the column fit and the refreshed cells
// read the model by index and would otherwise still count the deleted item.
void TDSTopologyTable::DeleteRow(std::int32_t Index) {
  Grid->Rows().Delete(Index);
  FitColumn();
  Grid->Cells()->RefreshAll();
}

void TDSTopologyTable::FocusRow(std::int32_t Index) { Grid->Cells()->SetFocusedRow(Index); }

std::int32_t TDSTopologyTable::FocusedRow() const { return Grid->Cells()->FocusedRow(); }

// Changes only the mark in the grid. Under the guard OnLSelect does not pass it on, so the item's
// own Selected flag and the drawing are left to the caller.
void TDSTopologyTable::SetRowSelected(std::int32_t Index, bool Selected) {
  const velt::ScopedFlag markingGuard(FMarking);
  Grid->Rows().SetLSelected(Index, Selected);
}

// Only opens the dialog for the kind; no row is added here, and InsertRow is the means for that.
void TDSTopologyTable::BB_PridatClick() {
  switch (FKind) {
    case dkNode: StycnikAddDialog(this); break;
    case dkLine: LinieAddDialog(this); break;
    case dkMacro: MakroprvekAddDialog(this); break;
    default: OtvorAddDialog(this); break;
  }
}

void TDSTopologyTable::BB_EditovatClick() {
  // A double click also ends here, even with the button disabled, so its state is checked as well.
  // That covers a line table that has rows but fewer than two nodes in the model.
  if (Grid->Rows().Count() == 0 || !BB_Editovat->isEnabled()) return;
  const std::int32_t row = FocusedRow();
  switch (FKind) {
    case dkNode: StycnikEdit(row, this); break;
    case dkLine: LinieEdit(row, this); break;
    case dkMacro: MakroprvekEdit(row, this); break;
    default: OtvorEdit(row, this); break;
  }
}

void TDSTopologyTable::BB_OdstranitClick() {
  if (Grid->Rows().Count() == 0) return;
  // Marked rows take precedence over the focused one: with rows 2 and 5 marked and the focus on
  // row 8, the marked items are deleted and row 8 is not. The focused row counts only when nothing
  // is marked.
  const bool marked = Grid->Rows().LSelectedCount() > 0;
  const std::int32_t row = FocusedRow();
  switch (FKind) {
    case dkNode: marked ? StycnikDeleteSelected() : StycnikDelete(row); break;
    case dkLine: marked ? LinieDeleteSelected() : LinieDelete(row); break;
    case dkMacro: marked ? MakroprvekDeleteSelected() : MakroprvekDelete(row); break;
    default: marked ? OtvorDeleteSelected() : OtvorDelete(row); break;
  }
}

// --- The four tables ----------------------------------------------------------------------------------

TSubForm_Stycniky::TSubForm_Stycniky(QWidget* Parent) : TDSTopologyTable(dkNode, Parent) {
  setObjectName(QStringLiteral("TSubForm_Stycniky"));
  setWindowTitle(QStringLiteral("Styčníky"));
  FC_X = LengthCell(this, "FC_X");
  FC_Y = LengthCell(this, "FC_Y");
  DC_SmerZ = DropDown(this, "DC_SmerZ", SupportKinds());
  DC_OkoloX = DropDown(this, "DC_OkoloX", SupportKinds());
  DC_OkoloY = DropDown(this, "DC_OkoloY", SupportKinds());
  const QString unit = UnitLabelText(LengthUnit());
  // The order of these calls fixes the column numbers that ReadCell switches on, and each cell
  // type must fit the cast made there. A column moved here has to move in ReadCell too.
  AddColumn(Grid, FC_X, QStringLiteral("Souřadnice"), QStringLiteral("X ") + unit, 90);
  AddColumn(Grid, FC_Y, QStringLiteral("Souřadnice"), QStringLiteral("Y ") + unit, 90);
  AddColumn(Grid, DC_SmerZ, QStringLiteral("Vnější podpory"), QStringLiteral("Směr Z"), 70);
  AddColumn(Grid, DC_OkoloX, QStringLiteral("Vnější podpory"), QStringLiteral("Okolo X"), 70);
  AddColumn(Grid, DC_OkoloY, QStringLiteral("Vnější podpory"), QStringLiteral("Okolo Y"), 70);
  UpdateInfo();
}

void TSubForm_Stycniky::ReadCell(int Row, int Column, TCell* Cell) {
  const auto* n = static_cast<const TDSStycnik*>(Items()->GetItem(Row));
  switch (Column) {
    case 0: static_cast<TFloatEditCell*>(Cell)->SetValue(n->Point.X); break;
    case 1: static_cast<TFloatEditCell*>(Cell)->SetValue(n->Point.Y); break;
    case 2:
    case 3:
    // Columns 2, 3 and 4 map to Supports[0], [1] and [2], that is direction Z, around X and around
    // Y, as in the headers.
    case 4: ShowSupport(Cell, n->IsSupported(), n->Supports[Column - 2].SupportKind); break;
    default: break;
  }
}

TSubForm_Linie::TSubForm_Linie(QWidget* Parent) : TDSTopologyTable(dkLine, Parent) {
  setObjectName(QStringLiteral("TSubForm_Linie"));
  setWindowTitle(QStringLiteral("Linie"));
  // The texts stand in the order of the LineKind values, since ReadCell uses the kind directly as
  // the item index.
  DC_TypLinie = DropDown(this, "DC_TypLinie",
                         {QStringLiteral("Úsečka"), QStringLiteral("Oblouk"), QStringLiteral("Kružnice")});
  TC_Topologie = TextCell(this, "TC_Topologie");
  DC_SmerZ = DropDown(this, "DC_SmerZ", SupportKinds());
  DC_OkoloT = DropDown(this, "DC_OkoloT", SupportKinds());
  TE_Dedira = TextCell(this, "TE_Dedira");
  AddColumn(Grid, DC_TypLinie, QStringLiteral("Typ linie"), {}, 70);
  AddColumn(Grid, TC_Topologie, QStringLiteral("Topologie"), {}, 240);
  AddColumn(Grid, DC_SmerZ, QStringLiteral("Vnější podpory"), QStringLiteral("Směr Z"), 70);
  AddColumn(Grid, DC_OkoloT, QStringLiteral("Vnější podpory"), QStringLiteral("Okolo T"), 70);
  AddColumn(Grid, TE_Dedira, QStringLiteral("Nosník"), {}, 60);
  // Comes after the columns are added, since a column that does not exist yet is not fitted. It
  // calls the virtual ReadCell, which resolves to this class only from its own constructor, so the
  // call cannot move into the base constructor.
  FitColumnToTexts(1, 240);
  UpdateInfo();
}

void TSubForm_Linie::ReadCell(int Row, int Column, TCell* Cell) {
  const auto* l = static_cast<const TDSLinie*>(Items()->GetItem(Row));
  switch (Column) {
    case 0: static_cast<TDropDownCell*>(Cell)->SetItemIndex(l->LineKind); break;
    case 1: static_cast<TTextEditCell*>(Cell)->SetText(Q(LineTopologyText(*l))); break;
    case 2: ShowSupport(Cell, l->IsSupported(), l->SupportW.SupportKind); break;
    case 3: ShowSupport(Cell, l->IsSupported(), l->SupportFiT.SupportKind); break;
    case 4: static_cast<TTextEditCell*>(Cell)->SetText(l->IsBeam ? QStringLiteral("(zadán)") : QString()); break;
    default: break;
  }
}

TSubForm_Makroprvky::TSubForm_Makroprvky(QWidget* Parent) : TDSTopologyTable(dkMacro, Parent) {
  setObjectName(QStringLiteral("TSubForm_Makroprvky"));
  setWindowTitle(QStringLiteral("Makroprvky"));
  TC_Topologie = TextCell(this, "TC_Topologie");
  FC_Tloustka = LengthCell(this, "FC_Tloustka");
  AddColumn(Grid, TC_Topologie, QStringLiteral("Topologie"), QStringLiteral("(seznam linií)"), 200);
  AddColumn(Grid, FC_Tloustka, QStringLiteral("Tloušťka"), UnitLabelText(LengthUnit()), 80);
  FitColumnToTexts(0, 200);
  UpdateInfo();
}

void TSubForm_Makroprvky::ReadCell(int Row, int Column, TCell* Cell) {
  const auto* m = static_cast<const TDSMakroprvek*>(Items()->GetItem(Row));
  // The topology of a macro-element is the list of its boundary line numbers. It can grow long,
  // which is why this column is the fitted one.
  if (Column == 0) static_cast<TTextEditCell*>(Cell)->SetText(Q(NumbersToText(m->BoundaryLines.get())));
  if (Column == 1) static_cast<TFloatEditCell*>(Cell)->SetValue(m->Thickness);
}

TSubForm_Otvory::TSubForm_Otvory(QWidget* Parent) : TDSTopologyTable(dkOpening, Parent) {
  setObjectName(QStringLiteral("TSubForm_Otvory"));
  setWindowTitle(QStringLiteral("Otvory"));
  TC_Topologie = TextCell(this, "TC_Topologie");
  AddColumn(Grid, TC_Topologie, QStringLiteral("Topologie"), QStringLiteral("(seznam linií)"), 200);
  FitColumnToTexts(0, 200);
  UpdateInfo();
}

void TSubForm_Otvory::ReadCell(int Row, int Column, TCell* Cell) {
  const auto* o = static_cast<const TDSOtvor*>(Items()->GetItem(Row));
  if (Column == 0) static_cast<TTextEditCell*>(Cell)->SetText(Q(NumbersToText(o->BoundaryLines.get())));
}

// Any kind other than node, line or macro-element gives the table of openings, matching the
// default in Items. The new table belongs to Parent, or to the caller when Parent is null.
TDSTopologyTable* NewTopologyTable(TDSItemKind Kind, QWidget* Parent) {
  switch (Kind) {
    case dkNode: return new TSubForm_Stycniky(Parent);
    case dkLine: return new TSubForm_Linie(Parent);
    case dkMacro: return new TSubForm_Makroprvky(Parent);
    default: return new TSubForm_Otvory(Parent);
  }
}

}  // namespace velt::plate
