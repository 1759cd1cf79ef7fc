// The load-distribution kernels against closed forms and against an independent quadrature of
// linear loads over convex pieces.
#include "DS_ZatUtils.h"

#include "FClasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

THXPolygon Square(double X0 = 0, double Y0 = 0, double Size = 1) {
  return THXPolygon{{X0, Y0}, {X0 + Size, Y0}, {X0 + Size, Y0 + Size}, {X0, Y0 + Size}};
}

const TVysledniceBod& Bod(const TWRCollection& C, std::int32_t I) {
  return *static_cast<const TVysledniceBod*>(C.GetItem(I));
}

std::vector<std::pair<std::int32_t, double>> Shares(const TWRCollection& C) {
  std::vector<std::pair<std::int32_t, double>> out;
  for (std::int32_t i = C.GetBaseIndex(); i <= C.GetLastIndex(); ++i) {
    const auto* u = static_cast<const TVysledniceUzel*>(C.GetItem(i));
    out.emplace_back(u->Index, u->Value);
  }
  return out;
}

TXYPtList Chain(std::initializer_list<double> Xs) {
  std::vector<TXYPt> points;
  for (double x : Xs) points.push_back({x, 0});
  return TXYPtList(std::span<const TXYPt>(points));
}

TEST(PlateLoadKernels, UniformAndLinearAreaPieces) {
  auto uniform = UniformAreaResultants(Square(), 10);
  ASSERT_EQ(uniform->GetCount(), 1);
  EXPECT_NEAR(Bod(*uniform, 0).Value, 10, 1e-12);
  EXPECT_NEAR(Bod(*uniform, 0).X, 0.5, 1e-12);
  EXPECT_NEAR(Bod(*uniform, 0).Y, 0.5, 1e-12);

  // v = 2 + x over the unit square: 2.5 at x = (1 + 1/3) / 2.5.
  auto linear = LinearAreaResultants(Square(), {0, 0}, 2, {1, 0}, 3, {0, 1}, 2);
  ASSERT_EQ(linear->GetCount(), 1);
  EXPECT_NEAR(Bod(*linear, 0).Value, 2.5, 1e-12);
  EXPECT_NEAR(Bod(*linear, 0).X, (1 + 1.0 / 3) / 2.5, 1e-12);
  EXPECT_NEAR(Bod(*linear, 0).Y, 0.5, 1e-12);

  // The same load on the square moved to (-3, -2): the same resultant, moved.
  auto moved = LinearAreaResultants(Square(-3, -2), {-3, -2}, 2, {-2, -2}, 3, {-3, -1}, 2);
  ASSERT_EQ(moved->GetCount(), 1);
  EXPECT_NEAR(Bod(*moved, 0).Value, 2.5, 1e-12);
  EXPECT_NEAR(Bod(*moved, 0).X, (1 + 1.0 / 3) / 2.5 - 3, 1e-12);
  EXPECT_NEAR(Bod(*moved, 0).Y, -1.5, 1e-12);

  // v = 2x - 1 changes sign: a raised part (2x, force 1) and the uniform remainder (-1).
  auto split = LinearAreaResultants(Square(), {0, 0}, -1, {1, 0}, 1, {0, 1}, -1);
  ASSERT_EQ(split->GetCount(), 2);
  EXPECT_NEAR(Bod(*split, 0).Value, 1, 1e-12);
  EXPECT_NEAR(Bod(*split, 0).X, 2.0 / 3, 1e-12);
  EXPECT_NEAR(Bod(*split, 1).Value, -1, 1e-12);
  EXPECT_NEAR(Bod(*split, 1).X, 0.5, 1e-12);
  EXPECT_NEAR(Bod(*split, 0).Value + Bod(*split, 1).Value, 0, 1e-12);
}

TEST(PlateLoadKernels, AreaErrors) {
  EXPECT_THROW(UniformAreaResultants(THXPolygon{{0, 0}, {1, 0}, {2, 0}}, 1), EVeltException);
  EXPECT_THROW(LinearAreaResultants(Square(), {0, 0}, 1, {1, 1}, 2, {2, 2}, 3), EVeltException);
}

// ∫v, ∫x·v and ∫y·v of a linear v over a convex polygon by a fan of triangles, each with the
// edge-midpoint rule (exact for quadratics).
void Quadrature(const std::vector<TXYPt>& P, double Cx, double Cy, double C0, double& F, double& Mx, double& My) {
  F = Mx = My = 0;
  auto v = [&](const TXYPt& q) { return Cx * q.X + Cy * q.Y + C0; };
  for (std::size_t i = 1; i + 1 < P.size(); ++i) {
    const TXYPt a = P[0], b = P[i], c = P[i + 1];
    const double area = std::fabs((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y)) / 2;
    const TXYPt mids[3] = {{(a.X + b.X) / 2, (a.Y + b.Y) / 2}, {(b.X + c.X) / 2, (b.Y + c.Y) / 2},
                           {(c.X + a.X) / 2, (c.Y + a.Y) / 2}};
    for (const TXYPt& m : mids) {
      F += area / 3 * v(m);
      Mx += area / 3 * v(m) * m.X;
      My += area / 3 * v(m) * m.Y;
    }
  }
}

