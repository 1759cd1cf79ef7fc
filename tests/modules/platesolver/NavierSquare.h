#pragma once
// Navier's series for the simply supported square plate under a uniform load q (Kirchhoff), at
// its centre: w as a multiple of q·a⁴/D and m_x as a multiple of q·a²,
//   w = 16/π⁶ Σ_{m,n odd} (−1)^((m+n)/2−1) / (m n (m² + n²)²),
//   m_x = 16/π⁴ Σ_{m,n odd} (−1)^((m+n)/2−1) (m² + ν n²) / (m n (m² + n²)²);
// from w = Σ W_mn sin(mπx/a) sin(nπy/a), W_mn = 16 q a⁴/(π⁶ D m n (m² + n²)²), at a point
// (ξ, η) = (x/a, y/a), the shear force q_x = −D ∂(∇²w)/∂x as a multiple of q·a and the twisting
// moment m_xy = −D (1 − ν) ∂²w/∂x∂y as a multiple of q·a²,
//   q_x = 16/π³ Σ cos(mπξ) sin(nπη) / (n (m² + n²)),
//   m_xy = −16 (1 − ν)/π⁴ Σ cos(mπξ) cos(nπη) / (m² + n²)².

#include <cmath>

namespace velt::test {

inline void NavierCentre(double nu, double& w, double& m) {
  constexpr double pi = 3.14159265358979323846;
  w = m = 0;
  for (int i = 1; i < 400; i += 2)
    for (int j = 1; j < 400; j += 2) {
      const double sign = ((i + j) / 2 - 1) % 2 == 0 ? 1 : -1;
      const double den = i * j * std::pow(i * i + j * j, 2);
      w += sign / den;
      m += sign * (i * i + nu * j * j) / den;
    }
  w *= 16 / std::pow(pi, 6);
  m *= 16 / std::pow(pi, 4);
}

inline void NavierAt(double nu, double xi, double eta, double& qx, double& mxy) {
  constexpr double pi = 3.14159265358979323846;
  qx = mxy = 0;
  for (int i = 1; i < 2000; i += 2)
    for (int j = 1; j < 2000; j += 2) {
      const double s = i * i + j * j;
      qx += std::cos(i * pi * xi) * std::sin(j * pi * eta) / (j * s);
      mxy += std::cos(i * pi * xi) * std::cos(j * pi * eta) / (s * s);
    }
  qx *= 16 / std::pow(pi, 3);
  mxy *= -16 * (1 - nu) / std::pow(pi, 4);
}

}  // namespace velt::test
