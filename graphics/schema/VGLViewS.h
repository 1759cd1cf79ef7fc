#pragma once
// The window control that shows a schema: it owns the picture's drawing world, the drawing buffer
// and the viewer, two scroll bars with a corner button and two rulers with a corner button and a
// units box, and lays them out around the viewer. It keeps the world's device rectangle equal to
// the viewer's area, answers every change of the world's mapping by repainting, scrolling or
// resizing the buffer and moving the bars and rulers, and scrolls with the keyboard.

#include "VGLBuffer.h"
#include "VGLClass.h"
#include "VGLDraw.h"
#include "VGLRuler.h"
#include "VGLScroll.h"

#include <QFont>
#include <QImage>

#include <functional>
#include <memory>

namespace velt {

enum TZoomMode : std::uint8_t { zmCenter, zmRange };
using TSchemaButtonID = std::int32_t;  // -2 .. 32767: -1 the scroll bars' corner, -2 the rulers'

enum TVisibleRuler : std::uint8_t { vrHorizontal = 1, vrVertical = 2 };
using TVisibleRulers = std::uint8_t;

// Virtual key codes as the schemas and key events see them.
inline constexpr std::uint16_t VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28;
std::uint16_t VirtualKeyOf(int QtKey);

class TCustomStaticSchemaView;

// Where a scroll bar's thumb stands for a world centre: position = Scale * centre + Offset.
struct TScrollBarMapping {
  char Axis = 'X';
  bool Inverted = false;
  double VisibleSize = 0;
  double StartCentre = 0, EndCentre = 0;
  std::int32_t Page = 4096;
  std::int32_t MinPos = -2048, MaxPos = -2048;
  double Scale = 0, Offset = 0;
};

// The view's scroll setting and the one place where a scroll request becomes a new centre: the
// world's centre maps onto the bar positions -2048 .. 2048, and stays inside the scroll range
// unless allowed out.
class TSchemaViewScroller {
 public:
  explicit TSchemaViewScroller(TCustomStaticSchemaView* View);
  virtual ~TSchemaViewScroller() = default;
  TSchemaViewScroller(const TSchemaViewScroller&) = delete;
  TSchemaViewScroller& operator=(const TSchemaViewScroller&) = delete;

  TScrollMethods ScrollMethods() const { return methods_; }
  void SetScrollMethods(TScrollMethods Value);
  TXYRectClass& ScrollRange() { return range_; }
  TUnitsPtClass& ScrollStep() { return step_; }
  bool ScrollOutOfRange = true;
  TControlBarPlaceHorizontal PlaceHorizontal() const { return placeH_; }
  void SetPlaceHorizontal(TControlBarPlaceHorizontal Value);
  TControlBarPlaceVertical PlaceVertical() const { return placeV_; }
  void SetPlaceVertical(TControlBarPlaceVertical Value);
  TSchemaButtonStyle ButtonStyle() const;
  void SetButtonStyle(TSchemaButtonStyle Value);
  QImage ButtonImage() const;
  void SetButtonImage(const QImage& Value);

  // Index 0 the horizontal bar, 1 the vertical bar.
  void SetupBar(std::int32_t Index);
  void UpdateBarPosition(std::int32_t Index);
  const TScrollBarMapping& Bar(std::int32_t Index) const { return bars_[Index & 1]; }

  virtual void HorzScroll(TScrollMethod Method, std::int32_t Code, double Pos);
  virtual void VertScroll(TScrollMethod Method, std::int32_t Code, double Pos);
  virtual void ScrollTo(TScrollMethod Method, TXYPt Pt);
  void Assign(const TSchemaViewScroller& Source);

 private:
  // Axes: 0 the horizontal bar's axis, 1 the vertical bar's, 2 both.
  void Scroll(std::int32_t Code, std::int32_t Axes, TXYPt Pt);
  TCustomStaticSchemaView* view_;
  TScrollMethods methods_ = 0;
  TXYRectClass range_;
  TUnitsPtClass step_;
  TControlBarPlaceHorizontal placeH_ = phBottom;
  TControlBarPlaceVertical placeV_ = pvRight;
  TScrollBarMapping bars_[2];
};

// The number format of the ruler labels: one for each ruler, bound together unless told apart.
class TSchemaViewRulersNumFmt {
 public:
  TSchemaViewRulersNumFmt();
  virtual ~TSchemaViewRulersNumFmt() = default;
  bool Bind() const { return bind_; }
  void SetBind(bool Value);
  TFloatFormatAttr& Horizontal() { return horizontal_; }
  TFloatFormatAttr& Vertical() { return vertical_; }
  void BeginUpdate() { ++updates_; }
  void EndUpdate();
  void AssignTo(TSchemaViewRulersNumFmt& Dest);
  virtual void Changed();
  std::function<void()> OnChanged;

