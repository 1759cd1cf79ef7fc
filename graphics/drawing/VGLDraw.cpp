/*
 * Paints the world's primitives on a canvas through QPainter. A primitive first runs its TWorld
 * version, then, while drawing, turns world points into pixels and paints inside a TShapeScope.
 * Within a drawing pass three things are put off: pen and brush attributes wait as pending bits,
 * thin lines gather in a list, and the painter state that others expect is kept aside.
 * PrepareFigure brings in what the next figure needs, and SettleCanvas draws the waiting lines and
 * puts the kept state back. Code that touches the canvas directly must therefore use Canvas(),
 * which settles first, while DeviceCanvas() gives it as it stands.
 */
#include "VGLDraw.h"

#include "VGLFill.h"
#include "VGLLines.h"
#include "VGLThinLines.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygon>

#include <cmath>
#include <utility>

namespace velt {

namespace {

// One shared object, so that figures without an outline do not build a new pen each time.
const QPen& NullPen() {
  static const QPen pen(Qt::NoPen);
  return pen;
}
const QBrush& NullBrush() {
  static const QBrush brush(Qt::NoBrush);
  return brush;
}

// Holds one observer for the whole program; an empty function means that nobody is told of drawn
// texts.
TTextDrawnObserver& TextDrawnObserver() {
  static TTextDrawnObserver observer;
  return observer;
}

// While false, texts are still measured and reported to the observer, but their characters leave
// no mark.
bool& TextsInked() {
  static bool inked = true;
  return inked;
}

// Lines held back at most before they are drawn.
constexpr std::size_t kMaxHeldLines = 4096;

// The pixel arithmetic of rectangle figures (one past the corners, twice the corner sizes) must
// stay within the 32-bit coordinates of the device; checked before anything is drawn.
void CheckPixelArithmetic(const TRect& R, TPoint Corner = TPoint{0, 0}) {
  // The sums are made in 64 bits, so the test itself cannot overflow: a Right of 2147483647 gives
  // 2147483648, which does not fit and raises EIntOverflow.
  auto fits = [](std::int64_t V) { return V >= INT32_MIN && V <= INT32_MAX; };
  if (!fits(std::int64_t{R.Right} + 1) || !fits(std::int64_t{R.Bottom} + 1) ||
      !fits(std::int64_t{R.Right} - R.Left + 1) || !fits(std::int64_t{R.Bottom} - R.Top + 1) ||
      !fits(2 * std::int64_t{Corner.X}) || !fits(2 * std::int64_t{Corner.Y}))
    throw EIntOverflow();
}

// Device angle in degrees (counter-clockwise as seen) of pixel P around pixel centre C.
double DeviceAngle(QPointF C, QPointF P) { return std::atan2(-(P.y() - C.y()), P.x() - C.x()) * 180.0 / M_PI; }

}  // namespace

// One figure's device calls. The painter gets the pen, brush and modes the figure wants; within a
// drawing pass they stay for the next figure, which changes only what differs, and the state that
// others expect comes back when anything else reaches the canvas. Outside a pass it comes back at
// once, as nothing else would bring it back.
class TDrawWorld::TShapeScope {
 public:
  // CanvasPen: the figure draws with the canvas pen even without dfPen (a line).
  TShapeScope(TDrawWorld& World, std::uint8_t Flags, bool CanvasPen = false) : world_(World) {
    World.PrepareFigure(Flags, CanvasPen);
  }
  ~TShapeScope() {
    if (!world_.InDrawPass()) world_.SettleCanvas();
  }
  TShapeScope(const TShapeScope&) = delete;
  TShapeScope& operator=(const TShapeScope&) = delete;
  TCanvas& Canvas() const { return world_.DeviceCanvas(); }
  QPainter& Painter() const { return world_.DeviceCanvas().Painter(); }

 private:
  TDrawWorld& world_;
};

// Tells whether raster operations such as not-xor can be used. Worlds with Tag 1 or 3 answer false
// whatever their engine can do, and so does a painter without an engine.
bool TDrawWorld::RasterDevice() const {
  if (Tag() == 1 || Tag() == 3) return false;
  QPaintEngine* engine = DeviceCanvas().Painter().paintEngine();
  return engine && engine->hasFeature(QPaintEngine::RasterOpModes);
}

// The result looks into the shared buffer points_, so it holds only until the next call; callers
// draw from it at once.
std::span<const QPoint> TDrawWorld::DevicePoints(std::span<const TWorldPt> Points) {
  points_.resize(Points.size());
  for (std::size_t i = 0; i < Points.size(); ++i) {
    std::int32_t x, y;
    WorldToPixelXY(ResolveWorldPt(Points[i]), x, y);
    points_[i] = QPoint(x, y);
  }
  return points_;
}

// --- Held-back lines -----------------------------------------------------------------------------

// A thin solid pen draws each line of a drawLines call exactly as alone; wider and patterned pens
// join or continue their pattern across the lines, and not-xor lines must meet each other's pixels.
// Only the screen's raster images get them: a printer or a picture records what it is given.
bool TDrawWorld::MayHoldLine(const TCanvas& C, std::uint8_t Flags) const {
  // Reads the canvas pen, not the pending values, so SyncPen has to run before this is asked.
  if (!InDrawPass() || Tag() == 1 || Tag() == 3 || C.PenWidth() > 1 || C.PenColor() == clNone) return false;
  const QPaintEngine* engine = C.Painter().paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster) return false;
  if (C.PenStyle() != psSolid && C.PenStyle() != psInsideFrame) return false;
  // A not-xor line may wait only where the device has no raster operations, as it is then drawn in
  // the ordinary mode anyway.
  return !(Flags & dfXor) || !RasterDevice();
}

// The canvas pen and brush are made again only for a value that changed.
void TDrawWorld::SyncPen() const {
  // Bit 1 is the colour, 2 the width, 4 the style. The bits are cleared as they are read, so a
  // second call without a new change does nothing.
  const std::uint8_t what = std::exchange(penPending_, 0);
  TCanvas& c = DeviceCanvas();
  if ((what & 1) && pendingPenColor_ != c.PenColor()) c.SetPenColor(pendingPenColor_);
  if ((what & 2) && pendingPenWidth_ != c.PenWidth()) c.SetPenWidth(pendingPenWidth_);
  if ((what & 4) && pendingPenStyle_ != c.PenStyle()) c.SetPenStyle(pendingPenStyle_);
}

// Works like SyncPen, with bit 1 for the colour and bit 4 for the style.
void TDrawWorld::SyncBrush() const {
  const std::uint8_t what = std::exchange(brushPending_, 0);
  TCanvas& c = DeviceCanvas();
  if ((what & 1) && pendingBrushColor_ != c.BrushColor()) c.SetBrushColor(pendingBrushColor_);
  if ((what & 4) && pendingBrushStyle_ != c.BrushStyle()) c.SetBrushStyle(pendingBrushStyle_);
}

