// Replays the finite-element document fuzzer's seed corpus (and any finding added to it) under
// the ordinary build, so that every input that once mattered keeps reading without a crash.
#include "../../../tools/fuzz/BrenzoDocumentFuzz.h"
#include "BrenzoTestDocument.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_PackDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

TEST(BrenzoDocumentFuzzCorpus, EveryInputReadsWithoutCrashing) {
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR) / "fuzz-document";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    velt::fuzz::brenzo::OneInput(bytes.data(), bytes.size());
    ++files;
  }
  EXPECT_GE(files, 3);
}

// The seeds: a new document, a full two-stage document as an object stream and as a data file,
// and that data file with its desktop block and packed working folder.
// Run with VELT_WRITE_FUZZ_SEEDS set to write them again after the layout changed.
TEST(BrenzoDocumentFuzzCorpus, SeedsAreDocuments) {
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR) / "fuzz-document";
  TBrenzoBase empty;
  TBrenzoBase full;
  brenzotest::FillDocument(full);
  TMemoryStream file;
  WriteDataFileHeader(file, velt::fuzz::brenzo::kFileKind, 2);
  WriteObject(file, &full, 0);
  PatchDataFileCRC(file);
  // The whole data file: the document, a desktop of two settings objects and a packed folder of
  // one stage log.
  TMemoryStream whole;
  WriteDataFileHeader(whole, velt::fuzz::brenzo::kFileKind, 2);
  WriteObject(whole, &full, 0);
  {
    TNastaveniCommon common, other;
    TNastaveniDesktop desktop;
    desktop.Add(&common);
    desktop.Add(&other);
    desktop.Store(whole);
    const fs::path folder = fs::path(full.PracovniSlozka) / "seed";
    fs::create_directory(folder);
    std::ofstream(folder / "x_faze1.LGN", std::ios::binary) << "log";
    PackDirectory(folder.string(), whole, nullptr, "");
    fs::remove_all(folder);
  }
  PatchDataFileCRC(whole);
  const auto bytes = [](TMemoryStream& S) {
    const auto* p = static_cast<const char*>(S.Memory());
    return std::string(p, p + S.GetSize());
  };
  const std::vector<std::pair<const char*, std::string>> seeds = {
      {"new.stream", [&] { const auto v = velt::fuzz::brenzo::Written(empty); return std::string(v.begin(), v.end()); }()},
      {"two-stages.stream", [&] { const auto v = velt::fuzz::brenzo::Written(full); return std::string(v.begin(), v.end()); }()},
      {"two-stages.dat", bytes(file)},
      {"two-stages-folder.dat", bytes(whole)}};
  if (std::getenv("VELT_WRITE_FUZZ_SEEDS"))
    for (const auto& [name, data] : seeds) std::ofstream(dir / name, std::ios::binary) << data;
  for (const auto& [name, data] : seeds) {
    SCOPED_TRACE(name);
    std::ifstream in(dir / name, std::ios::binary);
    ASSERT_TRUE(in) << "missing seed";
    TMemoryStream s;
    const std::string stored{std::istreambuf_iterator<char>(in), {}};
    s.WriteBuffer(stored.data(), static_cast<std::int64_t>(stored.size()));
    s.SetPosition(0);
    std::int32_t version = 0;
    if (std::string(name).ends_with(".dat")) {
      ASSERT_EQ(CheckDataFileHeader(s, velt::fuzz::brenzo::kFileKind, version), 0);
    }
    std::unique_ptr<TBrenzoBase> document = velt::ReadObjectAs<TBrenzoBase>(s, 0);
    ASSERT_TRUE(document);
    if (std::string(name).ends_with("-folder.dat")) {
      TNastaveniCommon common, other;
      TNastaveniDesktop desktop;
      desktop.Add(&common);
      desktop.Add(&other);
      desktop.LoadFromStream(s);
      ReadBrenzoWorkFolder(s, *document, version, nullptr);
      EXPECT_EQ(CountDirectoryFiles(document->PracovniSlozka), 1);
    }
    EXPECT_EQ(s.GetPosition(), s.GetSize());
  }
}

}  // namespace
