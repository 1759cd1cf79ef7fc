// The graphic print through every program's window: the paper's colours are the print's alone.
// The drawing of every mode printed ("Grafický tisk") to a PDF, the screen draws it as it did
// before the print, and the job saved afterwards is the file the same walk saved without printing,
// byte for byte.

#include "SweptPrograms.h"
#include "WindowOutputCheck.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;

class PaperColours : public TProgramSweep<TSweepProgram> {
 protected:
  QTemporaryDir dir_;
};

// Pixels in which two pictures of the canvas differ; all of them when their sizes differ.
int DifferingPixels(const QImage& A, const QImage& B) {
  if (A.size() != B.size()) return A.width() * A.height() + B.width() * B.height();
  int n = 0;
  for (int y = 0; y < A.height(); ++y)
    for (int x = 0; x < A.width(); ++x) n += A.pixel(x, y) != B.pixel(x, y);
  return n;
}

// The modes whose buttons are enabled, the one shown last: a walk through them ends where it began.
// A window of no such modes (one that switches its drawings itself) has its shown drawing alone,
// given as -1.
std::vector<std::int32_t> ModesEndingInTheShownOne(TProgramWindow& Form) {
  const std::int32_t shown = Form.CurrentMode();
  const bool own = shown >= 0 && shown < Form.ModeCount();
  std::vector<std::int32_t> modes;
  for (std::int32_t mode = 0; own && mode < Form.ModeCount(); ++mode) {
    QToolButton* button = Form.ModeButtons[static_cast<std::size_t>(mode)];
    if (button && button->isEnabled() && mode != shown) modes.push_back(mode);
  }
  modes.push_back(own ? shown : -1);
  return modes;
}

TEST_P(PaperColours, APrintLeavesTheScreenAndTheSavedJobAsTheUserHasThem) {
  const TSweepProgram& program = GetParam();
  const TPrintAdministration admin;
  TSweepWindow w = Shown(program);
  TMessageCollector messages;
  if (program.Content) program.Content(*w.Form);
  QApplication::processEvents();
  AfterTheWindowsTicks(*w.Form);
  // The timer stays off from here: a fit of the view at its tick is no colour.
  if (w.Form->Timer) w.Form->Timer->stop();

  const fs::path dir = dir_.path().toStdString();
  const fs::path job = dir / (std::string("job.") + program.Extension);
  const fs::path pdf = dir / "kresba.pdf";
  // The drawings of Modes entered and drawn, each printed or not; the job saved at the end.
  const auto walk = [&](const std::vector<std::int32_t>& Modes, bool Print) {
    for (std::int32_t mode : Modes) {
      if (mode >= 0 && mode != w.Form->CurrentMode()) w.Form->ModeClick(mode);
      QApplication::processEvents();
      const QImage before = RepaintedCanvas(*w.Form);
      if (!Print) continue;
      PrintToPdf(*w.Form, pdf);
      EXPECT_TRUE(fs::exists(pdf) && fs::file_size(pdf) > 0)
          << program.Launcher << ", mode " << mode << ": nothing printed";
      fs::remove(pdf);
      EXPECT_EQ(DifferingPixels(before, RepaintedCanvas(*w.Form)), 0)
          << program.Launcher << ", mode " << mode << ": the screen's drawing changed by the print";
    }
    EXPECT_TRUE(w.Form->SaveToFile(job.string())) << program.Launcher;
    return ReadFileBytes(job);
  };
  // The same walk without printing, then with: the two saves are alike. A walk that the job does
  // not survive unchanged even without a print cannot tell what the print did by the job's bytes:
  // its print is judged by the screen alone.
  const auto compare = [&](const std::vector<std::int32_t>& Modes, const char* What) {
    const std::string first = walk(Modes, false);
    const std::string saved = walk(Modes, false);
    const bool stable = first == saved;
    if (!stable)
      std::printf("%s, %s: two saves without a print differ; judged by the screen\n", program.Launcher, What);
    const std::string printed = walk(Modes, true);
    if (stable)
      EXPECT_TRUE(printed == saved) << program.Launcher << ", " << What << ": the job saved after the print differs";
  };
  // The drawing shown ("Aktuální pohled"), then the drawing of every mode, the shown one last.
  compare({-1}, "the shown drawing");
  compare(ModesEndingInTheShownOne(*w.Form), "every mode");
  fs::remove(job);
}

INSTANTIATE_TEST_SUITE_P(Programs, PaperColours, ::testing::ValuesIn(SweptPrograms()),
                         [](const ::testing::TestParamInfo<TSweepProgram>& P) { return std::string(P.param.Launcher); });

}  // namespace
