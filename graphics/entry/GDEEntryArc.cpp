/*
 * Enters arcs, circles and polylines point by point on top of the shared line-kind base. Presses
 * move a machine through its states, moves recompute the figure from the pointer, and the last
 * result waits in members until a press hands it to the layer. The drawing methods read those same
 * members, so each change stands between two XorRubber calls, the first erasing and the second
 * drawing. Limits and steps for angle, height and radius come from the administrator's snap
 * settings. The polyline machine also runs a timer that watches which kind of segment is wanted.
 */
#include "GDEEntryArc.h"

#include "GDEClass.h"

#include "FConstUi.h"
#include "GDEAdmin.h"
#include "HXGeom2D.h"
#include "HXOblouk.h"
#include "KVMessage.h"

#include <QObject>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velt {

namespace {

// Where the administrator does not keep the three settings itself, they live as its child
// object, so they go with it.
TLinearSnapRec SnapRec(TCustomGDEAdmin* Admin, std::int32_t Which) { return GDEEntrySnapSetting(Admin, Which).Rec(); }

// The tolerance lets a value that misses a limit by rounding alone still count as inside.
bool WithinLimits(const TLinearSnapRec& S, double V) {
  return V >= S.Min - CompareTolerance && V <= S.Max + CompareTolerance;
}
// std::clamp needs its lower bound not above its upper one, so the upper bound is raised to Min if
// need be: with Min 5 and Max 2 the result is 5.
double Clamped(const TLinearSnapRec& S, double V) { return std::clamp(V, S.Min, std::max(S.Min, S.Max)); }

TXYRect VisibleRect(TSchemaControl* Root) {
  TWorld* W = Root ? Root->GetWorld() : nullptr;
  // Without a world the rectangle is empty.
  return W ? NormalizeXYRect(W->GetWorldRect()) : kEmptyXYRect;
}

void DrawArc(TWorld* World, TXYPt Centre, double Radius, bool Positive, TXYPt S, TXYPt E) {
  // The world draws counter-clockwise from its first point.
  if (Positive)
    World->CircleArcXY(dfPen | dfXor, Centre, Radius, S, E, false);
  else
    World->CircleArcXY(dfPen | dfXor, Centre, Radius, E, S, false);
}

}  // namespace

TLinearSnapClass& GDEEntrySnapSetting(TCustomGDEAdmin* Admin, std::int32_t Which) {
  // 0 is the angle and 1 the height; any other number gives the radius.
  return Which == 0 ? Admin->EntrySnapAngle() : Which == 1 ? Admin->EntrySnapHeight() : Admin->EntrySnapRadius();
}

// --- Arc machine ---------------------------------------------------------------------------------------

bool TGDEEntryAddArc::Active() {
  return IsSetUp() && ActiveLayer()->ItemClass() == icLinies && Admin()->EntryLinieKind() == lkArc;
}

void TGDEEntryAddArc::UpdateModeProperties() {
  // States 0 and 1 pick the two ends like any other point. In state 2 the glyph follows valid_
  // instead, and each way of shaping the arc but the third point brings its own snap handler.
  if (state_ == 0) return HandOver(PointProperties(ccEntryArc1Select, ccEntryArc1Add, ccEntryArc1NA));
  if (state_ == 1) return HandOver(PointProperties(ccEntryArc2Select, ccEntryArc2Add, ccEntryArc2NA));
  switch (Admin()->EntryArcUsing()) {
    case auThirdPoint:
      return HandOver(EntryModeProperties(3, valid_ ? ccEntryArc3PtOK : ccEntryArc3PtNA, GridSnap()));
    case auCenter:
      return HandOver(EntryModeProperties(3, valid_ ? ccEntryArc3CenterOK : ccEntryArc3CenterNA,
                                          SnapHandlerOf<TGDEEntryAddArc, &TGDEEntryAddArc::SnapCentre>(this)));
    case auRadius:
      return HandOver(EntryModeProperties(3, valid_ ? ccEntryArc3RadiusOK : ccEntryArc3RadiusNA,
                                          SnapHandlerOf<TGDEEntryAddArc, &TGDEEntryAddArc::SnapRadius>(this)));
    case auHeight:
      return HandOver(EntryModeProperties(3, valid_ ? ccEntryArc3HeightOK : ccEntryArc3HeightNA,
                                          SnapHandlerOf<TGDEEntryAddArc, &TGDEEntryAddArc::SnapHeight>(this)));
    case auAngle:
      return HandOver(EntryModeProperties(3, valid_ ? ccEntryArc3AngleOK : ccEntryArc3AngleNA,
                                          SnapHandlerOf<TGDEEntryAddArc, &TGDEEntryAddArc::SnapAngle>(this)));
  }
}

