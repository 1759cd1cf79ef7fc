/*
 * Turns mouse input in the 3-D views into windows, user-mode clicks, new scene items and
 * coordinate systems. The entries run between Start and Stop: a mouse move renews the item under
 * the mouse, the feedback and the cursor look, and left clicks collect points until the result
 * goes to a callback or the schema. The administrator supplies the mode, the mouse view and the
 * settings, and brackets unfinished input with BeginOperation and EndOperation. Rubber shapes
 * drawn by not-xor must be hidden before their points change and shown again afterwards.
 */
#include "Entry3D.h"

#include "Administrator3D.h"
#include "Kruh2D.h"
#include "Snap2D.h"

#include "HXGeom2D.h"
#include "HXOblouk.h"

#include "FClasses.h"
#include "FConstUi.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velt::scene3d {

namespace {
constexpr char kUnit[] = "Entry3D";

// The packed colour keeps red in its low byte, green in the next and blue in the third, so
// 0x0000FF becomes pure red; higher bits are dropped.
QColor ToQColor(std::uint32_t C) { return QColor(int(C & 255), int((C >> 8) & 255), int((C >> 16) & 255)); }

TModeLook StopLook() {
  TModeLook L;
  L.Cursor = crXYCross3D;
  L.CrossLineKind = 3;
  L.ActiveCursor = ccStop;
  return L;
}

TModeLook UserLook(std::int16_t Cursor) {
  TModeLook L;
  L.Cursor = Cursor;
  L.CrossLineKind = 3;
  L.ActiveCursor = ccNone;
  return L;
}
}  // namespace

// ---- Look of windows and feedback ----

bool TWindowAppereanceClass::AssignSame(const velt::TRecordClass& Source) {
  const auto* S = dynamic_cast<const TWindowAppereanceClass*>(&Source);
  if (!S) return false;
  BeginUpdate();
  SetStyle(S->Style());
  SetWidth(S->Width());
  SetColor(S->Color());
  EndUpdate();
  return true;
}

void TWindowAppereanceClass::Assign(const velt::TRecordClass& Source) { AssignSame(Source); }

void TWindowAppereanceClass::Apply(TWorld3D& World) const {
  World.SetUnlit(1);
  World.SetLineWidth(World.PixelsToMM(rec_.Width).Y);
  World.SetColor(rec_.Color);
}

// Builds the pen colour that shows as Color once it is not-xored onto the background. For Color
// 0x0000FF on white the pen stays 0x0000FF, and not(0x0000FF xor 0xFFFFFF) gives 0x0000FF back; on
// black the pen is 0xFFFF00, and not(0xFFFF00 xor 0) is again 0x0000FF. Over another colour the
// line looks different.
QPen TWindowAppereanceClass::GdiPen(std::uint32_t ViewColor) const {
  // Not-xor with the background B gives not(P xor B); P = Color xor not B makes that Color.
  const std::uint32_t C = (rec_.Color ^ ~ViewColor) & 0xFFFFFF;
  return QPen(ToQColor(C), std::max(rec_.Width, 1), rec_.Style);
}

// ---- Base ----

void TEntry3D::Start() {
  if (started_) RaiseInternalError(kUnit, 1, "Entry is in progress");
  started_ = true;
}

void TEntry3D::Stop() {
  if (!started_) RaiseInternalError(kUnit, 2, "Entry is not in progress");
  started_ = false;
}

// ---- Window ----

void TEntry3DWindow::StartWindow(std::int32_t Kind, bool BoundToView, TComplete OnComplete) {
  // Kind 0 asks for a single point, 1 for a line, 2 for an upright rectangle and 3 for a
  // parallelogram. BoundToView ties the window to the view where it began. OnComplete receives the
  // view, a cancelled flag, the kind and three points; its result is used only on a cancel.
  Start();
  kind_ = Kind;
  bound_ = BoundToView;
  onComplete_ = std::move(OnComplete);
}

void TEntry3DWindow::Start() {
  TEntry3D::Start();
  state_ = 0;
  active_ = true;
}

void TEntry3DWindow::Stop() {
  // Hidden while active_ is still true and state_ above zero, because Draw does nothing without
  // both and the shape would stay on the canvas.
  if (state_ > 0 && admin_.MouseView()) Hide();
  active_ = false;
  TEntry3D::Stop();
}

// shown_ says what should be on the canvas and the world's WindowDrawn what is there, so shown_ is
// flipped first to let Draw act. Drawing the same points a second time with not-xor restores the
// pixels, so the points must be unchanged since Show.
void TEntry3DWindow::Hide() {
  if (!shown_) return;
  shown_ = false;
  admin_.DrawXorItem(admin_.KindToLayer(2), 0);
}

void TEntry3DWindow::Show() {
  if (shown_) return;
  shown_ = true;
  admin_.DrawXorItem(admin_.KindToLayer(2), 0);
}

bool TEntry3DWindow::OwnView(TSchema3DControl* View) const { return !bound_ || View == admin_.OperationView(); }

bool TEntry3DWindow::MouseMove(TSchema3DControl* View, TShiftState3D, TPoint Pt, const TXYPt& P) {
  if (!active_) return false;
  const bool Own = OwnView(View);
  if (Own) Hide();
  // The corners not yet fixed follow the mouse: all three before the first click, p2_ and p3_
  // after it, p3_ alone after the second. Clicking at (10,10) and moving to (50,40) leaves p1_ at
  // (10,10) and the others at (50,40). Before the first click a move in a foreign view counts too,
  // since no window has begun.
  if (Own || state_ < 1) {
    if (state_ < 1) p1_ = Pt;
    if (state_ <= 1) p2_ = Pt;
    if (state_ <= 2) p3_ = Pt;
  }
  if (Own) Show();
  admin_.DoStatusInfo(MakeStatusPlanePt(View, 1, P, true));
  return true;
}

bool TEntry3DWindow::MouseDown(TSchema3DControl* View, TMouseButton3D B, TShiftState3D, TPoint Pt, const TXYPt&) {
  if (!active_ || B != mbLeft) return false;
  if (bound_ && View != admin_.OperationView() && state_ > 0) {
    // A click in another view abandons the window begun in the first and begins one here.
    admin_.BreakOperation();
    // BreakOperation may end this entry, so active_ is read again; if the entry still runs, the
    // points collapse onto the click and the switch continues from the state the break left.
    if (!active_) return true;
    p1_ = p2_ = p3_ = Pt;
  }
  TPoint None{0, 0}, None2{0, 0};
  switch (state_) {
    case 0:
      if (kind_ == 0) {
        TPoint A = p1_;
        if (onComplete_) onComplete_(View, false, 0, A, None, None2);
        break;
      }
      admin_.BeginOperation(bound_ ? 2 : 1, View);
      state_ = 1;
      Show();
      break;
    case 1:
      Hide();
      // The window is hidden before state_ moves to 2 because Draw picks line or parallelogram by
      // state_, and erasing must repeat the shape that was drawn.
      if (kind_ == 3) {
        state_ = 2;
        Show();
        break;
      }
      admin_.EndOperation();
      state_ = 0;
      if (onComplete_) {
        TPoint A = p1_, C = p2_;
        onComplete_(View, false, kind_, A, C, None);
      }
      break;
    default: {
      Hide();
      admin_.EndOperation();
      state_ = 0;
      TPoint A = p1_, C = p2_, D = p3_;
      if (onComplete_) onComplete_(View, false, 3, A, C, D);
      break;
    }
  }
  return true;
}

void TEntry3DWindow::MouseLeave(TSchema3DControl* View) {
  if (active_ && OwnView(View)) Hide();
}

// Hides first, while state_ still lets Draw erase, then tells the callback of the cancel with no
// view and zero points. Returns the callback's answer, or false when there is no callback.
bool TEntry3DWindow::Cancel() {
  if (admin_.MouseView()) Hide();
  TPoint A{0, 0}, B{0, 0}, C{0, 0};
  const bool R = onComplete_ && onComplete_(nullptr, true, kind_, A, B, C);
  state_ = 0;
  return R;
}

void TEntry3DWindow::Draw(TWorld3D& World, QImage& Canvas, const QPen& Pen) {
  // Each world remembers in WindowDrawn whether the shape is on its canvas. Equal flags mean there
  // is nothing to toggle; without this test a repeated call would erase a visible shape or draw a
  // hidden one.
  if (!active_ || state_ <= 0 || shown_ == World.WindowDrawn) return;
  World.WindowDrawn = shown_;
  QPainter P(&Canvas);
  P.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  P.setPen(Pen);
  P.setBrush(Qt::NoBrush);
  auto q = [](TPoint T) { return QPoint(T.X, T.Y); };
  switch (kind_) {
    case 1: P.drawLine(q(p1_), q(p2_)); break;
    case 2: P.drawPolygon(QPolygon({q(p1_), QPoint(p2_.X, p1_.Y), q(p2_), QPoint(p1_.X, p2_.Y)})); break;
    case 3:
      // Right after the second click p3_ still equals p2_, so the parallelogram would have no
      // height and the plain line stays until the mouse moves. Then the fourth corner is p3_ + p1_
      // - p2_: for (0,0), (10,0) and (12,5) it is (2,5).
      if (state_ != 2 || (p3_.X == p2_.X && p3_.Y == p2_.Y))
        P.drawLine(q(p1_), q(p2_));
      else
        P.drawPolygon(QPolygon({q(p1_), q(p2_), q(p3_), QPoint(p3_.X + p1_.X - p2_.X, p3_.Y + p1_.Y - p2_.Y)}));
      break;
    default: break;
  }
}

// ---- User mode ----

TSchema3DLayerUserMode* TEntry3DUser::UserMode() {
  // A user mode exists only in modes 3 and 4, with a schema, an active layer and an active mode of
  // the right class. Otherwise the result is null, which the callers read as inactive.
  const std::int32_t M = admin_.GetMode();
  if ((M != 3 && M != 4) || !admin_.Schema()) return nullptr;
  TSchema3DLayer* L = admin_.Schema()->ActiveLayer();
  return L ? dynamic_cast<TSchema3DLayerUserMode*>(L->ActiveMode()) : nullptr;
}

