/*
 * Supplies the default behaviour of a schema and the binding of a simple schema to one control.
 * Questions about layers and items are answered by a default value that an event may overwrite.
 * Mouse input enters through the ViewMouse methods, which pick an item, offer it the event and
 * then go on to the schema unless a handler stopped it. Option bit 1 enables that picking and bit
 * 2 the input events. Redrawing takes two steps: the invalidate methods record a pending rectangle
 * and Update passes it to the control, so an invalidation without Update shows nothing by itself.
 */
#include "Schema3D.h"

#include "Administrator3D.h"
#include "FClasses.h"
#include "Schema3DView.h"

#include <QOpenGLContext>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace velt::scene3d {

// Neighbouring floating-point values near 1e30 lie much further apart than 1e-10, so in effect
// just the sentinel itself matches. Both coordinates have to match.
bool IsNoPlanePoint(const TXYPt& P) {
  return std::abs(P.X - kNoPlanePoint.X) < 1e-10 && std::abs(P.Y - kNoPlanePoint.Y) < 1e-10;
}

TXYZRect ZeroBox() { return TXYZRect{{0, 0, 0}, {0, 0, 0}}; }

// ---- TAbstractSchema3D ----

TAbstractSchema3D::TAbstractSchema3D() : globalSS_(std::make_unique<TSouradnySystem>()) {
  globalSS_->SetName("Globální");
  // The active system starts as the global one, and SetActiveSS maps null back to it, so callers
  // of GetActiveSS get a usable pointer by default.
  activeSS_ = globalSS_.get();
}

TAbstractSchema3D::~TAbstractSchema3D() = default;

// Moves the hot state and reports it as a leave followed by an enter. Going from (2, 5) to (2, 6)
// calls ItemMouseLeave for item 5, ItemMouseEnter for item 6 and then stores the new pair, so
// handlers still read the old one from HotLayer and HotItem. A layer of -1 means no item and skips
// the matching call.
void TAbstractSchema3D::SetHotItem(Root R, std::int32_t Layer, std::int32_t Item) {
  if (Layer == hotLayer_ && Item == hotItem_) return;
  if (hotLayer_ >= 0) ItemMouseLeave(R, hotLayer_, hotItem_);
  if (Layer >= 0) ItemMouseEnter(R, Layer, Item);
  hotLayer_ = Layer, hotItem_ = Item;
}

TSouradnySystem* TAbstractSchema3D::GetGlobalSS() { return globalSS_.get(); }
TSouradnySystem* TAbstractSchema3D::GetActiveSS() { return activeSS_; }

void TAbstractSchema3D::SetActiveSS(TSouradnySystem* SS) {
  activeSS_ = SS ? SS : GetGlobalSS();
  Refresh();
}

void TAbstractSchema3D::DrawNamed(TWorld3D& World, std::int32_t Layer, std::int32_t Item) {
  // Packs layer and item into one selection name: layer 2, item 15 becomes 2000015, and DrawSelect
  // splits it again with / and %. The split is exact only while item numbers stay below 1000000
  // and the product fits 32 bits.
  const std::uint32_t Name = static_cast<std::uint32_t>(Layer) * 1000000u + static_cast<std::uint32_t>(Item);
  // Names exist only inside the world's selection pass, which runs on a current context.
  const bool GL = QOpenGLContext::currentContext() != nullptr;
  if (GL) glLoadName(Name);
  const auto& V = World.Viewport();
  // The viewport holds origin and size, the rectangle wants corners: 10, 20, 300, 200 becomes 10,
  // 20, 310, 220.
  DrawItem(World, Layer, Item, TRect{V[0], V[1], V[0] + V[2], V[1] + V[3]});
  // Geometry drawn after the item must not be credited to it.
  if (GL) glLoadName(kNoName);
}

