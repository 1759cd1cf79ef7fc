#include "Stab_Import.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "StabConvertedFile.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace stabimport;
using velt::stab::ImportConvertedStabData;

struct Imported {
  convtest::TempDir dir{"stabimport"};
  std::unique_ptr<TStabBase> doc;
  explicit Imported(const ConvertedFile& file) { doc = ImportConvertedStabData(file.write(dir / "conv.dat")); }
};

TEST(StabImport, SurchargesAreClippedToTheWorldAndPointLoadsBecomeSquares) {
  Imported f(WholeFile());
  ASSERT_TRUE(f.doc);
  ExpectWholeFileSurcharges(*f.doc);
}

TEST(StabImport, AnchorsTakeSlopeAndLengthFromTheirEnds) {
  Imported f(WholeFile());
  ASSERT_TRUE(f.doc);
  ExpectWholeFileAnchors(*f.doc);
}

TEST(StabImport, SettingsWaterAndFoliationLandOnTheFirstStage) {
  Imported f(WholeFile());
  ASSERT_TRUE(f.doc);
  ExpectWholeFileSettingsWaterAndFoliation(*f.doc);
}

TEST(StabImport, TheEmbankmentIsASecondStageWithItsLayersAndSoils) {
  Imported f(WholeFile());
  ASSERT_TRUE(f.doc);
  ExpectWholeFileEmbankment(*f.doc);
}

TEST(StabImport, AnOutlineTooShortGivesAStageWithoutEmbankment) {
  Bytes embankment;
  embankment.u8(1);
  Points(embankment, {3, 10, 4, 12});
  ext(embankment.i32(2).i32(1), 11.0).i32(3);
  Imported f(Base().entry(13, embankment));
  ASSERT_TRUE(f.doc);
  ASSERT_EQ(f.doc->GetFazeList().GetCount(), 2);
  const TQLNasep& nasep = f.doc->GetStabFaze(2)->GetNasep();
  EXPECT_EQ(nasep.Obrys->GetCount(), 0);
  EXPECT_EQ(nasep.Vrstvy->GetCount(), 0) << "no layers of an embankment that is not there";
  EXPECT_EQ(nasep.Zemina, nullptr);
}

TEST(StabImport, WithoutTheProgramsEntriesOnlyTheSectionComes) {
  Imported f(Base());
  ASSERT_TRUE(f.doc);
  ASSERT_EQ(f.doc->GetFazeList().GetCount(), 1);
  TStabFaze& stage = *f.doc->GetStabFaze(1);
  EXPECT_EQ(stage.GetVypocty().GetCount(), 1);
  EXPECT_EQ(stage.GetVypocty().GetVypocet(1)->Nastaveni.TypSmPlochy, 1);
  EXPECT_EQ(stage.GetVypocty().GetVypocet(1)->GetZadanaPlocha().GetCount(), 0);
  EXPECT_EQ(stage.GetPritizeni().GetCount(), 0);
  EXPECT_EQ(stage.GetKotvy().GetCount(), 0);
  EXPECT_EQ(stage.GetNasep().Obrys->GetCount(), 0);
  EXPECT_EQ(stage.GetVoda().TypVody, 0);
  EXPECT_EQ(f.doc->XMax, 20);
  EXPECT_EQ(stage.GetRozhrani().GetCount(), 2);
  EXPECT_EQ(f.doc->GetZeminy().GetCount(), 2);
  EXPECT_FALSE(SoilAt(f.doc->GetZeminy(), 1)->GetFoliace());
}

TEST(StabImport, AWaterTableAndDataOfAnotherKind) {
  Bytes water;
  water.i32(1);
  Points(water, {0, 8, 20, 4});
  {
    Imported f(Base().entry(15, water));
    ASSERT_TRUE(f.doc);
    const TQLVoda2D& voda = f.doc->GetStabFaze(1)->GetVoda();
    EXPECT_EQ(voda.TypVody, 1);
    ASSERT_EQ(voda.HPV->GetCount(), 2);
    EXPECT_EQ(voda.HPV->GetY(2), 4);
  }
  {
    // Header kind other than slope data: the soils come, the section and the water do not.
    Imported f(Base().entry(2, Header(1, 3)).entry(15, water));
    ASSERT_TRUE(f.doc);
    EXPECT_EQ(f.doc->GetZeminy().GetCount(), 2);
    EXPECT_EQ(f.doc->GetRozhrani().GetCount(), 0);
    EXPECT_EQ(f.doc->GetStabFaze(1)->GetVoda().TypVody, 0);
  }
  // Neither soils nor slope data: nothing would be read, and no default job is made of it.
  convtest::TempDir dir("stabimport-empty");
  try {
    ImportConvertedStabData(Base().entry(2, Header(0, 3)).entry(15, water).write(dir / "empty.dat"));
    ADD_FAILURE() << "a file with nothing to read was taken";
  } catch (const velt::EDataFileError& e) {
    EXPECT_STREQ(e.what(),
                 "Import dat: Zkonvertovaný soubor neobsahuje žádná data tohoto programu. Úloha zůstává beze změny.");
  }
}

