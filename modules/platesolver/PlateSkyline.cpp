// Column-by-column Cholesky on the skyline: leading zeros of a column and of the right-hand side
// are skipped, which matters because plate loads touch few nodes.

#include "PlateSkyline.h"

#include <algorithm>
#include <cmath>

namespace velt::platesolver {

PlateSkyline::PlateSkyline(const std::vector<std::int32_t>& low)
    : n_(static_cast<int>(low.size())), ptr_(low.size() + 1), diag_(low.size(), 0.0) {
  // Offsets count from 1, so column c starts at off_[ptr_[c − 1] − 1]. With low = {1, 1, 2} the
  // heights are 0, 1, 1, ptr_ becomes {1, 1, 2, 3} and two entries are stored.
  ptr_[0] = 1;
  for (int c = 1; c <= n_; ++c) ptr_[c] = ptr_[c - 1] + (c - low[c - 1]);
  off_.assign(static_cast<std::size_t>(ptr_[n_] - 1), 0.0);
}

bool PlateSkyline::Factorise(const std::function<void(double)>& progress) {
  if (n_ == 0) return true;
  if (!(diag_[0] > 0)) return false;
  diag_[0] = std::sqrt(diag_[0]);
  for (int c = 2; c <= n_; ++c) {
    if (progress) progress(c * 70.0 / n_);
    const int top = c - Height(c);
    double* col = off_.data() + (ptr_[c - 1] - 1);  // rows top … c−1
    int first = top;
    while (first < c && col[first - top] == 0) ++first;
    double d = diag_[c - 1];
    for (int r = first; r < c; ++r) {
      const int rtop = r - Height(r);
      const double* rcol = off_.data() + (ptr_[r - 1] - 1);
      const int from = std::max(first, rtop);
      double sum = col[r - top];
      // Column c is zero above `first` and column r stores nothing above rtop, so the product
      // starts at the larger of the two rows.
      for (int k = from; k < r; ++k) sum -= rcol[k - rtop] * col[k - top];
      double u = sum / diag_[r - 1];
      col[r - top] = u;
      d -= u * u;
    }
    // The negated test also stops on NaN. The columns before c already hold the factor by then, so
    // the matrix is lost after a failure.
    if (!(d > 0)) return false;
    diag_[c - 1] = std::sqrt(d);
  }
  return true;
}

void PlateSkyline::Solve(double* b, const std::function<void(double)>& progress) const {
  int i = 0;
  while (i < n_ && b[i] == 0) ++i;
  if (i == n_) return;
  const int first = i + 1;
  for (int j = first; j <= n_; ++j) {
    if (progress) progress(70 + 15.0 * (j - first) / (n_ - first + 1));
    const int top = j - Height(j);
    const double* col = off_.data() + (ptr_[j - 1] - 1);
    double sum = b[j - 1];
    for (int r = std::max(top, first); r < j; ++r) sum -= col[r - top] * b[r - 1];
    b[j - 1] = sum == 0 ? 0 : sum / diag_[j - 1];
  }
  for (int c = n_, s = 0; c >= 1; --c, ++s) {
    if (progress) progress(n_ > 1 ? 85 + 15.0 * s / (n_ - 1) : 100.0);
    if (b[c - 1] == 0) continue;
    const double x = b[c - 1] / diag_[c - 1];
    b[c - 1] = x;
    const int top = c - Height(c);
    const double* col = off_.data() + (ptr_[c - 1] - 1);
    // Back substitution goes by columns: once x is final, its share is taken off all stored rows
    // above, so the factor is read in storage order and never along a row.
    for (int r = top; r < c; ++r) b[r - 1] -= col[r - top] * x;
  }
}

}  // namespace velt::platesolver
