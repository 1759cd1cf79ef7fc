#include "SchemaViewTestUtil.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <limits>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

using namespace velt;
using velt::test::SquaresSchema;

namespace {

// A 1000 x 500 scroll range over a view that sees a part of it, Y up.
struct RangeView {
  SquaresSchema S;
  TCustomStaticSchemaView V;
  explicit RangeView(std::int32_t AxisModeA = 0) {
    V.resize(300, 200);
    V.show();
    V.Scroller().SetScrollMethods(ScrollMethodBit(smScrollbar) | ScrollMethodBit(smExternal));
    V.Scroller().ScrollOutOfRange = false;
    V.Scroller().ScrollRange().SetXYRect(TXYRect{0, 0, 1000, 500});
    V.GetWorld()->SetMapping(TXYPt{500, 250}, V.GetWorld()->GetMMPerPixel().X, AxisModeA, 0);
  }
  TXYPt Centre() { return V.GetWorld()->GetCentre(); }
  double Pixel() { return V.GetWorld()->GetPixelSize().X; }
};

// One layer of Count squares in a row, each as wide as its size; the test shrinks them or takes
// them away.
class ShrinkingSchema : public TCustomSchema {
 public:
  int Count = 3;
  std::vector<double> Sizes{8, 8, 8};
  ShrinkingSchema() { DispatchFlags = sdItems | sdEvents; }
  std::int32_t GetLayerCount() override { return 1; }
  TLayerAttributes GetLayerAttributes(std::int32_t) override { return laVisible | laPrintable; }
  std::int32_t GetItemCount(std::int32_t) override { return Count; }
  TXYRect GetItemRect(TWorld*, std::int32_t, std::int32_t I) override {
    const double size = Sizes[static_cast<std::size_t>(I)];
    return TXYRect{10 + 20.0 * I, 10, 10 + 20.0 * I + size, 10 + size};
  }
  void ItemDraw(TWorld* W, std::int32_t L, std::int32_t I, const TXYRect&) override {
    W->SetBrushColor(clBlue);
    W->RectangleXY(dfBrush, GetItemRect(W, L, I), false);
  }
  void InitializeWorld(TWorld* W) override {
    TRect d;
    TXYRect m;
    W->GetDeviceRect(d, m);
    W->SetMapping(TXYPt{(d.Right - d.Left - 1) / 2.0, (d.Bottom - d.Top - 1) / 2.0}, W->GetMMPerPixel().X, 1, 0);
  }
};

// The screen as it stands and as it stands after a repaint from nothing.
std::pair<QImage, QImage> ShownAndFresh(TCustomStaticSchemaView& V) {
  const QImage shown = velt::test::Screen(V);
  V.Buffer().RefreshAll();
  return {shown, velt::test::Screen(V)};
}

}  // namespace

TEST(StaticSchemaView, AnItemThatShrankOrWentLeavesNothingOfItsFormerPicture) {
  for (TDrawTechnology t : {dtSimple, dtDoubleBuffered}) {
    ShrinkingSchema S;
    TCustomStaticSchemaView V;
    V.SetDrawTechnology(t);
    V.SetSchema(&S);
    V.resize(100, 60);
    V.show();
    velt::test::Screen(V);
    S.Sizes[1] = 4;
    S.InvalidateItem(0, 1);
    S.Update();
    auto [shrunk, fresh] = ShownAndFresh(V);
    EXPECT_EQ(shrunk, fresh) << "shrunk, technology " << int(t);
    // Two of the three squares go; the layer is invalidated with the one it still has.
    S.Count = 1;
    S.InvalidateLayer(0);
    S.Update();
    std::tie(shrunk, fresh) = ShownAndFresh(V);
    EXPECT_EQ(shrunk, fresh) << "gone, technology " << int(t);
  }
}

TEST(StaticSchemaView, APaintWaitingWhileThePictureScrollsLandsWhereItsItemNowIs) {
  ShrinkingSchema S;
  TCustomStaticSchemaView V;
  V.SetSchema(&S);
  V.resize(100, 60);
  V.show();
  velt::test::Screen(V);
  // The change waits for the next paint while the picture moves five pixels.
  S.Sizes[1] = 4;
  S.InvalidateItem(0, 1);
  S.Update();
  const TXYPt c = V.GetWorld()->GetCentre();
  V.GetWorld()->MoveCentre(TXYPt{c.X + 5 * V.GetWorld()->GetPixelSize().X, c.Y});
  const auto [moved, fresh] = ShownAndFresh(V);
  EXPECT_EQ(moved, fresh);
}

