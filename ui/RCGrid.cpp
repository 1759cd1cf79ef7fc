/*
 * Draws and runs a grid made of four child areas: a corner bar, a header bar, a row bar and the
 * cell area. Columns, rows and looks hold the settings; a change in them reaches the areas through
 * the grid's Notify methods, Arrange or a direct repaint. The header bar computes the column
 * positions and the row bar the row counts, both written into TCells, so they must run before the
 * cell area uses them. Cell values are not stored in the grid: painting and editing ask the form
 * through DataRead, DataQuery and their like.
 */
#include "RCGrid.h"

#include "RCGlyphs.h"
#include "RCLabels.h"
#include "ScopedFlag.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

namespace {

// System colours of the looks, taken from the application's palette.
QColor ButtonFace() { return QApplication::palette().color(QPalette::Active, QPalette::Button); }
QColor Highlight() { return QApplication::palette().color(QPalette::Active, QPalette::Highlight); }
QColor HighlightText() {
  return QApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
}
QColor WindowText() {
  return QApplication::palette().color(QPalette::Active, QPalette::WindowText);
}
QColor GrayText() { return QColor(128, 128, 128); }
QColor AppWorkspace() { return QColor(171, 171, 171); }

// Row flags are allocated in steps of this many, so that adding rows one by one does not resize
// the vector each time.
constexpr std::size_t kFlagStep = 512;
// What a layout is told the grid wants: a column of shared width counts this many standard
// column widths, and the height shows the rows there are, within these bounds, below the header.
constexpr int kSharedColumnHintWidths = 5;
constexpr int kHintRowsLeast = 4, kHintRowsMost = 10;
// 5 is the bits 1 and 4. The selection bits are 2 for list mode and 8 for table mode, so a new row
// has neither.
constexpr std::uint8_t kNewRow = 5;  // selectable in both modes, selected in neither

// Styles are added and not taken away: a base font that is bold already stays bold when style
// lacks fsBold. DrawCellText, by contrast, sets or clears the four attributes by its style.
QFont WithStyle(QFont f, int style) {
  if (style & fsBold) f.setBold(true);
  if (style & fsItalic) f.setItalic(true);
  if (style & fsUnderline) f.setUnderline(true);
  if (style & fsStrikeOut) f.setStrikeOut(true);
  return f;
}

}  // namespace

// Captions and hints pass through here, so that a longer text is cut to 63 characters rather than
// refused.
QString ShortString(const QString& text) { return text.left(63); }

// The layout, the row pitch and the drawing take the width of a line from here, so a new kind of
// separator needs its case in this method and in SeparatorColor together. Kinds not listed take no
// room.
int SeparatorWidth(TCellSeparator kind) {
  switch (kind) {
    case csDouble: return 2;
    case csSingle:
    case csHalf:
    case csQuarter: return 1;
    default: return 0;
  }
}

// The default colour belongs to the kinds whose width is 0, which DrawSeparator leaves undrawn.
QColor SeparatorColor(TCellSeparator kind) {
  switch (kind) {
    case csDouble:
    case csSingle: return QColor(0, 0, 0);
    case csHalf: return QColor(128, 128, 128);
    case csQuarter: return QColor(192, 192, 192);
    default: return QColor(255, 255, 255);
  }
}

// ---- TCell ----------------------------------------------------------------------------------

TCell::TCell(QObject* owner) : QObject(owner) {}

// A cell may go before its grid does: leaving the grid clears the columns that still point to it.
TCell::~TCell() { SetGrid(nullptr); }

// Moves the cell to another grid, or off its grid with null. The old grid's columns drop their
// pointers first, then an entered cell is exited, then its data is detached, and until that is
// done grid_ still names the old grid. The same grid again does nothing, so a cell can serve
// several columns of one grid without being attached twice.
void TCell::SetGrid(TCustomCellGrid* Grid) {
  if (grid_ == Grid) return;
  if (TCustomCellGrid* old = grid_) {
    TColumns& cols = old->Columns();
    for (int i = 0; i < cols.Count(); ++i)
      if (cols.Items(i)->Cell() == this) cols.Items(i)->ClearCell();
    if (old->Cells()->CurrentColumn() >= 0 && Row >= 0) Exit(old->Cells());
    DetachData(old->Cells());
  }
  grid_ = Grid;
  if (grid_) AttachData(grid_->Cells());
}

void TCell::AttachData(TCells*) {}
void TCell::DetachData(TCells*) {}
// Row >= 0 is what SetGrid, TColumn::SetCell and the row insertion and deletion take to mean that
// the cell is entered. That is why both numbers are set here and put back to -1 in Exit.
void TCell::Enter(TCells*, int row, int column) {
  Column = column;
  Row = row;
}
void TCell::Exit(TCells*) {
  Column = -1;
  Row = -1;
}
void TCell::LoadEditor(TCells*) {}
void TCell::StoreEditor(TCells*) {}
void TCell::UpdateEditorColors(TCells*) {}
void TCell::UpdateEditorBounds(TCells*) {}
void TCell::Paint(TCells* Cells, int, int, int State, const QRect& Rect) {
  if (Cells->Canvas()) Cells->Canvas()->fillRect(Rect, Cells->StateColor(State));
}
void TCell::SaveUndo() {}
void TCell::RestoreUndo() {}
bool TCell::HasEditor() const { return false; }
bool TCell::EditorFocused() const { return false; }
void TCell::FocusEditor() {}

// ---- header cells -------------------------------------------------------------------------

THeaderCell& THeaderCell::operator=(const THeaderCell& o) {
  // The change callback is not copied: the cell goes on telling its own grid, and does so once,
  // after the fields are in.
  size_ = o.size_;
  caption_ = o.caption_;
  style_ = o.style_;
  align_ = o.align_;
  separator_ = o.separator_;
  hint_ = o.hint_;
  Changed();
  return *this;
}
void THeaderCell::SetSize(int Value) {
  // A cell spans at least its own column: with 0, HintAt would compute a last column that lies
  // before the cell.
  size_ = std::max(1, Value);
  Changed();
}
void THeaderCell::SetCaption(const QString& Value) {
  caption_ = ShortString(Value);
  Changed();
}
void THeaderCell::SetStyle(int Value) {
  style_ = Value;
  Changed();
}
void THeaderCell::SetAlign(TTextAlign Value) {
  align_ = Value;
  Changed();
}
void THeaderCell::SetSeparator(TCellSeparator Value) {
  separator_ = Value;
  Changed();
}

THeaderCells::THeaderCells(const std::function<void()>& changed) {
  for (auto& c : cells_) c = std::make_unique<THeaderCell>(changed);
}
// Assigns cell by cell rather than moving the pointers, so that the cells keep their own change
// callbacks. The 4 matches the limit to which SetHeaderRowCount clamps.
THeaderCells& THeaderCells::operator=(const THeaderCells& o) {
  for (int i = 0; i < 4; ++i) *cells_[i] = *o.cells_[i];
  return *this;
}

// ---- TGridButton --------------------------------------------------------------------------

TGridButton::TGridButton(QWidget* parent) : QAbstractButton(parent) {
  // A button that took the focus on a click would pull it out of an open editor or the list; the
  // click handlers place the focus themselves.
  setFocusPolicy(Qt::NoFocus);
}

// RefreshButtons calls this on focus moves and scrolls, so an unchanged name must not cost a
// repaint.
void TGridButton::SetGlyphName(const QString& name) {
  if (glyph_ == name) return;
  glyph_ = name;
  update();
}

void TGridButton::SetBold(bool bold) {
  if (bold_ == bold) return;
  bold_ = bold;
  update();
}

void TGridButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  // A checked button stays sunken, so a selected row or column looks held down.
  const bool sunken = isDown() || isChecked();
  p.fillRect(r, ButtonFace());
  const QColor light(255, 255, 255), shadow(128, 128, 128), dark(64, 64, 64);
  // Two-pixel bevel: raised, or sunken while pressed or held down.
  p.setPen(sunken ? dark : light);
  p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
  p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
  p.setPen(sunken ? light : dark);
  p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  p.drawLine(r.right(), r.top(), r.right(), r.bottom());
  p.setPen(sunken ? light : shadow);
  // The raised look has a second, inner line at the bottom and right; the sunken one makes do with
  // the outer lines.
  if (!sunken) {
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
  }
  const QColor ink = isEnabled() ? WindowText() : GrayText();
  QFont f = font();
  f.setBold(bold_);
  p.setFont(f);
  QFontMetrics fm(f);
  const QString text = this->text();
  const QImage glyph = glyph_.isEmpty() ? QImage() : velt::GlyphInColor(glyph_, ink);
  // Glyph, gap and text are centred as one block: a width of 60 with a glyph of 9, a gap of 4 and
  // a text of 17 gives total 30 and x 15, or 16 while sunken, so that the content moves with the
  // press.
  const int gap = (!glyph.isNull() && !text.isEmpty()) ? 4 : 0;
  const int tw = fm.horizontalAdvance(text);
  const int total = (glyph.isNull() ? 0 : glyph.width()) + gap + tw;
  int x = (r.width() - total) / 2 + (sunken ? 1 : 0);
  const int dy = sunken ? 1 : 0;
  // When total exceeds the width, x goes negative and the content is cut on both sides; the clip
  // keeps it off the bevel.
  p.setClipRect(r.adjusted(2, 2, -2, -2));
  if (!glyph.isNull()) {
    p.drawImage(x, (r.height() - glyph.height()) / 2 + dy, glyph);
    x += glyph.width() + gap;
  }
  p.setPen(ink);
  p.drawText(QRect(x, dy, tw + 1, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// ---- TColumn, TColumns --------------------------------------------------------------------

TColumn::TColumn(TColumns* owner, TCustomCellGrid* grid)
    : owner_(owner), grid_(grid), header_([grid] {
        // A caption bounds its column's width.
        grid->Columns().Changed();
        grid->HeaderBar()->update();
      }) {
  button_ = new TGridButton(grid->HeaderBar());
  button_->setCheckable(true);
  button_->setEnabled(false);
  // The clicked signal is not emitted by setChecked, so RefreshButtons can set the button's state
  // without starting this handler again.
  QObject::connect(button_, &QAbstractButton::clicked, button_, [this](bool checked) {
    Selected = checked;
    grid_->HeaderBar()->RefreshButtons();
    grid_->NotifyColumnTSelectChanged(Index(), Selected);
    TCells* cells = grid_->Cells();
    // In table mode the current cell is entered again with edit set, which brings the focus back
    // to its editor. List mode focuses the cell area itself.
    if (grid_->Mode() == cmTable)
      cells->SetCurrentCell(cells->CurrentRow(), cells->CurrentColumn(), true);
    else
      cells->setFocus(Qt::MouseFocusReason);
  });
}

// The button is also a child of the header bar, which would delete it with itself. The grid's
// destructor clears the columns while the bar still exists, so the button is deleted once, here,
// and takes itself off the bar.
TColumn::~TColumn() { delete button_; }

int TColumn::Index() const { return owner_->IndexOf(this); }

// Zero or more is a width in pixels; a negative value is a weight for sharing out the room left
// over. ColumnLayout turns both into ActualWidth.
void TColumn::SetWidth(int Value) {
  width_ = Value;
  owner_->Changed();
}

// Swaps the column's cell. The old one is exited if it is entered in this column, and it leaves
// the grid unless another column still holds it, since one TCell may serve several columns. The
// new one joins this grid and, through SetGrid, leaves a former one. The column does not own its
// cell, so nothing is deleted here.
void TColumn::SetCell(TCell* Value) {
  TCell* old = cell_;
  // Set before the search below, so that this column no longer counts as a holder of the old cell.
  cell_ = Value;
  if (old && old != Value) {
    TCells* cells = grid_->Cells();
    const int index = Index();
    if (cells->CurrentColumn() == index && old->Row >= 0) old->Exit(cells);
    bool held = false;
    for (int i = 0; i < owner_->Count(); ++i) held = held || owner_->Items(i)->Cell() == old;
    if (!held) old->SetGrid(nullptr);
  }
  if (Value) Value->SetGrid(grid_);
  grid_->NotifyColumnCellChanged(Index(), Value);
}

void TColumn::SetVisible(bool Value) {
  visible_ = Value;
  owner_->Changed();
}

void TColumn::SetSeparator(TCellSeparator Value) {
  separator_ = Value;
  owner_->Changed();
}

// In table mode TCells answers by looking for a cell that can still be entered, so disabling the
// current column moves the current cell on.
void TColumn::SetEnabled(bool Value) {
  enabled_ = Value;
  grid_->NotifyColumnEnabledChanged(Index(), Value);
}

void TColumn::SetHint(const QString& Value) {
  hint_ = ShortString(Value);
  button_->setToolTip(hint_);
}

// Selected keeps its value when selecting is turned off; CellState just stops showing it. So a
// selected column has to be repainted on either change.
void TColumn::SetTSelectable(bool Value) {
  tselectable_ = Value;
  grid_->HeaderBar()->RefreshButtons();
  if (Selected) grid_->Cells()->InvalidateColumn(Index());
}

// The pointer returned stays good until the column is deleted: the vector holds unique_ptrs, so
// its growth does not move the columns themselves.
TColumn* TColumns::Add() {
  items_.push_back(std::make_unique<TColumn>(this, grid_));
  Changed();
  return items_.back().get();
}

// An index without a column is ignored. The cell is taken off through SetCell while the column is
// still in the list, because SetCell compares the column's index with the current one and reports
// it to the areas.
void TColumns::Delete(int Index) {
  TColumn* c = Items(Index);
  if (!c) return;
  if (TCell* cell = c->Cell()) c->SetCell(nullptr), (void)cell;
  items_.erase(items_.begin() + Index);
  Changed();
}

// The columns drop their pointers before the cells leave the grid, and the set makes a cell shared
// by several columns leave once. The cells themselves live on.
void TColumns::Clear() {
  std::set<TCell*> cells;
  for (auto& c : items_) {
    if (c->Cell()) cells.insert(c->Cell());
    c->ClearCell();
  }
  for (TCell* cell : cells) cell->SetGrid(nullptr);
  items_.clear();
}

int TColumns::IndexOf(const TColumn* column) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[i].get() == column) return i;
  return -1;
}

