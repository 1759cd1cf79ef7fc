// Load cases and combinations: numbering, deleting and replacing with the combinations kept
// consistent, the names and the formula, and the stored form against bytes built from the layout.
#include "FZatStav.h"
#include "FZatStavCommon.h"

#include "ByteFixture.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A pair of linked lists: the combinations take the address of the case list at construction, and
// the constructor body sets the way back, through which deleting or replacing a case reaches the
// combinations. The cases are declared first, so they are destroyed last, after the combinations
// whose terms point at them.
struct Model {
  TFZatStavList cases;
  TFKombinaceList combinations{&cases};
  Model() { cases.KombinaceList = &combinations; }
  TFZatStavBase* Case(std::int32_t Number, std::int32_t Code = 1) {
    auto* z = new TFZatStavBase(&cases);
    z->Number = Number;
    z->Code = Code;
    cases.AddZatStav(z);
    return z;
  }
  // Terms are given as case pointers with their factors. The combination joins its list before it
  // receives any term.
  TFKombinaceBase* Combination(std::int32_t Number, std::vector<std::pair<TFZatStavBase*, double>> Terms) {
    auto* k = new TFKombinaceBase(&combinations);
    k->Number = Number;
    combinations.AddKombinace(k);
    for (auto& [z, c] : Terms) k->AddTerm(z, c);
    return k;
  }
};

TEST(FZatStav, NewObjectsCarryTheirDefaults) {
  TFZatStavBase z;
  EXPECT_EQ(z.Number, 0);
  EXPECT_EQ(ZatStavCodeName(z.Code), "Silový");
  EXPECT_EQ(ZatStavTypeName(z.Type), "Stálé");
  EXPECT_EQ(z.Coef, 1.0);
  EXPECT_EQ(z.Name, "Zatěžovací stav");
  EXPECT_EQ(z.Flags, 1);
  TFKombinaceBase k;
  EXPECT_EQ(k.Name, "Kombinace");
  EXPECT_EQ(k.Druh, 1);
  EXPECT_TRUE(k.BuildAsOperational && k.BuildAsExtremal);
}

TEST(FZatStav, NextFreeNumber) {
  struct Case {
    std::vector<std::int32_t> numbers;
    std::int32_t after, expected;
  };
  // The result is the lowest unused number above the given one: with 1, 2, 4 taken and 0 given it
  // is 3, with nothing taken 1, and with 1, 2, 6 taken and 5 given 6 is occupied, so 7.
  for (const Case& c : std::vector<Case>{{{1, 2, 4}, 0, 3}, {{}, 0, 1}, {{1, 2, 6}, 5, 7}}) {
    Model m;
    for (std::int32_t n : c.numbers) {
      // Both lists get the same numbers, since both must follow the same rule.
      m.Case(n);
      m.Combination(n, {});
    }
    EXPECT_EQ(m.cases.NextFreeNumber(c.after), c.expected);
    EXPECT_EQ(m.combinations.NextFreeNumber(c.after), c.expected);
  }
  Model m;
  // The one candidate above max - 1 is taken, so the search has to throw rather than wrap round to
  // a negative number.
  m.Case(std::numeric_limits<std::int32_t>::max());
  EXPECT_THROW(m.cases.NextFreeNumber(std::numeric_limits<std::int32_t>::max() - 1), std::overflow_error);
}

TEST(FZatStav, DeletingACaseRemovesExactlyItsTermsAndKeepsEmptyCombinations) {
  Model m;
  TFZatStavBase* a = m.Case(1);
  TFZatStavBase* b = m.Case(2);
  TFZatStavBase* c = m.Case(3);
  TFKombinaceBase* k1 = m.Combination(1, {{a, 1.35}, {b, 1.5}, {c, 1.0}});
  TFKombinaceBase* k2 = m.Combination(2, {{b, 1.0}});
  EXPECT_EQ(KombinaceFormula(*k1), "1.35x[1] + 1.50x[2] + 1.00x[3]");
  EXPECT_EQ(m.cases.DeleteZatStav(b), 1);
  EXPECT_EQ(KombinaceFormula(*k1), "1.35x[1] + 1.00x[3]");
  // The combination loses its last term but stays in the list, with an empty formula.
  EXPECT_EQ(k2->GetCount(), 0);
  EXPECT_EQ(KombinaceFormula(*k2), "");
  EXPECT_EQ(m.combinations.GetCount(), 2);
  // The term of the former third case now stands at position 1 of the list.
  EXPECT_EQ(k1->GetTerm(1)->Index, 1);
}

