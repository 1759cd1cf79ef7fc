// The line ends every text reader of the suite takes: CR LF, LF and a lone CR, alike.
#include "TextLines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The lines of Text as a reader walking it with FindLineEnd sees them.
std::vector<std::string> Walked(std::string_view Text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < Text.size();) {
    const velt::TLineEnd end = velt::FindLineEnd(Text, start);
    lines.emplace_back(Text.substr(start, end.End - start));
    start = end.Next;
  }
  return lines;
}

std::vector<std::string> Streamed(const std::string& Text) {
  std::istringstream in(Text);
  std::vector<std::string> lines;
  for (std::string line; velt::GetTextLine(in, line);) lines.push_back(line);
  return lines;
}

TEST(TextLines, EveryLineEndSplitsTheSameLines) {
  const std::vector<std::string> expected{"P1 1 2 3", "", "P2 4 5 6", "last"};
  const struct {
    const char* Name;
    std::string Text;
    std::size_t Breaks;
  } cases[] = {
      {"CR LF", "P1 1 2 3\r\n\r\nP2 4 5 6\r\nlast", 3},
      {"LF", "P1 1 2 3\n\nP2 4 5 6\nlast", 3},
      {"CR", "P1 1 2 3\r\rP2 4 5 6\rlast", 3},
      {"mixed", "P1 1 2 3\r\n\nP2 4 5 6\rlast", 3},
      {"ended", "P1 1 2 3\n\nP2 4 5 6\nlast\r\n", 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Walked(c.Text), expected) << c.Name;
    EXPECT_EQ(Streamed(c.Text), expected) << c.Name;
    EXPECT_EQ(velt::CountLineBreaks(c.Text), c.Breaks) << c.Name;
  }
}

TEST(TextLines, ABreakAtTheEndAndAnEmptyTextEndNothingMore) {
  EXPECT_TRUE(Walked("").empty());
  EXPECT_TRUE(Streamed("").empty());
  // A CR LF split by the end of the text is one CR: the line ends there.
  const velt::TLineEnd cr = velt::FindLineEnd("a\r", 0);
  EXPECT_EQ(cr.End, 1u);
  EXPECT_EQ(cr.Next, 2u);
  EXPECT_TRUE(cr.Break);
  const velt::TLineEnd none = velt::FindLineEnd("abc", 1);
  EXPECT_EQ(none.End, 3u);
  EXPECT_EQ(none.Next, 3u);
  EXPECT_FALSE(none.Break);
  EXPECT_FALSE(velt::FindLineEnd("abc", 7).Break);
  EXPECT_EQ(Streamed("\n"), std::vector<std::string>{""});
  EXPECT_EQ(Streamed("\r\r\n"), (std::vector<std::string>{"", ""}));
}

}  // namespace
