// Replays the terrain engine fuzzer's seed corpus (and any finding added to it) under the
// ordinary build: every input answers a status without a crash and leaves no file behind.
#include "../../../tools/fuzz/TerrainEngineFuzz.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

class EngineFuzzCorpus : public EngineTempDir {};

TEST_F(EngineFuzzCorpus, EveryInputAnswersAStatusWithoutCrashing) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VELT_ENGINE_SEEDS_DIR)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    velt::fuzz::terrainengine::OneInput(bytes.data(), bytes.size());
    velt::fuzz::terrainengine::OneInput(bytes.data(), bytes.size() / 2);
    ++files;
  }
  EXPECT_GE(files, 6);
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

}  // namespace
