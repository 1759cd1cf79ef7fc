// Replays the bridge-abutment document fuzzer's seeds (and any finding kept in data/fuzz) under
// the ordinary build: the document as an object stream and a data file, and a converted older
// file through the import, read without a crash.
#include "../../../tools/fuzz/AbutmentDocumentFuzz.h"

#include "ConvertedFileFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

TEST(AbutmentDocumentFuzzCorpus, SeedsAndFindingsReadWithoutCrashing) {
  int inputs = 0;
  for (const auto& [name, bytes] : velt::fuzz::abutment::Seeds()) {
    SCOPED_TRACE(name);
    velt::fuzz::abutment::OneInput(bytes.data(), bytes.size());
    // Cut short, every seed still reads without a crash.
    velt::fuzz::abutment::OneInput(bytes.data(), bytes.size() / 2);
    ++inputs;
  }
  EXPECT_EQ(inputs, 2);
  const std::filesystem::path dir = std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz";
  if (std::filesystem::exists(dir))
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      SCOPED_TRACE(entry.path().filename().string());
      std::ifstream in(entry.path(), std::ios::binary);
      std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
      velt::fuzz::abutment::OneInput(bytes.data(), bytes.size());
    }
  EXPECT_TRUE(RealsAreDoubles);
}

TEST(AbutmentDocumentFuzzCorpus, SeedIsAnAbutmentWithTwoStages) {
  const auto seeds = velt::fuzz::abutment::Seeds();
  TMemoryStream s;
  s.WriteBuffer(seeds[0].second.data(), static_cast<std::int64_t>(seeds[0].second.size()));
  s.SetPosition(0);
  std::unique_ptr<TVizivBase> document = velt::ReadObjectAs<TVizivBase>(s, 0);
  ASSERT_TRUE(document);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  document->Loaded();
  EXPECT_EQ(document->GetFazeList().GetCount(), 2);
  EXPECT_EQ(document->GetAktVizivFaze()->GetDimenzace().GetCount(), 7);
}

TEST(AbutmentDocumentFuzzCorpus, ConvertedFileThroughTheImport) {
  Bytes header;
  header.i32(0).i16(0).i32(1).i32(0).i32(7);
  Bytes section;
  section.i32(9);  // an unknown shape type
  for (int i = 0; i < 15; ++i) convtest::ext(section, 0.5);
  Bytes lengths;
  for (int i = 0; i < 14; ++i) convtest::ext(lengths, i == 0 ? 0.0 : 1.0);  // an abutment 0 m long
  Bytes materials;
  materials.i16(-1).i16(77);
  convtest::ConvertedFile file;
  file.count = 64;
  file.entry(2, header).entry(3, convtest::SoilsEntry({{0, 0, "Pisek"}})).entry(52, section).entry(53, lengths);
  file.entry(54, materials);
  const std::vector<std::uint8_t> bytes = file.bytes();
  velt::fuzz::abutment::OneInput(bytes.data(), bytes.size());
  velt::fuzz::abutment::OneInput(bytes.data(), bytes.size() - 40);
}

}  // namespace
