#pragma once
// The global matrix in skyline (column-profile) form and its direct solvers: LDL^T for the
// symmetric storage, Crout LU for the nonsymmetric one.
//
// maxa[i] is the address of diagonal i; maxa[n] the entries T of one triangle. Symmetric: the
// upper triangle column by column (row c-k of column c at maxa[c]+k). Nonsymmetric: 2T values,
// the lower triangle row by row (column r-k of row r at maxa[r]+k), then the strict upper
// triangle column by column (row c-k of column c at T+maxa[c]+k).

#include <vector>

namespace velt::fesolver {

inline constexpr double kPivotTolerance = 1e-15;
// A pivot below the tolerance in magnitude, or one that is no number, is zero.
inline bool IsZeroPivot(double d, double eps) { return !(d >= eps || d <= -eps); }

// Lowers the column heights colht (entries start as their own index) for one element's code
// numbers; negative codes take no part.
void UpdateColumnHeights(int* colht, const int* codes, int count);
// Diagonal addresses (n+1 entries) from the code vectors of all objects assembled.
std::vector<int> SkylineAddresses(int n, const std::vector<std::vector<int>>& code_vectors);

// Element matrix of size m: symmetric as its upper triangle packed row by row, nonsymmetric as
// the full matrix row by row; every entry divided by divisor.
void AssembleSymmetric(double* K, const double* element, const int* codes, const int* maxa, int m,
                       double divisor);
void AssembleNonsymmetric(double* K, const double* element, const int* codes, const int* maxa,
                          int n, int m, double divisor);

// kind 1 factorizes and solves, 2 only factorizes, 3 only solves with factors made before.
// b is overwritten, x receives the solution. Returns 0, or 4 on a zero pivot (the message goes to
// standard output and the run's status becomes 4).
int SolveSymmetric(double* K, double* x, double* b, const int* maxa, double eps, int n, int kind);
int SolveNonsymmetric(double* K, double* x, double* b, const int* maxa, double eps, int n, int kind);
// The messages of a zero pivot (in equation row of a symmetric matrix, or in the LU factorisation
// of a nonsymmetric one): written to standard output, the run's status set to 4; both return 4.
int ZeroPivotSymmetric(int row);
int ZeroPivotNonsymmetric();

// Small dense routines; matrices are arrays of row pointers.
void ZeroVector(double* v, int n);
void ZeroMatrix(double** A, int n);
void CopyVector(double* dst, const double* src, int n);
void ScaleVector(double* dst, const double* src, double s, int n);
void DivideVector(double* dst, const double* src, double s, int n);
void CopyMatrix(double** dst, double* const* src, int rows, int n);
void TransposeInto(double** dst, double* const* src, int rows, int n);
void AddVector(double* v, const double* w, int n);
void AddScaledVector(double* v, const double* w, double s, int n);
void AddDividedVector(double* v, const double* w, double s, int n);
void SubtractVector(double* v, const double* w, int n);
void SubtractScaledVector(double* v, const double* w, double s, int n);
void ScaledSum(double* dst, const double* v, const double* w, double s, int n);
void ScaledDifference(double* dst, const double* v, const double* w, double s, int n);
void AddMatrix(double** A, double* const* B, int rows, int n);
void AddScaledMatrix(double** A, double* const* B, double s, int rows, int n);
void SubtractDividedMatrix(double** A, double* const* B, double s, int rows, int n);
double DotProduct(const double* v, const double* w, int n);
void MatVec(double* const* A, const double* v, double* out, int rows, int n);
void OuterProduct(const double* v, const double* w, double** A, int n);
void MatMul(double* const* A, double* const* B, double** C, int rows, int inner, int cols);
void MatProduct_1D(double* out, double* const* B, int size, int rows, int n, int row_step);
void InvertMatrix(double** A, double** A_inv, int n);
void PrintVector(const double* v, int n);
void StressRotationMatrix(const double R[3][3], double T[6][6]);
int CompareDoubles(double a, double b);

}  // namespace velt::fesolver
