/*
 * Checks surcharges and soil regions: their stored form, the values reading refuses, and their
 * printed reports. Surcharges are also tested as a linked chain in which an edit of one is passed
 * on to its followers. Regions refer to soils by pointer, and these references travel apart from
 * the region records as a stream of integer codes, read first and resolved against the soil lists
 * afterwards. Hand-built byte records serve as the reference for reading and writing.
 */
#include "Brenzo_Oblasti.h"
#include "Brenzo_Pritizeni.h"
#include "ModelTestSupport.h"
#include "../../support/DamagedField.h"
#include "QL_Zeminy.h"

#include <gtest/gtest.h>

#include <cmath>

using modeltest::Bytes;

namespace {

// Builds a version 0 surcharge. The doubles are stored as Vel1, Vel2, X1, X2, Z1, Z2 and Sklon,
// followed by Rozhrani = 2 and the flags ChytatNaRozhrani = 0 and ZmenaPritizeni = 1.
Bytes SurchargeV0(const std::string& Name, std::int32_t Typ) {
  Bytes b;
  b.Object("TBrenzoPritizeni").I32(0).Set1(0x40).Str(Name).I32(Typ);
  b.F64(10).F64(15).F64(1).F64(3).F64(-1).F64(-2).F64(5).I32(2).U8(0).U8(1);
  return b;
}

TEST(SurchargeStream, RoundTripsAndRefusesWhatItCannotRead) {
  std::vector<std::uint8_t> written;
  // Names are stored in the files' one-byte code page.
  auto p = modeltest::ReadBack<TBrenzoPritizeni>(SurchargeV0("P\xE1s", 1), &written);
  ASSERT_TRUE(p);
  EXPECT_EQ(written, SurchargeV0("P\xE1s", 1).Data());
  EXPECT_EQ(p->Stav, 0x40);
  EXPECT_EQ(p->Nazev, "Pás");
  EXPECT_EQ(p->Typ, 1);
  EXPECT_EQ(p->Vel2, 15);
  EXPECT_EQ(p->Z2, -2);
  EXPECT_EQ(p->Sklon, 5);
  EXPECT_EQ(p->Rozhrani, 2);
  EXPECT_FALSE(p->ChytatNaRozhrani);
  EXPECT_TRUE(p->ZmenaPritizeni);

  // A list of one surcharge: the collection (base index 1), then version 0, Rezerva, Tisk.
  Bytes list;
  list.Object("TBrenzoPritizeniList").I32(0).I32(1).I32(1).Append(SurchargeV0("", 0)).I32(1);
  list.I32(0).I32(7).U8(0);
  auto l = modeltest::ReadBack<TBrenzoPritizeniList>(list, &written);
  ASSERT_TRUE(l);
  EXPECT_EQ(written, list.Data());
  EXPECT_EQ(l->Rezerva, 7);
  EXPECT_FALSE(l->Tisknout);
  EXPECT_EQ(l->GetItem(1)->Typ, 0);
  // Clear puts Rezerva and Tisknout back to their defaults but keeps the base index, so the list
  // goes on counting from 1.
  l->Clear();
  EXPECT_EQ(l->Rezerva, 0);
  EXPECT_TRUE(l->Tisknout);
  EXPECT_EQ(l->GetBaseIndex(), 1);

  TBrenzoPritizeniList fresh;
  fresh.Add(new TBrenzoPritizeni);
  EXPECT_THROW(fresh.GetItem(0), EVeltException);
  EXPECT_NO_THROW(fresh.GetItem(1));

  // The two failures have different exceptions, so a file from a newer program can be told from a
  // damaged one. The first stream ends right after its version number, so the version has to be
  // judged before any other field is read.
  Bytes newer, wideSet;
  newer.Object("TBrenzoPritizeni").I32(1);
  wideSet.Object("TBrenzoPritizeni").I32(0).I32(2).U8(0).U8(0);
  TMemoryStream s1, s2;
  modeltest::Fill(s1, newer);
  modeltest::Fill(s2, wideSet);
  EXPECT_THROW(ReadObject(s1, 0), EVeltNovejsiVerzeDat);
  EXPECT_THROW(ReadObject(s2, 0), EReadError);
}

// A surcharge's numbers as its dialog's fields take them: magnitudes within the bound of their
// quantity (10^6 kPa or kN) either way, places within 10^5 m, the inclination 0 to 360° or none
// given; a surcharge holding another is refused on reading.
TEST(SurchargeStream, AValueItsDialogWouldRefuseIsAReadError) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  // The accepted values include both limits, and 1.0001e5 lies just outside them. The value -1e300
  // is finite, so a check for infinity alone would let it through.
  const std::vector<double> place = {-1e5, 0, 2.5, 1e5}, noPlace = {nan, inf, -inf, 1.0001e5, -1e300};
  // Each row names a field, the values that must be read and those that must be refused. Sklon
  // also takes UnsetDouble(), which stands for no inclination given, while an ordinary nan is
  // refused there as well.
  velt::test::ExpectOnlyTakenValuesRead<TBrenzoPritizeni>({
      {"q1", &TBrenzoPritizeni::Vel1, {-1e6, 0, 20, 1e6}, {nan, inf, -inf, 1.0001e6, -1e300}},
      {"q2", &TBrenzoPritizeni::Vel2, {-1e6, 0, 20, 1e6}, {nan, -inf, -1.0001e6, 1e300}},
      {"x1", &TBrenzoPritizeni::X1, place, noPlace},
      {"x2", &TBrenzoPritizeni::X2, place, noPlace},
      {"z1", &TBrenzoPritizeni::Z1, place, noPlace},
      {"z2", &TBrenzoPritizeni::Z2, place, noPlace},
      {"sklon", &TBrenzoPritizeni::Sklon, {0, 45, 360, UnsetDouble()}, {nan, inf, -0.01, 360.01}},
  });
}

