// Placing a one-item dialog by its table, and the helpers that act on a group of controls.
#include "QL_FormSupp.h"

#include "ComUtils.h"
#include "RCEdits.h"

#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace velt;

TEST(PlaceFormAtPoint, BelowExactFitAboveCentred) {
  // A 1024 x 768 screen; the table's bottom-left corner is Below, its top-left corner Above.
  const QRect screen(0, 0, 1024, 768);
  struct Case {
    const char* what;
    int below_y, above_y, height, width;
    int left, top;
    bool centred;
  };
  const Case cases[] = {
      {"room below", 400, 200, 300, 200, 412, 400, false},
      {"exact fit below (468 + 300 = 768)", 468, 200, 300, 200, 412, 468, false},
      {"one pixel short below, room above", 469, 350, 300, 200, 412, 50, false},
      {"bottom edge exactly on the top of the screen", 469, 300, 300, 200, 412, 0, false},
      {"room neither below nor above: centred", 469, 299, 300, 200, 412, 234, true},
      {"odd width: (1024 - 201) / 2 = 411.5 truncates", 400, 200, 300, 201, 411, 400, false},
      {"wider by 1: -1 / 2 truncates toward zero", 400, 200, 300, 1025, 0, 400, false},
      {"wider by 3: kept on the screen by its left edge", 400, 200, 300, 1027, 0, 400, false},
      {"taller than the screen: title bar kept on it", 100, 700, 800, 200, 412, 0, true},
  };
  for (const Case& c : cases) {
    // The points' X never matter: the form is centred horizontally.
    const TFormPlacement p = FormPlacementAtPoint(screen, QPoint(900, c.below_y), QPoint(5, c.above_y), c.height, c.width);
    EXPECT_EQ(p.Left, c.left) << c.what;
    EXPECT_EQ(p.Top, c.top) << c.what;
    EXPECT_EQ(p.Centred, c.centred) << c.what;
  }
}

// A dialog opens over its owner: on a 1600 x 1000 screen a main window of 1024 x 768 at (50, 30)
// (bottom edge at 797) holds a table whose foot is near the window's; the dialog must not hang
// below the window, where the screen would still have room.
TEST(PlaceFormAtPoint, OpensOverItsOwnerAndInsideTheScreen) {
  const QRect screen(0, 0, 1600, 1000);
  const QRect owner(50, 30, 1024, 768);
  struct Case {
    const char* what;
    QRect owner;
    int below_y, above_y, height, width;
    int left, top;
    bool centred;
  };
  const Case cases[] = {
      {"room below inside the owner", owner, 400, 300, 300, 400, 362, 400, false},
      {"exact fit below the owner's bottom (498 + 300 = 798)", owner, 498, 300, 300, 400, 362, 498, false},
      {"room on the screen below, not in the owner: above", owner, 700, 600, 250, 400, 362, 350, false},
      {"room neither below nor above in the owner: centred over it", owner, 700, 200, 300, 400, 362, 264, true},
      {"an owner partly off the screen: its part on the screen counts", QRect(1200, 500, 1024, 768), 950, 900, 300, 400,
       1200, 600, false},
      {"taller than the owner: centred on it, inside the screen", QRect(50, 600, 600, 300), 700, 650, 500, 400, 150, 500,
       true},
      {"no owner: the screen stands for it", QRect(), 700, 600, 250, 400, 600, 700, false},
      {"an owner wholly off the screen: the screen stands for it", QRect(1700, 0, 500, 500), 700, 600, 250, 400, 600,
       700, false},
  };
  for (const Case& c : cases) {
    const TFormPlacement p =
        FormPlacementAtPoint(screen, QPoint(900, c.below_y), QPoint(5, c.above_y), c.height, c.width, c.owner);
    EXPECT_EQ(p.Left, c.left) << c.what;
    EXPECT_EQ(p.Top, c.top) << c.what;
    EXPECT_EQ(p.Centred, c.centred) << c.what;
    const QRect placed(p.Left, p.Top, c.width, c.height);
    EXPECT_TRUE(screen.contains(placed)) << c.what;
  }
}

TEST(PlaceFormAtPoint, TakesTheFormsOwnSizeAndOpensUnderOrOverTheTable) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QWidget form;
  form.resize(240, 150);
  // The table's bottom sits exactly 150 pixels above the screen's bottom: the form hangs below.
  PlaceFormAtPoint(&form, QPoint(30, screen.bottom() + 1 - 150), QPoint(30, 100));
  EXPECT_EQ(form.pos(), QPoint((screen.width() - 240) / 2, screen.bottom() + 1 - 150));
  // One pixel lower, it opens over the table, its bottom edge on the table's top.
  PlaceFormAtPoint(&form, QPoint(30, screen.bottom() + 2 - 150), QPoint(30, 200));
  EXPECT_EQ(form.pos(), QPoint((screen.width() - 240) / 2, 50));
  // A given height and width stand in for the form's own.
  PlaceFormAtPoint(&form, QPoint(0, screen.bottom() + 1 - 150), QPoint(0, 400), 151, 100);
  EXPECT_EQ(form.pos(), QPoint((screen.width() - 100) / 2, 400 - 151));
  EXPECT_EQ(form.size(), QSize(240, 150));

  // A dialog opens where it was placed, not over its parent.
  QWidget owner;
  owner.setGeometry(0, 0, 300, 200);
  QDialog dialog(&owner);
  dialog.resize(200, 100);
  PlaceFormAtPoint(&dialog, QPoint(10, 300), QPoint(10, 250));
  dialog.show();
  EXPECT_EQ(dialog.pos(), QPoint((screen.width() - 200) / 2, 300));
}

