// The results net (ResultNet.h): each program's real jobs opened from their files as its window
// opens them, on a screen of 1024 x 768 and of 1600 x 1000, every mode entered, what the user does
// next done, and the whole report written with the module's own report texts. Each key result
// must read as its hand sum gives it, and no mode may end in a program fault.
//
// VELT_SWEEP_PROGRAM runs one program only.

#include "ResultNet.h"
#include "SweptJobs.h"

#if defined(VELT_SWEEP_FEM)
#include "Kavrin/NetJobs.h"
#include "Osmir/NetJobs.h"
#elif defined(VELT_SWEEP_TERRAIN)
#include "Rudok/NetJobs.h"
#elif defined(VELT_SWEEP_STAB)
#include "Falvin/NetJobs.h"
#else
#include "Belmor/NetJobs.h"
#include "Corvel/NetJobs.h"
#include "Dunmar/NetJobs.h"
#include "Ekvor/NetJobs.h"
#include "Garnek/NetJobs.h"
#include "Hestrov/NetJobs.h"
#include "Ilvar/NetJobs.h"
#include "Jorvek/NetJobs.h"
#include "Kelmor/NetJobs.h"
#include "Lorvin/NetJobs.h"
#include "Pelvar/NetJobs.h"
#include "Selvan/NetJobs.h"
#include "Tormel/NetJobs.h"
#include "Ulvek/NetJobs.h"
#include "Vandor/NetJobs.h"
#include "Wermit/NetJobs.h"
#include "Yselt/NetJobs.h"
#include "Zarvok/NetJobs.h"
#endif

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;

class ResultNet : public TProgramSweep<TSweepProgram> {};

TEST_P(ResultNet, RealJobsGiveTheirHandSumsOnBothScreens) {
  const TSweepProgram& program = GetParam();
  if (AnotherProgramIsSwept(program.Launcher)) GTEST_SKIP();
  const std::vector<net::TNetJob> jobs = net::JobsOf(program.Launcher);
  EXPECT_GE(jobs.size(), 2u) << program.Launcher << " holds too few jobs in the results net";
  const fs::path data = fs::path(VELT_SOURCE_DIR) / "tests/programs" / program.Launcher / "data";
  const std::string module = std::string(program.Launcher) + "mod";
  for (const net::TNetJob& job : jobs)
    for (const QSize size : {QSize(1024, 768), QSize(1600, 1000)}) {
      const std::string where = std::string(program.Launcher) + ", " + job.File + " at " + std::to_string(size.width()) +
                                " x " + std::to_string(size.height());
      SCOPED_TRACE(where);
      HangWatchdog watchdog(where, std::chrono::seconds(600));
      QTemporaryDir dir;
      // Opened under its own name, as the user opens it.
      const fs::path file = fs::path(dir.path().toStdString()) / fs::path(job.File).filename();
      fs::copy_file(data / job.File, file);
      TMessageCollector messages;
      TPrintAdministration printing;
      TSweepWindow w = program.Make();
      TProgramWindow& form = *w.Form;
      form.resize(size);
      form.show();
      QApplication::processEvents();
      const std::vector<std::string> missing = companiontest::InstallCompanionTexts(VELT_BIN_DIR, module);
      ASSERT_TRUE(missing.empty() || missing.front().find('/') == std::string::npos)
          << "the companion " << missing.front() << " cannot be read";
      std::string report;
      bool opened = false;
      try {
        opened = form.LoadFromFile(file.string());
        if (opened) {
          EnterEveryMode(form);
          if (job.Run) job.Run(form);
          // What the window does at its ticks (the view following the drawing) is done too.
          AfterTheWindowsTicks(form);
          RepaintedCanvas(form);
          report = WholeReportText(form);
        }
      } catch (const std::exception& e) {
        ShowUncaughtError(e.what());
      }
      companiontest::RemoveCompanionTexts();
      for (const std::string& text : messages.Texts) EXPECT_FALSE(IsProgramFault(text)) << text;
      ASSERT_TRUE(opened) << "the job does not open";
      for (const net::TNetValue& value : job.Values) EXPECT_EQ(net::CheckValue(report, value), "");
      for (const std::string& line : job.Lines) EXPECT_NE(report.find(line), std::string::npos) << line;
      if (HasFailure()) ADD_FAILURE() << "the report:\n" << report;
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ResultNet, ::testing::ValuesIn(ReportPrograms()),
                         [](const ::testing::TestParamInfo<TSweepProgram>& P) { return std::string(P.param.Launcher); });

}  // namespace
