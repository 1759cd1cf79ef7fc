// Every report of every program reads whole: each program's jobs (its new job, the jobs of its
// tests' data folder that open, and jobs whose results and designs write the texts a new job does
// not reach) are opened in its window, every mode is entered so that what the modes compute is in,
// and the whole report, every section ticked, is written with the report texts the program's
// module carries in its built companions. No line of it may read "(No Index text": a text id the
// module's Czech report-text library lacks, which the program would print as it stands.
//
// VELT_SWEEP_PROGRAM runs one program only.

#include "SweptJobs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;

// The lines of Text that hold a missing text.
std::vector<std::string> LinesWithMissingTexts(const std::string& Text) {
  std::vector<std::string> lines;
  for (std::size_t at = Text.find("(No Index text"); at != std::string::npos;) {
    const std::size_t from = Text.rfind('\n', at), to = Text.find('\n', at);
    lines.push_back(Text.substr(from == std::string::npos ? 0 : from + 1,
                                to == std::string::npos ? std::string::npos : to - from - 1));
    at = to == std::string::npos ? to : Text.find("(No Index text", to);
  }
  return lines;
}

class ReportTextSweep : public TProgramSweep<TSweepProgram> {};

TEST_P(ReportTextSweep, EveryReportOfEveryJobHasEveryText) {
  const TSweepProgram& program = GetParam();
  if (AnotherProgramIsSwept(program.Launcher)) GTEST_SKIP();
  const std::string module = std::string(program.Launcher) + "mod";
  QTemporaryDir dir;
  const int reported = SweepJobsShown(program, dir.path().toStdString(), false, [&](const std::string& Where,
                                                                                      TProgramWindow& form,
                                                                                      TMessageCollector&) {
    // The module's texts from the start: what the frames compute and show reads them as the
    // program does.
    const std::vector<std::string> missing = companiontest::InstallCompanionTexts(VELT_BIN_DIR, module);
    if (!missing.empty() && missing.front().find('/') != std::string::npos) {
      companiontest::RemoveCompanionTexts();
      ADD_FAILURE() << program.Launcher << ": the companion " << missing.front() << " cannot be read";
      return false;
    }
    EnterEveryMode(form);
    // A job the report refuses (a layer without its soil) gets the refusal as a message, as the
    // program's application shows it, and no report.
    std::string text;
    bool refused = false;
    try {
      text = WholeReportText(form);
    } catch (const std::exception& e) {
      ShowUncaughtError(e.what());
      refused = true;
    }
    companiontest::RemoveCompanionTexts();
    if (refused) return false;
    EXPECT_FALSE(text.empty()) << Where << ": no report";
    // Each line once: a design repeated in every state prints its lines again.
    std::set<std::string> seen;
    for (const std::string& line : LinesWithMissingTexts(text))
      if (seen.insert(line).second) ADD_FAILURE() << Where << ": \"" << line << "\"";
    return true;
  });
  EXPECT_GT(reported, 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, ReportTextSweep, ::testing::ValuesIn(ReportPrograms()),
                         [](const ::testing::TestParamInfo<TSweepProgram>& P) { return std::string(P.param.Launcher); });

}  // namespace
