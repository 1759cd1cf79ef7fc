#pragma once
// Load stepping of a standard stress analysis by full or modified Newton-Raphson iterations with
// an optional line search: each load interval is stepped to its end level, a step that does not
// converge is rolled back to the last converged state and repeated with a smaller increment.

#include "SolverMain.h"

#include <functional>
#include <string>

namespace velt::fesolver {

// What the driver asks of the units that keep the step state and write the iteration log. The
// default step state is held in memory (the same pieces as the step file: the applied loads,
// the displacements, the nodes' and elements' states); the default log is the run's iteration log.
struct NewtonRaphsonServices {
  std::function<void(const double* applied_load, const double* displacement, int n)> write_step_state;
  std::function<void(double* applied_load, double* displacement, int n)> read_step_state;
  // Entry kinds: 1 interval start, 2 step start, 3 iteration, 4 converged step, 5 failed step.
  std::function<void(int kind)> write_iter_log;
};
NewtonRaphsonServices& NewtonRaphsonHooks();
void ResetNewtonRaphsonHooks();

void NewtonRaphsonAnalysis(const BreakFlag* break_flag, const Progress& progress);
// The factor of safety by strength reduction, each reduction step one Newton-Raphson load step
// under the full stage load.
void SafetyFactorNewtonRaphson(const BreakFlag* break_flag, const Progress& progress);
// Forgets the in-memory state of the last converged step at the end of a run.
void DiscardMemoryStepState();
// The most load steps one load interval may take at its initial step size; a history that needs
// more is refused when the stepping starts (the program writes steps of at least 0.01 over
// intervals of a unit of time). The fuzzer lowers it to keep each input quick.
inline constexpr long long kDefaultLoadStepLimit = 10000;
long long LoadStepLimit();
void SetLoadStepLimit(long long steps);

}  // namespace velt::fesolver
