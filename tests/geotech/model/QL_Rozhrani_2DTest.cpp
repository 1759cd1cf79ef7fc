/*
 * Checks soil interfaces drawn as point rows over an x range, first a single row and then the list
 * that stacks them downwards from the terrain at index 0. Rows are built by small helpers or byte
 * by byte, sent through writing, reading and cloning, and compared with exact bytes, texts or
 * soils. Soils are pointers kept out of the row stream, so their references are written, read and
 * resolved in separate steps against two soil lists. The list is also tested for its input check,
 * row entry, soil lookup, report and the merging of an embankment.
 */
#include "QL_Rozhrani_2D.h"
#include "ModelTestUtil.h"

#include "ByteFixture.h"
#include "MemVystup.h"
#include "QL_Units.h"
#include "QL_Zeminy.h"
#include "ReportDocument.h"
#include "String_Common.h"
#include "WRStream.h"

#include "../../programs/ReaderRoundTrip.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace {

using modeltest::Soils;
using modeltest::ErrorOf;

using Pt = velt::TXYPt;

// A through interface over 0..20 at the given heights of its two ends.
std::unique_ptr<TQLRozhrani2D> Interface(double yLeft, double yRight, TQLZemina* soil = nullptr) {
  // Points count from 1: point 1 is the left end at x 0 and point 2 the right end at x 20. The
  // constructor makes both, so just the heights are set here.
  auto row = std::make_unique<TQLRozhrani2D>(0, 20);
  row->SetPointY(1, yLeft);
  row->SetPointY(2, yRight);
  row->Zemina = soil;
  return row;
}

void Add(TQLRozhrani2DList& list, std::unique_ptr<TQLRozhrani2D> row) {
  list.Add(std::unique_ptr<TVeltObject>(row.release()));
}

std::string InternalError(int number) { return "Interní chyba: QL_Rozhrani_2D (" + std::to_string(number) + ")"; }

// Two 8-byte coordinates, two single bytes and six zero bytes make 24 bytes, the same 24 that the
// row headers below carry.
Bytes& Point(Bytes& b, double x, double y, std::uint8_t first) {
  return b.f64(x).f64(y).u8(first).u8(0).hex({0, 0, 0, 0, 0, 0});
}

}  // namespace

// ---- One interface ------------------------------------------------------------------------------

TEST(Interface2D, DefaultsAndClear) {
  TQLZemina soil;
  TQLRozhrani2D row(-5, 15);
  // The constructor supplies both end points, whereas Clear leaves no points at all, so a cleared
  // row is not the same as a new one.
  EXPECT_EQ(row.GetCount(), 2);
  EXPECT_EQ(row.Kind, 0);
  EXPECT_EQ(row.FirstX(), -5);
  EXPECT_EQ(row.LastX(), 15);
  EXPECT_EQ(row.Zemina, nullptr);
  EXPECT_EQ(row.Extra1, -1);
  EXPECT_EQ(row.Extra2, -1);
  EXPECT_EQ(row.Extra3, 1);

  row.Zemina = &soil;
  row.Extra1 = row.Extra2 = row.Extra3 = 7;
  row.Clear();
  EXPECT_EQ(row.GetCount(), 0);
  EXPECT_EQ(row.Zemina, nullptr);
  EXPECT_EQ(row.Extra1, -1);
  EXPECT_EQ(row.Extra2, -1);
  EXPECT_EQ(row.Extra3, 1);
}

