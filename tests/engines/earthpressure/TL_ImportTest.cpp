/*
 * Checks the import of surcharges, terrain, water and front-face resistance from a converted data
 * file into the current stage of a document. Each test puts together numbered entries in memory,
 * writes them to a temporary file, opens that through the reader and calls one of the two block
 * readers. ReadSurchargesBlock takes entries 5, 6 and 7, ReadResistanceBlock entries 3 and 8, and
 * a test may leave out entries it has no interest in. The stage is then compared with the numbers
 * written, or the error with its exact text.
 */
#include "TL_Import.h"

#include "ConvertedFileFixture.h"
#include "FClasses.h"
#include "QL_Import_Supp.h"
#include "QL_Pritizeni.h"
#include "TL_Base.h"
#include "WDataFil.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using convtest::ConvertedFile;
using convtest::ext;
using convtest::Surcharges;

// The limits are a fixed 0 to 10, so they do not depend on wall geometry, which these tests leave
// unset.
class TImpWallFaze : public TTLFaze {
  VELT_CLASS(TImpWallFaze)
  TImpWallFaze() = default;
  explicit TImpWallFaze(TQLBase* base) : TTLFaze(base) {}
  void GetXLimits(double& Min, double& Max) override { Min = 0, Max = 10; }
};
VELT_DEFINE_CLASS(TImpWallFaze, TTLFaze)

class TImpWallBase : public TTLBase {
  VELT_CLASS(TImpWallBase)
  TImpWallBase() : TTLBase(std::make_unique<TTLFazeList>()) {}
  std::int32_t GetProgramKind() const override { return 3; }
};
VELT_DEFINE_CLASS(TImpWallBase, TTLBase)

const bool registered = [] {
  // Runs once during static initialisation, before the first test; the variable exists to give the
  // call a place to run.
  RegisterPersistentClasses({TImpWallFaze::StaticClass(), TImpWallBase::StaticClass()});
  return true;
}();

// A document with one current stage and two soils. Their order matters: the resistance test refers
// to them as numbers 1 and 2.
std::unique_ptr<TImpWallBase> Document() {
  (void)registered;
  auto doc = std::make_unique<TImpWallBase>();
  doc->GetFazeList().Add(new TImpWallFaze(doc.get()));
  doc->AktFaze = doc->GetFazeList().GetFaze(1);
  doc->Clear();
  for (const char* name : {"Hlína", "Písek"}) {
    auto* z = new TQLZemina;
    z->Nazev = name;
    std::int32_t index = -1;
    doc->SetZemina(index, z);
  }
  return doc;
}

// Writes the file and opens it in one step. Members are destroyed in reverse order, so the reader
// goes before the directory that holds its file; swapping the two declarations would turn that
// round.
struct Converted {
  convtest::TempDir dir{"tlimport"};
  std::unique_ptr<TReaderDataFile> reader;
  explicit Converted(const ConvertedFile& file) {
    std::int16_t version = 0;
    reader = TReaderDataFile::Open(file.write(dir / "conv.dat"), version, kConvertedFileId);
  }
};

// Only EDataFileError is turned into text; another exception passes through and fails the test.
// The text for no error lets callers use one comparison for both outcomes.
std::string ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const velt::EDataFileError& e) {
    return e.what();
  }
  return "(nothing raised)";
}

