// The drawing world's measuring modes: what each kind of figure adds to the bounds and to the
// extent, arcs' axis points, colour conversion, mark positions, grid snapping and text boxes.

#include "GraphicsTestUtil.h"
#include "VGLWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace velt {
namespace {

using test::ImageWorld;

void ExpectRect(const TXYRect& R, double X1, double Y1, double X2, double Y2) {
  EXPECT_NEAR(R.X1, X1, 1e-9);
  EXPECT_NEAR(R.Y1, Y1, 1e-9);
  EXPECT_NEAR(R.X2, X2, 1e-9);
  EXPECT_NEAR(R.Y2, Y2, 1e-9);
}

TEST(WorldBounds, LinesCountOnlyWithThePenAndGrowByHalfItsWidth) {
  ImageWorld w(101, 101);
  TWorld& world = *w.world;
  world.SetPenWidthWorld(2);
  world.BeginBounds();
  world.LineXY(0, TXYPt{0, 0}, TXYPt{10, 0}, true);
  ExpectRect(world.EndBounds(), 0, 0, 0, 0);
  world.BeginBounds();
  world.LineXY(dfPen, TXYPt{0, 0}, TXYPt{10, 0}, true);
  ExpectRect(world.EndBounds(), -1, -1, 11, 1);
}

// The register keeps the lines of the drawing it is open for: a text a line runs through, across
// it, into it or lying inside it, is struck; one the line only ends on or passes by is not. Closed,
// or opened again for another drawing, it keeps none.
TEST(WorldTextRegister, ALineKeptStrikesTheTextsItRunsThrough) {
  ImageWorld w(101, 101);
  TWorld& world = *w.world;
  world.RegisterLine(TXYPt{0, 0}, TXYPt{10, 10});
  EXPECT_FALSE(world.StrikesText(TXYRect{4, 4, 6, 6}));
  world.OpenTextRegister();
  world.RegisterLine(TXYPt{0, 0}, TXYPt{10, 10});
  world.RegisterLine(TXYPt{20, 0}, TXYPt{20, 3});
  const std::vector<std::pair<TXYRect, bool>> cases{
      {{4, 4, 6, 6}, true},      // across
      {{6, 4, 4, 6}, true},      // either corner order
      {{9, 9, 12, 12}, true},    // an end inside
      {{10, 10, 12, 12}, false}, // the end on the corner only
      {{5, 0, 8, 4}, false},     // beside it
      {{19, 1, 21, 2}, true},    // a vertical line through
      {{19, 3, 21, 5}, false},   // the vertical line ends on its edge
      {{21, 0, 23, 3}, false},   // beside the vertical line
  };
  for (const auto& [rect, struck] : cases)
    EXPECT_EQ(world.StrikesText(rect), struck) << rect.X1 << " " << rect.Y1 << " " << rect.X2 << " " << rect.Y2;
  // What the world draws it keeps itself: a line, a polyline's segments, a circle's outline.
  world.LineXY(dfPen, TXYPt{30, 0}, TXYPt{30, 10}, false);
  EXPECT_TRUE(world.StrikesText(TXYRect{29, 4, 31, 6}));
  TXYPtRelList polyline;
  for (const TXYPt p : {TXYPt{40, 0}, TXYPt{50, 0}, TXYPt{50, 10}}) polyline.Add(WorldPt(p));
  world.Polyline(dfPen, polyline, false);
  EXPECT_TRUE(world.StrikesText(TXYRect{49, 4, 51, 6}));
  EXPECT_FALSE(world.StrikesText(TXYRect{44, 4, 46, 6}));
  TWorldPt centre;
  centre.World = TXYPt{70, 20};
  TWorldCoord radius;
  radius.World = 5;
  world.Circle(dfPen, centre, radius, false);
  EXPECT_TRUE(world.StrikesText(TXYRect{74, 19, 76, 21}));
  EXPECT_FALSE(world.StrikesText(TXYRect{69, 19, 71, 21}));
  world.OpenTextRegister();
  EXPECT_FALSE(world.StrikesText(TXYRect{4, 4, 6, 6}));
  world.RegisterLine(TXYPt{0, 0}, TXYPt{10, 10});
  world.CloseTextRegister();
  EXPECT_FALSE(world.StrikesText(TXYRect{4, 4, 6, 6}));
}

TEST(WorldBounds, BrushOnlyRectangleDotAndEmpty) {
  ImageWorld w(101, 101);
  TWorld& world = *w.world;
  world.SetPenWidthWorld(2);
  world.BeginBounds();
  ExpectRect(world.EndBounds(), 0, 0, 0, 0);
  world.BeginBounds();
  world.RectangleXY(dfBrush, TXYRect{1, 2, 3, 4}, true);
  ExpectRect(world.EndBounds(), 1, 2, 3, 4);
  world.BeginBounds();
  world.DotXY(TXYPt{5, 6}, true);
  ExpectRect(world.EndBounds(), 5, 6, 5, 6);
  world.BeginBounds();
  world.DotXY(TXYPt{5, 6}, true);
  world.PolygonPts(0, std::vector<TXYPt>{{0, 0}, {100, 0}, {0, 100}}, true);  // neither pen nor brush
  ExpectRect(world.EndBounds(), 5, 6, 5, 6);
}

// A world that notes each polygon's points as its list gives them, before and after it draws a
// polygon of its own from inside the first (a figure inside a figure).
class NestingWorld : public TWorld {
 public:
  using TWorld::TWorld;
  void Polygon(std::uint8_t Flags, const TXYPtRelList& Points, bool Hit) override {
    Seen.push_back(Worlds(Points));
    if (!Inner.empty()) {
      const std::vector<TXYPt> inner = std::exchange(Inner, {});
      PolygonPts(Flags, inner, Hit);
      After.push_back(Worlds(Points));
    }
    TWorld::Polygon(Flags, Points, Hit);
  }
  static std::vector<TXYPt> Worlds(const TXYPtRelList& Points) {
    std::vector<TXYPt> r;
    // The list's items are packed: their doubles are read one by one, never bound as a point.
    for (const TWorldPt& p : Points.Items()) r.push_back(TXYPt{p.World.X, p.World.Y});
    return r;
  }
  std::vector<TXYPt> Inner;
  std::vector<std::vector<TXYPt>> Seen, After;
};

// The world converts plain points into a list it keeps for the next figure: figures of any size,
// growing and shrinking, and a figure drawn inside another each see exactly their own points.
TEST(WorldPointLists, EveryFigureSeesItsOwnPointsWhateverTheSizesBeforeIt) {
  test::ImageWorldOf<NestingWorld> w(101, 101);
  NestingWorld& world = *w.world;
  auto points = [](std::size_t N, double Shift) {
    std::vector<TXYPt> r;
    for (std::size_t i = 0; i < N; ++i) r.push_back({double(i) + Shift, double(i * i)});
    return r;
  };
  std::vector<std::vector<TXYPt>> drawn;
  for (std::size_t n : {3, 40, 2, 100, 0, 1, 17}) {
    const std::vector<TXYPt> outer = points(n, 0.5);
    if (n == 40 || n == 2) world.Inner = points(n == 40 ? 250 : 60, 0.25);
    const std::vector<TXYPt> inner = world.Inner;
    world.PolygonPts(dfPen, outer, true);
    drawn.push_back(outer);
    if (!inner.empty()) drawn.push_back(inner);
    if (!inner.empty()) EXPECT_EQ(world.After.back(), outer) << n;
  }
  EXPECT_EQ(world.Seen.size(), drawn.size());
  for (std::size_t k = 0; k < drawn.size() && k < world.Seen.size(); ++k) EXPECT_EQ(world.Seen[k], drawn[k]) << k;
  EXPECT_EQ(world.After.size(), 2u);
}

// The arc's points in extent mode: its ends and the axis points it passes.
std::vector<TXYPt> ArcPoints(TWorld& World, TXYPt S, TXYPt T) {
  World.BeginExtent();
  World.Arc(dfPen, WorldPt(TXYPt{0, 0}), WorldCoord(1), WorldCoord(1), WorldPt(S), WorldPt(T), true);
  const std::unique_ptr<TXYExtent> e = World.EndExtent();
  std::vector<TXYPt> pts;
  for (std::int32_t i = 0; i < e->GetCount(); ++i) {
    TXYExtentItem item;
    e->GetItem(i, item);
    pts.push_back(TXYPt{std::round(item.World.X * 1e9) / 1e9 + 0.0, std::round(item.World.Y * 1e9) / 1e9 + 0.0});
  }
  return pts;
}

TEST(WorldExtent, ArcsAddTheirEndsAndTheAxisPointsTheyPass) {
  ImageWorld w(101, 101);
  EXPECT_EQ(ArcPoints(*w.world, TXYPt{1, 0}, TXYPt{0, 1}), (std::vector<TXYPt>{{1, 0}, {0, 1}, {0, 1}}));
  EXPECT_EQ(ArcPoints(*w.world, TXYPt{0, 1}, TXYPt{1, 0}),
            (std::vector<TXYPt>{{0, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, 0}}));
  const double h = std::sqrt(0.5);
  EXPECT_EQ(ArcPoints(*w.world, TXYPt{1, 1}, TXYPt{1, 1}),
            (std::vector<TXYPt>{{std::round(h * 1e9) / 1e9, std::round(h * 1e9) / 1e9},
                                {std::round(h * 1e9) / 1e9, std::round(h * 1e9) / 1e9},
                                {0, 1}, {-1, 0}, {0, -1}, {1, 0}}));
}

TEST(WorldExtent, PaperSizedCircleAddsCompositeCorners) {
  ImageWorld w(101, 101);
  TWorld& world = *w.world;
  world.BeginExtent();
  world.Circle(dfPen, WorldPt(TXYPt{5, 5}), PaperCoord(unMM, 2), true);
  world.Circle(dfPen, WorldPt(TXYPt{50, 50}), PaperCoord(unMM, 2), false);  // not a hit
  world.Circle(0, WorldPt(TXYPt{60, 60}), PaperCoord(unMM, 2), true);        // invisible
  const std::unique_ptr<TXYExtent> e = world.EndExtent();
  ASSERT_EQ(e->GetCount(), 2);
  TXYExtentItem a, b;
  e->GetItem(0, a);
  e->GetItem(1, b);
  EXPECT_EQ(a.World.X, 5);
  EXPECT_EQ(a.Paper.X, -2);
  EXPECT_EQ(b.Paper.Y, 2);
  EXPECT_EQ(world.EndExtent(), nullptr);
}

// A layer measuring its own figures while the caller takes its extent: the inner extent holds the
// inner figures only, and the caller's goes on collecting after it, the world still measuring.
TEST(WorldExtent, AnExtentTakenInsideAnotherEndsOnlyItsOwn) {
  ImageWorld w(101, 101);
  TWorld& world = *w.world;
  world.BeginExtent();
  world.LineXY(dfPen, TXYPt{0, 0}, TXYPt{1, 0}, true);
  world.BeginExtent();
  world.LineXY(dfPen, TXYPt{7, 7}, TXYPt{8, 8}, true);
  const std::unique_ptr<TXYExtent> inner = world.EndExtent();
  EXPECT_EQ(world.Mode(), 2);
  world.LineXY(dfPen, TXYPt{3, 3}, TXYPt{4, 4}, true);
  const std::unique_ptr<TXYExtent> outer = world.EndExtent();
  EXPECT_EQ(world.Mode(), 0);
  ASSERT_TRUE(inner && outer);
  const auto xs = [](const TXYExtent& E) {
    std::vector<double> r;
    for (std::int32_t i = 0; i < E.GetCount(); ++i) {
      TXYExtentItem item;
      E.GetItem(i, item);
      r.push_back(item.World.X);
    }
    return r;
  };
  EXPECT_EQ(xs(*inner), (std::vector<double>{7, 8}));
  EXPECT_EQ(xs(*outer), (std::vector<double>{0, 1, 3, 4}));
  EXPECT_EQ(world.EndExtent(), nullptr);
}

// A label a click cannot hit still takes paper the fit must leave it.
TEST(WorldExtent, EveryWrittenTextCountsHitOrNotBlanksDoNot) {
  ImageWorld w(101, 101);
  TWorld& world = *w.world;
  world.BeginExtent();
  world.TextOutXY(TXYPt{5, 5}, "0.40", false);
  world.TextOutXY(TXYPt{9, 9}, "   ", false);
  const std::unique_ptr<TXYExtent> e = world.EndExtent();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetCount(), 2);  // the text's two corners; the blank adds nothing
}

