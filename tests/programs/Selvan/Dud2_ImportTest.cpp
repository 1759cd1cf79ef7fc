// Converted older sheeting-check data, from hand-made entries: the wall's own-value sections with
// E and G in GPa, the settings, stages with their excavation, anchors matched by depth across
// stages, supports, and counts the entries cannot hold.
#include "../../../tools/fuzz/SheetingImportFuzz.h"
#include "FuzzCorpusReplay.h"
#include "QL_Import_Supp.h"
#include "SelvanTestSupport.h"

#include "Dud2ConvertedFile.h"
#include "Dud2_Import.h"
#include "QL_Kotvy.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace {

using namespace selvantest;

std::unique_ptr<TDud2Base> Import(const convtest::ConvertedFile& File) {
  convtest::TempDir dir("dud2-import");
  return ImportConvertedDud2Data(File.write(dir / "prevedeny.dat"));
}

TEST(Dud2Import, OldSectionsAreOwnValuesInMegapascalsAndNoSectionKeepsTheDefault) {
  CzechTexts texts;
  std::unique_ptr<TDud2Base> doc =
      Import(File(WallEntry({{0.5, 0.0104, 6, 1, 11.3, 27}, {0.4, 0.005, 4, 1, 10, 25}}), SettingsEntry(40, true),
                  StagesEntry({OldStage{}})));
  ASSERT_TRUE(doc);
  const TDud2_Geometrie& wall = doc->GetGeometrie();
  ASSERT_EQ(wall.GetCount(), 2);
  const TDud2_GeometrieUsek& u = *wall.GetItem(wall.GetBaseIndex());
  EXPECT_EQ(u.TypSteny, TDud2_GeometrieUsek::kVlastni);
  EXPECT_EQ(GetSectionKindName(u.TypSteny), "Vlastní zadání A,I,E,G ");
  EXPECT_DOUBLE_EQ(u.Jiny_E, 27000);
  EXPECT_DOUBLE_EQ(u.Jiny_G, 11300);
  EXPECT_DOUBLE_EQ(u.Jiny_A, 0.5);
  EXPECT_DOUBLE_EQ(u.DelkaUseku, 6);
  EXPECT_DOUBLE_EQ(u.KoefRedukce, 1.0);
  EXPECT_DOUBLE_EQ(wall.DelkaSteny, 10);
  // The settings: no push-back resistance, the divisions, the limit states.
  EXPECT_EQ(doc->GetNastaveni().Wp, 0);
  EXPECT_EQ(doc->GetNastaveni().PocetDeleni, 40);
  EXPECT_EQ(doc->GetNastaveni().Metoda, TTLNastaveni::kMetodaCSN);

  std::unique_ptr<TDud2Base> none = Import(File(WallEntry({}), SettingsEntry(30, false), StagesEntry({OldStage{}})));
  ASSERT_TRUE(none);
  EXPECT_EQ(none->GetGeometrie().GetCount(), 1);
  EXPECT_EQ(none->GetGeometrie().GetItem(1)->TypSteny, TDud2Base().GetGeometrie().GetItem(1)->TypSteny);
  EXPECT_EQ(none->GetNastaveni().Metoda, TTLNastaveni::kMetodaKlasicka);
}

