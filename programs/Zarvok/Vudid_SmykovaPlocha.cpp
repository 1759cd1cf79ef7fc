// The soil parameters along the shear surface under a footing: the surface of the Prandtl or the
// Terzaghi mechanism intersected with the profile's layers, the friction angle and the cohesion
// averaged by the surface's length in each layer and the unit weight by the failure zone's area,
// the friction angle found as the fixed point of its own surface.

#include "Vudid_Base.h"

#include "QL_NumSupp.h"
#include "QL_Zeminy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// Taken off the cushion's saturated unit weight below the water table [kN/m3].
constexpr double kWater = 10.0;

}  // namespace

namespace velt::footing {

// The points follow the outline from the footing side through the deepest point P[2] to the far
// end P[4] at base level, y downwards from the base and Phi in radians. The averaging relies on
// this order: P[0] to P[2] is the inner branch, P[4] back to P[2] the outer. For Prandtl with b =
// 1 and Phi = 0, P[1] is (1, 1), P[2] (0, 1.414) and P[3] (-1, 1).
TShearSurface ShearSurface(std::int32_t Mechanism, double b, double Phi) {
  TShearSurface s;
  std::array<TXYPt, 6>& P = s.P;
  const double t = std::tan(Phi);
  const double q = kPi / 4 - Phi / 2;
  if (Mechanism == TVudid_1MS::kTerzaghi) {
    P[0] = {b, 0.0};
    P[1] = {b, b * std::sin(Phi)};
    const double r1 = b / std::cos(Phi) * std::exp((3 * kPi / 4 - Phi / 2) * t);
    s.yMax = b * std::exp(kPi / 2 * t);
    P[3] = {-r1 * std::cos(q), r1 * std::sin(q)};
    s.xEnd = b * (1 + 2 * std::cos(q) * std::exp((3 * kPi / 4 - Phi / 2) * t) / std::cos(Phi));
  } else {
    const double w = kPi / 4 + Phi / 2;
    P[0] = {2 * b, 0.0};
    P[1] = {b, b * std::tan(w)};
    const double r1 = b / std::cos(w) * std::exp(kPi / 2 * t);
    // Depth of the log spiral about the origin where its tangent is horizontal: it starts with
    // radius b / cos(w), has turned by w there, and its radius leans Phi from the vertical.
    s.yMax = b * std::cos(Phi) / std::cos(w) * std::exp(w * t);
    P[3] = {-r1 * std::cos(q), r1 * std::sin(q)};
    s.xEnd = b * (1 + 2 * std::tan(w) * std::exp(kPi / 2 * t));
  }
  P[2] = {-s.yMax * t, s.yMax};
  P[4] = {-s.xEnd, 0.0};
  P[5] = {0.0, 0.0};
  return s;
}

// Half the shorter plan dimension, or the radius of a circular base.
double ShearHalfWidth(const TFootingState& S) {
  if (S.Pas) return std::min(S.DelkaPasu, S.B) / 2;
  if (S.IsCircular()) return S.D / 2;
  return std::min(S.B, S.L) / 2;
}

}  // namespace velt::footing

using velt::footing::TFootingState;
using velt::footing::TShearAverages;
using velt::footing::TShearSurface;

