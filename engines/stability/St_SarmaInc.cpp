/*
 * Finds the factor F at which a mass, cut into slices by planes that may lean, has a critical
 * horizontal coefficient Kc(F) equal to the wanted one, then lowers F by tilting the planes and
 * moving the surface's points. Analyse drives the run: Prepare builds planes and slices, Solve
 * finds F, OptimizePlanes tilts and SearchPolygon moves points. The solver knows the polygon only
 * as an IKcSource. Planes and slices count from 1, slice i lying between planes i and i+1, and a
 * changed plane needs both its slices rebuilt before the next Solve. Kc rewrites the forces that
 * Admissible reads, so Admissible speaks for the last factor tried.
 */
#include "St_SarmaInc.h"

#include "ComUtils.h"
#include "KVTypes.h"
#include "WRSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace velt::stab {

namespace {

constexpr char kUnit[] = "St_SarmaInc";
// Radians per degree: angles given in degrees are multiplied by it, radians divided by it.
constexpr double kDeg = std::numbers::pi / 180.0;
constexpr int kStrips = 30;
constexpr int kSamples = 30;
// A solve that restarts this often has a Kc curve it cannot follow: it gives up rather than
// climbing for ever.
constexpr int kMaxRestarts = 200;

double Dist(const TXYPt& A, const TXYPt& B) { return std::hypot(B.X - A.X, B.Y - A.Y); }

TXYPt Lerp(const TXYPt& A, const TXYPt& B, double T) { return TXYPt{A.X + T * (B.X - A.X), A.Y + T * (B.Y - A.Y)}; }

// Solves A + t(B-A) = C + u(D-C); both parameters must lie in 0..1, so touching ends count as
// meeting. Parallel segments, even overlapping ones, count as not meeting, and P is written only
// on success. For (0,0)-(2,0) and (1,-1)-(1,1), den is 4, t and u are 0.5 and P is (1,0).
bool SegmentsMeet(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, TXYPt& P) {
  const double rx = B.X - A.X, ry = B.Y - A.Y, sx = D.X - C.X, sy = D.Y - C.Y;
  const double den = rx * sy - ry * sx;
  if (std::fabs(den) < 1e-14) return false;
  const double qx = C.X - A.X, qy = C.Y - A.Y;
  const double t = (qx * sy - qy * sx) / den, u = (qx * ry - qy * rx) / den;
  if (t < 0 || t > 1 || u < 0 || u > 1) return false;
  P = TXYPt{A.X + t * rx, A.Y + t * ry};
  return true;
}

// Insertion sort in place, ascending; equal values keep their order, and N of 0 or 1 changes
// nothing.
void SortSmall(double* V, int N) {
  for (int i = 1; i < N; ++i) {
    const double v = V[i];
    int j = i - 1;
    while (j >= 0 && V[j] > v) {
      V[j + 1] = V[j];
      --j;
    }
    V[j + 1] = v;
  }
}

}  // namespace

// ---- Solver ------------------------------------------------------------------------------------

double TSarmaSolver::Eval(IKcSource& Source, double F) {
  // Counts the call before making it, so an aborted evaluation is included. The throw leaves the
  // nested descent loops at once; Solve catches it and returns false.
  ++KcCalls;
  const double k = Source.Kc(F);
  if (Source.RegionProblem()) {
    Branches |= kRegionAbort;
    throw Abort{};
  }
  return k;
}

// Walks F downwards from the point in f2_/k2_, keeping the last two points and slopes. It goes on
// while Kc is still below the target and the curve gets steeper, that is, while the negative slope
// sigma_ keeps falling. The caller must have set f2_, k2_ and sigma_, since they become the
// previous point on the first step.
TSarmaSolver::Descent TSarmaSolver::Descend(IKcSource& Source, bool Variable, double Fixed, std::int32_t MaxSteps,
                                            std::int32_t& Steps) {
  Steps = 0;
  for (;;) {
    f1_ = f2_;
    k1_ = k2_;
    sigmap_ = sigma_;
    double step = Fixed;
    if (Variable) {
      // The variable step shrinks as F falls: from 1.8 it runs 1.6, 1.4 and so on to 0.2, then
      // stays at 0.1. The shrunken h_ outlives the descent and sets the size of the later quarter
      // steps.
      h_ = h_ <= 0.39 ? 0.1 : h_ - 0.2;
      step = h_;
    }
    f2_ = f1_ - step;
    k2_ = Eval(Source, f2_);
    sigma_ = (k2_ - k1_) / (f2_ - f1_);
    ++Steps;
    // Reaching the target is tested before flattening, so a step that does both reports Crossed.
    if (!(k2_ < kh_ && sigma_ < sigmap_)) return k2_ >= kh_ ? Descent::Crossed : Descent::Flattened;
    if (Steps >= MaxSteps) return Descent::TooLong;
  }
}

