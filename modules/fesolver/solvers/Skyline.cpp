/*
 * Builds, fills and solves linear systems stored as column profiles, and supplies small dense
 * vector and matrix helpers. SkylineAddresses turns code numbers into diagonal addresses, the
 * assembly functions add element matrices at those addresses, and the two solvers factorise that
 * same array in place before substituting. Addresses therefore come first, assembly second, and a
 * solve of kind 3 needs an array already factorised. GlobalSystem uses the same addresses as the
 * layout from which its sparse solver gathers entries, and that solver reports zero pivots through
 * the two ZeroPivot functions here.
 */
#include "Skyline.h"

#include "RunContext.h"
#include "share/Problem.h"

#include <algorithm>
#include <cmath>

namespace velt::fesolver {

namespace {

// The return value repeats the status so that a solver can pass it straight up to its caller; the
// status is set only when a problem exists.
int Singular(const std::string& message) {
  Log().Output(message);
  if (problem) problem->status = 4;
  return 4;
}
}  // namespace

int ZeroPivotSymmetric(int row) { return Singular(Format("\n\n zero diagonal entry in the skyline (%d-th row)\n", row)); }

int ZeroPivotNonsymmetric() {
  return Singular(
      "\n\n Ve funkci lu_dsky (provadejici rozklad matice na tvar LU)\n je nulovy prvek na diagonale. Program konci.\n\n");
}

// Each colht entry holds the topmost row of its column, not a length. Codes {5, -1, 2} give the
// smallest row 2, so columns 5 and 2 must both reach up to row 2. With no code of zero or more,
// the large start value is never stored.
void UpdateColumnHeights(int* colht, const int* codes, int count) {
  int a = 10000000;
  for (int i = 0; i < count; ++i)
    if (codes[i] >= 0) a = std::min(a, codes[i]);
  for (int i = 0; i < count; ++i)
    if (codes[i] >= 0) colht[codes[i]] = std::min(colht[codes[i]], a);
}

std::vector<int> SkylineAddresses(int n, const std::vector<std::vector<int>>& code_vectors) {
  std::vector<int> colht(n);
  for (int i = 0; i < n; ++i) colht[i] = i;
  for (const auto& codes : code_vectors)
    UpdateColumnHeights(colht.data(), codes.data(), static_cast<int>(codes.size()));
  std::vector<int> maxa(n + 1);
  // A column takes its diagonal plus the rows up to its top. Top rows {0, 0, 2} give the addresses
  // {0, 1, 3, 4}, and the last one is the total number of entries.
  for (int i = 0; i < n; ++i) maxa[i + 1] = maxa[i] + (i - colht[i]) + 1;
  return maxa;
}

void AssembleSymmetric(double* K, const double* element, const int* codes, const int* maxa, int m,
                       double divisor) {
  for (int i = 0; i < m; ++i) {
    int r = codes[i];
    if (r < 0) continue;
    for (int j = 0; j < m; ++j) {
      int c = codes[j];
      // Each pair of different equations is met twice, as (i, j) and (j, i), and only the one with
      // r >= c is added. When two positions share one code number, both orders pass and both
      // belong on the diagonal.
      if (c < 0 || r < c) continue;
      int lo = std::min(i, j), hi = std::max(i, j);
      // The packed index needs the smaller position as the row: for m = 3 the entry (1, 2) is at 3
      // - 1 + 2 = 4. The codes must be among those the addresses were built from, or the sum lands
      // in another column's entries.
      K[maxa[r] + r - c] += element[lo * m - lo * (lo + 1) / 2 + hi] / divisor;
    }
  }
}

void AssembleNonsymmetric(double* K, const double* element, const int* codes, const int* maxa,
                          int n, int m, double divisor) {
  const int T = maxa[n];
  for (int i = 0; i < m; ++i) {
    int r = codes[i];
    if (r < 0) continue;
    for (int j = 0; j < m; ++j) {
      int c = codes[j];
      if (c < 0) continue;
      double value = element[i * m + j] / divisor;
      // An entry above the diagonal goes to the second half under its column c. The diagonal goes
      // to the lower half, so the first place of each column in the upper half receives nothing.
      if (r < c)
        K[T + maxa[c] + c - r] += value;
      else
        K[maxa[r] + r - c] += value;
    }
  }
}

// Factors and solution share the caller's storage: the diagonal ends up holding D, the places
// above it the unit triangular factor, and b is used as work space in all three substitution
// passes.
int SolveSymmetric(double* a, double* x, double* b, const int* maxa, double eps, int n, int kind) {
  if (kind == 1 || kind == 2) {
    for (int i = 0; i < n; ++i) {
      const int kn = maxa[i], kl = kn + 1, ku = maxa[i + 1] - 1;
      // One less than the number of entries above the diagonal: -1 for a lone diagonal, and 0 for
      // a single entry, which has nothing above it to be reduced by.
      const int kh = ku - kl;
      if (kh > 0) {
        // Reduce the entries below the top one by the overlapping parts of the factor columns.
        int k = i - kh, ic = 0, klt = ku;
        for (int j = 0; j < kh; ++j) {
          ++ic;
          --klt;
          const int ki = maxa[k];
          const int nd = maxa[k + 1] - ki - 1;
          if (nd > 0) {
            // Only rows present in both columns contribute: ic entries lie above this one in
            // column i, and nd above the diagonal of column k.
            const int kk = std::min(ic, nd);
            double c = 0;
            for (int l = 1; l <= kk; ++l) c += a[ki + l] * a[klt + l];
            a[klt] -= c;
          }
          ++k;
        }
      }
      if (kh >= 0) {
        int k = i;
        double sum = 0;
        for (int kk = kl; kk <= ku; ++kk) {
          --k;
          // Until here the entry is the factor times its pivot, so the old value is needed for the
          // sum before c replaces it. For the matrix 4, 2 / 2, 5 the entry 2 becomes 0.5 and the
          // diagonal 5 - 0.5 * 2 = 4.
          const double c = a[kk] / a[maxa[k]];
          sum += c * a[kk];
          a[kk] = c;
        }
        a[kn] -= sum;
      }
      if (i > 0 && IsZeroPivot(a[kn], eps))
        return ZeroPivotSymmetric(i);
    }
  }
  if (kind == 1 || kind == 3) {
    for (int i = 0; i < n; ++i) {
      const int kl = maxa[i] + 1, ku = maxa[i + 1] - 1;
      int k = i;
      double c = 0;
      for (int kk = kl; kk <= ku; ++kk) c += a[kk] * b[--k];
      b[i] -= c;
    }
    for (int i = 0; i < n; ++i) {
      const double d = a[maxa[i]];
      // With kind 3 the factors come from an earlier call, so the pivots are tested again before
      // dividing.
      if (IsZeroPivot(d, eps))
        return Singular(Format("\n\n zero diagonal entry in the skyline (%d-th row) (D^-1)\n", i));
      b[i] /= d;
    }
    for (int i = n - 1; i >= 0; --i) {
      x[i] = b[i];
      const int kl = maxa[i] + 1, ku = maxa[i + 1] - 1;
      int k = i;
      // Once x[i] is known, its share is taken out of all the rows above, which lets the pass read
      // the storage column by column.
      for (int kk = kl; kk <= ku; ++kk) b[--k] -= a[kk] * x[i];
    }
  }
  return 0;
}

// L keeps the pivots on its diagonal and U has an implied unit diagonal that is not stored. Both
// triangles use the same profile, so one height serves row i of L and column i of U.
int SolveNonsymmetric(double* a, double* x, double* b, const int* maxa, double eps, int n, int kind) {
  const int T = maxa[n];
  auto height = [&](int i) { return maxa[i + 1] - maxa[i] - 1; };
  // L entry (i, j), j <= i, and U entry (j, i), j < i.
  auto L = [&](int i, int j) -> double& { return a[maxa[i] + i - j]; };
  auto U = [&](int j, int i) -> double& { return a[T + maxa[i] + i - j]; };
  if (kind == 1 || kind == 2) {
    for (int i = 0; i < n; ++i) {
      const int top_i = i - height(i);
      for (int j = top_i; j < i; ++j) {
        // Products above the lower of the two tops would involve entries outside the profile,
        // which are zero and have no storage.
        const int top = std::max(top_i, j - height(j));
        double sl = 0, su = 0;
        for (int k = top; k < j; ++k) {
          sl += L(i, k) * U(k, j);
          su += L(j, k) * U(k, i);
        }
        L(i, j) -= sl;
        // Row j of L and its pivot were finished in an earlier pass of i, and that pivot was
        // tested there. Going through j upwards is required, as each step uses the entries of row
        // i and column i already reduced.
        U(j, i) = (U(j, i) - su) / L(j, j);
      }
      double s = 0;
      for (int k = top_i; k < i; ++k) s += L(i, k) * U(k, i);
      L(i, i) -= s;
      if (IsZeroPivot(L(i, i), eps)) return ZeroPivotNonsymmetric();
    }
  }
  if (kind == 1 || kind == 3) {
    for (int i = 0; i < n; ++i) {
      double s = 0;
      for (int j = i - height(i); j < i; ++j) s += L(i, j) * b[j];
      if (IsZeroPivot(L(i, i), eps)) return ZeroPivotNonsymmetric();
      b[i] = (b[i] - s) / L(i, i);
    }
    for (int i = n - 1; i >= 0; --i) {
      // No division is needed here, because the diagonal of U is one.
      x[i] = b[i];
      for (int j = i - height(i); j < i; ++j) b[j] -= U(j, i) * x[i];
    }
  }
  return 0;
}

void ZeroVector(double* v, int n) { std::fill(v, v + n, 0.0); }
void ZeroMatrix(double** A, int n) {
  for (int i = 0; i < n; ++i) ZeroVector(A[i], n);
}
void CopyVector(double* dst, const double* src, int n) { std::copy(src, src + n, dst); }
void ScaleVector(double* dst, const double* src, double s, int n) {
  for (int i = 0; i < n; ++i) dst[i] = s * src[i];
}
void DivideVector(double* dst, const double* src, double s, int n) {
  for (int i = 0; i < n; ++i) dst[i] = src[i] / s;
}
void CopyMatrix(double** dst, double* const* src, int rows, int n) {
  for (int i = 0; i < rows; ++i) CopyVector(dst[i], src[i], n);
}
void TransposeInto(double** dst, double* const* src, int rows, int n) {
  // src has n rows and rows columns; dst must be separate storage, or entries would be overwritten
  // before they are read.
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < n; ++j) dst[i][j] = src[j][i];
}
void AddVector(double* v, const double* w, int n) {
  for (int i = 0; i < n; ++i) v[i] += w[i];
}
void AddScaledVector(double* v, const double* w, double s, int n) {
  for (int i = 0; i < n; ++i) v[i] += s * w[i];
}
void AddDividedVector(double* v, const double* w, double s, int n) {
  for (int i = 0; i < n; ++i) v[i] += w[i] / s;
}
void SubtractVector(double* v, const double* w, int n) {
  for (int i = 0; i < n; ++i) v[i] -= w[i];
}
void SubtractScaledVector(double* v, const double* w, double s, int n) {
  for (int i = 0; i < n; ++i) v[i] -= s * w[i];
}
void ScaledSum(double* dst, const double* v, const double* w, double s, int n) {
  for (int i = 0; i < n; ++i) dst[i] = s * (v[i] + w[i]);
}
void ScaledDifference(double* dst, const double* v, const double* w, double s, int n) {
  for (int i = 0; i < n; ++i) dst[i] = s * (v[i] - w[i]);
}
void AddMatrix(double** A, double* const* B, int rows, int n) {
  for (int i = 0; i < rows; ++i) AddVector(A[i], B[i], n);
}
void AddScaledMatrix(double** A, double* const* B, double s, int rows, int n) {
  for (int i = 0; i < rows; ++i) AddScaledVector(A[i], B[i], s, n);
}
void SubtractDividedMatrix(double** A, double* const* B, double s, int rows, int n) {
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < n; ++j) A[i][j] -= B[i][j] / s;
}
double DotProduct(const double* v, const double* w, int n) {
  double s = 0;
  for (int i = 0; i < n; ++i) s += v[i] * w[i];
  return s;
}
void MatVec(double* const* A, const double* v, double* out, int rows, int n) {
  for (int i = 0; i < rows; ++i) out[i] = DotProduct(A[i], v, n);
}
void OuterProduct(const double* v, const double* w, double** A, int n) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) A[i][j] = v[i] * w[j];
}
// C must not share storage with A or B, since their entries are still read after the first results
// are written.
void MatMul(double* const* A, double* const* B, double** C, int rows, int inner, int cols) {
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      double s = 0;
      for (int k = 0; k < inner; ++k) s += A[i][k] * B[k][j];
      C[i][j] = s;
    }
}

