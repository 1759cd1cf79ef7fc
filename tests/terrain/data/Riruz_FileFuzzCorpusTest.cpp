// Replays the terrain data file fuzzer's seed corpus (and any finding added to it) under the
// ordinary build, so that every file that once mattered keeps reading without a crash and leaves
// no folder behind.
#include "../../../tools/fuzz/TerrainFileFuzz.h"

#include "FuzzCorpusReplay.h"
#include "TerrainTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using namespace velt;

std::string FileOf(const std::function<void(TStream&)>& Body) {
  TMemoryStream file;
  WriteDataFileHeader(file, kTerrainFileKind, kTerrainFileVersion);
  Body(file);
  PatchDataFileCRC(file);
  return std::string(static_cast<const char*>(file.Memory()), static_cast<std::size_t>(file.GetSize()));
}

// The seeds: a new document's file; one with points, a borehole, an edge, a model, a volume
// point, two engine files and the desktop settings; one whose terrain document is of class
// version 0, followed by its volume document alone.
std::vector<std::pair<std::string, std::string>> Seeds(const fs::path& Folder) {
  velt::fuzz::terrainfile::TDesktop desktop;
  TTRData fresh;
  TTRKubaturyData freshVolumes(&fresh);
  TTRConfigData config;
  const std::string empty = (Folder / "empty").string() + "/";
  const std::string engine = (Folder / "engine").string() + "/";
  fs::create_directories(empty);
  fs::create_directories(engine);
  std::ofstream(engine + "velt_ter.vic", std::ios::binary) << "[Model]\r\nDefaultDir= C:\\TEMP\\TER1\\\r\n";
  std::ofstream(engine + "model0.dat", std::ios::binary) << std::string("\x01\x02\x03\x00model", 9);

  TTRData d;
  d.PridejVrstvu();
  AddHrana(d, 1, AddBod(d, 1, {-5, 2, 100}), AddVrt(d, 1, {4, 6, 102}, {1.5}), true);
  d.GenerujOkraj();
  d.ModelVygenerovan = true;
  d.Trojuhelniky = {{{{{0, 0, 100}, {1, 0, 100}, {0, 1, 101}}}}, {}};
  TTRKubaturyData k(&d);
  auto* kp = new TTRBodTerenu(&k);
  kp->Cislo = 1;
  kp->Bod = {1, 1, 99};
  k.Body->Add(kp);

  TTRData parent;
  const std::vector<std::uint8_t> level = ParentLevel(parent);
  const Bytes own = NewDocumentLevel(0);
  return {
      {"new.qtr", FileOf([&](TStream& S) { WriteTerrainFileBody(S, fresh, freshVolumes, config, empty, desktop.Desktop); })},
      {"full.qtr", FileOf([&](TStream& S) { WriteTerrainFileBody(S, d, k, config, engine, desktop.Desktop); })},
      {"classv0.qtr", FileOf([&](TStream& S) {
         S.WriteBuffer(level.data(), static_cast<std::int64_t>(level.size()));
         S.WriteBuffer(own.data.data(), static_cast<std::int64_t>(own.data.size()));
         WriteObject(S, &freshVolumes, 0);
       })}};
}

class TerrainFileFuzzCorpus : public TerrainTempDir {};

TEST_F(TerrainFileFuzzCorpus, EveryFileReadsWithoutCrashingAndLeavesNoFolder) {
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR).parent_path() / "fuzz-qtr";
  const int files = fuzzcorpus::Replay(dir, velt::fuzz::terrainfile::OneInput);
  EXPECT_GE(files, 3);
  EXPECT_EQ(FilesInDir(), 0u);
}

// Run with VELT_WRITE_FUZZ_SEEDS set to write the seeds again after the layout changed.
TEST_F(TerrainFileFuzzCorpus, SeedsAreFilesOfTheProgram) {
  RegisterTerrainClasses();
  RegisterTerrainConfigClasses();
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR).parent_path() / "fuzz-qtr";
  const auto seeds = Seeds(dir_);
  const std::vector<std::string> files = fuzzcorpus::StoredSeeds(dir, seeds);
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    SCOPED_TRACE(seeds[i].first);
    const std::string& stored = files[i];
    EXPECT_EQ(stored, seeds[i].second);  // the layouts have not moved
    TMemoryStream s;
    s.WriteBuffer(stored.data(), static_cast<std::int64_t>(stored.size()));
    s.SetPosition(0);
    std::int32_t version = 0;
    ASSERT_EQ(CheckDataFileHeader(s, kTerrainFileKind, version), 0);
    velt::fuzz::terrainfile::TDesktop desktop;
    TUnpackFolder folder;
    TTerrainFile file = ReadTerrainFileBody(s, desktop.Desktop, folder.Path());
    EXPECT_TRUE(file.Data && file.Parts.Volumes && file.Parts.Config);
    EXPECT_EQ(s.GetPosition(), s.GetSize());
  }
}

}  // namespace
