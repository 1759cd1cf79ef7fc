/*
 * Moves the trial stress to principal axes, where the yield planes are flat and a return is a
 * small linear solve, and rotates the result back. The update picks the apex, the main plane or an
 * edge; it renews the edge bits of the point's state on every call and the other bits only on the
 * final update. From these bits the tangent operator chooses between the elastic matrix, an edge
 * tangent built in principal space and a face tangent built from the invariant gradients, so the
 * update has to run first. Failed returns set the problem's status to 3.
 */
#include "MohrCoulomb.h"

#include "RunContext.h"
#include "share/Problem.h"
#include "solvers/Invariants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace velt::fesolver {

namespace {

constexpr double kTolerance = 1e-10;
constexpr double kSixth = 0.5235987755982988;  // pi / 6

enum : int { kApex = 0x1, kYielded = 0x2, kLoading = 0x8, kEdgeBelow = 0x10, kEdgeAbove = 0x20 };

using Vec3 = std::array<double, 3>;

double Dot3(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The law's constants at one point: strength from the point, elasticity from the material.
struct Law {
  double c = 0, phi = 0, psi = 0;
  double K = 0, G = 0;
  double De[3][3] = {};
  Vec3 n[3], g[3];  // planes 1 (main), 2 and 3

  Law(const Element& e, const IntPoint& p) : c(p.cohesion), phi(p.friction_angle), psi(p.dilatancy_angle) {
    const Material& m = *e.material;
    double nu = m.nua;
    G = m.ga;
    // A nonzero ga overrides nua: ea = 26000 and ga = 10000 give nu = 0.3.
    if (G != 0)
      nu = m.ea / (2 * G) - 1;
    else
      G = m.ea / (2 * (1 + nu));
    K = m.ea / (3 * (1 - 2 * nu));
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) De[i][j] = i == j ? K + 4 * G / 3 : K - 2 * G / 3;
    const double s = std::sin(phi), t = std::sin(psi);
    // n[k] is the gradient of F(k, s), and g[k] is the same vector with psi in place of phi, so an
    // index k must mean the same plane in n, g and F.
    n[0] = {(1 + s) / 2, 0, (s - 1) / 2}, g[0] = {(1 + t) / 2, 0, (t - 1) / 2};
    n[1] = {0, (1 + s) / 2, (s - 1) / 2}, g[1] = {0, (1 + t) / 2, (t - 1) / 2};
    n[2] = {(1 + s) / 2, (s - 1) / 2, 0}, g[2] = {(1 + t) / 2, (t - 1) / 2, 0};
  }
  // Plane function k (0 main, 1 second, 2 third) at principal stresses s.
  double F(int k, const Vec3& s) const {
    // Tension is positive. With c = 10, phi = 30 degrees and s = (0, 0, -40), F(0, s) is (40 - 20)
    // / 2 - 8.66 = 1.34, which lies outside the surface.
    const int a = k == 1 ? 1 : 0, b = k == 2 ? 1 : 2;
    return ((s[a] - s[b]) + (s[a] + s[b]) * std::sin(phi)) / 2 - c * std::cos(phi);
  }
  Vec3 DeTimes(const Vec3& v) const {
    Vec3 out{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) out[i] += De[i][j] * v[j];
    return out;
  }
};

// The Lode angle of ordered principal values; a state without deviator takes 0.
double Lode(const Vec3& s) {
  // Ordered values with equal ends are all equal, and the angle is then undefined.
  if (s[0] == s[2]) return 0;
  return LodeAngle(s.data());
}

void RequirePlane(const Element& e, const char* message) {
  const int mode = e.definition->mode;
  if (mode != kPlaneStrain && mode != kAxisymmetric) FE_STOP(Format("%s. Element #%d", message, e.number));
}

// Principal values (descending) and their directions (rows) of a plane vector.
void Principal(const double* v, Vec3& s, double rows[3][3]) {
  PrincipalValues2D(s.data(), v, 4);
  PrincipalDirections2D(v, rows);
}

// Back from principal space: stresses (shear factor 1) or strains (engineering shear, factor 2).
void Rotate(const Vec3& s, double rows[3][3], double* out, double shear) {
  // Components run xx, yy, xy, zz, and rows[k] is direction k. Principal strains 0.001 and -0.001
  // at 45 degrees give an xy entry of 0.002 in size with shear = 2.
  out[0] = out[1] = out[2] = out[3] = 0;
  for (int k = 0; k < 3; ++k) {
    out[0] += s[k] * rows[k][0] * rows[k][0];
    out[1] += s[k] * rows[k][1] * rows[k][1];
    out[2] += shear * s[k] * rows[k][0] * rows[k][1];
    out[3] += s[k] * rows[k][2] * rows[k][2];
  }
}

// x = A^-1 b for a small dense matrix (Gauss elimination with partial pivoting).
std::vector<double> Solve(std::vector<double> A, std::vector<double> b, int n) {
  // A and b are copies, so the caller's matrix survives the elimination. A must be nonsingular.
  for (int c = 0; c < n; ++c) {
    int piv = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(A[r * n + c]) > std::fabs(A[piv * n + c])) piv = r;
    for (int k = 0; k < n; ++k) std::swap(A[c * n + k], A[piv * n + k]);
    std::swap(b[c], b[piv]);
    for (int r = c + 1; r < n; ++r) {
      const double f = A[r * n + c] / A[c * n + c];
      for (int k = c; k < n; ++k) A[r * n + k] -= f * A[c * n + k];
      b[r] -= f * b[c];
    }
  }
  for (int r = n - 1; r >= 0; --r) {
    for (int k = r + 1; k < n; ++k) b[r] -= A[r * n + k] * b[k];
    b[r] /= A[r * n + r];
  }
  return b;
}

