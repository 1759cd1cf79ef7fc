/*
 * Computes on polylines and polygons held as point lists, and formats numbers and comparisons for
 * reports. PolylineYAt is the base of the merge behind SumPolylines and EnvelopePolylines, which
 * walks two lists by rising x and asks it for the missing heights. ClipPolygonY builds on
 * PolygonLevelCrossings in the same way, and the two comparison printers build on FloatToFixedStr.
 * The functions share no state beyond the tolerance kEps, and results go back through return
 * values or reference parameters.
 */
#include "gg_geom.h"

#include "FClasses.h"
#include "HXGeom2D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace velt {

namespace {

// The general tolerance here, applied to coordinates and also to sums and lengths.
// CopyToHighestPoint and AngleDeg use coarser ones of their own.
constexpr double kEps = 1e-6;

std::unique_ptr<TXYPtList> NewList() {
  auto list = std::make_unique<TXYPtList>();
  list->SetBaseIndex(1);
  return list;
}

// The copy counts from 1 whatever the base index of the source, so indexes of the two lists need
// not agree.
std::unique_ptr<TXYPtList> CopyOf(const TXYPtList& List) {
  auto list = NewList();
  SetPts(*list, Pts(List));
  return list;
}

// y1 + (x - x1)/(x2 - x1)·(y2 - y1), or y1 over a segment too short to divide by.
double LinearInterpolate(double X1, double X2, double X, double Y1, double Y2) {
  if (std::fabs(X2 - X1) < kEps) return Y1;
  return Y1 + (X - X1) / (X2 - X1) * (Y2 - Y1);
}

// The merge shared by the sum and the envelope: the vertices of both lists in x order, each
// combined with the other list's y at its x.
template <class Combine>
std::unique_ptr<TXYPtList> MergePolylines(const TXYPtList& List1, const TXYPtList& List2, int FirstError,
                                          Combine Op) {
  // Two cursors walk the lists together. Summing (0,0),(2,4) with (0,1),(1,1),(2,1): x = 0 gives 0
  // + 1 = 1; at x = 1 only the second list has a vertex, so the first is interpolated to 2 and the
  // sum is 3; x = 2 gives 4 + 1 = 5. Op must be symmetric, because the branches pass the two
  // heights in either order.
  const auto v1 = Pts(List1);
  const auto v2 = Pts(List2);
  const bool short1 = v1.size() < 2, short2 = v2.size() < 2;
  if (short1 && short2) ::RaiseInternalError("gg_geom", FirstError);
  // A list with fewer than two points has no segment to interpolate on, so the other list is the
  // whole result.
  if (short1) return CopyOf(List2);
  if (short2) return CopyOf(List1);
  // Both ends must agree because PolylineYAt answers 0 outside a list's range, and that 0 would be
  // merged as if it were a real height.
  if (std::fabs(v1.front().X - v2.front().X) > kEps) ::RaiseInternalError("gg_geom", FirstError + 1);
  if (std::fabs(v1.back().X - v2.back().X) > kEps) ::RaiseInternalError("gg_geom", FirstError + 2);

  auto result = NewList();
  const std::size_t n1 = v1.size(), n2 = v2.size();
  std::size_t i = 0, j = 0;
  while (i < n1 || j < n2) {
    // A list already used up stays on its last point while the other still has points.
    const TXYPt& p = v1[std::min(i, n1 - 1)];
    const TXYPt& q = v2[std::min(j, n2 - 1)];
    // Vertices at the same x give one point, and both cursors advance so that it is not emitted
    // twice.
    if (std::fabs(p.X - q.X) < kEps) {
      result->Add(TXYPt{p.X, Op(p.Y, q.Y)});
      ++i;
      ++j;
    } else if (p.X > q.X) {
      result->Add(TXYPt{q.X, Op(q.Y, PolylineYAt(List1, q.X))});
      // A list out of x order could hold the other here for ever; move it on too.
      if (j >= n2) ++i;
      ++j;
    } else {
      result->Add(TXYPt{p.X, Op(p.Y, PolylineYAt(List2, p.X))});
      if (i >= n1) ++j;
      ++i;
    }
  }
  return result;
}

}  // namespace

bool PointsEqualTol(const TXYPt& A, const TXYPt& B, double Tol) {
  // Each coordinate is compared separately and strictly, so points exactly Tol apart in x or y do
  // not match.
  return std::fabs(A.X - B.X) < Tol && std::fabs(A.Y - B.Y) < Tol;
}

