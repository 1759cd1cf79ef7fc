/*
 * Runs report texts from registration to lookup on small files in a temporary folder. A unit
 * registers the address of its base id, an index table fills in the registered bases, and one
 * library per language supplies the texts by id. ReportTexts replaces module access and message
 * boxes with its own functions; IndexLibrary adds a pretended index library that counts loads,
 * frees and halts. Registrations, index state and language lists are process-wide, so the fixtures
 * clear them around each test, and a unit must be registered before the index or a language is
 * applied.
 */
#include "FClasses.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRTransl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

using namespace velt;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A call that throws nothing gives an empty string; searching it for a message finds nothing, so
// the expectation fails as it should.
std::string InternalErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// A report-text library written from its layout.
void WriteTexts(const std::string& path, const std::map<std::int32_t, std::string>& texts) {
  // The layout is an 8-byte signature, the number of texts, then for each text its id, its length
  // in bytes and the bytes themselves. One text "b" with id 57 makes 8 + 4 + 4 + 4 + 1 = 21 bytes.
  std::string b = "VELTSTR1";
  auto put = [&b](std::int32_t v) { b.append(reinterpret_cast<const char*>(&v), 4); };
  put(static_cast<std::int32_t>(texts.size()));
  for (const auto& [id, t] : texts) {
    put(id);
    put(static_cast<std::int32_t>(t.size()));
    b += t;
  }
  // The unnamed stream is closed at the end of this statement, so the file is complete when the
  // function returns.
  std::ofstream(path, std::ios::binary) << b;
}

class ReportTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    // The units that registered while the test program loaded are not the test's.
    FinalizeOutLang();
    // Process number and test name keep apart the folders of tests that run at the same time.
    dir_ = fs::temp_directory_path() /
           ("velt_out_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    // The other file names follow from this one: libVandormod.so goes with libVandormodOut.so for
    // the index and libVandormodOut.CS for Czech texts.
    module_ = (dir_ / "libVandormod.so").string();
    std::ofstream(module_) << "x";
    // Loading a library gives null here, so tests of this fixture that need an index pass a table
    // to ApplyResIndexTable themselves.
    SetLanguageModuleAccess({[this] { return module_; },
                             [](const std::string&) { return std::string("4.0"); },
                             [](const std::string&) -> void* { return nullptr; }, [](void*) {}, {}});
    // Messages are collected and answered with their default button, so no test waits for a user
    // and each can check what was shown.
    SetMessageBoxAnswerer([this](const TMessageRequest& r) {
      shown_.push_back(r.text);
      return DefaultMessageResult(r.buttons);
    });
  }
  void TearDown() override {
    // Registered units hold the addresses of base_a_ and base_b_, and the functions installed in
    // SetUp capture this. Both must be dropped before the fixture object is destroyed.
    FinalizeOutLang();
    FreeLanguageLists();
    SetLanguageModuleAccess({});
    SetMessageBoxAnswerer(nullptr);
    ModuleApplication().language.clear();
    fs::remove_all(dir_);
  }
  std::string Library(const std::string& sign, const std::map<std::int32_t, std::string>& t) {
    const std::string p = (dir_ / ("libVandormodOut." + sign)).string();
    WriteTexts(p, t);
    return p;
  }
  fs::path dir_;
  std::string module_;
  std::vector<std::string> shown_;
  // No index in these tests gives -1, so a base that was really set to 0 can be told from one left
  // alone.
  std::int32_t base_a_ = -1, base_b_ = -1;
};

}  // namespace

TEST(ReportIndex, StreamWithoutUnitsIsEightBytes) {
  // Four bytes of format number 1 and four of the count 0, low byte first.
  EXPECT_EQ(WriteResIndexStream({}), (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(ReadResIndexStream(Bytes{1, 0, 0, 0, 0, 0, 0, 0}).empty());
}

TEST(ReportIndex, StreamFromItsLayout) {
  // format 1, two entries: "OBI_A_PAS" at 0 and "OBI_Ž_PAS" (U+017D) at 1281.
  Bytes b = {1, 0, 0, 0, 2, 0, 0, 0, 9, 0, 0, 0};
  for (char c : std::string("OBI_A_PAS")) b.insert(b.end(), {std::uint8_t(c), 0});
  // An entry is the name's length, its UTF-16 units and the base id. The length counts units, not
  // bytes: "OBI_Ž_PAS" has 9 units in 18 bytes, with Ž as 7D 01.
  b.insert(b.end(), {0, 0, 0, 0, 9, 0, 0, 0});
  for (char c : std::string("OBI_"))  b.insert(b.end(), {std::uint8_t(c), 0});
  b.insert(b.end(), {0x7D, 0x01});
  for (char c : std::string("_PAS")) b.insert(b.end(), {std::uint8_t(c), 0});
  // 1281 is 0x501, so its bytes are 01 05 00 00.
  b.insert(b.end(), {0x01, 0x05, 0, 0});
  const TResIndexTable t = ReadResIndexStream(b);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].name, "OBI_A_PAS");
  EXPECT_EQ(t[0].base, 0);
  EXPECT_EQ(t[1].name, "OBI_Ž_PAS");
  EXPECT_EQ(t[1].base, 1281);
  EXPECT_EQ(WriteResIndexStream(t), b);
}