bool TEntry3DUser::IsActive() { return UserMode() != nullptr; }

void TEntry3DUser::UpdateHot() {
  hotItem_ = -1;
  TCustomSchema3D* S = admin_.Schema();
  TSchema3DLayer* L = S ? S->ActiveLayer() : nullptr;
  const std::int32_t Index = L ? S->Layers().IndexOfLayer(L) : -1;
  TSchema3DControl* V = admin_.MouseView();
  if (L && V && admin_.MouseViewCanEntry()) {
    std::int32_t Item = -1;
    TXYZPt Hit{0, 0, 0};
    if (PickLayerItem(*S, V->World(), laOpenGL | laVisible, admin_.MousePt(), Index + 1, Item, Hit) && Item >= 0)
      hotItem_ = Item, hotPoint_ = Hit;
  }
  if (!V) return;
  if (hotItem_ < 0)
    admin_.DoStatusInfo(MakeStatusPlanePt(V, 1, admin_.MousePlanePt(), true));
  else
    admin_.DoStatusInfo(MakeStatusGlobalPtItem(V, 0, hotPoint_, true, Index, hotItem_));
}

void TEntry3DUser::UpdateLook() {
  TSchema3DLayerUserMode* M = UserMode();
  if (!M) return;
  if (hotItem_ >= 0)
    admin_.SetModeLook(UserLook(M->ActiveCursor));
  else if (admin_.MouseViewCanEntry())
    admin_.SetModeLook(UserLook(M->Cursor));
  else
    admin_.SetModeLook(StopLook());
}

void TEntry3DUser::Start() {
  TEntry3D::Start();
  UpdateHot();
  UpdateLook();
}

bool TEntry3DUser::MouseMove(TSchema3DControl*, TShiftState3D, TPoint, const TXYPt&) {
  if (!IsActive()) return false;
  UpdateHot();
  UpdateLook();
  return true;
}

bool TEntry3DUser::MouseClick(TSchema3DControl* View, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt&) {
  TSchema3DLayerUserMode* M = UserMode();
  if (!M || B != mbLeft) return false;
  if (hotItem_ >= 0) M->ModeMouseClick(View, hotItem_, B, S, Pt, hotPoint_);
  return true;
}

bool TEntry3DUser::MouseDblClick(TSchema3DControl* View, TMouseButton3D B, TShiftState3D S, TPoint Pt,
                                 const TXYPt&) {
  TSchema3DLayerUserMode* M = UserMode();
  if (!M || B != mbLeft) return false;
  if (hotItem_ >= 0) M->ModeMouseDblClick(View, hotItem_, B, S, Pt, hotPoint_);
  return true;
}

// ---- Add machines' base ----

void TEntry3DAdd::Stop() {
  if (admin_.OperationInProgress()) admin_.BreakOperation();
  TEntry3D::Stop();
}

bool TEntry3DAdd::Cancel() { return admin_.GetMode() == 4; }

bool TEntry3DAdd::GetPlaneOnly() { return admin_.EntryPlaneOnly(); }

bool TEntry3DAdd::EntryAllowed() { return admin_.MouseViewCanEntry(); }

// Demands a non-null active layer, so the IsActive methods that test this first may dereference
// ActiveLayer() behind the &&.
bool TEntry3DAdd::IsAddMode() {
  const std::int32_t M = admin_.GetMode();
  TSchema3DLayer* L = ActiveLayer();
  return (M == 3 || M == 4) && L && L->AddMode().IsActive();
}

TCustomSchema3D* TEntry3DAdd::Schema() { return admin_.Schema(); }

TSchema3DLayer* TEntry3DAdd::ActiveLayer() { return Schema() ? Schema()->ActiveLayer() : nullptr; }

TSchema3DLayer* TEntry3DAdd::LinkedLayer() { return ActiveLayer() ? ActiveLayer()->LinkLayer() : nullptr; }

void TEntry3DAdd::AddItem(std::int32_t Layer, const TItem3DAddInfo& Info) {
  if (TCustomSchema3D* S = Schema()) S->ItemAdd(Layer, Info);
  // In mode 4 one added item ends the mode, while mode 3 stays on for the next. Callers must
  // expect the mode to have changed when AddItem returns.
  if (admin_.GetMode() == 4) admin_.ResetMode();
}

}  // namespace velt::scene3d

