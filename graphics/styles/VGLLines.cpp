/*
 * Draws styled lines: either one stroke with a plain pen, or a user pattern of small elements
 * repeated along the segment. Prepare measures the pattern first; DrawSegment and the band methods
 * then work from those extents, so they need it called again after a change of style, attributes
 * or world scale. Drawing goes straight to the world or into a TLineList, which keeps strokes with
 * their pens and later draws them clipped to an area with holes cut out. Scatter uses one shared
 * random generator, and a line style is stored and loaded segment by segment.
 */
#include "VGLLines.h"

#include "HXOPoly.h"
#include "KVInitExit.h"
#include "WRStream.h"

#include <cmath>

namespace velt {

namespace {

// Kinds that carry a Scatter length. The segment writer, the reader and DrawElement share this
// test; if the writer and the reader disagreed on it, everything after such a segment would be
// read from the wrong place.
bool Scattered(std::int32_t Kind) { return Kind == 5 || Kind == 7 || Kind == 9 || Kind == 11 || Kind == 13; }

// Ordered as the clipping routines sort points: by x, or by y when x is the same.
bool SortedBefore(TXYPt A, TXYPt B) { return std::abs(A.X - B.X) < 1e-10 ? A.Y <= B.Y : A.X < B.X; }

}  // namespace

// One generator for the whole process, made at first use with the library's fixed default seed.
// The sequence goes on from call to call, so drawing the same scattered pattern twice gives
// different points unless the caller seeds it again.
std::mt19937& GraphicsRandom() {
  static std::mt19937 generator;
  return generator;
}

double RandomUnit() { return std::generate_canonical<double, 53>(GraphicsRandom()); }

// Replaces the whole style, so segments left from an earlier pattern are dropped.
void InitLineStyle(std::int32_t Kind, TLineStyle& Style) { Style = TLineStyle{Kind, {}}; }

// Kind 7 marks a user pattern. The segments are copied, so the caller's array may go away
// afterwards.
void InitPatternLineStyle(std::span<const TPatternSegment> Segments, TLineStyle& Style) {
  Style = TLineStyle{7, std::vector<TPatternSegment>(Segments.begin(), Segments.end())};
}

// Kind 2 moves the pattern's pen by Offset without drawing. The segment's other fields keep what
// they held.
void InitSegmentKind2(const TUnitsPt& Offset, TPatternSegment& Segment) {
  Segment.Kind = 2;
  Segment.Offset = Offset;
}

// Kind 3 moves the pen by Offset too, but draws a line over the way.
void InitSegmentKind3(const TUnitsPt& Offset, TPatternSegment& Segment) {
  Segment.Kind = 3;
  Segment.Offset = Offset;
}

// Leaves MaxLength as it was: kind 0 doesn't use it, though WriteVarLength still stores it.
void FixedVarLength(const TUnitsValue& Value, TVarLength& Length) {
  Length.Kind = 0;
  Length.Length = Value;
}

// Both lengths are written whatever the kind, so the reader needs no branch.
void WriteVarLength(TStream& Stream, const TVarLength& Length) {
  WriteInteger(Stream, Length.Kind);
  WriteUnitsValue(Stream, Length.Length);
  WriteUnitsValue(Stream, Length.MaxLength);
}

TVarLength ReadVarLength(TStream& Stream) {
  TVarLength l;
  l.Kind = ReadInteger(Stream);
  l.Length = ReadUnitsValue(Stream);
  l.MaxLength = ReadUnitsValue(Stream);
  return l;
}

// The kind byte comes first and decides which fields follow. Kind 11, for example, writes radius,
// corners, angle and then its scatter; kind 4 writes nothing more. Field order and sizes must
// match ReadLineSegment.
void WriteLineSegment(TStream& Stream, const TPatternSegment& S) {
  WriteByte(Stream, static_cast<std::uint8_t>(S.Kind));
  switch (S.Kind) {
    case 0:
      WriteInteger(Stream, S.UseObjectWidth ? 1 : 0);
      WriteUnitsValue(Stream, S.Width);
      break;
    case 1:
      WriteInteger(Stream, S.UseObjectColor ? 1 : 0);
      WriteInteger(Stream, S.Color);
      break;
    case 2:
    case 3: WriteUnitsPt(Stream, S.Offset); break;
    case 6:
    case 7:
    case 8:
    case 9: WriteUnitsValue(Stream, S.Radius); break;
    case 10:
    case 11:
    case 12:
    case 13:
      WriteUnitsValue(Stream, S.Radius);
      WriteInteger(Stream, S.Corners);
      WriteDouble(Stream, S.Angle);
      break;
    default: break;
  }
  if (Scattered(S.Kind)) WriteVarLength(Stream, S.Scatter);
}

TPatternSegment ReadLineSegment(TStream& Stream) {
  TPatternSegment s;
  // Fields that the kind doesn't store keep these world-unit defaults, so later conversions of
  // them still have a defined unit.
  s.Offset.Units = unWorld;
  s.Radius.Units = unWorld;
  s.Width.Units = unWorld;
  s.Scatter = TVarLength{0, TUnitsValue{0, unWorld}, TUnitsValue{0, unWorld}};
  s.Kind = ReadByte(Stream);
  switch (s.Kind) {
    case 0:
      s.UseObjectWidth = ReadInteger(Stream) != 0;
      s.Width = ReadUnitsValue(Stream);
      break;
    case 1:
      s.UseObjectColor = ReadInteger(Stream) != 0;
      s.Color = ReadInteger(Stream);
      break;
    case 2:
    case 3: s.Offset = ReadUnitsPt(Stream); break;
    case 6:
    case 7:
    case 8:
    case 9: s.Radius = ReadUnitsValue(Stream); break;
    case 10:
    case 11:
    case 12:
    case 13:
      s.Radius = ReadUnitsValue(Stream);
      s.Corners = ReadInteger(Stream);
      s.Angle = ReadDouble(Stream);
      break;
    default: break;
  }
  if (Scattered(s.Kind)) s.Scatter = ReadVarLength(Stream);
  return s;
}

// Kind 1 picks a new length at each call: with 2 and 6 as limits, a random 0.25 gives 2 + 0.25 * 4
// = 3. Kinds other than 0 and 1 give 0.
double SegmentLength(const TWorldUnits& World, const TVarLength& L) {
  if (L.Kind == 0) return World.ToWorld(L.Length);
  if (L.Kind == 1) {
    const double lo = World.ToWorld(L.Length);
    return lo + RandomUnit() * (World.ToWorld(L.MaxLength) - lo);
  }
  return 0;
}

// The limit Prepare reserves for scatter. It takes the larger of the two lengths because nothing
// here demands that MaxLength is the greater one.
double VarLengthMax(const TWorldUnits& World, const TVarLength& L) {
  if (L.Kind == 0) return World.ToWorld(L.Length);
  if (L.Kind == 1) return std::max(World.ToWorld(L.MaxLength), World.ToWorld(L.Length));
  return 0;
}

// Picks distance and direction separately, so with a variable length the points lie denser near P
// than an even spread over the disc would. A fixed length puts Q on a circle around P.
void ScatterPoint(const TWorldUnits& World, TXYPt P, const TVarLength& Scatter, TXYPt& Q) {
  const double r = SegmentLength(World, Scatter);
  const double a = 2 * M_PI * RandomUnit();
  Q = TXYPt{P.X + r * std::cos(a), P.Y + r * std::sin(a)};
}

// --- TLine ---------------------------------------------------------------------------------------

namespace {
// The most repetitions of a user pattern one segment draws (a 5 mm pattern along 500 m of paper).
constexpr double kMostPatternRepeats = 1e5;
}  // namespace

VELT_DEFINE_CLASS(TLine, TGraphicObject)

TLine::TLine(TLineStyle Style) : style_(std::move(Style)) {}

// Returns false and leaves S untouched when Index is out of range.
bool TLine::GetSegment(std::int32_t Index, TPatternSegment& S) const {
  if (Index < 0 || Index >= static_cast<std::int32_t>(style_.Segments.size())) return false;
  S = style_.Segments[static_cast<std::size_t>(Index)];
  return true;
}

// Flips y in axis mode 1. Prepare and PatternToWorld both go through here, so the measured extents
// match what is drawn.
TXYPt TLine::MirrorPt(const TWorldUnits& World, TXYPt P) const {
  return TXYPt{P.X, World.GetAxisModeA() == 1 ? -P.Y : P.Y};
}

double TLine::MirrorAngle(const TWorldUnits& World, double A) const { return World.GetAxisModeA() == 1 ? -A : A; }

// Mirrors, turns to the segment's direction, then shifts by the current repeat's phase. With start
// (10, 5), angle 0 and phase -2, pattern point (3, 1) lands on (11, 6), or (11, 4) when mirrored.
// It relies on start_, angle_ and phase_ as DrawSegment set them.
TXYPt TLine::PatternToWorld(const TWorldUnits& World, TXYPt P) const {
  const TXYPt r = RotateXYPoint(MirrorPt(World, P), angle_);
  return TXYPt{start_.X + phase_ * std::cos(angle_) + r.X, start_.Y + phase_ * std::sin(angle_) + r.Y};
}

void TLine::Prepare(TWorld& World) {
  const TGraphicAttr attr = GetAttr();
  double w = World.ToWorld(attr.Size);
  if (style_.Kind != 7) {
    info_ = TSegmentInfo{1.7e308, -w, w, 0, 1.7e308};
    return;
  }
  // The x limits start reversed so that the first drawn element sets them; the y limits start at
  // 0, so the band includes the line itself even if the whole pattern lies to one side.
  info_ = TSegmentInfo{0, 0, 0, -1.7e308, 1.7e308};
  TXYPt pen{0, 0};
  auto extend = [&](TXYPt Q, double E) {
    const TXYPt m = MirrorPt(World, Q);
    info_.MinX = std::min(info_.MinX, m.X - E);
    info_.MaxX = std::max(info_.MaxX, m.X + E);
    info_.MinY = std::min(info_.MinY, m.Y - E);
    info_.MaxY = std::max(info_.MaxY, m.Y + E);
  };
  // Walks the segments with the same pen moves and width changes as DrawElement. A new or changed
  // kind must be handled in both, or the band and the repeat range no longer cover the drawing.
  for (const TPatternSegment& s : style_.Segments) {
    const double radius = World.ToWorld(s.Radius);
    switch (s.Kind) {
      case 0: w = s.UseObjectWidth ? World.ToWorld(attr.Size) : World.ToWorld(s.Width); break;
      case 2: {
        const TXYPt d = World.UnitsPtToWorld(s.Offset);
        pen = TXYPt{pen.X + d.X, pen.Y + d.Y};
        break;
      }
      case 3: {
        extend(pen, w);
        const TXYPt d = World.UnitsPtToWorld(s.Offset);
        pen = TXYPt{pen.X + d.X, pen.Y + d.Y};
        extend(pen, w);
        break;
      }
      case 4: extend(pen, w); break;
      // Counts the farthest scatter, since the actual point is chosen anew at drawing time.
      case 5: extend(pen, w + VarLengthMax(World, s.Scatter)); break;
      case 6:
      case 8:
      case 10:
      case 12: extend(pen, w + radius); break;
      case 7:
      case 9:
      case 11:
      case 13: extend(pen, w + radius + VarLengthMax(World, s.Scatter)); break;
      default: break;
    }
  }
  // The net x movement is the repeat distance. MaxX then tells where the previous repeat ends and
  // MinX where the next one begins, both relative to the current phase. A dash of 4 and a gap of 2
  // with w = 0.5 give length 6, MaxX 4.5 - 6 = -1.5 and MinX -0.5 + 6 = 5.5.
  info_.PatternLength = pen.X;
  info_.MaxX -= info_.PatternLength;
  info_.MinX += info_.PatternLength;
}

// Needs Prepare first. With a List the strokes are collected there; without one they are drawn at
// once. Offset is how far into the pattern the segment begins, so passing the length already run
// lets a pattern continue across the joints of a polyline.
void TLine::DrawSegment(TWorld& World, TXYPt A, TXYPt B, double Offset, TLineList* List) {
  const TColor penColor = World.GetPenColor(), brushColor = World.GetBrushColor();
  const TPenStyle penStyle = World.GetPenStyle();
  const TUnitsValue penWidth = World.GetPenWidth();
  const TGraphicAttr attr = GetAttr();
  if (style_.Kind != 7) {
    World.SetPenColor(attr.Color);
    // Kind 7 never gets here, so the clamp only turns numbers outside the plain pen styles into
    // the nearest one, such as 9 into 6.
    World.SetPenStyle(static_cast<TPenStyle>(std::clamp(style_.Kind, 0, 6)));
    World.SetPenWidth(attr.Size);
    if (List)
      List->LineXY(dfPen, A, B);
    else
      World.LineXY(dfPen, A, B, true);
  } else {
    World.SetPenStyle(psSolid);
    // The repeat loop advances by this length, so it must be above zero. Written as a negated
    // test, it also stops NaN.
    if (!(info_.PatternLength > 0)) throw EVGLException("Negative SegmentInfo.PatternLength");
    length_ = XYDistance(A, B);
    if (!std::isfinite(length_) || !std::isfinite(Offset)) {
      // A segment with no finite length has nowhere to put its pattern: nothing is drawn.
      World.SetPenColor(penColor);
      World.SetPenStyle(penStyle);
      World.SetPenWidth(penWidth);
      return;
    }
    if (length_ / info_.PatternLength > kMostPatternRepeats) {
      // More repetitions than any device can tell apart: the pattern would take the drawing's
      // time for nothing, so the segment is drawn as a solid line of the style's colour and width.
      World.SetPenColor(attr.Color);
      World.SetPenWidth(attr.Size);
      if (List)
        List->LineXY(dfPen, A, B);
      else
        World.LineXY(dfPen, A, B, true);
      World.SetPenColor(penColor);
      World.SetPenStyle(penStyle);
      World.SetPenWidth(penWidth);
      return;
    }
    start_ = A;
    angle_ = std::atan2(B.Y - A.Y, B.X - A.X);
    // Only the part of Offset within one repeat counts: with length 6, an offset of 14 starts the
    // pattern at -2.
    startPhase_ = -FloatMod(Offset, info_.PatternLength);
    phase_ = startPhase_;
    while (phase_ + info_.MaxX > 0) phase_ -= info_.PatternLength;
    // Draws at least once and stops when the next repeat would begin at or past the end. With
    // length 6, MaxX -1.5, MinX 5.5, offset 1 and a segment of 10, repeats are drawn at -1 and 5;
    // then 5 + 5.5 reaches 10 and the loop ends. Repeats are drawn whole, so they may stick out
    // beyond either end.
    for (;;) {
      DrawPattern(World, List);
      if (phase_ + info_.MinX >= length_) break;
      phase_ += info_.PatternLength;
    }
  }
  World.SetPenColor(penColor);
  World.SetPenStyle(penStyle);
  World.SetPenWidth(penWidth);
  World.SetBrushColor(brushColor);
}

void TLine::DrawPattern(TWorld& World, TLineList* List) {
  // Pen, colour and width start afresh for each repeat, so changes made by kinds 0 and 1 don't
  // carry over into the next one.
  pen_ = TXYPt{0, 0};
  const TGraphicAttr attr = GetAttr();
  World.SetColor(attr.Color);
  World.SetPenWidthWorld(World.ToWorld(attr.Size));
  // The order of the segments matters: each element starts from the pen position, colour and width
  // the earlier ones left.
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(style_.Segments.size()); ++i) DrawElement(World, i, List);
}

