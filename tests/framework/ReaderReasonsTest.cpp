// Every reason a reader gives for refusing data is Czech: an import shows it to the user beside
// the entry that failed. The sources are read for every text that an error of reading, of a data
// file or of a conversion is made with, wherever the error is raised, and each text is looked at
// for English words; the reasons the stream classes give by themselves are looked at as raised.

#include "RtlStreams.h"

#include "../support/EnglishWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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

// Every text the errors Made are made with in the system's sources (tests and tools aside).
std::vector<TReason> ReasonsInSources(const std::regex& made = ReadingErrors()) {
  std::vector<TReason> reasons;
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
      const std::string source = text.str();
      for (auto it = std::sregex_iterator(source.begin(), source.end(), made); it != std::sregex_iterator(); ++it) {
        const std::size_t open = static_cast<std::size_t>(it->position() + it->length()) - 1;
        const std::size_t line = 1 + static_cast<std::size_t>(std::count(source.begin(), source.begin() + it->position(), '\n'));
        for (const std::string& literal : LiteralsOfCall(source, open))
          reasons.push_back({fs::relative(file.path(), top).string() + ":" + std::to_string(line), literal});
      }
    }
  }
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

// A reader that refuses a value says what it refused: none raises its read error with the bare
// message of the file side ("Chyba při čtení souboru!"), which would be shown with no reason.
TEST(ReaderReasons, EveryRefusalOfAReaderSaysWhatItRefused) {
  static const std::regex readError(R"(\bEReadError\s*\()");
  std::vector<std::string> bare;
  for (const TReason& r : ReasonsInSources(readError))
    if (r.Text == "Chyba při čtení souboru!") bare.push_back(r.Where);
  EXPECT_EQ(bare, std::vector<std::string>{});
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
