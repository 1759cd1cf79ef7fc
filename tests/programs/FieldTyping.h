#pragma once
// How the sweeps type into a window's numeric entries, as a user does: a field is entered, typed
// over and left; a grid's numeric cell is clicked, which enters its editor, then typed over and
// left the same way. A grid's cell editors are the grid's, not fields of their frame or dialog.

#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "TypedRange.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

#include <vector>

namespace velt::test {

inline bool InGrid(const QWidget* Edit) {
  for (const QWidget* w = Edit->parentWidget(); w; w = w->parentWidget())
    if (qobject_cast<const TCellGridClient*>(w)) return true;
  return false;
}


// The columns of the grid whose cells in Row the user types numbers into; WithCounts: the integer
// columns too.
inline std::vector<int> NumericColumns(TCustomCellGrid& Grid, int Row, bool WithCounts = false) {
  std::vector<int> columns;
  if (Grid.Mode() != cmTable || !Grid.isVisible() || !Grid.isEnabled()) return columns;
  for (int c = 0; c < Grid.Columns().Count(); ++c) {
    TCell* cell = Grid.Columns().Items(c)->Cell();
    const bool numeric = dynamic_cast<TFloatEditCell*>(cell) || (WithCounts && dynamic_cast<TIntEditCell*>(cell));
    if (numeric && Grid.Cells()->CanEnter(Row, c)) columns.push_back(c);
  }
  return columns;
}

// The user clicks the cell at Row, Column of the grid: its editor, a number's or a count's, holding
// the cell's value, or nullptr where the click enters no numeric editor.
inline TCustomTextEdit* EnterNumericCell(TCustomCellGrid& Grid, int Row, int Column) {
  TCells* cells = Grid.Cells();
  cells->ScrollCellIntoView(Row, Column);
  QApplication::processEvents();
  const QRect r = cells->CellRect(Row, Column).translated(-cells->ScrollX(), 0);
  QTest::mouseClick(cells, Qt::LeftButton, {}, r.center());
  QApplication::processEvents();
  auto* cell = dynamic_cast<TTextEditCell*>(Grid.Columns().Items(Column)->Cell());
  if (!cell || cells->CurrentRow() != Row || cells->CurrentColumn() != Column) return nullptr;
  auto* editor = qobject_cast<TCustomTextEdit*>(cell->Editor());
  if (!editor || !editor->isVisible() ||
      !(qobject_cast<TCustomFloatEdit*>(editor) || qobject_cast<TCustomIntEdit*>(editor)))
    return nullptr;
  // On a screen without a window system the click's focus may not arrive: the edit begins as it
  // would.
  QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(editor, &in);
  return editor;
}

// The same for a number's cell.
inline TCustomFloatEdit* EnterCell(TCustomCellGrid& Grid, int Row, int Column) {
  if (!dynamic_cast<TFloatEditCell*>(Grid.Columns().Items(Column)->Cell())) return nullptr;
  return qobject_cast<TCustomFloatEdit*>(EnterNumericCell(Grid, Row, Column));
}

}  // namespace velt::test
