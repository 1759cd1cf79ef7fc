/*
 * Answers tolerance-based questions about points, segments and polygons, and builds on them the
 * intersection of two simple polygons. The small predicates feed the segment intersection, which
 * serves both the validity test and the engine at the end. The engine collects the crossings of
 * the two outlines in one vertex list per polygon, sorts and classifies each list against the
 * other polygon, then walks alternately along both and gathers closed rings. These steps must run
 * in that order, since each reads the states left by the one before. The lists live inside one
 * IntersectPolygons call.
 */
#include "NRPolyW.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velt::plate {

namespace {

constexpr double kTiny = 1e-9;
constexpr double kHalfRoot2 = 0.707106781;

TXYPt At(const TXYPt& A, const TXYPt& B, double T) { return {A.X + (B.X - A.X) * T, A.Y + (B.Y - A.Y) * T}; }
TXYPt Mean(const TXYPt& A, const TXYPt& B) { return {(A.X + B.X) / 2, (A.Y + B.Y) / 2}; }

TXYSegment BoxOf(const TXYSegment& S) {
  return {{std::min(S.A.X, S.B.X), std::min(S.A.Y, S.B.Y)}, {std::max(S.A.X, S.B.X), std::max(S.A.Y, S.B.Y)}};
}

// Matches NotComputedBox, whose minimum 1 exceeds its maximum -1. The box of a single point has
// equal corners and counts as computed.
bool NotComputed(const TXYSegment& Box) { return Box.A.X > Box.B.X || Box.A.Y > Box.B.Y; }

}  // namespace

bool PointsCoincide(double X1, double Y1, double X2, double Y2, double Tol) {
  // The cheap tests come first and agree with the root: one axis at Tol or more rules the points
  // out, a sum below Tol rules them in. With Tol 1, offsets 0.6 and 0.6 pass at the 0.707 test
  // (distance about 0.85), while 0.8 and 0.7 need the root, about 1.06, and fail.
  const double dx = std::fabs(X1 - X2), dy = std::fabs(Y1 - Y2);
  if (dx >= Tol || dy >= Tol) return false;
  if (dx + dy < Tol) return true;
  if (dx < kHalfRoot2 * Tol && dy < kHalfRoot2 * Tol) return true;
  return std::sqrt(dx * dx + dy * dy) < Tol;
}

bool PointsCoincide(const TXYPt& P, const TXYPt& Q, double Tol) { return PointsCoincide(P.X, P.Y, Q.X, Q.Y, Tol); }

double Distance(const TXYPt& P, const TXYPt& Q) { return std::hypot(P.X - Q.X, P.Y - Q.Y); }

bool ValueInRange(double V, double A, double B, double Tol) {
  return std::min(A, B) - Tol <= V && V <= std::max(A, B) + Tol;
}

bool PointInBox(const TXYPt& P, const TXYSegment& Box, double Tol) {
  return ValueInRange(P.X, Box.A.X, Box.B.X, Tol) && ValueInRange(P.Y, Box.A.Y, Box.B.Y, Tol);
}

// Boxes that touch, or lie apart by up to Tol, overlap, so a contact within the tolerance still
// reaches the finer tests.
bool BoxesOverlap(const TXYSegment& B1, const TXYSegment& B2, double Tol) {
  return B1.B.X + Tol >= B2.A.X && B2.B.X + Tol >= B1.A.X && B1.B.Y + Tol >= B2.A.Y && B2.B.Y + Tol >= B1.A.Y;
}

bool SegmentBoxesOverlap(const TXYSegment& S, const TXYSegment& T, double Tol) {
  return BoxesOverlap(BoxOf(S), BoxOf(T), Tol);
}

bool SegmentsEqual(const TXYSegment& S, const TXYSegment& T, double Tol) {
  return (PointsCoincide(S.A, T.A, Tol) && PointsCoincide(S.B, T.B, Tol)) ||
         (PointsCoincide(S.A, T.B, Tol) && PointsCoincide(S.B, T.A, Tol));
}

