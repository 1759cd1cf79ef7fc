/*
 * Matches the user-interface languages against the report languages and looks languages up by
 * their signs. Both lists belong to the whole process: SetAppLangList and SetOutLangList hand them
 * over, CheckLanguageInstallation removes entries from the first, and FreeLanguageLists drops
 * both. The fixture records message boxes and halts instead of showing a box or ending the
 * process, so a test can go on after an installation error. The real end of the process is tested
 * in child processes.
 */
#include "KVLang.h"
#include "KVMessage.h"
#include "KVModule.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>

using namespace velt;
using velt::com::S_OK;
using velt::com::E_UNEXPECTED;

namespace {

class LanguageCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler captures this, so TearDown has to take it out before the fixture is destroyed.
    SetMessageBoxAnswerer([this](const TMessageRequest& r) {
      // EXPECT and not ASSERT: ASSERT returns without a value, which a lambda returning an answer
      // cannot do.
      EXPECT_EQ(r.kind, mkError);
      EXPECT_EQ(r.buttons, mbOK);
      shown_.push_back(r.text);
      return DefaultMessageResult(r.buttons);
    });
    // With a handler set the halt only counts and control comes back to the caller.
    SetInstallationHaltHandler([this] { ++halts_; });
  }
  void TearDown() override {
    SetMessageBoxAnswerer(nullptr);
    SetInstallationHaltHandler(nullptr);
    // Without this the next test in the process would start with the lists of this one.
    FreeLanguageLists();
  }
  static std::unique_ptr<TWRCollection> List(std::initializer_list<const char*> signs) {
    auto list = NewLangList();
    for (const char* s : signs) list->Add(new TVeltLang(s, std::string("name ") + s, "", 0));
    return list;
  }
  // Each sign is followed by a comma, so an empty sign still shows: "De", "" and "cs" give
  // "De,,cs,".
  static std::string Signs(TWRCollection* list) {
    std::string s;
    for (std::int32_t i = 0; i < list->GetCount(); ++i) s += LangAt(*list, i)->Sign + ",";
    return s;
  }
  // The message text after the module's file name and ": ".
  std::string Shown(std::size_t i) const {
    // When fewer messages were shown, at() throws and the test fails instead of reading past the
    // end.
    const std::string& t = shown_.at(i);
    return t.substr(t.find(": ") + 2);
  }
  std::vector<std::string> shown_;
  int halts_ = 0;
};

}  // namespace

TEST_F(LanguageCheck, UserInterfaceLanguageWithoutReportLanguageIsRemoved) {
  SetAppLangList(List({"CS", "EN"}));
  SetOutLangList(List({"cs"}));
  CheckLanguageInstallation();
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(Shown(0), "Chybná instalace - jazyk aplikace EN nemá odpovídající jazyk výstupů!");
  EXPECT_EQ(Signs(AppLangList()), "CS,");
  EXPECT_EQ(halts_, 0);
}

TEST_F(LanguageCheck, SignsMatchWithoutRegardToCaseAndEmptySignsStay) {
  // Two neighbours removed one after the other: the second moves into the first's index.
  SetAppLangList(List({"De", "", "PL", "SK", "cs"}));
  // PL and SK stand at 2 and 3. Once PL is gone SK is at 2, and a loop that went on to 3 would
  // miss it.
  SetOutLangList(List({"DE", "CS"}));
  CheckLanguageInstallation();
  EXPECT_EQ(Signs(AppLangList()), "De,,cs,");
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_NE(Shown(0).find(" PL "), std::string::npos);
  EXPECT_NE(Shown(1).find(" SK "), std::string::npos);
}

TEST_F(LanguageCheck, MatchingWaitsForBothListsAndRunsOnce) {
  SetOutLangList(List({"CS"}));
  CheckLanguageInstallation();  // report list built first: nothing to match yet
  EXPECT_TRUE(shown_.empty());
  SetAppLangList(List({"CS", "EN"}));
  CheckLanguageInstallation();
  EXPECT_EQ(Signs(AppLangList()), "CS,");
  // FR has no report language, so a second matching would remove it and show a second message.
  AppLangList()->Add(new TVeltLang("FR", "", "", 0));
  CheckLanguageInstallation();  // done already: FR stays
  EXPECT_EQ(Signs(AppLangList()), "CS,FR,");
  EXPECT_EQ(shown_.size(), 1u);
}

