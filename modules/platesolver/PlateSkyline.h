#pragma once
// A symmetric positive definite matrix in skyline (column profile) form, its Cholesky factor
// A = UᵀU in the same storage, and the substitutions for one right-hand side at a time. Rows and
// columns are 1-based.

#include <cstdint>
#include <functional>
#include <vector>

namespace velt::platesolver {

class PlateSkyline {
 public:
  // low[c-1] is the smallest row that column c stores (low[c-1] == c: none above the diagonal).
  explicit PlateSkyline(const std::vector<std::int32_t>& low);

  int Size() const { return n_; }
  int Height(int c) const { return ptr_[c] - ptr_[c - 1]; }
  double& Diagonal(int c) { return diag_[c - 1]; }
  // The stored entry of row r < c in column c; the row must lie within the column's profile.
  double& Entry(int r, int c) { return off_[ptr_[c] - (c - r) - 1]; }
  bool InProfile(int r, int c) const { return r >= c - Height(c); }
  std::size_t Stored() const { return off_.size(); }

  // Factorises in place; false on a pivot that is not positive (or not a number). progress
  // receives c·70/n for each column c ≥ 2.
  bool Factorise(const std::function<void(double)>& progress = {});
  // Overwrites b (n values) with the solution; progress runs 70 … 100.
  void Solve(double* b, const std::function<void(double)>& progress = {}) const;

 private:
  int n_;
  std::vector<std::int32_t> ptr_;  // n + 1 entries, ptr_[0] = 1
  std::vector<double> off_, diag_;
};

}  // namespace velt::platesolver
