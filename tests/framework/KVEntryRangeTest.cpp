// The range an entry and its reader share: each bound included or not, nothing that is no number.
#include "KVEntryRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using velt::TEntryRange;

struct THoldsCase {
  const char* What;
  TEntryRange Range;
  double Value;
  bool Holds;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

const THoldsCase kCases[] = {
    {"a closed range takes its lower bound", {0.01, 80}, 0.01, true},
    {"and its upper one", {0.01, 80}, 80, true},
    {"not a value just past it", {0.01, 80}, 80.0001, false},
    {"an open lower bound refuses itself", {0, 10, false}, 0, false},
    {"and takes what lies just above", {0, 10, false}, 1e-9, true},
    {"an open upper bound refuses itself", {0, 10, true, false}, 10, false},
    {"above a bound: to the quantities' backstop", velt::Above(0), velt::kAnyQuantityLimit, true},
    {"above a bound: not the bound", velt::Above(0), 0, false},
    {"from a bound: the bound", velt::AtLeast(0), 0, true},
    {"no number is in any range", {-kInf, kInf}, kNaN, false},
    {"an infinity is not in a range of finite bounds", velt::AtLeast(0), kInf, false},
};

TEST(EntryRange, HoldsItsBoundsAsTheyAreIncluded) {
  for (const THoldsCase& c : kCases) EXPECT_EQ(c.Range.Holds(c.Value), c.Holds) << c.What;
}

TEST(EntryRange, TheReaderRefusesAnOpenBoundItsEntryRefuses) {
  constexpr TEntryRange thickness{0, 10, false};
  EXPECT_NO_THROW(velt::RequireInRange({{0.5, thickness}, {10, thickness}}));
  EXPECT_THROW(velt::RequireInRange({{0.5, thickness}, {0, thickness}}), EReadError);
  EXPECT_THROW(velt::RequireSettingsInRange({{0, thickness}}), velt::EDataFileError);
}

// A reader writes the value it refuses and the range as the entry writes them: fixed with the
// entry's decimals (two for a quantity, none for a count), a bound finer than those with the
// decimals it needs, a value just beyond a bound with those that tell it from the bound (never
// one that reads as inside the range), one too wide for the entry in the exponent form, a
// fraction of a whole number as it is, a range of one value as that value, and what is no number
// as "nan" or "inf", named with the field.
TEST(EntryRange, TheReadersAccountWritesNumbersAsTheEntryDoes) {
  struct TCase {
    velt::TReadValue Value;
    const char* Account;
  };
  const TCase cases[] = {
      {{kNaN, {-1e6, 1e6}}, "hodnota nan není číslo."},
      {{kNaN, velt::kAnyQuantityRange, "modul přetvárnosti Edef"}, "modul přetvárnosti Edef = nan není číslo."},
      {{-1e5, {0, 1000}, "přesah ax"}, "přesah ax = -100000.00 leží mimo rozsah <0.00, 1000.00>."},
      {{1000.01, {0, 1000}, "přesah ax"}, "přesah ax = 1000.01 leží mimo rozsah <0.00, 1000.00>."},
      {{1000.001, {0, 1000}}, "hodnota 1000.001 leží mimo rozsah <0.00, 1000.00>."},
      {{0, {0, 1000, false}}, "hodnota 0.00 leží mimo rozsah (0.00, 1000.00>."},
      {{0.001, {0.005, 1}}, "hodnota 0.001 leží mimo rozsah <0.005, 1.000>."},
      // Three decimals would write 1.000 and 0.000, which read as inside the range.
      {{1.0004, {0, 1}, "pórovitost n"}, "pórovitost n = 1.0004 leží mimo rozsah <0.00, 1.00>."},
      {{-0.0004, {0, 1}, "pórovitost n"}, "pórovitost n = -0.0004 leží mimo rozsah <0.00, 1.00>."},
      {{99, {6, 20}, "velikost popisu", 0}, "velikost popisu = 99 leží mimo rozsah <6, 20>."},
      {{-kInf, {-1e7, 1e7}}, "hodnota -inf leží mimo rozsah <-10000000.00, 10000000.00>."},
      {{1e90, {0, 1e6}, "Eb"}, "Eb = 1.00E+90 leží mimo rozsah <0.00, 1000000.00>."},
      // A bound too wide for the entry's places is written in the exponent form, not in 301 digits.
      {{-2e300, {-1e300, 1e300}, "souřadnice x"}, "souřadnice x = -2.00E+300 leží mimo rozsah <-1.00E+300, 1.00E+300>."},
      {{2, {std::numeric_limits<double>::min(), 1}, "αt", 6}, "αt = 2.000000 leží mimo rozsah <0.000000, 1.000000>."},
      // Whole numbers: as whole numbers, a fraction as it is.
      {velt::WholeValue(4.5, {1, 50}, "počet prutů"), "počet prutů = 4.5 není celé číslo."},
      {velt::WholeValue(10000, {1, 9999}, "Poč. číslování bodů"), "Poč. číslování bodů = 10000 leží mimo rozsah <1, 9999>."},
      {velt::WholeValue(3.4, {6, 20}, "velikost popisu"), "velikost popisu = 3.4 leží mimo rozsah <6, 20>."},
      {velt::WholeValue(-1, {0, 43}, "Veličina"), "Veličina = -1 leží mimo rozsah <0, 43>."},
      // A range of one value names what the value must be; one of none says it is empty.
      {{41.48, {10, 10}, "délka piloty L"}, "délka piloty L = 41.48 smí být jen 10.00."},
      {{0.5, {0, 0}}, "hodnota 0.50 smí být jen 0.00."},
      {{0.5, {2, 1}, "hloubka"}, "hloubka = 0.50: přípustný rozsah <2.00, 1.00> je prázdný."},
  };
  for (const TCase& c : cases) EXPECT_EQ(velt::OutOfRangeReason(c.Value), std::string("Chyba čtení: ") + c.Account);
}

// A whole number's reader refuses a fraction, a quantity's takes it; each refusal names the field.
TEST(EntryRange, AWholeNumbersReaderRefusesAFraction) {
  EXPECT_NO_THROW(velt::RequireInRange({velt::WholeValue(4, {1, 50}, "počet prutů"), {4.5, {1, 50}, "délka"}}));
  EXPECT_THROW(velt::RequireInRange({velt::WholeValue(4.5, {1, 50}, "počet prutů")}), velt::EValueOutOfRange);
  EXPECT_THROW(velt::RequireSettingsInRange({velt::WholeValue(kNaN, {0, 43}, "Veličina")}), velt::EDataFileError);
}

}  // namespace
