// The terrain engine's folder, its two configuration files and the loading of its libraries, over
// a registry and a configuration folder of the test's own.

#include "Atlas_Support.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "Registry.h"
#include "Riruz_Soubory.h"
#include "TerrainTestSupport.h"

#include <fstream>

using namespace velt::riruz;
using velt::registry::Registry;
using velt::registry::RootKey;

namespace {

// Binary mode keeps the CR characters, which the comparisons of the ini files depend on.
std::string Bytes(const std::filesystem::path& File) {
  std::ifstream in(File, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Redirects what the code under test reaches outside itself: the registry and configuration
// folders through environment variables, the boxes into boxes_, and the end of the program into
// the counter halts_. The folder engine_ exists from the start but is empty and not yet named in
// the registry; a test adds subfolders and calls SetAtlasPathValue as it needs.
class AtlasSupport : public TerrainTempDir {
 protected:
  void SetUp() override {
    TerrainTempDir::SetUp();
    // The old values must be read before setenv replaces them, or TearDown would restore the
    // test's own folders.
    Save("VELT_REGISTRY_DIR", old_registry_);
    Save("XDG_CONFIG_HOME", old_config_);
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    engine_ = dir_ / "engine";
    std::filesystem::create_directories(engine_);
    velt::ModuleApplication().language = "cs";
    velt::SetMessagePresenter([this](const velt::TMessageRequest& r) {
      boxes_.push_back(r.text);
      return velt::mrOk;
    });
    // The handler returns, so a start that fails comes back to the test instead of ending the
    // process.
    SetAtlasHaltHandler([this] { ++halts_; });
  }
  void TearDown() override {
    // Libraries are released while the loader that supplied them is still set, since a test's
    // loader may have given out handles that are mere numbers.
    ReleaseAtlasLibraries();
    SetAtlasLoader({});
    SetAtlasHaltHandler({});
    velt::SetMessagePresenter({});
    velt::ModuleApplication().language.clear();
    Restore("VELT_REGISTRY_DIR", old_registry_);
    Restore("XDG_CONFIG_HOME", old_config_);
    TerrainTempDir::TearDown();
  }
  // An unset variable leaves the string empty, and Restore takes an empty string to mean unset.
  static void Save(const char* Name, std::string& Into) {
    if (const char* v = std::getenv(Name)) Into = v;
  }
  static void Restore(const char* Name, const std::string& Value) {
    if (Value.empty()) unsetenv(Name);
    else setenv(Name, Value.c_str(), 1);
  }
  // Writes under the test's own registry folder, so it may run only after SetUp has set the
  // variable. A failed ASSERT leaves just this helper, not the calling test.
  void SetAtlasPathValue(const std::string& Value) {
    Registry reg(RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Velt", true));
    ASSERT_TRUE(reg.WriteString("AtlasPath", Value));
  }
  void Subfolders(std::initializer_list<const char*> Names) {
    for (const char* n : Names) std::filesystem::create_directories(engine_ / n);
  }
  std::filesystem::path engine_;
  std::vector<std::string> boxes_;
  int halts_ = 0;
  std::string old_registry_, old_config_;
};

// With "cs" the folders CS, en and GER are taken in that order of preference as they exist. With
// "de", GER gets no preference over ABC, and the sorted order decides. The result ends with a
// slash.
TEST_F(AtlasSupport, LanguageSubfolderIsChosenInOrder) {
  struct Case {
    std::vector<const char*> Folders;
    const char* Language;
    const char* Expected;
  };
  const std::vector<Case> cases = {
      {{"CS", "en"}, "cs", "CS/"},
      {{"en"}, "cs", "en/"},
      {{"GER"}, "cs", "GER/"},
      {{"GER", "ABC"}, "de", "ABC/"},  // the first of a sorted listing
  };
  SetAtlasPathValue(engine_.string());
  for (const Case& c : cases) {
    // A folder left from the round before, such as CS, would win over the one expected now.
    std::filesystem::remove_all(engine_);
    std::filesystem::create_directories(engine_);
    for (const char* f : c.Folders) std::filesystem::create_directories(engine_ / f);
    velt::ModuleApplication().language = c.Language;
    EXPECT_EQ(GetAtlasPath(), engine_.string() + "/" + c.Expected) << c.Expected;
  }
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(AtlasSupport, FinalSlashOfTheValueMakesNoDifference) {
  Subfolders({"CS"});
  SetAtlasPathValue(engine_.string());
  const std::string without = GetAtlasPath();
  SetAtlasPathValue(engine_.string() + "/");
  EXPECT_EQ(GetAtlasPath(), without);
  EXPECT_EQ(without, engine_.string() + "/CS/");
}

TEST_F(AtlasSupport, NoFolderIsReportedAndNeverSearchedInTheCurrentFolder) {
  // A relative value, a missing value, an empty one, and a folder without subfolders.
  for (const std::string& value : {std::string("engine"), std::string(), std::string("   ")}) {
    if (!value.empty()) SetAtlasPathValue(value);
    boxes_.clear();
    EXPECT_EQ(GetAtlasPath(), "");
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0], "Nenalezena cesta ke knihovnám systému Atlas!");
  }
  // This folder exists and is given in full, so only the lack of a subfolder can make the search
  // fail.
  SetAtlasPathValue(engine_.string());
  boxes_.clear();
  EXPECT_EQ(GetAtlasPath(), "");
  EXPECT_EQ(boxes_.size(), 1u);
}

// Letter case does not matter. A language without a code of its own, such as "sk", and an empty
// one both get GB.
TEST_F(AtlasSupport, LanguageCodes) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"cs", "CZ"}, {"CS", "CZ"}, {"en", "GB"}, {"de", "D"}, {"sk", "GB"}, {"", "GB"}};
  for (const auto& [ui, code] : cases) {
    velt::ModuleApplication().language = ui;
    EXPECT_EQ(GetAtlasLanguage(), code) << ui;
  }
}

