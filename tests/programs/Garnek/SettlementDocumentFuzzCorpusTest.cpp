// Replays the seeds of the settlement-document and settlement-import fuzzers (and any finding
// kept in data/fuzz and data/fuzz-import) under the ordinary build: every seed, whole and cut
// short, reads without a crash. Given a folder in VELT_WRITE_FUZZ_SEEDS, the seeds are written
// there as files (the fuzzers' starting corpora: the documents in it, the import in "import").
// The converted-file fixture names a member "slots": before any Qt header.
#include "GarnekConvertedFile.h"

#include "../../../tools/fuzz/SettlementDocumentFuzz.h"
#include "../../../tools/fuzz/SettlementImportFuzz.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

TEST(SettlementDocumentFuzzCorpus, SeedsAndFindingsReadWithoutCrashing) {
  const auto seeds = velt::fuzz::settlement::Seeds();
  if (const char* out = std::getenv("VELT_WRITE_FUZZ_SEEDS"))
    for (const auto& [name, bytes] : seeds)
      std::ofstream(fs::path(out) / name, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  for (const auto& [name, bytes] : seeds) {
    SCOPED_TRACE(name);
    for (std::size_t size : {bytes.size(), bytes.size() / 2, bytes.size() - 1})
      velt::fuzz::settlement::OneInput(bytes.data(), size);
  }
  EXPECT_EQ(seeds.size(), 6u);
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR) / "fuzz";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    velt::fuzz::settlement::OneInput(bytes.data(), bytes.size());
    ++files;
  }
  EXPECT_GE(files, 6);
  EXPECT_TRUE(RealsAreDoubles);
  velt::SetMessageBoxAnswerer(nullptr);
  velt::SetReportTextLookup(nullptr);
}

// The first seed is a computed strip stage: its results travel with it.
TEST(SettlementDocumentFuzzCorpus, TheFirstSeedIsAComputedStripStage) {
  const auto seeds = velt::fuzz::settlement::Seeds();
  const std::vector<std::uint8_t>& task = seeds.front().second;
  TMemoryStream s;
  s.WriteBuffer(task.data(), static_cast<std::int64_t>(task.size()));
  s.SetPosition(0);
  std::unique_ptr<TDeviruBase> doc = velt::ReadObjectAs<TDeviruBase>(s, 0);
  ASSERT_TRUE(doc);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  doc->Loaded();
  ASSERT_EQ(doc->GetFazeList().GetCount(), 2);
  const TDeviruFaze& second = *doc->GetDeviruFaze(doc->GetFazeList().GetBaseIndex() + 1);
  EXPECT_TRUE(second.Spocteno);
  EXPECT_EQ(second.GetRadaSednuti().GetCount(), 11);
  EXPECT_GT(second.GetRadaSednuti().YAt(0), 0);
  velt::SetMessageBoxAnswerer(nullptr);
  velt::SetReportTextLookup(nullptr);
}

std::vector<std::uint8_t> FileBytes(const fs::path& File) {
  std::ifstream in(File, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The hand-made converted file imports into two stages, and every cut of it imports or is
// refused without a crash; no input file stays behind.
TEST(SettlementImportFuzzCorpus, SeedAndFindingsImportWithoutCrashing) {
  const std::vector<std::uint8_t> seed = garnektest::OldSettlementData().bytes();
  if (const char* out = std::getenv("VELT_WRITE_FUZZ_SEEDS")) {
    fs::create_directories(fs::path(out) / "import");
    std::ofstream(fs::path(out) / "import" / "settlement-import.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
  }
  for (std::size_t size = 0; size <= seed.size(); size += 97) velt::fuzz::settlement_import::OneInput(seed.data(), size);
  velt::fuzz::settlement_import::OneInput(seed.data(), seed.size());
  EXPECT_FALSE(fs::exists(velt::fuzz::settlement_import::InputPath()));
  int files = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(VELT_TEST_DATA_DIR) / "fuzz-import")) {
    SCOPED_TRACE(entry.path().filename().string());
    const std::vector<std::uint8_t> bytes = FileBytes(entry.path());
    velt::fuzz::settlement_import::OneInput(bytes.data(), bytes.size());
    ++files;
  }
  EXPECT_GE(files, 1);
  // The whole seed is the two-stage import the window reads.
  const fs::path file = velt::fuzz::settlement_import::InputPath();
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
  std::unique_ptr<TDeviruBase> doc = ImportConvertedDeviruData(file.string());
  fs::remove(file);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->GetFazeList().GetCount(), 2);
  velt::SetMessageBoxAnswerer(nullptr);
  velt::SetReportTextLookup(nullptr);
}

}  // namespace