// The cross-hair of the third input goes where the entered ends allow, stepped when snapping is on.
void TGDEEntryAddArc::Place(TSchemaControl* Root, TXYPt Pt, bool SnapOn) {
  const TXYRect W = VisibleRect(Root);
  // Numbered the other way round from Dir in Compute: positive is 0 here and 1 there.
  const int O = Admin()->EntryArcOrientation() == aoPositive ? 0 : 1;
  // The snap functions below take the end point first and the start point second.
  const TXYPt B = end_.Pt, A = start_.Pt;
  // R starts at the pointer, so a case that places nothing, or a missing schema, leaves the cross
  // there.
  TXYPt R = Pt;
  PlaceGuarded(R, Pt, [&] {
    switch (Admin()->EntryArcUsing()) {
      case auCenter: {
        TCustomGDESchema* S = Admin()->GDESchema();
        if (S) SnapArcCentreToGrid(S->Grid().GetGridRec(), W, SnapOn, R, B, A, Pt);
        break;
      }
      case auRadius: SnapArcCentreByRadius(SnapRec(Admin(), 2), W, SnapOn, R, B, A, Pt); break;
      case auHeight: SnapArcHeightPoint(SnapRec(Admin(), 1), W, SnapOn, R, O, B, A, Pt); break;
      case auAngle: SnapArcCentreByAngle(SnapRec(Admin(), 0), W, SnapOn, R, O, B, A, Pt); break;
      default: break;
    }
  });
  Admin()->ShowXYCrossInClients(R);
}

void TGDEEntryAddArc::Compute(TXYPt Pt) {
  // Works out the arc for the third input and keeps it, with its validity, for drawing and adding.
  // It draws nothing itself; callers in state 2 put it between XorRubber calls.
  const TXYPt S = start_.Pt, E = end_.Pt;
  const double C = PtDistance(S, E);
  const int Side = PtSideOfLine(S, E, Pt);
  double D = 0;
  const bool HasD = PtLineDistance(S, E, Pt, D);
  const std::uint8_t Dir = Admin()->EntryArcOrientation() == aoPositive ? 1 : 0;
  // The side of the chord where an arc of this orientation bulges.
  const bool BulgeSide = Dir == 1 ? Side == -1 : Side == 1;
  // Coinciding ends have no chord, so the centre, radius, height and angle cases stay invalid for
  // them.
  const bool Distinct = !SameXYPoint(S, E);
  TOblouk Arc;
  bool Ok = false;
  TStatusInfo Info;
  const TEntryArcUsing U = Admin()->EntryArcUsing();
  switch (U) {
    case auThirdPoint:
      // The geometry functions used here return 0 for success.
      Ok = ArcByThreePoints(S, E, Pt, Arc) == 0;
      using_ = 0, param_ = Pt;
      Info.Info = 1, Info.Pt = param_;
      break;
    case auCenter:
    case auRadius: {
      double R = 0;
      if (Distinct) {
        // The pointer gives only its side of the chord and its distance; the centre is moved onto
        // the perpendicular through the middle. With ends (0, 0) and (8, 0) and the pointer at (1,
        // 3) the centre is (4, 3) and the radius 5. On the chord's line itself the middle is the
        // centre.
        TXYPt Centre = MidPoint(S, E);
        bool Found = true;
        if (Side != 0) {
          TXYPt L{}, Rt{};
          Found = PerpendicularOffsetPoints(S, E, C / 2.0, D, D, L, Rt) == 0;
          Centre = Side == 1 ? L : Rt;
        }
        if (Found) {
          R = PtDistance(S, Centre);
          // The radius limits bind only when the radius is what the user enters; a centre may give
          // any radius.
          if (U == auCenter || WithinLimits(SnapRec(Admin(), 2), R)) Ok = ArcByCentre(S, E, Centre, Dir, Arc) == 0;
        }
      }
      if (U == auCenter) {
        using_ = 1, param_ = Pt;
        Info.Info = 2, Info.Pt = param_;
      } else {
        // The reported radius is held within the limits even while the arc is invalid, and without
        // a centre it is the lower limit.
        using_ = 2, param_ = TXYPt{Clamped(SnapRec(Admin(), 2), R), 0};
        Info.Info = 3, Info.Value = param_.X;
      }
      break;
    }
    case auHeight: {
      const TLinearSnapRec H = SnapRec(Admin(), 1);
      // The pointer's distance from the chord is the arc height, and it counts only on the side
      // where the arc can bulge.
      if (Distinct && HasD && BulgeSide && WithinLimits(H, D)) Ok = ArcByHeight(S, E, Dir, Arc, Clamped(H, D)) == 0;
      using_ = 3, param_ = TXYPt{HasD ? D : 0, 0};
      Info.Info = 4, Info.Value = param_.X;
      break;
    }
    case auAngle: {
      const TLinearSnapRec A = SnapRec(Admin(), 0);
      double Deg = 0;
      if (Distinct && HasD) {
        // The pointer's distance is taken as that of the centre from the chord. For a chord of 8
        // and a distance of 4 the angle is 2 * atan(1), or 90 degrees; on the bulging side it is
        // the rest of the circle, 270. A distance of 0 would divide by zero and is set to a half
        // circle.
        double Theta = D > 0 ? 2.0 * std::atan(C / (2.0 * D)) : std::numbers::pi;
        if (BulgeSide) Theta = 2.0 * std::numbers::pi - Theta;
        Deg = Theta * 180.0 / std::numbers::pi;
        if (WithinLimits(A, Deg)) Ok = ArcByAngle(S, E, Dir, Arc, Clamped(A, Deg)) == 0;
      }
      using_ = 4, param_ = TXYPt{Deg, 0};
      Info.Info = 5, Info.Value = param_.X;
      break;
    }
  }
  valid_ = Ok;
  // Copied for a failed arc as well, so drawing and the final press have to look at valid_ first.
  centre_ = Arc.Centre, radius_ = Arc.Radius, positive_ = Arc.Direction;
  Info.Kind = 2, Info.Root = Admin()->HoverRoot(), Info.Valid = valid_;
  Admin()->DoStatusInfo(Info);
}

