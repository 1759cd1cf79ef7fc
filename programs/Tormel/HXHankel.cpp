/*
 * Tabulates two rounded Bessel function courses once, on first use, and answers a query by a
 * parabola through three neighbouring entries. HankelValues checks the range before it
 * interpolates, so the interpolation itself needs no range test. The two accessors at the end
 * return single entries and give 0 for an index outside the tables.
 */
#include "HXHankel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velt {

namespace {

constexpr int kCount = 1600;

// Four significant digits, three from 10 on.
double Rounded(double V) {
  if (V <= 0) return 0;
  const int digits = V >= 10 ? 3 : 4;
  // For 12.345 there are 3 digits and the logarithm's floor is 1, so the scale is 10 and the
  // result 12.3.
  const double scale = std::pow(10.0, digits - 1 - static_cast<int>(std::floor(std::log10(V))));
  return std::round(V * scale) / scale;
}

struct TTables {
  std::array<double, kCount> H0{}, H1{};
  TTables() {
    for (int j = 1; j < kCount; ++j) {
      const double x = j / 100.0;
      if (j >= 2) H0[static_cast<std::size_t>(j)] = Rounded(2 / M_PI * std::cyl_bessel_k(0.0, x));
      H1[static_cast<std::size_t>(j)] = Rounded(2 / M_PI * std::cyl_bessel_k(1.0, x));
    }
  }
};

const TTables& Tables() {
  static const TTables tables;
  return tables;
}

// The parabola through the three table points around the grid point nearest to X.
double Interpolated(const std::array<double, kCount>& Table, double X, int Lowest) {
  const int k = static_cast<int>(std::trunc(100 * X));
  int c = k;
  double best = std::fabs(X - c / 100.0);
  for (int j = std::max(k - 3, Lowest); j <= std::min(k + 3, kCount - 1); ++j) {
    const double distance = std::fabs(X - j / 100.0);
    if (distance < best) {
      best = distance;
      c = j;
    }
  }
  // The centre moves inwards at either end so that both neighbours exist. For H0 the lowest centre
  // becomes 3, which keeps the unfilled entry 1 out.
  if (c == Lowest) c = Lowest + 1;
  if (c == kCount - 1) c = kCount - 2;
  const double y0 = Table[static_cast<std::size_t>(c - 1)], y1 = Table[static_cast<std::size_t>(c)],
               y2 = Table[static_cast<std::size_t>(c + 1)];
  const double t = (X - (c - 1) / 100.0) / 0.01;
  return y0 + t * (2 * y1 - 1.5 * y0 - 0.5 * y2) - t * t * (y1 - 0.5 * y0 - 0.5 * y2);
}

}  // namespace

bool HankelValues(double X, double& H0, double& H1) {
  // Written as a negation so that a NaN is refused too.
  if (!(X >= 0.02 && X <= 15.99)) return false;
  const TTables& t = Tables();
  H0 = Interpolated(t.H0, X, 2);
  H1 = Interpolated(t.H1, X, 1);
  return true;
}

double HankelTable0(int J) { return J >= 0 && J < kCount ? Tables().H0[static_cast<std::size_t>(J)] : 0.0; }
double HankelTable1(int J) { return J >= 0 && J < kCount ? Tables().H1[static_cast<std::size_t>(J)] : 0.0; }

}  // namespace velt
