#include "QL_Zeminy.h"

#include "WRStream.h"

#include "../../framework/ByteFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The bytes of a stored soil record of the given version, written from the layout. Reals carry
// distinct values (1001.5, 1002.5, ... in stream order of the real fields), integers 2001, 2002,
// ... and the reserved Booleans false, so that a field read into the wrong place shows.
struct SoilFixture {
  Bytes bytes;
  double next_real = 1000.5;
  std::int32_t next_int = 2000;

  double Real() { return next_real += 1; }
  std::int32_t Int() { return ++next_int; }
};

Bytes SoilBytes(std::int32_t version, std::int32_t mater_model = 1, double e_pruznosti = 40.0) {
  SoilFixture f;
  Bytes& b = f.bytes;
  b.str("TQLZemina").i32(0).i32(version);
  b.i32(1).u8(0x2B);  // Priznaky: bits 0, 1, 3, 5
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
  EXPECT_EQ(z.Priznaky, 0x05 | 0x08 | 0x10 | 0x80);
  z.SetNesoudrzna(false);
  z.SetTuheTeleso(false);
  EXPECT_EQ(z.Priznaky, 0x04 | 0x08 | 0x10);
}

TEST(QLZemina, Version12ReadsEveryFieldAndWritesTheSameBytes) {
  const Bytes stored = SoilBytes(12);
  auto z = ReadSoil(stored);
  ASSERT_TRUE(z);
  EXPECT_EQ(z->Priznaky, 0x2B);
  EXPECT_EQ(z->Nazev, "Hlina červená");
  EXPECT_EQ(z->fi, 1001.5);
  EXPECT_EQ(z->Rezerva9, 1027.5);
  EXPECT_EQ(z->Rezerva11, 2002);
  EXPECT_EQ(z->Barva, 0x00336699);
  EXPECT_EQ(z->Vzorek, "JIL");
  EXPECT_EQ(z->SoucNakypreni, 1028.5);
  EXPECT_EQ(z->Rezerva19, 2007);
  EXPECT_EQ(z->MaterModel, 1);
  EXPECT_FALSE(z->Rezerva20);
  EXPECT_EQ(z->SmerniceKritCary, 1042.5);
  EXPECT_EQ(z->VelikostZrn_d50, 5);
  EXPECT_EQ(z->Rezerva23, 1043.5);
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
  EXPECT_EQ(Contents(out), stored.data);
}

TEST(QLZemina, Version0ReadsWithTheFixedValuesOfMissingFields) {
  auto z = ReadSoil(SoilBytes(0));
  ASSERT_TRUE(z);
  EXPECT_EQ(z->Edef, 1003.5);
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
  newer.data[4 + 9 + 4] = 13;  // the record's own version
  Fill(s, newer);
  EXPECT_THROW(
      {
        try {
          ReadObject(s, 0);
        } catch (const EVeltNovejsiVerzeDat& e) {
          EXPECT_NE(std::string(e.what()).find("TQLZemina"), std::string::npos);
          throw;
        }
      },
      EVeltNovejsiVerzeDat);

  Bytes wide = Bytes().str("TQLZemina").i32(0).i32(12).i32(2).u8(1).u8(0);
  Fill(s, wide);
  EXPECT_THROW(ReadObject(s, 0), EReadError);
}

TEST(QLZemina, FlagSetStoredWithoutBytesLeavesTheFlagsClear) {
  Bytes b = SoilBytes(12);
  // Replace "count 1, byte 0x2B" by "count 0".
  const std::size_t at = 4 + 9 + 4 + 4;
  b.data.erase(b.data.begin() + at, b.data.begin() + at + 5);
  const std::int32_t zero = 0;
  b.data.insert(b.data.begin() + at, reinterpret_cast<const std::uint8_t*>(&zero),
                reinterpret_cast<const std::uint8_t*>(&zero) + 4);
  auto z = ReadSoil(b);
  ASSERT_TRUE(z);
  EXPECT_EQ(z->Priznaky, 0);
}

TEST(QLZemina, CloneCopiesEveryField) {
  auto z = ReadSoil(SoilBytes(12));
  std::unique_ptr<TVeltObject> copy = z->Clone(0);
  TMemoryStream a, b;
  WriteObject(a, z.get(), 0);
  WriteObject(b, copy.get(), 0);
  EXPECT_EQ(Contents(a), Contents(b));
}

