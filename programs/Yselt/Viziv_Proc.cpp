/*
 * Turns the dimensions of an abutment section into outlines and plan rectangles, and looks up
 * material strengths in built-in tables. VizivSectionPolygon is the centre of the geometry:
 * VizivSectionCheck hands its outline to the shape check, and VizivWingPolygon picks points of
 * such an outline by number, so the order of the 13 points must not change. The table functions
 * fill the caller's structure and tell by their return value whether the grade could be used.
 */
#include "Viziv_Proc.h"

#include "FClasses.h"
#include "HXGeom2D.h"
#include "QL_NumSupp.h"
#include "Viziv_Geometrie.h"
#include "String_Common.h"
#include "TL_WallProgram.h"
#include "WRStrRes.h"

#include <array>
#include <cmath>

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVizivProcTextUnit, &VizivProcTextBase);
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(VizivProcTextBase + N); }

constexpr char kUnit[] = "Viziv_Proc";

}  // namespace

std::int32_t VizivProcTextBase = 0;

void VizivSetDefaultDimensions(TVizivRez& Rez) {
  (void)registered;
  const std::int32_t type = Rez.TypOpery;
  if (type < 1 || type > 4) RaiseInternalError(kUnit, 1, "neznámý typ opěry");
  // The reserved values survive the reset below, which puts every other dimension back to the
  // structure's initial value.
  const double reserved1 = Rez.RezervaReal1, reserved2 = Rez.RezervaReal2;
  Rez = TVizivRez{};
  Rez.TypOpery = type;
  Rez.RezervaReal1 = reserved1;
  Rez.RezervaReal2 = reserved2;
  switch (type) {
    case 1: Rez.k9 = Rez.k10 = Rez.k11 = 0; break;
    case 2: Rez.k9 = 1.0; Rez.k10 = 0; Rez.k11 = 1.0; break;
    default: Rez.k9 = 1.0; Rez.k10 = 1.5; Rez.k11 = 1.0; break;
  }
}

void VizivChangeType(std::int32_t Type, TVizivRez& Rez) {
  Rez.TypOpery = Type;
  switch (Type) {
    case 1: Rez.k9 = Rez.k10 = Rez.k11 = 0; break;
    case 2: Rez.k9 = 1.0; Rez.k10 = 0; Rez.k11 = 1.0; break;
    case 3: Rez.k9 = 1.0; Rez.k10 = 1.5; Rez.k11 = 1.0; break;
    // Type 4 keeps k9 and k10 as they were: coming from type 1, k9 stays 0 and the offset k11
    // begins right at the foot of the ballast wall.
    case 4: Rez.k11 = 1.0; break;
    default: RaiseInternalError(kUnit, 3, "neznámý typ opěry");
  }
}

// A batter of 0.001 or less counts as vertical, which also keeps the division away from zero. With
// k1 = 7 and s1 = 10 the front runs out by 0.7.
double VizivBatterRun(const TVizivRez& Rez) { return Rez.s1 > 0.001 ? Rez.k1 / Rez.s1 : 0.0; }

// In type 3 the lower back face stands k11 in front of x = 0 and the heel is measured from there:
// 2.0 - 1.0 gives 1.0.
double VizivHeelBackX(const TVizivRez& Rez) { return Rez.TypOpery == 3 ? Rez.k6 - Rez.k11 : Rez.k6; }