// Finds F with Kc(F) = Kh in three stages: a bracket far above the root, a stepwise descent along
// the curve, and a secant finish. Mode 1 starts without a guess and reports failure as false. Mode
// 2 starts from the known F0 and answers most failures with true and F0 + 5, a value that a caller
// looking for something lower than F0 turns down by itself; only an abort gives false.
bool TSarmaSolver::Solve(IKcSource& Source, std::int32_t Mode, double F0, double Kh, double& F) {
  if (Mode != 1 && Mode != 2) ::RaiseInternalError(kUnit, 2);
  Branches = 0;
  Restarts = 0;
  KcCalls = 0;
  Failure = false;
  kh_ = Kh;
  double s = Mode == 1 ? 5.0 : F0;
  h_ = Mode == 1 ? 1.8 : 1.4;
  try {
    for (;;) {
      bool bracketed = false;
      // Climbs by 6 until Kc is below the target and falls with F. Mode 1 first tries 11 and 9.2;
      // mode 2 with F0 = 1.5 tries 7.5 and 6.1.
      for (int c = 0; c < 33 && !bracketed; ++c) {
        s += 6;
        f1_ = s;
        k1_ = Eval(Source, f1_);
        f2_ = f1_ - h_;
        k2_ = Eval(Source, f2_);
        sigma_ = (k2_ - k1_) / (f2_ - f1_);
        bracketed = k1_ < kh_ && sigma_ < 0;
      }
      if (!bracketed) {
        Branches |= kBracketFailed;
        if (Mode == 1) {
          Failure = true;
          return false;
        }
        F = F0 + 5;
        return true;
      }
      Failure = false;

      bool restart = false, secant = false;
      std::int32_t steps = 0;
      const Descent d = Descend(Source, true, 0, 50, steps);
      if (d == Descent::TooLong) {
        Branches |= kDescentTooLong;
        restart = true;
      } else if (d == Descent::Crossed) {
        Branches |= kDescentCrossed;
        // Back to the last point short of the target, then on in quarter steps.
        f2_ = f1_;
        // Both the point and its slope must go back, because Descend takes f2_, k2_ and sigma_ as
        // its starting state.
        k2_ = k1_;
        sigma_ = sigmap_;
        const Descent fine = Descend(Source, false, h_ / 4, 10, steps);
        if (fine == Descent::TooLong) {
          Branches |= kFineTooLong;
          // Crossed or flattened, the last fine step counts only if the curve was still steepening
          // there; otherwise the re-steepening loop below looks for a better pair of points.
          restart = true;
        } else if (sigma_ < sigmap_) {
          Branches |= kFineCrossed;
          secant = true;
        } else {
          Branches |= kFineFlattened;
        }
      } else {
        Branches |= kDescentFlattened;
      }

      if (!restart && !secant) {
        // Re-steepening: a step up, then the quarter-step descent from the lower point.
        for (int c = 0; c < 30 && !restart && !secant; ++c) {
          f2_ = f1_;
          k2_ = k1_;
          // The new upper point lies h_ above the old one and the old one becomes the lower, so
          // the slope handed to Descend spans one full step.
          f1_ = f1_ + h_;
          k1_ = Eval(Source, f1_);
          sigma_ = (k2_ - k1_) / (f2_ - f1_);
          const Descent r = Descend(Source, false, h_ / 4, 10, steps);
          if (r == Descent::TooLong) {
            Branches |= kResteepTooLong;
            restart = true;
          } else if (r == Descent::Crossed) {
            Branches |= kResteepCrossed;
            secant = true;
          } else {
            // More than one step before flattening means the curve did steepen for a while, so the
            // next round looks closer with a step four times smaller.
            if (steps > 1) h_ /= 4;
            if (!(sigma_ < sigmap_)) {
              Branches |= kResteepFlattened;
              secant = true;
            }
          }
        }
        if (!secant) restart = true;
      }

      bool first_step = false;  // a restart of the secant stage, with the first step again
      if (!restart) {
        // The descent ended less than 2 below the bracket's start s, too near to it to be taken as
        // the root's neighbourhood. The search starts over from a higher s with a fresh step of
        // 1.4.
        if (s - 2 < f1_) {
          Branches |= kSecantTooHigh;
          h_ = 1.4;
          first_step = true;
        } else {
          // The interval of the last descent step is kept, because the secant steps overwrite f1_
          // and f2_ and its result must be checked against it.
          const double lo = std::min(f1_, f2_), hi = std::max(f1_, f2_);
          bool converged = false;
          for (int it = 0; it < 10 && !converged; ++it) {
            double fn = f2_ - (k2_ - kh_) * (f2_ - f1_) / (k2_ - k1_);
            // Kc divides by F, so a secant step to zero or below is pulled halfway back towards
            // f2_ until it is positive: from f2_ = 0.8, a step to -0.4 becomes 0.2.
            for (int halve = 0; fn < 1e-6 && halve < 64; ++halve) fn = (f2_ + fn) / 2;
            const double kn = Eval(Source, fn);
            f1_ = f2_;
            k1_ = k2_;
            f2_ = fn;
            k2_ = kn;
            converged = std::fabs(kn - kh_) < 1e-6;
          }
          if (!converged) {
            Branches |= kSecantNotConverged;
            // A root outside the last descent step may belong to another branch of the curve, so
            // it is accepted only between lo and hi.
            restart = true;
          } else if (f2_ >= lo && f2_ <= hi) {
            Branches |= kSecantConverged;
            F = f2_;
            return true;
          } else {
            Branches |= kSecantOutside;
            h_ = 1.4;
            first_step = true;
          }
        }
      }
      if (++Restarts > kMaxRestarts) {
        Branches |= kRestartLimit;
        if (Mode == 1) return false;
        F = F0 + 5;
        return true;
      }
      // Mode 2 gives up after one failed descent, which keeps the many trial solves of the
      // searches cheap. Only the two cases that reset the step to 1.4 may go round again.
      if (Mode == 2 && !first_step) {
        F = F0 + 5;
        return true;
      }
      // The bracket loop adds 6 first, so the next start is 1 above the last one: 11 is followed
      // by 12.
      s -= 5;
    }
  } catch (const Abort&) {
    return false;
  }
}

// ---- Polygon -----------------------------------------------------------------------------------

TSarmaPolygon::TSarmaPolygon(TStabSlope& Slope) : S(Slope) {}

// Takes over the points, with vertical planes, and builds all slices. The steps depend on each
// other: planes need the widths checked, and slices need the planes placed and the anchors' Active
// marks decided. Any code but kSarmaComputed means the polygon must not be solved.
std::int32_t TSarmaPolygon::Prepare(const std::vector<TXYPt>& Points) {
  P_ = Points;
  region_ = false;
  const std::int32_t n = Count();
  xmin_ = S.XMin;
  xmax_ = S.XMax;
  ylow_ = std::numeric_limits<double>::max();
  yhigh_ = std::numeric_limits<double>::lowest();
  auto take = [this](double x, double y) {
    xmin_ = std::min(xmin_, x);
    xmax_ = std::max(xmax_, x);
    ylow_ = std::min(ylow_, y);
    yhigh_ = std::max(yhigh_, y);
  };
  for (const TLine& line : S.Rozhrani)
    for (std::size_t k = 0; k < line.X.size(); ++k) take(line.X[k], line.Y[k]);
  for (const TXYPt& p : P_) take(p.X, p.Y);
  if (S.WaterKind == 1)
    for (std::size_t k = 0; k < S.Hpv.X.size(); ++k) take(S.Hpv.X[k], S.Hpv.Y[k]);

  // A slice narrower than the method's least width (two points at one x, or points out of order)
  // has no base to stand on: the polygon is refused as a whole instead of failing in a slice. A
  // refused polygon has no dividing planes, so the planes of an earlier polygon go first.
  planes_.clear();
  slices_.clear();
  // Written as a negated comparison so that a NaN x is refused too.
  for (std::size_t k = 0; k + 1 < P_.size(); ++k)
    if (!(P_[k + 1].X - P_[k].X >= 0.001) || !std::isfinite(P_[k].Y) || !std::isfinite(P_[k + 1].Y))
      return kSarmaRegion;

  // Everything is indexed from 1 and element 0 stays unused: five points give planes 1 to 5 and
  // slices 1 to 4.
  for (auto& scratch : k_) scratch.assign(n + 2, 0.0);
  planes_.assign(n + 1, TPlane{});
  slices_.assign(n, TSlice{});
  e_.assign(n + 1, 0.0);
  x_.assign(n + 1, 0.0);
  for (std::int32_t j = 1; j <= n; ++j) {
    TPlane& p = planes_[j];
    p.P = P_[j - 1];
    p.G = TXYPt{p.P.X, S.TerrainAt(p.P.X)};
    p.D = Dist(p.P, p.G);
  }
  // Only the inner planes are checked; the first and last carry no interslice force.
  for (std::int32_t j = 2; j <= n - 1; ++j)
    if (PlaneHitsRigid(j)) return kSarmaRigidPlane;
  DecideAnchors();
  if (!BuildAll()) return kSarmaRegion;
  return kSarmaComputed;
}

