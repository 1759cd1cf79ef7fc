#include "RCEdits.h"

#include "RCEditLimits.h"

#include "ComUtils.h"
#include "KVMessage.h"
#include "NumToText.h"
#include "RCGlyphs.h"
#include "RCLabels.h"
#include "ScopedFlag.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>

namespace velt {

QChar EditDecimalSeparator() {
  const QString sep = QLocale().decimalPoint();
  return sep.isEmpty() ? QChar(u'.') : sep.front();
}

bool FocusLeavesWindow(QWidget* from, Qt::FocusReason reason) {
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return true;
  QWidget* to = QApplication::focusWidget();
  return to && from && to->window() != from->window();
}

namespace {

// The text a label of Raw shows: without its mnemonic marks, or an index label's without its markup.
QString ShownText(const QString& Raw, bool IndexMarkup) {
  QString text;
  if (IndexMarkup) {
    for (const TIndexTextRun& run : IndexTextRuns(Raw)) text += run.Symbol ? SymbolFontText(run.Text) : run.Text;
    return text;
  }
  for (qsizetype i = 0; i < Raw.size(); ++i) {
    if (Raw[i] == u'&' && i + 1 < Raw.size()) ++i;  // "&&" stands for one "&"
    text += Raw[i];
  }
  return text;
}

// The text a label shows, when W is one.
bool LabelText(const QWidget* W, QString& Text) {
  if (const auto* label = qobject_cast<const QLabel*>(W)) {
    Text = ShownText(label->text(), false);
    return true;
  }
  if (const auto* label = qobject_cast<const TCustomIndexLabel*>(W)) {
    Text = ShownText(label->Caption(), true);
    return true;
  }
  return false;
}

QString CaptionOf(const QString& Text) {
  QString t = Text.simplified();
  while (!t.isEmpty() && (t.back() == u':' || t.back() == u'=' || t.back() == u' ')) t.chop(1);
  return t;
}

}  // namespace

QString LabelCaption(const QString& Text, bool IndexMarkup) { return CaptionOf(ShownText(Text, IndexMarkup)); }

QString FieldCaption(const QWidget* Field) {
  if (!Field) return {};
  if (!Field->accessibleName().isEmpty()) return Field->accessibleName();
  QWidget* parent = Field->parentWidget();
  if (!parent) return {};
  QString text;
  for (const QLabel* label : Field->window()->findChildren<QLabel*>())
    if (label->buddy() == Field && LabelText(label, text)) return CaptionOf(text);
  // The controls on the field's line to its left, nearest first.
  const QRect f = Field->geometry();
  std::vector<const QWidget*> line;
  for (QObject* child : parent->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w == Field || w->isWindow() || w->isHidden()) continue;
    const QRect g = w->geometry();
    const bool sameLine = g.top() <= f.center().y() && f.center().y() <= g.bottom();
    if (sameLine && g.right() <= f.left() + 2) line.push_back(w);
  }
  std::sort(line.begin(), line.end(),
            [](const QWidget* a, const QWidget* b) { return a->geometry().right() > b->geometry().right(); });
  QString caption;
  for (const QWidget* w : line) {
    if (!LabelText(w, text)) break;
    const QString part = CaptionOf(text);
    if (part.startsWith(u'[')) break;
    if (part.isEmpty()) continue;
    caption = caption.isEmpty() ? part : part + u' ' + caption;
  }
  return caption;
}

}  // namespace velt

namespace velt {

namespace {
// The edit's limit is kept with the edit as a property, so that every edit has one without a
// field of its own.
constexpr char kLimitProperty[] = "veltQuantityLimit";
}  // namespace

bool IsStornoButton(const QWidget* Widget, const QWidget* Window) {
  const auto* button = qobject_cast<const QAbstractButton*>(Widget);
  if (!button || !Window || button->window() != Window || !qobject_cast<const QDialog*>(Window)) return false;
  if (const auto* box = qobject_cast<const QDialogButtonBox*>(button->parentWidget()))
    if (box->buttonRole(const_cast<QAbstractButton*>(button)) == QDialogButtonBox::RejectRole) return true;
  QString text = button->text();
  text.remove(u'&');
  return button->objectName() == QLatin1String("BB_Storno") || text.trimmed() == QLatin1String("Storno");
}

void SetEditLimit(TCustomFloatEdit* Edit, double Limit) { Edit->setProperty(kLimitProperty, Limit); }

double EditLimit(const TCustomFloatEdit* Edit) {
  const QVariant limit = Edit->property(kLimitProperty);
  return limit.isValid() ? limit.toDouble() : kAnyQuantityLimit;
}

}  // namespace velt