TEST(PlateLoadKernels, RandomLinearLoadsOverConvexPiecesMatchQuadrature) {
  std::mt19937 random(106);
  std::uniform_real_distribution<double> u(-5, 5);
  for (int trial = 0; trial < 300; ++trial) {
    // A convex piece: points on an ellipse at sorted random angles, either orientation.
    const double cx = u(random), cy = u(random), rx = 0.5 + std::fabs(u(random)), ry = 0.5 + std::fabs(u(random));
    std::vector<double> angles;
    const int n = 3 + trial % 6;
    for (int i = 0; i < n; ++i) angles.push_back((u(random) + 5) / 10 * 2 * M_PI);
    std::sort(angles.begin(), angles.end());
    if (trial % 2) std::reverse(angles.begin(), angles.end());
    std::vector<TXYPt> p;
    for (double a : angles) p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    THXPolygon piece{std::span<const TXYPt>(p)};
    if (piece.Area() < 1e-3) continue;
    const TXYPt P1{u(random), u(random)}, P2{u(random), u(random)}, P3{u(random), u(random)};
    const double V1 = u(random), V2 = u(random), V3 = u(random);
    const double d = (P2.X - P1.X) * (P3.Y - P1.Y) - (P3.X - P1.X) * (P2.Y - P1.Y);
    if (std::fabs(d) < 0.5) continue;
    // The plane's coefficients worked out here, independently of the kernel's solver.
    const double B = ((V2 - V1) * (P3.Y - P1.Y) - (V3 - V1) * (P2.Y - P1.Y)) / d;
    const double C = ((P2.X - P1.X) * (V3 - V1) - (P3.X - P1.X) * (V2 - V1)) / d;
    const double A = V1 - B * P1.X - C * P1.Y;
    double F = 0, Mx = 0, My = 0;
    Quadrature(p, B, C, A, F, Mx, My);
    auto parts = LinearAreaResultants(piece, P1, V1, P2, V2, P3, V3);
    double f = 0, mx = 0, my = 0;
    for (std::int32_t i = 0; i < parts->GetCount(); ++i) {
      f += Bod(*parts, i).Value;
      mx += Bod(*parts, i).Value * Bod(*parts, i).X;
      my += Bod(*parts, i).Value * Bod(*parts, i).Y;
    }
    const double scale = 1 + std::fabs(F) + std::fabs(Mx) + std::fabs(My);
    EXPECT_NEAR(f, F, 1e-9 * scale) << trial;
    EXPECT_NEAR(mx, Mx, 1e-9 * scale) << trial;
    EXPECT_NEAR(my, My, 1e-9 * scale) << trial;
  }
}

TEST(PlateLoadKernels, FreeLineLoadsInsideAnElement) {
  // Wholly inside: a trapezoid from 1 to -1 gives two opposite resultants at 1/6 and 5/6.
  auto twoParts = LinearLineLoadResultants(Square(0, 0, 4), {1, 2}, {3, 2}, 1, -1);
  ASSERT_EQ(twoParts->GetCount(), 2);
  EXPECT_NEAR(Bod(*twoParts, 0).X, 1 + 2.0 / 6, 1e-12);
  EXPECT_NEAR(Bod(*twoParts, 0).Value, 0.5, 1e-12);
  EXPECT_NEAR(Bod(*twoParts, 1).X, 1 + 2 * 5.0 / 6, 1e-12);
  EXPECT_NEAR(Bod(*twoParts, 1).Value, -0.5, 1e-12);
  EXPECT_EQ(LinearLineLoadResultants(Square(0, 0, 4), {1, 2}, {3, 2}, 0, 0)->GetCount(), 0);

  // Through the element: the part inside, 2 long, of a load from 0 to 6 along x from -1 to 5.
  auto through = LinearLineLoadResultants(Square(0, 0, 2), {-1, 1}, {5, 1}, 0, 6);
  ASSERT_EQ(through->GetCount(), 1);
  // g goes from 1 to 3 over x 0..2: force 4 at (1 + 2·3)/3/4 · 2 = 7/6.
  EXPECT_NEAR(Bod(*through, 0).Value, 4, 1e-12);
  EXPECT_NEAR(Bod(*through, 0).X, 7.0 / 6, 1e-12);
  EXPECT_NEAR(Bod(*through, 0).Y, 1, 1e-12);
  auto uniform = UniformLineLoadResultants(Square(0, 0, 2), {1, -1}, {1, 3}, 5);
  ASSERT_EQ(uniform->GetCount(), 1);
  EXPECT_NEAR(Bod(*uniform, 0).Value, 10, 1e-12);
  EXPECT_NEAR(Bod(*uniform, 0).Y, 1, 1e-12);

  // Through a corner exactly (a diagonal of the square): the crossing points at the corners merge.
  auto diagonal = UniformLineLoadResultants(Square(0, 0, 2), {-1, -1}, {3, 3}, 1);
  ASSERT_EQ(diagonal->GetCount(), 1);
  EXPECT_NEAR(Bod(*diagonal, 0).Value, std::sqrt(8.0), 1e-12);
  // Touching the element at one corner only.
  EXPECT_EQ(UniformLineLoadResultants(Square(0, 0, 2), {1, 3}, {3, 1}, 1)->GetCount(), 0);
}

