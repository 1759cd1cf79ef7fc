// Timoshenko beams along mesh lines, and the skyline solution against a dense Cholesky.

#include "PlateFixture.h"
#include "PlateSolver.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velt::platesolver {
namespace {

using namespace test;

// A cantilever of depth h along y = 0 on a strip of plate of negligible stiffness, clamped at
// x = 0, tip load P; segments as long as the beam is deep.
TEST(PlateBeams, CantileverOnASoftStrip) {
  const int n = 10;
  const double h = 0.5, bw = 0.3, len = n * h, e = 3e7, g = 1.25e7, p = -12;
  const double area = bw * h, inertia = bw * h * h * h / 12, as = 0.3 * area;
  for (bool reversed : {false, true}) {
    PlateModel m = GridPlate(n, 1, len, 0.4, e * 1e-9, g * 1e-9, 0.05);
    PlateLine line;
    for (int i = 0; i <= n; ++i) line.nodes.push_back(GridNode(n, i, 0));
    if (reversed) std::swap(line.nodes[3], line.nodes[6]);  // assembled sorted along the line
    m.lines.push_back(line);
    m.beams.push_back({1, e, g, 0, 0.01, inertia, area, as});
    m.point_supports.push_back({GridNode(n, 0, 0), -1, -1, -1});
    m.point_supports.push_back({GridNode(n, 0, 1), -1, -1, -1});
    m.load_case_codes = {1};
    m.nodal_loads.push_back({GridNode(n, n, 0), 0, p, 0, 0});
    PlateResults r;
    ASSERT_EQ(AnalysePlate(m, nullptr, r), kRunOk);
    const double exact = p * len * len * len / (3 * e * inertia) + p * len / (g * as);
    EXPECT_NEAR(r.cases[0].displacements[GridNode(n, n, 0) - 1].w / exact, 1, 1e-6);
    const auto& rec = r.cases[0].beams[0];
    ASSERT_EQ(rec.size(), static_cast<std::size_t>(n + 1));
    for (std::size_t j = 0; j < rec.size(); ++j) {
      EXPECT_EQ(rec[j].node, line.nodes[j] - 1);  // list order
      const double x = m.nodes[rec[j].node].x;
      if (!reversed) {
        EXPECT_NEAR(std::fabs(rec[j].q), std::fabs(p), 1e-5) << j;
        if (j > 0 && j < rec.size() - 1)
          EXPECT_NEAR(std::fabs(rec[j].m), std::fabs(p) * (len - x), 1e-5) << j;
      }
    }
    // Statics: the clamp carries the load.
    double sum = 0;
    for (const auto& re : r.cases[0].reactions) sum += re.rz;
    EXPECT_NEAR(sum, -p, 1e-6);
  }
}

TEST(PlateBeams, AlongXTorsionOnRotationAboutX) {
  // One segment along x over a fully fixed plate except node 1's rotation about x: its
  // diagonal entry is the beam's k_t (the plate's share found from the same model without the
  // beam).
  auto diagonal = [](bool with_beam) {
    PlateModel m = GridPlate(1, 1, 2, 1, 3e7, 1.25e7, 0.2);
    m.lines.push_back({{1, 2}});
    if (with_beam) m.beams.push_back({1, 3e7, 1.25e7, 0, 0.004, 0.01, 0.2, 0.1});
    m.point_supports.push_back({1, -1, 0, -1});
    for (std::int32_t n = 2; n <= 4; ++n) m.point_supports.push_back({n, -1, -1, -1});
    m.load_case_codes = {1};
    PlateSystem s;
    ProgressReporter none(nullptr);
    EXPECT_EQ(AssemblePlateSystem(m, none, s), kRunOk);
    EXPECT_EQ(s.n_free, 1);
    return s.matrix->Diagonal(1);
  };
  const double kt = 1.25e7 * 0.004 / 2;
  EXPECT_NEAR(diagonal(true) - diagonal(false), kt, 1e-6 * kt);
}

TEST(PlateBeams, RefusedLines) {
  struct Case {
    const char* what;
    std::vector<std::int32_t> nodes;
  } cases[] = {
      {"closed line", {1, 2, 3, 4, 1}},
      {"repeated node", {1, 2, 2}},
      {"nodes of no common element", {1, 6}},
  };
  for (const auto& c : cases) {
    PlateModel m = GridPlate(2, 1, 2, 1, 3e7, 1.25e7, 0.2);
    m.lines.push_back({c.nodes});
    m.beams.push_back({1, 3e7, 1.25e7, 0, 0.004, 0.01, 0.2, 0.1});
    m.point_supports.push_back({1, -1, -1, -1});
    m.load_case_codes = {1};
    PlateResults r;
    EXPECT_EQ(AnalysePlate(m, nullptr, r), kRunBeam) << c.what;
  }
}

TEST(PlateSkylineSolution, AgreesWithDenseCholesky) {
  PlateModel m = GridPlate(5, 4, 5, 4, 3e7, 1.25e7, 0.25);
  m.nodes[GridNode(5, 2, 2) - 1] = {2.2, 1.8};
  AddEdgeLines(m, 5, 4);
  m.line_supports.push_back({1, -1, 0});
  m.line_supports.push_back({3, -1, -1});
  m.subsoils.push_back({0, 1e3, 1e2});
  m.load_case_codes = {1};
  AddUniformLoad(m, 10, 0);
  PlateSystem s;
  ProgressReporter none(nullptr);
  ASSERT_EQ(AssemblePlateSystem(m, none, s), kRunOk);
  const int n = s.n_free;
  Eigen::MatrixXd a = Eigen::MatrixXd::Zero(n, n);
  for (int c = 1; c <= n; ++c) {
    a(c - 1, c - 1) = s.matrix->Diagonal(c);
    for (int r = c - s.matrix->Height(c); r < c; ++r)
      a(r - 1, c - 1) = a(c - 1, r - 1) = s.matrix->Entry(r, c);
  }
  Eigen::VectorXd b = Eigen::Map<Eigen::VectorXd>(&s.Load(0, 1), n);
  ASSERT_TRUE(s.matrix->Factorise());
  Eigen::VectorXd x = b;
  s.matrix->Solve(x.data());
  const double eps = std::numeric_limits<double>::epsilon();
  const double residual = (a * x - b).norm() / (a.norm() * x.norm());
  EXPECT_LT(residual, n * eps);
  Eigen::LLT<Eigen::MatrixXd> llt(a);
  ASSERT_EQ(llt.info(), Eigen::Success);
  const Eigen::VectorXd xe = llt.solve(b);
  const double cond = 1 / llt.rcond();
  EXPECT_LT((x - xe).norm() / xe.norm(), n * eps * cond);
}

TEST(PlateSkylineSolution, MechanismAndZeroLoads) {
  // No support and no subsoil: the first non-positive pivot ends the run.
  PlateModel m = GridPlate(2, 2, 1, 1, 3e7, 1.25e7, 0.2);
  m.load_case_codes = {1};
  m.nodal_loads.push_back({5, 0, 1, 0, 0});
  PlateResults r;
  EXPECT_EQ(AnalysePlate(m, nullptr, r), kRunSingular);

  // A load case without loads gives zeros and no forward-substitution calls.
  std::vector<std::int32_t> low = {1, 1, 2};
  PlateSkyline k(low);
  k.Diagonal(1) = 4;
  k.Diagonal(2) = 5;
  k.Diagonal(3) = 6;
  k.Entry(1, 2) = 1;
  k.Entry(2, 3) = 2;
  ASSERT_TRUE(k.Factorise());
  double zero[3] = {0, 0, 0};
  int calls = 0;
  k.Solve(zero, [&](double) { ++calls; });
  EXPECT_EQ(calls, 0);
  for (double v : zero) EXPECT_EQ(v, 0);
  // One equation: the back substitution reports 100.
  PlateSkyline one(std::vector<std::int32_t>{1});
  one.Diagonal(1) = 4;
  ASSERT_TRUE(one.Factorise());
  double b1 = 2;
  std::vector<double> seen;
  one.Solve(&b1, [&](double v) { seen.push_back(v); });
  EXPECT_DOUBLE_EQ(b1, 0.5);
  EXPECT_EQ(seen, (std::vector<double>{70, 100}));
}

}  // namespace
}  // namespace velt::platesolver
