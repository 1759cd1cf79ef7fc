#pragma once
// The drawing buffer of a schema view and the viewer that shows it. The buffer keeps the ordinary
// layers in an off-screen image, for one paint only (simple drawing) or permanently (double
// buffering), and composes the screen image from it: buffer pixels, then the XOR layers on top.
// Whatever would go straight onto the window (XOR items, the cross-hair) goes into the screen image
// too, so the viewer's paint only copies pixels and drawing an XOR figure twice restores them.

#include "VGLSchem.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace velt {

enum TDrawTechnology : std::uint8_t { dtSimple, dtDoubleBuffered, dtBackground };

// An off-screen picture whose content stays at the top left when it is resized; a side of 0 is
// made one pixel.
class TDeviceBitmap {
 public:
  TDeviceBitmap();
  void SetSize(std::int32_t W, std::int32_t H);
  void SetWidth(std::int32_t W) { SetSize(W, height_); }
  void SetHeight(std::int32_t H) { SetSize(width_, H); }
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
};

class TSchemaBuffer : public TSchemaEditInterface {
 public:
  // View gives the world, the schema and the paper colour; Viewer (may be null) is the window
  // the screen image is shown in.
  TSchemaBuffer(TSchemaControl* View, QWidget* Viewer);

  void AllocateBitmap();
  void ReleaseBitmap();
  bool Allocated() const { return allocated_; }
  // Composes ClipRect (viewer pixels) of the screen image: ordinary layers, then the XOR layers.
  void Paint(const TRect& ClipRect);
  void RenderRect(const TRect& DeviceRect);
  void DrawXorLayers(const TRect& DeviceRect);
  // Double buffering repaints the buffer at once; simple drawing only marks the area, which the
  // next Flush (the viewer's paint) composes from scratch.
  void InvalidateRect(const TXYRect& WorldRect) override;
  void Flush();
  void XorItem(std::int32_t Layer, std::int32_t Item, const TXYRect& WorldRect) override;
  void RefreshAll();
  // The world's origin moved by whole pixels from OldCentre to NewCentre.
  void Scroll(TXYPt OldCentre, TXYPt NewCentre);
  void Resize(std::int32_t W, std::int32_t H, bool RenderNew);
  void SetTechnology(TDrawTechnology Value);
  TDrawTechnology Technology() const { return technology_; }
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }

  // Draws on the screen image through the view's world (a cross-hair, a rubber band) and shows
  // the rectangle it touched; Draw gets the world attached to the screen image.
  void DrawOnScreen(const TRect& DeviceRect, TDrawType DrawType, const std::function<void(TWorld&)>& Draw);
  const QImage& ScreenImage() const { return screen_; }
  // The screen image to draw on directly (a cross-hair); the caller shows what it changed.
  QImage& MutableScreenImage() {
    EnsureScreen();
    return screen_;
  }
  // Told after a rectangle of the screen image was composed afresh, so that whatever lies over
  // the picture (a cross-hair) is drawn there again.
  std::function<void(const TRect&)> OnScreenComposed;
  const QImage& BufferImage() const { return bitmap_.Image(); }

 private:
  TRect Bounds() const { return TRect{0, 0, width_, height_}; }
  void ShowRect(const TRect& R);
  void EnsureScreen();
  TSchemaControl* view_;
  QWidget* viewer_;
  TDeviceBitmap bitmap_;
  QImage screen_;
  QRegion dirty_;
  bool allocated_ = false;
  TDrawTechnology technology_ = dtSimple;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
};

// The inner window of a view: paints by copying the buffer's screen image and hands its mouse input
// to the view, so that the view handles all input in viewer pixels.
class TSchemaViewer : public QWidget {
 public:
  TSchemaViewer(QWidget* View, std::function<TSchemaBuffer*()> Buffer);

  std::function<void(QMouseEvent*)> OnMouseDown, OnMouseUp, OnMouseMove, OnDblClick;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void changeEvent(QEvent* Event) override;

 private:
  std::function<TSchemaBuffer*()> buffer_;
};

}  // namespace velt
