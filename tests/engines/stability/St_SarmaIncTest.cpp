#include "St_SarmaInc.h"

#include "ComUtils.h"
#include "QL_Voda_2D.h"
#include "StabTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace {

using namespace stabtest;
using velt::stab::TSarmaPolygon;
using velt::stab::TSarmaSolver;
using velt::stab::TStabSlope;

constexpr double kDeg = std::numbers::pi / 180;

// Terrain rising 1:1 from (0, 0) to (10, 10), then level to x 30.
std::unique_ptr<TStabBase> Crest(double Fi, double C, double Gama) {
  auto doc = Document(0, 30);
  AddInterface(*doc, {{0, 0}, {10, 10}, {30, 10}}, AddSoil(*doc, Fi, C, Gama, Gama));
  return doc;
}

TEST(SarmaPolygon, OneSliceMatchesTheWedgeClosedForm) {
  // The wedge (2, 2), (10, 10), (26, 10): area 64, base from (2, 2) to (26, 10). Its 30 strips
  // meet the crest's corner on a strip edge, so the weight is exact.
  const double fi = 28, c = 12, gama = 19;
  const double dx = 24, dy = 8, len = std::hypot(dx, dy), alfa = std::atan(dy / dx);
  const double w = 64 * gama;
  for (bool pore : {false, true}) {
    for (double kh : {0.0, 0.1}) {
      SCOPED_TRACE(testing::Message() << "pore " << pore << " kh " << kh);
      auto doc = Crest(fi, c, gama);
      Task(*doc).Nastaveni.kh = kh;
      double u = 0;
      if (pore) {
        // Pore pressure 10 (12 - y) kPa between two lines; along the base its mean is 60 kPa.
        TQLVoda2D& voda = Stage(*doc).GetVoda();
        voda.TypVody = 3;
        voda.PorovaIzolinie->Clear();
        auto top = Row<TQLRozhraniRuNapeti>({{0, 12}, {30, 12}});
        auto bottom = Row<TQLRozhraniRuNapeti>({{0, -8}, {30, -8}});
        bottom->Hodnota = 200;
        voda.PorovaIzolinie->Add(std::unique_ptr<TVeltObject>(top.release()));
        voda.PorovaIzolinie->Add(std::unique_ptr<TVeltObject>(bottom.release()));
        u = 60 * len;
      }
      TStabSlope slope(Stage(*doc), Task(*doc), 0, 30);
      TSarmaPolygon polygon(slope);
      ASSERT_EQ(polygon.Prepare({{2, 2}, {26, 10}}), velt::stab::kSarmaComputed);
      EXPECT_NEAR(polygon.Slice(1).W, w, 1e-9 * w);
      EXPECT_NEAR(polygon.Slice(1).U, u, 1e-9 * (u + 1));
      double f = 0;
      ASSERT_TRUE(polygon.Solve(1, 0, f));
      const double expected = (c * len + (w * (std::cos(alfa) - kh * std::sin(alfa)) - u) * std::tan(fi * kDeg)) /
                              (w * (std::sin(alfa) + kh * std::cos(alfa)));
      EXPECT_NEAR(f, expected, 1e-4);
    }
  }
}

TEST(SarmaPolygon, TheVerticalCoefficientActsOnThePoreWaterContinuously) {
  // Below a water table the slice's pore water moves with the mass: kv times its weight joins the
  // vertical load, so a vanishing kv changes nothing.
  auto factor = [](double kv) {
    auto doc = Crest(28, 12, 19);
    TQLVoda2D& voda = Stage(*doc).GetVoda();
    voda.TypVody = 1;
    voda.HPV = Row({{0, -1}, {10, 5}, {30, 7}});
    Task(*doc).Nastaveni.kv = kv;
    TStabSlope slope(Stage(*doc), Task(*doc), 0, 30);
    TSarmaPolygon polygon(slope);
    EXPECT_EQ(polygon.Prepare({{2, 2}, {26, 10}}), 0);
    EXPECT_GT(polygon.Slice(1).Q, 0);
    double f = 0;
    EXPECT_TRUE(polygon.Solve(1, 0, f));
    return f;
  };
  EXPECT_NEAR(factor(1e-9), factor(0), 1e-6);
  EXPECT_GT(std::fabs(factor(0.1) - factor(0)), 1e-3);
}

// ---- The four-point polygon against the slices' equilibrium as one linear system ---------------

using Poly = std::vector<Pt>;

double Area(const Poly& P) {
  double a = 0;
  for (std::size_t i = 0; i < P.size(); ++i) {
    const Pt& p = P[i];
    const Pt& q = P[(i + 1) % P.size()];
    a += p.X * q.Y - q.X * p.Y;
  }
  return std::fabs(a) / 2;
}

