#pragma once
// The window in which a 3-D schema is seen. The control owns the main world (the free view) and
// three side worlds for standard views; its splitter divides the client area by a vertical bar, a
// horizontal bar or both. The view adds painting (one OpenGL frame for all worlds, then the
// layers drawn on the canvas), the mouse and keys routed to the schema first, keyboard navigation
// and the XY cross of the working plane under the mouse.
//
// The worlds render offscreen into a framebuffer object; the frame is copied into the control's
// canvas image, the canvas layers and the XOR feedback are drawn on that image, and the widget
// shows the image. Drawing an XOR item or the cross twice restores the picture exactly.

#include "Class3D.h"
#include "Schema3D.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <memory>

class QOpenGLFramebufferObject;

namespace velt::scene3d {

class TSchema3DControl;

enum TSplitterBars : std::int32_t { sbVertical, sbHorizontal, sbBoth };
enum TSplitterMode : std::int32_t { smNarys, smBokorys, smPudorys };

class TSplitBar;

class TSchema3DSplitter {
 public:
  explicit TSchema3DSplitter(TSchema3DControl* Control);
  ~TSchema3DSplitter();

  TSplitterBars SplitterBars() const { return bars_; }
  void SetSplitterBars(TSplitterBars V);
  TSplitterMode SplitterMode() const { return mode_; }
  void SetSplitterMode(TSplitterMode V);
  bool Visible() const { return visible_; }
  void SetVisible(bool V);
  std::int32_t Size() const { return size_; }
  // 2 ... 10; other values are ignored.
  void SetSize(std::int32_t V);
  double LeftRatio() const { return leftRatio_; }
  void SetLeftRatio(double V);
  double TopRatio() const { return topRatio_; }
  void SetTopRatio(double V);
  std::int32_t MinWidth() const { return minWidth_; }
  // 10 ... 200; other values are ignored.
  void SetMinWidth(std::int32_t V);
  std::int32_t MinHeight() const { return minHeight_; }
  void SetMinHeight(std::int32_t V);
  bool AutoUpdate() const { return autoUpdate_; }
  void SetAutoUpdate(bool V) { autoUpdate_ = V; }
  std::uint32_t Color() const { return color_; }
  void SetColor(std::uint32_t V);
  void Assign(const TSchema3DSplitter& Source);
  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();
  void ApplyLayout();
  void PlaceBars(std::int32_t X, std::int32_t Y);
  bool Dragging() const { return dragging_; }
  TSplitBar* VertBar() const { return vert_; }
  TSplitBar* HorzBar() const { return horz_; }
  TSplitterRecord GetRecord() const;
  void SetRecord(const TSplitterRecord& R);

  // The bars' mouse handling, P in the control's client coordinates.
  void BarMouseDown(TSplitBar* Bar, Qt::MouseButton B);
  void BarMouseMove(TSplitBar* Bar, TPoint P);
  void BarMouseUp(TSplitBar* Bar);

 private:
  void UpdateBarVisibility();
  TSchema3DControl* control_;
  TSplitBar* vert_;
  TSplitBar* horz_;
  std::int32_t updateCount_ = 0;
  bool dragging_ = false, moved_ = false;
  TSplitterBars bars_ = sbBoth;
  TSplitterMode mode_ = smPudorys;
  bool visible_ = false;
  std::int32_t size_ = 4;
  double leftRatio_ = 0.5, topRatio_ = 0.25;
  std::int32_t minWidth_ = 50, minHeight_ = 50;
  bool autoUpdate_ = false;
  std::uint32_t color_ = 0xC8D0D4;
};

class TSplitBar : public QWidget {
 public:
  TSplitBar(TSchema3DSplitter* Splitter, QWidget* Parent);
  TSchema3DSplitter* Splitter() const { return splitter_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* E) override;
  void mouseMoveEvent(QMouseEvent* E) override;
  void mouseReleaseEvent(QMouseEvent* E) override;

 private:
  TSchema3DSplitter* splitter_;
};

class TSchema3DControl : public QWidget {
 public:
  explicit TSchema3DControl(QWidget* Parent = nullptr);
  ~TSchema3DControl() override;