void TLine::DrawElement(TWorld& World, std::int32_t Index, TLineList* List) {
  TPatternSegment s;
  if (!GetSegment(Index, s)) return;
  // Taken before the pen moves; p1 is taken after. For kinds that don't move the pen both are the
  // same point.
  const TXYPt p0 = PatternToWorld(World, pen_);
  if (s.Kind == 2 || s.Kind == 3) {
    const TXYPt d = World.UnitsPtToWorld(s.Offset);
    pen_ = TXYPt{pen_.X + d.X, pen_.Y + d.Y};
  }
  const TXYPt p1 = PatternToWorld(World, pen_);
  const double r = World.ToWorld(s.Radius);
  TXYPt q = p1;
  // Scatter shifts only the drawn point, not pen_, so the elements that follow keep their places.
  if (Scattered(s.Kind)) ScatterPoint(World, p1, s.Scatter, q);
  const double a = MirrorAngle(World, s.Angle) + angle_;
  const TGraphicAttr attr = GetAttr();
  switch (s.Kind) {
    // Set on the world even when a List collects, because AddLine copies the world's current pen
    // into each stroke.
    case 0: World.SetPenWidthWorld(World.ToWorld(s.UseObjectWidth ? attr.Size : s.Width)); break;
    case 1: World.SetColor(s.UseObjectColor ? attr.Color : s.Color); break;
    case 3:
      if (List)
        List->AddLine(p0, p1);
      else
        World.LineXY(dfPen, p0, p1, true);
      break;
    case 4:
    case 5:
      if (List)
        List->AddPoint(q);
      else
        World.PenDotXY(q, true);
      break;
    case 6:
    case 7:
    case 8:
    // Kinds 8 and 9 fill as well as outline when drawn directly; a list takes strokes, so there it
    // is the outline that is collected. Kinds 12 and 13 do likewise for polygons.
    case 9:
      if (List)
        List->AddCircle(dfPen, q, r);
      else
        World.CircleXY(s.Kind >= 8 ? dfPen | dfBrush : dfPen, q, r, true);
      break;
    case 10:
    case 11:
    case 12:
    case 13:
      if (List)
        List->AddRegularPolygon(dfPen, q, r, a, s.Corners);
      else
        World.RegularPolygonXY(s.Kind >= 12 ? dfPen | dfBrush : dfPen, q, r, a, s.Corners, true);
      break;
    default: break;
  }
}

