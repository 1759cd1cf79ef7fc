#pragma once
// The lexical layer of the solver input file: words, values after "=", quoted strings, line ends
// and the end of the file, read one character at a time from a C stream.

#include <cstdio>
#include <string>
#include <vector>

namespace velt::fesolver {

enum TokenMode : int {
  kWord = 4,
  kValue = 5,
  kString = 6,
  kMalformed = 7,
  kEndOfLine = 8,
  kEndOfFile = 9,
};

class Lexer {
 public:
  explicit Lexer(std::FILE* stream = nullptr) : stream_(stream) {}
  void SetStream(std::FILE* stream) { stream_ = stream; }
  std::FILE* Stream() const { return stream_; }

  // Reads one token into Word() and returns its mode. After modes 7 to 9 the word is empty.
  int ReadToken();
  int Mode() const { return mode_; }
  const std::string& Word() const { return word_; }

  // Whether the current token is the keyword: the token's first characters (as many as the
  // keyword has) are lowered in place, then the whole token is compared exactly.
  bool IsKeyword(const char* keyword);
  bool NextIs(const char* keyword) {
    ReadToken();
    return IsKeyword(keyword);
  }
  bool NextKind(int mode) { return ReadToken() == mode; }
  // Reads tokens until one of the mode; the end of the file first stops the run.
  void FindMode(int mode);
  // The number of lines between the current (heading) line and the line holding "end".
  int CountLines();
  // Finds the section heading and skips the rest of its line.
  void FindSection(const char* heading);

 private:
  void SkipLine();

  std::FILE* stream_;
  std::string word_;
  int mode_ = 0;
};

// The value list "[a,b,c-d,...]" of a value token: the values in order, integer ranges expanded.
// A range longer than max_range (the number of objects the file can name) stops the run.
std::vector<double> ReadValues(const std::string& text, long long max_range);

// Numbers as the input file writes them: a real in decimal notation (reading stops at the first
// character that does not fit; no number gives 0), and an integer as sign and digits.
double ParseReal(const std::string& text);
// An object number from a list value: truncated, and held to the int range (so that a number no
// object can have is reported by its lookup).
int ToNumber(double value);
int ParseInteger(const std::string& text);

// The token helpers every section reader uses. The next token of the current line: false at the
// line end; the end of the file stops the run.
bool NextOnLine(Lexer& lexer);
// Stops the run: the file ended inside a section.
[[noreturn]] void EndOfFile();
// The next value token as a real.
double NextReal(Lexer& lexer);

}  // namespace velt::fesolver