// Works in two ways. With names in Info.Buffer it redraws just those items, last one first.
// Otherwise it walks from the highest layer and item down to 0: Mode 2 draws all that pass in one
// call, other modes draw one item per call, with Info.More telling the caller whether to ask
// again.
void TAbstractSchema3D::DrawSelect(TWorld3D& World, TDrawSelectInfo& Info) {
  if (!Info.Buffer.empty()) {
    for (auto It = Info.Buffer.rbegin(); It != Info.Buffer.rend(); ++It) {
      // This name marks geometry outside an item, so there is no layer and item to unpack.
      if (It->Name == kNoName) continue;
      DrawNamed(World, static_cast<std::int32_t>(It->Name / 1000000u), static_cast<std::int32_t>(It->Name % 1000000u));
    }
    Info.More = false;
    return;
  }
  // These modes start a new walk; other modes go on from the position that the previous call left.
  if (Info.Mode == 0 || Info.Mode == 2) resumeLayer_ = resumeItem_ = -1;
  // A layer fixed by the caller comes first, then the remembered one, then the last layer. A
  // schema without layers yields -1 and ends below.
  const std::int32_t First =
      Info.Layer != -1 ? Info.Layer : resumeLayer_ != -1 ? resumeLayer_ : GetLayerCount(&World) - 1;
  const std::int32_t Last = Info.Layer != -1 ? Info.Layer : 0;
  if (First < 0) {
    Info.More = false;
    return;
  }
  for (std::int32_t L = First; L >= Last; --L) {
    if (!HasAll(GetLayerAttributes(&World, L), Info.Mask)) {
      // The remembered item belongs to the layer where the last call stopped; kept, it would make
      // the next layer start at a foreign index.
      resumeItem_ = -1;
      continue;
    }
    const std::int32_t Start = resumeItem_ != -1 ? resumeItem_ : GetItemCount(&World, L) - 1;
    for (std::int32_t I = Start; I >= 0; --I) {
      if (!FilterItem(&World, L, I)) continue;
      DrawNamed(World, L, I);
      if (Info.Mode == 2) continue;
      // Remembers the position after this one. Item 3 of layer 2 leaves (2, 2), item 0 of layer 2
      // leaves (1, -1), where -1 means start at that layer's last item, and item 0 of layer 0 ends
      // the walk. More is a promise of positions, not of items: the next call may find them all
      // filtered out.
      if (I > 0)
        resumeLayer_ = L, resumeItem_ = I - 1, Info.More = true;
      else if (L > 0)
        resumeLayer_ = L - 1, resumeItem_ = -1, Info.More = true;
      else
        Info.More = false;
      return;
    }
    resumeItem_ = -1;
  }
  Info.More = false;
}

void TAbstractSchema3D::Store(TStream& Stream) { WriteAbstractSchemaRecord(Stream, filtered_); }
// Going through SetFiltered refreshes the display when the loaded flag differs from the current
// one.
void TAbstractSchema3D::Load(TStream& Stream) { SetFiltered(ReadAbstractSchemaRecord(Stream)); }

// Forms the whole body of a handler, as it declares Continue and returns it. Without a handler, or
// with events off, the result is true and processing goes on.
#define VELT_FIRE(Event, ...)          \
  bool Continue = true;                \
  if (EventsOn() && Event) Event(*this, __VA_ARGS__, Continue); \
  return Continue

