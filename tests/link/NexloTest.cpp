// The steel-design link library as the outside host meets it: registered with veltregsvr,
// created through its program id, starting the nine stand-in components, and reading and
// setting their report language; the order of every call is read from the stand-ins' log.

#include "ComCreate.h"
#include "Nexlo.h"
#include "Registry.h"

#include "../support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <optional>

namespace velt::nexlo::test {
namespace {

namespace fs = std::filesystem;
using registry::Registry;
using registry::RootKey;
using Log = std::vector<std::string>;

// What the first instance makes the components do with the language L.
Log Started(const std::string& lang) {
  Log log;
  for (int i = 1; i <= 9; ++i) {
    log.push_back("C" + std::to_string(i) + " created");
    log.push_back("C" + std::to_string(i) + " start");
  }
  for (const char* c : {"C5", "C6", "C9", "C8", "C4"}) log.push_back(std::string(c) + " language " + lang);
  return log;
}
Log Languages(const std::string& lang) {
  Log log;
  for (const char* c : {"C5", "C6", "C9", "C8", "C4"}) log.push_back(std::string(c) + " language " + lang);
  return log;
}
const Log kFreed = {"C9 freed", "C8 freed", "C4 freed", "C6 freed", "C5 freed",
                    "C7 freed", "C3 freed", "C2 freed", "C1 freed"};

class NexloHost : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "velt-nexlo-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    Keep("VELT_REGISTRY_DIR", (dir_ / "registry").string());
    Keep("VELT_MESSAGE_LOG", (dir_ / "messages.txt").string());
    ASSERT_EQ(RegSvr({std::string(VELT_BIN_DIR) + "/libNexlo.so", VELT_FAKES}), 0);
    fakes_ = dlopen(VELT_FAKES, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(fakes_, nullptr) << dlerror();
    log_ = reinterpret_cast<Log* (*)()>(dlsym(fakes_, "NexloFakeLog"))();
    fail_ = reinterpret_cast<void (*)(int, int)>(dlsym(fakes_, "NexloFakeFail"));
    com::CoInitialize();
  }
  void TearDown() override {
    com::CoUninitialize();
    if (fakes_) dlclose(fakes_);
    for (auto& [name, value] : kept_)
      value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    fs::remove_all(dir_);
  }
  void Keep(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    kept_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    setenv(name.c_str(), value.c_str(), 1);
  }
  int RegSvr(std::vector<std::string> args) {
    return velt::test::WaitChild(
        velt::test::StartChild(std::string(VELT_BIN_DIR) + "/veltregsvr", std::move(args), {}));
  }
  static void SetSettingsLanguage(const std::optional<std::string>& value) {
    Registry reg(RootKey::CurrentUser);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Velt", true));
    if (value)
      reg.WriteString("FeatOutLang", *value);
    else
      reg.DeleteValue("FeatOutLang");
  }
  // Creates the class as the host does, by its program id.
  static com::ComPtr<IVeltOutLang> Create(com::HRESULT* result = nullptr) {
    com::CLSID clsid;
    EXPECT_EQ(com::CLSIDFromProgID(kProgId, &clsid), com::S_OK);
    EXPECT_EQ(clsid, CLSID_VeltKestrinOcel4());
    com::ComPtr<IVeltKestrinOcel4> made;
    const com::HRESULT hr = com::CoCreateInstance(clsid, &made);
    if (result) *result = hr;
    return made.As<IVeltOutLang>();
  }
  static std::string Current(IVeltOutLang* lang) {
    std::u16string text = u"?";
    EXPECT_EQ(lang->GetAktLang(&text), com::S_OK);
    return std::string(text.begin(), text.end());
  }
  Log TakeLog() { return std::exchange(*log_, {}); }
  Log Messages() const { return velt::test::Lines(dir_ / "messages.txt"); }

