// Replays the seed corpus of the desktop fuzzer (and any finding added to it) under the ordinary
// build, each seed whole and cut at every length.
#include "../../../tools/fuzz/DesktopFuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

TEST(DesktopFuzzCorpus, SeedsReadWithoutCrashing) {
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz-desktop")) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    for (std::size_t n = 0; n <= bytes.size(); ++n) velt::fuzz::DesktopInput(bytes.data(), n);
    ++files;
  }
  EXPECT_GE(files, 6);
  TNastaveniCommon().Reset(1);
}

}  // namespace