namespace velt::scene3d {

namespace {
constexpr double kPi = 3.1415926535897932385;
QPoint ToQPoint(TPoint P) { return QPoint(P.X, P.Y); }

// The not-xor painter over a view's canvas.
struct XorPainter {
  QPainter P;
  // Not-xor makes a second pass with the same pen and points undo the first. The brush is off,
  // since a filled polygon would also change the pixels inside it.
  XorPainter(QImage& Canvas, const QPen& Pen) : P(&Canvas) {
    P.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    P.setPen(Pen);
    P.setBrush(Qt::NoBrush);
  }
};
}  // namespace

// Picks in one layer under the mouse of the mouse view. Item is set to -1 before anything else,
// and a missing schema or view or a negative layer index returns false, so callers may pass -1 for
// an absent linked layer.
bool TEntry3D::PickHot(std::int32_t Layer, std::int32_t& Item, TXYZPt& Hit) {
  Item = -1;
  TCustomSchema3D* S = admin_.Schema();
  TSchema3DControl* V = admin_.MouseView();
  if (!S || !V || Layer < 0) return false;
  return PickLayerItem(*S, V->World(), laOpenGL | laVisible, admin_.MousePt(), Layer + 1, Item, Hit) && Item >= 0;
}

std::int32_t TEntry3DAdd::ActiveLayerIndex() {
  return ActiveLayer() ? Schema()->Layers().IndexOfLayer(ActiveLayer()) : -1;
}

std::int32_t TEntry3DAdd::LinkedLayerIndex() {
  return LinkedLayer() ? Schema()->Layers().IndexOfLayer(LinkedLayer()) : -1;
}

// Grid attaches a handler that puts the cross on the snapped position. It captures this, so the
// entry must outlive a look that still holds the handler.
void TEntry3DAdd::SetCrossLook(std::int32_t CrossLineKind, std::int32_t ActiveCursor, bool Grid) {
  TModeLook L;
  L.Cursor = crXYCross3D;
  L.CrossLineKind = CrossLineKind;
  L.ActiveCursor = ActiveCursor;
  if (Grid) {
    L.SnapHandler = [this](TSchema3DControl* V, const TXYPt& P, bool Snap) { admin_.MoveXYCrossToGlobal(V, P, Snap); };
    L.SnapHandlerId = kGridSnapHandlerId;
  }
  admin_.SetModeLook(L);
}

void TEntry3DAdd::SetStopLook() { admin_.SetModeLook(StopLook()); }

// ---- Node ----

TSchema3DLayer* TEntry3DAddNode::LinkedLines() {
  TSchema3DLayer* L = LinkedLayer();
  return L && L->ItemClass() == icLines ? L : nullptr;
}

bool TEntry3DAddNode::IsActive() { return IsAddMode() && ActiveLayer()->ItemClass() == icNodes; }

bool TEntry3DAddNode::CanRelative() { return admin_.EntryNodeMethod() != nmAbsoluteOnly && hotItem_ >= 0; }

bool TEntry3DAddNode::CanAbsolute() {
  return admin_.EntryNodeMethod() != nmRelativeOnly && admin_.HasMousePlanePoint() && admin_.MouseViewCanEntry();
}

// Wider than CanRelative and CanAbsolute: it also holds where an item could be picked but none is
// under the mouse. UpdateLook uses the difference to show the ccEntryNodeNA cursor instead of the
// stop look.
bool TEntry3DAddNode::EntryAllowed() {
  return CanRelative() || CanAbsolute() ||
         (admin_.EntryNodeMethod() != nmAbsoluteOnly && (admin_.HasMousePlanePoint() || !GetPlaneOnly()) &&
          admin_.MouseViewCanEntry());
}

void TEntry3DAddNode::UpdateHot() {
  hotItem_ = -1;
  TSchema3DLayer* Lines = LinkedLines();
  const std::int32_t Index = LinkedLayerIndex();
  if (Lines && admin_.EntryNodeMethod() != nmAbsoluteOnly && admin_.MouseViewCanEntry()) {
    std::int32_t Item = -1;
    TXYZPt Hit{0, 0, 0};
    if (PickHot(Index, Item, Hit)) {
      hotItem_ = Item, hotPoint_ = Hit;
      // With plane-only input the active layer judges the hit point, and a refusal drops the item
      // again, so CanRelative does not offer it. An active coordinate system is required here.
      if (GetPlaneOnly()) {
        TSouradnySystem* SS = Schema()->GetActiveSS();
        TGetItemPlaneInfo Info;
        MakePlaneInfoNode(SS, SS->GlobalToLocal(hotPoint_), hotPoint_, Index, hotItem_, Info);
        ActiveLayer()->GetItemPlaneInfo(Info);
        if (!Info.Result) hotItem_ = -1;
      }
    }
  }
  if (TSchema3DControl* V = admin_.MouseView()) {
    if (hotItem_ < 0)
      admin_.DoStatusInfo(MakeStatusPlanePt(V, 1, admin_.MousePlanePt(), true));
    else
      admin_.DoStatusInfo(MakeStatusGlobalPtItem(V, 0, hotPoint_, true, Index, hotItem_));
  }
}

void TEntry3DAddNode::UpdateLook() {
  if (!IsActive()) return;
  // An item under the mouse wins over the free plane point, just as in MouseDown. Grid snapping is
  // attached whenever a free point is possible, even with an item under the mouse.
  const bool Abs = CanAbsolute(), Rel = CanRelative();
  if (Abs && Rel)
    SetCrossLook(2, ccEntryNodeRel, true);
  else if (Abs)
    SetCrossLook(0, ccEntryNodeAbs, true);
  else if (Rel)
    SetCrossLook(2, ccEntryNodeRel, false);
  else if (EntryAllowed())
    SetCrossLook(2, ccEntryNodeNA, false);
  else
    SetStopLook();
}

void TEntry3DAddNode::NodeMethodChanged() {
  if (!IsActive()) return;
  UpdateHot();
  UpdateLook();
}

void TEntry3DAddNode::Start() {
  TEntry3DAdd::Start();
  UpdateHot();
  UpdateLook();
}

bool TEntry3DAddNode::MouseMove(TSchema3DControl*, TShiftState3D, TPoint, const TXYPt&) {
  if (!IsActive()) return false;
  UpdateHot();
  UpdateLook();
  return true;
}

bool TEntry3DAddNode::MouseDown(TSchema3DControl*, TMouseButton3D B, TShiftState3D, TPoint, const TXYPt& P) {
  if (!IsActive() || B != mbLeft) return false;
  const bool Rel = CanRelative();
  if (!Rel && !CanAbsolute()) return true;
  TSouradnySystem* SS = Schema()->GetActiveSS();
  TItem3DAddInfo Info;
  if (Rel)
    MakeAddInfoNode(SS, SS->GlobalToLocal(hotPoint_), hotPoint_, LinkedLayerIndex(), hotItem_, Info);
  else
    MakeAddInfoNewNode(SS, SS->PlaneToLocal(P), SS->PlaneToGlobal(P), Info);
  AddItem(ActiveLayerIndex(), Info);
  return true;
}

// ---- Lines base ----

TSchema3DLayer* TEntry3DAddLines::LinkedNodes() {
  TSchema3DLayer* L = LinkedLayer();
  return L && L->ItemClass() == icNodes ? L : nullptr;
}

bool TEntry3DAddLines::CanSelectNode() { return admin_.EntryLinesMethod() != lmAddOnly && hotItem_ >= 0; }

bool TEntry3DAddLines::CanAddPoint() {
  return admin_.EntryLinesMethod() != lmSelectOnly && admin_.HasMousePlanePoint() && admin_.MouseViewCanEntry();
}

bool TEntry3DAddLines::EntryAllowed() {
  return CanSelectNode() || CanAddPoint() ||
         (admin_.EntryLinesMethod() != lmAddOnly && (admin_.HasMousePlanePoint() || !GetPlaneOnly()) &&
          admin_.MouseViewCanEntry());
}

TXYZPt TEntry3DAddLines::NodeInfoPoint(std::int32_t Item, const TXYZPt& Picked) {
  // hotPoint_ is where the pick hit the node, not the node itself, so the schema is asked for the
  // node's own coordinates. Clicks store this exact point, while the rubber shapes may follow the
  // picked one.
  TGetItemInfo Info;
  MakeItemInfoPoint(Item, Picked, Info);
  if (TCustomSchema3D* S = Schema()) S->GetItemInfo(LinkedLayerIndex(), Info);
  return Info.Pt;
}

TLinearSnapRec TEntry3DAddLines::GetSnapRecord(std::int32_t Which) {
  switch (Which) {
    case 0: return admin_.EntrySnapAngle().Rec();
    case 1: return admin_.EntrySnapHeight().Rec();
    case 2: return admin_.EntrySnapRadius().Rec();
    default: return {};
  }
}

// Does nothing once count_ is 0 or the shape is hidden, so callers hide before they reset. Not-xor
// drawing erases by repeating the shape, hence changes to a visible shape belong between
// HideFeedback and ShowFeedback; the other drawing types ask for a refresh, in which Draw leaves
// the shape out because shown_ is false.
void TEntry3DAddLines::HideFeedback() {
  if (!IsActive() || count_ <= 0 || !shown_) return;
  shown_ = false;
  if (admin_.EntryDrawType() == dtGDI)
    admin_.DrawXorItem(admin_.KindToLayer(1), 0);
  else
    admin_.RefreshItem(admin_.KindToLayer(1), 0);
}

void TEntry3DAddLines::ShowFeedback() {
  if (!IsActive() || count_ <= 0 || shown_) return;
  shown_ = true;
  if (admin_.EntryDrawType() == dtGDI)
    admin_.DrawXorItem(admin_.KindToLayer(1), 0);
  else
    admin_.RefreshItem(admin_.KindToLayer(1), 0);
}

void TEntry3DAddLines::LinesMethodChanged() {
  if (!IsActive()) return;
  UpdateHotNode();
  UpdateLook();
}

void TEntry3DAddLines::PlaneOnlyChanged(bool) { LinesMethodChanged(); }

void TEntry3DAddLines::MouseLeave(TSchema3DControl*) {
  HideFeedback();
  hotItem_ = -1;
}

bool TEntry3DAddLines::Cancel() {
  // Hidden before Reset, because HideFeedback returns at once when count_ is 0 and the rubber
  // shape would stay drawn.
  if (admin_.MouseView()) HideFeedback();
  Reset();
  UpdateHotNode();
  UpdateLook();
  return TEntry3DAdd::Cancel();
}

void TEntry3DAddLines::Start() {
  TEntry3DAdd::Start();
  // Points kept from an earlier run go on as a new operation if CanResume still accepts them under
  // the present settings; otherwise they are cleared.
  if (CanResume()) {
    admin_.BeginOperation(1, nullptr);
    // The views send a mouse move at once, which brings the rubber end to the mouse.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QCursor::setPos(QCursor::pos() + QPoint(1, 0));
    ShowFeedback();
  } else {
    Reset();
  }
  UpdateHotNode();
  UpdateLook();
}

void TEntry3DAddLines::UpdateHotNode() {
  hotItem_ = -1;
  const std::int32_t Index = LinkedLayerIndex();
  if (LinkedNodes() && admin_.EntryLinesMethod() != lmAddOnly && admin_.MouseViewCanEntry()) {
    std::int32_t Item = -1;
    TXYZPt Hit{0, 0, 0};
    if (PickHot(Index, Item, Hit)) {
      hotItem_ = Item, hotPoint_ = Hit;
      if (GetPlaneOnly()) {
        TSouradnySystem* SS = Schema()->GetActiveSS();
        TItem3DPointRef R;
        MakeNodePointRef(SS->GlobalToLocal(hotPoint_), hotPoint_, Index, hotItem_, R);
        TGetItemPlaneInfo Info;
        MakePlaneInfoPointRef(SS, R, Info);
        ActiveLayer()->GetItemPlaneInfo(Info);
        if (!Info.Result) hotItem_ = -1;
      }
    }
  }
  if (TSchema3DControl* V = admin_.MouseView()) {
    if (hotItem_ < 0)
      admin_.DoStatusInfo(MakeStatusPlanePt(V, 1, admin_.MousePlanePt(), true));
    else
      admin_.DoStatusInfo(MakeStatusGlobalPtItem(V, 0, NodeInfoPoint(hotItem_, hotPoint_), true, Index, hotItem_));
  }
}

// The three cursors stand for a node under the mouse, a free point, and a place where neither is
// possible but entry is allowed. The cross snaps to the grid only where a free point is possible.
void TEntry3DAddLines::SetLinesLook(std::int32_t SelectCursor, std::int32_t AddCursor, std::int32_t NACursor) {
  const bool Add = CanAddPoint(), Select = CanSelectNode();
  if (Add && Select)
    SetCrossLook(2, SelectCursor, true);
  else if (Add)
    SetCrossLook(0, AddCursor, true);
  else if (Select)
    SetCrossLook(2, SelectCursor, false);
  else if (EntryAllowed())
    SetCrossLook(2, NACursor, false);
  else
    SetStopLook();
}

// A node under the mouse wins over the free point, and the reference then carries its layer and
// item number beside the exact coordinates. Without a node P is taken unasked, so callers check
// CanSelectNode and CanAddPoint first.
TItem3DPointRef TEntry3DAddLines::InputNode(const TXYPt& P, TSouradnySystem& System) {
  TItem3DPointRef R;
  if (CanSelectNode()) {
    const TXYZPt G = NodeInfoPoint(hotItem_, hotPoint_);
    MakeNodePointRef(System.GlobalToLocal(G), G, LinkedLayerIndex(), hotItem_, R);
  } else {
    MakeFreePointRef(System.PlaneToLocal(P), System.PlaneToGlobal(P), R);
  }
  return R;
}

// Chooses the number of chords from the radius in pixels, so small circles stay cheap and large
// ones look round. Up to 16 pixels fixed steps apply, above 510 it is 128, and between them it
// grows evenly: 100 pixels give 16 + 84 * 112 / 496 = 34.97, rounded to 35. At 510 the formula
// already rounds to 128, so there is no jump.
std::int32_t TEntry3DAddLines::SegmentCount(const TWorld3D& World, double Radius) {
  const std::int32_t R = World.WorldToPixels(Radius).X;
  if (R <= 2) return 4;
  if (R <= 4) return 8;
  if (R <= 8) return 12;
  if (R <= 16) return 16;
  if (R > 510) return 128;
  return static_cast<std::int32_t>(std::lround(16 + (R - 16) * 112.0 / 496.0));
}

void TEntry3DAddLines::DrawXorLine(TWorld3D& World, QImage& Canvas, const QPen& Pen, const TXYZPt& P,
                                   const TXYZPt& Q) {
  XorPainter X(Canvas, Pen);
  X.P.drawLine(ToQPoint(World.ProjectToPoint(P)), ToQPoint(World.ProjectToPoint(Q)));
}

void TEntry3DAddLines::DrawXorCircle(TWorld3D& World, QImage& Canvas, const QPen& Pen, const TSouradnySystem& System,
                                     const TXYZPt& Centre, double Radius) {
  const std::int32_t N = SegmentCount(World, Radius);
  const TXYPt C = System.GlobalToPlane(Centre);
  QPolygon Poly;
  Poly << ToQPoint(World.ProjectToPoint(System.PlaneToGlobal({C.X + Radius, C.Y})));
  for (std::int32_t I = 1; I <= N; ++I) {
    const double A = 2 * kPi * I / N;
    Poly << ToQPoint(World.ProjectToPoint(System.PlaneToGlobal({C.X + Radius * std::cos(A), C.Y + Radius * std::sin(A)})));
  }
  XorPainter X(Canvas, Pen);
  X.P.drawPolyline(Poly);
}

// Draws the arc as chords in order of rising angle, whatever direction it was entered in; the
// middle point alone tells which of the two arcs between the ends is meant.
void TEntry3DAddLines::DrawXorArc(TWorld3D& World, QImage& Canvas, const QPen& Pen, const TSouradnySystem& System,
                                  const TXYZPt& Start, const TXYZPt& Centre, const TXYZPt& Middle, const TXYZPt& End,
                                  double Radius) {
  const TXYPt C = System.GlobalToPlane(Centre), M = System.GlobalToPlane(Middle);
  TXYPt S = System.GlobalToPlane(Start), E = System.GlobalToPlane(End);
  auto angle = [&](const TXYPt& P) { return std::atan2(P.Y - C.Y, P.X - C.X); };
  double AS = angle(S), AE = angle(E);
  const double AM = angle(M);
  if (AS > AE) std::swap(S, E), std::swap(AS, AE);
  // With ends at 170 and -170 degrees and the middle at 180, sorting gives AS = -170 and AE = 170,
  // and 180 lies outside. The ends are exchanged and a full turn added, so the arc runs from 170
  // to 190 instead of 340 degrees the wrong way.
  if (AM < AS || AM > AE) {
    // Through the middle the arc runs the other way round.
    std::swap(S, E);
    const double Old = AS;
    AS = AE, AE = Old + 2 * kPi;
  }
  QPolygon Poly;
  Poly << ToQPoint(World.ProjectToPoint(System.PlaneToGlobal(S)));
  const double Step = 2 * kPi / SegmentCount(World, Radius);
  double A = AS;
  do {
    A += Step;
    // Steps beyond AE are left out and the end is added exactly after the loop, so the arc meets
    // its end point whatever the step. With 35 chords a step is 10.29 degrees: from 170 to 190
    // only 180.29 falls between.
    if (A <= AE)
      Poly << ToQPoint(World.ProjectToPoint(System.PlaneToGlobal({C.X + Radius * std::cos(A), C.Y + Radius * std::sin(A)})));
  } while (A < AE);
  Poly << ToQPoint(World.ProjectToPoint(System.PlaneToGlobal(E)));
  XorPainter X(Canvas, Pen);
  X.P.drawPolyline(Poly);
}

// ---- Line ----

bool TEntry3DAddLine::IsActive() {
  return IsAddMode() && ActiveLayer()->ItemClass() == icLines && admin_.EntryLinesKind() == lkLine;
}

bool TEntry3DAddLine::CanResume() {
  if (count_ <= 0) return false;
  if (!GetPlaneOnly()) return true;
  TGetItemPlaneInfo Info;
  MakePlaneInfoPointRef(system_, nodeA_, Info);
  if (TSchema3DLayer* L = ActiveLayer()) L->GetItemPlaneInfo(Info);
  return Info.Result;
}

void TEntry3DAddLine::UpdateLook() {
  if (!IsActive()) return;
  if (count_ == 0)
    SetLinesLook(ccEntryLine1Select, ccEntryLine1Add, ccEntryLine1NA);
  else
    SetLinesLook(ccEntryLine2Select, ccEntryLine2Add, ccEntryLine2NA);
}

bool TEntry3DAddLine::MouseDown(TSchema3DControl*, TMouseButton3D B, TShiftState3D, TPoint, const TXYPt& P) {
  if (!IsActive() || B != mbLeft) return false;
  if (!CanSelectNode() && !CanAddPoint()) return true;
  if (count_ == 0) {
    // The system is fixed at the first click and used for the second as well, so both ends refer
    // to the same one even if another becomes active between the clicks.
    system_ = Schema()->GetActiveSS();
    nodeA_ = InputNode(P, *system_);
    admin_.BeginOperation(1, nullptr);
    count_ = 1;
    nodeB_.PtGlobal = CanSelectNode() ? hotPoint_ : system_->PlaneToGlobal(P);
    ShowFeedback();
  } else {
    HideFeedback();
    nodeB_ = InputNode(P, *system_);
    admin_.EndOperation();
    TItem3DAddInfo Info;
    // Info is filled while both nodes are intact, then the entry is reset, and the item is added
    // last: AddItem may end the mode, and by then no half-finished line is left.
    MakeAddInfoLine(system_, nodeA_, nodeB_, Info);
    Reset();
    AddItem(ActiveLayerIndex(), Info);
    UpdateHotNode();
  }
  UpdateLook();
  return true;
}

bool TEntry3DAddLine::MouseMove(TSchema3DControl*, TShiftState3D, TPoint, const TXYPt& P) {
  if (!IsActive()) return false;
  if (EntryAllowed() && count_ > 0) {
    HideFeedback();
    nodeB_.PtGlobal = CanSelectNode() ? hotPoint_ : system_->PlaneToGlobal(P);
    ShowFeedback();
  }
  UpdateHotNode();
  UpdateLook();
  return true;
}

bool TEntry3DAddLine::Cancel() {
  if (admin_.MouseView()) HideFeedback();
  count_ = 0;
  UpdateLook();
  return TEntry3DAdd::Cancel();
}

void TEntry3DAddLine::Draw(TWorld3D& World, QImage* Canvas, const QPen& Pen) {
  if (!IsActive() || count_ <= 0) return;
  // A canvas means not-xor drawing, toggled only when shown_ differs from what the world has;
  // without one the line goes through the world's own drawing and appears while shown_ is set.
  if (Canvas) {
    if (shown_ == World.FeedbackDrawn) return;
    DrawXorLine(World, *Canvas, Pen, nodeA_.PtGlobal, nodeB_.PtGlobal);
    World.FeedbackDrawn = shown_;
  } else if (shown_) {
    World.DrawLine(nodeA_.PtGlobal, nodeB_.PtGlobal);
  }
}

}  // namespace velt::scene3d

