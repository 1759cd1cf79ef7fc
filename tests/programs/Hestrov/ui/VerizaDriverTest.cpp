// The reinforced-slope program through its driver, compiled into this test so that the test can
// reach the window it shows. This process stands in for another program's host ("Hostitel"): a
// document handed over through a stream comes back through it on OK, and a data file that cannot
// be written is answered as not confirmed.

#include "ProgramModule.h"
// The module's own load hooks stay out of the test process: only its driver class is used.
#undef VELT_PROGRAM_MODULE
// The replacement only stores the hook's address in an unused pointer, so the hook is never called
// through it. It has to be in place before HestrovModule.cpp is included, where the macro is
// expanded.
#define VELT_PROGRAM_MODULE(declare) [[maybe_unused]] static void (*const kDeclareModule)() = declare;
#include "HestrovModule.cpp"

#include "ComStreams.h"
#include "DialogTestUtil.h"
#include "HestrovTestSupport.h"
#include "KVApplication.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "ProgramTestUtil.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;
using namespace velt::veriza;

// Answers each message box with its default result and keeps the text for the test to check. The
// answerer captures this object, so the destructor has to remove it before the object goes away.
struct Log {
  std::vector<std::string> Texts;
  Log() {
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      Texts.push_back(R.text);
      return DefaultMessageResult(R.buttons);
    });
  }
  ~Log() { SetMessageBoxAnswerer(nullptr); }
};

// Serializes through a temporary memory stream and copies the bytes into a vector, from which the
// COM stream is made.
com::ComPtr<com::IStream> StreamOf(const TVeltObject& Object) {
  TMemoryStream bytes;
  WriteObject(bytes, &Object, 0);
  std::vector<std::uint8_t> content(static_cast<const std::uint8_t*>(bytes.Memory()),
                                    static_cast<const std::uint8_t*>(bytes.Memory()) + bytes.GetSize());
  return com::CreateMemoryStream(content);
}

class Driver : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable string.
    std::string pattern = (fs::temp_directory_path() / "velt-hestrov-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    SetCommandLineArgs({"Hostitel"});
    SetModuleVersionInfo({"VELT", "Hostitel", "VELT Hostitel", "1.0.0.0"});
    // A failure here skips the test body, but TearDown still runs, with texts_ empty.
    ASSERT_TRUE(PublishApplicationObject());
    VeltApplication()->SetLanguage("cs");
    texts_ = std::make_unique<hestrovtest::Texts>();
  }
  void TearDown() override {
    texts_.reset();
    UnpublishApplicationObject();
    SetCommandLineArgs({});
    unsetenv("VELT_REGISTRY_DIR");
    fs::remove_all(dir_);
  }
  fs::path dir_;
  std::unique_ptr<hestrovtest::Texts> texts_;
};

TEST_F(Driver, ADocumentHandedThroughAStreamComesBackOnOk) {
  Log log;
  auto doc = hestrovtest::HomogeneousSlope();
  com::ComPtr<com::IStream> stream = StreamOf(*doc);
  com::ComPtr<TVeltVeriza4> driver(new TVeltVeriza4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  // Stays at -5 if the window callback never runs, which the mode check below then reports.
  std::int32_t shownMode = -5;
  // Registered before ExecuteDialog, since the window is shown and answered with OK during that
  // call.
  WhenShown(Named("Form_Main"), [&](QWidget* W) {
    auto* form = static_cast<TForm_Main*>(W);
    shownMode = form->CurrentMode();
    auto* material = new TVerizaMaterial;
    material->Nazev = "Mříž";
    form->GetDocument()->AddMaterial(material);
    Click(W, "BB_OK");
  });
  std::int16_t confirmed = 0;
  EXPECT_EQ(driver->ExecuteDialog(stream.Get(), &confirmed), com::S_OK);
  EXPECT_NE(confirmed, 0);
  EXPECT_EQ(shownMode, kModeRozhrani);
  // The result is read from the same stream that brought the document in.
  const std::vector<std::uint8_t> bytes = com::MemoryStreamBytes(stream.Get());
  TMemoryStream back;
  back.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  // Writing leaves the position at the end, so it goes back to the start before the object is
  // read.
  back.SetPosition(0);
  std::unique_ptr<TVeltObject> read = ReadObject(back, 0);
  auto* returned = dynamic_cast<TVerizaBase*>(read.get());
  ASSERT_NE(returned, nullptr);
  returned->Loaded();
  // The material was added in the window, so finding it shows the edit came back; the interface
  // comes from the document handed in.
  ASSERT_EQ(returned->GetMaterialy().GetCount(), 1);
  EXPECT_EQ(returned->GetMaterialy().GetItem(0)->Nazev, "Mříž");
  EXPECT_EQ(returned->GetRozhrani().GetCount(), 1);
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);
}

TEST_F(Driver, ADataFileThatCannotBeWrittenIsNotConfirmed) {
  Log log;
  com::ComPtr<TVeltVeriza4> driver(new TVeltVeriza4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  // The folder "chybi" is never created, so the data file inside it cannot be opened for writing.
  ASSERT_EQ(driver->SetString(0, (dir_ / "chybi" / "svah.qvz").string()), com::S_OK);
  ASSERT_EQ(driver->SetString(1, (dir_ / "svah.out").string()), com::S_OK);
  WhenShown(Named("Form_Main"), [](QWidget* W) { Click(W, "BB_OK"); });
  // Starts at 5 so that the 0 checked below must have been written by the driver.
  std::int16_t confirmed = 5;
  EXPECT_EQ(driver->ExecuteDialog(nullptr, &confirmed), com::S_FALSE);
  EXPECT_EQ(confirmed, 0);
  ASSERT_EQ(log.Texts.size(), 1u);
  // rfind with position 0 matches only at the start, so the rest of the message may vary.
  EXPECT_EQ(log.Texts[0].rfind("Chyba při zápisu do souboru", 0), 0u) << log.Texts[0];
  EXPECT_FALSE(fs::exists(dir_ / "svah.out"));
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);
}

}  // namespace