namespace {

const char* const kTooLong = "Zadaná hodnota je příliš dlouhá.";
const char* const kNumberExpected = "Je očekáváno číslo.";
const char* const kNonEmptyExpected = "Je očekávána neprázdná hodnota.";
const char* const kRange = "Hodnota musí být v rozsahu %1.";

// A refusal of a number's text, with the interval the field takes after it.
QString WithRange(const char* Refusal, const QString& Interval) {
  const QString text = QString::fromUtf8(Refusal);
  if (Interval.isEmpty()) return text;
  return text + u' ' + QString::fromUtf8(kRange).arg(Interval);
}

TCharSet ControlChars() {
  TCharSet s;
  for (int i = 0; i < 32; ++i) s.set(i);
  return s;
}

// The platform's decimal conversion: optional sign, digits, optional "." and digits, optional
// exponent; nothing else, not even blanks.
bool ParseDouble(const QString& text, double& value) {
  const std::string s = text.toStdString();
  if (s.empty()) return false;
  for (char c : s)
    if (!std::strchr("+-.0123456789eE", c)) return false;
  std::size_t start = 0;
  if (s[0] == '+') {
    start = 1;
    if (s.size() == 1 || s[1] == '-' || s[1] == '+') return false;
  }
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data() + start, end, value, std::chars_format::general);
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

// A bound of a float edit's range as the edit writes a value, in fixed notation also where the
// edit's own width would put it in the exponent form ("-10000000.00" in an edit of eleven places):
// a range never shows one bound one way and the other another.
constexpr std::int32_t kBoundPlaces = 32;
QString BoundText(TFloatFormatAttr* Format, double Value) {
  velt::format::FloatFormatValues f = velt::format::ReadFloatFormat(GetFloatFormatIntf(Format).Get());
  f.Places = std::max(f.Places, kBoundPlaces);
  return QString::fromStdString(FloatToText(f, true, Value));
}

// A click that moved the focus out of an edit holding a refused value is not for the control
// clicked: its press is swallowed until the events already on their way have been handled.
class TClickDiscarder : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    return e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
  }
};

void DiscardClick() {
  auto* filter = new TClickDiscarder(qApp);
  qApp->installEventFilter(filter);
  QTimer::singleShot(0, qApp, [guard = QPointer<QObject>(filter)] { delete guard.data(); });
}

}  // namespace

// ---- TEditButton ----------------------------------------------------------------------------

TEditButton::TEditButton(TCustomTextEdit* edit) : QWidget(edit->parentWidget()), edit_(edit) {
  button_ = new QToolButton(this);
  button_->setFocusPolicy(Qt::NoFocus);
  button_->setAutoRaise(true);
  const QImage strip = velt::Glyph(QStringLiteral("IDB_EDITBUTTON"));
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(strip.copy(0, 0, 16, 16)), QIcon::Normal);
  icon.addPixmap(QPixmap::fromImage(strip.copy(16, 0, 16, 16)), QIcon::Disabled);
  icon.addPixmap(QPixmap::fromImage(strip.copy(32, 0, 16, 16)), QIcon::Active);
  button_->setIcon(icon);
  setAutoFillBackground(true);
  QObject::connect(button_, &QToolButton::clicked, edit, [edit] { edit->EditButtonClick(); });
}

int TEditButton::BorderWidth() const { return edit_->BorderWidth(); }

void TEditButton::Place() {
  if (parentWidget() != edit_->parentWidget()) setParent(edit_->parentWidget());
  const int b = BorderWidth();
  const QRect g = edit_->geometry();
  setGeometry(g.x() + g.width() - b, g.y(), g.height() - b, g.height());
  setEnabled(edit_->isEnabled());
  setVisible(edit_->isVisible());
  raise();
}

void TEditButton::resizeEvent(QResizeEvent*) {
  const int b = BorderWidth();
  button_->setGeometry(0, b, width() - b, height() - 2 * b);
}

void TEditButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Button));
  const int b = BorderWidth();
  if (b == 0) return;
  // A sunken edge whose left side lies outside, so that it continues the edit's frame.
  const QRect r(-b, 0, width() + b, height());
  p.setPen(palette().color(QPalette::Dark));
  p.drawLine(r.left(), r.top(), r.right(), r.top());
  p.setPen(palette().color(QPalette::Light));
  p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  p.drawLine(r.right(), r.top(), r.right(), r.bottom());
  p.setPen(palette().color(QPalette::Shadow));
  p.drawLine(r.left(), r.top() + 1, r.right() - 1, r.top() + 1);
}