// Keeps the painter state that others expect before the first figure changes it. Later calls leave
// the kept copy alone until SettleCanvas clears held_; taking it again would store a figure's own
// pen as the state to come back to.
void TDrawWorld::HoldCanvas() const {
  canvasHeld_ = true;
  if (held_) return;
  const TCanvas& c = DeviceCanvas();
  const QPainter& p = c.Painter();
  outerPen_ = p.pen();
  outerBrush_ = p.brush();
  outerMode_ = p.compositionMode();
  outerBackground_ = p.backgroundMode();
  outerTransparent_ = c.Transparent;
  // The pen and brush just kept are the painter's own; PenChanged and BrushChanged turn these
  // flags on when an attribute is set afterwards.
  outerPenIsCanvas_ = outerBrushIsCanvas_ = false;
  held_ = true;
}

// Every figure sets the pen and mode it wants, so lines written straight into the image leave the
// painter as it was.
void TDrawWorld::DrawHeldLines() const {
  // Lines are put in the list only after HoldCanvas, so when there are some, the outer state is
  // already kept and the painter may be changed here without restoring it.
  if (lines_.empty()) return;
  TCanvas& c = DeviceCanvas();
  QPainter& p = c.Painter();
  // The direct writer is tried first; when it answers false, the painter draws the whole list with
  // the pen and mode the lines were gathered under.
  if (!DrawThinLinesDirect(p, linesPen_, linesMode_, lines_, c.Clipped() ? &c.ClipRegion() : nullptr)) {
    p.setPen(linesPen_);
    p.setCompositionMode(linesMode_);
    p.drawLines(lines_.data(), static_cast<int>(lines_.size()));
  }
  lines_.clear();
}

// A figure's pen as BeginShape left it: the null pen without dfPen, else the pen the painter had
// (the canvas pen when an attribute has been set since).
void TDrawWorld::PrepareFigure(std::uint8_t Flags, bool CanvasPen) {
  // The waiting lines come earlier in the drawing order, so they must reach the device before this
  // figure can cover them.
  DrawHeldLines();
  const bool usesPen = CanvasPen || (Flags & dfPen), usesBrush = (Flags & dfBrush) != 0;
  // Pending values of a tool that this figure does not use stay pending, so a colour set and
  // replaced before its first use never makes a pen.
  if (usesPen && penPending_) SyncPen();
  if (usesBrush && brushPending_) SyncBrush();
  // Must come before the painter calls below, which would otherwise overwrite the state to be
  // kept.
  HoldCanvas();
  TCanvas& c = DeviceCanvas();
  QPainter& p = c.Painter();
  if (CanvasPen)
    p.setPen(c.MakePen());
  else if (!(Flags & dfPen))
    p.setPen(NullPen());
  else
    p.setPen(outerPenIsCanvas_ ? c.MakePen() : outerPen_);
  // The brush follows the same choice as the pen: none without dfBrush, the canvas brush once an
  // attribute was set, else the one the painter had.
  if (!usesBrush)
    p.setBrush(NullBrush());
  else
    p.setBrush(outerBrushIsCanvas_ ? c.MakeBrush() : outerBrush_);
  // Where not-xor is impossible the figure is drawn in the outer mode instead of being left out.
  p.setCompositionMode((Flags & dfXor) && RasterDevice() ? QPainter::RasterOp_NotSourceXorDestination : outerMode_);
  // The painter checks its emulation on every background change, even one to the same mode.
  if (p.backgroundMode() != Qt::TransparentMode) p.setBackgroundMode(Qt::TransparentMode);
  c.Transparent = true;
}

// Brings the canvas back to what code outside the figures expects. The lines go first, while their
// state is still the painter's concern; then the kept state returns, and last the attributes set
// meanwhile are made and selected on top of it.
void TDrawWorld::SettleCanvas() const {
  canvasHeld_ = false;
  DrawHeldLines();
  TCanvas& c = DeviceCanvas();
  QPainter& p = c.Painter();
  if (held_) {
    // Cleared so that the next HoldCanvas takes a fresh copy of the state.
    held_ = false;
    p.setPen(outerPen_);
    p.setBrush(outerBrush_);
    p.setCompositionMode(outerMode_);
    if (p.backgroundMode() != outerBackground_) p.setBackgroundMode(outerBackground_);
    c.Transparent = outerTransparent_;
    // Drops the kept copies, which would otherwise hold on to the pen and brush data until the
    // next pass.
    outerPen_ = QPen();
    outerBrush_ = QBrush();
    // An attribute set since the state was kept selected the canvas pen or brush.
    if (outerPenIsCanvas_) {
      // The values must be in the canvas before SelectPen, or the painter would get the pen with
      // its former values.
      if (penPending_) SyncPen();
      c.SelectPen();
    }
    if (outerBrushIsCanvas_) {
      if (brushPending_) SyncBrush();
      c.SelectBrush();
    }
  }
  // Covers attributes still pending without a kept state; after the block above has synced them
  // the bits are zero and nothing happens.
  if (penPending_) SyncPen();
  if (brushPending_) SyncBrush();
}

void TDrawWorld::BeginDraw(const TXYRect& UpdateRect, TDrawType DrawType) { TWorld::BeginDraw(UpdateRect, DrawType); }

// --- Attributes ----------------------------------------------------------------------------------

// Within a drawing pass an attribute reaches the canvas when a figure needs it, so that a value
// set and set back in between makes no new pen or brush; outside a pass it reaches it at once.
void TDrawWorld::SetPenColor(TColor C) {
  // The base call keeps the value even when nothing is being drawn; the canvas is concerned only
  // during drawing.
  TWorld::SetPenColor(C);
  if (!IsDrawing()) return;
  const TColorConversions* conv = GetColorConversions();
  // Bit 1 of BlackParts turns pens black whatever their colour; SetBrushColor tests bit 2 for
  // brushes in the same way.
  pendingPenColor_ = conv && (conv->BlackParts & 1) ? clBlack : ConvertColor(C);
  PenChanged(1);
}

void TDrawWorld::SetPenWidth(TUnitsValue W) {
  TWorld::SetPenWidth(W);
  if (!IsDrawing()) return;
  // A width that comes to 0 pixels is raised to 1, so a fine line stays visible at any zoom.
  pendingPenWidth_ = std::max(1, WorldToPixelsLength(ToWorld(W)));
  PenChanged(2);
}

void TDrawWorld::SetPenStyle(TPenStyle S) {
  TWorld::SetPenStyle(S);
  if (!IsDrawing()) return;
  pendingPenStyle_ = S;
  PenChanged(4);
}

