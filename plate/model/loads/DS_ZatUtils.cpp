/*
 * Reduces distributed plate loads to statically equivalent point forces, placed either where the
 * moments put them or on neighbouring chain points by the lever rule. An area load enters through
 * LinearAreaResultants, which fits its plane, splits off a uniform part when the sign changes and
 * passes both parts to LinearLoadResultant; that function sums signed trapezoids below the
 * polygon's edges, with AddWedge supplying the sloping share. Free line loads are first clipped to
 * the element by Crossings. Loads along a chain work on TChain's cumulative positions, and the two
 * partial kernels share PartialWalk, differing in the callback that computes one segment's shares.
 */
#include "DS_ZatUtils.h"

#include "FConst.h"
#include "HXGeom2D.h"
#include "HXMath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace velt::plate {

VELT_DEFINE_CLASS(TVysledniceBod, TVeltObject)
VELT_DEFINE_CLASS(TVysledniceUzel, TVeltObject)

namespace {

constexpr const char* kUnit = "DS_ZatUtils";

// The list may start at a base index other than 0; the vector is zero-based, so whoever needs
// chain indices back must add the base again, as TChain::IndexOf does.
std::vector<TXYPt> PointsOf(const TXYPtList& List) {
  std::vector<TXYPt> points;
  points.reserve(static_cast<std::size_t>(List.GetCount()));
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) points.push_back(List.GetPoint(i));
  return points;
}

// Shoelace sum, positive for a counterclockwise polygon: the unit square (0,0), (1,0), (1,1),
// (0,1) gives 2 / 2 = 1. LinearLoadResultant relies on this sign to orient its edges.
double SignedAreaOf(const std::vector<TXYPt>& P) {
  double s = 0;
  for (std::size_t i = 0; i < P.size(); ++i) {
    const TXYPt& a = P[i];
    const TXYPt& b = P[(i + 1) % P.size()];
    s += a.X * b.Y - b.X * a.Y;
  }
  return s / 2;
}

void AddPoint(TWRCollection& List, double X, double Y, double Value) {
  List.Add(std::make_unique<TVysledniceBod>(X, Y, Value));
}

TXYPt Lerp(const TXYPt& A, const TXYPt& B, double T) { return {A.X + (B.X - A.X) * T, A.Y + (B.Y - A.Y) * T}; }

// The wedge of a linear load over the triangle (O, P, Q) whose value is lowest at O.
void AddWedge(const TXYPt& O, double VO, const TXYPt& P, double VP, const TXYPt& Q, double VQ, double Sigma,
              double& F, double& Mx, double& My) {
  // Heights above the value at O. As O is the lowest corner neither is negative, so a sum near
  // zero means there is no slope to add, and the division below is avoided.
  const double hP = VP - VO, hQ = VQ - VO;
  if (std::fabs(hP + hQ) <= 1e-12) return;
  // A trapezoid corner lying on the axis makes two of its corners coincide; P and Q would then
  // define no line to measure the distance from.
  if (P.X == Q.X && P.Y == Q.Y) return;
  // The wedge is a pyramid with its apex at O and an upright trapezoid of heights hP and hQ
  // standing on PQ as its base. S is the base's centroid projected onto PQ: with hP = 3 and hQ =
  // 0, t is 2/3, two thirds of the way from Q to P.
  const double t = (2 * hP + hQ) / (hP + hQ) / 3;
  const TXYPt S = Lerp(Q, P, t);
  // A pyramid's centroid lies a quarter of the way from its base to the apex.
  const TXYPt W = Lerp(S, O, 0.25);
  double d = 0;
  PtLineDistance(P, Q, O, d);
  // Volume as base area times height over three, where d is the distance of O from the line PQ.
  const double R = PtDistance(P, Q) * (hP + hQ) / 2 * d / 3;
  F += Sigma * R;
  // My gathers force times Y and Mx force times X, so dividing them by F gives the matching
  // coordinate directly.
  My += Sigma * R * W.Y;
  Mx += Sigma * R * W.X;
}

