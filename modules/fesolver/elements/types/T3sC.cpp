/*
 * Builds the stiffness and internal forces of a three-node triangle with four unknowns per node,
 * two ordinary and two enriched. Integration points 0 and 1 carry the bulk material of the two
 * parts; points 2 and 3 sit on the crack segment and carry its tractions when the triangle is cut.
 * Geometry prepares derivatives and crack matrices for both setup functions, and PartB switches
 * the enriched columns by the side of a part point. Stored stresses and strains change only in a
 * final update, so trial passes can be repeated from the same state.
 */
#include "T3sC.h"

#include "RunContext.h"
#include "elements/material/ElemStress.h"
#include "elements/misc/ElemMisc.h"
#include "share/Crack.h"
#include "share/Problem.h"

#include <cmath>
#include <vector>

namespace velt::fesolver {

namespace {

// Places of the enriched unknowns among the twelve: node k owns 4k + 2 and 4k + 3, so node 1 has 6
// and 7. The order matches the columns of AN.
constexpr int kEnriched[6] = {2, 3, 6, 7, 10, 11};

struct Work {
  double x[3] = {}, y[3] = {}, dNdx[3] = {}, dNdy[3] = {};
  double twoA = 0;
  // The cohesive part of a cut triangle: AN (2 x 6, over the enriched unknowns) at the two crack
  // points and the segment's half length.
  bool cut = false;
  double AN[2][2][6] = {};
  double Jc = 0;
};

// Takes a mutable element because a cut triangle gets the coordinates of its crack points written
// back.
Work Geometry(Element& e) {
  Work w;
  for (int k = 0; k < 3; ++k) w.x[k] = e.node[k]->x, w.y[k] = e.node[k]->y;
  const double detJ = (w.x[1] - w.x[0]) * (w.y[2] - w.y[0]) - (w.x[2] - w.x[0]) * (w.y[1] - w.y[0]);
  if (!(detJ > 0)) FE_STOP(Format("Function GetJacobian : element #%d has a negative jacobian ", e.number));
  w.twoA = detJ;
  for (int k = 0; k < 3; ++k) {
    // i and j are the next two nodes in cyclic order, which makes the signs right for each k
    // without a case split.
    const int i = (k + 1) % 3, j = (k + 2) % 3;
    w.dNdx[k] = (w.y[i] - w.y[j]) / detJ;
    w.dNdy[k] = (w.x[j] - w.x[i]) / detJ;
  }
  // Blending triangles stop here, so they need no points 2 and 3.
  w.cut = !(e.flags & kElementBlending);
  if (!w.cut) return w;
  const auto [p1, p2] = GetCrackSegment(e);
  const double L = std::hypot(p2.first - p1.first, p2.second - p1.second);
  w.Jc = L / 2;
  double A[2][2] = {};
  // A segment without length adds nothing.
  if (L > 0) {
    const double c = (p2.first - p1.first) / L, s = (p2.second - p1.second) / L;
    // Row 0 of A is the segment's tangent and row 1 its normal, so AN gives sliding first and
    // opening second.
    A[0][0] = c, A[0][1] = s, A[1][0] = -s, A[1][1] = c;
  }
  for (int q = 0; q < 2; ++q) {
    // The points are the segment's ends: xi = -1 gives p1 and xi = 1 gives p2. Each is weighted by
    // Jc, half the length.
    const double xi = q == 0 ? -1.0 : 1.0;
    const double px = ((1 + xi) * p2.first + (1 - xi) * p1.first) / 2;
    const double py = ((1 + xi) * p2.second + (1 - xi) * p1.second) / 2;
    IntPoint& point = e.int_points.at(2 + q);
    point.x = px, point.y = py;
    double N[3];
    for (int k = 0; k < 3; ++k) {
      const int i = (k + 1) % 3, j = (k + 2) % 3;
      N[k] = (py * (w.x[j] - w.x[i]) + px * (w.y[i] - w.y[j]) + w.x[i] * w.y[j] - w.x[j] * w.y[i]) / detJ;
    }
    for (int r = 0; r < 2; ++r)
      for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 2; ++c) w.AN[q][r][2 * k + c] = A[r][c] * N[k];
  }
  return w;
}

// B (3 x 12) of a part point with side value H.
std::vector<double> PartB(const Work& w, double H) {
  std::vector<double> B(36, 0.0);
  for (int k = 0; k < 3; ++k) {
    const int c = 4 * k;
    B[c] = w.dNdx[k];
    // With H = 0 the enriched columns vanish, and that part point adds nothing to the enriched
    // rows.
    B[c + 2] = H * w.dNdx[k];
    B[12 + c + 1] = w.dNdy[k];
    B[12 + c + 3] = H * w.dNdy[k];
    B[24 + c] = w.dNdy[k];
    B[24 + c + 1] = w.dNdx[k];
    B[24 + c + 2] = H * w.dNdy[k];
    B[24 + c + 3] = H * w.dNdx[k];
  }
  return B;
}

double Side(const IntPoint& p) { return p.flags & kPointPositive ? 1.0 : 0.0; }

int Packed(int i, int j) {
  if (i > j) std::swap(i, j);
  // Index in the row-wise upper triangle of a 12 x 12 matrix. Rows 0 and 1 take 12 + 11 places, so
  // (2, 3) lands at 24, and (11, 11) at 77, the last of 78.
  return 12 * i - i * (i - 1) / 2 + j - i;
}

}  // namespace

