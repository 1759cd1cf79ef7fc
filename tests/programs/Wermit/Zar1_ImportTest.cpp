// Entry 35 of converted older data: the excavation, the anchors, the soil below the bottom and the
// given diagram, from hand-built converted files.
#include "Zar1_Import.h"

#include "FuzzCorpusReplay.h"
#include "../../../tools/fuzz/SheetingDesignImportFuzz.h"

#include "QL_Import_Supp.h"
#include "QL_Kotvy.h"
#include "WDataFil.h"
#include "Zar1ConvertedFile.h"
#include "Zar1_Base.h"
#include "WermitTestSupport.h"

#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using convtest::ConvertedFile;
using wermittest::Entry35;

struct Imported {
  explicit Imported(const Entry35& Entry, bool WithEntry = true) {
    ConvertedFile file;
    file.count = 40;
    if (WithEntry) file.entry(35, Entry.bytes());
    std::int16_t version = 0;
    auto reader = TReaderDataFile::Open(file.write(dir / "conv.dat"), version, kConvertedFileId);
    EXPECT_TRUE(reader);
    doc.GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
    ImportZar1Data(*reader, doc);
    EXPECT_FALSE(reader->EntryOpen());
  }
  std::vector<std::pair<double, double>> Body() const {
    std::vector<std::pair<double, double>> out;
    const TQLRadaBodu& row = doc.GetZadanyTlak().GetBody();
    for (std::int32_t i = row.GetBaseIndex(); i <= row.GetLastIndex(); ++i)
      out.emplace_back(row.GetPoint(i).X, row.GetPoint(i).Y);
    return out;
  }
  wermittest::Texts texts;
  convtest::TempDir dir{"zar1import"};
  TZar1Base doc;
};

TEST(Zar1Import, AnchorsMakeAnAnchoredWallWithTheOldProgramsAnchor) {
  Entry35 e;
  e.Anchors = {1.0, 2.5};
  Imported i(e);
  const TZar1Geometrie& g = i.doc.GetGeometrie();
  EXPECT_TRUE(g.Kotvena);
  EXPECT_EQ(g.HloubkaJamy, 5.0);
  EXPECT_EQ(g.Fi, 30.0);
  EXPECT_EQ(g.Gama, 20.0);
  EXPECT_EQ(i.doc.GetZadanyTlak().Ta, 40.0);
  EXPECT_TRUE(i.doc.GetZadanyTlak().Zadany);
  const TQLKotvaList& anchors = i.doc.GetAktZar1Faze()->GetKotvy();
  ASSERT_EQ(anchors.GetCount(), 2);
  const double depths[] = {1.0, 2.5};
  for (std::int32_t k = 0; k < 2; ++k) {
    const TQLKotva& a = *anchors.GetKotva(anchors.GetBaseIndex() + k);
    EXPECT_EQ(a.Pocatek.X, 0.0);
    EXPECT_EQ(a.Pocatek.Y, depths[k]);
    EXPECT_EQ(a.Delka, 5.0);
    EXPECT_EQ(a.Sklon, 0.0);
    EXPECT_EQ(a.VzdalMeziKotvami, 1.0);
    EXPECT_EQ(a.Sila, 100.0);
    EXPECT_EQ(a.Modul, 210000.0);
    EXPECT_EQ(a.Prumer, 10.0);
  }
  // Ka = 1/3, Kp = 3 without wall friction: u = Ta / ((Kp - Ka) gamma) = 40 / (8/3 * 20) = 0.75 (the
  // engine's classical Kp of 2.998 moves it by half a millimetre).
  EXPECT_NEAR(g.HloubkaNulovehoBodu, 0.75, 1e-3);
}

TEST(Zar1Import, NoAnchorsAnUnanchoredWallAndAnchorsBelowTheBottomGo) {
  Entry35 none;
  Imported a(none);
  EXPECT_FALSE(a.doc.GetGeometrie().Kotvena);
  EXPECT_EQ(a.doc.GetAktZar1Faze()->GetKotvy().GetCount(), 0);

  Entry35 deep;
  deep.Anchors = {2.0, 7.0};
  Imported b(deep);
  ASSERT_EQ(b.doc.GetAktZar1Faze()->GetKotvy().GetCount(), 1);
  EXPECT_EQ(b.doc.GetAktZar1Faze()->GetKotvy().GetKotva(1)->Pocatek.Y, 2.0);
}