// Crossings of the segment S-E with the element: exactly two, or none.
bool Crossings(const THXPolygon& Element, const TXYPt& S, const TXYPt& E, TXYPt& Q1, TXYPt& Q2) {
  THXPolygon element(std::span<const TXYPt>(PointsOf(Element)));
  const bool convex = element.IsConvex();
  std::unique_ptr<TXYPtList> found;
  LinePolygonIntersections(element, S, E, 1, found, convex ? 1 : 0);
  if (!found) return false;
  std::vector<TXYPt> points = PointsOf(*found);
  // A line through a corner can be reported once per adjoining side. Sorting along the line brings
  // equal points together so that comparing neighbours is enough; Y is the key when the X values
  // agree within 1e-10 and could not order the points.
  if (points.size() > 2) {
    bool sameX = true;
    for (const TXYPt& p : points) sameX = sameX && std::fabs(p.X - points[0].X) <= 1e-10;
    std::stable_sort(points.begin(), points.end(),
                     [sameX](const TXYPt& a, const TXYPt& b) { return sameX ? a.Y < b.Y : a.X < b.X; });
    // Runs from the back so that an erase does not shift the pairs still to be compared.
    for (std::size_t i = points.size() - 1; i > 0; --i)
      if (SameXYPoint(points[i], points[i - 1])) points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
    if (points.size() > 2) RaiseInternalError(kUnit, 3);
  }
  // A line that only touches the element can end with one point and then carries no load. Two
  // coincident points do pass here, and the callers drop them through their zero length.
  if (points.size() != 2) return false;
  Q1 = points[0];
  Q2 = points[1];
  return true;
}

// Segment k of a chain: its end points' positions along the chain and its length.
struct TChain {
  std::vector<TXYPt> P;
  std::vector<double> s;  // position of every point
  std::int32_t Base = 0;
  // Positions start at 0 and accumulate: segments of length 2 and 3 give s = 0, 2, 5. A chain of
  // one point has no segments and length 0.
  explicit TChain(const TXYPtList& Chain) : P(PointsOf(Chain)), Base(Chain.GetBaseIndex()) {
    s.resize(P.size());
    for (std::size_t i = 1; i < P.size(); ++i) s[i] = s[i - 1] + PtDistance(P[i - 1], P[i]);
  }
  std::size_t Segments() const { return P.empty() ? 0 : P.size() - 1; }
  double Length() const { return s.empty() ? 0 : s.back(); }
  std::int32_t IndexOf(std::size_t i) const {
    // Added in 64 bits so that an index beyond the 32-bit range is detected instead of wrapping.
    const std::int64_t index = std::int64_t{Base} + static_cast<std::int64_t>(i);
    if (index > std::numeric_limits<std::int32_t>::max()) throw std::overflow_error("Integer overflow");
    return static_cast<std::int32_t>(index);
  }
};

void AddShare(TWRCollection& List, std::int32_t Index, double Value) {
  List.Add(std::make_unique<TVysledniceUzel>(Index, Value));
}

// The lever rule: R at DA from the segment's start and DB from its end, of length H.
void Lever(double R, double DA, double DB, double H, double& Start, double& End) {
  Start += R * DB / H;
  End += R * DA / H;
}

// A linear load from G0 to G1 over a length O that starts U0 after the segment's start and ends
// U1 before its end: its shares at the segment's two points.
void LinearShares(double G0, double G1, double O, double U0, double U1, double H, double& Start, double& End) {
  // Without a sign change one resultant at the trapezoid's centroid is enough: G0 = 0, G1 = 6, O =
  // 3 give R = 9 at 2 from the loaded start.
  if (G0 * G1 >= 0) {
    const double R = O * (G0 + G1) / 2;
    // With equal signs G0 + G1 is zero only when both are zero, so this return also protects the
    // divisions by that sum.
    if (R == 0) return;
    Lever(R, U0 + O * (G0 + 2 * G1) / (3 * (G0 + G1)), U1 + O * (G1 + 2 * G0) / (3 * (G0 + G1)), H, Start, End);
    return;
  }
  // The load crosses zero after l0, leaving two triangles of opposite sign, each acting a third of
  // its length from its loaded end. G0 = -2, G1 = 4, O = 3 give l0 = 1 and l1 = 2, hence -1 at 1/3
  // and 4 at 7/3 from the loaded start.
  const double l0 = O * std::fabs(G0) / (std::fabs(G0) + std::fabs(G1));
  const double l1 = O * std::fabs(G1) / (std::fabs(G0) + std::fabs(G1));
  Lever(G0 * l0 / 2, U0 + l0 / 3, U1 + l1 + 2 * l0 / 3, H, Start, End);
  Lever(G1 * l1 / 2, U0 + l0 + 2 * l1 / 3, U1 + l1 / 3, H, Start, End);
}

