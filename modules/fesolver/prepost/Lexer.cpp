/*
 * Turns the input stream into tokens one character at a time and converts token text to numbers
 * and lists. ReadToken picks a state from the first non-blank character, leaving the text in word_
 * and its kind in mode_; the searches are loops over it and only run forward from the current
 * position. IsKeyword and the parsers work on the word held, which the next read clears. Input
 * that ends too early stops the run, while text without a number quietly becomes 0.
 */
#include "Lexer.h"

#include "RunContext.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace velt::fesolver {

namespace {
bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

void Lexer::SkipLine() {
  int c;
  while ((c = getc_unlocked(stream_)) != EOF && c != '\n') {
  }
}

int Lexer::ReadToken() {
  word_.clear();
  int c;
  // Start state.
  for (;;) {
    c = getc_unlocked(stream_);
    if (c == EOF) return mode_ = kEndOfFile;
    // The newline is tested before IsSpace, which counts it as a blank too; in the other order
    // line ends would vanish.
    if (c == '\n') return mode_ = kEndOfLine;
    if (IsSpace(c)) continue;
    if (c == '%') {
      // A comment runs to the line end, or to the end of the file.
      while ((c = getc_unlocked(stream_)) != EOF && c != '\n') {
      }
      return mode_ = (c == EOF ? kEndOfFile : kEndOfLine);
    }
    break;
  }
  if (c == '=') {
    // Value state.
    do {
      c = getc_unlocked(stream_);
      if (c == EOF) return mode_ = kEndOfFile;
      if (c == '\n') return mode_ = kEndOfLine;
    } while (IsSpace(c));
    // c still holds the first non-blank character, so it is tested before another is read. A blank
    // ends the value: "[1,2]" is one token, but "[1, 2]" gives the value "[1," and then the word
    // "2]".
    for (;; c = getc_unlocked(stream_)) {
      if (c == EOF) {
        word_.clear();
        return mode_ = kEndOfFile;
      }
      if (c == '=') {
        word_.clear();
        return mode_ = kMalformed;
      }
      if (IsSpace(c) || c == '"') {
        std::ungetc(c, stream_);
        return mode_ = kValue;
      }
      if (c == '%') {
        SkipLine();
        return mode_ = kValue;
      }
      word_.push_back(static_cast<char>(c));
    }
  }
  if (c == '"') {
    // String state: never spans a line.
    for (;;) {
      c = getc_unlocked(stream_);
      if (c == EOF) {
        word_.clear();
        return mode_ = kEndOfFile;
      }
      if (c == '"') return mode_ = kString;
      if (c == '\n') {
        word_.clear();
        return mode_ = kEndOfLine;
      }
      if (c == '%') {
        word_.clear();
        SkipLine();
        return mode_ = kMalformed;
      }
      word_.push_back(static_cast<char>(c));
    }
  }
  // Word state.
  for (;;) {
    word_.push_back(static_cast<char>(c));
    c = getc_unlocked(stream_);
    if (c == EOF) {
      word_.clear();
      return mode_ = kEndOfFile;
    }
    if (IsSpace(c) || c == '"' || c == '=') {
      // The delimiter goes back so that the next call starts with it: in "fx=5" the "=" opens the
      // value state, and a newline is reported as kEndOfLine.
      std::ungetc(c, stream_);
      return mode_ = kWord;
    }
    if (c == '%') {
      SkipLine();
      return mode_ = kWord;
    }
  }
}

bool Lexer::IsKeyword(const char* keyword) {
  // The keyword itself must be given in lower case. The lowering stays in word_, so a name whose
  // case matters has to be taken from Word() before any keyword test.
  size_t n = std::min(std::strlen(keyword), word_.size());
  for (size_t i = 0; i < n; ++i)
    word_[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(word_[i])));
  return word_ == keyword;
}

void Lexer::FindMode(int mode) {
  for (;;) {
    int m = ReadToken();
    if (m == mode) return;
    if (m == kEndOfFile)
      FE_STOP(Format("Function FindMode() : cannot find mode %d : end of file encountered ", mode));
  }
}

int Lexer::CountLines() {
  int count = 0;
  FindMode(kEndOfLine);
  for (;;) {
    int m = ReadToken();
    // Blank and comment lines end in kEndOfLine too and are counted, so the result can exceed the
    // number of lines that hold data.
    if (m == kEndOfLine) ++count;
    if (m == kEndOfFile)
      FE_STOP(Format("Function FindMode() : cannot find mode %d : end of file encountered ", kWord));
    if (m == kWord && IsKeyword("end")) return count;
  }
}

