/*
 * Sums two truncated series for the soil layer and combines their reciprocals into C1 and C2.
 */
#include "HXPodlozi.h"

#include <cmath>

void SubsoilC1C2(double E, double Nu, double W, double R, double& C1, double& C2) {
  constexpr double kQuarterPi = 0.78539816339744831;
  constexpr double kPiSquaredOver8 = 1.2337005501361698;
  // W 2000 and R 1.5 give b = 1 m and h = 3 m.
  const double b = W / 2000;     // half the width, m
  const double h = R * W / 1000;  // depth of the zone, m
  const double eoed = E * (1 - Nu) / ((1 + Nu) * (1 - 2 * Nu));
  const double g = kQuarterPi * std::sqrt((1 - 2 * Nu) / (2 - 2 * Nu));
  // Here b / h equals 1 / (2R), so W does not affect either sum.
  const double p = kPiSquaredOver8 * b / h;
  const double q = 0.5 * (1 - 2 * Nu) / (2 - 2 * Nu) * h / b;
  // Always the first 21 odd terms, whatever the inputs.
  double s1 = 0, s2 = 0;
  for (int k = 1; k <= 41; k += 2) {
    s1 += 1 / (k * (k * p + g));
    s2 += 1 / (k * g + k * k * p / 3 + q);
  }
  const double a = eoed / s1, d = eoed / s2;
  C1 = (1.5 * (a + d) - std::sqrt(2.25 * (a + d) * (a + d) - 3 * a * a)) / b;
  C2 = (2 * d - std::sqrt((a + d) * (a + d) - 4.0 / 3.0 * a * a)) * b;
}