double DistanceToLine(const TXYPt& P, const TXYPt& A, const TXYPt& B, double Tol) {
  double d = 0;
  if (PointsCoincide(A, B, Tol)) {
    d = Distance(P, A);
  } else {
    // The cross product is twice the triangle's area, so dividing by the base gives the height: A
    // (0, 0), B (4, 0) and P (1, 3) give 12 / 4 = 3.
    const double cross = (B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X);
    d = std::fabs(cross) / Distance(A, B);
  }
  return d < Tol ? 0.0 : d;
}

TXYPt PerpendicularFoot(const TXYPt& P, const TXYPt& A, const TXYPt& B, double Tol) {
  if (PointsCoincide(A, B, Tol)) return A;
  // A point within Tol of the line is its own foot, so the result may lie off the line by less
  // than Tol.
  if (DistanceToLine(P, A, B, Tol) == 0) return P;
  const double dx = B.X - A.X, dy = B.Y - A.Y;
  const double t = ((P.X - A.X) * dx + (P.Y - A.Y) * dy) / (dx * dx + dy * dy);
  return {A.X + t * dx, A.Y + t * dy};
}

double DistanceToSegment(const TXYPt& P, const TXYPt& A, const TXYPt& B, double Tol) {
  double d = 0;
  if (PointsCoincide(A, B, Tol)) {
    d = Distance(P, A);
  } else {
    const TXYPt F = PerpendicularFoot(P, A, B, Tol);
    // The foot's parameter is read from Y when the segment rises by more than Tol, otherwise from
    // X. For A (0, 0), B (4, 0) and P (6, 0) it is 1.5, so the nearer end decides and the distance
    // is 2.
    const double t = std::fabs(B.Y - A.Y) > Tol ? (F.Y - A.Y) / (B.Y - A.Y) : (F.X - A.X) / (B.X - A.X);
    d = t < 0 || t > 1 ? std::min(Distance(P, A), Distance(P, B)) : DistanceToLine(P, A, B, Tol);
  }
  return d < Tol ? 0.0 : d;
}

bool PointOnSegment(const TXYPt& P, const TXYPt& A, const TXYPt& B, double Tol) {
  // Being near the infinite line is not enough: the second test rejects points beyond the ends,
  // though one less than Tol past an end still counts.
  return DistanceToLine(P, A, B, Tol) < Tol && DistanceToSegment(P, A, B, Tol) < Tol;
}

double SnapParameter(double T) {
  // Values further out come back unchanged, so that the caller can still see that the crossing
  // misses the segment: -5e-10 becomes 0, -2e-9 stays negative.
  if (T < -1e-9 || T > 1.000000001) return T;
  if (T < 1e-9) return 0;
  if (T > 0.999999999) return 1;
  return T;
}