TEST(Interface2DStream, WritesVersionTwoAndCloneKeepsTheSoil) {
  TQLZemina soil;
  TQLRozhrani2D row(0, 20);
  row.SetPointY(2, -1.5);
  row.Extra1 = 3;
  row.Extra2 = -4;
  row.Extra3 = 5;
  row.Zemina = &soil;
  TMemoryStream s;
  WriteObject(s, &row, 0);
  Bytes expected;
  expected.str("TQLRozhrani2D").i32(0).i32(0).i32(2).i32(4).i32(24).i32(1);
  Point(expected, 0, 0, 1);
  Point(expected, 20, -1.5, 0);
  expected.i32(0).i32(0).i32(1).u8(0);  // the point row's level
  // The interface's own level: version 2 and then the three integers. The soil set above leaves no
  // bytes here.
  expected.i32(2).i32(3).i32(-4).i32(5);
  EXPECT_EQ(Contents(s), expected.data);

  s.SetPosition(0);
  auto read = velt::ReadObjectAs<TQLRozhrani2D>(s, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Extra2, -4);
  EXPECT_EQ(read->Zemina, nullptr);  // the soil is never part of the stream

  // Clone returns a pointer to the base class, so ownership is released and taken again under the
  // real type. Unlike the stream, the clone shares the original's soil pointer.
  auto clone = std::unique_ptr<TQLRozhrani2D>(static_cast<TQLRozhrani2D*>(row.Clone(0).release()));
  EXPECT_EQ(clone->Zemina, &soil);
  EXPECT_EQ(clone->Extra3, 5);
  EXPECT_TRUE(TQLRadaBodu::RowsEqual(row, *clone));
}

TEST(Interface2DStream, OlderVersionsGetTheFixedIntegers) {
  struct Case {
    int version;
    bool set_byte;
  };
  // Neither old version stores the three integers. Version 0 is followed by a set and version 1 by
  // nothing, so the reader must consume the set's bytes to finish exactly at the stream's end.
  for (const Case c : {Case{0, true}, Case{1, false}}) {
    Bytes b;
    b.str("TQLRozhrani2D").i32(0).i32(0).i32(2).i32(2).i32(24).i32(1);
    Point(b, 0, 1, 1);
    Point(b, 20, 2, 0);
    b.i32(0).i32(0).i32(1).u8(0);
    b.i32(c.version);
    if (c.set_byte) b.i32(1).u8(0x03);
    TMemoryStream s;
    Fill(s, b);
    auto row = velt::ReadObjectAs<TQLRozhrani2D>(s, 0);
    ASSERT_TRUE(row) << c.version;
    EXPECT_EQ(s.GetPosition(), s.GetSize()) << c.version;
    EXPECT_EQ(row->Extra1, -1);
    EXPECT_EQ(row->Extra2, -1);
    EXPECT_EQ(row->Extra3, 1);
    EXPECT_EQ(row->GetY(2), 2);
  }
  // A newer version than known is refused.
  Bytes b;
  // A row without points and with a version of 3 at its end, one above the version 2 that is
  // written today.
  b.str("TQLRozhrani2D").i32(0).i32(0).i32(0).i32(0).i32(24).i32(1).i32(0).i32(0).i32(1).u8(0).i32(3);
  TMemoryStream s;
  Fill(s, b);
  EXPECT_ANY_THROW(velt::ReadObjectAs<TQLRozhrani2D>(s, 0));
}

// The world's range and every drawing of the section are made from the points: a point the
// interface's table could not have taken (beyond 10^5 m, or not finite) is refused on reading.
TEST(Interface2DStream, APointBeyondWhatTheTableTakesIsRefused) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double x, y;
    bool read;
  };
  // Exactly 1e5 is accepted on either side. 1.4e161 is finite, so a mere test for infinity would
  // pass it, yet its square (about 2e322) no longer fits a double.
  for (const Case c : {Case{1e5, -1e5, true}, Case{1e5 + 1, 0, false}, Case{0, -2e5, false}, Case{0, inf, false},
                       Case{nan, 0, false}, Case{0, 1.4e161, false}}) {
    Bytes b;
    b.str("TQLRozhrani2D").i32(0).i32(0).i32(2).i32(2).i32(24).i32(1);
    Point(b, -5, 1, 1);
    Point(b, c.x, c.y, 0);
    b.i32(0).i32(0).i32(1).u8(0);
    b.i32(2).i32(-1).i32(-1).i32(1);
    TMemoryStream s;
    Fill(s, b);
    if (c.read)
      EXPECT_TRUE(velt::ReadObjectAs<TQLRozhrani2D>(s, 0)) << c.x << " " << c.y;
    else
      EXPECT_THROW(velt::ReadObjectAs<TQLRozhrani2D>(s, 0), EReadError) << c.x << " " << c.y;
  }
}

