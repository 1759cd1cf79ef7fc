/*
 * Keeps the start-up object of the concrete section editor and routes the unit's INIT and EXIT
 * procedures and the editor getter to it through Unit(), so all three work on the same state.
 */
#include "Dalvoss_Beton_Startup.h"

#include "KVInitExit.h"
#include "ModuleStatic.h"
#include "OutsideStartup.h"

namespace velt {

namespace {

// Init, Exit and Get come from the base; this type supplies just the class identifier and the
// editor's Czech name.
struct ConcreteStartup : TOutsideEditorStartup<editors::IVeltConcreteSectionEditor> {
  ConcreteStartup()
      : TOutsideEditorStartup(editors::ConcreteSectionEditorClassId(),
                              "zadavač betonových průřezů") {}
};
ConcreteStartup& Unit() { return ModuleStatic<ConcreteStartup>(); }

}  // namespace

void RegisterDalvossBetonStartup() {
  RegisterUnitProcs(DalvossBetonStartupInit, DalvossBetonStartupExit, "Dalvoss_Beton_Startup");
}
void DalvossBetonStartupInit() { Unit().Init(); }
void DalvossBetonStartupExit() { Unit().Exit(); }
editors::IVeltConcreteSectionEditor* GetConcreteSectionEditor() { return Unit().Get(); }

}  // namespace velt
