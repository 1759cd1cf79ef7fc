#include "Entry3D.h"

#include "Administrator3D.h"

#include "FClasses.h"

#include <QPainter>

#include <algorithm>

namespace velt::scene3d {

namespace {
constexpr char kUnit[] = "Entry3D";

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
  if (state_ > 0 && admin_.MouseView()) Hide();
  active_ = false;
  TEntry3D::Stop();
}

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

bool TEntry3DWindow::Cancel() {
  if (admin_.MouseView()) Hide();
  TPoint A{0, 0}, B{0, 0}, C{0, 0};
  const bool R = onComplete_ && onComplete_(nullptr, true, kind_, A, B, C);
  state_ = 0;
  return R;
}

void TEntry3DWindow::Draw(TWorld3D& World, QImage& Canvas, const QPen& Pen) {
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
  if (admin_.GetMode() == 4) admin_.ResetMode();
}

}  // namespace velt::scene3d
