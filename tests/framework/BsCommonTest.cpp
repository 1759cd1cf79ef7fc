/*
 * Checks the free helper functions beneath the class framework with small literal inputs: change
 * sets, strings, ranges, bytes, memory moves, the CRC step and precondition failures. The tests
 * share no state, and most of their weight lies on the edges, such as word boundaries, empty
 * input, out-of-range starts and overlapping blocks.
 */
#include "BsCommon.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <numeric>

TEST(BsCommon, SetIncludePlacesNumbersInTheirWordAndBit) {
  struct Case {
    int number;
    int word;
    uint32_t bit;
  };
  // The word is number / 32 and the bit is number % 32, so 127 = 3 * 32 + 31 gives the top bit of
  // word 3. The cases sit on both sides of a word boundary and at the ends of the set.
  for (const Case& c : {Case{0, 0, 1u}, Case{31, 0, 0x80000000u}, Case{32, 1, 1u}, Case{127, 3, 0x80000000u}}) {
    TBsChangeSet set;
    EXPECT_FALSE(BsSetNotEmpty(set));
    BsSetInclude(set, c.number);
    // All four words are compared, so a bit that strays into another word is caught too.
    for (int w = 0; w < 4; ++w) EXPECT_EQ(set.Words[w], w == c.word ? c.bit : 0u) << c.number;
    EXPECT_TRUE(BsSetNotEmpty(set));
    EXPECT_TRUE(set.Contains(c.number));
  }
}

TEST(BsCommon, PosOfCharCountsFromOneAndAnswersMinusOneWhenAbsent) {
  EXPECT_EQ(BsPosOfChar("abcabc", 'b', 0), 2);
  // Start positions below 1 act as 1. The start itself is included in the search: from 2 or lower
  // the first b is at 2, and from 3 the next is at 5.
  EXPECT_EQ(BsPosOfChar("abcabc", 'b', -5), 2);
  EXPECT_EQ(BsPosOfChar("abcabc", 'b', 1), 2);
  EXPECT_EQ(BsPosOfChar("abcabc", 'b', 3), 5);
  EXPECT_EQ(BsPosOfChar("abcabc", 'z', 1), -1);
  EXPECT_EQ(BsPosOfChar("abc", 'a', 4), -1);
  EXPECT_EQ(BsPosOfChar("", 'a', 1), -1);
}

TEST(BsCommon, StringHelpers) {
  EXPECT_EQ(BsJoinNonEmpty("", "b", ","), "b");
  EXPECT_EQ(BsJoinNonEmpty("a", "", ","), "a");
  EXPECT_EQ(BsJoinNonEmpty("a", "b", ","), "a,b");
  EXPECT_EQ(BsJoinNonEmpty("", "", ","), "");
  EXPECT_EQ(BsStringOfChar(3, '-'), "---");
  // A negative count gives an empty string.
  EXPECT_EQ(BsStringOfChar(-2, '-'), "");
  EXPECT_EQ(BsPadRight("ab", 5, '.'), "ab...");
  // Padding only lengthens; text already longer than the width is not cut.
  EXPECT_EQ(BsPadRight("abcdef", 3, '.'), "abcdef");
  EXPECT_EQ(BsMaxStringLength({}), 0);
  EXPECT_EQ(BsMaxStringLength({"a", "abcd", "ab"}), 4);
}

TEST(BsCommon, RangeAndByteHelpers) {
  EXPECT_EQ(BsIfThen(true, 1, 2), 1);
  EXPECT_EQ(BsIfThen(false, 1, 2), 2);
  EXPECT_TRUE(BsInRange(3, 3, 5));
  EXPECT_TRUE(BsInRange(5, 3, 5));
  EXPECT_FALSE(BsInRange(6, 3, 5));
  // A range whose lower bound exceeds its upper bound contains nothing.
  EXPECT_FALSE(BsInRange(0, 1, 0));
  EXPECT_EQ(BsLoWord(0x12345678), 0x5678);
  // The argument is negative as an int32_t, and the high word must still come back as 0xFEDC,
  // without sign extension.
  EXPECT_EQ(BsHiWord(static_cast<int32_t>(0xFEDC1234u)), 0xFEDC);
  EXPECT_EQ(BsLoByte(0xABCD), 0xCD);
  EXPECT_EQ(BsHiByte(0xABCD), 0xAB);
}