// Callers must look at Kind first: with Kind 1 TA and TB may already be set, from a crossing of
// the lines that falls outside a segment. Segments shorter than Tol are handled before the general
// formulas, which need a direction for both.
TSegmentIntersection IntersectSegments(const TXYSegment& S, const TXYSegment& T, double Tol) {
  TSegmentIntersection r;
  if (!SegmentBoxesOverlap(S, T, Tol)) return r;
  const TXYPt &A0 = S.A, &A1 = S.B, &B0 = T.A, &B1 = T.B;
  const bool sDegenerate = PointsCoincide(A0, A1, Tol), tDegenerate = PointsCoincide(B0, B1, Tol);
  if (sDegenerate && tDegenerate) {
    if (PointsCoincide(A0, B0, Tol) || PointsCoincide(A0, B1, Tol) || PointsCoincide(A1, B0, Tol) ||
        PointsCoincide(A1, B1, Tol)) {
      r.P = r.Q = {(A0.X + A1.X + B0.X + B1.X) / 4, (A0.Y + A1.Y + B0.Y + B1.Y) / 4};
      r.Kind = 2;
    }
    return r;
  }
  if (sDegenerate || tDegenerate) {
    const TXYSegment& point = sDegenerate ? S : T;
    const TXYSegment& other = sDegenerate ? T : S;
    if (!PointOnSegment(point.A, other.A, other.B, Tol)) return r;
    r.P = r.Q = Mean(point.A, point.B);
    // The segment that acts as a point has parameter 0 on itself; on the other one the distance
    // ratio gives the position.
    const double along = Distance(r.P, other.A) / Distance(other.A, other.B);
    r.TA = sDegenerate ? 0 : along;
    r.TB = sDegenerate ? along : 0;
    r.Kind = 2;
    return r;
  }
  // Equal segments may run opposite ways. P..P2 then follows S and Q..Q2 follows T, so P and Q
  // need not be the same point.
  if (SegmentsEqual(S, T, Tol)) {
    r.P = A0, r.P2 = A1, r.Q = B0, r.Q2 = B1;
    r.TA = 0, r.TA2 = 1, r.TB = 0, r.TB2 = 1;
    r.Kind = 3;
    return r;
  }
  const double d = (B1.Y - B0.Y) * (A1.X - A0.X) - (B1.X - B0.X) * (A1.Y - A0.Y);
  const double nA = (B1.X - B0.X) * (A0.Y - B0.Y) - (B1.Y - B0.Y) * (A0.X - B0.X);
  const double nB = (A1.X - A0.X) * (A0.Y - B0.Y) - (A1.Y - A0.Y) * (A0.X - B0.X);
  // S (0, 0)-(4, 0) and T (1, -1)-(1, 1) give d = 8, nA = 2 and nB = 4, so TA = 0.25, TB = 0.5 and
  // the point is (1, 0).
  if (std::fabs(d) >= kTiny) {
    r.TA = SnapParameter(nA / d);
    r.TB = SnapParameter(nB / d);
    if (r.TA < 0 || r.TA > 1 || r.TB < 0 || r.TB > 1) return r;
    r.P = r.Q = Mean(At(A0, A1, r.TA), At(B0, B1, r.TB));
    r.Kind = 2;
    return r;
  }
  // Parallel segments can share points only on one line, which a vanishing numerator shows. The
  // ends are compared along the axis on which S is longer. S (0, 0)-(4, 0) and T (2, 0)-(6, 0)
  // give 0.5..1.5 on S, cut to 0.5..1, and -0.5..0.5 on T, cut to 0..0.5: the piece from (2, 0) to
  // (4, 0).
  if (std::fabs(nA) < kTiny || std::fabs(nB) < kTiny) {
    const bool byX = std::fabs(A0.X - A1.X) > std::fabs(A0.Y - A1.Y);
    auto c = [byX](const TXYPt& P) { return byX ? P.X : P.Y; };
    double tA = SnapParameter((c(B0) - c(A0)) / (c(A1) - c(A0)));
    double tA2 = SnapParameter((c(B1) - c(A0)) / (c(A1) - c(A0)));
    double tB = SnapParameter((c(A0) - c(B0)) / (c(B1) - c(B0)));
    double tB2 = SnapParameter((c(A1) - c(B0)) / (c(B1) - c(B0)));
    if ((tA < 0 && tA2 < 0) || (tA > 1 && tA2 > 1) || (tB < 0 && tB2 < 0) || (tB > 1 && tB2 > 1)) return r;
    if (tA > tA2) std::swap(tA, tA2);
    tA = std::max(tA, 0.0);
    tA2 = std::min(tA2, 1.0);
    if (tB > tB2) std::swap(tB, tB2);
    tB = std::max(tB, 0.0);
    tB2 = std::min(tB2, 1.0);
    r.TA = tA, r.TA2 = tA2, r.TB = tB, r.TB2 = tB2;
    r.P = At(A0, A1, tA), r.P2 = At(A0, A1, tA2);
    r.Q = At(B0, B1, tB), r.Q2 = At(B0, B1, tB2);
    // Collinear segments that meet end to end shrink to one point and count as a crossing.
    // IsValidPolygon relies on this to accept a vertex in the middle of a straight side.
    r.Kind = PointsCoincide(r.P, r.P2, Tol) && PointsCoincide(r.Q, r.Q2, Tol) ? 2 : 3;
    return r;
  }
  return r;
}

