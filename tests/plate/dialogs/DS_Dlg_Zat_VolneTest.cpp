/*
 * Drives the dialogs and tables of free point, line and area loads the way a user does: fill the
 * edits, click a button, then read the stored load back from Current(). Message boxes are played
 * by the fixture: what they say collects in texts, and a question takes its reply from answers. So
 * a test sets answers before the click that asks and clears texts before it compares the whole
 * list. The later tests go through the stored lists directly, to check editing, deleting, the
 * point list and what the tables display.
 */
#include "DS_Dlg_Zat_Volne.h"
#include "DS_SubForm_Zat_Volne.h"

#include "DS_DlgSupp.h"
#include "DS_Units.h"
#include "HXOPoly.h"
#include "PlateLoadFixture.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::plate;

class FreeLoadDialogs : public PlateLoadTest {
 protected:
  // A child widget reports isVisible() as true only while its window is shown, so the visibility
  // checks need this call first.
  template <class D>
  static void Show(D& Dialog) {
    Dialog.show();
    QApplication::processEvents();
  }
  // sendEvent delivers the key before it returns, so the caller can check the new focus on its
  // next line.
  static void Enter(QWidget* Edit) {
    Edit->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Edit, &press);
  }
  // The area dialog of the mode with an outline and a general plane through B1..B3.
  static void Plane(TDlg_DS_1ZatVolnePlosne& D, const std::vector<TXYPt>& B, const std::vector<double>& F) {
    // Index 1 is stored as Kind 1 and takes three values; index 0 works with the single edit FE_f.
    D.CX_TypVolnePlosne->setCurrentIndex(1);
    // B and F are both read at 0, 1 and 2, so a caller has to pass at least three entries in each.
    for (int i = 0; i < 3; ++i) {
      D.FE_BodX[i]->SetValue(B[i].X);
      D.FE_BodY[i]->SetValue(B[i].Y);
      D.FE_BodF[i]->SetValue(F[i]);
    }
  }
  // Empties the list from the front first, so one open dialog can be given one outline after
  // another.
  static void Outline(TDlg_DS_1ZatVolnePlosne& D, const std::vector<TXYPt>& Points) {
    while (D.PointCount() > 0) D.DeletePoint(0);
    for (const TXYPt& p : Points) D.AddPoint(p);
    D.RefreshCells();
  }
  const std::string kZero = kFreeZeroLoadText;
};

// Three forces take three paths: 0 is refused, 10 points upward and raises a question, -10 is
// stored silently.
TEST_F(FreeLoadDialogs, PointLoadZeroRefusedUpwardAskedSeriesRepeats) {
  TDlg_DS_1ZatVolneBodove d;
  // Mode 3 enters one new load and closes with OK, mode 1 enters a series, mode 2 edits the load
  // at the given index. A new load has no index, hence -1.
  d.SetMode(3, -1);
  Show(d);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Nové volné bodové zatížení"));
  d.Buttons->BB_OK->click();
  // Comparing the whole list also proves that the zero load raised no second message, such as the
  // upward question.
  EXPECT_EQ(texts, std::vector<std::string>{kZero});
  texts.clear();
  d.FE_Fz->SetValue(10);
  answers = {mrNo};
  d.Buttons->BB_OK->click();
  EXPECT_EQ(texts, std::vector<std::string>{kUpwardLoadText});
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(Current().FreePointLoads->GetCount(), 0);
  // Answering No left the dialog open with its values, so the same click with another answer is
  // enough to store the load.
  answers = {mrYes};
  d.Buttons->BB_OK->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(Current().FreePointLoads->GetCount(), 1);

  // A series: two clicks, two loads of the same values, no question for a downward force.
  texts.clear();
  TDlg_DS_1ZatVolneBodove series;
  series.SetMode(1, -1);
  Show(series);
  EXPECT_FALSE(series.Buttons->BB_OK->isVisible());
  series.FE_X->SetValue(1.5);
  series.FE_Fz->SetValue(-10);
  series.Buttons->BB_Pridej->click();
  series.Buttons->BB_Pridej->click();
  EXPECT_TRUE(texts.empty());
  // One load from the first dialog and two from the series make 3, so the series sits at indexes 1
  // and 2.
  ASSERT_EQ(Current().FreePointLoads->GetCount(), 3);
  for (int i = 1; i <= 2; ++i) {
    auto* l = static_cast<TDSZatVolneBodove*>(Current().FreePointLoads->GetItem(i));
    EXPECT_EQ(l->Position.X, 1.5);
    EXPECT_EQ(l->Values[0], -10);
  }
}

