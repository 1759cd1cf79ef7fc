#include "GDELSnap.h"

#include "GDEClass.h"

#include "FClasses.h"
#include "HXGeom2D.h"
#include "HXMath.h"
#include "HXOblouk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace velt {

bool TLinearSnapClass::AssignSame(const TRecordClass& Source) {
  const auto* s = dynamic_cast<const TLinearSnapClass*>(&Source);
  if (!s || typeid(*s) != typeid(*this)) return false;
  SetOrigin(s->Origin());
  SetFrequency(s->Frequency());
  SetMin(s->Min());
  SetMax(s->Max());
  return true;
}

namespace {

constexpr char kUnit[] = "GDELSnap";
// Below this the offset points of a construction coincide (the geometry library's fixed tolerance).
constexpr double kFixed = 1e-10;
// A grid with more columns than this across the view is far finer than any pointer can point;
// it has no nodes to snap to (and scanning it would stall the pointer).
constexpr std::int64_t kMaxGridColumns = std::int64_t{1} << 22;

[[noreturn]] void Fail(int Number) { RaiseInternalError(kUnit, Number); }

bool HasSteps(double Frequency) { return std::isfinite(Frequency) && Frequency > 0.0; }

bool Visible(const TXYRect& W, TXYPt Pt) { return Pt.X >= W.X1 && Pt.X <= W.X2 && Pt.Y >= W.Y1 && Pt.Y <= W.Y2; }

// Moves Pt along the line L1-L2 onto the edges of W that it lies beyond, in the order left,
// right, bottom, top. False when the line runs parallel to such an edge (the caller then gives
// the pointer's point). FirstError numbers the four edges.
bool SlideInto(const TXYRect& W, TXYPt L1, TXYPt L2, TXYPt& Pt, int FirstError) {
  auto cross = [&](TXYPt E1, TXYPt E2, int Error) {
    TXYPt Q{};
    const int Code = LinesIntersection(L1, L2, E1, E2, Q);
    if (Code == 1 || Code == 2) return false;
    if (Code != 0) Fail(Error);
    Pt = Q;
    return true;
  };
  if (Pt.X < W.X1 && !cross({W.X1, W.Y1}, {W.X1, W.Y1 + 1.0}, FirstError)) return false;
  if (Pt.X > W.X2 && !cross({W.X2, W.Y1}, {W.X2, W.Y1 + 1.0}, FirstError + 1)) return false;
  if (Pt.Y < W.Y1 && !cross({W.X1, W.Y1}, {W.X1 + 1.0, W.Y1}, FirstError + 2)) return false;
  if (Pt.Y > W.Y2 && !cross({W.X1, W.Y2}, {W.X1 + 1.0, W.Y2}, FirstError + 3)) return false;
  return true;
}

// Two points L1, L2 of the perpendicular bisector of A-B, each at distance D from the chord's
// midpoint, and the projection F of P onto it. False when A and B coincide (or nearly): there is
// no bisector and the routine gives A.
bool BisectorFoot(TXYPt A, TXYPt B, double D, TXYPt P, TXYPt& L1, TXYPt& L2, TXYPt& F, int OffsetError,
                  int FootError) {
  const double H = PtDistance(A, B) / 2.0;
  switch (PerpendicularOffsetPoints(A, B, H, D, D, L1, L2)) {
    case 0: break;
    case 1:
    case 3: return false;
    default: Fail(OffsetError);
  }
  if (PerpendicularFoot(L1, L2, P, F) > 1) Fail(FootError);
  return true;
}

// The arc direction of an entry orientation: 0 counter-clockwise, any other clockwise.
std::uint8_t ArcDirection(int Orientation) { return Orientation == 0 ? 1 : 0; }

}  // namespace

double ClampSnapped(double Value, bool& SnapOn, const TLinearSnapRec& S) {
  if (!HasSteps(S.Frequency)) SnapOn = false;
  const double F = S.Frequency;
  double T = Value;
  // Whole steps up to Min (or down to Max) at once; the loops only mend the last bit of rounding.
  if (T < S.Min) {
    if (SnapOn) {
      T += std::ceil((S.Min - T) / F) * F;
      while (T < S.Min) T += F;
      if (T > S.Max) {
        T = S.Min;
        SnapOn = false;
      }
    } else {
      T = S.Min;
    }
  }
  if (T > S.Max) {
    if (SnapOn) {
      T -= std::ceil((T - S.Max) / F) * F;
      while (T > S.Max) T -= F;
      if (T < S.Min) {
        T = S.Max;
        SnapOn = false;
      }
    } else {
      T = S.Max;
    }
  }
  return T;
}

