// The records a retaining-structure stage owns: computed and given forces, water, front-face
// resistance and verification records; their streams against byte fixtures written from the
// layouts, their defaults and their report blocks.
#include "TLTestSupport.h"

#include "ComCreate.h"
#include "ComObject.h"
#include "ComUtils.h"
#include "../../support/DamagedField.h"
#include "QL_Zeminy.h"
#include "TL_Posouzeni.h"
#include "TL_Riruz.h"
#include "TL_Voda.h"
#include "StreamAdapter.h"
#include "WRStream.h"

#include "../../framework/ByteFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using tltest::Lines;
using Strings = std::vector<std::string>;

// Stands in a fixture for a coordinate with no value; ForceBytes gives it to the second point,
// which the reader must then hand back as an unset point.
const double kUnset = UnsetDouble();

// Builds the stored bytes of one point list. The base argument is the number of the first point:
// the forces' diagrams pass 1, which is why their tests call GetPoint(2) for the last of two
// points.
Bytes Diagram(const std::vector<TXYPt>& points, std::int32_t base = 0) {
  Bytes b;
  const auto n = static_cast<std::int32_t>(points.size());
  // The count is written twice, then 16, the bytes one point takes: two doubles of 8.
  b.str("TXYPtList").i32(0).i32(0).i32(n).i32(n).i32(16).i32(base);
  for (const TXYPt& p : points) b.f64(p.X).f64(p.Y);
  return b.i32(0);
}

// One computed force whose values ComputedForcesStreamByteExact checks field by field. Change a
// number here and that test and the force table's report test must follow.
Bytes ForceBytes() {
  Bytes b;
  // The flags 0x02 and the kind 1, kTlak, come before the name. The name is stored with one byte
  // per letter, so í is the single byte ED; the space after it also ends the hex escape.
  b.str("TTLSpoctenaSila").i32(0).i32(0).u8(0x02).i32(1).str("Aktivn\xED tlak");
  for (double v : {-12.5, 3.25, 7.0, 12.5, 3.25}) b.f64(v);
  // Three points as X, Y pairs: Bod at (0.5, 2), Bod2 unset in both coordinates, Bod3 at (1, -1).
  for (double v : {0.5, 2.0, kUnset, kUnset, 1.0, -1.0}) b.f64(v);
  // The diagrams follow in the order TlakX, TlakZ, SigmaZ. The different last values, 15 and 4,
  // show a reader that swaps the first two, and the empty third shows that a list without points
  // is still written.
  b.append(Diagram({{0, 0}, {3, 15}}, 1)).append(Diagram({{0, 0}, {3, 4}}, 1)).append(Diagram({}, 1));
  return b;
}

// Wraps complete force records in the list's own header and tail. The items must already carry
// their class names, since the list reads each one as an object of its own.
Bytes ForceListBytes(const std::vector<Bytes>& items) {
  Bytes b;
  const auto n = static_cast<std::int32_t>(items.size());
  b.str("TTLSpoctenaSilaList").i32(0).i32(0).i32(n).i32(n);
  for (const Bytes& item : items) b.append(item);
  // The 42 is the list's Tag. The first of the two diagrams, the one with points, is VyslTlakX.
  b.i32(1).i32(0).i32(42).append(Diagram({{0, 1}, {3, 2}}, 1)).append(Diagram({}, 1));
  // In order: RefBod (-0.5, 0), SirkaZakladu 2.5, CelkovaSilaX 22.5, CelkovaSilaZ 3.25 and VyslBod
  // (1.25, 2). The byte after them is Tisknout, here off because a new or cleared list has it on.
  for (double v : {-0.5, 0.0, 2.5, 22.5, 3.25, 1.25, 2.0}) b.f64(v);
  return b.u8(0);
}

// Reads one object from the bytes and hands it to the caller. The position check makes a reader
// that stops before the end fail here, even if the fields it did read are right.
template <class T>
std::unique_ptr<T> ReadBack(const Bytes& bytes) {
  TMemoryStream s;
  Fill(s, bytes);
  auto object = velt::ReadObjectAs<T>(s, 0);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  return object;
}

// The counterpart of ReadBack: comparing its result with the fixture covers the fields a test does
// not check one by one.
template <class T>
std::vector<std::uint8_t> Written(const T& object) {
  TMemoryStream out;
  WriteObject(out, &object, 0);
  return Contents(out);
}

// Writes an object's report into a document by the interfaces alone, as a caller that does not
// know the record's type would. The document must not be null, since it is asked for its output
// interface here.
template <class T>
velt::com::HRESULT WriteReport(T& object, velt::com::IUnknown* doc) {
  velt::com::IUnknown* unknown = static_cast<TVeltObject*>(&object);
  void* face = nullptr;
  EXPECT_EQ(unknown->QueryInterface(velt::report::IProvideVypis::iid(), &face), velt::com::S_OK);
  velt::com::ComPtr<velt::report::IVeltVystup> out;
  doc->QueryInterface(velt::report::IVeltVystup::iid(), out.PutVoid());
  // The void pointer holds the address of the interface that was asked for, so it may be cast to
  // that interface and to no other type.
  return static_cast<velt::report::IProvideVypis*>(face)->WriteVypis(out.Get(), 0);
}

// Takes the same way as WriteReport, through the title interface; the title is returned in UTF-8
// like the literals it is compared with.
template <class T>
std::string TitleOf(T& object) {
  velt::com::IUnknown* unknown = static_cast<TVeltObject*>(&object);
  void* face = nullptr;
  EXPECT_EQ(unknown->QueryInterface(velt::report::IReportItem::iid(), &face), velt::com::S_OK);
  std::string title;
  EXPECT_EQ(static_cast<velt::report::IReportItem*>(face)->GetTitle(&title), velt::com::S_OK);
  return title;
}

class TLRecords : public ::testing::Test {
 protected:
  // Held as a member so that the Czech texts stand for the whole of each test; the expected titles
  // and report lines depend on them. The TLVoda tests check numbers alone and do without this
  // fixture.
  tltest::CzechReportTexts texts;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Computed forces

TEST_F(TLRecords, NewForceAndClearedListHaveTheirDefaults) {
  TTLSpoctenaSila s;
  EXPECT_EQ(s.Typ, TTLSpoctenaSila::kCekam);
  EXPECT_TRUE(s.Nazev.empty());
  EXPECT_TRUE(velt::tl::IsUnsetPoint(s.Bod) && velt::tl::IsUnsetPoint(s.Bod2) && velt::tl::IsUnsetPoint(s.Bod3));
  EXPECT_EQ(s.TlakX->GetCount(), 0);

  TTLSpoctenaSilaList list;
  // The print switch, the width, the tag, a force and a diagram point are given values other than
  // the cleared ones, so a Clear that forgot one of them would show below.
  list.Tisknout = false;
  list.SirkaZakladu = 3;
  list.Tag = 5;
  list.Add(new TTLSpoctenaSila);
  list.VyslTlakX->Add(TXYPt{1, 2});
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0);
  // Clearing must leave the numbering from 1, or GetSila(1) would no longer be the first force
  // added afterwards.
  EXPECT_EQ(list.GetBaseIndex(), 1);
  EXPECT_TRUE(list.Tisknout);
  EXPECT_EQ(list.SirkaZakladu, 0);
  EXPECT_EQ(list.Tag, 0);
  EXPECT_EQ(list.VyslTlakX->GetCount(), 0);
  EXPECT_TRUE(velt::tl::IsUnsetPoint(list.RefBod) && velt::tl::IsUnsetPoint(list.VyslBod));
  EXPECT_EQ(TitleOf(list), "Spočtené síly");
}

