/*
 * Checks the cut, a row of points with its own print flag: inserting, moving and deleting points,
 * reading and writing, and the report. An edit reports through an error number and a message, and
 * a refused one leaves the points as they were. SetPoints() and ExpectPoints() fill and compare
 * rows, and CutBytes() builds the stored form. Tests that compare messages first switch to the
 * Czech texts. Point numbers count from 1.
 */
#include "QL_Zarez.h"

#include "ByteFixture.h"
#include "Geo2DTestTexts.h"
#include "MemVystup.h"
#include "ReportDocument.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Pt = velt::TXYPt;

// Earlier points are dropped first, so a cut can be refilled. Kind 1 is also what the stream tests
// expect a cut to have.
void SetPoints(TQLRadaBodu& row, const std::vector<Pt>& points) {
  row.Clear();
  bool first = true;
  for (const Pt& p : points) {
    const TBodRady r = MakeBodRady(first, p.X, p.Y);
    first = false;
    row.Add(&r);
  }
  row.Kind = 1;
}

std::vector<Pt> PointsOf(const TQLRadaBodu& row) {
  std::vector<Pt> out;
  // Runs from the row's own base index to its last one, as rows do not count from 0.
  for (std::int32_t i = row.GetBaseIndex(); i <= row.GetLastIndex(); ++i) out.push_back(GetRadaXYPt(row, i));
  return out;
}

void ExpectPoints(const TQLRadaBodu& row, const std::vector<Pt>& expected) {
  const std::vector<Pt> got = PointsOf(row);
  // The sizes must agree before the loop indexes both vectors. A failed ASSERT leaves just this
  // helper, and the calling test goes on.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_NEAR(got[k].X, expected[k].X, 1e-9) << k;
    EXPECT_NEAR(got[k].Y, expected[k].Y, 1e-9) << k;
  }
}

const std::string kOutsideInsert = "Vkládaný bod musí ležet mezi krajními body zářezu.\rBod nebyl vložen.";
const std::string kTooFew = "Po editaci by zářez neměl dostatečný počet bodů\rBod nebyl změněn.";
const std::string kInnerOutside = "Editovaný bod musí ležet mezi krajními body zářezu.\rBod nebyl změněn.";
const std::string kMinThree = "Minimální počet bodů zářezu jsou tři.\rBod nebyl smazán.";

}  // namespace

TEST(Cut, DefaultsAndClear) {
  TQLZarez cut(0, 20);
  // A cut made with a range starts with two points; the defaults below remove them as well as the
  // flags.
  EXPECT_EQ(cut.GetCount(), 2);
  cut.Tisknout = false;
  cut.Flags = 3;
  SetZarezDefaults(cut);
  EXPECT_EQ(cut.GetCount(), 0);
  EXPECT_EQ(cut.Flags, 0);
  EXPECT_TRUE(cut.Tisknout);
}

