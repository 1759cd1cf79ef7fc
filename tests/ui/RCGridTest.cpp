#include "RCGrid.h"

#include "RCCells.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace {

// A cell with an editor in name only: it records what the grid asks of it.
class ProbeCell : public TCell {
 public:
  explicit ProbeCell(std::vector<std::string>* log) : log_(log) {}
  bool HasEditor() const override { return true; }
  bool EditorFocused() const override { return focused_; }
  void Enter(TCells* cells, int row, int column) override {
    TCell::Enter(cells, row, column);
    log_->push_back("Enter " + std::to_string(row) + "," + std::to_string(column));
  }
  void Exit(TCells* cells) override {
    focused_ = false;
    log_->push_back("Exit");
    TCell::Exit(cells);
  }
  void FocusEditor() override {
    focused_ = true;
    log_->push_back("FocusEditor");
  }

 private:
  std::vector<std::string>* log_;
  bool focused_ = false;
};

// A table-mode grid of three columns and 1000 rows, every cell enabled unless told otherwise.
struct TableFixture {
  std::vector<std::string> log;
  TCellGrid grid;
  ProbeCell cell{&log};
  int disabledColumn = -1;
  bool query = true;

  explicit TableFixture(int rows = 1000) {
    grid.SetBorderStyle(bsNone);
    grid.show();
    // The top band is a button row and the outline (19), then 10 whole rows of pitch 19.
    const int hbar = grid.Cells()->HorzScrollBar()->sizeHint().height();
    grid.resize(54 + 400 + 20, 19 + 2 + 10 * 19 + hbar);
    for (int i = 0; i < 3; ++i) {
      TColumn* c = grid.Columns().Add();
      c->SetEnabled(true);
      c->SetCell(&cell);
    }
    grid.OnDataEnabled = [this](TCustomCellGrid*, int, int column) {
      return column != disabledColumn;
    };
    grid.OnDataQuery = [this](TCustomCellGrid*, int r, int c, TCell*) {
      log.push_back("Query " + std::to_string(r) + "," + std::to_string(c));
      return query;
    };
    grid.Rows().SetCount(rows);
    grid.SetMode(cmTable);
    log.clear();
  }
  QPoint Current() const { return {grid.Cells()->CurrentColumn(), grid.Cells()->CurrentRow()}; }
  void Move(int direction) { grid.Cells()->MoveCurrent(direction, Current()); }
};

void Click(QWidget* w, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
  QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), button, button,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), button, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

}  // namespace

TEST(CellGridRows, InsertDeleteAndFlags) {
  TCellGrid grid;
  grid.Rows().SetCount(3);
  EXPECT_EQ(grid.Rows().FlagBlockSize(), 512u);
  grid.Rows().Insert(4);  // Count + 1
  grid.Rows().Delete(3);  // Count
  grid.Rows().Insert(-1);
  EXPECT_EQ(grid.Rows().Count(), 3);
  grid.Rows().SetLSelected(1, true);
  grid.Rows().Insert(3);  // Count: appends
  grid.Rows().Insert(0);
  EXPECT_EQ(grid.Rows().Count(), 5);
  // Row 1 moved to 2; the new rows are selectable in both modes and selected in neither.
  EXPECT_TRUE(grid.Rows().LSelected(2));
  EXPECT_FALSE(grid.Rows().LSelected(0));
  EXPECT_TRUE(grid.Rows().LSelectable(0) && grid.Rows().TSelectable(0));
  grid.Rows().Delete(0);
  EXPECT_TRUE(grid.Rows().LSelected(1));
  EXPECT_EQ(grid.Rows().LSelectedCount(), 1);
  grid.Rows().SetCount(513);
  EXPECT_EQ(grid.Rows().FlagBlockSize(), 1024u);
  EXPECT_FALSE(grid.Rows().LSelected(600));  // out of range reads false
}