TEST_F(TLRecords, ComputedForcesStreamByteExact) {
  // One list with one force goes both ways: the bytes are read and checked by field, then written
  // again and compared with the same bytes.
  const Bytes stored = ForceListBytes({ForceBytes()});
  auto list = ReadBack<TTLSpoctenaSilaList>(stored);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->GetCount(), 1);
  const TTLSpoctenaSila& s = *list->GetSila(1);
  EXPECT_EQ(s.Flags, 0x02);
  EXPECT_EQ(s.Typ, TTLSpoctenaSila::kTlak);
  // The single byte ED of the fixture has become the two-byte UTF-8 í, so the name is converted on
  // reading and converted back on writing.
  EXPECT_EQ(s.Nazev, "Aktivní tlak");
  EXPECT_EQ(s.Fx, -12.5);
  EXPECT_EQ(s.N, 3.25);
  EXPECT_EQ(s.Bod.Y, 2.0);
  EXPECT_TRUE(velt::tl::IsUnsetPoint(s.Bod2));
  EXPECT_EQ(s.Bod3.Y, -1.0);
  ASSERT_EQ(s.TlakX->GetCount(), 2);
  EXPECT_EQ(s.TlakX->GetPoint(2).Y, 15.0);
  EXPECT_EQ(s.TlakZ->GetPoint(2).Y, 4.0);
  EXPECT_EQ(s.SigmaZ->GetCount(), 0);
  EXPECT_EQ(list->Tag, 42);
  EXPECT_EQ(list->VyslTlakX->GetCount(), 2);
  EXPECT_EQ(list->RefBod.X, -0.5);
  EXPECT_EQ(list->SirkaZakladu, 2.5);
  EXPECT_EQ(list->CelkovaSilaX, 22.5);
  EXPECT_EQ(list->CelkovaSilaZ, 3.25);
  EXPECT_EQ(list->VyslBod.Y, 2.0);
  EXPECT_FALSE(list->Tisknout);
  // The soil is a plain pointer that the stream does not carry, so a list just read has none until
  // its owner sets it.
  EXPECT_EQ(list->Zemina, nullptr);
  EXPECT_EQ(Written(*list), stored.data);
}

TEST_F(TLRecords, ForceListRefusesAForeignItemAndAShortStream) {
  Bytes foreign;
  // The item is a given force in its own full layout, so it is refused for its class and not for
  // damaged bytes.
  foreign.str("TTLSpoctenaSilaList").i32(0).i32(0).i32(1).i32(1).str("TTLZadanaSila").i32(0).i32(0).u8(0).str("").f64(0).f64(0).f64(0).f64(0);
  TMemoryStream s;
  Fill(s, foreign);
  EXPECT_THROW(velt::ReadObjectAs<TTLSpoctenaSilaList>(s, 0), EReadError);

  Bytes cut = ForceListBytes({ForceBytes()});
  // Nine bytes are the print switch (1) and the last double (8), VyslBod.Y. The cut thus falls
  // after the forces and the diagrams, in the list's own tail.
  cut.data.resize(cut.data.size() - 9);
  Fill(s, cut);
  // Which exception a short stream raises is left open here, unlike the foreign item above, which
  // must give EReadError.
  EXPECT_ANY_THROW(velt::ReadObjectAs<TTLSpoctenaSilaList>(s, 0));
}

// A clone has to keep the soil although the stream drops it, so copying by stream alone would not
// do. The copy points to the same soil, which must outlive both lists.
TEST_F(TLRecords, CloneKeepsForcesAndBaseSoil) {
  TQLZemina soil;
  TTLSpoctenaSilaList list;
  list.Zemina = &soil;
  auto s = std::make_unique<TTLSpoctenaSila>();
  s->Nazev = "W";
  s->Fz = 10;
  // The force is handed over to the list; after release() the local pointer is empty and must not
  // be used.
  list.Add(s.release());
  auto copy = list.CloneList();
  EXPECT_EQ(copy->Zemina, &soil);
  ASSERT_EQ(copy->GetCount(), 1);
  EXPECT_EQ(copy->GetSila(1)->Fz, 10);
}

TEST_F(TLRecords, ReportOfAnEmptyForceListIsOneRedLine) {
  TTLSpoctenaSilaList list;
  auto doc = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(WriteReport(list, doc.Get()), velt::com::S_OK);
  // The last, empty entry is the blank line that closes the block; the other reports that print
  // something end with one too.
  EXPECT_EQ(Lines(doc.Get()), (Strings{"Spočtené síly působící na konstrukci", "Konstrukce prozatím nebyla spočtena.", ""}));
  const auto* heading = tltest::StyleOf(doc.Get(), "Spočtené síly působící na konstrukci");
  ASSERT_TRUE(heading);
  EXPECT_TRUE(heading->IsBold());
  EXPECT_EQ(heading->colour, 0xFF0000u);
  EXPECT_EQ(heading->size, 11);
  // The message has a colour of its own, 0x0000FF against the heading's 0xFF0000, so the two
  // cannot be swapped unnoticed.
  EXPECT_EQ(tltest::StyleOf(doc.Get(), "Konstrukce prozatím nebyla spočtena.")->colour, 0x0000FFu);
}

TEST_F(TLRecords, ForceTableLeavesTheCoefficientColumnEmpty) {
  auto list = ReadBack<TTLSpoctenaSilaList>(ForceListBytes({ForceBytes()}));
  auto doc = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(WriteReport(*list, doc.Get()), velt::com::S_OK);
  // Without the quantity objects the values have two decimals and the units no names.
  EXPECT_EQ(Lines(doc.Get()), (Strings{"Spočtené síly působící na konstrukci", "Název|Fx|Fz|x|z|Koef",
                                       "|[]|[]|[]|[]|[]", "Aktivní tlak|-12.50| 3.25| 0.50| 2.00|", ""}));
  const velt::report::Body* body = velt::report::BodyOf(doc.Get());
  // Block 0 is the heading, so the table is block 1.
  const auto& table = std::get<velt::report::Table>(body->blocks[1]);
  ASSERT_EQ(table.columns.size(), 6u);
  // The sample is compared character for character, its ending 980 included.
  EXPECT_EQ(table.columns[0].sample, "123456789012345678980");
  EXPECT_EQ(table.columns[0].align, velt::report::AlignLeft);
  EXPECT_EQ(table.columns[5].sample, "1234567");
  EXPECT_EQ(table.columns[5].align, velt::report::AlignRight);
  EXPECT_EQ(table.header_rows, 2);
  // The rows count the two header rows too: rows[0] is the captions in the heading's colour, and
  // rows[2] is the first force, in colour 0.
  EXPECT_EQ(table.rows[0].cells[0].lines[0].runs[0].style.colour, 0xFF0000u);
  EXPECT_EQ(table.rows[2].cells[0].lines[0].runs[0].style.colour, 0u);
}

