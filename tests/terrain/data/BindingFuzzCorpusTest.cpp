// Replays the engine binding fuzzer's seed corpus (and any finding added to it) under the
// ordinary build: whatever the engine answers, the model readers and the volume triangles
// return without a crash and leave no file.
#include "../../../tools/fuzz/TerrainBindingFuzz.h"

#include "TerrainTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class TerrainBindingFuzzCorpus : public TerrainTempDir {};

TEST_F(TerrainBindingFuzzCorpus, EveryInputReadsOrRefusesWithoutCrashing) {
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR).parent_path() / "fuzz-engine";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    velt::fuzz::terrainbinding::OneInput(bytes.data(), bytes.size());
    velt::fuzz::terrainbinding::OneInput(bytes.data(), bytes.size() / 2);
    files += entry.path().filename().string().rfind("binding-", 0) == 0;
  }
  EXPECT_GE(files, 3);
  EXPECT_EQ(FilesInDir(), 0u);
  velt::SetMessagePresenter({});
}

}  // namespace