TEST(Dud2Import, StagesLinkTheirAnchorsAndSupportsByDepthAndAreNotComputed) {
  CzechTexts texts;
  OldStage first, second;
  first.Depth = 0;  // an excavation of 0 becomes 0.1 m
  first.Anchors = {{1.5, 100}};
  first.Supports = {{0.5, 2.0, 50}};
  second.Depth = 5;
  OldAnchor restressed{1.5, 180};
  restressed.NotRestressed = false;
  second.Anchors = {restressed, {3.0, 90}};
  std::unique_ptr<TDud2Base> doc =
      Import(File(WallEntry({{0.5, 0.0104, 10, 1, 11.3, 27}}), SettingsEntry(30, false), StagesEntry({first, second})));
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->GetFazeList().GetCount(), 2);
  EXPECT_EQ(doc->GetAktDud2Faze(), doc->GetDud2Faze(1));
  TDud2Faze& s1 = *doc->GetDud2Faze(1);
  TDud2Faze& s2 = *doc->GetDud2Faze(2);
  EXPECT_DOUBLE_EQ(s1.GetHloubeni().HloubkaJamy, 0.1);
  EXPECT_DOUBLE_EQ(s2.GetHloubeni().HloubkaJamy, 5);
  for (TDud2Faze* s : {&s1, &s2}) EXPECT_EQ(s->GetVypocet().Stav, TDud2_Vypocet::kNespocteno);

  // The anchor of both stages is one linked anchor, re-stressed in the second with its force.
  ASSERT_EQ(s1.GetKotvy().GetCount(), 1);
  ASSERT_EQ(s2.GetKotvy().GetCount(), 2);
  const TQLKotva& a1 = *s1.GetKotvy().GetKotva(s1.GetKotvy().GetBaseIndex());
  const TQLKotva* a2 = nullptr;
  for (std::int32_t k = s2.GetKotvy().GetBaseIndex(); k <= s2.GetKotvy().GetLastIndex(); ++k)
    if (std::fabs(s2.GetKotvy().GetKotva(k)->Pocatek.Y - 1.5) < 1e-9) a2 = s2.GetKotvy().GetKotva(k);
  ASSERT_NE(a2, nullptr);
  EXPECT_EQ(a2->Prev, &a1);
  EXPECT_EQ(a1.Next, a2);
  EXPECT_FALSE(a1.Dopnuti);
  EXPECT_TRUE(a2->Dopnuti);
  EXPECT_DOUBLE_EQ(a1.Sila, 100);
  EXPECT_DOUBLE_EQ(a2->Sila, 180);
  EXPECT_DOUBLE_EQ(a1.Modul, 210000);
  // 0.0008 m2 is a bar of √(4 · 0.0008 / π) m = 31.915 mm.
  EXPECT_NEAR(a1.Prumer, 31.915382432, 1e-8);
  // The support of the first stage only is gone from the second.
  EXPECT_EQ(s1.GetPodpory().GetCount(), 1);
  EXPECT_DOUBLE_EQ(s1.GetPodpory().GetItem(1)->Deformace, 2.0);
  EXPECT_EQ(s2.GetPodpory().GetCount(), 0);
  // Given Kh read as counted rows (0 to 8 m), then carried down to the wall's toe.
  EXPECT_TRUE(s1.GetModulKh().Zadat);
  const TQLRadaBodu& kh = *s1.GetModulKh().KhZa;
  ASSERT_GE(kh.GetCount(), 2);
  EXPECT_DOUBLE_EQ(kh.GetPoint(1).X, 0);
  EXPECT_DOUBLE_EQ(kh.GetPoint(kh.GetCount()).X, 10);
  EXPECT_DOUBLE_EQ(kh.YAt(5), 10);
}

TEST(Dud2Import, ACountBeyondTheEntryIsRefused) {
  CzechTexts texts;
  OldStage stage;
  stage.AnchorCount = 1000000;
  EXPECT_ANY_THROW(Import(File(WallEntry({}), SettingsEntry(30, false), StagesEntry({stage}))));
  EXPECT_ANY_THROW(Import(File(WallEntry({}, 50000000), SettingsEntry(30, false), StagesEntry({OldStage{}}))));
  Bytes stages;
  stages.i32(100000).i32(0);
  EXPECT_ANY_THROW(Import(File(WallEntry({}), SettingsEntry(30, false), stages)));
}

