#include "QLZ_GrSupp.h"

#include "FClasses.h"
#include "KVNumber.h"
#include "NumToText.h"
#include "QL_NumSupp.h"
#include "QL_RadaBodu.h"
#include "QL_Units.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "WRStream.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace velt {

namespace {

constexpr double kThickPenMM = 0.8;
// Paper between a label at a step of a diagram and the step's point.
constexpr double kStepLabelGapMM = 1.0;

// Printers and pictures draw thin lines 0.1 mm wide; the screen draws hairlines.
TUnitsValue ThinPen(const TWorld& World) {
  return World.Tag() == 1 || World.Tag() == 3 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld};
}

TWorldPt Offset(TXYPt P, double DxMM, double DyMM) { return WorldPaperPt(P, TXYPt{DxMM, DyMM}, unMM); }

// Texts are painted in the font's colour; the world's text colour is what fills take.
void SetLabelColor(TWorld& World, TColor C) {
  World.SetTextColor(C);
  World.SetTextFontColor(C);
}

// A value that rounds to zero reads 0.00, whichever side of zero it lies on.
std::string Decimals2(double V) {
  std::string text = FixedText(V, 2);
  if (text.size() > 1 && text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

// The unit as the scale bars write it at their far end.
std::string ScaleUnitText(const std::string& Unit) { return "[" + Unit + "]"; }

std::string MainLengthText(double V) {
  if (const auto q = QLUnit(ql_unit::kMainLength)) {
    com::ComPtr<format::IFloatFormatAttr> format;
    if (com::SUCCEEDED(q->GetFormat(format.Put())) && format) return FormatFloatValue(format.Get(), true, V);
  }
  return Decimals2(V);
}

TXYPt Rotate(TXYPt V, double Radians) {
  const double c = std::cos(Radians), s = std::sin(Radians);
  return TXYPt{V.X * c - V.Y * s, V.X * s + V.Y * c};
}

// A tick across a bar at P: HalfMM paper millimetres to either side, perpendicular to Dir (unit).
void Tick(TWorld& World, TXYPt P, TXYPt Normal, double HalfMM) {
  World.Line(dfPen, Offset(P, -Normal.X * HalfMM, -Normal.Y * HalfMM), Offset(P, Normal.X * HalfMM, Normal.Y * HalfMM),
             true);
}

// Count ticks from A to B at Count - 1 equal steps; fewer than two ticks give no step and no tick.
void TickRow(TWorld& World, TXYPt A, TXYPt B, TXYPt Normal, std::int32_t Count, double HalfMM) {
  if (Count < 2) return;
  for (std::int32_t i = 0; i < Count; ++i) {
    const double t = static_cast<double>(i) / (Count - 1);
    Tick(World, TXYPt{A.X + (B.X - A.X) * t, A.Y + (B.Y - A.Y) * t}, Normal, HalfMM);
  }
}

}  // namespace

bool LabelRunsInto(const TWorld& World, const TXYRect& Rect, const std::vector<TXYRect>& Placed) {
  if (World.RunsIntoText(Rect, Placed)) return true;
  // The texts other layers of the same drawing wrote before it (dimensions, elevations, loads).
  return &Placed != &World.WrittenTexts() && World.RunsIntoText(Rect, World.WrittenTexts());
}

// ---- colour sets --------------------------------------------------------------------------------

TColorSet MakeColorSet(TColor C0, TColor C1, TColor C2, TColor C3, TColor C4, TColor C5) {
  return TColorSet{C0, C1, C2, C3, C4, C5};
}

TColorSet FillColorSet(TColor C) { return TColorSet{C, C, C, C, C, C}; }

// ---- profile diagram ----------------------------------------------------------------------------

void DrawProfilColumn(TWorld& World, const TXYRect& Rect, const TQLRadaBodu& Row, double& ValueScale,
                      double& DepthScale, const std::string& Unit, const TColorSet& Colors, std::uint32_t Flags,
                      std::int32_t ValueRange, std::vector<TXYRect>* Placed) {
  if ((Flags & pfDraw) == 0 || Row.GetCount() == 0) return;
  if ((Flags & pfCentredThick) && (Flags & pfCentred)) RaiseInternalError(kGrSuppUnit, 1);

  std::vector<TBodRady> points;
  points.reserve(static_cast<std::size_t>(Row.GetCount()));
  for (std::int32_t i = Row.GetBaseIndex(); i <= Row.GetLastIndex(); ++i) points.push_back(Row.GetPoint(i));
  double dmin = points.front().X, dmax = dmin, vmin = points.front().Y, vmax = vmin;
  for (const TBodRady& p : points) {
    dmin = std::min(dmin, p.X);
    dmax = std::max(dmax, p.X);
    vmin = std::min(vmin, p.Y);
    vmax = std::max(vmax, p.Y);
  }
  const double H = dmax - dmin;
  // Points that share one depth give no depth scale: nothing to draw.
  if (!(H > 0)) return;

  const bool centred = (Flags & (pfCentredThick | pfCentred)) != 0;
  const bool mirrored = (Flags & pfMirrored) != 0;
  double R;
  if (ValueRange != -1) {
    R = std::max(0.1, static_cast<double>(ValueRange));
  } else {
    R = RoundUpToScaleStep(std::max(std::fabs(vmin), std::fabs(vmax)));
    if (centred) R *= 2;
  }
  const double sx = std::fabs(Rect.X2 - Rect.X1) / R;
  const double sy = std::fabs(Rect.Y2 - Rect.Y1) / H;
  ValueScale = sx;
  DepthScale = sy;

  const double x0 = centred ? (Rect.X1 + Rect.X2) / 2 : (mirrored ? Rect.X2 : Rect.X1);
  const double s = mirrored ? -1.0 : 1.0;
  const double y0 = std::fabs(dmin) * sy + Rect.Y1;
  auto map = [&](double Depth, double Value) { return TXYPt{Value * s * sx + x0, Depth * sy + y0}; };
  const bool downward = World.GetAxisModeA() == 1;
  const double yb = downward ? dmax * sy + y0 : y0;
  const double a = downward ? -1.0 : 1.0;
  const TUnitsValue thin = ThinPen(World);

  // Curve.
  World.SetPenStyle(psSolid);
  World.SetPenColor(Colors[csCurve]);
  World.SetPenWidth((Flags & (pfCentredThick | pfThick)) ? TUnitsValue{kThickPenMM, unMM} : thin);
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    World.LineXY(dfPen, map(points[i + 1].X, points[i + 1].Y), map(points[i].X, points[i].Y), true);
  World.SetPenWidth(thin);

  // Hatching between the zero line and the curve, when the gallery has the pattern.
  if (Flags & pfHatch) {
    TGraphicGallery* gallery = GetGraphicGallery();
    std::unique_ptr<TGraphicObject> object = gallery ? gallery->LoadObject(gkFill, kProfilHatchName) : nullptr;
    if (auto* fill = dynamic_cast<TFill*>(object.get())) {
      TXYPtList polygon;
      polygon.Add(TXYPt{x0, dmin * sy + y0});
      for (const TBodRady& p : points) polygon.Add(map(p.X, p.Y));
      polygon.Add(TXYPt{x0, (dmin + H) * sy + y0});
      World.SetBrushColor(Colors[csHatching]);
      World.SetBrushStyle(bsDiagCross);
      World.SetTextColor(Colors[csHatching]);
      World.SetPenStyle(psSolid);
      World.SetTextHeight(thin);
      World.FillPolygonXY(0, *fill, polygon, true);
    }
  }

  // Zero line, before the labels: a label keeps clear of it as of the curve.
  if (Flags & pfZeroLine) {
    World.SetPenColor(Colors[csZeroLine]);
    World.SetPenStyle(psSolid);
    World.LineXY(dfPen, TXYPt{x0, (dmin + H) * sy + y0}, TXYPt{x0, dmin * sy + y0}, true);
  }

  // Markers and labels. A label that would lie over one written before it, or run into it side by
  // side, is left out: on a short diagram of many points, or under a second course, the values
  // would stand on each other, unreadable.
  const bool every = (Flags & pfEveryPoint) != 0;
  const bool breaks = (Flags & pfBreakPoints) != 0;
  std::vector<TXYRect> own;
  std::vector<TXYRect>& written = Placed ? *Placed : own;
  auto overWritten = [&](const TXYRect& R) { return LabelRunsInto(World, R, written); };
  auto chosen = [&](std::size_t I) { return every || (breaks && (points[I].Marks & kBodBreakMark)); };
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!chosen(i)) continue;
    const TBodRady& p = points[i];
    const TXYPt q = map(p.X, p.Y);
    if (Flags & pfMarkers) {
      World.SetPenColor(Colors[csMarkers]);
      World.Line(dfPen, Offset(q, -1, 0), Offset(q, 1, 0), true);
      World.Line(dfPen, Offset(q, 0, -1), Offset(q, 0, 1), true);
    }
    double value = p.Y, depth = p.X;
    if (Flags & pfAbsolute) {
      value = std::fabs(value);
      depth = std::fabs(depth);
    }
    std::string text;
    if (Flags & pfValueOnly)
      text = Decimals2(value);
    else if (Flags & pfDepthOnly)
      text = Decimals2(depth);
    else
      text = "(" + Decimals2(value) + ";" + Decimals2(depth) + ")";
    SetLabelColor(World, Colors[csLabels]);
    bool right = mirrored;
    if (p.Marks & kBodLowMark) right = !right;
    // A step of the curve (the point before or after at the same depth, also labelled): the two
    // labels could start at nearly one place and run into each other; each is written away from
    // the other, the left one ending at its point, the right one beginning at its point, and points
    // nearer than two gaps keep a gap each from their labels.
    double gap = 0;
    for (const std::size_t j : {i - 1, i + 1}) {
      if (j >= points.size() || points[j].X != p.X || !chosen(j)) continue;
      const double other = map(points[j].X, points[j].Y).X;
      if (other == q.X) continue;
      right = q.X < other;
      if (std::fabs(other - q.X) < World.ToWorld(TUnitsValue{2 * kStepLabelGapMM, unMM})) gap = kStepLabelGapMM;
    }
    // A label that would run out of the view or the page, which would cut it, is written on the
    // point's other side, where it fits.
    const double width = World.TextWidth(text);
    const TXYRect shown = World.GetWorldRect();
    const double shownLeft = std::min(shown.X1, shown.X2), shownRight = std::max(shown.X1, shown.X2);
    if (!right && q.X + width > shownRight && q.X - width >= shownLeft) right = true, gap = 0;
    if (right && q.X - width < shownLeft && q.X + width <= shownRight) right = false, gap = 0;
    // Above the point; a label on the zero line's side that the curve or the zero line would run
    // through there ends a gap short of the zero line, level with its point.
    const double along = right ? -1.0 : 1.0;
    // A place: its point and the paper millimetres along x off it (a paper offset keeps the
    // label's distance at any scale the drawing is measured at).
    struct TPlace {
      TXYPt At;
      double DxMM;
      std::int32_t Vertical;
    };
    std::vector<TPlace> places;
    places.push_back({q, along * gap, 4});
    if ((right && q.X > x0 && q.X - width < x0) || (!right && q.X < x0 && q.X + width > x0))
      places.push_back({TXYPt{x0, q.Y}, along * kStepLabelGapMM, 4});
    const auto cellAt = [&](const TPlace& P) {
      World.SetTextAlign(TextAlign(right ? 2 : 0, P.Vertical));
      const TXYRect r = World.TextRectXY(TXYPt{P.At.X + World.ToWorld(TUnitsValue{P.DxMM, unMM}), P.At.Y}, text);
      return TXYRect{std::min(r.X1, r.X2), std::min(r.Y1, r.Y2), std::max(r.X1, r.X2), std::max(r.Y1, r.Y2)};
    };
    const TPlace* place = &places.front();
    for (const TPlace& candidate : places)
      if (!World.StrikesText(cellAt(candidate))) {
        place = &candidate;
        break;
      }
    const TXYRect cell = cellAt(*place);
    if (overWritten(cell)) continue;
    written.push_back(cell);
    World.Text(Offset(place->At, place->DxMM, 0), text, true);
  }

  // Scale bar, 3 mm outside the line yb.
  if (Flags & pfScaleBar) {
    World.SetPenColor(Colors[csScaleBar]);
    SetLabelColor(World, Colors[csScaleBar]);
    World.SetPenStyle(psSolid);
    const double bar = -3 * a;
    double xa, xb;
    if (centred) {
      xa = x0 - R / 2 * sx;
      xb = x0 + R / 2 * sx;
    } else {
      xa = x0;
      xb = x0 + s * R * sx;
    }
    auto onBar = [&](double X, double ExtraY) { return Offset(TXYPt{X, yb + ExtraY}, 0, bar); };
    // Count ticks of HalfMM to either side, at equal steps from xa to xb.
    auto ticks = [&](std::int32_t Count, double HalfMM) {
      for (std::int32_t i = 0; i < Count; ++i) {
        const TXYPt c{xa + (xb - xa) * i / (Count - 1), yb};
        World.Line(dfPen, Offset(c, 0, bar - HalfMM), Offset(c, 0, bar + HalfMM), true);
      }
    };
    World.Line(dfPen, onBar(xa, 0), onBar(xb, 0), true);
    World.SetTextAlign(TextAlign(1, 0));
    if (Flags & pfCentredThick) {
      ticks(11, 1);
      World.Text(onBar(xa, 0), "0", true);
      World.Text(onBar(xb, 0), Decimals2(R), true);
    } else if (Flags & pfCentred) {
      World.Text(onBar(xa, 0), Decimals2(-R / 2), true);
      if (Flags & pfRightLabelRight) World.SetTextAlign(TextAlign(2, 0));
      World.Text(onBar(xb, 0), Decimals2(R / 2), true);
    } else {
      World.Text(onBar(xb, 0), Decimals2(R), true);
    }
    const double h = World.TextHeight("H");
    World.Text(onBar(xb, -a * h), ScaleUnitText(Unit), true);
    if (!(Flags & pfCentredThick)) {
      ticks(21, 1);
      ticks(5, 2);
      World.SetTextAlign(TextAlign(1, 0));
      SetLabelColor(World, Colors[csScaleBar]);
      World.Text(onBar(x0, 0), "0", true);
    }
  }
}

