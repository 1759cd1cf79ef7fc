/*
 * Reads a text file into memory and serves it as lines, tokens, numbers and single characters. The
 * constructor loads the bytes and moves to the first data line; from then on NextLine or
 * TryNextLine changes the line, and the reading methods move the 1-based FPosition along it. They
 * share FState: ReadToken resets it, the number readers refine it and ErrorText turns it into
 * words, so a state has to be set before RaiseError is called.
 */
#include "YMParser.h"

#include "TextLines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

namespace {

char UpAscii(char C) { return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C; }

}  // namespace

std::string ParserStateText(std::int32_t State) {
  switch (State) {
    case psOK: return "Vše v pořádku";
    case psReadError: return "Chyba při čtení souboru";
    case psNotLoaded: return "Nenačteno";
    case psEmptyToken: return "Prázdný řetězec";
    case psBadInteger: return "Špatný celočíselný formát";
    case psBadFloat: return "Špatný desetinný formát";
    case psEndOfFile: return "Konec souboru";
    case psBadCoordinateCount: return "Nesprávný počet souřadnic";
    case psCoordinateOutOfRange: return "Souřadnice leží mimo rozsah ±10 000 000 m";
    default: return "";
  }
}

// Value is written only on success. "1-2" passes the character filter, but from_chars stops at the
// minus, so end differs from last and the text is refused; "1e999" is refused through ec.
bool ParseRealNumber(const std::string& Text, double& Value) {
  const char* first = Text.data();
  const char* last = first + Text.size();
  // A plus sign is part of the number syntax that from_chars leaves out; "+-1" stays refused.
  if (first != last && *first == '+') {
    ++first;
    if (first != last && (*first == '-' || *first == '+')) return false;
  }
  if (first == last) return false;
  // Only digits, the point, the sign and the exponent letter: no "inf", "nan" or hexadecimal.
  for (const char* p = first; p != last; ++p)
    if (!((*p >= '0' && *p <= '9') || *p == '.' || *p == '-' || *p == '+' || *p == 'e' || *p == 'E')) return false;
  double v = 0;
  const auto [end, ec] = std::from_chars(first, last, v, std::chars_format::general);
  if (ec != std::errc() || end != last || !std::isfinite(v)) return false;
  Value = v;
  return true;
}

// "12.5" stops at the point and "2147483648" overflows, so both give false and leave Value as it
// was.
bool ParseInteger32(const std::string& Text, std::int32_t& Value) {
  const char* first = Text.data();
  const char* last = first + Text.size();
  if (first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') return false;
  }
  if (first == last) return false;
  std::int32_t v = 0;
  const auto [end, ec] = std::from_chars(first, last, v, 10);
  if (ec != std::errc() || end != last) return false;
  Value = v;
  return true;
}

TCustomParser::TCustomParser(const std::string& FileName, const TArrayOfChar& ExtraComments) : FFileName(FileName) {
  FState = psNotLoaded;
  {
    TFileStream file(FileName, fmOpenRead);  // EFOpenError passes to the caller
    std::int64_t size = 0;
    try {
      size = file.GetSize();
      if (size < 0 || size > std::numeric_limits<std::int32_t>::max()) throw EReadError("Soubor je příliš velký");
      FData.resize(static_cast<std::size_t>(size));
      const std::int64_t read = size > 0 ? file.Read(FData.data(), size) : 0;
      if (read != size) {
        FState = psReadError;
        throw EParserError(ErrorText());
      }
    } catch (const EParserError&) {
      // This error already carries the full text; the handler below would wrap it a second time.
      throw;
    } catch (const std::exception& e) {
      FState = psReadError;
      throw EParserError(ErrorText() + " " + e.what() + "\r\n");
    }
  }
  FSeparators = {' ', '\t'};
  FComments = {'#', ';', '!'};
  // Separators and comment characters must be in place before NextLine, which needs them to find
  // the first data line. An empty file does not raise there, it just leaves state 6.
  FComments.insert(FComments.end(), ExtraComments.begin(), ExtraComments.end());
  FLastToken.clear();
  FState = psOK;
  FLineCount = -1;
  NextLine();
}

bool TCustomParser::IsSeparator(char C) const {
  return std::find(FSeparators.begin(), FSeparators.end(), C) != FSeparators.end();
}

bool TCustomParser::IsComment(char C) const {
  return std::find(FComments.begin(), FComments.end(), C) != FComments.end();
}

void TCustomParser::ReadLine() {
  const auto size = static_cast<std::int64_t>(FData.size());
  FLine.clear();
  if (FReadPos >= size) {
    // One past the size marks the end as passed, which NextLine and TryNextLine test for; a
    // position equal to the size can still belong to a current last line.
    FReadPos = size + 1;
    FState = psEndOfFile;
    return;
  }
  const velt::TLineEnd end = velt::FindLineEnd(std::string_view(FData.data(), FData.size()), static_cast<std::size_t>(FReadPos));
  FLine.assign(FData.data() + FReadPos, FData.data() + end.End);
  FReadPos = static_cast<std::int64_t>(end.Next);
}

