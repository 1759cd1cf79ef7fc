/*
 * Builds the fills and line styles of the plate drawings from a few shared helpers. PatternStyle
 * or PlainStyle makes a line style, Hatch turns it into one family of parallel rows, and a fill
 * gathers one or more of these families. Fonts work differently: PlateFont hands out references to
 * one table that the whole program shares.
 */
#include "DS_Styles.h"

#include "DS_Const.h"

#include <array>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

namespace velt::plate {
namespace {

struct TStep {
  std::int32_t Kind;  // 2 move, 3 draw while moving
  double X, Y;        // mm
};

TLineStyle PatternStyle(std::initializer_list<TStep> Steps) {
  std::vector<TPatternSegment> segments(Steps.size());
  std::size_t i = 0;
  for (const TStep& step : Steps) {
    const TUnitsPt offset{TXYPt{step.X, step.Y}, unMM};
    if (step.Kind == 3) InitSegmentKind3(offset, segments[i]);
    else InitSegmentKind2(offset, segments[i]);
    ++i;
  }
  TLineStyle style;
  InitPatternLineStyle(segments, style);
  return style;
}

TLineStyle PlainStyle(std::int32_t Kind) {
  TLineStyle style;
  InitLineStyle(Kind, style);
  return style;
}

std::unique_ptr<TFillPattern> Hatch(double Degrees, double SpacingMM, TLineStyle Style) {
  TVarLength spacing;
  FixedVarLength(UnitsValue(unMM, SpacingMM), spacing);
  TVarLength shift;
  FixedVarLength(UnitsValue(unMM, 0), shift);
  std::vector<std::unique_ptr<TLine>> lines;
  lines.push_back(std::make_unique<TLine>(std::move(Style)));
  // Angles come in degrees and the pattern takes radians: 90 / 180 * pi is 1.571.
  return std::make_unique<TFillPattern>(spacing, Degrees / 180 * std::numbers::pi, shift, std::move(lines));
}

// A fill of plain rows at each of the angles, SpacingMM apart.
std::unique_ptr<TFill> PlainFill(std::initializer_list<double> Degrees, double SpacingMM, std::int32_t Kind = 0) {
  std::vector<std::unique_ptr<TFillPattern>> patterns;
  for (double angle : Degrees) patterns.push_back(Hatch(angle, SpacingMM, PlainStyle(Kind)));
  return std::make_unique<TFill>(std::move(patterns));
}

}  // namespace

std::unique_ptr<TLine> LineStyleA() {
  // Steps are offsets from the previous point: up to (1, 1), a stroke down to (1, -1), then on to
  // (5, 0). This gives a 2 mm tick every 5 mm.
  return std::make_unique<TLine>(PatternStyle({{2, 1, 1}, {3, 0, -2}, {2, 4, 1}}));
}

std::unique_ptr<TLine> LineStyleB() {
  // The same reckoning runs (1, 1), (2, 1), (4, -1), (5, -1), (6, 0): an unbroken wave that is
  // back at its base line after 6 mm.
  return std::make_unique<TLine>(PatternStyle({{3, 1, 1}, {3, 1, 0}, {3, 2, -2}, {3, 1, 0}, {3, 1, 1}}));
}

std::unique_ptr<TFill> SubsoilFill() {
  std::vector<std::unique_ptr<TFillPattern>> patterns;
  patterns.push_back(
      Hatch(0, 4, PatternStyle({{3, 4, 0}, {2, 0, -2}, {3, 0, -1.5}, {2, -1, 0}, {3, 2, 0}, {2, 3, 1.5}})));
  return std::make_unique<TFill>(std::move(patterns));
}

std::unique_ptr<TFill> Hatch90() { return PlainFill({90}, 3); }
std::unique_ptr<TFill> Hatch135() { return PlainFill({135}, 3); }
std::unique_ptr<TFill> Hatch0() { return PlainFill({0}, 3); }
// The last argument is the line kind, 1 in place of the default 0.
std::unique_ptr<TFill> Hatch90Dashed() { return PlainFill({90}, 2, 1); }
std::unique_ptr<TFill> CrossHatch4() { return PlainFill({0, 90}, 4); }
std::unique_ptr<TFill> Hatch45Wide() { return PlainFill({45}, 4); }
std::unique_ptr<TFill> Hatch135Wide() { return PlainFill({135}, 4); }
std::unique_ptr<TFill> DiagonalCross1() { return PlainFill({45, 135}, 1); }

std::unique_ptr<TFill> ValueCrossHatchFill(double Max, double Min, double Value) {
  return ValueHatchFill(ValueCrossHatch(Max, Min, Value));
}

std::unique_ptr<TFill> ValueHatchFill(const TValueHatch& Hatch) {
  // The second family stands square to the first: angle 30 gives rows at 30 and 120.
  return PlainFill({Hatch.Angle, Hatch.Angle + 90}, Hatch.Spacing);
}

TTextFont& PlateFont(TPlateFont Which) {
  // Built on the first call and then kept. Callers get the entry itself, so a changed height or
  // colour holds for later users of the same font.
  static std::array<TTextFont, 8> fonts = [] {
    constexpr double kHeights[8] = {4.0, 3.0, 3.0, 2.0, 3.5, 3.0, 3.5, 3.0};
    constexpr std::uint8_t kEastEurope = 238, kBold = 1;
    std::array<TTextFont, 8> made;
    for (std::size_t i = 0; i < made.size(); ++i) {
      const bool palette = i == static_cast<std::size_t>(TPlateFont::PaletteScreen) ||
                           i == static_cast<std::size_t>(TPlateFont::PalettePrinter);
      made[i] = MakeTextFont("Arial", kEastEurope, palette ? kBold : 0, UnitsValue(unMM, kHeights[i]),
                             UnitsValue(unMM, 0), clWhite);
    }
    return made;
  }();
  return fonts[static_cast<std::size_t>(Which)];
}

}  // namespace velt::plate
