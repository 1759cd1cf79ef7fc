#include "MeshSorter.h"

#include "FConst.h"
#include "HXGeom2D.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace velt::fem {

namespace {

constexpr double kTwoPi = 2 * M_PI;

double Angle(const TXYPt& C, const TXYPt& P) { return std::atan2(P.Y - C.Y, P.X - C.X); }

// The counter-clockwise turn from angle A to angle B, in [0, 2π).
double CcwFrom(double A, double B) {
  double D = std::fmod(B - A, kTwoPi);
  if (D < 0) D += kTwoPi;
  return D;
}

std::u16string Number(std::int32_t N) {
  std::u16string W;
  for (char C : std::to_string(N)) W.push_back(static_cast<char16_t>(C));
  return W;
}

void Note(TQMKData& D, std::int32_t Severity, const std::u16string& Text) { D.SortErrors->Add(Severity, Text, nullptr); }

// Whether P lies on the line (within the tolerance) away from its end nodes.
bool InsideLine(const TQMKLinie& L, const TXYPt& P) {
  const double Tol = CompareTolerance;
  if (L.LineKind == 0) {
    const TXYPt A = L.StartPoint(), B = L.EndPoint();
    if (SameXYPoint(A, P) || SameXYPoint(B, P)) return false;
    // The foot of the perpendicular must fall between the ends.
    const double Dx = B.X - A.X, Dy = B.Y - A.Y, L2 = Dx * Dx + Dy * Dy;
    if (L2 <= 0) return false;
    const double T = ((P.X - A.X) * Dx + (P.Y - A.Y) * Dy) / L2;
    if (T <= 0 || T >= 1) return false;
    return std::fabs((P.X - A.X) * Dy - (P.Y - A.Y) * Dx) / std::sqrt(L2) <= Tol;
  }
  if (std::fabs(XYDistance(L.Centre, P) - L.Radius) > Tol) return false;
  if (L.LineKind == 2) return true;
  const TXYPt A = L.StartPoint(), B = L.EndPoint();
  if (SameXYPoint(A, P) || SameXYPoint(B, P)) return false;
  if (L.StartNode == L.EndNode || SameXYPoint(A, B)) return true;
  // The arc runs counter-clockwise from A to B when PositiveSense, else from B to A.
  const double From = Angle(L.Centre, L.PositiveSense ? A : B), To = Angle(L.Centre, L.PositiveSense ? B : A);
  return CcwFrom(From, Angle(L.Centre, P)) < CcwFrom(From, To);
}

// The points where the carriers of two lines meet (segment or circle), before any range test.
std::vector<TXYPt> CarrierCrossings(const TQMKLinie& L, const TQMKLinie& M) {
  std::vector<TXYPt> Out;
  if (L.LineKind == 0 && M.LineKind == 0) {
    const TXYPt A = L.StartPoint(), B = L.EndPoint(), C = M.StartPoint(), E = M.EndPoint();
    const double Dx1 = B.X - A.X, Dy1 = B.Y - A.Y, Dx2 = E.X - C.X, Dy2 = E.Y - C.Y;
    const double Den = Dx1 * Dy2 - Dy1 * Dx2;
    if (std::fabs(Den) < 1e-300) return Out;
    const double T = ((C.X - A.X) * Dy2 - (C.Y - A.Y) * Dx2) / Den;
    Out.push_back({A.X + T * Dx1, A.Y + T * Dy1});
    return Out;
  }
  if (L.LineKind != 0 && M.LineKind != 0) {
    const double D = XYDistance(L.Centre, M.Centre);
    if (D < 1e-300 || D > L.Radius + M.Radius || D < std::fabs(L.Radius - M.Radius)) return Out;
    const double A = (L.Radius * L.Radius - M.Radius * M.Radius + D * D) / (2 * D);
    const double H = std::sqrt(std::max(0.0, L.Radius * L.Radius - A * A));
    const TXYPt U{(M.Centre.X - L.Centre.X) / D, (M.Centre.Y - L.Centre.Y) / D};
    const TXYPt P{L.Centre.X + A * U.X, L.Centre.Y + A * U.Y};
    Out.push_back({P.X - H * U.Y, P.Y + H * U.X});
    Out.push_back({P.X + H * U.Y, P.Y - H * U.X});
    return Out;
  }
  const TQMKLinie& S = L.LineKind == 0 ? L : M;
  const TQMKLinie& C = L.LineKind == 0 ? M : L;
  const TXYPt A = S.StartPoint(), B = S.EndPoint();
  const double Dx = B.X - A.X, Dy = B.Y - A.Y, Fx = A.X - C.Centre.X, Fy = A.Y - C.Centre.Y;
  const double Qa = Dx * Dx + Dy * Dy, Qb = 2 * (Fx * Dx + Fy * Dy), Qc = Fx * Fx + Fy * Fy - C.Radius * C.Radius;
  const double Disc = Qb * Qb - 4 * Qa * Qc;
  if (Qa < 1e-300 || Disc < 0) return Out;
  for (double Sg : {-1.0, 1.0}) {
    const double T = (-Qb + Sg * std::sqrt(Disc)) / (2 * Qa);
    Out.push_back({A.X + T * Dx, A.Y + T * Dy});
  }
  return Out;
}

// One correction step: splits one line at a node lying on it, or two lines where they cross.
// Answers false when there is nothing left to split.
bool SplitOnce(TQMKData& D) {
  for (std::int32_t I = 0; I < D.Lines->GetCount(); ++I)
    for (std::int32_t N = 0; N < D.Nodes->GetCount(); ++N) {
      TQMKLinie* L = D.Line(I);
      if (D.Node(N) == L->StartNode || D.Node(N) == L->EndNode) continue;
      if (InsideLine(*L, D.Node(N)->Point())) {
        D.SplitLine(I, N);
        return true;
      }
    }
  for (std::int32_t I = 0; I < D.Lines->GetCount(); ++I)
    for (std::int32_t J = I + 1; J < D.Lines->GetCount(); ++J) {
      TQMKLinie *L = D.Line(I), *M = D.Line(J);
      for (const TXYPt& P : CarrierCrossings(*L, *M)) {
        if (!std::isfinite(P.X) || !std::isfinite(P.Y)) continue;
        if (!InsideLine(*L, P) || !InsideLine(*M, P)) continue;
        // A crossing at a node of either line is a node on the other line: split there.
        const std::int32_t N = D.NodeAt(P.X, P.Y);
        D.SplitLine(I, N);
        D.SplitLine(J, N);
        return true;
      }
    }
  return false;
}

// A point beside the middle of the line, on its left (Side 1) or right (Side 2), and the line's
// direction there.
TXYPt BesideMiddle(const TQMKLinie& L, int Side, double Offset) {
  TXYPt M, T;
  if (L.LineKind == 0) {
    const TXYPt A = L.StartPoint(), B = L.EndPoint();
    M = {(A.X + B.X) / 2, (A.Y + B.Y) / 2};
    T = {B.X - A.X, B.Y - A.Y};
  } else {
    double A0, Sweep;
    if (L.LineKind == 2) {
      A0 = L.StartAngle * M_PI / 180;
      Sweep = kTwoPi;
    } else {
      A0 = Angle(L.Centre, L.StartPoint());
      const bool Closed = L.StartNode == L.EndNode || SameXYPoint(L.StartPoint(), L.EndPoint());
      const double Ccw = Closed ? kTwoPi : CcwFrom(A0, Angle(L.Centre, L.EndPoint()));
      Sweep = L.PositiveSense ? Ccw : kTwoPi - Ccw;
    }
    const double S = L.PositiveSense ? 1.0 : -1.0;
    const double Am = A0 + S * Sweep / 2;
    M = {L.Centre.X + L.Radius * std::cos(Am), L.Centre.Y + L.Radius * std::sin(Am)};
    T = {-S * std::sin(Am), S * std::cos(Am)};
  }
  const double Len = std::hypot(T.X, T.Y);
  const double K = (Side == 1 ? 1.0 : -1.0) * Offset / Len;
  return {M.X - T.Y * K, M.Y + T.X * K};
}

}  // namespace