// The language code and the subfolder are chosen separately: "de" writes Language=D, while the
// folder is en because there is none for German. SharedPath is written without the final slash
// that GetAtlasPath gives.
TEST_F(AtlasSupport, IniFilesByteForByteAndAtlas3KeptOnASecondStart) {
  Subfolders({"CS", "en"});
  SetAtlasPathValue(engine_.string());
  velt::ModuleApplication().language = "de";
  ASSERT_TRUE(WriteAtlasIni());
  const auto atlas = dir_ / "config" / "Atlas3.ini";
  const auto dmt = engine_ / "en" / "Dmt.ini";
  EXPECT_EQ(Bytes(atlas), "[Atlas]\r\nLanguage=D\r\nMBLen=11\r\nMBMax=2048\r\n[DMT]\r\nSharedPath=" +
                              engine_.string() + "/en\r\n");
  EXPECT_EQ(Bytes(dmt), "[DMT]\r\nXY_System=0\r\nGauss=15,3500000\r\n");

  // A second start: Atlas3.ini is left as it is (its time stamp stays), Dmt.ini is written anew.
  const auto old_time = std::filesystem::last_write_time(atlas) - std::chrono::hours(1);
  std::filesystem::last_write_time(atlas, old_time);
  std::filesystem::last_write_time(dmt, old_time);
  ASSERT_TRUE(WriteAtlasIni());
  EXPECT_EQ(std::filesystem::last_write_time(atlas), old_time);
  EXPECT_NE(std::filesystem::last_write_time(dmt), old_time);

  // A changed language rewrites Atlas3.ini.
  velt::ModuleApplication().language = "sk";
  ASSERT_TRUE(WriteAtlasIni());
  EXPECT_NE(Bytes(atlas).find("Language=GB\r\n"), std::string::npos);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(AtlasSupport, UnwritableDmtIniIsReported) {
  Subfolders({"CS"});
  // Opening a folder for writing fails whatever rights the user running the tests has.
  std::filesystem::create_directories(engine_ / "CS" / "Dmt.ini");  // a folder in the file's place
  SetAtlasPathValue(engine_.string());
  EXPECT_FALSE(WriteAtlasIni());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "Nelze zapsat soubor Dmt.ini!");
}

