#include "NewtonRaphson.h"

#include "RunContext.h"
#include "analysis/Homogenization.h"
#include "analysis/LineSearch.h"
#include "analysis/SafetyFactor.h"
#include "elements/material/Viscoelastic.h"
#include "elements/types/A2D.h"
#include "prepost/OutputFile.h"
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

// The state of the last converged step when no step-file service is installed.
std::string& MemoryStepState() {
  static std::string bytes;
  return bytes;
}

void WriteMemoryStepState(const double* load, const double* disp, int n) {
  ByteWriter out;
  out.Reals(load, n);
  out.Reals(disp, n);
  for (const Node* node : problem->nodes) WriteNodeStep(*node, out);
  for (const Element* e : problem->elements) WriteElementStep(*e, out);
  MemoryStepState() = std::move(out.Bytes());
}

void ReadMemoryStepState(double* load, double* disp, int n) {
  const std::string& bytes = MemoryStepState();
  std::size_t pos = 0;
  ByteReader in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), pos);
  std::vector<double> v;
  in.Reals(v, n);
  std::copy(v.begin(), v.end(), load);
  in.Reals(v, n);
  std::copy(v.begin(), v.end(), disp);
  for (Node* node : problem->nodes) ReadNodeStep(*node, in);
  for (Element* e : problem->elements) ReadElementStep(*e, in);
}

long long& LoadStepLimitValue() {
  static long long limit = kDefaultLoadStepLimit;
  return limit;
}

NewtonRaphsonServices DefaultServices() {
  return {WriteMemoryStepState, ReadMemoryStepState, WriteIterProcess};
}

void Difference(std::vector<double>& out, const std::vector<double>& a, const std::vector<double>& b) {
  for (size_t i = 0; i < out.size(); ++i) out[i] = a[i] - b[i];
}

class Driver {
 public:
  Driver(const BreakFlag* stop, const Progress& progress) : stop_(stop), progress_(progress), p_(*problem) {}

  void Run() {
    Start();
    const int intervals = static_cast<int>(p_.interval_times.size());
    bool ended = false;
    for (int i = 0; i < intervals && !ended; ++i) {
      BeginLoadInterval(i);
      Report(1);
      long long steps = 0;
      do {
        if (++steps > step_bound_ || !(p_.time_increment > 0) ||
            p_.current_time + p_.time_increment == p_.current_time)
          FE_STOP(Format("Error in subroutine: NewtonRaphsonAnalysis - load interval %d ", i + 1) +
                  Format("cannot reach its end time %g\n", target_));
        BeginLoadStep();
        Report(2);
        const Outcome outcome = Iterate();
        DropStepStartState();
        if (outcome == kStopped) {
          ended = true;
          break;
        }
        if (outcome == kFailed) {
          RelaxLoadStep();
          Log(5);
          Report(5);
          if (p_.relaxation_count > p_.maxrelaxations) {
            p_.status = 1;
            ended = true;
            break;
          }
        } else {
          Hooks().write_step_state(ALoad.data(), ADisp.data(), neq_);
          Log(4);
          Report(4);
          if (p_.iteration < p_.minstepiterations) p_.time_increment *= p_.relaxation;
        }
      } while (std::fabs(p_.current_time - target_) > Closeness());
    }
    Finish();
  }

  // Strength reduction: the first reduction step loads the full stage load from zero; each
  // further one starts from the converged state of the step before under the reduced strength, so
  // the factor is the strength at which equilibrium is lost, not where one Newton run from zero
  // stops converging. A step that fails goes back to that state, undoes its reduction and moves
  // the factor towards 1.
  void RunSafetyFactor() {
    safety_ = true;
    p_.solution_flags |= kAssembleStiffness;
    p_.eta = 1.0;
    p_.current_loadcase = 0;
    p_.reduction_step = 0;
    p_.relaxation_count = 0;
    f_ = p_.reductionfactor;
    p_.time_increment = p_.timestep;
    Allocate();
    // Once the unreduced model has failed, each pass strengthens the material by 1/f until one
    // carries the load; that state (status 8) must outlive a failure of the plastic update.
    bool weakened = false;
    // A reduction step has converged: the next starts from its state.
    bool carried = false;
    for (;;) {
      BeginReductionStep(carried);
      Report(2);
      const Outcome outcome = Iterate();
      if (outcome == kStopped) {
        DropStepStartState();
        RelaxReductionFactor(f_, false);
        FinishSafetyFactor(progress_, ALoad.data(), ADisp.data(), neq_);
        return;
      }
      if (outcome == kFailed) {
        if (weakened) p_.status = 8;
        if (carried) RestoreReductionStart();
        RelaxReductionFactor(f_, false);
        if (p_.status == 8) {
          weakened = true;
          EvaluateSafetyFactor();
          p_.reduction_step += 1;
        }
        Log(5);
        Report(5);
        if (p_.status == 1) break;
      } else {
        if (p_.status != 8) EvaluateSafetyFactor();
        if (p_.safety_factor > 5.0) p_.status = 7;
        Log(4);
        Report(4);
        Hooks().write_step_state(ALoad.data(), ADisp.data(), neq_);
        if (p_.status == 8) break;
        p_.reduction_step += 1;
        carried = true;
      }
      if (p_.status != 8) ReduceStrength(f_);
      if (p_.status == 7) break;
      if (!carried) {
        ResetActiveState();
        ActivateFreeElements();
      }
      if (f_ >= p_.minreductionfactor) break;
    }
    DropStepStartState();
    if (p_.status != 1 && p_.status != 7 && p_.status != 8) {
      RestoreStrength(f_);
      p_.status = 2;
    }
    FinishSafetyFactor(progress_, ALoad.data(), ADisp.data(), neq_);
  }

