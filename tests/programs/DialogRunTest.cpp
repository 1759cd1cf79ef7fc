// One program runs another as a modal dialog on files, as the retaining-wall programs do: this
// test process stands in for the gravity-wall program (its host carries that program's title),
// creates the spread-footing program's driver by class id from the registered module, hands it a
// task, a data file, an output file and a caption, confirms the window and takes the files back.

#include "ComCreate.h"
#include "ComUtils.h"
#include "DialogTestUtil.h"
#include "KVApplication.h"
#include "MemVystup.h"
#include "ProgramTestUtil.h"
#include "QLPrograms.h"
#include "Vudid_Base.h"
#include "../support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The spread-footing program brings its own document: this process reads the program's files
// with it, as the program does.
const bool footing_document = [] {
  velt::UseProgramDocumentClass(TVudidBase::StaticClass());
  return true;
}();

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;
using com::ComPtr;

int RunTool(const std::string& program, std::vector<std::string> args) {
  return WaitChild(StartChild(std::string(VELT_BIN_DIR) + "/" + program, std::move(args), {}));
}

TEST(DialogRun, AnotherProgramRunsAsADialogOnFilesAndTheCallerTakesThemBack) {
  char pattern[] = "/tmp/velt-dialogrun-XXXXXX";
  const fs::path dir = mkdtemp(pattern);
  setenv("VELT_REGISTRY_DIR", (dir / "registry").c_str(), 1);
  setenv("VELT_MESSAGE_LOG", (dir / "messages").c_str(), 1);
  ASSERT_EQ(RunTool("veltregsvr", {std::string(VELT_BIN_DIR) + "/libZarvokmod.so"}), 0);

  const fs::path data = dir / "patka.qpa";
  const fs::path report = dir / "patka.out";
  ASSERT_TRUE(PublishApplicationObject());
  VeltApplication()->SetLanguage("cs");
  VeltApplication()->SetTitle("Belmor");
  VeltApplication()->SetProductText("VELT Belmor");
  VeltApplication()->SetRunMode(0);  // the calling program has started: modules start at once
  com::CoInitialize();
  {
    ComPtr<IVeltDialogDriver> driver;
    com::CoCreateInstance(com::MakeGuid("{FDD6D0B3-098E-11D3-AC84-004F4C05DC50}"), nullptr,
                          IVeltDialogDriver::iid(), driver.PutVoid());
    ASSERT_TRUE(driver);
    ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
    driver->SetLeft(40);
    driver->SetTop(30);
    ASSERT_EQ(driver->LoadFromStream(TaskStream(*DocumentOf("Belmor", {"Hlína", "Písek"})).Get()),
              com::S_OK);
    ASSERT_EQ(driver->SetString(0, data.string()), com::S_OK);
    ASSERT_EQ(driver->SetString(1, report.string()), com::S_OK);
    ASSERT_EQ(driver->SetString(2, "Opěrná zeď OZ1"), com::S_OK);
    std::string caption;
    driver->GetCaption(&caption);
    EXPECT_EQ(caption, "Belmor - Zarvok [Opěrná zeď OZ1]");
    // The called module found its report texts: the index fits its units and Czech is offered.
    std::int32_t clients = 0;
    VeltApplication()->GetClientCount(&clients);
    ASSERT_EQ(clients, 1);
    ComPtr<IVeltModuleClient> called;
    ASSERT_EQ(VeltApplication()->GetClient(0, called.Put()), com::S_OK);
    std::int32_t languages = 0;
    called->GetOutLanguageCount(&languages);
    ASSERT_EQ(languages, 1);
    std::string sign;
    called->GetOutLanguageSign(0, &sign);
    EXPECT_EQ(sign, "CS");

    WhenShown(Named("Form_Main"), [](QWidget* w) { Click(w, "BB_OK"); });
    std::int16_t out = 0;
    EXPECT_EQ(driver->ExecuteDialog(nullptr, &out), com::S_OK);
    EXPECT_EQ(out, -1);
    std::int16_t confirmed = 0, opened = 5;
    driver->GetFlag(0, &confirmed);
    driver->GetFlag(1, &opened);
    EXPECT_EQ(confirmed, -1);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(driver->FinishDialog(), com::S_OK);
  }
  com::CoUninitialize();
  UnpublishApplicationObject();

  // The saved data file: a spread-footing document with the task's soils and the caption's text
  // as its job name.
  RegisterProgramDocuments();
  ASSERT_TRUE(footing_document);
  std::unique_ptr<TQLBase> saved = OpenDocument(data.string(), "Zarvok");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->ClassName(), "TVudidBase");
  EXPECT_EQ(SoilNames(*saved), (std::vector<std::string>{"Hlína", "Písek"}));
  EXPECT_EQ(saved->JobName, "Opěrná zeď OZ1");

  // The report: the report document's class id {11651EA0-B106-4E1C-B826-2BA3083AAB8D}, then its
  // own data.
  const std::vector<std::uint8_t> bytes = FileBytes(report);
  const std::vector<std::uint8_t> class_id = {0xA0, 0x1E, 0x65, 0x11, 0x06, 0xB1, 0x1C, 0x4E,
                                              0xB8, 0x26, 0x2B, 0xA3, 0x08, 0x3A, 0xAB, 0x8D};
  ASSERT_GT(bytes.size(), 16u);
  EXPECT_TRUE(std::equal(class_id.begin(), class_id.end(), bytes.begin()));
  report::RegisterReportClasses();
  ComPtr<com::IStream> stream = com::CreateMemoryStream(bytes);
  ComPtr<report::IVeltMemVystup> output;
  ReadPersistObject(stream.Get(), &output);
  ASSERT_TRUE(output);
  std::string text;
  output->GetText(&text);
  EXPECT_NE(text.find("Opěrná zeď OZ1"), std::string::npos) << text;

  EXPECT_TRUE(FileLines(dir / "messages").empty());
  unsetenv("VELT_MESSAGE_LOG");
  unsetenv("VELT_REGISTRY_DIR");
  fs::remove_all(dir);
}

}  // namespace