void CopyToHighestPoint(const TXYPtList& List, TXYPtList& Dst) {
  const auto v = Pts(List);
  // Heights 0, 3, 3, 1 copy 0 and 3 and stop at the first peak. With 0, 1, 3 the peak is the last
  // point, so only 0 and 1 are copied.
  double top = 0.0;
  for (const TXYPt& p : v) top = std::max(top, p.Y);
  Dst.Clear();
  for (std::size_t k = 0; k + 1 < v.size(); ++k) {
    Dst.Add(v[k]);
    if (std::fabs(v[k].Y - top) < 0.001) break;
  }
}

void CopyPointRange(const TXYPtList& List, TXYPtList& Dst, std::int32_t From, std::int32_t To) {
  // The points are gathered before Dst is cleared, so Dst may be the same list as List. From 3 to
  // 1 yields points 3, 2, 1; equal ends yield one point.
  std::vector<TXYPt> picked;
  if (From >= To)
    for (std::int32_t i = From; i >= To; --i) picked.push_back(List.GetPoint(i));
  else
    for (std::int32_t i = From; i <= To; ++i) picked.push_back(List.GetPoint(i));
  Dst.Clear();
  for (const TXYPt& p : picked) Dst.Add(p);
}

void IndexOfPointTol(const TXYPtList& List, const TXYPt& P, std::int32_t& Index) {
  // Stays -1 when nothing matches; of several matching points the first is reported.
  Index = -1;
  const auto v = Pts(List);
  for (std::size_t k = 0; k < v.size(); ++k)
    if (PointsEqualTol(v[k], P, kEps)) {
      Index = List.GetBaseIndex() + static_cast<std::int32_t>(k);
      return;
    }
}

void PolylineSlopeInfo(const TXYPtList& List, TXYPt& A, TXYPt& B, double& Dist, double& Angle, double& Step,
                       std::int32_t& IA, std::int32_t& IB) {
  // The left-most point is sought among the points after the first one (the first is the top of
  // the back face); it starts from the second point itself, so an outline lying anywhere gets one
  // of its own points.
  const std::int32_t first = List.GetBaseIndex();
  // B starts at the first point although the loop starts at the second, so the first point can
  // still be the highest. Differences within kEps do not displace an earlier find, which keeps the
  // first of equal points.
  IB = first;
  B = List.GetPoint(first);
  IA = List.GetCount() > 1 ? first + 1 : first;
  A = List.GetPoint(IA);
  for (std::int32_t i = IA; i <= List.GetLastIndex(); ++i) {
    const TXYPt p = List.GetPoint(i);
    if (p.X < A.X - kEps) {
      A = p;
      IA = i;
    }
    if (p.Y > B.Y + kEps) {
      B = p;
      IB = i;
    }
  }
  // For (0,0), (-2,-4), (-1,-6), A is (-2,-4) and B is (0,0): Dist is 2, Angle is atan(4/2), about
  // 1.107, and Step is -4 - (-6) = 2. A vertical line gives Angle 0, which avoids dividing by
  // zero.
  const double dx = std::fabs(B.X - A.X);
  Angle = dx <= kEps ? 0.0 : std::atan(std::fabs(B.Y - A.Y) / dx);
  Dist = B.X - A.X;
  Step = IA == List.GetLastIndex() ? 10.0 : A.Y - List.GetPoint(IA + 1).Y;
}

bool PolygonLevelCrossings(TXYPt& Left, TXYPt& Right, const TXYPtList& Polygon, double Y) {
  // Set first so that a false answer still leaves defined points, with x = 0 at height Y.
  Left = TXYPt{0.0, Y};
  Right = TXYPt{0.0, Y};
  std::unique_ptr<TXYPtList> found;
  // The probe line runs from x = -1e6 to 1e6; an outline beyond that is not met.
  const std::uint8_t r = LinePolygonIntersections(Polygon, TXYPt{-1e6, Y}, TXYPt{1e6, Y}, 0, found, 0);
  if (r != 0 || !found || found->GetCount() < 2) return false;
  const TXYPt first = found->GetPoint(found->GetBaseIndex()), last = found->GetPoint(found->GetLastIndex());
  if (last.X > first.X) {
    Left = first;
    Right = last;
  } else {
    Left = last;
    Right = first;
  }
  return true;
}

