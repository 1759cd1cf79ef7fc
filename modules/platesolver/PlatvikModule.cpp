// The plate solver module as an in-process component server: the class VeltVavov, its class
// factory and the four server exports.

#include "InprocServer.h"
#include "PlateSolver.h"
#include "Utf16.h"

#include <atomic>
#include <cfenv>
#include <string>

#define PLATVIK_EXPORT extern "C" __attribute__((visibility("default")))

namespace velt::platesolver {
namespace {

using namespace velt::com;

std::atomic<long> g_locks{0};  // living objects and server locks

class VeltVavov final : public ComObject<VeltVavov, IVeltVavov> {
 public:
  VeltVavov() { ++g_locks; }
  ~VeltVavov() override { --g_locks; }

  std::int32_t VypocetFile(const char16_t* name) override {
    try {
      if (!name) return kRunRead;
      const std::string path = Utf16ToUtf8(name);
      // The analysis runs with floating-point traps masked, whatever the caller's setting.
      std::fenv_t saved;
      std::feholdexcept(&saved);
      const std::int32_t code = RunPlateFile(path, progress_);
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

using Factory = CountingClassFactory<VeltVavov, g_locks>;

const char kProgId[] = "VeltVavov.VeltVavov.1";
const char kVersionIndependentProgId[] = "VeltVavov.VeltVavov";

}  // namespace
}  // namespace velt::platesolver

using namespace velt::platesolver;

PLATVIK_EXPORT velt::com::HRESULT DllGetClassObject(const velt::com::CLSID* clsid,
                                                    const velt::com::IID* iid, void** object) {
  return velt::com::ServeClassObject<Factory>(CLSID_VeltVavov(), clsid, iid, object);
}

PLATVIK_EXPORT velt::com::HRESULT DllCanUnloadNow() {
  return g_locks.load() == 0 ? velt::com::S_OK : velt::com::S_FALSE;
}

PLATVIK_EXPORT velt::com::HRESULT DllRegisterServer() {
  return velt::com::RegisterThisModule(CLSID_VeltVavov(), "VeltVavov Class", kProgId,
                                       kVersionIndependentProgId, LIBID_PlatvikLib());
}

PLATVIK_EXPORT velt::com::HRESULT DllUnregisterServer() {
  return velt::com::UnregisterInprocServer(CLSID_VeltVavov(), kProgId, kVersionIndependentProgId);
}