// A missing heading runs FindMode into the end of the file and stops the run, so an optional
// section has to be known to exist before this is called.
void Lexer::FindSection(const char* heading) {
  do FindMode(kWord);
  while (!IsKeyword(heading));
  FindMode(kEndOfLine);
}

double ParseReal(const std::string& text) {
  // The longest prefix in decimal notation: sign, digits, fraction, exponent.
  size_t i = 0, n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  size_t start = i;
  size_t digits = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  if (digits == 0) return 0.0;
  size_t end = i;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    // The exponent counts only if a digit follows it: "2e" and "2e+" both read as 2, while "2e+3"
    // reads as 2000.
    if (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) {
      while (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      end = j;
    }
  }
  // from_chars takes no leading '+' and no lone '.'-free forms beyond these; it reads the prefix
  // found above in the C locale whatever the process's locale is.
  double value = 0;
  std::string body = text.substr(start, end - start);
  if (body[0] == '.') body.insert(body.begin(), '0');
  auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (ec == std::errc::result_out_of_range) value = body.find_first_of("123456789") == std::string::npos ? 0.0 : HUGE_VAL;
  (void)ptr;
  return negative ? -value : value;
}

int ToNumber(double value) {
  // NaN and values outside the int range are sorted out first because casting them to int is
  // undefined. In range, 7.9 gives 7.
  if (!(value == value)) return INT_MIN;
  if (value >= 2147483647.0) return INT_MAX;
  if (value <= -2147483648.0) return INT_MIN;
  return static_cast<int>(value);
}

int ParseInteger(const std::string& text) {
  size_t i = 0, n = text.size();
  bool negative = false;
  while (i < n && IsSpace(static_cast<unsigned char>(text[i]))) ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
    value = value * 10 + (text[i++] - '0');
    if (value > INT_MAX) value = INT_MAX + 1LL;  // saturate; the sign decides the end
  }
  // The saturated 2147483648 becomes exactly INT_MIN when negated and is otherwise cut to INT_MAX
  // below.
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  if (value < INT_MIN) value = INT_MIN;
  return static_cast<int>(value);
}

std::vector<double> ReadValues(const std::string& text, long long max_range) {
  std::vector<double> values;
  std::string item;
  // Index 0 is taken to be the opening bracket and is never looked at. An item is stored only when
  // a comma or closing bracket follows it.
  for (size_t i = 1; i < text.size(); ++i) {
    char c = text[i];
    if (c == '[') continue;
    if (c != ',' && c != ']') {
      item.push_back(c);
      continue;
    }
    if (item.empty() && c == ']' && values.empty()) break;  // "[]": an empty list
    if (item.empty()) FE_STOP(Format("Function ReadValues() : empty item in the list %s ", text.c_str()));
    // The search starts at 1 so that a leading minus stays a sign: "-5" is one number, "3-6"
    // becomes 3, 4, 5, 6. The range is checked before it is expanded, which keeps a mistyped bound
    // from filling memory.
    size_t minus = item.find('-', 1);
    if (minus != std::string::npos) {
      long long a = ParseInteger(item.substr(0, minus));
      long long b = ParseInteger(item.substr(minus + 1));
      if (b - a + 1 > max_range)
        FE_STOP(Format("Function ReadValues() : range %lld-%lld exceeds the %lld objects of the file ",
                       a, b, max_range));
      for (long long v = a; v <= b; ++v) values.push_back(static_cast<double>(v));
    } else {
      values.push_back(ParseReal(item));
    }
    item.clear();
  }
  return values;
}

void EndOfFile() {
  FE_STOP(Format("Function FindMode() : cannot find mode %d : end of file encountered ", kWord));
}

bool NextOnLine(Lexer& lexer) {
  int mode = lexer.ReadToken();
  if (mode == kEndOfFile) EndOfFile();
  // Any token but a line end gives true, malformed ones included, so callers simply match no
  // keyword on those.
  return mode != kEndOfLine;
}

double NextReal(Lexer& lexer) {
  lexer.FindMode(kValue);
  return ParseReal(lexer.Word());
}

}  // namespace velt::fesolver
