/*
 * Checks a single point row: inserting, moving and deleting points, changing its range and kind,
 * storage, and the report table. Points are kept sorted by x and count from 1; two may share one
 * x, forming a step whose second point has its First flag at 0. The kind says which ends are fixed
 * to the world's edges: 0 both, 1 neither, 2 the right one, 3 the left one. Edits answer through
 * err and a message: 0 is done, 1 is refused, 2 asks the caller where the point should go.
 */
#include "QL_RadaBodu.h"
#include "ModelTestUtil.h"

#include "ByteFixture.h"
#include "MemVystup.h"
#include "ReportDocument.h"
#include "String_Common.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

namespace {

using modeltest::P3;
using modeltest::Row;

using Pt = velt::TXYPt;

std::vector<P3> Points(const TQLRadaBodu& row) {
  std::vector<P3> out;
  // The last index is itself a valid point, as counting starts at 1.
  for (std::int32_t i = 1; i <= row.GetLastIndex(); ++i) {
    const TBodRady p = row.GetPoint(i);
    out.push_back({p.X, p.Y, p.First});
  }
  return out;
}

void ExpectPoints(const TQLRadaBodu& row, const std::vector<P3>& expected) {
  const std::vector<P3> got = Points(row);
  // The count has to match before the loop indexes both vectors together. A mismatch leaves only
  // this helper, and the calling test goes on with its next line.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_NEAR(got[k].x, expected[k].x, 1e-9) << "point " << k + 1;
    EXPECT_NEAR(got[k].y, expected[k].y, 1e-9) << "point " << k + 1;
    EXPECT_EQ(got[k].first, expected[k].first) << "point " << k + 1;
  }
}

// A row with the given points, added as records in order (the vector sorts them).
std::string InternalError(const std::string& unit, int number) {
  // For ("QL_RadaBodu", 1) this gives "Interní chyba: QL_RadaBodu (1)".
  return "Interní chyba: " + unit + " (" + std::to_string(number) + ")";
}

// Hands back the exception's text so that it can be compared like a value. When nothing is thrown
// the answer is "no error", which makes the failed comparison readable. Anything not derived from
// std::exception passes through.
template <class F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}

// The 10 bytes of an x87 extended value: 64-bit significand with its integer bit, then sign and
// exponent (bias 16383).
Bytes& Ext(Bytes& b, std::uint64_t significand, std::uint16_t sign_exponent) {
  b.raw(&significand, 8);
  return b.raw(&sign_exponent, 2);
}

}  // namespace

TEST(PointRow, CreateMakesTwoPointThroughRow) {
  TQLRadaBodu row(0, 20);
  // The last point carries a First flag of 0 although it is alone at its x; the expected lists
  // below keep to this for rows built in the usual way.
  ExpectPoints(row, {{0, 0, 1}, {20, 0, 0}});
  EXPECT_EQ(row.Kind, 0);
  EXPECT_EQ(row.GetBaseIndex(), 1);
  auto level = TQLRadaBodu::CreateAtHeight(-5, 5, 3.5);
  ExpectPoints(*level, {{-5, 3.5, 1}, {5, 3.5, 0}});
}

