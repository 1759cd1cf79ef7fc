#pragma once
// TCellGrid: the table control behind every input table. It holds no data: the form says how
// many rows there are, configures the columns and answers data events (OnDataRead when a cell is
// painted or its editor opens, OnDataWrite when an edit ends, OnDataEnabled whether a cell may be
// edited, OnDataQuery whether an edited value may be left). Values travel through the column's
// cell component (TCell, see RCCells.h): the form reads from and writes to the cell's data
// control, never to the grid.
//
// The grid is a composite window: the corner bar (TButtonBar), the column-header bar
// (THorizontalBar), the row-caption bar (TVerticalBar) and the cell area (TCells). Each client
// paints only what is visible and asks for the values of the cells it paints; nothing is cached
// per cell. The grid keeps its clients in step through notifications (TCellGridClient's virtual
// operations), relayed in the order corner bar, header bar, row bar, cell area.
//
// Rows and columns are zero-based and -1 means none; an out-of-range index given to the grid is
// ignored (writes) or answered with false, -1 or an empty rectangle (reads), never an error.
// Created, used and destroyed on the main thread; the form owns the grid, the grid owns its
// clients, columns, rows and looks; the cell components belong to the form.

#include "RCWinGDI.h"

#include <QAbstractButton>
#include <QFont>
#include <QFrame>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "RCLabels.h"

class QPainter;
class QScrollBar;

enum TCellGridMode { cmListbox, cmTable };
enum TCellSeparator { csDouble, csSingle, csHalf, csQuarter, csNone };
enum TTextAlign { taLeft, taCenter, taRight };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TBorderStyle { bsNone, bsSingle };

// Font styles added to a caption: the canvas's style bits (fsBold, fsItalic, fsUnderline,
// fsStrikeOut of RCWinGDI.h), so that a grid and a drawing can share one translation unit.

// Flags of a cell's state, computed when it is painted or its editor recoloured.
enum : int {
  gsDisabled = 1,        // grid disabled, or in table mode the cell is not enabled
  gsSelected = 2,        // list mode: the row is selected
  gsFocused = 4,         // list mode: the row carries the focus bar
  gsColumnSelected = 8,  // table mode: the column is selected
  gsRowSelected = 16     // table mode: the row is selected
};

// Captions and hints are short strings: longer texts are cut to 63 characters.
QString ShortString(const QString& text);

class TCustomCellGrid;
class TCells;
class TCellGridClient;
class TColumn;

// Width in pixels and colour of a separator line.
int SeparatorWidth(TCellSeparator kind);
QColor SeparatorColor(TCellSeparator kind);

// The base of the cell components. One component may serve several columns of one grid; the
// grid drives it through the operations below (see RCCells.h for the cells that edit).
class TCell : public QObject {
  Q_OBJECT
 public:
  explicit TCell(QObject* owner = nullptr);
  ~TCell() override;

  TCustomCellGrid* Grid() const { return grid_; }
  int Column = -1;  // the cell being served, -1 when none
  int Row = -1;
  bool Querying = false;          // true while OnDataQuery runs for this cell
  bool FocusLeftWindow = false;   // used by the cells that edit
  // Set by the grid while it leaves a cell whose row was just deleted: the edit ends without
  // writing its value back.
  bool RowGone = false;

  virtual void AttachData(TCells* Cells);
  virtual void DetachData(TCells* Cells);
  virtual void Enter(TCells* Cells, int Row, int Column);
  virtual void Exit(TCells* Cells);
  virtual void LoadEditor(TCells* Cells);
  virtual void StoreEditor(TCells* Cells);
  virtual void UpdateEditorColors(TCells* Cells);
  virtual void UpdateEditorBounds(TCells* Cells);
  // Paints the cell into Rect (unscrolled cell-area coordinates) with Cells->Canvas().
  virtual void Paint(TCells* Cells, int Row, int Column, int State, const QRect& Rect);
  virtual void SaveUndo();
  virtual void RestoreUndo();
  virtual bool HasEditor() const;
  virtual bool EditorFocused() const;
  virtual void FocusEditor();
  // Whether the value being edited keeps to the cell's format and range: one that does not is
  // refused, naming the column, and the editor shows again the value it held.
  virtual bool EditPasses() { return true; }
  // The mouse entered the cell with a click at Pos (the cells' coordinates): a cell whose click
  // is its edit (a tick) makes it here.
  virtual void ClickedIn(TCells* /*Cells*/, const QPoint& /*Pos*/) {}

