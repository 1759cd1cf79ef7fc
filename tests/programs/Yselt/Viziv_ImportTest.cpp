// The bridge abutment from converted older data: a hand-built file with the header, the soils,
// the profile and the three abutment entries gives the document; the older k5 is converted by the
// shape type; an unknown shape type keeps the defaults. And the stored loads and materials
// against bytes built by hand.
#include "Viziv_Import.h"

#include "ByteFixture.h"
#include "ConvertedFileFixture.h"
#include "RtlStreams.h"
#include "Viziv_Base.h"
#include "YseltTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using convtest::ConvertedFile;

Bytes Section(std::int32_t Typ, double K5, double K6, double K8, double K11, double S1 = 0) {
  Bytes b;
  b.i32(Typ);
  // k1..k4, the older k5, k6..k11, s1, unused, bearing position and height
  for (double v : {7.0, 0.4, 1.0, 2.0, K5, K6, 1.5, K8, 1.0, 1.5, K11, S1, 9.0, 0.25, 0.6}) convtest::ext(b, v);
  return b;
}

// The abutment's length, the length loaded by earth, the unit weight, then the loads.
std::vector<double> kLengthsAndLoads = {6.0, 1.5, 24.0, 800.0, 1.35, 200.0, 1.4, 150.0, 1.3, 40.0, 60.0, 1.2, 15.0, 0.3};

Bytes LengthsAndLoads(const std::vector<double>& Values = kLengthsAndLoads) {
  Bytes b;
  for (double v : Values) convtest::ext(b, v);
  return b;
}

Bytes Materials(std::uint16_t Grade, std::uint16_t Steel) {
  Bytes b;
  b.raw(&Grade, 2).raw(&Steel, 2);
  return b;
}

ConvertedFile File(Bytes Section52, std::uint16_t Grade = 160, std::uint16_t Steel = 1,
                   const std::vector<double>& Lengths = kLengthsAndLoads) {
  ConvertedFile file;
  file.count = 64;
  Bytes header;
  header.i32(0).i16(0).i32(1).i32(0).i32(7);
  file.entry(2, header);
  file.entry(3, convtest::SoilsEntry({{0, 0, "Hlina"}}));
  file.entry(4, convtest::Profile1DEntry({{0.0, 1}}, 250.0));
  file.entry(52, Section52);
  file.entry(53, LengthsAndLoads(Lengths));
  file.entry(54, Materials(Grade, Steel));
  return file;
}

TEST(VizivImport, ConvertedFileGivesSectionLoadsAndMaterials) {
  yselttest::CzechTexts texts;
  convtest::TempDir dir("vizivimport");
  std::unique_ptr<TVizivBase> doc = ImportConvertedVizivData(File(Section(2, 3.0, 2.0, 0.8, 1.0)).write(dir / "a.zuz"));
  ASSERT_TRUE(doc);
  const TVizivRez& r = doc->GetGeometrie().Rez;
  EXPECT_EQ(r.TypOpery, 2);
  EXPECT_NEAR(r.k5, 1.2, 1e-12);  // 3.0 - 1.0 - 0.8
  EXPECT_NEAR(r.k6, 3.0, 1e-12);  // 1.0 + 2.0
  EXPECT_EQ(doc->GetGeometrie().SirkaOpery, 6.0);
  EXPECT_EQ(doc->GetGeometrie().SirkaZakladu, 7.0);
  EXPECT_EQ(doc->GetGeometrie().SirkaZeminy, 1.5);
  EXPECT_EQ(doc->GetVizivMaterial().GamaZdi, 24.0);
  const TVizivZatizeni& z = doc->GetZatizeni();
  EXPECT_EQ(z.Stale_Svis, 800.0);
  EXPECT_EQ(z.KoefPrechVavov, 1.2);
  EXPECT_EQ(z.PrechVavov_Vodor, 15.0);
  EXPECT_EQ(z.a2, 0.3);
  EXPECT_EQ(z.a1, 0.25);  // parked by the section entry
  EXPECT_EQ(z.Vyska, 0.6);
  const TVizivMaterial& m = doc->GetVizivMaterial();
  EXPECT_EQ(m.TridaBetonu, 160);
  EXPECT_EQ(m.TridaBetonu2, 160);
  EXPECT_EQ(m.TypBetonu, 3);
  EXPECT_EQ(m.TypOceli, 0);
  // The outline follows the imported section.
  const TXYPtList& outline = doc->GetAktVizivFaze()->GetKonstrukce().GetObrys();
  EXPECT_NEAR(outline.GetPoint(outline.GetBaseIndex() + 5).X, 3.0, 1e-12);
  ASSERT_EQ(doc->GetZeminy().GetCount(), 1);
  EXPECT_EQ(doc->GetZeminy().GetZemina(1)->Nazev, "Hlina");
}