TEST(PointRow, SecondPointAtOneXAsksThenGoesBeforeOrAfter) {
  // Each answer gets a fresh row, as the inserted points would otherwise still be there in the
  // second round.
  for (int mode : {1, 2}) {
    TQLRadaBodu row(0, 20);
    std::string msg;
    std::int32_t index = 0, err = -1;
    row.InsertPoint(Pt{10, 5}, 0, msg, index, err);
    ASSERT_EQ(err, 0);
    EXPECT_EQ(index, 2);
    // Mode 0 means no answer has been given yet. The row is left unchanged and index becomes -1;
    // the caller repeats the call with 1 for before or 2 for after.
    row.InsertPoint(Pt{10, 8}, 0, msg, index, err);
    EXPECT_EQ(err, 2);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(msg, "Bod o stejné pořadnici X již existuje.\rNově zadaný bod bude umístěn :");
    row.InsertPoint(Pt{10, 8}, mode, msg, index, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(msg, "");
    if (mode == 1) {
      EXPECT_EQ(index, 2);
      ExpectPoints(row, {{0, 0, 1}, {10, 8, 1}, {10, 5, 0}, {20, 0, 0}});
    } else {
      EXPECT_EQ(index, 3);
      ExpectPoints(row, {{0, 0, 1}, {10, 5, 1}, {10, 8, 0}, {20, 0, 0}});
    }
    // An x holds two points at most, so a third is refused outright, even with a mode given.
    row.InsertPoint(Pt{10, 9}, 1, msg, index, err);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(msg, "Již existují dva body o stejné pořadnici X.\rBod na tuto pořadnici nelze zadat.");
    // There is only one point at x 0, so the limit of two does not apply; the refusal is because
    // both coordinates match.
    row.InsertPoint(Pt{0, 0}, 1, msg, index, err);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(msg, "Zadaný bod již existuje.\rZadání nebylo provedeno.");
    EXPECT_EQ(row.GetCount(), 4);
  }
}

TEST(PointRow, InsertInRangeHonoursFixedAndFreeEnds) {
  TQLRadaBodu fixed(0, 20);
  std::string msg;
  std::int32_t index = 0, err = 0;
  // With fixed ends the range is open: the edge itself is refused just like a point beyond it,
  // while 0.5 is accepted.
  for (double x : {0.0, -1.0}) {
    fixed.InsertPointInRange(Pt{x, 1}, 1, msg, index, err);
    EXPECT_EQ(err, 1) << x;
    EXPECT_EQ(index, -1);
    EXPECT_EQ(msg, "Pořadnice X bodu je mimo rozsah - ( 0.00 ; 20.00)\rOpravte zadání.");
  }
  fixed.InsertPointInRange(Pt{0.5, 1}, 0, msg, index, err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(index, 2);

  auto free_row = Row({{0, 0, 1}, {20, 0, 0}}, 1);
  // A free end may become a step. At the first point's x the new point goes second without the
  // question, although mode 0 is passed, so the row still begins at its old end.
  free_row->InsertPointInRange(Pt{0, 3}, 0, msg, index, err);
  EXPECT_EQ(err, 0);
  ExpectPoints(*free_row, {{0, 0, 1}, {0, 3, 0}, {20, 0, 0}});
  // At the last point's x the new point goes before it.
  free_row->InsertPointInRange(Pt{20, 4}, 2, msg, index, err);
  EXPECT_EQ(err, 0);
  ExpectPoints(*free_row, {{0, 0, 1}, {0, 3, 0}, {20, 4, 1}, {20, 0, 0}});
  free_row->InsertPointInRange(Pt{20.5, 4}, 2, msg, index, err);
  EXPECT_EQ(err, 1);
}

TEST(PointRow, ChangePointOfFreeEnd) {
  auto row = Row({{2, 0, 1}, {5, 1, 1}, {8, 2, 1}, {12, 3, 0}}, 1);
  std::string msg;
  std::int32_t err = 0, index = 1;
  // The end would pass the other end at x 12, so nothing is changed and all four points stay.
  row->ChangePoint(index, Pt{15, 7}, 0, 20, 1, err, msg);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(msg, "Krajní bod je mimo rozsah.\rZměnu nelze provést.");
  EXPECT_EQ(row->GetCount(), 4);
  index = 1;
  // Moving the end from x 2 to 6 passes the point at x 5, which is dropped: four points become
  // three.
  row->ChangePoint(index, Pt{6, 7}, 0, 20, 1, err, msg);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(index, 1);
  ExpectPoints(*row, {{6, 7, 1}, {8, 2, 1}, {12, 3, 0}});
  // The free end is held inside the world.
  index = 3;
  row->ChangePoint(index, Pt{25, 1}, 0, 20, 1, err, msg);
  ExpectPoints(*row, {{6, 7, 1}, {8, 2, 1}, {20, 1, 0}});

  // A fixed end only changes its height; an interior refusal puts the point back.
  TQLRadaBodu through(0, 20);
  index = 1;
  // The x of 5 is ignored and only the height 4 is taken, since an end of a through row has to
  // stay on the world's edge.
  through.ChangePoint(index, Pt{5, 4}, 0, 20, 1, err, msg);
  ExpectPoints(through, {{0, 4, 1}, {20, 0, 0}});
  through.InsertPoint(Pt{10, 1}, 1, msg, index, err);
  index = 2;
  through.ChangePoint(index, Pt{30, 1}, 0, 20, 1, err, msg);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(index, 2);
  ExpectPoints(through, {{0, 4, 1}, {10, 1, 1}, {20, 0, 0}});
}

TEST(PointRow, DeletePointRefusals) {
  TQLRadaBodu row(0, 20);
  std::string msg;
  std::int32_t err = 0, index = 0;
  // This row also has only two points, yet the message is about the fixed ends: that check comes
  // before the one for the minimum count.
  row.DeletePoint(1, err, msg);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(msg, "Krajní body průběžného rozhraní nelze smazat.");
  // With both ends free the first check does not apply and the minimum of two points decides.
  auto free_row = Row({{0, 0, 1}, {20, 0, 0}}, 1);
  free_row->DeletePoint(2, err, msg);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(msg, "Počet bodů rozhraní je dva (minimální počet).\rBod nelze zrušit.");
  row.InsertPoint(Pt{5, 1}, 1, msg, index, err);
  row.DeletePoint(2, err, msg);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(msg, "");
  EXPECT_EQ(row.GetCount(), 2);
}

TEST(PointRow, YAtReadsStepsAndRaisesOutside) {
  auto row = Row({{0, 1, 1}, {10, 2, 1}, {10, 5, 0}, {20, 5, 0}});
  EXPECT_DOUBLE_EQ(row->YAt(5), 1.5);
  EXPECT_DOUBLE_EQ(row->YAt(10), 2);  // an interior step answers its first point
  EXPECT_DOUBLE_EQ(row->YAt(15), 5);
  // At the row's very first x the second point of the step answers, the one from which the row
  // runs on to the right.
  auto first_step = Row({{0, 1, 1}, {0, 4, 0}, {20, 0, 0}});
  EXPECT_DOUBLE_EQ(first_step->YAt(0), 4);
  EXPECT_EQ(ErrorOf([&] { row->YAt(20.5); }), InternalError("QL_RadaBodu", 1));
  // A row made without arguments has no points, so every x lies outside it and the same error
  // number is raised.
  EXPECT_EQ(ErrorOf([&] { TQLRadaBodu().YAt(0); }), InternalError("QL_RadaBodu", 1));
}

TEST(PointRow, SetRangeExtendsAndCuts) {
  TQLRadaBodu row(0, 20);
  row.SetPointY(1, 2);
  // The left end goes out level at its own height 2, and the old end remains because the next
  // segment slopes.
  EXPECT_TRUE(row.SetRange(-10, 20));
  ExpectPoints(row, {{-10, 2, 1}, {0, 2, 1}, {20, 0, 0}});
  // The cut at x 10 falls on the slope from (0, 2) to (20, 0), giving height 1. The points left of
  // it go, and the right end runs on level to 30.
  EXPECT_TRUE(row.SetRange(10, 30));
  ExpectPoints(row, {{10, 1, 1}, {20, 0, 0}, {30, 0, 0}});
  // Moved right past all points but one.
  auto left_fixed = Row({{0, 2, 1}, {10, 1, 1}, {20, 0, 0}}, 3);
  EXPECT_FALSE(left_fixed->SetRange(20, 50));
  // A free row wholly left of the new edge cannot be kept either.
  auto short_row = Row({{0, 2, 1}, {10, 1, 0}}, 1);
  EXPECT_FALSE(short_row->SetRange(30, 50));

  auto free_row = Row({{2, 0, 1}, {8, 6, 1}, {12, 6, 0}}, 1);
  // At x 5 the segment from (2, 0) to (8, 6) has height 3; at x 10 the row is level at 6.
  EXPECT_TRUE(free_row->SetRange(5, 10));
  // A free end cut at the edge gets a second point at the edge.
  ExpectPoints(*free_row, {{5, 3, 1}, {5, 3, 0}, {8, 6, 1}, {10, 6, 1}, {10, 6, 0}});
}

// A fixed end goes out to a wider edge along a level segment: where the row runs level to its end
// that segment goes on and no point is added, otherwise the old end stays as a point.
TEST(PointRow, AWiderEdgeAddsNoPointWhereTheRowRunsLevelToItsEnd) {
  // In the middle case the two ends behave differently: (0, 0) simply moves to -10, while (20, 4)
  // stays and (30, 4) is added. In the last case the left edge does not move, so the slope there
  // is of no concern.
  const struct {
    std::vector<P3> Before;
    double XMin, XMax;
    std::vector<P3> After;
    const char* Why;
  } cases[] = {
      {{{0, 0, 1}, {20, 0, 0}}, -10, 30, {{-10, 0, 1}, {30, 0, 0}}, "level throughout"},
      {{{0, 0, 1}, {10, 0, 1}, {20, 4, 0}}, -10, 30, {{-10, 0, 1}, {10, 0, 1}, {20, 4, 0}, {30, 4, 0}},
       "level on the left, rising to the right end"},
      {{{0, 2, 1}, {10, 1, 1}, {20, 1, 0}}, 0, 25, {{0, 2, 1}, {10, 1, 1}, {25, 1, 0}}, "only the right edge moves"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Why);
    auto row = Row(c.Before, 0);
    EXPECT_TRUE(row->SetRange(c.XMin, c.XMax));
    ExpectPoints(*row, c.After);
  }
}

TEST(PointRow, SetKindCarriesNewFixedEndsAlongTheRowAbove) {
  auto row = Row({{5, 2, 1}, {15, 2, 0}}, 1);
  // Without a row above, the ends run level to the edges; the old ends at x 5 and 15 lie on that
  // level line and are not kept.
  row->SetKind(0, nullptr, 0, 20);
  ExpectPoints(*row, {{0, 2, 1}, {20, 2, 0}});

  auto above = Row({{0, 5, 1}, {3, 4, 1}, {17, 4, 1}, {20, 5, 0}});
  auto hanging = Row({{5, 4, 1}, {10, 1, 1}, {15, 4, 0}}, 1);
  // Kind 3 fixes the left end alone. The points of the row above from the edge up to the old end,
  // (0, 5) and (3, 4), are copied in front of it.
  hanging->SetKind(3, above.get(), 0, 20);
  EXPECT_EQ(hanging->Kind, 3);
  ExpectPoints(*hanging, {{0, 5, 1}, {3, 4, 1}, {5, 4, 1}, {10, 1, 1}, {15, 4, 0}});
  hanging->SetKind(0, above.get(), 0, 20);
  // The point at x 15 is no longer the last, so its First flag turns from 0 to 1, and the flag of
  // 0 moves to the new end at x 20.
  ExpectPoints(*hanging, {{0, 5, 1}, {3, 4, 1}, {5, 4, 1}, {10, 1, 1}, {15, 4, 1}, {17, 4, 1}, {20, 5, 0}});
}

TEST(PointRow, NormalizeCleansMergedPoints) {
  auto row = std::make_unique<TQLRadaBodu>();
  // Sorting is off so that the points stay just as added, with repeats, three at one x and flags
  // that do not fit.
  row->SetSorted(false);
  for (P3 p : std::vector<P3>{{0, 0, 1}, {5, 1, 0}, {5, 1, 0}, {8, 0, 0}, {8, 2, 0}, {8, 4, 0}, {10, 0, 0}}) {
    const TBodRady r = MakeBodRady(p.first != 0, p.x, p.y);
    row->Add(&r);
  }
  row->Normalize();
  // The repeated (5, 1) becomes one point. Of the three at x 8 the first and the last stay, which
  // keeps the full height of the step, and the middle one goes. The flags are then set from the
  // positions.
  ExpectPoints(*row, {{0, 0, 1}, {5, 1, 1}, {8, 0, 1}, {8, 4, 0}, {10, 0, 0}});
}

TEST(PointRow, AssignListsAndMirror) {
  velt::TXYPtList list(std::vector<velt::TXYPt>{{0, 0}, {5, 1}, {5, 3}, {10, 0}, {10, 0}});
  // The list must count from 1 as the row does.
  list.SetBaseIndex(1);
  TQLRadaBodu row;
  row.AssignXYPtList(list);
  // A step keeps the list's order; the repeated point is refused.
  ExpectPoints(row, {{0, 0, 1}, {5, 1, 1}, {5, 3, 0}, {10, 0, 1}});

  // Here the list's y is the row's x: (1, 5) becomes the point (5, 1).
  velt::TXYPtList swapped(std::vector<velt::TXYPt>{{0, 0}, {1, 5}, {0, 10}});
  swapped.SetBaseIndex(1);
  TQLRadaBodu from_swapped;
  from_swapped.AssignSwappedXYPtList(swapped);
  ExpectPoints(from_swapped, {{0, 0, 1}, {5, 1, 1}, {10, 0, 1}});

  auto kind3 = Row({{0, 0, 1}, {4, 2, 1}, {4, 5, 0}, {10, 1, 0}}, 3);
  TQLRadaBodu mirrored;
  kind3->CopyMirrored(mirrored);
  EXPECT_EQ(mirrored.Kind, 2);
  // Negating x turns the order round, within the step too: (4, 5) was second and is now first at
  // -4. The fixed left end becomes a fixed right end, hence kind 2 for kind 3.
  ExpectPoints(mirrored, {{-10, 1, 1}, {-4, 5, 1}, {-4, 2, 0}, {0, 0, 0}});
}

// ---- Streams ------------------------------------------------------------------------------------

namespace {

// Stops right before the first point. The caller appends the points and then the row's own level:
// version, kind, size of the flag set, flags.
Bytes RowHeader(std::int32_t count, std::int32_t capacity, std::int32_t item_size) {
  Bytes b;
  b.str("TQLRadaBodu").i32(0);                          // class name, root level
  b.i32(0).i32(count).i32(capacity).i32(item_size).i32(1);  // vector level, base index 1
  return b;
}

Bytes& Point(Bytes& b, double x, double y, std::uint8_t first, std::uint8_t marks) {
  // 8 + 8 + 1 + 1 bytes, and 6 zeros fill the record up to the item size of 24.
  b.f64(x).f64(y).u8(first).u8(marks);
  return b.hex({0, 0, 0, 0, 0, 0});
}

}  // namespace

TEST(PointRowStream, WritesTheLayout) {
  TQLRadaBodu row(0, 20);
  row.SetPointY(2, -1.5);
  row.Kind = 2;
  row.Flags = 0x05;
  TMemoryStream s;
  WriteRadaBodu(s, &row);
  // The capacity is stored beside the count, so a row of two points writes 4 there.
  Bytes expected = RowHeader(2, 4, 24);
  Point(expected, 0, 0, 1, 0);
  Point(expected, 20, -1.5, 0, 0);
  expected.i32(0).i32(2).i32(1).u8(0x05);
  EXPECT_EQ(Contents(s), expected.data);

  // A missing row is written as the word NIL alone, with no level after it.
  TMemoryStream nil;
  WriteRadaBodu(nil, nullptr);
  EXPECT_EQ(Contents(nil), Bytes().str("NIL").data);
}

TEST(PointRowStream, ReadsAndSortsCurrentRows) {
  Bytes b = RowHeader(3, 3, 24);
  // The points are stored out of order. The marks 0x10 come second in the stream and must still
  // belong to the point at x 0 once that is sorted to the front.
  Point(b, 20, 0, 0, 0);
  Point(b, 0, 1, 1, 0x10);
  Point(b, 10, 5, 1, 0x08);
  b.i32(0).i32(1).i32(1).u8(0x80);
  TMemoryStream s;
  Fill(s, b);
  auto row = ReadRadaBodu(s);
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->GetSorted());
  ExpectPoints(*row, {{0, 1, 1}, {10, 5, 1}, {20, 0, 0}});
  EXPECT_EQ(row->GetPoint(1).Marks, 0x10);
  EXPECT_EQ(row->Kind, 1);
  EXPECT_EQ(row->Flags, 0x80);
  // The reader has to stop exactly at the end, or whatever follows a row in a larger stream would
  // be read from the wrong place.
  EXPECT_EQ(s.GetPosition(), s.GetSize());

  // Written again, it reads back equal.
  TMemoryStream again;
  WriteRadaBodu(again, row.get());
  again.SetPosition(0);
  auto copy = ReadRadaBodu(again);
  EXPECT_TRUE(TQLRadaBodu::RowsEqual(*row, *copy));
  EXPECT_EQ(copy->Kind, 1);
  EXPECT_EQ(copy->Flags, 0x80);
  auto clone = row->CloneRow();
  EXPECT_TRUE(clone->GetSorted());
  EXPECT_TRUE(TQLRadaBodu::RowsEqual(*row, *clone));
}

// The marks a point-row frame sets while the user looks (the current point 0x01, the selected
// 0x02, those marked for deletion 0x04) are not stored: a row holding them writes the bytes of the
// row without them, so that a look writes nothing into the job; the break and low marks are the
// row's own and stay. The row in memory keeps what it holds.
TEST(PointRowStream, TheMarksOfALookAreNotStored) {
  const auto bytes = [](const TQLRadaBodu& Row) {
    TMemoryStream out;
    WriteRadaBodu(out, &Row);
    return std::string(static_cast<const char*>(out.Memory()), static_cast<std::size_t>(out.GetSize()));
  };
  TQLRadaBodu row(0.0, 10.0);
  TBodRady p = row.GetPoint(2);
  p.Marks = kBodBreakMark | kBodLowMark;
  row.PutPoint(2, p);
  // Taken before any look mark is set, as the measure for every round below.
  const std::string plain = bytes(row);
  // Each mark is tried alone, then 7 for all three together.
  for (const std::uint8_t marks : {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{4}, std::uint8_t{7}}) {
    for (const std::int32_t i : {1, 2}) {
      TBodRady q = row.GetPoint(i);
      // Clearing the low three bits first removes the mark of the round before, while the break
      // and low marks above them stay.
      q.Marks = static_cast<std::uint8_t>((q.Marks & ~7u) | marks);
      row.PutPoint(i, q);
    }
    EXPECT_EQ(bytes(row), plain) << static_cast<int>(marks);
    EXPECT_EQ(row.GetPoint(1).Marks, marks);
  }
  // The row still holds all three look marks from the last round, so this shows what a reader gets
  // from such a row.
  TMemoryStream out;
  WriteRadaBodu(out, &row);
  out.SetPosition(0);
  const auto read = ReadRadaBodu(out);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetPoint(1).Marks, 0);
  EXPECT_EQ(read->GetPoint(2).Marks, kBodBreakMark | kBodLowMark);
}

