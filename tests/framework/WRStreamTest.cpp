/*
 * Fixes the byte layout of the stream primitives, reads the same bytes back and gives the readers
 * damaged input. Bytes builds the expected data, Contents returns what a stream holds, and Fill
 * replaces its content and sets it to the start. RealsAreDoubles is a process-wide switch: when
 * true, reals and point coordinates are read as 8-byte doubles, when false as 10-byte extended
 * values. Tests expect it to be true and change it only through OldGeneration.
 */
#include "WRStream.h"

#include "ByteFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Restores the generation switch however a test ends.
struct OldGeneration {
  OldGeneration() { RealsAreDoubles = false; }
  // Sets true rather than the value found before, so these objects must not be nested.
  ~OldGeneration() { RealsAreDoubles = true; }
};

TEST(WRStream, PrimitivesHaveTheirFixedLayout) {
  TMemoryStream s;
  WriteString(s, "");
  WriteString(s, "Příliš žluťoučký kůň");
  WriteBoolean(s, true);
  WriteInteger(s, -2);
  WriteByte(s, 7);
  WriteSmallint(s, -300);
  WriteDouble(s, 1.5);
  WriteReal(s, -0.25);
  const std::uint8_t set[3] = {1, 2, 3};
  WriteSet(s, set, 3);
  WritePoint(s, {5, -6});
  WriteXYPoint(s, {1, 2});
  WriteXYZPoint(s, {3, 4, 5});

  Bytes expected;
  // A string is its length as a 32-bit integer and then one byte per character in Windows-1250, so
  // the Czech sentence has length 20 although its UTF-8 form is longer. A set likewise has its
  // size in front of its bytes.
  expected.i32(0)
      .str("P\xF8\xEDli\x9A \x9Elu\x9Do\x75\xE8k\xFD k\xF9\xF2")
      .u8(1)
      .i32(-2)
      .u8(7)
      .i16(-300)
      .f64(1.5)
      .f64(-0.25)
      .i32(3)
      .hex({1, 2, 3})
      .i32(5)
      .i32(-6)
      .f64(1)
      .f64(2)
      .f64(3)
      .f64(4)
      .f64(5);
  EXPECT_EQ(Contents(s), expected.data);

  s.SetPosition(0);
  EXPECT_EQ(ReadString(s), "");
  EXPECT_EQ(ReadString(s), "Příliš žluťoučký kůň");
  EXPECT_TRUE(ReadBoolean(s));
  EXPECT_EQ(ReadInteger(s), -2);
  EXPECT_EQ(ReadByte(s), 7);
  EXPECT_EQ(ReadSmallint(s), -300);
  EXPECT_EQ(ReadDouble(s), 1.5);
  EXPECT_EQ(ReadReal(s), -0.25);
  std::uint8_t back[3] = {};
  EXPECT_EQ(ReadSet(s, back, 3), 3);
  EXPECT_EQ(back[2], 3);
  TPoint p = ReadPoint(s);
  EXPECT_EQ(p.X, 5);
  EXPECT_EQ(p.Y, -6);
  TXYPt xy = ReadXYPoint(s);
  EXPECT_EQ(xy.Y, 2);
  TXYZPt xyz = ReadXYZPoint(s);
  EXPECT_EQ(xyz.Z, 5);
  // Ending exactly at the end shows that the readers together took as many bytes as the writers
  // produced.
  EXPECT_EQ(s.GetPosition(), s.GetSize());
}

TEST(WRStream, RectangleIsStoredAsX1Y2X2Y1) {
  TMemoryStream s;
  WriteXYRect(s, {1, 2, 3, 4});
  // The two y values change places in the stream: {1, 2, 3, 4} is written as 1, 4, 3, 2, and the
  // reader has to undo it. The box below keeps its order.
  EXPECT_EQ(Contents(s), Bytes().f64(1).f64(4).f64(3).f64(2).data);
  s.SetPosition(0);
  TXYRect r = ReadXYRect(s);
  EXPECT_EQ(r.X1, 1);
  EXPECT_EQ(r.Y1, 2);
  EXPECT_EQ(r.X2, 3);
  EXPECT_EQ(r.Y2, 4);

  TMemoryStream b;
  WriteXYZBox(b, {{1, 2, 3}, {4, 5, 6}});
  EXPECT_EQ(Contents(b), Bytes().f64(1).f64(2).f64(3).f64(4).f64(5).f64(6).data);
}

