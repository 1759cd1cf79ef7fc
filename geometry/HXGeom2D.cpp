#include "HXGeom2D.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "HXMath.h"
#include "HXOPoly.h"

namespace velt {

namespace {

constexpr double Fixed = 1e-10;

double ToleranceByMode(int Mode) { return Mode == 1 ? std::fabs(CompareTolerance) : Fixed; }

// Brings an angle into [0, 360]; exactly 360 stays.
double AngleInto360(double A) {
  if (!std::isfinite(A)) return A;
  if (A > 360.0) {
    A = std::fmod(A, 360.0);
    if (A == 0.0) A = 360.0;
  } else if (A < 0.0) {
    A = std::fmod(A, 360.0);
    if (A < 0.0) A += 360.0;
    if (A == 0.0) A = 0.0;
  }
  return A;
}

// Beyond on one axis: X exceeds both ends by more than M or lies below both by more than M.
bool Beyond(double X, double R1, double R2, double M) {
  return (X > R1 + M && X > R2 + M) || (X < R1 - M && X < R2 - M);
}

bool OutsideBox(const TXYPt& X, const TXYPt& R1, const TXYPt& R2, double M) {
  return Beyond(X.X, R1.X, R2.X, M) || Beyond(X.Y, R1.Y, R2.Y, M);
}

// X does not lie behind C looking from C towards D (products unscaled).
bool OnRay(const TXYPt& X, const TXYPt& C, const TXYPt& D) {
  return (D.X - C.X) * (C.X - X.X) <= Fixed && (D.Y - C.Y) * (C.Y - X.Y) <= Fixed;
}

TLinesDecision ModuleLinesDecision = TLinesDecision::CrossProduct;

}  // namespace

// ---- Measures and transforms -------------------------------------------------------------------

double PtDistance(const TXYPt& A, const TXYPt& B) { return std::hypot(B.X - A.X, B.Y - A.Y); }

bool PtLineDistance(const TXYPt& A, const TXYPt& B, const TXYPt& P, double& D) {
  if (SameXYPoint(A, B)) return false;
  D = std::fabs((A.Y - B.Y) * P.X + (B.X - A.X) * P.Y + (A.X * B.Y - B.X * A.Y)) / PtDistance(A, B);
  return true;
}

double PtAngle(const TXYPt& A, const TXYPt& B) {
  double G = RadToDeg(std::atan2(B.Y - A.Y, B.X - A.X));
  if (G < 0.0) G += 360.0;
  // A direction a hair below 0 rounds up to 360 when shifted; it is the direction 0.
  if (G >= 360.0) G = 0.0;
  return G;
}

double PtAngleFromOrigin(const TXYPt& V) {
  if (V.X == 0.0 && V.Y == 0.0) RaiseInternalError("HXGeom2D", 1);
  return PtAngle(TXYPt{}, V);
}

TXYPt UnitVectorOfAngle(double Angle) {
  const double R = DegToRad(Angle);
  TXYPt U{std::cos(R), std::sin(R)};
  if (std::fabs(U.X) < Fixed) U.X = 0.0;
  if (std::fabs(U.Y) < Fixed) U.Y = 0.0;
  return U;
}

double ReduceAngle(double Angle) {
  const double A = std::fabs(Angle);
  return Sgn(Angle) * (A - std::trunc(A / 360.0) * 360.0);
}

void MidPoint(const TXYPt& A, const TXYPt& B, TXYPt& M) { M = TXYPt{(A.X + B.X) / 2.0, (A.Y + B.Y) / 2.0}; }
TXYPt MidPoint(const TXYPt& A, const TXYPt& B) { return TXYPt{(A.X + B.X) / 2.0, (A.Y + B.Y) / 2.0}; }

double TriangleArea(const TXYPt& P1, const TXYPt& P2, const TXYPt& P3) {
  const double A = PtDistance(P1, P2), B = PtDistance(P2, P3), C = PtDistance(P3, P1);
  const double S = (A + B + C) / 2.0;
  // Rounding makes the product slightly negative for collinear points: their area is 0.
  return std::sqrt(std::max(0.0, S * (S - A) * (S - B) * (S - C)));
}

void PointAtPolar(const TXYPt& P, double Angle, double Dist, TXYPt& Q) {
  const double R = DegToRad(Angle);
  Q = TXYPt{P.X + Dist * std::cos(R), P.Y + Dist * std::sin(R)};
}

void RotatePoint(const TXYPt& P, const TXYPt& Centre, TXYPt& Q, double Angle) {
  const double R = DegToRad(Angle), C = std::cos(R), S = std::sin(R);
  const double DX = P.X - Centre.X, DY = P.Y - Centre.Y;
  Q = TXYPt{Centre.X + C * DX - S * DY, Centre.Y + S * DX + C * DY};
}

TXYPt RotatePoint(const TXYPt& P, const TXYPt& Centre, double Angle) {
  TXYPt Q{};
  RotatePoint(P, Centre, Q, Angle);
  return Q;
}

// ---- Point lists ------------------------------------------------------------------------------

bool AddPointIfNew(const TXYPt& P, TXYPtList& List) {
  for (const TXYPt& Q : Pts(List))
    if (SameXYPoint(Q, P)) return false;
  List.Add(P);
  return true;
}

void RemoveDuplicatePoints(TXYPtList& List) {
  std::vector<TXYPt> V = PtsCopy(List);
  std::vector<bool> Marked(V.size(), false);
  for (size_t I = 0; I < V.size(); ++I) {
    if (Marked[I]) continue;
    for (size_t J = I + 1; J < V.size(); ++J)
      if (!Marked[J] && SameXYPoint(V[I], V[J])) Marked[J] = true;
  }
  for (size_t I = V.size(); I-- > 0;)
    if (Marked[I]) V.erase(V.begin() + static_cast<std::ptrdiff_t>(I));
  SetPts(List, V);
}

namespace {
// A stable sort of the points in place; the short lists of crossings are sorted by insertion,
// which moves nothing to the heap.
template <class Less>
void StableSortPoints(std::span<TXYPt> V, Less L) {
  if (V.size() > 32) {
    std::stable_sort(V.begin(), V.end(), L);
    return;
  }
  for (size_t I = 1; I < V.size(); ++I) {
    const TXYPt P = V[I];
    size_t J = I;
    for (; J > 0 && L(P, V[J - 1]); --J) V[J] = V[J - 1];
    V[J] = P;
  }
}
}  // namespace

void SortPointsXY(TXYPtList& List) {
  std::vector<TXYPt> Copy;
  // A list kept sorted refuses to be rewritten, as SetPts makes it say; any other is sorted in place.
  const bool InPlace = !List.GetSorted();
  if (!InPlace) Copy = PtsCopy(List);
  const std::span<TXYPt> V = InPlace ? std::span<TXYPt>(List.GetPoints(), static_cast<size_t>(List.GetCount()))
                                     : std::span<TXYPt>(Copy);
  // Neighbour-exchange passes are stable; a stable sort gives the same order.
  StableSortPoints(V, [](const TXYPt& P, const TXYPt& Q) { return P.X < Q.X; });
  bool Differ = false;
  for (size_t I = 1; I < V.size() && !Differ; ++I) Differ = std::fabs(V[I].X - V[I - 1].X) > Fixed;
  if (!Differ) StableSortPoints(V, [](const TXYPt& P, const TXYPt& Q) { return P.Y < Q.Y; });
  if (!InPlace) SetPts(List, Copy);
}

void SortPointsByAngle(const TXYPt& Centre, TXYPtList& List, double StartAngle, double EndAngle) {
  StartAngle = AngleInto360(StartAngle);
  EndAngle = AngleInto360(EndAngle);
  std::vector<TXYPt> V = PtsCopy(List);
  std::vector<std::pair<double, TXYPt>> Keyed;
  Keyed.reserve(V.size());
  for (const TXYPt& P : V) {
    double K = PtAngle(Centre, P);
    if (StartAngle > EndAngle && K < EndAngle + Fixed) K += 360.0;
    Keyed.emplace_back(K, P);
  }
  std::stable_sort(Keyed.begin(), Keyed.end(), [](const auto& L, const auto& R) { return L.first < R.first; });
  for (size_t I = 0; I < V.size(); ++I) V[I] = Keyed[I].second;
  SetPts(List, V);
}

// ---- Position of points -------------------------------------------------------------------------

int PtSideOfLine(const TXYPt& A, const TXYPt& B, const TXYPt& P) {
  if (SameXYPoint(A, B)) return 2;
  const double V = (A.Y - B.Y) * P.X + (B.X - A.X) * P.Y + (A.X * B.Y - A.Y * B.X);
  if (V < -Fixed) return -1;
  if (V <= Fixed) return 0;
  return 1;
}

int StationAndSide(const TXYPt& A, const TXYPt& B, const TXYPt& P, double& Station) {
  const int Side = PtSideOfLine(A, B, P);
  TXYPt F{};
  switch (Side) {
    case -1:
    case 1: {
      const int R = PerpendicularFoot(A, B, P, F);
      if (R > 1) RaiseInternalError("HXGeom2D", Side == -1 ? 3 : 4);
      break;
    }
    case 0: F = P; break;
    case 2: return 2;
    default: RaiseInternalError("HXGeom2D", 5);
  }
  Station = PtDistance(A, F);
  if (!((B.X - A.X) * (F.X - A.X) > 0.0) && !((B.Y - A.Y) * (F.Y - A.Y) > 0.0)) Station = -Station;
  return Side;
}

bool PtOnSegment(const TXYPt& A, const TXYPt& B, const TXYPt& P, int Mode) {
  const double T = ToleranceByMode(Mode);
  if (SameXYPoint(P, A) || SameXYPoint(P, B)) return true;
  double D = 0.0;
  if (!PtLineDistance(A, B, P, D) || D >= T) return false;
  if (!SameValueEps(A.X, B.X) && ((P.X > A.X && P.X > B.X) || (P.X < A.X && P.X < B.X))) return false;
  if (!SameValueEps(A.Y, B.Y) && ((P.Y > A.Y && P.Y > B.Y) || (P.Y < A.Y && P.Y < B.Y))) return false;
  return true;
}

bool PtOnArcByAngles(const TXYPt& Centre, const TXYPt& P, int Mode, double Radius, double StartAngle,
                     double EndAngle, bool FullCircleWhenEqual) {
  const double T = ToleranceByMode(Mode);
  if (Radius < 0.0) return false;
  if (std::fabs(PtDistance(Centre, P) - Radius) >= T) return false;
  // An arc of radius 0 is its centre alone; P is within the tolerance of it by now.
  if (Radius == 0.0) return true;
  StartAngle = AngleInto360(StartAngle);
  EndAngle = AngleInto360(EndAngle);
  const double E = T / Radius;
  if (StartAngle > EndAngle) {
    StartAngle -= 360.0;
  } else if (std::fabs(EndAngle - StartAngle) < E && FullCircleWhenEqual) {
    EndAngle = StartAngle + 360.0;
    if (EndAngle > 360.0) {
      StartAngle -= 360.0;
      EndAngle -= 360.0;
    }
  }
  double A = PtAngle(Centre, P);
  if (A > EndAngle) A -= 360.0;
  return StartAngle - E < A && A < EndAngle + E;
}

int PtInNeighbourhood(const TXYPt& Centre, int16_t Kind, const TXYPt& P, double Size) {
  if (Size < 0.0) return -2;
  if (Size < Fixed) Size = Fixed;
  if (SameXYPoint(P, Centre)) return 2;
  if (Kind == 1) {
    const bool InX = Centre.X - Size + Fixed <= P.X && P.X <= Centre.X + Size - Fixed;
    const bool InY = Centre.Y - Size + Fixed <= P.Y && P.Y <= Centre.Y + Size - Fixed;
    if (InX && InY) return 1;
    if (P.X < Centre.X - Size - Fixed || P.X > Centre.X + Size + Fixed || P.Y < Centre.Y - Size - Fixed ||
        P.Y > Centre.Y + Size + Fixed)
      return -1;
    return 0;
  }
  if (Kind == 2) {
    const double D = PtDistance(Centre, P);
    if (D <= Size - Fixed) return 1;
    if (D > Size + Fixed) return -1;
    return 0;
  }
  return -3;
}

int PtNearSegment(const TXYPt& A, const TXYPt& B, const TXYPt& P, double HalfWidth) {
  if (HalfWidth < 0.0) return -2;
  if (HalfWidth < Fixed) HalfWidth = Fixed;
  if (SameXYPoint(A, B)) return -3;
  const double L = PtDistance(A, B);
  const double Cos = (B.X - A.X) / L, Sin = (B.Y - A.Y) / L;
  const double SA = A.X * Cos + A.Y * Sin, SB = B.X * Cos + B.Y * Sin, SP = P.X * Cos + P.Y * Sin;
  if (SP < SA || SP > SB) return -1;
  double D = 0.0;
  if (!PtLineDistance(A, B, P, D)) RaiseInternalError("HXGeom2D", 2);
  if (D <= Fixed) return 2;
  if (D > HalfWidth + Fixed) return -1;
  if (SP < SA + Fixed || SP > SB - Fixed) return 0;
  if (D < HalfWidth - Fixed) return 1;
  return 0;
}

int PtNearCircle(const TXYPt& Centre, const TXYPt& P, double HalfWidth, double Radius) {
  if (HalfWidth < 0.0) return -2;
  if (HalfWidth < Fixed) HalfWidth = Fixed;
  if (Radius <= 0.0) return -3;
  const double H = PtDistance(Centre, P);
  if (std::fabs(H - Radius) < Fixed) return 2;
  if (std::fabs(H - (Radius + HalfWidth)) < Fixed) return 0;
  if (H > Radius + HalfWidth) return -1;
  if (Radius < H && H < Radius + HalfWidth) return 1;
  if (Radius <= HalfWidth) return 1;
  if (std::fabs(H - (Radius - HalfWidth)) < Fixed) return 0;
  if (H < Radius - HalfWidth) return -1;
  return 1;
}

// ---- Constructions on a line ------------------------------------------------------------------

int PerpendicularFoot(const TXYPt& A, const TXYPt& B, const TXYPt& P, TXYPt& F) {
  F = P;
  if (SameXYPoint(A, B)) return 2;
  double D = 0.0;
  PtLineDistance(A, B, P, D);
  if (D < Fixed) return 1;
  const TXYPt Q{P.X - (B.Y - A.Y), P.Y + (B.X - A.X)};
  LinesIntersection(A, B, P, Q, F);
  return 0;
}

int PointAlongLine(const TXYPt& A, const TXYPt& B, TXYPt& Q, int Mode, double Value) {
  if (SameXYPoint(A, B)) return 2;
  const double DX = B.X - A.X, DY = B.Y - A.Y;
  auto ClassAlong = [](double Q, double A, double B) {
    if (B > A) return Q < A ? -1 : (Q > B ? 1 : 0);
    return Q > A ? -1 : (Q < B ? 1 : 0);
  };
  switch (Mode) {
    case 1: {
      const double L = PtDistance(A, B);
      Q = TXYPt{A.X + Value * DX / L, A.Y + Value * DY / L};
      return Value < 0.0 ? -1 : (Value > L ? 1 : 0);
    }
    case 2:
    case 4: {
      if (std::fabs(DX) < Fixed) return 3;
      const double Off = Mode == 2 ? Value : Value - A.X;
      Q = TXYPt{A.X + Off, A.Y + Off * DY / DX};
      return ClassAlong(Q.X, A.X, B.X);
    }
    case 3:
    case 5: {
      if (std::fabs(DY) < Fixed) return 3;
      const double Off = Mode == 3 ? Value : Value - A.Y;
      Q = TXYPt{A.X + Off * DX / DY, A.Y + Off};
      return ClassAlong(Q.Y, A.Y, B.Y);
    }
    default: return 3;
  }
}

int PerpendicularOffsetPoints(const TXYPt& A, const TXYPt& B, double Station, double LeftOffset,
                              double RightOffset, TXYPt& LeftPt, TXYPt& RightPt) {
  if (SameXYPoint(A, B)) return 3;
  if (LeftOffset < 0.0 || RightOffset < 0.0) return 2;
  TXYPt S{};
  if (PointAlongLine(A, B, S, 1, Station) == 2) RaiseInternalError("HXGeom2D", 6);
  const double L = PtDistance(A, B), DX = B.X - A.X, DY = B.Y - A.Y;
  LeftPt = TXYPt{S.X - LeftOffset * DY / L, S.Y + LeftOffset * DX / L};
  RightPt = TXYPt{S.X + RightOffset * DY / L, S.Y - RightOffset * DX / L};
  return (LeftOffset < Fixed && RightOffset < Fixed) ? 1 : 0;
}

int OffsetCorners(const TXYPt& A, const TXYPt& B, double D, TXYPt& ALeft, TXYPt& BLeft, TXYPt& ARight,
                  TXYPt& BRight) {
  if (SameXYPoint(A, B)) return 1;
  if (D < 0.0) return 2;
  const double L = PtDistance(A, B);
  const TXYPt N{-D * (B.Y - A.Y) / L, D * (B.X - A.X) / L};
  ALeft = TXYPt{A.X + N.X, A.Y + N.Y};
  BLeft = TXYPt{B.X + N.X, B.Y + N.Y};
  ARight = TXYPt{A.X - N.X, A.Y - N.Y};
  BRight = TXYPt{B.X - N.X, B.Y - N.Y};
  return 0;
}

// ---- Relations of two lines -------------------------------------------------------------------

int DirectionsParallel(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D) {
  if (SameXYPoint(A, B) || SameXYPoint(C, D)) return 0;
  const double UX = B.X - A.X, UY = B.Y - A.Y, VX = D.X - C.X, VY = D.Y - C.Y;
  const double Tol = std::max(Fixed, Fixed * std::fabs(A.X + A.Y + B.X + B.Y + C.X + C.Y + D.X + D.Y));
  if (std::fabs(UX * VY - UY * VX) > Tol) return 0;
  if (std::fabs(UX) < Fixed || std::fabs(UY) < Fixed) return UX * VX + UY * VY > 0.0 ? 1 : -1;
  return UX * UX * UY * VY > 0.0 ? 1 : -1;
}

int LinesRelation(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D) {
  if (SameXYPoint(A, B) || SameXYPoint(C, D)) return 4;
  const double A1 = PtAngle(A, B), A2 = PtAngle(C, D);
  double G = std::fabs(A2 - A1);
  while (G > 90.0) G -= 180.0;
  G = std::fabs(G);
  const double Margin = RadToDeg(0.001);
  if (G <= Margin) {
    double D1 = 0, D2 = 0, D3 = 0, D4 = 0;
    PtLineDistance(A, B, C, D1);
    PtLineDistance(A, B, D, D2);
    PtLineDistance(C, D, A, D3);
    PtLineDistance(C, D, B, D4);
    return SameValueEps((D1 + D2 + D3 + D4) / 4.0, 0.0) ? 0 : 1;
  }
  return std::fabs(G - 90.0) < Margin ? 2 : 3;
}

// ---- Intersections of straight figures ------------------------------------------------------------

TLinesDecision LinesDecision() { return ModuleLinesDecision; }
void SetLinesDecision(TLinesDecision Decision) { ModuleLinesDecision = Decision; }

int LinesIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, TXYPt& P) {
  return LinesIntersection(A, B, C, D, P, ModuleLinesDecision);
}

int LinesIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, TXYPt& P,
                      TLinesDecision Decision) {
  if (SameXYPoint(A, B) || SameXYPoint(C, D)) return 3;
  const double UX = B.X - A.X, UY = B.Y - A.Y, VX = D.X - C.X, VY = D.Y - C.Y;
  const double Det = UX * VY - UY * VX;
  if (Decision == TLinesDecision::AngleRelation) {
    switch (LinesRelation(A, B, C, D)) {
      case 0: return 2;
      case 1: return 1;
      case 4: return 3;
      default: break;
    }
  } else if (std::fabs(Det) < Fixed) {
    double Dist = 0.0;
    PtLineDistance(C, D, B, Dist);
    return Dist < Fixed ? 2 : 1;
  }
  const double K1 = UX * A.Y - UY * A.X, K2 = VX * C.Y - VY * C.X;
  P = TXYPt{(VX * K1 - UX * K2) / Det, (VY * K1 - UY * K2) / Det};
  return 0;
}

int SegmentsIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, TXYPt& P, int Mode) {
  const double T = ToleranceByMode(Mode);
  const bool AB = SameXYPoint(A, B), CD = SameXYPoint(C, D);
  if (AB && CD) {
    if (SameXYPoint(A, C) || SameXYPoint(A, D)) {
      P = TXYPt{(A.X + B.X + C.X + D.X) / 4.0, (A.Y + B.Y + C.Y + D.Y) / 4.0};
      return 0;
    }
    return 1;
  }
  if (AB || CD) {
    const TXYPt M = AB ? MidPoint(A, B) : MidPoint(C, D);
    const TXYPt& E1 = AB ? C : A;
    const TXYPt& E2 = AB ? D : B;
    double Dist = 0.0;
    PtLineDistance(E1, E2, M, Dist);
    if (Dist >= T || OutsideBox(M, E1, E2, T)) return 1;
    P = M;
    return 0;
  }
  TXYPt X{};
  switch (LinesIntersection(A, B, C, D, X)) {
    case 0:
      if (OutsideBox(X, A, B, T) || OutsideBox(X, C, D, T)) return 1;
      P = X;
      return 0;
    case 2: {
      const bool OnY = std::fabs(B.Y - A.Y) >= std::fabs(B.X - A.X);
      const double a = OnY ? A.Y : A.X, b = OnY ? B.Y : B.X, c = OnY ? C.Y : C.X, d = OnY ? D.Y : D.X;
      if ((c > a + T && c > b + T && d > a + T && d > b + T) || (c < a - T && c < b - T && d < a - T && d < b - T))
        return 1;
      if (SameXYPoint(A, C) && (a - b) * (d - c) > T) { P = MidPoint(A, C); return 0; }
      if (SameXYPoint(A, D) && (a - b) * (c - d) > T) { P = MidPoint(A, D); return 0; }
      if (SameXYPoint(B, C) && (b - a) * (d - c) > T) { P = MidPoint(B, C); return 0; }
      if (SameXYPoint(B, D) && (b - a) * (c - d) > T) { P = MidPoint(B, D); return 0; }
      return 2;
    }
    default: return 1;
  }
}

