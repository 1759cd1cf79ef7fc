#include "RCCells.h"

#include "KVMessage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <string>
#include <vector>

namespace {

// A dialog-like window with a table-mode grid of three columns (name, value, flag) over 1000
// items, and a button to move the focus to. Every grid event is written to the log.
struct Table {
  std::vector<std::string> log;
  std::vector<QString> names;
  std::vector<double> values;
  std::vector<bool> flags;
  bool refuse = false;
  int disabledColumn = -1;

  QWidget window;
  TCellGrid* grid;
  QLineEdit* other;
  TTextEditCell name;
  TFloatEditCell value;
  TCheckCell flag;

  static std::string At(int r, int c) { return std::to_string(r) + "," + std::to_string(c); }

  explicit Table(int rows = 1000) : names(rows), values(rows), flags(rows) {
    for (int i = 0; i < rows; ++i) {
      names[i] = QString("vrstva %1").arg(i + 1);
      values[i] = 18.5 + i;
    }
    grid = new TCellGrid(&window);
    other = new QLineEdit(&window);
    grid->SetBorderStyle(bsNone);
    const int hbar = grid->Cells()->HorzScrollBar()->sizeHint().height();
    grid->setGeometry(0, 0, 54 + 380, 19 + 2 + 10 * 19 + hbar);  // ten whole rows
    other->setGeometry(0, 260, 100, 20);
    window.resize(460, 300);
    TCell* cells[3] = {&name, &value, &flag};
    const int widths[3] = {-2, -1, 40};
    for (int i = 0; i < 3; ++i) {
      TColumn* c = grid->Columns().Add();
      c->SetWidth(widths[i]);
      c->SetEnabled(true);
      c->SetCell(cells[i]);
    }
    grid->OnDataEnabled = [this](TCustomCellGrid*, int, int c) { return c != disabledColumn; };
    grid->OnDataRead = [this](TCustomCellGrid*, int r, int c, TCell*) {
      if (!Cells()->Canvas()) log.push_back("Read " + At(r, c));  // not for painting
      if (c == 0) name.SetText(names[r]);
      if (c == 1) value.SetValue(values[r]);
      if (c == 2) flag.SetChecked(flags[r]);
    };
    grid->OnDataWrite = [this](TCustomCellGrid*, int r, int c, TCell*) {
      log.push_back("Write " + At(r, c));
      if (c == 0) names[r] = name.Text();
      if (c == 1) values[r] = value.Value();
      if (c == 2) flags[r] = flag.Checked();
    };
    grid->OnDataChanged = [this](TCustomCellGrid*, int r, int c, TCell*) {
      log.push_back("Changed " + At(r, c));
    };
    grid->OnDataQuery = [this](TCustomCellGrid*, int r, int c, TCell*) {
      log.push_back("Query " + At(r, c));
      return !refuse;
    };
    grid->OnTCellEnter = [this](TCustomCellGrid*, int r, int c, TCell*) {
      log.push_back("CellEnter " + At(r, c));
    };
    grid->OnTCellExit = [this](TCustomCellGrid*, int r, int c, TCell*) {
      log.push_back("CellExit " + At(r, c));
    };
    grid->OnTFocus = [this](TCustomCellGrid*, int r, int c) { log.push_back("Focus " + At(r, c)); };
    grid->Rows().SetCount(rows);
    grid->SetMode(cmTable);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 60000));
    other->setFocus();
    log.clear();
  }

  TCells* Cells() const { return grid->Cells(); }
  QPoint Current() const { return {Cells()->CurrentColumn(), Cells()->CurrentRow()}; }
  void ClickCell(int r, int c) { QTest::mouseClick(Cells(), Qt::LeftButton, {}, Cells()->CellRect(r, c).center()); }
  QWidget* Focus() const { return QApplication::focusWidget(); }
  void Key(int key, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(Focus(), Qt::Key(key), m); }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

}  // namespace

