// Golden pictures of the drawing world: every kind of figure the programs draw, rendered headless
// and compared pixel for pixel with pictures stored from an earlier, independently written version
// of the drawing code. Speed work on the drawing world must leave every pixel where it was.
//
// With VELT_WRITE_GOLDEN set to a folder the test writes the pictures there instead of comparing
// (how the stored ones were made).

#include "GoldenImage.h"
#include "GraphicsTestUtil.h"
#include "HXOPoly.h"
#include "ResultsScene.h"
#include "VGLFill.h"
#include "VGLLines.h"
#include "VKota.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velt {
namespace {

using test::ExpectGolden;

// A picture of W by H pixels at 96 dpi; the world is fitted to Extent on the device kind Tag.
QImage Render(int W, int H, int Tag, const TXYRect& Extent, const std::function<void(TDrawWorld&)>& Draw) {
  // The image, its world and the Tag device live only inside this call, so pen, brush and font
  // settings made by one drawing function can't leak into the next picture.
  test::DrawImage d(W, H, 96, 96, Tag);
  // Fitting comes before BeginDraw, because the rectangle passed there is read back from the
  // fitted world. With 432 by 256 pixels and an extent of 108 by 64, both ratios are 4, so a world
  // unit is 4 pixels.
  d.world->FitWorldRect(Extent, 0, 0, nullptr, nullptr);
  d.world->BeginDraw(d.world->GetWorldRect(), dtDirect);
  Draw(*d.world);
  d.world->EndDraw(dtDirect);
  return d.Snapshot();
}

// Fills six segments by index. Fields not set here keep their default values, so a segment needs
// only its kind and the sizes that kind is given below.
TLineStyle PatternStyle() {
  // A dash of 3 mm, a gap of 1 mm with a dot, a small circle and a triangle across the line.
  std::vector<TPatternSegment> s(6);
  InitSegmentKind3(TUnitsPt{TXYPt{3, 0}, unMM}, s[0]);
  InitSegmentKind2(TUnitsPt{TXYPt{1, 0}, unMM}, s[1]);
  s[2].Kind = 4;
  InitSegmentKind2(TUnitsPt{TXYPt{1.5, 0}, unMM}, s[3]);
  s[4].Kind = 6;
  s[4].Radius = UnitsValue(unMM, 0.6);
  s[5].Kind = 12;
  s[5].Radius = UnitsValue(unMM, 0.8);
  s[5].Corners = 3;
  s[5].Angle = 0.5;
  TLineStyle style;
  InitPatternLineStyle(s, style);
  return style;
}

// Builds a fill of one pattern with one line style. Ownership moves inward step by step: the style
// into the line, the line into the pattern, the pattern into the returned fill, so the caller has
// nothing else to keep alive.
std::unique_ptr<TFill> Hatch(double SpacingMM, double Angle, TLineStyle Style) {
  // Filled with push_back because a braced initializer list would have to copy its elements, and
  // unique_ptr can't be copied.
  std::vector<std::unique_ptr<TLine>> lines;
  lines.push_back(std::make_unique<TLine>(std::move(Style)));
  TVarLength spacing, shift;
  FixedVarLength(UnitsValue(unMM, SpacingMM), spacing);
  FixedVarLength(UnitsValue(unMM, 0.3), shift);
  std::vector<std::unique_ptr<TFillPattern>> patterns;
  patterns.push_back(std::make_unique<TFillPattern>(spacing, Angle, shift, std::move(lines)));
  return std::make_unique<TFill>(std::move(patterns));
}

TLineStyle PlainStyle(std::int32_t Kind) {
  TLineStyle s;
  InitLineStyle(Kind, s);
  return s;
}

// Pen styles by row, pen widths by column, then runs of lines, polylines and the closed shapes.
void DrawPrimitives(TDrawWorld& w) {
  // Indexed by pen style in the loop below, so it needs an entry for every value up to
  // psInsideFrame.
  const TColor colours[] = {clBlack, clRed, clBlue, 0x008000, 0x808000, clBlack, 0x800080};
  for (int style = 0; style <= psInsideFrame; ++style)
    for (int width = 0; width < 3; ++width) {
      w.SetPenColor(colours[style]);
      w.SetPenStyle(static_cast<TPenStyle>(style));
      // Widths are 1, 3 and 5 pixels. Columns start at x = 2, 22 and 42 and each line is 18 long,
      // which leaves 2 units between neighbours.
      w.SetPenWidth(UnitsValue(unPixels, 1 + 2 * width));
      const double x = 2 + 20 * width, y = 2 + 4 * style;
      w.LineXY(dfPen, TXYPt{x, y}, TXYPt{x + 18, y + 1.5}, true);
    }
  w.SetPenStyle(psSolid);
  w.SetPenWidth(UnitsValue(unPixels, 1));
  // Many short segments of alternating colours and a fan of long ones.
  for (int i = 0; i < 200; ++i) {
    w.SetPenColor(i % 3 == 0 ? clRed : clBlack);
    const double a = i * 0.37;
    // The end is offset from the start by (1 + cos a, sin a), so lengths run from almost nothing
    // up to 2 units, or 8 pixels, in changing directions.
    w.LineXY(dfPen, TXYPt{70 + 0.1 * i, 4 + 0.12 * i}, TXYPt{71 + 0.1 * i + std::cos(a), 4 + 0.12 * i + std::sin(a)}, true);
  }
  w.SetPenColor(clBlue);
  for (int i = 0; i < 24; ++i)
    w.LineXY(dfPen, TXYPt{110, 2}, TXYPt{92 + 1.5 * i, 30}, true);
  // Sets the current position that the LineTo and relative calls below continue from, so their
  // order is part of the picture.
  w.MoveToXY(TXYPt{2, 34});
  for (int i = 1; i < 12; ++i) w.LineTo(dfPen, WorldPt(TXYPt{2 + 3.0 * i, 34.0 + (i % 2 ? 4 : 0)}), true);
  w.LineRelXY(dfPen, TXYPt{0, 5}, true);
  // This step is in paper millimetres, not world units: 5 mm at 96 dpi is about 18.9 pixels, while
  // the 5 world units before it are 20.
  w.LineRel(dfPen, PaperPt(TXYPt{-5, 0}, unMM), true);
  const TXYPt zig[] = {{40, 34}, {44, 40}, {48, 34}, {52, 40}, {56, 34}};
  w.SetPenWidth(UnitsValue(unPixels, 2));
  w.PolylinePts(dfPen, zig, true);
  w.SetPenWidth(UnitsValue(unPixels, 1));
  w.DoubleLine(dfPen, WorldPt(TXYPt{60, 34}), WorldPt(TXYPt{75, 40}), PaperCoord(unMM, 1.5), true);
  w.SetPenColor(clBlack);
  w.SetBrushColor(0x80C0FF);
  w.RectangleXY(dfPen | dfBrush, TXYRect{80, 32, 90, 40}, true);
  w.RoundRect(dfPen | dfBrush, WorldRect(TXYRect{92, 32, 104, 40}), WorldPt(TXYPt{3, 3}), true);
  w.SetBrushColor(0xFFC080);
  w.Ellipse(dfPen | dfBrush, WorldPt(TXYPt{8, 50}), WorldCoord(6), WorldCoord(4), true);
  w.CircleXY(dfBrush, TXYPt{22, 50}, 4, true);
  w.CircleXY(dfPen, TXYPt{32, 50}, 4, true);
  w.ArcXY(dfPen, TXYPt{44, 50}, 5, 0.2, 2.8, true);
  w.ArcPolyline(dfPen, WorldPt(TXYPt{56, 50}), WorldCoord(5), WorldCoord(3), WorldPt(TXYPt{61, 50}),
                WorldPt(TXYPt{51, 50}), 16, true);
  w.SetBrushStyle(bsDiagCross);
  w.ParallelogramXY(dfPen | dfBrush, TXYPt{66, 46}, TXYPt{76, 46}, TXYPt{80, 54}, true);
  w.SetBrushStyle(bsBDiagonal);
  w.RegularPolygonXY(dfPen | dfBrush, TXYPt{90, 50}, 5, 0.3, 7, true);
  // The brush style stays on the world until changed; without this the star would get the diagonal
  // hatch.
  w.SetBrushStyle(bsSolid);
  // The points are in pentagram order, so the edges cross each other and the middle depends on the
  // polygon fill rule.
  const TXYPt star[] = {{100, 44}, {103, 54}, {96, 48}, {104, 48}, {97, 54}};
  w.PolygonPts(dfPen | dfBrush, star, true);
  // Must follow the rectangle and the rounded rectangle, since the result of this mode depends on
  // the pixels already there.
  w.SetPenWidth(UnitsValue(unPixels, 3));
  w.LineXY(dfPen | dfXor, TXYPt{78, 31}, TXYPt{106, 42}, true);  // not-xor across the filled shapes
  w.SetPenWidth(UnitsValue(unPixels, 1));
  for (int i = 0; i < 8; ++i) {
    w.DotXY(TXYPt{2 + i * 1.0, 58}, true);
    w.PenDotXY(TXYPt{12 + i * 1.5, 58}, true);
  }
}

void DrawTexts(TDrawWorld& w) {
  w.SetTextFont(MakeTextFont("Arial", 1, 0, UnitsValue(unPixels, 14), UnitsValue(unWorld, 0), clBlack));
  w.SetTextAlign(TextAlign(0, 3));
  w.TextOutXY(TXYPt{2, 8}, "Zemní tlak 12,5 kPa", true);
  w.SetTextFontColor(clRed);
  w.SetTextFontStyle(1);
  w.SetTextAngle(M_PI / 6);
  w.SetTextAlign(TextAlign(1, 2));
  w.TextOutXY(TXYPt{40, 30}, "Šikmý text", true);
  // Back to horizontal, as the angle set for the slanted text would otherwise stay in force.
  w.SetTextAngle(0);
  w.SetTextAlign(TextAlign(2, 4));
  w.SetTextFont(MakeTextFont("Arial", 1, 0, UnitsValue(unMM, 6), UnitsValue(unWorld, 0), clBlack));
  w.SetPenColor(clBlue);
  w.SetBrushColor(0xC0FFC0);
  w.TextOutline(dfPen | dfBrush, WorldPt(TXYPt{78, 20}), "Obrys", true);
}

// Every plain line style and a user pattern, on the screen's clip and a printer's cut.
void DrawStyledLines(TDrawWorld& w) {
  w.SetTextHeight(UnitsValue(unMM, 1));
  w.SetTextColor(clBlack);
  for (int kind = 0; kind <= 7; ++kind) {
    TLine line(kind == 7 ? PatternStyle() : PlainStyle(kind));
    w.SetPenColor(kind % 2 ? clBlue : clBlack);
    // Starts at zero in each row and is shared by the two runs meeting at (40, y + 2), so the
    // second begins with the value the first left. The third run stands apart and passes none.
    double offset = 0;
    const double y = 3 + 5.5 * kind;
    w.StyledLineXY(dfPen, line, TXYPt{2, y}, TXYPt{40, y + 2}, &offset, true);
    w.StyledLineXY(dfPen, line, TXYPt{40, y + 2}, TXYPt{70, y - 1}, &offset, true);
    w.SetTextHeight(UnitsValue(unMM, 2.5));
    w.StyledLineXY(dfPen | (kind == 3 ? dfXor : 0), line, TXYPt{74, y}, TXYPt{104, y + 3}, nullptr, true);
    // Restores 1 mm for the first two runs of the next row; only the third run is drawn at 2.5 mm.
    w.SetTextHeight(UnitsValue(unMM, 1));
  }
}

// Even points lie at R2 and odd ones at R1, so unequal radii give a star and equal ones a regular
// polygon. With centre (20, 20), radii 14 and 18, N = 40 and phase 0, point 0 is (38, 20) and
// point 1 is 14 away at 9 degrees. An odd N puts the first and last points both at R2.
std::vector<TXYPt> Ring(TXYPt C, double R1, double R2, int N, double Phase) {
  std::vector<TXYPt> pts;
  for (int i = 0; i < N; ++i) {
    const double a = Phase + 2 * M_PI * i / N, r = i % 2 ? R1 : R2;
    pts.push_back(TXYPt{C.X + r * std::cos(a), C.Y + r * std::sin(a)});
  }
  return pts;
}

// Hatched polygons with holes (solid, dashed and patterned hatch), a filled region with an arc
// edge and a hole, and a not-xor fill.
void DrawHatched(TDrawWorld& w) {
  w.SetTextHeight(UnitsValue(unMM, 1));
  w.SetTextColor(clBlue);
  w.SetPenColor(clBlack);
  w.SetBrushColor(0xE0F0FF);
  const auto solid = Hatch(1.2, M_PI / 4, PlainStyle(0));
  const auto dashed = Hatch(1.5, -M_PI / 6, PlainStyle(psDash));
  const auto pattern = Hatch(3, 0.1, PatternStyle());
  const std::vector<TXYPt> outer = Ring(TXYPt{20, 20}, 14, 18, 40, 0);
  // Named locals, because the array below holds plain pointers that must stay valid during the
  // fill. Both holes lie inside the outer ring and don't touch.
  const THXPolygon h1(Ring(TXYPt{14, 18}, 3, 4, 12, 0.2)), h2(Ring(TXYPt{26, 24}, 4, 4, 16, 0));
  const THXPolygon* holes[] = {&h1, &h2};
  w.FillPolygonWithHolesXY(dfPen | dfBrush, *solid, THXPolygon(outer), holes, true);
  w.FillPolygonPts(dfPen, *dashed, Ring(TXYPt{56, 20}, 10, 16, 9, 0.3), true);
  w.SetTextColor(0x008000);
  w.FillPolygonPts(dfPen, *pattern, Ring(TXYPt{88, 20}, 12, 16, 30, 0), true);
  // The points (30, 44) and (30, 60) are both 8 from (30, 52), so the arc joins the straight
  // edges; move these values together.
  const TRegionNode nodes[] = {MakeLineNode(TXYPt{4, 44}), MakeLineNode(TXYPt{30, 44}),
                               MakeArcNode(TXYPt{30, 60}, TXYPt{30, 52}, 8), MakeLineNode(TXYPt{4, 60})};
  const TRegionNode hole[] = {MakeLineNode(TXYPt{10, 48}), MakeLineNode(TXYPt{18, 48}), MakeLineNode(TXYPt{14, 56})};
  const auto outerNodes = TRegionNodeRelList::FromRegionNodes(nodes);
  const auto holeNodes = TRegionNodeRelList::FromRegionNodes(hole);
  const TRegionNodeRelList* holeRefs[] = {holeNodes.get()};
  w.SetTextColor(clRed);
  w.FillRegionWithHoles(dfPen | dfBrush, *solid, *outerNodes, holeRefs, true);
  w.SetTextColor(clBlack);
  w.FillPolygonPts(dfPen | dfXor, *dashed, Ring(TXYPt{60, 52}, 8, 10, 6, 0), true);
  w.SetBrushStyle(bsCross);
  w.SetBrushColor(clBlue);
  const THXPolygon ring(Ring(TXYPt{90, 52}, 8, 9, 20, 0)), in(Ring(TXYPt{90, 52}, 3, 3, 8, 0));
  const THXPolygon* innerRefs[] = {&in};
  w.PolygonWithHolesXY(dfPen | dfBrush, ring, innerRefs, true);
  w.SetBrushStyle(bsSolid);
}

void DrawDimensions(TDrawWorld& w) {
  TKotovani k;
  TDimensionAttr a;
  k.AssignAttr(a);
  k.SetWorld(&w);
  w.SetPenColor(clBlack);
  // Handed to every call but never read here: only the drawn pixels are checked.
  TDimensionGeometry g;
  k.Attr.MarkLine = MarkLineBit(mlBegin) | MarkLineBit(mlEnd);
  k.DrawDimension(TXYPt{10, 10}, TXYPt{60, 10}, "", 1, 0, false, g);
  k.DrawDimensionAs(TXYPt{70, 8}, TXYPt{100, 30}, ddAligned, tlEndSide, MarkLineBit(mlEnd), "", 1, 0, false, g);
  k.DrawVertical(TXYPt{10, 20}, TXYPt{30, 45}, "", 1, 0, false, g);
  k.DrawHorizontal(TXYPt{40, 25}, TXYPt{65, 40}, "b = 2,5 m", 1, 0, false, g);
  k.DrawElevationMark(TXYPt{80, 45}, "", 0, false, g);
  k.DrawSlope(TXYPt{40, 50}, TXYPt{60, 58}, "", 1, false, g);
  k.DrawAngle(TXYPt{90, 55}, TXYPt{100, 55}, TXYPt{92, 62}, "", 1, false, false, g);
  k.DrawLeader(TXYPt{15, 50}, TXYPt{25, 58}, true, true, "kotva", 1, false, g);
}

// The name is also the golden file's name, so renaming a case means renaming its stored picture.
struct Case {
  const char* name;
  int tag;
  void (*draw)(TDrawWorld&);
};

TEST(GoldenPictures, DrawingWorldFiguresStayPixelForPixel) {
  const Case cases[] = {
      {"primitives", 0, DrawPrimitives}, {"texts", 0, DrawTexts},           {"styled_screen", 0, DrawStyledLines},
      {"styled_printer", 1, DrawStyledLines}, {"hatched_screen", 0, DrawHatched}, {"hatched_picture", 3, DrawHatched},
      {"dimensions", 0, DrawDimensions},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A failed assertion inside ExpectGolden leaves only that function, so the remaining pictures
    // are still compared. Changing the size here makes every stored picture of this loop fail its
    // size check.
    ExpectGolden(c.name, Render(432, 256, c.tag, TXYRect{0, 0, 108, 64}, c.draw));
  }
}

TEST(GoldenPictures, ResultsLayerIsoAreasAndVectorsStayPixelForPixel) {
  // One scene serves both device kinds, so the two pictures show the same data.
  bench::ResultsScene scene(24, 12);
  for (int tag : {0, 1}) {
    SCOPED_TRACE(tag);
    ExpectGolden(tag == 0 ? "results_screen" : "results_printer",
                 Render(480, 270, tag, scene.Extent(), [&](TDrawWorld& w) { scene.Draw(w); }));
  }
}

}  // namespace
}  // namespace velt