double ScaleBarEndHalfWidth(TWorld& World, double EndValue, const std::string& Unit) {
  return std::max(std::fabs(World.TextWidth(Decimals2(EndValue))), std::fabs(World.TextWidth(ScaleUnitText(Unit)))) / 2;
}

// ---- stand-alone scale bar ----------------------------------------------------------------------

void DrawScaleBar(TWorld& World, TXYPt P, bool Centred, bool ShowLabels, std::int32_t TickCount, double AngleDeg,
                  TColor Color, const std::string& Unit, bool Mirrored, double R, double L) {
  World.SetPenWidth(ThinPen(World));
  World.SetPenStyle(psSolid);
  World.SetPenColor(Color);
  SetLabelColor(World, Color);
  World.SetTextAlign(TextAlign(0, 0));
  if (!(R != 0) || !std::isfinite(R) || !std::isfinite(L)) return;
  const double s = Mirrored ? -1.0 : 1.0;
  const double k = L / R;
  const double angle = AngleDeg * M_PI / 180;
  const double from = Centred ? -R / 2 * k : 0.0;
  const double to = Centred ? R / 2 * k : s * R * k;
  const TXYPt da = Rotate(TXYPt{from, 0}, angle), db = Rotate(TXYPt{to, 0}, angle);
  const TXYPt A{P.X + da.X, P.Y + da.Y}, B{P.X + db.X, P.Y + db.Y};
  const TXYPt normal = Rotate(TXYPt{0, 1}, angle);
  World.LineXY(dfPen, A, B, true);
  if (ShowLabels) {
    const double length = std::hypot(B.X - A.X, B.Y - A.Y);
    // Each number starts a clearance past its end's tick, along the bar: written from the tick
    // itself, the main tick across the bar runs into its first figure, and a minus joined to the
    // tick reads as no sign at all.
    const double clear = length > 0 ? World.MMToWorld(kTextClearanceMM) / length : 0;
    const TXYPt past{(B.X - A.X) * clear, (B.Y - A.Y) * clear};
    if (Centred) {
      World.TextOutXY(TXYPt{A.X + past.X, A.Y + past.Y}, Decimals2(-R / 2), true);
      World.TextOutXY(TXYPt{B.X + past.X, B.Y + past.Y}, Decimals2(R / 2), true);
    } else {
      World.TextOutXY(TXYPt{B.X + past.X, B.Y + past.Y}, Decimals2(R), true);
    }
    const double a = World.GetAxisModeA() == 1 ? -1.0 : 1.0;
    const double h = World.TextHeight("H");
    // One text height beyond the far end. The texts stand level: along a standing bar that is the
    // line after its number; beside it the unit would lie over the number, which is wider than a
    // line is high. Under a lying bar the number takes the line, the unit the next one.
    // The unit keeps to its number, the same clearance past the far end.
    const TXYPt end{B.X + past.X, B.Y + past.Y};
    if (std::fabs(std::sin(angle)) > std::fabs(std::cos(angle)) && length > 0)
      World.TextOutXY(TXYPt{end.X + (B.X - A.X) / length * h, end.Y + (B.Y - A.Y) / length * h}, ScaleUnitText(Unit), true);
    else
      World.TextOutXY(TXYPt{end.X - a * h * normal.X, end.Y - a * h * normal.Y}, ScaleUnitText(Unit), true);
  }
  TickRow(World, A, B, normal, TickCount, 1);
  if (TickCount > 3) TickRow(World, A, B, normal, TickCount / 4, 2);
}