TEST(GridCells, EditCycleArrivesInOrder) {
  Table t;
  ASSERT_EQ(t.Current(), QPoint(0, 0));  // entered without an editor
  t.ClickCell(2, 1);
  EXPECT_EQ(t.Take(), (Log{"Query 0,0", "CellEnter 2,1", "Read 2,1", "Focus 2,1"}));
  ASSERT_TRUE(t.value.EditorFocused());
  QTest::keyClick(t.Focus(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(t.Focus(), "7.25");
  t.Key(Qt::Key_Return);
  EXPECT_EQ(t.Take(), (Log{"Query 2,1", "Write 2,1", "CellExit 2,1", "Changed 2,1", "CellEnter 2,2",
                           "Read 2,2", "Focus 2,2"}));
  EXPECT_DOUBLE_EQ(t.values[2], 7.25);
  // A check is reported at every change, and written back when the edit ends.
  t.Key(Qt::Key_Space);
  EXPECT_EQ(t.Take(), (Log{"Changed 2,2"}));
  t.Key(Qt::Key_Return);
  EXPECT_TRUE(t.flags[2]);
  EXPECT_EQ(t.Take(), (Log{"Query 2,2", "Write 2,2", "CellExit 2,2", "CellEnter 3,0", "Read 3,0",
                           "Focus 3,0"}));
  // A text typed back to what it was raises no change, but is still written.
  QTest::keyClicks(t.Focus(), "x");
  t.Key(Qt::Key_Backspace);
  t.other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(t.Take(), (Log{"Query 3,0", "Write 3,0", "CellExit 3,0"}));
  EXPECT_EQ(t.Current(), QPoint(0, 3));  // the cell stays current without an editor
  EXPECT_FALSE(t.name.EditorFocused());
}

TEST(GridCells, RefusingQueryKeepsTheCellAndItsEditor) {
  Table t;
  t.ClickCell(1, 0);
  t.Take();
  t.refuse = true;
  t.ClickCell(5, 1);
  EXPECT_EQ(t.Take(), (Log{"Query 1,0"}));
  EXPECT_EQ(t.Current(), QPoint(0, 1));
  EXPECT_TRUE(t.name.EditorFocused());
  // Leaving for another control of the window is refused the same way: no new edit begins.
  t.other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(t.Take(), (Log{"Query 1,0"}));
  EXPECT_TRUE(t.name.EditorFocused());
  EXPECT_FALSE(t.grid->QueryEdit());
  t.refuse = false;
  EXPECT_TRUE(t.grid->QueryEdit());
}

TEST(GridCells, AValueBeyondTheCellsRangeIsRefusedNamingTheColumnWhateverTheFormAnswers) {
  Table t;
  t.grid->Columns().Items(1)->Header().Row0()->SetCaption("Objem. tíha");
  t.grid->Columns().Items(1)->Header().Row1()->SetCaption("\\Sg\\N [kN/m\\^3\\-]");
  EXPECT_EQ(t.grid->ColumnName(1), QString::fromUtf8("Objem. tíha γ"));
  t.value.AttrRange()->SetMin(0);
  t.value.AttrRange()->SetMax(100);
  std::vector<std::string> boxes;
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& R) {
    boxes.push_back(R.caption + "|" + R.text);
    return 1;
  });
  t.ClickCell(2, 1);
  const QString held = qobject_cast<QLineEdit*>(t.Focus())->text();
  QTest::keyClick(t.Focus(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(t.Focus(), "1000");
  t.other->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("Chybná hodnota|Objem. tíha γ: ", 0), 0u) << boxes[0];
  // The cell keeps its editor, showing the value it held, and its value stays.
  EXPECT_TRUE(t.value.EditorFocused());
  EXPECT_EQ(qobject_cast<QLineEdit*>(t.Focus())->text(), held);
  EXPECT_DOUBLE_EQ(t.values[2], 20.5);
  QTest::keyClick(t.Focus(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(t.Focus(), "1000");
  EXPECT_FALSE(t.grid->QueryEdit());
  QTest::keyClick(t.Focus(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(t.Focus(), "50");
  t.other->setFocus(Qt::TabFocusReason);
  EXPECT_DOUBLE_EQ(t.values[2], 50);
  EXPECT_EQ(boxes.size(), 2u);
  velt::SetMessageBoxAnswerer(nullptr);
}

TEST(GridCells, MessageBoxWindowDoesNotEndTheEdit) {
  Table t;
  t.ClickCell(4, 1);
  t.Take();
  // The box takes the focus into a window of its own, as the real one does.
  velt::SetMessageBoxAnswerer([](const velt::TMessageRequest&) {
    QWidget box;
    auto* button = new QLineEdit(&box);
    box.show();
    box.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&box, 60000));
    button->setFocus();
    return 1;
  });
  velt::AppMessage("Zkouška", velt::mkWarning, velt::mbOK);
  velt::SetMessageBoxAnswerer(nullptr);
  t.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&t.window, 60000));
  QApplication::processEvents();
  for (const std::string& e : t.Take()) EXPECT_EQ(e.rfind("Read", 0), 0u) << e;  // only paints
  EXPECT_TRUE(t.value.EditorFocused());
  EXPECT_TRUE(t.value.Editing());
}

TEST(GridCells, KeysOfTheEditor) {
  Table t;
  t.disabledColumn = 1;
  t.ClickCell(3, 0);
  t.Key(Qt::Key_Return);  // the disabled column is skipped
  EXPECT_EQ(t.Current(), QPoint(2, 3));
  t.Key(Qt::Key_PageDown, Qt::AltModifier);  // ten visible rows below row 3
  EXPECT_EQ(t.Current(), QPoint(2, 13));
  t.Key(Qt::Key_Home, Qt::AltModifier);
  EXPECT_EQ(t.Current(), QPoint(0, 13));
  t.Key(Qt::Key_End, Qt::AltModifier | Qt::ControlModifier);
  EXPECT_EQ(t.Current(), QPoint(0, 999));
  t.Key(Qt::Key_End, Qt::AltModifier);
  EXPECT_EQ(t.Current(), QPoint(2, 999));
  t.Take();
  t.Key(Qt::Key_Return);  // the last enterable cell: left and entered again, no row added
  EXPECT_EQ(t.Current(), QPoint(2, 999));
  EXPECT_EQ(t.grid->Rows().Count(), 1000);
  EXPECT_EQ(t.Take(), (Log{"Query 999,2", "Write 999,2", "CellExit 999,2", "CellEnter 999,2",
                           "Read 999,2", "Focus 999,2"}));
  EXPECT_TRUE(t.flag.EditorFocused());
}

TEST(GridCells, DeletingTheCurrentRowReentersAboveWithoutWritingBack) {
  Table t;
  t.ClickCell(6, 1);
  QTest::keyClicks(t.Focus(), "9");
  t.Take();
  // The form deletes its item, then the row.
  t.values.erase(t.values.begin() + 6);
  t.grid->Rows().Delete(6);
  const Log log = t.Take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Write 6,1"), 0);
  EXPECT_EQ(t.Current(), QPoint(1, 5));
  EXPECT_TRUE(t.value.EditorFocused());
  EXPECT_DOUBLE_EQ(t.values[6], 18.5 + 7);
  // An insertion above the edited row: the edit follows its item.
  t.values.insert(t.values.begin(), 0.0);
  t.grid->Rows().Insert(0);
  EXPECT_EQ(t.Current(), QPoint(1, 6));
}

TEST(GridCells, LooksOfATable) {
  Table t(30);
  t.grid->resize(520, 300);
  t.grid->Appereance().SetHeaderRowCount(2);
  t.grid->Columns().Items(0)->Header().Row0()->SetCaption("Název");
  t.grid->Columns().Items(0)->Header().Row0()->SetSize(2);
  t.grid->Columns().Items(0)->Header().Row0()->SetAlign(taCenter);
  t.grid->Columns().Items(0)->Header().Row0()->SetSeparator(csSingle);
  t.grid->Columns().Items(1)->Header().Row1()->SetCaption("\\Sg\\N [kN/m\\^3\\-]");
  t.grid->Columns().Items(0)->Header().Row1()->SetCaption("vrstva");
  t.grid->Columns().Items(2)->Header().Row0()->SetCaption("Voda");
  t.grid->Columns().Items(0)->SetSeparator(csHalf);
  t.grid->Columns().Items(1)->SetSeparator(csHalf);
  t.grid->Description().Row1()->SetCaption("č.");
  t.grid->Columns().Items(1)->SetTSelectable(true);
  t.flags[1] = true;
  t.flags[3] = true;
  t.grid->Rows().SetTSelected(2, true);
  t.value.SetEditButton(true);
  t.ClickCell(1, 0);
  QApplication::processEvents();
  const QImage img = t.grid->grab().toImage();
  if (const char* dir = std::getenv("VELT_UI_RENDER_DIR")) img.save(QString(dir) + "/grid.png");
  // The header bar is painted in its own colour and the cells in white.
  const QRect cell = t.Cells()->CellRect(5, 1);
  EXPECT_EQ(img.pixel(t.Cells()->geometry().topLeft() + cell.topLeft() + QPoint(1, 1)),
            qRgb(255, 255, 255));
}

namespace {

// Whether a rectangle of the rendered cell area holds dark ink.
bool HasInk(const QImage& img, const QRect& r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(img.pixel(x, y)) < 100) return true;
  return false;
}

}  // namespace