TEST(SchemaViewScroller, ThumbEndsAreStartAndEndCentre) {
  RangeView R;
  const TXYRect vis = R.V.GetWorld()->GetWorldRect();
  const double w = std::abs(vis.X2 - vis.X1), h = std::abs(vis.Y2 - vis.Y1);
  const TScrollBarMapping& hb = R.V.Scroller().Bar(0);
  EXPECT_EQ(hb.Axis, 'X');
  EXPECT_NEAR(hb.StartCentre, w / 2, 1e-9);
  EXPECT_NEAR(hb.EndCentre, 1000 - w / 2, 1e-9);
  // The thumb is the visible share of the range: w of 1000.
  EXPECT_EQ(hb.Page, static_cast<int>(std::floor(w * 4096 / 1000 + 0.5)));
  R.V.HorzScrollBarScroll(scThumbPosition, -2048);
  EXPECT_NEAR(R.Centre().X, w / 2, R.Pixel());
  R.V.HorzScrollBarScroll(scThumbPosition, 2048 - hb.Page);
  EXPECT_NEAR(R.Centre().X, 1000 - w / 2, R.Pixel());
  // The centre lands on a whole pixel, which the bar shows within a position or two.
  EXPECT_NEAR(R.V.HorzScrollBar()->value(), 2048 - hb.Page, hb.Scale * R.Pixel() + 1);
  // Half way along the bar is half way along the range.
  R.V.HorzScrollBarScroll(scThumbTrack, -hb.Page / 2);
  EXPECT_NEAR(R.Centre().X, 500, 2 * R.Pixel() + 1000.0 / 4096);

  // Y up: the top of the range is the vertical bar's start, and the thumb going down goes down.
  const TScrollBarMapping& vb = R.V.Scroller().Bar(1);
  EXPECT_TRUE(vb.Inverted);
  EXPECT_NEAR(vb.StartCentre, 500 - h / 2, 1e-9);
  R.V.VertScrollBarScroll(scThumbPosition, -2048);
  EXPECT_NEAR(R.Centre().Y, 500 - h / 2, R.Pixel());
  const double top = R.Centre().Y;
  R.V.VertScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_LT(R.Centre().Y, top);
  EXPECT_NEAR(R.Centre().Y, top - h, R.Pixel());  // a whole page when the step is 0
  EXPECT_GT(R.V.VertScrollBar()->value(), -2048);
}

TEST(SchemaViewScroller, RangeSmallerThanTheViewHoldsTheCentre) {
  RangeView R;
  R.V.Scroller().ScrollRange().SetXYRect(TXYRect{0, 0, 10, 10});
  EXPECT_EQ(R.V.Scroller().Bar(0).Page, 4096);
  R.V.Scroller().ScrollTo(smExternal, TXYPt{400, -300});
  EXPECT_NEAR(R.Centre().X, 5, R.Pixel());
  EXPECT_NEAR(R.Centre().Y, 5, R.Pixel());
  // A bar without a scale turns a thumb position into the start, not into a division by zero.
  R.V.HorzScrollBarScroll(scThumbTrack, 100);
  EXPECT_NEAR(R.Centre().X, 5, R.Pixel());
  // Requests of a method that is not switched on do nothing.
  R.V.Scroller().ScrollOutOfRange = true;
  R.V.Scroller().HorzScroll(smKey, scPageForward, 0);
  EXPECT_NEAR(R.Centre().X, 5, R.Pixel());
}

// A damaged drawing: a range or a view wider than a double can measure, or not a number at all.
// The bars clamp to a full page instead of failing to convert the share or the position.
TEST(SchemaViewScroller, AnUnmeasurableRangeOrViewGivesAFullPageNotARangeError) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const struct {
    TXYRect Range;
    TXYPt Centre;
    double MMPerPixel;
  } cases[] = {
      {{-1e308, -1e308, 1e308, 1e308}, {0, 0}, 0},
      {{0, 0, nan, 500}, {500, 250}, 0},
      {{0, 0, inf, 500}, {500, 250}, 0},
      {{0, 0, 1000, 500}, {500, 250}, 1e306},
      {{0, 0, 1000, 500}, {nan, 250}, 0},
      {{-1e308, 0, 1e308, 500}, {500, 250}, 1e306},
  };
  for (const auto& c : cases) {
    RangeView R;
    TWorld& world = *R.V.GetWorld();
    EXPECT_NO_THROW({
      world.SetMapping(c.Centre, c.MMPerPixel > 0 ? c.MMPerPixel : world.GetMMPerPixel().X, 0, 0);
      R.V.Scroller().ScrollRange().SetXYRect(c.Range);
      R.V.Scroller().SetupBar(0);
      R.V.Scroller().SetupBar(1);
    });
    for (std::int32_t bar : {0, 1}) {
      EXPECT_GE(R.V.Scroller().Bar(bar).Page, 0);
      EXPECT_LE(R.V.Scroller().Bar(bar).Page, 4096);
    }
    EXPECT_GE(R.V.HorzScrollBar()->value(), -2048);
    EXPECT_LE(R.V.HorzScrollBar()->value(), 2048);
  }
}