void TDrawWorld::SetBrushColor(TColor C) {
  TWorld::SetBrushColor(C);
  if (!IsDrawing()) return;
  const TColorConversions* conv = GetColorConversions();
  pendingBrushColor_ = conv && (conv->BlackParts & 2) ? clBlack : ConvertColor(C);
  BrushChanged(1);
}

void TDrawWorld::SetBrushStyle(TBrushStyle S) {
  TWorld::SetBrushStyle(S);
  if (!IsDrawing()) return;
  pendingBrushStyle_ = S;
  BrushChanged(4);
}

void TDrawWorld::SetBrushBitmap(const QImage* B) {
  TWorld::SetBrushBitmap(B);
  // A bitmap has no pending form: Canvas() settles first and the bitmap is set at once, even
  // within a pass.
  if (IsDrawing()) Canvas().SetBrushBitmap(B);
}

// Outside a pass the new pen is made and selected at once. Within a pass the change is only noted,
// and the pen is made when a figure or SettleCanvas asks for it.
void TDrawWorld::PenChanged(std::uint8_t What) {
  penPending_ |= What;
  if (!InDrawPass()) {
    Canvas();  // settles, making the change
    SyncPen();
    DeviceCanvas().SelectPen();
    return;
  }
  // Must precede the flag: when it takes a fresh copy of the state, HoldCanvas resets
  // outerPenIsCanvas_ to false.
  HoldCanvas();
  outerPenIsCanvas_ = true;
}

// The brush counterpart of PenChanged, with the same order of HoldCanvas and flag.
void TDrawWorld::BrushChanged(std::uint8_t What) {
  brushPending_ |= What;
  if (!InDrawPass()) {
    Canvas();
    SyncBrush();
    DeviceCanvas().SelectBrush();
    return;
  }
  HoldCanvas();
  outerBrushIsCanvas_ = true;
}

// --- Shape brackets ------------------------------------------------------------------------------

void TDrawWorld::BeginPattern(std::uint8_t Flags) {
  // Opens a bracket for pattern drawing, which issues many canvas calls of its own; the state is
  // saved first and comes back with EndShape. Each BeginPattern or BeginText needs one EndShape.
  SaveCanvasState(csAll);
  QPainter& p = Canvas().Painter();
  if ((Flags & dfXor) && RasterDevice()) p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  p.setBackgroundMode(Qt::TransparentMode);
  Canvas().Transparent = true;
}

// The state is saved before the font is selected, so that EndShape also takes the font back.
void TDrawWorld::BeginText() {
  SaveCanvasState(csAll);
  SelectTextFont();
}

void TDrawWorld::EndShape() { RestoreCanvasState(-1); }

// --- Primitives ----------------------------------------------------------------------------------

void TDrawWorld::MoveTo(const TWorldPt& P) {
  // The base call moves the current point; its pixel is then stored as the canvas pen position,
  // from which LineTo and LineRel start.
  TWorld::MoveTo(P);
  if (IsDrawing()) Canvas().PenPos = PixelOf(GetCurrentWorldPt());
}

void TDrawWorld::MoveRel(const TWorldPt& D) {
  TWorld::MoveRel(D);
  if (IsDrawing()) Canvas().PenPos = PixelOf(GetCurrentWorldPt());
}

void TDrawWorld::Dot(const TWorldPt& P, bool Hit) {
  TWorld::Dot(P, Hit);
  // Canvas() settles first, so the colour read here already includes a pending pen colour, and
  // lines drawn earlier do not end up over the dot.
  if (IsDrawing()) Canvas().SetPixel(PixelOf(P), ColorToRGB(Canvas().PenColor()));
}

void TDrawWorld::PenDot(const TWorldPt& P, bool Hit) {
  TWorld::PenDot(P, Hit);
  if (!IsDrawing()) return;
  // A wide pen makes its dot as a line of no length, which DrawOneLine paints as a point; a pen of
  // one pixel sets a single pixel. Hit is false because the base call above has already received
  // it.
  if (WorldToPixelsLength(GetPenWidthWorld()) > 1)
    Line(dfPen, P, P, false);
  else
    Dot(P, false);
}

void TDrawWorld::Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) {
  TWorld::Line(Flags, A, B, Hit);
  if (!IsDrawing()) return;
  std::int32_t ax, ay, bx, by;
  WorldToPixelXY(ResolveWorldPt(A), ax, ay);
  WorldToPixelXY(ResolveWorldPt(B), bx, by);
  // MayHoldLine and MakePen read the canvas pen, so pending values have to be in it by now.
  if (penPending_) SyncPen();
  TCanvas& c = DeviceCanvas();
  if (MayHoldLine(c, Flags)) {
    // A line is drawn with the canvas pen even without dfPen, in the composition mode the painter
    // has for others.
    HoldCanvas();
    // One drawLines call has a single pen and mode, so a change of either, or a full list, sends
    // the gathered lines out before this one is added.
    if (!lines_.empty() && (lines_.size() >= kMaxHeldLines || outerMode_ != linesMode_ || !(linesPen_ == c.MakePen())))
      DrawHeldLines();
    if (lines_.empty()) {
      linesPen_ = c.MakePen();
      linesMode_ = outerMode_;
    }
    lines_.emplace_back(ax, ay, bx, by);
    // The pen position moves as if the line had been drawn, so that a following LineTo starts at
    // its end.
    c.PenPos.X = bx;
    c.PenPos.Y = by;
    return;
  }
  DrawOneLine(Flags, TPoint{ax, ay}, TPoint{bx, by});
}

void TDrawWorld::DrawOneLine(std::uint8_t Flags, TPoint A, TPoint B) {
  const TShapeScope shape(*this, Flags, true);  // a line is drawn with the pen even without dfPen
  TCanvas& c = shape.Canvas();
  // A line of no length under a wide pen is painted as a point, which leaves a dot as large as the
  // pen.
  if (A.X == B.X && A.Y == B.Y && c.PenWidth() > 1)
    c.Painter().drawPoint(A.X, A.Y);
  else
    c.Painter().drawLine(A.X, A.Y, B.X, B.Y);
  c.PenPos = B;
}

void TDrawWorld::LineTo(std::uint8_t Flags, const TWorldPt& B, bool Hit) {
  TWorld::LineTo(Flags, B, Hit);
  if (!IsDrawing()) return;
  // The base call has already moved the current point to the end of the line, while the canvas
  // position still holds the start.
  const TPoint b = PixelOf(GetCurrentWorldPt());
  const TShapeScope shape(*this, Flags);
  TCanvas& c = shape.Canvas();
  c.Painter().drawLine(c.PenPos.X, c.PenPos.Y, b.X, b.Y);
  // Moves on even when the flags leave out dfPen and the line is invisible, so a chain of LineTo
  // calls stays connected.
  c.PenPos = b;
}

