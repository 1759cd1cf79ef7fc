/*
 * Traces the load-displacement path of a nonlinear model by arc-length steps, in which the load
 * factor is an unknown beside the displacements. Each step starts from the last accepted state,
 * predicts along the tangent and iterates until the norms meet their tolerances; in a normal run a
 * step that fails or overshoots goes back to that state with another length. A safety-factor run
 * instead loads the model from zero at each level of reduced strength. The methods work on the
 * shared problem object: its status steers the loops and its flags say when the stiffness is
 * assembled anew.
 */
#include "ArcLength.h"

#include "RunContext.h"
#include "analysis/Homogenization.h"
#include "analysis/LineSearch.h"
#include "analysis/NewtonRaphson.h"
#include "analysis/SafetyFactor.h"
#include "elements/types/A2D.h"
#include "prepost/OutputFile.h"
#include "prepost/Stage.h"
#include "problem/Assembly.h"
#include "problem/PostProcess.h"
#include "share/Problem.h"
#include "solvers/Skyline.h"
#include "solvers/SparseSolver.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velt::fesolver {

namespace {

using Vector = std::vector<double>;

// The stiffness values that stand for "not measurable".
constexpr double kUnmeasured = 999999999.0;
// How far below 1 a load factor may fall by round-off and still count as the full load.
constexpr double kLoadRoundOff = 1e-9;

// The methods signal each other through status: 11 marks a constraint that cannot be solved for
// the load factor, 12 one without a real root, 13 a load beyond the full one, 15 the allowed steps
// used up and 16 the stop flag. BeginStep clears it to 0.
class ArcLengthDriver {
 public:
  enum Mode { kStandard, kQuiet, kSafety };

  ArcLengthDriver(Mode mode, const BreakFlag* stop, const Progress& progress)
      : mode_(mode), stop_(stop), progress_(progress), p_(*problem) {}

  void RunAnalysis() {
    if (p_.solution_flags & kViscous) {
      p_.status = 14;
      return;
    }
    Start();
    for (;;) {
      // An overshoot adds neither to load_step nor to relaxation_count, so its own count is what
      // bounds the retries: the eleventh ends the loop.
      if (std::fabs(factor_ - 1.0) < 0.01 || overshoots_ > 10) {
        p_.status = 0;
        break;
      }
      // The load reached in the last allowed step ends the analysis normally (above).
      if (p_.load_step >= p_.maxarclengthsteps) {
        p_.status = 15;
        break;
      }
      BeginStep();
      Report(2);
      if (p_.status == 4) return End();
      const Outcome outcome = Iterate();
      if (outcome == kStopped) return End();
      if (outcome == kFailed) {
        Relax();
        Log(5);
        Report(5);
        // The quiet run allows one relaxation more: with maxrelaxations 3 it gives up at a count
        // of 4, the standard run at 3.
        const bool exhausted =
            mode_ == kQuiet ? p_.relaxation_count > p_.maxrelaxations : p_.relaxation_count >= p_.maxrelaxations;
        if (exhausted) {
          p_.status = 1;
          return End();
        }
        continue;
      }
      if (factor_ > 1.01) {
        p_.status = 13;
        Relax();
        Log(5);
        Report(5);
        continue;
      }
      Accept();
      // This saved state is what Relax reads back, so it is written only once the step has been
      // accepted.
      Hooks().write_step_state(ALoad.data(), ADisp.data(), neq_);
      Log(4);
      Report(4);
    }
    End();
  }

