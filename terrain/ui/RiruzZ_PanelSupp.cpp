/*
 * Gives the terrain panels and their one-item dialogs grids and edits with the same setup, the
 * same checks and the same handling of marks, numbers and deletion. Grid handlers fetch their list
 * through a function at the moment of the event, so the grids hold no copy of the data and follow
 * a change of document. Grid rows count from 0 and list indexes from 1, and the helpers convert
 * between the two at their borders. The entry checks show their own message and return false, so a
 * caller just stops at the first refusal. A panel that changes its list calls ObnovTabulku
 * afterwards to bring table and count back in step.
 */
#include "RiruzZ_PanelSupp.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "RiruzZ_Util.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>

#include <algorithm>
#include <cstdio>

namespace velt::riruz {

void SetupItemGrid(TCellGrid* Grid) {
  Grid->SetMode(cmListbox);
  // AddCoordinateColumn writes a caption into both header rows, so the second one has to exist
  // before columns are added.
  Grid->Appereance().SetHeaderRowCount(2);
  Grid->SetScrollbars(ssVertical);
  Grid->Description().Row0()->SetCaption(QStr("Číslo"));
  Grid->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  Grid->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
}

void SetupTableGrid(TCellGrid* Grid) {
  Grid->SetMode(cmTable);
  Grid->OnCaptionColumn = [](TCustomCellGrid*, int, QString& Caption) { Caption.clear(); };
  Grid->OnTFocus = [Grid](TCustomCellGrid*, int Row, int) {
    // A negative row is no data row; skipping it leaves the row focus where it was.
    if (Row >= 0) Grid->Cells()->SetFocusedRow(Row);
  };
}

void FitGridToColumns(TCellGrid* Grid) {
  const TCells* cells = Grid->Cells();
  // The grid's width less its view width is what the frame and other surroundings take; adding the
  // total column width gives the width needed. With width 300, view 270 and columns of 350 it is
  // 300 - 270 + 350 = 380. With columns of 250 it is 280, which already fits, so nothing changes.
  // A larger minimum width set earlier is kept.
  const int needed = Grid->width() - cells->ViewWidth() + cells->TotalWidth();
  if (needed > Grid->width()) Grid->setMinimumWidth(std::max(needed, Grid->minimumWidth()));
}

void SetupCoordinateCell(TFloatEditCell* Cell, bool AllowEmpty, const TFieldRange& Range) {
  QuantityEntry(Cell->Data(), kTerrainCoordinate, {.Places = 11, .DecPlaces = 2, .Range = Range, .AllowEmpty = AllowEmpty});
  Cell->SetMaxLength(11);
}

void SetupCoordinateEdit(TFloatEdit* Edit, const TFieldRange& Range) {
  QuantityEntry(Edit, kTerrainCoordinate, {.Places = 11, .DecPlaces = 2, .Range = Range, .AllowEmpty = true});
}

void SetupNumberEdit(TCustomIntEdit* Edit, bool AllowEmpty) {
  IntegerEntry(Edit, kCisloRange, {.AllowEmpty = AllowEmpty, .Places = 5});
}

TTerrainItemPanel::TTerrainItemPanel(QWidget* Parent, const char* Name, const char* Caption, const char* GridName,
                                     int MinWidth, int MinHeight, std::int32_t Layer)
    : QWidget(Parent) {
  setObjectName(QLatin1String(Name));
  setWindowTitle(QStr(Caption));
  setMinimumSize(MinWidth, MinHeight);
  auto* layout = new QHBoxLayout(this);
  Grid = new TCellGrid(this);
  Grid->setObjectName(QLatin1String(GridName));
  SetupItemGrid(Grid);
  // Items and BB_EditovatClick are pure virtual here, so they are wrapped in lambdas that run on a
  // grid event, after the derived panel is built. Host goes in by address, so hooks assigned after
  // construction still take effect.
  ConnectItemGrid(Grid, [this] { return Items(); }, &Host, Layer, [this] { BB_EditovatClick(); });
  layout->addWidget(Grid, 1);
  auto* column = new QVBoxLayout;
  Tlacitka = column;
  auto make = [&](const char* Text, const char* ObjectName, void (TTerrainItemPanel::*Click)()) {
    auto* b = new QPushButton(QStr(Text), this);
    b->setObjectName(QLatin1String(ObjectName));
    column->addWidget(b);
    // The call through the member pointer is virtual and reaches the derived panel's override. A
    // null Click leaves the button without a handler, as for BB_Vsunout.
    if (Click) connect(b, &QPushButton::clicked, this, [this, Click] { (this->*Click)(); });
    return b;
  };
  BB_Pridat = make("&Přidat", "BB_Pridat", &TTerrainItemPanel::BB_PridatClick);
  BB_Vsunout = make("&Vsunout", "BB_Vsunout", nullptr);
  BB_Vsunout->setVisible(false);
  BB_Editovat = make("&Editovat", "BB_Editovat", &TTerrainItemPanel::BB_EditovatClick);
  BB_Odstranit = make("&Odstranit", "BB_Odstranit", &TTerrainItemPanel::BB_OdstranitClick);
  column->addStretch();
  LA_Pocet = new QLabel(this);
  LA_Pocet->setObjectName(QStringLiteral("LA_Pocet"));
  LA_Pocet->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  column->addWidget(LA_Pocet);
  layout->addLayout(column);
}

QPushButton* TTerrainItemPanel::PridejTlacitko(const char* Text, const char* Name) {
  auto* b = new QPushButton(QStr(Text), this);
  b->setObjectName(QLatin1String(Name));
  // The position is looked up from BB_Odstranit, so the button lands above the stretch and the
  // count label. With several calls the newest button comes directly below BB_Odstranit: the first
  // goes to index 4, and the next takes 4 and pushes it to 5. The hidden BB_Vsunout still occupies
  // an index.
  Tlacitka->insertWidget(Tlacitka->indexOf(BB_Odstranit) + 1, b);
  return b;
}

void TTerrainItemPanel::ObnovTabulku() {
  Grid->Cells()->RefreshAll();
  // A dialog that stays open adds rows one by one: the count follows each of them.
  const TWRCollection* items = Items();
  // Without a document Items answers null and the label shows a count of 0.
  LA_Pocet->setText(PocetText(items ? items->GetCount() : 0));
}

// Takes a list index, not a row: item 1 is row 0.
void TTerrainItemPanel::FocusItem(std::int32_t Index) { Grid->Cells()->SetFocusedRow(Index - 1); }

std::int32_t TTerrainItemPanel::FocusedRow() const { return Grid->Cells()->FocusedRow(); }

bool TTerrainItemPanel::MarkedRows() const { return Grid->Rows().LSelectedCount() > 0; }

QString PocetText(std::int32_t Count) { return QStr("Počet : ") + QString::number(Count); }

// Host is kept as a bare pointer in the handlers, so it must live as long as the grid can raise
// events. List and Edit are copied into them.
void ConnectItemGrid(TCellGrid* Grid, std::function<TWRCollection*()> List, const TTerrainPanelHost* Host,
                     std::int32_t Layer, std::function<void()> Edit) {
  // Answers null when there is no list or the row has no item, for instance while the grid still
  // has a row whose item is gone; the handlers then do nothing.
  auto item = [List](int Row) -> TTRBase* {
    TWRCollection* list = List();
    return list && list->ValidIndex(Row + 1) ? static_cast<TTRBase*>(list->GetItem(Row + 1)) : nullptr;
  };
  Grid->OnCaptionRow = [item](TCustomCellGrid*, int Row, QString& Caption) {
    if (TTRBase* b = item(Row)) Caption = QString::number(b->Cislo);
  };
  Grid->OnLSelect = [item, Host, Layer](TCustomCellGrid*, int Row, bool Selected) {
    TTRBase* b = item(Row);
    if (!b) return;
    // The mark is stored before the redraw is requested, so that the scene finds the new state.
    // The hook takes the 0-based row, not the list index.
    b->Oznaceny = Selected;
    Host->Polozka(Layer, Row);
  };
  // A table selects its rows through the row buttons: they mark the items alike.
  Grid->OnTSelectRow = Grid->OnLSelect;
  Grid->OnLFocus = [Host, Layer](TCustomCellGrid*, int) { Host->Vrstva(Layer); };
  Grid->OnLDblClick = [Grid, Edit](TCustomCellGrid*) {
    // A double click in an empty grid must not start an edit, as there is no item to open.
    if (Grid->Rows().Count() > 0) Edit();
  };
}

// Marked items take precedence: Focused matters just when no item is marked. Delete must really
// remove the item when it returns true, because the loop then stays at the same index and would
// otherwise meet that item again.
bool DeleteMarkedOrFocused(TWRCollection& List, std::int32_t Focused, const char* Marked, const char* Single,
                           const std::function<bool(std::int32_t Index)>& Delete) {
  bool marked = false;
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex() && !marked; ++i)
    marked = static_cast<TTRBase*>(List.GetItem(i))->Oznaceny;
  // The index is checked before the question, so the user is not asked about an item that does not
  // exist.
  if (!marked) return List.ValidIndex(Focused) && ConfirmDelete(Single) && Delete(Focused);
  if (!ConfirmDelete(Marked)) return false;
  // Worked example with four items, 2 and 3 marked: index 1 is passed over, index 2 is deleted,
  // the old item 3 moves to index 2 and is deleted too, then the old item 4 stands at 2 and is
  // passed over. The last index is read again on each pass because the list shrinks. An item whose
  // Delete returns false is stepped over, so the loop ends.
  bool deleted = false;
  // A deleted item's place is taken by the next one, which is examined in its turn.
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex();)
    if (static_cast<TTRBase*>(List.GetItem(i))->Oznaceny && Delete(i))
      deleted = true;
    else
      ++i;
  return deleted;
}