int PolygonOrientation(const TXYPolygon& Polygon) {
  double s = 0;
  const std::size_t n = Polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const TXYPt& a = Polygon[i];
    const TXYPt& b = Polygon[(i + 1) % n];
    // The sum is twice the signed area: the square (0, 0), (2, 0), (2, 2), (0, 2) gives 8. Only an
    // exact 0 counts as no area.
    s += a.X * b.Y - a.Y * b.X;
  }
  return s > 0 ? 1 : s < 0 ? 2 : 3;
}

TXYPolygon OrientPolygon(int Orientation, const TXYPolygon& Polygon) {
  if (Orientation != 1 && Orientation != 2) Orientation = 1;
  int own = PolygonOrientation(Polygon);
  if (own == 3) own = 1;
  TXYPolygon copy = Polygon;
  if (own != Orientation) std::reverse(copy.begin(), copy.end());
  return copy;
}

TXYSegment PolygonBox(const TXYPolygon& Points) {
  if (Points.empty()) return NotComputedBox();
  TXYSegment box{Points[0], Points[0]};
  for (std::size_t i = 1; i < Points.size(); ++i) {
    const TXYPt& p = Points[i];
    // The box starts from the first point, so a value can pass at most one of the two limits and
    // the else is enough.
    if (p.X < box.A.X) box.A.X = p.X;
    else if (p.X > box.B.X) box.B.X = p.X;
    if (p.Y < box.A.Y) box.A.Y = p.Y;
    else if (p.Y > box.B.Y) box.B.Y = p.Y;
  }
  return box;
}

// Counts the edges that a ray from P towards +X crosses; an odd number means inside. Each edge is
// first tested for P lying on it. Either vertex order works, which lets IntersectPolygons pass its
// inputs as they came.
bool PointInPolygon(const TXYPt& P, const TXYPolygon& Polygon, TXYSegment Box, double Tol) {
  if (Polygon.empty()) return false;
  if (NotComputed(Box)) Box = PolygonBox(Polygon);
  if (!PointInBox(P, Box, Tol)) return false;
  const std::size_t n = Polygon.size();
  const bool closedByRepeat = n > 1 && PointsCoincide(Polygon[n - 1], Polygon[0], Tol);
  std::size_t crossings = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (i == n - 1 && closedByRepeat) break;
    const TXYPt& s = Polygon[i];
    const TXYPt& e = Polygon[(i + 1) % n];
    if (PointOnSegment(P, s, e, Tol)) return true;
    double ys = s.Y - P.Y, ye = e.Y - P.Y;
    // A vertex level with P is taken as slightly above it. A ray through a vertex is then counted
    // once where the outline passes through, and zero or two times where it only turns back.
    if (std::fabs(ys) < Tol) ys = 2 * Tol;
    if (std::fabs(ye) < Tol) ye = 2 * Tol;
    const double xs = s.X - P.X, xe = e.X - P.X;
    if (xs < 0 && xe < 0) continue;
    if (ys > 0 && ye > 0) continue;
    if (ys >= 0 || ye >= 0) {
      // The two ends lie on opposite sides of the ray here, so the divisor is not 0. The
      // crossing's X relative to P is interpolated unless both ends are already on the right.
      if ((xs >= 0 && xe >= 0) || xs + ys * (xs - xe) / (ye - ys) >= 0) ++crossings;
    }
  }
  return crossings % 2 == 1;
}

