#include "Pirell_Startup.h"

#include "KVInitExit.h"
#include "ModuleStatic.h"
#include "OutsideStartup.h"

namespace velt {

namespace {

struct BoltStartup : TOutsideEditorStartup<editors::IVeltBoltEditor> {
  BoltStartup() : TOutsideEditorStartup(editors::BoltEditorClassId(), "zadavač šroubů") {}
};
BoltStartup& Unit() { return ModuleStatic<BoltStartup>(); }

}  // namespace

void RegisterPirellStartup() {
  RegisterUnitProcs(PirellStartupInit, PirellStartupExit, "Pirell_Startup");
}
void PirellStartupInit() { Unit().Init(); }
void PirellStartupExit() { Unit().Exit(); }
editors::IVeltBoltEditor* GetBoltEditor() { return Unit().Get(); }

}  // namespace velt
