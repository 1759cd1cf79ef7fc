/*
 * Turns lines, beams, loads, supports, anchors, regions and their results into strokes and texts
 * on a TWorld. Model points pass through ExaggeratedPoint on their way to the drawing, while
 * ordinates, gaps and text heights are paper millimetres, converted by Mm or W.MMToWorld. The
 * geometry is mostly worked out by functions that return points or values, and the Draw functions
 * then stroke them. Diagrams need two passes: a Max function finds the largest magnitude, and the
 * drawing function scales by it and draws nothing when it is almost zero. Shared state is the
 * global load symbol settings, changed and put back around a diagram, and two anchor line styles
 * made on first use and freed at the unit's exit.
 */
#include "Brenzo_SupportDraw.h"

#include "Brenzo_DediraPrvky.h"
#include "Brenzo_Kontakty.h"
#include "Brenzo_Kotvy.h"
#include "Brenzo_LinieBase.h"
#include "Brenzo_Oblasti.h"
#include "Brenzo_Podepreni.h"
#include "Brenzo_ReportSupp.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Sit.h"
#include "FClasses.h"
#include "HXGeom2D.h"
#include "HXOPoly.h"
#include "HXOblouk.h"
#include "KVInitExit.h"
#include "ModuleStatic.h"
#include "QLZ_GrSupp.h"
#include "QL_Units.h"
#include "QL_Zeminy.h"
#include "VGLLines.h"
#include "VGLRel.h"
#include "VGLWorld.h"
#include "VglLoad.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace velt;

namespace {

// Angles are held in degrees here; the standard functions, SetTextAngle and DrawArrowTriangle are
// given radians, hence the factor kPi / 180 in many places.
constexpr double kPi = 3.14159265358979323846;

// A length on paper that does not grow with the zoom. W.MMToWorld is used instead where the length
// enters a calculation with points.
TUnitsValue Mm(double V) { return TUnitsValue{V, unMM}; }

// fmod keeps the sign of its argument, hence the second step: 450 becomes 90, and -90 stays -90
// until 360 is added and gives 270.
double NormaliseAngle(double A) {
  A = std::fmod(A, 360.0);
  if (A < 0) A += 360.0;
  return A;
}

TXYPt Polar(const TXYPt& C, double AngleDeg, double R) {
  const TXYPt U = UnitVectorOfAngle(AngleDeg);
  return TXYPt{C.X + R * U.X, C.Y + R * U.Y};
}

// The line's three defining points on the drawing.
struct TShownLine {
  TXYPt Start, End, Centre;
};
// Each point is moved by itself and no radius is carried along, so a caller that needs the radius
// on the drawing measures it between the shown points.
TShownLine ShownLine(const TBrenzo_LinieBase& Line) {
  return TShownLine{ExaggeratedPoint(Line.GetStartPoint()), ExaggeratedPoint(Line.GetEndPoint()),
                    ExaggeratedPoint(Line.Stred)};
}

// Fewer than two points draw nothing. Without a style the segments are drawn with the pen as it is
// set.
void DrawPolyline(TWorld& W, const std::vector<TXYPt>& P, TLine* Style) {
  for (std::size_t i = 1; i < P.size(); ++i) {
    if (Style)
      W.StyledLineXY(dfPen, *Style, P[i - 1], P[i], nullptr, true);
    else
      W.LineXY(dfPen, P[i - 1], P[i], true);
  }
}

// The arc of the line in model points (its ends exaggerated afterwards by the caller).
std::vector<TXYPt> LinePolyline(const TBrenzo_LinieBase& Line) {
  // A straight line is its two ends; every other type goes to ArcPolylinePoints, which raises an
  // error for one it does not know.
  if (Line.GeometrickyTyp == TBrenzo_LinieBase::kUsecka) return {Line.GetStartPoint(), Line.GetEndPoint()};
  return ArcPolylinePoints(Line.GeometrickyTyp, Line.KladnySmysl, Line.GetStartPoint(), Line.GetEndPoint(),
                           Line.Polomer, Line.Stred);
}

std::string LoadText(double V) {
  return velt::fem::QuantityText(velt::fem::TBrenzoQuantity::PointLoad, V) + velt::fem::QuantityUnit(velt::fem::TBrenzoQuantity::PointLoad);
}
std::string ForceText(double V) {
  return velt::fem::QuantityText(velt::fem::TBrenzoQuantity::Force, V) + velt::fem::QuantityUnit(velt::fem::TBrenzoQuantity::Force);
}
// A diagram's value in the unit the stage's report prints it in: internal forces per metre run,
// contact stresses as surcharges are.
std::string DiagramValueText(std::int32_t Quantity, double V) {
  // All five quantities are formatted as forces and only the unit differs: 1 is a moment per
  // metre, 2 and 3 are forces per metre, 4 and 5 take the surcharge unit.
  const std::string value = velt::fem::QuantityText(velt::fem::TBrenzoQuantity::Force, V);
  if (Quantity == 1) return value + "kNm/m";
  if (Quantity <= 3) return value + "kN/m";
  return value + velt::fem::QuantityUnit(velt::fem::TBrenzoQuantity::Surcharge);
}

// The styles outlive the C++ statics: at the process's end the module's unload notification runs
// the unit's exit, which frees them, after the statics are gone.
struct TAnchorStyles {
  std::unique_ptr<TLine> styles[2];
};

// Returns the owning pointer itself by reference, so that MakeAnchorStyle can fill it and
// FreeAnchorLineStyles can empty it.
std::unique_ptr<TLine>& AnchorStyle(int Which) { return velt::ModuleStatic<TAnchorStyles>().styles[Which]; }

// Nothing to prepare, as the styles are made when first asked for; only the exit has work to do.
void BrenzoSupportInit() {}
void BrenzoSupportExit() { FreeAnchorLineStyles(); }

const bool registered = [] {
  RegisterUnitProcs(&BrenzoSupportInit, &BrenzoSupportExit, kBrenzoSupportUnit);
  return true;
}();

}  // namespace

// The step from model to drawing. A point should take it once, so it matters whether a function
// expects model points, as DrawArcPolyline does, or points already moved, as LoadTrapezoidGeometry
// does.
TXYPt ExaggeratedPoint(const TXYPt& P) { return XYPtToDisplay(P); }

void ExaggeratePoints(std::vector<TXYPt>& Points) {
  for (TXYPt& p : Points) p = ExaggeratedPoint(p);
}

void ExaggeratePolygons(std::vector<std::vector<TXYPt>>& Polygons) {
  for (auto& p : Polygons) ExaggeratePoints(p);
}

// ---- lines --------------------------------------------------------------------------------------

