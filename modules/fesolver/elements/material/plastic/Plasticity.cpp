/*
 * Holds the steps that plastic laws share: the elastic trial stress, the stress invariants, the
 * bookkeeping after elastic and apex results, and the algorithmic tangent. A PlasticUpdate is
 * built first. Its constructor writes the trial stress to the output, so an elastic point already
 * has its stress, and its commit flag decides whether the helpers that take it may change the
 * point's plastic state.
 */
#include "Plasticity.h"

#include "RunContext.h"
#include "share/Problem.h"
#include "solvers/Skyline.h"

#include <algorithm>
#include <cmath>

namespace velt::fesolver {

namespace {
double Dot(const double* a, const double* b, int n) {
  double s = 0;
  for (int i = 0; i < n; ++i) s += a[i] * b[i];
  return s;
}
}  // namespace

PlasticUpdate::PlasticUpdate(const Element& e, IntPoint& p, double* stress, const double* dstrain)
    : element(e), point(p), n(e.definition->num_components), pq(GetMatrices_PQm(e.definition->mode, e.number)) {
  D.fill(0.0);
  GetD(e, p, D.data(), true);
  dsig.fill(0.0);
  trial.fill(0.0);
  const double f = problem->forceddisp_factor;
  for (int i = 0; i < n; ++i) {
    // dsig keeps the bare increment, without stored or initial stress, for the direction check in
    // ElasticCommit.
    for (int j = 0; j < n; ++j) dsig[i] += D[i * n + j] * dstrain[j];
    double s = dsig[i];
    if (i < static_cast<int>(p.stress.size())) s += p.stress[i];
    if (i < static_cast<int>(p.stress_in.size())) s += f * p.stress_in[i];
    trial[i] = stress[i] = s;
  }
  commit = problem->solution_flags & kFinalUpdate;
  if (commit && p.strain_pl.size() < static_cast<size_t>(n)) p.strain_pl.resize(n, 0.0);
}

double MeanStress(const Projections& pq, const double* s) { return Dot(pq.m.data(), s, pq.n); }

double SqrtJ(const Projections& pq, const double* s, double* Ps) {
  const int n = pq.n;
  double tmp[6];
  double* out = Ps ? Ps : tmp;
  for (int i = 0; i < n; ++i) out[i] = Dot(pq.P.data() + i * n, s, n);
  // fabs keeps a tiny negative product from round-off out of the root.
  return std::sqrt(std::fabs(Dot(s, out, n)) / 2);
}

void ElasticCommit(PlasticUpdate& u, bool check, const std::function<void(const double*, double*)>& normal,
                   double tolerance, const char* file, int line) {
  if (!u.commit) return;
  IntPoint& p = u.point;
  if (p.state & kStateYielded) {
    if (check && (p.state & kStateLoading) && (problem->solution_flags & kFirstIteration) &&
        p.stress.size() >= static_cast<size_t>(u.n)) {
      double nv[6] = {};
      normal(p.stress.data(), nv);
      // A positive product means that the increment points out of the surface although the step
      // was found elastic. p.stress must still be the stress before the increment.
      const double x = Dot(nv, u.dsig.data(), u.n);
      if (std::fabs(x) > tolerance && x > 0)
        Warn(Format("Function LoadingConditionPlastic: unloading with incorrect direction, element #%d ",
                    u.element.number),
             file, line);
    }
    p.state &= ~kStateLoading;
  }
  p.plastic_state[1] = 0;
}

bool ConeReturnTaken(double p, double J, double pa, double r, double tolerance) {
  // With pa = 10, r = 0.5 and p = 12, J = 8 gives 0.25 and the cone, while J = 2 gives 1 and the
  // apex.
  return pa >= p || (J >= tolerance && (p - pa) / J <= r);
}

void ApexReturn(PlasticUpdate& u, double* stress, double pa) {
  // m holds 1/3 for normal components and 0 for shear, so this is a pure mean stress pa in any
  // component order.
  for (int i = 0; i < u.n; ++i) stress[i] = 3 * pa * u.pq.m[i];
  if (!u.commit) return;
  double diff[6], C[36];
  for (int i = 0; i < u.n; ++i) diff[i] = u.trial[i] - stress[i];
  InverseOf(u.D.data(), u.n, C);
  for (int i = 0; i < u.n; ++i) u.point.strain_pl[i] += Dot(C + i * u.n, diff, u.n);
  u.point.state |= kStateYielded | kStateLoading | kStateApex;
  u.point.plastic_state[1] = 1;
}

void UpdateVoidRatio(const Element& e, IntPoint& point, const Projections& pq) {
  double ev = 0;
  for (int i = 0; i < pq.n && i < static_cast<int>(point.strain.size()); ++i) ev += pq.m[i] * point.strain[i];
  ev *= 3;
  point.void_ratio = e.material->e_in - (1 + e.material->e_in) * ev;
}

void InverseOf(const double* A, int n, double* Inverse) {
  // The fixed buffers limit n to 6, and the inversion runs on a copy so that A keeps its values.
  double a[36];
  double *ra[6], *ri[6];
  std::copy(A, A + n * n, a);
  std::fill(Inverse, Inverse + n * n, 0.0);
  for (int i = 0; i < n; ++i) ra[i] = a + i * n, ri[i] = Inverse + i * n;
  InvertMatrix(ra, ri, n);
}

void AlgorithmicTangent(double* D, int n, const double* nv, const double* gv, const double* sigma,
                        const Projections& pq, double lambda, double H, double tolerance) {
  double Ps[6];
  SqrtJ(pq, sigma, Ps);
  const double a = std::fabs(Dot(sigma, Ps, n));
  // a equals 2 J^2; without a deviator there is no flow direction, and D stays elastic.
  if (!(a > tolerance)) return;
  double Dalg[36];
  std::copy(D, D + n * n, Dalg);
  if (lambda > tolerance) {
    // The curvature of J: d2J/ds2 = sqrt(1/2) (a P - Ps Ps^T) a^-1.5.
    double C[36];
    InverseOf(Dalg, n, C);
    const double f = std::sqrt(0.5) * std::pow(a, -1.5) * lambda;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) C[i * n + j] += f * (a * pq.P[i * n + j] - Ps[i] * Ps[j]);
    // Dalg is now (D^-1 + lambda d2J/ds2)^-1, softer than D because the normal turns during the
    // return. For a negligible lambda it is D itself.
    InverseOf(C, n, Dalg);
  }
  double Dg[6] = {}, nD[6] = {};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      Dg[i] += Dalg[i * n + j] * gv[j];
      nD[j] += nv[i] * Dalg[i * n + j];
    }
  const double d = Dot(nv, Dg, n) + H;
  // The right side reads only Dalg, so D can be overwritten in place. A vanishing d drops the
  // plastic part.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) D[i * n + j] = Dalg[i * n + j] - (std::fabs(d) > tolerance ? Dg[i] * nD[j] / d : 0.0);
}

}  // namespace velt::fesolver
