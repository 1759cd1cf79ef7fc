// The program registry: the entry a program module writes, its comparison with what is stored,
// the not-installed marking, and the reader's language choice and filtering.

#include "ByteFixture.h"
#include "ComCreate.h"
#include "ComObject.h"
#include "KVConnect.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "Registry.h"
#include "WRTransl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velt;
namespace fs = std::filesystem;
using registry::Registry;
using registry::RootKey;

namespace {

const char* const kClsid = "{FDD6D0AB-098E-11D3-AC84-004F4C05DC50}";
const char* const kPair = "{8FBD5F59-AE5B-11D2-ABEC-000000000000}";
// The path is built from the category's name, the id and the class id; this is category 2,
// "Profil1D", with id 0. The factory made by Factory() writes here.
const char* const kKey =
    "\\SOFTWARE\\Velt\\Profil1D\\0\\{FDD6D0AB-098E-11D3-AC84-004F4C05DC50}";

// A 2 x 2 icon: opaque red, transparent, opaque blue, green at alpha 0x80.
TModuleIcon SmallIcon() { return {2, 2, {0xFFFF0000u, 0x00000000u, 0xFF0000FFu, 0x8000FF00u}}; }

// The bitmap file of SmallIcon written out from the layout: file header, information header,
// then the rows from the bottom, blue-green-red, each padded to 4 bytes. Green at alpha 128 over
// white: (255*128 + 255*127) / 255 = 255 in green, (0*128 + 255*127) / 255 = 127 (rounded) in
// red and blue.
std::vector<std::uint8_t> SmallIconFile() {
  Bytes b;
  // The size 70 is 14 + 40 bytes of headers and 16 of pixels, which start at 54. A row is 2 * 3 =
  // 6 bytes, padded to 8.
  b.hex({'B', 'M'}).u32(70).u32(0).u32(54);
  b.u32(40).i32(2).i32(2).hex({1, 0, 24, 0}).u32(0).u32(16).i32(0).i32(0).u32(0).u32(0);
  b.hex({0xFF, 0x00, 0x00, 0x7F, 0xFF, 0x7F, 0, 0});  // bottom row: blue, light green
  b.hex({0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0});  // top row: red, white
  return b.data;
}

// Gives each test a registry store and a module directory of its own, answers questions about
// module versions and names from maps, and records message boxes instead of showing them.
class ProgramRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs that go on at the same time out of each other's
    // directories.
    dir_ = fs::temp_directory_path() /
           ("velt_connect_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "bin");
    // Stays empty when the variable was not set, in which case TearDown removes it again.
    if (const char* old = std::getenv("VELT_REGISTRY_DIR")) old_registry_ = old;
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    module_ = File("libIlvarmod.so", "4.0.0.5", {"Zirer", "VELT Zirer"});
    // The access functions answer which file the module is, what version a file has, with an empty
    // text for an unknown one, and how to load it. Loading gives null, so no real library is
    // opened.
    SetLanguageModuleAccess(
        {[this] { return module_; },
         [this](const std::string& f) { return versions_.count(f) ? versions_[f] : ""; },
         [](const std::string&) -> void* { return nullptr; }, [](void*) {}, {}});
    SetModuleNamesReader([this](const std::string& f) { return names_[f]; });
    SetModuleMainIcon(SmallIcon());
    // The default answer is returned at once, so no test waits for a user, and shown_ keeps the
    // requests in order.
    SetMessageBoxAnswerer([this](const TMessageRequest& r) {
      shown_.push_back(r);
      return DefaultMessageResult(r.buttons);
    });
  }
  void TearDown() override {
    ReleaseConnectFactories();
    // The functions installed by SetUp capture this fixture, so they must be gone before it is
    // destroyed.
    SetLanguageModuleAccess({});
    SetModuleNamesReader(nullptr);
    SetMessageBoxAnswerer(nullptr);
    if (old_registry_.empty()) unsetenv("VELT_REGISTRY_DIR");
    else setenv("VELT_REGISTRY_DIR", old_registry_.c_str(), 1);
    fs::remove_all(dir_);
  }
  // Makes a dummy file on disk and enters its version and names in the maps; the content "x" only
  // makes the file exist. Call it again under another name for a language module.
  std::string File(const std::string& name, const std::string& version, TModuleNames names) {
    const std::string p = (dir_ / "bin" / name).string();
    std::ofstream(p) << "x";
    versions_[p] = version;
    names_[p] = std::move(names);
    return p;
  }
  // Names and values are parallel lists of extra registry values. The defaults give category 2 and
  // id 0, which is the entry at kKey.
  TVeltConnectFactory* Factory(std::vector<std::string> names = {"RariruNaLinii"},
                               std::vector<std::string> values = {"1"}) {
    return new TVeltConnectFactory(2, 0, com::MakeGuid(kPair), com::MakeGuid(kClsid),
                                   std::move(names), std::move(values));
  }
  static std::string Str(const char* name, const std::string& key = kKey) {
    // Opened anew on each call, so it shows the store as it is now and not as an earlier reader
    // saw it.
    Registry reg(RootKey::LocalMachine);
    EXPECT_TRUE(reg.OpenKeyReadOnly(key)) << key;
    EXPECT_EQ(reg.GetDataType(name), registry::ValueType::String) << name;
    return reg.ReadString(name).value_or("<none>");
  }
  // Creates the key when needed and sets only the values given; others already there stay. The
  // ASSERT lines leave just this function, not the calling test.
  static void Put(const std::string& key, const std::map<std::string, std::string>& values) {
    Registry reg(RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKey(key, true));
    for (const auto& [name, value] : values) ASSERT_TRUE(reg.WriteString(name, value));
  }
  // Keeps the store file as it is now under a second name, so that a rewrite (a new file renamed
  // over it) can be told from no change by the file's identity.
  ino_t HoldStore() {
    const fs::path held = dir_ / ("held" + std::to_string(++holds_));
    // The link keeps the old file alive after a rename over it, so its inode number cannot be
    // given to the new file and an equal number really means no rewrite.
    fs::create_hard_link(registry::StoreFile(RootKey::LocalMachine), held);
    return Identity(held);
  }
  static ino_t Identity(const fs::path& file) {
    // The word struct is needed because the function of the same name hides the type.
    struct stat s {};
    ::stat(file.c_str(), &s);
    return s.st_ino;
  }
  static ino_t StoreIdentity() { return Identity(registry::StoreFile(RootKey::LocalMachine)); }
  int holds_ = 0;
  // Joins the application names in list order, so one string comparison checks content, order and
  // number.
  static std::string Names(const TVeltProgramList& list) {
    std::string text;
    for (const auto& p : list) text += p->AppName + ";";
    return text;
  }