TItemAddInfo TGDEEntryAddArc::ArcInfo() const {
  TItemAddInfo I;
  I.Kind = 2;
  I.Start = start_, I.End = end_;
  I.Centre = centre_, I.Radius = radius_, I.Positive = positive_;
  I.Using = using_, I.Param = param_;
  return I;
}

bool TGDEEntryAddArc::MouseDown(TSchemaControl*, TMouseButton, TXYPt Pt, TShiftState) {
  if (!Active()) return false;
  // Node picking matters only for the two ends; the third input is judged by valid_ alone.
  if (state_ < 2 && !NodeFound() && !AddAllowed()) return true;
  if (state_ == 2 && !valid_) return true;
  if (state_ == 0) {
    start_ = EntryPoint(Pt);
    Admin()->BeginOperation(1, nullptr);
    state_ = 1;
    end_.Pt = Pt;
    XorRubber();
  } else if (state_ == 1) {
    // DrawRubber chooses the figure by state_, so the chord has to be erased while state_ is still
    // 1.
    XorRubber();
    end_ = EntryPoint(Pt);
    state_ = 2;
    // Needed before the next XorRubber, as valid_ and centre_ may still describe the previous arc.
    Compute(Pt);
    XorRubber();
  } else {
    XorRubber();
    Admin()->EndOperation();
    state_ = 0;
    Locate();
    // Hands over the arc of the last Compute, usually that of the last move; the point of this
    // press is not used.
    AddItem(ArcInfo());
  }
  UpdateModeProperties();
  return true;
}

bool TGDEEntryAddArc::MouseMove(TSchemaControl*, TShiftState, TXYPt Pt) {
  if (!Active()) return false;
  if (state_ == 0) {
    Locate();
  } else if (state_ == 1) {
    XorRubber();
    end_.Pt = Pt;
    XorRubber();
    Locate();
  } else {
    XorRubber();
    // No search for nodes here, since the third input never picks one.
    Compute(Pt);
    XorRubber();
  }
  UpdateModeProperties();
  return true;
}