void ClipPolygonY(const THXPolygon& Polygon, std::unique_ptr<THXPolygon>& Result, double Y1, double Y2) {
  Result = std::make_unique<THXPolygon>(Pts(Polygon), Polygon.GetBaseIndex());
  const double top = std::max(Y1, Y2), bottom = std::min(Y1, Y2);
  // The crossing points go in before vertices are removed, otherwise the cut edges would be lost.
  // A square from 0 to 10 cut between 2 and 5 gains points at 5 and at 2, then loses its corners
  // at 0 and 10.
  for (double level : {top, bottom}) {
    TXYPt left, right;
    if (PolygonLevelCrossings(left, right, *Result, level)) {
      Result->InsertBoundaryPoint(left);
      Result->InsertBoundaryPoint(right);
    }
  }
  // Runs backwards so that a removal does not shift the points still to be tested.
  for (std::int32_t i = Result->GetLastIndex(); i >= Result->GetBaseIndex(); --i) {
    const double y = Result->GetPoint(i).Y;
    if (y > top + kEps || y < bottom - kEps) Result->AtClear(i);
  }
}

// Averages y with x as the weight: (1,2) and (3,4) give (2 + 12) / 4 = 3.5. An empty list or a
// weight sum below kEps gives 0.
double WeightedMeanY(const TXYPtList& List) {
  double sxy = 0.0, sx = 0.0;
  for (const TXYPt& p : Pts(List)) {
    sxy += p.X * p.Y;
    sx += p.X;
  }
  if (List.GetCount() == 0 || sx < kEps) return 0.0;
  return sxy / sx;
}

double PolylineYAt(const TXYPtList& List, double X) {
  const auto v = Pts(List);
  // At a vertical step the segment ending there wins: on (0,0), (1,2), (1,5), x = 1 gives 2.
  // Segments need rising x to match, and a returned 0 may also be a real height.
  for (std::size_t k = 0; k + 1 < v.size(); ++k)
    if (v[k].X - kEps < X && X < v[k + 1].X + kEps) return LinearInterpolate(v[k].X, v[k + 1].X, X, v[k].Y, v[k + 1].Y);
  return 0.0;
}

std::unique_ptr<TXYPtList> ScaledPolylineY(const TXYPtList& List, double Factor) {
  auto result = NewList();
  for (const TXYPt& p : Pts(List)) result->Add(TXYPt{p.X, p.Y * Factor});
  return result;
}

std::unique_ptr<TXYPtList> ScaledPolylineYBetween(const TXYPtList& List, double X1, double X2, double Factor) {
  auto result = NewList();
  // Vertices lying on X1 or X2 keep their y, and the limits may come in either order. No vertices
  // are added at the limits.
  for (const TXYPt& p : Pts(List)) result->Add(TXYPt{p.X, StrictlyBetween(p.X, X1, X2) ? p.Y * Factor : p.Y});
  return result;
}

std::unique_ptr<TXYPtList> SumPolylines(const TXYPtList& List1, const TXYPtList& List2) {
  return MergePolylines(List1, List2, 1, [](double A, double B) { return A + B; });
}

std::unique_ptr<TXYPtList> EnvelopePolylines(const TXYPtList& List1, const TXYPtList& List2, bool Upper) {
  return MergePolylines(List1, List2, 4,
                        [Upper](double A, double B) { return Upper ? std::max(A, B) : std::min(A, B); });
}

std::string FloatToFixedStr(std::int32_t Width, std::int32_t Decimals, double Value) {
  Width = std::clamp(Width, 0, 255);
  Decimals = std::clamp(Decimals, 0, 18);
  // Large enough for any finite double: up to 309 digits, a sign, a point and 18 decimals, with
  // the width held to 255.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%*.*f", Width, Decimals, Value);
  // A small negative value rounds to zero: a report shows it as 0.00, not as -0.00.
  std::string text = buffer;
  if (text.find('-') != std::string::npos && text.find_first_of("123456789") == std::string::npos)
    std::snprintf(buffer, sizeof buffer, "%*.*f", Width, Decimals, 0.0);
  return buffer;
}

std::string FactorComparison(double Factor, double Required, bool Satisfied, std::int32_t FactorWidth,
                             std::int32_t RequiredWidth) {
  constexpr std::int32_t kDecimals = 2, kMostShownDecimals = 6;
  std::int32_t d = ComparisonDecimals(Factor, Required, Satisfied, kDecimals);
  // A factor that reaches the required one only in the seventh decimal or later reads as equal to
  // it, which a pass allows; a failure shows the decimals that make it fall short.
  if (Satisfied && d > kMostShownDecimals) d = kDecimals;
  // Both numbers and the sign use the same d, so the sign describes the digits actually shown.
  return FloatToFixedStr(FactorWidth, d, Factor) + PrintedComparisonSign(Factor, Required, d) +
         FloatToFixedStr(RequiredWidth, d, Required);
}

