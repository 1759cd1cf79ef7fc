// Every reason a reader gives for refusing data is Czech: an import shows it to the user beside
// the entry that failed. The sources are read for every text that an error of reading, of a data
// file or of a conversion is made with, wherever the error is raised, and each text is looked at
// for English words; the reasons the stream classes give by themselves are looked at as raised.

#include "RtlStreams.h"

#include "../support/EnglishWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using velt::test::EnglishIn;

// The string literals inside the parenthesised argument list that starts at Open in Source.
std::vector<std::string> LiteralsOfCall(const std::string& Source, std::size_t Open) {
  std::vector<std::string> literals;
  int depth = 0;
  for (std::size_t i = Open; i < Source.size(); ++i) {
    const char c = Source[i];
    if (c == '"') {
      std::string text;
      for (++i; i < Source.size() && Source[i] != '"'; ++i) {
        if (Source[i] == '\\' && i + 1 < Source.size()) text += Source[i++];
        text += Source[i];
      }
      literals.push_back(text);
    } else if (c == '\'') {
      // A character literal, '"' among them, is no text.
      for (++i; i < Source.size() && Source[i] != '\''; ++i)
        if (Source[i] == '\\') ++i;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      break;
    }
  }
  return literals;
}

struct TReason {
  std::string Where, Text;
};

// The errors of reading, whose texts an import or an opening shows beside the entry that failed.
const std::regex& ReadingErrors() {
  static const std::regex made(R"(\b(EReadError|EStreamError|EDataFileError|EConvertError|ERangeError|EListError|EFOpenError|EInOutError|EBsStreamError|ComError)\s*\()");
  return made;
}

// Every error the system raises: those of reading, the internal error and every other exception a
// message box shows as it is ("Interní chyba: %s (%d): %s", a print's or a file's failure).
const std::regex& EveryError() {
  static const std::regex made(R"(\b(EReadError|EStreamError|EDataFileError|EConvertError|ERangeError|EListError|EFOpenError|EInOutError|EBsStreamError|ComError|Exception|EVeltException|RaiseInternalError|EFCreateError|EVGLException)\s*\()");
  return made;
}

// Calls Visit(Where, Source) for every source file of the system (tests and tools aside), Where
// its path from the top in forward slashes.
template <class TVisit>
void ForEachSource(TVisit&& Visit) {
  const fs::path top(VELT_SOURCE_DIR);
  for (const fs::directory_entry& folder : fs::directory_iterator(top)) {
    const std::string name = folder.path().filename().string();
    if (!folder.is_directory() || name.empty() || name[0] == '.' || name == "tests" || name == "tools" ||
        name == "build" || name == "bench" || name == "cmake")
      continue;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder.path())) {
      const std::string ext = file.path().extension().string();
      if (!file.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(file.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      Visit(fs::relative(file.path(), top).generic_string(), text.str());
    }
  }
}

// Every text the errors Made are made with in the system's sources (tests and tools aside).
std::vector<TReason> ReasonsInSources(const std::regex& made = ReadingErrors()) {
  std::vector<TReason> reasons;
  ForEachSource([&](const std::string& Where, const std::string& source) {
    for (auto it = std::sregex_iterator(source.begin(), source.end(), made); it != std::sregex_iterator(); ++it) {
      const std::size_t open = static_cast<std::size_t>(it->position() + it->length()) - 1;
      const std::size_t line = 1 + static_cast<std::size_t>(std::count(source.begin(), source.begin() + it->position(), '\n'));
      for (const std::string& literal : LiteralsOfCall(source, open)) reasons.push_back({Where + ":" + std::to_string(line), literal});
    }
  });
  return reasons;
}

TEST(ReaderReasons, EveryReasonAReaderGivesIsCzech) {
  const std::vector<TReason> reasons = ReasonsInSources();
  // The readers raise their errors in hundreds of places: a scan that found few read nothing.
  ASSERT_GT(reasons.size(), 200u);
  for (const TReason& r : reasons) {
    const std::vector<std::string> english = EnglishIn(r.Text);
    EXPECT_TRUE(english.empty()) << r.Where << ": \"" << r.Text << "\" (" << english.front() << ")";
  }
  // What the stream classes say by themselves.
  for (const std::string& text : {std::string(EReadError().what()), std::string(EWriteError().what())})
    EXPECT_TRUE(EnglishIn(text).empty()) << text;
}

// A refusal of a reader as the sources raise it: where, and what is wrong with its words.
struct TRefusal {
  std::string File;
  std::size_t Line;
  std::string Fault;
};