TEST(PlateLoadKernels, LineLoadsToTheNodeChain) {
  // A force at the middle point of two equal segments: wholly to that point, from the first one.
  EXPECT_EQ(Shares(*LineForceToNodes(Chain({0, 1, 2}), 10, 1)), (std::vector<std::pair<std::int32_t, double>>{{1, 10}}));
  EXPECT_EQ(Shares(*LineForceToNodes(Chain({0, 1, 2}), 10, 1.25)),
            (std::vector<std::pair<std::int32_t, double>>{{1, 7.5}, {2, 2.5}}));
  EXPECT_EQ(LineForceToNodes(Chain({0, 1, 2}), 10, 2.5)->GetCount(), 0);
  EXPECT_EQ(LineForceToNodes(Chain({0, 1}), 10, -0.1)->GetCount(), 0);

  EXPECT_EQ(Shares(*LineUniformToNodes(Chain({0, 1, 3}), 1)),
            (std::vector<std::pair<std::int32_t, double>>{{0, 0.5}, {1, 1.5}, {2, 1}}));

  auto trapezoid = Shares(*LineTrapezoidToNodes(Chain({0, 1, 2}), 1, -1));
  ASSERT_EQ(trapezoid.size(), 3u);
  EXPECT_EQ(trapezoid[1].second, 0.0);
  EXPECT_DOUBLE_EQ(trapezoid[0].second, 1.0 / 3);
  EXPECT_DOUBLE_EQ(trapezoid[2].second, -1.0 / 3);

  // A stretch inside one segment: two entries by the lever rule.
  EXPECT_EQ(Shares(*LinePartialUniformToNodes(Chain({0, 2, 4}), 2, 1, 2.5)),
            (std::vector<std::pair<std::int32_t, double>>{{1, 1}, {2, 1}}));
  // Running 0.5 past the chain's end: the entries stop at the last point and 0.5 is reported.
  double dropped = -1;
  auto past = Shares(*LinePartialUniformToNodes(Chain({0, 1, 2}), 1, 1.5, 1, &dropped));
  EXPECT_EQ(dropped, 0.5);
  EXPECT_EQ(past, (std::vector<std::pair<std::int32_t, double>>{{1, 0.5}, {2, 0.5}}));
  LinePartialUniformToNodes(Chain({0, 1, 2}), 1, 1, 0.5, &dropped);
  EXPECT_EQ(dropped, 0);
  LinePartialTrapezoidToNodes(Chain({0, 1}), 1, 2, 2, -0.5, &dropped);
  EXPECT_EQ(dropped, 1);
}

TEST(PlateLoadKernels, PartialTrapezoidKeepsTheLoadsForceAndMoment) {
  // From 1 to 3 over [0.5, 2.5] of a chain of three unit segments, and from 2 to -1 (changing
  // sign) over [0.25, 2.75].
  struct Case {
    double vs, ve, L, a;
  };
  for (const Case& c : {Case{1, 3, 2, 0.5}, Case{2, -1, 2.5, 0.25}}) {
    auto shares = Shares(*LinePartialTrapezoidToNodes(Chain({0, 1, 2, 3}), c.vs, c.ve, c.L, c.a));
    double force = 0, moment = 0;
    for (auto [index, value] : shares) {
      force += value;
      moment += value * index;
    }
    const double k = (c.ve - c.vs) / c.L, b = c.a + c.L;
    auto F = [&](double x) { return c.vs * x + k * (x * x / 2 - c.a * x); };
    auto M = [&](double x) { return c.vs * x * x / 2 + k * (x * x * x / 3 - c.a * x * x / 2); };
    EXPECT_NEAR(force, F(b) - F(c.a), 1e-12);
    EXPECT_NEAR(moment, M(b) - M(c.a), 1e-12);
  }
}

TEST(PlateLoadKernels, NormalVectorTurnsClockwise) {
  const TXYPt n = NormalVector({3, 0}, 2);
  EXPECT_DOUBLE_EQ(n.X, 0);
  EXPECT_DOUBLE_EQ(n.Y, -2);
  const TXYPt m = NormalVector({0, 5}, 1);
  EXPECT_DOUBLE_EQ(m.X, 1);
  EXPECT_DOUBLE_EQ(m.Y, 0);
}

}  // namespace
