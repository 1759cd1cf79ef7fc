/*
 * Draws one course of values as a closed outline along a band, and writes a title at a band's
 * upper edge. The diagram takes its colour from the pen the caller has set, so that must be chosen
 * first; the labels use the text font already in force, while the title sets its own. Both work
 * through the state of the shared world, so the order of the setter calls matters.
 */
#include "DediraZ_GrSupp.h"

#include "QL_RadaBodu.h"
#include "QLZ_GrSupp.h"
#include "VGLFill.h"
#include "VGLGraph.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <memory>
#include <vector>

using namespace velt;

namespace {

constexpr char kUnit[] = "Dedira_GrSupp";

}  // namespace

double BeamDiagramFactor(const TXYRect& Band, double Scale) {
  // The floor of 1 avoids division by zero and keeps tiny courses flat. A band 40 high with Scale
  // 5 gives -40 / 10 = -4, so the value 5 lands 20 below the base; Scale 0.2 counts as 1 and gives
  // -20.
  const double f = std::max(Scale, 1.0);
  return -std::fabs(Band.Y2 - Band.Y1) / (2 * f);
}

void DrawBeamDiagram(TWorld& World, const TXYRect& Band, const TQLRadaBodu& Row, std::int32_t LabelKind,
                     TColor CentreColour, const TBeamValueFormat& Format, bool Centred, bool Values, bool Hatch, double Scale) {
  if (LabelKind < 1 || LabelKind > 3) RaiseInternalError(kUnit, 1);
  const TColor colour = World.GetPenColor();
  World.SetTextColor(colour);
  World.SetTextAngle(std::numbers::pi / 2);
  const double base = Centred ? (Band.Y1 + Band.Y2) / 2 : Band.Y1;
  const double x0 = std::min(Band.X1, Band.X2), x1 = std::max(Band.X1, Band.X2);
  const double factor = BeamDiagramFactor(Band, Scale);
  std::vector<TXYPt> outline;
  outline.push_back(TXYPt{x0, base});
  // Row counts from 1 and the base point takes slot 0, so outline[i] matches GetPoint(i), which
  // the label loop relies on.
  for (std::int32_t i = 1; i <= Row.GetCount(); ++i) {
    const TBodRady p = Row.GetPoint(i);
    outline.push_back(TXYPt{x0 + p.X, base + p.Y * factor});
  }
  outline.push_back(TXYPt{x1, base});
  if (Values)
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
      const double v = Row.GetPoint(static_cast<std::int32_t>(i)).Y;
      if ((LabelKind == 1 && v <= 0) || (LabelKind == 2 && v >= 0)) continue;
      // Vertical text: a positive value ends at the point, below the curve.
      World.SetTextAlign(v > 0 ? TextAlign(2, 2) : TextAlign(0, 2));
      World.TextOutXY(outline[i], Format(v), true);
    }
  World.PolylinePts(dfPen, outline, true);
  if (Hatch)
    if (TGraphicGallery* gallery = GetGraphicGallery()) {
      std::unique_ptr<TGraphicObject> object = gallery->LoadObject(gkFill, "VYPLNE_DISKONTINUIT");
      if (auto* fill = dynamic_cast<TFill*>(object.get())) {
        World.SetBrushColor(colour);
        World.SetPenStyle(psSolid);
        const TUnitsValue width = World.GetPenWidth();
        World.SetPenWidth(TUnitsValue{0, unWorld});
        TXYPtList points;
        for (const TXYPt& p : outline) points.Add(p);
        World.FillPolygonXY(dfBrush, *fill, points, false);
        World.SetPenWidth(width);
      }
    }
  // Drawn last so that the centre line lies over outline and hatch; the caller's pen width and
  // colour are put back afterwards.
  const TUnitsValue width = World.GetPenWidth();
  World.SetPenColor(CentreColour);
  World.SetPenStyle(psSolid);
  World.SetPenWidth(TUnitsValue{0, unWorld});
  World.LineXY(dfPen, TXYPt{x1, base}, TXYPt{x0, base}, true);
  World.SetPenWidth(width);
  World.SetPenColor(colour);
  World.SetTextAngle(0);
}

void DrawBandTitle(TWorld& World, const TXYRect& Band, const std::string& Title, std::int32_t Mode, TColor Colour,
                   const std::string& Unit) {
  World.SetTextFont(SharedTextFont(kNoteFont));
  World.SetTextFontColor(Colour);
  World.SetTextAngle(0);
  const double left = std::min(Band.X1, Band.X2), right = std::max(Band.X1, Band.X2);
  switch (Mode) {
    case 1:
      World.SetTextAlign(TextAlign(0, 0));
      World.TextOutXY(TXYPt{left, Band.Y1}, Title, true);
      break;
    case 2:
      World.SetTextAlign(TextAlign(2, 0));
      World.TextOutXY(TXYPt{right, Band.Y1}, Title, true);
      break;
    case 3: {
      World.SetTextAlign(TextAlign(2, 0));
      World.TextOutXY(TXYPt{left, Band.Y1}, Title, true);
      // Measured after the font is set, since the unit's offset depends on it.
      const double h = World.TextHeight("M");
      World.TextOutXY(TXYPt{left, Band.Y1 - h}, Unit, true);
      break;
    }
    default:
      RaiseInternalError(kUnit, 1);
  }
}