namespace velt::scene3d {

namespace {
constexpr std::intptr_t kArcSnapHandlerId = 100;

bool InRange(double V, const TLinearSnapRec& R) {
  // Min and Max may come in either order. The margin of 1e-10 forgives rounding at the limits, so
  // 5.00000000005 passes for a maximum of 5, and Clamp then brings it back to 5.
  const double Lo = std::min(R.Min, R.Max), Hi = std::max(R.Min, R.Max);
  return V >= Lo - 1e-10 && V <= Hi + 1e-10;
}
double Clamp(double V, const TLinearSnapRec& R) {
  return std::clamp(V, std::min(R.Min, R.Max), std::max(R.Min, R.Max));
}
}  // namespace

bool TEntry3DAddArc::IsActive() {
  return IsAddMode() && ActiveLayer()->ItemClass() == icLines && admin_.EntryLinesKind() == lkArc;
}

std::uint8_t TEntry3DAddArc::Direction() { return admin_.EntryArcOrientation() == aoPositive ? 1 : 0; }

void TEntry3DAddArc::Reset() {
  arcValid_ = false;
  count_ = 0;
}

bool TEntry3DAddArc::CanResume() {
  if (count_ <= 0) return false;
  TSchema3DLayer* L = ActiveLayer();
  if (!L) return false;
  for (const TItem3DPointRef* N : {&nodeA_, &nodeB_}) {
    if (N == &nodeB_ && count_ != 2) break;
    TGetItemPlaneInfo Info;
    MakePlaneInfoPointRef(system_, *N, Info);
    L->GetItemPlaneInfo(Info);
    if (!Info.Result) return false;
  }
  return true;
}

// Builds the arc between the two fixed ends from the mouse point T in the way chosen by
// EntryArcUsing. On failure the stored centre, middle and radius may be left from an earlier arc,
// so arcValid_ must be tested before they are used.
void TEntry3DAddArc::ComputeArc(const TXYPt& T) {
  const TXYPt S = system_->LocalToPlane(nodeA_.PtLocal), E = system_->LocalToPlane(nodeB_.PtLocal);
  const std::int32_t Using = admin_.EntryArcUsing();
  const bool Positive = admin_.EntryArcOrientation() == aoPositive;
  TOblouk Arc;
  arcValid_ = false;
  TSchema3DControl* V = admin_.MouseView();
  const int Side = PtSideOfLine(S, E, T);
  const bool SideOk = Side >= -1 && Side <= 1;
  double D = 0;
  if (SideOk) PtLineDistance(S, E, T, D);
  switch (Using) {
    case auThirdPoint:
      arcValid_ = ArcByThreePoints(S, E, T, Arc) == 0;
      if (V) admin_.DoStatusInfo(MakeStatusPlanePt(V, 2, T, true));
      break;
    case auCenter:
    case auRadius: {
      const TLinearSnapRec Rec = GetSnapRecord(2);
      double R = 0;
      if (SideOk) {
        // The centre must lie on the chord's perpendicular bisector, so only the mouse's distance
        // D from the chord is kept. For S (0,0), E (6,0) and T (5,4), D is 4, the centre lies 4
        // from (3,0) on the side found above, and R is 5. A mouse on the chord's line gives the
        // midpoint, with R 3 and a half circle.
        TXYPt Q = MidPoint(S, E);
        if (Side != 0) {
          TXYPt Left, Right;
          PerpendicularOffsetPoints(S, E, PtDistance(S, E) / 2, D, D, Left, Right);
          Q = Side == 1 ? Left : Right;
        }
        R = PtDistance(S, Q);
        if (Using == auCenter || InRange(R, Rec)) arcValid_ = ArcByCentre(S, E, Q, Direction(), Arc) == 0;
      }
      if (V)
        admin_.DoStatusInfo(Using == auCenter ? MakeStatusPlanePt(V, 3, T, arcValid_)
                                              : MakeStatusValue(V, 4, arcValid_, Clamp(R, Rec)));
      break;
    }
    case auHeight: {
      const TLinearSnapRec Rec = GetSnapRecord(1);
      // The height counts on one side of the chord only, chosen by the orientation; on the other
      // side no arc is made, though the distance still goes to the status.
      const bool Usable = (Positive && Side == -1) || (!Positive && Side == 1);
      if (SideOk && Usable && InRange(D, Rec)) arcValid_ = ArcByHeight(S, E, Direction(), Arc, Clamp(D, Rec)) == 0;
      if (V) admin_.DoStatusInfo(MakeStatusValue(V, 5, arcValid_, D));
      break;
    }
    case auAngle: {
      const TLinearSnapRec Rec = GetSnapRecord(0);
      double Deg = 0;
      if (SideOk) {
        // D is read as the distance of the centre from the chord, so half the sweep is atan of
        // half the chord over D. A chord of 6 with D = 3 gives 2 * atan(1) = 90 degrees, or 270 on
        // the side where the orientation asks for the long way; D = 0 is the half circle and
        // avoids the division.
        double A = D == 0 ? std::numbers::pi : 2 * std::atan((PtDistance(S, E) / D) / 2);
        if ((Positive && Side == -1) || (!Positive && Side == 1)) A = 2 * std::numbers::pi - A;
        Deg = A * 180 / std::numbers::pi;
        // A sweep that snaps to nothing leaves the cross at the bisector's foot: no arc there.
        const bool SnapsToNone = admin_.GridSnapActive() && Rec.Frequency > 0 &&
                                 SnapLinear(Deg, Rec.Frequency, Rec.Origin) == 0;
        if (InRange(Deg, Rec) && !SnapsToNone) arcValid_ = ArcByAngle(S, E, Direction(), Arc, Clamp(Deg, Rec)) == 0;
      }
      if (V) admin_.DoStatusInfo(MakeStatusValue(V, 6, arcValid_, Deg));
      break;
    }
    default: break;
  }
  if (!arcValid_) return;
  centreLocal_ = system_->PlaneToLocal(Arc.Centre);
  centreGlobal_ = system_->PlaneToGlobal(Arc.Centre);
  TXYPt M;
  // Without a middle point the arc can be neither drawn nor added, so a failure here withdraws it
  // again.
  if (ArcMiddlePoint(Arc, M) != 0) {
    arcValid_ = false;
    return;
  }
  middleLocal_ = system_->PlaneToLocal(M);
  middleGlobal_ = system_->PlaneToGlobal(M);
  radius_ = Arc.Radius;
}

void TEntry3DAddArc::SetRubberEnd(const TXYPt& P) {
  if (CanSelectNode())
    nodeB_.PtLocal = system_->GlobalToLocal(hotPoint_), nodeB_.PtGlobal = hotPoint_;
  else
    nodeB_.PtLocal = system_->PlaneToLocal(P), nodeB_.PtGlobal = system_->PlaneToGlobal(P);
}

void TEntry3DAddArc::PlaceThird(TSchema3DControl* View, const TXYPt& P, bool Snap) {
  const std::int32_t Using = admin_.EntryArcUsing();
  // A third point on the arc, or a cross moved before a system is set, uses plain grid snapping.
  // The other ways snap the quantity being entered: centre, radius, height or sweep.
  if (Using == auThirdPoint || !system_) {
    admin_.MoveXYCrossToGlobal(View, P, Snap);
    return;
  }
  TSouradnySystem* SS = Schema()->GetActiveSS();
  const TXYPt S = SS->LocalToPlane(nodeA_.PtLocal), E = SS->LocalToPlane(nodeB_.PtLocal);
  const std::int32_t O = admin_.EntryArcOrientation();
  TXYPt R = P;
  switch (Using) {
    case auCenter: SnapArcCentre(Schema()->Grid().GetRecord(), Snap, P, S, E, R); break;
    case auRadius: SnapArcRadius(GetSnapRecord(2), Snap, P, S, E, O, R); break;
    case auHeight: SnapArcHeight(GetSnapRecord(1), Snap, P, S, E, O, R); break;
    case auAngle: SnapArcAngle(GetSnapRecord(0), Snap, P, S, E, O, R); break;
    default: break;
  }
  TPoint Pt{0, 0};
  if (auto* V = dynamic_cast<TCustomSchema3DView*>(View))
    V->PlaneToScreen(R, Pt);
  else if (View)
    Pt = View->World().ProjectToPoint(SS->PlaneToGlobal(R));
  admin_.MoveClientsXYCross(Pt, R);
}

void TEntry3DAddArc::UpdateLook() {
  if (!IsActive()) return;
  if (count_ < 2) {
    if (count_ == 0)
      SetLinesLook(ccEntryArc1Select, ccEntryArc1Add, ccEntryArc1NA);
    else
      SetLinesLook(ccEntryArc2Select, ccEntryArc2Add, ccEntryArc2NA);
    return;
  }
  if (!admin_.HasMousePlanePoint()) {
    SetStopLook();
    return;
  }
  // The rows follow the numbers of EntryArcUsing and the columns arcValid_, so a new way of
  // building an arc needs its row at the matching place. Using is clamped to 0 to 4 to stay inside
  // the table.
  static const std::int32_t kCursors[5][2] = {{ccEntryArc3PtNA, ccEntryArc3PtOK},
                                              {ccEntryArc3CenterNA, ccEntryArc3CenterOK},
                                              {ccEntryArc3RadiusNA, ccEntryArc3RadiusOK},
                                              {ccEntryArc3HeightNA, ccEntryArc3HeightOK},
                                              {ccEntryArc3AngleNA, ccEntryArc3AngleOK}};
  const std::int32_t Using = std::clamp<std::int32_t>(admin_.EntryArcUsing(), 0, 4);
  TModeLook L;
  L.Cursor = crXYCross3D;
  L.CrossLineKind = 2;
  L.ActiveCursor = kCursors[Using][arcValid_ ? 1 : 0];
  L.SnapHandler = [this](TSchema3DControl* V, const TXYPt& P, bool Snap) { PlaceThird(V, P, Snap); };
  L.SnapHandlerId = Using == auThirdPoint ? kGridSnapHandlerId : kArcSnapHandlerId + Using;
  admin_.SetModeLook(L);
}

// The first two clicks fix the ends, and the second also computes a first arc. The third adds the
// arc as it was last computed and does not read P; without a valid arc it adds nothing.
bool TEntry3DAddArc::MouseDown(TSchema3DControl*, TMouseButton3D B, TShiftState3D, TPoint, const TXYPt& P) {
  if (!IsActive() || B != mbLeft) return false;
  if (count_ < 2 && (CanSelectNode() || CanAddPoint())) {
    if (count_ == 0) {
      system_ = Schema()->GetActiveSS();
      nodeA_ = InputNode(P, *system_);
      admin_.BeginOperation(1, nullptr);
      count_ = 1;
      SetRubberEnd(P);
      ShowFeedback();
    } else {
      HideFeedback();
      nodeB_ = InputNode(P, *system_);
      count_ = 2;
      ComputeArc(P);
      ShowFeedback();
    }
  } else if (count_ == 2 && arcValid_) {
    HideFeedback();
    admin_.EndOperation();
    TItem3DAddInfo Info;
    MakeAddInfoArc(system_, nodeA_, nodeB_, centreLocal_, centreGlobal_, middleLocal_, middleGlobal_, radius_, Info);
    Reset();
    AddItem(ActiveLayerIndex(), Info);
    UpdateHotNode();
  }
  UpdateLook();
  return true;
}

bool TEntry3DAddArc::MouseMove(TSchema3DControl*, TShiftState3D, TPoint, const TXYPt& P) {
  if (!IsActive()) return false;
  if (EntryAllowed()) {
    if (count_ == 0) {
      UpdateHotNode();
    } else if (count_ == 1) {
      HideFeedback();
      SetRubberEnd(P);
      ShowFeedback();
      UpdateHotNode();
    } else {
      HideFeedback();
      ComputeArc(P);
      ShowFeedback();
    }
  }
  UpdateLook();
  return true;
}

void TEntry3DAddArc::Draw(TWorld3D& World, QImage* Canvas, const QPen& Pen) {
  // An invalid arc returns before FeedbackDrawn is touched, so the world still counts as empty.
  // The next ShowFeedback with a valid arc then finds shown_ and FeedbackDrawn different and draws
  // it.
  if (!IsActive() || count_ <= 0 || (count_ == 2 && !arcValid_)) return;
  if (Canvas) {
    if (shown_ == World.FeedbackDrawn) return;
    if (count_ == 1)
      DrawXorLine(World, *Canvas, Pen, nodeA_.PtGlobal, nodeB_.PtGlobal);
    else
      DrawXorArc(World, *Canvas, Pen, *system_, nodeA_.PtGlobal, centreGlobal_, middleGlobal_, nodeB_.PtGlobal, radius_);
    World.FeedbackDrawn = shown_;
  } else if (shown_) {
    if (count_ == 1)
      World.DrawLine(nodeA_.PtGlobal, nodeB_.PtGlobal);
    else
      World.DrawArc(nodeA_.PtGlobal, centreGlobal_, middleGlobal_, nodeB_.PtGlobal);
  }
}

}  // namespace velt::scene3d

