#pragma once
// A line tokenizer for the terrain engine's text files. The whole file is read into memory once
// and walked line by line: blank lines and comment lines (a comment character as the first
// non-separator character) are skipped, and the current line hands out tokens, integers, reals
// and single characters. A line ends at CR, CR LF or the end of the file; a bare LF is an
// ordinary character of the line.
//
// Every reading error raises EParserError whose text (ErrorText) names the file, the line, the
// position in the line and the tokenizer's state. Numbers are read with "." as the decimal
// separator whatever the locale; the locale is never touched. A tokenizer lives for one file on
// the main thread; it is created and freed by its reader.

#include "RtlStreams.h"

#include <cstdint>
#include <string>
#include <vector>

// The tokenizer's states; their texts are ParserStateText's.
enum TParserState : std::int32_t {
  psOK = 0,
  psReadError = 1,
  psNotLoaded = 2,
  psEmptyToken = 3,
  psBadInteger = 4,
  psBadFloat = 5,
  psEndOfFile = 6,
  psBadCoordinateCount = 7,
  psCoordinateOutOfRange = 8,
};

// "Vše v pořádku", "Chyba při čtení souboru", ...; an unknown state gives an empty text.
std::string ParserStateText(std::int32_t State);

class EParserError : public Exception {
 public:
  using Exception::Exception;
};

using TArrayOfChar = std::vector<char>;

class TCustomParser {
 public:
  // Loads the file and makes its first data line current (state 6 when it holds none). A file
  // that cannot be opened raises EFOpenError; one that cannot be read whole raises EParserError
  // with state 1. Files of 2 GiB and more cannot be read.
  explicit TCustomParser(const std::string& FileName) : TCustomParser(FileName, {}) {}
  virtual ~TCustomParser() = default;
  TCustomParser(const TCustomParser&) = delete;
  TCustomParser& operator=(const TCustomParser&) = delete;

  // The read position is at or past the end of the file.
  bool Eof() const { return FReadPos >= static_cast<std::int64_t>(FData.size()); }
  // The next data line; raises state 6 when the end was passed already.
  void NextLine();
  // The same without raising: state 6 tells that the end was reached.
  void TryNextLine();

  // The next run of non-separator characters (the separator after it is consumed); state 3 and
  // an empty token when the line holds none.
  void ReadToken(std::string& Token);
  // The next token as a decimal 32-bit integer (state 4 when it is none).
  std::int32_t ReadInteger();
  // The next token as a finite real number with "." (state 5 when it is none).
  double ReadFloat();
  // The next character after separators, compared with C case-insensitively (a to z); at the
  // end of the line the character 0 is compared.
  bool ReadChar(char C);
  // Like ReadChar, leaving the character unread.
  bool PeekChar(char C);
  // Like ReadChar, consuming the character only when it matches.
  bool CheckChar(char C);
  // The index of the first character that CheckChar accepts, -1 when none does.
  std::int32_t CheckChars(const std::vector<char>& Chars);
  // No token is left on the current line; the position is left at the next token.
  bool EndOfLine();
  // The number of CR bytes in the file, counted once.
  std::int32_t LineCount();

  void AddSeparator(char C) { FSeparators.push_back(C); }
  void AddComment(char C) { FComments.push_back(C); }

  // The error text of the current state, lines ended by CR LF.
  std::string ErrorText() const;
  // Raises EParserError with ErrorText.
  [[noreturn]] void RaiseError() const;

  const std::string& FileName() const { return FFileName; }
  std::int32_t LineNumber() const { return FLineNumber; }
  std::int32_t State() const { return FState; }
  void SetState(std::int32_t State) { FState = State; }
  const std::string& LastToken() const { return FLastToken; }
  const std::string& Line() const { return FLine; }

 protected:
  // For readers with comment characters of their own, which must already hold for the first line.
  TCustomParser(const std::string& FileName, const TArrayOfChar& ExtraComments);

 private:
  void ReadLine();
  void AdvanceLine();
  void SkipSeparators();
  bool IsSeparator(char C) const;
  bool IsComment(char C) const;

  std::string FFileName;
  std::vector<char> FData;
  std::int64_t FReadPos = 0;
  std::string FLine;
  std::int32_t FPosition = 1;  // 1-based index of the next character of FLine
  std::int32_t FLineNumber = 0;
  std::int32_t FTokenStart = 1;
  std::string FLastToken;
  std::int32_t FLineCount = -1;
  TArrayOfChar FSeparators;
  TArrayOfChar FComments;
  std::int32_t FState = psNotLoaded;
};

// A real number in the standard syntax (optional sign, digits, optional fraction, optional
// exponent) with "." whatever the locale, the whole text consumed; false for anything else, also
// for infinities, NaN and values beyond the range of a double.
bool ParseRealNumber(const std::string& Text, double& Value);
// A decimal 32-bit integer with an optional sign, the whole text consumed.
bool ParseInteger32(const std::string& Text, std::int32_t& Value);