TEST(Surcharge, DefaultsAndEditsReachFollowersButNotTheirOwnMagnitudes) {
  TBrenzoPritizeni p;
  EXPECT_TRUE(p.ChytatNaRozhrani);
  EXPECT_FALSE(p.ZmenaPritizeni);
  EXPECT_EQ(p.Typ, 0);

  TBrenzoPritizeni a, b, c;
  // Links a, b and c by hand in both directions, with a as the one that is edited.
  a.Dalsi = &b;
  b.Predchozi = &a;
  b.Dalsi = &c;
  c.Predchozi = &b;
  // This flag marks b as having magnitudes of its own, which the edit of a must leave alone.
  b.ZmenaPritizeni = true;
  b.Vel1 = 99;
  b.Vel2 = 98;
  a.Nazev = "nový";
  a.Typ = 1;
  a.Vel1 = 10;
  a.Vel2 = 20;
  a.X1 = 1;
  a.X2 = 2;
  a.Z1 = -1;
  a.Z2 = -2;
  a.Sklon = 30;
  a.Rozhrani = 3;
  a.ChytatNaRozhrani = false;
  a.Stav = 1;
  // The edit runs through the whole chain. Place, type, name and the other shared fields reach b
  // and c, but b keeps 99 and 98 while c, whose flag is not set, takes 10 and 20 from a.
  a.CopyEditToFollowers();
  for (const TBrenzoPritizeni* f : {&b, &c}) {
    EXPECT_EQ(f->Nazev, "nový");
    EXPECT_EQ(f->Typ, 1);
    EXPECT_EQ(f->X1, 1);
    EXPECT_EQ(f->X2, 2);
    EXPECT_EQ(f->Z1, -1);
    EXPECT_EQ(f->Z2, -2);
    EXPECT_EQ(f->Sklon, 30);
    EXPECT_EQ(f->Rozhrani, 3);
    EXPECT_FALSE(f->ChytatNaRozhrani);
    EXPECT_EQ(f->Stav, 1);
  }
  EXPECT_EQ(b.Vel1, 99);
  EXPECT_EQ(b.Vel2, 98);
  EXPECT_EQ(c.Vel1, 10);
  EXPECT_EQ(c.Vel2, 20);

  // A clone is a copy of the stored fields only.
  auto copy = a.Clone(0);
  auto* q = static_cast<TBrenzoPritizeni*>(copy.get());
  EXPECT_EQ(q->Dalsi, nullptr);
  EXPECT_EQ(q->Sklon, 30);
}

class SurchargeReport : public ::testing::Test {
 protected:
  void SetUp() override { modeltest::InstallCzechTexts({{&BrenzoPritizeniTextBase, &BrenzoPritizeniCzechTexts()}}); }
  void TearDown() override { modeltest::RemoveCzechTexts(); }
};

