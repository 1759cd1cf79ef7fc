// Plates against closed forms: the Navier series for the simply supported square (its deflection
// and moments, its shear forces and corner twisting moment), the classical clamped square, the
// infinite plate on a Winkler subsoil, and uniform settlement on a two-parameter subsoil.

#include "PlateFixture.h"
#include "NavierSquare.h"
#include "PlateSolver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velt::platesolver {
namespace {

using namespace test;
using velt::test::NavierAt;
using velt::test::NavierCentre;

struct SquareResult {
  double w, m_centre, m_edge;  // w at the centre, m_x at the centre, m_y at the bottom edge middle
};

// Square a = 1, E 1e7, ν 0.3, t/a 0.001, q = 1 as nodal loads; simply supported (w fixed on the
// edges) or clamped.
SquareResult SolveSquare(int n, bool triangles, bool clamped, double* d_out = nullptr) {
  const double e = 1e7, nu = 0.3, g = e / (2 * (1 + nu)), t = 0.001;
  PlateModel m = GridPlate(n, n, 1, 1, e, g, t, triangles);
  AddEdgeLines(m, n, n);
  for (std::int32_t l = 1; l <= 4; ++l) m.line_supports.push_back({l, -1, clamped ? -1.0 : 0.0});
  m.load_case_codes = {1};
  AddUniformLoad(m, 1.0, 0);
  PlateResults r;
  EXPECT_EQ(AnalysePlate(m, nullptr, r), kRunOk);
  const double d = e * t * t * t / (12 * (1 - nu * nu));
  if (d_out) *d_out = d;
  const auto& c = r.cases[0];
  const int centre = GridNode(n, n / 2, n / 2) - 1, edge = GridNode(n, n / 2, 0) - 1;
  return {c.displacements[centre].w * d, c.forces[centre].mx, c.forces[edge].my};
}

// The error against the reference falls by 3 to 5 per halving of the mesh and the Richardson
// value from the two finer meshes meets it.
void ExpectConvergence(const char* what, double v8, double v16, double v32, double reference,
                       double tolerance, double fall_lo = 3, double fall_hi = 5) {
  const double e8 = v8 - reference, e16 = v16 - reference, e32 = v32 - reference;
  EXPECT_GT(e8 / e16, fall_lo) << what << " " << v8 << " " << v16 << " " << v32;
  EXPECT_LT(e8 / e16, fall_hi) << what;
  EXPECT_GT(e16 / e32, fall_lo) << what;
  EXPECT_LT(e16 / e32, fall_hi) << what;
  const double extrapolated = (4 * v32 - v16) / 3;
  EXPECT_NEAR(extrapolated / reference, 1.0, tolerance) << what << " " << extrapolated;
}

TEST(PlateClosedForm, NavierSeriesReference) {
  double w, m;
  NavierCentre(0.3, w, m);
  EXPECT_NEAR(w, 0.00406235, 5e-8);
  EXPECT_NEAR(m, 0.047886, 5e-6);
}

TEST(PlateClosedForm, SimplySupportedSquareQuadrilaterals) {
  double w, m;
  NavierCentre(0.3, w, m);
  SquareResult r8 = SolveSquare(8, false, false), r16 = SolveSquare(16, false, false),
               r32 = SolveSquare(32, false, false);
  EXPECT_GT(r8.w, 0);  // upward load, upward deflection
  ExpectConvergence("w", r8.w, r16.w, r32.w, w, 5e-4);
  ExpectConvergence("M", r8.m_centre, r16.m_centre, r32.m_centre, m, 5e-4);
}

TEST(PlateClosedForm, SimplySupportedSquareTriangles) {
  double w, m;
  NavierCentre(0.3, w, m);
  SquareResult r8 = SolveSquare(8, true, false), r16 = SolveSquare(16, true, false),
               r32 = SolveSquare(32, true, false);
  ExpectConvergence("w", r8.w, r16.w, r32.w, w, 5e-4);
  ExpectConvergence("M", r8.m_centre, r16.m_centre, r32.m_centre, m, 5e-4);
}

// The square a = 4 m under q = 10 kN/m² held in w on its four sides (E 3·10⁷ kPa, ν 0.3), the
// load handed over as the plate program hands a macro-element's load (each element's resultant at
// its centroid). Timoshenko's table for the simply supported square (ν 0.3): w = 0.00406 q a⁴/D and
// m_x = 0.0479 q a² at the centre, the largest shear force 0.338 q a at the middle of a side, the
// corner force R = 0.065 q a², which is twice the corner's twisting moment; the shear force at
// (3a/4, a/2) and the corner's twisting moment from Navier's series, summed here. The first row
// is the plate of 0.2 m with the program's default elements of 1 m (4 × 4): w and m_x at the
// centre stand 0.8 % and 5.7 % above the series there. The other rows, a thin plate on 16 × 16,
// hold the shear forces to the series as the mesh refines, in rectangles and in triangles.
TEST(PlateClosedForm, SimplySupportedSquareShearForcesAndCornerTwist) {
  const double a = 4, q = 10, e = 3e7, nu = 0.3, g = e / (2 * (1 + nu));
  double alpha_w, alpha_m, q_quarter, mxy_unused, q_edge, mxy_corner;
  NavierCentre(nu, alpha_w, alpha_m);
  NavierAt(nu, 0.75, 0.5, q_quarter, mxy_unused);
  NavierAt(nu, 0, 0.5, q_edge, mxy_unused);
  NavierAt(nu, 0, 0, mxy_unused, mxy_corner);
  EXPECT_NEAR(q_edge, 0.338, 5e-4);                 // Timoshenko's largest shear force
  EXPECT_NEAR(std::fabs(mxy_corner), 0.065 / 2, 5e-4);  // and half his corner force
  const struct {
    int n;
    double t;
    bool triangles;
    double tolerance;  // of the shear forces and the twisting moment
  } cases[] = {{4, 0.2, false, 0.03}, {16, 0.02, false, 0.015}, {16, 0.02, true, 0.04}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.n << " x " << c.n << (c.triangles ? " triangles" : "") << ", t " << c.t);
    PlateModel m = GridPlate(c.n, c.n, a, a, e, g, c.t, c.triangles);
    AddEdgeLines(m, c.n, c.n);
    for (std::int32_t l = 1; l <= 4; ++l) m.line_supports.push_back({l, -1, 0.0});
    m.load_case_codes = {1};
    AddUniformPointLoads(m, q, 0);
    PlateResults r;
    ASSERT_EQ(AnalysePlate(m, nullptr, r), kRunOk);
    const auto& f = r.cases[0].forces;
    const double d = e * c.t * c.t * c.t / (12 * (1 - nu * nu));
    const int n = c.n;
    const auto node = [&](int i, int j) { return static_cast<std::size_t>(GridNode(n, i, j) - 1); };
    EXPECT_NEAR(r.cases[0].displacements[node(n / 2, n / 2)].w * d / (q * std::pow(a, 4)) / alpha_w, 1, 0.01);
    EXPECT_NEAR(f[node(n / 2, n / 2)].mx / (q * a * a) / alpha_m, 1, 0.06);
    EXPECT_NEAR(f[node(3 * n / 4, n / 2)].qx / (q * a) / q_quarter, 1, c.tolerance);
    EXPECT_NEAR(f[node(n / 2, 3 * n / 4)].qy / (q * a) / q_quarter, 1, c.tolerance);
    // The largest shear force stands at the middle of each side.
    std::size_t largest = 0;
    for (std::size_t i = 0; i < f.size(); ++i)
      if (std::fabs(f[i].qx) > std::fabs(f[largest].qx)) largest = i;
    EXPECT_TRUE(largest == node(0, n / 2) || largest == node(n, n / 2)) << largest;
    for (std::size_t side : {node(0, n / 2), node(n, n / 2)}) EXPECT_NEAR(std::fabs(f[side].qx) / (q * a) / q_edge, 1, c.tolerance);
    for (std::size_t side : {node(n / 2, 0), node(n / 2, n)}) EXPECT_NEAR(std::fabs(f[side].qy) / (q * a) / q_edge, 1, c.tolerance);
    for (std::size_t corner : {node(0, 0), node(n, 0), node(n, n), node(0, n)})
      EXPECT_NEAR(std::fabs(f[corner].mxy) / (q * a * a) / std::fabs(mxy_corner), 1, c.tolerance) << corner;
    // The sides carry no bending moment, across them or (held straight) along them.
    for (int k = 0; k <= n; ++k)
      for (std::size_t side : {node(0, k), node(n, k), node(k, 0), node(k, n)}) {
        EXPECT_NEAR(f[side].mx, 0, 1e-9 * q * a * a) << side;
        EXPECT_NEAR(f[side].my, 0, 1e-9 * q * a * a) << side;
      }
  }
}

