#include "VglLoad.h"

#include "FClasses.h"
#include "FConst.h"
#include "HXGeom2D.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

namespace velt {

namespace {

constexpr const char* kUnit = "VglLoad";

// Text alignments as (horizontal, vertical) pairs of the world's text layout.
constexpr TTextAlign kLM{0, 2};
constexpr TTextAlign kRM{2, 2};
constexpr TTextAlign kCB{1, 4};
constexpr TTextAlign kCT{1, 0};
constexpr TTextAlign kLT{0, 0};
constexpr TTextAlign kLB{0, 4};

TLoadPoints& LastLoad() {
  static TLoadPoints points{};
  return points;
}

TXYPt Dir(double Degrees) { return UnitVectorOfAngle(Degrees); }

// A paper offset of Length (in Units) in direction D.
TWorldPt Offset(TXYPt D, double Length, TUnits Units) { return PaperPt(TXYPt{D.X * Length, D.Y * Length}, Units); }
TWorldPt Offset(TXYPt D, const TUnitsValue& Length) { return Offset(D, Length.Value, Length.Units); }

TWorldPt operator+(const TWorldPt& A, const TWorldPt& B) { return AddWorldPts(A, B); }
TWorldPt operator-(const TWorldPt& A, const TWorldPt& B) { return SubWorldPts(A, B); }
TWorldPt operator*(const TWorldPt& A, double K) { return MakeWorldPtXY(MulCoord(WorldPtX(A), K), MulCoord(WorldPtY(A), K)); }

// Angles used to choose a label's placement are compared after rounding to two decimals, so that
// an arrow a hair off 45 degrees is placed as one at 45.
double Round2(double Angle) { return std::round(Angle * 100.0) / 100.0; }

bool InRightHalf(double Angle, std::int32_t AxisMode) {
  if (AxisMode == 0) return Angle <= 90 || Angle > 270;
  return Angle < 90 || Angle >= 270;
}

// 0 for [0, 45] and [315, 360], 1 for (45, 135), 2 for [135, 225], 3 for (225, 315).
int Sector(double Angle) {
  if (Angle <= 45 || Angle >= 315) return 0;
  if (Angle < 135) return 1;
  if (Angle <= 225) return 2;
  return 3;
}

std::string Fixed2(double V) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, V, std::chars_format::fixed, 2);
  return std::string(buf, r.ptr);
}

// A load's value keeps clear of the values and dimensions written before it in the drawing, and
// of the drawing's lines (the terrain it stands on, another load's symbol, its own load's arrows
// drawn after it).
void Label(TWorld& W, const TWorldPt& P, const std::string& Text, bool Flag) {
  if (Text.empty()) return;
  const TXYPt at = W.ResolveWorldPt(P), clear = W.ClearTextPlace(at, Text);
  W.Text(clear.X == at.X && clear.Y == at.Y ? P : WorldPt(clear), Text, Flag);
}

// The label of a spring or a support at its foot: along the symbol (text mode 0) or across it.
void PlaceSupportLabel(TWorld& W, const TWorldPt& From, const TWorldPt& To, double Psi, std::int32_t TextMode,
                       int ErrorNumber) {
  const std::int32_t axis = W.GetAxisModeA();
  if (TextMode != 0) {
    if (axis != 0 && axis != 1) RaiseInternalError(kUnit, ErrorNumber);
    W.SetTextAlign(kCT);
    W.SetTextAngle(DegToRad(axis == 0 ? Psi : Psi + 180));
    return;
  }
  double u = Round2(PtAngle(W.ResolveWorldPt(From), W.ResolveWorldPt(To)));
  if (axis == 0 || axis == 1) {
    if (InRightHalf(u, axis)) {
      u = Psi;
      W.SetTextAlign(kLM);
    } else {
      u = Psi + 180;
      W.SetTextAlign(kRM);
    }
  }
  W.SetTextAngle(DegToRad(u - 90));
}

void Lines(TWorld& W, std::span<const TWorldPt> Points, bool Flag) {
  for (size_t i = 1; i < Points.size(); ++i) W.Line(dfPen, Points[i - 1], Points[i], Flag);
}

}  // namespace

TSymbolColors MakeSymbolColors(TColor Color) { return TSymbolColors{Color, Color, Color, Color}; }
TSymbolColors MakeSymbolColors4(TColor Cross, TColor Label, TColor Spare, TColor Number) {
  return TSymbolColors{Cross, Label, Spare, Number};
}
void SetDefaultSymbolColors(TColor Color) { LoadSymbolSettings().PointColors = MakeSymbolColors(Color); }

