// The topology tables as the input manager's current tables: rows follow insertions, edits (a
// renumbered item moves to its sorted row and keeps the focus) and deletions; the support and
// topology cells; the buttons' enabling; deleting the marked rows.
#include "DS_SubForm_Topologie.h"

#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Units.h"
#include "PlateDialogFixture.h"
#include "PlateMessageBoxes.h"
#include "PlateTestModel.h"
#include "RCCells.h"
#include "RCGrid.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

struct TableView : RecordingView {
  TDSTopologyTable* topo = nullptr;
  IDSItemTable* CurrentTable(TDSItemKind Kind) override { return topo && topo->Kind() == Kind ? topo : nullptr; }
};

class TopologyTables : public PlateModelTest<TableView> {
 protected:
  void SetUp() override {
    PlateModelTest::SetUp();
  }
  void TearDown() override {
    table.reset();
    PlateModelTest::TearDown();
  }
  void Show(TDSItemKind Kind) {
    table.reset(NewTopologyTable(Kind, nullptr));
    view.topo = table.get();
    table->ReloadRows();
  }
  std::vector<QString> Captions() {
    std::vector<QString> r;
    for (int i = 0; i < table->Grid->Rows().Count(); ++i) {
      QString c;
      table->Grid->OnCaptionRow(table->Grid, i, c);
      r.push_back(c);
    }
    return r;
  }
  QString Cell(int Row, int Column) {
    TCell* cell = table->Grid->Columns().Items(Column)->Cell();
    table->Grid->OnDataRead(table->Grid, Row, Column, cell);
    if (auto* d = dynamic_cast<TDropDownCell*>(cell)) return d->ItemIndex() < 0 ? QString() : d->Items()[d->ItemIndex()];
    return static_cast<TTextEditCell*>(cell)->Text();
  }
  static std::unique_ptr<TDSStycnik> NewNode(TDSData& M, std::int32_t Number, TXYPt At) {
    auto n = std::make_unique<TDSStycnik>(&M);
    n->Number = Number;
    n->Point = At;
    return n;
  }

  std::unique_ptr<TDSTopologyTable> table;
};

TEST_F(TopologyTables, RowsFollowInsertionsEditsAndDeletions) {
  Show(dkNode);
  StycnikInsert(NewNode(model, 1, {0, 0}));
  StycnikInsert(NewNode(model, 3, {2, 0}));
  StycnikInsert(NewNode(model, 2, {1, 0}));
  EXPECT_EQ(Captions(), (std::vector<QString>{"1", "2", "3"}));
  EXPECT_EQ(table->LA_Pocet->text(), QStringLiteral("Počet : 3"));

  // Node 1 renumbered to 5 moves to the last row, which takes the focus.
  std::int32_t index = 0;
  auto edited = NewNode(model, 5, {0, 0});
  StycnikReplace(index, std::move(edited));
  EXPECT_EQ(Captions(), (std::vector<QString>{"2", "3", "5"}));
  EXPECT_EQ(table->FocusedRow(), 2);

  MessageBoxes boxes;
  boxes.answer = mrYes;
  EXPECT_TRUE(StycnikDelete(0));
  EXPECT_EQ(Captions(), (std::vector<QString>{"3", "5"}));
  EXPECT_EQ(table->LA_Pocet->text(), QStringLiteral("Počet : 2"));
}

TEST_F(TopologyTables, SupportCellsAreEmptyWithoutSupportAndNameEveryComponentWithOne) {
  TDSStycnik* free = b.Node(1, {0, 0});
  TDSStycnik* fixed = b.Node(2, {1, 0});
  fixed->Supports[0].SupportKind = 1;
  (void)free;
  Show(dkNode);
  EXPECT_EQ(Cell(0, 2), QString());
  EXPECT_EQ(Cell(0, 3), QString());
  EXPECT_EQ(Cell(0, 4), QString());
  EXPECT_EQ(Cell(1, 2), QStringLiteral("pevná"));
  EXPECT_EQ(Cell(1, 3), QStringLiteral("volná"));
  EXPECT_EQ(Cell(1, 4), QStringLiteral("volná"));
}

TEST_F(TopologyTables, LineCellsAndTheLineTablesButtonsNeedTwoNodes) {
  TDSStycnik* a = b.Node(1, {0, 0});
  Show(dkLine);
  EXPECT_FALSE(table->BB_Pridat->isEnabled());
  EXPECT_FALSE(table->BB_Editovat->isEnabled());
  TDSStycnik* c = b.Node(2, {4, 0});
  TDSLinie* line = b.Line(1, a, c);
  line->IsBeam = true;
  TDSLinie* circle = b.Line(2, nullptr, nullptr, kLineCircle);
  circle->Centre = {2, 2};
  circle->Radius = 1;
  table->ReloadRows();
  EXPECT_TRUE(table->BB_Pridat->isEnabled());
  EXPECT_TRUE(table->BB_Odstranit->isEnabled());
  EXPECT_EQ(Cell(0, 0), QStringLiteral("Úsečka"));
  EXPECT_EQ(Cell(0, 1), QStringLiteral("1 - 2"));
  EXPECT_EQ(Cell(0, 4), QStringLiteral("(zadán)"));
  EXPECT_EQ(Cell(1, 0), QStringLiteral("Kružnice"));
  EXPECT_TRUE(Cell(1, 1).startsWith(QStringLiteral("S= [2"))) << Cell(1, 1).toStdString();
  EXPECT_TRUE(Cell(1, 1).endsWith(QStringLiteral(" [m]")));
  EXPECT_EQ(Cell(1, 4), QString());
}

