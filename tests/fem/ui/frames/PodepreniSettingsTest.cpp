// The supports layers' drawing settings: the version-2 stream against a byte fixture, the older
// versions with the values their program drew with (not the scheme's), the second scheme, and
// refused input.

#include "Brenzo_NastaveniPodepreni.h"
#include "SettingsStreamSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using settingstest::Bytes;
using settingstest::ReadInto;
using settingstest::Written;

#define FLAGS(A, B) 0, 0, 0, 0, A, B
#define YELLOW 0xFF, 0xFF, 0, 0
#define AQUA 0, 0xFF, 0xFF, 0
#define RED 0xFF, 0, 0, 0
// Scheme 1 by version: the part each version added.
const Bytes kPart0{FLAGS(1, 0), FLAGS(0, 0), FLAGS(0, 0), YELLOW, AQUA, YELLOW, RED};
const Bytes kPart1{FLAGS(1, 1)};
const Bytes kPart2{FLAGS(1, 1), FLAGS(1, 0), FLAGS(0, 0), FLAGS(0, 0), AQUA, AQUA, YELLOW, RED};
#undef FLAGS

Bytes Stream(std::uint8_t Version, std::initializer_list<const Bytes*> Parts) {
  Bytes b{Version, 0, 0, 0};
  for (const Bytes* p : Parts) b.insert(b.end(), p->begin(), p->end());
  return b;
}

TEST(SupportSettings, VersionTwoWritesItsFixtureAndReadsBackEveryField) {
  TNastaveniPodepreni s;
  const Bytes v2 = Stream(2, {&kPart0, &kPart1, &kPart2});
  EXPECT_EQ(Written(s), v2);
  Bytes other = v2;
  other[4 + 5] = 1;     // point marks also while active
  other.back() = 0x7F;  // line parameter colour, top byte
  ReadInto(s, other);
  EXPECT_EQ(s.KreslitZnacky, (TDrawFlags{true, true}));
  EXPECT_EQ(s.BarvaParametruLinie, 0x7F0000FF);
  EXPECT_EQ(Written(s), other);
}

TEST(SupportSettings, OlderVersionsDrawTheirLineSupportsYellowYellowYellowRed) {
  TNastaveniPodepreni s;
  s.Reset(2);
  ReadInto(s, Stream(1, {&kPart0, &kPart1}));
  EXPECT_EQ(s.KreslitLinie, (TDrawFlags{true, true}));
  EXPECT_EQ(s.KreslitZnackyLinie, (TDrawFlags{true, false}));
  EXPECT_EQ(s.KreslitPopisLinie, (TDrawFlags{false, false}));
  EXPECT_EQ(s.KreslitParametryLinie, (TDrawFlags{false, false}));
  EXPECT_EQ(s.BarvaLinie, 0x00FFFF);
  EXPECT_EQ(s.BarvaZnackyLinie, 0x00FFFF);
  EXPECT_EQ(s.BarvaPopisuLinie, 0x00FFFF);
  EXPECT_EQ(s.BarvaParametruLinie, 0x0000FF);

  // Version 0: the point supports drawn always and while active as well.
  Bytes part0 = kPart0;
  part0[4] = 0;  // marks not drawn
  s.KreslitPodepreni = {false, false};
  ReadInto(s, Stream(0, {&part0}));
  EXPECT_EQ(s.KreslitZnacky, (TDrawFlags{false, false}));
  EXPECT_EQ(s.KreslitPodepreni, (TDrawFlags{true, true}));
  EXPECT_EQ(s.BarvaLinie, 0x00FFFF);
}

TEST(SupportSettings, SecondSchemeAndRefusedInput) {
  TNastaveniPodepreni s;
  s.Reset(2);
  EXPECT_EQ(s.BarvaPodepreni, 0x800000);
  EXPECT_EQ(s.BarvaZnacky, 0x008000);
  EXPECT_EQ(s.BarvaLinie, 0x800000);
  EXPECT_EQ(s.BarvaZnackyLinie, 0x008000);
  EXPECT_EQ(s.BarvaParametru, 0x0000FF);
  EXPECT_THROW(s.Reset(0), EVeltException);
  EXPECT_THROW(ReadInto(s, Stream(3, {&kPart0, &kPart1, &kPart2})), EVeltNovejsiVerzeDat);
  EXPECT_THROW(ReadInto(s, Stream(2, {&kPart0, &kPart1})), Exception);
}

}  // namespace
