// The layers of a layered schema, their modes and item records, and the layered schema itself.
#include "Administrator3D.h"
#include "FClasses.h"
#include "Schema3D.h"
#include "WRStream.h"

#include <algorithm>

namespace velt::scene3d {

// ---- Modes ----

void TSchema3DLayerMode::Activate() {
  // A mode keeps no active flag of its own: it asks its layer to point at it, and IsActive
  // compares against that same pointer. A mode with no layer can be neither activated nor active.
  if (TSchema3DLayer* L = GetLayer()) L->SetActiveMode(this);
}
bool TSchema3DLayerMode::IsActive() {
  TSchema3DLayer* L = GetLayer();
  return L && L->ActiveMode() == this;
}

TSchema3DLayerUserMode::TSchema3DLayerUserMode(TSchema3DLayer* Layer, std::int32_t Id) : layer_(Layer) {
  name_ = "UserMode" + std::to_string(Id);
}

TSchema3DLayerUserMode::~TSchema3DLayerUserMode() {
  // The layer holds a bare pointer to its active mode, so a dying user mode hands the role back to
  // the add mode, or that pointer would dangle. The layer's destructor sets layer_ to null first,
  // which skips this step.
  if (layer_ && layer_->activeMode_ == this) layer_->SetActiveMode(&layer_->AddMode());
}

// The result tells the caller whether to go on with its own handling. It is true unless a handler
// sets Continue to false, so a mode without a handler blocks nothing.
bool TSchema3DLayerUserMode::ModeMouseClick(TSchema3DControl* R, std::int32_t Item, TMouseButton3D B, TShiftState3D S,
                                            TPoint Pt, const TXYZPt& G) {
  bool Continue = true;
  if (OnModeMouseClick) OnModeMouseClick(*this, R, Item, B, S, Pt, G, Continue);
  return Continue;
}
bool TSchema3DLayerUserMode::ModeMouseDblClick(TSchema3DControl* R, std::int32_t Item, TMouseButton3D B,
                                               TShiftState3D S, TPoint Pt, const TXYZPt& G) {
  bool Continue = true;
  if (OnModeMouseDblClick) OnModeMouseDblClick(*this, R, Item, B, S, Pt, G, Continue);
  return Continue;
}

// ---- Records ----

void MakeNodePointRef(const TXYZPt& PtLocal, const TXYZPt& PtGlobal, std::int32_t Layer, std::int32_t Item,
                      TItem3DPointRef& R) {
  // The leading 0 marks a point that belongs to an item, given by Layer and Item; MakeFreePointRef
  // writes 1 and sets both numbers to -1.
  R = TItem3DPointRef{0, PtLocal, PtGlobal, Layer, Item};
}
void MakeFreePointRef(const TXYZPt& PtLocal, const TXYZPt& PtGlobal, TItem3DPointRef& R) {
  R = TItem3DPointRef{1, PtLocal, PtGlobal, -1, -1};
}
void MakeAddInfoNewNode(TSouradnySystem* SS, const TXYZPt& PtLocal, const TXYZPt& PtGlobal, TItem3DAddInfo& I) {
  // MakeAddInfoNode clears the record and sets OnLine to 1, so the flag can be put back to 0 only
  // after this call.
  MakeAddInfoNode(SS, PtLocal, PtGlobal, -1, -1, I);
  I.OnLine = 0;
}
void MakeAddInfoNode(TSouradnySystem* SS, const TXYZPt& PtLocal, const TXYZPt& PtGlobal, std::int32_t Layer,
                     std::int32_t Item, TItem3DAddInfo& I) {
  // The record is reset before it is filled, here and in the functions below, because each sets
  // only the fields of its own Kind. A reused record would otherwise carry values from its last
  // use.
  I = TItem3DAddInfo{};
  I.Kind = 0, I.OnLine = 1, I.SS = SS, I.PtLocal = PtLocal, I.PtGlobal = PtGlobal, I.Layer = Layer, I.Item = Item;
}
void MakeAddInfoLine(TSouradnySystem* SS, const TItem3DPointRef& Start, const TItem3DPointRef& End,
                     TItem3DAddInfo& I) {
  I = TItem3DAddInfo{};
  I.Kind = 1, I.SS = SS, I.Start = Start, I.End = End;
}
void MakeAddInfoArc(TSouradnySystem* SS, const TItem3DPointRef& Start, const TItem3DPointRef& End,
                    const TXYZPt& CentreLocal, const TXYZPt& CentreGlobal, const TXYZPt& MiddleLocal,
                    const TXYZPt& MiddleGlobal, double Radius, TItem3DAddInfo& I) {
  // An arc is a line record with more fields. The line call has to come first: it resets the whole
  // record and sets Kind to 1, which the next statement turns into 2.
  MakeAddInfoLine(SS, Start, End, I);
  I.Kind = 2, I.CentreLocal = CentreLocal, I.CentreGlobal = CentreGlobal, I.MiddleLocal = MiddleLocal,
  I.MiddleGlobal = MiddleGlobal, I.Radius = Radius;
}
void MakeAddInfoCircle(TSouradnySystem* SS, const TItem3DPointRef& Centre, const TXYZPt& StartLocal,
                       const TXYZPt& StartGlobal, const TXYZPt& QuarterLocal, const TXYZPt& QuarterGlobal,
                       double Radius, TItem3DAddInfo& I) {
  I = TItem3DAddInfo{};
  I.Kind = 3, I.SS = SS, I.Centre = Centre, I.StartLocal = StartLocal, I.StartGlobal = StartGlobal,
  I.QuarterLocal = QuarterLocal, I.QuarterGlobal = QuarterGlobal, I.Radius = Radius;
}
void MakeAddInfoPoly(TSouradnySystem* SS, bool Closed, std::int32_t PointCount, const TPolyVertex* Segments,
                     TItem3DAddInfo& I) {
  I = TItem3DAddInfo{};
  // Only the pointer is stored, so the caller's array must outlive the use of the record.
  I.Kind = 4, I.SS = SS, I.Closed = Closed, I.Segments = Segments;
  // A closed polygon has one segment more than an open one, from the last point back to the first:
  // 5 points give 5 segments closed and 4 open. An open one with no points gives 0, not -1.
  I.SegmentCount = Closed ? PointCount : std::max(PointCount - 1, 0);
}
void MakeAddInfoSurface(std::int32_t LineLayer, std::int32_t LineCount, const std::int32_t* Lines, TItem3DAddInfo& I) {
  I = TItem3DAddInfo{};
  // Kind numbers belong to their record type: a surface is 5 here, but 2 in TGetItemPlaneInfo and
  // in TGetItemInfo. The line numbers are passed by pointer and must stay alive as long as the
  // record is used.
  I.Kind = 5, I.LineLayer = LineLayer, I.LineCount = LineCount, I.Lines = Lines;
}
void MakePlaneInfoNode(TSouradnySystem* SS, const TXYZPt& PtLocal, const TXYZPt& PtGlobal, std::int32_t Layer,
                       std::int32_t Item, TGetItemPlaneInfo& I) {
  I = TGetItemPlaneInfo{};
  I.Kind = 0, I.OnLine = 1, I.SS = SS, I.PtLocal = PtLocal, I.PtGlobal = PtGlobal, I.Layer = Layer, I.Item = Item;
}
void MakePlaneInfoPointRef(TSouradnySystem* SS, const TItem3DPointRef& Point, TGetItemPlaneInfo& I) {
  I = TGetItemPlaneInfo{};
  I.Kind = 1, I.SS = SS, I.Point = Point;
}
void MakePlaneInfoFreePoint(TSouradnySystem* SS, const TXYZPt& PtLocal, const TXYZPt& PtGlobal, TGetItemPlaneInfo& I) {
  // A free point has no item, so it travels as a point reference with layer and item -1, and the
  // record gets Kind 1 like any other referenced point.
  TItem3DPointRef P;
  MakeFreePointRef(PtLocal, PtGlobal, P);
  MakePlaneInfoPointRef(SS, P, I);
}
void MakePlaneInfoSurface(std::int32_t LineCount, const std::int32_t* Lines, TGetItemPlaneInfo& I) {
  I = TGetItemPlaneInfo{};
  I.Kind = 2, I.LineCount = LineCount, I.Lines = Lines;
}
void MakeItemInfoPoint(std::int32_t Item, const TXYZPt& Pt, TGetItemInfo& I) {
  I = TGetItemInfo{};
  I.Kind = 1, I.Item = Item, I.Pt = Pt;
}
void MakeItemInfoSurface(std::int32_t LineCount, const std::int32_t* Lines, TGetItemInfo& I) {
  I = TGetItemInfo{};
  I.Kind = 2, I.LineCount = LineCount, I.Lines = Lines;
}
void MakeSSAddInfo(std::int32_t L1, std::int32_t I1, std::int32_t L2, std::int32_t I2, std::int32_t L3,
                   std::int32_t I3, TSSAddInfo& Info) {
  Info = TSSAddInfo{L1, I1, L2, I2, L3, I3};
}

// ---- Layer ----

TSchema3DLayer::TSchema3DLayer(TSchema3DLayers* Collection, std::int32_t Id)
    : collection_(Collection),
      name_("Layer" + std::to_string(Id)),
      addMode_(std::make_unique<TSchema3DLayerAddMode>(this)) {
  // The add mode lives as long as the layer, so it is the active mode from the start and the one
  // to fall back on when a user mode goes.
  activeMode_ = addMode_.get();
}

// Clears the pointers others hold to this layer: the schema's active layer and the links of its
// sibling layers. It picks no new active layer; TSchema3DLayers::Update does that after a
// deletion.
TSchema3DLayer::~TSchema3DLayer() {
  // The user modes go first, without giving the active mode back to a layer being destroyed.
  for (auto& M : userModes_) M->layer_ = nullptr;
  // Cleared by hand so that the modes are destroyed here, after they were detached and while the
  // rest of the layer is still whole.
  userModes_.clear();
  if (TCustomSchema3D* S = GetSchema()) {
    if (S->activeLayer_ == this) S->activeLayer_ = nullptr;
    // This layer's own slot is already empty while it is destroyed.
    for (auto& L : collection_->items_)
      if (L && L->linkLayer_ == this) L->linkLayer_ = nullptr;
  }
}

TCustomSchema3D* TSchema3DLayer::GetSchema() const { return collection_ ? collection_->Schema() : nullptr; }
// Null when the layer has no collection, the collection no schema, or the schema no administrator.
// Callers test the result, so a layer can be set up before anything displays it.
TCustomAdministrator3D* TSchema3DLayer::GetAdministrator() const {
  TCustomSchema3D* S = GetSchema();
  return S ? S->Administrator() : nullptr;
}
// The position is searched for on each call, not stored, so it stays right when layers before this
// one are deleted. It is -1 without a collection.
std::int32_t TSchema3DLayer::Index() const { return collection_ ? collection_->IndexOfLayer(this) : -1; }

// Like most setters here, it returns early on an equal value, so a handler of OnChange that writes
// the same value back does not start an endless round of notifications.
void TSchema3DLayer::SetName(const std::string& V) {
  if (V == name_) return;
  name_ = V;
  Changed(kName);
}
void TSchema3DLayer::SetAttributes(TLayer3DAttributes V) {
  if (V == attributes_) return;
  attributes_ = V;
  Changed(kAttributes);
}
void TSchema3DLayer::SetItemClass(TItemClass V) {
  if (V == itemClass_) return;
  itemClass_ = V;
  Changed(kItemClass);
}
void TSchema3DLayer::SetHint(const std::string& V) {
  if (V == hint_) return;
  hint_ = V;
  Changed(kHint);
}
void TSchema3DLayer::SetGlyph(const std::string& V) {
  // There is no test for an equal value here: setting the same glyph again still updates the
  // select buttons and fires OnChange.
  glyph_ = V;
  Changed(kGlyph);
}

// The link is kept as a pointer and turned into a number on demand. If this layer links to layer 2
// and layer 0 is deleted, the result becomes 1 and still means the same layer.
std::int32_t TSchema3DLayer::GetLink() { return linkLayer_ && collection_ ? collection_->IndexOfLayer(linkLayer_) : -1; }

// Any negative number removes the link, together with an index still waiting from loading.
void TSchema3DLayer::SetLink(std::int32_t V) {
  if (V < 0) {
    linkIndex_ = -1;
    SetLinkLayer(nullptr);
    return;
  }
  TCustomSchema3D* S = GetSchema();
  if (S && S->IsLoading()) {
    // While the schema loads, the target layer may not exist yet, so only the number is kept.
    // TCustomSchema3D::Loaded turns it into a pointer once all layers are there.
    linkIndex_ = V;
    return;
  }
  // A number past the last layer is ignored and the present link stays.
  if (collection_ && V < collection_->Count()) SetLinkLayer(&collection_->GetLayer(V));
}

void TSchema3DLayer::SetLinkLayer(TSchema3DLayer* L) {
  if (L == linkLayer_) return;
  linkLayer_ = L;
  Changed(kLink);
}

void TSchema3DLayer::SetSelectable(bool V) {
  if (V == selectable_) return;
  // Keeps the rule that a layer that is not selectable is not selecting either. Making it
  // selectable again does not bring selecting back.
  if (!V) SetSelecting(false);
  selectable_ = V;
  Changed(kSelectable);
}

void TSchema3DLayer::SetSelecting(bool V) {
  // A request to turn selecting on is reduced to false on a layer that is not selectable; if
  // selecting is already off, the call then ends without a notification.
  V = V && selectable_;
  if (V == selecting_) return;
  selecting_ = V;
  if (TCustomAdministrator3D* A = GetAdministrator()) A->UpdateMode();
  Changed(kSelecting);
}

TSchema3DLayerUserMode& TSchema3DLayer::AddUserMode() {
  // The mode is held on the heap, so the returned reference survives later growth of the vector.
  // The counter only goes up, so a new mode does not take over the name of a deleted one.
  userModes_.push_back(std::make_unique<TSchema3DLayerUserMode>(this, nextModeId_++));
  return *userModes_.back();
}

// An index out of range is ignored. If the erased mode is the active one, its destructor makes the
// add mode active.
void TSchema3DLayer::DeleteUserMode(std::int32_t Index) {
  if (Index < 0 || Index >= UserModeCount()) return;
  userModes_.erase(userModes_.begin() + Index);
}

// Compares addresses. The add mode is not in this list and gives -1, the same value that Store
// writes for it.
std::int32_t TSchema3DLayer::IndexOfUserMode(const TSchema3DLayerMode* M) const {
  for (size_t I = 0; I < userModes_.size(); ++I)
    if (userModes_[I].get() == M) return static_cast<std::int32_t>(I);
  return -1;
}

void TSchema3DLayer::SetActiveMode(TSchema3DLayerMode* M) {
  if (M == activeMode_) return;
  activeMode_ = M;
  // Outside administrator modes 3 and 4 the new mode is only remembered; the administrator is not
  // told.
  if (TCustomAdministrator3D* A = GetAdministrator(); A && (A->GetMode() == 3 || A->GetMode() == 4)) A->UpdateMode();
}

void TSchema3DLayer::Activate() {
  if (TCustomSchema3D* S = GetSchema()) S->SetActiveLayer(this);
}
void TSchema3DLayer::Refresh() {
  if (TCustomSchema3D* S = GetSchema()) S->RefreshLayer(Index());
}

// The toolbars are brought up to date before OnChange fires, so a handler already sees them in
// their new state. Flags for name, attributes, item class and link touch no toolbar and reach only
// the event.
void TSchema3DLayer::Changed(std::uint8_t Flags) {
  if (TCustomAdministrator3D* A = GetAdministrator()) {
    TToolbars3D& T = A->Toolbars();
    if (Flags & (kGlyph | kHint)) T.UpdateSelectLayerButtons(TToolbars3D::kSelect);
    if (Flags & kSelectable) T.UpdateVisible(TToolbars3D::kSelect);
    if (Flags & kSelecting) {
      T.UpdateEnabled(TToolbars3D::kSelect);
      T.UpdateDown(TToolbars3D::kSelect);
    }
  }
  if (OnChange) OnChange(*this, Flags);
}

// The items themselves live with the application and are asked for through events. The handler
// receives the default by reference and may leave it: 0 items here, a zero box in GetItemBox, and
// true in FilterItem, which lets the item through.
std::int32_t TSchema3DLayer::GetItemCount(TWorld3D* World) {
  std::int32_t N = 0;
  if (OnGetItemCount) OnGetItemCount(*this, World, N);
  return N;
}
TXYZRect TSchema3DLayer::GetItemBox(TWorld3D* World, std::int32_t Item) {
  TXYZRect R = ZeroBox();
  if (OnGetItemBox) OnGetItemBox(*this, World, Item, R);
  return R;
}
bool TSchema3DLayer::FilterItem(TWorld3D* World, std::int32_t Item) {
  bool R = true;
  if (OnFilterItem) OnFilterItem(*this, World, Item, R);
  return R;
}
void TSchema3DLayer::DrawItem(TWorld3D& World, std::int32_t Item, const TRect& UpdateRect) {
  if (OnDrawItem) OnDrawItem(*this, World, Item, UpdateRect);
}

// Forms the whole body of a mouse method: it declares Continue, fires the event if it has a
// handler, and returns. Nothing placed after it in a method would run. Without a handler the
// result is true.
#define VELT_LAYER_FIRE(Event, ...)                 \
  bool Continue = true;                             \
  if (Event) Event(*this, __VA_ARGS__, Continue);   \
  return Continue

bool TSchema3DLayer::ItemMouseDown(TSchema3DControl* R, std::int32_t I, TMouseButton3D B, TShiftState3D S, TPoint P,
                                   const TXYZPt& G) {
  VELT_LAYER_FIRE(OnItemMouseDown, R, I, B, S, P, G);
}
bool TSchema3DLayer::ItemMouseUp(TSchema3DControl* R, std::int32_t I, TMouseButton3D B, TShiftState3D S, TPoint P,
                                 const TXYZPt& G) {
  VELT_LAYER_FIRE(OnItemMouseUp, R, I, B, S, P, G);
}
bool TSchema3DLayer::ItemMouseClick(TSchema3DControl* R, std::int32_t I, TMouseButton3D B, TShiftState3D S, TPoint P,
                                    const TXYZPt& G) {
  VELT_LAYER_FIRE(OnItemMouseClick, R, I, B, S, P, G);
}
bool TSchema3DLayer::ItemMouseDblClick(TSchema3DControl* R, std::int32_t I, TMouseButton3D B, TShiftState3D S,
                                       TPoint P, const TXYZPt& G) {
  VELT_LAYER_FIRE(OnItemMouseDblClick, R, I, B, S, P, G);
}
bool TSchema3DLayer::ItemMouseMove(TSchema3DControl* R, std::int32_t I, TShiftState3D S, TPoint P, const TXYZPt& G) {
  VELT_LAYER_FIRE(OnItemMouseMove, R, I, S, P, G);
}
bool TSchema3DLayer::ItemMouseWheelDown(TSchema3DControl* R, std::int32_t I, TShiftState3D S, TPoint P,
                                        const TXYZPt& G) {
  VELT_LAYER_FIRE(OnItemMouseWheelDown, R, I, S, P, G);
}
bool TSchema3DLayer::ItemMouseWheelUp(TSchema3DControl* R, std::int32_t I, TShiftState3D S, TPoint P, const TXYZPt& G) {
  VELT_LAYER_FIRE(OnItemMouseWheelUp, R, I, S, P, G);
}
#undef VELT_LAYER_FIRE

// Enter and leave are pure notifications: unlike the other mouse events they return nothing, so a
// handler cannot hold back further handling.
void TSchema3DLayer::ItemMouseEnter(TSchema3DControl* R, std::int32_t I) {
  if (OnItemMouseEnter) OnItemMouseEnter(*this, R, I);
}
void TSchema3DLayer::ItemMouseLeave(TSchema3DControl* R, std::int32_t I) {
  if (OnItemMouseLeave) OnItemMouseLeave(*this, R, I);
}
void TSchema3DLayer::GetItemPlaneInfo(TGetItemPlaneInfo& Info) {
  if (OnGetItemPlaneInfo) OnGetItemPlaneInfo(*this, Info);
}
void TSchema3DLayer::GetItemInfo(TGetItemInfo& Info) {
  if (OnGetItemInfo) OnGetItemInfo(*this, Info);
}
void TSchema3DLayer::ItemSelect(std::int32_t Item, TSelectAction A) {
  if (OnItemSelect) OnItemSelect(*this, Item, A);
}
void TSchema3DLayer::ItemMark(std::int32_t Item, bool Marked) {
  if (OnItemMark) OnItemMark(*this, Item, Marked);
}
void TSchema3DLayer::ItemAdd(const TItem3DAddInfo& Info) {
  if (OnItemAdd) OnItemAdd(*this, Info);
}

// ---- Layers ----

TSchema3DLayers::~TSchema3DLayers() { Clear(); }

// The reference stays valid until the layer is deleted, since growth of the vector moves only the
// owning pointers. Update makes the first layer added the active one when there is none.
TSchema3DLayer& TSchema3DLayers::Add() {
  items_.push_back(std::make_unique<TSchema3DLayer>(this, nextId_++));
  TSchema3DLayer& L = *items_.back();
  Update();
  return L;
}

void TSchema3DLayers::Delete(std::int32_t Index) {
  if (Index < 0 || Index >= Count()) return;
  // The layer leaves the collection only after its destructor has cleared the links to it.
  items_[static_cast<size_t>(Index)].reset();
  // Update must run after the erase, when no empty slot is left. With layers A, B, C and A active,
  // deleting A leaves no active layer for a moment, then Update picks B.
  items_.erase(items_.begin() + Index);
  Update();
}

// Each layer is destroyed while its slot is still in the vector, because its destructor walks all
// slots to clear links; reset empties the slot before the layer is deleted, so the walk skips it.
// Update is not called, so toolbars and administrator mode are left as they are.
void TSchema3DLayers::Clear() {
  while (!items_.empty()) {
    items_.back().reset();
    items_.pop_back();
  }
}

std::int32_t TSchema3DLayers::IndexOfLayer(const TSchema3DLayer* L) const {
  for (size_t I = 0; I < items_.size(); ++I)
    if (items_[I].get() == L) return static_cast<std::int32_t>(I);
  return -1;
}

bool TSchema3DLayers::AnySelecting() const {
  // A slot can be empty while its layer is being destroyed, hence the test for null.
  return std::any_of(items_.begin(), items_.end(), [](const auto& L) { return L && L->Selecting(); });
}

// Repairs the active layer after the list changed: if there is none, or it is not in this
// collection, the first layer takes over.
void TSchema3DLayers::Update() {
  if (!schema_) return;
  if (!items_.empty() && (!schema_->activeLayer_ || IndexOfLayer(schema_->activeLayer_) < 0))
    schema_->activeLayer_ = items_.front().get();
  TCustomAdministrator3D* A = schema_->Administrator();
  // After the repair above, a null active layer means that the list is empty. Modes 3 and 4 work
  // with the active layer's mode, so the administrator is moved to mode 2.
  if (A && !schema_->activeLayer_ && (A->GetMode() == 3 || A->GetMode() == 4)) A->SetMode(2);
  if (A) A->Toolbars().UpdateSelectLayers(TToolbars3D::kSelect);
}

// Per layer, only selecting and the active mode are saved, the mode as -1 for the add mode or as
// its index among the user modes. Names, links and the modes themselves are not part of it.
void TSchema3DLayers::Store(TStream& Stream) {
  std::vector<TLayerState> States;
  for (const auto& L : items_)
    States.push_back({L->Selecting(), L->ActiveMode() == &L->AddMode() ? -1 : L->IndexOfUserMode(L->ActiveMode())});
  WriteLayersState(Stream, States);
}

void TSchema3DLayers::Load(TStream& Stream) { ApplyStates(ReadLayersState(Stream, Count())); }

// States are matched to layers by position, and surplus ones on either side are ignored. Going
// through the setters keeps the rules: a state that says selecting has no effect on a layer that
// is not selectable. A mode index with no user mode behind it leaves the active mode unchanged.
void TSchema3DLayers::ApplyStates(const std::vector<TLayerState>& States) {
  for (size_t I = 0; I < States.size() && I < items_.size(); ++I) {
    TSchema3DLayer& L = *items_[I];
    L.SetSelecting(States[I].Selecting);
    const std::int32_t M = States[I].ActiveMode;
    if (M == -1)
      L.SetActiveMode(&L.AddMode());
    else if (M >= 0 && M < L.UserModeCount())
      L.SetActiveMode(&L.UserMode(M));
  }
}

// ---- Layered schema ----

TCustomSchema3D::TCustomSchema3D()
    : layers_(std::make_unique<TSchema3DLayers>(this)), grid_(std::make_unique<TGrid3DClass>()) {
  options_ = 2;
}

TCustomSchema3D::~TCustomSchema3D() {
  // The administrator lets go of the schema first, so it does not reach for layers that are about
  // to be destroyed.
  if (administrator_) administrator_->SetSchema(nullptr);
  // Done by hand while the schema's other members are alive: each layer's destructor goes back to
  // the schema to read and clear activeLayer_.
  layers_.reset();
}

// The one range check for layer numbers in this class. Callers get null for a number out of range
// and choose a neutral answer, so a stale number does no more than nothing.
TSchema3DLayer* TCustomSchema3D::LayerAt(std::int32_t L) {
  return L >= 0 && L < layers_->Count() ? &layers_->GetLayer(L) : nullptr;
}

// The administrator counts layers differently from the schema. Requests to redraw or invalidate an
// item must pass through here, or they would hit another layer.
std::int32_t TCustomSchema3D::AdminLayer(std::int32_t L) { return TCustomAdministrator3D::FromSchemaLayer(L); }

void TCustomSchema3D::GetItemInfo(std::int32_t Layer, TGetItemInfo& Info) {
  if (TSchema3DLayer* L = LayerAt(Layer)) L->GetItemInfo(Info);
}
void TCustomSchema3D::ItemSelect(std::int32_t Layer, std::int32_t Item, TSelectAction A) {
  if (TSchema3DLayer* L = LayerAt(Layer)) L->ItemSelect(Item, A);
}
void TCustomSchema3D::ItemMark(std::int32_t Layer, std::int32_t Item, bool Marked) {
  if (TSchema3DLayer* L = LayerAt(Layer)) L->ItemMark(Item, Marked);
}
void TCustomSchema3D::ItemAdd(std::int32_t Layer, const TItem3DAddInfo& Info) {
  if (TSchema3DLayer* L = LayerAt(Layer)) L->ItemAdd(Info);
}
std::int32_t TCustomSchema3D::GetSSCount() {
  std::int32_t N = 0;
  if (OnGetSSCount) OnGetSSCount(*this, N);
  return N;
}
// Null when no handler is set or the handler supplies nothing, so callers have to test it.
TSouradnySystem* TCustomSchema3D::GetSS(std::int32_t Index) {
  TSouradnySystem* S = nullptr;
  if (OnGetSS) OnGetSS(*this, Index, S);
  return S;
}
void TCustomSchema3D::SSAdd(const TSSAddInfo& Info) {
  if (OnSSAdd) OnSSAdd(*this, Info);
}

std::int32_t TCustomSchema3D::GetLayerCount(TWorld3D*) { return layers_->Count(); }

TLayer3DAttributes TCustomSchema3D::GetLayerAttributes(TWorld3D* World, std::int32_t L) {
  TSchema3DLayer* Layer = LayerAt(L);
  if (!Layer) return 0;
  // Works on a copy: hiding the layer for one kind of drawing must not alter the attributes it
  // keeps, which other passes still use.
  TLayer3DAttributes A = Layer->Attributes();
  // The item-selection pass never hits the items of a layer whose selecting is off.
  if (administrator_ && World && World->GetDrawPurpose() == 4 && !Layer->Selecting())
    A = static_cast<TLayer3DAttributes>(A & ~laVisible);
  return A;
}
std::int32_t TCustomSchema3D::GetItemCount(TWorld3D* World, std::int32_t L) {
  TSchema3DLayer* Layer = LayerAt(L);
  return Layer ? Layer->GetItemCount(World) : 0;
}
TXYZRect TCustomSchema3D::GetItemBox(TWorld3D* World, std::int32_t L, std::int32_t I) {
  TSchema3DLayer* Layer = LayerAt(L);
  return Layer ? Layer->GetItemBox(World, I) : ZeroBox();
}
// A layer that does not exist lets no item through, while an existing layer without a filter
// handler lets all of them through.
bool TCustomSchema3D::FilterItem(TWorld3D* World, std::int32_t L, std::int32_t I) {
  TSchema3DLayer* Layer = LayerAt(L);
  return Layer && Layer->FilterItem(World, I);
}
void TCustomSchema3D::DrawItem(TWorld3D& World, std::int32_t L, std::int32_t I, const TRect& UpdateRect) {
  if (TSchema3DLayer* Layer = LayerAt(L)) Layer->DrawItem(World, I, UpdateRect);
}
void TCustomSchema3D::RedrawItem(std::int32_t L, std::int32_t I) {
  if (administrator_) administrator_->RedrawItem(AdminLayer(L), I);
}
void TCustomSchema3D::RepaintItem(std::int32_t L, std::int32_t I) {
  if (administrator_) administrator_->RepaintItem(AdminLayer(L), I);
}
void TCustomSchema3D::DrawXorItem(std::int32_t L, std::int32_t I) {
  if (administrator_) administrator_->DrawXorItem(AdminLayer(L), I);
}
void TCustomSchema3D::InvalidateItem(std::int32_t L, std::int32_t I) {
  if (administrator_) administrator_->InvalidateItem(AdminLayer(L), I);
}
void TCustomSchema3D::InvalidateAll() {
  if (administrator_) administrator_->InvalidateAll();
}
void TCustomSchema3D::Update() {
  if (administrator_) administrator_->Update();
}

// A missing layer answers true, as a layer without a handler does, so the caller carries on. The
// other mouse methods below that return a value follow the same rule.
bool TCustomSchema3D::ItemMouseDown(Root R, std::int32_t L, std::int32_t I, TMouseButton3D B, TShiftState3D S,
                                    TPoint Pt, const TXYZPt& G) {
  TSchema3DLayer* Layer = LayerAt(L);
  return !Layer || Layer->ItemMouseDown(R, I, B, S, Pt, G);
}
bool TCustomSchema3D::ItemMouseUp(Root R, std::int32_t L, std::int32_t I, TMouseButton3D B, TShiftState3D S,
                                  TPoint Pt, const TXYZPt& G) {
  TSchema3DLayer* Layer = LayerAt(L);
  return !Layer || Layer->ItemMouseUp(R, I, B, S, Pt, G);
}
bool TCustomSchema3D::ItemMouseMove(Root R, std::int32_t L, std::int32_t I, TShiftState3D S, TPoint Pt,
                                    const TXYZPt& G) {
  TSchema3DLayer* Layer = LayerAt(L);
  return !Layer || Layer->ItemMouseMove(R, I, S, Pt, G);
}
bool TCustomSchema3D::ItemMouseWheelDown(Root R, std::int32_t L, std::int32_t I, TShiftState3D S, TPoint Pt,
                                         const TXYZPt& G) {
  TSchema3DLayer* Layer = LayerAt(L);
  return !Layer || Layer->ItemMouseWheelDown(R, I, S, Pt, G);
}
bool TCustomSchema3D::ItemMouseWheelUp(Root R, std::int32_t L, std::int32_t I, TShiftState3D S, TPoint Pt,
                                       const TXYZPt& G) {
  TSchema3DLayer* Layer = LayerAt(L);
  return !Layer || Layer->ItemMouseWheelUp(R, I, S, Pt, G);
}
bool TCustomSchema3D::ItemMouseClick(Root R, std::int32_t L, std::int32_t I, TMouseButton3D B, TShiftState3D S,
                                     TPoint Pt, const TXYZPt& G) {
  TSchema3DLayer* Layer = LayerAt(L);
  return !Layer || Layer->ItemMouseClick(R, I, B, S, Pt, G);
}
bool TCustomSchema3D::ItemMouseDblClick(Root R, std::int32_t L, std::int32_t I, TMouseButton3D B, TShiftState3D S,
                                        TPoint Pt, const TXYZPt& G) {
  TSchema3DLayer* Layer = LayerAt(L);
  return !Layer || Layer->ItemMouseDblClick(R, I, B, S, Pt, G);
}
void TCustomSchema3D::ItemMouseEnter(Root R, std::int32_t L, std::int32_t I) {
  if (TSchema3DLayer* Layer = LayerAt(L)) Layer->ItemMouseEnter(R, I);
}
void TCustomSchema3D::ItemMouseLeave(Root R, std::int32_t L, std::int32_t I) {
  if (TSchema3DLayer* Layer = LayerAt(L)) Layer->ItemMouseLeave(R, I);
}

bool TCustomSchema3D::SchemaMouseWheelDown(Root R, TShiftState3D S, TPoint Pt, const TXYPt& P) {
  // The wheel moves the drawing plane only if the shift state is exactly ssMiddle; any further key
  // or button sends the event to the base class. False reports it as used up, so it is not handled
  // a second time.
  if (S == ssMiddle && administrator_ && administrator_->CanChangePlane(1)) {
    StepPlane(1);
    return false;
  }
  return TAbstractSchema3D::SchemaMouseWheelDown(R, S, Pt, P);
}
bool TCustomSchema3D::SchemaMouseWheelUp(Root R, TShiftState3D S, TPoint Pt, const TXYPt& P) {
  if (S == ssMiddle && administrator_ && administrator_->CanChangePlane(1)) {
    StepPlane(0);
    return false;
  }
  return TAbstractSchema3D::SchemaMouseWheelUp(R, S, Pt, P);
}

void TCustomSchema3D::SetActiveSS(TSouradnySystem* SS) {
  TAbstractSchema3D::SetActiveSS(SS);
  // The handler receives the system the base class now reports as active, not the argument. The
  // event fires even if the same system is set again.
  if (OnSetSS) OnSetSS(*this, GetActiveSS());
  if (administrator_) {
    administrator_->SyncClientsXYCross();
    administrator_->Toolbars().UpdateDown(TToolbars3D::kSourSys);
    administrator_->Toolbars().UpdateSSList(TToolbars3D::kSourSys);
  }
}

void TCustomSchema3D::SetActiveLayer(TSchema3DLayer* L) {
  if (L == activeLayer_) return;
  activeLayer_ = L;
  // Only modes 3 and 4 depend on which layer is active; in other modes the choice just waits until
  // it is needed.
  if (administrator_ && (administrator_->GetMode() == 3 || administrator_->GetMode() == 4))
    administrator_->UpdateMode();
}

void TCustomSchema3D::SetGrid(const TGrid3DClass& G) {
  // Copies the values of G into the schema's own grid object, so later changes to G have no effect
  // here.
  grid_->SetRecord(G.GetRecord());
  if (administrator_) administrator_->RefreshLayer(0);
}
void TCustomSchema3D::SetGridColor(std::uint32_t V) {
  if (V == gridColor_) return;
  gridColor_ = V;
  // A hidden grid only stores its new colour; it shows once SetGridShow turns the grid on.
  if (administrator_ && gridShow_) administrator_->RefreshLayer(0);
}
void TCustomSchema3D::SetGridShow(bool V) {
  if (V == gridShow_) return;
  gridShow_ = V;
  if (administrator_) administrator_->Refresh();
}
void TCustomSchema3D::SetGridSnap(bool V) {
  if (V == gridSnap_) return;
  gridSnap_ = V;
  if (administrator_) administrator_->UpdateGridSnap();
  if (administrator_) administrator_->Toolbars().UpdateDown(TToolbars3D::kSourSys);
}

// Kind and offset belong to the active system, not to the schema, so a change of system changes
// both at once. These methods need an active system to read from.
std::int32_t TCustomSchema3D::GetPlaneKind() { return GetActiveSS()->GetPlane(); }
double TCustomSchema3D::GetPlaneOffset() { return GetActiveSS()->GetOffset(); }

void TCustomSchema3D::SetPlaneKind(std::int32_t Kind) {
  if (Kind != GetPlaneKind()) {
    // The offset is carried over as a plain number: kind 0 at offset 5 becomes kind 1 at offset 5,
    // measured along the other axis.
    GetActiveSS()->SetPlaneOffset(Kind, GetPlaneOffset());
    Refresh();
    if (OnSetSS) OnSetSS(*this, GetActiveSS());
  }
  // Also when nothing changed: a toggle button that was released must show down again.
  if (administrator_) administrator_->Toolbars().UpdateDown(TToolbars3D::kSourSys);
}

void TCustomSchema3D::SetPlaneOffset(double V) {
  if (V == GetPlaneOffset()) return;
  GetActiveSS()->SetPlaneOffset(GetPlaneKind(), V);
  Refresh();
  if (OnSetSS) OnSetSS(*this, GetActiveSS());
}

void TCustomSchema3D::StepPlane(std::int32_t Direction) {
  const TXYZPt& F = grid_->Frequency().Point();
  const std::int32_t K = GetPlaneKind();
  // The step is the grid spacing along the axis that changes with the plane: Z for kind 0, X for
  // 1, Y for 2. Any other kind gives 0, and SetPlaneOffset then sees an equal value and does
  // nothing.
  const double Step = K == 0 ? F.Z : K == 1 ? F.X : K == 2 ? F.Y : 0;
  // Direction 1 goes down, anything else up. With kind 0, a Z spacing of 10 and offset 25,
  // direction 1 gives 15 and direction 0 gives 35; the offset is not rounded to a multiple of the
  // spacing.
  SetPlaneOffset(Direction == 1 ? GetPlaneOffset() - Step : GetPlaneOffset() + Step);
  if (administrator_) {
    administrator_->SyncClientsXYCross();
    administrator_->Toolbars().UpdateDown(TToolbars3D::kSourSys);
  }
}

void TCustomSchema3D::Loaded() {
  // Must come first: while loading_ is set, SetLink only stores numbers.
  loading_ = false;
  for (std::int32_t I = 0; I < layers_->Count(); ++I) {
    TSchema3DLayer& L = layers_->GetLayer(I);
    if (L.LinkIndex() != -1) {
      const std::int32_t Index = L.LinkIndex();
      // The waiting number is cleared before the link is set, so a second call to Loaded finds
      // nothing to do. A number past the last layer ends as no link.
      L.linkIndex_ = -1;
      L.SetLinkLayer(Index < layers_->Count() ? &layers_->GetLayer(Index) : nullptr);
    }
  }
}

// The order of the writes is the format, so the reader has to take the values back in exactly this
// sequence. The base class part comes first, then the class name that marks this part.
void TCustomSchema3D::Store(TStream& Stream) {
  TAbstractSchema3D::Store(Stream);
  WriteString(Stream, "TCustomSchema3D");
  WriteInteger(Stream, 0);
  layers_->Store(Stream);
  // -1 stands for no active layer, and Load turns it back into null.
  WriteInteger(Stream, activeLayer_ ? layers_->IndexOfLayer(activeLayer_) : -1);
  const TGrid3DClass::TRecord G = grid_->GetRecord();
  for (double V : {G.Origin.X, G.Origin.Y, G.Origin.Z, G.Frequency.X, G.Frequency.Y, G.Frequency.Z, G.MinDistance1,
                   G.MinDistance2})
    WriteDouble(Stream, V);
  // The colour is unsigned but written as a signed integer; Load casts it back, so the bits
  // survive. 0xFFFFFFFF is written as -1 and read as 0xFFFFFFFF again.
  WriteInteger(Stream, static_cast<std::int32_t>(gridColor_));
  WriteBoolean(Stream, gridShow_);
  WriteBoolean(Stream, gridSnap_);
}

void TCustomSchema3D::Load(TStream& Stream) {
  // The whole record is read and checked before anything is applied.
  const TLayeredSchemaRecord R = ReadLayeredSchemaRecord(Stream, layers_->Count());
  SetFiltered(R.Filtered);
  // The layers' modes are restored before the active layer is chosen, so an administrator in mode
  // 3 or 4 updates itself from the restored mode of that layer.
  layers_->ApplyStates(R.Layers);
  SetActiveLayer(R.ActiveLayer >= 0 && R.ActiveLayer < layers_->Count() ? &layers_->GetLayer(R.ActiveLayer) : nullptr);
  grid_->SetRecord({R.Grid.Origin, R.Grid.Frequency, R.Grid.MinDistance1, R.Grid.MinDistance2});
  SetGridColor(static_cast<std::uint32_t>(R.GridColor));
  SetGridShow(R.GridShow);
  SetGridSnap(R.GridSnap);
}

}  // namespace velt::scene3d