// Builds the polygon with vertical planes first, then leans the inner planes to the given tops.
// Tops holds one entry per point, as Tops() returns them; the entries of the two ends are ignored,
// and a short list leaves the remaining planes vertical.
std::int32_t TSarmaPolygon::Prepare(const std::vector<TXYPt>& Points, const std::vector<TXYPt>& Tops) {
  const std::int32_t code = Prepare(Points);
  if (code != kSarmaComputed) return code;
  const std::int32_t n = Count();
  for (std::int32_t j = 2; j <= n - 1 && j <= static_cast<std::int32_t>(Tops.size()); ++j) {
    TPlane& p = planes_[j];
    p.G = Tops[j - 1];
    // Delta is measured from the vertical and is positive when the plane leans right: a top 1 to
    // the right and 1 above the base point gives 45 degrees. The arguments are therefore x first,
    // then y.
    p.Delta = std::atan2(p.G.X - p.P.X, p.G.Y - p.P.Y);
    if (PlaneHitsRigid(j)) return kSarmaRigidPlane;
  }
  region_ = false;
  if (!BuildAll()) return kSarmaRegion;
  return kSarmaComputed;
}

// Samples the plane at the midpoints of 30 equal parts, or at one point when fewer than two
// interfaces exist. A NaN height means that the interface is absent at this x, so the region's
// bottom is the next interface below that is present.
bool TSarmaPolygon::PlaneHitsRigid(std::int32_t J) const {
  const TPlane& plane = planes_[J];
  const int samples = S.InterfaceCount() < 2 ? 1 : kSamples;
  double* ys = S.Scratch();
  for (int k = 0; k < samples; ++k) {
    const TXYPt p = Lerp(plane.P, plane.G, (k + 0.5) / samples);
    S.InterfacesAt(p.X, ys);
    std::int32_t region = S.RegionAt(p.Y, ys);
    if (region < 0) {
      // Below the bottom: what lies there is what lies under the lowest interface.
      if (p.Y >= S.YBottom) continue;
      region = static_cast<std::int32_t>(S.InterfaceCount()) - 1;
    }
    if (!S.SoilOfRegion(region).Rigid) continue;
    double below = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t r = region + 1; r < S.InterfaceCount(); ++r)
      if (!std::isnan(ys[r])) {
        below = ys[r];
        break;
      }
    // A rigid region squeezed to nothing at this x does not stop the plane.
    if (!std::isnan(below) && ys[region] - below <= 0.001) continue;
    return true;
  }
  return false;
}

// With AnchorLengths set every anchor acts; otherwise only one whose segment from Head to End cuts
// the surface. Slices read Active while they are built, so this must run before BuildAll whenever
// the surface changes.
void TSarmaPolygon::DecideAnchors() {
  for (TAnchor& a : S.Anchors) {
    a.Active = S.AnchorLengths;
    if (a.Active) continue;
    TXYPt p{0, 0};
    for (std::size_t k = 0; k + 1 < P_.size() && !a.Active; ++k)
      a.Active = SegmentsMeet(a.Head, a.End, P_[k], P_[k + 1], p);
  }
}

// Records, for the final surface, the distance from each head to the first polygon segment its
// line meets. The line is prolonged beyond End, and Length stays 0 when nothing is met. An anchor
// that does not run to the right has no crossing with the right edge, so it is prolonged a
// thousandfold instead.
void TSarmaPolygon::AnchorLengths() {
  for (TAnchor& a : S.Anchors) {
    a.Crosses = a.Active;
    a.Length = 0;
    if (!S.AnchorLengths) continue;
    const double dx = a.End.X - a.Head.X, dy = a.End.Y - a.Head.Y;
    // Along the anchor's line from its head to the right edge of the section.
    const double t = dx > 1e-12 ? (xmax_ - a.Head.X) / dx : 1e3;
    const TXYPt far{a.Head.X + t * dx, a.Head.Y + t * dy};
    TXYPt p{0, 0};
    for (std::size_t k = 0; k + 1 < P_.size(); ++k)
      if (SegmentsMeet(a.Head, far, P_[k], P_[k + 1], p)) {
        a.Length = Dist(a.Head, p);
        break;
      }
  }
}