TEST(WorldColors, ConversionsMapThenGrey) {
  ImageWorld w(8, 8);
  const TColorConversions conv = MakeColorConversions({ColorPair(clWhite, clBlack)}, false, true, 0);
  w.world->SetColorConversions(&conv);
  const TColor red = w.world->ConvertColor(clRed);
  EXPECT_EQ(red, RGBColor(76, 76, 76));  // 0.2989 x 255 = 76.2
  EXPECT_EQ(w.world->ConvertColor(clNone), clNone);
  EXPECT_EQ(w.world->ConvertColor(clWhite), clBlack);
  const TColorConversions inv = MakeColorConversions({}, true, false, 0);
  w.world->SetColorConversions(&inv);
  EXPECT_EQ(w.world->ConvertColor(RGBColor(10, 20, 30)), RGBColor(245, 235, 225));
  w.world->BeginBounds();
  EXPECT_EQ(w.world->ConvertColor(RGBColor(10, 20, 30)), RGBColor(10, 20, 30));  // only while drawing
  w.world->EndBounds();
}

TEST(WorldMarks, RectMarkPositions) {
  ImageWorld w(101, 101);
  TWorld& world = *w.world;
  world.SetMapping(TXYPt{0, 0}, 0.1, 1, 0);  // one pixel a world unit, Y downward
  const TPoint origin = world.WorldToPixel(TXYPt{0, 0});
  // A world rectangle whose pixel corners are (10, 10) and (20, 30).
  const TXYRect r{10.0 - origin.X, 10.0 - origin.Y, 20.0 - origin.X, 30.0 - origin.Y};
  const TBitmapMarks marks{"", 5, 5};
  const std::int32_t columns[] = {6, 13, 21}, rows[] = {6, 18, 31};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const TRect m = world.RectMarkPos(WorldRect(r), marks, i, j);
      EXPECT_EQ(m, (TRect{columns[i], rows[j], columns[i] + 5, rows[j] + 5}));
    }
}

