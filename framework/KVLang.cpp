#include "KVLang.h"

#include "KVMessage.h"
#include "KVModuleInfo.h"

#include <cstdio>
#include <cstdlib>

VELT_DEFINE_CLASS(TVeltLang, TVeltObject)

namespace velt {

namespace {

struct LanguageLists {
  std::unique_ptr<TWRCollection> app;
  std::unique_ptr<TWRCollection> out;
  bool matched = false;
  std::function<void()> halt;
};

LanguageLists& Lists() {
  static LanguageLists lists;
  return lists;
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

void ShowInstallationError(const std::string& text) {
  AppMessageDlg(GetModuleFileNameLong() + ": " + text, mkError, mbOK, 0, -1);
}

}  // namespace

TWRCollection* AppLangList() { return Lists().app.get(); }
void SetAppLangList(std::unique_ptr<TWRCollection> list) { Lists().app = std::move(list); }
TWRCollection* OutLangList() { return Lists().out.get(); }
void SetOutLangList(std::unique_ptr<TWRCollection> list) { Lists().out = std::move(list); }

std::unique_ptr<TWRCollection> NewLangList() {
  auto list = std::make_unique<TWRCollection>();
  list->SetDispMode(dmiDispItem);
  return list;
}

TVeltLang* LangAt(TWRCollection& list, std::int32_t i) {
  return static_cast<TVeltLang*>(list.GetItem(i));
}

TVeltLang* FindLangBySign(TWRCollection* list, const std::string& sign) {
  if (!list) return nullptr;
  const std::string wanted = Upper(sign);
  for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i) {
    TVeltLang* lang = LangAt(*list, i);
    if (Upper(lang->Sign) == wanted) return lang;
  }
  return nullptr;
}

void CheckLanguageInstallation() {
  auto& lists = Lists();
  if (!lists.matched && lists.app && lists.out) {
    TWRCollection& app = *lists.app;
    std::int32_t i = app.GetBaseIndex();
    while (i <= app.GetLastIndex()) {
      const TVeltLang* lang = LangAt(app, i);
      if (!lang->Sign.empty() && !FindLangBySign(lists.out.get(), lang->Sign)) {
        char text[512];
        std::snprintf(text, sizeof text,
                      "Chybná instalace - jazyk aplikace %s nemá odpovídající jazyk výstupů!",
                      Upper(lang->Sign).c_str());
        ShowInstallationError(text);
        app.AtClear(i);  // the next language now has this index
      } else {
        ++i;
      }
    }
    lists.matched = true;
  }
  if (lists.app && lists.app->GetCount() == 0) {
    ShowInstallationError("Chyba instalace - nenalezen žádný jazyk aplikace");
    HaltAfterInstallationError();
  }
}

void HaltAfterInstallationError() {
  if (Lists().halt) {
    Lists().halt();
    return;
  }
  // The normal termination would unload the program modules, whose exit handlers would delete
  // windows after the window system's own globals are gone.
  std::fflush(nullptr);
  std::_Exit(1);
}

void FreeLanguageLists() {
  auto& lists = Lists();
  lists.app.reset();
  lists.out.reset();
  lists.matched = false;
}

void SetInstallationHaltHandler(std::function<void()> handler) {
  Lists().halt = std::move(handler);
}

}  // namespace velt
