#pragma once
// Bishop's simplified factor of a slip circle through a homogeneous slope, worked out apart from
// the engine: the circle's two crossings with the terrain polyline in closed form, the mass cut
// into many thin slices, the soil going on to any depth. The tests compare the engine with it.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace stabtest {

struct TIndependentSlope {
  std::vector<double> X, Y;  // the terrain, x ascending
  double Fi = 0, C = 0, Gama = 0;  // [deg], [kPa], [kN/m3]

  double TerrainAt(double x) const {
    if (x <= X.front()) return Y.front();
    if (x >= X.back()) return Y.back();
    std::size_t i = 1;
    while (X[i] < x) ++i;
    return Y[i - 1] + (x - X[i - 1]) * (Y[i] - Y[i - 1]) / (X[i] - X[i - 1]);
  }

  // The outermost crossings of the circle's lower half with the terrain; false when it has fewer
  // than two.
  bool Crossings(double Xc, double Yc, double R, double& Xl, double& Xr) const {
    Xl = std::numeric_limits<double>::max();
    Xr = -Xl;
    for (std::size_t i = 0; i + 1 < X.size(); ++i) {
      const double dx = X[i + 1] - X[i], dy = Y[i + 1] - Y[i];
      const double fx = X[i] - Xc, fy = Y[i] - Yc;
      const double a = dx * dx + dy * dy, b = 2 * (fx * dx + fy * dy), c = fx * fx + fy * fy - R * R;
      const double disc = b * b - 4 * a * c;
      if (disc < 0) continue;
      for (double s : {-1.0, 1.0}) {
        const double t = (-b + s * std::sqrt(disc)) / (2 * a);
        if (t < 0 || t > 1) continue;
        const double x = X[i] + t * dx, y = Y[i] + t * dy;
        if (y > Yc) continue;
        Xl = std::min(Xl, x);
        Xr = std::max(Xr, x);
      }
    }
    return Xr - Xl > 1e-6;
  }

  // Bishop's factor of the mass between the terrain and the circle over N slices; NaN when the
  // circle does not cut the terrain twice.
  double Bishop(double Xc, double Yc, double R, int N = 400) const {
    double xl = 0, xr = 0;
    if (!Crossings(Xc, Yc, R, xl, xr)) return std::nan("");
    const double b = (xr - xl) / N, tf = std::tan(Fi * 3.14159265358979323846 / 180);
    std::vector<double> w(N), sa(N), ca(N);
    double driving = 0;
    for (int i = 0; i < N; ++i) {
      const double x = xl + (i + 0.5) * b;
      const double base = Yc - std::sqrt(std::max(0.0, R * R - (x - Xc) * (x - Xc)));
      w[i] = Gama * b * std::max(0.0, TerrainAt(x) - base);
      sa[i] = (x - Xc) / R;
      ca[i] = std::sqrt(1 - sa[i] * sa[i]);
      driving += w[i] * sa[i];
    }
    double f = 1;
    for (int pass = 0; pass < 500; ++pass) {
      double sum = 0;
      for (int i = 0; i < N; ++i) sum += (C * b + w[i] * tf) / (ca[i] + sa[i] * tf / f);
      const double next = sum / driving;
      if (std::fabs(next - f) < 1e-9) return next;
      f = next;
    }
    return f;
  }
};

}  // namespace stabtest
