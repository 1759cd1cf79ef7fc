// The plate drawings' hatches and line styles: the angle (degrees on the table, radians in the
// fill), the spacing in millimetres on paper, the pen of the rows and the steps of the patterns,
// where painted rows fall, and the program's text fonts.

#include "DS_Styles.h"

#include "GraphicsTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace velt::plate {
namespace {

struct THatch {
  double Degrees;
  double SpacingMM;
  std::int32_t LineKind;  // 0 solid, 1 dashed, 7 user pattern
};

std::vector<THatch> Hatches(const TFill& Fill) {
  std::vector<THatch> out;
  for (std::int32_t i = 0; i < Fill.Count(); ++i) {
    const TFillPattern* p = Fill.GetPattern(i);
    EXPECT_EQ(p->Count(), 1);
    EXPECT_EQ(p->Spacing.Kind, 0);
    EXPECT_EQ(p->Spacing.Length.Units, unMM);
    EXPECT_EQ(p->Shift.Length.Value, 0);
    out.push_back({p->Angle * 180 / std::numbers::pi, p->Spacing.Length.Value, p->GetLine(0)->Style().Kind});
  }
  return out;
}

void ExpectHatches(const TFill& Fill, const std::vector<THatch>& Expected, const std::string& Name) {
  const std::vector<THatch> got = Hatches(Fill);
  ASSERT_EQ(got.size(), Expected.size()) << Name;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].Degrees, Expected[i].Degrees, 1e-9) << Name << " " << i;
    EXPECT_NEAR(got[i].SpacingMM, Expected[i].SpacingMM, 1e-12) << Name << " " << i;
    EXPECT_EQ(got[i].LineKind, Expected[i].LineKind) << Name << " " << i;
  }
}

TEST(PlateStyles, FillsHaveTheirAnglesSpacingsAndPens) {
  struct TCase {
    std::string Name;
    std::function<std::unique_ptr<TFill>()> Make;
    std::vector<THatch> Hatches;
  } cases[] = {
      {"SubsoilFill", SubsoilFill, {{0, 4, 7}}},
      {"Hatch90", Hatch90, {{90, 3, 0}}},
      {"Hatch135", Hatch135, {{135, 3, 0}}},
      {"Hatch0", Hatch0, {{0, 3, 0}}},
      {"Hatch90Dashed", Hatch90Dashed, {{90, 2, 1}}},
      {"CrossHatch4", CrossHatch4, {{0, 4, 0}, {90, 4, 0}}},
      {"Hatch45Wide", Hatch45Wide, {{45, 4, 0}}},
      {"Hatch135Wide", Hatch135Wide, {{135, 4, 0}}},
      {"DiagonalCross1", DiagonalCross1, {{45, 1, 0}, {135, 1, 0}}},
  };
  for (const TCase& c : cases) ExpectHatches(*c.Make(), c.Hatches, c.Name);
}

TEST(PlateStyles, ValueCrossHatchGradesSpacingAndAngle) {
  // From Min to Max the spacing runs 0.3 to 1.8 mm and the angle 0 to 45 degrees; half way it is
  // 1.05 mm at 22.5 degrees; Max = Min gives 1 mm at 0 degrees.
  ExpectHatches(*ValueCrossHatchFill(10, 2, 2), {{0, 0.3, 0}, {90, 0.3, 0}}, "Min");
  ExpectHatches(*ValueCrossHatchFill(10, 2, 10), {{45, 1.8, 0}, {135, 1.8, 0}}, "Max");
  ExpectHatches(*ValueCrossHatchFill(10, 2, 6), {{22.5, 1.05, 0}, {112.5, 1.05, 0}}, "Mid");
  ExpectHatches(*ValueCrossHatchFill(4, 4, 4), {{0, 1, 0}, {90, 1, 0}}, "Flat");
}

struct TStep {
  std::int32_t Kind;
  double X, Y;
};

void ExpectSteps(const TLineStyle& Style, const std::vector<TStep>& Steps, const std::string& Name) {
  EXPECT_EQ(Style.Kind, 7) << Name;
  ASSERT_EQ(Style.Segments.size(), Steps.size()) << Name;
  for (std::size_t i = 0; i < Steps.size(); ++i) {
    const TPatternSegment& s = Style.Segments[i];
    EXPECT_EQ(s.Kind, Steps[i].Kind) << Name << " " << i;
    EXPECT_EQ(s.Offset, (TUnitsPt{TXYPt{Steps[i].X, Steps[i].Y}, unMM})) << Name << " " << i;
  }
}

