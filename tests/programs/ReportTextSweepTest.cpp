// Every report of every program reads whole: each program's jobs (its new job, the jobs of its
// tests' data folder that open, and jobs whose results and designs write the texts a new job does
// not reach) are opened in its window, every mode is entered so that what the modes compute is in,
// and the whole report, every section ticked, is written with the report texts the program's
// module carries in its built companions. No line of it may read "(No Index text": a text id the
// module's Czech report-text library lacks, which the program would print as it stands.
//
// VELT_SWEEP_PROGRAM runs one program only.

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
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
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
  if (Launcher == "Yselt")
    return {{"the abutment designed in class 250", [](TProgramWindow& W) { return DesignedAbutment(W, 0); }},
            {"the abutment designed by the road-bridge standard abroad",
             [](TProgramWindow& W) { return DesignedAbutment(W, 3); }, 8611}};
#endif
  (void)Launcher;
  (void)Job;
  return {};
}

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
void EnterEveryMode(TProgramWindow& Form) {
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

// The lines of Text that hold a missing text.
std::vector<std::string> LinesWithMissingTexts(const std::string& Text) {
  std::vector<std::string> lines;
  for (std::size_t at = Text.find("(No Index text"); at != std::string::npos;) {
    const std::size_t from = Text.rfind('\n', at), to = Text.find('\n', at);
    lines.push_back(Text.substr(from == std::string::npos ? 0 : from + 1,
                                to == std::string::npos ? std::string::npos : to - from - 1));
    at = to == std::string::npos ? to : Text.find("(No Index text", to);
  }
  return lines;
}

class ReportTextSweep : public TProgramSweep<TSweepProgram> {};

TEST_P(ReportTextSweep, EveryReportOfEveryJobHasEveryText) {
  const TSweepProgram& program = GetParam();
  if (const char* only = std::getenv("VELT_SWEEP_PROGRAM"); only && program.Launcher != std::string(only))
    GTEST_SKIP();
  const std::string module = std::string(program.Launcher) + "mod";
  int reported = 0;
  QTemporaryDir dir;
  for (const TReportJob& job : JobsOf(program, dir.path().toStdString())) {
    SCOPED_TRACE(job.Name);
    // A job takes seconds; minutes are a hang.
    HangWatchdog watchdog(std::string(program.Launcher) + ", " + job.Name, std::chrono::seconds(600));
    TMessageCollector messages;
    const std::int32_t home = GetAppCountry();
    const std::shared_ptr<void> country(nullptr, [home](void*) { SetAppCountry(home); });
    if (job.Country) SetAppCountry(job.Country);
    TSweepWindow w = program.Make();
    TProgramWindow& form = *w.Form;
    form.resize(1024, 768);
    form.show();
    QApplication::processEvents();
    if (!job.Put(form)) continue;
    QApplication::processEvents();
    // The module's texts from the start: what the frames compute and show reads them as the
    // program does.
    const std::vector<std::string> missing = companiontest::InstallCompanionTexts(VELT_BIN_DIR, module);
    if (!missing.empty() && missing.front().find('/') != std::string::npos) {
      companiontest::RemoveCompanionTexts();
      FAIL() << program.Launcher << ": the companion " << missing.front() << " cannot be read";
    }
    EnterEveryMode(form);
    // A job the report refuses (a layer without its soil) gets the refusal as a message, as the
    // program's application shows it, and no report.
    std::string text;
    bool refused = false;
    try {
      text = WholeReportText(form);
    } catch (const std::exception& e) {
      ShowUncaughtError(e.what());
      refused = true;
    }
    companiontest::RemoveCompanionTexts();
    if (refused) continue;
    EXPECT_FALSE(text.empty()) << program.Launcher << ", " << job.Name << ": no report";
    // Each line once: a design repeated in every state prints its lines again.
    std::set<std::string> seen;
    for (const std::string& line : LinesWithMissingTexts(text))
      if (seen.insert(line).second) ADD_FAILURE() << program.Launcher << ", " << job.Name << ": \"" << line << "\"";
    ++reported;
  }
  EXPECT_GT(reported, 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, ReportTextSweep, ::testing::ValuesIn(ReportPrograms()),
                         [](const ::testing::TestParamInfo<TSweepProgram>& P) { return std::string(P.param.Launcher); });

}  // namespace
