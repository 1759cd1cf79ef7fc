// Replays the document fuzzer's seed corpus (and any finding added to it) under the ordinary
// build, so that every input that once mattered keeps reading without a crash.
#include "../../../tools/fuzz/DocumentFuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

TEST(DocumentFuzzCorpus, EveryInputReadsWithoutCrashing) {
  const std::filesystem::path dir = std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    velt::fuzz::OneInput(bytes.data(), bytes.size());
    ++files;
  }
  EXPECT_GE(files, 6);
  EXPECT_TRUE(RealsAreDoubles);
}

// The seeds are whole documents: each reads back as its kind of document.
TEST(DocumentFuzzCorpus, SeedsAreDocumentsOfEachKind) {
  velt::fuzz::RegisterDocuments();
  const std::filesystem::path dir = std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz";
  for (const char* name : {"profile.task", "section.task", "wall.task", "rockslope.task", "reinforcedslope.task"}) {
    SCOPED_TRACE(name);
    std::ifstream in(dir / name, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    TMemoryStream s;
    s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    s.SetPosition(0);
    std::unique_ptr<TQLBase> document = velt::ReadObjectAs<TQLBase>(s, 0);
    ASSERT_TRUE(document);
    EXPECT_EQ(s.GetPosition(), s.GetSize());
    document->Loaded();
    EXPECT_EQ(document->GetFazeList().GetCount(), 2);
  }
}

// The rock-slope seed holds computed cases: a polygonal slip case and a wedge case.
TEST(DocumentFuzzCorpus, RockSlopeSeedIsComputed) {
  velt::fuzz::RegisterDocuments();
  std::ifstream in(std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz" / "rockslope.task", std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  TMemoryStream s;
  s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  s.SetPosition(0);
  std::unique_ptr<TDiDodiBase> document = velt::ReadObjectAs<TDiDodiBase>(s, 0);
  ASSERT_TRUE(document);
  document->Loaded();
  const TDiDodiFaze& first = *document->GetFirstFaze();
  EXPECT_EQ(first.GetBloky().GetCount(), 3);
  EXPECT_EQ(first.GetVypocty().GetCase(1)->Stav, 2);
  EXPECT_EQ(first.GetVypocty().GetCase(1)->GetSilySpar().GetCount(), 2);
  EXPECT_EQ(first.GetSkVypocty().GetCase(1)->Stav, 2);
}

// The reinforced-slope seed: its reinforcements keep their materials through the stream, and the
// later stage holds their copies.
TEST(DocumentFuzzCorpus, ReinforcedSlopeSeedKeepsItsMaterials) {
  velt::fuzz::RegisterDocuments();
  std::ifstream in(std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz" / "reinforcedslope.task", std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  TMemoryStream s;
  s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  s.SetPosition(0);
  std::unique_ptr<TVerizaBase> document = velt::ReadObjectAs<TVerizaBase>(s, 0);
  ASSERT_TRUE(document);
  document->Loaded();
  ASSERT_EQ(document->GetMaterialy().GetCount(), 2);
  for (std::int32_t stage = 1; stage <= 2; ++stage) {
    const TQLVerizayList& layers = document->GetVerizaFaze(stage)->GetVerizay();
    ASSERT_EQ(layers.GetCount(), 3);
    EXPECT_EQ(layers.GetVerizaa(0)->Material, nullptr);  // the highest has none
    EXPECT_EQ(layers.GetVerizaa(1)->Material, document->GetMaterialy().GetItem(1));
    EXPECT_EQ(layers.GetVerizaa(2)->Material, document->GetMaterialy().GetItem(0));
  }
  EXPECT_EQ(document->GetFirstFaze()->GetVypocty().GetCount(), 2);
}

}  // namespace