// Prints one surcharge of each type in two tables, magnitudes with x first and interface with z
// second, after checking that an empty list prints nothing.
TEST_F(SurchargeReport, TwoTablesWithNamesCutAndPointLoadsInTheirUnit) {
  TBrenzoPritizeniList list;
  modeltest::TextReport empty;
  EXPECT_EQ(list.WriteVypis(&empty, 0), velt::com::S_OK);
  EXPECT_EQ(empty.Text, "");

  auto* strip = new TBrenzoPritizeni;
  strip->Nazev = "Pás A";
  strip->Vel1 = 10;
  strip->X1 = 1;
  strip->X2 = 3;
  auto* trap = new TBrenzoPritizeni;
  trap->Typ = 1;
  // The report cuts this name to 20 characters, "Lichoběžníkové zatíž". It counts characters and
  // not bytes, since six of these letters take two bytes each in UTF-8.
  trap->Nazev = "Lichoběžníkové zatížení č. 1";
  trap->Vel1 = 5;
  trap->Vel2 = 15;
  trap->X2 = 4.5;
  // Without catching on an interface the report prints ----- in place of the interface number.
  trap->ChytatNaRozhrani = false;
  trap->Z1 = -1;
  trap->Z2 = -2;
  auto* point = new TBrenzoPritizeni;
  point->Typ = 2;
  point->Nazev = "P";
  point->Vel1 = 25;
  // Vel2, X2 and Z2 of the point load are set on purpose: its row must leave these columns blank,
  // as a single load has one magnitude and one place.
  point->Vel2 = 7;
  point->X1 = 2;
  point->X2 = 9;
  point->Rozhrani = 1;
  point->Z1 = 0.5;
  point->Z2 = 8;
  list.Add(strip);
  list.Add(trap);
  list.Add(point);

  modeltest::TextReport report;
  EXPECT_EQ(list.WriteVypis(&report, 0), velt::com::S_OK);
  EXPECT_EQ(report.Text,
            "Přitížení\n"
            "columns: 12345678901234<|123456789801234567890<|123456789>|123456789>|123456789>|123456789>\n"
            "blue: Typ|Název|Vel.1 |Vel.2 |x1  |x2  \n"
            "blue: ||[kPa]|[kPa]|[m] |[m] \n"
            "---\n"
            "black: Pásové|Pás A|10.00||1.00|3.00\n"
            "black: Lichob.|Lichoběžníkové zatíž|5.00|15.00|0.00|4.50\n"
            "black: Přímkové[kN/m]|P|25.00||2.00|\n"
            "[end of table]\n"
            "¶\n"
            "columns: 12345678901234<|123456789801234567890<|123456789>|1234567>|123456789>|123456789>\n"
            "blue: Typ|Název|Chytat |Rozhr.|z1  |z2  \n"
            "blue: ||na rozh.|číslo |[m] |[m] \n"
            "---\n"
            "black: Pásové|Pás A|ANO  |0  |0.00|0.00\n"
            "black: Lichob.|Lichoběžníkové zatíž|NE   |-----|-1.00|-2.00\n"
            "black: Přímkové[kN/m]|P|ANO  |1  |0.50|\n"
            "[end of table]\n"
            "¶\n");

  std::string title;
  EXPECT_EQ(list.GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "Přitížení");
  std::int16_t printed = 0;
  list.GetPrinted(&printed);
  // The answer is a COM boolean, where true is -1 and not 1.
  EXPECT_EQ(printed, -1);

  point->Typ = 3;
  modeltest::TextReport failed;
  EXPECT_NE(list.WriteVypis(&failed, 0), velt::com::S_OK);
}

// Soils A, B and rigid bodies R, S of a document, each list counting from 1.
struct Soils {
  // Rigid bodies are soils of the same class with a flag set, kept in a list of their own, so a
  // region's pointer can lead into either list.
  TQLZeminaList Zeminy, Telesa;
  Soils() {
    for (const char* name : {"A", "B"}) {
      auto* z = new TQLZemina;
      z->Nazev = name;
      Zeminy.Add(z);
    }
    for (const char* name : {"R", "S"}) {
      auto* z = new TQLZemina;
      z->Nazev = name;
      z->SetTuheTeleso(true);
      Telesa.Add(z);
    }
  }
};

