#include "QL_RadaBodu.h"
#include "ModelTestUtil.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using modeltest::P3;
using modeltest::Row;
using modeltest::ExpectXY;

using Pt = velt::TXYPt;

// A row from 0 to 20 with a vertical step from 2 up to 5 at x 10.
std::unique_ptr<TQLRadaBodu> Step() { return Row({{0, 2, 1}, {10, 2, 1}, {10, 5, 0}, {20, 5, 0}}); }

}  // namespace

TEST(PointRowGeometry, PointRelationUsesTheOnRowTolerance) {
  TQLRadaBodu row(0, 20);
  EXPECT_EQ(row.PointRelation(Pt{10, 0.005}), 0);
  EXPECT_EQ(row.PointRelation(Pt{10, 0.01}), 1);
  EXPECT_EQ(row.PointRelation(Pt{10, -0.01}), -1);
  EXPECT_EQ(row.PointRelation(Pt{-2e-6, 0}), 2);
  EXPECT_EQ(row.PointRelation(Pt{20 + 5e-7, 0}), 0);
  auto step = Step();
  EXPECT_EQ(step->PointRelation(Pt{10, 4}), 0);  // on the step
  EXPECT_EQ(step->PointRelation(Pt{10, 6}), 1);
}

// Against the height at x, the larger one at a step; a row of one point has no side.
TEST(PointRowGeometry, PointSideAgainstTheHeightAtX) {
  TQLRadaBodu row(0, 20);
  EXPECT_EQ(row.PointSide(Pt{10, 0.0099}), 0);
  EXPECT_EQ(row.PointSide(Pt{10, 0.01}), 1);
  EXPECT_EQ(row.PointSide(Pt{10, -0.01}), -1);
  EXPECT_EQ(row.PointSide(Pt{-2e-6, 0}), 2);
  EXPECT_EQ(row.PointSide(Pt{20 + 5e-7, 0}), 0);
  auto step = Step();
  EXPECT_EQ(step->PointSide(Pt{10, 4}), -1);  // below the upper end of the step
  EXPECT_EQ(step->PointSide(Pt{10, 5}), 0);
  TQLRadaBodu single;
  const TBodRady p = MakeBodRady(true, 0, 0);
  single.Add(&p);
  EXPECT_EQ(single.PointSide(Pt{0, 0}), 2);
}

TEST(PointRowGeometry, RangesAtAVerticalStep) {
  auto row = Step();
  double y = 0, y_max = 0, y_min = 0;
  bool vertical = false;
  ASSERT_TRUE(row->YRangeAt(MakeBodRady(true, 10, 3), y, y_max, y_min, vertical));
  EXPECT_EQ(y, 3);
  EXPECT_EQ(y_max, 5);
  EXPECT_EQ(y_min, 2);
  EXPECT_TRUE(vertical);
  ASSERT_TRUE(row->YRangeAt(MakeBodRady(true, 10, 7), y, y_max, y_min, vertical));
  EXPECT_EQ(y, 5);
  ASSERT_TRUE(row->YRangeAt(MakeBodRady(true, 5, 7), y, y_max, y_min, vertical));
  EXPECT_EQ(y, 2);
  EXPECT_FALSE(vertical);
  EXPECT_FALSE(row->YRangeAt(MakeBodRady(true, 25, 7), y, y_max, y_min, vertical));
  EXPECT_EQ(y, 0);

  ASSERT_TRUE(row->YAtSide(true, y, 10));
  EXPECT_EQ(y, 2);
  ASSERT_TRUE(row->YAtSide(false, y, 10));
  EXPECT_EQ(y, 5);
  EXPECT_FALSE(row->YAtSide(false, y, -1));
}

TEST(PointRowGeometry, EvidenceOfSidesOfCrossingRows) {
  auto rising = Row({{0, 0, 1}, {20, 10, 0}});
  auto falling = Row({{0, 10, 1}, {20, 0, 0}});
  std::int32_t index = -1;
  EXPECT_EQ(rising->FindPointOnSide(*falling, true, index), 1);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(rising->FindPointOnSide(*falling, false, index), 1);
  EXPECT_EQ(index, 1);
  // A row wholly above another: evidence one way only.
  auto high = Row({{0, 5, 1}, {20, 5, 0}}), low = Row({{0, 1, 1}, {20, 1, 0}});
  EXPECT_EQ(high->FindPointOnSide(*low, true, index), 1);
  EXPECT_EQ(high->FindPointOnSide(*low, false, index), 0);
  // Points of steps are skipped; the other row's points give the evidence.
  auto stepped = Row({{0, 3, 1}, {0, 6, 0}, {20, 6, 1}, {20, 3, 0}});
  auto flat = Row({{0, 0, 1}, {10, 4, 1}, {20, 0, 0}});
  EXPECT_EQ(stepped->FindPointOnSide(*flat, false, index), 0);
  EXPECT_EQ(flat->FindPointOnSide(*stepped, true, index), 0);
}

