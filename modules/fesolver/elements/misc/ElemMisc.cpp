/*
 * Provides the shared element algebra: stiffness sums, static condensation, shape values at a
 * given position, axis rotations and access to result fields. AddBtDB_Sym and AddBtDB_Full add one
 * weighted integration point at a time to stiffmat, in packed or full layout. static_condensation
 * then picks its layout from the kSymmetric flag, so the matrix must have been summed by the
 * matching function and be complete by then. The shape-value functions dispatch on element mode or
 * face class and stop the run for unsupported types.
 */
#include "ElemMisc.h"

#include "RunContext.h"
#include "share/Problem.h"

#include <cmath>
#include <vector>

namespace velt::fesolver {

namespace {

int Dofs(const Element& e) { return e.definition->num_dofs + auxiliary->num_cell_components; }

// C = B^T D B (d x d, row-major), in work arrays of the calling thread that the next call
// overwrites: integration points come by the million, their products need no allocation.
const std::vector<double>& BtDB(const Element& e, const double* D, const double* B) {
  // Forms D B first and then B^T (D B), which needs far fewer products than a direct triple sum.
  // Zero entries of D and B are skipped, since both are often sparse.
  const int n = e.definition->num_components, d = Dofs(e);
  thread_local std::vector<double> DB, C;
  DB.assign(static_cast<size_t>(n) * d, 0.0);
  C.assign(static_cast<size_t>(d) * d, 0.0);
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k) {
      const double dik = D[i * n + k];
      if (dik == 0) continue;
      for (int j = 0; j < d; ++j) DB[i * d + j] += dik * B[k * d + j];
    }
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < d; ++i) {
      const double bki = B[k * d + i];
      if (bki == 0) continue;
      for (int j = 0; j < d; ++j) C[i * d + j] += bki * DB[k * d + j];
    }
  return C;
}

[[noreturn]] void StiffnessIndexError(const Element& e) {
  FE_STOP(Format("Error when getting element stiffness matrix for element #%d ", e.number));
}

// The line functions of the first two nodes' line at the projection of (x, y); false for a node
// count other than 2 or 3.
bool LineValues(const std::vector<Node*>& node, double x, double y, double* out) {
  // The point is projected onto the line, giving xi = -1 at the first node and +1 at the second.
  // For nodes at (0, 0) and (4, 0), the point (3, 7) has xi = 0.5, so two nodes get 0.25 and 0.75,
  // and three get -0.125, 0.375 and 0.75. The first two nodes must not coincide, or L is 0.
  // Positions beyond the ends extrapolate.
  const double dx = node[1]->x - node[0]->x, dy = node[1]->y - node[0]->y, L = std::hypot(dx, dy);
  const double cx = dx / L, cy = dy / L;
  const double p0 = cx * node[0]->x + cy * node[0]->y, p1 = cx * node[1]->x + cy * node[1]->y;
  const double xi = (2 * (cx * x + cy * y) - p0 - p1) / (p1 - p0);
  if (node.size() == 2) {
    out[0] = (1 - xi) / 2;
    out[1] = (1 + xi) / 2;
    return true;
  }
  if (node.size() == 3) {
    out[0] = (1 - xi) / 2 - (1 - xi * xi) / 2;
    out[1] = (1 + xi) / 2 - (1 - xi * xi) / 2;
    out[2] = 1 - xi * xi;
    return true;
  }
  return false;
}

// Half the length of the cross product of two edges, hence never negative whatever the node order.
double TriangleArea(const Node& u, const Node& v, double wx, double wy, double wz) {
  const double a[3] = {v.x - u.x, v.y - u.y, v.z - u.z}, b[3] = {wx - u.x, wy - u.y, wz - u.z};
  const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / 2;
}

}  // namespace

