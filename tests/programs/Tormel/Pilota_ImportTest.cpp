// The pile program's import of converted older data, from hand-made converted files: which blocks
// the header takes, the geometry and the old load, concrete and steel, the three vertical
// records, the horizontal record with its Kh, the water, and entries that do not fit.

#include "FClasses.h"
#include "MaterialCatalogue.h"
#include "PileTestSupport.h"
#include "PilotaConvertedFile.h"
#include "Pilota_Import.h"
#include "RtlStreams.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using piletest::Geometry;

struct Import {
  std::unique_ptr<TPilotaBase> Read(const convtest::ConvertedFile& File) {
    return ReadConvertedFile(File.write(dir / "prevedeny.dat"));
  }
  piletest::CzechTexts texts;
  convtest::TempDir dir{"pile-import"};
};

double ConcreteModulus(const TPilotaBase& Doc) { return velt::materials::ValuesOf(Doc.GetMaterial().Beton.Get()).modulus; }

TEST(PileImport, AWholeOldJobBecomesTheDocument) {
  Import im;
  std::unique_ptr<TPilotaBase> doc = im.Read(piletest::WholeJob());
  ASSERT_NE(doc, nullptr);
  TPilotaFaze& stage = *doc->GetAktPilotaFaze();
  ASSERT_EQ(doc->GetZeminy().GetCount(), 2);
  ASSERT_EQ(stage.GetRozhrani().GetCount(), 2);
  EXPECT_EQ(stage.GetRozhrani().GetRozhrani(1)->Hloubka, 5);

  const TPilotaGeometrie& g = doc->GetGeometrie();
  EXPECT_EQ(g.DelkaZivira, 10);
  EXPECT_EQ(g.Vysazeni, 1);
  EXPECT_EQ(g.hz, 2);
  EXPECT_EQ(g.PrumerZivira, 1);
  EXPECT_EQ(g.PrumerVPate, 1);
  // The old load: a design load whose moment is My = -M.
  ASSERT_EQ(stage.GetZatizeni().GetCount(), 1);
  const TSedZatizeni& load = *stage.GetZatizeni().GetItem(stage.GetZatizeni().GetBaseIndex());
  EXPECT_EQ(load.Nazev, "Zatížení DOS");
  EXPECT_TRUE(load.Vypoctove);
  EXPECT_EQ(load.N, 800);
  EXPECT_EQ(load.My, -40);
  EXPECT_EQ(load.MyOld, 40);
  EXPECT_EQ(load.Hx, 30);
  EXPECT_EQ(load.Mx, 0);
  EXPECT_EQ(load.Hy, 0);

  // 27 GPa is class 2 (B 20, 27 000 MPa); steel code 3 is item 404 (10 335).
  EXPECT_EQ(ConcreteModulus(*doc), 27000);
  EXPECT_EQ(velt::materials::ValuesOf(doc->GetMaterial().OcelPodelna.Get()).name, "10 335 (J)");

  // The water and its depths.
  const TSedVoda& water = stage.GetVoda();
  EXPECT_TRUE(water.JeHPV);
  EXPECT_TRUE(water.JeNP);
  EXPECT_EQ(water.HloubkaHPV, 3.5);
  EXPECT_EQ(water.HloubkaNP, 14);

  // The pile crosses both soils from the first interface: pile layer i takes old entry i + 1.
  std::int32_t first = 0;
  ASSERT_EQ(doc->CountLayersAlongPile(&first), 2);
  EXPECT_EQ(first, 1);
  TPilota_SvislaUnosList& vertical = stage.GetSvislaUnos();
  ASSERT_EQ(vertical.GetCount(), 3);
  const auto& curve = static_cast<const TPilota_SvislaUnos&>(*vertical.At(0));
  EXPECT_EQ(curve.TypVypoctu, TPilota_SvislaUnos::kZatezovaciKrivka);
  ASSERT_EQ(curve.GetVrstvy().GetCount(), 2);
  EXPECT_EQ(curve.GetVrstvy().At(0)->Es, 12);
  EXPECT_EQ(curve.GetVrstvy().At(0)->KoefA, 30);
  EXPECT_EQ(curve.GetVrstvy().At(1)->KoefB, 40);
  EXPECT_EQ(curve.e, 0.7);
  EXPECT_EQ(curve.f, 0.8);
  const auto& floating = static_cast<const TPilota_SvislaUnos&>(*vertical.At(1));
  EXPECT_EQ(floating.TypVypoctu, TPilota_SvislaUnos::kTeorieMS);
  EXPECT_EQ(floating.TypBet, 6);
  EXPECT_EQ(floating.Koef_k, 1.3);
  // The end-bearing record is a copy of the first with the concreting of code 3 (casing left).
  const auto& bearing = static_cast<const TPilota_SvislaUnos&>(*vertical.At(2));
  EXPECT_EQ(bearing.TypVypoctu, TPilota_SvislaUnos::kOprena);
  EXPECT_EQ(bearing.BetonazZivira, 2);
  EXPECT_EQ(bearing.GetVrstvy().At(0)->Es, 12);

  ASSERT_EQ(stage.GetVodorUnos().GetCount(), 1);
  const auto& horizontal = static_cast<const TPilota_VodorUnos&>(*stage.GetVodorUnos().At(0));
  EXPECT_EQ(horizontal.TypVypoctu, TPilota_VodorUnos::kKhUzivatelske);
  // Two points at 6 m make a step in the given order.
  const TQLRadaBodu& kh = horizontal.GetKh();
  ASSERT_EQ(kh.GetCount(), 4);
  const std::vector<std::pair<double, double>> points = {{1, 0}, {6, 20000}, {6, 30000}, {10, 40000}};
  for (std::int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(kh.GetPoint(kh.GetBaseIndex() + i).X, points[i].first) << i;
    EXPECT_EQ(kh.GetY(kh.GetBaseIndex() + i), points[i].second) << i;
  }
  ASSERT_EQ(horizontal.GetVrstvy().GetCount(), 2);
  EXPECT_EQ(horizontal.GetVrstvy().At(0)->Beta, 10);
  EXPECT_EQ(horizontal.GetVrstvy().At(0)->K, 5);  // kN/m3 to MN/m3
  EXPECT_TRUE(horizontal.GetVrstvy().At(0)->Soudrzna);
  EXPECT_EQ(horizontal.GetVrstvy().At(1)->Nh, 3);
  EXPECT_FALSE(horizontal.GetVrstvy().At(1)->Soudrzna);
  EXPECT_EQ(horizontal.Profil, 20);
  EXPECT_EQ(horizontal.Pocet, 12);
  EXPECT_EQ(horizontal.Kryti, 60);
  EXPECT_TRUE(doc->GetModified());
}

