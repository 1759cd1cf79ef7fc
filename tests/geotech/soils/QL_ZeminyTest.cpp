/*
 * Checks the soil record, the soil list and the parameter sets against bytes laid out by hand and
 * against values worked out by hand. SoilBytes and ListBytes build stored data without using the
 * classes' own writer, so a mistake shared by reader and writer still shows. The reader tests
 * towards the end work the other way round: a list is filled in memory, written, and read back,
 * and the outcome is either an empty string or the reader's message. What the reader refuses there
 * depends on the list's parameter set and on the choices made in the soil.
 */
#include "QL_Zeminy.h"
#include "QL_ZeminaRanges.h"

#include "WRStream.h"

#include "../../framework/ByteFixture.h"

#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// The bytes of a stored soil record of the given version, written from the layout. Reals carry
// distinct values, each within the range the soil dialog takes for its field, in stream order of
// the real fields; integers 2001, 2002, ... and the reserved Booleans false, so that a field read
// into the wrong place shows.
const double kStoredReals[] = {
    31.5, 12.25, 18.5, 17.5, 26.75, 0.35, -4.5, 19.25, 42.5, 0.15, 26.5, 0.42, 9.25, 21.5,  // fi .. gama_sat
    15.5, 7.5, 2.5, -12.5, 35.5, 8.5, 22.5, 1.5, 2.25, 3.25, 4.5, 5.5, 6.5,                 // .. Rezerva9
    1.3, 11.5, 0.65, 0.5, 0.75, 1.75,                                                       // version 1
    3.5, 120.5, 1.25, 0.0125, 0.125, 13.5, 14.5, 1.5, 1.2,                                  // version 2
    16.5};                                                                                  // version 4
// Hands out the test values in stream order and remembers how far it has got, so a field takes its
// value from its place in the record. The table must hold as many reals as the newest version asks
// for: 27 + 6 + 9 + 1 = 43.
struct SoilFixture {
  Bytes bytes;
  std::size_t next_real = 0;
  std::int32_t next_int = 2000;

  double Real() { return kStoredReals[next_real++]; }
  // Counts up before returning, so the first integer is 2001. Version 0 takes two of them and
  // version 1 five more, which makes the last one 2007.
  std::int32_t Int() { return ++next_int; }
};

// Each version only appends fields to the one before it, so the record is a chain of conditions
// and the order of the lines is the layout itself. A new version belongs at the end.
Bytes SoilBytes(std::int32_t version, std::int32_t mater_model = 1, double e_pruznosti = 40.0) {
  SoilFixture f;
  Bytes& b = f.bytes;
  b.str("TQLZemina").i32(0).i32(version);
  // The flag set is stored as a byte count followed by that many bytes; 0x2B is 32 + 8 + 2 + 1.
  b.i32(1).u8(0x2B);  // Priznaky: bits 0, 1, 3, 5
  // The literal is split after \xE8 because the next letter, e, is a hexadecimal digit and would
  // be taken into the escape.
  b.str("Hlina \xE8" "erven\xE1");  // "Hlina červená" in the code page
  for (int i = 0; i < 27; ++i) b.f64(f.Real());  // fi .. Rezerva9
  b.i32(f.Int()).i32(f.Int());                   // Rezerva10, Rezerva11
  b.i32(0x00336699);                             // Barva
  b.str("JIL");
  if (version >= 1) {
    for (int i = 0; i < 6; ++i) b.f64(f.Real());
    for (int i = 0; i < 5; ++i) b.i32(f.Int());
  }
  if (version >= 2) {
    b.i32(mater_model).u8(0);
    for (int i = 0; i < 9; ++i) b.f64(f.Real());
  }
  if (version >= 3) b.i32(5).i32(2);
  if (version >= 4) b.f64(f.Real());
  // Passed in by the caller rather than taken from the table, because whether this value is kept
  // depends on the version and the material model.
  if (version >= 5) b.f64(e_pruznosti);
  if (version >= 6) b.i32(2);
  if (version >= 7) b.u8(1).f64(0.5);
  if (version >= 8) b.i32(1).i32(2).i32(3);
  if (version >= 9) b.u8(0);
  if (version >= 10) b.u8(0).f64(250.0);
  if (version >= 11) b.f64(1.2e-5);
  if (version >= 12) b.f64(33.0);
  return b;
}

std::unique_ptr<TQLZemina> ReadSoil(const Bytes& bytes) {
  TMemoryStream s;
  Fill(s, bytes);
  auto soil = velt::ReadObjectAs<TQLZemina>(s, 0);
  // Reading to the exact end shows that no field was skipped or read twice, even one whose value
  // no test looks at.
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  return soil;
}

TEST(QLZemina, DefaultsOfANewRecord) {
  TQLZemina z;
  EXPECT_TRUE(z.GetNesoudrzna());
  EXPECT_TRUE(z.GetVztlak10());
  EXPECT_FALSE(z.GetZadavatEoed());
  EXPECT_FALSE(z.GetHornina());
  EXPECT_FALSE(z.GetTuheTeleso());
  // Bits 0 and 2, the cohesionless and the uplift-of-10 flag; the other flags start clear.
  EXPECT_EQ(z.Priznaky, 0x05);
  EXPECT_EQ(z.Nazev, "");
  EXPECT_EQ(z.fi, 30);
  EXPECT_EQ(z.c, 5);
  EXPECT_EQ(z.Edef, 25);
  EXPECT_EQ(z.E_Pruznosti, 25);
  EXPECT_EQ(z.Barva, 0xFFFF);
  EXPECT_EQ(z.Vzorek, "PISEK");
  EXPECT_EQ(z.MaterModel, 4);
  EXPECT_EQ(z.OCR, 1.0);
  EXPECT_EQ(z.VelikostZrn_d50, 2);
  EXPECT_EQ(z.ChemizmusProstredi, 1);
  EXPECT_EQ(z.DeviatorovaRovina, 1);
  EXPECT_EQ(z.Rezerva1, 15);
  EXPECT_EQ(z.Rezerva2, 7);
  EXPECT_EQ(z.Rezerva3, 2);
  EXPECT_EQ(z.PredkonsolTlak, 100);
  EXPECT_EQ(z.Alfat, 0.00001);
  EXPECT_EQ(z.ObjemovyModulK, 25);
}