void AddBtDB_Sym(Element& e, const double* D, const double* B, double w) {
  const int d = Dofs(e);
  const size_t size = static_cast<size_t>(d) * (d + 1) / 2;
  // Growing with zeros lets the first point start from an empty matrix. Existing values are kept
  // and added to, so a matrix left from an earlier assembly has to be cleared beforehand.
  if (e.stiffmat.size() < size) e.stiffmat.resize(size, 0.0);
  const std::vector<double>& C = BtDB(e, D, B);
  size_t at = 0;
  for (int i = 0; i < d; ++i)
    for (int j = i; j < d; ++j) {
      if (at >= size) StiffnessIndexError(e);
      e.stiffmat[at++] += w * C[i * d + j];
    }
}

// Keeps both halves of the product, as an unsymmetric D needs.
void AddBtDB_Full(Element& e, const double* D, const double* B, double w) {
  const int d = Dofs(e);
  const size_t size = static_cast<size_t>(d) * d;
  if (e.stiffmat.size() < size) e.stiffmat.resize(size, 0.0);
  const std::vector<double>& C = BtDB(e, D, B);
  for (size_t k = 0; k < size; ++k) e.stiffmat[k] += w * C[k];
}

// out is written while v is still being read, so the two must not overlap.
void MultiplyBt(const double* B, const double* v, double* out, int d, int n) {
  for (int j = 0; j < d; ++j) {
    double s = 0;
    for (int i = 0; i < n; ++i) s += B[i * d + j] * v[i];
    out[j] = s;
  }
}

// Eliminates the unknowns marked -3 in LM by Gauss steps, moving their stiffness and force onto
// the remaining rows. With K = [4 2; 2 3] and f = [8 5], eliminating the first unknown gives x =
// 0.5, a remaining stiffness of 3 - 0.5 * 2 = 2 and a force of 5 - 0.5 * 8 = 1.
void static_condensation(Element& e) {
  const int m = Dofs(e);
  const bool packed = problem->solution_flags & kSymmetric;
  auto at = [&](int i, int j) -> double& {
    if (!packed) return e.stiffmat[static_cast<size_t>(i) * m + j];
    if (i > j) std::swap(i, j);
    return e.stiffmat[static_cast<size_t>(i) * m - static_cast<size_t>(i) * (i - 1) / 2 + (j - i)];
  };
  const size_t need = packed ? static_cast<size_t>(m) * (m + 1) / 2 : static_cast<size_t>(m) * m;
  if (e.stiffmat.size() < need || e.LM.size() < static_cast<size_t>(m) || e.eq_force.size() < static_cast<size_t>(m))
    StiffnessIndexError(e);
  for (int r = 0; r < m; ++r) {
    if (e.LM[r] != -3) continue;
    const double krr = at(r, r);
    if (std::fabs(krr) < 1e-15)
      FE_STOP(Format("Internal Error: in function static_condensation - zero diagonal entry. Element #%d", e.number));
    for (int j = 0; j < m; ++j) {
      if (j == r) continue;
      // Must be read before the inner loop, which cancels entry (j, r) itself.
      const double x = at(j, r) / krr;
      e.eq_force[j] -= x * e.eq_force[r];
      // In packed form (j, k) and (k, j) are one entry, so k starts at j to subtract it just once.
      // That start also keeps the pivot row's values intact for the rows still to come.
      for (int k = packed ? j : 0; k < m; ++k) at(j, k) -= x * at(r, k);
    }
    // Clears the pivot row. In packed form its entries left of the diagonal share storage with
    // column r, which the loop above has already cancelled.
    for (int k = packed ? r : 0; k < m; ++k) at(r, k) = 0;
  }
}

void GetNodalValues_Element(const Element& e, double x, double y, double* out) {
  switch (e.definition->mode) {
    case kBeam:
    case kAxiBeam:
      if (!LineValues(e.node, x, y, out))
        FE_STOP(Format("The program does not support the selected type of Beam element. Element #%d\n", e.number));
      return;
    case kPlaneStrain:
    case kPlaneStress:
    case kAxisymmetric: return ElementNodalValues_D2(e, x, y, out);
    default: FE_STOP(Format("Internal error: function GetNodalValues_Element. Element #%d\n", e.number));
  }
}