  void RunSafetyFactor() {
    progress_.Clear(10);
    progress_.To(2, 2, 3);
    // BeginReductionStep adds 1 at the start of each level, so the first level keeps the number
    // the run came with.
    p_.reduction_step -= 1;
    p_.relaxation_count = 0;
    Allocate();
    progress_.To(2, 2, 7);
    GetNewLoadFraction();
    GetGlobalForceVector(RLoad.data(), MLoad.data());
    progress_.To(2, 2, 10);
    bool relaxed_level = true;
    // Each pass loads the model from zero at one strength level. Carrying the full load leads on
    // to a further reduction; a failed level is followed by another only while f_ lies below
    // minreductionfactor, otherwise the strength is restored and status 2 ends the run.
    for (;;) {
      if (relaxed_level) Log(0);
      relaxed_level = false;
      BeginReductionStep();
      bool step_failed = false;
      while (p_.load_step < p_.maxarclengthsteps) {
        BeginStep();
        Report(2);
        if (p_.status == 4) return EndSafety();
        const Outcome outcome = Iterate();
        if (outcome == kStopped) {
          RelaxReductionFactor(f_, true);
          return EndSafety();
        }
        if (outcome == kFailed) {
          RelaxReductionFactor(f_, true);
          step_failed = true;
          Log(5);
          Report(5);
          break;
        }
        Accept();
        Hooks().write_step_state(ALoad.data(), ADisp.data(), neq_);
        Log(4);
        Report(4);
        if (CarriesFullLoad()) break;
      }
      ResetActiveState();
      ActivateFreeElements();
      if (p_.status != 8) {
        bool go_on = true;
        if (!step_failed) {
          if (CarriesFullLoad()) {
            EvaluateSafetyFactor();
            Log(6);
            go_on = p_.status != 7;
          } else {
            // The allowed steps ended below the full load: the reduction was too strong.
            RelaxReductionFactor(f_, true);
            go_on = p_.status != 8;
            if (go_on) {
              if (p_.status != 1 && p_.status != 7) p_.status = 15;
              Log(5);
            }
          }
        }
        if (go_on) {
          ReduceStrength(f_);
          if (!step_failed && CarriesFullLoad()) continue;
        }
      }
      if (p_.status == 1 || p_.status == 7 || p_.status == 8) break;
      if (f_ < p_.minreductionfactor) {
        relaxed_level = true;
        continue;
      }
      RestoreStrength(f_);
      p_.status = 2;
      break;
    }
    EndSafety();
  }

 private:
  enum Outcome { kConverged, kFailed, kStopped };

  static NewtonRaphsonServices& Hooks() { return NewtonRaphsonHooks(); }
  void Log(int kind) { Hooks().write_iter_log(kind); }
  bool Safety() const { return mode_ == kSafety; }
  // Whether a reduced model has carried the whole load. The load factor is a sum of step
  // increments, and steps that apply equal parts of the load (five of 0.2) land a few units of
  // round-off either side of 1: a factor that falls short only by round-off has reached the load,
  // or one more step would test 120 % of it and a model that carries the load would count as
  // failing, depending on the order of the arithmetic.
  bool CarriesFullLoad() const { return factor_ > 1.0 - kLoadRoundOff; }
  bool Periodic() const { return mode_ == kQuiet && p_.solution_mode == 3; }

  void Start() {
    progress_.Clear(10);
    progress_.To(2, 2, 3);
    p_.solution_flags |= kAssembleStiffness;
    factor_ = 0;
    failed_ = false;
    overshoots_ = 0;
    p_.status = 0;
    p_.current_loadcase = 0;
    p_.lambda = 0;
    beta0_ = p_.beta;
    p_.load_step = 0;
    p_.relaxation_count = 0;
    p_.bergan_stiffness = bergan_ = 1.0;
    p_.stiffness_measure = stiffness_ = 1.0;
    Allocate();
    progress_.To(2, 2, 7);
    GetNewLoadFraction();
    AssembleReferenceLoad();
    progress_.To(2, 2, 10);
  }

  void AssembleReferenceLoad() {
    if (Periodic())
      GetGlobalForceVectorPeriodic(RLoad.data(), MLoad.data());
    else
      GetGlobalForceVector(RLoad.data(), MLoad.data());
  }

  void Allocate() {
    neq_ = p_.num_equations + auxiliary->num_cell_components;
    std::vector<std::vector<int>> codes;
    for (const Element* e : p_.elements) codes.push_back(e->LM);
    AppendFreeCodeVectors(codes);
    system_.Allocate(neq_, codes, p_.solution_flags & kSymmetric);
    for (Vector* v : {&RLoad, &MLoad, &GLoad, &CLoad, &UDisp, &VDisp, &DDisp, &RDisp, &CDisp, &ADisp, &ALoad, &DForce,
                      &AForce})
      v->assign(neq_, 0.0);
    // eta has to be back at 1.0 before the first iteration, because UpdateResidual multiplies
    // DDisp by it: left at 0 without a line search, no displacement would be added up.
    p_.eta = 0;
    UpdateStresses();
    GatherDisplacements(ADisp.data());
    // ALoad begins as the internal forces of the state in place, so that only load added from here
    // on shows up as residual.
    AssembleInternalForces(ALoad.data(), ADisp.data(), DDisp.data());
    p_.eta = 1.0;
    Hooks().write_step_state(ALoad.data(), ADisp.data(), neq_);
  }