// ---- TCustomTextEdit ----------------------------------------------------------------------

TCustomTextEdit::TCustomTextEdit(QWidget* parent)
    : TCustomTextEdit(parent, std::make_unique<TTextFormatAttr>(),
                      std::make_unique<TTextRangeAttr>()) {}

TCustomTextEdit::TCustomTextEdit(QWidget* parent, std::unique_ptr<TTextFormatAttr> format,
                                 std::unique_ptr<TTextRangeAttr> range)
    : QLineEdit(parent), attrFormat_(std::move(format)), attrRange_(std::move(range)) {
  attrFormat_->SetEdit(this);
  attrRange_->SetEdit(this);
  allowedChars_.set();
  connect(this, &QLineEdit::textChanged, this, [this] {
    FilterText();
    TextChanged();
  });
}

TCustomTextEdit::~TCustomTextEdit() {
  delete editButton_;
  attrFormat_->SetEdit(nullptr);
  attrRange_->SetEdit(nullptr);
}

void TCustomTextEdit::SetMaxLength(std::int32_t length) {
  setMaxLength(length > 0 ? length : 32767);
}

void TCustomTextEdit::SetAllowedChars(const TCharSet& Value) {
  allowedChars_ = Value | ControlChars();
}

bool TCustomTextEdit::IsAllowed(QChar c) const {
  const char16_t u = c.unicode();
  if (u < 256) return allowedChars_.test(u);
  for (int i = 128; i < 256; ++i)
    if (!allowedChars_.test(i)) return false;
  return true;
}

void TCustomTextEdit::SetInactiveAlign(TInactiveAlign Value) {
  inactiveAlign_ = Value;
  if (!hasFocus()) update();
}

QString TCustomTextEdit::Filtered(const QString& Text) const {
  QString clean;
  clean.reserve(Text.size());
  for (QChar c : Text)
    if (IsAllowed(c)) clean += c;
  if (maxLength() > 0 && clean.size() > maxLength()) clean.truncate(maxLength());
  return clean;
}

void TCustomTextEdit::FilterText() {
  if (filtering_) return;
  const QString t = text();
  const QString clean = Filtered(t);
  if (clean != t) {
    const int pos = std::min<int>(cursorPosition(), clean.size());
    setText(clean);
    setCursorPosition(pos);
  }
  if (!hasFocus()) update();
}

void TCustomTextEdit::TextChanged() {
  if (rewriting_) {
    // The edit's own formatting: of the value in use, or of the user's text that is not yet one.
    if (!typed_) inUseText_ = text();
    return;
  }
  // While the user is in the edit the text is the user's; otherwise the program put it there.
  typed_ = inField_;
  if (!typed_) inUseText_ = text();
}

QString TCustomTextEdit::FallBack(const QString& Text) const {
  if (OnCheckFormat || OnCheckRange) return Text;
  // An empty field held no value to give way to: it waits for one (its OK asks for it), unless
  // every leaving checks its range and would refuse the empty text again at once.
  if (Text.isEmpty() && !(exitChecks_ & ecRange)) return Text;
  return NearestTaken(Text);
}

void TCustomTextEdit::PutBack(const QString& Text, bool Typed) {
  velt::ScopedFlag rewriting(rewriting_);
  typed_ = Typed;
  if (!Typed) inUseText_ = Text;
  setText(Text);
}

int TCustomTextEdit::WidthEx() const {
  return editButton_ ? width() + height() - 2 * BorderWidth() : width();
}

void TCustomTextEdit::SetWidthEx(int Value) {
  if (editButton_)
    resize(Value - height() + 2 * BorderWidth(), height());
  else
    resize(Value, height());
}

void TCustomTextEdit::SetBoundsEx(int Left, int Top, int Width, int Height) {
  if (editButton_)
    setGeometry(Left, Top, Width - Height + 2 * BorderWidth(), Height);
  else
    setGeometry(Left, Top, Width, Height);
}

void TCustomTextEdit::SetEditButton(bool Value) {
  if (Value == (editButton_ != nullptr)) return;
  if (Value) {
    const int old = width();
    editButton_ = new TEditButton(this);
    SetWidthEx(old);
    editButton_->Place();
  } else {
    const int w = WidthEx();
    delete std::exchange(editButton_, nullptr);
    resize(w, height());
  }
}

