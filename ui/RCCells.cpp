#include "RCCells.h"

#include "RCEditLimits.h"

#include "ScopedFlag.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {

int StyleOf(const QFont& f) {
  return (f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) | (f.underline() ? fsUnderline : 0) |
         (f.strikeOut() ? fsStrikeOut : 0);
}

// The key directions of a cell editor; 0 for a key that stays the editor's own.
int Direction(const QKeyEvent* e) {
  const Qt::KeyboardModifiers m = e->modifiers();
  const bool alt = m & Qt::AltModifier, ctrl = m & Qt::ControlModifier;
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (alt || ctrl) return 0;
      return (m & Qt::ShiftModifier) ? 2 : 1;
    case Qt::Key_Home: return alt ? (ctrl ? 9 : 11) : 0;
    case Qt::Key_End: return alt ? (ctrl ? 10 : 12) : 0;
    case Qt::Key_PageUp: return alt ? 7 : 0;
    case Qt::Key_PageDown: return alt ? 8 : 0;
    case Qt::Key_Left: return alt ? 3 : 0;
    case Qt::Key_Up: return alt ? 5 : 0;
    case Qt::Key_Right: return alt ? 4 : 0;
    case Qt::Key_Down: return alt ? 6 : 0;
    default: return 0;
  }
}

}  // namespace

// ---- TControlCell -----------------------------------------------------------------------------

TControlCell::TControlCell(QObject* owner) : TCell(owner) {}

TControlCell::~TControlCell() { Dispose(); }

void TControlCell::Dispose() {
  // The cell's own classes are gone by now: an edit still open is dropped without a word to
  // the form.
  editing_ = false;
  if (TCustomCellGrid* g = Grid()) {
    if (Row >= 0) Exit(g->Cells());
    DetachData(g->Cells());
  }
  delete data_.data();
  delete editor_.data();
}

void TControlCell::MakeControls() {
  if (made_) return;
  made_ = true;
  data_ = CreateControl();
  if (data_) {
    InitControl(data_);
    data_->setEnabled(false);
  }
  editor_ = CreateControl();
  if (editor_) InitControl(editor_);
}

QWidget* TControlCell::DataControl() {
  MakeControls();
  FlushData();
  return data_;
}

QWidget* TControlCell::Editor() {
  MakeControls();
  return editor_;
}

void TControlCell::SetCursor(Qt::CursorShape Value) {
  cursor_ = Value;
  if (DataControl()) DataControl()->setCursor(Value);
}
void TControlCell::SetHint(const QString& Value) {
  hint_ = Value;
  if (DataControl()) DataControl()->setToolTip(Value);
}
void TControlCell::SetShowHint(bool Value) { showHint_ = Value; }

void TControlCell::InitControl(QWidget* Control) {
  Control->setGeometry(0, 0, 0, 0);
  Control->hide();
}

void TControlCell::CopyControl(QWidget* Dest, QWidget* Source) {
  Dest->setCursor(Source->cursor());
  Dest->setToolTip(showHint_ ? Source->toolTip() : QString());
}

void TControlCell::AttachData(TCells* Cells) {
  cells_ = Cells;
  if (QWidget* d = DataControl()) {
    d->setParent(Cells);
    d->setGeometry(0, 0, 0, 0);
    d->setEnabled(false);
    d->hide();
  }
}

void TControlCell::DetachData(TCells*) {
  if (data_) data_->setParent(nullptr);
  cells_ = nullptr;
}

void TControlCell::Enter(TCells* Cells, int row, int column) {
  TCell::Enter(Cells, row, column);
  cells_ = Cells;
  QWidget* e = Editor();
  if (!e) return;
  e->setParent(Cells);
  e->setGeometry(0, 0, 0, 0);
  // The warnings of the editor's checks name the field by the column it edits.
  const QString name = DataControl() ? DataControl()->accessibleName() : QString();
  e->setAccessibleName(name.isEmpty() && Grid() ? Grid()->ColumnName(column) : name);
  e->installEventFilter(this);
  e->show();
}

void TControlCell::Exit(TCells* Cells) {
  QWidget* e = editor_;
  if (e && e->parentWidget()) {
    const velt::ScopedFlag exitingGuard(exiting_);
    // The grid has already asked OnDataQuery before it leaves the cell: an open edit ends here.
    if (editing_) {
      e->setGeometry(0, 0, 0, 0);
      EndEdit();
    }
    if (e->hasFocus()) Cells->setFocus(Qt::OtherFocusReason);
    e->removeEventFilter(this);
    e->hide();
    e->setParent(nullptr);
  }
  TCell::Exit(Cells);
}