// A slope job's interface point at the bounds its table takes, a length's either way: taken there,
// refused a step past them naming the coordinate; a point far past them is written in the exponent
// form, not digit by digit.
TEST(Interface2DStream, AnInterfacePointIsHeldToItsBoundsByName) {
  // An interface from (-5, 1) to the point (X, Y).
  const auto row = [](double X, double Y) {
    auto r = std::make_unique<TQLRozhrani2D>(-5, 20);
    r->SetPointY(1, 1);
    r->PutPoint(2, MakeBodRady(false, X, Y));
    return velt::test::ReadBackAnswer(*r);
  };
  // One coordinate varies while the other stays at a valid value (z at 0, x at 20), so a refusal
  // can be put down to the coordinate named.
  velt::test::ExpectRowPointBounds({
      {"souřadnice x bodu rozhraní", velt::kLengthLimitRange, 0.01, [&](double v) { return row(v, 0); }},
      {"souřadnice z bodu rozhraní", velt::kLengthLimitRange, 0.01, [&](double v) { return row(20, v); }},
  });
  const std::string far = row(20, 1e300);
  EXPECT_NE(far.find("souřadnice z bodu rozhraní = 1"), std::string::npos) << far;
  // Printed digit by digit, 1e300 would show a 1 followed by fifteen zeros, so a run of ten zeros
  // betrays that form.
  EXPECT_EQ(far.find("0000000000"), std::string::npos) << far;
}

// ---- The list's stream and soil references ------------------------------------------------------

TEST(Interface2DListStream, ReadsTheLayoutTurnsPlainRowsIntoInterfacesAndCopiesSoils) {
  Bytes b;
  b.str("TQLRozhrani2DList").i32(0);
  b.i32(0).i32(2).i32(2);  // collection: version, count, capacity
  b.str("TQLRozhrani2D").i32(0).i32(0).i32(2).i32(2).i32(24).i32(1);
  Point(b, 0, 0, 1);
  Point(b, 20, 0, 0);
  // This row ends with its interface level, version 2 and the integers 11, 12 and 13. The plain
  // row below ends after its flag byte, so the interface made from it has to get default integers.
  b.i32(0).i32(0).i32(1).u8(0).i32(2).i32(11).i32(12).i32(13);
  // An older list may hold a plain row.
  b.str("TQLRadaBodu").i32(0).i32(0).i32(2).i32(2).i32(24).i32(1);
  Point(b, 0, -3, 1);
  Point(b, 20, -4, 0);
  b.i32(0).i32(0).i32(1).u8(0x40);
  b.i32(0);                  // base index
  b.i32(0).f64(0).f64(20);   // the point-row list's level
  b.i32(0).i32(77).u8(0);    // own level: version, Extra, Tisknout
  TMemoryStream s;
  Fill(s, b);
  auto list = velt::ReadObjectAs<TQLRozhrani2DList>(s, 0);
  ASSERT_TRUE(list);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_EQ(list->Extra, 77);
  EXPECT_FALSE(list->Tisknout);
  EXPECT_EQ(list->GetItem(0)->Extra2, 12);
  TQLRozhrani2D* converted = dynamic_cast<TQLRozhrani2D*>(list->GetRow(1));
  ASSERT_NE(converted, nullptr);
  EXPECT_EQ(converted->Flags, 0x40);
  EXPECT_EQ(converted->GetY(2), -4);
  EXPECT_EQ(converted->Extra3, 1);

  // Written and read back, then cloned: the clone takes every soil by index.
  TQLZemina a, c;
  list->GetItem(0)->Zemina = &a;
  list->GetItem(1)->Zemina = &c;
  TMemoryStream again;
  WriteObject(again, list.get(), 0);
  again.SetPosition(0);
  auto read = velt::ReadObjectAs<TQLRozhrani2DList>(again, 0);
  ASSERT_TRUE(read);
  // The list read back has no soils yet while the original has two, so Equals does not depend on
  // the soils.
  EXPECT_TRUE(read->Equals(*list));
  EXPECT_EQ(read->Extra, 77);
  auto clone = list->CloneRozhrani();
  EXPECT_EQ(clone->GetItem(0)->Zemina, &a);
  EXPECT_EQ(clone->GetItem(1)->Zemina, &c);
  EXPECT_FALSE(clone->Tisknout);

  list->Clear();
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_EQ(list->Extra, 0);
  EXPECT_TRUE(list->Tisknout);
}

