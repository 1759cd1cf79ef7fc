// Opening a program's data file into its main window: a file that fails to open changes nothing
// of the open document or of what it will save.

#include "ProgramTestUtil.h"
#include "QLPrograms.h"
#include "QL_Base.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;

// Print settings standing for the print administrator: one text, written into both blocks.
class TextPrintSettings final : public TDocumentPrintSettings {
 public:
  std::string Text;
  void Reset() override { Text.clear(); }
  void Save(TStream& Stream, std::int32_t) override { WriteString(Stream, Text); }
  void Load(TStream& Stream, std::int32_t) override { Text = ReadString(Stream); }
};

class ProgramFile : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterProgramDocuments();
    char pattern[] = "/tmp/velt-programfile-XXXXXX";
    dir_ = mkdtemp(pattern);
    setenv("VELT_MESSAGE_LOG", (dir_ / "messages").c_str(), 1);
    SetDocumentPrintSettings(&settings_);
  }
  void TearDown() override {
    SetDocumentPrintSettings(nullptr);
    unsetenv("VELT_MESSAGE_LOG");
    fs::remove_all(dir_);
  }

  TextPrintSettings settings_;
  fs::path dir_;
};

TEST_F(ProgramFile, FailedOpenLeavesTheOpenDocumentAndItsSettingsAsTheyWere) {
  for (const char* launcher : {"Zarvok", "Osmir"}) {  // a one- and a two-dimensional document
    SCOPED_TRACE(launcher);
    TProgramMainForm form(*FindProgram(launcher));
    form.SetDocument(NewProgramDocument(*FindProgram(launcher)));
    const fs::path a = dir_ / "a.dat", b = dir_ / "b.dat", again = dir_ / "a2.dat";

    // File B: its own print settings, then a document cut short after them (its checksum made
    // right again, so that only the reading finds the damage).
    settings_.Text = "tisk B";
    form.GetDocument()->JobName = "B";
    form.SaveToFile(b.string());
    {
      TMemoryStream bytes;
      {
        TFileStream in(b, fmOpenRead);
        bytes.LoadFromStream(in);
      }
      bytes.SetSize(bytes.GetSize() - 4);
      PatchDataFileCRC(bytes);
      TFileStream out(b, fmCreate);
      bytes.SaveToStream(out);
    }

    settings_.Text = "tisk A";
    form.GetDocument()->JobName = "A";
    form.SaveToFile(a.string());
    const TQLBase* open = form.GetDocument();

    EXPECT_FALSE(form.LoadFromFile(b.string()));
    const std::vector<std::string> shown = FileLines(dir_ / "messages");
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(shown.back().ends_with("\tChyba při čtení souboru!")) << shown.back();
    EXPECT_EQ(form.GetDocument(), open);
    EXPECT_EQ(settings_.Text, "tisk A");
    form.SaveToFile(again.string());
    EXPECT_EQ(FileBytes(again), FileBytes(a));

    // A file that opens takes its settings along.
    settings_.Text = "jiný";
    EXPECT_TRUE(form.LoadFromFile(a.string()));
    EXPECT_EQ(settings_.Text, "tisk A");
    EXPECT_EQ(form.GetDocument()->JobName, "A");
  }
}

}  // namespace
