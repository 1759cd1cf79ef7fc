// The skyline solvers against a dense LU of the same matrix, and the dense routines.

#include "RunContext.h"
#include "share/Problem.h"
#include "solvers/Skyline.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace velt::fesolver {
namespace {

// A random profile: column heights drawn at random, entries inside the profile random, the
// diagonal dominant so that the matrix is regular.
struct Profile {
  // Number of equations; dense is n by n and maxa holds n + 1 addresses.
  int n;
  // maxa[c] is the address of the diagonal of column c and maxa[c + 1] - maxa[c] the number of
  // entries stored for it, so maxa[n] is the length of one stored triangle.
  std::vector<int> maxa;
  Eigen::MatrixXd dense;
};

Profile RandomProfile(int n, bool symmetric, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  std::vector<std::vector<int>> codes;
  for (int i = 0; i < n; ++i) {
    // Each code list couples equation i with one at most six above it. As top never exceeds i, the
    // list can only raise column i, whose height becomes i - top; top == i leaves the diagonal
    // alone.
    int top = std::uniform_int_distribution<int>(std::max(0, i - 6), i)(gen);
    codes.push_back({top, i});
  }
  Profile p{n, SkylineAddresses(n, codes), Eigen::MatrixXd::Zero(n, n)};
  for (int c = 0; c < n; ++c) {
    // The diagonal is not counted: with maxa = {0, 1, 3} column 1 has height 3 - 1 - 1 = 1.
    int height = p.maxa[c + 1] - p.maxa[c] - 1;
    for (int r = c - height; r < c; ++r) {
      p.dense(r, c) = value(gen);
      // The pattern is symmetric in both cases; only the values below the diagonal differ when a
      // second number is drawn.
      p.dense(c, r) = symmetric ? p.dense(r, c) : value(gen);
    }
    p.dense(c, c) = 8.0 + value(gen);
  }
  return p;
}

// Stores each column from its diagonal upwards, so a 2 by 2 matrix with a full profile becomes
// {a00, a11, a01}.
std::vector<double> SymmetricStorage(const Profile& p) {
  std::vector<double> K(p.maxa[p.n]);
  for (int c = 0; c < p.n; ++c)
    for (int k = 0; k < p.maxa[c + 1] - p.maxa[c]; ++k) K[p.maxa[c] + k] = p.dense(c - k, c);
  return K;
}

// Two blocks of length T: the lower triangle by rows with the diagonal, then the upper one by
// columns. The diagonal slots of the second block stay 0, so [[1,2],[3,6]] becomes {1, 6, 3, 0, 0,
// 2}.
std::vector<double> NonsymmetricStorage(const Profile& p) {
  const int T = p.maxa[p.n];
  std::vector<double> K(2 * T);
  for (int c = 0; c < p.n; ++c)
    for (int k = 0; k < p.maxa[c + 1] - p.maxa[c]; ++k) {
      K[p.maxa[c] + k] = p.dense(c, c - k);          // row c, column c-k
      if (k > 0) K[T + p.maxa[c] + k] = p.dense(c - k, c);  // row c-k, column c
    }
  return K;
}

TEST(Skyline, SolutionsEqualDenseLU) {
  for (unsigned seed : {1u, 2u, 3u}) {
    const int n = 60;
    for (bool symmetric : {true, false}) {
      Profile p = RandomProfile(n, symmetric, seed);
      Eigen::VectorXd rhs = Eigen::VectorXd::LinSpaced(n, -1.0, 2.0);
      Eigen::VectorXd expected = p.dense.partialPivLu().solve(rhs);
      std::vector<double> K = symmetric ? SymmetricStorage(p) : NonsymmetricStorage(p);
      std::vector<double> b(rhs.data(), rhs.data() + n), x(n);
      auto solve = symmetric ? SolveSymmetric : SolveNonsymmetric;
      // The last argument selects the work: 1 factors and solves, 2 only factors, 3 only solves. K
      // holds the factors afterwards, so the later call with 3 must get this same array.
      ASSERT_EQ(solve(K.data(), x.data(), b.data(), p.maxa.data(), kPivotTolerance, n, 1), 0);
      for (int i = 0; i < n; ++i) EXPECT_NEAR(x[i], expected[i], 1e-12) << i;
      // A second right-hand side with the factors kept.
      Eigen::VectorXd rhs2 = Eigen::VectorXd::Ones(n);
      Eigen::VectorXd expected2 = p.dense.partialPivLu().solve(rhs2);
      std::vector<double> b2(n, 1.0), x2(n);
      ASSERT_EQ(solve(K.data(), x2.data(), b2.data(), p.maxa.data(), kPivotTolerance, n, 3), 0);
      for (int i = 0; i < n; ++i) EXPECT_NEAR(x2[i], expected2[i], 1e-12) << i;
    }
  }
}

TEST(Skyline, FactorThenSolveEqualsOneCall) {
  for (bool symmetric : {true, false}) {
    Profile p = RandomProfile(40, symmetric, 7);
    std::vector<double> K1 = symmetric ? SymmetricStorage(p) : NonsymmetricStorage(p), K2 = K1;
    std::vector<double> b1(40, 0.5), b2 = b1, x1(40), x2(40);
    auto solve = symmetric ? SolveSymmetric : SolveNonsymmetric;
    solve(K1.data(), x1.data(), b1.data(), p.maxa.data(), kPivotTolerance, 40, 1);
    // Factoring alone needs no right-hand side, hence the null pointer.
    solve(K2.data(), x2.data(), nullptr, p.maxa.data(), kPivotTolerance, 40, 2);
    solve(K2.data(), x2.data(), b2.data(), p.maxa.data(), kPivotTolerance, 40, 3);
    // Compared without a tolerance: both routes must do the same arithmetic in the same order, for
    // the solution and for the factors left in K.
    EXPECT_EQ(x1, x2);
    EXPECT_EQ(K1, K2);
  }
}

TEST(Skyline, ZeroPivots) {
  // The failing solves report through problem->status, so the problem must exist before the first
  // of them.
  AllocateProblem();
  // [[1,1],[1,1]] is singular: the second pivot is 0.
  std::vector<int> maxa{0, 1, 3};
  std::vector<double> K{1, 1, 1}, b{1, 1}, x(2);
  Log().Clear();
  EXPECT_EQ(SolveSymmetric(K.data(), x.data(), b.data(), maxa.data(), kPivotTolerance, 2, 1), 4);
  EXPECT_EQ(problem->status, 4);
  EXPECT_EQ(Log().Outputs(), "\n\n zero diagonal entry in the skyline (1-th row)\n");
  // One equation: the factorization tests nothing, the scaling finds row 0.
  std::vector<int> maxa1{0, 1};
  std::vector<double> K1{0}, b1{1}, x1(1);
  Log().Clear();
  EXPECT_EQ(SolveSymmetric(K1.data(), x1.data(), b1.data(), maxa1.data(), kPivotTolerance, 1, 1), 4);
  EXPECT_EQ(Log().Outputs(), "\n\n zero diagonal entry in the skyline (0-th row) (D^-1)\n");
  // Nonsymmetric [[1,2],[3,6]].
  std::vector<double> K2{1, 6, 3, 0, 0, 2};
  std::vector<double> b2{1, 1}, x2(2);
  Log().Clear();
  EXPECT_EQ(SolveNonsymmetric(K2.data(), x2.data(), b2.data(), maxa.data(), kPivotTolerance, 2, 1), 4);
  EXPECT_EQ(Log().Outputs(),
            "\n\n Ve funkci lu_dsky (provadejici rozklad matice na tvar LU)\n je nulovy prvek na "
            "diagonale. Program konci.\n\n");
  FreeProblem();
}

TEST(Skyline, AssemblyOfTwoBarElements) {
  // Two springs k=2 and k=3 in a row, equations 0 and 1 (node 0 held): K = [[5,-3],[-3,3]].
  std::vector<std::vector<int>> codes{{-1, 0}, {0, 1}};
  // The first element reaches only equation 0 and the second couples 0 with 1, so the columns hold
  // one and two entries.
  std::vector<int> maxa = SkylineAddresses(2, codes);
  ASSERT_EQ(maxa, (std::vector<int>{0, 1, 3}));
  std::vector<double> K(maxa[2]);
  const double k1[] = {2, -2, 2}, k2[] = {3, -3, 3};  // packed upper triangles
  // The code -1 drops the held node's row and column, leaving only the last 2 of k1 for equation
  // 0; the second spring then raises it to 5.
  AssembleSymmetric(K.data(), k1, codes[0].data(), maxa.data(), 2, 1.0);
  AssembleSymmetric(K.data(), k2, codes[1].data(), maxa.data(), 2, 1.0);
  EXPECT_EQ(K, (std::vector<double>{5, 3, -3}));
  std::vector<double> N(2 * maxa[2]);
  // Full matrices row by row; f2 has different off-diagonals so that a swap of the two triangles
  // would show.
  const double f1[] = {2, -2, -2, 2}, f2[] = {3, -1, -5, 3};
  // The last argument divides the contributions: the first diagonal is (2 + 3) / 2 = 2.5, the
  // lower entry -5 / 2 and the upper one -1 / 2.
  AssembleNonsymmetric(N.data(), f1, codes[0].data(), maxa.data(), 2, 2, 2.0);
  AssembleNonsymmetric(N.data(), f2, codes[1].data(), maxa.data(), 2, 2, 2.0);
  // Lower row by row (1, 1.5, -2.5), upper column by column (unused, unused, -0.5).
  EXPECT_EQ(N, (std::vector<double>{2.5, 1.5, -2.5, 0, 0, -0.5}));
  // All codes negative: nothing changes.
  std::vector<int> held{-1, -2};
  AssembleSymmetric(K.data(), k1, held.data(), maxa.data(), 2, 1.0);
  EXPECT_EQ(K, (std::vector<double>{5, 3, -3}));
}

TEST(DenseRoutines, InverseAndRotation) {
  // The leading entry is 0 although the matrix is regular (determinant -1), so elimination has to
  // exchange rows or otherwise avoid that pivot.
  double a[3][3] = {{0, 2, 1}, {1, 0, 0}, {3, 1, 1}}, inv[3][3];
  double* A[3] = {a[0], a[1], a[2]};
  double* I[3] = {inv[0], inv[1], inv[2]};
  Eigen::Matrix3d m;
  m << 0, 2, 1, 1, 0, 0, 3, 1, 1;
  Eigen::Matrix3d expected = m.inverse();
  InvertMatrix(A, I, 3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(inv[i][j], expected(i, j), 1e-14);

  // A rotation by 90 degrees about z turns a pure xx stress into yy.
  const double R[3][3] = {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
  double T[6][6];
  StressRotationMatrix(R, T);
  const double s[6] = {1, 0, 0, 0, 0, 0};
  double out[6] = {};
  // With only s[0] nonzero, out is the first column of T.
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) out[i] += T[i][j] * s[j];
  EXPECT_DOUBLE_EQ(out[0], 0);
  EXPECT_DOUBLE_EQ(out[1], 1);
}

TEST(DenseRoutines, PackedProductBounds) {
  double b0[2] = {1, 2}, b1[2] = {3, 4};
  double* B[2] = {b0, b1};
  double out[4];
  Log().Clear();
  // The third argument is the room in out. Three packed entries in a room of 4 are written with a
  // warning; a room of 2 is too small and stops the run.
  MatProduct_1D(out, B, 4, 2, 2, 1);  // B^T B = [[10,14],[14,20]] packed: 10, 14, 20
  EXPECT_EQ(out[0], 10);
  EXPECT_EQ(out[1], 14);
  EXPECT_EQ(out[2], 20);
  EXPECT_NE(Log().Errors().find("Warning : Function MatProduct_1d(): not whole matrix was created, index = 3 "),
            std::string::npos);
  EXPECT_THROW(MatProduct_1D(out, B, 2, 2, 2, 1), RunStop);
  EXPECT_NE(Log().Errors().find("Index [3] of matrix A out of bounds "), std::string::npos);
}

TEST(Norms, RatiosAndZeroDenominators) {
  const double dF[2] = {1, 0}, r[2] = {3, 4}, F[2] = {0, 10}, d[2] = {4, 3}, D[2] = {0, 0};
  // The force ratio is |r| / |F| = 5 / 10. With D zero the energy ratio, like the displacement
  // one, equals its plain norm instead of dividing by zero.
  Norms n = ComputeNorms(dF, r, F, d, D, 2);
  EXPECT_DOUBLE_EQ(n.norm_disp, 5);
  EXPECT_DOUBLE_EQ(n.ratio_disp, 5);  // zero accumulated displacement: the plain norm
  EXPECT_DOUBLE_EQ(n.ratio_force, 0.5);
  EXPECT_DOUBLE_EQ(n.norm_energy, 2);
  EXPECT_DOUBLE_EQ(n.ratio_energy, 2);
}

}  // namespace
}  // namespace velt::fesolver
