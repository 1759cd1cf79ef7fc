/*
 * Finds the axial force and moment that a round reinforced concrete section can resist in the
 * direction of a given load. Run builds the polygon, the bars and the limit strains, which the
 * member functions then read as shared state, so they give sound values only after that setup. A
 * state of the section is a pair of edge strains, Et at depth 0 and Eb at depth H_, with tension
 * positive. Eleven such states mark out the resistance boundary; the load's direction selects the
 * stretch between two neighbours, and bisection along it finds the matching state.
 */
#include "Pilota_Prurez.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace velt::pilota {

namespace {

constexpr double kRel = 1e-5;

int Sign(double V) { return V > 0 ? 1 : (V < 0 ? -1 : 0); }

// Area, first and second moment (of y) of a closed polygon, whatever its orientation.
struct TMoments {
  double A = 0, Sy = 0, Syy = 0;
};

// Expects the first vertex repeated at the end, since no edge is added to close the loop.
// Orientation only flips the common sign, so a negative area negates all three sums. The unit
// square resting on y = 0 gives A = 1, Sy = 0.5 and Syy = 1/3.
TMoments MomentsOf(const std::vector<TXYPt>& P) {
  TMoments m;
  for (std::size_t i = 0; i + 1 < P.size(); ++i) {
    const TXYPt& a = P[i];
    const TXYPt& b = P[i + 1];
    const double cross = a.X * b.Y - b.X * a.Y;
    m.A += cross / 2;
    m.Sy += (a.Y + b.Y) * cross / 6;
    m.Syy += (a.Y * a.Y + a.Y * b.Y + b.Y * b.Y) * cross / 12;
  }
  if (m.A < 0) m = TMoments{-m.A, -m.Sy, -m.Syy};
  return m;
}

// The part of a closed polygon on one side of the horizontal line y = Y (Below: y >= Y); the
// result is closed again. Vertices within a relative tolerance of the line count as on it.
std::vector<TXYPt> ClipY(const std::vector<TXYPt>& P, double Y, bool Below, double Scale) {
  std::vector<TXYPt> out;
  if (P.size() < 2) return out;
  const double tol = kRel * Scale;
  auto inside = [&](const TXYPt& q) { return Below ? q.Y >= Y - tol : q.Y <= Y + tol; };
  for (std::size_t i = 0; i + 1 < P.size(); ++i) {
    const TXYPt& a = P[i];
    const TXYPt& b = P[i + 1];
    const bool ia = inside(a), ib = inside(b);
    if (ia) out.push_back(a);
    // An edge that changes side adds its crossing point: from Y = 0.2 to 0.6 with the line at 0.3,
    // t is 0.25.
    if (ia != ib && std::fabs(b.Y - a.Y) > 0) {
      const double t = (Y - a.Y) / (b.Y - a.Y);
      out.push_back(TXYPt{a.X + t * (b.X - a.X), Y});
    }
  }
  // The loop emits only edge starts and crossings, so the closing vertex is missing unless the
  // last crossing already falls on the first point.
  if (!out.empty()) {
    const TXYPt& f = out.front();
    const TXYPt& l = out.back();
    if (std::fabs(f.X - l.X) > tol || std::fabs(f.Y - l.Y) > tol) out.push_back(f);
  }
  return out;
}

}  // namespace

TCircularSectionCheck::TCircularSectionCheck(const TSectionInput& Input) : In_(Input) {}

// The tolerance puts a strain a rounding error short of yield on the plateau. With Es = 200000 and
// fyd = 400, yield is at 0.002, and a strain of 0.001 gives 200. Bars in compression carry nothing
// unless CompressionSteel is set.
double TCircularSectionCheck::SteelStress(double E) const {
  if (E > 0) return E >= Eyd_ - kRel * std::fabs(Eyd_) ? In_.fyd : In_.Es * E;
  if (E == 0 || !In_.CompressionSteel) return 0.0;
  return E <= Eycd_ + kRel * std::fabs(Eycd_) ? -Fycd_ : In_.Es * E;
}

// Extends the line through Et at the top and kEsu at depth Yb_ down to the bottom edge, so the
// deepest bar sits exactly at its limit strain.
double TCircularSectionCheck::BottomFromDeepestBar(double Et) const { return Et + (kEsu - Et) * H_ / Yb_; }

double TCircularSectionCheck::TopFromShallowestBar(double Eb) const { return Eb + (kEsu - Eb) / (1 - Yt_ / H_); }

