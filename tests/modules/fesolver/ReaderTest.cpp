// The problem description and the solver parameters of the solver input file.

#include "RunContext.h"
#include "SolverMain.h"
#include "prepost/Reader.h"
#include "StageFiles.h"
#include "share/Problem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace velt::fesolver {
namespace {

namespace fs = std::filesystem;

class SolverReader : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("fesolver_reader_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    Log().Clear();
  }
  void TearDown() override {
    FreeProblem();
    FreeAuxiliary();
    fs::remove_all(dir_);
  }
  std::string Write(const std::string& text, const char* name = "stage.in") {
    std::ofstream((dir_ / name).string()) << text;
    return (dir_ / name).string();
  }
  // Reads the file; false when the run stopped.
  bool Read(const std::string& text) {
    std::string path = Write(text);
    try {
      return ReadCommon(path.c_str(), (dir_ / "stage.out").c_str()) == 1;
    } catch (const RunStop&) {
      return false;
    }
  }
  fs::path dir_;
};

const char kStandardHead[] =
    "% QELO MKP INPUT FILE\n\n"
    "problem description\n"
    "  title=\"Stage 1\" 2D mechanical standard\n"
    "  restart_out=\"s1.rst\" restart_step=\"s1.stp\" log_file=\"s1.log\"\n"
    "end\n";

const std::string kParameters = std::string(test::kTriangleMesh) +
    "solver-general-parameters\n maxstepiterations=20.7 tolerance_force=0.001\nend\n"
    "solver-method-parameters\n relaxation=2.5\nend\n"
    "solver-linesearch-parameters\n lstol=0.5 ystol=7\nend\n"
    "solver-plasticity-parameters\nend\noutput-fields\nend\n";

TEST_F(SolverReader, DefaultsAndParameters) {
  ASSERT_TRUE(Read(std::string(kStandardHead) + kParameters)) << Log().Errors();
  const Problem& p = *problem;
  EXPECT_EQ(p.solution_flags, 0x241);
  EXPECT_EQ(p.arclength_flags, 9);
  EXPECT_EQ(p.model, 5);
  EXPECT_EQ(p.solution_method, 1);
  EXPECT_EQ(*p.title, "Stage 1");
  EXPECT_EQ(p.maxstepiterations, 20);  // 20.7 read as an integer
  EXPECT_DOUBLE_EQ(p.tolerance_force, 0.001);
  EXPECT_DOUBLE_EQ(p.tolerance_disp, 0.01);
  EXPECT_DOUBLE_EQ(p.relaxation, 2.5);
  EXPECT_DOUBLE_EQ(p.lstol, 0.5);
  EXPECT_DOUBLE_EQ(p.ystol, 1e-4);  // a keyword of another section has no effect
  EXPECT_DOUBLE_EQ(p.reductionfactor, 0.9);
  EXPECT_DOUBLE_EQ(p.minreductionfactor, 1.0);
  EXPECT_EQ(p.maxlsiterations, 3);
  EXPECT_DOUBLE_EQ(p.etamax, 3.0);
  // Relative names are taken from the input file's folder.
  EXPECT_EQ(*p.log_file, (dir_ / "s1.log").string());
}

TEST_F(SolverReader, FlagKeywords) {
  ASSERT_TRUE(Read("problem\n 3d safetyfactor log_file=\"a.log\" restart_step=\"a.stp\"\n"
                   " nonsymmetric linesearch updatestep reduction_c arclength_lalm arclength_set\n"
                   " renumber open_crack_end volume=2.5 periodics=3\nend\n" +
                   kParameters))
      << Log().Errors();
  const Problem& p = *problem;
  EXPECT_EQ(p.model, 6);
  EXPECT_EQ(p.solution_mode, 1);
  EXPECT_EQ(p.solution_flags, 0x1 * 0 | 0x2 | 0x4 | 0x20 | 0x80);
  EXPECT_EQ(p.arclength_flags, 0x2 | 0x4);
  EXPECT_EQ(p.solution_method, 0);
  EXPECT_EQ(p.options, 9);
  EXPECT_DOUBLE_EQ(p.volume, 2.5);
  EXPECT_EQ(auxiliary->num_multi_nodes, 3);
  EXPECT_EQ(p.max_node_dofs, 6);
}