// The walk of a load over the stretch [A, A + L]: Shares gives the two shares of the loaded part
// of one segment (its unloaded lengths U0 at the start and U1 at the end).
template <class SharesOf>
std::unique_ptr<TWRCollection> PartialWalk(const TXYPtList& Chain, double L, double A, double* Dropped, SharesOf Shares) {
  auto result = NewCollection();
  const TChain c(Chain);
  const double total = c.Length();
  // Adds the length before the chain to the length beyond it: A = -1, L = 3 on a chain of length
  // 1.5 drops 1 + 0.5.
  if (Dropped) *Dropped = std::max(0.0, std::min(A + L, 0.0) - A) + std::max(0.0, A + L - std::max(A, total));
  double carry = 0;
  bool loaded = false;
  for (std::size_t k = 0; k < c.Segments(); ++k) {
    const double s0 = c.s[k], s1 = c.s[k + 1], h = s1 - s0;
    if (s1 <= A) continue;
    const double u0 = A > s0 ? A - s0 : 0;
    const bool ends = A + L <= s1;
    const double u1 = ends ? s1 - (A + L) : 0;
    double start = 0, end = 0;
    Shares(s0, s1, u0, u1, h - u0 - u1, h, start, end);
    AddShare(*result, c.IndexOf(k), carry + start);
    carry = end;
    loaded = true;
    if (ends) {
      AddShare(*result, c.IndexOf(k + 1), carry);
      return result;
    }
  }
  // Reached when the stretch runs past the chain's end: the last point still has to receive the
  // pending end share. If no segment was loaded, the result stays empty.
  if (loaded && carry != 0) AddShare(*result, c.IndexOf(c.Segments()), carry);
  return result;
}

}  // namespace

std::unique_ptr<TWRCollection> UniformAreaResultants(const THXPolygon& Piece, double Q) {
  TXYPt centre{};
  if (Piece.Centroid(centre) != 0) RaiseInternalError(kUnit, 1);
  auto result = NewCollection();
  AddPoint(*result, centre.X, centre.Y, Piece.Area() * Q);
  return result;
}

TLinearResultant LinearLoadResultant(const TXYPtList& Polygon, std::span<const double> VertexValues, double Cx,
                                     double Cy, double C0) {
  std::vector<TXYPt> p = PointsOf(Polygon);
  TLinearResultant r;
  if (p.empty()) return r;
  // The edge signs below assume counterclockwise order, so a clockwise polygon is reversed first.
  if (SignedAreaOf(p) < 0) std::reverse(p.begin(), p.end());
  // Starting at 0 means that only negative coordinates cause a shift. Afterwards no vertex lies
  // below y = 0, so a trapezoid between an edge and the axis cannot cross itself.
  double minX = 0, minY = 0;
  for (const TXYPt& v : p) {
    minX = std::min(minX, v.X);
    minY = std::min(minY, v.Y);
  }
  const double ox = -minX, oy = -minY;
  for (TXYPt& v : p) v = {v.X + ox, v.Y + oy};
  // Flipping the plane and later the force leaves the point unchanged, since it is a ratio of
  // moment to force.
  const bool negated = std::any_of(VertexValues.begin(), VertexValues.end(), [](double v) { return v < 0; });
  if (negated) Cx = -Cx, Cy = -Cy, C0 = -C0;
  // Takes shifted coordinates and undoes the shift, because the coefficients belong to the
  // caller's system.
  auto value = [&](const TXYPt& q) { return (q.X - ox) * Cx + (q.Y - oy) * Cy + C0; };

  double F = 0, Mx = 0, My = 0;
  for (std::size_t k = 0; k < p.size(); ++k) {
    const TXYPt& K = p[k];
    const TXYPt& L = p[(k + 1) % p.size()];
    // A vertical edge encloses no area with the axis.
    if (K.X == L.X) continue;
    const TXYPt& left = K.X < L.X ? K : L;
    const TXYPt& right = K.X < L.X ? L : K;
    // Counterclockwise corners of the area between the edge and the axis. The load is integrated
    // as a prism of the lowest corner value plus two wedges that fan out from that corner.
    const TXYPt t[4] = {{left.X, 0}, {right.X, 0}, right, left};
    double v[4];
    int o = 0;
    for (int i = 0; i < 4; ++i) {
      v[i] = value(t[i]);
      if (v[i] < v[o]) o = i;
    }
    const THXPolygon trapezoid(std::span<const TXYPt>(t, 4), 1);
    TXYPt G{};
    if (trapezoid.Centroid(G) != 0) continue;
    // In counterclockwise order upper edges run towards smaller X and add, while lower edges
    // subtract, which leaves just the polygon's inside.
    const double sigma = K.X > L.X ? 1.0 : -1.0;
    const double R = trapezoid.Area() * v[o];
    F += sigma * R;
    My += sigma * R * G.Y;
    Mx += sigma * R * G.X;
    if (Cx == 0 && Cy == 0) continue;
    const int x = (o + 1) % 4, y = (o + 2) % 4, z = (o + 3) % 4;
    AddWedge(t[o], v[o], t[x], v[x], t[y], v[y], sigma, F, Mx, My);
    AddWedge(t[o], v[o], t[y], v[y], t[z], v[z], sigma, F, Mx, My);
  }
  r.Force = F;
  // With no net force there is no point of application and X, Y carry no meaning;
  // LinearAreaResultants discards such a part.
  if (F != 0) {
    r.X = Mx / F;
    r.Y = My / F;
  }
  r.X -= ox;
  r.Y -= oy;
  if (negated) r.Force = -r.Force;
  return r;
}

