// The steel-design link library as an in-process server. While at least one instance of its
// class lives, the nine outside steel-design components stay created in the process; the first
// instance creates them and sends them the report language of the user's settings, the last one
// releases them. The host reads and sets the language through IVeltOutLang.
//
// Apartment threading: everything runs on the host's thread that created the instances; the
// process-wide state below is not locked.

#include "Nexlo.h"

#include "ComCreate.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "ModuleStatic.h"
#include "Registry.h"
#include "Utf16.h"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>

#define NEXLO_EXPORT extern "C" __attribute__((visibility("default")))

namespace velt::nexlo {

namespace {

using com::ULONG;

// Process-wide state. The components are plain pointers, released by the last instance or by
// the library's unload, never by a static destructor whose turn is unknown.
int g_instances = 0;
IVeltKomponenta* g_components[kComponentCount] = {};
std::u16string* g_language = nullptr;  // the current report language, made on first use
bool g_trace = false;
std::atomic<long> g_objects{0};
std::atomic<long> g_locks{0};

const char* const kLanguages[] = {"cs", "de", "en", "ru", "sk"};
constexpr int kLanguageCount = 5;
// The components that take the language, in the order they get it: C5, C6, C9, C8, C4.
constexpr int kLanguageOrder[] = {4, 5, 8, 7, 3};
// The order of release: C9, C8, C4, C6, C5, C7, C3, C2, C1.
constexpr int kReleaseOrder[] = {8, 7, 3, 5, 4, 6, 2, 1, 0};

std::u16string& Language() {
  if (!g_language) g_language = new std::u16string;
  return *g_language;
}

std::u16string Upper(std::u16string s) {
  for (char16_t& c : s)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return s;
}

void Trace(const std::string& text) {
  if (g_trace) AppMessageDlg(text, mkInformation, mbOK, 0, -1);
}

// The body of an interface method: its failure result instead of an exception, keeping the code
// of a component's failure.
template <class Body>
HRESULT Safe(Body body) {
  try {
    body();
    return com::S_OK;
  } catch (const com::ComError& e) {
    return e.Code();
  } catch (const std::exception&) {
    return com::E_UNEXPECTED;
  }
}

// The language of the user's settings; blanks at both ends are dropped, and none gives "cs".
std::u16string SettingsLanguage() {
  std::string value;
  registry::Registry reg(registry::RootKey::CurrentUser);
  if (reg.OpenKeyReadOnly("\\SOFTWARE\\Velt"))
    if (auto text = reg.ReadString("FeatOutLang")) value = *text;
  const auto first = value.find_first_not_of(" \t\r\n");
  value = first == std::string::npos
              ? std::string()
              : value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1);
  return value.empty() ? u"cs" : Utf8ToUtf16(value);
}

void ReleaseComponents() {
  for (int i : kReleaseOrder)
    if (IVeltKomponenta* c = std::exchange(g_components[i], nullptr)) c->Release();
}

void SetLanguage(const std::u16string& lang) {
  const std::u16string upper = Upper(lang);
  bool known = lang.empty();
  for (const char* entry : kLanguages)
    known = known || upper == Upper(Utf8ToUtf16(entry));
  if (known) {
    Language() = lang;
    for (int i : kLanguageOrder)
      if (g_components[i]) com::OleCheck(g_components[i]->SetOutLang(lang));
  } else {
    SystemMessageBox("", "Language " + Utf16ToUtf8(lang) + " not available!", 0x10);
  }
  Trace("Nexlo: SetAktLang " + Utf16ToUtf8(lang));
}

class TVeltKestrinOcel4 final
    : public com::ComObject<TVeltKestrinOcel4, com::NoMemberDispatch<IVeltKestrinOcel4>,
                            IVeltOutLang> {
  using Base = com::ComObject<TVeltKestrinOcel4, com::NoMemberDispatch<IVeltKestrinOcel4>,
                              IVeltOutLang>;

 public:
  TVeltKestrinOcel4() { ++g_objects; }
  ~TVeltKestrinOcel4() override {
    Trace("Nexlo: Destroy");
    if (counted_ && g_instances-- == 1) ReleaseComponents();
    --g_objects;
  }

  // Raises when a component cannot be created or refuses its start or the language; the
  // components this instance created are released again, so that a failed creation leaves the
  // process as it found it.
  void Initialize() {
    for (const std::string& arg : CommandLineArgs()) {
      std::string upper = arg;
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (upper == "/DEBUG") g_trace = true;
    }
    Trace("Nexlo: Initialize");
    if (g_instances == 0) {
      try {
        for (int i = 0; i < kComponentCount; ++i) {
          void* made = nullptr;
          com::OleCheck(com::CoCreateInstance(ComponentClass(i), nullptr, IVeltKomponenta::iid(), &made));
          g_components[i] = static_cast<IVeltKomponenta*>(made);
          com::OleCheck(g_components[i]->Initialize());
        }
        SetLanguage(SettingsLanguage());
      } catch (...) {
        ReleaseComponents();
        throw;
      }
    }
    ++g_instances;
    counted_ = true;
  }

  ULONG AddRef() override {
    const ULONG refs = Base::AddRef();
    ++trace_refs_;
    if (g_trace) SystemMessageBox("", "AddRef, " + std::to_string(trace_refs_), 0);
    return refs;
  }
  ULONG Release() override {
    --trace_refs_;
    if (g_trace) SystemMessageBox("", "Release, " + std::to_string(trace_refs_), 0);
    return Base::Release();  // may free this object: nothing of it is touched afterwards
  }

  HRESULT GetLangCount(std::int32_t* count) override {
    if (!count) return com::E_POINTER;
    *count = kLanguageCount;
    return com::S_OK;
  }
  HRESULT GetLang(std::int32_t index, std::u16string* lang) override {
    if (!lang) return com::E_POINTER;
    return Safe([&] {
      if (index < 0 || index >= kLanguageCount)
        throw std::out_of_range("language index " + std::to_string(index));
      *lang = Utf8ToUtf16(kLanguages[index]);
    });
  }
  HRESULT GetAktLang(std::u16string* lang) override {
    if (!lang) return com::E_POINTER;
    *lang = Language();
    return com::S_OK;
  }
  HRESULT SetAktLang(const std::u16string& lang) override {
    return Safe([&] { SetLanguage(lang); });
  }

 private:
  std::int32_t trace_refs_ = 0;
  bool counted_ = false;  // Initialize went through and the instance is counted
};

// The class object, a static object of the library; its references count as locks.
class Factory final : public com::IClassFactory {
 public:
  HRESULT QueryInterface(const com::IID& iid, void** object) override {
    if (!object) return com::E_POINTER;
    *object = nullptr;
    if (!(iid == IUnknown::iid() || iid == com::IClassFactory::iid())) return com::E_NOINTERFACE;
    *object = static_cast<com::IClassFactory*>(this);
    AddRef();
    return com::S_OK;
  }
  ULONG AddRef() override { return static_cast<ULONG>(++g_locks); }
  ULONG Release() override { return static_cast<ULONG>(--g_locks); }
  HRESULT CreateInstance(IUnknown* outer, const com::IID& iid, void** object) override {
    if (!object) return com::E_POINTER;
    *object = nullptr;
    if (outer) return com::CLASS_E_NOAGGREGATION;
    auto* made = new TVeltKestrinOcel4;
    HRESULT hr = Safe([&] { made->Initialize(); });
    if (com::FAILED(hr)) {
      delete made;  // no reference was handed out yet
      return hr;
    }
    made->AddRef();
    hr = made->QueryInterface(iid, object);
    made->Release();
    return hr;
  }
  HRESULT LockServer(bool lock) override {
    lock ? ++g_locks : --g_locks;
    return com::S_OK;
  }
};

Factory g_factory;

std::string ModulePath() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&ModulePath), &info) == 0 || !info.dli_fname) return {};
  return info.dli_fname;
}