 private:
  enum Outcome { kConverged, kFailed, kStopped };

  static NewtonRaphsonServices& Hooks() { return NewtonRaphsonHooks(); }
  void Log(int kind) { Hooks().write_iter_log(kind); }

  void Start() {
    p_.solution_flags |= kAssembleStiffness;
    p_.current_loadcase = 0;
    p_.load_step = 0;
    p_.time_increment = p_.timestep;
    // A load step that is not positive never reaches the end of an interval.
    if (!p_.interval_times.empty() && !(p_.timestep > 0))
      FE_STOP(Format("Error in subroutine: NewtonRaphsonAnalysis - load step timestep = %f is not positive\n",
                     p_.timestep));
    // A history whose intervals take more steps than any run can make (a time of 2e31, a step of
    // 1e-300) would step for ever: it is refused before anything is computed. So is one whose
    // first time lies as far before the start (-1e308), whose step count is beyond every number.
    double from = 0;
    for (size_t i = 0; i < p_.interval_times.size(); ++i) {
      const double steps = (p_.interval_times[i] - from) / p_.timestep;
      if (!(std::fabs(steps) <= static_cast<double>(LoadStepLimitValue())))
        FE_STOP(Format("Error in subroutine: NewtonRaphsonAnalysis - load interval %d ", static_cast<int>(i) + 1) +
                Format("ending at %g ", p_.interval_times[i]) +
                Format("needs more than %lld load steps ", LoadStepLimitValue()) + Format("of %g\n", p_.timestep));
      from = p_.interval_times[i];
    }
    Allocate();
  }

  void Allocate() {
    neq_ = p_.num_equations + auxiliary->num_cell_components;
    std::vector<std::vector<int>> codes;
    for (const Element* e : p_.elements) codes.push_back(e->LM);
    AppendFreeCodeVectors(codes);
    system_.Allocate(neq_, codes, p_.solution_flags & kSymmetric);
    for (auto* v : {&DLoad, &DDisp, &ALoad, &CLoad, &ADisp, &DForce, &AForce, &ADDisp}) v->assign(neq_, 0.0);
    p_.eta = 0;
    UpdateStresses();
    GatherDisplacements(ADisp.data());
    AssembleInternalForces(ALoad.data(), ADisp.data(), DDisp.data());
    p_.eta = 1.0;
    Hooks().write_step_state(ALoad.data(), ADisp.data(), neq_);
  }

  // How near the end level a step must come to end its interval: 0.001 of load time, but never
  // more than a thousandth of the interval, so that a short interval (the default history ends
  // at 1e-6) is not taken as done after a failed step that applied nothing.
  double Closeness() const { return std::min(0.001, 0.001 * (target_ - start_)); }

  void BeginLoadInterval(int i) {
    if (!(p_.solution_flags & kUpdateNone)) p_.solution_flags |= kAssembleStiffness;
    p_.status = 0;
    p_.current_interval = i;
    p_.relaxation_count = 0;
    p_.time_increment = p_.timestep;
    p_.current_time = i > 0 ? p_.interval_times[i - 1] : 0.0;
    start_ = p_.current_time;
    target_ = p_.interval_times[i];
    if (target_ - p_.current_time < p_.time_increment) p_.time_increment = target_ - p_.current_time;
    // What the interval can need: its steps at the initial size, each failure dividing the size by
    // the relaxation (at most maxrelaxations times), and the failed steps themselves; never more
    // than the step limit, which no run can take to its end anyway.
    const double relax = std::max(std::fabs(p_.relaxation), 1.0);
    const int failures = std::clamp(p_.maxrelaxations, 0, 60);
    const double bound = std::ceil((target_ - start_) / p_.timestep) * std::pow(relax, failures);
    // An interval that runs backwards needs no step (its first step stops the run).
    const double limit = static_cast<double>(LoadStepLimitValue());
    step_bound_ = static_cast<long long>(bound > 0 ? std::min(bound, limit) : 0.0) + failures + 2;
  }