TEST_F(TLRecords, ReportWithoutDocumentDoesNothing) {
  TTLSpoctenaSilaList list;
  // The interface is asked for by hand because WriteReport calls the document it is given and so
  // cannot be used with null.
  velt::com::IUnknown* unknown = static_cast<TVeltObject*>(&list);
  void* face = nullptr;
  ASSERT_EQ(unknown->QueryInterface(velt::report::IProvideVypis::iid(), &face), velt::com::S_OK);
  EXPECT_EQ(static_cast<velt::report::IProvideVypis*>(face)->WriteVypis(nullptr, 0), velt::com::S_OK);
}

// ---------------------------------------------------------------------------------------------
// Given forces

Bytes GivenBytes(const std::string& name, double fx, double fz, double x, double z) {
  Bytes b;
  // The flags 0x05 are the focus and the deletion mark together. The numbers are Fx, Fz and then
  // the point's x and z, which the record keeps as Bod.X and Bod.Y.
  b.str("TTLZadanaSila").i32(0).i32(0).u8(0x05).str(name).f64(fx).f64(fz).f64(x).f64(z);
  return b;
}

// The tail is shorter than that of the computed forces: after the 1 and the 0 come the Tag, 7, and
// the print switch, here on.
Bytes GivenListBytes(const std::vector<Bytes>& items) {
  Bytes b;
  const auto n = static_cast<std::int32_t>(items.size());
  b.str("TTLZadanaSilaList").i32(0).i32(0).i32(n).i32(n);
  for (const Bytes& item : items) b.append(item);
  return b.i32(1).i32(0).i32(7).u8(1);
}

TEST_F(TLRecords, GivenForcesStreamByteExact) {
  // The second force has no name, and it must stay so in the record and the stream; a substitute
  // name is given on copying to the computed forces.
  const Bytes stored = GivenListBytes({GivenBytes("Kotva", 10, -5, 0.5, 1.5), GivenBytes("", 1, 2, 0, 3)});
  auto list = ReadBack<TTLZadanaSilaList>(stored);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_EQ(list->GetSila(1)->Flags, c_ZadanaSilaFocus | c_ZadanaSilaToDelete);
  EXPECT_EQ(list->GetSila(1)->Nazev, "Kotva");
  EXPECT_EQ(list->GetSila(1)->Fz, -5);
  EXPECT_EQ(list->GetSila(2)->Bod.Y, 3);
  EXPECT_EQ(list->Tag, 7);
  EXPECT_TRUE(list->Tisknout);
  EXPECT_EQ(Written(*list), stored.data);
  EXPECT_EQ(TitleOf(*list), "Zadané síly");
}

TEST_F(TLRecords, GivenForcesWithinTheDepthAreCopiedWithTheirNames) {
  auto given = ReadBack<TTLZadanaSilaList>(GivenListBytes({GivenBytes("Kotva", 10, -5, 0.5, 1.5),
                                                           GivenBytes("", 1, 2, 0, 4.0000005),
                                                           GivenBytes("", 3, 4, 0.25, 2.0),
                                                           GivenBytes("Hluboko", 9, 9, 0, 4.01)}));
  TTLSpoctenaSilaList forces;
  // With a depth of 4 the points at 1.5, 4.0000005 and 2 are taken and the one at 4.01 is left
  // out, so the limit has a small tolerance. The order of the given forces is kept.
  given->CopyToComputed(4.0, forces);
  ASSERT_EQ(forces.GetCount(), 3);
  EXPECT_EQ(forces.GetSila(1)->Nazev, "Kotva");
  EXPECT_EQ(forces.GetSila(1)->Typ, TTLSpoctenaSila::kZadana);
  EXPECT_EQ(forces.GetSila(1)->Fx, 10);
  EXPECT_EQ(forces.GetSila(1)->Bod.X, 0.5);
  // An unnamed force gets a name with its number. The force left out stands last, so 2 and 3 are
  // the places in both lists.
  EXPECT_EQ(forces.GetSila(2)->Nazev, "Zadaná síla 2");  // 5e-7 below the depth still counts
  EXPECT_EQ(forces.GetSila(3)->Nazev, "Zadaná síla 3");
  EXPECT_EQ(forces.GetSila(3)->Fz, 4);
}

TEST_F(TLRecords, GivenForceReport) {
  TTLZadanaSilaList empty;
  auto doc = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(WriteReport(empty, doc.Get()), velt::com::S_OK);
  // An empty list of given forces prints nothing, not even a heading, whereas an empty list of
  // computed forces says that nothing was computed.
  EXPECT_TRUE(Lines(doc.Get()).empty());

  auto list = ReadBack<TTLZadanaSilaList>(GivenListBytes({GivenBytes("Kotva", 10, -5, 0.5, 1.5)}));
  // The same document can be used again because the empty list left it without a line.
  ASSERT_EQ(WriteReport(*list, doc.Get()), velt::com::S_OK);
  EXPECT_EQ(Lines(doc.Get()), (Strings{"Zadané síly působící na konstrukci", "Název|Fx |Fz |x |z ", "|[]|[]|[]|[]",
                                       "Kotva|10.00|-5.00| 0.50| 1.50", ""}));
}

// ---------------------------------------------------------------------------------------------
// Front-face resistance

TEST_F(TLRecords, ResistanceStreamsByteExactWithoutItsSoil) {
  Bytes stored;
  // After the header come Tag 3, the kind 0 (passive), the friction angle 12.5, the height 1.25,
  // the slope 10 and the print switch. The friction angle is stored before the height and the
  // slope.
  stored.str("TTLOdporNaLici").i32(0).i32(0).i32(3).i32(0).f64(12.5).f64(1.25).f64(10).u8(1);
  auto odpor = ReadBack<TTLOdporNaLici>(stored);
  ASSERT_TRUE(odpor);
  EXPECT_EQ(odpor->Tag, 3);
  EXPECT_EQ(odpor->Typ, TTLOdporNaLici::kPasivni);
  EXPECT_EQ(odpor->DeltaP, 12.5);
  EXPECT_EQ(odpor->Vyska, 1.25);
  EXPECT_EQ(odpor->Sklon, 10);
  EXPECT_EQ(odpor->Zemina, nullptr);
  EXPECT_EQ(Written(*odpor), stored.data);

  // A record that was never read is not considered, yet it already has a height of 0.5, which the
  // report prints as soon as a kind is chosen.
  TTLOdporNaLici fresh;
  EXPECT_EQ(fresh.Typ, TTLOdporNaLici::kNeuvazovan);
  EXPECT_EQ(fresh.Vyska, 0.5);
  EXPECT_TRUE(fresh.Tisknout);
  EXPECT_EQ(TitleOf(fresh), "Odpor na líci");
}

