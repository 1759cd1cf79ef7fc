// libFuzzer entry for the solver input reader and the stage set-up: any bytes as a stage file. A
// standard stage read and set up is then stepped by Newton-Raphson through its load history (with
// a low step limit and few relaxations, so that each input stays quick), its results kept in memory.
// Bytes that begin with "#state\n" are instead a restart file and a step file for one fixed
// stage: a 4-byte length, the restart bytes, then the step bytes. Any of the readers may stop the
// run with a message, but must neither crash nor leak.

#include "SolverMain.h"
#include "analysis/NewtonRaphson.h"
#include "prepost/Reader.h"
#include "prepost/RestartFile.h"
#include "prepost/Stage.h"
#include "share/Problem.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Two plane-strain triangles on two supported nodes.
const char kStage[] =
    "problem description\n 2d standard restart_out=\"s.rst\" restart_step=\"s.stp\" log_file=\"s.log\"\nend\n"
    "nodes\n 1 x=0 y=0 z=0\n 2 x=1 y=0 z=0\n 3 x=0 y=1 z=0\n 4 x=1 y=1 z=0\nend\n"
    "elements\n 1 nodes=[1,2,3] faces=[]\n 2 nodes=[2,4,3] faces=[]\nend\n"
    "elemtypes\n type=T3s_PlaneStrain elements=[1-2]\nend\n"
    "materialtypes\n type=Clay1 hook isotropic Edef=10000 nu=0.3\nend\n"
    "constrainttypes\n type=Kloub fixed t1=c t2=c\nend\n"
    "materials\n \"Clay1\" elements=[1-2]\nend\nconstraints\n \"Kloub\" nodes=[1,2]\nend\n"
    "active-fields\n active elements=[1-2]\nend\n"
    "solver-general-parameters\nend\nsolver-method-parameters\nend\n"
    "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\noutput-fields\n stress\nend\n";

// Sets the stage up and, for a standard Newton-Raphson stage, steps it; nothing is written.
void SetUpAndStep() {
  velt::fesolver::SetUpStageOfMode();
  velt::fesolver::Problem& p = *velt::fesolver::problem;
  if (p.solution_mode != 0 || p.solution_method != 1) return;
  p.maxrelaxations = p.maxrelaxations < 3 ? p.maxrelaxations : 3;
  velt::fesolver::NewtonRaphsonAnalysis(nullptr, velt::fesolver::Progress(nullptr));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char kMark[] = "#state\n";
  const std::size_t mark = sizeof kMark - 1;
  if (size >= mark + 4 && std::memcmp(data, kMark, mark) == 0) {
    std::uint32_t length;
    std::memcpy(&length, data + mark, 4);
    const std::size_t left = size - mark - 4;
    const std::size_t cut = length < left ? length : left;
    const char* bytes = reinterpret_cast<const char*>(data + mark + 4);
    velt::fesolver::ReadStateBuffers(kStage, std::string(bytes, cut), std::string(bytes + cut, left - cut));
    return 0;
  }
  static const bool quiet = [] {
    velt::fesolver::SetLoadStepLimit(64);
    velt::fesolver::AnalysisDrivers& d = velt::fesolver::Drivers();
    d.write_output = d.write_restart = [] {};
    velt::fesolver::NewtonRaphsonHooks().write_iter_log = [](int) {};
    return true;
  }();
  (void)quiet;
  velt::fesolver::ReadInputBuffer(data, size, SetUpAndStep);
  velt::fesolver::DiscardMemoryStepState();
  return 0;
}
