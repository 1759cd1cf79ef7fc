/*
 * Checks the shared set of numbered plate units: their lifetime, number formats, names and the
 * comparison tolerance derived from them. The fixture builds the set before a test and releases it
 * afterwards, and small helpers read one format property or name through the unit's interfaces.
 * Because the units and CompareTolerance are global, a test that changes a format or releases the
 * set works on what the others see too.
 */
#include "DS_Units.h"

#include "FConst.h"
#include "MaterialCatalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velt;
using namespace velt::plate;

com::ComPtr<format::IFloatFormatAttr> FormatOf(units::IFU_Base* q) {
  com::ComPtr<format::IFloatFormatAttr> f;
  EXPECT_EQ(q->GetFormat(f.Put()), com::S_OK);
  return f;
}
std::int32_t Decimals(units::IFU_Base* q) {
  // Starts from -1 so that a getter that writes nothing shows up as an impossible number of
  // decimals.
  std::int32_t d = -1;
  FormatOf(q)->get_DecPlaces(&d);
  return d;
}
double AbsMin(units::IFU_Base* q) {
  double v = -1;
  FormatOf(q)->get_AbsMin(&v);
  return v;
}
bool ExpAlways(units::IFU_Base* q) {
  format::VARIANT_BOOL v = 0;
  FormatOf(q)->get_ExpAlways(&v);
  return format::FromVariantBool(v);
}
std::string Name(units::IFU_Base* q) {
  std::string name;
  q->GetUnitName(&name);
  return name;
}

class PlateUnits : public ::testing::Test {
 protected:
  void SetUp() override {
    // InitPlateUnits overwrites the global CompareTolerance, so the value is saved before it and
    // put back after the release; otherwise the tolerance would leak into later tests.
    saved_ = CompareTolerance;
    InitPlateUnits();
  }
  void TearDown() override {
    DonePlateUnits();
    CompareTolerance = saved_;
  }
  double saved_ = 0;
};

TEST_F(PlateUnits, AllFortyExistUntilTheExit) {
  // Numbers start at 1; 0 and 41 lie just outside the set and give null.
  for (int i = 1; i <= kPlateUnitCount; ++i) EXPECT_NE(PlateUnit(i), nullptr) << i;
  EXPECT_EQ(PlateUnit(0), nullptr);
  EXPECT_EQ(PlateUnit(41), nullptr);
  EXPECT_TRUE(com::ComPtr<units::IFU_Base>(LengthUnit()).As<units::IFU_Delka>());
  DonePlateUnits();
  EXPECT_EQ(LengthUnit(), nullptr);
  DonePlateUnits();  // a second release does nothing
  // Builds the set again, so that TearDown finds the state SetUp left.
  InitPlateUnits();
}

TEST_F(PlateUnits, PreciseLengthHasOneDecimalMoreAndATenthOfTheSmallestValue) {
  com::ComPtr<units::IFU_Base> plain;
  // A newly created length quantity serves as the reference for the format.
  ASSERT_EQ(units::CreateQuantity(units::QuantityClassId(units::Quantity::L), units::IFU_Base::iid(),
                                  plain.PutVoid()),
            com::S_OK);
  EXPECT_EQ(Decimals(PreciseLengthUnit()), Decimals(plain.Get()) + 1);
  EXPECT_DOUBLE_EQ(AbsMin(PreciseLengthUnit()), AbsMin(plain.Get()) / 10);
  EXPECT_EQ(Name(PreciseLengthUnit()), Name(LengthUnit()));
}

TEST_F(PlateUnits, ToleranceFollowsTheLengthDecimals) {
  // 5 * 10^-(d + 1) of the length unit's decimals.
  FormatOf(LengthUnit())->set_DecPlaces(3);
  SetCompareTolerance(FormatOf(LengthUnit()).Get());
  EXPECT_DOUBLE_EQ(CompareTolerance, 0.0005);
  // The new set comes with its own length format, and Init must derive the tolerance from that,
  // not keep 0.0005.
  DonePlateUnits();
  InitPlateUnits();
  std::int32_t d = Decimals(LengthUnit());
  double expected = 5.0;
  // Runs d + 1 times: with d = 3, 5 is divided by 10 four times, giving 0.0005. Repeated division
  // rounds, hence the relative margin below.
  for (int i = 0; i <= d; ++i) expected /= 10;
  EXPECT_NEAR(CompareTolerance, expected, expected * 1e-12);
}

TEST_F(PlateUnits, ExponentFormats) {
  for (int n : {36, 37, 38, 40}) EXPECT_FALSE(ExpAlways(PlateUnit(n))) << n;
  for (int n : {9, 12}) EXPECT_TRUE(ExpAlways(PlateUnit(n))) << n;
  EXPECT_EQ(AbsMin(SectionUnit()), 0.0);
  EXPECT_EQ(Decimals(DesignMomentUnit()), 2);
  EXPECT_DOUBLE_EQ(AbsMin(DesignValueUnit()), 0.0001);
  EXPECT_EQ(Decimals(TemperatureUnit()), 1);
}

TEST_F(PlateUnits, UnitsThatTheDialogsLabel) {
  struct Case {
    int number;
    const char* name;
  } cases[] = {{1, "m"},        {19, "mm"},         {34, "mm"},          {20, "mrad"},
               {27, "mrad"},    {3, "°"},           {35, "°"},           {5, "kN/m"},
               {6, "kNm/rad"},  {8, "kNm/rad/m"},   {22, "K"},           {4, "kN"},
               {16, "kNm"},     {18, "kNm/m"},      {13, "MN/m3"},       {14, "MN/m"},
               {11, "kN/m3"},   {37, "mm2/m"},      {21, "kN/m2"}};
  for (const Case& c : cases) EXPECT_EQ(Name(PlateUnit(c.number)), c.name) << c.number;
  // The section unit is composite: one object names itself for the power asked, m4 for 4 and m2
  // for 2.
  com::ComPtr<units::IFU_Composite> section = com::ComPtr<units::IFU_Base>(SectionUnit()).As<units::IFU_Composite>();
  ASSERT_TRUE(section);
  std::string name;
  section->GetUnitNameForPower(4, &name);
  EXPECT_EQ(name, "m4");
  section->GetUnitNameForPower(2, &name);
  EXPECT_EQ(name, "m2");
}

TEST_F(PlateUnits, MaterialUnitsGoToTheCatalogue) {
  // Compares object identity: the catalogue must hold the plate's own unit, not an equal one.
  EXPECT_EQ(materials::GetCatalogueUnits(0).Get(), static_cast<com::IUnknown*>(MaterialUnit1()));
  EXPECT_EQ(materials::GetCatalogueUnits(2).Get(), static_cast<com::IUnknown*>(UnitWeightUnit()));
}

}  // namespace
