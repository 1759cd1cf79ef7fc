// The plate solver module as an in-process component server: the class VeltVavov, its class
// factory and the four server exports.

#include "ComCreate.h"
#include "ComObject.h"
#include "PlateSolver.h"

#include <dlfcn.h>

#include <atomic>
#include <cfenv>
#include <new>
#include <string>

#define PLATVIK_EXPORT extern "C" __attribute__((visibility("default")))

namespace velt::platesolver {
namespace {

using namespace velt::com;

std::atomic<long> g_locks{0};  // living objects and server locks

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(const char16_t* text) {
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

class VeltVavov final : public ComObject<VeltVavov, IVeltVavov> {
 public:
  VeltVavov() { ++g_locks; }
  ~VeltVavov() override { --g_locks; }

  std::int32_t VypocetFile(const char16_t* name) override {
    try {
      if (!name) return kRunRead;
      std::string path = ToUtf8(name);
      // The analysis runs with floating-point traps masked, whatever the caller's setting.
      std::fenv_t saved;
      std::feholdexcept(&saved);
      std::int32_t code = RunPlateFile(path, progress_);
      std::fesetenv(&saved);
      return code;
    } catch (...) {
      return kRunInternal;
    }
  }
  std::int32_t VypocetStream(com::IUnknown*) override { return 0; }
  // The progress object is the caller's: it is neither counted nor released here.
  IVavovVypProgress* get_Progress() override { return progress_; }
  void put_Progress(IVavovVypProgress* value) override { progress_ = value; }

 private:
  IVavovVypProgress* progress_ = nullptr;
};

class Factory final : public ComObject<Factory, IClassFactory> {
 public:
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    VeltVavov* made = new (std::nothrow) VeltVavov;
    if (!made) return E_OUTOFMEMORY;
    made->AddRef();
    HRESULT hr = made->QueryInterface(iid, object);
    made->Release();
    return hr;
  }
  HRESULT LockServer(bool lock) override {
    lock ? ++g_locks : --g_locks;
    return S_OK;
  }
};

const char kProgId[] = "VeltVavov.VeltVavov.1";
const char kVersionIndependentProgId[] = "VeltVavov.VeltVavov";
const char kDescription[] = "VeltVavov Class";

std::string ModulePath() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&ModulePath), &info) || !info.dli_fname) return {};
  return info.dli_fname;
}

}  // namespace
}  // namespace velt::platesolver

using namespace velt::platesolver;

PLATVIK_EXPORT velt::com::HRESULT DllGetClassObject(const velt::com::CLSID* clsid,
                                                    const velt::com::IID* iid, void** object) {
  if (!clsid || !iid || !object) return velt::com::E_POINTER;
  *object = nullptr;
  if (!(*clsid == CLSID_VeltVavov())) return velt::com::CLASS_E_CLASSNOTAVAILABLE;
  velt::com::ComPtr<velt::com::IClassFactory> factory(new Factory);
  return factory->QueryInterface(*iid, object);
}

PLATVIK_EXPORT velt::com::HRESULT DllCanUnloadNow() {
  return g_locks.load() == 0 ? velt::com::S_OK : velt::com::S_FALSE;
}

PLATVIK_EXPORT velt::com::HRESULT DllRegisterServer() {
  std::string path = ModulePath();
  if (path.empty()) return velt::com::E_FAIL;
  velt::com::UnregisterInprocServer(CLSID_VeltVavov(), kProgId, kVersionIndependentProgId);
  return velt::com::RegisterInprocServer(CLSID_VeltVavov(), path, kDescription, kProgId,
                                         "Apartment", kVersionIndependentProgId,
                                         velt::com::GuidToString(LIBID_PlatvikLib()));
}

PLATVIK_EXPORT velt::com::HRESULT DllUnregisterServer() {
  return velt::com::UnregisterInprocServer(CLSID_VeltVavov(), kProgId, kVersionIndependentProgId);
}