  // kind 1 factorises and solves, 3 solves with the factors made before; b is kept.
  void Solve(int kind, Vector& x, const Vector& b) {
    if (neq_ == 0) return;
    system_.Solve(x.data(), b.data(), kind);
  }

  void BeginReductionStep() {
    p_.solution_flags |= kAssembleStiffness;
    factor_ = 0;
    failed_ = false;
    p_.current_loadcase = 0;
    p_.lambda = 0;
    beta0_ = p_.beta;
    p_.reduction_step += 1;
    p_.load_step = 0;
    f_ = p_.reductionfactor;
    p_.bergan_stiffness = bergan_ = 1.0;
    p_.stiffness_measure = stiffness_ = 1.0;
    for (Vector* v : {&DDisp, &RDisp, &CDisp, &ADisp, &ALoad}) std::fill(v->begin(), v->end(), 0.0);
    Log(1);
    Report(1);
  }

  void BeginStep() {
    if (!(p_.solution_flags & kUpdateNone)) p_.solution_flags |= kAssembleStiffness;
    p_.solution_flags &= ~kStructureChanged;
    p_.solution_flags |= kFirstIteration;
    previous_gi_ = 1e10;
    first_iteration_ = true;
    growth_total_ = growth_run_ = 0;
    rate_ok_ = true;
    p_.status = 0;
    beta_ = p_.beta;
    bergan_ = p_.bergan_stiffness;
    stiffness_ = p_.stiffness_measure;
    factor_ = factor0_ = p_.lambda;
    length_ = length0_ = p_.arclength;
    // p_.iteration still holds the count of the last attempt here. A standard first step that
    // failed after iterating is therefore repeated without InitialSetup, which could overwrite the
    // shortened length. In a safety run load_step alone decides, so each level gets its own setup.
    const bool first = Safety() ? p_.load_step == 0 : p_.load_step == 0 && p_.iteration == 0;
    if (first) {
      InitialSetup();
      if (p_.status == 4) return;
      // The shortening after an overshoot of the first step starts from the length it used.
      length0_ = length_;
    }
    dlambda_ = 0;
    Dlambda_ = 0;
    p_.iteration = 0;
    // No crack geometry changes in this build, so the numbering stays.
    for (Vector* v : {&DDisp, &RDisp, &CDisp}) std::fill(v->begin(), v->end(), 0.0);
    Log(2);
  }

  void InitialSetup() {
    progress_.To(2, 3, 4);
    // The factors and VDisp made here serve the first iteration, which would otherwise assemble
    // and solve the same system again.
    p_.solution_flags &= ~kAssembleStiffness;
    AssembleStiffness(system_.K.data(), system_.maxa.data());
    progress_.To(2, 4, 8);
    CLoad = RLoad;
    Solve(1, VDisp, CLoad);
    if (p_.status == 4) return;
    progress_.To(2, 4, 10);
    // The length of a step that would apply the whole load along the first tangent.
    L0_ = std::sqrt(Dot(VDisp, VDisp) + beta_ * beta_ * Dot(RLoad, RLoad));
    if (p_.arclength_flags & kArcSet) length_ = p_.arclength;
    // With L0_ 5 and timestep 0.2 the length becomes 1.0, and Predictor then finds a first load
    // increment of 1.0 / 5 = 0.2.
    if ((p_.arclength_flags & kArcLoad) || length_ == 0) {
      p_.arclength = L0_ * p_.timestep;
      length_ = p_.arclength;
    }
  }