// Pokracovani is written from the click handlers, so the variable must outlive the dialog's use.
// Pridej gets no handler here; the caller connects it to add an item while the dialog stays open.
TDialogButtons AddDialogButtons(QDialog* Dialog, QBoxLayout* Layout, std::int32_t* Pokracovani) {
  auto make = [&](const char* Caption, const char* Name) {
    auto* b = new QPushButton(QStr(Caption), Dialog);
    b->setObjectName(QLatin1String(Name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an edit would
    // then press one of them.
    b->setAutoDefault(false);
    return b;
  };
  TDialogButtons b;
  b.OK = make("&OK", "BB_OK");
  b.OK_Prev = make("OK + Před", "BB_OK_Prev");
  b.OK_Next = make("OK + Další", "BB_OK_Next");
  b.Pridej = make("&Přidat", "BB_Pridej");
  b.Storno = make("&Storno", "BB_Storno");
  auto* top = new QHBoxLayout;
  top->setSpacing(5);
  top->addStretch();
  top->addWidget(b.Pridej);
  top->addWidget(b.OK);
  top->addWidget(b.Storno);
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(5);
  bottom->addStretch();
  bottom->addWidget(b.OK_Prev);
  bottom->addWidget(b.OK_Next);
  Layout->addLayout(top);
  Layout->addLayout(bottom);
  QObject::connect(b.Storno, &QPushButton::clicked, Dialog, &QDialog::reject);
  const std::pair<QPushButton*, std::int32_t> closers[] = {{b.OK, 0}, {b.OK_Prev, 1}, {b.OK_Next, 2}};
  for (const auto& [button, how] : closers)
    QObject::connect(button, &QPushButton::clicked, Dialog, [Dialog, Pokracovani, how = how] {
      *Pokracovani = how;
      // The code is stored first because accept ends the dialog, and whoever handles the result
      // reads the code then. A dialog that overrides accept to check its entries also finds it set
      // already.
      Dialog->accept();
    });
  return b;
}

void ShowDialogButtons(const TDialogButtons& Buttons, bool EditMode) {
  Buttons.OK->setVisible(EditMode);
  Buttons.OK_Prev->setVisible(EditMode);
  Buttons.OK_Next->setVisible(EditMode);
  Buttons.Pridej->setVisible(!EditMode);
  Buttons.Storno->setText(QStr("&Storno"));
}

void PlaceDialogAtGrid(QDialog* Dialog, const TCustomCellGrid* Grid) {
  // The size has to be settled before placing, since whether the dialog fits below or above the
  // grid depends on it. The two points are the grid's lower left and upper left corners in screen
  // coordinates.
  Dialog->adjustSize();
  PlaceFormAtPoint(Dialog, Grid->mapToGlobal(QPoint(0, Grid->height())), Grid->mapToGlobal(QPoint(0, 0)));
}

void ShowEntryError(const std::string& Text, QWidget* Focus) {
  AppMessageDlg(Text, mkError, mbOK, 0, -1);
  // The focus is moved after the message box has closed, so that the box does not take it away
  // again.
  if (Focus && Focus->isEnabled()) Focus->setFocus();
}

// Closing the box without choosing yes counts as a refusal, since just mrYes passes.
bool ConfirmDelete(const char* Text) { return AppMessageDlg(Text, mkConfirmation, mbYesNo, 0, -1) == mrYes; }

std::string WindowRangeText(char Axis, const char* Kind, double Min, double Max) {
  char text[256];
  // Limits are printed with two decimals, so 0 and 100 appear as <0.00, 100.00>. A text longer
  // than the buffer is cut, not overrun.
  std::snprintf(text, sizeof text, "%c-ová souřadnice %s přesahuje pracovní okno. Povolený rozsah: <%.2f, %.2f>.", Axis,
                Kind, Min, Max);
  return text;
}

std::string SamePositionText(std::int32_t FoundKind, std::int32_t FoundNumber, const char* Ending) {
  return "Na těchto souřadnicích již leží " + PointKindName(FoundKind) + " číslo " + std::to_string(FoundNumber) +
         ". Opravte souřadnice " + Ending;
}

// Edits are examined in the order given, so the caller's order decides which empty one is
// reported. An empty vector passes.
bool EditsGiven(const std::vector<TCustomTextEdit*>& Edits) {
  for (TCustomTextEdit* e : Edits)
    if (e->IsEmpty()) {
      ShowBadDataMessage(velt::FieldCaption(e).toStdString());
      if (e->isEnabled()) e->setFocus();
      return false;
    }
  return true;
}

// Both limits belong to the window: with a range of 0 to 100, the values 0 and 100 pass. When both
// coordinates are outside, just the X message appears.
bool CheckInWindow(const TTRData& Data, double X, double Y, const char* Kind, QWidget* XFocus, QWidget* YFocus) {
  if (X < Data.PracovniOknoMin.X || X > Data.PracovniOknoMax.X) {
    ShowEntryError(WindowRangeText('X', Kind, Data.PracovniOknoMin.X, Data.PracovniOknoMax.X), XFocus);
    return false;
  }
  if (Y < Data.PracovniOknoMin.Y || Y > Data.PracovniOknoMax.Y) {
    ShowEntryError(WindowRangeText('Y', Kind, Data.PracovniOknoMin.Y, Data.PracovniOknoMax.Y), YFocus);
    return false;
  }
  return true;
}

bool CheckPlacement(const TTRData& Data, TFloatEdit* X, TFloatEdit* Y, std::int32_t Cislo, const TTRBase* Self,
                    const char* Kind, const char* Ending) {
  const double x = X->Value(), y = Y->Value();
  if (!CheckInWindow(Data, x, y, Kind, X, Y)) return false;
  // found works both ways: it carries the item's own number into FindPointAt and comes back with
  // the number of the point found, which the message then names.
  std::int32_t kind = 0, found = Cislo;
  if (FindPointAt(Data, {x, y}, kind, found, Self)) {
    ShowEntryError(SamePositionText(kind, found, Ending), X);
    return false;
  }
  return true;
}

bool CheckNumber(const TWRCollection& List, std::int32_t Cislo, std::int32_t Puvodni, const char* Exists,
                 const char* TooLarge, TIntEdit* Edit) {
  // An edited item is itself in List, so its unchanged number would be reported as taken without
  // this early exit. It also lets an item keep a number above the user's limit.
  if (Cislo == Puvodni) return true;
  if (!NumberIsFree(List, Cislo)) {
    ShowEntryError(FormatInt(Exists, Cislo), Edit);
    return false;
  }
  // Numbers above the user's range belong to the generated boundary.
  if (TooLarge && Cislo > kMaxCisloBodu) {
    ShowEntryError(FormatInt(TooLarge, kMaxCisloBodu), Edit);
    return false;
  }
  return true;
}

static const char kNotInitialised[] =
    "Globální souřadný systém nebyl incializován. Zvolte nabídku Základní data v hlavním panelu.";

void LocalToGlobal(const TTRData& Data, const TFloatEdit* X, const TFloatEdit* Y, TFloatEdit* GX, TFloatEdit* GY) {
  // This test comes before the one for empty edits, so the message appears even when nothing has
  // been entered yet.
  if (!Data.SouradnySystem->Spocteno) {
    ShowEntryError(kNotInitialised);
    return;
  }
  if (X->IsEmpty() || Y->IsEmpty()) return;
  // The conversion works on a 3-D point, so Z is passed as 0 and the resulting Z is dropped. The
  // target edits are written just here; on the earlier returns they keep their contents.
  const TXYZPt g = Data.SouradnySystem->LokalniNaGlobalni({X->Value(), Y->Value(), 0});
  GX->SetValue(g.X);
  GY->SetValue(g.Y);
}

void GlobalToLocal(const TTRData& Data, const TFloatEdit* GX, const TFloatEdit* GY, TFloatEdit* X, TFloatEdit* Y) {
  if (!Data.SouradnySystem->Spocteno) {
    ShowEntryError(kNotInitialised);
    return;
  }
  // Both source edits are needed, since one global coordinate alone does not determine a local
  // point.
  if (GX->IsEmpty() || GY->IsEmpty()) return;
  const TXYZPt l = Data.SouradnySystem->GlobalniNaLokalni({GX->Value(), GY->Value(), 0});
  X->SetValue(l.X);
  Y->SetValue(l.Y);
}

void AddPointColumns(TCellGrid* Grid, QWidget* Owner, TFloatEditCell*& X, TFloatEditCell*& Y, TFloatEditCell*& Z,
                     std::function<TWRCollection*()> List) {
  // The order of these calls fixes the column numbers 0, 1 and 2 by which OnDataRead picks the
  // value. The grid needs its two header rows by now.
  X = AddCoordinateColumn(Grid, Owner, "FC_X", "Souřadnice", "X [m]");
  Y = AddCoordinateColumn(Grid, Owner, "FC_Y", "Souřadnice", "Y [m]");
  Z = AddCoordinateColumn(Grid, Owner, "FC_Z", "Výška terénu", "Z [m]");
  // The first header cell spans two columns, so that one "Souřadnice" stands above X and Y.
  Grid->Columns().Items(0)->Header().Row0()->SetSize(2);
  Grid->OnDataRead = [Grid, List = std::move(List)](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    const TWRCollection* list = List();
    if (!list || !list->ValidIndex(Row + 1) || Column < 0 || Column > 2) return;
    const auto* b = static_cast<const TTRBodTerenu*>(list->GetItem(Row + 1));
    const double values[3] = {b->Bod.X, b->Bod.Y, b->Bod.Z};
    static_cast<TFloatEditCell*>(Cell)->SetValue(values[Column]);
    // The mark is carried over with the last column, once for a row read from left to right
    // instead of three times.
    if (Column == 2) Grid->Rows().SetLSelected(Row, b->Oznaceny);
  };
}

void AddEdgeColumns(TCellGrid* Grid, QWidget* Owner, TIntEditCell*& Bod1, TIntEditCell*& Bod2,
                    std::function<TWRCollection*()> Edges, std::function<TWRCollection*()> Points) {
  // The table holds the addresses of the caller's cell pointers, so the loop both builds the cells
  // and hands them back through Bod1 and Bod2.
  const struct {
    TIntEditCell** cell;
    const char* name;
    const char* header;
  } columns[] = {{&Bod1, "IC_Bod1", "Začátek"}, {&Bod2, "IC_Bod2", "Konec"}};
  for (const auto& c : columns) {
    *c.cell = new TIntEditCell(Owner);
    (*c.cell)->setObjectName(QLatin1String(c.name));
    SetupNumberEdit((*c.cell)->Data());
    (*c.cell)->SetMaxLength(5);
    TColumn* column = Grid->Columns().Add();
    column->SetCell(*c.cell);
    column->SetWidth(90);
    column->Header().Row0()->SetCaption(QStr(c.header));
  }
  Grid->OnDataRead = [Grid, Edges = std::move(Edges), Points = std::move(Points)](TCustomCellGrid*, int Row,
                                                                                 int Column, TCell* Cell) {
    const TWRCollection* edges = Edges();
    const TWRCollection* points = Points();
    if (!edges || !points || !edges->ValidIndex(Row + 1) || Column < 0 || Column > 1) return;
    const auto* h = static_cast<const TTRHrana*>(edges->GetItem(Row + 1));
    // An edge refers to its end points by pointer, not by number. Looking the pointer up in the
    // list shows a renumbered point with its new number, and a pointer no longer in the list gives
    // a negative index and an empty cell without being dereferenced.
    const std::int32_t end = points->IndexOf(Column == 0 ? h->Bod1 : h->Bod2);
    auto* cell = static_cast<TIntEditCell*>(Cell);
    if (end < 0)
      cell->SetText(QString());
    else
      cell->SetValue(static_cast<const TTRBodTerenu*>(points->GetItem(end))->Cislo);
    if (Column == 1) Grid->Rows().SetLSelected(Row, h->Oznaceny);
  };
}

bool AddEdgeBetween(TTerrainItemPanel& Panel, TWRCollection& Points, TWRCollection& Edges, std::int32_t Start,
                    std::int32_t End, const std::function<TTRHrana*()>& New) {
  // Invalid indexes are refused without a message; just the case of equal ends is explained to the
  // user.
  if (!Points.ValidIndex(Start) || !Points.ValidIndex(End)) return false;
  if (Start == End) {
    ShowEntryError("Počátek a konec hrany nesmí být ve stejném bodě!");
    return false;
  }
  // New is called after the checks, so a refused pair leaves no edge behind that nobody owns.
  TTRHrana* h = New();
  h->Bod1 = static_cast<TTRBodTerenu*>(Points.GetItem(Start));
  h->Bod2 = static_cast<TTRBodTerenu*>(Points.GetItem(End));
  // The number is chosen before the edge joins the list, so its own initial number does not count
  // as taken.
  h->Cislo = NextFreeNumber(Edges, 0);
  const std::int32_t index = Edges.Add(h);
  // The row must exist before it can be focused, and the item must be in the list before the row
  // is read. For list index 5 FocusItem selects row 4; the refresh then updates the table and the
  // count.
  Panel.Grid->Rows().Add();
  Panel.FocusItem(index);
  Panel.ObnovTabulku();
  return true;
}

// Format must contain exactly one conversion for an int, such as %d. Results beyond 255 bytes are
// cut.
std::string FormatInt(const char* Format, std::int32_t Value) {
  char text[256];
  std::snprintf(text, sizeof text, Format, Value);
  return text;
}

std::int32_t ProposedNumber(const TWRCollection& List, std::int32_t Last) {
  // Last is ignored once the list is empty, so after deleting everything numbering starts from the
  // bottom again, even if the last number was 7.
  return NextFreeNumber(List, List.GetCount() > 0 ? Last : 0);
}

std::int32_t IndexOfNumber(const TWRCollection& List, std::int32_t Number) {
  // With duplicate numbers the lowest index wins. The result is a list index, which FocusItem
  // accepts as it is.
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
    if (static_cast<const TTRBase*>(List.GetItem(i))->Cislo == Number) return i;
  return -1;
}

TThicknessGrid AddThicknessGrid(QWidget* Owner, bool Editable, int HeaderRows, std::function<const TFloatList*()> Read) {
  TThicknessGrid g;
  auto* group = new QGroupBox(QStr("Vrstvy"), Owner);
  g.Group = group;
  auto* layout = new QVBoxLayout(group);
  g.Grid = new TCellGrid(group);
  g.Grid->setObjectName(QStringLiteral("CG_Vrstvy"));
  SetupTableGrid(g.Grid);
  // Replaces what SetupTableGrid may have left: the caller decides between one and two header
  // rows, and the second header row is captioned below just when there is one.
  g.Grid->Appereance().SetHeaderRowCount(HeaderRows);
  g.Grid->SetScrollbars(ssVertical);
  g.Cell = new TFloatEditCell(Owner);
  g.Cell->setObjectName(QStringLiteral("FC_Vrstvy"));
  SetupCoordinateCell(g.Cell, false, kFromZeroRange);
  TColumn* thickness = g.Grid->Columns().Add();
  thickness->SetCell(g.Cell);
  thickness->SetEnabled(Editable);
  if (HeaderRows > 1) {
    thickness->Header().Row0()->SetCaption(QStr("Mocnost"));
    thickness->Header().Row1()->SetCaption(QStringLiteral("[m]"));
  } else {
    thickness->Header().Row0()->SetCaption(QStr("Mocnost [m]"));
  }
  g.Grid->OnDataEnabled = [Editable](TCustomCellGrid*, int, int) { return Editable; };
  g.Grid->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // The handler outlives this function, so it captures the cell pointer itself and not the local
  // g, which is returned by value.
  TFloatEditCell* cell = g.Cell;
  g.Grid->OnDataRead = [cell, Read = std::move(Read)](TCustomCellGrid*, int Row, int, TCell*) {
    const TFloatList* list = Read();
    // Row 0 reads item 1 of the list; a row beyond the list sets no value.
    if (list && list->ValidIndex(Row + 1)) cell->SetValue(Mocnost(*list, Row + 1));
  };
  g.Grid->setMinimumHeight(110);
  layout->addWidget(g.Grid);
  return g;
}

TFloatEdit* AddCoordinateRow(QWidget* Owner, QGridLayout* Grid, int Row, const char* Name, const char* Label,
                             QLabel** LabelOut, QLabel** UnitOut) {
  auto* edit = new TFloatEdit(Owner);
  edit->setObjectName(QLatin1String(Name));
  // The edit may stay empty, which LocalToGlobal and GlobalToLocal take as nothing to convert yet.
  SetupCoordinateEdit(edit);
  auto* label = new QLabel(QStr(Label), Owner);
  auto* unit = new QLabel(QStringLiteral("[m]"), Owner);
  Grid->addWidget(label, Row, 0);
  Grid->addWidget(edit, Row, 1);
  Grid->addWidget(unit, Row, 2);
  if (LabelOut) *LabelOut = label;
  if (UnitOut) *UnitOut = unit;
  return edit;
}

TIntEdit* AddNumberRow(QWidget* Dialog, QBoxLayout* Layout) {
  auto* number = new QHBoxLayout;
  number->addWidget(new QLabel(QStr("Číslo:"), Dialog));
  auto* edit = new TIntEdit(Dialog);
  // The object name is fixed, so a dialog should hold one such row if the edit is to be found by
  // name.
  edit->setObjectName(QStringLiteral("IE_CisloBodu"));
  SetupNumberEdit(edit, false);
  number->addWidget(edit);
  number->addStretch();
  Layout->addLayout(number);
  return edit;
}

TFloatEditCell* AddCoordinateColumn(TCellGrid* Grid, QWidget* Owner, const char* Name, const char* Header0,
                                    const char* Header1) {
  auto* cell = new TFloatEditCell(Owner);
  cell->setObjectName(QLatin1String(Name));
  // Table cells do not accept an empty coordinate, unlike the edits of AddCoordinateRow.
  SetupCoordinateCell(cell, false);
  TColumn* column = Grid->Columns().Add();
  column->SetCell(cell);
  column->SetWidth(90);
  column->Header().Row0()->SetCaption(QStr(Header0));
  column->Header().Row1()->SetCaption(QStr(Header1));
  return cell;
}

std::int32_t NeighbourIndex(const TWRCollection& List, std::int32_t Index, std::int32_t Pokracovani) {
  // Uses the codes stored by AddDialogButtons. In a list with indexes 1 to 5, index 3 goes to 4
  // with code 2 and to 2 with code 1; index 5 with code 2 stays 5. Code 0 returns Index unchanged,
  // so a caller can recognise the end of the list by an unchanged index.
  if (Pokracovani == 2 && Index < List.GetLastIndex()) return Index + 1;
  if (Pokracovani == 1 && Index > List.GetBaseIndex()) return Index - 1;
  return Index;
}

}  // namespace velt::riruz