TEST(CellGridRows, TSelectFiresAlwaysLSelectOnlyOnChange) {
  TCellGrid grid;
  grid.Rows().SetCount(4);
  int tselect = 0, lselect = 0;
  grid.OnTSelectRow = [&](TCustomCellGrid*, int, bool) { ++tselect; };
  grid.OnLSelect = [&](TCustomCellGrid*, int, bool) { ++lselect; };
  grid.Rows().SetTSelected(2, false);
  grid.Rows().SetTSelected(2, false);
  grid.Rows().SetLSelected(2, false);
  grid.Rows().SetLSelected(2, true);
  grid.Rows().SetLSelected(2, true);
  EXPECT_EQ(tselect, 2);
  EXPECT_EQ(lselect, 1);
  // Selecting all goes through the list-mode flags in list mode, bracketed by the events.
  std::vector<std::string> order;
  grid.OnSelectBegin = [&](TCustomCellGrid*) { order.push_back("begin"); };
  grid.OnSelectEnd = [&](TCustomCellGrid*) { order.push_back("end"); };
  grid.Rows().InvertSelection();
  EXPECT_EQ(grid.Rows().LSelectedCount(), 3);
  EXPECT_EQ(order, (std::vector<std::string>{"begin", "end"}));
}

TEST(CellGridModel, WithoutEnabledHandlerNothingIsEditable) {
  TCellGrid grid;
  std::vector<std::string> log;
  ProbeCell cell(&log);
  TColumn* c = grid.Columns().Add();
  c->SetEnabled(true);
  c->SetCell(&cell);
  grid.Rows().SetCount(5);
  grid.SetMode(cmTable);
  EXPECT_EQ(grid.Cells()->CurrentRow(), -1);
  EXPECT_TRUE(log.empty());
  // A column with Enabled false is never editable, whatever the handler answers.
  grid.OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  c->SetEnabled(false);
  EXPECT_FALSE(grid.Cells()->CanEnter(0, 0));
  c->SetEnabled(true);
  EXPECT_EQ(grid.Cells()->CurrentRow(), 0);  // the column change re-enters the grid
}

TEST(CellGridNavigation, EntersFirstCellAndSkipsDisabledColumn) {
  TableFixture f;
  EXPECT_EQ(f.Current(), QPoint(0, 0));
  f.disabledColumn = 1;
  f.Move(1);  // Enter
  EXPECT_EQ(f.Current(), QPoint(2, 0));
  f.Move(1);
  EXPECT_EQ(f.Current(), QPoint(0, 1));
  f.Move(2);  // Shift+Enter
  EXPECT_EQ(f.Current(), QPoint(2, 0));
  f.Move(3);  // Alt+Left skips the disabled column
  EXPECT_EQ(f.Current(), QPoint(0, 0));
}

TEST(CellGridNavigation, EnterInTheLastCellReentersItAndAddsNoRow) {
  TableFixture f(2);
  f.grid.Cells()->SetCurrentCell(1, 2, true);
  f.log.clear();
  f.Move(1);
  EXPECT_EQ(f.Current(), QPoint(2, 1));
  EXPECT_EQ(f.grid.Rows().Count(), 2);
  EXPECT_EQ(f.log, (std::vector<std::string>{"Query 1,2", "Exit", "Enter 1,2", "FocusEditor"}));
  // Alt+Down in the last row, Alt+Right in the last column: no move.
  f.Move(6);
  f.Move(4);
  EXPECT_EQ(f.Current(), QPoint(2, 1));
}

TEST(CellGridNavigation, PageAndEndMovesWithinTheColumn) {
  TableFixture f;
  ASSERT_EQ(f.grid.Cells()->VisibleRows(), 10);
  f.grid.Cells()->SetCurrentCell(3, 1, false);
  f.Move(8);  // Alt+Page Down: lowest of rows 4..13
  EXPECT_EQ(f.Current(), QPoint(1, 13));
  f.Move(7);  // Alt+Page Up: topmost of rows 3..12
  EXPECT_EQ(f.Current(), QPoint(1, 3));
  f.Move(10);  // Ctrl+Alt+End
  EXPECT_EQ(f.Current(), QPoint(1, 999));
  EXPECT_EQ(f.grid.Cells()->TopRow(), 990);  // scrolled into view
  f.Move(9);  // Ctrl+Alt+Home
  EXPECT_EQ(f.Current(), QPoint(1, 0));
  f.Move(12);  // Alt+End
  EXPECT_EQ(f.Current(), QPoint(2, 0));
  f.Move(11);  // Alt+Home
  EXPECT_EQ(f.Current(), QPoint(0, 0));
}

