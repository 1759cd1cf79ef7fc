/*
 * Holds the settlement drawing settings and their list to an exact stored form and to rules for
 * comparing, copying and switching colour schemes. The stream tests share one path: bytes are laid
 * out by hand or written from an object, the stream is rewound and read back as the same class,
 * and the result is written again for a byte comparison. Other tests work on objects in memory,
 * and the last one sends label sizes through the reader and expects refusals.
 */
#include "Deviru_NastaveniKresby.h"
#include "FClasses.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include "../../../support/ReaderBounds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies the bytes out because the stream's memory goes away with the stream on return.
std::vector<std::uint8_t> Written(const TVeltObject& Object) {
  TMemoryStream out;
  WriteObject(out, &Object, 0);
  const auto* p = static_cast<const std::uint8_t*>(out.Memory());
  return {p, p + out.GetSize()};
}

// Appends the value's bytes as they lie in memory, so the type of V sets the stored width; callers
// name std::int32_t where four bytes are meant.
template <class T>
void Put(std::vector<std::uint8_t>& B, T V) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&V);
  B.insert(B.end(), p, p + sizeof V);
}

TEST(SettlementDrawingSettings, StoredFormByLayout) {
  // A user set "A" with flags 0x05, the scheme-1 values and a view.
  std::vector<std::uint8_t> b;
  const std::string cls = "TDeviruNastaveniKresby";
  Put<std::int32_t>(b, static_cast<std::int32_t>(cls.size()));
  b.insert(b.end(), cls.begin(), cls.end());
  Put<std::int32_t>(b, 0);  // object root
  Put<std::int32_t>(b, 1);  // setting set: version, kind 2, enabled, name, description
  Put<std::int32_t>(b, 2);
  b.push_back(1);
  Put<std::int32_t>(b, 1);
  b.push_back('A');
  Put<std::int32_t>(b, 0);
  Put<std::int32_t>(b, 0);  // version
  Put<std::int32_t>(b, 1);
  b.push_back(0x05);
  b.push_back(0);  // Platne
  b.push_back(1);  // Zobrazit
  // 44 one-byte switches, eight of them on, at even positions.
  for (int i = 0; i < 44; ++i)
    b.push_back(i == 0 || i == 6 || i == 14 || i == 18 || i == 26 || i == 28 || i == 32 || i == 36 ? 1 : 0);
  for (std::int32_t c : {0xFFFF00, 0x00FF00, 0x00FFFF, 0x00FF00, 0x00FFFF, 0xFFFF00, 0x00FFFF, 0x00FF00, 0xFFFF00,
                         0xFFFFFF, 0x00FF00, 0x0000FF, 0xC0C0C0, 0xFFFF00, 0xC0C0C0, 0x00FFFF, 0x00FFFF, 0x0000FF,
                         0x00FF00})
    Put(b, c);
  Put<std::int32_t>(b, 3);
  Put(b, 0.5);
  Put(b, 0.2);
  Put<std::int32_t>(b, 4);
  Put<std::int32_t>(b, 5);
  // The last of these, 7.0, comes back as the view's Value below.
  for (double d : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}) Put(b, d);

  TMemoryStream s;
  s.WriteBuffer(b.data(), static_cast<std::int64_t>(b.size()));
  // Writing leaves the position at the end; without the rewind there would be nothing to read.
  s.SetPosition(0);
  auto set = velt::ReadObjectAs<TDeviruNastaveniKresby>(s, 0);
  ASSERT_TRUE(set);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  // Comparing with hand-laid bytes ties reader and writer to the layout itself; a matching mistake
  // in both would pass a plain round trip.
  EXPECT_EQ(Written(*set), b);
  EXPECT_EQ(set->Name(), "A");
  EXPECT_EQ(set->Priznaky, 0x05);
  EXPECT_EQ(set->Platne, 0);
  EXPECT_EQ(set->Pohled.Value, 7.0);

  // The same values as a new set, apart from the fields the file set differently.
  TDeviruNastaveniKresby fresh;
  // The view is what makes the two differ. Flags and Platne differ as well, but once the view is
  // copied the sets count as the same.
  EXPECT_TRUE(fresh.SameSettings(*set) == false);
  fresh.Pohled = set->Pohled;
  EXPECT_TRUE(fresh.SameSettings(*set));
}

