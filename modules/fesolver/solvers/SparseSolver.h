#pragma once
// The direct solution of the global equations by a sparse factorisation with a fill-reducing
// ordering. The matrix is assembled into the skyline storage (Skyline.h), whose addresses and
// profile figures the log reads; this solver takes the entries of the objects' code vectors out of
// it, so its pattern is that of the mesh, not of the profile. Symmetric systems are factorised by
// a supernodal Cholesky, or by LDL^T when the matrix is not positive definite; nonsymmetric ones by
// LU with partial pivoting. The ordering and the symbolic analysis are made once by Analyse and
// serve every factorisation until the pattern changes.

#include <memory>
#include <vector>

namespace velt::fesolver {

class SparseSolver {
 public:
  SparseSolver();
  ~SparseSolver();
  SparseSolver(const SparseSolver&) = delete;
  SparseSolver& operator=(const SparseSolver&) = delete;

  // The pattern of n equations: every pair of non-negative codes of one code vector and every
  // diagonal; maxa are the skyline addresses (n+1) of the same code vectors.
  void Analyse(int n, const std::vector<std::vector<int>>& code_vectors, const std::vector<int>& maxa,
               bool symmetric);
  bool Analysed() const;

  // As SolveSymmetric/SolveNonsymmetric: kind 1 factorises K (skyline storage) and solves, 2 only
  // factorises, 3 solves with the factors made before. x receives the solution; b is left as it
  // was. Returns 0, or 4 on a singular matrix (the message goes to standard output and the run's
  // status becomes 4).
  int Solve(const double* K, double* x, const double* b, double eps, int kind);

  // Entries of the factor (its diagonal included) of the last factorisation.
  double FactorEntries() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The global matrix of one stage: the skyline storage that the objects assemble into and its
// sparse factorisation, analysed for the stage's code vectors.
struct GlobalSystem {
  std::vector<int> maxa;
  std::vector<double> K;
  SparseSolver solver;

  void Allocate(int n, const std::vector<std::vector<int>>& code_vectors, bool symmetric);
  int Solve(double* x, const double* b, int kind);
};

}  // namespace velt::fesolver