TLoadSymbolSettings& LoadSymbolSettings() {
  static TLoadSymbolSettings settings;
  return settings;
}

const TLoadPoints& LastLoadPoints() { return LastLoad(); }

TSupportSymbolSizes::TSupportSymbolSizes(double WidthMM, double HeightMM, double GapMM)
    : Width(LoadSymbolSettings().SupportWidth),
      Height(LoadSymbolSettings().SupportHeight),
      Gap(LoadSymbolSettings().SupportGap) {
  Set(WidthMM, HeightMM, GapMM);
}

TSupportSymbolSizes::~TSupportSymbolSizes() {
  TLoadSymbolSettings& s = LoadSymbolSettings();
  s.SupportWidth = Width;
  s.SupportHeight = Height;
  s.SupportGap = Gap;
}

void TSupportSymbolSizes::Set(double WidthMM, double HeightMM, double GapMM) {
  TLoadSymbolSettings& s = LoadSymbolSettings();
  s.SupportWidth = TUnitsValue{WidthMM, unMM};
  s.SupportHeight = TUnitsValue{HeightMM, unMM};
  s.SupportGap = TUnitsValue{GapMM, unMM};
}

// ---- Forces and moments -------------------------------------------------------------------------

void DrawLoadSymbolCore(TWorld& W, std::int32_t Kind, const TWorldPt& Anchor, TUnitsValue Length,
                        TUnitsValue HeadSize, double Theta, double Alpha, std::int32_t TextMode,
                        const std::string& Text, bool Flag, TArrowPoints& Points) {
  const TLoadSymbolSettings& s = LoadSymbolSettings();
  const double L = Length.Value, h = HeadSize.Value;
  const bool zeroLength = std::fabs(L) <= s.ZeroTolerance;
  const TXYPt along = Dir(Theta);

  TWorldPt T0 = Anchor;
  TWorldPt T1 = Anchor + Offset(along, Length);
  if (Kind == 0) {
    T1 = Anchor;
    T0 = Anchor - Offset(along, Length);
  }
  // Head lines go back from the tip against the direction the arrow points in.
  const bool hasHead = (Kind == 0 || Kind == 1) && L != 0;
  const double back = L > 0 ? Theta + 180 : Theta;
  const TWorldPt H1 = hasHead ? T1 + Offset(Dir(back + Alpha), h, HeadSize.Units) : TWorldPt{};
  const TWorldPt H2 = hasHead ? T1 + Offset(Dir(back - Alpha), h, HeadSize.Units) : TWorldPt{};
  Points = TArrowPoints{T0, T1, H1, H2};
  if (zeroLength) return;

  if (s.ShowArrowHeads && hasHead) {
    W.Line(dfPen, T1, H1, Flag);
    W.Line(dfPen, T1, H2, Flag);
  }
  if (s.ShowArrowShafts) W.Line(dfPen, T0, T1, Flag);
  if (!s.ShowArrowHeads || !s.ShowArrowShafts) return;

  // The label at the free end, placed so that it stays clear of the arrow and readable.
  const TXYPt t0 = W.ResolveWorldPt(T0), t1 = W.ResolveWorldPt(T1);
  const double phi = Round2(L > 0 ? PtAngle(t0, t1) : PtAngle(t1, t0));
  const bool forward = Kind == 0 ? L <= 0 : L > 0;
  const std::int32_t axis = W.GetAxisModeA();
  if (TextMode == 1 || TextMode == 2) {
    if (axis == 0 || axis == 1) {
      static constexpr TTextAlign kAcross[4] = {kLM, kCB, kRM, kCT};
      static constexpr TTextAlign kAlong[4] = {kCT, kLM, kCB, kRM};
      const int sector = (Sector(phi) + (forward ? 0 : 2)) % 4;
      TTextAlign a = TextMode == 1 ? kAcross[sector] : kAlong[sector];
      // A mirrored Y axis swaps what lies above and below the point.
      if (axis == 1 && TextMode == 1 && a.Vertical != 2) a.Vertical = 4 - a.Vertical;
      if (axis == 1 && TextMode == 2 && a.Horizontal != 1) a.Horizontal = 2 - a.Horizontal;
      W.SetTextAlign(a);
    }
    const double angle = TextMode == 1 ? 0 : axis == 0 ? 90 : axis == 1 ? 270 : phi;
    W.SetTextAngle(DegToRad(angle));
  } else if (TextMode == 0) {
    double angle = phi;
    if (axis == 0 || axis == 1) {
      const bool right = InRightHalf(phi, axis);
      if (!right) angle = phi + 180;
      W.SetTextAlign(right == forward ? kLM : kRM);
    }
    W.SetTextAngle(DegToRad(angle));
  }
  Label(W, Kind == 0 ? T0 : T1, Text, Flag);
}

