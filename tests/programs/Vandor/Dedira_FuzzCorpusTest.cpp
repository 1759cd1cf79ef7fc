// Replays the beam document fuzzer's seed corpus (and any finding added to it) under the ordinary
// build, so that every input that once mattered keeps reading without a crash.
#include "../../../tools/fuzz/BeamDocumentFuzz.h"

#include "DediraTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::string Text(const std::vector<std::uint8_t>& V) { return std::string(V.begin(), V.end()); }

// The seeds: a new document; a two-segment beam with a support, two load cases, a combination
// and the results of its analysis, as a stream and as a data file; the same on its soil profile.
std::vector<std::pair<std::string, std::string>> Seeds() {
  dediratest::Beam beam(10, 1, 0.4, 27000, 20, 2, 20);
  auto second = std::make_unique<TDediraUsek>();
  second->Delka = 5;
  second->B = 1.5;
  beam.doc.GetUseky().Add(std::unique_ptr<TVeltObject>(std::move(second)));
  beam.doc.GeometryChanged();
  TDediraZatStav& forces = beam.Case();
  beam.Load(forces, TDediraPritizeni::kSila, 5, 100);
  beam.Load(forces, TDediraPritizeni::kMoment, 7, 30);
  beam.Load(forces, TDediraPritizeni::kLichobeznik, 10, 20, 5, 40);
  beam.Case(TDediraZatStav::kVlastniTiha, 1.35);
  beam.Support(15, true, false);
  beam.doc.RozhodujiciKombinace = &beam.Combination();
  beam.doc.GetReakcePodl().VylouceniTahu = true;
  beam.Analyse();
  const std::vector<std::uint8_t> stream = velt::fuzz::Written(beam.doc);
  TMemoryStream file;
  WriteDataFileHeader(file, velt::fuzz::beam::kFileKind, 1);
  WriteObject(file, &beam.doc, 0);
  PatchDataFileCRC(file);
  const auto* p = static_cast<const char*>(file.Memory());
  TDediraBase fresh;
  return {{"new.stream", Text(velt::fuzz::Written(fresh))},
          {"beam.stream", Text(stream)},
          {"beam.qno", std::string(p, p + file.GetSize())}};
}

TEST(BeamDocumentFuzzCorpus, EveryInputReadsWithoutCrashing) {
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR) / "fuzz";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    velt::fuzz::beam::OneInput(bytes.data(), bytes.size());
    // A damaged copy of each: cut in half.
    velt::fuzz::beam::OneInput(bytes.data(), bytes.size() / 2);
    ++files;
  }
  EXPECT_GE(files, 3);
}

// Run with VELT_WRITE_FUZZ_SEEDS set to write the seeds again after the layout changed.
TEST(BeamDocumentFuzzCorpus, SeedsAreDocumentsOfTheProgram) {
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR) / "fuzz";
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
    if (name.ends_with(".qno")) {
      std::int32_t version = 0;
      ASSERT_EQ(CheckDataFileHeader(s, velt::fuzz::beam::kFileKind, version), 0);
    }
    auto read = velt::ReadObjectExpecting(s, TDediraBase::StaticClass(), 0);
    ASSERT_TRUE(dynamic_cast<TDediraBase*>(read.get()));
    EXPECT_EQ(s.GetPosition(), s.GetSize());
  }
}

}  // namespace
