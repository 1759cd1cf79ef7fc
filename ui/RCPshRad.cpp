#include "RCPshRad.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

TPushRadioButton::TPushRadioButton(QWidget* parent) : QRadioButton(parent) {
  resize(32, 32);
  // The face follows the checked state only when it really changes.
  connect(this, &QAbstractButton::toggled, this, [this] { RebuildFace(); });
}

void TPushRadioButton::SetBitmap(const QImage& Value) {
  bitmap_ = Value;
  RebuildFace();
}

void TPushRadioButton::SetBitmapTransparent(bool Value) {
  if (bitmapTransparent_ == Value) return;
  bitmapTransparent_ = Value;
  RebuildFace();
}

QImage TPushRadioButton::DrawnBitmap() const {
  if (!bitmapTransparent_ || bitmap_.isNull()) return bitmap_;
  QImage image = bitmap_.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = image.pixel(0, image.height() - 1) | 0xFF000000u;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] | 0xFF000000u) == key) line[x] = 0;
  }
  return image;
}

void TPushRadioButton::RebuildFace() {
  // The face is as large as the button; without a picture or a size there is none.
  if (bitmap_.isNull() || width() <= 0 || height() <= 0)
    face_ = QPixmap();
  else if (face_.size() != size())
    face_ = QPixmap(size());
  if (!face_.isNull()) {
    const int w = face_.width(), h = face_.height();
    QPainter painter(&face_);
    if (isEnabled()) {
      QStyleOptionButton option;
      option.initFrom(this);
      option.rect = QRect(0, 0, w, h);
      option.state &= ~QStyle::State_HasFocus;
      option.state |= isChecked() ? (QStyle::State_Sunken | QStyle::State_On) : QStyle::State_Raised;
      painter.fillRect(option.rect, palette().button());
      style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    } else {
      painter.fillRect(0, 0, w, h, Qt::white);
    }
    painter.drawImage((w - bitmap_.width()) / 2, (h - bitmap_.height()) / 2, DrawnBitmap());
  }
  update();
}

void TPushRadioButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (HasFace()) {
    painter.drawPixmap(0, 0, face_);
  } else {
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    option.state |= isChecked() ? (QStyle::State_Sunken | QStyle::State_On) : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    return;
  }
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(4, 4, -4, -4);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

void TPushRadioButton::resizeEvent(QResizeEvent* event) {
  QRadioButton::resizeEvent(event);
  RebuildFace();
}

void TPushRadioButton::changeEvent(QEvent* event) {
  QRadioButton::changeEvent(event);
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange ||
      event->type() == QEvent::StyleChange)
    RebuildFace();
}