TEST(QLZemina, FlagSettersTouchOnlyTheirBit) {
  TQLZemina z;
  z.SetHornina(true);
  z.SetPriznak4(true);
  z.SetTuheTeleso(true);
  // The two default bits must survive while bits 3, 4 and 7 are added.
  EXPECT_EQ(z.Priznaky, 0x05 | 0x08 | 0x10 | 0x80);
  z.SetNesoudrzna(false);
  z.SetTuheTeleso(false);
  // Clearing takes away bits 0 and 7 alone.
  EXPECT_EQ(z.Priznaky, 0x04 | 0x08 | 0x10);
}

TEST(QLZemina, Version12ReadsEveryFieldAndWritesTheSameBytes) {
  const Bytes stored = SoilBytes(12);
  auto z = ReadSoil(stored);
  ASSERT_TRUE(z);
  EXPECT_EQ(z->Priznaky, 0x2B);
  // The stored text is in a single-byte code page, the one in memory is UTF-8, so the reader has
  // to convert it.
  EXPECT_EQ(z->Nazev, "Hlina červená");
  EXPECT_EQ(z->fi, 31.5);
  EXPECT_EQ(z->Rezerva9, 6.5);
  // The second integer of the record; Rezerva19 below is the seventh. Had the reader taken the
  // integers in another order, the numbers would not fit.
  EXPECT_EQ(z->Rezerva11, 2002);
  EXPECT_EQ(z->Barva, 0x00336699);
  EXPECT_EQ(z->Vzorek, "JIL");
  EXPECT_EQ(z->SoucNakypreni, 1.3);
  EXPECT_EQ(z->Rezerva19, 2007);
  EXPECT_EQ(z->MaterModel, 1);
  EXPECT_FALSE(z->Rezerva20);
  EXPECT_EQ(z->SmerniceKritCary, 1.2);
  EXPECT_EQ(z->VelikostZrn_d50, 5);
  EXPECT_EQ(z->Rezerva23, 16.5);
  EXPECT_EQ(z->E_Pruznosti, 40.0);
  EXPECT_EQ(z->DeviatorovaRovina, 2);
  EXPECT_TRUE(z->KoProVypocetGeostatNapjatosti);
  EXPECT_EQ(z->SoucBocnihoTlakuKo, 0.5);
  EXPECT_EQ(z->TypZrn, 3);
  EXPECT_FALSE(z->Rezerva24);
  EXPECT_FALSE(z->StandardniVypocet);
  EXPECT_EQ(z->PredkonsolTlak, 250.0);
  EXPECT_EQ(z->Alfat, 1.2e-5);
  EXPECT_EQ(z->ObjemovyModulK, 33.0);

  TMemoryStream out;
  WriteObject(out, z.get(), 0);
  // The comparison also covers what the checks above leave out: the class name, the version number
  // and the way the name is converted back to the code page.
  EXPECT_EQ(Contents(out), stored.data);
}

TEST(QLZemina, Version0ReadsWithTheFixedValuesOfMissingFields) {
  // The bytes end after the pattern name, so everything added since has to be filled in by the
  // reader. Some of these values differ from those of a new record, so leaving the constructor's
  // values in place would not do.
  auto z = ReadSoil(SoilBytes(0));
  ASSERT_TRUE(z);
  EXPECT_EQ(z->Edef, 18.5);
  EXPECT_EQ(z->SoucNakypreni, 1.25);
  EXPECT_EQ(z->delta, 0);
  EXPECT_EQ(z->Rezerva15, 0);
  EXPECT_EQ(z->MaterModel, 0);  // not the default 4
  EXPECT_TRUE(z->Rezerva20);
  EXPECT_EQ(z->OCR, 1.25);      // not the default 1.0
  EXPECT_EQ(z->ModifIndexBobtnani, 0.0067);
  EXPECT_EQ(z->ModifIndexStlac, 0.067);
  EXPECT_EQ(z->SmerniceKritCary, 1.05);
  EXPECT_EQ(z->VelikostZrn_d50, 2);
  EXPECT_EQ(z->ChemizmusProstredi, 1);
  // Both are 18.5 here, the third real of the record, and not the 25 of a new soil.
  EXPECT_EQ(z->E_Pruznosti, z->Edef);
  EXPECT_EQ(z->DeviatorovaRovina, 1);
  EXPECT_FALSE(z->KoProVypocetGeostatNapjatosti);
  EXPECT_EQ(z->SoucBocnihoTlakuKo, 1.0);
  EXPECT_TRUE(z->Rezerva24);
  EXPECT_TRUE(z->StandardniVypocet);
  EXPECT_EQ(z->PredkonsolTlak, 100);
  EXPECT_EQ(z->Alfat, 0.00001);
  EXPECT_EQ(z->ObjemovyModulK, 25);
}

TEST(QLZemina, EveryOlderVersionReadsToTheEndOfItsBytes) {
  // ReadSoil itself checks that the end was reached; the conditions below mark the version from
  // which a field is really in the stream.
  for (std::int32_t v = 0; v <= 12; ++v) {
    SCOPED_TRACE(v);
    auto z = ReadSoil(SoilBytes(v));
    ASSERT_TRUE(z);
    EXPECT_EQ(z->Vzorek, "JIL");
    EXPECT_EQ(z->ObjemovyModulK, v >= 12 ? 33.0 : 25.0);
    EXPECT_EQ(z->Alfat, v >= 11 ? 1.2e-5 : 0.00001);
    EXPECT_EQ(z->PredkonsolTlak, v >= 10 ? 250.0 : 100.0);
  }
}