  fs::path dir_;
  std::string old_registry_, module_;
  std::map<std::string, std::string> versions_;
  std::map<std::string, TModuleNames> names_;
  std::vector<TMessageRequest> shown_;
};

TEST_F(ProgramRegistry, RegistrationWritesTheWholeEntry) {
  File("libIlvarmod.CS", "4.0.0.5", {"Zirer CZ", "VELT \"Zirer\""});
  File("libIlvarmod.DE", "4.0.0.4", {"Zirer DE", "VELT Zirer DE"});  // another version
  File("libIlvarmod.EN", "4.0.0.5", {"ZirerEN", "VELT,Zirer"});
  Factory()->RegisterProgram();

  EXPECT_EQ(Str("ProductName"), "VELT Zirer");
  EXPECT_EQ(Str("AppName"), "Zirer");
  EXPECT_EQ(Str("PairID"), kPair);
  EXPECT_EQ(Str("Langs"), "cs,en");  // locale order, lower case
  // Entry n of this list and of LangsProduct belongs to language n of Langs. A blank or a comma
  // forces quotes, and a quote inside is doubled.
  EXPECT_EQ(Str("LangsApp"), "\"Zirer CZ\",ZirerEN");
  EXPECT_EQ(Str("LangsProduct"), "\"VELT \"\"Zirer\"\"\",\"VELT,Zirer\"");
  EXPECT_EQ(Str("Installed"), "1");
  EXPECT_EQ(Str("BitmapSize"), "70");
  EXPECT_EQ(Str("RariruNaLinii"), "1");
  Registry reg(RootKey::LocalMachine);
  ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
  EXPECT_EQ(reg.GetDataType("BitmapData"), registry::ValueType::Binary);
  EXPECT_EQ(reg.ReadBinary("BitmapData"), SmallIconFile());
  // The nine text values above and the picture make ten, so nothing unexpected was written.
  EXPECT_EQ(reg.GetValueNames().size(), 10u);
  EXPECT_TRUE(shown_.empty());
}

