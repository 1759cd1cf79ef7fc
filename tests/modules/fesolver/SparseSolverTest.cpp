// The sparse factorisation against a dense LU of the same matrix: symmetric positive definite
// (simplicial and supernodal), symmetric indefinite, nonsymmetric; singular matrices; a factor
// kept for several right-hand sides.

#include "RunContext.h"
#include "solvers/Skyline.h"
#include "solvers/SparseSolver.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace velt::fesolver {
namespace {

// Code vectors of "elements" over n equations, negative codes (held freedoms) among them, and a
// matrix on their pattern in skyline storage beside its dense form.
struct System {
  int n = 0;
  bool symmetric = true;
  std::vector<std::vector<int>> codes;
  std::vector<int> maxa;
  std::vector<double> K;
  Eigen::MatrixXd dense;
};

enum class Kind { kPositive, kIndefinite, kNonsymmetric };

System MakeSystem(int n, int element_size, int elements, Kind kind, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  System s;
  s.n = n;
  s.symmetric = kind != Kind::kNonsymmetric;
  for (int e = 0; e < elements; ++e) {
    // Neighbouring equations, as a mesh numbers them, with one held freedom.
    const int first = std::uniform_int_distribution<int>(0, n - element_size)(gen);
    std::vector<int> codes{-1};
    for (int k = 0; k < element_size; ++k) codes.push_back(first + k);
    std::shuffle(codes.begin(), codes.end(), gen);
    s.codes.push_back(codes);
  }
  for (int i = 0; i < n; ++i) s.codes.push_back({i});
  s.maxa = SkylineAddresses(n, s.codes);
  s.dense = Eigen::MatrixXd::Zero(n, n);
  for (const auto& codes : s.codes)
    for (int r : codes)
      for (int c : codes)
        if (r >= 0 && c >= 0 && r != c) s.dense(r, c) = value(gen);
  if (s.symmetric) s.dense = (0.5 * (s.dense + s.dense.transpose())).eval();
  for (int i = 0; i < n; ++i) {
    const double dominant = s.dense.row(i).cwiseAbs().sum() + 1.0;
    // Every third diagonal of the indefinite matrix negative, still diagonally dominant.
    s.dense(i, i) = kind == Kind::kIndefinite && i % 3 == 0 ? -dominant : dominant;
  }
  const int T = s.maxa[n];
  s.K.assign(static_cast<size_t>(s.symmetric ? T : 2 * T), 0.0);
  for (int c = 0; c < n; ++c)
    for (int k = 0; k < s.maxa[c + 1] - s.maxa[c]; ++k) {
      if (s.symmetric) {
        s.K[s.maxa[c] + k] = s.dense(c - k, c);
      } else {
        s.K[s.maxa[c] + k] = s.dense(c, c - k);
        if (k > 0) s.K[T + s.maxa[c] + k] = s.dense(c - k, c);
      }
    }
  return s;
}

struct Case {
  const char* name;
  int n, element_size, elements;
  Kind kind;
};

class SparseSolverCase : public ::testing::TestWithParam<Case> {};

TEST_P(SparseSolverCase, SolvesAsTheDenseLU) {
  const Case& c = GetParam();
  const System s = MakeSystem(c.n, c.element_size, c.elements, c.kind, 7);
  SparseSolver solver;
  solver.Analyse(s.n, s.codes, s.maxa, s.symmetric);
  ASSERT_TRUE(solver.Analysed());
  const Eigen::PartialPivLU<Eigen::MatrixXd> lu(s.dense);
  // Factorised once, solved for two loads; then factorised again from the same analysis.
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  for (int round = 0; round < 2; ++round)
    for (int load = 0; load < 2; ++load) {
      Eigen::VectorXd b(s.n);
      for (int i = 0; i < s.n; ++i) b[i] = value(gen);
      std::vector<double> rhs(b.data(), b.data() + s.n), x(s.n, 0.0);
      const int kind = load == 0 ? 2 : 3;
      if (kind == 2) ASSERT_EQ(solver.Solve(s.K.data(), x.data(), rhs.data(), kPivotTolerance, 2), 0);
      ASSERT_EQ(solver.Solve(s.K.data(), x.data(), rhs.data(), kPivotTolerance, 3), 0);
      EXPECT_EQ(std::vector<double>(b.data(), b.data() + s.n), rhs) << "the load is kept";
      const Eigen::VectorXd want = lu.solve(b);
      for (int i = 0; i < s.n; ++i) EXPECT_NEAR(x[i], want[i], 1e-10 * (1 + std::abs(want[i]))) << i;
    }
  EXPECT_GT(solver.FactorEntries(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Matrices, SparseSolverCase,
    ::testing::Values(Case{"positive_definite", 300, 6, 200, Kind::kPositive},
                      // Large elements make wide fronts, which the supernodal factorisation takes.
                      Case{"positive_definite_wide", 400, 60, 40, Kind::kPositive},
                      Case{"indefinite", 300, 6, 200, Kind::kIndefinite},
                      Case{"indefinite_wide", 400, 60, 40, Kind::kIndefinite},
                      Case{"nonsymmetric", 300, 6, 200, Kind::kNonsymmetric}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SparseSolver, SolvesInPlace) {
  const System s = MakeSystem(50, 4, 30, Kind::kNonsymmetric, 11);
  SparseSolver solver;
  solver.Analyse(s.n, s.codes, s.maxa, false);
  Eigen::VectorXd b = Eigen::VectorXd::LinSpaced(s.n, -1, 1);
  std::vector<double> x(b.data(), b.data() + s.n);
  ASSERT_EQ(solver.Solve(s.K.data(), x.data(), x.data(), kPivotTolerance, 1), 0);
  const Eigen::VectorXd want = s.dense.partialPivLu().solve(b);
  for (int i = 0; i < s.n; ++i) EXPECT_NEAR(x[i], want[i], 1e-10 * (1 + std::abs(want[i])));
}

TEST(SparseSolver, SingularMatrixReturnsFourWithTheMessage) {
  for (bool symmetric : {true, false}) {
    System s = MakeSystem(40, 4, 30, symmetric ? Kind::kPositive : Kind::kNonsymmetric, 5);
    // Equation 17 loses every entry: nothing holds that freedom.
    for (int c = 0; c < s.n; ++c)
      for (int k = 0; k < s.maxa[c + 1] - s.maxa[c]; ++k)
        if (c == 17 || c - k == 17) {
          s.K[s.maxa[c] + k] = 0;
          if (!symmetric) s.K[s.maxa[s.n] + s.maxa[c] + k] = 0;
        }
    SparseSolver solver;
    solver.Analyse(s.n, s.codes, s.maxa, symmetric);
    std::vector<double> b(s.n, 1.0), x(s.n, 0.0);
    Log().Clear();
    Log().SetEcho(false);
    EXPECT_EQ(solver.Solve(s.K.data(), x.data(), b.data(), kPivotTolerance, 1), 4) << symmetric;
    // Solving with the failed factors answers the same.
    EXPECT_EQ(solver.Solve(s.K.data(), x.data(), b.data(), kPivotTolerance, 3), 4) << symmetric;
    Log().SetEcho(true);
    const std::string want = symmetric ? " zero diagonal entry in the skyline (17-th row)" : " je nulovy prvek na diagonale";
    EXPECT_NE(Log().Outputs().find(want), std::string::npos) << Log().Outputs();
  }
}

// A floating body: the rigid-body modes leave pivots of round-off only, whatever the order.
TEST(SparseSolver, MechanismIsSingular) {
  // Two springs in a row, nothing held: K = k [1 -1 0; -1 2 -1; 0 -1 1].
  const std::vector<std::vector<int>> codes{{0, 1}, {1, 2}};
  const std::vector<int> maxa = SkylineAddresses(3, codes);
  const double k = 3.7e4;
  const std::vector<double> K{k, 2 * k, -k, k, -k};
  SparseSolver solver;
  solver.Analyse(3, codes, maxa, true);
  std::vector<double> b{1, 0, -1}, x(3);
  Log().SetEcho(false);
  EXPECT_EQ(solver.Solve(K.data(), x.data(), b.data(), kPivotTolerance, 1), 4);
  Log().SetEcho(true);
}

}  // namespace
}  // namespace velt::fesolver
