#pragma once
// The small toolbox the element types share: the B^T D B sums into an element's stiffness, the
// B^T product, the condensation of hinge-released beam rotations, shape-function values of an
// element or face at a point, and the rotations of local material axes.
//
// B is n x d row-major (n the type's stress components, d its DOFs plus the cell unknowns), D is
// n x n row-major.

#include <vector>

namespace velt::fesolver {

struct Element;
struct Face;
struct IntPoint;
struct Node;

// stiffmat += w B^T D B, packed upper triangle row by row (row j from column j on).
void AddBtDB_Sym(Element& element, const double* D, const double* B, double w);
// The same into the full d x d matrix, row by row.
void AddBtDB_Full(Element& element, const double* D, const double* B, double w);
// out (d values) = B^T v.
void MultiplyBt(const double* B, const double* v, double* out, int d, int n);
// Removes every DOF whose code is -3 (a rotation released by a hinge) from stiffmat and eq_force.
void static_condensation(Element& element);

// One value per element node at the global point (x, y).
void GetNodalValues_Element(const Element& element, double x, double y, double* out);
void ElementNodalValues_D2(const Element& element, double x, double y, double* out);
// One value per face node at the global point (x, y, z).
void GetNodalValues_Face(const Face& face, double x, double y, double z, double* out);
void FaceNodalValues_D3(const Face& face, double x, double y, double z, double* out);

// The result fields by their numbers (0 strain, 1 stress, 2 plastic strain, 3 creep strain): of an
// integration point (null for another number), and the node's smoothed one (creep for any other).
const std::vector<double>* IntPointField(const IntPoint& p, int field_type);
std::vector<double>* SmoothedNodeField(Node& node, int field_type);

// The element's own local axes from three angles (radians); size 2 or 3.
void ComputeTransMatrixFromAngles(Element& element, double a, double b, double c, int size);
// The 6 x 6 transformation of solid vectors from the element's 3 x 3 axes.
void StrainTransformation6(const Element& element, double* T6);
// out = T6^T D T6 (6 x 6).
void RotateMatrix6(const double* T6, const double* D, double* out);

}  // namespace velt::fesolver
