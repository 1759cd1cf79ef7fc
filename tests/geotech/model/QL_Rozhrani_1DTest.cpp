/*
 * Checks a depth-sorted list of soil interfaces through its binary stream, soil references,
 * cloning and report table. A soil is held by pointer and stays out of the list's own record: the
 * list is read first, ReadSoilRefs then takes the numbers that follow it in the stream, and
 * ResolveSoilRefs turns them into pointers against a soil list. Streams are built byte by byte, so
 * the tests fix the stored layout as well as the values.
 */
#include "QL_Rozhrani_1D.h"

#include "ByteFixture.h"
#include "MemVystup.h"
#include "FConst.h"
#include "QL_Units.h"
#include "QL_Zeminy.h"
#include "String_Common.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

TQLRozhrani1D* NewInterface(double depth, TQLZemina* soil = nullptr) {
  auto* r = new TQLRozhrani1D;
  r->Hloubka = depth;
  r->Zemina = soil;
  return r;
}

// The soil list owns its soils; the first soil is at index 1.
struct Soils {
  Soils() {
    for (const char* name : {"Jíl", "Písek", "Štěrk"}) {
      auto* z = new TQLZemina;
      z->Nazev = name;
      list.Add(z);
    }
  }
  TQLZemina* At(std::int32_t i) const { return list.GetZemina(i); }
  TQLZeminaList list;
};

std::vector<double> Depths(const TQLRozhrani1DList& l) {
  std::vector<double> d;
  for (std::int32_t i = 0; i <= l.GetLastIndex(); ++i) d.push_back(l.GetRozhrani(i)->Hloubka);
  return d;
}

TEST(QLRozhrani1D, InterfacesAreKeptInDepthOrder) {
  TQLRozhrani1DList l;
  for (double d : {3.0, 0.0, 1.5}) l.Add(NewInterface(d));
  EXPECT_EQ(Depths(l), (std::vector<double>{0.0, 1.5, 3.0}));
  EXPECT_EQ(l.GetBaseIndex(), 0);
}

// The record ends with one flag byte and an eight-byte depth and carries no soil, which is why the
// soil numbers come after the whole list.
Bytes InterfaceBytes(std::uint8_t flags, double depth) {
  Bytes b;
  b.str("TQLRozhrani1D").i32(0).i32(0).i32(1).u8(flags).f64(depth);
  return b;
}

TEST(QLRozhrani1D, StreamIsByteExactAndKeepsSoilsByPosition) {
  Bytes stored;
  stored.str("TQLRozhrani1DList").i32(0).i32(0).i32(2).i32(2);
  stored.append(InterfaceBytes(0, 0.0)).append(InterfaceBytes(0x03, 2.5));
  stored.i32(0);                 // base index
  stored.i32(0).i32(9).u8(0);    // version, Extra, Tisknout
  stored.i32(2).i32(-1);         // soil references after the list
  TMemoryStream s;
  Fill(s, stored);
  auto l = velt::ReadObjectAs<TQLRozhrani1DList>(s, 0);
  ASSERT_TRUE(l);
  // Has to follow the list's read directly: it starts at the current position and takes one number
  // for each of the two interfaces, which brings the stream exactly to its end.
  l->ReadSoilRefs(s);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(l->Extra, 9);
  EXPECT_FALSE(l->Tisknout);
  EXPECT_EQ(l->GetRozhrani(1)->Flags, 0x03);
  EXPECT_EQ(l->GetRozhrani(1)->Hloubka, 2.5);
  Soils soils;
  l->ResolveSoilRefs(soils.list);
  // Number 2 is the soil's own index in a list that starts at 1, so it gives Písek; -1 gives no
  // soil.
  EXPECT_EQ(l->GetRozhrani(0)->Zemina, soils.At(2));
  EXPECT_EQ(l->GetRozhrani(1)->Zemina, nullptr);
  TMemoryStream out;
  WriteObject(out, l.get(), 0);
  l->WriteSoilRefs(out, soils.list);
  EXPECT_EQ(Contents(out), stored.data);

  // Sorted again after loading.
  l->Add(NewInterface(1.0));
  EXPECT_EQ(Depths(*l), (std::vector<double>{0.0, 1.0, 2.5}));
}

