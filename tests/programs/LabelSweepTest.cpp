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
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;

class LabelSweep : public TProgramSweep<TSweepProgram> {};

TEST_P(LabelSweep, EveryModeOfTheRichJobWritesItsTextsWholeAndApartAt1024x768) {
  const TSweepProgram& program = GetParam();
  if (AnotherProgramIsSwept(program.Launcher)) GTEST_SKIP();
  const fs::path rich = fs::path(VELT_SOURCE_DIR) / "tests/programs" / program.Launcher / "data" /
                        (std::string("rich.") + program.Extension);
  if (!fs::exists(rich)) GTEST_SKIP() << program.Launcher << " keeps no rich job";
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
    EXPECT_EQ(TextsStruckByLines(form, *form.SchemaView, shown), "");
  }
  for (const std::string& text : messages.Texts) EXPECT_FALSE(IsProgramFault(text)) << text;
}

INSTANTIATE_TEST_SUITE_P(Programs, LabelSweep, ::testing::ValuesIn(ReportPrograms()),
                         [](const ::testing::TestParamInfo<TSweepProgram>& P) { return std::string(P.param.Launcher); });

}  // namespace