TEST(CellGridNavigation, RefusingQueryKeepsTheCell) {
  TableFixture f;
  f.grid.Cells()->SetCurrentCell(0, 0, true);
  f.query = false;
  f.log.clear();
  const QRect target = f.grid.Cells()->CellRect(4, 2);
  Click(f.grid.Cells(), target.center());
  EXPECT_EQ(f.Current(), QPoint(0, 0));
  EXPECT_EQ(f.log, (std::vector<std::string>{"Query 0,0"}));
  f.query = true;
  Click(f.grid.Cells(), target.center(), Qt::RightButton);
  EXPECT_EQ(f.Current(), QPoint(2, 4));
}

TEST(CellGridNavigation, RowChangesMoveTheCursor) {
  TableFixture f;
  f.grid.Cells()->SetCurrentCell(5, 1, true);
  f.grid.Rows().Insert(2);
  EXPECT_EQ(f.Current(), QPoint(1, 6));
  f.grid.Rows().Delete(6);  // the current row: re-entered at the row above
  EXPECT_EQ(f.Current(), QPoint(1, 5));
  f.grid.Rows().Delete(0);
  EXPECT_EQ(f.Current(), QPoint(1, 4));
  f.log.clear();
  f.grid.Rows().SetCount(f.grid.Rows().Count());  // same count: the cell is entered again
  EXPECT_EQ(f.log.front(), "Query 4,1");
  f.grid.Rows().SetCount(0);
  EXPECT_EQ(f.Current(), QPoint(-1, -1));
}

TEST(CellGridLayout, ProportionalWidthsShareTheFreeWidth) {
  TCellGrid grid;
  grid.SetBorderStyle(bsNone);
  grid.SetScrollbars(ssNone);
  grid.show();
  grid.resize(54 + 400, 200);
  const int widths[3] = {-1, -1, -2};
  for (int w : widths) grid.Columns().Add()->SetWidth(w);
  ASSERT_EQ(grid.Cells()->ViewWidth(), 400);
  // 400 less the double outline on both sides is 396 = 99 + 99 + 198.
  EXPECT_EQ(grid.Columns().Items(0)->ActualWidth, 99);
  EXPECT_EQ(grid.Columns().Items(1)->ActualWidth, 99);
  EXPECT_EQ(grid.Columns().Items(2)->ActualWidth, 198);
  EXPECT_EQ(grid.Cells()->TotalWidth(), 400);
  // A fixed column narrower than ColumnWidth is widened to it.
  grid.Columns().Items(1)->SetWidth(5);
  EXPECT_EQ(grid.Columns().Items(1)->ActualWidth, 18);
  // A narrow view gives the proportional columns ColumnWidth and lets the cells scroll.
  grid.Columns().Items(1)->SetWidth(500);
  EXPECT_EQ(grid.Columns().Items(0)->ActualWidth, 18);
  EXPECT_GT(grid.Cells()->MaxScrollX(), 0);
}