bool IsValidPolygon(const TXYPolygon& Polygon, double Tol) {
  const std::size_t n = Polygon.size();
  if (n < 3) return false;
  if (PointsCoincide(Polygon[n - 1], Polygon[0], Tol)) return false;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (PointsCoincide(Polygon[i], Polygon[j], Tol)) return false;
  auto edge = [&](std::size_t i) { return TXYSegment{Polygon[i], Polygon[(i + 1) % n]}; };
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      const TXYSegment ei = edge(i), ej = edge(j);
      const TSegmentIntersection x = IntersectSegments(ei, ej, Tol);
      // A shared piece means that the outline folds back on itself, which is invalid even for
      // neighbouring edges.
      if (x.Kind == 3) return false;
      if (x.Kind != 2) continue;
      // Neighbouring edges do meet, but may do so only at their common vertex: edge i ends where
      // edge j starts, or, for the first and the last edge, the other way round.
      const bool consecutive = PointsCoincide(x.P, ei.B, Tol) && PointsCoincide(ei.B, ej.A, Tol);
      const bool closing = PointsCoincide(x.P, ei.A, Tol) && PointsCoincide(ei.A, ej.B, Tol);
      if (!consecutive && !closing) return false;
    }
  return true;
}

// ---- The intersection engine -------------------------------------------------------------------

namespace {

// Vertex states of a side's merged list.
constexpr std::int32_t kOwn = 0;
// The values are tied together by arithmetic: classification adds 2 for inside or 3 for outside.
// An own vertex goes from 0 to 2 or 3; a midpoint is entered as 2 and goes to 4 or 5. A negated
// value marks a vertex as used.
constexpr std::int32_t kCrossing = 1;
constexpr std::int32_t kInside = 2;
constexpr std::int32_t kOutside = 3;
constexpr std::int32_t kMidInside = 4;
constexpr std::int32_t kMidOutside = 5;
constexpr std::int32_t kRemoved = 9;

// Parallel arrays for one outline with its crossings: an index means the same vertex in each. A
// parameter is the edge number plus the position along that edge, so 2.25 is a quarter along the
// edge from vertex 2, and sorting by it gives the order along the outline.
struct TSide {
  TXYPolygon Points;
  TArrayDouble Params;
  TArrayInteger States;
  std::size_t Size() const { return Points.size(); }
  void Add(const TXYPt& P, double T, std::int32_t S) {
    Points.push_back(P);
    Params.push_back(T);
    States.push_back(S);
  }
};

// Each hit is recorded on both sides, with that side's own point and parameter. A crossing at a
// vertex is found on both adjoining edges and enters repeatedly; ClassifyVertices folds the
// repeats.
void CollectIntersections(const TXYPolygon& A, const TXYPolygon& B, double Tol, TSide& SA, TSide& SB) {
  for (std::size_t i = 0; i < A.size(); ++i)
    for (std::size_t j = 0; j < B.size(); ++j) {
      const TSegmentIntersection x =
          IntersectSegments({A[i], A[(i + 1) % A.size()]}, {B[j], B[(j + 1) % B.size()]}, Tol);
      const double di = static_cast<double>(i), dj = static_cast<double>(j);
      if (x.Kind == 2) {
        SA.Add(x.P, di + x.TA, kCrossing);
        SB.Add(x.Q, dj + x.TB, kCrossing);
      } else if (x.Kind == 3) {
        SA.Add(x.P, di + x.TA, kCrossing);
        SA.Add(x.P2, di + x.TA2, kCrossing);
        SB.Add(x.Q, dj + x.TB, kCrossing);
        SB.Add(x.Q2, dj + x.TB2, kCrossing);
      }
    }
}

// The side's own vertices after its crossings, sorted by parameter with neighbour swaps (stable).
void MergeIntersections(const TXYPolygon& Own, TSide& Side) {
  // The own vertices come last so that at equal parameters a crossing stays ahead of the vertex it
  // falls on. The comparison below must stay strict, or equal neighbours would be swapped without
  // end.
  for (std::size_t k = 0; k < Own.size(); ++k) Side.Add(Own[k], static_cast<double>(k), kOwn);
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (std::size_t i = 0; i + 1 < Side.Size(); ++i)
      if (Side.Params[i] > Side.Params[i + 1]) {
        std::swap(Side.Points[i], Side.Points[i + 1]);
        std::swap(Side.Params[i], Side.Params[i + 1]);
        std::swap(Side.States[i], Side.States[i + 1]);
        swapped = true;
      }
  }
}

