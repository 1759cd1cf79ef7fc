#pragma once
// The user's hands on the terrain window in the tests that go its way as a new user would: a
// button that opens a modal dialog the test then plays, a text typed key by key, and a left click
// on the 3-D scene at a point of the world.

#include "RiruzZ_Main.h"
#include "Schema3DView.h"
#include "World3D.h"
#include "XYPoints.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace rudoktest {

// Clicks Button and plays the user on the modal dialog of that class it opens; a button that opens
// none is a failure, and so is a dialog the body leaves open (it is cancelled, so that the test
// goes on).
template <class Dialog>
void ClickAndDrive(QAbstractButton* Button, const std::function<void(Dialog*)>& Body) {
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
  Button->click();
  timer.stop();
  EXPECT_TRUE(ran) << "\"" << Button->text().toStdString() << "\" opened no " << Dialog::staticMetaObject.className();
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
