// Replays the footing import fuzzer's seeds (and any finding added to them) under the ordinary
// build, so that every converted file that once mattered keeps reading without a crash.
#include "FuzzCorpusReplay.h"
#include "../../../tools/fuzz/FootingImportFuzz.h"

#include "VudidConvertedFile.h"
#include "ZarvokTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// The seeds: a whole old job of the import's tests, a strip, and one with a code outside its table.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Seeds() {
  convtest::ConvertedFile whole = vudidtest::FootingJob();
  whole.entry(20, vudidtest::BearingEntry(2, 3))
      .entry(21, vudidtest::SettlementEntry(1, {400, 0, 0, 0, 0}))
      .entry(22, vudidtest::BarsEntry(40, 16, 4))
      .entry(23, vudidtest::BarsEntry(45, 14, 5))
      .entry(24, vudidtest::ShearEntry(10, 45, 2, true))
      .entry(29, vudidtest::MaterialEntry(3, 2));
  vudidtest::Geometry geo;
  geo.strip = true;
  convtest::ConvertedFile strip = vudidtest::FootingJob(geo);
  strip.entry(21, vudidtest::SettlementEntry(3, {100, 5, 10, 2, 3}));
  convtest::ConvertedFile bad = vudidtest::FootingJob();
  bad.entry(20, vudidtest::BearingEntry(7, 1));
  return {{"whole-job.dat", whole.bytes()}, {"strip.dat", strip.bytes()}, {"bad-code.dat", bad.bytes()}};
}

// Run with VELT_WRITE_FUZZ_SEEDS set to write the seeds again after the layout changed.
TEST(FootingImportFuzzCorpus, TheSeedsAreTheConvertedFilesOfTheTestsAndEveryInputReads) {
  zarvoktest::CzechTexts texts;
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR) / "fuzz-import";
  for (const auto& [name, bytes] : Seeds()) {
    SCOPED_TRACE(name);
    if (std::getenv("VELT_WRITE_FUZZ_SEEDS")) {
      fs::create_directories(dir);
      std::ofstream(dir / name, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::ifstream in(dir / name, std::ios::binary);
    const std::vector<std::uint8_t> stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(stored, bytes);
  }
  EXPECT_GE(fuzzcorpus::Replay(dir, velt::fuzz::footing_import::OneInput), 3);
}

}  // namespace