bool LineStartDirection(const TBrenzo_LinieBase& Line, double& Angle, std::int32_t Error) {
  // Works on the shown points, so the direction agrees with the line as drawn. `Error` is the
  // number raised for an unknown type, which lets a caller mark its own place.
  const TShownLine s = ShownLine(Line);
  switch (Line.GeometrickyTyp) {
    case TBrenzo_LinieBase::kUsecka: Angle = PtAngle(s.Start, s.End); break;
    // The tangent is the radius turned by a quarter. An arc that starts straight to the right of
    // its centre has a radius angle of 0: counter-clockwise it sets off at 90, clockwise at -90,
    // which is normalised to 270.
    case TBrenzo_LinieBase::kOblouk: Angle = PtAngle(s.Centre, s.Start) + (Line.KladnySmysl ? 90 : -90); break;
    // A full circle has no start to point from; Angle is left as the caller had it.
    case TBrenzo_LinieBase::kKruznice: return false;
    default: RaiseInternalError(kBrenzoSupportUnit, Error);
  }
  Angle = NormaliseAngle(Angle);
  return true;
}

void DrawLineDirectionArrow(TWorld& W, const TBrenzo_LinieBase& Line, TColor Color) {
  double angle = 0;
  if (!LineStartDirection(Line, angle)) return;
  W.SetColor(Color);
  DrawArrowTriangle(W, dfPen | dfBrush, ExaggeratedPoint(Line.GetStartPoint()), angle * kPi / 180, Mm(2), Mm(0.75));
}

// The points are still in the model; the caller exaggerates them. `Start` and `End` matter only
// for an arc and `Radius` and `Centre` for both kinds.
std::vector<TXYPt> ArcPolylinePoints(std::int32_t Kind, bool Ccw, const TXYPt& Start, const TXYPt& End, double Radius,
                                     const TXYPt& Centre) {
  std::vector<TXYPt> out;
  // One place more than the count, for the point that closes a circle.
  out.reserve(kArcPolylinePoints + 1);
  if (Kind == 1) {
    TOblouk arc;
    MakeArc(Start, End, Centre, Radius, Ccw ? 1 : 0, arc);
    // Dividing by the count less one puts the first point at 0 and the last at 1, so both ends of
    // the arc are included. With five points the parameters would be 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < kArcPolylinePoints; ++i) {
      TXYPt p;
      ArcPointAt(arc, p, double(i) / (kArcPolylinePoints - 1));
      out.push_back(p);
    }
  } else if (Kind == 2) {
    // A circle divides by the full count, since its last step leads back to the first point. With
    // five points the angles would be 0, 72, 144, 216 and 288, and the copy of the first point
    // closes the ring.
    for (int i = 0; i < kArcPolylinePoints; ++i)
      out.push_back(Polar(Centre, (Ccw ? 360.0 : -360.0) * i / kArcPolylinePoints, Radius));
    out.push_back(out.front());
  } else {
    RaiseInternalError(kBrenzoSupportUnit, 3);
  }
  return out;
}

void DrawArcPolyline(TWorld& W, TLine* Style, std::int32_t Kind, bool Ccw, const TXYPt& Start, const TXYPt& End,
                     double Radius, const TXYPt& Centre) {
  std::vector<TXYPt> p = ArcPolylinePoints(Kind, Ccw, Start, End, Radius, Centre);
  // Moved only after sampling, so each point follows the exaggeration by itself and the curve need
  // not remain a circular arc.
  ExaggeratePoints(p);
  DrawPolyline(W, p, Style);
}

void DrawOffsetLine(TWorld& W, const TBrenzo_LinieBase& Line, TLine* Style, double OffsetMM) {
  const std::int32_t kind = Line.GeometrickyTyp;
  if (kind < TBrenzo_LinieBase::kUsecka || kind > TBrenzo_LinieBase::kKruznice)
    RaiseInternalError(kBrenzoSupportUnit, 10);
  // The distance uses the size of the offset alone; its sign picks the side below, positive
  // meaning left of the line's direction.
  const double d = W.MMToWorld(std::fabs(OffsetMM));
  if (kind == TBrenzo_LinieBase::kUsecka) {
    // A straight line is exaggerated first and then shifted, which makes the offset a true
    // distance on the drawing. Arcs go the other way round: they are shifted in the model, and
    // DrawArcPolyline exaggerates them.
    TXYPt a = ExaggeratedPoint(Line.GetStartPoint()), b = ExaggeratedPoint(Line.GetEndPoint());
    if (OffsetMM != 0) {
      TXYPt al, bl, ar, br;
      // A line of no length has no left or right, so nothing is drawn; the same holds if the
      // corners cannot be found.
      if (PtDistance(a, b) <= 1e-10 || OffsetCorners(a, b, d, al, bl, ar, br) != 0) return;
      a = OffsetMM > 0 ? al : ar;
      b = OffsetMM > 0 ? bl : br;
    }
    DrawPolyline(W, {a, b}, Style);
    return;
  }
  // Left of a counter-clockwise arc is towards its centre.
  const double toLeft = Line.KladnySmysl ? -1 : 1;
  // With radius 5 and d of 0.2, a positive offset gives 4.8 on a counter-clockwise arc and 5.2 on
  // a clockwise one; a negative offset swaps the two and zero leaves 5.
  const double r = Line.Polomer + (OffsetMM > 0 ? toLeft : OffsetMM < 0 ? -toLeft : 0) * d;
  // An offset towards the centre that uses up the radius leaves no arc to draw. Written this way
  // round, the test also stops a NaN.
  if (!(r > 0)) return;
  // The ends move along their own radii, so the shifted arc keeps the sweep of the original.
  const auto shifted = [&](const TXYPt& P) { return Polar(Line.Stred, PtAngle(Line.Stred, P), r); };
  // A circle passes empty points here, because ArcPolylinePoints does not read the ends for that
  // kind.
  const TXYPt s = kind == TBrenzo_LinieBase::kOblouk ? shifted(Line.GetStartPoint()) : TXYPt{};
  const TXYPt e = kind == TBrenzo_LinieBase::kOblouk ? shifted(Line.GetEndPoint()) : TXYPt{};
  DrawArcPolyline(W, Style, kind, Line.KladnySmysl, s, e, r, Line.Stred);
}

// ---- beams --------------------------------------------------------------------------------------