std::unique_ptr<TWRCollection> LinearAreaResultants(const THXPolygon& Piece, const TXYPt& P1, double V1,
                                                    const TXYPt& P2, double V2, const TXYPt& P3, double V3) {
  double A = 0, B = 0, C = 0;
  // The fitted plane is A + B·x + C·y; the solver call returns the two slopes before the constant.
  if (!SolvePlane3({P1.X, P1.Y, V1}, {P2.X, P2.Y, V2}, {P3.X, P3.Y, V3}, B, C, A)) RaiseInternalError(kUnit, 2);
  auto result = NewCollection();
  std::vector<TXYPt> p = PointsOf(Piece);
  if (p.empty()) return result;
  double ymin = p[0].Y, xmin = p[0].X, xmax = p[0].X;
  for (const TXYPt& v : p) {
    ymin = std::min(ymin, v.Y);
    xmin = std::min(xmin, v.X);
    xmax = std::max(xmax, v.X);
  }
  // Moves the lowest vertex to y = 0, the axis the trapezoids of LinearLoadResultant reach down
  // to. A1 moves the plane's constant along, so the values stay the same.
  for (TXYPt& v : p) v.Y -= ymin;
  const double A1 = A + C * ymin;
  auto value = [&](double x, double y) { return A1 + B * x + C * y; };
  double max = 0, min = 0;
  auto take = [&](double v) {
    max = std::max(max, v);
    min = std::min(min, v);
  };
  std::vector<double> values;
  for (const TXYPt& v : p) {
    values.push_back(value(v.X, v.Y));
    take(values.back());
    // The trapezoids also cover the ground between the piece and its base line, so the load is
    // sampled below each vertex too.
    take(value(v.X, 0));
  }
  take(value(xmin, 0));
  take(value(xmax, 0));
  // max and min both start at 0, so their product is nonzero only when both signs occur. Values
  // from -2 to 4 give s = 2: one part from 0 to 6 and a uniform one of -2. Unsplit, opposite loads
  // could nearly cancel and push the point of application far outside the piece. With one sign s
  // is 0 and the second part vanishes.
  const double s = max * min != 0 ? -min : 0.0;
  const TXYPtList shifted{std::span<const TXYPt>(p)};
  std::vector<double> raised(values.size()), remainder(values.size(), -s);
  for (std::size_t i = 0; i < values.size(); ++i) raised[i] = values[i] + s;
  const TLinearResultant parts[2] = {LinearLoadResultant(shifted, raised, B, C, A1 + s),
                                     LinearLoadResultant(shifted, remainder, 0, 0, -s)};
  for (const TLinearResultant& part : parts)
    if (part.Force != 0) AddPoint(*result, part.X, part.Y + ymin, part.Force);
  return result;
}