TEST(PointRowGeometry, Intersections) {
  auto vee = Row({{0, 10, 1}, {10, 0, 1}, {20, 10, 0}});
  Pt p{};
  ASSERT_TRUE(vee->IntersectLine(Pt{-5, 5}, Pt{25, 5}, p));
  EXPECT_NEAR(p.X, 5, 1e-9);
  ASSERT_TRUE(vee->IntersectLine(Pt{25, 5}, Pt{-5, 5}, p));
  EXPECT_NEAR(p.X, 15, 1e-9);
  // The line, not the segment: both points lie left of the row.
  ASSERT_TRUE(vee->IntersectLine(Pt{-5, 5}, Pt{-4, 5}, p));
  EXPECT_NEAR(p.X, 5, 1e-9);
  EXPECT_FALSE(vee->IntersectLine(Pt{0, 20}, Pt{10, 20}, p));

  ASSERT_TRUE(vee->IntersectSegment(Pt{12, 5}, Pt{25, 5}, p));
  EXPECT_NEAR(p.X, 15, 1e-9);
  EXPECT_FALSE(vee->IntersectSegment(Pt{6, 5}, Pt{14, 5}, p));

  auto line = Row({{0, 0, 1}, {10, 10, 0}});
  EXPECT_NEAR(line->XAtY(5), 5, 1e-9);
  double x = -1;
  EXPECT_FALSE(line->XAtYChecked(x, 11));
  EXPECT_EQ(x, -1);
  EXPECT_TRUE(line->XAtYChecked(x, 2.5));
  EXPECT_NEAR(x, 2.5, 1e-9);
}

TEST(PointRowGeometry, CutAndFillFollowTheOtherRow) {
  TQLRadaBodu row(0, 20);
  auto cut = Row({{0, 2, 1}, {5, -3, 1}, {15, -3, 1}, {20, 2, 0}}, 1);
  row.ClipToRow(*cut, true);
  ExpectXY(row, {{0, 0}, {2, 0}, {5, -3}, {15, -3}, {18, 0}, {20, 0}});
  // The cut line received the crossings.
  ExpectXY(*cut, {{0, 2}, {2, 0}, {5, -3}, {15, -3}, {18, 0}, {20, 2}});

  TQLRadaBodu fill_row(0, 20);
  auto fill = Row({{0, -2, 1}, {5, 3, 1}, {15, 3, 1}, {20, -2, 0}}, 1);
  fill_row.ClipToRow(*fill, false);
  ExpectXY(fill_row, {{0, 0}, {2, 0}, {5, 3}, {15, 3}, {18, 0}, {20, 0}});

  // A cut wholly below the row does not cross it and changes nothing.
  TQLRadaBodu untouched(0, 20);
  auto deep = Row({{2, -5, 1}, {18, -5, 0}}, 1);
  untouched.ClipToRow(*deep, true);
  ExpectXY(untouched, {{0, 0}, {20, 0}});

  // A cut through a bump removes the row's points above it.
  auto bump = Row({{0, 0, 1}, {10, 4, 1}, {20, 0, 0}});
  auto flat_cut = Row({{0, 2, 1}, {20, 2, 0}}, 1);
  bump->ClipToRow(*flat_cut, true);
  ExpectXY(*bump, {{0, 0}, {5, 2}, {15, 2}, {20, 0}});

  auto free_row = Row({{0, 0, 1}, {20, 0, 0}}, 1);
  try {
    free_row->ClipToRow(*cut, true);
    ADD_FAILURE() << "no error";
  } catch (const EVeltException& e) {
    EXPECT_STREQ(e.what(), "Interní chyba: QL_RadaBodu (2)");
  }
}

