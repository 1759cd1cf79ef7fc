// The input reader fuzzer's seed files, replayed: each is read as the fuzzer reads it, and the
// complete stage files among them are read without a stop.

#include "prepost/Reader.h"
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
    if (name == "standard.in" || name == "homogenization.in" || name == "excavation.in" || name == "unitcell.in") {
      EXPECT_EQ(result, 0) << name << Log().Errors();
    }
    ++files;
  }
  EXPECT_GE(files, 3);
}

}  // namespace
}  // namespace velt::fesolver
