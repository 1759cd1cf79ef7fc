// A sweep of damaged job files through every program's window: each program's new job, written by
// its own save path, damaged at a stride over its body (JobFileRun.h) and opened through the file
// side. A damage is refused with one message of the system's, or it opens, every mode is entered
// and drawn, the text output printed, and the job saved, reopened and saved again to the same
// bytes; nothing hangs and no failure of the program's own is shown.
//
// VELT_SWEEP_STEP sets the stride (1: every offset); VELT_SWEEP_PROGRAM runs one program only.

#include "JobFileRun.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"

#include "BelmorTestSupport.h"
#include "CorvelTestSupport.h"
#include "DS_Form_Main.h"
#include "DUvuZ_Main.h"
#include "DediraTestSupport.h"
#include "DediraZ_Main.h"
#include "Dud2Z_Main.h"
#include "DunmarTestSupport.h"
#include "EkvorTestSupport.h"
#include "KelmorTestSupport.h"
#include "LorvinTestSupport.h"
#include "MPZ_Main.h"
#include "PileTestSupport.h"
#include "RIvoZ_Main.h"
#include "RodidZ_Main.h"
#include "SelvanTestSupport.h"
#include "UlvekTestSupport.h"
#include "VAdaZ_Main.h"
#include "VizivZ_Main.h"
#include "VoviZ_Main.h"
#include "VudidZ_Main.h"
#include "YseltTestSupport.h"
#include "Zar1Z_Main.h"
#include "ZaruroZ_Main.h"
#include "ZarvokTestSupport.h"
#include "ZiviraZ_Main.h"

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

// A program's window as its tests make it, with what the program's start-up would have installed
// (its report texts) for the window's life.
struct TSweepWindow {
  std::shared_ptr<void> Texts;
  std::unique_ptr<TProgramWindow> Form;
};

struct TSweepProgram {
  const char* Launcher;
  const char* Extension;
  std::function<TSweepWindow()> Make;
};

template <class Form, class Texts = int>
std::function<TSweepWindow()> WindowOf(const char* Launcher, TModuleVersionInfo Info) {
  return [Launcher, Info] {
    SetModuleVersionInfo(Info);
    SetCommandLineArgs({Launcher});
    TSweepWindow w;
    w.Texts = std::make_shared<Texts>();
    w.Form = std::make_unique<Form>();
    return w;
  };
}

const std::vector<TSweepProgram>& SweptPrograms() {
  static const std::vector<TSweepProgram> programs = {
      {"Pelvar", "fds", WindowOf<plate::TForm_Main>("Pelvar", {"VELT", "Pelvar", "VELT Pelvar", "1.0.0.0"})},
      {"Vandor", "qno",
       WindowOf<dedira::TForm_Main, dediratest::CzechTexts>("Vandor", {"VELT", "Dedira", "VELT Dedira", "1.0.0.0"})},
      {"Selvan", "qp2",
       WindowOf<selvan::TForm_Main, selvantest::CzechTexts>("Selvan", {"VELT", "Selvan", "VELT Selvan", "1.0.0.0"})},
      {"Belmor", "qtz",
       WindowOf<rivo::TForm_Main, belmortest::CzechTexts>("Belmor", {"VELT", "RIvo", "VELT RIvo", "1.0.0.0"})},
      {"Corvel", "quz",
       WindowOf<duvu::TForm_Main, corveltest::CzechTexts>("Corvel", {"VELT", "DUvu", "VELT DUvu", "1.0.0.0"})},
      {"Dunmar", "qga",
       WindowOf<zaruro::TForm_Main, dunmartest::CzechTexts>("Dunmar", {"VELT", "Zaruro", "VELT Zaruro", "1.0.0.0"})},
      {"Ekvor", "qpz", WindowOf<vada::TForm_Main, ekvortest::CzechTexts>("Ekvor", {"VELT", "VAda", "VELT VAda", "1.0.0.0"})},
      {"Lorvin", "qvy",
       WindowOf<rodid::TForm_Main, lorvintest::CzechTexts>("Lorvin", {"VELT", "Rodid", "VELT Rodid", "1.0.0.0"})},
      {"Kelmor", "qmp",
       WindowOf<mp::TForm_Main, kelmortest::CzechTexts>("Kelmor",
                                                        {"VELT", "Zurudedoder", "VELT Zurudedoder", "1.0.0.0"})},
      {"Tormel", "qpi",
       WindowOf<pilota::TForm_Main, piletest::CzechTexts>("Tormel", {"VELT", "Pilota", "VELT Pilota", "1.0.0.0"})},
      {"Ulvek", "qhr", WindowOf<vovi::TForm_Main, ulvektest::CzechTexts>("Ulvek", {"VELT", "Vovi", "VELT Vovi", "1.0.0.0"})},
      {"Yselt", "qop",
       WindowOf<viziv::TForm_Main, yselttest::CzechTexts>("Yselt", {"VELT", "Vozav", "VELT Vozav", "1.0.0.0"})},
      {"Zarvok", "qpa",
       WindowOf<footing::TForm_Main, zarvoktest::CzechTexts>("Zarvok", {"VELT", "Vudid", "VELT Vudid", "1.0.0.0"})},
      {"Wermit", "qp1", WindowOf<wermit::TForm_Main>("Wermit", {"VELT", "Wermit", "VELT Wermit", "1.0.0.0"})},
  };
  return programs;
}