double SteppedSnapValue(const TLinearSnapRec& S, double Value, bool& SnapOn) {
  if (!HasSteps(S.Frequency)) SnapOn = false;
  return ClampSnapped(SnapOn ? SnapToStep(Value, S.Frequency, S.Origin) : Value, SnapOn, S);
}

void SnapArcCentreToGrid(const TGridRec& Grid, const TXYRect& W, bool SnapOn, TXYPt& R, TXYPt B, TXYPt A,
                         TXYPt P) {
  const double FX = std::fabs(Grid.Frequency.X), FY = std::fabs(Grid.Frequency.Y);
  // A grid without a positive step in both directions has no nodes to snap to.
  const bool Snap = SnapOn && HasSteps(FX) && HasSteps(FY);
  // The grid columns and rows inside the visible rectangle, as multiples of the step.
  double KX0 = 0, KX1 = -1, KY0 = 0, KY1 = -1;
  double X0 = W.X1, X1 = W.X2, Y0 = W.Y1, Y1 = W.Y2;
  if (Snap) {
    KX0 = std::round((SnapToStep(W.X1, FX, Grid.Origin.X) - Grid.Origin.X) / FX);
    if (Grid.Origin.X + KX0 * FX < W.X1) KX0 += 1;
    KX1 = std::round((SnapToStep(W.X2, FX, Grid.Origin.X) - Grid.Origin.X) / FX);
    if (Grid.Origin.X + KX1 * FX > W.X2) KX1 -= 1;
    KY0 = std::round((SnapToStep(W.Y1, FY, Grid.Origin.Y) - Grid.Origin.Y) / FY);
    if (Grid.Origin.Y + KY0 * FY < W.Y1) KY0 += 1;
    KY1 = std::round((SnapToStep(W.Y2, FY, Grid.Origin.Y) - Grid.Origin.Y) / FY);
    if (Grid.Origin.Y + KY1 * FY > W.Y2) KY1 -= 1;
    X0 = Grid.Origin.X + KX0 * FX;
    X1 = Grid.Origin.X + KX1 * FX;
    Y0 = Grid.Origin.Y + KY0 * FY;
    Y1 = Grid.Origin.Y + KY1 * FY;
  }
  if (P.X < W.X1) P.X = X0;
  else if (P.X > W.X2) P.X = X1;
  if (P.Y < W.Y1) P.Y = Y0;
  else if (P.Y > W.Y2) P.Y = Y1;

  TXYPt L1{}, L2{}, F{};
  if (!BisectorFoot(A, B, PtDistance(A, B), P, L1, L2, F, 1, 2)) {
    R = A;
    return;
  }

  if (Snap && KX0 <= KX1 && KY0 <= KY1) {
    // The grid node on the bisector nearest to F; on equal distance the first in the order
    // columns outer, rows inner, each from the lowest. A node is on the bisector when the line's
    // equation a·x + b·y + c is within the fixed tolerance of zero there, so in each column only
    // rows next to the line's crossing (and next to F, where the line runs along the column)
    // need testing.
    const double a = L1.Y - L2.Y, b = L2.X - L1.X, c = L1.X * L2.Y - L1.Y * L2.X;
    auto rowIndex = [&](double Y) { return (Y - Grid.Origin.Y) / FY; };
    const double JF = std::round(rowIndex(F.Y));
    bool found = false;
    double bestD = 0;
    TXYPt best{};
    std::vector<double> rows;
    const double ColumnCount = KX1 - KX0 + 1;
    const auto Columns = ColumnCount <= static_cast<double>(kMaxGridColumns) ? static_cast<std::int64_t>(ColumnCount) : 0;
    for (std::int64_t I = 0; I < Columns; ++I) {
      const double X = Grid.Origin.X + (KX0 + static_cast<double>(I)) * FX;
      double JLo = KY0, JHi = KY1;
      if (b != 0.0) {
        const double YStar = -(a * X + c) / b, Half = kFixed / std::fabs(b);
        JLo = std::ceil(rowIndex(YStar - Half));
        JHi = std::floor(rowIndex(YStar + Half));
        if (JLo > KY1 + 1 || JHi < KY0 - 1) continue;
      } else if (std::fabs(a * X + c) > kFixed) {
        continue;
      }
      rows.clear();
      for (double J : {JLo - 1, JLo, JLo + 1, JHi - 1, JHi, JHi + 1, JF - 1, JF, JF + 1})
        rows.push_back(std::clamp(J, KY0, KY1));
      std::sort(rows.begin(), rows.end());
      rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
      for (double J : rows) {
        const TXYPt Node{X, Grid.Origin.Y + J * FY};
        if (PtSideOfLine(L1, L2, Node) != 0) continue;
        const double D = PtDistance(Node, F);
        if (!found || D < bestD) {
          found = true;
          bestD = D;
          best = Node;
        }
      }
    }
    if (found) {
      R = best;
      return;
    }
  }
  if (!SlideInto(W, L1, L2, F, 3)) {
    R = P;
    return;
  }
  R = F;
}

