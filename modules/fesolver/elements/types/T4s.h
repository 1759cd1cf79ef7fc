#pragma once
// The four-node tetrahedron with linear displacements and its three-node triangular face. The
// homogenization tetrahedron shares the geometry.

#include <vector>

namespace velt::fesolver {

struct Element;
struct Face;

// Geometry of a linear tetrahedron at its centroid: shape values, the Cartesian derivatives and
// the volume (the node order is not tested). A tetrahedron without volume ends the run.
struct TetGeometry {
  double N[4] = {}, dNdx[4] = {}, dNdy[4] = {}, dNdz[4] = {};
  double volume = 0, x = 0, y = 0, z = 0;
};
TetGeometry GetTetGeometry(const Element& element);
// The 6 x d strain matrix of solids (x, y, z, yz, xz, xy) over the first 12 columns.
std::vector<double> TetStrainMatrix(const TetGeometry& g, int d);

void T4s_EquivForces(Element& element);
void T4s_ElementSetup(Element& element);
void T4s_StressSetup(Element& element);
void FP3_FaceEquivForces(Face& face);

}  // namespace velt::fesolver