TEST(SchemaViewScroller, LineAndPageStepsLeaveOneStepOfTheOldPicture) {
  RangeView R;
  R.V.Scroller().ScrollStep().SetUnitsPt(TUnitsPt{TXYPt{0, 0}, unPixels});
  R.V.Scroller().ScrollStep().SetUnitsPt(TUnitsPt{TXYPt{16, 16}, unWorld});
  const TXYRect draw = R.V.GetWorld()->GetDrawWorldRect();
  const double width = std::abs(draw.X2 - draw.X1);
  const double x0 = R.Centre().X;
  R.V.HorzScrollBarScroll(scLineForward, 0);
  EXPECT_NEAR(R.Centre().X, x0 + 16, R.Pixel());
  R.V.HorzScrollBarScroll(scPageBack, 0);
  EXPECT_NEAR(R.Centre().X, x0 + 16 - (width - 16), R.Pixel());
  R.V.HorzScrollBarScroll(scToEnd, 0);
  EXPECT_NEAR(R.Centre().X, R.V.Scroller().Bar(0).EndCentre, R.Pixel());
}

TEST(StaticSchemaViewLayout, PartsAppearOnlyWhereTheyFit) {
  struct Case {
    int w, h;
    TScrollMethods methods;
    bool rulers, bars;
  };
  const int rs = 21;
  const Case cases[] = {
      {rs + 31, 300, ScrollMethodBit(smScrollbar), false, false},  // too narrow for the vertical ruler
      {300, rs + 31, ScrollMethodBit(smScrollbar), false, false},
      {300, 200, ScrollMethodBit(smScrollbar), true, true},
      {300, 200, ScrollMethodBit(smKey), true, false},  // no bars without smScrollbar; rulers stay
  };
  for (const Case& c : cases) {
    TCustomStaticSchemaView V;
    V.resize(c.w, c.h);
    V.show();
    V.Rulers().SetVisibleRulers(vrHorizontal | vrVertical);
    V.Scroller().SetScrollMethods(c.methods);
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    EXPECT_EQ(V.HorzRuler()->isVisible(), c.rulers);
    EXPECT_EQ(V.VertRuler()->isVisible(), c.rulers);
    EXPECT_EQ(V.RulersButton()->isVisible(), c.rulers);
    EXPECT_EQ(V.HorzScrollBar()->isVisible(), c.bars);
    EXPECT_EQ(V.VertScrollBar()->isVisible(), c.bars);
    EXPECT_EQ(V.ScrollerButton()->isVisible(), c.bars);
    // The viewer takes what is left, and the world's device is the viewer.
    const QRect v = V.Viewer()->geometry();
    const int sb = c.bars ? V.VertScrollBar()->width() : 0;
    EXPECT_EQ(v.left(), c.rulers ? rs : 0);
    EXPECT_EQ(v.top(), c.rulers ? rs : 0);
    EXPECT_EQ(v.width(), c.w - (c.rulers ? rs : 0) - sb);
    TRect d;
    TXYRect m;
    V.GetWorld()->GetDeviceRect(d, m);
    EXPECT_EQ(d.Right - d.Left, v.width());
    if (c.rulers) {
      EXPECT_EQ(V.HorzRuler()->geometry(), QRect(rs, 0, c.w - rs, rs));
      EXPECT_EQ(V.RulersButton()->geometry(), QRect(0, 0, rs, rs));
    }
  }
}

TEST(StaticSchemaView, ArrowKeysScrollOnlyWithKeyScrollingAndAnUnswallowedKey) {
  RangeView R;
  R.V.Scroller().ScrollOutOfRange = true;
  const TXYPt c0 = R.Centre();
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
  QCoreApplication::sendEvent(&R.V, &right);
  EXPECT_EQ(R.Centre().X, c0.X);  // smKey is off
  R.V.Scroller().SetScrollMethods(ScrollMethodBit(smKey));
  QCoreApplication::sendEvent(&R.V, &right);
  EXPECT_GT(R.Centre().X, c0.X + 100);  // Shift: a page
  const double x1 = R.Centre().X;
  R.V.OnKeyDown = [](TCustomStaticSchemaView*, std::uint16_t& Key, TShiftState) { Key = 0; };
  QCoreApplication::sendEvent(&R.V, &right);
  EXPECT_EQ(R.Centre().X, x1);
  R.V.OnKeyDown = nullptr;
  QKeyEvent home(QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier);
  QCoreApplication::sendEvent(&R.V, &home);
  EXPECT_NEAR(R.Centre().X, R.V.Scroller().Bar(0).StartCentre, R.Pixel());
}