// The second plane of an edge return: plane 2 above the sextant, plane 3 below it.
int EdgePlane(int state) { return (state & kEdgeAbove) ? 1 : 2; }

}  // namespace

void StressUpdate_MohrCoulomb(const Element& e, IntPoint& point, double* stress, const double* dstrain) {
  Problem& pr = *problem;
  const int n = e.definition->num_components;
  RequirePlane(e, "Internal error in function: GetPlasticStrains_Mohr-Coulomb");
  const Law law(e, point);
  const Projections& pq = GetMatrices_PQm(e.definition->mode, e.number);
  // The code below only adds edge bits, so one left from an earlier call would force an edge
  // return here.
  point.state &= ~(kEdgeBelow | kEdgeAbove);
  double ev = 0;
  for (int i = 0; i < n && i < static_cast<int>(point.strain.size()); ++i) ev += pq.m[i] * point.strain[i];
  // m averages the three normal components; the factor 3 turns that mean into their sum, the
  // volumetric strain.
  ev *= 3;
  point.void_ratio = e.material->e_in - (1 + e.material->e_in) * ev;

  // Elastic predictor, in work arrays of the calling thread (this runs at every point).
  thread_local std::vector<double> D, trial;
  D.assign(static_cast<size_t>(n) * n, 0.0);
  GetD(e, point, D.data(), true);
  trial.assign(n, 0.0);
  const double f = pr.forceddisp_factor;
  for (int i = 0; i < n; ++i) {
    double s = 0;
    for (int j = 0; j < n; ++j) s += D[i * n + j] * dstrain[j];
    // The stored arrays may be shorter than n; a missing component counts as zero.
    if (i < static_cast<int>(point.stress.size())) s += point.stress[i];
    if (i < static_cast<int>(point.stress_in.size())) s += f * point.stress_in[i];
    trial[i] = stress[i] = s;
  }
  Vec3 s{};
  double rows[3][3];
  Principal(trial.data(), s, rows);
  const bool commit = pr.solution_flags & kFinalUpdate;
  // With s in descending order the main plane has the largest F, so this one test covers all three
  // planes.
  if (law.F(0, s) <= kTolerance) {
    if (commit) {
      // kYielded stays as a record of past yielding; clearing kLoading is enough to make the
      // tangent elastic again.
      if (point.state & kYielded) point.state &= ~kLoading;
      point.plastic_state[1] = 0;
    }
    return;
  }
  if (point.strain_pl.size() < static_cast<size_t>(n)) point.strain_pl.resize(n, 0.0);

  // Apex or plane.
  double p = 0, tmp[6];
  for (int i = 0; i < n; ++i) p += pq.m[i] * trial[i];
  const double J = SqrtJ2(trial.data(), tmp, pq.P.data(), n);
  const double pa = law.c / std::tan(law.phi);
  const double theta = std::clamp(Lode(s), -kSixth, kSixth);
  const double sp = std::sin(law.psi);
  const double r = sp / (std::cos(theta) - std::sin(theta) * sp / std::sqrt(3.0));
  // A trial state above pa goes to the plane only if its deviator is large enough. With pa = 10, p
  // = 14, psi = 30 degrees and theta = 0, r is 0.5: J = 20 gives 0.2 and the plane, J = 5 gives
  // 0.8 and the apex. Testing J first avoids a division by zero.
  const bool plane = pa >= p || (J >= kTolerance && (p - pa) / J <= r);
  if (!plane) {
    // At the apex the normal components all equal pa, where F is zero because pa sin(phi) = c
    // cos(phi). Component 2 is the shear.
    for (int i = 0; i < n; ++i) stress[i] = (i == 2) ? 0.0 : pa;
    if (commit) {
      std::vector<double> diff(n);
      for (int i = 0; i < n; ++i) diff[i] = trial[i] - stress[i];
      // The plastic strain is the elastic strain that belongs to the stress taken off, D^-1 (trial
      // - stress).
      const std::vector<double> dpl = Solve(D, diff, n);
      for (int i = 0; i < n; ++i) point.strain_pl[i] += dpl[i];
      point.state |= kYielded | kLoading | kApex;
      point.plastic_state[1] = 1;
    }
    return;
  }

  // Return to the main plane, or to an edge when that leaves the sextant.
  const Vec3 Dg1 = law.DeTimes(law.g[0]);
  // F is linear in s, so one step lands on the plane: F = 12 and n D g = 6000 give lambda = 0.002.
  double lambda = law.F(0, s) / Dot3(law.n[0], Dg1), lambda1 = 0, lambda2 = 0;
  Vec3 sr{};
  for (int k = 0; k < 3; ++k) sr[k] = s[k] - lambda * Dg1[k];
  const double theta_r = Lode(sr);
  int state = point.state;
  // Beyond pi / 6 on either side the returned values have lost their descending order, and the
  // main plane alone no longer governs.
  if (theta_r < -kSixth) state |= kEdgeBelow;
  if (theta_r > kSixth) state |= kEdgeAbove;
  // Plane 2 meets the main plane where s1 = s2, plane 3 where s2 = s3. The index has a meaning
  // only when an edge bit is set.
  const int k2 = EdgePlane(state);
  if (state & (kEdgeBelow | kEdgeAbove)) {
    const Vec3 Dgk = law.DeTimes(law.g[k2]);
    const double a11 = Dot3(law.n[0], Dg1), a12 = Dot3(law.n[0], Dgk), a21 = Dot3(law.n[k2], Dg1),
                 a22 = Dot3(law.n[k2], Dgk);
    const double det = a11 * a22 - a12 * a21;
    const double F1 = law.F(0, s), Fk = law.F(k2, s);
    // A singular edge system has no return: the step fails like any other failed correction.
    if (!(std::fabs(det) > kTolerance) || !std::isfinite(det)) {
      pr.status = 3;
      return;
    }
    // Cramer's rule for F = 0 on both planes at once. With a11 = a22 = 4, a12 = a21 = 2, F1 = 10
    // and Fk = 8, det is 12, lambda1 is 2 and lambda2 is 1.
    lambda1 = (a22 * F1 - a12 * Fk) / det;
    lambda2 = (a11 * Fk - a21 * F1) / det;
    for (int k = 0; k < 3; ++k) sr[k] = s[k] - lambda1 * Dg1[k] - lambda2 * Dgk[k];
    // Zero tells the plastic strain step below to use the two edge multipliers; it is also what
    // plastic_state[1] receives after an edge return.
    lambda = 0;
  }
  point.state = state;
  // The negated comparison makes a NaN fail as well.
  if (!(law.F(0, sr) <= kTolerance)) {
    pr.status = 3;
    return;
  }
  // The return changes principal values only, so the directions of the trial stress still hold.
  Rotate(sr, rows, stress, 1.0);
  if (commit) {
    Vec3 d{};
    for (int k = 0; k < 3; ++k) d[k] = lambda != 0 ? lambda * law.g[0][k] : lambda1 * law.g[0][k] + lambda2 * law.g[k2][k];
    double dpl[4];
    Rotate(d, rows, dpl, 2.0);
    for (int i = 0; i < 4; ++i) point.strain_pl[i] += dpl[i];
    // A kApex bit left from an earlier step would make the tangent operator keep the elastic
    // matrix.
    point.state = (point.state | kYielded | kLoading) & ~kApex;
    point.plastic_state[1] = lambda;
  }
}