std::string BoundsComparison(double Min, double Value, double Max, std::int32_t Width, std::int32_t Decimals) {
  // The value is compared with each bound and the larger need for decimals applies to all three
  // numbers. The second call puts Max first, since there Max is the side that must be the greater.
  const std::int32_t d = std::max(ComparisonDecimals(Value, Min, Value > Min, Decimals),
                                  ComparisonDecimals(Max, Value, Value < Max, Decimals));
  return FloatToFixedStr(Width, d, Min) + PrintedComparisonSign(Min, Value, d) + FloatToFixedStr(Width, d, Value) +
         PrintedComparisonSign(Value, Max, d) + FloatToFixedStr(Width, d, Max);
}

bool StrictlyBetween(double V, double A, double B) { return (A < V && V < B) || (B < V && V < A); }

void TrapezoidAreaCentroid(double Y1, double Y2, double Width, double Length, double& Area, double& Centroid) {
  // The area uses Width while the centroid is measured along Length from the Y1 side. Y1 = 1, Y2 =
  // 3, Width 2, Length 3 give area 4 and centroid (4.5 + 6) / 6 = 1.75.
  Area = (Y1 + Y2) * Width / 2.0;
  const double L = Length;
  if (std::fabs(L) < kEps || (Y1 == 0.0 && Y2 == 0.0)) {
    Centroid = 0.0;
    return;
  }
  Centroid = (Y1 * L * L / 2.0 + (Y2 - Y1) * L * L / 3.0) / (Y1 * L + (Y2 - Y1) * L / 2.0);
}

double AngleDeg(double DX, double DY) {
  // A vector this short has no usable direction and counts as 0 degrees.
  if (std::sqrt(DX * DX + DY * DY) < 1e-5) return 0.0;
  return std::atan2(DY, DX) * 180.0 / Pi;
}

void AddXYPt(const TXYPt& A, const TXYPt& B, TXYPt& C) { C = TXYPt{A.X + B.X, A.Y + B.Y}; }

// Measures (A, B) after a clockwise quarter turn, which makes it (B, -A).
double DirectionAngleRad(double A, double B) { return DegToRad(PtAngle(TXYPt{0.0, 0.0}, TXYPt{B, -A})); }

void ForceLeverArm(double& M, double& L, bool Flag, double A, double B, double C, double D) {
  const double e = DirectionAngleRad(C, D);
  const double f = DirectionAngleRad(A, B);
  L = std::fabs(B * std::cos(e) - A * std::sin(e));
  // M is the length of (C, D), negative when C + D is negative: (3, 4) gives 5, (-3, -4) gives -5.
  // A near-zero length becomes 0.001, so M is never returned as zero.
  M = std::sqrt(C * C + D * D);
  if (C + D < -kEps) M = -M;
  if (std::fabs(M) < kEps) M = 0.001;
  if (std::fabs(e - f) <= Pi / 2.0 + kEps)
    L = M < kEps ? -std::fabs(L) : std::fabs(L);
  else
    L = M < kEps ? std::fabs(L) : -std::fabs(L);
  // With Flag set, L takes the sign of A + B. M is negated along with it, so the product M * L
  // stays the same.
  if (Flag && ((A + B < -kEps && L > kEps) || (A + B > -kEps && L < kEps))) {
    L = -L;
    M = -M;
  }
}

void FindMonotoneEnd(TXYPt& P, std::int32_t& Index, const TXYPtList& List, std::int32_t Direction,
                     std::int32_t Start) {
  // Direction is a bit mask, so 5 stops where x or y falls. Heights 1, 2, 3, 2 with Direction 4
  // and Start 1 give index 3, the last point before the fall. Without a stop, P and Index keep the
  // caller's values.
  for (std::int32_t i = std::max(Start + 1, List.GetBaseIndex() + 1); i <= List.GetLastIndex(); ++i) {
    const TXYPt prev = List.GetPoint(i - 1), p = List.GetPoint(i);
    const bool stop = ((Direction & 1) && p.X < prev.X - kEps) || ((Direction & 2) && p.X > prev.X + kEps) ||
                      ((Direction & 4) && p.Y < prev.Y - kEps) || ((Direction & 8) && p.Y > prev.Y + kEps);
    if (stop) {
      P = prev;
      Index = i - 1;
      return;
    }
  }
}

void AppendPoints(TXYPtList& Dst, const TXYPtList& Src) {
  // Works on a copy, so appending a list to itself doubles it instead of reading a list that is
  // growing.
  const std::vector<TXYPt> points = PtsCopy(Src);
  for (const TXYPt& p : points) Dst.Add(p);
}

}  // namespace velt