std::vector<TXYPt> HingeCentres(const TBrenzo_LinieBase& Line, std::int32_t JointCode, double Distance) {
  // Codes 1 and 2 mean a hinge at the start or the end, 3 means both, and any other code gives an
  // empty list.
  std::vector<TXYPt> out;
  const bool atStart = JointCode == 1 || JointCode == 3, atEnd = JointCode == 2 || JointCode == 3;
  if (!atStart && !atEnd) return out;
  const TShownLine s = ShownLine(Line);
  switch (Line.GeometrickyTyp) {
    case TBrenzo_LinieBase::kUsecka: {
      TXYPt q;
      // Each hinge lies at Distance from its own end towards the other one. The two are tried
      // separately, so one can appear without the other.
      if (atStart && PointAlongLine(s.Start, s.End, q, 1, Distance) == 0) out.push_back(q);
      if (atEnd && PointAlongLine(s.End, s.Start, q, 1, Distance) == 0) out.push_back(q);
      break;
    }
    case TBrenzo_LinieBase::kOblouk:
    case TBrenzo_LinieBase::kKruznice: {
      // A point of the circle at chord Distance from an end lies 2 asin(d / 2R) round from it.
      const double r = PtDistance(s.Centre, Line.GeometrickyTyp == TBrenzo_LinieBase::kOblouk
                                                ? s.Start
                                                : ExaggeratedPoint(TXYPt{Line.Stred.X + Line.Polomer, Line.Stred.Y}));
      // No chord is longer than the diameter; beyond it the argument of asin would exceed 1 and
      // give NaN.
      if (!(r > 0) || Distance > 2 * r) break;
      // With Distance 1 and a radius of 10 this is 2 asin(0.05), about 5.73 degrees.
      const double step = 2 * std::asin(Distance / (2 * r)) * 180 / kPi;
      // The sense of travel from the start into the line. The hinge at the end uses the opposite
      // sign, so both lie within the line.
      const double turn = Line.KladnySmysl ? 1 : -1;
      if (Line.GeometrickyTyp == TBrenzo_LinieBase::kKruznice) {
        // A circle is taken to start and end at the point straight to the right of its centre, so
        // its two hinges lie on either side of that point, at about +5.73 and -5.73 degrees in the
        // example above.
        const double a = PtAngle(s.Centre, TXYPt{s.Centre.X + r, s.Centre.Y});
        if (atStart) out.push_back(Polar(s.Centre, a + turn * step, r));
        if (atEnd) out.push_back(Polar(s.Centre, a - turn * step, r));
        break;
      }
      double sweep = 0;
      TOblouk arc;
      // Built from the shown points and the shown radius, so the sweep compared with the step is
      // that of the drawing.
      MakeArc(s.Start, s.End, s.Centre, r, Line.KladnySmysl ? 1 : 0, arc);
      if (ArcSweepAngle(arc, sweep) != 0 || std::fabs(sweep) < step) break;  // the arc is too short
      if (atStart) out.push_back(Polar(s.Centre, PtAngle(s.Centre, s.Start) + turn * step, r));
      if (atEnd) out.push_back(Polar(s.Centre, PtAngle(s.Centre, s.End) - turn * step, r));
      break;
    }
    default: RaiseInternalError(kBrenzoSupportUnit, 35);
  }
  return out;
}

void DrawBeamHinges(TWorld& W, const TBrenzo_DediraPrvek& Beam, TColor Color) {
  // The circle's radius is also its distance from the beam's end, so the circle touches the end
  // and its centre lies within the beam.
  const double r = W.MMToWorld(1.0);
  const std::vector<TXYPt> centres = HingeCentres(Beam, Beam.Ulozeni, r);
  // Left before the pen and brush are changed, so a beam without hinges does not disturb them.
  if (centres.empty()) return;
  W.SetPenColor(Color);
  W.SetBrushColor(clWhite);  // the hinge shows as an open joint on every paper
  W.SetBrushStyle(bsSolid);
  for (const TXYPt& c : centres) W.CircleXY(dfPen | dfBrush, c, r, true);
}

bool SegmentBandPolygon(const TXYPt& A, const TXYPt& B, std::vector<TXYPt>& Out, double Width) {
  Out.clear();
  TXYPt al, bl, ar, br;
  if (PtDistance(A, B) <= 1e-10 || OffsetCorners(A, B, Width / 2, al, bl, ar, br) != 0) return false;
  // Along the left side, back along the right one and closed with the first corner: five points
  // for one band. When the function returns false, Out is empty.
  Out = {al, bl, br, ar, al};
  return true;
}

bool BeamOutlinePolygon(const TBrenzo_LinieBase& Line, double Width, std::vector<TXYPt>& Out) {
  Out.clear();
  // No width is not a failure: the result is true with an empty outline, whereas false means the
  // outline could not be formed.
  if (!(Width > 0)) return true;
  const double h = Width / 2;
  switch (Line.GeometrickyTyp) {
    case TBrenzo_LinieBase::kUsecka: {
      if (!SegmentBandPolygon(Line.GetStartPoint(), Line.GetEndPoint(), Out, Width)) return false;
      break;
    }
    case TBrenzo_LinieBase::kOblouk:
    case TBrenzo_LinieBase::kKruznice: {
      const double r = Line.Polomer;
      // The inner arc needs a positive radius. With a radius of 0.3 and a width of 0.8 it would be
      // -0.1, so the beam has no outline.
      if (!(r - h > 0)) return false;
      const bool arc = Line.GeometrickyTyp == TBrenzo_LinieBase::kOblouk;
      // The ends moved radially onto the inner and outer arcs.
      const auto shifted = [&](const TXYPt& P, double R) { return Polar(Line.Stred, PtAngle(Line.Stred, P), R); };
      const TXYPt s = Line.GetStartPoint(), e = Line.GetEndPoint();
      // Both edges are sampled with the same number of points and in the same sense; the way they
      // are joined below depends on that.
      std::vector<TXYPt> inner = ArcPolylinePoints(Line.GeometrickyTyp, Line.KladnySmysl, shifted(s, r - h),
                                                   shifted(e, r - h), r - h, Line.Stred);
      std::vector<TXYPt> outer = ArcPolylinePoints(Line.GeometrickyTyp, Line.KladnySmysl, shifted(s, r + h),
                                                   shifted(e, r + h), r + h, Line.Stred);
      Out = inner;
      // For an arc the outer edge is appended backwards, so the points run round the band as one
      // ring, closed by the first inner point. Appended forwards, the two ends would be joined
      // crosswise.
      if (arc) {
        Out.insert(Out.end(), outer.rbegin(), outer.rend());
        Out.push_back(inner.front());
      } else {
        // For a circle the list is two rings one after the other, each already closed by
        // ArcPolylinePoints.
        Out.insert(Out.end(), outer.begin(), outer.end());
      }
      break;
    }
    default: RaiseInternalError(kBrenzoSupportUnit, 4);
  }
  // The radii and the width are applied in the model, and the finished outline is exaggerated
  // last.
  ExaggeratePoints(Out);
  return true;
}

// ---- loads --------------------------------------------------------------------------------------

