#include "YMSkalaLegend.h"

#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "VGLWorld.h"
#include "YMSkala.h"

#include <algorithm>
#include <cstdio>

using namespace velt;

namespace {

// Where the legend's parts stand across its length, in legend world units.
constexpr double kBoxLeft = 2.0;
constexpr double kBoxWidth = 8.0;
constexpr double kTextLeft = kBoxLeft + kBoxWidth + 2.0;
constexpr double kTextMm = 2.5;  // texts keep their paper size however large the panel is
constexpr double kTopRoom = 4.0;

std::string LevelText(double V, const std::function<std::string(double)>& ValueText) {
  if (V == 0) V = 0;  // a level computed as -0 is written "0", not "-0"
  if (ValueText) return ValueText(V);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", V);
  return buffer;
}

}  // namespace

// Boxes and texts all count to the item's bounds and extent, so that a view fitted to the legend's
// extent shows the whole legend as large as it fits.
void DrawLegend(const TSkalaBarev& Scale, TWorld& World, std::int32_t DrawKind, std::int32_t PenColour,
                const TTextFont* Font, bool ShowMaximum, bool ShowMinimum,
                const std::function<std::string(double)>& ValueText,
                std::int32_t LabelStep, double TotalLength, double ItemLength) {
  const TSkalaLegend legend = Scale.LegendLayout(DrawKind, ShowMaximum, ShowMinimum, LabelStep, TotalLength, ItemLength);
  if (legend.Boxes.empty() && legend.Labels.empty()) return;
  World.SetTextFont(Font ? *Font : SharedTextFont(kNoteFont));
  World.SetTextHeight(TUnitsValue{kTextMm, unMM});
  World.SetTextAngle(0);
  // Texts are drawn in their font's colour: the font's own would vanish on the black paper.
  World.SetTextFontColor(static_cast<TColor>(PenColour));
  World.SetTextColor(static_cast<TColor>(PenColour));
  World.SetTextAlign(TextAlign(0, 2));
  World.SetPenWidth(TUnitsValue{0, unPixels});
  // The layout runs from the first (lowest) level on; the legend stands the other way up, its far
  // end at the top, so that the maximum is under the "Max" label above the view and the minimum
  // over the "Min" label below it.
  double far = 0;
  for (const TSkalaLegendBox& b : legend.Boxes) far = std::max(far, b.Position + b.Length);
  for (const TSkalaLegendLabel& l : legend.Labels) far = std::max(far, l.Position);
  for (const TSkalaLegendBox& b : legend.Boxes) {
    World.SetPenColor(static_cast<TColor>(PenColour));
    World.SetPenStyle(b.Framed ? psSolid : psClear);
    World.SetBrushStyle(bsSolid);
    World.SetBrushColor(static_cast<TColor>(b.Colour));
    World.RectangleXY(b.Framed ? (dfPen | dfBrush) : dfBrush,
                      TXYRect{kBoxLeft, far - b.Position - b.Length, kBoxLeft + kBoxWidth, far - b.Position}, true);
    if (b.Text) World.TextOutXY(TXYPt{kTextLeft, far - b.Position - b.Length / 2}, b.Text, true);
  }
  World.SetPenStyle(psSolid);
  World.SetBrushStyle(bsClear);
  for (const TSkalaLegendLabel& l : legend.Labels)
    World.TextOutXY(TXYPt{kTextLeft, far - l.Position}, LevelText(Scale.Level(l.Level), ValueText), true);
}

void InitLegendWorld(TWorld& World, std::int32_t DrawKind) {
  if (DrawKind < 0 || DrawKind > 3) return;
  // A little above the top box so that the label centred on its top edge is whole.
  World.FitWorldRect(TXYRect{0, -kTopRoom, kLegendWorldWidth, kLegendWorldHeight}, 1, 0, nullptr, nullptr);
}
