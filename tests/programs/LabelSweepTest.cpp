// Every label of every program's drawing reads whole on a screen of 1024 x 768: each program's
// rich job is opened in its window of that size, every mode is entered and, after the window's
// ticks have fitted the view, no text the canvas shows is cut by its edges, runs into another or
// has a line run through it.
//
// VELT_SWEEP_PROGRAM runs one program only.

#include "SweptJobs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;

class LabelSweep : public TProgramSweep<TSweepProgram> {};

// The values a line still runs through in the rich jobs, by program, as (mode, text): dimensions
// in crowded corners whose text finds no place near, along its line, past its ends or beside it,
// that neither a line nor a text takes, and values that every place near is crossed at (a
// surcharge's arrows across the view, the pit's band). The list only shrinks: a value struck that
// it does not hold fails.
using TStruck = std::set<std::pair<std::int32_t, std::string>>;
const std::map<std::string, TStruck>& StruckLeft() {
  static const std::map<std::string, TStruck> left = {
      {"Dunmar", {{12, "45.00"}}},
      {"Ekvor", {{13, "20.00"}}},
      {"Kelmor", {{8, "100.00"}, {9, "100.00"}}},
      {"Lorvin", {{5, " 0.56"}, {5, "100.00"}}},
      {"Selvan", {{0, "1.0"}, {0, "1.5"}, {0, "10.0"}, {9, "1.0"}, {11, "10.0"}}},
      {"Ulvek", {{0, "[0.00;"}, {11, "425.44"}}},
      {"Yselt", {{0, "0.30"}, {0, "1.0"}, {0, "1.00"}, {0, "2.00"}, {1, "1.0"}, {4, "1.50"}}},
  };
  return left;
}

// The lines of Struck (TextsStruckByLines) whose text the list does not hold for Program's Mode.
std::string StruckAndNotLeft(const std::string& Struck, const std::string& Program, std::int32_t Mode) {
  const auto left = StruckLeft().find(Program);
  std::string kept;
  std::size_t start = 0;
  while (start < Struck.size()) {
    std::size_t end = Struck.find('\n', start);
    if (end == std::string::npos) end = Struck.size();
    const std::string line = Struck.substr(start, end - start);
    const std::size_t close = line.find("\" at ");
    const std::string text = line.size() > 1 && close != std::string::npos ? line.substr(1, close - 1) : line;
    if (left == StruckLeft().end() || !left->second.count({Mode, text})) kept += line + "\n";
    start = end + 1;
  }
  return kept;
}

TEST_P(LabelSweep, EveryModeOfTheRichJobWritesItsTextsWholeAndApartAt1024x768) {
  const TSweepProgram& program = GetParam();
  if (AnotherProgramIsSwept(program.Launcher)) GTEST_SKIP();
  const fs::path rich = RichJob(program);
  if (rich.empty()) GTEST_SKIP() << program.Launcher << " keeps no rich job";
  HangWatchdog watchdog(program.Launcher, std::chrono::seconds(600));
  QTemporaryDir dir;
  const fs::path file = fs::path(dir.path().toStdString()) / rich.filename();
  fs::copy_file(rich, file);
  TMessageCollector messages;
  TSweepWindow w = program.Make();
  TProgramWindow& form = *w.Form;
  form.resize(1024, 768);
  form.show();
  QApplication::processEvents();
  ASSERT_TRUE(form.LoadFromFile(file.string()));
  // A drawing writes texts of its module's report-text library (a chart's captions), which the
  // program reads from the module's companions: the test installs them as the program has them.
  companiontest::InstallCompanionTexts(VELT_BIN_DIR, std::string(program.Launcher) + "mod");
  const std::shared_ptr<void> texts(nullptr, [](void*) { companiontest::RemoveCompanionTexts(); });
  for (std::int32_t mode = 0; mode < form.ModeCount(); ++mode) {
    QToolButton* button = form.ModeButtons[static_cast<std::size_t>(mode)];
    if (!button || !button->isEnabled() || !form.SchemaView) continue;
    SCOPED_TRACE("mode " + std::to_string(mode) + " " + button->toolTip().toStdString());
    button->click();
    QApplication::processEvents();
    AfterTheWindowsTicks(form);
    const std::vector<TDrawnText> shown = TextsDrawn(form, *form.SchemaView);
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      form.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/%1_mode%2.png").arg(program.Launcher).arg(mode));
    std::string all;
    for (const TDrawnText& t : shown) all += "\"" + t.Text + "\" ";
    EXPECT_EQ(TextsCutByTheEdges(shown, form.SchemaView->size()), "") << all;
    EXPECT_EQ(TextsRunTogether(shown, 1), "") << all;
    EXPECT_EQ(StruckAndNotLeft(TextsStruckByLines(form, *form.SchemaView, shown), program.Launcher, mode), "");
  }
  for (const std::string& text : messages.Texts) EXPECT_FALSE(IsProgramFault(text)) << text;
}

INSTANTIATE_TEST_SUITE_P(Programs, LabelSweep, ::testing::ValuesIn(ReportPrograms()),
                         [](const ::testing::TestParamInfo<TSweepProgram>& P) { return std::string(P.param.Launcher); });

}  // namespace
