#pragma once
// The user's hands on the terrain window in the tests that go its way as a new user would: a
// command or button that opens a modal dialog the test then plays, a text typed key by key, a
// combo item chosen with the arrow keys, a grid row clicked, a grid cell read as it is shown or
// entered by a click and typing, and a left click on the 3-D scene at a point of the world.

#include "RCCells.h"
#include "RCGrid.h"
#include "RiruzZ_Main.h"
#include "Schema3DView.h"
#include "World3D.h"
#include "XYPoints.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

namespace rudoktest {

// Runs Open and plays the user on the modal dialog of that class it opens; an Open that opens
// none is a failure, and so is a dialog the body leaves open (it is cancelled, so that the test
// goes on). What names the command in the failure.
template <class Dialog>
void OpenAndDrive(const std::function<void()>& Open, const std::function<void(Dialog*)>& Body, const QString& What) {
  bool ran = false;
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible() || ran) return;
    ran = true;
    timer.stop();
    QApplication::setActiveWindow(d);
    Body(d);
    if (d->isVisible()) {
      ADD_FAILURE() << Dialog::staticMetaObject.className() << " stayed open";
      d->reject();
    }
  });
  timer.start();
  Open();
  timer.stop();
  EXPECT_TRUE(ran) << "\"" << What.toStdString() << "\" opened no " << Dialog::staticMetaObject.className();
}

// Clicks Button and plays the user on the dialog it opens.
template <class Dialog>
void ClickAndDrive(QAbstractButton* Button, const std::function<void(Dialog*)>& Body) {
  OpenAndDrive<Dialog>([Button] { Button->click(); }, Body, Button->text());
}

// Typed as the user types: into the edit, the old text replaced, then Tab to the next control.
inline void Type(QLineEdit* Edit, const QString& Text) {
  Edit->setFocus(Qt::MouseFocusReason);
  Edit->selectAll();
  QTest::keyClick(Edit, Qt::Key_Delete);
  for (const QChar ch : Text) {
    if (ch.unicode() < 128) {
      QTest::keyClick(Edit, ch.toLatin1());
      continue;
    }
    // A letter the keyboard gives through its layout: a key event that carries only the text.
    for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QCoreApplication::sendEvent(Edit, &key);
    }
  }
  QTest::keyClick(Edit, Qt::Key_Tab);
  if (Edit->hasFocus()) {  // no window focus on this display: the edit is left as Tab leaves it
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(Edit, &out);
  }
}

// The item of that text chosen in a combo box with the arrow keys.
inline void Choose(QComboBox* Box, const QString& Text) {
  const int wanted = Box->findText(Text);
  ASSERT_GE(wanted, 0) << Text.toStdString();
  Box->setFocus(Qt::MouseFocusReason);
  for (int guard = 0; Box->currentIndex() != wanted && guard < 20; ++guard)
    QTest::keyClick(Box, Box->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
  EXPECT_EQ(Box->currentIndex(), wanted);
}

// What a grid shows in a cell: its column's own cell filled by the grid's reader.
inline QString Shown(TCellGrid* Grid, int Row, int Column) {
  auto* cell = static_cast<TEditCell*>(Grid->Columns().Items(Column)->Cell());
  Grid->OnDataRead(Grid, Row, Column, cell);
  return cell->Text();
}

// A row chosen by a click on one of its cells (in a table, one that can be entered).
inline void ClickRow(TCellGrid* Grid, int Row, int Column = 0) {
  TCells* cells = Grid->Cells();
  QTest::mouseClick(cells, Qt::LeftButton, {}, cells->CellRect(Row, Column).center());
  QApplication::processEvents();
  EXPECT_EQ(cells->FocusedRow(), Row);
}

// A value entered into a table's cell: a click on it opens its editor, the text is typed and
// Enter stores it.
inline void EnterCell(TCellGrid* Grid, int Row, int Column, const QString& Text) {
  TCells* cells = Grid->Cells();
  QTest::mouseClick(cells, Qt::LeftButton, {}, cells->CellRect(Row, Column).center());
  QApplication::processEvents();
  auto* cell = static_cast<TEditCell*>(Grid->Columns().Items(Column)->Cell());
  QLineEdit* editor = cell->EditorEdit();
  ASSERT_TRUE(editor && editor->isVisible()) << "cell " << Row << ", " << Column << " opened no editor";
  editor->setFocus(Qt::MouseFocusReason);
  editor->selectAll();
  QTest::keyClick(editor, Qt::Key_Delete);
  QTest::keyClicks(editor, Text);
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
}

inline std::string S(const QString& Text) { return Text.toStdString(); }

// The view pixel of a point of the scene, as the view projects it now.
inline QPoint ScenePixel(velt::riruz::TForm_Main& Form, const TXYZPt& P) {
  const TPoint p = Form.Schema3DView->World().ProjectToPoint(P);
  return {p.X, p.Y};
}

// A left click on the 3-D view at a pixel, the pointer moved there first (the scene ends an
// entry whose pointer left the view).
inline void ClickScene(velt::riruz::TForm_Main& Form, QPoint At) {
  QWidget* view = Form.Schema3DView;
  QCursor::setPos(view->mapToGlobal(At));
  for (auto [type, button, held] : {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons{}},
                                    std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons{Qt::LeftButton}},
                                    std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons{}}}) {
    QMouseEvent e(type, At, view->mapToGlobal(At), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &e);
  }
  QApplication::processEvents();
}

}  // namespace rudoktest
