// Replays the sheeting-check document fuzzer's seed corpus (and any finding added to it) under the
// ordinary build, so that every input that once mattered keeps reading without a crash.
#include "../../../tools/fuzz/SheetingDocumentFuzz.h"
#include "SelvanTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using velt::fuzz::sheeting::Written;

std::string Text(const std::vector<std::uint8_t>& V) { return std::string(V.begin(), V.end()); }

// The seeds: a new document; three stages with linked supports, an anchor and a fill, computed,
// as a stream and as a data file; the same stream with a damaged link index.
std::vector<std::pair<std::string, std::string>> Seeds() {
  selvantest::Document d(30, 0, 19);
  d.soil->ny = 0.3;  // within the soil dialog's range, as every saved soil is
  TDud2Faze& first = d.stage();
  first.GetHloubeni().HloubkaJamy = 2;
  auto* strut = new TDud2_Podpora;
  strut->Hloubka = 0.5;
  first.AddPodpora(strut);
  auto* anchor = new TQLKotva;
  anchor->Pocatek = TXYPt{0, 1};
  anchor->Delka = 8;
  anchor->Sklon = 15;
  anchor->VzdalMeziKotvami = 2;
  anchor->Sila = 150;
  anchor->Modul = 200000;
  anchor->Prumer = 32;
  anchor->CalcKonec();
  std::int32_t index = -1;
  first.AddKotva(index, anchor);
  first.ComputeEarthPressure(0);
  TDud2Faze* second = d.doc.AddFaze();
  second->GetHloubeni().HloubkaJamy = 3.5;
  second->GetHloubeni().Navazka = true;
  second->GetHloubeni().MocnostVrstvy = 0.5;
  second->GetHloubeni().Zemina = d.soil;
  d.doc.AddFaze();
  const std::vector<std::uint8_t> stream = Written(d.doc);
  TMemoryStream file;
  WriteDataFileHeader(file, velt::fuzz::sheeting::kFileKind, 1);
  WriteObject(file, &d.doc, 0);
  PatchDataFileCRC(file);
  const auto* p = static_cast<const char*>(file.Memory());
  std::vector<std::uint8_t> damaged = stream;
  damaged[damaged.size() - 4] = 7;
  TDud2Base fresh;
  return {{"new.stream", Text(Written(fresh))},
          {"three-stages.stream", Text(stream)},
          {"three-stages.dat", std::string(p, p + file.GetSize())},
          {"damaged-link.stream", Text(damaged)}};
}

TEST(SheetingDocumentFuzzCorpus, EveryInputReadsWithoutCrashing) {
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR) / "fuzz-document";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    velt::fuzz::sheeting::OneInput(bytes.data(), bytes.size());
    ++files;
  }
  EXPECT_GE(files, 4);
}

// Run with VELT_WRITE_FUZZ_SEEDS set to write the seeds again after the layout changed.
TEST(SheetingDocumentFuzzCorpus, SeedsAreDocumentsAndTheDamagedOneIsARefusal) {
  selvantest::CzechTexts texts;
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR) / "fuzz-document";
  const auto seeds = Seeds();
  if (std::getenv("VELT_WRITE_FUZZ_SEEDS"))
    for (const auto& [name, data] : seeds) std::ofstream(dir / name, std::ios::binary) << data;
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
      ASSERT_EQ(CheckDataFileHeader(s, velt::fuzz::sheeting::kFileKind, version), 0);
    }
    if (name.starts_with("damaged")) {
      EXPECT_THROW(velt::ReadObjectExpecting(s, TDud2Base::StaticClass(), 0), EReadError);
      continue;
    }
    auto read = velt::ReadObjectExpecting(s, TDud2Base::StaticClass(), 0);
    ASSERT_TRUE(dynamic_cast<TDud2Base*>(read.get()));
    EXPECT_EQ(s.GetPosition(), s.GetSize());
  }
}

}  // namespace
