/*
 * Paints a section element by element, then lays dimensions and axis arrows over it. Geometry is
 * pulled through the interface while drawing goes on, so an element is already on the world before
 * the next one is read. Section points pass through one transform, which fills, dimensions and the
 * axes' start share, so they stay aligned. The world's pen, brush and font are shared state: each
 * stage sets what it needs, and the caller's settings are not put back.
 */
#include "PrurDraw.h"

#include "FClasses.h"
#include "FConst.h"
#include "HXGeom2D.h"
#include "KVNumber.h"
#include "KVTypes.h"
#include "VKota.h"
#include "VglLoad.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velt {

using com::OleCheck;

// Colours hold blue in the high byte and red in the low one, so 0x0000FF is red and 0xFFFF00 aqua.
// Kinds without a case, such as 0 and 7, come out lime.
TColor ElementColor(std::int32_t Kind, TColor PaperColor) {
  switch (Kind) {
    case 1:
    case 4: return 0xFFFF00;  // aqua
    case 2: return 0x00FFFF;  // yellow
    case 3: return 0xC0C0C0;  // silver
    case 5: return 0x808000;  // teal
    case 6: return 0xFF00FF;  // fuchsia
    case 8: return 0x008080;  // olive
    case 9: return 0x0000FF;  // red
    case 10: return PaperColor;
    default: return 0x00FF00;  // lime
  }
}

// Scaling and turning come before the move, so Origin itself is not scaled. Example: (2, 1) with
// Angle 90, Scale 10 and Origin (100, 50) gives (90, 70).
TXYPt TransformSectionPoint(TXYPt P, TXYPt Origin, double Angle, double Scale) {
  const double a = DegToRad(Angle), c = std::cos(a), s = std::sin(a);
  return TXYPt{c * Scale * P.X - s * Scale * P.Y + Origin.X, s * Scale * P.X + c * Scale * P.Y + Origin.Y};
}

namespace {

struct DimensionForm {
  TDimDirection Dir;
  TTextLocation Loc;
  TMarkLineSet Marks;
};

// Even kinds put the text between the mark lines; odd kinds put it at the end side and draw no
// mark lines.
DimensionForm DimensionFormOf(std::int32_t Kind) {
  switch (Kind) {
    case 0: return {ddHorizontal, tlBetween, kMarkLineBoth};
    case 1: return {ddHorizontal, tlEndSide, 0};
    case 2: return {ddVertical, tlBetween, kMarkLineBoth};
    case 3: return {ddVertical, tlEndSide, 0};
    default: RaiseInternalError("PrurDraw", 3);
  }
}

// Elements are painted in index order, so a kind 10 opening, filled with the paper colour, covers
// just what was painted before it.
void DrawElements(TWorld& W, std::uint8_t Flags, IGeometriePrurezu& G, TXYPt Origin, double Angle, double Scale,
                  TColor PaperColor) {
  auto T = [&](double X, double Y) { return TransformSectionPoint(TXYPt{X, Y}, Origin, Angle, Scale); };
  std::int32_t elements = 0;
  OleCheck(G.ElementCount(&elements));
  for (std::int32_t e = 0; e < elements; ++e) {
    std::int32_t kind = 0, parts = 0;
    OleCheck(G.ElementKind(e, &kind));
    W.SetBrushColor(ElementColor(kind, PaperColor));
    OleCheck(G.PartCount(e, &parts));
    TRegionNodeList nodes;
    // Cleared by a circle part, which ends the loop and also discards nodes gathered before it.
    bool region = true;
    for (std::int32_t p = 0; p < parts && region; ++p) {
      std::int32_t partKind = 0;
      OleCheck(G.PartKind(e, p, &partKind));
      switch (partKind) {
        case 0: {
          double x = 0, y = 0;
          OleCheck(G.PartPoint(e, p, &x, &y));
          nodes.Add(MakeLineNode(T(x, y)));
          break;
        }
        case 1: {
          double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
          OleCheck(G.PartArc(e, p, &x1, &y1, &x2, &y2, &r));
          // Turning and moving leave a radius unchanged, so it takes the scale alone.
          nodes.Add(MakeArcNode(T(x1, y1), T(x2, y2), r * Scale));
          break;
        }
        case 2: {
          // An element with a circle part is that circle; what would follow it is not read.
          double x = 0, y = 0, r = 0;
          OleCheck(G.PartCircle(e, p, &x, &y, &r));
          W.CircleXY(Flags, T(x, y), r * Scale, true);
          region = false;
          break;
        }
        default: RaiseInternalError("PrurDraw", 2);
      }
    }
    if (region) W.RegionXY(Flags, nodes, true);
  }
}

void DrawDimensions(IGeometriePrurezu& G, TKotovani& K, TXYPt Origin, double Angle, double Scale) {
  std::int32_t count = 0;
  OleCheck(G.DimensionCount(&count));
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t kind = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, factor = 0;
    OleCheck(G.Dimension(i, &kind, &x1, &y1, &x2, &y2, &factor));
    // The value is the section's own length, whatever scale the picture is drawn at.
    const std::string text = FormatFloatByAttr(K.AttrFormat(), false, PtDistance(TXYPt{x1, y1}, TXYPt{x2, y2}));
    const DimensionForm form = DimensionFormOf(kind);
    TDimensionGeometry geometry;
    K.DrawDimensionAs(TransformSectionPoint(TXYPt{x1, y1}, Origin, Angle, Scale),
                      TransformSectionPoint(TXYPt{x2, y2}, Origin, Angle, Scale), form.Dir, form.Loc, form.Marks,
                      text, factor, Angle, true, geometry);
  }
}

