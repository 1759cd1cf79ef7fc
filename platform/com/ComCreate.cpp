#include "ComCreate.h"

#include "ModuleStatic.h"
#include "Registry.h"

#include <dlfcn.h>
#include <map>
#include <mutex>
#include <vector>

namespace velt::com {

namespace {
struct LoadedServer {
  std::string path;
  void* handle = nullptr;
};

// Set when a module frees its class table as its last act. Static destructors that run after
// that (registrations revoking their classes) must not touch the table; a plain bool stays
// readable during static destruction.
bool g_table_gone = false;

struct ClassTable {
  ClassTable() { g_table_gone = false; }
  // Classes still registered when the table goes are released with it.
  ~ClassTable() {
    g_table_gone = true;
    for (auto& entry : entries) entry.second.second->Release();
  }
  std::recursive_mutex lock;
  std::map<ULONG, std::pair<CLSID, IClassFactory*>> entries;
  ULONG next_cookie = 1;
  ServerLocator locator;
  int apartments = 0;
  std::vector<LoadedServer> servers;  // in loading order
  std::vector<std::pair<IID, CLSID>> stored;
};

ClassTable& Table() {
  return ModuleStatic<ClassTable>();
}

std::string ClassKey(const CLSID& clsid) { return "\\CLSID\\" + GuidToString(clsid); }
}  // namespace

HRESULT CoInitialize() {
  auto& t = Table();
  std::lock_guard guard(t.lock);
  return t.apartments++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize() {
  {
    auto& t = Table();
    std::lock_guard guard(t.lock);
    if (t.apartments == 0 || --t.apartments > 0) return;
  }
  CoFreeUnusedLibraries();
}

void CoFreeUnusedLibraries() {
  std::vector<LoadedServer> servers;
  {
    auto& t = Table();
    std::lock_guard guard(t.lock);
    servers.swap(t.servers);
  }
  // Last loaded first, so that a server that loaded another is asked before the one it uses.
  std::vector<LoadedServer> kept;
  for (auto it = servers.rbegin(); it != servers.rend(); ++it) {
    auto can_unload = reinterpret_cast<DllCanUnloadNowProc>(dlsym(it->handle, "DllCanUnloadNow"));
    if (can_unload && can_unload() == S_OK)
      dlclose(it->handle);
    else
      kept.insert(kept.begin(), *it);
  }
  auto& t = Table();
  std::lock_guard guard(t.lock);
  t.servers.insert(t.servers.begin(), kept.begin(), kept.end());
}

ULONG CoRegisterClassObject(const CLSID& clsid, IClassFactory* factory) {
  if (g_table_gone) return 0;
  auto& t = Table();
  std::lock_guard guard(t.lock);
  factory->AddRef();
  ULONG cookie = t.next_cookie++;
  t.entries[cookie] = {clsid, factory};
  return cookie;
}

void CoRevokeClassObject(ULONG cookie) {
  if (g_table_gone) return;
  IClassFactory* factory = nullptr;
  {
    auto& t = Table();
    std::lock_guard guard(t.lock);
    auto it = t.entries.find(cookie);
    if (it == t.entries.end()) return;
    factory = it->second.second;
    t.entries.erase(it);
  }
  factory->Release();
}

void SetServerLocator(ServerLocator locator) {
  auto& t = Table();
  std::lock_guard guard(t.lock);
  t.locator = std::move(locator);
}

HRESULT GetInprocServerClassObject(const CLSID& clsid, const IID& iid, void** object) {
  registry::Registry reg(registry::RootKey::ClassesRoot);
  if (!reg.OpenKeyReadOnly(ClassKey(clsid) + "\\InprocServer32")) return REGDB_E_CLASSNOTREG;
  auto path = reg.ReadString("");
  if (!path || path->empty()) return REGDB_E_CLASSNOTREG;
  // The apartment is the thread's, started by the launcher; a program module's own copy of this
  // layer creates objects in it without starting one of its own.
  auto& t = Table();

  void* handle = nullptr;
  {
    std::lock_guard guard(t.lock);
    for (auto& s : t.servers)
      if (s.path == *path) handle = s.handle;
  }
  if (!handle) {
    // Loading runs the library's own start-up (its units register, its module object joins
    // the host), which may create objects in turn: no lock is held here.
    handle = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return CO_E_DLLNOTFOUND;
    std::lock_guard guard(t.lock);
    bool known = false;
    for (auto& s : t.servers) known = known || s.handle == handle;
    if (known)
      dlclose(handle);  // a nested creation loaded it meanwhile; keep one reference
    else
      t.servers.push_back({*path, handle});
  }
  auto get = reinterpret_cast<DllGetClassObjectProc>(dlsym(handle, "DllGetClassObject"));
  if (!get) return CO_E_ERRORINDLL;
  return get(&clsid, &iid, object);
}

HRESULT RegisterInprocServer(const CLSID& clsid, const std::string& library_path,
                             const std::string& description, const std::string& prog_id,
                             const std::string& threading_model,
                             const std::string& version_independent_prog_id,
                             const std::string& type_lib) {
  registry::Registry reg(registry::RootKey::ClassesRoot);
  bool ok = reg.OpenKey(ClassKey(clsid), true) && reg.WriteString("", description);
  ok = ok && reg.OpenKey(ClassKey(clsid) + "\\InprocServer32", true) &&
       reg.WriteString("", library_path) && reg.WriteString("ThreadingModel", threading_model);
  if (ok && !prog_id.empty()) {
    ok = reg.OpenKey(ClassKey(clsid) + "\\ProgID", true) && reg.WriteString("", prog_id) &&
         reg.OpenKey("\\" + prog_id, true) && reg.WriteString("", description) &&
         reg.OpenKey("\\" + prog_id + "\\CLSID", true) && reg.WriteString("", GuidToString(clsid));
  }
  const std::string& vi = version_independent_prog_id;
  if (ok && !vi.empty()) {
    ok = reg.OpenKey(ClassKey(clsid) + "\\VersionIndependentProgID", true) &&
         reg.WriteString("", vi) && reg.OpenKey("\\" + vi, true) &&
         reg.WriteString("", description) && reg.OpenKey("\\" + vi + "\\CLSID", true) &&
         reg.WriteString("", GuidToString(clsid));
    if (ok && !prog_id.empty())
      ok = reg.OpenKey("\\" + vi + "\\CurVer", true) && reg.WriteString("", prog_id);
  }
  if (ok && !type_lib.empty())
    ok = reg.OpenKey(ClassKey(clsid) + "\\TypeLib", true) && reg.WriteString("", type_lib);
  return ok ? S_OK : E_FAIL;
}

HRESULT UnregisterInprocServer(const CLSID& clsid, const std::string& prog_id,
                               const std::string& version_independent_prog_id) {
  registry::Registry reg(registry::RootKey::ClassesRoot);
  reg.DeleteKey(ClassKey(clsid));
  if (!prog_id.empty()) reg.DeleteKey("\\" + prog_id);
  if (!version_independent_prog_id.empty()) reg.DeleteKey("\\" + version_independent_prog_id);
  return S_OK;
}

void RegisterStoredClass(const IID& iid, const CLSID& clsid) {
  auto& t = Table();
  std::lock_guard guard(t.lock);
  if (!IsStoredClass(iid, clsid)) t.stored.emplace_back(iid, clsid);
}

bool IsStoredClass(const IID& iid, const CLSID& clsid) {
  auto& t = Table();
  std::lock_guard guard(t.lock);
  for (const auto& [i, c] : t.stored)
    if (i == iid && c == clsid) return true;
  return false;
}

HRESULT CLSIDFromProgID(const std::string& prog_id, CLSID* clsid) {
  if (!clsid) return E_POINTER;
  *clsid = GUID_NULL;
  registry::Registry reg(registry::RootKey::ClassesRoot);
  if (prog_id.empty() || prog_id.find('\\') != std::string::npos ||
      !reg.OpenKeyReadOnly("\\" + prog_id + "\\CLSID"))
    return REGDB_E_CLASSNOTREG;
  const auto text = reg.ReadString("");
  const auto id = text ? StringToGuid(*text) : std::nullopt;
  if (!id) return REGDB_E_CLASSNOTREG;
  *clsid = *id;
  return S_OK;
}

HRESULT CoGetClassObject(const CLSID& clsid, const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  ServerLocator locator;
  {
    auto& t = Table();
    std::lock_guard guard(t.lock);
    for (auto& [cookie, entry] : t.entries)
      if (entry.first == clsid) return entry.second->QueryInterface(iid, object);
    locator = t.locator;
  }
  if (!locator) return GetInprocServerClassObject(clsid, iid, object);
  return locator(clsid, iid, object);
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  ComPtr<IClassFactory> factory;
  HRESULT hr = CoGetClassObject(clsid, IClassFactory::iid(), factory.PutVoid());
  if (FAILED(hr)) return hr;
  return factory->CreateInstance(outer, iid, object);
}

}  // namespace velt::com