// The strip the line covers, one pixel wider on both sides but not longer than the segment. From
// (0, 0) to (10, 0) with MaxY 2, MinY -1 and a pixel of 0.1 the corners are (0, 2.1), (0, -1.1),
// (10, -1.1) and (10, 2.1).
std::vector<TXYPt> TLine::BandPolygon(const TWorldUnits& World, TXYPt A, TXYPt B) const {
  const double a = std::atan2(B.Y - A.Y, B.X - A.X);
  const TXYPt ps = World.GetPixelSize();
  const double m = std::max(ps.X, ps.Y);
  const TXYPt up = RotateXYPoint(TXYPt{0, info_.MaxY + m}, a);
  const TXYPt down = RotateXYPoint(TXYPt{0, info_.MinY - m}, a);
  return {TXYPt{A.X + up.X, A.Y + up.Y}, TXYPt{A.X + down.X, A.Y + down.Y}, TXYPt{B.X + down.X, B.Y + down.Y},
          TXYPt{B.X + up.X, B.Y + up.Y}};
}

void TLine::BandBounds(const TWorldUnits& World, TXYPt A, TXYPt B, TXYRect& R) const {
  const std::vector<TXYPt> band = BandPolygon(World, A, B);
  R = GetXYBounds(band);
}

void TLine::Load(TStream& Stream, std::int32_t Context) {
  TGraphicObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  // Filled apart from style_, so a stream that fails halfway leaves the line's old style in place.
  TLineStyle style;
  style.Kind = ReadByte(Stream);
  if (style.Kind == 7) {
    const std::int32_t count = ReadInteger(Stream);
    // Each segment takes at least its kind byte, so a count above the bytes left can't be true.
    // Checking before reserve keeps a damaged count from asking for huge memory.
    if (count < 0 || count > BytesLeft(Stream)) throw EReadError(kDamagedStreamText);
    style.Segments.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) style.Segments.push_back(ReadLineSegment(Stream));
  }
  style_ = std::move(style);
}

