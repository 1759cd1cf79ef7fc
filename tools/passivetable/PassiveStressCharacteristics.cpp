#include "PassiveStressCharacteristics.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

// Plane strain, compression positive, x horizontal into the soil, y downwards, gamma = 1. The stress
// is written as Sokolovskii does: mean stress s and angle psi of the major principal stress from
// the x axis, sigma_x = s (1 + sin phi cos 2 psi), sigma_y = s (1 - sin phi cos 2 psi),
// tau_xy = s sin phi sin 2 psi. The characteristics run at psi + mu and psi - mu, mu = pi/4 - phi/2;
// along them (V. V. Sokolovskii, Statics of Granular Media, 1965):
//   direction psi + mu:  ds + 2 s tan phi dpsi = dy + tan phi dx
//   direction psi - mu:  ds - 2 s tan phi dpsi = dy - tan phi dx

namespace velt {
namespace {

constexpr double kPi = std::numbers::pi;

double Radians(double degrees) { return degrees * kPi / 180.0; }

struct NetPoint {
  double x = 0, y = 0, s = 0, psi = 0;
};

// A slope equal to the friction angle makes the ground surface itself a characteristic and empties
// the Rankine zone; full wall friction makes the wall a characteristic and empties the mixed zone.
// Both are reached as limits, a hair inside.
constexpr double kSlopeMarginDeg = 1e-4;
constexpr double kFrictionMarginDeg = 1e-6;

// Point where the line from a in direction da meets the line from b in direction db.
void Intersect(double ax, double ay, double da, double bx, double by, double db, double& x, double& y) {
  const double ux = std::cos(da), uy = std::sin(da), vx = std::cos(db), vy = std::sin(db);
  const double det = -ux * vy + vx * uy;
  const double t = (-(bx - ax) * vy + vx * (by - ay)) / det;
  x = ax + t * ux;
  y = ay + t * uy;
}

}  // namespace

double PassiveCoefficientByCharacteristics(double phiDeg, double alphaDeg, double betaDeg, double deltaDeg,
                                           const CharacteristicsResolution& res) {
  if (!(phiDeg >= 0 && phiDeg <= 60) || !(alphaDeg >= -45 && alphaDeg <= 45) || !(betaDeg >= 0 && betaDeg <= phiDeg) ||
      !(deltaDeg >= 0 && deltaDeg <= phiDeg))
    throw std::invalid_argument("passive coefficient: angle out of range");
  if (res.minusLines < 10 || !(res.growth > 1) || !(res.fanStepDeg > 0) || res.iterations < 1)
    throw std::invalid_argument("passive coefficient: bad resolution");

  const double alpha = Radians(alphaDeg);
  // Without friction the soil is a heavy liquid: the pressure gamma z acts normal to the face.
  if (phiDeg < 1e-9) return std::cos(alpha);

  const double phi = Radians(phiDeg);
  const double beta = Radians(std::min(betaDeg, phiDeg - kSlopeMarginDeg));
  const double delta = Radians(std::min(deltaDeg, phiDeg - kFrictionMarginDeg));
  const double k = std::sin(phi), t = std::tan(phi), mu = kPi / 4 - phi / 2;

  // Rankine zone of the infinite slope: the stress on planes parallel to the surface is vertical,
  // which fixes psi; vertical equilibrium fixes s = a * (depth normal to the surface).
  const double psiR = -(std::asin(std::min(1.0, std::sin(beta) / k)) + beta) / 2;
  const double a = 1 / (k * std::sin(2 * psiR) * std::sin(beta) + (1 - k * std::cos(2 * psiR)) * std::cos(beta));
  const double thetaR = psiR + mu;  // the characteristic from the top of the wall that bounds it

  // On the wall the stress is inclined at delta to the normal, on the passive side of the circle.
  const double thetaW = kPi / 2 - alpha;
  const double dW = (delta + std::asin(std::min(1.0, std::sin(delta) / k))) / 2;  // psi minus direction of normal
  const double psiW = -alpha + dW;
  if (psiW < psiR - 1e-12) throw std::invalid_argument("passive coefficient: fan would turn backwards");

  // A unit surcharge keeps the mean stress positive at the top of the wall, where the net starts;
  // its share of the wall pressure is constant along the wall and drops out of the slope of the
  // pressure against the distance, which is read at the far end of the net.
  constexpr double q = 1;

  // Fan at the top of the wall: characteristics of the first family from psiR to psiW; across it,
  // at a single point, the weightless relation s ~ exp(2 tan phi psi) holds.
  const int fanLines = static_cast<int>(std::ceil((psiW - psiR) / Radians(res.fanStepDeg)));
  std::vector<NetPoint> last;  // the latest point on each first-family characteristic crossed so far
  last.reserve(fanLines + res.minusLines);
  for (int m = 1; m <= fanLines; ++m) {
    const double psi = psiR + (psiW - psiR) * m / fanLines;
    last.push_back({0, 0, a * q * std::exp(2 * t * (psi - psiR)), psi});
  }

  const double traction = std::hypot(1 + k * std::cos(2 * dW), k * std::sin(2 * dW));
  double r = 1;
  double pressure = 0, distance = 0, coefficient = 0;
  for (int j = 0; j < res.minusLines; ++j) {
    r *= res.growth;
    NetPoint prev{r * std::cos(thetaR), r * std::sin(thetaR), a * (r * std::sin(thetaR + beta) + q), psiR};
    for (NetPoint& b : last) {
      NetPoint c{0, 0, (prev.s + b.s) / 2, (prev.psi + b.psi) / 2};
      for (int it = 0; it < res.iterations; ++it) {
        Intersect(b.x, b.y, (b.psi + c.psi) / 2 + mu, prev.x, prev.y, (prev.psi + c.psi) / 2 - mu, c.x, c.y);
        const double sp = (b.s + c.s) / 2, sm = (prev.s + c.s) / 2;
        const double r1 = b.s + 2 * t * sp * b.psi + (c.y - b.y) + t * (c.x - b.x);
        const double r2 = prev.s - 2 * t * sm * prev.psi + (c.y - prev.y) - t * (c.x - prev.x);
        c.psi = (r1 - r2) / (2 * t * (sp + sm));
        c.s = r1 - 2 * t * sp * c.psi;
      }
      b = c;
      prev = c;
    }
    // The second-family characteristic ends on the wall, where psi is known.
    NetPoint w{0, 0, prev.s, psiW};
    for (int it = 0; it < res.iterations; ++it) {
      Intersect(prev.x, prev.y, (prev.psi + psiW) / 2 - mu, 0, 0, thetaW, w.x, w.y);
      const double sm = (prev.s + w.s) / 2;
      w.s = prev.s + 2 * t * sm * (psiW - prev.psi) + (w.y - prev.y) - t * (w.x - prev.x);
    }
    if (!std::isfinite(w.s) || w.s <= 0) throw std::runtime_error("passive coefficient: the net broke down");
    last.push_back(w);
    const double p = w.s * traction, l = std::hypot(w.x, w.y);
    if (j > 0) coefficient = (p - pressure) / (l - distance);
    pressure = p;
    distance = l;
  }
  return coefficient;
}

}  // namespace velt