 private:
  void Signal();
  void Copy(TFloatFormatAttr& From, TFloatFormatAttr& To);
  bool bind_ = true;
  TFloatFormatAttr horizontal_, vertical_;
  std::int32_t updates_ = 0;
  bool pending_ = false;
  bool copying_ = false;
};

// The view's ruler setting.
class TSchemaViewRulers {
 public:
  explicit TSchemaViewRulers(TCustomStaticSchemaView* View);
  TSchemaViewRulers(const TSchemaViewRulers&) = delete;
  TSchemaViewRulers& operator=(const TSchemaViewRulers&) = delete;

  TVisibleRulers VisibleRulers() const { return visible_; }
  void SetVisibleRulers(TVisibleRulers Value);
  TControlBarPlaceHorizontal PlaceHorizontal() const { return placeH_; }
  void SetPlaceHorizontal(TControlBarPlaceHorizontal Value);
  TControlBarPlaceVertical PlaceVertical() const { return placeV_; }
  void SetPlaceVertical(TControlBarPlaceVertical Value);
  std::int32_t RulerSize() const { return size_; }
  void SetRulerSize(std::int32_t Value);
  TSchemaViewRulersNumFmt& NumberFormat() { return format_; }
  TSchemaButtonStyle ButtonStyle() const;
  void SetButtonStyle(TSchemaButtonStyle Value);
  QImage ButtonImage() const;
  void SetButtonImage(const QImage& Value);
  QString Units() const;
  void SetUnits(const QString& Value);
  TXYPtClass& RulersOrigin() { return origin_; }
  TXYPtClass& RulersScale() { return scale_; }
  TXYRectClass& RulersRange() { return range_; }
  TRulerStyle RulersStyle() const;
  void SetRulersStyle(TRulerStyle Value);

  // Index 0 the horizontal ruler, 1 the vertical one.
  void UpdateRulerScale(std::int32_t Index);
  void UpdateRulerRange(std::int32_t Index);
  void Assign(const TSchemaViewRulers& Source);

 private:
  TCustomStaticSchemaView* view_;
  TVisibleRulers visible_ = 0;
  TControlBarPlaceHorizontal placeH_ = phTop;
  TControlBarPlaceVertical placeV_ = pvLeft;
  std::int32_t size_ = 21;
  TSchemaViewRulersNumFmt format_;
  TXYPtClass origin_;
  TXYPtClass scale_;
  TXYRectClass range_;
};

class TCustomStaticSchemaView : public TSchemaControl, public TWorldOwner {
 public:
  using TEventBeginEndPaint = std::function<void(TCustomStaticSchemaView*, TDrawType)>;
  using TEventSchemaWorldChanged = std::function<void(TCustomStaticSchemaView*, const TWorldUnitsSettings&)>;
  using TEventSchemaButtonClick = std::function<void(TCustomStaticSchemaView*, TSchemaButtonID)>;
  using TEventKey = std::function<void(TCustomStaticSchemaView*, std::uint16_t& Key, TShiftState Shift)>;

  explicit TCustomStaticSchemaView(QWidget* Parent = nullptr);
  ~TCustomStaticSchemaView() override;

  void SetSchema(TCustomStaticSchema* Value) override;
  TWorld* GetWorld() override { return world_.get(); }
  QWidget* GetViewerHandle() override { return viewer_; }
  TColor GetPaperColor() override { return paperColor_; }
  // The same answers to the drawing world, which draws in paper colour and repaints the view.
  TColor GetPaperColor() const override { return paperColor_; }
  bool InvalidateWorldRect(const TXYRect& Rect) override;
  QFont* GetFont() override { return &font_; }
  TSchemaEditInterface* GetEditInterface() override { return buffer_.get(); }
  void InitializeView() override;