TEST(TLImport, SurchargesTakeTheirKindsAndALineLoadBecomesAShortStrip) {
  // The columns are name, old kind code, magnitude, x, length, width, on the surface, depth. Old
  // codes 1 to 4 are all used: 1 becomes kCeloplosne, 2 and 3 kPasove, 4 kBodove.
  Converted f(ConvertedFile().entry(5, Surcharges({{"Sklad", 1, 5.0, 0.0, 8.0, 3.0, true, 0.0},
                                                   {"Jeřáb", 3, 12.0, 2.0, 0.0, 1.5, false, 0.8},
                                                   {"", 3, 12.0, 0.02, 0.0, 0.0, true, 0.0},
                                                   {"", 2, 7.0, 1.0, 2.0, 0.0, true, 0.0},
                                                   {"", 4, 40.0, 3.0, 0.0, 0.0, true, 0.0}})));
  auto doc = Document();
  ReadSurchargesBlock(*f.reader, *doc);
  const TQLPritizeniList& list = doc->GetAktFaze()->GetPritizeni();
  ASSERT_EQ(list.GetCount(), 5);
  // Positions count from 0 here, and the list's own base index is added.
  auto at = [&](int i) { return static_cast<const TQLPritizeni*>(list.GetItem(list.GetBaseIndex() + i)); };

  EXPECT_EQ(at(0)->Nazev, "Sklad");
  EXPECT_EQ(at(0)->Typ, TQLPritizeni::kCeloplosne);
  EXPECT_EQ(at(0)->Velikost, 5.0);
  EXPECT_EQ(at(0)->Delka, 8.0);
  EXPECT_EQ(at(0)->Sirka, 3.0);
  EXPECT_TRUE(at(0)->GetNaPovrchu());

  // 12 kN/m over 0.1 m is 120 kN/m2, centred on x = 2.0.
  EXPECT_EQ(at(1)->Typ, TQLPritizeni::kPasove);
  // Values worked out by the import are compared with a tolerance of a few last places, values
  // taken straight from the file mostly exactly.
  EXPECT_DOUBLE_EQ(at(1)->Velikost, 120.0);
  // Half the strip's length is taken off: 2.0 - 0.1 / 2 = 1.95.
  EXPECT_DOUBLE_EQ(at(1)->PoradniceX, 1.95);
  EXPECT_DOUBLE_EQ(at(1)->Delka, 0.1);
  EXPECT_FALSE(at(1)->GetNaPovrchu());
  EXPECT_EQ(at(1)->Hloubka, 0.8);

  // The number is the position counted from 1, so the row at index 2 is called number 3.
  EXPECT_EQ(at(2)->Nazev, "Přitížení číslo 3");
  // Centring would give 0.02 - 0.05 = -0.03, so x stays as it was read.
  EXPECT_DOUBLE_EQ(at(2)->PoradniceX, 0.02) << "a strip that would start before 0 is not moved";
  EXPECT_EQ(at(3)->Typ, TQLPritizeni::kPasove);
  EXPECT_EQ(at(3)->Delka, 2.0);
  EXPECT_EQ(at(4)->Typ, TQLPritizeni::kBodove);
  // The rows have no column for these properties, so the expected values are the same whatever the
  // kind.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(at(i)->Sklon, 90.0);
    EXPECT_TRUE(at(i)->GetZS2());
    EXPECT_TRUE(at(i)->GetZS3());
    EXPECT_FALSE(at(i)->GetZS1());
    EXPECT_EQ(at(i)->VelikostVpravo, 0.0);
  }
  // The block reader must leave no entry open when it is done.
  EXPECT_FALSE(f.reader->EntryOpen());
}

TEST(TLImport, TerrainShapeAndWater) {
  // The terrain entry is a 16-bit code followed by S, Beta, H and D; the water entry is a 32-bit
  // code followed by the level behind, the level in front and the gradient. The widths and the
  // order must match what the import reads.
  Bytes terrain, water;
  terrain.i16(3);
  for (double v : {2.0, 26.57, 1.5, 4.0}) ext(terrain, v);
  water.i32(4);
  for (double v : {1.2, 3.4, 0.25}) ext(water, v);
  Converted f(ConvertedFile().entry(5, Surcharges({})).entry(6, terrain).entry(7, water));
  auto doc = Document();
  ReadSurchargesBlock(*f.reader, *doc);
  TTLFaze& stage = *doc->GetAktFaze();
  EXPECT_EQ(stage.GetPritizeni().GetCount(), 0);
  EXPECT_EQ(stage.GetRiruz().Typ, TTLRiruz::kSklon);
  EXPECT_EQ(stage.GetRiruz().S, 2.0);
  EXPECT_EQ(stage.GetRiruz().Beta, 26.57);
  EXPECT_EQ(stage.GetRiruz().H, 1.5);
  EXPECT_EQ(stage.GetRiruz().D, 4.0);
  EXPECT_EQ(stage.GetVoda().Typ, TTLVoda::kProudeni);
  EXPECT_EQ(stage.GetVoda().HladinaZa, 1.2);
  EXPECT_EQ(stage.GetVoda().HladinaPred, 3.4);
  EXPECT_EQ(stage.GetVoda().Gradient, 0.25);
}

// A slope of 0 (or below, or beyond the ratio's bound) is refused where the terrain slopes; on
// flat ground, where nothing uses it, the job's own slope stays.
TEST(TLImport, ASlopeItsEntryRefusesIsRefusedWhereTheTerrainUsesIt) {
  // Kinds 2 and 3 use the slope, kind 1 does not. 1e6 is still accepted and 2e6 is refused. Kept
  // is compared only where no error is expected; the 5.0 in the last row is the slope a new
  // document already has.
  struct Case {
    std::int16_t Kind;
    double S;
    const char* Error;  // nullptr: read
    double Kept;
  } cases[] = {{3, 0, "Chyba při čtení souboru!\rChyba čtení: sklon terénu 0.00 nelze zadat.", 0},
               {2, -2, "Chyba při čtení souboru!\rChyba čtení: sklon terénu -2.00 nelze zadat.", 0},
               {3, 2e6, "Chyba při čtení souboru!\rChyba čtení: sklon terénu 2000000.00 nelze zadat.", 0},
               {3, 1e6, nullptr, 1e6},
               {1, 0, nullptr, 5.0}};
  for (const Case& c : cases) {
    Bytes terrain;
    terrain.i16(c.Kind);
    for (double v : {c.S, 26.57, 1.5, 4.0}) ext(terrain, v);
    Converted f(ConvertedFile().entry(6, terrain));
    // A new document for each case, because the last one expects the initial slope and would
    // otherwise find the 1e6 stored just before it.
    auto doc = Document();
    const std::string error = ErrorOf([&] { ReadSurchargesBlock(*f.reader, *doc); });
    if (c.Error) {
      EXPECT_EQ(error, c.Error) << c.Kind << " " << c.S;
    } else {
      EXPECT_EQ(error, "(nothing raised)") << c.Kind << " " << c.S;
      EXPECT_EQ(doc->GetAktFaze()->GetRiruz().S, c.Kept) << c.Kind << " " << c.S;
    }
  }
}

