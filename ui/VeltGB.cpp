/*
 * Paints the frame and caption of two kinds of group box and keeps the controls inside them in
 * step with the box. Both kinds hand their paint event to one shared painting function, so a
 * change there shows in both. The plain box pushes its own enabled state down to its children,
 * while the radio group rebuilds its buttons from a list of texts and uses the item index as the
 * button id. That id ties together the layout, the selection and the lookup of a button.
 */
#include "VeltGB.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <QRadioButton>

namespace velt {

void PaintGroupFrame(QGroupBox& Box, QPainter& Canvas, bool Ctl3D) {
  const QPalette& pal = Box.palette();
  Canvas.setFont(Box.font());
  const QFontMetrics metrics(Box.font());
  const int h = metrics.height();
  // The frame's top edge runs through the middle of the caption line: with a font height of 16 it
  // starts at y = 7 and the box loses 7 pixels of height.
  QRect r(0, h / 2 - 1, Box.width(), Box.height() - (h / 2 - 1));
  Canvas.setBrush(Qt::NoBrush);
  if (Ctl3D) {
    // The light rectangle lies one pixel right of and below the darker one drawn after it, which
    // gives an etched line. The further -1 is there because drawRect with a one-pixel pen covers
    // one pixel more than the rectangle's size.
    r.adjust(1, 1, 0, 0);
    Canvas.setPen(pal.color(QPalette::Active, QPalette::Light));
    Canvas.drawRect(r.adjusted(0, 0, -1, -1));
    r.translate(-1, -1);
    Canvas.setPen(pal.color(QPalette::Active, QPalette::Mid));
    Canvas.drawRect(r.adjusted(0, 0, -1, -1));
  } else {
    Canvas.setPen(pal.color(QPalette::Active, QPalette::WindowText));
    Canvas.drawRect(r.adjusted(0, 0, -1, -1));
  }
  const QString caption = Box.title();
  if (caption.isEmpty()) return;
  // The caption's background hides the frame behind it.
  QRect text(8, 0, metrics.horizontalAdvance(caption), h);
  Canvas.fillRect(text, pal.color(QPalette::Active, QPalette::Window));
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
  if (Box.isEnabled()) {
    Canvas.setPen(pal.color(QPalette::Active, QPalette::WindowText));
    Canvas.drawText(text, flags, caption);
  } else if (Ctl3D) {
    Canvas.setPen(pal.color(QPalette::Active, QPalette::Light));
    Canvas.drawText(text.translated(1, 1), flags, caption);
    Canvas.setPen(pal.color(QPalette::Active, QPalette::Mid));
    Canvas.drawText(text, flags, caption);
  } else {
    Canvas.setPen(pal.color(QPalette::Active, QPalette::Mid));
    Canvas.drawText(text, flags, caption);
  }
}

}  // namespace velt

TVeltGroupBox::TVeltGroupBox(QWidget* parent) : QGroupBox(parent) {}
TVeltGroupBox::TVeltGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void TVeltGroupBox::SetCtl3D(bool Value) {
  ctl3D_ = Value;
  update();
}

void TVeltGroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  velt::PaintGroupFrame(*this, painter, ctl3D_);
}

void TVeltGroupBox::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() != QEvent::EnabledChange) return;
  update();
  // Qt leaves a child that was disabled on its own disabled when its parent is enabled again;
  // the box's state is meant for all of them, so the box sets each one itself.
  const bool own = !testAttribute(Qt::WA_ForceDisabled);
  // An equal state means that the change came from a parent, and Qt passes that on by itself.
  // Setting the children here as well would wrongly overwrite their own states.
  if (own == ownEnabled_) return;
  ownEnabled_ = own;
  for (QObject* child : children())
    if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) w->setEnabled(own);
}

TVeltRadioGroup::TVeltRadioGroup(QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)), layout_(new QGridLayout(this)) {
  // idClicked comes from a click on a button and not from setChecked, so SetItemIndex and SetItems
  // do not emit Click.
  connect(buttons_, &QButtonGroup::idClicked, this, [this] { emit Click(); });
}

void TVeltRadioGroup::SetCtl3D(bool Value) {
  ctl3D_ = Value;
  update();
}

void TVeltRadioGroup::SetItems(const QStringList& Value) {
  const int index = ItemIndex();
  items_ = Value;
  for (QAbstractButton* b : buttons_->buttons()) {
    buttons_->removeButton(b);
    delete b;
  }
  for (int i = 0; i < items_.size(); ++i) {
    auto* b = new QRadioButton(items_[i], this);
    buttons_->addButton(b, i);
  }
  Arrange();
  // The selection is kept by position, not by text: index 1 stays 1 when three items remain, but
  // index 4 becomes -1.
  SetItemIndex(index < items_.size() ? index : -1);
}

void TVeltRadioGroup::SetColumns(int Value) {
  columns_ = std::max(1, Value);
  Arrange();
}

// Fills column by column: 5 buttons in 2 columns give 3 rows, so button 3 goes to row 0 of column
// 1. SetColumns keeps columns_ at 1 or more for the division, and adding a button again just moves
// it.
void TVeltRadioGroup::Arrange() {
  const int n = static_cast<int>(buttons_->buttons().size());
  const int rows = (n + columns_ - 1) / columns_;
  for (int i = 0; i < n; ++i) layout_->addWidget(buttons_->button(i), i % std::max(rows, 1), i / std::max(rows, 1));
}

int TVeltRadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void TVeltRadioGroup::SetItemIndex(int Value) {
  if (QAbstractButton* b = buttons_->button(Value)) {
    b->setChecked(true);
  } else if (QAbstractButton* checked = buttons_->checkedButton()) {
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for this
    // one step.
    buttons_->setExclusive(false);
    checked->setChecked(false);
    buttons_->setExclusive(true);
  }
}

void TVeltRadioGroup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  velt::PaintGroupFrame(*this, painter, ctl3D_);
}

void TVeltRadioGroup::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) update();
}