  Outcome Iterate() {
    for (;;) {
      if (mode_ != kQuiet && stop_ && stop_->load(std::memory_order_relaxed) != 0) {
        p_.status = 16;
        if (!Safety()) Relax();
        return kStopped;
      }
      // The count starts at 0 and is raised after an iteration, so a maxstepiterations of 10 lets
      // eleven run. Three increases of the residual in all, or two in a row, also give the step
      // up.
      if (p_.iteration > p_.maxstepiterations || growth_total_ > 2 || growth_run_ > 1) return kFailed;
      if (Safety() && !rate_ok_) return kFailed;
      Iteration();
      Report(3);
      if (p_.status == 3 || p_.status == 12) return kFailed;
      if (p_.status == 4 || p_.status == 11) {
        if (!Safety()) Relax();
        return kStopped;
      }
      // A residual that is no longer a number is divergence, whatever the ratios say.
      const Norms& n = p_.norms;
      if (!std::isfinite(n.norm_force) || !std::isfinite(n.norm_disp) || !std::isfinite(n.norm_energy)) return kFailed;
      p_.iteration += 1;
      failed_ = false;
      if (n.ratio_disp <= p_.tolerance_disp && n.ratio_force <= p_.tolerance_force &&
          n.ratio_energy <= p_.tolerance_energy)
        return kConverged;
    }
  }

  void Iteration() {
    progress_.Clear(12);
    bool rebuilt = false;
    if (p_.solution_flags & kAssembleStiffness) {
      progress_.To(2, 3, 3);
      AssembleStiffness(system_.K.data(), system_.maxa.data());
      CLoad = RLoad;
      progress_.To(2, 4, 6);
      Solve(1, VDisp, CLoad);
      if (p_.status == 4) return;
      rebuilt = true;
    }
    if (p_.solution_flags & kUpdateFull)
      p_.solution_flags |= kAssembleStiffness;
    else
      p_.solution_flags &= ~kAssembleStiffness;
    if (first_iteration_) {
      Predictor();
      if (p_.status == 11) return;
    } else {
      if (!rebuilt) progress_.To(2, 5, 2);
      Solve(3, UDisp, GLoad);
      if (p_.status == 4) return;
      for (int i = 0; i < neq_; ++i) CDisp[i] += UDisp[i];
      DDisp = UDisp;
      Corrector();
      if (p_.status == 11 || p_.status == 12) return;
    }
    // The increment is the residual's displacement plus the tangent's share of the load change. In
    // the first iteration DDisp is still zero from BeginStep, so only the tangent part remains.
    for (int i = 0; i < neq_; ++i) DDisp[i] += dlambda_ * VDisp[i];
    if (p_.solution_flags & kLineSearch) {
      progress_.To(2, 6, rebuilt ? 9 : 6);
      LineSearch();
      if (p_.status == 3) return;
    }
    progress_.To(2, 7, 11);
    UpdateIterationState();
    if (p_.status == 3) return;
    progress_.To(2, 8, 12);
    UpdateResidual();
  }

  void Predictor() {
    const double d = std::sqrt(Dot(VDisp, VDisp) + beta_ * beta_ * Dot(RLoad, RLoad));
    if (d > 1e-10) {
      dlambda_ = length_ / d;
    } else if (Safety()) {
      p_.status = 11;
      return;
    } else {
      // A vanishing tangent, as with no free equations, gives no scale for the length, so the full
      // load is tried at once. The length of 0 makes a following Corrector stop with status 11.
      length_ = 0;
      dlambda_ = 1.0;
    }
    // Prescribed displacements follow the load factor.
    p_.forceddisp_factor = dlambda_;
    first_iteration_ = false;
  }

