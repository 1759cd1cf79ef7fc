#pragma once
// The drawing world that puts pixels on a device: the views' images (device kind 0), printers
// (kind 1) and pictures (kind 3). Every primitive first does TWorld's work (current position,
// bounds, extent) and paints only in draw mode; each shape saves the canvas state before its
// device calls and restores it afterwards. Not-xor figures and xor marks use raster operations,
// which only the raster engine has: printers and pictures never get them.
//
// Hatch patterns are clipped by a clip region on the screen and cut geometrically (TLineList) on
// printers and pictures. Main thread only; the world shares the canvas with its view.

#include "VGLWorld.h"

#include <memory>
#include <span>

namespace velt {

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

 private:
  bool RasterDevice() const;
  void BeginShape(std::uint8_t Flags);
  void BeginPattern(std::uint8_t Flags);
  void BeginText();
  void EndShape();
  TPoint PixelOf(const TWorldPt& P) const { return WorldToPixel(ResolveWorldPt(P)); }
  std::vector<TXYPt> Flatten(const TRegionNodeRelList& Nodes) const;
  void DrawFilledRect(const TRect& R, bool Round, TPoint Corner, bool Ellipse);
  void PaintRegion(std::uint8_t Flags, const TGDIRegion& Region);
  // The pattern of a fill over an area (world points), cut by a clip region on raster devices and
  // by the line list elsewhere.
  void PaintFill(std::uint8_t Flags, TFill& Fill, const TGDIRegion& Region, std::span<const TXYPt> Area,
                 std::span<const TXYPtList* const> Holes);
  void DrawTextAt(const TWorldPt& P, const std::string& S, bool Outline, std::uint8_t Flags);
};

}  // namespace velt