int SegmentsIntersectionEx(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, bool AcceptA,
                           bool AcceptB, bool AcceptC, bool AcceptD, TXYPt& P) {
  TXYPt X = P;
  const int R = SegmentsIntersection(A, B, C, D, X, 0);
  if (R == 0 && ((!AcceptA && SameXYPoint(X, A)) || (!AcceptB && SameXYPoint(X, B)) ||
                 (!AcceptC && SameXYPoint(X, C)) || (!AcceptD && SameXYPoint(X, D))))
    return 1;
  P = X;
  return R;
}

int LineSegmentIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, TXYPt& P) {
  if (SameXYPoint(C, D)) return 3;
  if (SameXYPoint(A, B)) {
    const TXYPt M = MidPoint(A, B);
    double Dist = 0.0;
    PtLineDistance(C, D, M, Dist);
    if (Dist < Fixed && !OutsideBox(M, C, D, Fixed)) {
      P = M;
      return 0;
    }
    return 1;
  }
  TXYPt X{};
  switch (LinesIntersection(A, B, C, D, X)) {
    case 0:
      if (OutsideBox(X, A, B, Fixed)) return 1;
      P = X;
      return 0;
    case 2: return 2;
    default: return 1;
  }
}

int LineSegmentIntersectionEx(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, bool AcceptA,
                              bool AcceptB, TXYPt& P) {
  TXYPt X = P;
  const int R = LineSegmentIntersection(A, B, C, D, X);
  if (R == 0 && ((!AcceptA && SameXYPoint(X, A)) || (!AcceptB && SameXYPoint(X, B)))) return 1;
  P = X;
  return R;
}

int SegmentRayIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, TXYPt& P) {
  if (SameXYPoint(C, D)) return 3;
  if (SameXYPoint(A, B)) {
    double Dist = 0.0;
    PtLineDistance(C, D, A, Dist);
    if (Dist >= Fixed) return 1;
    const TXYPt M = MidPoint(A, B);
    if (SameXYPoint(M, C) || OnRay(M, C, D)) {
      P = M;
      return 0;
    }
    return 1;
  }
  TXYPt X{};
  // The ray routine belongs to the modules that decide parallel lines by the cross product.
  switch (LinesIntersection(A, B, C, D, X, TLinesDecision::CrossProduct)) {
    case 0:
      if ((X.X - A.X) * (X.X - B.X) <= Fixed && (X.Y - A.Y) * (X.Y - B.Y) <= Fixed && OnRay(X, C, D)) {
        P = X;
        return 0;
      }
      return 1;
    case 2: {
      const bool OnY = std::fabs(B.Y - A.Y) >= std::fabs(B.X - A.X);
      const double a = OnY ? A.Y : A.X, b = OnY ? B.Y : B.X, c = OnY ? C.Y : C.X, d = OnY ? D.Y : D.X;
      if (c > a + Fixed && c > b + Fixed && d > a + Fixed && d > b + Fixed && d - c > Fixed) return 1;
      if (c < a - Fixed && c < b - Fixed && d < a - Fixed && d < b - Fixed && c - d > Fixed) return 1;
      if (SameXYPoint(A, C) && (a - b) * (d - c) > Fixed) { P = MidPoint(A, C); return 0; }
      if (SameXYPoint(B, C) && (b - a) * (d - c) > Fixed) { P = MidPoint(B, C); return 0; }
      return 2;
    }
    default: return 1;
  }
}

int SegmentRayIntersectionEx(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, bool AcceptA,
                             bool AcceptB, bool AcceptC, TXYPt& P) {
  TXYPt X = P;
  const int R = SegmentRayIntersection(A, B, C, D, X);
  if (R == 0 && ((!AcceptA && SameXYPoint(X, A)) || (!AcceptB && SameXYPoint(X, B)) ||
                 (!AcceptC && SameXYPoint(X, C))))
    return 1;
  P = X;
  return R;
}

namespace {

// Appends the collected points to the caller's list, creating it when needed; a list made here
// and left without points is dropped again.
void EnsureList(std::unique_ptr<TXYPtList>& Points, int32_t BaseIndex, bool& Created) {
  Created = !Points;
  if (Created) {
    Points = std::make_unique<TXYPtList>();
    Points->SetBaseIndex(BaseIndex);
  }
}

void DropIfCreated(std::unique_ptr<TXYPtList>& Points, bool Created) {
  if (Created) Points.reset();
}

}  // namespace

