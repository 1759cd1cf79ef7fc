#include "RCCtrls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

namespace {

QImage Check(bool checked, bool pushed, bool bold) {
  QImage img(16, 16, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  DrawCheck(p, img.rect(), Qt::black, false, checked, pushed, bold);
  return img;
}

bool Ink(const QImage& img, int row, int column) { return img.pixel(column, row) == qRgb(0, 0, 0); }

}  // namespace

TEST(Check, PicturesOfTheMark) {
  const QRgb face = QApplication::palette().color(QPalette::Button).rgb();
  // A pushed check fills its box with the button face colour.
  const QImage pushed = Check(false, true, false);
  EXPECT_EQ(pushed.pixel(0, 0), face);
  EXPECT_EQ(pushed.pixel(15, 15), face);
  EXPECT_EQ(Check(false, false, false).pixel(8, 8), qRgb(255, 255, 255));
  // The normal mark: row 10 holds only column 6; the heavier one reaches row 4 and row 11.
  const QImage normal = Check(true, false, false), bold = Check(true, false, true);
  EXPECT_TRUE(Ink(normal, 10, 6) && Ink(normal, 5, 10) && Ink(normal, 7, 4));
  EXPECT_FALSE(Ink(normal, 10, 5) || Ink(normal, 4, 10) || Ink(normal, 11, 6));
  EXPECT_TRUE(Ink(bold, 4, 10) && Ink(bold, 11, 6) && Ink(bold, 7, 7));
  // The check box toggles on a click anywhere in it.
  TCheck check;
  check.show();
  QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_TRUE(check.isChecked());
}

TEST(DropDown, OpensBelowOrAboveWithinTheScreen) {
  QWidget window;
  window.setWindowFlags(Qt::FramelessWindowHint);
  const QRect avail = window.screen()->availableGeometry();
  window.setGeometry(avail.left(), avail.bottom() - 99, 200, 100);
  auto* d = new TDropDown(&window);
  d->setGeometry(10, 50, 120, 18);  // 32 px of screen below the field
  window.show();
  QStringList items;
  for (int i = 0; i < 20; ++i) items << QString("položka %1").arg(i);
  d->SetItems(items);
  d->DropDown();
  const QRect field(d->mapToGlobal(QPoint(0, 0)), d->size());
  EXPECT_EQ(d->Frame()->geometry().bottom(), field.top() - 1);  // upwards: more room above
  EXPECT_EQ(d->Frame()->height() % 16, 2);  // whole rows of the item height plus the border
  d->CloseUp();
  EXPECT_FALSE(d->Frame()->isVisible());
  d->SetItems({"a"});  // fewer items than the rows below: downwards
  d->DropDown();
  EXPECT_EQ(d->Frame()->geometry().top(), field.bottom() + 1);
  EXPECT_EQ(d->Frame()->height(), 16 + 2);
  d->CloseUp();
}

TEST(DropDown, SelectionKeysAndHints) {
  TDropDown d;
  int changes = 0;
  d.OnChange = [&](TCustomDropDown*) { ++changes; };
  d.SetEmptyText("(nic)");
  // Down on an empty list sets index 0, which still shows the empty text.
  QTest::keyClick(&d, Qt::Key_Down);
  EXPECT_EQ(d.ItemIndex(), 0);
  EXPECT_EQ(d.Text(), "(nic)");
  d.SetItems({"a", "b", "c", "d"});
  d.SetItemIndex(-1);
  changes = 0;
  QTest::keyClick(&d, Qt::Key_Down);
  QTest::keyClick(&d, Qt::Key_Down);
  QTest::keyClick(&d, Qt::Key_End);
  QTest::keyClick(&d, Qt::Key_End);  // already there: no change
  EXPECT_EQ(d.ItemIndex(), 3);
  EXPECT_EQ(changes, 3);
  d.SelectIndex(3, true);
  EXPECT_EQ(changes, 3);
  d.ChangeOnReselect = true;
  d.SelectIndex(3, true);
  EXPECT_EQ(changes, 4);

  // Hovering gives each item's hint, or the control's own when the item has none.
  d.SetHints({"první", "druhá"});
  d.setToolTip("vlastní");
  d.show();
  d.DropDown();
  TDropDownList* list = d.List();
  list->SetItemIndex(1);
  EXPECT_EQ(list->toolTip(), QString::fromUtf8("druhá"));
  list->SetItemIndex(3);
  EXPECT_EQ(list->toolTip(), QString::fromUtf8("vlastní"));
  // Open: the keys move the list's highlight; Enter chooses it.
  QTest::keyClick(&d, Qt::Key_Home);
  EXPECT_EQ(d.ItemIndex(), 3);
  QTest::keyClick(&d, Qt::Key_Return);
  EXPECT_EQ(d.ItemIndex(), 0);
  EXPECT_FALSE(d.Dropped());
}

TEST(ColorPicker, OwnColoursAndTheDialog) {
  TColorPicker picker;
  ASSERT_EQ(picker.count(), 17);
  EXPECT_EQ(picker.currentIndex(), 0);  // black
  picker.SetColorVal(QColor(0, 128, 128));
  EXPECT_EQ(picker.currentText(), QString::fromUtf8("šedozelená"));
  picker.SetColorVal(QColor(10, 20, 30));
  EXPECT_EQ(picker.currentIndex(), 16);
  EXPECT_EQ(picker.EntryColor(16), QColor(10, 20, 30));

  int changes = 0;
  picker.OnColorValChange = [&](TCustomColorPicker*) { ++changes; };
  bool answer = false;
  velt::SetColorDialogRunner([&](QWidget*, QColor& c) {
    c = QColor(1, 2, 3);
    return answer;
  });
  emit picker.activated(16);  // the user chose "vlastní" and cancelled
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(picker.ColorVal(), QColor(10, 20, 30));
  answer = true;
  emit picker.activated(16);
  EXPECT_EQ(picker.ColorVal(), QColor(1, 2, 3));
  EXPECT_EQ(changes, 2);
  velt::SetColorDialogRunner(nullptr);
}
