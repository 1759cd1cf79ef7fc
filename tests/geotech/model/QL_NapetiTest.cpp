#include "QL_Napeti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Newmark's corner influence factor for a uniformly loaded rectangle of sides B and L with the
// point under its corner at depth z (the textbook form with m = B/z, n = L/z).
double NewmarkCorner(double B, double L, double z) {
  const double m = B / z, n = L / z;
  const double s = m * m + n * n + 1.0;
  double angle = std::atan2(2.0 * m * n * std::sqrt(s), s - m * m * n * n);
  return (2.0 * m * n * std::sqrt(s) / (s + m * m * n * n) * (s + 1.0) / s + angle) / (4.0 * kPi);
}

// The corner factor of the region between the point and (P, Q), signed by the quadrant, so that
// rectangles not touching the point are sums and differences of corner rectangles.
double SignedCorner(double P, double Q, double z) {
  if (P == 0.0 || Q == 0.0) return 0.0;
  return std::copysign(1.0, P) * std::copysign(1.0, Q) * NewmarkCorner(std::fabs(P), std::fabs(Q), z);
}

// Newmark superposition for the point at (x, y) from the centre of a 2a by 2b rectangle.
double NewmarkRectangle(double a, double b, double z, double x, double y) {
  const double u1 = -a - x, u2 = a - x, v1 = -b - y, v2 = b - y;
  return SignedCorner(u2, v2, z) - SignedCorner(u1, v2, z) - SignedCorner(u2, v1, z) + SignedCorner(u1, v1, z);
}

// Boussinesq's point load integrated over a rectangle turned by angle, by Simpson's rule: an
// independent check of the rotation and of points off the centre.
double IntegratedRectangle(double angle, double a, double b, double z, double dx, double dy) {
  const int n = 400;  // even
  const double hu = 2.0 * a / n, hv = 2.0 * b / n;
  const double c = std::cos(angle), s = std::sin(angle);
  double sum = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double wu = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
    const double u = -a + i * hu;
    for (int j = 0; j <= n; ++j) {
      const double wv = (j == 0 || j == n) ? 1.0 : (j % 2 ? 4.0 : 2.0);
      const double v = -b + j * hv;
      const double gx = c * u - s * v - dx, gy = s * u + c * v - dy;
      const double r2 = gx * gx + gy * gy + z * z;
      sum += wu * wv * 3.0 * z * z * z / (2.0 * kPi * r2 * r2 * std::sqrt(r2));
    }
  }
  return sum * hu * hv / 9.0;
}

// Flamant's line load integrated across the strip by Simpson's rule.
double IntegratedStrip(double z, double x, double b) {
  const int n = 2000;
  const double h = 2.0 * b / n;
  double sum = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double w = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
    const double d = x - (-b + i * h);
    const double r2 = d * d + z * z;
    sum += w * 2.0 * z * z * z / (kPi * r2 * r2);
  }
  return sum * h / 3.0;
}

TEST(SubsoilStress, ModulusConversionAndSubmergedUnitWeight) {
  EXPECT_NEAR(EdefToEoed(10.0, 0.3), 10.0 / (1.0 - 0.18 / 0.7), 1e-12);
  EXPECT_NEAR(EdefToEoed(10.0, 0.3), 13.4615, 1e-4);
  EXPECT_NEAR(EdefFromEoed(EdefToEoed(10.0, 0.3), 0.3), 10.0, 1e-12);
  EXPECT_DOUBLE_EQ(EdefFromEoed(20.0, 0.0), 20.0);
  EXPECT_NEAR(SubmergedUnitWeight(26.0, 0.4), 9.6, 1e-12);
  EXPECT_NEAR(SubmergedUnitWeight(10.0, 0.3), 0.0, 1e-12);
}

TEST(SubsoilStress, RectangleUnderCentreOfSquareIsFourCorners) {
  const double f = RectangleStressFactor(0.0, 1.0, 1.0, 1.0, 0.0, 0.0);
  EXPECT_NEAR(f, 0.7009, 5e-5);
  // Newmark with m = n = 1: (2 sqrt3 / 3 * 4 / 3 ... ) = (2 sqrt3 / 3 + pi / 3) / (4 pi) per corner.
  EXPECT_NEAR(f, 4.0 * (2.0 * std::sqrt(3.0) / 3.0 + kPi / 3.0) / (4.0 * kPi), 1e-12);
}

TEST(SubsoilStress, RectangleAtTheSurface) {
  EXPECT_EQ(RectangleStressFactor(0.0, 1.0, 2.0, 0.0, 0.0, 0.0), 1.0);
  EXPECT_EQ(RectangleStressFactor(0.0, 1.0, 2.0, 0.0, 0.0, 2.001), 0.0);   // just beyond the length
  EXPECT_EQ(RectangleStressFactor(0.0, 1.0, 2.0, 0.0, 1.001, 0.0), 0.0);   // just beyond the width
  // On an edge the limit of the closed form from below: half the load on a side, a quarter at a
  // corner.
  const double z = 1e-4;
  const struct { double dy, dx, share; } edges[] = {{0.0, 2.0, 0.5}, {1.0, 0.0, 0.5}, {-1.0, 1.2, 0.5}, {1.0, 2.0, 0.25},
                                                      {-1.0, -2.0, 0.25}};
  for (const auto& e : edges) {
    EXPECT_EQ(RectangleStressFactor(0.0, 1.0, 2.0, 0.0, e.dy, e.dx), e.share) << e.dx << " " << e.dy;
    EXPECT_NEAR(NewmarkRectangle(2.0, 1.0, z, e.dx, e.dy), e.share, 1e-3) << e.dx << " " << e.dy;
  }
  // Turned by a right angle the length lies along y.
  EXPECT_EQ(RectangleStressFactor(kPi / 2.0, 1.0, 2.0, 0.0, 0.0, 1.5), 0.0);
  EXPECT_EQ(RectangleStressFactor(kPi / 2.0, 1.0, 2.0, 0.0, 1.5, 0.0), 1.0);
}

