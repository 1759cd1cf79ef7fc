/*
 * Follows the numbered unit objects from QLUnitsInit to QLUnitsExit: the indexes below
 * kQLUnitCount are filled, carry the expected units and formats, and are empty again after the
 * exit. Of() reads one object's settings, so it can run just between those two calls. The
 * catalogue's units and the global CompareTolerance are checked in the same span.
 */
#include "QL_Units.h"

#include "FConst.h"
#include "MaterialCatalogue.h"

#include <gtest/gtest.h>

namespace {

using namespace velt;

struct Settings {
  std::int32_t unit, places, dec;
  bool exp;
};

// The pointer is used unchecked, so n must be an index that QLUnitsInit has filled.
Settings Of(int n) {
  com::ComPtr<units::IFU_Base> q = QLUnit(n);
  Settings s{};
  q->GetUnit(&s.unit);
  com::ComPtr<format::IFloatFormatAttr> f;
  q->GetFormat(f.Put());
  f->get_Places(&s.places);
  f->get_DecPlaces(&s.dec);
  format::VARIANT_BOOL e = 0;
  f->get_ExpAlways(&e);
  s.exp = format::FromVariantBool(e);
  return s;
}

TEST(QLUnits, InitSetsEveryObjectAndExitReleasesThem) {
  // The tolerance is global and expected to be 0.005 after QLUnitsInit, so its earlier value is
  // put back at the end for the tests that follow.
  const double saved = CompareTolerance;
  QLUnitsInit();
  for (int n = 0; n < kQLUnitCount; ++n) ASSERT_TRUE(QLUnit(n)) << n;
  EXPECT_FALSE(QLUnit(kQLUnitCount));

  const std::int32_t first_decimals[] = {2, 1, 3, 4, 5};
  const std::int32_t second_decimals[] = {2, 0, 1, 2, 4};
  // Pairs n with n + 5: for n = 3, unit 3 has 4 decimals and unit 8 has 2.
  for (int n = 0; n < 5; ++n) {
    EXPECT_TRUE(QLUnit(n).As<units::IFU_Delka>());
    EXPECT_EQ(Of(n).unit, 0);
    EXPECT_EQ(Of(n).dec, first_decimals[n]);
    EXPECT_EQ(Of(n + 5).unit, 2);
    EXPECT_EQ(Of(n + 5).dec, second_decimals[n]);
  }
  for (int n = 0; n < kQLUnitCount; ++n) {
    const std::int32_t places = Of(n).places;
    // 81 also lies in 80 to 88, so it has to be tested before the range, or it would be held to 7.
    if (n == 72)
      EXPECT_EQ(places, 10);
    else if (n == 81)
      EXPECT_EQ(places, 8);
    else if (n >= 80 && n <= 88)
      EXPECT_EQ(places, 7) << n;
    else
      EXPECT_NE(places, 10) << n;
  }
  EXPECT_TRUE(Of(16).exp);
  EXPECT_FALSE(Of(12).exp);
  std::int32_t unit2 = -1;
  QLUnit(51)->GetUnit2(&unit2);
  EXPECT_EQ(unit2, 0);
  std::string name;
  QLUnit(ql_unit::kStress)->GetUnitName(&name);
  EXPECT_EQ(name, "kPa");
  QLUnit(ql_unit::kConcreteStrength)->GetUnitName(&name);
  EXPECT_EQ(name, "MPa");
  // The subsoil's C2 and a section's second moment of area, after the others.
  QLUnit(ql_unit::kSubsoilShear)->GetUnitName(&name);
  EXPECT_EQ(name, "MN/m");
  QLUnit(ql_unit::kSecondMoment)->GetUnitName(&name);
  EXPECT_EQ(name, "m4");
  EXPECT_TRUE(Of(ql_unit::kSecondMoment).exp);
  EXPECT_EQ(Of(ql_unit::kSecondMoment).dec, 4);

  EXPECT_DOUBLE_EQ(CompareTolerance, 0.005);
  EXPECT_EQ(materials::GetCatalogueUnits(0).Get(), static_cast<com::IUnknown*>(QLUnit(47).Get()));
  EXPECT_EQ(materials::GetCatalogueUnits(1).Get(), static_cast<com::IUnknown*>(QLUnit(49).Get()));
  EXPECT_EQ(materials::GetCatalogueUnits(2).Get(), static_cast<com::IUnknown*>(QLUnit(28).Get()));

  QLUnitsExit();
  for (int n = 0; n < kQLUnitCount; ++n) EXPECT_FALSE(QLUnit(n)) << n;
  CompareTolerance = saved;
}

}  // namespace
