// The overall-stability hand-over between a wall program and the slope-stability program. This
// test process stands in for the wall program (a retaining-wall document of its own, the host
// titled "Belmor"):
// - RunSlopeStability against a stand-in driver registered in this process under the program's
//   pair id, which plays the slope-stability program's answers exactly;
// - the slope-stability program's own driver, created by class id from its registered module,
//   by stream and by files, the window answered by the test;
// - the whole path: the wall stage handed to the real module and back.

#include "ComCreate.h"
#include "ComStreams.h"
#include "ComUtils.h"
#include "CzechReportTexts.h"
#include "DialogTestUtil.h"
#include "KVApplication.h"
#include "KVConnect.h"
#include "MemVystup.h"
#include "ProgramTestUtil.h"
#include "QL_Driver.h"
#include "QL_ProfilConnect.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Stab_Common.h"
#include "QL_Zirer2Stab.h"
#include "RtlStreams.h"
#include "StabStandIn.h"
#include "Stab_Base.h"
#include "WallTestDocument.h"
#include "../../support/ChildProcess.h"
#include "../../support/OrdinaryUser.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;
using com::ComPtr;
using stabtest::StandIn;
using stabtest::TAnswer;
using stabtest::TStandInLog;

constexpr char kNoProgram[] = "Není nainstalován program Daridovuv svahu!";

int RunTool(const std::string& program, std::vector<std::string> args) {
  return WaitChild(StartChild(std::string(VELT_BIN_DIR) + "/" + program, std::move(args), {}));
}

std::unique_ptr<walltest::TTestWallBase> Wall(std::vector<std::string> Soils = {"Hlína", "Písek"}) {
  return walltest::WallDocument(Soils, {{0, 1}, {2, 2}}, {{0, 0}, {0, 3}, {-1, 3}, {-1, 0}});
}

std::vector<std::uint8_t> Bytes(TMemoryStream& Stream) {
  const auto* p = static_cast<const std::uint8_t*>(Stream.Memory());
  return {p, p + Stream.GetSize()};
}

// A temporary registry and message log, the host application object titled as the gravity-wall
// program, and COM for the time of one test.
class HandOver : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velt-stabhandover-XXXXXX";
    dir_ = mkdtemp(pattern);
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    setenv("VELT_MESSAGE_LOG", (dir_ / "messages").c_str(), 1);
    ASSERT_TRUE(PublishApplicationObject());
    VeltApplication()->SetLanguage("cs");
    VeltApplication()->SetTitle("Belmor");
    VeltApplication()->SetProductText("VELT Belmor");
    VeltApplication()->SetRunMode(0);
    com::CoInitialize();
    reporttest::InstallCzechTexts({{&Zirer2StabTextBase, &Zirer2StabCzechTexts()}});
  }
  void TearDown() override {
    reporttest::RemoveCzechTexts();
    com::CoUninitialize();
    UnpublishApplicationObject();
    unsetenv("VELT_MESSAGE_LOG");
    unsetenv("VELT_REGISTRY_DIR");
    fs::remove_all(dir_);
  }
  void RegisterFalvin() { ASSERT_EQ(RunTool("veltregsvr", {std::string(VELT_BIN_DIR) + "/libFalvinmod.so"}), 0); }
  std::vector<std::string> Messages() const { return FileLines(dir_ / "messages"); }

  fs::path dir_;
};

// ---- RunSlopeStability against a stand-in driver ------------------------------------------------

// Counts the builder's calls and runs the real one.
struct TCountingBuilder {
  int Calls = 0;
  stab::TStabTaskBuilder Get() {
    return [this](TTLBase& Doc, std::unique_ptr<TVeltObject>& Roda, std::string& Msg) {
      ++Calls;
      stab::BuildStabTask(Doc, Roda, Msg);
    };
  }
};

TStabBase* Kept(TTLBase& Wall) { return dynamic_cast<TStabBase*>(Wall.GetAktFaze()->GetStabTask(0)); }