double GetI3s_MohrCoulomb(const Element& e, const double* stress) {
  const int mode = e.definition->mode;
  if (mode != kPlaneStrain && mode != kAxisymmetric && mode != kSolid3D)
    FE_STOP(Format("Internal error in function: GetI3s_MohrCoulomb. Element #%d", e.number));
  const Projections& pq = GetMatrices_PQm(mode, e.number);
  const int n = pq.n;
  double s[6] = {};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) s[i] += pq.P[i * n + j] * pq.Q[j * n + j] * stress[j];
  return mode == kSolid3D ? Det3(s) : Det2(s);
}

void Normals_MohrCoulomb(const Element& e, const IntPoint& point, const double* stress, double* n_out,
                         double* g_out) {
  const int mode = e.definition->mode;
  GetI3s_MohrCoulomb(e, stress);
  if (mode != kPlaneStrain && mode != kAxisymmetric)
    FE_STOP(Format("Internal error in function: GetDotI3s_MohrCoulomb. Element #%d", e.number));
  const Projections& pq = GetMatrices_PQm(mode, e.number);
  double PQ[16], dJ3[4], q[4], Ps[4] = {}, tmp[4];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) PQ[i * 4 + j] = pq.P[i * 4 + j] * pq.Q[j * 4 + j];
  DerivJ3Plane(dJ3, stress, q, PQ);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) Ps[i] += pq.P[i * 4 + j] * stress[j];
  Vec3 s{};
  PrincipalValues2D(s.data(), stress, 4);
  const double theta = Lode(s);
  const double J = SqrtJ2(stress, tmp, pq.P.data(), 4);
  if (J < kTolerance)
    FE_STOP(Format("Error in subroutine: Normals_MohrCoulomb - J < 0 : should be handled by apex problem. Element #%d\n",
                   e.number));
  const double c3 = std::cos(3 * theta);
  // On the edges of the pyramid (cos 3 theta = 0) the face normal has no value.
  if (std::fabs(c3) < kTolerance) {
    // C3 below divides by c3. The tangent operator tests the status right after its call and then
    // leaves D elastic.
    problem->status = 3;
    for (int i = 0; i < 4; ++i) n_out[i] = g_out[i] = 0;
    return;
  }
  const double tn = std::tan(theta), t3 = std::tan(3 * theta), ct = std::cos(theta), st = std::sin(theta);
  // One expression serves both gradients: the friction angle gives n, the dilatancy angle g. At
  // theta = 0 it reduces to C2 = 1 / (2 J) and C3 = sin(angle) / (2 J^2).
  auto normal = [&](double angle, double* out) {
    const double sx = std::sin(angle);
    const double C2 = ct * (1 + tn * t3 + sx * (t3 - tn) / std::sqrt(3.0)) / (2 * J);
    const double C3 = (std::sqrt(3.0) * st + ct * sx) / (2 * J * J * c3);
    for (int i = 0; i < 4; ++i) out[i] = sx * pq.m[i] + C2 * Ps[i] + C3 * dJ3[i];
  };
  normal(point.friction_angle, n_out);
  normal(point.dilatancy_angle, g_out);
}