TEST(Zar1Import, TwoPointsAtOneDepthMakeAJumpAndFurtherOnesAreDropped) {
  Entry35 e;
  e.Anchors = {1.0};
  e.Points = {{0, 0}, {3, 10}, {3, 20}, {3, 30}, {3, 10}, {5, 25}};
  Imported i(e);
  const auto body = i.Body();
  // The jump at 3 m (the second point placed before the first), the third and the repeated point
  // gone; every point lies within h + u = 5.75.
  EXPECT_EQ(body, (std::vector<std::pair<double, double>>{{0, 0}, {3, 20}, {3, 10}, {5, 25}}));
}

TEST(Zar1Import, AMissingEntryKeepsTheDefaultsAndABadCountIsARefusal) {
  Imported missing(Entry35{}, false);
  EXPECT_FALSE(missing.doc.GetGeometrie().Kotvena);
  EXPECT_EQ(missing.doc.GetGeometrie().HloubkaJamy, 6.0);
  EXPECT_EQ(missing.doc.GetZadanyTlak().GetBody().GetCount(), 2);

  for (bool anchors : {true, false}) {
    SCOPED_TRACE(anchors ? "anchors" : "points");
    Entry35 e;
    e.Anchors = {1.0};
    e.Points = {{0, 0}, {5, 10}};
    (anchors ? e.AnchorCount : e.PointCount) = 100000000;
    ConvertedFile file;
    file.count = 40;
    file.entry(35, e.bytes());
    convtest::TempDir dir("zar1import");
    std::int16_t version = 0;
    auto reader = TReaderDataFile::Open(file.write(dir / "conv.dat"), version, kConvertedFileId);
    ASSERT_TRUE(reader);
    TZar1Base doc;
    EXPECT_THROW(ImportZar1Data(*reader, doc), EReadError);
    EXPECT_FALSE(reader->EntryOpen());
  }
}

// A given point that is not a number is refused as the job's reader refuses it, in the reader's
// words: imported, it was saved into a job that then did not open.
TEST(Zar1Import, AGivenPointThatIsNotANumberIsARefusal) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const std::pair<double, double> bad[] = {{3, nan}, {inf, 10}, {3, -inf}};
  for (const auto& point : bad) {
    SCOPED_TRACE(std::to_string(point.first) + " " + std::to_string(point.second));
    Entry35 e;
    e.Anchors = {1.0};
    e.Points = {{0, 0}, point};
    ConvertedFile file;
    file.count = 40;
    file.entry(35, e.bytes());
    convtest::TempDir dir("zar1import");
    std::int16_t version = 0;
    auto reader = TReaderDataFile::Open(file.write(dir / "conv.dat"), version, kConvertedFileId);
    ASSERT_TRUE(reader);
    wermittest::Texts texts;
    TZar1Base doc;
    std::string refusal;
    try {
      ImportZar1Data(*reader, doc);
    } catch (const EReadError& error) {
      refusal = error.what();
    }
    EXPECT_EQ(refusal, "Chyba čtení: bod řady bodů není číslo");
    EXPECT_FALSE(reader->EntryOpen());
  }
}

// Converted older data of the sheeting design alone (no soils, no surcharges) imported as the
// program imports it: the document, or none when the import refuses it.
std::unique_ptr<TZar1Base> ImportedWhole(const Entry35& E, const convtest::TempDir& Dir) {
  Bytes header;
  header.i32(0).i16(0).i32(0).i32(0).i32(4);  // the header entry: no soils, no surcharges, the wall's data
  ConvertedFile file;
  file.count = 40;
  file.entry(2, header);
  file.entry(35, E.bytes());
  return ImportConvertedZar1Data(file.write(Dir / "conv.dat"));
}