TEST(QLZemina, ModulusOfElasticityOfRecordsBeforeVersion10) {
  struct Case {
    std::int32_t version, model;
    double stored, expected_is_edef;  // expected_is_edef: 1 when E equals Edef, else the stored value
  };
  // Edef is 18.5 in these records, so it cannot be confused with the stored 40. Before version 10
  // the stored modulus counts only for model 4; from version 10 on it is kept for the other models
  // too.
  const Case cases[] = {
      {7, 1, 40.0, 1}, {7, 4, 40.0, 0}, {9, 0, 40.0, 1}, {10, 1, 40.0, 0}, {12, 3, 40.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << " model " << c.model);
    auto z = ReadSoil(SoilBytes(c.version, c.model, c.stored));
    ASSERT_TRUE(z);
    EXPECT_EQ(z->E_Pruznosti, c.expected_is_edef ? z->Edef : c.stored);
  }
}

TEST(QLZemina, NewerVersionAndOversizedFlagsAreRefused) {
  TMemoryStream s;
  Bytes newer = SoilBytes(12);
  // Skips the length of the name (4 bytes), its 9 letters and the root version (4 bytes). The
  // number is stored low byte first, so changing this one byte turns 12 into 13.
  newer.data[4 + 9 + 4] = 13;  // the record's own version
  Fill(s, newer);
  EXPECT_THROW(
      {
        try {
          ReadObject(s, 0);
        } catch (const EVeltNovejsiVerzeDat& e) {
          EXPECT_NE(std::string(e.what()).find("TQLZemina"), std::string::npos);
          // Thrown again so that the enclosing check still sees the exception after its text has
          // been examined.
          throw;
        }
      },
      EVeltNovejsiVerzeDat);

  // Two flag bytes where the record has room for one. The second is zero and would change nothing,
  // but the count alone is reason to refuse.
  Bytes wide = Bytes().str("TQLZemina").i32(0).i32(12).i32(2).u8(1).u8(0);
  Fill(s, wide);
  EXPECT_THROW(ReadObject(s, 0), EReadError);
}

TEST(QLZemina, FlagSetStoredWithoutBytesLeavesTheFlagsClear) {
  Bytes b = SoilBytes(12);
  // Replace "count 1, byte 0x2B" by "count 0".
  const std::size_t at = 4 + 9 + 4 + 4;
  // Removes five bytes, the four of the count and the one flag byte; the four zero bytes inserted
  // next are a count of 0.
  b.data.erase(b.data.begin() + at, b.data.begin() + at + 5);
  const std::int32_t zero = 0;
  b.data.insert(b.data.begin() + at, reinterpret_cast<const std::uint8_t*>(&zero),
                reinterpret_cast<const std::uint8_t*>(&zero) + 4);
  auto z = ReadSoil(b);
  ASSERT_TRUE(z);
  // Not the 0x05 of a new soil: an empty set means that no flag is set.
  EXPECT_EQ(z->Priznaky, 0);
}

TEST(QLZemina, CloneCopiesEveryField) {
  auto z = ReadSoil(SoilBytes(12));
  std::unique_ptr<TVeltObject> copy = z->Clone(0);
  TMemoryStream a, b;
  WriteObject(a, z.get(), 0);
  WriteObject(b, copy.get(), 0);
  // Comparing the stored forms covers the fields the record writes, without a list of them to be
  // kept up to date here.
  EXPECT_EQ(Contents(a), Contents(b));
}

// Derived values worked by hand from the formulas of earth pressure at rest (Ko = ny/(1-ny)),
// its inverse (ny = Ko/(1+Ko)), the submerged unit weight and the oedometric modulus
// Eoed = Edef / (1 - 2 ny^2/(1-ny)).
TEST(QLZemina, DerivedValues) {
  // With ko_given false, Ko follows from ny and ko is ignored. With it true, the entered Ko is
  // returned and ny follows from it: 0.5 / 1.5 = 1/3.
  struct Case {
    double ny;
    bool ko_given;
    double ko;
    double expected_ko, expected_ny;
  };
  const Case cases[] = {
      {0.3, false, 1.0, 0.3 / 0.7, 0.3},   // 0.428571...
      {0.25, false, 1.0, 1.0 / 3.0, 0.25},
      {0.0, false, 1.0, 0.0, 0.0},
      {0.3, true, 0.5, 0.5, 1.0 / 3.0},
      {0.3, true, 1.0, 1.0, 0.5},
  };
  for (const Case& c : cases) {
    TQLZemina z;
    z.ny = c.ny;
    z.KoProVypocetGeostatNapjatosti = c.ko_given;
    z.SoucBocnihoTlakuKo = c.ko;
    EXPECT_NEAR(z.GetKo(), c.expected_ko, 1e-12);
    EXPECT_NEAR(z.GetNy(), c.expected_ny, 1e-12);
  }
  // A new soil has ny 0.3, which gives 0.3 / 0.7.
  EXPECT_NEAR(TQLZemina().GetKo(), 0.428571428571, 1e-12);

  struct Uplift {
    bool vztlak10;
    double gama_sat, porovitost, gama_sk, expected;
  };
  // A saturated weight below 0.001 counts as not given, and the unit weight takes its place: 20 −
  // 10 = 10. One that is given goes through the subtraction, where 9.5 and 10.0 both end at the
  // lower limit of 0.001.
  const Uplift uplifts[] = {
      {true, 21.0, 0.4, 26.0, 11.0},
      {true, 9.5, 0.4, 26.0, 0.001},  // never negative
      {true, 10.0, 0.0, 0.0, 0.001},
      {true, 0.0, 0.0, 0.0, 10.0},     // not given: the unit weight 20 stands for it
      {true, 0.0009, 0.0, 0.0, 10.0},  // shown as 0.00
      {false, 21.0, 0.4, 26.0, 9.6},  // 0.6 * 16
      {false, 0.0, 0.0, 25.0, 15.0},
  };
  for (const Uplift& u : uplifts) {
    TQLZemina z;
    z.SetVztlak10(u.vztlak10);
    z.gama_sat = u.gama_sat;
    z.Porovitost = u.porovitost;
    z.gama_sk = u.gama_sk;
    // Remembered so that the last check of the loop can tell a computed result from one written
    // into the record.
    const double before = z.gama_su;
    EXPECT_NEAR(z.CalcGamaSu(), u.expected, 1e-12);
    EXPECT_EQ(z.GetGamaSat(), u.gama_sat < 0.001 ? z.gama : u.gama_sat);
    EXPECT_EQ(z.gama_su, before);  // a query leaves the record as it was
  }

  // ny = 0.3: 1 - 2*0.09/0.7 = 0.742857...; Edef 25 gives Eoed 33.653846...
  TQLZemina z;
  z.ny = 0.3;
  z.Edef = 25;
  EXPECT_NEAR(z.CalcEoed(), 33.6538461538, 1e-9);
  z.Eoed = 33.6538461538461538;
  EXPECT_NEAR(z.CalcEdef(), 25.0, 1e-12);
  // Without lateral strain the divisor is 1, so the two moduli are equal.
  z.ny = 0;
  z.Eoed = 12;
  EXPECT_EQ(z.CalcEdef(), 12);
}

