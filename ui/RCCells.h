#pragma once
// The cell components a TCellGrid column paints and edits its values with. A form places one
// cell component per kind of column and assigns it to the column's Cell; one component may serve
// several columns. A cell that edits owns two controls of one class: the data control, which
// holds the value of the cell being painted or edited and which the form reads and writes in its
// grid events, and the editor, which the grid places over the current cell while the user edits.
// The form never touches the editor: in OnDataRead it puts the value into the cell, in
// OnDataWrite and OnDataChanged it takes it from there.
//
// A control cell is detached (no grid), attached (its data control is a hidden child of the
// grid's cell area) or current (its editor is a child of the cell area too, shown over the cell
// during an edit). An edit begins when the editor gains the focus and ends when it loses it to
// another control of the same window (after OnDataQuery agreed) or when the grid leaves the cell;
// a move of the focus to another top-level window (a message box) neither asks nor ends.
// Main thread only; the cell owns its two controls.

#include "RCCtrls.h"
#include "RCEdits.h"
#include "RCGrid.h"

#include <QLineEdit>
#include <QPointer>

class TControlCell : public TCell {
  Q_OBJECT
 public:
  explicit TControlCell(QObject* owner = nullptr);
  ~TControlCell() override;

  // The two controls, made on first use (by CreateControl of the cell's class).
  QWidget* DataControl();
  QWidget* Editor();

  Qt::CursorShape Cursor() const { return cursor_; }
  void SetCursor(Qt::CursorShape Value);
  QString Hint() const { return hint_; }
  void SetHint(const QString& Value);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool Value);

  void AttachData(TCells* Cells) override;
  void DetachData(TCells* Cells) override;
  void Enter(TCells* Cells, int Row, int Column) override;
  void Exit(TCells* Cells) override;
  void LoadEditor(TCells* Cells) override;
  void StoreEditor(TCells* Cells) override;
  void UpdateEditorColors(TCells* Cells) override;
  void UpdateEditorBounds(TCells* Cells) override;
  void Paint(TCells* Cells, int Row, int Column, int State, const QRect& Rect) override;
  bool HasEditor() const override { return true; }
  bool EditorFocused() const override;
  void FocusEditor() override;

  // True from the beginning of an edit to its end.
  bool Editing() const { return editing_; }

 protected:
  // The data control without bringing a value set through the cell into it first.
  QWidget* RawDataControl() {
    MakeControls();
    return data_;
  }
  // Brings a value the form set through the cell into the data control.
  virtual void FlushData() {}
  virtual QWidget* CreateControl() { return nullptr; }
  virtual void InitControl(QWidget* Control);
  virtual void BeginEdit();
  virtual void EndEdit();
  virtual void CopyControl(QWidget* Dest, QWidget* Source);
  // Connects or disconnects the editor's change notification to the grid's DataChanged; cells
  // whose every change is reported while it is made override it.
  virtual void ConnectChange(bool) {}
  void ReportChange();
  // The canvas font and text colour of a painted cell in State, set on the canvas.
  void SetCanvasFont(TCells* Cells, const QFont& Font, int State);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MakeControls();
  void Dispose();
  bool made_ = false;
  QPointer<QWidget> data_;
  QPointer<QWidget> editor_;
  TCells* cells_ = nullptr;
  bool editing_ = false;
  bool exiting_ = false;
  Qt::CursorShape cursor_ = Qt::ArrowCursor;
  QString hint_;
  bool showHint_ = false;
};

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// A cell that edits text in a plain edit.
class TEditCell : public TControlCell {
  Q_OBJECT
 public:
  using TControlCell::TControlCell;
  // Letters typed or set are turned to upper or lower case in both controls.
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase Value);
  // Kept for the forms that set it; text needs no code-page round trip here.
  bool OEMConvert = false;
  QLineEdit* Data() { return static_cast<QLineEdit*>(DataControl()); }
  QLineEdit* EditorEdit() { return static_cast<QLineEdit*>(Editor()); }

  // The form's value access. A value set through the cell reaches the data control only when
  // the control itself is needed (an edit, a copy): painting thousands of cells then costs no
  // text layout in a control nobody sees.
  QString Text() { return pending_ ? pendingText_ : Raw()->text(); }
  void SetText(const QString& Value);
  int MaxLength() { return Data()->maxLength(); }
  void SetMaxLength(int Value) { Data()->setMaxLength(Value > 0 ? Value : 32767); }
  // Every character is shown as PasswordChar when it is not the null character.
  QChar PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(QChar Value) { passwordChar_ = Value; }

  void Paint(TCells* Cells, int Row, int Column, int State, const QRect& Rect) override;
  void SaveUndo() override;
  void RestoreUndo() override;

 protected:
  QWidget* CreateControl() override;
  void InitControl(QWidget* Control) override;
  void CopyControl(QWidget* Dest, QWidget* Source) override;
  void ConnectChange(bool on) override;
  virtual QRect GetTextRect(TCells* Cells, int Row, const QRect& Rect, int State, int Column);
  virtual TTextAlign GetTextAlign();
  QLineEdit* Raw() { return static_cast<QLineEdit*>(RawDataControl()); }
  // The text as the data control would hold it.
  virtual QString Filtered(const QString& Value);
  void FlushData() override;

  QString UndoText;

 private:
  void ApplyCase(QLineEdit* edit);
  QChar passwordChar_;
  TEditCharCase charCase_ = ecNormal;
  QMetaObject::Connection change_;
  bool pending_ = false;
  QString pendingText_;
};

