#pragma once
// The entry machines of the 3-D scene: small objects that turn the mouse events of the views into
// feedback drawn into the views, the look of the views' cursor and XY cross, status reports and
// finally a finished rubber window or a new item. The administrator owns one machine of each
// class, starts and stops them with its modes and offers every mouse event to them before it
// handles the event itself; the first active machine that takes an event consumes it.

#include "Schema3D.h"
#include "Schema3DView.h"
#include "World3D.h"

#include "VGLClass.h"

#include <QPen>

#include <functional>

namespace velt::scene3d {

class TCustomAdministrator3D;

// The look of a rubber window or of the entry feedback: a pen of whole pixels.
struct TWindowAppereanceRec {
  Qt::PenStyle Style = Qt::SolidLine;
  std::int32_t Width = 1;
  std::uint32_t Color = 0;  // 0x00BBGGRR
};

class TWindowAppereanceClass : public velt::TRecordClass {
 public:
  const char* ClassName() const override { return "TWindowAppereanceClass"; }
  Qt::PenStyle Style() const { return rec_.Style; }
  std::int32_t Width() const { return rec_.Width; }
  std::uint32_t Color() const { return rec_.Color; }
  void SetStyle(Qt::PenStyle V) { rec_.Style = V, Changed(); }
  void SetWidth(std::int32_t V) { rec_.Width = V, Changed(); }
  void SetColor(std::uint32_t V) { rec_.Color = V, Changed(); }
  const TWindowAppereanceRec& Rec() const { return rec_; }
  void SetRec(const TWindowAppereanceRec& R) { rec_ = R, Changed(); }
  // From another look: the three values with one change notice; any other source is ignored.
  void Assign(const velt::TRecordClass& Source) override;
  // OpenGL feedback: unlit lines of the width in millimetres of the world, in Color.
  void Apply(TWorld3D& World) const;
  // The pen for drawing with the not-xor raster operation over a view of ViewColor: a line then
  // shows exactly in Color on the background and vanishes when drawn twice.
  QPen GdiPen(std::uint32_t ViewColor) const;

 protected:
  bool AssignSame(const velt::TRecordClass& Source) override;

 private:
  TWindowAppereanceRec rec_;
};

class TEntry3D {
 public:
  explicit TEntry3D(TCustomAdministrator3D& Administrator) : admin_(Administrator) {}
  virtual ~TEntry3D() = default;
  TEntry3D(const TEntry3D&) = delete;
  TEntry3D& operator=(const TEntry3D&) = delete;

  bool Started() const { return started_; }
  TCustomAdministrator3D& Administrator() const { return admin_; }

  // Whether the machine serves the administrator's current mode.
  virtual bool IsActive() { return false; }
  virtual void Start();
  virtual void Stop();
  // Abandons the input in progress; true asks the administrator to leave the mode.
  virtual bool Cancel() { return false; }
  // True when the event is consumed.
  virtual bool MouseDown(TSchema3DControl*, TMouseButton3D, TShiftState3D, TPoint, const TXYPt&) { return false; }
  virtual bool MouseUp(TSchema3DControl*, TMouseButton3D, TShiftState3D, TPoint, const TXYPt&) { return false; }
  virtual bool MouseMove(TSchema3DControl*, TShiftState3D, TPoint, const TXYPt&) { return false; }
  virtual bool MouseClick(TSchema3DControl*, TMouseButton3D, TShiftState3D, TPoint, const TXYPt&) { return false; }
  virtual bool MouseDblClick(TSchema3DControl*, TMouseButton3D, TShiftState3D, TPoint, const TXYPt&) { return false; }
  virtual void MouseEnter(TSchema3DControl*) {}
  virtual void MouseLeave(TSchema3DControl*) {}

 protected:
  TCustomAdministrator3D& admin_;

 private:
  bool started_ = false;
};

// The rubber window of the zoom and select modes, entered by clicks: a point (kind 0), a strike
// line (1) or a rectangle (2) of two points, a rhomboid (3) of three.
class TEntry3DWindow : public TEntry3D {
 public:
  using TComplete = std::function<bool(TSchema3DControl*, bool, std::int32_t, TPoint&, TPoint&, TPoint&)>;
  using TEntry3D::TEntry3D;

  void StartWindow(std::int32_t Kind, bool BoundToView, TComplete OnComplete);
  bool IsActive() override { return active_; }
  void Start() override;
  void Stop() override;
  bool Cancel() override;
  bool MouseDown(TSchema3DControl* View, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool MouseMove(TSchema3DControl* View, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  void MouseLeave(TSchema3DControl* View) override;
  // Brings the window's XOR picture on Canvas (the picture of World) to the state wanted.
  void Draw(TWorld3D& World, QImage& Canvas, const QPen& Pen);

  std::int32_t Kind() const { return kind_; }
  std::int32_t State() const { return state_; }
  bool Shown() const { return shown_; }
  TPoint P1() const { return p1_; }
  TPoint P2() const { return p2_; }
  TPoint P3() const { return p3_; }

 private:
  void Hide();
  void Show();
  bool OwnView(TSchema3DControl* View) const;

  std::int32_t kind_ = 0;
  bool bound_ = true;
  TComplete onComplete_;
  std::int32_t state_ = 0;
  TPoint p1_{0, 0}, p2_{0, 0}, p3_{0, 0};
  bool shown_ = false, active_ = false;
};

// A layer's user mode: the item under the mouse is hot; clicks on it go to the mode's events.
class TEntry3DUser : public TEntry3D {
 public:
  using TEntry3D::TEntry3D;
  bool IsActive() override;
  void Start() override;
  bool MouseMove(TSchema3DControl* View, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool MouseClick(TSchema3DControl* View, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool MouseDblClick(TSchema3DControl* View, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) override;

  std::int32_t HotItem() const { return hotItem_; }
  const TXYZPt& HotPoint() const { return hotPoint_; }

 private:
  TSchema3DLayerUserMode* UserMode();
  void UpdateHot();
  void UpdateLook();
  std::int32_t hotItem_ = -1;
  TXYZPt hotPoint_{-1e30, -1e30, -1e30};
};

// The base of the machines that add items to the active layer.
class TEntry3DAdd : public TEntry3D {
 public:
  using TEntry3D::TEntry3D;
  void Stop() override;
  bool Cancel() override;
  virtual void PlaneOnlyChanged(bool) {}
  // Existing items picked as input must lie in the working plane.
  virtual bool GetPlaneOnly();
  // The mouse is over a view whose client takes entry.
  virtual bool EntryAllowed();
  // The input collected before the last Stop is still valid.
  virtual bool CanResume() { return true; }
  // Forgets the input collected so far.
  virtual void Reset() {}

 protected:
  // A layer mode whose active mode is the active layer's Add mode.
  bool IsAddMode();
  TCustomSchema3D* Schema();
  TSchema3DLayer* ActiveLayer();
  TSchema3DLayer* LinkedLayer();
  // Hands the item to the layer; the one-item layer mode ends with it.
  void AddItem(std::int32_t Layer, const TItem3DAddInfo& Info);
};

}  // namespace velt::scene3d