  void BeginLoadStep() {
    progress_.Clear(10);
    progress_.To(2, 2, 3);
    if (!(p_.solution_flags & kUpdateNone)) p_.solution_flags |= kAssembleStiffness;
    p_.solution_flags &= ~kStructureChanged;
    p_.solution_flags |= kFirstIteration;
    previous_gi_ = 1e10;
    growth_total_ = growth_run_ = 0;
    failed_ = false;
    p_.status = 0;
    p_.forceddisp_factor = 1.0;
    p_.load_step += 1;
    p_.iteration = 0;
    p_.current_time += p_.time_increment;
    if (p_.current_time > target_) {
      p_.current_time -= p_.time_increment;
      p_.time_increment = target_ - p_.current_time;
      p_.current_time += p_.time_increment;
    }
    // No crack geometry changes in this build, so the numbering stays.
    std::fill(DForce.begin(), DForce.end(), 0.0);
    std::fill(ADDisp.begin(), ADDisp.end(), 0.0);
    Log(2);
    if (p_.solution_flags & kViscous) {
      int changed = (p_.solution_flags & kAssembleStiffness) ? 1 : 0;
      UpdateViscoelasticModuli(changed);
      if (changed) p_.solution_flags |= kAssembleStiffness;
    }
    GetNewLoadFraction();
    ClearInitialStresses();
    CLoad = ALoad;
    progress_.To(2, 2, 7);
    GetGlobalForceVector(DLoad.data(), ALoad.data());
    Difference(CLoad, ALoad, CLoad);
    KeepStepStartState();
    progress_.To(2, 2, 10);
  }

  void BeginReductionStep(bool carried) {
    progress_.Clear(10);
    progress_.To(2, 2, 3);
    if (!(p_.solution_flags & kUpdateNone)) p_.solution_flags |= kAssembleStiffness;
    p_.solution_flags &= ~kStructureChanged;
    p_.solution_flags |= kFirstIteration;
    previous_gi_ = 1e10;
    growth_total_ = growth_run_ = 0;
    rate_ok_ = true;
    p_.forceddisp_factor = 1.0;
    p_.iteration = 0;
    // A plastic-update failure of the previous reduction step must not fail this one too.
    if (p_.status == 3) p_.status = 0;
    Log(2);
    // The first iteration of a step that goes on from a converged state only answers that
    // state's residual and returns the stresses to the reduced strength: the step is judged on
    // the iterations that restore equilibrium after it.
    min_iterations_ = carried ? 2 : 1;
    if (carried) {
      // The stage load, its forced displacements and initial stresses are in the converged state
      // already; what is left to carry is its residual.
      p_.forceddisp_factor = 0;
      CLoad = DLoad;
    } else {
      std::fill(ADisp.begin(), ADisp.end(), 0.0);
      std::fill(ALoad.begin(), ALoad.end(), 0.0);
      GetNewLoadFraction();
      progress_.To(2, 2, 7);
      GetGlobalForceVector(DLoad.data(), ALoad.data());
      CLoad = ALoad;
    }
    KeepStepStartState();
    start_disp_ = ADisp;
    start_residual_ = DLoad;
    start_nodes_.clear();
    for (const Node* node : p_.nodes) start_nodes_.push_back(node->u);
    progress_.To(2, 2, 10);
  }

  // Back to the state a reduction step started from, its trial strength kept for the relaxation
  // to undo.
  void RestoreReductionStart() {
    RestoreStepStartState();
    ADisp = start_disp_;
    DLoad = start_residual_;
    for (size_t k = 0; k < p_.nodes.size() && k < start_nodes_.size(); ++k) p_.nodes[k]->u = start_nodes_[k];
  }

