// Replays the terrain import fuzzer's seed corpus (and any finding added to it) under the
// ordinary build: every input keeps importing or refusing without a crash, and leaves no file.
#include "../../../tools/fuzz/TerrainImportFuzz.h"

#include "TerrainTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class TerrainImportFuzzCorpus : public TerrainTempDir {};

TEST_F(TerrainImportFuzzCorpus, EveryInputImportsOrRefusesWithoutCrashing) {
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR).parent_path() / "fuzz-import";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    velt::fuzz::terrainimport::OneInput(bytes.data(), bytes.size());
    velt::fuzz::terrainimport::OneInput(bytes.data(), bytes.size() / 2);
    ++files;
  }
  EXPECT_GE(files, 6);
  EXPECT_EQ(FilesInDir(), 0u);
}

}  // namespace
