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
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;

// The net's own reading: a value is found on the first line holding its text, counted after it,
// and a value off its hand sum is reported with the line as the report shows it.
TEST(ResultNetReading, FindsEachValueAfterItsTextAndShowsTheLineOfOneOffItsSum) {
  const std::string report = "Posouzení na překlopení\n"
                             "Moment vzdorující   Mvzd = 125.40 kNm/m\n"
                             "M1  Ka = 0,33  -12.50 kPa  1 234.5\n"
                             "Moment vzdorující   Mvzd = 999.00 kNm/m\n"
                             "Síly v kotvách 1 1.50 \u22126.10\n";
  struct TCase {
    net::TNetValue Value;
    std::string Failure;  // a part of what the check answers; empty: it passes
  };
  const std::vector<TCase> cases = {
      {{"Mvzd =", 125.40, 0.005}, ""},
      {{"Mvzd =", 125.45, 0.01}, "\"Moment vzdorující   Mvzd = 125.40 kNm/m\" shows 125.400000 where the hand sum gives 125.450000"},
      // "M1" is no value; a decimal comma reads as a point; a sign belongs to its number.
      {{"M1", 0.33, 0.005}, ""},
      {{"M1", -12.50, 0.005, 1}, ""},
      // Groups of thousands are two numbers: a value that wide names the group it wants.
      {{"M1", 234.5, 0.005, 3}, ""},
      {{"M1", 0, 1, 4}, "holds no number 4 after \"M1\""},
      {{"Mvzd!", 0, 1}, "no line holds \"Mvzd!\""},
      // A typeset minus sign is a sign.
      {{"Síly v kotvách", -6.10, 0.005, 2}, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Value.Line + " #" + std::to_string(c.Value.Nth));
    const std::string failure = net::CheckValue(report, c.Value);
    if (c.Failure.empty()) EXPECT_EQ(failure, "");
    else EXPECT_NE(failure.find(c.Failure), std::string::npos) << failure;
  }
}

// The screens the net's windows open on: a window keeps inside the screen it opens on, so each
// size is a screen of its own. On the offscreen platform (which without a description gives one
// screen of 800 x 800) they stand beside that screen, which stays the first one: the binary's other
// tests open their windows there as before. The description is read when the application starts,
// after every static object of the binary is made; it goes when the binary ends.
class TNetScreens {
 public:
  TNetScreens() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && std::string(platform) != "offscreen") return;
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "velt-net-screens-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) return;
    dir_ = pattern;
    const fs::path config = dir_ / "screens.json";
    std::ofstream(config) << R"({"screens": [)" << Screen("first", 0, 800, 800) << ", " << Screen("small", 800, 1024, 768)
                          << ", " << Screen("large", 1824, 1600, 1000) << "]}";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
  }
  ~TNetScreens() {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  TNetScreens(const TNetScreens&) = delete;
  TNetScreens& operator=(const TNetScreens&) = delete;

 private:
  static std::string Screen(const char* Name, int X, int Width, int Height) {
    return std::string(R"({"name": ")") + Name + R"(", "x": )" + std::to_string(X) + R"(, "y": 0, "width": )" +
           std::to_string(Width) + R"(, "height": )" + std::to_string(Height) +
           R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})";
  }
  fs::path dir_;
};
const TNetScreens kNetScreens;

// The screen of Size, or none where the binary's platform gives no such screen (a sweep's own
// small screen, a display server's): the window then opens on the first screen as large as it
// lets it.
QScreen* ScreenOf(const QSize& Size) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->geometry().size() == Size) return screen;
  return nullptr;
}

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
      // Each failing job and screen shows its messages and report once.
      const int partsBefore = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
      ASSERT_TRUE(fs::is_regular_file(data / job.File)) << "no job file " << (data / job.File);
      HangWatchdog watchdog(where, std::chrono::seconds(600));
      QTemporaryDir dir;
      // Opened under its own name, as the user opens it.
      const fs::path file = fs::path(dir.path().toStdString()) / fs::path(job.File).filename();
      fs::copy_file(data / job.File, file);
      TMessageCollector messages;
      TPrintAdministration printing;
      const std::shared_ptr<void> started = net::StartOf(program.Launcher);
      TSweepWindow w = program.Make();
      TProgramWindow& form = *w.Form;
      QScreen* screen = ScreenOf(size);
      if (screen) {
        form.setScreen(screen);
        form.move(screen->geometry().topLeft());
      }
      form.resize(size);
      form.show();
      QApplication::processEvents();
      // The whole screen but for the borders the window keeps inside it.
      if (screen)
        EXPECT_TRUE(form.width() > size.width() - 16 && form.height() > size.height() - 48 &&
                    form.width() <= size.width() && form.height() <= size.height())
            << "the window stands " << form.width() << " x " << form.height() << " on its screen";
      // The module's texts from the start: what the frames compute and show reads them as the
      // program does.
      const std::vector<std::string> missing = companiontest::InstallCompanionTexts(VELT_BIN_DIR, module);
      if (!missing.empty() && missing.front().find('/') != std::string::npos) {
        companiontest::RemoveCompanionTexts();
        FAIL() << "the companion " << missing.front() << " cannot be read";
      }
      std::string report;
      bool opened = false;
      try {
        opened = form.LoadFromFile(file.string());
        if (opened) {
          QApplication::processEvents();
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
      EXPECT_TRUE(opened) << "the job does not open";
      if (opened) {
        EXPECT_FALSE(report.empty()) << "no report";
        EXPECT_FALSE(ShowsNoNumber(report)) << "the report shows a value that is no number";
        for (const net::TNetValue& value : job.Values) EXPECT_EQ(net::CheckValue(report, value), "");
        for (const std::string& line : job.Lines) EXPECT_NE(report.find(line), std::string::npos) << line;
      }
      if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > partsBefore) {
        std::string shown;
        for (const std::string& text : messages.Texts) shown += "  \"" + text + "\"\n";
        ADD_FAILURE() << "the messages:\n" << shown << "the report:\n" << report;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ResultNet, ::testing::ValuesIn(ReportPrograms()),
                         [](const ::testing::TestParamInfo<TSweepProgram>& P) { return std::string(P.param.Launcher); });

}  // namespace
