/*
 * Turns user input on the schema view's scroll bars and corner buttons into callbacks, and paints
 * the buttons. A scroll bar maps Qt's slider actions to scroll codes and hands them to OnScroll,
 * then shows the position last stored through SetScrollBar. A button keeps its bevel in step with
 * its style and pressed state, so PaintBevel needs no knowledge of either. Exceptions from
 * OnScroll and OnClick end here and do not reach Qt's event loop.
 */
#include "VGLScroll.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace velt {

// ---------------------------------------------------------------------------------------------
// TSchemaScrollBar

TSchemaScrollBar::TSchemaScrollBar(Qt::Orientation Kind, QWidget* Parent) : QScrollBar(Kind, Parent) {
  setFocusPolicy(Qt::NoFocus);
  const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  if (Kind == Qt::Horizontal) resize(120, extent);
  else resize(extent, 120);
  connect(this, &QAbstractSlider::actionTriggered, this, [this](int A) { Action(A); });
  // Letting go of the thumb sends two codes: the final position first, then scEndScroll to close
  // the drag.
  connect(this, &QAbstractSlider::sliderReleased, this, [this] {
    Scroll(scThumbPosition, sliderPosition());
    Scroll(scEndScroll, 0);
  });
  Apply();
}

void TSchemaScrollBar::SetScrollBar(std::int32_t Min, std::int32_t Max, std::uint32_t Flags, std::int32_t Pos,
                                    std::int32_t Page) {
  // Fields whose bit is clear keep their old value: Flags 5 (1 + 4) takes the range and position
  // and leaves the page. The position is stored unclamped, so InfoPos can lie outside what the bar
  // shows.
  if (Flags & 1u) min_ = Min, max_ = Max;
  if (Flags & 2u) page_ = Page;
  if (Flags & 4u) pos_ = Pos;
  Apply();
}

// The bar's range counts thumb positions: the last is Max - Page, as the view's mapping expects.
void TSchemaScrollBar::Apply() {
  // With tracking on, setSliderPosition raises a SliderMove action of its own. Unblocked, it would
  // come back through Action as if the user had dragged the thumb.
  const QSignalBlocker block(this);
  const int page = std::max(1, page_);
  // With 0 .. 100 and a page of 50 the bar runs 0 .. 50. A page larger than the range would put
  // the end below the start, so the end is held at min_ and the thumb cannot move.
  setRange(min_, std::max(min_, max_ - page_));
  setPageStep(page);
  setSingleStep(std::max(1, page / 8));
  setSliderPosition(std::clamp(pos_, minimum(), maximum()));
  setValue(std::clamp(pos_, minimum(), maximum()));
}

void TSchemaScrollBar::Action(int A) {
  std::int32_t code = -1;
  switch (A) {
    case SliderSingleStepSub: code = scLineBack; break;
    case SliderSingleStepAdd: code = scLineForward; break;
    case SliderPageStepSub: code = scPageBack; break;
    case SliderPageStepAdd: code = scPageForward; break;
    case SliderToMinimum: code = scToStart; break;
    case SliderToMaximum: code = scToEnd; break;
    case SliderMove: code = scThumbTrack; break;
    default: break;
  }
  // Actions without a scroll code, such as SliderNoAction, are not reported.
  if (code < 0) return;
  // Just a thumb drag carries a position; the other codes pass 0 and leave the size of the step to
  // the handler.
  Scroll(code, code == scThumbTrack ? sliderPosition() : 0);
  // The view has set the position the move really reached; the bar's own step is dropped.
  if (code != scThumbTrack) setSliderPosition(std::clamp(pos_, minimum(), maximum()));
}

// Called from the bar's signals: no exception may leave them.
void TSchemaScrollBar::Scroll(std::int32_t ScrollCode, std::int32_t Pos) {
  try {
    if (OnScroll) OnScroll(this, ScrollCode, Pos);
  } catch (...) {
  }
}

// ---------------------------------------------------------------------------------------------
// TSchemaControlBar

TSchemaControlBar::TSchemaControlBar(QWidget* Parent) : QWidget(Parent) {
  // Qt does not clear the background of an opaque widget, so a subclass's paintEvent must cover
  // every pixel itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSchemaControlBar::SetBevelStyle(std::int32_t Value) {
  if (Value == bevel_) return;
  bevel_ = Value;
  update();
}