TEST_F(FreeLoadDialogs, LineLoadNeedsTwoPointsAndATrapezoidTakesEitherValue) {
  TDlg_DS_1ZatVolneLiniove d;
  d.SetMode(3, -1);
  Show(d);
  // A uniform load has one value, labelled "f :". Switching the type reveals the second edit and
  // renames the first to "f1 :".
  EXPECT_FALSE(d.FE_F2->isVisible());
  EXPECT_EQ(d.LA_F1->text(), QStringLiteral("f :"));
  d.FE_F1->SetValue(-2);
  d.FE_Bod1_X->SetValue(1);
  // The ends differ by 1e-6 in X and not at all in Y. They are unequal as numbers but count as the
  // same point, so the comparison has a tolerance.
  d.FE_Bod2_X->SetValue(1 + 1e-6);
  d.Buttons->BB_OK->click();
  EXPECT_EQ(texts, std::vector<std::string>{"Počátek a konec zatížení je totožný."});
  EXPECT_EQ(Current().FreeLineLoads->GetCount(), 0);
  texts.clear();
  d.CX_TypVolneLiniove->setCurrentIndex(1);
  EXPECT_TRUE(d.FE_F2->isVisible());
  EXPECT_EQ(d.LA_F1->text(), QStringLiteral("f1 :"));
  // f1 = 0 with f2 = -5 is a valid triangle-shaped load. A zero check that looked at the first
  // value alone would refuse it.
  d.FE_F1->SetValue(0);
  d.FE_F2->SetValue(-5);
  d.FE_Bod2_X->SetValue(4);
  d.Buttons->BB_OK->click();
  EXPECT_TRUE(texts.empty());
  ASSERT_EQ(Current().FreeLineLoads->GetCount(), 1);
  auto* l = static_cast<TDSZatVolneLiniove*>(Current().FreeLineLoads->GetItem(0));
  EXPECT_EQ(l->Kind, 1);
  EXPECT_EQ(l->Values[1], -5);
  EXPECT_EQ(l->End.X, 4);
}