// Integrates the stresses for a linear strain profile, with M taken about the centroid depth Yc_
// and positive when tension lies below it. Between cuts the concrete stress is constant or linear,
// so the polygon moments give exact band integrals.
void TCircularSectionCheck::SectionForces(double Et, double Eb, double& N, double& M) const {
  N = M = 0;
  const double slope = (Et - Eb) / H_;  // the strain falls by slope per metre of depth
  auto strain = [&](double y) { return Et - slope * y; };
  // The depths where the concrete law changes: the neutral axis and the end of the elastic branch.
  std::vector<double> cuts{0.0, H_};
  if (std::fabs(slope) > 0)
    for (double e : {0.0, EcEl_}) {
      // With H_ = 1, Et = -0.0035, Eb = 0.0065 and EcEl_ = -0.001, the cuts fall at 0.35 and 0.25:
      // constant stress above 0.25, linear down to 0.35, none below.
      const double y = (Et - e) / slope;
      if (y > 0 && y < H_) cuts.push_back(y);
    }
  std::sort(cuts.begin(), cuts.end());
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double y1 = cuts[i], y2 = cuts[i + 1];
    if (y2 - y1 <= kRel * H_) continue;
    const double e = strain((y1 + y2) / 2);
    if (e >= 0) continue;  // no tension in concrete
    double a = -In_.fcd, b = 0;  // stress a + b y in the band
    if (e >= EcEl_) {
      a = In_.Ec * Et;
      b = -In_.Ec * slope;
    }
    const std::vector<TXYPt> band = ClipY(ClipY(Polygon_, y1, true, H_), y2, false, H_);
    // A closed band needs three corners plus the repeated first one.
    if (band.size() < 4) continue;
    const TMoments m = MomentsOf(band);
    N += a * m.A + b * m.Sy;
    M += a * (m.Sy - Yc_ * m.A) + b * (m.Syy - Yc_ * m.Sy);
  }
  for (const TXYPt& bar : Bars_) {
    const double s = SteelStress(strain(bar.Y));
    N += As_ * s;
    M += As_ * s * (bar.Y - Yc_);
  }
  N *= In_.Alpha;
  M *= In_.Alpha;
}

TCircularSectionCheck::TPoint TCircularSectionCheck::MakePoint(double Et, double Eb) const {
  TPoint p;
  p.Et = Et;
  p.Eb = Eb;
  SectionForces(Et, Eb, p.N, p.M);
  // N is multiplied by H_ to share the unit of M; n and m then form a unit vector that can be
  // compared with the load's direction whatever its size.
  const double size = std::hypot(p.N * H_, p.M);
  if (size > 0) {
    p.n = p.N * H_ / size;
    p.m = p.M / size;
  }
  return p;
}

// Narrows a bracket around the turning point of M while one edge stays at kEcu. Each round halves
// the bracket at the cost of two new states and stops once the moments at its ends agree, not when
// the strains do.
bool TCircularSectionCheck::FindMomentExtremum(bool TopFixed, double From, double To, TPoint& Point) const {
  auto at = [&](double x) { return TopFixed ? MakePoint(kEcu, x) : MakePoint(x, kEcu); };
  double lo = From, hi = To, mid = (From + To) / 2;
  TPoint plo = at(lo), phi = at(hi), pmid = at(mid);
  Point = pmid;
  for (int round = 0; std::fabs(plo.M - phi.M) > 1e-5; ++round) {
    if (round >= 100) return false;
    const double q1 = (lo + mid) / 2, q3 = (mid + hi) / 2;
    const TPoint p1 = at(q1), p3 = at(q3);
    Point = p3;
    // The signs show where M turns: moments 0, 3, 5, 4, 1 give +, +, -, so the middle half from q1
    // to q3 is kept.
    const int d1 = Sign(p1.M - plo.M), d2 = Sign(pmid.M - p1.M), d3 = Sign(p3.M - pmid.M);
    if (d1 != d2) {
      hi = mid, phi = pmid;
      mid = q1, pmid = p1;
    } else if (d2 != d3) {
      lo = q1, plo = p1;
      hi = q3, phi = p3;
    } else {
      lo = mid, plo = pmid;
      mid = q3, pmid = p3;
    }
  }
  return true;
}

