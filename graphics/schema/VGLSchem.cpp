/*
 * Turns a schema's answers about layers and items into drawing, measuring, fitting, hit-testing
 * and input dispatch. A draw pass walks layers and items from 0 upward, measures each item, cuts
 * its rectangle to the update area, draws it, and records where the view's own picture holds it.
 * Invalidation takes those records back, joins them with the items' present rectangles in a
 * pending area, and hands that to the view's edit interface on Update. Hit-testing walks the same
 * order backwards, and an item's answer decides whether the schema-wide handler still runs. Schema
 * and view point at each other, and SetSchema keeps both pointers in step.
 */
#include "VGLSchem.h"

#include "VGLRel.h"

#include <algorithm>
#include <utility>

namespace velt {

namespace {

// A printing world asks for printable layers, a screen world for visible ones.
TLayerAttributes VisibilityFor(const TWorld* World) { return World->Tag() == 1 ? laPrintable : laVisible; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TCustomStaticSchema

TCustomStaticSchema::TCustomStaticSchema(QObject* Owner) : QObject(Owner) {}

TCustomStaticSchema::~TCustomStaticSchema() {
  // The view holds a plain pointer to this schema, so it is unbound before the object goes. Any
  // Notify this causes reaches the version in this class, because derived parts are already
  // destroyed.
  if (view_) view_->SetSchema(nullptr);
}

void TCustomStaticSchema::Notify(TSchemaNotify, TSchemaControl*) {}

void TCustomStaticSchema::InitializeWorld(TWorld* World) {
  if (OnInitializeWorld) OnInitializeWorld(this, World);
}

// With no handler the count stays 0, so an unanswered schema simply draws nothing. The other
// queries follow the same pattern: preset a default, then let the handler overwrite it.
std::int32_t TCustomStaticSchema::GetLayerCount() {
  std::int32_t Result = 0;
  if (OnGetLayerCount) OnGetLayerCount(this, Result);
  return Result;
}

TLayerAttributes TCustomStaticSchema::GetLayerAttributes(std::int32_t Layer) {
  // The default layer measures itself by drawing, so a schema with just counts and a draw handler
  // can already be drawn, fitted and invalidated.
  TLayerAttributes Result = kDefaultLayerAttributes;
  if (OnGetLayerAttributes) OnGetLayerAttributes(this, Layer, Result);
  return Result;
}

std::int32_t TCustomStaticSchema::GetItemCount(std::int32_t Layer) {
  std::int32_t Result = 0;
  if (OnGetItemCount) OnGetItemCount(this, Layer, Result);
  return Result;
}

TXYRect TCustomStaticSchema::GetItemRect(TWorld* World, std::int32_t Layer, std::int32_t Item) {
  TXYRect Result = kEmptyXYRect;
  if (OnGetItemRect) OnGetItemRect(this, World, Layer, Item, Result);
  return Result;
}

std::unique_ptr<TXYExtent> TCustomStaticSchema::GetItemExtent(TWorld* World, std::int32_t Layer, std::int32_t Item) {
  // Without a handler the answer is null, which the fitting code takes as an item that adds
  // nothing.
  std::unique_ptr<TXYExtent> Result;
  if (OnGetItemExtent) OnGetItemExtent(this, World, Layer, Item, Result);
  return Result;
}

bool TCustomStaticSchema::ItemContainsPt(TWorld* World, std::int32_t Layer, std::int32_t Item, TXYPt Pt) {
  bool Result = false;
  if (OnItemContainsPt) OnItemContainsPt(this, World, Layer, Item, Pt, Result);
  return Result;
}

void TCustomStaticSchema::ItemDraw(TWorld* World, std::int32_t Layer, std::int32_t Item, const TXYRect& UpdateRect) {
  if (OnItemDraw) OnItemDraw(this, World, Layer, Item, UpdateRect);
}

bool TCustomStaticSchema::ValidLayer(std::int32_t Layer) { return Layer >= 0 && Layer < GetLayerCount(); }

// The layer is checked first, so GetItemCount is not asked about a layer that does not exist.
bool TCustomStaticSchema::ValidItem(std::int32_t Layer, std::int32_t Item) {
  return ValidLayer(Layer) && Item >= 0 && Item < GetItemCount(Layer);
}

// Null both without a view and when the view has no world, so callers have to test the result.
TWorld* TCustomStaticSchema::GetWorld() const { return view_ ? view_->GetWorld() : nullptr; }

TXYRect TCustomStaticSchema::GetItemRectIn(TWorld* World, std::int32_t Layer, std::int32_t Item) {
  // The cases are tried in order: invalid item, layer hidden in this kind of world, infinite
  // layer, measured by drawing, asked for. A layer with laVisible but not laPrintable is therefore
  // empty in a world whose Tag is 1, whatever its other flags say.
  if (!World || !ValidItem(Layer, Item)) return kEmptyXYRect;
  const TLayerAttributes A = GetLayerAttributes(Layer);
  if (!(A & VisibilityFor(World))) return kEmptyXYRect;
  if (A & laInfinite) return World->GetDrawWorldRect();
  if (A & laAutoGetRect) {
    World->BeginBounds();
    // A failing item measures as what it drew before it failed.
    try {
      ItemDraw(World, Layer, Item, World->GetWorldRect());
    } catch (...) {
    }
    // Reached after a failed draw too, because the handler above swallows the exception; every
    // BeginBounds here gets its EndBounds.
    return World->EndBounds();
  }
  try {
    return GetItemRect(World, Layer, Item);
  } catch (...) {
    return kEmptyXYRect;
  }
}

// Follows the same steps as GetItemRectIn but has no case for infinite layers, so such a layer is
// still drawn or asked for its extent. Null stands for "nothing", and the caller owns what comes
// back.
std::unique_ptr<TXYExtent> TCustomStaticSchema::GetItemExtentIn(TWorld* World, std::int32_t Layer,
                                                                std::int32_t Item) {
  if (!World || !ValidItem(Layer, Item)) return nullptr;
  const TLayerAttributes A = GetLayerAttributes(Layer);
  if (!(A & VisibilityFor(World))) return nullptr;
  if (A & laAutoGetExtent) {
    World->BeginExtent();
    try {
      ItemDraw(World, Layer, Item, World->GetWorldRect());
    } catch (...) {
    }
    return World->EndExtent();
  }
  // A failing handler counts as an item without an extent, so one bad item does not stop the whole
  // fit.
  try {
    return GetItemExtent(World, Layer, Item);
  } catch (...) {
    return nullptr;
  }
}

TXYRect TCustomStaticSchema::GetLayersRect(TWorld* World, TLayerAttributes Required, TLayerAttributes Excluded) {
  TXYRect R = kEmptyXYRect;
  const std::int32_t Layers = GetLayerCount();
  for (std::int32_t L = 0; L < Layers; ++L) {
    const TLayerAttributes A = GetLayerAttributes(L);
    // Infinite layers are left out whatever the caller excludes: their items answer with the
    // world's whole draw rectangle and would swamp the union.
    if (!HasAll(A, Required) || (A & (Excluded | laInfinite))) continue;
    const std::int32_t Items = GetItemCount(L);
    for (std::int32_t I = 0; I < Items; ++I) R = XYRectUnion(R, NormalizeXYRect(GetItemRectIn(World, L, I)));
  }
  return R;
}

void TCustomStaticSchema::ComputeWorldMapping(TWorld* World, std::int32_t AxisModeA, std::int32_t AxisModeB,
                                              TXYPt& Centre, double& Scale) {
  // Centre and Scale are left untouched here, which is why the callers in this class set them to
  // zero beforehand.
  if (!World) return;
  TXYExtent Extent(World);
  // Zoom-dependent sizes are measured unscaled, or the fit would chase its own result.
  World->FixedSizes = true;
  // Failures inside an item are absorbed by GetItemExtentIn, but the layer and count queries can
  // still throw. FixedSizes has to be cleared on that way out as well, or later drawing in this
  // world would go on using unscaled sizes.
  try {
    const std::int32_t Layers = GetLayerCount();
    for (std::int32_t L = 0; L < Layers; ++L) {
      // Layers without laObjects are drawn but do not influence the fit. Those hidden in this
      // world drop out further down, where GetItemExtentIn returns null.
      if (!(GetLayerAttributes(L) & laObjects)) continue;
      const std::int32_t Items = GetItemCount(L);
      for (std::int32_t I = 0; I < Items; ++I)
        if (auto E = GetItemExtentIn(World, L, I)) Extent.AddDataVector(E.get());
    }
  } catch (...) {
    World->FixedSizes = false;
    throw;
  }
  World->FixedSizes = false;
  Extent.FitMapping(*World, AxisModeA, AxisModeB, Scale, Centre);
}

void TCustomStaticSchema::InitializeWorldMapping(TWorld* World, std::int32_t AxisModeA, std::int32_t AxisModeB) {
  if (!World) return;
  TXYPt Centre{};
  double Scale = 0;
  ComputeWorldMapping(World, AxisModeA, AxisModeB, Centre, Scale);
  World->SetMapping(Centre, Scale, AxisModeA, AxisModeB);
}

void TCustomStaticSchema::ReinitializeWorld(TWorld* World) {
  if (!World) return;
  // The fit keeps the axis modes the world already has; just centre and scale are computed anew.
  // The callback comes afterwards, so it sees the finished mapping.
  InitializeWorldMapping(World, World->GetAxisModeA(), World->GetAxisModeB());
  if (OnWorldReinitialized) OnWorldReinitialized(World);
}

void TCustomStaticSchema::SetWorldReferenceScale(TWorld* World) {
  if (!World) return;
  // The fit is worked out again at every call of the source, not once here. The lambda holds plain
  // pointers to the schema and the world, so both have to be alive whenever it is called.
  World->SetReferenceScaleSource([this, World](TWorldUnits&) { return GetReferenceScale(World); });
}

// Computes the scale a full fit would give without applying it: the world's mapping is not set
// here. Without a world the answer is 0.
double TCustomStaticSchema::GetReferenceScale(TWorld* World) {
  if (!World) return 0;
  TXYPt Centre{};
  double Scale = 0;
  ComputeWorldMapping(World, World->GetAxisModeA(), World->GetAxisModeB(), Centre, Scale);
  return Scale;
}

void TCustomStaticSchema::RedrawView() {
  if (view_) view_->InitializeView();
}

// Runs at the start of a pass, not before each item, so inside a pass an item inherits the pens,
// brushes and fonts the items before it left. Item drawing code should set everything it depends
// on, since an item drawn alone through DrawXorItem starts from these values instead.
void TCustomStaticSchema::ResetDrawingState(TWorld* World) {
  World->SetPenStyle(psSolid);
  World->SetPenWidth(TUnitsValue{0, unWorld});
  World->SetPenColor(0);
  World->SetBrushStyle(bsSolid);
  World->SetBrushBitmap(nullptr);
  World->SetBrushColor(0);
  World->SetTextHeight(TUnitsValue{0, unWorld});
  World->SetTextColor(0);
  World->SetTextFont(TTextFont{});
  World->SetTextAngle(0);
  World->SetTextAlign(TTextAlign{0, 0});
}

TXYRect TCustomStaticSchema::WidenedItemRect(TWorld* World, std::int32_t Layer, std::int32_t Item) {
  // A null World comes back from here as the empty rectangle, so the function returns before
  // GetPixelSize is reached.
  const TXYRect R = GetItemRectIn(World, Layer, Item);
  // An item that covers nothing stays empty: widening it would invent a speck at the origin. A
  // flat item (a level line) is widened into a band one pixel either side.
  if (R.X1 == 0 && R.Y1 == 0 && R.X2 == 0 && R.Y2 == 0) return kEmptyXYRect;
  // With a pixel size of 0.5, a level line at Y 5 becomes a band from Y 4.5 to 5.5. Unwidened, it
  // would have no height and its intersection with an update area would count as empty.
  return InflateXYRect(NormalizeXYRect(R), World->GetPixelSize());
}

TXYRect TCustomStaticSchema::TakeDrawnItemRect(std::int32_t Layer, std::int32_t Item) {
  // Indices outside the record are normal, not errors: the item may be new or may not have been
  // drawn yet.
  if (Layer < 0 || Item < 0 || static_cast<std::size_t>(Layer) >= drawn_.size()) return kEmptyXYRect;
  std::vector<TXYRect>& items = drawn_[static_cast<std::size_t>(Layer)];
  if (static_cast<std::size_t>(Item) >= items.size()) return kEmptyXYRect;
  // Reading clears the entry, so a second call before the next drawing returns empty. The caller
  // has to keep the rectangle, as InvalidateItem does by adding it to the pending area.
  return std::exchange(items[static_cast<std::size_t>(Item)], kEmptyXYRect);
}

TXYRect TCustomStaticSchema::TakeDrawnItemRects(std::int32_t Layer, std::int32_t First) {
  if (Layer < 0 || static_cast<std::size_t>(Layer) >= drawn_.size()) return kEmptyXYRect;
  std::vector<TXYRect>& items = drawn_[static_cast<std::size_t>(Layer)];
  TXYRect R = kEmptyXYRect;
  // A negative First counts as 0. With five recorded items and First 3, items 3 and 4 are joined
  // and cleared; the list keeps its length.
  for (std::size_t I = static_cast<std::size_t>(std::max(First, 0)); I < items.size(); ++I)
    R = XYRectUnion(R, std::exchange(items[I], kEmptyXYRect));
  return R;
}

void TCustomStaticSchema::DrawLayersMasked(TWorld* World, const TXYRect& UpdateRect, TLayerAttributes Visible,
                                           bool Normal, bool Xor) {
  if (!World) return;
  ResetDrawingState(World);
  TLayerAttributes Required = Visible;
  TLayerAttributes Excluded = 0;
  // Normal alone leaves XOR layers out, Xor alone demands them, and both together set no condition
  // on laXOR, so all layers with the Visible flag qualify.
  if (Normal && !Xor) Excluded = laXOR;
  else if (!Normal && Xor) Required |= laXOR;
  else if (!Normal && !Xor) return;  // XOR both required and excluded: nothing qualifies
  // The texts of every layer drawn in this pass are kept, so that a label a later layer places keeps
  // clear of the dimensions and values drawn before it; a register opened by the caller (a print
  // drawing several parts on one sheet) stays the caller's.
  const bool ownRegister = !World->TextRegisterOpen();
  // The destructor also runs when a layer query throws, so the world is not left gathering or with
  // a register open. After a normal gathering it calls EndLineGathering a second time, which that
  // call has to tolerate.
  struct CloseRegister {
    TWorld* World;
    bool Own;
    ~CloseRegister() {
      World->EndLineGathering();
      World->SetRegisterLayer(-1);
      if (Own) World->CloseTextRegister();
    }
  } closeRegister{World, ownRegister};
  const std::int32_t Layers = GetLayerCount();
  // The items this pass draws, layer by layer, each with the part of the update it covers.
  const auto forEachItem = [&](const auto& Do) {
    for (std::int32_t L = 0; L < Layers; ++L) {
      const TLayerAttributes A = GetLayerAttributes(L);
      if (!HasAll(A, Required) || (A & Excluded)) continue;
      World->SetRegisterLayer(L);
      const std::int32_t Items = GetItemCount(L);
      for (std::int32_t I = 0; I < Items; ++I) {
        // Leaves out the one item RedrawItem has marked; with the resting values -1, -1 nothing
        // matches.
        if (L == skipLayer_ && I == skipItem_) continue;
        // On a laAutoGetRect layer this measurement itself runs ItemDraw. With the gathering walk
        // in front, one such item can be drawn four times per pass: measured and gathered, then
        // measured and inked. ItemDraw should therefore have no lasting side effects.
        const TXYRect Whole = WidenedItemRect(World, L, I);
        const TXYRect R = XYRectIntersect(Whole, UpdateRect);
        if (!XYRectIsEmpty(R)) Do(L, I, A, Whole, R);
      }
    }
  };
  // When the caller already holds a register, neither branch runs and the texts of this pass join
  // those already in it.
  if (ownRegister && World->Mode() == 0 && !World->Simplified()) {
    // The lines of every layer first, nothing inked, so that a value a layer writes keeps clear of
    // the lines the layers after it stroke as well (the quick figures of a drag go without).
    World->BeginLineGathering();
    forEachItem([&](std::int32_t L, std::int32_t I, TLayerAttributes, const TXYRect&, const TXYRect& R) {
      try {
        // Called directly, without the clip region DrawItemClipped would set. An item that fails
        // here is tried again in the inking walk.
        ItemDraw(World, L, I, R);
      } catch (...) {
      }
    });
    // Ended here and not left to the guard, because the walk below has to ink.
    World->EndLineGathering();
    // The drawing starts from the state it would have had without the gathering.
    ResetDrawingState(World);
  } else if (ownRegister) {
    World->OpenTextRegister();
  }
  // Only the view's own picture is recorded (prints and exports draw into worlds of their own), and
  // of it only what the buffer keeps: XOR items are drawn over it and taken off again.
  const bool record = World == GetWorld();
  // The record grows but does not shrink here, so entries of layers or items that have since
  // vanished remain until they are taken and their area is repainted.
  if (record && drawn_.size() < static_cast<std::size_t>(Layers)) drawn_.resize(static_cast<std::size_t>(Layers));
  forEachItem([&](std::int32_t L, std::int32_t I, TLayerAttributes A, const TXYRect& Whole, const TXYRect& R) {
    if (record && !(A & laXOR)) {
      std::vector<TXYRect>& items = drawn_[static_cast<std::size_t>(L)];
      if (items.size() <= static_cast<std::size_t>(I)) items.resize(static_cast<std::size_t>(I) + 1, kEmptyXYRect);
      // Joined, not replaced, because a partial update may leave the older image standing
      // elsewhere. An item recorded at X 0 to 10 and drawn again at X 20 to 30 is kept as X 0 to
      // 30 until an invalidation takes it.
      items[static_cast<std::size_t>(I)] = XYRectUnion(items[static_cast<std::size_t>(I)], Whole);
    }
    DrawItemClipped(World, L, I, R);
  });
}

void TCustomStaticSchema::DrawLayers(TWorld* World, const TXYRect& UpdateRect, bool Normal, bool Xor) {
  DrawLayersMasked(World, UpdateRect, laVisible, Normal, Xor);
}

// The flag chosen here is not the only test: measuring an item also checks the flag that matches
// the world's Tag. In a world whose Tag is not 1, a layer must be both printable and visible to
// appear.
void TCustomStaticSchema::PrintLayers(TWorld* World, const TXYRect& UpdateRect, bool Normal, bool Xor) {
  DrawLayersMasked(World, UpdateRect, laPrintable, Normal, Xor);
}

void TCustomStaticSchema::DrawXorItem(TWorld* World, std::int32_t Layer, std::int32_t Item,
                                      const TXYRect& UpdateRect) {
  // The layer needs both flags. Nothing is recorded in drawn_, since XOR items are not part of the
  // buffered picture.
  if (!World || !ValidItem(Layer, Item) || !HasAll(GetLayerAttributes(Layer), laVisible | laXOR)) return;
  ResetDrawingState(World);
  DrawItemClipped(World, Layer, Item, UpdateRect);
}

void TCustomStaticSchema::DrawItemClipped(TWorld* World, std::int32_t Layer, std::int32_t Item,
                                          const TXYRect& UpdateRect) {
  const bool Clip = ClipItems || (GetLayerAttributes(Layer) & laClipItems);
  std::unique_ptr<TGDIRegion> Saved;
  if (Clip) {
    Saved = World->GetClipRegion();
    // Inside this block Item names the region and hides the parameter; the ItemDraw below uses the
    // parameter again. Intersecting with the saved region keeps the item inside whatever clip the
    // caller had set.
    TGDIRegion Item(CreateRectRegion(World->WorldRectToPixels(UpdateRect)));
    Item.Combine(*Saved, rmIntersect);
    World->SelectClipRegion(&Item);
  }
  // A failing item is left undrawn; the rest of the picture still is drawn.
  try {
    ItemDraw(World, Layer, Item, UpdateRect);
  } catch (...) {
  }
  // Placed after the handler so that a failing item does not leave its clip region in force for
  // the next one.
  if (Clip) World->SelectClipRegion(Saved.get());
}

void TCustomStaticSchema::AttachView(TSchemaControl* View) {
  // view_ changes before the notifications go out, so during snViewDetach View() already gives the
  // new view or null; the old one arrives as the argument.
  TSchemaControl* Old = std::exchange(view_, View);
  if (Old) Notify(snViewDetach, Old);
  if (View) Notify(snViewAttach, View);
}

// ---------------------------------------------------------------------------------------------
// TAbstractSchema

void TAbstractSchema::SetHotItem(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item) {
  // Moving within the same item fires nothing. Layer and item -1 mean that no item is hot.
  if (Layer == hotLayer_ && Item == hotItem_) return;
  // Leave comes before enter, and the fields change after both: going from item 2 to item 3,
  // HotItem() still answers 2 in both handlers.
  if (hotLayer_ >= 0) ItemMouseLeave(Root, hotLayer_, hotItem_);
  if (Layer >= 0) ItemMouseEnter(Root, Layer, Item);
  hotLayer_ = Layer;
  hotItem_ = Item;
}

// Expands to a whole function body, with its own local and return, so nothing can follow it. The
// result is true unless events are on and a handler clears Continue.
#define VELT_FIRE(Handler, ...)                            \
  bool Continue = true;                                    \
  if (Fires() && Handler) Handler(this, __VA_ARGS__, Continue); \
  return Continue

bool TAbstractSchema::ItemMouseDown(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TMouseButton Button,
                                    TShiftState Shift, TXYPt Pt) {
  VELT_FIRE(OnItemMouseDown, Root, Layer, Item, Button, Shift, Pt);
}
bool TAbstractSchema::ItemMouseUp(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TMouseButton Button,
                                  TShiftState Shift, TXYPt Pt) {
  VELT_FIRE(OnItemMouseUp, Root, Layer, Item, Button, Shift, Pt);
}
bool TAbstractSchema::ItemMouseMove(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TShiftState Shift,
                                    TXYPt Pt) {
  VELT_FIRE(OnItemMouseMove, Root, Layer, Item, Shift, Pt);
}
bool TAbstractSchema::ItemMouseClick(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item,
                                     TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  VELT_FIRE(OnItemMouseClick, Root, Layer, Item, Button, Shift, Pt);
}
bool TAbstractSchema::ItemMouseDblClick(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item,
                                        TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  VELT_FIRE(OnItemMouseDblClick, Root, Layer, Item, Button, Shift, Pt);
}
bool TAbstractSchema::SchemaMouseDown(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  VELT_FIRE(OnSchemaMouseDown, Root, Button, Shift, Pt);
}
bool TAbstractSchema::SchemaMouseUp(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  VELT_FIRE(OnSchemaMouseUp, Root, Button, Shift, Pt);
}
bool TAbstractSchema::SchemaMouseMove(TSchemaControl* Root, TShiftState Shift, TXYPt Pt) {
  VELT_FIRE(OnSchemaMouseMove, Root, Shift, Pt);
}
bool TAbstractSchema::SchemaMouseClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  VELT_FIRE(OnSchemaMouseClick, Root, Button, Shift, Pt);
}
bool TAbstractSchema::SchemaMouseDblClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  VELT_FIRE(OnSchemaMouseDblClick, Root, Button, Shift, Pt);
}
// Key is passed by reference, so a handler can change the key its caller goes on with.
bool TAbstractSchema::SchemaKeyDown(TSchemaControl* Root, std::uint16_t& Key, TShiftState Shift) {
  bool Continue = true;
  if (Fires() && OnSchemaKeyDown) OnSchemaKeyDown(this, Root, Key, Shift, Continue);
  return Continue;
}
bool TAbstractSchema::SchemaKeyUp(TSchemaControl* Root, std::uint16_t& Key, TShiftState Shift) {
  bool Continue = true;
  if (Fires() && OnSchemaKeyUp) OnSchemaKeyUp(this, Root, Key, Shift, Continue);
  return Continue;
}
bool TAbstractSchema::SchemaKeyPress(TSchemaControl* Root, char& Key) {
  bool Continue = true;
  if (Fires() && OnSchemaKeyPress) OnSchemaKeyPress(this, Root, Key, Continue);
  return Continue;
}
#undef VELT_FIRE

void TAbstractSchema::ItemMouseEnter(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item) {
  if (Fires() && OnItemMouseEnter) OnItemMouseEnter(this, Root, Layer, Item);
}
void TAbstractSchema::ItemMouseLeave(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item) {
  if (Fires() && OnItemMouseLeave) OnItemMouseLeave(this, Root, Layer, Item);
}
void TAbstractSchema::SchemaMouseEnter(TSchemaControl* Root) {
  if (Fires() && OnSchemaMouseEnter) OnSchemaMouseEnter(this, Root);
}
void TAbstractSchema::SchemaMouseLeave(TSchemaControl* Root) {
  // Cleared first, so the item's leave event precedes the schema's. The hot item is reset even
  // when events are switched off.
  SetHotItem(Root, -1, -1);
  if (Fires() && OnSchemaMouseLeave) OnSchemaMouseLeave(this, Root);
}
void TAbstractSchema::XYCrossMove(TSchemaControl* Root, TXYPt Pt) {
  if (Fires() && OnXYCrossMove) OnXYCrossMove(this, Root, Pt);
}
void TAbstractSchema::XYCrossLeave(TSchemaControl* Root) {
  if (Fires() && OnXYCrossLeave) OnXYCrossLeave(this, Root);
}

void TAbstractSchema::InvalidateLayer(std::int32_t Layer) {
  if (!ValidLayer(Layer) || !(GetLayerAttributes(Layer) & laVisible)) return;
  const std::int32_t Items = GetItemCount(Layer);
  for (std::int32_t I = 0; I < Items; ++I) InvalidateItem(Layer, I);
  // Picks up items the layer has lost. If five were drawn and three remain, the loop handles 0 to
  // 2 and this call the recorded areas of 3 and 4.
  InvalidateItemsFrom(Layer, Items);
}
// Update sends everything pending, so areas collected by earlier InvalidateItem calls go out along
// with this item.
void TAbstractSchema::RefreshItem(std::int32_t Layer, std::int32_t Item) {
  InvalidateItem(Layer, Item);
  Update();
}
void TAbstractSchema::RefreshLayer(std::int32_t Layer) {
  InvalidateLayer(Layer);
  Update();
}
void TAbstractSchema::Refresh() {
  InvalidateAll();
  Update();
}

bool TAbstractSchema::ItemAtPtInLayer(TWorld* World, TLayerAttributes Required, std::int32_t Layer, TXYPt Pt,
                                      std::int32_t& Item) {
  if (!HasAll(GetLayerAttributes(Layer), Required)) return false;
  // Later items are drawn over earlier ones, so the search runs from the last and finds the
  // topmost. Item is written on a hit only.
  for (std::int32_t I = GetItemCount(Layer) - 1; I >= 0; --I)
    if (ItemContainsPt(World, Layer, I, Pt)) {
      Item = I;
      return true;
    }
  return false;
}

bool TAbstractSchema::ItemAtPt(TWorld* World, TLayerAttributes Required, TXYPt Pt, std::int32_t& Layer,
                               std::int32_t& Item) {
  for (std::int32_t L = GetLayerCount() - 1; L >= 0; --L)
    if (ItemAtPtInLayer(World, Required, L, Pt, Item)) {
      Layer = L;
      return true;
    }
  return false;
}

bool TAbstractSchema::DispatchButton(TSchemaControl* Root, const TItemStage& ItemStage,
                                     const std::function<bool()>& SchemaStage, TXYPt Pt) {
  bool Continue = true;
  std::int32_t Layer = -1, Item = -1;
  // A null Root or a missing sdItems flag skips the item stage but not the schema stage. Layers
  // lacking either laVisible or laMouseButton are transparent to the search.
  if ((DispatchFlags & sdItems) && Root && ItemAtPt(Root->GetWorld(), laVisible | laMouseButton, Pt, Layer, Item))
    Continue = ItemStage(Layer, Item);
  // An item handler that clears Continue keeps the schema-wide handler from running, and the
  // caller gets false.
  if (Continue) Continue = SchemaStage();
  return Continue;
}

bool TAbstractSchema::DispatchMouseDown(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  return DispatchButton(
      Root, [&](std::int32_t L, std::int32_t I) { return ItemMouseDown(Root, L, I, Button, Shift, Pt); },
      [&] { return SchemaMouseDown(Root, Button, Shift, Pt); }, Pt);
}
bool TAbstractSchema::DispatchMouseUp(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  return DispatchButton(
      Root, [&](std::int32_t L, std::int32_t I) { return ItemMouseUp(Root, L, I, Button, Shift, Pt); },
      [&] { return SchemaMouseUp(Root, Button, Shift, Pt); }, Pt);
}
bool TAbstractSchema::DispatchMouseClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  return DispatchButton(
      Root, [&](std::int32_t L, std::int32_t I) { return ItemMouseClick(Root, L, I, Button, Shift, Pt); },
      [&] { return SchemaMouseClick(Root, Button, Shift, Pt); }, Pt);
}
bool TAbstractSchema::DispatchMouseDblClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  return DispatchButton(
      Root, [&](std::int32_t L, std::int32_t I) { return ItemMouseDblClick(Root, L, I, Button, Shift, Pt); },
      [&] { return SchemaMouseDblClick(Root, Button, Shift, Pt); }, Pt);
}

