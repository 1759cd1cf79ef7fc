#include "QL_Napeti.h"

#include <cmath>
#include <numbers>

namespace {

// Below this a depth counts as the loaded surface and a corner offset as zero.
constexpr long double kTiny = 1e-5L;
constexpr long double kPi = std::numbers::pi_v<long double>;

long double ModulusRatio(long double ny) { return 1.0L - 2.0L * ny * ny / (1.0L - ny); }

// At the load level the stress under a uniform load is the whole load inside it and nothing
// outside; on its edge it is the limit of the closed form there, half the load. Offset is the
// distance from the load's centre line, Half the load's half-width.
long double SurfaceShare(long double Offset, long double Half) {
  const long double d = std::fabs(Offset) - Half;
  if (d < -kTiny) return 1.0L;
  return d <= kTiny ? 0.5L : 0.0L;
}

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
  const long double c = std::cos(static_cast<long double>(angle)), s = std::sin(static_cast<long double>(angle));
  const long double x = std::fabs(c * dx + s * dy);
  const long double y = std::fabs(-s * dx + c * dy);
  // On a side half the load, at a corner a quarter: the limits of the closed form below.
  if (lz < kTiny) return static_cast<double>(SurfaceShare(x, a) * SurfaceShare(y, b));
  const long double p1 = x + a, p2 = x - a, q1 = y + b, q2 = y - b;
  const long double sum = Corner(p1, q1, lz) - Corner(p1, q2, lz) - Corner(p2, q1, lz) + Corner(p2, q2, lz);
  return static_cast<double>(sum / (2.0L * kPi));
}

double StripStressFactor(double z, double x, double halfWidth) {
  const long double lz = z, lx = x, b = halfWidth;
  if (lz < -kTiny) return 0.0;
  // A point on the edge between two strips side by side takes half of each, the whole load.
  if (lz < kTiny) return static_cast<double>(SurfaceShare(lx, b));
  const long double a = std::atan((lx - b) / lz);
  const long double beta = std::atan((lx + b) / lz) - a;
  return static_cast<double>((beta + std::sin(beta) * std::cos(2.0L * a + beta)) / kPi);
}