void SetNoteFont(TWorld& World, TColor Color) {
  TTextFont font = SharedTextFont(kNoteFont);
  font.Color = Color;
  World.SetTextFont(font);
  World.SetTextColor(Color);
}

// ---- scale axis ---------------------------------------------------------------------------------

void DrawScaleAxis(TWorld& World, TXYPt Start, TXYPt End, TColor Color, std::int32_t N, double Step,
                   double EndValue, double StartValue, format::IFloatFormatAttr* Format) {
  TTextFont font = SharedTextFont(kNoteFont);
  font.Height = TUnitsValue{3, unMM};
  font.Color = Color;
  World.SetTextFont(font);
  World.SetTextColor(Color);
  World.SetPenColor(Color);
  World.SetTextAngle(M_PI / 2);
  World.SetTextAlign(TextAlign(2, 4));
  World.SetPenStyle(psSolid);
  World.LineXY(dfPen, Start, End, true);
  if (!std::isfinite(StartValue) || !std::isfinite(EndValue) || !std::isfinite(Step)) return;

  auto label = [&](double V) {
    if (Format) return FormatFloatValue(Format, true, V) + " ";
    return MainLengthText(V) + " ";
  };
  auto mainTick = [&](double V) {
    const TXYPt p{V, Start.Y};
    World.Line(dfPen, Offset(p, 0, 2), Offset(p, 0, -2), true);
    World.Text(Offset(p, 0, -2), label(V), true);
  };
  if (N >= 1 && Step > 0) {
    // Each value is computed from the start, so that long axes do not drift from their steps. Only
    // the ticks over the drawn area are drawn, and none when more than ten a millimetre would
    // stand there: however long the range or small the step (damaged data may make them so), no
    // more ticks than fit on the paper.
    const double minor = Step / N;
    const TXYRect area = World.GetDrawWorldRect();
    const double lo = std::max(StartValue, std::min(area.X1, area.X2) - Step);
    const double hi = std::min(EndValue, std::max(area.X1, area.X2) + Step);
    const double mm = std::fabs(World.ToWorld(TUnitsValue{1, unMM}));
    const double fit = mm > 0 ? 10 * std::fabs(area.X2 - area.X1) / mm + 2 * N + 2 : 0;
    if (lo <= hi && (hi - lo) / minor <= fit) {
      const auto first = static_cast<std::int64_t>(std::floor((lo - StartValue) / minor));
      const auto last = static_cast<std::int64_t>(std::ceil((hi - StartValue) / minor));
      for (std::int64_t k = std::max<std::int64_t>(first, 0); k <= last; ++k) {
        const double v = StartValue + static_cast<double>(k) * minor;
        if (v > EndValue) break;
        // A small tick also where a main one stands, as the last of its step.
        if (k > 0) {
          const TXYPt p{v, Start.Y};
          World.Line(dfPen, Offset(p, 0, 1), Offset(p, 0, -1), true);
        }
        if (k % N == 0 && v < EndValue) mainTick(v);
      }
    }
  } else if (StartValue < EndValue) {
    mainTick(StartValue);
  }
  mainTick(EndValue);
}