  Outcome Iterate() {
    for (;;) {
      if (stop_ && stop_->load(std::memory_order_relaxed) != 0) {
        p_.status = 16;
        if (!safety_) RelaxLoadStep();
        return kStopped;
      }
      if (p_.iteration > p_.maxstepiterations || growth_total_ > 2 || growth_run_ > 1) return kFailed;
      if (safety_ && !rate_ok_) return kFailed;
      NewtonRaphsonIteration();
      Report(3);
      if (p_.status == 3) return kFailed;
      if (p_.status == 4) {
        if (!safety_) RelaxLoadStep();
        return kStopped;
      }
      // A residual that is no longer a number is divergence, whatever the ratios say.
      const Norms& n = p_.norms;
      if (!std::isfinite(n.norm_force) || !std::isfinite(n.norm_disp) || !std::isfinite(n.norm_energy)) return kFailed;
      p_.iteration += 1;
      failed_ = false;
      if (p_.iteration >= min_iterations_ && n.ratio_disp <= p_.tolerance_disp &&
          n.ratio_force <= p_.tolerance_force && n.ratio_energy <= p_.tolerance_energy)
        return kConverged;
    }
  }

  int Solve(int kind) {
    return system_.Solve(DDisp.data(), DLoad.data(), kind);
  }

  void NewtonRaphsonIteration() {
    progress_.Clear(12);
    bool rebuilt = false;
    if (p_.solution_flags & kAssembleStiffness) {
      progress_.To(2, 3, 3);
      AssembleStiffness(system_.K.data(), system_.maxa.data());
      progress_.To(2, 4, 6);
      if (neq_ > 0) Solve(2);
      if (p_.status == 4) return;
      if (!(p_.solution_flags & kUpdateFull)) p_.solution_flags &= ~kAssembleStiffness;
      rebuilt = true;
    } else {
      progress_.To(2, 5, 2);
    }
    if (neq_ > 0) Solve(3);
    if (p_.status == 4) return;
    if (p_.solution_flags & kLineSearch) {
      progress_.To(2, 6, rebuilt ? 9 : 6);
      LineSearch();
    }
    if (p_.status == 3) return;
    progress_.To(2, 7, 11);
    UpdateIterationState();
    if (p_.status == 3) return;
    progress_.To(2, 8, 12);
    if (safety_)
      UpdateReductionResidual();
    else
      UpdateResidualAndNorms();
  }

  void UpdateIterationState() {
    p_.solution_flags |= kFinalUpdate;
    DistributeIncrement(DDisp.data());
    UpdateStresses();
    p_.forceddisp_factor = 0;
    if (safety_) p_.solution_flags &= ~kFirstIteration;
    if (p_.status == 3) return;
    // A unit cell traces its averages after every stress update, so that a converged step
    // leaves those of its converged state.
    if (p_.solution_mode == 3) GetAverageFields();
    AssembleInternalForces(AForce.data(), ADisp.data(), DDisp.data());
  }

  void UpdateResidualAndNorms() {
    p_.internal_energy += SumElementEnergy();
    p_.external_work -= Dot(CLoad, DDisp);
    p_.total_energy = p_.external_work + p_.internal_energy;
    if (p_.solution_flags & kFirstIteration) {
      ClearElementDRp();
      DForce = CLoad;
      p_.solution_flags &= ~kFirstIteration;
    }
    Difference(DLoad, ALoad, AForce);
    for (int i = 0; i < neq_; ++i) {
      DDisp[i] *= p_.eta;
      ADisp[i] += DDisp[i];
      ADDisp[i] += DDisp[i];
    }
    p_.norms = ComputeNorms(CLoad.data(), DLoad.data(), DForce.data(), DDisp.data(), ADDisp.data(), neq_);
    CLoad = DLoad;
    if (p_.norms.norm_force > previous_gi_) {
      growth_run_ += 1;
      if (!(p_.solution_flags & kStructureChanged)) growth_total_ += 1;
    } else {
      growth_run_ = 0;
    }
    previous_gi_ = p_.norms.norm_force;
    Log(3);
  }

  // The residual of a reduction step: the equilibrium load is the applied load alone, and the
  // force ratio is measured against it.
  void UpdateReductionResidual() {
    ClearElementDRp();
    Difference(DLoad, ALoad, AForce);
    for (int i = 0; i < neq_; ++i) {
      DDisp[i] *= p_.eta;
      ADisp[i] += DDisp[i];
    }
    p_.norms = ComputeNorms(CLoad.data(), DLoad.data(), ALoad.data(), DDisp.data(), ADisp.data(), neq_);
    CLoad = DLoad;
    const double previous = previous_gi_;
    if (p_.norms.norm_force > previous) {
      growth_run_ += 1;
      if (!(p_.solution_flags & kStructureChanged)) growth_total_ += 1;
    } else {
      growth_run_ = 0;
      // A step that cannot reach the force tolerance at its present rate in the iterations left
      // is given up early.
      const int left = p_.maxstepiterations - p_.iteration;
      if (left > 0) rate_ok_ = !((previous - p_.tolerance_force) / left > previous - p_.norms.ratio_force);
    }
    previous_gi_ = p_.norms.norm_force;
    Log(3);
  }

