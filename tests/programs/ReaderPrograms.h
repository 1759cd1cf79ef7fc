#pragma once
// The programs the reader sweeps go through, each from the job its window is seeded with: its new
// job (or the content its job sweep puts in), and for the programs on a soil profile also a job
// with a soil in it, whose analyses open; a few programs also from a job of their tests.

#include "SweptPrograms.h"

#if !defined(VELT_SWEEP_FEM) && !defined(VELT_SWEEP_TERRAIN) && !defined(VELT_SWEEP_STAB)
#include "IlvarTestSupport.h"
#include "ZirerZ_Main.h"
#endif

#include <QApplication>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::test;

// A program swept from its new job (or the content its sweeps put in), or from a job that holds
// more, so that the frames of its analyses open: Variant names the latter.
struct TReaderProgram {
  TSweepProgram Program;
  const char* Variant = nullptr;
};

#if defined(VELT_SWEEP_STAB)
// The slope-stability program's classes, which its module registers at its start.
struct TStabClasses {
  TStabClasses() { velt::stab::RegisterStabClasses(); }
};
#endif

// A job of the tests' own, read as the user opens it.
[[maybe_unused]] std::function<void(TProgramWindow&)> JobFile(const char* Path) {
  return [Path](TProgramWindow& W) {
    TMessageCollector messages;
    EXPECT_TRUE(W.LoadFromFile(std::string(VELT_SOURCE_DIR "/") + Path)) << Path;
  };
}

const std::vector<TReaderProgram>& ReaderPrograms() {
  static const std::vector<TReaderProgram> programs = [] {
    std::vector<TReaderProgram> list;
    for (const TSweepProgram& p : SweptPrograms()) list.push_back({p});
    const auto with = [&](const char* Variant, std::function<void(TProgramWindow&)> Content) {
      TSweepProgram p = list.back().Program;
      p.Content = std::move(Content);
      list.push_back({p, Variant});
    };
#if defined(VELT_SWEEP_STAB)
    list.push_back({{"Falvin", "qst",
                     WindowOf<stab::TForm_Main, TStabClasses>("Falvin", {"VELT", "Roda", "VELT Roda", "1.0.0.0"})}});
    with("job", JobFile("tests/programs/Falvin/data/fuzz/job.qst"));
#elif !defined(VELT_SWEEP_FEM) && !defined(VELT_SWEEP_TERRAIN)
    list.push_back({{"Ilvar", "qtl",
                     WindowOf<zirer::TForm_Main, ilvartest::CzechTexts>("Ilvar",
                                                                        {"VELT", "Zirer", "VELT Zirer", "1.0.0.0"})}});
    with("job", JobFile("tests/programs/Ilvar/data/fuzz/job.qtl"));
    with("one_soil", OneSoilContent);
    // The programs on a soil profile with a soil in it.
    for (TSweepProgram p : SweptPrograms()) {
      const std::string launcher = p.Launcher;
      if (p.Content || launcher == "Pelvar" || launcher == "Vandor") continue;
      p.Content = launcher == "Kelmor" ? MicropileContent : OneSoilContent;
      list.push_back({p, "one_soil"});
    }
#endif
    return list;
  }();
  return programs;
}

std::string NameOf(const TReaderProgram& P) {
  return P.Program.Launcher + (P.Variant ? "_" + std::string(P.Variant) : std::string());
}

[[maybe_unused]] void PrintTo(const TReaderProgram& P, std::ostream* Out) { *Out << NameOf(P); }

// The program's window, shown, with its seed's content put in.
[[maybe_unused]] TSweepWindow ShownWithContent(const TSweepProgram& Program) {
  TSweepWindow w = Shown(Program);
  if (Program.Content) {
    TMessageCollector messages;
    Program.Content(*w.Form);
    QApplication::processEvents();
  }
  return w;
}

}  // namespace
