#pragma once
// The jobs the sweeps through every program's window run: each program's new job with the sweeps'
// content, every file of its tests' data folder that its window opens, and jobs whose results and
// designs reach what a new job does not; and every mode of a window entered as the user enters it.
// Built the ways SweptPrograms.h is.

#include "HangWatchdog.h"
#include "KVGuardedApp.h"
#include "KVSysUtils.h"
#include "QL_Norma.h"
#include "SweptPrograms.h"
#include "WindowOutputCheck.h"
#if !defined(VELT_SWEEP_FEM) && !defined(VELT_SWEEP_TERRAIN) && !defined(VELT_SWEEP_STAB)
#include "IlvarTestSupport.h"
#include "ZirerZ_Main.h"
#endif

#include <QApplication>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;

// A job of a program: its name in a failure and what puts it into the program's shown window
// (false: the window refused it, and it is no job of this sweep).
struct TReportJob {
  std::string Name;
  std::function<bool(TProgramWindow&)> Put;
  // The edition's country the job runs in; 0: the home edition's.
  std::int32_t Country = 0;
};

// Opens File of a test's data folder in W through the job file Job: a job file as it is; a
// document stream, or a data file of the document alone (as the fuzzers keep them), in the place of
// the new job's document among what the window saves with it. False when the window refuses it.
bool OpenTestsDataFile(TProgramWindow& W, const fs::path& File, const fs::path& Job) {
  const std::string bytes = ReadFileBytes(File);
  const bool dataFile = bytes.rfind("VELT DATA FILE", 0) == 0;
  bool opened = false;
  if (dataFile) {
    WriteFileBytes(Job, bytes);
    opened = W.LoadFromFile(Job.string());
  }
  if (!opened && W.Document() && W.SaveToFile(Job.string())) {
    const std::string saved = ReadFileBytes(Job);
    // Where the saved document ends: read back, as the window reads it.
    TMemoryStream in;
    in.WriteBuffer(saved.data(), static_cast<std::int64_t>(saved.size()));
    in.SetPosition(kDataFileHeaderSize);
    std::size_t end = 0;
    try {
      ReadObject(in, 0);
      end = static_cast<std::size_t>(in.GetPosition());
    } catch (const std::exception&) {
    }
    if (end > 0) {
      WriteFileBytes(Job, WithFittedChecksum(saved.substr(0, kDataFileHeaderSize) +
                                             (dataFile ? bytes.substr(kDataFileHeaderSize) : bytes) + saved.substr(end)));
      opened = W.LoadFromFile(Job.string());
    }
  }
  std::error_code ec;
  fs::remove(Job, ec);
  return opened;
}

#if !defined(VELT_SWEEP_FEM) && !defined(VELT_SWEEP_TERRAIN) && !defined(VELT_SWEEP_STAB)
// The abutment of reinforced concrete of class 250, inside the tables of the allowable-stress
// checks: designs of every horizontal section, reinforced and plain, in each construction state,
// and an overall verification under a bridge reaction. Norma is the design standard of the checks
// outside the home edition (3: the road-bridge standard).
bool DesignedAbutment(TProgramWindow& W, std::int32_t Norma) {
  auto doc = std::make_unique<TVizivBase>();
  doc->Norma = Norma;
  TQlMaterial& material = doc->GetMaterial();
  MatchMaterialToNorma(material.Beton, Norma);
  MatchMaterialToNorma(material.OcelPodelna, Norma);
  yselttest::AddSoil(*doc, 30, 0, true);
  doc->JobName = "Opěra";
  doc->GetVizivMaterial().TridaBetonu = doc->GetVizivMaterial().TridaBetonu2 = 250;
  doc->GetZatizeni().Stale_Svis = 500;
  TVizivFaze& stage = *doc->GetAktVizivFaze();
  for (std::int32_t state = 0; state <= 2; ++state) {
    auto* check = new TVizivPosouzeni;
    check->StavebniStav = state;
    check->Checks = report::CoVeltMemVystupChecks::Create();
    stage.GetVizivPosouzeni().Add(check);
    for (std::int32_t place : {TVizivDimenzace::kZavernaZidka, TVizivDimenzace::kPracovniSpara, TVizivDimenzace::kDrik,
                               TVizivDimenzace::kVystupek})
      for (bool reinforced : {true, false}) {
        auto* design = new TVizivDimenzace;
        design->Misto = place;
        design->StavebniStav = state;
        design->Vyztuzeni = reinforced;
        design->Hloubka = 2;
        stage.GetDimenzace().Add(design);
      }
  }
  As<viziv::TForm_Main>(W).SetDocument(std::move(doc));
  return true;
}

// The anchored sheeting wall of the tests' data under an active pressure the user gives by points.
bool AnchoredWallUnderAGivenPressure(TProgramWindow& W, const fs::path& Job) {
#if defined(VELT_SOURCE_DIR)
  if (!OpenTestsDataFile(W, VELT_SOURCE_DIR "/tests/programs/Wermit/data/fuzz-document/anchored.dat", Job)) return false;
#endif
  auto* doc = dynamic_cast<TZar1Base*>(W.Document());
  if (!doc) return false;
  TZar1ZadanyTlak& given = doc->GetZadanyTlak();
  given.Zadany = true;
  TXYPtList points;
  for (const TXYPt p : {TXYPt{0, 0}, TXYPt{3, 12}, TXYPt{6, 25}}) points.Add(p);
  given.GetBody().InsertXYPtList(points);
  return true;
}
#endif