TEST_F(HandOver, ConfirmedDocumentIsKeptWithTheStageSavedWithItAndHandedOverAgain) {
  TStandInLog log;
  StandIn driver(TAnswer::Confirm, log);
  auto wall = Wall();
  QWidget main;
  main.setGeometry(100, 80, 640, 480);
  TCountingBuilder builder;
  stab::RunSlopeStability(*wall, &main, builder.Get(), 1);

  EXPECT_EQ(log.Calls, (std::vector<std::string>{"InitializeDialog", "SetTop", "SetLeft", "SetHeight", "SetWidth",
                                                 "ExecuteDialog", "FinishDialog"}));
  // Over the caller's client area (the offscreen platform draws no frame).
  EXPECT_EQ(log.Top, 80);
  EXPECT_EQ(log.Left, 100);
  EXPECT_EQ(log.Height, 480);
  EXPECT_EQ(log.Width, 640);
  EXPECT_EQ(log.ReceivedStages, 1);
  ASSERT_TRUE(Kept(*wall));
  EXPECT_EQ(Kept(*wall)->JobName, "upraveno");
  EXPECT_EQ(Kept(*wall)->GetFazeList().GetCount(), 2);
  EXPECT_TRUE(wall->GetAktFaze()->GetModified());
  EXPECT_TRUE(Messages().empty());

  // The stage keeps it through saving and reopening the wall document.
  TMemoryStream file;
  WriteObject(file, wall.get(), 0);
  file.SetPosition(0);
  std::unique_ptr<TVeltObject> read = ReadObject(file, 0);
  auto* reopened = dynamic_cast<walltest::TTestWallBase*>(read.get());
  ASSERT_TRUE(reopened);
  reopened->Loaded();
  ASSERT_TRUE(Kept(*reopened));
  EXPECT_EQ(Kept(*reopened)->JobName, "upraveno");
  EXPECT_EQ(Kept(*reopened)->GetFazeList().GetCount(), 2);
  // Its soils resolve against its own lists: the wall is the rigid body in it.
  const TQLZemina* body = Kept(*reopened)->GetStabFaze(1)->GetRozhrani().SoilAt({-0.5, 98});
  ASSERT_TRUE(body);
  EXPECT_TRUE(body->GetTuheTeleso());
  EXPECT_EQ(Kept(*reopened)->GetStabFaze(1)->GetRozhrani().SoilAt({5, 99})->Nazev, "Hlína");

  // A second hand-over starts from the kept document, not from a new one.
  stab::RunSlopeStability(*reopened, &main, builder.Get(), 1);
  EXPECT_EQ(log.ReceivedJob, "upraveno");
  EXPECT_EQ(log.ReceivedStages, 2);
  EXPECT_EQ(Kept(*reopened)->GetFazeList().GetCount(), 3);

  // Any later edit of the stage drops it; the next hand-over builds a new one.
  reopened->GetAktFaze()->SetModified(true);
  EXPECT_FALSE(Kept(*reopened));
}

TEST_F(HandOver, CancelOrAnUnreadableAnswerLeavesTheStageAsItWas) {
  for (TAnswer answer : {TAnswer::Cancel, TAnswer::Garbage}) {
    TStandInLog log;
    StandIn driver(answer, log);
    auto wall = Wall();
    auto kept = std::make_unique<TStabBase>();
    kept->JobName = "předchozí";
    TStabBase* before = kept.get();
    wall->GetAktFaze()->SetStabTask(0, std::move(kept));
    stab::RunSlopeStability(*wall, nullptr, TCountingBuilder().Get(), 1);
    EXPECT_EQ(log.ReceivedJob, "předchozí");
    EXPECT_EQ(Kept(*wall), before);
    EXPECT_FALSE(wall->GetAktFaze()->GetModified());
    EXPECT_EQ(log.Calls.back(), "FinishDialog");
    // Without a caller's window nothing is placed.
    EXPECT_EQ(std::count(log.Calls.begin(), log.Calls.end(), "SetTop"), 0);
    const std::vector<std::string> messages = Messages();
    if (answer == TAnswer::Cancel) {
      EXPECT_TRUE(messages.empty());
    } else {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].rfind("Chyba\t", 0), 0u) << messages[0];
      fs::remove(dir_ / "messages");
    }
  }
}

