/*
 * Forwards an administrator's drawing, hit-test, mouse and item calls to the layers of a schema,
 * which answer them through their On... handlers and hold no items themselves. A call enters the
 * schema with a zero-based layer index, LayerAt finds the layer, and the layer's method fires the
 * handler or gives a neutral default. Changes travel the other way: a layer finds its schema
 * through its collection, and the administrator through the schema, and does without whichever is
 * absent. The collection's Update keeps the active layer valid, and Loaded must run after
 * streaming to turn stored link indices into layer pointers.
 */
#include "GDESchem.h"

#include "GDEAdmin.h"

#include <algorithm>

namespace velt {

namespace {

// One hook for the whole process; while it is null, changes go unannounced.
TGDESchemaChangeHook gChangeHook = nullptr;

// Kind is 0 for a changed name and 1 for a schema being destroyed. Schema is null when the renamed
// layer or mode belongs to no schema, so a hook has to expect that.
void CallChangeHook(TCustomGDESchema* Schema, const void* Changed, std::int32_t Kind) {
  if (gChangeHook) gChangeHook(Schema, Changed, Kind);
}

// The list lives inside the function so that it is built on first use. Registrations made by
// static initialisers of other units therefore work whatever order those units start in.
std::vector<TPolyItemClass>& Registered() {
  // The plain layer is always allowed, ahead of every program's own layer classes.
  static std::vector<TPolyItemClass> list{TGDESchemaLayer::StaticClass()};
  return list;
}

// True in the two administrator modes, 3 and 4, whose behaviour depends on the active layer and
// its current mode. Callers use it to skip a mode update that would change nothing, and to leave
// these modes when no layer is left.
bool InLayerMode(TCustomGDEAdmin* Admin) { return Admin && (Admin->GetMode() == 3 || Admin->GetMode() == 4); }

}  // namespace

void SetGDESchemaChangeHook(TGDESchemaChangeHook Hook) { gChangeHook = Hook; }

// LayerClass must derive from TCustomGDESchemaLayer, because the collection casts its items to
// that type unchecked. Register before creating a schema: its collection is given a copy of the
// list as it stands at that moment.
void RegisterGDESchemaLayer(TPolyItemClass LayerClass) { Registered().push_back(LayerClass); }
void RegisterGDESchemaLayers(std::initializer_list<TPolyItemClass> Classes) {
  for (TPolyItemClass C : Classes) RegisterGDESchemaLayer(C);
}
std::vector<TPolyItemClass> RegisteredGDESchemaLayers() { return Registered(); }

// --- Records ----------------------------------------------------------------------------------------

TLinieEndInfo LinieEndExisting(TXYPt Pt, std::int32_t Layer, std::int32_t Item) { return {0, Pt, Layer, Item}; }
// The leading 1 marks a new point, which has no layer or item yet, hence the two -1;
// LinieEndExisting leads with 0 and carries the real indices.
TLinieEndInfo LinieEndNew(TXYPt Pt) { return {1, Pt, -1, -1}; }

// Common builder of the three node infos (Kind 0). Method tells them apart: 0 an absolute point, 1
// a point relative to an item, 2 an existing item; only the absolute one has no layer and item and
// passes -1 for both.
static TItemAddInfo NodeAdd(std::int32_t Method, TXYPt Pt, std::int32_t Layer, std::int32_t Item) {
  TItemAddInfo I;
  I.Kind = 0, I.Method = Method, I.Pt = Pt, I.Layer = Layer, I.Item = Item;
  return I;
}
TItemAddInfo NodeAddAbsolute(TXYPt Pt) { return NodeAdd(0, Pt, -1, -1); }
TItemAddInfo NodeAddRelative(TXYPt Pt, std::int32_t Layer, std::int32_t Item) { return NodeAdd(1, Pt, Layer, Item); }
TItemAddInfo NodeAddExisting(TXYPt Pt, std::int32_t Layer, std::int32_t Item) { return NodeAdd(2, Pt, Layer, Item); }
// Kind selects which fields of the info count: 0 node, 1 line, 3 circle, 4 polyline, 5 surface.
// The builders here fill just the fields of their own kind and leave the others at their defaults.
TItemAddInfo LineAddInfo(const TLinieEndInfo& Start, const TLinieEndInfo& End) {
  TItemAddInfo I;
  I.Kind = 1, I.Start = Start, I.End = End;
  return I;
}
TItemAddInfo CircleAddInfo(const TLinieEndInfo& Centre, bool Positive, double StartAngle, double Radius) {
  TItemAddInfo I;
  I.Kind = 3, I.CircleCentre = Centre, I.Positive = Positive ? 1 : 0, I.StartAngle = StartAngle, I.Radius = Radius;
  return I;
}
// Segments is kept as a pointer to the caller's array of Count entries, so that array must stay
// alive and unmoved for as long as the info is used.
TItemAddInfo PolyAddInfo(bool Closed, std::int32_t Count, const TPolyAddInfoSegment* Segments) {
  TItemAddInfo I;
  I.Kind = 4, I.Closed = Closed ? 1 : 0, I.Count = Count, I.Segments = Segments;
  return I;
}
// As with the polyline, Items points into the caller's array and must outlive the info.
TItemAddInfo SurfaceAddInfo(std::int32_t Layer, std::int32_t Count, const std::int32_t* Items) {
  TItemAddInfo I;
  I.Kind = 5, I.Layer = Layer, I.Count = Count, I.Items = Items;
  return I;
}
// A question to a layer rather than an addition: the info goes to GetItemInfo by non-const
// reference, so the handler can write its answer back into it. Kind 1 concerns a position.
TGetItemInfo NodePositionInfo(std::int32_t Item, TXYPt Pt) {
  TGetItemInfo I;
  I.Kind = 1, I.Item = Item, I.Pt = Pt;
  return I;
}
// Kind 2 passes a pointer to the caller's own vector, so the vector must live until GetItemInfo
// has returned.
TGetItemInfo SurfaceClosureInfo(std::int32_t Item, std::vector<std::int32_t>* Lines) {
  TGetItemInfo I;
  I.Kind = 2, I.Item = Item, I.Lines = Lines;
  return I;
}
// The caller chooses the cursor here and there is no cross-hair cursor (ccNone).
// EntryModeProperties is the reverse: the cursor is fixed to crXYCross and the caller chooses the
// cross.
TGDEModeProperties UserModeProperties(std::int16_t Cursor, TSnapHandler SnapHandler) {
  return TGDEModeProperties{Cursor, 4, ccNone, std::move(SnapHandler)};
}
TGDEModeProperties EntryModeProperties(std::int32_t CrossSize, TXYCrossCursor CrossCursor, TSnapHandler SnapHandler) {
  return TGDEModeProperties{static_cast<std::int16_t>(crXYCross), CrossSize, CrossCursor, std::move(SnapHandler)};
}

// --- Layer modes --------------------------------------------------------------------------------------

TGDESchemaLayerMode::~TGDESchemaLayerMode() = default;

std::string TGDESchemaLayerMode::GetNamePath() const { return name_; }

// The new name is stored before NameChanged runs, so whatever NameChanged tells already reads the
// new name. Setting the same name again tells nobody.
void TGDESchemaLayerMode::SetName(const std::string& Value) {
  if (Value == name_) return;
  name_ = Value;
  NameChanged(Value);
}

void TGDESchemaLayerMode::Activate() {
  if (TCustomGDESchemaLayer* L = GetLayer()) L->SetCurrentMode(this);
}

bool TGDESchemaLayerMode::IsCurrent() const {
  const TCustomGDESchemaLayer* L = GetLayer();
  return L && L->CurrentMode() == this;
}

TCustomGDESchema* TGDESchemaLayerMode::GetSchema() const {
  const TCustomGDESchemaLayer* L = GetLayer();
  return L ? L->GetSchema() : nullptr;
}

TGDESchemaLayerAddMode::TGDESchemaLayerAddMode(TCustomGDESchemaLayer* Layer) : layer_(Layer) {
  name_ = "SystemMode";
  SetName("Add");
}

// A mode made without a collection has no layer either, so activating it does nothing and
// IsCurrent answers false.
TGDESchemaLayerUserMode::TGDESchemaLayerUserMode(TGDESchemaLayerUserModes* Collection, std::int32_t ID)
    : collection_(Collection), id_(ID) {
  name_ = Collection ? "UserMode" + std::to_string(ID) : "SystemMode";
}

// The layer holds its current mode as a bare pointer, so a mode that is current first hands over
// to the add mode, which lives as long as the layer's user modes do. Then it takes itself out of
// the collection's list, so deleting a mode directly leaves no stale entry behind.
TGDESchemaLayerUserMode::~TGDESchemaLayerUserMode() {
  TCustomGDESchemaLayer* L = GetLayer();
  if (L && L->CurrentMode() == this) L->SetCurrentMode(L->AddMode());
  if (collection_) {
    auto& v = collection_->items_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
}

TCustomGDESchemaLayer* TGDESchemaLayerUserMode::GetLayer() const {
  return collection_ ? collection_->GetOwner() : nullptr;
}

void TGDESchemaLayerUserMode::NameChanged(const std::string& NewName) {
  TGDESchemaLayerMode::NameChanged(NewName);
  CallChangeHook(GetSchema(), this, 0);
}

std::string TGDESchemaLayerUserMode::GetNamePath() const {
  const TCustomGDESchemaLayer* L = GetLayer();
  return (L ? L->GetNamePath() + ".UserModes" : std::string()) + name_;
}

void TGDESchemaLayerUserMode::ModeProperties(TGDEModeProperties& ModeProps, bool Active) {
  if (OnModeProperties) OnModeProperties(this, ModeProps, Active);
}
// Continue starts as true, so a mode without a handler lets the click go on to further processing;
// a handler sets it to false to stop that. The double click works the same way.
bool TGDESchemaLayerUserMode::ModeMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                             TShiftState Shift, TXYPt Pt) {
  bool Continue = true;
  if (OnModeMouseClick) OnModeMouseClick(this, Root, Item, Button, Shift, Pt, Continue);
  return Continue;
}
bool TGDESchemaLayerUserMode::ModeMouseDblClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                                TShiftState Shift, TXYPt Pt) {
  bool Continue = true;
  if (OnModeMouseDblClick) OnModeMouseDblClick(this, Root, Item, Button, Shift, Pt, Continue);
  return Continue;
}