TEST(ControlGroups, EnableDisableShowHideShiftSkipNullEntries) {
  QWidget form;
  auto* a = new QLabel(&form);
  auto* b = new QCheckBox(&form);
  a->move(10, 20);
  b->move(30, 40);
  form.show();

  DisableControls({a, nullptr, b});
  EXPECT_FALSE(a->isEnabled());
  EXPECT_FALSE(b->isEnabled());
  SetControlsEnabled(true, {nullptr, b});
  EXPECT_FALSE(a->isEnabled());
  EXPECT_TRUE(b->isEnabled());
  EnableControls({a});
  SetControlsEnabled(false, {a});
  EXPECT_FALSE(a->isEnabled());

  HideControls({nullptr, a, b});
  EXPECT_TRUE(a->isHidden());
  EXPECT_TRUE(b->isHidden());
  ShowControls({b, nullptr});
  EXPECT_TRUE(a->isHidden());
  EXPECT_TRUE(b->isVisible());

  ShiftControls({a, nullptr, b}, 5, -7);
  EXPECT_EQ(a->pos(), QPoint(15, 13));
  EXPECT_EQ(b->pos(), QPoint(35, 33));

  // A list held by the caller, and one of nothing but null entries.
  const std::vector<QWidget*> held{nullptr, nullptr};
  EnableControls(held);
  ShowControls(held);
  ShiftControls(held, 1, 1);
  EXPECT_FALSE(a->isEnabled());
  EXPECT_TRUE(a->isHidden());
  EXPECT_EQ(a->pos(), QPoint(15, 13));
}

TEST(ControlGroups, ClearEditControlsEmptiesEditsOnly) {
  QWidget form;
  auto* real = new TFloatEdit(&form);
  real->AttrRange()->SetAllowEmpty(true);
  real->SetValue(2.5);
  auto* whole = new TIntEdit(&form);
  whole->AttrRange()->SetAllowEmpty(true);
  whole->SetValue(7);
  auto* name = new TTextEdit(&form);
  name->setText("Zemina 1");
  auto* label = new QLabel("Výška Z:", &form);
  auto* check = new QCheckBox("Kreslit", &form);
  check->setChecked(true);
  ASSERT_FALSE(real->text().isEmpty());
  ASSERT_FALSE(whole->text().isEmpty());

  ClearEditControls({real, nullptr, whole, name, label, check});
  EXPECT_TRUE(real->text().isEmpty());
  EXPECT_TRUE(IsUnsetDouble(real->Value()));
  EXPECT_TRUE(whole->text().isEmpty());
  EXPECT_TRUE(IsUnsetInt(whole->Value()));
  EXPECT_TRUE(name->text().isEmpty());
  EXPECT_EQ(label->text(), QString::fromUtf8("Výška Z:"));
  EXPECT_TRUE(check->isChecked());
  EXPECT_EQ(check->text(), "Kreslit");

  // An edit that refuses an empty value is emptied all the same.
  auto* required = new TFloatEdit(&form);
  required->AttrRange()->SetAllowEmpty(false);
  required->SetValue(1);
  ClearEditControls({required});
  EXPECT_TRUE(required->text().isEmpty());
}

// A dialog sized by its layout alone is placed at the size it opens at: too tall to hang below a
// table near the screen's bottom, it opens over the table and its buttons stay on the screen.
TEST(PlaceFormAtPoint, ALaidOutDialogOpensAtItsShownSizeInsideTheAvailableArea) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* body = new QWidget(&dialog);
  body->setMinimumSize(300, 200);
  layout->addWidget(body);
  auto* button = new QPushButton(QStringLiteral("Přidej"), &dialog);
  layout->addWidget(button);
  const int tableTop = area.bottom() - 150, tableBottom = area.bottom() - 100;
  PlaceFormAtPoint(&dialog, QPoint(0, tableBottom), QPoint(0, tableTop));
  dialog.show();
  EXPECT_GE(dialog.height(), 200);
  EXPECT_LT(dialog.height(), 400);
  EXPECT_EQ(dialog.y(), tableTop - dialog.height());
  EXPECT_TRUE(area.contains(button->mapToGlobal(button->rect().bottomRight())));
}