TEST(ReportIndex, DamagedStreamIsAReadError) {
  const Bytes cases[] = {
      {},
      {1, 0, 0, 0},
      {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F},                    // count far beyond the bytes
      {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},                    // negative count
      {1, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0},  // name beyond the bytes
      {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 'A', 0, 0, 0},      // base id cut short
  };
  // The type matters: a reader that reserved memory for the announced count before comparing it
  // with the bytes left could end in an allocation error instead of EReadError.
  for (const Bytes& b : cases) EXPECT_THROW(ReadResIndexStream(b), EReadError) << b.size();
}

TEST_F(ReportTexts, IndexSetsTheBaseIdsOfTheRegisteredUnits) {
  // The unit name is put in capitals between "OBI_" and "_PAS".
  EXPECT_EQ(OutTextUnitName("String_Common"), "OBI_STRING_COMMON_PAS");
  RegisterOutTextUnit("OBI_A_PAS", &base_a_);
  RegisterOutTextUnit("OBI_B_PAS", &base_b_);
  // Two units are registered and the table has one entry, so the numbers disagree: error 2.
  EXPECT_NE(InternalErrorOf([] { ApplyResIndexTable({{"OBI_A_PAS", 0}}); })
                .find("Interní chyba: WRStrRes (2)"),
            std::string::npos);
  // The number of entries fits now, but "obi_b_pas" does not match "OBI_B_PAS": names are compared
  // with regard to case, and a unit without its entry is error 3.
  EXPECT_NE(InternalErrorOf([] { ApplyResIndexTable({{"OBI_A_PAS", 0}, {"obi_b_pas", 9}}); })
                .find("Interní chyba: WRStrRes (3)"),
            std::string::npos);
  EXPECT_FALSE(IndexApplied());
  // Entries are matched by name, not by position: the table lists B first and each unit still gets
  // its own base.
  ApplyResIndexTable({{"OBI_B_PAS", 40}, {"OBI_A_PAS", 0}});
  EXPECT_EQ(base_a_, 0);
  EXPECT_EQ(base_b_, 40);
  EXPECT_TRUE(IndexApplied());

  const std::string names = (dir_ / "index.txt").string();
  WriteModIndexTable(names);
  std::ifstream f(names, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  // The names come in the order of registration, not of the table just applied, each ended by CR
  // and LF.
  EXPECT_EQ(s.str(), "OBI_A_PAS\r\nOBI_B_PAS\r\n");
  EXPECT_THROW(WriteModIndexTable((dir_ / "no/such/folder.txt").string()), EFCreateError);
}

TEST_F(ReportTexts, TextsOfTheLoadedLanguageAndTheMissingTextForm) {
  RegisterOutTextUnit("OBI_A_PAS", &base_a_);
  // A registered unit alone is not enough; until a language is loaded, asking for a text is an
  // error.
  EXPECT_NE(InternalErrorOf([] { GetOutText(1); }).find("WRStrRes (1): (No LangModul)"),
            std::string::npos);
  // Texts 2 and 3 are longer than the 255 characters GetOutText returns. Text 3 has 301, the last
  // of them outside ASCII, and is cut to 255 like the plain one.
  Library("CS", {{1, "Zemní tlak"}, {2, std::string(300, 'x')}, {3, std::string(300, 'z') + "ž"}});
  Library("EN", {{1, "Earth pressure"}});
  InitializeOutLangList();
  // The language is given in small letters and still finds the library with the extension CS.
  ModuleApplication().language = "cs";
  LoadOutLanguage("");  // the user-interface language
  EXPECT_EQ(LoadedOutLanguage(), "CS");
  EXPECT_EQ(GetOutText(1), "Zemní tlak");
  // With a language loaded, an unknown id gives a visible substitute with its number and raises no
  // error.
  EXPECT_EQ(GetOutText(57), "(No Index text 57)");
  EXPECT_EQ(GetOutText(2), std::string(255, 'x'));
  EXPECT_EQ(GetOutText(3), std::string(255, 'z'));
  LoadOutLanguage("en");
  EXPECT_EQ(GetOutText(1), "Earth pressure");
  LoadOutLanguage("PL");  // not there: English
  EXPECT_EQ(LoadedOutLanguage(), "EN");
}

TEST_F(ReportTexts, FallbackToCzechThenTheFirstAndNothingWithoutUnits) {
  Library("DE", {{1, "Erddruck"}});
  Library("CS", {{1, "Zemní tlak"}});
  InitializeOutLangList();
  LoadOutLanguage("PL");
  EXPECT_EQ(LoadedOutLanguage(), "");  // no unit registered: nothing is loaded
  RegisterOutTextUnit("OBI_A_PAS", &base_a_);
  LoadOutLanguage("PL");
  EXPECT_EQ(LoadedOutLanguage(), "CS");
  // The language list is made from the files found in the folder, so after a library is removed
  // the list has to be freed and built again.
  fs::remove(dir_ / "libVandormodOut.CS");
  FreeLanguageLists();
  InitializeOutLangList();
  LoadOutLanguage("");  // no user-interface language either: CS, which is gone: the first
  EXPECT_EQ(LoadedOutLanguage(), "DE");
}

TEST_F(ReportTexts, DamagedLibraryCountsAsNone) {
  RegisterOutTextUnit("OBI_A_PAS", &base_a_);
  // The signature is right, but the count 0x7FFFFFFF is followed by no texts.
  std::ofstream(dir_ / "libVandormodOut.CS", std::ios::binary) << "VELTSTR1\xFF\xFF\xFF\x7F";
  InitializeOutLangList();
  // Loading by language absorbs the read error and leaves no language loaded, while
  // ReadReportTextFile below passes the same error to its caller.
  LoadOutLanguage("CS");
  EXPECT_EQ(LoadedOutLanguage(), "");
  EXPECT_NE(InternalErrorOf([] { GetOutText(1); }).find("(No LangModul)"), std::string::npos);
  EXPECT_THROW(ReadReportTextFile((dir_ / "libVandormodOut.CS").string()), EReadError);
  std::ofstream(dir_ / "bad", std::ios::binary) << "NOTATABLE...";
  EXPECT_THROW(ReadReportTextFile((dir_ / "bad").string()), EReadError);
}

TEST_F(ReportTexts, CommonTextsComeFromTheLoadedLibrary) {
  // The index writes into the unit's own variable, which outlives the test, so its value is kept
  // here and put back at the end.
  const std::int32_t saved = StringCommonTextBase;
  RegisterOutTextUnit(kStringCommonTextUnit, &StringCommonTextBase);
  // With base 200, the unit's text 22 has id 200 + 22 = 222, the only one in the library below.
  ApplyResIndexTable({{kStringCommonTextUnit, 200}});
  // The soil group 0 is the common unit's text 22 (its list starts there).
  Library("CS", {{222, "jíly"}});
  InitializeOutLangList();
  LoadOutLanguage("CS");
  EXPECT_EQ(GetSoilGroupName(0, true), "jíly");
  StringCommonTextBase = saved;
}

namespace {

// The export of an index library with two units.
void WriteTwoUnits(com::IStream* stream) {
  // Serves as the exported function of the pretended library; its two entries have to agree with
  // the units a test registers.
  WriteResIndexTableTo(stream, {{"OBI_A_PAS", 0}, {"OBI_B_PAS", 57}});
}

class IndexLibrary : public ReportTexts {
 protected:
  void SetUp() override {
    // The base part comes first because it installs its own module access, which the call below
    // then replaces.
    ReportTexts::SetUp();
    SetLanguageModuleAccess(
        {[this] { return module_; }, [](const std::string&) { return std::string("4.0"); },
         [this](const std::string& f) -> void* {
           // Records the file asked for and returns the address of token_ as the handle: it only
           // has to be non-null, and no real library is opened.
           loaded_.push_back(f);
           return &token_;
         },
         [this](void*) { ++freed_; },
         [this](void*, const char* name) -> void* {
           // Only this one export name is known. A test that sets export_ to null gets a library
           // that loads but lacks the function.
           return export_ && std::string(name) == "VeltWriteResIndexTable"
                      ? reinterpret_cast<void*>(export_)
                      : nullptr;
         }});
    // Counts the request to end the process instead of ending it, so the test can go on and check
    // it.
    SetInstallationHaltHandler([this] { ++halts_; });
  }
  void TearDown() override {
    // The handler captures this and must not outlive the fixture; the base part then clears the
    // rest.
    SetInstallationHaltHandler(nullptr);
    ReportTexts::TearDown();
  }
  // Only the file's presence counts, since the loader above never opens it.
  void IndexFile() { std::ofstream(dir_ / "libVandormodOut.so") << "x"; }
  int token_ = 0, freed_ = 0, halts_ = 0;
  std::vector<std::string> loaded_;
  TWriteResIndexTableProc export_ = WriteTwoUnits;
};

}  // namespace

TEST_F(IndexLibrary, IndexIsAppliedAndTheReportLanguagesFound) {
  IndexFile();
  Library("CS", {{57, "b"}});
  RegisterOutTextUnit("OBI_A_PAS", &base_a_);
  RegisterOutTextUnit("OBI_B_PAS", &base_b_);
  InitializeOutLang();
  EXPECT_EQ(loaded_, std::vector<std::string>{(dir_ / "libVandormodOut.so").string()});
  EXPECT_EQ(freed_, 1);
  EXPECT_EQ(base_a_, 0);
  EXPECT_EQ(base_b_, 57);
  ASSERT_NE(OutLangList(), nullptr);
  // libVandormodOut.so shares the beginning of its name with the language libraries but holds the
  // index, so CS is the only language counted.
  EXPECT_EQ(OutLangList()->GetCount(), 1);
  InitializeOutLang();  // once only
  EXPECT_EQ(freed_, 1);
  EXPECT_TRUE(shown_.empty());
}

TEST_F(IndexLibrary, IndexThatDisagreesIsReportedAndLeftUnapplied) {
  IndexFile();
  RegisterOutTextUnit("OBI_A_PAS", &base_a_);
  // The index names two units and one is registered. The error is shown as a message and does not
  // leave this call.
  InitializeOutLang();
  EXPECT_EQ(freed_, 1);  // freed after the error too
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_NE(shown_[0].find(" WRStrRes.InitializeConst: Interní chyba: WRStrRes (2)"),
            std::string::npos);
  EXPECT_FALSE(IndexApplied());
  // After a failed index the search for report languages is not made, so no list exists; the
  // process is not ended either.
  EXPECT_EQ(OutLangList(), nullptr);
  EXPECT_EQ(halts_, 0);
}

TEST_F(IndexLibrary, MissingIndexLibraryEndsTheProcessOnlyWhenTextsAreNeeded) {
  InitializeOutLang();  // no report-text unit: nothing to do
  EXPECT_TRUE(shown_.empty());
  FinalizeOutLang();
  RegisterOutTextUnit("OBI_A_PAS", &base_a_);
  InitializeOutLang();
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_NE(shown_[0].find("Jazykové moduly výstupů jsou špatně nainstalovány - proveďte znovu "
                           "instalaci!"),
            std::string::npos);
  // The absent file is noticed before loading is tried: one message, one halt, and no load
  // recorded.
  EXPECT_EQ(halts_, 1);
  EXPECT_TRUE(loaded_.empty());
}

TEST_F(IndexLibrary, LibraryWithoutTheExportGivesAnEmptyIndex) {
  IndexFile();
  export_ = nullptr;
  // Without the export the index has no entries, which agrees with zero registered units, so it
  // counts as applied.
  InitializeOutLang();  // empty index, no unit: applied
  EXPECT_TRUE(IndexApplied());
  EXPECT_TRUE(shown_.empty());
}

TEST_F(ReportTexts, UnitNamesWrittenToAWideFileName) {
  RegisterOutTextUnit("OBI_A_PAS", &base_a_);
  // Joining an empty name leaves the folder path with a separator at its end, so the file name can
  // simply be appended.
  const std::u16string name = (dir_ / "").u16string() + u"index Ž.txt";
  WriteModIndexTableWide(name.c_str());
  std::ifstream f(dir_ / "index Ž.txt", std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  EXPECT_EQ(s.str(), "OBI_A_PAS\r\n");
}