// A kind beyond the three is refused where it is read; the report and the resistance analysis
// raised internal errors at it.
TEST_F(TLRecords, AResistanceOfAnUnknownKindIsAReadError) {
  TTLOdporNaLici odpor;
  // The kind starts as one value and FieldOffset is given another, so the two differ in the bytes
  // at the field's place.
  odpor.Typ = TTLOdporNaLici::kVKlidu;
  const std::size_t at = velt::test::FieldOffset(odpor, odpor.Typ, TTLOdporNaLici::kPasivni);
  // The unchanged bytes must read first; otherwise the refusals below could come from something
  // other than the kind.
  EXPECT_TRUE(velt::test::ReadsBack(velt::test::ObjectBytes(odpor)));
  for (std::int32_t kind : {0, 2})
    EXPECT_TRUE(velt::test::ReadsBack(velt::test::WithInt32At(velt::test::ObjectBytes(odpor), at, kind)));
  // 3 is the first number past the kinds, -1 falls below them and 0x7FFFFFFF is the largest a
  // 32-bit field can hold. A check of one end alone would let some of these through.
  for (std::int32_t kind : {3, -1, 0x7FFFFFFF})
    EXPECT_FALSE(velt::test::ReadsBack(velt::test::WithInt32At(velt::test::ObjectBytes(odpor), at, kind))) << kind;
}

// The resistance's values as its frame's fields take them: the soil's height in front from 0 to
// 1000 m, the slope of its surface within +-45 degrees, the friction within +-90 degrees; a record
// holding another is refused where it is read (before, a height or a slope that is no number
// opened and showed "nan" on the drawing).
TEST_F(TLRecords, AResistanceValueItsFieldWouldRefuseIsAReadError) {
  using R = TTLOdporNaLici;
  // A NaN gives false in every ordered comparison, so a check written as below the lower or above
  // the upper bound would take it. That is why each row names it beside the steps of 0.01 past the
  // bounds.
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  velt::test::ExpectOnlyTakenValuesRead<R>({
      {"výška", &R::Vyska, {0, 0.5, 1000}, {nan, inf, -0.01, 1000.01}},
      {"sklon", &R::Sklon, {-45, 0, 45}, {nan, -inf, -45.01, 45.01}},
      {"delta p", &R::DeltaP, {-90, 0, 90}, {nan, inf, -90.01, 90.01}},
  });
}

TEST_F(TLRecords, ResistanceReportByType) {
  TTLOdporNaLici odpor;
  auto doc = velt::report::CoVeltMemVystup::Create();
  // The record as created is not considered, so its height of 0.5 is not printed.
  ASSERT_EQ(WriteReport(odpor, doc.Get()), velt::com::S_OK);
  EXPECT_EQ(Lines(doc.Get()), (Strings{"Odpor na líci konstrukce není uvažován.", ""}));

  // Passive, without a soil, on sloping ground.
  odpor.Typ = TTLOdporNaLici::kPasivni;
  odpor.Sklon = 10;
  odpor.DeltaP = 5;
  // Each kind is written into a new document, so that the lines compared are those of one report.
  doc = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(WriteReport(odpor, doc.Get()), velt::com::S_OK);
  EXPECT_EQ(Lines(doc.Get()),
            (Strings{"Odpor na líci konstrukce:", "Odpor na líci konstrukce uvažován jako  pasivní tlak.",
                     "Zemina není přiřazena.", "Výška zeminy před zdí        h =  0.50 ",
                     "Sklon zeminy před zdí     beta = 10.00 stup.", "Třecí úhel kce-zemina  delta,p =  5.00 stup.", ""}));
  const auto* missing = tltest::StyleOf(doc.Get(), "Zemina není přiřazena.");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->colour, 0xFF0000u);
  EXPECT_EQ(missing->size, 11);

  // At rest with a soil on level ground: no slope and no friction line.
  TQLZemina soil;
  soil.Nazev = "Hlína";
  // The friction angle is still 5 from the passive case, so its line disappears because of the
  // kind, while the slope's line needs the slope set back to 0.
  odpor.Typ = TTLOdporNaLici::kVKlidu;
  odpor.Sklon = 0;
  odpor.Zemina = &soil;
  doc = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(WriteReport(odpor, doc.Get()), velt::com::S_OK);
  EXPECT_EQ(Lines(doc.Get()),
            (Strings{"Odpor na líci konstrukce:", "Odpor na líci konstrukce uvažován jako  tlak v klidu.",
                     "Zemina na líci konstrukce - Hlína", "Výška zeminy před zdí        h =  0.50 ", ""}));
}

// ---------------------------------------------------------------------------------------------
// Water

Bytes RowBytes(const std::vector<TXYPt>& points) {
  Bytes b;
  const auto n = static_cast<std::int32_t>(points.size());
  // A point of this list takes 24 bytes: two doubles (16), two single bytes and six zero bytes.
  // The plain point list above stores 16 for each, so the two layouts cannot be exchanged.
  b.str("TQLRadaBodu").i32(0).i32(0).i32(n).i32(n).i32(24).i32(1);
  for (const TXYPt& p : points) b.f64(p.X).f64(p.Y).u8(0).u8(0).hex({0, 0, 0, 0, 0, 0});
  return b.i32(0).i32(0).i32(1).u8(0);
}

TEST_F(TLRecords, WaterStreamsByteExact) {
  Bytes stored;
  // The 9 is Rezerva and the 4 the kind, pore pressure given by polygons.
  stored.str("TTLVoda").i32(0).i32(0).i32(9).i32(4);
  // Depths and saturation run behind, then in front: HladinaZa, HladinaPred, Gradient, NasyceniZa,
  // NasyceniPred, RedukceTihy. All six values differ, so two fields exchanged on reading would
  // show.
  for (double v : {2.0, 5.0, 0.75, 1.5, 2.5, 3.0}) stored.f64(v);
  // The pore pressure rows are stored the other way round from the levels: in front first, then
  // behind. The points are in the first row, which proves it.
  stored.append(RowBytes({{0, 0}, {4, 40}})).append(RowBytes({})).u8(0);
  auto voda = ReadBack<TTLVoda>(stored);
  ASSERT_TRUE(voda);
  EXPECT_EQ(voda->Rezerva, 9);
  EXPECT_EQ(voda->Typ, TTLVoda::kPorovyTlak);
  EXPECT_EQ(voda->HladinaZa, 2.0);
  EXPECT_EQ(voda->HladinaPred, 5.0);
  EXPECT_EQ(voda->Gradient, 0.75);
  EXPECT_EQ(voda->NasyceniZa, 1.5);
  EXPECT_EQ(voda->NasyceniPred, 2.5);
  EXPECT_EQ(voda->RedukceTihy, 3.0);
  ASSERT_EQ(voda->PorTlakPred->GetCount(), 2);
  EXPECT_EQ(voda->PorTlakPred->GetPoint(2).Y, 40.0);
  EXPECT_EQ(voda->PorTlakZa->GetCount(), 0);
  EXPECT_FALSE(voda->Tisknout);
  EXPECT_EQ(Written(*voda), stored.data);

  // Reset has to undo the read values: the kind, the level, the points in front and the print
  // switch all differ from their defaults at this point.
  voda->Reset();
  EXPECT_EQ(voda->Typ, TTLVoda::kBezVody);
  EXPECT_EQ(voda->HladinaZa, 1.0);
  EXPECT_EQ(voda->PorTlakPred->GetCount(), 0);
  EXPECT_TRUE(voda->Tisknout);
  EXPECT_EQ(TitleOf(*voda), "Hladina podzemní vody");
}