// The list's own level after the collection level, written from the layout.
Bytes ListBytes(const std::vector<Bytes>& soils) {
  // Writes the name and root version, then the collection's version, count and capacity, the
  // items, and the base index, which comes after the items.
  Bytes b;
  b.str("TQLZeminaList").i32(0);
  b.i32(0).i32(static_cast<std::int32_t>(soils.size())).i32(static_cast<std::int32_t>(soils.size()));
  for (const Bytes& s : soils) b.append(s);
  b.i32(1);  // base index
  b.i32(0);  // the list's version
  // The list's own fields: a reserved integer, eight laboratory values, four integers of the
  // classification, the parameter set as a count with six bytes, and the print flag.
  b.i32(7);
  for (double v : {51.0, 31.0, 21.0, 56.0, 21.0, 24.0, 7.0, 5.0}) b.f64(v);
  b.i32(12).i32(3).i32(4).i32(2);
  b.i32(6).hex({0x9F, 0x11, 0x00, 0x00, 0x00, 0x00});
  b.u8(0);
  return b;
}

TEST(QLZeminaList, NewListAndClear) {
  TQLZeminaList l;
  EXPECT_EQ(l.GetBaseIndex(), 1);
  EXPECT_EQ(l.GetCount(), 0);
  EXPECT_EQ(l.CountByModel(4), 0);
  EXPECT_TRUE(l.Tisknout);
  EXPECT_EQ(l.LabHodnoty[0], 50.0);
  EXPECT_EQ(l.LabHodnoty[7], 4.0);
  EXPECT_EQ(l.StavZeminy, 1);
  EXPECT_EQ(l.TridaHorniny, 1);

  l.ParamSet = velt::zemina_sets::Pile();
  l.Add(new TQLZemina);
  l.Tisknout = false;
  l.LabHodnoty[3] = 1;
  // Clear empties the list and restores the print flag and the laboratory values, but keeps the
  // parameter set, which belongs to the program rather than to the job.
  l.Clear();
  EXPECT_EQ(l.GetCount(), 0);
  EXPECT_TRUE(l.Tisknout);
  EXPECT_EQ(l.LabHodnoty[3], 55.0);
  EXPECT_EQ(l.ParamSet, velt::zemina_sets::Pile());
}

TEST(QLZeminaList, StreamIsByteExact) {
  // The two soils differ in their material model, so the counts by model below tell them apart.
  const Bytes stored = ListBytes({SoilBytes(12), SoilBytes(12, 4)});
  TMemoryStream s;
  Fill(s, stored);
  auto l = velt::ReadObjectAs<TQLZeminaList>(s, 0);
  ASSERT_TRUE(l);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  ASSERT_EQ(l->GetCount(), 2);
  EXPECT_EQ(l->GetZemina(2)->MaterModel, 4);
  EXPECT_EQ(l->CountByModel(1), 1);
  EXPECT_EQ(l->CountByModel(4), 1);
  EXPECT_EQ(l->CountByModel(0), 0);
  EXPECT_EQ(l->Rezerva, 7);
  EXPECT_EQ(l->LabHodnoty[5], 24.0);
  EXPECT_EQ(l->TridaZeminy, 12);
  EXPECT_EQ(l->TypDeformace, 2);
  // Byte 0 is 0x9F, which sets bits 0 to 4 and 7; byte 1 is 0x11, which sets bits 8 and 12.
  EXPECT_TRUE(l->ParamSet.Has(0));
  EXPECT_TRUE(l->ParamSet.Has(4));
  EXPECT_FALSE(l->ParamSet.Has(5));
  EXPECT_TRUE(l->ParamSet.Has(7));
  EXPECT_TRUE(l->ParamSet.Has(8));
  EXPECT_TRUE(l->ParamSet.Has(12));
  EXPECT_FALSE(l->Tisknout);

  TMemoryStream out;
  WriteObject(out, l.get(), 0);
  EXPECT_EQ(Contents(out), stored.data);
}

