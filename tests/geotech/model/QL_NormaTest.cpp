/*
 * Checks the tables that tie each concrete design standard, numbered 0 to 5, to its names, its
 * catalogue codes and its default materials. A country leads to a standard and to defaults, a
 * combo offers the standards to the user, and MatchMaterialToNorma swaps a material whose code
 * doesn't belong to the chosen standard. Materials are compared by kind and catalogue number, and
 * by pointer where it matters whether the object itself was kept.
 */
#include "QL_Norma.h"

#include "FClasses.h"
#include "MaterialCatalogue.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using velt::com::ComPtr;
using velt::com::IUnknown;
namespace mat = velt::materials;

// Keeps the entries in memory in the order they were added, so the tests can check both texts and
// positions. An index out of range throws through at().
class Combo : public velt::INormaCombo {
 public:
  void AddItem(const std::string& text, std::int32_t object) override { items.emplace_back(text, object); }
  int ItemCount() const override { return static_cast<int>(items.size()); }
  std::int32_t ItemObject(int index) const override { return items.at(index).second; }
  std::vector<std::pair<std::string, std::int32_t>> items;
};

// Reduces a material to a pair that can be compared: kind 1 is steel, 3 concrete and 4
// reinforcement. An object without the material interface gives -1, -1, which matches no expected
// pair.
std::pair<std::int32_t, std::int32_t> KindAndNumber(const ComPtr<IUnknown>& material) {
  ComPtr<mat::IMaterialBase> base = material.As<mat::IMaterialBase>();
  if (!base) return {-1, -1};
  std::int32_t kind = 0, number = 0;
  base->GetKind(&kind);
  base->GetNumber(&number);
  return {kind, number};
}

// Both forms of the name refuse numbers outside the table, each with its own error number: 6, the
// first past the end, gives (4) in the report, and -1 gives (5) on screen.
TEST(QLNorma, NamesOnScreenAndInTheReport) {
  EXPECT_EQ(GetNormaName(0, false), "ČSN 73 1201 R");
  EXPECT_EQ(GetNormaName(3, false), "IS Road Bridges");
  EXPECT_EQ(GetNormaName(5, false), "BS 8110");
  EXPECT_EQ(GetNormaName(0, true), "ČSN 73 1201 R");
  EXPECT_EQ(GetNormaName(1, true), "Eurocode EC2");
  EXPECT_EQ(GetNormaName(4, true), "PN-B-03264");
  EXPECT_THROW(GetNormaName(9, false), EVeltException);
  try {
    GetNormaName(6, true);
    // Without this, a call that doesn't throw would pass unnoticed.
    FAIL();
  } catch (const EVeltException& e) {
    EXPECT_STREQ(e.what(), "Interní chyba: QL_Norma (4)");
  }
  try {
    GetNormaName(-1, false);
    FAIL();
  } catch (const EVeltException& e) {
    EXPECT_STREQ(e.what(), "Interní chyba: QL_Norma (5)");
  }
}

TEST(QLNorma, CountryDefaults) {
  struct Case {
    std::int32_t country, norma, concrete, reinforcement, steel;
  };
  // Each row agrees with the defaults by standard tested in DefaultsOfEveryStandard: country 8611
  // gives standard 2, whose concrete is 324 and bars 424.
  const Case cases[] = {
      {2852, 0, 303, 401, 101},
      {0x10000 | 2852, 0, 303, 401, 101},  // only the low 16 bits count
      {8611, 2, 324, 424, 107},
      {15819, 4, 312, 410, 107},
      {1, 1, 354, 421, 107},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    EXPECT_EQ(DefaultNormaForCountry(c.country), c.norma);
    // One pointer serves all three kinds, so each call must replace what the previous one left in
    // it.
    ComPtr<IUnknown> m;
    DefaultConcreteForCountry(c.country, m);
    EXPECT_EQ(KindAndNumber(m), std::make_pair(3, c.concrete));
    DefaultReinforcementForCountry(c.country, m);
    EXPECT_EQ(KindAndNumber(m), std::make_pair(4, c.reinforcement));
    DefaultSteelForCountry(c.country, m);
    EXPECT_EQ(KindAndNumber(m), std::make_pair(1, c.steel));
  }
}

TEST(QLNorma, ComboOffersRoadBridgesOnlyToTheAbutmentProgram) {
  Combo other;
  FillNormaCombo(other, 3);
  ASSERT_EQ(other.ItemCount(), 5);
  const std::vector<std::int32_t> expected_other{0, 1, 2, 4, 5};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(other.ItemObject(i), expected_other[i]);
  EXPECT_EQ(other.items[0].first, "ČSN 73 1201 R");
  // Standard 3 was not offered, so the search gives -1; standard 5 is found at position 4, as the
  // result is a position and not a standard number.
  EXPECT_EQ(IndexOfNorma(3, other), -1);
  EXPECT_EQ(IndexOfNorma(5, other), 4);

  Combo abutment;
  abutment.AddItem("kept", 99);  // the combo is not cleared first
  FillNormaCombo(abutment, 11);
  ASSERT_EQ(abutment.ItemCount(), 7);
  // Standard 3 stands between 4 and 5, so the order is not numeric. The entry already present
  // shifts the positions by one, which puts standard 3 at 5.
  const std::vector<std::int32_t> expected{99, 0, 1, 2, 4, 3, 5};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(abutment.ItemObject(i), expected[i]);
  EXPECT_EQ(IndexOfNorma(3, abutment), 5);
}