bool TAbstractSchema::DispatchMouseMove(TSchemaControl* Root, TShiftState Shift, TXYPt Pt) {
  bool Continue = true;
  if (DispatchFlags & sdItems) {
    std::int32_t Layer = -1, Item = -1;
    if (Root && ItemAtPt(Root->GetWorld(), laVisible | laMouseMove, Pt, Layer, Item)) {
      // Set before the move is passed on, so an item receives its enter event ahead of its first
      // move.
      SetHotItem(Root, Layer, Item);
      Continue = ItemMouseMove(Root, Layer, Item, Shift, Pt);
    } else {
      // Also taken for a null Root, so the former hot item gets its leave event. Without sdItems
      // the hot item is not touched at all.
      SetHotItem(Root, -1, -1);
    }
  }
  if (Continue) Continue = SchemaMouseMove(Root, Shift, Pt);
  return Continue;
}

// ---------------------------------------------------------------------------------------------
// TCustomSchema

TCustomSchema::TCustomSchema(QObject* Owner) : TAbstractSchema(Owner) { DispatchFlags = sdItems | sdEvents; }

// World and Edit are written even when the answer is false, and may be null then; use them after a
// true result only.
bool TCustomSchema::EditTarget(std::int32_t Layer, std::int32_t Item, TWorld*& World, TSchemaEditInterface*& Edit) {
  World = GetWorld();
  Edit = View() ? View()->GetEditInterface() : nullptr;
  return World && Edit && ValidItem(Layer, Item) && (GetLayerAttributes(Layer) & laVisible);
}