TLoadTrapezoid LoadTrapezoidGeometry(TXYPt A, TXYPt B, double Ha, double Hb, const std::string& La,
                                     const std::string& Lb, bool EndA, bool EndB, std::int32_t Side, double Mm) {
  // Takes points already on the drawing. `Ha` and `Hb` are ordinates in paper millimetres, and
  // `Mm` is the length of one millimetre in world units.
  TLoadTrapezoid t;
  std::string ta = La, tb = Lb;
  double angle = PtAngle(A, B);
  // An axis that runs leftwards is turned round so that text along it is not upside down. From (4,
  // 0) to (0, 0) the angle is 180: the ends trade places with all that belongs to them, Side
  // changes sign so the load stays on the same side of the line, and the new angle is 0. An angle
  // of exactly 90 is turned, one of 270 is not.
  if (angle >= 90 && angle < 270) {
    std::swap(A, B);
    std::swap(Ha, Hb);
    std::swap(ta, tb);
    std::swap(EndA, EndB);
    Side = -Side;
    angle = PtAngle(A, B);
    t.Swapped = true;
  }
  t.AxisAngle = angle;
  t.TextStart = ta;
  t.TextEnd = tb;
  const double len = PtDistance(A, B);
  // The outline's base stands two millimetres clear of the axis.
  const double gap = 2 * Mm;
  // In the axis's own frame: x along it from A, y towards the side.
  const auto sign = [](double V) { return V < 0 ? -1.0 : 1.0; };
  // Heights use magnitudes, so a negative load is drawn on the same side as a positive one. With
  // Mm of 0.1 and Ha of 10 the top lies 1.2 from the axis, 0.2 of it the gap.
  const double topA = std::fabs(Ha) * Mm + gap, topB = std::fabs(Hb) * Mm + gap;
  // At a true end of the line the side slants by half the ordinate: for 10 mm and Mm of 0.1 the
  // top corner moves 0.5 inwards. A negative ordinate moves it outwards, which is how the shape
  // shows the sign. Elsewhere the side stays upright.
  const double shiftA = EndA ? sign(Ha) * std::fabs(Ha) * Mm / 2 : 0;
  const double shiftB = EndB ? -sign(Hb) * std::fabs(Hb) * Mm / 2 : 0;
  const TXYPt local[4] = {{0, gap}, {shiftA, topA}, {len + shiftB, topB}, {len, gap}};
  const TXYPt u = UnitVectorOfAngle(angle);
  // The unit normal: left of the axis for Side 1, right of it for -1.
  const TXYPt n{-u.Y * Side, u.X * Side};
  const auto place = [&](const TXYPt& L) { return TXYPt{A.X + L.X * u.X + L.Y * n.X, A.Y + L.X * u.Y + L.Y * n.Y}; };
  for (const TXYPt& l : local) t.Outline.push_back(place(l));
  t.Outline.push_back(t.Outline.front());
  // The texts belong to the top corners after any swap, so LabelStart goes with TextStart and not
  // necessarily with the caller's first point.
  t.LabelStart = t.Outline[1];
  t.LabelEnd = t.Outline[2];
  return t;
}

void DrawLoadTrapezoid(TWorld& W, TXYPt A, TXYPt B, double Ha, double Hb, const std::string& La, const std::string& Lb,
                       bool EndA, bool EndB, bool Hatch, std::int32_t Side) {
  const double mm = W.MMToWorld(1.0);
  // Two points that coincide give no axis direction to build on.
  if (PtDistance(A, B) <= 1e-10) return;
  const TLoadTrapezoid t = LoadTrapezoidGeometry(A, B, Ha, Hb, La, Lb, EndA, EndB, Side, mm);
  DrawPolyline(W, t.Outline, nullptr);
  if (Hatch) {
    // The number of hatch steps, each about 2 mm on paper. An axis of 10 mm gives 5 steps and so 4
    // lines, as the two outer positions are already sides of the outline.
    const int k = static_cast<int>(std::lround(PtDistance(A, B) / (2 * mm)));
    const TXYPt &b0 = t.Outline[0], &t0 = t.Outline[1], &t1 = t.Outline[2], &b1 = t.Outline[3];
    for (int i = 1; i < k; ++i) {
      const double f = double(i) / k;
      // Runs from a point of the base to the point at the same fraction of the top, so the lines
      // lean gradually from one side's slant to the other's.
      W.LineXY(dfPen, TXYPt{b0.X + f * (b1.X - b0.X), b0.Y + f * (b1.Y - b0.Y)},
               TXYPt{t0.X + f * (t1.X - t0.X), t0.Y + f * (t1.Y - t0.Y)}, true);
    }
  }
  W.SetTextAngle(t.AxisAngle * kPi / 180);
  W.SetTextAlign(TextAlign(1, 2));
  if (!t.TextStart.empty()) W.TextOutXY(t.LabelStart, t.TextStart, true);
  if (!t.TextEnd.empty()) W.TextOutXY(t.LabelEnd, t.TextEnd, true);
  // Put back to level, or texts drawn afterwards would keep the slope of this axis.
  W.SetTextAngle(0);
}

std::vector<double> BeamLoadOrdinates(std::size_t Points, double Start, double End, double MaxLoad) {
  std::vector<double> h(Points, 0.0);
  // Without a maximum there is no scale, and a single point would make the division below one by
  // zero. The caller receives zeros and the expected number of entries.
  if (!(std::fabs(MaxLoad) > 0) || Points < 2) return h;
  for (std::size_t i = 0; i < Points; ++i) {
    const double v = Start + (End - Start) * double(i) / double(Points - 1);
    // The largest load is drawn 10 mm high. For three points, a load from 20 to 40 and a maximum
    // of 40, the ordinates are 5, 7.5 and 10. The load is spread evenly over the point numbers,
    // and its sign is kept.
    h[i] = 10.0 * v / std::fabs(MaxLoad);
  }
  return h;
}

void DrawBeamLoads(TWorld& W, const TBrenzo_LinieBase& Line, const TBeamLoads& Loads, double MaxLoad, bool Hatch,
                   bool Labels, TColor Color) {
  if (Line.GeometrickyTyp < 0 || Line.GeometrickyTyp > 2) RaiseInternalError(kBrenzoSupportUnit, 33);
  // The maximum comes from the caller, so beams drawn with the same one can be compared by eye.
  if (!(std::fabs(MaxLoad) > 0)) return;
  W.SetColor(Color);
  W.SetTextFont(SharedTextFont(kNoteFont));
  W.SetTextHeight(Mm(3.5));
  W.SetTextColor(Color);
  std::vector<TXYPt> p = LinePolyline(Line);
  ExaggeratePoints(p);
  // The first load is drawn on the left of the line and the second on the right, as Side in
  // LoadTrapezoidGeometry counts them.
  const struct {
    double a, b;
    std::int32_t side;
  } dirs[2] = {{Loads.Q1a, Loads.Q1b, 1}, {Loads.Q2a, Loads.Q2b, -1}};
  for (const auto& d : dirs) {
    // A direction without load is skipped; otherwise the bare 2 mm gap would still be outlined.
    if (d.a == 0 && d.b == 0) continue;
    const std::string la = Labels ? LoadText(d.a) : "", lb = Labels ? LoadText(d.b) : "";
    const std::vector<double> h = BeamLoadOrdinates(p.size(), d.a, d.b, MaxLoad);
    const std::size_t n = p.size();
    // Each segment has a trapezoid of its own. The texts and slanted sides go to the first and the
    // last segment only; a straight line has a single segment, which carries both.
    for (std::size_t i = 0; i + 1 < n; ++i)
      DrawLoadTrapezoid(W, p[i], p[i + 1], h[i], h[i + 1], i == 0 ? la : "", i + 2 == n ? lb : "", i == 0, i + 2 == n,
                        Hatch, d.side);
  }
}

// ---- supports -----------------------------------------------------------------------------------

std::vector<TReactionArrow> ReactionArrows(const TBrenzoPodepreni& Support) {
  std::vector<TReactionArrow> out;
  const double values[2] = {Support.ReakceX, Support.ReakceZ};
  for (int i = 0; i < 2; ++i) {
    const double v = values[i];
    // Reactions of 0.001 or less are taken as none.
    if (!(std::fabs(v) > 0.001)) continue;
    const double base = i == 0 ? 0 : 90;
    // A negative reaction turns the arrow round and starts it 5 mm back against its new direction,
    // while its text keeps the sign. A vertical -12 gives angle 270 and offset -5, so the arrow is
    // placed 5 mm from the node in the direction of 90 degrees.
    out.push_back(v > 0 ? TReactionArrow{base, 0, v} : TReactionArrow{base + 180, -5, v});
  }
  return out;
}

