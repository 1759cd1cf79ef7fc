/*
 * Pins the results of the plate model's helpers: number lists to and from text, closed chains of
 * lines, free numbers, load planes, design moments and integer lists. The tests on numbers and
 * chains build a small model through Lines, which puts its nodes and lines into the model's own
 * lists, where the helpers look them up. The other tests pass plain values.
 */
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_OtherUtils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace velt;
using namespace velt::plate;

struct Lines {
  TDSData m;
  TDSStycnik* Node(std::int32_t n) {
    auto* node = new TDSStycnik(&m);
    node->Number = n;
    m.Nodes->Add(node);
    return node;
  }
  // Null ends are enough where just the number matters, and for a circle.
  TDSLinie* Line(std::int32_t n, TDSStycnik* a, TDSStycnik* b, std::int32_t kind = kLineStraight) {
    auto* line = new TDSLinie(&m);
    line->Number = n;
    line->StartNode = a;
    line->EndNode = b;
    line->LineKind = kind;
    m.Lines->Add(line);
    return line;
  }
};

TEST(PlateNumberTexts, WritingRuns) {
  Lines f;
  auto list = NewRefCollection();
  EXPECT_EQ(NumbersToText(nullptr), "");
  EXPECT_EQ(NumbersToText(list.get()), "");
  // Two neighbours already make a run, as 7-8 shows, while a falling sequence is written out
  // number by number.
  for (std::int32_t n : {1, 2, 3, 5, 7, 8}) list->Add(f.Line(n, nullptr, nullptr));
  EXPECT_EQ(NumbersToText(list.get()), "1-3,5,7-8");
  auto reversed = NewRefCollection();
  for (std::int32_t n : {3, 2, 1}) reversed->Add(f.m.LineByNumber(n));
  EXPECT_EQ(NumbersToText(reversed.get()), "3,2,1");
  auto one = NewRefCollection();
  one->Add(f.m.LineByNumber(5));
  EXPECT_EQ(NumbersToText(one.get()), "5");
}

