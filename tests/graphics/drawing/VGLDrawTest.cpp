// The drawing world on an image: which pixels lines and rectangles cover, not-xor figures and
// xor marks that vanish when drawn twice, hatches cut to areas with holes (by clip region on the
// screen, by the stroke list for printers) and rotated texts inside their measured boxes.

#include "GraphicsTestUtil.h"
#include "VGLDraw.h"
#include "VGLFill.h"
#include "HXOPoly.h"
#include "VGLLines.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace velt {
namespace {

using test::CountNonWhite;
using test::DrawImage;
using test::IsWhite;

TEST(DrawWorld, ThinSolidLinePaintsItsLastPixel) {
  DrawImage d(20, 10);
  d.PixelMapping();
  d.world->LineXY(dfPen, TXYPt{0, 0}, TXYPt{5, 0}, true);
  EXPECT_EQ(CountNonWhite(d.image), 6);
  for (int x = 0; x <= 5; ++x) EXPECT_FALSE(IsWhite(d.image, x, 0)) << x;
  // Not-xor: each pixel is inverted once, the last one too (not twice, which would leave it).
  struct Case {
    TXYPt a, b;
    int pixels;
  };
  const Case lines[] = {{{0, 3}, {5, 3}, 6}, {{0, 5}, {4, 9}, 5}, {{12, 9}, {12, 4}, 6}, {{19, 9}, {14, 9}, 6}};
  for (const auto& [a, b, pixels] : lines) {
    const int before = CountNonWhite(d.image);
    d.world->LineXY(dfPen | dfXor, a, b, true);
    EXPECT_EQ(CountNonWhite(d.image) - before, pixels);
    EXPECT_FALSE(IsWhite(d.image, static_cast<int>(b.X), static_cast<int>(b.Y)));
  }
}

TEST(DrawWorld, LineDrawsWithoutPenFlagLineToDoesNot) {
  DrawImage d(20, 10);
  d.PixelMapping();
  d.world->LineXY(0, TXYPt{0, 2}, TXYPt{5, 2}, true);
  EXPECT_EQ(CountNonWhite(d.image), 6);
  d.world->MoveToXY(TXYPt{0, 5});
  d.world->LineTo(0, WorldPt(TXYPt{5, 5}), true);
  EXPECT_EQ(CountNonWhite(d.image), 6);
  d.world->LineTo(dfPen, WorldPt(TXYPt{5, 8}), true);
  EXPECT_FALSE(IsWhite(d.image, 5, 8));
  EXPECT_FALSE(IsWhite(d.image, 5, 6));
}

TEST(DrawWorld, RectanglesCoverBothCornerPixels) {
  for (const std::uint8_t flags : {dfPen, dfBrush, std::uint8_t(dfPen | dfBrush)}) {
    DrawImage d(20, 12);
    d.PixelMapping();
    d.world->SetBrushColor(clRed);
    d.world->RectangleXY(flags, TXYRect{2, 3, 10, 7}, true);
    SCOPED_TRACE(static_cast<int>(flags));
    EXPECT_FALSE(IsWhite(d.image, 2, 3));
    EXPECT_FALSE(IsWhite(d.image, 10, 7));
    EXPECT_FALSE(IsWhite(d.image, 10, 3));
    EXPECT_TRUE(IsWhite(d.image, 11, 7));
    EXPECT_TRUE(IsWhite(d.image, 10, 8));
    EXPECT_TRUE(IsWhite(d.image, 1, 3));
    EXPECT_TRUE(IsWhite(d.image, 2, 2));
  }
}

TEST(DrawWorld, PenDotIsOnePixelOrAWideDot) {
  DrawImage d(20, 20);
  d.PixelMapping();
  d.world->PenDotXY(TXYPt{5, 5}, true);
  EXPECT_EQ(CountNonWhite(d.image), 1);
  d.world->SetPenWidth(UnitsValue(unPixels, 5));
  d.world->PenDotXY(TXYPt{12, 12}, true);
  EXPECT_GT(CountNonWhite(d.image), 9);
  EXPECT_TRUE(IsWhite(d.image, 12, 16));
}

// Everything drawn with dfXor, and every mark, drawn twice leaves a coloured background as it was.
TEST(DrawWorld, XorFiguresAndMarksDrawnTwiceRestoreTheImage) {
  DrawImage d(80, 60);
  d.PixelMapping();
  {
    QPainter& p = d.canvas->Painter();
    p.fillRect(0, 0, 40, 60, QColor(30, 120, 200));
    p.fillRect(40, 0, 40, 30, QColor(250, 200, 10));
  }
  QImage marks(15, 15, QImage::Format_RGB32);
  marks.fill(QColor(0, 255, 128));
  RegisterMarkBitmap("TEST_MARKS", marks);
  const QImage before = d.Snapshot();
  TDrawWorld& w = *d.world;
  w.SetPenColor(clRed);
  w.SetBrushColor(clBlue);
  w.SetTextFont(MakeTextFont("Arial", 1, 0, UnitsValue(unPixels, 14), UnitsValue(unWorld, 0), clBlack));
  const std::vector<TXYPt> poly{{5, 5}, {70, 10}, {40, 55}};
  for (int pass = 0; pass < 2; ++pass) {
    w.LineXY(dfPen | dfXor, TXYPt{1, 1}, TXYPt{70, 40}, true);
    w.RectangleXY(dfPen | dfBrush | dfXor, TXYRect{10, 10, 30, 25}, true);
    w.CircleXY(dfPen | dfXor, TXYPt{50, 30}, 12, true);
    w.PolygonPts(dfPen | dfBrush | dfXor, poly, true);
    w.ArcXY(dfPen | dfXor, TXYPt{40, 30}, 20, 0.3, 2.5, true);
    w.TextOutline(dfPen | dfXor, WorldPt(TXYPt{5, 40}), "Xor", true);
    w.BitmapMark(WorldPt(TXYPt{60, 50}), TBitmapStrip{"TEST_MARKS", 5, 5, 3}, 1);
    w.RectMarks(WorldRect(TXYRect{20, 20, 50, 45}), TBitmapMarks{"TEST_MARKS", 5, 5});
    if (pass == 0) {
      EXPECT_NE(d.Snapshot(), before);
    }
  }
  EXPECT_EQ(d.Snapshot(), before);
}

std::unique_ptr<TFill> Hatch45() {
  TLineStyle solid;
  InitLineStyle(0, solid);
  std::vector<std::unique_ptr<TLine>> lines;
  lines.push_back(std::make_unique<TLine>(solid));
  TVarLength spacing, shift;
  FixedVarLength(UnitsValue(unWorld, 4), spacing);
  FixedVarLength(UnitsValue(unWorld, 0), shift);
  std::vector<std::unique_ptr<TFillPattern>> patterns;
  patterns.push_back(std::make_unique<TFillPattern>(spacing, M_PI / 4, shift, std::move(lines)));
  return std::make_unique<TFill>(std::move(patterns));
}

bool IsRed(const QImage& Image, int X, int Y) { return (Image.pixel(X, Y) & 0xFFFFFF) == 0xFF0000; }

// The hatch stays inside the outer square and outside the hole, on the screen (clip region) and
// on a printer (strokes cut geometrically).
TEST(DrawWorld, HatchStaysInsideAPolygonWithAHole) {
  for (const int tag : {0, 1}) {
    DrawImage d(100, 100, 254, 254, tag);
    d.PixelMapping();
    d.world->SetTextColor(clRed);
    d.world->SetTextHeight(UnitsValue(unWorld, 0));
    const TXYPtList outer(std::vector<TXYPt>{{10, 10}, {90, 10}, {90, 90}, {10, 90}});
    const THXPolygon hole{{40, 40}, {60, 40}, {60, 60}, {40, 60}};
    const THXPolygon* holes[] = {&hole};
    auto fill = Hatch45();
    d.world->FillPolygonWithHolesXY(0, *fill, outer, holes, true);
    int red = 0, stray = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        if (IsWhite(d.image, x, y)) continue;
        ++red;
        const bool inOuter = x >= 9 && x <= 91 && y >= 9 && y <= 91;
        const bool inHole = x > 41 && x < 59 && y > 41 && y < 59;
        if (!inOuter || inHole || !IsRed(d.image, x, y)) ++stray;
      }
    SCOPED_TRACE(tag);
    EXPECT_GT(red, 300);
    EXPECT_EQ(stray, 0);
    EXPECT_TRUE(IsWhite(d.image, 50, 50));
  }
}