// ---- line styles and fonts ----------------------------------------------------------------------

namespace {

struct SegmentStep {
  bool Draw;
  double Dx, Dy;
};

TLineStyle PatternStyle(std::initializer_list<SegmentStep> Steps) {
  std::vector<TPatternSegment> segments;
  for (const SegmentStep& s : Steps) {
    TPatternSegment seg;
    const TUnitsPt size{TXYPt{s.Dx, s.Dy}, unMM};
    if (s.Draw)
      InitSegmentKind3(size, seg);
    else
      InitSegmentKind2(size, seg);
    segments.push_back(seg);
  }
  TLineStyle style;
  InitPatternLineStyle(segments, style);
  return style;
}

struct SharedState {
  std::array<std::unique_ptr<TLine>, kSharedLineStyleCount> lines;
  std::array<TTextFont, kSharedTextFontCount> fonts;
  double exaggeration = 1.0;

  SharedState() {
    lines[0] = std::make_unique<TLine>(PatternStyle({{true, 1, 0}, {false, 2, 0}, {true, 1, 0}}));
    lines[1] = std::make_unique<TLine>(PatternStyle({{true, 1, 0}, {false, 1, 0}, {true, 1, 0}}));
    lines[2] = std::make_unique<TLine>(
        PatternStyle({{false, 0, 0.5}, {true, 1, -1}, {false, -1, 0}, {true, 1, 1}, {false, 2, 0}}));
    lines[3] = std::make_unique<TLine>(PatternStyle({{true, 0.5, 0.5}, {true, 1, -1}, {true, 0.5, 0.5}}));
    lines[4] = std::make_unique<TLine>(
        PatternStyle({{true, 0, 0.5}, {true, 1, 0}, {true, 0, -1}, {true, 1, 0}, {true, 0, 0.5}}));
    for (TTextFont& f : fonts) f = MakeTextFont(kSansFace, 238, 0, TUnitsValue{3, unMM}, TUnitsValue{0, unMM}, clBlack);
  }
};

SharedState& Shared() {
  static SharedState state;
  return state;
}

constexpr std::array<double, kSharedLineStyleCount> kPeriods = {4, 3, 3, 2, 2};

}  // namespace

