// Text writer, option text, division-point lists and the small geometry routines.
#include "HXPom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

std::string Written(const std::function<void(TTextWriter&)>& f) {
  TTextWriter w;
  char* buf = nullptr;
  std::size_t len = 0;
  w.File = open_memstream(&buf, &len);
  f(w);
  // fclose flushes the stream and settles buf and len, so the string can be built only after it;
  // the buffer is then this function's to free.
  std::fclose(w.File);
  std::string s(buf, len);
  std::free(buf);
  return s;
}

TEST(SupportRoutines, ModusTextListsTheSetOptions) {
  EXPECT_EQ(Written([](TTextWriter& w) { WriteModusText(w, 0); }), "[]\n");
  // 5 is 1 + 4: two options, each followed by a comma and a space, the last one too.
  EXPECT_EQ(Written([](TTextWriter& w) { WriteModusText(w, 5); }), "[bez součinitelů ZS, s optimalizací, ]\n");
  EXPECT_EQ(Written([](TTextWriter& w) { WriteModusText(w, 2 | 64 | 8); }),
            "[hodnoty vnitřních sil jen v uzlech, ]\n");
}

TEST(SupportRoutines, NumberForms) {
  EXPECT_EQ(RealText(-1234.5), "-1.23450000000000E+0003");
  EXPECT_EQ(RealText(0.00125), " 1.25000000000000E-0003");
  // The 23 places are sign, digit, point, 14 decimals, E, its sign and four exponent digits.
  EXPECT_EQ(RealText(0.0).size(), 23u);
  // Not a number: no digits, the name in the same width.
  EXPECT_EQ(RealText(std::nan("")), std::string(20, ' ') + "NAN");
  EXPECT_EQ(RealText(-HUGE_VAL), std::string(19, ' ') + "-INF");
  EXPECT_EQ(IntTextWidth(42, 5), "   42");
  // The width is a minimum: six digits in a width of 3 are not cut.
  EXPECT_EQ(IntTextWidth(123456, 3), "123456");
  EXPECT_EQ(RealTextFixed(3.14159, 8, 3), "   3.142");
  TTextWriter closed;
  EXPECT_THROW(WriteTexts(closed, {"x"}), EInOutError);
}

TEST(SupportRoutines, PointListsGrowByTheirSteps) {
  PDelBody list = NewPointList();
  // Counts 1, 5 and 9 are the first to need each capacity: 4 holds four points, the fifth brings
  // 8, the ninth 16.
  const std::vector<std::pair<int, int>> steps = {{1, 4}, {5, 8}, {9, 16}};
  int n = 0;
  for (const auto& [count, capacity] : steps) {
    while (n < count) AppendPoint(list, {static_cast<double>(++n), n});
    EXPECT_EQ(list->Capacity, capacity) << count;
  }
  // From 12 the list grows by 16.
  PDelBody twelve;
  SetPointListCapacity(twelve, 12);
  EXPECT_EQ(twelve->Count, 0);
  for (int i = 0; i < 13; ++i) AppendPoint(twelve, {0.0, i});
  EXPECT_EQ(twelve->Capacity, 28);
  TrimPointList(twelve);
  EXPECT_EQ(twelve->Capacity, 13);
  FreePointList(twelve);
  EXPECT_EQ(twelve, nullptr);
  // The handle is null by now, and trimming it must still be harmless.
  TrimPointList(twelve);
}

TEST(SupportRoutines, InsertPointMovesLaterEntriesUp) {
  PDelBody list;
  for (int i = 1; i <= 3; ++i) AppendPoint(list, {static_cast<double>(i), i});
  InsertPoint(list, 1, {0.5, 9});
  // Positions count from 1, so Count + 1, here 5, puts the point behind the last.
  InsertPoint(list, list->Count + 1, {7.0, 8});
  ASSERT_EQ(list->Count, 5);
  const double expect[5] = {0.5, 1, 2, 3, 7};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(list->Items[static_cast<std::size_t>(i)].X, expect[i]);
}

TEST(SupportRoutines, RotatePairAndPointOrder) {
  double y1, z1, y2, z2;
  // At 90 degrees c = 0 and s = 1, so each result is one input with its sign: the first pair comes
  // from 3 and 4, the second from 1 and 2.
  RotatePair(y1, z1, y2, z2, 90, 1, 2, 3, 4);
  EXPECT_NEAR(z1, 3, 1e-12);   // w·c + u·s
  EXPECT_NEAR(y1, -4, 1e-12);  // −w·s + u·c
  EXPECT_NEAR(y2, -1, 1e-12);  // c·z − s·y
  EXPECT_NEAR(z2, 2, 1e-12);   // s·z + c·y
  EXPECT_FALSE(PointAfter({1, 2, 3}, {1 + 5e-7, 2, 4}, false));
  EXPECT_TRUE(PointAfter({1, 2, 3}, {1 + 5e-7, 2, 4}, true));
  EXPECT_TRUE(PointAfter({0, 5, 0}, {1, 0, 0}, false));
  EXPECT_TRUE(PointAfter({0, 5, 0}, {1, 0, 0}, true));
}

}  // namespace
