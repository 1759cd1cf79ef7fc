#pragma once
// Navier's series for the simply supported square plate under a uniform load q (Kirchhoff), at
// its centre: w as a multiple of q·a⁴/D and m_x as a multiple of q·a²,
//   w = 16/π⁶ Σ_{m,n odd} (−1)^((m+n)/2−1) / (m n (m² + n²)²),
//   m_x = 16/π⁴ Σ_{m,n odd} (−1)^((m+n)/2−1) (m² + ν n²) / (m n (m² + n²)²).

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

}  // namespace velt::test