TEST_F(HandOver, RefusalsAreShownAndNothingIsHandedOver) {
  TStandInLog log;
  {
    // A stage failing its check never reaches the registry or the builder.
    auto wall = Wall();
    wall->GetAktFaze()->GetOdporNaLici().Typ = TTLOdporNaLici::kPasivni;
    TCountingBuilder builder;
    stab::RunSlopeStability(*wall, nullptr, builder.Get(), 1);
    EXPECT_EQ(builder.Calls, 0);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Chyba\tPro výpočet odporu na líci konstrukce nebyla zadána žádná zemina"}));
    fs::remove(dir_ / "messages");
  }
  {
    // No slope-stability program registered.
    auto wall = Wall();
    TCountingBuilder builder;
    stab::RunSlopeStability(*wall, nullptr, builder.Get(), 1);
    EXPECT_EQ(builder.Calls, 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{std::string("Chyba\t") + kNoProgram}));
    fs::remove(dir_ / "messages");
  }
  StandIn driver(TAnswer::Confirm, log);
  {
    // A builder's text is shown and nothing is handed over.
    auto wall = Wall();
    stab::RunSlopeStability(
        *wall, nullptr, [](TTLBase&, std::unique_ptr<TVeltObject>&, std::string& Msg) { Msg = "Nelze."; }, 1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Chyba\tNelze."}));
    EXPECT_TRUE(log.Calls.empty());
    EXPECT_FALSE(Kept(*wall));
    fs::remove(dir_ / "messages");
  }
  {
    // What the task had to leave out is told, and the task is handed over all the same.
    auto wall = Wall();
    stab::RunSlopeStability(
        *wall, nullptr,
        [](TTLBase& Doc, std::unique_ptr<TVeltObject>& Roda, std::string& Msg) {
          stab::BuildStabTask(Doc, Roda, Msg);
          auto* task = dynamic_cast<TStabBase*>(Roda.get());
          task->Notice("Kotva č. 2 nebyla předána, protože její osa neprotíná terén.");
          task->Notice("Druhé upozornění.");
        },
        1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Varování\tKotva č. 2 nebyla předána, protože její osa neprotíná terén.\\nDruhé upozornění."}));
    EXPECT_EQ(std::count(log.Calls.begin(), log.Calls.end(), "ExecuteDialog"), 1);
    log.Calls.clear();
    fs::remove(dir_ / "messages");
  }
  {
    // No builder: the internal error, shown.
    auto wall = Wall();
    stab::RunSlopeStability(*wall, nullptr, nullptr, 1);
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("QL_Stab_Common"), std::string::npos) << messages[0];
    EXPECT_TRUE(log.Calls.empty());
  }
}

// Another program registered in the same category is never created: only the slope-stability
// program's own ids are.
TEST_F(HandOver, OnlyTheSlopeStabilityProgramsIdsAreCreated) {
  TStandInLog other, own;
  StandIn stranger(TAnswer::Confirm, other, "{0A1B2C3D-0000-4000-8000-000000000001}");
  {
    auto wall = Wall();
    stab::RunSlopeStability(*wall, nullptr, stab::BuildStabTask, 1);
    EXPECT_TRUE(other.Calls.empty());
    EXPECT_EQ(Messages(), (std::vector<std::string>{std::string("Chyba\t") + kNoProgram}));
    fs::remove(dir_ / "messages");
  }
  StandIn driver(TAnswer::Confirm, own);
  auto wall = Wall();
  stab::RunSlopeStability(*wall, nullptr, stab::BuildStabTask, 1);
  EXPECT_TRUE(other.Calls.empty());
  EXPECT_FALSE(own.Calls.empty());
  EXPECT_TRUE(Kept(*wall));
}

