#pragma once
// Discrete Kirchhoff–Mindlin plate elements (3-node triangle and 4-node quadrilateral) with
// three unknowns per node (w, rotation about x, rotation about y), the two-parameter subsoil
// matrices and the pointwise moments, shear forces and contact stress.

#include "PlateModel.h"

namespace velt::platesolver {

inline constexpr double kShearCorrection = 0.8333333333333334;

struct Rigidity {
  double nu = 0, t = 0, d0 = 0;
  double d[9] = {};  // acting on (κx, κy, κxy), row-major
  double s = 0;      // shear rigidity
};

// False when the properties are unusable: E not above 0, ν = E/(2G) − 1 outside [0, 0.5] or not
// a number, thickness not above 0.
bool MakeRigidity(const MacroProps& props, Rigidity& r);

// Element stiffness on (w, θx, θy) node by node: 9×9 for 3 points, 12×12 for 4, full storage.
// xy holds the node coordinates (x0, y0, x1, y1, ...), counter-clockwise.
void PlateStiffness(int nodes, const double* xy, const Rigidity& r, double* k);

// Subsoil terms on the element's w unknowns (nodes × nodes, full storage).
void SubsoilMatrix(int nodes, const double* xy, double c1, double c2, double* k);

struct PointResult {
  double mx = 0, my = 0, mxy = 0, qx = 0, qy = 0, sigma = 0;
};
// Moments, shear forces and contact stress at the element's node `corner` (0-based) from the
// element's nodal values u = (w, θx, θy) node by node.
PointResult PlateResultAtNode(int nodes, const double* xy, const Rigidity& r, double c1, double c2,
                              const double* u, int corner);

// Moments at a natural point of the element — area coordinates (λ1, λ2) of a triangle, (ξ, η)
// of a quadrilateral, node 1 at (−1, −1) counter-clockwise — and the point's position.
void PlateMomentsAt(int nodes, const double* xy, const Rigidity& r, const double* u, double p,
                    double q, double* m, double* pos);
// The x and y derivatives of the element's linear or bilinear shape functions at its node.
void ShapeGradientsAtNode(int nodes, const double* xy, int corner, double* nx, double* ny);
// The points where the element's moments are sampled for a fit over a patch of elements
// (nodes of them, as natural-coordinate pairs): the quadrilateral's 2 × 2 Gauss points, the
// triangle's three inner points (2/3, 1/6, 1/6).
void PlateSamplePoints(int nodes, double* pq);

}  // namespace velt::platesolver