 private:
  friend class TColumn;
  friend class TColumns;
  // Moves the cell to Grid: off every column of the old grid first (without notification).
  void SetGrid(TCustomCellGrid* Grid);
  TCustomCellGrid* grid_ = nullptr;
};

// One caption of a header row.
class THeaderCell {
 public:
  explicit THeaderCell(std::function<void()> changed = {}) : changed_(std::move(changed)) {}
  THeaderCell& operator=(const THeaderCell& other);
  THeaderCell(const THeaderCell&) = delete;

  int Size() const { return size_; }  // columns spanned, from its own to the right
  void SetSize(int Value);
  QString Caption() const { return caption_; }  // with index markup
  void SetCaption(const QString& Value);
  int Style() const { return style_; }  // fs... bits
  void SetStyle(int Value);
  TTextAlign Align() const { return align_; }
  void SetAlign(TTextAlign Value);
  TCellSeparator Separator() const { return separator_; }  // the line under the caption
  void SetSeparator(TCellSeparator Value);
  QString Hint() const { return hint_; }
  void SetHint(const QString& Value) { hint_ = ShortString(Value); }

 private:
  void Changed() { if (changed_) changed_(); }
  int size_ = 1;
  QString caption_;
  int style_ = 0;
  TTextAlign align_ = taLeft;
  TCellSeparator separator_ = csNone;
  QString hint_;
  std::function<void()> changed_;
};

// The four header cells of a column, or of the row-caption column (the grid's Description).
class THeaderCells {
 public:
  explicit THeaderCells(const std::function<void()>& changed = {});
  THeaderCells& operator=(const THeaderCells& other);
  THeaderCell* Items(int i) { return i >= 0 && i < 4 ? cells_[i].get() : nullptr; }
  void SetItems(int i, const THeaderCell& Value) { if (auto* c = Items(i)) *c = Value; }
  THeaderCell* Row0() { return cells_[0].get(); }
  THeaderCell* Row1() { return cells_[1].get(); }
  THeaderCell* Row2() { return cells_[2].get(); }
  THeaderCell* Row3() { return cells_[3].get(); }

 private:
  std::array<std::unique_ptr<THeaderCell>, 4> cells_;
};
using TCellGridDescription = THeaderCells;

// A push button of the bars: glyph and caption drawn by the grid, bold caption when asked.
class TGridButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit TGridButton(QWidget* parent);
  void SetGlyphName(const QString& name);
  QString GlyphName() const { return glyph_; }
  void SetBold(bool bold);
  bool Bold() const { return bold_; }
  QSize sizeHint() const override { return {54, 18}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString glyph_;
  bool bold_ = false;
};

class TColumns;

class TColumn {
 public:
  TColumn(TColumns* owner, TCustomCellGrid* grid);
  ~TColumn();
  TColumn(const TColumn&) = delete;

  int Index() const;
  // Fixed width (0 or more) or a share of the free width (negative).
  int Width() const { return width_; }
  void SetWidth(int Value);
  TCell* Cell() const { return cell_; }
  void SetCell(TCell* Value);
  bool Visible() const { return visible_; }
  void SetVisible(bool Value);
  TCellSeparator Separator() const { return separator_; }
  void SetSeparator(TCellSeparator Value);
  THeaderCells& Header() { return header_; }
  // A column whose Enabled is false is never editable, whatever OnDataEnabled answers.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool Value);
  QString Hint() const { return hint_; }
  void SetHint(const QString& Value);
  bool TSelectable() const { return tselectable_; }
  void SetTSelectable(bool Value);

  bool Selected = false;  // selected in table mode (by its header button)
  int Left = 0, Right = 0, ActualWidth = 0;
  TGridButton* Button() const { return button_; }

 private:
  friend class TCell;
  friend class TColumns;
  void ClearCell() { cell_ = nullptr; }
  TColumns* owner_;
  TCustomCellGrid* grid_;
  int width_ = -1;
  TCell* cell_ = nullptr;
  bool visible_ = true;
  TCellSeparator separator_ = csNone;
  THeaderCells header_;
  bool enabled_ = false;
  QString hint_;
  bool tselectable_ = false;
  TGridButton* button_;
};