TEST(GridCells, PaintedValuesButtonsAndAlignment) {
  Table t(5);
  t.value.SetEditButton(true);
  t.name.SetInactiveAlign(iaCenter);  // paints right-aligned in a cell
  TCells* cells = t.Cells();
  const QRect text = cells->TextRect(cells->CellRect(1, 1));
  const QRect button(QPoint(text.right() + 1 - text.height(), text.top()), text.bottomRight());
  QImage img = cells->grab().toImage();
  EXPECT_TRUE(HasInk(img, button));
  const QRect name = cells->TextRect(cells->CellRect(1, 0));
  EXPECT_TRUE(HasInk(img, QRect(name.right() - 8, name.top(), 8, name.height())));
  EXPECT_FALSE(HasInk(img, QRect(name.left(), name.top(), 8, name.height())));
  // An unticked check edited in place shows its box; the tick is drawn inside it when ticked.
  const QRect check = cells->CellRect(0, 2);
  const QRect inside = check.adjusted(check.width() / 2 - 2, check.height() / 2 - 2, -(check.width() / 2 - 2),
                                      -(check.height() / 2 - 2));
  ASSERT_FALSE(t.flags[0]);
  EXPECT_TRUE(HasInk(img, check.adjusted(2, 2, -2, -2)));
  EXPECT_FALSE(HasInk(img, inside));
  t.flags[0] = true;
  cells->InvalidateAll();
  img = cells->grab().toImage();
  EXPECT_TRUE(HasInk(img, inside));
  // A disabled cell shows no button and no box.
  t.flags[0] = false;
  t.disabledColumn = 1;
  cells->InvalidateAll();
  img = cells->grab().toImage();
  EXPECT_FALSE(HasInk(img, button));
  t.disabledColumn = 2;
  cells->InvalidateAll();
  img = cells->grab().toImage();
  EXPECT_FALSE(HasInk(img, check.adjusted(1, 1, -1, -1)));

  // Drop-down cells paint the chosen item only; passwords are masked; labels show captions.
  TCellGrid grid;
  grid.resize(400, 120);
  TDropDownCell drop;
  drop.SetItems({"písek", "jíl"});
  TEditCell secret;
  secret.SetPasswordChar(u'*');
  TLabelCell label;
  label.Caption = "kPa";
  TCell* kinds[3] = {&drop, &secret, &label};
  for (TCell* k : kinds) grid.Columns().Add()->SetCell(k);
  int index = -1;
  grid.OnDataRead = [&](TCustomCellGrid*, int, int c, TCell*) {
    if (c == 0) drop.SetItemIndex(index);
    if (c == 1) secret.SetText("tajné");
  };
  grid.Rows().SetCount(1);
  grid.show();
  const QRect dropText = grid.Cells()->TextRect(grid.Cells()->CellRect(0, 0));
  img = grid.Cells()->grab().toImage();
  EXPECT_FALSE(HasInk(img, dropText));
  index = 1;
  grid.Cells()->InvalidateAll();
  img = grid.Cells()->grab().toImage();
  EXPECT_TRUE(HasInk(img, dropText));
  EXPECT_TRUE(HasInk(img, grid.Cells()->TextRect(grid.Cells()->CellRect(0, 2))));
  EXPECT_EQ(secret.Text(), QString::fromUtf8("tajné"));  // the value is kept, only shown masked
}