TEST(TLVoda, SeepageGradientFollowsThePathAroundTheToe) {
  TTLVoda voda;
  voda.Typ = TTLVoda::kProudeni;
  // The levels are depths, so d = front - behind is positive when the water stands higher behind
  // the wall. Its sign picks the path: for 2 and 5 with H = 6, e = 4, f = 0 and 3 / (2·0 + 4) =
  // 0.75; for 5 and 2, e = 1 and -3 / (2·1 + 0) = -1.5. With both at 6 the path is 0 and the
  // result must be 0, not 0 / 0.
  struct Case {
    double behind, front, h, x, gradient;
  };
  // e = max(min(H, H - h1), 0), f = max(min(x, H - h2), 0), path 2f + e or 2e + f.
  for (const Case& c : {Case{2, 5, 6, 0, 3.0 / 4.0},      // d = 3, e = 4, f = 0
                        Case{5, 2, 6, 0, -3.0 / 2.0},     // d = -3, e = 1, path 2
                        Case{2, 5, 6, 0.5, 3.0 / 5.0},    // f = 0.5, path 1 + 4
                        Case{6, 6, 6, 0, 0.0}}) {         // no path at all
    voda.HladinaZa = c.behind;
    voda.HladinaPred = c.front;
    EXPECT_DOUBLE_EQ(velt::tl::SeepageGradient(voda, c.h, c.x), c.gradient) << c.behind << " " << c.front;
  }
  // The levels are those that gave 3/4 above, so the 0 comes from the kind: a gradient belongs to
  // seepage alone.
  voda.Typ = TTLVoda::kNepropustne;
  voda.HladinaZa = 2;
  voda.HladinaPred = 5;
  EXPECT_EQ(velt::tl::SeepageGradient(voda, 6, 0), 0.0);
}

TEST(TLVoda, WaterAboveTheTopAsAForce) {
  TTLVoda voda;
  // Both start at -1 so that the zeros must really be written; a function that returned early
  // without setting them would fail.
  double f = -1, m = -1;
  voda.WaterAboveTop(f, m);
  EXPECT_EQ(f, 0);
  EXPECT_EQ(m, 0);

  voda.Typ = TTLVoda::kZaKonstrukci;  // 1 m above the top behind: F = 10 · 1 / 2, M = F (1/3 + 0)
  // A level is a depth below the top, so a negative one is water above it: -1 is 1 m.
  voda.HladinaZa = -1;
  voda.HladinaPred = -3;               // not read for this type
  voda.WaterAboveTop(f, m);
  EXPECT_DOUBLE_EQ(f, 5.0);
  EXPECT_DOUBLE_EQ(m, 5.0 / 3.0);

  voda.Typ = TTLVoda::kNepropustne;    // b = 3, c = 1: d = -2, F = 20, M = (2/3 + 1) 20
  // The levels are kept from the case before, and the front one now counts as well. With d = -2
  // the force is 10 · 2² / 2 = 20 and the moment 20 · 5/3, about 33.33.
  voda.WaterAboveTop(f, m);
  EXPECT_DOUBLE_EQ(f, 20.0);
  EXPECT_DOUBLE_EQ(m, (2.0 / 3.0 + 1.0) * 20.0);
}

TEST_F(TLRecords, WaterReportByType) {
  TTLVoda voda;
  auto doc = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(WriteReport(voda, doc.Get()), velt::com::S_OK);
  EXPECT_EQ(Lines(doc.Get()), (Strings{"Hladina podzemní vody je pod úrovní konstrukce.", ""}));

  voda.Typ = TTLVoda::kProudeni;
  voda.HladinaZa = 2;
  voda.HladinaPred = 5;
  // The report prints the gradient kept in the record and does not work it out from the levels, so
  // it must be stored before printing.
  voda.Gradient = 0.75;
  doc = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(WriteReport(voda, doc.Get()), velt::com::S_OK);
  EXPECT_EQ(Lines(doc.Get()), (Strings{"Hladina podzemní vody za konstrukcí je v hloubce  2.00 .",
                                       "Hladina podzemní vody před konstrukcí je v hloubce  5.00 .",
                                       "Podloží u paty konstrukce je propustné.", "Hydraulický gradient =  0.75", ""}));

  // The levels 2 and 5 and the gradient are still set, but this kind does not print them. The
  // saturation depths of 1.00 are the record's defaults.
  voda.Typ = TTLVoda::kPorovyTlak;
  doc = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(WriteReport(voda, doc.Get()), velt::com::S_OK);
  EXPECT_EQ(Lines(doc.Get()), (Strings{"Působení podzemní vody je zadáno polygony pórového tlaku.",
                                       "Parametry hladiny podzemní vody:",
                                       "Hloubka plného nasycení vodou  za konstrukcí       =  1.00 ",
                                       "Hloubka plného nasycení vodou  před konstrukcí     =  1.00 ",
                                       "Velikost snížení objemové tíhy zeminy před konstr. =  0.00 ", "",
                                       "Pórový tlak před konstrukcí není zadán.", "Pórový tlak za konstrukcí není zadán.",
                                       ""}));

  velt::TXYPtList points;
  points.Add(TXYPt{0, 0});
  points.Add(TXYPt{4, 40});
  // Points are given behind the wall alone, so the table must appear under that caption.
  voda.PorTlakZa->AssignXYPtList(points);
  doc = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(WriteReport(voda, doc.Get()), velt::com::S_OK);
  const Strings lines = Lines(doc.Get());
  // The part behind the wall comes last, so the end of the report is enough: a caption, two header
  // lines, two points and two blank lines make 7.
  const Strings tail(lines.end() - 7, lines.end());
  EXPECT_EQ(tail, (Strings{"Pórový tlak za konstrukcí:", "Bod |Hloubka|Tlak  ", "čís.|  [m]  |[kPa] ",
                           "1  | 0.00  | 0.00  ", "2  | 4.00  |40.00  ", "", ""}));
}

// ---------------------------------------------------------------------------------------------
// Verification records