class TColumns {
 public:
  explicit TColumns(TCustomCellGrid* grid) : grid_(grid) {}
  int Count() const { return static_cast<int>(items_.size()); }
  TColumn* Items(int Index) const {
    return Index >= 0 && Index < Count() ? items_[Index].get() : nullptr;
  }
  TColumn* Add();
  void Delete(int Index);
  void Clear();
  int IndexOf(const TColumn* column) const;
  // Raised by every change of the collection or of a column's layout.
  void Changed();

 private:
  TCustomCellGrid* grid_;
  std::vector<std::unique_ptr<TColumn>> items_;
};

// The row set: a count and one flag byte a row (selectable and selected, in each mode).
class TRows {
 public:
  explicit TRows(TCustomCellGrid* grid);

  std::int32_t Count() const { return count_; }
  void SetCount(std::int32_t Value);
  void Insert(std::int32_t Row);
  void Delete(std::int32_t Row);
  void Add() { Insert(count_); }
  void Changed();  // refreshes the row buttons

  bool LSelected(std::int32_t Row) const { return Bit(Row, 2); }
  void SetLSelected(std::int32_t Row, bool Value);
  bool TSelected(std::int32_t Row) const { return Bit(Row, 8); }
  void SetTSelected(std::int32_t Row, bool Value);
  bool LSelectable(std::int32_t Row) const { return Bit(Row, 1); }
  bool TSelectable(std::int32_t Row) const { return Bit(Row, 4); }
  std::int32_t LSelectedCount() const;
  std::int32_t TSelectedCount() const;
  void SelectAll();
  void SelectNone();
  void InvertSelection();

  QString Hint() const { return hint_; }
  void SetHint(const QString& Value);
  bool TSelectableAll() const { return tselectableAll_; }
  void SetTSelectableAll(bool Value);
  bool LSelectableAll() const { return lselectableAll_; }
  void SetLSelectableAll(bool Value);
  bool LVisible() const { return lvisible_; }
  void SetLVisible(bool Value);

  // Bytes allocated for the flags: always a whole multiple of the growth step.
  std::size_t FlagBlockSize() const { return flags_.size(); }

 private:
  bool Bit(std::int32_t row, std::uint8_t bit) const {
    return row >= 0 && row < count_ && (flags_[row] & bit) != 0;
  }
  void Resize(std::int32_t rows);
  template <class F>
  void ForAll(F f);

  TCustomCellGrid* grid_;
  std::int32_t count_ = 0;
  std::vector<std::uint8_t> flags_;
  QString hint_;
  bool tselectableAll_ = true;
  bool lselectableAll_ = true;
  bool lvisible_ = true;
};

// Looks and geometry of the grid.
class TCellGridAppereance {
 public:
  explicit TCellGridAppereance(TCustomCellGrid* grid);

  int ColumnWidth() const { return columnWidth_; }
  void SetColumnWidth(int Value);
  int RowHeight() const { return rowHeight_; }
  void SetRowHeight(int Value);
  TCellSeparator SeparatorOutline() const { return outline_; }
  void SetSeparatorOutline(TCellSeparator Value);
  TCellSeparator SeparatorRow() const { return separatorRow_; }
  void SetSeparatorRow(TCellSeparator Value);
  int IndentHorizontal() const { return indentH_; }
  void SetIndentHorizontal(int Value);
  int IndentVertical() const { return indentV_; }
  void SetIndentVertical(int Value);
  int HeaderRowHeight() const { return headerRowHeight_; }
  void SetHeaderRowHeight(int Value);
  int HeaderRowIndent() const { return headerRowIndent_; }
  void SetHeaderRowIndent(int Value);
  int HeaderRowCount() const { return headerRowCount_; }
  void SetHeaderRowCount(int Value);  // clamped to 0..4
  int RowCaptionPlaces() const { return rowCaptionPlaces_; }
  void SetRowCaptionPlaces(int Value);
  bool RowCaptionZeros() const { return rowCaptionZeros_; }
  void SetRowCaptionZeros(bool Value);
  QColor ColorDescription() const { return colorDescription_; }
  void SetColorDescription(const QColor& Value);
  QColor ColorHeader() const { return colorHeader_; }
  void SetColorHeader(const QColor& Value);
  QColor ColorCells() const { return colorCells_; }
  void SetColorCells(const QColor& Value);
  // The grid's own font, which the three bars and their buttons follow.
  QFont FontButtons() const;
  void SetFontButtons(const QFont& Value);
  bool ParentFontButtons() const { return parentFontButtons_; }
  void SetParentFontButtons(bool Value);
  QFont FontHeaderNormal() const { return fontHeaderNormal_; }
  void SetFontHeaderNormal(const QFont& Value);
  QFont FontHeaderSymbol() const { return fontHeaderSymbol_; }
  void SetFontHeaderSymbol(const QFont& Value);
  int FontHeaderIndexSize() const { return indexSize_; }
  void SetFontHeaderIndexSize(int Value);
  int FontHeaderSubShift() const { return subShift_; }
  void SetFontHeaderSubShift(int Value);
  int FontHeaderSuperShift() const { return superShift_; }
  void SetFontHeaderSuperShift(int Value);
  bool ParentFontHeaderNormal() const { return parentFontHeaderNormal_; }
  void SetParentFontHeaderNormal(bool Value);
  QFont FontCells() const { return fontCells_; }
  void SetFontCells(const QFont& Value);
  bool ParentFontCells() const { return parentFontCells_; }
  void SetParentFontCells(bool Value);