TEST(QLZeminaList, DamagedListsAreRefused) {
  TMemoryStream s;
  Bytes wide_set = ListBytes({});
  // Cuts off the set and the print flag, 4 + 6 + 1 = 11 bytes, so that they can be written again
  // with a set of seven bytes.
  wide_set.data.erase(wide_set.data.end() - 11, wide_set.data.end());
  wide_set.i32(7).hex({1, 2, 3, 4, 5, 6, 7}).u8(1);
  Fill(s, wide_set);
  EXPECT_THROW(ReadObject(s, 0), EReadError);

  Bytes newer = ListBytes({});
  // The list's version sits after the empty collection: name, root version, version, count,
  // capacity, base index.
  newer.data[4 + 13 + 4 * 5] = 1;
  // The name has 13 letters. Together with its length and five integers it puts the version at
  // offset 37.
  Fill(s, newer);
  EXPECT_THROW(ReadObject(s, 0), EVeltNovejsiVerzeDat);

  // A list whose item is not a soil.
  Bytes foreign;
  // The count says one item, and the item's class name is that of the list itself.
  foreign.str("TQLZeminaList").i32(0).i32(0).i32(1).i32(1).str("TQLZeminaList");
  Fill(s, foreign);
  EXPECT_ANY_THROW(ReadObject(s, 0));

  // Soils are numbered from 1 wherever they are named: a list numbered otherwise is refused.
  for (std::int32_t base : {0, 2}) {
    Bytes other = ListBytes({SoilBytes(12)});
    TMemoryStream good;
    Fill(good, other);
    // Goes through a good list that is changed and written again, so apart from the base index
    // there is nothing in it for the reader to object to.
    auto list = velt::ReadObjectAs<TQLZeminaList>(good, 0);
    ASSERT_TRUE(list);
    list->SetBaseIndex(base);
    TMemoryStream out;
    WriteObject(out, list.get(), 0);
    out.SetPosition(0);
    EXPECT_THROW(ReadObject(out, 0), EReadError) << base;
  }

  TQLZeminaList l;
  // Numbering starts at 1, but in an empty list even 1 is out of range and must throw.
  EXPECT_THROW(l.GetItem(1), EVeltException);
}

TEST(ZeminaParamSet, ProgramSetsMatchTheirTables) {
  const ZeminaParamSet fe = velt::zemina_sets::FiniteElements();
  for (int bit : {0, 1, 2, 3, 4, 7, 8, 12, 21, 23, 35}) EXPECT_TRUE(fe.Has(bit)) << bit;
  for (int bit : {5, 6, 9, 13, 22, 34, 36, 41, 47}) EXPECT_FALSE(fe.Has(bit)) << bit;
  // Bit n sits in byte n div 8 at n mod 8: bit 35 is bit 3 of byte 4.
  EXPECT_EQ(fe.Bytes[4], 0x08);
  EXPECT_EQ(fe.Bytes[0], 0x9F);
  EXPECT_TRUE(velt::zemina_sets::Tunnel().Has(41));
  // Bit 41 is bit 1 of byte 5, since 41 = 5 · 8 + 1.
  EXPECT_EQ(velt::zemina_sets::Tunnel().Bytes[5], 0x02);
  EXPECT_TRUE(ZeminaParamSet{}.Empty());
  // Six bytes hold bits 0 to 47, so 48 lies past the end and must answer false without reading
  // there.
  EXPECT_FALSE(ZeminaParamSet{}.Has(48));
}

}  // namespace

namespace {

TEST(QLZeminaList, EveryTruncationIsARefusalNotACrash) {
  // An old and a current record, so that cuts fall inside both layouts, among the list's own
  // fields and, with the longest cut, just before the final print flag.
  const Bytes whole = ListBytes({SoilBytes(12), SoilBytes(3)});
  for (std::size_t n = 0; n < whole.data.size(); ++n) {
    Bytes cut;
    cut.raw(whole.data.data(), n);
    TMemoryStream s;
    Fill(s, cut);
    // The common base class is enough here: depending on where the cut falls, the refusal may be
    // of a different kind.
    EXPECT_THROW(ReadObject(s, 0), Exception) << n;
  }
}

}  // namespace