TEST(Interface2DListStream, SoilReferencesRoundTrip) {
  auto soils = Soils({"Jíl", "Písek"});
  auto rigid = Soils({"Beton"});
  ASSERT_EQ(soils->GetBaseIndex(), 1);
  TQLRozhrani2DList list(0, 20);
  Add(list, Interface(0, 0, soils->GetZemina(1)));
  Add(list, Interface(-2, -2, nullptr));
  Add(list, Interface(-4, -4, rigid->GetZemina(1)));
  Add(list, Interface(-6, -6, soils->GetZemina(2)));
  TMemoryStream s;
  list.WriteSoilRefs(s, *soils, *rigid);
  // A soil of the first list is stored as its index plus one, a soil of the rigid list as the
  // negative of that, and 0 means none: soil 1 gives 2, rigid soil 1 gives -2, soil 2 gives 3.
  EXPECT_EQ(Contents(s), Bytes().i32(2).i32(0).i32(-2).i32(3).data);

  auto read = list.CloneRozhrani();
  // The clone copied the soils, so they are emptied first; otherwise the checks below would pass
  // without anything being resolved.
  for (std::int32_t i = 0; i < 4; ++i) read->GetItem(i)->Zemina = nullptr;
  s.SetPosition(0);
  read->ReadSoilRefs(s);
  EXPECT_EQ(read->GetItem(2)->RawSoilRef, -2);
  EXPECT_EQ(read->ResolveSoilRefs(*soils, *rigid), 0);
  EXPECT_EQ(read->GetItem(0)->Zemina, soils->GetZemina(1));
  EXPECT_EQ(read->GetItem(1)->Zemina, nullptr);
  EXPECT_EQ(read->GetItem(2)->Zemina, rigid->GetZemina(1));
  EXPECT_EQ(read->GetItem(3)->Zemina, soils->GetZemina(2));

  // A soil in neither list cannot be written.
  TQLZemina stranger;
  list.GetItem(1)->Zemina = &stranger;
  TMemoryStream bad;
  EXPECT_EQ(ErrorOf([&] { list.WriteSoilRefs(bad, *soils, *rigid); }), InternalError(1));

  // References beyond the lists leave the interface without a soil and are counted, so that the
  // input check names the interface; a stream cut short is refused.
  TMemoryStream refs;
  // 4 means soil 3 of two, -3 means rigid soil 2 of one, and 1 means index 0, below the first
  // index 1: three failures. The 0 is a valid "none" and is not counted.
  Fill(refs, Bytes().i32(4).i32(-3).i32(0).i32(1));
  read->ReadSoilRefs(refs);
  EXPECT_EQ(read->ResolveSoilRefs(*soils, *rigid), 3);
  EXPECT_EQ(read->GetItem(0)->Zemina, nullptr);
  EXPECT_EQ(read->GetItem(3)->Zemina, nullptr);
  TMemoryStream short_refs;
  Fill(short_refs, Bytes().i32(2).i32(0));
  EXPECT_ANY_THROW(read->ReadSoilRefs(short_refs));
}

// ---- Messages and the input check ---------------------------------------------------------------

TEST(Interface2DList, MessagesByCode) {
  TQLRozhrani2DList list(0, 20);
  // Codes 4 to 9 are pieces that the input check joins with numbers: 4, a line break, "2", 5, "1",
  // 6 and "2" give a crossing text tested further down. Codes run from 1 to 9, hence the 10 and 0
  // refused below.
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "Nebyl zadán minimální počet bodů rozhraní(2).\rOpravte zadání"},
      {2, "Zadané rozhraní leží nad terénem a není průběžné.\rOpravte zadání."},
      {3, "Nebyl zadán tvar terénu."},
      {4, "Chyba zadání: "},
      {5, ". bod rozhraní čís. "},
      {6, " leží pod rozhraním čís. "},
      {7, " leží nad rozhraním čís. "},
      {8, "Pod rozhraním čís. "},
      {9, " není přiřazená zemina."},
  };
  for (const auto& [code, text] : cases) {
    std::string msg;
    list.GetMessage(code, msg);
    EXPECT_EQ(msg, text) << code;
  }
  std::string msg;
  EXPECT_EQ(ErrorOf([&] { list.GetMessage(10, msg); }), InternalError(2));
  EXPECT_EQ(ErrorOf([&] { list.GetMessage(0, msg); }), InternalError(2));
}

