#pragma once
// The schema view of every input canvas. It hands all mouse and key input to its schema as
// world-coordinate events and shows a cross-hair: a pair of patterned lines through a world point
// that the schema chooses (it may snap the pointer), optionally with a small picture beside it
// telling what a click will do there. The cross-hair is drawn into the view's screen image with
// an inverting raster operation, so drawing it a second time removes it.

#include "VGLViewS.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <functional>

namespace velt {

enum TXYCrossLineStyle : std::uint8_t { ls100, ls50, ls25 };
enum TXYCrossLineSize : std::uint8_t { lsFullSize, lsCross, lsHidden };

enum TXYCrossCursor : std::uint8_t {
  ccNone, ccArrow, ccEditArrow, ccStop, ccEntryNodeAbs, ccEntryNodeRel, ccEntryNodeNA, ccEntryLine1Add,
  ccEntryLine1Select, ccEntryLine1NA, ccEntryLine2Add, ccEntryLine2Select, ccEntryLine2NA, ccEntryArc1Add,
  ccEntryArc1Select, ccEntryArc1NA, ccEntryArc2Add, ccEntryArc2Select, ccEntryArc2NA, ccEntryArc3PtOK,
  ccEntryArc3PtNA, ccEntryArc3CenterOK, ccEntryArc3CenterNA, ccEntryArc3AngleOK, ccEntryArc3AngleNA,
  ccEntryArc3HeightOK, ccEntryArc3HeightNA, ccEntryArc3RadiusOK, ccEntryArc3RadiusNA, ccEntryCircleSAdd,
  ccEntryCircleSSelect, ccEntryCircleSNA, ccEntryCircleROK, ccEntryCircleRNA, ccEntryCircleP0Add,
  ccEntryCircleP0Select, ccEntryCircleP0NA, ccEntryCircleP1Add, ccEntryCircleP1Select, ccEntryCircleP1NA,
  ccEntryCircleP2Add, ccEntryCircleP2Select, ccEntryCircleP2NA, ccEntryPolySegLineAdd, ccEntryPolySegLineSelect,
  ccEntryPolySegLineNA, ccEntryPolySegArcAdd, ccEntryPolySegArcSelect, ccEntryPolySegArcNA, ccEntryPolylineLine,
  ccEntryPolylineArc, ccEntryPolygonLine, ccEntryPolygonArc, ccEntrySurfaceOK, ccEntrySurfaceNA
};
inline constexpr std::int32_t kXYCrossPictureCount = 54;
inline constexpr std::int32_t kXYCrossPictureSize = 32;

enum TXYCrossAppereanceChange : std::uint8_t {
  acActiveCursor, acActiveLine, acActiveSize, acActiveColor, acInactiveLine, acInactiveSize, acInactiveColor
};
using TXYCrossAppereanceChanges = std::uint8_t;
inline constexpr TXYCrossAppereanceChanges AppearanceBit(TXYCrossAppereanceChange C) {
  return static_cast<TXYCrossAppereanceChanges>(1u << C);
}

// The screen cursor number of the cross-hair cursor: with any other cursor no cross-hair is drawn.
inline constexpr std::int32_t crXYCross = -32768;

// The unit's drawings, made once the application exists and freed at the unit's exit.
void RegisterVGLViewDUnit();
void XYCrossUnitInit();
void XYCrossUnitExit();
// An 8 x 8 one-bit pattern: set pixels take the line colour.
const QImage& XYCrossPattern(TXYCrossLineStyle Style);
// Picture Index (0 .. 53, the member order of TXYCrossCursor less one): 32 x 32 with transparency.
const QImage& XYCrossPicture(std::int32_t Index);
// "ARROW", "EDITARROW", ..., the member's name without "cc" in capitals.
std::string XYCrossCursorName(TXYCrossCursor Cursor);

// The cross-hair's look: index 0 while the mouse is inside the viewer, 1 while it is outside.
class TXYCrossAppereance {
 public:
  using TEventChange = std::function<void(TXYCrossAppereance* Sender, TXYCrossAppereanceChanges Change)>;
  virtual ~TXYCrossAppereance() = default;

  TXYCrossCursor ActiveCursor() const { return cursor_; }
  void SetActiveCursor(TXYCrossCursor Value);
  TXYCrossLineStyle Line(std::int32_t Index) const { return line_[Index & 1]; }
  void SetLine(std::int32_t Index, TXYCrossLineStyle Value);
  TXYCrossLineSize Size(std::int32_t Index) const { return size_[Index & 1]; }
  void SetSize(std::int32_t Index, TXYCrossLineSize Value);
  TColor Color(std::int32_t Index) const { return color_[Index & 1]; }
  void SetColor(std::int32_t Index, TColor Value);
  void Assign(const TXYCrossAppereance& Source);
  virtual void Changed(TXYCrossAppereanceChanges Change);
  TEventChange OnChange;

