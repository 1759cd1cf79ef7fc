/*
 * Turns a polygon into parallel hatch rows and reads and writes the styles that describe them. A
 * fill hands the same polygon to its patterns in turn, and a pattern works in a frame rotated so
 * that its rows are horizontal, turning only the ends of each row back before a line style draws
 * it. Patterns and lines point back to their owner through Parent, so both the constructors and
 * Load must set that link.
 */
#include "VGLFill.h"

#include "KVInitExit.h"
#include "WRStream.h"

#include <chrono>
#include <cmath>

namespace velt {

VELT_DEFINE_CLASS(TFillPattern, TGraphicObject)
VELT_DEFINE_CLASS(TFill, TGraphicObject)

TFillPattern::TFillPattern(const TVarLength& Spacing_, double Angle_, const TVarLength& Shift_,
                           std::vector<std::unique_ptr<TLine>> Lines)
    : Angle(Angle_), Spacing(Spacing_), Shift(Shift_), lines_(std::move(Lines)) {
  // The lines keep a plain pointer to this pattern, so it must stay at its address for as long as
  // they use the link, for instance to inherit attributes.
  for (auto& line : lines_) line->Parent = this;
}

TLine* TFillPattern::GetLine(std::int32_t Index) const {
  return Index >= 0 && Index < Count() ? lines_[static_cast<std::size_t>(Index)].get() : nullptr;
}

void TFillPattern::Prepare(TWorld& World) {
  for (auto& line : lines_) line->Prepare(World);
}

void TFillPattern::Paint(TWorld& World, std::span<const TXYPt> Points, TLineList* List) {
  if (lines_.empty() || Points.empty()) return;
  // In axis mode 1 the angle is negated. Turning the polygon by -theta lays the rows flat, so one
  // y value describes a whole row.
  const double theta = World.GetAxisModeA() == 1 ? -Angle : Angle;
  const std::vector<TXYPt> rotated = RotateXYPoints(Points, -theta);
  const TXYRect box = GetXYBounds(rotated);
  double lowMin = 1.7e308, highMax = -1.7e308;
  for (const auto& line : lines_) {
    lowMin = std::min(lowMin, line->SegmentInfo().MinY);
    highMax = std::max(highMax, line->SegmentInfo().MaxY);
  }
  // A line style may draw beside its row, so the range is widened by the extremes of all styles.
  // With a box from 10 to 20, MinY -1 and MaxY 1.5, rows run from just above 8.5 up to 21.
  const double y1 = box.Y1 - highMax, y2 = box.Y2 - lowMin;
  // A spacing that cannot advance draws no rows (it would never leave the first one).
  if (!(VarLengthMax(World, Spacing) > 0)) return;
  const std::int32_t count = Count();
  double k0 = 0, y = 0;
  std::int32_t index = 0;
  if (Spacing.Kind == 0) {
    const double s = World.ToWorld(Spacing.Length);
    // Takes the first multiple of s above y1. With y1 = -3.5 and s = 2, k0 is -1 and y is -2; with
    // three lines the index is -1 + 3 = 2, since the floor keeps it from going negative for rows
    // below the origin.
    k0 = std::floor(y1 / s) + 1;
    y = k0 * s;
    index = static_cast<std::int32_t>(k0 - std::floor(k0 / count) * count);
  } else {
    const double step = std::abs(SegmentLength(World, Spacing));
    k0 = step > 0 ? std::floor(y1 / step) + 1 : 0;
    y = y1 + RandomUnit() * World.ToWorld(Spacing.MaxLength);
    // The cap keeps the index valid even when the product reaches count.
    index = std::min(count - 1, static_cast<std::int32_t>(RandomUnit() * count));
  }
  double phase = 0;
  // Adding box.X1 measures the phase from the rotated origin, not from the box, so boxes starting
  // at 10 and 14 differ by 4 on the same row. A random shift starts at a random phase instead.
  if (Shift.Kind == 0) phase = World.ToWorld(Shift.Length) * k0 + box.X1;
  if (Shift.Kind == 1) phase = RandomUnit() * World.ToWorld(Shift.MaxLength);
  while (y <= y2) {
    const TXYPt a = RotateXYPoint(TXYPt{box.X1, y}, theta), b = RotateXYPoint(TXYPt{box.X2, y}, theta);
    lines_[static_cast<std::size_t>(index)]->DrawSegment(World, a, b, phase, List);
    index = (index + 1) % count;
    const double step = std::abs(SegmentLength(World, Spacing));
    // Without this stop, a step that stays zero would repeat one row forever.
    if (!(step > 0)) break;
    y += step;
    phase += SegmentLength(World, Shift);
  }
}

void TFillPattern::Load(TStream& Stream, std::int32_t Context) {
  TGraphicObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Angle = ReadDouble(Stream);
  Spacing = ReadVarLength(Stream);
  Shift = ReadVarLength(Stream);
  const std::int32_t count = ReadInteger(Stream);
  // A damaged count is refused before the loop starts building objects.
  if (count < 0 || count > BytesLeft(Stream)) throw EReadError(kDamagedStreamText);
  std::vector<std::unique_ptr<TLine>> lines;
  for (std::int32_t i = 0; i < count; ++i) {
    auto line = ReadObjectAs<TLine>(Stream, Context);
    if (!line) throw EReadError(kDamagedStreamText);
    line->Parent = this;
    lines.push_back(std::move(line));
  }
  // Replaced only after every line has been read, so an error midway keeps the former lines, while
  // Angle, Spacing and Shift already hold the new values.
  lines_ = std::move(lines);
}

void TFillPattern::Store(TStream& Stream, std::int32_t Context) const {
  TGraphicObject::Store(Stream, Context);
  // The order of the writes from here on must match the reads in Load.
  WriteVersion(Stream, 0);
  WriteDouble(Stream, Angle);
  WriteVarLength(Stream, Spacing);
  WriteVarLength(Stream, Shift);
  WriteInteger(Stream, Count());
  for (const auto& line : lines_) WriteObject(Stream, line.get(), Context);
}

TFill::TFill(std::vector<std::unique_ptr<TFillPattern>> Patterns) : patterns_(std::move(Patterns)) {
  for (auto& p : patterns_) p->Parent = this;
}

TFillPattern* TFill::GetPattern(std::int32_t Index) const {
  return Index >= 0 && Index < Count() ? patterns_[static_cast<std::size_t>(Index)].get() : nullptr;
}

void TFill::Prepare(TWorld& World) {
  for (auto& p : patterns_) p->Prepare(World);
}

void TFill::Paint(TWorld& World, std::span<const TXYPt> Points, TLineList* List) {
  for (auto& p : patterns_) p->Paint(World, Points, List);
}

void TFill::Load(TStream& Stream, std::int32_t Context) {
  TGraphicObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  const std::int32_t count = ReadInteger(Stream);
  if (count < 0 || count > BytesLeft(Stream)) throw EReadError(kDamagedStreamText);
  std::vector<std::unique_ptr<TFillPattern>> patterns;
  for (std::int32_t i = 0; i < count; ++i) {
    auto p = ReadObjectAs<TFillPattern>(Stream, Context);
    if (!p) throw EReadError(kDamagedStreamText);
    p->Parent = this;
    patterns.push_back(std::move(p));
  }
  // As with a pattern's lines, the old patterns stay until the whole list has been read.
  patterns_ = std::move(patterns);
}

void TFill::Store(TStream& Stream, std::int32_t Context) const {
  TGraphicObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Count());
  for (const auto& p : patterns_) WriteObject(Stream, p.get(), Context);
}

void VGLFillInit() {
  RegisterPersistentClasses({TFillPattern::StaticClass(), TFill::StaticClass()});
  GraphicsRandom().seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
}

void RegisterVGLFillUnit() { RegisterUnitProcs(VGLFillInit, nullptr, "VGLFill"); }

}  // namespace velt
