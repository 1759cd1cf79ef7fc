// Fills: where the rows of a fixed hatch fall and which line each row takes, the spacing that
// cannot advance, and the stream forms of patterns and fills against bytes from the layout.

#include "ByteFixture.h"
#include "GraphicsTestUtil.h"
#include "VGLFill.h"

#include <gtest/gtest.h>

namespace velt {
namespace {

using test::ImageWorld;

// Three plain lines told apart by their colours; rows 1.0 apart at angle 0.
std::unique_ptr<TFillPattern> ThreeLinePattern(double Spacing) {
  // The lines differ in nothing but colour, so the pen colour of a painted row tells which line it
  // took. Spacing and Shift are fixed lengths in world units, which lets the tests work out row
  // positions directly in world Y.
  std::vector<std::unique_ptr<TLine>> lines;
  for (const TColor c : {clRed, clLime, clBlue}) {
    TLineStyle solid;
    InitLineStyle(0, solid);
    auto line = std::make_unique<TLine>(solid);
    line->Attr = MakeGraphicAttr(UnitsValue(unWorld, 0), c);
    lines.push_back(std::move(line));
  }
  TVarLength spacing, shift;
  FixedVarLength(UnitsValue(unWorld, Spacing), spacing);
  FixedVarLength(UnitsValue(unWorld, 0), shift);
  return std::make_unique<TFillPattern>(spacing, 0, shift, std::move(lines));
}

struct Row {
  double Y;
  TColor Color;
};

// Paints into a line list instead of a device and reads the rows back from it. The area is a
// rectangle 4 wide between Y1 and Y2. From.Y stands for the height of the whole row only while the
// pattern's angle is 0, so a rotated pattern can't be checked through this helper. Prepare comes
// before Paint, as it does wherever a pattern is painted here.
std::vector<Row> Rows(TWorld& World, TFillPattern& Pattern, double Y1, double Y2) {
  Pattern.Prepare(World);
  TLineList list(World);
  const TXYPt area[] = {{0, Y1}, {4, Y1}, {4, Y2}, {0, Y2}};
  Pattern.Paint(World, area, &list);
  std::vector<Row> rows;
  for (std::int32_t i = 0; i < list.Count(); ++i) rows.push_back(Row{list.Item(i).From.Y, list.Item(i).PenColor});
  return rows;
}

TEST(FillPattern, FixedRowsSitOnMultiplesOfTheSpacingAndCycleTheLines) {
  ImageWorld w(101, 101);
  auto pattern = ThreeLinePattern(1.0);
  // Y from 2 to 5: k0 = floor(2 / 1) + 1 = 3; rows 3, 4, 5 with lines 0, 1, 2.
  const std::vector<Row> rows = Rows(*w.world, *pattern, 2.0, 5.0);
  ASSERT_EQ(rows.size(), 3u);
  const double ys[] = {3, 4, 5};
  const TColor colours[] = {clRed, clLime, clBlue};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(rows[i].Y, ys[i], 1e-12);
    EXPECT_EQ(rows[i].Color, colours[i]);
  }
  // Row -1 takes line (-1 mod 3) = 2.
  const std::vector<Row> below = Rows(*w.world, *pattern, -1.5, -0.5);
  // floor(-1.5 / 1) + 1 = -1 is the first row, and the next one, 0, already lies above -0.5.
  ASSERT_EQ(below.size(), 1u);
  EXPECT_NEAR(below[0].Y, -1, 1e-12);
  // In C++ -1 % 3 is -1, so the row number has to be brought into 0..2 before it can pick a line.
  EXPECT_EQ(below[0].Color, clBlue);
}

TEST(FillPattern, ZeroSpacingOrNoLinesDrawsNothing) {
  ImageWorld w(101, 101);
  // A step of 0 would never carry the row past the upper edge, so painting must give up before it
  // starts stepping.
  auto pattern = ThreeLinePattern(0);
  EXPECT_TRUE(Rows(*w.world, *pattern, 0, 5).empty());
  TFillPattern empty;
  EXPECT_TRUE(Rows(*w.world, empty, 0, 5).empty());
  // An index beyond the last line yields null instead of throwing: index 0 with no lines, index 3
  // with three.
  EXPECT_EQ(empty.GetLine(0), nullptr);
  EXPECT_EQ(pattern->GetLine(3), nullptr);
  EXPECT_NE(pattern->GetLine(2), nullptr);
}

TEST(FillPattern, RandomSpacingStaysInTheRangeAndEnds) {
  ImageWorld w(101, 101);
  auto pattern = ThreeLinePattern(1.0);
  // With 1 as the first member the length is drawn between the two that follow, here 0.5 to 1.5.
  // Nothing here fixes the random sequence, so the test checks bounds and not exact positions.
  pattern->Spacing = TVarLength{1, UnitsValue(unWorld, 0.5), UnitsValue(unWorld, 1.5)};
  pattern->Shift = TVarLength{1, UnitsValue(unWorld, 0), UnitsValue(unWorld, 2)};
  const std::vector<Row> rows = Rows(*w.world, *pattern, 0, 20);
  // 20 / 1.5 gives 13 whole steps; asking for 10 leaves room for a first row that starts late. At
  // the other end, 20 / 0.5 = 40 gaps make 41 rows when both edges carry one.
  ASSERT_GE(rows.size(), 10u);  // at most 1.5 apart over 20
  ASSERT_LE(rows.size(), 41u);  // at least 0.5 apart
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_GE(rows[i].Y, 0);
    EXPECT_LE(rows[i].Y, 20);
    if (i > 0) {
      // The tolerance absorbs the rounding in the difference of two row positions.
      EXPECT_GE(rows[i].Y - rows[i - 1].Y, 0.5 - 1e-12);
    }
  }
}