TEST(Interface2DList, InputCheck) {
  TQLZemina soil;
  TQLRozhrani2DList list(0, 20);
  EXPECT_EQ(list.CheckData(), "Nebyl zadán tvar terénu.");

  Add(list, Interface(0, 0, &soil));
  Add(list, Interface(-2, -2, &soil));
  Add(list, Interface(-5, -5, nullptr));
  // Crossings are judged without regard to soils, so the missing one shows up in CheckData alone.
  // Interface numbers count from 0, the terrain, so the third row is number 2.
  EXPECT_EQ(list.CheckCrossings(), "");
  EXPECT_EQ(list.CheckData(), "Chyba zadání: \rPod rozhraním čís. 2 není přiřazená zemina.");
  list.GetItem(2)->Zemina = &soil;
  EXPECT_EQ(list.CheckData(), "");

  // Interface 1 falls below interface 2 at its right end (point 2).
  list.GetItem(1)->SetPointY(2, -8);
  const std::string text = list.CheckData();
  EXPECT_TRUE(text == "Chyba zadání: \r2. bod rozhraní čís. 1 leží pod rozhraním čís. 2" ||
              text == "Chyba zadání: \r2. bod rozhraní čís. 2 leží nad rozhraním čís. 1")
      << text;
  EXPECT_EQ(list.CheckCrossings(), text);
}

TEST(Interface2DList, PointOfTheUpperInterfaceBelowTheLowerOneIsNamedFirst) {
  TQLZemina soil;
  TQLRozhrani2DList list(0, 20);
  Add(list, Interface(0, 0, &soil));
  // Interface 1 has an inner point (10, -9) below interface 2 at -5; its ends lie above it.
  auto upper = Interface(-1, -1, &soil);
  const TBodRady dip = MakeBodRady(false, 10, -9);
  // Add places the point by x between the two ends, which makes it point 2 of three. Interface 2
  // has no point at x 10, so the crossing shows only at the upper row's point and one wording is
  // expected.
  upper->Add(&dip);
  Add(list, std::move(upper));
  Add(list, Interface(-5, -5, &soil));
  ASSERT_EQ(list.GetItem(1)->GetCount(), 3);
  EXPECT_EQ(list.CheckData(), "Chyba zadání: \r2. bod rozhraní čís. 1 leží pod rozhraním čís. 2");
}

// ---- Entering interfaces, soils at points -------------------------------------------------------

TEST(Interface2DList, EnteredInterfaceTakesTheSoilOfTheOneAbove) {
  TQLZemina top, middle;
  TQLRozhrani2DList list(0, 20);
  std::int32_t index = -1, err = -1;
  std::string msg;
  TQLRadaBodu terrain(0, 20);
  terrain.SetPointY(1, 1);
  terrain.SetPointY(2, 1);
  // Takes a plain point row and stores an interface made from it; index, msg and err are outputs,
  // and msg stays empty when the row is accepted. The terrain has no interface above it, so it
  // gets no soil.
  list.AddRowChecked(terrain, index, msg, err);
  ASSERT_EQ(msg, "");
  ASSERT_EQ(index, 0);
  EXPECT_NE(dynamic_cast<TQLRozhrani2D*>(list.GetRow(0)), nullptr);
  EXPECT_EQ(list.GetItem(0)->Zemina, nullptr);
  list.GetItem(0)->Zemina = &top;

  TQLRadaBodu deep(0, 20);
  deep.SetPointY(1, -6);
  deep.SetPointY(2, -6);
  list.AddRowChecked(deep, index, msg, err);
  ASSERT_EQ(msg, "");
  ASSERT_EQ(index, 1);
  EXPECT_EQ(list.GetItem(1)->Zemina, &top);
  list.GetItem(1)->Zemina = &middle;

  TQLRadaBodu between(0, 20);
  between.SetPointY(1, -3);
  between.SetPointY(2, -3);
  // -3 lies between 1 and -6, so the row goes in at index 1 and the deep one moves to 2 with its
  // soil. The new row takes its soil from above, not from the one it pushes down.
  list.AddRowChecked(between, index, msg, err);
  ASSERT_EQ(msg, "");
  ASSERT_EQ(index, 1);
  EXPECT_EQ(list.GetItem(1)->Zemina, &top);
  EXPECT_EQ(list.GetItem(2)->Zemina, &middle);

  // A refused entry changes nothing.
  TQLRadaBodu one;
  const TBodRady p = MakeBodRady(true, 5, -1);
  one.Add(&p);
  list.AddRowChecked(one, index, msg, err);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(msg, "Nebyl zadán minimální počet bodů rozhraní(2).\rOpravte zadání");
  EXPECT_EQ(list.GetCount(), 3);
}

