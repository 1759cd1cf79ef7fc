/*
 * Drives a list of point rows through adding, editing, deleting, cutting, re-ranging, region
 * building and storage, and compares the points that result. Most tests put finished rows in with
 * Add, call one list method and read the rows back by index. Rows count from 0 at the top and
 * points within a row count from 1, so both numberings meet in one expression. An edit of one row
 * can move another, because a hanging row's free ends lie on the row above it. The stream tests
 * compare exact bytes first, then feed older and broken streams to the reader.
 */
#include "QL_RadaBodu.h"
#include "ModelTestUtil.h"

#include "ByteFixture.h"
#include "QL_Units.h"
#include "WRStream.h"
#include "../../programs/ReaderRoundTrip.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using modeltest::P3;
using modeltest::Row;
using modeltest::ExpectXY;

using Pt = velt::TXYPt;

// The messages come from the derived lists; this one answers placeholders.
class TTestRowList : public TQLRadaBoduList {
 public:
  using TQLRadaBoduList::TQLRadaBoduList;
  // The code is put into the text so that a test can tell which message was asked for: code 1
  // gives "message 1".
  void GetMessage(std::int32_t Code, std::string& Msg) const override { Msg = "message " + std::to_string(Code); }
};

// World 0..20: terrain at 10 and a through row at 0.
std::unique_ptr<TTestRowList> TwoLayers() {
  // The lower row goes in first, so the terrain reaches index 0 only because the list orders its
  // rows itself.
  auto list = std::make_unique<TTestRowList>(0, 20);
  list->Add(std::unique_ptr<TVeltObject>(Row({{0, 0, 1}, {20, 0, 0}}).release()));
  list->Add(std::unique_ptr<TVeltObject>(Row({{0, 10, 1}, {20, 10, 0}}).release()));
  return list;
}

}  // namespace

TEST(PointRowList, KeepsRowsFromTheTopDown) {
  auto list = TwoLayers();
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_EQ(list->GetRow(0)->GetPoint(1).Y, 10);
  EXPECT_EQ(list->GetRow(1)->GetPoint(1).Y, 0);
  // A region takes the index of the row above it: y 5 lies under row 0 and y -3 under row 1. A
  // point over the terrain, like y 12, also answers 0.
  EXPECT_EQ(list->RegionIndexOf(Pt{5, 5}), 0);
  EXPECT_EQ(list->RegionIndexOf(Pt{5, 12}), 0);
  EXPECT_EQ(list->RegionIndexOf(Pt{5, -3}), 1);
}

