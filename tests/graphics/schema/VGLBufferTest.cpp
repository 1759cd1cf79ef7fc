#include "VGLBuffer.h"

#include "VGLDraw.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <vector>

using namespace velt;

namespace {

// Columns of 10-pixel squares, one world unit a pixel, world Y downward; layer 1 (XOR) holds
// one rubber-band rectangle.
class GridSchema : public TCustomSchema {
 public:
  int Draws = 0;
  bool WithXor = false;
  std::int32_t GetLayerCount() override { return WithXor ? 2 : 1; }
  TLayerAttributes GetLayerAttributes(std::int32_t L) override {
    return L == 0 ? laVisible | laPrintable : laVisible | laXOR;
  }
  std::int32_t GetItemCount(std::int32_t L) override { return L == 0 ? 100 : 1; }
  TXYRect GetItemRect(TWorld*, std::int32_t L, std::int32_t I) override {
    if (L == 1) return TXYRect{20, 20, 60, 50};
    const double x = (I % 10) * 10, y = (I / 10) * 10;
    return TXYRect{x + 1, y + 1, x + 9, y + 9};
  }
  void ItemDraw(TWorld* W, std::int32_t L, std::int32_t I, const TXYRect&) override {
    if (L == 1) {
      W->SetPenColor(clBlack);
      W->RectangleXY(dfPen | dfXor, GetItemRect(W, L, I), false);
      return;
    }
    // (A drawing first runs its items with nothing inked to gather their lines.)
    if (W->Mode() == 0) ++Draws;
    W->SetBrushColor((I * 37) % 2 ? clBlue : clGreen);
    W->RectangleXY(dfBrush, GetItemRect(W, L, I), false);
  }
};

class BufferView : public TSchemaControl {
 public:
  explicit BufferView(int W = 100, int H = 80) : dummy(1, 1, QImage::Format_RGB32), canvas(&dummy) {
    world = std::make_unique<TDrawWorld>(&canvas, nullptr, TDeviceParams{0, 254, 254});
    Place(W, H);
    buffer = std::make_unique<TSchemaBuffer>(this, nullptr);
    buffer->Resize(W, H, true);
  }
  ~BufferView() override { SetSchema(nullptr); }
  void Place(int W, int H) {
    world->SetDeviceRect(TRect{0, 0, W, H}, TXYRect{});
    world->SetMapping(TXYPt{(W - 1) / 2.0 + left, (H - 1) / 2.0}, 0.1, 1, 0);
  }
  TWorld* GetWorld() override { return world.get(); }
  TSchemaEditInterface* GetEditInterface() override { return buffer.get(); }

  QImage dummy;
  TCanvas canvas;
  std::unique_ptr<TDrawWorld> world;
  std::unique_ptr<TSchemaBuffer> buffer;
  double left = 0;
};

// The screen image of a fresh double-buffered view at the same mapping and size.
QImage FreshScreen(GridSchema& S, int W, int H, double Left) {
  BufferView fresh(W, H);
  fresh.left = Left;
  fresh.Place(W, H);
  fresh.SetSchema(&S);
  fresh.buffer->SetTechnology(dtDoubleBuffered);
  fresh.buffer->Paint(TRect{0, 0, W, H});
  QImage img = fresh.buffer->ScreenImage().copy();
  fresh.SetSchema(nullptr);
  return img;
}

}  // namespace

TEST(SchemaBuffer, BackgroundReadsBackAsDoubleBuffered) {
  BufferView V;
  V.buffer->SetTechnology(dtBackground);
  EXPECT_EQ(V.buffer->Technology(), dtDoubleBuffered);
  EXPECT_TRUE(V.buffer->Allocated());
  V.buffer->SetTechnology(dtSimple);
  EXPECT_FALSE(V.buffer->Allocated());
}

TEST(SchemaBuffer, ScrollingOnePixelDrawsOnlyTheStrip) {
  GridSchema S;
  BufferView V;
  V.SetSchema(&S);
  V.buffer->SetTechnology(dtDoubleBuffered);
  V.buffer->Paint(TRect{0, 0, 100, 80});
  S.Draws = 0;
  // The centre moves one unit right: the picture moves one pixel left and the right column of
  // pixels is uncovered. Only the last column of squares (x 91..99, widened by a pixel) reaches it.
  const TXYPt oldCentre = V.world->GetCentre();
  V.left = 1;
  V.Place(100, 80);
  V.buffer->Scroll(oldCentre, V.world->GetCentre());
  EXPECT_EQ(S.Draws, 8);  // the 8 rows of the last column
  EXPECT_EQ(V.buffer->ScreenImage(), FreshScreen(S, 100, 80, 1));
}

TEST(SchemaBuffer, GrowingRendersOnlyTheNewStripAndShrinkingNothing) {
  GridSchema S;
  BufferView V(80, 80);
  V.SetSchema(&S);
  V.buffer->SetTechnology(dtDoubleBuffered);
  V.buffer->Paint(TRect{0, 0, 80, 80});
  S.Draws = 0;
  V.Place(90, 80);
  V.left = 0;
  V.world->SetMapping(TXYPt{(80 - 1) / 2.0 + 5, (80 - 1) / 2.0}, 0.1, 1, 0);  // keep pixel 0 on unit 0
  V.buffer->Resize(90, 80, true);
  // x 80..90 is met by the squares of column 8 (81..89) and, widened, column 7 (ends at 79 + 1).
  EXPECT_EQ(S.Draws, 16);
  S.Draws = 0;
  V.buffer->Resize(70, 60, true);
  EXPECT_EQ(S.Draws, 0);
}

TEST(SchemaBuffer, XorItemDrawnTwiceLeavesNoTrace) {
  GridSchema S;
  S.WithXor = true;
  BufferView V;
  V.SetSchema(&S);
  V.buffer->SetTechnology(dtDoubleBuffered);
  V.buffer->Paint(TRect{0, 0, 100, 80});
  const QImage before = V.buffer->ScreenImage().copy();
  EXPECT_NE(before, V.buffer->BufferImage());  // the XOR layer is on screen only
  S.XorItem(1, 0);
  EXPECT_NE(V.buffer->ScreenImage(), before);
  S.XorItem(1, 0);
  EXPECT_EQ(V.buffer->ScreenImage(), before);
}

TEST(SchemaBuffer, RedrawItemRepaintsWithoutTheItemOnlyWhenDoubleBuffered) {
  GridSchema S;
  BufferView V;
  V.SetSchema(&S);
  V.buffer->SetTechnology(dtDoubleBuffered);
  V.buffer->Paint(TRect{0, 0, 100, 80});
  S.RedrawItem(0, 11);  // square at (11..19, 11..19)
  EXPECT_EQ(V.buffer->ScreenImage().pixel(15, 15), 0xFFFFFFFFu);
  // Simple drawing paints at the next flush, when the item is drawn again.
  V.buffer->SetTechnology(dtSimple);
  S.RedrawItem(0, 11);
  V.buffer->Flush();
  EXPECT_NE(V.buffer->ScreenImage().pixel(15, 15), 0xFFFFFFFFu);
}

TEST(SchemaBuffer, ViewerCopiesTheScreenImage) {
  GridSchema S;
  BufferView V;
  V.SetSchema(&S);
  TSchemaViewer viewer(nullptr, [&] { return V.buffer.get(); });
  viewer.resize(100, 80);
  V.buffer->InvalidateRect(V.world->GetDrawWorldRect());
  const QImage shown = viewer.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, V.buffer->ScreenImage());
}
