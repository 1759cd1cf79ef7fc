/*
 * Composes the schema picture in two stages and lets the widget copy the result. Ordinary layers
 * are rendered into bitmap_, their pixels are copied to screen_, and the XOR layers are drawn over
 * that copy. A change in the world enters through InvalidateRect, which either renders and paints
 * at once or collects the area in dirty_ until Flush runs, usually from the viewer's paint event.
 * Each drawing step borrows the view's world by attaching a canvas on one of the two images for
 * its duration. Scroll and Resize keep the pixels that are still good and paint only the strips
 * that became visible.
 */
#include "VGLBuffer.h"

#include "RCWinGDI.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace velt {

namespace {

// Right and Bottom are exclusive in a TRect, so {2, 3, 10, 7} becomes a QRect at (2, 3) of 8 by 4
// pixels.
QRect ToQRect(const TRect& R) { return QRect(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top); }

// Rectangles that only share an edge do not intersect: {0, 0, 10, 10} and {10, 0, 20, 10} give
// Left = Right = 10 and so the all-zero rectangle, which Empty recognises.
TRect Intersect(const TRect& A, const TRect& B) {
  TRect R{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right), std::min(A.Bottom, B.Bottom)};
  if (R.Left >= R.Right || R.Top >= R.Bottom) return TRect{0, 0, 0, 0};
  return R;
}

bool Empty(const TRect& R) { return R.Left >= R.Right || R.Top >= R.Bottom; }

// System colours (the window colour by default) resolve through the platform's table.
QColor PaperColour(TColor C) { return ColorToQColor(C); }

// Moves every pixel of Image by (Dx, Dy); the uncovered part keeps its old pixels until repainted.
void ShiftImage(QImage& Image, std::int32_t Dx, std::int32_t Dy) {
  if (Image.isNull() || (Dx == 0 && Dy == 0)) return;
  // The source has to be a deep copy, because old and new positions overlap and drawing the image
  // onto itself would read pixels already overwritten.
  const QImage old = Image.copy();
  QPainter p(&Image);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(Dx, Dy, old);
}

// The world draws on Target's image for the life of this object.
class AttachedCanvas {
 public:
  AttachedCanvas(TWorld& World, QImage& Target) : world_(World), canvas_(&Target) { world_.AttachCanvas(&canvas_); }
  // Runs before canvas_ is destroyed and also when drawing throws, so the world is not left
  // holding a pointer to a dead canvas.
  ~AttachedCanvas() { world_.DetachCanvas(); }
  TCanvas& Canvas() { return canvas_; }

 private:
  TWorld& world_;
  TCanvas canvas_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// TDeviceBitmap

TDeviceBitmap::TDeviceBitmap() : image_(1, 1, QImage::Format_RGB32) { image_.fill(Qt::white); }

void TDeviceBitmap::SetSize(std::int32_t W, std::int32_t H) {
  if (W == width_ && H == height_) return;
  QImage next(std::max(1, W), std::max(1, H), QImage::Format_RGB32);
  next.fill(Qt::white);
  {
    QPainter p(&next);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, image_, 0, 0, width_, height_);
  }
  // The image is at least 1 by 1 while width_ and height_ keep the requested size, even 0.
  // RenderRect clips to the requested size and therefore draws nothing into a bitmap of size 0.
  image_ = std::move(next);
  width_ = W;
  height_ = H;
}

// ---------------------------------------------------------------------------------------------
// TSchemaBuffer

TSchemaBuffer::TSchemaBuffer(TSchemaControl* View, QWidget* Viewer) : view_(View), viewer_(Viewer) {}

// With an unchanged size the old pixels survive, so allocating does not by itself give an empty
// picture.
void TSchemaBuffer::AllocateBitmap() {
  bitmap_.SetSize(width_, height_);
  allocated_ = true;
}

void TSchemaBuffer::ReleaseBitmap() {
  allocated_ = false;
  bitmap_.SetSize(0, 0);
}