TEST(PointRowList, FirstRowIsAThroughRowAndOnePointIsRefused) {
  TTestRowList list(0, 20);
  auto entered = Row({{5, 3, 1}, {15, 3, 1}});
  std::string msg = "x";
  // Both start at -1, a value that neither success nor refusal gives, so a result left unset shows
  // up.
  std::int32_t index = -1, err = -1;
  list.AddRowChecked(*entered, index, msg, err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(msg, "");
  EXPECT_EQ(index, 0);
  EXPECT_EQ(list.GetRow(0)->Kind, 0);
  // The entered row covers only x 5 to 15. With no row above it to follow, its ends go out level
  // at y 3 to the world's edges 0 and 20, and it becomes kind 0.
  ExpectXY(*list.GetRow(0), {{0, 3}, {5, 3}, {15, 3}, {20, 3}});
  // The temporary midpoint is gone again.
  EXPECT_EQ(entered->GetCount(), 2);

  // One point makes no row: err is 1, the message is the one with code 1, and the list keeps the
  // single row it had.
  auto single = Row({{5, 3, 1}});
  list.AddRowChecked(*single, index, msg, err);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(msg, "message 1");
  EXPECT_EQ(list.GetCount(), 1);
}

TEST(PointRowList, RowBetweenTwoRowsHangsOnTheRowAbove) {
  auto list = TwoLayers();
  auto entered = Row({{5, 5, 1}, {10, 4, 1}, {15, 5, 1}});
  std::string msg;
  std::int32_t index = -1, err = -1;
  list->AddRowChecked(*entered, index, msg, err);
  ASSERT_EQ(err, 0);
  // The new row takes index 1, which moves the through row at 0 down to index 2.
  EXPECT_EQ(index, 1);
  const TQLRadaBodu& row = *list->GetRow(1);
  EXPECT_EQ(row.Kind, 1);
  // Both ends were carried up onto the terrain.
  ExpectXY(row, {{5, 10}, {10, 4}, {15, 10}});
  EXPECT_EQ(list->GetRow(2)->GetPoint(1).Y, 0);
}

TEST(PointRowList, LineComingDownOntoTheTerrainMergesWithIt) {
  auto list = TwoLayers();
  // The line starts under the terrain at y 8 and rises 3 over 4 units of x, so it meets y 10 at x
  // = 2 + 4·2/3, about 4.67. What lies before that is replaced by the terrain from x 0. The right
  // end at x 16 is lifted from 5 to 10, as for a hanging row. Fixed on the left and free on the
  // right is kind 3.
  auto entered = Row({{2, 8, 1}, {6, 11, 1}, {12, 5, 1}, {16, 5, 1}});
  std::string msg;
  std::int32_t index = -1, err = -1;
  list->AddRowChecked(*entered, index, msg, err);
  ASSERT_EQ(err, 0);
  const TQLRadaBodu& row = *list->GetRow(index);
  EXPECT_EQ(row.Kind, 3);
  ExpectXY(row, {{0, 10}, {2 + 4.0 * 2 / 3, 10}, {6, 11}, {12, 5}, {16, 10}});
}

TEST(PointRowList, DeletingTheTopRowMakesTheNextOneThrough) {
  auto list = std::make_unique<TTestRowList>(0, 20);
  list->Add(std::unique_ptr<TVeltObject>(Row({{0, 10, 1}, {20, 10, 0}}).release()));
  // The second argument of Row is the kind; 1 makes both ends free, here resting on the terrain at
  // x 5 and 15.
  list->Add(std::unique_ptr<TVeltObject>(Row({{5, 10, 1}, {10, 5, 1}, {15, 10, 0}}, 1).release()));
  std::string msg = "x";
  list->DeleteRow(0, msg);
  EXPECT_EQ(msg, "");
  ASSERT_EQ(list->GetCount(), 1);
  EXPECT_EQ(list->GetRow(0)->Kind, 0);
  // Having lost the row it hung on, the row takes over that row's course outside its own ends: (0,
  // 10) and (20, 10) are added and the old ends stay as points.
  ExpectXY(*list->GetRow(0), {{0, 10}, {5, 10}, {10, 5}, {15, 10}, {20, 10}});
}

TEST(PointRowList, EditsReconnectFreeEnds) {
  auto list = std::make_unique<TTestRowList>(0, 20);
  list->Add(std::unique_ptr<TVeltObject>(Row({{0, 10, 1}, {20, 10, 0}}).release()));
  list->Add(std::unique_ptr<TVeltObject>(Row({{5, 10, 1}, {10, 5, 1}, {15, 10, 0}}, 1).release()));
  std::string msg;
  std::int32_t err = -1, point = 1;
  // The terrain now falls from 12 to 10 over 20 units, so at x 5 it is 12 - 2·5/20 = 11.5 and at x
  // 15 it is 10.5. Both free ends of the hanging row have to follow.
  list->ChangeRowPoint(0, point, Pt{0, 12}, msg, err, 1);
  ASSERT_EQ(err, 0);
  // The hanging row's left end follows the terrain: at x 5 it is now 11.5.
  EXPECT_NEAR(list->GetRow(1)->GetPoint(1).Y, 11.5, 1e-9);
  list->DeleteRowPoint(1, 2, msg, err);
  EXPECT_EQ(err, 0);
  ExpectXY(*list->GetRow(1), {{5, 11.5}, {15, 10.5}});
  // Two points are left, the fewest a row may have, so the deletion is refused. The text is not of
  // the "message N" form, so it does not come from GetMessage.
  list->DeleteRowPoint(1, 1, msg, err);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(msg, "Počet bodů rozhraní je dva (minimální počet).\rBod nelze zrušit.");
}

TEST(PointRowList, CutFromOutsideTheLeftEdgeLowersTheRowsAboveIt) {
  auto list = TwoLayers();
  auto cut = Row({{-5, 8, 1}, {5, 4, 1}, {15, 4, 1}, {25, 8, 0}}, 1);
  list->ApplyCut(*cut);
  // The cut's outer points are brought to the edge with their own height, 8. Interpolating the cut
  // at x 0 or x 20 would give 6 instead. The lower row lies under the whole cut and keeps its
  // points.
  ExpectXY(*list->GetRow(0), {{0, 8}, {5, 4}, {15, 4}, {20, 8}});
  ExpectXY(*list->GetRow(1), {{0, 0}, {20, 0}});
  // The cut row itself is left as it was.
  EXPECT_EQ(cut->GetCount(), 4);
}

TEST(PointRowList, SetRangeDeletesRowsThatCannotBeKept) {
  auto list = std::make_unique<TTestRowList>(0, 20);
  list->Add(std::unique_ptr<TVeltObject>(Row({{0, 10, 1}, {20, 10, 0}}).release()));
  list->Add(std::unique_ptr<TVeltObject>(Row({{2, 10, 1}, {5, 8, 1}, {10, 10, 0}}, 1).release()));
  ASSERT_EQ(list->GetCount(), 2);
  // With the left edge at 10 the hanging row would keep nothing but its end at x 10, so it is
  // dropped from the list. The call still answers true.
  EXPECT_TRUE(list->SetRange(10, 30));
  EXPECT_EQ(list->XMin, 10);
  EXPECT_EQ(list->XMax, 30);
  ASSERT_EQ(list->GetCount(), 1);
  // The level row goes on to the new right edge without a point at the old one.
  ExpectXY(*list->GetRow(0), {{10, 10}, {30, 10}});
}

TEST(PointRowList, RegionsBetweenInterfaces) {
  auto list = std::make_unique<TTestRowList>(0, 20);
  list->Add(std::unique_ptr<TVeltObject>(Row({{0, 10, 1}, {20, 10, 0}}).release()));
  list->Add(std::unique_ptr<TVeltObject>(Row({{0, 0, 1}, {10, 2, 1}, {20, 0, 0}}).release()));
  std::vector<std::unique_ptr<velt::THXPolygon>> regions;
  // Two rows give two regions, each reaching down to the next row; the last has none below and is
  // closed at the given depth, -5.
  list->GetAllRegions(regions, -5);
  ASSERT_EQ(regions.size(), 2u);
  // 20 × 10 less the triangle under the lower row; then the lower row down to -5.
  EXPECT_NEAR(regions[0]->Area(), 180, 1e-9);
  // 20 × 5 down to -5, plus the triangle of 20 under the row's peak at y 2.
  EXPECT_NEAR(regions[1]->Area(), 120, 1e-9);

  // A row hanging on the terrain: the band above it is only the triangle it encloses, without
  // the spikes along the shared terrain.
  auto hanging = std::make_unique<TTestRowList>(0, 20);
  hanging->Add(std::unique_ptr<TVeltObject>(Row({{0, 10, 1}, {20, 10, 0}}).release()));
  hanging->Add(std::unique_ptr<TVeltObject>(Row({{5, 10, 1}, {10, 5, 1}, {15, 10, 0}}, 1).release()));
  std::unique_ptr<velt::THXPolygon> band;
  TQLRadaBoduList::GetRozhraniRegion(*hanging, 0, band, -5);
  ASSERT_TRUE(band);
  EXPECT_EQ(band->GetCount(), 3);
  EXPECT_NEAR(band->Area(), 25, 1e-9);
  // The list itself keeps its free row.
  EXPECT_EQ(hanging->GetRow(1)->Kind, 1);
}

TEST(PointRowListStream, WritesTheLayoutAndReadsItBack) {
  TQLRadaBoduList list(-1.5, 20);
  list.Add(std::unique_ptr<TVeltObject>(new TQLRadaBodu(-1.5, 20)));
  TMemoryStream s;
  WriteObject(s, &list, 0);

  Bytes expected;
  expected.str("TQLRadaBoduList").i32(0);  // class name, root level
  expected.i32(0).i32(1).i32(4);           // collection level: version, count, capacity
  expected.str("TQLRadaBodu").i32(0).i32(0).i32(2).i32(4).i32(24).i32(1);
  // One point takes 24 bytes: x and y of 8 each, the first flag, the marks, and 6 bytes of padding
  // that must be written as zeros for the bytes to be repeatable.
  expected.f64(-1.5).f64(0).u8(1).u8(0).hex({0, 0, 0, 0, 0, 0});
  expected.f64(20).f64(0).u8(0).u8(0).hex({0, 0, 0, 0, 0, 0});
  expected.i32(0).i32(0).i32(1).u8(0);     // the row's own level
  expected.i32(0);                         // base index
  expected.i32(0).f64(-1.5).f64(20);       // the list's own level
  EXPECT_EQ(Contents(s), expected.data);

  s.SetPosition(0);
  auto read = velt::ReadObjectAs<TQLRadaBoduList>(s, 0);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->Equals(list));
  EXPECT_EQ(read->XMin, -1.5);
  EXPECT_EQ(read->XMax, 20);
  // Neither the sorted state nor the comparison function is in the bytes above, so reading has to
  // set both again.
  EXPECT_TRUE(read->GetRow(0)->GetSorted());
  EXPECT_EQ(read->GetCompare(), &TQLRadaBoduList::CompareRows);
}

