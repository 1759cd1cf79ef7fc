#include "Snap2D.h"

#include "FClasses.h"
#include "HXGeom2D.h"
#include "HXMath.h"
#include "HXOblouk.h"
#include "Types3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velt::scene3d {

namespace {

constexpr char kUnit[] = "Snap2D";

[[noreturn]] void Fail(int Number) { RaiseInternalError(kUnit, Number); }

bool HasSteps(double Frequency) { return std::isfinite(Frequency) && Frequency > 0.0; }

// The value snapped (when Snap) and kept in the record's range; Snap ends false where no step fits.
double SnapValue(const TLinearSnapRec& Rec, bool& Snap, double V) {
  if (!HasSteps(Rec.Frequency)) Snap = false;
  if (Snap) V = SnapLinear(V, Rec.Frequency, Rec.Origin);
  return ClampSnapped(V, Snap, Rec);
}

// Two points B1, B2 of the chord's perpendicular bisector, at Offset either side of its midpoint,
// and the foot F of Mouse on it. False when S and E coincide.
bool BisectorFoot(const TXYPt& S, const TXYPt& E, double Offset, const TXYPt& Mouse, TXYPt& B1, TXYPt& B2,
                  TXYPt& F, int OffsetError, int FootError) {
  switch (PerpendicularOffsetPoints(S, E, PtDistance(S, E) / 2, Offset, Offset, B1, B2)) {
    case 0: break;
    case 1:
    case 3: return false;
    default: Fail(OffsetError);
  }
  if (PerpendicularFoot(B1, B2, Mouse, F) > 1) Fail(FootError);
  return true;
}

// The two points at the distance D either side of the chord's midpoint.
void BisectorPoints(const TXYPt& S, const TXYPt& E, double D, TXYPt& Left, TXYPt& Right, int Error) {
  const int R = PerpendicularOffsetPoints(S, E, PtDistance(S, E) / 2, D, D, Left, Right);
  if (R != 0 && R != 1) Fail(Error);
}

}  // namespace

double SnapLinear(double V, double Frequency, double Origin) { return SnapToStep(V, Frequency, Origin); }

void SnapArcCentre(const TGrid3DClass::TRecord& Grid, bool Snap, const TXYPt& Mouse, const TXYPt& S,
                   const TXYPt& E, TXYPt& P) {
  P = S;
  const double L = PtDistance(S, E);
  TXYPt B1, B2, F;
  if (!BisectorFoot(S, E, L, Mouse, B1, B2, F, 1, 2)) return;
  const double FX = Grid.Frequency.X, FY = Grid.Frequency.Y;
  if (!Snap || !HasSteps(FX) || !HasSteps(FY)) {
    P = F;
    return;
  }
  const TXYPt C{Grid.Origin.X + static_cast<double>(RoundHalfUp((F.X - Grid.Origin.X) / FX)) * FX,
                Grid.Origin.Y + static_cast<double>(RoundHalfUp((F.Y - Grid.Origin.Y) / FY)) * FY};
  if (PtSideOfLine(B1, B2, C) == 0) {
    P = C;
    return;
  }
  bool Found = false;
  double Best = 0;
  auto visit = [&](int I, int J) {
    const TXYPt N{C.X + I * FX, C.Y + J * FY};
    if (PtSideOfLine(B1, B2, N) != 0) return;
    const double D = PtDistance(N, F);
    if (!Found || D < Best) Found = true, Best = D, P = N;
  };
  for (int T = 1; T <= 50 && !Found; ++T) {
    for (int J = T; J >= -T; --J) visit(-T, J);
    for (int I = -T + 1; I <= T; ++I) visit(I, -T);
    for (int J = -T + 1; J <= T; ++J) visit(T, J);
    for (int I = T - 1; I >= -T + 1; --I) visit(I, T);
  }
  if (!Found) P = F;
}

