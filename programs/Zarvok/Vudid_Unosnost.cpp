/*
 * Turns soil or rock parameters into a design resistance in kPa, keeping nothing between calls.
 * For soil, the friction angle is reduced by its partial factor and the cohesion halved; the
 * factors follow from the reduced angle, and the cohesion, depth and width terms are summed with
 * their shape, depth and inclination corrections. For rock, strength and Poisson's ratio select
 * table rows whose modulus limits set F, while strength alone sets s.
 */
#include "Vudid_Unosnost.h"

#include "QL_NumSupp.h"
#include "QL_Zatrideni.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace velt::footing {

// The two branches meet at 12 deg, where 12 / 1.5 and 12 - 4 both give 8 deg, so the design angle
// has no jump.
double FrictionPartialFactor(double Phi) { return Phi > 12.0 ? Phi / (Phi - 4.0) : 1.5; }

TBearingFactors BearingFactors(double PhiDesignRad) {
  constexpr double pi = std::numbers::pi;
  TBearingFactors f;
  const bool frictionless = std::trunc(1000.0 * PhiDesignRad) == 0.0;
  const double tanPhi = std::tan(PhiDesignRad);
  const double tq = std::tan(pi / 4 + PhiDesignRad / 2);
  f.Nd = tq * tq * std::exp(pi * tanPhi);
  // Without friction the quotient would be 0 / 0; pi + 2, about 5.14, is its limit.
  f.Nc = frictionless ? pi + 2.0 : (f.Nd - 1.0) / tanPhi;
  f.Nb = frictionless ? 0.0 : 1.5 * (f.Nd - 1.0) * tanPhi;
  return f;
}

}  // namespace velt::footing

double DesignBearingCapacity(double d, double b1, double b2, double phi, double c, double gama1, double gama2,
                             double delta) {
  using namespace velt::footing;
  const double B = std::min(b1, b2);
  const double L = std::max(b1, b2);
  const double phiD = phi / FrictionPartialFactor(phi) * std::numbers::pi / 180.0;
  const double cD = c / 2.0;
  const bool frictionless = std::trunc(1000.0 * phiD) == 0.0;

  const double dc = 1.0 + 0.1 * std::sqrt(d / B);
  const double dd = frictionless ? 1.0 : 1.0 + 0.1 * std::sqrt(std::sin(2.0 * phiD) * d / B);
  const double db = 1.0;
  const double tanDelta = 1.0 - std::tan(delta * std::numbers::pi / 180.0);
  const double i = tanDelta * tanDelta;
  const double sc = 1.0 + 0.2 * B / L;
  const double sd = 1.0 + std::sin(phiD) * B / L;
  const double sb = 1.0 - 0.3 * B / L;
  const TBearingFactors N = BearingFactors(phiD);
  return cD * N.Nc * sc * dc * i + gama1 * d * N.Nd * sd * dd * i + gama2 * (B / 2.0) * N.Nb * sb * db * i;
}

double RockBearingCapacity(double sigma_c, double Edef, double ny, double& s, double& F) {
  std::int32_t strength = 6;
  if (sigma_c > 150)
    strength = 1;
  else if (sigma_c > 50)
    strength = 2;
  else if (sigma_c > 15)
    strength = 3;
  else if (sigma_c > 5)
    strength = 4;
  else if (sigma_c > 1.5)
    strength = 5;

  // The upper limits of Poisson's ratio of the first two sub-classes, by strength class.
  static constexpr double kNyLimits[6][2] = {{0.125, 0.175}, {0.125, 0.175}, {0.175, 0.225},
                                             {0.225, 0.275}, {0.225, 0.275}, {0.3, 0.35}};
  const double* limits = kNyLimits[strength - 1];
  const std::int32_t sub = ny <= limits[0] ? 1 : ny <= limits[1] ? 2 : 3;

  const double T1 = (RockModulusTable(strength, sub, 2) + RockModulusTable(strength, sub, 3)) / 2.0;
  const double T2 = (RockModulusTable(strength, sub, 4) + RockModulusTable(strength, sub, 5)) / 2.0;
  F = Edef > T1 ? 1.0 : Edef > T2 ? 1.8 : 3.0;

  using velt::LinearInterpolate;
  switch (strength) {
    case 1:
    case 2: s = 15.0; break;
    // A strength of 32.5 MPa lies halfway between 15 and 50, so s = 12.5; with F = 1.8 the result
    // is 32500 / 22.5, about 1444 kPa. Neighbouring classes share their end values, so s does not
    // jump between them.
    case 3: s = LinearInterpolate(15, 50, sigma_c, 10, 15); break;
    case 4: s = LinearInterpolate(5, 15, sigma_c, 6, 10); break;
    case 5: s = LinearInterpolate(1.5, 5, sigma_c, 2.5, 6); break;
    default: s = LinearInterpolate(0.5, 1.5, sigma_c, 1.0, 2.5); break;
  }
  if (F <= 1e-5) return 0.0;
  return 1000.0 * sigma_c / (s * F);
}