// The common end of what alters widths or positions: adding, deleting, width, visibility,
// separator and header captions. The header bar lays the columns out anew and the cell area then
// repaints with the new positions.
void TColumns::Changed() {
  grid_->NotifyColumnsChanged();
  grid_->HeaderBar()->RefreshButtons();
}

// ---- TRows ----------------------------------------------------------------------------------

TRows::TRows(TCustomCellGrid* grid) : grid_(grid) {}

// Rounds the flag storage up to whole steps: 0 rows take no flags, 1 to 512 rows take 512, 513
// rows take 1024. The row count is left to the callers, which have to place this call rightly
// around their own moves.
void TRows::Resize(std::int32_t rows) {
  const std::size_t size = (static_cast<std::size_t>(std::max(rows, 0)) + kFlagStep - 1) /
                           kFlagStep * kFlagStep;
  if (size != flags_.size()) flags_.resize(size);
}

void TRows::SetCount(std::int32_t Value) {
  Value = std::max(Value, 0);
  Resize(Value);
  // Starts at the old count, not the new one. Rows that stay keep their selection, added rows
  // start unselected, and flags left over from an earlier, longer list are wiped when the list
  // grows over them again.
  for (std::size_t i = static_cast<std::size_t>(count_); i < flags_.size(); ++i) flags_[i] = kNewRow;
  count_ = Value;
  grid_->NotifyRowCountChanged(Value);
}

// Row may equal the count, which appends. The storage grows before the move, because with 512 rows
// the last flag moves to index 512. The areas are told when the flags and the count agree again.
void TRows::Insert(std::int32_t Row) {
  if (Row < 0 || Row > count_) return;
  Resize(count_ + 1);
  std::memmove(flags_.data() + Row + 1, flags_.data() + Row, static_cast<std::size_t>(count_ - Row));
  ++count_;
  flags_[Row] = kNewRow;
  grid_->NotifyRowInserted(Row);
}

void TRows::Delete(std::int32_t Row) {
  if (Row < 0 || Row >= count_) return;
  // The move comes before Resize: going from 513 rows to 512 cuts off the upper step, and the last
  // row's flag with it if it had not been moved down yet.
  std::memmove(flags_.data() + Row, flags_.data() + Row + 1,
               static_cast<std::size_t>(count_ - Row - 1));
  Resize(count_ - 1);
  --count_;
  grid_->NotifyRowDeleted(Row);
}

void TRows::Changed() { grid_->RowBar()->RefreshButtons(); }

// Bit 2 is the list selection. A value that is set already is not reported, while SetTSelected
// below reports without that comparison.
void TRows::SetLSelected(std::int32_t Row, bool Value) {
  if (Row < 0 || Row >= count_ || LSelected(Row) == Value) return;
  flags_[Row] = Value ? (flags_[Row] | 2) : (flags_[Row] & ~2);
  grid_->RowBar()->RefreshButtons();
  grid_->NotifyRowLSelectChanged(Row, Value);
}

// Bit 8 is the table selection. It is kept apart from the list selection, so each mode finds its
// own again after a switch.
void TRows::SetTSelected(std::int32_t Row, bool Value) {
  if (Row < 0 || Row >= count_) return;
  flags_[Row] = Value ? (flags_[Row] | 8) : (flags_[Row] & ~8);
  grid_->RowBar()->RefreshButtons();
  grid_->NotifyRowTSelectChanged(Row, Value);
}

std::int32_t TRows::LSelectedCount() const {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < count_; ++i) n += (flags_[i] & 2) ? 1 : 0;
  return n;
}

std::int32_t TRows::TSelectedCount() const {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < count_; ++i) n += (flags_[i] & 8) ? 1 : 0;
  return n;
}

// Runs f over the selection of the current mode, row by row, with a notice for the rows on the
// way. SelectBegin and SelectEnd bracket the run, so that the form can put its own work off until
// the end. In list mode rows whose value stays the same send no notice.
template <class F>
void TRows::ForAll(F f) {
  grid_->SelectBegin();
  const bool list = grid_->Mode() == cmListbox;
  for (std::int32_t r = 0; r < count_; ++r) {
    if (list)
      SetLSelected(r, f(LSelected(r)));
    else
      SetTSelected(r, f(TSelected(r)));
  }
  grid_->SelectEnd();
}

void TRows::SelectAll() { ForAll([](bool) { return true; }); }
void TRows::SelectNone() { ForAll([](bool) { return false; }); }
void TRows::InvertSelection() { ForAll([](bool v) { return !v; }); }

void TRows::SetHint(const QString& Value) {
  hint_ = ShortString(Value);
  grid_->RowBar()->setToolTip(hint_);
}

// Three things depend on this switch: the corner's buttons, the row buttons, and the look of
// selected rows, which CellState shows while the switch is on.
void TRows::SetTSelectableAll(bool Value) {
  tselectableAll_ = Value;
  grid_->CornerBar()->RefreshButtons();
  grid_->RowBar()->RefreshButtons();
  grid_->Cells()->update();
}

void TRows::SetLSelectableAll(bool Value) {
  lselectableAll_ = Value;
  grid_->CornerBar()->RefreshButtons();
  grid_->RowBar()->RefreshButtons();
  grid_->Cells()->update();
}

// Decides about the row bar in list mode; table mode has it regardless. Arrange gives the bar
// width 0 when it is not wanted.
void TRows::SetLVisible(bool Value) {
  lvisible_ = Value;
  grid_->Arrange();
}

// ---- TCellGridAppereance ------------------------------------------------------------------

TCellGridAppereance::TCellGridAppereance(TCustomCellGrid* grid)
    : grid_(grid),
      colorDescription_(ButtonFace()),
      colorHeader_(AppWorkspace()),
      colorCells_(Qt::white),
      fontHeaderNormal_(grid->font()),
      fontHeaderSymbol_(grid->font()),
      fontCells_(grid->font()) {
  // The symbol font starts as the grid's font and differs from it in the family, so both have the
  // same size in a caption.
  fontHeaderSymbol_.setFamily(QStringLiteral("Symbol"));
}

namespace {
// Used for the index size and the two shifts: -5 becomes 0 and 150 becomes 100.
int Percent(int v) { return std::clamp(v, 0, 100); }
}  // namespace

// This is the least width of a column and also the unit of the width hints, hence a full column
// layout.
void TCellGridAppereance::SetColumnWidth(int Value) {
  columnWidth_ = Value;
  grid_->NotifyColumnsChanged();
}
void TCellGridAppereance::SetRowHeight(int Value) {
  rowHeight_ = Value;
  grid_->Arrange();
}
void TCellGridAppereance::SetSeparatorOutline(TCellSeparator Value) {
  outline_ = Value;
  grid_->Arrange();
}
// Arrange places the areas without regard to the line between rows, so they are recomputed where
// they stand. The row bar comes before the cells because the row pitch has changed and it sets the
// counts they use.
void TCellGridAppereance::SetSeparatorRow(TCellSeparator Value) {
  separatorRow_ = Value;
  grid_->CornerBar()->Recompute();
  grid_->HeaderBar()->Recompute();
  grid_->RowBar()->Recompute();
  grid_->Cells()->Recompute();
}
void TCellGridAppereance::SetIndentHorizontal(int Value) {
  indentH_ = Value;
  grid_->CornerBar()->update();
  grid_->HeaderBar()->update();
  grid_->Cells()->update();
}
void TCellGridAppereance::SetIndentVertical(int Value) {
  indentV_ = Value;
  grid_->CornerBar()->update();
  grid_->HeaderBar()->update();
  grid_->Cells()->update();
}
void TCellGridAppereance::SetHeaderRowHeight(int Value) {
  headerRowHeight_ = Value;
  grid_->Arrange();
}
void TCellGridAppereance::SetHeaderRowIndent(int Value) {
  headerRowIndent_ = Value;
  grid_->Arrange();
}
void TCellGridAppereance::SetHeaderRowCount(int Value) {
  // A column has four header cells, so further rows would have nothing to show.
  headerRowCount_ = std::clamp(Value, 0, 4);
  grid_->Arrange();
}
void TCellGridAppereance::SetRowCaptionPlaces(int Value) {
  rowCaptionPlaces_ = Value;
  grid_->RowBar()->RefreshButtons();
}
void TCellGridAppereance::SetRowCaptionZeros(bool Value) {
  rowCaptionZeros_ = Value;
  grid_->RowBar()->RefreshButtons();
}
void TCellGridAppereance::SetColorDescription(const QColor& Value) {
  colorDescription_ = Value;
  grid_->CornerBar()->update();
}
void TCellGridAppereance::SetColorHeader(const QColor& Value) {
  colorHeader_ = Value;
  grid_->HeaderBar()->update();
}
void TCellGridAppereance::SetColorCells(const QColor& Value) {
  colorCells_ = Value;
  grid_->Cells()->update();
}
QFont TCellGridAppereance::FontButtons() const { return grid_->font(); }
// The buttons draw with the font they inherit from the grid, so it is the grid's own font that is
// set. The cell area has its own font and does not follow.
void TCellGridAppereance::SetFontButtons(const QFont& Value) {
  parentFontButtons_ = false;
  grid_->setFont(Value);
}
void TCellGridAppereance::SetParentFontButtons(bool Value) {
  parentFontButtons_ = Value;
  if (Value) grid_->setFont(QFont());  // inherit the parent's font again
}
void TCellGridAppereance::SetFontHeaderNormal(const QFont& Value) {
  fontHeaderNormal_ = Value;
  parentFontHeaderNormal_ = false;
  grid_->CornerBar()->update();
  grid_->HeaderBar()->update();
}
void TCellGridAppereance::SetFontHeaderSymbol(const QFont& Value) {
  fontHeaderSymbol_ = Value;
  grid_->CornerBar()->update();
  grid_->HeaderBar()->update();
}
void TCellGridAppereance::SetFontHeaderIndexSize(int Value) {
  indexSize_ = Percent(Value);
  grid_->CornerBar()->update();
  grid_->HeaderBar()->update();
}
void TCellGridAppereance::SetFontHeaderSubShift(int Value) {
  subShift_ = Percent(Value);
  grid_->CornerBar()->update();
  grid_->HeaderBar()->update();
}
void TCellGridAppereance::SetFontHeaderSuperShift(int Value) {
  superShift_ = Percent(Value);
  grid_->CornerBar()->update();
  grid_->HeaderBar()->update();
}
// Turning this on copies the parent's present font at once; later changes come through
// ParentFontChanged. Without a parent the flag alone is set, and the font is taken over when the
// grid gets one.
void TCellGridAppereance::SetParentFontHeaderNormal(bool Value) {
  if (Value && grid_->parentWidget()) {
    fontHeaderNormal_ = grid_->parentWidget()->font();
    grid_->CornerBar()->update();
    grid_->HeaderBar()->update();
  }
  parentFontHeaderNormal_ = Value;
}
void TCellGridAppereance::SetFontCells(const QFont& Value) {
  fontCells_ = Value;
  parentFontCells_ = false;
  // The painter gets the widget's font in paintEvent, so the font has to be on the cell area too
  // and not just in fontCells_.
  grid_->Cells()->setFont(Value);
  grid_->Cells()->update();
}
void TCellGridAppereance::SetParentFontCells(bool Value) {
  if (Value && grid_->parentWidget()) {
    fontCells_ = grid_->parentWidget()->font();
    grid_->Cells()->setFont(fontCells_);
  }
  parentFontCells_ = Value;
}
// Called when the grid's font or its parent changes. A font set explicitly has cleared its flag
// and stays as it is.
void TCellGridAppereance::ParentFontChanged(const QFont& font) {
  if (parentFontCells_) {
    fontCells_ = font;
    grid_->Cells()->setFont(font);
  }
  if (parentFontHeaderNormal_) fontHeaderNormal_ = font;
}