// Every imported value is held to what the wall's entry takes (the depth of the excavation, an
// anchor's depth, Ta, and for an anchored wall φ, γ, δa, δp; a point's pressure): a value outside
// it, or not a number, is refused as a damaged file is, and no document is made to be saved.
TEST(Zar1Import, AValueTheEntryWouldRefuseIsARefusal) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* Name;
    void (*Damage)(Entry35&, double);
    double Value;
  };
  const Case cases[] = {
      {"hloubka jámy 0", [](Entry35& e, double v) { e.Depth = v; }, 0},
      {"hloubka jámy 1e90", [](Entry35& e, double v) { e.Depth = v; }, 1e90},
      {"hloubka jámy NaN", [](Entry35& e, double v) { e.Depth = v; }, nan},
      {"kotva nad terénem", [](Entry35& e, double v) { e.Anchors = {1.0, v}; }, -1},
      {"kotva NaN", [](Entry35& e, double v) { e.Anchors = {v}; }, nan},
      {"Ta -1", [](Entry35& e, double v) { e.Ta = v; }, -1},
      {"Ta nekonečno", [](Entry35& e, double v) { e.Ta = v; }, inf},
      {"γ 0", [](Entry35& e, double v) { e.Gama = v; }, 0},
      {"γ 1e90", [](Entry35& e, double v) { e.Gama = v; }, 1e90},
      {"φ 85", [](Entry35& e, double v) { e.Fi = v; }, 85},
      {"φ -1", [](Entry35& e, double v) { e.Fi = v; }, -1},
      {"δa 61", [](Entry35& e, double v) { e.DeltaA = v; }, 61},
      {"δp -1", [](Entry35& e, double v) { e.DeltaP = v; }, -1},
      {"δp NaN", [](Entry35& e, double v) { e.DeltaP = v; }, nan},
      {"tlak bodu 1e100", [](Entry35& e, double v) { e.Points = {{0, 0}, {3, v}}; }, 1e100},
  };
  wermittest::Texts texts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Entry35 e;
    e.Anchors = {1.0};
    e.Points = {{0, 0}, {5, 10}};
    c.Damage(e, c.Value);
    convtest::TempDir dir("zar1import");
    std::unique_ptr<TZar1Base> doc;
    try {
      doc = ImportedWhole(e, dir);
      ADD_FAILURE() << "imported";
    } catch (const EReadError& error) {
      EXPECT_TRUE(velt::test::IsReadRefusal(error.what())) << error.what();
    }
    EXPECT_FALSE(doc);
  }
}

// A valid import, saved, reads back with the values it brought.
TEST(Zar1Import, AValidImportSavesAJobThatReadsBack) {
  wermittest::Texts texts;
  Entry35 e;
  e.Anchors = {1.0, 2.5};
  e.Gama = 19, e.Fi = 32, e.DeltaA = 10, e.DeltaP = 15, e.Ta = 35;
  e.Points = {{0, 0}, {3, 10}, {5, 25}};
  convtest::TempDir dir("zar1import");
  std::unique_ptr<TZar1Base> doc = ImportedWhole(e, dir);
  ASSERT_TRUE(doc);
  TMemoryStream saved;
  WriteObject(saved, doc.get(), 0);
  saved.SetPosition(0);
  std::unique_ptr<TVeltObject> read = ReadObject(saved, 0);
  auto* back = dynamic_cast<TZar1Base*>(read.get());
  ASSERT_TRUE(back);
  const TZar1Geometrie& g = back->GetGeometrie();
  EXPECT_EQ(g.HloubkaJamy, 5.0);
  EXPECT_EQ(g.Gama, 19.0);
  EXPECT_EQ(g.Fi, 32.0);
  EXPECT_EQ(g.DeltaA, 10.0);
  EXPECT_EQ(g.DeltaP, 15.0);
  EXPECT_EQ(back->GetZadanyTlak().Ta, 35.0);
  EXPECT_EQ(back->GetAktZar1Faze()->GetKotvy().GetCount(), 2);
  EXPECT_EQ(back->GetZadanyTlak().GetBody().GetCount(), 3);
}

