#include "KVMessage.h"
#include "WRTransl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <unistd.h>

using namespace velt;
namespace fs = std::filesystem;

namespace {

// A program module in a folder of its own with language modules beside it; versions are what
// each module declares, loading hands out one token per file.
class AppLanguages : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("velt_lang_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    module_ = File("libVandormod.so", "4.0.0.5");
    SetLanguageModuleAccess(
        {[this] { return module_; },
         [this](const std::string& f) { return versions_.count(f) ? versions_[f] : ""; },
         [this](const std::string& f) -> void* {
           if (unloadable_.count(f)) return nullptr;
           loaded_.push_back(f);
           return &tokens_[f];
         },
         [this](void* h) {
           for (auto& [f, token] : tokens_)
             if (&token == h) freed_.push_back(f);
         },
         {}});
    SetMessageBoxAnswerer([this](const TMessageRequest& r) {
      shown_.push_back(r.text);
      return DefaultMessageResult(r.buttons);
    });
    SetInstallationHaltHandler([this] { ++halts_; });
  }
  void TearDown() override {
    FinalizeAppLang();
    FreeLanguageLists();
    SetLanguageModuleAccess({});
    SetMessageBoxAnswerer(nullptr);
    SetInstallationHaltHandler(nullptr);
    fs::remove_all(dir_);
  }
  std::string File(const std::string& name, const std::string& version) {
    const std::string p = (dir_ / name).string();
    std::ofstream(p) << "x";
    versions_[p] = version;
    return p;
  }
  std::string Language(const std::string& sign, const std::string& version = "4.0.0.5") {
    return File("libVandormod." + sign, version);
  }
  std::string Signs() {
    std::string s;
    for (std::int32_t i = 0; i < AppLangList()->GetCount(); ++i)
      s += LangAt(*AppLangList(), i)->Sign + ",";
    return s;
  }

  fs::path dir_;
  std::string module_;
  std::map<std::string, std::string> versions_;
  std::map<std::string, int> tokens_;
  std::set<std::string> unloadable_;
  std::vector<std::string> loaded_, freed_, shown_;
  int halts_ = 0;
};

}  // namespace

TEST_F(AppLanguages, OnlyModulesOfTheProgramsVersionAreOffered) {
  const std::string en = Language("EN");
  Language("DE", "4.0.0.4");
  Language("FR");
  File("libVandormod.XX", "4.0.0.5");  // no language of the locale registry
  EnsureAppLang();
  EXPECT_EQ(Signs(), "EN,FR,");  // in the registry's order
  const TVeltLang* lang = FindAppLang("en");
  ASSERT_NE(lang, nullptr);
  EXPECT_EQ(lang->FileName, en);
  EXPECT_EQ(lang->LangId, 0x09);
  EnsureAppLang();  // built once
  EXPECT_EQ(Signs(), "EN,FR,");
}

TEST_F(AppLanguages, RequestedLanguageFallsBackToEnglishThenCzechThenTheFirst) {
  const std::string en = Language("EN"), de = Language("DE"), cs = Language("CS");
  const struct {
    std::set<std::string> present;
    const char* requested;
    std::string expected;
  } cases[] = {
      {{en, de}, "cs", en},      // not there: English
      {{en, de}, "de", de},      // lower case finds DE
      {{cs, de}, "pl", cs},      // no English: Czech
      {{de}, "pl", de},          // neither: the first
      {{en, de, cs}, "", en},    // the empty sign is not there: English
  };
  for (const auto& c : cases) {
    FinalizeAppLang();
    FreeLanguageLists();
    for (const auto& f : {en, de, cs})
      if (!c.present.count(f)) fs::rename(f, f + "~");
    SetAppLanguage(c.requested);
    EXPECT_EQ(CurrentResourceFile(), c.expected) << c.requested;
    ASSERT_FALSE(loaded_.empty());
    EXPECT_EQ(loaded_.back(), c.expected);
    EXPECT_EQ(ResourceSource(), &tokens_[c.expected]);
    for (const auto& f : {en, de, cs})
      if (!c.present.count(f)) fs::rename(f + "~", f);
  }
}

TEST_F(AppLanguages, SwitchingFreesTheLanguageModuleInUse) {
  const std::string en = Language("EN"), cs = Language("CS");
  SetAppLanguage("CS");
  SetAppLanguage("EN");
  EXPECT_EQ(loaded_, (std::vector<std::string>{cs, en}));
  EXPECT_EQ(freed_, (std::vector<std::string>{cs}));
  FinalizeAppLang();
  EXPECT_EQ(freed_, (std::vector<std::string>{cs, en}));
  EXPECT_EQ(ResourceSource(), nullptr);
}

TEST_F(AppLanguages, UnloadableLanguageLeavesTheModulesOwnResources) {
  const std::string en = Language("EN");
  unloadable_.insert(en);
  SetAppLanguage("EN");
  EXPECT_EQ(ResourceSource(), nullptr);
  EXPECT_EQ(CurrentResourceFile(), module_);
}

TEST_F(AppLanguages, NoLanguageInstalledIsReportedAndEndsTheProcess) {
  SetAppLanguage("CS");
  EXPECT_EQ(halts_, 1);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_NE(shown_[0].find("nenalezen žádný jazyk aplikace"), std::string::npos);
  EXPECT_TRUE(loaded_.empty());
}

TEST_F(AppLanguages, BuildingTwiceIsAnInternalError) {
  Language("CS");
  SetAppLanguage("CS");
  FreeLanguageLists();  // the list is gone but a resource file is set
  EXPECT_THROW(EnsureAppLang(), std::exception);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_NE(shown_[0].find("InitializeAppLang: interní chyba inicializace\r(Interní chyba: "
                           "WRTransl (2)"),
            std::string::npos)
      << shown_[0];
}