TExitChecks TCustomTextEdit::LeavingChecks() const {
  TExitChecks checks = exitChecks_;
  // A changed value is checked for its range as the field is left, in a frame as in a dialog: a
  // refused value never reaches the data or a display of what follows from it, and the user hears
  // of it at the field typed, not at the dialog's OK after several others.
  if ((checks & ecFormat) && text() != entryText_) checks |= ecRange;
  return checks;
}

bool TCustomTextEdit::PassesChecks(TExitChecks Checks) {
  if ((Checks & ecFormat) && !CheckFormat()) return false;
  if ((Checks & ecRange) && !CheckRange()) return false;
  return true;
}

bool TCustomTextEdit::CheckValid() {
  if (isHidden() || !isEnabled()) return true;
  velt::ScopedFlag rewriting(rewriting_);
  if (PassesChecks(ecFormat | ecRange)) {
    typed_ = false;
    inUseText_ = text();
    return true;
  }
  rewriting.Release();
  // The data keep the value in use: a refused value the user typed gives way to it, in a frame as
  // in a dialog, whether the user is still in the field or left it for another, so that the field
  // never shows a value the drawing, the results or the dialog do not use and the next OK finds
  // nothing to refuse. A value the program put there stays for the user to mend.
  if (typed_) {
    const QString back = FallBack(inUseText_);
    if (text() != back) PutBack(back, false);
  }
  // Show the page the edit lies on, then put the user into the edit.
  for (QWidget* w = this; w && w->parentWidget(); w = w->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    if (stack && qobject_cast<QTabWidget*>(stack->parentWidget())) {
      static_cast<QTabWidget*>(stack->parentWidget())->setCurrentWidget(w);
      break;
    }
  }
  setFocus(Qt::OtherFocusReason);
  selectAll();
  return false;
}

QChar TCustomTextEdit::ConvertChar(QChar Key) {
  return OnConvertChar ? OnConvertChar(this, Key) : Key;
}

bool TCustomTextEdit::CheckFormat() {
  if (OnCheckFormat) return OnCheckFormat(this);
  const int places = attrFormat_->Places();
  if (places != 0 && text().size() > places) {
    InvalidValue(WithRange(kTooLong, RangeText()));
    return false;
  }
  return true;
}

bool TCustomTextEdit::CheckRange() {
  if (OnCheckRange) return OnCheckRange(this);
  if (!attrRange_->AllowEmpty() && text().isEmpty()) {
    InvalidValue(QString::fromUtf8(kNonEmptyExpected));
    return false;
  }
  return true;
}

void TCustomTextEdit::FormatValue() {
  if (OnFormatValue) OnFormatValue(this);
}

void TCustomTextEdit::InvalidValue(const QString& Text) {
  if (OnInvalidValue) return OnInvalidValue(this, Text);
  if (!isVisible()) return;
  const QString caption = velt::FieldCaption(this);
  const QString message = caption.isEmpty() ? Text : caption + QStringLiteral(": ") + Text;
  velt::SystemMessageBox("Chybná hodnota", message.toStdString(), 0x30 /* OK, warning icon */);
}

void TCustomTextEdit::EditButtonClick() {
  if (OnEditButtonClick) OnEditButtonClick(this);
  setFocus(Qt::OtherFocusReason);
}

bool TCustomTextEdit::event(QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (capturedTab_ && (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)) return true;
  }
  return QLineEdit::event(e);
}

