// The spread footing's import of converted older data, from hand-made converted files: the
// geometry in centimetres, the two load conventions (a strip's x is the old y), the records of
// the three analyses, the design blocks present one by one, the material, the water, and codes
// outside their tables.

#include "FClasses.h"
#include "Sed_Voda.h"
#include "VudidConvertedFile.h"
#include "Vudid_Import.h"
#include "ZarvokTestSupport.h"

#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using vudidtest::Geometry;

struct Import {
  std::unique_ptr<TVudidBase> Read(const convtest::ConvertedFile& File) {
    return ReadConvertedVudidFile(File.write(dir / "prevedeny.dat"));
  }
  zarvoktest::CzechTexts texts;
  convtest::TempDir dir{"footing-import"};
};

const TSedZatizeni& Load(const TVudidBase& Doc, std::int32_t Position) {
  const TSedZatizeniList& loads = Doc.GetAktVudidFaze()->GetZatizeni();
  return *loads.GetItem(loads.GetBaseIndex() + Position);
}

TEST(FootingImport, TheGeometryComesInCentimetresWithItsDesignLoad) {
  Import im;
  std::unique_ptr<TVudidBase> doc = im.Read(vudidtest::FootingJob());
  ASSERT_NE(doc, nullptr);
  const TVudidGeometrie& g = doc->GetGeometrie();
  EXPECT_DOUBLE_EQ(g.x, 2.0);
  EXPECT_DOUBLE_EQ(g.y, 1.6);
  EXPECT_DOUBLE_EQ(g.ax, 0.8);
  EXPECT_DOUBLE_EQ(g.cx, 0.4);
  EXPECT_NEAR(g.bx, 0.8, 1e-12);
  EXPECT_NEAR(g.by, 0.6, 1e-12);
  EXPECT_DOUBLE_EQ(g.t, 0.4);
  EXPECT_DOUBLE_EQ(g.d, 1.2);
  EXPECT_DOUBLE_EQ(g.hz, 1.5);
  EXPECT_DOUBLE_EQ(g.gama_Nadlozi, 19);
  EXPECT_DOUBLE_EQ(doc->GetMaterial().Gama, 24);
  EXPECT_EQ(g.TypVudid, TVudidGeometrie::kCentricka);
  // r0..r4 = 100, 5, 10, 2, 3: N = r0, Mx = -r2, My = -r1, Hx = r3, Hy = -r4.
  ASSERT_EQ(doc->GetAktVudidFaze()->GetZatizeni().GetCount(), 1);
  const TSedZatizeni& l = Load(*doc, 0);
  EXPECT_EQ(l.Nazev, "Zatížení DOS");
  EXPECT_TRUE(l.Vypoctove);
  EXPECT_EQ(l.N, 100);
  EXPECT_EQ(l.Mx, -10);
  EXPECT_EQ(l.My, -5);
  EXPECT_EQ(l.Hx, 2);
  EXPECT_EQ(l.Hy, -3);
  EXPECT_EQ(l.MyOld, 5);   // M1
  EXPECT_EQ(l.MxOld, -10);  // M2
  // Only the footing's blocks were asked for: no analysis records beyond the defaults.
  EXPECT_EQ(doc->GetAktVudidFaze()->Get1MS().GetCount(), 0);
  EXPECT_EQ(doc->GetAktVudidFaze()->GetDimenzace().GetCount(), 0);
}

TEST(FootingImport, AStripTakesTheOldYAsItsWidthAndTurnsTheLoad) {
  Import im;
  Geometry geo;
  geo.strip = true;
  geo.y = 120;
  geo.centric = true;
  convtest::ConvertedFile file = vudidtest::FootingJob(geo);
  file.entry(21, vudidtest::SettlementEntry(2, {100, 5, 10, 2, 3}));
  std::unique_ptr<TVudidBase> doc = im.Read(file);
  ASSERT_NE(doc, nullptr);
  const TVudidGeometrie& g = doc->GetGeometrie();
  EXPECT_DOUBLE_EQ(g.x, 1.2);
  EXPECT_DOUBLE_EQ(g.y, 1.0);
  EXPECT_DOUBLE_EQ(g.cx, 0.2);
  EXPECT_DOUBLE_EQ(g.cy, 1.0);
  EXPECT_NEAR(g.ax, 0.5, 1e-12);
  EXPECT_NEAR(g.bx, 0.5, 1e-12);
  EXPECT_EQ(g.ay, 0);
  EXPECT_EQ(g.by, 0);
  EXPECT_TRUE(g.Excentricka);
  EXPECT_EQ(g.TypVudid, TVudidGeometrie::kPas);
  // N = r0, Mx = 0, My = -r2, Hx = r4, Hy = 0, for the design (first) and the service (second) load.
  ASSERT_EQ(doc->GetAktVudidFaze()->GetZatizeni().GetCount(), 2);
  for (std::int32_t i : {0, 1}) {
    const TSedZatizeni& l = Load(*doc, i);
    EXPECT_EQ(l.Vypoctove, i == 0);
    EXPECT_EQ(l.N, 100);
    EXPECT_EQ(l.Mx, 0);
    EXPECT_EQ(l.My, -10);
    EXPECT_EQ(l.Hx, 3);
    EXPECT_EQ(l.Hy, 0);
  }
  const TVudid_2MSList& s = doc->GetAktVudidFaze()->Get2MS();
  ASSERT_EQ(s.GetCount(), 1);
  EXPECT_EQ(s.Get2MS(s.GetBaseIndex())->Geostatika, TVudid_2MS::kUpravenyTeren);
  EXPECT_EQ(s.Get2MS(s.GetBaseIndex())->Zatizeni, 0);
}

