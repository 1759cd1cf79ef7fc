#pragma once
// Line styles of the drawing library. A line style is a plain pen style (solid, dashed, dotted ...)
// or a user pattern: a short program of steps (set width, set colour, move, draw a line, put a dot,
// a circle or a regular polygon, the last three optionally scattered at random) repeated along the
// line. Styles are persistent graphic objects kept in drawing settings and data files; they are the
// rows of hatch patterns and draw the world's styled lines.
//
// TLineList records pen strokes instead of drawing them, and strokes them later cut to an area
// with holes: printers and pictures get pattern strokes cut geometrically rather than by a clip
// region. Main thread only.

#include "VGLGraph.h"
#include "VGLWorld.h"

#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <vector>

namespace velt {

// Kind 0 fixed (Length), 1 random between Length and MaxLength; any other kind is 0.
struct TVarLength {
  std::int32_t Kind = 0;
  TUnitsValue Length{0, unMM};
  TUnitsValue MaxLength{0, unMM};
};

// One step of a user pattern. Pattern coordinates: x along the line from its start, y to its left.
// Kinds: 0 set the pen width, 1 set the colour, 2 move, 3 draw while moving, 4 dot, 5 scattered dot,
// 6/7 circle outline (scattered), 8/9 filled circle (scattered), 10/11 regular polygon outline
// (scattered), 12/13 filled regular polygon (scattered).
struct TPatternSegment {
  TVarLength Scatter;
  std::int32_t Kind = 0;
  bool UseObjectWidth = false;  // kind 0: the style's own size
  TUnitsValue Width{0, unMM};
  bool UseObjectColor = false;  // kind 1: the style's own colour
  TColor Color = clBlack;
  TUnitsPt Offset{TXYPt{0, 0}, unMM};  // kinds 2, 3
  TUnitsValue Radius{0, unMM};         // kinds 6 to 13
  std::int32_t Corners = 0;            // kinds 10 to 13
  double Angle = 0;                    // kinds 10 to 13, radians
};

// Kind 0 to 6 a plain pen style (TPenStyle order), 7 the user pattern of Segments.
struct TLineStyle {
  std::int32_t Kind = 0;
  std::vector<TPatternSegment> Segments;
};

void InitLineStyle(std::int32_t Kind, TLineStyle& Style);
void InitPatternLineStyle(std::span<const TPatternSegment> Segments, TLineStyle& Style);
void InitSegmentKind2(const TUnitsPt& Offset, TPatternSegment& Segment);
void InitSegmentKind3(const TUnitsPt& Offset, TPatternSegment& Segment);
void FixedVarLength(const TUnitsValue& Value, TVarLength& Length);
void WriteVarLength(TStream& Stream, const TVarLength& Length);
TVarLength ReadVarLength(TStream& Stream);
void WriteLineSegment(TStream& Stream, const TPatternSegment& Segment);
TPatternSegment ReadLineSegment(TStream& Stream);
double SegmentLength(const TWorldUnits& World, const TVarLength& Length);
double VarLengthMax(const TWorldUnits& World, const TVarLength& Length);
void ScatterPoint(const TWorldUnits& World, TXYPt P, const TVarLength& Scatter, TXYPt& Q);

// The program's one pseudo-random generator of drawing (scattered marks, random hatch spacing),
// seeded once from the clock by the fills' start-up.
std::mt19937& GraphicsRandom();
double RandomUnit();  // uniform in [0, 1)

class TLineList;

// The metrics of one repetition of a pattern for a world: its advance and the box its marks take,
// widened by the pen width; MinX and MaxX relative to the previous and next repetition.
struct TSegmentInfo {
  double PatternLength = 0;
  double MinY = 0;
  double MaxY = 0;
  double MaxX = 0;
  double MinX = 0;
};

class TLine : public TGraphicObject {
  VELT_CLASS(TLine)
  TLine() = default;
  explicit TLine(TLineStyle Style);

  const TLineStyle& Style() const { return style_; }
  const TSegmentInfo& SegmentInfo() const { return info_; }

  // The pattern metrics for World; before drawing with a world.
  void Prepare(TWorld& World);
  // Draws the style from A to B; Offset is the pattern position at A. With a list the strokes are
  // recorded in it instead. A pattern that does not advance raises EVGLException
  // "Negative SegmentInfo.PatternLength".
  void DrawSegment(TWorld& World, TXYPt A, TXYPt B, double Offset, TLineList* List);
  // The band the styled line A-B covers: four corners.
  std::vector<TXYPt> BandPolygon(const TWorldUnits& World, TXYPt A, TXYPt B) const;
  void BandBounds(const TWorldUnits& World, TXYPt A, TXYPt B, TXYRect& R) const;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

 private:
  bool GetSegment(std::int32_t Index, TPatternSegment& S) const;
  TXYPt MirrorPt(const TWorldUnits& World, TXYPt P) const;
  double MirrorAngle(const TWorldUnits& World, double A) const;
  TXYPt PatternToWorld(const TWorldUnits& World, TXYPt P) const;
  void DrawPattern(TWorld& World, TLineList* List);
  void DrawElement(TWorld& World, std::int32_t Index, TLineList* List);

  TLineStyle style_;
  TSegmentInfo info_;
  TXYPt start_{};
  double angle_ = 0;
  double startPhase_ = 0;
  double length_ = 0;
  double phase_ = 0;
  TXYPt pen_{};
};

struct TLineStroke {
  TXYPt From;
  TXYPt To;
  TPenStyle PenStyle;
  TColor PenColor;
  double PenWidth;  // world units
};

class TLineList {
 public:
  explicit TLineList(TWorld& World) : world_(World) {}

  void AddLine(TXYPt A, TXYPt B);
  void AddPoint(TXYPt P) { AddLine(P, P); }
  void LineXY(std::uint8_t, TXYPt A, TXYPt B) { AddLine(A, B); }
  void AddRegularPolygon(std::uint8_t Flags, TXYPt Centre, double Radius, double StartAngle, std::int32_t Corners);
  // A circle as at least 8 chords, none straying more than 0.1 mm of paper; radius 0 is a point.
  void AddCircle(std::uint8_t Flags, TXYPt Centre, double Radius);

  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  const TLineStroke& Item(std::int32_t I) const { return items_[static_cast<std::size_t>(I)]; }

  // Strokes every recorded stroke cut to the area less the holes.
  void Draw(const TXYPtList& Area);
  void DrawWithHoles(const TXYPtList& Area, std::span<const TXYPtList* const> Holes);
  void DrawPts(std::span<const TXYPt> Points);
  void DrawWithHolesPts(std::span<const TXYPt> Points, std::span<const TXYPtList* const> Holes);

 private:
  TWorld& world_;
  std::vector<TLineStroke> items_;
};

// Registers the unit's start-up ("VGLLines"): TLine joins the stored classes.
void RegisterVGLLinesUnit();
void VGLLinesInit();

}  // namespace velt
