// The run protocol: progress calls, result codes and the choice of the analysis driver, with
// stand-in drivers that record what ran.

#include "RecordingProgress.h"
#include "RunContext.h"
#include "SolverMain.h"
#include "StageFiles.h"
#include "share/Problem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <unistd.h>

namespace velt::fesolver {
namespace {

namespace fs = std::filesystem;
using test::RecordingProgress;

class SolverMainRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("fesolver_main_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    out_ = (dir_ / "x.out").string();
    Drivers().assign_stage = [this] { ran_.push_back("AssignStage"); };
    Drivers().assign_stage_unitcell = [this] { ran_.push_back("AssignStageUnitCell"); };
    auto record = [this](const char* name) {
      return [this, name](const BreakFlag* stop, const Progress&) {
        ran_.push_back(name);
        stop_seen_ = stop;
      };
    };
    Drivers().newton_raphson = record("NewtonRaphsonAnalysis");
    Drivers().arc_length = [this](const BreakFlag*, const Progress&) {
      ran_.push_back("ArcLengthAnalysis");
      if (problem->solution_flags & kViscous) problem->status = 14;
    };
    Drivers().safety_newton_raphson = record("SafetyFactorNewtonRaphson");
    Drivers().safety_arc_length = record("SafetyFactorArcLength");
    Drivers().k0_procedure = [this] { ran_.push_back("K0Procedure"); };
    Drivers().failure_analysis = [this] { ran_.push_back("FailureStressAnalysis"); };
  }
  void TearDown() override {
    ResetDrivers();
    fs::remove_all(dir_);
  }
  std::string Write(const std::string& description) {
    std::string path = (dir_ / "stage.in").string();
    std::ofstream(path) << "problem description\n"
                        << description
                        << "\n restart_out=\"a.rst\" restart_step=\"a.stp\" log_file=\"a.log\"\nend\n"
                        << test::kTriangleMesh << test::kEmptyParameters;
    return path;
  }
  std::string Output() const {
    std::ifstream in(out_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir_;
  std::string out_;
  std::vector<std::string> ran_;
  const BreakFlag* stop_seen_ = nullptr;
};

TEST_F(SolverMainRun, MissingInputSendsOnlyTheOpeningCalls) {
  com::ComPtr<RecordingProgress> progress(new RecordingProgress);
  std::string missing = (dir_ / "none.in").string();
  EXPECT_EQ(SolverMain(missing.c_str(), out_.c_str(), nullptr, progress.Get()), 1);
  EXPECT_EQ(progress->calls, (std::vector<std::string>{"ClearProgress(2)", test::kMessage0}));
  EXPECT_NE(Log().Errors().find("Cannot open file " + missing + " in file "), std::string::npos);
  EXPECT_NE(Log().Errors().find("Error #1:General input file reading error."), std::string::npos);
  EXPECT_NE(Log().Outputs().find("\nExiting...\n"), std::string::npos);
  EXPECT_EQ(problem, nullptr);
  EXPECT_EQ(auxiliary, nullptr);
  EXPECT_EQ(SolverMain(nullptr, nullptr, nullptr, nullptr), 1);
}

TEST_F(SolverMainRun, DispatchBySolutionModeAndMethod) {
  struct Case {
    const char* description;
    int result;
    std::vector<std::string> ran;
  };
  const std::vector<Case> cases = {
      {"2d standard", 0, {"AssignStage", "NewtonRaphsonAnalysis"}},
      {"2d standard k0_procedure", 0, {"AssignStage", "K0Procedure"}},
      {"2d standard arclength_salm", 0, {"AssignStage", "ArcLengthAnalysis"}},
      // The k0 procedure is no safety-factor method: the arc-length driver runs.
      {"2d safetyfactor k0_procedure", 0, {"AssignStage", "SafetyFactorArcLength"}},
      {"2d safetyfactor", 0, {"AssignStage", "SafetyFactorNewtonRaphson"}},
      // A failure-analysis file stops after its supports: that analysis is not offered.
      {"2d failureanalysis stress", 1, {}},
  };
  BreakFlag flag{0};
  for (const auto& c : cases) {
    ran_.clear();
    com::ComPtr<RecordingProgress> progress(new RecordingProgress);
    EXPECT_EQ(SolverMain(Write(c.description).c_str(), out_.c_str(), &flag, progress.Get()), c.result)
        << c.description << Log().Errors();
    EXPECT_EQ(ran_, c.ran) << c.description;
    // Once the file is read, ProgressTo(1, 1, 1) follows the opening calls; a file that is not
    // read gets the opening calls only.
    const bool read = c.result == 0;
    ASSERT_EQ(progress->calls.size() > 2, read) << c.description;
    if (read) {
      EXPECT_EQ(progress->calls[2], "ProgressTo(1,1,1)") << c.description;
    }
  }
  EXPECT_EQ(stop_seen_, &flag);
  EXPECT_NE(Log().Errors().find("\nFunction ReadConstraints() : analysis \"FailureAnalysis\" not implemented in file "),
            std::string::npos);
}

TEST_F(SolverMainRun, StandardRunProgress) {
  com::ComPtr<RecordingProgress> progress(new RecordingProgress);
  EXPECT_EQ(SolverMain(Write("2d").c_str(), out_.c_str(), nullptr, progress.Get()), 0);
  EXPECT_EQ(progress->calls, (std::vector<std::string>{"ClearProgress(2)", test::kMessage0,
                                                       "ProgressTo(1,1,1)", "ProgressTo(1,1,2)"}));
}

TEST_F(SolverMainRun, ViscousArcLengthEndsWithCode3) {
  // The arc-length driver refuses a viscoelastic analysis with status 14.
  Drivers().arc_length = [](const BreakFlag*, const Progress&) { problem->status = 14; };
  EXPECT_EQ(SolverMain(Write("2d arclength_salm").c_str(), out_.c_str(), nullptr, nullptr), 3);
  EXPECT_NE(Log().Errors().find("Error #3:General solution error: <Arc length> method cannot be used "
                                "with viscoelastic analysis. Exiting ..."),
            std::string::npos);
}

TEST_F(SolverMainRun, ConsecutiveRunsStartFresh) {
  Drivers().newton_raphson = [this](const BreakFlag*, const Progress&) {
    ran_.push_back(std::to_string(problem->maxstepiterations) + "/" +
                   std::to_string(auxiliary->nodeconcforces.size()));
  };
  std::string path = (dir_ / "first.in").string();
  // The first stage has nodal loads, the second none.
  std::string mesh = test::kTriangleMesh;
  mesh.insert(mesh.find("active-fields"), "load-nodes\n concentrated F2=-10 nodes=[3] history=[0,0,1,1]\nend\n");
  std::ofstream(path) << "problem\n 2d restart_out=\"a\" restart_step=\"b\" log_file=\"c\" volume=3\nend\n"
                      << mesh
                      << "solver-general-parameters\n maxstepiterations=7\nend\nsolver-method-parameters\nend\n"
                         "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\n"
                         "output-fields\nend\n";
  EXPECT_EQ(SolverMain(path.c_str(), out_.c_str(), nullptr, nullptr), 0);
  EXPECT_EQ(SolverMain(Write("2d").c_str(), out_.c_str(), nullptr, nullptr), 0);
  EXPECT_EQ(ran_, (std::vector<std::string>{"AssignStage", "7/1", "AssignStage", "20/0"}));
}

// A run that ends with an error leaves its messages as comment lines at the end of the output
// file, under a heading that tells a stop of the analysis from input the solver could not read;
// a run that ends well adds nothing.
TEST_F(SolverMainRun, ErrorsOfARunAreLeftInTheOutputFile) {
  struct Case {
    const char* name;
    std::function<void()> driver;
    int result;
    std::string expected;  // "" for no messages
  };
  const Case cases[] = {
      {"analysis stops", [] { FE_STOP("Function GetJacobian : element #2 has a negative jacobian "); }, 1,
       "% Analysis stopped:\n% Function GetJacobian : element #2 has a negative jacobian in file SolverMainTest.cpp "
       "line "},
      {"analysis ends well", [] {}, 0, ""},
  };
  for (const Case& c : cases) {
    fs::remove(out_);
    std::ofstream(out_) << "NODAL DISPLACEMENTS\n";
    Drivers().newton_raphson = [&c](const BreakFlag*, const Progress&) { c.driver(); };
    EXPECT_EQ(SolverMain(Write("2d").c_str(), out_.c_str(), nullptr, nullptr), c.result) << c.name;
    const std::string text = Output();
    // What the run wrote stays ahead of the messages.
    EXPECT_EQ(text.rfind("NODAL DISPLACEMENTS\n", 0), 0u) << c.name;
    if (c.expected.empty())
      EXPECT_EQ(text.find('%'), std::string::npos) << c.name << text;
    else
      EXPECT_NE(text.find(c.expected), std::string::npos) << c.name << text;
  }
  // Input that is not read: the reading error under the other heading, in a new file.
  fs::remove(out_);
  const std::string missing = (dir_ / "none.in").string();
  EXPECT_EQ(SolverMain(missing.c_str(), out_.c_str(), nullptr, nullptr), 1);
  const std::string text = Output();
  EXPECT_EQ(text.rfind("% Solver messages:\n% Cannot open file " + missing + " in file ", 0), 0u) << text;
  const std::string last = "\n% Error #1:General input file reading error.\n";
  ASSERT_GE(text.size(), last.size());
  EXPECT_EQ(text.substr(text.size() - last.size()), last) << text;
}

// An element that the input's coordinates turn inside out stops the analysis with the element's
// number; the run does not pass for a reading error.
TEST_F(SolverMainRun, AnInvertedElementStopsTheAnalysisNamingTheElement) {
  ResetDrivers();
  std::string mesh = test::kTriangleMesh;
  mesh.replace(mesh.find("nodes=[1,2,3]"), 13, "nodes=[1,3,2]");
  mesh.insert(mesh.find("active-fields"), "load-nodes\n concentrated F2=-10 nodes=[3]\nend\n");
  const std::string path = (dir_ / "inverted.in").string(), d = dir_.string() + "/";
  std::ofstream(path) << "problem description\n 2d standard newtonraphson restart_out=\"" << d << "a.rst\" restart_step=\""
                      << d << "a.stp\" log_file=\"" << d << "a.log\"\nend\n"
                      << mesh
                      << "solver-general-parameters\n timestep=1\nend\nsolver-method-parameters\nend\n"
                         "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\n"
                         "output-fields\n stress\nend\n";
  EXPECT_EQ(SolverMain(path.c_str(), out_.c_str(), nullptr, nullptr), 1);
  const std::string text = Output();
  EXPECT_NE(text.find("% Analysis stopped:\n"), std::string::npos) << text << Log().Errors();
  EXPECT_NE(text.find("element #1 has a negative jacobian"), std::string::npos) << text;
}

}  // namespace
}  // namespace velt::fesolver
