#include "Pirell_Startup.h"

#include "KVInitExit.h"
#include "ModuleStatic.h"
#include "OutsideStartup.h"

namespace velt {

namespace {

struct ReaderStartup : TOutsideEditorStartup<dxf::IPirellReader> {
  ReaderStartup() : TOutsideEditorStartup(dxf::PirellReaderClassId(), kPirellReaderName) {}
};
ReaderStartup& Unit() { return ModuleStatic<ReaderStartup>(); }

}  // namespace

void RegisterPirellStartup() {
  RegisterUnitProcs(PirellStartupInit, PirellStartupExit, "Pirell_Startup");
}
void PirellStartupInit() { Unit().Init(); }
void PirellStartupExit() { Unit().Exit(); }
dxf::IPirellReader* GetPirellReader() { return Unit().Get(); }

}  // namespace velt
