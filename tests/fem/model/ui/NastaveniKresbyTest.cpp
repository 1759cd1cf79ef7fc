/*
 * Exercises a result-drawing settings set and its list: reading old and new data versions,
 * refusing out-of-range values, comparing, copying, switching colour schemes and offering items
 * through a COM-style interface. Streams put together by hand pin the layout of versions 0, 3 and
 * 9 independently of the writer. Bytes taken from live objects serve the round trips and double as
 * a comparison of whole sets, so a difference in a stored field shows even where no assertion
 * names it. Each test builds its own objects and streams, so the tests can run in any order.
 */
#include "Brenzo_NastaveniKresby.h"
#include "FClasses.h"
#include "RtlStreams.h"
#include "../../../support/ReaderBounds.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Builds a stream by appending values in call order; each call returns the builder, so a record
// reads as one chain. Numbers go in as the host's own memory bytes, without padding between them,
// so the order and width of the calls are the layout under test.
class Bytes {
 public:
  Bytes& I32(std::int32_t V) { return Raw(&V, 4); }
  Bytes& U8(std::uint8_t V) { return Raw(&V, 1); }
  Bytes& F64(double V) { return Raw(&V, 8); }
  // A string is its byte count as an int32, then the characters with no terminator.
  Bytes& Str(const std::string& S) {
    I32(static_cast<std::int32_t>(S.size()));
    return Raw(S.data(), S.size());
  }
  Bytes& Raw(const void* P, std::size_t N) {
    const auto* b = static_cast<const std::uint8_t*>(P);
    data.insert(data.end(), b, b + N);
    return *this;
  }
  std::vector<std::uint8_t> data;
};

// A current set (kind 0) at the given version, with the fields up to version 3 set apart from
// every default.
Bytes SetUpTo3(std::int32_t Version) {
  Bytes b;
  // The version is the fourth integer after the class name; the three before it stay the same in
  // every stream built here.
  b.Str("TBrenzoNastaveniKresby").I32(0).I32(1).I32(0).I32(Version);
  b.U8(0).I32(21).I32(1).I32(2).U8(1).F64(0.25);
  // The four doubles 1 to 4 land in Pohled.Rect and the next ones start Pohled.Point, which is why
  // the test below expects Rect[3] to be 4 and Point.Y to be 8.
  b.I32(5).I32(6).F64(1).F64(2).F64(3).F64(4).F64(7).F64(8).F64(9);
  b.U8(0).U8(1).U8(1).U8(1).U8(1).U8(1).U8(0);
  for (std::int32_t c : {0x1, 0x2, 0x3, 0x4, 0x5, 0x6}) b.I32(c);
  b.F64(0.5).U8(1).U8(1).U8(1).U8(1).U8(0);
  for (std::int32_t c : {0x11, 0x12, 0x13, 0x14, 0x15}) b.I32(c);
  b.U8(1).U8(1).U8(1).U8(1).U8(1).U8(1).F64(30).F64(2).F64(3).F64(4);
  b.I32(0x21).I32(7).I32(0x22).I32(5).I32(1).I32(2).I32(1);
  return b;
}

// Reads one set and expects the stream to be used up exactly. A reader that skips a field or asks
// for one too many for the version is caught here, even if the values it did read look right.
std::unique_ptr<TBrenzoNastaveniKresby> Read(const Bytes& B) {
  TMemoryStream s;
  s.WriteBuffer(B.data.data(), static_cast<std::int64_t>(B.data.size()));
  // Writing leaves the position at the end, so it has to go back before the read.
  s.SetPosition(0);
  auto set = velt::ReadObjectAs<TBrenzoNastaveniKresby>(s, 0);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  return set;
}

std::vector<std::uint8_t> Written(const TVeltObject& Object) {
  TMemoryStream out;
  WriteObject(out, &Object, 0);
  const auto* p = static_cast<const std::uint8_t*>(out.Memory());
  // The bytes are copied out because the memory belongs to the local stream and goes with it.
  return {p, p + out.GetSize()};
}

