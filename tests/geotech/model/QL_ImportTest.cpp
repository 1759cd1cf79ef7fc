/*
 * Builds converted files in memory, writes them to temporary directories and runs the import
 * functions on them, checking both what reaches the document and what the user is told. A test
 * typically chains numbered entries onto a ConvertedFile, opens the result through a
 * TReaderDataFile and passes that reader to the import together with a small 1D or 2D document.
 * ReadSoils comes first where soils are assigned later, because it fills the TSoilImportTable that
 * translates soil numbers of the file into positions in the document's lists. Refusals arrive in
 * two ways, as a message box with a false result or as an exception, and the tests tell them
 * apart. Message boxes go through a global answerer, so a Messages object has to be alive while a
 * call may show one.
 */
#include "QL_Import.h"
#include "../../support/ScopedRegistryDir.h"
#include "QL_Import_Supp.h"

#include "ConvertedFileFixture.h"
#include "FClasses.h"
#include "KVKamenicky.h"
#include "KVMessage.h"
#include "QL_Base_1D.h"
#include "QL_Base_2D.h"
#include "QL_Rozhrani_1D.h"
#include "Registry.h"
#include "WDataFil.h"

#include "../../programs/ReaderRoundTrip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>

namespace {

using convtest::ConvertedFile;
using convtest::SoilRecord;
using convtest::SoilsEntry;
using convtest::TempDir;

// Gives the 2D import something concrete to work on. UpdateVoda does nothing, while
// RebuildRozhrani counts the call and then passes it on, so the base class still does its real
// work.
class TImpFaze2D : public TQLFaze2D {
  VELT_CLASS(TImpFaze2D)
  TImpFaze2D() = default;
  explicit TImpFaze2D(TQLBase2D* base) : TQLFaze2D(base) {}
  void UpdateVoda() override {}
  void RebuildRozhrani() override {
    ++rebuilt;
    TQLFaze2D::RebuildRozhrani();
  }
  // Starts at 0 in a new object and is not reset. The cross-section test reads it after importing
  // two interfaces and expects 2.
  int rebuilt = 0;
};
VELT_DEFINE_CLASS(TImpFaze2D, TQLFaze2D)

class TImpBase2D : public TQLBase2D {
  VELT_CLASS(TImpBase2D)
  TImpBase2D() : TQLBase2D(std::make_unique<TQLFaze2DList>()) {}
  std::int32_t GetProgramKind() const override { return 7; }
};
VELT_DEFINE_CLASS(TImpBase2D, TQLBase2D)

class TImpFaze1D : public TQLFaze1D {
  VELT_CLASS(TImpFaze1D)
  TImpFaze1D() = default;
  explicit TImpFaze1D(TQLBase* base) : TQLFaze1D(base) {}
  // Fixed limits of 0 to 10, and the flat terrain at 0 below, keep the 1D tests independent of any
  // geometry.
  void GetXLimits(double& Min, double& Max) override { Min = 0, Max = 10; }
  double TerrainAt(double) override { return 0; }
};
VELT_DEFINE_CLASS(TImpFaze1D, TQLFaze1D)

class TImpBase1D : public TQLBase1D {
  VELT_CLASS(TImpBase1D)
  TImpBase1D() : TQLBase1D(std::make_unique<TQLFaze1DList>()) {}
  std::int32_t GetProgramKind() const override { return 1; }
};
VELT_DEFINE_CLASS(TImpBase1D, TQLBase1D)

const bool registered = [] {
  // Runs once, while the variables of this namespace are initialised. The bool exists to carry the
  // call; the (void)registered statements in the tests merely mark it as used.
  RegisterPersistentClasses({TImpFaze2D::StaticClass(), TImpBase2D::StaticClass(), TImpFaze1D::StaticClass(),
                             TImpBase1D::StaticClass()});
  return true;
}();

// Every message box of a test, answered with OK.
class Messages {
 public:
  Messages() {
    // The answerer is global and captures this, so one Messages should be alive at a time and it
    // must not be copied or moved. The destructor sets the answerer to nullptr; it does not bring
    // back an earlier one.
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& r) {
      shown.push_back(r.text);
      EXPECT_EQ(r.kind, velt::mkError);
      return int(velt::mrOk);
    });
  }
  ~Messages() { velt::SetMessageBoxAnswerer(nullptr); }
  std::vector<std::string> shown;
};