TEST(Interface2DList, SoilAtAPointAndTheTerrainsSlope) {
  TQLZemina s0, s1, s2;
  TQLRozhrani2DList list(0, 20);
  EXPECT_EQ(list.SoilAt(Pt{5, 5}), nullptr);
  EXPECT_FALSE(list.TerrainRisesRight());
  // The terrain is y = x / 10, so at x 10 the interfaces lie at 1, -4 and -8. A point gets the
  // soil of the nearest interface above it: -6 lies under -4 and gets s1. Above the terrain, the
  // terrain's own soil is given.
  Add(list, Interface(0, 2, &s0));
  Add(list, Interface(-4, -4, &s1));
  Add(list, Interface(-8, -8, &s2));
  EXPECT_EQ(list.SoilAt(Pt{10, 50}), &s0);   // above the terrain
  EXPECT_EQ(list.SoilAt(Pt{10, -2}), &s0);
  EXPECT_EQ(list.SoilAt(Pt{10, -6}), &s1);
  EXPECT_EQ(list.SoilAt(Pt{10, -100}), &s2);  // below the last interface
  EXPECT_TRUE(list.TerrainRisesRight());
  list.GetItem(0)->SetPointY(2, 0);
  EXPECT_FALSE(list.TerrainRisesRight());  // level: not strictly higher
  list.GetItem(0)->SetPointY(2, -1);
  EXPECT_FALSE(list.TerrainRisesRight());
}

// ---- Report -------------------------------------------------------------------------------------

namespace {
std::string TestReportText(std::int32_t Id) { return "T" + std::to_string(Id); }

std::string LineText(const velt::report::Body& body, std::size_t block) {
  std::string text;
  for (const auto& run : std::get<velt::report::Line>(body.blocks.at(block)).runs) text += run.text;
  return text;
}
}  // namespace

TEST(Interface2DListReport, WritesEveryInterfaceWithItsSoil) {
  velt::SetReportTextLookup(TestReportText);
  Rozhrani2DTextBase = 200;
  TQLZemina clay;
  clay.Nazev = "Jíl";
  TQLRozhrani2DList list(0, 20);
  Add(list, Interface(0, 0, &clay));
  Add(list, Interface(-3, -3, nullptr));
  auto doc = velt::report::CoVeltMemVystup::Create();

  velt::com::IUnknown* unknown = static_cast<TVeltObject*>(&list);
  void* object = nullptr;
  ASSERT_EQ(unknown->QueryInterface(velt::report::IProvideVypis::iid(), &object), velt::com::S_OK);
  auto* vypis = static_cast<velt::report::IProvideVypis*>(object);
  EXPECT_EQ(vypis->Write(doc.Get()), velt::com::S_OK);
  const velt::report::Body& body = *velt::report::BodyOf(doc.Get());
  // Each interface: subheading, heading, table, empty paragraph.
  ASSERT_EQ(body.blocks.size(), 8u);
  // Row 0 has a subheading of its own, while the next row's consists of T204 and its number. With
  // four blocks to an interface, the second one starts at block 4.
  EXPECT_EQ(LineText(body, 0), "T203");
  EXPECT_EQ(LineText(body, 1), "T202Jíl");
  EXPECT_EQ(LineText(body, 4), "T2041: ");
  EXPECT_EQ(LineText(body, 5), "T202T205");
  EXPECT_EQ(vypis->Write(nullptr), velt::com::S_OK);

  ASSERT_EQ(unknown->QueryInterface(velt::report::IReportItem::iid(), &object), velt::com::S_OK);
  auto* item = static_cast<velt::report::IReportItem*>(object);
  std::int16_t printed = 0;
  EXPECT_EQ(item->GetPrinted(&printed), velt::com::S_OK);
  // True is reported as -1, while SetPrinted below also takes 5 as true.
  EXPECT_EQ(printed, -1);
  item->SetPrinted(0);
  EXPECT_FALSE(list.Tisknout);
  item->SetPrinted(5);
  EXPECT_TRUE(list.Tisknout);
  std::int32_t kind = 9;
  item->GetSubCount(&kind);
  EXPECT_EQ(kind, 0);
  std::string title;
  EXPECT_EQ(item->GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "T201");

  // Without a report language the failing status comes back.
  velt::SetReportTextLookup(nullptr);
  EXPECT_NE(item->GetTitle(&title), velt::com::S_OK);
}