void TControlCell::LoadEditor(TCells*) {
  if (Editor() && DataControl()) CopyControl(Editor(), DataControl());
}

void TControlCell::StoreEditor(TCells*) {
  QWidget* e = editor_;
  if (e && e->parentWidget() && e->width() > 0 && e->height() > 0)
    CopyControl(DataControl(), e);
}

void TControlCell::UpdateEditorColors(TCells* Cells) {
  QWidget* e = editor_;
  if (!e) return;
  const int s = Cells->CellState(Row, Column);
  QPalette pal = e->palette();
  const QColor back = Cells->StateColor(s);
  pal.setColor(QPalette::Base, back);
  pal.setColor(QPalette::Window, back);
  QFont f = e->font();
  QColor ink;
  Cells->StateFont(s, f, ink);
  pal.setColor(QPalette::Text, ink);
  pal.setColor(QPalette::WindowText, ink);
  e->setPalette(pal);
  e->setFont(f);
}

void TControlCell::UpdateEditorBounds(TCells* Cells) {
  if (!EditorFocused()) return;
  const QRect t = Cells->TextRect(Cells->CellRect(Row, Column));
  const int left = t.left() - Cells->ScrollX();
  if (auto* edit = qobject_cast<TCustomTextEdit*>(editor_.data()))
    edit->SetBoundsEx(left, t.top(), t.width(), t.height());
  else
    editor_->setGeometry(left, t.top(), t.width(), t.height());
}

bool TControlCell::EditorFocused() const {
  return editor_ && editor_->parentWidget() && editor_->hasFocus();
}

void TControlCell::FocusEditor() {
  if (editor_ && editor_->parentWidget()) editor_->setFocus(Qt::OtherFocusReason);
}

void TControlCell::BeginEdit() {
  editing_ = true;
  TCustomCellGrid* g = Grid();
  g->NotifyCellEntered(Row, Column, this);
  g->DataRead(Row, Column, this);
  CopyControl(Editor(), DataControl());
  SaveUndo();
  ConnectChange(true);
}

void TControlCell::EndEdit() {
  editing_ = false;
  ConnectChange(false);
  CopyControl(DataControl(), Editor());
  TCustomCellGrid* g = Grid();
  if (!RowGone) g->DataWrite(Row, Column, this);
  g->NotifyCellExited(Row, Column, this);
}

void TControlCell::ReportChange() {
  if (Grid() && Row >= 0) Grid()->DataChanged(Row, Column, this);
}

void TControlCell::SetCanvasFont(TCells* Cells, const QFont& Font, int State) {
  QFont f = Font;
  QColor ink;
  Cells->StateFont(State, f, ink);
  if (Cells->Canvas()->font() != f) Cells->Canvas()->setFont(f);
  Cells->Canvas()->setPen(ink);
}

void TControlCell::Paint(TCells* Cells, int row, int column, int State, const QRect& Rect) {
  TCell::Paint(Cells, row, column, State, Rect);
  SetCanvasFont(Cells, RawDataControl() ? RawDataControl()->font() : Cells->font(), State);
}

bool TControlCell::eventFilter(QObject* watched, QEvent* event) {
  if (watched != editor_.data() || exiting_) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      const int d = Direction(static_cast<QKeyEvent*>(event));
      if (d == 0 || !cells_) return false;
      cells_->MoveCurrent(d, QPoint(cells_->CurrentColumn(), cells_->CurrentRow()));
      return true;
    }
    case QEvent::FocusIn: {
      if (!Querying && !FocusLeftWindow && !editing_ && Grid()) {
        BeginEdit();
        UpdateEditorColors(cells_);
        UpdateEditorBounds(cells_);
      }
      FocusLeftWindow = false;
      return false;
    }
    case QEvent::FocusOut: {
      auto* fe = static_cast<QFocusEvent*>(event);
      FocusLeftWindow = velt::FocusLeavesWindow(editor_, fe->reason());
      if (Querying || FocusLeftWindow || !editing_ || !Grid()) return false;
      // The editor handles the message first; then the form is asked whether it may be left.
      QWidget* e = editor_;
      e->removeEventFilter(this);
      QCoreApplication::sendEvent(e, event);
      e->installEventFilter(this);
      if (Grid()->DataQuery(cells_->CurrentRow(), cells_->CurrentColumn(), this)) {
        e->setGeometry(0, 0, 0, 0);
        EndEdit();
      } else {
        const velt::ScopedFlag queryingGuard(Querying);
        FocusEditor();
      }
      return true;
    }
    default: return false;
  }
}

// ---- TEditCell ----------------------------------------------------------------------------------

