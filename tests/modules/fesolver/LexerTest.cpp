// Tokens and value lists of the solver input file.

#include "RunContext.h"
#include "prepost/Lexer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace velt::fesolver {
namespace {

struct Token {
  int mode;
  std::string word;
  bool operator==(const Token&) const = default;
};

std::vector<Token> Tokens(const std::string& text) {
  std::FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  Lexer lexer(f);
  std::vector<Token> out;
  for (;;) {
    int mode = lexer.ReadToken();
    out.push_back({mode, mode <= kString ? lexer.Word() : ""});
    if (mode == kEndOfFile) break;
  }
  std::fclose(f);
  return out;
}

TEST(SolverLexer, TokenSequences) {
  struct Case {
    const char* text;
    std::vector<Token> tokens;
  };
  const Case cases[] = {
      // A second "=" loses the value and is malformed.
      {"a=b=c\n", {{4, "a"}, {7, ""}, {4, "c"}, {8, ""}, {9, ""}}},
      {"x = 5\n", {{4, "x"}, {5, "5"}, {8, ""}, {9, ""}}},
      // A value lost at the line end.
      {"x=\ny=2 ", {{4, "x"}, {8, ""}, {4, "y"}, {5, "2"}, {9, ""}}},
      // A final comment without a newline ends at the end of the file.
      {"a\n% last", {{4, "a"}, {8, ""}, {9, ""}}},
      // The title form: word, empty value, string, line end.
      {"title=\"A b=c\"\n", {{4, "title"}, {5, ""}, {6, "A b=c"}, {8, ""}, {9, ""}}},
      // A string not closed on its line is dropped.
      {"\"open\nw ", {{8, ""}, {4, "w"}, {9, ""}}},
      // "%" inside a string is malformed and takes the rest of the line.
      {"\"a%b\" c\nd ", {{7, ""}, {4, "d"}, {9, ""}}},
      // "%" ends a word together with its line: no line end token follows.
      {"ab%c\nd ", {{4, "ab"}, {4, "d"}, {9, ""}}},
      {"v=12%x\n", {{4, "v"}, {5, "12"}, {9, ""}}},
      // A partial token at the end of the file is dropped.
      {"abc", {{9, ""}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
}

TEST(SolverLexer, KeywordsMatchAnyCaseAndLowerTheToken) {
  std::string text = "TITLE CLAy1 ";
  std::FILE* f = fmemopen(text.data(), text.size(), "r");
  Lexer lexer(f);
  lexer.ReadToken();
  EXPECT_TRUE(lexer.IsKeyword("title"));
  lexer.ReadToken();
  EXPECT_FALSE(lexer.IsKeyword("cl"));
  // Only as many characters as the keyword has are lowered.
  EXPECT_EQ(lexer.Word(), "clAy1");
  std::fclose(f);
}

TEST(SolverLexer, ValueLists) {
  struct Case {
    const char* text;
    std::vector<double> values;
  };
  const Case cases[] = {
      {"[1,3-5,2.5]", {1, 3, 4, 5, 2.5}},
      {"[7]", {7}},
      {"[1-3,5]", {1, 2, 3, 5}},
      {"[-2.5]", {-2.5}},
      {"[1,2", {1}},  // only items ended by "," or "]" count
      {"[1e2,.5,x]", {100, 0.5, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadValues(c.text, 1000), c.values) << c.text;
}

TEST(SolverLexer, RangeBeyondTheFileStops) {
  Log().Clear();
  EXPECT_THROW(ReadValues("[1-2000000000]", 100), RunStop);
  EXPECT_NE(Log().Errors().find("exceeds the 100 objects"), std::string::npos);
}

TEST(SolverLexer, Numbers) {
  EXPECT_EQ(ParseInteger("20.7"), 20);
  EXPECT_EQ(ParseInteger("-3x"), -3);
  EXPECT_EQ(ParseInteger("abc"), 0);
  EXPECT_DOUBLE_EQ(ParseReal("2"), 2.0);
  EXPECT_DOUBLE_EQ(ParseReal("-1.5E-2rest"), -0.015);
  EXPECT_DOUBLE_EQ(ParseReal("+3."), 3.0);
  EXPECT_DOUBLE_EQ(ParseReal("1e"), 1.0);
  EXPECT_DOUBLE_EQ(ParseReal("inf"), 0.0);  // decimal notation only
}

}  // namespace
}  // namespace velt::fesolver
