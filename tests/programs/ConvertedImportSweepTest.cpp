// Old data with a wrong value in the soils of their converted form, opened as the user opens them
// in every program that imports old data (a stand-in converter copies the converted file where
// its input says): the refusal names the user's old file, never the converter's temporary one,
// with the value and the entry it stood in; the job in use stays and no temporary file is left.
#include "ConvertedFileFixture.h"
#include "Registry.h"
#include "SweptPrograms.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

class ConvertedImportSweep : public TProgramSweep<TSweepProgram> {
 protected:
  QTemporaryDir dir_;
};

struct TOldData {
  const char* Launcher;
  const char* Extension;  // the old data's
  const char* Converter;
};

// The programs that build a job from converted old data.
std::optional<TOldData> OldDataOf(const std::string& Launcher) {
  static const TOldData table[] = {
      {"Selvan", "qe8", "SelvanDos"}, {"Belmor", "qe2", "BelmorDos"}, {"Corvel", "qe1", "CorvelDos"},
      {"Tormel", "qe5", "TormelDos"}, {"Ulvek", "q13", "UlvekDos"},   {"Yselt", "q14", "YseltDos"},
      {"Zarvok", "qe4", "ZarvokDos"}, {"Wermit", "qe7", "WermitDos"}, {"Garnek", "q16", "GarnekDos"},
  };
  for (const TOldData& d : table)
    if (Launcher == d.Launcher) return d;
  return std::nullopt;
}

TEST_P(ConvertedImportSweep, AWrongValueIsRefusedNamingTheUsersFileTheValueAndTheEntry) {
  const TSweepProgram& program = GetParam();
  const std::optional<TOldData> old = OldDataOf(program.Launcher);
  if (!old) GTEST_SKIP() << program.Launcher << " imports no converted data";
  const fs::path dir = dir_.path().toStdString();
  const fs::path tmp = dir / "tmp", folder = dir / "konvertory";
  fs::create_directories(tmp);
  fs::create_directories(folder);
  const char* tmpdir = std::getenv("TMPDIR");
  const std::string previous = tmpdir ? tmpdir : "";
  setenv("TMPDIR", tmp.c_str(), 1);
  {
    velt::registry::Registry reg(velt::registry::RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Velt", true));
    reg.WriteString("QeloConvertPath", folder.string() + "/");
  }
  // The soils flag set and, in entry 3, one soil of the colour code 99 (the old codes run 0 to 15).
  convtest::ConvertedFile file;
  file.count = 64;
  Bytes header;
  header.i32(0).i16(0).i32(1).i32(0).i32(0);
  convtest::SoilRecord soil;
  soil.colour = 99;
  file.entry(2, header).entry(3, convtest::SoilsEntry({soil}));
  const std::string converted = file.write(dir / "prevedeny.dat");
  const fs::path script = folder / old->Converter;
  std::ofstream(script) << "#!/bin/sh\nread source\nread target\ncp '" << converted
                        << "' \"$target\"\necho 'DOSEXITCODE: 0'\n";
  fs::permissions(script, fs::perms::owner_all);
  const fs::path source = dir / (std::string("stara-uloha.") + old->Extension);
  std::ofstream(source) << "old";
  {
    TSweepWindow w = program.Make();
    const TQLBase* before = w.Form->Document();
    TMessageCollector messages;
    w.Form->OpenAnyFile(source.string());
    EXPECT_EQ(w.Form->Document(), before);
    EXPECT_EQ(messages.Texts,
              std::vector<std::string>{"Import dat: Převáděná data obsahují neznámý kód barvy zeminy: 99. Data nelze "
                                       "načíst.\rSoubor: " +
                                       source.string() + "\rChybná data v položce 3 zkonvertovaného souboru."});
    EXPECT_TRUE(fs::is_empty(tmp));
    if (w.Form->Document()) w.Form->Document()->SetModified(false);
  }
  if (tmpdir)
    setenv("TMPDIR", previous.c_str(), 1);
  else
    unsetenv("TMPDIR");
}

INSTANTIATE_TEST_SUITE_P(Programs, ConvertedImportSweep, ::testing::ValuesIn(SweptPrograms()),
                         [](const ::testing::TestParamInfo<TSweepProgram>& P) { return std::string(P.param.Launcher); });

}  // namespace