TEST(SettlementDrawingSettings, ComparisonCopyAndSchemes) {
  TDeviruNastaveniKresby a, b;
  // Platne and Priznaky stand outside the settings: SameSettings ignores them and AssignSettings
  // does not copy them, so a ends with 1 and 0 although b holds 0 and 3.
  b.Platne = 0;
  b.Priznaky = 3;
  EXPECT_TRUE(a.SameSettings(b));
  // 43 is the last of the 44 switches, as 18 below is the last of the 19 colours, so a loop ending
  // one short would be caught.
  b.Prepinace[43] = 1;
  EXPECT_FALSE(a.SameSettings(b));
  b.Prepinace[43] = 0;
  b.Meritko2 = 0.2 + 1e-12;  // exact comparison
  EXPECT_FALSE(a.SameSettings(b));
  b.Barvy[18] = 7;
  int changes = 0;
  a.AddHandler([&](TSettings*, TSettingsChangeType, std::uint32_t) { ++changes; });
  a.AssignSettings(b);
  EXPECT_TRUE(a.SameSettings(b));
  EXPECT_EQ(a.Barvy[18], 7);
  EXPECT_EQ(a.Platne, 1);
  EXPECT_EQ(a.Priznaky, 0);
  // One notification covers the whole assignment, although both a scale and a colour changed.
  EXPECT_EQ(changes, 1);

  TDeviruNastaveniKresby two;
  two.SetScheme(2);
  EXPECT_EQ(two.Barvy[0], 0x800000);
  EXPECT_EQ(two.Barvy[6], 0x000000);
  EXPECT_EQ(two.Barvy[17], 0xFF00FF);
  TDeviruNastaveniKresby one;
  // Scheme 2 leaves the switches as a new set has them, and not every colour moves: index 8 stays
  // equal.
  EXPECT_EQ(one.Prepinace, two.Prepinace);
  EXPECT_EQ(one.Barvy[8], two.Barvy[8]);
  EXPECT_THROW(one.SetScheme(0), EVeltException);
}

TEST(SettlementDrawingSettings, ListRoundTripsByteForByte) {
  TDeviruNastaveniKresbyList list;
  list.Add(new TDeviruNastaveniKresby);
  auto* dark = new TDeviruNastaveniKresby;
  // The second set departs from a new one in colours, flags, last switch and view, so an item
  // restored with defaults would be noticed.
  dark->SetScheme(2);
  dark->Priznaky = 2;
  dark->Prepinace[43] = 1;
  dark->Pohled.Rect[1] = 4.5;
  list.Add(dark);
  const std::vector<std::uint8_t> bytes = Written(list);
  TMemoryStream s;
  s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  s.SetPosition(0);
  auto back = velt::ReadObjectAs<TDeviruNastaveniKresbyList>(s, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(Written(*back), bytes);
  // The qualified name picks the collection's own count; the list also has a GetCount that answers
  // through a pointer.
  ASSERT_EQ(back->TWRCollection::GetCount(), 2);
  const auto* second = static_cast<const TDeviruNastaveniKresby*>(back->GetItem(back->GetBaseIndex() + 1));
  EXPECT_EQ(second->Barvy[0], 0x800000);
  EXPECT_EQ(second->Priznaky, 2);
  EXPECT_EQ(second->Prepinace[43], 1);
  EXPECT_EQ(second->Pohled.Rect[1], 4.5);
}

TEST(SettlementDrawingSettings, ListStoresItsOwnLevelAfterTheSets) {
  TDeviruNastaveniKresbyList list;
  list.Add(new TDeviruNastaveniKresby);
  list.Rezerva = 7;
  list.Tisknout = false;
  // The tail is 13 bytes: four for the version, four for Rezerva 7, one for Tisknout false, four
  // for Index -1.
  const std::vector<std::uint8_t> bytes = Written(list);
  // Version 0, the integer, the selection flag and the second integer (-1 by default) close it.
  const std::vector<std::uint8_t> tail{0, 0, 0, 0, 7, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  // Must stop the test here if the output is too short, since the next line steps back from the
  // end by the tail's size.
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - static_cast<std::ptrdiff_t>(tail.size()), bytes.end()), tail);
  TMemoryStream s;
  s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  s.SetPosition(0);
  auto back = velt::ReadObjectAs<TDeviruNastaveniKresbyList>(s, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Rezerva, 7);
  EXPECT_FALSE(back->Tisknout);
  EXPECT_EQ(back->Index, -1);
  EXPECT_EQ(Written(*back), bytes);
  // Clear resets the list's own fields to their defaults as well as dropping the sets.
  back->Clear();
  EXPECT_EQ(back->Rezerva, 0);
  EXPECT_TRUE(back->Tisknout);
  EXPECT_EQ(back->TWRCollection::GetCount(), 0);
}

