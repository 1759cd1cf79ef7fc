// Replays the plate model fuzzer's seeds (and any finding added to them) under the ordinary build,
// so that every input that once mattered keeps reading without a crash.
#include "PlateModelFuzz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

TEST(PlateModelFuzzCorpus, EverySeedReadsWithoutCrashing) {
  const std::filesystem::path dir = std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    velt::fuzz::OnePlateModelInput(bytes.data(), bytes.size());
    // Every prefix too: a stream cut anywhere is a read error, never a crash.
    for (std::size_t n = 0; n < bytes.size(); n += 5) velt::fuzz::OnePlateModelInput(bytes.data(), n);
    ++files;
  }
  EXPECT_GE(files, 6);
}

// Opens the seed and reads its square: four nodes, four lines and the macro-element.
void ReadSquare(const char* Seed, TMemoryStream& s, velt::plate::TDSData& model) {
  std::ifstream in(std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz" / Seed, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  s.SetPosition(0);
  for (int k = 0; k < 4; ++k) model.Nodes->Add(velt::ReadObjectAs<velt::plate::TDSStycnik>(s, 0));
  for (int k = 0; k < 4; ++k) model.Lines->Add(velt::ReadObjectAs<velt::plate::TDSLinie>(s, 0));
  model.MacroElements->Add(velt::ReadObjectAs<velt::plate::TDSMakroprvek>(s, 0));
}

// The seeds are the items the tests build: the square macro-element resolves into a closed
// outline of area 16.
TEST(PlateModelFuzzCorpus, TheSquareSeedResolves) {
  TMemoryStream s;
  velt::plate::TDSData model;
  ReadSquare("square-macro.bin", s, model);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  model.RebuildRegions();
  for (int k = 0; k < 4; ++k) static_cast<velt::plate::TDSStycnik*>(model.Nodes->GetItem(k))->ResolveReferences(model);
  for (int k = 0; k < 4; ++k) static_cast<velt::plate::TDSLinie*>(model.Lines->GetItem(k))->ResolveReferences(model);
  auto* macro = static_cast<velt::plate::TDSMakroprvek*>(model.MacroElements->GetItem(0));
  macro->ResolveReferences(model);
  EXPECT_NEAR(macro->GetPolygon().Area(), 16.0, 1e-12);
}

// The load-case seed: every load resolves to its item and the results read with their derived
// values (mx 2, my 1, mxy 0.5: m1 = (3 + √2) / 2).
TEST(PlateModelFuzzCorpus, TheLoadCaseSeedResolves) {
  TMemoryStream s;
  velt::plate::TDSData model;
  ReadSquare("load-case.bin", s, model);
  auto z = velt::ReadObjectAs<velt::plate::TDSZatStav>(s, 0);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  ASSERT_TRUE(z);
  z->ResolveReferences(model);
  EXPECT_EQ(static_cast<velt::plate::TDSZatStycniku*>(z->NodeLoads->GetItem(0))->Node, model.Nodes->GetItem(2));
  EXPECT_EQ(static_cast<velt::plate::TDSZatLinie*>(z->LineLoads->GetItem(0))->Line, model.Lines->GetItem(1));
  EXPECT_EQ(static_cast<velt::plate::TDSZatMakroprvku*>(z->MacroLoads->GetItem(0))->Macro, model.MacroElements->GetItem(0));
  EXPECT_EQ(static_cast<velt::plate::TDSZatVolnePlosne*>(z->FreeAreaLoads->GetItem(0))->Outline->GetCount(), 3);
  ASSERT_EQ(z->NodeForces.size(), 1u);
  EXPECT_DOUBLE_EQ(z->NodeForces[0].V[5], (3 + std::sqrt(2.0)) / 2);
  EXPECT_EQ(z->BeamForces.size(), 4u);
}

}  // namespace

namespace {

// The seed's bytes in a stream at its start, with the model's classes registered.
void OpenSeed(const char* Seed, TMemoryStream& s) {
  std::ifstream in(std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz" / Seed, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  s.SetPosition(0);
  velt::plate::RegisterPlateModelClasses();
}

// The combination seed: 1·case 1 − 0.5·case 2 over three nodes; node 0 has mx 1, my 1.5, mxy 0,
// so m1 is 1.5, and qx 2.5, qy 4.
TEST(PlateModelFuzzCorpus, TheCombinationSeedReads) {
  TMemoryStream s;
  OpenSeed("combination.bin", s);
  auto k = velt::ReadObjectAs<velt::plate::TDSKombinace>(s, 0);
  ASSERT_TRUE(k);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(k->Name, "K1");
  EXPECT_EQ(k->Spocteno, 1);
  ASSERT_EQ(k->Service.NodeForces.size(), 3u);
  EXPECT_DOUBLE_EQ(k->Service.NodeForces[0].V[5], 1.5);
  EXPECT_DOUBLE_EQ(k->Service.NodeForces[0].V[8], std::hypot(2.5, 4.0));
}


// The envelope seed: the service maximum over two combinations of wz (0.5, -0.2, 0.1) and
// (0.1, 0.3, -0.1): 0.5 from 1, 0.3 from 2, 0.1 from 1.
TEST(PlateModelFuzzCorpus, TheEnvelopeSeedReads) {
  TMemoryStream s;
  OpenSeed("envelope.bin", s);
  auto e = velt::ReadObjectAs<velt::plate::TDSObalka>(s, 0);
  ASSERT_TRUE(e);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  const double wz[] = {0.5, 0.3, 0.1};
  const std::int32_t by[] = {1, 2, 1};
  for (std::int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(e->GetUzlDef(i).V[0], wz[i]);
    EXPECT_EQ(e->GetUzlDefLoc(i).V[0], by[i]);
  }
}


// The design seed: four nodes, node 1 with the records of both macro-elements (the bare one's
// first), the Vd pair up to 20.
TEST(PlateModelFuzzCorpus, TheDesignSeedReads) {
  TMemoryStream s;
  OpenSeed("design.bin", s);
  auto d = velt::ReadObjectAs<velt::plate::TDSVysledkyDimenzace>(s, 0);
  ASSERT_TRUE(d);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  ASSERT_EQ(d->NodeRecords.size(), 4u);
  ASSERT_EQ(d->NodeRecords[1].size(), 2u);
  EXPECT_EQ(d->NodeRecords[1][0].MacroIndex, 1);
  EXPECT_EQ(d->NodeRecords[1][0].Flags, 0x143);
  EXPECT_EQ(d->Pairs[12].Max, 20.0);
}

}  // namespace