// The measured extents are not stored, so a loaded line needs Prepare before it is drawn.
void TLine::Store(TStream& Stream, std::int32_t Context) const {
  TGraphicObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteByte(Stream, static_cast<std::uint8_t>(style_.Kind));
  if (style_.Kind == 7) {
    WriteInteger(Stream, static_cast<std::int32_t>(style_.Segments.size()));
    for (const TPatternSegment& s : style_.Segments) WriteLineSegment(Stream, s);
  }
}

// --- TLineList -----------------------------------------------------------------------------------

void TLineList::AddLine(TXYPt A, TXYPt B) {
  // Grows by a fixed 1024 strokes instead of leaving the growth to the vector, which limits spare
  // memory.
  if (items_.size() == items_.capacity()) items_.reserve(items_.capacity() + 1024);
  items_.push_back(TLineStroke{A, B, world_.GetPenStyle(), world_.GetPenColor(), world_.GetPenWidthWorld()});
}

void TLineList::AddRegularPolygon(std::uint8_t, TXYPt Centre, double Radius, double StartAngle,
                                  std::int32_t Corners) {
  if (Corners <= 0) return;
  const std::vector<TXYPt> pts = CirclePoints(Centre, Corners, Radius, StartAngle);
  // The modulo closes the outline: three points give edges 0-1, 1-2 and 2-0.
  for (std::size_t i = 0; i < pts.size(); ++i) AddLine(pts[i], pts[(i + 1) % pts.size()]);
}