TEST(WRStream, StringListMissingEmptyAndFull) {
  TMemoryStream s;
  // A list that does not exist is written as count -1, which keeps it apart from an empty list
  // with count 0.
  WriteStringList(s, std::nullopt);
  EXPECT_EQ(Contents(s), Bytes().i32(-1).data);

  Fill(s, Bytes().i32(-1).i32(0).i32(2).str("a").str("\xE8"));
  EXPECT_FALSE(ReadStringList(s).has_value());
  auto empty = ReadStringList(s);
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
  auto two = ReadStringList(s);
  ASSERT_TRUE(two.has_value());
  EXPECT_EQ(*two, (std::vector<std::string>{"a", "č"}));
}

TEST(WRStream, ReadSetRefusesMoreThanTheBuffer) {
  TMemoryStream s;
  Fill(s, Bytes().i32(4).hex({9, 9, 9, 9}));
  std::uint8_t buffer[4] = {};
  EXPECT_EQ(ReadSet(s, buffer, 4), 4);

  Fill(s, Bytes().i32(5).hex({9, 9, 9, 9, 9}));
  try {
    ReadSet(s, buffer, 4);
    // Reached only if ReadSet accepted five bytes for a buffer of four.
    FAIL();
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Chyba čtení: množina je větší než její místo");
  }
  // Only the 4-byte size has been consumed: it is checked before any byte goes into the buffer.
  EXPECT_EQ(s.GetPosition(), 4);

  // A shorter set fills the start and leaves the rest.
  std::uint8_t keep[4] = {7, 7, 7, 7};
  Fill(s, Bytes().i32(2).hex({1, 2}));
  EXPECT_EQ(ReadSet(s, keep, 4), 2);
  EXPECT_EQ(keep[1], 2);
  EXPECT_EQ(keep[2], 7);
}

TEST(WRStream, DamagedCountsAreReadErrors) {
  TMemoryStream s;
  const Bytes cases[] = {
      Bytes().i32(0x7FFFFFFF).hex({'a'}),  // string longer than the stream
      Bytes().i32(3).hex({'a', 'b'}),      // string cut short
      Bytes().hex({1, 0}),                 // integer cut short
  };
  for (const Bytes& c : cases) {
    Fill(s, c);
    EXPECT_THROW(ReadString(s), EReadError);
  }
  // The count announces 268,435,456 strings and nothing follows; this must end as a read error,
  // not as a failed allocation.
  Fill(s, Bytes().i32(0x10000000));  // list count without the strings
  EXPECT_THROW(ReadStringList(s), EReadError);
  // -1 is the one negative count with a meaning; any other, such as -5, is damage. ReadString
  // below treats a negative length differently.
  Fill(s, Bytes().i32(-5));
  EXPECT_THROW(ReadStringList(s), EReadError);
  Fill(s, Bytes().i32(-5));
  EXPECT_EQ(ReadString(s), "");  // a negative length is the empty string
}

