// UTF-16 and UTF-8 both ways, with the characters the suite meets (Czech letters, a character
// beyond the basic plane) and the malformed input a component or a file may hand over.

#include "Utf16.h"

#include <gtest/gtest.h>

namespace velt {
namespace {

TEST(Utf16, ConvertsBothWays) {
  struct Case {
    std::u16string wide;
    std::string narrow;
  };
  const Case cases[] = {
      {u"", ""},
      {u"cs", "cs"},
      {u"M\u011b\u010f", "M\xC4\x9B\xC4\x8F"},                 // "Měď"
      {u"\u20AC", "\xE2\x82\xAC"},                              // euro sign, three bytes
      {u"\U0001F600", "\xF0\x9F\x98\x80"},                      // a surrogate pair, four bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16ToUtf8(c.wide), c.narrow);
    EXPECT_EQ(Utf8ToUtf16(c.narrow), c.wide);
  }
}

TEST(Utf16, MalformedInputBecomesReplacementCharacters) {
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xD800') + u"a"), "\xEF\xBF\xBD" "a");
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xDC00')), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf8ToUtf16("\xC4"), u"\uFFFD");                 // cut short at the end
  EXPECT_EQ(Utf8ToUtf16("\xC4" "a"), u"\uFFFD" u"a");        // continuation missing
  EXPECT_EQ(Utf8ToUtf16("\xC0\x80"), u"\uFFFD\uFFFD");       // overlong form of NUL
  EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // an encoded surrogate
  EXPECT_EQ(Utf8ToUtf16("\xFF"), u"\uFFFD");
}

}  // namespace
}  // namespace velt
