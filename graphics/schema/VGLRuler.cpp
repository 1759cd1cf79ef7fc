/*
 * Draws a ruler into a horizontal bitmap and shows that bitmap directly or turned a quarter.
 * ComputeScale derives the mapping from values to bitmap pixels and the spacing of ticks and
 * labels, and RenderStrip draws any range of columns from that state. Redraw compares the new
 * scale with the previous one and either draws everything or shifts the bitmap and fills the gap.
 * ResizeBitmap keeps the bitmap at the client size, and paintEvent only copies from it. A small
 * framed box for the unit name places itself inside its parent bar.
 */
#include "VGLRuler.h"

#include "FConst.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velt {

namespace {

// Moves the bitmap's pixels by Dx; the uncovered strip keeps its old pixels until drawn.
void ShiftHorizontally(QImage& Image, std::int32_t Dx) {
  if (Image.isNull() || Dx == 0) return;
  const QImage old = Image.copy();
  QPainter p(&Image);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(Dx, 0, old);
}

// The % operator keeps the sign of A, so B is added to land in 0 to B - 1: Mod(-7, 5) goes from -2
// to 3. B must be positive.
std::int32_t Mod(std::int64_t A, std::int32_t B) { return static_cast<std::int32_t>(((A % B) + B) % B); }

}  // namespace

// Each threshold leaves at least 6 pixels between minor ticks: 60 / 10, 30 / 5, 24 / 4 and 12 / 2
// are all 6. A step of 45 pixels gets 5 parts of 9.
std::int32_t RulerSubdivisions(double DecadePixels) {
  if (DecadePixels >= 60) return 10;
  if (DecadePixels >= 30) return 5;
  if (DecadePixels >= 24) return 4;
  if (DecadePixels >= 12) return 2;
  return 1;
}

// Rounds up, so labels 50 pixels wide on steps of 20 go on every third tick. The negated test also
// catches NaN.
std::int32_t RulerLabelEvery(double LabelWidth, double DecadePixels) {
  if (!(DecadePixels > 0)) return 1;
  return std::max(1, CeilInt(LabelWidth / DecadePixels));
}

// ---------------------------------------------------------------------------------------------
// TSchemaRuler

TSchemaRuler::TSchemaRuler(QWidget* Parent, std::int32_t Placement) : TSchemaControlBar(Parent), placement_(Placement) {
  SetBevelStyle(1);
  // A new format changes the label widths, and with them labelEvery_, so a shift of the old
  // picture would not do.
  format_.OnChange = [this](TEditAttr*) { Redraw(true); };
  // One pixel by one stands for "no picture yet"; ResizeBitmap relies on that size to recognise
  // it.
  bitmap_ = QImage(1, 1, QImage::Format_RGB32);
  bitmap_.fill(palette().color(QPalette::Window));
}

void TSchemaRuler::SetPlacement(std::int32_t P) {
  if (P == placement_) return;
  placement_ = P;
  // The bitmap's orientation follows the placement: start afresh.
  bitmap_ = QImage(1, 1, QImage::Format_RGB32);
  Redraw(true);
}

void TSchemaRuler::SetStyle(TRulerStyle S) {
  if (S == style_) return;
  style_ = S;
  Redraw(true);
}

// Unforced, so a range that merely moved can reuse the bitmap. SetPixelRange only stores its
// values and has to be called first to count in this redraw.
void TSchemaRuler::SetWorldRange(double W0, double W1) {
  w0_ = W0, w1_ = W1;
  Redraw(false);
}

// The ends are sorted because RenderStrip tests r0_ <= K <= r1_. The redraw is forced, as Redraw's
// comparison of scales does not notice a new range.
void TSchemaRuler::SetRange(double R0, double R1) {
  r0_ = std::min(R0, R1), r1_ = std::max(R0, R1);
  Redraw(true);
}

void TSchemaRuler::DoFilterLabels(bool& DrawLabel, double LabelValue) {
  if (OnFilterLabels) OnFilterLabels(this, LabelValue, DrawLabel);
}

// The tolerance grows with the major step: at a step of 100 values below 1e-10 count as zero,
// while steps under 1 use 1e-12. It depends on decadeExp_, which must be current.
std::string TSchemaRuler::LabelText(double Value) {
  // A value within rounding of zero is written as zero, never as "-0".
  if (std::abs(Value) < 1e-12 * std::max(1.0, std::pow(10.0, decadeExp_))) Value = 0;
  return FormatFloatByAttr(&format_, true, Value);
}

// On a reversed ruler the mirrored position is rounded and mirrored back, so 7.5 becomes
// -RoundInt(-7.5) and ties fall as on a forward one.
std::int32_t TSchemaRuler::PixelOf(double V) const { return direction_ * RoundInt(direction_ * (ppu_ * V + offset_)); }