// The argument text of the call whose parenthesis opens at Open in Source.
std::string ArgumentOfCall(const std::string& Source, std::size_t Open) {
  int depth = 0;
  for (std::size_t i = Open; i < Source.size(); ++i) {
    const char c = Source[i];
    if (c == '"') {
      for (++i; i < Source.size() && Source[i] != '"'; ++i)
        if (Source[i] == '\\') ++i;
    } else if (c == '\'') {
      for (++i; i < Source.size() && Source[i] != '\''; ++i)
        if (Source[i] == '\\') ++i;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      return Source.substr(Open + 1, i - Open - 1);
    }
  }
  return Source.substr(Open + 1);
}

// Files whose read errors never reach the file side's message: each catches its own and words
// what the user reads itself (an import's line, a parser's state), or reads no user's file.
const std::vector<std::string>& OwnWordings() {
  static const std::vector<std::string> files = {
      "terrain/data/RiruzZ_ImportASCII.cpp",  // caught: "Chyba při čtení souboru." beside the import
      "terrain/data/YMParser.cpp",            // caught: the parser's state names the failure
      "terrain/data/Riruz_DXF.cpp",           // the import shows its text as it stands
      "framework/WRStrRes.cpp",               // the program's own text library, not a user's file
  };
  return files;
}

// Every read error of the sources (tests and tools aside) that gives the user no reason: raised
// with no text (the stream's own for a read that ends early, "Chyba čtení dat" once), with the
// stream's old text or the file side's bare one, or with a text that is no reader's account
// ("Chyba čtení: …"), which the file side shows as the read error alone. A reader words what it
// refused (RequireInRange names the field); a structure that cannot be right, or a read past the
// end, says so with the stream's own reason (kDamagedStreamText) explicitly.
std::vector<TRefusal> RefusalsWithoutReason() {
  static const std::regex made(R"re(\b(EReadError|EValueOutOfRange)\s*\()re");
  static const std::regex bareText(R"re(^\s*"(Chyba čtení dat|Chyba při čtení souboru!|)"\s*$)re");
  static const std::regex leadingLiteral(R"re(^\s*(std::string\s*\(\s*)?"([^"]*)")re");
  std::vector<TRefusal> found;
  ForEachSource([&](const std::string& where, const std::string& source) {
    const bool ownWording = std::find(OwnWordings().begin(), OwnWordings().end(), where) != OwnWordings().end();
    for (auto it = std::sregex_iterator(source.begin(), source.end(), made); it != std::sregex_iterator(); ++it) {
      const std::size_t open = static_cast<std::size_t>(it->position() + it->length()) - 1;
      const std::string argument = ArgumentOfCall(source, open);
      const std::size_t after = source.find_first_not_of(" \t\r\n", open + argument.size() + 2);
      // The classes' own constructors and declarations.
      if (after != std::string::npos && (source[after] == ':' || source[after] == '{')) continue;
      if (argument.rfind("const ", 0) == 0 || argument == "kDamagedStreamText") continue;
      const std::size_t line = 1 + static_cast<std::size_t>(std::count(source.begin(), source.begin() + it->position(), '\n'));
      std::smatch literal;
      if (argument.find_first_not_of(" \t\r\n") == std::string::npos || std::regex_match(argument, bareText))
        found.push_back({where, line, "bez důvodu"});
      else if (!ownWording && std::regex_search(argument, literal, leadingLiteral) &&
               literal[2].str().rfind("Chyba čtení: ", 0) != 0)
        found.push_back({where, line, "text \"" + literal[2].str() + "\" není výklad čtení"});
    }
  });
  return found;
}

// A reader that refuses says what it refused and why: none raises its read error bare (the user
// would read "Chyba při čtení souboru!" alone), with the stream's or the file side's old texts, or
// with words that are no reader's account. Every folder is looked at, the programs' included.
TEST(ReaderReasons, NoReaderRefusesWithoutAReason) {
  std::vector<std::string> faults;
  for (const TRefusal& r : RefusalsWithoutReason()) faults.push_back(r.File + ":" + std::to_string(r.Line) + ": " + r.Fault);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// The range checks of the sources (tests and tools aside) that give the field no name, by file:
// their refusal says "hodnota …" where it should say which field. A call is named where its
// values carry a caption (a text, a caption or a name handed on).
std::map<std::string, int> UnnamedRangeChecks() {
  static const std::regex made(R"re(\b(RequireInRange|RequireSettingsInRange|RequireInRangeOrUnset)\s*\(\s*\{)re");
  std::map<std::string, int> found;
  ForEachSource([&](const std::string& where, const std::string& source) {
    // The checks' own definitions hand their values on.
    if (where == "framework/KVEntryRange.h") return;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), made); it != std::sregex_iterator(); ++it) {
      const std::string argument = ArgumentOfCall(source, source.find('(', static_cast<std::size_t>(it->position())));
      bool named = false;
      for (const char* mark : {"\"", "Caption", "Name", "What", "c_str()"}) named = named || argument.find(mark) != std::string::npos;
      if (!named) ++found[where];
    }
  });
  return found;
}

