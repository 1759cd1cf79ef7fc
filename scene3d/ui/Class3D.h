#pragma once
// Value records of the 3-D scene as change-notifying settings objects, beside the integer point of
// the 2-D graphics' wrappers: a point in space and an integer rectangle. Setting a value notifies
// even when it is unchanged; between BeginUpdate and EndUpdate changes give one notification.

#include "FConst.h"
#include "VGLClass.h"
#include "XYPoints.h"

namespace velt::scene3d {

using velt::TPointClass;
using velt::TRecordClass;

class TPoint3DClass : public TRecordClass {
 public:
  const char* ClassName() const override { return "TPoint3DClass"; }
  const TXYZPt& Point() const { return value_; }
  double X() const { return value_.X; }
  double Y() const { return value_.Y; }
  double Z() const { return value_.Z; }
  void SetPoint(const TXYZPt& P) { value_ = P, Changed(); }
  void SetX(double V) { value_.X = V, Changed(); }
  void SetY(double V) { value_.Y = V, Changed(); }
  void SetZ(double V) { value_.Z = V, Changed(); }

 protected:
  bool AssignSame(const TRecordClass& Source) override;

 private:
  TXYZPt value_{0, 0, 0};
};

class TRectClass : public TRecordClass {
 public:
  const char* ClassName() const override { return "TRectClass"; }
  const TRect& Rect() const { return value_; }
  void SetRect(const TRect& R) { value_ = R, Changed(); }
  void SetLeft(std::int32_t V) { value_.Left = V, Changed(); }
  void SetTop(std::int32_t V) { value_.Top = V, Changed(); }
  void SetRight(std::int32_t V) { value_.Right = V, Changed(); }
  void SetBottom(std::int32_t V) { value_.Bottom = V, Changed(); }

 protected:
  bool AssignSame(const TRecordClass& Source) override;

 private:
  TRect value_{0, 0, 0, 0};
};

}  // namespace velt::scene3d
