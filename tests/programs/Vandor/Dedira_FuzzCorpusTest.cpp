// Replays the beam document fuzzer's seed corpus (and any finding added to it) under the ordinary
// build, so that every input that once mattered keeps reading without a crash.
#include "../../../tools/fuzz/BeamDocumentFuzz.h"

#include "DediraTestSupport.h"
#include "FuzzCorpusReplay.h"

#include <gtest/gtest.h>

#include <filesystem>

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
  EXPECT_GE(fuzzcorpus::Replay(fs::path(VELT_TEST_DATA_DIR) / "fuzz", velt::fuzz::beam::OneInput), 3);
}

TEST(BeamDocumentFuzzCorpus, SeedsAreDocumentsOfTheProgram) {
  fuzzcorpus::CheckSeeds(fs::path(VELT_TEST_DATA_DIR) / "fuzz", Seeds(), TDediraBase::StaticClass(),
                         velt::fuzz::beam::kFileKind, ".qno");
}

}  // namespace