void TCustomSchema::InvalidateItem(std::int32_t Layer, std::int32_t Item) {
  TWorld* World = GetWorld();
  if (!World) return;
  // What the item drew before it changed goes with it, also when it is hidden or gone now.
  pending_ = XYRectUnion(pending_, TakeDrawnItemRect(Layer, Item));
  // An invalid item stops here, after its old area has been collected. An item moved from X 0 to
  // 10 over to X 20 to 30 passes on, and both places end up pending.
  if (!ValidItem(Layer, Item)) return;
  const TLayerAttributes A = GetLayerAttributes(Layer);
  // XOR layers are skipped because the buffer does not hold them; they are toggled through XorItem
  // instead.
  if (!(A & laVisible) || (A & laXOR)) return;
  pending_ = XYRectUnion(pending_, WidenedItemRect(World, Layer, Item));
}

void TCustomSchema::InvalidateItemsFrom(std::int32_t Layer, std::int32_t First) {
  // These items no longer exist to be measured, so the record is the only source for their area.
  if (GetWorld()) pending_ = XYRectUnion(pending_, TakeDrawnItemRects(Layer, First));
}

void TCustomSchema::InvalidateAll() {
  TWorld* World = GetWorld();
  if (!World) return;
  pending_ = XYRectUnion(pending_, InflateXYRect(NormalizeXYRect(World->GetDrawWorldRect()), World->GetPixelSize()));
}