// Derived values worked by hand from the formulas of earth pressure at rest (Ko = ny/(1-ny)),
// its inverse (ny = Ko/(1+Ko)), the submerged unit weight and the oedometric modulus
// Eoed = Edef / (1 - 2 ny^2/(1-ny)).
TEST(QLZemina, DerivedValues) {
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
  EXPECT_NEAR(TQLZemina().GetKo(), 0.428571428571, 1e-12);

  struct Uplift {
    bool vztlak10;
    double gama_sat, porovitost, gama_sk, expected;
  };
  const Uplift uplifts[] = {
      {true, 21.0, 0.4, 26.0, 11.0},
      {true, 9.5, 0.4, 26.0, 0.001},  // never negative
      {true, 10.0, 0.0, 0.0, 0.001},
      {false, 21.0, 0.4, 26.0, 9.6},  // 0.6 * 16
      {false, 0.0, 0.0, 25.0, 15.0},
  };
  for (const Uplift& u : uplifts) {
    TQLZemina z;
    z.SetVztlak10(u.vztlak10);
    z.gama_sat = u.gama_sat;
    z.Porovitost = u.porovitost;
    z.gama_sk = u.gama_sk;
    const double before = z.gama_su;
    EXPECT_NEAR(z.CalcGamaSu(), u.expected, 1e-12);
    EXPECT_EQ(z.gama_su, before);  // a query leaves the record as it was
  }

  // ny = 0.3: 1 - 2*0.09/0.7 = 0.742857...; Edef 25 gives Eoed 33.653846...
  TQLZemina z;
  z.ny = 0.3;
  z.Edef = 25;
  EXPECT_NEAR(z.CalcEoed(), 33.6538461538, 1e-9);
  z.Eoed = 33.6538461538461538;
  EXPECT_NEAR(z.CalcEdef(), 25.0, 1e-12);
  z.ny = 0;
  z.Eoed = 12;
  EXPECT_EQ(z.CalcEdef(), 12);
}

// The list's own level after the collection level, written from the layout.
Bytes ListBytes(const std::vector<Bytes>& soils) {
  Bytes b;
  b.str("TQLZeminaList").i32(0);
  b.i32(0).i32(static_cast<std::int32_t>(soils.size())).i32(static_cast<std::int32_t>(soils.size()));
  for (const Bytes& s : soils) b.append(s);
  b.i32(1);  // base index
  b.i32(0);  // the list's version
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
  l.Clear();
  EXPECT_EQ(l.GetCount(), 0);
  EXPECT_TRUE(l.Tisknout);
  EXPECT_EQ(l.LabHodnoty[3], 55.0);
  EXPECT_EQ(l.ParamSet, velt::zemina_sets::Pile());
}

TEST(QLZeminaList, StreamIsByteExact) {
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
  wide_set.data.erase(wide_set.data.end() - 11, wide_set.data.end());
  wide_set.i32(7).hex({1, 2, 3, 4, 5, 6, 7}).u8(1);
  Fill(s, wide_set);
  EXPECT_THROW(ReadObject(s, 0), EReadError);

  Bytes newer = ListBytes({});
  // The list's version sits after the empty collection: name, root version, version, count,
  // capacity, base index.
  newer.data[4 + 13 + 4 * 5] = 1;
  Fill(s, newer);
  EXPECT_THROW(ReadObject(s, 0), EVeltNovejsiVerzeDat);

  // A list whose item is not a soil.
  Bytes foreign;
  foreign.str("TQLZeminaList").i32(0).i32(0).i32(1).i32(1).str("TQLZeminaList");
  Fill(s, foreign);
  EXPECT_ANY_THROW(ReadObject(s, 0));

  // Soils are numbered from 1 wherever they are named: a list numbered otherwise is refused.
  for (std::int32_t base : {0, 2}) {
    Bytes other = ListBytes({SoilBytes(12)});
    TMemoryStream good;
    Fill(good, other);
    auto list = velt::ReadObjectAs<TQLZeminaList>(good, 0);
    ASSERT_TRUE(list);
    list->SetBaseIndex(base);
    TMemoryStream out;
    WriteObject(out, list.get(), 0);
    out.SetPosition(0);
    EXPECT_THROW(ReadObject(out, 0), EReadError) << base;
  }

  TQLZeminaList l;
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
  EXPECT_EQ(velt::zemina_sets::Tunnel().Bytes[5], 0x02);
  EXPECT_TRUE(ZeminaParamSet{}.Empty());
  EXPECT_FALSE(ZeminaParamSet{}.Has(48));
}

}  // namespace

namespace {

TEST(QLZeminaList, EveryTruncationIsARefusalNotACrash) {
  const Bytes whole = ListBytes({SoilBytes(12), SoilBytes(3)});
  for (std::size_t n = 0; n < whole.data.size(); ++n) {
    Bytes cut;
    cut.raw(whole.data.data(), n);
    TMemoryStream s;
    Fill(s, cut);
    EXPECT_THROW(ReadObject(s, 0), Exception) << n;
  }
}

}  // namespace