// ---- Embankment ---------------------------------------------------------------------------------

namespace {

// What the list needs of an embankment: its outline, soil, layers, and the derived values.
class TTestLayer : public TVeltObject {
 public:
  TTestLayer(double h, TQLZemina* soil) : Vyska(h), Zemina(soil) {}
  double Vyska;
  TQLZemina* Zemina;
};

class TTestLayers : public TWRCollection {
 public:
  TTestLayers() { SetBaseIndex(1); }
  TTestLayer* GetItem(std::int32_t I) const override { return static_cast<TTestLayer*>(TWRCollection::GetItem(I)); }
};

// ApplyNasep uses these members by name, so renaming one breaks the build. It changes the outline
// and the layers in place and fills in ZakladniBod, Koruna and Vyska.
struct TTestNasep {
  std::unique_ptr<TQLRadaBodu> Obrys = std::make_unique<TQLRadaBodu>();
  TQLZemina* Zemina = nullptr;
  std::unique_ptr<TTestLayers> Vrstvy = std::make_unique<TTestLayers>();
  Pt ZakladniBod{};
  double Koruna = 0.0;
  double Vyska = 0.0;
};

void SetOutline(TQLRadaBodu& row, const std::vector<Pt>& points) {
  row.Clear();
  bool first = true;
  for (const Pt& p : points) {
    const TBodRady r = MakeBodRady(first, p.X, p.Y);
    first = false;
    row.Add(&r);
  }
  row.Kind = 1;
}

}  // namespace