TEST(ResultDrawingSettings, Version9RoundTripsAndVersion3TakesTheLaterDefaults) {
  Bytes v9 = SetUpTo3(9);
  // The fields added after version 3, in stored order. The colours 0x31 to 0x36 all differ, so two
  // of them swapped in the reader would show.
  v9.U8(1).U8(1).I32(0x31).I32(0x32).U8(1).I32(0x33).I32(2).U8(1).U8(1).I32(0x34).U8(1).U8(1).I32(0x35).I32(0x36);
  auto set = Read(v9);
  ASSERT_TRUE(set);
  EXPECT_EQ(Written(*set), v9.data);
  EXPECT_EQ(set->Velicina, 21);
  EXPECT_EQ(set->Pohled.Rect[3], 4);
  EXPECT_EQ(set->Pohled.Point.Y, 8);
  EXPECT_EQ(set->Rezerva4, 7);
  EXPECT_EQ(set->BarvaNapetiGeoverizay, 0x35);
  EXPECT_EQ(set->BarvaPopisStupnice, 0x36);

  // This stream stops where version 3 stops, so the later fields can only come from the defaults
  // checked below.
  auto old = Read(SetUpTo3(3));
  ASSERT_TRUE(old);
  EXPECT_EQ(old->NabidkaVelicin, 1);
  EXPECT_EQ(old->KreslitSmykNap, 0);
  EXPECT_EQ(old->KreslitNormNap, 0);
  EXPECT_EQ(old->BarvaSmykNap, 0xFFFF00);
  EXPECT_EQ(old->BarvaNormNap, 0x00FF00);
  EXPECT_EQ(old->BarvaDeformDediray, 0xFF00FF);
  EXPECT_EQ(old->BarvaDeformaceDedirau, 0xFFFF00);
  EXPECT_EQ(old->BarvaPopisStupnice, 0xFFFFFF);

  // The oldest sets: the trough values drawn, the kept integer 1, the scheme-1 colours.
  Bytes v0;
  v0.Str("TBrenzoNastaveniKresby").I32(0).I32(1).I32(0).I32(0).U8(1).I32(7).I32(2).I32(0).U8(0).F64(0.1);
  v0.I32(0).I32(0).F64(0).F64(0).F64(0).F64(0).F64(0).F64(0).F64(0);
  auto oldest = Read(v0);
  ASSERT_TRUE(oldest);
  EXPECT_EQ(oldest->KreslitHodnotySednutiDeviruKotlina, 1);
  EXPECT_EQ(oldest->KreslitHranySite, 1);
  EXPECT_EQ(oldest->Rezerva4, 1);
  EXPECT_EQ(oldest->BarvaReakce, 0x00FFFF);
  EXPECT_EQ(oldest->BarvaUzlySite, 0x00FFFF);
  EXPECT_EQ(oldest->ZkresleniPrubehu, 20.0);

  Bytes newer;
  // Version 10 is one past the newest known, and nothing follows the header: the refusal has to
  // come from the version number, before any field is read.
  newer.Str("TBrenzoNastaveniKresby").I32(0).I32(1).I32(0).I32(10);
  TMemoryStream s;
  s.WriteBuffer(newer.data.data(), static_cast<std::int64_t>(newer.data.size()));
  s.SetPosition(0);
  EXPECT_THROW(ReadObject(s, 0), EVeltNovejsiVerzeDat);
}

// A set is read as its entries take it: the mesh distortion 0.1 to 1000 thousandths, the labels'
// offset from a vertex within ±1000 mm of the drawing; another value (no number included) refuses
// the job's settings as a whole.
TEST(ResultDrawingSettings, ReadsOnlyADistortionAndAnOffsetTheirEntriesTake) {
  // Every ordered comparison with NaN is false, so a check that only asks whether a value is below
  // or above its limits would let it through.
  const double nan = std::nan("");
  const struct {
    double Distortion, Offset;
    bool Read;
  } cases[] = {{0.1 / 1000, 0, true},   {1000.0 / 1000, 0, true}, {0.1, -1000, true},  {0.1, 1000, true},
               {0.05 / 1000, 0, false}, {1.001, 0, false},        {0, 0, false},       {nan, 0, false},
               {0.1, 1000.01, false},   {0.1, -1000.01, false},   {0.1, nan, false},   {0.1, HUGE_VAL, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Distortion << " " << c.Offset);
    TBrenzoNastaveniKresby set;
    // The fields are set directly and written without complaint, since writing happens outside the
    // expected throw; the refusal has to come from the read.
    set.NasobekZkresleni = c.Distortion;
    set.OdstupOdVrcholu = c.Offset;
    const std::vector<std::uint8_t> bytes = Written(set);
    TMemoryStream s;
    s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    s.SetPosition(0);
    if (c.Read) {
      std::unique_ptr<TBrenzoNastaveniKresby> read;
      ASSERT_NO_THROW(read = velt::ReadObjectAs<TBrenzoNastaveniKresby>(s, 0));
      ASSERT_TRUE(read);
      EXPECT_EQ(read->NasobekZkresleni, c.Distortion);
      EXPECT_EQ(read->OdstupOdVrcholu, c.Offset);
    } else {
      EXPECT_THROW(velt::ReadObjectAs<TBrenzoNastaveniKresby>(s, 0), velt::EDataFileError);
    }
  }
}