void TLineList::AddCircle(std::uint8_t Flags, TXYPt Centre, double Radius) {
  const double r = std::abs(Radius);
  // A zero radius would divide by zero below, so it becomes a point.
  if (r == 0) {
    AddPoint(Centre);
    return;
  }
  const double t = world_.MMToWorld(0.1);
  // The angle whose chord strays at most 0.1 mm from the arc. A radius of 10 mm gives 2 *
  // acos(0.99), about 0.283, and so 23 corners. The max keeps acos in its domain when the radius
  // is below 0.1 mm.
  const double step = 2 * std::acos(std::max(0.0, r - t) / r);
  // For a huge radius step can round to 0 and the quotient become infinite; the cap keeps the
  // conversion to an integer valid.
  const auto n = static_cast<std::int32_t>(std::min(2 * M_PI / step + 1, 1e6));
  AddRegularPolygon(Flags, Centre, Radius, 0, std::max(8, n));
}

void TLineList::Draw(const TXYPtList& Area) { DrawWithHoles(Area, {}); }

void TLineList::DrawPts(std::span<const TXYPt> Points) { Draw(TXYPtList(Points)); }

void TLineList::DrawWithHolesPts(std::span<const TXYPt> Points, std::span<const TXYPtList* const> Holes) {
  DrawWithHoles(TXYPtList(Points), Holes);
}