int LinePolylineIntersections(const TXYPt& A, const TXYPt& B, const TXYPtList& Polyline,
                              std::unique_ptr<TXYPtList>& Points) {
  bool Created = false;
  EnsureList(Points, Polyline.GetBaseIndex(), Created);
  if (SameXYPoint(A, B)) {
    DropIfCreated(Points, Created);
    return 3;
  }
  std::vector<TXYPt> Found;
  bool OnLine = false;
  const auto V = Pts(Polyline);
  for (size_t I = 1; I < V.size(); ++I) {
    const bool LastEdge = I + 1 == V.size();
    TXYPt P{};
    const int R = LastEdge ? LineSegmentIntersection(V[I - 1], V[I], A, B, P)
                           : LineSegmentIntersectionEx(V[I - 1], V[I], A, B, true, false, P);
    if (R == 0) {
      Found.push_back(P);
    } else if (R == 2) {
      Found.push_back(V[I - 1]);
      if (LastEdge) Found.push_back(V[I]);
      OnLine = true;
    }
  }
  if (Found.empty()) {
    DropIfCreated(Points, Created);
    return 1;
  }
  for (const TXYPt& P : Found) Points->Add(P);
  return OnLine ? 2 : 0;
}

int IntersectSegmentPolyline(const TXYPt& A, const TXYPt& B, const TXYPtList& Polyline,
                             std::unique_ptr<TXYPtList>& Points) {
  bool Created = false;
  EnsureList(Points, Polyline.GetBaseIndex(), Created);
  std::vector<TXYPt> Found;
  const auto V = Pts(Polyline);
  for (size_t I = 1; I < V.size(); ++I) {
    const bool LastEdge = I + 1 == V.size();
    TXYPt P{};
    int R = SegmentsIntersection(A, B, V[I - 1], V[I], P, 0);
    if (R == 0 && !LastEdge && SameXYPoint(P, V[I])) R = 1;
    if (R == 0) Found.push_back(P);
    if (R == 2) {
      DropIfCreated(Points, Created);
      return 2;
    }
  }
  if (Found.empty()) {
    DropIfCreated(Points, Created);
    return 1;
  }
  for (const TXYPt& P : Found) Points->Add(P);
  return 0;
}

int RayPolylineIntersections(const TXYPt& C, const TXYPt& D, const TXYPtList& Polyline,
                             std::unique_ptr<TXYPtList>& Points) {
  bool Created = false;
  EnsureList(Points, Polyline.GetBaseIndex(), Created);
  if (SameXYPoint(C, D)) {
    DropIfCreated(Points, Created);
    return 3;
  }
  std::vector<TXYPt> Found;
  const auto V = Pts(Polyline);
  for (size_t I = 1; I < V.size(); ++I) {
    const bool LastEdge = I + 1 == V.size();
    TXYPt P{};
    const int R = LastEdge ? SegmentRayIntersection(V[I - 1], V[I], C, D, P)
                           : SegmentRayIntersectionEx(V[I - 1], V[I], C, D, true, false, true, P);
    if (R == 0) Found.push_back(P);
    if (R == 2) {
      DropIfCreated(Points, Created);
      return 2;
    }
  }
  if (Found.empty()) {
    DropIfCreated(Points, Created);
    return 1;
  }
  for (const TXYPt& P : Found) Points->Add(P);
  return 0;
}

int PolylinesIntersections(const TXYPtList& Polyline1, const TXYPtList& Polyline2,
                           std::unique_ptr<TXYPtList>& Points) {
  bool Created = false;
  EnsureList(Points, Polyline1.GetBaseIndex(), Created);
  TXYPtList Found;
  bool Overlap = false;
  const auto V1 = Pts(Polyline1);
  const auto V2 = Pts(Polyline2);
  for (size_t I = 1; I < V1.size(); ++I) {
    const bool Last1 = I + 1 == V1.size();
    const TXYPt A = V1[I - 1], B = V1[I];
    for (size_t J = 1; J < V2.size(); ++J) {
      const bool Last2 = J + 1 == V2.size();
      TXYPt C = V2[J - 1], D = V2[J];
      TXYPt P{};
      const int R = (Last1 && Last2) ? SegmentsIntersection(A, B, C, D, P, 0)
                                     : SegmentsIntersectionEx(A, B, C, D, true, Last1, true, Last2, P);
      if (R == 0) {
        AddPointIfNew(P, Found);
      } else if (R == 2) {
        if ((B.X - A.X) * (D.X - C.X) < 0.0 || (B.Y - A.Y) * (D.Y - C.Y) < 0.0) std::swap(C, D);
        AddPointIfNew(PtOnSegment(A, B, C, 0) ? C : A, Found);
        AddPointIfNew(PtOnSegment(A, B, D, 0) ? D : B, Found);
        Overlap = true;
      }
    }
  }
  if (Found.GetCount() == 0) {
    DropIfCreated(Points, Created);
    return 1;
  }
  for (const TXYPt& P : Pts(Found)) Points->Add(P);
  return Overlap ? 2 : 0;
}

// ---- Intersections with circles, arcs and ellipses ------------------------------------------------

namespace {

bool InBox(const TXYPt& X, const TXYPt& A, const TXYPt& B) {
  return (X.X - A.X) * (X.X - B.X) <= Fixed && (X.Y - A.Y) * (X.Y - B.Y) <= Fixed;
}

// The angle of X seen from C as the arc routines measure it.
double DirectionFrom(const TXYPt& X, const TXYPt& C, double T) {
  const double DX = X.X - C.X, DY = X.Y - C.Y;
  if (std::fabs(DX) >= T) {
    double A = RadToDeg(std::atan(DY / DX));
    if (DX <= 0.0) A += 180.0;
    while (A < 0.0) A += 360.0;
    return A;
  }
  return DY > 0.0 ? 90.0 : 270.0;
}

bool OnArc(double Phi, double S, double E, double Margin) {
  if (S <= E) return S - Margin <= Phi && Phi <= E + Margin;
  return Phi <= E + Margin || Phi >= S - Margin;
}

// Quadratic of a line against a conic on the dominant axis w (x when |dx| > |dy|), the other
// coordinate v = s·w + k. Gives the points in the order of a larger w first.
int LineQuadratic(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double SemiW2Factor, double SemiX,
                  double SemiY, TXYPt& First, TXYPt& Second) {
  const bool WIsX = std::fabs(B.X - A.X) > std::fabs(B.Y - A.Y);
  const double AW = WIsX ? A.X : A.Y, AV = WIsX ? A.Y : A.X, BW = WIsX ? B.X : B.Y, BV = WIsX ? B.Y : B.X;
  const double CW = WIsX ? Centre.X : Centre.Y, CV = WIsX ? Centre.Y : Centre.X;
  const double S = (BV - AV) / (BW - AW);
  const double K = AV - S * AW;
  double Q, P, R;
  if (SemiW2Factor == 0.0) {  // circle of radius SemiX
    Q = 1.0 + S * S;
    P = 2.0 * (S * (K - CV) - CW);
    R = CW * CW + (K - CV) * (K - CV) - SemiX * SemiX;
  } else {
    const double W2 = WIsX ? SemiX * SemiX : SemiY * SemiY, V2 = WIsX ? SemiY * SemiY : SemiX * SemiX;
    Q = V2 + W2 * S * S;
    P = 2.0 * (W2 * S * (K - CV) - V2 * CW);
    R = V2 * CW * CW + W2 * ((K - CV) * (K - CV) - V2);
  }
  const double D = P * P - 4.0 * Q * R;
  const double M = std::sqrt(std::fabs(D));
  auto Point = [&](double W) { return WIsX ? TXYPt{W, S * W + K} : TXYPt{S * W + K, W}; };
  if (M < Fixed) {
    First = Point(-P / (2.0 * Q));
    return 1;
  }
  if (D > 0.0) {
    First = Point((-P + M) / (2.0 * Q));
    Second = Point((-P - M) / (2.0 * Q));
    return 0;
  }
  return 2;
}

// Keeps the points of a line result that pass Accept: a failing First is replaced by Second.
template <typename AcceptFn>
int FilterTwo(int R, TXYPt& First, TXYPt& Second, AcceptFn Accept) {
  if (R == 0) {
    int N = 0;
    if (!Accept(First)) {
      First = Second;
      N = 1;
    }
    return Accept(Second) ? N : N + 1;
  }
  if (R == 1) return Accept(First) ? 1 : 2;
  return 2;
}

TXYPt PointOnCircle(const TXYPt& Centre, double Radius, double Angle) {
  const double R = DegToRad(Angle);
  return TXYPt{Centre.X + Radius * std::cos(R), Centre.Y + Radius * std::sin(R)};
}

}  // namespace

int LineCircleIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double Radius, TXYPt& First,
                           TXYPt& Second) {
  if (SameXYPoint(A, B) || Radius <= 0.0) return 3;
  return LineQuadratic(A, B, Centre, 0.0, Radius, Radius, First, Second);
}

int SegmentCircleIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double Radius,
                              TXYPt& First, TXYPt& Second) {
  if (Radius <= 0.0) return 3;
  if (SameXYPoint(A, B)) {
    First = MidPoint(A, B);
    return SameValueEps(PtDistance(First, Centre), Radius) ? 1 : 2;
  }
  const int R = LineCircleIntersection(A, B, Centre, Radius, First, Second);
  return FilterTwo(R, First, Second, [&](const TXYPt& X) {
    return InBox(X, A, B) || SameXYPoint(X, A) || SameXYPoint(X, B);
  });
}

int RayCircleIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double Radius, TXYPt& First,
                          TXYPt& Second) {
  if (SameXYPoint(A, B) || Radius <= 0.0) return 3;
  const int R = LineCircleIntersection(A, B, Centre, Radius, First, Second);
  return FilterTwo(R, First, Second, [&](const TXYPt& X) { return OnRay(X, A, B) || SameXYPoint(X, A); });
}

int CirclesIntersection(const TXYPt& Centre1, const TXYPt& Centre2, TXYPt& First, double Radius1,
                        double Radius2, TXYPt& Second, int Mode) {
  const double T = ToleranceByMode(Mode);
  if (SameXYPoint(Centre1, Centre2)) return std::fabs(Radius1 - Radius2) >= T ? 2 : 3;
  const double D = PtDistance(Centre1, Centre2);
  TXYPt CL = Centre1, CS = Centre2;
  double RL = Radius1, RS = Radius2;
  if (Radius2 > Radius1) {
    std::swap(CL, CS);
    std::swap(RL, RS);
  }
  const double H = (RS - RL + D) * (RS + RL - D) / (2.0 * D);
  TXYPt Unused{};
  if (std::fabs(H) < T) {
    RayCircleIntersection(CL, CS, CL, RL, First, Unused);
    return 1;
  }
  if (H < 0.0) return 2;
  TXYPt F{};
  RayCircleIntersection(CL, CS, CL, RL - H, F, Unused);
  const double N = CL.Y - CS.Y, O = CS.X - CL.X;
  const TXYPt G = std::fabs(O) >= std::fabs(N) ? TXYPt{F.X + D * N / O, F.Y + D} : TXYPt{F.X + D, F.Y + D * O / N};
  return LineCircleIntersection(F, G, CL, RL, First, Second);
}

int TangentPointsFromPoint(const TXYPt& Centre, const TXYPt& P, double Radius, TXYPt& First, TXYPt& Second) {
  if (Radius <= 0.0) return 3;
  const double C = PtDistance(Centre, P);
  if (SameValueEps(Radius, C)) {
    PerpendicularOffsetPoints(P, Centre, 0.0, Radius, Radius, First, Second);
    return 1;
  }
  if (Radius > C) return 2;
  CirclesIntersection(Centre, MidPoint(P, Centre), First, Radius, C / 2.0, Second, 1);
  return 0;
}

int LineArcIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double Radius, double StartAngle,
                        double EndAngle, TXYPt& First, TXYPt& Second, int Mode) {
  if (SameXYPoint(A, B) || Radius <= 0.0) return 3;
  const double T = ToleranceByMode(Mode);
  const double S = AngleInto360(StartAngle), E = AngleInto360(EndAngle), Margin = T / Radius;
  const int R = LineCircleIntersection(A, B, Centre, Radius, First, Second);
  return FilterTwo(R, First, Second, [&](const TXYPt& X) { return OnArc(DirectionFrom(X, Centre, T), S, E, Margin); });
}

int SegmentArcIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double Radius,
                           double StartAngle, double EndAngle, TXYPt& First, TXYPt& Second, int Mode) {
  if (Radius <= 0.0) return 3;
  const double T = ToleranceByMode(Mode);
  if (SameXYPoint(A, B)) {
    First = MidPoint(A, B);
    if (std::fabs(PtDistance(First, Centre) - Radius) >= T) return 2;
    return OnArc(DirectionFrom(First, Centre, T), AngleInto360(StartAngle), AngleInto360(EndAngle), T / Radius) ? 1 : 2;
  }
  const int R = LineArcIntersection(A, B, Centre, Radius, StartAngle, EndAngle, First, Second, Mode);
  auto OnSegment = [&](const TXYPt& X) { return InBox(X, A, B) || SameXYPoint(X, A) || SameXYPoint(X, B); };
  if (R == 0) return FilterTwo(0, First, Second, OnSegment);
  if (R == 1) return OnSegment(First) ? 1 : 2;
  return 2;
}

int SegmentArcIntersectionEx(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double Radius,
                             double StartAngle, double EndAngle, TXYPt& First, TXYPt& Second, bool AcceptA,
                             bool AcceptB, bool AcceptStart, bool AcceptEnd) {
  const int R = SegmentArcIntersection(A, B, Centre, Radius, StartAngle, EndAngle, First, Second, 0);
  const TXYPt S = PointOnCircle(Centre, Radius, StartAngle), E = PointOnCircle(Centre, Radius, EndAngle);
  auto Refused = [&](const TXYPt& X) {
    return (!AcceptA && SameXYPoint(X, A)) || (!AcceptB && SameXYPoint(X, B)) ||
           (!AcceptStart && SameXYPoint(X, S)) || (!AcceptEnd && SameXYPoint(X, E));
  };
  if (R == 0) return FilterTwo(0, First, Second, [&](const TXYPt& X) { return !Refused(X); });
  if (R == 1) return Refused(First) ? 2 : 1;
  return R;
}

int CircleArcIntersection(const TXYPt& Centre1, const TXYPt& Centre2, TXYPt& First, double Radius1,
                          double Radius2, double StartAngle, double EndAngle, TXYPt& Second, int Mode) {
  if (Radius1 <= 0.0 || Radius2 <= 0.0) return 4;
  const double T = ToleranceByMode(Mode);
  const double S = AngleInto360(StartAngle), E = AngleInto360(EndAngle), Margin = T / Radius2;
  const int R = CirclesIntersection(Centre1, Centre2, First, Radius1, Radius2, Second, Mode);
  auto OnThisArc = [&](const TXYPt& X) { return OnArc(DirectionFrom(X, Centre2, T), S, E, Margin); };
  switch (R) {
    case 0:
    case 1: return FilterTwo(R, First, Second, OnThisArc);
    case 2: return 2;
    case 3: return 3;
    default: RaiseInternalError("HXGeom2D", 11);
  }
}

int ArcsIntersection(const TXYPt& Centre1, const TXYPt& Centre2, TXYPt& First, double Radius1, double Start1,
                     double End1, double Radius2, double Start2, double End2, TXYPt& Second, int Mode) {
  if (Radius1 <= 0.0 || Radius2 <= 0.0) return 4;
  const double T = ToleranceByMode(Mode);
  const double S1 = AngleInto360(Start1), E1 = AngleInto360(End1), S2 = AngleInto360(Start2),
               E2 = AngleInto360(End2);
  const double Margin = T / std::max(Radius1, Radius2);
  const int R = CircleArcIntersection(Centre2, Centre1, First, Radius2, Radius1, S1, E1, Second, 0);
  auto OnArc2 = [&](const TXYPt& X) { return OnArc(DirectionFrom(X, Centre2, T), S2, E2, Margin); };
  switch (R) {
    case 0:
    case 1: return FilterTwo(R, First, Second, OnArc2);
    case 2: return 2;
    case 3: break;
    default: RaiseInternalError("HXGeom2D", 12);
  }
  // One circle: the answer follows from the angles alone.
  auto Eq = [&](double U, double V) { return std::fabs(U - V) < Margin; };
  auto On1 = [&](double A) { return PointOnCircle(Centre1, Radius1, A); };
  auto On2 = [&](double A) { return PointOnCircle(Centre2, Radius2, A); };
  const bool Wrap1 = S1 > E1, Wrap2 = S2 > E2;
  if (Wrap1 && Wrap2) return 3;
  if (Wrap1) {
    if (Eq(E1, S2) && Eq(S1, E2)) { First = On1(S1); Second = On1(E1); return 0; }
    if (Eq(E1, S2)) {
      if (E2 >= S1) return 3;
      First = On1(E1);
      return 1;
    }
    if (!Eq(S1, E2)) return (S2 < E1 || E2 > S1) ? 3 : 2;
    if (S2 > E1) { First = On1(S1); return 1; }
    return 3;
  }
  if (!Wrap2) {
    if (!Eq(E1, S2) && Eq(E2, S1)) { First = On1(S1); return 1; }
    if (!Eq(E1, S2)) {
      if (Eq(S2, S1) && Eq(E2, E1)) return 3;
      if ((S1 < S2 && S2 < E1) || (S1 < E2 && E2 < E1)) return 3;
      if ((S2 < S1 && S1 < E2) || (S2 < E1 && E1 < E2)) return 3;
      return 2;
    }
    First = On1(E1);
    return 1;
  }
  if (Eq(E2, S1) && Eq(S2, E1)) { First = On2(S2); Second = On2(E2); return 0; }
  if (Eq(E2, S1)) {
    if (S2 <= E1) return 3;
    First = On2(E2);
    return 1;
  }
  if (!Eq(S2, E1)) return (E2 > S1 || S2 < E1) ? 3 : 2;
  if (E2 >= S1) return 3;
  First = On2(S2);
  return 1;
}

int LineEllipseIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double SemiX, double SemiY,
                            TXYPt& First, TXYPt& Second) {
  if (SameXYPoint(A, B) || SemiX <= 0.0 || SemiY <= 0.0) return 3;
  return LineQuadratic(A, B, Centre, 1.0, SemiX, SemiY, First, Second);
}

int SegmentEllipseIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double SemiX,
                               double SemiY, TXYPt& First, TXYPt& Second) {
  if (SemiX <= 0.0 || SemiY <= 0.0) return 3;
  if (SameXYPoint(A, B)) {
    First = MidPoint(A, B);
    const double Phi = DegToRad(PtAngle(Centre, First));
    const TXYPt E{Centre.X + SemiX * std::cos(Phi), Centre.Y + SemiY * std::sin(Phi)};
    return SameXYPoint(First, E) ? 1 : 2;
  }
  const int R = LineEllipseIntersection(A, B, Centre, SemiX, SemiY, First, Second);
  return FilterTwo(R, First, Second, [&](const TXYPt& X) {
    return InBox(X, A, B) || SameXYPoint(X, A) || SameXYPoint(X, B);
  });
}

int PolylineEllipseIntersections(const TXYPt& Centre, const TXYPtList* Polyline,
                                 std::unique_ptr<TXYPtList>& Points, double SemiX, double SemiY) {
  if (SemiX <= 0.0 || SemiY <= 0.0 || !Polyline) return 2;
  bool Created = false;
  EnsureList(Points, Polyline->GetBaseIndex(), Created);
  Points->Clear();
  std::vector<TXYPt> Out;
  const auto V = Pts(*Polyline);
  for (size_t I = 1; I < V.size(); ++I) {
    TXYPt F{}, S{};
    const int R = SegmentEllipseIntersection(V[I - 1], V[I], Centre, SemiX, SemiY, F, S);
    if (R == 0) { Out.push_back(F); Out.push_back(S); }
    if (R == 1) Out.push_back(F);
  }
  // Points met twice (a vertex on the ellipse) are merged into their middle.
  for (bool Merged = true; Merged;) {
    Merged = false;
    for (size_t I = 0; I < Out.size() && !Merged; ++I)
      for (size_t J = I + 1; J < Out.size() && !Merged; ++J)
        if (SameXYPoint(Out[I], Out[J])) {
          Out[I] = MidPoint(Out[I], Out[J]);
          Out.erase(Out.begin() + static_cast<std::ptrdiff_t>(J));
          Merged = true;
        }
  }
  SetPts(*Points, Out);
  if (!Out.empty()) return 0;
  DropIfCreated(Points, Created);
  return 1;
}

// ---- Offsets, buffers and point chains along curves ------------------------------------------------

namespace {

// A chain's list as the routines receive it: created when the variable is empty, cleared when it
// holds one; Drop frees it again only when it was created here.
template <typename ListT>
struct ChainList {
  std::unique_ptr<ListT>& Var;
  bool Created;
  explicit ChainList(std::unique_ptr<ListT>& V) : Var(V), Created(!V) {
    if (Created) Var = std::make_unique<ListT>();
    else Var->Clear();
  }
  void Drop() {
    if (Created) Var.reset();
  }
};

// Rounded segment count of a chain: a short arc that rounds to no segment still gets its chord.
int SegmentCount(double Segments) { return std::max(1, static_cast<int>(std::nearbyint(Segments))); }

}  // namespace

int ArcOffsetPoints(const TOblouk& Arc, const TXYPt& P, TXYPt& First, TXYPt& Second, double Inner,
                    double Outer) {
  if (ArcIsInvalid(Arc) != 0) return 1;
  const bool Ccw = Arc.Direction == 1;
  double Lo = PtAngle(Arc.Centre, Ccw ? Arc.Start : Arc.End), Hi = PtAngle(Arc.Centre, Ccw ? Arc.End : Arc.Start);
  if (Lo > Hi) Lo -= 360.0;
  double G = PtAngle(Arc.Centre, P);
  // 0.01 degree of slack after either end, then a point is outside when it lies more than 0.1
  // degree before the arc's counter-clockwise first end.
  while (Lo - 0.01 > G) G += 360.0;
  while (Hi + 0.01 < G) G -= 360.0;
  if (G < Hi && G < Lo - 0.1) return 2;
  if (Inner < 0.0 || Outer < 0.0) return 3;
  TXYPt F{}, S{};
  PointAlongLine(P, Arc.Centre, F, 1, Inner);
  PointAlongLine(P, Arc.Centre, S, 1, -Outer);
  if (SameXYPoint(F, S)) return 3;
  if (Ccw) {
    First = F;
    Second = S;
  } else {
    First = S;
    Second = F;
  }
  return 0;
}

int ArcPointOffsets(const TOblouk& Arc, TXYPt& First, TXYPt& Second, double Fraction, double Inner,
                    double Outer) {
  if (ArcIsInvalid(Arc) != 0) return 1;
  if (Fraction < 0.0 || Fraction > 1.0) return 2;
  if (Inner < 0.0 || Outer < 0.0) return 3;
  TXYPt P{};
  ArcPointAt(Arc, P, Fraction);
  return ArcOffsetPoints(Arc, P, First, Second, Inner, Outer);
}

int CircleOffsetPoints(const TXYPt& Centre, const TXYPt& P, TXYPt& First, TXYPt& Second, double Outer,
                       double Inner, double Radius) {
  if (Radius <= 0.0) return 1;
  if (Inner < 0.0 || Outer < 0.0) return 2;
  TXYPt F{}, S{};
  if (PointAlongLine(P, Centre, F, 1, Inner) == 2) {
    // P at the centre has no direction: both offsets stay at P.
    F = P;
    S = P;
  } else {
    PointAlongLine(P, Centre, S, 1, -Outer);
  }
  if (SameXYPoint(F, S)) return 3;
  First = F;
  Second = S;
  return 0;
}

int CirclePointOffsets(const TXYPt& Centre, TXYPt& First, TXYPt& Second, double Outer, double Inner,
                       double Fraction, double Radius) {
  if (Radius <= 0.0) return 1;
  if (Inner < 0.0 || Outer < 0.0) return 2;
  const TXYPt U = UnitVectorOfAngle(Fraction * 360.0);
  return CircleOffsetPoints(Centre, TXYPt{Centre.X + Radius * U.X, Centre.Y + Radius * U.Y}, First, Second, Outer,
                            Inner, Radius);
}

bool PointOnCircleAt(const TXYPt& Centre, TXYPt& P, double Radius, double Fraction) {
  if (Fraction < 0.0 || Fraction > 1.0) return true;
  RotatePoint(TXYPt{Centre.X + Radius, Centre.Y}, Centre, P, Fraction * 360.0);
  return false;
}

int ArcToPolyline(const TOblouk& Arc, int N, std::unique_ptr<TXYPtList>& List) {
  ChainList<TXYPtList> Chain(List);
  if (N < 3) {
    Chain.Drop();
    return 2;
  }
  double Sweep = 0.0;
  // An arc whose points are no numbers sweeps no angle: it has no polyline.
  if (ArcSweepAngle(Arc, Sweep) != 0 || !std::isfinite(Sweep)) {
    Chain.Drop();
    return 1;
  }
  const int K = SegmentCount(N * Sweep / 360.0);
  double A = PtAngleFromOrigin(TXYPt{Arc.Start.X - Arc.Centre.X, Arc.Start.Y - Arc.Centre.Y});
  double B = PtAngleFromOrigin(TXYPt{Arc.End.X - Arc.Centre.X, Arc.End.Y - Arc.Centre.Y});
  if (Arc.Direction == 1) {
    if (B < A) B += 360.0;
  } else if (A < B) {
    B -= 360.0;
  }
  const double Step = (B - A) / K;
  List->Add(Arc.Start);
  for (int I = 1; I < K; ++I) List->Add(RotatePoint(Arc.Start, Arc.Centre, I * Step));
  List->Add(Arc.End);
  return 0;
}

int CircleToPolygon(const TXYPt& Centre, int N, std::unique_ptr<THXPolygon>& Polygon, double Radius) {
  ChainList<THXPolygon> Chain(Polygon);
  if (N <= 2) return 1;
  const TXYPt P0{Centre.X + Radius, Centre.Y};
  Polygon->Add(P0);
  for (int I = 1; I < N; ++I) Polygon->Add(RotatePoint(P0, Centre, I * 360.0 / N));
  return 0;
}