// As LineTo, with the end given relative to the current point; the base call does the addition.
void TDrawWorld::LineRel(std::uint8_t Flags, const TWorldPt& D, bool Hit) {
  TWorld::LineRel(Flags, D, Hit);
  if (!IsDrawing()) return;
  const TPoint b = PixelOf(GetCurrentWorldPt());
  const TShapeScope shape(*this, Flags);
  TCanvas& c = shape.Canvas();
  c.Painter().drawLine(c.PenPos.X, c.PenPos.Y, b.X, b.Y);
  c.PenPos = b;
}

void TDrawWorld::DoubleLine(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, const TWorldCoord& Distance,
                            bool Hit) {
  TWorld::DoubleLine(Flags, A, B, Distance, Hit);
  // Its two lines are kept as lines wherever a drawing's lines are gathered.
  if (!IsDrawing() && Mode() != 3) return;
  const double h = CoordValue(*this, Distance) / 2;
  const TXYPt a = ResolveWorldPt(A), b = ResolveWorldPt(B);
  const double ang = std::atan2(b.Y - a.Y, b.X - a.X);
  // An offset of half the distance, square to the line. From (0,0) to (10,0) with distance 2, h is
  // 1 and the offset (0,-1), so the lines run at y = -1 and y = 1. Equal end points give angle 0
  // and are treated as horizontal.
  const TXYPt o{h * std::sin(ang), -h * std::cos(ang)};
  LineXY(Flags, TXYPt{a.X + o.X, a.Y + o.Y}, TXYPt{b.X + o.X, b.Y + o.Y}, Hit);
  LineXY(Flags, TXYPt{a.X - o.X, a.Y - o.Y}, TXYPt{b.X - o.X, b.Y - o.Y}, Hit);
}

void TDrawWorld::Polyline(std::uint8_t Flags, const TXYPtRelList& Points, bool Hit) {
  TWorld::Polyline(Flags, Points, Hit);
  // An empty list has no figure and returns before the painter is prepared.
  if (!IsDrawing() || Points.GetCount() == 0) return;
  const std::span<const QPoint> px = DevicePoints(Points.Items());
  const TShapeScope shape(*this, Flags);
  shape.Painter().drawPolyline(px.data(), static_cast<int>(px.size()));
}

// Draws the part of an ellipse between the directions of S and T. Both are measured as angles
// about the centre of the pixel rectangle, so they need not lie on the ellipse itself.
void TDrawWorld::Arc(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Rx, const TWorldCoord& Ry,
                     const TWorldPt& S, const TWorldPt& T, bool Hit) {
  TWorld::Arc(Flags, Centre, Rx, Ry, S, T, Hit);
  if (!IsDrawing()) return;
  const TXYPt c = ResolveWorldPt(Centre);
  const double rx = CoordValue(*this, Rx), ry = CoordValue(*this, Ry);
  const TRect r = WorldRectToPixels(TXYRect{c.X - rx, c.Y - ry, c.X + rx, c.Y + ry});
  // Comes before the subtractions below, which work on 32-bit coordinates.
  CheckPixelArithmetic(r);
  TPoint s = PixelOf(S), t = PixelOf(T);
  // In axis mode 1 the two ends change places, so the counter-clockwise sweep on the device runs
  // from T to S.
  if (GetAxisModeA() == 1) std::swap(s, t);
  const QRectF rect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  const double a = DeviceAngle(rect.center(), QPointF(s.X, s.Y));
  // The loops below bring the sweep above 0 and up to 360 degrees. From 170 to -170 the difference
  // is -340, which becomes 20; equal directions give 0, which becomes a full turn.
  double span = DeviceAngle(rect.center(), QPointF(t.X, t.Y)) - a;
  while (span <= 1e-9) span += 360;
  while (span > 360) span -= 360;
  const TShapeScope shape(*this, Flags);
  // Qt counts arc angles in sixteenths of a degree, so 90 degrees is passed as 1440.
  shape.Painter().drawArc(rect, static_cast<int>(std::lround(a * 16)), static_cast<int>(std::lround(span * 16)));
}

void TDrawWorld::ArcPolyline(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Rx, const TWorldCoord& Ry,
                             const TWorldPt& S, const TWorldPt& T, std::int32_t Segments, bool Hit) {
  TWorld::ArcPolyline(Flags, Centre, Rx, Ry, S, T, Segments, Hit);
  if (!IsDrawing() || Segments <= 0) return;
  // The radii are made positive, so the sign of a resolved coordinate does not change the shape.
  const std::vector<TXYPt> pts =
      EllipseArcPoints(ResolveWorldPt(Centre), ResolveWorldPt(S), ResolveWorldPt(T), std::abs(CoordValue(*this, Rx)),
                       std::abs(CoordValue(*this, Ry)), 1, Segments);
  PolylinePts(Flags, pts, Hit);
}

void TDrawWorld::CircleArc(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R, const TWorldPt& S,
                           const TWorldPt& T, bool Hit) {
  // A circle is the ellipse case with equal radii; Arc makes the TWorld call, so none is made
  // here.
  Arc(Flags, Centre, R, R, S, T, Hit);
}

void TDrawWorld::CircleArcPolyline(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R,
                                   const TWorldPt& S, const TWorldPt& T, std::int32_t Segments, bool Hit) {
  ArcPolyline(Flags, Centre, R, R, S, T, Segments, Hit);
}

// The figure covers the pixel rows and columns of both corners.
void TDrawWorld::DrawFilledRect(const TRect& R, bool Round, TPoint Corner, bool Ellipse) {
  // Takes pen and brush from the painter, so a TShapeScope must have prepared them. Fill and
  // outline are drawn apart because Qt covers different pixels for the two with the same
  // rectangle.
  QPainter& p = DeviceCanvas().Painter();
  const QPen pen = p.pen();
  const QBrush brush = p.brush();
  auto draw = [&](const QRect& q) {
    if (Ellipse)
      p.drawEllipse(q);
    else if (Round)
      p.drawRoundedRect(q, Corner.X, Corner.Y);
    else
      p.drawRect(q);
  };
  if (brush.style() != Qt::NoBrush) {
    p.setPen(Qt::NoPen);
    // The fill needs one more pixel each way: from Left 10 to Right 14 a width of 5 covers pixels
    // 10 to 14.
    draw(QRect(R.Left, R.Top, R.Right - R.Left + 1, R.Bottom - R.Top + 1));
  }
  if (pen.style() != Qt::NoPen) {
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // An outline of width 4 from 10 already reaches pixel 14, so it follows the edge of the fill
    // exactly.
    draw(QRect(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top));
  }
  // Both tools are put back, since the halves above each switched one of them off.
  p.setPen(pen);
  p.setBrush(brush);
}

