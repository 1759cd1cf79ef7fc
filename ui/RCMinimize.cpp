/*
 * Shows minimized items as buttons on a panel and restores an item when its button is clicked. The
 * panel keeps its buttons in a list, in the order they were added, and lays them out in a row or a
 * column after each change of the list, its size or its settings. A button that is destroyed takes
 * itself off its panel, so the list holds no dead pointers. The status bar variant places such a
 * panel over one of the bar's child widgets and follows it as the bar changes its layout.
 */
#include "RCMinimize.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <qdrawutil.h>

#include <algorithm>

// --- TMinimizeButton

TMinimizeButton::TMinimizeButton(QWidget* Parent) : TAbstractButton(Parent) { StatesBegin(); }

// Covers a button deleted by other code while it is still on a panel. After RemoveButton the
// parent is null, so the panel is not called a second time.
TMinimizeButton::~TMinimizeButton() {
  StatesEnd();
  if (auto* panel = qobject_cast<TMinimizePanel*>(parentWidget())) panel->RemoveButton(this);
}

void TMinimizeButton::SetCaption(const QString& Value) {
  if (Value == caption_) return;
  caption_ = Value;
  update();
}

void TMinimizeButton::SetIcon(const QIcon& Value) {
  icon_ = Value;
  update();
}

// An unpressed button has a raised inner bevel, a pressed one a lowered outer bevel. Other states
// keep the bevels they find and cause no repaint.
void TMinimizeButton::EnterState(int State) {
  if (State == kStateNormal) {
    inner_ = bvRaised;
    outer_ = bvNone;
  } else if (State == kStatePressed) {
    inner_ = bvNone;
    outer_ = bvLowered;
  } else {
    return;
  }
  update();
}

void TMinimizeButton::Click() {
  TAbstractButton::Click();
  // The restore frees this button, so the queued call is not delivered to the button itself.
  QPointer<TMinimizeButton> self(this);
  // The item is looked up when the queued call runs, not at the click: if the button is gone or
  // has no item by then, nothing is restored.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [self] { if (self && self->item_) self->item_->Restore(); },
      Qt::QueuedConnection);
}

void TMinimizeButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  p.fillRect(rect(), pal.button());
  if (outer_ != bvNone) qDrawShadePanel(&p, rect(), pal, outer_ == bvLowered, 1);
  if (inner_ != bvNone) qDrawShadePanel(&p, rect(), pal, inner_ == bvLowered, 1);

  const bool down = State() == kStatePressed;
  QRect content = rect();
  if (down) content.translate(1, 1);
  // With a 16 pixel icon the icon starts at 2 and the caption at 20. Pressed, everything moves one
  // pixel down and two to the right, one from the translation and one from here.
  int x = content.left() + 2 + (down ? 1 : 0);
  const int icon_size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
  if (!icon_.isNull()) {
    icon_.paint(&p, QRect(x, content.top() + (content.height() - icon_size) / 2, icon_size, icon_size));
    x += icon_size + 2;
  }
  if (!caption_.isEmpty()) {
    const QRect text(x, content.top(), content.right() - 2 - x, content.height());
    p.setPen(pal.buttonText().color());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               fontMetrics().elidedText(caption_, Qt::ElideRight, std::max(0, text.width())));
  }
}

// --- TMinimizePanel

TMinimizePanel::TMinimizePanel(QWidget* Parent) : QWidget(Parent) {
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);
  setFocusPolicy(Qt::NoFocus);
  resize(240, 22);
}

// Deleting a button makes its destructor call RemoveButton, which erases it from buttons_; the
// loop ends because of that.
TMinimizePanel::~TMinimizePanel() {
  // The buttons go first, while this is still a panel for them to leave.
  while (!buttons_.empty()) delete buttons_.back();
}

TMinimizeButton* TMinimizePanel::AddButton(IMinimizable* Item, const QString& Caption, bool Visible,
                                           const QIcon& Icon) {
  auto* button = new TMinimizeButton(nullptr);
  button->setVisible(false);
  button->SetItem(Item);
  button->SetIcon(Icon);
  button->SetCaption(Caption);
  buttons_.push_back(button);
  // setParent hides a widget, so the requested visibility can only be set after it. A hidden
  // button still takes up a place in the arrangement.
  button->setParent(this);
  button->setVisible(Visible);
  ArrangeButtons();
  return button;
}

// Takes the button off without freeing it; with no parent left, it belongs to the caller. A button
// that is not on this panel is ignored.
void TMinimizePanel::RemoveButton(TMinimizeButton* Button) {
  auto it = std::find(buttons_.begin(), buttons_.end(), Button);
  if (it == buttons_.end()) return;
  buttons_.erase(it);
  Button->hide();
  Button->setParent(nullptr);
  ArrangeButtons();
}

TMinimizeButton* TMinimizePanel::Button(int Index) const {
  return Index >= 0 && Index < ButtonCount() ? buttons_[static_cast<size_t>(Index)] : nullptr;
}