TEST(PointRowListStream, ReadsOlderRealsAndRefusesBadStreams) {
  Bytes old;
  old.str("TQLRadaBoduList").i32(0).i32(0).i32(1).i32(1);
  // A point is 22 bytes here: two reals of 10 and two single bytes. The points are stored right to
  // left, so the reader must also sort them.
  old.str("TQLRadaBodu").i32(0).i32(0).i32(2).i32(2).i32(22).i32(1);
  // (20, 0) then (0, 0) as extended values: 20 = 1.25·2^4.
  const std::uint64_t m20 = 0xA000000000000000ull, zero = 0;
  const std::uint16_t e20 = 0x4003, ezero = 0;
  old.raw(&m20, 8).raw(&e20, 2).raw(&zero, 8).raw(&ezero, 2).u8(0).u8(0);
  old.raw(&zero, 8).raw(&ezero, 2).raw(&zero, 8).raw(&ezero, 2).u8(1).u8(0);
  old.i32(0).i32(0).i32(1).u8(0).i32(0);
  old.i32(0).raw(&zero, 8).raw(&ezero, 2).raw(&m20, 8).raw(&e20, 2);
  TMemoryStream s;
  Fill(s, old);
  // The switch is global. EXPECT_NO_THROW swallows a failure of the read, so the line that sets
  // the switch back is reached and later tests read 8-byte reals again.
  RealsAreDoubles = false;
  std::unique_ptr<TQLRadaBoduList> list;
  EXPECT_NO_THROW(list = velt::ReadObjectAs<TQLRadaBoduList>(s, 0));
  RealsAreDoubles = true;
  ASSERT_TRUE(list);
  EXPECT_EQ(list->XMin, 0);
  EXPECT_EQ(list->XMax, 20);
  ExpectXY(*list->GetRow(0), {{0, 0}, {20, 0}});

  struct Case {
    const char* what;
    Bytes bytes;
  };
  std::vector<Case> cases;
  {
    Bytes b;
    // Apart from NIL in the row's place the stream is complete, so only the missing row can be the
    // reason for the refusal.
    b.str("TQLRadaBoduList").i32(0).i32(0).i32(1).i32(1).str("NIL").i32(0).i32(0).f64(0).f64(1);
    cases.push_back({"a nil row", b});
  }
  {
    Bytes b;
    b.str("TQLRadaBoduList").i32(0).i32(0).i32(1).i32(1).str("TXYPtList");
    cases.push_back({"a row of another class", b});
  }
  {
    Bytes b;
    // The list's own level carries version 1 where the writer puts 0.
    b.str("TQLRadaBoduList").i32(0).i32(0).i32(0).i32(0).i32(0).i32(1).f64(0).f64(1);
    cases.push_back({"a newer list level", b});
  }
  {
    Bytes b;
    b.str("TQLRadaBoduList").i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).f64(0);
    cases.push_back({"truncated", b});
  }
  for (const Case& c : cases) {
    TMemoryStream bad;
    Fill(bad, c.bytes);
    EXPECT_THROW(velt::ReadObjectAs<TQLRadaBoduList>(bad, 0), Exception) << c.what;
  }
}

