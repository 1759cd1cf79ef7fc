// Thin solid lines written straight into an image must land on exactly the pixels the painter's own
// drawLines gives them, line by line, wherever the line lies (inside, across an edge or a corner,
// far off the device, of no length) and under a rectangular clip; anything else is left to the
// painter untouched.

#include "VGLThinLines.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace velt {
namespace {

constexpr int kW = 61, kH = 43;

QPen ThinPen(QColor C = QColor(10, 20, 200)) {
  QPen pen(C);
  pen.setWidth(0);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

// The image both ways: the painter's drawLines and the direct writing, each from white.
struct TBoth {
  QImage painted, written;
  bool accepted = false;
};

TBoth DrawBoth(const std::vector<QLine>& Lines, const QRegion* Clip = nullptr, const QPen& Pen = ThinPen(),
               QImage::Format Format = QImage::Format_RGB32) {
  TBoth r{QImage(kW, kH, Format), QImage(kW, kH, Format)};
  r.painted.fill(Qt::white);
  r.written.fill(Qt::white);
  {
    QPainter p(&r.painted);
    if (Clip) p.setClipRegion(*Clip);
    p.setPen(Pen);
    p.drawLines(Lines.data(), static_cast<int>(Lines.size()));
  }
  QPainter p(&r.written);
  if (Clip) p.setClipRegion(*Clip);
  r.accepted = DrawThinLinesDirect(p, Pen, QPainter::CompositionMode_SourceOver, Lines, Clip);
  return r;
}

// The first pixel where the two differ, as text for the failure message.
std::string FirstDifference(const QImage& A, const QImage& B) {
  for (int y = 0; y < A.height(); ++y)
    for (int x = 0; x < A.width(); ++x)
      if (A.pixel(x, y) != B.pixel(x, y))
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return {};
}

TEST(ThinLinesDirect, SamePixelsAsThePainterForLinesOfEveryKind) {
  const QLine cases[] = {
      {5, 5, 40, 5},       {40, 5, 5, 5},        {7, 3, 7, 30},        {7, 30, 7, 3},     // axis-aligned
      {2, 2, 30, 30},      {30, 30, 2, 2},       {30, 2, 2, 30},       {2, 30, 30, 2},    // diagonals
      {3, 4, 50, 11},      {50, 11, 3, 4},       {3, 4, 10, 40},       {10, 40, 3, 4},    // shallow, steep
      {1, 1, 2, 2},        {1, 1, 2, 1},         {9, 9, 9, 9},         {0, 0, 0, 0},      // short, no length
      {-20, 10, 80, 20},   {10, -20, 20, 80},    {-5, -5, 70, 50},     {70, -9, -9, 50},  // across the edges
      {-1, 0, -1, 40},     {kW, 0, kW, 40},      {0, -1, 60, -1},      {0, kH, 60, kH},   // just outside
      {kW - 1, 0, kW - 1, kH - 1}, {0, kH - 1, kW - 1, kH - 1},                            // on the last pixels
      {-100, -100, -50, -50}, {100, 100, 200, 300}, {-3, 50, 70, 50},  {-40, -40, -40, 90},  // wholly outside
      {-16777216, 20, 16777216, 21}, {30, -16777216, 31, 16777216},                          // clamped far ends
      {-16777216, -16777216, 16777216, 16777216}, {5, 7, 16777216, 9},
  };
  for (const QLine& l : cases) {
    const TBoth r = DrawBoth({l});
    ASSERT_TRUE(r.accepted);
    EXPECT_EQ(r.painted, r.written) << l.x1() << "," << l.y1() << " - " << l.x2() << "," << l.y2() << " first at "
                                    << FirstDifference(r.painted, r.written);
  }
}

TEST(ThinLinesDirect, SamePixelsForRandomLinesAloneAndInOneRun) {
  std::mt19937 gen(74);
  std::uniform_int_distribution<int> near(-30, 90), far(-3000, 3000);
  std::vector<QLine> all;
  for (int i = 0; i < 3000; ++i) {
    const bool wide = i % 5 == 0;
    auto pick = [&] { return wide ? far(gen) : near(gen); };
    const QLine l(pick(), pick(), pick(), pick());
    all.push_back(l);
    const TBoth r = DrawBoth({l});
    ASSERT_TRUE(r.accepted);
    ASSERT_EQ(r.painted, r.written) << l.x1() << "," << l.y1() << " - " << l.x2() << "," << l.y2() << " first at "
                                    << FirstDifference(r.painted, r.written);
  }
  // One run of many lines, over a premultiplied image too.
  for (QImage::Format f : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    const TBoth r = DrawBoth(all, nullptr, ThinPen(QColor(255, 128, 0)), f);
    ASSERT_TRUE(r.accepted);
    EXPECT_EQ(r.painted, r.written) << FirstDifference(r.painted, r.written);
  }
}

TEST(ThinLinesDirect, RectangularClipCutsAsThePainterDoes) {
  const QRegion clip(QRect(10, 8, 30, 20));
  std::mt19937 gen(7);
  std::uniform_int_distribution<int> c(-20, 80);
  std::vector<QLine> lines{{0, 0, 60, 42}, {12, -5, 12, 60}, {-5, 8, 70, 8}, {39, 27, 39, 27}, {9, 7, 9, 7}};
  for (int i = 0; i < 400; ++i) lines.emplace_back(c(gen), c(gen), c(gen), c(gen));
  for (const QLine& l : lines) {
    const TBoth r = DrawBoth({l}, &clip);
    ASSERT_TRUE(r.accepted);
    ASSERT_EQ(r.painted, r.written) << l.x1() << "," << l.y1() << " - " << l.x2() << "," << l.y2();
  }
}

TEST(ThinLinesDirect, DeclinesWhatItDoesNotReproduceAndLeavesTheImageAlone) {
  const std::vector<QLine> lines{{0, 0, 60, 42}};
  QPen flat = ThinPen();
  flat.setCapStyle(Qt::FlatCap);
  QPen dashed = ThinPen();
  dashed.setStyle(Qt::DashLine);
  QPen wide = ThinPen();
  wide.setWidth(2);
  const QRegion twoRects = QRegion(QRect(0, 0, 10, 10)) + QRegion(QRect(30, 20, 10, 10));
  struct TCase {
    const char* name;
    QPen pen;
    const QRegion* clip;
    QImage::Format format;
  } cases[] = {
      {"flat caps", flat, nullptr, QImage::Format_RGB32},
      {"dashes", dashed, nullptr, QImage::Format_RGB32},
      {"wide", wide, nullptr, QImage::Format_RGB32},
      {"translucent", ThinPen(QColor(0, 0, 255, 128)), nullptr, QImage::Format_RGB32},
      {"two clip rectangles", ThinPen(), &twoRects, QImage::Format_RGB32},
      {"another format", ThinPen(), nullptr, QImage::Format_RGB888},
  };
  for (const TCase& k : cases) {
    const TBoth r = DrawBoth(lines, k.clip, k.pen, k.format);
    EXPECT_FALSE(r.accepted) << k.name;
    QImage white(kW, kH, k.format);
    white.fill(Qt::white);
    EXPECT_EQ(r.written, white) << k.name;
  }
  // A transform, a composition mode other than painting over, anti-aliasing.
  QImage image(kW, kH, QImage::Format_RGB32);
  image.fill(Qt::white);
  const QImage white = image;
  {
    QPainter p(&image);
    p.translate(3, 0);
    EXPECT_FALSE(DrawThinLinesDirect(p, ThinPen(), QPainter::CompositionMode_SourceOver, lines, nullptr));
  }
  {
    QPainter p(&image);
    EXPECT_FALSE(DrawThinLinesDirect(p, ThinPen(), QPainter::RasterOp_NotSourceXorDestination, lines, nullptr));
    p.setRenderHint(QPainter::Antialiasing);
    EXPECT_FALSE(DrawThinLinesDirect(p, ThinPen(), QPainter::CompositionMode_SourceOver, lines, nullptr));
  }
  EXPECT_EQ(image, white);
}

}  // namespace
}  // namespace velt
