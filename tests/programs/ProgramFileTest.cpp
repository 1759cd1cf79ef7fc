// Opening a program's data file into its main window: a file that fails to open changes nothing
// of the open document or of what it will save.

#include "ProgramTestUtil.h"
#include "QLPrograms.h"
#include "QL_Base.h"
#include "QL_Base_2D.h"
#include "QL_Rozhrani_2D.h"
#include "WRStream.h"

#include "../support/DamagedField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A message as the messages file logs it (kind, a tab, the text with its line breaks written as
// "\\r"), back as it was shown.
std::string ShownText(const std::string& Line) {
  std::string text = Line.substr(Line.find('\t') + 1);
  for (std::size_t at; (at = text.find("\\r")) != std::string::npos;) text.replace(at, 2, "\r");
  return text;
}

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
  for (const char* launcher : {"Zarvok", "Garnek"}) {  // a one- and a two-dimensional document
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
    EXPECT_TRUE(velt::test::IsReadErrorMessage(ShownText(shown.back()))) << shown.back();
    EXPECT_EQ(form.GetDocument(), open);
    EXPECT_EQ(settings_.Text, "tisk A");
    form.SaveToFile(again.string());
    EXPECT_TRUE(FileBytes(again) == FileBytes(a));

    // A file that opens takes its settings along.
    settings_.Text = "jiný";
    EXPECT_TRUE(form.LoadFromFile(a.string()));
    EXPECT_EQ(settings_.Text, "tisk A");
    EXPECT_EQ(form.GetDocument()->JobName, "A");
  }
}

// A cross-section whose terrain row counts its points from 0: every use of a row starts at point
// 1. The open refuses it with the read error, not with an internal error of the list it points
// past, and keeps the open document.
TEST_F(ProgramFile, DamagedCrossSectionIsRefusedWithTheReadError) {
  TProgramMainForm form(*FindProgram("Garnek"));
  form.SetDocument(NewProgramDocument(*FindProgram("Garnek")));
  auto& section = static_cast<TQLBase2D&>(*form.GetDocument());
  section.XMin = section.GetRozhrani().XMin = 0;
  section.XMax = section.GetRozhrani().XMax = 20;
  section.GetRozhrani().Add(std::unique_ptr<TVeltObject>(new TQLRozhrani2D(0, 20)));
  const fs::path file = dir_ / "rez.dat";
  form.SaveToFile(file.string());
  ASSERT_TRUE(form.LoadFromFile(file.string()));

  TMemoryStream bytes;
  {
    TFileStream in(file, fmOpenRead);
    bytes.LoadFromStream(in);
  }
  // The row's vector level follows its class name and root version: version, count, capacity,
  // item size, base index.
  const std::string name = std::string("\x0D\0\0\0", 4) + "TQLRozhrani2D";  // not the list's name
  const std::vector<std::uint8_t> all = FileBytes(file);
  const auto at = std::search(all.begin(), all.end(), name.begin(), name.end());
  ASSERT_NE(at, all.end());
  const auto base = static_cast<std::int64_t>(at - all.begin()) + static_cast<std::int64_t>(name.size()) + 20;
  std::int32_t stored = 0;
  bytes.SetPosition(base);
  bytes.ReadBuffer(&stored, 4);
  ASSERT_EQ(stored, 1);
  const std::int32_t zero = 0;
  bytes.SetPosition(base);
  bytes.WriteBuffer(&zero, 4);
  PatchDataFileCRC(bytes);
  {
    TFileStream out(file, fmCreate);
    bytes.SaveToStream(out);
  }
  const TQLBase* open = form.GetDocument();
  EXPECT_FALSE(form.LoadFromFile(file.string()));
  const std::vector<std::string> shown = FileLines(dir_ / "messages");
  ASSERT_FALSE(shown.empty());
  EXPECT_TRUE(velt::test::IsReadErrorMessage(ShownText(shown.back()))) << shown.back();
  EXPECT_EQ(form.GetDocument(), open);
}

}  // namespace