TEST(WorldGrid, SnapToGridInsideTheArea) {
  const TGridRec g{TXYPt{0, 0}, TXYPt{1, 1}, TUnitsValue{0, unMM}, false};
  const TXYRect area{0.5, 0.5, 3.5, 3.5};
  EXPECT_EQ(TWorld::SnapPointToGrid(g, area, TXYPt{1.4, 2.6}, true), (TXYPt{1, 3}));
  EXPECT_EQ(TWorld::SnapPointToGrid(g, area, TXYPt{9, -9}, true), (TXYPt{3, 1}));
  EXPECT_EQ(TWorld::SnapPointToGrid(g, area, TXYPt{9, -9}, false), (TXYPt{3.5, 0.5}));
}

TEST(WorldGrid, VisibleWhenStepsExceedTheMinimumDistance) {
  ImageWorld w(101, 101);
  w.world->SetMapping(TXYPt{0, 0}, 1, 0, 0);  // 1 mm a world unit
  TGridRec g{TXYPt{0, 0}, TXYPt{2, 3}, TUnitsValue{1.5, unMM}, false};
  EXPECT_TRUE(w.world->GridVisible(g));
  g.MinDistance.Value = 2;
  EXPECT_FALSE(w.world->GridVisible(g));
  g.Inflate = true;
  EXPECT_TRUE(w.world->GridVisible(g));
}

