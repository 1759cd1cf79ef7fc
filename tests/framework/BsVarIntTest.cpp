/*
 * Pins the byte form of the variable-length integers, version numbers, bytes, words and class
 * signatures that pass through a BsMemoryStream. The expected bytes are written out by hand, and
 * writer and reader are checked against them separately, so a mistake made alike in both still
 * shows. Refused input is checked by the exception it raises and, for the writer, by the stream
 * staying empty.
 */
#include "BsCommon.h"
#include "BsStream.h"

#include <gtest/gtest.h>

#include <vector>

using velt::BsMemoryStream;
using Bytes = std::vector<uint8_t>;

TEST(BsVarInt, WriterUsesTheShortestForm) {
  struct Case {
    uint32_t value;
    Bytes bytes;
  };
  // The two top bits of the first byte give the length, 00 to 11 for one to four bytes, and the
  // value follows high byte first. 0x40 no longer fits six bits, so it becomes 0x40 0x40: the mark
  // 01 with no high bits, then the low byte.
  const Case cases[] = {
      {0x0, {0x00}},
      {0x3F, {0x3F}},
      {0x40, {0x40, 0x40}},
      {0x3FFF, {0x7F, 0xFF}},
      {0x4000, {0x80, 0x40, 0x00}},
      {0x3FFFFF, {0xBF, 0xFF, 0xFF}},
      {0x400000, {0xC0, 0x40, 0x00, 0x00}},
      {0x3FFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF}},
      {0x12345678 & 0x3FFFFFFF, {0xD2, 0x34, 0x56, 0x78}},
  };
  for (const Case& c : cases) {
    BsMemoryStream out;
    WriteVLI(out, c.value);
    EXPECT_EQ(out.Bytes(), c.bytes) << std::hex << c.value;
    BsMemoryStream in(c.bytes);
    EXPECT_EQ(ReadVLI(in), c.value);
    EXPECT_EQ(in.Position(), c.bytes.size());
  }
}

TEST(BsVarInt, ValuesAboveThirtyBitsWriteNothingAndFail) {
  for (uint32_t value : {0x40000000u, static_cast<uint32_t>(-1)}) {
    BsMemoryStream out;
    try {
      WriteVLI(out, value);
      FAIL() << "accepted " << value;
    } catch (const velt::EAssertionFailed& e) {
      EXPECT_EQ(e.UnitName(), "BsStream");
      EXPECT_EQ(e.Number(), 1);
      EXPECT_EQ(e.Text(), "WriteVLI - value out of range (00000000h .. 3FFFFFFFh)");
    }
    // The range has to be checked before the first byte goes out, or a refused value would leave
    // half a number in the stream.
    EXPECT_TRUE(out.Bytes().empty());
  }
}

TEST(BsVarInt, ReaderAcceptsLongerFormsThanNeeded) {
  const struct {
    Bytes bytes;
    uint32_t value;
  } cases[] = {{{0x40, 0x05}, 5}, {{0x80, 0x00, 0x05}, 5}, {{0xC0, 0x00, 0x00, 0x3F}, 0x3F}};
  for (const auto& c : cases) {
    BsMemoryStream in(c.bytes);
    EXPECT_EQ(ReadVLI(in), c.value);
  }
}

TEST(BsVarInt, ShortDataRaisesTheStreamReadError) {
  for (const Bytes& bytes : {Bytes{}, Bytes{0x40}, Bytes{0xC0, 1, 2}}) {
    BsMemoryStream in(bytes);
    EXPECT_THROW(ReadVLI(in), velt::EBsStreamError);
  }
}

TEST(BsVarInt, VersionNumberAboveTheHighestKnownIsNewer) {
  for (uint8_t stored : {0, 1}) {
    BsMemoryStream in(Bytes{stored});
    EXPECT_EQ(BsReadVersionNumber(in, 1, "TSample"), stored);
  }
  BsMemoryStream in(Bytes{2});
  try {
    BsReadVersionNumber(in, 1, "TSample");
    FAIL();
  } catch (const EBsStorageNewerVersion& e) {
    EXPECT_STREQ(e.what(), "TSample");
  }
  // 0x40 takes two bytes here, which shows that version numbers use the variable-length form and
  // not a plain byte.
  BsMemoryStream out;
  BsWriteVersionNumber(out, 0x40);
  EXPECT_EQ(out.Bytes(), (Bytes{0x40, 0x40}));
}

TEST(BsVarInt, BytesAndWordsAreLittleEndian) {
  BsMemoryStream out;
  BsWriteByte(out, 0xAB);
  BsWriteWord(out, 0x1234);
  EXPECT_EQ(out.Bytes(), (Bytes{0xAB, 0x34, 0x12}));
  BsMemoryStream in(Bytes{0xCD, 0x78, 0x56});
  EXPECT_EQ(BsReadByte(in), 0xCD);
  EXPECT_EQ(BsReadWord(in), 0x5678);
  EXPECT_THROW(BsReadByte(in), velt::EBsStreamError);
}

TEST(BsVarInt, ClassSignatureFoldsTheCrcOfTheName) {
  EXPECT_EQ(BsClassSignature("abc"), 0x2BD5);  // CRC pass 0x5C6277B7: 0x77B7 xor 0x5C62
  EXPECT_NE(BsClassSignature("ABC"), BsClassSignature("abc"));
}