// The loop ends because each mode's destructor erases itself from items_. Deleting from the back
// means no remaining entry has to be shifted.
TGDESchemaLayerUserModes::~TGDESchemaLayerUserModes() {
  while (!items_.empty()) delete items_.back();
}

// The collection owns the returned mode. Numbers are not reused after a deletion, so the default
// names stay distinct: after UserMode1 and UserMode2, deleting the second and adding again gives
// UserMode3.
TGDESchemaLayerUserMode* TGDESchemaLayerUserModes::Add() {
  auto* M = new TGDESchemaLayerUserMode(this, nextId_++);
  items_.push_back(M);
  return M;
}

// --- Layers ---------------------------------------------------------------------------------------------

TCustomGDESchemaLayer::TCustomGDESchemaLayer(TPolyCollectionAdapter* Adapter) : TPolyCollectionItem(Adapter) {
  // The default name takes the adapter's ID, for example Layer7 for ID 7, and Layer0 when there is
  // no adapter.
  name_ = "Layer" + std::to_string(Adapter ? Adapter->ID() : 0);
  addMode_ = std::make_unique<TGDESchemaLayerAddMode>(this);
  userModes_ = std::make_unique<TGDESchemaLayerUserModes>(this);
  // The add mode is the fallback, so a new layer starts with a valid current mode; it has to be
  // created before this line.
  currentMode_ = addMode_.get();
}