// ---- The slope-stability program's driver --------------------------------------------------------

ComPtr<IVeltDialogDriver> StabDriver() {
  ComPtr<IVeltDialogDriver> driver;
  com::CoCreateInstance(com::MakeGuid(stab::kStabDriverClsid), nullptr, IVeltDialogDriver::iid(), driver.PutVoid());
  return driver;
}

std::unique_ptr<TStabBase> BuiltDocument(std::vector<std::string> Soils = {"Hlína", "Písek"}) {
  auto wall = Wall(Soils);
  std::unique_ptr<TVeltObject> roda;
  std::string msg;
  stab::BuildStabTask(*wall, roda, msg);
  return std::unique_ptr<TStabBase>(static_cast<TStabBase*>(roda.release()));
}

TEST_F(HandOver, DriverByStreamWritesTheEditedDocumentBackOnlyOnOk) {
  RegisterFalvin();
  for (const bool ok : {false, true}) {
    TMemoryStream source;
    WriteObject(source, BuiltDocument().get(), 0);
    const std::vector<std::uint8_t> before = Bytes(source);
    ComPtr<com::IStream> stream = com::CreateMemoryStream(before);
    ComPtr<IVeltDialogDriver> driver = StabDriver();
    ASSERT_TRUE(driver);
    ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
    WhenShown(Named("Form_Main"), [ok](QWidget* w) {
      // The user adds a construction stage, then confirms or cancels.
      Click(w, "TB_Faze_Add");
      Click(w, ok ? "BB_OK" : "BB_Storno");
    });
    std::int16_t changed = 5;
    EXPECT_EQ(driver->ExecuteDialog(stream.Get(), &changed), com::S_OK);
    EXPECT_EQ(driver->FinishDialog(), com::S_OK);
    const std::vector<std::uint8_t> after = com::MemoryStreamBytes(stream.Get());
    if (!ok) {
      EXPECT_EQ(changed, 0);
      EXPECT_EQ(after, before);
      continue;
    }
    EXPECT_EQ(changed, -1);
    TMemoryStream back;
    back.WriteBuffer(after.data(), static_cast<std::int64_t>(after.size()));
    back.SetPosition(0);
    std::unique_ptr<TStabBase> edited = ReadObjectAs<TStabBase>(back, 0);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->GetFazeList().GetCount(), 2);
    EXPECT_EQ(back.GetPosition(), back.GetSize());
  }
  // Storno asked before the window closed without handing the data back; OK asked nothing.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Varování\tOpravdu skončit bez předání dat do programu Belmor?"}));
}

