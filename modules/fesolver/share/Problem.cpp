#include "Problem.h"

#include "RunContext.h"

#include <cmath>

namespace velt::fesolver {

Problem* problem = nullptr;
Auxiliary* auxiliary = nullptr;

void AllocateProblem() {
  if (!problem) problem = new Problem;
}

void AllocateAuxiliary() {
  if (!auxiliary) auxiliary = new Auxiliary;
}

void FreeProblem() {
  delete problem;
  problem = nullptr;
}

void FreeAuxiliary() {
  delete auxiliary;
  auxiliary = nullptr;
}

void InitBasic() {
  switch (problem->problem_type) {
    case 0:
    case 1:
      problem->max_node_dofs = problem->model;
      break;
    case 2:
    case 3:
      problem->max_node_dofs = 1;
      break;
    case 4:
    case 5:
      problem->max_node_dofs = problem->model + 1;
      break;
    default:
      FE_STOP(Format("Error in function InitBasic: unsupported problem_type %d\n", problem->problem_type));
  }
}

namespace {
double Dot(const double* a, const double* b, int n) {
  double s = 0;
  for (int i = 0; i < n; ++i) s += a[i] * b[i];
  return s;
}
double Denominator(double value) { return value > 1e-8 ? value : 1.0; }
}  // namespace

Norms ComputeNorms(const double* dF, const double* r, const double* F, const double* d,
                   const double* D, int n) {
  Norms out;
  out.norm_disp = std::sqrt(Dot(d, d, n));
  out.ratio_disp = out.norm_disp / Denominator(std::sqrt(Dot(D, D, n)));
  out.norm_force = std::sqrt(Dot(r, r, n));
  out.ratio_force = out.norm_force / Denominator(std::sqrt(Dot(F, F, n)));
  out.norm_energy = std::sqrt(std::fabs(Dot(dF, d, n)));
  out.ratio_energy = out.norm_energy / Denominator(std::sqrt(std::fabs(Dot(D, F, n))));
  return out;
}

}  // namespace velt::fesolver
