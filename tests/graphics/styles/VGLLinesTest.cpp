// Line styles: the repetitions of a user pattern along a line and their phase, the mirrored
// pattern of a downward world, the stroke list's circles and its cut to an area with a hole, and
// the style's stream form against bytes written out from the layout.

#include "ByteFixture.h"
#include "GraphicsTestUtil.h"
#include "VGLLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velt {
namespace {

using test::ImageWorld;

// A tick across the line every 5 mm: move (1, 1), draw (0, -2), move (4, 1).
TLineStyle TickStyle() {
  std::vector<TPatternSegment> segs(3);
  InitSegmentKind2(UnitsPt(TXYPt{1, 1}, unMM), segs[0]);
  InitSegmentKind3(UnitsPt(TXYPt{0, -2}, unMM), segs[1]);
  InitSegmentKind2(UnitsPt(TXYPt{4, 1}, unMM), segs[2]);
  TLineStyle style;
  InitPatternLineStyle(segs, style);
  return style;
}

// A world where one paper millimetre is one world unit.
struct MMWorld : ImageWorld {
  MMWorld(int AxisModeA = 0) : ImageWorld(101, 101) { world->SetMapping(TXYPt{0, 0}, 1, AxisModeA, 0); }
};

std::vector<double> TickPositions(TWorld& World, double Offset) {
  TLine line(TickStyle());
  line.Prepare(World);
  TLineList list(World);
  line.DrawSegment(World, TXYPt{0, 0}, TXYPt{20, 0}, Offset, &list);
  std::vector<double> xs;
  for (std::int32_t i = 0; i < list.Count(); ++i) xs.push_back(list.Item(i).From.X);
  return xs;
}

TEST(LineStyle, TickPatternRepeatsAtItsPhases) {
  MMWorld w;
  TLine line(TickStyle());
  line.Prepare(*w.world);
  EXPECT_NEAR(line.SegmentInfo().PatternLength, 5, 1e-12);
  // Repetitions at 0, 5, 10, 15 put ticks at 1, 6, 11, 16.
  const std::vector<double> at0 = TickPositions(*w.world, 0);
  ASSERT_EQ(at0.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(at0[i], 1 + 5.0 * i, 1e-9);
  // Offset 2.5: repetitions at -2.5, 2.5, ..., 17.5; the first tick lies before the start.
  const std::vector<double> at25 = TickPositions(*w.world, 2.5);
  ASSERT_EQ(at25.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(at25[i], -1.5 + 5.0 * i, 1e-9);
}

TEST(LineStyle, DownwardWorldMirrorsThePattern) {
  MMWorld up(0), down(1);
  for (auto* w : {&up, &down}) {
    std::vector<TPatternSegment> segs(2);
    segs[0].Kind = 4;  // a dot at (0, 1)
    InitSegmentKind2(UnitsPt(TXYPt{0, 1}, unMM), segs[1]);
    std::swap(segs[0], segs[1]);
    std::vector<TPatternSegment> all = segs;
    TPatternSegment advance;
    InitSegmentKind2(UnitsPt(TXYPt{5, -1}, unMM), advance);
    all.push_back(advance);
    TLineStyle style;
    InitPatternLineStyle(all, style);
    TLine line(style);
    line.Prepare(*w->world);
    TLineList list(*w->world);
    line.DrawSegment(*w->world, TXYPt{0, 0}, TXYPt{4, 0}, 0, &list);
    ASSERT_GE(list.Count(), 1);
    EXPECT_NEAR(list.Item(0).From.Y, w == &up ? 1 : -1, 1e-12);
  }
}

TEST(LineStyle, PatternThatDoesNotAdvanceIsRefused) {
  MMWorld w;
  std::vector<TPatternSegment> segs(1);
  segs[0].Kind = 0;
  TLineStyle style;
  InitPatternLineStyle(segs, style);
  TLine line(style);
  line.Prepare(*w.world);
  EXPECT_EQ(line.SegmentInfo().PatternLength, 0);
  EXPECT_THROW(line.DrawSegment(*w.world, TXYPt{0, 0}, TXYPt{1, 0}, 0, nullptr), EVGLException);
}

// A pattern along a segment read from a damaged file: of no finite length it draws nothing; far
// longer than the pattern can repeat visibly it draws one solid stroke; either way it ends.
TEST(LineStyle, PatternOverANonFiniteOrHugeLengthEndsAtOnce) {
  MMWorld w;
  TLine line(TickStyle());
  line.Attr = MakeGraphicAttr(UnitsValue(unMM, 0.5), clRed);
  line.Prepare(*w.world);
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  for (const TXYPt end : {TXYPt{inf, 0}, TXYPt{nan, 1}, TXYPt{0, -inf}}) {
    TLineList list(*w.world);
    line.DrawSegment(*w.world, TXYPt{0, 0}, end, 0, &list);
    EXPECT_EQ(list.Count(), 0);
  }
  TLineList list(*w.world);
  line.DrawSegment(*w.world, TXYPt{0, 0}, TXYPt{2147483647.0, 0}, 0, &list);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Item(0).To.X, 2147483647.0);
  EXPECT_EQ(list.Item(0).PenColor, clRed);
  // 10^4 repetitions are still drawn as the pattern: a tick each.
  TLineList ticks(*w.world);
  line.DrawSegment(*w.world, TXYPt{0, 0}, TXYPt{5e4, 0}, 0, &ticks);
  EXPECT_EQ(ticks.Count(), 10000);
  EXPECT_EQ(w.world->GetPenColor(), clBlack);
}

TEST(LineStyle, PlainStyleDrawsOneLineWithItsAttributes) {
  MMWorld w;
  TLineStyle dash;
  InitLineStyle(psDash, dash);
  TLine line(dash);
  line.Attr = MakeGraphicAttr(UnitsValue(unMM, 0.5), clRed);
  line.Prepare(*w.world);
  EXPECT_NEAR(line.SegmentInfo().MinY, -0.5, 1e-12);
  TLineList list(*w.world);
  line.DrawSegment(*w.world, TXYPt{0, 0}, TXYPt{3, 4}, 0, &list);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Item(0).PenStyle, psDash);
  EXPECT_EQ(list.Item(0).PenColor, clRed);
  EXPECT_NEAR(list.Item(0).PenWidth, 0.5, 1e-12);
  EXPECT_EQ(w.world->GetPenColor(), clBlack);  // the world's own pen is back
}

TEST(LineList, CircleChordsFollowThePaperTolerance) {
  MMWorld w;
  TLineList small(*w.world), large(*w.world);
  small.AddCircle(dfPen, TXYPt{0, 0}, 1);
  EXPECT_EQ(small.Count(), 8);
  large.AddCircle(dfPen, TXYPt{0, 0}, 50);
  // step = 2 acos(49.9 / 50) = 0.1265; trunc(2 pi / step + 1) = 50 chords.
  EXPECT_EQ(large.Count(), 50);
}

TEST(LineList, StrokeCrossingASquareWithAHoleDrawsTwoPieces) {
  MMWorld w;
  TLineList list(*w.world);
  list.AddLine(TXYPt{-5, 5}, TXYPt{15, 5});
  const TXYPtList area(std::vector<TXYPt>{{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  const TXYPtList hole(std::vector<TXYPt>{{4, 4}, {6, 4}, {6, 6}, {4, 6}});
  const TXYPtList* holes[] = {&hole};
  // Record what the list strokes: a world in extent mode collects the ends of each stroke it draws.
  w.world->BeginExtent();
  list.DrawWithHoles(area, holes);
  const std::unique_ptr<TXYExtent> e = w.world->EndExtent();
  ASSERT_EQ(e->GetCount(), 4);
  const double expected[] = {0, 4, 6, 10};
  for (int i = 0; i < 4; ++i) {
    TXYExtentItem item;
    e->GetItem(i, item);
    EXPECT_NEAR(item.World.X, expected[i], 1e-9);
    EXPECT_NEAR(item.World.Y, 5, 1e-9);
  }
}

TEST(LineStyle, StreamFormMatchesTheLayoutAndReadsBack) {
  std::vector<TPatternSegment> segs(3);
  segs[0].Kind = 0;
  segs[0].UseObjectWidth = true;
  segs[0].Width = UnitsValue(unMM, 0.3);
  InitSegmentKind3(UnitsPt(TXYPt{2, 0}, unMM), segs[1]);
  segs[2].Kind = 7;
  segs[2].Radius = UnitsValue(unMM, 0.5);
  segs[2].Scatter = TVarLength{1, UnitsValue(unMM, 0.1), UnitsValue(unCM, 0.2)};
  TLineStyle style;
  InitPatternLineStyle(segs, style);
  const TLine line(style);
  TMemoryStream stream;
  WriteObject(stream, &line, 0);
  Bytes expected;
  expected.str("TLine").i32(0).i32(0).i32(0).u8(7).i32(3);
  expected.u8(0).i32(1).f64(0.3).i32(unMM);
  expected.u8(3).f64(2).f64(0).i32(unMM);
  expected.u8(7).f64(0.5).i32(unMM).i32(1).f64(0.1).i32(unMM).f64(0.2).i32(unCM);
  ASSERT_EQ(stream.GetSize(), static_cast<std::int64_t>(expected.data.size()));
  EXPECT_EQ(0, std::memcmp(stream.Memory(), expected.data.data(), expected.data.size()));
  VGLLinesInit();
  stream.SetPosition(0);
  const auto back = ReadObjectAs<TLine>(stream, 0);
  ASSERT_EQ(back->Style().Segments.size(), 3u);
  EXPECT_EQ(back->Style().Kind, 7);
  EXPECT_TRUE(back->Style().Segments[0].UseObjectWidth);
  EXPECT_EQ(back->Style().Segments[1].Offset.Pt.X, 2);
  EXPECT_EQ(back->Style().Segments[2].Scatter.MaxLength, UnitsValue(unCM, 0.2));
  EXPECT_TRUE(back->Attr.Inherited);
  EXPECT_EQ(back->Parent, nullptr);
}

TEST(LineStyle, SegmentOfAKindWithoutPayloadKeepsZeroFields) {
  Bytes b;
  b.u8(4);
  TMemoryStream stream;
  Fill(stream, b);
  const TPatternSegment s = ReadLineSegment(stream);
  EXPECT_EQ(s.Kind, 4);
  EXPECT_EQ(s.Radius.Value, 0);
  EXPECT_EQ(s.Scatter.Kind, 0);
  EXPECT_EQ(s.Scatter.Length.Value, 0);
  EXPECT_EQ(stream.GetPosition(), 1);
}

TEST(LineStyle, NewerVersionIsRefused) {
  Bytes b;
  b.str("TLine").i32(0).i32(0).i32(1).u8(0);
  TMemoryStream stream;
  Fill(stream, b);
  VGLLinesInit();
  EXPECT_THROW(ReadObject(stream, 0), EVeltNovejsiVerzeDat);
}

}  // namespace
}  // namespace velt