TEST(WorldPosition, LineToMoveRelAndPaperOffsets) {
  ImageWorld w(101, 101);
  TWorld& world = *w.world;
  world.SetMapping(TXYPt{0, 0}, 10, 0, 0);
  world.MoveToXY(TXYPt{1, 1});
  world.MoveRel(PaperPt(TXYPt{5, 0}, unMM));
  EXPECT_EQ(world.GetCurrentWorldPt().Paper.X, 5);
  EXPECT_NEAR(world.GetCurrentPosition().X, 1.5, 1e-12);
  world.LineTo(dfPen, WorldPt(TXYPt{4, 4}), true);
  EXPECT_EQ(world.GetCurrentPosition(), (TXYPt{4, 4}));
}

// Text boxes: the width vector follows the angle, the box of a rotated text is the axis-parallel
// box around it, and a text in paper millimetres shrinks in world units as the scale grows.
TEST(WorldText, BoxesFollowAngleAlignmentAndScale) {
  ImageWorld w(401, 401);
  TWorld& world = *w.world;
  world.SetMapping(TXYPt{0, 0}, 1, 0, 0);
  world.SetTextFont(MakeTextFont("Arial", 1, 0, UnitsValue(unMM, 5), UnitsValue(unWorld, 0), clBlack));
  EXPECT_EQ(world.TextWidth(""), 0);
  EXPECT_EQ(world.TextHeight(""), 0);
  const double width = world.TextWidth("Zemina");
  const double height = world.TextHeight("Zemina");
  EXPECT_GT(width, 5);
  EXPECT_NEAR(height, 5, 0.25);  // 50 pixels of 0.1 mm
  world.SetMapping(TXYPt{0, 0}, 2, 0, 0);
  EXPECT_NEAR(world.TextWidth("Zemina"), width / 2, 0.05);
  world.SetMapping(TXYPt{0, 0}, 1, 0, 0);

  world.SetTextAngle(M_PI / 2);
  const std::array<TWorldPt, 4> c = world.TextCorners(WorldPt(TXYPt{0, 0}), "Zemina");
  const TXYPt tl = world.ResolveWorldPt(c[0]), tr = world.ResolveWorldPt(c[1]), bl = world.ResolveWorldPt(c[3]);
  EXPECT_NEAR(tr.X - tl.X, 0, 1e-9);
  EXPECT_GT(tr.Y - tl.Y, 0);  // width along +Y
  EXPECT_GT(bl.X - tl.X, 0);  // downward along +X

  world.SetTextAngle(M_PI / 4);
  const TXYRect box = world.TextRectXY(TXYPt{0, 0}, "Zemina");
  const double s = std::sqrt(0.5);
  EXPECT_NEAR(box.X2 - box.X1, (width + height) * s, 0.2);
  EXPECT_NEAR(box.Y2 - box.Y1, (width + height) * s, 0.2);

  world.SetTextAngle(0);
  world.SetTextAlign(TextAlign(1, 0));
  const TXYRect centred = world.TextRectXY(TXYPt{10, 10}, "Zemina");
  EXPECT_NEAR((centred.X1 + centred.X2) / 2, 10, 1e-9);
  EXPECT_NEAR(centred.Y2, 10, 1e-9);
  world.SetTextAlign(TextAlign(0, 3));
  const TXYRect baseline = world.TextRectXY(TXYPt{0, 0}, "Zemina");
  EXPECT_GT(baseline.Y2, 0);  // the cell rises above the anchor by the ascent
  EXPECT_LT(baseline.Y1, 0);  // and the descent hangs below it

  world.SetMapping(TXYPt{0, 0}, 1, 2, 0);  // an axis setting with no text direction
  const std::array<TWorldPt, 4> d = world.TextCorners(WorldPt(TXYPt{1, 1}), "Zemina");
  for (const TWorldPt& p : d) EXPECT_EQ(world.ResolveWorldPt(p), world.ResolveWorldPt(d[0]));
}