TEST_F(ProgramRegistry, AnEntryAppearsInOneChangeOfTheStore) {
  // Every change of the store writes a new file under a temporary name of its own and puts it in
  // place of the old one; a lister running at the same time must only ever find the entry whole,
  // so registering is one such change.
  fs::create_directories(dir_ / "registry");
  // Without the non-blocking flag the read in changes() would wait forever once the queue is
  // empty.
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  // Only creations are watched: a rewrite creates one temporary file, and the rename that follows
  // is a different event, so one change counts once.
  ASSERT_GE(inotify_add_watch(watch, (dir_ / "registry").c_str(), IN_CREATE), 0);
  // Empties the queue and counts the store files created since the last call. The lock file also
  // begins with HKLM. and is left out by name.
  auto changes = [&] {
    int count = 0;
    // The kernel writes event records straight into the buffer, so it needs their alignment before
    // the cast below.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
      for (char* p = buffer; p < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(p);
        const std::string name = event->len ? event->name : "";
        if (name.rfind("HKLM.", 0) == 0 && name != "HKLM.lock") ++count;
        // Records vary in length: the name after the fixed part takes len bytes, padding included.
        p += sizeof(inotify_event) + event->len;
      }
    return count;
  };
  TVeltConnectFactory* factory = Factory();
  factory->RegisterProgram();
  EXPECT_EQ(changes(), 1);
  EXPECT_EQ(Str("Installed"), "1");
  factory->UnregisterProgram();
  EXPECT_EQ(changes(), 1);
  // Category 3 and id 1 lead to a key nothing has written yet, so both the key and its value have
  // to arrive in the one change.
  auto* fresh = new TVeltConnectFactory(3, 1, com::GUID_NULL, com::MakeGuid(kPair));
  fresh->UnregisterProgram();  // a key that did not exist yet comes with its value
  EXPECT_EQ(changes(), 1);
  close(watch);
}

// RegisterProgram compares the stored entry with the one it would write and leaves the file alone
// when they agree. The cases spoil one value at a time, by another text or by removal, and the
// next registration must bring the entry back.
TEST_F(ProgramRegistry, UnchangedEntryIsNotWrittenAgainAndAnyDifferenceRewritesIt) {
  TVeltConnectFactory* factory = Factory();
  factory->RegisterProgram();
  const ino_t first = HoldStore();
  factory->RegisterProgram();
  EXPECT_EQ(StoreIdentity(), first);  // the store file was not replaced

  const struct {
    const char* name;
    const char* stored;  // nullptr: the value is removed
  } cases[] = {
      {"AppName", "zirer"},        {"ProductName", ""},         {"PairID", nullptr},
      {"Langs", "cs"},             {"Installed", "0"},          {"Installed", nullptr},
      {"Installed", "x"},          {"BitmapSize", "71"},        {"BitmapSize", nullptr},
      {"BitmapData", nullptr},     {"RariruNaLinii", "0"},      {"RariruNaLinii", nullptr},
  };
  for (const auto& c : cases) {
    {
      Registry reg(RootKey::LocalMachine);
      ASSERT_TRUE(reg.OpenKey(kKey, false));
      if (c.stored) reg.WriteString(c.name, c.stored);
      else reg.DeleteValue(c.name);
    }
    factory->RegisterProgram();
    EXPECT_EQ(Str("AppName"), "Zirer") << c.name;
    EXPECT_EQ(Str("PairID"), kPair) << c.name;
    EXPECT_EQ(Str("Installed"), "1") << c.name;
    EXPECT_EQ(Str("BitmapSize"), "70") << c.name;
    EXPECT_EQ(Str("RariruNaLinii"), "1") << c.name;
  }
  // A changed byte of the picture, and a changed icon alone.
  {
    Registry reg(RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKey(kKey, false));
    auto data = SmallIconFile();
    // Pixels start at 54 and a row has 6 colour bytes, so byte 60 is padding. The picture looks
    // the same, yet the change counts because the bytes themselves are compared.
    data[60] ^= 1;
    reg.WriteBinary("BitmapData", data);
  }
  factory->RegisterProgram();
  // This reader stays open across the next registration, and its last read must still see the new
  // picture.
  Registry reg(RootKey::LocalMachine);
  ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
  EXPECT_EQ(reg.ReadBinary("BitmapData"), SmallIconFile());
  // Nothing but the icon differs now, which must be enough to write the entry again.
  SetModuleMainIcon({1, 1, {0xFF000000u}});
  const ino_t before = HoldStore();
  factory->RegisterProgram();
  EXPECT_NE(StoreIdentity(), before);
  EXPECT_EQ(Str("BitmapSize"), "58");  // 54 + one row of 3 bytes padded to 4
  EXPECT_EQ(reg.ReadBinary("BitmapData")->size(), 58u);
}