// Every ranged field of a set, real or whole, at its bounds: the distortion and the offset, and
// the result view's choices (a shown quantity past the results' 44 opened once and ended the view
// in an internal error), each refused naming its field as its entry captions it.
TEST(ResultDrawingSettings, EveryRangedFieldIsHeldToItsBounds) {
  using velt::test::ReadBackAnswer;
  using velt::test::TFieldStore;
  using S = TBrenzoNastaveniKresby;
  // Turns a pointer to an int32 member into a function that stores a value there and returns the
  // answer of reading the set back. The member pointer is captured by value because the returned
  // function outlives this call. The cast drops fractions, so whole fields are stepped by 1.
  const auto whole = [](std::int32_t S::*Field) {
    return [Field](double Value) {
      return ReadBackAnswer<S>([Field](S& Set, double V) { Set.*Field = static_cast<std::int32_t>(V); }, Value);
    };
  };
  const auto real = [](double S::*Field) {
    return [Field](double Value) { return ReadBackAnswer<S>([Field](S& Set, double V) { Set.*Field = V; }, Value); };
  };
  velt::test::ExpectReaderBounds({
      {"Násobek zkreslení sítě", S::kNasobekZkresleniRange, 0.0001 / 1000, real(&S::NasobekZkresleni)},
      {"Odstup od vrcholu", S::kOdstupOdVrcholuRange, 0.01, real(&S::OdstupOdVrcholu)},
      {"Veličina", S::kVelicinaRange, 1, whole(&S::Velicina), TFieldStore::Integer},
      {"Plošné", S::kPlosneRange, 1, whole(&S::Plosne), TFieldStore::Integer},
      {"Výsledky", S::kVysledkyRange, 1, whole(&S::Vysledky), TFieldStore::Integer},
      {"Nabídka veličin", S::kNabidkaVelicinRange, 1, whole(&S::NabidkaVelicin), TFieldStore::Integer},
      {"velikost popisu", velt::kLabelSizeRange, 1, whole(&S::VelikostPopisu), TFieldStore::Integer},
  });
  // The users' values: a million and minus one.
  for (double v : {1e6, -1.0}) EXPECT_NE(whole(&S::Velicina)(v).find("Veličina = "), std::string::npos) << v;
}

TEST(ResultDrawingSettings, ComparisonAndCopyLeaveTheLaterFieldsAlone) {
  TBrenzoNastaveniKresby a, b;
  EXPECT_TRUE(a.SameSettings(b));
  // Fields of versions 4, 5, 8 and 9 take no part.
  b.KreslitSmykNap = 1;
  b.BarvaNormNap = 1;
  b.KreslitDeformDediray = 1;
  b.BarvaNapetiGeoverizay = 2;
  b.SilaVRozpere = 1;
  b.BarvaPopisStupnice = 3;
  b.Platne = 0;
  EXPECT_TRUE(a.SameSettings(b));
  // The distortion is compared with a tolerance: a difference of 1e-7 still counts as the same
  // settings.
  b.NasobekZkresleni += 1e-7;
  EXPECT_TRUE(a.SameSettings(b));
  b.Pohled.Rect[2] = 1;
  EXPECT_FALSE(a.SameSettings(b));
  // Put back so that the next difference can come from SmeryNapeti alone.
  b.Pohled.Rect[2] = 0;
  b.SmeryNapeti = 1;  // version 6 takes part
  EXPECT_FALSE(a.SameSettings(b));
  b.Rezerva4 = 9;
  b.BarvaDeformaceDedirau = 5;

  int changes = 0;
  a.AddHandler([&](TSettings*, TSettingsChangeType, std::uint32_t) { ++changes; });
  // Copying follows its own field list, not quite that of the comparison. The fields changed in b
  // that the comparison ignored stay at a's own values, Platne included, while Rezerva4 and
  // BarvaDeformaceDedirau are taken over.
  a.AssignSettings(b);
  EXPECT_TRUE(a.SameSettings(b));
  EXPECT_EQ(a.SmeryNapeti, 1);
  EXPECT_EQ(a.Rezerva4, 9);
  EXPECT_EQ(a.BarvaDeformaceDedirau, 5);
  EXPECT_EQ(a.KreslitSmykNap, 0);
  EXPECT_EQ(a.KreslitDeformDediray, 0);
  EXPECT_EQ(a.BarvaNapetiGeoverizay, 0xFF00FF);
  EXPECT_EQ(a.SilaVRozpere, 0);
  EXPECT_EQ(a.BarvaPopisStupnice, 0xFFFFFF);
  EXPECT_EQ(a.Platne, 1);
  // A whole copy tells the handlers once, not once per field.
  EXPECT_EQ(changes, 1);
}