// The order matters: the OnDestroy handler runs while the layer is still whole, then the
// administrator is told while it can still be reached through the schema. After that the modes go,
// and last the schema and the other layers drop their pointers to this layer.
TCustomGDESchemaLayer::~TCustomGDESchemaLayer() {
  DoDestroy();
  if (TCustomGDEAdmin* A = GetAdmin()) A->LayerDestroying(this);
  // The user modes go first: each hands the current mode back to the add mode as it goes.
  userModes_.reset();
  // Cleared before the add mode is freed, as it points to that mode by now.
  currentMode_ = nullptr;
  addMode_.reset();
  // Through the collection itself: the schema may be dropping its reference to it right now.
  auto* Ls = dynamic_cast<TGDESchemaLayers*>(GetCollection());
  if (TCustomGDESchema* S = Ls ? Ls->GetOwner() : nullptr) {
    // Written directly rather than through SetActiveLayer, which could make the administrator
    // update its mode in the middle of the destruction. The collection's Update chooses a new
    // active layer when it finds none.
    if (S->activeLayer_ == this) S->activeLayer_ = nullptr;
    for (int I = 0; I < Ls->Count(); ++I) {
      TCustomGDESchemaLayer* L = Ls->GetLayer(I);
      // Other layers link here by bare pointer. They are unlinked and told so, otherwise Link
      // would later call GetIndex on a destroyed layer.
      if (L != this && L->link_ == this) {
        L->link_ = nullptr;
        L->AttributesChanged(lcLink);
      }
    }
  }
}

std::string TCustomGDESchemaLayer::GetNamePath() const {
  const TPolyCollection* C = GetCollection();
  return C ? C->NamePath() + name_ : TPolyCollectionItem::GetNamePath();
}

// Values go out as text under the names that ReadProperty recognises, so a new property has to be
// added in both. The link is written as a layer index, -1 for none, because a pointer would mean
// nothing in a stream.
void TCustomGDESchemaLayer::WriteProperties(std::vector<std::pair<std::string, TPolyValue>>& Out) const {
  auto put = [&](const char* N, std::string V) { Out.push_back({N, TPolyValue{std::move(V), false, {}}}); };
  put("Name", name_);
  put("Attributes", std::to_string(attributes_));
  put("ItemClass", std::to_string(itemClass_));
  put("Link", std::to_string(Link()));
  put("Selectable", selectable_ ? "1" : "0");
  put("GlyphOrder", std::to_string(glyphOrder_));
  put("Hint", hint_);
}

void TCustomGDESchemaLayer::ReadProperty(const std::string& Name, const TPolyValue& Value) {
  // Text that is no number, or one too large for a long, makes stol throw and counts as 0; a
  // number with text after it gives the leading number, so 12x reads as 12.
  auto num = [&]() -> long {
    try {
      return std::stol(Value.Text);
    } catch (const std::exception&) {
      return 0;
    }
  };
  if (Name == "Name") {
    SetName(Value.Text);
  } else if (Name == "Attributes") {
    SetAttributes(static_cast<TLayerAttributes>(num()));
  } else if (Name == "ItemClass") {
    const long v = num();
    // The range is checked before the cast, so an unknown number from a stream becomes icDontCare
    // instead of an invalid enumeration value.
    SetItemClass(v >= icDontCare && v <= icSurfaces ? static_cast<TGDELayerItemClass>(v) : icDontCare);
  } else if (Name == "Link") {
    // Read with the whole collection: the linked layer may come later in the stream.
    storedLink_ = static_cast<std::int32_t>(num());
    // Any negative number means no link; folding them all to -1 keeps a single value for it.
    if (storedLink_ < 0) storedLink_ = -1;
  } else if (Name == "Selectable") {
    SetSelectable(num() != 0);
  } else if (Name == "GlyphOrder") {
    SetGlyphOrder(static_cast<std::int32_t>(num()));
  } else if (Name == "Hint") {
    SetHint(Value.Text);
  }
}