namespace {

namespace sets = velt::zemina_sets;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A list that Make fills, stored and read back: "" when the reader takes it, else the reader's
// account of what it refused.
std::string ReadBackListAccount(const std::function<void(TQLZeminaList&)>& Make) {
  // Only EReadError is turned into text. Another exception leaves the function and fails the test,
  // so a refusal of the wrong kind is not taken for the right one.
  TQLZeminaList list;
  Make(list);
  TMemoryStream s;
  WriteObject(s, &list, 0);
  s.SetPosition(0);
  try {
    velt::ReadObjectAs<TQLZeminaList>(s, 0);
    return "";
  } catch (const EReadError& e) {
    return e.what();
  }
}

// The same, with the account put as the one refusal it is, whatever value it names.
std::string ReadBackList(const std::function<void(TQLZeminaList&)>& Make) {
  return velt::test::AsReadError(ReadBackListAccount(Make));
}

// A list of parameter set Set holding one soil that Make gives its values, stored and read back:
// the reader's account (Account), or the refusal as one (ReadBack).
std::function<void(TQLZeminaList&)> OneSoil(const ZeminaParamSet& Set, const std::function<void(TQLZemina&)>& Make) {
  // Set and Make are captured by value because the function returned here is called after OneSoil
  // has ended. The set is stored with the list, which is how the reader knows what to ask of the
  // soil.
  return [Set, Make](TQLZeminaList& List) {
    List.ParamSet = Set;
    auto* soil = new TQLZemina;
    Make(*soil);
    List.Add(soil);
  };
}
std::string ReadBack(const ZeminaParamSet& Set, const std::function<void(TQLZemina&)>& Make) {
  return ReadBackList(OneSoil(Set, Make));
}
std::string Account(const ZeminaParamSet& Set, const std::function<void(TQLZemina&)>& Make) {
  return ReadBackListAccount(OneSoil(Set, Make));
}

// Whether Account is a reader's account naming Caption.
testing::AssertionResult Names(const std::string& Account, const std::string& Caption) {
  // The message must begin with this prefix, not merely contain it, and must name the field.
  if (Account.rfind("Chyba čtení: ", 0) == 0 && Account.find(Caption) != std::string::npos)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "\"" << Account << "\" does not name " << Caption;
}

using Choice = void (*)(TQLZemina&);
// Leaves the soil as constructed: cohesionless, uplift of 10, Edef entered, material model 4. The
// functions below each change the choice that brings another field into play.
void Soil(TQLZemina&) {}
void Cohesive(TQLZemina& Z) { Z.SetNesoudrzna(false); }
void FromPorosity(TQLZemina& Z) { Z.SetVztlak10(false); }
void Rock(TQLZemina& Z) { Z.SetHornina(true); }
void EoedEntered(TQLZemina& Z) { Z.SetZadavatEoed(true); }
void Foliated(TQLZemina& Z) {
  // The friction angle is set together with the flag, so that a case about another foliation field
  // does not depend on what the angle was before.
  Z.SetFoliace(true);
  Z.UhelVnitrTreniProFoliaci = 25;
}
void Rigid(TQLZemina& Z) { Z.SetTuheTeleso(true); }
void Elastic(TQLZemina& Z) { Z.MaterModel = 0; }
void MohrCoulomb(TQLZemina& Z) { Z.MaterModel = 1; }
void ModifiedElastic(TQLZemina& Z) { Z.MaterModel = 4; }
void CamClay(TQLZemina& Z) { Z.MaterModel = 3; }
void CamClayKoProcedure(TQLZemina& Z) {
  Z.MaterModel = 3;
  // Makes the preconsolidation pressure of exactly 1 acceptable and brings OCR into the check.
  Z.StandardniVypocet = false;
}
void KoGiven(TQLZemina& Z) { Z.KoProVypocetGeostatNapjatosti = true; }

// Each parameter a set asks for on entry, with the soil's choices that make the dialog ask for it,
// and the range the dialog's field takes (by hand from its entry): no number, an infinity and one
// step beyond either bound are refused on opening, the bounds themselves taken (an excluded least
// value refused, the next number above it taken).
TEST(QLZeminaListReader, RefusesEveryValueTheSoilDialogWouldRefuse) {
  // Choose puts the soil into the state in which Field is asked for. MinTaken false means that the
  // range is open at its lower end: a unit weight of 0 is refused, while the smallest number above
  // 0 is taken.
  const struct {
    const char* Name;
    ZeminaParamSet Set;
    Choice Choose;
    double TQLZemina::*Field;
    double Min, Max;
    bool MinTaken;
  } cases[] = {
      {"fi", sets::EarthPressure(), Soil, &TQLZemina::fi, 0.01, 80, true},
      {"c", sets::EarthPressure(), Soil, &TQLZemina::c, 0, 10000, true},
      {"delta", sets::EarthPressure(), Soil, &TQLZemina::delta, 0, 60, true},
      {"ny of a cohesive soil", sets::EarthPressure(), Cohesive, &TQLZemina::ny, 0.05, 0.49, true},
      {"gama", sets::EarthPressure(), Soil, &TQLZemina::gama, 0, 100, false},
      {"gama_sat", sets::EarthPressure(), Soil, &TQLZemina::gama_sat, 0, 100, true},
      {"porosity", sets::EarthPressure(), FromPorosity, &TQLZemina::Porovitost, 0, 1, true},
      {"gama_sk", sets::EarthPressure(), FromPorosity, &TQLZemina::gama_sk, 10, 50, true},
      {"delta_a", sets::SheetingCheck(), Soil, &TQLZemina::delta_a, -60, 60, true},
      {"delta_p", sets::SheetingCheck(), Soil, &TQLZemina::delta_p, -60, 60, true},
      {"m", sets::Settlement(), Soil, &TQLZemina::m, 0, 0.5, true},
      {"sigma_c of a rock", sets::SpreadFooting(), Rock, &TQLZemina::sigma_c, 0.01, 10000, true},
      {"Edef", sets::Pile(), Soil, &TQLZemina::Edef, 0.05, 1e6, true},
      {"Eoed entered", sets::Pile(), EoedEntered, &TQLZemina::Eoed, 0.05, 1e6, true},
      {"ny", sets::Pile(), Soil, &TQLZemina::ny, 0.05, 0.49, true},
      {"foliation start", sets::SlopeStability(), Foliated, &TQLZemina::PocatSklonProFoliaci, -90, 90, true},
      {"foliation end", sets::SlopeStability(), Foliated, &TQLZemina::KoncSklonProFoliaci, -90, 90, true},
      {"foliation fi", sets::SlopeStability(), Foliated, &TQLZemina::UhelVnitrTreniProFoliaci, 0.01, 80, true},
      {"foliation c", sets::SlopeStability(), Foliated, &TQLZemina::SoudrznostProFoliaci, 0, 500, true},
      {"bulking factor", sets::Terrain(), Soil, &TQLZemina::SoucNakypreni, 0, 100, false},
      {"rigid body gama", sets::RigidBodies(), Rigid, &TQLZemina::gama, 0, 100, false},
      {"elastic E", sets::FiniteElements(), Elastic, &TQLZemina::E_Pruznosti, 0, 1e6, false},
      {"elastic gama", sets::Tunnel(), Elastic, &TQLZemina::gama, 0, 100, false},
      {"elastic ny", sets::FiniteElements(), Elastic, &TQLZemina::ny, 0.05, 0.49, true},
      {"Mohr-Coulomb fi", sets::FiniteElements(), MohrCoulomb, &TQLZemina::fi, 0.01, 80, true},
      {"Mohr-Coulomb c", sets::FiniteElements(), MohrCoulomb, &TQLZemina::c, 0, 10000, true},
      {"Mohr-Coulomb dilatancy", sets::FiniteElements(), MohrCoulomb, &TQLZemina::UhelDilatance, 0, 1e15, true},
      {"modified elastic Edef", sets::FiniteElements(), ModifiedElastic, &TQLZemina::Edef, 0.05, 1e6, true},
      {"Cam clay K", sets::FiniteElements(), CamClay, &TQLZemina::ObjemovyModulK, 0, 1e6, false},
      {"Cam clay kappa", sets::FiniteElements(), CamClay, &TQLZemina::ModifIndexBobtnani, 0, 1e15, true},
      {"Cam clay lambda", sets::FiniteElements(), CamClay, &TQLZemina::ModifIndexStlac, 0, 1e15, true},
      {"Cam clay e0", sets::FiniteElements(), CamClay, &TQLZemina::PocatCisloPorovitosti, 0, 1, true},
      {"Cam clay M", sets::FiniteElements(), CamClay, &TQLZemina::SmerniceKritCary, 0, 1e15, true},
      {"Cam clay Pc, standard", sets::FiniteElements(), CamClay, &TQLZemina::PredkonsolTlak, 1, 1e15, false},
      {"Cam clay Pc, Ko procedure", sets::FiniteElements(), CamClayKoProcedure, &TQLZemina::PredkonsolTlak, 1, 1e15, true},
      {"Cam clay OCR, Ko procedure", sets::FiniteElements(), CamClayKoProcedure, &TQLZemina::OCR, 1, 1e15, true},
      {"thermal expansion", sets::Tunnel(), Elastic, &TQLZemina::Alfat, 0, 1e15, false},
      {"Ko given", sets::FiniteElements(), KoGiven, &TQLZemina::SoucBocnihoTlakuKo, 0, 4, false},
  };
  const std::string refused = "Chyba při čtení souboru!";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto read = [&](double Value) {
      return ReadBack(c.Set, [&](TQLZemina& Z) {
        // Choose runs first because it may set the very field under test: Foliated gives the
        // friction angle 25, which would otherwise overwrite the value.
        c.Choose(Z);
        Z.*c.Field = Value;
      });
    };
    // nextafter gives the neighbouring representable number, so the limits are checked as closely
    // as a double allows; even a tolerance of the smallest step would show.
    for (double value : {kNaN, kInf, -kInf, std::nextafter(c.Min, -kInf), std::nextafter(c.Max, kInf)}) {
      EXPECT_EQ(read(value), refused) << value;
      // Named as the soil dialog captions the field.
      EXPECT_TRUE(Names(Account(c.Set, [&](TQLZemina& Z) {
                          c.Choose(Z);
                          Z.*c.Field = value;
                        }),
                        velt::ZeminaFieldCaption(c.Field)))
          << value;
    }
    // For the preconsolidation pressure this is where the two computations part: 1 is refused
    // under the standard one and taken under the Ko procedure.
    EXPECT_EQ(read(c.Min), c.MinTaken ? "" : refused) << "the least value";
    EXPECT_EQ(read(std::nextafter(c.Min, kInf)), "") << "just above the least value";
    EXPECT_EQ(read(c.Max), "") << "the greatest value";
  }
}