TEST(ResultDrawingSettings, SchemesDifferOnlyInTheirColours) {
  TBrenzoNastaveniKresby one, two;
  two.SetScheme(2);
  // Scheme 2 as written out: every colour that differs between the schemes, and nothing else.
  TBrenzoNastaveniKresby expected;
  expected.BarvaPrvkySite = 0xFF0000;
  expected.BarvaUzlySite = 0x008000;
  expected.BarvaDeviruovaKotlina = 0x800000;
  expected.BarvaZnackyBoduDeviruKotlina = 0x0000FF;
  expected.BarvaHodnotySednutiDeviruKotlina = 0x008000;
  expected.BarvaNormSila_Tlak = 0xFF0000;
  expected.BarvaPosSila = 0x008000;
  expected.BarvaNormSila_Tah = 0x808080;
  expected.BarvaReakce = 0xFF0000;
  expected.BarvaSmeryVektoru = 0xFF0000;
  expected.BarvaSmeryNapeti = 0xFF0000;
  expected.BarvaSmykNap = 0x800000;
  expected.BarvaNormNap = 0x008000;
  expected.BarvaPopisStupnice = 0x800000;
  // Comparing the written bytes also proves that scheme 2 changes no stored field beyond the
  // colours listed above.
  EXPECT_EQ(Written(two), Written(expected));
  EXPECT_NE(Written(one), Written(two));
  EXPECT_EQ(one.BarvaHranySite, two.BarvaHranySite);
  // The kept integer belongs to no scheme: a new set holds 0 and choosing a scheme keeps it.
  EXPECT_EQ(one.Rezerva4, 0);
  one.Rezerva4 = 5;
  one.SetScheme(2);
  EXPECT_EQ(one.Rezerva4, 5);
  EXPECT_THROW(one.SetScheme(3), EVeltException);

  for (std::int32_t paper : {0, 0x000080, 0x800000, 0xFF0000})
    EXPECT_EQ(TBrenzoNastaveniKresby::SchemeForPaper(paper), 1);
  EXPECT_EQ(TBrenzoNastaveniKresby::SchemeForPaper(0xFFFFFF), 2);
}

TEST(ResultDrawingSettings, ListStreamsAndOffersItsSets) {
  TBrenzoNastaveniKresbyList list;
  list.Add(new TBrenzoNastaveniKresby);
  list.Index = 0;
  list.Tisknout = false;
  const std::vector<std::uint8_t> bytes = Written(list);
  TMemoryStream s;
  s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  s.SetPosition(0);
  auto back = velt::ReadObjectAs<TBrenzoNastaveniKresbyList>(s, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(Written(*back), bytes);
  EXPECT_EQ(back->Index, 0);
  EXPECT_FALSE(back->Tisknout);
  // The list's own level: version 0, the int32, the flag, the index.
  const std::vector<std::uint8_t> tail(bytes.end() - 13, bytes.end());
  // 4 + 4 + 1 + 4 = 13 bytes, all zero because Index was set to 0 and Tisknout to false.
  EXPECT_EQ(tail, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  std::int32_t count = 0;
  EXPECT_EQ(list.GetCount(&count), velt::com::S_OK);
  EXPECT_EQ(count, 1);
  velt::com::IUnknown* item = nullptr;
  EXPECT_EQ(list.GetItem(0, &item), velt::com::S_OK);
  // The qualified call reaches the base collection's GetItem, which the list's own two-argument
  // version hides. The cast to the interface comes before comparing, as a base subobject may lie
  // at another address than the object.
  EXPECT_EQ(item, static_cast<velt::com::IUnknown*>(list.TWRCollection::GetItem(0)));
  // The item came with a reference for the caller, given back here; the null test matters because
  // a failed EXPECT does not stop the test.
  if (item) item->Release();
  // With one item, index 1 is the first past the end.
  EXPECT_NE(list.GetItem(1, &item), velt::com::S_OK);
  std::string title;
  list.GetTitle(&title);
  EXPECT_EQ(title, "Nastavení kresby");
}

}  // namespace
