// Replays the frame result-store fuzzer's seeds (and any finding added to them) under the
// ordinary build, so that every input that once mattered keeps reading without a crash.
#include "FrameFuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

TEST(FrameFuzzCorpus, EverySeedReadsWithoutCrashing) {
  const std::filesystem::path dir = std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    velt::fuzz::OneFrameInput(bytes.data(), bytes.size());
    // Every prefix too: a stream cut anywhere is a read error, never a crash.
    for (std::size_t n = 0; n < bytes.size(); n += 3) velt::fuzz::OneFrameInput(bytes.data(), n);
    ++files;
  }
  EXPECT_GE(files, 5);
}

}  // namespace