// The import fuzzer's file around its entry is the layout the importer reads: a hand-built entry
// fed through it lands as it does from a converted file.
TEST(Zar1ImportFuzz, TheFuzzersFileHoldsTheEntry) {
  Entry35 e;
  e.Anchors = {1.0};
  const Bytes entry = e.bytes();
  const std::vector<std::uint8_t> file =
      velt::fuzz::sheetingdesignimport::ConvertedFile(entry.data.data(), entry.data.size());
  convtest::TempDir dir("zar1importfuzz");
  std::ofstream(dir / "f.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  std::int16_t version = 0;
  auto reader = TReaderDataFile::Open(dir / "f.dat", version, kConvertedFileId);
  ASSERT_TRUE(reader);
  wermittest::Texts texts;
  TZar1Base doc;
  ImportZar1Data(*reader, doc);
  EXPECT_TRUE(doc.GetGeometrie().Kotvena);
  EXPECT_EQ(doc.GetAktZar1Faze()->GetKotvy().GetCount(), 1);
}

// What the import derives saves a job that opens again. An unanchored wall keeps the soil below the
// bottom as brought, any number (the old program's -2.4e290 among them), and derives nothing from
// it; an anchored wall whose zero point would lie beyond a length's bound (Ta 10⁶ kPa over φ 1°,
// γ 1: u = 10⁶ / (Kp - Ka) ≈ 1.4·10⁷ m with Kp - Ka ≈ tan²45.5° - tan²44.5° = 0.0698) has none,
// and its structure ends at the bottom. Either was saved into a job whose zero point or structure
// depth its reader refused.
TEST(Zar1Import, WhatTheImportDerivesSavesAJobThatOpensAgain) {
  wermittest::Texts texts;
  const struct {
    const char* Name;
    bool Anchored;
    double Ta, Gama, Fi;
  } cases[] = {{"nekotvená, φ -2.4e290", false, 40, 20, -2.3847356639661173e+290},
               {"nekotvená, φ 85", false, 40, 20, 85},
               {"nekotvená, γ 1e9", false, 40, 1e9, 30},
               {"kotvená, nulový bod za mezí délky", true, 1e6, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Entry35 e;
    if (c.Anchored) e.Anchors = {1.0};
    e.Ta = c.Ta, e.Gama = c.Gama, e.Fi = c.Fi;
    e.Points = {{0, 0}, {5, 10}};
    convtest::TempDir dir("zar1import");
    std::unique_ptr<TZar1Base> doc = ImportedWhole(e, dir);
    ASSERT_TRUE(doc);
    const TZar1Geometrie& g = doc->GetGeometrie();
    EXPECT_EQ(g.HloubkaNulovehoBodu, 0.0);
    EXPECT_EQ(doc->GetAktZar1Faze()->GetKonstrukce().H, 5.0);
    if (c.Anchored) EXPECT_GT(c.Ta / g.RozdilK, 1e5);
    EXPECT_TRUE(velt::test::ReadsBack(velt::test::ObjectBytes(*doc)));
  }
}

// The seeds: an anchored wall with a jump in its diagram, an unanchored one, and counts beyond the
// entry; replayed whole and cut in half. Run with VELT_WRITE_FUZZ_SEEDS set to write them again.
TEST(Zar1ImportFuzz, EverySeedImportsWithoutCrashing) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR) / "fuzz-entry35";
  Entry35 anchored, unanchored, anchors, points;
  anchored.Anchors = {1.0, 2.5};
  anchored.Points = {{0, 0}, {3, 10}, {3, 20}, {3, 30}, {5, 25}};
  unanchored.Given = false;
  anchors.Anchors = {1.0};
  anchors.AnchorCount = 0x7FFFFFFF;
  points.Points = {{0, 0}};
  points.PointCount = 100000;
  const std::vector<std::pair<std::string, Entry35>> seeds{
      {"anchored.bin", anchored}, {"unanchored.bin", unanchored}, {"anchor-count.bin", anchors}, {"point-count.bin", points}};
  if (std::getenv("VELT_WRITE_FUZZ_SEEDS")) {
    fs::create_directories(dir);
    for (const auto& [name, e] : seeds) {
      const Bytes b = e.bytes();
      std::ofstream(dir / name, std::ios::binary)
          .write(reinterpret_cast<const char*>(b.data.data()), static_cast<std::streamsize>(b.data.size()));
    }
  }
  for (const auto& [name, e] : seeds) {
    std::ifstream in(dir / name, std::ios::binary);
    ASSERT_TRUE(in) << name;
    const std::vector<std::uint8_t> stored{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(stored, e.bytes().data) << name;
  }
  EXPECT_GE(fuzzcorpus::Replay(dir, velt::fuzz::sheetingdesignimport::OneInput), 4);
}

}  // namespace
