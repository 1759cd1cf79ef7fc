/*
 * Scales the strength held at the integration points down or back up, reads the safety factor from
 * what is left of it, and brackets a run with an elastic solution and the closing output. The
 * functions work on the global problem and report through its status. Reductions accumulate in the
 * points, so a failed step has to be undone with the same factor that made it before a milder one
 * is tried.
 */
#include "SafetyFactor.h"

#include "RunContext.h"
#include "analysis/NewtonRaphson.h"
#include "elements/types/A2D.h"
#include "prepost/Stage.h"
#include "problem/Assembly.h"
#include "share/Problem.h"
#include "solvers/Skyline.h"
#include "solvers/SparseSolver.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velt::fesolver {

namespace {

bool CarriesStrength(const Element& e) {
  return e.material && (e.material->law == kDruckerPrager || e.material->law == kMohrCoulomb ||
                        e.material->law == kBoer);
}

// Applies g to the cohesion (c) and to the tangent of an angle (t) as the reduction kind asks.
template <class C, class T>
void ScaleStrength(C c_scale, T tan_scale) {
  const int flags = problem->solution_flags;
  const bool cohesion = flags & (kReductionC | kReductionCPhi);
  const bool friction = flags & (kReductionPhi | kReductionCPhi);
  for (Element* e : problem->elements)
    for (IntPoint& ip : e->int_points) {
      if (cohesion) ip.cohesion = c_scale(ip.cohesion);
      if (friction) {
        // The tangent is scaled rather than the angle, so friction falls in the same ratio as
        // cohesion: 30 degrees with a factor of 0.9 gives a tangent of 0.5196, about 27.5 degrees.
        ip.friction_angle = std::atan(tan_scale(std::tan(ip.friction_angle)));
        ip.dilatancy_angle = std::atan(tan_scale(std::tan(ip.dilatancy_angle)));
      }
    }
}

}  // namespace

const Element* FirstStrengthElement() {
  // Elements without integration points are passed over because EvaluateSafetyFactor takes the
  // first point of the result.
  for (const Element* e : problem->elements)
    if (CarriesStrength(*e) && !e->int_points.empty()) return e;
  return nullptr;
}

void RequireStrengthElement() {
  if (!FirstStrengthElement())
    FE_STOP(Format("Safety factor analysis : no active element of Drucker-Prager, Mohr-Coulomb or Boer "
                   "material, the safety factor cannot be evaluated "));
}

void ReduceStrength(double f) {
  ScaleStrength([f](double v) { return f * v; }, [f](double v) { return f * v; });
}

void RestoreStrength(double f) {
  ScaleStrength([f](double v) { return v / f; }, [f](double v) { return v / f; });
  if (problem->reduction_step == 0) problem->status = 8;
}

void EvaluateSafetyFactor() {
  Problem& p = *problem;
  const Element* e = FirstStrengthElement();
  if (!e) return;
  const IntPoint& ip = e->int_points.front();
  const Material& m = *e->material;
  const bool by_c = ip.cohesion > 1e-10, by_phi = ip.friction_angle > 1e-10;
  if (p.solution_flags & kReductionC) {
    // Input strength over present strength covers all reductions so far: 20 reduced to 16 gives
    // 1.25. The 1e-10 threshold keeps the divisor away from zero.
    if (by_c) p.safety_factor = m.c_in / ip.cohesion;
    else p.status = 6;
  } else if (p.solution_flags & kReductionPhi) {
    if (by_phi) p.safety_factor = std::tan(m.phi_in) / std::tan(ip.friction_angle);
    else p.status = 6;
  } else if (p.solution_flags & kReductionCPhi) {
    // Both strengths shrink in one ratio here, so either gives the factor; cohesion serves when
    // the point has no friction.
    if (by_phi) p.safety_factor = std::tan(m.phi_in) / std::tan(ip.friction_angle);
    else if (by_c) p.safety_factor = m.c_in / ip.cohesion;
    else p.status = 6;
  }
  if (p.safety_factor > 5.0) p.status = 7;
}

void RelaxReductionFactor(double& f, bool arc_length) {
  Problem& p = *problem;
  if (arc_length && p.reduction_step == 0) {
    p.status = 8;
    return;
  }
  // Must run before f changes, since it divides by the factor that was applied.
  RestoreStrength(f);
  if (p.status == 8) return;
  // Closes 1/relaxation of the gap to 1: with relaxation 2, 0.8 becomes 0.9 and then 0.95.
  f += (1 - f) / p.relaxation;
  p.reductionfactor = f;
  p.relaxation_count += 1;
  if (p.relaxation_count == p.maxrelaxations) p.status = 1;
}

void ElasticPreSolution(const Progress& progress, bool newton_raphson) {
  Problem& p = *problem;
  progress.Clear(10);
  progress.To(1, 2, 2);
  if (newton_raphson) p.time_increment = p.timestep;
  const int neq = p.num_equations + auxiliary->num_cell_components;
  std::vector<std::vector<int>> codes;
  for (const Element* e : p.elements) codes.push_back(e->LM);
  AppendFreeCodeVectors(codes);
  GlobalSystem system;
  system.Allocate(neq, codes, p.solution_flags & kSymmetric);
  std::vector<double> load(neq, 0.0), applied(neq, 0.0), disp(neq, 0.0), start(neq, 0.0);
  // With eta at zero SolidPointStressSetup skips the strain increment and law update and adds only
  // the forces of the stored stresses.
  p.eta = 0;
  UpdateStresses();
  GatherDisplacements(start.data());
  AssembleInternalForces(applied.data(), start.data(), disp.data());
  p.eta = 1.0;
  // Saved before the elastic solution alters anything; FinishSafetyFactor reads this state back if
  // the solve ends with status 4.
  NewtonRaphsonHooks().write_step_state(applied.data(), start.data(), neq);
  std::fill(applied.begin(), applied.end(), 0.0);
  GetNewLoadFraction();
  GetGlobalForceVector(load.data(), applied.data());
  progress.To(1, 3, 6);
  AssembleStiffness(system.K.data(), system.maxa.data());
  progress.To(1, 4, 8);
  if (neq > 0) system.Solve(disp.data(), load.data(), 1);
  if (p.status == 4) {
    FinishSafetyFactor(progress, applied.data(), start.data(), neq);
    return;
  }
  progress.To(1, 8, 10);
  // Needed before the increment is distributed, as SolidPointStressSetup stores new strains and
  // stresses only under this flag.
  p.solution_flags |= kFinalUpdate;
  DistributeIncrement(disp.data());
  Drivers().write_elastic();
  ResetActiveState();
}

void FinishSafetyFactor(const Progress& progress, double* applied_load, double* displacement, int n) {
  progress.Clear(10);
  progress.To(2, 9, 6);
  // Overwrites both arrays, and comes first so that post-processing and output follow the restored
  // state.
  NewtonRaphsonHooks().read_step_state(applied_load, displacement, n);
  AnalysisDrivers& d = Drivers();
  d.post_process();
  progress.To(2, 9, 9);
  d.write_output();
}

}  // namespace velt::fesolver
