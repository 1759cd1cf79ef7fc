// The tokenizer of the terrain engine's files and the label hash.

#include "ImportTestSupport.h"
#include "YMHash.h"
#include "YMParser.h"

#include <gtest/gtest.h>

#include <locale>

namespace {

using Parser = ImportTest;

// A locale whose decimal separator is a comma, as a Czech user's is.
struct TCommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST_F(Parser, WalksDataLinesSkippingBlankAndCommentLinesAndReadsTheLastLineWithoutLineEnd) {
  // Counted from 1 with skipped lines included, the data lines are 4 and 7: 1 to 3 are a comment,
  // an empty line and blanks, 5 and 6 are comments.
  TCustomParser p(Write("a.txt", "# header\r\n\r\n  \t\r\n1.5;x 7\r\n; note\r\n! more\r\nlast 2"));
  EXPECT_EQ(p.State(), psOK);
  EXPECT_EQ(p.LineNumber(), 4);
  std::string t;
  p.ReadToken(t);
  EXPECT_EQ(t, "1.5;x");  // a comment character inside a line belongs to the token
  EXPECT_EQ(p.ReadInteger(), 7);
  EXPECT_TRUE(p.EndOfLine());
  p.NextLine();
  EXPECT_EQ(p.LineNumber(), 7);
  p.ReadToken(t);
  EXPECT_EQ(t, "last");
  EXPECT_EQ(p.ReadInteger(), 2);
  // TryNextLine reports the end through the state alone, while NextLine throws there.
  p.TryNextLine();
  EXPECT_EQ(p.State(), psEndOfFile);
  EXPECT_TRUE(p.Line().empty());
  p.TryNextLine();  // past the end: no error
  EXPECT_EQ(p.State(), psEndOfFile);
  EXPECT_THROW(p.NextLine(), EParserError);
  // The text has six line ends; the last line, number 7, has none and is not in this count.
  EXPECT_EQ(p.LineCount(), 6);
}

TEST_F(Parser, EmptyFileAndFileOfCommentsOnlyEndAtOnce) {
  // The blank before the last comment character does not turn that line into data.
  for (const char* bytes : {"", "# a\r\n; b\r\n ! c\r\n\r\n"}) {
    TCustomParser p(Write("e.txt", bytes));
    EXPECT_EQ(p.State(), psEndOfFile) << bytes;
    EXPECT_TRUE(p.EndOfLine());
  }
}

// A Linux editor's LF ends a line as CR LF does, and so does a lone CR.
TEST_F(Parser, EveryLineEndEndsTheLine) {
  // CR LF has to count as one end, or the line count below would exceed 2.
  for (const char* bytes : {"1 2\n3 4\r\n", "1 2\r\n3 4\r\n", "1 2\r3 4\n"}) {
    TCustomParser p(Write("lf.txt", bytes));
    std::string t;
    p.ReadToken(t);
    p.ReadToken(t);
    EXPECT_EQ(t, "2") << bytes;
    EXPECT_EQ(p.LineCount(), 2) << bytes;
  }
}

TEST_F(Parser, RealsAreReadWithAPointWhateverTheLocaleAndTheLocaleStaysAsItWas) {
  // The locale owns the facet passed to it and deletes it, so the test must not.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new TCommaPunct));
  {
    TCustomParser p(Write("r.txt", "12.5 1e3 +2.25 -.5 12,5\r\n"));
    EXPECT_DOUBLE_EQ(p.ReadFloat(), 12.5);
    EXPECT_DOUBLE_EQ(p.ReadFloat(), 1000.0);
    EXPECT_DOUBLE_EQ(p.ReadFloat(), 2.25);
    EXPECT_DOUBLE_EQ(p.ReadFloat(), -0.5);
    // The comma is refused even though the global locale now has it as its decimal separator; the
    // text is not cut to 12 either.
    EXPECT_THROW(p.ReadFloat(), EParserError);
    EXPECT_EQ(p.State(), psBadFloat);
    EXPECT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
  }
  // The global locale belongs to the whole process, so tests run later would otherwise see the
  // comma.
  std::locale::global(before);
}

TEST(ParserNumbers, RefusesWhatIsNoFiniteRealOrNoInteger) {
  double v = 0;
  for (const char* bad : {"", "+", "-", ".", "inf", "-inf", "nan", "1e999", "0x10", "1.5e", "+-1", "1 ", "1,5", "1..2"})
    EXPECT_FALSE(ParseRealNumber(bad, v)) << bad;
  std::int32_t i = 0;
  EXPECT_TRUE(ParseInteger32("+12", i));
  EXPECT_EQ(i, 12);
  // 2147483648 is one above the largest 32-bit value, while -2147483648 below is the smallest and
  // still fits.
  for (const char* bad : {"", "2147483648", "1.0", "+-1", "7a"}) EXPECT_FALSE(ParseInteger32(bad, i)) << bad;
  EXPECT_TRUE(ParseInteger32("-2147483648", i));
}

TEST_F(Parser, TokenErrorsSetTheirStates) {
  TCustomParser p(Write("s.txt", "x\r\n"));
  EXPECT_THROW(p.ReadInteger(), EParserError);
  EXPECT_EQ(p.State(), psBadInteger);
  // The failed integer read has already consumed the x, so this call finds an empty token, not a
  // bad real.
  EXPECT_THROW(p.ReadFloat(), EParserError);  // nothing left on the line
  EXPECT_EQ(p.State(), psEmptyToken);
}

TEST_F(Parser, CharactersAreComparedCaseInsensitivelyAndPeekLeavesThem) {
  TCustomParser p(Write("c.txt", "  .a 1 5\r\n"));
  EXPECT_TRUE(p.PeekChar('.'));
  EXPECT_TRUE(p.ReadChar('.'));
  EXPECT_FALSE(p.CheckChar('b'));
  // The result is the zero-based index of the matching character, here A for the a in the file.
  // The match consumes it, as the failed check for b did not, so the next read gets 1.
  EXPECT_EQ(p.CheckChars({'X', 'A'}), 1);
  EXPECT_EQ(p.ReadInteger(), 1);
  EXPECT_EQ(p.ReadInteger(), 5);
  EXPECT_FALSE(p.ReadChar('x'));
  EXPECT_TRUE(p.ReadChar('\0'));  // at the end of the line the character 0 is compared
}

TEST_F(Parser, ErrorTextNamesFileLinePositionAndStateOnlyWhenThereIsOne) {
  const std::string name = Write("bad.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7 1,5\r\n");
  TCustomParser p(name);
  // The state is still psOK, so the text has no Stav line.
  EXPECT_EQ(p.ErrorText(), "Chyba při importu dat:\r\n   Soubor: " + name + "\r\n   Řádek: 1\r\n   Pozice: 1\r\n\r\n");
  for (int i = 0; i < 6; ++i) p.NextLine();
  p.ReadInteger();
  try {
    p.ReadFloat();
    FAIL();
  } catch (const EParserError& e) {
    // The position counts from 1 and is taken after the refused token: "7 1,5" has five
    // characters, which gives 6.
    EXPECT_EQ(std::string(e.what()), "Chyba při importu dat:\r\n   Soubor: " + name +
                                         "\r\n   Řádek: 7\r\n   Pozice: 6\r\n   Stav: Špatný desetinný formát\r\n\r\n");
  }
}

TEST_F(Parser, MissingFileIsAFileError) {
  EXPECT_THROW(TCustomParser p((dir_ / "none.txt").string()), EFOpenError);
}

TEST(StringIndexHash, KeysOfOneBucketAreToldApartAndTheTableAlwaysHasABucket) {
  TStringIndexHash h(7);
  EXPECT_EQ(h.Hash("ab"), h.Hash("ba"));
  h.Add("ab", 1);
  h.Add("ba", 2);
  // Adding a key again does not replace its value: Find still returns the first one, 1.
  h.Add("ab", 3);
  EXPECT_EQ(h.Find("ab"), 1);
  EXPECT_EQ(h.Find("ba"), 2);
  EXPECT_EQ(h.Find("AB"), -1);
  EXPECT_EQ(h.Find("zz"), -1);
  // A size of zero or below is raised to one bucket, so adding and finding still work.
  for (std::int32_t size : {0, -3}) {
    TStringIndexHash empty(size);
    EXPECT_EQ(empty.BucketCount(), 1);
    empty.Add("P1", 4);
    EXPECT_EQ(empty.Find("P1"), 4);
  }
}

}  // namespace