bool TAbstractSchema3D::ItemMouseDown(Root R, std::int32_t L, std::int32_t I, TMouseButton3D B, TShiftState3D S,
                                      TPoint Pt, const TXYZPt& G) {
  VELT_FIRE(OnItemMouseDown, R, L, I, B, S, Pt, G);
}
bool TAbstractSchema3D::ItemMouseUp(Root R, std::int32_t L, std::int32_t I, TMouseButton3D B, TShiftState3D S,
                                    TPoint Pt, const TXYZPt& G) {
  VELT_FIRE(OnItemMouseUp, R, L, I, B, S, Pt, G);
}
bool TAbstractSchema3D::ItemMouseMove(Root R, std::int32_t L, std::int32_t I, TShiftState3D S, TPoint Pt,
                                      const TXYZPt& G) {
  VELT_FIRE(OnItemMouseMove, R, L, I, S, Pt, G);
}
bool TAbstractSchema3D::ItemMouseWheelDown(Root R, std::int32_t L, std::int32_t I, TShiftState3D S, TPoint Pt,
                                           const TXYZPt& G) {
  VELT_FIRE(OnItemMouseWheelDown, R, L, I, S, Pt, G);
}
bool TAbstractSchema3D::ItemMouseWheelUp(Root R, std::int32_t L, std::int32_t I, TShiftState3D S, TPoint Pt,
                                         const TXYZPt& G) {
  VELT_FIRE(OnItemMouseWheelUp, R, L, I, S, Pt, G);
}
bool TAbstractSchema3D::ItemMouseClick(Root R, std::int32_t L, std::int32_t I, TMouseButton3D B, TShiftState3D S,
                                       TPoint Pt, const TXYZPt& G) {
  VELT_FIRE(OnItemMouseClick, R, L, I, B, S, Pt, G);
}
bool TAbstractSchema3D::ItemMouseDblClick(Root R, std::int32_t L, std::int32_t I, TMouseButton3D B, TShiftState3D S,
                                          TPoint Pt, const TXYZPt& G) {
  VELT_FIRE(OnItemMouseDblClick, R, L, I, B, S, Pt, G);
}
void TAbstractSchema3D::ItemMouseEnter(Root R, std::int32_t L, std::int32_t I) {
  if (EventsOn() && OnItemMouseEnter) OnItemMouseEnter(*this, R, L, I);
}
void TAbstractSchema3D::ItemMouseLeave(Root R, std::int32_t L, std::int32_t I) {
  if (EventsOn() && OnItemMouseLeave) OnItemMouseLeave(*this, R, L, I);
}
bool TAbstractSchema3D::SchemaMouseDown(Root R, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) {
  VELT_FIRE(OnSchemaMouseDown, R, B, S, Pt, P);
}
bool TAbstractSchema3D::SchemaMouseUp(Root R, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) {
  VELT_FIRE(OnSchemaMouseUp, R, B, S, Pt, P);
}
bool TAbstractSchema3D::SchemaMouseMove(Root R, TShiftState3D S, TPoint Pt, const TXYPt& P) {
  VELT_FIRE(OnSchemaMouseMove, R, S, Pt, P);
}
bool TAbstractSchema3D::SchemaMouseWheelDown(Root R, TShiftState3D S, TPoint Pt, const TXYPt& P) {
  VELT_FIRE(OnSchemaMouseWheelDown, R, S, Pt, P);
}
bool TAbstractSchema3D::SchemaMouseWheelUp(Root R, TShiftState3D S, TPoint Pt, const TXYPt& P) {
  VELT_FIRE(OnSchemaMouseWheelUp, R, S, Pt, P);
}
bool TAbstractSchema3D::SchemaMouseClick(Root R, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) {
  VELT_FIRE(OnSchemaMouseClick, R, B, S, Pt, P);
}
bool TAbstractSchema3D::SchemaMouseDblClick(Root R, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) {
  VELT_FIRE(OnSchemaMouseDblClick, R, B, S, Pt, P);
}
void TAbstractSchema3D::SchemaMouseEnter(Root R) {
  if (EventsOn() && OnSchemaMouseEnter) OnSchemaMouseEnter(*this, R);
}
void TAbstractSchema3D::SchemaMouseLeave(Root R) {
  // Comes first so that the item's leave event precedes the schema's. It also runs with events
  // off, which keeps the hot state correct.
  SetHotItem(R, -1, -1);
  if (EventsOn() && OnSchemaMouseLeave) OnSchemaMouseLeave(*this, R);
}
bool TAbstractSchema3D::SchemaKeyDown(Root R, std::uint16_t& Key, TShiftState3D S) {
  VELT_FIRE(OnSchemaKeyDown, R, Key, S);
}
bool TAbstractSchema3D::SchemaKeyUp(Root R, std::uint16_t& Key, TShiftState3D S) { VELT_FIRE(OnSchemaKeyUp, R, Key, S); }
bool TAbstractSchema3D::SchemaKeyPress(Root R, char& Key) { VELT_FIRE(OnSchemaKeyPress, R, Key); }
#undef VELT_FIRE

