#include "ComCreate.h"

#include <map>
#include <mutex>

namespace velt::com {

namespace {
struct ClassTable {
  std::mutex lock;
  std::map<ULONG, std::pair<CLSID, IClassFactory*>> entries;
  ULONG next_cookie = 1;
  ServerLocator locator;
};

ClassTable& Table() {
  static ClassTable table;
  return table;
}
}  // namespace

ULONG CoRegisterClassObject(const CLSID& clsid, IClassFactory* factory) {
  auto& t = Table();
  std::lock_guard guard(t.lock);
  factory->AddRef();
  ULONG cookie = t.next_cookie++;
  t.entries[cookie] = {clsid, factory};
  return cookie;
}

void CoRevokeClassObject(ULONG cookie) {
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
  if (!locator) return REGDB_E_CLASSNOTREG;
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