TEST_F(TLRecords, NewVerificationRecordHasTheDefaultFactors) {
  TTLPosouzeni record;
  EXPECT_EQ(record.Psi, 30);
  EXPECT_EQ(record.GamaMa, 1.4);
  EXPECT_EQ(record.GamaMpsi, 1.1);
  EXPECT_EQ(record.Rd, 0);
  EXPECT_EQ(record.A, 0);
  EXPECT_FALSE(record.UzivHodnoty);
  EXPECT_EQ(record.Koeficienty->GetCount(), 0);
  EXPECT_TRUE(record.Checks);
  for (double v : record.Vysledky) EXPECT_EQ(v, 0);
  // A force without a coefficient of its own counts with 1, so asking for number 3 of an empty
  // list is allowed and leaves the force unchanged.
  EXPECT_EQ(record.Koeficient(3), 1.0);
  // Filling gives the list a real entry of 1.0 for each of the two forces.
  record.FillKoeficienty(2);
  EXPECT_EQ(record.Koeficienty->GetCount(), 2);
  EXPECT_EQ(record.Koeficient(2), 1.0);
}

// Builds a verification record up to its check report, which the caller must append, since the
// record is not complete without at least a class id. Rd is a parameter; the other values lie in
// the ranges the reader takes, so a refusal in these tests comes from what is appended.
Bytes RecordHead(double rd) {
  Bytes b;
  b.str("TTLPosouzeni").i32(0).i32(0).u8(0x81);
  // The coefficients are a list of 8-byte numbers counted from 1: the first force has 1.35, the
  // second 0.9.
  b.str("TFloatList").i32(0).i32(0).i32(2).i32(2).i32(8).i32(1).f64(1.35).f64(0.9).i32(0);
  // In order: A, Psi, Rd, GamaMa, GamaMpsi. The 1 after them marks the values as the user's own,
  // which decides the ranges A and Psi are checked against.
  for (double v : {5.0, 28.0, rd, 1.5, 1.2}) b.f64(v);
  b.u8(1).f64(0.25).f64(-0.75);
  // 21 results from 0 in steps of 0.5, so the last, number 20, is 10.0; a reader that took one too
  // few or too many would upset what follows.
  for (int i = 0; i < 21; ++i) b.f64(i * 0.5);
  return b;
}

// The check report as the report component persists it, after its class id.
Bytes ChecksBytes(const std::string& line) {
  // The bytes come from the report component itself and not from a layout written out here, so
  // they follow the component if its format changes.
  auto checks = velt::report::CoVeltMemVystupChecks::Create();
  checks.As<velt::report::IVeltVystup>()->WriteLine(line.c_str());
  TMemoryStream s;
  velt::TStreamAdapter adapter(s);
  WritePersistObject(&adapter, checks.Get());
  Bytes b;
  const auto bytes = Contents(s);
  return b.raw(bytes.data(), bytes.size());
}

TEST_F(TLRecords, VerificationRecordStreamsWithItsCheckReport) {
  Bytes stored = RecordHead(250.0);
  stored.append(ChecksBytes("Zeď na překlopení VYHOVUJE"));
  Bytes list;
  // The record goes in whole, check report included, and the list's tail with Tag 11 must still be
  // found after it. The component therefore has to read exactly the bytes it wrote.
  list.str("TTLPosouzeniList").i32(0).i32(0).i32(1).i32(1).append(stored).i32(1).i32(0).i32(11).u8(1);

  auto records = ReadBack<TTLPosouzeniList>(list);
  ASSERT_TRUE(records);
  ASSERT_EQ(records->GetCount(), 1);
  const TTLPosouzeni& r = *records->GetPosouzeni(1);
  EXPECT_EQ(r.Flags, 0x81);
  ASSERT_EQ(r.Koeficienty->GetCount(), 2);
  EXPECT_EQ(r.Koeficient(1), 1.35);
  EXPECT_EQ(r.Koeficient(2), 0.9);
  EXPECT_EQ(r.A, 5.0);
  EXPECT_EQ(r.Psi, 28.0);
  EXPECT_EQ(r.Rd, 250.0);
  EXPECT_EQ(r.GamaMa, 1.5);
  EXPECT_EQ(r.GamaMpsi, 1.2);
  EXPECT_TRUE(r.UzivHodnoty);
  EXPECT_EQ(r.Bod.Y, -0.75);
  EXPECT_EQ(r.Vysledky[20], 10.0);
  EXPECT_EQ(Lines(r.Checks.Get()), (Strings{"Zeď na překlopení VYHOVUJE"}));
  EXPECT_EQ(records->Tag, 11);
  EXPECT_EQ(Written(*records), list.data);

  // A missing check report (null class id) gives a fresh empty one.
  Bytes none = RecordHead(0);
  // Sixteen zero bytes are the null class id and nothing follows them, so the reader must not look
  // for any data of the component.
  none.raw(std::vector<std::uint8_t>(16, 0).data(), 16);
  auto bare = ReadBack<TTLPosouzeni>(none);
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->Checks);
  EXPECT_TRUE(Lines(bare->Checks.Get()).empty());
}

TEST_F(TLRecords, DamagedCheckReportIsAReadError) {
  Bytes stored = RecordHead(1.0);
  Bytes checks = ChecksBytes("x");
  // The cut is at the end of the component's data, with the record and the class id left whole. A
  // failure inside the component must therefore come out as the same EReadError as any other
  // damage.
  checks.data.resize(checks.data.size() - 3);
  stored.append(checks);
  TMemoryStream s;
  Fill(s, stored);
  EXPECT_THROW(velt::ReadObjectAs<TTLPosouzeni>(s, 0), EReadError);
}

// A class factory that only counts what it is asked to make.
class SpyFactory final : public velt::com::ComObject<SpyFactory, velt::com::IClassFactory> {
 public:
  // Static, so the test can read the count without a pointer to the factory; it has to be set to 0
  // before each attempt.
  static inline int asked = 0;
  velt::com::HRESULT CreateInstance(velt::com::IUnknown*, const velt::com::IID&, void** object) override {
    // Counted before the refusal, so an attempt is seen although no object ever comes out of it.
    ++asked;
    *object = nullptr;
    return velt::com::E_NOINTERFACE;
  }
  velt::com::HRESULT LockServer(bool) override { return velt::com::S_OK; }
};

// Where the check report stands, a registered component of another kind (one stored as an output
// document, or as nothing) is a read error, and nothing is created.
TEST_F(TLRecords, CheckReportOfAnotherComponentIsAReadErrorAndCreatesNothing) {
  const velt::com::CLSID spy = velt::com::MakeGuid("{6C1F2A90-3B7E-4D25-A1C4-58E0B9D7F311}");
  velt::com::ComPtr<velt::com::IClassFactory> factory(new SpyFactory);
  // The cookie is needed to take the registration back at the end, or the spy would stay
  // registered for the tests that run later in the same process.
  const velt::com::ULONG cookie = velt::com::CoRegisterClassObject(spy, factory.Get());
  velt::com::RegisterStoredClass(velt::report::IVeltMemVystup::iid(), spy);
  velt::report::RegisterReportClasses();
  for (const velt::com::CLSID& clsid : {spy, velt::report::CoVeltMemVystup::clsid(), velt::report::CoVeltStringList::clsid()}) {
    std::uint8_t id[16];
    velt::com::GuidToBytes(clsid, id);
    Bytes stored = RecordHead(1.0);
    // Two zero numbers follow the id, so the stream does not end right behind it.
    stored.raw(id, 16).i32(0).i32(0);
    TMemoryStream s;
    Fill(s, stored);
    SpyFactory::asked = 0;
    // EXPECT and not ASSERT, so that a failure does not leave the test before the factory is
    // revoked.
    EXPECT_THROW(velt::ReadObjectAs<TTLPosouzeni>(s, 0), EReadError);
    // The error alone would not be enough: a reader that first made the object and then found it
    // of the wrong kind would throw as well.
    EXPECT_EQ(SpyFactory::asked, 0);
  }
  velt::com::CoRevokeClassObject(cookie);
}

