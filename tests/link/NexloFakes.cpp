// Stand-ins for the nine outside steel-design components: an in-process server registered under
// their class ids whose objects record, in one log of the library, their creation, their start,
// the languages they receive and their end. A component can be told to refuse a call.

#include "ComCreate.h"
#include "ComObject.h"
#include "Nexlo.h"

#include <dlfcn.h>
#include <string>
#include <vector>

#define FAKES_EXPORT extern "C" __attribute__((visibility("default")))

namespace velt::nexlo::fakes {
namespace {

std::vector<std::string> g_log;
int g_objects = 0;
int g_fail_component = 0, g_fail_slot = 0;

std::string Name(int index) { return "C" + std::to_string(index + 1); }

class Component final : public com::ComObject<Component, IVeltKomponenta> {
 public:
  explicit Component(int index) : index_(index) {
    ++g_objects;
    g_log.push_back(Name(index_) + " created");
  }
  ~Component() override {
    g_log.push_back(Name(index_) + " freed");
    --g_objects;
  }
  HRESULT Initialize() override {
    g_log.push_back(Name(index_) + " start");
    return Refuses(3) ? com::E_FAIL : com::S_OK;
  }
  HRESULT SetOutLang(const std::u16string& lang) override {
    g_log.push_back(Name(index_) + " language " + std::string(lang.begin(), lang.end()));
    return Refuses(4) ? com::E_ABORT : com::S_OK;
  }

 private:
  bool Refuses(int slot) const { return g_fail_component == index_ + 1 && g_fail_slot == slot; }
  int index_;
};

class Factory final : public com::ComObject<Factory, com::IClassFactory> {
 public:
  explicit Factory(int index) : index_(index) {}
  HRESULT CreateInstance(IUnknown* outer, const com::IID& iid, void** object) override {
    if (!object) return com::E_POINTER;
    *object = nullptr;
    if (outer) return com::CLASS_E_NOAGGREGATION;
    com::ComPtr<Component> made(new Component(index_));
    return made->QueryInterface(iid, object);
  }
  HRESULT LockServer(bool) override { return com::S_OK; }

 private:
  int index_;
};

std::string ModulePath() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&ModulePath), &info) == 0 || !info.dli_fname) return {};
  return info.dli_fname;
}

}  // namespace
}  // namespace velt::nexlo::fakes

using namespace velt;
using namespace velt::nexlo::fakes;

FAKES_EXPORT std::vector<std::string>* NexloFakeLog() { return &g_log; }
// Component 1 to 9 answers a failure from slot 3 (its start) or 4 (the language); 0 clears.
FAKES_EXPORT void NexloFakeFail(int component, int slot) {
  g_fail_component = component;
  g_fail_slot = slot;
}

FAKES_EXPORT com::HRESULT DllGetClassObject(const com::CLSID* clsid, const com::IID* iid,
                                            void** object) {
  if (!clsid || !iid || !object) return com::E_POINTER;
  *object = nullptr;
  for (int i = 0; i < nexlo::kComponentCount; ++i)
    if (*clsid == nexlo::ComponentClass(i)) {
      com::ComPtr<Factory> factory(new Factory(i));
      return factory->QueryInterface(*iid, object);
    }
  return com::CLASS_E_CLASSNOTAVAILABLE;
}

FAKES_EXPORT com::HRESULT DllCanUnloadNow() { return g_objects == 0 ? com::S_OK : com::S_FALSE; }

FAKES_EXPORT com::HRESULT DllRegisterServer() {
  for (int i = 0; i < nexlo::kComponentCount; ++i) {
    const com::HRESULT hr = com::RegisterInprocServer(
        nexlo::ComponentClass(i), ModulePath(), "Steel component " + Name(i), "", "Apartment");
    if (com::FAILED(hr)) return hr;
  }
  return com::S_OK;
}

FAKES_EXPORT com::HRESULT DllUnregisterServer() {
  for (int i = 0; i < nexlo::kComponentCount; ++i)
    com::UnregisterInprocServer(nexlo::ComponentClass(i), "");
  return com::S_OK;
}
