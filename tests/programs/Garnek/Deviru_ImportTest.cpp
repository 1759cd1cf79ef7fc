// The import of older settlement data keeps out what the document's reader refuses.
// The converted-file fixture names a local "slots", which the Qt headers would take as their word.
#include "GarnekConvertedFile.h"

#include "Deviru_Base.h"
#include "Deviru_Import.h"

#include "../../support/DamagedField.h"
#include "../../support/EnglishWords.h"
#include "RtlStreams.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// A surcharge of the older data with a magnitude or an end that the document's reader refuses is
// refused by the import: the imported job saved to a file that did not open. An end that is not a
// number leaves the surcharge outside the world, a force that is not a number reads as not given.
TEST(DeviruImport, ASurchargeTheReaderRefusesIsRefusedByTheImport) {
  convtest::TempDir dir("deviruimport");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    std::int32_t Kind;
    double X1, X2, Q1, Q2;
  } cases[] = {{2, 2, 8, 9.1e46, 0}, {3, 2, 8, 10, -9.1e46}, {2, 2, nan, 40, 0}, {1, 5, 6, nan, 0}};
  for (const auto& c : cases) {
    Bytes after;
    after.i32(1);
    garnektest::OldSurcharge(after, "Vadne", c.Kind, c.X1, c.X2, c.Q1, c.Q2, 1);
    const std::string path = garnektest::OldSettlementData(&after).write(dir / "old.dat");
    SCOPED_TRACE(std::to_string(c.Kind) + ": " + std::to_string(c.X1) + " " + std::to_string(c.X2) + " " +
                 std::to_string(c.Q1) + " " + std::to_string(c.Q2));
    // Refused, or taken as something that saves and opens again.
    try {
      std::unique_ptr<TDeviruBase> doc = ImportConvertedDeviruData(path);
      ASSERT_TRUE(doc);
      EXPECT_TRUE(velt::test::ReadsBack(velt::test::ObjectBytes(*doc)));
    } catch (const EReadError&) {
    }
  }
}

// Older data whose water table holds a point beyond a double's range, or whose world's ends are
// the wrong way round (the interfaces' import that the slope program shares): the import refuses
// them, with a reason in Czech, or gives a document that saves and opens again, never one whose
// saved job does not open.
TEST(DeviruImport, AWaterPointOrAWorldTheReaderRefusesIsRefusedByTheImport) {
  for (const char* name : {"settlement-import-water-table-point-inf.dat", "settlement-import-inverted-world-range.dat"}) {
    SCOPED_TRACE(name);
    std::unique_ptr<TDeviruBase> doc;
    try {
      doc = ImportConvertedDeviruData(std::string(VELT_FIXTURES_DIR) + "/" + name);
    } catch (const EReadError& e) {
      EXPECT_TRUE(velt::test::EnglishIn(e.what()).empty()) << e.what();
      continue;
    }
    ASSERT_TRUE(doc);
    EXPECT_TRUE(velt::test::ReadsBack(velt::test::ObjectBytes(*doc)));
  }
  // The same by hand: a water point that is not a number, a world inverted or beyond a length.
  convtest::TempDir dir("deviruimport");
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* Name;
    double WaterX, WaterY, XMin, XMax;
  } cases[] = {{"voda +inf", 0, inf, 0, 20},  {"voda NaN", nan, -1, 0, 20},     {"svět obrácený", 0, -1, 20, 0},
               {"svět -inf", 0, -1, -inf, 20}, {"svět za mezí", 0, -1, 0, 1e300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    convtest::ConvertedFile file = garnektest::OldSettlementData();
    Bytes water;
    water.i32(2);
    for (double v : {c.WaterX, c.WaterY, 20.0, -1.0}) convtest::ext(water, v);
    Bytes interfaces;
    convtest::ext(interfaces, c.XMin);
    convtest::ext(interfaces, c.XMax);
    interfaces.i32(1).i32(2);
    for (double v : {0.0, 0.0, 20.0, 0.0}) convtest::ext(interfaces, v);
    file.entry(49, water).entry(46, interfaces);
    try {
      ImportConvertedDeviruData(file.write(dir / "old.dat"));
      ADD_FAILURE() << "taken";
    } catch (const EReadError& e) {
      EXPECT_TRUE(velt::test::EnglishIn(e.what()).empty()) << e.what();
    }
  }
}

// A grid of the older data that the job's reader refuses (a step or the depth not above 0 or no
// number, a bottom beyond any number's bound below interfaces at -10 m) is refused by the import
// naming it, before a job could be saved with it; the old program's own grid (2 by 0.5 m, 8 m deep)
// imports into a job that opens again.
TEST(DeviruImport, AGridTheReaderRefusesIsRefusedNamingIt) {
  convtest::TempDir dir("deviruimport");
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double Dx, Dz, Depth;
    const char* Refused;  // the value named, nullptr where the grid is taken
  } cases[] = {{2, 0.5, -8, nullptr},
               {0, 0.5, -8, "krok sítě X"},
               {-2, 0.5, -8, "krok sítě X"},
               {nan, 0.5, -8, "krok sítě X"},
               {1e300, 0.5, -8, "krok sítě X"},
               {2, 0, -8, "krok sítě Z"},
               {2, inf, -8, "krok sítě Z"},
               {2, 0.5, 0, "hloubka sítě pod terénem"},
               {2, 0.5, -inf, "hloubka sítě pod terénem"},
               {2, 0.5, -1e15, "dno sítě"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Dx) + " " + std::to_string(c.Dz) + " " + std::to_string(c.Depth));
    convtest::ConvertedFile file = garnektest::OldSettlementData();
    Bytes grid;
    for (double v : {c.Dx, c.Dz, c.Depth}) convtest::ext(grid, v);
    Bytes interfaces;
    convtest::ext(interfaces, 0);
    convtest::ext(interfaces, 20);
    interfaces.i32(1).i32(2);
    for (double v : {0.0, -10.0, 20.0, -10.0}) convtest::ext(interfaces, v);
    file.entry(51, grid).entry(46, interfaces);
    std::string refusal;
    std::unique_ptr<TDeviruBase> doc;
    try {
      doc = ImportConvertedDeviruData(file.write(dir / "old.dat"));
    } catch (const EReadError& e) {
      refusal = e.what();
    }
    if (!c.Refused) {
      ASSERT_TRUE(doc) << refusal;
      EXPECT_EQ(doc->GridStep.X, 2.0);
      EXPECT_EQ(doc->GridDepth, 8.0);
      EXPECT_EQ(doc->GridBottom, -18.0);
      EXPECT_TRUE(velt::test::ReadsBack(velt::test::ObjectBytes(*doc)));
      continue;
    }
    EXPECT_FALSE(doc);
    EXPECT_EQ(refusal.rfind(std::string("Chyba čtení: ") + c.Refused + " = ", 0), 0u) << refusal;
  }
}

}  // namespace