  TCustomSimpleSchema3D* GetSchema() const { return schema_; }
  void SetSchema(TCustomSimpleSchema3D* Schema);
  void BindSchema();
  TWorld3D& World() { return *world_; }
  TWorld3D& FrontWorld() { return *front_; }
  TWorld3D& SideWorld() { return *side_; }
  TWorld3D& PlanWorld() { return *plan_; }
  TWorld3D& SplitWorld(TSplitterMode M) { return M == smNarys ? *front_ : M == smBokorys ? *side_ : *plan_; }
  TSchema3DSplitter& Splitter() { return *splitter_; }
  TRectClass& BorderSize() { return borderSize_; }
  bool PaintedOnce() const { return paintedOnce_; }
  bool LoadedFromStream() const { return loadedFromStream_; }
  // The background colour ($BBGGRR).
  std::uint32_t ViewColor() const { return viewColor_; }
  void SetViewColor(std::uint32_t C) { viewColor_ = C; }
  // The canvas the worlds and layers draw on; the widget shows it.
  QImage& Canvas() { return canvas_; }
  TRect ClientRect() const { return {0, 0, width(), height()}; }
  // Marks the control for a full repaint (a 3-D view is always painted whole).
  void InvalidateRect(const TRect& R);
  // The canvas was drawn on directly: show it without rendering the scene again.
  void CanvasChanged() { QWidget::update(); }
  // Lays the viewports out for the client size.
  void Layout();
  std::function<void(TWorld3D&, const TWorld3DSettings&)> OnSettingWorld;

  virtual void WorldSettingsChanged(TWorld3D& World, const TWorld3DSettings& Settings);
  virtual void Store(TStream& Stream);
  virtual void Load(TStream& Stream);

 protected:
  void resizeEvent(QResizeEvent* E) override;
  void moveEvent(QMoveEvent* E) override;
  void focusInEvent(QFocusEvent* E) override;
  void focusOutEvent(QFocusEvent* E) override;
  void showEvent(QShowEvent* E) override;
  void Notify(TSchema3DNotify N);

  bool inLayout_ = false;
  bool loadedFromStream_ = false;
  bool paintedOnce_ = false;
  bool needsRender_ = true;
  TCustomSimpleSchema3D* schema_ = nullptr;
  QImage canvas_;
  std::unique_ptr<TWorld3D> world_;
  std::unique_ptr<TWorld3D> front_, side_, plan_;
  std::unique_ptr<TSchema3DSplitter> splitter_;
  TRectClass borderSize_;
  std::uint32_t viewColor_ = 0;
  bool created_ = false;
};

// ---- XY cross ----

enum TXYCross3DLineSize : std::int32_t { lsFullSize, lsCross, lsHidden };

enum TXYCross3DCursor : std::int32_t {
  ccNone, ccArrow, ccEditArrow, ccStop, ccEntryNodeAbs, ccEntryNodeRel, ccEntryNodeNA, ccEntryLine1Add,
  ccEntryLine1Select, ccEntryLine1NA, ccEntryLine2Add, ccEntryLine2Select, ccEntryLine2NA, ccEntryArc1Add,
  ccEntryArc1Select, ccEntryArc1NA, ccEntryArc2Add, ccEntryArc2Select, ccEntryArc2NA, ccEntryArc3PtOK,
  ccEntryArc3PtNA, ccEntryArc3CenterOK, ccEntryArc3CenterNA, ccEntryArc3AngleOK, ccEntryArc3AngleNA,
  ccEntryArc3HeightOK, ccEntryArc3HeightNA, ccEntryArc3RadiusOK, ccEntryArc3RadiusNA, ccEntryCircleSAdd,
  ccEntryCircleSSelect, ccEntryCircleSNA, ccEntryCircleROK, ccEntryCircleRNA, ccEntryCircleP0Add,
  ccEntryCircleP0Select, ccEntryCircleP0NA, ccEntryCircleP1Add, ccEntryCircleP1Select, ccEntryCircleP1NA,
  ccEntryCircleP2Add, ccEntryCircleP2Select, ccEntryCircleP2NA, ccEntryPolySegLineAdd, ccEntryPolySegLineSelect,
  ccEntryPolySegLineNA, ccEntryPolySegArcAdd, ccEntryPolySegArcSelect, ccEntryPolySegArcNA, ccEntryPolylineLine,
  ccEntryPolylineArc, ccEntryPolygonLine, ccEntryPolygonArc, ccEntrySurfaceOK, ccEntrySurfaceNA, ccEntrySS1Select,
  ccEntrySS1NA, ccEntrySS2Select, ccEntrySS2NA, ccEntrySS3Select, ccEntrySS3NA
};
// The resource name of a cursor picture ("IDB_XYCROSS3D_CURSOR_ENTRYNODEABS" for ccEntryNodeAbs);
// empty for ccNone.
std::string XYCrossCursorName(TXYCross3DCursor C);
// The 32 x 32 picture of a cursor value (transparent where the view shows through).
const QImage& XYCrossCursorImage(TXYCross3DCursor C);
// The screen cursor number of the view's cross.
inline constexpr int crXYCross3D = -32768;

using TXYCross3DAppereanceChanges = std::uint16_t;
inline constexpr TXYCross3DAppereanceChanges acActiveCursor = 1, acActiveStyle = 2, acActiveWidth = 4,
                                             acActiveSize = 8, acActiveColor = 16, acInactiveStyle = 32,
                                             acInactiveWidth = 64, acInactiveSize = 128, acInactiveColor = 256;

class TXYCross3DAppereance {
 public:
  TXYCross3DCursor ActiveCursor() const { return activeCursor_; }
  void SetActiveCursor(TXYCross3DCursor V) { activeCursor_ = V, Changed(acActiveCursor); }
  // Index 0 active, 1 inactive; every writer notifies, also when the value is unchanged.
  Qt::PenStyle Style(int I) const { return style_[I]; }
  void SetStyle(int I, Qt::PenStyle V) { style_[I] = V, Changed(I ? acInactiveStyle : acActiveStyle); }
  std::int32_t Width(int I) const { return width_[I]; }
  void SetWidth(int I, std::int32_t V) { width_[I] = V, Changed(I ? acInactiveWidth : acActiveWidth); }
  TXYCross3DLineSize Size(int I) const { return size_[I]; }
  void SetSize(int I, TXYCross3DLineSize V) { size_[I] = V, Changed(I ? acInactiveSize : acActiveSize); }
  std::uint32_t Color(int I) const { return color_[I]; }
  void SetColor(int I, std::uint32_t V) { color_[I] = V, Changed(I ? acInactiveColor : acActiveColor); }
  void Assign(const TXYCross3DAppereance& S);
  std::function<void(TXYCross3DAppereance&, TXYCross3DAppereanceChanges)> OnChange;