void TAbstractSchema3D::ViewXYCrossMove(Root R, TPoint Pt, const TXYPt& P) {
  if (EventsOn() && OnViewXYCrossMove) OnViewXYCrossMove(*this, R, Pt, P);
}
void TAbstractSchema3D::ViewXYCrossHide(Root R) {
  if (EventsOn() && OnViewXYCrossHide) OnViewXYCrossHide(*this, R);
}

// The questions from here on do not test EventsOn, so a schema with its input events off still
// describes and draws itself.
void TAbstractSchema3D::InitializeWorld(TWorld3D& World) {
  if (OnInitializeWorld) OnInitializeWorld(*this, World);
}
TXYZRect TAbstractSchema3D::GetSchemaRange(TWorld3D* World) {
  TXYZRect R = ZeroBox();
  if (OnGetSchemaRange) OnGetSchemaRange(*this, World, R);
  return R;
}
std::int32_t TAbstractSchema3D::GetLayerCount(TWorld3D* World) {
  std::int32_t N = 0;
  if (OnGetLayerCount) OnGetLayerCount(*this, World, N);
  return N;
}
TLayer3DAttributes TAbstractSchema3D::GetLayerAttributes(TWorld3D* World, std::int32_t Layer) {
  // The handler receives the defaults and may change single bits; without a handler the layer is
  // visible and printable but not pickable.
  TLayer3DAttributes A = kDefaultLayerAttributes;
  if (OnGetLayerAttributes) OnGetLayerAttributes(*this, World, Layer, A);
  return A;
}
std::int32_t TAbstractSchema3D::GetItemCount(TWorld3D* World, std::int32_t Layer) {
  std::int32_t N = 0;
  if (OnGetItemCount) OnGetItemCount(*this, World, Layer, N);
  return N;
}
TXYZRect TAbstractSchema3D::GetItemBox(TWorld3D* World, std::int32_t Layer, std::int32_t Item) {
  TXYZRect R = ZeroBox();
  if (OnGetItemBox) OnGetItemBox(*this, World, Layer, Item, R);
  return R;
}
bool TAbstractSchema3D::FilterItem(TWorld3D* World, std::int32_t Layer, std::int32_t Item) {
  bool R = true;
  // With filtering off or no handler the item passes.
  if (filtered_ && OnFilterItem) OnFilterItem(*this, World, Layer, Item, R);
  return R;
}
void TAbstractSchema3D::DrawItem(TWorld3D& World, std::int32_t Layer, std::int32_t Item, const TRect& UpdateRect) {
  if (OnDrawItem) OnDrawItem(*this, World, Layer, Item, UpdateRect);
}

// Asks with a null world, so a handler of OnGetLayerCount has to answer without one.
bool TAbstractSchema3D::IsLayerValid(std::int32_t Layer) { return Layer >= 0 && Layer < GetLayerCount(nullptr); }
bool TAbstractSchema3D::IsItemValid(std::int32_t Layer, std::int32_t Item) {
  // The layer is checked first, so the item count is not asked for a layer out of range.
  return IsLayerValid(Layer) && Item >= 0 && Item < GetItemCount(nullptr, Layer);
}
void TAbstractSchema3D::InvalidateLayer(std::int32_t Layer) {
  const std::int32_t N = GetItemCount(nullptr, Layer);
  for (std::int32_t I = 0; I < N; ++I) InvalidateItem(Layer, I);
}
void TAbstractSchema3D::RefreshItem(std::int32_t Layer, std::int32_t Item) {
  InvalidateItem(Layer, Item);
  Update();
}
void TAbstractSchema3D::RefreshLayer(std::int32_t Layer) {
  InvalidateLayer(Layer);
  Update();
}
void TAbstractSchema3D::Refresh() {
  InvalidateAll();
  Update();
}