// Every range check names its field: a refusal says which field it refused, never "hodnota …"
// alone.
TEST(ReaderReasons, EveryRangeCheckNamesItsField) {
  std::vector<std::string> faults;
  for (const auto& [file, count] : UnnamedRangeChecks()) faults.push_back(file + ": " + std::to_string(count) + " bez názvu pole");
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// The scan itself: it finds a refusal with no reason or with the stream's old text, and passes one
// that words what it refused.
TEST(ReaderReasons, TheScanTellsABareRefusalFromAWordedOne) {
  EXPECT_EQ(ArgumentOfCall(R"x(EReadError("a (b)" + f(x)) + 1)x", 10), R"x("a (b)" + f(x))x");
  EXPECT_EQ(ArgumentOfCall("EReadError()", 10), "");
  // English words are found as words, a compound the Czech texts use as a term is none of them.
  EXPECT_EQ(EnglishIn("the value -length"), (std::vector<std::string>{"the", "value", "length"}));
  EXPECT_EQ(EnglishIn("Metoda (Arc-length) = 0 není číslo"), std::vector<std::string>{});
  // The scan reads the sources: one that found no read error at all read nothing.
  const fs::path top(VELT_SOURCE_DIR);
  ASSERT_TRUE(fs::exists(top / "platform/rtl/RtlStreams.cpp"));
}

// A read that cannot deliver its bytes tells the user that the file ends early or is damaged.
TEST(ReaderReasons, AStreamCutShortSaysSoInTheUsersWords) {
  TMemoryStream stream;
  stream.WriteBuffer("ab", 2);
  stream.SetPosition(0);
  char buffer[4];
  try {
    stream.ReadBuffer(buffer, 4);
    ADD_FAILURE() << "read past the end";
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Chyba čtení: soubor končí předčasně nebo je poškozen.");
    EXPECT_TRUE(EnglishIn(e.what()).empty());
  }
}

// Every other error's text is Czech too: the message box shows it to the user as it stands. The
// few the system gives in its own English words (its graphic, 3-D entry and desktop layers'
// internal errors) stay as the system words them.
TEST(ReaderReasons, EveryTextAnErrorIsRaisedWithIsCzech) {
  const std::vector<std::string> systemsOwn = {"(No LangModul)",
                                               "Initializing TWorld with NIL Canvas",
                                               "DCoef: \\\"Cannot get reference scale\\\"",
                                               ": Internal error",
                                               "Negative SegmentInfo.PatternLength",
                                               "Read of unregistred TDesktopForm class",
                                               "TPolyCollection internal error",
                                               "Entry is in progress",
                                               "Entry is not in progress",
                                               "Other operation is in progress",
                                               "None operation is in progress",
                                               "Assertion failure"};
  const std::vector<TReason> texts = ReasonsInSources(EveryError());
  ASSERT_GT(texts.size(), ReasonsInSources().size());
  for (const TReason& r : texts) {
    if (std::find(systemsOwn.begin(), systemsOwn.end(), r.Text) != systemsOwn.end()) continue;
    const std::vector<std::string> english = EnglishIn(r.Text);
    EXPECT_TRUE(english.empty()) << r.Where << ": \"" << r.Text << "\" (" << english.front() << ")";
  }
}

// The look itself: an English reason is caught, a Czech one passes.
TEST(ReaderReasons, TheLookTellsEnglishFromCzech) {
  struct Case {
    const char* Text;
    bool English;
  };
  for (const Case& c : {Case{"Stream read error: an inverted world range", true}, Case{"' is not a valid integer value", true},
                        Case{"Chyba čtení: bod řady bodů není číslo", false},
                        Case{"Chyba čtení: index materiálu výztuže mimo rozsah", false},
                        Case{"Import dat: Zkonvertovaný soubor se nepodařilo načíst.", false},
                        Case{"Rozhraní není podporováno", false}})
    EXPECT_EQ(!EnglishIn(c.Text).empty(), c.English) << c.Text;
  EXPECT_EQ(LiteralsOfCall(R"x(EReadError(std::string("a (b) ") + Name + " c" + ')'))x", 10),
            (std::vector<std::string>{"a (b) ", " c"}));
}

}  // namespace
