// Damaged ".qtl" jobs through the whole window: the seeds of the job-file fuzzer (a job with every
// mode's data) and the damages of a sweep over one of them are opened through the file side,
// every mode drawn, computed, printed, saved and reopened. Nothing may crash, hang or end in a
// failure of the program's own, and whatever opened saves to a file that opens again.

#include "IlvarTestSupport.h"
#include "JobFileRun.h"
#include "RichJob.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "QL_Pritizeni.h"
#include "TL_Riruz.h"
#include "TL_Voda.h"
#include "ZirerZ_Main.h"
#include "ZirerZ_Vypocet.h"

#include <QApplication>
#include <QTemporaryDir>

#include "../../support/DamagedField.h"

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
using namespace velt::zirer;

const fs::path kSeeds = fs::path(VELT_TEST_DATA_DIR) / "fuzz";
// The folder the seeds are replayed from: VELT_SEEDS_DIR (a fuzzer's findings, say), else the seeds.
fs::path ReplayedSeeds() {
  const char* other = std::getenv("VELT_SEEDS_DIR");
  return other ? fs::path(other) : kSeeds;
}

struct Window {
  Window() {
    SetModuleVersionInfo({"VELT", "Zirer", "VELT Zirer", "1.0.0.0"});
    SetCommandLineArgs({"Ilvar"});
    Form = std::make_unique<TForm_Main>();
    Form->resize(1100, 700);
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
  }
  ilvartest::CzechTexts texts;
  std::unique_ptr<TForm_Main> Form;
};

// The seed job: a sand, a 6 m face, sloping terrain, water behind and in front, a strip surcharge,
// the classical theory and an analysis variant, saved by the window itself.
std::string SeedJob(Window& W, const fs::path& Dir) {
  TZirerBase& doc = *W.Form->GetDocument();
  auto* soil = new TQLZemina;
  soil->Nazev = "Písek";
  soil->fi = 30;
  soil->c = 0;
  soil->gama = 18;
  soil->gama_sat = 20;
  soil->ny = 0.3;
  soil->SetNesoudrzna(true);
  std::int32_t index = -1;
  doc.SetZemina(index, soil);
  TZirerFaze& stage = *doc.GetAktZirerFaze();
  stage.GetRozhrani().GetRozhrani(0)->Zemina = soil;
  doc.GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
  TQLRadaBodu& shape = doc.GetTvarKce();
  shape.Clear();
  const TBodRady top = MakeBodRady(true, 0.0, 0.0), foot = MakeBodRady(true, 6.0, 0.0);
  shape.Add(&top);
  shape.Add(&foot);
  stage.GetRiruz().Typ = TTLRiruz::kSklon;
  stage.GetVoda().Typ = TTLVoda::kProudeni;
  stage.GetVoda().HladinaZa = 2;
  stage.GetVoda().HladinaPred = 4;
  auto* strip = new TQLPritizeni;
  strip->Nazev = "Pás";
  strip->Typ = TQLPritizeni::kPasove;
  strip->Velikost = 20;
  strip->PoradniceX = 1;
  strip->Delka = 3;
  strip->SetNaPovrchu(true);
  stage.GetPritizeni().Add(strip);
  doc.InvalidateResults();
  // Entering every mode makes the analysis variant and the drawing settings of each layer.
  for (std::int32_t mode = 0; mode < W.Form->ModeCount(); ++mode) {
    W.Form->ModeClick(mode);
    QApplication::processEvents();
  }
  const fs::path file = Dir / "seed.qtl";
  EXPECT_TRUE(W.Form->SaveToFile(file.string()));
  return ReadFileBytes(file);
}

std::string SeedFile() { return ReadFileBytes(kSeeds / "job.qtl"); }

// Writes the seed job into the fuzzer's seeds when VELT_WRITE_SEEDS is set.
TEST(ZirerJobFile, TheSeedJobUsesEveryModeAndIsWrittenOnRequest) {
  QTemporaryDir dir;
  Window w;
  TMessageCollector messages;
  const std::string seed = SeedJob(w, dir.path().toStdString());
  ASSERT_GT(seed.size(), 100u);
  EXPECT_TRUE(messages.Texts.empty()) << messages.Texts.front();
  EXPECT_GT(w.Form->GetDocument()->GetAktZirerFaze()->GetZirerPosouzeni().GetCount(), 0);
  if (std::getenv("VELT_WRITE_SEEDS")) {
    fs::create_directories(kSeeds);
    WriteFileBytes(kSeeds / "job.qtl", seed);
  }
}

TEST(ZirerJobFile, EverySeedOpensDrawsComputesPrintsSavesAndReopens) {
  ASSERT_TRUE(fs::is_directory(ReplayedSeeds()));
  QTemporaryDir dir;
  Window w;
  int seeds = 0;
  for (const auto& entry : fs::directory_iterator(ReplayedSeeds())) {
    ++seeds;
    const TJobRun run = RunJobFile(*w.Form, dir.path().toStdString(), "qtl", ReadFileBytes(entry.path()));
    EXPECT_EQ(run.Failure, "") << entry.path().filename();
  }
  EXPECT_GE(seeds, 1);
  EXPECT_TRUE(RunJobFile(*w.Form, dir.path().toStdString(), "qtl", SeedFile()).Opened);
}