void SnapArcCentreByAngle(const TLinearSnapRec& S, const TXYRect& W, bool SnapOn, TXYPt& R, int Orientation,
                          TXYPt B, TXYPt A, TXYPt P) {
  const double H = PtDistance(A, B) / 2.0;
  TXYPt L1{}, L2{}, F{};
  if (!BisectorFoot(A, B, H, P, L1, L2, F, 7, 8)) {
    R = A;
    return;
  }
  TOblouk Arc;
  MakeArc(A, B, F, PtDistance(F, A), ArcDirection(Orientation), Arc);
  double Sweep = 0;
  if (ArcSweepAngle(Arc, Sweep) != 0) Fail(9);

  bool Snap = SnapOn;
  double T = SteppedSnapValue(S, Sweep, Snap);
  // Neither a full circle nor no sweep at all is an arc: one step back from the one, one step on
  // from the other (a pointer far out on the flat side of the chord snaps to no sweep).
  if (Snap && T == 360.0) {
    T -= S.Frequency;
    if (T < S.Min) {
      T = Sweep;
      Snap = false;
    }
  } else if (Snap && T == 0.0) {
    T += S.Frequency;
    if (T > S.Max) {
      T = Sweep;
      Snap = false;
    }
  }

  // The centre of the arc of sweep T: at h / tan(T/2) from the midpoint, left of A->B for a
  // counter-clockwise arc up to a half circle, on the other side beyond it.
  auto centreFor = [&](double T, int AngleError, int OffsetError, int OrientationError) {
    double Phi = std::fabs(T) / 2.0;
    if (Phi > 90.0) Phi = 180.0 - Phi;
    if (Phi < 1e-6) Fail(AngleError);
    const double E = Phi <= 89.999999 ? H / std::tan(Phi * std::numbers::pi / 180.0) : 0.0;
    TXYPt L{}, Rt{};
    const int Code = PerpendicularOffsetPoints(A, B, H, E, E, L, Rt);
    if (Code == 2 || Code == 3) Fail(OffsetError);
    bool Left = false;
    if (Orientation == 0) Left = true;
    else if (Orientation != 1) Fail(OrientationError);
    if (T > 180.0) Left = !Left;
    return Left ? L : Rt;
  };
  TXYPt C = centreFor(T, 10, 11, 12);

  if (Snap) {
    // Steps towards the half circle bring the centre towards the chord. Once the sweep has
    // crossed 180 degrees every further step would only return to a sweep already tried, so the
    // search ends there as when no step remains.
    const bool Downwards = T > 180.0;
    while (!Visible(W, C)) {
      if (Downwards) {
        if (T <= 180.0 || T < S.Frequency + S.Min) {
          R = P;
          return;
        }
        T -= S.Frequency;
      } else {
        if (T > 180.0 || T > S.Max - S.Frequency) {
          R = P;
          return;
        }
        T += S.Frequency;
      }
      C = centreFor(T, 13, 14, 15);
    }
    R = C;
    return;
  }

  if (!SlideInto(W, L1, L2, C, 16)) {
    R = P;
    return;
  }
  MakeArc(A, B, C, PtDistance(C, A), ArcDirection(Orientation), Arc);
  if (ArcSweepAngle(Arc, Sweep) != 0) Fail(20);
  R = Sweep < S.Min || Sweep > S.Max ? P : C;
}

