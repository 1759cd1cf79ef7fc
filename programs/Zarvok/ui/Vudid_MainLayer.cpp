#include "Vudid_MainLayer.h"

#include "GDEAdmin.h"
#include "VGLWorld.h"

using namespace velt;

namespace {

const bool registered = [] {
  RegisterGDESchemaLayer(TLayer_VudidMainRez::StaticClass());
  RegisterGDESchemaLayer(TLayer_VudidMainPudorys::StaticClass());
  return true;
}();

}  // namespace

TLayer_VudidMain::TLayer_VudidMain(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  (void)registered;
  // The frame follows the view's area and must not count toward the drawing's extent.
  SetAttributes(Attributes() & ~laAutoGetExtent);
}

TLayer_VudidMainRez::TLayer_VudidMainRez(TPolyCollectionAdapter* Adapter) : TLayer_VudidMain(Adapter) {
  ActiveView = true;
}

void TLayer_VudidMain::ItemDraw(TWorld* World, std::int32_t, const TXYRect&) {
  if (World->Tag() != 0 || (Admin && Admin->Panning())) return;
  const TColor paper = World->GetPaperColor();
  TColor pen = paper;
  if (ActiveView) {
    if (Other) Other->ActiveView = false;
    pen = paper == 0xFFFFFF ? TColor(0x000000) : TColor(0xFFFFFF);
  }
  World->SetPenStyle(psSolid);
  World->SetBrushStyle(bsClear);
  World->SetPenColor(pen);
  World->SetPenWidth(TUnitsValue{2.0, unMM});
  World->RectangleXY(dfPen, World->GetDrawWorldRect(), false);
}
