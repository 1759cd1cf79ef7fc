#pragma once
// The entry machines that work on the active layer of the editable schema: the user machine, which
// hands clicks on the layer's items to the program's user mode, and the add machines of nodes,
// straight lines and surfaces. The add machines find existing items of the active layer's linked
// layer under the pointer, show through the administrator's mode properties what a press would
// do, and hand the finished thing to the active layer as a TItemAddInfo; the layer makes its own
// data from it. Main thread only.

#include "GDEEntry.h"
#include "GDESchem.h"

#include <cstdint>
#include <vector>

namespace velt {

// Clicks on the items of the active layer in one of its user modes.
class TGDEEntryUser : public TGDEEntry {
 public:
  using TGDEEntry::TGDEEntry;
  const char* ClassName() const override { return "TGDEEntryUser"; }
  bool Active() override;
  void BeginEnter() override;
  bool MouseMove(TSchemaControl* Root, TShiftState Shift, TXYPt Pt) override;
  bool MouseClick(TSchemaControl* Root, TMouseButton Button, TXYPt Pt, TShiftState Shift) override;
  bool MouseDblClick(TSchemaControl* Root, TMouseButton Button, TXYPt Pt, TShiftState Shift) override;
  std::int32_t Item() const { return item_; }

 private:
  TGDESchemaLayerUserMode* UserMode() const;
  void Locate();
  void UpdateModeProperties();
  std::int32_t item_ = -1;
};

// The base of the add machines: the active layer, its linked layer and the hand-over of items.
class TGDEEntryAdd : public TGDEEntry {
 public:
  using TGDEEntry::TGDEEntry;
  const char* ClassName() const override { return "TGDEEntryAdd"; }
  void EndEnter() override;
  // True in the single-entry layer mode, which is left after a cancel.
  bool Cancel() override;

 protected:
  // The administrator is in a layer mode whose active layer has its add mode current.
  bool IsSetUp() const;
  TCustomGDESchemaLayer* ActiveLayer() const;
  TCustomGDESchemaLayer* LinkedLayer() const;
  std::int32_t LayerIndex(const TCustomGDESchemaLayer* Layer) const;
  void AddItem(const TItemAddInfo& Info);
  void ProgressItem(const TItemAddInfo& Info);
  // The topmost visible item of Layer at the administrator's last pointer position in the view
  // under the pointer, -1 for none; reports the position through the status information.
  std::int32_t LocateIn(TCustomGDESchemaLayer* Layer);
  void ReportStatus(TCustomGDESchemaLayer* Layer, std::int32_t Item);
  TSnapHandler GridSnap();
};

class TGDEEntryAddNode : public TGDEEntryAdd {
 public:
  using TGDEEntryAdd::TGDEEntryAdd;
  const char* ClassName() const override { return "TGDEEntryAddNode"; }
  bool Active() override;
  void BeginEnter() override;
  bool MouseDown(TSchemaControl* Root, TMouseButton Button, TXYPt Pt, TShiftState Shift) override;
  bool MouseMove(TSchemaControl* Root, TShiftState Shift, TXYPt Pt) override;
  void EntryNodeMethodChanged() override;
  std::int32_t Item() const { return item_; }

 private:
  TCustomGDESchemaLayer* SearchLayer() const;
  void Locate();
  void UpdateModeProperties();
  std::int32_t item_ = -1;
};

// The base of the line, arc, circle and polyline machines: picking points as existing nodes of
// the linked node layer or as new points, and the rubber figure as item 1 of the entry layer.
class TGDEEntryAddLinie : public TGDEEntryAdd {
 public:
  using TGDEEntryAdd::TGDEEntryAdd;
  const char* ClassName() const override { return "TGDEEntryAddLinie"; }
  void BeginEnter() override;
  void MouseEnter(TSchemaControl* Root) override;
  void MouseLeave(TSchemaControl* Root) override;
  std::int32_t Item() const { return item_; }

 protected:
  virtual void Locate();
  virtual void UpdateModeProperties() {}
  TCustomGDESchemaLayer* NodeLayer() const;
  bool NodeFound() const;
  bool AddAllowed() const;
  TXYPt NodePosition(std::int32_t Item, TXYPt Pt);
  TLinieEndInfo EntryPoint(TXYPt Pt);
  void XorRubber();
  // The look of a point state by the picking rule, with the glyphs of picking, placing and
  // neither.
  TGDEModeProperties PointProperties(TXYCrossCursor Select, TXYCrossCursor Add, TXYCrossCursor NA);
  void HandOver(const TGDEModeProperties& Props);
  std::int32_t item_ = -1;
};

class TGDEEntryAddLine : public TGDEEntryAddLinie {
 public:
  using TGDEEntryAddLinie::TGDEEntryAddLinie;
  const char* ClassName() const override { return "TGDEEntryAddLine"; }
  bool Active() override;
  bool Cancel() override;
  bool MouseDown(TSchemaControl* Root, TMouseButton Button, TXYPt Pt, TShiftState Shift) override;
  bool MouseMove(TSchemaControl* Root, TShiftState Shift, TXYPt Pt) override;
  TXYRect GetRubberRect(TWorld* World) override;
  void DrawRubber(TWorld* World) override;
  std::int32_t State() const { return state_; }

 protected:
  void UpdateModeProperties() override;

 private:
  std::int32_t state_ = 0;
  TLinieEndInfo start_, end_;
};

// Picks the boundary lines of a region in the linked line layer; the layer says when they close.
class TGDEEntryAddSurface : public TGDEEntryAdd {
 public:
  using TGDEEntryAdd::TGDEEntryAdd;
  const char* ClassName() const override { return "TGDEEntryAddSurface"; }
  bool Active() override;
  void BeginEnter() override;
  bool Cancel() override;
  bool MouseDown(TSchemaControl* Root, TMouseButton Button, TXYPt Pt, TShiftState Shift) override;
  bool MouseMove(TSchemaControl* Root, TShiftState Shift, TXYPt Pt) override;
  const std::vector<std::int32_t>& Picked() const { return picked_; }

 private:
  TCustomGDESchemaLayer* LineLayer() const;
  void Locate();
  void UpdateModeProperties();
  std::int32_t item_ = -1;
  std::vector<std::int32_t> picked_;
};

// Gives every administrator made from now on the user, node, line, arc, circle, polyline and
// surface machines.
void RegisterGDEEntryMachines();

}  // namespace velt