 private:
  void Changed(TXYCross3DAppereanceChanges C) {
    if (OnChange) OnChange(*this, C);
  }
  TXYCross3DCursor activeCursor_ = ccNone;
  Qt::PenStyle style_[2] = {Qt::SolidLine, Qt::SolidLine};
  std::int32_t width_[2] = {2, 1};
  TXYCross3DLineSize size_[2] = {lsFullSize, lsFullSize};
  std::uint32_t color_[2] = {0xFFFFFF, 0xC0C0C0};
};

struct TXYCross3DDrawInfo {
  TXYPt PtPlane = kNoPlanePoint;
  TPoint Pt{0, 0};
  bool Visible = false;
  std::uint32_t Color = 0xFFFFFF;
  Qt::PenStyle Style = Qt::SolidLine;
  std::int32_t Width = 2;
  TXYCross3DLineSize Size = lsFullSize;
  bool CursorShown = false;
  QImage Background{32, 32, QImage::Format_RGB32};
};

// ---- View ----

class TCustomSchema3DView : public TSchema3DControl {
 public:
  explicit TCustomSchema3DView(QWidget* Parent = nullptr);
  ~TCustomSchema3DView() override;

  double GetZoomFactor();
  // 0 < V < 1; other values are ignored.
  void SetZoomFactor(double V);
  bool KeybordControl = true;
  TPointClass& RotateStep() { return rotateStep_; }
  TPointClass& ScrollStep() { return scrollStep_; }
  double DistanceStep = 1;
  TXYCross3DAppereance& XYCrossAppereance() { return appereance_; }
  // The screen cursor number (crXYCross3D shows the cross).
  int CursorId() const { return cursorId_; }
  void SetCursorId(int Id);
  std::function<void(TCustomSchema3DView&, TDraw3DType)> OnBeginPaint, OnEndPaint;

  bool ScreenToGlobal(TPoint Pt, TXYZPt& P);
  bool ScreenToPlane(TPoint Pt, TXYPt& PtPlane);
  void PlaneToScreen(const TXYPt& PtPlane, TPoint& Pt);
  bool PtInMainView(TPoint Pt);
  bool PtInSideViews(TPoint Pt);
  void ScrollView(std::int32_t Direction);
  void RotateView(std::int32_t Direction);