  // The fonts of header markup with the caption's style bits added.
  TIndexFonts HeaderFonts(int style) const;

 private:
  friend class TCustomCellGrid;
  void ParentFontChanged(const QFont& font);
  TCustomCellGrid* grid_;
  int columnWidth_ = 18, rowHeight_ = 18;
  TCellSeparator outline_ = csDouble, separatorRow_ = csSingle;
  int indentH_ = 2, indentV_ = 2;
  int headerRowHeight_ = 18, headerRowIndent_ = 1, headerRowCount_ = 0;
  int rowCaptionPlaces_ = 4;
  bool rowCaptionZeros_ = false;
  QColor colorDescription_, colorHeader_, colorCells_;
  QFont fontHeaderNormal_, fontHeaderSymbol_;
  int indexSize_ = 80, subShift_ = 25, superShift_ = 25;
  bool parentFontHeaderNormal_ = true;
  bool parentFontButtons_ = true;
  QFont fontCells_;
  bool parentFontCells_ = true;
};

// Base of the four clients: notifications (nothing here), drawing services and the two-step
// paint. Canvas() is the painter of the paint in progress.
class TCellGridClient : public QWidget {
  Q_OBJECT
 public:
  explicit TCellGridClient(TCustomCellGrid* grid);
  TCustomCellGrid* Grid() const { return grid_; }
  TCellGridAppereance& Appereance() const;
  TColumns& Columns() const;
  TRows& Rows() const;
  TCells* CellsArea() const;
  QPainter* Canvas() const { return canvas_; }

  // Notifications; see TCustomCellGrid for when they come.
  virtual void EnabledChanged(bool) {}
  virtual void ColumnEnabledChanged(int, bool) {}
  virtual void ModeChanged(TCellGridMode) {}
  virtual void ColumnsChanged() {}
  virtual void ColumnCellChanged(int, TCell*) {}
  virtual void RowCountChanged(int) {}
  virtual void RowInserted(int) {}
  virtual void RowDeleted(int) {}
  virtual void RowLSelectChanged(int, bool) {}
  virtual void LFocusChanged(int) {}
  virtual void ColumnTSelectChanged(int, bool) {}
  virtual void RowTSelectChanged(int, bool) {}
  virtual void CellEntered(int, int, TCell*) {}
  virtual void CellExited(int, int, TCell*) {}
  virtual void TFocusChanged(int, int) {}
  virtual void HScrolled(int, int) {}
  virtual void VScrolled(int, int) {}
  // Re-computation from the client rectangle (after every re-arrangement).
  virtual void Recompute() {}

  // Drawing services (on Canvas()).
  void DrawSeparator(TCellSeparator Kind, Qt::Orientation Orientation, int Position, int From,
                     int To);
  QRect TextRect(const QRect& Rect) const;
  void DrawCellText(const QRect& Rect, int Style, const QString& Text, TTextAlign Align);
  void DrawHeaderText(const QRect& Rect, int Style, const QString& Text, TTextAlign Align);
  void DrawGlyph(const QRect& Rect, const QString& ResourceName);

 protected:
  void paintEvent(QPaintEvent* event) override;
  virtual void PaintBackground(const QRect&) {}
  virtual void PaintContent(const QRect&) {}
  // The client's own colour, the brush of its background.
  virtual QColor ClientColor() const;