  virtual void UpdateWorldDevice();
  virtual void UpdateLayout();
  virtual void WorldMappingChanged(const TWorldUnitsSettings& Old);
  virtual void WorldOriginMoved(const TWorldUnitsSettings& Old);
  virtual void WorldDeviceChanged(const TWorldUnitsSettings& Old);
  // A shown layer draws to the view's area (laFitsView): a move or resize redraws the whole view.
  bool ShowsLayerFittingView();
  virtual void DoBeginPaint(TDrawType DrawType);
  virtual void DoEndPaint(TDrawType DrawType);
  virtual void DoButtonClick(TSchemaButtonID ButtonID);
  virtual void DoWorldChanged(const TWorldUnitsSettings& Settings);
  // Whether the world changes because the view's own size did (the fit of its first size, the
  // mapping kept over a new size) rather than by anyone's zoom or move.
  bool FollowingSize() const { return followingSize_; }
  // The arrow keys scroll, after OnKeyDown had its say (it may clear the key).
  virtual void KeyDown(std::uint16_t& Key, TShiftState Shift);

  // The world's drawing-pass notifications.
  void Perform(std::uint32_t Msg, std::int32_t WParam, std::int32_t LParam) override;

  // A bar position turned back into a world coordinate and handed to the scroller.
  void HorzScrollBarScroll(std::int32_t ScrollCode, std::int32_t Pos);
  void VertScrollBarScroll(std::int32_t ScrollCode, std::int32_t Pos);

  TSchemaBuffer& Buffer() { return *buffer_; }
  TSchemaViewer* Viewer() { return viewer_; }
  bool Ready() const { return ready_; }
  TDrawTechnology DrawTechnology() const { return buffer_->Technology(); }
  void SetDrawTechnology(TDrawTechnology Value) { buffer_->SetTechnology(Value); }
  void SetPaperColor(TColor Value);
  // Paper margins in millimetres around the drawing rectangle.
  void SetBorderSize(const TXYRect& MM);
  const TXYRect& BorderSize() const { return border_; }
  TSchemaViewScroller& Scroller() { return *scroller_; }
  TSchemaViewRulers& Rulers() { return *rulers_; }
  const QFont& SmallFont() const { return smallFont_; }
  void SetSmallFont(const QFont& Value);
  // The view's numbered screen cursor (see CursorEntry); the viewer shows it.
  std::int32_t CursorId() const { return cursorId_; }
  virtual void SetCursorId(std::int32_t Value);

  // The parts around the viewer.
  TSchemaScrollBar* HorzScrollBar() const { return hScroll_; }
  TSchemaScrollBar* VertScrollBar() const { return vScroll_; }
  TSchemaRuler* HorzRuler() const { return hRuler_; }
  TSchemaRuler* VertRuler() const { return vRuler_; }
  TSchemaButton* ScrollerButton() const { return scrollerButton_; }
  TSchemaButton* RulersButton() const { return rulersButton_; }
  TSchemaUnits* UnitsBox() const { return units_; }
  void SetFilterRulerLabels(const TEventSchemaRulerFilterLabels& Handler);

  TZoomMode ZoomMode = zmCenter;
  TEventBeginEndPaint OnBeginPaint, OnEndPaint;
  TEventSchemaWorldChanged OnWorldChanged;
  TEventSchemaButtonClick OnButtonClick;
  TEventKey OnKeyDown;

 protected:
  // Made by the constructor; a derived view replaces the viewer before the view is first sized.
  void ReplaceViewer(TSchemaViewer* Viewer);
  // Tells the schema once that the view goes; the most derived view calls it first.
  void ViewDestroying();
  void resizeEvent(QResizeEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void changeEvent(QEvent* Event) override;

 private:
  bool ready_ = false;
  bool firstSizeDone_ = false;
  bool followingSize_ = false;
  bool destroyNotified_ = false;
  TColor paperColor_ = clWindow;
  TXYRect border_{};
  QFont font_;
  QFont smallFont_;
  std::int32_t cursorId_ = 0;
  std::unique_ptr<TSchemaBuffer> buffer_;
  TSchemaViewer* viewer_ = nullptr;
  TSchemaScrollBar* hScroll_ = nullptr;
  TSchemaScrollBar* vScroll_ = nullptr;
  TSchemaRuler* hRuler_ = nullptr;
  TSchemaRuler* vRuler_ = nullptr;
  TSchemaButton* scrollerButton_ = nullptr;
  TSchemaButton* rulersButton_ = nullptr;
  TSchemaUnits* units_ = nullptr;
  // The world's own canvas: every pass attaches the buffer's or the screen's canvas over it.
  QImage idle_;
  std::unique_ptr<TCanvas> idleCanvas_;
  std::unique_ptr<TDrawWorld> world_;
  std::unique_ptr<TSchemaViewScroller> scroller_;
  std::unique_ptr<TSchemaViewRulers> rulers_;
};

}  // namespace velt