std::int32_t TMeshSorter::Sort(TQMKData& D) {
  D.Sorted = false;
  D.Renumber();
  const std::int32_t NR = D.Regions->GetCount(), NL = D.Lines->GetCount();
  std::int32_t Result = 0;
  for (std::int32_t I = 0; I < NL; ++I) {
    D.Line(I)->ResetSort();
    D.Line(I)->BuildPolyline();
  }
  std::vector<double> Area(static_cast<std::size_t>(NR), 0);
  std::vector<TSegmentArray> Bounds(static_cast<std::size_t>(NR));
  for (std::int32_t R = 0; R < NR; ++R) {
    TQMKOblast* O = D.Region(R);
    O->ResetSort();
    O->BuildPolygon();
    if (!O->BoundarySegments(Bounds[static_cast<std::size_t>(R)]) || O->Lines->GetCount() == 0) {
      Note(D, 3, u"Oblast " + Number(R + 1) + u" není uzavřená");
      Result = 3;
      continue;
    }
    Area[static_cast<std::size_t>(R)] = O->Polygon->Area();
  }
  if (Result >= 3) return Result;

  // The smallest region holding a point strictly inside, -1 none; Except is left out.
  auto Smallest = [&](const TXYPt& P, std::int32_t Except) {
    std::int32_t Best = -1;
    for (std::int32_t R = 0; R < NR; ++R) {
      if (R == Except || PointInSegments(Bounds[static_cast<std::size_t>(R)], P) != 1) continue;
      if (Best < 0 || Area[static_cast<std::size_t>(R)] < Area[static_cast<std::size_t>(Best)]) Best = R;
    }
    return Best;
  };

  double Scale = 0;
  for (std::int32_t I = 0; I < NL; ++I) Scale = std::max(Scale, D.Line(I)->Length());
  const double Offset = std::max(4 * CompareTolerance, 1e-9 * Scale);

  for (std::int32_t I = 0; I < NL; ++I) {
    TQMKLinie* L = D.Line(I);
    L->Region1 = Smallest(BesideMiddle(*L, 1, Offset), -1);
    L->Region2 = Smallest(BesideMiddle(*L, 2, Offset), -1);
    if (L->Region1 >= 0 && L->Region1 == L->Region2) {
      L->ParentRegion = L->Region1;
      D.Region(L->Region1)->InnerLines.push_back(I);
    } else {
      L->ParentRegion = -1;
    }
  }
  // A region lies in the smallest larger region that holds a point just inside its own boundary.
  for (std::int32_t R = 0; R < NR; ++R) {
    TQMKOblast* O = D.Region(R);
    O->ParentRegion = -1;
    for (std::int32_t K = 0; K < O->Lines->GetCount(); ++K) {
      const TQMKLinie* L = O->Line(K);
      for (int Side : {1, 2}) {
        if ((Side == 1 ? L->Region1 : L->Region2) != R) continue;
        // Only a region holding R's own inside can hold R.
        const std::int32_t P = Smallest(BesideMiddle(*L, Side, Offset), R);
        if (P >= 0 && Area[static_cast<std::size_t>(P)] > Area[static_cast<std::size_t>(R)]) O->ParentRegion = P;
      }
      if (O->ParentRegion >= 0) break;
    }
    if (O->ParentRegion >= 0) D.Region(O->ParentRegion)->InnerRegions.push_back(R);
  }
  for (std::int32_t N = 0; N < D.Nodes->GetCount(); ++N) D.Node(N)->ParentRegion = Smallest(D.Node(N)->Point(), -1);
  D.Sorted = true;
  return Result;
}