// With world Y downward the angle is mirrored, so the hatch looks the same on the device.
TEST(FillPattern, DownwardWorldMirrorsTheAngle) {
  for (const int axisA : {0, 1}) {
    ImageWorld w(101, 101);
    w.world->SetMapping(TXYPt{0, 0}, 1, axisA, 0);
    auto pattern = ThreeLinePattern(1.0);
    pattern->Angle = M_PI / 4;
    pattern->Prepare(*w.world);
    TLineList list(*w.world);
    const TXYPt area[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    pattern->Paint(*w.world, area, &list);
    ASSERT_GT(list.Count(), 0);
    const TLineStroke& s = list.Item(0);
    // Directions are compared in pixels because the two worlds may disagree on the sign of Y. The
    // product below doesn't depend on which end of the stroke comes first: steps of (10, -10) and
    // (-10, 10) both give -100.
    const TPoint a = w.world->WorldToPixel(s.From), b = w.world->WorldToPixel(s.To);
    // On the device (y downward) the rows rise to the right in both worlds.
    EXPECT_LT((b.Y - a.Y) * (b.X - a.X), 0) << axisA;
  }
}

TEST(FillPattern, LinesInheritFromTheFillAbove) {
  std::vector<std::unique_ptr<TLine>> lines;
  TLineStyle solid;
  InitLineStyle(0, solid);
  // Neither this line nor its pattern is given an Attr, so the size and colour have to come from
  // the fill two levels up.
  lines.push_back(std::make_unique<TLine>(solid));
  TVarLength spacing;
  FixedVarLength(UnitsValue(unMM, 1), spacing);
  std::vector<std::unique_ptr<TFillPattern>> patterns;
  patterns.push_back(std::make_unique<TFillPattern>(spacing, 0, TVarLength{}, std::move(lines)));
  // Taken before the vector is moved into the fill. Moving a unique_ptr leaves the object at its
  // address, so the pointer stays good as long as the fill lives.
  TFillPattern* pattern = patterns.back().get();
  TFill fill(std::move(patterns));
  fill.Attr = MakeGraphicAttr(UnitsValue(unMM, 0.7), clRed);
  const TGraphicAttr a = pattern->GetLine(0)->GetAttr();
  // The answer is the resolved attribute, no longer marked as inherited.
  EXPECT_FALSE(a.Inherited);
  EXPECT_EQ(a.Size, UnitsValue(unMM, 0.7));
  EXPECT_EQ(a.Color, clRed);
  // With no parent to ask, the search ends in a default of 0 mm and black.
  TFillPattern orphan;
  EXPECT_EQ(orphan.GetAttr().Size, UnitsValue(unMM, 0));
  EXPECT_EQ(orphan.GetAttr().Color, clBlack);
}

TEST(Fill, StreamFormMatchesTheLayoutAndReadsBack) {
  std::vector<std::unique_ptr<TLine>> lines;
  TLineStyle dot;
  InitLineStyle(psDot, dot);
  lines.push_back(std::make_unique<TLine>(dot));
  const TVarLength spacing{0, UnitsValue(unMM, 2), UnitsValue(unMM, 0)};
  // Kind, values and units all differ from those of the spacing, so swapped fields would show up
  // in the bytes.
  const TVarLength shift{1, UnitsValue(unWorld, 0.5), UnitsValue(unCM, 1)};
  std::vector<std::unique_ptr<TFillPattern>> patterns;
  patterns.push_back(std::make_unique<TFillPattern>(spacing, 0.25, shift, std::move(lines)));
  const TFill fill(std::move(patterns));
  TMemoryStream stream;
  WriteObject(stream, &fill, 0);
  Bytes expected;
  // The last number is the count of patterns, and their records follow nested inside the fill's.
  expected.str("TFill").i32(0).i32(0).i32(0).i32(1);
  expected.str("TFillPattern").i32(0).i32(0).i32(0).f64(0.25);
  // A variable length is its kind, then two lengths, each written as a value followed by its unit.
  expected.i32(0).f64(2).i32(unMM).f64(0).i32(unMM);
  expected.i32(1).f64(0.5).i32(unWorld).f64(1).i32(unCM);
  expected.i32(1).str("TLine").i32(0).i32(0).i32(0).u8(psDot);
  // The sizes must agree first, or memcmp could read past the end of the shorter buffer.
  ASSERT_EQ(stream.GetSize(), static_cast<std::int64_t>(expected.data.size()));
  EXPECT_EQ(0, std::memcmp(stream.Memory(), expected.data.data(), expected.data.size()));
  VGLLinesInit();
  VGLFillInit();
  stream.SetPosition(0);
  const auto back = ReadObjectAs<TFill>(stream, 0);
  ASSERT_EQ(back->Count(), 1);
  const TFillPattern* p = back->GetPattern(0);
  EXPECT_EQ(p->Angle, 0.25);
  EXPECT_EQ(p->Shift.MaxLength, UnitsValue(unCM, 1));
  EXPECT_EQ(p->Spacing.Length, UnitsValue(unMM, 2));
  ASSERT_EQ(p->Count(), 1);
  EXPECT_EQ(p->GetLine(0)->Style().Kind, psDot);
  // Parent links must lead to the newly read objects, since attributes are inherited through them.
  EXPECT_EQ(p->GetLine(0)->Parent, p);
  EXPECT_EQ(p->Parent, back.get());
}

TEST(Fill, DamagedCountsAreRefused) {
  Bytes b;
  // Promises a million patterns and then ends, so the read has to fail with an exception and not
  // return a partly filled object.
  b.str("TFill").i32(0).i32(0).i32(0).i32(1000000);
  TMemoryStream stream;
  Fill(stream, b);
  VGLFillInit();
  EXPECT_THROW(ReadObject(stream, 0), EReadError);
}

}  // namespace
}  // namespace velt