bool TGDEEntryAddArc::Cancel() {
  // Erased while state_ still tells whether the chord or the arc is on the screen.
  if (state_ > 0 && Admin()->HoverRoot()) XorRubber();
  state_ = 0;
  valid_ = false;
  Locate();
  UpdateModeProperties();
  return TGDEEntryAddLinie::Cancel();
}

TXYRect TGDEEntryAddArc::GetRubberRect(TWorld*) {
  if (state_ == 1) return NormalizeXYRect(MakeXYRect(start_.Pt, end_.Pt));
  if (state_ == 2 && valid_)
    return TXYRect{centre_.X - radius_, centre_.Y - radius_, centre_.X + radius_, centre_.Y + radius_};
  return kEmptyXYRect;
}

void TGDEEntryAddArc::DrawRubber(TWorld* World) {
  if (!World) return;
  if (state_ == 1)
    World->LineXY(dfPen | dfXor, start_.Pt, end_.Pt, false);
  else if (state_ == 2 && valid_)
    DrawArc(World, centre_, radius_, positive_ != 0, start_.Pt, end_.Pt);
}

// --- Circle machine ------------------------------------------------------------------------------------

bool TGDEEntryAddCircle::Active() {
  return IsSetUp() && ActiveLayer()->ItemClass() == icLinies && Admin()->EntryLinieKind() == lkCircle;
}

void TGDEEntryAddCircle::UpdateModeProperties() {
  // Entry by radius uses states 0 and 1 only, entry by three points 0 to 2.
  if (Admin()->EntryCircleUsing() == cuRadius) {
    if (state_ == 0) return HandOver(PointProperties(ccEntryCircleSSelect, ccEntryCircleSAdd, ccEntryCircleSNA));
    return HandOver(EntryModeProperties(0, valid_ ? ccEntryCircleROK : ccEntryCircleRNA,
                                        SnapHandlerOf<TGDEEntryAddCircle, &TGDEEntryAddCircle::SnapRadius>(this)));
  }
  if (state_ == 0) return HandOver(PointProperties(ccEntryCircleP0Select, ccEntryCircleP0Add, ccEntryCircleP0NA));
  if (state_ == 1) return HandOver(PointProperties(ccEntryCircleP1Select, ccEntryCircleP1Add, ccEntryCircleP1NA));
  HandOver(PointProperties(ccEntryCircleP2Select, ccEntryCircleP2Add, ccEntryCircleP2NA));
}

void TGDEEntryAddCircle::SnapRadius(TSchemaControl* Root, TXYPt Pt, bool SnapOn) {
  const TXYRect W = VisibleRect(Root);
  TXYPt R = Pt;
  // The cross is placed relative to the entered centre, stepped by the radius setting.
  PlaceGuarded(R, Pt, [&] { SnapCircleRadiusPoint(SnapRec(Admin(), 2), W, SnapOn, R, centre_.Pt, Pt); });
  Admin()->ShowXYCrossInClients(R);
}

void TGDEEntryAddCircle::ComputeRadius(TXYPt Pt) {
  const TLinearSnapRec S = SnapRec(Admin(), 2);
  // Keeps the measured radius and reports the limited one: with limits 1 to 10 and the pointer 12
  // away, radius_ is 12, valid_ is false and the status shows 10.
  radius_ = PtDistance(centre_.Pt, Pt);
  valid_ = WithinLimits(S, radius_);
  TStatusInfo Info;
  Info.Kind = 2, Info.Root = Admin()->HoverRoot(), Info.Info = 3, Info.Value = Clamped(S, radius_);
  Admin()->DoStatusInfo(Info);
}

void TGDEEntryAddCircle::ComputeThree(TXYPt Pt) {
  TOblouk Arc;
  valid_ = ArcByThreePoints(q0_, q1_, Pt, Arc) == 0;
  // The centre is a computed point here, so it carries no link to a node.
  centre_ = LinieEndNew(Arc.Centre);
  radius_ = Arc.Radius;
}

void TGDEEntryAddCircle::Add() {
  AddItem(CircleAddInfo(centre_, Admin()->EntryCircleOrientation() == coPositive, Admin()->EntryCircleStartAngle(),
                        radius_));
}