TEST(VizivImport, OlderK5ByTypeAndOtherCodes) {
  yselttest::CzechTexts texts;
  convtest::TempDir dir("vizivimport");
  struct Case {
    std::int32_t typ;
    double s1, k5;
  };
  // Type 1: old - k8; type 3: old + k11 - k8, minus k1 / s1 for a battered face; type 4 as is.
  for (const Case c : {Case{1, 0, 2.2}, Case{3, 0, 3.2}, Case{3, 10, 2.5}, Case{4, 0, 3.0}}) {
    auto doc = ImportConvertedVizivData(File(Section(c.typ, 3.0, 2.0, 0.8, 1.0, c.s1), 260, 9).write(dir / "b.zuz"));
    ASSERT_TRUE(doc);
    EXPECT_NEAR(doc->GetGeometrie().Rez.k5, c.k5, 1e-12) << c.typ << " " << c.s1;
    EXPECT_EQ(doc->GetVizivMaterial().TypBetonu, 14);
    EXPECT_EQ(doc->GetVizivMaterial().TypOceli, 8);
  }
  // An unknown shape type keeps the new document's section.
  auto doc = ImportConvertedVizivData(File(Section(5, 3.0, 2.0, 0.8, 1.0)).write(dir / "c.zuz"));
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->GetGeometrie().Rez.TypOpery, 3);
  EXPECT_EQ(doc->GetGeometrie().Rez.k5, 1.0);
}

// What the older data holds beyond what the abutment's entries take is refused with the read
// error, not imported into a job that would then not open: a section dimension below its least,
// a toe that the older k5 leaves negative, an abutment shorter than 5 cm, a unit weight of 0, a
// load factor above ten, a vertical force below 0, a horizontal one beyond 10^6 kN, the slab
// reaction's position not a number.
TEST(VizivImport, RefusesWhatTheEntriesWouldRefuse) {
  yselttest::CzechTexts texts;
  convtest::TempDir dir("vizivimport");
  const auto refused = [&](const ConvertedFile& F) {
    try {
      ImportConvertedVizivData(F.write(dir / "d.zuz"));
    } catch (const EReadError& e) {
      return std::string(e.what()) == "Chyba při čtení souboru!";
    }
    return false;
  };
  Bytes thin;
  thin.i32(1);
  for (double v : {0.04, 0.4, 1.0, 2.0, 3.0, 2.0, 1.5, 0.8, 1.0, 1.5, 1.0, 0.0, 9.0, 0.25, 0.6}) convtest::ext(thin, v);
  EXPECT_TRUE(refused(File(thin)));
  EXPECT_TRUE(refused(File(Section(1, 0.5, 2.0, 0.8, 1.0))));  // k5 = 0.5 - 0.8
  const struct {
    std::size_t At;
    double Value;
  } damaged[] = {{0, 0.04}, {0, 0.09}, {0, 0.84}, {2, 0.0}, {4, 10.5}, {3, -1.0}, {12, 1.01e6}, {13, std::nan("")}};
  for (const auto& d : damaged) {
    std::vector<double> values = kLengthsAndLoads;
    values[d.At] = d.Value;
    EXPECT_TRUE(refused(File(Section(2, 3.0, 2.0, 0.8, 1.0), 160, 1, values))) << d.At << " " << d.Value;
  }
  // The bounds themselves are taken: the least abutment holds the new job's two wings of 0.4 m and
  // the least length of earth pressure, 0.05 m, beside them.
  std::vector<double> bounds = kLengthsAndLoads;
  bounds[0] = 0.85, bounds[4] = 10.0, bounds[3] = 0.0, bounds[12] = -1e6;
  EXPECT_FALSE(refused(File(Section(2, 3.0, 2.0, 0.8, 1.0), 160, 1, bounds)));
}