// The flag byte holds the two flags of its set; any other bit (a damaged file's -2^31 over the set's
// size and byte) is refused on reading.
TEST(QLRozhrani1D, FlagsOutsideTheSetAreRefused) {
  // 0x04 is the lowest bit outside the set, and 0x05 joins it to a valid bit, so a reader that
  // merely looked for a known flag would let it pass.
  for (std::uint8_t flags : {0x04, 0x05, 0x7F, 0x80, 0xFF}) {
    SCOPED_TRACE(static_cast<int>(flags));
    TMemoryStream s;
    Fill(s, InterfaceBytes(flags, 2.5));
    EXPECT_THROW(velt::ReadObjectAs<TQLRozhrani1D>(s, 0), EReadError);
  }
  for (std::uint8_t flags : {0x00, 0x01, 0x02, 0x03}) {
    TMemoryStream s;
    Fill(s, InterfaceBytes(flags, 2.5));
    auto r = velt::ReadObjectAs<TQLRozhrani1D>(s, 0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Flags, flags);
  }
}

// The depth is read as its cell in the profile's table takes it: any length within a length's
// bound, a negative one too; no number, an infinity or a depth beyond the bound is refused.
TEST(QLRozhrani1D, TheDepthIsReadAsItsCellTakesIt) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (double depth : {0.0, 2.5, -3.0, 1e5, -1e5}) {
    TMemoryStream s;
    Fill(s, InterfaceBytes(0, depth));
    auto r = velt::ReadObjectAs<TQLRozhrani1D>(s, 0);
    ASSERT_TRUE(r) << depth;
    EXPECT_EQ(r->Hloubka, depth);
  }
  // NaN compares false with every bound, so a test for "below the minimum or above the maximum"
  // would accept it. 100000.01 is one hundredth past the bound, which itself is still accepted
  // above.
  for (double depth : {nan, inf, -inf, 1e300, 100000.01, -100000.01}) {
    TMemoryStream s;
    Fill(s, InterfaceBytes(0, depth));
    EXPECT_THROW(velt::ReadObjectAs<TQLRozhrani1D>(s, 0), EReadError) << depth;
  }
}

TEST(QLRozhrani1D, SoilsOutsideTheListAreWrittenAsNoneAndNumbersOfNoSoilAreRefused) {
  Soils soils;
  // Not added to the soil list, so it has no index there and is written as -1 although the pointer
  // is not null.
  TQLZemina deleted;
  TQLRozhrani1DList l;
  l.Add(NewInterface(0.0, soils.At(3)));
  l.Add(NewInterface(1.0, &deleted));
  TMemoryStream out;
  l.WriteSoilRefs(out, soils.list);
  Bytes refs;
  refs.i32(3).i32(-1);
  EXPECT_EQ(Contents(out), refs.data);
  // -1 reads back as no soil; a number that names no soil is a damaged file, not a soil dropped
  // without a word (the job would save something else than it read).
  for (std::int32_t other : {0, 77, static_cast<std::int32_t>(0x80000000u)}) {
    Bytes bad;
    bad.i32(-1).i32(other);
    TMemoryStream in;
    Fill(in, bad);
    // Reading takes the number as it stands; the range is checked on resolving, since the soil
    // list is passed in only there.
    l.ReadSoilRefs(in);
    EXPECT_THROW(l.ResolveSoilRefs(soils.list), EReadError) << other;
  }
  Bytes good;
  good.i32(-1).i32(3);
  TMemoryStream in;
  Fill(in, good);
  l.ReadSoilRefs(in);
  l.ResolveSoilRefs(soils.list);
  EXPECT_EQ(l.GetRozhrani(0)->Zemina, nullptr);
  EXPECT_EQ(l.GetRozhrani(1)->Zemina, soils.At(3));
}

TEST(QLRozhrani1D, CloneKeepsTheSoils) {
  Soils soils;
  TQLRozhrani1DList l;
  // Added deepest first: sorting puts depth 0.0 with soil 2 at index 0, so the clone's soils are
  // compared in sorted order.
  l.Add(NewInterface(2.0, soils.At(1)));
  l.Add(NewInterface(0.0, soils.At(2)));
  std::unique_ptr<TVeltObject> c = l.Clone(0);
  auto* cl = static_cast<TQLRozhrani1DList*>(c.get());
  ASSERT_EQ(cl->GetCount(), 2);
  EXPECT_EQ(cl->GetRozhrani(0)->Zemina, soils.At(2));
  EXPECT_EQ(cl->GetRozhrani(1)->Zemina, soils.At(1));
  EXPECT_NE(cl->GetRozhrani(0), l.GetRozhrani(0));
  std::unique_ptr<TVeltObject> one = l.GetRozhrani(1)->Clone(0);
  EXPECT_EQ(static_cast<TQLRozhrani1D*>(one.get())->Zemina, soils.At(1));
}