// An old anchor as the one-anchor dialog takes it (force from 0, free length above 0.1 m, slope
// -90 to 360°, spacing from 0.1 m, modulus from 1000 MPa, a diameter of 1 to 1000 mm) is imported;
// one it would refuse makes the import refused, not a job that does not open again.
TEST(Dud2Import, AnAnchorItsDialogWouldRefuseIsRefused) {
  CzechTexts texts;
  const auto imports = [](const OldAnchor& Anchor) {
    OldStage stage;
    stage.Anchors = {Anchor};
    return Import(File(WallEntry({}), SettingsEntry(30, false), StagesEntry({stage}))) != nullptr;
  };
  struct TCase {
    const char* Name;
    void (*Set)(OldAnchor&);
    bool Taken;
  };
  const TCase cases[] = {
      {"as entered", [](OldAnchor&) {}, true},
      {"force -1", [](OldAnchor& A) { A.Force = -1; }, false},
      {"free length 0.1", [](OldAnchor& A) { A.Free = 0.1; }, false},
      {"free length 0.11", [](OldAnchor& A) { A.Free = 0.11; }, true},
      {"slope 360.5", [](OldAnchor& A) { A.Slope = 360.5; }, false},
      {"spacing 0.05", [](OldAnchor& A) { A.Spacing = 0.05; }, false},
      {"modulus 0.9 GPa", [](OldAnchor& A) { A.E = 0.9; }, false},
      // π (d / 2)² for d = 1000 mm is 0.785 m2; 1 m2 is a bar of 1128 mm.
      {"area 0.785 m2", [](OldAnchor& A) { A.Area = 0.785; }, true},
      {"area 1 m2", [](OldAnchor& A) { A.Area = 1; }, false},
  };
  for (const TCase& c : cases) {
    OldAnchor anchor{1.5, 100};
    c.Set(anchor);
    if (c.Taken)
      EXPECT_TRUE(imports(anchor)) << c.Name;
    else
      EXPECT_ANY_THROW(imports(anchor)) << c.Name;
  }
}

// An old section, support or pit its dialog or the job's reader would refuse makes the import
// refused, naming no job the user could save and then not open: an own section's area above 0, a
// modulus from 1 GPa, a length from 0.1 m; a support on the 10 m wall with a forced displacement
// within a metre; a pit ending 0.1 m above the toe.
TEST(Dud2Import, ASectionSupportOrPitTheReaderWouldRefuseIsRefused) {
  CzechTexts texts;
  struct TCase {
    const char* Name;
    void (*Set)(OldSection&, OldSupport&, OldStage&);
    bool Taken;
  };
  const TCase cases[] = {
      {"as entered", [](OldSection&, OldSupport&, OldStage&) {}, true},
      {"area 0", [](OldSection& U, OldSupport&, OldStage&) { U.A = 0; }, false},
      {"modulus 0.9 GPa", [](OldSection& U, OldSupport&, OldStage&) { U.E = 0.9; }, false},
      {"shear modulus 1 GPa", [](OldSection& U, OldSupport&, OldStage&) { U.G = 1; }, true},
      {"section length 0.05", [](OldSection& U, OldSupport&, OldStage&) { U.Length = 0.05; }, false},
      {"support below the toe", [](OldSection&, OldSupport& P, OldStage&) { P.Depth = 10.5; }, false},
      {"support spacing 0.05", [](OldSection&, OldSupport& P, OldStage&) { P.Spacing = 0.05; }, false},
      {"forced displacement 1001 mm",
       [](OldSection&, OldSupport& P, OldStage&) {
         P.Forced = true;
         P.Displacement = 1001;
       },
       false},
      {"carried displacement 1001 mm", [](OldSection&, OldSupport& P, OldStage&) { P.Displacement = 1001; }, true},
      {"pit 9.9 m", [](OldSection&, OldSupport&, OldStage& S) { S.Depth = 9.9; }, true},
      {"pit 9.95 m", [](OldSection&, OldSupport&, OldStage& S) { S.Depth = 9.95; }, false},
      {"pit -3 m", [](OldSection&, OldSupport&, OldStage& S) { S.Depth = -3; }, false},
  };
  for (const TCase& c : cases) {
    OldSection section{0.5, 0.0104, 10, 1, 11.3, 27};
    OldSupport support{2.0};
    OldStage stage;
    c.Set(section, support, stage);
    stage.Supports = {support};
    const auto import = [&] { return Import(File(WallEntry({section}), SettingsEntry(30, false), StagesEntry({stage}))); };
    if (c.Taken)
      EXPECT_TRUE(import()) << c.Name;
    else
      EXPECT_THROW(import(), EReadError) << c.Name;
  }
}

