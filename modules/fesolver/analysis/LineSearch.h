#pragma once
// The line search both stepping drivers run along a displacement correction: after the full
// correction has been applied, the out-of-balance force is measured at eta = 0 and then at trial
// multiples eta of the correction, each estimated from the last by the secant of the
// out-of-balance work, until the force has fallen below `lstol` of its value at eta = 0, the
// estimate leaves [etamin, etamax] or the budget of accepted trials is spent.

#include <functional>
#include <vector>

namespace velt::fesolver {

class SecantLineSearch {
 public:
  // `residual` assembles the internal forces of the current state and answers the out-of-balance
  // vector; `correction` is the displacement correction the trials scale. Leaves problem->eta at
  // the chosen multiple; returns early with problem->status 3 when a material fails.
  void Run(const std::vector<double>& correction, const std::function<const std::vector<double>&()>& residual);

 private:
  void Trial(const std::vector<double>& correction, const std::function<const std::vector<double>&()>& residual);
  double s0_ = 0, g0_ = 0, estimate_ = 1, ratio_ = 1;
  int accepted_ = 0;
};

// The dot product of two vectors of one length.
double Dot(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace velt::fesolver