void VizivSectionPolygon(const TVizivRez& r, TXYPtList& Outline) {
  // The switch below draws type 4 in its default branch, so other values have to be stopped here.
  if (r.TypOpery < 1 || r.TypOpery > 4) RaiseInternalError(kUnit, 2, "neznámý typ opěry");
  const double b = VizivBatterRun(r);
  const double h = r.k7 + r.k1 + r.k2 + r.k3;
  const double xt = -(r.k8 + r.k5 + b + r.k4);
  const double xh = VizivHeelBackX(r);
  TXYPt p3, p4, p5;
  switch (r.TypOpery) {
    case 1: p3 = {0, r.k7}; p4 = {0, r.k7}; p5 = {0, r.k7 + r.k1}; break;
    case 2: p3 = {0, r.k7}; p4 = {0, r.k7 + r.k9}; p5 = {r.k11, r.k7 + r.k1}; break;
    case 3: p3 = {0, r.k7 + r.k9}; p4 = {-r.k11, r.k7 + r.k9 + r.k10}; p5 = {-r.k11, r.k7 + r.k1}; break;
    default: p3 = {0, r.k7 + r.k9}; p4 = {r.k11, r.k7 + r.k9}; p5 = {r.k11, r.k7 + r.k1}; break;
  }
  Outline.Clear();
  // The points run down the back (1 to 7), along the base to 8 and up the front to 13. Type 1
  // repeats point 2 as 3 and 4 to keep the numbering.
  for (const TXYPt& p : {TXYPt{0, 0}, TXYPt{0, r.k7}, p3, p4, p5, TXYPt{xh, r.k7 + r.k1 + r.k2}, TXYPt{xh, h},
                         TXYPt{xt, h}, TXYPt{xt, r.k7 + r.k1 + r.k2}, TXYPt{-(r.k8 + r.k5 + b), r.k7 + r.k1},
                         TXYPt{-(r.k8 + r.k5), r.k7}, TXYPt{-r.k8, r.k7}, TXYPt{-r.k8, 0}})
    Outline.Add(p);
}

std::string VizivSectionCheck(const TVizivRez& Rez, const std::string& Changed, double ChangedWas) {
  if (Rez.TypOpery < 1 || Rez.TypOpery > 4) return {};
  TVizivRez defaults;
  defaults.TypOpery = Rez.TypOpery;
  VizivSetDefaultDimensions(defaults);
  using F = velt::tl::TShapeField<TVizivRez>;
  static const std::vector<F> fields{{"k1", &TVizivRez::k1}, {"k2", &TVizivRez::k2},   {"k3", &TVizivRez::k3},
                                     {"k4", &TVizivRez::k4}, {"k5", &TVizivRez::k5},   {"k6", &TVizivRez::k6},
                                     {"k7", &TVizivRez::k7}, {"k8", &TVizivRez::k8},   {"k9", &TVizivRez::k9},
                                     {"k10", &TVizivRez::k10}, {"k11", &TVizivRez::k11}, {"s1", &TVizivRez::s1}};
  return velt::tl::CheckShape(Rez, defaults, fields, [](const TVizivRez& r, TXYPtList& outline) {
    VizivSectionPolygon(r, outline);
    return true;
  }, Changed, ChangedWas);
}

