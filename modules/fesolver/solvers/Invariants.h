#pragma once
// Principal values and stress invariants. Vectors: plane stress (xx, yy, xy), plane strain and
// axisymmetric (xx, yy, xy, zz), solid (xx, yy, zz, yz, zx, xy), engineering shear strains.

#include <vector>

namespace velt::fesolver {

// The projections for vectors of n = 3, 4 or 6 components (row-major n x n, and m of n): P the
// deviatoric projection with engineering shear (v.Pv = 2 J2), Q diagonal 1 / 0.5, m the
// mean-stress vector.
struct Projections {
  int n = 0;
  std::vector<double> P, Q, m;
};
Projections ProjectionMatrices(int n);
// P, Q, m for an element mode: 4 and 6 size 4, 5 size 3, 10 size 6; other modes stop the run.
// The tables are made once and shared: the stress updates ask for them at every point.
const Projections& GetMatrices_PQm(int mode, int element_number);

void PrincipalValues2D(double* out, const double* v, int n);
void PrincipalStresses2D(double* out, const double* v);
void PrincipalStrains2D(double* out, const double* v);
void PrincipalDirections2D(const double* v, double rows[3][3]);
void PrincipalStresses3D(double* out, const double* s);

// A is n x n row-major; tmp receives A v.
double J2Invariant(const double* v, double* tmp, const double* A, int n);
double SqrtJ2(const double* v, double* tmp, const double* A, int n);
double EquivalentStress(const double* v, double* tmp, const double* A, int n);
double EquivalentStrain(const double* v, double* tmp, const double* A, int n);
double Det3(const double* s);
double Det2(const double* s);
void DerivJ3Plane(double* out, const double* v, double* q, const double* A);
double LodeAngle(const double* s);
// Plane (xx, yy, xy, zz) 4 x 4 from a solid 6 x 6 (both row-major).
void ReduceSolidMatrix(double* plane, const double* solid);

}  // namespace velt::fesolver