void TCustomParser::SkipSeparators() {
  while (FPosition <= static_cast<std::int32_t>(FLine.size()) && IsSeparator(FLine[FPosition - 1])) ++FPosition;
}

void TCustomParser::AdvanceLine() {
  const auto size = static_cast<std::int64_t>(FData.size());
  for (;;) {
    ReadLine();
    FPosition = 1;
    FTokenStart = 1;
    // The line count never exceeds the bytes of the file (below 2 GiB), so it cannot overflow.
    ++FLineNumber;
    SkipSeparators();
    // The end line is empty and would never satisfy the test below, so without this exit the loop
    // would not finish.
    if (FReadPos > size) return;  // the empty end line, state 6
    if (FPosition <= static_cast<std::int32_t>(FLine.size()) && !IsComment(FLine[FPosition - 1])) return;
  }
}

void TCustomParser::NextLine() {
  // The first call after the last data line still succeeds and gives the empty end line with state
  // 6; the call after that raises.
  if (FReadPos > static_cast<std::int64_t>(FData.size())) {
    FState = psEndOfFile;
    RaiseError();
  }
  AdvanceLine();
}

void TCustomParser::TryNextLine() {
  if (FReadPos > static_cast<std::int64_t>(FData.size())) {
    FState = psEndOfFile;
    return;
  }
  AdvanceLine();
}

void TCustomParser::ReadToken(std::string& Token) {
  Token.clear();
  // This state stays if no character is stored. In "12 34" the first call returns "12" and leaves
  // FPosition at 4, past the space; the second returns "34" and ends at 6, one past the line.
  FState = psEmptyToken;
  SkipSeparators();
  FTokenStart = FPosition;
  while (FPosition <= static_cast<std::int32_t>(FLine.size())) {
    const char c = FLine[FPosition - 1];
    ++FPosition;
    if (IsSeparator(c)) break;
    Token.push_back(c);
    FState = psOK;
  }
  FLastToken = Token;
}

std::int32_t TCustomParser::ReadInteger() {
  std::string token;
  ReadToken(token);
  if (FState != psOK) RaiseError();
  std::int32_t value = 0;
  if (!ParseInteger32(token, value)) {
    FState = psBadInteger;
    RaiseError();
  }
  return value;
}

double TCustomParser::ReadFloat() {
  std::string token;
  ReadToken(token);
  if (FState != psOK) RaiseError();
  double value = 0;
  if (!ParseRealNumber(token, value)) {
    FState = psBadFloat;
    RaiseError();
  }
  return value;
}

bool TCustomParser::ReadChar(char C) {
  SkipSeparators();
  FTokenStart = FPosition;
  // At the end of the line c stays 0, nothing is consumed and FState keeps its earlier value.
  char c = 0;
  if (FPosition <= static_cast<std::int32_t>(FLine.size())) {
    c = FLine[FPosition - 1];
    ++FPosition;
    FState = psOK;
  }
  return UpAscii(c) == UpAscii(C);
}

bool TCustomParser::PeekChar(char C) {
  const bool match = ReadChar(C);
  // FTokenStart lies after the skipped separators, so those stay consumed and only the character
  // is given back.
  FPosition = FTokenStart;
  return match;
}

bool TCustomParser::CheckChar(char C) {
  const bool match = ReadChar(C);
  if (!match) FPosition = FTokenStart;
  return match;
}

std::int32_t TCustomParser::CheckChars(const std::vector<char>& Chars) {
  // A failed CheckChar restores the position, so each candidate is tried on the same character;
  // the first match consumes it and ends the search.
  for (std::size_t i = 0; i < Chars.size(); ++i)
    if (CheckChar(Chars[i])) return static_cast<std::int32_t>(i);
  return -1;
}

bool TCustomParser::EndOfLine() {
  std::string scratch;
  // Reading a token as a test also replaces FState and FLastToken: state 6 becomes 3 here, so a
  // caller has to look for the end of the file first.
  ReadToken(scratch);
  FPosition = FTokenStart;
  return FState == psEmptyToken;
}

std::int32_t TCustomParser::LineCount() {
  if (FLineCount < 0) FLineCount = static_cast<std::int32_t>(velt::CountLineBreaks(std::string_view(FData.data(), FData.size())));
  return FLineCount;
}

std::string TCustomParser::ErrorText() const {
  std::string text = "Chyba při importu dat:\r\n";
  text += "   Soubor: " + FFileName + "\r\n";
  text += "   Řádek: " + std::to_string(FLineNumber) + "\r\n";
  // The position is where reading stopped: a bad second token in "12 x 5" gives 6, not 4, since
  // the separator after it is already consumed.
  text += "   Pozice: " + std::to_string(FPosition) + "\r\n";
  if (FState != psOK) text += "   Stav: " + ParserStateText(FState) + "\r\n";
  return text + "\r\n";
}

void TCustomParser::RaiseError() const { throw EParserError(ErrorText()); }