TEST(Interface2DListEmbankment, FeetSurfaceLayersAndSoils) {
  TQLZemina top, deep, body, lower_layer, upper_layer, gone;
  TQLRozhrani2DList list(0, 20);
  Add(list, Interface(0, 0, &top));
  Add(list, Interface(-5, -5, &deep));
  TTestNasep nasep;
  nasep.Zemina = &body;
  // The first segment rises through the terrain at x 5, the last comes down through it at x 15.
  SetOutline(*nasep.Obrys, {{4, -1}, {8, 3}, {12, 3}, {16, -1}});
  // Heights count from the foot at y 0, and the embankment is 3 high. -1 and 0 lie at or below its
  // base, 3 and 4 at or above its crown, so four layers are removed and 1 and 2 stay.
  for (auto [h, soil] : std::vector<std::pair<double, TQLZemina*>>{
           {-1, &gone}, {0, &gone}, {1, &lower_layer}, {2, &upper_layer}, {3, &gone}, {4, &gone}})
    nasep.Vrstvy->Add(new TTestLayer(h, soil));

  std::int32_t removed = -1;
  EXPECT_EQ(list.ApplyNasep(nasep, *list.GetItem(0), &removed), "");
  EXPECT_EQ(removed, 4);

  // The outline is the new surface between the feet, both ends free.
  std::vector<Pt> outline;
  for (std::int32_t i = 1; i <= nasep.Obrys->GetLastIndex(); ++i) outline.push_back(GetRadaXYPt(*nasep.Obrys, i));
  ASSERT_EQ(outline.size(), 4u);
  // The outer points (4, -1) and (16, -1) lie below the terrain and are cut back to where their
  // segments cross it; the inner points stay.
  const std::vector<Pt> expected = {{5, 0}, {8, 3}, {12, 3}, {15, 0}};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(outline[k].X, expected[k].X, 1e-9) << k;
    EXPECT_NEAR(outline[k].Y, expected[k].Y, 1e-9) << k;
  }
  EXPECT_EQ(nasep.Obrys->Kind, 1);
  // The base point is the left foot. Koruna is the outline's highest y, and Vyska is that minus
  // the foot's y, here 3 - 0.
  EXPECT_NEAR(nasep.ZakladniBod.X, 5, 1e-9);
  EXPECT_NEAR(nasep.ZakladniBod.Y, 0, 1e-9);
  EXPECT_NEAR(nasep.Koruna, 3, 1e-9);
  EXPECT_NEAR(nasep.Vyska, 3, 1e-9);
  // Only the layers strictly inside the height stay.
  ASSERT_EQ(nasep.Vrstvy->GetCount(), 2);
  EXPECT_EQ(nasep.Vrstvy->GetItem(1)->Vyska, 1);
  EXPECT_EQ(nasep.Vrstvy->GetItem(2)->Vyska, 2);

  // Surface, the boundaries at 2 and 1, the old terrain and the deep interface.
  ASSERT_EQ(list.GetCount(), 5);
  // A layer's soil fills the space below its boundary: between 1 and 2 it is the soil of the layer
  // at 2, below 1 that of the layer at 1. Above the top boundary the embankment's own soil
  // applies.
  EXPECT_EQ(list.SoilAt(Pt{10, 2.5}), &body);
  EXPECT_EQ(list.SoilAt(Pt{10, 1.5}), &upper_layer);
  EXPECT_EQ(list.SoilAt(Pt{10, 0.5}), &lower_layer);
  EXPECT_EQ(list.SoilAt(Pt{10, -1}), &top);
  // x 2 lies outside the feet, where the added rows must leave the soil as it was.
  EXPECT_EQ(list.SoilAt(Pt{2, -1}), &top);
  EXPECT_EQ(list.SoilAt(Pt{10, -6}), &deep);
  EXPECT_EQ(list.CheckData(), "");
}

TEST(Interface2DListEmbankment, FootAboveTheTerrainDropsOntoIt) {
  TQLZemina top, body;
  TQLRozhrani2DList list(0, 20);
  Add(list, Interface(0, 2, &top));  // terrain rising to the right: y = x / 10
  TTestNasep nasep;
  nasep.Zemina = &body;
  // Both ends lie above the terrain and no end segment crosses it.
  SetOutline(*nasep.Obrys, {{5, 3}, {10, 4}, {15, 3.5}});
  EXPECT_EQ(list.ApplyNasep(nasep, *list.GetItem(0)), "");
  ASSERT_GE(nasep.Obrys->GetCount(), 2);
  const Pt first = GetRadaXYPt(*nasep.Obrys, 1);
  const Pt last = GetRadaXYPt(*nasep.Obrys, nasep.Obrys->GetLastIndex());
  // The foot keeps its x and takes the terrain's height there: 5 / 10 = 0.5 on the left and 15 /
  // 10 = 1.5 on the right.
  EXPECT_NEAR(first.X, 5, 1e-9);
  EXPECT_NEAR(first.Y, 0.5, 1e-9);
  EXPECT_NEAR(last.X, 15, 1e-9);
  EXPECT_NEAR(last.Y, 1.5, 1e-9);
  EXPECT_NEAR(nasep.ZakladniBod.Y, 0.5, 1e-9);
  EXPECT_NEAR(nasep.Koruna, 4, 1e-9);
  // Measured from the left foot: 4 - 0.5 = 3.5. From the right foot it would be 2.5.
  EXPECT_NEAR(nasep.Vyska, 3.5, 1e-9);
  // At x 10 the terrain is at 1 and the new surface at 4, so 3 is embankment and 0.5 is old
  // ground.
  EXPECT_EQ(list.SoilAt(Pt{10, 3}), &body);
  EXPECT_EQ(list.SoilAt(Pt{10, 0.5}), &top);
}