// The part of P above (Above) or below the level Y.
Poly Clip(const Poly& P, double Y, bool Above) {
  Poly out;
  auto in = [&](const Pt& p) { return Above ? p.Y >= Y : p.Y <= Y; };
  for (std::size_t i = 0; i < P.size(); ++i) {
    const Pt& a = P[i];
    const Pt& b = P[(i + 1) % P.size()];
    if (in(a)) out.push_back(a);
    if (in(a) != in(b)) out.push_back(Pt{a.X + (Y - a.Y) / (b.Y - a.Y) * (b.X - a.X), Y});
  }
  return out;
}

// Solves A x = b by Gaussian elimination with partial pivoting.
std::vector<double> SolveLinear(std::vector<std::vector<double>> A, std::vector<double> B) {
  const std::size_t n = B.size();
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t piv = k;
    for (std::size_t i = k + 1; i < n; ++i)
      if (std::fabs(A[i][k]) > std::fabs(A[piv][k])) piv = i;
    std::swap(A[k], A[piv]);
    std::swap(B[k], B[piv]);
    for (std::size_t i = k + 1; i < n; ++i) {
      const double m = A[i][k] / A[k][k];
      for (std::size_t j = k; j < n; ++j) A[i][j] -= m * A[k][j];
      B[i] -= m * B[k];
    }
  }
  std::vector<double> x(n);
  for (std::size_t k = n; k-- > 0;) {
    double s = B[k];
    for (std::size_t j = k + 1; j < n; ++j) s -= A[k][j] * x[j];
    x[k] = s / A[k][k];
  }
  return x;
}

// K of the mass at the trial factor F: unknowns per slice N, T, per interior plane E, X, and K;
// each slice in horizontal and vertical equilibrium, every base and plane at the reduced strength.
double EquilibriumK(const Poly& P, const Poly& G, const std::vector<double>& W, double Fi, double C, double F) {
  const std::size_t n = P.size(), m = n - 1, planes = n - 2;
  const std::size_t unknowns = 2 * m + 2 * planes + 1, k = unknowns - 1;
  std::vector<std::vector<double>> a(unknowns, std::vector<double>(unknowns, 0.0));
  std::vector<double> b(unknowns, 0.0);
  const double tf = std::tan(Fi * kDeg) / F, cf = C / F;
  auto e = [&](std::size_t j) { return 2 * m + 2 * (j - 1); };  // plane j = 1..n-2 (interior)
  std::size_t row = 0;
  for (std::size_t i = 0; i < m; ++i) {
    const double al = std::atan2(P[i + 1].Y - P[i].Y, P[i + 1].X - P[i].X);
    const double l = std::hypot(P[i + 1].X - P[i].X, P[i + 1].Y - P[i].Y);
    const std::size_t ni = 2 * i, ti = 2 * i + 1;
    // x: base, seismic to -x, planes.
    a[row][ni] = -std::sin(al);
    a[row][ti] = std::cos(al);
    a[row][k] = -W[i];
    a[row + 1][ni] = std::cos(al);
    a[row + 1][ti] = std::sin(al);
    b[row + 1] = W[i];
    for (int side = 0; side < 2; ++side) {
      const std::size_t j = i + side;  // plane index 0..n-1; 0 and n-1 carry nothing
      if (j == 0 || j == n - 1) continue;
      const double d = std::atan2(G[j].X - P[j].X, G[j].Y - P[j].Y);
      const double sgn = side == 0 ? 1 : -1;  // the left plane pushes to +x, the right one to -x
      a[row][e(j)] += sgn * std::cos(d);
      a[row + 1][e(j)] += -sgn * std::sin(d);
      a[row][e(j) + 1] += sgn * std::sin(d);
      a[row + 1][e(j) + 1] += sgn * std::cos(d);
    }
    // T = N tan + c l.
    a[row + 2][ti] = 1;
    a[row + 2][ni] = -tf;
    b[row + 2] = cf * l;
    row += 3;
  }
  for (std::size_t j = 1; j <= planes; ++j) {
    const double d = std::hypot(G[j].X - P[j].X, G[j].Y - P[j].Y);
    a[row][e(j) + 1] = 1;
    a[row][e(j)] = -tf;
    b[row] = cf * d;
    ++row;
  }
  return SolveLinear(a, b)[k];
}

