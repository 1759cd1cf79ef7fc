// Replays the micropile-document fuzzer's seeds (and any finding kept in data/fuzz) under the
// ordinary build: the document as an object stream and as a data file, read without a crash.
#include "../../../tools/fuzz/MicropileDocumentFuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

TEST(MicropileDocumentFuzzCorpus, SeedsAndFindingsReadWithoutCrashing) {
  int inputs = 0;
  for (const auto& [name, bytes] : velt::fuzz::micropile::Seeds()) {
    SCOPED_TRACE(name);
    velt::fuzz::micropile::OneInput(bytes.data(), bytes.size());
    // Cut short, every seed still reads without a crash.
    velt::fuzz::micropile::OneInput(bytes.data(), bytes.size() / 2);
    ++inputs;
  }
  EXPECT_EQ(inputs, 4);
  const std::filesystem::path dir = std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz";
  ASSERT_TRUE(std::filesystem::exists(dir));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    velt::fuzz::micropile::OneInput(bytes.data(), bytes.size());
    ++files;
  }
  EXPECT_GE(files, 4);
  EXPECT_TRUE(RealsAreDoubles);
}

TEST(MicropileDocumentFuzzCorpus, SeedsAreMicropileDocuments) {
  for (const auto& [name, bytes] : velt::fuzz::micropile::Seeds()) {
    if (name.find(".task") == std::string::npos) continue;
    SCOPED_TRACE(name);
    TMemoryStream s;
    s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    s.SetPosition(0);
    std::unique_ptr<TMPBase> document = velt::ReadObjectAs<TMPBase>(s, 0);
    ASSERT_TRUE(document);
    EXPECT_EQ(s.GetPosition(), s.GetSize());
    document->Loaded();
    EXPECT_EQ(document->GetProgramKind(), 21);
  }
}

}  // namespace