// A line load standing on a side held in w goes into the support, not through the plate: the
// plate's forces are those without it.
TEST(PlateClosedForm, ALoadOnASupportedSideLeavesThePlatesForces) {
  const int n = 4;
  PlateModel m = GridPlate(n, n, 4, 4, 3e7, 3e7 / 2.6, 0.2);
  AddEdgeLines(m, n, n);
  for (std::int32_t l = 1; l <= 4; ++l) m.line_supports.push_back({l, -1, 0.0});
  m.load_case_codes = {1, 1};
  AddUniformPointLoads(m, 10, 0);
  AddUniformPointLoads(m, 10, 1);
  for (int j = 0; j <= n; ++j) m.nodal_loads.push_back({GridNode(n, 0, j), 1, 50.0 * (j == 0 || j == n ? 0.5 : 1), 0, 0});
  PlateResults r;
  ASSERT_EQ(AnalysePlate(m, nullptr, r), kRunOk);
  for (std::size_t i = 0; i < m.nodes.size(); ++i) {
    const NodeForces &a = r.cases[0].forces[i], &b = r.cases[1].forces[i];
    for (auto [x, y] : {std::pair{a.mx, b.mx}, {a.my, b.my}, {a.mxy, b.mxy}, {a.qx, b.qx}, {a.qy, b.qy}})
      EXPECT_NEAR(x, y, 1e-9 * 400) << i;
  }
}