TEST(PlateStyles, PatternedLinesRepeatTheirSteps) {
  ExpectSteps(LineStyleA()->Style(), {{2, 1, 1}, {3, 0, -2}, {2, 4, 1}}, "A");
  ExpectSteps(LineStyleB()->Style(), {{3, 1, 1}, {3, 1, 0}, {3, 2, -2}, {3, 1, 0}, {3, 1, 1}}, "B");
  ExpectSteps(SubsoilFill()->GetPattern(0)->GetLine(0)->Style(),
              {{3, 4, 0}, {2, 0, -2}, {3, 0, -1.5}, {2, -1, 0}, {3, 2, 0}, {2, 3, 1.5}}, "subsoil");
}

}  // namespace
}  // namespace velt::plate

namespace velt::plate {
namespace {

TEST(PlateStyles, TheEightTextFontsStartWithTheirHeights) {
  struct TCase {
    TPlateFont Which;
    double HeightMM;
    bool Bold;
  } cases[] = {
      {TPlateFont::ModelScreen, 4.0, false},   {TPlateFont::ModelPrinter, 3.0, false},
      {TPlateFont::MeshScreen, 3.0, false},    {TPlateFont::MeshPrinter, 2.0, false},
      {TPlateFont::PaletteScreen, 3.5, true},  {TPlateFont::PalettePrinter, 3.0, true},
      {TPlateFont::ResultsScreen, 3.5, false}, {TPlateFont::ResultsPrinter, 3.0, false},
  };
  for (const TCase& c : cases) {
    const TTextFont& f = PlateFont(c.Which);
    EXPECT_EQ(f.Name, "Arial");
    EXPECT_EQ(f.Charset, 238);
    EXPECT_EQ(f.Height, UnitsValue(unMM, c.HeightMM));
    EXPECT_EQ(f.Width.Value, 0);
    EXPECT_EQ(f.Color, clWhite);
    EXPECT_EQ(f.Style, c.Bold ? 1 : 0);
  }
  // The records are the program's own: a height set by the options stays for every later user.
  PlateFont(TPlateFont::MeshPrinter).Height = UnitsValue(unMM, 2.5);
  EXPECT_EQ(PlateFont(TPlateFont::MeshPrinter).Height, UnitsValue(unMM, 2.5));
  EXPECT_EQ(PlateFont(TPlateFont::MeshScreen).Height, UnitsValue(unMM, 3.0));
  PlateFont(TPlateFont::MeshPrinter).Height = UnitsValue(unMM, 2.0);
}

}  // namespace
}  // namespace velt::plate


namespace velt::plate {
namespace {

// At 254 dpi with one world unit a pixel, a millimetre on paper is 10 world units.
std::vector<TLineStroke> Strokes(TFill& Fill) {
  test::ImageWorld w(201, 201);
  w.PixelMapping();
  Fill.Prepare(*w.world);
  TLineList list(*w.world);
  const TXYPt area[] = {{1, 1}, {99, 1}, {99, 99}, {1, 99}};
  Fill.Paint(*w.world, area, &list);
  std::vector<TLineStroke> out;
  for (std::int32_t i = 0; i < list.Count(); ++i) out.push_back(list.Item(i));
  return out;
}

TEST(PlateStyles, HatchesLieOnPaperMillimetres) {
  // Hatch90: rows across x every 3 mm (30 units) from the origin, so at x = 30, 60 and 90.
  auto vertical = Hatch90();
  std::vector<double> xs;
  for (const TLineStroke& s : Strokes(*vertical)) {
    EXPECT_NEAR(s.From.X, s.To.X, 1e-9);
    if (xs.empty() || std::abs(xs.back() - s.From.X) > 1e-9) xs.push_back(s.From.X);
  }
  ASSERT_EQ(xs.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(std::abs(xs[i]), 30.0 * (i + 1), 1e-9) << i;

  // The subsoil pattern advances along its rows and leaves marks in the area.
  auto subsoil = SubsoilFill();
  EXPECT_FALSE(Strokes(*subsoil).empty());
}

}  // namespace
}  // namespace velt::plate