TEST_F(HandOver, DriverByStreamAnswersAnUnreadableStreamAsNotChanged) {
  RegisterFalvin();
  ComPtr<com::IStream> stream = com::CreateMemoryStream({1, 2, 3});
  ComPtr<IVeltDialogDriver> driver = StabDriver();
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  std::int16_t changed = 5;
  EXPECT_EQ(driver->ExecuteDialog(stream.Get(), &changed), com::S_FALSE);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(com::MemoryStreamBytes(stream.Get()), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(Messages().size(), 1u);
  driver->FinishDialog();
}

// The stage buttons of the window, "[1]", "[2]", ...
std::vector<std::string> StageButtons(QWidget* Window) {
  std::vector<std::string> stages;
  if (auto* bar = Window->findChild<QWidget*>(QStringLiteral("TP_Faze")))
    for (QToolButton* b : bar->findChildren<QToolButton*>())
      if (b->text().startsWith('[')) stages.push_back(b->text().toStdString());
  return stages;
}

bool ModeChecked(QWidget* Window, const char* Button) {
  auto* b = Window->findChild<QToolButton*>(QLatin1String(Button));
  return b && b->isChecked();
}

// A caller hands the window a document, then shows the window without taking anything back.
TEST_F(HandOver, DriverShowsALoadedDocumentAndHandsNothingBack) {
  RegisterFalvin();
  ComPtr<IVeltDialogDriver> driver = StabDriver();
  ASSERT_TRUE(driver);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  std::unique_ptr<TStabBase> document = BuiltDocument();
  document->AddFaze();
  document->SetAktFaze(document->GetStabFaze(document->GetFazeList().GetBaseIndex()));
  TMemoryStream source;
  WriteObject(source, document.get(), 0);
  const std::vector<std::uint8_t> before = Bytes(source);
  ComPtr<com::IStream> stream = com::CreateMemoryStream(before);
  EXPECT_EQ(driver->LoadDocument(stream.Get()), com::S_OK);
  // A stream without a document fails and leaves the window's document as it was.
  EXPECT_EQ(driver->LoadDocument(com::CreateMemoryStream({1, 2, 3}).Get()), com::E_UNEXPECTED);
  EXPECT_EQ(driver->LoadDocument(nullptr), com::E_POINTER);

  for (const char* button : {"BB_OK", "BB_Storno"}) {
    std::vector<std::string> stages;
    bool interfaces = false;
    WhenShown(Named("Form_Main"), [&](QWidget* w) {
      stages = StageButtons(w);
      interfaces = ModeChecked(w, "TB_Rozhrani");
      Click(w, button);
    });
    EXPECT_EQ(driver->ShowDialog(), com::S_OK);
    EXPECT_EQ(stages, (std::vector<std::string>{"[1]", "[2]"})) << button;
    EXPECT_TRUE(interfaces) << button;
  }
  EXPECT_EQ(com::MemoryStreamBytes(stream.Get()), before);
  // Only Storno asked before the window closed without handing the data back.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Varování\tOpravdu skončit bez předání dat do programu Belmor?"}));
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);

  // Without a window nothing is shown and a document has nowhere to go.
  EXPECT_EQ(driver->ShowDialog(), com::S_OK);
  EXPECT_EQ(driver->LoadDocument(stream.Get()), com::E_UNEXPECTED);
}

// The profile of a slope-stability document as a transfer.
ComPtr<com::IStream> Transfer(std::vector<std::string> Soils = {"Hlína", "Písek"}) {
  std::unique_ptr<TStabBase> source = BuiltDocument(Soils);
  std::unique_ptr<TQLProfilConnect> connect = source->CreateProfilConnect();
  TMemoryStream bytes;
  WriteObject(bytes, connect.get(), 0);
  return com::CreateMemoryStream(Bytes(bytes));
}