void DrawSupportReactions(TWorld& W, const TXYPt& Point, const TBrenzoPodepreni& Support, TColor Color) {
  const std::vector<TReactionArrow> arrows = ReactionArrows(Support);
  if (arrows.empty()) return;
  W.SetColor(Color);
  W.SetTextFont(SharedTextFont(kNoteFont));
  W.SetTextHeight(Mm(3));
  W.SetTextColor(Color);
  const TXYPt p = ExaggeratedPoint(Point);
  for (const TReactionArrow& a : arrows) {
    const TXYPt u = UnitVectorOfAngle(a.Angle);
    TArrowPoints pts;
    // The node is a world point and the offset a paper length, so the distance between them stays
    // the same at every zoom.
    DrawLoadSymbolCore(W, 1, WorldPaperPt(p, TXYPt{a.OffsetMM * u.X, a.OffsetMM * u.Y}, unMM), Mm(5), Mm(2), a.Angle,
                       LoadSymbolSettings().ArrowHalfAngle, 1, ForceText(a.Value), true, pts);
  }
}

// ---- result diagrams ------------------------------------------------------------------------------

namespace {
// The diagram between two drawn points with the ordinates in paper millimetres.
void DrawOrdinates(TWorld& W, const TXYPt& A, const TXYPt& B, double Ha, double Hb, const std::string& La,
                   const std::string& Lb, const TDiagramStyle& Style) {
  // The settings are global to all load symbols, so a copy is kept and put back after drawing;
  // without that, loads drawn later would lose their arrow heads.
  const TLoadSymbolSettings saved = LoadSymbolSettings();
  // A diagram is drawn as ordinate lines only, without arrow heads.
  LoadSymbolSettings().ShowArrowHeads = false;
  DrawLineLoadCore(W, 1, 1, A, B, Mm(Ha), Mm(Hb), Mm(3.0), Mm(0.05), saved.SupportGap, 90, 20, Style.Fill, 0, La, Lb,
                   true);
  LoadSymbolSettings() = saved;
}
}  // namespace

TDiagramStyle DiagramStyleFromSettings(const TBrenzoNastaveniKresby& S) {
  TDiagramStyle d;
  // The array is indexed by quantity number less one, the numbering DrawElementDiagram uses.
  d.Colors[0] = S.BarvaOhybMoment;
  // Used for normal forces below zero; the colour for the others is kept apart in
  // PositiveNormalColor.
  d.Colors[1] = S.BarvaNormSila_Tlak;
  d.Colors[2] = S.BarvaPosSila;
  d.Colors[3] = S.BarvaSmykNap;
  d.Colors[4] = S.BarvaNormNap;
  d.PositiveNormalColor = S.BarvaNormSila_Tah;
  d.ShowValues = S.HodnotyVseho != 0;
  d.Fill = S.SrafovatVseho != 0;
  d.Thick = S.PrubehySilne != 0;
  // The setting is used directly as a text height in millimetres, so 3, 4 and 5 are also the sizes
  // on paper.
  d.LabelSize = S.VelikostPopisu;
  return d;
}

void DrawElementDiagram(TWorld& W, const TXYPt& A, const TXYPt& B, std::int32_t Quantity, double Va, double Vb,
                        double Scale, double Max, const TDiagramStyle& Style) {
  if (Quantity < 1 || Quantity > 5) RaiseInternalError(kBrenzoSupportUnit, 38);
  const TXYPt a = ExaggeratedPoint(A), b = ExaggeratedPoint(B);
  const TXYPt u = UnitVectorOfAngle(PtAngle(a, b));
  // Without a maximum there is nothing to scale against, and the division below would blow up.
  if (std::fabs(Max) < 1e-6) return;
  // Scale is the height in millimetres of the largest value: with Scale 20 and Max 200, a value of
  // 50 stands 5 mm high.
  double ha = Va * Scale / Max, hb = Vb * Scale / Max;
  // Numerical noise is flattened to exactly zero, which is also what makes the label of that end
  // disappear below.
  if (std::fabs(ha) <= 1e-5) ha = 0;
  if (std::fabs(hb) <= 1e-5) hb = 0;
  if (std::fabs(ha) <= 1e-6 && std::fabs(hb) <= 1e-6) return;
  TColor color = Style.Colors[Quantity - 1];
  // One colour serves the whole element, chosen by the end with the larger magnitude. Ends of -30
  // and 20 count as negative, ends of -10 and 20 as positive; at equal magnitudes the first end
  // decides.
  if (Quantity == 2 && (std::fabs(Va) >= std::fabs(Vb) ? Va : Vb) >= 0) color = Style.PositiveNormalColor;
  W.SetColor(color);
  W.SetTextColor(color);
  W.SetPenWidth(Mm(Style.Thick ? 0.8 : 0.1));
  W.SetTextFont(SharedTextFont(kNoteFont));
  W.SetTextHeight(Mm(Style.LabelSize));
  // The texts are passed empty because this function places the values itself.
  DrawOrdinates(W, a, b, ha, hb, "", "", Style);
  if (!Style.ShowValues) return;
  // The values at the free ends of the end ordinates (the ordinates are drawn without the arrow
  // heads that would carry them), a millimetre beyond, on the element's left for a positive one.
  const TXYPt left{-u.Y, u.X};
  const auto label = [&](const TXYPt& At, double H, double V) {
    if (H == 0) return;
    // One millimetre beyond the tip on whichever side the ordinate points: 5 becomes 6 and -5
    // becomes -6.
    const double reach = H + (H > 0 ? 1 : -1);
    W.Text(AddWorldPts(WorldPt(At), PaperPt(TXYPt{left.X * reach, left.Y * reach}, unMM)), " " + DiagramValueText(Quantity, V),
           true);
  };
  label(a, ha, Va);
  label(b, hb, Vb);
}