TEST_F(LanguageCheck, NoUserInterfaceLanguageLeftEndsTheProcess) {
  SetAppLangList(List({"EN"}));
  SetOutLangList(List({"CS"}));
  CheckLanguageInstallation();
  // The first message reports EN as removed, the second that the list is now empty; the halt
  // follows.
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(Shown(1), "Chyba instalace - nenalezen žádný jazyk aplikace");
  EXPECT_EQ(halts_, 1);
  // The emptiness is checked at every call, also after the matching.
  CheckLanguageInstallation();
  EXPECT_EQ(halts_, 2);
}

TEST_F(LanguageCheck, MessageNamesTheModuleFile) {
  // No report list is set, so there is no matching; the empty user-interface list alone is enough
  // for the error.
  SetAppLangList(List({}));
  CheckLanguageInstallation();
  ASSERT_EQ(shown_.size(), 1u);
  // The text before the first ": " is an absolute path, not just a file name.
  EXPECT_EQ(shown_[0].substr(0, shown_[0].find(": ")).front(), '/');
  EXPECT_EQ(halts_, 1);
}

TEST(LanguageExit, EndsTheProcessWithAFailureCode) {
  // The statement runs in a child process, so the answerer and the list set there never reach the
  // other tests. No halt handler is set, so the process really ends.
  EXPECT_EXIT(
      {
        SetMessageBoxAnswerer([](const TMessageRequest&) { return int(mrOk); });
        SetAppLangList(NewLangList());
        CheckLanguageInstallation();
      },
      ::testing::ExitedWithCode(1), "");
}

// The program ends where the error is found, with its windows and modules alive: no exit handler
// may run then (one that deletes a window after the window system's globals crashed the process).
TEST(LanguageExit, NoExitHandlerRunsOnTheWayOut) {
  EXPECT_EXIT(
      {
        std::atexit([] { std::abort(); });
        HaltAfterInstallationError();
      },
      ::testing::ExitedWithCode(1), "");
}

TEST(LanguageFind, FirstLanguageOfTheSignWithoutRegardToCase) {
  auto list = NewLangList();
  list->Add(new TVeltLang("EN", "English", "a.EN", 0x0409));
  list->Add(new TVeltLang("", "own", "a.so", 0));
  list->Add(new TVeltLang("en", "second", "b.EN", 0));
  // "eN" fits both "EN" and "en"; the earlier entry wins.
  EXPECT_EQ(FindLangBySign(list.get(), "eN")->Name, "English");
  // An empty sign is looked up like any other and finds the entry that has none.
  EXPECT_EQ(FindLangBySign(list.get(), "")->Name, "own");
  EXPECT_EQ(FindLangBySign(list.get(), "CS"), nullptr);
  EXPECT_EQ(FindLangBySign(nullptr, "EN"), nullptr);
}

TEST(LanguageModuleObject, ReportsTheUserInterfaceLanguages) {
  TVeltModule module;
  // Starts at -1, so the 0 below can only come from the call.
  std::int32_t count = -1;
  EXPECT_EQ(module.GetLanguageCount(&count), S_OK);
  EXPECT_EQ(count, 0);  // not built yet
  auto list = NewLangList();
  list->Add(new TVeltLang("CS", "", "", 0));
  list->Add(new TVeltLang("EN", "", "", 0));
  SetAppLangList(std::move(list));
  EXPECT_EQ(module.GetLanguageCount(&count), S_OK);
  EXPECT_EQ(count, 2);
  std::string sign;
  EXPECT_EQ(module.GetLanguageSign(1, &sign), S_OK);
  EXPECT_EQ(sign, "EN");
  // Indexes start at 0, so with two languages 2 is the first one out of range.
  EXPECT_EQ(module.GetLanguageSign(2, &sign), E_UNEXPECTED);
  // There is no fixture here to free the lists.
  FreeLanguageLists();
}

TEST(LanguageModuleObject, ReportsTheReportLanguages) {
  TVeltModule module;
  auto list = NewLangList();
  list->Add(new TVeltLang("cs", "", "", 0));
  list->Add(new TVeltLang("DE", "", "", 0));
  SetOutLangList(std::move(list));
  std::int32_t count = -1;
  EXPECT_EQ(module.GetOutLanguageCount(&count), S_OK);
  EXPECT_EQ(count, 2);
  std::string sign;
  EXPECT_EQ(module.GetOutLanguageSign(0, &sign), S_OK);
  // The list holds "cs"; the module object gives the sign in capitals.
  EXPECT_EQ(sign, "CS");
  EXPECT_EQ(module.SetOutLanguage("DE"), S_OK);  // no report-text unit: nothing to load
  FreeLanguageLists();
}