 private:
  TCustomCellGrid* grid_;
  QPainter* canvas_ = nullptr;
};

// The cell area: cursor, scroll state, geometry, painting, navigation.
class TCells : public TCellGridClient {
  Q_OBJECT
 public:
  explicit TCells(TCustomCellGrid* grid);

  int CurrentColumn() const { return currentColumn_; }
  int CurrentRow() const { return currentRow_; }
  int FocusedRow() const { return focusedRow_; }
  void SetCurrentCell(int Row, int Column, bool Edit);
  // Direction: 0 first enterable from From, wrapping; 1 Enter; 2 Shift+Enter; 3..12 Alt keys.
  // From = (column, row) where the search starts.
  void MoveCurrent(int Direction, QPoint From);
  void SetFocusedRow(int Row);

  void RefreshCell(int Row, int Column);
  void RefreshColumn(int Column);
  void RefreshRow(int Row);
  void RefreshAll();
  void InvalidateCell(int Row, int Column);
  void InvalidateColumn(int Column);
  void InvalidateRow(int Row);
  void InvalidateAll();

  bool CellEnabled(int Row, int Column) const;
  bool CanEnter(int Row, int Column) const;

  // Geometry, in unscrolled coordinates (ScrollX is added for hit tests).
  QRect RowRect(int Row) const;
  QRect ColumnRect(int Column) const;
  QRect CellRect(int Row, int Column) const;
  int RowAt(int Y) const;
  int ColumnAt(int X) const;
  QPoint CellAt(QPoint Point) const;  // (column, row)

  int ScrollX() const { return scrollX_; }
  int TopRow() const { return topRow_; }
  int MaxScrollX() const { return maxScrollX_; }
  int MaxTopRow() const { return maxTopRow_; }
  int TotalWidth() const { return totalWidth_; }
  int ViewWidth() const { return viewWidth_; }
  int VisibleRows() const { return visibleRows_; }
  int ShownRows() const { return shownRows_; }
  int FullShown() const { return fullShown_; }
  int RowsBottom() const { return rowsBottom_; }
  int RowPitch() const;
  int Outline() const;
  void ScrollTo(int X, int Top);
  void ScrollRowIntoView(int Row);
  void ScrollColumnIntoView(int Column);
  void ScrollCellIntoView(int Row, int Column);
  void UpdateHorzScrollBar();
  void UpdateVertScrollBar();
  QScrollBar* HorzScrollBar() const { return hbar_; }
  QScrollBar* VertScrollBar() const { return vbar_; }
  // The area the cells are painted in (without the scroll bars).
  int ClientWidth() const;
  int ClientHeight() const;
  void UpdateScrollBarVisibility();

  int CellState(int Row, int Column) const;
  QColor StateColor(int State) const;
  // The font and text colour of a state.
  void StateFont(int State, QFont& Font, QColor& TextColor) const;
  void FillCellBackground(int Row, int Column);

  // Notifications.
  void EnabledChanged(bool) override;
  void ColumnEnabledChanged(int, bool) override;
  void ColumnsChanged() override;
  void ColumnCellChanged(int, TCell*) override;
  void RowCountChanged(int) override;
  void RowInserted(int) override;
  void RowDeleted(int) override;
  void RowLSelectChanged(int, bool) override;
  void ColumnTSelectChanged(int, bool) override;
  void RowTSelectChanged(int, bool) override;
  void HScrolled(int, int) override;
  void VScrolled(int, int) override;
  void Recompute() override;

  // Mode changes, driven by the grid.
  void LeaveMode(TCellGridMode mode);
  void EnterMode(TCellGridMode mode);

 protected:
  void PaintBackground(const QRect& clip) override;
  void PaintContent(const QRect& clip) override;
  QColor ClientColor() const override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class THorizontalBar;
  friend class TVerticalBar;
  void RowGeometry();
  void ScrollBarMoved(Qt::Orientation o, int value);
  void RepaintSelectedRows();

  int currentColumn_ = -1, currentRow_ = -1, focusedRow_ = 0;
  int scrollX_ = 0, topRow_ = 0, maxScrollX_ = 0, maxTopRow_ = 0;
  int totalWidth_ = 0, viewWidth_ = 0, visibleRows_ = 0, rowCount_ = 0;
  int shownRows_ = 0, fullShown_ = 0, rowsBottom_ = 0;
  QScrollBar* hbar_;
  QScrollBar* vbar_;
  bool syncingBars_ = false;
};

