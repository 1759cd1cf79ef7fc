/*
 * Registers and sets up two layers that report no items; their constructors add mouse attributes
 * to the inherited ones, and the mesh points layer also gets its settings and a user mode.
 */
#include "Brenzo_LayerBodySite.h"

#include "GDESchem.h"

namespace velt::brenzo {

namespace {

// Runs during static initialisation, so both classes are registered without any call from
// elsewhere.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_BodySite::StaticClass());
  RegisterGDESchemaLayer(TLayer_PodepreniGener::StaticClass());
  return true;
}();

}  // namespace

TLayer_BodySite::TLayer_BodySite(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniBodySite>()) {
  (void)unitStarted;
  SetItemClass(icNodes);
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
  Mode = UserModes().Add();
}

TLayer_PodepreniGener::TLayer_PodepreniGener(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  (void)unitStarted;
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
}

}  // namespace velt::brenzo