TEST_F(TLRecords, RecordsKeepTheirSoilsThroughTheStageIndexes) {
  TQLZeminaList soils;
  soils.Add(new TQLZemina);
  soils.Add(new TQLZemina);
  // A soil that is not in the list, to show what is stored for a pointer the list does not know.
  TQLZemina stranger;
  TTLPosouzeniList list;
  for (int i = 0; i < 3; ++i) list.Add(new TTLPosouzeni);
  list.GetPosouzeni(1)->Zemina = soils.GetZemina(2);
  list.GetPosouzeni(3)->Zemina = &stranger;

  TMemoryStream s;
  list.StoreZeminy(s, &soils);
  Bytes expected;
  // One number for each record: the soil's place counted from 1, and -1 both for no soil and for
  // one outside the list.
  expected.i32(2).i32(-1).i32(-1);
  EXPECT_EQ(Contents(s), expected.data);

  auto copy = list.CloneList();
  EXPECT_EQ(copy->GetPosouzeni(1)->Zemina, soils.GetZemina(2));
  // The clone keeps its soils, so this one is cleared first; otherwise the check below would pass
  // without anything being loaded.
  copy->GetPosouzeni(1)->Zemina = nullptr;
  s.SetPosition(0);
  copy->LoadZeminy(s);
  // Loading reads the numbers and resolving turns them into pointers, in that order. Resolving is
  // a step of its own because it needs the list of soils.
  copy->ResolveZeminy(&soils);
  EXPECT_EQ(copy->GetPosouzeni(1)->Zemina, soils.GetZemina(2));
  EXPECT_EQ(copy->GetPosouzeni(2)->Zemina, nullptr);
  // The clone still pointed to the stranger here, so resolving must also clear a pointer whose
  // number is -1.
  EXPECT_EQ(copy->GetPosouzeni(3)->Zemina, nullptr);

  // An index the list does not hold is a damaged file: a verification keeps its footing soil or
  // the job is refused, never read without it.
  for (std::int32_t index : {7, 0, -5, 3}) {
    Bytes bad;
    // The first record's number is valid and the bad one stands second. With two soils 3 is the
    // first past the end, 0 lies just before the first, and -5 shows that -1 is the one negative
    // number allowed.
    bad.i32(1).i32(index).i32(-1);
    Fill(s, bad);
    copy->LoadZeminy(s);
    EXPECT_THROW(copy->ResolveZeminy(&soils), EReadError) << index;
  }
}

TEST_F(TLRecords, ChecksListHandsOutTheRecordsCheckObjects) {
  TTLPosouzeniList list;
  list.Add(new TTLPosouzeni);
  list.Add(new TTLPosouzeni);
  velt::com::IUnknown* unknown = static_cast<TVeltObject*>(&list);
  void* face = nullptr;
  ASSERT_EQ(unknown->QueryInterface(velt::report::IOutputChecksList::iid(), &face), velt::com::S_OK);
  auto* checks = static_cast<velt::report::IOutputChecksList*>(face);
  std::int32_t count = 0;
  ASSERT_EQ(checks->GetCount(&count), velt::com::S_OK);
  EXPECT_EQ(count, 2);
  velt::com::ComPtr<velt::com::IUnknown> first;
  // The interface counts from 0 while GetPosouzeni counts from 1, so item 0 is record 1.
  ASSERT_EQ(checks->GetItem(0, first.Put()), velt::com::S_OK);
  velt::com::ComPtr<velt::com::IUnknown> expected;
  // COM promises one fixed address per object for IUnknown alone, so the expected pointer is asked
  // for as IUnknown before the two are compared.
  list.GetPosouzeni(1)->Checks->QueryInterface(velt::com::IUnknown::iid(), expected.PutVoid());
  EXPECT_EQ(first.Get(), expected.Get());
  velt::com::ComPtr<velt::com::IUnknown> none;
  // 2 equals the count and is the first index past the end; the call must fail and leave the
  // pointer empty.
  EXPECT_EQ(checks->GetItem(2, none.Put()), velt::com::E_INVALIDARG);
  EXPECT_FALSE(none);

  EXPECT_EQ(TitleOf(list), "Posouzení zdi");
  auto doc = velt::report::CoVeltMemVystup::Create();
  // The list succeeds but prints nothing of its own; its checks are handed out as objects through
  // the interface above.
  EXPECT_EQ(WriteReport(list, doc.Get()), velt::com::S_OK);
  EXPECT_TRUE(Lines(doc.Get()).empty());
}

// ---------------------------------------------------------------------------------------------
// Terrain and water as read