// One input of the import fuzzer: the lengths of entries 42 and 43, then the three entries.
Bytes FuzzInput(const Bytes& Wall, const Bytes& Settings, const Bytes& Stages) {
  Bytes b;
  b.i16(static_cast<std::int16_t>(Wall.data.size())).i16(static_cast<std::int16_t>(Settings.data.size()));
  return b.append(Wall).append(Settings).append(Stages);
}

// The fuzzer's file holds the three entries as a converted file does; its seeds (a two-stage job,
// counts beyond their entries) replay whole and cut in half. Run with VELT_WRITE_FUZZ_SEEDS set to
// write them again.
TEST(Dud2ImportFuzz, TheFuzzersFileHoldsTheBlocksAndEverySeedImports) {
  namespace fs = std::filesystem;
  CzechTexts texts;
  OldStage first, second, many;
  first.Anchors = {{1.5, 100}};
  first.Supports = {{0.5}};
  second.Depth = 5;
  second.Anchors = {{1.5, 100}};
  many.AnchorCount = 0x7FFFFFFF;
  const Bytes wall = WallEntry({{0.5, 0.0104, 10, 1, 11.3, 27}}), settings = SettingsEntry(40, true);
  Bytes stages;
  stages.i32(1000000).i32(0);
  const std::vector<std::pair<std::string, Bytes>> seeds{
      {"two-stages.bin", FuzzInput(wall, settings, StagesEntry({first, second}))},
      {"anchor-count.bin", FuzzInput(wall, settings, StagesEntry({many}))},
      {"stage-count.bin", FuzzInput(wall, settings, stages)},
      {"section-count.bin", FuzzInput(WallEntry({}, 0x7FFFFFFF), settings, StagesEntry({first}))}};
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR) / "fuzz-import";
  if (std::getenv("VELT_WRITE_FUZZ_SEEDS")) {
    fs::create_directories(dir);
    for (const auto& [name, b] : seeds)
      std::ofstream(dir / name, std::ios::binary)
          .write(reinterpret_cast<const char*>(b.data.data()), static_cast<std::streamsize>(b.data.size()));
  }
  for (const auto& [name, b] : seeds) {
    std::ifstream in(dir / name, std::ios::binary);
    ASSERT_TRUE(in) << name;
    const std::vector<std::uint8_t> stored{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(stored, b.data) << name;
  }
  // The first seed's file imports as the hand-made converted file does.
  const std::vector<std::uint8_t> file =
      velt::fuzz::sheetingimport::ConvertedFile(seeds[0].second.data.data(), seeds[0].second.data.size());
  convtest::TempDir tmp("dud2importfuzz");
  std::ofstream(tmp / "f.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  std::int16_t version = 0;
  auto reader = TReaderDataFile::Open(tmp / "f.dat", version, kConvertedFileId);
  ASSERT_TRUE(reader);
  TDud2Base doc;
  ReadDud2WallBlock(*reader, doc);
  ReadDud2SettingsBlock(*reader, doc);
  ReadDud2StagesBlock(*reader, doc);
  EXPECT_EQ(doc.GetFazeList().GetCount(), 2);
  EXPECT_DOUBLE_EQ(doc.GetGeometrie().GetItem(1)->Jiny_G, 11300);
  EXPECT_EQ(doc.GetNastaveni().PocetDeleni, 40);
  reader->Close();
  EXPECT_GE(fuzzcorpus::Replay(dir, velt::fuzz::sheetingimport::OneInput), 4);
}

}  // namespace