TEST_F(HandOver, DriverByFilesSavesTheDataFileAndWritesTheReport) {
  RegisterFalvin();
  const fs::path data = dir_ / "svah.qst";
  const fs::path report = dir_ / "svah.out";
  {
    ComPtr<IVeltDialogDriver> driver = StabDriver();
    ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
    ASSERT_EQ(driver->LoadFromStream(Transfer().Get()), com::S_OK);
    ASSERT_EQ(driver->SetString(0, data.string()), com::S_OK);
    ASSERT_EQ(driver->SetString(1, report.string()), com::S_OK);
    ASSERT_EQ(driver->SetString(2, "Zeď Z1"), com::S_OK);
    // Any other kind is the driver's internal error, answered as a failing result.
    EXPECT_EQ(driver->SetString(3, "x"), com::E_UNEXPECTED);
    std::string caption;
    driver->GetCaption(&caption);
    EXPECT_EQ(caption, "Belmor - Falvin [Zeď Z1]");
    WhenShown(Named("Form_Main"), [](QWidget* w) { Click(w, "BB_OK"); });
    std::int16_t changed = 0;
    EXPECT_EQ(driver->ExecuteDialog(nullptr, &changed), com::S_OK);
    EXPECT_EQ(changed, -1);
    std::int16_t transfer = 0, opened = 5, untouched = 7;
    EXPECT_EQ(driver->GetFlag(0, &transfer), com::S_OK);
    EXPECT_EQ(driver->GetFlag(1, &opened), com::S_OK);
    EXPECT_EQ(driver->GetFlag(2, &untouched), com::S_OK);
    EXPECT_EQ(transfer, -1);  // a new document takes the whole profile
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(untouched, 7);
    driver->FinishDialog();
  }
  // The data file: the transferred soils and the caption's text as the job name.
  {
    std::unique_ptr<TQLBase> saved = OpenDocument(data.string(), "Falvin");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->ClassName(), "TStabBase");
    EXPECT_EQ(SoilNames(*saved), (std::vector<std::string>{"Hlína", "Písek"}));
    EXPECT_EQ(saved->JobName, "Zeď Z1");
  }
  {
    // The report reads back through the report component.
    const std::vector<std::uint8_t> bytes = FileBytes(report);
    report::RegisterReportClasses();
    ComPtr<com::IStream> stream = com::CreateMemoryStream(bytes);
    ComPtr<report::IVeltMemVystup> output;
    ReadPersistObject(stream.Get(), &output);
    ASSERT_TRUE(output);
    std::string text;
    output->GetText(&text);
    EXPECT_NE(text.find("Zeď Z1"), std::string::npos) << text;
    EXPECT_NE(text.find("Písek"), std::string::npos) << text;
  }

  // Again with the data file there: it is opened, and a transfer of other soils comes with it.
  // Unticking the soils in "Předání dat" takes the interfaces without any assignment; cancelling
  // the dialog takes nothing. Either way the transfer flag is 0.
  for (const bool cancel : {true, false}) {
    ComPtr<IVeltDialogDriver> driver = StabDriver();
    ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
    ASSERT_EQ(driver->LoadFromStream(Transfer({"Jíl", "Štěrk"}).Get()), com::S_OK);
    ASSERT_EQ(driver->SetString(0, data.string()), com::S_OK);
    ASSERT_EQ(driver->SetString(1, report.string()), com::S_OK);
    WhenShown(Named("QL_Dlg_Clipboard"), [cancel](QWidget* w) {
      if (auto* soils = w->findChild<QCheckBox*>(QStringLiteral("CB_Zeminy"))) soils->setChecked(false);
      Click(w, cancel ? "BB_Storno" : "BB_OK");
    });
    WhenShown(Named("Form_Main"), [](QWidget* w) { Click(w, "BB_OK"); });
    std::int16_t changed = 5;
    EXPECT_EQ(driver->ExecuteDialog(nullptr, &changed), com::S_OK);
    EXPECT_EQ(changed, -1);
    std::int16_t transfer = 5, opened = 0;
    driver->GetFlag(0, &transfer);
    driver->GetFlag(1, &opened);
    EXPECT_EQ(transfer, 0);
    EXPECT_EQ(opened, -1);
    driver->FinishDialog();

    std::unique_ptr<TQLBase> saved = OpenDocument(data.string(), "Falvin");
    ASSERT_TRUE(saved);
    saved->Loaded();
    EXPECT_EQ(SoilNames(*saved), (std::vector<std::string>{"Hlína", "Písek"}));
    const TQLRozhrani2DList& rows = static_cast<TStabBase&>(*saved).GetRozhrani();
    ASSERT_GT(rows.GetCount(), 0);
    std::int32_t with_soil = 0;
    for (std::int32_t i = 0; i <= rows.GetLastIndex(); ++i) with_soil += rows.GetItem(i)->Zemina ? 1 : 0;
    if (cancel)
      EXPECT_GT(with_soil, 0);  // the file's own assignment
    else
      EXPECT_EQ(with_soil, 0);  // the transfer's interfaces, no assignment
  }
  EXPECT_TRUE(Messages().empty());
}