// The style goes on both fonts, so that the symbols in a bold caption are bold as well.
TIndexFonts TCellGridAppereance::HeaderFonts(int style) const {
  TIndexFonts f;
  f.NormalFont = WithStyle(fontHeaderNormal_, style);
  f.SymbolFont = WithStyle(fontHeaderSymbol_, style);
  f.IndexSize = indexSize_;
  f.SubscriptShift = subShift_;
  f.SuperscriptShift = superShift_;
  return f;
}

// ---- TCellGridClient ------------------------------------------------------------------------

TCellGridClient::TCellGridClient(TCustomCellGrid* grid) : QWidget(grid), grid_(grid) {}

TCellGridAppereance& TCellGridClient::Appereance() const { return grid_->Appereance(); }
TColumns& TCellGridClient::Columns() const { return grid_->Columns(); }
TRows& TCellGridClient::Rows() const { return grid_->Rows(); }
TCells* TCellGridClient::CellsArea() const { return grid_->Cells(); }
QColor TCellGridClient::ClientColor() const { return ButtonFace(); }

// canvas_ is set during this call alone; the drawing helpers test it and do nothing outside a
// paint. PaintBackground finds no pen and the client colour as brush, PaintContent the text colour
// as pen, no brush and the widget's font. An area may shift the painter or set a clip without
// undoing it, since the painter ends with this call.
void TCellGridClient::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  canvas_ = &p;
  p.setPen(Qt::NoPen);
  p.setBrush(ClientColor());
  PaintBackground(event->rect());
  p.setPen(WindowText());
  p.setBrush(Qt::NoBrush);
  p.setFont(font());
  PaintContent(event->rect());
  canvas_ = nullptr;
}

// To is exclusive: From 0 and To 100 fill the pixels 0 to 99. An empty or reversed range draws
// nothing, so a span of hidden columns needs no test by the caller.
void TCellGridClient::DrawSeparator(TCellSeparator Kind, Qt::Orientation Orientation,
                                    int Position, int From, int To) {
  const int w = SeparatorWidth(Kind);
  if (!canvas_ || w == 0 || To <= From) return;
  if (Orientation == Qt::Horizontal)
    canvas_->fillRect(QRect(From, Position, To - From, w), SeparatorColor(Kind));
  else
    canvas_->fillRect(QRect(Position, From, w, To - From), SeparatorColor(Kind));
}

// In a very small cell the indents can eat up the whole rectangle; the text methods test for an
// empty one.
QRect TCellGridClient::TextRect(const QRect& Rect) const {
  const int h = Appereance().IndentHorizontal(), v = Appereance().IndentVertical();
  return Rect.adjusted(h, v, -h, -v);
}

void TCellGridClient::DrawCellText(const QRect& Rect, int Style, const QString& Text,
                                   TTextAlign Align) {
  if (!canvas_ || Rect.isEmpty() || Text.isEmpty()) return;
  const QFont saved = canvas_->font();
  QFont f = saved;
  f.setBold(Style & fsBold);
  f.setItalic(Style & fsItalic);
  f.setUnderline(Style & fsUnderline);
  f.setStrikeOut(Style & fsStrikeOut);
  if (f != saved) canvas_->setFont(f);
  const int h = canvas_->fontMetrics().height();
  // Centres the line with the odd pixel above it: a rectangle 17 high and a line of 14 give an
  // offset of 2. A line taller than the rectangle starts above its top, hence the clip for that
  // case.
  const int top = Rect.top() + (Rect.height() - h + 1) / 2;
  const int align = Align == taCenter ? Qt::AlignHCenter : Align == taRight ? Qt::AlignRight
                                                                            : Qt::AlignLeft;
  // The text is laid out once, and clipped (which costs more than the text) only when it does
  // not fit: the painter clips a line wider than its rectangle by itself.
  const bool tall = h > Rect.height();
  if (tall) {
    canvas_->save();
    canvas_->setClipRect(Rect, Qt::IntersectClip);
  }
  canvas_->drawText(QRect(Rect.left(), top, Rect.width(), h), align | Qt::AlignTop | Qt::TextSingleLine,
                    Text);
  if (tall) canvas_->restore();
  if (f != saved) canvas_->setFont(saved);
}

void TCellGridClient::DrawHeaderText(const QRect& Rect, int Style, const QString& Text,
                                     TTextAlign Align) {
  if (!canvas_ || Rect.isEmpty()) return;
  canvas_->save();
  // The text may reach into the cell's indents above and below it: the accents over its capitals
  // ("Č", "Ú", "Ž") stand above the text's rectangle in a header row of the usual height.
  const int v = Appereance().IndentVertical();
  canvas_->setClipRect(Rect.adjusted(0, -v, 0, v), Qt::IntersectClip);
  QRect r = Rect;
  const unsigned flags = (Align == taCenter ? DT_CENTER : Align == taRight ? DT_RIGHT : DT_LEFT) |
                         DT_VCENTER;
  // A caption without a subscript is centred on its own lines, not on the room a subscript would
  // take below them, which would lift its accents out of the row.
  TIndexFonts fonts = Appereance().HeaderFonts(Style);
  const std::vector<TIndexTextRun> runs = IndexTextRuns(Text);
  if (std::none_of(runs.begin(), runs.end(), [](const TIndexTextRun& Run) { return Run.Level < 0; }))
    fonts.SubscriptShift = 0;
  DrawIndexText(*canvas_, Text, r, QColor(), fonts, flags);
  canvas_->restore();
}

// The picture takes the colour of the current pen, so the caller sets the text colour first. A
// name without a picture draws nothing.
void TCellGridClient::DrawGlyph(const QRect& Rect, const QString& ResourceName) {
  if (!canvas_) return;
  const QImage img = velt::GlyphInColor(ResourceName, canvas_->pen().color());
  if (img.isNull()) return;
  const QPoint c((Rect.left() + Rect.right() + 1) / 2, (Rect.top() + Rect.bottom() + 1) / 2);
  canvas_->save();
  canvas_->setClipRect(Rect, Qt::IntersectClip);
  canvas_->drawImage(c.x() - img.width() / 2 + 1, c.y() - img.height() / 2 + 1, img);
  canvas_->restore();
}

// ---- TCells ---------------------------------------------------------------------------------