// The second and fourth libraries are refused. Loading must go on past a failure, so that the user
// learns of all missing ones at once, and the end is asked for a single time afterwards.
TEST_F(AtlasSupport, EveryMissingLibraryGetsItsBoxBeforeTheEnd) {
  Subfolders({"CS"});
  SetAtlasPathValue(engine_.string());
  const std::string folder = engine_.string() + "/CS/";
  std::vector<std::string> asked;
  SetAtlasLoader({[&](const std::string& Name) -> void* {
                    asked.push_back(Name);
                    const bool missing = Name.ends_with(kAtlasLibraryNames[1]) || Name.ends_with(kAtlasLibraryNames[3]);
                    // The running count serves as the handle. It is at least 1 after push_back, so
                    // it is never null, and nothing may use it as a real address.
                    return missing ? nullptr : reinterpret_cast<void*>(asked.size());
                  },
                  [](void*) {}});
  AtlasSupportStart();
  ASSERT_EQ(asked.size(), kAtlasLibraryCount);
  for (std::size_t i = 0; i < kAtlasLibraryCount; ++i) EXPECT_EQ(asked[i], folder + kAtlasLibraryNames[i]);
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[0], "Chyba při inicializaci DLL: " + folder + kAtlasLibraryNames[1]);
  EXPECT_EQ(boxes_[1], "Chyba při inicializaci DLL: " + folder + kAtlasLibraryNames[3]);
  EXPECT_EQ(halts_, 1);
  // What did load stays available after the failure, until AtlasSupportEnd clears the handles.
  EXPECT_NE(AtlasLibraryHandle(0), nullptr);
  EXPECT_EQ(AtlasLibraryHandle(1), nullptr);
  AtlasSupportEnd();
  for (std::size_t i = 0; i < kAtlasLibraryCount; ++i) EXPECT_EQ(AtlasLibraryHandle(i), nullptr);
}

// No loader is set here, so the program's own one meets plain text files under the right names and
// has to report each of them.
TEST_F(AtlasSupport, FilesThatAreNoLibrariesFailWithTheRealLoader) {
  Subfolders({"CS"});
  SetAtlasPathValue(engine_.string());
  for (const char* name : kAtlasLibraryNames) std::ofstream(engine_ / "CS" / name) << "not a library";
  EXPECT_FALSE(LoadAtlasLibraries());
  EXPECT_EQ(boxes_.size(), kAtlasLibraryCount);
}

// No path is written to the registry, so the start fails at its first step. Although the halt
// handler returns, neither the loader nor the writing of Atlas3.ini may follow.
TEST_F(AtlasSupport, NoEngineFolderEndsTheStartBeforeAnyLibrary) {
  bool loaded = false;
  SetAtlasLoader({[&](const std::string&) -> void* {
                    loaded = true;
                    return nullptr;
                  },
                  [](void*) {}});
  AtlasSupportStart();
  EXPECT_EQ(halts_, 1);
  EXPECT_FALSE(loaded);
  ASSERT_FALSE(boxes_.empty());
  EXPECT_EQ(boxes_[0], "Nenalezena cesta ke knihovnám systému Atlas!");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "config" / "Atlas3.ini"));
}

// The entry counts are fixed here, so a function added to or taken from a table needs its number
// changed too.
TEST_F(AtlasSupport, BindingTablesReleaseOnlyWhatIsLoaded) {
  EXPECT_EQ(AtlFNTable().Entries.size(), 14u);
  EXPECT_EQ(AtlddTable().Entries.size(), 10u);
  EXPECT_STREQ(AtlFNTable().Texts[1], "Nenalezena knihovna AtlFN320.DLL!");
  ReleaseAtlFNTable();  // unbound: nothing to free
  EXPECT_EQ(AtlFNTable().Library, nullptr);
}

}  // namespace

namespace {

TEST_F(AtlasSupport, TheEndWithoutAHandlerExitsWithCodeZero) {
  SetAtlasHaltHandler({});
  // The start runs in a child process, because without a handler it really exits. The missing
  // registry path is what makes it fail, and the test's own process lives on for TearDown.
  EXPECT_EXIT(AtlasSupportStart(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