void DrawLocalAxes(TWorld& W, IGeometriePrurezu& G, TXYPt Origin, double Angle, double Scale, TColor LineColor,
                   TKotovani* K, std::int32_t AxesStyle, const std::string& HText, const std::string& VText,
                   bool FixedAxes) {
  // The extent is in section units; once scaled it is in world units, measured from the section's
  // origin.
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  OleCheck(G.Extent(&minX, &maxX, &minY, &maxY));
  minX *= Scale, maxX *= Scale, minY *= Scale, maxY *= Scale;
  SetDefaultSymbolColors(LineColor);
  // The arrows are stroked with the pen, which the dimensions may have left in their own colour.
  W.SetPenColor(LineColor);
  // Without dimensioning the labels use the font the world already has.
  if (K) W.SetTextFont(K->Attr.Font);
  const TXYPt start = TransformSectionPoint(TXYPt{0, 0}, Origin, Angle, Scale);

  double hDir = Angle, vDir = Angle + 90;
  if (FixedAxes) {
    const std::array<TXYPt, 4> corners{TXYPt{minX, minY}, TXYPt{maxX, minY}, TXYPt{maxX, maxY}, TXYPt{minX, maxY}};
    // Starting from zero keeps the section's origin inside the turned box, so the maxima are never
    // negative and the minima never positive.
    minX = maxX = minY = maxY = 0;
    for (const TXYPt& c : corners) {
      const TXYPt q = RotatePoint(c, TXYPt{0, 0}, Angle);
      minX = std::min(minX, q.X), maxX = std::max(maxX, q.X);
      minY = std::min(minY, q.Y), maxY = std::max(maxY, q.Y);
    }
    // This margin multiplies with the one applied to the lengths below. A box of -2..2 by -1..1
    // turned by 90 degrees spans -1..1 by -2..2, and style 1 then gets arrows of 1.21 and 2.42.
    minX *= 1.1, maxX *= 1.1, minY *= 1.1, maxY *= 1.1;
    switch (AxesStyle) {
      case 1: hDir = 0, vDir = 90; break;
      case 2: hDir = 180, vDir = 270; break;
      case 3: hDir = 0, vDir = 270; break;
      case 4: hDir = 180, vDir = 90; break;
      default: RaiseInternalError("PrurDraw", 4);
    }
  }
  // For axes that turn with the section the sign picks the side: minX -3 in style 2 gives -3.3,
  // which points against hDir. A length within the symbols' zero tolerance draws neither arrow nor
  // label.
  double hLen = 0, vLen = 0;
  switch (AxesStyle) {
    case 1: hLen = 1.1 * maxX, vLen = 1.1 * maxY; break;
    case 2: hLen = 1.1 * minX, vLen = 1.1 * minY; break;
    case 3: hLen = 1.1 * maxX, vLen = 1.1 * minY; break;
    case 4: hLen = 1.1 * minX, vLen = 1.1 * maxY; break;
    default: RaiseInternalError("PrurDraw", 5);
  }
  if (FixedAxes) {
    // The fixed directions already point to the side the style names; a signed length would
    // turn the arrow back across the section.
    hLen = std::fabs(hLen);
    vLen = std::fabs(vLen);
  }
  TArrowPoints unused;
  // Kind 1 starts the arrow at the section's origin and puts tip and label at the far end.
  DrawForceDefault(W, 1, start, hDir, TUnitsValue{hLen, unWorld}, HText, true, unused);
  DrawForceDefault(W, 1, start, vDir, TUnitsValue{vLen, unWorld}, VText, true, unused);
}

}  // namespace

void DrawCrossSection(TWorld* World, std::uint8_t Flags, IGeometriePrurezu* Geometry, TXYPt Origin, double Angle,
                      double Scale, TColor LineColor, TColor PaperColor, TKotovani* Dimensioning,
                      std::int32_t AxesStyle, const std::string& HAxisText, const std::string& VAxisText,
                      TPenStyle LineStyle, bool FixedAxes, bool WidePrintPen, bool SetPen) {
  if (!World) RaiseInternalError("PrurDraw", 1);
  // The world is checked first, so a missing world raises even without geometry; missing geometry
  // returns before the pen is touched.
  if (!Geometry) return;
  TWorld& W = *World;
  if (SetPen) {
    W.SetPenColor(LineColor);
    W.SetPenStyle(LineStyle);
    W.SetPenWidth(WidePrintPen && W.Tag() == 1 ? TUnitsValue{0.4, unMM} : TUnitsValue{0, unWorld});
  }
  W.SetBrushStyle(bsSolid);
  DrawElements(W, Flags, *Geometry, Origin, Angle, Scale, PaperColor);
  // Done even without SetPen: dimensions and axes must not inherit the outline's dash style or its
  // wide printer pen.
  W.SetPenWidth(TUnitsValue{0, unWorld});
  W.SetPenStyle(psSolid);
  if (Dimensioning) DrawDimensions(*Geometry, *Dimensioning, Origin, Angle, Scale);
  // An unknown style raises only here, after the elements and dimensions have been drawn.
  if (AxesStyle != 0)
    DrawLocalAxes(W, *Geometry, Origin, Angle, Scale, LineColor, Dimensioning, AxesStyle, HAxisText, VAxisText,
                  FixedAxes);
}

}  // namespace velt