// A rotated text's measured box holds every pixel the text paints.
TEST(DrawWorld, RotatedTextStaysInItsBox) {
  DrawImage d(200, 200);
  d.PixelMapping();
  TDrawWorld& w = *d.world;
  w.SetTextFont(MakeTextFont("Arial", 1, 0, UnitsValue(unPixels, 20), UnitsValue(unWorld, 0), clBlack));
  w.SetTextAngle(M_PI / 6);
  w.SetTextAlign(TextAlign(1, 3));
  const TXYPt anchor{100, 100};
  w.TextOutXY(anchor, "Příčná", true);
  const TRect box = w.WorldRectToPixels(w.TextRectXY(anchor, "Příčná"));
  int inside = 0, outside = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      if (IsWhite(d.image, x, y)) continue;
      const bool in = x >= box.Left - 1 && x <= box.Right + 1 && y >= box.Top - 1 && y <= box.Bottom + 1;
      (in ? inside : outside)++;
    }
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
}

TEST(DrawWorld, ForcedGridIsThinnedToEveryKthPoint) {
  DrawImage d(101, 101);
  d.PixelMapping();
  TGridRec g{TXYPt{0, 0}, TXYPt{10, 10}, UnitsValue(unPixels, 15), false};
  d.world->GridXY(g, TXYRect{0, 0, 100, 100});
  EXPECT_EQ(CountNonWhite(d.image), 0);  // the steps are denser than the minimum distance
  g.Inflate = true;
  d.world->GridXY(g, TXYRect{0, 0, 100, 100});
  // k = trunc((10 + 15) / 10) = 2: points at 0, 20, ..., 100 in both directions.
  EXPECT_EQ(CountNonWhite(d.image), 36);
  EXPECT_FALSE(IsWhite(d.image, 20, 40));
  EXPECT_TRUE(IsWhite(d.image, 10, 10));
}