// A label that would run into one written before stands a line (its height) off its place across
// its direction, first to the one side, then to the other, never out of the view it stood in;
// with the register closed it stays.
TEST(WorldText, AClearPlaceIsTheNearestLineOffTheTextsWrittenBefore) {
  ImageWorld w(2001, 2001);  // 200 mm of 0.1 mm pixels: the view from -100 to 100
  TWorld& world = *w.world;
  world.SetMapping(TXYPt{0, 0}, 1, 0, 0);  // 1 mm a world unit, Y upward
  world.SetTextFont(MakeTextFont("Arial", 1, 0, UnitsValue(unMM, 5), UnitsValue(unWorld, 0), clBlack));
  world.SetTextAngle(0);
  const TXYPt p{10, 10};
  const double line = world.TextHeight("10.00");
  world.TextOutXY(p, "0.40", true);
  EXPECT_EQ(world.ClearTextPlace(p, "10.00"), p);  // nothing kept: the register is closed
  world.OpenTextRegister();
  EXPECT_EQ(world.ClearTextPlace(p, "10.00"), p);  // nothing written yet
  world.TextOutXY(p, "0.40", true);
  const TXYPt above = world.ClearTextPlace(p, "10.00");
  EXPECT_NEAR(above.X, p.X, 1e-9);
  EXPECT_NEAR(above.Y, p.Y + line, 1e-9);
  world.TextOutXY(above, "10.00", true);
  const TXYPt below = world.ClearTextPlace(p, "5.00");
  EXPECT_NEAR(below.Y, p.Y - line, 1e-9);
  // Blank texts are never moved; nowhere clear within the lines asked: the place itself.
  EXPECT_EQ(world.ClearTextPlace(p, "  "), p);
  world.TextOutXY(below, "5.00", true);
  EXPECT_EQ(world.ClearTextPlace(p, "1.00", 1), p);
  // Hanging from the view's top edge, a label is not moved over it: it goes a line down.
  const TXYPt top{-50, 100};
  world.TextOutXY(top, "0.40", true);
  const TXYPt down = world.ClearTextPlace(top, "10.00");
  EXPECT_NEAR(down.Y, top.Y - line, 1e-9);
  world.CloseTextRegister();
}