void T3sC_ElementSetup(Element& e) {
  Work w = Geometry(e);
  const double t = e.material->t;
  e.stiffmat.assign(78, 0.0);
  for (int q = 0; q < 2; ++q) {
    IntPoint& point = e.int_points.at(q);
    double D[9] = {};
    GetD(e, point, D, false);
    const std::vector<double> B = PartB(w, Side(point));
    // No Jacobian enters: the point's weight has to carry the area of its part already.
    AddBtDB_Sym(e, D, B.data(), point.weight * t);
  }
  if (!w.cut) return;
  // Interface stiffness along the tangent (tc11) and the normal (tc22), in the row order of A.
  const double T[2] = {e.material->tc11, e.material->tc22};
  for (int q = 0; q < 2; ++q)
    for (int a = 0; a < 6; ++a)
      for (int b = a; b < 6; ++b) {
        double s = 0;
        for (int r = 0; r < 2; ++r) s += w.AN[q][r][a] * T[r] * w.AN[q][r][b];
        e.stiffmat[Packed(kEnriched[a], kEnriched[b])] += w.Jc * t * s;
      }
}

void T3sC_StressSetup(Element& e) {
  Problem& p = *problem;
  Work w = Geometry(e);
  const double t = e.material->t, eta = p.eta;
  const bool commit = p.solution_flags & kFinalUpdate;
  std::vector<double> u(12, 0.0), ua(6, 0.0);
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 4; ++j)
      if (static_cast<size_t>(j) < e.node[k]->du.size()) u[4 * k + j] = eta * e.node[k]->du[j];
  // Enriched increments regathered in the column order of AN, for the jump across the crack.
  for (int k = 0; k < 3; ++k) ua[2 * k] = u[4 * k + 2], ua[2 * k + 1] = u[4 * k + 3];
  e.eq_force.assign(12 + auxiliary->num_cell_components, 0.0);
  e.energy = 0;
  for (int q = 0; q < 2; ++q) {
    IntPoint& point = e.int_points.at(q);
    point.stress.resize(std::max<size_t>(point.stress.size(), 3), 0.0);
    point.strain.resize(std::max<size_t>(point.strain.size(), 3), 0.0);
    const std::vector<double> B = PartB(w, Side(point));
    // Works on a copy, so a pass without commit leaves the stored stress alone; with eta = 0 the
    // stored stress itself gives the forces.
    double sigma[3] = {point.stress[0], point.stress[1], point.stress[2]};
    if (eta != 0) {
      double de[3] = {};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 12; ++j) de[i] += B[i * 12 + j] * u[j];
      if (commit)
        for (int i = 0; i < 3; ++i) point.strain[i] += de[i];
      StressUpdate(e, point, sigma, de);
      if (commit) {
        double work = 0;
        for (int i = 0; i < 3; ++i) {
          // The increment must be taken before the next statement overwrites the old stress.
          work += (sigma[i] - point.stress[i]) * de[i];
          point.stress[i] = sigma[i];
        }
        e.energy += 0.5 * work * point.weight * t;
      }
    }
    double r[12] = {};
    MultiplyBt(B.data(), sigma, r, 12, 3);
    for (int j = 0; j < 12; ++j) e.eq_force[j] += point.weight * t * r[j];
  }
  if (!w.cut) return;
  const double T[2] = {e.material->tc11, e.material->tc22};
  for (int q = 0; q < 2; ++q) {
    IntPoint& point = e.int_points.at(2 + q);
    point.stress.resize(std::max<size_t>(point.stress.size(), 2), 0.0);
    point.strain.resize(std::max<size_t>(point.strain.size(), 2), 0.0);
    double tau[2] = {point.stress[0], point.stress[1]};
    if (eta != 0) {
      double delta[2] = {};
      for (int r = 0; r < 2; ++r)
        for (int a = 0; a < 6; ++a) delta[r] += w.AN[q][r][a] * ua[a];
      for (int r = 0; r < 2; ++r) {
        if (commit) point.strain[r] += delta[r];
        // Linear law added to the stored traction, so repeated trial passes restart from the same
        // value instead of piling up.
        tau[r] = T[r] * delta[r] + point.stress[r];
      }
      if (commit) {
        double work = 0;
        for (int r = 0; r < 2; ++r) {
          work += (tau[r] - point.stress[r]) * delta[r];
          point.stress[r] = tau[r];
        }
        e.energy += work * w.Jc * t;
      }
    }
    for (int a = 0; a < 6; ++a)
      e.eq_force[kEnriched[a]] += w.Jc * t * (w.AN[q][0][a] * tau[0] + w.AN[q][1][a] * tau[1]);
  }
}

void T3sC_EquivForces(Element& e) {
  FE_WARN(Format("Function %s : not implemented yet ", "EquivForces()"));
  // A crack triangle in a load list contributes nothing, not what an earlier load left.
  e.eq_force.assign(12 + auxiliary->num_cell_components, 0.0);
}

}  // namespace velt::fesolver
