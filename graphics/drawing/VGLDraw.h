#pragma once
// The drawing world that puts pixels on a device: the views' images (device kind 0), printers
// (kind 1) and pictures (kind 3). Every primitive first does TWorld's work (current position,
// bounds, extent) and paints only in draw mode; each shape keeps the painter's pen, brush and modes
// it changes and puts them back afterwards. Not-xor figures and xor marks use raster operations,
// which only the raster engine has: printers and pictures never get them.
//
// Within a drawing pass, runs of thin solid lines of one pen are held back and drawn together:
// written straight into a screen image where the painter's state allows (VGLThinLines), else in one
// drawLines call (the same pixels as one call a line). Anything else that reaches the canvas
// (another figure, an attribute, a state, the end of the pass, the canvas itself asked for) draws
// them first. Attribute setters that change nothing leave the canvas alone.
//
// Hatch patterns are clipped by a clip region on the screen and cut geometrically (TLineList) on
// printers and pictures. Main thread only; the world shares the canvas with its view.

#include "VGLWorld.h"

#include <QLine>
#include <QPen>
#include <QPainter>
#include <QPoint>
#include <QRectF>

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace velt {

class TDrawWorld;

// Told of every text a drawing world writes on its device: the world, the text and the device
// rectangle of its cell (turned texts: the rectangle around the turned cell). One observer at a
// time, for reading back what a view or a page shows; an empty one ends the watch.
using TTextDrawnObserver = std::function<void(const TDrawWorld& World, const std::string& Text, const QRectF& Cell)>;
void SetTextDrawnObserver(TTextDrawnObserver Observer);
// Whether the drawing worlds ink their texts' glyphs (they do unless told otherwise): a view drawn
// with its texts uninked shows what lies under them, the lines that would run through a value.
// The text observer is told of every text either way.
void SetTextsInked(bool Inked);

class TDrawWorld : public TWorld {
 public:
  using TWorld::TWorld;

  void BeginDraw(const TXYRect& UpdateRect, TDrawType DrawType) override;

  void SetPenColor(TColor C) override;
  void SetPenWidth(TUnitsValue W) override;
  void SetPenStyle(TPenStyle S) override;
  void SetBrushColor(TColor C) override;
  void SetBrushStyle(TBrushStyle S) override;
  void SetBrushBitmap(const QImage* B) override;

  void MoveTo(const TWorldPt& P) override;
  void MoveRel(const TWorldPt& D) override;
  void Dot(const TWorldPt& P, bool Hit) override;
  void PenDot(const TWorldPt& P, bool Hit) override;
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override;
  void LineTo(std::uint8_t Flags, const TWorldPt& B, bool Hit) override;
  void LineRel(std::uint8_t Flags, const TWorldPt& D, bool Hit) override;
  void DoubleLine(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, const TWorldCoord& Distance,
                  bool Hit) override;
  void Polyline(std::uint8_t Flags, const TXYPtRelList& Points, bool Hit) override;
  void Arc(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Rx, const TWorldCoord& Ry, const TWorldPt& S,
           const TWorldPt& T, bool Hit) override;
  void ArcPolyline(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Rx, const TWorldCoord& Ry,
                   const TWorldPt& S, const TWorldPt& T, std::int32_t Segments, bool Hit) override;
  void CircleArc(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R, const TWorldPt& S,
                 const TWorldPt& T, bool Hit) override;
  void CircleArcPolyline(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R, const TWorldPt& S,
                         const TWorldPt& T, std::int32_t Segments, bool Hit) override;
  void Rectangle(std::uint8_t Flags, const TWorldRect& R, bool Hit) override;
  void RoundRect(std::uint8_t Flags, const TWorldRect& R, const TWorldPt& Corner, bool Hit) override;
  void CentredRectangle(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Width,
                        const TWorldCoord& Height, bool Hit) override;
  void CentredRoundRect(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Width,
                        const TWorldCoord& Height, const TWorldPt& Corner, bool Hit) override;
  void Ellipse(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& Rx, const TWorldCoord& Ry,
               bool Hit) override;
  void Circle(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R, bool Hit) override;
  void Parallelogram(std::uint8_t Flags, const TWorldPt& P1, const TWorldPt& P2, const TWorldPt& P3,
                     bool Hit) override;
  void RegularPolygon(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R, double Angle,
                      std::int32_t Count, bool Hit) override;
  void Polygon(std::uint8_t Flags, const TXYPtRelList& Points, bool Hit) override;
  void PolygonWithHoles(std::uint8_t Flags, const TXYPtRelList& Outer, std::span<const TXYPtRelList* const> Holes,
                        bool Hit) override;
  void Region(std::uint8_t Flags, const TRegionNodeRelList& Nodes, bool Hit) override;
  void RegionWithHoles(std::uint8_t Flags, const TRegionNodeRelList& Outer,
                       std::span<const TRegionNodeRelList* const> Holes, bool Hit) override;
  void StyledLine(std::uint8_t Flags, TLine& Line, const TWorldPt& A, const TWorldPt& B, double* Offset,
                  bool Hit) override;
  void FillPolygon(std::uint8_t Flags, TFill& Fill, const TXYPtRelList& Points, bool Hit) override;
  void FillPolygonWithHoles(std::uint8_t Flags, TFill& Fill, const TXYPtRelList& Outer,
                            std::span<const TXYPtRelList* const> Holes, bool Hit) override;
  void FillRegion(std::uint8_t Flags, TFill& Fill, const TRegionNodeRelList& Nodes, bool Hit) override;
  void FillRegionWithHoles(std::uint8_t Flags, TFill& Fill, const TRegionNodeRelList& Outer,
                           std::span<const TRegionNodeRelList* const> Holes, bool Hit) override;
  void Text(const TWorldPt& P, const std::string& Text, bool Hit) override;
  void TextOutline(std::uint8_t Flags, const TWorldPt& P, const std::string& Text, bool Hit) override;
  void BitmapMark(const TWorldPt& P, const TBitmapStrip& Strip, std::int32_t Index) override;
  void RectMarks(const TWorldRect& R, const TBitmapMarks& Marks) override;
  void Grid(const TGridRec& Grid, const TWorldRect& R) override;

  // Device regions of world outlines (winding rule); holes are subtracted.
  std::unique_ptr<TGDIRegion> PolygonRegion(std::span<const TXYPt> Points) const;
  std::unique_ptr<TGDIRegion> PolygonRegionWithHoles(const TXYPtRelList& Outer,
                                                     std::span<const TXYPtRelList* const> Holes) const;
  std::unique_ptr<TGDIRegion> NodesRegion(const TRegionNodeRelList& Nodes) const;
  std::unique_ptr<TGDIRegion> NodesRegionWithHoles(const TRegionNodeRelList& Outer,
                                                   std::span<const TRegionNodeRelList* const> Holes) const;

 protected:
  TXYRect StyledLineBounds(TLine& Line, TXYPt A, TXYPt B) override;
  void SettleCanvas() const override;

 private:
  class TShapeScope;
  bool RasterDevice() const;
  void BeginPattern(std::uint8_t Flags);
  void BeginText();
  void EndShape();
  TPoint PixelOf(const TWorldPt& P) const { return WorldToPixel(ResolveWorldPt(P)); }
  // The device points of a figure, in a buffer the world keeps for the next one.
  std::span<const QPoint> DevicePoints(std::span<const TWorldPt> Points);
  // Whether a line of these flags may wait in the run of held-back lines.
  bool MayHoldLine(const TCanvas& C, std::uint8_t Flags) const;
  void DrawOneLine(std::uint8_t Flags, TPoint A, TPoint B);
  std::vector<TXYPt> Flatten(const TRegionNodeRelList& Nodes) const;
  void DrawFilledRect(const TRect& R, bool Round, TPoint Corner, bool Ellipse);
  void PaintRegion(std::uint8_t Flags, const TGDIRegion& Region);
  // The pattern of a fill over an area (world points), cut by a clip region on raster devices and
  // by the line list elsewhere.
  void PaintFill(std::uint8_t Flags, TFill& Fill, const TGDIRegion& Region, std::span<const TXYPt> Area,
                 std::span<const TXYPtList* const> Holes);
  void DrawTextAt(const TWorldPt& P, const std::string& S, bool Outline, std::uint8_t Flags);

  // Held state: the painter's state as others expect it, kept while the painter holds what the
  // figures want; attribute changes not yet made on the canvas.
  void HoldCanvas() const;
  void PenChanged(std::uint8_t What);
  void BrushChanged(std::uint8_t What);
  void PrepareFigure(std::uint8_t Flags, bool CanvasPen);
  void SyncPen() const;
  void SyncBrush() const;
  void DrawHeldLines() const;

  std::vector<QPoint> points_;
  // The held-back lines, the pen and the composition mode they are drawn with.
  mutable std::vector<QLine> lines_;
  mutable QPen linesPen_;
  mutable QPainter::CompositionMode linesMode_ = QPainter::CompositionMode_SourceOver;
  mutable bool held_ = false;
  mutable QPen outerPen_;
  mutable QBrush outerBrush_;
  mutable QPainter::CompositionMode outerMode_ = QPainter::CompositionMode_SourceOver;
  mutable Qt::BGMode outerBackground_ = Qt::TransparentMode;
  mutable bool outerTransparent_ = false;
  mutable bool outerPenIsCanvas_ = false;
  mutable bool outerBrushIsCanvas_ = false;
  // Bits of the attributes set but not yet made on the canvas: 1 colour, 2 width, 4 style.
  mutable std::uint8_t penPending_ = 0;
  mutable std::uint8_t brushPending_ = 0;
  // The device values of those attributes, worked out when they were set.
  TColor pendingPenColor_ = clBlack;
  std::int32_t pendingPenWidth_ = 1;
  TPenStyle pendingPenStyle_ = psSolid;
  TColor pendingBrushColor_ = clWhite;
  TBrushStyle pendingBrushStyle_ = bsSolid;
};

}  // namespace velt
