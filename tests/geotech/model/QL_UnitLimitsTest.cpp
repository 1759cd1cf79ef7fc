#include "QL_UnitLimits.h"
#include "QL_Units.h"

#include "FConst.h"
#include "KVBackstop.h"

#include <gtest/gtest.h>

namespace {

using namespace velt;

// The bound of a quantity object in one of its units, worked out by hand from what the quantity
// can be: a length of 100 km, a pressure of 1 GPa, a force or moment of 1 GN(m), a unit weight of
// 100 kN/m3, one full turn, a ratio of a million.
struct TLimitRow {
  const char* What;
  int Quantity;
  std::int32_t Unit;  // the unit choice set, -1 for the object's own
  double Limit;
};

constexpr double kTurnInRadians = 6.283185307179586;

const TLimitRow kLimits[] = {
    {"length m", ql_unit::kMainLength, -1, 1e5},
    {"length cm", ql_unit::kMainLength, 1, 1e7},
    {"length mm (its own unit)", 5, -1, 1e8},
    {"area m2", ql_unit::kArea, -1, 1e10},
    {"area cm2", ql_unit::kArea, 1, 1e14},
    // 1e16 mm2 lies beyond the backstop, which holds.
    {"area mm2", ql_unit::kArea, 2, 1e15},
    {"force kN", ql_unit::kForce, -1, 1e6},
    {"force MN", ql_unit::kForce, 1, 1e3},
    {"angle °", ql_unit::kAngle, -1, 360},
    {"angle rad", ql_unit::kAngle, 1, kTurnInRadians},
    {"angle mrad", ql_unit::kAngle, 2, 1000 * kTurnInRadians},
    {"unit weight kN/m3", ql_unit::kUnitWeight, -1, 100},
    {"unit weight MN/m3", ql_unit::kUnitWeight, 1, 0.1},
    {"reaction modulus kN/m3", 51, -1, 1e9},
    {"reaction modulus MN/m3", 51, 1, 1e6},
    {"stress kPa", ql_unit::kStress, -1, 1e6},
    {"stress MPa", ql_unit::kStress, 0, 1e3},
    {"preconsolidation pressure kPa", ql_unit::kPreconsolidation, -1, 1e6},
    {"modulus MPa", ql_unit::kModulus, -1, 1e6},
    {"modulus kPa", ql_unit::kModulus, 1, 1e9},
    {"concrete strength MPa", ql_unit::kConcreteStrength, -1, 1e6},
    {"thermal expansion 1/K", ql_unit::kThermalExpansion, -1, 1},
    {"line stiffness MN/m", ql_unit::kSubsoilShear, -1, 1e6},
    {"line stiffness kN/m", ql_unit::kSubsoilShear, 1, 1e9},
    {"moment kNm", ql_unit::kMoment, -1, 1e6},
    {"moment MNm", ql_unit::kMoment, 0, 1e3},
    {"permeability mm/d (its own unit)", 77, -1, 8.64e10},
    {"permeability m/s", 77, 0, 1e3},
    {"permeability m/h", 77, 2, 3.6e6},
    {"permeability cm/s", 77, 4, 1e5},
    {"load on a length kN/m", 32, -1, 1e6},
    {"load on a length MN/m", 32, 1, 1e3},
    {"moment on a length kNm/m", 35, -1, 1e6},
    {"moment on a length MNm/m", 35, 1, 1e3},
    {"subgrade modulus MN/m3", 36, -1, 1e6},
    {"subgrade modulus kN/m3", 36, 1, 1e9},
    {"force of a composite kN", 37, -1, 1e6},
    {"force of a composite MN", 37, 1, 1e3},
    {"second moment m4", ql_unit::kSecondMoment, -1, 1e10},
    {"second moment cm4 (1e18 beyond the backstop)", ql_unit::kSecondMoment, 1, 1e15},
    {"ratio", ql_unit::kRatio2, -1, 1e6},
    {"count (a ratio without decimals)", 38, -1, 1e6},
};

TEST(QLUnitLimits, EachQuantityIsBoundInItsUnitAsWorkedOutByHand) {
  const double saved = CompareTolerance;
  QLUnitsInit();
  for (const TLimitRow& row : kLimits) {
    std::int32_t own = 0;
    QLUnit(row.Quantity)->GetUnit(&own);
    if (row.Unit >= 0) ASSERT_EQ(QLUnit(row.Quantity)->SetUnit(row.Unit), com::S_OK) << row.What;
    EXPECT_NEAR(QuantityLimit(row.Quantity), row.Limit, row.Limit * 1e-12) << row.What;
    QLUnit(row.Quantity)->SetUnit(own);
  }
  QLUnitsExit();
  CompareTolerance = saved;
}

TEST(QLUnitLimits, BeforeTheObjectsTheStartingUnitCountsAndANumberOutsideThemHasTheBackstop) {
  // Whatever objects an earlier test left are gone.
  QLUnitsExit();
  ASSERT_FALSE(QLUnit(ql_unit::kMainLength));
  const TLimitRow rows[] = {
      {"length m", ql_unit::kMainLength, -1, 1e5},
      {"length mm", 5, -1, 1e8},
      {"stress kPa", ql_unit::kStress, -1, 1e6},
      {"angle °", ql_unit::kAngle, -1, 360},
      {"below the objects", -1, -1, 1e15},
      {"beyond the objects", kQLUnitCount, -1, 1e15},
  };
  for (const TLimitRow& row : rows) EXPECT_DOUBLE_EQ(QuantityLimit(row.Quantity), row.Limit) << row.What;
  EXPECT_DOUBLE_EQ(kAnyQuantityLimit, 1e15);
}

}  // namespace