TEST(SarmaPolygon, FourPointPolygonInTwoLayersAgreesWithTheEquilibriumSystem) {
  // Two layers of equal strength and different weight under a straight slope.
  const double fi = 30, c = 8;
  auto doc = Document(0, 40);
  AddInterface(*doc, {{0, 0}, {40, 20}}, AddSoil(*doc, fi, c, 18, 18));
  AddInterface(*doc, {{0, 4}, {40, 4}}, AddSoil(*doc, fi, c, 21, 21));
  TStabSlope slope(Stage(*doc), Task(*doc), 0, 40);
  TSarmaPolygon polygon(slope);
  const Poly points{{4, 2}, {12, -1}, {24, 3}, {34, 17}};
  double f = 0;
  ASSERT_EQ(polygon.Analyse(points, false, nullptr, f), velt::stab::kSarmaComputed);
  const Poly tops = polygon.Tops();

  // The slices' weights from their exact outlines (base, right plane, terrain, left plane); the
  // analysis integrates 30 vertical strips, close to the exact areas.
  std::vector<double> w;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Poly outline{points[i], points[i + 1], tops[i + 1], tops[i]};
    const double exact = 18 * Area(Clip(outline, 4, true)) + 21 * Area(Clip(outline, 4, false));
    w.push_back(polygon.Slice(static_cast<std::int32_t>(i + 1)).W);
    EXPECT_NEAR(w.back() / exact, 1, 0.005);
  }
  // The equilibrium of those slices, solved as one system at each trial factor.
  double lo = 0.2, hi = 10;
  for (int it = 0; it < 200; ++it) {
    const double mid = (lo + hi) / 2;
    (EquilibriumK(points, tops, w, fi, c, mid) > 0 ? lo : hi) = mid;
  }
  EXPECT_NEAR(f, (lo + hi) / 2, 1e-4);
  // The same polygon with those planes given gives the same factor.
  TSarmaPolygon given(slope);
  ASSERT_EQ(given.Prepare(points, tops), velt::stab::kSarmaComputed);
  double again = 0;
  ASSERT_TRUE(given.Solve(1, 0, again));
  EXPECT_NEAR(again, f, 1e-6);
  // The planes were searched and at least one leans.
  bool inclined = false;
  for (std::int32_t j = 2; j <= 3; ++j) inclined = inclined || polygon.Plane(j).Delta != 0;
  EXPECT_TRUE(inclined);
}

TEST(SarmaPolygon, ThePlaneSearchNeverEndsAboveTheVerticalPlanes) {
  auto doc = Document(0, 40);
  AddInterface(*doc, {{0, 0}, {10, 0}, {22, 12}, {40, 12}}, AddSoil(*doc, 25, 6, 18, 20));
  AddInterface(*doc, {{0, -3}, {40, 5}}, AddSoil(*doc, 33, 2, 20, 21));
  TStabSlope slope(Stage(*doc), Task(*doc), 0, 40);
  for (const Poly& points : {Poly{{5, 0}, {11, -2}, {20, 2}, {30, 12}}, Poly{{3, 0}, {14, -3}, {28, 12}},
                             Poly{{6, 0}, {9, -1}, {15, 0}, {21, 4}, {25, 12}}}) {
    TSarmaPolygon polygon(slope);
    ASSERT_EQ(polygon.Prepare(points), 0);
    double vertical = 0;
    ASSERT_TRUE(polygon.Solve(1, 0, vertical));
    double searched = vertical;
    polygon.OptimizePlanes(searched);
    EXPECT_LE(searched, vertical);
  }
}

TEST(SarmaPolygon, ResultCodesAndErrors) {
  {
    SCOPED_TRACE("no strength: no factor");
    auto doc = Crest(0, 0, 18);
    TStabSlope slope(Stage(*doc), Task(*doc), 0, 30);
    TSarmaPolygon polygon(slope);
    double f = 0;
    EXPECT_EQ(polygon.Analyse({{2, 2}, {12, 6}, {26, 10}}, false, nullptr, f), velt::stab::kSarmaNoFactor);
    EXPECT_TRUE(IsUnsetDouble(f));
    EXPECT_TRUE(polygon.Solver.Failure);
  }
  {
    SCOPED_TRACE("a plane through a rigid body");
    auto doc = Crest(30, 10, 18);
    TQLZemina* body = AddSoil(*doc, 0, 0, 24, 24, true);
    AddInterface(*doc, {{14, 10}, {16, 8}, {18, 10}}, body);
    TStabSlope slope(Stage(*doc), Task(*doc), 0, 30);
    TSarmaPolygon polygon(slope);
    EXPECT_EQ(polygon.Prepare({{2, 2}, {16, 5}, {26, 10}}), velt::stab::kSarmaRigidPlane);
    EXPECT_EQ(polygon.Prepare({{2, 2}, {12, 5}, {26, 10}}), velt::stab::kSarmaComputed);
  }
  {
    SCOPED_TRACE("a base above the terrain, a base below the model");
    auto doc = Crest(30, 10, 18);
    TStabSlope slope(Stage(*doc), Task(*doc), 0, 30);
    TSarmaPolygon polygon(slope);
    EXPECT_EQ(polygon.Prepare({{2, 2}, {10, 11}, {26, 10}}), velt::stab::kSarmaRegion);
    EXPECT_EQ(polygon.Prepare({{2, 2}, {12, -30}, {26, 10}}), velt::stab::kSarmaRegion);
  }
  {
    SCOPED_TRACE("two points closer than 0.001 in x, a step, points out of order, a point not a number");
    auto doc = Crest(30, 10, 18);
    TStabSlope slope(Stage(*doc), Task(*doc), 0, 30);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Poly& points : {Poly{{2, 2}, {12, 3}, {12.0005, 3}, {26, 10}}, Poly{{2, 2}, {12, 3}, {12, 4}, {26, 10}},
                               Poly{{2, 2}, {14, 3}, {12, 3}, {26, 10}}, Poly{{2, 2}, {nan, 3}, {26, 10}},
                               Poly{{2, 2}, {12, nan}, {26, 10}}}) {
      TSarmaPolygon polygon(slope);
      double f = 0;
      EXPECT_EQ(polygon.Analyse(points, true, nullptr, f), velt::stab::kSarmaRegion);
      EXPECT_TRUE(IsUnsetDouble(f));
    }
  }
}

