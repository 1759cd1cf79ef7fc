// The monitors' drawing settings: the standard of both backgrounds, the stream of version 2 read
// back, a version-1 stream with the label fields of the dark standard, and damaged streams.

#include "VozevZ_NastaveniMonitory.h"
#include "Brenzo_NastaveniKresby.h"

#include "FClasses.h"
#include "RtlStreams.h"
#include "WRStream.h"
#include "../../../support/ReaderBounds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Written(const TNastaveniMonitory& S) {
  TMemoryStream stream;
  S.SaveSettings(stream);
  const auto* p = static_cast<const std::uint8_t*>(stream.Memory());
  return Bytes(p, p + stream.GetSize());
}

void ReadInto(TNastaveniMonitory& S, const Bytes& Data) {
  TMemoryStream stream;
  // An empty vector may give a null data pointer, so nothing is written and the settings meet an
  // empty stream.
  if (!Data.empty()) stream.WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
  // Writing leaves the position at the end; without the rewind LoadSettings would find no bytes to
  // read.
  stream.SetPosition(0);
  S.LoadSettings(stream);
}

// Appends V as four bytes, lowest first, whatever the host's byte order. The cast to unsigned
// makes the shifts work on the plain bit pattern: -1 gives FF FF FF FF and 0x10000000 gives 00 00
// 00 10.
void PutInt(Bytes& B, std::int32_t V) {
  for (int i = 0; i < 4; ++i) B.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(V) >> (8 * i)) & 0xFF));
}

