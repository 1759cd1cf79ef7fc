// The geotechnical driver's dialog mode on files, driven in this process through the per-program
// driver classes' own class factories (the spread-footing and the sheeting-check programs).

#include "QL_Driver.h"
#include "QL_DlgDriver.h"

#include "ComUtils.h"
#include "DialogTestUtil.h"
#include "KVTypes.h"
#include "MemVystup.h"
#include "ProgramTestUtil.h"
#include "QLPrograms.h"
#include "String_Common.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;
using com::ComPtr;

constexpr char kFooting[] = "{FDD6D0B3-098E-11D3-AC84-004F4C05DC50}";   // Zarvok, TVeltVudid4
constexpr char kSheeting[] = "{315A6F7C-8A78-11D3-AD2A-004F4C05DC50}";  // Selvan, TVeltPaz24

// The report document's class id as its 16 stored bytes, {11651EA0-B106-4E1C-B826-2BA3083AAB8D}.
const std::vector<std::uint8_t> kReportClassId = {0xA0, 0x1E, 0x65, 0x11, 0x06, 0xB1, 0x1C, 0x4E,
                                                  0xB8, 0x26, 0x2B, 0xA3, 0x08, 0x3A, 0xAB, 0x8D};

// The report texts of an installed report language.
std::string ProjectLabel(std::int32_t) { return "Popis projektu: "; }

class QLDriverTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    DeclareProgramModule("Selvan");
    DeclareProgramModule("Zarvok");
    report::RegisterReportClasses();
  }
  static void TearDownTestSuite() { ReleaseModuleClassFactories(); }

  void SetUp() override {
    char pattern[] = "/tmp/velt-qldriver-XXXXXX";
    dir_ = mkdtemp(pattern);
    setenv("VELT_MESSAGE_LOG", (dir_ / "messages").c_str(), 1);
    SetReportTextLookup(&ProjectLabel);
  }
  void TearDown() override {
    SetReportTextLookup(nullptr);
    unsetenv("VELT_MESSAGE_LOG");
    fs::remove_all(dir_);
  }

  static ComPtr<IVeltDialogDriver> NewDriver(const char* Clsid) {
    const com::CLSID clsid = com::MakeGuid(Clsid);
    ComPtr<com::IClassFactory> factory;
    EXPECT_EQ(ModuleGetClassObject(&clsid, &com::IClassFactory::iid(), factory.PutVoid()),
              com::S_OK);
    ComPtr<IVeltDialogDriver> driver;
    EXPECT_EQ(factory->CreateInstance(nullptr, IVeltDialogDriver::iid(), driver.PutVoid()),
              com::S_OK);
    return driver;
  }

  std::vector<std::string> Messages() const { return FileLines(dir_ / "messages"); }

  // The text of the report written into File; empty when the file is not a report.
  static std::string ReportText(const fs::path& File) {
    const std::vector<std::uint8_t> bytes = FileBytes(File);
    if (bytes.size() < 16 ||
        !std::equal(kReportClassId.begin(), kReportClassId.end(), bytes.begin()))
      return "";
    ComPtr<com::IStream> stream = com::CreateMemoryStream(bytes);
    ComPtr<report::IVeltMemVystup> output;
    ReadPersistObject(stream.Get(), &output);
    std::string text;
    if (output) output->GetText(&text);
    return text;
  }

  fs::path dir_;
};

TEST_F(QLDriverTest, WithoutTaskOrDocumentAnEmptyDocumentCountsAsConfirmedEvenWhenCancelled) {
  ComPtr<IVeltDialogDriver> driver = NewDriver(kFooting);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  const std::string data = (dir_ / "missing.qpa").string();
  ASSERT_EQ(driver->SetString(0, data), com::S_OK);
  ASSERT_EQ(driver->SetString(1, (dir_ / "report.out").string()), com::S_OK);
  ASSERT_EQ(driver->SetString(2, "Úloha 1"), com::S_OK);
  std::int16_t opened = 5;
  EXPECT_EQ(driver->GetFlag(1, &opened), com::S_OK);
  EXPECT_EQ(opened, 0);

  WhenShown(Named("Form_Main"), [](QWidget* w) { Click(w, "BB_Storno"); });
  std::int16_t out = 5;
  EXPECT_EQ(driver->ExecuteDialog(nullptr, &out), com::S_OK);
  EXPECT_EQ(out, 0);
  std::int16_t confirmed = 5;
  EXPECT_EQ(driver->GetFlag(0, &confirmed), com::S_OK);
  EXPECT_EQ(confirmed, -1);
  EXPECT_FALSE(fs::exists(data));
  EXPECT_FALSE(fs::exists(dir_ / "report.out"));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);
}