// The stored level of an object: what follows the framework's own object level.
std::vector<std::uint8_t> OwnLevel(const TVeltObject& Object, std::size_t Size) {
  TMemoryStream out;
  Object.Store(out, 0);
  const std::vector<std::uint8_t> all = Contents(out);
  return std::vector<std::uint8_t>(all.end() - static_cast<std::ptrdiff_t>(Size), all.end());
}

TEST(VizivRecords, StoredLevelsMatchHandBuiltBytes) {
  yselttest::CzechTexts texts;
  TVizivZatizeni z;
  z.Rezerva = 3;
  z.Stale_Svis = 500;
  z.PrechVavov_Vodor = -7.5;
  Bytes loads;
  loads.i32(0).i32(3).u8(1);
  for (double v : {0.1, 0.5, 0.2, 500.0, 1.0, 0.0, 1.0, 0.0, 0.0, 1.0, 0.0, -7.5, 1.0}) loads.f64(v);
  EXPECT_EQ(OwnLevel(z, loads.data.size()), loads.data);

  TVizivMaterial m;
  m.TypOceli = 4;
  m.TridaBetonu2 = 250;
  m.Material2 = true;
  Bytes materials;
  materials.i32(0).u8(1).i32(0).i32(0).i32(4).i32(80).i32(250).f64(3.0).u8(1).f64(25.0);
  EXPECT_EQ(OwnLevel(m, materials.data.size()), materials.data);

  TVizivPosouzeni p;
  p.StavebniStav = 2;
  p.NaPosun = false;
  Bytes record;
  record.i32(0).i32(2).u8(0);
  EXPECT_EQ(OwnLevel(p, record.data.size()), record.data);
}

TEST(VizivRecords, NewDesignRecordDefaultsAndRoundTrip) {
  yselttest::CzechTexts texts;
  TVizivDimenzace r;
  EXPECT_EQ(r.Misto, TVizivDimenzace::kDrik);
  EXPECT_EQ(r.StavebniStav, 0);
  EXPECT_EQ(r.Hloubka, 0.1);
  EXPECT_EQ(r.Kryti, 30);
  EXPECT_EQ(r.ProfilVyztuze, 20);
  EXPECT_EQ(r.PocetVlozek, 5);
  EXPECT_TRUE(r.Vyztuzeni);
  EXPECT_FALSE(r.VznikTrhlin);
  EXPECT_EQ(r.SoucDovNamah, 1.0);
  r.Misto = TVizivDimenzace::kVystupek;
  r.Pritizeni = 12;
  r.Vysledek3 = 4.5;
  const double c = 1.2;
  r.GetKoeficienty().Add(&c);
  r.UnosnostOK = true;
  TMemoryStream out;
  WriteObject(out, &r, 0);
  out.Seek(0, TSeekOrigin::soBeginning);
  auto back = velt::ReadObjectAs<TVizivDimenzace>(out, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Misto, TVizivDimenzace::kVystupek);
  EXPECT_EQ(back->Pritizeni, 12);
  EXPECT_EQ(back->Vysledek3, 4.5);
  ASSERT_EQ(back->GetKoeficienty().GetCount(), 1);
  EXPECT_FALSE(back->UnosnostOK);
  EXPECT_TRUE(back->Checks);
}

}  // namespace
