// Replays the excavation-settlement document fuzzer's seed corpus (and any finding added to it)
// under the ordinary build, so that every input that once mattered keeps reading without a crash.
#include "FuzzCorpusReplay.h"
#include "../../../tools/fuzz/ExcavationDocumentFuzz.h"

#include "LorvinTestSupport.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

std::string Text(const std::vector<std::uint8_t>& V) { return std::string(V.begin(), V.end()); }

// The seeds: a new document; a layered one with two openings and three computed analyses (each
// method, both shapes, one with the entered displacement), as a stream and as a data file.
std::vector<std::pair<std::string, std::string>> Seeds() {
  lorvintest::Document d({{0.0, 18.0, 30.0}, {1.0, 20.0, 25.0}});
  d.geometry().JedenOtvor = false;
  d.geometry().VzdalMeziVyruby = 2.0;
  for (std::int32_t m : {velt::rodid::kLimanov, velt::rodid::kFazekas, velt::rodid::kPeck}) {
    TRodidVypocet& a = d.AddAnalysis();
    a.MetodaVypoctu = m;
    a.TypKotliny = m == velt::rodid::kFazekas ? velt::rodid::kAversin : velt::rodid::kGauss;
    a.ZadatPosunVyrubu = m == velt::rodid::kPeck;
    a.PosunVyrubu = 8;
    a.PritizeniPovrchu = 10;
    d.stage().ComputeVypocet(d.stage().GetVypocty().GetCount(), nullptr, nullptr);
  }
  const std::vector<std::uint8_t> stream = lorvintest::Written(d.doc);
  TMemoryStream file;
  WriteDataFileHeader(file, velt::fuzz::excavation::kFileKind, 1);
  WriteObject(file, &d.doc, 0);
  PatchDataFileCRC(file);
  const auto* p = static_cast<const char*>(file.Memory());
  TRodidBase fresh;
  return {{"new.stream", Text(lorvintest::Written(fresh))},
          {"analysed.stream", Text(stream)},
          {"analysed.dat", std::string(p, p + file.GetSize())}};
}

TEST(ExcavationFuzzCorpus, EveryInputReadsWithoutCrashing) {
  lorvintest::CzechTexts texts;
  EXPECT_GE(fuzzcorpus::Replay(fs::path(VELT_TEST_DATA_DIR) / "fuzz-document", velt::fuzz::excavation::OneInput), 3);
}

// Run with VELT_WRITE_FUZZ_SEEDS set to write the seeds again after the layout changed.
TEST(ExcavationFuzzCorpus, SeedsAreDocumentsOfTheProgram) {
  fuzzcorpus::CheckSeeds(fs::path(VELT_TEST_DATA_DIR) / "fuzz-document", Seeds(), TRodidBase::StaticClass(),
                         velt::fuzz::excavation::kFileKind, ".dat");
}

}  // namespace