TEST(FZatStav, ReplacingACaseKeepsItsTermsAndSelfWeightRegeneratesOnce) {
  // Counts the calls that regenerate self weight, so the test can tell one from none or two.
  struct Counted : TFZatStavBase {
    using TFZatStavBase::TFZatStavBase;
    void ObnovVlastniTihu() override { ++calls; }
    int calls = 0;
  };
  Model m;
  TFZatStavBase* a = m.Case(1);
  TFKombinaceBase* k = m.Combination(1, {{a, 2.5}});
  auto* replacement = new Counted(&m.cases);
  replacement->Number = 1;
  replacement->Code = 3;
  // Kind 3 is self weight, so putting the case in must regenerate it. The combination's term moves
  // over to the new object with its factor 2.5 unchanged.
  m.cases.ReplaceZatStav(a, replacement);
  EXPECT_EQ(replacement->calls, 1);
  double coef = 0;
  EXPECT_TRUE(k->Contains(replacement, coef));
  EXPECT_EQ(coef, 2.5);
  auto* force = new Counted(&m.cases);
  force->Number = 2;
  m.cases.AddZatStav(force);
  // The added case keeps the default force kind, for which nothing is regenerated.
  EXPECT_EQ(force->calls, 0);
}

TEST(FZatStav, Names) {
  EXPECT_EQ(KombinaceBuildAsName(true, true), "Provozní, Extrémní");
  EXPECT_EQ(KombinaceBuildAsName(true, false), "Provozní");
  EXPECT_EQ(KombinaceBuildAsName(false, true), "Extrémní");
  EXPECT_EQ(KombinaceBuildAsName(false, false), "(žádný)");
  EXPECT_EQ(ZatStavCodeName(4), "Teplota");
  EXPECT_EQ(ZatStavTypeName(9), "Nahodilé střednědobé sníh");
  EXPECT_THROW(ZatStavCodeName(5), EVeltException);
  EXPECT_THROW(ZatStavTypeName(-1), EVeltException);
  Model m;
  // The formula shows the case's Number, not its place in the list: this case stands at position 0
  // but prints as [3].
  TFKombinaceBase* k = m.Combination(1, {{m.Case(3), 1.0}});
  EXPECT_EQ(KombinaceFormula(*k), "1.00x[3]");
}

TEST(FZatStav, LoadCaseStreamMatchesLayout) {
  TFZatStavBase z;
  z.Number = 2;
  z.Code = 3;
  z.Type = 4;
  z.Coef = 1.35;
  z.Name = "Sníh";
  z.Flags = 3;
  TMemoryStream s;
  WriteObject(s, &z, 0);
  Bytes expected;
  // After the class name and two integers come number, kind, type, factor and name in this order,
  // then another integer and the flags as a single byte. The accented letter of the name is stored
  // as the one byte ED, so the length written before the text counts 4 characters. Changing the
  // order or a width makes existing data unreadable.
  expected.str("TFZatStavBase").i32(0).i32(1).i32(2).i32(3).i32(4).f64(1.35).str("Sn\xED" "h").i32(1).u8(3);
  EXPECT_EQ(Contents(s), expected.data);
}

TEST(FZatStav, CombinationListOfVersionOneReadsSelectedForReport) {
  Bytes b;
  b.str("TFKombinaceList").i32(0).i32(0).i32(0).i32(0).i32(0).i32(1);  // root, collection (empty), level 1
  TMemoryStream s;
  Fill(s, b);
  std::unique_ptr<TFKombinaceList> list = velt::ReadObjectAs<TFKombinaceList>(s, 0);
  ASSERT_TRUE(list);
  // The bytes end at level 1 and hold no report flag, so the value has to come from the reader's
  // default for the old form.
  EXPECT_TRUE(list->InReport);
}