TEST_F(ProgramRegistry, UnregisteringMarksTheEntryNotInstalled) {
  TVeltConnectFactory* factory = Factory();
  factory->RegisterProgram();
  factory->UnregisterProgram();
  EXPECT_EQ(Str("Installed"), "0");
  EXPECT_EQ(Str("AppName"), "Zirer");  // the rest of the entry stays

  // The arguments are the category, the ids to search and the required extra values. Entries
  // marked as not installed are listed as well; dropping them is left to RemoveNotInstalled.
  TVeltProgramList list = GetRegisteredPrograms(2, {0}, {});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->Installed, 0);
  EXPECT_EQ(list[0]->ClassID, com::MakeGuid(kClsid));
  EXPECT_EQ(list[0]->PairID, com::MakeGuid(kPair));
  ASSERT_NE(list[0]->Bitmap, nullptr);
  EXPECT_EQ(list[0]->Bitmap->Data, SmallIconFile());
  RemoveNotInstalled(list);
  EXPECT_TRUE(list.empty());

  // Unregistering a module that never registered leaves just the mark.
  auto* other = new TVeltConnectFactory(3, 1, com::GUID_NULL, com::MakeGuid(kPair));
  other->UnregisterProgram();
  Registry reg(RootKey::LocalMachine);
  ASSERT_TRUE(reg.OpenKeyReadOnly(other->KeyPath()));
  EXPECT_EQ(reg.GetValueNames(), std::vector<std::string>{"Installed"});
}

TEST_F(ProgramRegistry, AStoreThatCannotBeWrittenGivesTheWarning) {
  // The registry directory would lie beneath a regular file, so it cannot be created whatever
  // rights the test runs with.
  std::ofstream(dir_ / "plain") << "x";
  setenv("VELT_REGISTRY_DIR", (dir_ / "plain" / "registry").c_str(), 1);
  // The failure must not come out as an exception; the user gets one warning instead.
  Factory()->RegisterProgram();
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text, "Program is not properly registered - reinstall the program!");
  EXPECT_EQ(shown_[0].kind, mkWarning);
  EXPECT_EQ(shown_[0].buttons, mbOK);
}

