#include "SchemaViewTestUtil.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace velt;

namespace {

// A top ruler whose bitmap is 300 pixels wide: bitmap x = 10 * value at the world range 0 .. 30.
struct TopRuler {
  TSchemaRuler R{nullptr, 1};
  TopRuler() {
    R.resize(302, 21);
    R.SetPixelRange(1, 301);
  }
};

}  // namespace

TEST(SchemaRuler, SubdivisionsAndLabelThinningFollowTheStepLength) {
  const struct {
    double pixels;
    int subdivisions;
  } steps[] = {{10, 1}, {11.9, 1}, {12, 2}, {23.9, 2}, {24, 4}, {29.9, 4}, {30, 5}, {59.9, 5}, {60, 10}, {99, 10}};
  for (const auto& s : steps) EXPECT_EQ(RulerSubdivisions(s.pixels), s.subdivisions) << s.pixels;
  EXPECT_EQ(RulerLabelEvery(70, 30), 3);  // labels of 70 pixels at a 30-pixel step
  EXPECT_EQ(RulerLabelEvery(60, 30), 2);
  EXPECT_EQ(RulerLabelEvery(10, 30), 1);
}

TEST(SchemaRuler, ScaleFromTheWorldRange) {
  TopRuler T;
  T.R.SetWorldRange(0, 30);  // 10 pixels a unit
  ASSERT_TRUE(T.R.Valid());
  EXPECT_DOUBLE_EQ(T.R.PixelsPerUnit(), 10);
  EXPECT_EQ(T.R.DecadeExp(), 0);
  EXPECT_DOUBLE_EQ(T.R.DecadePixels(), 10);
  EXPECT_EQ(T.R.Subdivisions(), 1);  // a 10-pixel major step
  T.R.SetWorldRange(0, 5);          // 60 pixels a unit
  EXPECT_EQ(T.R.Subdivisions(), 10);
  // Ten times closer: the same pattern one decade finer; ten times farther: one decade coarser.
  T.R.SetWorldRange(0, 0.5);
  EXPECT_EQ(T.R.DecadeExp(), -1);
  EXPECT_NEAR(T.R.DecadePixels(), 60, 1e-9);
  T.R.SetWorldRange(0, 50);
  EXPECT_EQ(T.R.DecadeExp(), 1);
  EXPECT_NEAR(T.R.DecadePixels(), 60, 1e-9);
  // No usable scale: nothing but the background.
  T.R.SetWorldRange(3, 3);
  EXPECT_FALSE(T.R.Valid());
}

TEST(SchemaRuler, StylesDrawTicksOutsideTheRangeAsTheyShould) {
  const QRgb text = QColor(Qt::black).rgb();
  struct Case {
    TRulerStyle style;
    bool outsideTick;
    bool outsideGrey;
  };
  const Case cases[] = {{rsInfinite, true, false},
                        {rsRangeBold, true, true},
                        {rsRangeBoldWithBorders, true, true},
                        {rsRangeOnlyWithBorders, false, false}};
  for (const Case& c : cases) {
    TopRuler T;
    QPalette pal = T.R.palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    pal.setColor(QPalette::Window, Qt::white);
    T.R.setPalette(pal);
    T.R.SetStyle(c.style);
    T.R.SetRange(10, 20);
    T.R.SetWorldRange(0, 30);
    const QImage& b = T.R.Bitmap();
    const int bottom = b.height() - 1;  // a top ruler's ticks hang from the bottom edge
    SCOPED_TRACE(int(c.style));
    EXPECT_EQ(b.pixel(150, bottom), text);  // value 15, inside
    const QRgb outside = b.pixel(50, bottom);  // value 5
    EXPECT_EQ(outside != qRgb(255, 255, 255), c.outsideTick);
    if (c.outsideTick) {
      EXPECT_EQ(outside == text, !c.outsideGrey);
    }
  }
}

TEST(SchemaRuler, ScrollingByAFewPixelsDrawsOnlyTheStrip) {
  TopRuler T, Fresh;
  T.R.SetWorldRange(0, 30);
  T.R.RenderedPixels = 0;
  T.R.SetWorldRange(0.3, 30.3);  // three pixels to the left
  EXPECT_EQ(T.R.RenderedPixels, 3);
  Fresh.R.SetWorldRange(0.3, 30.3);
  EXPECT_EQ(T.R.Bitmap(), Fresh.R.Bitmap());
}