bool TGDEEntryAddCircle::MouseDown(TSchemaControl*, TMouseButton, TXYPt Pt, TShiftState) {
  if (!Active()) return false;
  if (Admin()->EntryCircleUsing() == cuRadius) {
    if (state_ == 0) {
      // Only the centre can be a node; the second press measures a distance and skips this test.
      if (!NodeFound() && !AddAllowed()) return true;
      centre_ = EntryPoint(Pt);
      Admin()->BeginOperation(1, nullptr);
      state_ = 1;
      ComputeRadius(Pt);
      XorRubber();
    } else {
      // The press takes the radius only within the limits themselves.
      const TLinearSnapRec S = SnapRec(Admin(), 2);
      if (radius_ < S.Min || radius_ > S.Max) return true;
      XorRubber();
      Admin()->EndOperation();
      state_ = 0;
      Locate();
      Add();
    }
  } else {
    if (!NodeFound() && !AddAllowed()) return true;
    const TXYPt P = NodeFound() ? NodePosition(item_, Pt) : Pt;
    if (state_ == 0) {
      // Both points start at the same place, so the first rubber line has no length until the
      // pointer moves.
      q0_ = P, q1_ = P;
      Admin()->BeginOperation(1, nullptr);
      state_ = 1;
      XorRubber();
    } else if (state_ == 1) {
      XorRubber();
      q1_ = P;
      state_ = 2;
      // The press also serves as the first guess for the third point, so valid_ is fresh before
      // the figure is drawn.
      ComputeThree(Pt);
      XorRubber();
    } else {
      if (!valid_) return true;
      XorRubber();
      Admin()->EndOperation();
      state_ = 0;
      Locate();
      // A node under the pointer replaces the pointer position, so the circle runs through the
      // node exactly. This can change valid_; the entry is over either way, but only a valid
      // circle is added.
      if (NodeFound()) ComputeThree(NodePosition(item_, Pt));
      if (valid_) Add();
    }
  }
  UpdateModeProperties();
  return true;
}

bool TGDEEntryAddCircle::MouseMove(TSchemaControl*, TShiftState, TXYPt Pt) {
  if (!Active()) return false;
  if (state_ == 0) {
    // Nodes are searched where the next press could pick one, which leaves out the radius step.
    Locate();
  } else if (Admin()->EntryCircleUsing() == cuRadius) {
    XorRubber();
    ComputeRadius(Pt);
    XorRubber();
  } else if (state_ == 1) {
    XorRubber();
    q1_ = Pt;
    XorRubber();
    Locate();
  } else {
    XorRubber();
    ComputeThree(Pt);
    XorRubber();
    Locate();
  }
  UpdateModeProperties();
  return true;
}

bool TGDEEntryAddCircle::Cancel() {
  if (state_ > 0 && Admin()->HoverRoot()) XorRubber();
  state_ = 0;
  valid_ = false;
  Locate();
  UpdateModeProperties();
  return TGDEEntryAddLinie::Cancel();
}

TXYRect TGDEEntryAddCircle::GetRubberRect(TWorld*) {
  // In state 1 the figure is the line between the first two points; centre_ and radius_ are not of
  // this entry yet.
  if (Admin()->EntryCircleUsing() == cuThreePoints && state_ == 1) return NormalizeXYRect(MakeXYRect(q0_, q1_));
  if (state_ > 0 && valid_) {
    const TXYPt C = centre_.Pt;
    return TXYRect{C.X - radius_, C.Y - radius_, C.X + radius_, C.Y + radius_};
  }
  return kEmptyXYRect;
}

void TGDEEntryAddCircle::DrawRubber(TWorld* World) {
  if (!World) return;
  if (Admin()->EntryCircleUsing() == cuThreePoints && state_ == 1)
    World->LineXY(dfPen | dfXor, q0_, q1_, false);
  else if (state_ > 0 && valid_)
    World->CircleXY(dfPen | dfXor, centre_.Pt, radius_, false);
}

// --- Polyline machine ----------------------------------------------------------------------------------

TGDEEntryAddPoly::TGDEEntryAddPoly(TCustomGDEAdmin* Admin) : TGDEEntryAddLinie(Admin), timer_(new QTimer) {
  // Gives the list its first record, which UpdateSegment needs even before any vertex is placed.
  ResetSegments();
  // A key pressed or released without moving the pointer sends no mouse event to this machine, so
  // the wanted segment kind is polled ten times a second.
  timer_->setInterval(100);
  // Nothing may leave a timer's handler: a failure is shown and the next tick tries again.
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { RunInHandler([this] { Poll(); }); });
  timer_->start();
}