int CircularSegmentPolygon(const TXYPt& Centre, std::unique_ptr<THXPolygon>& Polygon, int16_t N, double Area,
                           double Direction, double Radius) {
  if (Radius <= 0.0) return 1;
  if (Area <= 0.0 || Area > Pi * Radius * Radius + 1e-4) return 2;
  if (N <= 2) return 3;
  // Central angle theta of the segment: Radius·(Radius/2)·(theta − sin theta) = Area.
  auto SegmentAreaResidual = [Radius, Area](double Theta) {
    return Radius * (Radius / 2.0) * (Theta - std::sin(Theta)) - Area;
  };
  double Theta = 0.0;
  if (FindRootByBisection(SegmentAreaResidual, Theta, 0.0, 2.0 * Pi, 1e-10, 1e-10)) RaiseInternalError("HXGeom2D", 15);
  const double G = RadToDeg(2.0 * Pi - Theta);
  const TXYPt P0{Centre.X + Radius, Centre.Y};
  const TXYPt P1 = RotatePoint(P0, Centre, Direction + 180.0 + G / 2.0);
  const TXYPt P2 = RotatePoint(P0, Centre, Direction + 180.0 - G / 2.0);
  const double A1 = PtAngle(Centre, P1);
  double A2 = PtAngle(Centre, P2);
  if (A1 + 0.001 > A2) A2 += 360.0;
  const int K = SegmentCount((A2 - A1) / (360.0 / N));
  const double Step = (A2 - A1) / K;
  ChainList<THXPolygon> Chain(Polygon);
  TXYPt P = P1;
  Polygon->Add(P);
  for (int I = 1; I < K; ++I) {
    P = RotatePoint(P, Centre, Step);
    Polygon->Add(P);
  }
  Polygon->Add(P2);
  return 0;
}

double EllipseCircumference(double A, double B) {
  if (A < 0.0 || B < 0.0 || (A < 1e-12 && B < 1e-12)) return 0.0;
  if (A < B) std::swap(A, B);
  const double M2 = (A * A - B * B) / (A * A);
  // E(m) = (pi/2)·(1 − sum over t of ((2t−1)!!/(2t)!!)²·m^(2t)/(2t−1)).
  double Sum = 1.0, Coefficient = 1.0, Power = 1.0;
  for (int T = 1; T < 100000000; ++T) {
    Coefficient *= (2.0 * T - 1.0) / (2.0 * T);
    Power *= M2;
    const double Term = Coefficient * Coefficient * Power / (2.0 * T - 1.0);
    Sum -= Term;
    if (Term * Pi / 2.0 < 1e-12) break;  // E(m) changed by less than 1e-12
  }
  return 4.0 * A * (Pi / 2.0) * Sum;
}

namespace {

// Angular step (degrees) for an arc length S at parameter Phi of the ellipse, interpolated
// between S/SemiX at 0 and 180 degrees and S/SemiY at 90 and 270 degrees.
double EllipseAngleStep(double Phi, double S, double SemiX, double SemiY) {
  double P = std::fmod(Phi, 360.0);
  if (P < 0.0) P += 360.0;
  const double Quadrant = std::floor(P / 90.0);
  const double T = (P - 90.0 * Quadrant) / 90.0;
  const double AtX = S / SemiX, AtY = S / SemiY;
  const bool StartsAtX = static_cast<int>(Quadrant) % 2 == 0;
  const double From = StartsAtX ? AtX : AtY, To = StartsAtX ? AtY : AtX;
  return RadToDeg(From + (To - From) * T);
}

}  // namespace

int EllipseArcToPolyline(const TXYPt& Centre, bool CounterClockwise, int N, double SemiX, double SemiY,
                         double StartAngle, double EndAngle, int Mode, std::unique_ptr<TXYPtList>& List) {
  if (List) List->Clear(); else List = std::make_unique<TXYPtList>();
  if (N <= 2) {
    List.reset();
    return 2;
  }
  if (SemiX <= 0.0 || SemiY <= 0.0) {
    List.reset();
    return 1;
  }
  auto IntoPlusMinus360 = [](double A) { return std::isfinite(A) ? std::fmod(A, 360.0) : 0.0; };
  double S = IntoPlusMinus360(StartAngle), E = IntoPlusMinus360(EndAngle);
  if (CounterClockwise) {
    while (E < S) {
      if (E > 0.0) S -= 360.0; else E += 360.0;
    }
  } else {
    while (S < E) {
      if (E >= 0.0) E -= 360.0; else S += 360.0;
    }
    std::swap(S, E);
  }
  double Middle = (S + E) / 2.0;
  if (Middle < 0.0) Middle += 360.0;
  const int Quadrant = Middle < 90.0 ? 1 : (Middle <= 180.0 ? 2 : (Middle <= 270.0 ? 3 : 4));
  auto At = [&](double Phi) {
    const double R = DegToRad(Phi);
    return TXYPt{Centre.X + SemiX * std::cos(R), Centre.Y + SemiY * std::sin(R)};
  };
  if (Mode == 1) {
    const double Span = E - S;
    std::vector<double> Phi(static_cast<size_t>(N) + 1, S);
    if (Span > 0.0) {
      double Len = EllipseCircumference(SemiX, SemiY) / 40.0;
      double U = 0.0, P = S;
      for (int Guard = 0; Guard < 1000000; ++Guard) {
        const double Step = EllipseAngleStep(P, Len, SemiX, SemiY);
        if (P + Step >= E) {
          U += (E - P) / Step;
          break;
        }
        P += Step;
        U += 1.0;
      }
      Len *= U / N;
      for (int Pass = 0; Pass < 100; ++Pass) {
        for (int K = 1; K <= N; ++K)
          Phi[static_cast<size_t>(K)] = Phi[static_cast<size_t>(K) - 1] +
                                        EllipseAngleStep(Phi[static_cast<size_t>(K) - 1], Len, SemiX, SemiY);
        const double Last = Phi[static_cast<size_t>(N)];
        const double Increment = Last - Phi[static_cast<size_t>(N) - 1];
        if (std::fabs(Last - E) < Increment / 2.0) break;
        Len *= (E - S) / (Last - S);
      }
      const double Scale = (E - S) / (Phi[static_cast<size_t>(N)] - S);
      for (double& F : Phi) F = S + (F - S) * Scale;
    }
    for (double F : Phi) List->Add(At(F));
    return 0;
  }
  if (Mode == 2 || Mode == 3) {
    if (E - S > 180.0) {
      List->Clear();
      return 3;
    }
    const TXYPt From = At(S), To = At(E);
    for (int K = 0; K <= N; ++K) {
      // Rounding can push the last point a hair past the ellipse: its root is then 0.
      if (Mode == 2) {
        const double X = From.X + (To.X - From.X) * K / N;
        const double R = std::sqrt(std::max(0.0, 1.0 - std::pow((X - Centre.X) / SemiX, 2)));
        List->Add(TXYPt{X, Centre.Y + (Quadrant >= 3 ? -1.0 : 1.0) * SemiY * R});
      } else {
        const double Y = From.Y + (To.Y - From.Y) * K / N;
        const double R = std::sqrt(std::max(0.0, 1.0 - std::pow((Y - Centre.Y) / SemiY, 2)));
        List->Add(TXYPt{Centre.X + ((Quadrant == 1 || Quadrant == 4) ? 1.0 : -1.0) * SemiX * R, Y});
      }
    }
  }
  return 0;
}

int SegmentBuffer(const TXYPt& A, const TXYPt& B, int16_t N, std::unique_ptr<TXYPtList>& Outline,
                  double HalfWidth) {
  if (SameXYPoint(A, B)) return 1;
  if (HalfWidth <= 0.0) return 2;
  const int Parts = N == 0 ? 1 : std::abs(static_cast<int>(N));
  ChainList<TXYPtList> Chain(Outline);
  TXYPt AL{}, BL{}, AR{}, BR{};
  if (OffsetCorners(A, B, HalfWidth, AL, BL, AR, BR) != 0) RaiseInternalError("HXGeom2D", 19);
  auto Cap = [&](const TXYPt& Centre, const TXYPt& From) {
    double Phi = std::atan2(From.Y - Centre.Y, From.X - Centre.X);
    for (int I = 1; I < Parts; ++I) {
      Phi += Pi / Parts;
      Outline->Add(TXYPt{Centre.X + HalfWidth * std::cos(Phi), Centre.Y + HalfWidth * std::sin(Phi)});
    }
  };
  Outline->Add(AR);
  Outline->Add(BR);
  Cap(B, BR);
  Outline->Add(BL);
  Outline->Add(AL);
  Cap(A, AL);
  Outline->Add(AR);
  return 0;
}

