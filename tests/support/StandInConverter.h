#pragma once
// A program window's old-data import under test: a folder of its own with the converter folder
// named in the machine's "QeloConvertPath" setting (in a registry store of the test), a temporary
// folder the import's files go to (watched for leftovers), an old data file, and a stand-in
// converter (a script that copies a hand-made converted file where its control file says).

#include "Registry.h"
#include "ScopedRegistryDir.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velt::test {

struct TStandInConverter {
  // Converter is the converter's file name, OldFile the old data file's.
  TStandInConverter(std::string Converter, const std::string& OldFile)
      : root(dir.path().toStdString()), registry(root / "registry"), old(root / OldFile), name(std::move(Converter)) {
    if (const char* was = std::getenv("TMPDIR")) previousTmp = was;
    std::filesystem::create_directories(tmp);
    setenv("TMPDIR", tmp.c_str(), 1);
    std::filesystem::create_directories(folder);
    velt::registry::Registry reg(velt::registry::RootKey::LocalMachine);
    EXPECT_TRUE(reg.OpenKey("\\SOFTWARE\\Velt", true));
    reg.WriteString("QeloConvertPath", folder.string() + "/");
    std::ofstream(old) << "old";
  }
  // The temporary folder of the run comes back for the tests that follow.
  ~TStandInConverter() {
    if (previousTmp.empty())
      unsetenv("TMPDIR");
    else
      setenv("TMPDIR", previousTmp.c_str(), 1);
  }
  // The stand-in converter hands over Converted and ends with Code.
  void Converter(const std::string& Converted, int Code = 0) {
    const std::filesystem::path script = folder / name;
    std::ofstream(script) << "#!/bin/sh\nread source\nread target\ncp '" << Converted
                          << "' \"$target\"\necho 'DOSEXITCODE: " << Code << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }
  std::ptrdiff_t TemporaryFiles() const {
    return std::distance(std::filesystem::directory_iterator(tmp), std::filesystem::directory_iterator());
  }

  QTemporaryDir dir;
  std::filesystem::path root;
  velt::test::TScopedRegistryDir registry;
  std::filesystem::path tmp = root / "tmp";
  std::filesystem::path folder = root / "konvertory";
  std::filesystem::path old;
  std::string name;
  std::string previousTmp;
};

}  // namespace velt::test