namespace velt::scene3d {

namespace {
constexpr std::intptr_t kCircleSnapHandlerId = 200;
}  // namespace

bool TEntry3DAddCircle::IsActive() {
  return IsAddMode() && ActiveLayer()->ItemClass() == icLines && admin_.EntryLinesKind() == lkCircle;
}

bool TEntry3DAddCircle::ThreePoints() { return admin_.EntryCircleUsing() == cuThreePoints; }

void TEntry3DAddCircle::Reset() {
  circleValid_ = false;
  count_ = 0;
}

bool TEntry3DAddCircle::CanResume() {
  if (count_ <= 0) return false;
  TSchema3DLayer* L = ActiveLayer();
  if (!L) return false;
  auto inPlane = [&](TGetItemPlaneInfo& Info) {
    L->GetItemPlaneInfo(Info);
    return Info.Result;
  };
  TGetItemPlaneInfo Info;
  if (!ThreePoints()) {
    MakePlaneInfoPointRef(system_, nodeA_, Info);
    return inPlane(Info);
  }
  MakePlaneInfoFreePoint(system_, p1Local_, system_->LocalToGlobal(p1Local_), Info);
  if (!inPlane(Info)) return false;
  if (count_ != 2) return true;
  MakePlaneInfoFreePoint(system_, p2Local_, system_->LocalToGlobal(p2Local_), Info);
  return inPlane(Info);
}

TXYZPt TEntry3DAddCircle::InputLocal(const TXYPt& P) {
  return CanSelectNode() ? system_->GlobalToLocal(NodeInfoPoint(hotItem_, hotPoint_)) : system_->PlaneToLocal(P);
}

// nodeA_ is the centre in both ways of entry: clicked when entering centre and radius, computed
// here when entering three points, so drawing and adding read it alike. A failed construction
// leaves the last radius, start and quarter points in place, which circleValid_ guards.
void TEntry3DAddCircle::ComputeCircle(const TXYPt& T) {
  const TLinearSnapRec Rec = GetSnapRecord(2);
  const double Angle = admin_.EntryCircleStartAngle();
  TCircle2D Circle;
  if (!ThreePoints()) {
    const TXYPt C = system_->LocalToPlane(nodeA_.PtLocal);
    const double R = PtDistance(C, T);
    circleValid_ = InRange(R, Rec);
    if (circleValid_) {
      // The start point lies on the circle at the set angle, in radians: centre (2,1) and mouse
      // (5,5) give R = 5, and angle 0 puts the start at (7,1).
      const TXYPt Start{C.X + R * std::cos(Angle), C.Y + R * std::sin(Angle)};
      circleValid_ = CircleByCentre(Start, C, admin_.EntryCircleOrientation() == coPositive ? 1 : 0, Circle) == 0;
    }
  } else {
    circleValid_ = CircleByThreePoints(system_->LocalToPlane(p1Local_), system_->LocalToPlane(p2Local_), T, Circle) == 0;
    if (circleValid_) {
      const TXYPt& C = Circle.Centre;
      Circle.Start = {C.X + Circle.Radius * std::cos(Angle), C.Y + Circle.Radius * std::sin(Angle)};
      MakeFreePointRef(system_->PlaneToLocal(C), system_->PlaneToGlobal(C), nodeA_);
    }
  }
  if (circleValid_) {
    startLocal_ = system_->PlaneToLocal(Circle.Start);
    startGlobal_ = system_->PlaneToGlobal(Circle.Start);
    TXYPt Q;
    CircleQuarterPoint(Circle, Q);
    quarterLocal_ = system_->PlaneToLocal(Q);
    quarterGlobal_ = system_->PlaneToGlobal(Q);
    radius_ = Circle.Radius;
  }
  if (TSchema3DControl* V = admin_.MouseView())
    admin_.DoStatusInfo(MakeStatusValue(V, ThreePoints() ? 2 : 4, true, Clamp(radius_, Rec)));
}

void TEntry3DAddCircle::UpdateLook() {
  if (!IsActive()) return;
  if (!ThreePoints()) {
    if (count_ == 0) {
      SetLinesLook(ccEntryCircleSSelect, ccEntryCircleSAdd, ccEntryCircleSNA);
    } else if (admin_.HasMousePlanePoint()) {
      TModeLook L;
      L.Cursor = crXYCross3D;
      L.CrossLineKind = 0;
      L.ActiveCursor = circleValid_ ? ccEntryCircleROK : ccEntryCircleRNA;
      L.SnapHandler = [this](TSchema3DControl* V, const TXYPt& P, bool Snap) {
        TSouradnySystem* SS = Schema()->GetActiveSS();
        TXYPt R = P;
        SnapLength(GetSnapRecord(2), Snap, P, SS->LocalToPlane(nodeA_.PtLocal), R);
        TPoint Pt{0, 0};
        if (auto* View = dynamic_cast<TCustomSchema3DView*>(V))
          View->PlaneToScreen(R, Pt);
        else if (V)
          Pt = V->World().ProjectToPoint(SS->PlaneToGlobal(R));
        admin_.MoveClientsXYCross(Pt, R);
      };
      L.SnapHandlerId = kCircleSnapHandlerId;
      admin_.SetModeLook(L);
    } else {
      SetStopLook();
    }
    return;
  }
  static const std::int32_t kCursors[3][3] = {{ccEntryCircleP0Select, ccEntryCircleP0Add, ccEntryCircleP0NA},
                                              {ccEntryCircleP1Select, ccEntryCircleP1Add, ccEntryCircleP1NA},
                                              {ccEntryCircleP2Select, ccEntryCircleP2Add, ccEntryCircleP2NA}};
  const auto& C = kCursors[std::clamp(count_, 0, 2)];
  SetLinesLook(C[0], C[1], C[2]);
}

bool TEntry3DAddCircle::MouseDown(TSchema3DControl*, TMouseButton3D B, TShiftState3D, TPoint, const TXYPt& P) {
  if (!IsActive() || B != mbLeft) return false;
  const bool Usable = CanSelectNode() || CanAddPoint();
  if (!ThreePoints()) {
    if (count_ == 0 && Usable) {
      system_ = Schema()->GetActiveSS();
      nodeA_ = InputNode(P, *system_);
      admin_.BeginOperation(1, nullptr);
      count_ = 1;
      ComputeCircle(P);
      ShowFeedback();
    } else if (count_ == 1) {
      // The exact range: a radius a hair above the largest shows as valid but is not taken.
      const TLinearSnapRec Rec = GetSnapRecord(2);
      if (circleValid_ && radius_ >= Rec.Min && radius_ <= Rec.Max) {
        HideFeedback();
        admin_.EndOperation();
        TItem3DAddInfo Info;
        MakeAddInfoCircle(system_, nodeA_, startLocal_, startGlobal_, quarterLocal_, quarterGlobal_, radius_, Info);
        Reset();
        AddItem(ActiveLayerIndex(), Info);
        UpdateHotNode();
      }
    }
  } else if (count_ == 0 && Usable) {
    system_ = Schema()->GetActiveSS();
    // The second point starts on the first, giving a rubber line of no length until the mouse
    // moves.
    p1Local_ = p2Local_ = InputLocal(P);
    admin_.BeginOperation(1, nullptr);
    count_ = 1;
    ShowFeedback();
  } else if (count_ == 1 && Usable) {
    HideFeedback();
    p2Local_ = InputLocal(P);
    count_ = 2;
    ComputeCircle(P);
    ShowFeedback();
  } else if (count_ == 2 && circleValid_ && Usable) {
    // The shown circle must go before the recomputation below replaces its centre and radius, or
    // the erasing pass would draw a different circle.
    HideFeedback();
    admin_.EndOperation();
    // Through the node exactly, not the point where it was picked.
    if (CanSelectNode()) ComputeCircle(system_->GlobalToPlane(NodeInfoPoint(hotItem_, hotPoint_)));
    TItem3DAddInfo Info;
    MakeAddInfoCircle(system_, nodeA_, startLocal_, startGlobal_, quarterLocal_, quarterGlobal_, radius_, Info);
    Reset();
    AddItem(ActiveLayerIndex(), Info);
    UpdateHotNode();
  }
  UpdateLook();
  return true;
}

bool TEntry3DAddCircle::MouseMove(TSchema3DControl*, TShiftState3D, TPoint, const TXYPt& P) {
  if (!IsActive()) return false;
  if (EntryAllowed()) {
    if (count_ == 0) {
      UpdateHotNode();
    } else if (!ThreePoints() || count_ == 2) {
      HideFeedback();
      ComputeCircle(P);
      ShowFeedback();
      if (ThreePoints()) UpdateHotNode();
    } else {
      HideFeedback();
      p2Local_ = CanSelectNode() ? system_->GlobalToLocal(hotPoint_) : system_->PlaneToLocal(P);
      ShowFeedback();
      UpdateHotNode();
    }
  }
  UpdateLook();
  return true;
}

void TEntry3DAddCircle::Draw(TWorld3D& World, QImage* Canvas, const QPen& Pen) {
  if (!IsActive() || count_ <= 0) return;
  // Between the first and second of three points there is no circle yet, so a line joins them
  // without asking circleValid_.
  const bool Rubber = ThreePoints() && count_ == 1;
  if (!Rubber && !circleValid_) return;
  if (Canvas) {
    if (shown_ == World.FeedbackDrawn) return;
    if (Rubber)
      DrawXorLine(World, *Canvas, Pen, system_->LocalToGlobal(p1Local_), system_->LocalToGlobal(p2Local_));
    else
      DrawXorCircle(World, *Canvas, Pen, *system_, nodeA_.PtGlobal, radius_);
    World.FeedbackDrawn = shown_;
  } else if (shown_) {
    if (Rubber)
      World.DrawLine(system_->LocalToGlobal(p1Local_), system_->LocalToGlobal(p2Local_));
    else
      World.DrawDisk(startGlobal_, nodeA_.PtGlobal, quarterGlobal_, 0);
  }
}

}  // namespace velt::scene3d

