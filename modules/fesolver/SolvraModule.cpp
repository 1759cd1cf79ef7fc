// The solver module as an in-process component server: the class VeltBrenzo, its class factory
// and the four server exports.

#include "InprocServer.h"
#include "SolverMain.h"
#include "Utf16.h"

#include <cfenv>
#include <mutex>
#include <new>
#include <optional>
#include <string>

#define SOLVRA_EXPORT extern "C" __attribute__((visibility("default")))

namespace velt::fesolver {
namespace {

using namespace velt::com;

std::atomic<long> g_locks{0};  // living objects and server locks

// Runs of several objects share the module's analysis state: they take turns.
std::mutex& RunLock() {
  static std::mutex lock;
  return lock;
}

class VeltBrenzo final : public ComObject<VeltBrenzo, IVeltBrenzo> {
 public:
  // The count covers the object from construction to destruction, so DllCanUnloadNow answers
  // S_FALSE while one lives.
  VeltBrenzo() { ++g_locks; }
  ~VeltBrenzo() override { --g_locks; }

  HRESULT Calculate_01(const char16_t* input, const char16_t* output, IBrenzoProgressInfo* progress,
                       std::int32_t* result) override {
    // An optional keeps a null name apart from an empty one: null reaches SolverMain as null, an
    // empty string as an empty string.
    std::optional<std::string> in, out;
    try {
      if (input) in = Utf16ToUtf8(input);
      if (output) out = Utf16ToUtf8(output);
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    }
    // Taken after the name conversion and held to the return, so a second caller waits here until
    // the first run has finished.
    std::lock_guard guard(RunLock());
    // The analysis runs with floating-point traps masked, whatever the caller's setting.
    std::fenv_t saved;
    // Saves the caller's floating-point environment and clears the exception flags as well;
    // fesetenv below puts the saved state back, so flags raised by the analysis do not reach the
    // caller.
    std::feholdexcept(&saved);
    std::int32_t code = SolverMain(in ? in->c_str() : nullptr, out ? out->c_str() : nullptr,
                                   &break_flag_, progress);
    std::fesetenv(&saved);
    // The call itself succeeds even when the analysis does not: a code such as 2 is seen only
    // through result, which may be null.
    if (result) *result = code;
    return S_OK;
  }
  HRESULT get_BreakFlag(std::int32_t* value) override {
    if (!value) return E_POINTER;
    *value = break_flag_.load();
    return S_OK;
  }
  HRESULT put_BreakFlag(std::int32_t value) override {
    // Takes no run lock, so another thread can set the flag while Calculate_01 is running; the
    // drivers read it through the pointer passed to SolverMain. The value stays until the next
    // put.
    break_flag_.store(value);
    return S_OK;
  }

 private:
  BreakFlag break_flag_{0};
};

using Factory = CountingClassFactory<VeltBrenzo, g_locks>;

const char kProgId[] = "Solvra.VeltBrenzo.1";
const char kVersionIndependentProgId[] = "Solvra.VeltBrenzo";
const char kDescription[] = "VeltBrenzo Class";

}  // namespace
}  // namespace velt::fesolver

using namespace velt::fesolver;

SOLVRA_EXPORT velt::com::HRESULT DllGetClassObject(const velt::com::CLSID* clsid,
                                                   const velt::com::IID* iid, void** object) {
  return velt::com::ServeClassObject<Factory>(CLSID_VeltBrenzo(), clsid, iid, object);
}

SOLVRA_EXPORT velt::com::HRESULT DllCanUnloadNow() {
  return g_locks.load() == 0 ? velt::com::S_OK : velt::com::S_FALSE;
}

SOLVRA_EXPORT velt::com::HRESULT DllRegisterServer() {
  return velt::com::RegisterThisModule(CLSID_VeltBrenzo(), kDescription, kProgId,
                                       kVersionIndependentProgId, LIBID_SolvraLib());
}

SOLVRA_EXPORT velt::com::HRESULT DllUnregisterServer() {
  return velt::com::UnregisterInprocServer(CLSID_VeltBrenzo(), kProgId, kVersionIndependentProgId);
}