// The laboratory values the manual classification dialog keeps in the list: f, s and g in percent
// (0 to 100), wL, wP, w, Cu and Cc from 0 to 10^6.
TEST(QLZeminaListReader, RefusesALaboratoryValueTheClassificationWouldRefuse) {
  const std::string refused = "Chyba při čtení souboru!";
  for (std::size_t i = 0; i < 8; ++i) {
    // The first three values are percentages, the other five share the wider limit.
    const double max = i < 3 ? 100 : 1e6;
    const auto read = [&](double Value) { return ReadBackList([&](TQLZeminaList& List) { List.LabHodnoty[i] = Value; }); };
    for (double value : {kNaN, kInf, -kInf, std::nextafter(0.0, -kInf), std::nextafter(max, kInf)})
      EXPECT_EQ(read(value), refused) << i << " " << value;
    for (double value : {0.0, max}) EXPECT_EQ(read(value), "") << i << " " << value;
  }
}

// What a set does not ask for, or the soil's choices leave disabled, keeps its default or what
// another program or older data gave it: the programs save such jobs, and they open again.
TEST(QLZeminaListReader, TakesWhatTheDialogLeavesAsItIs) {
  // Each value lies outside the range its field has when it is asked for, or belongs to a field
  // that is not asked for at all. A fi of 89 is above the limit of 80, for example, but passes in
  // a rigid body.
  const struct {
    const char* Name;
    ZeminaParamSet Set;
    Choice Choose;
    double TQLZemina::*Field;
    double Value;
  } cases[] = {
      {"a rigid body's friction", sets::RigidBodies(), Rigid, &TQLZemina::fi, 89},
      {"ny of a cohesionless soil", sets::EarthPressure(), Soil, &TQLZemina::ny, 0.6},
      {"gama_sat with uplift from porosity", sets::EarthPressure(), FromPorosity, &TQLZemina::gama_sat, 150},
      {"porosity with uplift of 10", sets::EarthPressure(), Soil, &TQLZemina::Porovitost, 2},
      {"delta_a where the set has none", sets::EarthPressure(), Soil, &TQLZemina::delta_a, 99},
      {"sigma_c of a soil", sets::SpreadFooting(), Soil, &TQLZemina::sigma_c, 0},
      {"fi of a rock", sets::SpreadFooting(), Rock, &TQLZemina::fi, 0},
      {"fi where the set has none", sets::Settlement(), Soil, &TQLZemina::fi, 0},
      {"an undrained clay handed over without friction", sets::Pile(), Soil, &TQLZemina::fi, 0},
      {"a Mohr-Coulomb clay without friction", sets::FiniteElements(), MohrCoulomb, &TQLZemina::fi, 0},
      {"Edef when Eoed is entered", sets::Pile(), EoedEntered, &TQLZemina::Edef, 0},
      {"Eoed when Edef is entered", sets::Pile(), Soil, &TQLZemina::Eoed, 0},
      {"foliation fi without foliation", sets::SlopeStability(), Soil, &TQLZemina::UhelVnitrTreniProFoliaci, 0},
      {"fi of an elastic model", sets::FiniteElements(), Elastic, &TQLZemina::fi, 0},
      {"E of Cam clay", sets::FiniteElements(), CamClay, &TQLZemina::E_Pruznosti, 0},
      {"OCR of the standard computation", sets::FiniteElements(), CamClay, &TQLZemina::OCR, 0.5},
      {"Ko not given", sets::FiniteElements(), Elastic, &TQLZemina::SoucBocnihoTlakuKo, 0},
      {"a hardening modulus no page shows", sets::FiniteElements(), MohrCoulomb, &TQLZemina::ModulZpevneni_h_c, -5},
      {"a reserved number", sets::EarthPressure(), Soil, &TQLZemina::Rezerva5, -1e300},
      {"rock-slope program", ZeminaParamSet{}, Soil, &TQLZemina::gama, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadBack(c.Set, [&](TQLZemina& Z) {
                c.Choose(Z);
                Z.*c.Field = c.Value;
              }),
              "")
        << c.Name;
  }
  // A new soil, a new rigid body and a rigid body as the soil dialog stores it, in every set.
  for (const ZeminaParamSet& set :
       {sets::FiniteElements(), sets::Tunnel(), sets::RigidBodies(), sets::SlopeStability(), sets::ReinforcedSlope(),
        sets::EarthPressure(), sets::GravityWall(), sets::SoilNailing(), sets::SheetingCheck(), sets::SheetingDesign(),
        sets::Pile(), sets::Micropile(), sets::SpreadFooting(), sets::Settlement(), sets::ExcavationSettlement(),
        sets::SoilTypes(), sets::Terrain(), ZeminaParamSet{}}) {
    // A soil just created must be storable under each of these sets, otherwise a job saved
    // straight after adding one could not be opened again.
    EXPECT_EQ(ReadBack(set, Soil), "");
    EXPECT_EQ(ReadBack(set, [](TQLZemina& Z) {
                Z.SetTuheTeleso(true);
                // 89 is beyond the limit of 80 for fi, and 10000 is the greatest cohesion allowed;
                // neither may keep a rigid body from being read.
                Z.fi = 89;
                Z.c = 10000;
              }),
              "");
  }
}