void TangentOperator_MohrCoulomb(const Element& e, IntPoint& point, double* D) {
  const Problem& pr = *problem;
  if (pr.solution_flags & kUpdateNone) return;
  if (point.state & kApex) return;
  if ((point.state & (kYielded | kLoading)) != (kYielded | kLoading)) return;
  const int n = e.definition->num_components;
  if (point.stress.size() < static_cast<size_t>(n)) return;
  if (point.state & (kEdgeBelow | kEdgeAbove)) {
    RequirePlane(e, "Internal error in function: AlgoritmicTangentOperator_VertexPoint-MohrCoulomb");
    const Law law(e, point);
    const int k2 = EdgePlane(point.state);
    const Vec3 Dg1 = law.DeTimes(law.g[0]), Dgk = law.DeTimes(law.g[k2]);
    const double a11 = Dot3(law.n[0], Dg1), a12 = Dot3(law.n[0], Dgk), a21 = Dot3(law.n[k2], Dg1),
                 a22 = Dot3(law.n[k2], Dgk);
    const double det = a11 * a22 - a12 * a21;
    double Dps[36] = {};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) Dps[i * 6 + j] = law.De[i][j];
    for (int i = 3; i < 6; ++i) Dps[i * 6 + i] = law.G;
    // If the edge system is singular, Dps stays elastic.
    if (std::fabs(det) > kTolerance) {
      Vec3 w1{}, w2{};
      for (int k = 0; k < 3; ++k) {
        // w1 / det and w2 / det turn an elastic stress increment into the two multipliers, with
        // the same 2 x 2 inverse as in the stress update.
        w1[k] = a22 * law.n[0][k] - a12 * law.n[k2][k];
        w2[k] = a11 * law.n[k2][k] - a21 * law.n[0][k];
      }
      // De - De (g1 w1^T + gk w2^T) De / det; De g is Dg, w^T De is (De w)^T since De is symmetric.
      const Vec3 Dw1 = law.DeTimes(w1), Dw2 = law.DeTimes(w2);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) Dps[i * 6 + j] -= (Dg1[i] * Dw1[j] + Dgk[i] * Dw2[j]) / det;
    }
    Vec3 s{};
    double v[3][3];
    Principal(point.stress.data(), s, v);
    // Rows xx, yy, zz, yz, xz, xy; columns 1, 2, 3, 23, 13, 12.
    double T[36];
    const int axis[3][2] = {{1, 2}, {2, 0}, {1, 0}};  // yz, xz (z and x), xy (y and x)
    for (int r = 0; r < 3; ++r) {
      double* row = T + r * 6;
      row[0] = v[0][r] * v[0][r], row[1] = v[1][r] * v[1][r], row[2] = v[2][r] * v[2][r];
      row[3] = 2 * v[1][r] * v[2][r], row[4] = 2 * v[0][r] * v[2][r], row[5] = 2 * v[0][r] * v[1][r];
    }
    for (int r = 0; r < 3; ++r) {
      // The order within an axis pair does not matter, since every entry of the row is symmetric
      // in a and b.
      const int a = axis[r][0], b = axis[r][1];
      double* row = T + (3 + r) * 6;
      row[0] = v[0][a] * v[0][b], row[1] = v[1][a] * v[1][b], row[2] = v[2][a] * v[2][b];
      row[3] = v[1][a] * v[2][b] + v[1][b] * v[2][a];
      row[4] = v[0][a] * v[2][b] + v[0][b] * v[2][a];
      row[5] = v[0][a] * v[1][b] + v[0][b] * v[1][a];
    }
    // T takes stresses from principal axes to x, y, z, and its transpose takes engineering strains
    // the other way, so the tangent in global axes is T Dps T^T.
    double TD[36] = {}, Dg[36] = {};
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        for (int k = 0; k < 6; ++k) TD[i * 6 + j] += T[i * 6 + k] * Dps[k * 6 + j];
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        for (int k = 0; k < 6; ++k) Dg[i * 6 + j] += TD[i * 6 + k] * T[j * 6 + k];
    ReduceSolidMatrix(D, Dg);
    return;
  }
  double nv[4], gv[4];
  Normals_MohrCoulomb(e, point, point.stress.data(), nv, gv);
  if (problem->status == 3) return;
  double Dgv[4] = {}, nD[4] = {}, d = point.plastic_state[0];
  // Both products must be complete before D is overwritten below. The result is unsymmetric when
  // the friction and dilatancy angles differ.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      Dgv[i] += D[i * 4 + j] * gv[j];
      nD[j] += nv[i] * D[i * 4 + j];
    }
  for (int i = 0; i < 4; ++i) d += nv[i] * Dgv[i];
  if (std::fabs(d) > kTolerance)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) D[i * 4 + j] -= Dgv[i] * nD[j] / d;
}

}  // namespace velt::fesolver