// The job sweeps' programs, and those whose windows they leave out.
const std::vector<TSweepProgram>& ReportPrograms() {
  static const std::vector<TSweepProgram> programs = [] {
    std::vector<TSweepProgram> all = SweptPrograms();
#if defined(VELT_SWEEP_STAB)
    all.push_back({"Falvin", "qst", WindowOf<stab::TForm_Main, TFalvinTexts>("Falvin", {"VELT", "Falvin", "VELT Falvin", "1.0.0.0"})});
#elif !defined(VELT_SWEEP_FEM) && !defined(VELT_SWEEP_TERRAIN)
    all.push_back({"Ilvar", "qtl", WindowOf<zirer::TForm_Main, ilvartest::CzechTexts>("Ilvar", {"VELT", "Ilvar", "VELT Ilvar", "1.0.0.0"})});
#endif
    return all;
  }();
  return programs;
}

// The jobs that a program's new job and its tests' data leave without texts of their results.
std::vector<TReportJob> ComputedJobs(const std::string& Launcher, const fs::path& Job) {
#if !defined(VELT_SWEEP_FEM) && !defined(VELT_SWEEP_TERRAIN) && !defined(VELT_SWEEP_STAB)
  if (Launcher == "Wermit")
    return {{"the anchored wall under a given pressure", [Job](TProgramWindow& W) { return AnchoredWallUnderAGivenPressure(W, Job); }}};
  // The walls verified as a whole, so that their verification records hold a check report.
  if (Launcher == "Corvel" || Launcher == "Dunmar" || Launcher == "Ekvor")
    return {{"the wall verified", [](TProgramWindow& W) {
               WallContent(W);
               return true;
             }}};
  if (Launcher == "Yselt")
    return {{"the abutment designed in class 250", [](TProgramWindow& W) { return DesignedAbutment(W, 0); }},
            {"the abutment designed by the road-bridge standard abroad",
             [](TProgramWindow& W) { return DesignedAbutment(W, 3); }, 8611}};
#endif
  (void)Launcher;
  (void)Job;
  return {};
}

#if defined(VELT_SOURCE_DIR)
// A program's tests' data folder.
[[maybe_unused]] fs::path DataFolder(const TSweepProgram& Program) {
  return fs::path(VELT_SOURCE_DIR) / "tests/programs" / Program.Launcher / "data";
}
// The rich job: the file "rich" of the data folder, whatever its extension (its program's job
// extension, or the one its program's users know it by); none: an empty path.
[[maybe_unused]] fs::path RichJob(const TSweepProgram& Program) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (auto it = fs::directory_iterator(DataFolder(Program), ec); !ec && it != fs::directory_iterator(); ++it)
    if (it->is_regular_file() && it->path().stem() == "rich") found.push_back(it->path());
  std::sort(found.begin(), found.end());
  return found.empty() ? fs::path() : found.front();
}
#endif

// The program's jobs: its new job with the sweeps' content, every file of its tests' data folder
// that the window opens, and the computed jobs above. Dir holds the files opened.
std::vector<TReportJob> JobsOf(const TSweepProgram& Program, const fs::path& Dir) {
  std::vector<TReportJob> jobs;
  const fs::path job = Dir / (std::string("job.") + Program.Extension);
  jobs.push_back({"the new job", [content = Program.Content](TProgramWindow& W) {
                    if (content) content(W);
                    return true;
                  }});
#if defined(VELT_SOURCE_DIR)
  const fs::path data = fs::path(VELT_SOURCE_DIR) / "tests/programs" / Program.Launcher / "data";
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(data, ec); !ec && it != fs::recursive_directory_iterator(); ++it)
    if (it->is_regular_file()) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files)
    jobs.push_back({fs::relative(file, data).string(), [file, job](TProgramWindow& W) { return OpenTestsDataFile(W, file, job); }});
#endif
  for (TReportJob& computed : ComputedJobs(Program.Launcher, job)) jobs.push_back(std::move(computed));
  return jobs;
}

// Every mode the window offers entered as the user enters it, each drawn; what a mode refuses
// with is shown as the program's application shows what its commands raise.
[[maybe_unused]] void EnterEveryMode(TProgramWindow& Form) {
  for (std::int32_t mode = 0; mode < Form.ModeCount(); ++mode) {
    QToolButton* button = Form.ModeButtons[static_cast<std::size_t>(mode)];
    if (!button || !button->isEnabled()) continue;
    try {
      button->click();
      QApplication::processEvents();
      RepaintedCanvas(Form);
    } catch (const std::exception& e) {
      ShowUncaughtError(e.what());
    }
  }
}

// Each job of Program put into the program's shown window, under a watchdog, in its edition's
// country, with the messages the window shows collected; Body(Where, Form, Messages) answers
// whether the job counts, Where naming the program and the job in a failure. With Printing the print administration stands for the window's life. Answers how
// many jobs counted.
template <class Run>
int SweepJobsShown(const TSweepProgram& Program, const fs::path& Dir, bool Printing, Run&& Body) {
  int counted = 0;
  for (const TReportJob& job : JobsOf(Program, Dir)) {
    SCOPED_TRACE(job.Name);
    // A job takes seconds; minutes are a hang.
    const std::string where = std::string(Program.Launcher) + ", " + job.Name;
    HangWatchdog watchdog(where, std::chrono::seconds(600));
    TMessageCollector messages;
    const std::int32_t home = GetAppCountry();
    const std::shared_ptr<void> country(nullptr, [home](void*) { SetAppCountry(home); });
    if (job.Country) SetAppCountry(job.Country);
    std::optional<TPrintAdministration> printing;
    if (Printing) printing.emplace();
    TSweepWindow w = Program.Make();
    TProgramWindow& form = *w.Form;
    form.resize(1024, 768);
    form.show();
    QApplication::processEvents();
    if (!job.Put(form)) continue;
    QApplication::processEvents();
    counted += Body(where, form, messages) ? 1 : 0;
  }
  return counted;
}

}  // namespace