void TMinimizePanel::SetKind(TKind Value) {
  if (Value == kind_) return;
  kind_ = Value;
  ArrangeButtons();
}
void TMinimizePanel::SetMargin(int Value) {
  if (Value == margin_) return;
  margin_ = Value;
  ArrangeButtons();
}
void TMinimizePanel::SetSpacing(int Value) {
  if (Value == spacing_) return;
  spacing_ = Value;
  ArrangeButtons();
}
void TMinimizePanel::SetButtonWidth(int Value) {
  if (Value == button_width_) return;
  button_width_ = Value;
  if (kind_ == sbHorizontal) ArrangeButtons();
}
void TMinimizePanel::SetButtonHeight(int Value) {
  if (Value == button_height_) return;
  button_height_ = Value;
  if (kind_ == sbVertical) ArrangeButtons();
}

// Buttons in a row shrink together when they don't fit: three of width 100 on a 240 pixel panel
// with margin and spacing 2 get (240 - 4 + 2) / 3 - 2 = 77 and start at 2, 81 and 160. Those in a
// column keep their height and may run past the bottom. The early return for no buttons also
// prevents a division by zero.
void TMinimizePanel::ArrangeButtons() {
  const int n = ButtonCount();
  if (n == 0) return;
  const int cw = width(), ch = height();
  if (kind_ == sbHorizontal) {
    // Integer division of the system's Pascal: truncation toward zero, as C++ does.
    const int w = std::min(button_width_, (cw - 2 * margin_ + spacing_) / n - spacing_);
    for (int i = 0; i < n; ++i)
      buttons_[static_cast<size_t>(i)]->setGeometry(margin_ + i * (w + spacing_), margin_, w, ch - 2 * margin_);
  } else {
    for (int i = 0; i < n; ++i)
      buttons_[static_cast<size_t>(i)]->setGeometry(margin_, margin_ + i * (button_height_ + spacing_),
                                                    cw - 2 * margin_, button_height_);
  }
  repaint();
}

void TMinimizePanel::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  ArrangeButtons();
}

// --- TCustomStatusBarMinimizePanel

TCustomStatusBarMinimizePanel::TCustomStatusBarMinimizePanel(QWidget* Parent)
    : TMinimizePanel(Parent), form_parent_(Parent) {
  SetMargin(0);
  hide();
}

TCustomStatusBarMinimizePanel::~TCustomStatusBarMinimizePanel() {
  if (status_bar_) status_bar_->removeEventFilter(this);
}

// Null takes the panel back to its form, hidden.
void TCustomStatusBarMinimizePanel::SetStatusBar(QStatusBar* Value) {
  if (Value == StatusBar()) return;
  if (status_bar_) {
    status_bar_->removeEventFilter(this);
    // Without this, the later end of the old bar would pull the panel out of the new one.
    disconnect(status_bar_, &QObject::destroyed, this, nullptr);
    hide();
    setParent(form_parent_);
  }
  status_bar_ = Value;
  if (status_bar_) {
    setParent(status_bar_);
    show();
    raise();
    status_bar_->installEventFilter(this);
    // A status bar frees its child widgets; the panel goes back to its form first.
    connect(status_bar_, &QObject::destroyed, this, [this](QObject* bar) {
      bar->removeEventFilter(this);
      hide();
      setParent(form_parent_);
    });
    AlignToStatusPanel();
  }
}

// Without a status bar the index is only remembered; SetStatusBar applies it.
void TCustomStatusBarMinimizePanel::SetStatusPanel(int Value) {
  if (Value == status_panel_) return;
  status_panel_ = Value;
  if (status_bar_) AlignToStatusPanel();
}

// The index counts the bar's visible child widgets from left to right, leaving out this panel and
// the size grip, which would shift the numbers. With children at x 0, 120 and 200, index 1 is the
// one at 120. An index out of range leaves the geometry as it is.
void TCustomStatusBarMinimizePanel::AlignToStatusPanel() {
  if (!status_bar_) return;
  std::vector<QWidget*> panels;
  for (QWidget* w : status_bar_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w != this && !w->isHidden() && !w->isWindow() && w->metaObject()->className() != QByteArray("QSizeGrip"))
      panels.push_back(w);
  std::stable_sort(panels.begin(), panels.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
  if (status_panel_ < 0 || status_panel_ >= static_cast<int>(panels.size())) return;
  setGeometry(panels[static_cast<size_t>(status_panel_)]->geometry());
  raise();
}

bool TCustomStatusBarMinimizePanel::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == status_bar_ && (Event->type() == QEvent::Resize || Event->type() == QEvent::LayoutRequest)) {
    // The status bar lays its panels out after this event; follow them once that has happened.
    if (!align_queued_) {
      // One alignment serves all events that arrive before the timer fires. The flag is cleared
      // first, so that events caused by the alignment can queue another.
      align_queued_ = true;
      QTimer::singleShot(0, this, [this] {
        align_queued_ = false;
        AlignToStatusPanel();
      });
    }
  }
  return TMinimizePanel::eventFilter(Watched, Event);
}
