#pragma once
// The two language lists of a program module, user-interface languages and report languages,
// each holding one TVeltLang per installed language module, and the check run after a list has
// been built: every user-interface language needs a report language of the same sign, and at
// least one user-interface language must remain.
//
// The lists belong to the module (built by the user-interface and report-language units on the
// main thread, freed when those units end); nil until built.

#include "WRSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TVeltLang : public TVeltObject {
  VELT_CLASS(TVeltLang)
  TVeltLang() = default;
  TVeltLang(std::string sign, std::string name, std::string file_name, std::uint16_t lang_id)
      : Sign(std::move(sign)), Name(std::move(name)), FileName(std::move(file_name)),
        LangId(lang_id) {}

  std::string Sign;      // the extension of the language module's file
  std::string Name;      // as the locale registry names the language
  std::string FileName;  // full name of the language module's file
  std::uint16_t LangId = 0;
};

namespace velt {

// The user-interface languages (nil until built) and their setter, which takes ownership.
TWRCollection* AppLangList();
void SetAppLangList(std::unique_ptr<TWRCollection> list);
// The report languages (nil until built).
TWRCollection* OutLangList();
void SetOutLangList(std::unique_ptr<TWRCollection> list);
// An empty list that owns its TVeltLang entries, indexed from 0.
std::unique_ptr<TWRCollection> NewLangList();
// Entry i of a language list.
TVeltLang* LangAt(TWRCollection& list, std::int32_t i);
// The first language whose sign equals the sign without regard to letter case; nil when none.
TVeltLang* FindLangBySign(TWRCollection* list, const std::string& sign);

// Called by each list builder after it has filled its list. Once both lists exist (and only
// once), a user-interface language without a report language of the same sign is reported and
// removed. At every call an empty user-interface list is reported and the process ends.
void CheckLanguageInstallation();

// Frees both lists and forgets that the matching was done (unit end, and tests).
void FreeLanguageLists();

// How the process ends after the message that an installation is incomplete: at once, with exit
// code 1 (the message comes in the middle of the program's run, with its windows and modules
// alive, whose exit handlers cannot run in that state). Tests replace it; when the replacement
// returns, the check returns too.
void SetInstallationHaltHandler(std::function<void()> handler);
// Ends the process after an installation error (through the handler when one is set).
void HaltAfterInstallationError();

}  // namespace velt
