/*
 * Checks the dialogs that let the user choose one of several loads on a line or a macro-element.
 * Prepare takes an action code and the collection: 2 offers the edit button, 5 the delete button,
 * and 3 is refused with an exception. The focused row decides both the column captions and the
 * index that Chosen() returns after the action button, while Cancel gives -1. Cell contents depend
 * on the kind of the load in their own row.
 */
#include "DS_Dlg_Zat_Vyber.h"

#include "DS_Linie.h"
#include "PlateLoadFixture.h"
#include "RCCells.h"
#include "RCGrid.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::plate;

// The loads are owned by the vector owned; the collection loads lists the same pointers for the
// dialog and must not free them.
class LoadChoice : public PlateLoadTest {
 protected:
  void SetUp() override {
    // The base comes first, since the line is built from its b, n1 and n2.
    PlateLoadTest::SetUp();
    line = b.Line(5, n1, n2);
    loads = NewRefCollection();
    // A point force, a uniform moment and a trapezoid on a part.
    const std::int32_t kinds[3][2] = {{0, 0}, {1, 1}, {4, 0}};
    for (auto [kind, direction] : kinds) {
      auto* l = new TDSZatLinie();
      l->Line = line;
      l->Kind = kind;
      l->Direction = direction;
      // Each load gets four nonzero values whatever its kind, so an empty cell in a test means the
      // dialog left the value out, not that it was missing.
      l->Values[0] = -2;
      l->Values[1] = -4;
      l->Values[2] = 1;
      l->Values[3] = 2;
      owned.emplace_back(l);
      loads->Add(l);
    }
  }
  QString Caption(TDlg_VyberZatBase& D, int Column) {
    return D.Grid->Columns().Items(Column)->Header().Row1()->Caption();
  }
  QString Cell(TCellGrid* Grid, int Row, int Column) {
    TCell* cell = Grid->Columns().Items(Column)->Cell();
    // The cell object is shared by the rows of its column and holds this row's content until the
    // next read.
    Grid->OnDataRead(Grid, Row, Column, cell);
    // A drop-down with nothing selected has index -1, which must not be used to index its items.
    if (auto* d = dynamic_cast<TDropDownCell*>(cell)) return d->ItemIndex() < 0 ? QString() : d->Items()[d->ItemIndex()];
    return static_cast<TTextEditCell*>(cell)->Text().trimmed();
  }
  TDSLinie* line = nullptr;
  std::unique_ptr<TWRCollection> loads;
  std::vector<std::unique_ptr<TDSZatLinie>> owned;
};

TEST_F(LoadChoice, DeletingShowsOnlyTheDeleteButtonAtTheTopAndCancelChoosesNothing) {
  TDlg_VyberZatLinie d;
  d.Prepare(5, *loads, 6);
  d.show();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Vyberte silové zatížení linie"));
  EXPECT_EQ(d.Grid->Rows().Count(), 3);
  EXPECT_EQ(d.Grid->Cells()->FocusedRow(), 0);
  EXPECT_FALSE(d.BB_Editovat->isVisible());
  EXPECT_TRUE(d.BB_Odstranit->isVisible());
  // A smaller y is higher up, so the delete button stands above Cancel.
  EXPECT_LT(d.BB_Odstranit->y(), d.BB_Storno->y());
  d.BB_Storno->click();
  EXPECT_EQ(d.Chosen(), -1);

  TDlg_VyberZatLinie e;
  e.Prepare(2, *loads, 6);
  e.show();
  EXPECT_TRUE(e.BB_Editovat->isVisible());
  EXPECT_FALSE(e.BB_Odstranit->isVisible());
  // The choice follows the focused row, so moving it to row 2 makes the edit button return 2.
  e.Grid->Cells()->SetFocusedRow(2);
  e.BB_Editovat->click();
  EXPECT_EQ(e.Chosen(), 2);
  TDlg_VyberZatLinie f;
  EXPECT_THROW(f.Prepare(3, *loads, 6), EVeltException);
}

