// The reinforcements: the design strength over every material type, service life, grain-size and
// environment class against the factor tables written out here; the list's order by height; the
// stored form of a layer and of the list.

#include "Veriza_Verizay.h"

#include "ByteFixture.h"
#include "ComUtils.h"
#include "HestrovTestSupport.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace hestrovtest;

// The factor tables, row by row as the design guidance gives them.
// Service life 7, 60 (70) and 120 years by type.
double LifeFactor(int Type, int Life) {
  const std::array<std::array<double, 3>, 8> l{{{1.5, 1.7, 2.0},
                                                {1.5, 1.7, 2.0},
                                                {1.5, 2.25, 2.7},
                                                {1.5, 2.25, 2.7},
                                                {3.0, 4.5, 5.4},
                                                {3.0, 4.5, 5.4},
                                                {3.0, 4.5, 5.4},
                                                {3.0, 4.5, 5.4}}};
  return l[Type][Life];
}

// pH classes acid, neutral, alkaline.
double EnvironmentFactor(int Type, int Ph) {
  if (Ph == 0) return 1.1;
  if (Ph == 2 && Type <= 3) return 1.15;
  return 1.0;
}

// d50 classes 0 to 6 by type; the first two types depend on the strength.
double GrainFactor(int Type, int Grain, double Rt) {
  const std::array<double, 7> fortracWeak{1.1, 1.1, 1.15, 1.3, 1.2, 1.3, 1.4};
  const std::array<double, 7> fortracStrong{1.05, 1.05, 1.1, 1.3, 1.1, 1.3, 1.4};
  const std::array<double, 7> stabilenkaWeak{1.1, 1.17, 1.35, 1.4, 1.35, 1.4, 1.5};
  const std::array<double, 7> stabilenkaStrong{1.1, 1.1, 1.14, 1.4, 1.14, 1.4, 1.5};
  const std::array<double, 7> pesGrid{1.1, 1.17, 1.22, 1.33, 1.28, 1.33, 1.45};
  const std::array<double, 7> pesTextile{1.1, 1.22, 1.28, 1.4, 1.33, 1.4, 1.5};
  const std::array<double, 7> ppGrid{1.1, 1.1, 1.15, 1.3, 1.2, 1.3, 1.4};
  const std::array<double, 7> textile{1.1, 1.1, 1.2, 1.35, 1.25, 1.35, 1.45};
  switch (Type) {
    case 0: return (Rt > 35 ? fortracStrong : fortracWeak)[Grain];
    case 1: return (Rt > 300 ? stabilenkaStrong : stabilenkaWeak)[Grain];
    case 2: return pesGrid[Grain];
    case 3: return pesTextile[Grain];
    case 4: return ppGrid[Grain];
    default: return textile[Grain];
  }
}

TEST(ReinforcementStrength, EveryTypeLifeGrainAndEnvironment) {
  for (double rt : {30.0, 100.0, 400.0})
    for (int type = 0; type < 8; ++type)
      for (int life = 0; life < 3; ++life)
        for (int grain = 0; grain < 7; ++grain)
          for (int ph = 0; ph < 3; ++ph) {
            std::unique_ptr<TVerizaMaterial> m(Material(rt, type, life));
            std::unique_ptr<TQLZemina> soil(Soil(30, 0, 20, 20, grain, ph));
            const double expected =
                rt / (LifeFactor(type, life) * GrainFactor(type, grain, rt) * EnvironmentFactor(type, ph));
            EXPECT_NEAR(DesignStrength(*m, soil.get()), expected, 1e-12)
                << "Rt " << rt << " type " << type << " life " << life << " d50 " << grain << " pH " << ph;
          }
}

TEST(ReinforcementStrength, StrictStrengthLimitsAndSpecialRows) {
  std::unique_ptr<TQLZemina> fine(Soil(30, 0, 20, 20, 0, 1));
  // Type 0, 120 years (L 2.0), neutral: Rt 35 takes G 1.1, 35.01 already 1.05.
  EXPECT_NEAR(DesignStrength(*std::unique_ptr<TVerizaMaterial>(Material(35)), fine.get()), 35 / (2.0 * 1.1), 1e-12);
  EXPECT_NEAR(DesignStrength(*std::unique_ptr<TVerizaMaterial>(Material(35.01)), fine.get()), 35.01 / (2.0 * 1.05),
              1e-12);
  // Type 1 at d50 class 1: 300 is not above 300.
  std::unique_ptr<TQLZemina> silt(Soil(0, 0, 0, 0, 1, 1));
  EXPECT_NEAR(DesignStrength(*std::unique_ptr<TVerizaMaterial>(Material(300, 1)), silt.get()), 300 / (2.0 * 1.17), 1e-12);
  // A type-6 geogrid takes the geotextile row (d50 class 2: 1.2, where type 4 has 1.15).
  std::unique_ptr<TQLZemina> gravel(Soil(30, 0, 20, 20, 2, 1));
  EXPECT_NEAR(DesignStrength(*std::unique_ptr<TVerizaMaterial>(Material(50, 6, 0)), gravel.get()), 50 / (3.0 * 1.2),
              1e-12);
  EXPECT_NEAR(DesignStrength(*std::unique_ptr<TVerizaMaterial>(Material(50, 4, 0)), gravel.get()), 50 / (3.0 * 1.15),
              1e-12);
  // Alkaline ground: E 1.0 for types 4 to 7, 1.15 for 0 to 3.
  std::unique_ptr<TQLZemina> alkaline(Soil(30, 0, 20, 20, 2, 2));
  EXPECT_NEAR(DesignStrength(*std::unique_ptr<TVerizaMaterial>(Material(50, 7, 1)), alkaline.get()),
              50 / (4.5 * 1.2 * 1.0), 1e-12);
  EXPECT_NEAR(DesignStrength(*std::unique_ptr<TVerizaMaterial>(Material(50, 3, 1)), alkaline.get()),
              50 / (2.25 * 1.28 * 1.15), 1e-12);
  // No soil at the layer's end: nothing is anchored.
  EXPECT_EQ(DesignStrength(*std::unique_ptr<TVerizaMaterial>(Material(50)), nullptr), 0.0);
  // An unknown type keeps all three factors at 1.
  EXPECT_EQ(DesignStrength(*std::unique_ptr<TVerizaMaterial>(Material(50, 8)), fine.get()), 50.0);
}