std::string TypeLibKey() { return "\\TypeLib\\" + com::GuidToString(LIBID_Nexlo()); }
std::string InterfaceKey() { return "\\Interface\\" + com::GuidToString(IVeltKestrinOcel4::iid()); }

// The library's unload: what is still held is let go, then the servers it loaded, then its own
// module-wide objects.
__attribute__((destructor)) void NexloDetach() {
  ReleaseComponents();
  delete std::exchange(g_language, nullptr);
  com::CoFreeUnusedLibraries();
  FreeModuleStatics();
}

}  // namespace

}  // namespace velt::nexlo

using namespace velt;

NEXLO_EXPORT com::HRESULT DllGetClassObject(const com::CLSID* clsid, const com::IID* iid,
                                            void** object) {
  if (!clsid || !iid || !object) return com::E_POINTER;
  *object = nullptr;
  if (*clsid == nexlo::CLSID_VeltKestrinOcel4()) return nexlo::g_factory.QueryInterface(*iid, object);
  return com::CLASS_E_CLASSNOTAVAILABLE;
}

NEXLO_EXPORT com::HRESULT DllCanUnloadNow() {
  return nexlo::g_objects == 0 && nexlo::g_locks == 0 ? com::S_OK : com::S_FALSE;
}

NEXLO_EXPORT com::HRESULT DllRegisterServer() {
  const std::string path = nexlo::ModulePath();
  if (path.empty()) return com::E_FAIL;
  const std::string libid = com::GuidToString(nexlo::LIBID_Nexlo());
  com::HRESULT hr = com::RegisterInprocServer(nexlo::CLSID_VeltKestrinOcel4(), path,
                                              "VeltKestrinOcel Object", nexlo::kProgId,
                                              "Apartment", {}, libid);
  if (com::FAILED(hr)) return hr;
  registry::Registry reg(registry::RootKey::ClassesRoot);
  const std::string version = nexlo::TypeLibKey() + "\\1.0";
  const std::string folder = std::filesystem::path(path).parent_path().string();
  bool ok = reg.OpenKey(version, true) && reg.WriteString("", "Nexlo Library") &&
            reg.OpenKey(version + "\\0\\linux", true) && reg.WriteString("", path) &&
            reg.OpenKey(version + "\\FLAGS", true) && reg.WriteString("", "0") &&
            reg.OpenKey(version + "\\HELPDIR", true) && reg.WriteString("", folder);
  ok = ok && reg.OpenKey(nexlo::InterfaceKey(), true) &&
       reg.WriteString("", "IVeltKestrinOcel4") &&
       reg.WriteString("HelpString", "Dispatch interface for VeltKestrinOcel Object") &&
       reg.OpenKey(nexlo::InterfaceKey() + "\\TypeLib", true) && reg.WriteString("", libid) &&
       reg.WriteString("Version", "1.0");
  return ok ? com::S_OK : com::E_FAIL;
}

NEXLO_EXPORT com::HRESULT DllUnregisterServer() {
  com::UnregisterInprocServer(nexlo::CLSID_VeltKestrinOcel4(), nexlo::kProgId);
  registry::Registry reg(registry::RootKey::ClassesRoot);
  reg.DeleteKey(nexlo::TypeLibKey());
  reg.DeleteKey(nexlo::InterfaceKey());
  return com::S_OK;
}
