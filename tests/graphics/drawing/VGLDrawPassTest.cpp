// Within a drawing pass the drawing world keeps the painter's state from figure to figure and
// holds back runs of thin lines; whoever asks for the canvas must find the lines drawn and the
// painter as a figure-by-figure world would have left it.

#include "GraphicsTestUtil.h"
#include "VGLDraw.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace velt {
namespace {

using test::DrawImage;
using test::IsWhite;

TEST(DrawWorldPass, CanvasFindsHeldLinesDrawnAndThePainterAsOthersLeftIt) {
  DrawImage d(40, 20);
  d.PixelMapping();
  d.world->BeginDraw(d.world->GetWorldRect(), dtDirect);
  // A pen selected into the painter directly outlines a figure drawn with dfPen, as before.
  const QPen green(QColor(0, 255, 0), 0);
  d.world->Canvas().Painter().setPen(green);
  d.world->SetBrushColor(clRed);
  d.world->RectangleXY(dfPen | dfBrush, TXYRect{2, 2, 8, 8}, true);
  for (int i = 0; i < 5; ++i) d.world->LineXY(dfPen, TXYPt{10.0 + i, 2}, TXYPt{10.0 + i, 8}, true);
  d.world->SetBrushColor(clBlue);  // set and set back: nothing changes on the canvas
  d.world->SetBrushColor(clRed);
  const QPainter& p = d.world->Canvas().Painter();
  EXPECT_EQ(p.pen(), green);  // the lines' canvas pen and the figure's state are gone again
  EXPECT_EQ(p.brush().color(), QColor(255, 0, 0));
  EXPECT_EQ(d.image.pixel(2, 2), qRgb(0, 255, 0));
  EXPECT_EQ(d.image.pixel(5, 5), qRgb(255, 0, 0));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(d.image.pixel(10 + i, 5), qRgb(0, 0, 0)) << i;
  // A line held at the end of the pass is drawn by EndDraw.
  d.world->SetPenColor(clBlue);
  d.world->LineXY(dfPen, TXYPt{20, 2}, TXYPt{30, 2}, true);
  d.world->EndDraw(dtDirect);
  EXPECT_EQ(d.image.pixel(25, 2), qRgb(0, 0, 255));
  EXPECT_EQ(d.canvas->Painter().pen().color(), QColor(0, 0, 255));  // the setter selected it
  EXPECT_TRUE(IsWhite(d.image, 35, 10));
}

}  // namespace
}  // namespace velt