// Both sides are compared after raising 0 to 1, otherwise a view without area would get a new
// image on each call. A null screen_ has width 0 and so does not match, which creates it on first
// use.
void TSchemaBuffer::EnsureScreen() {
  if (screen_.width() == std::max(1, width_) && screen_.height() == std::max(1, height_)) return;
  QImage next(std::max(1, width_), std::max(1, height_), QImage::Format_RGB32);
  next.fill(PaperColour(view_->GetPaperColor()));
  if (!screen_.isNull()) {
    QPainter p(&next);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, screen_);
  }
  screen_ = std::move(next);
}

void TSchemaBuffer::ShowRect(const TRect& R) {
  if (viewer_ && !Empty(R)) viewer_->update(ToQRect(R));
}

// Paper is filled first, so without a world or schema the area still ends up as plain paper. The
// filling painter lives in its own block because Qt allows only one active painter on an image,
// and the canvas is attached to the same one next.
void TSchemaBuffer::RenderRect(const TRect& DeviceRect) {
  const TRect R = Intersect(DeviceRect, TRect{0, 0, bitmap_.Width(), bitmap_.Height()});
  if (Empty(R)) return;
  QImage& image = bitmap_.Image();
  {
    QPainter p(&image);
    p.fillRect(ToQRect(R), PaperColour(view_->GetPaperColor()));
  }
  TWorld* world = view_->GetWorld();
  TCustomStaticSchema* schema = view_->Schema();
  if (!world || !schema) return;
  AttachedCanvas target(*world, image);
  target.Canvas().SetClipRegion(QRegion(ToQRect(R)));
  const TXYRect worldRect = world->PixelRectToWorld(R);
  world->BeginDraw(worldRect, dtInvalidate);
  schema->DrawLayers(world, worldRect, true, false);
  world->EndDraw(dtInvalidate);
}

// Expects screen_ to hold freshly copied bitmap pixels in this rectangle; run twice without that
// copy, the second pass would wipe out the XOR figures of the first.
void TSchemaBuffer::DrawXorLayers(const TRect& DeviceRect) {
  TWorld* world = view_->GetWorld();
  TCustomStaticSchema* schema = view_->Schema();
  if (!world || !schema) return;
  AttachedCanvas target(*world, screen_);
  target.Canvas().SetClipRegion(QRegion(ToQRect(DeviceRect)));
  const TXYRect worldRect = world->PixelRectToWorld(DeviceRect);
  world->BeginDraw(worldRect, dtInvalidate);
  schema->DrawLayers(world, worldRect, false, true);
  world->EndDraw(dtInvalidate);
}