TEST(WRStream, OlderGenerationReadsExtendedReals) {
  // 1.0 and -2.5 as x87 extended values: 64-bit significand with integer bit, then sign+exponent.
  Bytes one = Bytes().hex({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F});
  // The last two bytes are 0xC000: sign bit set and exponent 0x4000, one above the bias 0x3FFF, so
  // a factor of 2. The significand 0xA0... is 1.25, and -1.25 * 2 = -2.5.
  Bytes minus_two_and_half = Bytes().hex({0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0});
  TMemoryStream s;
  {
    OldGeneration old;
    Fill(s, Bytes().append(one).append(minus_two_and_half));
    EXPECT_EQ(ReadReal(s), 1.0);
    EXPECT_EQ(s.GetPosition(), 10);
    EXPECT_EQ(ReadReal(s), -2.5);

    // Three extended values take 30 bytes, but the point takes 32 in the stream. The two 0xEE
    // bytes stand for that filling; if they were not skipped, the double 7 behind them would be
    // read wrongly.
    Fill(s, Bytes().append(one).append(minus_two_and_half).append(one).hex({0xEE, 0xEE}).f64(7));
    TXYZPt p = ReadXYZPoint(s);
    EXPECT_EQ(s.GetPosition(), 32);
    EXPECT_EQ(p.X, 1.0);
    EXPECT_EQ(p.Y, -2.5);
    EXPECT_EQ(p.Z, 1.0);
    EXPECT_EQ(ReadDouble(s), 7.0);  // doubles stay doubles in both generations

    // Two values take 20 bytes and have no filling behind them, unlike the point with three.
    Fill(s, Bytes().append(minus_two_and_half).append(one));
    TXYPt q = ReadXYPoint(s);
    EXPECT_EQ(s.GetPosition(), 20);
    EXPECT_EQ(q.X, -2.5);
    EXPECT_EQ(q.Y, 1.0);
  }
  // The switch is back to doubles here, so a real takes 8 bytes and a point with three coordinates
  // 24.
  Fill(s, Bytes().f64(3).f64(4).f64(5));
  EXPECT_EQ(ReadReal(s), 3.0);
  EXPECT_EQ(s.GetPosition(), 8);
  s.SetPosition(0);
  ReadXYZPoint(s);
  EXPECT_EQ(s.GetPosition(), 24);
}

TEST(WRStream, ExtendedToDoubleRoundsToNearest) {
  struct Case {
    std::uint64_t mantissa;
    int sign_exponent;
    double expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // A double keeps 53 of the 64 significand bits, so the lowest 11 are rounded away and 0x400 is
  // exactly half a step. 0x...0400 goes down to the even 1.0, 0x...0C00 is one and a half steps
  // and goes up to two, and 0x...0401 is just over half and goes up to one.
  const Case cases[] = {
      {0xCCCCCCCCCCCCCCCDull, 0x3FFB, 0.1},                      // 0.1 rounds up to the double 0.1
      {0x8000000000000400ull, 0x3FFF, 1.0},                      // 1 + 2^-53: tie to even, down
      {0x8000000000000C00ull, 0x3FFF, 1.0 + std::ldexp(1, -51)}, // 1 + 3*2^-53: tie to even, up
      {0x8000000000000401ull, 0x3FFF, 1.0 + std::ldexp(1, -52)}, // just above the tie
      {0x8000000000000000ull, 0x3FFF - 1074, std::ldexp(1, -1074)},  // smallest subnormal double
      {0x8000000000000000ull, 0x3FFF - 1076, 0.0},               // below half of it
      {0xC000000000000000ull, 0x3FFF - 1075, std::ldexp(1, -1074)},  // 0.75 of it rounds up
      {0x8000000000000000ull, 0x3FFF + 1024, inf},               // beyond the double range
      {0x8000000000000000ull, 0x7FFF, inf},
      {0x8000000000000000ull, 0xFFFF, -inf},
      {0, 0x8000, -0.0},
      {0xFFFFFFFFFFFFFFFFull, 0x3FFF + 1023, inf},               // rounding carries past the top
  };
  for (const Case& c : cases) {
    std::uint8_t b[10];
    // The extended value has its 8 significand bytes first, low byte first, and then the two bytes
    // of sign and exponent.
    std::memcpy(b, &c.mantissa, 8);
    b[8] = static_cast<std::uint8_t>(c.sign_exponent);
    b[9] = static_cast<std::uint8_t>(c.sign_exponent >> 8);
    double got = velt::ExtendedToDouble(b);
    EXPECT_EQ(got, c.expected) << std::hex << c.mantissa << " " << c.sign_exponent;
    // 0.0 and -0.0 compare equal, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(got), std::signbit(c.expected));
  }
  // The exponent is all ones and the significand has bits below the integer bit, which makes it a
  // NaN; it equals nothing, so it cannot stand in the table above.
  std::uint8_t nan[10] = {1, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F};
  EXPECT_TRUE(std::isnan(velt::ExtendedToDouble(nan)));
}

}  // namespace