void MatProduct_1D(double* out, double* const* B, int size, int rows, int n, int row_step) {
  ZeroVector(out, size);
  int k = 0, start = 0;
  for (int i = 0; i < n; ++i) {
    // A row_step of 1 starts each row at its diagonal and packs the upper triangle of B^T B, 6
    // values for n = 3; a row_step of 0 writes all 9. The size given must match this count.
    if (i > 0) start += row_step;
    for (int j = start; j < n; ++j) {
      if (k >= size)
        FE_STOP(Format("Error in function MatProduct_1D: Index [%d] of matrix A out of bounds ", size + 1));
      double s = 0;
      for (int r = 0; r < rows; ++r) s += B[r][i] * B[r][j];
      out[k++] = s;
    }
  }
  if (k < size) FE_WARN(Format("Function MatProduct_1d(): not whole matrix was created, index = %d ", k));
}

// A is overwritten by its triangular factors, so it is lost to the caller, and A_inv must be
// separate storage.
void InvertMatrix(double** A, double** A_inv, int n) {
  std::vector<int> ip(n);
  for (int i = 0; i < n; ++i) ip[i] = i;
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int r = col + 1; r < n; ++r)
      if (std::fabs(A[ip[r]][col]) > std::fabs(A[ip[pivot]][col])) pivot = r;
    // Rows stay where they are and only their order in ip changes, so every later access to A goes
    // through ip.
    std::swap(ip[col], ip[pivot]);
    const double d = A[ip[col]][col];
    for (int r = col + 1; r < n; ++r) {
      double f = A[ip[r]][col] / d;
      // The multiplier is kept in the place it eliminates, for the forward substitution below.
      A[ip[r]][col] = f;
      for (int c = col + 1; c < n; ++c) A[ip[r]][c] -= f * A[ip[col]][c];
    }
  }
  std::vector<double> y(n);
  for (int c = 0; c < n; ++c) {
    // Row ip[i] of the permuted system holds the unit vector's entry (ip[i] == c).
    for (int i = 0; i < n; ++i) {
      double s = ip[i] == c ? 1.0 : 0.0;
      for (int k = 0; k < i; ++k) s -= A[ip[i]][k] * y[k];
      y[i] = s;
    }
    for (int i = n - 1; i >= 0; --i) {
      double s = y[i];
      for (int k = i + 1; k < n; ++k) s -= A[ip[i]][k] * A_inv[k][c];
      A_inv[i][c] = s / A[ip[i]][i];
    }
  }
}

