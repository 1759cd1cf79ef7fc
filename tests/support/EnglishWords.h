#pragma once
// English words in a text the user reads: a reason for refusing data, a message. Only words that
// no Czech text holds are looked for ("a", "to", "index", "data" and the like are Czech too).

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace velt::test {

inline const std::set<std::string>& EnglishWords() {
  static const std::set<std::string> words = {
      "the",   "of",     "is",       "not",    "an",      "holds",   "hold",   "than",    "error",
      "stream", "read",  "seek",     "valid",  "value",   "values",  "without", "its",    "unknown",
      "range",  "missing", "damaged", "has",   "have",    "cannot",  "with",   "out",     "for",
      "are",    "more",  "no",       "does",   "where",   "was",     "expected", "too",   "large",
      "bounds", "negative", "count", "size",   "kind",    "record",  "records", "item",   "items",
      "stage",  "soil",  "wall",     "assign", "open",    "regular", "library", "file",   "point",
      "inverted", "world", "list",   "length", "lacks",   "lack",    "case",   "cases",   "entry"};
  return words;
}

// The English words of Text, in order; empty when there are none. A word runs over letters,
// accented ones included, so that a Czech word is never taken for the English one inside it, and
// over the hyphens inside a compound.
inline std::vector<std::string> EnglishIn(const std::string& Text) {
  std::vector<std::string> found;
  const auto letter = [](char C) {
    const auto u = static_cast<unsigned char>(C);
    return std::isalpha(u) || u >= 0x80;
  };
  for (std::size_t i = 0; i < Text.size();) {
    if (!letter(Text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    // A word runs on over a hyphen between letters: a compound is a term of its own (the method
    // "Arc-length" the Czech texts name so), not the English word inside it.
    while (end < Text.size() && (letter(Text[end]) || (Text[end] == '-' && end + 1 < Text.size() && letter(Text[end + 1]) && end > i)))
      ++end;
    std::string w = Text.substr(i, end - i);
    for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (EnglishWords().count(w)) found.push_back(Text.substr(i, end - i));
    i = end;
  }
  return found;
}

}  // namespace velt::test