void DrawForce(TWorld& W, std::int32_t Kind, TXYPt Anchor, TUnitsValue Length, TUnitsValue HeadSize, double Theta,
               double Alpha, std::int32_t TextMode, const std::string& Text, bool Flag, TArrowPoints& Points) {
  DrawLoadSymbolCore(W, Kind, WorldPt(Anchor), Length, HeadSize, Theta, Alpha, TextMode, Text, Flag, Points);
}

void DrawForceDefault(TWorld& W, std::int32_t Kind, TXYPt Anchor, double Theta, TUnitsValue Length,
                      const std::string& Text, bool Flag, TArrowPoints& Points) {
  DrawForceDefault(W, Kind, WorldPt(Anchor), Theta, Length, Text, Flag, Points);
}

void DrawForceDefault(TWorld& W, std::int32_t Kind, const TWorldPt& Anchor, double Theta, TUnitsValue Length,
                      const std::string& Text, bool Flag, TArrowPoints& Points) {
  const TLoadSymbolSettings& s = LoadSymbolSettings();
  DrawLoadSymbolCore(W, Kind, Anchor, Length, s.ArrowHeadLength, Theta, s.ArrowHalfAngle, 0, Text, Flag, Points);
}

void DrawMoment(TWorld& W, TXYPt Position, TUnitsValue Radius, TUnitsValue HeadSize, double Theta, double Alpha,
                const std::string& Text, bool Flag) {
  TLoadSymbolSettings& s = LoadSymbolSettings();
  const double r = W.ToWorld(Radius);
  if (std::fabs(r) <= s.ZeroTolerance) return;
  // The arrow switches are the unit's state; they are on again however the drawing ends.
  struct Restore {
    TLoadSymbolSettings& S;
    ~Restore() {
      S.ShowArrowHeads = true;
      S.ShowArrowShafts = true;
    }
  } restore{s};

  const bool ccw = r > 0;
  const TWorldPt centre = WorldPt(Position);
  // The end of the arc; a negative radius enters with its sign and so lies opposite.
  s.ShowArrowHeads = false;
  s.ShowArrowShafts = false;
  TArrowPoints p;
  DrawLoadSymbolCore(W, 1, centre, Radius, HeadSize, ccw ? Theta + 315 : Theta + 45, Alpha, 0, "", Flag, p);
  const TWorldPt E = p[1];

  const double from = ccw ? Theta : Theta + 45, to = ccw ? Theta + 315 : Theta + 360;
  W.CircleArc(dfPen, centre, WorldCoordOfValue(TUnitsValue{std::fabs(Radius.Value), Radius.Units}),
              centre + Offset(Dir(from), Radius), centre + Offset(Dir(to), Radius), Flag);

  s.ShowArrowHeads = true;
  s.ShowArrowShafts = false;
  DrawLoadSymbolCore(W, 0, E, Radius, HeadSize, ccw ? Theta + 45 : Theta + 315, Alpha, 0, "", Flag, p);

  W.SetTextAlign(ccw ? kLM : kRM);
  W.SetTextAngle(DegToRad(ccw ? Theta + 45 : Theta + 315));
  Label(W, E, Text, Flag);
}

void DrawArrowTriangle(TWorld& W, std::uint8_t Flags, TXYPt Base, double Direction, TUnitsValue Length,
                       TUnitsValue HalfWidth) {
  const double a = HalfWidth.Value, b = Length.Value, c = std::cos(Direction), sn = std::sin(Direction);
  const TWorldPt base = WorldPt(Base);
  const TWorldPt pts[3] = {base + PaperPt(TXYPt{a * sn, -a * c}, HalfWidth.Units),
                           base + PaperPt(TXYPt{b * c, b * sn}, Length.Units),
                           base + PaperPt(TXYPt{-a * sn, a * c}, HalfWidth.Units)};
  W.PolygonWorldPts(Flags, pts, true);
}

// ---- Distributed loads ----------------------------------------------------------------------------

