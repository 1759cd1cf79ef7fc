// Replays the soil-nailing import fuzzer's seeds (and any finding added to them) under the
// ordinary build, so that every converted file that once mattered keeps reading without a crash.
#include "FuzzCorpusReplay.h"
#include "../../../tools/fuzz/NailingImportFuzz.h"

#include "UlvekTestSupport.h"
#include "VoviConvertedFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// The seed: a converted file with the header, the face, two nail rows and both records.
std::vector<std::uint8_t> Seed() {
  convtest::ConvertedFile file;
  file.count = 42;
  file.entry(2, ulvektest::HeaderEntry(-1, -1, 6))
      .entry(36, ulvektest::FaceEntry({{0, 0}, {0.3, -6.0}}))
      .entry(38, ulvektest::NailsEntry({{1.5, 4.0, 2.5, 1.0, 20.0, 0, 30}, {3.5, 4.0, 4.5, 1.0, 20.0, 0, 30}}, 10))
      .entry(39, ulvektest::InternalEntry(1, 45.0, 1.2, 1.5, 1, true))
      .entry(41, ulvektest::FacingEntry(true, 1, 0.2));
  return file.bytes();
}

// Run with VELT_WRITE_FUZZ_SEEDS set to write the seed again after the layout changed.
TEST(NailingImportFuzzCorpus, TheSeedIsTheConvertedFileOfTheTestsAndEveryInputReads) {
  ulvektest::CzechTexts texts;
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR) / "fuzz-import";
  const fs::path seed = dir / "all-entries.dat";
  const std::vector<std::uint8_t> bytes = Seed();
  if (std::getenv("VELT_WRITE_FUZZ_SEEDS")) {
    fs::create_directories(dir);
    std::ofstream(seed, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
  std::ifstream in(seed, std::ios::binary);
  const std::vector<std::uint8_t> stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(stored, bytes);
  EXPECT_GE(fuzzcorpus::Replay(dir, velt::fuzz::nailing_import::OneInput), 1);
}

}  // namespace