TEST_F(FreeLoadDialogs, AreaOutlineMustEncloseAnAreaWithoutCrossing) {
  TDlg_DS_1ZatVolnePlosne d;
  d.SetMode(3, -1);
  Show(d);
  d.FE_f->SetValue(-4);
  // Two points are too few for a polygon. The points (0,0), (1,1), (2,2) pass that check but lie
  // on one line. The last outline has a shoelace sum of 0 - 8 + 4 + 0 = -4, an area of 2, so the
  // area check cannot catch it; its first and third edges meet at (4/3, 2/3).
  struct Case {
    std::vector<TXYPt> outline;
    const char* message;
  } cases[] = {{{{0, 0}, {1, 0}}, "Polygon zatížení není správně zadán (zkontrolujte duplicity bodů)."},
               {{{0, 0}, {1, 1}, {2, 2}}, "Zadaný polygon má nulovou plochu."},
               {{{0, 0}, {4, 2}, {4, 0}, {0, 1}}, "Zadaný polygon zatížení se kříží."}};
  for (const Case& c : cases) {
    texts.clear();
    Outline(d, c.outline);
    d.Buttons->BB_OK->click();
    EXPECT_EQ(texts, std::vector<std::string>{c.message});
    // A refusal leaves the dialog open, which lets the loop reuse it and the valid square follow
    // in the same instance.
    EXPECT_TRUE(d.isVisible());
  }
  EXPECT_EQ(Current().FreeAreaLoads->GetCount(), 0);
  texts.clear();
  Outline(d, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  d.Buttons->BB_OK->click();
  EXPECT_TRUE(texts.empty());
  ASSERT_EQ(Current().FreeAreaLoads->GetCount(), 1);
  auto* l = static_cast<TDSZatVolnePlosne*>(Current().FreeAreaLoads->GetItem(0));
  // Four corners stay four points: the outline is closed implicitly, without repeating the first
  // one.
  EXPECT_EQ(l->Outline->GetCount(), 4);
  EXPECT_EQ(l->Values[0], -4);
}

// The plane points: coincident within 1e-5 in both coordinates, or on one line; on OK and on
// "&Přidej" alike.
TEST_F(FreeLoadDialogs, PlanePointsMustSpanAPlane) {
  // In the first three cases one pair is 5e-7 apart, which also puts the three points almost on
  // one line, yet the coincidence alone is reported. The fourth has distinct points with 1·3 - 3·1
  // = 0, so they span no plane.
  struct Case {
    std::vector<TXYPt> b;
    const char* message;
  } cases[] = {{{{0, 0}, {5e-7, 0}, {0, 1}}, "Body 1 a 2 roviny zatížení jsou totožné."},
               {{{0, 0}, {1, 0}, {0, 5e-7}}, "Body 1 a 3 roviny zatížení jsou totožné."},
               {{{0, 0}, {1, 1}, {1, 1 + 5e-7}}, "Body 2 a 3 roviny zatížení jsou totožné."},
               {{{0, 0}, {1, 1}, {3, 3}}, "Body roviny zatížení leží v přímce."}};
  for (std::int32_t mode : {3, 1}) {
    // Read anew for each mode, because the first pass leaves a load behind: 0 for mode 3, then 1
    // for mode 1.
    const std::int32_t before = Current().FreeAreaLoads->GetCount();
    TDlg_DS_1ZatVolnePlosne d;
    d.SetMode(mode, -1);
    Show(d);
    QPushButton* accept = mode == 3 ? d.Buttons->BB_OK : d.Buttons->BB_Pridej;
    for (const Case& c : cases) {
      texts.clear();
      // A valid triangle as outline, so a refusal can come only from the plane points.
      Outline(d, {{0, 0}, {2, 0}, {2, 2}});
      Plane(d, c.b, {-1, -2, -3});
      accept->click();
      EXPECT_EQ(texts, std::vector<std::string>{c.message}) << mode;
    }
    EXPECT_EQ(Current().FreeAreaLoads->GetCount(), before);
    texts.clear();
    Plane(d, {{0, 0}, {2, 0}, {0, 2}}, {-1, -2, -3});
    accept->click();
    EXPECT_TRUE(texts.empty()) << mode;
  }
  ASSERT_EQ(Current().FreeAreaLoads->GetCount(), 2);
  // Mode 3 ran first, so index 1 is the load accepted through the series button.
  auto* l = static_cast<TDSZatVolnePlosne*>(Current().FreeAreaLoads->GetItem(1));
  EXPECT_EQ(l->Kind, 1);
  EXPECT_EQ(l->Values[0], -1);
  EXPECT_EQ(l->Values[2], -3);
}

TEST_F(FreeLoadDialogs, APlanePointIsPickedFromTheOutlineOnlyWhenThereIsOne) {
  TDlg_DS_1ZatVolnePlosne d;
  d.SetMode(1, -1);
  Show(d);
  d.CX_TypVolnePlosne->setCurrentIndex(1);
  // A new dialog starts with an empty outline, so there is nothing to pick from and the click ends
  // in the message.
  d.BB_VyberBod[1]->click();
  EXPECT_EQ(texts, std::vector<std::string>{"Polygon není zadán."});
}

// Enter walks the plane's value edits to the next point; where no control follows it moves to
// the button that closes ("&OK"), or in a series to "&Přidej".
TEST_F(FreeLoadDialogs, EnterMovesToTheNextPointThenToTheClosingButton) {
  for (std::int32_t mode : {3, 1}) {
    TDlg_DS_1ZatVolnePlosne d;
    d.SetMode(mode, -1);
    Show(d);
    d.CX_TypVolnePlosne->setCurrentIndex(1);
    // A hidden edit cannot hold the focus, so the type switch has to be worked off before Enter is
    // sent.
    QApplication::processEvents();
    // The value is the last edit of point 1, so the focus goes on to the X of point 2.
    Enter(d.FE_BodF[0]);
    EXPECT_EQ(QApplication::focusWidget(), d.FE_BodX[1]) << mode;
    Enter(d.FE_BodF[2]);
    EXPECT_EQ(QApplication::focusWidget(), mode == 3 ? d.Buttons->BB_OK : d.Buttons->BB_Pridej) << mode;
    d.CX_TypVolnePlosne->setCurrentIndex(0);
    QApplication::processEvents();
    Enter(d.FE_f);
    EXPECT_EQ(QApplication::focusWidget(), mode == 3 ? d.Buttons->BB_OK : d.Buttons->BB_Pridej) << mode;
    // Enter moves the focus and accepts nothing: the load is still zero, yet no message came and
    // the dialog stays open.
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(texts.empty());
  }
}

TEST_F(FreeLoadDialogs, EditReplacesTheLoadInItsPlaceAndDeleteAsks) {
  // Two different forces, so the checks can tell an edit in place from one that appends or swaps
  // the loads.
  for (double fz : {-1.0, -2.0}) {
    auto load = std::make_unique<TDSZatVolneBodove>();
    load->Values[0] = fz;
    ZatVolneBodoveInsert(std::move(load));
  }
  TDlg_DS_1ZatVolneBodove d;
  d.SetMode(2, 0);
  Show(d);
  EXPECT_EQ(d.FE_Fz->Value(), -1);
  d.FE_Fz->SetValue(-7);
  d.Buttons->BB_OK->click();
  ASSERT_EQ(Current().FreePointLoads->GetCount(), 2);
  EXPECT_EQ(static_cast<TDSZatVolneBodove*>(Current().FreePointLoads->GetItem(0))->Values[0], -7);
  EXPECT_EQ(static_cast<TDSZatVolneBodove*>(Current().FreePointLoads->GetItem(1))->Values[0], -2);
  answers = {mrNo};
  // The delete function asks by itself and returns false on No, leaving the load stored. The
  // question therefore appears twice in texts, while the count drops by one.
  EXPECT_FALSE(ZatVolneBodoveDelete(1));
  answers = {mrYes};
  EXPECT_TRUE(ZatVolneBodoveDelete(1));
  EXPECT_EQ(texts, (std::vector<std::string>{"Opravdu vymazat vybrané volné bodové zatížení?",
                                             "Opravdu vymazat vybrané volné bodové zatížení?"}));
  EXPECT_EQ(Current().FreePointLoads->GetCount(), 1);
}

TEST_F(FreeLoadDialogs, PointListDeletesTheSelectedRowsAndKeepsTheOthersInOrder) {
  TXYPtList points;
  TDlg_2D_BodySour d;
  // The dialog works on the caller's list through this pointer, so the list has to live as long as
  // it is set.
  d.SetList(&points);
  for (double x : {1.0, 2.0, 3.0, 4.0}) d.AddPoint({x, 0});
  d.RefreshCells();
  // Rows 0 and 2 are not adjacent. Deleting them upwards by their old indexes would go wrong: once
  // row 0 is gone, index 2 holds x = 4 instead of x = 3.
  d.CG_2D_Body->Rows().SetLSelected(0, true);
  d.CG_2D_Body->Rows().SetLSelected(2, true);
  answers = {mrYes};
  d.ZrusClick();
  EXPECT_EQ(texts, std::vector<std::string>{"Odstranit vybrané body?"});
  ASSERT_EQ(d.PointCount(), 2);
  EXPECT_EQ(d.GetPoint(0).X, 2);
  EXPECT_EQ(d.GetPoint(1).X, 4);
  // The list belongs to the test, so the dialog lets go of it before both leave scope.
  d.SetList(nullptr);
}

// A cell's text as the table shows it.
QString CellText(TSubForm_ZatVolneBase& Table, int Row, int Column) {
  // A column has one cell object for its rows. OnDataRead fills it for the row asked for, so the
  // text must be taken before the next read.
  TCell* cell = Table.Grid->Columns().Items(Column)->Cell();
  Table.Grid->OnDataRead(Table.Grid, Row, Column, cell);
  // A cell of another kind gives an empty string.
  if (auto* text = dynamic_cast<TTextEditCell*>(cell)) return text->Text();
  return {};
}

TEST_F(FreeLoadDialogs, TablesShowTheValuesOfTheTypeAndTheFocusedLoadsPoints) {
  auto line = std::make_unique<TDSZatVolneLiniove>();
  line->Start = {1, 2};
  line->End = {3, 4};
  line->Values[0] = -5;
  line->Values[1] = 8;  // not given for a uniform load
  ZatVolneLinioveInsert(std::move(line));
  TSubForm_ZatVolneLiniove lines;
  lines.RefreshData();
  ASSERT_EQ(lines.Grid->Rows().Count(), 1);
  EXPECT_FALSE(CellText(lines, 0, 1).isEmpty());
  // Values[1] holds 8, but the load is uniform, so the table leaves its cell empty instead of
  // showing a value that has no effect.
  EXPECT_TRUE(CellText(lines, 0, 2).isEmpty());
  lines.FocusRow(0);
  lines.UpdateInfo();
  // Expected texts are formatted through the current length unit, so the checks don't depend on
  // which unit is set.
  auto length = [](double V) { return QString::fromStdString(FormatInUnit(LengthUnit(), V)); };
  EXPECT_EQ(lines.TE_SouradniceBodu->text(),
            QStringLiteral(" Body Zač.[%1;%2],  Kon.[%3;%4]").arg(length(1), length(2), length(3), length(4)));
  EXPECT_TRUE(lines.Grid->Columns().Items(1)->Header().Row1()->Caption().startsWith(QStringLiteral("f [")));
  EXPECT_TRUE(lines.Grid->Columns().Items(2)->Header().Row1()->Caption().isEmpty());

  auto area = std::make_unique<TDSZatVolnePlosne>();
  area->Kind = 1;
  area->Points[1] = {2, 0};
  area->Points[2] = {0, 2};
  area->Values[0] = -1;
  for (TXYPt p : {TXYPt{0, 0}, TXYPt{2, 0}, TXYPt{2, 2}}) area->Outline->Add(p);
  ZatVolnePlosneInsert(std::move(area));
  TSubForm_ZatVolnePlosne areas;
  areas.RefreshData();
  areas.FocusRow(0);
  areas.UpdateInfo();
  const QStringList memo = areas.ME_Body->toPlainText().split(QLatin1Char('\n'));
  // One line for the plane points and one for the outline.
  ASSERT_EQ(memo.size(), 2);
  EXPECT_TRUE(memo[0].startsWith(QStringLiteral("Body roviny zatížení: B1[")));
  EXPECT_EQ(memo[1], QStringLiteral("Polygon zatížení: [%1,%2]; [%3,%4]; [%5,%6]")
                         .arg(length(0), length(0), length(2), length(0), length(2), length(2)));
  EXPECT_TRUE(areas.Grid->Columns().Items(3)->Header().Row1()->Caption().startsWith(QStringLiteral("f3 [")));

  // The last load gone: no detail, the edit and delete buttons off.
  answers = {mrYes};
  ZatVolneLinioveDelete(0);
  // Deleting from the stored list does not by itself update this table in the test; RefreshData
  // reads the list again and resets the detail, buttons and captions.
  lines.RefreshData();
  EXPECT_TRUE(lines.TE_SouradniceBodu->text().isEmpty());
  EXPECT_FALSE(lines.BB_Editovat->isEnabled());
  EXPECT_FALSE(lines.BB_Odstranit->isEnabled());
  EXPECT_TRUE(lines.Grid->Columns().Items(1)->Header().Row1()->Caption().isEmpty());
}

}  // namespace
