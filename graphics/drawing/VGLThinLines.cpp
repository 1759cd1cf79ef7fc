#include "VGLThinLines.h"

#include <QImage>
#include <QPaintEngine>

#include <algorithm>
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

inline void PutClipped(const TTarget& T, int X, int Y) {
  if (X < T.Left || X > T.Right || Y < T.Top || Y > T.Bottom) return;
  T.Bits[Y * T.Stride + X] = T.Colour;
}

// A 16.16 quotient, truncated towards zero; a large numerator goes through 64 bits.
inline int FixedDiv(int X, int Y) {
  if (std::abs(X) > 0x7fff) return static_cast<int>(static_cast<std::int64_t>(X) * 65536 / Y);
  return X * 65536 / Y;
}

// One axis of the cut: A is the coordinate cut to [Min, Max], B the other one, moved along the line
// with it; true when the line lies wholly beyond one side.
bool CutAxis(double& A1, double& B1, double& A2, double& B2, double Min, double Max) {
  if (A1 < Min) {
    if (A2 <= Min) return true;
    B1 += (B2 - B1) / (A2 - A1) * (Min - A1);
    A1 = Min;
  } else if (A1 > Max) {
    if (A2 >= Max) return true;
    B1 += (B2 - B1) / (A2 - A1) * (Max - A1);
    A1 = Max;
  }
  if (A2 < Min) {
    B2 += (B2 - B1) / (A2 - A1) * (Min - A2);
    A2 = Min;
  } else if (A2 > Max) {
    B2 += (B2 - B1) / (A2 - A1) * (Max - A2);
    A2 = Max;
  }
  return false;
}

// The part of the line within the widened device rectangle, each end moved along the line onto the
// edge it crosses, first across x, then across y; true when nothing is left.
bool CutAway(const TTarget& T, double& X1, double& Y1, double& X2, double& Y2) {
  return CutAxis(X1, Y1, X2, Y2, T.XMin, T.XMax) || CutAxis(Y1, X1, Y2, X2, T.YMin, T.YMax);
}

// Along the major axis M, from M1 to M2 capped by half a pixel at each end, one pixel for every
// pixel centre the capped line spans; the minor coordinate N stepped in 16.16 from the first centre.
// Put gets the major and the minor pixel coordinate.
template <class TPut>
void Step(int M1, int N1, int M2, int N2, TPut Put) {
  if (M1 > M2) {
    std::swap(M1, M2);
    std::swap(N1, N2);
  }
  const int inc = FixedDiv(N2 - N1, M2 - M1);
  int n = N1 * 1024 - (inc >> 1);
  M1 -= 32;
  M2 += 32;
  int m = (M1 + 32) >> 6;
  const int ms = (M2 + 32) >> 6;
  if (m == ms) return;
  n += (m * 64 + (inc > 0 ? 32 : 0) - M1) * inc >> 6;
  for (; m < ms; ++m, n += inc) Put(m, n >> 16);
}

// One line, its ends in 26.6 fixed point, stepped along its longer extent.
void Stroke(const TTarget& T, double RX1, double RY1, double RX2, double RY2) {
  if (CutAway(T, RX1, RY1, RX2, RY2)) return;
  const int x1 = static_cast<int>(RX1 * 64.), y1 = static_cast<int>(RY1 * 64.);
  const int x2 = static_cast<int>(RX2 * 64.), y2 = static_cast<int>(RY2 * 64.);
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  if (dx == 0 && dy == 0) return;
  const TTarget t = T;  // kept in registers: the pixel stores could alias the fields
  // Every pixel lies within a pixel of the ends' box (the caps reach half a pixel along the line):
  // a line well inside the clip needs no test for each pixel.
  const bool inside = (std::min(x1, x2) >> 6) - 2 >= t.Left && (std::max(x1, x2) >> 6) + 2 <= t.Right &&
                      (std::min(y1, y2) >> 6) - 2 >= t.Top && (std::max(y1, y2) >> 6) + 2 <= t.Bottom;
  auto draw = [&](auto Put) {
    if (dx < dy)
      Step(y1, x1, y2, x2, [&](int Y, int X) { Put(X, Y); });
    else
      Step(x1, y1, x2, y2, Put);
  };
  if (inside)
    draw([&t](int X, int Y) { t.Bits[Y * t.Stride + X] = t.Colour; });
  else
    draw([&t](int X, int Y) { PutClipped(t, X, Y); });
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
  // The painter maps every point through its device transform (world, view and device together).
  if (Painter.deviceTransform().type() != QTransform::TxNone) return false;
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
      PutClipped(t, l.x1(), l.y1());  // a line of no length is its one pixel
    else
      Stroke(t, l.x1(), l.y1(), l.x2(), l.y2());
  }
  return true;
}

}  // namespace velt