// Averages cohesion and friction angle along A-B. Where AngleDeg lies within a soil's foliation
// range, both ends included, the foliation's values replace the soil's own. A point outside all
// regions sets Problem and adds nothing to the sums, so C and Fi are not to be used then.
void TSarmaPolygon::Strength(const TXYPt& A, const TXYPt& B, double AngleDeg, bool Vertical, double& C, double& Fi,
                             bool& Problem) const {
  const int samples = S.InterfaceCount() < 2 ? 1 : kSamples;
  double* ys = S.Scratch();
  double sc = 0, sf = 0;
  for (int k = 0; k < samples; ++k) {
    const TXYPt p = Lerp(A, B, (k + 0.5) / samples);
    S.InterfacesAt(p.X, ys);
    std::int32_t region = S.RegionAt(p.Y, ys);
    if (region < 0) {
      Problem = true;
      continue;
    }
    if (Vertical && S.SoilOfRegion(region).Rigid) {
      // A vertical plane through a rigid body shears along the body's side: the nearest soil above
      // or below gives its strength.
      std::int32_t up = -1, down = -1;
      double dup = 0, ddown = 0;
      // Regions are numbered from the top down. The distance up is measured to the bottom of the
      // nearest soil that is not rigid, the distance down to the top of the nearest one below.
      for (std::int32_t r = region - 1; r >= 0; --r) {
        if (std::isnan(ys[r]) || S.SoilOfRegion(r).Rigid) continue;
        up = r;
        double bottom = ys[region];
        for (std::size_t q = r + 1; q < S.InterfaceCount(); ++q)
          if (!std::isnan(ys[q])) {
            bottom = ys[q];
            break;
          }
        dup = bottom - p.Y;
        break;
      }
      for (std::size_t r = region + 1; r < S.InterfaceCount(); ++r) {
        if (std::isnan(ys[r]) || S.SoilOfRegion(static_cast<std::int32_t>(r)).Rigid) continue;
        down = static_cast<std::int32_t>(r);
        ddown = p.Y - ys[r];
        break;
      }
      // Equal distances go to the soil above. With no other soil on either side the rigid region's
      // own values stay in use.
      if (up >= 0 && (down < 0 || dup <= ddown))
        region = up;
      else if (down >= 0)
        region = down;
    }
    const TSoil& soil = S.SoilOfRegion(region);
    if (soil.Foliace && AngleDeg >= soil.FolFrom && AngleDeg <= soil.FolTo) {
      sc += soil.FolC;
      sf += soil.FolFi;
    } else {
      sc += soil.C;
      sf += soil.Fi;
    }
  }
  C = sc / samples;
  Fi = sf / samples;
}

// Integrates pore pressure along A-B by the midpoint rule over 30 parts. Kind 3 takes the field's
// value as the pressure itself, while kind 2 multiplies it by the vertical stress. Kind 1 gives 0
// here because BuildSlice brings the water table in through the strips' weight and seepage force.
double TSarmaPolygon::PoreForce(const TXYPt& A, const TXYPt& B) const {
  if (S.WaterKind == 0 || S.WaterKind == 1) return 0.0;
  if (S.WaterKind != 2 && S.WaterKind != 3) ::RaiseInternalError(kUnit, 7);
  const double part = Dist(A, B) / kSamples;
  double* ys = S.Scratch();
  double u = 0;
  for (int k = 0; k < kSamples; ++k) {
    const TXYPt p = Lerp(A, B, (k + 0.5) / kSamples);
    double pressure = S.IsoValueAt(p.X, p.Y);
    if (S.WaterKind == 2) {
      // The ru ratio of the vertical stress from the column above the point.
      const double top = S.TerrainAt(p.X);
      const double dy = (top - p.Y) / kSamples;
      double sigma = 0;
      if (dy > 0) {
        S.InterfacesAt(p.X, ys);
        for (int m = 0; m < kSamples; ++m) {
          const double y = p.Y + (m + 0.5) * dy;
          const std::int32_t region = S.RegionAt(y, ys);
          if (region < 0) continue;
          const TSoil& soil = S.SoilOfRegion(region);
          // Uses the mean of the two unit weights, so 18 and 20 count as 19.
          sigma += (soil.Gama + soil.GamaSat) / 2 * dy;
        }
      }
      pressure *= sigma;
    }
    u += pressure * part;
  }
  return u;
}

