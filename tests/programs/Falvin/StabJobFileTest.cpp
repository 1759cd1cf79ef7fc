// Damaged ".qst" jobs through the whole window: the seeds of the job-file fuzzer (a job with every
// mode's data) and the damages of a sweep over one of them are opened through the file side,
// every mode drawn, computed, printed, saved and reopened. Nothing may crash, hang or end in a
// failure of the program's own, and whatever opened saves to a file that opens again.

#include "Falvin_Main.h"

#include "JobFileRun.h"
#include "QL_Kotvy.h"
#include "RichJob.h"
#include "KVApplication.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "QL_Pritizeni.h"
#include "QL_Voda_2D.h"
#include "StabTestSupport.h"

#include <QApplication>
#include <QTemporaryDir>

#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;
using namespace stabtest;
using velt::stab::TForm_Main;

const fs::path kSeeds = fs::path(VELT_TEST_DATA_DIR) / "fuzz";
// The folder the seeds are replayed from: VELT_SEEDS_DIR (a fuzzer's findings, say), else the seeds.
fs::path ReplayedSeeds() {
  const char* other = std::getenv("VELT_SEEDS_DIR");
  return other ? fs::path(other) : kSeeds;
}

class StabJobFile : public ::testing::Test {
 protected:
  void SetUp() override {
    registry_ = std::make_unique<QTemporaryDir>();
    setenv("VELT_REGISTRY_DIR", registry_->filePath(QStringLiteral("registry")).toLocal8Bit().constData(), 1);
    SetModuleVersionInfo({"VELT", "Roda", "VELT Roda", "1.0.0.0"});
    SetCommandLineArgs({"Falvin", "/NS"});
    QApplication::setQuitOnLastWindowClosed(false);
    ASSERT_TRUE(PublishApplicationObject());
    VeltApplication()->SetTitle("Roda");
    {
      // The module's units start once a process: a later test's load reports that in a message,
      // which must not wait for a user.
      TMessageCollector messages;
      ModuleLoaded(nullptr);
    }
    stab::RegisterStabClasses();
    Form = std::make_unique<TForm_Main>();
    Form->resize(1100, 700);
    Form->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    Form.reset();
    ModuleUnloading();
    UnpublishApplicationObject();
    SetCommandLineArgs({});
    unsetenv("VELT_REGISTRY_DIR");
  }
  std::string Seed() { return ReadFileBytes(kSeeds / "job.qst"); }

  std::unique_ptr<QTemporaryDir> registry_;
  QTemporaryDir dir_;
  std::unique_ptr<TForm_Main> Form;
};

// The seed job: two soils over two interfaces, a strip surcharge, a water table and a circular slip
// surface, every mode entered, saved by the window itself.
TEST_F(StabJobFile, TheSeedJobUsesEveryModeAndIsWrittenOnRequest) {
  TMessageCollector messages;
  auto doc = Document(0, 30);
  TQLZemina* clay = AddSoil(*doc, 22, 12, 19, 20);
  TQLZemina* sand = AddSoil(*doc, 32, 0, 18, 20);
  AddInterface(*doc, {{0, 0}, {10, 0}, {20, 10}, {30, 10}}, clay);
  AddInterface(*doc, {{0, -4}, {30, -2}}, sand);
  doc->YMin = -15;
  doc->YMax = 15;
  TStabFaze& stage = Stage(*doc);
  auto* strip = new TQLPritizeni;
  strip->Nazev = "Pás";
  strip->Typ = TQLPritizeni::kPasove;
  strip->Velikost = 15;
  strip->PoradniceX = 22;
  strip->Delka = 4;
  strip->SetNaPovrchu(true);
  stage.GetPritizeni().Add(strip);
  TQLVoda2D& water = stage.GetVoda();
  water.TypVody = 1;
  water.HPV = Row({{0, -1}, {30, 6}});
  TStabDataVypocet& task = Task(*doc);
  task.Nastaveni.TypSmPlochy = 0;
  task.Kruh.Stred = {8, 20};
  task.Kruh.R = 21;
  std::string message;
  stab::SlipCircleTerrainAngles(task.Kruh.Stred, *stage.GetRozhrani().GetItem(0), 21, task.Kruh.Alfa1,
                                task.Kruh.Alfa2, message);
  Form->SetDocument(std::move(doc));
  for (std::int32_t mode = 0; mode < Form->ModeCount(); ++mode) {
    Form->ModeClick(mode);
    QApplication::processEvents();
  }
  const fs::path file = fs::path(dir_.path().toStdString()) / "seed.qst";
  ASSERT_TRUE(Form->SaveToFile(file.string()));
  const std::string seed = ReadFileBytes(file);
  for (const std::string& text : messages.Texts) EXPECT_FALSE(IsProgramFault(text)) << text;
  const TJobRun run = RunJobFile(*Form, dir_.path().toStdString(), "qst", seed);
  EXPECT_TRUE(run.Opened);
  EXPECT_EQ(run.Failure, "");
  if (std::getenv("VELT_WRITE_SEEDS")) {
    fs::create_directories(kSeeds);
    WriteFileBytes(kSeeds / "job.qst", seed);
  }
}