// Copies the properties through their setters, so changed ones are announced. The link is taken
// over as an index, not as the source's pointer, which could lead into another schema; Loaded
// resolves it within this one. Handlers, modes and the marked state stay as they are.
void TCustomGDESchemaLayer::Assign(const TPolyCollectionItem& Source) {
  const auto* S = dynamic_cast<const TCustomGDESchemaLayer*>(&Source);
  if (!S) {
    TPolyCollectionItem::Assign(Source);
    return;
  }
  SetName(S->name_);
  SetAttributes(S->attributes_);
  SetItemClass(S->itemClass_);
  storedLink_ = S->Link();
  SetSelectable(S->selectable_);
  SetGlyph(S->glyph_);
  SetGlyphOrder(S->glyphOrder_);
  SetHint(S->hint_);
}

// Brings the toolbars up to date first and calls OnChanged last, so a handler finds them current.
// Flags may combine several bits. A changed glyph order relists the buttons and takes the place of
// the finer updates, which are done only without it.
void TCustomGDESchemaLayer::AttributesChanged(std::uint16_t Flags) {
  if (TCustomGDEAdmin* A = GetAdmin()) {
    TGDEAdminToolbars& T = A->GDEToolbars();
    if (Flags & lcGlyphOrder) {
      T.RelistLayers(4);
    } else {
      if (Flags & (lcGlyph | lcHint)) T.RefreshLayerButtons(4);
      if (Flags & lcSelectable) T.UpdateVisible(4);
      if (Flags & lcMarked) {
        T.UpdateEnabled(4);
        T.UpdateDown(4);
      }
    }
  }
  if (OnChanged) OnChanged(this, Flags);
}

// Called by Loaded once all links are resolved, not by the constructor, so the handler can rely on
// the other layers being there.
void TCustomGDESchemaLayer::DoCreate() {
  if (OnCreate) OnCreate(this);
}
void TCustomGDESchemaLayer::DoDestroy() {
  if (OnDestroy) OnDestroy(this);
}

// Typical of the event methods that follow: the result starts at a neutral value and the handler
// may overwrite it. Without a handler the layer is empty, has no extent and is hit by nothing.
std::int32_t TCustomGDESchemaLayer::GetItemCount() {
  std::int32_t R = 0;
  if (OnGetItemCount) OnGetItemCount(this, R);
  return R;
}
TXYRect TCustomGDESchemaLayer::GetItemRect(TWorld* World, std::int32_t Item) {
  TXYRect R = kEmptyXYRect;
  if (OnGetItemRect) OnGetItemRect(this, World, Item, R);
  return R;
}
std::unique_ptr<TXYExtent> TCustomGDESchemaLayer::GetItemExtent(TWorld* World, std::int32_t Item) {
  std::unique_ptr<TXYExtent> R;
  if (OnGetItemExtent) OnGetItemExtent(this, World, Item, R);
  return R;
}
void TCustomGDESchemaLayer::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (OnItemDraw) OnItemDraw(this, World, Item, UpdateRect);
}
bool TCustomGDESchemaLayer::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  bool R = false;
  if (OnItemContainsPt) OnItemContainsPt(this, World, Item, Pt, R);
  return R;
}
bool TCustomGDESchemaLayer::ItemIntersectLine(TWorld* World, std::int32_t Item, TXYPt A, TXYPt B) {
  bool R = false;
  if (OnItemIntersectLine) OnItemIntersectLine(this, World, Item, A, B, R);
  return R;
}
bool TCustomGDESchemaLayer::ItemIntersectPolygon(TWorld* World, std::int32_t Item, const std::vector<TXYPt>& Polygon,
                                                 bool Overlaps) {
  bool R = false;
  if (OnItemIntersectPolygon) OnItemIntersectPolygon(this, World, Item, Polygon, Overlaps, R);
  return R;
}
// True means the event was not used up. That is the default for all five mouse events with an
// answer, so a layer without handlers does not block them.
bool TCustomGDESchemaLayer::ItemMouseDown(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                          TShiftState Shift, TXYPt Pt) {
  bool C = true;
  if (OnItemMouseDown) OnItemMouseDown(this, Root, Item, Button, Shift, Pt, C);
  return C;
}
bool TCustomGDESchemaLayer::ItemMouseUp(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                        TShiftState Shift, TXYPt Pt) {
  bool C = true;
  if (OnItemMouseUp) OnItemMouseUp(this, Root, Item, Button, Shift, Pt, C);
  return C;
}
bool TCustomGDESchemaLayer::ItemMouseMove(TSchemaControl* Root, std::int32_t Item, TShiftState Shift, TXYPt Pt) {
  bool C = true;
  if (OnItemMouseMove) OnItemMouseMove(this, Root, Item, Shift, Pt, C);
  return C;
}
bool TCustomGDESchemaLayer::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                           TShiftState Shift, TXYPt Pt) {
  bool C = true;
  if (OnItemMouseClick) OnItemMouseClick(this, Root, Item, Button, Shift, Pt, C);
  return C;
}
bool TCustomGDESchemaLayer::ItemMouseDblClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                              TShiftState Shift, TXYPt Pt) {
  bool C = true;
  if (OnItemMouseDblClick) OnItemMouseDblClick(this, Root, Item, Button, Shift, Pt, C);
  return C;
}
void TCustomGDESchemaLayer::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  if (OnItemMouseEnter) OnItemMouseEnter(this, Root, Item);
}
void TCustomGDESchemaLayer::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (OnItemMouseLeave) OnItemMouseLeave(this, Root, Item);
}
void TCustomGDESchemaLayer::GetItemInfo(TGetItemInfo& Info) {
  if (OnGetItemInfo) OnGetItemInfo(this, Info);
}
void TCustomGDESchemaLayer::ItemSelect(std::int32_t Item, TSelectAction Action) {
  if (OnItemSelect) OnItemSelect(this, Item, Action);
}
void TCustomGDESchemaLayer::ItemMark(std::int32_t Item, bool Marked) {
  if (OnItemMark) OnItemMark(this, Item, Marked);
}
// The layer stores nothing: without an OnItemAdd handler that keeps the item in the program's own
// data, a finished entry is lost.
void TCustomGDESchemaLayer::ItemAdd(const TItemAddInfo& Info) {
  if (OnItemAdd) OnItemAdd(this, Info);
}
void TCustomGDESchemaLayer::ItemProgress(const TItemAddInfo& Info) {
  if (OnItemProgress) OnItemProgress(this, Info);
}