TEST(MonitorSettings, StandardListFollowsTheExtendedOfferAndTheSchemeColours) {
  TNastaveniMonitory s;
  // The order counts, since records are compared by index and their colours are looked up by
  // position. Quantity 1 stands twice, at indexes 0 and 10.
  const std::vector<std::int32_t> ids = {1, 0, 7, 35, 32, 6, 34, 11, 22, 37, 1, 31, 33, 21, 25, 26, 27, 15, 16, 30, 38, 39, 20, 43};
  ASSERT_EQ(s.KresbaVelicin.size(), ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(s.KresbaVelicin[i].Velicina, ids[i]) << i;
  // Only records switched on are returned, in list order: 35 and 32 at indexes 3 and 4 are passed
  // over, and 6 at index 5 follows 7.
  EXPECT_EQ(s.ShownQuantities(), (std::vector<std::int32_t>{1, 0, 7, 6}));
  // Colours keep blue in the high byte and red in the low one, so 0xFFFF00 is cyan and 0x00FFFF is
  // yellow.
  EXPECT_EQ(s.KresbaVelicin[0].Barva, 0xFFFF00);
  EXPECT_EQ(s.KresbaVelicin[5].Barva, 0x00FF00);
  EXPECT_EQ(s.KresbaVelicin[3].Barva, 0x00FFFF);

  s.SetStandard(2);
  // Def Z and Def X in navy, the third and sixth records in green, the rest navy.
  EXPECT_EQ(s.KresbaVelicin[0].Barva, 0x800000);
  EXPECT_EQ(s.KresbaVelicin[1].Barva, 0x800000);
  EXPECT_EQ(s.KresbaVelicin[2].Barva, 0x008000);
  EXPECT_EQ(s.KresbaVelicin[5].Barva, 0x008000);
  EXPECT_EQ(s.KresbaVelicin[4].Barva, 0x800000);
  EXPECT_EQ(s.BarvaBodovy, 0x008000);
  EXPECT_EQ(s.BarvaSpojnicovy, 0xFF0000);
  EXPECT_EQ(s.BarvaVyplnBodovy, 0xFFFFFF);
  EXPECT_EQ(s.BarvaDefSpojnicovy, 0x800000);
  EXPECT_EQ(s.KreslitSourBodovy, (TDrawFlags{false, false}));
  EXPECT_EQ(s.KreslitBodovy, (TDrawFlags{true, true}));

  // Another scheme is refused after the list was rebuilt.
  s.KresbaVelicin.clear();
  // The list was emptied first, so its full size afterwards can only come from the refused call.
  EXPECT_THROW(s.SetStandard(3), EVeltException);
  EXPECT_EQ(s.KresbaVelicin.size(), ids.size());
}

TEST(MonitorSettings, VersionTwoReadsBackEveryField) {
  TNastaveniMonitory a;
  a.SetStandard(2);
  a.KreslitSourKonSpojnicovy = {true, false};
  a.BarvaSourZacSpojnicovy = 0x123456;
  a.VyplnSpojnicovy = false;
  a.BarvaDefSpojnicovy = 0x654321;
  a.KresbaVelicin = {{7, true, 0x111111}, {35, false, 0x222222}};
  // The sum is 127 bytes. A field added to the stream changes it, and also moves the offsets that
  // the tests below cut at.
  const Bytes bytes = Written(a);
  // Version, 7 x 6 flag bytes, 6 colours, 7 switches, 5 colours, the count and 2 x 13 bytes.
  EXPECT_EQ(bytes.size(), 4u + 42 + 24 + 7 + 20 + 4 + 26);
  // b starts from the constructor's standard, not from a's second scheme, so a field the reader
  // skips would show up as a difference.
  TNastaveniMonitory b;
  ReadInto(b, bytes);
  // Writing b again compares the stored fields in one step, including those with no check of their
  // own below.
  EXPECT_EQ(Written(b), bytes);
  EXPECT_EQ(b.KresbaVelicin, a.KresbaVelicin);
  EXPECT_EQ(b.KreslitSourKonSpojnicovy, (TDrawFlags{true, false}));
  EXPECT_FALSE(b.VyplnSpojnicovy);
}

TEST(MonitorSettings, VersionOneKeepsItsThirteenFieldsAndTakesTheDarkStandardForTheRest) {
  TNastaveniMonitory source;
  source.SetStandard(2);
  source.KreslitZnackaBodovy = {false, true};
  source.BarvaZnackaSpojnicovy = 0x0A0B0C;
  Bytes v1 = Written(source);
  // Cuts the stream after the seven flag pairs and six colours, 70 bytes in all, which are the
  // thirteen fields version 1 holds.
  v1.resize(4 + 42 + 24);
  // The version is stored lowest byte first, so changing the first byte is enough to turn 2 into
  // 1.
  v1[0] = 1;
  TNastaveniMonitory s;
  // The target starts in the other scheme, with a switch turned off and an empty list, so the dark
  // standard found after the load must have been set by the load itself.
  s.SetStandard(2);
  s.OkrajBodovy = false;
  s.KresbaVelicin.clear();
  ReadInto(s, v1);
  EXPECT_EQ(s.KreslitZnackaBodovy, (TDrawFlags{false, true}));
  EXPECT_EQ(s.BarvaBodovy, 0x008000);  // as stored
  EXPECT_EQ(s.BarvaZnackaSpojnicovy, 0x0A0B0C);
  EXPECT_TRUE(s.OkrajBodovy);
  EXPECT_EQ(s.BarvaOkrajBodovy, 0x00FFFF);
  EXPECT_EQ(s.BarvaDefSpojnicovy, 0x00FFFF);
  EXPECT_EQ(s.BarvaVyplnSpojnicovy, 0x000000);
  EXPECT_EQ(s.KresbaVelicin, TNastaveniMonitory::StandardQuantities(1));
}

TEST(MonitorSettings, DamagedStreamsAreRefusedWithoutTakingTheirCounts) {
  TNastaveniMonitory a;
  Bytes bytes = Written(a);
  // The record count starts at byte 97, after the version, flags, colours and switches. The bytes
  // before it stay intact, so the count alone is what gets refused.
  const std::size_t countAt = 4 + 42 + 24 + 7 + 20;
  Bytes huge(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(countAt));
  // 0x10000000 records of 13 bytes would need about 3.5 GB, while the stream ends right after the
  // count.
  PutInt(huge, 0x10000000);
  TNastaveniMonitory s;
  EXPECT_THROW(ReadInto(s, huge), Exception);
  Bytes negative(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(countAt));
  PutInt(negative, -1);
  EXPECT_THROW(ReadInto(s, negative), Exception);
  Bytes newer = bytes;
  // Version 3 is one above the version written here; the rest of the stream is unchanged.
  newer[0] = 3;
  EXPECT_THROW(ReadInto(s, newer), Exception);
  // One byte is missing from the end, so the last record is cut short.
  EXPECT_THROW(ReadInto(s, Bytes(bytes.begin(), bytes.end() - 1)), Exception);
}

// A quantity a monitor's label shows is one of the results' quantities, whose name and format the
// label looks up: the settings holding another are refused naming it.
TEST(MonitorSettings, AShownQuantityIsOneOfTheResults) {
  using velt::test::TFieldStore;
  // The callback stores Value as a quantity, writes and reads the settings, and returns the
  // exception's text, or an empty string when the value was accepted.
  velt::test::ExpectReaderBounds({{"Veličina", TBrenzoNastaveniKresby::kVelicinaRange, 1,
                                   [](double Value) {
                                     TNastaveniMonitory a;
                                     // The first record holds an accepted quantity, so a refusal
                                     // comes from the second one and shows that the check goes
                                     // past the start of the list.
                                     a.KresbaVelicin = {{7, true, 0x111111}, {static_cast<std::int32_t>(Value), true, 0}};
                                     TNastaveniMonitory b;
                                     try {
                                       ReadInto(b, Written(a));
                                     } catch (const std::exception& e) {
                                       return std::string(e.what());
                                     }
                                     return std::string();
                                   },
                                   TFieldStore::Integer}});
}

}  // namespace