bool TSarmaPolygon::BuildSlice(std::int32_t I) {
  const std::int32_t n = Count();
  TPlane& left = planes_[I];
  TPlane& right = planes_[I + 1];
  TSlice s;
  const TXYPt a = left.P, b = right.P;
  if (I < n - 1) right.D = Dist(right.G, right.P);
  s.B = b.X - a.X;
  if (s.B < 0.001) ::RaiseInternalError(kUnit, 5);
  s.Alfa = std::atan((b.Y - a.Y) / s.B);
  s.L = s.B / std::cos(s.Alfa);
  bool problem = false;

  // The weight by vertical strips.
  const double xs = std::min({a.X, left.G.X, b.X, right.G.X});
  const double xe = std::max({a.X, left.G.X, b.X, right.G.X});
  const double w = (xe - xs) / kStrips;
  double weight = 0, mx = 0, my = 0, q = 0, fh = 0, fv = 0, fm = 0;
  double* ys = S.Scratch();
  double heights[64];
  const TXYPt segments[3][2] = {{a, left.G}, {a, b}, {b, right.G}};
  for (int k = 0; k < kStrips; ++k) {
    const double xm = xs + (k + 0.5) * w;
    const double terrain = S.TerrainAt(xm);
    double met[3];
    int count = 0;
    // Collects the heights at which the strip's centre line meets the left plane, the base and the
    // right plane. Vertical planes are skipped, as they have no single height at an x. With a left
    // plane from x = 0 leaning to x = 1, the strip at 0.5 meets plane and base and lies between
    // them; the strip at 2 meets the base alone and reaches up to the terrain.
    for (int g = 0; g < 3; ++g) {
      const TXYPt& p = segments[g][0];
      const TXYPt& r = segments[g][1];
      if (std::fabs(r.X - p.X) < 1e-12) continue;
      const double t = (xm - p.X) / (r.X - p.X);
      if (t < 0 || t > 1) continue;
      const double y = p.Y + t * (r.Y - p.Y);
      // A base above the terrain leaves no mass on it, so the slice is marked as a problem; the
      // tolerance lets end points lie on the terrain.
      if (g == 1 && y > terrain + 1e-6) problem = true;
      met[count++] = y;
    }
    if (count == 0) continue;
    if (count == 1) met[count++] = terrain;
    const double bottom = *std::min_element(met, met + count), top = *std::max_element(met, met + count);
    if (top - bottom <= 0) continue;
    S.InterfacesAt(xm, ys);
    int nh = 0;
    heights[nh++] = bottom;
    heights[nh++] = top;
    // The limit of 62 leaves room in heights for the water table's own cut.
    for (std::size_t r = 0; r < S.InterfaceCount() && nh < 62; ++r)
      if (!std::isnan(ys[r]) && ys[r] > bottom && ys[r] < top) heights[nh++] = ys[r];
    const double wt = S.WaterKind == 1 ? S.Hpv.At(xm) : 0.0;
    if (S.WaterKind == 1 && wt > bottom && wt < top) heights[nh++] = wt;
    SortSmall(heights, nh);
    // Between two neighbouring cuts neither the region nor the side of the water table changes, so
    // the midpoint speaks for the whole layer.
    for (int m = 0; m + 1 < nh; ++m) {
      const double dy = heights[m + 1] - heights[m];
      if (dy <= 0) continue;
      const double mid = (heights[m] + heights[m + 1]) / 2;
      const std::int32_t region = S.RegionAt(mid, ys);
      if (region < 0) {
        problem = true;
        continue;
      }
      const double area = dy * w;
      const double g = S.GamaAt(region, mid, wt);
      weight += g * area;
      mx += g * area * xm;
      my += g * area * mid;
      if (S.WaterKind == 1 && wt > mid) q += kGamaW * area;
    }
    if (S.WaterKind == 1 && bottom < wt) {
      // The seepage force of the strip's water, along the water table's slope.
      const double yl = S.Hpv.At(xm - w / 2), yr = S.Hpv.At(xm + w / 2);
      // Sine and cosine of the water table's slope across the strip: a rise of 3 over a width of 4
      // gives 0.6 and 0.8. A table rising to the right makes f positive, which pushes the slice
      // left and down.
      const double sb = (yr - yl) / std::sqrt((yr - yl) * (yr - yl) + w * w);
      const double cb = std::sqrt(1 - sb * sb);
      const double ym = (yl + yr) / 2;
      const double hw = std::min(ym, top) - bottom;
      const double f = kGamaW * hw * w * sb;
      const double yf = (ym + bottom) / 2;
      fh += f * cb;
      fv += f * sb;
      fm += (xm - a.X) * f * sb - f * cb * (yf - a.Y);
    }
  }
  if (S.WaterKind < 0 || S.WaterKind > 3) ::RaiseInternalError(kUnit, 6);

  // Surcharges on the slice's top.
  const double ta = left.G.X, tb = right.G.X;
  for (const TSurcharge& load : S.Loads) {
    double lo = 0, hi = 0, f = 0, xm = 0, angle = load.Angle;
    switch (load.Kind) {
      case 0:
        // A full-area surcharge counts only from x = 0 to the right: a top from -2 to 3 carries 3
        // times Q1.
        lo = std::max(0.0, ta);
        hi = tb;
        f = (hi - lo) * load.Q1;
        angle = 0;  // a full-area surcharge presses straight down here
        xm = (lo + hi) / 2;
        break;
      case 1:
        lo = std::max(ta, load.X);
        hi = std::min(tb, load.X + load.Length);
        f = (hi - lo) * load.Q1;
        xm = (lo + hi) / 2;
        break;
      case 2: {
        lo = std::max(ta, load.X);
        hi = std::min(tb, load.X + load.Length);
        const double qa = load.TrapezoidAt(lo), qb = load.TrapezoidAt(hi);
        f = (qa + qb) / 2 * (hi - lo);
        // Centroid of the trapezoid's part on this slice. From lo = 0 to hi = 3 with pressures 0
        // and 2 it is 12 / 6 = 2, two thirds of the way to the heavier end.
        xm = qa + qb != 0 ? (2 * lo * qa + lo * qb + hi * qa + 2 * hi * qb) / (3 * (qa + qb)) : (lo + hi) / 2;
        break;
      }
      case 3: {
        lo = std::max(ta, load.X);
        hi = std::min(tb, load.X + load.Length);
        // The force is divided by a width above 1 and then spread over the length: Q1 = 100, width
        // 2 and length 4 give 12.5 per unit of length.
        const double qv = load.Width > 1 ? load.Q1 / load.Width : load.Q1;
        f = load.Length > 0 ? (hi - lo) * qv / load.Length : 0.0;
        xm = (lo + hi) / 2;
        break;
      }
      default: ::RaiseInternalError(kUnit, 4);
    }
    // A load that misses the slice has hi at or below lo, and the values computed for it above are
    // dropped here.
    if (hi - lo <= 0) continue;
    const double t = angle * kDeg, yt = S.TerrainAt(xm);
    const double h = -f * std::sin(t);
    s.H1 += h;
    s.M1 += h * (yt - a.Y);
    const double v = f * std::cos(t);
    // A downward load joins the weight and shifts its centroid, so it also takes part in the
    // horizontal Kc and Kv terms. An upward one must not reduce the weight and is kept as an
    // external force.
    if (v > 0) {
      weight += v;
      mx += v * xm;
      my += v * yt;
    } else {
      s.V1 += -v;
      s.M1 += v * (xm - a.X);
    }
  }
  s.H1 -= fh;
  s.V1 -= fv;
  s.M1 += fm;

  for (const TAnchor& anchor : S.Anchors) {
    // The range is half-open, so a head exactly on a shared plane top loads only the slice to its
    // right.
    if (!anchor.Active || anchor.Head.X < ta || anchor.Head.X >= tb) continue;
    const double t = anchor.Angle * kDeg;
    const double h = anchor.Force * std::cos(t), v = -anchor.Force * std::sin(t);
    s.H2 += h;
    s.V2 += v;
    s.M2 += h * (anchor.Head.Y - a.Y) - v * (anchor.Head.X - a.X);
  }

  s.W = weight;
  s.Q = q;
  // Without weight there is no centroid to divide out, and the base's midpoint stands in.
  if (std::fabs(weight) < 1e-6) {
    s.Xc = (a.X + b.X) / 2;
    s.Yc = (a.Y + b.Y) / 2;
  } else {
    s.Xc = mx / weight;
    s.Yc = my / weight;
  }
  s.U = PoreForce(a, b);
  Strength(a, b, s.Alfa / kDeg, false, s.Cb, s.Fib, problem);
  if (I < n - 1) {
    // The foliation test wants the angle from the horizontal: a plane leaning 10 degrees right is
    // passed as 80. The rule for rigid bodies applies only when Delta is exactly 0, the value set
    // wherever planes are made vertical.
    Strength(b, right.G, 90.0 - right.Delta / kDeg, right.Delta == 0, right.C, right.Fi, problem);
    right.PW = PoreForce(b, right.G);
  }
  slices_[I] = s;
  if (problem) region_ = true;
  return !problem;
}