// ---- The solver on injected curves --------------------------------------------------------------

class Curve : public velt::stab::IKcSource {
 public:
  explicit Curve(std::function<double(double)> K, double RegionAt = -1) : k_(std::move(K)), region_at_(RegionAt) {}
  double Kc(double F) override {
    ++calls;
    if (region_at_ > 0 && calls >= region_at_) region_ = true;
    return k_(F);
  }
  bool RegionProblem() const override { return region_; }
  int calls = 0;

 private:
  std::function<double(double)> k_;
  double region_at_;
  bool region_ = false;
};

TEST(SarmaSolver, InjectedCurvesReachEveryBranch) {
  struct Case {
    const char* name;
    std::function<double(double)> k;
    std::int32_t mode;
    double f0;
    bool found;
    double f;  // expected factor (when found)
    std::uint32_t branches;
  };
  auto convex = [](double F) { return 2.0 / F - 0.2; };  // K = 0 at F = 10
  auto straight = [](double F) { return 1 - 0.1 * F; };
  auto far = [](double F) { return -1 + 0.001 * std::exp(-F); };  // K = 0 only at F = -6.9
  using S = TSarmaSolver;
  const std::vector<Case> cases{
      {"convex, from scratch", convex, 1, 0, true, 10,
       S::kDescentCrossed | S::kFineCrossed | S::kSecantTooHigh | S::kSecantConverged},
      {"convex, near a factor", convex, 2, 9, true, 10, S::kDescentCrossed | S::kFineCrossed | S::kSecantConverged},
      {"flat: no bracket", [](double) { return -0.5; }, 1, 0, false, 0, S::kBracketFailed},
      {"flat near a factor: F0 + 5", [](double) { return -0.5; }, 2, 3, true, 8, S::kBracketFailed},
      // A straight line never steepens: the secant stage's bracket always lies near the start or
      // its solution outside it, until the restarts give up.
      {"straight", straight, 1, 0, false, 0,
       S::kDescentCrossed | S::kDescentFlattened | S::kFineFlattened | S::kResteepCrossed | S::kResteepFlattened |
           S::kSecantTooHigh | S::kSecantOutside | S::kRestartLimit},
      {"never at the target", [](double F) { return -1 - 0.01 * F; }, 1, 0, false, 0,
       S::kSecantNotConverged | S::kRestartLimit},
      {"too far below: the descent runs out", far, 1, 0, false, 0, S::kDescentTooLong},
      {"too far below, near a factor: F0 + 5", far, 2, 4, true, 9, S::kDescentTooLong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Curve curve(c.k);
    TSarmaSolver solver;
    double f = -1;
    EXPECT_EQ(solver.Solve(curve, c.mode, c.f0, 0.0, f), c.found);
    if (c.found) {
      EXPECT_NEAR(f, c.f, 1e-4);
    }
    EXPECT_EQ(solver.Branches & c.branches, c.branches) << std::hex << solver.Branches;
  }
}

TEST(SarmaSolver, ARegionProblemEndsTheSolveAfterTheNextKc) {
  Curve curve([](double F) { return 2.0 / F - 0.2; }, 3);
  TSarmaSolver solver;
  double f = 0;
  EXPECT_FALSE(solver.Solve(curve, 1, 0, 0.0, f));
  EXPECT_EQ(curve.calls, 3);
  EXPECT_TRUE(solver.Branches & TSarmaSolver::kRegionAbort);
  EXPECT_THROW(solver.Solve(curve, 3, 0, 0.0, f), EVeltException);
}

}  // namespace