void TDrawWorld::Rectangle(std::uint8_t Flags, const TWorldRect& R, bool Hit) {
  TWorld::Rectangle(Flags, R, Hit);
  if (!IsDrawing()) return;
  const TRect r = WorldRectToPixels(ResolveWorldRect(R));
  // Raised before the scope is opened, so an oversized figure leaves the painter's state
  // untouched.
  CheckPixelArithmetic(r);
  const TShapeScope shape(*this, Flags);
  DrawFilledRect(r, false, TPoint{0, 0}, false);
}

void TDrawWorld::RoundRect(std::uint8_t Flags, const TWorldRect& R, const TWorldPt& Corner, bool Hit) {
  TWorld::RoundRect(Flags, R, Corner, Hit);
  if (!IsDrawing()) return;
  const TRect r = WorldRectToPixels(ResolveWorldRect(R));
  // The corner is converted as a size, not as a position, so the origin of the view does not enter
  // into it.
  const TPoint corner = WorldToPixelsSize(ResolveWorldPt(Corner));
  CheckPixelArithmetic(r, corner);
  const TShapeScope shape(*this, Flags);
  DrawFilledRect(r, true, corner, false);
}

void TDrawWorld::CentredRectangle(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Width,
                                  const TWorldCoord& Height, bool Hit) {
  TWorld::CentredRectangle(Flags, Centre, Width, Height, Hit);
  if (!IsDrawing()) return;
  const TXYPt c = ResolveWorldPt(Centre);
  // Half sizes: centre (5,5) with width 4 and height 2 gives the rectangle from (3,4) to (7,6).
  const double w = CoordValue(*this, Width) / 2, h = CoordValue(*this, Height) / 2;
  const TRect r = WorldRectToPixels(TXYRect{c.X - w, c.Y - h, c.X + w, c.Y + h});
  CheckPixelArithmetic(r);
  const TShapeScope shape(*this, Flags);
  DrawFilledRect(r, false, TPoint{0, 0}, false);
}

void TDrawWorld::CentredRoundRect(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Width,
                                  const TWorldCoord& Height, const TWorldPt& Corner, bool Hit) {
  TWorld::CentredRoundRect(Flags, Centre, Width, Height, Corner, Hit);
  if (!IsDrawing()) return;
  const TXYPt c = ResolveWorldPt(Centre);
  const double w = CoordValue(*this, Width) / 2, h = CoordValue(*this, Height) / 2;
  const TRect r = WorldRectToPixels(TXYRect{c.X - w, c.Y - h, c.X + w, c.Y + h});
  const TPoint corner = WorldToPixelsSize(ResolveWorldPt(Corner));
  CheckPixelArithmetic(r, corner);
  const TShapeScope shape(*this, Flags);
  DrawFilledRect(r, true, corner, false);
}

void TDrawWorld::Ellipse(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Rx, const TWorldCoord& Ry,
                         bool Hit) {
  TWorld::Ellipse(Flags, Centre, Rx, Ry, Hit);
  if (!IsDrawing()) return;
  const TXYPt c = ResolveWorldPt(Centre);
  // Full radii, not halves as for the centred rectangles: Rx 3 about x = 5 reaches from 2 to 8.
  const double rx = CoordValue(*this, Rx), ry = CoordValue(*this, Ry);
  const TRect r = WorldRectToPixels(TXYRect{c.X - rx, c.Y - ry, c.X + rx, c.Y + ry});
  CheckPixelArithmetic(r);
  const TShapeScope shape(*this, Flags);
  DrawFilledRect(r, false, TPoint{0, 0}, true);
}

void TDrawWorld::Circle(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R, bool Hit) {
  Ellipse(Flags, Centre, R, R, Hit);
}

void TDrawWorld::Parallelogram(std::uint8_t Flags, const TWorldPt& P1, const TWorldPt& P2, const TWorldPt& P3,
                               bool Hit) {
  TWorld::Parallelogram(Flags, P1, P2, P3, Hit);
  if (!IsDrawing()) return;
  const TXYPt a = ResolveWorldPt(P1), b = ResolveWorldPt(P2), c = ResolveWorldPt(P3);
  // Three corners are given and the fourth is computed; the array lists them in order round the
  // outline.
  const TXYPt pts[4] = {a, b, c, ParallelogramPoint(a, b, c)};
  PolygonPts(Flags, pts, Hit);
}

void TDrawWorld::RegularPolygon(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R, double Angle,
                                std::int32_t Count, bool Hit) {
  TWorld::RegularPolygon(Flags, Centre, R, Angle, Count, Hit);
  // A count of zero or less has no corners and draws nothing.
  if (!IsDrawing() || Count <= 0) return;
  PolygonPts(Flags, CirclePoints(ResolveWorldPt(Centre), Count, CoordValue(*this, R), Angle), Hit);
}

void TDrawWorld::Polygon(std::uint8_t Flags, const TXYPtRelList& Points, bool Hit) {
  TWorld::Polygon(Flags, Points, Hit);
  if (!IsDrawing() || Points.GetCount() == 0) return;
  const std::span<const QPoint> px = DevicePoints(Points.Items());
  const TShapeScope shape(*this, Flags);
  // The canvas's Winding setting decides whether parts enclosed twice by a self-crossing outline
  // are filled.
  shape.Painter().drawPolygon(px.data(), static_cast<int>(px.size()),
                              shape.Canvas().Winding ? Qt::WindingFill : Qt::OddEvenFill);
}

// Fills a region rectangle by rectangle with the brush and draws no outline. The rectangles of a
// QRegion do not overlap, so not-xor meets each pixel once.
void TDrawWorld::PaintRegion(std::uint8_t Flags, const TGDIRegion& Region) {
  const TShapeScope shape(*this, Flags);
  QPainter& p = shape.Painter();
  const QBrush brush = p.brush();
  if (brush.style() != Qt::NoBrush)
    for (const QRect& r : Region.Handle()) p.fillRect(r, brush);
}

void TDrawWorld::PolygonWithHoles(std::uint8_t Flags, const TXYPtRelList& Outer,
                                  std::span<const TXYPtRelList* const> Holes, bool Hit) {
  TWorld::PolygonWithHoles(Flags, Outer, Holes, Hit);
  if (!IsDrawing()) return;
  // The area is filled first with the holes cut out, so what lies beneath shows through them. The
  // outlines follow without the brush, which would fill the holes again.
  PaintRegion(Flags & ~dfPen, *PolygonRegionWithHoles(Outer, Holes));
  Polygon(Flags & ~dfBrush, Outer, false);
  for (const TXYPtRelList* h : Holes) Polygon(Flags & ~dfBrush, *h, false);
}

std::vector<TXYPt> TDrawWorld::Flatten(const TRegionNodeRelList& Nodes) const {
  const std::vector<TRegionNode> nodes = ResolveRegionNodes(*this, Nodes.Items());
  std::int32_t count = 0;
  // 0.25 is a length in millimetres turned into world units, so the value passed follows the scale
  // of the view. The count is handed back by the call and not needed.
  return NodesToPolygon(nodes, MMToWorld(0.25), count);
}

