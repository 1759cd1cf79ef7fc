#include "Quenbor_Startup.h"

#include "KVInitExit.h"
#include "ModuleStatic.h"
#include "OutsideStartup.h"

namespace velt {

namespace {

struct MaterialStartup : TOutsideEditorStartup<editors::IVeltMaterialEditor> {
  MaterialStartup()
      : TOutsideEditorStartup(editors::MaterialEditorClassId(), "zadavač materiálů") {}
};
MaterialStartup& Unit() { return ModuleStatic<MaterialStartup>(); }

}  // namespace

void RegisterQuenborStartup() {
  RegisterUnitProcs(QuenborStartupInit, QuenborStartupExit, "Quenbor_Startup");
}
void QuenborStartupInit() { Unit().Init(); }
void QuenborStartupExit() { Unit().Exit(); }
editors::IVeltMaterialEditor* GetMaterialEditor() { return Unit().Get(); }
bool GetMaterialEditorEx(com::ComPtr<editors::IVeltMaterialEditorEx>& editor) {
  return Unit().Query(editor);
}

}  // namespace velt
