/*
 * Drives the colour dialog, and the push button, group box and radio group from the included
 * headers, as a user would, through real Qt widgets and simulated clicks and keys. The button
 * tests read single pixels of the composed face, so they depend on the exact sizes and offsets of
 * picture and button. Tests that run the dialog modally first queue an action with WhenModal,
 * because the call that opens the dialog blocks until something closes it.
 */
#include "Dlg_Barvy.h"
#include "RCPshRad.h"
#include "VeltGB.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs Act on the modal dialog as soon as the event loop shows it.
void WhenModal(std::function<void(QWidget*)> Act) {
  // The zero timer only queues the action; it fires inside the modal loop that the next call
  // starts, so WhenModal must come before that call. Act is captured by value because WhenModal
  // has returned by then.
  QTimer::singleShot(0, [Act] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    Act(modal);
  });
}

// The one odd pixel at (4, 3) lets a test tell the picture's position and its content apart from
// the fill.
QImage Picture(QRgb fill, QRgb centre) {
  QImage image(8, 6, QImage::Format_RGB32);
  image.fill(fill);
  image.setPixel(4, 3, centre);
  return image;
}

}  // namespace

TEST(PushRadioButton, PictureMakesAndClearsTheFace) {
  TPushRadioButton button;
  button.setText("A");
  EXPECT_FALSE(button.HasFace());  // the plain push-like button with its caption
  button.SetBitmap(Picture(qRgb(255, 0, 0), qRgb(0, 0, 255)));
  ASSERT_TRUE(button.HasFace());
  // The face takes the button's size, not that of the 8 x 6 picture, and is composed anew after a
  // resize.
  EXPECT_EQ(button.Face().size(), QSize(32, 32));
  button.show();
  button.resize(40, 20);
  EXPECT_EQ(button.Face().size(), QSize(40, 20));
  button.SetBitmap(QImage());
  EXPECT_FALSE(button.HasFace());
}

TEST(PushRadioButton, DisabledFaceIsWhiteAndTransparentColourShowsIt) {
  TPushRadioButton button;
  button.SetBitmapTransparent(false);
  button.SetBitmap(Picture(qRgb(255, 0, 0), qRgb(0, 0, 255)));
  button.setEnabled(false);
  QImage face = button.Face().toImage();
  EXPECT_EQ(face.pixel(0, 0), qRgb(255, 255, 255));
  // The 8 x 6 picture sits at ((32 - 8) / 2, (32 - 6) / 2) = (12, 13).
  EXPECT_EQ(face.pixel(12, 13), qRgb(255, 0, 0));
  // The odd pixel (4, 3) moved by the offset (12, 13) lands on (16, 16).
  EXPECT_EQ(face.pixel(16, 16), qRgb(0, 0, 255));
  // The bottom-left pixel's colour (red) is the transparent one: the white face shows through.
  button.SetBitmapTransparent(true);
  // The QImage taken earlier is a snapshot, so the face must be fetched again after the switch.
  face = button.Face().toImage();
  EXPECT_EQ(face.pixel(12, 13), qRgb(255, 255, 255));
  EXPECT_EQ(face.pixel(16, 16), qRgb(0, 0, 255));
}

TEST(VeltGroupBox, OwnsTheEnabledStateOfItsChildren) {
  QWidget form;
  // The form owns the box and the box owns the edits, so all go when the form leaves the scope.
  auto* box = new TVeltGroupBox("Skupina", &form);
  auto* a = new QLineEdit(box);
  auto* b = new QLineEdit(box);
  // In plain Qt an explicitly disabled child stays disabled when its parent is enabled again; the
  // box deliberately differs, and this child shows it.
  b->setEnabled(false);
  box->setEnabled(false);
  EXPECT_FALSE(a->isEnabled());
  EXPECT_FALSE(b->isEnabled());
  box->setEnabled(true);
  EXPECT_TRUE(a->isEnabled());
  EXPECT_TRUE(b->isEnabled());  // also the one disabled before
  // A change of the form's state is not the box's own: a child the form disabled stays so.
  b->setEnabled(false);
  form.setEnabled(false);
  form.setEnabled(true);
  EXPECT_TRUE(a->isEnabled());
  EXPECT_FALSE(b->isEnabled());
}

TEST(VeltRadioGroup, ItemsAndIndex) {
  TVeltRadioGroup group;
  group.SetItems({"jedna", "dvě", "tři"});
  EXPECT_EQ(group.ItemIndex(), -1);
  group.SetItemIndex(2);
  EXPECT_EQ(group.ItemIndex(), 2);
  group.SetItemIndex(-1);
  EXPECT_EQ(group.ItemIndex(), -1);
  group.setEnabled(false);
  EXPECT_FALSE(group.findChildren<QAbstractButton*>().front()->isEnabled());
}

TEST(Dlg_Barvy, ShowsTheColourCheckedAndChoosesByClick) {
  struct Case { TColor colour; int checked; };
  // Colours hold red in the lowest byte: 0x000080 is red 128 and checks button 1. 0x123456 is none
  // of the sixteen, so -1 matches no index and every button must stay unchecked.
  for (Case c : {Case{0x000080, 1}, Case{0xFF00FF, 13}, Case{0xFFFFFF, 15}, Case{0x123456, -1}}) {
    TDlg_1_Barva dialog;
    dialog.Colour = c.colour;
    dialog.show();
    for (int i = 0; i < 16; ++i)
      EXPECT_EQ(dialog.RB_Barva[i]->isChecked(), i == c.checked) << c.colour << " " << i;
  }
  EXPECT_EQ(TDlg_1_Barva().RB_Barva[13]->objectName(), "RB_BArva14");
  TDlg_1_Barva dialog;
  dialog.show();
  // A single click both chooses and accepts; no confirming button is pressed.
  QTest::mouseClick(dialog.RB_Barva[12], Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Colour, 0xFF0000);  // blue: 0, 0, 255
}

TEST(Dlg_Barvy, ExecuteAnswersTheChoiceOrKeepsTheColour) {
  TColor colour = 0x123456;
  WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
  EXPECT_FALSE(ExecuteDlgBarva(colour));
  EXPECT_EQ(colour, 0x123456);
  // The cast holds only because the colour dialog is the active modal widget at that moment.
  WhenModal([](QWidget* w) {
    QTest::mouseClick(static_cast<TDlg_1_Barva*>(w)->RB_Barva[9], Qt::LeftButton);
  });
  EXPECT_TRUE(ExecuteDlgBarva(colour));
  EXPECT_EQ(colour, 0x0000FF);  // red: 255, 0, 0
}
