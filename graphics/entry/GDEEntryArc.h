#pragma once
// The add machines that construct curved items of a line layer: arcs (from their two ends and a
// third input: a point on the arc, the centre, the radius, the height or the central angle),
// circles (centre and radius, or three points) and polylines or polygons of straight and arc
// segments. They pick their points as the straight-line machine does and place the cross-hair of
// the third input on a point that fits the ends already entered, stepped when snapping is on.
// Main thread only; the polyline machine watches the Shift key with a timer of that thread.

#include "GDEClass.h"
#include "GDEEntryAdd.h"
#include "GDELSnap.h"

#include <cstdint>
#include <memory>

class QTimer;

namespace velt {

// The administrator's linear snap settings of arc and circle entry (Which: 0 angle, 1 height,
// 2 radius): its EntrySnapAngle, EntrySnapHeight and EntrySnapRadius.
TLinearSnapClass& GDEEntrySnapSetting(TCustomGDEAdmin* Admin, std::int32_t Which);

class TGDEEntryAddArc : public TGDEEntryAddLinie {
 public:
  using TGDEEntryAddLinie::TGDEEntryAddLinie;
  const char* ClassName() const override { return "TGDEEntryAddArc"; }
  bool Active() override;
  bool Cancel() override;
  bool MouseDown(TSchemaControl* Root, TMouseButton Button, TXYPt Pt, TShiftState Shift) override;
  bool MouseMove(TSchemaControl* Root, TShiftState Shift, TXYPt Pt) override;
  TXYRect GetRubberRect(TWorld* World) override;
  void DrawRubber(TWorld* World) override;

  std::int32_t State() const { return state_; }
  bool Valid() const { return valid_; }
  // The arc as it would be handed now.
  TItemAddInfo ArcInfo() const;

 protected:
  void UpdateModeProperties() override;

 private:
  void Compute(TXYPt Pt);
  void Place(TSchemaControl* Root, TXYPt Pt, bool SnapOn);
  void SnapCentre(TSchemaControl* Root, TXYPt Pt, bool SnapOn) { Place(Root, Pt, SnapOn); }
  void SnapRadius(TSchemaControl* Root, TXYPt Pt, bool SnapOn) { Place(Root, Pt, SnapOn); }
  void SnapHeight(TSchemaControl* Root, TXYPt Pt, bool SnapOn) { Place(Root, Pt, SnapOn); }
  void SnapAngle(TSchemaControl* Root, TXYPt Pt, bool SnapOn) { Place(Root, Pt, SnapOn); }
  std::int32_t state_ = 0;
  TLinieEndInfo start_, end_;
  TXYPt centre_{0, 0};
  double radius_ = 0;
  std::uint8_t positive_ = 0;
  std::int32_t using_ = 0;
  TXYPt param_{0, 0};
  bool valid_ = false;
};

class TGDEEntryAddCircle : public TGDEEntryAddLinie {
 public:
  using TGDEEntryAddLinie::TGDEEntryAddLinie;
  const char* ClassName() const override { return "TGDEEntryAddCircle"; }
  bool Active() override;
  bool Cancel() override;
  bool MouseDown(TSchemaControl* Root, TMouseButton Button, TXYPt Pt, TShiftState Shift) override;
  bool MouseMove(TSchemaControl* Root, TShiftState Shift, TXYPt Pt) override;
  TXYRect GetRubberRect(TWorld* World) override;
  void DrawRubber(TWorld* World) override;

  std::int32_t State() const { return state_; }
  bool Valid() const { return valid_; }
  double Radius() const { return radius_; }

 protected:
  void UpdateModeProperties() override;

 private:
  void ComputeRadius(TXYPt Pt);
  void ComputeThree(TXYPt Pt);
  void SnapRadius(TSchemaControl* Root, TXYPt Pt, bool SnapOn);
  void Add();
  std::int32_t state_ = 0;
  TLinieEndInfo centre_;
  double radius_ = 0;
  bool valid_ = false;
  TXYPt q0_{0, 0}, q1_{0, 0};
};

class TGDEEntryAddPoly : public TGDEEntryAddLinie {
 public:
  explicit TGDEEntryAddPoly(TCustomGDEAdmin* Admin);
  ~TGDEEntryAddPoly() override;
  const char* ClassName() const override { return "TGDEEntryAddPoly"; }
  bool Active() override;
  bool Cancel() override;
  bool MouseDown(TSchemaControl* Root, TMouseButton Button, TXYPt Pt, TShiftState Shift) override;
  bool MouseMove(TSchemaControl* Root, TShiftState Shift, TXYPt Pt) override;
  TXYRect GetRubberRect(TWorld* World) override;
  void DrawRubber(TWorld* World) override;
  void EntryPolySegmentsChanged() override { Poll(); }

  std::int32_t Count() const { return count_; }
  std::int32_t SegmentKind() const { return segmentKind_; }
  bool CanClose() const { return canClose_; }
  TPolyAddInfoSegmentList& Segments() { return segments_; }

 protected:
  void UpdateModeProperties() override;

 private:
  // The wanted kind of the next segment: straight, arc, or an arc while Shift is held.
  void Poll();
  void UpdateSegment(TXYPt Pt);
  void UpdateCanClose();
  void ResetSegments();
  std::int32_t count_ = 0;
  TPolyAddInfoSegmentList segments_;
  std::unique_ptr<QTimer> timer_;
  std::int32_t segmentKind_ = 0;
  bool canClose_ = false;
};

}  // namespace velt