std::int32_t TMeshCorrector::Correct(TQMKData& D) {
  D.SortErrors->Clear();
  for (std::int32_t I = 0; I < D.Lines->GetCount(); ++I) {
    const TQMKLinie* L = D.Line(I);
    if (L->LineKind < 0 || L->LineKind > 2 || (L->LineKind != 2 && (!L->StartNode || !L->EndNode)) ||
        (L->LineKind != 0 && !(L->Radius > 0))) {
      Note(D, 3, u"Čára " + Number(I + 1) + u" je chybná");
      return 3;
    }
  }
  D.MergeNodes();
  // Every split adds a node or shortens a line; a bound on the steps keeps damaged input (points
  // that move by less than the tolerance at each split) from running forever.
  std::int64_t Steps = 0;
  const std::int64_t Limit = 1000 + 50LL * (D.Lines->GetCount() + D.Nodes->GetCount()) *
                                        (D.Lines->GetCount() + D.Nodes->GetCount());
  while (SplitOnce(D))
    if (++Steps > Limit) {
      Note(D, 3, u"Opravu topologie nelze dokončit");
      return 3;
    }
  D.MergeNodes();
  D.MergeLines();
  // A straight line whose ends merged into one node is a point: it goes.
  for (std::int32_t I = D.Lines->GetCount() - 1; I >= 0; --I) {
    TQMKLinie* L = D.Line(I);
    if (L->LineKind != 0 || L->StartNode != L->EndNode) continue;
    for (std::int32_t R = 0; R < D.Regions->GetCount(); ++R) {
      const std::int32_t At = D.Region(R)->Lines->IndexOf(L);
      if (At >= 0) D.Region(R)->Lines->AtDelete(At);
    }
    D.Lines->AtDelete(I);
    delete L;
  }
  D.MergeRegions();
  return TMeshSorter::Sort(D);
}

}  // namespace velt::fem