void TSchemaBuffer::Paint(const TRect& ClipRect) {
  EnsureScreen();
  const TRect R = Intersect(ClipRect, Bounds());
  if (Empty(R)) return;
  // Simple drawing renders the bitmap here and drops it again below. Double buffering only copies,
  // so its callers must have brought the bitmap up to date with RenderRect beforehand.
  const bool simple = technology_ == dtSimple;
  if (simple) {
    AllocateBitmap();
    RenderRect(R);
  }
  {
    QPainter p(&screen_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(ToQRect(R), bitmap_.Image(), ToQRect(R));
  }
  DrawXorLayers(R);
  if (simple) ReleaseBitmap();
  // Comes after the XOR layers, since the copy above has erased whatever was drawn over the
  // picture, and before ShowRect, so that the viewer gets both together.
  if (OnScreenComposed) OnScreenComposed(R);
  ShowRect(R);
}

void TSchemaBuffer::InvalidateRect(const TXYRect& WorldRect) {
  TWorld* world = view_->GetWorld();
  if (!world) return;
  // One pixel more on the right and bottom: a device rectangle leaves those edges out.
  TRect R = world->WorldRectToPixels(WorldRect);
  R.Right += 1;
  R.Bottom += 1;
  if (technology_ != dtSimple) {
    if (allocated_) RenderRect(R);
    Paint(R);
    return;
  }
  dirty_ += ToQRect(Intersect(R, Bounds()));
  ShowRect(R);
}

// dirty_ is emptied before painting. Paint ends in ShowRect, which schedules another paint event;
// that one finds nothing waiting, so the cycle stops.
void TSchemaBuffer::Flush() {
  // The waiting areas are painted as one: a label keeps clear of the texts and lines drawn before
  // it in its pass, and a pass of each area apart would place it by the items of that area alone,
  // differently in each (the halves of one caption in two places).
  const QRect r = std::exchange(dirty_, QRegion()).boundingRect();
  // QRect::right() is the last pixel inside, so an area at x = 10 of width 5 reports 14 and needs
  // 15 as the exclusive edge.
  if (!r.isEmpty()) Paint(TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
}

void TSchemaBuffer::XorItem(std::int32_t Layer, std::int32_t Item, const TXYRect& WorldRect) {
  TWorld* world = view_->GetWorld();
  TCustomStaticSchema* schema = view_->Schema();
  if (!world || !schema) return;
  TRect R = world->WorldRectToPixels(WorldRect);
  R.Right += 1;
  R.Bottom += 1;
  DrawOnScreen(R, dtDirect, [&](TWorld& W) { schema->DrawXorItem(&W, Layer, Item, WorldRect); });
}

void TSchemaBuffer::DrawOnScreen(const TRect& DeviceRect, TDrawType DrawType,
                                 const std::function<void(TWorld&)>& Draw) {
  TWorld* world = view_->GetWorld();
  if (!world) return;
  // Pending paints first: the figure is drawn over the finished picture.
  Flush();
  EnsureScreen();
  {
    AttachedCanvas target(*world, screen_);
    world->BeginDraw(world->PixelRectToWorld(DeviceRect), DrawType);
    try {
      Draw(*world);
    } catch (...) {
      // BeginDraw needs its EndDraw on the failing path too, and while the canvas is still
      // attached.
      world->EndDraw(DrawType);
      throw;
    }
    world->EndDraw(DrawType);
  }
  ShowRect(Intersect(DeviceRect, Bounds()));
}

void TSchemaBuffer::RefreshAll() {
  if (TWorld* world = view_->GetWorld()) InvalidateRect(world->GetDrawWorldRect());
}

// The world must already stand at NewCentre, because the strips are rendered through its present
// mapping.
void TSchemaBuffer::Scroll(TXYPt OldCentre, TXYPt NewCentre) {
  TWorld* world = view_->GetWorld();
  if (!world) return;
  const TXYPt origin = world->PixelToWorld(TPoint{0, 0});
  // The move is measured by converting the pixel origin displaced by old minus new centre. At 2
  // pixels per unit with x growing to the right, a centre going 5 units right gives d.X = -10: the
  // picture moves left and the last 10 columns are uncovered.
  const TPoint d = world->WorldToPixel(TXYPt{origin.X + OldCentre.X - NewCentre.X, origin.Y + OldCentre.Y - NewCentre.Y});
  if (d.X == 0 && d.Y == 0) return;
  // The strips that the move uncovers.
  std::vector<TRect> strips;
  if (d.X > 0) strips.push_back(TRect{0, 0, d.X, height_});
  if (d.X < 0) strips.push_back(TRect{width_ + d.X, 0, width_, height_});
  if (d.Y > 0) strips.push_back(TRect{0, 0, width_, d.Y});
  if (d.Y < 0) strips.push_back(TRect{0, height_ + d.Y, width_, height_});
  // The bitmap is shifted and completed before the strips are painted, as Paint takes its pixels
  // from there. In a diagonal move the two strips share a corner, which is harmless because each
  // Paint starts from a fresh copy.
  if (allocated_) {
    ShiftImage(bitmap_.Image(), d.X, d.Y);
    for (const TRect& s : strips) RenderRect(s);
  }
  EnsureScreen();
  ShiftImage(screen_, d.X, d.Y);
  // Areas still waiting for their paint move with the picture they belong to.
  dirty_ = dirty_.translated(d.X, d.Y) & QRegion(ToQRect(Bounds()));
  if (viewer_) viewer_->scroll(d.X, d.Y);
  for (const TRect& s : strips) Paint(s);
}

void TSchemaBuffer::Resize(std::int32_t W, std::int32_t H, bool RenderNew) {
  if (W == width_ && H == height_) return;
  const std::int32_t oldW = width_, oldH = height_;
  width_ = W;
  height_ = H;
  EnsureScreen();
  std::vector<TRect> strips;
  // The strips do not overlap: growing from 100 by 80 to 120 by 90 gives {100, 0, 120, 80} and {0,
  // 80, 120, 90}. A side that shrinks adds none.
  if (W > oldW) strips.push_back(TRect{oldW, 0, W, std::min(oldH, H)});
  if (H > oldH) strips.push_back(TRect{0, oldH, W, H});
  if (allocated_) {
    bitmap_.SetSize(W, H);
    if (RenderNew)
      for (const TRect& s : strips) RenderRect(s);
  }
  if (RenderNew)
    for (const TRect& s : strips) Paint(s);
}

void TSchemaBuffer::SetTechnology(TDrawTechnology Value) {
  if (Value == dtBackground) Value = dtDoubleBuffered;
  if (Value == technology_) return;
  technology_ = Value;
  // The whole bitmap is rendered now, so areas still waiting in dirty_ can later be copied
  // straight from it.
  if (Value == dtDoubleBuffered) {
    if (!allocated_) AllocateBitmap();
    RenderRect(TRect{0, 0, bitmap_.Width(), bitmap_.Height()});
  } else if (allocated_) {
    ReleaseBitmap();
  }
}

// ---------------------------------------------------------------------------------------------
// TSchemaViewer

TSchemaViewer::TSchemaViewer(QWidget* View, std::function<TSchemaBuffer*()> Buffer)
    : QWidget(View), buffer_(std::move(Buffer)) {
  // Qt need not erase the background, as the paint event covers the exposed area with the screen
  // image; mouse tracking delivers moves with no button held.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void TSchemaViewer::paintEvent(QPaintEvent* Event) {
  TSchemaBuffer* buffer = buffer_ ? buffer_() : nullptr;
  if (!buffer) return;
  try {
    // If composing fails, the screen image is still copied below in its present state.
    buffer->Flush();
  } catch (...) {
  }
  QPainter p(this);
  p.drawImage(Event->rect(), buffer->ScreenImage(), Event->rect());
}

// Input goes to the view; no exception may leave an event handler.
#define VELT_FORWARD(Handler)  \
  try {                        \
    if (Handler) Handler(Event); \
  } catch (...) {              \
  }

// QWidget's own handlers are not called, so the event stays accepted unless the callback ignores
// it and does not travel on to the parent widget.
void TSchemaViewer::mousePressEvent(QMouseEvent* Event) { VELT_FORWARD(OnMouseDown) }
void TSchemaViewer::mouseReleaseEvent(QMouseEvent* Event) { VELT_FORWARD(OnMouseUp) }
void TSchemaViewer::mouseMoveEvent(QMouseEvent* Event) { VELT_FORWARD(OnMouseMove) }
void TSchemaViewer::mouseDoubleClickEvent(QMouseEvent* Event) { VELT_FORWARD(OnDblClick) }
#undef VELT_FORWARD

void TSchemaViewer::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  // A new paper colour repaints the whole view.
  if (Event->type() == QEvent::PaletteChange) try {
      if (TSchemaBuffer* buffer = buffer_ ? buffer_() : nullptr) buffer->RefreshAll();
    } catch (...) {
    }
}

}  // namespace velt