TEST_F(SolverReader, DescriptionErrors) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"problem\n standard log_file=\"a\" restart_step=\"b\"\nend\n",
       "Function ReadProblemDescription() : restart_out set to (null) in file "},
      {"problem\n safetyfactor restart_step=\"b\"\nend\n",
       "Function ReadProblemDescription() : log file name is not set (null)! in file "},
      {"problem\n unitcell 2d log_file=\"a\" avg_stress=\"s\" restart_step=\"b\"\nend\n",
       "average strain file name is not set (null)! "},
      {"problem\n homogenization axi\nend\n",
       "Function ReadProblemDescription() : mechanical problem : invalid model 3 "},
      {"problem\n homogenization heat 2d\nend\n", "Function ReadProblemDescription() : invalid problem 2 "},
      {"nothing here\n", "Function FindMode() : cannot find mode 4 : end of file encountered in file "},
      // Names the run would write: no parent steps, no control characters, one folder.
      {"problem\n safetyfactor log_file=\"../x.log\" restart_step=\"b\"\nend\n", "is not allowed"},
      {"problem\n safetyfactor log_file=\"a\tb\" restart_step=\"b\"\nend\n", "is not allowed"},
      {"problem\n safetyfactor log_file=\"/tmp/x.log\" restart_step=\"b\"\nend\n",
       "does not lie in the folder of the other files"},
  };
  for (const auto& c : cases) {
    Log().Clear();
    EXPECT_FALSE(Read(c.text)) << c.text;
    EXPECT_NE(Log().Errors().find(c.message), std::string::npos) << c.text << "\n" << Log().Errors();
    FreeProblem();
    FreeAuxiliary();
  }
}

TEST_F(SolverReader, HomogenizationLoadCases) {
  ASSERT_TRUE(Read("problem\n homogenization 2d\nend\n" + std::string(test::kTriangleMesh))) << Log().Errors();
  EXPECT_EQ(problem->num_loadcases, 4);
  EXPECT_EQ(auxiliary->num_cell_components, 4);
}

TEST_F(SolverReader, RepeatedNameIsReportedAndReplaced) {
  ASSERT_TRUE(Read("problem\n homogenization 2d title=\"a\" title=\"b\"\nend\n" + std::string(test::kTriangleMesh)));
  EXPECT_EQ(*problem->title, "b");
  EXPECT_NE(Log().Errors().find("You tried to allocate not NULL variable problem->title in file "),
            std::string::npos);
}

TEST_F(SolverReader, InputBehindASymbolicLinkIsNotOpened) {
  std::string target = Write("problem\n homogenization 2d\nend\n" + std::string(test::kTriangleMesh), "real.in");
  fs::create_symlink(target, dir_ / "link.in");
  bool read = true;
  try {
    read = ReadCommon((dir_ / "link.in").c_str(), nullptr) == 1;
  } catch (const RunStop&) {
    read = false;
  }
  EXPECT_FALSE(read);
  EXPECT_NE(Log().Errors().find("Cannot open file "), std::string::npos);
}

// A run that stops appends its messages to the output file: never through a link there, to a file
// outside the working folder or to a new one a dangling link names, nor into a named pipe.
TEST_F(SolverReader, StopMessagesAreNotWrittenThroughALinkOrIntoAPipe) {
  const fs::path outside = dir_ / "outside";
  fs::create_directories(outside);
  const std::string input = Write("nothing here\n", "stage.in");
  std::ofstream(outside / "victim.txt") << "kept";
  fs::create_symlink(outside / "victim.txt", dir_ / "linked.out");
  fs::create_symlink(outside / "missing.txt", dir_ / "dangling.out");
  for (const char* name : {"linked.out", "dangling.out"}) {
    EXPECT_NE(SolverMain(input.c_str(), (dir_ / name).c_str(), nullptr, nullptr), 0) << name;
    EXPECT_FALSE(Log().Errors().empty()) << name;
  }
  std::ifstream victim(outside / "victim.txt");
  std::string text((std::istreambuf_iterator<char>(victim)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "kept");
  EXPECT_FALSE(fs::exists(outside / "missing.txt"));
  // A named pipe there would hold the run until another process read it: refused at once.
  ASSERT_EQ(::mkfifo((dir_ / "pipe.out").c_str(), 0600), 0);
  EXPECT_NE(SolverMain(input.c_str(), (dir_ / "pipe.out").c_str(), nullptr, nullptr), 0);
  // A plain output file gets the messages.
  EXPECT_NE(SolverMain(input.c_str(), (dir_ / "plain.out").c_str(), nullptr, nullptr), 0);
  std::ifstream plain(dir_ / "plain.out");
  std::string messages((std::istreambuf_iterator<char>(plain)), std::istreambuf_iterator<char>());
  EXPECT_NE(messages.find("cannot find mode"), std::string::npos) << messages;
}

TEST_F(SolverReader, NamedPipeIsNeitherReadNorWritten) {
  // Opening a pipe without a peer waits for ever; a run's files are plain files.
  const fs::path pipe = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const char* mode : {"r", "w", "a"}) {
    std::FILE* f = OpenRunFile(pipe.string(), mode);
    EXPECT_EQ(f, nullptr) << mode;
    if (f) std::fclose(f);
  }
  EXPECT_THROW(ReadCommon(pipe.c_str(), nullptr), RunStop);
  EXPECT_NE(Log().Errors().find("Cannot open file "), std::string::npos);
  fs::remove(pipe);
}

}  // namespace
}  // namespace velt::fesolver
