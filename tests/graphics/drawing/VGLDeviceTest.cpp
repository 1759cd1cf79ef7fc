// The drawing world's owner and its other devices: the drawing-pass notifications and the
// simplified-drawing repaint, and a picture (kind 3) whose hatch is cut into strokes.

#include "GraphicsTestUtil.h"
#include "HXOPoly.h"
#include "VGLDraw.h"
#include "VGLFill.h"

#include <QBuffer>
#include <QSvgGenerator>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace velt {
namespace {

struct RecordingOwner : TWorldOwner {
  void Perform(std::uint32_t Msg, std::int32_t WParam, std::int32_t) override { messages.push_back({Msg, WParam}); }
  TColor GetPaperColor() const override { return clWhite; }
  bool InvalidateWorldRect(const TXYRect& R) override {
    invalidated.push_back(R);
    return true;
  }
  std::vector<std::pair<std::uint32_t, std::int32_t>> messages;
  std::vector<TXYRect> invalidated;
};

TEST(WorldOwner, DrawingPassesAndSimplifiedDrawingReachTheOwner) {
  QImage image(50, 40, QImage::Format_RGB32);
  TCanvas canvas(&image);
  RecordingOwner owner;
  TDrawWorld world(&canvas, &owner, TDeviceParams{0, 96, 96});
  world.SetDeviceRect(TRect{0, 0, 50, 40}, TXYRect{});
  world.BeginDraw(TXYRect{}, dtDirect);
  world.EndDraw(dtDirect);
  ASSERT_EQ(owner.messages.size(), 2u);
  EXPECT_EQ(owner.messages[0], std::make_pair(WM_VGL_BEGINDRAW, std::int32_t{dtDirect}));
  EXPECT_EQ(owner.messages[1], std::make_pair(WM_VGL_ENDDRAW, std::int32_t{dtDirect}));
  EXPECT_FALSE(canvas.Clipped());  // the pass's clip is gone again
  // Two holders of the drag state: the view is drawn again when the first begins and when the
  // last ends; an end more than the begins changes nothing.
  world.BeginSimplified();
  EXPECT_TRUE(world.Simplified());
  world.BeginSimplified();
  EXPECT_EQ(owner.invalidated.size(), 1u);
  world.EndSimplified();
  EXPECT_TRUE(world.Simplified());
  EXPECT_EQ(owner.invalidated.size(), 1u);
  world.EndSimplified();
  EXPECT_FALSE(world.Simplified());
  world.EndSimplified();
  EXPECT_FALSE(world.Simplified());
  ASSERT_EQ(owner.invalidated.size(), 2u);
  world.BeginSimplified();
  EXPECT_TRUE(world.Simplified());
  world.EndSimplified();
  EXPECT_EQ(owner.invalidated.size(), 4u);
  const TXYRect whole = world.GetDrawWorldRect();
  EXPECT_EQ(owner.invalidated[0].X2, whole.X2);
  EXPECT_EQ(world.GetPaperColor(), clWhite);
  TDrawWorld alone(&canvas, nullptr, TDeviceParams{0, 96, 96});
  EXPECT_EQ(alone.GetPaperColor(), clNone);
}

// A picture gets no raster operations and a hatch of strokes cut to the area.
TEST(PictureDevice, HatchIsWrittenAsStrokesInsideTheArea) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(200, 200));
  svg.setResolution(254);
  {
    TCanvas canvas(&svg);
    TDrawWorld world(&canvas, nullptr, TDeviceParams{3, 254, 254});
    world.SetDeviceRect(TRect{0, 0, 200, 200}, TXYRect{});
    world.SetMapping(TXYPt{99.5, 99.5}, 0.1, 1, 0);
    world.SetTextColor(clRed);
    TLineStyle solid;
    InitLineStyle(0, solid);
    std::vector<std::unique_ptr<TLine>> lines;
    lines.push_back(std::make_unique<TLine>(solid));
    TVarLength spacing;
    FixedVarLength(UnitsValue(unWorld, 10), spacing);
    std::vector<std::unique_ptr<TFillPattern>> patterns;
    patterns.push_back(std::make_unique<TFillPattern>(spacing, 0, TVarLength{}, std::move(lines)));
    TFill fill(std::move(patterns));
    world.FillPolygonPts(dfXor, fill, std::vector<TXYPt>{{20, 20}, {180, 20}, {180, 180}, {20, 180}}, true);
  }
  const QString text = QString::fromUtf8(buffer.data());
  // Rows at y = 30, 40, ..., 170 (y = 20 and 180 lie on the border and are cut to points).
  EXPECT_GE(text.count(QStringLiteral("polyline")) + text.count(QStringLiteral("<path")), 15);
  EXPECT_FALSE(text.contains(QStringLiteral("mix-blend")));
}

}  // namespace
}  // namespace velt