// Draws layers and items in rising order, the reverse of the walk in DrawSelect. A layer takes
// part only if it holds all bits of Mask.
void TAbstractSchema3D::DrawLayers(TWorld3D& World, const TRect& UpdateRect, TLayer3DAttributes Mask) {
  const std::int32_t N = GetLayerCount(&World);
  for (std::int32_t L = 0; L < N; ++L) {
    if (!HasAll(GetLayerAttributes(&World, L), Mask)) continue;
    const std::int32_t M = GetItemCount(&World, L);
    for (std::int32_t I = 0; I < M; ++I)
      if (FilterItem(&World, L, I)) DrawItem(World, L, I, UpdateRect);
  }
}

bool TAbstractSchema3D::PickItem(TWorld3D& World, TLayer3DAttributes Mask, TPoint ScreenPt, std::int32_t& Layer,
                                 std::int32_t& Item, TXYZPt& HitPt) {
  // On a false result from the test below, Layer is -1 while Item and HitPt keep what the caller
  // had in them.
  Layer = -1;
  const std::int32_t N = GetLayerCount(&World);
  bool Any = false;
  // Looks for at least one layer that could be hit, which spares the world's picking pass when
  // there is none.
  for (std::int32_t L = 0; L < N && !Any; ++L) Any = HasAll(GetLayerAttributes(&World, L), Mask);
  if (!Any) return false;
  return World.PickPoint(Mask, World.ScreenToPlane(ScreenPt), Layer, Item, HitPt);
}

bool PickLayerItem(TAbstractSchema3D&, TWorld3D& World, TLayer3DAttributes Mask, TPoint ScreenPt, std::int32_t Layer,
                   std::int32_t& Item, TXYZPt& HitPt) {
  // PickPoint takes the layer by reference; the copy gives it the wanted layer, and what it may
  // write there is not returned.
  std::int32_t L = Layer;
  return World.PickPoint(Mask, World.ScreenToPlane(ScreenPt), L, Item, HitPt);
}

namespace {
TWorld3D* ViewWorld(TSchema3DControl* View) { return View ? &View->World() : nullptr; }

// Picks under the mouse when the options ask for it, offers the item first, then the schema.
template <class TItemCall, class TSchemaCall>
bool DispatchViewMouse(TAbstractSchema3D& S, TSchema3DControl* View, TLayer3DAttributes Mask, TPoint Pt,
                       TItemCall Item, TSchemaCall Schema) {
  bool Continue = true;
  std::int32_t L, I;
  TXYZPt Hit;
  if ((S.GetOptions() & 1) && ViewWorld(View) && S.PickItem(*ViewWorld(View), Mask, Pt, L, I, Hit))
    Continue = Item(L, I, Hit);
  // The schema gets its turn when nothing was hit or the item's handler let the event continue;
  // otherwise the caller gets false.
  return Continue ? Schema() : false;
}

}  // namespace

bool TAbstractSchema3D::ViewMouseDown(TSchema3DControl* View, TMouseButton3D B, TShiftState3D S, TPoint Pt,
                                      const TXYPt& P) {
  return DispatchViewMouse(
      *this, View, kButtonPickMask, Pt,
      [&](std::int32_t L, std::int32_t I, const TXYZPt& Hit) { return ItemMouseDown(View, L, I, B, S, Pt, Hit); },
      [&] { return SchemaMouseDown(View, B, S, Pt, P); });
}

bool TAbstractSchema3D::ViewMouseUp(TSchema3DControl* View, TMouseButton3D B, TShiftState3D S, TPoint Pt,
                                    const TXYPt& P) {
  return DispatchViewMouse(
      *this, View, kButtonPickMask, Pt,
      [&](std::int32_t L, std::int32_t I, const TXYZPt& Hit) { return ItemMouseUp(View, L, I, B, S, Pt, Hit); },
      [&] { return SchemaMouseUp(View, B, S, Pt, P); });
}