void TDrawWorld::Region(std::uint8_t Flags, const TRegionNodeRelList& Nodes, bool Hit) {
  TWorld::Region(Flags, Nodes, Hit);
  if (!IsDrawing() || Nodes.GetCount() == 0) return;
  // The curved nodes become an ordinary polygon, so fill and outline use the same points.
  PolygonPts(Flags, Flatten(Nodes), Hit);
}

void TDrawWorld::RegionWithHoles(std::uint8_t Flags, const TRegionNodeRelList& Outer,
                                 std::span<const TRegionNodeRelList* const> Holes, bool Hit) {
  TWorld::RegionWithHoles(Flags, Outer, Holes, Hit);
  if (!IsDrawing()) return;
  PaintRegion(Flags & ~dfPen, *NodesRegionWithHoles(Outer, Holes));
  Region(Flags & ~dfBrush, Outer, false);
  for (const TRegionNodeRelList* h : Holes) Region(Flags & ~dfBrush, *h, false);
}

// --- Regions -------------------------------------------------------------------------------------

std::unique_ptr<TGDIRegion> TDrawWorld::PolygonRegion(std::span<const TXYPt> Points) const {
  // No points give an empty region; the call below would otherwise get -1 as its second argument.
  if (Points.empty()) return std::make_unique<TGDIRegion>();
  const std::vector<TPoint> px = WorldToPixels(Points);
  return std::make_unique<TGDIRegion>(CreatePolygonRegion(px.data(), static_cast<std::int32_t>(px.size()) - 1));
}

std::unique_ptr<TGDIRegion> TDrawWorld::PolygonRegionWithHoles(const TXYPtRelList& Outer,
                                                               std::span<const TXYPtRelList* const> Holes) const {
  // Each hole is subtracted from the outer region in turn, so overlapping holes simply remove
  // their common part once.
  auto region = PolygonRegion(ResolveWorldPts(*this, Outer.Items()));
  for (const TXYPtRelList* h : Holes) region->Combine(*PolygonRegion(ResolveWorldPts(*this, h->Items())), rmDiff);
  return region;
}

std::unique_ptr<TGDIRegion> TDrawWorld::NodesRegion(const TRegionNodeRelList& Nodes) const {
  return PolygonRegion(Flatten(Nodes));
}

std::unique_ptr<TGDIRegion> TDrawWorld::NodesRegionWithHoles(const TRegionNodeRelList& Outer,
                                                             std::span<const TRegionNodeRelList* const> Holes) const {
  // The same subtraction for node outlines, each flattened by NodesRegion first.
  auto region = NodesRegion(Outer);
  for (const TRegionNodeRelList* h : Holes) region->Combine(*NodesRegion(*h), rmDiff);
  return region;
}

// --- Styles and fills ----------------------------------------------------------------------------

TXYRect TDrawWorld::StyledLineBounds(TLine& Line, TXYPt A, TXYPt B) {
  // The line's attributes are set before Prepare, as in StyledLine, so the bounds belong to the
  // line as it would be drawn with the current text height and colour.
  Line.Attr = MakeGraphicAttr(GetTextHeight(), GetTextColor());
  Line.Prepare(*this);
  TXYRect r{};
  Line.BandBounds(*this, A, B, r);
  return r;
}

void TDrawWorld::StyledLine(std::uint8_t Flags, TLine& Line, const TWorldPt& A, const TWorldPt& B, double* Offset,
                            bool Hit) {
  TWorld::StyledLine(Flags, Line, A, B, Offset, Hit);
  if (!IsDrawing()) return;
  Line.Attr = MakeGraphicAttr(GetTextHeight(), GetTextColor());
  Line.Prepare(*this);
  const TXYPt a = ResolveWorldPt(A), b = ResolveWorldPt(B);
  const std::vector<TXYPt> band = Line.BandPolygon(*this, a, b);
  double start = 0;
  // Offset carries the pattern along a chain of segments: starting from 0, a segment of length 5
  // leaves 5, and the next one continues its pattern there. Without it the pattern starts at 0.
  if (Offset) {
    start = *Offset;
    *Offset += XYDistance(a, b);
  }
  // Tags 0 and 2 cut the pattern with a clip region; the others gather its lines and cut them
  // against the band as geometry.
  if (Tag() == 0 || Tag() == 2) {
    const std::unique_ptr<TGDIRegion> saved = GetClipRegion();
    TGDIRegion clip(PolygonRegion(band)->Handle());
    // The clip in force is intersected, not replaced, so the pattern cannot spill outside what was
    // already clipped.
    clip.Combine(*saved, rmIntersect);
    SelectClipRegion(&clip);
    BeginPattern(Flags);
    Line.DrawSegment(*this, a, b, start, nullptr);
    EndShape();
    // The clip was selected before the pattern bracket was opened, so EndShape does not take it
    // back.
    SelectClipRegion(saved.get());
  } else {
    TLineList list(*this);
    // With a list given, the segment's lines are collected in it; they are drawn by DrawPts, after
    // the bracket has set the mode.
    Line.DrawSegment(*this, a, b, start, &list);
    BeginPattern(Flags);
    list.DrawPts(band);
    EndShape();
  }
}