// No number the record stores, reserved and derived ones included, is ever anything but a finite
// number, and no choice lies off its list: whatever the set, the record alone refuses them.
TEST(QLZeminaReader, RefusesANumberThatIsNoneAndAChoiceOffItsList) {
  // A real field added to the record belongs in this array too, as the test finds the fields only
  // through it.
  double TQLZemina::*const numbers[] = {
      &TQLZemina::fi, &TQLZemina::c, &TQLZemina::Edef, &TQLZemina::delta_a, &TQLZemina::Eoed, &TQLZemina::ny,
      &TQLZemina::delta_p, &TQLZemina::gama, &TQLZemina::sigma_c, &TQLZemina::m, &TQLZemina::gama_sk,
      &TQLZemina::Porovitost, &TQLZemina::gama_su, &TQLZemina::gama_sat, &TQLZemina::Rezerva1, &TQLZemina::Rezerva2,
      &TQLZemina::Rezerva3, &TQLZemina::PocatSklonProFoliaci, &TQLZemina::KoncSklonProFoliaci,
      &TQLZemina::SoudrznostProFoliaci, &TQLZemina::UhelVnitrTreniProFoliaci, &TQLZemina::Rezerva4,
      &TQLZemina::Rezerva5, &TQLZemina::Rezerva6, &TQLZemina::Rezerva7, &TQLZemina::Rezerva8, &TQLZemina::Rezerva9,
      &TQLZemina::SoucNakypreni, &TQLZemina::delta, &TQLZemina::PocatCisloPorovitosti, &TQLZemina::Rezerva12,
      &TQLZemina::Rezerva13, &TQLZemina::Rezerva14, &TQLZemina::UhelDilatance, &TQLZemina::ModulZpevneni_h_c,
      &TQLZemina::ModulZpevneni_h_fi, &TQLZemina::ModifIndexBobtnani, &TQLZemina::ModifIndexStlac,
      &TQLZemina::Rezerva21, &TQLZemina::Rezerva22, &TQLZemina::OCR, &TQLZemina::SmerniceKritCary,
      &TQLZemina::Rezerva23, &TQLZemina::E_Pruznosti, &TQLZemina::SoucBocnihoTlakuKo, &TQLZemina::PredkonsolTlak,
      &TQLZemina::Alfat, &TQLZemina::ObjemovyModulK};
  const std::string refused = "Chyba při čtení souboru!";
  for (std::size_t i = 0; i < std::size(numbers); ++i) {
    for (double value : {kNaN, kInf, -kInf}) {
      // The empty set asks for no parameter, so no range applies and the refusal can come only
      // from the check that a number is finite.
      EXPECT_EQ(ReadBack(ZeminaParamSet{}, [&](TQLZemina& Z) { Z.*numbers[i] = value; }), refused)
          << "number " << i << " " << value;
      // A soil value that is no number is refused naming the value, as every other refusal does.
      EXPECT_TRUE(Names(Account(ZeminaParamSet{}, [&](TQLZemina& Z) { Z.*numbers[i] = value; }),
                        velt::ZeminaFieldCaption(numbers[i])))
          << "number " << i << " " << value;
    }
  }
  const struct {
    // Choices are indexes from 0 to Last. The loop below tries the nearest value outside on each
    // side and then the two ends themselves; the material model, for example, refuses -1 and 6 and
    // takes 0 and 5.
    std::int32_t TQLZemina::*Field;
    std::int32_t Last;
    const char* Caption;
  } choices[] = {{&TQLZemina::MaterModel, 5, "materiálový model"},
                 {&TQLZemina::VelikostZrn_d50, 6, "velikost zrn d50"},
                 {&TQLZemina::ChemizmusProstredi, 2, "chemizmus prostředí pH"},
                 {&TQLZemina::DeviatorovaRovina, 2, "deviátorová rovina"},
                 {&TQLZemina::TypZeminy, 2, "typ zeminy"},
                 {&TQLZemina::TypOCR, 2, "typ OCR"},
                 {&TQLZemina::TypZrn, 3, "typ zrn"}};
  for (const auto& c : choices) {
    for (std::int32_t value : {-1, c.Last + 1}) {
      EXPECT_EQ(ReadBack(ZeminaParamSet{}, [&](TQLZemina& Z) { Z.*c.Field = value; }), refused) << c.Last << " " << value;
      EXPECT_TRUE(Names(Account(ZeminaParamSet{}, [&](TQLZemina& Z) { Z.*c.Field = value; }), c.Caption));
    }
    for (std::int32_t value : {0, c.Last}) EXPECT_EQ(ReadBack(ZeminaParamSet{}, [&](TQLZemina& Z) { Z.*c.Field = value; }), "");
  }
}

}  // namespace
