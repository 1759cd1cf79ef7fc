#include "Cp1250.h"
#include "KVKamenicky.h"

#include <gtest/gtest.h>

using namespace velt;

namespace {

class Kamenicky : public ::testing::Test {
 protected:
  void TearDown() override { SetKamenickyMode(kmNone); }
};

// "Žluťoučký kůň" as the Kamenický code page writes it (from its published code chart).
const std::string kHorse = "\x92lu\x9Fou\x87k\x98 k\x96\xA4";

}  // namespace

TEST_F(Kamenicky, NoConversionIsTheInitialMode) {
  EXPECT_EQ(KamenickyMode(), kmNone);
  EXPECT_EQ(ConvertKamenickyText(kHorse), kHorse);
}

TEST_F(Kamenicky, Windows1250GivesTheCzechLetters) {
  SetKamenickyMode(kmToCp1250);
  EXPECT_EQ(ConvertKamenickyText("\x80\xA8"), "\xC8\x9A");
  EXPECT_EQ(Cp1250ToUtf8(ConvertKamenickyText(kHorse)), "Žluťoučký kůň");
  // Capitals with caron and ring, from the chart: Č Ď Ť Ě Š Ř Ů Ň Ž.
  EXPECT_EQ(Cp1250ToUtf8(ConvertKamenickyText("\x80\x85\x86\x89\x9B\x9E\xA6\xA5\x92")),
            "ČĎŤĚŠŘŮŇŽ");
}

TEST_F(Kamenicky, AsciiModeDropsTheAccents) {
  SetKamenickyMode(kmToAscii);
  EXPECT_EQ(ConvertKamenickyText("\x80\xA8"), "Cs");
  EXPECT_EQ(ConvertKamenickyText(kHorse), "Zlutoucky kun");
  // From 0xAC on nothing changes.
  EXPECT_EQ(ConvertKamenickyText("\xAC\xB3\xFF"), "\xAC\xB3\xFF");
}

TEST_F(Kamenicky, BoxDrawingIsBlankInWindows1250AndKeptInLatin2) {
  const std::string box = "\xC9\xCD\xBB\xB3\xC8\xCD\xBC";
  SetKamenickyMode(kmToCp1250);
  EXPECT_EQ(ConvertKamenickyText(box), std::string(box.size(), ' '));
  SetKamenickyMode(kmToCp852);
  // Code page 852 keeps the box characters at the same places.
  EXPECT_EQ(ConvertKamenickyText(box), box);
  EXPECT_EQ(ConvertKamenickyText("\x80\xA8"), "\xAC\xE7");
}

TEST_F(Kamenicky, EmptyAndAsciiTextsPassUnchangedInEveryMode) {
  const std::string ascii = "Beton C20/25 ~ {x}";
  for (std::int32_t mode : {0, 1, 2, 3, 7, -1}) {
    SetKamenickyMode(mode);
    EXPECT_EQ(ConvertKamenickyText(""), "") << mode;
    EXPECT_EQ(ConvertKamenickyText(ascii), ascii) << mode;
  }
  // Bytes are kept, zero bytes included: the length never changes.
  SetKamenickyMode(kmToCp1250);
  EXPECT_EQ(ConvertKamenickyText(std::string("a\0\x80", 3)), std::string("a\0\xC8", 3));
}
