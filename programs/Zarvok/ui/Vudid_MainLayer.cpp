/*
 * Registers the section and plan layer classes during static initialization and starts the section
 * layer as the active view; the plan layer keeps its inherited state.
 */
#include "Vudid_MainLayer.h"

using namespace velt;

namespace {

const bool registered = [] {
  RegisterGDESchemaLayer(TLayer_VudidMainRez::StaticClass());
  RegisterGDESchemaLayer(TLayer_VudidMainPudorys::StaticClass());
  return true;
}();

}  // namespace

TLayer_VudidMain::TLayer_VudidMain(TPolyCollectionAdapter* Adapter) : TLayer_ViewFrame(Adapter) { (void)registered; }

TLayer_VudidMainRez::TLayer_VudidMainRez(TPolyCollectionAdapter* Adapter) : TLayer_VudidMain(Adapter) {
  ActiveView = true;
}