bool TSarmaPolygon::BuildAll() {
  bool ok = true;
  // The call stands before ok so that every slice is built even after one has failed.
  for (std::int32_t i = 1; i < Count(); ++i) ok = BuildSlice(i) && ok;
  return ok;
}

// Lever arm of the interslice force along plane J, measured from its base point: 5/12 of the
// plane's length, so 2.5 for a length of 6. Under a water table with pore force on the plane, the
// water's share acts at a third of the wetted length instead, and the two are weighted by force.
double TSarmaPolygon::Heights(std::int32_t J) const {
  const std::int32_t n = Count();
  if (J == 1 || J == n) return 0.0;
  const TPlane& p = planes_[J];
  const double base = 5.0 / 12.0 * p.D;
  switch (S.WaterKind) {
    case 0:
    case 2:
    case 3: return base;
    case 1: {
      const double e = e_[J];
      // Without an interslice force the water's share has nothing to weigh against.
      if (p.PW == 0 || e == 0) return base;
      TXYPt m = p.G;
      S.Hpv.FirstCrossing(p.P, p.G, m);
      const double wj = Dist(p.P, m) / 3;
      return std::max(0.0, ((e - p.PW) * base + p.PW * wj) / e);
    }
    default: ::RaiseInternalError(kUnit, 1);
  }
}

// Gives the horizontal coefficient that brings the mass to limit equilibrium when all strengths
// are divided by F. Each slice passes its force on as E(i+1) = a(i) - p(i) Kc + e(i) E(i); with no
// force at either end, this yields Kc in closed form. F must not be 0.
double TSarmaPolygon::Kc(double F) {
  const std::int32_t n = Count(), m = n - 1;
  double *r = k_[0].data(), *fb = k_[1].data(), *psi = k_[2].data(), *v = k_[3].data(), *sj = k_[4].data();
  double *fs = k_[5].data(), *cs = k_[6].data(), *a = k_[7].data(), *p = k_[8].data(), *e = k_[9].data();
  double* pi = k_[10].data();
  for (std::int32_t i = 1; i <= m; ++i) {
    const TSlice& s = slices_[i];
    const double cb = s.Cb / F;
    // The tangent of the friction angle is reduced by F, not the angle itself.
    fb[i] = std::atan(std::tan(s.Fib) / F);
    r[i] = cb * s.B / std::cos(s.Alfa) - s.U * std::tan(fb[i]);
    psi[i] = fb[i] - s.Alfa;
    v[i] = (1 + S.Kv) * s.W + S.Kv * s.Q;
  }
  for (std::int32_t j = 1; j <= n; ++j) {
    const TPlane& pl = planes_[j];
    cs[j] = pl.C / F;
    fs[j] = std::atan(std::tan(pl.Fi) / F);
    sj[j] = j == 1 || j == n ? 0.0 : cs[j] * pl.D - pl.PW * std::tan(fs[j]);
  }
  auto delta = [this](std::int32_t j) { return planes_[j].Delta; };
  {
    const TSlice& s = slices_[m];
    const double c = std::cos(psi[m]);
    a[m] = (r[m] * std::cos(fb[m]) + v[m] * std::sin(psi[m]) - sj[m] * std::sin(psi[m] - delta(m)) -
            (s.V1 + s.V2) * std::sin(psi[m]) + (s.H1 + s.H2) * c) /
           c;
    p[m] = s.W + s.Q;
    e[m] = (std::cos(psi[m] - delta(m) + fs[m]) / std::cos(fs[m])) / c;
  }
  pi[m] = 1;
  double num = a[m], den = p[m];
  for (std::int32_t i = m - 1; i >= 1; --i) {
    const TSlice& s = slices_[i];
    const double d = std::cos(psi[i] - delta(i + 1) + fs[i + 1]) / std::cos(fs[i + 1]);
    a[i] = (r[i] * std::cos(fb[i]) + v[i] * std::sin(psi[i]) + sj[i + 1] * std::sin(psi[i] - delta(i + 1)) -
            sj[i] * std::sin(psi[i] - delta(i)) - (s.V1 + s.V2) * std::sin(psi[i]) + (s.H1 + s.H2) * std::cos(psi[i])) /
           d;
    p[i] = (s.W + s.Q) * std::cos(psi[i]) / d;
    e[i] = (std::cos(psi[i] - delta(i) + fs[i]) / std::cos(fs[i])) / d;
    // pi[i] is the product of the e factors of all slices to the right. With three slices the
    // numerator becomes a3 + a2 e3 + a1 e2 e3, and the denominator has the same form with p.
    pi[i] = e[i + 1] * pi[i + 1];
    num += a[i] * pi[i];
    den += p[i] * pi[i];
  }
  const double kc = num / den;

  // The forces of this solution.
  e_[1] = 0;
  x_[1] = 0;
  // With kc known the recurrence runs forward from the free left end, and the choice of kc brings
  // the force behind the last slice back to zero up to rounding. The shear on each plane is its
  // full reduced strength.
  for (std::int32_t i = 1; i <= m; ++i) {
    e_[i + 1] = a[i] - p[i] * kc + e_[i] * (i == 1 ? 0.0 : e[i]);
    x_[i + 1] = (e_[i + 1] - planes_[i + 1].PW) * std::tan(fs[i + 1]) + cs[i + 1] * planes_[i + 1].D;
  }
  x_[n] = 0;
  // Heights reads e_, so it follows the loop above, and the positions below need its result.
  for (std::int32_t j = 1; j <= n; ++j) planes_[j].H = Heights(j);
  for (std::int32_t i = 1; i <= m; ++i) {
    TSlice& s = slices_[i];
    const double di = delta(i), dn = delta(i + 1);
    s.N = (v[i] + x_[i + 1] * std::cos(dn) - x_[i] * std::cos(di) - (s.V1 + s.V2) - e_[i + 1] * std::sin(dn) +
           e_[i] * std::sin(di) - r[i] * std::sin(s.Alfa)) *
          std::cos(fb[i]) / std::cos(psi[i]);
    s.T = (s.N - s.U) * std::tan(fb[i]) + s.Cb / F * s.B / std::cos(s.Alfa);
    const TXYPt& pp = planes_[i].P;
    // Position is the distance from the left base point at which N acts, found from moments.
    // Without a normal force it has no meaning, and the value s.L passes the limits in Admissible.
    if (std::fabs(s.N) < 1e-9) {
      s.Position = s.L;
    } else {
      s.Position = (x_[i + 1] * s.L * std::cos(s.Alfa + dn) - e_[i + 1] * (s.L * std::sin(s.Alfa + dn) + planes_[i + 1].H) +
                    e_[i] * planes_[i].H + v[i] * (s.Xc - pp.X) - (s.W + s.Q) * kc * (s.Yc - pp.Y) + s.M1 + s.M2) /
                   s.N;
    }
  }
  return kc;
}