// The column-header bar: column buttons (table mode) and up to four rows of captions.
class THorizontalBar : public TCellGridClient {
  Q_OBJECT
 public:
  explicit THorizontalBar(TCustomCellGrid* grid);
  void ColumnLayout();
  void PlaceButtons();
  void RefreshButtons();
  // Where the header rows begin; which caption a point hits (its hint).
  int HeaderTop() const;
  QString HintAt(QPoint p) const;
  // The width of the columns as they would be laid out with room to spare (from the last layout).
  int NaturalWidth() const { return naturalWidth_; }

  void EnabledChanged(bool) override;
  void ModeChanged(TCellGridMode) override;
  void ColumnsChanged() override;
  void TFocusChanged(int, int) override;
  void HScrolled(int, int) override;
  void Recompute() override;

 protected:
  void PaintContent(const QRect& clip) override;
  QColor ClientColor() const override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int naturalWidth_ = 0;
};

// The row-caption bar: one toggle button a shown row.
class TVerticalBar : public TCellGridClient {
  Q_OBJECT
 public:
  explicit TVerticalBar(TCustomCellGrid* grid);
  void RebuildButtons();
  void RefreshButtons();
  TGridButton* RowButton(int k) const {
    return k >= 0 && k < static_cast<int>(buttons_.size()) ? buttons_[k] : nullptr;
  }
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }

  void EnabledChanged(bool) override;
  void ModeChanged(TCellGridMode) override;
  void RowCountChanged(int) override;
  void RowInserted(int) override;
  void RowDeleted(int) override;
  void LFocusChanged(int) override;
  void TFocusChanged(int, int) override;
  void VScrolled(int, int) override;
  void Recompute() override;

 protected:
  void PaintContent(const QRect& clip) override;

 private:
  void Geometry();
  std::vector<TGridButton*> buttons_;
};

// The corner bar: select all, none, invert; and the captions of the row-caption column.
class TButtonBar : public TCellGridClient {
  Q_OBJECT
 public:
  explicit TButtonBar(TCustomCellGrid* grid);
  TGridButton* Button(int i) const { return buttons_[i]; }
  void PlaceButtons();
  void RefreshButtons();
  QString HintAt(QPoint p) const;

  void EnabledChanged(bool) override;
  void ModeChanged(TCellGridMode) override;
  void Recompute() override;

 protected:
  void PaintContent(const QRect& clip) override;
  QColor ClientColor() const override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  std::array<TGridButton*, 3> buttons_;
};

class TCustomCellGrid : public QFrame {
  Q_OBJECT
 public:
  explicit TCustomCellGrid(QWidget* parent = nullptr);
  ~TCustomCellGrid() override;

  TCellGridAppereance& Appereance() { return *appereance_; }
  TCellGridDescription& Description() { return *description_; }
  TColumns& Columns() { return *columns_; }
  TRows& Rows() { return *rows_; }
  TCells* Cells() const { return cells_; }
  THorizontalBar* HeaderBar() const { return headerBar_; }
  TVerticalBar* RowBar() const { return rowBar_; }
  TButtonBar* CornerBar() const { return cornerBar_; }

  TCellGridMode Mode() const { return mode_; }
  void SetMode(TCellGridMode Value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle Value);
  TScrollStyle Scrollbars() const { return scrollbars_; }
  void SetScrollbars(TScrollStyle Value);

  // True when there is no current cell or its editor is not focused; otherwise OnDataQuery's
  // answer for the current cell. Dialogs ask it before they accept their input.
  bool QueryEdit();
  // List mode: the cell area has the focus; table mode: an editor is focused.
  bool Focused() const;