  // The cross.
  void ShowXYCross();
  void HideXYCross();
  void UpdateXYCross();
  void SetXYCrossPos(TPoint Pt, const TXYPt& PtPlane);
  void HideXYCrossNow();
  void SyncXYCross();
  // The two segments of a full-size cross across the main viewport; false when there are none.
  bool GetXYCrossLines(const TXYPt& PtPlane, std::array<TPoint, 4>& Lines);
  const TXYCross3DDrawInfo& CrossInfo() const { return crossInfo_; }
  TPoint CrossPt() const { return crossPt_; }
  TXYPt CrossPtPlane() const { return crossPtPlane_; }
  bool MouseInside() const { return mouseInside_; }

  // The painting: renders the frame when the scene changed.
  void Render();
  void Store(TStream& Stream) override;
  void Load(TStream& Stream) override;
  void WorldSettingsChanged(TWorld3D& World, const TWorld3DSettings& Settings) override;

  // Entry points of the window's input, also used by tests.
  void HandleMouseDown(TMouseButton3D B, TShiftState3D S, TPoint P);
  void HandleMouseUp(TMouseButton3D B, TShiftState3D S, TPoint P);
  void HandleMouseMove(TShiftState3D S, TPoint P);
  void HandleWheel(bool Down, TShiftState3D S);
  void HandleClick(bool Double);
  void HandleKeyDown(std::uint16_t Key, TShiftState3D S);
  void HandleMouseEnter();
  void HandleMouseLeave();

  // Virtual key numbers of the navigation keys.
  static constexpr std::uint16_t vkEscape = 27, vkLeft = 37, vkUp = 38, vkRight = 39, vkDown = 40, vkAdd = 107,
                                 vkSubtract = 109;

 protected:
  virtual void BeginPaint(TDraw3DType T);
  virtual void EndPaint(TDraw3DType T);
  bool SchemaMouseDown(TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P);
  bool SchemaMouseUp(TMouseButton3D B, TShiftState3D S, TPoint Pt, const TXYPt& P);
  bool SchemaMouseMove(TShiftState3D S, TPoint Pt, const TXYPt& P);
  void XYCrossMove(TPoint Pt, const TXYPt& P);
  void XYCrossHide();
  void PaintWorlds(TDraw3DType T);
  void PaintOneWorld(TWorld3D& W, TDraw3DType T);
  void DrawXYCross(const TXYPt& PtPlane, TPoint Pt, Qt::PenStyle Style, std::int32_t Width, TXYCross3DLineSize Size,
                   std::uint32_t Color);
  bool SideShown(TSplitterMode M);

  void paintEvent(QPaintEvent* E) override;
  void mousePressEvent(QMouseEvent* E) override;
  void mouseReleaseEvent(QMouseEvent* E) override;
  void mouseMoveEvent(QMouseEvent* E) override;
  void mouseDoubleClickEvent(QMouseEvent* E) override;
  void wheelEvent(QWheelEvent* E) override;
  void keyPressEvent(QKeyEvent* E) override;
  void keyReleaseEvent(QKeyEvent* E) override;
  void enterEvent(QEnterEvent* E) override;
  void leaveEvent(QEvent* E) override;

  bool inRefresh_ = false;
  bool syncCrossAfterPaint_ = false;
  TXYCross3DDrawInfo crossInfo_;
  TPoint crossPt_{0, 0};
  TXYPt crossPtPlane_ = kNoPlanePoint;
  bool mouseInside_ = false, crossVisible_ = false, prevMouseInside_ = false, prevCrossVisible_ = false;
  bool inShow_ = false, inHide_ = false;
  TMouseButton3D lastButton_ = mbNone;
  TShiftState3D lastShift_ = 0;
  TPoint lastPt_{0, 0};
  TXYPt lastPtPlane_ = kNoPlanePoint;
  double zoomFactor_ = 0.8;
  TPointClass rotateStep_, scrollStep_;
  TXYCross3DAppereance appereance_;
  int cursorId_ = crXYCross3D;
  std::unique_ptr<QOpenGLFramebufferObject> fbo_;
  bool pressMoved_ = false;
};

class TSchema3DView : public TCustomSchema3DView {
 public:
  using TCustomSchema3DView::TCustomSchema3DView;
};

// The shift state of a Qt event.
TShiftState3D ShiftStateOf(Qt::KeyboardModifiers M, Qt::MouseButtons B);

}  // namespace velt::scene3d
