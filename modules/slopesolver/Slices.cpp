#include "Slices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace velt::slopesolver {

std::vector<SoilVariant> SoilVariants(const std::vector<SoilRow>& soils) {
  std::vector<SoilVariant> variants;
  variants.reserve(2 * soils.size());
  for (const SoilRow& row : soils) {
    const double phi = row.phiDeg * std::numbers::pi / 180.0;
    SoilVariant v{std::sin(phi), std::cos(phi), std::tan(phi), row.c, row.gammaDry};
    variants.push_back(v);
    v.gamma = row.gammaSat;
    variants.push_back(v);
  }
  return variants;
}

}  // namespace velt::slopesolver

namespace velt::slopesolver::slices {

std::vector<Surcharge> SURCHARGES(std::span<const ConcentratedLoad> conc, std::span<const DistributedLoad> dist,
                                  std::span<const double> A) {
  std::vector<Surcharge> out(A.size() > 0 ? A.size() - 1 : 0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double xl = A[i], xr = A[i + 1];
    double P = 0.0, M = 0.0;
    for (const ConcentratedLoad& c : conc) {
      if (xl <= c.x && c.x < xr) {
        P += c.force;
        M += c.x * c.force;
      }
    }
    for (const DistributedLoad& d : dist) {
      if (!(d.x2 > xl && d.x1 < xr)) continue;
      auto at = [&](double x) { return d.q1 + (d.q2 - d.q1) * (x - d.x1) / (d.x2 - d.x1); };
      const double u = xl < d.x1 ? d.x1 : xl;
      const double qu = xl < d.x1 ? d.q1 : at(xl);
      const double v = xr > d.x2 ? d.x2 : xr;
      const double qv = xr > d.x2 ? d.q2 : at(xr);
      const double t = v - u;
      const double part = (qu + qv) * t / 2.0;
      P += part;
      // A part of zero intensity at both ends has no centroid and no moment.
      if (qu + qv != 0.0) M += part * (u + t * (qu + 2.0 * qv) / (3.0 * (qu + qv)));
    }
    // A slice without surcharge has no lever arm; a zero-width slice carries none.
    if (P != 0.0) out[i] = {P / (xr - xl), M / P - xl};
  }
  return out;
}

namespace {

// The layer that holds ordinate v at a boundary: that of interface j when interface j + 1 lies
// below v and interface j at or above it (the highest such bracket winning). Without a bracket
// the lowest interface's layer, marked as found by no bracket. Interfaces in their given order.
struct Holder {
  int layer;
  bool bracketed;
};

Holder LayerHolding(std::span<const double> interfaceY, double v) {
  const int n = static_cast<int>(interfaceY.size());
  Holder holder{n - 1, false};
  for (int j = n - 2; j >= 0; --j) {
    if (interfaceY[j + 1] < v && v <= interfaceY[j]) holder = {j, true};
  }
  return holder;
}

}  // namespace

Columns COLUMNS(const std::vector<std::vector<Point>>& interfaces, Polyline water, Polyline slip,
                std::span<const double> A) {
  const int n = static_cast<int>(interfaces.size());
  const std::size_t G = A.size();
  Columns col;
  col.rows = n + 2;
  col.y.assign(G * col.rows, 0.0);
  col.soil.assign(G * col.rows, -1);
  col.base.assign(G > 0 ? G - 1 : 0, 0);
  col.water.resize(G);
  std::vector<double> iy(n);
  for (std::size_t k = 0; k < G; ++k) {
    for (int i = 0; i < n; ++i) iy[i] = polyline::INTERPOLATE(A[k], interfaces[i]);
    const double s = polyline::INTERPOLATE(A[k], slip);
    const double w = polyline::INTERPOLATE(A[k], water);
    col.water[k] = w;
    double* y = &col.y[k * col.rows];
    int* soil = &col.soil[k * col.rows];
    y[0] = s;
    for (int i = 0; i < n; ++i) y[1 + i] = iy[i];
    y[n + 1] = w;
    if (k + 1 < G) {
      for (int i = 0; i < n; ++i) soil[1 + i] = iy[i] > w ? DryVariant(i) : SaturatedVariant(i);
      soil[n + 1] = SaturatedVariant(LayerHolding(iy, w).layer);
      // Without a bracket a base level with the water counts as dry.
      const Holder base = LayerHolding(iy, s);
      const bool dry = base.bracketed ? s > w : s >= w;
      col.base[k] = dry ? DryVariant(base.layer) : SaturatedVariant(base.layer);
    }
    // A plain exchange sort upwards, each row's soil moving with it.
    for (int a = 1; a <= n + 1; ++a) {
      for (int b = a + 1; b <= n + 1; ++b) {
        if (y[b] < y[a]) {
          std::swap(y[a], y[b]);
          std::swap(soil[a], soil[b]);
        }
      }
    }
    const double ground = iy[0];
    for (int r = 1; r <= n + 1; ++r) y[r] = std::min(y[r], ground);
  }
  return col;
}

std::optional<SliceLoads> WEIGHTS(std::span<const double> A, const Columns& columns,
                                  const std::vector<SoilVariant>& soils, std::span<const Surcharge> surcharges) {
  const std::size_t N = A.size() > 0 ? A.size() - 1 : 0;
  SliceLoads loads;
  loads.W.assign(N, 0.0);
  loads.xW.assign(N, 0.0);
  loads.Q.assign(N, 0.0);
  const int layers = columns.rows - 1;
  // The unit weight of water, as the pore pressure takes it.
  constexpr double kGammaWater = 10.0;
  auto above = [&](std::size_t k) { return std::max(columns.water[k] - columns.Top(k), 0.0); };
  for (std::size_t i = 0; i < N; ++i) {
    const double xl = A[i], b = A[i + 1] - A[i];
    const double sL = columns.Slip(i), sR = columns.Slip(i + 1);
    const bool last = i + 1 == N;
    double W = 0.0, moment = 0.0;
    for (int r = 0; r < layers; ++r) {
      const double topL = columns.At(i, r + 1), topR = columns.At(i + 1, r + 1);
      const double botL = columns.At(i, r), botR = columns.At(i + 1, r);
      // The last slice ends where the slip surface leaves the ground: it judges at its left side.
      if (last ? topL < sL : topR < sR) continue;
      // The layer's part above the slip surface at either boundary. Within a slice no line
      // crosses another, so this is the layer whole or cut off by the slip surface; taken at each
      // boundary on its own it also leaves a layer of no thickness at no thickness where its
      // bottom meets the slip surface on the left (the water lowered to the ground, at the
      // body's first boundary).
      const double hl = std::max(topL - std::max(botL, sL), 0.0);
      const double hr = std::max(topR - std::max(botR, sR), 0.0);
      if (std::fabs(hl + hr) > 1e-6) {
        const double load = soils[columns.SoilOf(i, r + 1)].gamma * (hl + hr) / 2.0 * b;
        W += load;
        moment += load * (xl + b * (hl + 2.0 * hr) / (3.0 * (hl + hr)));
      }
    }
    const Surcharge& q = surcharges[i];
    W += q.q * b;
    moment += q.q * b * (xl + q.e);
    // Water crossing the ground is a boundary, so the depth of water runs straight within a slice.
    // It adds to the load but not to its abscissa, where the pore pressure is taken: the deeper
    // side of the water would draw that away from the soil it acts in.
    const double wl = above(i), wr = above(i + 1);
    double water = 0.0;
    if (wl + wr > 1e-6) {
      water = kGammaWater * (wl + wr) / 2.0 * b;
      loads.Q[i] = kGammaWater * (wl + wr) / 2.0 * (columns.Top(i + 1) - columns.Top(i));
    }
    if (W + water == 0.0) return std::nullopt;
    loads.W[i] = W + water;
    loads.xW[i] = W != 0.0 ? moment / W : xl + b / 2.0;
  }
  return loads;
}

std::vector<double> POREPRESSURE(std::span<const double> A, const Columns& columns, std::span<const double> xW) {
  const std::size_t N = A.size() > 0 ? A.size() - 1 : 0;
  std::vector<double> u(N, 0.0);
  for (std::size_t i = 0; i < N; ++i) {
    const double b = A[i + 1] - A[i];
    const double d = xW[i] - A[i];
    const double wl = columns.water[i], dw = columns.water[i + 1] - wl;
    const double sl = columns.Slip(i), ds = columns.Slip(i + 1) - sl;
    const double h = wl + dw * d / b - (sl + ds * d / b);
    const double value = 10.0 * h * b * b / (b * b + dw * dw);
    u[i] = value > 0.0 ? value : 0.0;
  }
  return u;
}

}  // namespace velt::slopesolver::slices
