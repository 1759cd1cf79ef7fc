/*
 * Exercises the water data of a 2D task: input checks, fitting to the terrain, the value between
 * isolines, equality, the stored form and the report. A water object holds a water table and two
 * isoline lists; TypVody chooses which of them CheckData and the report look at, while
 * FitToTerrain adapts all three. Polyline() and Isoline() build the rows, and Add() hands an
 * isoline over to its list. The report test sets a global text lookup and clears it at its end.
 */
#include "QL_Voda_2D.h"
#include "../../programs/ReaderRoundTrip.h"
#include "ModelTestUtil.h"

#include "ByteFixture.h"
#include "MemVystup.h"
#include "ReportDocument.h"
#include "String_Common.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using modeltest::ExpectXY;
using modeltest::ErrorOf;

using Pt = velt::TXYPt;

std::unique_ptr<TQLRadaBodu> Polyline(const std::vector<Pt>& points) {
  auto row = std::make_unique<TQLRadaBodu>();
  bool first = true;
  for (const Pt& p : points) {
    const TBodRady r = MakeBodRady(first, p.X, p.Y);
    first = false;
    row->Add(&r);
  }
  return row;
}

std::unique_ptr<TQLRozhraniRuNapeti> Isoline(const std::vector<Pt>& points, double value) {
  auto row = std::make_unique<TQLRozhraniRuNapeti>();
  bool first = true;
  for (const Pt& p : points) {
    const TBodRady r = MakeBodRady(first, p.X, p.Y);
    first = false;
    row->Add(&r);
  }
  row->Hodnota = value;
  return row;
}

// Ownership moves to the list: release() gives up the row, which is wrapped at once as a pointer
// to the base type that the list's Add takes.
void Add(TQLRozhraniRuNapetiList& list, std::unique_ptr<TQLRozhraniRuNapeti> row) {
  list.Add(std::unique_ptr<TVeltObject>(row.release()));
}

// Number 2 is expected for an unknown kind of water, number 1 for a terrain whose ends are free.
std::string InternalError(int number) { return "Interní chyba: QL_Voda_2D (" + std::to_string(number) + ")"; }

}  // namespace

TEST(Water2D, KindNames) {
  EXPECT_EQ(TypVodyName(0), "Voda není");
  EXPECT_EQ(TypVodyName(1), "HPV");
  EXPECT_EQ(TypVodyName(2), "Koeficient Ru");
  EXPECT_EQ(TypVodyName(3), "Pórový tlak");
  EXPECT_EQ(ErrorOf([] { TypVodyName(4); }), InternalError(2));
  EXPECT_EQ(ErrorOf([] { TypVodyName(-1); }), InternalError(2));
}

TEST(Water2D, DefaultsAndInputCheck) {
  TQLVoda2D water(0, 20);
  EXPECT_TRUE(water.Tisknout);
  EXPECT_EQ(water.TypVody, 0);
  EXPECT_EQ(water.HPV->GetCount(), 0);
  EXPECT_EQ(water.RuIzolinie->GetCount(), 0);
  EXPECT_EQ(water.RuIzolinie->XMax, 20);
  EXPECT_EQ(water.CheckData(), "");

  water.TypVody = 1;
  const TBodRady p = MakeBodRady(true, 3, -1);
  // One point makes no line, so the water table is refused until the second point is there.
  water.HPV->Add(&p);
  EXPECT_EQ(water.CheckData(), "Chyba zadání: \r Hladina podzemní vody není správně zadána.");
  const TBodRady q = MakeBodRady(false, 12, -2);
  water.HPV->Add(&q);
  EXPECT_EQ(water.CheckData(), "");

  // Isolines numbered by index; an inner point of isoline 1 below isoline 2.
  water.TypVody = 3;
  // Just the middle point of isoline 1 is at fault: at x = 10 it lies at -9, under the -5 of
  // isoline 2, while its ends at -1 lie above.
  Add(*water.PorovaIzolinie, Isoline({{0, 0}, {20, 0}}, 0));
  Add(*water.PorovaIzolinie, Isoline({{0, -1}, {10, -9}, {20, -1}}, 10));
  Add(*water.PorovaIzolinie, Isoline({{0, -5}, {20, -5}}, 50));
  // The message counts points from 1, so the low point must still be the second of three when the
  // check runs.
  ASSERT_EQ(water.PorovaIzolinie->GetItem(1)->GetCount(), 3);
  EXPECT_EQ(water.CheckData(), "Chyba zadání: \r2. bod izolinie pórového napětí čís. 1 leží pod izolinií čís. 2");
  water.TypVody = 2;
  EXPECT_EQ(water.CheckData(), "");  // the ru isolines are empty
  // An unknown kind selects no list and so gives no message here, whereas TypVodyName raises an
  // internal error for 4 and -1.
  water.TypVody = 7;
  EXPECT_EQ(water.CheckData(), "");
}