TEST(SchemaViewRulers, BoundFormatsStayEqual) {
  TSchemaViewRulersNumFmt F;
  int changes = 0;
  F.OnChanged = [&] { ++changes; };
  F.SetBind(false);
  F.Horizontal().SetDecPlaces(1);
  EXPECT_EQ(F.Vertical().DecPlaces(), 3);
  changes = 0;
  F.SetBind(true);
  EXPECT_EQ(F.Vertical().DecPlaces(), 1);
  EXPECT_EQ(changes, 1);
  F.Vertical().SetDecPlaces(2);
  EXPECT_EQ(F.Horizontal().DecPlaces(), 2);
  EXPECT_EQ(changes, 2);
}

TEST(SchemaViewRulers, UnitsBoxSitsAwayFromTheVerticalRuler) {
  TCustomStaticSchemaView V;
  V.resize(300, 200);
  V.show();
  V.Rulers().SetVisibleRulers(vrHorizontal | vrVertical);
  EXPECT_FALSE(V.UnitsBox()->isVisible());
  V.Rulers().SetUnits("m");
  EXPECT_TRUE(V.UnitsBox()->isVisible());
  const int rulerWidth = V.HorzRuler()->width();
  EXPECT_GT(V.UnitsBox()->x(), rulerWidth / 2);  // vertical ruler left: the box at the right end
  V.Rulers().SetPlaceVertical(pvRight);
  EXPECT_LT(V.UnitsBox()->x(), 5);
  V.Rulers().SetUnits("");
  EXPECT_FALSE(V.UnitsBox()->isVisible());
}

TEST(SchemaViewRulers, RulersShowTheViewersEdgesAndFollowTheZoom) {
  velt::test::SquaresSchema S;
  TCustomStaticSchemaView V;
  V.SetSchema(&S);
  V.resize(300, 200);
  V.show();
  V.Rulers().SetVisibleRulers(vrHorizontal | vrVertical);
  // One unit a pixel, world Y down: the horizontal ruler runs from the viewer's left edge in
  // world x; the vertical one from its bottom edge, reversed.
  const TXYRect d = V.GetWorld()->GetDrawWorldRect();
  EXPECT_DOUBLE_EQ(V.HorzRuler()->WorldRange0(), std::min(d.X1, d.X2));
  EXPECT_DOUBLE_EQ(V.VertRuler()->WorldRange0(), std::max(d.Y1, d.Y2));
  EXPECT_EQ(V.HorzRuler()->Direction(), 1);
  EXPECT_EQ(V.VertRuler()->Direction(), -1);
  const int exp = V.HorzRuler()->DecadeExp();
  V.GetWorld()->Zoom(10);
  EXPECT_EQ(V.HorzRuler()->DecadeExp(), exp - 1);
  // An origin and a scale transform what the rulers show.
  V.Rulers().RulersScale().SetXYPt(TXYPt{-1, 1});
  const TXYRect z = V.GetWorld()->GetDrawWorldRect();
  EXPECT_DOUBLE_EQ(V.HorzRuler()->WorldRange1(), -std::max(z.X1, z.X2));
}

TEST(SchemaRuler, LongLabelsAreThinnedAndFiltered) {
  TopRuler T;
  T.R.Format().SetDecPlaces(6);  // "10.000000": far wider than a 30-pixel step
  std::vector<double> labels;
  T.R.OnFilterLabels = [&](TSchemaRuler*, double Value, bool& Draw) {
    labels.push_back(Value);
    Draw = Value != 0;  // the handler may refuse a label
  };
  T.R.SetWorldRange(0, 10);  // 30 pixels a unit
  const QFontMetrics fm(T.R.font());
  const double widest = std::max(fm.horizontalAdvance("0.000000"), fm.horizontalAdvance("10.000000"));
  const int every = static_cast<int>(std::ceil((widest + fm.horizontalAdvance("00")) / 30));
  ASSERT_GT(every, 1);
  EXPECT_EQ(T.R.LabelEvery(), every);
  ASSERT_GE(labels.size(), 2u);
  for (double v : labels) EXPECT_NEAR(std::fmod(v, every), 0, 1e-9) << v;
  std::sort(labels.begin(), labels.end());
  EXPECT_NEAR(labels[1] - labels[0], every, 1e-9);
}
