#include "Brenzo_LayerBody.h"

#include "BrenzoZ_InputFrame.h"
#include "Brenzo_Base.h"
#include "Brenzo_VolneUzly.h"
#include "FClasses.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVTypes.h"
#include "QLZ_GrSupp.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <cmath>

namespace velt::brenzo {

namespace {

constexpr TColor kSilver = 0xC0C0C0;

const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Body::StaticClass());
  return true;
}();

}  // namespace

TLayer_Body::TLayer_Body(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniBody>()) {
  (void)unitStarted;
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
  SetItemClass(icNodes);
  PickMode = UserModes().Add();
}

void TLayer_Body::SetPickMode(std::int32_t Value) {
  if (Value != 0 && Value != 1) RaiseInternalError(kLayerBodyUnit, 2);
  if (Value == FPickMode) return;
  FPickMode = Value;
  TCustomGDEAdmin* admin = GetAdmin();
  if (Value == 0) {
    if (admin) admin->ResetMode();
    return;
  }
  Activate();
  SetCurrentMode(PickMode);
  if (admin) admin->SetMode(3);
}

std::int32_t TLayer_Body::GetItemCount() {
  return Document && Document->VsechnyBody ? Document->VsechnyBody->GetCount() : 0;
}

bool TLayer_Body::IsFreePoint(std::int32_t Item) const {
  if (!Document || !Document->VsechnyBody) return false;
  return Item >= Document->VsechnyBody->GetCount() - Document->GetVolneUzly()->GetCount();
}

TXYPt TLayer_Body::Point(std::int32_t Item) const {
  const TXYPtList& list = *Document->VsechnyBody;
  return list.GetPoint(list.GetBaseIndex() + Item);
}

void TLayer_Body::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (Item < 0 || Item >= GetItemCount()) return;
  const bool own = Active() || DrawingSettingsModeActive();
  auto colour = [&](std::int32_t C) { return own ? static_cast<TColor>(C) : kSilver; };
  if (own) World->SetPenWidth(TUnitsValue{0.1, unMM});
  std::uint8_t parts = 0;
  if (IsDrawn(Settings->KreslitZnacky)) parts |= 1;
  if (own && IsDrawn(Settings->KreslitPopis)) parts |= 4;
  if (own && IsDrawn(Settings->KreslitCisla)) parts |= 32;
  const TXYPt p = Point(Item);
  const TXYPt shown = XYPtToDisplay(p);
  World->SetPenStyle(psSolid);
  const TColor disc = colour(IsFreePoint(Item) ? Settings->BarvaVolnehoBodu : Settings->BarvaBoduRozhrani);
  const TSymbolColors colours = MakeSymbolColors4(colour(Settings->BarvaZnacky), colour(Settings->BarvaPopisu), disc,
                                                  colour(Settings->BarvaCisla));
  DrawPointSymbol(*World, shown, Item + 1, TUnitsValue{2.0, unMM}, TUnitsValue{2.0, unMM}, parts, colours,
                  XYPtToText(p, 2), false, 0);
  World->SetBrushStyle(bsSolid);
  World->SetBrushColor(disc);
  World->SetPenColor(disc);
  World->CircleXY(dfPen | dfBrush, shown, World->MMToWorld(0.8), false);
}

bool TLayer_Body::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (!Active() || Item < 0 || Item >= GetItemCount()) return TQelLayer::ItemContainsPt(World, Item, Pt);
  const TXYPt d = XYPtToDisplay(Point(Item));
  return std::hypot(Pt.X - d.X, Pt.Y - d.Y) <= World->MMToWorld(3.0);
}

TXYRect TLayer_Body::GetItemRect(TWorld* World, std::int32_t Item) {
  if (Item < 0 || Item >= GetItemCount()) return TXYRect{0, 0, 0, 0};
  const TXYPt d = XYPtToDisplay(Point(Item));
  const double r = World->MMToWorld(3.0), w = World->MMToWorld(30.0);
  return TXYRect{d.X - r, d.Y - w, d.X + w, d.Y + w};
}

void TLayer_Body::GetItemInfo(TGetItemInfo& Info) {
  if (Info.Kind == 1 && Info.Item >= 0 && Info.Item < GetItemCount()) Info.Pt = XYPtToDisplay(Point(Info.Item));
}

bool TLayer_Body::ItemMouseDblClick(TSchemaControl*, std::int32_t, TMouseButton, TShiftState, TXYPt) { return true; }

}  // namespace velt::brenzo