// Codes are listed by standard number, so standard 4 has code 4 and standard 5 has code 7. Steel
// knows only two codes, 1 for standard 0 and 3 otherwise, and so its fallback for an unknown
// standard is 3 where the others use 1.
TEST(QLNorma, CatalogueFilters) {
  const std::int32_t codes[] = {1, 3, 5, 6, 4, 7};
  for (std::int32_t n = 0; n < 6; ++n) {
    EXPECT_EQ(NormaToVariant(n), std::vector<std::int32_t>{codes[n]});
    EXPECT_EQ(NormaToReinforcementVariant(n), std::vector<std::int32_t>{codes[n]});
  }
  EXPECT_EQ(NormaToVariant(9), std::vector<std::int32_t>{1});  // no error
  EXPECT_EQ(NormaToSteelVariant(0), std::vector<std::int32_t>{1});
  EXPECT_EQ(NormaToSteelVariant(2), std::vector<std::int32_t>{3});
  EXPECT_EQ(NormaToSteelVariant(9), std::vector<std::int32_t>{3});
}

TEST(QLNorma, MatchMaterialToNorma) {
  // A material of another standard gives way to its kind's default.
  ComPtr<IUnknown> concrete;
  DefaultConcreteForNorma(0, concrete);  // 303, code 1
  MatchMaterialToNorma(concrete, 1);
  EXPECT_EQ(KindAndNumber(concrete), std::make_pair(3, 354));
  // One of the same standard stays (the same object).
  IUnknown* before = concrete.Get();
  // The concrete now has code 3, which is what standard 1 asks for, so the pointer must not
  // change.
  MatchMaterialToNorma(concrete, 1);
  EXPECT_EQ(concrete.Get(), before);

  // Steel of code 3 matched to standard 2 (code 5) is replaced by 107, although it is 107 already.
  ComPtr<IUnknown> steel;
  DefaultSteelForNorma(1, steel);
  before = steel.Get();
  MatchMaterialToNorma(steel, 2);
  EXPECT_EQ(KindAndNumber(steel), std::make_pair(1, 107));
  EXPECT_NE(steel.Get(), before);

  ComPtr<IUnknown> bars;
  DefaultReinforcementForNorma(4, bars);
  EXPECT_EQ(KindAndNumber(bars), std::make_pair(4, 410));
  MatchMaterialToNorma(bars, 5);
  EXPECT_EQ(KindAndNumber(bars), std::make_pair(4, 433));

  // A standard outside the table: the kind's error, the material unchanged.
  before = bars.Get();
  struct Case {
    // Points at the test's own pointers, so that a replacement made in spite of the error would be
    // seen.
    ComPtr<IUnknown>* material;
    const char* message;
  };
  const Case cases[] = {{&steel, "Interní chyba: QL_Norma (6)"},
                        {&concrete, "Interní chyba: QL_Norma (1)"},
                        {&bars, "Interní chyba: QL_Norma (2)"}};
  for (const Case& c : cases) {
    IUnknown* held = c.material->Get();
    try {
      MatchMaterialToNorma(*c.material, 7);
      ADD_FAILURE() << c.message;
    } catch (const EVeltException& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    // The failed lookup must come before any change to the caller's pointer.
    EXPECT_EQ(c.material->Get(), held);
  }

  // Something that is no catalogue material is left alone; so is nothing.
  ComPtr<IUnknown> empty;
  MatchMaterialToNorma(empty, 1);
  EXPECT_FALSE(empty);
}

// The arrays are indexed by standard number; steel has just two defaults, 101 for standard 0 and
// 107 for the rest.
TEST(QLNorma, DefaultsOfEveryStandard) {
  const std::int32_t concrete[] = {303, 354, 324, 338, 312, 361};
  const std::int32_t bars[] = {401, 421, 424, 427, 410, 433};
  for (std::int32_t n = 0; n < 6; ++n) {
    ComPtr<IUnknown> m;
    DefaultConcreteForNorma(n, m);
    EXPECT_EQ(KindAndNumber(m).second, concrete[n]);
    DefaultReinforcementForNorma(n, m);
    EXPECT_EQ(KindAndNumber(m).second, bars[n]);
    DefaultSteelForNorma(n, m);
    EXPECT_EQ(KindAndNumber(m).second, n == 0 ? 101 : 107);
  }
  ComPtr<IUnknown> m;
  // Unlike matching, asking for the default of an unknown standard doesn't throw. The fallbacks
  // come from different rows: concrete takes 303 of standard 0, reinforcement 421 of standard 1.
  DefaultConcreteForNorma(42, m);
  EXPECT_EQ(KindAndNumber(m), std::make_pair(3, 303));
  DefaultReinforcementForNorma(42, m);
  EXPECT_EQ(KindAndNumber(m), std::make_pair(4, 421));
}

}  // namespace
