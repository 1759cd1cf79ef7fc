// The one-point dialog of a point list: adding, inserting before a row, editing a point of a sorted
// list (it moves to its place and the focus follows), and a bad coordinate keeping it open.
#include "Dlg_2D_Bod.h"

#include "DialogTestUtil.h"
#include "PlateMessageBoxes.h"
#include "RCEdits.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

// A list of points, sorted by X when asked, with a grid of as many rows.
struct PointList : IPointListHost {
  std::vector<TXYPt> points;
  bool sorted = false;
  int rows = 0, focused = -1, refreshed = 0;
  std::int32_t AddPoint(TXYPt P) override {
    // With upper_bound a point goes behind those of equal X: adding X 2 to {1, 2, 3} gives index
    // 2. An unsorted list appends.
    auto at = sorted ? std::upper_bound(points.begin(), points.end(), P, [](TXYPt a, TXYPt b) { return a.X < b.X; })
                     : points.end();
    // Taken before the insert, which invalidates the iterator when the vector grows.
    const auto index = at - points.begin();
    points.insert(at, P);
    return static_cast<std::int32_t>(index);
  }
  void InsertPoint(std::int32_t Row, TXYPt P) override { points.insert(points.begin() + Row, P); }
  void DeletePoint(std::int32_t Row) override { points.erase(points.begin() + Row); }
  TXYPt GetPoint(std::int32_t Row) const override { return points[static_cast<std::size_t>(Row)]; }
  void SetPoint(std::int32_t Row, TXYPt P) override { points[static_cast<std::size_t>(Row)] = P; }
  bool Sorted() const override { return sorted; }
  void RefreshCells() override { ++refreshed; }
  void AddGridRow() override { ++rows; }
  void InsertGridRow(std::int32_t) override { ++rows; }
  void FocusGridRow(std::int32_t Row) override { focused = Row; }
  QWidget* GridWidget() const override { return nullptr; }
  std::vector<double> Xs() const {
    std::vector<double> r;
    for (const TXYPt& p : points) r.push_back(p.X);
    return r;
  }
};

TEST(PointDialog, AddingAndInsertingBeforeTheSameRow) {
  PointList list;
  TDlg_2D_Bod add(list);
  add.Setup(kPointNew, {0, 0}, -1);
  // The dialog is never shown here, so isVisible would be false for every child; isVisibleTo asks
  // only whether the button itself is hidden.
  EXPECT_FALSE(add.BT_OK->isVisibleTo(&add));
  for (double x : {1.0, 2.0}) {
    add.FE_X->SetValue(x);
    add.AddClick();
  }
  EXPECT_EQ(list.Xs(), (std::vector<double>{1, 2}));
  EXPECT_EQ(list.rows, 2);
  EXPECT_EQ(list.focused, 1);

  TDlg_2D_Bod insert(list);
  insert.Setup(kPointInsert, {7, 0}, 1);
  EXPECT_EQ(insert.BT_Pridej->text(), QStringLiteral("&Vsunout"));
  insert.AddClick();
  insert.FE_X->SetValue(8);
  insert.AddClick();
  // Both points go in before row 1, so the later one stands first: {1, 2} becomes {1, 7, 2}, then
  // {1, 8, 7, 2}, and the focus stays on row 1.
  EXPECT_EQ(list.Xs(), (std::vector<double>{1, 8, 7, 2}));
  EXPECT_EQ(list.focused, 1);
}

TEST(PointDialog, EditingASortedListMovesThePointAndABadXKeepsTheDialog) {
  MessageBoxes boxes;
  PointList list;
  list.sorted = true;
  list.points = {{1, 0}, {2, 0}, {3, 0}};
  bool open = false;
  // The handler is registered before the dialog opens, because ShowEditPointDialog returns only
  // once the dialog has closed.
  test::WhenShown(test::Named("TDlg_2D_Bod"), [&](QWidget* w) {
    auto* x = w->findChild<TFloatEdit*>(QStringLiteral("FE_X"));
    x->setText(QStringLiteral("abc"));
    test::Click(w, "BT_OK");
    // Noted between the two OK clicks, the only moment that tells whether "abc" left the dialog
    // open; the second click closes it with 5.
    open = w->isVisible();
    x->setText(QStringLiteral("5"));
    test::Click(w, "BT_OK");
  });
  EXPECT_TRUE(ShowEditPointDialog(0, list));
  EXPECT_TRUE(open);
  // The point of row 0 changes X from 1 to 5 and moves behind 2 and 3, so the focus must follow it
  // to row 2.
  EXPECT_EQ(list.Xs(), (std::vector<double>{2, 3, 5}));
  EXPECT_EQ(list.focused, 2);
  EXPECT_GT(list.refreshed, 0);

  // Unsorted: the point stays at its row.
  list.sorted = false;
  TDlg_2D_Bod edit(list);
  edit.Setup(kPointEdit, {}, 0);
  edit.FE_X->SetValue(9);
  edit.done(QDialog::Accepted);
  // 9 is the largest X and still stays in row 0, since the list no longer reports itself sorted.
  EXPECT_EQ(list.Xs(), (std::vector<double>{9, 3, 5}));
}

}  // namespace
