#include "Reinforcement.h"

#include <cmath>

namespace velt::slopesolver::reinforcement {

namespace {

// Vertical stress at level y in the column of boundary k: the layers above y with their own unit
// weights, the part of the layer that holds y with the unit weight of the slice's base soil.
double VerticalStress(const Columns& columns, const std::vector<SoilVariant>& soils, std::size_t k, double y) {
  const double gammaBase = soils[columns.base[k]].gamma;
  double sigma = 0.0;
  for (int r = 1; r < columns.rows; ++r) {
    const double top = columns.At(k, r), below = columns.At(k, r - 1);
    if (!(top > y)) continue;
    if (below > y) {
      sigma += (top - below) * soils[columns.SoilOf(k, r)].gamma;
    } else {
      sigma += (top - y) * gammaBase;
    }
  }
  return sigma;
}

}  // namespace

Anchorage ANCHORAGE(std::vector<Layer>& layers, std::span<const double> A, const Columns& columns,
                    const std::vector<SoilVariant>& soils) {
  Anchorage out;
  out.f.assign(layers.size(), 0.0);
  const std::size_t slices = A.size() > 0 ? A.size() - 1 : 0;
  for (std::size_t j = 0; j < layers.size(); ++j) {
    Layer& layer = layers[j];
    layer.ratio = 0.0;
    const double X = layer.xc - layer.x1 - 0.05;
    const double Y = layer.x2 - layer.xc;
    if (X <= 0.0 || Y <= 0.0) continue;
    std::size_t k = 0;
    while (k < A.size() && !(std::fabs(A[k] - layer.xc) <= 0.01)) ++k;
    // Without a boundary at the crossing, or at the last one (no slice to its right and so no
    // soils), the layer has no column to take its stress from.
    if (k >= slices) continue;
    const double sigma = VerticalStress(columns, soils, k, layer.y);
    const double resistance = sigma * soils[columns.base[k]].tanPhi * layer.k5 * layer.k6;
    // Without pull-out resistance no length anchors the layer.
    const double L = resistance == 0.0 ? 1e30 : 1.5 * layer.R / resistance;
    const double ratio = Y >= L ? 1.0 : Y / L;
    const double T = layer.R * ratio;
    layer.ratio = ratio;
    if (X >= L) {
      out.f[j] = T / X;
    } else {
      out.f[j] = T / L;
      out.G += (L - X) * out.f[j];
    }
  }
  return out;
}

ReinforcementTerms REINFSLICES(std::span<const double> A, std::span<const double> f, std::span<const Layer> layers,
                               const Columns& columns) {
  const std::size_t G = A.size(), N = G > 0 ? G - 1 : 0;
  ReinforcementTerms terms;
  terms.F.assign(N, 0.0);
  terms.M.assign(G, 0.0);
  terms.P.assign(G, 0.0);
  constexpr double tol = 0.001;
  for (std::size_t i = 0; i < N; ++i) {
    const double xl = A[i], b = A[i + 1] - A[i];
    const double sl = columns.Slip(i), sr = columns.Slip(i + 1);
    const double tl = columns.Top(i), tr = columns.Top(i + 1);
    for (std::size_t j = 0; j < layers.size(); ++j) {
      const Layer& layer = layers[j];
      const double y = layer.y;
      const bool withinLeft = sl - tol <= y && y <= tl + tol;
      if (layer.x1 <= xl && withinLeft && sr - tol <= y && y <= tr + tol) terms.F[i] += f[j] * b;
      if (layer.x1 < xl && sl < y && y < tl) terms.M[i] += f[j] * (y - sl);
      if (layer.x1 < xl && withinLeft) terms.P[i] += f[j] * (xl - layer.x1);
    }
  }
  return terms;
}

}  // namespace velt::slopesolver::reinforcement