// Physically possible forces: no negative shear on a plane or base, and each normal force acting
// within its base. The small tolerance absorbs rounding.
bool TSarmaPolygon::Admissible() const {
  const std::int32_t n = Count();
  for (std::int32_t j = 1; j <= n; ++j)
    if (x_[j] < -1e-9) return false;
  for (std::int32_t i = 1; i < n; ++i) {
    const TSlice& s = slices_[i];
    if (s.T < -1e-9 || s.Position < -1e-9 || s.Position > s.L + 1e-9) return false;
  }
  return true;
}

bool TSarmaPolygon::Solve(std::int32_t Mode, double F0, double& F) { return Solver.Solve(*this, Mode, F0, S.Kh, F); }

std::vector<TXYPt> TSarmaPolygon::Tops() const {
  // Empty for a polygon refused before its planes were built.
  std::vector<TXYPt> tops;
  for (std::size_t j = 1; j < planes_.size(); ++j) tops.push_back(planes_[j].G);
  return tops;
}

// Finds where the plane leaning by Delta meets the terrain, by drawing it up to yhigh_, the
// highest level of the section. False means that it does not come out within that height.
bool TSarmaPolygon::PlaneTop(std::int32_t J, double Delta, TXYPt& G) const {
  const TXYPt& p = planes_[J].P;
  const TXYPt up{p.X + (yhigh_ - p.Y) * std::tan(Delta), yhigh_};
  return S.Rozhrani[0].FirstCrossing(p, up, G);
}

// Tilts one inner plane at a time, first in steps of 10 degrees, then 3, then 1. A plane keeps
// turning in a direction while F falls; rightward turning is tried only if leftward brought
// nothing. F must hold the current solution on entry and never rises here.
void TSarmaPolygon::OptimizePlanes(double& F) {
  const std::int32_t n = Count();
  for (double step : {10.0, 3.0, 1.0}) {
    for (std::int32_t j = 2; j <= n - 1; ++j) {
      bool improved = false;
      for (double dir : {-1.0, 1.0}) {
        if (dir > 0 && improved) break;
        for (;;) {
          const TPlane saved = planes_[j];
          const TSlice left = slices_[j - 1], right = slices_[j];
          const bool was_admissible = Admissible();
          bool accepted = false;
          const double delta = saved.Delta + dir * step * kDeg;
          TXYPt g{0, 0};
          // A top beyond a neighbour's top would make two planes cross inside the mass.
          if (PlaneTop(j, delta, g) && g.X >= planes_[j - 1].G.X && g.X <= planes_[j + 1].G.X) {
            planes_[j].Delta = delta;
            planes_[j].G = g;
            region_ = false;
            // The single & makes both calls run whatever the first returns. Slice j also rewrites
            // plane j+1, but with the same values, as that plane's ends have not moved; saving
            // plane j and its two slices is therefore enough.
            const bool built = BuildSlice(j - 1) & BuildSlice(j);
            double trial = F + 1;
            if (built) {
              if (!Solve(2, F, trial)) trial = F + 1;
            }
            region_ = false;
            if (built && trial < F && Admissible()) {
              F = trial;
              accepted = true;
              improved = true;
            }
          }
          if (accepted) continue;
          planes_[j] = saved;
          slices_[j - 1] = left;
          slices_[j] = right;
          // The rejected trial left its own forces behind; this recomputes those of the restored
          // planes at F.
          if (!was_admissible) Kc(F);
          break;
        }
      }
    }
  }
}

// Makes all planes vertical over the current points. Needed after P_ is replaced as a whole, since
// the planes keep their own copies of the points.
bool TSarmaPolygon::ResetPlanes() {
  const std::int32_t n = Count();
  for (std::int32_t j = 1; j <= n; ++j) {
    TPlane& p = planes_[j];
    p.P = P_[j - 1];
    p.Delta = 0;
    p.G = TXYPt{p.P.X, S.TerrainAt(p.P.X)};
    p.D = Dist(p.P, p.G);
    p.C = p.Fi = p.PW = 0;
  }
  region_ = false;
  return BuildAll();
}

// Moves one point, makes its plane vertical and rebuilds what depends on it. D is set here because
// BuildSlice leaves the first and last planes' lengths alone.
bool TSarmaPolygon::MovePoint(std::int32_t I, const TXYPt& To) {
  const std::int32_t n = Count();
  P_[I - 1] = To;
  TPlane& p = planes_[I];
  p.P = To;
  p.Delta = 0;
  p.G = TXYPt{To.X, S.TerrainAt(To.X)};
  p.D = Dist(p.P, p.G);
  region_ = false;
  // An end point triggers a new choice of active anchors, which can change the load on any slice,
  // so all are rebuilt.
  if (I == 1 || I == n) {
    DecideAnchors();
    return BuildAll();
  }
  return BuildSlice(I - 1) & BuildSlice(I);
}

double TSarmaPolygon::Trial(std::int32_t I, const TXYPt& To, double Fc, bool& Valid, bool& IsAdmissible) {
  Valid = false;
  IsAdmissible = false;
  const std::int32_t n = Count();
  // Where the point may go: along the terrain for the ends, strictly between its neighbours and
  // under the terrain for the others, and never with its plane through a rigid body.
  if (I == 1 && (To.X < xmin_ || To.X > P_[1].X - 0.001)) return Fc + 1;
  if (I == n && (To.X > xmax_ || To.X < P_[n - 2].X + 0.001)) return Fc + 1;
  if (I > 1 && I < n) {
    if (!(To.X > P_[I - 2].X + 0.001 && To.X < P_[I].X - 0.001)) return Fc + 1;
    if (!(S.TerrainAt(To.X) - To.Y > 0.0099)) return Fc + 1;
  }
  if (To.Y < ylow_) ylow_ = To.Y;
  const TXYPt old = P_[I - 1];
  // Moved only for the rigid test and then put back. The plane's top stays at its new place until
  // the next MovePoint, with which SearchPolygon finishes each point.
  P_[I - 1] = To;
  planes_[I].P = To;
  planes_[I].G = TXYPt{To.X, S.TerrainAt(To.X)};
  const bool rigid = I > 1 && I < n && PlaneHitsRigid(I);
  P_[I - 1] = old;
  planes_[I].P = old;
  if (rigid) return Fc + 1;
  if (!MovePoint(I, To)) {
    region_ = false;
    return Fc + 1;
  }
  double f = Fc + 1;
  if (!Solve(2, Fc, f)) {
    region_ = false;
    return Fc + 1;
  }
  Valid = true;
  IsAdmissible = Admissible();
  return f;
}