// The edges of a plate simply supported at x = 0, clamped at x = a and free along y = 0 and
// y = a: no moment across the simply supported and the free sides (nor along the straight
// simply supported one), the clamped side's moment the elements' own.
TEST(PlateClosedForm, EdgesFreeToTurnCarryNoMomentAcrossThem) {
  const int n = 8;
  PlateModel m = GridPlate(n, n, 4, 4, 3e7, 3e7 / 2.6, 0.2);
  AddEdgeLines(m, n, n);  // bottom, right, top, left
  m.line_supports.push_back({4, -1, 0.0});
  m.line_supports.push_back({2, -1, -1});
  m.load_case_codes = {1};
  AddUniformPointLoads(m, 10, 0);
  PlateResults r;
  ASSERT_EQ(AnalysePlate(m, nullptr, r), kRunOk);
  const auto& f = r.cases[0].forces;
  const auto node = [&](int i, int j) { return static_cast<std::size_t>(GridNode(n, i, j) - 1); };
  for (int k = 0; k <= n; ++k) {
    EXPECT_NEAR(f[node(0, k)].mx, 0, 1e-9) << k;  // simply supported
    EXPECT_NEAR(f[node(0, k)].my, 0, 1e-9) << k;
    if (k < n) {  // free, up to the clamped corner
      EXPECT_NEAR(f[node(k, 0)].my, 0, 1e-9) << k;
      EXPECT_NEAR(f[node(k, n)].my, 0, 1e-9) << k;
    }
  }
  // The clamped side holds the plate with a hogging moment, the span sags.
  EXPECT_LT(f[node(n, n / 2)].mx * f[node(n / 2, n / 2)].mx, 0);
  EXPECT_GT(std::fabs(f[node(n, n / 2)].mx), std::fabs(f[node(n / 2, n / 2)].mx));
}

TEST(PlateClosedForm, ClampedSquare) {
  for (bool triangles : {false, true}) {
    SCOPED_TRACE(triangles ? "triangles" : "quadrilaterals");
    SquareResult r8 = SolveSquare(8, triangles, true), r16 = SolveSquare(16, triangles, true),
                 r32 = SolveSquare(32, triangles, true);
    ExpectConvergence("w", r8.w, r16.w, r32.w, 0.0012653, 5e-4);
    // The edge moment of a clamped plate is hogging: opposite in sign to the centre moment.
    EXPECT_LT(r32.m_edge * r32.m_centre, 0);
    const double e8 = std::fabs(r8.m_edge) - 0.0513, e16 = std::fabs(r16.m_edge) - 0.0513,
                 e32 = std::fabs(r32.m_edge) - 0.0513;
    EXPECT_GT(e8 / e16, 1.8);
    EXPECT_GT(e16 / e32, 1.8);
    if (!triangles)
      EXPECT_NEAR((4 * std::fabs(r32.m_edge) - std::fabs(r16.m_edge)) / 3 / 0.0513, 1.0, 1e-3);
  }
}