bool TAbstractSchema3D::ViewMouseMove(TSchema3DControl* View, TShiftState3D S, TPoint Pt, const TXYPt& P) {
  // Tells the schema step that an item was hit. Without it, that step would clear the hot item
  // which the item step has just set, and each move over an item would fire a leave and an enter.
  bool Hot = false;
  const bool Continue = DispatchViewMouse(
      *this, View, kMovePickMask, Pt,
      [&](std::int32_t L, std::int32_t I, const TXYZPt& Hit) {
        Hot = true;
        SetHotItem(View, L, I);
        return ItemMouseMove(View, L, I, S, Pt, Hit);
      },
      [&] {
        if (!Hot) SetHotItem(View, -1, -1);
        return SchemaMouseMove(View, S, Pt, P);
      });
  return Continue;
}

bool TAbstractSchema3D::ViewMouseWheelDown(TSchema3DControl* View, TShiftState3D S, TPoint Pt, const TXYPt& P) {
  return DispatchViewMouse(
      *this, View, kWheelPickMask, Pt,
      [&](std::int32_t L, std::int32_t I, const TXYZPt& Hit) { return ItemMouseWheelDown(View, L, I, S, Pt, Hit); },
      [&] { return SchemaMouseWheelDown(View, S, Pt, P); });
}

bool TAbstractSchema3D::ViewMouseWheelUp(TSchema3DControl* View, TShiftState3D S, TPoint Pt, const TXYPt& P) {
  return DispatchViewMouse(
      *this, View, kWheelPickMask, Pt,
      [&](std::int32_t L, std::int32_t I, const TXYZPt& Hit) { return ItemMouseWheelUp(View, L, I, S, Pt, Hit); },
      [&] { return SchemaMouseWheelUp(View, S, Pt, P); });
}

void TAbstractSchema3D::SetFiltered(bool V) {
  if (V == filtered_) return;
  filtered_ = V;
  Refresh();
}

// ---- TCustomSimpleSchema3D ----

TCustomSimpleSchema3D::TCustomSimpleSchema3D() { options_ = 3; }

TCustomSimpleSchema3D::~TCustomSimpleSchema3D() {
  // The control holds a pointer to this schema and must drop it. Virtual calls that come back
  // during this destructor reach this class, not a derived override.
  if (control_) control_->SetSchema(nullptr);
}

TWorld3D* TCustomSimpleSchema3D::GetWorld() { return control_ ? &control_->World() : nullptr; }

void TCustomSimpleSchema3D::SetControl(TSchema3DControl* Control) {
  // The detach notice names the control that has gone, so it is saved before control_ changes.
  // Notify runs after the change, and GetControl already returns the new state.
  TSchema3DControl* Old = control_;
  control_ = Control;
  if (Control)
    Notify(snSchema3DViewAttach, Control);
  else
    Notify(snSchema3DViewDetach, Old);
}

void TCustomSimpleSchema3D::InvalidateControlRect(const TRect& R) {
  if (control_) control_->InvalidateRect(R);
}

void TCustomSimpleSchema3D::InvalidateItem(std::int32_t L, std::int32_t I) {
  if (!control_ || !IsItemValid(L, I)) return;
  // Any valid, unfiltered item marks the whole client area, whatever its size. XOR layers are left
  // out, since DrawXorItem paints them directly.
  if (!(GetLayerAttributes(nullptr, L) & laXOR) && FilterItem(GetWorld(), L, I)) pendingRect_ = control_->ClientRect();
}

void TCustomSimpleSchema3D::InvalidateAll() {
  if (control_) pendingRect_ = control_->ClientRect();
}

void TCustomSimpleSchema3D::Update() {
  if (control_ && (pendingRect_.Left < pendingRect_.Right || pendingRect_.Top < pendingRect_.Bottom)) {
    // The world learns the current range before the repaint is requested, as items may have moved
    // or grown since the last one.
    control_->World().SetBox(GetSchemaRange(GetWorld()));
    InvalidateControlRect(pendingRect_);
  }
  // Cleared even without a control, so nothing stale is left for one attached later.
  pendingRect_ = {0, 0, 0, 0};
}

void TCustomSimpleSchema3D::RedrawItem(std::int32_t L, std::int32_t I) {
  // Invalid and filtered items are dropped silently, so callers need not test them first.
  if (!control_ || !IsItemValid(L, I) || !FilterItem(GetWorld(), L, I)) return;
  control_->World().SetBox(GetSchemaRange(GetWorld()));
  PaintItemNow(L, I);
}