// Without a data file and without a transfer the window shows a new document of one stage over
// the new document's world range, -15 to 15.
TEST_F(HandOver, DriverByFilesWithNothingHandedOverStartsANewDocument) {
  RegisterFalvin();
  const fs::path data = dir_ / "novy.qst";
  ComPtr<IVeltDialogDriver> driver = StabDriver();
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  ASSERT_EQ(driver->SetString(0, data.string()), com::S_OK);
  ASSERT_EQ(driver->SetString(1, (dir_ / "novy.out").string()), com::S_OK);
  WhenShown(Named("Form_Main"), [](QWidget* w) { Click(w, "BB_OK"); });
  std::int16_t changed = 0, transfer = 0, opened = 5;
  EXPECT_EQ(driver->ExecuteDialog(nullptr, &changed), com::S_OK);
  EXPECT_EQ(changed, -1);
  driver->GetFlag(0, &transfer);
  driver->GetFlag(1, &opened);
  EXPECT_EQ(transfer, -1);
  EXPECT_EQ(opened, 0);
  driver->FinishDialog();
  std::unique_ptr<TQLBase> saved = OpenDocument(data.string(), "Falvin");
  ASSERT_TRUE(saved);
  auto& doc = static_cast<TStabBase&>(*saved);
  EXPECT_EQ(doc.GetFazeList().GetCount(), 1);
  EXPECT_DOUBLE_EQ(doc.XMin, -15);
  EXPECT_DOUBLE_EQ(doc.XMax, 15);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(HandOver, DriverByFilesAnswersAFailedSaveAsNotChanged) {
  RegisterFalvin();
  ComPtr<IVeltDialogDriver> driver = StabDriver();
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  const fs::path data = dir_ / "chybi" / "svah.qst";  // a folder that does not exist
  ASSERT_EQ(driver->SetString(0, data.string()), com::S_OK);
  ASSERT_EQ(driver->SetString(1, (dir_ / "svah.out").string()), com::S_OK);
  WhenShown(Named("Form_Main"), [](QWidget* w) { Click(w, "BB_OK"); });
  std::int16_t changed = 5;
  EXPECT_EQ(driver->ExecuteDialog(nullptr, &changed), com::S_FALSE);
  EXPECT_EQ(changed, 0);
  EXPECT_FALSE(fs::exists(dir_ / "svah.out"));
  const std::vector<std::string> messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Chyba při zápisu do souboru"), std::string::npos) << messages[0];
  driver->FinishDialog();
}

using velt::test::TOrdinaryUser;

// The data file is saved, the output file cannot be written: the caller takes nothing back.
TEST_F(HandOver, DriverByFilesAnswersAFailedOutputFileAsNotChanged) {
  RegisterFalvin();
  // The test's folder, the message log and the data folder are the ordinary user's to write; the
  // output folder is not.
  fs::permissions(dir_, fs::perms::all);
  const fs::path data = dir_ / "data" / "svah.qst";
  const fs::path output = dir_ / "vystup" / "svah.out";
  fs::create_directories(data.parent_path());
  fs::permissions(data.parent_path(), fs::perms::all);
  fs::create_directories(output.parent_path());
  fs::permissions(output.parent_path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  ComPtr<IVeltDialogDriver> driver = StabDriver();
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  ASSERT_EQ(driver->SetString(0, data.string()), com::S_OK);
  ASSERT_EQ(driver->SetString(1, output.string()), com::S_OK);
  WhenShown(Named("Form_Main"), [](QWidget* w) { Click(w, "BB_OK"); });
  std::int16_t changed = 5;
  {
    TOrdinaryUser user;
    EXPECT_EQ(driver->ExecuteDialog(nullptr, &changed), com::S_FALSE);
  }
  EXPECT_EQ(changed, 0);
  driver->FinishDialog();
  std::unique_ptr<TQLBase> saved = OpenDocument(data.string(), "Falvin");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->ClassName(), "TStabBase");
  // Neither the output file nor a temporary one is left in the output folder.
  EXPECT_TRUE(fs::is_empty(output.parent_path()));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Chyba\tChyba při zápisu do souboru " + output.string() + "!"}));
  fs::permissions(output.parent_path(), fs::perms::owner_all, fs::perm_options::add);
}

// ---- The whole path ---------------------------------------------------------------------------

// Saves the wall document and reads it back, as the wall program's file does with its stages.
std::unique_ptr<walltest::TTestWallBase> SavedAndReopened(walltest::TTestWallBase& Wall) {
  TMemoryStream file;
  WriteObject(file, &Wall, 0);
  file.SetPosition(0);
  std::unique_ptr<TVeltObject> read = ReadObject(file, 0);
  auto* reopened = dynamic_cast<walltest::TTestWallBase*>(read.get());
  if (!reopened) return nullptr;
  read.release();
  reopened->Loaded();
  return std::unique_ptr<walltest::TTestWallBase>(reopened);
}

TEST_F(HandOver, WallStageGoesToTheSlopeStabilityProgramAndComesBack) {
  RegisterFalvin();
  auto wall = Wall();
  QWidget main;
  main.setGeometry(50, 40, 900, 700);
  std::vector<std::string> shown;
  // The user adds a construction stage to the model and confirms.
  const auto add_stage = [&](QWidget* w) {
    shown = StageButtons(w);
    Click(w, "TB_Faze_Add");
    Click(w, "BB_OK");
  };
  WhenShown(Named("Form_Main"), add_stage);
  stab::RunSlopeStability(*wall, &main, stab::BuildStabTask, 1);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(shown, (std::vector<std::string>{"[1]"}));
  ASSERT_TRUE(Kept(*wall));
  EXPECT_EQ(Kept(*wall)->GetFazeList().GetCount(), 2);
  EXPECT_TRUE(wall->GetAktFaze()->GetModified());
  // The model came back whole: the wall is still the rigid body in it.
  const TQLZemina* body = Kept(*wall)->GetStabFaze(1)->GetRozhrani().SoilAt({-0.5, 98});
  ASSERT_TRUE(body);
  EXPECT_TRUE(body->GetTuheTeleso());

  // The stage keeps the returned model through saving and reopening the wall document.
  std::unique_ptr<walltest::TTestWallBase> reopened = SavedAndReopened(*wall);
  ASSERT_TRUE(reopened);
  ASSERT_TRUE(Kept(*reopened));
  EXPECT_EQ(Kept(*reopened)->GetFazeList().GetCount(), 2);
  body = Kept(*reopened)->GetStabFaze(1)->GetRozhrani().SoilAt({-0.5, 98});
  ASSERT_TRUE(body);
  EXPECT_TRUE(body->GetTuheTeleso());

  // The next hand-over of the reopened stage starts from the kept model: the window shows its two
  // stages, and a third one comes back.
  WhenShown(Named("Form_Main"), add_stage);
  stab::RunSlopeStability(*reopened, &main, stab::BuildStabTask, 1);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(shown, (std::vector<std::string>{"[1]", "[2]"}));
  ASSERT_TRUE(Kept(*reopened));
  EXPECT_EQ(Kept(*reopened)->GetFazeList().GetCount(), 3);

  // Cancel on the next hand-over changes nothing.
  TStabBase* before = Kept(*reopened);
  reopened->GetAktFaze()->SetModified(false);
  WhenShown(Named("Form_Main"), [&](QWidget* w) {
    shown = StageButtons(w);
    Click(w, "BB_Storno");
  });
  stab::RunSlopeStability(*reopened, &main, stab::BuildStabTask, 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"[1]", "[2]", "[3]"}));
  EXPECT_EQ(Kept(*reopened), before);
  EXPECT_FALSE(reopened->GetAktFaze()->GetModified());
}

}  // namespace