  // Events, with the sender first.
  std::function<void(TCustomCellGrid* Sender, int Row, QString& Caption)> OnCaptionRow;
  std::function<void(TCustomCellGrid* Sender, int Column, QString& Caption)> OnCaptionColumn;
  std::function<void(TCustomCellGrid* Sender, int Row, int Column, TCell* Cell)> OnDataRead;
  std::function<void(TCustomCellGrid* Sender, int Row, int Column, TCell* Cell)> OnDataWrite;
  std::function<void(TCustomCellGrid* Sender, int Row, int Column, TCell* Cell)> OnDataChanged;
  std::function<bool(TCustomCellGrid* Sender, int Row, int Column, TCell* Cell)> OnDataQuery;
  std::function<bool(TCustomCellGrid* Sender, int Row, int Column)> OnDataEnabled;
  std::function<void(TCustomCellGrid* Sender)> OnSelectBegin;
  std::function<void(TCustomCellGrid* Sender)> OnSelectEnd;
  std::function<void(TCustomCellGrid* Sender, int Row, bool Selected)> OnLSelect;
  std::function<void(TCustomCellGrid* Sender, int Row)> OnLFocus;
  std::function<void(TCustomCellGrid* Sender)> OnLClick;
  std::function<void(TCustomCellGrid* Sender)> OnLDblClick;
  std::function<void(TCustomCellGrid* Sender, int Index, bool Selected)> OnTSelectColumn;
  std::function<void(TCustomCellGrid* Sender, int Index, bool Selected)> OnTSelectRow;
  std::function<void(TCustomCellGrid* Sender, int Row, int Column)> OnTFocus;
  std::function<void(TCustomCellGrid* Sender, int Row, int Column, TCell* Cell)> OnTCellEnter;
  std::function<void(TCustomCellGrid* Sender, int Row, int Column, TCell* Cell)> OnTCellExit;

  // The operations behind the events; a descendant may override them.
  virtual QString CaptionRow(int Row);
  virtual QString CaptionColumn(int Column);
  // The column as a message names it: the captions of its header from the top (one spanning it
  // from the left included), without their markup and units.
  QString ColumnName(int Column);
  virtual void DataRead(int Row, int Column, TCell* Cell);
  virtual void DataWrite(int Row, int Column, TCell* Cell);
  virtual void DataChanged(int Row, int Column, TCell* Cell);
  virtual bool DataQuery(int Row, int Column, TCell* Cell);
  virtual bool DataEnabled(int Row, int Column);
  virtual void SelectBegin();
  virtual void SelectEnd();
  virtual void LClick();
  virtual void LDblClick();

  // Notifications to the four clients (and the events that follow some of them).
  void NotifyEnabledChanged(bool Enabled);
  void NotifyColumnEnabledChanged(int Column, bool Enabled);
  void NotifyModeChanged(TCellGridMode Mode);
  void NotifyColumnsChanged();
  void NotifyColumnCellChanged(int Column, TCell* Cell);
  void NotifyRowCountChanged(int Count);
  void NotifyRowInserted(int Row);
  void NotifyRowDeleted(int Row);
  void NotifyRowLSelectChanged(int Row, bool Selected);
  void NotifyLFocusChanged(int Row);
  void NotifyColumnTSelectChanged(int Column, bool Selected);
  void NotifyRowTSelectChanged(int Row, bool Selected);
  void NotifyCellEntered(int Row, int Column, TCell* Cell);
  void NotifyCellExited(int Row, int Column, TCell* Cell);
  void NotifyTFocusChanged(int Row, int Column);
  void NotifyHScrolled(int Old, int New);
  void NotifyVScrolled(int Old, int New);

  // Places the clients from the client rectangle.
  void Arrange();
  // What a dialog's layout should give the grid: its header, the columns at their widths and the
  // rows there are (at least four, at most ten); at least the header and one row.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // Tells the layout when the wanted size changed (rows, columns, looks).
  void SizeHintMayHaveChanged();
  // True once the grid is being destroyed: no mode reaction runs any more.
  bool Destroying() const { return destroying_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  template <class F>
  void ForClients(F f);

  std::unique_ptr<TCellGridAppereance> appereance_;
  std::unique_ptr<TCellGridDescription> description_;
  std::unique_ptr<TColumns> columns_;
  std::unique_ptr<TRows> rows_;
  TButtonBar* cornerBar_;
  THorizontalBar* headerBar_;
  TVerticalBar* rowBar_;
  TCells* cells_;
  TCellGridMode mode_ = cmListbox;
  TBorderStyle borderStyle_ = bsSingle;
  TScrollStyle scrollbars_ = ssBoth;
  bool destroying_ = false;
  bool constructed_ = false;
  QSize lastHint_;
  QSize HintFor(int Rows, int ColumnsWidth) const;
};

class TCellGrid : public TCustomCellGrid {
  Q_OBJECT
 public:
  using TCustomCellGrid::TCustomCellGrid;
};