// The damages of a sweep over the seed job (JobFileRun.h: by default eight offsets spread over
// it, VELT_SWEEP_STEP=1 for every offset).
TEST(ZirerJobFile, DamagedJobsAreRefusedWithTheSystemsMessageOrRunWhole) {
  const std::string seed = SeedFile();
  ASSERT_FALSE(seed.empty());
  QTemporaryDir dir;
  Window w;
  const TSweepRun sweep = RunSweep(*w.Form, dir.path().toStdString(), "qtl", seed);
  for (const std::string& failure : sweep.Failures) ADD_FAILURE() << failure;
  // Some damages fall on values the program takes as they are.
  EXPECT_GT(sweep.Opened, 0);
}

// A flipped byte made the surface level 25 600 m, which its field refuses (-1000 to 10 000 m): the
// file is refused on opening with the file side's one sentence, not opened to refuse its own value
// while it is used.
TEST(ZirerJobFile, ASurfaceLevelItsFieldRefusesIsRefusedOnOpening) {
  Window w;
  TMessageCollector messages;
  EXPECT_FALSE(w.Form->LoadFromFile(std::string(VELT_FIXTURES_DIR) + "/earth-pressure-surface-level-25600.qtl"));
  ASSERT_EQ(messages.Texts.size(), 1u);
  EXPECT_TRUE(velt::test::IsReadErrorMessage(messages.Texts[0])) << messages.Texts[0];
}

// The rich job of the sweeps (data/rich.qtl): a clay over a sand, a structure shape with a step, a
// sloping terrain, water behind and in front, a strip surcharge and two analysis variants
// computed (the program has one stage). Built through the document and the window here and saved by the window;
// VELT_WRITE_RICH_JOB=1 writes it anew.
TEST(ZirerJobFile, TheRichJobHoldsAnItemInEveryListAndRunsWhole) {
  QTemporaryDir dir;
  Window w;
  CheckRichJob(*w.Form, dir.path().toStdString(), "qtl", fs::path(VELT_TEST_DATA_DIR) / "rich.qtl", [&] {
    TZirerBase& doc = *w.Form->GetDocument();
    const auto soil = [&](const char* Name, double Fi, double C, double Gama, bool Cohesionless) {
      auto* z = new TQLZemina;
      z->Nazev = Name;
      z->fi = Fi;
      z->c = C;
      z->gama = Gama;
      z->gama_sat = Gama + 2;
      z->ny = 0.35;
      z->SetNesoudrzna(Cohesionless);
      std::int32_t index = -1;
      doc.SetZemina(index, z);
      return z;
    };
    TQLZemina* clay = soil("Jíl", 22, 8, 19, false);
    TQLZemina* sand = soil("Písek", 30, 0, 18, true);
    TZirerFaze& stage = *doc.GetAktZirerFaze();
    stage.GetRozhrani().GetRozhrani(0)->Zemina = clay;
    const std::int32_t second = stage.AddRozhrani(3);
    stage.GetRozhrani().GetRozhrani(second)->Zemina = sand;
    stage.PrirazeniChanged();
    doc.GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
    TQLRadaBodu& shape = doc.GetTvarKce();
    shape.Clear();
    for (const auto& [z, x] : {std::pair{0.0, 0.0}, std::pair{2.5, 0.5}, std::pair{6.0, 0.5}}) {
      const TBodRady p = MakeBodRady(true, z, x);
      shape.Add(&p);
    }
    stage.GetRiruz().Typ = TTLRiruz::kSklon;
    stage.GetVoda().Typ = TTLVoda::kProudeni;
    stage.GetVoda().HladinaZa = 2;
    stage.GetVoda().HladinaPred = 4;
    auto* strip = new TQLPritizeni;
    strip->Nazev = "Pás";
    strip->Typ = TQLPritizeni::kPasove;
    strip->Velikost = 20;
    strip->PoradniceX = 1;
    strip->Delka = 3;
    strip->SetNaPovrchu(true);
    stage.GetPritizeni().Add(strip);
    doc.InvalidateResults();
    w.Form->ModeClick(kModeVypocet);
    QApplication::processEvents();
    auto* frame = dynamic_cast<TSubForm_ZirerVypocet*>(w.Form->CurrentFrame());
    ASSERT_NE(frame, nullptr);
    frame->BB_Posouzeni_AddClick();
    QApplication::processEvents();
    w.Form->ModeClick(kModeProfil);
    QApplication::processEvents();
  });
  TZirerBase& doc = *w.Form->GetDocument();
  EXPECT_EQ(doc.GetZirerFazeList().GetZirerFaze(1)->GetZirerPosouzeni().GetCount(), 2);
}

}  // namespace