void ClassifyVertices(TSide& Side, const TXYPolygon& Other, const TXYSegment& OtherBox, double Tol) {
  const std::size_t n = Side.Size();
  for (std::size_t i = 0; i < n; ++i) {
    if (Side.States[i] == kRemoved) continue;
    // Folds a run of coincident points into its first one. The search wraps round, because a
    // crossing at the end of the last edge has parameter n while vertex 0, at the same place, has
    // 0. A crossing anywhere in the run makes the survivor one, or the walk could not change sides
    // there.
    for (std::size_t step = 1; step < n; ++step) {
      const std::size_t j = (i + step) % n;
      if (Side.States[j] == kRemoved) continue;
      if (!PointsCoincide(Side.Points[i], Side.Points[j], Tol)) break;
      if (Side.States[j] == kCrossing && Side.States[i] != kCrossing) Side.States[i] = kCrossing;
      Side.States[j] = kRemoved;
    }
  }
  TSide kept;
  for (std::size_t i = 0; i < n; ++i)
    if (Side.States[i] != kRemoved) kept.Add(Side.Points[i], Side.Params[i], Side.States[i]);
  TSide withMidpoints;
  const std::size_t m = kept.Size();
  for (std::size_t i = 0; i < m; ++i) {
    withMidpoints.Add(kept.Points[i], kept.Params[i], kept.States[i]);
    const std::size_t next = (i + 1) % m;
    // Two crossings in a row have no vertex between them to tell whether that stretch runs inside
    // the other polygon, so a midpoint carries the answer. With a single point the neighbour would
    // be the point itself.
    if (m > 1 && kept.States[i] == kCrossing && kept.States[next] == kCrossing)
      withMidpoints.Add(Mean(kept.Points[i], kept.Points[next]), kept.Params[i], kInside);
  }
  for (std::size_t i = 0; i < withMidpoints.Size(); ++i)
    if (withMidpoints.States[i] != kCrossing)
      withMidpoints.States[i] += PointInPolygon(withMidpoints.Points[i], Other, OtherBox, Tol) ? 2 : 3;
  Side = std::move(withMidpoints);
}

bool HasOutside(const TSide& Side) {
  return std::any_of(Side.States.begin(), Side.States.end(),
                     [](std::int32_t s) { return s == kOutside || s == kMidOutside; });
}

// Whether the polygons only touch: B's midpoints on both boundaries do not count as inside.
bool OnlyTouch(const TSide& SB, const TXYPolygon& A, const TXYPolygon& B, double Tol) {
  auto onEdgeOf = [Tol](const TXYPt& P, const TXYPolygon& Poly) {
    for (std::size_t i = 0; i < Poly.size(); ++i)
      if (PointOnSegment(P, Poly[i], Poly[(i + 1) % Poly.size()], Tol)) return true;
    return false;
  };
  // PointInPolygon counts the boundary as inside, so the midpoint of a shared edge reads as
  // inside, and two squares side by side would seem to overlap. The change is made on a copy,
  // since the walk still needs the side's states.
  TArrayInteger states = SB.States;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i] == kMidInside && onEdgeOf(SB.Points[i], B) && onEdgeOf(SB.Points[i], A)) states[i] = kMidOutside;
  return std::none_of(states.begin(), states.end(), [](std::int32_t s) { return s == kInside || s == kMidInside; });
}

// The first call (Start -1) prefers a crossing right after an outside point, where A's outline
// enters B. Later calls go on from the last start to the next one still marked kCrossing, and give
// -1 when none is left.
std::int32_t FindTraversalStart(const TSide& SA, std::int32_t Start) {
  const std::size_t n = SA.Size();
  if (n == 0) return -1;
  if (Start == -1) {
    for (std::size_t i = 0; i < n; ++i) {
      const std::int32_t s = SA.States[i];
      if ((s == kOutside || s == kMidOutside) && SA.States[(i + 1) % n] == kCrossing)
        return static_cast<std::int32_t>((i + 1) % n);
    }
    for (std::size_t i = 0; i < n; ++i)
      if (SA.States[i] == kCrossing) return static_cast<std::int32_t>(i);
    return -1;
  }
  for (std::size_t step = 0; step < n; ++step) {
    const std::size_t i = (static_cast<std::size_t>(Start) + step) % n;
    if (SA.States[i] == kCrossing) return static_cast<std::int32_t>(i);
  }
  return -1;
}