  // Keeps the step's increment of displacements and load factor on the sphere (or cylinder, with
  // beta 0) of radius Dl, or on its tangent plane for the linearised constraint.
  void Corrector() {
    if (!Safety() && length_ < 1e-10) {
      p_.status = 11;
      return;
    }
    const double a = Dot(VDisp, VDisp), c = beta_ * beta_ * Dot(RLoad, RLoad);
    if (p_.arclength_flags & kArcSalm) {
      // Putting CDisp + dlambda_ * VDisp and the step's new load factor into the sphere equation
      // gives q3 * x * x + q2 * x + q1 = 0. With q3 2, q2 2 and q1 -4 the discriminant is 36 and
      // the roots are 1 and -2.
      const double q1 = Dot(CDisp, CDisp) + Dlambda_ * Dlambda_ * c - length_ * length_;
      const double q2 = 2 * (Dot(CDisp, VDisp) + Dlambda_ * c);
      const double q3 = a + c;
      if (std::fabs(q3) < 1e-10) {
        p_.status = 11;
        return;
      }
      const double disc = q2 * q2 - 4 * q3 * q1;
      if (disc < 0) {
        p_.status = 12;
        return;
      }
      const double r1 = (std::sqrt(disc) - q2) / (2 * q3), r2 = (-q2 - std::sqrt(disc)) / (2 * q3);
      // The root whose increment keeps closest to the direction of the step so far.
      const double rr = Dot(RDisp, RDisp), ru = Dot(RDisp, UDisp), rv = Dot(RDisp, VDisp);
      const double l2 = length_ * length_;
      const double cos1 = (rr + ru + r1 * rv) / l2, cos2 = (rr + ru + r2 * rv) / l2;
      dlambda_ = cos2 >= cos1 ? r2 : r1;
    } else if (p_.arclength_flags & kArcLalm) {
      // The correction is kept normal to the step so far. With RDisp times UDisp 0.3, RDisp times
      // VDisp 2 and a load term of 1, q is 6 and dlambda_ is -0.1.
      const double q = 2 * (Dot(VDisp, RDisp) + Dlambda_ * c);
      if (std::fabs(q) < 1e-10) {
        p_.status = 11;
        return;
      }
      dlambda_ = -2 * Dot(RDisp, UDisp) / q;
    }
  }

  void UpdateIterationState() {
    p_.solution_flags |= kFinalUpdate;
    DistributeIncrement(DDisp.data());
    UpdateStresses();
    p_.forceddisp_factor = 0;
    if (p_.status == 3) return;
    // A unit cell traces its averages after every stress update, so that a converged step
    // leaves those of its converged state.
    if (p_.solution_mode == 3) GetAverageFields();
    AssembleInternalForces(AForce.data(), ADisp.data(), DDisp.data());
  }

  void UpdateResidual() {
    Dlambda_ += dlambda_;
    factor_ += dlambda_;
    p_.lambda = factor_;
    for (int i = 0; i < neq_; ++i) CLoad[i] = dlambda_ * MLoad[i];
    if (!Safety()) p_.total_energy += SumElementEnergy() - Dot(CLoad, DDisp);
    for (int i = 0; i < neq_; ++i) {
      ALoad[i] += dlambda_ * MLoad[i];
      GLoad[i] = ALoad[i] - AForce[i];
    }
    if (p_.solution_flags & kFirstIteration) {
      ClearElementDRp();
      DForce = CLoad;
      p_.solution_flags &= ~kFirstIteration;
    }
    for (int i = 0; i < neq_; ++i) {
      DDisp[i] *= p_.eta;
      RDisp[i] += DDisp[i];
      ADisp[i] += DDisp[i];
    }
    // Gives the next iteration its starting point: Iteration adds UDisp to it before Corrector
    // reads it.
    CDisp = RDisp;
    p_.norms = ComputeNorms(GLoad.data(), GLoad.data(), DForce.data(), DDisp.data(), RDisp.data(), neq_);
    const double previous = previous_gi_;
    if (p_.norms.norm_force > previous) {
      growth_run_ += 1;
      // Growth while the structure is marked as changed counts toward the run of increases but not
      // toward the step's total.
      if (!(p_.solution_flags & kStructureChanged)) growth_total_ += 1;
    } else {
      growth_run_ = 0;
      const int left = p_.maxstepiterations - p_.iteration;
      if (Safety() && left > 0)
        rate_ok_ = !((previous - p_.tolerance_force) / left > previous - p_.norms.ratio_force);
    }
    previous_gi_ = p_.norms.norm_force;
    Log(3);
  }

  // The residual of a trial includes the load this iteration adds.
  void TrialResidual() {
    for (int i = 0; i < neq_; ++i) CLoad[i] = ALoad[i] + dlambda_ * MLoad[i] - AForce[i];
  }

