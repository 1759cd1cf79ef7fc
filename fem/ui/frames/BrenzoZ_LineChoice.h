#pragma once
// The choice of the model line an item lies on, as the line dialogs' page "Topologie" offers it:
// the list of sources ("volné linie" when the model has free lines, then every interface) and
// one table of the chosen source's lines: the free lines with their kind and description, or
// the segments between neighbouring points of the interface with their ends. The focused row is
// the line. Main thread only.

#include "Brenzo_LineRecords.h"

#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QWidget;
class TBrenzoBase;
class TCellGrid;

namespace velt::brenzo {

class TLineChoice : public QObject {
 public:
  // The list, its label and both tables are made as children of Parent; Unit names the internal
  // errors of a column the tables do not have (SegmentError, FreeLineError). Changed runs after
  // the user chose another source or line (not while the choice is filled).
  TLineChoice(QWidget* Parent, const char* Unit, int SegmentError, int FreeLineError, std::function<void()> Changed);

  void SetDocument(TBrenzoBase* ADocument) { Document = ADocument; }
  // Fills the source list and chooses the record's source: its free line, or its interface; a
  // record on a free line when none is left (or on an interface that is not there) chooses the
  // terrain's first segment.
  void Load(IO_Linie_Rec& Record);
  // Shows the chosen source's table with the record's line focused; another source chosen later
  // focuses the line of the same number.
  void FillGrid(const IO_Linie_Rec& Record);
  // The record of the focused line (unchanged without one); other fields stay as they were.
  void Store(IO_Linie_Rec& Record) const;
  bool HasFreeLines() const;
  bool FreeLinesChosen() const;
  // The chosen interface's index in the document's interface list.
  std::int32_t GetInterfaceIndex() const;
  // The user may not choose another line (a line picked on the canvas).
  void Lock();

  QLabel* IL_Linie = nullptr;
  QComboBox* CX_Linie = nullptr;
  TCellGrid* CG_Linie = nullptr;
  TCellGrid* CG_VolneLinie = nullptr;
  bool Updating = false;

 private:
  std::int32_t RowCount() const;
  TCellGrid* ShownGrid() const;

  TBrenzoBase* Document = nullptr;
  const char* FUnit;
  int FSegmentError, FFreeLineError;
  std::function<void()> FChanged;
  std::int32_t FLine = 0;
};

}  // namespace velt::brenzo