// A label a line runs through moves off it as off a text: to the nearest place clear of both.
// Where every place within the lines asked is struck, it takes the nearest clear of the texts,
// as a label does that nothing but lines cross.
TEST(WorldText, AClearPlaceKeepsClearOfTheLinesDrawnBefore) {
  ImageWorld w(2001, 2001);
  TWorld& world = *w.world;
  world.SetMapping(TXYPt{0, 0}, 1, 0, 0);
  world.SetTextFont(MakeTextFont("Arial", 1, 0, UnitsValue(unMM, 5), UnitsValue(unWorld, 0), clBlack));
  world.SetTextAngle(0);
  world.OpenTextRegister();
  const TXYPt p{10, 10};
  const double line = world.TextHeight("HPV");
  const TXYRect at = NormalizeXYRect(world.TextRectXY(p, "HPV"));
  EXPECT_TRUE(world.TextPlaceClear(p, "HPV"));
  // A line along the text's own foot (the water line it stands on) runs through none of it.
  world.LineXY(dfPen, TXYPt{at.X1 - 5, at.Y1}, TXYPt{at.X2 + 5, at.Y1}, false);
  EXPECT_EQ(world.ClearTextPlace(p, "HPV"), p);
  // The arm of the mark it labels, ending in it, and a line cutting off its corner cross nothing.
  world.LineXY(dfPen, TXYPt{at.X1 - 1, (at.Y1 + at.Y2) / 2}, TXYPt{at.X1 + 1, (at.Y1 + at.Y2) / 2}, false);
  world.LineXY(dfPen, TXYPt{at.X2 - 1, at.Y2 + 1}, TXYPt{at.X2 + 1, at.Y2 - 1}, false);
  EXPECT_TRUE(world.TextPlaceClear(p, "HPV"));
  EXPECT_EQ(world.ClearTextPlace(p, "HPV"), p);
  // A stroke across it from top to bottom: a line up or down is clear, the nearer side first.
  const double mid = (at.X1 + at.X2) / 2;
  world.LineXY(dfPen, TXYPt{mid, at.Y1 - 0.2 * line}, TXYPt{mid, at.Y2 + 0.2 * line}, false);
  EXPECT_FALSE(world.TextPlaceClear(p, "HPV"));
  const TXYPt up = world.ClearTextPlace(p, "HPV");
  EXPECT_NEAR(up.X, p.X, 1e-9);
  EXPECT_NEAR(up.Y, p.Y + line, 1e-9);
  // A pile's side through every place across: nowhere clear of lines, and the place itself is
  // clear of the texts.
  world.LineXY(dfPen, TXYPt{mid + 1, -100}, TXYPt{mid + 1, 100}, false);
  EXPECT_EQ(world.ClearTextPlace(p, "HPV"), p);
  // Over a text besides: the nearest place clear of the texts, struck or not.
  world.TextOutXY(p, "0.40", true);
  const TXYPt apart = world.ClearTextPlace(p, "HPV");
  EXPECT_NEAR(apart.Y, p.Y + line, 1e-9);
  world.CloseTextRegister();
  EXPECT_TRUE(world.TextPlaceClear(p, "HPV"));
}

