/*
 * Drives the toggle-button dialog, its range dialog, the special adjustments and the node choice
 * through their own widgets. The button dialog is laid out by Prepare before it is shown, and its
 * checked buttons are then compared with the Down flags that only OK writes. The range dialog runs
 * modally inside a click, so a timer queued beforehand fills it in. The node tests borrow the
 * model, the view and the recorded message texts of PlateLoadTest.
 */
#include "DS_Dlg_VyberStycniku.h"
#include "Dlg_1D_Upravy.h"
#include "PlateLoadFixture.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "SPDbtn.h"
#include "VyberDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace velt;
using namespace velt::plate;

// The buttons per row, from their tops.
std::vector<int> RowsOf(const TSPDBtnDlg& D) {
  // Keyed by the top edge, so the counts come out from the top row down, whatever order the
  // buttons were made in.
  std::map<int, int> rows;
  for (std::int32_t i = 1; i <= D.ItemCount(); ++i) ++rows[D.Button(i)->y()];
  std::vector<int> counts;
  for (auto [y, n] : rows) counts.push_back(n);
  return counts;
}

std::vector<std::int32_t> Checked(const TSPDBtnDlg& D) {
  std::vector<std::int32_t> r;
  // Buttons are numbered from 1, as are the entries of Down.
  for (std::int32_t i = 1; i <= D.ItemCount(); ++i)
    if (D.Button(i)->isChecked()) r.push_back(i);
  return r;
}

TEST(ToggleButtonDialog, RowsFollowTheColumnsGivenOrChosenAndTheFormFitsThem) {
  struct Case {
    std::int32_t items, columns;
    std::vector<int> rows;
  } cases[] = {{12, 5, {5, 5, 2}}, {10, 0, {4, 4, 2}}, {3, 5, {3}}, {40, 4, std::vector<int>(10, 4)}};
  for (const Case& c : cases) {
    TSPDBtnDlg d;
    d.SetItemCount(c.items);
    d.Columns = c.columns;
    d.ButtonWidth = d.ButtonHeight = 30;
    ASSERT_TRUE(d.Prepare());
    EXPECT_EQ(RowsOf(d), c.rows) << c.items << " in " << c.columns;
    // Ten rows give 300 + 60 + 35 = 395, above the minimum; three rows give only 90 + 25 + 35 =
    // 150, so the height is 267.
    const int rows = static_cast<int>(c.rows.size());
    // R rows of 30 with 5 between and around, 35 more for the buttons; never below 267.
    EXPECT_EQ(d.height(), std::max(rows * 30 + (rows + 2) * 5 + 35, 267));
    EXPECT_LE(d.Button(c.items)->geometry().bottom(), d.height());
    // The widest row sets the width: five columns give 150 + 30 + 80 = 260.
    EXPECT_EQ(d.width(), c.rows[0] * 30 + (c.rows[0] + 1) * 5 + 80);
  }
  TSPDBtnDlg none;
  none.SetItemCount(0);
  EXPECT_FALSE(none.Execute());
}

TEST(ToggleButtonDialog, SideButtonsActOnTheNumbersAndOnlyOkWritesTheChoice) {
  TSPDBtnDlg d;
  d.SetItemCount(6);
  d.Down[2] = true;
  ASSERT_TRUE(d.Prepare());
  d.show();
  EXPECT_EQ(Checked(d), (std::vector<std::int32_t>{2}));
  // The button flips the even numbers instead of setting them: 2 goes up while 4 and 6 go down,
  // and a second click brings {2} back.
  d.BB_Side[5]->click();  // "&Sudé"
  EXPECT_EQ(Checked(d), (std::vector<std::int32_t>{4, 6}));
  d.BB_Side[5]->click();
  EXPECT_EQ(Checked(d), (std::vector<std::int32_t>{2}));
  d.BB_Side[6]->click();  // "&Liché"
  EXPECT_EQ(Checked(d), (std::vector<std::int32_t>{1, 2, 3, 5}));
  d.BB_Side[2]->click();  // "&Opačně"
  EXPECT_EQ(Checked(d), (std::vector<std::int32_t>{4, 6}));
  // Returns to the choice held in Down, which none of the clicks so far has changed.
  d.BB_Side[3]->click();  // "&Původní"
  EXPECT_EQ(Checked(d), (std::vector<std::int32_t>{2}));
  d.BB_Side[0]->click();
  EXPECT_EQ(Checked(d).size(), 6u);
  d.BB_Side[1]->click();
  EXPECT_TRUE(Checked(d).empty());
  d.Button(5)->click();
  d.BB_Storno->click();
  EXPECT_TRUE(d.Down[2]);
  EXPECT_FALSE(d.Down[5]);
  // Shown again without Prepare, so button 5 is still down from before the cancel, and OK now
  // writes just that choice.
  d.show();
  d.BB_OK->click();
  EXPECT_FALSE(d.Down[2]);
  EXPECT_TRUE(d.Down[5]);
}