TEST(ReinforcementStrength, ClassesOutsideTheTablesAreInternalErrors) {
  std::unique_ptr<TQLZemina> soil(Soil(30, 0, 20));
  EXPECT_THROW(DesignStrength(*std::unique_ptr<TVerizaMaterial>(Material(50, 0, 3)), soil.get()), EVeltException);
  soil->VelikostZrn_d50 = 7;
  EXPECT_THROW(DesignStrength(*std::unique_ptr<TVerizaMaterial>(Material(50, 5, 1)), soil.get()), EVeltException);
}

TEST(ReinforcementList, HighestFirstAndResortedAfterAMove) {
  TQLVerizayList list;
  for (double z : {2.0, 6.0, 4.0}) list.Add(Layer(0, 5, z));
  ASSERT_EQ(list.GetBaseIndex(), 0);
  EXPECT_EQ(list.GetVerizaa(0)->Height(), 6.0);
  EXPECT_EQ(list.GetVerizaa(2)->Height(), 2.0);
  TQLVerizaa* low = list.GetVerizaa(2);
  low->Start.Y = low->End.Y = 8.0;
  list.Resort();
  EXPECT_EQ(list.GetVerizaa(0), low);
}

// The object stream's head: class name, then the base level's version 0.
Bytes Head(const std::string& ClassName) { return std::move(Bytes().str(ClassName).i32(0)); }

TEST(ReinforcementStreams, LayerAndListMatchTheirLayout) {
  TQLVerizaa v;
  v.Flags = 0x05;
  v.Name = "A";
  v.SnapToTerrain = false;
  v.Start = {1, 2};
  v.End = {7, 2};
  v.Rezerva1 = 11;
  v.EffectiveWidth = 0.5;
  v.Rezerva2 = 12;
  v.Rezerva3 = 13;
  v.Rezerva4 = 14;
  v.PullOut = 0.7;
  v.DirectShear = 0.9;
  v.Rezerva5 = 15;
  v.Rezerva6 = 16;
  Bytes layer = Head("TQLVerizaa");
  layer.i32(0).u8(0x05).str("A").u8(0);
  for (double d : {1.0, 2.0, 7.0, 2.0, 11.0, 0.5, 12.0, 13.0, 14.0, 0.7, 0.9, 15.0, 16.0}) layer.f64(d);
  TMemoryStream out;
  WriteObject(out, &v, 0);
  EXPECT_EQ(Contents(out), layer.data);

  // Read back, the reserved values stay as stored; a newer level is refused.
  TMemoryStream in;
  Fill(in, layer);
  auto back = velt::ReadObjectAs<TQLVerizaa>(in, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Rezerva4, 14.0);
  EXPECT_EQ(back->Rezerva6, 16.0);
  EXPECT_EQ(back->Material, nullptr);
  Bytes newer = Head("TQLVerizaa");
  newer.i32(1);
  TMemoryStream bad;
  Fill(bad, newer);
  EXPECT_THROW(ReadObject(bad, 0), EVeltNovejsiVerzeDat);

  TQLVerizayList list;
  list.Add(v.CloneVerizaa().release());
  list.Rezerva = 3;
  list.Tisknout = false;
  TMemoryStream listOut;
  WriteObject(listOut, &list, 0);
  const std::vector<std::uint8_t> written = Contents(listOut);
  // The collection level (count, capacity, items, base index), then reserved and print flag.
  Bytes tail;
  tail.i32(0).i32(3).u8(0);
  ASSERT_GE(written.size(), tail.data.size());
  EXPECT_TRUE(std::equal(tail.data.begin(), tail.data.end(), written.end() - static_cast<long>(tail.data.size())));
  TMemoryStream listIn;
  listIn.WriteBuffer(written.data(), static_cast<std::int32_t>(written.size()));
  listIn.SetPosition(0);
  auto listBack = velt::ReadObjectAs<TQLVerizayList>(listIn, 0);
  ASSERT_TRUE(listBack);
  EXPECT_TRUE(listBack->GetSorted());
  EXPECT_EQ(listBack->GetVerizaa(0)->Rezerva2, 12.0);
}

}  // namespace