// Writes the file and opens it in one step. Members are destroyed in reverse order, so the reader
// goes before the directory its file lies in; keep dir declared ahead of reader.
struct Converted {
  TempDir dir{"qlimport"};
  std::string path;
  std::unique_ptr<TReaderDataFile> reader;
  explicit Converted(const ConvertedFile& file) {
    path = file.write(dir / "conv.dat");
    std::int16_t version = 0;
    reader = TReaderDataFile::Open(path, version, kConvertedFileId);
  }
};

// Content of entry 1, a single integer of flags. In the cases below 1|2|4|8 is accepted, 2|4 lacks
// 8 and is reported as another system, 4|8 lacks 2 and is another version. A plain 8 lacks both 4
// and 2 and is reported as another program, so that check wins over the version.
Bytes Status(std::int32_t status) {
  Bytes b;
  b.i32(status);
  return b;
}

TEST(ImportSupp, CheckConvertedFileMessagesAndAnswers) {
  // One file together with the converter result handed over beside it. make writes the file and
  // returns its path; messages holds the exact boxes expected, in order, and is empty where
  // nothing may be shown.
  struct Case {
    const char* what;
    std::function<std::string(const std::filesystem::path&)> make;
    std::int32_t result;
    bool answer;
    std::vector<std::string> messages;
  };
  // Turns a ConvertedFile into a maker function. The file is captured by value, so the case keeps
  // its own copy after the temporary it was built from is gone.
  auto file = [](ConvertedFile f) { return [f](const std::filesystem::path& p) { return f.write(p); }; };
  ConvertedFile foreign;
  foreign.file_id = 0x1234;
  // Tail of the messages that name the file. The path is not known until the loop makes the
  // directory, so the table stores the text up to here.
  const std::string soubor = "\rSoubor: ";
  // The converter result matters as much as the file: the last four cases carry status 1 and are
  // still refused. Results 2, 3 and 4 have texts of their own, while 9 falls into the general one,
  // which quotes the number. With result 0, a status of 0 or a missing status entry passes
  // silently.
  const std::vector<Case> cases = {
      {"empty file",
       [](const std::filesystem::path& p) {
         std::ofstream(p).close();
         return p.string();
       },
       0, false, {"Import dat: Zkonvertovaný soubor není správně vytvořen." + soubor}},
      {"foreign identifier", file(foreign), 0, false,
       {"Import dat: Zkonvertovaný soubor se nepodařilo načíst." + soubor}},
      {"cut inside the header",
       [](const std::filesystem::path& p) {
         std::ofstream(p) << "short";
         return p.string();
       },
       0, false, {"Import dat: Zkonvertovaný soubor se nepodařilo načíst." + soubor}},
      {"status entry in a looping chain", file(ConvertedFile().chained(1, {Bytes()}, 2, 0)), 0, false,
       {"Import dat: Zkonvertovaný soubor se nepodařilo načíst." + soubor}},
      {"accepted, converter result 1", file(ConvertedFile().entry(1, Status(1 | 2 | 4 | 8))), 1, true, {}},
      {"another system",
       file(ConvertedFile().entry(1, Status(2 | 4))), 0, false,
       {"Import dat: Načítat lze pouze data stejného\rprogramového systému QEL35 a QEL36 (DOS)."}},
      {"another version", file(ConvertedFile().entry(1, Status(4 | 8))), 0, false,
       {"Import dat: Načítat lze pouze data stejné\rverze programového systému QEL35 a QEL36 (DOS)."}},
      {"another program", file(ConvertedFile().entry(1, Status(8))), 0, false,
       {"Import dat: Načítat lze pouze data stejného\rprogramu ze systému QEL35 a QEL36 (DOS)."}},
      {"status without reason", file(ConvertedFile().entry(1, Status(0))), 0, true, {}},
      {"no status entry", file(ConvertedFile()), 0, true, {}},
      {"output not found", file(ConvertedFile().entry(1, Status(1))), 3, false, {"Nebyl nalezen výstupní soubor."}},
      {"input not found", file(ConvertedFile().entry(1, Status(1))), 2, false, {"Nebyl nalezen vstupní soubor."}},
      {"memory", file(ConvertedFile().entry(1, Status(1))), 4, false, {"Není dostatek paměti pro načtení dat."}},
      {"unknown converter failure", file(ConvertedFile().entry(1, Status(1))), 9, false,
       {"Import dat: Převod dat skončil chybou (9)."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir("qlimport");
    const std::string path = c.make(dir / "conv.dat");
    // Created anew for each case, so shown starts empty and no message carries over from the case
    // before.
    Messages box;
    EXPECT_EQ(CheckConvertedFile(path, c.result), c.answer);
    std::vector<std::string> expected = c.messages;
    // Completes only the texts that end in the file tail. The others, such as the one about
    // memory, must match without a path.
    for (std::string& m : expected)
      if (m.ends_with(soubor)) m += path;
    EXPECT_EQ(box.shown, expected);
  }
  // A file that cannot be opened is an exception and not a message box, unlike an empty or
  // truncated file.
  EXPECT_THROW(CheckConvertedFile("/nonexistent/conv.dat", 0), EFOpenError);
}

// Codes 0 and 15 are both accepted and 16 is the first pattern refused above them. Two codes may
// share a pattern: 5 and 13 give the same name.
TEST(ImportSupp, PatternAndColourCodes) {
  std::string a, b;
  GetPatternName(5, a);
  GetPatternName(13, b);
  EXPECT_EQ(a, "ZEMINA_90_CARKOVANA");
  EXPECT_EQ(b, a);
  GetPatternName(0, a);
  EXPECT_EQ(a, "ZEMINA_45_PLNA");
  GetPatternName(15, a);
  EXPECT_EQ(a, "ZEMINA_60_150_PLNA");
  EXPECT_EQ(GetPatternColor(1), 0x800000);
  EXPECT_EQ(GetPatternColor(10), 0x00FF00);
  EXPECT_EQ(GetPatternColor(15), 0xFFFFFF);
  // A code the import does not know is refused in the user's words, naming the code.
  const std::pair<std::function<void()>, const char*> unknown[] = {
      {[&] { GetPatternName(16, a); }, "Import dat: Převáděná data obsahují neznámý kód šrafy zeminy: 16. Data nelze načíst."},
      {[] { GetPatternColor(-1); }, "Import dat: Převáděná data obsahují neznámý kód barvy zeminy: -1. Data nelze načíst."},
  };
  for (const auto& [call, text] : unknown) {
    try {
      call();
      // Reached only if the call returns normally. An exception of another type is not caught here
      // and fails the test by itself.
      ADD_FAILURE() << text;
    } catch (const velt::EDataFileError& e) {
      EXPECT_STREQ(e.what(), text);
    }
  }
}

TEST(ImportSupp, ConvertPathComesFromTheMachineSettings) {
  TempDir store("qlimport-registry");
  // Redirects the settings to the temporary directory, so the test neither reads nor changes those
  // of the machine it runs on.
  velt::test::TScopedRegistryDir registry(store.path());
  // A non-empty start value shows that a missing setting clears the argument instead of leaving it
  // as it was.
  std::string path = "stale";
  GetConvertPath(path);
  EXPECT_EQ(path, "");
  velt::registry::Registry reg(velt::registry::RootKey::LocalMachine);
  ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Velt", true));
  ASSERT_TRUE(reg.WriteString("QeloConvertPath", "/opt/prevod"));
  // The stored path has no separator at its end and the result does, so callers can append a file
  // name directly.
  GetConvertPath(path);
  EXPECT_EQ(path, "/opt/prevod/");
}

// A 2D document with one TImpFaze2D, made current through AktFaze. The list counts from 1, so
// GetFaze(1) is the object just added.
std::unique_ptr<TImpBase2D> Document2D() {
  (void)registered;
  auto doc = std::make_unique<TImpBase2D>();
  doc->GetFazeList().Add(new TImpFaze2D(doc.get()));
  doc->AktFaze = doc->GetFazeList().GetFaze(1);
  return doc;
}

TEST(Import, SoilsAreTakenWithTheirCodesNamesAndLists) {
  // Three records, the second a rigid body. Records 1 and 3 become soils 1 and 2, and record 2
  // becomes rigid body 1. The byte A1 is the letter í in the Kamenický encoding; the escape ends
  // before the n because n is no hexadecimal digit.
  Converted f(ConvertedFile().entry(3, SoilsEntry({{13, 4, "Hl\xA1na"}, {2, 3, "Skala", true}, {5, 0, ""}})));
  auto doc = Document2D();
  TSoilImportTable table;
  ASSERT_TRUE(ReadSoils(*f.reader, *doc, table));
  ASSERT_EQ(doc->GetZeminy().GetCount(), 2);
  ASSERT_EQ(doc->GetTuhaTelesa().GetCount(), 1);
  const auto* first = static_cast<TQLZemina*>(doc->GetZeminy().GetItem(1));
  EXPECT_EQ(first->Nazev, "Hlína");
  EXPECT_EQ(first->Vzorek, "ZEMINA_90_CARKOVANA");
  EXPECT_EQ(first->Barva, 0x0000FF);
  EXPECT_TRUE(first->GetNesoudrzna());
  EXPECT_FALSE(first->GetZadavatEoed());
  EXPECT_EQ(first->fi, 28.5);
  EXPECT_EQ(first->ny, 0.3);
  EXPECT_EQ(first->gama, 19.0);
  EXPECT_EQ(first->sigma_c, 1.0);
  EXPECT_DOUBLE_EQ(first->gama_sk, 26.5);
  EXPECT_EQ(first->gama_sat, 19.0) << "outside the slope-stability set the saturated weight is the unit weight";
  // The substitute name for an empty one uses the record number in the file, 3, and not the
  // position in the soil list, 2.
  EXPECT_EQ(static_cast<TQLZemina*>(doc->GetZeminy().GetItem(2))->Nazev, "Zemina číslo 3");
  EXPECT_TRUE(static_cast<TQLZemina*>(doc->GetTuhaTelesa().GetItem(1))->GetTuheTeleso());
  EXPECT_EQ(velt::KamenickyMode(), velt::kmNone) << "the import leaves the module's conversion mode alone";
  // Entries is indexed by record number from 1. Index is the position within whichever list
  // TuheTeleso selects, which is why records 1 and 2 can both have Index 1.
  EXPECT_FALSE(table.Entries[1].TuheTeleso);
  EXPECT_EQ(table.Entries[1].Index, 1);
  EXPECT_TRUE(table.Entries[2].TuheTeleso);
  EXPECT_EQ(table.Entries[2].Index, 1);
  EXPECT_EQ(table.Entries[3].Index, 2);
  // The entry has to be closed again, so that the reader is free for the next one.
  EXPECT_FALSE(f.reader->EntryOpen());
}

TEST(Import, SlopeStabilityKeepsTheStoredSaturatedWeight) {
  Converted f(ConvertedFile().entry(3, SoilsEntry({{0, 0, "A"}})));
  auto doc = Document2D();
  // Must be set before ReadSoils, because the parameter set decides what becomes of the saturated
  // weight: 21.0 is kept here, whereas the previous test ends up with the unit weight, 19.0.
  doc->GetZeminy().ParamSet = velt::zemina_sets::SlopeStability();
  TSoilImportTable table;
  ASSERT_TRUE(ReadSoils(*f.reader, *doc, table));
  EXPECT_EQ(static_cast<TQLZemina*>(doc->GetZeminy().GetItem(1))->gama_sat, 21.0);
}

TEST(Import, TooManyOrDamagedSoilsAddNothing) {
  // One document serves all three failures, so the zero counts at the end prove that none of them
  // left anything behind.
  auto doc = Document2D();
  TSoilImportTable table;
  {
    // 51 records are one more than allowed. This is refused with a message that names the limit of
    // 50 and a false result, not with an exception.
    Converted f(ConvertedFile().entry(3, SoilsEntry(std::vector<SoilRecord>(51, SoilRecord{0, 0, "x"}))));
    Messages box;
    EXPECT_FALSE(ReadSoils(*f.reader, *doc, table));
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_NE(box.shown[0].find("50"), std::string::npos);
    EXPECT_FALSE(f.reader->EntryOpen());
  }
  {
    // The second record's name claims more bytes than the file holds.
    Bytes damaged = SoilsEntry({{0, 0, "a"}}, 2);
    damaged.i32(0).i16(0).i32(1 << 30);
    Converted f(ConvertedFile().entry(3, damaged));
    EXPECT_THROW(ReadSoils(*f.reader, *doc, table), EReadError);
    EXPECT_FALSE(f.reader->EntryOpen());
  }
  {
    // The first record is valid and the second has pattern code 16, the first unknown one. The
    // good soil must not be added either, so records have to be checked before the document is
    // changed.
    Converted f(ConvertedFile().entry(3, SoilsEntry({{0, 0, "good"}, {16, 0, "bad code"}})));
    EXPECT_THROW(ReadSoils(*f.reader, *doc, table), velt::EDataFileError);
  }
  EXPECT_EQ(doc->GetZeminy().GetCount(), 0);
  EXPECT_EQ(doc->GetTuhaTelesa().GetCount(), 0);
}

// A soil is held to the ranges its entry in the job would be held to: only the parameters the
// job asks for, and only where the soil's own choices ask for them.
TEST(Import, SoilsOutsideTheJobsEntryRangesAreRefusedByName) {
  // A soil, the parameter set it is imported under and the exact refusal. The same soil can be
  // refused under one set and taken under another: soft, with a ratio of 0.6, exceeds 0.49 under
  // Pile but passes under SlopeStability and EarthPressure.
  struct Case {
    const char* what;
    ZeminaParamSet set;
    SoilRecord soil;
    const char* refusal;  // nullptr: taken
  };
  // Each of these soils differs from the default record in one value besides its name, so a
  // refusal can only come from that value.
  SoilRecord steep{0, 0, "Sterk"}, soft{0, 0, "Jil"};  // names in the old code page: plain letters
  SoilRecord weightless{0, 0, "Raselina"};
  steep.fi = 85;
  soft.ny = 0.6;
  weightless.gama = 0;
  const Case cases[] = {
      {"an angle above 80 degrees", velt::zemina_sets::EarthPressure(), steep,
       "Import dat: Zemina č. 2 (Sterk): úhel vnitřního tření φ = 85.00 leží mimo rozsah <0.01, 80.00>. Data "
       "nelze načíst."},
      {"Poisson's ratio in a job that asks for it", velt::zemina_sets::Pile(), soft,
       "Import dat: Zemina č. 2 (Jil): Poissonovo číslo ν = 0.60 leží mimo rozsah <0.05, 0.49>. Data nelze "
       "načíst."},
      // A soil that weighs nothing is no soil: 0 is the bound, not a value of the range.
      {"a unit weight of 0", velt::zemina_sets::EarthPressure(), weightless,
       "Import dat: Zemina č. 2 (Raselina): objemová tíha γ = 0.00 leží mimo rozsah (0.00, 100.00>. "
       "Data nelze načíst."},
      {"Poisson's ratio in a job without it", velt::zemina_sets::SlopeStability(), soft, nullptr},
      // The earth-pressure job asks a cohesionless soil for no Poisson's ratio.
      {"Poisson's ratio of a cohesionless soil", velt::zemina_sets::EarthPressure(), soft, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A valid soil goes first, which makes the soil under test number 2, as the messages say. When
    // it is refused the count must be 0, so the valid one is dropped as well.
    Converted f(ConvertedFile().entry(3, SoilsEntry({{0, 0, "A"}, c.soil})));
    auto doc = Document2D();
    doc->GetZeminy().ParamSet = c.set;
    TSoilImportTable table;
    Messages box;
    const bool taken = ReadSoils(*f.reader, *doc, table);
    EXPECT_EQ(taken, c.refusal == nullptr);
    EXPECT_EQ(doc->GetZeminy().GetCount(), taken ? 2 : 0);
    EXPECT_EQ(box.shown, c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
  }
}

TEST(Import, CrossSectionInterfacesAndTheirSoils) {
  // Layout of the interface entry: both ends of the world, the number of interfaces, then for each
  // interface its point count followed by x and z pairs. Here that means 0 to 20, two interfaces,
  // three points and then two.
  Bytes interfaces;
  convtest::ext(interfaces, 0);
  convtest::ext(interfaces, 20);
  interfaces.i32(2);
  interfaces.i32(3);
  for (double v : {0.0, 0.0, 10.0, 1.0, 20.0, 1.0}) convtest::ext(interfaces, v);
  interfaces.i32(2);
  for (double v : {0.0, -4.0, 20.0, -4.0}) convtest::ext(interfaces, v);
  Bytes profile;
  profile.i32(2);
  convtest::ext(profile, 0).i32(2);  // the second record of entry 3: the only soil that is no rigid body
  convtest::ext(profile, 0).i32(0);  // soil number 0: no soil
  Converted f(ConvertedFile()
                  .entry(3, SoilsEntry({{0, 0, "Skala", true}, {0, 0, "Jil"}}))
                  .entry(10, interfaces)
                  .entry(4, profile));
  auto doc = Document2D();
  TSoilImportTable table;
  // The order matters. This call fills the table and the soil list, ReadInterfaces2D creates the
  // rows, and AssignInterfaceSoils2D needs both.
  ASSERT_TRUE(ReadSoils(*f.reader, *doc, table));
  ReadInterfaces2D(*f.reader, 10, *doc);
  EXPECT_EQ(doc->XMin, 0);
  EXPECT_EQ(doc->XMax, 20);
  auto& base = doc->GetRozhrani();
  ASSERT_EQ(base.GetCount(), 2);
  EXPECT_EQ(base.GetRow(0)->GetCount(), 3);
  EXPECT_EQ(base.GetRow(0)->GetY(2), 1.0);
  EXPECT_EQ(base.GetRow(1)->GetY(1), -4.0);
  EXPECT_EQ(static_cast<TImpFaze2D*>(doc->AktFaze)->rebuilt, 2);

  AssignInterfaceSoils2D(*f.reader, *doc, table);
  // The profile gives this interface soil number 2. Entries[2] is not rigid and has Index 1,
  // because the rigid record before it went to the other list, so the result is item 1. Rows count
  // from 0 and soils from 1.
  EXPECT_EQ(static_cast<TQLRozhrani2D*>(base.GetRow(0))->Zemina, doc->GetZeminy().GetItem(1));
  EXPECT_EQ(static_cast<TQLRozhrani2D*>(base.GetRow(1))->Zemina, nullptr);
  EXPECT_FALSE(f.reader->EntryOpen());
}

TEST(Import, VerticalProfileWithTerrainElevation) {
  (void)registered;
  auto doc = std::make_unique<TImpBase1D>();
  doc->GetFazeList().Add(new TImpFaze1D(doc.get()));
  doc->AktFaze = doc->GetFazeList().GetFaze(1);
  doc->Clear();
  // The soils are put into the document directly, without ReadSoils. The index is declared inside
  // the loop, so each soil is passed with -1, and the two end up as items 1 and 2.
  for (const char* name : {"A", "B"}) {
    auto* z = new TQLZemina;
    z->Nazev = name;
    std::int32_t index = -1;
    doc->SetZemina(index, z);
  }
  Bytes soils;
  // Entry 3 holds nothing but the count of 2 here; ReadProfile1D gets by without the soil records
  // themselves.
  soils.i32(2);
  // The layers are stored out of order, at depths 0, 4.0 and 2.5, and are expected sorted as 0,
  // 2.5 and 4.0, each keeping its own soil. Soil number 0 becomes a null pointer.
  Converted f(ConvertedFile().entry(3, soils).entry(4, convtest::Profile1DEntry({{0, 1}, {4.0, 0}, {2.5, 2}}, 310.5)));
  ReadProfile1D(*f.reader, *doc);
  auto& list = static_cast<TQLFaze1D*>(doc->AktFaze)->GetRozhrani();
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetRozhrani(0)->Zemina, doc->GetZeminy().GetItem(1));
  EXPECT_EQ(list.GetRozhrani(1)->Hloubka, 2.5);
  EXPECT_EQ(list.GetRozhrani(1)->Zemina, doc->GetZeminy().GetItem(2));
  EXPECT_EQ(list.GetRozhrani(2)->Hloubka, 4.0);
  EXPECT_EQ(list.GetRozhrani(2)->Zemina, nullptr);
  EXPECT_EQ(doc->KotaTerenu, 310.5);
}

// A terrain elevation its field refuses (-1000 to 10 000 m) is refused as the job's reader refuses
// it, and so are a world's ends and an interface point that the readers refuse: an imported job
// would save to a file that does not open.
TEST(Import, ATerrainElevationOrAWorldTheReaderRefusesIsRefused) {
  (void)registered;
  const double inf = std::numeric_limits<double>::infinity();
  // One value above the range, one just below it and one that is not finite.
  for (const double kota : {25600.0, -1000.5, inf}) {
    SCOPED_TRACE(kota);
    auto doc = std::make_unique<TImpBase1D>();
    doc->GetFazeList().Add(new TImpFaze1D(doc.get()));
    doc->AktFaze = doc->GetFazeList().GetFaze(1);
    doc->Clear();
    Bytes soils;
    soils.i32(0);
    Converted f(ConvertedFile().entry(3, soils).entry(4, convtest::Profile1DEntry({{0, 0}}, kota)));
    EXPECT_THROW(ReadProfile1D(*f.reader, *doc), EReadError);
    // The document still has the elevation it held before the import, so a refused value is not
    // stored first and checked afterwards.
    EXPECT_EQ(doc->KotaTerenu, 100.0);
  }
  // Ends in reversed order, an infinite end and an end beyond the length limit. In the last pair
  // 20 would be acceptable alone, yet XMax must stay 0 too: both ends are checked before either is
  // stored.
  for (const auto& [xmin, xmax] : {std::pair{20.0, 0.0}, std::pair{0.0, inf}, std::pair{-1e6, 20.0}}) {
    SCOPED_TRACE(std::to_string(xmin) + " " + std::to_string(xmax));
    Bytes interfaces;
    convtest::ext(interfaces, xmin);
    convtest::ext(interfaces, xmax);
    interfaces.i32(0);
    Converted f(ConvertedFile().entry(10, interfaces));
    auto doc = Document2D();
    EXPECT_THROW(ReadInterfaces2D(*f.reader, 10, *doc), EReadError);
    EXPECT_EQ(doc->XMin, 0);
    EXPECT_EQ(doc->XMax, 0);
  }
  // An interface point the interface's reader refuses: not a number, or beyond a length's limit.
  for (const double y : {inf, 1e300}) {
    SCOPED_TRACE(y);
    Bytes interfaces;
    convtest::ext(interfaces, 0);
    convtest::ext(interfaces, 20);
    interfaces.i32(1).i32(3);
    // Only the middle point carries the bad value; its neighbours and the world are valid, so
    // nothing else can cause the refusal.
    for (double v : {0.0, 0.0, 10.0, y, 20.0, 0.0}) convtest::ext(interfaces, v);
    Converted f(ConvertedFile().entry(10, interfaces));
    auto doc = Document2D();
    EXPECT_THROW(ReadInterfaces2D(*f.reader, 10, *doc), EReadError);
  }
}

// What an import takes at the bounds its job's readers take, refused a step past them naming the
// field as they name it: the terrain's elevation, the world's ends and an interface point.
TEST(Import, ItTakesWhatTheJobsReadersTakeAndNamesWhatItRefuses) {
  (void)registered;
  // What the import answered: "" when it took the entry, else the refusal's text.
  const auto answer = [](const std::function<void()>& Import) {
    try {
      Import();
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  // Builds a new document and file on every call, so one probed value cannot influence the next.
  const auto terrain = [&](double Kota) {
    auto doc = std::make_unique<TImpBase1D>();
    doc->GetFazeList().Add(new TImpFaze1D(doc.get()));
    doc->AktFaze = doc->GetFazeList().GetFaze(1);
    doc->Clear();
    Bytes soils;
    soils.i32(0);
    Converted f(ConvertedFile().entry(3, soils).entry(4, convtest::Profile1DEntry({{0, 0}}, Kota)));
    return answer([&] { ReadProfile1D(*f.reader, *doc); });
  };
  // A world from XMin to XMax with one interface through the points.
  const auto world = [&](double XMin, double XMax, const std::vector<velt::TXYPt>& Points) {
    Bytes interfaces;
    convtest::ext(interfaces, XMin);
    convtest::ext(interfaces, XMax);
    // Without points the number of interfaces is 0 and no point count may follow, or the entry
    // would not have the layout the import reads.
    interfaces.i32(Points.empty() ? 0 : 1);
    if (!Points.empty()) interfaces.i32(static_cast<std::int32_t>(Points.size()));
    // The inner call runs first and returns the same buffer, so X is written before Y.
    for (const velt::TXYPt& p : Points) convtest::ext(convtest::ext(interfaces, p.X), p.Y);
    Converted f(ConvertedFile().entry(10, interfaces));
    auto doc = Document2D();
    return answer([&] { ReadInterfaces2D(*f.reader, 10, *doc); });
  };
  const double limit = velt::kLengthLimit;
  // Each row has a field caption, its range, the step past a bound and the function that tries a
  // value. The first end is bounded above by 20 because the other end is fixed there: 20 is taken
  // and 20.01 refused. The point rows use the widest world, so that the point's own limit decides
  // and not the world's ends.
  velt::test::ExpectReaderBounds({
      {TQLBase1D::kKotaTerenuCaption, TQLBase1D::kKotaTerenuRange, 0.01, terrain},
      {"Minimální hodnota X", {-limit, 20}, 0.01, [&](double v) { return world(v, 20, {}); }},
      {"Maximální hodnota X", velt::kLengthLimitRange, 0.01, [&](double v) { return world(-limit, v, {}); }},
      {"souřadnice x bodu rozhraní", velt::kLengthLimitRange, 0.01,
       [&](double v) { return world(-limit, limit, {{0, 0}, {v, 1}}); }},
      {"souřadnice z bodu rozhraní", velt::kLengthLimitRange, 0.01,
       [&](double v) { return world(-limit, limit, {{0, 0}, {20, v}}); }},
  });
}

TEST(Import, AbsentEntriesChangeNothing) {
  // The braces matter: with parentheses this line would declare a function named f instead of an
  // object.
  Converted f{ConvertedFile()};
  auto doc = Document2D();
  TSoilImportTable table;
  // A missing soil entry counts as success, so a file without soils does not stop the import.
  EXPECT_TRUE(ReadSoils(*f.reader, *doc, table));
  ReadInterfaces2D(*f.reader, 10, *doc);
  AssignInterfaceSoils2D(*f.reader, *doc, table);
  EXPECT_EQ(doc->GetZeminy().GetCount(), 0);
  EXPECT_EQ(doc->GetRozhrani().GetCount(), 0);
}

// The job an import built, written and read back by its own reader before it is handed over: one
// holding a value its reader refuses (an anchor's entered force below 0) is refused in the import's
// words with the reader's reason after them; one that opens is kept as it was, its modified mark too.
TEST(Import, AnImportedJobThatWouldNotOpenAgainIsRefused) {
  // Both states are tried, because writing the job out could otherwise clear the mark, or set it,
  // without being noticed.
  for (const bool modified : {false, true}) {
    auto doc = Document2D();
    doc->SetModified(modified);
    EXPECT_NO_THROW(RequireImportedJobReopens(*doc));
    EXPECT_EQ(doc->GetModified(), modified);
  }
  auto doc = Document2D();
  auto* anchor = new TQLKotva;
  anchor->Delka = 5;
  anchor->Sila = -5;
  doc->GetAktFaze()->GetKotvy().Add(anchor);
  doc->SetModified(true);
  std::string refusal;
  try {
    RequireImportedJobReopens(*doc);
  } catch (const velt::EDataFileError& e) {
    refusal = e.what();
  }
  const std::string head = "Import dat: Ze zkonvertovaného souboru vznikla úloha, kterou program znovu neotevře.\r";
  // rfind with position 0 tests for a prefix, leaving the reader's reason after it open. If
  // nothing was thrown, refusal is still empty and the comparison fails.
  EXPECT_EQ(refusal.rfind(head + "Chyba čtení: ", 0), 0u) << refusal;
  // The mark also survives a refusal, not only a successful check.
  EXPECT_TRUE(doc->GetModified());
}

}  // namespace
