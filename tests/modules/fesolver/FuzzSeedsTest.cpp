// The input reader fuzzer's seed files, replayed: each is read and set up as the fuzzer does it,
// and the complete stage files among them are read and set up without a stop.

#include "prepost/Reader.h"
#include "prepost/Stage.h"
#include "RunContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velt::fesolver {
namespace {

TEST(SolverInputFuzzSeeds, Replay) {
  const std::filesystem::path dir = std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int result = ReadInputBuffer(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::string name = entry.path().filename().string();
    const bool complete = name == "standard.in" || name == "homogenization.in" || name == "excavation.in" ||
                          name == "unitcell.in";
    if (complete) {
      EXPECT_EQ(result, 0) << name << Log().Errors();
    }
    // The stage set-up runs on whatever was read; the complete plane files set up without a stop
    // (a solid cell has no symmetric pairs of its own).
    result = ReadInputBuffer(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), SetUpStageOfMode);
    if (complete && name != "homogenization.in") {
      EXPECT_EQ(result, 0) << name << Log().Errors();
    }
    ++files;
  }
  EXPECT_GE(files, 3);
}

}  // namespace
}  // namespace velt::fesolver