TLine& SharedLineStyle(std::int32_t Number) {
  if (Number < 1 || Number > kSharedLineStyleCount) RaiseInternalError(kGrSuppUnit, 2);
  return *Shared().lines[static_cast<std::size_t>(Number - 1)];
}

double SharedLineStylePeriod(std::int32_t Number) {
  if (Number < 1 || Number > kSharedLineStyleCount) RaiseInternalError(kGrSuppUnit, 2);
  return kPeriods[static_cast<std::size_t>(Number - 1)];
}

TTextFont& SharedTextFont(std::int32_t Index) {
  if (Index < 0 || Index >= kSharedTextFontCount) RaiseInternalError(kGrSuppUnit, 3);
  return Shared().fonts[static_cast<std::size_t>(Index)];
}

// ---- colour conversions -------------------------------------------------------------------------

void SetColorConversions(bool FullColours, TColorConversions& Conversions) {
  if (FullColours)
    Conversions = TColorConversions{};
  else
    Conversions = MakeColorConversions({ColorPair(clWhite, clWhite), ColorPair(clDefault, clBlack)}, false, false, 0);
}

void MakeColorConversion(TColor C, TColorConversions& Conversions) {
  Conversions = MakeColorConversions({ColorPair(C, clWhite), ColorPair(clWhite, clBlack)}, false, false, 0);
}