namespace {

// The part [T0, T1] of the segment P1-P2 (of P1 + t (P2 - P1), t in [0, 1]) within Margin of the
// rectangle R; false when none of it is, or when the segment is not finite.
bool SegmentPartWithin(TXYPt P1, TXYPt P2, TXYRect R, double Margin, double& T0, double& T1) {
  T0 = 0;
  T1 = 1;
  if (!std::isfinite(P1.X) || !std::isfinite(P1.Y) || !std::isfinite(P2.X) || !std::isfinite(P2.Y) ||
      !std::isfinite(Margin))
    return false;
  const double lo[2] = {std::min(R.X1, R.X2) - Margin, std::min(R.Y1, R.Y2) - Margin};
  const double hi[2] = {std::max(R.X1, R.X2) + Margin, std::max(R.Y1, R.Y2) + Margin};
  const double start[2] = {P1.X, P1.Y}, delta[2] = {P2.X - P1.X, P2.Y - P1.Y};
  for (int k = 0; k < 2; ++k) {
    if (delta[k] == 0) {
      if (start[k] < lo[k] || start[k] > hi[k]) return false;
      continue;
    }
    double a = (lo[k] - start[k]) / delta[k], b = (hi[k] - start[k]) / delta[k];
    if (a > b) std::swap(a, b);
    T0 = std::max(T0, a);
    T1 = std::min(T1, b);
  }
  return T0 <= T1;
}

}  // namespace

