#pragma once
// The library's small value records (integer point, world point, world rectangle, size with unit,
// point with unit, rectangle with unit, drawing grid) as objects that components keep as settings
// and that tell of every change through one change event. Between BeginUpdate and EndUpdate any
// number of changes give one event. Main thread only; owned by the component that keeps them.

#include "FConst.h"
#include "RtlStreams.h"
#include "VGLUnits.h"
#include "VGLWorld.h"

#include <functional>
#include <memory>
#include <typeinfo>

namespace velt {

// Raised by Assign between wrappers of unrelated classes.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

class TRecordClass {
 public:
  virtual ~TRecordClass() = default;
  virtual const char* ClassName() const = 0;

  std::function<void(TRecordClass& Sender)> OnChange;
  void BeginUpdate() {
    updating_ = true;
    pending_ = false;
  }
  void EndUpdate() {
    updating_ = false;
    if (pending_) Changed();
  }
  void Changed() {
    if (updating_)
      pending_ = true;
    else
      Change();
  }
  // Copies a wrapper of the same class with one change event; another class is refused with
  // EConvertError "Cannot assign a <source> to a <target>".
  virtual void Assign(const TRecordClass& Source);

 protected:
  virtual void Change() {
    if (OnChange) OnChange(*this);
  }
  virtual bool AssignSame(const TRecordClass& Source) = 0;

 private:
  bool updating_ = false;
  bool pending_ = false;
};

class TPointClass : public TRecordClass {
 public:
  const char* ClassName() const override { return "TPointClass"; }
  TPoint Point() const { return value_; }
  std::int32_t X() const { return value_.X; }
  std::int32_t Y() const { return value_.Y; }
  void SetPoint(TPoint P) { value_ = P, Changed(); }
  void SetX(std::int32_t V) { value_.X = V, Changed(); }
  void SetY(std::int32_t V) { value_.Y = V, Changed(); }

 protected:
  bool AssignSame(const TRecordClass& Source) override;

 private:
  TPoint value_{0, 0};
};

class TXYPtClass : public TRecordClass {
 public:
  const char* ClassName() const override { return "TXYPtClass"; }
  TXYPt XYPt() const { return value_; }
  double X() const { return value_.X; }
  double Y() const { return value_.Y; }
  void SetXYPt(TXYPt P) { value_ = P, Changed(); }
  void SetX(double V) { value_.X = V, Changed(); }
  void SetY(double V) { value_.Y = V, Changed(); }

 protected:
  bool AssignSame(const TRecordClass& Source) override;

 private:
  TXYPt value_{0, 0};
};

class TXYRectClass : public TRecordClass {
 public:
  const char* ClassName() const override { return "TXYRectClass"; }
  TXYRect XYRect() const { return value_; }
  void SetXYRect(const TXYRect& R) { value_ = R, Changed(); }
  void SetMinX(double V) { value_.X1 = V, Changed(); }
  void SetMinY(double V) { value_.Y1 = V, Changed(); }
  void SetMaxX(double V) { value_.X2 = V, Changed(); }
  void SetMaxY(double V) { value_.Y2 = V, Changed(); }
  // A source of another class is ignored.
  void Assign(const TRecordClass& Source) override;

 protected:
  bool AssignSame(const TRecordClass& Source) override;

 private:
  TXYRect value_{0, 0, 0, 0};
};

class TUnitsSizeClass : public TRecordClass {
 public:
  const char* ClassName() const override { return "TUnitsSizeClass"; }
  TUnitsValue UnitsValue() const { return value_; }
  double Size() const { return value_.Value; }
  TUnits Units() const { return value_.Units; }
  void SetUnitsValue(const TUnitsValue& V) { value_ = V, Changed(); }
  void SetSize(double V) { value_.Value = V, Changed(); }
  void SetUnits(TUnits U) { value_.Units = U, Changed(); }
  // Millimetres are the default and are not stored with the owner's settings.
  bool UnitsStored() const { return value_.Units != unMM; }

 protected:
  bool AssignSame(const TRecordClass& Source) override;

 private:
  TUnitsValue value_{0, unMM};
};

class TUnitsPtClass : public TRecordClass {
 public:
  const char* ClassName() const override { return "TUnitsPtClass"; }
  TUnitsPt UnitsPt() const { return value_; }
  void SetUnitsPt(const TUnitsPt& P) { value_ = P, Changed(); }
  void SetX(double V) { value_.Pt.X = V, Changed(); }
  void SetY(double V) { value_.Pt.Y = V, Changed(); }
  void SetUnits(TUnits U) { value_.Units = U, Changed(); }
  bool UnitsStored() const { return value_.Units != unMM; }

 protected:
  bool AssignSame(const TRecordClass& Source) override;

 private:
  TUnitsPt value_{TXYPt{0, 0}, unMM};
};

class TUnitsRectClass : public TRecordClass {
 public:
  const char* ClassName() const override { return "TUnitsRectClass"; }
  TUnitsRect UnitsRect() const { return value_; }
  void SetUnitsRect(const TUnitsRect& R) { value_ = R, Changed(); }
  void SetMinX(double V) { value_.Rect.X1 = V, Changed(); }
  void SetMinY(double V) { value_.Rect.Y1 = V, Changed(); }
  void SetMaxX(double V) { value_.Rect.X2 = V, Changed(); }
  void SetMaxY(double V) { value_.Rect.Y2 = V, Changed(); }
  void SetUnits(TUnits U) { value_.Units = U, Changed(); }
  bool UnitsStored() const { return value_.Units != unMM; }

 protected:
  bool AssignSame(const TRecordClass& Source) override;

 private:
  TUnitsRect value_{TXYRect{0, 0, 0, 0}, unMM};
};

// The drawing grid: three owned sub-objects, whose own changes do not reach the grid's event,
// and the force flag.
class TGridClass : public TRecordClass {
 public:
  const char* ClassName() const override { return "TGridClass"; }
  TXYPtClass& Origin() { return origin_; }
  TXYPtClass& Frequency() { return frequency_; }
  TUnitsSizeClass& MinDistance() { return minDistance_; }
  bool Inflate() const { return inflate_; }
  void SetOrigin(const TXYPtClass& V) { origin_.Assign(V); }
  void SetFrequency(const TXYPtClass& V) { frequency_.Assign(V); }
  void SetMinDistance(const TUnitsSizeClass& V) { minDistance_.Assign(V); }
  void SetInflate(bool V) { inflate_ = V, Changed(); }
  TGridRec GetGridRec() const;

 protected:
  bool AssignSame(const TRecordClass& Source) override;

 private:
  TXYPtClass origin_;
  TXYPtClass frequency_;
  TUnitsSizeClass minDistance_;
  bool inflate_ = false;
};

}  // namespace velt