TEST_F(LoadChoice, TheValueCaptionsAndCellsFollowTheTypeAndDirectionOfTheFocusedLoad) {
  TDlg_VyberZatLinie d;
  d.Prepare(2, *loads, 6);
  EXPECT_EQ(Caption(d, 3), QStringLiteral("F [kN]"));
  EXPECT_EQ(Caption(d, 4), QString());
  EXPECT_EQ(Caption(d, 5), QStringLiteral("A [m]"));
  EXPECT_EQ(Caption(d, 6), QString());
  // Moving the focus is enough to change the captions; the dialog is neither shown nor prepared
  // again.
  d.Grid->Cells()->SetFocusedRow(1);
  EXPECT_EQ(Caption(d, 3), QStringLiteral("m [kNm/m]"));
  EXPECT_EQ(Caption(d, 5), QString());
  d.Grid->Cells()->SetFocusedRow(2);
  EXPECT_EQ(Caption(d, 3), QStringLiteral("f1 [kN/m]"));
  EXPECT_EQ(Caption(d, 4), QStringLiteral("f2 [kN/m]"));
  EXPECT_EQ(Caption(d, 6), QStringLiteral("D [m]"));
  // A point force shows P1 and A only; a trapezoid on a part all four.
  EXPECT_EQ(Cell(d.Grid, 0, 0), QStringLiteral("5"));
  EXPECT_EQ(Cell(d.Grid, 0, 1), QStringLiteral("Osamělé břemeno"));
  EXPECT_FALSE(Cell(d.Grid, 0, 3).isEmpty());
  // Row 2 is still focused and its caption here reads f2, yet row 0 stays empty, because a cell
  // follows its own row's load.
  EXPECT_TRUE(Cell(d.Grid, 0, 4).isEmpty());
  EXPECT_FALSE(Cell(d.Grid, 0, 5).isEmpty());
  EXPECT_TRUE(Cell(d.Grid, 0, 6).isEmpty());
  EXPECT_TRUE(Cell(d.Grid, 1, 5).isEmpty());
  EXPECT_EQ(Cell(d.Grid, 1, 2), QStringLiteral("Moment okolo X"));
  for (int c = 3; c <= 6; ++c) EXPECT_FALSE(Cell(d.Grid, 2, c).isEmpty()) << c;
}

TEST_F(LoadChoice, AMacroElementPlaneLoadShowsItsPointsAndAUniformOneOnlyItsValue) {
  std::vector<std::unique_ptr<TDSZatMakroprvku>> mine;
  std::unique_ptr<TWRCollection> list = NewRefCollection();
  // Both loads carry the same points and values and differ in kind alone, so what the dialog shows
  // can be traced to the kind.
  for (int kind = 0; kind < 2; ++kind) {
    auto* l = new TDSZatMakroprvku();
    l->Macro = macro;
    l->Kind = kind;
    l->Points[0] = {0, 0};
    l->Points[1] = {1.5, 0};
    l->Points[2] = {0, 2};
    l->Values[0] = -2;
    l->Values[1] = -3;
    l->Values[2] = -1;
    mine.emplace_back(l);
    list->Add(l);
  }
  TDlg_VyberZatMakroprvku d;
  d.Prepare(2, *list, 2);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Silové zatížení makroprvku"));
  EXPECT_EQ(Caption(d, 2), QStringLiteral("f [kN/m2]"));
  EXPECT_EQ(Caption(d, 3), QString());
  // Prepare focuses row 0, the uniform load, whose points have no meaning and are not listed.
  EXPECT_TRUE(d.TE_SouradniceBodu->text().isEmpty());
  EXPECT_TRUE(Cell(d.Grid, 0, 3).isEmpty());
  EXPECT_FALSE(Cell(d.Grid, 0, 2).isEmpty());
  d.Grid->Cells()->SetFocusedRow(1);
  EXPECT_EQ(Caption(d, 4), QStringLiteral("f3 [kN/m2]"));
  const QString points = d.TE_SouradniceBodu->text();
  EXPECT_TRUE(points.startsWith(QStringLiteral(" Body B1["))) << points.toStdString();
  EXPECT_TRUE(points.contains(QStringLiteral("],  B2["))) << points.toStdString();
  // 1.5 is the X of the second point, so the text holds real coordinates and not just labels.
  EXPECT_TRUE(points.contains(QStringLiteral("1.5"))) << points.toStdString();
}

}  // namespace