void ElementNodalValues_D2(const Element& e, double x, double y, double* out) {
  const ElementDefinition& def = *e.definition;
  if (def.num_corner_nodes != 3)
    FE_STOP(Format("Internal error: function ElementNodalValues_D2: Element #%d\n", e.number));
  if (def.num_nodes != 3 && def.num_nodes != 6)
    FE_STOP(Format("The program does not support the selected type of triangular element. Element #%d\n", e.number));
  const double x1 = e.node[0]->x, y1 = e.node[0]->y, x2 = e.node[1]->x, y2 = e.node[1]->y, x3 = e.node[2]->x,
               y3 = e.node[2]->y;
  // Twice the signed triangle area. The numerators below carry the same sign, so either node
  // orientation gives the same coordinates. Points outside the triangle get at least one negative
  // coordinate.
  const double A2 = x1 * y2 + x2 * y3 + x3 * y1 - x2 * y1 - x3 * y2 - x1 * y3;
  const double L1 = ((x3 - x2) * y + (y2 - y3) * x + (x2 * y3 - x3 * y2)) / A2;
  const double L2 = ((x1 - x3) * y + (y3 - y1) * x + (x3 * y1 - x1 * y3)) / A2;
  const double L3 = ((x2 - x1) * y + (y1 - y2) * x + (x1 * y2 - x2 * y1)) / A2;
  if (def.num_nodes == 3) {
    out[0] = L1, out[1] = L2, out[2] = L3;
  } else {
    // For corners (0, 0), (1, 0), (0, 1) and the point (0.25, 0.25), L is 0.5, 0.25, 0.25. The
    // corners then get 0, -0.125, -0.125 and the midside nodes 0.5, 0.25, 0.5, which sum to 1.
    // Midside positions are not read, so edges count as straight.
    out[0] = L1 * (2 * L1 - 1), out[1] = L2 * (2 * L2 - 1), out[2] = L3 * (2 * L3 - 1);
    out[3] = 4 * L1 * L2, out[4] = 4 * L2 * L3, out[5] = 4 * L3 * L1;
  }
}

void GetNodalValues_Face(const Face& f, double x, double y, double z, double* out) {
  switch (f.definition->shape_class) {
    case 0:
      if (!LineValues(f.node, x, y, out))
        FE_STOP(Format("The program does not support the selected type of 1D element. Face #%d\n", f.number));
      return;
    case 1: return FaceNodalValues_D3(f, x, y, z, out);
    default:
      FE_STOP(Format("Function GetNodalValues_Face: Face type %s unsuprorted ", f.definition->name.c_str()));
  }
}

// Each of the first two values is the area of the triangle that the point spans with the opposite
// edge, over the whole area. The third is the remainder, which forces the sum to 1. Areas carry no
// sign, so the point has to lie within the face; at the centroid each value is 1/3.
void FaceNodalValues_D3(const Face& f, double x, double y, double z, double* out) {
  if (f.definition->name != "FP3")
    FE_STOP(Format("Function FaceNodalValues_D3(): face type %s is unsupported ", f.definition->name.c_str()));
  const Node &P0 = *f.node[0], &P1 = *f.node[1], &P2 = *f.node[2];
  const double whole = TriangleArea(P0, P1, P2.x, P2.y, P2.z);
  out[0] = TriangleArea(P1, P2, x, y, z) / whole;
  out[1] = TriangleArea(P0, P2, x, y, z) / whole;
  out[2] = 1 - out[0] - out[1];
}