// The drawing and the analysis take four terrain kinds and five water kinds, and sizes their
// fields could hold: any other is refused on reading; the unset value of an empty field is read.
TEST_F(TLRecords, TerrainAndWaterOfAnUnknownKindOrSizeAreRefused) {
  // All bits set is itself a NaN, yet it is taken where an ordinary NaN is refused. The reader
  // must therefore know it by its bits, as no comparison of values can tell two NaNs apart.
  const double unset = std::bit_cast<double>(~std::uint64_t{0});
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Passes an object through a stream and lets the reader's exception out, so that the caller can
  // check its type.
  auto readsBack = [](const auto& Object) {
    TMemoryStream s;
    WriteObject(s, &Object, 0);
    s.SetPosition(0);
    ReadObject(s, 0);
  };
  struct TerrainCase {
    std::int32_t Typ;
    double S, D, Beta;
    bool Read;
  };
  // Kinds 0 to 3 are read. S must be above 0 and at most 10^6, so 1.000001e6 is just too much; D
  // may be unset but not 2e5; -360 is still taken for Beta and 720 is not.
  for (const TerrainCase& c : {TerrainCase{0, 5, 5, 11.31, true}, TerrainCase{3, 1e5, unset, -360, true},
                               TerrainCase{4, 5, 5, 0, false}, TerrainCase{-1, 5, 5, 0, false},
                               TerrainCase{1, inf, 5, 0, false}, TerrainCase{2, 5, 2e5, 0, false},
                               TerrainCase{1, 5, 5, 720, false}, TerrainCase{1, 0, 5, 0, false},
                               TerrainCase{2, -5, 5, 0, false}, TerrainCase{1, 1e6, 5, 0, true},
                               TerrainCase{1, 1.000001e6, 5, 0, false}, TerrainCase{1, nan, 5, 0, false}}) {
    // Adds the case's values to the message of either check below, which could not name them by
    // itself.
    SCOPED_TRACE(testing::Message() << "terrain " << c.Typ << " " << c.S << " " << c.D << " " << c.Beta);
    TTLRiruz terrain;
    terrain.Typ = c.Typ;
    terrain.S = c.S;
    terrain.D = c.D;
    terrain.Beta = c.Beta;
    if (c.Read)
      EXPECT_NO_THROW(readsBack(terrain));
    else
      EXPECT_THROW(readsBack(terrain), EReadError);
  }
  struct WaterCase {
    std::int32_t Typ;
    double HladinaZa, RedukceTihy;
    bool Read;
  };
  // Kinds 0 to 4 are read, and an unset level is allowed. An infinite RedukceTihy is refused even
  // with a good kind and level.
  for (const WaterCase& c : {WaterCase{4, 2, 1, true}, WaterCase{0, unset, 0, true}, WaterCase{5, 2, 0, false},
                             WaterCase{-1, 2, 0, false}, WaterCase{2, -1e6, 0, false}, WaterCase{2, 2, inf, false},
                             // A level as its entry takes it, within ±1000 m.
                             WaterCase{2, 1000, 0, true}, WaterCase{2, -1000, 0, true}, WaterCase{2, 2000, 0, false},
                             WaterCase{2, -1000.5, 0, false}}) {
    SCOPED_TRACE(testing::Message() << "water " << c.Typ << " " << c.HladinaZa << " " << c.RedukceTihy);
    TTLVoda water;
    water.Typ = c.Typ;
    water.HladinaZa = c.HladinaZa;
    water.RedukceTihy = c.RedukceTihy;
    if (c.Read)
      EXPECT_NO_THROW(readsBack(water));
    else
      EXPECT_THROW(readsBack(water), EReadError);
  }
}

namespace {

// A verification's values as their entries take them, given as the user's own: ψ from 0 (a base
// without friction) to the soil's greatest angle of friction, 80°, a from 0 to 1000 kPa, γmψ 0.9 to 1.5, γa
// 0.9 to 2, Rd from 0; a record holding another is refused where it is read.
TEST(TLPosouzeniReader, RefusesAValueItsEntryWouldRefuse) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // Each row gives a caption, the field, the values that must be read and those that must be
  // refused; the taken ones include the bounds themselves.
  const std::vector<velt::test::TFieldValues<TTLPosouzeni>> rows = {
      {"ψ", &TTLPosouzeni::Psi, {0, 0.01, 80}, {nan, inf, -0.01, 80.01, 160}},
      {"a", &TTLPosouzeni::A, {0, 1000}, {nan, inf, -0.01, 2000}},  // the user's adhesion
      {"γmψ", &TTLPosouzeni::GamaMpsi, {0.9, 1.5}, {nan, inf, 0.89, 3}},
      {"γa", &TTLPosouzeni::GamaMa, {0.9, 2}, {nan, -inf, 0.89, 4}},
      {"Rd", &TTLPosouzeni::Rd, {0, 1e6}, {nan, inf, -1, 1000000.01}},
  };
  // The switch is set for every row because the ranges of A and Psi depend on it: as the user's
  // own, A stops at 1000.
  velt::test::ExpectOnlyTakenValuesRead(rows, [](TTLPosouzeni& r) { r.UzivHodnoty = true; });
  // An adhesion taken from the footing soil is within the soil's cohesion range, 0 to 10^4 kPa.
  for (const auto& [v, taken] : {std::pair{5000.0, true}, {10000.0, true}, {nan, false}, {-1.0, false}, {10001.0, false}}) {
    TTLPosouzeni r;
    // With the switch off the range is the soil's, so 5000 is read here although 2000 is refused
    // above.
    r.UzivHodnoty = false;
    r.A = v;
    EXPECT_EQ(ReadsBack(ObjectBytes(r)), taken) << "a of the soil " << v;
  }
  // An angle taken from the footing soil as the soil list takes a soil's: 0.01 to 80°, or 0.
  for (const auto& [v, taken] : {std::pair{0.0, true}, {0.01, true}, {80.0, true}, {0.005, false}, {-0.01, false}}) {
    TTLPosouzeni r;
    // The small values matter here: 0.005 lies between the permitted 0 and the lowest angle, 0.01,
    // and must be refused.
    r.UzivHodnoty = false;
    r.Psi = v;
    EXPECT_EQ(ReadsBack(ObjectBytes(r)), taken) << "psi of the soil " << v;
  }
  // A computed force's coefficient above 0 within 10^6, as its grid column takes it: 0 would cancel
  // its force, a negative one reverse it.
  const auto withCoefficient = [](double V) {
    TTLPosouzeni r;
    // A valid coefficient stands first, so the check has to go through the list and not stop at
    // its first entry.
    const double one = 1.0;
    r.Koeficienty->Add(&one);
    r.Koeficienty->Add(&V);
    return ReadsBack(ObjectBytes(r));
  };
  for (double v : {0.001, 1.35, 1e6}) EXPECT_TRUE(withCoefficient(v)) << "koef. " << v;
  for (double v : {nan, inf, -inf, 2e6, 0.0, -1.0, -1e6}) EXPECT_FALSE(withCoefficient(v)) << "koef. " << v;
}

}  // namespace

namespace {

// A given force as its dialog takes it: each component within ±10^6 kN/m and its point within
// ±10^5 m, the bounds of its quantities. A stored force holding another is refused where it is read.
TEST(TLZadanaSilaReader, RefusesAValueItsDialogWouldRefuse) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // Gives the force a valid point, so that a refusal can come from nothing but the component under
  // test.
  const auto placed = [](TTLZadanaSila& F) { F.Bod = {0.5, 1.5}; };
  velt::test::ExpectOnlyTakenValuesRead<TTLZadanaSila>(
      {{"Fx", &TTLZadanaSila::Fx, {-1e6, 0, 12.5, 1e6}, {nan, inf, -inf, 1.0001e6, -2e6}},
       {"Fz", &TTLZadanaSila::Fz, {-1e6, -5, 1e6}, {nan, inf, -inf, -1.0001e6, 2e6}}},
      placed);
  // Runs the same values for both coordinates: false is Bod.X, true is Bod.Y, the depth.
  for (const bool z : {false, true}) {
    const auto readsWith = [&](double V) {
      TTLZadanaSila f;
      placed(f);
      // The force is an ordinary one and the other coordinate is valid, so the value put in next
      // is the single thing that can be refused.
      f.Fx = 10;
      (z ? f.Bod.Y : f.Bod.X) = V;
      return velt::test::ReadsBack(velt::test::ObjectBytes(f));
    };
    for (double v : {-1e5, 0.0, 3.0, 1e5}) EXPECT_TRUE(readsWith(v)) << "působiště " << z << " " << v;
    for (double v : {nan, inf, -inf, 1.0001e5, -2e5}) EXPECT_FALSE(readsWith(v)) << "působiště " << z << " " << v;
  }
}

}  // namespace