class TTextEditCell : public TEditCell {
  Q_OBJECT
 public:
  using TEditCell::TEditCell;
  TCustomTextEdit* Data() { return static_cast<TCustomTextEdit*>(DataControl()); }

  TTextFormatAttr* AttrFormat() { return Data()->AttrFormat(); }
  TTextRangeAttr* AttrRange() { return Data()->AttrRange(); }
  TInactiveAlign InactiveAlign() { return Data()->InactiveAlign(); }
  void SetInactiveAlign(TInactiveAlign Value) { Data()->SetInactiveAlign(Value); }
  bool EditButton() { return Data()->EditButton(); }
  void SetEditButton(bool Value) { Data()->SetEditButton(Value); }
  void SetOnEditButtonClick(std::function<void(TCustomTextEdit*)> Value) {
    Data()->OnEditButtonClick = std::move(Value);
  }
  bool PassesChecks(TExitChecks Checks) { return Data()->PassesChecks(Checks); }
  bool EditPasses() override;

  void Paint(TCells* Cells, int Row, int Column, int State, const QRect& Rect) override;

 protected:
  QWidget* CreateControl() override;
  void InitControl(QWidget* Control) override;
  void CopyControl(QWidget* Dest, QWidget* Source) override;
  void ConnectChange(bool) override {}  // reported once at the end of the edit
  QString Filtered(const QString& Value) override;
  void BeginEdit() override;
  void EndEdit() override;
  QRect GetTextRect(TCells* Cells, int Row, const QRect& Rect, int State, int Column) override;
  TTextAlign GetTextAlign() override;

  QString BeginText;

 private:
  bool ShowsButton(TCells* Cells, int State);
};

class TIntEditCell : public TTextEditCell {
  Q_OBJECT
 public:
  using TTextEditCell::TTextEditCell;
  TCustomIntEdit* Data() { return static_cast<TCustomIntEdit*>(DataControl()); }
  TIntFormatAttr* AttrFormat() { return Data()->AttrFormat(); }
  TIntRangeAttr* AttrRange() { return Data()->AttrRange(); }
  int Base() { return Data()->Base(); }
  void SetBase(int Value) { Data()->SetBase(Value); }
  void SetValue(std::int32_t Value) { SetText(RawInt()->ValueToText(Value)); }
  std::int32_t Value() { return RawInt()->TextToValue(Text()); }

 protected:
  QWidget* CreateControl() override;
  void CopyControl(QWidget* Dest, QWidget* Source) override;
  TCustomIntEdit* RawInt() { return static_cast<TCustomIntEdit*>(RawDataControl()); }
};