void TSchemaControlBar::PaintBevel(QPainter& P) {
  if (bevel_ == 0 || width() < 2 || height() < 2) return;
  const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark);
  const QColor tl = bevel_ == 1 ? light : dark, br = bevel_ == 1 ? dark : light;
  const int r = width() - 1, b = height() - 1;
  P.setPen(tl);
  P.drawLine(0, 0, r - 1, 0);
  P.drawLine(0, 0, 0, b - 1);
  P.setPen(br);
  P.drawLine(0, b, r, b);
  P.drawLine(r, 0, r, b);
}

// ---------------------------------------------------------------------------------------------
// TSchemaButton

TSchemaButton::TSchemaButton(QWidget* Parent) : TSchemaControlBar(Parent) {}

void TSchemaButton::SetButtonStyle(TSchemaButtonStyle S) {
  if (S == style_) return;
  style_ = S;
  SetBevelStyle(S == bsButton ? 1 : 0);
  // Cleared directly, since SetPressed(false) would give the now flat control a raised bevel.
  if (S != bsButton) pressed_ = false;
  update();
}

// The glyph's bottom-left pixel colour is its transparent colour.
void TSchemaButton::SetGlyph(const QImage& Bitmap) {
  // The conversion gives the pixels an alpha channel, without which the key colour could not be
  // made transparent.
  glyph_ = Bitmap.isNull() ? QImage() : Bitmap.convertToFormat(QImage::Format_ARGB32);
  if (!glyph_.isNull()) {
    // Read before the loop, which clears this very pixel too.
    const QRgb key = glyph_.pixel(0, glyph_.height() - 1);
    for (int y = 0; y < glyph_.height(); ++y)
      for (int x = 0; x < glyph_.width(); ++x)
        if (glyph_.pixel(x, y) == key) glyph_.setPixel(x, y, qRgba(0, 0, 0, 0));
  }
  if (style_ != bsSizeGrip) update();
}

void TSchemaButton::SetPressed(bool P) {
  if (P == pressed_) return;
  pressed_ = P;
  // The mouse handlers call this just for bsButton, as either value brings a bevel with it.
  SetBevelStyle(P ? 2 : 1);
  update();
}

void TSchemaButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Button));
  if (style_ == bsSizeGrip) {
    // Three diagonal ridges in the bottom-right corner.
    const int r = width() - 2, b = height() - 2;
    // The offsets are 3, 7 and 11 pixels from the corner; each dark line lies one pixel right of
    // its light one.
    for (int i = 0; i < 3; ++i) {
      const int d = 3 + 4 * i;
      p.setPen(palette().color(QPalette::Light));
      p.drawLine(r - d, b, r, b - d);
      p.setPen(palette().color(QPalette::Dark));
      p.drawLine(r - d + 1, b, r, b - d + 1);
    }
    return;
  }
  if (!glyph_.isNull()) {
    // An odd remainder rounds right and down: a glyph 8 wide in 17 pixels starts at (17 - 8 + 1) /
    // 2 = 5.
    int x = (width() - glyph_.width() + 1) / 2, y = (height() - glyph_.height() + 1) / 2;
    if (style_ == bsButton && pressed_) ++x, ++y;
    p.drawImage(x, y, glyph_);
  }
  PaintBevel(p);
}

void TSchemaButton::mousePressEvent(QMouseEvent* Event) {
  QWidget::mousePressEvent(Event);
  if (style_ == bsButton) SetPressed(true);
}

void TSchemaButton::mouseReleaseEvent(QMouseEvent* Event) {
  QWidget::mouseReleaseEvent(Event);
  const bool inside = rect().contains(Event->position().toPoint());
  // Raised again before OnClick runs, so the handler finds Pressed() false. OnClick itself does
  // not depend on the style.
  if (style_ == bsButton) SetPressed(false);
  // No exception may leave an event handler.
  if (inside && Event->button() == Qt::LeftButton) try {
      if (OnClick) OnClick(this);
    } catch (...) {
    }
}

void TSchemaButton::mouseMoveEvent(QMouseEvent* Event) {
  QWidget::mouseMoveEvent(Event);
  // Dragging off the button raises it and dragging back lowers it, which shows whether a release
  // now would count as a click.
  if (style_ == bsButton && (Event->buttons() & Qt::LeftButton)) SetPressed(rect().contains(Event->position().toPoint()));
}

}  // namespace velt