void TCustomSchema::Update() {
  // Emptied before the view is told, so an invalidation raised during an immediate repaint waits
  // for the next Update and is not wiped. Without a view the area is dropped.
  const TXYRect R = std::exchange(pending_, kEmptyXYRect);
  if (XYRectIsEmpty(R) || !View()) return;
  // Counted before the call below, so a buffer that repaints at once already sees the new number.
  // Updates with an empty area do not count.
  ++drawingChanges_;
  if (TSchemaEditInterface* Edit = View()->GetEditInterface()) Edit->InvalidateRect(R);
}

// Goes straight to the buffer without pending_ or Update, and covers the item's present rectangle
// only, not the place where it was drawn before.
void TCustomSchema::DrawItem(std::int32_t Layer, std::int32_t Item) {
  TWorld* World;
  TSchemaEditInterface* Edit;
  if (!EditTarget(Layer, Item, World, Edit)) return;
  const TXYRect R = WidenedItemRect(World, Layer, Item);
  if (GetLayerAttributes(Layer) & laXOR) Edit->XorItem(Layer, Item, R);
  else Edit->InvalidateRect(R);
}

void TCustomSchema::RedrawItem(std::int32_t Layer, std::int32_t Item) {
  TWorld* World;
  TSchemaEditInterface* Edit;
  if (!EditTarget(Layer, Item, World, Edit)) return;
  const TXYRect R = WidenedItemRect(World, Layer, Item);
  if (GetLayerAttributes(Layer) & laXOR) {
    Edit->XorItem(Layer, Item, R);
    return;
  }
  // A buffer that repaints at once shows the item's area without the item.
  SetSkippedItem(Layer, Item);
  try {
    Edit->InvalidateRect(R);
  } catch (...) {
    // If the mark stayed after a failure, later passes would go on leaving this item out.
    ClearSkippedItem();
    throw;
  }
  ClearSkippedItem();
}