TEST(CellGridLayout, HitTestsAndLooks) {
  TCellGrid grid;
  grid.SetBorderStyle(bsNone);
  grid.show();
  grid.resize(300, 300);
  grid.Columns().Add()->SetWidth(50);
  grid.Columns().Add()->SetWidth(50);
  grid.Rows().SetCount(20);
  TCells* cells = grid.Cells();
  // Rows start below the double outline; the line below row 0 still hits row 0.
  EXPECT_EQ(cells->RowAt(2), 0);
  EXPECT_EQ(cells->RowAt(2 + 18), 0);
  EXPECT_EQ(cells->RowAt(2 + 19), 1);
  // Between two columns with no separator the right-hand column wins.
  EXPECT_EQ(cells->ColumnAt(52), 1);
  EXPECT_EQ(cells->ColumnAt(51), 0);
  EXPECT_TRUE(cells->CellRect(20, 0).isEmpty());
  EXPECT_TRUE(cells->ColumnRect(2).isEmpty());
  grid.Appereance().SetSeparatorOutline(csNone);
  EXPECT_EQ(cells->RowAt(0), 0);
  EXPECT_EQ(cells->RowRect(1).top(), 19);
  grid.Appereance().SetHeaderRowCount(7);
  EXPECT_EQ(grid.Appereance().HeaderRowCount(), 4);
  grid.Appereance().SetHeaderRowCount(-1);
  EXPECT_EQ(grid.Appereance().HeaderRowCount(), 0);
  grid.Appereance().SetFontHeaderIndexSize(150);
  EXPECT_EQ(grid.Appereance().FontHeaderIndexSize(), 100);
}

TEST(CellGridLayout, CaptionsAndListModeKeys) {
  TCellGrid grid;
  EXPECT_EQ(grid.CaptionRow(4), "   5");
  grid.Appereance().SetRowCaptionZeros(true);
  EXPECT_EQ(grid.CaptionRow(4), "0005");
  EXPECT_EQ(grid.CaptionColumn(1), "B");
  grid.OnCaptionColumn = [](TCustomCellGrid*, int, QString& c) { c = "x"; };
  EXPECT_EQ(grid.CaptionColumn(1), "x");

  grid.show();
  grid.resize(200, 18 + 10 * 19 + 2 + 20);
  grid.Rows().SetCount(25);
  std::vector<int> focus;
  grid.OnLFocus = [&](TCustomCellGrid*, int row) { focus.push_back(row); };
  auto key = [&](int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(grid.Cells(), &e);
  };
  key(Qt::Key_Up);  // row 0 stays
  key(Qt::Key_PageDown);
  key(Qt::Key_PageDown);
  key(Qt::Key_PageDown);  // not beyond the last row
  key(Qt::Key_Down);
  key(Qt::Key_Home);
  const int v = grid.Cells()->VisibleRows();
  EXPECT_EQ(focus, (std::vector<int>{v, 2 * v, 24, 0}));
  EXPECT_EQ(grid.Cells()->FocusedRow(), 0);
}

TEST(CellGridBars, SpanningHeaderCellAndItsHint) {
  TCellGrid grid;
  grid.SetBorderStyle(bsNone);
  grid.show();
  grid.resize(54 + 300, 200);
  grid.Columns().Add()->SetWidth(100);
  grid.Columns().Add()->SetWidth(100);
  grid.Appereance().SetHeaderRowCount(1);
  // A caption of three columns on the first of two spans both.
  THeaderCell* h = grid.Columns().Items(0)->Header().Row0();
  h->SetHint("tíha");
  h->SetCaption(QString(80, u'x'));
  EXPECT_EQ(h->Caption().size(), 63);
  h->SetSize(0);
  EXPECT_EQ(h->Size(), 1);
  h->SetSize(3);
  // List mode: the header rows start at the top.
  THorizontalBar* bar = grid.HeaderBar();
  const int right = grid.Columns().Items(1)->Right;
  EXPECT_EQ(bar->HintAt(QPoint(right - 2, 5)), QString::fromUtf8("tíha"));
  EXPECT_EQ(bar->HintAt(QPoint(20, 5)), QString::fromUtf8("tíha"));
  EXPECT_EQ(bar->HintAt(QPoint(right + 5, 5)), "");  // right of the last column
  EXPECT_EQ(bar->HintAt(QPoint(right - 2, 40)), "");  // below the only header row
  // Table mode: they start below the button band.
  grid.SetMode(cmTable);
  EXPECT_EQ(bar->HintAt(QPoint(right - 2, 5)), "");
  EXPECT_EQ(bar->HintAt(QPoint(right - 2, 18 + 2 + 5)), QString::fromUtf8("tíha"));
  grid.Description().Row0()->SetHint("číslo");
  EXPECT_EQ(grid.CornerBar()->HintAt(QPoint(5, 18 + 2 + 5)), QString::fromUtf8("číslo"));
}

