#pragma once
// The entry machines of the 3-D scene: small objects that turn the mouse events of the views into
// feedback drawn into the views, the look of the views' cursor and XY cross, status reports and
// finally a finished rubber window or a new item. The administrator owns one machine of each
// class, starts and stops them with its modes and offers every mouse event to them before it
// handles the event itself; the first active machine that takes an event consumes it.

#include "Schema3D.h"
#include "Schema3DView.h"
#include "World3D.h"

#include "GDELSnap.h"
#include "VGLClass.h"

#include <QPen>
#include <QTimer>

#include <functional>
#include <vector>

namespace velt::scene3d {

class TCustomAdministrator3D;
enum TEntryLinesKind : std::int32_t;
using TLinearSnapRec = velt::TLinearSnapRec;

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
  // The item of schema layer Layer under the administrator's mouse point in its current view.
  bool PickHot(std::int32_t Layer, std::int32_t& Item, TXYZPt& Hit);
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
  std::int32_t ActiveLayerIndex();
  std::int32_t LinkedLayerIndex();
  // The look of the cross form; Grid installs the administrator's grid handler.
  void SetCrossLook(std::int32_t CrossLineKind, std::int32_t ActiveCursor, bool Grid);
  void SetStopLook();
};

// Enters one node of the active layer: free in the working plane, or on a line of the linked
// lines layer (relative).
class TEntry3DAddNode : public TEntry3DAdd {
 public:
  using TEntry3DAdd::TEntry3DAdd;
  bool IsActive() override;
  void Start() override;
  bool MouseDown(TSchema3DControl* View, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool MouseMove(TSchema3DControl* View, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool EntryAllowed() override;
  void NodeMethodChanged();
  std::int32_t HotItem() const { return hotItem_; }

 private:
  TSchema3DLayer* LinkedLines();
  bool CanRelative();
  bool CanAbsolute();
  void UpdateHot();
  void UpdateLook();
  std::int32_t hotItem_ = -1;
  TXYZPt hotPoint_{-1e30, -1e30, -1e30};
};

// The base of the line, arc, circle and polyline machines: the hot node of the linked node layer,
// the count of points entered and the rubber feedback.
class TEntry3DAddLines : public TEntry3DAdd {
 public:
  using TEntry3DAdd::TEntry3DAdd;
  void Start() override;
  // Drops the input collected so far.
  bool Cancel() override;
  void MouseLeave(TSchema3DControl* View) override;
  void PlaneOnlyChanged(bool Value) override;
  bool EntryAllowed() override;
  bool CanResume() override { return count_ > 0; }
  void Reset() override { count_ = 0; }
  virtual void LinesKindChanged(TEntryLinesKind) {}
  virtual void LinesMethodChanged();
  virtual void UpdateHotNode();
  virtual void UpdateLook() {}
  // The feedback into World: XOR on Canvas with Pen (the GDI look), or OpenGL when Canvas is null.
  virtual void Draw(TWorld3D&, QImage*, const QPen&) {}

  std::int32_t HotItem() const { return hotItem_; }
  std::int32_t Count() const { return count_; }
  bool Shown() const { return shown_; }

  // The chords that draw a circle of Radius (world units) in World.
  static std::int32_t SegmentCount(const TWorld3D& World, double Radius);
  static void DrawXorLine(TWorld3D& World, QImage& Canvas, const QPen& Pen, const TXYZPt& P, const TXYZPt& Q);
  static void DrawXorCircle(TWorld3D& World, QImage& Canvas, const QPen& Pen, const TSouradnySystem& System,
                            const TXYZPt& Centre, double Radius);
  // The arc from Start to End through Middle about Centre, in the system's working plane.
  static void DrawXorArc(TWorld3D& World, QImage& Canvas, const QPen& Pen, const TSouradnySystem& System,
                         const TXYZPt& Start, const TXYZPt& Centre, const TXYZPt& Middle, const TXYZPt& End,
                         double Radius);

 protected:
  TSchema3DLayer* LinkedNodes();
  bool CanSelectNode();
  bool CanAddPoint();
  // The node's exact point as its layer gives it for the picked one.
  TXYZPt NodeInfoPoint(std::int32_t Item, const TXYZPt& Picked);
  TLinearSnapRec GetSnapRecord(std::int32_t Which);
  void HideFeedback();
  void ShowFeedback();
  // The cross look of a line-kind machine by the table of its cursors (add+select, add, select, none).
  void SetLinesLook(std::int32_t SelectCursor, std::int32_t AddCursor, std::int32_t NACursor);
  // The input node: the hot node when it may be selected, else a new node at P.
  TItem3DPointRef InputNode(const TXYPt& P, TSouradnySystem& System);
  bool FeedbackDrawn(const TWorld3D& World) const { return World.FeedbackDrawn; }

  std::int32_t hotItem_ = -1;
  TXYZPt hotPoint_{0, 0, 0};
  std::int32_t count_ = 0;
  bool shown_ = false;
};

// A straight line between two points.
class TEntry3DAddLine : public TEntry3DAddLines {
 public:
  using TEntry3DAddLines::TEntry3DAddLines;
  bool IsActive() override;
  bool Cancel() override;
  bool MouseDown(TSchema3DControl* View, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool MouseMove(TSchema3DControl* View, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool CanResume() override;
  void UpdateLook() override;
  void Draw(TWorld3D& World, QImage* Canvas, const QPen& Pen) override;
  const TItem3DPointRef& NodeA() const { return nodeA_; }
  const TItem3DPointRef& NodeB() const { return nodeB_; }

 private:
  TSouradnySystem* system_ = nullptr;
  TItem3DPointRef nodeA_, nodeB_;
};

// A circular arc by its two ends and a third input: a point on it, its centre, radius, height or
// sweep angle, as the administrator's EntryArcUsing says; the cross is kept where an arc exists.
class TEntry3DAddArc : public TEntry3DAddLines {
 public:
  using TEntry3DAddLines::TEntry3DAddLines;
  bool IsActive() override;
  bool MouseDown(TSchema3DControl* View, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool MouseMove(TSchema3DControl* View, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool GetPlaneOnly() override { return true; }
  bool CanResume() override;
  void Reset() override;
  void UpdateLook() override;
  void Draw(TWorld3D& World, QImage* Canvas, const QPen& Pen) override;
  virtual void ArcUsingChanged(std::int32_t) {}
  virtual void ArcOrientationChanged(std::int32_t) {}

  bool ArcValid() const { return arcValid_; }
  const TXYZPt& CentreGlobal() const { return centreGlobal_; }
  const TXYZPt& MiddleGlobal() const { return middleGlobal_; }
  double Radius() const { return radius_; }

 private:
  void ComputeArc(const TXYPt& T);
  // The end of the rubber line: the hot node when it may be selected, else P.
  void SetRubberEnd(const TXYPt& P);
  // Places the cross for the third input by EntryArcUsing.
  void PlaceThird(TSchema3DControl* View, const TXYPt& P, bool Snap);
  std::uint8_t Direction();

  TSouradnySystem* system_ = nullptr;
  TItem3DPointRef nodeA_, nodeB_;
  TXYZPt centreLocal_{0, 0, 0}, centreGlobal_{0, 0, 0}, middleLocal_{0, 0, 0}, middleGlobal_{0, 0, 0};
  double radius_ = 0;
  bool arcValid_ = false;
};

// A full circle by its centre and radius, or through three points (EntryCircleUsing).
class TEntry3DAddCircle : public TEntry3DAddLines {
 public:
  using TEntry3DAddLines::TEntry3DAddLines;
  bool IsActive() override;
  bool MouseDown(TSchema3DControl* View, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool MouseMove(TSchema3DControl* View, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool GetPlaneOnly() override { return true; }
  bool CanResume() override;
  void Reset() override;
  void UpdateLook() override;
  void Draw(TWorld3D& World, QImage* Canvas, const QPen& Pen) override;
  virtual void CircleUsingChanged(std::int32_t) {}
  virtual void CircleOrientationChanged(std::int32_t) {}
  virtual void StartAngleChanged(double) {}

  bool CircleValid() const { return circleValid_; }
  double Radius() const { return radius_; }

 private:
  void ComputeCircle(const TXYPt& T);
  bool ThreePoints();
  // The input point of the three-point circle: the hot node's exact point or the plane point.
  TXYZPt InputLocal(const TXYPt& P);

  TSouradnySystem* system_ = nullptr;
  TItem3DPointRef nodeA_;
  TXYZPt startLocal_{0, 0, 0}, startGlobal_{0, 0, 0}, quarterLocal_{0, 0, 0}, quarterGlobal_{0, 0, 0};
  TXYZPt p1Local_{0, 0, 0}, p2Local_{0, 0, 0};
  double radius_ = 0;
  bool circleValid_ = false;
};

// One entered vertex of a polyline and the segment from it to the next.
struct TPolyVertex {
  TItem3DPointRef Node;
  std::int32_t SegmentKind = 0;  // 0 line, 1 arc
  TXYZPt CentreLocal{0, 0, 0}, CentreGlobal{0, 0, 0};
  TXYZPt MiddleLocal{0, 0, 0}, MiddleGlobal{0, 0, 0};
  double Radius = 0;
};

// A polyline, or with EntryPolyClosed a polygon, of straight and tangent arc segments; finished
// by a click on its last vertex (open) or on its first (closed).
class TEntry3DAddPoly : public TEntry3DAddLines {
 public:
  explicit TEntry3DAddPoly(TCustomAdministrator3D& Administrator);
  bool IsActive() override;
  void Start() override;
  void Stop() override;
  bool Cancel() override;
  bool MouseDown(TSchema3DControl* View, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool MouseMove(TSchema3DControl* View, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool GetPlaneOnly() override;
  bool CanResume() override;
  void Reset() override;
  void UpdateLook() override;
  void Draw(TWorld3D& World, QImage* Canvas, const QPen& Pen) override;
  void PolySegmentsChanged() { UpdateSegmentKind(); }
  void PolyClosedChanged() {}
  // Reads the segment kind from the settings and the Shift key (polled every 100 ms).
  void UpdateSegmentKind();

  const std::vector<TPolyVertex>& Vertices() const { return vertices_; }
  std::int32_t SegmentKind() const { return segmentKind_; }
  bool Closing() const { return closing_; }
  bool ArcValid() const { return arcValid_; }

 private:
  void SetSegmentKind(std::int32_t K);
  void ComputeSegment(const TXYPt& T, bool Store);
  void UpdateClosing();

  std::vector<TPolyVertex> vertices_{TPolyVertex{}};
  bool arcValid_ = false, moving_ = false, closing_ = false;
  std::int32_t segmentKind_ = 0;
  QTimer timer_;
};

// A surface of the active layer, by clicking lines of the linked lines layer until the layer says
// they close.
class TEntry3DAddSurface : public TEntry3DAdd {
 public:
  using TEntry3DAdd::TEntry3DAdd;
  bool IsActive() override;
  void Start() override;
  bool Cancel() override;
  bool MouseDown(TSchema3DControl* View, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool MouseMove(TSchema3DControl* View, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool CanResume() override;
  void Reset() override;
  std::int32_t HotItem() const { return hotItem_; }
  const std::vector<std::int32_t>& Items() const { return items_; }

 private:
  TSchema3DLayer* LinkedLines();
  void UpdateHot();
  void UpdateLook();
  std::int32_t hotItem_ = -1;
  std::vector<std::int32_t> items_;
};

// A new coordinate system by three nodes of any node layer.
class TEntry3DAddSS : public TEntry3D {
 public:
  using TEntry3D::TEntry3D;
  bool IsActive() override;
  void Start() override;
  void Stop() override;
  bool Cancel() override;
  bool MouseDown(TSchema3DControl* View, TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  bool MouseMove(TSchema3DControl* View, TShiftState3D S, TPoint Pt, const TXYPt& P) override;
  std::int32_t PickCount() const { return pickCount_; }
  std::int32_t HotItem() const { return hotItem_; }

 private:
  void UpdateHot();
  void UpdateLook();
  void Unmark();
  std::int32_t hotLayer_ = -1, hotItem_ = -1, pickCount_ = 0;
  std::pair<std::int32_t, std::int32_t> picked_[2] = {{-1, -1}, {-1, -1}};
};

}  // namespace velt::scene3d