void DrawLineLoadCore(TWorld& W, std::int32_t Kind, std::int32_t Mode, TXYPt P1, TXYPt P2, TUnitsValue Q1,
                      TUnitsValue Q2, TUnitsValue Spacing, TUnitsValue HeadSize, TUnitsValue Gap, double Beta,
                      double Alpha, bool Intermediate, std::int32_t TextMode, const std::string& StartText,
                      const std::string& EndText, bool Flag) {
  const double tol = LoadSymbolSettings().ZeroTolerance;
  if (Q1.Units != Q2.Units) RaiseInternalError(kUnit, 1);
  const double q1 = Q1.Value, q2 = Q2.Value;
  if (std::fabs(q1) <= tol && std::fabs(q2) <= tol) RaiseInternalError(kUnit, 11);

  const double len = PtDistance(P1, P2), phi = PtAngle(P1, P2);
  // A load that changes sign is drawn as two triangles meeting where it is zero. A magnitude
  // within the tolerance is zero already and needs no split (the split would leave a half with
  // two zero magnitudes).
  if (q1 * q2 < 0 && std::fabs(q1) > tol && std::fabs(q2) > tol) {
    TXYPt Z;
    PointAtPolar(P1, phi, len * std::fabs(q1) / (std::fabs(q1) + std::fabs(q2)), Z);
    const TUnitsValue zero{0, Q1.Units};
    DrawLineLoadCore(W, Kind, Mode, P1, Z, Q1, zero, Spacing, HeadSize, Gap, Beta, Alpha, Intermediate, TextMode,
                     StartText, "", Flag);
    DrawLineLoadCore(W, Kind, Mode, Z, P2, zero, Q2, Spacing, HeadSize, Gap, Beta, Alpha, Intermediate, TextMode, "",
                     EndText, Flag);
    return;
  }

  // The sign that decides the side: the start magnitude, or the end one when the load starts at zero.
  const double load = (std::fabs(q1) < tol && q1 != q2) ? q2 : q1;
  const double side = ((Kind == 1 && load >= 0) || (Kind == 0 && load < 0)) ? 1 : -1;
  // Projected loads are drawn on the side the arrows point away from.
  const bool larger = (Kind == 1 && load > 0) || (Kind == 0 && load <= 0);

  TXYPt B1 = P1, B2 = P2;
  double psi = 0, delta = 0;
  switch (Mode) {
    case 0: psi = phi, delta = phi + 90; break;
    case 1: psi = delta = phi + 90; break;
    case 2: psi = delta = phi + Beta; break;
    case 3: psi = delta = 0; break;
    case 4: psi = delta = 90; break;
    case 5: psi = delta = Beta; break;
    case 6:
      B1.X = B2.X = larger ? std::max(P1.X, P2.X) : std::min(P1.X, P2.X);
      psi = delta = 0;
      break;
    case 7:
      B1.Y = B2.Y = larger ? std::max(P1.Y, P2.Y) : std::min(P1.Y, P2.Y);
      psi = delta = 90;
      break;
    case 8: return;
    default: RaiseInternalError(kUnit, 2);
  }
  const TWorldPt offset = Offset(Dir(delta), side * Gap.Value, Gap.Units);
  const TWorldPt A1 = WorldPt(B1) + offset, A2 = WorldPt(B2) + offset;

  const double spacing = W.ToWorld(Spacing);
  std::int64_t n = 0;
  if (spacing > 0) n = std::llround(std::min(len / spacing, static_cast<double>(INT_MAX)));

  W.SetPenStyle(psDot);
  W.Line(dfPen, WorldPt(P1), A1, Flag);
  W.Line(dfPen, WorldPt(P2), A2, Flag);
  W.SetPenStyle(psSolid);

  TArrowPoints a, b;
  DrawLoadSymbolCore(W, Kind, A1, Q1, HeadSize, psi, Alpha, TextMode, StartText, Flag, a);
  DrawLoadSymbolCore(W, Kind, A2, Q2, HeadSize, psi, Alpha, TextMode, EndText, Flag, b);
  LastLoad() = TLoadPoints{a[0], a[1], b[0], b[1]};
  const int free = Kind == 0 ? 0 : 1;
  W.Line(dfPen, a[free], b[free], Flag);
  W.Line(dfPen, A1, A2, Flag);

  if (Intermediate && n >= 2) {
    const TWorldPt step = (A2 - A1) * (1.0 / static_cast<double>(n));
    // What can be seen bounds the work, however long, dense or tall damaged data make the row. A
    // load longer than the drawn area has many times over draws only the arrows that can reach
    // that area, and of those only the ones whose line crosses it; and no row draws more arrows
    // than pixels across the area.
    const TXYRect area = W.GetDrawWorldRect();
    const double across = std::hypot(area.X2 - area.X1, area.Y2 - area.Y1);
    const double pixel = std::fabs(W.ToWorld(TUnitsValue{1, unPixels}));
    const double count = static_cast<double>(n);
    const TXYPt u0 = W.ResolveWorldPt(a[0]), u1 = W.ResolveWorldPt(b[0]);
    double from = 1, to = count - 1;
    auto keep = [&](double T0, double T1) {
      from = std::max(from, std::floor(T0 * count));
      to = std::min(to, std::ceil(T1 * count));
    };
    if (!(count * spacing <= 4 * across)) {
      const double reach = std::fabs(W.ToWorld(TUnitsValue{std::max(std::fabs(q1), std::fabs(q2)), Q1.Units})) +
                           std::fabs(W.ToWorld(HeadSize)) + std::fabs(W.ToWorld(Gap)) + spacing;
      double t0 = 0, t1 = 1;
      if (!SegmentPartWithin(B1, B2, area, reach, t0, t1)) return;
      keep(t0, t1);
      // The arrows share one direction: across it they move linearly from the first end arrow's
      // line to the last one's, and an arrow whose line passes beside the area cannot reach it,
      // however long it is.
      const TXYPt v0 = W.ResolveWorldPt(a[1]), v1 = W.ResolveWorldPt(b[1]);
      const TXYPt d0{v0.X - u0.X, v0.Y - u0.Y}, d1{v1.X - u1.X, v1.Y - u1.Y};
      const TXYPt d = std::hypot(d0.X, d0.Y) >= std::hypot(d1.X, d1.Y) ? d0 : d1;
      const double length = std::hypot(d.X, d.Y);
      if (length > 0 && std::isfinite(length)) {
        const TXYPt normal{-d.Y / length, d.X / length};
        const double margin = std::fabs(W.ToWorld(HeadSize)) + pixel;
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        for (const TXYPt c : {TXYPt{area.X1, area.Y1}, TXYPt{area.X1, area.Y2}, TXYPt{area.X2, area.Y1},
                              TXYPt{area.X2, area.Y2}}) {
          lo = std::min(lo, normal.X * c.X + normal.Y * c.Y);
          hi = std::max(hi, normal.X * c.X + normal.Y * c.Y);
        }
        const double s0 = normal.X * u0.X + normal.Y * u0.Y;
        const double ds = normal.X * (u1.X - u0.X) + normal.Y * (u1.Y - u0.Y);
        if (ds == 0) {
          if (s0 < lo - margin || s0 > hi + margin) return;
        } else {
          const double ta = (lo - margin - s0) / ds, tb = (hi + margin - s0) / ds;
          keep(std::min(ta, tb), std::max(ta, tb));
        }
      }
    }
    if (!(from <= to)) return;
    // Arrows denser than pixels draw one in every stride, on multiples of it, so that they keep
    // their places as the view moves: neighbours at least a pixel apart, and no more of them than
    // pixels across the area (arrows standing one behind the other along their row).
    double stride = 1;
    if (pixel > 0) {
      const double apart = std::hypot(u1.X - u0.X, u1.Y - u0.Y) / count, most = across / pixel + 2;
      if (apart < pixel) stride = std::ceil(pixel / apart);
      if ((to - from + 1) / stride > most) stride = std::ceil((to - from + 1) / most);
      stride = std::min(stride, count);
    }
    const std::int64_t first = static_cast<std::int64_t>(std::ceil(from / stride) * stride);
    const std::int64_t last = static_cast<std::int64_t>(to), by = static_cast<std::int64_t>(stride);
    TArrowPoints p;
    for (std::int64_t i = first; i <= last; i += by) {
      const double t = static_cast<double>(i) / static_cast<double>(n);
      DrawLoadSymbolCore(W, Kind, A1 + step * static_cast<double>(i), TUnitsValue{q1 + (q2 - q1) * t, Q1.Units},
                         HeadSize, psi, Alpha, TextMode, "", false, p);
    }
  }
}