// The bitmap follows the client area; a vertical ruler's bitmap is the client area turned, with
// its origin at the bottom edge, so growing moves the old picture right.
void TSchemaRuler::ResizeBitmap() {
  const std::int32_t cw = std::max(0, ClientWidth()), ch = std::max(0, ClientHeight());
  const std::int32_t w = Vertical() ? ch : cw, h = Vertical() ? cw : ch;
  // A fresh bitmap counts as size 0, so its height differs from any real one and the whole ruler
  // is drawn.
  const bool empty = bitmap_.width() == 1 && bitmap_.height() == 1 && (w != 1 || h != 1);
  const std::int32_t oldW = empty ? 0 : bitmap_.width(), oldH = empty ? 0 : bitmap_.height();
  if (w == oldW && h == oldH) return;
  QImage next(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
  next.fill(palette().color(QPalette::Window));
  const std::int32_t shift = Vertical() ? w - oldW : 0;
  if (oldW > 0 && oldH == h) {
    QPainter p(&next);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(shift, 0, bitmap_);
  }
  bitmap_ = std::move(next);
  if (oldH != h) {
    // Another height changes every tick's length: draw it whole.
    ComputeScale();
    RenderStrip(0, w);
    return;
  }
  if (Vertical()) {
    // The scale moves with the pixels. When a vertical ruler grows from 100 to 120, the old
    // picture goes 20 columns right, offset_ rises by 20, and only columns 0 to 19 are drawn.
    offset_ += shift;
    if (shift > 0) {
      if (!valid_) ComputeScale();
      RenderStrip(0, shift);
    }
  } else if (w > oldW) {
    if (!valid_) ComputeScale();
    RenderStrip(oldW, w);
  }
}

void TSchemaRuler::ComputeScale() {
  const std::int32_t bw = Vertical() ? std::max(0, ClientHeight()) : std::max(0, ClientWidth());
  // Guards the divisions below. When invalid, the remaining scale fields keep their old values,
  // and RenderStrip draws bare background.
  valid_ = bw != 0 && std::abs(w1_ - w0_) >= 1e-6 && std::abs(static_cast<double>(p1_ - p0_)) >= 1e-6;
  if (!valid_) return;
  ppu_ = (p1_ - p0_) / (w1_ - w0_);
  // The pixel range is in widget coordinates and the bitmap starts inside the bevel. With pixels 0
  // to 200 for values 10 to 30 and a bevel of 1, ppu_ is 10 and offset_ is -101, so the value 10
  // falls on column -1.
  offset_ = p0_ - BevelCount() - ppu_ * w0_;
  const double vL = ValueOf(0), vR = ValueOf(bw);
  direction_ = vR > vL ? 1 : -1;
  decadePixels_ = bw / std::abs(vR - vL);
  // The loops bring the step to between 10 and 100 pixels and count the powers of ten. At 250
  // pixels per unit the first goes to 25 and 2.5 with exponent -2, and the second returns to 25
  // with -1: a major tick each 0.1 unit.
  decadeExp_ = 0;
  // A step of ten pixels give or take rounding stays ten pixels: zooming by ten moves exactly one
  // decade, never a decade and back.
  constexpr double kLow = 10 * (1 - 1e-9), kHigh = 10 * (1 + 1e-9);
  while (decadePixels_ > kHigh) decadePixels_ /= 10, --decadeExp_;
  while (decadePixels_ < kLow) decadePixels_ *= 10, ++decadeExp_;
  subdivisions_ = RulerSubdivisions(decadePixels_);
  const QFontMetrics fm(font());
  // The labels at both ends serve as the estimate of label width. This must follow the loops,
  // since LabelText uses decadeExp_.
  const double t = std::max(fm.horizontalAdvance(QString::fromStdString(LabelText(vL))),
                            fm.horizontalAdvance(QString::fromStdString(LabelText(vR))));
  labelEvery_ = RulerLabelEvery(t + fm.horizontalAdvance(QStringLiteral("00")), decadePixels_);
  drawOutside_ = style_ != rsRangeOnlyWithBorders;
  drawBorders_ = style_ == rsRangeBoldWithBorders || style_ == rsRangeOnlyWithBorders;
  greyOutside_ = style_ == rsRangeBold || style_ == rsRangeBoldWithBorders;
}

void TSchemaRuler::RenderStrip(std::int32_t X0, std::int32_t X1) {
  if (X1 <= X0) return;
  RenderedPixels += X1 - X0;
  QPainter p(&bitmap_);
  const std::int32_t H = bitmap_.height();
  p.setClipRect(X0, 0, X1 - X0, H);
  p.fillRect(X0, 0, X1 - X0, H, palette().color(QPalette::Window));
  if (!valid_) return;
  // The turned picture of a vertical ruler is one pixel off: its x runs from the bottom edge.
  if (Vertical()) p.translate(-1, 0);
  p.setFont(font());
  const QFontMetrics fm(font());
  const std::int32_t th = fm.height();
  // Tick lengths fill what the text leaves: a height of 30 with text of 15 gives 15, 10 and 5. The
  // minimums 4, 3 and 2 keep the three kinds distinct on a low ruler.
  const std::int32_t c = std::max(4, H - th), m1 = std::max(3, c * 2 / 3), m2 = std::max(2, c / 3);
  // Left and top rulers have their ticks at the bitmap's bottom edge, which for the turned left
  // ruler is its right side.
  const bool hangFromBottom = placement_ == 0 || placement_ == 1;
  const std::int32_t labelY = hangFromBottom ? 0 : H - th;
  const QColor text = palette().color(QPalette::WindowText);
  const QColor grey = palette().color(QPalette::Disabled, QPalette::WindowText);
  auto tick = [&](std::int32_t s, std::int32_t len) {
    if (hangFromBottom) p.drawLine(s, H - len, s, H);
    else p.drawLine(s, 0, s, len);
  };
  auto label = [&](std::int32_t s, const QString& t) {
    p.drawText(s - fm.horizontalAdvance(t) / 2, labelY + fm.ascent(), t);
  };
  p.setPen(text);
  struct Interval {
    double a = 0, b = 0;
  } borders[2];
  // The range ends are drawn first and their spans, with a margin of two digits on each side, are
  // kept so that ordinary labels give way to them. These two labels do not pass through
  // DoFilterLabels.
  if (drawBorders_) {
    const double r[2] = {r0_, r1_};
    for (int i = 0; i < 2; ++i) {
      const std::int32_t s = PixelOf(r[i]);
      const QString t = QString::fromStdString(LabelText(r[i]));
      tick(s, c);
      label(s, t);
      const double w = fm.horizontalAdvance(QStringLiteral("00") + t + QStringLiteral("00"));
      borders[i] = Interval{s - w / 2, s + w / 2};
    }
  }
  const double step = std::pow(10.0, decadeExp_);
  // Multiplying by direction_ makes k rise from left to right either way. On a reversed ruler with
  // step 1 and a strip starting at value 3.7, kFirst is -5, which stands for the value 5, just
  // left of the strip.
  const std::int64_t kFirst = static_cast<std::int64_t>(std::floor(ValueOf(X0) * direction_ / step)) - 1;
  const std::int64_t kLast = static_cast<std::int64_t>(std::ceil(ValueOf(X1) * direction_ / step));
  for (std::int64_t k = kFirst; k <= kLast; ++k)
    for (std::int32_t i = 0; i < subdivisions_; ++i) {
      // With step 0.1, four subdivisions, k = 3 and i = 1 on a forward ruler, K is (0.25 + 3) *
      // 0.1 = 0.325.
      const double K = (static_cast<double>(i) / subdivisions_ + direction_ * static_cast<double>(k)) * step;
      const std::int32_t s = PixelOf(K);
      const bool inRange = r0_ <= K && K <= r1_;
      if (!inRange && !drawOutside_) continue;
      p.setPen(inRange || !greyOutside_ ? text : grey);
      std::int32_t len = m2;
      // Only an even number of parts has a middle tick, so five subdivisions get none of medium
      // length.
      if (i == 0) len = c;
      else if ((subdivisions_ == 2 && i == 1) || (subdivisions_ == 4 && i == 2) || (subdivisions_ == 10 && i == 5))
        len = m1;
      // Labels hang on the absolute number k and not on the strip's first tick, so a strip drawn
      // after a scroll continues the labelling of the picture beside it.
      bool show = i == 0 && Mod(k, labelEvery_) == 0;
      QString t;
      if (show) {
        t = QString::fromStdString(LabelText(K));
        if (drawBorders_) {
          const double w = fm.horizontalAdvance(QStringLiteral("00") + t + QStringLiteral("00"));
          for (const Interval& b : borders)
            if (s - w / 2 < b.b && b.a < s + w / 2) show = false;
        }
      }
      // The filter is asked only about labels that survived the overlap test, and it can hide the
      // text but not the tick.
      if (show) DoFilterLabels(show, K);
      tick(s, len);
      if (show) label(s, t);
    }
}

void TSchemaRuler::Redraw(bool Force) {
  // Must come before the old values are read: on a vertical ruler it may already move both pixels
  // and offset_, and that part must not be shifted twice.
  ResizeBitmap();
  const bool oldValid = valid_;
  const double oldPpu = ppu_, oldOffset = offset_;
  ComputeScale();
  const std::int32_t bw = bitmap_.width();
  if (Force || valid_ != oldValid || std::abs(ppu_ - oldPpu) > 1e-6) {
    RenderStrip(0, bw);
    update();
    return;
  }
  if (!valid_) return;
  const std::int32_t dx = RoundInt(offset_ - oldOffset);
  if (dx == 0) return;
  ShiftHorizontally(bitmap_, dx);
  // An offset falling from 12 to 7 gives dx = -5: the picture moves left and the last 5 columns
  // are drawn.
  if (dx > 0) RenderStrip(0, std::min(dx, bw));
  else RenderStrip(std::max(0, bw + dx), bw);
  const QRect client(BevelCount(), BevelCount(), ClientWidth(), ClientHeight());
  // A vertical ruler's bitmap runs upwards, so a move to the right there is a move up on screen,
  // hence the opposite sign. Limiting the scroll to the client area leaves the bevel in place.
  if (Vertical()) scroll(0, RoundInt(oldOffset - offset_), client);
  else scroll(dx, 0, client);
}

void TSchemaRuler::paintEvent(QPaintEvent* Event) {
  QPainter p(this);
  const std::int32_t b = BevelCount();
  const QRect client(b, b, std::max(0, ClientWidth()), std::max(0, ClientHeight()));
  const QRect clip = Event->rect() & client;
  if (!clip.isEmpty()) {
    if (!Vertical()) {
      p.drawImage(clip, bitmap_, clip.translated(-b, -b));
    } else {
      // A quarter turn counter-clockwise: the client point (x, y) shows the bitmap point
      // (client height - y, x).
      QImage part(clip.size(), QImage::Format_RGB32);
      part.fill(palette().color(QPalette::Window));
      const std::int32_t ch = ClientHeight();
      for (int y = 0; y < clip.height(); ++y) {
        // With a client height of 100, the bottom row 99 shows column 1. The top row asks for
        // column 100, which the bitmap does not have, and keeps the background filled in above.
        const int bx = ch - (clip.top() + y - b);
        if (bx < 0 || bx >= bitmap_.width()) continue;
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < clip.width(); ++x) {
          const int by = clip.left() + x - b;
          if (by >= 0 && by < bitmap_.height()) line[x] = bitmap_.pixel(bx, by);
        }
      }
      p.drawImage(clip.topLeft(), part);
    }
  }
  PaintBevel(p);
}

