/*
 * Checks how a static view maps its picture to its size: it fits the picture at the first sizing,
 * and on later growth keeps the scale and centre or the visible range, depending on ZoomMode.
 * BoxSchema draws one rectangle of known size, so scales and colours can be predicted. Without a
 * schema the view shows only its paper.
 */
#include "VGLViewS.h"

#include <gtest/gtest.h>

using namespace velt;

namespace {

// One filled rectangle of 40 x 20 world units; the view fits it when it is first sized.
class BoxSchema : public TCustomSchema {
 public:
  std::int32_t GetLayerCount() override { return 1; }
  std::int32_t GetItemCount(std::int32_t) override { return 1; }
  void InitializeWorld(TWorld* World) override { InitializeWorldMapping(World, 0, 0); }
  void ItemDraw(TWorld* W, std::int32_t, std::int32_t, const TXYRect&) override {
    W->SetBrushColor(clBlue);
    W->RectangleXY(dfBrush, TXYRect{0, 0, 40, 20}, true);
  }
};

// True when Inner lies within Outer, give or take Tol on each side; both rectangles need X1 <= X2
// and Y1 <= Y2.
bool Inside(const TXYRect& Outer, const TXYRect& Inner, double Tol) {
  return Inner.X1 >= Outer.X1 - Tol && Inner.Y1 >= Outer.Y1 - Tol && Inner.X2 <= Outer.X2 + Tol &&
         Inner.Y2 <= Outer.Y2 + Tol;
}

}  // namespace

TEST(StaticSchemaView, FirstSizeFitsThePicture) {
  BoxSchema S;
  TCustomStaticSchemaView V;
  V.SetSchema(&S);
  V.resize(200, 100);
  V.show();
  V.Buffer().Flush();  // simple drawing composes at the viewer's next paint
  const QImage& img = V.Buffer().ScreenImage();
  ASSERT_EQ(img.size(), QSize(200, 100));
  EXPECT_EQ(QColor(img.pixel(100, 50)), QColor(Qt::blue));
  // 40 x 20 in 200 x 100: the picture fills the view in both directions.
  const TRect P = V.GetWorld()->WorldRectToPixels(TXYRect{0, 0, 40, 20});
  // Both have the ratio 2:1, so the scale is 5 pixels a unit and 40 units span about 200 pixels.
  EXPECT_NEAR(P.Right - P.Left, 199, 2);
}

TEST(StaticSchemaView, GrowingKeepsCentreOrRangeAndMovesPixelsRight) {
  for (TZoomMode mode : {zmCenter, zmRange}) {
    BoxSchema S;
    TCustomStaticSchemaView V;
    V.ZoomMode = mode;
    V.SetDrawTechnology(dtBackground);
    // The view does not take up background drawing; the request ends as double buffering.
    EXPECT_EQ(V.DrawTechnology(), dtDoubleBuffered);
    V.SetSchema(&S);
    V.resize(200, 100);
    V.show();
    const TXYPt centre = V.GetWorld()->GetCentre();
    const double scale = V.GetWorld()->GetScale();
    const TXYRect visible = V.GetWorld()->GetWorldRect();
    V.resize(300, 160);
    const TXYPt px = V.GetWorld()->GetPixelSize();
    if (mode == zmCenter) {
      EXPECT_DOUBLE_EQ(V.GetWorld()->GetScale(), scale);
      EXPECT_NEAR(V.GetWorld()->GetCentre().X, centre.X, px.X);
      EXPECT_NEAR(V.GetWorld()->GetCentre().Y, centre.Y, px.Y);
    } else {
      EXPECT_NE(V.GetWorld()->GetScale(), scale);
      // Width grows by 1.5 and height by 1.6, so the old range can be enlarged and still fit.
      EXPECT_TRUE(Inside(V.GetWorld()->GetWorldRect(), visible, px.X));
    }
    // What was moved and extended equals a picture drawn from scratch.
    const QImage moved = V.Buffer().ScreenImage().copy();
    V.Buffer().RefreshAll();
    EXPECT_EQ(moved, V.Buffer().ScreenImage()) << "zoom mode " << int(mode);
  }
}

TEST(StaticSchemaView, WithoutSchemaShowsPaperAtTheDefaultMapping) {
  TCustomStaticSchemaView V;
  // The low byte is red: red and green are full here, blue is zero.
  V.SetPaperColor(0x00FFFF);  // yellow
  V.resize(60, 40);
  V.show();
  EXPECT_EQ(V.GetWorld()->GetScale(), 10);
  EXPECT_EQ(QColor(V.Buffer().ScreenImage().pixel(30, 20)), QColor(Qt::yellow));
}