QWidget* TEditCell::CreateControl() { return new QLineEdit; }

void TEditCell::InitControl(QWidget* Control) {
  TControlCell::InitControl(Control);
  auto* edit = static_cast<QLineEdit*>(Control);
  edit->setFrame(false);
  connect(edit, &QLineEdit::textChanged, this, [this, edit] { ApplyCase(edit); });
}

void TEditCell::ApplyCase(QLineEdit* edit) {
  if (charCase_ == ecNormal) return;
  const QString t = edit->text();
  const QString c = charCase_ == ecUpperCase ? t.toUpper() : t.toLower();
  if (c == t) return;
  const int pos = edit->cursorPosition();
  edit->setText(c);
  edit->setCursorPosition(pos);
}

void TEditCell::SetCharCase(TEditCharCase Value) {
  charCase_ = Value;
  ApplyCase(Data());
}

void TEditCell::CopyControl(QWidget* Dest, QWidget* Source) {
  TControlCell::CopyControl(Dest, Source);
  auto* d = static_cast<QLineEdit*>(Dest);
  auto* s = static_cast<QLineEdit*>(Source);
  d->setMaxLength(s->maxLength());
  d->setEchoMode(passwordChar_.isNull() ? QLineEdit::Normal : QLineEdit::Password);
  d->setText(s->text());
}

void TEditCell::ConnectChange(bool on) {
  QObject::disconnect(change_);
  if (on)
    change_ = connect(EditorEdit(), &QLineEdit::textChanged, this, [this] { ReportChange(); });
}

void TEditCell::SetText(const QString& Value) {
  pendingText_ = Filtered(Value);
  pending_ = true;
}

QString TEditCell::Filtered(const QString& Value) {
  const int max = Raw()->maxLength();
  const QString cased = charCase_ == ecUpperCase   ? Value.toUpper()
                        : charCase_ == ecLowerCase ? Value.toLower()
                                                   : Value;
  return max > 0 && cased.size() > max ? cased.left(max) : cased;
}

void TEditCell::FlushData() {
  if (!pending_) return;
  pending_ = false;
  Raw()->setText(pendingText_);
}

QRect TEditCell::GetTextRect(TCells*, int, const QRect& Rect, int, int) { return Rect; }
TTextAlign TEditCell::GetTextAlign() { return taLeft; }

void TEditCell::Paint(TCells* Cells, int row, int column, int State, const QRect& Rect) {
  TControlCell::Paint(Cells, row, column, State, Rect);
  const QRect t = Cells->TextRect(Rect);
  const QRect r = GetTextRect(Cells, row, t, State, column);
  QString text = Text();
  if (!passwordChar_.isNull()) text.fill(passwordChar_);
  Cells->DrawCellText(r, StyleOf(Cells->Canvas()->font()), text, GetTextAlign());
}

void TEditCell::SaveUndo() { UndoText = EditorEdit()->text(); }

void TEditCell::RestoreUndo() {
  EditorEdit()->setText(UndoText);
  EditorEdit()->selectAll();
}

// ---- TTextEditCell ------------------------------------------------------------------------------

QWidget* TTextEditCell::CreateControl() { return new TTextEdit; }

void TTextEditCell::InitControl(QWidget* Control) {
  TEditCell::InitControl(Control);
  // The edit's own exit checks are off in a cell: the form answers OnDataQuery instead.
  static_cast<TCustomTextEdit*>(Control)->SetExitChecks(0);
}

void TTextEditCell::CopyControl(QWidget* Dest, QWidget* Source) {
  TEditCell::CopyControl(Dest, Source);
  auto* d = static_cast<TCustomTextEdit*>(Dest);
  auto* s = static_cast<TCustomTextEdit*>(Source);
  d->SetAllowedChars(s->AllowedChars());
  d->SetInactiveAlign(s->InactiveAlign());
  d->AttrFormat()->Assign(s->AttrFormat());
  d->AttrRange()->Assign(s->AttrRange());
  d->SetEditButton(s->EditButton());
  d->OnEditButtonClick = s->OnEditButtonClick;
}

// Storno leaves a dialog as it was, whatever the cell holds. A refused value gives way to the one
// the cell held, as a field's does.
bool TTextEditCell::EditPasses() {
  auto* editor = static_cast<TCustomTextEdit*>(EditorEdit());
  if (!Editing() || velt::IsStornoButton(QApplication::focusWidget(), editor->window()) ||
      editor->PassesChecks(ecFormat | ecRange))
    return true;
  RestoreUndo();
  return false;
}

void TTextEditCell::BeginEdit() {
  TEditCell::BeginEdit();
  BeginText = EditorEdit()->text();
}

