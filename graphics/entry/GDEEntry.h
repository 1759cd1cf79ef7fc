#pragma once
// The mouse entry machines of the data-entry administrator. A machine turns the pointer events
// that reach the administrator into one entered thing: a zoom or selection window, a click on an
// item in a user mode, or a new item of the active layer. The administrator owns one machine of
// each kind, brackets each mode with the machine's BeginEnter and EndEnter and offers every pointer
// event to the machines in a fixed order; a machine's rubber figure is an item of the
// administrator's XOR entry layer, drawn twice to erase it. Main thread only.

#include "FClasses.h"
#include "VGLSchem.h"

#include <cstdint>
#include <functional>

namespace velt {

class TCustomGDEAdmin;

class EGDEException : public Exception {
 public:
  using Exception::Exception;
};

enum TEntryNodeMethod : std::uint8_t { nmAbsoluteOnly, nmRelativeOnly, nmAbsoluteAndRelative, nmAbsoluteAndExisting };
enum TEntryLinieKind : std::uint8_t { lkLine, lkArc, lkCircle, lkPoly };
enum TEntryLinieMethod : std::uint8_t { lmSelectOnly, lmAddOnly, lmSelectAndAdd };
enum TEntryArcUsing : std::uint8_t { auThirdPoint, auCenter, auRadius, auHeight, auAngle };
enum TEntryArcOrientation : std::uint8_t { aoPositive, aoNegative };
enum TEntryCircleUsing : std::uint8_t { cuRadius, cuThreePoints };
enum TEntryCircleOrientation : std::uint8_t { coPositive, coNegative };
enum TEntryPolySegments : std::uint8_t { psLine, psArc, psBoth };

class TGDEEntry {
 public:
  explicit TGDEEntry(TCustomGDEAdmin* Admin) : admin_(Admin) {}
  virtual ~TGDEEntry() = default;
  TGDEEntry(const TGDEEntry&) = delete;
  TGDEEntry& operator=(const TGDEEntry&) = delete;

  // The class name that the bracket errors quote.
  virtual const char* ClassName() const { return "TGDEEntry"; }
  // Whether the machine serves the administrator's current mode.
  virtual bool Active() { return false; }
  // Raise EGDEException "<class>.BeginEnter: Condition(Progress)" when already begun, and
  // "<class>.EndEnter: Condition(not Progress)" when not begun.
  virtual void BeginEnter();
  virtual void EndEnter();
  // Abandons what is being entered; true asks the administrator to leave the mode.
  virtual bool Cancel() { return false; }
  // Each answers true when it handled the event.
  virtual bool MouseDown(TSchemaControl*, TMouseButton, TXYPt, TShiftState) { return false; }
  virtual bool MouseUp(TSchemaControl*, TMouseButton, TXYPt, TShiftState) { return false; }
  virtual bool MouseMove(TSchemaControl*, TShiftState, TXYPt) { return false; }
  virtual bool MouseClick(TSchemaControl*, TMouseButton, TXYPt, TShiftState) { return false; }
  virtual bool MouseDblClick(TSchemaControl*, TMouseButton, TXYPt, TShiftState) { return false; }
  virtual void MouseEnter(TSchemaControl*) {}
  virtual void MouseLeave(TSchemaControl*) {}
  // The rubber figure as an item of the entry layer: its rectangle and its drawing.
  virtual TXYRect GetRubberRect(TWorld*) { return kEmptyXYRect; }
  virtual void DrawRubber(TWorld*) {}

  // The change notices of the administrator's entry settings.
  virtual void EntryNodeMethodChanged() {}
  virtual void EntryLinieKindChanged() {}
  virtual void EntryLinieMethodChanged() {}
  virtual void EntryArcUsingChanged() {}
  virtual void EntryArcOrientationChanged() {}
  virtual void EntryCircleUsingChanged() {}
  virtual void EntryCircleOrientationChanged() {}
  virtual void EntryCircleStartAngleChanged() {}
  virtual void EntryPolyClosedChanged() {}
  virtual void EntryPolySegmentsChanged() {}

  bool Progress() const { return progress_; }
  TCustomGDEAdmin* Admin() const { return admin_; }

 private:
  TCustomGDEAdmin* admin_;
  bool progress_ = false;
};

// A zoom or selection window entered by separate presses: one for a point, two for a strike or a
// rectangle, three for a rhomboid (three corners of a parallelogram).
class TGDEEntryWindow : public TGDEEntry {
 public:
  // Root null and Cancelled true when the window was abandoned; unused points are (0, 0). True
  // asks the administrator to leave its mode.
  using TOnWindow = std::function<bool(TSchemaControl* Root, bool Cancelled, std::int32_t Kind, TXYPt P1, TXYPt P2,
                                       TXYPt P3)>;

  using TGDEEntry::TGDEEntry;
  const char* ClassName() const override { return "TGDEEntryWindow"; }
  // Begins the mode: Kind 0 point, 1 strike, 2 rectangle, 3 rhomboid; RootOnly keeps the rubber in
  // the view where it was started.
  void Setup(std::int32_t Kind, bool RootOnly, TOnWindow OnWindow);
  bool Active() override { return entering_; }
  void BeginEnter() override;
  void EndEnter() override;
  bool Cancel() override;
  bool MouseDown(TSchemaControl* Root, TMouseButton Button, TXYPt Pt, TShiftState Shift) override;
  bool MouseMove(TSchemaControl* Root, TShiftState Shift, TXYPt Pt) override;
  void MouseEnter(TSchemaControl* Root) override;
  void MouseLeave(TSchemaControl* Root) override;
  TXYRect GetRubberRect(TWorld* World) override;
  void DrawRubber(TWorld* World) override;

  std::int32_t Kind() const { return kind_; }
  std::int32_t State() const { return state_; }

 private:
  void XorRubber();
  bool OwnsView(TSchemaControl* Root) const;
  void Finish(TSchemaControl* Root, TXYPt P1, TXYPt P2, TXYPt P3);
  std::int32_t kind_ = 0;
  bool rootOnly_ = false;
  TOnWindow onWindow_;
  std::int32_t state_ = 0;
  TXYPt p1_{0, 0}, p2_{0, 0}, p3_{0, 0};
  bool entering_ = false;
};

}  // namespace velt