// Null for a layer in no collection or in one of another type; callers test for it, so a detached
// layer can still be changed.
TCustomGDESchema* TCustomGDESchemaLayer::GetSchema() const {
  const auto* C = dynamic_cast<const TGDESchemaLayers*>(GetCollection());
  return C ? C->GetOwner() : nullptr;
}
TCustomGDEAdmin* TCustomGDESchemaLayer::GetAdmin() const {
  const TCustomGDESchema* S = GetSchema();
  return S ? S->Admin() : nullptr;
}
void TCustomGDESchemaLayer::Activate() {
  if (TCustomGDESchema* S = GetSchema()) S->SetActiveLayer(this);
}
bool TCustomGDESchemaLayer::IsActive() const {
  const TCustomGDESchema* S = GetSchema();
  return S && S->ActiveLayer() == this;
}

void TCustomGDESchemaLayer::SetName(const std::string& Value) {
  if (Value == name_) return;
  name_ = Value;
  AttributesChanged(lcName);
  CallChangeHook(GetSchema(), this, 0);
}
void TCustomGDESchemaLayer::SetAttributes(TLayerAttributes Value) {
  if (Value == attributes_) return;
  attributes_ = Value;
  AttributesChanged(lcAttributes);
}
void TCustomGDESchemaLayer::SetItemClass(TGDELayerItemClass Value) {
  if (Value == itemClass_) return;
  itemClass_ = Value;
  AttributesChanged(lcItemClass);
}
// The link is a bare pointer and does not own the layer; the linked layer's destructor resets it.
void TCustomGDESchemaLayer::SetLinkLayer(TCustomGDESchemaLayer* Value) {
  if (Value == link_) return;
  link_ = Value;
  AttributesChanged(lcLink);
}
// While the schema is loading the link is not resolved yet, so the stored index is reported.
// Afterwards the linked layer's present index counts, which follows it when layers move.
std::int32_t TCustomGDESchemaLayer::Link() const {
  if (!link_) return storedLink_ >= 0 && GetSchema() && GetSchema()->Loading() ? storedLink_ : -1;
  return link_->GetIndex();
}
void TCustomGDESchemaLayer::SetLink(std::int32_t Index) {
  TCustomGDESchema* S = GetSchema();
  // A negative index unlinks at once, even during loading. Otherwise the index waits in
  // storedLink_ while loading and is resolved immediately later on: in a schema of three layers, 2
  // links the last layer and 3 links none. A layer without a schema ignores it.
  if (Index < 0) {
    storedLink_ = -1;
    SetLinkLayer(nullptr);
  } else if (S && S->Loading()) {
    storedLink_ = Index;
  } else if (S) {
    // An index outside the collection links nothing rather than raising in a property setter.
    SetLinkLayer(Index < S->Layers().Count() ? S->Layers().GetLayer(Index) : nullptr);
  }
}
void TCustomGDESchemaLayer::SetSelectable(bool Value) {
  if (Value == selectable_) return;
  // Keeps the rule that a marked layer is selectable. The mark goes first, so its notice precedes
  // the one about lcSelectable.
  if (!Value) SetMarked(false);
  selectable_ = Value;
  AttributesChanged(lcSelectable);
}
void TCustomGDESchemaLayer::SetMarked(bool Value) {
  // Marking a layer that is not selectable is turned into unmarking it, not reported as an error.
  if (Value && !selectable_) Value = false;
  if (Value == marked_) return;
  marked_ = Value;
  if (TCustomGDEAdmin* A = GetAdmin()) A->UpdateMode();
  AttributesChanged(lcMarked);
}
// Unlike the other setters this one does not compare, so even an equal image is announced. The
// copy is cheap, since QImage shares its pixels until one side is changed.
void TCustomGDESchemaLayer::SetGlyph(const QImage& Value) {
  glyph_ = Value;
  AttributesChanged(lcGlyph);
}
void TCustomGDESchemaLayer::SetGlyphOrder(std::int32_t Value) {
  if (Value == glyphOrder_) return;
  glyphOrder_ = Value;
  AttributesChanged(lcGlyphOrder);
}
void TCustomGDESchemaLayer::SetHint(const std::string& Value) {
  if (Value == hint_) return;
  hint_ = Value;
  AttributesChanged(lcHint);
}
// Changes the one bit and leaves the other attributes alone. It sends no lcAttributes notice;
// SetAttributes is the way that does.
void TCustomGDESchemaLayer::SetVisibleFlag(bool Value) {
  attributes_ = Value ? (attributes_ | laVisible) : (attributes_ & ~laVisible);
}