TEST(CellGridBars, ButtonsFollowModeAndSelectability) {
  TCellGrid grid;
  grid.SetBorderStyle(bsNone);
  grid.show();
  grid.resize(300, 200);
  grid.Columns().Add()->SetWidth(100);
  grid.Rows().SetCount(3);
  // List mode, no header rows: the top band is one row high and there are no column buttons.
  EXPECT_EQ(grid.Cells()->y(), 18);
  EXPECT_FALSE(grid.Columns().Items(0)->Button()->isVisible());
  grid.Rows().SetLSelectableAll(false);
  EXPECT_FALSE(grid.CornerBar()->Button(0)->isVisible());
  grid.Rows().SetLVisible(false);
  EXPECT_EQ(grid.Cells()->x(), 0);
  EXPECT_EQ(grid.CornerBar()->width(), 0);

  grid.SetMode(cmTable);
  EXPECT_TRUE(grid.Columns().Items(0)->Button()->isVisible());
  grid.Rows().SetTSelectableAll(false);
  EXPECT_TRUE(grid.CornerBar()->Button(0)->isVisible());
  EXPECT_FALSE(grid.CornerBar()->Button(0)->isEnabled());
  EXPECT_FALSE(grid.RowBar()->RowButton(0)->isEnabled());
  grid.Rows().SetTSelectableAll(true);
  // The corner buttons select every row, none, or invert.
  grid.CornerBar()->Button(0)->click();
  EXPECT_EQ(grid.Rows().TSelectedCount(), 3);
  grid.Rows().SetTSelected(1, false);
  grid.CornerBar()->Button(2)->click();
  EXPECT_EQ(grid.Rows().TSelectedCount(), 1);
  EXPECT_TRUE(grid.Rows().TSelected(1));
  // A row button shows and sets the row's selection.
  EXPECT_TRUE(grid.RowBar()->RowButton(1)->isChecked());
  grid.RowBar()->RowButton(0)->click();
  EXPECT_TRUE(grid.Rows().TSelected(0));
  EXPECT_EQ(grid.RowBar()->RowButton(2)->text(), "   3");
  // A column button selects the column once the column may be selected.
  std::vector<int> selected;
  grid.OnTSelectColumn = [&](TCustomCellGrid*, int c, bool s) { if (s) selected.push_back(c); };
  grid.Columns().Items(0)->SetTSelectable(true);
  grid.Columns().Items(0)->Button()->click();
  EXPECT_TRUE(grid.Columns().Items(0)->Selected);
  EXPECT_EQ(selected, std::vector<int>{0});
  EXPECT_EQ(grid.Cells()->CellState(0, 0) & (gsColumnSelected | gsRowSelected),
            gsColumnSelected | gsRowSelected);
}

TEST(CellGridBars, HorizontalScrollMovesTheColumnButtons) {
  TableFixture f(20);
  for (int i = 0; i < 3; ++i) f.grid.Columns().Items(i)->SetWidth(300);
  TGridButton* b = f.grid.Columns().Items(1)->Button();
  const int x = b->x();
  f.grid.Cells()->ScrollTo(100, 0);
  EXPECT_EQ(f.grid.Cells()->ScrollX(), 100);
  EXPECT_EQ(b->x(), x - 100);
  EXPECT_EQ(f.grid.Cells()->ColumnAt(0), 0);
  EXPECT_EQ(f.grid.Cells()->ColumnAt(300 - 100 + 2 + 1), 1);
  f.grid.Cells()->ScrollTo(100000, 0);  // clamped
  EXPECT_EQ(f.grid.Cells()->ScrollX(), f.grid.Cells()->MaxScrollX());
}