TCells::TCells(TCustomCellGrid* grid) : TCellGridClient(grid) {
  hbar_ = new QScrollBar(Qt::Horizontal, this);
  vbar_ = new QScrollBar(Qt::Vertical, this);
  // The bars must not take the focus, or scrolling with the mouse would pull it out of an open
  // editor or the list.
  hbar_->setFocusPolicy(Qt::NoFocus);
  vbar_->setFocusPolicy(Qt::NoFocus);
  connect(hbar_, &QScrollBar::valueChanged, this,
          [this](int v) { ScrollBarMoved(Qt::Horizontal, v); });
  connect(vbar_, &QScrollBar::valueChanged, this,
          [this](int v) { ScrollBarMoved(Qt::Vertical, v); });
  // With this attribute Qt no longer clears the background, so the cells, the lines and
  // PaintBackground have to cover the surface between them.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

int TCells::Outline() const { return SeparatorWidth(Appereance().SeparatorOutline()); }
// The distance from the top of one row to the top of the next: a height of 18 with a single line
// gives 19.
int TCells::RowPitch() const {
  return Appereance().RowHeight() + SeparatorWidth(Appereance().SeparatorRow());
}

// Each bar stops short of the other, which leaves a free square in the corner when both are shown;
// PaintBackground fills it.
void TCells::UpdateScrollBarVisibility() {
  const TScrollStyle s = Grid()->Scrollbars();
  const bool h = s == ssHorizontal || s == ssBoth, v = s == ssVertical || s == ssBoth;
  const int hh = h ? hbar_->sizeHint().height() : 0, vw = v ? vbar_->sizeHint().width() : 0;
  hbar_->setVisible(h);
  vbar_->setVisible(v);
  hbar_->setGeometry(0, height() - hh, width() - vw, hh);
  vbar_->setGeometry(width() - vw, 0, vw, height() - hh);
}

// Works from the scroll bar style and the bar's size hint, not from the bar's geometry, so Arrange
// can use it as soon as the cell area has its size.
int TCells::ClientWidth() const {
  const TScrollStyle s = Grid()->Scrollbars();
  return std::max(0, width() - ((s == ssVertical || s == ssBoth) ? vbar_->sizeHint().width() : 0));
}
int TCells::ClientHeight() const {
  const TScrollStyle s = Grid()->Scrollbars();
  return std::max(0,
                  height() - ((s == ssHorizontal || s == ssBoth) ? hbar_->sizeHint().height() : 0));
}

// The grid's own conditions come first and the form is asked last, so its handler sees no index
// out of range. Row or column -1, the mark of no current cell, gives false.
bool TCells::CellEnabled(int row, int column) const {
  const TColumn* c = Columns().Items(column);
  if (!c || row < 0 || row >= Rows().Count() || !c->Enabled()) return false;
  return Grid()->DataEnabled(row, column);
}

// The condition for becoming the current cell. The base TCell has no editor, so a column with such
// a cell is passed over.
bool TCells::CanEnter(int row, int column) const {
  if (!CellEnabled(row, column)) return false;
  const TColumn* c = Columns().Items(column);
  return c->Visible() && c->Cell() && c->Cell()->HasEditor();
}

// Moves the current cell: the form may refuse through DataQuery, the old cell is exited, the new
// one is scrolled into view and entered, and the focus notice follows. A target that cannot be
// entered leaves no current cell, (-1, -1); the form is not asked then, so this cannot be refused.
// The editor gets the focus if edit is set or the old cell's editor had it, so the user can go on
// typing. Called with the current cell itself, it exits and enters that cell again.
void TCells::SetCurrentCell(int row, int column, bool edit) {
  const int n = Columns().Count();
  const bool target = CanEnter(row, column);
  TCell* current = (currentColumn_ >= 0 && currentColumn_ < n)
                       ? Columns().Items(currentColumn_)->Cell()
                       : nullptr;
  if (currentColumn_ >= 0 && currentColumn_ < n && currentRow_ >= 0 &&
      currentRow_ < Rows().Count() && target) {
    if (!Grid()->DataQuery(currentRow_, currentColumn_, current)) return;
  }
  bool wasEditing = false;
  if (currentColumn_ >= 0 && currentColumn_ < n && currentRow_ >= 0 && current) {
    // Read before Exit, after which the old editor may no longer have the focus.
    wasEditing = current->EditorFocused();
    current->Exit(this);
  }
  if (target) {
    // Scrolled before Enter, so that the editor opens at the cell's final place.
    ScrollCellIntoView(row, column);
    TCell* cell = Columns().Items(column)->Cell();
    // Set before Enter and FocusEditor, so that whatever they call finds the new cell as the
    // current one.
    currentColumn_ = column;
    currentRow_ = row;
    cell->Enter(this, row, column);
    if (edit || wasEditing) cell->FocusEditor();
  } else {
    currentColumn_ = -1;
    currentRow_ = -1;
  }
  Grid()->NotifyTFocusChanged(currentRow_, currentColumn_);
}

// Finds a cell that can be entered and makes it current. The cells are numbered row by row, idx =
// row * columns + column, and the search goes once round the grid from the start cell, forwards or
// backwards. The switch says which cells a direction admits, and the first of them that CanEnter
// accepts wins. If there is none, the current cell is entered again, or the grid is left without a
// current cell.
void TCells::MoveCurrent(int direction, QPoint from) {
  const int nc = Columns().Count(), nr = Rows().Count();
  // Counted in long long, because rows times columns may exceed an int.
  const long long total = static_cast<long long>(nc) * nr;
  const int cr = currentRow_, cc = currentColumn_;
  if (total > 0) {
    // In from, x is the column and y the row. Negative values count as 0 and a start past the end
    // as the last cell, so (-1, -1) starts at index 0.
    long long s = static_cast<long long>(std::max(0, from.y())) * nc + std::max(0, from.x());
    s = std::min(s, total - 1);
    // The way of the search decides between the nearest and the farthest match. From the current
    // cell, direction 6 goes forwards and meets the next row first. Direction 10 goes backwards,
    // wraps round to the end and meets the last row first. Direction 7 goes forwards, wraps to the
    // top and meets the row a page up before the nearer ones.
    const bool forward = direction == 0 || direction == 1 || direction == 4 || direction == 6 ||
                         direction == 7 || direction == 9 || direction == 11;
    const int page = visibleRows_;
    for (long long i = 0; i < total; ++i) {
      // Adding total keeps the index from going negative: with total 12, s 2 and i 5 the backward
      // search is at 9.
      const long long idx = forward ? (s + i) % total : (s - i + total) % total;
      const int r = static_cast<int>(idx / nc), c = static_cast<int>(idx % nc);
      bool ok = false;
      switch (direction) {
        case 0: ok = true; break;
        case 1: ok = idx > s; break;
        case 2: ok = idx < s; break;
        case 3: ok = r == cr && c < cc; break;
        case 4: ok = r == cr && c > cc; break;
        case 5: ok = c == cc && r < cr; break;
        case 6: ok = c == cc && r > cr; break;
        case 7: ok = c == cc && cr - page <= r && r < cr; break;
        case 8: ok = c == cc && cr < r && r <= cr + page; break;
        case 9: ok = c == cc && r < cr; break;
        case 10: ok = c == cc && r > cr; break;
        case 11: ok = r == cr && c < cc; break;
        case 12: ok = r == cr && c > cc; break;
        default: break;
      }
      if (ok && CanEnter(r, c)) {
        SetCurrentCell(r, c, false);
        return;
      }
    }
  }
  if (CanEnter(cr, cc))
    SetCurrentCell(cr, cc, false);
  else
    SetCurrentCell(-1, -1, false);
}

// Rows outside the list are ignored and the same row again is not reported. Both the old and the
// new row are repainted, since the focus row has its own look in list mode.
void TCells::SetFocusedRow(int row) {
  if (row < 0 || row >= Rows().Count()) return;
  const int old = focusedRow_;
  focusedRow_ = row;
  if (row == old) return;
  if (Grid()->Mode() == cmListbox) {
    InvalidateRow(old);
    InvalidateRow(row);
    ScrollRowIntoView(row);
  }
  Grid()->NotifyLFocusChanged(row);
}

namespace {
bool EditorOpen(TCell* cell) { return cell && cell->EditorFocused(); }
}  // namespace

// A repaint alone would leave an open editor showing the old value, so the editor loads it again
// as well.
void TCells::RefreshCell(int row, int column) {
  if (Grid()->Mode() == cmTable && row == currentRow_ && column == currentColumn_) {
    TCell* cell = Columns().Items(column) ? Columns().Items(column)->Cell() : nullptr;
    if (EditorOpen(cell)) cell->LoadEditor(this);
  }
  InvalidateCell(row, column);
}

void TCells::RefreshColumn(int column) {
  if (Grid()->Mode() == cmTable && column == currentColumn_ && currentRow_ >= 0) {
    TCell* cell = Columns().Items(column) ? Columns().Items(column)->Cell() : nullptr;
    if (EditorOpen(cell)) cell->LoadEditor(this);
  }
  InvalidateColumn(column);
}

void TCells::RefreshRow(int row) {
  if (Grid()->Mode() == cmTable && row == currentRow_ && currentColumn_ >= 0) {
    TCell* cell = Columns().Items(currentColumn_) ? Columns().Items(currentColumn_)->Cell() : nullptr;
    if (EditorOpen(cell)) cell->LoadEditor(this);
  }
  InvalidateRow(row);
}

// Unlike in the three methods above, the current cell loads its editor here whether or not the
// editor has the focus.
void TCells::RefreshAll() {
  if (Grid()->Mode() == cmTable && currentRow_ >= 0 && currentRow_ < Rows().Count()) {
    TColumn* c = Columns().Items(currentColumn_);
    if (c && c->Cell()) c->Cell()->LoadEditor(this);
  }
  InvalidateAll();
}

void TCells::InvalidateCell(int row, int column) {
  const QRect r = CellRect(row, column);
  if (!r.isEmpty()) update(r.translated(-scrollX_, 0));
}
void TCells::InvalidateColumn(int column) {
  const QRect r = ColumnRect(column);
  if (!r.isEmpty()) update(r.translated(-scrollX_, 0));
}
void TCells::InvalidateRow(int row) {
  if (row < 0 || row >= Rows().Count()) return;
  update(RowRect(row).translated(-scrollX_, 0));
}
void TCells::InvalidateAll() { update(); }

// y counts from the top row shown, x from the left edge of the whole content. With top row 10,
// pitch 19 and outline 1, row 12 starts at y 39. A caller that needs widget coordinates takes
// scrollX_ off x and leaves y alone, as the Invalidate methods do.
QRect TCells::RowRect(int row) const {
  const int top = (row - topRow_) * RowPitch() + Outline();
  return QRect(QPoint(0, top), QPoint(totalWidth_ - 1, top + Appereance().RowHeight() - 1));
}

QRect TCells::ColumnRect(int column) const {
  const TColumn* c = Columns().Items(column);
  if (!c || c->ActualWidth <= 0) return {};
  return QRect(QPoint(c->Left, 0), QPoint(c->Right - 1, rowsBottom_ - 1));
}

// The intersection is empty for hidden columns and for rows that start below rowsBottom_, so the
// callers can skip such cells by testing the rectangle.
QRect TCells::CellRect(int row, int column) const {
  if (row < 0 || row >= Rows().Count()) return {};
  return RowRect(row).intersected(ColumnRect(column));
}

int TCells::RowAt(int y) const {
  // Integer division rounds towards zero, so a y just above the outline would come out as the top
  // row; that is why y is tested as well. A point on the line below a row belongs to that row.
  const int r = (y - Outline()) / RowPitch() + topRow_;
  return r >= 0 && r < Rows().Count() && y >= Outline() ? r : -1;
}

// Right is included, so the first pixel of a separator belongs to the column before it. Without a
// separator that pixel is also the Left of the next column, and the search from the end gives it
// to the later one.
int TCells::ColumnAt(int x) const {
  x += scrollX_;
  for (int i = Columns().Count() - 1; i >= 0; --i) {
    const TColumn* c = Columns().Items(i);
    if (c->ActualWidth > 0 && c->Left <= x && x <= c->Right) return i;
  }
  return -1;
}

QPoint TCells::CellAt(QPoint p) const { return QPoint(ColumnAt(p.x()), RowAt(p.y())); }

// Scroll bars, layout and focus moves change the position through here. Each new value is stored
// before its notice, because the areas read it back while they answer. The upper limits are held
// at 0 or more, since maxScrollX_ is negative when the columns do not fill the view.
void TCells::ScrollTo(int x, int top) {
  x = std::clamp(x, 0, std::max(0, maxScrollX_));
  top = std::clamp(top, 0, std::max(0, maxTopRow_));
  if (x != scrollX_) {
    const int old = scrollX_;
    scrollX_ = x;
    Grid()->NotifyHScrolled(old, x);
  }
  if (top != topRow_) {
    const int old = topRow_;
    topRow_ = top;
    Grid()->NotifyVScrolled(old, top);
  }
}

// Scrolls no further than needed: with top row 0 and 5 full rows, row 7 gives top row 3 and
// becomes the last full row. A row in full view changes nothing.
void TCells::ScrollRowIntoView(int row) {
  int top = topRow_;
  if (row < topRow_)
    top = row;
  else if (row >= topRow_ + fullShown_)
    top = row - fullShown_ + 1;
  ScrollTo(scrollX_, top);
}

void TCells::ScrollColumnIntoView(int column) {
  const TColumn* c = Columns().Items(column);
  if (!c) return;
  int x = scrollX_;
  if (c->Left < scrollX_) x = c->Left;
  // Aligns the column's right edge with the view: a view of 200 and a column from 250 to 310 give
  // x 110. For a column wider than the view, min prefers its left edge: from 250 to 600 gives 250.
  if (scrollX_ + viewWidth_ < c->Right) x = std::max(0, std::min(c->Left, c->Right - viewWidth_));
  ScrollTo(x, topRow_);
}

void TCells::ScrollCellIntoView(int row, int column) {
  ScrollRowIntoView(row);
  ScrollColumnIntoView(column);
}

void TCells::UpdateHorzScrollBar() {
  // setRange and setValue may emit valueChanged. The flag makes ScrollBarMoved ignore that, or
  // bringing the bar in step would itself start a scroll.
  const velt::ScopedFlag syncingBarsGuard(syncingBars_);
  hbar_->setRange(0, std::max(0, maxScrollX_));
  // A page is four fifths of the view, so that part of it stays in sight: 400 pixels give 320.
  hbar_->setPageStep(std::max(1, ClientWidth() / 5 * 4));
  hbar_->setSingleStep(Appereance().ColumnWidth());
  hbar_->setValue(scrollX_);
  hbar_->setEnabled(maxScrollX_ > 0);
}

void TCells::UpdateVertScrollBar() {
  const velt::ScopedFlag syncingBarsGuard(syncingBars_);
  vbar_->setRange(0, std::max(0, maxTopRow_));
  vbar_->setPageStep(std::max(1, visibleRows_));
  vbar_->setSingleStep(1);
  vbar_->setValue(topRow_);
  vbar_->setEnabled(maxTopRow_ > 0);
}

void TCells::ScrollBarMoved(Qt::Orientation o, int value) {
  if (syncingBars_) return;
  if (o == Qt::Horizontal)
    ScrollTo(value, topRow_);
  else
    ScrollTo(scrollX_, value);
}

// Table mode reports row and column selection as separate bits, so that the place where both cross
// can look different; list mode has selection and focus. A stored selection is reported while the
// switches for selecting it are on, and is not lost when they go off.
int TCells::CellState(int row, int column) const {
  int s = 0;
  const bool table = Grid()->Mode() == cmTable;
  if (!Grid()->isEnabled() || (table && !CellEnabled(row, column))) s |= gsDisabled;
  const TRows& rows = Rows();
  if (table) {
    const TColumn* c = Columns().Items(column);
    if (c && c->Selected && c->TSelectable()) s |= gsColumnSelected;
    if (rows.TSelected(row) && rows.TSelectableAll() && rows.TSelectable(row)) s |= gsRowSelected;
  } else {
    if (rows.LSelected(row) && rows.LSelectableAll() && rows.LSelectable(row)) s |= gsSelected;
    if (row == focusedRow_) s |= gsFocused;
  }
  return s;
}

// A selected list row gives up the highlight colour when the area loses the focus, which is why
// the focus events repaint. In table mode the background changes where a selected row and column
// cross; a single selection shows in the font, set by StateFont.
QColor TCells::StateColor(int state) const {
  if (state & gsSelected) return hasFocus() ? Highlight() : ButtonFace();
  if ((state & gsColumnSelected) && (state & gsRowSelected)) return ButtonFace();
  return Appereance().ColorCells();
}

void TCells::StateFont(int state, QFont& font, QColor& color) const {
  if (state & gsSelected) {
    color = (state & gsDisabled) ? GrayText() : hasFocus() ? HighlightText() : WindowText();
  } else {
    color = (state & gsDisabled) ? GrayText() : WindowText();
    font.setBold((state & (gsColumnSelected | gsRowSelected)) != 0);
  }
  // In list mode bold marks the focus row, whatever was set above.
  if (Grid()->Mode() == cmListbox) font.setBold((state & gsFocused) != 0);
}

void TCells::FillCellBackground(int row, int column) {
  if (!Canvas()) return;
  Canvas()->fillRect(CellRect(row, column), StateColor(CellState(row, column)));
}

QColor TCells::ClientColor() const { return Appereance().ColorCells(); }

// Covers what no row or column reaches: below the last row shown, right of the last column, and
// the corner. These are widget coordinates, so the scroll is taken off totalWidth_.
void TCells::PaintBackground(const QRect& clip) {
  QPainter* p = Canvas();
  const QColor c = ClientColor();
  const int w = ClientWidth(), h = ClientHeight();
  p->fillRect(QRect(0, rowsBottom_, w, h - rowsBottom_).intersected(clip), c);
  const int right = totalWidth_ - scrollX_;
  p->fillRect(QRect(right, 0, w - right, rowsBottom_).intersected(clip), c);
  // The square where the two scroll bars meet.
  if (w < width() && h < height())
    p->fillRect(QRect(w, h, width() - w, height() - h).intersected(clip), ButtonFace());
}

void TCells::PaintContent(const QRect& clipRect) {
  QPainter* p = Canvas();
  p->setClipRect(QRect(0, 0, ClientWidth(), ClientHeight()).intersected(clipRect));
  // From here on x is in content coordinates, like CellRect and the Left and Right of the columns.
  // The clip rectangle is moved the other way to match.
  p->translate(-scrollX_, 0);
  const QRect clip = clipRect.translated(scrollX_, 0);
  const TCellGridAppereance& a = Appereance();
  const TCellSeparator outline = a.SeparatorOutline(), sepRow = a.SeparatorRow();
  const int o = SeparatorWidth(outline);
  const int nc = Columns().Count(), count = Rows().Count();
  // Vertical lines.
  DrawSeparator(outline, Qt::Vertical, 0, 0, rowsBottom_);
  for (int i = 0; i < nc; ++i) {
    const TColumn* c = Columns().Items(i);
    // The right end of the content has the outline even if the last column is hidden, because its
    // Right still marks that end.
    if (i == nc - 1)
      DrawSeparator(outline, Qt::Vertical, c->Right, 0, rowsBottom_);
    else if (c->Visible())
      DrawSeparator(c->Separator(), Qt::Vertical, c->Right, 0, rowsBottom_);
  }
  // Horizontal lines.
  DrawSeparator(outline, Qt::Horizontal, 0, 0, totalWidth_);
  int y = o + a.RowHeight();
  for (int k = 0; k < shownRows_; ++k) {
    // The outline closes the list below its last row. As long as more rows follow below the view,
    // the usual row line is drawn.
    const TCellSeparator kind = topRow_ + k == count - 1 ? outline : sepRow;
    DrawSeparator(kind, Qt::Horizontal, y, 0, totalWidth_);
    y += SeparatorWidth(kind) + a.RowHeight();
  }
  // Cells: only the rows and columns that meet the clip rectangle.
  const int pitch = RowPitch();
  // Turns the clip into places counted from the top row, both ends included: with outline 1 and
  // pitch 19, a clip from y 40 to 80 gives places 2 to 4.
  const int firstK = std::max(0, (clip.top() - o) / std::max(1, pitch));
  const int lastK = std::min(shownRows_ - 1, (clip.bottom() - o) / std::max(1, pitch));
  for (int k = firstK; k <= lastK; ++k) {
    const int row = topRow_ + k;
    for (int i = 0; i < nc; ++i) {
      TColumn* c = Columns().Items(i);
      if (!c->Cell() || c->ActualWidth <= 0 || c->Right < clip.left() || c->Left > clip.right())
        continue;
      const QRect r = CellRect(row, i);
      if (!r.intersects(clip)) continue;
      // One cell object paints the rows of its column one after another and holds one value at a
      // time, so the form has to fill it for this row right before Paint.
      Grid()->DataRead(row, i, c->Cell());
      c->Cell()->Paint(this, row, i, CellState(row, i), r);
    }
  }
  if (Grid()->Mode() == cmListbox && hasFocus() && focusedRow_ >= topRow_ &&
      focusedRow_ < topRow_ + shownRows_) {
    const QRect r = RowRect(focusedRow_).adjusted(o, 0, -o, 0);
    p->save();
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(Qt::black, 1, Qt::DotLine));
    // With a pen of width 1, drawRect puts its right and bottom lines one pixel beyond the
    // rectangle, hence the -1s.
    p->drawRect(r.adjusted(0, 0, -1, -1));
    p->restore();
  }
}