namespace velt::scene3d {

// ---- Polyline ----

TEntry3DAddPoly::TEntry3DAddPoly(TCustomAdministrator3D& Administrator) : TEntry3DAddLines(Administrator) {
  // Pressing or releasing Shift sends no mouse move, so the kind of segment is polled ten times a
  // second. The timer runs only between Start and Stop.
  timer_.setInterval(100);
  timer_.callOnTimeout([this] { UpdateSegmentKind(); });
}

bool TEntry3DAddPoly::IsActive() {
  return IsAddMode() && ActiveLayer()->ItemClass() == icLines && admin_.EntryLinesKind() == lkPoly;
}

// Arcs are built on the plane of the coordinate system, so an arc segment demands plane-only
// points even when the setting does not.
bool TEntry3DAddPoly::GetPlaneOnly() { return segmentKind_ == 1 || admin_.EntryPlaneOnly(); }

void TEntry3DAddPoly::Start() {
  TEntry3DAddLines::Start();
  timer_.start();
}

void TEntry3DAddPoly::Stop() {
  timer_.stop();
  TEntry3DAdd::Stop();
}

void TEntry3DAddPoly::Reset() {
  // vertices_ holds count_ fixed vertices and one more for the rubber end, so its size is count_ +
  // 1. ComputeSegment, MouseDown and Draw index it on that ground.
  vertices_.assign(1, TPolyVertex{});
  arcValid_ = false;
  count_ = 0;
}

void TEntry3DAddPoly::UpdateSegmentKind() {
  switch (admin_.EntryPolySegments()) {
    case psArc: SetSegmentKind(1); break;
    case psBoth: SetSegmentKind((GetShiftStateBits() & ssShift) ? 1 : 0); break;
    default: SetSegmentKind(0); break;
  }
}

void TEntry3DAddPoly::SetSegmentKind(std::int32_t K) {
  if (K == segmentKind_) return;
  segmentKind_ = K;
  UpdateLook();
  if (admin_.MouseView() && !IsNoPlanePoint(admin_.MousePlanePt())) {
    // The old shape is erased correctly although segmentKind_ is already new: Draw reads the kind
    // stored in the vertex, and ComputeSegment renews that only after HideFeedback.
    HideFeedback();
    ComputeSegment(admin_.MousePlanePt(), true);
    ShowFeedback();
  }
}

// Computes the rubber segment from the last fixed vertex to T and keeps its kind, centre, middle
// and radius in the vertex where it starts. Store also writes T into the end vertex; MouseDown
// passes false after placing the node there itself, so a node's exact point is not overwritten by
// a plane point.
void TEntry3DAddPoly::ComputeSegment(const TXYPt& T, bool Store) {
  TSouradnySystem* SS = Schema() ? Schema()->GetActiveSS() : nullptr;
  if (!SS) return;
  if (Store) {
    vertices_[size_t(count_)].Node.PtGlobal = SS->PlaneToGlobal(T);
    vertices_[size_t(count_)].Node.PtLocal = SS->PlaneToLocal(T);
  }
  if (count_ == 0) return;
  TPolyVertex& Prev = vertices_[size_t(count_ - 1)];
  Prev.SegmentKind = segmentKind_;
  if (segmentKind_ == 0) return;
  const TXYPt S = SS->LocalToPlane(Prev.Node.PtLocal);
  TOblouk Arc;
  // A failed construction only leaves the rubber arc out.
  try {
    if (count_ == 1) {
      // The first arc: a half circle turning counter-clockwise.
      arcValid_ = ArcByAngle(S, T, 1, Arc, 180) == 0;
    } else {
      const TPolyVertex& Before = vertices_[size_t(count_ - 2)];
      const TXYPt P0 = SS->LocalToPlane(Before.Node.PtLocal);
      // R is a point behind S on the line along which the path arrives. After a straight segment
      // that is simply the vertex before.
      TXYPt R = P0;
      arcValid_ = true;
      if (Before.SegmentKind == 1) {
        TOblouk Last;
        // The direction of the previous arc is not stored, so it is read from the side of the
        // chord on which its middle lies.
        const std::uint8_t Dir = PtSideOfLine(S, P0, SS->LocalToPlane(Before.MiddleLocal)) > 0 ? 1 : 0;
        MakeArc(P0, S, SS->LocalToPlane(Before.CentreLocal), Before.Radius, Dir, Last);
        TXYPt Tangent;
        arcValid_ = ArcIsInvalid(Last) == 0 && ArcEndTangentPoint(Last, Tangent) == 0;
        // The tangent point is mirrored through S to get the point behind it: S (4,0) and tangent
        // point (4,3) give R (4,-3). The new arc can then leave S in the direction in which the
        // last one arrived.
        R = {S.X + (S.X - Tangent.X), S.Y + (S.Y - Tangent.Y)};
      }
      if (arcValid_) arcValid_ = ArcTangentContinuation(S, T, R, Arc) == 0;
    }
    TXYPt M;
    if (arcValid_) arcValid_ = ArcMiddlePoint(Arc, M) == 0;
    if (arcValid_) {
      Prev.CentreLocal = SS->PlaneToLocal(Arc.Centre);
      Prev.CentreGlobal = SS->PlaneToGlobal(Arc.Centre);
      Prev.MiddleLocal = SS->PlaneToLocal(M);
      Prev.MiddleGlobal = SS->PlaneToGlobal(M);
      Prev.Radius = Arc.Radius;
    }
  } catch (const std::exception&) {
    arcValid_ = false;
  }
}

void TEntry3DAddPoly::UpdateClosing() {
  bool C = false;
  TSchema3DControl* V = admin_.MouseView();
  // Closing needs at least two fixed vertices. The mouse must be within 2 mm on the screen of the
  // first vertex for a polygon, or of the last fixed one for an open polyline, where a second
  // click on the same spot ends it: with count_ 3 that is vertices_[2].
  if (V && admin_.MouseViewCanEntry() && admin_.HasMousePlanePoint() && count_ > 1) {
    const TXYZPt Q = CanSelectNode() ? NodeInfoPoint(hotItem_, hotPoint_)
                                     : Schema()->GetActiveSS()->PlaneToGlobal(admin_.MousePlanePt());
    const TXYZPt& Target = vertices_[admin_.EntryPolyClosed() ? 0 : size_t(count_ - 1)].Node.PtGlobal;
    C = V->World().ScreenDistance(Q, Target) <= V->World().MMToPixelsF(2).Y;
  }
  if (C == closing_) return;
  closing_ = C;
  UpdateLook();
}

void TEntry3DAddPoly::UpdateLook() {
  if (!IsActive()) return;
  const bool Arc = segmentKind_ == 1;
  if (closing_) {
    const std::int32_t Cursor = admin_.EntryPolyClosed() ? (Arc ? ccEntryPolygonArc : ccEntryPolygonLine)
                                                         : (Arc ? ccEntryPolylineArc : ccEntryPolylineLine);
    SetCrossLook(2, Cursor, CanAddPoint());
    return;
  }
  if (Arc)
    SetLinesLook(ccEntryPolySegArcSelect, ccEntryPolySegArcAdd, ccEntryPolySegArcNA);
  else
    SetLinesLook(ccEntryPolySegLineSelect, ccEntryPolySegLineAdd, ccEntryPolySegLineNA);
}

bool TEntry3DAddPoly::MouseDown(TSchema3DControl*, TMouseButton3D B, TShiftState3D, TPoint, const TXYPt& P) {
  if (!IsActive() || B != mbLeft) return false;
  if (!CanSelectNode() && !CanAddPoint()) return true;
  TSouradnySystem* SS = Schema()->GetActiveSS();
  if (count_ == 0) {
    vertices_[0].Node = InputNode(P, *SS);
    admin_.BeginOperation(1, nullptr);
    count_ = 1;
    vertices_.push_back(TPolyVertex{});
    ComputeSegment(P, true);
    ShowFeedback();
  } else {
    HideFeedback();
    const bool Closed = admin_.EntryPolyClosed();
    // V refers into vertices_, so it must not be used after the push_back further down, which may
    // move the elements.
    TPolyVertex& V = vertices_[size_t(count_)];
    V.Node = closing_ && Closed ? vertices_[0].Node : InputNode(P, *SS);
    ComputeSegment(SS->LocalToPlane(V.Node.PtLocal), false);
    if (closing_) {
      admin_.EndOperation();
      // An open polyline's finishing click repeats its last vertex; a polygon's ends on its first.
      const auto N = static_cast<std::int32_t>(vertices_.size()) - (Closed ? 0 : 1);
      // With three fixed vertices there are four entries: a polygon passes all 4, an open polyline
      // 3.
      TItem3DAddInfo Info;
      MakeAddInfoPoly(SS, Closed, N, vertices_.data(), Info);
      AddItem(ActiveLayerIndex(), Info);
      // Info was built from a pointer into vertices_, so they are cleared only after the item has
      // been added.
      Reset();
      UpdateHotNode();
    } else {
      ++count_;
      vertices_.push_back(TPolyVertex{});
      ComputeSegment(P, true);
      ShowFeedback();
    }
  }
  UpdateClosing();
  UpdateLook();
  return true;
}

bool TEntry3DAddPoly::MouseMove(TSchema3DControl*, TShiftState3D, TPoint, const TXYPt& P) {
  // While set, Draw erases and redraws only the rubber segment, since a move leaves the fixed ones
  // alone. It must be cleared again before returning, or a later hide would leave the fixed
  // segments on the canvas.
  moving_ = true;
  const bool Active = IsActive();
  if (Active && EntryAllowed()) {
    UpdateHotNode();
    UpdateClosing();
    if (count_ > 0) {
      HideFeedback();
      ComputeSegment(P, true);
      ShowFeedback();
    }
  }
  if (Active) UpdateLook();
  moving_ = false;
  return Active;
}

bool TEntry3DAddPoly::Cancel() {
  if (admin_.MouseView()) HideFeedback();
  Reset();
  UpdateHotNode();
  UpdateClosing();
  UpdateLook();
  return TEntry3DAdd::Cancel();
}

bool TEntry3DAddPoly::CanResume() {
  if (count_ <= 0) return false;
  if (!GetPlaneOnly()) return true;
  TSchema3DLayer* L = ActiveLayer();
  TSouradnySystem* SS = Schema()->GetActiveSS();
  if (!L) return false;
  // Fixed vertices are tested together with the middle of each arc between them, since an arc can
  // leave the plane allowed to it while its ends pass. The arc to the rubber end is left out by I
  // + 1 < count_.
  for (std::int32_t I = 0; I < count_; ++I) {
    const TPolyVertex& V = vertices_[size_t(I)];
    TGetItemPlaneInfo Info;
    MakePlaneInfoPointRef(SS, V.Node, Info);
    L->GetItemPlaneInfo(Info);
    if (!Info.Result) return false;
    if (V.SegmentKind == 1 && I + 1 < count_) {
      TGetItemPlaneInfo Middle;
      MakePlaneInfoFreePoint(SS, V.MiddleLocal, V.MiddleGlobal, Middle);
      L->GetItemPlaneInfo(Middle);
      if (!Middle.Result) return false;
    }
  }
  return true;
}

void TEntry3DAddPoly::Draw(TWorld3D& World, QImage* Canvas, const QPen& Pen) {
  if (!IsActive() || count_ <= 0) return;
  TSouradnySystem* SS = Schema()->GetActiveSS();
  const bool Flag = World.FeedbackDrawn;
  // count_ above 0 means at least two vertices, so the subtraction cannot wrap.
  const size_t Last = vertices_.size() - 2;
  for (size_t I = 0; I + 1 < vertices_.size(); ++I) {
    const TPolyVertex& A = vertices_[I];
    const TPolyVertex& B = vertices_[I + 1];
    const bool IsLast = I == Last;
    if (IsLast && A.SegmentKind == 1 && !arcValid_) continue;
    if (Canvas) {
      // While the mouse moves only the rubber segment is erased and drawn again.
      const bool Now = (!shown_ && Flag && (IsLast || !moving_)) || (shown_ && !Flag) ||
                       (shown_ && Flag && IsLast && moving_);
      // In a move, HideFeedback erases the last segment and ShowFeedback draws it at its new
      // place, both with Flag true; outside one, hiding erases all segments and showing draws all.
      if (!Now) continue;
      if (A.SegmentKind == 1)
        DrawXorArc(World, *Canvas, Pen, *SS, A.Node.PtGlobal, A.CentreGlobal, A.MiddleGlobal, B.Node.PtGlobal, A.Radius);
      else
        DrawXorLine(World, *Canvas, Pen, A.Node.PtGlobal, B.Node.PtGlobal);
    } else if (shown_) {
      if (A.SegmentKind == 1)
        World.DrawArc(A.Node.PtGlobal, A.CentreGlobal, A.MiddleGlobal, B.Node.PtGlobal);
      else
        World.DrawLine(A.Node.PtGlobal, B.Node.PtGlobal);
    }
  }
  // The flag stays true when the rubber segment is hidden during a move, because the fixed
  // segments are still on the canvas.
  if (Canvas) World.FeedbackDrawn = shown_ || moving_;
}

// ---- Surface ----

bool TEntry3DAddSurface::IsActive() { return IsAddMode() && ActiveLayer()->ItemClass() == icSurfaces; }

TSchema3DLayer* TEntry3DAddSurface::LinkedLines() {
  TSchema3DLayer* L = LinkedLayer();
  return L && L->ItemClass() == icLines ? L : nullptr;
}

bool TEntry3DAddSurface::CanResume() {
  if (items_.empty()) return false;
  if (!GetPlaneOnly()) return true;
  TGetItemPlaneInfo Info;
  MakePlaneInfoSurface(static_cast<std::int32_t>(items_.size()), items_.data(), Info);
  if (TSchema3DLayer* L = ActiveLayer()) L->GetItemPlaneInfo(Info);
  return Info.Result;
}

void TEntry3DAddSurface::Reset() {
  // Marks are taken off before the list is cleared, as the list is this entry's record of which
  // lines it marked.
  const std::int32_t Linked = LinkedLayerIndex();
  if (TCustomSchema3D* S = Schema())
    for (std::int32_t I : items_) S->ItemMark(Linked, I, false);
  items_.clear();
}

void TEntry3DAddSurface::Start() {
  TEntry3DAdd::Start();
  if (CanResume())
    admin_.BeginOperation(1, nullptr);
  else
    Reset();
  UpdateHot();
  UpdateLook();
}

bool TEntry3DAddSurface::Cancel() {
  Reset();
  return TEntry3DAdd::Cancel();
}

void TEntry3DAddSurface::UpdateHot() {
  hotItem_ = -1;
  const std::int32_t Linked = LinkedLayerIndex();
  if (LinkedLines() && EntryAllowed()) {
    std::int32_t Item = -1;
    TXYZPt Hit{0, 0, 0};
    if (PickHot(Linked, Item, Hit)) {
      hotItem_ = Item;
      if (GetPlaneOnly()) {
        // The layer judges the whole set, so the candidate is appended for the question and
        // removed again at once; items_ is the same afterwards.
        items_.push_back(Item);
        TGetItemPlaneInfo Info;
        MakePlaneInfoSurface(static_cast<std::int32_t>(items_.size()), items_.data(), Info);
        ActiveLayer()->GetItemPlaneInfo(Info);
        items_.pop_back();
        if (!Info.Result) hotItem_ = -1;
      }
    }
  }
  if (TSchema3DControl* V = admin_.MouseView()) {
    if (hotItem_ < 0)
      admin_.DoStatusInfo(MakeStatusPlanePt(V, 1, admin_.MousePlanePt(), true));
    else
      admin_.DoStatusInfo(MakeStatusPlanePtItem(V, 1, admin_.MousePlanePt(), true, Linked, hotItem_));
  }
}

void TEntry3DAddSurface::UpdateLook() {
  if (!IsActive()) return;
  if (EntryAllowed())
    SetCrossLook(2, hotItem_ >= 0 ? ccEntrySurfaceOK : ccEntrySurfaceNA, false);
  else
    SetStopLook();
}

bool TEntry3DAddSurface::MouseDown(TSchema3DControl*, TMouseButton3D B, TShiftState3D, TPoint, const TXYPt&) {
  if (!IsActive() || B != mbLeft) return false;
  if (hotItem_ < 0) return true;
  const std::int32_t Linked = LinkedLayerIndex();
  TCustomSchema3D* S = Schema();
  // A click on a line already chosen takes it out again, so the list holds no line twice.
  auto It = std::find(items_.begin(), items_.end(), hotItem_);
  if (It != items_.end()) {
    items_.erase(It);
    S->ItemMark(Linked, hotItem_, false);
  } else {
    items_.push_back(hotItem_);
    S->ItemMark(Linked, hotItem_, true);
  }
  // The operation follows the list: taking out the last line ends it and choosing the first begins
  // it.
  if (items_.empty() && admin_.OperationInProgress()) admin_.EndOperation();
  if (!items_.empty() && !admin_.OperationInProgress()) admin_.BeginOperation(1, nullptr);
  TGetItemInfo Info;
  MakeItemInfoSurface(static_cast<std::int32_t>(items_.size()), items_.data(), Info);
  S->GetItemInfo(Linked, Info);
  // No finishing click is needed: the schema is asked after each change, and as soon as it accepts
  // the set the surface is added. items_ is passed by pointer, so Reset waits until AddItem is
  // done.
  if (Info.Result) {
    if (admin_.OperationInProgress()) admin_.EndOperation();
    TItem3DAddInfo Add;
    MakeAddInfoSurface(Linked, static_cast<std::int32_t>(items_.size()), items_.data(), Add);
    AddItem(ActiveLayerIndex(), Add);
    Reset();
  }
  UpdateLook();
  return true;
}

bool TEntry3DAddSurface::MouseMove(TSchema3DControl*, TShiftState3D, TPoint, const TXYPt&) {
  if (!IsActive()) return false;
  UpdateHot();
  UpdateLook();
  return true;
}

// ---- Coordinate system ----

bool TEntry3DAddSS::IsActive() { return admin_.GetMode() == 5; }

void TEntry3DAddSS::Start() {
  TEntry3D::Start();
  if (pickCount_ > 0) admin_.BeginOperation(1, nullptr);
  UpdateHot();
  UpdateLook();
}

void TEntry3DAddSS::Stop() {
  if (admin_.OperationInProgress()) admin_.BreakOperation();
  TEntry3D::Stop();
}

void TEntry3DAddSS::Unmark() {
  // Walks the first pickCount_ entries, so it must run before the count is set to 0.
  if (TCustomSchema3D* S = admin_.Schema())
    for (std::int32_t I = 0; I < pickCount_; ++I) S->ItemMark(picked_[I].first, picked_[I].second, false);
}

bool TEntry3DAddSS::Cancel() {
  Unmark();
  pickCount_ = 0;
  return false;
}

void TEntry3DAddSS::UpdateHot() {
  hotLayer_ = hotItem_ = -1;
  TCustomSchema3D* S = admin_.Schema();
  if (S && admin_.MouseViewCanEntry()) {
    // Node layers are tried in order and the first hit decides, even when that node is already
    // picked: then nothing is hot, and layers further on are not asked.
    for (std::int32_t L = 0; L < S->Layers().Count(); ++L) {
      if (S->Layers().GetLayer(L).ItemClass() != icNodes) continue;
      std::int32_t Item = -1;
      TXYZPt Hit{0, 0, 0};
      if (!PickHot(L, Item, Hit)) continue;
      bool Taken = false;
      for (std::int32_t I = 0; I < pickCount_; ++I) Taken = Taken || picked_[I] == std::make_pair(L, Item);
      if (!Taken) hotLayer_ = L, hotItem_ = Item;
      break;
    }
  }
  if (TSchema3DControl* V = admin_.MouseView()) {
    if (hotItem_ < 0)
      admin_.DoStatusInfo(MakeStatusPlanePt(V, 1, admin_.MousePlanePt(), true));
    else
      admin_.DoStatusInfo(MakeStatusPlanePtItem(V, 1, admin_.MousePlanePt(), true, hotLayer_, hotItem_));
  }
}

void TEntry3DAddSS::UpdateLook() {
  static const std::int32_t kSelect[3] = {ccEntrySS1Select, ccEntrySS2Select, ccEntrySS3Select};
  static const std::int32_t kNA[3] = {ccEntrySS1NA, ccEntrySS2NA, ccEntrySS3NA};
  const std::int32_t C = std::clamp(pickCount_, 0, 2);
  TModeLook L;
  L.Cursor = crXYCross3D;
  L.CrossLineKind = 2;
  if (hotItem_ >= 0)
    L.ActiveCursor = kSelect[C];
  else if (admin_.MouseViewCanEntry())
    L.ActiveCursor = kNA[C];
  else
    L = StopLook();
  admin_.SetModeLook(L);
}

bool TEntry3DAddSS::MouseDown(TSchema3DControl*, TMouseButton3D B, TShiftState3D, TPoint, const TXYPt&) {
  if (!IsActive() || B != mbLeft) return false;
  if (hotItem_ < 0) return true;
  TCustomSchema3D* S = admin_.Schema();
  // The third node is used straight from the hot item and is not stored, so picked_ and Unmark
  // deal with two at most.
  if (pickCount_ == 2) {
    admin_.EndOperation();
    TSSAddInfo Info;
    MakeSSAddInfo(picked_[0].first, picked_[0].second, picked_[1].first, picked_[1].second, hotLayer_, hotItem_, Info);
    S->SSAdd(Info);
    Unmark();
    pickCount_ = 0;
  } else {
    picked_[pickCount_] = {hotLayer_, hotItem_};
    S->ItemMark(hotLayer_, hotItem_, true);
    if (pickCount_ == 0) admin_.BeginOperation(1, nullptr);
    ++pickCount_;
  }
  UpdateHot();
  UpdateLook();
  return true;
}

bool TEntry3DAddSS::MouseMove(TSchema3DControl*, TShiftState3D, TPoint, const TXYPt&) {
  if (!IsActive()) return false;
  UpdateHot();
  UpdateLook();
  return true;
}

}  // namespace velt::scene3d
