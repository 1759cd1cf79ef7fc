// Replays the tunnel document fuzzer's seeds (and any finding added to them) under the ordinary
// build, and reads every cut-off and many damaged forms of a full document without a crash.
#include "../../../tools/fuzz/VozevDocumentFuzz.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace {

namespace fs = std::filesystem;

// Builds a small tunnel document with phases, an excavation, a monitor, a lining and a material,
// and returns its serialized bytes. Both tests feed these bytes, whole, cut short or altered, to
// the fuzzer's OneInput.
std::vector<std::uint8_t> FullDocument(bool AsFile) {
  ProgramVariant = 2;
  velt::fem::SetTunnelStageClass(TVozevFaze::StaticClass());
  TVozevBase doc;
  doc.AddPhase();
  doc.AddPhase();
  auto* e = new TVozev_Excavation();
  e->Fraction = 40;
  e->Regions->Add(0);
  doc.GetVozevFaze(1)->AddExcavation(-1, e);
  auto* m = new TVozev_Monitor();
  m->Typ = 1;
  m->EndPoint = {1, 1};
  m->Values.push_back({7, 1.5});
  doc.GetVozevFaze(2)->AddMonitor(-1, m);
  doc.GetVozevFaze(1)->OblastiTunel->Add(new TVozevOblast());
  doc.Linings->Add(new TVozevOsteni());
  doc.Materials->Add(new TVozevMaterial2D());
  TMemoryStream s;
  // The header goes in front of the object, and the checksum is patched in only after the object
  // has been written behind it.
  if (AsFile) WriteDataFileHeader(s, kVozevFileKind, kVozevFileVersion);
  WriteObject(s, &doc, kVozevFileTunnel);
  if (AsFile) PatchDataFileCRC(s);
  const auto* p = static_cast<const std::uint8_t*>(s.Memory());
  ProgramVariant = 1;
  velt::fem::SetTunnelStageClass(nullptr);
  // The bytes are copied out here because p points into the memory of s, which ends with this
  // function.
  return std::vector<std::uint8_t>(p, p + s.GetSize());
}

TEST(VozevDocumentFuzzCorpus, SeedsAndFindingsReadWithoutCrashing) {
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR) / "fuzz-tunnel";
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> seeds = {
      {"three-phases.stream", FullDocument(false)}, {"three-phases.qtu", FullDocument(true)}};
  // Setting the variable to any value rewrites both seeds; without it the directory must already
  // exist, or the iterator below throws.
  if (std::getenv("VELT_WRITE_FUZZ_SEEDS")) {
    fs::create_directories(dir);
    for (const auto& [name, data] : seeds)
      std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                        static_cast<std::streamsize>(data.size()));
  }
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    velt::fuzz::vozev::OneInput(bytes.data(), bytes.size());
    ++files;
  }
  // Without this count an empty directory would pass, as the loop would run nothing.
  EXPECT_GE(files, 2);
}

TEST(VozevDocumentFuzzCorpus, CutOffAndDamagedDocumentsAreReadErrors) {
  const std::vector<std::uint8_t> full = FullDocument(false);
  // Every cut in the tunnel levels at the end, and a spread of cuts before them.
  for (std::size_t n = 0; n < full.size(); n += n + 600 < full.size() ? 37 : 1)
    velt::fuzz::vozev::OneInput(full.data(), n);
  // The fixed seed repeats the same 300 damaged forms on every run, so a failure can be
  // reproduced.
  std::mt19937 random(75);
  for (int k = 0; k < 300; ++k) {
    std::vector<std::uint8_t> damaged = full;
    // Picks one of the last 700 bytes, or any byte of a shorter stream: with 1000 bytes, at runs
    // from 300 to 999.
    const std::size_t at = full.size() - 1 - random() % std::min<std::size_t>(full.size(), 700);
    // Only the low eight bits are kept, and they may equal the old byte, leaving that round's copy
    // unchanged.
    damaged[at] = static_cast<std::uint8_t>(random());
    velt::fuzz::vozev::OneInput(damaged.data(), damaged.size());
  }
}

}  // namespace