void DrawLineLoad(TWorld& W, std::int32_t Kind, std::int32_t Mode, TXYPt P1, TXYPt P2, TUnitsValue Q,
                  TUnitsValue Spacing, TUnitsValue HeadSize, TUnitsValue Gap, double Beta, double Alpha,
                  bool Intermediate, std::int32_t TextMode, const std::string& Text, bool Flag) {
  DrawLineLoadCore(W, Kind, Mode, P1, P2, Q, Q, Spacing, HeadSize, Gap, Beta, Alpha, Intermediate, TextMode, "", Text,
                   Flag);
}

// ---- Supports -------------------------------------------------------------------------------------

void DrawSpringCore(TWorld& W, std::int32_t Flip, TXYPt Anchor, TUnitsValue Width, TUnitsValue Height,
                    TUnitsValue Gap, double Psi, std::int32_t TextMode, const std::string& Text, bool Flag) {
  if (Flip == 1) Psi += 180;
  const TXYPt down = Dir(Psi + 270);
  const TWorldPt S0 = WorldPt(Anchor);
  const TWorldPt S1 = S0 + Offset(down, Height);
  const TWorldPt labelAt = S1 + Offset(down, Gap);

  const TWorldPt d = S1 - S0;
  const TXYPt n = Dir(PtAngle(W.ResolveWorldPt(S0), W.ResolveWorldPt(S1)) - 90);
  const TWorldPt half = Offset(n, Width.Value / 2, Width.Units);
  const TWorldPt zigzag[6] = {S0,
                              S0 + d * 0.25,
                              S0 + d * 0.375 + half,
                              S0 + d * 0.625 - half,
                              S0 + d * 0.75,
                              S1};
  Lines(W, zigzag, Flag);

  PlaceSupportLabel(W, S0, S1, Psi, TextMode, 12);
  Label(W, labelAt, Text, Flag);
}

void DrawSpring(TWorld& W, std::int32_t Flip, TXYPt Anchor, double Psi, std::int32_t TextMode, const std::string& Text,
                bool Flag) {
  const TLoadSymbolSettings& s = LoadSymbolSettings();
  DrawSpringCore(W, Flip, Anchor, s.SupportWidth, s.SupportHeight, s.SupportGap, Psi, TextMode, Text, Flag);
}

TWorldPt SupportSymbolLabelAt(TWorld& W, std::int32_t Flip, std::int32_t Kind, TXYPt Anchor, TUnitsValue Width,
                              TUnitsValue Height, TUnitsValue Gap, double Psi, std::int32_t TextMode) {
  if (Kind < 0 || Kind > 6) RaiseInternalError(kUnit, 4);
  if (Flip == 1) Psi += 180;
  const TWorldPt A = WorldPt(Anchor);
  if (Kind == 6) {
    // The rotational spring writes its label at the spiral's outer end.
    W.SetTextAlign(kLM);
    W.SetTextAngle(DegToRad(Psi));
    return A + Offset(Dir(Psi + 40 * 24.75), Width.Value, Width.Units);
  }
  const TXYPt down = Dir(Psi + 270);
  const TWorldPt B = A + Offset(down, Height);
  PlaceSupportLabel(W, A, B, Psi, TextMode, 3);
  return B + Offset(down, Gap);
}