// ---- Report ---------------------------------------------------------------------------------

std::string TestReportText(std::int32_t Id) { return "T" + std::to_string(Id); }

std::string CellText(const velt::report::Table& table, std::size_t row, std::size_t cell) {
  std::string text;
  for (const auto& run : table.rows[row].cells[cell].lines.at(0).runs) text += run.text;
  return text;
}

TEST(QLRozhrani1D, ReportListsThicknessesAndSoils) {
  velt::SetReportTextLookup(TestReportText);
  Rozhrani1DTextBase = 300;
  Soils soils;
  TQLRozhrani1DList l;
  // Sorted, the depths are 0.0, 1.5 and 3.0, and the middle interface has no soil. A thickness is
  // the next depth minus the interface's own: 1.5 - 0.0 and 3.0 - 1.5 both give 1.50.
  for (double d : {3.0, 0.0, 1.5}) l.Add(NewInterface(d, d == 1.5 ? nullptr : soils.At(1)));
  auto doc = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(l.WriteVypis(doc.Get(), 0), velt::com::S_OK);
  const velt::report::Body& body = *velt::report::BodyOf(doc.Get());
  EXPECT_EQ(std::get<velt::report::Line>(body.blocks.at(0)).runs.at(0).text, "T302");
  const auto& table = std::get<velt::report::Table>(body.blocks.at(1));
  ASSERT_EQ(table.columns.size(), 3u);
  EXPECT_EQ(table.columns[2].sample, "T305");
  EXPECT_EQ(table.columns[0].align, 3);
  EXPECT_EQ(table.columns[2].align, 1);
  // Two heading rows and three interfaces, so the data starts at row 2.
  ASSERT_EQ(table.rows.size(), 5u);
  EXPECT_EQ(CellText(table, 0, 2), "T306");
  EXPECT_EQ(CellText(table, 1, 0), "T307");
  EXPECT_EQ(table.rows[0].cells[0].lines[0].runs[0].style.colour, 0xFF0000u);
  EXPECT_EQ(CellText(table, 2, 0), "1   ");
  EXPECT_EQ(CellText(table, 2, 1), " 1.50  ");  // without the quantity objects: 2 decimals
  EXPECT_EQ(CellText(table, 2, 2), "Jíl");
  EXPECT_EQ(table.rows[2].cells[0].lines[0].runs[0].style.colour, 0u);
  EXPECT_EQ(CellText(table, 3, 1), " 1.50  ");
  EXPECT_EQ(CellText(table, 3, 2), "T308");  // no soil: red
  EXPECT_EQ(table.rows[3].cells[0].lines[0].runs[0].style.colour, 0x0000FFu);
  // The deepest interface has none below it to measure to, so a dash stands for its thickness.
  EXPECT_EQ(CellText(table, 4, 1), "-  ");

  std::string title;
  EXPECT_EQ(l.GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "T301");
  l.SetPrinted(0);
  std::int16_t printed = 1;
  l.GetPrinted(&printed);
  EXPECT_EQ(printed, 0);
  velt::SetReportTextLookup(nullptr);
}

TEST(QLRozhrani1D, ReportTakesTheLengthUnitAndFormat) {
  // Kept and put back after QLUnitsExit, so that a change made by the unit setup cannot reach
  // later tests.
  const double saved = CompareTolerance;
  velt::QLUnitsInit();
  velt::SetReportTextLookup(TestReportText);
  TQLRozhrani1DList l;
  l.Add(NewInterface(0.0));
  l.Add(NewInterface(1.25));
  auto doc = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(l.WriteVypis(doc.Get(), 0), velt::com::S_OK);
  const auto& table = std::get<velt::report::Table>(velt::report::BodyOf(doc.Get())->blocks.at(1));
  EXPECT_EQ(CellText(table, 1, 1), "[m]  ");
  EXPECT_EQ(CellText(table, 2, 1), "1.25  ");
  velt::SetReportTextLookup(nullptr);
  velt::QLUnitsExit();
  CompareTolerance = saved;
}

}  // namespace