// Clips each stroke to Area, then takes out the holes one after another and draws what is left
// with the stroke's own pen. The world's pen is left as the last stroke set it.
void TLineList::DrawWithHoles(const TXYPtList& Area, std::span<const TXYPtList* const> Holes) {
  for (const TLineStroke& stroke : items_) {
    world_.SetPenStyle(stroke.PenStyle);
    world_.SetPenColor(stroke.PenColor);
    world_.SetPenWidthWorld(stroke.PenWidth);
    std::unique_ptr<TXYPtList> pieces;
    if (LinePolygonIntersections(Area, stroke.From, stroke.To, 1, pieces, 0) != 0 || !pieces) continue;
    // The points are taken in pairs, each pair being the two ends of a piece inside Area.
    for (std::int32_t k = pieces->GetBaseIndex(); k + 1 <= pieces->GetLastIndex(); k += 2) {
      std::vector<TXYPt> d{pieces->GetPoint(k), pieces->GetPoint(k + 1)};
      // d holds the remaining pieces as pairs of ends. Each hole works on what the previous ones
      // left, so overlapping holes are no problem.
      for (const TXYPtList* hole : Holes) {
        std::vector<TXYPt> next;
        for (std::size_t i = 0; i + 1 < d.size(); i += 2) {
          TXYPt r = d[i], s = d[i + 1];
          // The ends must run in the same order as the intersection points, because r is compared
          // with the first of them and s with the last.
          if (!SortedBefore(r, s)) std::swap(r, s);
          std::unique_ptr<TXYPtList> inside;
          std::vector<TXYPt> m;
          if (LinePolygonIntersections(*hole, r, s, 1, inside, 0) == 0 && inside)
            for (std::int32_t j = inside->GetBaseIndex(); j <= inside->GetLastIndex(); ++j)
              m.push_back(inside->GetPoint(j));
          // Fewer than two points means that the hole cuts no stretch out of this piece, so it
          // stays whole.
          if (m.size() < 2) {
            m = {r, s};
          } else {
            // Turns the stretches inside the hole into those outside it. For a piece 0 to 10 and a
            // hole 3 to 5, the points 3, 5 become 0, 3, 5, 10, which leaves 0-3 and 5-10. Where
            // the hole starts right at an end, that end is dropped instead of making an empty
            // piece; a piece wholly inside the hole leaves nothing.
            if (SameXYPoint(m.front(), r))
              m.erase(m.begin());
            else
              m.insert(m.begin(), r);
            if (SameXYPoint(m.back(), s))
              m.pop_back();
            else
              m.push_back(s);
          }
          next.insert(next.end(), m.begin(), m.end());
        }
        d = std::move(next);
      }
      for (std::size_t i = 0; i + 1 < d.size(); i += 2) world_.LineXY(dfPen | dfBrush, d[i], d[i + 1], true);
    }
  }
}

// Registers TLine as a persistent class; RegisterVGLLinesUnit hands this over as the unit's start
// procedure, with no exit procedure.
void VGLLinesInit() { RegisterPersistentClass(TLine::StaticClass()); }

void RegisterVGLLinesUnit() { RegisterUnitProcs(VGLLinesInit, nullptr, "VGLLines"); }

}  // namespace velt