std::unique_ptr<TWRCollection> UniformLineLoadResultants(const THXPolygon& Element, const TXYPt& S, const TXYPt& E,
                                                         double Q) {
  auto result = NewCollection();
  TXYPt q1{}, q2{};
  if (!Crossings(Element, S, E, q1, q2)) return result;
  const double value = Q * PtDistance(q1, q2);
  if (value != 0) AddPoint(*result, (q1.X + q2.X) / 2, (q1.Y + q2.Y) / 2, value);
  return result;
}

std::unique_ptr<TWRCollection> LinearLineLoadResultants(const THXPolygon& Element, const TXYPt& S, const TXYPt& E,
                                                        double Vs, double Ve) {
  auto result = NewCollection();
  TXYPt q1{}, q2{};
  if (!Crossings(Element, S, E, q1, q2)) return result;
  // Interpolates along the larger coordinate difference, so the divisor is not the near-zero one
  // of an almost vertical or horizontal line.
  const bool byX = std::fabs(E.X - S.X) > std::fabs(E.Y - S.Y);
  auto g = [&](const TXYPt& Q) {
    return byX ? Vs + (Ve - Vs) * (Q.X - S.X) / (E.X - S.X) : Vs + (Ve - Vs) * (Q.Y - S.Y) / (E.Y - S.Y);
  };
  const double g1 = g(q1), g2 = g(q2), l = PtDistance(q1, q2);
  if (l == 0 || (q1.X == q2.X && q1.Y == q2.Y)) return result;
  if (g1 * g2 >= 0) {
    // Both ends zero would make the centroid fraction 0 / 0.
    if (g1 == 0 && g2 == 0) return result;
    const double value = l * (g1 + g2) / 2;
    // Centroid of the trapezoid as a fraction of the way from q1 to q2: g1 = 0, g2 = 6 give 2/3.
    const double f = (g1 + 2 * g2) / 3 / (g1 + g2);
    double x = 0, y = 0;
    if (byX) {
      x = q1.X + f * (q2.X - q1.X);
      y = q2.X != q1.X ? q1.Y + (q2.Y - q1.Y) * (x - q1.X) / (q2.X - q1.X) : q1.Y + f * (q2.Y - q1.Y);
    } else {
      y = q1.Y + f * (q2.Y - q1.Y);
      x = q2.Y != q1.Y ? q1.X + (q2.X - q1.X) * (y - q1.Y) / (q2.Y - q1.Y) : q1.X + f * (q2.X - q1.X);
    }
    if (value != 0) AddPoint(*result, x, y, value);
    return result;
  }
  // Shares of the length on either side of the zero crossing. g1 = -1, g2 = 3, l = 4 give e = 0.25
  // and forces -0.5 and 4.5, whose sum 4 equals the whole load l · (g1 + g2) / 2. Each acts a
  // third of its triangle's length from its own end.
  const double e = std::fabs(g1) / (std::fabs(g1) + std::fabs(g2));
  const double e2 = std::fabs(g2) / (std::fabs(g1) + std::fabs(g2));
  const double first = l * g1 * e / 2, second = l * g2 * e2 / 2;
  const TXYPt a = Lerp(q1, q2, e / 3), b = Lerp(q2, q1, e2 / 3);
  if (first != 0) AddPoint(*result, a.X, a.Y, first);
  if (second != 0) AddPoint(*result, b.X, b.Y, second);
  return result;
}

std::unique_ptr<TWRCollection> LineForceToNodes(const TXYPtList& Chain, double F, double A) {
  auto result = NewCollection();
  // A position before the chain gives nothing; one beyond its end also leaves the result empty, as
  // no segment holds it.
  if (A < 0 || F == 0) return result;
  const TChain c(Chain);
  for (std::size_t k = 0; k < c.Segments(); ++k) {
    const double s1 = c.s[k + 1], h = s1 - c.s[k];
    if (A > s1) continue;
    double start = 0, end = 0;
    // On a segment of practically no length the lever rule would divide by almost zero, so the
    // force is halved.
    if (h < 1e-10) {
      start = end = F / 2;
    } else {
      const double dB = s1 - A;
      Lever(F, h - dB, dB, h, start, end);
    }
    if (start != 0) AddShare(*result, c.IndexOf(k), start);
    if (end != 0) AddShare(*result, c.IndexOf(k + 1), end);
    break;
  }
  return result;
}

