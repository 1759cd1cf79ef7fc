#include "VGLThinLines.h"

#include <QImage>
#include <QPaintEngine>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace velt {

namespace {

// Images up to this size keep every fixed-point step of the stepping within 32 bits.
constexpr int kMaxSide = 16000;

// The image, its writable pixels and the rectangles the lines are cut to: the device rectangle
// widened by a pixel on each side (in floating point, before the stepping) and the pixel clip.
struct TTarget {
  std::uint32_t* Bits;
  qsizetype Stride;  // pixels a row
  int Left, Top, Right, Bottom;  // pixel clip, inclusive
  double XMin, XMax, YMin, YMax;
  std::uint32_t Colour;
};

inline void Put(const TTarget& T, int X, int Y) {
  if (X < T.Left || X > T.Right || Y < T.Top || Y > T.Bottom) return;
  T.Bits[Y * T.Stride + X] = T.Colour;
}

// A 16.16 quotient, truncated towards zero; a large numerator goes through 64 bits.
inline int FixedDiv(int X, int Y) {
  if (std::abs(X) > 0x7fff) return static_cast<int>(static_cast<std::int64_t>(X) * 65536 / Y);
  return X * 65536 / Y;
}

// The part of the line within the widened device rectangle, each end moved along the line onto the
// edge it crosses; true when nothing is left.
bool CutAway(const TTarget& T, double& X1, double& Y1, double& X2, double& Y2) {
  if (X1 < T.XMin) {
    if (X2 <= T.XMin) return true;
    Y1 += (Y2 - Y1) / (X2 - X1) * (T.XMin - X1);
    X1 = T.XMin;
  } else if (X1 > T.XMax) {
    if (X2 >= T.XMax) return true;
    Y1 += (Y2 - Y1) / (X2 - X1) * (T.XMax - X1);
    X1 = T.XMax;
  }
  if (X2 < T.XMin) {
    Y2 += (Y2 - Y1) / (X2 - X1) * (T.XMin - X2);
    X2 = T.XMin;
  } else if (X2 > T.XMax) {
    Y2 += (Y2 - Y1) / (X2 - X1) * (T.XMax - X2);
    X2 = T.XMax;
  }
  if (Y1 < T.YMin) {
    if (Y2 <= T.YMin) return true;
    X1 += (X2 - X1) / (Y2 - Y1) * (T.YMin - Y1);
    Y1 = T.YMin;
  } else if (Y1 > T.YMax) {
    if (Y2 >= T.YMax) return true;
    X1 += (X2 - X1) / (Y2 - Y1) * (T.YMax - Y1);
    Y1 = T.YMax;
  }
  if (Y2 < T.YMin) {
    X2 += (X2 - X1) / (Y2 - Y1) * (T.YMin - Y2);
    Y2 = T.YMin;
  } else if (Y2 > T.YMax) {
    X2 += (X2 - X1) / (Y2 - Y1) * (T.YMax - Y2);
    Y2 = T.YMax;
  }
  return false;
}

// One line: the ends in 26.6 fixed point, each capped by half a pixel along the major axis, one
// pixel for every pixel centre row (or column) the capped line spans, the minor coordinate stepped
// in 16.16 from the first centre.
void Stroke(const TTarget& T, double RX1, double RY1, double RX2, double RY2) {
  if (CutAway(T, RX1, RY1, RX2, RY2)) return;
  int x1 = static_cast<int>(RX1 * 64.), y1 = static_cast<int>(RY1 * 64.);
  int x2 = static_cast<int>(RX2 * 64.), y2 = static_cast<int>(RY2 * 64.);
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  if (dx < dy) {
    if (y1 > y2) {
      std::swap(y1, y2);
      std::swap(x1, x2);
    }
    const int xinc = FixedDiv(x2 - x1, y2 - y1);
    int x = x1 * 1024 - (xinc >> 1);
    y1 -= 32;
    y2 += 32;
    int y = (y1 + 32) >> 6;
    const int ys = (y2 + 32) >> 6;
    if (y == ys) return;
    x += (y * 64 + (xinc > 0 ? 32 : 0) - y1) * xinc >> 6;
    const TTarget t = T;  // kept in registers: the pixel stores could alias the fields
    for (; y < ys; ++y, x += xinc) Put(t, x >> 16, y);
  } else {
    if (dx == 0) return;
    if (x1 > x2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const int yinc = FixedDiv(y2 - y1, x2 - x1);
    int y = y1 * 1024 - (yinc >> 1);
    x1 -= 32;
    x2 += 32;
    int x = (x1 + 32) >> 6;
    const int xs = (x2 + 32) >> 6;
    if (x == xs) return;
    y += (x * 64 + (yinc > 0 ? 32 : 0) - x1) * yinc >> 6;
    const TTarget t = T;
    for (; x < xs; ++x, y += yinc) Put(t, x, y >> 16);
  }
}

}  // namespace

bool DrawThinLinesDirect(QPainter& Painter, const QPen& Pen, QPainter::CompositionMode Mode,
                         std::span<const QLine> Lines, const QRegion* Clip) {
  const QPaintEngine* engine = Painter.paintEngine();
  QPaintDevice* device = Painter.device();
  if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devType() != QInternal::Image)
    return false;
  QImage& image = *static_cast<QImage*>(device);
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied) return false;
  if (image.width() > kMaxSide || image.height() > kMaxSide || image.devicePixelRatio() != 1.0) return false;
  if (Mode != QPainter::CompositionMode_SourceOver || Painter.opacity() != 1.0 ||
      Painter.testRenderHint(QPainter::Antialiasing))
    return false;
  if (Painter.deviceTransform().type() != QTransform::TxNone || Painter.combinedTransform().type() != QTransform::TxNone)
    return false;
  if (Pen.style() != Qt::SolidLine || Pen.widthF() != 0 || Pen.capStyle() == Qt::FlatCap ||
      Pen.brush().style() != Qt::SolidPattern || Pen.color().alpha() != 255)
    return false;
  if (!engine->systemClip().isEmpty() || Painter.hasClipping() != (Clip != nullptr)) return false;

  const QRect deviceRect(0, 0, image.width(), image.height());
  QRect clip = deviceRect;
  if (Clip) {
    if (Clip->rectCount() != 1) return false;
    clip &= Clip->boundingRect();
    // An empty clip leaves the painter without a pen to blend: it draws nothing, and so it may.
    if (clip.isEmpty()) return false;
  }
  const QColor c = Pen.color();
  TTarget t{reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(image.constBits())),
            image.bytesPerLine() / 4,
            clip.left(),
            clip.top(),
            clip.right(),
            clip.bottom(),
            deviceRect.left() - 1.0,
            deviceRect.right() + 2.0,
            deviceRect.top() - 1.0,
            deviceRect.bottom() + 2.0,
            0xFF000000u | (static_cast<std::uint32_t>(c.red()) << 16) | (static_cast<std::uint32_t>(c.green()) << 8) |
                static_cast<std::uint32_t>(c.blue())};
  for (const QLine& l : Lines) {
    if (l.p1() == l.p2())
      Put(t, l.x1(), l.y1());  // a line of no length is its one pixel
    else
      Stroke(t, l.x1(), l.y1(), l.x2(), l.y2());
  }
  return true;
}

}  // namespace velt
