// libFuzzer entry of the finite-element document fuzzer (see BrenzoDocumentFuzz.h). The mesh
// generator and optimizer are compiled in; their class objects are registered in this process
// before the first input, as an installation registers the module.
#include "BrenzoDocumentFuzz.h"
#include "ComCreate.h"
#include "Meshvo.h"

extern "C" velt::com::HRESULT DllGetClassObject(const velt::com::CLSID* clsid, const velt::com::IID* iid,
                                                void** object);

namespace {

void RegisterGenerator() {
  static const bool done = [] {
    velt::com::CoInitialize();
    for (const velt::com::CLSID* clsid : {&velt::meshgen::CLSID_Velt2DGenerator(), &velt::meshgen::CLSID_VeltOptimizer()}) {
      void* factory = nullptr;
      if (DllGetClassObject(clsid, &velt::com::IClassFactory::iid(), &factory) == velt::com::S_OK)
        velt::com::CoRegisterClassObject(*clsid, static_cast<velt::com::IClassFactory*>(factory));
    }
    return true;
  }();
  (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RegisterGenerator();
  velt::fuzz::brenzo::OneInput(data, size);
  return 0;
}