std::unique_ptr<TWRCollection> LineUniformToNodes(const TXYPtList& Chain, double Q) {
  auto result = NewCollection();
  if (Q == 0) return result;
  const TChain c(Chain);
  // Sums per point first, so inner points get both neighbours' halves in one entry: segments 2 and
  // 4 with Q = 3 give 3, 9 and 6.
  std::vector<double> shares(c.P.size(), 0.0);
  for (std::size_t k = 0; k < c.Segments(); ++k) {
    const double h = c.s[k + 1] - c.s[k];
    shares[k] += Q * h / 2;
    shares[k + 1] += Q * h / 2;
  }
  for (std::size_t i = 0; i < shares.size(); ++i) AddShare(*result, c.IndexOf(i), shares[i]);
  return result;
}

std::unique_ptr<TWRCollection> LineTrapezoidToNodes(const TXYPtList& Chain, double Vs, double Ve) {
  auto result = NewCollection();
  const TChain c(Chain);
  const double T = c.Length();
  // T is the divisor of the interpolation below, so a chain without length has to leave here.
  if ((Vs == 0 && Ve == 0) || T <= 0) return result;
  std::vector<double> shares(c.P.size(), 0.0);
  for (std::size_t k = 0; k < c.Segments(); ++k) {
    const double s0 = c.s[k], s1 = c.s[k + 1], h = s1 - s0;
    if (h <= 0) continue;
    const double ga = Vs + (Ve - Vs) * s0 / T, gb = Vs + (Ve - Vs) * s1 / T;
    // The segment is loaded over its full length, so both unloaded lengths are 0.
    LinearShares(ga, gb, h, 0, 0, h, shares[k], shares[k + 1]);
  }
  for (std::size_t i = 0; i < shares.size(); ++i) AddShare(*result, c.IndexOf(i), shares[i]);
  return result;
}

std::unique_ptr<TWRCollection> LinePartialUniformToNodes(const TXYPtList& Chain, double Q, double L, double A,
                                                         double* Dropped) {
  if (Dropped) *Dropped = 0;
  if (A + L <= 0 || L <= 0 || Q == 0) {
    // The stretch lies wholly before the chain, so its full length counts as dropped; a zero load
    // reports 0.
    if (Dropped && L > 0 && Q != 0) *Dropped = L;
    return NewCollection();
  }
  return PartialWalk(Chain, L, A, Dropped,
                     [Q](double, double, double U0, double U1, double O, double H, double& Start, double& End) {
                       Lever(Q * O, U0 + O / 2, U1 + O / 2, H, Start, End);
                     });
}

std::unique_ptr<TWRCollection> LinePartialTrapezoidToNodes(const TXYPtList& Chain, double Vs, double Ve, double L,
                                                           double A, double* Dropped) {
  if (Dropped) *Dropped = 0;
  if (A + L <= 0 || L <= 0 || (Vs == 0 && Ve == 0)) {
    if (Dropped && L > 0 && !(Vs == 0 && Ve == 0)) *Dropped = L;
    return NewCollection();
  }
  return PartialWalk(Chain, L, A, Dropped,
                     [&](double S0, double S1, double U0, double U1, double O, double H, double& Start, double& End) {
                       // Vs and Ve belong to the ends of the stretch, not of the chain, so cutting
                       // the stretch does not reshape the load. With A = -1, L = 4, Vs = 0 and Ve
                       // = 8 the value at the chain's start is 2.
                       const double w0 = Vs + (Ve - Vs) * (S0 + U0 - A) / L;
                       const double w1 = Vs + (Ve - Vs) * (S1 - U1 - A) / L;
                       LinearShares(w0, w1, O, U0, U1, H, Start, End);
                     });
}

TXYPt NormalVector(const TXYPt& D, double M) {
  const double length = std::hypot(D.X, D.Y);
  // D = (3, 4) with M = 10 gives (8, -6); a negative M points to the opposite side.
  return {M * D.Y / length, -M * D.X / length};
}

}  // namespace velt::plate