void TSchemaRuler::resizeEvent(QResizeEvent* Event) {
  TSchemaControlBar::resizeEvent(Event);
  ResizeBitmap();
}

void TSchemaRuler::changeEvent(QEvent* Event) {
  TSchemaControlBar::changeEvent(Event);
  // Font and palette are baked into the bitmap, and neither shows up in the scale comparison, so
  // the redraw is forced.
  if (Event->type() == QEvent::FontChange || Event->type() == QEvent::PaletteChange) Redraw(true);
}

// ---------------------------------------------------------------------------------------------
// TSchemaUnits

TSchemaUnits::TSchemaUnits(QWidget* Parent) : QWidget(Parent) { setVisible(false); }

// An unchanged text returns before the placement is looked at; if only the ruler's side changes,
// UpdateBounds has to be called directly.
void TSchemaUnits::SetText(const QString& S, bool VerticalRulerRight) {
  if (S == text_) return;
  text_ = S;
  UpdateBounds(VerticalRulerRight);
  update();
}

QSize TSchemaUnits::PreferredSize() const {
  const QFontMetrics fm(font());
  return QSize(fm.horizontalAdvance(text_) + 2 + 8, fm.height() + 2);
}

void TSchemaUnits::UpdateBounds(bool VerticalRulerRight) {
  setVisible(!text_.isEmpty());
  auto* ruler = dynamic_cast<TSchemaControlBar*>(parentWidget());
  if (text_.isEmpty() || !ruler) {
    setGeometry(0, 0, 0, 0);
    return;
  }
  const QSize pref = PreferredSize();
  // Half the spare height serves as margin on the side as well. A client height of 25 and a
  // preferred height of 18 give m = 3 and h = 19, so the odd pixel goes to the box.
  const int m = (ruler->ClientHeight() - pref.height()) / 2;
  const int h = ruler->ClientHeight() - 2 * m;
  if (VerticalRulerRight) setGeometry(m, m, pref.width(), h);
  else setGeometry(ruler->ClientWidth() - m - pref.width(), m, pref.width(), h);
}

void TSchemaUnits::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  p.setPen(palette().color(QPalette::Dark));
  p.drawLine(0, 0, width() - 1, 0);
  p.drawLine(0, 0, 0, height() - 1);
  // The light edges come second and therefore own the two corners they share with the dark ones.
  p.setPen(palette().color(QPalette::Light));
  p.drawLine(0, height() - 1, width() - 1, height() - 1);
  p.drawLine(width() - 1, 0, width() - 1, height() - 1);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(QRect(1, 1, width() - 2, height() - 2), Qt::AlignHCenter | Qt::AlignTop, text_);
}

}  // namespace velt