TEST(FootingImport, TheAnalysisRecordsAndTheMaterialComeFromTheirBlocks) {
  Import im;
  convtest::ConvertedFile file = vudidtest::FootingJob();
  file.entry(20, vudidtest::BearingEntry(3, 2))
      .entry(23, vudidtest::BarsEntry(50, 20, 6))
      .entry(29, vudidtest::MaterialEntry(2, 3));
  std::unique_ptr<TVudidBase> doc = im.Read(file);
  ASSERT_NE(doc, nullptr);
  const TVudid_1MSList& b = doc->GetAktVudidFaze()->Get1MS();
  ASSERT_EQ(b.GetCount(), 1);
  const TVudid_1MS& r = *b.Get1MS(b.GetBaseIndex());
  EXPECT_EQ(r.SmykovaPlocha, TVudid_1MS::kZadanePrumery);
  EXPECT_EQ(r.ZemniOdpor, TVudid_1MS::kPasivni);
  EXPECT_EQ(r.gama1Zadane, 18);
  EXPECT_EQ(r.c2Zadane, 4);
  EXPECT_EQ(r.a, 2);
  // Only block 23: x keeps the defaults of a new record, y takes the block.
  const TVudid_DimenzaceList& dl = doc->GetAktVudidFaze()->GetDimenzace();
  ASSERT_EQ(dl.GetCount(), 1);
  const TVudid_Dimenzace& d = *dl.GetDimenzace(dl.GetBaseIndex());
  EXPECT_EQ(d.n_x, 4);
  EXPECT_EQ(d.fi_x, 16);
  EXPECT_EQ(d.kryti_x, 40);
  EXPECT_EQ(d.n_y, 6);
  EXPECT_EQ(d.fi_y, 20);
  EXPECT_EQ(d.kryti_y, 50);
  // Concrete code 2 is catalogue item 303, steel code 3 item 404, both steels.
  const TQlMaterial& m = doc->GetMaterial();
  ASSERT_TRUE(m.Beton && m.OcelPodelna && m.OcelPricna);
  EXPECT_NE(m.OcelPodelna.Get(), m.OcelPricna.Get());
}

// Water alone is data; a file without a header would give nothing, and no default job is made of it.
TEST(FootingImport, BlockTwentyFiveSetsTheWaterAndNoBlockTwoIsRefused) {
  Import im;
  convtest::ConvertedFile file;
  file.count = 40;
  ::Bytes water;
  water.u8(1).u8(0);
  convtest::ext(convtest::ext(water, 2.5), 0.0);
  file.entry(2, vudidtest::HeaderEntry(0, 2, 0)).entry(25, water);
  std::unique_ptr<TVudidBase> doc = im.Read(file);
  ASSERT_NE(doc, nullptr);
  const TSedVoda& v = doc->GetAktVudidFaze()->GetVoda();
  EXPECT_TRUE(v.JeHPV);
  EXPECT_DOUBLE_EQ(v.HloubkaHPV, 2.5);

  convtest::ConvertedFile bare;
  bare.count = 40;
  bare.entry(19, vudidtest::GeometryEntry({}));
  try {
    im.Read(bare);
    ADD_FAILURE() << "a file with nothing to read was taken";
  } catch (const velt::EDataFileError& e) {
    EXPECT_STREQ(e.what(),
                 "Import dat: Zkonvertovaný soubor neobsahuje žádná data tohoto programu. Úloha zůstává beze změny.");
  }
}

TEST(FootingImport, CodesOutsideTheirTablesAndShortBlocksAreRefused) {
  Import im;
  struct Case {
    const char* What;
    int Entry;
    ::Bytes Data;
  } cases[] = {{"tvaru smykové plochy: 4", 20, vudidtest::BearingEntry(4, 1)},
               {"zemního odporu: 0", 20, vudidtest::BearingEntry(1, 0)},
               {"geostatického napětí: 4", 21, vudidtest::SettlementEntry(4, {1, 0, 0, 0, 0})},
               {"betonu: 9", 29, vudidtest::MaterialEntry(9, 1)},
               {"výztuže: 7", 29, vudidtest::MaterialEntry(1, 7)}};
  for (const Case& c : cases) {
    convtest::ConvertedFile file = vudidtest::FootingJob();
    file.entry(c.Entry, c.Data);
    try {
      im.Read(file);
      ADD_FAILURE() << c.What;
    } catch (const velt::EDataFileError& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("Import dat: Převáděná data obsahují neznámý kód ") + c.What + ". Data nelze načíst.");
    }
  }
  // A geometry block cut short is read within its length, what it lacks as zeros: a column of no
  // size and an overburden that weighs nothing, which the footing's entries refuse. The import
  // refuses it rather than make a job that would not open again.
  ::Bytes cut;
  convtest::ext(convtest::ext(cut, 40.0), 200.0);
  convtest::ConvertedFile file;
  file.count = 40;
  file.entry(2, vudidtest::HeaderEntry(0, 0, 1)).entry(19, cut).entry(20, vudidtest::BearingEntry(1, 1));
  try {
    im.Read(file);
    ADD_FAILURE() << "a cut geometry block was taken";
  } catch (const EReadError& e) {
    EXPECT_TRUE(velt::test::IsReadRefusal(e.what())) << e.what();
  }
}

}  // namespace