// Three successive rotations by a about z, c about the turned x and b about the new z, in radians.
// Size 2 keeps the upper left block, which for c = 0 is a plane rotation by a + b: T(0, 0) = cos(a
// + b) and T(0, 1) = sin(a + b).
void ComputeTransMatrixFromAngles(Element& e, double a, double b, double c, int size) {
  if (size < 2 || size > 3) FE_STOP(Format("Function ComputeTransMatrixFromAngles : num_trans > %d ", 1));
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cc = std::cos(c),
               sc = std::sin(c);
  e.trans_size = size;
  e.trans_matrix.assign(static_cast<size_t>(size) * size, 0.0);
  auto T = [&](int i, int j) -> double& { return e.trans_matrix[i * size + j]; };
  T(0, 0) = cb * ca - cc * sb * sa;
  T(0, 1) = ca * cc * sb + cb * sa;
  T(1, 0) = -ca * sb - sa * cb * cc;
  T(1, 1) = ca * cb * cc - sb * sa;
  if (size == 3) {
    T(0, 2) = sb * sc;
    T(1, 2) = cb * sc;
    T(2, 0) = sa * sc;
    T(2, 1) = -ca * sc;
    T(2, 2) = cc;
  }
}

// Strain transformation in the order xx, yy, zz, yz, xz, xy with engineering shears, which is why
// the factor 2 stands in the shear rows and not in the normal ones. Without a stored 3 x 3 matrix
// R stays the identity, and so does T6. A 90 degree turn about z makes the new xx the old yy and
// flips the sign of xy.
void StrainTransformation6(const Element& e, double* T6) {
  double R[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  if (e.trans_size == 3 && e.trans_matrix.size() >= 9)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) R[i][j] = e.trans_matrix[i * 3 + j];
  for (int i = 0; i < 3; ++i) {
    double* row = T6 + i * 6;
    row[0] = R[i][0] * R[i][0], row[1] = R[i][1] * R[i][1], row[2] = R[i][2] * R[i][2];
    row[3] = R[i][1] * R[i][2], row[4] = R[i][0] * R[i][2], row[5] = R[i][0] * R[i][1];
  }
  const int pairs[3][2] = {{1, 2}, {0, 2}, {0, 1}};
  for (int r = 0; r < 3; ++r) {
    const int j = pairs[r][0], k = pairs[r][1];
    double* row = T6 + (3 + r) * 6;
    row[0] = 2 * R[j][0] * R[k][0], row[1] = 2 * R[j][1] * R[k][1], row[2] = 2 * R[j][2] * R[k][2];
    row[3] = R[j][2] * R[k][1] + R[j][1] * R[k][2];
    row[4] = R[j][2] * R[k][0] + R[j][0] * R[k][2];
    row[5] = R[j][1] * R[k][0] + R[j][0] * R[k][1];
  }
}

// Computes T6^T D T6, which keeps the strain energy the same in both axis systems. The product D
// T6 is finished in DT before out is written, so out may be D itself, but not T6.
void RotateMatrix6(const double* T6, const double* D, double* out) {
  double DT[36] = {};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int k = 0; k < 6; ++k) DT[i * 6 + j] += D[i * 6 + k] * T6[k * 6 + j];
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      double s = 0;
      for (int k = 0; k < 6; ++k) s += T6[k * 6 + i] * DT[k * 6 + j];
      out[i * 6 + j] = s;
    }
}

const std::vector<double>* IntPointField(const IntPoint& p, int field_type) {
  switch (field_type) {
    case 0: return &p.strain;
    case 1: return &p.stress;
    case 2: return &p.strain_pl;
    case 3: return &p.strain_cr;
    // An unknown type yields null here, so callers must test the result, whereas SmoothedNodeField
    // falls back to the creep strain.
    default: return nullptr;
  }
}

// The pointer leads into the node itself, so writing through it changes the stored field, and it
// is valid only as long as the node lives.
std::vector<double>* SmoothedNodeField(Node& node, int field_type) {
  switch (field_type) {
    case 0: return &node.smoothed.strain;
    case 1: return &node.smoothed.stress;
    case 2: return &node.smoothed.strain_pl;
    default: return &node.smoothed.strain_cr;
  }
}

}  // namespace velt::fesolver