TEST(FZatStav, RoundTripRelinksTermsDropsOneWithoutItsCaseAndAStaleIndexFailsRelinking) {
  Model m;
  TFZatStavBase* a = m.Case(1);
  TFZatStavBase* b = m.Case(2);
  // The terms are given with case 2 first, yet the reopened formula begins with case 1: the order
  // follows the case list, not the order of adding.
  TFKombinaceBase* k = m.Combination(7, {{b, 1.5}, {a, 0.5}});
  TFZatStavBase outside;  // in no list: its term is stored with -1 and reopens without it
  outside.Number = 9;
  k->AddTerm(&outside, 2.0);
  TMemoryStream s;
  WriteObject(s, &m.cases, 0);
  WriteObject(s, &m.combinations, 0);
  s.SetPosition(0);
  auto cases = velt::ReadObjectAs<TFZatStavList>(s, 0);
  auto combinations = velt::ReadObjectAs<TFKombinaceList>(s, 0);
  // Stored terms know their case by its position in the list; Relink turns the positions into
  // pointers and must run before the formula can name the cases.
  combinations->Relink(cases.get());
  EXPECT_EQ(KombinaceFormula(*combinations->GetKombinace(0)), "0.50x[1] + 1.50x[2]");
  // Only one case left: the term stored at position 1 cannot be linked.
  s.SetPosition(0);
  // The same bytes are read again, and taking out the second case leaves position 0 as the whole
  // valid range. The term stored with position 1 must then fail with a read error that gives both
  // the value and the range.
  auto fewer = velt::ReadObjectAs<TFZatStavList>(s, 0);
  fewer->AtClear(1);
  auto again = velt::ReadObjectAs<TFKombinaceList>(s, 0);
  try {
    again->Relink(fewer.get());
    ADD_FAILURE() << "linked";
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Chyba čtení: zatěžovací stav kombinace = 1 smí být jen 0.");
  }
}

TEST(FZatStav, ACopiedModelsCombinationsPointAtTheCopiedCases) {
  Model m;
  TFZatStavBase* a = m.Case(1);
  TFZatStavBase* b = m.Case(2);
  m.Combination(1, {{a, 1.35}, {b, 1.5}});
  std::unique_ptr<TVeltObject> casesCopy = m.cases.Clone(0);
  auto* cases = static_cast<TFZatStavList*>(casesCopy.get());
  std::unique_ptr<TFKombinaceList> combinations = m.combinations.CloneList();
  // The copy is linked to the original's cases until the copied model links its own.
  EXPECT_EQ(combinations->GetKombinace(0)->GetTerm(0)->ZatStav, a);
  // Relinking goes by position, so the copied terms move from the original's cases to those at the
  // same places in the copy, with factors kept. Without this step the copy would still point into
  // the original model.
  combinations->Relink(cases);
  cases->KombinaceList = combinations.get();
  const TFKombinaceBase* k = combinations->GetKombinace(0);
  EXPECT_EQ(k->GetTerm(0)->ZatStav, cases->GetZatStav(0));
  EXPECT_EQ(k->GetTerm(1)->ZatStav, cases->GetZatStav(1));
  EXPECT_EQ(k->GetTerm(1)->Coef, 1.5);
  EXPECT_EQ(KombinaceFormula(*k), "1.35x[1] + 1.50x[2]");
}

TEST(FZatStav, CombinationListIsAReportSectionSelectedByInReport) {
  Model m;
  void* p = nullptr;
  ASSERT_EQ(m.combinations.QueryInterface(velt::report::IReportItem::iid(), &p), velt::com::S_OK);
  auto* section = static_cast<velt::report::IReportItem*>(p);
  std::int16_t selected = 0;
  section->GetPrinted(&selected);
  // A set flag is -1 here, the COM convention for true, not 1.
  EXPECT_EQ(selected, -1);
  section->SetPrinted(0);
  EXPECT_FALSE(m.combinations.InReport);
  // Starts at 7 so that the 0 expected below proves the call wrote its result.
  std::int32_t value = 7;
  section->GetSubCount(&value);
  EXPECT_EQ(value, 0);
  std::string title;
  section->GetTitle(&title);
  EXPECT_EQ(title, "Kombinace");
}

}  // namespace