TEST(Regions, StreamSoilCodesAndClone) {
  Bytes region;
  region.Object("TBrenzo_Oblast").I32(0).Set1(3).I32(-1);
  Bytes list;
  // Behind the region come base index 0, version 0, Rezerva = 5 and the print flag. The region
  // record itself holds only Stav and Aktivni, with no trace of its soil.
  list.Object("TBrenzo_OblastiList").I32(0).I32(1).I32(1).Append(region).I32(0).I32(0).I32(5).U8(1);
  std::vector<std::uint8_t> written;
  auto l = modeltest::ReadBack<TBrenzo_OblastiList>(list, &written);
  ASSERT_TRUE(l);
  EXPECT_EQ(written, list.Data());
  EXPECT_EQ(l->GetItem(0)->Stav, 3);
  EXPECT_EQ(l->GetItem(0)->Aktivni, -1);
  EXPECT_EQ(l->Rezerva, 5);
  Bytes newer;
  newer.Object("TBrenzo_Oblast").I32(1);
  TMemoryStream s;
  modeltest::Fill(s, newer);
  EXPECT_THROW(ReadObject(s, 0), EVeltNovejsiVerzeDat);

  Soils soils;
  TBrenzo_OblastiList regions;
  for (int i = 0; i < 4; ++i) regions.Add(new TBrenzo_Oblast);
  EXPECT_EQ(regions.GetItem(0)->Aktivni, 1);
  regions.GetItem(1)->Zemina = soils.Zeminy.GetZemina(1);
  regions.GetItem(2)->Zemina = soils.Telesa.GetZemina(1);
  regions.GetItem(3)->Zemina = soils.Telesa.GetZemina(2);
  regions.GetItem(2)->Aktivni = -1;
  regions.GetItem(3)->Aktivni = 0;
  // The four regions hold 1, 1, -1 and 0. The count of 2 shows that -1 does not count as active
  // although it is not zero.
  EXPECT_EQ(regions.CountActive(), 2);

  TMemoryStream codes;
  // Positive codes mean soils and negative ones rigid bodies, with 0 left for a region without a
  // soil. The second rigid body has index 2 and is stored as not 2 = -3.
  regions.WriteSoilCodes(codes, soils.Zeminy, soils.Telesa);
  Bytes expected;
  // The soil lists count from 1: the first soil is 1 + 1, the first rigid body not 1.
  expected.I32(0).I32(2).I32(-2).I32(-3);
  EXPECT_EQ(modeltest::StreamBytes(codes), expected.Data());

  // Read back into a list of four regions; a code beyond the lists leaves no soil.
  TBrenzo_OblastiList back;
  // The stream holds one code per region and no count, so the list must already have its four
  // regions before the codes are read.
  for (int i = 0; i < 4; ++i) back.Add(new TBrenzo_Oblast);
  codes.SetPosition(0);
  back.ReadSoilCodes(codes);
  // Reading needs no soil lists; this second step turns codes into pointers and returns how many
  // it could not match. A region without a soil is not counted as a failure.
  EXPECT_EQ(back.ResolveSoilCodes(soils.Zeminy, soils.Telesa), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(back.GetItem(i)->Zemina, regions.GetItem(i)->Zemina) << i;
  Bytes damaged;
  // Code 4 asks for soil 3 and -4 for rigid body 3, both beyond lists of two, hence the result 2.
  // Code 3 is soil 2, which is B. Region 1 pointed to a soil before, so a code that fails must
  // also clear the old pointer.
  damaged.I32(4).I32(-4).I32(3).I32(0);
  TMemoryStream bad;
  modeltest::Fill(bad, damaged);
  back.ReadSoilCodes(bad);
  EXPECT_EQ(back.ResolveSoilCodes(soils.Zeminy, soils.Telesa), 2);
  EXPECT_EQ(back.GetItem(0)->Zemina, nullptr);
  EXPECT_EQ(back.GetItem(1)->Zemina, nullptr);
  EXPECT_EQ(back.GetItem(2)->Zemina, soils.Zeminy.GetZemina(2));

  // A clone keeps the references without a stream.
  auto copy = regions.Clone(0);
  auto* c = static_cast<TBrenzo_OblastiList*>(copy.get());
  ASSERT_EQ(c->GetCount(), 4);
  // The pointers themselves are compared: the clone shares the soils with the original and does
  // not copy them.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(c->GetItem(i)->Zemina, regions.GetItem(i)->Zemina) << i;
  EXPECT_EQ(c->GetItem(3)->Aktivni, 0);

  // A soil in neither list fails the store without writing anything.
  TQLZemina stray;
  regions.GetItem(0)->Zemina = &stray;
  TMemoryStream out;
  EXPECT_THROW(regions.WriteSoilCodes(out, soils.Zeminy, soils.Telesa), EVeltException);
  EXPECT_EQ(out.GetSize(), 0);
}

TEST(Regions, ReportIsItsHeadingOnly) {
  // There is no fixture here, so the test installs and removes the texts itself. The checks in
  // between are EXPECT, which carry on after a failure; an ASSERT would return early and leave the
  // texts installed.
  modeltest::InstallCzechTexts({{&OblastiTextBase, &OblastiCzechTexts()}});
  TBrenzo_OblastiList regions;
  regions.Add(new TBrenzo_Oblast);
  modeltest::TextReport report;
  EXPECT_EQ(regions.WriteVypis(&report, 0), velt::com::S_OK);
  EXPECT_EQ(report.Text, "Oblasti\n¶\n");
  modeltest::RemoveCzechTexts();
}

}  // namespace