// On the screen the pattern is clipped to the area. Lines clipped by a complex region cost much
// per pixel, so a pattern that is not drawn in not-xor mode is drawn unclipped into a transparent
// layer over the area's bounds, which is then copied through the clip in one pass; not-xor
// patterns must meet the device's pixels and are drawn through the clip directly.
void TDrawWorld::PaintFill(std::uint8_t Flags, TFill& Fill, const TGDIRegion& Region, std::span<const TXYPt> Area,
                           std::span<const TXYPtList* const> Holes) {
  if (Tag() == 0 || Tag() == 2) {
    const std::unique_ptr<TGDIRegion> saved = GetClipRegion();
    TGDIRegion clip(Region.Handle());
    clip.Combine(*saved, rmIntersect);
    const QRect bounds = clip.Handle().boundingRect();
    // Nothing of the area is visible, and an image of no size could not be painted on.
    if (bounds.isEmpty()) return;
    if ((Flags & dfXor) && RasterDevice()) {
      SelectClipRegion(&clip);
      BeginPattern(Flags);
      Fill.Paint(*this, Area, nullptr);
      EndShape();
      SelectClipRegion(saved.get());
      return;
    }
    QImage layer(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents; cleared to transparent, the gaps in the pattern let the
    // device show through.
    layer.fill(Qt::transparent);
    {
      // Lives in its own block, so that its painter is gone before the layer is drawn on the
      // device.
      TCanvas temp(&layer);
      // Device pixels keep their coordinates while drawing: with bounds starting at (100,50),
      // pixel (100,50) lands on (0,0) of the layer.
      temp.Painter().translate(-bounds.left(), -bounds.top());
      // Canvas() settles pending attributes, so the values copied below are the current ones.
      const TCanvas& c = Canvas();
      temp.SetPenColor(c.PenColor());
      temp.SetPenWidth(c.PenWidth());
      temp.SetPenStyle(c.PenStyle());
      temp.SetBrushColor(c.BrushColor());
      temp.SetBrushStyle(c.BrushStyle());
      TCanvasRedirect redirect = BeginRedirect(temp);
      try {
        BeginPattern(Flags);
        Fill.Paint(*this, Area, nullptr);
        EndShape();
      } catch (...) {
        // On an exception the world must leave the temporary canvas before that canvas is
        // destroyed.
        EndRedirect(redirect);
        throw;
      }
      EndRedirect(redirect);
    }
    // The clip is applied to this single copy only; the layer itself was painted over the whole
    // bounds.
    SelectClipRegion(&clip);
    Canvas().Painter().drawImage(bounds.topLeft(), layer);
    SelectClipRegion(saved.get());
  } else {
    TLineList list(*this);
    Fill.Paint(*this, Area, &list);
    BeginPattern(Flags);
    // Here the holes are cut out of the gathered lines as polygons; in the branch above the region
    // already lacks them.
    list.DrawWithHolesPts(Area, Holes);
    EndShape();
  }
}

void TDrawWorld::FillPolygon(std::uint8_t Flags, TFill& Fill, const TXYPtRelList& Points, bool Hit) {
  TWorld::FillPolygon(Flags, Fill, Points, Hit);
  if (!IsDrawing() || Points.GetCount() == 0) return;
  // A fill takes the current text height and colour as its attributes; they must be set before
  // Prepare.
  Fill.Attr = MakeGraphicAttr(GetTextHeight(), GetTextColor());
  Fill.Prepare(*this);
  const std::vector<TXYPt> pts = ResolveWorldPts(*this, Points.Items());
  const std::unique_ptr<TGDIRegion> region = PolygonRegion(pts);
  // Background, pattern and outline are painted in this order, so the pattern lies over the brush
  // colour and the outline stays whole on top.
  PaintRegion(Flags & ~dfPen, *region);
  PaintFill(Flags, Fill, *region, pts, {});
  Polygon(Flags & ~dfBrush, Points, false);
}

void TDrawWorld::FillPolygonWithHoles(std::uint8_t Flags, TFill& Fill, const TXYPtRelList& Outer,
                                      std::span<const TXYPtRelList* const> Holes, bool Hit) {
  TWorld::FillPolygonWithHoles(Flags, Fill, Outer, Holes, Hit);
  if (!IsDrawing() || Outer.GetCount() == 0) return;
  Fill.Attr = MakeGraphicAttr(GetTextHeight(), GetTextColor());
  Fill.Prepare(*this);
  const std::vector<TXYPt> pts = ResolveWorldPts(*this, Outer.Items());
  const std::unique_ptr<TGDIRegion> region = PolygonRegionWithHoles(Outer, Holes);
  PaintRegion(Flags & ~dfPen, *region);
  // The lists are owned here, while refs holds plain pointers to them. Growth of this vector moves
  // the owners and not the lists, so the pointers stay valid through PaintFill.
  std::vector<std::unique_ptr<TXYPtList>> holes;
  std::vector<const TXYPtList*> refs;
  for (const TXYPtRelList* h : Holes) {
    holes.push_back(h->Resolve(*this));
    refs.push_back(holes.back().get());
  }
  PaintFill(Flags, Fill, *region, pts, refs);
  // Without dfBrush this draws the outlines alone and leaves the pattern uncovered.
  PolygonWithHoles(Flags & ~dfBrush, Outer, Holes, false);
}

void TDrawWorld::FillRegion(std::uint8_t Flags, TFill& Fill, const TRegionNodeRelList& Nodes, bool Hit) {
  TWorld::FillRegion(Flags, Fill, Nodes, Hit);
  if (!IsDrawing() || Nodes.GetCount() == 0) return;
  Fill.Attr = MakeGraphicAttr(GetTextHeight(), GetTextColor());
  Fill.Prepare(*this);
  // Flattened once for both the region and the pattern, so the two agree on the edge.
  const std::vector<TXYPt> pts = Flatten(Nodes);
  const std::unique_ptr<TGDIRegion> region = PolygonRegion(pts);
  PaintRegion(Flags & ~dfPen, *region);
  PaintFill(Flags, Fill, *region, pts, {});
  Region(Flags & ~dfBrush, Nodes, false);
}

void TDrawWorld::FillRegionWithHoles(std::uint8_t Flags, TFill& Fill, const TRegionNodeRelList& Outer,
                                     std::span<const TRegionNodeRelList* const> Holes, bool Hit) {
  TWorld::FillRegionWithHoles(Flags, Fill, Outer, Holes, Hit);
  if (!IsDrawing() || Outer.GetCount() == 0) return;
  Fill.Attr = MakeGraphicAttr(GetTextHeight(), GetTextColor());
  Fill.Prepare(*this);
  const std::vector<TXYPt> pts = Flatten(Outer);
  const std::unique_ptr<TGDIRegion> region = NodesRegionWithHoles(Outer, Holes);
  PaintRegion(Flags & ~dfPen, *region);
  std::vector<std::unique_ptr<TXYPtList>> holes;
  std::vector<const TXYPtList*> refs;
  for (const TRegionNodeRelList* h : Holes) {
    // Node outlines of holes are flattened into point lists, the form that PaintFill takes.
    holes.push_back(std::make_unique<TXYPtList>(Flatten(*h)));
    refs.push_back(holes.back().get());
  }
  PaintFill(Flags, Fill, *region, pts, refs);
  RegionWithHoles(Flags & ~dfBrush, Outer, Holes, false);
}

// --- Text ----------------------------------------------------------------------------------------

void SetTextDrawnObserver(TTextDrawnObserver Observer) { TextDrawnObserver() = std::move(Observer); }
// Affects texts drawn from now on in every world, as the flag belongs to the program and not to
// one world.
void SetTextsInked(bool Inked) { TextsInked() = Inked; }

// The text is written cell-top at the origin, character by character at the same advances that
// measure it, turned by the font's direction about the origin.
void TDrawWorld::DrawTextAt(const TWorldPt& P, const std::string& S, bool Outline, std::uint8_t Flags) {
  const TPoint o = PixelOf(TextOrigin(P));
  BeginText();
  TCanvas& c = Canvas();
  QPainter& p = c.Painter();
  TGDIFont& font = GDIFont();
  const TTextMetrics m = GetFontMetrics(font);
  const QFontMetricsF fm(font.Handle());
  const double width = TextPixelWidth(font, S);
  // The pen starts left of the origin by the part of the width that the alignment asks for: a
  // width of 80 gives -40 centred, -80 right-aligned and 0 otherwise.
  double x = c.TextAlign == TA_CENTER ? -width / 2 : c.TextAlign == TA_RIGHT ? -width : 0;
  const QTransform saved = p.transform();
  QTransform t;
  t.translate(o.X, o.Y);
  // Escapement is in tenths of a degree counter-clockwise, while QPainter turns clockwise for
  // positive angles: 900 becomes a rotation by -90.
  t.rotate(-font.Escapement() / 10.0);
  p.setTransform(t);
  QPainterPath path;
  if (!Outline) p.setPen(ColorToQColor(c.TextColor));
  for (const QChar ch : QString::fromStdString(S)) {
    // Control characters, such as line ends, are neither drawn nor given any advance.
    if (ch.unicode() < 32) continue;
    if (Outline && TextsInked())
      path.addText(QPointF(x, m.Ascent), font.Handle(), QString(ch));
    else if (TextsInked())
      p.drawText(QPointF(x, m.Ascent), QString(ch));
    // The advance is added even when texts are not inked, so the position does not depend on that
    // setting.
    x += fm.horizontalAdvance(ch);
  }
  if (const TTextDrawnObserver& observer = TextDrawnObserver()) {
    // Computed afresh because x has by now moved to the end of the text. The observer gets the
    // upright box round the turned text: 80 by 20 at 90 degrees is reported as 20 wide and 80
    // high.
    const double start = c.TextAlign == TA_CENTER ? -width / 2 : c.TextAlign == TA_RIGHT ? -width : 0;
    observer(*this, S, t.mapRect(QRectF(start, 0, width, m.Height)));
  }
  if (Outline) {
    // The outlines are drawn with the canvas pen and brush, not the text colour; a missing flag
    // then switches either one off.
    c.SelectPen();
    c.SelectBrush();
    if (!(Flags & dfPen)) p.setPen(Qt::NoPen);
    if (!(Flags & dfBrush)) p.setBrush(Qt::NoBrush);
    if ((Flags & dfXor) && RasterDevice()) p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    if (Flags & (dfPen | dfBrush)) p.drawPath(path);
  }
  p.setTransform(saved);
  EndShape();
}

void TDrawWorld::Text(const TWorldPt& P, const std::string& S, bool Hit) {
  TWorld::Text(P, S, Hit);
  // An empty text still reaches the base call, but not the canvas or the observer.
  if (!IsDrawing() || S.empty()) return;
  DrawTextAt(P, S, false, 0);
}

void TDrawWorld::TextOutline(std::uint8_t Flags, const TWorldPt& P, const std::string& S, bool Hit) {
  TWorld::TextOutline(Flags, P, S, Hit);
  if (!IsDrawing() || S.empty()) return;
  DrawTextAt(P, S, true, Flags);
}

// --- Marks and grids -----------------------------------------------------------------------------

void TDrawWorld::BitmapMark(const TWorldPt& P, const TBitmapStrip& Strip, std::int32_t Index) {
  TWorld::BitmapMark(P, Strip, Index);
  // Marks are combined with the device's pixels by xor, so a device without raster operations
  // shows none.
  if (!IsDrawing() || !RasterDevice()) return;
  const QImage bitmap = LoadMarkBitmap(Strip.ResourceName);
  // A bitmap that cannot be loaded or an index outside the strip draws nothing.
  if (bitmap.isNull() || Index < 0 || Index >= Strip.CellCount) return;
  const TRect r = MarkRect(P, Strip);
  QPainter& p = Canvas().Painter();
  const QPainter::CompositionMode mode = p.compositionMode();
  // With xor, drawing the same mark again at the same place removes it and brings the former
  // pixels back.
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  // The cells lie side by side: index 2 with a cell width of 9 is copied from x = 18.
  p.drawImage(QRect(r.Left, r.Top, Strip.CellWidth, Strip.CellHeight), bitmap,
              QRect(Index * Strip.CellWidth, 0, Strip.CellWidth, Strip.CellHeight));
  p.setCompositionMode(mode);
}

void TDrawWorld::RectMarks(const TWorldRect& R, const TBitmapMarks& Marks) {
  TWorld::RectMarks(R, Marks);
  if (!IsDrawing() || !RasterDevice()) return;
  const QImage bitmap = LoadMarkBitmap(Marks.ResourceName);
  if (bitmap.isNull()) return;
  QPainter& p = Canvas().Painter();
  const QPainter::CompositionMode mode = p.compositionMode();
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // The bitmap is a table of three by three cells, with i as its column and j as its row: i =
      // 2 and j = 1 with cells of 9 by 7 are taken from (18,7).
      const TRect r = RectMarkPos(R, Marks, i, j);
      p.drawImage(QRect(r.Left, r.Top, Marks.CellWidth, Marks.CellHeight), bitmap,
                  QRect(i * Marks.CellWidth, j * Marks.CellHeight, Marks.CellWidth, Marks.CellHeight));
    }
  p.setCompositionMode(mode);
}

