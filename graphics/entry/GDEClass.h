#pragma once
// The look of a rubber window (pen style, width with its unit, colour) as a stored setting of the
// data-entry administrator, one change notice per change.

#include "VGLClass.h"

#include <functional>

namespace velt {

// Runs Body inside an input-event, timer or hook handler, which no exception may leave: an error
// Body raises is shown in the message box instead. Answers whether Body finished.
bool RunInHandler(const std::function<void()>& Body);

class TWindowAppereanceClass : public TRecordClass {
 public:
  TWindowAppereanceClass();
  const char* ClassName() const override { return "TWindowAppereanceClass"; }
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle V);
  TUnitsSizeClass& Width() { return width_; }
  const TUnitsSizeClass& Width() const { return width_; }
  void SetWidth(const TUnitsSizeClass& V) { width_.Assign(V); }
  TColor Color() const { return color_; }
  void SetColor(TColor V);
  // Sets the world's pen so that, drawn in the inverting mode of an XOR layer, the window shows in
  // Color on the view's paper.
  void Apply(TWorld& World) const;

 protected:
  bool AssignSame(const TRecordClass& Source) override;

 private:
  TPenStyle style_ = psSolid;
  TUnitsSizeClass width_;
  TColor color_ = clBlack;
};

}  // namespace velt
