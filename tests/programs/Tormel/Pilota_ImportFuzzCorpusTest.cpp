// Replays the pile import fuzzer's seeds (and any finding added to them) under the ordinary
// build, so that every converted file that once mattered keeps reading without a crash.
#include "FuzzCorpusReplay.h"
#include "../../../tools/fuzz/PileImportFuzz.h"

#include "PileTestSupport.h"
#include "PilotaConvertedFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// The seeds: the whole old job of the import's tests, and one whose horizontal layers run short.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Seeds() {
  convtest::ConvertedFile short_layers = piletest::WholeJob();
  short_layers.entry(32, piletest::KhEntry(4, {{5, 2}}, {{0, 0, 0, false}}));
  return {{"whole-job.dat", piletest::WholeJob().bytes()}, {"short-layers.dat", short_layers.bytes()}};
}

// Run with VELT_WRITE_FUZZ_SEEDS set to write the seeds again after the layout changed.
TEST(PileImportFuzzCorpus, TheSeedsAreTheConvertedFilesOfTheTestsAndEveryInputReads) {
  piletest::CzechTexts texts;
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
  EXPECT_GE(fuzzcorpus::Replay(dir, velt::fuzz::pile_import::OneInput), 2);
}

}  // namespace