void TDrawWorld::Grid(const TGridRec& G, const TWorldRect& R) {
  TWorld::Grid(G, R);
  if (!IsDrawing() || !GridVisible(G)) return;
  const double sx = G.Frequency.X, sy = G.Frequency.Y;
  // Written as a negated test so that a step that is not a number is refused too, along with zero
  // and negative steps, before the divisions below.
  if (!(sx > 0) || !(sy > 0)) return;
  const TXYRect r = NormalizeXYRect(ResolveWorldRect(R));
  // Grid lines are numbered from the grid's origin, so the points do not shift when the rectangle
  // moves.
  const std::int32_t i0 = RoundInt((r.Y1 - G.Origin.Y) / sy), i1 = RoundInt((r.Y2 - G.Origin.Y) / sy);
  const std::int32_t j0 = RoundInt((r.X1 - G.Origin.X) / sx), j1 = RoundInt((r.X2 - G.Origin.X) / sx);
  const double m = ToWorld(G.MinDistance);
  // Thins out a grid that is too dense: with a step of 10 and a minimum distance of 25, 35 / 10
  // gives 3, so every third point is drawn, 30 apart. A minimum of 0 gives 1 and keeps each point.
  const auto ky = static_cast<std::int32_t>((sy + m) / sy), kx = static_cast<std::int32_t>((sx + m) / sx);
  for (std::int32_t row = i0 / ky; row <= i1 / ky; ++row)
    for (std::int32_t col = j0 / kx; col <= j1 / kx; ++col)
      DotXY(TXYPt{G.Origin.X + kx * col * sx, G.Origin.Y + ky * row * sy}, false);
}

}  // namespace velt