void TTextEditCell::EndEdit() {
  TEditCell::EndEdit();
  if (EditorEdit()->text() != BeginText && !RowGone) ReportChange();
}

QString TTextEditCell::Filtered(const QString& Value) {
  return static_cast<TCustomTextEdit*>(Raw())->Filtered(TEditCell::Filtered(Value));
}

TTextAlign TTextEditCell::GetTextAlign() {
  return static_cast<TCustomTextEdit*>(Raw())->InactiveAlign() == iaLeft ? taLeft : taRight;
}

bool TTextEditCell::ShowsButton(TCells* Cells, int State) {
  return static_cast<TCustomTextEdit*>(Raw())->EditButton() && Cells->Grid()->Mode() == cmTable && !(State & gsDisabled);
}

QRect TTextEditCell::GetTextRect(TCells* Cells, int, const QRect& Rect, int State, int) {
  if (!ShowsButton(Cells, State)) return Rect;
  QRect r = Rect;
  r.setRight(Rect.right() - Rect.height());
  return r;
}

void TTextEditCell::Paint(TCells* Cells, int row, int column, int State, const QRect& Rect) {
  TEditCell::Paint(Cells, row, column, State, Rect);
  if (!ShowsButton(Cells, State)) return;
  const QRect t = Cells->TextRect(Rect);
  Cells->DrawGlyph(QRect(QPoint(t.right() + 1 - t.height(), t.top()), t.bottomRight()),
                   QStringLiteral("IDB_EDITBUTTON"));
}

QWidget* TIntEditCell::CreateControl() { return new TIntEdit; }

void TIntEditCell::CopyControl(QWidget* Dest, QWidget* Source) {
  TTextEditCell::CopyControl(Dest, Source);
  auto* d = static_cast<TCustomIntEdit*>(Dest);
  auto* s = static_cast<TCustomIntEdit*>(Source);
  d->SetBase(s->Base());
  d->AttrFormat()->Assign(s->AttrFormat());
  d->AttrRange()->Assign(s->AttrRange());
}

QWidget* TFloatEditCell::CreateControl() { return new TFloatEdit; }

void TFloatEditCell::CopyControl(QWidget* Dest, QWidget* Source) {
  TTextEditCell::CopyControl(Dest, Source);
  auto* d = static_cast<TCustomFloatEdit*>(Dest);
  auto* s = static_cast<TCustomFloatEdit*>(Source);
  d->AttrFormat()->Assign(s->AttrFormat());
  d->AttrRange()->Assign(s->AttrRange());
  velt::SetEditLimit(d, velt::EditLimit(s));
}

// ---- TCheckCell ---------------------------------------------------------------------------------

QWidget* TCheckCell::CreateControl() { return new TCheck; }

void TCheckCell::InitControl(QWidget* Control) {
  TControlCell::InitControl(Control);
  static_cast<TCustomCheck*>(Control)->SetBorderStyle(bsNoBorder);
}

void TCheckCell::CopyControl(QWidget* Dest, QWidget* Source) {
  TControlCell::CopyControl(Dest, Source);
  static_cast<TCustomCheck*>(Dest)->setChecked(static_cast<TCustomCheck*>(Source)->isChecked());
}

void TCheckCell::ConnectChange(bool on) {
  QObject::disconnect(change_);
  if (on)
    change_ = connect(static_cast<TCustomCheck*>(Editor()), &QCheckBox::toggled, this,
                      [this] { ReportChange(); });
}

void TCheckCell::UpdateEditorColors(TCells* Cells) {
  TControlCell::UpdateEditorColors(Cells);
  auto* e = static_cast<TCustomCheck*>(Editor());
  e->SetBold(e->font().bold());
}

void TCheckCell::Paint(TCells* Cells, int row, int column, int State, const QRect& Rect) {
  TControlCell::Paint(Cells, row, column, State, Rect);
  QPainter* p = Cells->Canvas();
  // A check that can be ticked where it stands shows its box, ticked or not: a blank cell does not
  // tell the user that a tick belongs there.
  if (Cells->Grid()->Mode() == cmTable && !(State & gsDisabled)) {
    const int side = std::min({13, Rect.width() - 2, Rect.height() - 2});
    if (side > 4) {
      const QRect box(Rect.left() + (Rect.width() - side) / 2, Rect.top() + (Rect.height() - side) / 2, side - 1,
                      side - 1);
      p->save();
      p->setBrush(Qt::NoBrush);
      p->drawRect(box);
      p->restore();
    }
  }
  DrawCheck(*p, Rect, p->pen().color(), false, Data()->isChecked(), false, p->font().bold());
}

