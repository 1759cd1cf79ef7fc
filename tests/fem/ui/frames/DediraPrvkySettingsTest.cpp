// The beams layer's drawing settings: the version-3 stream against a byte fixture, older versions
// with the values their program drew with, the second colour scheme, and refused input.

#include "Brenzo_NastaveniDediraPrvky.h"
#include "SettingsStreamSupport.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using settingstest::Bytes;
using settingstest::ReadInto;
using settingstest::Written;

// A draw-flag word: int32 0, always, while active.
#define FLAGS(A, B) 0, 0, 0, 0, A, B
// Scheme 1 by version: the part each version added.
const Bytes kPart0{FLAGS(1, 1), FLAGS(0, 0), FLAGS(0, 0),
                   0xFF, 0xFF, 0, 0, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0, 0, 0};  // beams, marks, texts, numbers
const Bytes kPart1{FLAGS(1, 0), FLAGS(0, 0), 0x80, 0x80, 0x80, 0, 0xC0, 0xC0, 0xC0, 0};  // outline, fill
const Bytes kPart2{FLAGS(1, 1), FLAGS(0, 0), 0xFF, 0xFF, 0, 0};                          // beams, start
const Bytes kPart3{FLAGS(1, 0), FLAGS(1, 0), FLAGS(1, 0), FLAGS(1, 0),
                   0, 0xFF, 0xFF, 0, 0xFF, 0, 0xFF, 0};  // end conditions, warming ×3, their colours
#undef FLAGS

Bytes Stream(std::uint8_t Version, std::initializer_list<const Bytes*> Parts) {
  Bytes b{Version, 0, 0, 0};
  for (const Bytes* p : Parts) b.insert(b.end(), p->begin(), p->end());
  return b;
}

TEST(BeamSettings, VersionThreeWritesItsFixtureAndReadsBackEveryField) {
  TNastaveniDediraPrvky s;
  const Bytes v3 = Stream(3, {&kPart0, &kPart1, &kPart2, &kPart3});
  EXPECT_EQ(Written(s), v3);

  // Another file's values in every field come back as written.
  Bytes other = v3;
  other[4 + 4] = 0;      // marks: not always
  other[4 + 18] = 0x12;  // beams colour, low byte
  other.back() = 0x7F;   // warming colour, top byte
  ReadInto(s, other);
  EXPECT_EQ(s.KreslitZnacky, (TDrawFlags{false, true}));
  EXPECT_EQ(s.BarvaDediray, 0x00FF12);
  EXPECT_EQ(s.BarvaOtepleni, 0x7FFF00FF);
  EXPECT_EQ(Written(s), other);
}

TEST(BeamSettings, OlderVersionsGiveTheLaterFieldsTheValuesTheyWereDrawnWith) {
  // Version 2: the end conditions in yellow 0x00FFFF, while scheme 1 gives 0xFFFF00.
  TNastaveniDediraPrvky s;
  s.Reset(2);
  ReadInto(s, Stream(2, {&kPart0, &kPart1, &kPart2}));
  EXPECT_EQ(s.BarvaUlozeni, 0x00FFFF);
  EXPECT_EQ(s.BarvaOtepleni, 0xFF00FF);
  for (const TDrawFlags& f : {s.KreslitUlozeni, s.KreslitOtepleni, s.KreslitHodnotyOtepleni, s.KreslitPrubehOtepleni})
    EXPECT_EQ(f, (TDrawFlags{true, false}));
  s.Reset(1);
  EXPECT_EQ(s.BarvaUlozeni, 0xFFFF00);

  // Version 0 after scheme 2: every later field as the older program drew it, not scheme 2's.
  s.Reset(2);
  ReadInto(s, Stream(0, {&kPart0}));
  Bytes expected = Stream(3, {&kPart0, &kPart1, &kPart2, &kPart3});
  const std::size_t endColour = expected.size() - 8;
  expected[endColour] = 0xFF, expected[endColour + 1] = 0xFF, expected[endColour + 2] = 0;  // 0x00FFFF
  EXPECT_EQ(Written(s), expected);

  // Version 1 keeps its outline and fill as stored.
  Bytes part1 = kPart1;
  part1[4] = 0;  // outline not drawn
  ReadInto(s, Stream(1, {&kPart0, &part1}));
  EXPECT_EQ(s.KreslitObrys, (TDrawFlags{false, false}));
  EXPECT_EQ(s.KreslitDediray, (TDrawFlags{true, true}));
  EXPECT_EQ(s.BarvaZacatku, 0x00FFFF);
}

TEST(BeamSettings, SecondSchemeAndRefusedInput) {
  TNastaveniDediraPrvky s;
  s.Reset(2);
  EXPECT_EQ(s.BarvaDediray, 0x800000);
  EXPECT_EQ(s.BarvaZnacky, 0x008000);
  EXPECT_EQ(s.BarvaVyplne, 0x808080);
  EXPECT_EQ(s.BarvaZacatku, 0x800000);
  EXPECT_EQ(s.BarvaUlozeni, 0xFF0000);
  EXPECT_EQ(s.BarvaOtepleni, 0x008000);
  EXPECT_THROW(s.Reset(3), EVeltException);

  Bytes newer = Stream(4, {&kPart0, &kPart1, &kPart2, &kPart3});
  EXPECT_THROW(ReadInto(s, newer), EVeltNovejsiVerzeDat);
  Bytes shortened = Stream(3, {&kPart0, &kPart1, &kPart2});
  EXPECT_THROW(ReadInto(s, shortened), Exception);
}

}  // namespace