// The timeout handler holds this, so the ticks end before the members are destroyed.
TGDEEntryAddPoly::~TGDEEntryAddPoly() { timer_->stop(); }

bool TGDEEntryAddPoly::Active() {
  return IsSetUp() && ActiveLayer()->ItemClass() == icLinies && Admin()->EntryLinieKind() == lkPoly;
}

void TGDEEntryAddPoly::ResetSegments() {
  // The list is never left without a record: the one at index count_ is the open end that follows
  // the pointer, those before it are placed vertices.
  segments_.Clear();
  segments_.AddEmpty();
}

void TGDEEntryAddPoly::Poll() {
  const TEntryPolySegments S = Admin()->EntryPolySegments();
  // 0 is a line and 1 an arc. Unless the setting fixes the kind, the lowest bit of the current
  // shift state chooses it.
  const std::int32_t Wanted = S == psLine ? 0 : S == psArc ? 1 : (GetAsyncShiftStateBits() & 1) ? 1 : 0;
  if (Wanted == segmentKind_) return;
  segmentKind_ = Wanted;
  UpdateModeProperties();
  // Another line-kind machine's rubber is item 1 while this one is not serving.
  if (Admin()->HoverRoot() && Active()) {
    // The old figure is still erased correctly although segmentKind_ has changed, because
    // DrawRubber reads the kind stored in each record.
    XorRubber();
    UpdateSegment(Admin()->LastPointerPt());
    XorRubber();
  }
}

void TGDEEntryAddPoly::UpdateSegment(TXYPt Pt) {
  segments_.Items(count_).Vertex.Pt = Pt;
  if (count_ == 0) return;
  TPolyAddInfoSegment& Seg = segments_.Items(count_ - 1);
  Seg.SegmentKind = segmentKind_;
  // Cleared first, so a straight segment carries no arc data left from an earlier kind.
  Seg.Centre = TXYPt{0, 0}, Seg.Radius = 0, Seg.Positive = 0;
  if (segmentKind_ != 1) return;
  const TXYPt V = Seg.Vertex.Pt;
  TOblouk Arc;
  if (count_ == 1) {
    // The first segment has no direction to continue, so it becomes a half circle: from (0, 0) to
    // (10, 0) the centre is (5, 0) and the radius 5.
    ArcByAngle(V, Pt, 1, Arc, 180.0);
  } else {
    const TPolyAddInfoSegment& Before = segments_.Items(count_ - 2);
    TXYPt Previous = Before.Vertex.Pt;
    if (Before.SegmentKind == 1) {
      // A point behind the vertex on the tangent of the arc that ends there.
      TOblouk Last;
      MakeArc(Before.Vertex.Pt, V, Before.Centre, Before.Radius, Before.Positive, Last);
      TXYPt T{0, 0};
      ArcEndTangentPoint(Last, T);
      // Mirrors T at the vertex to get the point behind it. With V at (10, 0) and T at (10, 3),
      // Previous is (10, -3), as if a straight segment had come from there.
      Previous = TXYPt{2 * V.X - T.X, 2 * V.Y - T.Y};
    }
    ArcTangentContinuation(V, Pt, Previous, Arc);
  }
  Seg.Centre = Arc.Centre, Seg.Radius = Arc.Radius, Seg.Positive = Arc.Direction;
}

void TGDEEntryAddPoly::UpdateCanClose() {
  bool Can = false;
  TSchemaControl* Root = Admin()->HoverRoot();
  if (count_ >= 2 && Root && Root->GetWorld()) {
    // A closed figure ends at its first vertex, an open one at the last placed. The reach of 2 mm
    // is converted by the view, so it follows the view's scale.
    const TXYPt Target = segments_.Items(Admin()->EntryPolyClosed() ? 0 : count_ - 1).Vertex.Pt;
    Can = PtDistance(Admin()->LastPointerPt(), Target) <= Root->GetWorld()->MMToWorld(2.0);
  }
  // The cross-hair is renewed only when the answer changes.
  if (Can == canClose_) return;
  canClose_ = Can;
  UpdateModeProperties();
}