TEST(CellGridNavigation, ListModeMouseAndScrollBar) {
  TCellGrid grid;
  grid.show();
  grid.resize(300, 18 + 10 * 19 + 2 + 40);
  grid.Columns().Add()->SetWidth(100);
  grid.Rows().SetCount(100);
  int clicks = 0, doubles = 0;
  grid.OnLClick = [&](TCustomCellGrid*) { ++clicks; };
  grid.OnLDblClick = [&](TCustomCellGrid*) { ++doubles; };
  TCells* cells = grid.Cells();
  Click(cells, cells->RowRect(3).center());
  EXPECT_EQ(cells->FocusedRow(), 3);
  EXPECT_EQ(clicks, 1);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, cells->RowRect(4).center(),
                  cells->mapToGlobal(cells->RowRect(4).center()), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(cells, &dbl);
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(cells->FocusedRow(), 3);  // the second press of a double click is no click
  // The scroll bar moves the top row; the row buttons follow it.
  cells->VertScrollBar()->setValue(20);
  EXPECT_EQ(cells->TopRow(), 20);
  EXPECT_EQ(grid.RowBar()->RowButton(0)->text(), "  21");
  EXPECT_EQ(cells->RowAt(cells->RowRect(25).center().y()), 25);
  // Setting the count to 0 keeps the focused row.
  grid.Rows().SetCount(0);
  EXPECT_EQ(cells->FocusedRow(), 3);
}

TEST(CellGridNavigation, ClickOnTheLineBelowARowEntersThatRow) {
  TableFixture f;
  TCells* cells = f.grid.Cells();
  const TColumn* c = f.grid.Columns().Items(1);
  const int lineBelowRow2 = cells->RowRect(2).bottom() + 1;  // the single separator line
  Click(cells, QPoint((c->Left + c->Right) / 2, lineBelowRow2));
  EXPECT_EQ(f.Current(), QPoint(1, 2));
  EXPECT_EQ(f.log.back(), "FocusEditor");  // a click opens the editor
}

// A fixed column narrower than a caption it carries alone is widened to the caption, whether the
// caption comes before or after the width; a caption spanning two columns widens neither.
TEST(CellGridLayout, AColumnIsNeverNarrowerThanItsOwnCaption) {
  TCellGrid grid;
  grid.SetBorderStyle(bsNone);
  grid.show();
  grid.resize(54 + 400, 200);
  grid.Appereance().SetHeaderRowCount(1);
  TColumn* named = grid.Columns().Add();
  named->SetWidth(30);
  named->Header().Row0()->SetCaption(QStringLiteral("Název rozhraní"));
  const int text = QFontMetrics(grid.Appereance().HeaderFonts(named->Header().Row0()->Style()).NormalFont)
                       .horizontalAdvance(QStringLiteral("Název rozhraní"));
  EXPECT_GE(named->ActualWidth, text + 2 * grid.Appereance().IndentHorizontal());
  named->SetWidth(500);
  EXPECT_EQ(named->ActualWidth, 500);
  named->SetWidth(30);
  EXPECT_GE(named->ActualWidth, text);
  TColumn* second = grid.Columns().Add();
  second->SetWidth(30);
  TColumn* third = grid.Columns().Add();
  third->SetWidth(30);
  second->Header().Row0()->SetCaption(QString(40, u'x'));
  second->Header().Row0()->SetSize(2);
  EXPECT_EQ(second->ActualWidth, 30);
  EXPECT_EQ(third->ActualWidth, 30);
}

// A grid laid out in a dialog beside an edit opens with its header, every fixed column and its
// rows in view (up to a scrolled ten), and the user cannot squeeze it below the header and one
// row: a layout once opened it as a strip of no rows.
TEST(CellGridLayout, ALaidOutGridOpensWithItsColumnsAndRowsAndKeepsOneRow) {
  for (const TCellGridMode mode : {cmTable, cmListbox})
    for (const int rows : {2, 7, 40}) {
      QDialog dialog;
      auto* layout = new QVBoxLayout(&dialog);
      layout->addWidget(new QLineEdit(&dialog));
      auto* grid = new TCellGrid(&dialog);
      grid->SetMode(mode);
      grid->Appereance().SetHeaderRowCount(1);
      grid->SetScrollbars(ssVertical);
      for (const int width : {35, 75, 150}) {
        TColumn* c = grid->Columns().Add();
        c->SetWidth(width);
        c->Header().Row0()->SetCaption(QStringLiteral("x"));
      }
      layout->addWidget(grid, 1);
      grid->Rows().SetCount(rows);
      dialog.show();
      QApplication::processEvents();
      const TCells& cells = *grid->Cells();
      EXPECT_EQ(cells.FullShown(), std::min(rows, 10)) << rows << " rows, mode " << mode;
      EXPECT_LE(cells.TotalWidth(), cells.ClientWidth()) << rows << " rows, mode " << mode;
      dialog.resize(60, 40);
      QApplication::processEvents();
      EXPECT_GE(cells.FullShown(), 1) << rows << " rows, mode " << mode;
    }
}