// A world or a water point that the document's reader refuses is refused by the import, with
// nothing imported, so that no imported job saves to a file that does not open.
TEST(StabImport, AWorldOrAWaterPointTheReaderRefusesIsRefused) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  auto water = [](std::initializer_list<double> XZ) {
    Bytes b;
    b.i32(1);
    Points(b, XZ);
    return b;
  };
  const struct {
    const char* Name;
    ConvertedFile File;
  } cases[] = {{"svět obrácený", Base(20, 0)},
               {"svět za mezí", Base(0, 1e300)},
               {"hladina vody +inf", Base().entry(15, water({0, 8, 20, inf}))},
               {"hladina vody NaN", Base().entry(15, water({nan, 8, 20, 4}))}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<TStabBase> doc;
    try {
      Imported f(c.File);
      doc = std::move(f.doc);
      ADD_FAILURE() << "imported";
    } catch (const EReadError&) {
    }
    EXPECT_FALSE(doc);
  }
}

// An old anchor as the one-anchor dialog takes it (a length above 0.1 m, a force from 0) is
// imported; one it would refuse makes the import refused, not a job that does not open again.
TEST(StabImport, AnAnchorItsDialogWouldRefuseIsRefused) {
  struct TCase {
    const char* Name;
    std::vector<double> Record;  // head x, z, end x, z, force, result
    bool Taken;
  };
  const TCase cases[] = {
      {"into the face", {11, 7.5, 7, 4.5, 100, 0}, true},
      {"no force", {11, 7.5, 7, 4.5, 0, 0}, true},
      {"a pull of -5 kN", {11, 7.5, 7, 4.5, -5, 0}, false},
      {"0.1 m long", {11, 7.5, 10.9, 7.5, 100, 0}, false},
      {"no length", {11, 7.5, 11, 7.5, 100, 0}, false},
  };
  for (const TCase& c : cases) {
    Bytes anchors;
    anchors.i32(1);
    for (double v : c.Record) ext(anchors, v);
    if (c.Taken) {
      Imported f(Base().entry(12, anchors));
      ASSERT_TRUE(f.doc) << c.Name;
      EXPECT_EQ(f.doc->GetStabFaze(1)->GetKotvy().GetCount(), 1) << c.Name;
    } else {
      EXPECT_ANY_THROW(Imported(Base().entry(12, anchors))) << c.Name;
    }
  }
}