int CircleBuffer(const TXYPt& Centre, const THXPolygon& Polygon, std::unique_ptr<TXYPtList>& Outer,
                 std::unique_ptr<THXPolygon>& Inner, double HalfWidth, double Radius) {
  if (Radius <= 0.0) return 1;
  if (Polygon.GetCount() < 2 || !SameXYPoint(Polygon.GetPoint(Polygon.GetBaseIndex()), Polygon.GetPoint(Polygon.GetLastIndex())))
    return 2;
  if (HalfWidth <= 0.0) return 3;
  for (const TXYPt& P : Pts(Polygon))
    if (std::fabs(PtDistance(Centre, P) - Radius) > std::fabs(CompareTolerance)) return 4;
  std::vector<TXYPt> Vertices(Pts(Polygon).begin(), Pts(Polygon).end() - 1);
  THXPolygon V(Vertices, Polygon.GetBaseIndex());
  const bool Ccw = V.SignedArea() > 0.0;
  ChainList<TXYPtList> OuterList(Outer);
  const bool InnerCreated = !Inner;
  if (InnerCreated) Inner = std::make_unique<THXPolygon>();
  else Inner->Clear();
  const size_t N = Vertices.size();
  // Outside is to the right of a counter-clockwise walk and to the left of a clockwise one.
  auto OutsideParallel = [&](const TXYPt& P, const TXYPt& Q, TXYPt& P1, TXYPt& Q1, int Number) {
    TXYPt L1{}, L2{}, R1{}, R2{};
    if (OffsetCorners(P, Q, HalfWidth, L1, L2, R1, R2) != 0) RaiseInternalError("HXGeom2D", Number);
    P1 = Ccw ? R1 : L1;
    Q1 = Ccw ? R2 : L2;
  };
  TXYPt FirstPoint{};
  for (size_t I = 0; I < N; ++I) {
    const TXYPt& Pre = Vertices[(I + N - 1) % N];
    const TXYPt& Cur = Vertices[I];
    const TXYPt& Nxt = Vertices[(I + 1) % N];
    const int Base = I == 0 ? 20 : 26;
    TXYPt A1{}, A2{}, B1{}, B2{}, X{};
    OutsideParallel(Pre, Cur, A1, A2, Base + (Ccw ? 0 : 2));
    OutsideParallel(Cur, Nxt, B1, B2, Base + (Ccw ? 1 : 3));
    const int R = LinesIntersection(A1, A2, B1, B2, X);
    if (R == 2) X = A2;
    else if (R != 0) RaiseInternalError("HXGeom2D", I == 0 ? 25 : 31);
    Outer->Add(X);
    if (I == 0) FirstPoint = X;
  }
  Outer->Add(FirstPoint);
  std::unique_ptr<THXPolygon> Offset;
  double Closing = HalfWidth;
  const uint8_t R = V.OffsetInwardConvex(Closing, Offset, HalfWidth);
  if (R == 0) {
    for (const TXYPt& P : Pts(*Offset)) Inner->Add(P);
    if (Inner->GetCount() > 0) Inner->Add(Inner->GetPoint(Inner->GetBaseIndex()));
  } else if (R == 3) {
    if (InnerCreated) Inner.reset();
    else RaiseInternalError("HXGeom2D", 32);
  }
  return 0;
}

int ArcPolylineBuffer(const TXYPt& Centre, uint8_t Direction, const TXYPtList& Polyline,
                      std::unique_ptr<TXYPtList>& Outline, int16_t N, double HalfWidth, double Radius) {
  if (Radius <= 0.0) return 1;
  if (HalfWidth <= 0.0) return 2;
  for (const TXYPt& P : Pts(Polyline))
    if (std::fabs(PtDistance(Centre, P) - Radius) > std::fabs(CompareTolerance)) return 3;
  // A band needs at least one edge to stand on.
  if (Polyline.GetCount() < 2) return 3;
  const double W = HalfWidth;
  const int Parts = N == 0 ? 1 : std::abs(static_cast<int>(N));
  std::vector<TXYPt> L = PtsCopy(Polyline);
  if (Direction != 1) std::reverse(L.begin(), L.end());
  const size_t Count = L.size();
  ChainList<TXYPtList> Chain(Outline);

  TXYPt SL{}, SR{}, EL{}, ER{}, U1{}, U2{};
  if (OffsetCorners(L[0], L[1], W, SL, U1, SR, U2) != 0) RaiseInternalError("HXGeom2D", 33);
  if (OffsetCorners(L[Count - 2], L[Count - 1], W, U1, EL, U2, ER) != 0) RaiseInternalError("HXGeom2D", 34);

  // Outer line: the right offsets of the edges met at every inner vertex.
  std::vector<TXYPt> O{SR};
  for (size_t K = 1; K + 1 < Count; ++K) {
    TXYPt AL{}, BL{}, AR1{}, BR1{}, AR2{}, BR2{}, X{};
    if (OffsetCorners(L[K - 1], L[K], W, AL, BL, AR1, BR1) != 0) RaiseInternalError("HXGeom2D", 35);
    if (OffsetCorners(L[K], L[K + 1], W, AL, BL, AR2, BR2) != 0) RaiseInternalError("HXGeom2D", 36);
    const int R = LinesIntersection(AR1, BR1, AR2, BR2, X);
    if (R == 2) X = BR1;
    else if (R != 0) RaiseInternalError("HXGeom2D", 37);
    O.push_back(X);
  }
  O.push_back(ER);

  // Inner line: the polyline's polygon (closed by its chord, or through the centre for a short
  // arc) offset towards the centre; its ends are replaced by the end offsets.
  std::vector<TXYPt> I;
  bool HasInner = true;
  if (Count < 3) {
    I = {SL, EL};
  } else {
    TXYPt PL1{}, PL2{}, PR1{}, PR2{}, X{};
    if (OffsetCorners(SL, EL, W, PL1, PL2, PR1, PR2) != 0) RaiseInternalError("HXGeom2D", 38);
    if (LinesIntersection(PL1, PL2, L[0], L[1], X) != 0) return 3;
    if (LinesIntersection(PL1, PL2, L[Count - 2], L[Count - 1], X) != 0) return 3;
    TOblouk Arc;
    MakeArc(L[0], L[Count - 1], Centre, Radius, 1, Arc);
    double Sweep = 0.0;
    if (ArcSweepAngle(Arc, Sweep) != 0) RaiseInternalError("HXGeom2D", 39, "Nekorektní oblouk");
    THXPolygon Q(L, Polyline.GetBaseIndex());
    const bool ThroughCentre = Sweep < 80.0;
    if (ThroughCentre) Q.Add(Centre);
    double Closing = 0.0;  // the closing chord or radius is not shifted
    std::unique_ptr<THXPolygon> Offset;
    const uint8_t R = Q.OffsetInward(Closing, Offset, W);
    if (R == 3) {
      HasInner = false;
    } else if (R != 0) {
      RaiseInternalError("HXGeom2D", 40);
    } else {
      std::vector<TXYPt> V = PtsCopy(*Offset);
      if (ThroughCentre && !V.empty()) V.pop_back();
      I.push_back(SL);
      for (size_t K = 0; K < V.size(); ++K)
        if ((K > 0 || Closing != 0.0) && K + 1 < V.size()) I.push_back(V[K]);
      I.push_back(EL);
    }
  }

  // Caps: half circles of radius W turning counter-clockwise about the ends.
  auto Cap = [&](const TXYPt& About, const TXYPt& From) {
    std::vector<TXYPt> C{From};
    double Phi = std::atan2(From.Y - About.Y, From.X - About.X);
    for (int K = 1; K <= Parts; ++K) {
      Phi += Pi / Parts;
      C.push_back({About.X + W * std::cos(Phi), About.Y + W * std::sin(Phi)});
    }
    return C;
  };
  const std::vector<TXYPt> StartCap = Cap(L[0], SL), EndCap = Cap(L[Count - 1], ER);
  for (const TXYPt& P : O) Outline->Add(P);
  if (HasInner) {
    for (size_t K = 1; K < EndCap.size(); ++K) Outline->Add(EndCap[K]);
    for (size_t K = I.size(); K-- > 0;) Outline->Add(I[K]);
    for (size_t K = 1; K < StartCap.size(); ++K) Outline->Add(StartCap[K]);
    return 0;
  }
  // The inner side collapsed: the caps meet each other.
  std::unique_ptr<TXYPtList> Meet;
  TXYPt X = MidPoint(SL, EL);
  switch (PolylinesIntersections(TXYPtList(EndCap), TXYPtList(StartCap), Meet)) {
    case 0: X = Meet->GetPoint(Meet->GetBaseIndex()); break;
    case 1: break;
    default: RaiseInternalError("HXGeom2D", 41);
  }
  // The end cap lies at the larger polar angles, on the left of the line from the centre through
  // X, the start cap on its right: each keeps the part on its own side.
  for (size_t K = 1; K < EndCap.size(); ++K)
    if (PtSideOfLine(Centre, X, EndCap[K]) == 1) Outline->Add(EndCap[K]);
  Outline->Add(X);
  for (const TXYPt& P : StartCap)
    if (PtSideOfLine(Centre, X, P) == -1) Outline->Add(P);
  return 0;
}

}  // namespace velt
