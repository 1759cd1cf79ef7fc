#pragma once
// Where the cross-hair goes while the user enters an arc or a circle: not simply under the
// pointer, but on a point that fits what is already entered (a centre on the perpendicular
// bisector of the chord, an apex above its midpoint, a point on the circle's radius line) and,
// with snapping on, whose sweep angle, height or radius is a whole number of steps. Each routine
// also keeps its result inside the view's visible world rectangle, stepping back or sliding the
// point along its line of construction.
//
// The placement routines are free and keep no state. States their own checks exclude raise the
// internal error of unit "GDELSnap" with the number of the check. The snap handlers of the entry
// machines run them inside an input event, so they call them through PlaceGuarded, which never
// lets such an error out. Main thread only (the settings object and the message box).

#include "FConst.h"
#include "VGLClass.h"
#include "VGLWorld.h"

#include <functional>

namespace velt {

// A linear snap setting: values Origin + k·Frequency, kept within [Min, Max].
struct TLinearSnapRec {
  double Origin = 0.0;
  double Frequency = 0.0;
  double Min = 0.0;
  double Max = 0.0;
};

// The administrator's stored linear snap settings (angle, height, radius of arc and circle entry).
// Every setter announces the change; Assign copies all four with one change notice and refuses
// another class with EConvertError.
class TLinearSnapClass : public TRecordClass {
 public:
  explicit TLinearSnapClass(const TLinearSnapRec& Initial = {}) : value_(Initial) {}
  const char* ClassName() const override { return "TLinearSnapClass"; }

  const TLinearSnapRec& Rec() const { return value_; }
  double Origin() const { return value_.Origin; }
  double Frequency() const { return value_.Frequency; }
  double Min() const { return value_.Min; }
  double Max() const { return value_.Max; }
  void SetOrigin(double V) { value_.Origin = V, Changed(); }
  void SetFrequency(double V) { value_.Frequency = V, Changed(); }
  void SetMin(double V) { value_.Min = V, Changed(); }
  void SetMax(double V) { value_.Max = V, Changed(); }

 protected:
  bool AssignSame(const TRecordClass& Source) override;

 private:
  TLinearSnapRec value_;
};

// The defaults of the administrator's three settings.
inline constexpr TLinearSnapRec kEntrySnapAngleDefault{0.0, 5.0, 0.0, 360.0};
inline constexpr TLinearSnapRec kEntrySnapHeightDefault{0.0, 1.0, 0.0, 1000.0};
inline constexpr TLinearSnapRec kEntrySnapRadiusDefault{0.0, 1.0, 0.0, 1000.0};

// A measured value as a whole number of steps of S, kept within [S.Min, S.Max]. Where a step
// would leave the range, the bound is taken and SnapOn turns off for the rest of the caller's
// work. A Frequency that is not a positive number has no steps: the value is only clamped.
double SteppedSnapValue(const TLinearSnapRec& S, double Value, bool& SnapOn);
// The range part of SteppedSnapValue for a value already on a step: moved by whole steps into
// [S.Min, S.Max], or onto the bound with SnapOn turned off when no step fits.
double ClampSnapped(double Value, bool& SnapOn, const TLinearSnapRec& S);

// The routines get the two end points of an arc in the order B, A (the arc runs from A to B) and
// the pointer's world point P; Orientation 0 counter-clockwise, 1 clockwise. With A = B every arc
// routine gives A.

// A centre of an arc through A and B: with SnapOn, the node of Grid on the perpendicular
// bisector nearest to P's projection; otherwise (or with none visible) that projection.
void SnapArcCentreToGrid(const TGridRec& Grid, const TXYRect& WorldRect, bool SnapOn, TXYPt& R, TXYPt B,
                         TXYPt A, TXYPt P);
// The centre of the arc from A to B whose sweep angle (degrees) is stepped by S.
void SnapArcCentreByAngle(const TLinearSnapRec& S, const TXYRect& WorldRect, bool SnapOn, TXYPt& R,
                          int Orientation, TXYPt B, TXYPt A, TXYPt P);
// The apex of the arc from A to B at a stepped height above the chord's midpoint.
void SnapArcHeightPoint(const TLinearSnapRec& S, const TXYRect& WorldRect, bool SnapOn, TXYPt& R,
                        int Orientation, TXYPt B, TXYPt A, TXYPt P);
// The centre of an arc through A and B with a stepped radius, on P's side of the chord.
void SnapArcCentreByRadius(const TLinearSnapRec& S, const TXYRect& WorldRect, bool SnapOn, TXYPt& R, TXYPt B,
                           TXYPt A, TXYPt P);
// The point at a stepped radius from the centre C towards P.
void SnapCircleRadiusPoint(const TLinearSnapRec& S, const TXYRect& WorldRect, bool SnapOn, TXYPt& R, TXYPt C,
                           TXYPt P);

// Runs Place (one of the routines above, writing R) for a cross-hair snap handler. An error it
// raises is shown in the message box and R becomes the pointer's point P, so the cross-hair
// follows the pointer; answers whether Place succeeded.
bool PlaceGuarded(TXYPt& R, TXYPt P, const std::function<void()>& Place);

}  // namespace velt