// The background of a selected row depends on the focus. Other rows do not change with it, apart
// from the focus row, which the callers repaint themselves.
void TCells::RepaintSelectedRows() {
  for (int k = 0; k < shownRows_; ++k)
    if (Rows().LSelected(topRow_ + k)) InvalidateRow(topRow_ + k);
}

void TCells::focusInEvent(QFocusEvent* event) {
  if (Grid()->Mode() == cmListbox) {
    InvalidateRow(focusedRow_);
    RepaintSelectedRows();
  }
  QWidget::focusInEvent(event);
}

void TCells::focusOutEvent(QFocusEvent* event) {
  if (Grid()->Mode() == cmListbox) {
    InvalidateRow(focusedRow_);
    RepaintSelectedRows();
  }
  QWidget::focusOutEvent(event);
}

void TCells::keyPressEvent(QKeyEvent* event) {
  if (Grid()->Mode() != cmListbox) return QWidget::keyPressEvent(event);
  const int count = Rows().Count(), f = focusedRow_;
  switch (event->key()) {
    case Qt::Key_PageUp: SetFocusedRow(std::max(f - visibleRows_, 0)); break;
    // In a grid without rows PageDown, End and Down ask for row -1, which SetFocusedRow ignores.
    case Qt::Key_PageDown: SetFocusedRow(std::min(f + visibleRows_, count - 1)); break;
    case Qt::Key_Home: SetFocusedRow(0); break;
    case Qt::Key_End: SetFocusedRow(count - 1); break;
    case Qt::Key_Up: SetFocusedRow(std::max(f - 1, 0)); break;
    case Qt::Key_Down: SetFocusedRow(std::min(f + 1, count - 1)); break;
    // Accepted without effect, so that these keys do not go on to the parent widget.
    case Qt::Key_Left:
    case Qt::Key_Right: break;
    default: return QWidget::keyPressEvent(event);
  }
  event->accept();
}

void TCells::mousePressEvent(QMouseEvent* event) {
  if (!Grid()->isEnabled()) return;
  const QPoint pos = event->position().toPoint();
  // The scroll bars and the corner between them are not cells.
  if (pos.x() >= ClientWidth() || pos.y() >= ClientHeight()) return;
  if (Grid()->Mode() == cmListbox) {
    const int row = RowAt(pos.y());
    if (row >= 0) SetFocusedRow(row);
    setFocus(Qt::MouseFocusReason);
    // Sent for a click below the last row too; the focus row then stays where it is.
    Grid()->LClick();
  } else {
    const QPoint cell = CellAt(pos);
    if (CanEnter(cell.y(), cell.x())) {
      SetCurrentCell(cell.y(), cell.x(), true);
      // The form may have refused to leave the old cell, so the click is passed on after checking
      // that the clicked cell has become the current one.
      if (currentRow_ == cell.y() && currentColumn_ == cell.x())
        if (TCell* entered = Columns().Items(currentColumn_)->Cell()) entered->ClickedIn(this, pos);
    }
  }
}

void TCells::mouseDoubleClickEvent(QMouseEvent*) {
  if (Grid()->isEnabled() && Grid()->Mode() == cmListbox) Grid()->LDblClick();
}

void TCells::resizeEvent(QResizeEvent* event) {
  UpdateScrollBarVisibility();
  QWidget::resizeEvent(event);
}

// Runs last in Arrange: the scroll ranges and the editor's bounds depend on the column positions
// and row counts that the bars have just computed.
void TCells::Recompute() {
  UpdateScrollBarVisibility();
  UpdateHorzScrollBar();
  UpdateVertScrollBar();
  if (CellEnabled(currentRow_, currentColumn_))
    if (TCell* cell = Columns().Items(currentColumn_)->Cell()) cell->UpdateEditorBounds(this);
  update();
}

void TCells::EnabledChanged(bool) { update(); }

void TCells::ColumnEnabledChanged(int column, bool) {
  InvalidateColumn(column);
  // Direction 0 from the current cell keeps that cell if it can still be entered; otherwise the
  // next one that can takes its place, or none. ColumnsChanged and ColumnCellChanged rely on the
  // same search.
  if (Grid()->Mode() == cmTable) MoveCurrent(0, QPoint(currentColumn_, currentRow_));
}

void TCells::ColumnsChanged() {
  update();
  UpdateHorzScrollBar();
  if (Grid()->Mode() == cmTable) MoveCurrent(0, QPoint(currentColumn_, currentRow_));
}

void TCells::ColumnCellChanged(int, TCell*) {
  if (Grid()->Mode() == cmTable) MoveCurrent(0, QPoint(currentColumn_, currentRow_));
}

void TCells::RowCountChanged(int n) {
  update();
  UpdateVertScrollBar();
  if (Grid()->Mode() == cmTable)
    MoveCurrent(0, QPoint(currentColumn_, std::min(currentRow_, n - 1)));
  else if (Grid()->Mode() == cmListbox)
    SetFocusedRow(std::min(focusedRow_, n - 1));
}

void TCells::RowInserted(int r) {
  // The row bar has updated the counts by now, so this works with the new ones. The rows below the
  // insertion are moved as pixels by one pitch, and Qt repaints the gap. The strip of two pitches
  // at the bottom is painted anew, since a line there may change between outline and row line.
  const int pitch = RowPitch();
  const int top = (r - topRow_) * pitch + Outline();
  if (Rows().Count() == 1)
    update();
  else if (top < ClientHeight())
    scroll(0, pitch, QRect(0, std::max(top, 0), ClientWidth(), ClientHeight() - std::max(top, 0)));
  update(QRect(0, rowsBottom_ - 2 * pitch, ClientWidth(), ClientHeight()));
  UpdateVertScrollBar();
  if (Grid()->Mode() == cmListbox) {
    if (focusedRow_ >= r) SetFocusedRow(focusedRow_ + 1);
  } else if (Grid()->Mode() == cmTable && currentRow_ >= r && currentRow_ >= 0) {
    // The open edit belongs to the item that moved down: it follows its row, so that its value
    // is asked for and written back under the row's new index.
    ++currentRow_;
    if (TColumn* c = Columns().Items(currentColumn_); c && c->Cell() && c->Cell()->Row >= 0)
      c->Cell()->Row = currentRow_;
    // Enters the same cell again, so that its editor is set up for the new row and comes into
    // view.
    SetCurrentCell(currentRow_, currentColumn_, false);
  }
}

void TCells::RowDeleted(int r) {
  const int pitch = RowPitch();
  const int top = (r - topRow_) * pitch + Outline();
  if (Rows().Count() == 0)
    update();
  else if (top < ClientHeight())
    scroll(0, -pitch, QRect(0, std::max(top, 0), ClientWidth(), ClientHeight() - std::max(top, 0)));
  update(QRect(0, rowsBottom_ - 2 * pitch, ClientWidth(), ClientHeight()));
  UpdateVertScrollBar();
  if (Grid()->Mode() == cmListbox) {
    const int old = focusedRow_;
    // A deletion above moves the focus number up with its item. When the focus row itself goes,
    // the number may stay the same while another item now stands under it; SetFocusedRow would say
    // nothing then, so the number is set and reported directly.
    if (r < focusedRow_)
      SetFocusedRow(focusedRow_ - 1);
    else
      focusedRow_ = std::max(0, std::min(focusedRow_, Rows().Count() - 1)),
      Grid()->NotifyLFocusChanged(focusedRow_);
    if (r == old) InvalidateRow(focusedRow_);
  } else if (Grid()->Mode() == cmTable && currentRow_ >= 0) {
    TColumn* c = Columns().Items(currentColumn_);
    TCell* cell = c ? c->Cell() : nullptr;
    if (r < currentRow_) {
      // As on insertion: the edit follows its item up.
      --currentRow_;
      if (cell && cell->Row >= 0) cell->Row = currentRow_;
      SetCurrentCell(currentRow_, currentColumn_, false);
    } else if (r == currentRow_) {
      // The item under an open edit is gone: its value is not asked for nor written back into
      // the item that now holds this index.
      bool wasEditing = false;
      if (cell) {
        wasEditing = cell->EditorFocused();
        cell->RowGone = true;
        cell->Exit(this);
        cell->RowGone = false;
      }
      // With currentRow_ at -1, SetCurrentCell neither asks the form about the deleted row nor
      // exits its cell a second time. The column is kept as the start of the search, which begins
      // in the row above, or in row 0 if the first row went.
      const int row = currentRow_;
      currentRow_ = -1;
      MoveCurrent(0, QPoint(currentColumn_, row - 1));
      if (wasEditing && currentRow_ >= 0)
        if (TCell* now = Columns().Items(currentColumn_)->Cell()) now->FocusEditor();
    }
  }
}

void TCells::RowLSelectChanged(int row, bool) { InvalidateRow(row); }

// An editor lies over the painted cell, so repainting the column does not change its colours; they
// are set separately.
void TCells::ColumnTSelectChanged(int column, bool) {
  InvalidateColumn(column);
  if (Grid()->Mode() == cmTable && column == currentColumn_)
    if (TCell* cell = Columns().Items(column)->Cell()) cell->UpdateEditorColors(this);
}

void TCells::RowTSelectChanged(int row, bool) {
  InvalidateRow(row);
  if (Grid()->Mode() == cmTable && row == currentRow_)
    if (TColumn* c = Columns().Items(currentColumn_); c && c->Cell())
      c->Cell()->UpdateEditorColors(this);
}

void TCells::HScrolled(int old, int now) {
  UpdateHorzScrollBar();
  // Given a rectangle, scroll moves the pixels but no child widgets. So the scroll bars stay in
  // place, and the editor has to be moved by UpdateEditorBounds.
  scroll(old - now, 0, QRect(0, 0, ClientWidth(), ClientHeight()));
  if (Grid()->Mode() == cmTable)
    if (TColumn* c = Columns().Items(currentColumn_); c && c->Cell())
      c->Cell()->UpdateEditorBounds(this);
}

void TCells::VScrolled(int old, int now) {
  UpdateVertScrollBar();
  // Going from top row 3 to 5 at pitch 19 gives dy -38, so the pixels move up. When the jump is as
  // high as the view or higher, nothing on screen can be used again and the whole area is painted.
  const int o = Outline(), dy = (old - now) * RowPitch();
  if (std::abs(dy) < ClientHeight())
    scroll(0, dy, QRect(0, o, ClientWidth(), ClientHeight() - o));
  else
    update();
  update(QRect(0, rowsBottom_ - 2 * RowPitch(), ClientWidth(), ClientHeight()));
  if (Grid()->Mode() == cmTable)
    if (TColumn* c = Columns().Items(currentColumn_); c && c->Cell())
      c->Cell()->UpdateEditorBounds(this);
}

// The target (-1, -1) cannot be entered, so the form is not asked and the change of mode cannot be
// refused. The open edit is exited on the way.
void TCells::LeaveMode(TCellGridMode mode) {
  if (mode == cmTable) SetCurrentCell(-1, -1, false);
}

