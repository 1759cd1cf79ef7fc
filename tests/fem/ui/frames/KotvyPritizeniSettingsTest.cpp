// The drawing settings of the anchors and the surcharges layers: the streams against byte
// fixtures, a version-0 anchors chunk as the 2-D programs write it, the second colour scheme and
// refused input.

#include "Brenzo_NastaveniKotvy.h"
#include "Brenzo_NastaveniPritizeni.h"
#include "SettingsStreamSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using settingstest::Bytes;
using settingstest::ReadInto;
using settingstest::Written;
using velt::fem::TNastaveniKotev;

#define FLAGS(A, B) 0, 0, 0, 0, A, B
#define YELLOW 0xFF, 0xFF, 0, 0    // 0x00FFFF
#define AQUA 0, 0xFF, 0xFF, 0      // 0xFFFF00
#define FUCHSIA 0xFF, 0, 0xFF, 0   // 0xFF00FF
#define NAVY 0, 0, 0x80, 0         // 0x800000
#define GREEN 0, 0x80, 0, 0        // 0x008000
#define BLACK 0, 0, 0, 0
#define RED 0xFF, 0, 0, 0          // 0x0000FF
// Fields 1 to 13 of scheme 1 and of scheme 2, and fields 14 to 25 of scheme 1.
const Bytes kAnchors1{FLAGS(1, 1), FLAGS(1, 1), FLAGS(0, 0), FLAGS(0, 0), FLAGS(0, 0), FLAGS(0, 0), FLAGS(0, 0),
                      AQUA, AQUA, AQUA, YELLOW, AQUA, AQUA};
const Bytes kAnchors2{FLAGS(1, 1), FLAGS(1, 1), FLAGS(0, 0), FLAGS(0, 0), FLAGS(0, 0), FLAGS(0, 0), FLAGS(0, 0),
                      NAVY, NAVY, NAVY, GREEN, BLACK, RED};
const Bytes kStruts1{FLAGS(1, 1), FLAGS(0, 0), FLAGS(0, 0), FLAGS(1, 1), FLAGS(0, 0), FLAGS(0, 0),
                     YELLOW, YELLOW, YELLOW, FUCHSIA, FUCHSIA, FUCHSIA};

Bytes Stream(std::uint8_t Version, std::initializer_list<const Bytes*> Parts) {
  Bytes b{Version, 0, 0, 0};
  for (const Bytes* p : Parts) b.insert(b.end(), p->begin(), p->end());
  return b;
}

TEST(AnchorSettings, VersionOneWritesItsFixtureUnderTheSharedStoredName) {
  TNastaveniKotev s;
  EXPECT_EQ(s.ClassName(), "TNastaveniKotev");
  EXPECT_EQ(Written(s), Stream(1, {&kAnchors1, &kStruts1}));

  Bytes other = Stream(1, {&kAnchors1, &kStruts1});
  other[4 + 7 * 6 + 6 * 4 + 4] = 0;  // struts: not always
  other.back() = 0x7F;               // geo-reinforcement end colour, top byte
  ReadInto(s, other);
  EXPECT_EQ(s.KreslitRozpery, (TDrawFlags{false, true}));
  EXPECT_EQ(s.BarvaSourKonceGeovyztuhy, 0x7FFF00FF);
  EXPECT_EQ(Written(s), other);
}

TEST(AnchorSettings, AVersionZeroChunkOfTheTwoDimensionalProgramsReadsIn) {
  // A 2-D program's black-and-white anchors; the struts and geo-reinforcements it never wrote
  // come in the screen colours whatever the scheme.
  TNastaveniKotev s;
  s.Reset(2);
  EXPECT_EQ(s.BarvaRozpery, 0xFF0000);
  ReadInto(s, Stream(0, {&kAnchors2}));
  EXPECT_EQ(s.BarvaKotvy, 0x800000);
  EXPECT_EQ(s.BarvaCislaKotvy, 0x0000FF);
  EXPECT_EQ(Written(s), Stream(1, {&kAnchors2, &kStruts1}));
}

TEST(AnchorSettings, KindAccessorsSecondSchemeAndRefusedInput) {
  TNastaveniKotev s;
  EXPECT_EQ(&s.BarFlags(1, 7), &s.KreslitRozpery);
  EXPECT_EQ(&s.HeadColour(2, 7), &s.BarvaSourZacatkuGeovyztuhy);
  EXPECT_EQ(&s.EndFlags(0, 7), &s.KreslitSourKonce);
  EXPECT_THROW(s.BarColour(3, 7), EVeltException);
  s.Reset(2);
  EXPECT_EQ(s.BarvaZnackaKonceKotvy, 0x008000);
  EXPECT_EQ(s.BarvaGeovyztuhy, 0xFF00FF);
  EXPECT_THROW(s.Reset(0), EVeltException);
  EXPECT_THROW(ReadInto(s, Stream(2, {&kAnchors1, &kStruts1})), EVeltNovejsiVerzeDat);
  EXPECT_THROW(ReadInto(s, Stream(1, {&kAnchors1})), Exception);
}

TEST(SurchargeSettings, StreamSchemesAndRefusedInput) {
  TNastaveniMKPPritizeni s;
  const Bytes v0{0, 0, 0, 0, FLAGS(1, 1), FLAGS(1, 1), FLAGS(1, 1), YELLOW, AQUA};
  EXPECT_EQ(Written(s), v0);
  Bytes other = v0;
  other[4 + 6 + 4] = 0;  // values: not always
  other[4 + 18] = 0x12;
  ReadInto(s, other);
  EXPECT_EQ(s.KreslitHodnoty, (TDrawFlags{false, true}));
  EXPECT_EQ(s.BarvaPritizeni, 0x00FF12);
  EXPECT_EQ(Written(s), other);

  s.Reset(2);
  EXPECT_EQ(s.BarvaPritizeni, 0x800000);
  EXPECT_EQ(s.BarvaKot, 0x000000);
  EXPECT_THROW(s.Reset(3), EVeltException);
  Bytes newer = v0;
  newer[0] = 1;
  EXPECT_THROW(ReadInto(s, newer), EVeltNovejsiVerzeDat);
  EXPECT_THROW(ReadInto(s, Bytes(v0.begin(), v0.end() - 2)), Exception);
}

#undef FLAGS
#undef YELLOW
#undef AQUA
#undef FUCHSIA
#undef NAVY
#undef GREEN
#undef BLACK
#undef RED

}  // namespace
