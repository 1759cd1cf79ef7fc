/*
 * Collects up to three points from pointer moves and left presses and hands them to a callback as
 * a point, strike, rectangle or rhomboid. Presses advance state_, which counts the corners fixed
 * so far, while moves drag the remaining ones. Since the rubber is toggled by xor, it must be
 * erased with the same points and state it was drawn with, before either changes.
 */
#include "GDEEntry.h"

#include "GDEAdmin.h"

#include <algorithm>
#include <string>

namespace velt {

void TGDEEntry::BeginEnter() {
  if (progress_) throw EGDEException(std::string(ClassName()) + ".BeginEnter: Condition(Progress)");
  progress_ = true;
}

void TGDEEntry::EndEnter() {
  if (!progress_) throw EGDEException(std::string(ClassName()) + ".EndEnter: Condition(not Progress)");
  progress_ = false;
}

// --- Window machine --------------------------------------------------------------------------------

void TGDEEntryWindow::Setup(std::int32_t Kind, bool RootOnly, TOnWindow OnWindow) {
  // Beginning first lets a call during a running entry throw before that entry's kind and callback
  // are overwritten.
  BeginEnter();
  kind_ = Kind;
  rootOnly_ = RootOnly;
  onWindow_ = std::move(OnWindow);
}

void TGDEEntryWindow::BeginEnter() {
  TGDEEntry::BeginEnter();
  entering_ = true;
  state_ = 0;
}

void TGDEEntryWindow::EndEnter() {
  // After Cancel or a finished window state_ is 0, so a rubber already erased is not toggled back
  // on.
  if (state_ > 0 && Admin()->HoverRoot()) XorRubber();
  entering_ = false;
  TGDEEntry::EndEnter();
}

bool TGDEEntryWindow::Cancel() {
  if (state_ > 0 && Admin()->HoverRoot()) XorRubber();
  state_ = 0;
  const TXYPt Z{0, 0};
  return onWindow_ ? onWindow_(nullptr, true, kind_, Z, Z, Z) : false;
}

void TGDEEntryWindow::XorRubber() { Admin()->XorItem(Admin()->OwnLayerToAdminLayer(2), 0); }

bool TGDEEntryWindow::OwnsView(TSchemaControl* Root) const { return !rootOnly_ || Root == Admin()->OperationRoot(); }

bool TGDEEntryWindow::MouseMove(TSchemaControl* Root, TShiftState, TXYPt Pt) {
  if (!entering_) return false;
  const bool Shown = state_ > 0 && OwnsView(Root);
  if (Shown) XorRubber();
  // State 0 moves all three points, state 1 moves p2_ and p3_, and state 2 only p3_, so each new
  // corner starts on the one before it.
  if (state_ < 1) p1_ = Pt;
  if (state_ <= 1) p2_ = Pt;
  if (state_ <= 2) p3_ = Pt;
  if (Shown) XorRubber();
  TStatusInfo S;
  S.Kind = 2, S.Root = Root, S.Pt = Pt;
  Admin()->DoStatusInfo(S);
  return true;
}

void TGDEEntryWindow::Finish(TSchemaControl* Root, TXYPt P1, TXYPt P2, TXYPt P3) {
  // A false answer leaves the machine entering at state 0, ready for another window.
  if (onWindow_ && onWindow_(Root, false, kind_, P1, P2, P3)) Admin()->ResetMode();
}

// The press position is ignored; the corners are those stored by the last move.
bool TGDEEntryWindow::MouseDown(TSchemaControl* Root, TMouseButton Button, TXYPt, TShiftState) {
  if (!entering_ || Button != Qt::LeftButton) return false;
  const TXYPt Z{0, 0};
  switch (state_) {
    case 0:
      if (kind_ == 0) {
        Finish(Root, p1_, Z, Z);
        break;
      }
      Admin()->BeginOperation(rootOnly_ ? 2 : 1, Root);
      state_ = 1;
      XorRubber();
      break;
    case 1:
      XorRubber();
      if (kind_ == 3) {
        // DrawRubber chooses the figure by state_, so the strike is erased under state 1 before
        // the parallelogram is drawn under state 2.
        state_ = 2;
        XorRubber();
        break;
      }
      Admin()->EndOperation();
      state_ = 0;
      Finish(Root, p1_, p2_, Z);
      break;
    default:
      XorRubber();
      Admin()->EndOperation();
      state_ = 0;
      Finish(Root, p1_, p2_, p3_);
      break;
  }
  return true;
}

void TGDEEntryWindow::MouseEnter(TSchemaControl* Root) {
  if (entering_ && state_ > 0 && OwnsView(Root)) XorRubber();
}

void TGDEEntryWindow::MouseLeave(TSchemaControl* Root) {
  if (entering_ && state_ > 0 && OwnsView(Root)) XorRubber();
}

TXYRect TGDEEntryWindow::GetRubberRect(TWorld*) {
  if (!entering_ || state_ == 0) return kEmptyXYRect;
  if (kind_ == 1 || kind_ == 2 || (kind_ == 3 && state_ == 1)) return NormalizeXYRect(MakeXYRect(p1_, p2_));
  if (kind_ == 3) {
    const TXYPt P[3] = {p1_, p2_, p3_};
    return GetXYBounds(P);
  }
  return kEmptyXYRect;
}

void TGDEEntryWindow::DrawRubber(TWorld* World) {
  if (!entering_ || state_ < 1 || !World) return;
  const std::uint8_t F = dfPen | dfXor;
  if (kind_ == 1 || (kind_ == 3 && state_ == 1)) {
    World->LineXY(F, p1_, p2_, false);
  } else if (kind_ == 2) {
    World->RectangleXY(F, MakeXYRect(p1_, p2_), false);
  } else if (kind_ == 3) {
    // The fourth corner is p1_ + p3_ - p2_: (0, 0), (4, 0) and (5, 3) give (1, 3).
    const TXYPt P[4] = {p1_, p2_, p3_, TXYPt{p1_.X + p3_.X - p2_.X, p1_.Y + p3_.Y - p2_.Y}};
    const TXYPtList L{std::span<const TXYPt>(P)};
    World->PolygonXY(F, L, false);
  }
}

}  // namespace velt