TEST(PileImport, TheConcreteClassFollowsTheOldModulus) {
  const std::pair<double, int> cases[] = {{23, 1}, {22.9, 1}, {27, 2}, {27.1, 3}, {30, 3}, {32.5, 4},
                                          {34.5, 5}, {34.6, 6}, {40, 6}};
  for (const auto& [E, k] : cases) EXPECT_EQ(ConcreteClassOfModulus(E), k) << E;
  // The class is the catalogue's item 301 + k.
  const std::pair<double, double> moduli[] = {{23, 23000}, {27, 27000}, {27.1, 30000}};
  for (const auto& [E, modulus] : moduli) {
    Import im;
    Geometry g;
    g.E = E;
    std::unique_ptr<TPilotaBase> doc = im.Read(piletest::WholeJob(g));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(ConcreteModulus(*doc), modulus) << E;
  }
}

TEST(PileImport, TheOldKhCodesGiveTheFourDistributions) {
  const std::pair<std::int16_t, std::int32_t> cases[] = {{1, TPilota_VodorUnos::kKhUzivatelske},
                                                         {2, TPilota_VodorUnos::kKhKonstantni},
                                                         {3, TPilota_VodorUnos::kKhLinearni},
                                                         {4, TPilota_VodorUnos::kKhCSN}};
  for (const auto& [code, mode] : cases) {
    Import im;
    std::unique_ptr<TPilotaBase> doc = im.Read(piletest::WholeJob({}, code));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(static_cast<const TPilota_VodorUnos&>(*doc->GetAktPilotaFaze()->GetVodorUnos().At(0)).TypVypoctu, mode)
        << code;
  }
  Import im;
  try {
    im.Read(piletest::WholeJob({}, 5));
    ADD_FAILURE() << "a Kh code 5 was taken";
  } catch (const velt::EDataFileError& e) {
    EXPECT_STREQ(e.what(), "Import dat: Převáděná data obsahují neznámý kód průběhu modulu Kh: 5. Data nelze načíst.");
  }
}