std::unique_ptr<velt::THXPolygon> VizivWingPolygon(const TXYPtList& Outline, const TVizivGeometrie& g, bool Left) {
  auto wing = std::make_unique<velt::THXPolygon>();
  if (g.TypKridla == TVizivGeometrie::kBezKridel || Outline.GetCount() < 13) return wing;
  const TVizivWing w = VizivWingFields(g, Left);
  const std::int32_t base = Outline.GetBaseIndex();
  auto P = [&](std::int32_t n) { return Outline.GetPoint(base + n - 1); };
  const TXYPt p5 = P(5), p6 = P(6);
  wing->Add(TXYPt{0, 0});
  double yb = 0;
  TXYPt last;
  // A hanging wing is v1 deep at its free end and v1 + v2 deep at x = a1, both cut off at the foot
  // of the stem, p5.Y.
  if (g.TypKridla == TVizivGeometrie::kZavesenaSym || g.TypKridla == TVizivGeometrie::kZavesenaAsym) {
    wing->Add(TXYPt{w.a1 + w.a2, 0});
    wing->Add(TXYPt{w.a1 + w.a2, std::min(w.v1, p5.Y)});
    yb = std::min(w.v1 + w.v2, p5.Y);
    last = TXYPt{w.a1, yb};
  } else {
    wing->Add(TXYPt{w.s, 0});
    // A wing reaching beyond the heel ends at the depth of p6; a shorter one follows the sloped
    // heel top. With p5 = (-1, 8.5), p6 = (1, 8.9) and s = 0.5, yb is 8.5 + 1.5 / 2 * 0.4 = 8.8.
    // The second test avoids dividing by a zero run.
    if (p6.X < w.s || std::fabs(p6.X - p5.X) < 1e-12)
      yb = p6.Y;
    else
      yb = p5.Y + (w.s - p5.X) / (p6.X - p5.X) * (p6.Y - p5.Y);
    last = TXYPt{w.s, yb};
  }
  wing->Add(last);
  // The wing is closed along the back of the abutment instead of the line x = 0: from the crossing
  // at depth yb, back up over the points lying above it. With the default type 3 section and yb =
  // 3 that is about (-0.33, 3), then points 3 and 2.
  if (g.DobetonovatKOpere) {
    TXYPtList back;
    for (std::int32_t n = 1; n <= 7; ++n) back.Add(P(n));
    std::unique_ptr<TXYPtList> crossings;
    velt::LinePolylineIntersections(last, TXYPt{last.X + 1.0, last.Y}, back, crossings);
    if (crossings && crossings->GetCount() > 0) wing->Add(crossings->GetPoint(crossings->GetBaseIndex()));
    for (std::int32_t n = 7; n >= 1; --n) {
      const TXYPt p = P(n);
      // The first point (0, 0) closes the polygon by itself.
      if (p.Y < yb && !(n == 1 && std::fabs(p.X) < 1e-9 && std::fabs(p.Y) < 1e-9)) wing->Add(p);
    }
  } else {
    wing->Add(TXYPt{0, yb});
  }
  return wing;
}

TVizivPlan VizivPlan(const TVizivGeometrie& g) {
  const TVizivRez& r = g.Rez;
  const double B = VizivFootingWidth(g);
  const double d = std::fabs(g.SirkaOpery - g.SirkaZakladu) / 2;
  // The section's x = 0 lands at minus VizivHeelBackX, since the plan counts from the back edge of
  // the heel.
  const double xw = r.TypOpery == 3 ? r.k11 - r.k6 : -r.k6;
  TVizivPlan plan;
  plan.Body = {-B, 0, 0, g.SirkaOpery};
  plan.Footing = {-B, -d, 0, g.SirkaZakladu - d};
  plan.BallastWall = {xw - r.k8, 0, xw, g.SirkaOpery};
  return plan;
}

// ---- Tables ------------------------------------------------------------------------------------