// Moves the points one after another to lower F, with vertical planes, in passes until one gains
// less than 0.0001. Only then are the planes tilted again. The result is kept unless it is worse
// than the factor it started from.
void TSarmaPolygon::SearchPolygon(double& F, const std::function<void(double)>& Improved) {
  const std::int32_t n = Count();
  const double f0 = F;
  const std::vector<TXYPt> start = P_;
  // Set when the start has no admissible forces. While it is set, inadmissible far trials still
  // count; the first far trial that is admissible and lower than fc clears it for the rest of the
  // search.
  bool start_mark = !Admissible();
  double fc = F;
  if (!ResetPlanes() || !Solve(1, 0, fc)) fc = f0;

  for (;;) {
    const std::vector<TXYPt> pass_start = P_;
    const double pass_f = fc;
    for (std::int32_t i = 1; i <= n; ++i) {
      const TXYPt origin = P_[i - 1];
      double s = 0;
      std::vector<TXYPt> dirs;
      if (i == 1 || i == n) {
        s = 0.1 * Dist(P_[i == 1 ? 0 : n - 2], P_[i == 1 ? 1 : n - 1]);
        dirs = {{-1, 0}, {1, 0}};
      } else {
        // A tenth of the shorter neighbouring side, so even the trial at 2s stays well short of
        // the next point.
        s = 0.1 * std::min(Dist(P_[i - 2], origin), Dist(origin, P_[i]));
        dirs = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      }
      auto at = [&](const TXYPt& d, double t) {
        TXYPt p{origin.X + d.X * t, origin.Y + d.Y * t};
        if (i == 1 || i == n) p.Y = S.TerrainAt(p.X);
        return p;
      };
      TXYPt best = origin;
      double best_f = fc;
      for (const TXYPt& d : dirs) {
        bool v2 = false, a2 = false, v1 = false, a1 = false;
        const double f2 = Trial(i, at(d, 2 * s), fc, v2, a2);
        if (v2 && !a2 && !start_mark) continue;
        if (v2 && a2 && start_mark && f2 < fc) start_mark = false;
        const double f1 = Trial(i, at(d, s), fc, v1, a1);
        double cand_f = fc;
        TXYPt cand = origin;
        bool vertex = false;
        const double curv = fc - 2 * f1 + f2;
        if (v1 && v2 && curv != 0) {
          // Lowest point of the parabola through the factors at 0, s and 2s. With s = 1 and
          // factors 1.50, 1.40 and 1.42, curv is 0.12 and off is 0.5 + 0.10 / 0.12 = 1.33. It is
          // used only inside the sampled range and only if its own trial beats all three.
          const double off = s / 2 + s * (fc - f1) / curv;
          if (off > 0 && off < 2 * s) {
            bool vv = false, av = false;
            const double fv = Trial(i, at(d, off), fc, vv, av);
            if (vv && fv < fc && fv < f1 && fv < f2) {
              cand_f = fv;
              cand = at(d, off);
              vertex = true;
            }
          }
        }
        if (!vertex) {
          if (f1 < fc && f1 <= f2) {
            cand_f = f1;
            cand = at(d, s);
          } else if (f2 < fc && f2 < f1) {
            cand_f = f2;
            cand = at(d, 2 * s);
          }
        }
        if (cand_f < best_f) {
          best_f = cand_f;
          best = cand;
        }
      }
      // The point takes its best place; the slices and the solution follow it.
      bool valid = false, admissible = false;
      if (best.X == origin.X && best.Y == origin.Y) {
        // The trials have left the point elsewhere, so it goes back and is solved again to bring
        // slices and forces in line.
        MovePoint(i, origin);
        double f = fc;
        if (Solve(2, fc, f)) fc = f;
        region_ = false;
      } else {
        const double f = Trial(i, best, fc, valid, admissible);
        if (valid) {
          fc = f;
          if (Improved) Improved(fc);
        } else {
          MovePoint(i, origin);
          region_ = false;
        }
      }
    }
    if (pass_f - fc >= 0.0001) continue;
    // The last pass gained too little, and its moves are dropped.
    P_ = pass_start;
    break;
  }

  DecideAnchors();
  ResetPlanes();
  double f = f0;
  if (Solve(1, 0, f)) {
    OptimizePlanes(f);
  } else {
    // The largest double makes the comparison below fall back to the start polygon.
    f = std::numeric_limits<double>::max();
  }
  // Restores the starting points; anchors and planes depend on them and are set up again before
  // the solve.
  if (f > f0) {
    P_ = start;
    DecideAnchors();
    ResetPlanes();
    f = f0;
    if (Solve(1, 0, f)) OptimizePlanes(f);
  }
  region_ = false;
  F = f;
}

// F stays unset unless a factor is found. Improved may be empty; otherwise it hears of the first
// optimised factor and then of the lower ones found by the point search.
std::int32_t TSarmaPolygon::Analyse(const std::vector<TXYPt>& Points, bool Optimise,
                                    const std::function<void(double)>& Improved, double& F) {
  F = UnsetDouble();
  const std::int32_t code = Prepare(Points);
  if (code != kSarmaComputed) return code;
  double f = 0;
  if (!Solve(1, 0, f)) {
    region_ = false;
    return kSarmaNoFactor;
  }
  OptimizePlanes(f);
  F = f;
  if (Improved) Improved(F);
  if (!region_ && Optimise) {
    SearchPolygon(f, Improved);
    F = f;
  }
  region_ = false;
  // Comes last, because the crossings must be those of the final surface.
  AnchorLengths();
  return kSarmaComputed;
}

}  // namespace velt::stab
