// The input reader fuzzer's seed files, replayed: each is read, set up and (a standard stage)
// stepped as the fuzzer does it; the complete stage files among them are set up without a stop,
// and the damaged ones the fuzzer found are refused with their message.

#include "analysis/NewtonRaphson.h"
#include "prepost/Reader.h"
#include "prepost/Stage.h"
#include "RunContext.h"
#include "share/Problem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace velt::fesolver {
namespace {

// What the fuzzer runs after reading: the set-up and, for a standard stage, the stepping.
void SetUpAndStep() {
  SetUpStageOfMode();
  if (problem->solution_mode != 0 || problem->solution_method != 1) return;
  problem->maxrelaxations = std::min(problem->maxrelaxations, 3);
  NewtonRaphsonAnalysis(nullptr, Progress(nullptr));
}

TEST(SolverInputFuzzSeeds, Replay) {
  const std::map<std::string, std::string> refused = {
      {"six-node-element-given-three-nodes.in", "Function ReadElemTypes : element #1 has too few nodes "},
      {"plane-element-in-a-moisture-problem.in",
       "Function ReadElemTypes() : type T3s_PlaneStrain takes 2 unknowns at a node, the problem has 1 "},
      {"history-time-2e31.in", "load interval 1 ending at 2e+31 needs more than 64 load steps of 1"},
      {"load-step-1e-300.in", "load interval 1 ending at 1 needs more than 64 load steps of 1e-300"}};
  SetLoadStepLimit(64);
  Drivers().write_output = Drivers().write_restart = [] {};
  int steps = 0;
  NewtonRaphsonHooks().write_iter_log = [&steps](int kind) { steps += kind == 4 ? 1 : 0; };
  const std::filesystem::path dir = std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int result = ReadInputBuffer(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::string name = entry.path().filename().string();
    const bool complete = name == "standard.in" || name == "homogenization.in" || name == "excavation.in" ||
                          name == "unitcell.in" || name == "column-stepped.in";
    if (complete) {
      EXPECT_EQ(result, 0) << name << Log().Errors();
    }
    // The stage set-up runs on whatever was read; the complete plane files set up without a stop
    // (a solid cell has no symmetric pairs of its own).
    result = ReadInputBuffer(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), SetUpStageOfMode);
    if (complete && name != "homogenization.in") {
      EXPECT_EQ(result, 0) << name << Log().Errors();
    }
    steps = 0;
    result = ReadInputBuffer(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), SetUpAndStep);
    // The column under its own weight is stepped through both intervals of its history (to the
    // times 1 and 2), four converged steps of 0.25 each.
    if (name == "column-stepped.in") {
      EXPECT_EQ(result, 0) << Log().Errors();
      EXPECT_EQ(steps, 8);
    }
    if (auto it = refused.find(name); it != refused.end()) {
      EXPECT_NE(result, 0) << name;
      EXPECT_NE(Log().Errors().find(it->second), std::string::npos) << name << "\n" << Log().Errors();
    }
    ++files;
  }
  EXPECT_GE(files, 3);
  SetLoadStepLimit(kDefaultLoadStepLimit);
  ResetDrivers();
  ResetNewtonRaphsonHooks();
  DiscardMemoryStepState();
}

}  // namespace
}  // namespace velt::fesolver
