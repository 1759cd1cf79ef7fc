// The drawing settings of the soil-nailing layers: the standard colour sets, the stream bytes
// written out from the layout, the way back and the refusals.
#include "ByteFixture.h"
#include "RtlStreams.h"
#include "VoviN_Nastaveni.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

std::string ErrorOf(const std::function<void()>& Action) {
  try {
    Action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

Bytes& Flags(Bytes& B, bool Always, bool WhenActive) { return B.i32(0).u8(Always).u8(WhenActive); }

// Writes S, compares with Expected, reads the bytes into an object of the other scheme Other
// (so that reading must set every field) and writes that again.
template <class T>
void RoundTrip(const T& S, const Bytes& Expected, std::int32_t Other) {
  TMemoryStream m;
  S.SaveSettings(m);
  EXPECT_EQ(Contents(m), Expected.data);
  T back;
  back.Reset(Other);
  m.SetPosition(0);
  back.LoadSettings(m);
  EXPECT_EQ(m.GetPosition(), m.GetSize());
  TMemoryStream again;
  back.SaveSettings(again);
  EXPECT_EQ(Contents(again), Expected.data);
}

TEST(VoviNastaveni, SchemesAndBytesOfEveryLayer) {
  {
    TNastaveniDimenzace s;
    s.Reset(2);
    Bytes b;
    b.i32(0);
    for (TColor c : {0x800000, 0x008000, 0xFF0000, 0x800000, 0xFFFF00, 0x000000, 0x000000, 0x000080, 0x800000,
                     0x0000FF, 0x800080, 0x000000, 0x0000FF})
      b.i32(c);
    EXPECT_EQ(b.data.size(), 56u);
    RoundTrip(s, b, 1);
    // Scheme 2 draws dimension lines, sections and the scale black.
    EXPECT_EQ(s.BarvaKoty, 0);
    EXPECT_EQ(s.BarvaRezy, 0);
    EXPECT_EQ(s.BarvaMeritko, 0);
    EXPECT_EQ(TNastaveniDimenzace().BarvaSpocteneHodnoty, 0xFF00FF);
  }
  {
    TNastaveni_VnitrStab s;
    s.Vypln = {true, false};
    Bytes b;
    b.i32(0);
    Flags(b, true, false);
    Flags(b, true, false);
    for (TColor c : {0x0000FFFF, 0x00FFFF00, 0x0000FF00, 0x00FFFF00}) b.i32(c);
    RoundTrip(s, b, 2);
  }
  {
    TNastaveni_Hrebiky s;
    s.Reset(2);
    Bytes b;
    b.i32(0);
    Flags(b, true, true);
    Flags(b, true, false);
    for (TColor c : {0x800000, 0x000000, 0xFF00FF, 0xFF0000}) b.i32(c);
    RoundTrip(s, b, 1);
  }
  {
    TNastaveniVovi_TvarKce s;
    s.CislaBodu = {true, false};
    s.TlCary = 0.5;
    Bytes b;
    b.i32(0);
    Flags(Flags(Flags(Flags(b, true, true), true, true), true, true), true, false);
    for (TColor c : {0xFF00FF, 0xFFFFFF, 0xFFFF00, 0x00FFFF, 0x0000FF}) b.i32(c);
    b.f64(0.5);
    RoundTrip(s, b, 2);
  }
}

TEST(VoviNastaveni, AnUnknownSchemeOrANewerVersionIsRefused) {
  TNastaveniDimenzace dimenzace;
  TNastaveni_VnitrStab vnitrStab;
  TNastaveni_Hrebiky hrebiky;
  TNastaveniVovi_TvarKce tvar;
  EXPECT_EQ(ErrorOf([&] { dimenzace.Reset(3); }), "Interní chyba: VoviZ_Dimenzace (8)");
  EXPECT_EQ(ErrorOf([&] { vnitrStab.Reset(0); }), "Interní chyba: VoviZ_VnitrStab (1)");
  EXPECT_EQ(ErrorOf([&] { hrebiky.Reset(3); }), "Interní chyba: VoviZ_Hrebiky (3)");
  EXPECT_EQ(ErrorOf([&] { tvar.Reset(3); }), "Interní chyba: VoviZ_TvarKce (1)");
  for (TQelNastaveni* s : std::initializer_list<TQelNastaveni*>{&dimenzace, &vnitrStab, &hrebiky, &tvar}) {
    TMemoryStream m;
    Fill(m, Bytes().i32(1));
    EXPECT_THROW(s->LoadSettings(m), EVeltNovejsiVerzeDat) << s->ClassName();
  }
}

}  // namespace

namespace {

// The structure shape's line width is read as its entry takes it: a job holding another is refused as a
// whole, not opened with a width the entry then refuses.
TEST(NastaveniVoviReader, ReadOnlyALineWidthItsEntryTakes) {
  velt::test::ExpectLineWidthReader<TNastaveniVovi_TvarKce>([](TNastaveniVovi_TvarKce& S, double V) { S.TlCary = V; });
}

}  // namespace
