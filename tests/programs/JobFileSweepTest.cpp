// A sweep of damaged job files through every program's window: each program's new job, written by
// its own save path, damaged at a stride over its body (JobFileRun.h) and opened through the file
// side. A damage is refused with one message of the system's, or it opens, every mode is entered
// and drawn, the text output printed, and the job saved, reopened and saved again to the same
// bytes; nothing hangs and no failure of the program's own is shown. Where a program's new job is
// empty, its seed is a job with content (soils, interfaces, loads, a structure) put in through the
// window and saved by it, so that the damages hit records that mean something.
//
// VELT_SWEEP_STEP sets the stride (1: every offset); VELT_SWEEP_PROGRAM runs one program only;
// VELT_SWEEP_KEEP names a folder that keeps the seed and the two saves of a job that saved to other
// bytes.

#include "MemVystup.h"
#include "ReportDocument.h"
#include "SweptPrograms.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;

// Programs whose readers are being mended elsewhere: their damaged jobs still end in failures of
// the program's own, so their sweeps are reported, not required, until then.
bool Pending(const std::string& Launcher) {
  static const std::vector<std::string> pending = {};
  return std::find(pending.begin(), pending.end(), Launcher) != pending.end();
}

class JobFileSweep : public TProgramSweep<TSweepProgram> {
 protected:
  QTemporaryDir dir_;
};

TEST_P(JobFileSweep, DamagedJobsAreRefusedWithOneMessageOrRunWhole) {
  const TSweepProgram& program = GetParam();
  if (AnotherProgramIsSwept(program.Launcher)) GTEST_SKIP();
  TSweepWindow w = Shown(program);
  const fs::path dir = dir_.path().toStdString();
  if (program.Content) {
    TMessageCollector messages;
    program.Content(*w.Form);
    QApplication::processEvents();
    for (const std::string& text : messages.Texts) EXPECT_FALSE(IsProgramFault(text)) << text;
  }
  std::string seed;
  {
    TMessageCollector messages;
    const fs::path file = dir / (std::string("seed.") + program.Extension);
    ASSERT_TRUE(w.Form->SaveToFile(file.string()));
    seed = ReadFileBytes(file);
    if (const char* keep = std::getenv("VELT_SWEEP_KEEP")) {
      std::error_code ec;
      fs::copy_file(file, fs::path(keep) / file.filename(), fs::copy_options::overwrite_existing, ec);
    }
    fs::remove(file);
    for (const std::string& text : messages.Texts) EXPECT_FALSE(IsProgramFault(text)) << text;
  }
  ASSERT_GT(seed.size(), static_cast<std::size_t>(kDataFileHeaderSize));
  // The seed itself runs whole.
  if (const std::string failure = RunJobFile(*w.Form, dir, program.Extension, seed).Failure; !Pending(program.Launcher))
    EXPECT_EQ(failure, "");
  else if (!failure.empty())
    std::printf("pending %s: the seed: %s\n", program.Launcher, failure.c_str());
  const TSweepRun sweep = RunSweep(*w.Form, dir, program.Extension, seed);
  if (Pending(program.Launcher)) {
    for (const std::string& failure : sweep.Failures) std::printf("pending %s: %s\n", program.Launcher, failure.c_str());
  } else {
    for (const std::string& failure : sweep.Failures) ADD_FAILURE() << failure;
  }
  EXPECT_GT(sweep.Opened, 0);
}

// A job without a name is printed without the brackets its name would stand in: no heading of its
// text output reads "... ()".
TEST_P(JobFileSweep, AnUnnamedJobsReportHasNoEmptyBrackets) {
  const TSweepProgram& program = GetParam();
  if (AnotherProgramIsSwept(program.Launcher)) GTEST_SKIP();
  TSweepWindow w = Shown(program);
  if (program.Content) program.Content(*w.Form);
  QApplication::processEvents();
  // The terrain program's job is not a document of the profile programs': its headings name no job.
  if (!w.Form->Document()) GTEST_SKIP() << program.Launcher << " has no job name";
  w.Form->Document()->JobName.clear();
  std::string text;
  w.Form->OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    text = report::RenderText(*report::BodyOf(report.Get()));
  };
  w.Form->TextovyTiskExecute();
  w.Form->OnShowOutput = nullptr;
  EXPECT_FALSE(text.empty()) << program.Launcher;
  for (std::size_t at = text.find("()"); at != std::string::npos; at = text.find("()", at + 2)) {
    const std::size_t from = text.rfind('\n', at), to = text.find('\n', at);
    ADD_FAILURE() << program.Launcher << ": \""
                  << text.substr(from == std::string::npos ? 0 : from + 1, to == std::string::npos ? std::string::npos : to - from - 1)
                  << "\"";
  }
}

#if defined(VELT_SOURCE_DIR)
// Jobs each holding one value that its field would refuse (a line width the field shows as 0.0, an
// angle or a dimension that is no number, a modulus far below 0, a length below the field's least,
// a depth of a stored course or of the facing's outline made negative):
// each is refused on opening with the one read error, and the job in use stays.
TEST(JobOutOfItsFieldsRange, IsRefusedOnOpeningWithTheReadError) {
  const struct {
    const char* Launcher;
    const char* File;
  } jobs[] = {
      {"Ekvor", "Ekvor-line-thickness-0.0078.qpz"},
      {"Jorvek", "Jorvek-surcharge-angle-nan.qsk"},
      {"Osmir", "Osmir-scale-step-nan.qmk"},
      {"Kelmor", "Kelmor-microroot-tilt-nan.qmp"},
      {"Kelmor", "Kelmor-subgrade-modulus-minus-2.7e305.qmp"},
      {"Yselt", "Yselt-abutment-length-0.qop"},
      {"Yselt", "Yselt-k4-nan.qop"},
      {"Yselt", "Yselt-k6-nan.qop"},
      {"Yselt", "Yselt-k10-nan.qop"},
      {"Wermit", "Wermit-negative-value-internal-error-in-the-text-output.qp1"},
      {"Ulvek", "Ulvek-negative-value-internal-error-facing-strip.qnl"},
  };
  for (const auto& job : jobs) {
    SCOPED_TRACE(job.File);
    const std::vector<TSweepProgram>& programs = SweptPrograms();
    const auto program = std::find_if(programs.begin(), programs.end(),
                                      [&](const TSweepProgram& P) { return std::string(P.Launcher) == job.Launcher; });
    if (program == programs.end()) continue;  // not among this build's programs
    TSweepWindow w = Shown(*program);
    const auto* open = w.Form->Document();
    TMessageCollector messages;
    EXPECT_FALSE(w.Form->LoadFromFile(std::string(VELT_SOURCE_DIR) + "/tests/programs/" + job.Launcher + "/data/" + job.File));
    EXPECT_EQ(messages.Texts, std::vector<std::string>{"Chyba při čtení souboru!"});
    EXPECT_EQ(w.Form->Document(), open);
  }
}
#endif

INSTANTIATE_TEST_SUITE_P(Programs, JobFileSweep, ::testing::ValuesIn(SweptPrograms()),
                         [](const ::testing::TestParamInfo<TSweepProgram>& P) { return std::string(P.param.Launcher); });

}  // namespace
