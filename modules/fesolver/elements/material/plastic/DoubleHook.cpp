/*
 * Adds an elastic increment to the stored stress, then compares the stress norms before and after
 * to choose between the two moduli. The branch and the largest norm change only on the final
 * update; other calls leave the point as it is. Each change of branch raises the flag for a new
 * stiffness assembly.
 */
#include "DoubleHook.h"

#include "share/Problem.h"

#include <cmath>
#include <vector>

namespace velt::fesolver {

namespace {

double Norm(const double* v, int n) {
  double s = 0;
  for (int i = 0; i < n; ++i) s += v[i] * v[i];
  return std::sqrt(s);
}

// D dstrain with the elastic matrix of the point's present branch.
std::vector<double> Increment(const Element& e, IntPoint& point, const double* dstrain, int n) {
  std::vector<double> D(static_cast<size_t>(n) * n), out(n, 0.0);
  GetD(e, point, D.data(), true);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) out[i] += D[i * n + j] * dstrain[j];
  return out;
}

}  // namespace

void StressUpdate_DoubleHook(const Element& e, IntPoint& point, double* stress, const double* dstrain) {
  Problem& pr = *problem;
  const Material& m = *e.material;
  const int n = e.definition->num_components;
  std::vector<double> committed(n, 0.0), initial(n, 0.0);
  const double f = pr.forceddisp_factor;
  for (int i = 0; i < n; ++i) {
    if (i < static_cast<int>(point.stress.size())) committed[i] = point.stress[i];
    if (i < static_cast<int>(point.stress_in.size())) initial[i] = f * point.stress_in[i];
  }
  const std::vector<double> ds = Increment(e, point, dstrain, n);
  for (int i = 0; i < n; ++i) stress[i] = committed[i] + ds[i] + initial[i];
  if (!(pr.solution_flags & kFinalUpdate) || m.ea == m.eur) return;

  const double a = Norm(committed.data(), n), b = Norm(stress, n);
  // So small a change counts as neither loading nor unloading, and b - a below stays clear of
  // zero.
  if (std::fabs(b - a) < 1e-10) return;
  double& largest = point.visco_state[0];
  if (b >= a) {
    if (b <= largest) return;
    if (point.state & kLoadingModulus) {
      largest = b;
      return;
    }
    // Reloading past the largest norm: the part of the increment up to that norm is taken
    // with eur, the rest with the loading modulus.
    pr.solution_flags |= kAssembleStiffness;
    // The bit must be set before Increment runs again, because GetD takes the modulus from the
    // point's state.
    point.state |= kLoadingModulus;
    // With a = 80, largest = 100 and b = 120, c is 0.5: half of the eur increment and half of the
    // loading one are added.
    const double c = (largest - a) / (b - a);
    const std::vector<double> dl = Increment(e, point, dstrain, n);
    for (int i = 0; i < n; ++i) stress[i] = committed[i] + c * ds[i] + (1 - c) * dl[i] + initial[i];
    largest = Norm(stress, n);
    return;
  }
  if ((pr.solution_flags & kFirstIteration) && (point.state & kLoadingModulus)) {
    pr.solution_flags |= kAssembleStiffness;
    point.state &= ~kLoadingModulus;
    const std::vector<double> du = Increment(e, point, dstrain, n);
    for (int i = 0; i < n; ++i) stress[i] = committed[i] + du[i] + initial[i];
  }
}

}  // namespace velt::fesolver