// Each code lies just past an end of its range: terrain 4 after 3, water 0 before 1, surcharge 5
// after 4. The message must name the value found.
TEST(TLImport, OldCodesOutsideTheirRangesAreRefusedByValue) {
  Bytes terrain, water;
  terrain.i16(4);
  water.i32(0);
  for (double v : {1.0, 1.0, 1.0, 1.0}) ext(terrain, v), ext(water, v);
  // The three blocks share the document, so a later import also runs on what a refused one left
  // behind.
  auto doc = Document();
  {
    Converted f(ConvertedFile().entry(6, terrain));
    EXPECT_EQ(ErrorOf([&] { ReadSurchargesBlock(*f.reader, *doc); }), "Import dat: Převáděná data obsahují neznámý kód tvaru terénu: 4. Data nelze načíst.");
    // The entry must be closed on the error path too, not just after a complete read.
    EXPECT_FALSE(f.reader->EntryOpen());
  }
  {
    Converted f(ConvertedFile().entry(7, water));
    EXPECT_EQ(ErrorOf([&] { ReadSurchargesBlock(*f.reader, *doc); }), "Import dat: Převáděná data obsahují neznámý kód druhu podzemní vody: 0. Data nelze načíst.");
  }
  {
    // The first row is valid and is added before the code of the second is refused. Nothing is
    // rolled back, so a caller that wants all or nothing has to see to it itself.
    Converted f(ConvertedFile().entry(5, Surcharges({{"ok", 1, 1, 0, 1, 1, true, 0}, {"bad", 5, 1, 0, 1, 1, true, 0}})));
    EXPECT_EQ(ErrorOf([&] { ReadSurchargesBlock(*f.reader, *doc); }), "Import dat: Převáděná data obsahují neznámý kód druhu přitížení: 5. Data nelze načíst.");
    EXPECT_EQ(doc->GetAktFaze()->GetPritizeni().GetCount(), 1) << "what was read before stays";
  }
}

TEST(TLImport, FrontFaceResistanceFindsItsSoilOnlyWhenTheSoilsWereCounted) {
  Bytes resistance, not_considered, soils;
  // The entry holds the soil number, a byte saying whether the resistance is considered, and then
  // DeltaP, Sklon and Vyska.
  resistance.i32(2).u8(1);
  for (double v : {20.0, 5.0, 1.5}) ext(resistance, v);
  not_considered.i32(1).u8(0);
  for (double v : {20.0, 5.0, 1.5}) ext(not_considered, v);
  soils.i32(2);
  auto doc = Document();
  // A reference to the stage's own object, so it shows the result of each import below without
  // being fetched again.
  const TTLOdporNaLici& r = doc->GetAktFaze()->GetOdporNaLici();
  {
    Converted f(ConvertedFile().entry(8, resistance));
    ReadResistanceBlock(*f.reader, *doc);
    // The soil number is 2 and the document has two soils, yet the link stays null; the other
    // values are read all the same.
    EXPECT_EQ(r.Zemina, nullptr) << "no soil count without entry 3";
    EXPECT_EQ(r.Typ, TTLOdporNaLici::kPasivni);
    EXPECT_EQ(r.DeltaP, 20.0);
    EXPECT_EQ(r.Sklon, 5.0);
    EXPECT_EQ(r.Vyska, 1.5);
  }
  {
    Converted f(ConvertedFile().entry(3, soils).entry(8, resistance));
    ReadResistanceBlock(*f.reader, *doc);
    // Soil numbers count from 1, so 2 is the second soil of the document.
    EXPECT_EQ(r.Zemina, doc->GetZeminy().GetItem(2));
  }
  {
    Converted f(ConvertedFile().entry(3, soils).entry(8, not_considered));
    ReadResistanceBlock(*f.reader, *doc);
    EXPECT_EQ(r.Typ, TTLOdporNaLici::kNeuvazovan);
    // The soil is linked even when the resistance is not considered, and it replaces soil 2 left
    // by the block before.
    EXPECT_EQ(r.Zemina, doc->GetZeminy().GetItem(1));
  }
}

TEST(TLImport, ASurchargeCountTheFileCannotHoldIsAReadError) {
  Bytes b;
  // The entry announces 1073741824 surcharges and holds none. As reading on yields zeros instead
  // of failing, the count itself has to be refused, or the import would go on through a billion
  // empty rows.
  b.i32(1 << 30);
  Converted f(ConvertedFile().entry(5, b, 2));  // chained mode: past the chain everything reads as zeros
  auto doc = Document();
  // This is a different exception type from the one ErrorOf catches, so the type is checked and
  // not the text.
  EXPECT_THROW(ReadSurchargesBlock(*f.reader, *doc), EReadError);
}

}  // namespace