TEST(GridCells, CharCaseAndUndo) {
  Table t(3);
  t.name.SetCharCase(ecUpperCase);
  t.ClickCell(0, 0);
  EXPECT_EQ(qobject_cast<QLineEdit*>(t.Focus())->text(), "VRSTVA 1");
  QTest::keyClicks(t.Focus(), "ab");
  EXPECT_EQ(qobject_cast<QLineEdit*>(t.Focus())->text(), "VRSTVA 1AB");
  t.name.RestoreUndo();  // back to the text the edit began with
  EXPECT_EQ(qobject_cast<QLineEdit*>(t.Focus())->text(), "VRSTVA 1");
  t.Key(Qt::Key_Return);
  EXPECT_EQ(t.names[0], "VRSTVA 1");
}

namespace {

// A click on a check cell ticks it and a second click clears it, each reported at once and
// written when the edit ends; a click on another row's box ticks that one.
TEST(GridCells, AClickOnACheckCellTicksIt) {
  Table t(20);
  t.ClickCell(3, 2);
  EXPECT_TRUE(t.flag.Checked());
  const Log first = t.Take();
  EXPECT_NE(std::find(first.begin(), first.end(), "Changed 3,2"), first.end());
  t.ClickCell(3, 2);
  EXPECT_FALSE(t.flag.Checked());
  t.ClickCell(3, 2);
  ASSERT_TRUE(t.flag.Checked());
  t.ClickCell(5, 2);
  EXPECT_TRUE(t.flags[3]);
  EXPECT_TRUE(t.flag.Checked());
  t.ClickCell(6, 1);
  EXPECT_TRUE(t.flags[5]);
  EXPECT_FALSE(t.flags[4]);
  EXPECT_FALSE(t.flags[6]);
}

}  // namespace