// Values outside the standard set are a program's extras. One without extras passes any filter, as
// D does; one with extras needs a required name among them whose value is true.
TEST_F(ProgramRegistry, RequiredNamesFilterOnlyProgramsWithExtraValues) {
  const std::string base = "\\SOFTWARE\\Velt\\Profil1D\\0\\";
  Put(base + "{00000000-0000-0000-0000-00000000000A}",
      {{"AppName", "A"}, {"Installed", "1"}, {"RariruNaLinii", "1"}});
  Put(base + "{00000000-0000-0000-0000-00000000000B}",
      {{"AppName", "B"}, {"Installed", "1"}, {"RariruNaLinii", "0"}});
  Put(base + "{00000000-0000-0000-0000-00000000000C}",
      {{"AppName", "C"}, {"Installed", "1"}, {"Rariru", "1"}});
  // No extra values at all, so every filter below lets it through.
  Put(base + "{00000000-0000-0000-0000-00000000000D}", {{"AppName", "D"}, {"Installed", "1"}});
  // The two extras disagree: 256 is false as a boolean because only its lowest byte counts, and 1
  // is true.
  Put(base + "{00000000-0000-0000-0000-00000000000E}",
      {{"AppName", "E"}, {"Installed", "1"}, {"Rariru", "256"}, {"RariruNaLinii", "1"}});
  // Another id and another category are not looked at.
  Put("\\SOFTWARE\\Velt\\Profil1D\\1\\{00000000-0000-0000-0000-00000000000F}",
      {{"AppName", "F"}, {"Installed", "1"}});
  Put("\\SOFTWARE\\Velt\\Profil2D\\0\\{00000000-0000-0000-0000-000000000010}",
      {{"AppName", "G"}, {"Installed", "1"}});

  const struct {
    std::vector<std::string> required;
    const char* expected;
  } cases[] = {
      {{}, "A;B;C;D;E;"},
      {{"RariruNaLinii"}, "A;D;E;"},
      {{"Rariru"}, "C;D;"},  // E's "Rariru" 256 has a lowest byte of 0
      {{"rariru"}, "D;"},    // names compare exactly
      {{"Rariru", "RariruNaLinii"}, "A;C;D;"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Names(GetRegisteredPrograms(2, {0}, c.required)), c.expected);
  // Results follow the order of the ids passed in, so F from id 1 comes first; id 7 has no key and
  // is skipped without a message.
  EXPECT_EQ(Names(GetRegisteredPrograms(2, {1, 0, 7}, {})), "F;A;B;C;D;E;");
  EXPECT_TRUE(shown_.empty());

  TVeltProgramList list = GetRegisteredPrograms(2, {0}, {});
  // Index 4 is E, since the entries come back in the order of their class ids.
  ASSERT_EQ(list[4]->Values.size(), 2u);
  EXPECT_EQ(list[4]->Values[0]->Name, "Rariru");
  EXPECT_EQ(list[4]->Values[0]->AsInteger(), 256);
  EXPECT_FALSE(list[4]->Values[0]->AsBoolean());
  // D was stored with neither a pair nor a picture, which read as the null id and a null pointer.
  EXPECT_EQ(list[3]->PairID, com::GUID_NULL);
  EXPECT_EQ(list[3]->Bitmap, nullptr);
}

TEST_F(ProgramRegistry, DamagedEntriesAreReportedAndLeftOut) {
  const std::string base = "\\SOFTWARE\\Velt\\Daridovuv\\0\\";
  Put(base + "{00000000-0000-0000-0000-000000000001}",
      {{"AppName", "bad installed"}, {"Installed", "ano"}});
  Put(base + "{00000000-0000-0000-0000-000000000002}", {{"AppName", "no installed"}});
  // A key name that is no class id gives an entry without identity, so it is reported although its
  // values are in order.
  Put(base + "not a class id", {{"AppName", "bad key"}, {"Installed", "1"}});
  Put(base + "{00000000-0000-0000-0000-000000000003}",
      {{"AppName", "bad pair"}, {"Installed", "1"}, {"PairID", "{1234}"}});
  Put(base + "{00000000-0000-0000-0000-000000000004}",
      {{"AppName", "bad extra"}, {"Installed", "1"}, {"RariruNaLinii", "ano"}});
  Put(base + "{00000000-0000-0000-0000-000000000005}",
      {{"AppName", "bad picture"}, {"Installed", "1"}, {"BitmapSize", "70"}});
  {
    Registry reg(RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKey(base + "{00000000-0000-0000-0000-000000000005}", false));
    std::vector<std::uint8_t> data = SmallIconFile();
    // BitmapSize still says 70 while 60 bytes are there. A broken picture costs the entry only its
    // bitmap and gives no message, unlike the five damages above.
    data.resize(60);  // the pixels are cut off
    reg.WriteBinary("BitmapData", data);
  }

  // The remaining entry has no extra values and therefore passes the required name.
  TVeltProgramList list = GetRegisteredPrograms(0, {0}, {"RariruNaLinii"});
  EXPECT_EQ(Names(list), "bad picture;");
  EXPECT_EQ(list[0]->Bitmap, nullptr);
  ASSERT_EQ(shown_.size(), 5u);
  for (const auto& m : shown_) {
    EXPECT_EQ(m.text.rfind("Exception!!! ", 0), 0u) << m.text;
    EXPECT_EQ(m.kind, mkCustom);
  }
  EXPECT_NE(shown_[0].text.find("'ano' není platné celé číslo"), std::string::npos);
  // A category without a name in the table is an error of the caller, so it throws and shows no
  // message.
  EXPECT_THROW(GetRegisteredPrograms(6, {0}, {}), std::out_of_range);
}

// A host that only tells its language.
class LanguageHost final : public IVeltApplicationNew {
 public:
  std::string language;
  // COM expects the out pointer to be cleared when an interface is refused.
  HRESULT QueryInterface(const IID&, void** o) override { *o = nullptr; return com::E_NOINTERFACE; }
  // The host is a local variable of the test, so the counts are constants and Release deletes
  // nothing.
  com::ULONG AddRef() override { return 1; }
  com::ULONG Release() override { return 1; }
  HRESULT GetInstance(std::int32_t*) override { return com::E_NOTIMPL; }
  HRESULT GetClientCount(std::int32_t*) override { return com::E_NOTIMPL; }
  HRESULT GetClient(std::int32_t, IVeltModuleClient**) override { return com::E_NOTIMPL; }
  HRESULT RegisterClient(IUnknown*, std::int32_t*) override { return com::E_NOTIMPL; }
  HRESULT UnregisterClient(IUnknown*) override { return com::S_OK; }
  HRESULT RegisterService(const std::string&, IUnknown*) override { return com::E_NOTIMPL; }
  HRESULT UnregisterService(IUnknown*) override { return com::E_NOTIMPL; }
  HRESULT FindService(const std::string&, IUnknown**) override { return com::E_NOTIMPL; }
  HRESULT GetMainWindow(WindowHandle* w) override { *w = 0; return com::S_OK; }
  HRESULT SetMainWindow(WindowHandle) override { return com::E_NOTIMPL; }
  HRESULT GetRunMode(std::int32_t*) override { return com::E_NOTIMPL; }
  HRESULT SetRunMode(std::int32_t) override { return com::E_NOTIMPL; }
  HRESULT GetLanguage(std::string* s) override { *s = language; return com::S_OK; }
  HRESULT GetOutLanguage(std::string*) override { return com::E_NOTIMPL; }
  HRESULT SetOutLanguage(const std::string&) override { return com::E_NOTIMPL; }
  HRESULT GetTitle(std::string*) override { return com::E_NOTIMPL; }
  HRESULT SetTitle(const std::string&) override { return com::E_NOTIMPL; }
  HRESULT GetModuleFileName(std::string*) override { return com::E_NOTIMPL; }
  HRESULT SetModuleFileName(const std::string&) override { return com::E_NOTIMPL; }
  HRESULT GetProductText(std::string*) override { return com::E_NOTIMPL; }
  HRESULT SetProductText(const std::string&) override { return com::E_NOTIMPL; }
};

TEST_F(ProgramRegistry, TheHostsLanguageChoosesTheNames) {
  const std::string key = "\\SOFTWARE\\Velt\\Profil2D\\0\\{00000000-0000-0000-0000-000000000001}";
  const std::map<std::string, std::string> entry = {
      {"AppName", "Own"}, {"ProductName", "Own product"}, {"Installed", "1"},
      {"Langs", "cs,en"}, {"LangsApp", "\"Zirer CZ\",ZirerEN"},
      {"LangsProduct", "\"VELT \"\"Z\"\"\",\"VELT,EN\""}};
  Put(key, entry);
  // Lists the programs anew on each call, so a change of the host's language or of the store shows
  // up at once.
  auto names = [] {
    TVeltProgramList list = GetRegisteredPrograms(3, {0}, {});
    return list.empty() ? std::string("-") : list[0]->AppName + "|" + list[0]->ProductName;
  };
  // With no application set there is no language to look for, and the entry's own names are used.
  EXPECT_EQ(names(), "Own|Own product");  // no host

  LanguageHost host;
  // The module object has to be set up before VeltModule() can take the host.
  ModuleLoaded(nullptr);
  ASSERT_EQ(VeltModule()->SetApplication(&host), com::S_OK);
  const struct {
    const char* language;
    const char* langs;
    const char* expected;
  } cases[] = {
      {"cs", "cs,en", "Zirer CZ|VELT \"Z\""},
      {"EN", "cs,en", "ZirerEN|VELT,EN"},      // compared in lower case
      {"cs", "CS,en", "Zirer CZ|VELT \"Z\""},
      {"de", "cs,en", "Own|Own product"},      // not among them
      {"", "cs,en", "Own|Own product"},        // no language
      {"en", "cs,en,de", "Own|Own product"},   // lists of unequal length
      {"en", "", "Own|Own product"},
  };
  for (const auto& c : cases) {
    host.language = c.language;
    // Replaces only Langs; the two name lists keep their two items from the first Put.
    Put(key, {{"Langs", c.langs}});
    EXPECT_EQ(names(), c.expected) << c.language << " " << c.langs;
  }
  // The host is taken out before the module is unloaded and before the local variable ends, so
  // nothing is left pointing at it.
  VeltModule()->SetApplication(nullptr);
  ModuleUnloading();
}

TEST(CommaText, JoinQuotesWhatTheSplitWouldCut) {
  const struct {
    std::vector<std::string> items;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{"cs", "en"}, "cs,en"},
      {{""}, "\"\""},
      {{"a", "", "b"}, "a,\"\",b"},
      {{"a b", "c,d", "e\"f", "g\th"}, "\"a b\",\"c,d\",\"e\"\"f\",\"g\th\""},
      {{"Čeština"}, "Čeština"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommaTextJoin(c.items), c.text);
    // Splitting the joined text has to give back the same items, which is why blanks, tabs, commas
    // and quotes are enclosed in quotes.
    EXPECT_EQ(CommaTextSplit(c.text), c.items) << c.text;
  }
  // Reading also splits at blanks outside quotes and skips blanks around the commas.
  EXPECT_EQ(CommaTextSplit("  a b , c,"), (std::vector<std::string>{"a", "b", "c", ""}));
  // A quote left open runs to the end of the text and is not an error.
  EXPECT_EQ(CommaTextSplit("\"open"), std::vector<std::string>{"open"});
  EXPECT_EQ(CommaTextSplit("a,,b"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(BitmapFile, OnlyCompleteBitmapFilesAreLoaded) {
  auto ok = LoadBitmapFile(SmallIconFile());
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->Width, 2);
  EXPECT_EQ(ok->Height, 2);
  EXPECT_EQ(ok->BitCount, 24);
  // Writer and loader are held to the same hand-built bytes, including the pixel blended over
  // white.
  EXPECT_EQ(IconToBitmapFile(SmallIcon()), SmallIconFile());

  // An 8-bit picture with a two-colour palette, one row of 4 bytes.
  Bytes paletted;
  // 54 bytes of headers and two palette entries of 4 bytes put the pixels at 62; one row of 3
  // pixels padded to 4 bytes ends the file at 66.
  paletted.hex({'B', 'M'}).u32(66).u32(0).u32(62);
  // The height of -1 means one row stored from the top down, so a negative height is valid in
  // itself.
  paletted.u32(40).i32(3).i32(-1).hex({1, 0, 8, 0}).u32(0).u32(4).i32(0).i32(0).u32(2).u32(0);
  paletted.u32(0).u32(0xFFFFFF).hex({0, 1, 0, 0});
  EXPECT_NE(LoadBitmapFile(paletted.data), nullptr);

  // Overwrites bytes at one offset of a good file, so each case differs from a loadable picture in
  // a single field.
  auto broken = [](std::size_t at, std::vector<std::uint8_t> bytes) {
    auto data = SmallIconFile();
    std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(at));
    return data;
  };
  auto cut = SmallIconFile();
  cut.pop_back();
  auto palette_too_big = paletted.data;
  // Byte 46 is the colour count. Three entries would end at 54 + 12 = 66, past the pixel start at
  // 62.
  palette_too_big[46] = 3;  // three colours do not fit before the pixels
  const std::vector<std::vector<std::uint8_t>> bad = {
      {},
      cut,
      broken(0, {'M', 'B'}),
      broken(10, {0x50, 0, 0, 0}),        // pixels would start past the end
      broken(10, {0x20, 0, 0, 0}),        // pixels inside the headers
      broken(14, {12, 0, 0, 0}),          // an unknown information header
      broken(18, {0xFF, 0xFF, 0, 0}),     // 65535 wide: far more pixels than bytes
      broken(18, {0, 0, 0, 0x80}),        // negative width
      broken(22, {0, 0, 0, 0}),           // no rows
      broken(22, {0, 0, 0, 0x80}),        // the most negative height
      broken(26, {2, 0}),                 // planes
      broken(28, {7, 0}),                 // bits per pixel
      broken(30, {1, 0, 0, 0}),           // run-length compressed
      palette_too_big,
  };
  for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_EQ(LoadBitmapFile(bad[i]), nullptr) << i;
}

TEST_F(ProgramRegistry, TheModulesTableMakesItsFactories) {
  const auto clsid = com::MakeGuid(kClsid);
  // The answer is the number of factories made. The module is found by its bare name, so the
  // directory, the lib prefix and the .so ending do not matter.
  EXPECT_EQ(CreateConnectFactories("/opt/velt/bin/libIlvarmod.so", clsid), 1);
  ASSERT_EQ(ConnectFactories().size(), 1u);
  EXPECT_EQ(ConnectFactories()[0]->KeyPath(), kKey);
  EXPECT_EQ(ConnectFactories()[0]->PairId(), com::MakeGuid(kPair));
  ConnectFactories()[0]->RegisterProgram();
  EXPECT_EQ(Str("RariruNaLinii"), "1");

  EXPECT_EQ(CreateConnectFactories("Falvinmod", clsid), 2);
  // New factories are added behind the existing ones: index 0 is still the first module's, and 1
  // and 2 belong to this one.
  EXPECT_EQ(ConnectFactories()[1]->Category(), 3);
  EXPECT_EQ(ConnectFactories()[2]->Category(), 0);
  // A module without rows in the table gets no factories, and this is not an error.
  EXPECT_EQ(CreateConnectFactories("Pelvarmod", clsid), 0);
  EXPECT_EQ(CreateConnectFactories("Tormelmod", clsid), 1);
  EXPECT_EQ(FindProgramRegistrations("Tormelmod")[0]->Extras[0].first, std::string("Rariru"));
  EXPECT_EQ(FindProgramRegistrations("libKavrinmod.so").size(), 1u);

  // The writer's registration hooks run for every factory of the module.
  RegisterConnectFactories();
  // The name comes from the module file the fixture reports, not from the module name passed to
  // CreateConnectFactories. The factories share one class id and are told apart by their
  // category's key.
  EXPECT_EQ(Str("AppName", "\\SOFTWARE\\Velt\\Daridovuv\\0\\" + std::string(kClsid)), "Zirer");
  UnregisterConnectFactories();
  EXPECT_EQ(Str("Installed", "\\SOFTWARE\\Velt\\Profil2D\\0\\" + std::string(kClsid)), "0");

  // The factory makes no objects.
  void* object = &object;
  EXPECT_EQ(ConnectFactories()[0]->CreateInstance(nullptr, IUnknown::iid(), &object), com::S_OK);
  EXPECT_EQ(object, nullptr);

  try {
    // Two names against one value cannot be paired, so the constructor raises the internal error.
    Factory({"A", "B"}, {"1"});
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Interní chyba: KVConnect (2)");
  }
}

// A working COM object that offers IPersist but not IVeltDialogDriver, used to reach the refusal
// of the interface and not just a missing class.
class Plain final : public com::ComObject<Plain, com::IPersist> {
 public:
  HRESULT GetClassID(com::CLSID* c) override { *c = {}; return com::S_OK; }
};
class PlainFactory final : public com::ComObject<PlainFactory, com::IClassFactory> {
 public:
  HRESULT CreateInstance(IUnknown*, const IID& iid, void** o) override {
    // The local pointer gives up its reference on return, so after a refused interface no
    // reference to the object is left behind.
    com::ComPtr<Plain> made(new Plain);
    return made->QueryInterface(iid, o);
  }
  HRESULT LockServer(bool) override { return com::S_OK; }
};

TEST(ProgramConnection, AClassWithoutTheDialogInterfaceOrNotThereRaises) {
  TVeltProgram program;
  program.ClassID = com::MakeGuid("{00000000-0000-0000-0000-0000000000AB}");
  com::ComPtr<IVeltDialogDriver> driver;
  // Nothing is registered under this class id yet, so creation itself fails.
  EXPECT_THROW(program.CreateConnection(driver), com::ComError);
  const auto cookie = com::CoRegisterClassObject(
      program.ClassID, com::ComPtr<com::IClassFactory>(new PlainFactory).Get());
  try {
    program.CreateConnection(driver);
    FAIL();
  } catch (const com::ComError& e) {
    // The class is found now and its object is made, so the error comes from asking it for the
    // dialog interface.
    EXPECT_EQ(e.Code(), com::E_NOINTERFACE);
  }
  EXPECT_FALSE(driver);
  // The registration is process-wide, so it is withdrawn to keep later tests from finding this
  // class.
  com::CoRevokeClassObject(cookie);
}

}  // namespace
