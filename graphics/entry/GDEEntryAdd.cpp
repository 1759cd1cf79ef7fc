/*
 * Turns pointer events over the active layer into calls on its user mode or into requests to add
 * an item. A handler first asks Active(), then searches for the item under the pointer into item_,
 * then hands the matching cross-hair to the administrator. A press acts on the item_ left by the
 * last search. Entries of several presses keep their progress in the machine, hold an operation
 * open on the administrator meanwhile and close it before the item goes to the layer. AddItem may
 * leave the layer mode, so Active() can turn false in the middle of a press.
 */
#include "GDEEntryAdd.h"

#include "GDEAdmin.h"
#include "GDEEntryArc.h"

#include <algorithm>
#include <memory>

namespace velt {

namespace {

// Both modes work on the active layer; they part after an add, where AddItem leaves mode 4 and
// stays in mode 3.
bool InLayerMode(const TCustomGDEAdmin* A) { return A->GetMode() == 3 || A->GetMode() == 4; }

TCustomGDESchemaLayer* SchemaActiveLayer(const TCustomGDEAdmin* A) {
  // A non-null result also proves that GDESchema() is there, which the searches below rely on.
  return A->GDESchema() ? A->GDESchema()->ActiveLayer() : nullptr;
}

}  // namespace

// --- User machine -------------------------------------------------------------------------------------

TGDESchemaLayerUserMode* TGDEEntryUser::UserMode() const {
  TCustomGDESchemaLayer* L = SchemaActiveLayer(Admin());
  // The cast gives null for a current mode of another kind, and Active() uses that to refuse it.
  return L ? dynamic_cast<TGDESchemaLayerUserMode*>(L->CurrentMode()) : nullptr;
}

bool TGDEEntryUser::Active() { return InLayerMode(Admin()) && UserMode(); }

void TGDEEntryUser::BeginEnter() {
  TGDEEntry::BeginEnter();
  Locate();
  UpdateModeProperties();
}

void TGDEEntryUser::Locate() {
  // Reset first, so that a search without a hit, or without a view under the pointer, leaves -1
  // and not the item of an earlier search.
  item_ = -1;
  TCustomGDESchema* S = Admin()->GDESchema();
  TCustomGDESchemaLayer* L = SchemaActiveLayer(Admin());
  TSchemaControl* Root = Admin()->HoverRoot();
  const std::int32_t Index = L ? S->Layers().IndexOf(L) : -1;
  if (L && Root && Root->GetWorld()) {
    std::int32_t Found = -1;
    if (S->ItemAtPtInLayer(Root->GetWorld(), laVisible, Index, Admin()->LastPointerPt(), Found)) item_ = Found;
  }
  // A miss is reported too, with Found, Layer and Item left at their defaults; only a missing view
  // keeps the report back.
  if (!Root) return;
  TStatusInfo Info;
  Info.Kind = 2, Info.Root = Root, Info.Pt = Admin()->LastPointerPt();
  if (item_ >= 0) Info.Found = 1, Info.Layer = Index, Info.Item = item_;
  Admin()->DoStatusInfo(Info);
}

void TGDEEntryUser::UpdateModeProperties() {
  TGDESchemaLayerUserMode* M = UserMode();
  if (!M) return;
  // The proposal holds the cursor for a hit or a miss and an empty snap handler. The mode gets it
  // before the administrator does, and is asked even while Active() is false; only the hand-over
  // is held back then.
  TGDEModeProperties P =
      UserModeProperties(static_cast<std::int16_t>(item_ < 0 ? M->Cursor : M->ActiveCursor), TSnapHandler{});
  M->ModeProperties(P, item_ >= 0);
  if (Active()) Admin()->SetModeProperties(P);
}

bool TGDEEntryUser::MouseMove(TSchemaControl*, TShiftState, TXYPt) {
  if (!Active()) return false;
  Locate();
  UpdateModeProperties();
  return true;
}

bool TGDEEntryUser::MouseClick(TSchemaControl* Root, TMouseButton Button, TXYPt Pt, TShiftState Shift) {
  if (!Active()) return false;
  if (item_ >= 0) UserMode()->ModeMouseClick(Root, item_, Button, Shift, Pt);
  // The mode's handler may have switched the mode or the active layer, so the state is asked again
  // before a new search.
  if (!Active()) return false;
  Locate();
  UpdateModeProperties();
  return true;
}

bool TGDEEntryUser::MouseDblClick(TSchemaControl* Root, TMouseButton Button, TXYPt Pt, TShiftState Shift) {
  if (!Active()) return false;
  // Acts on the item found by the last search; a double click on empty ground only renews the
  // search and the cross-hair.
  if (item_ >= 0) UserMode()->ModeMouseDblClick(Root, item_, Button, Shift, Pt);
  if (!Active()) return false;
  Locate();
  UpdateModeProperties();
  return true;
}

// --- Add machines: the common base --------------------------------------------------------------------

bool TGDEEntryAdd::IsSetUp() const {
  TCustomGDESchemaLayer* L = SchemaActiveLayer(Admin());
  return InLayerMode(Admin()) && L && L->AddMode() && L->AddMode()->IsCurrent();
}

TCustomGDESchemaLayer* TGDEEntryAdd::ActiveLayer() const { return SchemaActiveLayer(Admin()); }

TCustomGDESchemaLayer* TGDEEntryAdd::LinkedLayer() const {
  TCustomGDESchemaLayer* L = ActiveLayer();
  return L ? L->LinkLayer() : nullptr;
}

std::int32_t TGDEEntryAdd::LayerIndex(const TCustomGDESchemaLayer* Layer) const {
  return Layer && Admin()->GDESchema() ? Admin()->GDESchema()->Layers().IndexOf(Layer) : -1;
}

void TGDEEntryAdd::EndEnter() {
  // An entry left half done must not keep its operation open, so it is aborted before the base
  // class finishes.
  if (Admin()->OperationInProgress()) Admin()->AbortOperation();
  TGDEEntry::EndEnter();
}

bool TGDEEntryAdd::Cancel() { return Admin()->GetMode() == 4; }

void TGDEEntryAdd::AddItem(const TItemAddInfo& Info) {
  // The item goes in before the mode is reset, since the index of the active layer is taken here.
  // After ResetMode the machine may no longer be active.
  if (TCustomGDESchema* S = Admin()->GDESchema()) S->ItemAdd(LayerIndex(ActiveLayer()), Info);
  if (Admin()->GetMode() == 4) Admin()->ResetMode();
}

void TGDEEntryAdd::ProgressItem(const TItemAddInfo& Info) {
  // Tells the layer about an unfinished item. Unlike AddItem it never resets the mode, so the
  // entry goes on in mode 4 as well.
  if (TCustomGDESchema* S = Admin()->GDESchema()) S->ItemProgress(LayerIndex(ActiveLayer()), Info);
}

std::int32_t TGDEEntryAdd::LocateIn(TCustomGDESchemaLayer* Layer) {
  std::int32_t Item = -1;
  TSchemaControl* Root = Admin()->HoverRoot();
  // A null Layer is a valid call: nothing is searched, the result is -1 and the pointer position
  // is still reported.
  if (Layer && Root && Root->GetWorld()) {
    std::int32_t Found = -1;
    if (Admin()->GDESchema()->ItemAtPtInLayer(Root->GetWorld(), laVisible, LayerIndex(Layer),
                                              Admin()->LastPointerPt(), Found))
      Item = Found;
  }
  ReportStatus(Layer, Item);
  return Item;
}

void TGDEEntryAdd::ReportStatus(TCustomGDESchemaLayer* Layer, std::int32_t Item) {
  TSchemaControl* Root = Admin()->HoverRoot();
  if (!Root) return;
  TStatusInfo Info;
  Info.Kind = 2, Info.Root = Root, Info.Pt = Admin()->LastPointerPt();
  if (Item >= 0) Info.Found = 1, Info.Layer = LayerIndex(Layer), Info.Item = Item;
  Admin()->DoStatusInfo(Info);
}

TSnapHandler TGDEEntryAdd::GridSnap() { return SnapHandlerOf<TCustomGDEAdmin, &TCustomGDEAdmin::SnapToGrid>(Admin()); }

// --- Node machine --------------------------------------------------------------------------------------

bool TGDEEntryAddNode::Active() { return IsSetUp() && ActiveLayer()->ItemClass() == icNodes; }

// Picks the linked layer that suits the entry method: lines for relative nodes, nodes for existing
// ones. Any other pairing gives null, so item_ stays -1; a linked node layer under nmRelativeOnly,
// for example, lets no press add anything.
TCustomGDESchemaLayer* TGDEEntryAddNode::SearchLayer() const {
  TCustomGDESchemaLayer* L = LinkedLayer();
  if (!L) return nullptr;
  const TEntryNodeMethod M = Admin()->EntryNodeMethod();
  if (L->ItemClass() == icLinies && (M == nmRelativeOnly || M == nmAbsoluteAndRelative)) return L;
  if (L->ItemClass() == icNodes && M == nmAbsoluteAndExisting) return L;
  return nullptr;
}

void TGDEEntryAddNode::Locate() { item_ = LocateIn(SearchLayer()); }

void TGDEEntryAddNode::UpdateModeProperties() {
  TGDEModeProperties P;
  // Where absolute placing is possible the grid snap stays on, with or without a hit. With
  // nmRelativeOnly a node can only come from a found line, so there is no snapping and a miss
  // shows the NA glyph.
  if (Admin()->EntryNodeMethod() != nmRelativeOnly)
    P = item_ >= 0 ? EntryModeProperties(3, ccEntryNodeRel, GridSnap()) : EntryModeProperties(0, ccEntryNodeAbs, GridSnap());
  else
    P = EntryModeProperties(3, item_ >= 0 ? ccEntryNodeRel : ccEntryNodeNA, TSnapHandler{});
  if (Active()) Admin()->SetModeProperties(P);
}

void TGDEEntryAddNode::BeginEnter() {
  TGDEEntryAdd::BeginEnter();
  Locate();
  UpdateModeProperties();
}

bool TGDEEntryAddNode::MouseMove(TSchemaControl*, TShiftState, TXYPt) {
  if (!Active()) return false;
  Locate();
  UpdateModeProperties();
  return true;
}

bool TGDEEntryAddNode::MouseDown(TSchemaControl*, TMouseButton, TXYPt Pt, TShiftState) {
  if (!Active()) return false;
  const TEntryNodeMethod M = Admin()->EntryNodeMethod();
  const std::int32_t Linked = LayerIndex(SearchLayer());
  // A hit is used as the method says, and a miss falls through to an absolute node at Pt. Under
  // nmRelativeOnly a miss adds nothing, yet the press still counts as handled.
  if (M == nmAbsoluteAndExisting && item_ >= 0)
    AddItem(NodeAddExisting(Pt, Linked, item_));
  else if ((M == nmRelativeOnly || M == nmAbsoluteAndRelative) && item_ >= 0)
    AddItem(NodeAddRelative(Pt, Linked, item_));
  else if (M != nmRelativeOnly)
    AddItem(NodeAddAbsolute(Pt));
  // AddItem leaves mode 4, and then this machine must not search or set the cross-hair any more.
  if (Active()) {
    Locate();
    UpdateModeProperties();
  }
  return true;
}

void TGDEEntryAddNode::EntryNodeMethodChanged() {
  // The method decides which layer is searched, so the old item_ may belong to a layer that no
  // longer counts.
  if (!Active()) return;
  Locate();
  UpdateModeProperties();
}

// --- Line-kind base -----------------------------------------------------------------------------------

void TGDEEntryAddLinie::BeginEnter() {
  TGDEEntryAdd::BeginEnter();
  Locate();
  UpdateModeProperties();
}

TCustomGDESchemaLayer* TGDEEntryAddLinie::NodeLayer() const {
  TCustomGDESchemaLayer* L = LinkedLayer();
  return L && L->ItemClass() == icNodes ? L : nullptr;
}

void TGDEEntryAddLinie::Locate() {
  // With lmAddOnly existing nodes are ignored: the null layer makes LocateIn report the position
  // and return -1.
  TCustomGDESchemaLayer* L = Admin()->EntryLinieMethod() != lmAddOnly ? NodeLayer() : nullptr;
  item_ = LocateIn(L);
}

// The method is tested again here, so an item_ found before a switch to lmAddOnly no longer
// counts.
bool TGDEEntryAddLinie::NodeFound() const { return Admin()->EntryLinieMethod() != lmAddOnly && item_ >= 0; }

bool TGDEEntryAddLinie::AddAllowed() const { return Admin()->EntryLinieMethod() != lmSelectOnly; }

TXYPt TGDEEntryAddLinie::NodePosition(std::int32_t Item, TXYPt Pt) {
  TGetItemInfo Info = NodePositionInfo(Item, Pt);
  if (TCustomGDESchema* S = Admin()->GDESchema(); S && NodeLayer()) S->GetItemInfo(LayerIndex(NodeLayer()), Info);
  return Info.Pt;
}

TLinieEndInfo TGDEEntryAddLinie::EntryPoint(TXYPt Pt) {
  // A found node gives its own position and identity, not the pointer's. A press at (10.2, 5) on a
  // node at (10, 5) yields (10, 5) tied to that node.
  if (NodeFound()) return LinieEndExisting(NodePosition(item_, Pt), LayerIndex(NodeLayer()), item_);
  return LinieEndNew(Pt);
}

// The figure is drawn with exclusive or, so a second call with the same data erases it. Each
// change therefore runs in three steps: call, change the data, call again. Changing state or
// points before the first call would leave the old figure on the screen.
void TGDEEntryAddLinie::XorRubber() { Admin()->XorItem(Admin()->OwnLayerToAdminLayer(2), 1); }

void TGDEEntryAddLinie::MouseEnter(TSchemaControl*) { XorRubber(); }
void TGDEEntryAddLinie::MouseLeave(TSchemaControl*) { XorRubber(); }

TGDEModeProperties TGDEEntryAddLinie::PointProperties(TXYCrossCursor Select, TXYCrossCursor Add, TXYCrossCursor NA) {
  // A found node wins over placing a new point. Grid snapping stays on over a node only if a free
  // point could be placed as well; under lmSelectOnly it is off.
  if (NodeFound()) return EntryModeProperties(3, Select, AddAllowed() ? GridSnap() : TSnapHandler{});
  if (AddAllowed()) return EntryModeProperties(0, Add, GridSnap());
  return EntryModeProperties(3, NA, TSnapHandler{});
}

void TGDEEntryAddLinie::HandOver(const TGDEModeProperties& Props) {
  if (Active()) Admin()->SetModeProperties(Props);
}

// --- Straight-line machine -----------------------------------------------------------------------------

bool TGDEEntryAddLine::Active() {
  return IsSetUp() && ActiveLayer()->ItemClass() == icLinies && Admin()->EntryLinieKind() == lkLine;
}

void TGDEEntryAddLine::UpdateModeProperties() {
  HandOver(state_ == 0 ? PointProperties(ccEntryLine1Select, ccEntryLine1Add, ccEntryLine1NA)
                       : PointProperties(ccEntryLine2Select, ccEntryLine2Add, ccEntryLine2NA));
}

bool TGDEEntryAddLine::MouseDown(TSchemaControl*, TMouseButton, TXYPt Pt, TShiftState) {
  if (!Active()) return false;
  // Nothing to pick and placing not allowed: the press is consumed and the entry stays as it was.
  if (!NodeFound() && !AddAllowed()) return true;
  if (state_ == 0) {
    start_ = EntryPoint(Pt);
    Admin()->BeginOperation(1, nullptr);
    // Both state_ and end_.Pt have to be set before the first XorRubber, because DrawRubber draws
    // nothing in state 0 and reads both points.
    state_ = 1;
    end_.Pt = Pt;
    XorRubber();
  } else {
    // Erases with the end last drawn, before EntryPoint moves it to the final position.
    XorRubber();
    end_ = EntryPoint(Pt);
    const bool OnNode = NodeFound();
    // The operation is closed and state_ cleared before AddItem, which may leave the mode;
    // EndEnter aborts an operation it still finds open.
    Admin()->EndOperation();
    state_ = 0;
    AddItem(LineAddInfo(start_, end_));
    // After a free end point the search is repeated, as the layer has just taken the line; after a
    // picked node item_ is kept.
    if (!OnNode) Locate();
  }
  UpdateModeProperties();
  return true;
}

bool TGDEEntryAddLine::MouseMove(TSchemaControl*, TShiftState, TXYPt Pt) {
  if (!Active()) return false;
  if (state_ == 1) {
    XorRubber();
    end_.Pt = Pt;
    XorRubber();
  }
  Locate();
  UpdateModeProperties();
  return true;
}

bool TGDEEntryAddLine::Cancel() {
  // Must come before state_ is cleared, or DrawRubber would return at once and the line would stay
  // visible.
  if (state_ > 0 && Admin()->HoverRoot()) XorRubber();
  state_ = 0;
  UpdateModeProperties();
  return TGDEEntryAdd::Cancel();
}

TXYRect TGDEEntryAddLine::GetRubberRect(TWorld*) {
  if (!Active() || state_ == 0) return kEmptyXYRect;
  // The second point may lie on any side of the first: (5, 5) and (2, 8) give the rectangle from
  // (2, 5) to (5, 8).
  return NormalizeXYRect(MakeXYRect(start_.Pt, end_.Pt));
}

void TGDEEntryAddLine::DrawRubber(TWorld* World) {
  if (!World || !Active() || state_ == 0) return;
  World->LineXY(dfPen | dfXor, start_.Pt, end_.Pt, false);
}

// --- Surface machine -----------------------------------------------------------------------------------

bool TGDEEntryAddSurface::Active() { return IsSetUp() && ActiveLayer()->ItemClass() == icSurfaces; }

TCustomGDESchemaLayer* TGDEEntryAddSurface::LineLayer() const {
  TCustomGDESchemaLayer* L = LinkedLayer();
  return L && L->ItemClass() == icLinies ? L : nullptr;
}

void TGDEEntryAddSurface::Locate() { item_ = LocateIn(LineLayer()); }

void TGDEEntryAddSurface::UpdateModeProperties() {
  if (Active())
    Admin()->SetModeProperties(EntryModeProperties(3, item_ >= 0 ? ccEntrySurfaceOK : ccEntrySurfaceNA, TSnapHandler{}));
}

void TGDEEntryAddSurface::BeginEnter() {
  TGDEEntryAdd::BeginEnter();
  Locate();
  UpdateModeProperties();
}

bool TGDEEntryAddSurface::MouseMove(TSchemaControl*, TShiftState, TXYPt) {
  if (!Active()) return false;
  Locate();
  UpdateModeProperties();
  return true;
}

bool TGDEEntryAddSurface::MouseDown(TSchemaControl*, TMouseButton, TXYPt, TShiftState) {
  if (!Active()) return false;
  TCustomGDESchemaLayer* Lines = LineLayer();
  if (item_ < 0 || !Lines) return true;
  TCustomGDESchema* S = Admin()->GDESchema();
  const std::int32_t LinesIndex = LayerIndex(Lines);
  // Works on a copy, because picked_ has to name the lines marked now until the marks are compared
  // below. Pressing a picked line takes it out again: with {4, 7}, a press on 7 gives {4} and a
  // press on 9 gives {4, 7, 9}.
  std::vector<std::int32_t> List = picked_;
  if (auto It = std::find(List.begin(), List.end(), item_); It != List.end())
    List.erase(It);
  else
    List.push_back(item_);
  TGetItemInfo Info = SurfaceClosureInfo(item_, &List);
  S->GetItemInfo(LinesIndex, Info);
  // Whatever the layer made of the list, only lines it has, each once, can be marked and handed.
  const std::int32_t Count = S->GetItemCount(LinesIndex);
  // Runs backwards so that an erase does not shift entries still to be checked, and keeps the
  // first of equal ones. With 8 lines, {4, 9, 4, -1} becomes {4}.
  for (std::int32_t I = static_cast<std::int32_t>(List.size()) - 1; I >= 0; --I) {
    const std::int32_t V = List[static_cast<std::size_t>(I)];
    const bool Repeated = std::find(List.begin(), List.begin() + I, V) != List.begin() + I;
    if (V < 0 || V >= Count || Repeated) List.erase(List.begin() + I);
  }
  // Only differences are marked: going from {4, 7} to {7, 9} unmarks 4, marks 9 and leaves 7
  // alone.
  for (std::int32_t V : picked_)
    if (std::find(List.begin(), List.end(), V) == List.end()) S->ItemMark(LinesIndex, V, false);
  for (std::int32_t V : List)
    if (std::find(picked_.begin(), picked_.end(), V) == picked_.end()) S->ItemMark(LinesIndex, V, true);
  picked_ = std::move(List);
  // Keeps an operation open just as long as lines are picked; taking out the last one ends it.
  if (picked_.empty() && Admin()->OperationInProgress()) Admin()->EndOperation();
  if (!picked_.empty() && !Admin()->OperationInProgress()) Admin()->BeginOperation(1, nullptr);
  if (!Info.Closed) return true;
  if (Admin()->OperationInProgress()) Admin()->EndOperation();
  for (std::int32_t V : picked_) S->ItemMark(LinesIndex, V, false);
  // Done owns the numbers for the whole AddItem call, so the pointer stays good even if the mode
  // change empties picked_.
  const std::vector<std::int32_t> Done = std::move(picked_);
  picked_.clear();
  AddItem(SurfaceAddInfo(LinesIndex, static_cast<std::int32_t>(Done.size()), Done.data()));
  return true;
}

bool TGDEEntryAddSurface::Cancel() {
  // The marks can be removed only while the line layer is still linked; picked_ is emptied in
  // either case.
  if (TCustomGDESchema* S = Admin()->GDESchema(); S && LineLayer())
    for (std::int32_t V : picked_) S->ItemMark(LayerIndex(LineLayer()), V, false);
  picked_.clear();
  return TGDEEntryAdd::Cancel();
}

// --- Registration --------------------------------------------------------------------------------------

void RegisterGDEEntryMachines() {
  // The factories capture nothing, so each call makes a separate machine with its own picking
  // state, owned through the returned pointer.
  RegisterGDEEntryMachine(esUser, [](TCustomGDEAdmin* A) { return std::make_unique<TGDEEntryUser>(A); });
  RegisterGDEEntryMachine(esNode, [](TCustomGDEAdmin* A) { return std::make_unique<TGDEEntryAddNode>(A); });
  RegisterGDEEntryMachine(esLine, [](TCustomGDEAdmin* A) { return std::make_unique<TGDEEntryAddLine>(A); });
  RegisterGDEEntryMachine(esArc, [](TCustomGDEAdmin* A) { return std::make_unique<TGDEEntryAddArc>(A); });
  RegisterGDEEntryMachine(esCircle, [](TCustomGDEAdmin* A) { return std::make_unique<TGDEEntryAddCircle>(A); });
  RegisterGDEEntryMachine(esPoly, [](TCustomGDEAdmin* A) { return std::make_unique<TGDEEntryAddPoly>(A); });
  RegisterGDEEntryMachine(esSurface, [](TCustomGDEAdmin* A) { return std::make_unique<TGDEEntryAddSurface>(A); });
}

}  // namespace velt
