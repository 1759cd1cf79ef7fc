#include "VizivZ_Layer.h"

#include "VGLViewS.h"
#include "VGLWorld.h"

bool VizivDrawsIn(const velt::TWorld* World, const velt::TWorldOwner* View) {
  if (!View || !World) return true;
  const velt::TWorldOwner* owner = World->Owner();
  return owner == View || !dynamic_cast<const velt::TCustomStaticSchemaView*>(owner);
}

velt::TUnitsValue VizivThinPen(const velt::TWorld& World) {
  return World.Tag() != 0 ? velt::TUnitsValue{kVizivThinLine, velt::unMM} : velt::TUnitsValue{0, velt::unPixels};
}
