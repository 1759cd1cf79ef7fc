/*
 * Draws the model's points and lines as schema layers, finds the item under the pointer and lets
 * other frames pick items. Both layers read their lists from the Document set by SetDocument and
 * count as empty without it. Items are numbered from 0; Point and Edge translate them to list
 * indices, and free items come last in each list. Geometry is kept in model coordinates and goes
 * through XYPtToDisplay for drawing and item rectangles. TLayer_BrenzoPick holds the pick state
 * that both layers share.
 */
#include "Brenzo_LayerBody.h"

#include "BrenzoZ_InputFrame.h"
#include "Brenzo_Base.h"
#include "Brenzo_LinieBase.h"
#include "Brenzo_SupportDraw.h"
#include "Brenzo_VolneUzly.h"
#include "FClasses.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVTypes.h"
#include "QLZ_GrSupp.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <algorithm>
#include <cmath>

namespace velt::brenzo {

namespace {

// Stands in for every configured colour while a layer is neither active nor in the drawing
// settings mode.
constexpr TColor kSilver = 0xC0C0C0;

// The initialiser registers the layer classes during static initialisation, so
// RegisterGDESchemaLayer has to work that early. The value itself carries no information; the
// constructor below merely refers to it.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_BrenzoPick::StaticClass());
  RegisterGDESchemaLayer(TLayer_Body::StaticClass());
  RegisterGDESchemaLayer(TLayer_Hrany::StaticClass());
  return true;
}();

// The end symbols of points and lines: mark, label and number as the switches say; an inactive
// layer keeps the mark only.
std::uint8_t SymbolParts(const TQelLayer& Layer, bool Own, const TDrawFlags& Marks, const TDrawFlags& Labels,
                         const TDrawFlags* Numbers) {
  // The parts are bits: 1 mark, 4 label, 32 number. With all switches on, an active points layer
  // gets 1 + 4 + 32 = 37, an edges layer, which passes no number switch, 5, and an inactive layer
  // 1.
  std::uint8_t parts = 0;
  if (Layer.IsDrawn(Marks)) parts |= 1;
  if (Own && Layer.IsDrawn(Labels)) parts |= 4;
  if (Own && Numbers && Layer.IsDrawn(*Numbers)) parts |= 32;
  return parts;
}

}  // namespace

TLayer_BrenzoPick::TLayer_BrenzoPick(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  (void)unitStarted;
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
  SetItemClass(icNodes);
  PickMode = UserModes().Add();
}

bool TLayer_BrenzoPick::ItemMouseDblClick(TSchemaControl*, std::int32_t, TMouseButton, TShiftState, TXYPt) {
  return true;
}

TLayer_Body::TLayer_Body(TPolyCollectionAdapter* Adapter)
    : TLayer_BrenzoPick(Adapter), Settings(std::make_unique<TNastaveniBody>()) {}

// A call with the present value does nothing, so it does not restore a mode that was changed
// elsewhere; that takes a 0 and then a 1. The state is stored before the administrator is called,
// so a nested call with the same value returns at once. Without an administrator, 1 still
// activates the layer and selects the pick mode. UnitName is virtual, so the error names the unit
// of the derived layer.
void TLayer_BrenzoPick::SetPickMode(std::int32_t Value) {
  if (Value != 0 && Value != 1) RaiseInternalError(UnitName(), 2);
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
  // Free points are the tail of the list: of 10 points with 3 free ones, items 7, 8 and 9 are
  // free. The upper end is not tested, so Item must be below GetItemCount.
  return Item >= Document->VsechnyBody->GetCount() - Document->GetVolneUzly()->GetCount();
}

// The list may start at an index other than 0: with base 1, item 0 is entry 1. Document and its
// list must exist; the callers in this class make sure by checking Item against GetItemCount
// first.
TXYPt TLayer_Body::Point(std::int32_t Item) const {
  const TXYPtList& list = *Document->VsechnyBody;
  return list.GetPoint(list.GetBaseIndex() + Item);
}