// A figure whose pixels leave the device's 32-bit coordinates is drawn up to the canvas edge
// instead of raising; a value that is not a number is drawn off the canvas, not refused.
TEST(DrawWorld, FiguresBeyondTheDeviceCoordinatesReachTheCanvasEdge) {
  for (const double far : {3e9, 2147483647.0, 1e90}) {
    DrawImage d(20, 20);
    d.PixelMapping();
    d.world->SetBrushColor(clRed);
    EXPECT_NO_THROW(d.world->RectangleXY(dfBrush, TXYRect{2, 2, far, 4}, true)) << far;
    EXPECT_FALSE(IsWhite(d.image, 19, 3)) << far;
    EXPECT_TRUE(IsWhite(d.image, 1, 3)) << far;
  }
  DrawImage d(20, 20);
  d.PixelMapping();
  d.world->SetBrushColor(clRed);
  EXPECT_NO_THROW(d.world->RectangleXY(dfPen | dfBrush, TXYRect{0, 0, std::nan(""), 10}, true));
  d.world->RectangleXY(dfBrush, TXYRect{2, 2, 4, 4}, true);
  EXPECT_FALSE(IsWhite(d.image, 3, 3));
}

TEST(DrawWorld, MeasuringModesPaintNothing) {
  DrawImage d(50, 50);
  d.PixelMapping();
  d.world->BeginBounds();
  d.world->LineXY(dfPen, TXYPt{0, 0}, TXYPt{40, 40}, true);
  d.world->TextOutXY(TXYPt{10, 10}, "abc", true);
  d.world->EndBounds();
  d.world->BeginExtent();
  d.world->CircleXY(dfPen, TXYPt{20, 20}, 5, true);
  d.world->EndExtent();
  EXPECT_EQ(CountNonWhite(d.image), 0);
}

}  // namespace
}  // namespace velt