void TCheckCell::ClickedIn(TCells* Cells, const QPoint&) {
  auto* box = static_cast<TCustomCheck*>(Editor());
  if (!box || !box->isEnabled()) return;
  // The edit begins with the click: an editor that kept the focus hears no focus coming in.
  if (!Editing() && Grid()) {
    BeginEdit();
    UpdateEditorColors(Cells);
    UpdateEditorBounds(Cells);
  }
  box->toggle();
}

void TCheckCell::StoreEditor(TCells* Cells) {
  QWidget* e = Editor();
  if (Editing() && e && e->parentWidget())
    CopyControl(DataControl(), e);
  else
    TControlCell::StoreEditor(Cells);
}

void TCheckCell::SaveUndo() { UndoChecked = static_cast<TCustomCheck*>(Editor())->isChecked(); }
void TCheckCell::RestoreUndo() { static_cast<TCustomCheck*>(Editor())->setChecked(UndoChecked); }

// ---- drop-down cells ----------------------------------------------------------------------------

void TDropDownCellBase::InitControl(QWidget* Control) {
  TControlCell::InitControl(Control);
  if (auto* d = qobject_cast<TCustomDropDown*>(Control)) d->SetBorderStyle(bsNoBorder);
}

void TDropDownCellBase::Paint(TCells* Cells, int row, int column, int State, const QRect& Rect) {
  TControlCell::Paint(Cells, row, column, State, Rect);
  const QRect t = Cells->TextRect(Rect);
  const bool button = Cells->Grid()->Mode() == cmTable && !(State & gsDisabled);
  QRect r = t;
  if (button) r.setRight(t.right() - t.height());
  DrawValue(Cells, row, r, State, column);
  if (button)
    Cells->DrawGlyph(QRect(QPoint(t.right() + 1 - t.height(), t.top()), t.bottomRight()),
                     QStringLiteral("IDB_DROPDOWN"));
}

QWidget* TDropDownCell::CreateControl() { return new TDropDown; }

void TDropDownCell::CopyControl(QWidget* Dest, QWidget* Source) {
  TDropDownCellBase::CopyControl(Dest, Source);
  auto* d = static_cast<TCustomDropDown*>(Dest);
  auto* s = static_cast<TCustomDropDown*>(Source);
  d->SetItems(s->Items());
  d->SetItemIndex(s->ItemIndex());
}

void TDropDownCell::ConnectChange(bool on) {
  auto* e = static_cast<TCustomDropDown*>(Editor());
  if (on)
    e->OnChange = [this](TCustomDropDown*) { ReportChange(); };
  else
    e->OnChange = nullptr;
}

void TDropDownCell::DrawValue(TCells* Cells, int, const QRect& Rect, int, int) {
  const int i = Data()->ItemIndex();
  if (i >= 0 && i < Data()->Items().size())
    Cells->DrawCellText(Rect, StyleOf(Cells->Canvas()->font()), Data()->Items()[i], taLeft);
}

void TDropDownCell::SaveUndo() { UndoIndex = static_cast<TCustomDropDown*>(Editor())->ItemIndex(); }
void TDropDownCell::RestoreUndo() {
  static_cast<TCustomDropDown*>(Editor())->SetItemIndex(UndoIndex);
}

// ---- static cells -------------------------------------------------------------------------------

void TStaticCell::Paint(TCells* Cells, int row, int column, int State, const QRect& Rect) {
  TCell::Paint(Cells, row, column, State, Rect);
  QFont f = Cells->font();
  QColor ink;
  Cells->StateFont(State, f, ink);
  Cells->Canvas()->setFont(f);
  Cells->Canvas()->setPen(ink);
}

void TLabelCell::Paint(TCells* Cells, int row, int column, int State, const QRect& Rect) {
  TStaticCell::Paint(Cells, row, column, State, Rect);
  Cells->DrawCellText(Cells->TextRect(Rect), StyleOf(Cells->Canvas()->font()), Caption, TextAlign);
}

void TBitmapCell::Paint(TCells* Cells, int row, int column, int State, const QRect& Rect) {
  TStaticCell::Paint(Cells, row, column, State, Rect);
  if (!Graphic) return;
  const QRect t = Cells->TextRect(Rect);
  const QPoint c((t.left() + t.right() + 1) / 2, (t.top() + t.bottom() + 1) / 2);
  QPainter* p = Cells->Canvas();
  p->save();
  p->setClipRect(t, Qt::IntersectClip);
  p->drawImage(c.x() - Graphic->width() / 2, c.y() - Graphic->height() / 2, *Graphic);
  p->restore();
}
