#include "QL_Napeti.h"

#include <cmath>
#include <numbers>

namespace {

// Below this a depth counts as the loaded surface and a corner offset as zero.
constexpr long double kTiny = 1e-5L;
constexpr long double kPi = std::numbers::pi_v<long double>;

long double ModulusRatio(long double ny) { return 1.0L - 2.0L * ny * ny / (1.0L - ny); }

// The corner solution of a uniformly loaded rectangle p by q with the point under its corner,
// times 2 pi, written so that a zero side q (replaced by a small one) stays finite.
long double Corner(long double p, long double q, long double z) {
  const long double qg = std::fabs(q) < kTiny ? 0.0001L : q;
  const long double r = std::sqrt(p * p + q * q + z * z);
  return std::atan(p * qg / (z * r)) + z * p * r / (qg * (p * p + z * z)) -
         z * z * z * p / (qg * (q * q + z * z) * r);
}

}  // namespace

double EdefFromEoed(double eoed, double ny) {
  return static_cast<double>(static_cast<long double>(eoed) * ModulusRatio(ny));
}

double EdefToEoed(double edef, double ny) {
  return static_cast<double>(static_cast<long double>(edef) / ModulusRatio(ny));
}

double SubmergedUnitWeight(double gamaS, double n) {
  return static_cast<double>((1.0L - n) * (static_cast<long double>(gamaS) - 10.0L));
}

double RectangleStressFactor(double angle, double halfWidth, double halfLength, double z, double dy, double dx) {
  const long double lz = z, a = halfLength, b = halfWidth;
  if (lz < kTiny) return (a + kTiny > std::fabs(static_cast<long double>(dx)) && b + kTiny > std::fabs(static_cast<long double>(dy))) ? 1.0 : 0.0;
  const long double c = std::cos(static_cast<long double>(angle)), s = std::sin(static_cast<long double>(angle));
  const long double x = std::fabs(c * dx + s * dy);
  const long double y = std::fabs(-s * dx + c * dy);
  const long double p1 = x + a, p2 = x - a, q1 = y + b, q2 = y - b;
  const long double sum = Corner(p1, q1, lz) - Corner(p1, q2, lz) - Corner(p2, q1, lz) + Corner(p2, q2, lz);
  return static_cast<double>(sum / (2.0L * kPi));
}

double StripStressFactor(bool isFirst, double z, double x, double halfWidth) {
  const long double lz = z, lx = x, b = halfWidth;
  if (lz < -kTiny) return 0.0;
  if (lz < kTiny) {
    if (!isFirst && lx < 0 && b - std::fabs(lx) < kTiny) return 0.0;
    return std::fabs(lx) < b + kTiny ? 1.0 : 0.0;
  }
  const long double a = std::atan((lx - b) / lz);
  const long double beta = std::atan((lx + b) / lz) - a;
  return static_cast<double>((beta + std::sin(beta) * std::cos(2.0L * a + beta)) / kPi);
}