// The layer does not own the mode. The administrator is told only in a layer mode, as the choice
// has no effect on it otherwise.
void TCustomGDESchemaLayer::SetCurrentMode(TGDESchemaLayerMode* Mode) {
  if (Mode == currentMode_) return;
  currentMode_ = Mode;
  if (TCustomGDEAdmin* A = GetAdmin(); InLayerMode(A)) A->UpdateMode();
}

void TCustomGDESchemaLayer::DrawItem(std::int32_t Item) {
  if (TCustomGDESchema* S = GetSchema()) S->DrawItem(LayerIndex(), Item);
}
void TCustomGDESchemaLayer::RedrawItem(std::int32_t Item) {
  if (TCustomGDESchema* S = GetSchema()) S->RedrawItem(LayerIndex(), Item);
}
void TCustomGDESchemaLayer::InvalidateItem(std::int32_t Item) {
  if (TCustomGDESchema* S = GetSchema()) S->InvalidateItem(LayerIndex(), Item);
}
void TCustomGDESchemaLayer::RefreshItem(std::int32_t Item) {
  if (TCustomGDESchema* S = GetSchema()) {
    S->InvalidateItem(LayerIndex(), Item);
    S->Update();
  }
}
// Invalidates the present items one by one, then everything from index N upwards, beyond the
// current count: with three items, 0 to 2 singly and then from 3 on. A hidden layer is left out.
void TCustomGDESchemaLayer::Invalidate() {
  TCustomGDESchema* S = GetSchema();
  if (!S || !GetVisible()) return;
  const std::int32_t N = GetItemCount();
  for (std::int32_t I = 0; I < N; ++I) S->InvalidateItem(LayerIndex(), I);
  S->InvalidateItemsFrom(LayerIndex(), N);
}
void TCustomGDESchemaLayer::Refresh() {
  Invalidate();
  if (TCustomGDESchema* S = GetSchema()) S->Update();
}

// --- Layer collection --------------------------------------------------------------------------------

TGDESchemaLayers::TGDESchemaLayers(TCustomGDESchema* Schema)
    : TPolyCollection(RegisteredGDESchemaLayers(), "Layers"), schema_(Schema) {}

TGDESchemaLayers::~TGDESchemaLayers() {
  // The layers go while the schema still exists, but nobody is told about each of them.
  destroying_ = true;
  BeginUpdate();
  // Clearing here, and not leaving it to the base destructor, matters: the object is still a
  // TGDESchemaLayers now, so the cast in each layer's destructor succeeds and the layer can detach
  // itself from the schema.
  Clear();
}

// The cast is unchecked and relies on registered classes being layer classes. Callers keep Index
// within the count; LayerAt does so for the schema.
TCustomGDESchemaLayer* TGDESchemaLayers::GetLayer(std::int32_t Index) const {
  return static_cast<TCustomGDESchemaLayer*>(GetItem(Index));
}

TCustomGDESchemaLayer* TGDESchemaLayers::AddLayer(TPolyItemClass LayerClass) {
  return static_cast<TCustomGDESchemaLayer*>(Add(LayerClass));
}

// Compares addresses without touching Layer, so it can also be asked about a pointer whose layer
// may already be gone. Update depends on that.
std::int32_t TGDESchemaLayers::IndexOf(const TCustomGDESchemaLayer* Layer) const {
  for (int I = 0; I < Count(); ++I)
    if (GetItem(I) == Layer) return I;
  return -1;
}

TCustomGDEAdmin* TGDESchemaLayers::GetAdmin() const { return schema_ ? schema_->Admin() : nullptr; }

bool TGDESchemaLayers::HasMarkedLayer() const {
  bool Any = false;
  for (int I = 0; I < Count(); ++I) Any = GetLayer(I)->Marked() || Any;
  return Any;
}

// Restores the rule that a schema with layers has one of its own active. If the active layer is
// missing or no longer in the list, the first one takes over.
void TGDESchemaLayers::Update() {
  if (destroying_ || !schema_) return;
  TCustomGDEAdmin* A = GetAdmin();
  if (A) A->GDEToolbars().RelistLayers(4);
  TCustomGDESchemaLayer* Active = schema_->activeLayer_;
  if (Count() > 0 && (!Active || IndexOf(Active) < 0)) {
    schema_->SetActiveLayer(GetLayer(0));
  } else if (Count() == 0) {
    // Set directly, because SetActiveLayer would update a layer mode that no longer has a layer;
    // the next step leaves that mode instead. Deleting the last layer in mode 3 thus ends in mode
    // 2.
    schema_->activeLayer_ = nullptr;
  }
  if (!schema_->activeLayer_ && InLayerMode(A)) A->SetMode(2);
}

// --- Schema ---------------------------------------------------------------------------------------

TCustomGDESchema::TCustomGDESchema(QObject* Owner) : TAbstractSchema(Owner) {
  DispatchFlags = sdEvents;
  grid_ = std::make_unique<TGridClass>();
  // Any change to the grid repaints it. Capturing this is sound because the schema owns the grid
  // and destroys it first.
  grid_->OnChange = [this](TRecordClass&) { InvalidateGridLayers(); };
  layers_ = std::make_unique<TGDESchemaLayers>(this);
}