 private:
  TXYCrossCursor cursor_ = ccNone;
  std::array<TXYCrossLineStyle, 2> line_{ls100, ls100};
  std::array<TXYCrossLineSize, 2> size_{lsFullSize, lsFullSize};
  std::array<TColor, 2> color_{0, 0};
};

struct TXYCrossLocationInfo {
  bool MouseInside = false, OldMouseInside = false;
  bool CrossShown = false, OldCrossShown = false;
  TXYPt Pt{0, 0};
};

struct TXYCrossDrawInfo {
  TPoint Pos{0, 0};
  bool LinesShown = false;
  TColor LineColor = 0;
  TXYCrossLineStyle LineStyle = ls100;
  TXYCrossLineSize LineSize = lsFullSize;
  bool CursorShown = false;
  TXYCrossCursor CursorImage = ccNone;
  // The viewer pixels under the picture.
  TDeviceBitmap Background;
  // The cross-hair is on the screen image now.
  bool OnScreen = false;
};

class TCustomSchemaView;

class TSchemaViewerWithXYCross : public TSchemaViewer {
 public:
  explicit TSchemaViewerWithXYCross(TCustomSchemaView* View);
  ~TSchemaViewerWithXYCross() override;

  // Painter: the one already drawing on the screen image (inside a drawing pass), else null.
  void DrawCross(QPainter* Painter = nullptr);
  void EraseCross(QPainter* Painter = nullptr);
  void RedrawCross();
  // Clip: the screen rectangle to draw in; the whole lines without it.
  void DrawLines(QPainter& P, TPoint Pos, TXYCrossLineStyle Style, TColor Color, TXYCrossLineSize Size,
                 const QRect* Clip);
  TXYCrossDrawInfo& DrawInfo() { return info_; }
  // A rectangle of the screen image was composed afresh: lines and picture go on it again, and the
  // picture's saved background takes the new pixels.
  void ScreenComposed(const TRect& R);
  static int EnterEventType();
  static int LeaveEventType();

 protected:
  bool event(QEvent* Event) override;

 private:
  void WithPainter(QPainter* Painter, const std::function<void(QPainter&)>& Draw);
  void ShowCross();
  TCustomSchemaView* view_;
  TXYCrossDrawInfo info_;
};

class TCustomSchemaView : public TCustomStaticSchemaView {
 public:
  using TEventMouse = std::function<void(TCustomSchemaView*, TMouseButton, TShiftState, std::int32_t X, std::int32_t Y)>;
  using TEventMouseMove = std::function<void(TCustomSchemaView*, TShiftState, std::int32_t X, std::int32_t Y)>;
  using TEventNotify = std::function<void(TCustomSchemaView*)>;
  using TEventKeyPress = std::function<void(TCustomSchemaView*, char& Key)>;

  explicit TCustomSchemaView(QWidget* Parent = nullptr);
  ~TCustomSchemaView() override;

  // The bound schema when it is one that dispatches input.
  TCustomSchema* SchemaD() const { return dynamic_cast<TCustomSchema*>(Schema()); }

  virtual bool DoSchemaMouseDown(TMouseButton Button, TShiftState Shift, TXYPt Pt);
  virtual bool DoSchemaMouseUp(TMouseButton Button, TShiftState Shift, TXYPt Pt);
  virtual bool DoSchemaMouseMove(TShiftState Shift, TXYPt Pt);
  virtual bool DoSchemaMouseClick();
  virtual bool DoSchemaMouseDblClick();
  virtual void DoSchemaMouseEnter();
  virtual void DoSchemaMouseLeave();
  virtual bool DoSchemaKeyDown(std::uint16_t& Key, TShiftState Shift);
  virtual bool DoSchemaKeyUp(std::uint16_t& Key, TShiftState Shift);
  virtual bool DoSchemaKeyPress(char& Key);
  virtual void DoXYCrossMove(TXYPt Pt);
  virtual void DoXYCrossLeave();

  void PlaceXYCross(TXYPt Pt) override;
  void RemoveXYCross() override;
  void RefreshXYCross() override;
  void AppearanceChanged(TXYCrossAppereanceChanges Change);
  void WorldMappingChanged(const TWorldUnitsSettings& Old) override;
  void WorldOriginMoved(const TWorldUnitsSettings& Old) override;
  void Perform(std::uint32_t Msg, std::int32_t WParam, std::int32_t LParam) override;
  void KeyDown(std::uint16_t& Key, TShiftState Shift) override;
  void SetCursorId(std::int32_t Value) override;

  // The mouse monitor's news, through the viewer.
  void MouseEntered();
  void MouseLeft();

  TXYCrossAppereance& XYCrossAppereance() { return appearance_; }
  TXYCrossLocationInfo& Location() { return location_; }
  TSchemaViewerWithXYCross* CrossViewer() const { return crossViewer_; }

  TEventMouse OnMouseDown, OnMouseUp;
  TEventMouseMove OnMouseMove;
  TEventNotify OnClick, OnDblClick;
  TEventKey OnKeyUp;
  TEventKeyPress OnKeyPress;

 protected:
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;

 private:
  void ViewerMouseDown(QMouseEvent* Event);
  void ViewerMouseUp(QMouseEvent* Event);
  void ViewerMouseMove(QMouseEvent* Event);
  void ViewerDblClick(QMouseEvent* Event);
  TXYCrossLocationInfo location_;
  TSchemaViewerWithXYCross* crossViewer_ = nullptr;
  TMouseButton lastButton_ = Qt::NoButton;
  TShiftState lastShift_{};
  TXYPt lastPt_{0, 0};
  bool clickArmed_ = false;
  TXYCrossAppereance appearance_;
};

// The view as the programs place it.
class TSchemaView : public TCustomSchemaView {
 public:
  using TCustomSchemaView::TCustomSchemaView;
};

}  // namespace velt