class TFloatEditCell : public TTextEditCell {
  Q_OBJECT
 public:
  using TTextEditCell::TTextEditCell;
  TCustomFloatEdit* Data() { return static_cast<TCustomFloatEdit*>(DataControl()); }
  TFloatFormatAttr* AttrFormat() { return Data()->AttrFormat(); }
  TFloatRangeAttr* AttrRange() { return Data()->AttrRange(); }
  double Value() { return RawFloat()->TextToValue(Text()); }
  void SetValue(double Value) { SetText(RawFloat()->ValueToText(Value)); }

 protected:
  QWidget* CreateControl() override;
  void CopyControl(QWidget* Dest, QWidget* Source) override;
  TCustomFloatEdit* RawFloat() { return static_cast<TCustomFloatEdit*>(RawDataControl()); }
};

class TCheckCell : public TControlCell {
  Q_OBJECT
 public:
  using TControlCell::TControlCell;
  TCustomCheck* Data() { return static_cast<TCustomCheck*>(DataControl()); }
  bool Checked() { return Data()->isChecked(); }
  void SetChecked(bool Value) { Data()->setChecked(Value); }

  void Paint(TCells* Cells, int Row, int Column, int State, const QRect& Rect) override;
  // A click on the box ticks it or clears it, as a click on any check box does.
  void ClickedIn(TCells* Cells, const QPoint& Pos) override;
  // A box being edited is read wherever it stands: a tick made before the editor is laid over its
  // cell counts.
  void StoreEditor(TCells* Cells) override;
  void UpdateEditorColors(TCells* Cells) override;
  void SaveUndo() override;
  void RestoreUndo() override;

 protected:
  QWidget* CreateControl() override;
  void InitControl(QWidget* Control) override;
  void CopyControl(QWidget* Dest, QWidget* Source) override;
  void ConnectChange(bool on) override;

  bool UndoChecked = false;

 private:
  QMetaObject::Connection change_;
};

class TDropDownCellBase : public TControlCell {
  Q_OBJECT
 public:
  using TControlCell::TControlCell;
  void Paint(TCells* Cells, int Row, int Column, int State, const QRect& Rect) override;

 protected:
  void InitControl(QWidget* Control) override;
  virtual void DrawValue(TCells* Cells, int Row, const QRect& Rect, int State, int Column) = 0;
};

class TDropDownCell : public TDropDownCellBase {
  Q_OBJECT
 public:
  using TDropDownCellBase::TDropDownCellBase;
  TCustomDropDown* Data() { return static_cast<TCustomDropDown*>(DataControl()); }
  QStringList Items() { return Data()->Items(); }
  void SetItems(const QStringList& Value) { Data()->SetItems(Value); }
  int ItemIndex() { return Data()->ItemIndex(); }
  void SetItemIndex(int Value) { Data()->SetItemIndex(Value); }

  void SaveUndo() override;
  void RestoreUndo() override;

 protected:
  QWidget* CreateControl() override;
  void CopyControl(QWidget* Dest, QWidget* Source) override;
  void ConnectChange(bool on) override;
  void DrawValue(TCells* Cells, int Row, const QRect& Rect, int State, int Column) override;

  int UndoIndex = 0;
};

// A cell that is never entered: background only.
class TStaticCell : public TCell {
  Q_OBJECT
 public:
  using TCell::TCell;
  bool HasEditor() const override { return false; }
  void Paint(TCells* Cells, int Row, int Column, int State, const QRect& Rect) override;
};

class TLabelCell : public TStaticCell {
  Q_OBJECT
 public:
  using TStaticCell::TStaticCell;
  QString Caption;
  TTextAlign TextAlign = taLeft;
  void Paint(TCells* Cells, int Row, int Column, int State, const QRect& Rect) override;
};

class TBitmapCell : public TStaticCell {
  Q_OBJECT
 public:
  using TStaticCell::TStaticCell;
  const QImage* Graphic = nullptr;  // not owned
  void Paint(TCells* Cells, int Row, int Column, int State, const QRect& Rect) override;
};