void TGDEEntryAddPoly::UpdateModeProperties() {
  // Closing comes before picking and placing, so its glyph shows even over a node.
  if (canClose_) {
    const bool Closed = Admin()->EntryPolyClosed();
    const TXYCrossCursor C = Closed ? (segmentKind_ ? ccEntryPolygonArc : ccEntryPolygonLine)
                                    : (segmentKind_ ? ccEntryPolylineArc : ccEntryPolylineLine);
    return HandOver(EntryModeProperties(3, C, GridSnap()));
  }
  if (segmentKind_ == 1) return HandOver(PointProperties(ccEntryPolySegArcSelect, ccEntryPolySegArcAdd, ccEntryPolySegArcNA));
  HandOver(PointProperties(ccEntryPolySegLineSelect, ccEntryPolySegLineAdd, ccEntryPolySegLineNA));
}

bool TGDEEntryAddPoly::MouseDown(TSchemaControl*, TMouseButton, TXYPt Pt, TShiftState) {
  if (!Active()) return false;
  if (!NodeFound() && !AddAllowed()) return true;
  const TLinieEndInfo Vertex = EntryPoint(Pt);
  if (count_ == 0) {
    segments_.Items(0).Vertex = Vertex;
    UpdateSegment(Vertex.Pt);
    Admin()->BeginOperation(1, nullptr);
    count_ = 1;
  } else {
    // Has to come before the records change, as the figure is drawn from them.
    XorRubber();
    segments_.Items(count_).Vertex = Vertex;
    UpdateSegment(Vertex.Pt);
    if (canClose_) {
      const bool Closed = Admin()->EntryPolyClosed();
      // The operation and count_ are finished before AddItem, which may leave the mode.
      Admin()->EndOperation();
      count_ = 0;
      Locate();
      // The records are handed out of a copy: the layer may start another entry at once.
      TPolyAddInfoSegmentList Done = std::move(segments_);
      // Restores the single open record after the list has been moved away; the next entry needs
      // it.
      ResetSegments();
      // The record of the closing press is dropped for a closed figure, which returns to vertex 0
      // instead. With three placed vertices the list has four records: three are handed over when
      // closed, all four when open.
      AddItem(PolyAddInfo(Closed, Done.Count() - (Closed ? 1 : 0), Done.Data()));
      Locate();
      UpdateCanClose();
      UpdateModeProperties();
      return true;
    }
    ++count_;
  }
  // Sent before the next open record is added, so the layer sees exactly the count_ placed
  // vertices.
  ProgressItem(PolyAddInfo(Admin()->EntryPolyClosed(), count_, segments_.Data()));
  segments_.AddEmpty();
  // Starts the next segment at the press point, so its record is filled before it is drawn.
  UpdateSegment(Pt);
  XorRubber();
  Locate();
  UpdateCanClose();
  UpdateModeProperties();
  return true;
}

bool TGDEEntryAddPoly::MouseMove(TSchemaControl*, TShiftState, TXYPt Pt) {
  if (!Active()) return false;
  Locate();
  UpdateCanClose();
  if (count_ > 0) {
    XorRubber();
    UpdateSegment(Pt);
    XorRubber();
  }
  UpdateModeProperties();
  return true;
}

bool TGDEEntryAddPoly::Cancel() {
  // Comes before count_ and the records are reset, since both are needed to erase the figure.
  if (count_ > 0 && Admin()->HoverRoot()) XorRubber();
  count_ = 0;
  ResetSegments();
  canClose_ = false;
  Locate();
  UpdateModeProperties();
  return TGDEEntryAddLinie::Cancel();
}

TXYRect TGDEEntryAddPoly::GetRubberRect(TWorld* World) {
  // Arcs may reach far beyond the vertices, so the whole visible area is given instead of a
  // computed box.
  return count_ > 0 && World ? NormalizeXYRect(World->GetWorldRect()) : kEmptyXYRect;
}

void TGDEEntryAddPoly::DrawRubber(TWorld* World) {
  if (!World) return;
  for (std::int32_t I = 0; I < count_ && I + 1 < segments_.Count(); ++I) {
    const TPolyAddInfoSegment& S = segments_.Items(I);
    const TXYPt A = S.Vertex.Pt, B = segments_.Items(I + 1).Vertex.Pt;
    // An arc without a radius, as when none could be computed, is left out of the drawing.
    if (S.SegmentKind != 1)
      World->LineXY(dfPen | dfXor, A, B, false);
    else if (S.Radius > 0)
      DrawArc(World, S.Centre, S.Radius, S.Positive != 0, A, B);
  }
}

}  // namespace velt