// A line crosses a text where it runs in on one side and out on the opposite one, the parts of a
// polyline or an outline meeting inside it taken as one line; a text reaches the clearance of two
// texts past its ends, as drawn. Its ink is the band a fifth of its height in from its top and
// foot: a line crossing the band strikes the letters though it ends in the box's blank, and one
// that runs into the band at all does not leave a place moved to clear.
TEST(WorldText, ALineCrossesATextFromSideToSideAsDrawn) {
  ImageWorld w(2001, 2001);
  TWorld& world = *w.world;
  world.SetMapping(TXYPt{0, 0}, 1, 0, 0);  // 1 mm a world unit, Y upward
  world.SetTextFont(MakeTextFont("Arial", 1, 0, UnitsValue(unMM, 5), UnitsValue(unWorld, 0), clBlack));
  world.SetTextAngle(0);
  const TXYRect r = NormalizeXYRect(world.TextRectXY(TXYPt{10, 10}, "HPV"));
  const double mx = (r.X1 + r.X2) / 2, my = (r.Y1 + r.Y2) / 2, h = r.Y2 - r.Y1;
  const struct {
    const char* What;
    std::vector<TXYPt> Line;
    bool Crosses, CrossesInk, InInk;
  } cases[] = {
      {"a side split at a vertex inside", {{mx, r.Y1 - h}, {mx, my}, {mx, r.Y2 + h}}, true, true, true},
      {"a corner inside", {{mx, r.Y1 - h}, {mx, my}, {r.X2 + h, my}}, false, false, true},
      {"past the end, nearer than the clearance", {{r.X2 + 0.3, r.Y1 - h}, {r.X2 + 0.3, r.Y2 + h}}, true, true, false},
      {"past the end, farther", {{r.X2 + 2, r.Y1 - h}, {r.X2 + 2, r.Y2 + h}}, false, false, false},
      {"along its foot", {{r.X1 - h, r.Y1}, {r.X2 + h, r.Y1}}, false, false, false},
      {"an arrow through the letters to the foot's blank", {{mx, r.Y2 + h}, {mx, r.Y1 + 0.1 * h}}, false, true, true},
      {"ending among the letters", {{mx, r.Y2 + h}, {mx, my}}, false, false, true},
  };
  for (const auto& c : cases) {
    world.OpenTextRegister();
    world.PolylinePts(dfPen, c.Line, false);
    EXPECT_EQ(world.CrossesText(r), c.Crosses) << c.What;
    EXPECT_EQ(world.CrossesInk(r), c.CrossesInk) << c.What;
    EXPECT_EQ(!world.NoLineInInk(r), c.InInk) << c.What;
    world.CloseTextRegister();
  }
}

