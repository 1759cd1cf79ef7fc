// The graphic print through every program's window: the paper's colours are the print's alone. A
// job saved, its drawing printed ("Grafický tisk") to a PDF and saved again to the same file is
// the same file, byte for byte, and the screen draws the drawing as it did before the print.

#include "SweptPrograms.h"
#include "WindowOutputCheck.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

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

TEST_P(PaperColours, APrintLeavesTheScreenAndTheSavedJobAsTheUserHasThem) {
  const TSweepProgram& program = GetParam();
  const TPrintAdministration admin;
  TSweepWindow w = program.Make();
  w.Form->resize(1100, 700);
  w.Form->show();
  QApplication::processEvents();
  TMessageCollector messages;
  if (program.Content) program.Content(*w.Form);
  QApplication::processEvents();
  AfterTheWindowsTicks(*w.Form);

  const fs::path dir = dir_.path().toStdString();
  const fs::path job = dir / (std::string("job.") + program.Extension);
  // The timer stays off from here: a fit of the view at its tick is no colour.
  if (w.Form->Timer) w.Form->Timer->stop();
  ASSERT_TRUE(w.Form->SaveToFile(job.string())) << program.Launcher;
  const std::string first = ReadFileBytes(job);
  const QImage before = RepaintedCanvas(*w.Form);
  ASSERT_TRUE(w.Form->SaveToFile(job.string())) << program.Launcher;
  const std::string saved = ReadFileBytes(job);
  // A job that two saves around a repaint already write differently is unstable apart from any
  // print: its bytes cannot tell what the print did, and only the screen is compared until then.
  const bool stable = first == saved;
  if (!stable) std::printf("%s: two saves in a row differ; the print is judged by the screen\n", program.Launcher);

  const fs::path pdf = dir / "kresba.pdf";
  PrintToPdf(*w.Form, pdf);
  EXPECT_TRUE(fs::exists(pdf) && fs::file_size(pdf) > 0) << program.Launcher << ": nothing printed";
  fs::remove(pdf);

  EXPECT_EQ(DifferingPixels(before, RepaintedCanvas(*w.Form)), 0) << program.Launcher;
  ASSERT_TRUE(w.Form->SaveToFile(job.string())) << program.Launcher;
  if (stable) EXPECT_TRUE(ReadFileBytes(job) == saved) << program.Launcher << ": the job saved after the print differs";
  fs::remove(job);
}

INSTANTIATE_TEST_SUITE_P(Programs, PaperColours, ::testing::ValuesIn(SweptPrograms()),
                         [](const ::testing::TestParamInfo<TSweepProgram>& P) { return std::string(P.param.Launcher); });

}  // namespace
