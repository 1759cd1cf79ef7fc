// Replays the wall-document fuzzer's seeds (and any finding kept in data/fuzz) under the
// ordinary build: the four wall documents as object streams and data files, and a converted older
// file through both imports, read without a crash.
#include "../../../tools/fuzz/WallDocumentFuzz.h"

#include "ConvertedFileFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// OneInput's result is not looked at: an input passes when the call returns, so a crash shows as
// the death of the test process, not as a failed expectation.
TEST(WallDocumentFuzzCorpus, SeedsAndFindingsReadWithoutCrashing) {
  int inputs = 0;
  for (const auto& [name, bytes] : velt::fuzz::walls::Seeds()) {
    SCOPED_TRACE(name);
    velt::fuzz::walls::OneInput(bytes.data(), bytes.size());
    // Cut short, every seed still reads without a crash.
    velt::fuzz::walls::OneInput(bytes.data(), bytes.size() / 2);
    ++inputs;
  }
  // Pins the number of seeds, so one added or dropped in Seeds() fails here until this count
  // follows.
  EXPECT_EQ(inputs, 8);
  const std::filesystem::path dir = std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz";
  // The folder is optional: without it the seeds alone are replayed.
  if (std::filesystem::exists(dir))
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      SCOPED_TRACE(entry.path().filename().string());
      std::ifstream in(entry.path(), std::ios::binary);
      std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
      velt::fuzz::walls::OneInput(bytes.data(), bytes.size());
    }
  // Looked at after the last input, so a read that left this shared flag false fails here.
  EXPECT_TRUE(RealsAreDoubles);
}

TEST(WallDocumentFuzzCorpus, SeedsAreDocumentsOfEachProgram) {
  for (const auto& [name, bytes] : velt::fuzz::walls::Seeds()) {
    if (name.find(".task") == std::string::npos) continue;
    SCOPED_TRACE(name);
    TMemoryStream s;
    s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    // Writing leaves the position at the end, so the stream is rewound before the object is read.
    s.SetPosition(0);
    std::unique_ptr<TTLBase> document = velt::ReadObjectAs<TTLBase>(s, 0);
    ASSERT_TRUE(document);
    // The object must use up the whole stream: one trailing byte fails.
    EXPECT_EQ(s.GetPosition(), s.GetSize());
    document->Loaded();
    EXPECT_EQ(document->GetFazeList().GetCount(), 2);
    // rfind with position 0 tests for a prefix: a name starting with "cantilever" gives 2. The
    // last arm takes every other name, so a seed with a new prefix would be expected to be 26.
    const std::int32_t kind = name.rfind("gravity", 0) == 0      ? 3
                              : name.rfind("cantilever", 0) == 0 ? 2
                              : name.rfind("zaruro", 0) == 0     ? 15
                                                                 : 26;
    EXPECT_EQ(document->GetProgramKind(), kind);
  }
}

TEST(WallDocumentFuzzCorpus, ConvertedFileThroughBothImports) {
  Bytes header;
  header.i32(0).i16(0).i32(1).i32(0).i32(2);
  Bytes shape;
  shape.i32(2);
  for (int i = 0; i < 12; ++i) convtest::ext(shape, 0.5);
  Bytes material;
  material.i16(2).i16(1);
  convtest::ext(material, 24);
  convtest::ConvertedFile file;
  file.count = 32;
  file.entry(2, header).entry(3, convtest::SoilsEntry({{0, 0, "Pisek"}})).entry(9, shape).entry(26, material);
  file.entry(27, material);
  const std::vector<std::uint8_t> bytes = file.bytes();
  velt::fuzz::walls::OneInput(bytes.data(), bytes.size());
  // The size is unsigned, so the file must hold at least 40 bytes: with 30 the subtraction would
  // wrap to a huge length.
  velt::fuzz::walls::OneInput(bytes.data(), bytes.size() - 40);
}

}  // namespace