TEST(PlateClosedForm, PointLoadOnWinklerSubsoil) {
  // A quarter of a free square of side 12ℓ, its symmetry edges kept from turning, P/4 at the
  // corner that is the plate's centre.
  // Thin (t/ℓ = 0.001), so that the shear deflection under the load stays negligible.
  const double e = 3e7, nu = 0.2, g = e / (2 * (1 + nu)), t = 0.01, ell = 10, p = 100;
  const double d = e * t * t * t / (12 * (1 - nu * nu));
  const double c1 = d / std::pow(ell, 4);
  const double exact = p / (8 * std::sqrt(c1 * d));
  double err[3];
  for (int level = 0; level < 3; ++level) {
    const int n = 12 << level;  // elements of side ℓ/2, ℓ/4, ℓ/8 over 6ℓ
    PlateModel m = GridPlate(n, n, 6 * ell, 6 * ell, e, g, t);
    m.subsoils.push_back({0, c1, 0});
    for (int i = 0; i <= n; ++i) {
      m.point_supports.push_back({GridNode(n, 0, i), 0, 0, -1});  // x = 0: no turn about y
      m.point_supports.push_back({GridNode(n, i, 0), 0, -1, 0});  // y = 0: no turn about x
    }
    m.load_case_codes = {1};
    m.nodal_loads.push_back({GridNode(n, 0, 0), 0, p / 4, 0, 0});
    PlateResults r;
    ASSERT_EQ(AnalysePlate(m, nullptr, r), kRunOk);
    err[level] = r.cases[0].displacements[0].w / exact - 1;
    // Statics: the subsoil carries the load (the symmetry supports take no force).
    for (const auto& rec : r.cases[0].reactions) EXPECT_NEAR(rec.rz, 0, 1e-9 * p);
  }
  EXPECT_GT(err[0], err[1]);
  EXPECT_GT(err[1], err[2]);
  EXPECT_LT(std::fabs(err[2]), 0.005) << err[0] << " " << err[1] << " " << err[2];
}

TEST(PlateClosedForm, UniformLoadOnTwoParameterSubsoil) {
  const double c1 = 2e4, c2 = 3e3, q = 15;
  for (bool triangles : {false, true}) {
    PlateModel m = GridPlate(4, 3, 4, 3, 3e7, 1.25e7, 0.3, triangles);
    m.subsoils.push_back({0, c1, c2});
    m.load_case_codes = {1};
    AddUniformLoad(m, q, 0);
    PlateResults r;
    ASSERT_EQ(AnalysePlate(m, nullptr, r), kRunOk);
    EXPECT_TRUE(r.cases[0].reactions.empty());
    for (std::size_t i = 0; i < m.nodes.size(); ++i) {
      EXPECT_NEAR(r.cases[0].displacements[i].w, q / c1, 1e-9 * q / c1) << i;
      EXPECT_NEAR(r.cases[0].contact[i], q, 1e-7 * q) << i;
    }
  }
}

TEST(PlateClosedForm, ContactStressTurnsWithTheModel) {
  // A plate on both subsoil parameters under a load off its axes, and the same plate turned by
  // 90° with its load: the contact stress at corresponding nodes is the same.
  const int n = 4;
  PlateModel a = GridPlate(n, n, 2, 2, 3e7, 1.25e7, 0.25);
  a.subsoils.push_back({0, 1e4, 4e3});
  a.load_case_codes = {1};
  a.nodal_loads.push_back({GridNode(n, 1, 3), 0, 50, 0, 0});
  PlateModel b = a;
  for (auto& p : b.nodes) p = {-p.y, p.x};
  PlateResults ra, rb;
  ASSERT_EQ(AnalysePlate(a, nullptr, ra), kRunOk);
  ASSERT_EQ(AnalysePlate(b, nullptr, rb), kRunOk);
  double largest = 0;
  for (double s : ra.cases[0].contact) largest = std::max(largest, std::fabs(s));
  for (std::size_t i = 0; i < a.nodes.size(); ++i) {
    EXPECT_NEAR(ra.cases[0].displacements[i].w, rb.cases[0].displacements[i].w, 1e-12);
    EXPECT_NEAR(ra.cases[0].contact[i], rb.cases[0].contact[i], 1e-9 * largest) << i;
  }
}

}  // namespace
}  // namespace velt::platesolver
