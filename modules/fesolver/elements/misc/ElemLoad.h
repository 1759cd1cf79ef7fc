#pragma once
// The equivalent nodal forces of the element loads, one integration point at a time. An element
// type's EquivForces calls one of these per point with the point's matrices and adds the result
// R (one value per element DOF) times the point's weight into its forces. Some of them also
// change the point's stresses (initial, thermal, pore-pressure, creep and K0 stresses).
//
// Matrices are row-major: B has n rows (stress components) and d columns (element DOFs, cell
// unknowns included); D is n x n; N is the first row of the shape-function matrix, the value of
// node i at column i times the node's DOF count; NT has d rows and `dim` columns.

namespace velt::fesolver {

struct Element;
struct IntPoint;

// The sizes every routine works with.
struct LoadContext {
  int num_nodes = 0, n = 0, d = 0;
};
LoadContext SetupLoadContext(const Element& element);

void GravityLoading(const Element& element, const double* NT, double* R, int dim);
void InitialStressLoading(const Element& element, IntPoint& point, const double* B, double* R);
void ThermalLoading(const Element& element, IntPoint& point, const double* D, const double* N,
                    const double* B, double* R);
void PorePressureLoading(const Element& element, IntPoint& point, const double* N, const double* B, double* R);
void K0GravityLoading(const Element& element, IntPoint& point, const double* N);
// Uses and then releases the element's stiffmat (packed upper triangle, row by row).
void PrescribedDisplacementLoading(Element& element);
void UnloadingLoading(const Element& element, const IntPoint& point, const double* NT, const double* B,
                      double* R, int dim);
void AverageStrainLoading(const Element& element, const double* D, const double* B, const double* eps, double* R);
void CreepLoading(const Element& element, IntPoint& point, const double* D, const double* B, double* R);

// The viscous chains' time factors of the current step.
void InitGlobalVisco(const Element& element, IntPoint& point);
void CreepLoad_Kelvin(IntPoint& point, const double* D, int n);
void CreepLoad_Maxwell(IntPoint& point, const double* D, int n);
void CreepLoad_Leonov(const Element& element, IntPoint& point);

// The preconsolidation pressure and bulk modulus of a Cam clay point from its K0 stress.
void InitCAMclayModel(const Element& element, IntPoint& point);

}  // namespace velt::fesolver
