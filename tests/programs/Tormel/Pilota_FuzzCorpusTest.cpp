// Replays the pile document fuzzer's seed corpus (and any finding added to it) under the ordinary
// build, so that every input that once mattered keeps reading without a crash.
#include "FuzzCorpusReplay.h"
#include "../../../tools/fuzz/PileDocumentFuzz.h"

#include "PileTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::string Text(const std::vector<std::uint8_t>& V) { return std::string(V.begin(), V.end()); }

// The records document with its finite-element record made the largest mesh the record's ranges
// allow: a pile of the least diameter its entry takes (4 cm) whose 10 m are divided into elements
// of 1.01 diameters, in one increment to a settlement of 1 mm (each further increment solves the
// same mesh again and would only make the replay minutes longer). Not computed: reading it runs the
// analysis.
void MakeLargestModel(piletest::Pile& P) {
  TPilotaGeometrie& g = P.doc.GetGeometrie();
  g.DelkaZivira = 10;
  g.PrumerZivira = g.PrumerVPate = TPilotaGeometrie::kPrumerRange.Min;
  g.Vysazeni = 0;
  // The cover of the bars follows the pile down, as the geometry's frame has it.
  P.doc.UpdateGeometry();
  auto& m = static_cast<TQL_MKP_Pilota_SvislaUnos&>(*P.stage().GetMKPSvislaUnos().At(0));
  m.Pomer_l_d = 1.01;
  m.PocetPrirZat = 1;
  m.MaxDeformace = 1;
  m.Spocteno = false;
}

// The seeds: a new document; a document with two layers, water, loads and one record of each
// kind (the vertical ones of all three methods computed), as a stream and as a data file; that
// document with the largest finite-element model.
std::vector<std::pair<std::string, std::string>> Seeds() {
  velt::SetReportTextLookup([](std::int32_t Id) { return "text " + std::to_string(Id); });
  piletest::Pile p(20, 10, 19);
  p.SetConcrete(20, 30000);
  p.stage().AddRozhrani(5);
  p.stage().GetVoda().JeHPV = true;
  p.stage().GetVoda().HloubkaHPV = 4;
  p.AddLoad(900, "Stálé");
  p.AddLoad(1100, "Nahodilé");
  for (std::int32_t method : {0, 1, 2}) p.AddVertical(method).ZatezStav = method;
  auto& h = static_cast<TPilota_VodorUnos&>(*p.stage().GetVodorUnos().AddVypocet(nullptr));
  for (double x : {1.0, 8.0}) {
    const TBodRady point = MakeBodRady(false, x, 10 * x);
    h.GetKh().Add(&point);
  }
  auto& m = static_cast<TQL_MKP_Pilota_SvislaUnos&>(*p.stage().GetMKPSvislaUnos().AddVypocet(nullptr));
  m.Prubehy[1].Zatizeni = {50, 100};
  m.Prubehy[1].Uzly = {0, 8};
  m.Prubehy[1].Hodnoty = {{1, 2}, {3, 4}};
  p.stage().PrepareOutput();
  p.stage().PrepareOutput2();
  p.stage().FinishOutput();
  const std::vector<std::uint8_t> stream = velt::fuzz::pile::Written(p.doc);
  TMemoryStream file;
  WriteDataFileHeader(file, velt::fuzz::pile::kFileKind, 1);
  WriteObject(file, &p.doc, 0);
  PatchDataFileCRC(file);
  const auto* bytes = static_cast<const char*>(file.Memory());
  const std::string records(bytes, bytes + file.GetSize());
  MakeLargestModel(p);
  const std::vector<std::uint8_t> largest = velt::fuzz::pile::Written(p.doc);
  TPilotaBase fresh;
  velt::SetReportTextLookup(nullptr);
  return {{"new.stream", Text(velt::fuzz::pile::Written(fresh))},
          {"records.stream", Text(stream)},
          {"records.qpi", records},
          {"largest-model.stream", Text(largest)}};
}

TEST(PileFuzzCorpus, EveryInputReadsWithoutCrashing) {
  EXPECT_GE(fuzzcorpus::Replay(fs::path(VELT_TEST_DATA_DIR) / "fuzz", velt::fuzz::pile::OneInput), 4);
  velt::SetReportTextLookup(nullptr);
}

// Run with VELT_WRITE_FUZZ_SEEDS set to write the seeds again after the layout changed.
TEST(PileFuzzCorpus, SeedsAreDocumentsOfTheProgram) {
  fuzzcorpus::CheckSeeds(fs::path(VELT_TEST_DATA_DIR) / "fuzz", Seeds(),
                         TPilotaBase::StaticClass(), velt::fuzz::pile::kFileKind, ".qpi");
}

}  // namespace
