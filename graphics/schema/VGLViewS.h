#pragma once
// The window control that shows a schema: it owns the picture's drawing world, the drawing buffer
// and the viewer, keeps the world's device rectangle equal to the viewer's area and answers every
// change of the world's mapping by repainting, scrolling or resizing the buffer.

#include "VGLBuffer.h"
#include "VGLDraw.h"

#include <QImage>

#include <functional>
#include <memory>

namespace velt {

enum TZoomMode : std::uint8_t { zmCenter, zmRange };

class TCustomStaticSchemaView : public TSchemaControl, public TWorldOwner {
 public:
  using TEventBeginEndPaint = std::function<void(TCustomStaticSchemaView*, TDrawType)>;
  using TEventSchemaWorldChanged = std::function<void(TCustomStaticSchemaView*, const TWorldUnitsSettings&)>;

  explicit TCustomStaticSchemaView(QWidget* Parent = nullptr);
  ~TCustomStaticSchemaView() override;

  void SetSchema(TCustomStaticSchema* Value) override;
  TWorld* GetWorld() override { return world_.get(); }
  QWidget* GetViewerHandle() override { return viewer_; }
  TColor GetPaperColor() override { return paperColor_; }
  TSchemaEditInterface* GetEditInterface() override { return buffer_.get(); }
  void InitializeView() override;

  virtual void UpdateWorldDevice();
  virtual void UpdateLayout();
  virtual void WorldMappingChanged(const TWorldUnitsSettings& Old);
  virtual void WorldOriginMoved(const TWorldUnitsSettings& Old);
  virtual void WorldDeviceChanged(const TWorldUnitsSettings& Old);
  virtual void DoBeginPaint(TDrawType DrawType);
  virtual void DoEndPaint(TDrawType DrawType);
  virtual void DoWorldChanged(const TWorldUnitsSettings& Settings);

  // The world's drawing-pass notifications.
  void Perform(std::uint32_t Msg, std::int32_t WParam, std::int32_t LParam) override;

  TSchemaBuffer& Buffer() { return *buffer_; }
  TSchemaViewer* Viewer() { return viewer_; }
  bool Ready() const { return ready_; }
  TDrawTechnology DrawTechnology() const { return buffer_->Technology(); }
  void SetDrawTechnology(TDrawTechnology Value) { buffer_->SetTechnology(Value); }
  void SetPaperColor(TColor Value);
  // Paper margins in millimetres around the drawing rectangle.
  void SetBorderSize(const TXYRect& MM);

  TZoomMode ZoomMode = zmCenter;
  TEventBeginEndPaint OnBeginPaint, OnEndPaint;
  TEventSchemaWorldChanged OnWorldChanged;

 protected:
  void resizeEvent(QResizeEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;

 private:
  bool ready_ = false;
  bool firstSizeDone_ = false;
  TColor paperColor_ = clWhite;
  TXYRect border_{};
  std::unique_ptr<TSchemaBuffer> buffer_;
  TSchemaViewer* viewer_ = nullptr;
  // The world's own canvas: every pass attaches the buffer's or the screen's canvas over it.
  QImage idle_;
  std::unique_ptr<TCanvas> idleCanvas_;
  std::unique_ptr<TDrawWorld> world_;
};

}  // namespace velt
