#pragma once
// The Mohr-Coulomb pyramid: return to the main plane, to an edge or to the apex in principal
// stress space, and the consistent tangent of the face and edge returns. Plane strain and
// axisymmetric points only.

namespace velt::fesolver {

struct Element;
struct IntPoint;

void StressUpdate_MohrCoulomb(const Element& element, IntPoint& point, double* stress, const double* dstrain);
// D holds the point's elastic matrix and becomes the tangent.
void TangentOperator_MohrCoulomb(const Element& element, IntPoint& point, double* D);
// The yield gradient n and flow direction g (4 components) at a stress off the apex.
void Normals_MohrCoulomb(const Element& element, const IntPoint& point, const double* stress, double* n, double* g);
double GetI3s_MohrCoulomb(const Element& element, const double* stress);

}  // namespace velt::fesolver