// The grid cuts a text wider than its column: each topology column is as wide as its longest
// text (an arc's nodes, centre and radius; a long list of boundary lines) and its designed width
// at least, and follows the rows as they come and go.
TEST_F(TopologyTables, TopologyColumnsFitTheirLongestText) {
  auto fits = [&](int Column) {
    TColumn* column = table->Grid->Columns().Items(Column);
    const QFontMetrics metrics(table->Grid->Appereance().FontCells());
    const int room = column->ActualWidth - 2 * table->Grid->Appereance().IndentHorizontal();
    int widest = 0;
    for (int row = 0; row < table->Grid->Rows().Count(); ++row) {
      const int w = metrics.horizontalAdvance(Cell(row, Column));
      EXPECT_LE(w, room) << Cell(row, Column).toStdString();
      widest = std::max(widest, w);
    }
    return widest;
  };
  TDSStycnik* a = b.Node(12, {-12345.678, 98765.432});
  TDSStycnik* c = b.Node(345, {12345.678, 98765.432});
  b.Line(1, a, c);
  Show(dkLine);
  table->resize(600, 300);
  table->show();
  const int designed = table->Grid->Columns().Items(1)->ActualWidth;
  EXPECT_GE(designed, 240);
  TDSLinie* arc = b.Line(2, c, a, kLineArc);
  arc->Centre = {-12345.678, -98765.432};
  arc->Radius = 197530.864;
  table->InsertRow(1);
  EXPECT_GT(fits(1), 240);  // the arc's text needs more than the designed width
  EXPECT_GT(table->Grid->Columns().Items(1)->ActualWidth, designed);
  // Without the arc the column goes back to its designed width.
  model.Lines->AtClear(1);
  table->DeleteRow(1);
  EXPECT_EQ(table->Grid->Columns().Items(1)->ActualWidth, designed);

  std::vector<TDSLinie*> every_other;
  for (int i = 0; i < 40; ++i) {
    TDSLinie* l = b.Line(10 + i, a, c);
    if (i % 2 == 0) every_other.push_back(l);
  }
  b.Region<TDSMakroprvek>(1, every_other);
  Show(dkMacro);
  table->show();
  EXPECT_EQ(Cell(0, 0).count(','), 19);
  EXPECT_GT(fits(0), 200);
}

TEST_F(TopologyTables, DeleteTakesTheMarkedItemsAfterOneQuestionAndMarksAreTheSelection) {
  const std::vector<TDSLinie*> lines = b.Square(1, 0, 0, 10);
  b.Region<TDSMakroprvek>(1, lines);
  b.Region<TDSMakroprvek>(2, {lines[0]});
  b.Region<TDSMakroprvek>(3, {lines[1]});
  b.Region<TDSMakroprvek>(4, {lines[2]});
  Show(dkMacro);
  EXPECT_EQ(Cell(0, 0), QStringLiteral("1-4"));
  // Marking a row selects its item and repaints it.
  const std::size_t before = view.items.size();
  table->Grid->OnLSelect(table->Grid, 1, true);
  table->Grid->Rows().SetLSelected(1, true);
  table->Grid->OnLSelect(table->Grid, 3, true);
  table->Grid->Rows().SetLSelected(3, true);
  table->Grid->OnLSelect(table->Grid, 2, true);
  table->Grid->Rows().SetLSelected(2, true);
  EXPECT_TRUE(static_cast<TDSBase*>(model.MacroElements->GetItem(1))->Selected);
  EXPECT_GT(view.items.size(), before);
  table->FocusRow(0);
  MessageBoxes boxes;
  boxes.answer = mrYes;
  table->BB_Odstranit->click();
  EXPECT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(Captions(), std::vector<QString>{"1"});  // the focused row stays

  // A bulk marking repaints once at the end.
  table->Grid->OnSelectBegin(table->Grid);
  const std::size_t items = view.items.size();
  const int all = view.all;
  table->Grid->OnLSelect(table->Grid, 0, true);
  EXPECT_EQ(view.items.size(), items);
  table->Grid->OnSelectEnd(table->Grid);
  EXPECT_EQ(view.all, all + 1);
  EXPECT_TRUE(static_cast<TDSBase*>(model.MacroElements->GetItem(0))->Selected);
}

}  // namespace