// The administrator lets go first, so it makes no calls into a half-destroyed schema. The layers
// are destroyed explicitly while the other members still exist, since their destructors reach back
// to activeLayer_. When the hook gets Kind 1 the layers and the grid are gone, so it should use
// the pointer for identification only.
TCustomGDESchema::~TCustomGDESchema() {
  if (admin_) admin_->SetGDESchema(nullptr);
  layers_.reset();
  grid_.reset();
  CallChangeHook(this, this, 1);
}

void TCustomGDESchema::Loaded() {
  TGDESchemaLayers& Ls = *layers_;
  for (int I = 0; I < Ls.Count(); ++I) {
    TCustomGDESchemaLayer* L = Ls.GetLayer(I);
    if (L->storedLink_ >= 0) {
      // Assigned without a notice, since this completes the loading and is no change. An index
      // past the end gives no link.
      L->link_ = L->storedLink_ < Ls.Count() ? Ls.GetLayer(L->storedLink_) : nullptr;
      L->storedLink_ = -1;
    }
  }
  // Loading ends before the OnCreate handlers run, so a SetLink made in one takes effect at once;
  // left on, the index would be stored and not resolved. The separate second loop lets every
  // handler see all links in place.
  loading_ = false;
  for (int I = 0; I < Ls.Count(); ++I) Ls.GetLayer(I)->DoCreate();
}

void TCustomGDESchema::SetName(const std::string& Value) {
  if (Value == name_) return;
  name_ = Value;
  setObjectName(QString::fromStdString(Value));
  CallChangeHook(this, this, 0);
}

// The bounds check behind the dispatch methods below. For an index outside the collection they do
// nothing or answer zero, empty or false, except the mouse events.
TCustomGDESchemaLayer* TCustomGDESchema::LayerAt(std::int32_t Layer) {
  return Layer >= 0 && Layer < layers_->Count() ? layers_->GetLayer(Layer) : nullptr;
}

std::int32_t TCustomGDESchema::GetLayerCount() { return layers_->Count(); }
TLayerAttributes TCustomGDESchema::GetLayerAttributes(std::int32_t Layer) {
  TCustomGDESchemaLayer* L = LayerAt(Layer);
  return L ? L->Attributes() : 0;
}
std::int32_t TCustomGDESchema::GetItemCount(std::int32_t Layer) {
  TCustomGDESchemaLayer* L = LayerAt(Layer);
  return L ? L->GetItemCount() : 0;
}
TXYRect TCustomGDESchema::GetItemRect(TWorld* World, std::int32_t Layer, std::int32_t Item) {
  TCustomGDESchemaLayer* L = LayerAt(Layer);
  return L ? L->ItemRectIn(World, Item) : kEmptyXYRect;
}
std::unique_ptr<TXYExtent> TCustomGDESchema::GetItemExtent(TWorld* World, std::int32_t Layer, std::int32_t Item) {
  TCustomGDESchemaLayer* L = LayerAt(Layer);
  return L ? L->GetItemExtent(World, Item) : nullptr;
}
bool TCustomGDESchema::ItemContainsPt(TWorld* World, std::int32_t Layer, std::int32_t Item, TXYPt Pt) {
  TCustomGDESchemaLayer* L = LayerAt(Layer);
  return L && L->ItemContainsPt(World, Item, Pt);
}
void TCustomGDESchema::ItemDraw(TWorld* World, std::int32_t Layer, std::int32_t Item, const TXYRect& UpdateRect) {
  if (TCustomGDESchemaLayer* L = LayerAt(Layer)) L->DrawItemIn(World, Item, UpdateRect);
}
bool TCustomGDESchema::ItemIntersectLine(TWorld* World, std::int32_t Layer, std::int32_t Item, TXYPt A, TXYPt B) {
  TCustomGDESchemaLayer* L = LayerAt(Layer);
  return L && L->ItemIntersectLine(World, Item, A, B);
}
bool TCustomGDESchema::ItemIntersectPolygon(TWorld* World, std::int32_t Layer, std::int32_t Item,
                                            const std::vector<TXYPt>& Polygon, bool Overlaps) {
  TCustomGDESchemaLayer* L = LayerAt(Layer);
  return L && L->ItemIntersectPolygon(World, Item, Polygon, Overlaps);
}
bool TCustomGDESchema::ItemMouseDown(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item,
                                     TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  TCustomGDESchemaLayer* L = LayerAt(Layer);
  // A missing layer answers true, as a layer without a handler does, so the event goes on.
  return !L || L->ItemMouseDown(Root, Item, Button, Shift, Pt);
}
bool TCustomGDESchema::ItemMouseUp(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TMouseButton Button,
                                   TShiftState Shift, TXYPt Pt) {
  TCustomGDESchemaLayer* L = LayerAt(Layer);
  return !L || L->ItemMouseUp(Root, Item, Button, Shift, Pt);
}
bool TCustomGDESchema::ItemMouseMove(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TShiftState Shift,
                                     TXYPt Pt) {
  TCustomGDESchemaLayer* L = LayerAt(Layer);
  return !L || L->ItemMouseMove(Root, Item, Shift, Pt);
}
bool TCustomGDESchema::ItemMouseClick(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item,
                                      TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  TCustomGDESchemaLayer* L = LayerAt(Layer);
  return !L || L->ItemMouseClick(Root, Item, Button, Shift, Pt);
}
bool TCustomGDESchema::ItemMouseDblClick(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item,
                                         TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  TCustomGDESchemaLayer* L = LayerAt(Layer);
  return !L || L->ItemMouseDblClick(Root, Item, Button, Shift, Pt);
}
void TCustomGDESchema::ItemMouseEnter(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item) {
  if (TCustomGDESchemaLayer* L = LayerAt(Layer)) L->ItemMouseEnter(Root, Item);
}
void TCustomGDESchema::ItemMouseLeave(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item) {
  if (TCustomGDESchemaLayer* L = LayerAt(Layer)) L->ItemMouseLeave(Root, Item);
}
void TCustomGDESchema::GetItemInfo(std::int32_t Layer, TGetItemInfo& Info) {
  if (TCustomGDESchemaLayer* L = LayerAt(Layer)) L->GetItemInfo(Info);
}
void TCustomGDESchema::ItemSelect(std::int32_t Layer, std::int32_t Item, TSelectAction Action) {
  if (TCustomGDESchemaLayer* L = LayerAt(Layer)) L->ItemSelect(Item, Action);
}
void TCustomGDESchema::ItemMark(std::int32_t Layer, std::int32_t Item, bool Marked) {
  if (TCustomGDESchemaLayer* L = LayerAt(Layer)) L->ItemMark(Item, Marked);
}
void TCustomGDESchema::ItemAdd(std::int32_t Layer, const TItemAddInfo& Info) {
  if (TCustomGDESchemaLayer* L = LayerAt(Layer)) L->ItemAdd(Info);
}
void TCustomGDESchema::ItemProgress(std::int32_t Layer, const TItemAddInfo& Info) {
  if (TCustomGDESchemaLayer* L = LayerAt(Layer)) L->ItemProgress(Info);
}

