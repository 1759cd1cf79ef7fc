#pragma once
// What every in-process server module has in common: the count of its living objects and
// server locks that DllCanUnloadNow answers, a class factory that keeps it, the module's own path
// for registration, and the UTF-16 file names of its interfaces as UTF-8.

#include "ComCreate.h"
#include "ComObject.h"
#include "ComPtr.h"

#include <dlfcn.h>

#include <atomic>
#include <new>
#include <string>

namespace velt::com {

// Makes a new T for each request (no aggregation); Locks counts the server's locks. T counts its
// own living objects in the same counter.
template <class T, std::atomic<long>& Locks>
class CountingClassFactory final : public ComObject<CountingClassFactory<T, Locks>, IClassFactory> {
 public:
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    T* made = new (std::nothrow) T;
    if (!made) return E_OUTOFMEMORY;
    made->AddRef();
    HRESULT hr = made->QueryInterface(iid, object);
    made->Release();
    return hr;
  }
  HRESULT LockServer(bool lock) override {
    lock ? ++Locks : --Locks;
    return S_OK;
  }
};

// The class object of a module's one class.
template <class Factory>
HRESULT ServeClassObject(const CLSID& served, const CLSID* clsid, const IID* iid, void** object) {
  if (!clsid || !iid || !object) return E_POINTER;
  *object = nullptr;
  if (!(*clsid == served)) return CLASS_E_CLASSNOTAVAILABLE;
  ComPtr<IClassFactory> factory(new Factory);
  return factory->QueryInterface(*iid, object);
}

// The path of the module that holds this code (each module has its own copy: hidden visibility).
inline std::string ThisModulePath() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&ThisModulePath), &info) || !info.dli_fname) return {};
  return info.dli_fname;
}

// Writes the class key whole (removing what an older registration left) with both ProgIDs.
inline HRESULT RegisterThisModule(const CLSID& clsid, const char* description, const char* prog_id,
                                  const char* version_independent, const GUID& type_library) {
  std::string path = ThisModulePath();
  if (path.empty()) return E_FAIL;
  UnregisterInprocServer(clsid, prog_id, version_independent);
  return RegisterInprocServer(clsid, path, description, prog_id, "Apartment", version_independent,
                              GuidToString(type_library));
}


}  // namespace velt::com