// List mode takes the keyboard focus itself, table mode leaves it to the editors, hence the two
// policies. Both modes start afresh: the list with its focus on row 0, the table with the first
// cell that can be entered.
void TCells::EnterMode(TCellGridMode mode) {
  if (mode == cmListbox) {
    setFocusPolicy(Qt::StrongFocus);
    focusedRow_ = 0;
    Grid()->NotifyLFocusChanged(0);
    update();
  } else {
    setFocusPolicy(Qt::NoFocus);
    currentColumn_ = -1;
    currentRow_ = -1;
    update();
    Grid()->NotifyTFocusChanged(-1, -1);
    MoveCurrent(0, QPoint(-1, -1));
  }
}

// ---- THorizontalBar -----------------------------------------------------------------------

THorizontalBar::THorizontalBar(TCustomCellGrid* grid) : TCellGridClient(grid) {
  // Without tracking, Qt sends mouse moves only while a button is held, and the hint would not
  // follow the pointer.
  setMouseTracking(true);
}

QColor THorizontalBar::ClientColor() const { return Appereance().ColorHeader(); }

// Turns the widths the columns were given into pixel positions: it measures the captions, adds up
// the fixed widths and separators, shares out the rest, sets Left and Right and hands the totals
// to TCells. The positions are those of the whole content; the scroll is taken off when buttons
// are placed and when painting.
void THorizontalBar::ColumnLayout() {
  const TCellGridAppereance& a = Appereance();
  TColumns& cols = Columns();
  TCells* cells = CellsArea();
  const int o = SeparatorWidth(a.SeparatorOutline()), n = cols.Count();
  // A column is never narrower than the header captions it carries alone, so that a caption set
  // for a narrower font or a longer translation is not cut.
  std::vector<int> least(static_cast<std::size_t>(std::max(n, 0)), a.ColumnWidth());
  {
    // A painter needs something to paint on. One pixel will do, since DT_CALCRECT measures the
    // text without drawing it.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter measure(&scratch);
    for (int r = 0; r < a.HeaderRowCount(); ++r)
      for (int e = 0; e < n;) {
        const THeaderCell* h = cols.Items(e)->Header().Items(r);
        if (!h) break;
        // g is the last column the caption spans, cut off at the end: with 5 columns, a cell of
        // size 3 ends at 3 when it starts at 1, and at 4 when it starts at 4. A caption over
        // several columns sets no least width.
        const int g = std::max(e, std::min(n, e + h->Size()) - 1);
        if (g == e && !h->Caption().isEmpty()) {
          QRect extent(0, 0, 0, 0);
          DrawIndexText(measure, h->Caption(), extent, QColor(), a.HeaderFonts(h->Style()), DT_CALCRECT);
          least[static_cast<std::size_t>(e)] =
              std::max(least[static_cast<std::size_t>(e)], extent.width() + 2 * a.IndentHorizontal() + 2);
        }
        e = g + 1;
      }
  }
  // fixed adds up the room that is already taken, weights the shares still to be given out.
  double fixed = 2 * o, weights = 0;
  // The width the columns want when the grid may choose: a shared column takes a few standard
  // widths, never less than its caption.
  int natural = 2 * o;
  for (int i = 0; i < n; ++i) {
    const TColumn* c = cols.Items(i);
    if (!c->Visible()) continue;
    if (c->Width() < 0) {
      weights += -c->Width();
      natural += std::max(kSharedColumnHintWidths * a.ColumnWidth(), least[static_cast<std::size_t>(i)]);
    } else {
      fixed += std::max(c->Width(), least[static_cast<std::size_t>(i)]);
      natural += std::max(c->Width(), least[static_cast<std::size_t>(i)]);
    }
    if (i != n - 1) {
      fixed += SeparatorWidth(c->Separator());
      natural += SeparatorWidth(c->Separator());
    }
  }
  naturalWidth_ = natural;
  const int view = width();
  for (int i = 0; i < n; ++i) {
    TColumn* c = cols.Items(i);
    if (!c->Visible())
      c->ActualWidth = 0;
    else if (c->Width() >= 0)
      c->ActualWidth = std::max(c->Width(), least[static_cast<std::size_t>(i)]);
    else {
      // With a view of 400, outline 1 and two columns of widths -1 and -3 without a separator,
      // fixed is 2 and the first share is 398 / 4 = 99.5, cut to 99. Then fixed is 101, weights is
      // 3, and the second column gets 299. As each share is taken from what is left, later columns
      // make up for cut fractions and for columns held at their least width.
      const double share = (view - fixed) * (-c->Width() / weights);
      c->ActualWidth = std::max(static_cast<int>(std::trunc(share)), least[static_cast<std::size_t>(i)]);
      fixed += c->ActualWidth;
      weights -= -c->Width();
    }
  }
  // A hidden column gets Left equal to Right and adds no separator unless it is the last, so its
  // neighbours close up.
  int x = o;
  for (int i = 0; i < n; ++i) {
    TColumn* c = cols.Items(i);
    c->Left = x;
    c->Right = x + c->ActualWidth;
    if (i == n - 1)
      x = c->Right + o;
    else if (c->Visible())
      x = c->Right + SeparatorWidth(c->Separator());
  }
  cells->totalWidth_ = n ? x : o;
  cells->viewWidth_ = view;
  // Negative when the columns are narrower than the view; ScrollTo and the scroll bar take that as
  // 0.
  cells->maxScrollX_ = cells->totalWidth_ - view;
  // Asks for the present position again, so that it is clamped to the new limit.
  cells->ScrollTo(cells->ScrollX(), cells->TopRow());
  PlaceButtons();
  RefreshButtons();
  update();
  Grid()->SizeHintMayHaveChanged();
}

void THorizontalBar::PlaceButtons() {
  // The buttons are child widgets, which the painter's shift does not move, so the scroll is taken
  // off their positions here.
  const int sx = CellsArea()->ScrollX(), rh = Appereance().RowHeight();
  for (int i = 0; i < Columns().Count(); ++i) {
    TColumn* c = Columns().Items(i);
    c->Button()->setGeometry(c->Left - sx, 0, c->ActualWidth, rh);
  }
}

void THorizontalBar::RefreshButtons() {
  const bool table = Grid()->Mode() == cmTable;
  const int current = CellsArea()->CurrentColumn();
  for (int i = 0; i < Columns().Count(); ++i) {
    TColumn* c = Columns().Items(i);
    TGridButton* b = c->Button();
    b->setEnabled(Grid()->isEnabled() && c->TSelectable());
    b->setChecked(c->Selected);
    // In list mode the header rows start at the top of the bar, where the buttons would stand, so
    // the buttons show in table mode alone.
    b->setVisible(table && c->ActualWidth > 0);
    b->SetBold(c->Selected);
    b->SetGlyphName(table && i == current ? QStringLiteral("IDB_VARROW")
                                          : QStringLiteral("IDB_NARROW"));
    b->setText(Grid()->CaptionColumn(i));
  }
}

// In table mode the column buttons and a line stand above the header rows: a row height of 18 and
// an outline of 1 give 19.
int THorizontalBar::HeaderTop() const {
  return Grid()->Mode() == cmTable
             ? Appereance().RowHeight() + SeparatorWidth(Appereance().SeparatorOutline())
             : 0;
}

void THorizontalBar::PaintContent(const QRect&) {
  QPainter* p = Canvas();
  const TCellGridAppereance& a = Appereance();
  TColumns& cols = Columns();
  const int n = cols.Count(), sx = CellsArea()->ScrollX();
  const TCellSeparator outline = a.SeparatorOutline();
  p->translate(-sx, 0);
  p->setPen(Grid()->isEnabled() ? WindowText() : GrayText());
  DrawSeparator(outline, Qt::Vertical, 0, 0, height());
  if (n) DrawSeparator(outline, Qt::Vertical, cols.Items(n - 1)->Right, 0, height());
  const int total = CellsArea()->TotalWidth();
  int a0 = 0;
  if (Grid()->Mode() == cmTable) {
    DrawSeparator(outline, Qt::Horizontal, a.RowHeight(), 0, total);
    for (int i = 0; i < n - 1; ++i) {
      const TColumn* c = cols.Items(i);
      if (c->Visible()) DrawSeparator(c->Separator(), Qt::Vertical, c->Right, 0, a.RowHeight());
    }
    a0 = a.RowHeight() + SeparatorWidth(outline);
  }
  const int hrc = a.HeaderRowCount();
  for (int i = 0; i < hrc; ++i) {
    const int d = a0 + a.HeaderRowHeight();
    // Goes from caption to caption, not from column to column: header cells that lie under a wider
    // one are passed over, and their own captions are not drawn.
    for (int e = 0; e < n;) {
      THeaderCell* h = cols.Items(e)->Header().Items(i);
      const int g = std::max(e, std::min(n, e + h->Size()) - 1);
      const TColumn* ce = cols.Items(e);
      const TColumn* cg = cols.Items(g);
      // No line below the last header row, because the outline of the cell area follows right
      // there.
      if (i != hrc - 1) DrawSeparator(h->Separator(), Qt::Horizontal, d, ce->Left, cg->Right);
      // Starts one indent higher than the text's row, which closes the gap to the header row
      // above.
      if (cg->Visible() && g != n - 1)
        DrawSeparator(cg->Separator(), Qt::Vertical, cg->Right, a0 - a.HeaderRowIndent(), d);
      if (ce->Visible())
        DrawHeaderText(TextRect(QRect(QPoint(ce->Left, a0), QPoint(cg->Right - 1, d - 1))),
                       h->Style(), h->Caption(), h->Align());
      e = g + 1;
    }
    a0 = d + a.HeaderRowIndent();
  }
}

QString THorizontalBar::HintAt(QPoint pos) const {
  const TCellGridAppereance& a = Appereance();
  const int pitch = a.HeaderRowHeight() + a.HeaderRowIndent();
  if (pitch <= 0) return {};
  // A plain cast would round towards zero: a point 15 pixels above the header rows gives -0.75 at
  // a pitch of 20, and the cast would make that row 0. floor makes it -1, which has no hint.
  const int r = static_cast<int>(std::floor(double(pos.y() - HeaderTop()) / pitch));
  if (r < 0 || r >= a.HeaderRowCount()) return {};
  const int x = pos.x() + CellsArea()->ScrollX();
  TColumns& cols = Columns();
  const int n = cols.Count();
  // The first match wins, so a point over a column that lies under a wide header cell gets the
  // wide cell's hint.
  for (int e = 0; e < n; ++e) {
    THeaderCell* h = cols.Items(e)->Header().Items(r);
    const int g = std::min(n - 1, e + h->Size() - 1);
    if (cols.Items(e)->Left <= x && x <= cols.Items(g)->Right) return h->Hint();
  }
  return {};
}

void THorizontalBar::mouseMoveEvent(QMouseEvent* event) {
  const QString hint = HintAt(event->position().toPoint());
  // Acts on a change of hint alone. The tip on screen is hidden first, so that the old text does
  // not stay up over another caption.
  if (hint != toolTip()) {
    QToolTip::hideText();
    setToolTip(hint);
  }
  TCellGridClient::mouseMoveEvent(event);
}

void THorizontalBar::EnabledChanged(bool) {
  RefreshButtons();
  update();
}
void THorizontalBar::ModeChanged(TCellGridMode) { RefreshButtons(); }
void THorizontalBar::ColumnsChanged() { ColumnLayout(); }
void THorizontalBar::TFocusChanged(int, int) { RefreshButtons(); }
// Scrolling with a rectangle leaves the buttons behind, so they are placed separately.
void THorizontalBar::HScrolled(int old, int now) {
  PlaceButtons();
  scroll(old - now, 0, rect());
}
void THorizontalBar::Recompute() { ColumnLayout(); }

// ---- TVerticalBar -------------------------------------------------------------------------

TVerticalBar::TVerticalBar(TCustomCellGrid* grid) : TCellGridClient(grid) {}

// Computes the row counts TCells works with. With height 105, outline 1 and pitch 20, 5 rows fit
// in full (1 + 100 = 101) and a sixth in part. For 100 rows the last top row is then 95, and from
// top row 0 the shown rows end at 121. A list shorter than the view counts just its own rows.
void TVerticalBar::Geometry() {
  TCells* cells = CellsArea();
  const int o = cells->Outline(), p = cells->RowPitch(), h = height();
  const int count = Rows().Count();
  const int full = std::max(0, (h - o) / std::max(1, p));
  const int part = full * p + o < h ? full + 1 : full;
  cells->rowCount_ = count;
  cells->visibleRows_ = full;
  cells->maxTopRow_ = std::max(0, count - full);
  // Clamps the top row before the counts below are taken from it: after deletions near the end the
  // old top row may be too far down.
  cells->ScrollTo(cells->ScrollX(), cells->TopRow());
  cells->fullShown_ = std::max(0, std::min(full, count - cells->TopRow()));
  cells->shownRows_ = std::max(0, std::min(part, count - cells->TopRow()));
  cells->rowsBottom_ = p * cells->shownRows_ + o;
  RebuildButtons();
  RefreshButtons();
  update();
}