struct TRing {
  TXYPolygon Points;
  bool Closed = false;
  bool Dropped = false;
  bool RetracesEdge(const TXYPt& From, const TXYPt& To, double Tol) const {
    for (std::size_t k = 0; k + 1 < Points.size(); ++k)
      if (SegmentsEqual({Points[k], Points[k + 1]}, {From, To}, Tol)) return true;
    return false;
  }
};

// A start is negated once its ring is done, but later rings may still pass through it.
bool IsCrossing(std::int32_t S) { return S == kCrossing || S == -kCrossing; }

// One walk along a side from the crossing at the ring's last point to the next crossing.
bool WalkBoundary(TSide& Side, std::int32_t& Pos, TRing& Ring, double Tol) {
  const std::size_t n = Side.Size();
  if (n == 0 || Ring.Points.empty()) return false;
  const TXYPt last = Ring.Points.back();
  const std::size_t from = Pos < 0 || static_cast<std::size_t>(Pos) >= n ? 0 : static_cast<std::size_t>(Pos);
  std::size_t f = n;
  // Pos remembers where this side was left, so of several crossings at one place the next one
  // onwards is taken.
  for (std::size_t step = 0; step < n; ++step) {
    const std::size_t i = (from + step) % n;
    if (IsCrossing(Side.States[i]) && PointsCoincide(Side.Points[i], last, Tol)) {
      f = i;
      break;
    }
  }
  if (f == n) return false;
  std::size_t target = n;
  // Looks ahead before anything changes: an outside point, or an inside one already walked, ends
  // the attempt with the ring and the states untouched.
  for (std::size_t step = 1; step <= n; ++step) {
    const std::size_t i = (f + step) % n;
    const std::int32_t s = Side.States[i];
    if (s == kOutside || s == kMidOutside || s == -kInside || s == -kMidInside) return false;
    if (IsCrossing(s)) {
      target = step;
      break;
    }
  }
  if (target == n) return false;
  for (std::size_t step = 1; step <= target; ++step) {
    const std::size_t i = (f + step) % n;
    const std::int32_t s = Side.States[i];
    // Midpoints only steer the walk and are no corners of the result, so they stay out of the
    // ring.
    if (s < kMidInside && !PointsCoincide(Side.Points[i], Ring.Points.back(), Tol)) {
      if (Ring.RetracesEdge(Ring.Points.back(), Side.Points[i], Tol)) {
        Ring.Closed = Ring.Dropped = true;
        return true;
      }
      Ring.Points.push_back(Side.Points[i]);
    }
    // Inside points are used up by the walk; crossings keep their state, because other rings may
    // need them.
    if (s > kCrossing) Side.States[i] = -s;
    Pos = static_cast<std::int32_t>(i);
  }
  if (Ring.Points.size() >= 2 && PointsCoincide(Ring.Points.back(), Ring.Points.front(), Tol)) Ring.Closed = true;
  return true;
}

void RemoveDuplicatePoints(TXYPolygon& Ring, double Tol) {
  TXYPolygon kept;
  for (const TXYPt& p : Ring)
    if (kept.empty() || !PointsCoincide(kept.back(), p, Tol)) kept.push_back(p);
  while (kept.size() > 1 && PointsCoincide(kept.back(), kept.front(), Tol)) kept.pop_back();
  Ring = std::move(kept);
}