void DrawSupportSymbolCore(TWorld& W, std::int32_t Flip, std::int32_t Kind, TXYPt Anchor, TUnitsValue Width,
                           TUnitsValue Height, TUnitsValue Gap, double Psi, std::int32_t TextMode,
                           const std::string& Text, bool Flag) {
  const TWorldPt labelAt = SupportSymbolLabelAt(W, Flip, Kind, Anchor, Width, Height, Gap, Psi, TextMode);
  if (Flip == 1) Psi += 180;
  const TXYPt down = Dir(Psi + 270), along = Dir(Psi);
  const TWorldPt half = Offset(along, Width.Value / 2, Width.Units);
  const TWorldPt A = WorldPt(Anchor);
  const TWorldPt B = A + Offset(down, Height);
  const TWorldPt E1 = B - half, E2 = B + half;
  const TWorldPt T = B + Offset(down, Gap);
  const TWorldPt F1 = T - half, F2 = T + half;

  const TLoadSymbolSettings& s = LoadSymbolSettings();
  switch (Kind) {
    case 0:
      // The post thin, the base thick; a screen shows the post one pixel wide.
      W.SetPenWidth(W.Tag() == 0 ? TUnitsValue{0, unWorld}
                                 : TUnitsValue{s.ThickSupportWidth.Value / 10, s.ThickSupportWidth.Units});
      W.Line(dfPen, A, B, Flag);
      W.SetPenWidth(s.ThickSupportWidth);
      W.Line(dfPen, E1, E2, Flag);
      break;
    case 1:
      W.Line(dfPen, E1, E2, Flag);
      W.Line(dfPen, A, E1, Flag);
      W.Line(dfPen, A, E2, Flag);
      break;
    case 2:
      W.Line(dfPen, E1, E2, Flag);
      W.Line(dfPen, A, E1, Flag);
      W.Line(dfPen, A, E2, Flag);
      W.Line(dfPen, F1, F2, Flag);
      break;
    case 3:
      W.Line(dfPen, E1, E2, Flag);
      W.Line(dfPen, A, B, Flag);
      W.Line(dfPen, E1, F1, Flag);
      W.Line(dfPen, E2, F2, Flag);
      W.Line(dfPen, B, T, Flag);
      break;
    case 4:
      W.Line(dfPen, E1, E2, Flag);
      W.Line(dfPen, A, B, Flag);
      W.Line(dfPen, F1, F2, Flag);
      break;
    case 5: {
      // The hinge's cross follows the paper axes, whatever the support's angle.
      const double w = Width.Value;
      W.Circle(dfPen, A, WorldCoordOfValue(Width), true);
      W.Line(dfPen, A + PaperPt(TXYPt{-w, -w}, Width.Units), A + PaperPt(TXYPt{w, w}, Width.Units), true);
      W.Line(dfPen, A + PaperPt(TXYPt{-w, w}, Width.Units), A + PaperPt(TXYPt{w, -w}, Width.Units), true);
      break;
    }
    case 6: {
      // A spiral of two and three quarter turns growing to the width.
      std::vector<TWorldPt> spiral;
      spiral.reserve(41);
      for (int i = 0; i <= 40; ++i) spiral.push_back(A + Offset(Dir(Psi + i * 24.75), Width.Value * i / 40.0, Width.Units));
      Lines(W, spiral, true);
      break;
    }
  }
  Label(W, labelAt, Text, Flag);
}

void DrawSupportSymbol(TWorld& W, TXYPt Anchor, std::int32_t Kind, double Psi, const std::string& Text, bool Flag) {
  const TLoadSymbolSettings& s = LoadSymbolSettings();
  DrawSupportSymbolCore(W, s.SupportFlip, Kind, Anchor, s.SupportWidth, s.SupportHeight, s.SupportGap, Psi, 0, Text,
                        Flag);
}

// ---- Point symbols --------------------------------------------------------------------------------