TEST_F(StabJobFile, EverySeedOpensDrawsComputesPrintsSavesAndReopens) {
  ASSERT_TRUE(fs::is_directory(ReplayedSeeds()));
  int seeds = 0;
  for (const auto& entry : fs::directory_iterator(ReplayedSeeds())) {
    ++seeds;
    const TJobRun run = RunJobFile(*Form, dir_.path().toStdString(), "qst", ReadFileBytes(entry.path()));
    EXPECT_EQ(run.Failure, "") << entry.path().filename();
  }
  EXPECT_GE(seeds, 1);
  EXPECT_TRUE(RunJobFile(*Form, dir_.path().toStdString(), "qst", Seed()).Opened);
}

// The damages of a sweep over the seed job (JobFileRun.h: by default eight offsets spread over
// it, VELT_SWEEP_STEP=1 for every offset).
TEST_F(StabJobFile, DamagedJobsAreRefusedWithTheSystemsMessageOrRunWhole) {
  const std::string seed = Seed();
  ASSERT_FALSE(seed.empty());
  const TSweepRun sweep = RunSweep(*Form, dir_.path().toStdString(), "qst", seed);
  for (const std::string& failure : sweep.Failures) ADD_FAILURE() << failure;
  EXPECT_GT(sweep.Opened, 0);
}

// The offset of the 8 bytes of Value in Bytes (a value chosen to occur once).
std::size_t OffsetOfDouble(const std::string& Bytes, double Value) {
  char raw[8];
  std::memcpy(raw, &Value, 8);
  return Bytes.find(std::string(raw, 8));
}

std::string WithInt32(std::string Bytes, std::size_t At, std::int32_t Value) {
  std::memcpy(Bytes.data() + At, &Value, 4);
  return WithFittedChecksum(Bytes);
}

// A polygonal task over the seed job, computed, and fields of it damaged one at a time: a water
// kind, a slip-surface kind and a result code beyond those the analyses know, a polygon point and a
// water-table point that are not numbers. Each is refused on reading with the system's message;
// before the readers checked them the analysis ended the program at a look-up along the terrain or
// raised internal errors in the analysis frame, the method and the text output.
TEST_F(StabJobFile, ValuesOutOfTheirRangeAreRefusedOnReading) {
  const fs::path dir = dir_.path().toStdString();
  std::string plain;
  std::size_t water = 0, kind = 0, code = 0;
  {
    TMessageCollector messages;
    ASSERT_TRUE(Form->LoadFromFile((kSeeds / "job.qst").string()));
    TStabBase& doc = *Form->GetDocument();
    TStabDataVypocet& task = Task(doc);
    TQLVoda2D& voda = Stage(doc).GetVoda();
    SetPolygon(task, {{1.25, 0}, {9.375, -3.5}, {21.125, 7.5}, {28.5, 10}});
    task.Sarma.StupenSarma = 1.5;
    task.Sarma.StavSarma = 3;
    voda.TypVody = 1;
    voda.HPV = Row({{0, -1.8125}, {30, 6}});
    auto save = [&] {
      EXPECT_TRUE(Form->SaveToFile((dir / "a.qst").string()));
      std::string bytes = ReadFileBytes(dir / "a.qst");
      fs::remove(dir / "a.qst");
      return bytes;
    };
    // Each field's offset: the first byte of the body at which a save with the field changed differs.
    auto offsetOf = [&](std::int32_t& Field, std::int32_t Other) {
      const std::int32_t kept = Field;
      Field = Other;
      const std::string changed = save();
      Field = kept;
      // After the header, whose checksum changes with any byte.
      std::size_t at = kDataFileHeaderSize;
      while (at < plain.size() && plain[at] == changed[at]) ++at;
      return at;
    };
    plain = save();
    water = offsetOf(voda.TypVody, 2);
    kind = offsetOf(task.Nastaveni.TypSmPlochy, 0);
    code = offsetOf(task.Sarma.StavSarma, 2);
  }
  ASSERT_LT(water, plain.size());
  ASSERT_LT(kind, plain.size());
  ASSERT_LT(code, plain.size());
  const std::size_t vertex = OffsetOfDouble(plain, 9.375), table = OffsetOfDouble(plain, -1.8125);
  ASSERT_NE(vertex, std::string::npos);
  ASSERT_NE(table, std::string::npos);
  const TJobRun intact = RunJobFile(*Form, dir, "qst", WithFittedChecksum(plain));
  EXPECT_TRUE(intact.Opened);
  EXPECT_EQ(intact.Failure, "");
  const struct {
    const char* Name;
    std::size_t At;
    std::int32_t Value;
  } cases[] = {
      {"water kind 4", water, 4},          {"water kind -1", water, -1},
      {"slip surface kind 2", kind, 2},    {"slip surface kind 2^31-1", kind, 0x7FFFFFFF},
      {"result code 4", code, 4},          {"result code -1", code, -1},
      {"a vertex's x not a number", vertex + 4, -1},
      {"a water-table point's y not a number", table + 4, 0x7FFFFFFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TMessageCollector messages;
    const TJobRun run = RunJobFile(*Form, dir, "qst", WithInt32(plain, c.At, c.Value));
    EXPECT_FALSE(run.Opened);
    EXPECT_EQ(run.Failure, "");
  }
}

// Users' jobs that hold a value their fields would refuse (a slip circle's radius that is no
// number, which its task took without a word and saved with its angles swapped after an analysis):
// each is refused on opening with the one read error, and the job in use stays.
TEST_F(StabJobFile, AJobHoldingWhatItsFieldsRefuseIsRefusedOnOpening) {
  int jobs = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(VELT_TEST_DATA_DIR) / "jobs")) {
    ++jobs;
    SCOPED_TRACE(entry.path().filename().string());
    const auto* open = Form->Document();
    TMessageCollector messages;
    EXPECT_FALSE(Form->LoadFromFile(entry.path().string()));
    ASSERT_EQ(messages.Texts.size(), 1u);
    EXPECT_TRUE(velt::test::IsReadErrorMessage(messages.Texts[0])) << messages.Texts[0];
    EXPECT_EQ(Form->Document(), open);
  }
  EXPECT_GE(jobs, 1);
}