  void LineSearch() {
    if (!p_.forceddisp_nodes.empty() && (p_.solution_flags & kFirstIteration)) {
      p_.eta = 1.0;
      return;
    }
    // Marks the updates during the search as trials; UpdateIterationState sets the flag again for
    // the real one.
    p_.solution_flags &= ~kFinalUpdate;
    DistributeIncrement(DDisp.data());
    line_search_.Run(DDisp, [this]() -> const Vector& {
      AssembleInternalForces(AForce.data(), ADisp.data(), DDisp.data());
      TrialResidual();
      return CLoad;
    });
  }

  void Relax() {
    // Example: from factor0_ 0.8 with length0_ 2.0, a step that added 0.4 reached 1.2; the new
    // length is 0.2 * 2.0 / 0.4 = 1.0.
    if (p_.status == 13) {
      // The length that reaches the full load on a straight path; no more adapting.
      p_.arclength = (1 - factor0_) * length0_ / Dlambda_;
      p_.arclength_flags &= ~kArcOptim;
      overshoots_ += 1;
    } else if (length_ != length0_ && p_.load_step != 0) {
      p_.arclength = length0_;
    } else {
      p_.arclength /= p_.relaxation;
      p_.relaxation_count += 1;
    }
    growth_total_ = growth_run_ = 0;
    failed_ = true;
    // Brings back the last accepted state; with the load factor reset below, End then writes that
    // state after a stop, not the half-finished step.
    Hooks().read_step_state(ALoad.data(), ADisp.data(), neq_);
    p_.lambda -= Dlambda_;
    factor_ = p_.lambda;
  }

  void Accept() {
    // Must come before load_step is raised, because it recognises the first step by load_step 0.
    ControlStepLength();
    p_.load_step += 1;
    p_.beta = beta_;
    p_.bergan_stiffness = bergan_;
    p_.stiffness_measure = stiffness_;
  }

  // Secant stiffness of the step: load increment along the step's displacement per unit of its
  // squared length.
  bool StepStiffness(double& s) {
    for (int i = 0; i < neq_; ++i) CLoad[i] = Dlambda_ * RLoad[i];
    const double rr = Dot(RDisp, RDisp);
    // Written as a negated comparison so that a NaN is refused as well.
    if (!(rr > 1e-10)) return false;
    s = Dot(CLoad, RDisp) / rr;
    return true;
  }

  void ControlStepLength() {
    if (p_.arclength_flags & kArcOptim) {
      if (p_.iteration != 0) {
        // Fewer iterations than wanted lengthen the next step, more shorten it: with
        // optimstepiterations 4, nine iterations scale by 2/3 and one by 2. The cast keeps 4 / 9
        // from becoming 0.
        length_ *= std::sqrt(static_cast<double>(p_.optimstepiterations) / p_.iteration);
        p_.arclength = length_;
      }
      if (length_ > L0_) {
        p_.arclength_flags &= ~kArcOptim;
        length_ = L0_;
        p_.arclength = L0_;
      }
    }
    double s = 0;
    if (p_.load_step != 0) {
      if (std::fabs(S1_) < 1e-10) {
        bergan_ = stiffness_ = 0;
      } else if (StepStiffness(s)) {
        stiffness_ = s;
        // With S1_ 200 from the first step and s 50 now, the ratio is 0.25, and an adapted beta
        // becomes a quarter of its starting value.
        bergan_ = s / S1_;
        if (p_.arclength_flags & kBetaOptim) beta_ = beta0_ * bergan_;
      } else if (!Safety()) {
        bergan_ = stiffness_ = kUnmeasured;
      }
    } else if (StepStiffness(s)) {
      S1_ = stiffness_ = s;
      bergan_ = 1.0;
    } else {
      S1_ = stiffness_ = bergan_ = kUnmeasured;
    }
  }

  // Reached after a failure or a stop as well as after a normal end, so the output and restart
  // files are written in those cases too.
  void End() {
    if (mode_ == kQuiet) {
      AnalysisDrivers& d = Drivers();
      if (p_.solution_mode == 0) {
        d.post_process();
        d.write_output();
      } else {
        d.write_output();
      }
      d.write_restart();
      return;
    }
    AnalysisDrivers& d = Drivers();
    progress_.Clear(10);
    progress_.To(2, 9, 4);
    d.post_process();
    progress_.To(2, 9, 6);
    d.write_output();
    progress_.To(2, 9, 9);
    d.write_restart();
    progress_.To(2, 9, 10);
  }