void TLayer_Body::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (Item < 0 || Item >= GetItemCount()) return;
  const bool own = Active() || DrawingSettingsModeActive();
  auto colour = [&](std::int32_t C) { return own ? static_cast<TColor>(C) : kSilver; };
  if (own) World->SetPenWidth(TUnitsValue{0.1, unMM});
  const std::uint8_t parts =
      SymbolParts(*this, own, Settings->KreslitZnacky, Settings->KreslitPopis, &Settings->KreslitCisla);
  // Two positions are needed: p supplies the coordinates written in the label, shown the place on
  // the drawing.
  const TXYPt p = Point(Item);
  const TXYPt shown = XYPtToDisplay(p);
  World->SetPenStyle(psSolid);
  const TColor disc = colour(IsFreePoint(Item) ? Settings->BarvaVolnych : Settings->BarvaRozhrani);
  const TSymbolColors colours = MakeSymbolColors4(colour(Settings->BarvaZnacky), colour(Settings->BarvaPopisu), disc,
                                                  colour(Settings->BarvaCisla));
  DrawPointSymbol(*World, shown, Item + 1, TUnitsValue{2.0, unMM}, TUnitsValue{2.0, unMM}, parts, colours,
                  XYPtToText(p, 2), false, 0);
  // The disc comes after the symbol and so lies on top of it. It is drawn whatever the switches
  // say, which keeps a point visible with mark, label and number all off.
  World->SetBrushStyle(bsSolid);
  World->SetBrushColor(disc);
  World->SetPenColor(disc);
  World->CircleXY(dfPen | dfBrush, shown, World->MMToWorld(0.8), false);
}

bool TLayer_Body::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (!Active() || Item < 0 || Item >= GetItemCount()) return TQelLayer::ItemContainsPt(World, Item, Pt);
  const TXYPt d = XYPtToDisplay(Point(Item));
  // The distance is measured in displayed coordinates, and the 3 mm are converted to world units,
  // so the reach stays the same at any zoom. A click 2 mm off in both directions hits (2.83 mm);
  // one 3 mm and 1 mm off misses (3.16 mm).
  return std::hypot(Pt.X - d.X, Pt.Y - d.Y) <= World->MMToWorld(3.0);
}

TXYRect TLayer_Body::GetItemRect(TWorld* World, std::int32_t Item) {
  if (Item < 0 || Item >= GetItemCount()) return TXYRect{0, 0, 0, 0};
  const TXYPt d = XYPtToDisplay(Point(Item));
  // To the left the catch radius of 3 mm is enough; the 30 mm to the right, above and below leave
  // room for the label and number.
  const double r = World->MMToWorld(3.0), w = World->MMToWorld(30.0);
  return TXYRect{d.X - r, d.Y - w, d.X + w, d.Y + w};
}

void TLayer_Body::GetItemInfo(TGetItemInfo& Info) {
  if (Info.Kind == 1 && Info.Item >= 0 && Info.Item < GetItemCount()) Info.Pt = XYPtToDisplay(Point(Info.Item));
}

// --- Edges -----------------------------------------------------------------------------------------

TLayer_Hrany::TLayer_Hrany(TPolyCollectionAdapter* Adapter)
    : TLayer_BrenzoPick(Adapter), Settings(std::make_unique<TNastaveniHrany>()) {}

std::int32_t TLayer_Hrany::GetItemCount() {
  return Document && Document->VsechnyLinie ? Document->VsechnyLinie->GetCount() : 0;
}

// Null stands for a missing document or list and for an item out of range, so the other methods
// need only this one test.
const TBrenzo_LinieBase* TLayer_Hrany::Edge(std::int32_t Item) const {
  if (!Document || !Document->VsechnyLinie || Item < 0 || Item >= Document->VsechnyLinie->GetCount()) return nullptr;
  return Document->VsechnyLinie->GetItem(Document->VsechnyLinie->GetBaseIndex() + Item);
}

bool TLayer_Hrany::IsFreeLine(std::int32_t Item) const {
  if (!Edge(Item)) return false;
  // Edge has already shown that Document and the list exist. Of 12 lines with 2 free ones, items
  // 10 and 11 are free.
  return Item >= Document->VsechnyLinie->GetCount() - Document->GetVolneLinie()->GetCount();
}

