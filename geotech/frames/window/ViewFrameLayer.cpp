/*
 * Outlines a view's drawing area on each plain screen draw, in a contrasting pen or the paper's
 * own.
 */
#include "ViewFrameLayer.h"

#include "GDEAdmin.h"
#include "VGLWorld.h"

using namespace velt;

TLayer_ViewFrame::TLayer_ViewFrame(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  // The frame follows the view's area and must not count toward the drawing's extent.
  SetAttributes(Attributes() & ~laAutoGetExtent);
}

void TLayer_ViewFrame::ItemDraw(TWorld* World, std::int32_t, const TXYRect&) {
  if (World->Tag() != 0 || (Admin && Admin->Panning())) return;
  const TColor paper = World->GetPaperColor();
  TColor pen = paper;
  if (ActiveView) {
    // If both flags are set, the layer drawn first stays active and the other draws in paper
    // colour.
    if (Other) Other->ActiveView = false;
    // Only pure white paper gets black; any other shade gets white.
    pen = paper == 0xFFFFFF ? TColor(0x000000) : TColor(0xFFFFFF);
  }
  World->SetPenStyle(psSolid);
  World->SetBrushStyle(bsClear);
  World->SetPenColor(pen);
  World->SetPenWidth(TUnitsValue{2.0, unMM});
  World->RectangleXY(dfPen, World->GetDrawWorldRect(), false);
}