TEST(StaticSchemaView, CornerButtonsReportTheirIds) {
  TCustomStaticSchemaView V;
  V.resize(300, 200);
  V.show();
  V.Rulers().SetVisibleRulers(vrHorizontal | vrVertical);
  V.Scroller().SetScrollMethods(ScrollMethodBit(smScrollbar));
  std::vector<TSchemaButtonID> ids;
  V.OnButtonClick = [&](TCustomStaticSchemaView*, TSchemaButtonID Id) { ids.push_back(Id); };
  for (TSchemaButton* b : {V.RulersButton(), V.ScrollerButton()}) {
    const QPointF at(3, 3);
    QMouseEvent press(QEvent::MouseButtonPress, at, b->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, at, b->mapToGlobal(at), Qt::LeftButton, {}, {});
    QCoreApplication::sendEvent(b, &press);
    QCoreApplication::sendEvent(b, &release);
  }
  EXPECT_EQ(ids, (std::vector<TSchemaButtonID>{-2, -1}));
}

TEST(StaticSchemaView, ScrollingAPixelDrawsOnlyTheStripItems) {
  SquaresSchema S;
  S.Left = -5;
  TCustomStaticSchemaView V;
  V.SetDrawTechnology(dtDoubleBuffered);
  V.Scroller().SetScrollMethods(ScrollMethodBit(smExternal));
  V.SetSchema(&S);
  V.resize(100, 80);
  V.show();
  S.Draws = 0;
  // One unit right: pixel column 99 is uncovered and shows world x 95, inside the squares of
  // column 9 (93 .. 97); eight rows of them lie in the 80 pixels.
  const TXYPt c = V.GetWorld()->GetCentre();
  V.Scroller().ScrollTo(smExternal, TXYPt{c.X + 1, c.Y});
  EXPECT_EQ(S.Draws, 8);
  const QImage moved = velt::test::Screen(V);
  V.Buffer().RefreshAll();
  EXPECT_EQ(moved, velt::test::Screen(V));
}

TEST(StaticSchemaView, GrowingDrawsOnlyTheUncoveredStrips) {
  SquaresSchema S;
  TCustomStaticSchemaView V;
  V.SetDrawTechnology(dtDoubleBuffered);
  V.SetSchema(&S);
  V.resize(80, 80);
  V.show();
  S.Draws = 0;
  V.resize(90, 80);
  // The new 10 columns show the squares of column 8 (x 83 .. 87); keeping the centre moves the
  // picture 5 pixels right, and x -5 .. 0 holds no square.
  EXPECT_EQ(S.Draws, 8);
  const QImage grown = velt::test::Screen(V);
  V.Buffer().RefreshAll();
  EXPECT_EQ(grown, velt::test::Screen(V));
}

TEST(StaticSchemaView, TellsTheSchemaOfItsLife) {
  for (bool cross : {false, true}) {
    SquaresSchema S;
    {
      std::unique_ptr<TCustomStaticSchemaView> V;
      if (cross) V = std::make_unique<TSchemaView>();
      else V = std::make_unique<TCustomStaticSchemaView>();
      V->SetSchema(&S);
      V->resize(100, 80);
      V->show();
      S.Notes.clear();
      V->resize(120, 80);
      EXPECT_EQ(std::count(S.Notes.begin(), S.Notes.end(), snViewCreate), 0);
      EXPECT_GT(std::count(S.Notes.begin(), S.Notes.end(), snWorldSettingsChanged), 0);
      S.Notes.clear();
    }
    EXPECT_EQ(std::count(S.Notes.begin(), S.Notes.end(), snViewDestroy), 1) << cross;
    EXPECT_EQ(S.View(), nullptr);
  }
  SquaresSchema S;
  TCustomStaticSchemaView V;
  V.SetSchema(&S);
  V.resize(100, 80);
  V.show();
  EXPECT_EQ(std::count(S.Notes.begin(), S.Notes.end(), snViewCreate), 1);
}

TEST(StaticSchemaView, PaperIsTheWindowColourByDefault) {
  TCustomStaticSchemaView V;
  V.resize(60, 40);
  V.show();
  EXPECT_EQ(V.GetPaperColor(), clWindow);
  EXPECT_EQ(V.GetWorld()->GetPaperColor(), clWindow);  // the drawing world asks the view too
  EXPECT_EQ(QColor(velt::test::Screen(V).pixel(30, 20)), ColorToQColor(clWindow));
}
