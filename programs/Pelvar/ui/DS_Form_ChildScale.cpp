/*
 * Lays out the colour scale beside a result view's drawing from the levels and settings of the
 * view's item. ScaleItemCount tells how many items a layer has, and DrawScaleItem draws one by its
 * index, after ScaleDrawMode has settled which legend applies. Bands and labels are drawn in
 * separate calls but agree, because both hang from the top edge of the world and both go through
 * FitScaleLabels, which gives the same font height and column width for the same item. The offsets
 * are plain world numbers, so the world has to be the millimetre world of InitializeScaleWorld.
 */
#include "DS_Form_ChildScale.h"

#include "DS_Color.h"
#include "DS_Desktop.h"
#include "DS_Selectors.h"
#include "DS_Styles.h"
#include "FClasses.h"
#include "FConst.h"
#include "KVNumber.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <algorithm>
#include <cmath>

namespace velt::plate {

namespace {

constexpr char kUnit[] = "DS_Form_Child";
constexpr double kTop = 3.0;        // room above the first band or box, mm
constexpr double kStepBand = 0.4;   // a band of the transition
constexpr double kStepLevel = 4.0;  // a band of the iso-areas, a box of the iso-lines
// A label column that never fits (a panel narrower than its margins) stops shrinking here.
constexpr double kLeastTextHeight = 0.5;

// Ordered edges of the world: L <= R and T >= B with y growing upward, whichever corners
// GetWorldRect puts first.
struct TScaleRect {
  double L, R, T, B;
};

TScaleRect ScaleRect(const TWorld& World) {
  const TXYRect r = World.GetWorldRect();
  return {std::min(r.X1, r.X2), std::max(r.X1, r.X2), std::max(r.Y1, r.Y2), std::min(r.Y1, r.Y2)};
}

// Level must be an index into Levels; it is not checked here. The callers take it from
// ScaleLabelLevels, which stays below Levels.size().
std::string LevelText(const TItem_Post& Item, std::size_t Level) {
  double v = Item.Levels[Level]->Hodnota;
  if (v == 0) v = 0;  // a level computed as -0 is written "0"
  return FormatFloatValue(Item.ValueFormat.Get(), true, v);
}

// World tag 0 takes the screen palette font, another tag the printer's. Height replaces the font's
// own height, which is how FitScaleLabels shrinks the text.
void SetScaleFont(TWorld& World, double Height) {
  const TPlateFont which = World.Tag() == 0 ? TPlateFont::PaletteScreen : TPlateFont::PalettePrinter;
  World.SetTextFont(PlateFont(which));
  World.SetTextHeight(TUnitsValue{Height, unMM});
  World.SetTextAngle(0);
}

// W is the width of the label column that the bands leave free on the right. In a world 30 mm wide
// with W = 12 a band runs from x = 1 to x = 17.
void DrawBands(TWorld& World, const TItem_Post& Item, const TColorSettings& Colors, std::int32_t Mode,
               std::size_t i, double W) {
  if (i >= Item.LevelColors.size()) return;
  const TScaleRect s = ScaleRect(World);
  const TColor outline = static_cast<TColor>(Colors.Color(TColorSettings::ObrysSkaly));
  const TColor colour = static_cast<TColor>(Item.LevelColors[i]);
  const bool mono = IsMonochromeOutput(World);
  World.SetPenColor(outline);
  World.SetPenStyle(psSolid);
  World.SetPenWidth(TUnitsValue{0, unPixels});
  World.SetBrushStyle(bsSolid);
  World.SetBrushColor(colour);
  const double x1 = s.L + 1, x2 = s.R - 1 - W;
  switch (Mode) {
    case 1: {
      // One framed bar: the bands touch, only the bar's outline is drawn.
      const double top = s.T - kTop - kStepBand * static_cast<double>(i);
      const double bottom = top - kStepBand;
      World.RectangleXY(dfBrush, TXYRect{x1, bottom, x2, top}, false);
      World.LineXY(dfPen, {x1, bottom}, {x1, top}, false);
      World.LineXY(dfPen, {x2, bottom}, {x2, top}, false);
      // The first band closes the bar at the top and the last one at the bottom. 25 bands of 0.4
      // mm make one bar from 3 mm to 13 mm below the top edge.
      if (i == 0) World.LineXY(dfPen, {x1, top}, {x2, top}, false);
      if (i + 1 == Item.LevelColors.size()) World.LineXY(dfPen, {x1, bottom}, {x2, bottom}, false);
      break;
    }
    case 2: {
      const double top = s.T - kTop - kStepLevel * static_cast<double>(i);
      const TXYRect band{x1, top - kStepLevel, x2, top};
      // A band without a hatch of its own falls back to the coloured rectangle, also on monochrome
      // output.
      if (mono && i < Item.LevelFills.size()) {
        World.SetBrushStyle(bsClear);
        const std::unique_ptr<TFill> fill = ValueHatchFill(Item.LevelFills[i]);
        TXYPtRelList corners;
        // The corners go round the rectangle in order, so the hatched polygon does not cross
        // itself.
        for (const TXYPt& p : {TXYPt{band.X1, band.Y1}, TXYPt{band.X2, band.Y1}, TXYPt{band.X2, band.Y2},
                               TXYPt{band.X1, band.Y2}})
          corners.Add(WorldPt(p));
        World.FillPolygon(dfPen, *fill, corners, false);
      } else {
        World.RectangleXY(dfPen | dfBrush, band, false);
      }
      break;
    }
    case 3: {
      // Here y is the middle of the box, not its top: box 0 reaches from 1 to 5 mm below the top
      // edge. The label of the same level is written at this same y.
      const double y = s.T - kTop - kStepLevel * static_cast<double>(i);
      if (mono) {
        // A single level has no width of its own: the width of equal first and last levels.
        const double width = i < Item.LevelWidths.size() ? Item.LevelWidths[i] : 0.5;
        World.SetPenColor(colour);
        World.SetPenWidth(TUnitsValue{width, unMM});
        World.LineXY(dfPen, {s.L + 2, y}, {s.R - 2 - W, y}, false);
      } else {
        World.RectangleXY(dfPen | dfBrush, TXYRect{x1, y - kStepLevel / 2, x2, y + kStepLevel / 2}, false);
      }
      break;
    }
    default: break;  // no areas: no bands
  }
}

void DrawLabel(TWorld& World, const TItem_Post& Item, const TColorSettings& Colors, std::int32_t Mode,
               std::size_t k) {
  // Mode 0 never gets this far through ScaleItemCount, which gives it no labels.
  if (Mode < 1 || Mode > 3) RaiseInternalError(kUnit, 9);
  const std::vector<std::size_t> levels = ScaleLabelLevels(Item, Mode);
  if (k >= levels.size()) return;
  // Called for its effect on the font; the width matters to the bands alone.
  FitScaleLabels(World, Item, Mode);
  const TScaleRect s = ScaleRect(World);
  const std::size_t level = levels[k];
  // A transition label stands at its level's place in the bar, other labels at their own rank.
  // With 19 levels label 3 shows level 3 * 19 / 9 = 6 and stands 3 + 6 * 0.4 = 5.4 mm below the
  // top.
  const double y = s.T - kTop - (Mode == 1 ? kStepBand * static_cast<double>(level) : kStepLevel * static_cast<double>(k));
  World.SetTextColor(static_cast<TColor>(Colors.Color(TColorSettings::PopisSkaly)));
  World.SetTextAlign(TextAlign(2, 2));
  World.SetBrushStyle(bsClear);
  World.TextOutXY({s.R - 0.5, y}, LevelText(Item, level), false);
}

void DrawDirectionLegend(TWorld& World, const TItem_Post& Item, const TColorSettings& Colors) {
  const std::int32_t mode = Item.Settings->Smery;
  const TScaleRect s = ScaleRect(World);
  const double width = s.R - s.L;
  World.SetPenStyle(psSolid);
  World.SetBrushStyle(bsClear);
  SetScaleFont(World, PlateFont(World.Tag() == 0 ? TPlateFont::PaletteScreen : TPlateFont::PalettePrinter).Height.Value);
  if (mode == 1 || mode == 3) {
    // The cross of the principal moments sits in the bottom left corner. In a world 30 mm wide its
    // centre is 10 mm from both edges, the m1 arrows are 10 mm long and the m2 arrows 5 mm. Each
    // direction is a pair of arrows 180 degrees apart, and only the first of a pair carries the
    // name.
    const double d = width / 3;
    const TXYPt c{s.L + d, s.B + d};
    const TUnitsValue head{1.5, unMM};
    constexpr double kHalfOpening = 22.5;  // a 45 degree head
    TArrowPoints points;
    const TColor max = static_cast<TColor>(Colors.Color(TColorSettings::TenzorMax));
    World.SetPenColor(max);
    World.SetTextColor(max);
    World.SetPenWidth(TUnitsValue{0.3, unMM});
    DrawForce(World, 1, c, TUnitsValue{d, unWorld}, head, 30, kHalfOpening, 1, " m1", false, points);
    DrawForce(World, 1, c, TUnitsValue{d, unWorld}, head, 210, kHalfOpening, 1, "", false, points);
    const TColor min = static_cast<TColor>(Colors.Color(TColorSettings::TenzorMin));
    World.SetPenColor(min);
    World.SetTextColor(min);
    World.SetPenWidth(TUnitsValue{0.1, unMM});
    DrawForce(World, 1, c, TUnitsValue{d / 2, unWorld}, head, 120, kHalfOpening, 1, "m2 ", false, points);
    DrawForce(World, 1, c, TUnitsValue{d / 2, unWorld}, head, 300, kHalfOpening, 1, "", false, points);
  } else if (mode == 2 || mode == 4) {
    // Half the width is the half length of the line, and as cos 30 is below 1 it stays inside: at
    // 30 mm it runs from about x = 2 to x = 28.
    const double d = width / 2;
    const TXYPt c{s.L + d, s.B + d};
    const double cs = std::cos(DegToRad(30)), sn = std::sin(DegToRad(30));
    const TColor q = static_cast<TColor>(Colors.Color(TColorSettings::Qmax));
    World.SetPenColor(q);
    World.SetTextColor(q);
    World.SetPenWidth(TUnitsValue{0.3, unMM});
    World.LineXY(dfPen, {c.X - d * cs, c.Y - d * sn}, {c.X + d * cs, c.Y + d * sn}, false);
    World.SetTextAngle(DegToRad(30));
    World.SetTextAlign(TextAlign(1, 4));
    World.TextOutXY(c, "Qmax", false);
    World.SetTextAngle(0);
  } else {
    RaiseInternalError(kUnit, 24);
  }
}

}  // namespace

TLayerAttributes ScaleLayerAttributes(bool ResultMode, const TPostprocessorSettings& Settings) {
  return ResultMode && (Settings.Plosne != 0 || Settings.Smery != 0) && Settings.ResultKind != 0 ? kScaleLayerShown
                                                                                                  : TLayerAttributes{0};
}

std::int32_t ScaleDrawMode(const TItem_Post& Item) {
  const std::int32_t mode = Item.Settings->Plosne;
  // Exactly one level switches the legend; an empty list keeps the mode, and the labels then count
  // zero.
  return (mode == 1 || mode == 2) && Item.Levels.size() == 1 ? 3 : mode;
}

std::int32_t ScaleItemCount(const TItem_Post& Item, std::int32_t Layer) {
  switch (Layer) {
    case 0: return static_cast<std::int32_t>(Item.LevelColors.size());
    case 1:
      switch (ScaleDrawMode(Item)) {
        case 0: return 0;
        // Must stay equal to the ten entries ScaleLabelLevels makes for mode 1.
        case 1: return Item.Levels.empty() ? 0 : 10;
        case 2:
        case 3: return static_cast<std::int32_t>(Item.Levels.size());
        default: RaiseInternalError(kUnit, 5);
      }
    case 2: return Item.Settings->Smery != 0 ? 1 : 0;
    default: RaiseInternalError(kUnit, 6);
  }
}

void InitializeScaleWorld(TWorld& World) {
  // This first mapping serves to measure the panel. A world of 30 by 100 mm then gets its centre
  // at (15, -50), so it spans (0, 0) to (30, -100).
  World.SetMapping(TXYPt{0, 0}, 1, 0, 0);
  const TXYRect r = World.GetWorldRect();
  // The same scale again, moved so that the top left corner is the origin.
  World.SetMapping(TXYPt{std::abs(r.X2 - r.X1) / 2, -std::abs(r.Y2 - r.Y1) / 2}, 1, 0, 0);
}

std::vector<std::size_t> ScaleLabelLevels(const TItem_Post& Item, std::int32_t Mode) {
  const std::size_t n = Item.Levels.size();
  std::vector<std::size_t> levels;
  if (n == 0) return levels;
  if (Mode == 1) {
    // Spreads ten labels evenly over the levels; the last is pinned to n - 1 because 9 * n / 9
    // would be one past the end. 25 levels give 0, 2, 5, 8, 11, 13, 16, 19, 22, 24. With fewer
    // than ten levels some indexes repeat.
    for (std::size_t k = 0; k < 10; ++k) levels.push_back(k == 0 ? 0 : k == 9 ? n - 1 : k * n / 9);
  } else if (Mode == 2 || Mode == 3) {
    for (std::size_t i = 0; i < n; ++i) levels.push_back(i);
  } else if (Mode != 0) {
    RaiseInternalError(kUnit, 27);
  }
  return levels;
}

double FitScaleLabels(TWorld& World, const TItem_Post& Item, std::int32_t Mode) {
  const std::vector<std::size_t> levels = ScaleLabelLevels(Item, Mode);
  const TScaleRect s = ScaleRect(World);
  double height = PlateFont(World.Tag() == 0 ? TPlateFont::PaletteScreen : TPlateFont::PalettePrinter).Height.Value;
  for (;;) {
    // The font has to be set before measuring, as TextWidth goes by the current one.
    SetScaleFont(World, height);
    double widest = 0;
    for (std::size_t level : levels) widest = std::max(widest, World.TextWidth(LevelText(Item, level)));
    const double w = widest + 0.3;
    // Stops when a band at least 1 mm wide remains, or when the next step of 10 % would fall below
    // the least height. The second test ends the loop for a panel that is too narrow at any
    // height.
    if (s.R - 1 - w >= s.L + 2 || height * 0.9 < kLeastTextHeight) return w;
    height *= 0.9;
  }
}

void DrawScaleItem(TWorld& World, const TItem_Post& Item, const TColorSettings& Colors, std::int32_t Layer,
                   std::int32_t Index) {
  // A negative index would become a huge one in the casts below.
  if (Index < 0) return;
  const std::int32_t mode = ScaleDrawMode(Item);
  switch (Layer) {
    case 0: {
      const double w = FitScaleLabels(World, Item, mode);
      DrawBands(World, Item, Colors, mode, static_cast<std::size_t>(Index), w);
      break;
    }
    case 1: DrawLabel(World, Item, Colors, mode, static_cast<std::size_t>(Index)); break;
    case 2: DrawDirectionLegend(World, Item, Colors); break;
    default: RaiseInternalError(kUnit, 7);
  }
}

}  // namespace velt::plate