TEST(SubsoilStress, RectangleAgreesWithNewmarkSuperposition) {
  struct Case { double halfWidth, halfLength, z, dy, dx; };
  const Case cases[] = {
      {1.0, 2.0, 0.5, 0.0, 0.0},  {1.0, 2.0, 3.0, 0.3, 0.7},  {1.5, 0.5, 2.0, 2.5, 4.0},
      {1.0, 3.0, 1.0, -0.4, -5.0}, {2.0, 2.0, 10.0, 1.0, 1.0}, {0.5, 4.0, 0.8, 0.2, 3.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "z=" << c.z << " dx=" << c.dx << " dy=" << c.dy);
    EXPECT_NEAR(RectangleStressFactor(0.0, c.halfWidth, c.halfLength, c.z, c.dy, c.dx),
                NewmarkRectangle(c.halfLength, c.halfWidth, c.z, c.dx, c.dy), 1e-10);
  }
}

TEST(SubsoilStress, RectangleUnderAnEdgeStaysFinite) {
  // The point under the long edge makes one corner side zero; the replaced side costs < 1e-4.
  const double expected = NewmarkRectangle(2.0, 1.0, 1.5, 0.5, 1.0);
  EXPECT_NEAR(RectangleStressFactor(0.0, 1.0, 2.0, 1.5, 1.0, 0.5), expected, 1e-4);
  EXPECT_NEAR(RectangleStressFactor(0.0, 1.0, 2.0, 1.5, 0.0, 2.0), NewmarkRectangle(2.0, 1.0, 1.5, 2.0, 0.0), 1e-4);
}

TEST(SubsoilStress, TurnedRectangleAgreesWithIntegratedPointLoads) {
  struct Case { double angle, halfWidth, halfLength, z, dy, dx; };
  const Case cases[] = {
      {0.0, 1.0, 2.0, 1.0, 0.5, 1.0},
      {0.6, 1.0, 2.0, 1.5, 0.5, 1.0},
      {kPi / 2.0, 0.5, 1.5, 2.0, 1.0, -0.3},
      {-1.1, 1.0, 3.0, 0.8, -2.0, 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "angle=" << c.angle);
    EXPECT_NEAR(RectangleStressFactor(c.angle, c.halfWidth, c.halfLength, c.z, c.dy, c.dx),
                IntegratedRectangle(c.angle, c.halfLength, c.halfWidth, c.z, c.dx, c.dy), 1e-6);
  }
}

TEST(SubsoilStress, RectangleFadesWithDepthAndBecomesAStrip) {
  EXPECT_LT(RectangleStressFactor(0.0, 1.0, 1.0, 1000.0, 0.0, 0.0), 1e-5);
  // A very long rectangle acts as a strip across its width.
  EXPECT_NEAR(RectangleStressFactor(0.0, 1.0, 1e4, 2.0, 0.5, 0.0), StripStressFactor(2.0, 0.5, 1.0), 1e-6);
}

TEST(SubsoilStress, StripUnderItsCentre) {
  // z = halfWidth: the strip subtends a right angle, (pi / 2 + 1) / pi.
  EXPECT_NEAR(StripStressFactor(2.0, 0.0, 2.0), (kPi / 2.0 + 1.0) / kPi, 1e-12);
}

TEST(SubsoilStress, StripAgreesWithIntegratedLineLoads) {
  struct Case { double z, x, halfWidth; };
  const Case cases[] = {{1.0, 0.0, 1.0}, {0.5, 1.0, 1.0}, {3.0, -2.5, 0.75}, {0.2, 0.4, 2.0}, {5.0, 8.0, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "z=" << c.z << " x=" << c.x);
    EXPECT_NEAR(StripStressFactor(c.z, c.x, c.halfWidth), IntegratedStrip(c.z, c.x, c.halfWidth), 1e-6);
  }
}

TEST(SubsoilStress, StripAtAndAboveTheLoadLevel) {
  EXPECT_EQ(StripStressFactor(-0.1, 0.0, 1.0), 0.0);
  EXPECT_EQ(StripStressFactor(0.0, 0.0, 1.0), 1.0);
  EXPECT_EQ(StripStressFactor(0.0, 1.001, 1.0), 0.0);
  EXPECT_EQ(StripStressFactor(0.0, -0.5, 1.0), 1.0);
  // On either edge half the load, the limit of the closed form from below.
  const auto closed = [](double z, double x, double b) {
    const double d = std::atan((x - b) / z), a = std::atan((x + b) / z) - d;
    return (a + std::sin(a) * std::cos(a + 2 * d)) / kPi;
  };
  for (const double x : {-1.0, 1.0}) {
    EXPECT_EQ(StripStressFactor(0.0, x, 1.0), 0.5) << x;
    EXPECT_NEAR(closed(1e-7, x, 1.0), 0.5, 1e-6) << x;
  }
  // Ten strips of width 0.2 side by side: every point of the load level inside the load takes it
  // once, the load's own edges half of it.
  for (int k = 0; k <= 40; ++k) {
    const double x = -1.0 + 0.05 * k;
    double sum = 0.0;
    for (int i = 1; i <= 10; ++i) sum += StripStressFactor(0.0, x - (-1.0 + 0.2 * (i - 0.5)), 0.1);
    EXPECT_NEAR(sum, k == 0 || k == 40 ? 0.5 : 1.0, 1e-12) << "x=" << x;
  }
}

}  // namespace