// The window already holds a document (the data file) when a task comes: the transfer dialog
// offers soils, interfaces and assignment, all ticked; only a full transfer counts as confirmed.
TEST_F(QLDriverTest, TransferDialogDecidesWhatIsTakenAndWhetherItIsConfirmed) {
  struct Case {
    const char* name;
    bool untick_soils;
    bool cancel_transfer;
    std::vector<std::string> soils;
    std::int16_t confirmed;
  };
  const Case cases[] = {
      {"all parts", false, false, {"Hlína", "Písek"}, -1},
      {"soils unticked", true, false, {"Jíl"}, 0},
      {"transfer cancelled", false, true, {"Jíl"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path data = dir_ / (std::string(c.name) + ".qpa");
    const fs::path report = dir_ / (std::string(c.name) + ".out");
    SaveDocument(data.string(), "Zarvok", *DocumentOf("Zarvok", {"Jíl"}, "Most přes potok"));
    ComPtr<IVeltDialogDriver> driver = NewDriver(kFooting);
    ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
    ASSERT_EQ(driver->LoadFromStream(TaskStream(*DocumentOf("Belmor", {"Hlína", "Písek"})).Get()),
              com::S_OK);
    ASSERT_EQ(driver->SetString(0, data.string()), com::S_OK);
    ASSERT_EQ(driver->SetString(1, report.string()), com::S_OK);
    ASSERT_EQ(driver->SetString(2, "Patka P1"), com::S_OK);
    std::int16_t opened = 0;
    driver->GetFlag(1, &opened);
    EXPECT_EQ(opened, -1);

    bool offered_all = false, assignment_dropped = true;
    WhenShown(Named("QL_Dlg_Clipboard"), [&](QWidget* w) {
      auto* assignment = w->findChild<QCheckBox*>("CB_Prirazeni");
      offered_all = assignment->isEnabled() && assignment->isChecked() &&
                    w->findChild<QCheckBox*>("CB_Zeminy")->isChecked() &&
                    w->findChild<QCheckBox*>("CB_Rozhrani")->isChecked();
      if (c.untick_soils) {
        Click(w, "CB_Zeminy");
        assignment_dropped = !assignment->isEnabled() && !assignment->isChecked();
      }
      Click(w, c.cancel_transfer ? "BB_Storno" : "BB_OK");
    });
    WhenShown(Named("Form_Main"), [](QWidget* w) { Click(w, "BB_OK"); });
    std::int16_t out = 0;
    EXPECT_EQ(driver->ExecuteDialog(nullptr, &out), com::S_OK);
    EXPECT_EQ(out, -1);
    EXPECT_TRUE(offered_all);
    EXPECT_TRUE(assignment_dropped);
    std::int16_t confirmed = 5;
    driver->GetFlag(0, &confirmed);
    EXPECT_EQ(confirmed, c.confirmed);
    EXPECT_EQ(driver->FinishDialog(), com::S_OK);

    std::unique_ptr<TQLBase> saved = OpenDocument(data.string(), "Zarvok");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->ClassName(), "TVudidBase");
    EXPECT_EQ(SoilNames(*saved), c.soils);
    EXPECT_EQ(saved->JobName, "Patka P1");
    const std::string text = ReportText(report);
    EXPECT_NE(text.find("Patka P1"), std::string::npos) << text;
    EXPECT_NE(text.find("Popis projektu: Most přes potok"), std::string::npos) << text;
  }
  EXPECT_TRUE(Messages().empty());
}

// Confirming the window but failing to write the data file or the report must not tell the
// calling program that its files are there.
TEST_F(QLDriverTest, FailedSaveOrReportIsNotAnsweredAsConfirmed) {
  struct Case {
    const char* name;
    fs::path data;
    fs::path report;
    std::string message;
  };
  const fs::path nowhere = dir_ / "no folder";
  const Case cases[] = {
      {"data file", nowhere / "a.qpa", dir_ / "a.out",
       "Chyba\tChyba při zápisu do souboru " + (nowhere / "a.qpa").string() + "!"},
      {"report", dir_ / "b.qpa", nowhere / "b.out", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(dir_ / "messages");
    ComPtr<IVeltDialogDriver> driver = NewDriver(kFooting);
    ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
    driver->SetString(0, c.data.string());
    driver->SetString(1, c.report.string());
    WhenShown(Named("Form_Main"), [](QWidget* w) { Click(w, "BB_OK"); });
    std::int16_t out = 5;
    EXPECT_EQ(driver->ExecuteDialog(nullptr, &out), com::S_FALSE);
    EXPECT_EQ(out, 0);
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    if (!c.message.empty()) {
      EXPECT_EQ(messages[0], c.message);
    }
    EXPECT_FALSE(fs::exists(c.report));
    driver->FinishDialog();
  }
}

TEST_F(QLDriverTest, StringsFlagsAndUnreadableTasks) {
  ComPtr<IVeltDialogDriver> driver = NewDriver(kFooting);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  EXPECT_EQ(driver->SetString(3, "x"), com::E_UNEXPECTED);
  std::int16_t flag = 5;
  EXPECT_EQ(driver->GetFlag(2, &flag), com::S_OK);
  EXPECT_EQ(flag, 5);
  std::string caption;
  driver->SetString(2, "C");
  driver->GetCaption(&caption);
  EXPECT_EQ(caption.substr(caption.size() - 4), " [C]");

  // A stream that holds no object: the error is shown and no task is kept; the sheeting-check
  // program's older build answers it as a failure instead.
  ComPtr<com::IStream> garbage = com::CreateMemoryStream({3, 0, 0, 0, 'X', 'Y'});
  EXPECT_EQ(driver->LoadFromStream(garbage.Get()), com::S_OK);
  EXPECT_EQ(Messages().size(), 1u);
  // A registered object that is no model document is refused the same way.
  TMemoryStream points;
  const TXYPtList row(std::vector<TXYPt>{{0, 0}, {1, 2}});
  WriteObject(points, &row, 0);
  const auto* bytes = static_cast<const std::uint8_t*>(points.Memory());
  ComPtr<com::IStream> foreign = com::CreateMemoryStream(std::vector<std::uint8_t>(bytes, bytes + points.GetSize()));
  EXPECT_EQ(driver->LoadFromStream(foreign.Get()), com::S_OK);
  EXPECT_EQ(Messages().size(), 2u);
  driver->FinishDialog();

  ComPtr<IVeltDialogDriver> older = NewDriver(kSheeting);
  ASSERT_EQ(older->InitializeDialog(), com::S_OK);
  ComPtr<com::IStream> garbage2 = com::CreateMemoryStream({3, 0, 0, 0, 'X', 'Y'});
  EXPECT_EQ(older->LoadFromStream(garbage2.Get()), com::E_UNEXPECTED);
  EXPECT_EQ(Messages().size(), 2u);
  older->FinishDialog();
}

TEST(DialogButtons, SitAboveTheStatusBarOnTheRightPanel) {
  QWidget panel;
  panel.resize(120, 400);
  QStatusBar status;
  status.setFixedHeight(20);
  status.resize(300, 20);
  QPushButton ok(&panel), storno(&panel);
  ok.setGeometry(8, 0, 100, 25);
  storno.setGeometry(8, 0, 100, 25);
  PlaceDialogButtons(&panel, &status, &ok, &storno);
  EXPECT_EQ(ok.y(), 400 - 20 - 2 * 25 - 16);
  EXPECT_EQ(storno.y(), 400 - 20 - 25 - 8);
}

// A stage that counts its output steps; one of them may refuse to prepare.
class TCountingFaze : public TQLFaze {
 public:
  TCountingFaze(TQLBase* Base, bool Throws) : TQLFaze(Base), Throws(Throws) {}
  void GetXLimits(double& Min, double& Max) override { Min = 0, Max = 10; }
  double TerrainAt(double) override { return 0; }
  void PrepareOutput() override {
    if (Throws) throw std::runtime_error("the stage cannot prepare its output");
    ++Prepared;
  }
  void PrepareOutput2() override { ++MarksApplied; }
  void FinishOutput() override {
    if (Prepared > Finished) ++Finished;
  }
  bool Throws = false;
  int Prepared = 0, MarksApplied = 0, Finished = 0;
};

class TCountingDocument : public TQLBase {
 public:
  TCountingDocument() : TQLBase(std::make_unique<TQLFazeList>()) {}
  std::int32_t GetProgramKind() const override { return 9; }
};

// The report a program run as a dialog writes into its output file: a stage that fails to prepare
// its output leaves no stage before it prepared (a wall stage would keep its computed forces
// swapped for the output's copy), and no file is written.
TEST_F(QLDriverTest, AReportWhoseStageFailsToPrepareLeavesNoOtherStageUnfinished) {
  TCountingDocument doc;
  TCountingFaze* stages[3];
  for (int i = 0; i < 3; ++i) {
    stages[i] = new TCountingFaze(&doc, i == 1);
    doc.GetFazeList().Add(stages[i]);
  }
  const fs::path file = dir_ / "vystup.out";
  EXPECT_THROW(WriteDocumentReport(doc, nullptr, file.string()), std::runtime_error);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(doc.GetOutputBusy());
  EXPECT_EQ(stages[0]->Prepared, 1);
  EXPECT_EQ(stages[0]->MarksApplied, 1);
  EXPECT_EQ(stages[0]->Finished, 1);
  EXPECT_EQ(stages[2]->Prepared, 0);
}

}  // namespace
