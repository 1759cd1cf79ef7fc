#pragma once
// The table of the surcharge panel behind a narrow door: the cell-grid header cannot share a
// translation unit with the drawing headers (their font-style names clash), so the panel and the
// layer reach the grid only through these functions. Main thread only.

#include <QString>

#include <functional>
#include <vector>

class QWidget;
class TCellGrid;

namespace velt::pritizeni_grid {

// What one cell shows: an item of the kind list, a text, a number (the unset double shows
// nothing) or a check mark.
struct TCellValue {
  enum { kKind, kText, kNumber, kCheck } Type = kText;
  int Item = 0;
  QString Text;
  double Number = 0;
  bool Checked = false;
};

struct TColumnDef {
  QString Row0, Row1;
  int Width = 50;
  enum { kKindList, kText, kStress, kLength, kAngle, kCheck } Cell = kText;
};

struct TEvents {
  std::function<TCellValue(int Row, int Column)> Read;
  std::function<void(int Row)> Focus;
  std::function<void(int Row, bool Selected)> Select;
  std::function<void()> DoubleClick;
};

// A list-mode grid with two header rows, the row captions headed Caption, one column per entry
// (float cells in the units' formats, 11 places, 2 decimals) and rows selectable.
TCellGrid* CreateGrid(QWidget* Parent, const QString& Caption, const std::vector<TColumnDef>& Columns,
                      const QStringList& Kinds, TEvents Events);
QWidget* Widget(TCellGrid* Grid);
int RowCount(TCellGrid* Grid);
void SetRowCount(TCellGrid* Grid, int Count);
void InsertRow(TCellGrid* Grid, int Row);
void DeleteRow(TCellGrid* Grid, int Row);
int FocusedRow(TCellGrid* Grid);
void SetFocusedRow(TCellGrid* Grid, int Row);
bool Selected(TCellGrid* Grid, int Row);
void SetSelected(TCellGrid* Grid, int Row, bool Value);
int SelectedCount(TCellGrid* Grid);
int ColumnCount(TCellGrid* Grid);
QString Header(TCellGrid* Grid, int Column, int HeaderRow);
// Makes the heading of Column span Size columns.
void SpanHeader(TCellGrid* Grid, int Column, const QString& Caption, int Size);
void DeleteColumn(TCellGrid* Grid, int Column);
// What the grid shows in a cell, read through the Read event as a paint would.
TCellValue CellValue(TCellGrid* Grid, int Row, int Column);
void Repaint(TCellGrid* Grid);

}  // namespace velt::pritizeni_grid
