/*
 * Finds the multiple of a displacement correction at which the out-of-balance force does little
 * work along it, each trial updating the stresses at the current eta before the next estimate.
 */
#include "LineSearch.h"

#include "problem/Assembly.h"
#include "share/Problem.h"

#include <cmath>

namespace velt::fesolver {

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
  double s = 0;
  for (size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

void SecantLineSearch::Run(const std::vector<double>& correction,
                     const std::function<const std::vector<double>&()>& residual) {
  Problem& p = *problem;
  p.eta = 0;
  UpdateStresses();
  if (p.status == 3) return;
  const std::vector<double>& r0 = residual();
  s0_ = Dot(r0, correction);
  g0_ = std::sqrt(Dot(r0, r0));
  ratio_ = 1.0;
  estimate_ = 1.0;
  p.eta = 1.0;
  // Each line search has its own budget of accepted trials.
  accepted_ = 0;
  while (ratio_ > p.lstol) {
    Trial(correction, residual);
    if (p.status == 3) return;
    if ((p.solution_flags & kLineSearchEveryStep) || accepted_ >= p.maxlsiterations) break;
  }
}

void SecantLineSearch::Trial(const std::vector<double>& correction,
                       const std::function<const std::vector<double>&()>& residual) {
  Problem& p = *problem;
  UpdateStresses();
  if (p.status == 3) return;
  const std::vector<double>& r = residual();
  const double s1 = Dot(r, correction), g1 = std::sqrt(Dot(r, r));
  ratio_ = 0;
  if (g0_ > 1e-10 && g1 > 1e-10) {
    ratio_ = g1 / g0_;
    // The secant through the work at zero and at the last estimate, extended to zero work: s0 = 10
    // and s1 = 4 at estimate 1 give 10 / 6, about 1.67.
    if (ratio_ > p.lstol) estimate_ = s0_ * estimate_ / (s0_ - s1);
  }
  // Written as a negation so that a NaN estimate, as from 0 / 0, also falls back to etamin; the
  // zero ratio ends the loop in Run.
  if (!(estimate_ >= p.etamin)) {
    p.eta = p.etamin;
    ratio_ = 0;
  } else if (estimate_ >= p.etamax) {
    p.eta = p.etamax;
    ratio_ = 0;
  } else {
    p.eta = estimate_;
    accepted_ += 1;
  }
}

}  // namespace velt::fesolver