void TCustomSimpleSchema3D::DrawXorItem(std::int32_t L, std::int32_t I) {
  if (!control_ || !IsItemValid(L, I)) return;
  // The layer needs GDI, XOR and visible together; for other layers the call does nothing.
  if (HasAll(GetLayerAttributes(GetWorld(), L), kXorItemMask) && FilterItem(GetWorld(), L, I)) PaintItemNow(L, I);
}

// Paints an XOR item at once between BeginPaint and EndPaint; an item of another layer just
// invalidates the client area and appears with the next repaint.
void TCustomSimpleSchema3D::PaintItemNow(std::int32_t L, std::int32_t I) {
  if (!control_) return;
  const TRect R = control_->ClientRect();
  if (HasAll(GetLayerAttributes(GetWorld(), L), kXorItemMask)) {
    TWorld3D& W = control_->World();
    auto* View = dynamic_cast<TCustomSchema3DView*>(control_);
    W.BeginPaint(dtGDI);
    // The cross is taken off while the item is drawn and put back before EndPaint, so the two do
    // not mix on the canvas.
    if (View) View->HideXYCross();
    DrawItem(W, L, I, R);
    if (View) View->ShowXYCross();
    W.EndPaint(dtGDI);
    control_->CanvasChanged();
  } else {
    InvalidateControlRect(R);
  }
}

void TCustomSimpleSchema3D::PaintWorld(TWorld3D& World, TDraw3DType DrawType, const TRect& UpdateRect) {
  // While the splitter is dragged without automatic update, the layers are not drawn.
  if (control_ && control_->Splitter().Dragging() && !control_->Splitter().AutoUpdate()) return;
  // A layer that carries both the OpenGL and the GDI bit is drawn in both kinds of pass.
  DrawLayers(World, UpdateRect, DrawType == dtOpenGL ? kOpenGLPaintMask : kGDIPaintMask);
}

void TCustomSimpleSchema3D::ViewXYCrossMove(Root R, TPoint Pt, const TXYPt& P) {
  TAbstractSchema3D::ViewXYCrossMove(R, Pt, P);
  // A handler replaces the default cross movement. With one installed, the cross moves only if the
  // handler calls MoveXYCross itself.
  if (EventsOn() && !OnViewXYCrossMove) MoveXYCross(Pt, P);
}

void TCustomSimpleSchema3D::ViewXYCrossHide(Root R) {
  TAbstractSchema3D::ViewXYCrossHide(R);
  if (EventsOn() && !OnViewXYCrossHide) HideXYCross();
}

void TCustomSimpleSchema3D::MoveXYCross(TPoint Pt, const TXYPt& P) {
  // The cast gives null for a missing control as well as for one of another class, so the call is
  // then ignored.
  if (auto* V = dynamic_cast<TCustomSchema3DView*>(control_)) V->SetXYCrossPos(Pt, P);
}
void TCustomSimpleSchema3D::HideXYCross() {
  if (auto* V = dynamic_cast<TCustomSchema3DView*>(control_)) V->HideXYCrossNow();
}
void TCustomSimpleSchema3D::SyncXYCross() {
  if (auto* V = dynamic_cast<TCustomSchema3DView*>(control_)) V->SyncXYCross();
}

void TCustomSimpleSchema3D::Store(TStream& Stream) {
  TAbstractSchema3D::Store(Stream);
  // The flag records whether the control's own data follows; Load relies on this order and on the
  // flag.
  WriteSimpleSchemaHeader(Stream, control_ != nullptr);
  if (control_) control_->Store(Stream);
}

void TCustomSimpleSchema3D::Load(TStream& Stream) {
  TAbstractSchema3D::Load(Stream);
  if (ReadSimpleSchemaHeader(Stream)) {
    // Control data can be read only into an attached control, so one has to be set before such a
    // stream is loaded. A stream without the data leaves the control untouched.
    if (!control_) RaiseInternalError(kSchemaUnit, 5);
    control_->Load(Stream);
  }
}

}  // namespace velt::scene3d
