// Plates against closed forms: the Navier series for the simply supported square, the classical
// clamped square, the infinite plate on a Winkler subsoil, and uniform settlement on a
// two-parameter subsoil.

#include "PlateFixture.h"
#include "NavierSquare.h"
#include "PlateSolver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velt::platesolver {
namespace {

using namespace test;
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
