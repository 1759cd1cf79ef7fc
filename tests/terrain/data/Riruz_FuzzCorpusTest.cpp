// Replays the terrain document fuzzer's seed corpus (and any finding added to it) under the
// ordinary build, so that every input that once mattered keeps reading without a crash.
#include "../../../tools/fuzz/TerrainDocumentFuzz.h"

#include "TerrainTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::string Text(const std::vector<std::uint8_t>& V) { return std::string(V.begin(), V.end()); }

// The seeds: a new terrain document; one with every item kind, layers, a soil, a model and its
// boundary, as a stream and as a data file; a volume document with a model; a configuration.
std::vector<std::pair<std::string, std::string>> Seeds() {
  TTRData d;
  d.PridejVrstvu();
  d.GetZeminy().Add(new TQLZemina());
  d.SetZeminaVrstvy(1, d.GetZeminy().GetZemina(1));
  d.AktivniOkraj = 0.2;
  auto* p = new TTRBodTerenu(&d);
  p->Cislo = 1;
  p->Bod = {-9, 1, 100};
  d.Body->Add(p);
  auto* v = new TTRVrt(&d, d.PocetVrstev());
  v->Cislo = 1;
  v->Bod = {3, 9, 101};
  v->Mocnosti->SetValue(1, 2.5);
  d.Vrty->Add(v);
  auto* h = new TTRHrana(&d);
  h->Cislo = 1;
  h->Bod1 = p;
  h->Bod2 = v;
  h->Bod2JeVrt = true;
  d.Hrany->Add(h);
  auto* s = new TTRRariruStavba(&d, d.PocetVrstev());
  s->Cislo = 1;
  d.BodoveStavby->Add(s);
  auto* l = new TTRLiniovaStavba(&d);
  l->Cislo = 1;
  l->BodoveNaLinii->Add(new TTRRariruNaLinii(&d, d.PocetVrstev(), l));
  l->Rezy = {{{{{1, 2, 3}}, 0, 0}}};
  d.LinioveStavby->Add(l);
  d.GenerujOkraj();
  d.ModelVygenerovan = true;
  d.SitRozhrani = {{{{1, 1, 1}, {2, 2, 2}}}, {}};
  d.Vrstevnice = {{1, {{4, 4, 4}}}};
  d.Trojuhelniky = {{{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}}};
  TMemoryStream file;
  WriteDataFileHeader(file, velt::fuzz::terrain::kFileKind, 1);
  WriteObject(file, &d, 0);
  PatchDataFileCRC(file);
  const auto* bytes = static_cast<const char*>(file.Memory());

  TTRKubaturyData k(&d);
  auto* kp = new TTRBodTerenu(&k);
  kp->Cislo = 1;
  k.Body->Add(kp);
  auto* kh = new TTRHrana(&k);
  kh->Bod1 = kh->Bod2 = kp;
  k.Hrany->Add(kh);
  k.Vrstvy->Add(new TTRKubaturyVrstva());
  k.ModelVygenerovan = true;
  k.SitPovrchu = {{{1, 2, 3}}};
  k.Trojuhelniky = {{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}};
  TTRConfigData c;
  c.Trojuhelniky->Vrstvy.push_back(std::make_unique<TTRConfigVrstva>());
  TTRData fresh;
  return {{"new.stream", Text(velt::fuzz::terrain::Written(fresh))},
          {"full.stream", Text(velt::fuzz::terrain::Written(d))},
          {"full.qtr", std::string(bytes, bytes + file.GetSize())},
          {"volumes.stream", Text(velt::fuzz::terrain::Written(k))},
          {"config.stream", Text(velt::fuzz::terrain::Written(c))}};
}

class TerrainFuzzCorpus : public TerrainTempDir {};

TEST_F(TerrainFuzzCorpus, EveryInputReadsWithoutCrashing) {
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR).parent_path() / "fuzz-document";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    velt::fuzz::terrain::OneInput(bytes.data(), bytes.size());
    velt::fuzz::terrain::OneInput(bytes.data(), bytes.size() / 2);
    ++files;
  }
  EXPECT_GE(files, 5);
  EXPECT_EQ(FilesInDir(), 0u);
}

// Run with VELT_WRITE_FUZZ_SEEDS set to write the seeds again after the layout changed.
TEST_F(TerrainFuzzCorpus, SeedsAreObjectsOfTheProgram) {
  RegisterTerrainClasses();
  RegisterTerrainConfigClasses();
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR).parent_path() / "fuzz-document";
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
    EXPECT_EQ(stored, data);  // the layouts have not moved
    TMemoryStream s;
    s.WriteBuffer(stored.data(), static_cast<std::int64_t>(stored.size()));
    s.SetPosition(0);
    if (name.ends_with(".qtr")) {
      std::int32_t version = 0;
      ASSERT_EQ(CheckDataFileHeader(s, velt::fuzz::terrain::kFileKind, version), 0);
    }
    auto read = ReadObject(s, 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(s.GetPosition(), s.GetSize());
  }
}

}  // namespace