TEST(SettlementDrawingSettings, AStandardSchemeKeepsTheReferenceStageAndTheView) {
  TDeviruNastaveniKresby s;
  // Set before the schemes are applied, so the checks further down show that SetStandard leaves
  // these values alone.
  s.SetCelkSednuti(false);
  s.Pohled.Rect[2] = 12.5;
  s.Pohled.Int1 = 3;
  s.DrawActive(TDeviruNastaveniKresby::KreslitHPV) = 1;
  s.SetStandard(1);
  // A copy, because the next SetStandard overwrites the colours in place.
  const auto screen = s.Barvy;
  s.SetStandard(2);
  // The two colours left out are not compared at all; the others must each change between the
  // standards.
  for (int i = 0; i < TDeviruNastaveniKresby::kBarvy; ++i)
    if (i != TDeviruNastaveniKresby::BarvaSigmaOr && i != TDeviruNastaveniKresby::BarvadSMensiNezNula)
      EXPECT_NE(s.Barvy[static_cast<std::size_t>(i)], screen[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(s.Colour(TDeviruNastaveniKresby::BarvaDeviruovaKotlina), 0x800000);
  EXPECT_FALSE(s.CelkSednuti());
  EXPECT_EQ(s.Pohled.Rect[2], 12.5);
  EXPECT_EQ(s.Pohled.Int1, 3);
  EXPECT_DOUBLE_EQ(s.TlCary(), 0.5);
  EXPECT_DOUBLE_EQ(s.NasobekZkresleni(), 0.2);
  // The named draw words are the byte pairs: the trough, its values, the grid and its marks on.
  for (auto w : {TDeviruNastaveniKresby::KreslitDeviruKotlina, TDeviruNastaveniKresby::KreslitHodnotySednuti,
                 TDeviruNastaveniKresby::Sit, TDeviruNastaveniKresby::KreslitZnackyBoduSite,
                 TDeviruNastaveniKresby::KreslitdSVetsiNezNula, TDeviruNastaveniKresby::KreslitdSMensiNezNula,
                 TDeviruNastaveniKresby::KreslitHPV, TDeviruNastaveniKresby::KreslitPritizeni})
    EXPECT_TRUE(s.IsDrawn(w, false)) << w;
  EXPECT_FALSE(s.IsDrawn(TDeviruNastaveniKresby::KreslitDefZona, false));
  EXPECT_FALSE(s.IsDrawn(TDeviruNastaveniKresby::KreslitHPVPuvodni, true));
  // Each draw word has two independent switches. DrawActive reaches the one IsDrawn reads with
  // true, so the one read with false stays off.
  s.DrawActive(TDeviruNastaveniKresby::KreslitHPVPuvodni) = 1;
  EXPECT_TRUE(s.IsDrawn(TDeviruNastaveniKresby::KreslitHPVPuvodni, true));
  EXPECT_FALSE(s.IsDrawn(TDeviruNastaveniKresby::KreslitHPVPuvodni, false));
}

TEST(SettlementDrawingSettings, BranchCountsFromTheListsBase) {
  TDeviruNastaveniKresbyList list;
  list.SetBaseIndex(1);
  auto* first = new TDeviruNastaveniKresby;
  list.Add(first);
  list.Add(new TDeviruNastaveniKresby);
  velt::com::IUnknown* item = nullptr;
  // The argument counts from zero whatever the base: with base 1, index 0 still gives the first
  // set.
  EXPECT_EQ(list.GetItem(0, &item), velt::com::S_OK);
  EXPECT_EQ(item, static_cast<velt::com::IUnknown*>(first));
  // The caller holds a reference on the returned interface and has to give it back.
  if (item) item->Release();
  // With two sets, index 2 is past the end. That is reported as S_OK with a null item, so callers
  // must test the pointer and not just the result.
  EXPECT_EQ(list.GetItem(2, &item), velt::com::S_OK);
  EXPECT_EQ(item, nullptr);
  std::int32_t count = 0;
  list.GetCount(&count);
  EXPECT_EQ(count, 2);
}

// The stored label size as the frames offer it (3, 4 or 5): 0, -1 and a million are refused,
// naming it, and the job does not open on them.
TEST(SettlementDrawingSettings, ALabelSizeOffTheFramesChoicesIsRefusedByName) {
  using S = TDeviruNastaveniKresby;
  velt::test::ExpectReaderBounds({{"velikost popisu", velt::kLabelSizeRange, 1,
                                   [](double Value) {
                                     // The value travels as a double and is narrowed to the
                                     // integer field; the sizes tried below are whole numbers, so
                                     // nothing is lost.
                                     return velt::test::ReadBackAnswer<S>(
                                         [](S& Set, double V) { Set.VelikostPopisu = static_cast<std::int32_t>(V); }, Value);
                                   },
                                   velt::test::TFieldStore::Integer}});
  // The answer has to contain the field's name followed by an equals sign, so a refusal that does
  // not name the field fails too.
  for (double v : {0.0, -1.0, 1e6})
    EXPECT_NE(velt::test::ReadBackAnswer<S>([](S& Set, double V) { Set.VelikostPopisu = static_cast<std::int32_t>(V); }, v)
                  .find("velikost popisu = "),
              std::string::npos)
        << v;
}

}  // namespace