TEST(PointRowGeometry, ArithmeticOnRows) {
  auto a = Row({{0, 1, 1}, {10, 1, 0}}), b = Row({{0, 2, 1}, {5, 2, 1}, {10, 2, 0}});
  TQLRadaBodu sum;
  sum.SetSum(*a, *b);
  ExpectXY(sum, {{0, 3}, {5, 3}, {10, 3}});
  TQLRadaBodu upper;
  upper.SetEnvelope(*Row({{0, 0, 1}, {10, 10, 0}}), *Row({{0, 10, 1}, {10, 0, 0}}), true);
  ExpectXY(upper, {{0, 10}, {10, 10}});

  sum.ScaleY(-2);
  ExpectXY(sum, {{0, -6}, {5, -6}, {10, -6}});
  sum.ScaleYBetween(0, 6, 0.5);
  ExpectXY(sum, {{0, -6}, {5, -3}, {10, -6}});
  double x = 0;
  EXPECT_EQ(sum.MaxAbsY(), 6);
  EXPECT_EQ(sum.MaxAbsYAt(x), 6);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(sum.MaxY(), -3);
  EXPECT_EQ(sum.MinY(), -6);

  TQLRadaBodu empty;
  EXPECT_EQ(empty.MaxY(), -1e30);
  EXPECT_EQ(empty.MinY(), 1e30);
  EXPECT_EQ(empty.MaxAbsY(), 0);
  const TXYRect none = empty.GetExtent();
  EXPECT_EQ(none.X1, 0);
  EXPECT_EQ(none.Y2, 0);
  const TXYRect r = Step()->GetExtent();
  EXPECT_EQ(r.X1, 0);
  EXPECT_EQ(r.Y1, 2);
  EXPECT_EQ(r.X2, 20);
  EXPECT_EQ(r.Y2, 5);

  auto ramp = Row({{0, 0, 1}, {8, 8, 0}});
  ramp->Subdivide(4);
  ExpectXY(*ramp, {{0, 0}, {2, 2}, {4, 4}, {6, 6}, {8, 8}});
  // The area under y = x from 2 to 6 is (36 - 4)/2.
  EXPECT_NEAR(Row({{0, 0, 1}, {10, 10, 0}})->AreaBetween(2, 6), 16, 1e-9);
  EXPECT_NEAR(Row({{0, 0, 1}, {10, 10, 0}})->AreaBetween(6, 2), 16, 1e-9);

  EXPECT_TRUE(TQLRadaBodu::RowsEqual(*a, *Row({{0, 1 + 5e-7, 1}, {10, 1, 0}})));
  EXPECT_FALSE(TQLRadaBodu::RowsEqual(*a, *b));
  auto list = b->ToXYPtList();
  EXPECT_EQ(list->GetBaseIndex(), 1);
  EXPECT_EQ(list->GetCount(), 3);
}

TEST(PointRowGeometry, BreakPointMarks) {
  auto row = Row({{0, 0, 1}, {5, 3, 1}, {10, -1, 1}, {15, 2, 1}, {15, 4, 0}, {20, 4, 0}});
  row->MarkBreakPoints();
  const std::vector<std::uint8_t> expected{kBodLowMark, kBodBreakMark, kBodBreakMark | kBodLowMark,
                                           kBodBreakMark | kBodLowMark, kBodBreakMark, kBodBreakMark};
  for (std::size_t k = 0; k < expected.size(); ++k)
    EXPECT_EQ(row->GetPoint(static_cast<std::int32_t>(k) + 1).Marks, expected[k]) << "point " << k + 1;
  // Doubled nodes of an analysis, a rounding apart, on a course that falls all the way: no step
  // and no extreme there, only the non-zero end is significant; at the trough the pair counts once.
  auto falling = Row({{0, 0, 1}, {0.99, -2.947235251, 1}, {0.99, -2.947234101, 1}, {1, -3.010678, 1},
                      {1, -3.010677, 1}, {2, -4, 0}});
  falling->MarkBreakPoints();
  for (std::int32_t i = 1; i <= 5; ++i) EXPECT_FALSE(falling->GetPoint(i).Marks & kBodBreakMark) << "point " << i;
  EXPECT_TRUE(falling->GetPoint(6).Marks & kBodBreakMark);
  auto trough = Row({{0, 0, 1}, {1, -3, 1}, {1, -3 + 1e-6, 1}, {2, 0, 0}});
  trough->MarkBreakPoints();
  EXPECT_EQ(trough->GetPoint(2).Marks, kBodBreakMark | kBodLowMark);
  EXPECT_FALSE(trough->GetPoint(3).Marks & kBodBreakMark);
}

TEST(PointRowGeometry, ClipToRangeInterpolatesTheCutEnds) {
  auto row = Row({{0, 0, 1}, {2, 20, 1}, {6, 100, 1}});
  EXPECT_TRUE(row->ClipToRange(1.0, 4.0));
  ASSERT_EQ(row->GetCount(), 3);
  EXPECT_EQ(row->GetPoint(1).X, 1.0);
  EXPECT_EQ(row->GetPoint(1).Y, 10.0);
  EXPECT_EQ(row->GetPoint(2).X, 2.0);
  EXPECT_EQ(row->GetPoint(3).X, 4.0);
  EXPECT_EQ(row->GetPoint(3).Y, 60.0);
  EXPECT_TRUE(row->ClipToRange(0.0, 10.0));  // a row inside the range stays as it is
  EXPECT_EQ(row->GetCount(), 3);
  EXPECT_FALSE(row->ClipToRange(5.0, 8.0));
  EXPECT_EQ(row->GetCount(), 0);
}