// The administrator counts one higher than the schema because its index 0 belongs to the grid.
// With three layers, schema layers 0 to 2 are its 1 to 3, and 4 is the grid again, in front.
void TCustomGDESchema::DrawItem(std::int32_t Layer, std::int32_t Item) {
  if (admin_) admin_->DrawItem(Layer + 1, Item);
}
void TCustomGDESchema::RedrawItem(std::int32_t Layer, std::int32_t Item) {
  if (admin_) admin_->RedrawItem(Layer + 1, Item);
}
void TCustomGDESchema::XorItem(std::int32_t Layer, std::int32_t Item) {
  if (admin_) admin_->XorItem(Layer + 1, Item);
}
void TCustomGDESchema::InvalidateItem(std::int32_t Layer, std::int32_t Item) {
  if (admin_) admin_->InvalidateItem(Layer + 1, Item);
}
void TCustomGDESchema::InvalidateItemsFrom(std::int32_t Layer, std::int32_t First) {
  if (admin_) admin_->InvalidateItemsFrom(Layer + 1, First);
}
void TCustomGDESchema::InvalidateAll() {
  if (admin_) admin_->InvalidateAll();
}
void TCustomGDESchema::Update() {
  if (admin_) admin_->Update();
}

// Null is allowed and means no active layer. The pointer is not owned; the layer's destructor
// resets it.
void TCustomGDESchema::SetActiveLayer(TCustomGDESchemaLayer* Layer) {
  if (Layer == activeLayer_) return;
  activeLayer_ = Layer;
  if (InLayerMode(admin_)) admin_->UpdateMode();
}

void TCustomGDESchema::SetLayers(const TGDESchemaLayers& Source) {
  layers_->BeginUpdate();
  try {
    layers_->LoadElements(Source.Elements());
  } catch (...) {
    // Each BeginUpdate needs its EndUpdate even when loading throws, otherwise the collection
    // would stay in its update state and hold back later notices.
    layers_->EndUpdate();
    throw;
  }
  layers_->EndUpdate();
}

void TCustomGDESchema::InvalidateGridLayers() {
  if (!admin_) return;
  // The grid has a place behind the layers (0) and one in front (count + 1). Both are invalidated,
  // so moving it from one to the other erases the old drawing as well.
  admin_->InvalidateItem(0, 0);
  admin_->InvalidateItem(GetLayerCount() + 1, 0);
  admin_->Update();
}

void TCustomGDESchema::SetGrid(const TGridClass& Value) {
  grid_->Assign(Value);
  // The grid's own change notice repaints; an equal grid sends none, so repaint here as well.
  InvalidateGridLayers();
}
void TCustomGDESchema::SetGridInFront(bool Value) {
  if (Value == gridInFront_) return;
  gridInFront_ = Value;
  // A hidden grid needs no repainting; the new value is stored and applies when the grid is shown.
  if (gridShow_) InvalidateGridLayers();
}
void TCustomGDESchema::SetGridColor(TColor Value) {
  if (Value == gridColor_) return;
  gridColor_ = Value;
  if (gridShow_) InvalidateGridLayers();
}
void TCustomGDESchema::SetGridShow(bool Value) {
  if (Value == gridShow_) return;
  gridShow_ = Value;
  if (admin_) {
    admin_->InvalidateAll();
    admin_->Update();
  }
}
void TCustomGDESchema::SetGridSnap(bool Value) {
  if (Value == gridSnap_) return;
  gridSnap_ = Value;
  // Snapping does not alter the picture, so the administrator is told but nothing is repainted.
  if (admin_) admin_->UpdateGridSnap();
}

}  // namespace velt