// A ring that visits a place twice is cut there. With vertices 0 to 6 where 1 and 4 coincide, 1,
// 2, 3 go out as a piece and 4, 5, 6, 0 are searched again; what remains without a repeat goes out
// last.
void SplitAtRepeatedVertices(TXYPolygon Ring, double Tol, TXYPolygons& Out) {
  bool repeats = Ring.size() > 1 && PointsCoincide(Ring.back(), Ring.front(), Tol);
  for (std::size_t i = 0; i + 1 < Ring.size() && !repeats; ++i) repeats = PointsCoincide(Ring[i], Ring[i + 1], Tol);
  if (repeats) RemoveDuplicatePoints(Ring, Tol);
  for (bool found = true; found && !Ring.empty();) {
    found = false;
    const std::size_t n = Ring.size();
    for (std::size_t i = 0; i < n && !found; ++i)
      for (std::size_t step = 1; step < n; ++step) {
        const std::size_t k = (i + step) % n;
        if (!PointsCoincide(Ring[k], Ring[i], Tol)) continue;
        TXYPolygon piece, rest;
        for (std::size_t q = 0; q < step; ++q) piece.push_back(Ring[(i + q) % n]);
        for (std::size_t q = 0; q < n - step; ++q) rest.push_back(Ring[(k + q) % n]);
        Out.push_back(std::move(piece));
        Ring = std::move(rest);
        found = true;
        break;
      }
  }
  if (!Ring.empty()) Out.push_back(std::move(Ring));
}

}  // namespace

TXYPolygons IntersectPolygons(const TXYPolygon& A, const TXYPolygon& B, double Tol) {
  TXYPolygons result;
  if (A.empty() || B.empty()) return result;
  const TXYSegment boxA = PolygonBox(A), boxB = PolygonBox(B);
  if (A.size() < 3 || B.size() < 3 || !BoxesOverlap(boxA, boxB, Tol)) return result;
  // With both copies counter-clockwise the inside lies to the left on each, so a walk can change
  // outlines without turning back.
  const TXYPolygon a = OrientPolygon(1, A), b = OrientPolygon(1, B);
  TSide sa, sb;
  CollectIntersections(a, b, Tol, sa, sb);
  if (sa.Size() == 0 && sb.Size() == 0) {
    // Without any crossing one vertex decides for its whole polygon.
    if (PointInPolygon(A[0], B, boxB, Tol)) result.push_back(A);
    else if (PointInPolygon(B[0], A, boxA, Tol)) result.push_back(B);
    return result;
  }
  MergeIntersections(a, sa);
  MergeIntersections(b, sb);
  ClassifyVertices(sa, B, boxB, Tol);
  ClassifyVertices(sb, A, boxA, Tol);
  if (!HasOutside(sa)) return {A};
  if (!HasOutside(sb)) return {B};
  if (OnlyTouch(sb, A, B, Tol)) return result;

  std::int32_t posA = -1, posB = -1, start = -1;
  while (true) {
    start = FindTraversalStart(sa, start);
    if (start < 0) break;
    TRing ring;
    ring.Points.push_back(sa.Points[static_cast<std::size_t>(start)]);
    // Every walk passes at least one point of a finite list; a ring that has not closed after
    // passing every point twice never will.
    for (std::size_t walks = 0;; ++walks) {
      if (walks > 2 * (sa.Size() + sb.Size())) {
        ring.Dropped = true;
        break;
      }
      // For squares (0, 0)-(2, 2) and (1, 1)-(3, 3) the ring starts at (2, 1); the walk on A adds
      // (2, 2) and (1, 2), the walk on B adds (1, 1) and (2, 1) and closes it. The next start, (1,
      // 2), finds A going outside and B already walked, so neither side moves and its ring is
      // discarded below.
      const bool movedA = WalkBoundary(sa, posA, ring, Tol);
      bool movedB = false;
      if (!ring.Closed) movedB = WalkBoundary(sb, posB, ring, Tol);
      if (ring.Closed || (!movedA && !movedB)) break;
    }
    // Without this the same start would be found again and the outer loop would not end.
    sa.States[static_cast<std::size_t>(start)] = -sa.States[static_cast<std::size_t>(start)];
    if (ring.Dropped || ring.Points.size() <= 2 || !PointsCoincide(ring.Points.back(), ring.Points.front(), Tol))
      continue;
    if (PolygonOrientation(ring.Points) != 3) SplitAtRepeatedVertices(std::move(ring.Points), Tol, result);
  }
  return result;
}

}  // namespace velt::plate
