#pragma once
// The single entry into an analysis: reads the input file, sets the stage up, runs the analysis
// that the file selects and releases everything again.

#include "SolvraInterfaces.h"

#include <atomic>
#include <cstdint>
#include <functional>

namespace velt::fesolver {

using BreakFlag = std::atomic<std::int32_t>;

// The progress calls of a run; every call is skipped when the caller gave no progress object.
class Progress {
 public:
  explicit Progress(IBrenzoProgressInfo* sink) : sink_(sink) {}
  void Clear(double value) const {
    if (sink_) sink_->ClearProgress(value);
  }
  void To(int phase, int activity, double value) const {
    if (sink_) sink_->ProgressTo(phase, activity, value);
  }
  // Parameters not given are 0.
  struct Message {
    int id = 0, p1 = 0, p2 = 0;
    double p3 = 0, p4 = 0;
    int p5 = 0, p6 = 0;
    double p7 = 0, p8 = 0, p9 = 0, p10 = 0, p11 = 0, p12 = 0, p13 = 0, p14 = 0;
    int p15 = 0;
  };
  void Send(const Message& m) const {
    if (sink_)
      sink_->ChangeMessage(m.id, m.p1, m.p2, m.p3, m.p4, m.p5, m.p6, m.p7, m.p8, m.p9, m.p10,
                           m.p11, m.p12, m.p13, m.p14, m.p15);
  }

 private:
  IBrenzoProgressInfo* sink_;
};

// The stage set-ups and analysis drivers SolverMain dispatches to. The ones that report
// progress receive the stop flag and the progress calls.
struct AnalysisDrivers {
  std::function<void()> assign_stage, assign_stage_homogenization, assign_stage_unitcell;
  std::function<void(const BreakFlag*, const Progress&)> newton_raphson, arc_length;
  std::function<void(const BreakFlag*, const Progress&)> safety_newton_raphson, safety_arc_length;
  std::function<void()> k0_procedure, homogenization, newton_raphson_quiet, arc_length_quiet,
      failure_analysis;
  // What closes a run that has its results: nodal post-processing, the output file and the
  // restart file for the next stage.
  std::function<void()> post_process, write_output, write_restart;
  // The elastic block a safety-factor run writes before its reduction steps.
  std::function<void()> write_elastic;
};

// The drivers in use (a test may replace them); a driver this build lacks ends the run with a
// message.
AnalysisDrivers& Drivers();
void ResetDrivers();

// The geostatic stage: the K0 stresses of every element under K0 gravity, then the results.
void K0Procedure();

// Writes "Error #%d:" and the code's text to the error stream and "\nExiting...\n" to standard
// output.
void FatalError(int code);

// A run that ends with a result other than 0 leaves its error messages at the end of the output
// file, as comment lines ("% " and one line of the message each) under one of the two headings:
// the first when the input had been read and the analysis itself stopped, the second otherwise.
// The output reader skips comment lines; the caller reads them to tell the user why.
inline constexpr char kAnalysisStoppedHeading[] = "% Analysis stopped:";
inline constexpr char kSolverMessagesHeading[] = "% Solver messages:";
void AppendStopMessages(const char* output_file, bool input_read);

std::int32_t SolverMain(const char* input_file, const char* output_file, const BreakFlag* stop,
                        IBrenzoProgressInfo* progress);

}  // namespace velt::fesolver