TSectionResult TCircularSectionCheck::Run() {
  TSectionResult result;
  const double R = In_.d / 2;
  // The 24-gon from the top, vertices every 15 degrees, the second half mirrored.
  Polygon_.clear();
  std::array<TXYPt, 13> half{};
  for (int k = 0; k <= 12; ++k) {
    const double t = k * M_PI / 12;
    half[static_cast<std::size_t>(k)] = TXYPt{R * std::sin(t), R * (1 - std::cos(t))};
  }
  for (int k = 0; k <= 12; ++k) Polygon_.push_back(half[static_cast<std::size_t>(k)]);
  for (int k = 11; k >= 1; --k) Polygon_.push_back(TXYPt{-half[static_cast<std::size_t>(k)].X, half[static_cast<std::size_t>(k)].Y});
  Polygon_.push_back(Polygon_.front());

  // The section holds one to a hundred bars; a count read from a damaged file beyond that is no
  // reinforcement this check can take.
  if (!(In_.n >= 1 && In_.n < 101)) {
    result.Code = kSectionNoBar;
    return result;
  }
  const auto count = static_cast<std::int32_t>(std::trunc(In_.n));
  const double rs = R - (In_.Cover + In_.Phi / 2);
  Bars_.clear();
  for (std::int32_t i = 1; i <= count; ++i) {
    const double t = 2 * M_PI * i / count;
    Bars_.push_back(TXYPt{rs * std::cos(t), R - rs * std::sin(t)});
  }
  As_ = M_PI * In_.Phi * In_.Phi / 4;
  if (!(In_.Ec >= 0.1 && In_.fcd >= 0.1 && In_.Es >= 0.1 && In_.fyd >= 0.1) || !(In_.d > 0) || !(rs > 0)) {
    result.Code = kSectionBadMaterial;
    return result;
  }
  EcEl_ = -In_.fcd / In_.Ec;
  Eyd_ = In_.fyd / In_.Es;
  Fycd_ = In_.CompressionSteel ? In_.fycd : 0.0;
  Eycd_ = In_.CompressionSteel ? -In_.fycd / In_.Es : 0.0;

  const TMoments m = MomentsOf(Polygon_);
  Ac_ = m.A;
  Yc_ = m.Sy / m.A;
  double ymin = Polygon_.front().Y, ymax = ymin;
  for (const TXYPt& p : Polygon_) ymin = std::min(ymin, p.Y), ymax = std::max(ymax, p.Y);
  H_ = ymax - ymin;
  Yt_ = Bars_.front().Y, Yb_ = Yt_;
  for (const TXYPt& b : Bars_) Yt_ = std::min(Yt_, b.Y), Yb_ = std::max(Yb_, b.Y);
  // With one or two bars all lie at mid-depth; Yt_ = 0 then makes TopFromShallowestBar return kEsu
  // for the top edge itself.
  if (Yb_ - Yt_ <= 1e-5) Yt_ = 0;

  // Floor for the compressive force, applied to the result at the end.
  NMin_ = In_.Alpha * (-0.8 * Ac_ * In_.fcd - count * As_ * Fycd_);

  const TPoint s1 = MakePoint(Eyd_, BottomFromDeepestBar(Eyd_));
  const TPoint s2 = MakePoint(0, BottomFromDeepestBar(0));
  const TPoint s3 = MakePoint(kEcu, BottomFromDeepestBar(kEcu));
  const TPoint s4 = MakePoint(kEcu, 0);
  const TPoint s5 = MakePoint(kEcu, kEcu);
  const TPoint s6 = MakePoint(0, kEcu);
  const TPoint s7 = MakePoint(TopFromShallowestBar(kEcu), kEcu);
  const TPoint s8 = MakePoint(TopFromShallowestBar(0), 0);
  const TPoint s9 = MakePoint(TopFromShallowestBar(Eyd_), Eyd_);
  TPoint x1, x2;
  if (!FindMomentExtremum(true, s3.Eb, s4.Eb, x1) || !FindMomentExtremum(false, s6.Et, s7.Et, x2)) {
    result.Code = kSectionNoExtremum;
    return result;
  }
  // Order matters: segment k runs from point k to k + 1, counted from 1. Segments 1-2 hold the
  // deepest bar at kEsu, 3-5 the top at kEcu, 6-8 the bottom at kEcu, and 9-10 the shallowest bar
  // at kEsu.
  Points_ = {s1, s2, s3, x1, s4, s5, s6, x2, s7, s8, s9};

  // The load's direction; a load of nothing has none and meets no resistance.
  if (std::fabs(In_.NEd) <= 1e-5 && std::fabs(In_.MEd) <= 1e-5) return result;
  const double size = std::hypot(In_.NEd * H_, In_.MEd);
  const double nE = In_.NEd * H_ / size, mE = In_.MEd / size;
  auto P = [&](int k) -> const TPoint& { return Points_[static_cast<std::size_t>(k - 1)]; };

  int quadrant = 0;
  if (mE >= 0 && nE >= 0)
    quadrant = mE == 0 && P(1).m < 0 ? 4 : 1;
  else if (mE >= 0)
    quadrant = 2;
  else if (nE < 0)
    quadrant = 3;
  else
    quadrant = 4;
  int segment = 0;
  // Later tests override earlier ones, so their order is part of the logic. In quadrant 1, mE =
  // 0.9 against P(1).m = 0.3 and P(2).m = 0.8 ends on segment 2, unless nE then lies below P(3).n.
  switch (quadrant) {
    case 1:
      segment = 9;
      if (mE > P(10).m) segment = 10;
      if (mE > P(1).m) segment = 1;
      if (mE > P(2).m) segment = 2;
      if (nE < P(3).n) segment = 3;
      break;
    case 2:
      segment = 2;
      if (nE < P(3).n) segment = 3;
      if (nE < P(4).n) segment = 4;
      if (mE < P(5).m) segment = 5;
      if (mE < P(6).m) segment = 6;
      break;
    case 3:
      segment = 9;
      if (nE < P(9).n) segment = 8;
      if (nE < P(8).n) segment = 7;
      if (mE > P(7).m) segment = 6;
      if (mE > P(6).m) segment = 5;
      break;
    default:
      segment = 2;
      if (mE < P(2).m) segment = 1;
      if (mE < P(11).m) segment = 10;
      if (mE < P(10).m) segment = 9;
      if (nE < P(9).n) segment = 8;
      break;
  }

  // Along the segment one edge strain varies and the other follows; the residual compares one
  // component of the direction with the load's.
  bool varyTop = false;
  // Near pure axial force n barely moves: m going from 0 to 0.001 shifts n by only 5e-7, far under
  // the 1e-5 tolerance, so m is compared beside uniform compression.
  bool compareM = false;
  std::function<TPoint(double)> state;
  if (segment <= 2) {
    varyTop = true;
    compareM = quadrant == 4;
    state = [&](double x) { return MakePoint(x, BottomFromDeepestBar(x)); };
  } else if (segment <= 5) {
    compareM = segment == 5;
    state = [&](double x) { return MakePoint(kEcu, x); };
  } else if (segment <= 8) {
    varyTop = true;
    compareM = segment == 6;
    state = [&](double x) { return MakePoint(x, kEcu); };
  } else {
    compareM = segment == 9 && quadrant == 1;
    state = [&](double x) { return MakePoint(TopFromShallowestBar(x), x); };
  }
  auto residual = [&](const TPoint& p) { return compareM ? p.m - mE : p.n - nE; };
  const TPoint& a = P(segment);
  const TPoint& b = P(segment + 1);
  // lo and hi name the segment's ends, not an order: segment 1 runs from Eyd_ down to 0. The
  // bisection relies only on the residual's sign at the hi end.
  double lo = varyTop ? a.Et : a.Eb, hi = varyTop ? b.Et : b.Eb;
  double rhi = residual(b);
  for (int halving = 0; halving < 200; ++halving) {
    const double mid = (lo + hi) / 2;
    const TPoint p = state(mid);
    const double r = residual(p);
    if (std::fabs(r) <= 1e-5) {
      double N = p.N, M = p.M;
      if (N < 0 && N < NMin_) {
        // Scaling M before N is overwritten keeps the load's direction: N = -1000, M = 200 with a
        // floor of -800 becomes -800 and 160.
        M *= NMin_ / N;
        N = NMin_;
      }
      result.NRd = N;
      result.MRd = M;
      result.Et = p.Et;
      result.Eb = p.Eb;
      return result;
    }
    if (Sign(r) == Sign(rhi))
      hi = mid, rhi = r;
    else
      lo = mid;
  }
  result.Code = kSectionNoResistance;
  return result;
}

// Builds a new checker for each call, so no geometry or points carry over between sections.
TSectionResult CheckCircularSection(const TSectionInput& Input) {
  TCircularSectionCheck check(Input);
  return check.Run();
}

}  // namespace velt::pilota