// Without a header nothing would be read: no default job is made in place of the user's; water
// alone is data.
TEST(PileImport, WithoutAHeaderNothingIsTakenAndWaterAloneIs) {
  Import im;
  convtest::ConvertedFile file;
  file.count = 40;
  file.entry(31, piletest::GeometryEntry({}));
  try {
    im.Read(file);
    ADD_FAILURE() << "a file with nothing to read was taken";
  } catch (const velt::EDataFileError& e) {
    EXPECT_STREQ(e.what(),
                 "Import dat: Zkonvertovaný soubor neobsahuje žádná data tohoto programu. Úloha zůstává beze změny.");
  }
  std::unique_ptr<TPilotaBase> doc;
  // Water alone.
  convtest::ConvertedFile water;
  water.count = 40;
  water.entry(2, piletest::HeaderEntry(-1, 2, -1)).entry(25, piletest::WaterEntry(true, false, 2.25, 9));
  doc = im.Read(water);
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(doc->GetAktPilotaFaze()->GetVoda().JeHPV);
  EXPECT_FALSE(doc->GetAktPilotaFaze()->GetVoda().JeNP);
  EXPECT_EQ(doc->GetAktPilotaFaze()->GetVoda().HloubkaHPV, 2.25);
  EXPECT_EQ(doc->GetGeometrie().DelkaZivira, TPilotaBase().GetGeometrie().DelkaZivira);
}

TEST(PileImport, EntriesThatDoNotFitTheirBlockEndTheImport) {
  struct Case {
    const char* Name;
    int Entry;
    ::Bytes Data;
  };
  const std::vector<Case> cases = {
      // Pile layer 2 would take old entry 3 of two.
      {"layer beyond the block", 32, piletest::KhEntry(2, {}, {{0, 0, 0, false}, {10, 0, 5000, true}})},
      {"load-curve layer beyond the block", 33, piletest::CurveEntry({{1, 2, 3}, {4, 5, 6}}, 0, 0)},
      // A count the file cannot hold.
      {"layer count", 32, piletest::KhEntry(2, {}, {{0, 0, 0, false}}, 1000000)},
      {"point count", 32, [] {
         ::Bytes b;
         b.i16(1).i32(1 << 28);
         return b;
       }()},
      {"concreting code", 30, piletest::FloatingEntry(1.0, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Import im;
    convtest::ConvertedFile file = piletest::WholeJob();
    file.entry(c.Entry, c.Data);
    EXPECT_THROW(im.Read(file), Exception);
  }
}

// A Kh point that is not a number is refused as the job's reader refuses it: the imported job
// would save to a file that does not open.
TEST(PileImport, AKhPointThatIsNotANumberIsRefused) {
  for (const double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    for (const bool depth : {false, true}) {
      SCOPED_TRACE(std::to_string(bad) + (depth ? " hloubka" : " Kh"));
      Import im;
      convtest::ConvertedFile file = piletest::WholeJob();
      const std::pair<double, double> point = depth ? std::pair{20000.0, bad} : std::pair{bad, 6.0};
      file.entry(32, piletest::KhEntry(1, {{0, 1}, point, {40000, 10}}, {{0, 0, 0, false}}));
      EXPECT_THROW(im.Read(file), EReadError);
    }
  }
}

}  // namespace