// Walks the layers below the base and weights the angle and cohesion by the length of both
// branches in each layer, the unit weight by the area between them. The curve is taken as straight
// between the points of the surface. Angles come out in degrees, and the averages stay at their
// initial values when nothing lies below the base.
TShearAverages TVudidFaze::ShearSurfaceAverages(const TFootingState& S, const TShearSurface& Surface) {
  const std::array<TXYPt, 6>& P = Surface.P;
  const double hz = S.hz;
  const double hsp = S.Polstar ? S.h_sp : 0.0;
  std::unique_ptr<TQLVrstva1DList> layers = CreateVrstvyToDepth(hz, hz + Surface.yMax);
  // Splitting at every corner leaves each branch straight within a layer, so the lengths and the
  // trapezoid areas below are exact for the polygon. The split at the cushion's bottom puts each
  // layer wholly inside or outside its depth.
  for (const TXYPt& p : P) layers->SplitAt(hz + p.Y);
  if (S.Polstar) layers->SplitAt(hz + hsp);

  double fiP = 0, cP = 0, gamaP = 0, gamaSatP = 0, E = 0;
  if (S.Polstar) {
    if (const TQLZemina* soil = S.PolstarZemina) {
      fiP = soil->fi;
      cP = soil->c;
      gamaP = soil->gama;
      gamaSatP = soil->GetGamaSat();
    }
    E = S.d_sp + (S.IsCircular() ? S.D : std::min(S.B, S.L));
  }
  const TSedVoda& water = GetVoda();
  using velt::LinearInterpolate;
  // The branches' positions at a depth; below the deepest point the last segment goes on.
  auto xIn = [&](double z) {
    return z < hz + P[1].Y ? LinearInterpolate(hz + P[0].Y, hz + P[1].Y, z, P[0].X, P[1].X)
                           : LinearInterpolate(hz + P[1].Y, hz + P[2].Y, z, P[1].X, P[2].X);
  };
  auto xOut = [&](double z) {
    return z < hz + P[3].Y ? LinearInterpolate(hz + P[4].Y, hz + P[3].Y, z, P[4].X, P[3].X)
                           : LinearInterpolate(hz + P[3].Y, hz + P[2].Y, z, P[3].X, P[2].X);
  };

  TShearAverages result;
  double length = 0, area = 0, sumFi = 0, sumC = 0, sumGama = 0;
  for (std::int32_t i = layers->GetBaseIndex(); i <= layers->GetLastIndex(); ++i) {
    const TQLVrstva1D& layer = *layers->GetVrstva(i);
    if (!(layer.Stred > hz)) continue;
    // Rock adds nothing to the sums; the flag lets the caller reject the surface.
    if (GetHornina(layer)) {
      result.Rock = true;
      continue;
    }
    const double t = layer.Mocnost;
    const double in1 = xIn(layer.Horni), out1 = xOut(layer.Horni);
    const double in2 = xIn(layer.Dolni), out2 = xOut(layer.Dolni);
    const double lIn = std::sqrt(t * t + (in1 - in2) * (in1 - in2));
    const double lOut = std::sqrt(t * t + (out2 - out1) * (out2 - out1));
    // How much of each branch lies within the cushion's extent, measured from the inner branch.
    double h = 1, l = 1;
    // The extent E is used up first along the inner branch, then across the zone, then along the
    // outer branch. With in1 = 2, in2 = 1, out1 = -3 and out2 = -1, E = 2.5 covers the whole inner
    // branch and none of the outer, while E = 4 also covers (4 - 3) / (5 - 3) = half of the outer.
    if (E < 1e-6) {
      h = l = 0;
    } else if (in1 - in2 + 1e-6 > E) {
      h = E / (in1 - in2);
      l = 0;
    } else if (in1 - out2 + 1e-6 > E) {
      l = 0;
    } else if (in1 - out1 + 1e-6 > E) {
      l = (E - (in1 - out2)) / ((in1 - out1) - (in1 - out2));
    }
    const double Lp = h * lIn + l * lOut;
    const double Ls = (1 - h) * lIn + (1 - l) * lOut;
    double F = 0;
    // Share of the zone's area within the cushion, from the width at the layer's top: E = 4 of a
    // width of 5 gives 0.8. It is capped at 1 when the cushion reaches past the zone.
    if (E >= 1e-6) F = E <= (in1 - out1) - 1e-6 ? E / (in1 - out1) : 1.0;
    const double W = (in1 + in2) / 2 - (out1 + out2) / 2;
    const double Ap = t * F * W, As = t * (1 - F) * W;
    length += Lp + Ls;
    area += Ap + As;
    if (layer.Stred < hz + hsp) {
      const double gamaCushion =
          water.JeHPV && layer.Stred > water.HloubkaHPV ? gamaSatP - kWater : gamaP;
      sumFi += layer.Fi * Ls + fiP * Lp;
      sumC += layer.C * Ls + cP * Lp;
      sumGama += layer.Gama * As + gamaCushion * Ap;
    } else {
      // Below the cushion the split has no meaning, and both parts take the layer's own values.
      sumFi += layer.Fi * (Lp + Ls);
      sumC += layer.C * (Lp + Ls);
      sumGama += layer.Gama * (Ap + As);
    }
  }
  if (length > 1e-5) {
    result.fi = sumFi / length;
    result.c = sumC / length;
  }
  if (area > 1e-5) result.gama2 = sumGama / area;
  return result;
}

// Returns false only when the last surface tried meets rock, and then leaves R as it was. Entered
// averages are copied without a search, and a mechanism outside the three cases changes nothing.
// Trials, when given, receives each angle tried, in radians.
bool TVudidFaze::AverageAlongShearSurface(TVudid_1MS& R, const TFootingState& S, std::vector<double>* Trials) {
  switch (R.SmykovaPlocha) {
    case TVudid_1MS::kZadanePrumery:
      R.fi = R.fi2Zadane;
      R.c = R.c2Zadane;
      R.gama2 = R.gama2Zadane;
      R.gama1 = R.gama1Zadane;
      return true;
    case TVudid_1MS::kPrandtl:
    case TVudid_1MS::kTerzaghi: break;
    default: return true;
  }
  const double b = velt::footing::ShearHalfWidth(S);
  // The interval of 45° halves until it is below 0.001 rad, which takes 10 trials, the first at
  // 22.5°.
  double low = 0, high = kPi / 4;
  TShearSurface surface;
  TShearAverages averages;
  // Bisection for the angle whose own surface averages to it; the averages of the last trial
  // are the ones kept.
  do {
    const double mid = (low + high) / 2;
    surface = velt::footing::ShearSurface(R.SmykovaPlocha, b, mid);
    averages = ShearSurfaceAverages(S, surface);
    if (Trials) Trials->push_back(mid);
    // The averages are in degrees, the trial angle in radians. An average at or above the trial
    // angle means the fixed point lies higher.
    if (averages.fi * kPi / 180 >= mid)
      low = mid;
    else
      high = mid;
  } while (std::fabs(high - low) >= 0.001);
  if (averages.Rock) return false;
  // The angle kept is the average found on the last surface, not the trial angle that shaped it,
  // so it matches the cohesion and unit weight beside it.
  R.fi = averages.fi;
  R.c = averages.c;
  R.gama2 = averages.gama2;
  R.HloubkaSmyk = surface.yMax;
  R.DosahSmyk = surface.xEnd;
  return true;
}
