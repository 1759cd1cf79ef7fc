/*
 * Carries one analysis from the input file to its result code. SolverMain reads the input into the
 * shared problem object, and Dispatch picks the stage set-up and the driver by solution_mode and
 * solution_method, calling them through the replaceable table that Drivers returns. A RunStop
 * thrown during the analysis unwinds to SolverMain, which turns it into the result. After that the
 * streams are closed, the messages of a failed run are appended, and the problem is freed last.
 */
#include "SolverMain.h"

#include "RunContext.h"
#include "analysis/ArcLength.h"
#include "analysis/Homogenization.h"
#include "analysis/NewtonRaphson.h"
#include "prepost/OutputFile.h"
#include "prepost/Reader.h"
#include "prepost/RestartFile.h"
#include "prepost/Stage.h"
#include "problem/PostProcess.h"
#include "share/Problem.h"

#include <cstdio>
#include <string>

namespace velt::fesolver {

namespace {

// The stop comes only when the returned function is called, so an absent routine does no harm
// while the table is built. The name is captured as a pointer and must outlive the table, as a
// string literal does.
std::function<void()> Missing(const char* name) {
  return [name] { FE_STOP(Format("Analysis routine %s is not available in this build ", name)); };
}

AnalysisDrivers DefaultDrivers() {
  AnalysisDrivers d;
  d.assign_stage = AssignStage;
  d.assign_stage_homogenization = SetupLoadsHomogenization;
  d.assign_stage_unitcell = AssignCellStage;
  d.newton_raphson = NewtonRaphsonAnalysis;
  d.arc_length = ArcLengthAnalysis;
  d.safety_newton_raphson = SafetyFactorNewtonRaphson;
  d.safety_arc_length = SafetyFactorArcLength;
  d.k0_procedure = K0Procedure;
  d.post_process = PostProcess;
  d.write_output = WriteResults;
  d.write_restart = WriteRestartFile;
  d.write_elastic = [] { WriteNodalDisplacements(0); };
  d.homogenization = HomogenizationAnalysis;
  d.newton_raphson_quiet = Missing("NewtonRaphsonAnalysisQuiet");
  d.arc_length_quiet = ArcLengthAnalysisQuiet;
  d.failure_analysis = [] { FailureStressAnalysis(); };
  return d;
}

// "\nError in file %s line %d.\n" to standard output.
#define FE_ERROR_LINE() Log().Output(Format("\nError in file %s line %d.\n", SourceName(__FILE__), __LINE__))

}  // namespace

AnalysisDrivers& Drivers() {
  // Built on the first call and kept in place: ResetDrivers assigns into the same object, so a
  // reference taken earlier stays valid.
  static AnalysisDrivers drivers = DefaultDrivers();
  return drivers;
}

void ResetDrivers() { Drivers() = DefaultDrivers(); }

void K0Procedure() {
  Problem& p = *problem;
  GetNewLoadFraction();
  p.current_time = p.timestep;
  // The geostatic stresses come straight from the K0 loads: there is no equilibrium iteration.
  p.load_type = 10;
  for (Element* e : p.k0gravity_elements) CallEquivForces(*e);
  // Goes through the table rather than calling the writers directly, so replaced drivers take
  // effect here too.
  AnalysisDrivers& d = Drivers();
  d.post_process();
  d.write_output();
  d.write_restart();
}

void FatalError(int code) {
  static const char* const texts[] = {
      "", "General input file reading error.",
      "General solution error: No acceptable solution procedure selected. Exiting ...",
      "General solution error: <Arc length> method cannot be used with viscoelastic analysis. Exiting ..."};
  // Only codes 1 to 3 pick a text; another code, such as 7, gives "Error #7:" with nothing after
  // it. Callers return the result code themselves afterwards.
  Log().Error(Format("Error #%d:%s", code, code >= 1 && code <= 3 ? texts[code] : ""));
  Log().Output("\nExiting...\n");
}

namespace {

std::int32_t Dispatch(const BreakFlag* stop, const Progress& progress) {
  AnalysisDrivers& d = Drivers();
  Problem& p = *problem;
  switch (p.solution_mode) {
    case 0:
      d.assign_stage();
      progress.To(1, 1, 2.0);
      if (p.solution_method == 0) {
        d.arc_length(stop, progress);
        // The arc-length driver refuses a viscous model by leaving status 14 behind without
        // writing results; here that becomes result 3.
        if (problem->status == 14) {
          FE_ERROR_LINE();
          FatalError(3);
          return 3;
        }
      } else if (p.solution_method == 1) {
        d.newton_raphson(stop, progress);
      } else if (p.solution_method == 2) {
        d.k0_procedure();
      } else {
        FE_ERROR_LINE();
        FatalError(2);
        return 2;
      }
      return 0;
    case 1:
      d.assign_stage();
      progress.To(1, 1, 2.0);
      // Unlike mode 0, no method is rejected here: whatever is not 1 runs by arc length.
      if (p.solution_method == 1)
        d.safety_newton_raphson(stop, progress);
      else
        d.safety_arc_length(stop, progress);
      return 0;
    case 2:
      d.assign_stage_homogenization();
      d.homogenization();
      return 0;
    case 3:
      if (p.model == 2)
        FE_STOP(Format("Internal Error in Unit cell problem: unallowable model mode %d\n", p.model));
      d.assign_stage_unitcell();
      if (p.solution_method == 1)
        d.newton_raphson_quiet();
      else
        d.arc_length_quiet();
      return 0;
    case 4:
      d.assign_stage_unitcell();
      if (p.periodic != 1)
        FE_STOP(Format("FailureAnalysis : periodic strain analysis %d not supported ", p.periodic));
      d.failure_analysis();
      return 0;
    default:
      FE_ERROR_LINE();
      FatalError(2);
      return 2;
  }
}

}  // namespace

void AppendStopMessages(const char* output_file, bool input_read) {
  const std::string& errors = Log().Errors();
  if (!output_file || errors.empty()) return;
  // Opened as every file of the run is: never through a link or into anything but a plain file.
  std::FILE* f = OpenRunFile(output_file, "a");
  if (!f) return;
  std::fputs(input_read ? kAnalysisStoppedHeading : kSolverMessagesHeading, f);
  std::fputc('\n', f);
  // Empty lines are dropped: "a\n\nb" gives "% a" and "% b". A last line without a newline ends at
  // the string's end, and from then passes the size and stops the loop.
  size_t from = 0;
  while (from < errors.size()) {
    size_t to = errors.find('\n', from);
    if (to == std::string::npos) to = errors.size();
    if (to > from) std::fprintf(f, "%% %s\n", errors.substr(from, to - from).c_str());
    from = to + 1;
  }
  std::fclose(f);
}

std::int32_t SolverMain(const char* input_file, const char* output_file, const BreakFlag* stop,
                        IBrenzoProgressInfo* sink) {
  Log().Clear();
  CloseOutputStreams();
  Progress progress(sink);
  progress.Clear(2.0);
  progress.Send({});
  std::int32_t result = 1;
  bool read = false;
  try {
    try {
      // A stop during reading is swallowed here, so it is reported as error 1 like a plain read
      // failure instead of reaching the outer handler with its own code.
      read = ReadCommon(input_file, output_file) == 1;
    } catch (const RunStop&) {
    }
    if (!read) {
      FE_ERROR_LINE();
      FatalError(1);
    } else {
      progress.To(1, 1, 1.0);
      result = Dispatch(stop, progress);
    }
  } catch (const RunStop& stopped) {
    result = stopped.code;
  } catch (const std::bad_alloc&) {
    Log().Error("Cannot allocate memory, stack's capacity exceeded\n");
    result = 1;
  }
  // The output, log and iteration files are complete only once their streams are closed.
  CloseOutputStreams();
  // Must follow the closing above, or text still buffered in the output stream could land after
  // these messages.
  if (result != 0) AppendStopMessages(output_file, read);
  FreeProblem();
  FreeAuxiliary();
  return result;
}

}  // namespace velt::fesolver