// The rich job of the sweeps (data/rich.qst): a clay over a sand on a rigid rock, a strip
// surcharge, a water table and an anchor; a circular task and a polygonal one, both computed; a
// second stage with a cut into the crest. Built through the document here and saved by the window;
// VELT_WRITE_RICH_JOB=1 writes it anew.
TEST_F(StabJobFile, TheRichJobHoldsAnItemInEveryListAndRunsWhole) {
  CheckRichJob(*Form, dir_.path().toStdString(), "qst", fs::path(VELT_TEST_DATA_DIR) / "rich.qst", [&] {
    auto doc = Document(0, 30);
    TQLZemina* clay = AddSoil(*doc, 22, 12, 19, 20);
    clay->Nazev = "Jíl";
    TQLZemina* sand = AddSoil(*doc, 32, 0, 18, 20);
    sand->Nazev = "Písek";
    TQLZemina* rock = AddSoil(*doc, 0, 0, 24, 24, true);
    rock->Nazev = "Skála";
    AddInterface(*doc, {{0, 0}, {10, 0}, {20, 10}, {30, 10}}, clay);
    AddInterface(*doc, {{0, -4}, {30, -2}}, sand);
    AddInterface(*doc, {{0, -9}, {30, -9}}, rock);
    doc->YMin = -15;
    doc->YMax = 15;
    TStabFaze& stage = Stage(*doc);
    auto* strip = new TQLPritizeni;
    strip->Nazev = "Pás";
    strip->Typ = TQLPritizeni::kPasove;
    strip->Velikost = 15;
    strip->PoradniceX = 22;
    strip->Delka = 4;
    strip->SetNaPovrchu(true);
    stage.GetPritizeni().Add(strip);
    auto* anchor = new TQLKotva;
    anchor->Pocatek = {15, 5};
    anchor->Sklon = 15;
    anchor->Delka = 12;
    anchor->Sila = 80;
    anchor->VzdalMeziKotvami = 2;
    anchor->SetSlopeFromPoints();
    stage.GetKotvy().Add(anchor);
    TQLVoda2D& water = stage.GetVoda();
    water.TypVody = 1;
    water.HPV = Row({{0, -1}, {30, 6}});
    TStabDataVypocet& circle = Task(*doc);
    circle.Nastaveni.TypSmPlochy = 0;
    circle.Kruh.Stred = {8, 20};
    circle.Kruh.R = 21;
    std::string message;
    stab::SlipCircleTerrainAngles(circle.Kruh.Stred, *stage.GetRozhrani().GetItem(0), 21, circle.Kruh.Alfa1,
                                  circle.Kruh.Alfa2, message);
    TStabDataVypocetList& tasks = stage.GetVypocty();
    tasks.Add(new TStabDataVypocet(&tasks));
    SetPolygon(*tasks.GetVypocet(tasks.GetBaseIndex() + 1), {{2, 0}, {12, -3}, {22, 3}, {27, 10}});
    for (std::int32_t i = tasks.GetBaseIndex(); i <= tasks.GetLastIndex(); ++i) stage.ComputeTask(i);
    TStabFaze* second = doc->AddFaze();
    second->SetZarez(Row({{21, 10}, {23, 7}, {26, 7}, {28, 10}}).get(), message);
    second->ZarezChanged();
    doc->AktFaze = &stage;
    doc->SetModified(false);
    Form->SetDocument(std::move(doc));
    QApplication::processEvents();
  });
  TStabBase& doc = *Form->GetDocument();
  EXPECT_EQ(doc.GetFazeList().GetCount(), 2);
  EXPECT_GT(doc.GetStabFaze(2)->GetZarez().GetCount(), 0);
  for (std::int32_t i = 1; i <= 2; ++i) EXPECT_TRUE(Task(doc, 1, i).HasResults()) << i;
}

}  // namespace