void DrawPointSymbolCore(TWorld& W, const TWorldPt& Position, std::int32_t Number, TUnitsValue ArmA,
                         TUnitsValue ArmB, std::uint8_t Parts, const TSymbolColors& Colors, const std::string& Text,
                         bool Flag, double Psi) {
  W.SetTextAngle(0);
  const std::int32_t axis = W.GetAxisModeA();
  if (axis != 0 && axis != 1) RaiseInternalError(kUnit, 5);
  const double sigma = axis == 0 ? 1 : -1;
  // The coordinates are those of the point itself, not of any paper offset it carries.
  const std::string x = Fixed2(Position.World.X), y = Fixed2(Position.World.Y);
  TWorldPt P = Position;

  if (Parts & 1) {
    W.SetPenColor(Colors.Cross);
    const TWorldPt a = Offset(Dir(Psi), ArmA.Value / 2, ArmA.Units);
    const TWorldPt b = Offset(Dir(Psi + 90), ArmB.Value / 2, ArmB.Units);
    W.Line(dfPen, P - a, P + a, Flag);
    W.Line(dfPen, P - b, P + b, Flag);
  }
  if (Parts & (2 | 4 | 8 | 16)) {
    W.SetTextFontColor(Colors.Label);
    W.SetTextAlign(kLT);
  }
  if (Parts & 2) {
    // Right of the point and below it; where a text written before (a value drawn at the same
    // place, which the point's own label is drawn after) or a line drawn before would run into
    // the label there, the first clear corner around the point a little off it: right below,
    // left below, right above, left above. (The lines of the layers after it are not asked: around
    // a point of an outline with others crossing it, they would leave no corner clear.)
    const std::string label = Text.empty() ? "[" + x + ";" + y + "]" : Text;
    TWorldPt at = P;
    if (W.Mode() == 0 && W.TextRegisterOpen() && label.find_first_not_of(' ') != std::string::npos) {
      const auto clear = [&](const TWorldPt& At) {
        const TXYRect r = W.TextRectXY(W.ResolveWorldPt(At), label);
        return !W.RunsIntoText(r, W.WrittenTexts()) && !W.StrikesText(r, TWorld::TLinesSeen::Drawn);
      };
      if (!clear(P)) {
        const double g = 2 * kTextClearanceMM;
        const struct {
          TTextAlign Align;
          TWorldPt At;
        } corners[] = {{kLT, P + PaperPt(TXYPt{g, -sigma * g}, unMM)},
                       {TTextAlign{2, 0}, P + PaperPt(TXYPt{-g, -sigma * g}, unMM)},
                       {kLB, P + PaperPt(TXYPt{g, sigma * g}, unMM)},
                       {TTextAlign{2, 4}, P + PaperPt(TXYPt{-g, sigma * g}, unMM)}};
        bool found = false;
        for (const auto& c : corners) {
          W.SetTextAlign(c.Align);
          if ((found = clear(c.At))) {
            at = c.At;
            break;
          }
        }
        // Nowhere clear: at the point, as ever.
        if (!found) W.SetTextAlign(kLT);
      }
    }
    W.Text(at, label, Flag);
    W.SetTextAlign(kLT);
  }
  if (Parts & 4) {
    // The second line starts past the '#' and the line break written after it.
    const size_t hash = Text.find('#');
    const std::string first = Text.empty() ? "[" + x + ";" : Text.substr(0, hash);
    const TUnitsValue h = W.TextHeightValue("0");
    const std::string second =
        Text.empty() ? y + "]" : hash == std::string::npos ? std::string() : Text.substr(std::min(hash + 3, Text.size()));
    // Right of the point and below it; where a line drawn before (the outline the point is a
    // corner of) or a text written before would run through the two lines there, the first of
    // the other corners around the point that is clear: left above, right above, left below.
    const TWorldPt below = PaperPt(TXYPt{0, -sigma * h.Value}, h.Units);
    struct TCorner {
      TTextAlign Align;
      TWorldPt First, Second;
    };
    const TCorner corners[] = {{kLT, P, P + below}, {TTextAlign{2, 4}, P - below, P},
                               {kLB, P - below, P}, {TTextAlign{2, 0}, P, P + below}};
    const TCorner* chosen = &corners[0];
    if (W.Mode() == 0 && W.TextRegisterOpen()) {
      const auto clear = [&](const TWorldPt& At, const std::string& Line) {
        if (Line.find_first_not_of(' ') == std::string::npos) return true;
        const TXYRect r = W.TextRectXY(W.ResolveWorldPt(At), Line);
        return !W.RunsIntoText(r, W.WrittenTexts()) && !W.StrikesText(r, TWorld::TLinesSeen::Drawn);
      };
      for (const TCorner& c : corners) {
        W.SetTextAlign(c.Align);
        if (clear(c.First, first) && clear(c.Second, second)) {
          chosen = &c;
          break;
        }
      }
    }
    W.SetTextAlign(chosen->Align);
    W.Text(chosen->First, first, Flag);
    W.Text(chosen->Second, second, Flag);
    // The number stands where it stood below the default corner's first line.
    W.SetTextAlign(kLT);
    P = P + below;
  }
  if (Parts & 8) W.Text(P, Text.empty() ? "[" + x + "]" : Text, Flag);
  if (Parts & 16) W.Text(P, Text.empty() ? "[" + y + "]" : Text, Flag);
  if (Parts & 32) {
    W.SetTextFontColor(Colors.Number);
    W.SetTextAlign(kLB);
    W.Text(P, std::to_string(Number), Flag);
  }
}

void DrawPointSymbol(TWorld& W, TXYPt Position, std::int32_t Number, TUnitsValue ArmA, TUnitsValue ArmB,
                     std::uint8_t Parts, const TSymbolColors& Colors, const std::string& Text, bool Flag,
                     double Psi) {
  DrawPointSymbolCore(W, WorldPt(Position), Number, ArmA, ArmB, Parts, Colors, Text, Flag, Psi);
}

void DrawPointSymbolDefault(TWorld& W, TXYPt Position, bool Flag) { DrawPointSymbolAt(W, Position, Flag, 0); }

void DrawPointSymbolAt(TWorld& W, TXYPt Position, bool Flag, double Psi) {
  const TLoadSymbolSettings& s = LoadSymbolSettings();
  DrawPointSymbolCore(W, WorldPt(Position), 0, s.PointArmA, s.PointArmB, s.PointParts, s.PointColors, "", Flag, Psi);
}

}  // namespace velt
