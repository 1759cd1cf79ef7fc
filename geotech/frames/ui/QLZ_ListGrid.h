#pragma once
// The read-only table of an input mode's side panel (one row per item of the stage, rows
// selectable, values shown, never typed) behind a narrow door: the cell-grid header cannot share a
// translation unit with the drawing headers (their font-style names clash), so a panel that also
// talks to its canvas layer reaches its grid only through these functions. Main thread only.

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class QImage;
class QWidget;
class TCellGrid;

namespace velt::list_grid {

// What one cell shows: an item of the column's list, a text (text and label cells), a number (the
// unset double shows nothing), a check mark or a picture (centred in the cell; not owned, it must
// outlive the grid's paints; none shows nothing).
struct TCellValue {
  enum { kKind, kText, kNumber, kCheck, kPicture } Type = kText;
  int Item = 0;
  QString Text;
  double Number = 0;
  bool Checked = false;
  const QImage* Picture = nullptr;
};

// Header captions may hold the index markup of the controls ("I\_y\-", "m\^4\-").
struct TColumnDef {
  enum TCellKind { kKindList, kText, kFloat, kCheck, kLabel, kCentredLabel, kPicture, kQuantity };
  TColumnDef(QString R0, QString R1, int W, TCellKind C, int Q = 0, QStringList I = {})
      : Row0(std::move(R0)), Row1(std::move(R1)), Width(W), Cell(C), Quantity(Q), Items(std::move(I)) {}
  QString Row0, Row1;
  int Width = 50;
  // A float cell takes the number format of the geotechnical quantity Quantity (11 places,
  // 2 decimals), a quantity cell that format whole (11 places, its own decimals and exponent
  // form); a list cell offers Items.
  TCellKind Cell = kText;
  int Quantity = 0;
  QStringList Items;
};

struct TEvents {
  std::function<TCellValue(int Row, int Column)> Read;
  std::function<void(int Row)> Focus;
  std::function<void(int Row, bool Selected)> Select;
  std::function<void()> DoubleClick;
};

// A list-mode grid with two header rows and the row captions headed Caption.
TCellGrid* CreateGrid(QWidget* Parent, const QString& Caption, const std::vector<TColumnDef>& Columns, TEvents Events);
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
void SetHeader(TCellGrid* Grid, int Column, int HeaderRow, const QString& Caption);
// Makes the heading of Column span Size columns.
void SpanHeader(TCellGrid* Grid, int Column, const QString& Caption, int Size);
void DeleteColumn(TCellGrid* Grid, int Column);
void SetColumnVisible(TCellGrid* Grid, int Column, bool Visible);
bool ColumnVisible(TCellGrid* Grid, int Column);
// What the grid shows in a cell, read through the Read event as a paint would.
TCellValue CellValue(TCellGrid* Grid, int Row, int Column);
// The text a number cell shows for it, in the column's format.
QString ShownNumber(TCellGrid* Grid, int Row, int Column);
void Repaint(TCellGrid* Grid);

}  // namespace velt::list_grid