void SnapArcAngle(const TLinearSnapRec& Rec, bool Snap, const TXYPt& Mouse, const TXYPt& S, const TXYPt& E,
                  int Orientation, TXYPt& P) {
  P = S;
  const double H = PtDistance(S, E) / 2;
  TXYPt B1, B2, F;
  if (!BisectorFoot(S, E, H, Mouse, B1, B2, F, 3, 4)) return;
  P = F;
  TOblouk Arc;
  MakeArc(S, E, F, PtDistance(F, S), Orientation == 0 ? 1 : 0, Arc);
  double Sweep = 0;
  if (ArcSweepAngle(Arc, Sweep) != 0) Fail(5);
  double W = SnapValue(Rec, Snap, Sweep);
  if (Snap && W == 360.0) {
    W -= Rec.Frequency;
    if (W < Rec.Min) W = Sweep;
  }
  double G = std::fabs(W) / 2;
  if (G > 90) G = 180 - G;
  // No sweep (a mouse far out on the bisector snapping to 0 degrees) makes no arc: the cross
  // stays at the foot, where it would be without snapping.
  if (G < 1e-6) return;
  const double D = G <= 89.999999 ? H / std::tan(G * std::numbers::pi / 180.0) : 0.0;
  TXYPt Left, Right;
  BisectorPoints(S, E, D, Left, Right, 7);
  if (Orientation != 0 && Orientation != 1) Fail(8);
  const bool TakeLeft = (Orientation == 0) != (W > 180);
  P = TakeLeft ? Left : Right;
}

void SnapArcHeight(const TLinearSnapRec& Rec, bool Snap, const TXYPt& Mouse, const TXYPt& S, const TXYPt& E,
                   int Orientation, TXYPt& P) {
  P = S;
  TXYPt B1, B2, F;
  if (!BisectorFoot(S, E, PtDistance(S, E) / 2, Mouse, B1, B2, F, 9, 10)) return;
  const TXYPt M = MidPoint(S, E);
  const int Side = PtSideOfLine(S, E, F);
  // An arc turning counter-clockwise from S bulges to the right of S->E, a clockwise one to the left.
  if ((Orientation == 0 && Side == 1) || (Orientation == 1 && Side == -1)) F = M;
  const double Height = SnapValue(Rec, Snap, PtDistance(F, M));
  TXYPt Left, Right;
  BisectorPoints(S, E, Height, Left, Right, 11);
  if (Orientation == 0)
    P = Right;
  else if (Orientation == 1)
    P = Left;
  else
    Fail(12);
}

void SnapArcRadius(const TLinearSnapRec& Rec, bool Snap, const TXYPt& Mouse, const TXYPt& S, const TXYPt& E,
                   int, TXYPt& P) {
  const double H = PtDistance(S, E) / 2;
  if (H > Rec.Max) {
    P = Mouse;
    return;
  }
  P = S;
  TXYPt B1, B2, F;
  if (!BisectorFoot(S, E, H, Mouse, B1, B2, F, 13, 14)) return;
  const int Side = PtSideOfLine(S, E, F);
  const double Unsnapped = PtDistance(F, S);
  double R = SnapValue(Rec, Snap, Unsnapped);
  while (Snap && std::fabs(R) < H) {
    R += Rec.Frequency;
    if (R > Rec.Max) {
      R = Unsnapped;
      break;
    }
  }
  TXYPt Left, Right;
  BisectorPoints(S, E, std::sqrt(std::max(0.0, R * R - H * H)), Left, Right, 15);
  P = Side == 1 ? Left : Right;
}

void SnapLength(const TLinearSnapRec& Rec, bool Snap, const TXYPt& Mouse, const TXYPt& A, TXYPt& P) {
  P = Mouse;
  const double R = SnapValue(Rec, Snap, PtDistance(A, Mouse));
  switch (PointAlongLine(A, Mouse, P, 1, R)) {
    case -1:
    case 0:
    case 1: break;
    case 2: P = {A.X, A.Y + (Snap ? R : Rec.Min)}; break;
    default: Fail(16);
  }
}

}  // namespace velt::scene3d