TEST(ToggleButtonDialog, ARangeAddsItsNumbersAndLeavesTheOthersDown) {
  TSPDBtnDlg d;
  d.SetItemCount(8);
  d.Down[1] = d.Down[7] = true;
  ASSERT_TRUE(d.Prepare());
  d.show();
  bool offered = false;
  // Queued before the click, because the click does not return until the modal range dialog is
  // closed.
  QTimer::singleShot(0, [&] {
    auto* range = qobject_cast<TDlg_VyberOdDo*>(QApplication::activeModalWidget());
    ASSERT_NE(range, nullptr);
    offered = range->IE_Dolni->Value() == 1 && range->IE_Horni->Value() == 8;
    range->UD_Dolni->setValue(3);  // the up-down writes its position into the edit
    range->IE_Horni->SetValue(5);
    range->findChild<QPushButton*>(QStringLiteral("BB_OK"))->click();
  });
  d.BB_Side[4]->click();  // "V&yber"
  EXPECT_TRUE(offered);
  // 3 to 5 are added, while 1 and 7 outside the range stay down.
  EXPECT_EQ(Checked(d), (std::vector<std::int32_t>{1, 3, 4, 5, 7}));
}

TEST(RangeDialog, BoundsTheUpDownsCannotShowFail) {
  TDlg_VyberOdDo d;
  // The full signed 16-bit range is still accepted; a bound beyond it on either side fails.
  EXPECT_TRUE(d.Prepare(-32768, 32767));
  EXPECT_FALSE(d.Prepare(0, 40000));
  EXPECT_FALSE(d.Prepare(-40000, 3));
  std::int32_t from = 7, to = 9;
  EXPECT_FALSE(VyberOdDo(1, 70000, from, to));
  // A refused range leaves the caller's numbers as they were.
  EXPECT_EQ(from, 7);
}

TEST(SpecialAdjustments, EachRadioButtonEnablesItsOwnGroup) {
  TDlg_1D_Spec d;
  d.show();
  EXPECT_TRUE(d.RB_Nasobeni->isChecked());
  EXPECT_TRUE(d.GB_Nasobeni->isEnabled());
  EXPECT_FALSE(d.GB_Pricteni->isEnabled());
  d.RB_Pricteni->click();
  EXPECT_FALSE(d.GB_Nasobeni->isEnabled());
  EXPECT_TRUE(d.GB_Pricteni->isEnabled());
  EXPECT_EQ(d.CX_Pricteni->currentText(), QStringLiteral("Vybrané položky"));
}

class NodeChoice : public PlateLoadTest {};

TEST_F(NodeChoice, AnEmptyPolygonOrAModelWithoutNodesIsReportedAndNothingChosen) {
  std::int32_t index = 5;
  const std::vector<TXYPt> empty;
  EXPECT_FALSE(VyberStycniku(index, &empty));
  // Unlike the range dialog, a failed choice overwrites the caller's index, here 5, with -1.
  EXPECT_EQ(index, -1);
  EXPECT_EQ(texts, (std::vector<std::string>{"Polygon není zadán."}));
  TDSData bare;
  view.model = &bare;
  EXPECT_FALSE(VyberStycniku(index, nullptr));
  EXPECT_EQ(texts.back(), "Nejsou zadány žádné styčníky.");
  // bare is destroyed when the test body ends, so the view must not keep pointing to it.
  view.model = &model;
}

TEST_F(NodeChoice, RowsAreTheNodesByNumberOrThePolygonPointsByPosition) {
  TDlg_DS_VyberStycniku nodes(nullptr, &model, nullptr);
  EXPECT_EQ(nodes.windowTitle(), QStringLiteral("Výběr styčníku"));
  EXPECT_EQ(nodes.RowCount(), 4);
  QString caption;
  nodes.CG_Stycniky->OnCaptionRow(nodes.CG_Stycniky, 2, caption);
  // Row 2 counts from zero: it is the third node, captioned with its number 3, whereas the
  // polygon's third point is captioned with its position 2.
  EXPECT_EQ(caption, QStringLiteral("3"));
  nodes.CG_Stycniky->OnDataRead(nodes.CG_Stycniky, 2, 1, nodes.FC_Y);
  EXPECT_DOUBLE_EQ(nodes.FC_Y->Value(), 4);
  const std::vector<TXYPt> polygon{{1, 2}, {3, 4}, {5, 7}};
  TDlg_DS_VyberStycniku points(nullptr, &model, &polygon);
  EXPECT_EQ(points.windowTitle(), QStringLiteral("Výběr bodu polygonu"));
  points.CG_Stycniky->OnCaptionRow(points.CG_Stycniky, 2, caption);
  EXPECT_EQ(caption, QStringLiteral("2"));
  points.CG_Stycniky->OnDataRead(points.CG_Stycniky, 2, 0, points.FC_X);
  EXPECT_DOUBLE_EQ(points.FC_X->Value(), 5);
}

}  // namespace
