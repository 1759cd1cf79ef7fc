// The drawing settings of the wall, the given-pressure and the result layers: their defaults,
// their stream bytes written out from the layout, a version-0 file's extended real, and the
// refusals.
#include "ByteFixture.h"
#include "ConvertedFileFixture.h"
#include "RtlStreams.h"
#include "WRStream.h"
#include "Zar1N_StanoveniTlaku.h"
#include "Zar1N_TvarKce.h"
#include "Zar1N_Vypocet.h"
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

Bytes& Flags(Bytes& b, TDrawFlags f) { return b.i32(0).u8(f.Always).u8(f.WhenActive); }

TEST(NastaveniZar1TvarKce, SchemesBytesAndRefusals) {
  TNastaveniZar1_TvarKce s;
  EXPECT_EQ(s.BarvaKonstrukce, 0xFF00FF);
  EXPECT_EQ(s.BarvaRiruz, 0x000080);
  s.Reset(2);
  s.CelkoveKoty = {false, true};
  s.TlCary = 0.7;
  TMemoryStream m;
  s.SaveSettings(m);
  Bytes expected;
  expected.i32(0);
  for (TDrawFlags f : {TDrawFlags{false, true}, TDrawFlags{true, true}, TDrawFlags{true, true}, TDrawFlags{false, false}})
    Flags(expected, f);
  for (TColor c : {0x800000, 0x000000, 0x800000, 0xFF0000, 0x0000FF, 0x000080}) expected.i32(c);
  expected.f64(0.7);
  EXPECT_EQ(Contents(m), expected.data);

  TNastaveniZar1_TvarKce back;
  m.SetPosition(0);
  back.LoadSettings(m);
  EXPECT_EQ(back.CelkoveKoty, (TDrawFlags{false, true}));
  EXPECT_EQ(back.BarvaPopisBodu, 0xFF0000);
  EXPECT_DOUBLE_EQ(back.TlCary, 0.7);

  // A file of header version 0 holds the line width as a 10-byte extended real.
  Bytes old;
  old.i32(0);
  for (int i = 0; i < 4; ++i) Flags(old, {true, false});
  for (int i = 0; i < 6; ++i) old.i32(0x123456);
  convtest::ext(old, 1.5);
  RealsAreDoubles = false;
  Fill(m, old);
  back.LoadSettings(m);
  RealsAreDoubles = true;
  EXPECT_DOUBLE_EQ(back.TlCary, 1.5);
  EXPECT_EQ(back.BarvaRiruz, 0x123456);
  EXPECT_EQ(m.GetPosition(), m.GetSize());

  EXPECT_EQ(ErrorOf([&] { s.Reset(3); }), "Interní chyba: Zar1Z_TvarKce (3)");
  Fill(m, Bytes().i32(1));
  EXPECT_THROW(back.LoadSettings(m), EVeltNovejsiVerzeDat);
}

TEST(NastaveniZar1TvarTlaku, DefaultsBytesAndRefusal) {
  TNastaveniZar1_TvarTlaku s;
  s.FillPolygonu = {true, false};
  s.BarvaTlak = 0x102030;
  TMemoryStream m;
  s.SaveSettings(m);
  Bytes expected;
  expected.i32(0);
  for (TDrawFlags f : {TDrawFlags{true, true}, TDrawFlags{true, true}, TDrawFlags{true, true}, TDrawFlags{true, true},
                       TDrawFlags{false, false}, TDrawFlags{true, false}, TDrawFlags{true, false}})
    Flags(expected, f);
  for (TColor c : {0xFFFFFF, 0xFFFF00, 0x00FFFF, 0x0000FF, 0x00FFFF, 0xFFFF00, 0x102030}) expected.i32(c);
  EXPECT_EQ(Contents(m), expected.data);

  TNastaveniZar1_TvarTlaku back;
  back.Reset(2);  // every kind gives the defaults
  EXPECT_EQ(back.BarvaTlak, 0xFFFF00);
  m.SetPosition(0);
  back.LoadSettings(m);
  EXPECT_EQ(back.FillPolygonu, (TDrawFlags{true, false}));
  EXPECT_EQ(back.BarvaTlak, 0x102030);
  Fill(m, Bytes().i32(1));
  EXPECT_THROW(back.LoadSettings(m), EVeltNovejsiVerzeDat);
}

TEST(NastaveniZar1Vypocet, SchemesBytesAndRefusals) {
  TNastaveniZar1_Vypocet s;
  EXPECT_EQ(s.SpocteneHodnoty, 0xFF00FF);
  EXPECT_EQ(s.Osa, 0xFFFFFF);
  s.Reset(2);
  TMemoryStream m;
  s.SaveSettings(m);
  Bytes expected;
  expected.i32(0);
  for (TColor c : {0x800000, 0x008000, 0xFF0000, 0x800000, 0x800000, 0x000000, 0x000080, 0x800000, 0x0000FF,
                   0x800080, 0x000000, 0x0000FF})
    expected.i32(c);
  EXPECT_EQ(Contents(m), expected.data);

  TNastaveniZar1_Vypocet back;
  m.SetPosition(0);
  back.LoadSettings(m);
  EXPECT_EQ(back.Kotvy, 0x800000);
  EXPECT_EQ(back.Osa, 0x800080);
  EXPECT_EQ(ErrorOf([&] { s.Reset(3); }), "Interní chyba: Zar1Z_Vypocet (8)");
  Fill(m, Bytes().i32(1));
  EXPECT_THROW(back.LoadSettings(m), EVeltNovejsiVerzeDat);
}

}  // namespace

namespace {

// The wall shape's line width is read as its entry takes it: a job holding another is refused as a
// whole, not opened with a width the entry then refuses.
TEST(NastaveniZar1Reader, ReadOnlyALineWidthItsEntryTakes) {
  velt::test::ExpectLineWidthReader<TNastaveniZar1_TvarKce>([](TNastaveniZar1_TvarKce& S, double V) { S.TlCary = V; });
}

}  // namespace