// Old analysis settings and foliation as the analysis frame, the circle dialog and the soil dialog
// take them are imported; a value they would refuse makes the import refused: kh from 0 to 1, a
// circle's centre within 10^5 m, its radius above 0 (0: none) and its angles within ±90°, a
// foliated soil's slopes within ±90°, its friction from 0.01° and cohesion up to 500 kPa.
TEST(StabImport, ASettingOrFoliationItsEntryWouldRefuseIsRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const auto settings = [](double Kh, std::vector<double> Circle) {
    Bytes b;
    b.i32(2).i32(3).u8(1);
    ext(b, Kh).i32(0).u8(0).u8(0).u8(0);
    for (double v : Circle) ext(b, v);
    return b;
  };
  const auto foliation = [](std::vector<double> Values) {
    Bytes b;
    b.i32(1);
    Values.insert(Values.end(), {7, 7, 7});
    b.u8(1);
    for (double v : Values) ext(b, v);
    return b;
  };
  const struct {
    const char* Name;
    ConvertedFile File;
    bool Taken;
  } cases[] = {
      {"as entered", Base().entry(14, settings(0.15, {9, 16, 10, 40, -30})), true},
      {"no circle", Base().entry(14, settings(0, {0, 0, 0, 0, 0})), true},
      {"kh 1.5", Base().entry(14, settings(1.5, {9, 16, 10, 40, -30})), false},
      {"radius NaN", Base().entry(14, settings(0.15, {9, 16, nan, 40, -30})), false},
      {"radius -10", Base().entry(14, settings(0.15, {9, 16, -10, 40, -30})), false},
      {"centre 1e300", Base().entry(14, settings(0.15, {9, 1e300, 10, 40, -30})), false},
      {"angle 120", Base().entry(14, settings(0.15, {9, 16, 10, 120, -30})), false},
      {"foliation as entered", Base().entry(16, foliation({20, 40, 5, 25})), true},
      {"foliation slope 95", Base().entry(16, foliation({20, 95, 5, 25})), false},
      {"foliation cohesion 600", Base().entry(16, foliation({20, 40, 600, 25})), false},
      {"foliation friction 0", Base().entry(16, foliation({20, 40, 5, 0})), false},
  };
  for (const auto& c : cases) {
    if (c.Taken) {
      Imported f(c.File);
      EXPECT_TRUE(f.doc) << c.Name;
    } else {
      EXPECT_THROW(Imported{c.File}, EReadError) << c.Name;
    }
  }
}

TEST(StabImport, FilesThatAreNoConvertedDataAnswerNoDocument) {
  convtest::TempDir dir("stabimport");
  EXPECT_EQ(ImportConvertedStabData((dir / "missing.dat").string()), nullptr);
  ConvertedFile other = Base();
  other.file_id = 0x1234;
  EXPECT_EQ(ImportConvertedStabData(other.write(dir / "other.dat")), nullptr);
  std::ofstream(dir / "short.dat") << "not a converted file";
  EXPECT_EQ(ImportConvertedStabData((dir / "short.dat").string()), nullptr);

  // More soils than the old programs had: their reader refuses them and tells the user.
  std::vector<std::string> shown;
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& r) {
    shown.push_back(r.text);
    return int(velt::mrOk);
  });
  EXPECT_EQ(ImportConvertedStabData(Base().entry(3, Soils(std::vector<Soil>(51, Soil{"x"}))).write(dir / "many.dat")),
            nullptr);
  velt::SetMessageBoxAnswerer(nullptr);
  EXPECT_EQ(shown.size(), 1u);
}

TEST(StabImport, DamagedDataRaise) {
  convtest::TempDir dir("stabimport");
  {
    const std::string path = Base().entry(11, Surcharges({{"", 4, 1, 2, 10, 10, 0}})).write(dir / "a.dat");
    try {
      ImportConvertedStabData(path);
      ADD_FAILURE() << "a surcharge type 4 was taken";
    } catch (const velt::EDataFileError& e) {
      EXPECT_STREQ(e.what(), "Import dat: Převáděná data obsahují neznámý kód druhu přitížení: 4. Data nelze načíst.");
    }
  }
  {
    // Magnitudes and ends that the document's reader refuses are refused by the import, so that no
    // imported job saves to a file that does not open.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Surcharge& bad : {Surcharge{"", 2, 1, 4, 9.1e46, 10, 0}, Surcharge{"", 3, 1, 4, 10, -9.1e46, 0},
                                 Surcharge{"", 2, 1, nan, 10, 10, 0}, Surcharge{"", 2, 1, 4, 10, 10, 1e300}}) {
      SCOPED_TRACE(std::to_string(bad.x_end) + " " + std::to_string(bad.q1) + " " + std::to_string(bad.q2));
      const std::string path = Base().entry(11, Surcharges({bad})).write(dir / "c.dat");
      // Refused, or taken as something that saves and opens again.
      try {
        std::unique_ptr<TStabBase> doc = ImportConvertedStabData(path);
        ASSERT_TRUE(doc);
        EXPECT_TRUE(velt::test::ReadsBack(velt::test::ObjectBytes(*doc)));
      } catch (const EReadError&) {
      }
    }
  }
  {
    // More anchors announced than the file can hold.
    Bytes anchors;
    Reals(anchors.i32(1 << 20), {11, 7.5, 7, 4.5, 100, 0});
    const std::string path = Base().entry(12, anchors).write(dir / "b.dat");
    EXPECT_THROW(ImportConvertedStabData(path), EReadError);
  }
}

}  // namespace