  void EndSafety() { FinishSafetyFactor(progress_, ALoad.data(), ADisp.data(), neq_); }

  void Report(int id) {
    if (mode_ == kQuiet) return;
    Progress::Message m;
    m.id = id;
    switch (id) {
      case 1:
        m.p2 = p_.reduction_step + 1;
        m.p4 = p_.reductionfactor;
        m.p5 = p_.relaxation_count;
        break;
      case 2:
        if (Safety()) {
          m.p1 = p_.load_step + 1;
          break;
        }
        m.p2 = p_.load_step + 1;
        m.p3 = p_.lambda * 100.0;
        m.p4 = p_.arclength;
        m.p5 = p_.relaxation_count;
        break;
      case 3:
        // Sent before Iterate raises the count, hence the + 1; case 4 is sent after it and takes
        // the count as it is.
        m.p6 = p_.iteration + 1;
        m.p7 = p_.lambda;
        m.p8 = p_.eta;
        m.p9 = p_.norms.ratio_disp;
        m.p10 = p_.norms.ratio_force;
        m.p11 = p_.norms.ratio_energy;
        break;
      case 4:
        m.p6 = p_.iteration;
        if (Safety()) m.p12 = p_.safety_factor;
        if (!p_.print_nodes.empty()) {
          const Node& node = *p_.print_nodes[0];
          if (!Safety()) m.p12 = p_.lambda;
          m.p13 = node.u.size() > 0 ? node.u[0] : 0.0;
          m.p14 = node.u.size() > 1 ? node.u[1] : 0.0;
        }
        break;
      case 5:
        if (Safety()) {
          m.p12 = p_.safety_factor;
          m.p15 = p_.status == 15 ? 3 : 1;
        } else {
          m.p15 = p_.status == 13 ? 3 : 1;
        }
        break;
    }
    progress_.Send(m);
  }

  Mode mode_;
  const BreakFlag* stop_;
  // Held by reference, so the object passed in must outlive the driver; the quiet run's silent
  // local does.
  const Progress& progress_;
  Problem& p_;
  int neq_ = 0;
  GlobalSystem system_;
  // VDisp is the tangent's answer to RLoad and UDisp its answer to the residual GLoad, which is
  // ALoad less AForce. DDisp holds one iteration's increment, RDisp the step's and ADisp the
  // total. MLoad is the load that gets added to ALoad. CLoad is scratch that several methods
  // overwrite, so its content must not be relied on between them.
  Vector RLoad, MLoad, GLoad, CLoad, UDisp, VDisp, DDisp, RDisp, CDisp, ADisp, ALoad, DForce, AForce;
  double factor_ = 0, factor0_ = 0, length_ = 0, length0_ = 0, beta_ = 0, beta0_ = 0, L0_ = 0;
  // dlambda_ is the load change of one iteration and Dlambda_ their sum over the step: 0.2
  // followed by -0.05 gives 0.15.
  double dlambda_ = 0, Dlambda_ = 0, S1_ = 0, stiffness_ = 1, bergan_ = 1, f_ = 0;
  double previous_gi_ = 1e10;
  bool first_iteration_ = true, failed_ = false, rate_ok_ = true;
  int growth_total_ = 0, growth_run_ = 0, overshoots_ = 0;
  SecantLineSearch line_search_;
};

}  // namespace

void ArcLengthAnalysis(const BreakFlag* break_flag, const Progress& progress) {
  // The temporary driver is gone by the next line; the step states may be discarded only then,
  // since Relax reads them back during the run.
  ArcLengthDriver(ArcLengthDriver::kStandard, break_flag, progress).RunAnalysis();
  DiscardMemoryStepState();
}

void ArcLengthAnalysisQuiet() {
  const Progress silent(nullptr);
  ArcLengthDriver(ArcLengthDriver::kQuiet, nullptr, silent).RunAnalysis();
  DiscardMemoryStepState();
}

void SafetyFactorArcLength(const BreakFlag* break_flag, const Progress& progress) {
  RequireStrengthElement();
  ElasticPreSolution(progress, false);
  ArcLengthDriver(ArcLengthDriver::kSafety, break_flag, progress).RunSafetyFactor();
  DiscardMemoryStepState();
}

}  // namespace velt::fesolver