void PrintVector(const double* v, int n) {
  std::string text = "[";
  for (int i = 0; i + 1 < n; ++i) text += Format("%e\t", v[i]);
  if (n > 0) text += Format("%e]\n", v[n - 1]);
  Log().Output(text);
}

// T acts on stress vectors in the order (xx, yy, zz, yz, zx, xy) and gives the components of R^T s
// R. The factor 2 in the first three rows counts each shear stress twice, as it appears in the
// symmetric tensor, so T does not suit engineering shear strains.
void StressRotationMatrix(const double R[3][3], double T[6][6]) {
  for (int row = 0; row < 3; ++row) {
    const int c = row;  // rows 1-3 use column `row` of R
    T[row][0] = R[0][c] * R[0][c];
    T[row][1] = R[1][c] * R[1][c];
    T[row][2] = R[2][c] * R[2][c];
    T[row][3] = 2 * R[2][c] * R[1][c];
    T[row][4] = 2 * R[0][c] * R[2][c];
    T[row][5] = 2 * R[0][c] * R[1][c];
  }
  // Rows 4-6 pair the columns (2,1), (2,0), (1,0) of R.
  const int pairs[3][2] = {{2, 1}, {2, 0}, {1, 0}};
  for (int row = 0; row < 3; ++row) {
    const int p = pairs[row][0], q = pairs[row][1];
    T[3 + row][0] = R[0][p] * R[0][q];
    T[3 + row][1] = R[1][p] * R[1][q];
    T[3 + row][2] = R[2][p] * R[2][q];
    T[3 + row][3] = R[2][q] * R[1][p] + R[2][p] * R[1][q];
    T[3 + row][4] = R[2][q] * R[0][p] + R[2][p] * R[0][q];
    T[3 + row][5] = R[1][q] * R[0][p] + R[1][p] * R[0][q];
  }
}

// A NaN on either side fails both tests and gives 1.
int CompareDoubles(double a, double b) {
  if (a < b) return -1;
  if (a == b) return 0;
  return 1;
}

}  // namespace velt::fesolver