void TCustomTextEdit::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (editButton_ && (e->modifiers() & Qt::ControlModifier) &&
      (enter || e->key() == Qt::Key_Space)) {
    EditButtonClick();
    return;
  }
  if (capturedEnter_ && enter && !(e->modifiers() & Qt::ControlModifier)) {
    focusNextChild();
    return;
  }
  const QString t = e->text();
  if (t.size() == 1 && !t[0].isNull() && t[0].unicode() >= 32 &&
      !(e->modifiers() & Qt::ControlModifier)) {
    const QChar c = ConvertChar(t[0]);
    if (c.isNull() || !IsAllowed(c)) {
      e->accept();
      return;
    }
    if (c != t[0]) {
      insert(QString(c));
      e->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(e);
}

void TCustomTextEdit::focusInEvent(QFocusEvent* e) {
  // A focus that comes back from another window (a message, a preview) while the user is in the
  // field keeps the value the field held when the user entered it; any other coming in, a click
  // into the field as the window comes back among them, starts from the value the field holds,
  // so that a value typed then is compared with the one in use, never with an older one.
  if (!inField_ || !velt::FocusLeavesWindow(this, e->reason()) || entryText_.isNull()) {
    entryText_ = text();
    entryTyped_ = typed_;
  }
  inField_ = true;
  QLineEdit::focusInEvent(e);
  update();
}

void TCustomTextEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  update();
  if (velt::FocusLeavesWindow(this, e->reason()) || exiting_) return;
  inField_ = false;
  velt::ScopedFlag exitingGuard(exiting_);
  // What a refused value gives way to: the text on entry, or the value in use when a check passed
  // the user's text since then (a frame's check while its field was being typed in).
  const QString backText = entryTyped_ ? entryText_ : inUseText_;
  // Storno leaves a dialog as it was, whatever the field holds: what was typed goes unchecked and
  // the field shows again the value it held.
  if (!entryText_.isNull() && velt::IsStornoButton(QApplication::focusWidget(), window())) {
    PutBack(entryText_, entryTyped_);
    return;
  }
  bool refocus = false;
  const TExitChecks checks = LeavingChecks();
  velt::ScopedFlag rewriting(rewriting_);
  if (PassesChecks(checks)) {
    FormatValue();
    // A value checked for its range as it is left is the value in use.
    if (checks & ecRange) {
      typed_ = false;
      inUseText_ = text();
    }
    rewriting.Release();
  } else {
    rewriting.Release();
    // A value in use that the field's own range refuses (a new item's 0 in a field above 0) gives
    // way to the nearest it takes once the user's typing was refused: put back as it was, it would
    // be refused at every later leaving. A field left as the program filled it (its frame hidden
    // as a mode is left) keeps its text: the job holds that value, and leaving changes nothing.
    const QString fallBack = typed_ ? FallBack(backText) : backText;
    PutBack(fallBack, entryTyped_ && fallBack == backText);
    refocus = true;
    if (e->reason() == Qt::MouseFocusReason) DiscardClick();
  }
  if (text() != entryText_ && OnChangedValue) OnChangedValue(this);
  exitingGuard.Release();
  if (refocus) {
    // The focus is taken back once the move that left the edit has been completed.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
  }
}

