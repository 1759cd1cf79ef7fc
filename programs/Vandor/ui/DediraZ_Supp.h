#pragma once
// What the beam program's list frames share: the display-only list grid with its row numbers,
// the column of command buttons beside it, and the mark bytes of the listed items (hot, selected,
// marked for deletion) with the deletion of the focused or the selected rows after a question.
// Main thread only.

#include "WRSystem.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

class QBoxLayout;
class QCheckBox;
class QDialog;
class QGridLayout;
class QPushButton;
class QWidget;
class TCellGrid;
class TQLBase;
class TQelLayer;
using TColor = std::int32_t;

namespace velt::dedira {

// A list grid of HeaderRows header rows, rows numbered from 1, a vertical scroll bar.
void SetupListGrid(TCellGrid* Grid, int HeaderRows);

struct TButtonSpec {
  QPushButton** Button;
  const char* Name;
  const char* Caption;
};
// The buttons one under another in Layout, then a stretch.
void AddButtonColumn(QWidget* Owner, QBoxLayout* Layout, std::initializer_list<TButtonSpec> Buttons);

// The one-item dialogs' buttons "&Přidej" (runs Add), "&OK" (accepts) and "&Storno" (rejects),
// added at the end of Row.
struct TItemDialogButtons {
  QPushButton* Pridej;
  QPushButton* OK;
  QPushButton* Storno;
};
TItemDialogButtons AddItemDialogButtons(QDialog* Dialog, QBoxLayout* Row, const std::function<void()>& Add);

// The mark byte of item Row (from 0) of a list of items with a Marks field.
using TMarksOf = std::function<std::uint8_t&(std::int32_t Row)>;

// Only the item of Row is hot afterwards; Redraw runs for every item whose mark changed.
void SetHotRow(std::int32_t Count, std::int32_t Row, const TMarksOf& Marks, const std::function<void(std::int32_t)>& Redraw);

// The frames' deletion: without selected rows the focused one, else the selected ones, each
// marked for deletion and asked about ("<One><number>" or Many formatted with the selected and
// all rows). On yes the items go from List and their rows from the grid (Delete removes both);
// on no the marks come back. A focused row outside the grid shows PositionError. True when
// something was deleted.
struct TRowDeletion {
  TCellGrid* Grid;
  std::int32_t Count;  // the items of the list
  TMarksOf Marks;
  std::function<void(std::int32_t Row)> Redraw;
  std::function<void(std::int32_t Row)> Delete;
  std::string PositionError;
  // The question on one item: One and the item's name, or its number when Name is not given.
  std::function<std::string(std::int32_t Row)> Name;
  std::string One;
  const char* Many;
};
bool DeleteRows(const TRowDeletion& D);

// The drawing-settings pages: a colour button, and rows of a label, a "Kreslit" box that runs
// OnCheck and a colour button, in Grid from row First on (a row not Shown is there but hidden).
QPushButton* ColourButton(QWidget* Group, const char* Name);
struct TDrawRow {
  const char* Label;
  QCheckBox** Check;
  const char* CheckName;
  QPushButton** Button;
  const char* ButtonName;
  bool Shown = true;
};
void AddDrawRows(QWidget* Group, QGridLayout* Grid, int First, std::initializer_list<TDrawRow> Rows,
                 const std::function<void()>& OnCheck);
// The colour dialog on Colour; on OK the layer is redrawn in it and the document is modified.
// True on OK.
bool EditLayerColour(QWidget* Page, TColor& Colour, TQelLayer* Layer, TQLBase* Document);

}  // namespace velt::dedira
