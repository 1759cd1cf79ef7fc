// Replays the soil-nailing document fuzzer's seed corpus (and any finding added to it) under the
// ordinary build, so that every input that once mattered keeps reading without a crash.
#include "FuzzCorpusReplay.h"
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
// file; the analysed one with a nail head stored far off the face (as far as a job keeps one: the
// reader refuses a place beyond the length quantity's bound).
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
  // A nail head stored far off the face: the vertical strip's support there.
  TVovi& first = *d.nails().GetVovi(d.nails().GetBaseIndex());
  first.Hlava.Y = 7.15e4;
  d.stage().GetDimenzace().GetDimenzace(1)->Spocteno = false;
  const std::vector<std::uint8_t> farHead = Written(d.doc);
  TVoviBase fresh;
  return {{"new.stream", Text(Written(fresh))},
          {"analysed.stream", Text(stream)},
          {"analysed.dat", std::string(p, p + file.GetSize())},
          {"far-nail-head.stream", Text(farHead)}};
}

TEST(NailingFuzzCorpus, EveryInputReadsWithoutCrashing) {
  ulvektest::CzechTexts texts;
  EXPECT_GE(fuzzcorpus::Replay(fs::path(VELT_TEST_DATA_DIR) / "fuzz-document", velt::fuzz::nailing::OneInput), 3);
}

// Run with VELT_WRITE_FUZZ_SEEDS set to write the seeds again after the layout changed.
TEST(NailingFuzzCorpus, SeedsAreDocumentsOfTheProgram) {
  fuzzcorpus::CheckSeeds(fs::path(VELT_TEST_DATA_DIR) / "fuzz-document", Seeds(),
                         TVoviBase::StaticClass(), velt::fuzz::nailing::kFileKind, ".dat");
}

}  // namespace