// A form that goes while one of its cells is being edited: its grid ends the edit without a word
// to the form, whose members are already gone by then.
TEST(CellGridLifetime, AGridDestroyedWithAnOpenEditTellsItsFormNothing) {
  auto* form = new QWidget;
  auto* grid = new TCellGrid(form);
  auto* cell = new TFloatEditCell(form);
  TColumn* column = grid->Columns().Add();
  column->SetCell(cell);
  column->SetEnabled(true);
  int events = 0;
  bool* going = new bool(false);
  const auto heard = [&events, going] {
    if (*going) ++events;
  };
  grid->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  grid->OnDataRead = [heard](TCustomCellGrid*, int, int, TCell*) { heard(); };
  grid->OnDataWrite = [heard](TCustomCellGrid*, int, int, TCell*) { heard(); };
  grid->OnDataQuery = [heard](TCustomCellGrid*, int, int, TCell*) { heard(); return true; };
  grid->OnTCellExit = [heard](TCustomCellGrid*, int, int, TCell*) { heard(); };
  grid->OnTFocus = [heard](TCustomCellGrid*, int, int) { heard(); };
  grid->OnCaptionRow = [heard](TCustomCellGrid*, int, QString&) { heard(); };
  grid->Rows().SetCount(3);
  grid->SetMode(cmTable);
  form->show();
  grid->Cells()->SetCurrentCell(1, 0, true);
  ASSERT_TRUE(cell->EditorFocused() || grid->Cells()->CurrentRow() == 1);
  *going = true;
  delete form;
  EXPECT_EQ(events, 0);
  delete going;
}

// The accents over the capitals of a header caption show, in the grid's own header rows and in its
// row-caption column, with or without a subscript in the caption: "Č. bloku" is not drawn as
// "C. bloku", nor "Únosnost" as "Unosnost".
TEST(CellGridBars, HeaderCaptionsShowTheAccentsOverTheirCapitals) {
  const auto header = [](const QString& Caption) {
    TCellGrid grid;
    grid.SetBorderStyle(bsNone);
    grid.resize(54 + 200, 120);
    grid.Appereance().SetHeaderRowCount(2);
    TColumn* column = grid.Columns().Add();
    column->SetWidth(150);
    column->Header().Row0()->SetCaption(Caption);
    column->Header().Row1()->SetCaption(Caption);
    grid.Description().Row1()->SetCaption(Caption);
    grid.show();
    QApplication::processEvents();
    std::pair images{grid.HeaderBar()->grab().toImage(), grid.CornerBar()->grab().toImage()};
    // Hidden while whole: a shown grid that goes with its focus would hear of it half destroyed.
    grid.hide();
    return images;
  };
  for (const auto& [accented, plain] : {std::pair{"Č. bloku", "C. bloku"}, std::pair{"Únosnost", "Unosnost"},
                                        std::pair{"Životnost", "Zivotnost"}, std::pair{"Č\\_d\\-", "C\\_d\\-"}}) {
    SCOPED_TRACE(accented);
    const auto [columns, corner] = header(QString::fromUtf8(accented));
    const auto [plainColumns, plainCorner] = header(QString::fromUtf8(plain));
    EXPECT_NE(columns, plainColumns);
    EXPECT_NE(corner, plainCorner);
  }
}