  fs::path dir_;
  std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
  void* fakes_ = nullptr;
  Log* log_ = nullptr;
  void (*fail_)(int, int) = nullptr;
};

TEST_F(NexloHost, RegistersTheClassAndItsTypeLibrary) {
  auto value = [](const std::string& key, const std::string& name = "") -> std::optional<std::string> {
    Registry reg(RootKey::ClassesRoot);
    if (!reg.OpenKeyReadOnly(key)) return std::nullopt;
    return reg.ReadString(name);
  };
  const std::string cls = "\\CLSID\\{0C231154-F0E9-11D2-AC58-000000000000}";
  const std::string lib = "\\TypeLib\\{0C231151-F0E9-11D2-AC58-000000000000}\\1.0";
  const std::string intf = "\\Interface\\{0C231152-F0E9-11D2-AC58-000000000000}";
  EXPECT_EQ(value(cls), "VeltKestrinOcel Object");
  EXPECT_EQ(value(cls + "\\ProgID"), "Nexlo.VeltKestrinOcel4");
  EXPECT_EQ(value(cls + "\\TypeLib"), "{0C231151-F0E9-11D2-AC58-000000000000}");
  EXPECT_EQ(value(cls + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_TRUE(value(cls + "\\InprocServer32")->ends_with("/libNexlo.so"));
  EXPECT_EQ(value("\\Nexlo.VeltKestrinOcel4\\CLSID"), "{0C231154-F0E9-11D2-AC58-000000000000}");
  EXPECT_EQ(value(lib), "Nexlo Library");
  EXPECT_EQ(value(intf), "IVeltKestrinOcel4");
  EXPECT_EQ(value(intf, "HelpString"), "Dispatch interface for VeltKestrinOcel Object");
  EXPECT_EQ(value(intf + "\\TypeLib"), "{0C231151-F0E9-11D2-AC58-000000000000}");

  ASSERT_EQ(RegSvr({"/u", std::string(VELT_BIN_DIR) + "/libNexlo.so"}), 0);
  Registry reg(RootKey::ClassesRoot);
  EXPECT_FALSE(reg.KeyExists(cls));
  EXPECT_FALSE(reg.KeyExists("\\Nexlo.VeltKestrinOcel4"));
  EXPECT_FALSE(reg.KeyExists(lib));
  EXPECT_FALSE(reg.KeyExists(intf));
  com::CLSID clsid;
  EXPECT_EQ(com::CLSIDFromProgID(kProgId, &clsid), com::REGDB_E_CLASSNOTREG);
}

TEST_F(NexloHost, FirstInstanceStartsTheComponentsInTheSettingsLanguage) {
  struct Case {
    std::optional<std::string> stored;
    std::string sent;
  };
  const Case cases[] = {{std::nullopt, "cs"}, {"", "cs"}, {"   ", "cs"}, {" de ", "de"},
                        {"EN", "EN"}};
  for (const Case& c : cases) {
    SetSettingsLanguage(c.stored);
    {
      auto lang = Create();
      ASSERT_TRUE(lang);
      EXPECT_EQ(TakeLog(), Started(c.sent)) << c.sent;
      EXPECT_EQ(Current(lang.Get()), c.sent);
    }
    EXPECT_EQ(TakeLog(), kFreed);
    com::CoFreeUnusedLibraries();  // the next case loads the library afresh
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(NexloHost, DispatchInterfaceHasNoMembers) {
  com::ComPtr<IVeltKestrinOcel4> made;
  ASSERT_EQ(com::CoCreateInstance(CLSID_VeltKestrinOcel4(), &made), com::S_OK);
  auto dispatch = made.As<com::IDispatch>();
  ASSERT_TRUE(dispatch);
  std::uint32_t count = 7;
  EXPECT_EQ(dispatch->GetTypeInfoCount(&count), com::S_OK);
  EXPECT_EQ(count, 0u);
  const char16_t* names[] = {u"GetLang"};
  com::DISPID id = 0;
  EXPECT_EQ(dispatch->GetIDsOfNames(com::GUID_NULL, names, 1, 0, &id), com::DISP_E_UNKNOWNNAME);
  EXPECT_EQ(id, com::DISPID_UNKNOWN);
  EXPECT_EQ(dispatch->Invoke(1, com::GUID_NULL, 0, 1, nullptr, nullptr, nullptr, nullptr),
            com::DISP_E_MEMBERNOTFOUND);
  EXPECT_TRUE(made.As<IVeltOutLang>());
}

TEST_F(NexloHost, LanguageTableAndSetting) {
  auto lang = Create();
  ASSERT_TRUE(lang);
  TakeLog();
  std::int32_t count = 0;
  EXPECT_EQ(lang->GetLangCount(&count), com::S_OK);
  EXPECT_EQ(count, 5);
  const char* table[] = {"cs", "de", "en", "ru", "sk"};
  for (int i = 0; i < 5; ++i) {
    std::u16string text;
    EXPECT_EQ(lang->GetLang(i, &text), com::S_OK);
    EXPECT_EQ(std::string(text.begin(), text.end()), table[i]);
  }
  std::u16string text;
  EXPECT_TRUE(com::FAILED(lang->GetLang(5, &text)));
  EXPECT_TRUE(com::FAILED(lang->GetLang(-1, &text)));

  // A language of the table in any case is stored as given and sent on; so is the empty one.
  EXPECT_EQ(lang->SetAktLang(u"EN"), com::S_OK);
  EXPECT_EQ(Current(lang.Get()), "EN");
  EXPECT_EQ(TakeLog(), Languages("EN"));
  EXPECT_EQ(lang->SetAktLang(u""), com::S_OK);
  EXPECT_EQ(Current(lang.Get()), "");
  EXPECT_EQ(TakeLog(), Languages(""));
  EXPECT_EQ(lang->SetAktLang(u"sk"), com::S_OK);
  TakeLog();

  // Another is reported, and the language stays.
  EXPECT_EQ(lang->SetAktLang(u"fr"), com::S_OK);
  EXPECT_EQ(Current(lang.Get()), "sk");
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(Messages(), Log{"\tLanguage fr not available!"});
}

TEST_F(NexloHost, ComponentsLiveFromTheFirstInstanceToTheLast) {
  SetSettingsLanguage("ru");
  auto first = Create();
  ASSERT_TRUE(first);
  EXPECT_EQ(TakeLog(), Started("ru"));
  auto second = Create();
  ASSERT_TRUE(second);
  EXPECT_TRUE(TakeLog().empty()) << "a second instance creates nothing and sends no language";
  EXPECT_EQ(Current(second.Get()), "ru");

  // The language is the process's, whichever instance sets it.
  EXPECT_EQ(second->SetAktLang(u"de"), com::S_OK);
  EXPECT_EQ(Current(first.Get()), "de");
  EXPECT_EQ(TakeLog(), Languages("de"));

  first.Reset();
  EXPECT_TRUE(TakeLog().empty()) << "destroying the first of two keeps the components";
  second.Reset();
  EXPECT_EQ(TakeLog(), kFreed);
}

TEST_F(NexloHost, RefusingComponentFailsTheCreation) {
  // C6 refuses the language: the creation fails after C5 and C6 got it; the components are let
  // go again, and the next creation starts them afresh.
  fail_(6, 4);
  com::HRESULT hr = com::S_OK;
  EXPECT_FALSE(Create(&hr));
  EXPECT_TRUE(com::FAILED(hr));
  Log expected = Started("cs");
  expected.resize(18 + 2);
  expected.insert(expected.end(), kFreed.begin(), kFreed.end());
  EXPECT_EQ(TakeLog(), expected);

  // C4 refuses its start: C5 to C9 are never created.
  fail_(4, 3);
  EXPECT_FALSE(Create(&hr));
  EXPECT_TRUE(com::FAILED(hr));
  EXPECT_EQ(TakeLog(), (Log{"C1 created", "C1 start", "C2 created", "C2 start", "C3 created",
                            "C3 start", "C4 created", "C4 start", "C4 freed", "C3 freed",
                            "C2 freed", "C1 freed"}));

  fail_(0, 0);
  auto lang = Create();
  ASSERT_TRUE(lang);
  EXPECT_EQ(TakeLog(), Started("cs"));
  // Once the components run, a refusal of the language fails the call that sets it.
  fail_(9, 4);
  EXPECT_TRUE(com::FAILED(lang->SetAktLang(u"en")));
  EXPECT_EQ(TakeLog(), (Log{"C5 language en", "C6 language en", "C9 language en"}));
  fail_(0, 0);
}

// With "/DEBUG" on the host's command line every step is shown: run in a child process of this
// test program, whose command line carries the switch.
TEST_F(NexloHost, DebugSwitchTracesEveryStep) {
  if (const char* parent_log = std::getenv("NEXLO_TRACE_CHILD")) {
    setenv("VELT_MESSAGE_LOG", parent_log, 1);
    auto lang = Create();
    ASSERT_TRUE(lang);
    EXPECT_EQ(lang->SetAktLang(u"de"), com::S_OK);
    return;
  }
  const pid_t pid = velt::test::StartChild(
      fs::read_symlink("/proc/self/exe").string(),
      {"--gtest_filter=NexloHost.DebugSwitchTracesEveryStep", "/debug"},
      {{"NEXLO_TRACE_CHILD", (dir_ / "messages.txt").string()}});
  ASSERT_EQ(velt::test::WaitChild(pid), 0);
  const Log messages = Messages();
  ASSERT_GE(messages.size(), 4u);
  EXPECT_EQ(messages.front(), "Informace\tNexlo: Initialize");
  EXPECT_EQ(messages[1], "Informace\tNexlo: SetAktLang cs");
  EXPECT_EQ(messages[2], "\tAddRef, 1");
  EXPECT_NE(std::find(messages.begin(), messages.end(), "Informace\tNexlo: SetAktLang de"),
            messages.end());
  EXPECT_EQ(messages.back(), "Informace\tNexlo: Destroy");
  EXPECT_EQ(messages[messages.size() - 2], "\tRelease, 0");
}

}  // namespace
}  // namespace velt::nexlo::test