void TCustomSchema::XorItem(std::int32_t Layer, std::int32_t Item) {
  TWorld* World;
  TSchemaEditInterface* Edit;
  if (!EditTarget(Layer, Item, World, Edit) || !(GetLayerAttributes(Layer) & laXOR)) return;
  Edit->XorItem(Layer, Item, WidenedItemRect(World, Layer, Item));
}

void TCustomSchema::XYCrossMove(TSchemaControl* Root, TXYPt Pt) {
  TAbstractSchema::XYCrossMove(Root, Pt);
  // A handler replaces the default cross-hair instead of adding to it, and with events off neither
  // happens.
  if (Fires() && !OnXYCrossMove) PlaceXYCross(Pt);
}

void TCustomSchema::XYCrossLeave(TSchemaControl* Root) {
  TAbstractSchema::XYCrossLeave(Root);
  if (Fires() && !OnXYCrossLeave) RemoveXYCross();
}

void TCustomSchema::PlaceXYCross(TXYPt Pt) {
  if (View()) View()->PlaceXYCross(Pt);
}
void TCustomSchema::RemoveXYCross() {
  if (View()) View()->RemoveXYCross();
}
void TCustomSchema::RefreshXYCross() {
  if (View()) View()->RefreshXYCross();
}

// ---------------------------------------------------------------------------------------------
// TSchemaControl

TSchemaControl::TSchemaControl(QWidget* Parent) : QWidget(Parent) {}

TSchemaControl::~TSchemaControl() {
  // Descendants have gone by now; unbinding must not reach their overrides.
  if (schema_) {
    // Calls AttachView directly because SetSchema is virtual. The schema still receives
    // snViewDetach with this control, of which just the TSchemaControl part and its bases remain.
    schema_->AttachView(nullptr);
    schema_ = nullptr;
  }
}

void TSchemaControl::SetSchema(TCustomStaticSchema* Value) {
  // A schema has one view at a time, so its former view lets go first; otherwise two controls
  // would point at the same schema.
  if (Value && Value->View() && Value->View() != this) Value->View()->SetSchema(nullptr);
  if (schema_) schema_->AttachView(nullptr);
  if (Value) Value->AttachView(this);
  // Set after the notifications, so during snViewAttach Schema() still returns the previous value,
  // but before InitializeView, which can rely on the new one.
  schema_ = Value;
  if (Value) InitializeView();
}

void TSchemaControl::NotifySchema(TSchemaNotify Kind, TSchemaControl* Root) {
  if (schema_) schema_->Notify(Kind, Root);
}

}  // namespace velt