TEST(PointRowStream, ConvertsOlderTwentyTwoBytePoints) {
  Bytes b = RowHeader(3, 5, 22);
  Ext(b, 0xA000000000000000ull, 0x4003);  // 20
  Ext(b, 0, 0);                           // 0
  b.u8(0).u8(0);
  Ext(b, 0, 0);                           // 0
  // 0xC000000000000000 is 1.5 with the integer bit set, and 0x4000 less the bias is 1, so 1.5·2 =
  // 3. With the sign bit added, 0xC000 makes the same significand -3.
  Ext(b, 0xC000000000000000ull, 0x4000);  // 3
  b.u8(1).u8(0x10);
  Ext(b, 0xA000000000000000ull, 0x4002);  // 10
  Ext(b, 0xC000000000000000ull, 0xC000);  // -3
  b.u8(1).u8(0);
  b.i32(0).i32(3).i32(1).u8(0x02);
  TMemoryStream s;
  Fill(s, b);
  // Global, as in the list's tests; the read sits in EXPECT_NO_THROW so that the switch is set
  // back even when it fails.
  RealsAreDoubles = false;
  std::unique_ptr<TQLRadaBodu> row;
  EXPECT_NO_THROW(row = ReadRadaBodu(s));
  RealsAreDoubles = true;
  ASSERT_TRUE(row);
  // The points are widened to the current record on reading, while the capacity of 5 comes from
  // the stream unchanged.
  EXPECT_EQ(row->GetSizeItem(), 24);
  EXPECT_EQ(row->GetCapacity(), 5);
  EXPECT_EQ(row->GetBaseIndex(), 1);
  ExpectPoints(*row, {{0, 3, 1}, {10, -3, 1}, {20, 0, 0}});
  EXPECT_EQ(row->GetPoint(1).Marks, 0x10);
  EXPECT_EQ(row->Kind, 3);
  EXPECT_EQ(row->Flags, 0x02);
}