  void LineSearch() {
    if (!p_.forceddisp_nodes.empty() && (p_.solution_flags & kFirstIteration)) {
      p_.eta = 1.0;
      return;
    }
    p_.solution_flags &= ~kFinalUpdate;
    DistributeIncrement(DDisp.data());
    line_search_.Run(DDisp, [this]() -> const std::vector<double>& {
      AssembleInternalForces(AForce.data(), ADisp.data(), DDisp.data());
      Difference(DLoad, ALoad, AForce);
      return DLoad;
    });
  }

  void RelaxLoadStep() {
    p_.current_time -= p_.time_increment;
    p_.time_increment /= p_.relaxation;
    p_.relaxation_count += 1;
    p_.load_step -= 1;
    Hooks().read_step_state(ALoad.data(), ADisp.data(), neq_);
    growth_total_ = growth_run_ = 0;
    failed_ = true;
  }

  void Finish() {
    AnalysisDrivers& d = Drivers();
    progress_.Clear(10);
    progress_.To(2, 9, 3);
    d.post_process();
    progress_.To(2, 9, 6);
    d.write_output();
    progress_.To(2, 9, 9);
    d.write_restart();
    progress_.To(2, 9, 10);
  }

  void Report(int id) {
    Progress::Message m;
    m.id = id;
    switch (id) {
      case 1: m.p1 = p_.current_interval + 1; break;
      case 2:
        if (safety_) {
          m.p2 = p_.reduction_step + 1;
          m.p4 = p_.status == 8 ? 1.0 / f_ : f_;
          m.p5 = p_.relaxation_count;
          break;
        }
        m.p2 = p_.load_step;
        m.p3 = p_.current_time * 100.0;
        m.p4 = p_.time_increment;
        m.p5 = p_.relaxation_count;
        break;
      case 3:
        m.p6 = p_.iteration + 1;
        m.p8 = p_.eta;
        m.p9 = p_.norms.ratio_disp;
        m.p10 = p_.norms.ratio_force;
        m.p11 = p_.norms.ratio_energy;
        break;
      case 4:
        m.p6 = p_.iteration;
        if (safety_) m.p12 = p_.safety_factor;
        if (!p_.print_nodes.empty()) {
          const Node& node = *p_.print_nodes[0];
          m.p12 = safety_ ? p_.safety_factor : p_.current_time;
          m.p13 = node.u.size() > 0 ? node.u[0] : 0.0;
          m.p14 = node.u.size() > 1 ? node.u[1] : 0.0;
        }
        break;
      case 5:
        if (safety_) m.p12 = p_.safety_factor;
        m.p15 = 1;
        break;
    }
    progress_.Send(m);
  }

  const BreakFlag* stop_;
  const Progress& progress_;
  Problem& p_;
  int neq_ = 0;
  GlobalSystem system_;
  std::vector<double> DLoad, DDisp, ALoad, CLoad, ADisp, DForce, AForce, ADDisp;
  double start_ = 0, target_ = 0, previous_gi_ = 1e10;
  long long step_bound_ = 0;
  int growth_total_ = 0, growth_run_ = 0;
  bool failed_ = false;
  SecantLineSearch line_search_;
  bool safety_ = false, rate_ok_ = true;
  int min_iterations_ = 1;
  std::vector<double> start_disp_, start_residual_;
  std::vector<std::vector<double>> start_nodes_;
  double f_ = 0;
};

}  // namespace

NewtonRaphsonServices& NewtonRaphsonHooks() {
  static NewtonRaphsonServices hooks = DefaultServices();
  return hooks;
}

void ResetNewtonRaphsonHooks() { NewtonRaphsonHooks() = DefaultServices(); }

void NewtonRaphsonAnalysis(const BreakFlag* break_flag, const Progress& progress) {
  Driver(break_flag, progress).Run();
  MemoryStepState().clear();
}

void SafetyFactorNewtonRaphson(const BreakFlag* break_flag, const Progress& progress) {
  RequireStrengthElement();
  ElasticPreSolution(progress, true);
  Driver(break_flag, progress).RunSafetyFactor();
  MemoryStepState().clear();
}

void DiscardMemoryStepState() { MemoryStepState().clear(); }

long long LoadStepLimit() { return LoadStepLimitValue(); }
void SetLoadStepLimit(long long steps) { LoadStepLimitValue() = steps; }

}  // namespace velt::fesolver