// A list of rows keeps the world's ends it was made for, and holds them to what the world's
// fields take: each end within a length's limit, the least at most the greatest.
TEST(PointRowListStream, TheWorldsEndsAreHeldToTheirBoundsByName) {
  const auto end = [](const char* Caption, const velt::TEntryRange& Range, std::function<void(TQLRadaBoduList&, double)> Set) {
    // Both ends get valid values before Set changes the one being tried, so only that end can
    // break a bound. Set is captured by value because the returned field outlives this call.
    return velt::test::StoredField<TQLRadaBoduList>(Caption, Range, 0.01, [Set](TQLRadaBoduList& l, double v) {
      l.XMin = -10, l.XMax = 20;
      Set(l, v);
    });
  };
  const velt::TEntryRange length = velt::kLengthLimitRange;
  // The upper bound of XMin is 20 because XMax stands at 20. For XMax the least end is first moved
  // to the negative limit, so that low values of XMax do not fall below it.
  velt::test::ExpectReaderBounds({
      end("Minimální hodnota X", {length.Min, 20}, [](TQLRadaBoduList& l, double v) { l.XMin = v; }),
      end("Maximální hodnota X", length, [](TQLRadaBoduList& l, double v) { l.XMin = -velt::kLengthLimit, l.XMax = v; }),
  });
}