void DrawLineResultDiagram(TWorld& W, const TBrenzo_LinieBase& Line, std::int32_t Quantity, std::int32_t Set,
                           const TDiagramStyle& Style, double Scale, double Max) {
  if (Set != 0 && Set != 1) RaiseInternalError(kBrenzoSupportUnit, 16);
  if (Quantity < 1 || Quantity > 5) RaiseInternalError(kBrenzoSupportUnit, 12);
  // Results hang on the line itself, one vector for each result set; a line that has none is left
  // out.
  const TDataVector* v = Line.Vysledky[Set].get();
  if (!v || v->GetCount() == 0) return;
  const velt::fem::TQMKData* mesh = Line.Owner ? Line.Owner->GetSitData() : nullptr;
  // The records hold node numbers only, so without the mesh there are no positions to draw at.
  if (!mesh) return;
  // The records name the nodes of the generated mesh, as the solver numbers them (less one).
  const auto node = [&](std::int32_t N) { return N >= 0 && static_cast<std::size_t>(N) < mesh->MeshNodes.size(); };
  // Each result set keeps its quantities in its own block of the record.
  const std::int32_t slot = Set * 5 + Quantity - 1;
  // A beam's internal forces in the convention its report table prints them in.
  const auto along = [&](const TBrenzoVysledekPrvku& R, bool End) {
    // The conversion needs the mesh nodes, which is why the first three quantities are not read
    // straight from the record.
    const TBeamForces f = BeamForcesAt(R, End, Set, mesh->MeshNodes);
    return Quantity == 1 ? f.M : Quantity == 2 ? f.N : f.Q;
  };
  for (std::int32_t i = v->GetBaseIndex(); i <= v->GetLastIndex(); ++i) {
    const auto* r = static_cast<const TBrenzoVysledekPrvku*>(v->GetItem(i));
    // A record whose node is not in the present mesh is skipped, and the others are still drawn.
    if (!node(r->UzelZac) || !node(r->UzelKon)) continue;
    // Quantities 4 and 5 are taken as stored. For the second set and quantity 4 the slot is 1 * 5
    // + 4 - 1 = 8.
    const double va = Quantity <= 3 ? along(*r, false) : r->Zacatek[slot];
    const double vb = Quantity <= 3 ? along(*r, true) : r->Konec[slot];
    DrawElementDiagram(W, mesh->MeshNodes[static_cast<std::size_t>(r->UzelZac)],
                       mesh->MeshNodes[static_cast<std::size_t>(r->UzelKon)], Quantity, va, vb, Scale, Max, Style);
  }
}

namespace {
// Takes the maximum so far and returns it raised if need be, so calls can be chained over several
// lines. A line without results hands it back unchanged.
double MaxOfRecords(const TBrenzo_LinieBase& Line, std::int32_t Set, std::int32_t Slot, double Max) {
  const TDataVector* v = Line.Vysledky[Set].get();
  if (!v) return Max;
  for (std::int32_t i = v->GetBaseIndex(); i <= v->GetLastIndex(); ++i) {
    const auto* r = static_cast<const TBrenzoVysledekPrvku*>(v->GetItem(i));
    Max = std::max({Max, std::fabs(r->Zacatek[Slot]), std::fabs(r->Konec[Slot])});
  }
  return Max;
}
}  // namespace

double MaxBeamResult(std::int32_t Set, std::int32_t Quantity, const TBrenzo_DediraPrvekList& Beams) {
  if (Set != 0 && Set != 1) RaiseInternalError(kBrenzoSupportUnit, 7);
  if (Quantity < 1 || Quantity > 5) RaiseInternalError(kBrenzoSupportUnit, 12);
  double max = 0;
  for (std::int32_t i = 0; i < Beams.GetCount(); ++i) {
    const TBrenzo_DediraPrvek* b = Beams.GetItem(i);
    const std::int32_t slot = Set * 5 + Quantity - 1;
    // The first three quantities belong to the beam's own records; 4 and 5 are contact stresses
    // kept with the parameters of its left and right side, either of which may be absent.
    if (Quantity <= 3) {
      max = MaxOfRecords(*b, Set, slot, max);
    } else {
      if (b->ParametryVlevo) max = MaxOfRecords(*b->ParametryVlevo, Set, slot, max);
      if (b->ParametryVpravo) max = MaxOfRecords(*b->ParametryVpravo, Set, slot, max);
    }
  }
  return max;
}

double MaxContactResult(std::int32_t Set, std::int32_t Quantity, const TBrenzo_KontaktList& Contacts) {
  if (Set != 0 && Set != 1) RaiseInternalError(kBrenzoSupportUnit, 19);
  if (Quantity < 1 || Quantity > 2) RaiseInternalError(kBrenzoSupportUnit, 14);
  // The output reader keeps a contact element's normal and shear stress where a beam's side
  // contacts keep theirs, in the record's fourth and fifth slots of the set.
  double max = 0;
  // Quantities count from 1 here as well: 1 and 2 of the first set are slots 3 and 4, of the
  // second set 8 and 9. In DrawElementDiagram's numbering the same slots are quantities 4 and 5.
  for (std::int32_t i = 0; i < Contacts.GetCount(); ++i)
    max = MaxOfRecords(*Contacts.GetItem(i), Set, Set * 5 + Quantity + 2, max);
  return max;
}

void DrawAnchorResults(TWorld& W, const TBrenzoKotva& Anchor, std::int32_t Quantity, double Scale, double Max,
                       const TDiagramStyle& Style, TColor Color) {
  // Counts from 0 here, unlike the beam quantities: 0 reads the `Sila0` pair of values and 1 the
  // `Sila1` pair.
  if (Quantity != 0 && Quantity != 1) RaiseInternalError(kBrenzoSupportUnit, 41);
  if (std::fabs(Max) < 1e-6) return;
  W.SetColor(Color);
  W.SetTextColor(Color);
  W.SetPenWidth(Mm(Style.Thick ? 0.8 : 0.1));
  W.SetTextFont(SharedTextFont(kNoteFont));
  W.SetTextHeight(Mm(Style.LabelSize));
  // Each element carries its own end points, so no mesh is needed to draw an anchor.
  for (const TInfoFreeElemChild& e : Anchor.Prvky) {
    const double va = Quantity == 0 ? e.Sila0Zac : e.Sila1Zac, vb = Quantity == 0 ? e.Sila0Kon : e.Sila1Kon;
    const double ha = va * Scale / Max, hb = vb * Scale / Max;
    if (std::fabs(ha) <= 1e-6 && std::fabs(hb) <= 1e-6) continue;
    const TXYPt a = ExaggeratedPoint(e.Zacatek), b = ExaggeratedPoint(e.Konec);
    if (PtDistance(a, b) <= 1e-10) continue;
    // Here the texts go along with the ordinates. The leading space keeps the value off the line.
    DrawOrdinates(W, a, b, ha, hb, Style.ShowValues ? " " + ForceText(va) : "",
                  Style.ShowValues ? " " + ForceText(vb) : "", Style);
  }
}

double MaxAnchorResult(std::int32_t Quantity, const TBrenzoKotvaList& Anchors) {
  if (Quantity != 0 && Quantity != 1) RaiseInternalError(kBrenzoSupportUnit, 39);
  double max = 0;
  for (std::int32_t i = Anchors.GetBaseIndex(); i <= Anchors.GetLastIndex(); ++i) {
    const auto* a = static_cast<const TBrenzoKotva*>(Anchors.GetItem(i));
    // Only anchors of this kind count. If there are none the result is 0, for which
    // DrawAnchorResults draws nothing.
    if (!a || a->Druh != TBrenzoKotva::kGeovyztuha) continue;
    for (const TInfoFreeElemChild& e : a->Prvky)
      max = std::max({max, std::fabs(Quantity == 0 ? e.Sila0Zac : e.Sila1Zac),
                      std::fabs(Quantity == 0 ? e.Sila0Kon : e.Sila1Kon)});
  }
  return max;
}

// ---- displacements of beams --------------------------------------------------------------------