void TLayer_Hrany::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  const TBrenzo_LinieBase* edge = Edge(Item);
  if (!edge) return;
  const bool own = Active() || DrawingSettingsModeActive();
  auto colour = [&](std::int32_t C) { return own ? static_cast<TColor>(C) : kSilver; };
  if (own) World->SetPenWidth(TUnitsValue{0.1, unMM});
  // The end symbols carry no number of their own.
  const std::uint8_t parts = SymbolParts(*this, own, Settings->KreslitZnacky, Settings->KreslitPopis, nullptr);
  World->SetPenColor(colour(IsFreeLine(Item) ? Settings->BarvaVolnych : Settings->BarvaRozhrani));
  World->SetPenStyle(psSolid);
  const TSymbolColors colours = MakeSymbolColors4(colour(Settings->BarvaZnacky), colour(Settings->BarvaPopisu),
                                                  colour(Settings->BarvaZnacky), colour(Settings->BarvaCisla));
  DrawLineWithEnds(*World, *edge, parts, colours, kLayerHranyUnit, 3);
}

bool TLayer_Hrany::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  const TBrenzo_LinieBase* edge = Edge(Item);
  if (!Active() || !edge) return TQelLayer::ItemContainsPt(World, Item, Pt);
  // Here the pointer goes back to model coordinates, the reverse of the points layer, because
  // HitTest works on the line's own geometry.
  return edge->HitTest(RemoveHeightExaggeration(Pt), World->MMToWorld(3.0));
}

TXYRect TLayer_Hrany::GetItemRect(TWorld* World, std::int32_t Item) {
  const TBrenzo_LinieBase* edge = Edge(Item);
  return edge ? LineItemRect(*World, *edge) : TXYRect{0, 0, 0, 0};
}

// --- Lines -------------------------------------------------------------------------------------------

void DrawLineWithEnds(TWorld& World, const TBrenzo_LinieBase& Line, std::uint8_t Parts, const TSymbolColors& Colours,
                      const char* Unit, int Error) {
  // A circle has no ends to mark, so its centre takes the place of both, and the second symbol is
  // left out below as it would fall on the first.
  const bool circle = Line.GeometrickyTyp == TBrenzo_LinieBase::kKruznice;
  const TXYPt start = circle ? Line.Stred : Line.GetStartPoint();
  const TXYPt end = circle ? Line.Stred : Line.GetEndPoint();
  switch (Line.GeometrickyTyp) {
    case TBrenzo_LinieBase::kUsecka: World.LineXY(dfPen, XYPtToDisplay(start), XYPtToDisplay(end), false); break;
    case TBrenzo_LinieBase::kOblouk:
    case TBrenzo_LinieBase::kKruznice:
      DrawArcPolyline(World, nullptr, Line.GeometrickyTyp, Line.KladnySmysl, start, end, Line.Polomer, Line.Stred);
      break;
    default: RaiseInternalError(Unit, Error);
  }
  auto symbol = [&](const TXYPt& P) {
    DrawPointSymbol(World, XYPtToDisplay(P), 0, TUnitsValue{2.0, unMM}, TUnitsValue{2.0, unMM}, Parts, Colours,
                    XYPtToText(P, 2), false, 0);
  };
  symbol(start);
  if (!circle) symbol(end);
}

TXYRect LineItemRect(TWorld& World, const TBrenzo_LinieBase& Line) {
  TXYPt a = Line.GetStartPoint(), b = Line.GetEndPoint();
  // Arcs and circles both use the box of the full circle: centre (10, 5) with radius 2 gives (8,
  // 3) to (12, 7). For an arc this may be larger than needed but never cuts off a bulge beyond its
  // end points.
  if (Line.GeometrickyTyp != TBrenzo_LinieBase::kUsecka) {
    a = TXYPt{Line.Stred.X - Line.Polomer, Line.Stred.Y - Line.Polomer};
    b = TXYPt{Line.Stred.X + Line.Polomer, Line.Stred.Y + Line.Polomer};
  }
  const TXYPt da = XYPtToDisplay(a), db = XYPtToDisplay(b);
  const double m = World.MMToWorld(30.0);
  // Minimum and maximum are needed because a segment may run in any direction, so its start can
  // lie right of or above its end.
  return TXYRect{std::min(da.X, db.X) - m, std::min(da.Y, db.Y) - m, std::max(da.X, db.X) + m,
                 std::max(da.Y, db.Y) + m};
}

}  // namespace velt::brenzo