void TVerticalBar::RebuildButtons() {
  TCells* cells = CellsArea();
  const int shown = cells->ShownRows();
  // Buttons are removed and added at the end, so that the others keep the place they were made
  // with.
  while (static_cast<int>(buttons_.size()) > shown) {
    delete buttons_.back();
    buttons_.pop_back();
  }
  while (static_cast<int>(buttons_.size()) < shown) {
    auto* b = new TGridButton(this);
    b->setCheckable(true);
    const int k = static_cast<int>(buttons_.size());
    // k is the button's place in the view and not its row. The row is worked out at the click, so
    // the same buttons serve while the list scrolls under them.
    connect(b, &QAbstractButton::clicked, this, [this, k](bool checked) {
      TCells* c = CellsArea();
      const int row = c->TopRow() + k;
      if (Grid()->Mode() == cmTable) {
        Rows().SetTSelected(row, checked);
        if (c->CanEnter(row, c->CurrentColumn())) c->SetCurrentCell(row, c->CurrentColumn(), true);
      } else {
        Rows().SetLSelected(row, checked);
        c->SetFocusedRow(row);
        c->setFocus(Qt::MouseFocusReason);
      }
    });
    buttons_.push_back(b);
    b->show();
  }
  const int p = cells->RowPitch(), o = cells->Outline(), rh = Appereance().RowHeight();
  for (int k = 0; k < shown; ++k) buttons_[k]->setGeometry(0, k * p + o, width(), rh);
}

void TVerticalBar::RefreshButtons() {
  TCells* cells = CellsArea();
  const bool table = Grid()->Mode() == cmTable;
  const TRows& rows = Rows();
  // The arrow marks the current row in table mode and the focus row in list mode.
  const int current = table ? cells->CurrentRow() : cells->FocusedRow();
  for (int k = 0; k < static_cast<int>(buttons_.size()); ++k) {
    TGridButton* b = buttons_[k];
    const int row = cells->TopRow() + k;
    b->setVisible(row < rows.Count());
    b->setEnabled(Grid()->isEnabled() &&
                  (table ? rows.TSelectable(row) && rows.TSelectableAll()
                         : rows.LSelectable(row) && rows.LSelectableAll()));
    const bool selected = table ? rows.TSelected(row) : rows.LSelected(row);
    b->setChecked(selected);
    b->SetBold(selected);
    b->SetGlyphName(row == current ? QStringLiteral("IDB_HARROW") : QStringLiteral("IDB_NARROW"));
    b->setText(Grid()->CaptionRow(row));
  }
}

void TVerticalBar::PaintContent(const QRect&) {
  TCells* cells = CellsArea();
  const TCellGridAppereance& a = Appereance();
  const TCellSeparator outline = a.SeparatorOutline();
  DrawSeparator(outline, Qt::Horizontal, 0, 0, width());
  int y = SeparatorWidth(outline) + a.RowHeight();
  for (int k = 0; k < cells->ShownRows(); ++k) {
    const TCellSeparator kind =
        cells->TopRow() + k == Rows().Count() - 1 ? outline : a.SeparatorRow();
    DrawSeparator(kind, Qt::Horizontal, y, 0, width());
    y += SeparatorWidth(kind) + a.RowHeight();
  }
}

void TVerticalBar::EnabledChanged(bool) { RefreshButtons(); }
void TVerticalBar::ModeChanged(TCellGridMode) { RefreshButtons(); }
void TVerticalBar::RowCountChanged(int) { Geometry(); }
void TVerticalBar::RowInserted(int) { Geometry(); }
void TVerticalBar::RowDeleted(int) { Geometry(); }
void TVerticalBar::LFocusChanged(int) { RefreshButtons(); }
void TVerticalBar::TFocusChanged(int, int) { RefreshButtons(); }
// Runs inside ScrollTo, so it counts the rows for the new top row without asking for another
// scroll; maxTopRow_ does not depend on the position. The cell area hears of the scroll after this
// bar and finds the counts ready.
void TVerticalBar::VScrolled(int, int) {
  TCells* cells = CellsArea();
  const int o = cells->Outline(), p = cells->RowPitch(), h = height();
  const int count = Rows().Count();
  const int full = std::max(0, (h - o) / std::max(1, p));
  const int part = full * p + o < h ? full + 1 : full;
  cells->fullShown_ = std::max(0, std::min(full, count - cells->TopRow()));
  cells->shownRows_ = std::max(0, std::min(part, count - cells->TopRow()));
  cells->rowsBottom_ = p * cells->shownRows_ + o;
  RebuildButtons();
  RefreshButtons();
  update();
}
void TVerticalBar::Recompute() { Geometry(); }

// ---- TButtonBar ---------------------------------------------------------------------------

TButtonBar::TButtonBar(TCustomCellGrid* grid) : TCellGridClient(grid) {
  static const char* const glyphs[3] = {"BITMAP_ALL", "BITMAP_NONE", "BITMAP_INVERT"};
  static const char* const hints[3] = {"Vybere všechny řádky", "Zruší výběr", "Invertuje výběr"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new TGridButton(this);
    b->SetGlyphName(QString::fromLatin1(glyphs[i]));
    // The hints contain letters outside ASCII and are read as UTF-8; the glyph names are plain
    // ASCII.
    b->setToolTip(QString::fromUtf8(hints[i]));
    connect(b, &QAbstractButton::clicked, this, [this, i] {
      if (i == 0) Rows().SelectAll();
      if (i == 1) Rows().SelectNone();
      if (i == 2) Rows().InvertSelection();
      TCells* c = CellsArea();
      // The focus goes back to where the user was working: the list, or the editor of the current
      // cell.
      if (Grid()->Mode() == cmListbox)
        c->setFocus(Qt::MouseFocusReason);
      else
        c->SetCurrentCell(c->CurrentRow(), c->CurrentColumn(), true);
    });
    buttons_[i] = b;
  }
  setMouseTracking(true);
}

QColor TButtonBar::ClientColor() const { return Appereance().ColorDescription(); }

// The last button takes up the rounding, so that no gap is left: a width of 100 gives 33, 33 and
// 34.
void TButtonBar::PlaceButtons() {
  const int w = width(), rh = Appereance().RowHeight();
  buttons_[0]->setGeometry(0, 0, w / 3, rh);
  buttons_[1]->setGeometry(w / 3, 0, (w - w / 3) / 2, rh);
  const int x2 = w / 3 + (w - w / 3) / 2;
  buttons_[2]->setGeometry(x2, 0, w - x2, rh);
}

void TButtonBar::RefreshButtons() {
  const bool table = Grid()->Mode() == cmTable;
  const bool enabled =
      Grid()->isEnabled() && (table ? Rows().TSelectableAll() : Rows().LSelectableAll());
  for (TGridButton* b : buttons_) {
    b->setEnabled(enabled);
    // In list mode the description is painted from the top of the corner, beneath the buttons.
    // Disabled buttons are hidden there, so that the text can be seen.
    b->setVisible(table || enabled);
  }
}

// Steps down by the same heights as THorizontalBar::PaintContent, which keeps the description
// level with the header rows beside it. A change of the steps in one has to be made in the other
// and in both HintAt methods.
void TButtonBar::PaintContent(const QRect&) {
  const TCellGridAppereance& a = Appereance();
  QPainter* p = Canvas();
  p->setPen(Grid()->isEnabled() ? WindowText() : GrayText());
  int a0 = 0;
  if (Grid()->Mode() == cmTable) {
    DrawSeparator(a.SeparatorOutline(), Qt::Horizontal, a.RowHeight(), 0, width());
    a0 = a.RowHeight() + SeparatorWidth(a.SeparatorOutline());
  }
  const int hrc = a.HeaderRowCount();
  for (int i = 0; i < hrc; ++i) {
    THeaderCell* h = Grid()->Description().Items(i);
    const int d = a0 + a.HeaderRowHeight();
    if (i != hrc - 1) DrawSeparator(h->Separator(), Qt::Horizontal, d, 0, width());
    DrawHeaderText(TextRect(QRect(0, a0, width(), d - a0)), h->Style(), h->Caption(), h->Align());
    a0 = d + a.HeaderRowIndent();
  }
}

QString TButtonBar::HintAt(QPoint pos) const {
  const TCellGridAppereance& a = Appereance();
  const int pitch = a.HeaderRowHeight() + a.HeaderRowIndent();
  const int top = Grid()->Mode() == cmTable ? a.RowHeight() + SeparatorWidth(a.SeparatorOutline())
                                            : 0;
  if (pitch <= 0) return {};
  const int r = static_cast<int>(std::floor(double(pos.y() - top) / pitch));
  if (r < 0 || r >= a.HeaderRowCount()) return {};
  return Grid()->Description().Items(r)->Hint();
}

void TButtonBar::mouseMoveEvent(QMouseEvent* event) {
  const QString hint = HintAt(event->position().toPoint());
  if (hint != toolTip()) {
    QToolTip::hideText();
    setToolTip(hint);
  }
  TCellGridClient::mouseMoveEvent(event);
}

void TButtonBar::EnabledChanged(bool) {
  RefreshButtons();
  update();
}
void TButtonBar::ModeChanged(TCellGridMode) { RefreshButtons(); }
void TButtonBar::Recompute() {
  PlaceButtons();
  update();
}

// ---- TCustomCellGrid ----------------------------------------------------------------------

TCustomCellGrid::TCustomCellGrid(QWidget* parent) : QFrame(parent) {
  // The areas come first because the settings objects reach into them: the description's callback
  // updates the corner bar, and a column puts its button on the header bar.
  cornerBar_ = new TButtonBar(this);
  headerBar_ = new THorizontalBar(this);
  rowBar_ = new TVerticalBar(this);
  cells_ = new TCells(this);
  appereance_ = std::make_unique<TCellGridAppereance>(this);
  description_ = std::make_unique<TCellGridDescription>([this] { cornerBar_->update(); });
  columns_ = std::make_unique<TColumns>(this);
  rows_ = std::make_unique<TRows>(this);
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ButtonFace());
  setPalette(pal);
  // The cell area keeps its own font (FontCells) rather than following the grid's.
  cells_->setFont(appereance_->FontCells());
  // Until here ForClients, Arrange and changeEvent have returned at once, so that nothing in the
  // set-up could reach parts not yet made. EnterMode follows the flag because its notices should
  // arrive.
  constructed_ = true;
  cells_->EnterMode(cmListbox);
  resize(128, 64);
  Arrange();
}

TCustomCellGrid::~TCustomCellGrid() {
  // Set first: ForClients and the handlers for cell exit and focus keep quiet while the last cell
  // is left and the columns go.
  destroying_ = true;
  cells_->LeaveMode(mode_);
  // The cells may outlive the grid, so they must be taken off it before it is gone.
  columns_->Clear();
}

template <class F>
void TCustomCellGrid::ForClients(F f) {
  // The clients go with the grid: nothing of them is kept in step while it is destroyed.
  if (!constructed_ || destroying_) return;
  // The order counts. In RowInserted, for instance, the cell area repaints by the rowsBottom_ that
  // the row bar has just computed; if it came earlier it would use the old one.
  f(static_cast<TCellGridClient*>(cornerBar_));
  f(static_cast<TCellGridClient*>(headerBar_));
  f(static_cast<TCellGridClient*>(rowBar_));
  f(static_cast<TCellGridClient*>(cells_));
}

// mode_ changes before the old mode is left, so code reached from LeaveMode and EnterMode sees the
// new mode already; the old one is passed along for that reason. Arrange comes at the end because
// the header's height and the row bar's width depend on the mode.
void TCustomCellGrid::SetMode(TCellGridMode Value) {
  const TCellGridMode old = mode_;
  mode_ = Value;
  if (old == Value) return;
  cells_->LeaveMode(old);
  cells_->EnterMode(Value);
  NotifyModeChanged(Value);
  Arrange();
}

