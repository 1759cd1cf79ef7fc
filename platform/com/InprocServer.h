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

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
inline std::string Utf16ToUtf8(const char16_t* text) {
  std::string out;
  for (const char16_t* p = text; *p; ++p) {
    char32_t c = *p;
    if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
      ++p;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace velt::com
