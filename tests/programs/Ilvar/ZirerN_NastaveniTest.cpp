// The drawing settings of the structure-shape layer and of the analysis layer: the two standard
// colour sets, their stream bytes written out from the layout, and the refusals.
#include "ByteFixture.h"
#include "RtlStreams.h"
#include "ZirerN_TvarKce.h"
#include "ZirerN_Vypocet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Returns the text of the exception Action throws, or an empty string when it returns normally, so
// comparing with an expected message also fails if nothing was thrown.
std::string ErrorOf(const std::function<void()>& Action) {
  try {
    Action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(NastaveniZirerTvarKce, SchemesBytesAndRefusals) {
  TNastaveniZirer_TvarKce s;
  // A new object has the black-paper colours.
  EXPECT_EQ(s.BarvaKonstrukce, 0xFF00FF);
  EXPECT_EQ(s.BarvaCelkoveKoty, 0xFFFFFF);
  // Moves s off the colours a new object starts with, so the values found in back further down can
  // only have come from the stream.
  s.Reset(2);
  s.KreslitCislaBodu = {true, false};
  s.TlCary = 0.7;

  TMemoryStream m;
  s.SaveSettings(m);
  Bytes expected;
  expected.i32(0);
  // Each flag pair is a record of its own, a 32-bit 0 and two bytes; with the leading 0, five
  // colours and the width that makes 4 + 4*6 + 5*4 + 8 = 56 bytes.
  for (TDrawFlags d : {TDrawFlags{true, true}, TDrawFlags{true, true}, TDrawFlags{true, true}, TDrawFlags{true, false}})
    expected.i32(0).u8(d.Always).u8(d.WhenActive);
  for (TColor c : {0xFF0000, 0x000000, 0x008000, 0x800000, 0x0000FF}) expected.i32(c);
  expected.f64(0.7);
  EXPECT_EQ(Contents(m), expected.data);

  TNastaveniZirer_TvarKce back;
  m.SetPosition(0);
  back.LoadSettings(m);
  EXPECT_EQ(back.KreslitCislaBodu, (TDrawFlags{true, false}));
  EXPECT_EQ(back.BarvaZnackyBodu, 0x008000);
  EXPECT_EQ(back.BarvaPopisBodu, 0x800000);
  EXPECT_DOUBLE_EQ(back.TlCary, 0.7);

  EXPECT_EQ(ErrorOf([&] { s.Reset(3); }), "Interní chyba: ZirerZ_TvarKce (1)");
  // The stream holds nothing but the leading number, so a 1 there must be refused before any field
  // is read.
  Fill(m, Bytes().i32(1));
  EXPECT_THROW(back.LoadSettings(m), EVeltNovejsiVerzeDat);
}

TEST(NastaveniZirerVypocet, SchemesBytesAndRefusals) {
  TNastaveniZirer_Vypocet s;
  EXPECT_EQ(s.BarvaSpocteneHodnoty, 0xFF00FF);
  EXPECT_EQ(s.BarvaOsa, 0xFFFFFF);
  s.Reset(2);
  TMemoryStream m;
  s.SaveSettings(m);
  Bytes expected;
  expected.i32(0);
  // No flag records here: the leading 0 and eleven colours, 48 bytes, where order alone tells the
  // colours apart.
  for (TColor c : {0x800000, 0x008000, 0xFF0000, 0x800000, 0x000080, 0x800000, 0x0000FF, 0x0000FF, 0x800080,
                   0x000000, 0x0000FF})
    expected.i32(c);
  EXPECT_EQ(Contents(m), expected.data);

  TNastaveniZirer_Vypocet back;
  m.SetPosition(0);
  back.LoadSettings(m);
  EXPECT_EQ(back.BarvaOsa, 0x800080);
  EXPECT_EQ(back.BarvaVypln, 0x0000FF);
  EXPECT_EQ(back.BarvaMeritko, 0x000000);

  EXPECT_EQ(ErrorOf([&] { s.Reset(3); }), "Interní chyba: ZirerZ_Vypocet (10)");
  Fill(m, Bytes().i32(1));
  EXPECT_THROW(back.LoadSettings(m), EVeltNovejsiVerzeDat);
}

}  // namespace