TEST(Water2D, FitToTerrain) {
  auto terrain = Polyline({{0, 0}, {10, -2}, {20, 0}});
  TQLVoda2D water(0, 20);
  water.TypVody = 2;
  // The water table reaches beyond the terrain's range on the right.
  water.HPV = Polyline({{-5, -1}, {30, -1}});
  Add(*water.RuIzolinie, Isoline({{0, 3}, {20, 3}}, 0.1));
  // Starts above the terrain, passes over the terrain's dip.
  Add(*water.RuIzolinie, Isoline({{0, 1}, {20, -1}}, 0.5));
  EXPECT_EQ(water.FitToTerrain(*terrain), 0);

  // The table is cut to the terrain's 0 to 20 at both ends but not pressed under the ground: at x
  // = 10 it stays at -1 although the terrain dips to -2.
  ExpectXY(*water.HPV, {{0, -1}, {20, -1}});
  const TQLRozhraniRuNapetiList& ru = *water.RuIzolinie;
  ASSERT_EQ(ru.GetCount(), 2);
  ExpectXY(*ru.GetItem(0), {{0, 0}, {10, -2}, {20, 0}});
  EXPECT_EQ(ru.GetItem(0)->Hodnota, 0.1);
  // At each x the lower of line and terrain stays: the terrain's 0 under 1 at x = 0, its -2 under
  // 0 at x = 10, and the line's own -1 under 0 at x = 20. No point is added where the two cross,
  // near x = 16.7.
  ExpectXY(*ru.GetItem(1), {{0, 0}, {10, -2}, {20, -1}});
  EXPECT_EQ(ru.GetItem(1)->Hodnota, 0.5);

  // An empty pore-pressure list gets one isoline equal to the terrain, valued 0.
  ASSERT_EQ(water.PorovaIzolinie->GetCount(), 1);
  ExpectXY(*water.PorovaIzolinie->GetItem(0), {{0, 0}, {10, -2}, {20, 0}});
  EXPECT_EQ(water.PorovaIzolinie->GetItem(0)->Hodnota, 0);

  auto free_ends = Polyline({{0, 0}, {20, 0}});
  // Kind 1 gives the row free ends, which FitToTerrain does not accept for a terrain.
  free_ends->Kind = 1;
  EXPECT_EQ(ErrorOf([&] { water.FitToTerrain(*free_ends); }), InternalError(1));
}

TEST(Water2D, ValueAtAPoint) {
  TQLRozhraniRuNapetiList list(0, 20);
  // An empty list answers 0 instead of failing.
  EXPECT_EQ(list.ValueAt(Pt{5, 0}), 0);
  Add(list, Isoline({{0, 0}, {20, 0}}, 0.7));
  EXPECT_DOUBLE_EQ(list.ValueAt(Pt{10, 50}), 0.7);  // one isoline: its value everywhere
  EXPECT_DOUBLE_EQ(list.ValueAt(Pt{10, -50}), 0.7);

  // From here on several isolines exist, so the value is interpolated along the vertical between
  // the two neighbours of the point: at -2 it is 0.2 + 2/4 * 0.2 = 0.3.
  list.GetItem(0)->Hodnota = 0.2;
  Add(list, Isoline({{0, -4}, {20, -4}}, 0.4));
  Add(list, Isoline({{0, -6}, {20, -10}}, 1.0));
  EXPECT_DOUBLE_EQ(list.ValueAt(Pt{10, 1}), 0);     // above the terrain
  EXPECT_DOUBLE_EQ(list.ValueAt(Pt{10, -2}), 0.3);  // halfway between 0.2 and 0.4
  EXPECT_DOUBLE_EQ(list.ValueAt(Pt{10, 0}), 0.2);   // on the first isoline
  // At x 10 the lowest isoline lies at -8: a quarter of the way from -4 gives 0.4 + 0.6 / 4.
  EXPECT_DOUBLE_EQ(list.ValueAt(Pt{10, -5}), 0.55);
  EXPECT_DOUBLE_EQ(list.ValueAt(Pt{10, -8}), 1.0);
  EXPECT_DOUBLE_EQ(list.ValueAt(Pt{10, -30}), 1.0);  // below the lowest isoline
}