void TCustomTextEdit::paintEvent(QPaintEvent* e) {
  if (hasFocus()) return QLineEdit::paintEvent(e);
  QPainter p(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
  QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
  r.adjust(2, 0, -2, 0);  // the platform edit's own text margin
  p.setPen(isEnabled() ? palette().color(QPalette::Text) : QColor(128, 128, 128));
  p.setFont(font());
  const Qt::Alignment h = inactiveAlign_ == iaLeft     ? Qt::AlignLeft
                          : inactiveAlign_ == iaCenter ? Qt::AlignHCenter
                                                       : Qt::AlignRight;
  QString shown = text();
  if (echoMode() == QLineEdit::Password) shown.fill(QChar(0x25CF));
  p.drawText(r, h | Qt::AlignVCenter, shown);
}

void TCustomTextEdit::moveEvent(QMoveEvent* e) {
  QLineEdit::moveEvent(e);
  if (editButton_) editButton_->Place();
}

void TCustomTextEdit::resizeEvent(QResizeEvent* e) {
  QLineEdit::resizeEvent(e);
  if (editButton_) editButton_->Place();
}

void TCustomTextEdit::showEvent(QShowEvent* e) {
  QLineEdit::showEvent(e);
  if (!formattedOnce_) {
    // Text stored before the edit was first shown appears in the edit's format.
    formattedOnce_ = true;
    FormatValue();
  }
  if (editButton_) editButton_->Place();
}

void TCustomTextEdit::hideEvent(QHideEvent* e) {
  QLineEdit::hideEvent(e);
  if (editButton_) editButton_->hide();
}

void TCustomTextEdit::changeEvent(QEvent* e) {
  QLineEdit::changeEvent(e);
  if (e->type() == QEvent::ParentChange && editButton_) editButton_->Place();
  if (e->type() == QEvent::EnabledChange && editButton_) editButton_->setEnabled(isEnabled());
}

// ---- TCustomIntEdit -------------------------------------------------------------------------

namespace {

// What a number's edit lets into its text: every character that can be typed. A character that is
// no part of a number stays where it was typed, so that the text is refused as a whole, with the
// field's range, when the edit is left: "1e90" is no count, and would be 190 with its letter
// dropped; "nan" typed into a decimal field would vanish without a word.
TCharSet NumberEditChars() {
  TCharSet chars;
  for (int c = 32; c < 256; ++c)
    if (c != 127) chars.set(c);
  return chars;
}

}  // namespace

TCustomIntEdit::TCustomIntEdit(QWidget* parent)
    : TCustomTextEdit(parent, std::make_unique<TIntFormatAttr>(), std::make_unique<TIntRangeAttr>()) {
  SetAllowedChars(NumberEditChars());
  SetInactiveAlign(iaRight);
  resize(41, height());
}

QChar TCustomIntEdit::ConvertChar(QChar Key) {
  if (OnConvertChar) return OnConvertChar(this, Key);
  if (Key >= u'a' && Key <= u'z') return Key.toUpper();
  return Key;
}

std::int32_t TCustomIntEdit::TextToValue(const QString& Typed, bool* Valid) const {
  if (Valid) *Valid = true;
  if (AttrRange()->AllowEmpty() && Typed.isEmpty()) return UnsetInt();
  // Blanks around the number are no part of it, as a number's edit drops them as they are typed;
  // a text of blanks alone holds no number.
  const QString Text = Typed.trimmed();
  if (Text.isEmpty() && !Typed.isEmpty()) {
    if (AttrRange()->AllowEmpty()) return UnsetInt();
    if (Valid) *Valid = false;
    return 0;
  }
  const bool negative = !Text.isEmpty() && Text[0] == u'-';
  const int from = (!Text.isEmpty() && (Text[0] == u'-' || Text[0] == u'+')) ? 1 : 0;
  std::int64_t value = 0;
  bool valid = true;
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  for (qsizetype i = from; i < Text.size(); ++i) {
    const char16_t c = Text[i].unicode();
    int digit;
    if (c >= u'0' && c <= u'9')
      digit = c - u'0';
    else if (c >= u'A' && c <= u'Z')
      digit = c - u'A' + 10;
    else if (c >= u'a' && c <= u'z')
      digit = c - u'a' + 10;
    else
      digit = base_;
    // A character that is no digit of the base ("E" in "1E90") makes the text no number.
    if (digit >= base_) {
      valid = false;
      continue;
    }
    value = value * base_ + digit;
    // A value beyond 32 bits is no number the edit can hold.
    if (value > limit) {
      valid = false;
      value = 0;
      break;
    }
  }
  if (Valid) *Valid = valid;
  return static_cast<std::int32_t>(negative ? -value : value);
}

QString TCustomIntEdit::ValueToText(std::int32_t Value) const {
  if (AttrRange()->AllowEmpty() && IsUnsetInt(Value)) return {};
  return QString::fromStdString(FormatIntByAttr(Value, AttrFormat(), base_));
}

std::int32_t TCustomIntEdit::Value() const { return TextToValue(text()); }
void TCustomIntEdit::SetValue(std::int32_t Value) { setText(ValueToText(Value)); }

void TCustomIntEdit::SetBase(int Value) {
  Value = std::clamp(Value, 1, 36);
  const std::int32_t v = TextToValue(text());
  base_ = Value;
  setText(ValueToText(v));
}

bool TCustomIntEdit::CheckFormat() {
  if (OnCheckFormat) return OnCheckFormat(this);
  if (!TCustomTextEdit::CheckFormat()) return false;
  bool valid = true;
  if (!text().isEmpty()) TextToValue(text(), &valid);
  if (!valid) InvalidValue(WithRange(kNumberExpected, RangeText()));
  return valid;
}

bool TCustomIntEdit::InRange(std::int32_t Value) const {
  const TIntRangeAttr* r = AttrRange();
  const std::int32_t lo = r->Min(), hi = r->Max();
  return lo <= Value && Value <= hi && (r->IncludeMin() || Value > lo) && (r->IncludeMax() || Value < hi) &&
         (r->IncludeZero() || Value != 0);
}

bool TCustomIntEdit::Takes(const QString& Text) const {
  if (Text.isEmpty()) return AttrRange()->AllowEmpty();
  const int places = AttrFormat()->Places();
  if (places != 0 && Text.size() > places) return false;
  bool valid = true;
  const std::int32_t v = TextToValue(Text, &valid);
  return valid && (IsUnsetInt(v) || InRange(v));
}

QString TCustomIntEdit::NearestTaken(const QString& Text) const {
  if (Takes(Text)) return Text;
  bool valid = true;
  std::int64_t v = Text.isEmpty() ? 0 : TextToValue(Text, &valid);
  if (!valid || IsUnsetInt(static_cast<std::int32_t>(v))) v = 0;
  const TIntRangeAttr* r = AttrRange();
  const std::int64_t lo = std::int64_t{r->Min()} + (r->IncludeMin() ? 0 : 1);
  const std::int64_t hi = std::int64_t{r->Max()} - (r->IncludeMax() ? 0 : 1);
  if (lo > hi) return Text;
  v = std::clamp(v, lo, hi);
  if (v == 0 && !r->IncludeZero()) v = hi >= 1 ? 1 : -1;
  const QString text = ValueToText(static_cast<std::int32_t>(v));
  return Takes(text) ? text : Text;
}

bool TCustomIntEdit::CheckRange() {
  if (OnCheckRange) return OnCheckRange(this);
  if (!TCustomTextEdit::CheckRange()) return false;
  if (text().isEmpty()) return true;
  setText(ValueToText(TextToValue(text())));
  if (text().isEmpty()) return true;
  if (InRange(TextToValue(text()))) return true;
  InvalidValue(QString::fromUtf8(kRange).arg(RangeText()).left(128));
  return false;
}

QString TCustomIntEdit::RangeText() const {
  const TIntRangeAttr* r = AttrRange();
  const std::int32_t lo = r->Min(), hi = r->Max();
  bool split = !r->IncludeZero() && lo <= 0 && 0 <= hi;
  bool left = r->IncludeMin(), right = r->IncludeMax();
  if (split && (lo == 0 || hi == 0)) {
    if (lo == 0) left = false;
    if (hi == 0) right = false;
    split = false;
  }
  const QString lb = left ? "<" : "(", rb = right ? ">" : ")";
  return split ? QString("%1%2, 0), (0, %3%4").arg(lb).arg(lo).arg(hi).arg(rb)
               : QString("%1%2, %3%4").arg(lb).arg(lo).arg(hi).arg(rb);
}

void TCustomIntEdit::FormatValue() {
  if (OnFormatValue) return OnFormatValue(this);
  setText(ValueToText(TextToValue(text())));
}

// ---- TCustomFloatEdit -----------------------------------------------------------------------

TCustomFloatEdit::TCustomFloatEdit(QWidget* parent)
    : TCustomTextEdit(parent, std::make_unique<TFloatFormatAttr>(),
                      std::make_unique<TFloatRangeAttr>()) {
  SetAllowedChars(NumberEditChars());
  SetInactiveAlign(iaRight);
  resize(89, height());
}

QChar TCustomFloatEdit::ConvertChar(QChar Key) {
  if (OnConvertChar) return OnConvertChar(this, Key);
  if (Key == u',' || Key == u'.') return velt::EditDecimalSeparator();
  if (Key == u'e') return QChar(u'E');
  return Key;
}

double TCustomFloatEdit::TextToValue(const QString& Text, bool* Valid) const {
  if (Valid) *Valid = true;
  if (AttrRange()->AllowEmpty() && Text.isEmpty()) return UnsetDouble();
  QString t = Text;
  t.replace(velt::EditDecimalSeparator(), QChar(u'.'));
  double v = 0;
  if (!ParseDouble(t, v)) {
    if (Valid) *Valid = false;
    return 0;
  }
  if (std::fabs(v) < AttrFormat()->AbsMin()) v = 0;
  return v;
}

QString TCustomFloatEdit::ValueToText(double Value) const {
  if (AttrRange()->AllowEmpty() && IsUnsetDouble(Value)) return {};
  return QString::fromStdString(FormatFloatByAttr(AttrFormat(), false, Value)).trimmed();
}

double TCustomFloatEdit::Value() const { return TextToValue(text()); }
void TCustomFloatEdit::SetValue(double Value) { setText(ValueToText(Value)); }

bool TCustomFloatEdit::CheckFormat() {
  if (OnCheckFormat) return OnCheckFormat(this);
  if (!TCustomTextEdit::CheckFormat()) return false;
  bool valid = true;
  if (!text().isEmpty()) TextToValue(text(), &valid);
  if (!valid) InvalidValue(WithRange(kNumberExpected, RangeText()));
  return valid;
}

bool TCustomFloatEdit::CheckRange() {
  if (OnCheckRange) return OnCheckRange(this);
  if (!TCustomTextEdit::CheckRange()) return false;
  if (text().isEmpty()) return true;
  // A value whose text is wider than the edit would be cut as it is written there ("1E90" as
  // "1.0E+"): it is no value the field can hold, and is refused with the field's range.
  const QString formatted = ValueToText(TextToValue(text()));
  const bool fits = formatted.size() <= maxLength();
  if (fits) setText(formatted);
  if (fits && InBounds(TextToValue(text()))) return true;
  InvalidValue(QString::fromUtf8(kRange).arg(RangeText()).left(128));
  return false;
}

bool TCustomFloatEdit::InBounds(double Value) const {
  const TEffectiveBounds b = EffectiveBounds();
  const double lo = TextToValue(b.MinText), hi = TextToValue(b.MaxText);
  return lo <= Value && Value <= hi && (b.IncludeMin || Value > lo) && (b.IncludeMax || Value < hi) &&
         (AttrRange()->IncludeZero() || Value != 0);
}

bool TCustomFloatEdit::Takes(const QString& Text) const {
  if (Text.isEmpty()) return AttrRange()->AllowEmpty();
  const int places = AttrFormat()->Places();
  if (places != 0 && Text.size() > places) return false;
  bool valid = true;
  const double v = TextToValue(Text, &valid);
  if (!valid) return false;
  if (IsUnsetDouble(v)) return true;
  const QString formatted = ValueToText(v);
  return formatted.size() <= maxLength() && InBounds(TextToValue(formatted));
}

QString TCustomFloatEdit::NearestTaken(const QString& Text) const {
  if (Takes(Text)) return Text;
  bool valid = true;
  double v = Text.isEmpty() ? 0.0 : TextToValue(Text, &valid);
  if (!valid || IsUnsetDouble(v)) v = 0;
  const TEffectiveBounds b = EffectiveBounds();
  const double lo = TextToValue(b.MinText), hi = TextToValue(b.MaxText);
  if (!(lo <= hi)) return Text;
  // An open bound, or a zero the field refuses, is left by one step of the shown decimals.
  const double step = std::pow(10.0, -std::max(AttrFormat()->DecPlaces(), 0));
  v = std::clamp(v, lo, hi);
  if (!b.IncludeMin && v <= lo) v = lo + step;
  if (!b.IncludeMax && v >= hi) v = hi - step;
  if (v == 0 && !AttrRange()->IncludeZero()) v = hi >= step ? step : -step;
  const QString text = ValueToText(v);
  return Takes(text) ? text : Text;
}

TCustomFloatEdit::TEffectiveBounds TCustomFloatEdit::EffectiveBounds() const {
  // The range within the limit of the entry's quantity (a bound the limit replaces is included);
  // the bounds are compared as the user sees them written.
  const TFloatRangeAttr* r = AttrRange();
  const double limit = velt::EditLimit(this);
  const bool cutMin = r->Min() < -limit, cutMax = r->Max() > limit;
  TEffectiveBounds b;
  b.Min = cutMin ? -limit : r->Min();
  b.Max = cutMax ? limit : r->Max();
  b.IncludeMin = cutMin || r->IncludeMin();
  b.IncludeMax = cutMax || r->IncludeMax();
  b.MinText = BoundText(AttrFormat(), b.Min);
  b.MaxText = BoundText(AttrFormat(), b.Max);
  return b;
}

QString TCustomFloatEdit::RangeText() const {
  const TEffectiveBounds b = EffectiveBounds();
  bool split = !AttrRange()->IncludeZero() && b.Min <= 0 && 0 <= b.Max;
  bool left = b.IncludeMin, right = b.IncludeMax;
  if (split && (b.Min == 0 || b.Max == 0)) {
    if (b.Min == 0) left = false;
    if (b.Max == 0) right = false;
    split = false;
  }
  const QString lb = left ? "<" : "(", rb = right ? ">" : ")";
  return split ? QString("%1%2, 0), (0, %3%4").arg(lb, b.MinText, b.MaxText, rb)
               : QString("%1%2, %3%4").arg(lb, b.MinText, b.MaxText, rb);
}

void TCustomFloatEdit::FormatValue() {
  if (OnFormatValue) return OnFormatValue(this);
  // A text that does not convert has no value to format and stays as it is.
  bool valid = true;
  const double v = TextToValue(text(), &valid);
  if (valid) setText(ValueToText(v));
}