// A drawing's lines gathered before it is drawn: nothing inked or placed meanwhile (mode 3), the
// outlines of its figures kept as lines too; after, the lines stay, the texts do not, and the
// drawing is a pass of its own. A layer's own lines gathered count against its labels only when
// asked, the lines drawn so far always.
TEST(WorldText, TheLinesGatheredBeforeADrawingStayForIt) {
  test::DrawImage w(2001, 2001);  // a world that inks
  TWorld& world = *w.world;
  world.SetMapping(TXYPt{0, 0}, 1, 0, 0);
  world.SetTextFont(MakeTextFont("Arial", 1, 0, UnitsValue(unMM, 5), UnitsValue(unWorld, 0), clBlack));
  world.SetTextAngle(0);
  const TXYPt p{10, 10};
  const TXYRect r = NormalizeXYRect(world.TextRectXY(p, "HPV"));
  const double mx = (r.X1 + r.X2) / 2;
  const TXYPt side[] = {{mx, r.Y1 - 1}, {mx, r.Y2 + 1}, {mx + 1, r.Y2 + 1}, {mx + 1, r.Y1 - 1}};
  world.BeginLineGathering();
  EXPECT_EQ(world.Mode(), 3);
  const std::uint64_t gathering = world.TextRegisterPass();
  world.SetRegisterLayer(1);
  world.PolygonPts(dfPen, side, false);
  world.TextOutXY(p, "0.40", true);
  EXPECT_EQ(world.ClearTextPlace(p, "HPV"), p);  // nothing is placed while gathering
  world.EndLineGathering();
  EXPECT_EQ(world.Mode(), 0);
  EXPECT_TRUE(world.LinesGathered());
  EXPECT_TRUE(world.WrittenTexts().empty());
  // The texts gathered stand for where a layer after the one drawn will write them.
  for (const auto& [layer, own, later] : {std::tuple{0, 0u, 1u}, {1, 1u, 0u}, {2, 0u, 0u}}) {
    world.SetRegisterLayer(layer);
    ASSERT_EQ(world.GatheredTexts(false).size(), later) << layer;
    ASSERT_EQ(world.GatheredTexts(true).size(), own) << layer;
    if (!later && !own) continue;
    const TXYRect got = world.GatheredTexts(own != 0)[0], wrote = NormalizeXYRect(world.TextRectXY(p, "0.40"));
    EXPECT_TRUE(got.X1 == wrote.X1 && got.X2 == wrote.X2 && got.Y1 == wrote.Y1 && got.Y2 == wrote.Y2);
  }
  EXPECT_NE(world.TextRegisterPass(), gathering);
  EXPECT_EQ(velt::test::CountNonWhite(w.Snapshot()), 0) << "nothing inked";
  world.SetRegisterLayer(0);  // another layer's label: the outline strikes it
  EXPECT_TRUE(world.CrossesText(r));
  EXPECT_FALSE(world.CrossesText(r, TWorld::TLinesSeen::Drawn));
  EXPECT_NE(world.ClearTextPlace(p, "HPV"), p);
  world.SetRegisterLayer(1);  // the outline's own layer
  EXPECT_FALSE(world.CrossesText(r));
  EXPECT_TRUE(world.CrossesText(r, TWorld::TLinesSeen::All));
  // A text on a filled box covers what the layers before its own drew; its own layer's lines and
  // the later ones' are seen; a line the caller does not hold against it is not.
  EXPECT_TRUE(world.CrossesText(r, TWorld::TLinesSeen::OwnLayerOn));
  world.SetRegisterLayer(2);
  EXPECT_FALSE(world.CrossesText(r, TWorld::TLinesSeen::OwnLayerOn));
  world.SetRegisterLayer(0);
  EXPECT_TRUE(world.CrossesText(r, TWorld::TLinesSeen::OwnLayerOn));
  EXPECT_FALSE(world.CrossesText(r, TWorld::TLinesSeen::All, [](TXYPt A, TXYPt B) { return A.X == B.X; }));
  EXPECT_TRUE(world.CrossesText(r, TWorld::TLinesSeen::All, [](TXYPt A, TXYPt B) { return A.Y == B.Y; }));
  // Outside a gathering an outline is no line of the register: a figure's fill and edge read
  // as one with the values written on them.
  world.OpenTextRegister();
  world.PolygonPts(dfPen, side, false);
  EXPECT_FALSE(world.CrossesText(r, TWorld::TLinesSeen::All));
  EXPECT_TRUE(world.GatheredTexts(false).empty());
  world.CloseTextRegister();
  EXPECT_FALSE(world.LinesGathered());
}

}  // namespace
}  // namespace velt