TEST(CutEdits, InsertOnlyStrictlyBetweenTheEnds) {
  geo2d_test::UseCzechTexts();
  TQLZarez cut;
  SetPoints(cut, {{0, 0}, {5, -3}, {10, 0}});
  struct Case {
    Pt p;
    std::int32_t err;
    std::string msg;
  };
  // Just x decides: 0 and 10 are the x of the end points and are refused like -2 and 12, because a
  // point above or below an end is not between the ends.
  for (const Case& c : std::vector<Case>{{{0, -1}, 1, kOutsideInsert},
                                         {{10, -1}, 1, kOutsideInsert},
                                         {{-2, -1}, 1, kOutsideInsert},
                                         {{12, -1}, 1, kOutsideInsert}}) {
    std::int32_t index = 99, err = 0;
    std::string msg;
    cut.InsertPoint(c.p, index, msg, 0, err);
    EXPECT_EQ(err, c.err) << c.p.X;
    EXPECT_EQ(msg, c.msg) << c.p.X;
    EXPECT_EQ(cut.GetCount(), 3);
  }
  // Starts with an error and a text so that success has to overwrite both.
  std::int32_t index = 0, err = 9;
  std::string msg = "x";
  cut.InsertPoint(Pt{0.01, -0.5}, index, msg, 0, err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(msg, "");
  // The new point becomes number 2, directly behind the first.
  EXPECT_EQ(index, 2);
  ExpectPoints(cut, {{0, 0}, {0.01, -0.5}, {5, -3}, {10, 0}});
}

TEST(CutEdits, MovingPoints) {
  geo2d_test::UseCzechTexts();
  // index counts from 1, and index_after tells where the moved point is afterwards. For a refused
  // move, after repeats before and the index stays.
  struct Case {
    const char* name;
    std::vector<Pt> before;
    std::int32_t index;
    Pt to;
    std::int32_t err;
    std::string msg;
    std::vector<Pt> after;
    std::int32_t index_after;
  };
  // With four points one may be swallowed by a moved end; with three the same move would leave two
  // and is refused.
  const std::vector<Pt> four{{0, 0}, {2, -2}, {6, -3}, {10, 0}};
  const std::vector<Pt> three{{0, 0}, {5, -3}, {10, 0}};
  const std::vector<Case> cases{
      // The first point passes the second: the second goes, three points stay.
      {"first inward past an inner point", four, 1, {3, -1}, 0, "", {{3, -1}, {6, -3}, {10, 0}}, 1},
      // The last point passes the third: the third goes and the index follows the deletion.
      {"last inward past an inner point", four, 4, {5, -1}, 0, "", {{0, 0}, {2, -2}, {5, -1}}, 3},
      {"first of three past the second", three, 1, {6, -1}, 1, kTooFew, three, 1},
      {"last of three before the second", three, 3, {4, -1}, 1, kTooFew, three, 3},
      {"inner point beyond the last", three, 2, {12, -3}, 1, kInnerOutside, three, 2},
      {"inner point onto the first's x", three, 2, {0, -3}, 1, kInnerOutside, three, 2},
      {"last outward unchanged", three, 3, {12, 1}, 0, "", {{0, 0}, {5, -3}, {12, 1}}, 3},
      {"first outward unchanged", three, 1, {-3, 2}, 0, "", {{-3, 2}, {5, -3}, {10, 0}}, 1},
      {"inner point inside", three, 2, {7, -4}, 0, "", {{0, 0}, {7, -4}, {10, 0}}, 2},
  };
  for (const Case& c : cases) {
    TQLZarez cut;
    SetPoints(cut, c.before);
    // The starting values are ones that no case expects, so MovePoint must set the error and clear
    // the message itself.
    std::int32_t index = c.index, err = -1;
    std::string msg = "stale";
    cut.MovePoint(index, c.to, msg, err, 0);
    EXPECT_EQ(err, c.err) << c.name;
    EXPECT_EQ(msg, c.msg) << c.name;
    EXPECT_EQ(index, c.index_after) << c.name;
    ExpectPoints(cut, c.after);
  }
}

TEST(CutEdits, DeletionKeepsThreePoints) {
  geo2d_test::UseCzechTexts();
  TQLZarez cut;
  SetPoints(cut, {{0, 0}, {2, -2}, {6, -3}, {10, 0}});
  std::int32_t err = -1;
  std::string msg;
  // Number 2 is (2, -2), so (6, -3) moves up to its place. The second deletion would leave two
  // points and is refused.
  cut.DeletePoint(2, err, msg);
  EXPECT_EQ(err, 0);
  ExpectPoints(cut, {{0, 0}, {6, -3}, {10, 0}});
  cut.DeletePoint(2, err, msg);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(msg, kMinThree);
  EXPECT_EQ(cut.GetCount(), 3);
}

namespace {

// One point in the 24-byte form: two doubles, the first flag, the marks byte and six zero bytes.
Bytes& Point(Bytes& b, double x, double y, std::uint8_t first) {
  return b.f64(x).f64(y).u8(first).u8(0).hex({0, 0, 0, 0, 0, 0});
}

// A cut of three points in the layout: the point row's levels, then version 0 and Tisknout.
Bytes CutBytes(const std::string& name, bool tisknout) {
  Bytes b;
  b.str(name).i32(0);
  b.i32(0).i32(3).i32(3).i32(24).i32(1);
  Point(b, 10, 0, 0);  // stored out of order: reading sorts
  Point(b, 0, 0, 1);
  Point(b, 5, -3, 1);
  b.i32(0).i32(1).i32(1).u8(0x02);  // row version, kind 1, flag set
  // Just the cut has a level of its own behind the row. For a plain row the tisknout argument has
  // no effect.
  if (name == "TQLZarez") b.i32(0).u8(tisknout ? 1 : 0);
  return b;
}

}  // namespace

TEST(CutStream, ReadsTheLayoutAndTurnsAPlainRowIntoACut) {
  TMemoryStream s;
  Fill(s, CutBytes("TQLZarez", false));
  // ReadZarez returns the object to the caller, who owns it.
  auto cut = ReadZarez(s, 0);
  ASSERT_TRUE(cut);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_TRUE(cut->GetSorted());
  ExpectPoints(*cut, {{0, 0}, {5, -3}, {10, 0}});
  EXPECT_EQ(cut->Kind, 1);
  EXPECT_EQ(cut->Flags, 0x02);
  EXPECT_FALSE(cut->Tisknout);

  // Written again: the row's part, then exactly version 0 and the flag byte.
  TMemoryStream out;
  WriteZarez(out, cut.get());
  const std::vector<std::uint8_t> bytes = Contents(out);
  ASSERT_GE(bytes.size(), 5u);
  // Five bytes: four for the int32 version and one for the flag.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 5, bytes.end()), Bytes().i32(0).u8(0).data);
  out.SetPosition(0);
  auto again = ReadZarez(out, 0);
  ASSERT_TRUE(again);
  EXPECT_TRUE(TQLRadaBodu::RowsEqual(*again, *cut));

  // An older stage may hold the cut as a plain point row.
  TMemoryStream plain;
  Fill(plain, CutBytes("TQLRadaBodu", true));
  auto converted = ReadZarez(plain, 0);
  ASSERT_TRUE(converted);
  ExpectPoints(*converted, {{0, 0}, {5, -3}, {10, 0}});
  EXPECT_EQ(converted->Kind, 1);
  EXPECT_EQ(converted->Flags, 0x02);
  // A plain row stores no print flag, so the new cut keeps the default, which is to print.
  EXPECT_TRUE(converted->Tisknout);

  TMemoryStream nil;
  Fill(nil, Bytes().str("NIL"));
  // A stored NIL means that there is no cut and gives a null pointer, not an error.
  EXPECT_EQ(ReadZarez(nil, 0), nullptr);

  // Cut short anywhere, the stream is refused.
  const Bytes whole = CutBytes("TQLZarez", true);
  // n stays below the full size, so each proper beginning of the stream is tried, the empty one
  // included.
  for (std::size_t n = 0; n < whole.data.size(); ++n) {
    Bytes part;
    part.raw(whole.data.data(), n);
    TMemoryStream cut_short;
    Fill(cut_short, part);
    EXPECT_ANY_THROW(ReadZarez(cut_short, 0)) << n;
  }
}

TEST(CutStream, OlderFilesHoldExtendedCoordinates) {
  // 22-byte points: x and y as 10-byte extended values, then First and the marks.
  auto ext = [](Bytes& b, std::uint64_t significand, std::uint16_t sign_exponent) {
    b.raw(&significand, 8);
    b.raw(&sign_exponent, 2);
  };
  Bytes b;
  b.str("TQLZarez").i32(0);
  b.i32(0).i32(3).i32(3).i32(22).i32(1);
  ext(b, 0, 0);                           // 0
  ext(b, 0, 0);                           // 0
  b.u8(1).u8(0);
  // The significand is 1.25 and 0x4001 means 2^2, so 1.25 * 4 = 5.
  ext(b, 0xA000000000000000ull, 0x4001);  // 5
  // The significand is 1.5; in 0xC000 the top bit is the sign and the remaining 0x4000 means 2^1,
  // so -1.5 * 2 = -3.
  ext(b, 0xC000000000000000ull, 0xC000);  // -3
  b.u8(1).u8(0x08);
  ext(b, 0xA000000000000000ull, 0x4002);  // 10
  ext(b, 0, 0);                           // 0
  b.u8(0).u8(0);
  b.i32(0).i32(1).i32(1).u8(0);
  b.i32(0).u8(0);  // the cut's own level: version 0, not printed
  TMemoryStream s;
  Fill(s, b);
  // This global switch makes the reader expect extended values. It must be set back before the
  // first ASSERT, which could leave the test early, and EXPECT_NO_THROW keeps an exception from
  // skipping that line.
  RealsAreDoubles = false;
  std::unique_ptr<TQLZarez> cut;
  EXPECT_NO_THROW(cut = ReadZarez(s, 0));
  RealsAreDoubles = true;
  ASSERT_TRUE(cut);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  // In memory the points have the present size of 24 bytes, though 22 were stored for each.
  EXPECT_EQ(cut->GetSizeItem(), 24);
  ExpectPoints(*cut, {{0, 0}, {5, -3}, {10, 0}});
  // The mark stored with the second point survives the change of layout.
  EXPECT_EQ(cut->GetPoint(2).Marks, 0x08);
  EXPECT_FALSE(cut->Tisknout);
  EXPECT_TRUE(cut->GetSorted());
}

TEST(CutReport, PointTableAndPrintFlag) {
  geo2d_test::UseCzechTexts();
  TQLZarez cut;
  SetPoints(cut, {{0, 0}, {5, -3}, {10, 0}});
  auto doc = velt::report::CoVeltMemVystup::Create();
  velt::com::IUnknown* unknown = static_cast<TVeltObject*>(&cut);
  void* object = nullptr;
  // QueryInterface hands out a void pointer that is valid for exactly the interface asked for, so
  // the cast further down has to name the same one.
  ASSERT_EQ(unknown->QueryInterface(velt::report::IProvideVypis::iid(), &object), velt::com::S_OK);
  EXPECT_EQ(static_cast<velt::report::IProvideVypis*>(object)->Write(doc.Get()), velt::com::S_OK);
  std::string text;
  doc->GetText(&text);
  EXPECT_NE(text.find("Souřadnice zářezu:"), std::string::npos);
  // -3 is the y of the middle point, which shows that the table holds the coordinates and not just
  // its heading.
  EXPECT_NE(text.find("-3"), std::string::npos);

  ASSERT_EQ(unknown->QueryInterface(velt::report::IReportItem::iid(), &object), velt::com::S_OK);
  auto* item = static_cast<velt::report::IReportItem*>(object);
  std::string title;
  EXPECT_EQ(item->GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "Zářez");
  item->SetPrinted(0);
  // The report item writes straight through to the cut's own flag.
  EXPECT_FALSE(cut.Tisknout);
}
