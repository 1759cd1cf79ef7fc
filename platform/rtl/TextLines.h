#pragma once
// What ends a line of a text file the suite reads (imports, point lists, profiles, exchange and
// catalogue files): CR LF as the old platform writes it, LF as a Linux editor writes it, or a lone
// CR, alike, so that one file reads the same whichever way it was saved.

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace velt {

// The line of Text that starts at From: End is where its text ends (the first CR or LF at or after
// From, or the end of Text), Next where the following line starts (past a CR LF as one break);
// Break is false for a last line that no break ends, whose Next is the end of Text.
struct TLineEnd {
  std::size_t End;
  std::size_t Next;
  bool Break;
};

inline TLineEnd FindLineEnd(std::string_view Text, std::size_t From) {
  const std::size_t end = From < Text.size() ? Text.find_first_of("\r\n", From) : std::string_view::npos;
  if (end == std::string_view::npos) return {Text.size(), Text.size(), false};
  const bool crlf = Text[end] == '\r' && end + 1 < Text.size() && Text[end + 1] == '\n';
  return {end, end + (crlf ? 2 : 1), true};
}

// The number of line breaks in Text.
inline std::size_t CountLineBreaks(std::string_view Text) {
  std::size_t n = 0;
  for (TLineEnd e = FindLineEnd(Text, 0); e.Break; e = FindLineEnd(Text, e.Next)) ++n;
  return n;
}

// std::getline for any of the three breaks: the next line of In without its break; false at the
// end of the stream with nothing read.
inline bool GetTextLine(std::istream& In, std::string& Line) {
  Line.clear();
  std::istream::sentry sentry(In, true);
  if (!sentry) return false;
  std::streambuf* buffer = In.rdbuf();
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      In.setstate(Line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
      return !Line.empty();
    }
    if (c == '\n') return true;
    if (c == '\r') {
      if (buffer->sgetc() == '\n') buffer->sbumpc();
      return true;
    }
    Line.push_back(static_cast<char>(c));
  }
}

}  // namespace velt