TEST(Water2D, EqualityWithinTheValueTolerance) {
  auto make = [](double value) {
    auto water = std::make_unique<TQLVoda2D>(0, 20);
    water->TypVody = 2;
    Add(*water->RuIzolinie, Isoline({{0, 0}, {20, 0}}, 0));
    Add(*water->RuIzolinie, Isoline({{0, -3}, {20, -3}}, value));
    return water;
  };
  auto a = make(0.5);
  // A difference of 5e-7 still counts as equal and 2e-6 does not, so the tolerance lies between
  // them.
  EXPECT_TRUE(a->Equals(*make(0.5 + 5e-7)));
  EXPECT_FALSE(a->Equals(*make(0.5 + 2e-6)));
  auto b = make(0.5);
  b->TypVody = 3;
  EXPECT_FALSE(a->Equals(*b));
  auto c = make(0.5);
  // The kind is still 2, yet a differing water table makes the objects unequal: equality is not
  // limited to the list in use.
  c->HPV = Polyline({{0, -1}, {20, -1}});
  EXPECT_FALSE(a->Equals(*c));
}

TEST(Water2DStream, IsolineLayoutAndWaterRoundTrip) {
  TQLRozhraniRuNapeti iso(0, 20);
  iso.Hodnota = 12.5;
  TMemoryStream s;
  WriteObject(s, &iso, 0);
  Bytes expected;
  expected.str("TQLRozhraniRuNapeti").i32(0).i32(0).i32(2).i32(4).i32(24).i32(1);
  // A stored point takes the 24 bytes announced above: two doubles of 8, two single bytes and six
  // zero bytes.
  expected.f64(0).f64(0).u8(1).u8(0).hex({0, 0, 0, 0, 0, 0});
  expected.f64(20).f64(0).u8(0).u8(0).hex({0, 0, 0, 0, 0, 0});
  expected.i32(0).i32(0).i32(1).u8(0);
  expected.i32(0).f64(12.5);
  EXPECT_EQ(Contents(s), expected.data);

  TQLVoda2D water(0, 20);
  water.TypVody = 3;
  water.Tisknout = false;
  water.HPV = Polyline({{0, -1}, {20, -2}});
  Add(*water.PorovaIzolinie, Isoline({{0, 0}, {20, 0}}, 0));
  Add(*water.PorovaIzolinie, Isoline({{0, -3}, {20, -3}}, 30));
  water.PorovaIzolinie->Extra = 4;
  TMemoryStream w;
  WriteObject(w, &water, 0);
  w.SetPosition(0);
  auto read = velt::ReadObjectAs<TQLVoda2D>(w, 0);
  ASSERT_TRUE(read);
  // Ending exactly at the stream's size shows that the reader took as many bytes as the writer put
  // out.
  EXPECT_EQ(w.GetPosition(), w.GetSize());
  EXPECT_TRUE(read->Equals(water));
  // These members are checked one by one, as a true Equals does not tell whether it compares them.
  EXPECT_FALSE(read->Tisknout);
  EXPECT_EQ(read->PorovaIzolinie->Extra, 4);
  EXPECT_EQ(read->PorovaIzolinie->GetItem(1)->Hodnota, 30);

  // A water without its lists is refused.
  Bytes bad;
  // The three NIL names stand where the water table and the two isoline lists would be stored.
  bad.str("TQLVoda2D").i32(0).i32(0).u8(1).i32(0).str("NIL").str("NIL").str("NIL");
  TMemoryStream b;
  Fill(b, bad);
  EXPECT_ANY_THROW(velt::ReadObjectAs<TQLVoda2D>(b, 0));
}