// ---- height exaggeration ------------------------------------------------------------------------

double NasobitelVysky() { return Shared().exaggeration; }
void SetNasobitelVysky(double Factor) { Shared().exaggeration = Factor; }

TXYPt XYPtToDisplay(TXYPt P) { return TXYPt{P.X, P.Y * NasobitelVysky()}; }
TXYPt RemoveHeightExaggeration(TXYPt P) { return TXYPt{P.X, P.Y / NasobitelVysky()}; }
double RemoveHeightExaggerationValue(double V) { return V / NasobitelVysky(); }

void DrawHeightExaggeration(TWorld& World) {
  const double factor = NasobitelVysky();
  if (factor == 1.0) return;
  World.SetTextFont(SharedTextFont(kNoteFont));
  World.SetTextAngle(0);
  World.SetTextAlign(TextAlign(0, 0));
  const TXYRect r = World.GetWorldRect();
  World.TextOutXY(TXYPt{r.X1, r.Y2}, "Nás. výšky: " + Decimals2(factor), true);
}

// ---- texts --------------------------------------------------------------------------------------

std::string XYPtToText(TXYPt P, std::int32_t Mode) {
  return "[" + MainLengthText(P.X) + ";" + (Mode == 1 ? "" : "\r") + MainLengthText(P.Y) + "]";
}