TEST(PlateNumberTexts, ReadingCodesAndPositions) {
  Lines f;
  for (std::int32_t n = 1; n <= 5; ++n) f.Line(n, nullptr, nullptr);
  auto target = NewRefCollection();
  std::int32_t pos = -1;
  ASSERT_EQ(TextToItems("5,1-3", *f.m.Lines, target.get(), pos), 0);
  ASSERT_EQ(target->GetCount(), 4);
  const std::int32_t expected[] = {1, 2, 3, 5};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(static_cast<TDSBase*>(target->GetItem(i))->Number, expected[i]);
  EXPECT_EQ(pos, 0);

  // Codes 1 and 2 give a 1-based place in the text: the letter in 1-3,a is character 5, and 3-1
  // fails at 4, just past its end. Codes 3 and 4 give the item's number instead, 7 being absent
  // and 2 repeated. A trailing comma and an empty text pass.
  struct Case {
    const char* text;
    std::int32_t code, pos;
  } cases[] = {{"1-3,5", 0, 0}, {"1-3,a", 1, 5}, {"1--3", 2, 3}, {"3-1", 2, 4}, {"2,2", 4, 2},
               {"7", 3, 7},     {",1", 2, 1},    {"1,,2", 2, 3}, {"1-", 2, 2},  {"-1", 2, 1},
               {"1,2,", 0, 0},  {"", 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(TextToItems(c.text, *f.m.Lines, nullptr, pos), c.code) << c.text;
    EXPECT_EQ(pos, c.pos) << c.text;
  }
  EXPECT_EQ(TextToItemsMessage(4, 2), "Element číslo: 2 je použit dvakrát!");
  EXPECT_EQ(TextToItemsMessage(1, 5), "Nepovolený symbol při zadávání topologie na pozici: 5");
}

TEST(PlateChains, ClosedChainsInAnyOrder) {
  Lines f;
  TDSStycnik* n[4] = {f.Node(1), f.Node(2), f.Node(3), f.Node(4)};
  TDSLinie* sides[4] = {f.Line(1, n[0], n[1]), f.Line(2, n[2], n[1]), f.Line(3, n[2], n[3]), f.Line(4, n[0], n[3])};
  const int orders[][4] = {{0, 1, 2, 3}, {3, 1, 0, 2}, {2, 0, 3, 1}};
  for (const auto& order : orders) {
    auto chain = NewRefCollection();
    for (int k : order) chain->Add(sides[k]);
    EXPECT_TRUE(IsClosedChain(*chain));
    chain->AtDelete(2);
    EXPECT_FALSE(IsClosedChain(*chain));
  }
  auto circle = NewRefCollection();
  circle->Add(f.Line(9, nullptr, nullptr, kLineCircle));
  EXPECT_TRUE(IsClosedChain(*circle));
  circle->Add(sides[0]);
  EXPECT_FALSE(IsClosedChain(*circle));
  EXPECT_FALSE(IsClosedChain(*NewRefCollection()));
}

TEST(PlateNumbers, FreeNumbers) {
  Lines f;
  for (std::int32_t n : {1, 2, 4}) f.Node(n);
  EXPECT_EQ(NextFreeNumber(*f.m.Nodes, 0), 3);
  // The search starts above the second argument: after 3 comes 4, which is taken, so 5 is
  // returned.
  EXPECT_EQ(NextFreeNumber(*f.m.Nodes, 3), 5);
  EXPECT_FALSE(IsNumberFree(*f.m.Nodes, 4));
  EXPECT_TRUE(IsNumberFree(*f.m.Nodes, 3));
}

TEST(PlateLoadPlanes, SamePlaneByOtherPoints) {
  // value = 2 + 3x - y
  auto v = [](TXYPt p) { return 2 + 3 * p.X - p.Y; };
  const TXYPt p[3] = {{0, 0}, {1, 0}, {0, 1}};
  const TXYPt q[3] = {{5, 5}, {-2, 3}, {4, -1}};
  // The plane gives 2, 5, 1 at p and 12, -7, 15 at q, so comparing the values alone could not show
  // that they agree.
  const double f[3] = {v(p[0]), v(p[1]), v(p[2])};
  const double g[3] = {v(q[0]), v(q[1]), v(q[2])};
  EXPECT_TRUE(SameLoadPlane(p, f, q, g));
  const double off[3] = {g[0], g[1], g[2] + 0.01};
  EXPECT_FALSE(SameLoadPlane(p, f, q, off));
  // Collinear points leave a plane undetermined, so the answer is no even with values taken from
  // the same plane.
  const TXYPt line[3] = {{0, 0}, {1, 1}, {2, 2}};
  const double h[3] = {v(line[0]), v(line[1]), v(line[2])};
  EXPECT_FALSE(SameLoadPlane(line, h, q, g));
}

TEST(PlateDesignMoments, Transformation) {
  double m1 = 0, m2 = 0;
  DesignMoments(10, -4, 3, 0, m1, m2);
  EXPECT_DOUBLE_EQ(m1, 13.0);
  EXPECT_DOUBLE_EQ(m2, -7.0);
  // At 45 degrees: m1 = (mx + my) / 2 + mxy, m2 = (mx + my) / 2 - mxy, m12 = (my - mx) / 2.
  DesignMoments(10, -4, 3, 45, m1, m2);
  // Here mx and my turn into 6 and 0 and the twisting moment into -7, whose size is added to the
  // first and taken from the second.
  EXPECT_NEAR(m1, 6 + 7, 1e-12);
  EXPECT_NEAR(m2, 0 - 7, 1e-12);
}

TEST(PlateIntLists, SortUniqueAndAppend) {
  auto list = std::make_unique<TLongintList>();
  for (std::int32_t v : {5, 1, 5, 3}) list->Add(v);
  SortUniqueLongints(list);
  ASSERT_EQ(list->GetCount(), 3);
  EXPECT_EQ(list->GetValue(0), 1);
  EXPECT_EQ(list->GetValue(2), 5);
  std::unique_ptr<TLongintList> dest;
  // The source is handed over and left null, and the missing destination is created.
  AppendLongints(list, dest, true);
  EXPECT_FALSE(list);
  ASSERT_TRUE(dest);
  EXPECT_EQ(dest->GetCount(), 3);
  EXPECT_TRUE(InRangeTol(3, 1, 3.05, 0.1));
  EXPECT_FALSE(InRangeTol(3, 1, 0.8, 0.1));
  EXPECT_LT(CompareInt32(-5, 2), 0);
  EXPECT_EQ(CatalogueKinds(), (std::vector<std::int32_t>{1, 3, 5}));
}

}  // namespace
