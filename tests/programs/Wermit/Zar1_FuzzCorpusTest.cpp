// Replays the sheeting-design document fuzzer's seed corpus (and any finding added to it) under the
// ordinary build, so that every input that once mattered keeps reading without a crash.
#include "FuzzCorpusReplay.h"
#include "../../../tools/fuzz/SheetingDesignFuzz.h"

#include "QL_Kotvy.h"
#include "QL_Zeminy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using velt::fuzz::sheetingdesign::Written;

std::string Text(const std::vector<std::uint8_t>& V) { return std::string(V.begin(), V.end()); }

// The seeds: a new document; an anchored wall with a free-toe and a fixed-toe variant, designed,
// as a stream and as a data file.
std::vector<std::pair<std::string, std::string>> Seeds() {
  velt::SetReportTextLookup([](std::int32_t Id) { return "text " + std::to_string(Id); });
  TZar1Base doc;
  auto* soil = new TQLZemina;
  soil->Nazev = "Písek";
  soil->fi = 30;
  soil->gama = soil->gama_sat = 20;
  soil->SetNesoudrzna(true);
  std::int32_t index = -1;
  doc.SetZemina(index, soil);
  doc.Loaded();
  TZar1Faze& stage = *doc.GetAktZar1Faze();
  stage.GetRozhrani().GetRozhrani(0)->Zemina = soil;
  doc.GetGeometrie().Kotvena = true;
  auto* anchor = new TQLKotva;
  anchor->Pocatek = {0, 1.5};
  anchor->Delka = 8;
  anchor->VzdalMeziKotvami = 2;
  index = -1;
  stage.AddKotva(index, anchor);
  for (bool fixed : {false, true}) {
    auto* variant = new TZar1Posouzeni(&stage.GetZar1Posouzeni());
    variant->VetknutaPata = fixed;
    stage.GetZar1Posouzeni().Add(variant);
  }
  stage.OnWarning = [](const std::string&) {};
  TZar1PosouzeniList& variants = stage.GetZar1Posouzeni();
  for (std::int32_t v = variants.GetBaseIndex(); v <= variants.GetLastIndex(); ++v) stage.ComputeEarthPressure(v);
  const std::vector<std::uint8_t> stream = Written(doc);
  TMemoryStream file;
  WriteDataFileHeader(file, velt::fuzz::sheetingdesign::kFileKind, 1);
  WriteObject(file, &doc, 0);
  PatchDataFileCRC(file);
  const auto* p = static_cast<const char*>(file.Memory());
  TZar1Base fresh;
  velt::SetReportTextLookup(nullptr);
  return {{"new.stream", Text(Written(fresh))},
          {"anchored.stream", Text(stream)},
          {"anchored.dat", std::string(p, p + file.GetSize())}};
}

TEST(SheetingDesignFuzzCorpus, EveryInputReadsWithoutCrashing) {
  EXPECT_GE(fuzzcorpus::Replay(fs::path(VELT_TEST_DATA_DIR) / "fuzz-document", velt::fuzz::sheetingdesign::OneInput), 3);
}

// Run with VELT_WRITE_FUZZ_SEEDS set to write the seeds again after the layout changed.
TEST(SheetingDesignFuzzCorpus, SeedsAreDocumentsOfTheProgram) {
  fuzzcorpus::CheckSeeds(fs::path(VELT_TEST_DATA_DIR) / "fuzz-document", Seeds(),
                         TZar1Base::StaticClass(), velt::fuzz::sheetingdesign::kFileKind, ".dat");
}

}  // namespace