TEST(PointRowStream, RefusesNewerAndBadStreams) {
  Bytes newer = RowHeader(0, 0, 24);
  // Version 1 in the row's own level is refused with a text of its own, so it is compared whole
  // and kept apart from the cases below.
  newer.i32(1).i32(0).i32(1).u8(0);
  TMemoryStream s;
  Fill(s, newer);
  EXPECT_EQ(ErrorOf([&] { ReadRadaBodu(s); }),
            "Čtená data (TQLRadaBodu) byla vytvořena novější verzí programu - kontaktujte distributora pro upgrade!");

  struct Case {
    const char* what;
    Bytes bytes;
  };
  std::vector<Case> cases;
  {
    Bytes b = RowHeader(0, 0, 24);
    // The kinds run from 0 to 3, so 4 is the first value out of range.
    b.i32(0).i32(4).i32(1).u8(0);
    cases.push_back({"kind 4", b});
  }
  {
    Bytes b = RowHeader(1, 1, 16);
    b.f64(1).f64(2).i32(0).i32(0).i32(1).u8(0);
    cases.push_back({"item size 16", b});
  }
  {
    Bytes b = RowHeader(0, 0, 24);
    // Both flag bytes are present, so the stream is complete and the stated size of 2 is what is
    // refused.
    b.i32(0).i32(0).i32(2).u8(0).u8(0);
    cases.push_back({"flag set of 2 bytes", b});
  }
  {
    Bytes b = RowHeader(2, 2, 24);
    // The header promises two points and the stream ends after one.
    Point(b, 0, 0, 1, 0);
    cases.push_back({"truncated", b});
  }
  {
    // No point follows at all; the count has to be refused with a read error whatever number it
    // states.
    Bytes b = RowHeader(1000000, 1000000, 24);
    cases.push_back({"count beyond the stream", b});
  }
  {
    // One point counted from 0: every use of the row starts at point 1.
    Bytes b;
    b.str("TQLRadaBodu").i32(0).i32(0).i32(1).i32(1).i32(24).i32(0);
    Point(b, 0, 0, 1, 0);
    b.i32(0).i32(0).i32(1).u8(0);
    cases.push_back({"base index 0", b});
  }
  for (const Case& c : cases) {
    TMemoryStream bad;
    Fill(bad, c.bytes);
    EXPECT_THROW(ReadRadaBodu(bad), EReadError) << c.what;
  }
  // A point that is not a number, refused in the reader's own (Czech) words.
  Bytes nan = RowHeader(2, 2, 24);
  // The number is missing only in the y of the second point, so both coordinates of each point
  // have to be looked at.
  Point(Point(nan, 0, 0, 1, 0), 5, std::numeric_limits<double>::quiet_NaN(), 1, 0).i32(0).i32(0).i32(1).u8(0);
  TMemoryStream not_a_number;
  Fill(not_a_number, nan);
  EXPECT_EQ(ErrorOf([&] { ReadRadaBodu(not_a_number); }), "Chyba čtení: bod řady bodů není číslo");
  // A current file never takes 22-byte points.
  Bytes old = RowHeader(1, 1, 22);
  // The 22 zero bytes form a whole point of the older size. RealsAreDoubles is on here, and that
  // alone makes the item size wrong.
  old.hex({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).i32(0).i32(0).i32(1).u8(0);
  TMemoryStream bad;
  Fill(bad, old);
  EXPECT_THROW(ReadRadaBodu(bad), EReadError);
}

// ---- Report -------------------------------------------------------------------------------------

namespace {

// Puts the id into the text, so that a cell shows which text number was looked up for it.
std::string TestReportText(std::int32_t Id) { return "T" + std::to_string(Id); }

std::string CellText(const velt::report::Table& table, std::size_t row, std::size_t cell) {
  std::string text;
  // A line may be split into several runs, so they are joined. Only the cell's first line is read,
  // and at(0) throws if there is none.
  for (const auto& run : table.rows[row].cells[cell].lines.at(0).runs) text += run.text;
  return text;
}

}  // namespace

TEST(PointRowReport, WritesThePointsAsATable) {
  velt::SetReportTextLookup(TestReportText);
  // The text numbers count from this base: T101 in the table is base 100 plus 1.
  RadaBoduTextBase = 100;
  auto row = Row({{0, 1.5, 1}, {12.345, -3, 0}});
  auto doc = velt::report::CoVeltMemVystup::Create();
  row->WriteTable(doc.Get(), "Rozhraní", "Terén");
  const velt::report::Body& body = *velt::report::BodyOf(doc.Get());
  ASSERT_EQ(body.blocks.size(), 4u);
  // The title as a subheading (regular), the subtitle as a heading (bold).
  EXPECT_EQ(std::get<velt::report::Line>(body.blocks[0]).runs.at(0).text, "Rozhraní");
  EXPECT_FALSE(std::get<velt::report::Line>(body.blocks[0]).runs.at(0).style.bold);
  EXPECT_TRUE(std::get<velt::report::Line>(body.blocks[1]).runs.at(0).style.bold);
  const auto& table = std::get<velt::report::Table>(body.blocks[2]);
  ASSERT_EQ(table.columns.size(), 3u);
  EXPECT_EQ(table.columns[1].sample, "12345678");
  EXPECT_EQ(table.columns[0].align, 3);
  EXPECT_EQ(table.header_rows, 2);
  // Two header rows and one row for each of the two points, so index 3 is the second point.
  ASSERT_EQ(table.rows.size(), 4u);
  EXPECT_EQ(CellText(table, 0, 0), "T101");
  EXPECT_EQ(CellText(table, 0, 1), "T103");
  EXPECT_EQ(CellText(table, 1, 2), "T105");
  EXPECT_EQ(table.rows[0].cells[0].lines[0].runs[0].style.colour, 0xFF0000u);
  // Values end in two blanks, which belong to the cell's text. The coordinates get two decimals,
  // so 12.345 appears as 12.35.
  EXPECT_EQ(CellText(table, 3, 0), "2  ");
  EXPECT_EQ(CellText(table, 3, 1), "12.35  ");
  EXPECT_EQ(CellText(table, 3, 2), "-3.00  ");
  EXPECT_EQ(table.rows[3].cells[0].lines[0].runs[0].style.colour, 0u);
  // The lookup is global, so it is taken out again before other tests run.
  velt::SetReportTextLookup(nullptr);

  // Nothing for a nil document.
  EXPECT_NO_THROW(row->WriteTable(nullptr, "x", ""));
}