namespace {
// Each text names its own id, so an expected line shows which id the report asked for.
std::string TestReportText(std::int32_t Id) { return "T" + std::to_string(Id); }

std::string LineText(const velt::report::Body& body, std::size_t block) {
  std::string text;
  // at() and std::get throw for a missing block or one that is no line, so a changed block order
  // fails the test instead of being overlooked.
  for (const auto& run : std::get<velt::report::Line>(body.blocks.at(block)).runs) text += run.text;
  return text;
}
}  // namespace

TEST(Water2DReport, SectionsByKind) {
  velt::SetReportTextLookup(TestReportText);
  // Text ids count from this base: 301 is the title, 302 the line for no water, 305 to 307 the
  // isoline texts.
  Voda2DTextBase = 300;
  TQLVoda2D water(0, 20);
  {
    auto doc = velt::report::CoVeltMemVystup::Create();
    EXPECT_EQ(water.WriteVypis(doc.Get(), 0), velt::com::S_OK);
    const velt::report::Body& body = *velt::report::BodyOf(doc.Get());
    ASSERT_GE(body.blocks.size(), 1u);
    EXPECT_EQ(LineText(body, 0), "T302");
  }
  water.TypVody = 3;
  Add(*water.PorovaIzolinie, Isoline({{0, 0}, {20, 0}}, 0));
  Add(*water.PorovaIzolinie, Isoline({{0, -3}, {20, -3}}, 25.5));
  {
    auto doc = velt::report::CoVeltMemVystup::Create();
    EXPECT_EQ(water.WriteVypis(doc.Get(), 0), velt::com::S_OK);
    const velt::report::Body& body = *velt::report::BodyOf(doc.Get());
    ASSERT_GE(body.blocks.size(), 6u);
    // This is text T305 followed by the isoline's number 1, not a text with the id 3051; isolines
    // are numbered from 1 in the report.
    EXPECT_EQ(LineText(body, 0), "T3051: ");
    EXPECT_EQ(LineText(body, 1), "T306" + velt::FloatToFixedStr(3, 2, 0) + "T307");
    EXPECT_EQ(LineText(body, 4), "T3052: ");
    EXPECT_EQ(LineText(body, 5), "T306" + velt::FloatToFixedStr(3, 2, 25.5) + "T307");
  }
  std::string title;
  EXPECT_EQ(water.GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "T301");
  water.SetPrinted(0);
  // Starts at 1 so that the 0 below must come from GetPrinted.
  std::int16_t printed = 1;
  water.GetPrinted(&printed);
  EXPECT_EQ(printed, 0);
  velt::SetReportTextLookup(nullptr);
}

TEST(Water2D, FitCountsIsolinesOutsideTheTerrain) {
  // The terrain spans only 10..20; an isoline with free ends that lies wholly left of it cannot
  // be kept, and the caller learns of it.
  auto terrain = Polyline({{10, 0}, {20, 0}});
  TQLVoda2D water(0, 20);
  Add(*water.RuIzolinie, Isoline({{0, 0}, {20, 0}}, 0));
  auto left = Isoline({{2, -3}, {6, -3}}, 0.4);
  left->Kind = 1;
  Add(*water.RuIzolinie, std::move(left));
  const std::int32_t before = water.RuIzolinie->GetCount();
  const std::int32_t dropped = water.FitToTerrain(*terrain);
  EXPECT_EQ(dropped, 1);
  EXPECT_EQ(water.RuIzolinie->GetCount(), before - 1);
  // The isoline that remains has been cut from 0..20 to the terrain's 10..20.
  ExpectXY(*water.RuIzolinie->GetItem(0), {{10, 0}, {20, 0}});
}

// The water is one of the four kinds its frame offers.
TEST(Water2DStream, TheKindIsOneOfThoseOffered) {
  velt::test::TReaderField kind = velt::test::StoredField<TQLVoda2D>(
      "Typ vody", {0, 3}, 1, [](TQLVoda2D& w, double v) { w.TypVody = velt::test::StoredWhole(v); },
      [] { return std::make_unique<TQLVoda2D>(0, 20); });
  kind.Store = velt::test::TFieldStore::Integer;
  velt::test::ExpectReaderBounds({kind});
}