namespace {

// The Greek letters that the Latin letters of the symbol font show.
const char* SymbolLetter(char C) {
  static const char* const upper[26] = {"Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι", "ϑ", "Κ", "Λ", "Μ",
                                        "Ν", "Ο", "Π", "Θ", "Ρ", "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
  static const char* const lower[26] = {"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι", "ϕ", "κ", "λ", "μ",
                                        "ν", "ο", "π", "θ", "ρ", "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
  if (C >= 'A' && C <= 'Z') return upper[C - 'A'];
  if (C >= 'a' && C <= 'z') return lower[C - 'a'];
  return nullptr;
}

// The length of the UTF-8 character that starts with byte B (a stray byte counts as one).
std::size_t Utf8Length(unsigned char B) {
  if (B >= 0xF0 && B < 0xF8) return 4;
  if (B >= 0xE0) return B < 0xF0 ? 3 : 1;
  if (B >= 0xC0) return 2;
  return 1;
}

}  // namespace

void DrawSwitchedFontText(TWorld& World, TXYPt P, const std::string& Text, std::uint8_t Flag,
                          const TTextFont& Special, const TTextFont& Normal, TColor Color) {
  bool special = false;
  auto select = [&] {
    TTextFont f = special ? Special : Normal;
    f.Color = Color;
    World.SetTextFont(f);
    World.SetTextColor(Color);
    World.SetTextAlign(TextAlign(0, 2));
  };
  select();
  double x = P.X;
  std::size_t i = 0;
  while (i < Text.size()) {
    if (Text[i] == '\\') {
      if (i + 1 >= Text.size()) break;
      const char c = Text[i + 1];
      if (c == 'S' || c == 'N') {
        special = c == 'S';
        select();
        i += 2;
        continue;
      }
      ++i;  // the backslash is dropped, the character after it drawn
    }
    const std::size_t n = std::min(Utf8Length(static_cast<unsigned char>(Text[i])), Text.size() - i);
    std::string ch = Text.substr(i, n);
    i += n;
    if (special && n == 1)
      if (const char* greek = SymbolLetter(ch[0])) ch = greek;
    World.TextOutXY(TXYPt{x, P.Y}, ch, Flag != 0);
    x += World.TextWidth(ch);
  }
}

// ---- settings record ----------------------------------------------------------------------------

bool SameSettingsRecord(const TSettingsRecord& X, const TSettingsRecord& Y) {
  if (X.A != Y.A || X.B != Y.B) return false;
  for (std::size_t i = 0; i < X.D.size(); ++i)
    if (!(std::fabs(X.D[i] - Y.D[i]) < 1e-6)) return false;
  for (std::size_t i = 0; i < X.E.size(); ++i)
    if (!(std::fabs(X.E[i] - Y.E[i]) < 1e-6)) return false;
  return true;
}

void WriteSettingsRecord(TStream& Stream, const TSettingsRecord& Record) {
  WriteInteger(Stream, Record.A);
  WriteInteger(Stream, Record.B);
  for (int group = 0; group < 5; ++group)
    for (double d : Record.D) WriteDouble(Stream, d);
  for (double e : Record.E) WriteDouble(Stream, e);
}

void ReadSettingsRecord(TStream& Stream, TSettingsRecord& Record) {
  Record.A = ReadInteger(Stream);
  Record.B = ReadInteger(Stream);
  for (int group = 0; group < 5; ++group)
    for (double& d : Record.D) d = ReadDouble(Stream);
  for (double& e : Record.E) e = ReadDouble(Stream);
}

}  // namespace velt