TLocalDisplacement LocalDisplacementComponents(const TXYPt& Previous, const TXYPt& Node, const TXYPt& Next, double Dx,
                                               double Dz) {
  const bool noPrev = PtDistance(Previous, Node) <= 1e-10, noNext = PtDistance(Node, Next) <= 1e-10;
  TLocalDisplacement r;
  // All three points coincide, so the beam has no direction here and the record keeps its initial
  // values.
  if (noPrev && noNext) return r;
  if (noPrev) {
    // At an end of the beam the reference direction is the one segment's direction turned by -90
    // degrees.
    r.Angle = PtAngle(Node, Next) - 90;
  } else if (noNext) {
    r.Angle = PtAngle(Previous, Node) - 90;
  } else {
    // Inside the beam it is the bisector between the directions back to the previous node and on
    // to the next. For a straight beam along x these are 180 and 0; the 0 becomes 360 and the mean
    // is 270, the same direction as the -90 an end node has. Without the added 360 the mean would
    // be 90 and the diagram would jump to the other side.
    const double a1 = PtAngle(Node, Previous);
    double a2 = PtAngle(Node, Next);
    if (a1 >= a2) a2 += 360;
    r.Angle = (a1 + a2) / 2;
  }
  const double a = std::fmod(r.Angle, 360.0) * kPi / 180;
  // `Along` is measured along Angle, which stands across the beam, so it is the deflection;
  // `Across` is the part at right angles to it. With an angle of 270 and a Dz of -0.01, Along is
  // 0.01.
  r.Along = std::cos(a) * Dx + std::sin(a) * Dz;
  r.Across = -std::sin(a) * Dx + std::cos(a) * Dz;
  return r;
}

std::vector<TNodeDisplacement> BeamNodeDisplacements(const velt::fem::TQMKLinie& MeshLine,
                                                     const IBrenzoDocument& Document, const std::vector<double>& Dx,
                                                     const std::vector<double>& Dz) {
  std::vector<TNodeDisplacement> out;
  const velt::fem::TQMKData* mesh = Document.GetSitData();
  if (!mesh) return out;
  // The nodes must follow one another along the beam, because each is measured against its
  // neighbours.
  const std::vector<std::int32_t> nodes =
      NodesInPolylineOrder(MeshLine, MeshLineNodeNumbers(MeshLine, Document, true, true), Document);
  std::vector<TXYPt> p;
  for (std::int32_t n : nodes) p.push_back(ExaggeratedPoint(mesh->MeshNodes[n]));
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const std::size_t n = static_cast<std::size_t>(nodes[i]);
    // The displacements are divided by 1000 here, and DrawBeamDisplacements multiplies by 1000
    // again for its texts. A node beyond the end of a vector counts as not displaced.
    const double dx = n < Dx.size() ? Dx[n] / 1000 : 0, dz = n < Dz.size() ? Dz[n] / 1000 : 0;
    // The first node is passed as its own predecessor and the last as its own successor, which
    // selects the end cases in LocalDisplacementComponents.
    const TLocalDisplacement l =
        LocalDisplacementComponents(i == 0 ? p[i] : p[i - 1], p[i], i + 1 == p.size() ? p[i] : p[i + 1], dx, dz);
    out.push_back(TNodeDisplacement{p[i], l.Angle, l.Along});
  }
  return out;
}

double MaxBeamDisplacement(const velt::fem::TQMKLinie& MeshLine, const IBrenzoDocument& Document,
                           const std::vector<double>& Dx, const std::vector<double>& Dz) {
  double max = 0;
  // Uses the same values the drawing does, so the largest ordinate comes out exactly Scale
  // millimetres high.
  for (const TNodeDisplacement& d : BeamNodeDisplacements(MeshLine, Document, Dx, Dz))
    max = std::max(max, std::fabs(d.Value));
  return max;
}

void DrawBeamDisplacements(TWorld& W, const velt::fem::TQMKLinie& MeshLine, const IBrenzoDocument& Document,
                           const std::vector<double>& Dx, const std::vector<double>& Dz, double Scale, double Max,
                           const TDiagramStyle& Style, TColor Color) {
  if (std::fabs(Max) < 1e-6) return;
  W.SetColor(Color);
  W.SetTextColor(Color);
  W.SetPenWidth(Mm(Style.Thick ? 0.8 : 0.1));
  W.SetTextFont(SharedTextFont(kNoteFont));
  W.SetTextHeight(Mm(Style.LabelSize));
  W.SetTextAlign(TextAlign(0, 2));
  const double mm = W.MMToWorld(1.0);
  TXYPt prevBase{}, prevTip{};
  bool first = true;
  for (const TNodeDisplacement& d : BeamNodeDisplacements(MeshLine, Document, Dx, Dz)) {
    const double h = d.Value * Scale / Max;
    // The length is passed as a magnitude and a negative value turns the direction by 180 degrees
    // instead.
    const TXYPt tip = Polar(d.Point, d.Angle + (h < 0 ? 180 : 0), std::fabs(h) * mm);
    W.LineXY(dfPen, d.Point, tip, true);
    // The first node has only its ordinate; from the second on, the tips are joined and the field
    // between two ordinates can be hatched.
    if (!first) {
      W.LineXY(dfPen, prevTip, tip, true);
      if (Style.Fill) {
        // Hatch lines 2 mm apart across the quadrilateral between the two ordinates.
        const int k = static_cast<int>(std::lround(PtDistance(prevBase, d.Point) / (2 * mm)));
        // The first and last positions are left out because the ordinates themselves are drawn
        // there.
        for (int i = 1; i < k; ++i) {
          const double f = double(i) / k;
          W.LineXY(dfPen, TXYPt{prevBase.X + f * (d.Point.X - prevBase.X), prevBase.Y + f * (d.Point.Y - prevBase.Y)},
                   TXYPt{prevTip.X + f * (tip.X - prevTip.X), prevTip.Y + f * (tip.Y - prevTip.Y)}, true);
        }
      }
    }
    if (Style.ShowValues && std::fabs(h) > 1e-6)
      W.TextOutXY(tip,
                  " " + velt::fem::QuantityText(velt::fem::TBrenzoQuantity::Displacement, d.Value * 1000) +
                      velt::fem::QuantityUnit(velt::fem::TBrenzoQuantity::Displacement),
                  true);
    // Kept for the next node. This comes after the drawing, which still needs the previous pair.
    prevBase = d.Point;
    prevTip = tip;
    first = false;
  }
}

// ---- regions --------------------------------------------------------------------------------------

