// Replays the soil-nailing document fuzzer's seed corpus (and any finding added to it) under the
// ordinary build, so that every input that once mattered keeps reading without a crash.
#include "../../../tools/fuzz/NailingDocumentFuzz.h"

#include "UlvekTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using ulvektest::Written;

std::string Text(const std::vector<std::uint8_t>& V) { return std::string(V.begin(), V.end()); }

// The seeds: a new document; one with a verification, the three internal-stability checks (the
// planar one searched) and both facing strips with a section, analysed, as a stream and as a data
// file.
std::vector<std::pair<std::string, std::string>> Seeds() {
  ulvektest::Document d;
  d.AddVerification();
  d.AddInternal(TVoviVnitrStab::kRovinna).Optimalizace = true;
  d.AddInternal(TVoviVnitrStab::kLomena);
  d.AddInternal(TVoviVnitrStab::kUnosnost);
  for (bool vertical : {true, false}) {
    TVoviDimenzace& facing = d.AddFacing(vertical);
    facing.GetRezy().Add(new TVoviRez);
  }
  TVoviFaze& stage = d.stage();
  stage.AnalyseStage(1, nullptr, nullptr);
  for (std::int32_t r = 1; r <= 3; ++r) stage.ComputeInternalStability(r, nullptr, nullptr);
  for (std::int32_t r = 1; r <= 2; ++r) stage.ComputeFacing(r, nullptr, nullptr);
  const std::vector<std::uint8_t> stream = Written(d.doc);
  TMemoryStream file;
  WriteDataFileHeader(file, velt::fuzz::nailing::kFileKind, 1);
  WriteObject(file, &d.doc, 0);
  PatchDataFileCRC(file);
  const auto* p = static_cast<const char*>(file.Memory());
  TVoviBase fresh;
  return {{"new.stream", Text(Written(fresh))},
          {"analysed.stream", Text(stream)},
          {"analysed.dat", std::string(p, p + file.GetSize())}};
}

TEST(NailingFuzzCorpus, EveryInputReadsWithoutCrashing) {
  ulvektest::CzechTexts texts;
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR) / "fuzz-document";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    velt::fuzz::nailing::OneInput(bytes.data(), bytes.size());
    // A damaged copy of each: cut in half.
    velt::fuzz::nailing::OneInput(bytes.data(), bytes.size() / 2);
    ++files;
  }
  EXPECT_GE(files, 3);
}

// Run with VELT_WRITE_FUZZ_SEEDS set to write the seeds again after the layout changed.
TEST(NailingFuzzCorpus, SeedsAreDocumentsOfTheProgram) {
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR) / "fuzz-document";
  const auto seeds = Seeds();
  if (std::getenv("VELT_WRITE_FUZZ_SEEDS")) {
    fs::create_directories(dir);
    for (const auto& [name, data] : seeds) std::ofstream(dir / name, std::ios::binary) << data;
  }
  for (const auto& [name, data] : seeds) {
    SCOPED_TRACE(name);
    std::ifstream in(dir / name, std::ios::binary);
    ASSERT_TRUE(in) << "missing seed";
    const std::string stored{std::istreambuf_iterator<char>(in), {}};
    TMemoryStream s;
    s.WriteBuffer(stored.data(), static_cast<std::int64_t>(stored.size()));
    s.SetPosition(0);
    if (name.ends_with(".dat")) {
      std::int32_t version = 0;
      ASSERT_EQ(CheckDataFileHeader(s, velt::fuzz::nailing::kFileKind, version), 0);
    }
    auto read = velt::ReadObjectExpecting(s, TVoviBase::StaticClass(), 0);
    ASSERT_TRUE(dynamic_cast<TVoviBase*>(read.get()));
    EXPECT_EQ(s.GetPosition(), s.GetSize());
  }
}

}  // namespace