void SnapArcHeightPoint(const TLinearSnapRec& S, const TXYRect& W, bool SnapOn, TXYPt& R, int Orientation,
                        TXYPt B, TXYPt A, TXYPt P) {
  const double H = PtDistance(A, B) / 2.0;
  TXYPt L1{}, L2{}, F{};
  if (!BisectorFoot(A, B, H, P, L1, L2, F, 21, 22)) {
    R = A;
    return;
  }
  const TXYPt M = MidPoint(A, B);
  // A counter-clockwise arc from A to B bulges to the right of A->B; a pointer on the other side
  // asks for no height at all.
  const int Side = PtSideOfLine(A, B, F);
  if ((Orientation == 0 && Side == 1) || (Orientation == 1 && Side == -1)) F = M;

  bool Snap = SnapOn;
  double T = SteppedSnapValue(S, PtDistance(F, M), Snap);
  auto apexFor = [&](double T, int OffsetError, int OrientationError) {
    TXYPt L{}, Rt{};
    const int Code = PerpendicularOffsetPoints(A, B, H, T, T, L, Rt);
    if (Code == 2 || Code == 3) Fail(OffsetError);
    if (Orientation == 0) return Rt;
    if (Orientation != 1) Fail(OrientationError);
    return L;
  };
  TXYPt Apex = apexFor(T, 23, 24);

  if (Snap) {
    while (!Visible(W, Apex)) {
      if (S.Min + S.Frequency > T) {
        R = P;
        return;
      }
      T -= S.Frequency;
      Apex = apexFor(T, 25, 26);
    }
    R = Apex;
    return;
  }
  if (!SlideInto(W, L1, L2, Apex, 27)) {
    R = P;
    return;
  }
  R = PtDistance(Apex, M) >= S.Min ? Apex : P;
}

void SnapArcCentreByRadius(const TLinearSnapRec& S, const TXYRect& W, bool SnapOn, TXYPt& R, TXYPt B, TXYPt A,
                           TXYPt P) {
  const double H = PtDistance(A, B) / 2.0;
  if (H > S.Max) {
    R = P;
    return;
  }
  TXYPt L1{}, L2{}, F{};
  if (!BisectorFoot(A, B, H, P, L1, L2, F, 31, 32)) {
    R = A;
    return;
  }
  const int Side = PtSideOfLine(A, B, F);
  const double Measured = PtDistance(F, A);

  bool Snap = SnapOn;
  double T = SteppedSnapValue(S, Measured, Snap);
  // No arc through A and B has a radius below the half chord.
  while (Snap && std::fabs(T) < H) {
    T += S.Frequency;
    if (T > S.Max) {
      T = Measured;
      Snap = false;
    }
  }
  auto centreFor = [&](double T, int Error) {
    const double D = std::sqrt(std::max(0.0, T * T - H * H));
    TXYPt L{}, Rt{};
    const int Code = PerpendicularOffsetPoints(A, B, H, D, D, L, Rt);
    if (Code == 2 || Code == 3) Fail(Error);
    return Side == 1 ? L : Rt;
  };
  TXYPt C = centreFor(T, 33);

  if (Snap) {
    while (!Visible(W, C)) {
      if (S.Min + S.Frequency > T) {
        R = P;
        return;
      }
      T -= S.Frequency;
      // Stepping below the half chord leaves no arc through A and B: no step remains.
      if (std::fabs(T) < H) {
        R = P;
        return;
      }
      C = centreFor(T, 34);
    }
    R = C;
    return;
  }
  if (!SlideInto(W, L1, L2, C, 35)) {
    R = P;
    return;
  }
  R = C;
}

void SnapCircleRadiusPoint(const TLinearSnapRec& S, const TXYRect& W, bool SnapOn, TXYPt& R, TXYPt C, TXYPt P) {
  bool Snap = SnapOn;
  double T = SteppedSnapValue(S, PtDistance(C, P), Snap);
  // With the pointer on the centre the radius is measured straight up.
  const bool OnCentre = SameXYPoint(C, P);
  const TXYPt Towards = OnCentre ? TXYPt{C.X, C.Y + 1.0} : P;
  auto pointAt = [&](double T, int Error) {
    TXYPt Q{};
    const int Code = PointAlongLine(C, Towards, Q, 1, T);
    if (Code < -1 || Code > 1) Fail(Error);
    return Q;
  };
  TXYPt Q = pointAt(OnCentre && !Snap ? S.Min : T, 39);

  if (Snap) {
    while (!Visible(W, Q)) {
      if (S.Min + S.Frequency > T) {
        R = P;
        return;
      }
      T -= S.Frequency;
      Q = pointAt(T, 40);
    }
    R = Q;
    return;
  }
  if (!SlideInto(W, C, Towards, Q, 41)) {
    R = P;
    return;
  }
  R = Q;
}

bool PlaceGuarded(TXYPt& R, TXYPt P, const std::function<void()>& Place) {
  if (RunInHandler(Place)) return true;
  R = P;
  return false;
}

}  // namespace velt