namespace {

// A table row: the grade, the modulus, then the stress values.
template <std::size_t N>
using Row = std::array<double, N>;
constexpr std::array<Row<6>, 5> kTable1{{{80, 16.0, 1.2, 1.5, 0.15, 0.3},
                                         {105, 17.5, 1.6, 2.0, 0.2, 0.4},
                                         {135, 20.0, 2.0, 2.5, 0.25, 0.5},
                                         {170, 23.0, 2.5, 3.5, 0.3, 0.6},
                                         {250, 26.5, 3.5, 4.5, 0.35, 0.7}}};
// d2, d3, d4, d5, d6 after the modulus.
constexpr std::array<Row<7>, 5> kTable2{{{170, 23.0, 3.5, 5.1, 6.8, 0.9, 0.5},
                                         {250, 26.5, 5.0, 7.5, 10.0, 1.1, 0.6},
                                         {330, 30.5, 6.6, 9.9, 13.2, 1.3, 0.7},
                                         {400, 33.0, 7.8, 11.5, 15.5, 1.5, 0.8},
                                         {500, 37.5, 10.0, 14.5, 20.0, 1.8, 0.9}}};

// The values of Grade between the bracketing rows (the pair whose upper grade lies above Grade,
// the last pair from its lower grade on), the stresses times Scale; false outside the table.
template <std::size_t N, std::size_t R>
bool Interpolate(const std::array<Row<N>, R>& Table, double Grade, double Scale, Row<N>& Values) {
  Values.fill(0.0);
  if (Grade < Table.front()[0] || Grade > Table.back()[0]) return false;
  // Starts at the last pair, which also serves the table's highest grade. In kTable1 grade 120
  // takes the rows 105 and 135, halfway: modulus 18.75.
  std::size_t i = R - 2;
  for (std::size_t k = 1; k + 1 < R; ++k)
    if (Grade < Table[k][0]) {
      i = k - 1;
      break;
    }
  const Row<N>& a = Table[i];
  const Row<N>& b = Table[i + 1];
  for (std::size_t v = 1; v < N; ++v)
    Values[v] = velt::LinearInterpolate(a[0], b[0], Grade, a[v], b[v]) * (v == 1 ? 1.0 : Scale);
  return true;
}

std::string GradeName(double Grade) { return OutText(1) + std::to_string(static_cast<long long>(std::lround(Grade))); }

}  // namespace

bool OldConcreteValues(double Grade, double Scale, TOldConcrete& V) {
  Row<6> r;
  const bool ok = Interpolate(kTable1, Grade, Scale, r);
  V = TOldConcrete{r[1], r[2], r[3], r[4], r[5], GradeName(Grade)};
  return ok;
}

bool OldConcreteValues2(double Grade, double Scale, TOldConcrete2& V) {
  Row<7> r;
  const bool ok = Interpolate(kTable2, Grade, Scale, r);
  // D6 stands before D5 in the structure, hence r[6] before r[5].
  V = TOldConcrete2{r[1], r[2], r[3], r[4], r[6], r[5], GradeName(Grade)};
  return ok;
}

bool OldSteelValues(double Grade, std::int32_t Type, double Diameter, double Scale, TOldSteel& V) {
  V = TOldSteel{};
  static constexpr std::array<std::array<double, 2>, 9> kSteel{
      {{108, 108}, {120, 120}, {120, 120}, {135, 135}, {180, 180}, {160, 180}, {235, 235}, {265, 280}, {250, 260}}};
  if (Type >= 0 && Type <= 8) {
    V.R1 = kSteel[static_cast<std::size_t>(Type)][0];
    V.R2 = kSteel[static_cast<std::size_t>(Type)][1];
    // Type 0 bars thicker than 8 mm get 120 instead of 108; the extra 0.001 keeps a slightly
    // inexact 8 mm on the lower side.
    if (Type == 0 && Diameter >= 8.001) V.R1 = V.R2 = 120;
    V.Name = OutText(2 + Type);
  }
  // Types 0 to 3 pass whatever the grade. Type 4 with grade 200 falls through: the note is
  // appended to its name and both strengths become 0.01, unscaled.
  if (Grade >= 250 || Type < 4) {
    V.R1 *= Scale;
    V.R2 *= Scale;
    return true;
  }
  V.Name += OutText(11);
  V.R1 = V.R2 = 0.01;
  return false;
}

std::int32_t OldConcreteGradeIndex(std::int32_t Grade) {
  static constexpr std::array<std::int32_t, 14> kGrades{80, 105, 135, 160, 170, 200, 250,
                                                        300, 330, 350, 400, 425, 450, 500};
  for (std::size_t i = 0; i < kGrades.size(); ++i)
    if (kGrades[i] == Grade) return static_cast<std::int32_t>(i);
  return 14;
}

// Codes 2 to 9 become types 1 to 8; other codes, 1 among them, become type 0.
std::int32_t OldSteelTypeIndex(std::int32_t Code) { return Code >= 2 && Code <= 9 ? Code - 1 : 0; }
