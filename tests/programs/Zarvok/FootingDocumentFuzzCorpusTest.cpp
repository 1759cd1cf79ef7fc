// Replays the footing-document fuzzer's seeds (and any finding kept in data/fuzz) under the
// ordinary build: every seed, whole and cut short, reads without a crash.
#include "../../../tools/fuzz/FootingDocumentFuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

TEST(FootingDocumentFuzzCorpus, SeedsAndFindingsReadWithoutCrashing) {
  int inputs = 0;
  for (const auto& [name, bytes] : velt::fuzz::footing::Seeds()) {
    SCOPED_TRACE(name);
    velt::fuzz::footing::OneInput(bytes.data(), bytes.size());
    // Half the length cuts the input off partway, so the reader also meets data that ends before
    // it is complete.
    velt::fuzz::footing::OneInput(bytes.data(), bytes.size() / 2);
    ++inputs;
  }
  EXPECT_EQ(inputs, 14);
  const std::filesystem::path dir = std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz";
  int files = 0;
  // A missing folder is not skipped quietly: files stays 0 and the lower bound below fails.
  if (std::filesystem::exists(dir))
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      SCOPED_TRACE(entry.path().filename().string());
      std::ifstream in(entry.path(), std::ios::binary);
      // The stream-buffer iterator copies raw bytes, whitespace included, up to the
      // default-constructed end iterator.
      std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
      velt::fuzz::footing::OneInput(bytes.data(), bytes.size());
      ++files;
    }
  // A lower bound, unlike the exact seed count above, so a finding can be added to the folder
  // without changing this test.
  EXPECT_GE(files, 14);
  EXPECT_TRUE(RealsAreDoubles);
}

TEST(FootingDocumentFuzzCorpus, SeedsAreFootingDocumentsOfEveryType) {
  std::int32_t typ = 0;
  for (const auto& [name, bytes] : velt::fuzz::footing::Seeds()) {
    if (name.find(".task") == std::string::npos) continue;
    SCOPED_TRACE(name);
    TMemoryStream s;
    s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    // Writing leaves the position at the end, so the read has to start from a rewound stream.
    s.SetPosition(0);
    std::unique_ptr<TVudidBase> document = velt::ReadObjectAs<TVudidBase>(s, 0);
    ASSERT_TRUE(document);
    EXPECT_EQ(s.GetPosition(), s.GetSize());
    document->Loaded();
    // The pre-increment ties type to seed order: the first .task seed must be type 1, the next 2,
    // up to 7.
    EXPECT_EQ(document->GetGeometrie().TypVudid, ++typ);
    EXPECT_EQ(document->GetAktVudidFaze()->Get1MS().GetCount(), 3);
  }
  EXPECT_EQ(typ, 7);
}

}  // namespace