TEST(BsCommon, MoveMemBackwardShiftsARunUpByOneItemIntact) {
  // Five 3-byte items, shifted up by one item inside the same block.
  std::array<uint8_t, 18> block{};
  std::iota(block.begin(), block.begin() + 15, 1);
  // The destination starts 3 bytes into the source. Copying from the front would overwrite bytes 4
  // to 6 before they were read and repeat 1, 2, 3 throughout, so the copy has to start at the end.
  BsMoveMemBackward(block.data(), block.data() + 3, 15);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(block[3 + i], i + 1);
}

TEST(BsCommon, MemoryHelpers) {
  uint8_t a[4];
  BsFillMem(a, 4, 0x5A);
  const uint8_t expected[4] = {0x5A, 0x5A, 0x5A, 0x5A};
  EXPECT_TRUE(BsSameMem(a, expected, 4));
  a[3] = 0;
  EXPECT_FALSE(BsSameMem(a, expected, 4));
  EXPECT_TRUE(BsSameMem(a, expected, 3));
  uint8_t b[6] = {1, 2, 3, 4, 5, 6};
  BsMoveMem(b, b + 1, 5);  // overlapping, towards higher addresses
  const uint8_t moved[6] = {1, 1, 2, 3, 4, 5};
  EXPECT_EQ(std::memcmp(b, moved, 6), 0);
}

TEST(BsCommon, Crc32StepReadsTheTableAtByteOffsets) {
  // Worked by hand from the reflected table of 0xEDB88320: for one zero byte from crc 0 the
  // index is 0 and the word at byte offset 0 is entry 0 (0); for crc 1 the index is 1 and the
  // word at byte offset 1 is (entry 0 >> 8) | (low byte of entry 1 << 24) = 0x96 << 24.
  const uint8_t zero = 0;
  EXPECT_EQ(BsCrc32Update(0, &zero, 1), 0u);
  // Indexing by whole table entries would give entry 1, 0x77073096. This check therefore fails if
  // the lookup is changed to the usual one.
  EXPECT_EQ(BsCrc32Update(1, &zero, 1), 0x96000000u);
  EXPECT_EQ(BsCrc32Update(0, "abc", 3), 0x5C6277B7u);
}

TEST(BsCommon, Crc32OverNothingReturnsItsInput) {
  // A null pointer returns the crc unchanged even with a length of 5, so the length alone does not
  // decide whether data is read.
  EXPECT_EQ(BsCrc32Update(0x12345678u, nullptr, 5), 0x12345678u);
  EXPECT_EQ(BsCrc32Update(0x12345678u, "abc", 0), 0x12345678u);
}

TEST(BsCommon, PreconditionFailureCarriesUnitNumberAndText) {
  EXPECT_EQ(BsErrorText("BsLocale", 999, "x - y"), "BsLocale#999:x - y");
  try {
    BS_ASSERT(1 + 1 == 3, "BsClasses", 2, "TBsObject.EndChange - missing BeginChange call");
    FAIL() << "no failure raised";
  } catch (const velt::EAssertionFailed& e) {
    EXPECT_EQ(e.UnitName(), "BsClasses");
    EXPECT_EQ(e.Number(), 2);
    EXPECT_EQ(e.Text(), "TBsObject.EndChange - missing BeginChange call");
    const std::string message = e.what();
    // rfind with position 0 tests for a prefix: the message must begin with the error text. The
    // source file and line follow it, and the line number is left unchecked so that edits above do
    // not break the test.
    EXPECT_EQ(message.rfind("BsClasses#2:TBsObject.EndChange - missing BeginChange call (", 0), 0u) << message;
    EXPECT_NE(message.find("BsCommonTest.cpp, line "), std::string::npos) << message;
  }
}