// Programs whose readers are being mended elsewhere: their damaged jobs still end in failures of
// the program's own, so their sweeps are reported, not required, until then.
bool Pending(const std::string& Launcher) {
  static const std::vector<std::string> pending = {};
  return std::find(pending.begin(), pending.end(), Launcher) != pending.end();
}

class JobFileSweep : public ::testing::TestWithParam<TSweepProgram> {
 protected:
  void SetUp() override {
    setenv("VELT_REGISTRY_DIR", registry_.filePath(QStringLiteral("registry")).toLocal8Bit().constData(), 1);
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void TearDown() override {
    SetCommandLineArgs({});
    unsetenv("VELT_REGISTRY_DIR");
  }
  QTemporaryDir registry_, dir_;
};

TEST_P(JobFileSweep, DamagedJobsAreRefusedWithOneMessageOrRunWhole) {
  const TSweepProgram& program = GetParam();
  if (const char* only = std::getenv("VELT_SWEEP_PROGRAM"); only && program.Launcher != std::string(only))
    GTEST_SKIP();
  TSweepWindow w = program.Make();
  w.Form->resize(1100, 700);
  w.Form->show();
  QApplication::processEvents();
  const fs::path dir = dir_.path().toStdString();
  std::string seed;
  {
    TMessageCollector messages;
    const fs::path file = dir / (std::string("seed.") + program.Extension);
    ASSERT_TRUE(w.Form->SaveToFile(file.string()));
    seed = ReadFileBytes(file);
    fs::remove(file);
    for (const std::string& text : messages.Texts) EXPECT_FALSE(IsProgramFault(text)) << text;
  }
  ASSERT_GT(seed.size(), static_cast<std::size_t>(kDataFileHeaderSize));
  // The seed itself runs whole.
  EXPECT_EQ(RunJobFile(*w.Form, dir, program.Extension, seed).Failure, "");
  const TSweepRun sweep = RunSweep(*w.Form, dir, program.Extension, seed);
  if (Pending(program.Launcher)) {
    for (const std::string& failure : sweep.Failures) std::printf("pending %s: %s\n", program.Launcher, failure.c_str());
  } else {
    for (const std::string& failure : sweep.Failures) ADD_FAILURE() << failure;
  }
  EXPECT_GT(sweep.Opened, 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, JobFileSweep, ::testing::ValuesIn(SweptPrograms()),
                         [](const ::testing::TestParamInfo<TSweepProgram>& P) { return std::string(P.param.Launcher); });

}  // namespace