void TCustomCellGrid::SetBorderStyle(TBorderStyle Value) {
  borderStyle_ = Value;
  setFrameStyle(Value == bsSingle ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
  Arrange();
}

// The header and row bars are as long as the view the scroll bars leave free, so the areas are
// placed again.
void TCustomCellGrid::SetScrollbars(TScrollStyle Value) {
  scrollbars_ = Value;
  cells_->UpdateScrollBarVisibility();
  Arrange();
}

// Asks whether the open edit may end, by the same query that a move to another cell makes. With no
// editor in use there is nothing to ask and the answer is true. The cell is not exited here.
bool TCustomCellGrid::QueryEdit() {
  const int r = cells_->CurrentRow(), c = cells_->CurrentColumn();
  TColumn* col = columns_->Items(c);
  if (r < 0 || r >= rows_->Count() || !col || !col->Cell() || !col->Cell()->EditorFocused())
    return true;
  return DataQuery(r, c, col->Cell());
}

// In table mode the focus is in the cell's editor and not in the cell area, so the cell has to be
// asked.
bool TCustomCellGrid::Focused() const {
  if (mode_ == cmListbox) return cells_->hasFocus();
  TColumn* col = columns_->Items(cells_->CurrentColumn());
  return cells_->CurrentRow() >= 0 && col && col->Cell() && col->Cell()->EditorFocused();
}

QString TCustomCellGrid::CaptionRow(int Row) {
  const int places = appereance_->RowCaptionPlaces();
  // Rows are numbered from 1 for the user: row 4 with 3 places and zeros gives 005. The form's
  // handler may put another text in its place, so the length is cut once more on return.
  QString caption = ShortString(QString::number(Row + 1).rightJustified(
      places, appereance_->RowCaptionZeros() ? QChar(u'0') : QChar(u' ')));
  if (OnCaptionRow && !destroying_) OnCaptionRow(this, Row, caption);
  return ShortString(caption);
}

QString TCustomCellGrid::CaptionColumn(int Column) {
  // Column 0 starts as A and column 2 as C; the form's handler may replace the letter.
  QString caption(QChar(static_cast<char16_t>(65 + Column)));
  if (OnCaptionColumn && !destroying_) OnCaptionColumn(this, Column, caption);
  return ShortString(caption);
}

// Makes a plain name from the header rows, top to bottom. In each row it goes left from the column
// to the nearest caption, which counts if its span reaches the column: a caption at 1 of size 2
// covers column 2 (1 + 2 > 2) but not 3. Symbol runs become ordinary text, and what follows an
// opening bracket is dropped, so "Length [m]" gives "Length". The parts are joined with spaces.
QString TCustomCellGrid::ColumnName(int Column) {
  QString name;
  for (int row = 0; row < 4 && columns_->Items(Column); ++row)
    for (int from = Column; from >= 0; --from) {
      const THeaderCell* cell = columns_->Items(from)->Header().Items(row);
      if (cell->Caption().isEmpty()) continue;
      if (from + cell->Size() <= Column) break;
      QString part;
      for (const TIndexTextRun& run : IndexTextRuns(cell->Caption()))
        part += run.Symbol ? SymbolFontText(run.Text) : run.Text;
      // Without a bracket indexOf gives -1, and left(-1) returns the whole text.
      part = part.left(part.indexOf(u'[')).simplified();
      if (!part.isEmpty()) name = name.isEmpty() ? part : name + u' ' + part;
      break;
    }
  return name;
}

// A grid being destroyed goes with its form: an edit still open then ends without a word to the
// form, whose members may be gone already.
void TCustomCellGrid::DataRead(int Row, int Column, TCell* Cell) {
  if (OnDataRead && !destroying_) OnDataRead(this, Row, Column, Cell);
}
void TCustomCellGrid::DataWrite(int Row, int Column, TCell* Cell) {
  if (OnDataWrite && !destroying_) OnDataWrite(this, Row, Column, Cell);
}
// The editor's value is stored in the cell before the form is told, so that the handler can read
// the new value from it.
void TCustomCellGrid::DataChanged(int Row, int Column, TCell* Cell) {
  if (destroying_) return;
  if (TColumn* c = columns_->Items(Column); c && c->Cell()) c->Cell()->StoreEditor(cells_);
  if (OnDataChanged) OnDataChanged(this, Row, Column, Cell);
}
bool TCustomCellGrid::DataQuery(int Row, int Column, TCell* Cell) {
  if (destroying_) return true;
  TCell* cell = columns_->Items(Column) ? columns_->Items(Column)->Cell() : nullptr;
  // Whatever the form answers, the cell takes no value beyond its range.
  if (cell && !cell->EditPasses()) return false;
  if (cell) cell->StoreEditor(cells_);
  // Marks the time in which the form's handler runs, so the cell can tell a query from other
  // calls. Without a handler the answer is yes.
  if (cell) cell->Querying = true;
  const bool answer = OnDataQuery ? OnDataQuery(this, Row, Column, Cell) : true;
  if (cell) cell->Querying = false;
  return answer;
}
// Without a handler no cell counts as enabled: in table mode none can be entered, and CellState
// reports them as disabled.
bool TCustomCellGrid::DataEnabled(int Row, int Column) {
  return OnDataEnabled ? OnDataEnabled(this, Row, Column) : false;
}
void TCustomCellGrid::SelectBegin() {
  if (OnSelectBegin) OnSelectBegin(this);
}
void TCustomCellGrid::SelectEnd() {
  if (OnSelectEnd) OnSelectEnd(this);
}
void TCustomCellGrid::LClick() {
  if (OnLClick) OnLClick(this);
}
void TCustomCellGrid::LDblClick() {
  if (OnLDblClick) OnLDblClick(this);
}

void TCustomCellGrid::NotifyEnabledChanged(bool e) {
  ForClients([e](TCellGridClient* c) { c->EnabledChanged(e); });
}
void TCustomCellGrid::NotifyColumnEnabledChanged(int col, bool e) {
  ForClients([=](TCellGridClient* c) { c->ColumnEnabledChanged(col, e); });
}
void TCustomCellGrid::NotifyModeChanged(TCellGridMode m) {
  ForClients([m](TCellGridClient* c) { c->ModeChanged(m); });
  SizeHintMayHaveChanged();
}
void TCustomCellGrid::NotifyColumnsChanged() {
  ForClients([](TCellGridClient* c) { c->ColumnsChanged(); });
}
void TCustomCellGrid::NotifyColumnCellChanged(int col, TCell* cell) {
  ForClients([=](TCellGridClient* c) { c->ColumnCellChanged(col, cell); });
}
void TCustomCellGrid::NotifyRowCountChanged(int n) {
  ForClients([n](TCellGridClient* c) { c->RowCountChanged(n); });
  // In a dialog the size hint counts the rows, from 4 up to 10, so their number matters to the
  // layout around the grid.
  SizeHintMayHaveChanged();
}
void TCustomCellGrid::NotifyRowInserted(int r) {
  ForClients([r](TCellGridClient* c) { c->RowInserted(r); });
  SizeHintMayHaveChanged();
}
void TCustomCellGrid::NotifyRowDeleted(int r) {
  ForClients([r](TCellGridClient* c) { c->RowDeleted(r); });
  SizeHintMayHaveChanged();
}
// The areas hear of a change first and the form's handler last, here and in the notices below, so
// a handler that looks at the grid finds it up to date.
void TCustomCellGrid::NotifyRowLSelectChanged(int r, bool s) {
  ForClients([=](TCellGridClient* c) { c->RowLSelectChanged(r, s); });
  if (OnLSelect) OnLSelect(this, r, s);
}
void TCustomCellGrid::NotifyLFocusChanged(int r) {
  ForClients([r](TCellGridClient* c) { c->LFocusChanged(r); });
  if (OnLFocus) OnLFocus(this, r);
}
void TCustomCellGrid::NotifyColumnTSelectChanged(int col, bool s) {
  ForClients([=](TCellGridClient* c) { c->ColumnTSelectChanged(col, s); });
  if (OnTSelectColumn) OnTSelectColumn(this, col, s);
}
void TCustomCellGrid::NotifyRowTSelectChanged(int r, bool s) {
  ForClients([=](TCellGridClient* c) { c->RowTSelectChanged(r, s); });
  if (OnTSelectRow) OnTSelectRow(this, r, s);
}
void TCustomCellGrid::NotifyCellEntered(int r, int col, TCell* cell) {
  ForClients([=](TCellGridClient* c) { c->CellEntered(r, col, cell); });
  if (OnTCellEnter && !destroying_) OnTCellEnter(this, r, col, cell);
}
void TCustomCellGrid::NotifyCellExited(int r, int col, TCell* cell) {
  ForClients([=](TCellGridClient* c) { c->CellExited(r, col, cell); });
  if (OnTCellExit && !destroying_) OnTCellExit(this, r, col, cell);
}
void TCustomCellGrid::NotifyTFocusChanged(int r, int col) {
  ForClients([=](TCellGridClient* c) { c->TFocusChanged(r, col); });
  if (OnTFocus && !destroying_) OnTFocus(this, r, col);
}
void TCustomCellGrid::NotifyHScrolled(int o, int n) {
  ForClients([=](TCellGridClient* c) { c->HScrolled(o, n); });
}
void TCustomCellGrid::NotifyVScrolled(int o, int n) {
  ForClients([=](TCellGridClient* c) { c->VScrolled(o, n); });
}

// Follows Arrange: the same corner width of three row heights and the same header height, plus
// frame, lines and scroll bars, so a change there belongs here too. In table mode, two header rows
// of 20 with an indent of 2, a row height of 18 and an outline of 1 need 40 + 2 + 19 = 61 pixels
// of header.
QSize TCustomCellGrid::HintFor(int Rows, int ColumnsWidth) const {
  const TCellGridAppereance& a = *appereance_;
  const int rh = a.RowHeight(), o = SeparatorWidth(a.SeparatorOutline());
  const bool table = mode_ == cmTable;
  const int hrc = a.HeaderRowCount();
  const int headerH = hrc * a.HeaderRowHeight() + (hrc - 1) * a.HeaderRowIndent() + (table ? rh + o : 0);
  const int l = (table || rows_->LVisible()) ? 3 * rh : 0;
  const int t = std::max(rh, headerH);
  const bool h = scrollbars_ == ssHorizontal || scrollbars_ == ssBoth;
  const bool v = scrollbars_ == ssVertical || scrollbars_ == ssBoth;
  const int frame = 2 * frameWidth();
  const int pitch = rh + SeparatorWidth(a.SeparatorRow());
  return {frame + l + ColumnsWidth + (v ? cells_->VertScrollBar()->sizeHint().width() : 0),
          frame + t + 2 * o + Rows * pitch + (h ? cells_->HorzScrollBar()->sizeHint().height() : 0)};
}

// A grid laid out in a dialog opens showing its header, its columns at their widths and a few
// rows, and is never squeezed below its header and one row. The side panels of a main window
// have the sizes of their own: a grid there asks for nothing, as before.
namespace {
bool InDialog(const QWidget* Grid) { return qobject_cast<const QDialog*>(Grid->window()) != nullptr; }
}  // namespace

QSize TCustomCellGrid::sizeHint() const {
  if (!InDialog(this)) return QFrame::sizeHint();
  return HintFor(std::clamp(rows_->Count(), kHintRowsLeast, kHintRowsMost), headerBar_->NaturalWidth());
}

QSize TCustomCellGrid::minimumSizeHint() const {
  if (!InDialog(this)) return QFrame::minimumSizeHint();
  // A grid with narrow columns asks for their natural width, one with wide columns for no more
  // than five standard widths.
  return HintFor(1, std::min(headerBar_->NaturalWidth(), kSharedColumnHintWidths * appereance_->ColumnWidth()));
}

void TCustomCellGrid::SizeHintMayHaveChanged() {
  if (!constructed_) return;
  const QSize hint = sizeHint();
  // updateGeometry makes the surrounding layout run again, which may resize the grid and lead back
  // here through Arrange. Stopping at an unchanged hint ends that circle.
  if (hint == lastHint_) return;
  lastHint_ = hint;
  updateGeometry();
}

void TCustomCellGrid::Arrange() {
  if (!constructed_) return;
  const TCellGridAppereance& a = *appereance_;
  const QRect cr = contentsRect();
  const int rh = a.RowHeight(), o = SeparatorWidth(a.SeparatorOutline());
  const bool table = mode_ == cmTable;
  const int hrc = a.HeaderRowCount();
  const int headerH = hrc * a.HeaderRowHeight() + (hrc - 1) * a.HeaderRowIndent() +
                      (table ? rh + o : 0);
  // The corner and the row bar share this width of three row heights; at 0 both take no room and
  // the cells start at the left edge.
  const int l = (table || rows_->LVisible()) ? std::max(3 * rh, 0) : 0;
  const int t = std::max(rh, headerH);
  cornerBar_->setGeometry(cr.left(), cr.top(), l, t);
  // The cell area is placed before the header and row bars, because their length is what its
  // scroll bars leave free.
  cells_->setGeometry(cr.left() + l, cr.top() + t, std::max(0, cr.width() - l),
                      std::max(0, cr.height() - t));
  cells_->UpdateScrollBarVisibility();
  headerBar_->setGeometry(cr.left() + l, cr.top(), cells_->ClientWidth(), t);
  rowBar_->setGeometry(cr.left(), cr.top() + t, l, cells_->ClientHeight());
  cornerBar_->Recompute();
  headerBar_->Recompute();
  rowBar_->Recompute();
  cells_->Recompute();
  SizeHintMayHaveChanged();
}

void TCustomCellGrid::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  Arrange();
}

void TCustomCellGrid::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (!constructed_) return;
  if (event->type() == QEvent::EnabledChange) NotifyEnabledChanged(isEnabled());
  // Either change can mean a new font in the parent, which the fonts that follow the parent take
  // over here.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::ParentChange) {
    if (parentWidget()) appereance_->ParentFontChanged(parentWidget()->font());
  }
}