namespace {

std::string Trimmed(std::string Text) {
  const auto first = Text.find_first_not_of(' ');
  // A text of spaces only has no first character to cut from, so it becomes empty.
  if (first == std::string::npos) return "";
  return Text.substr(first, Text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string SwellingPressureText(double Value) { return Trimmed(velt::QuantityText(velt::ql_unit::kStress, Value)); }

std::string SwellingPressureUnit() {
  const std::string unit = velt::QuantityUnit(velt::ql_unit::kStress);
  // An empty unit name falls back to kPa, so the value is not shown bare.
  return unit.empty() ? "kPa" : unit;
}

std::string TemperatureText(double Value) { return Trimmed(velt::FloatToFixedStr(0, 2, Value)); }

std::string TemperatureUnit() { return "°C"; }

std::string RegionHint(std::int32_t Index, const TBrenzo_OblastiList* Regions, const TRegionHintLoads* Loads) {
  // Stays as it is if there is no list, the index is outside it, or the region has no soil
  // assigned.
  std::string soil = "(nepřiřazeno)";
  if (Regions && Index >= 0 && Index < Regions->GetCount()) {
    const TBrenzo_Oblast* r = Regions->GetItem(Index);
    if (r && r->Zemina) soil = r->Zemina->Nazev;
  }
  // Regions are shown counted from 1: index 2 without a soil gives "(3):(nepřiřazeno)".
  std::string hint = "(" + std::to_string(Index + 1) + "):" + soil;
  if (Loads && Loads->Swelling)
    hint += ";dTlak=" + SwellingPressureText(Loads->PressureChange) + SwellingPressureUnit();
  if (Loads && Loads->Heating) hint += ";dT=" + TemperatureText(Loads->TemperatureChange) + "st.";
  return hint;
}

bool PointInRegion(std::int32_t Index, const TXYPt& P, const IBrenzoDocument& Document) {
  const velt::fem::TQMKData* mesh = Document.GetSitData();
  if (!mesh || !mesh->Regions || !mesh->Regions->ValidIndex(Index)) return false;
  // Inside (0) or on the outline (1), not outside (2), measured on the drawing.
  const auto contains = [&](const velt::fem::TQMKOblast* Region) {
    // Fewer than three points enclose nothing, so such a region contains no point and such a hole
    // removes none.
    if (!Region || !Region->Polygon || Region->Polygon->GetCount() < 3) return false;
    std::vector<TXYPt> pts;
    for (std::int32_t i = Region->Polygon->GetBaseIndex(); i <= Region->Polygon->GetLastIndex(); ++i)
      pts.push_back(Region->Polygon->GetPoint(i));
    // The outline is moved to the drawing while P is taken as it comes, so the caller passes a
    // point of the drawing, not of the model.
    ExaggeratePoints(pts);
    return THXPolygon(pts).ContainsPoint(P) != 2;
  };
  const velt::fem::TQMKOblast* region = mesh->Region(Index);
  if (!contains(region)) return false;
  // Holes use the same test, in which the outline counts as inside. A point on the edge of a hole
  // is therefore not in the region, while one on its outer edge is.
  for (std::int32_t hole : region->InnerRegions)
    if (mesh->Regions->ValidIndex(hole) && contains(mesh->Region(hole))) return false;
  return true;
}

void DrawRegionLabel(TWorld& W, const std::vector<TXYPt>& Outline, TColor Color, const std::string* Name,
                     std::int32_t Number, TColor Background) {
  if (Outline.size() < 3) return;
  std::vector<TXYPt> p = Outline;
  ExaggeratePoints(p);
  // The inner point: the middle of the widest horizontal chord through the mean height.
  double y = 0;
  // The mean of the corner heights, not the centre of area.
  for (const TXYPt& q : p) y += q.Y;
  y /= p.size();
  std::vector<double> xs;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const TXYPt &a = p[i], &b = p[(i + 1) % p.size()];
    // Counting a corner at exactly this height as below makes each passage through the level count
    // once. Horizontal edges have both ends on the same side and are skipped, so the division
    // never meets a zero height.
    if ((a.Y <= y) != (b.Y <= y)) xs.push_back(a.X + (y - a.Y) * (b.X - a.X) / (b.Y - a.Y));
  }
  // The edges deliver the crossings in outline order; sorted, they pair up from left to right.
  std::sort(xs.begin(), xs.end());
  double best = -1, left = 0, right = 0;
  // Every second gap lies inside the region. Crossings at 0, 3, 5 and 12 give the chords 0 to 3
  // and 5 to 12; the second is wider, and its middle is 8.5.
  for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
    if (xs[i + 1] - xs[i] > best) best = xs[i + 1] - xs[i], left = xs[i], right = xs[i + 1];
  if (best <= 0) return;
  const TXYPt inner{(left + right) / 2, y};
  // The outline's first crossing left of the inner point, then 2 mm back inside.
  const double x = std::min(left + W.MMToWorld(2.0), inner.X);
  // In the example the text starts 2 mm to the right of 5. Where the chord is narrower than 4 mm
  // on paper, its middle is used instead, so the point does not leave the region.
  const TXYPt at{x, inner.Y};
  const std::string text = Name ? *Name : " " + std::to_string(Number) + " ";
  W.SetTextFont(SharedTextFont(kNoteFont));
  W.SetTextHeight(Mm(3));
  W.SetTextColor(Color);
  // The text draws in its font's colour: the label's own.
  W.SetTextFontColor(Color);
  W.SetTextAlign(TextAlign(1, 2));
  W.SetTextAngle(0);
  // The background is filled without a border. Its rectangle is measured from the text, so font,
  // height, alignment and angle have to be set before it.
  W.SetPenStyle(psClear);
  W.SetBrushColor(Background);
  W.SetBrushStyle(bsSolid);
  W.RectangleXY(dfBrush, W.TextRectXY(at, text), true);
  // Put back, or lines drawn after the label would be invisible.
  W.SetPenStyle(psSolid);
  W.TextOutXY(at, text, true);
}

// ---- anchors --------------------------------------------------------------------------------------

namespace {
TLine& MakeAnchorStyle(int Which) {
  std::unique_ptr<TLine>& s = AnchorStyle(Which);
  // Built on the first call and kept; later calls return the same object.
  if (!s) {
    // Zigzag (A) and dashes with gaps (B), three steps each, sized on paper.
    const int kinds[2][3] = {{3, 3, 3}, {3, 2, 3}};
    // The offsets of each pattern add up to a step straight ahead, (0, 2) mm for the first and (0,
    // 4) mm for the second, so the pattern repeats without drifting off the line.
    const TXYPt pts[2][3] = {{{0.5, 0.5}, {-1.0, 1.0}, {0.5, 0.5}}, {{0, 1.0}, {0, 2.0}, {0, 1.0}}};
    std::vector<TPatternSegment> segs(3);
    for (int i = 0; i < 3; ++i) {
      const TUnitsPt off{pts[Which][i], unMM};
      if (kinds[Which][i] == 3)
        InitSegmentKind3(off, segs[i]);
      else
        InitSegmentKind2(off, segs[i]);
    }
    TLineStyle style;
    InitPatternLineStyle(segs, style);
    s = std::make_unique<TLine>(style);
  }
  return *s;
}
}  // namespace

TLine& AnchorLineStyleA() { return MakeAnchorStyle(0); }
TLine& AnchorLineStyleB() { return MakeAnchorStyle(1); }
// Looks at the pointers only and makes no style by asking.
bool AnchorLineStylesMade() { return AnchorStyle(0) || AnchorStyle(1); }
// References handed out earlier are no longer valid after this; the next call for a style builds a
// new one.
void FreeAnchorLineStyles() {
  AnchorStyle(0).reset();
  AnchorStyle(1).reset();
}
