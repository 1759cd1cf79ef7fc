#pragma once
// The user's hand on a cell grid: a click into a cell (which opens its editor when the cell can
// be entered) and keys to whatever holds the focus then.

#include "RCGrid.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace velt::test {

inline void ClickCell(TCellGrid& Grid, int Row, int Column) {
  TCells* cells = Grid.Cells();
  const QRect r = cells->CellRect(Row, Column).translated(-cells->ScrollX(), 0);
  QTest::mouseClick(cells, Qt::LeftButton, Qt::NoModifier, r.center());
  QCoreApplication::processEvents();
}

inline void KeyToFocus(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
  QCoreApplication::processEvents();
}

// Replaces the focused editor's text by Text, as select-all and typing do.
inline void TypeToFocus(const QString& Text) {
  KeyToFocus(Qt::Key_A, Qt::ControlModifier);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClicks(QApplication::focusWidget(), Text);
  QCoreApplication::processEvents();
}

}  // namespace velt::test
