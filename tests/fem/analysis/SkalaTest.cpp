// The colour scale: levels from the range, anchor colours spread in proportion to the values,
// the one-colour fallback, the sentinels, the legend's layout and the stored form.

#include "YMSkala.h"
#include "../model/ModelTestSupport.h"

#include <gtest/gtest.h>

namespace {

using modeltest::Bytes;

constexpr std::int32_t Rgb(std::int32_t R, std::int32_t G, std::int32_t B) { return R | (G << 8) | (B << 16); }

TEST(SkalaTest, LevelModeSpreadsTheSixAnchorsInProportionToTheLevels) {
  TSkalaBarev scale(false);
  scale.Setup(12, 1.1, 0.0);
  ASSERT_TRUE(scale.Valid());
  // 12 levels over 0..1.1 step 0.1; anchors at indices round(j * 11 / 5) = 0, 2, 4, 7, 9, 11.
  ASSERT_EQ(scale.LevelCount(), 12);
  EXPECT_NEAR(scale.Level(11), 1.1, 1e-12);
  ASSERT_EQ(scale.ColourCount(), 12);
  std::vector<std::int32_t> indices;
  for (const TSkalaStop& s : scale.Stops()) indices.push_back(s.Index);
  EXPECT_EQ(indices, (std::vector<std::int32_t>{0, 2, 4, 7, 9, 11}));
  const auto& c = scale.Colours();
  EXPECT_EQ(c[0], Rgb(176, 0, 0));
  EXPECT_EQ(c[11], Rgb(0, 0, 255));
  EXPECT_EQ(c[2], Rgb(255, 0, 0));
  EXPECT_EQ(c[1], Rgb(216, 0, 0));    // halfway 176..255: 215.5 rounds to even
  EXPECT_EQ(c[5], Rgb(170, 229, 0));  // a third of the way from yellow to green (0, 176, 0)
  EXPECT_EQ(c[8], Rgb(0, 88, 88));    // halfway green to dark blue (0, 0, 176)
}

TEST(SkalaTest, BandModeColoursTheIntervalsAndLevelModeTheLevels) {
  for (bool band : {true, false}) {
    SCOPED_TRACE(band);
    TSkalaBarev scale(band);
    scale.Setup(12, 37.5, -2.25);
    ASSERT_TRUE(scale.Valid());
    ASSERT_TRUE(scale.LevelsIncreasing());
    EXPECT_EQ(scale.ColourCount(), scale.LevelCount() - (band ? 1 : 0));
    EXPECT_EQ(scale.Colours().front(), Rgb(176, 0, 0));
    EXPECT_EQ(scale.Colours().back(), Rgb(0, 0, 255));
    if (band) {
      // The covering levels reach the ends of the range.
      EXPECT_EQ(scale.Level(0), -2.25);
      EXPECT_EQ(scale.Level(scale.LevelCount() - 1), 37.5);
    } else {
      EXPECT_GE(scale.Level(0), -2.25);
      EXPECT_LE(scale.Level(scale.LevelCount() - 1), 37.5);
    }
  }
}

TEST(SkalaTest, TooFewLevelsOrAnchorsGiveTheOneColourScale) {
  struct Case {
    bool Band;
    std::int32_t Count;
    double Max, Min;
  };
  for (const Case& k : {Case{true, 12, 5.0, 5.0}, Case{true, 1, 10.0, 0.0}, Case{false, 0, 10.0, 0.0}}) {
    SCOPED_TRACE(k.Count);
    TSkalaBarev scale(k.Band);
    scale.Setup(k.Count, k.Max, k.Min);
    EXPECT_FALSE(scale.Valid());
    ASSERT_EQ(scale.LevelCount(), 1);
    EXPECT_EQ(scale.Level(0), k.Min);
    EXPECT_EQ(scale.Colours(), (std::vector<std::int32_t>{Rgb(255, 255, 255)}));
    ASSERT_EQ(scale.Stops().size(), 1u);
    EXPECT_EQ(scale.Stops()[0].Colour, Rgb(255, 255, 255));
  }
}

TEST(SkalaTest, UnorderedRangesAndBadIndicesRaiseInternalErrors) {
  TSkalaBarev band(true), level(false);
  EXPECT_THROW(band.Setup(12, 0.0, 1.0), EVeltException);
  EXPECT_THROW(level.Setup(12, 0.0, 1.0), EVeltException);
  band.Setup(12, 1.0, 0.0);
  try {
    band.Level(band.LevelCount());
    FAIL();
  } catch (const EVeltException& e) {
    EXPECT_NE(std::string(e.what()).find("YMSkala (1)"), std::string::npos) << e.what();
  }
  EXPECT_THROW(band.Level(-1), EVeltException);
  EXPECT_THROW(band.ColourWithSentinels(band.ColourCount() + 2), EVeltException);
}

TEST(SkalaTest, SentinelsFrameTheLevelsWithTheUnderAndOverColours) {
  TSkalaBarev scale(true);
  scale.Setup(12, 1.0, 0.0);
  const std::int32_t n = scale.LevelCount();
  EXPECT_EQ(scale.IntervalCountWithSentinels(), n + 2);
  EXPECT_EQ(scale.LevelWithSentinels(0), -1e99);
  EXPECT_EQ(scale.LevelWithSentinels(1), scale.Level(0));
  EXPECT_EQ(scale.LevelWithSentinels(n + 1), 1e99);
  EXPECT_EQ(scale.ColourWithSentinels(0), Rgb(255, 255, 255));
  EXPECT_EQ(scale.ColourWithSentinels(1), Rgb(176, 0, 0));
  EXPECT_EQ(scale.ColourWithSentinels(scale.ColourCount() + 1), Rgb(0, 255, 255));
}

TEST(SkalaTest, NewScalesAndLevelCountChanges) {
  // Level mode: levels 0 and 1 with the reset anchors blue and red on them.
  TSkalaBarev level(false);
  EXPECT_TRUE(level.Valid());
  EXPECT_EQ(level.Levels(), (std::vector<double>{0.0, 1.0}));
  EXPECT_EQ(level.Colours(), (std::vector<std::int32_t>{Rgb(0, 0, 255), Rgb(255, 0, 0)}));
  // Band mode has one interval but the last anchor on level index 1: no colours fit.
  TSkalaBarev band(true);
  EXPECT_FALSE(band.Valid());
  // A new count zeroes the levels and leaves the scale invalid until recomputed.
  level.SetLevelCount(3);
  EXPECT_FALSE(level.Valid());
  EXPECT_EQ(level.Levels(), (std::vector<double>{0.0, 0.0, 0.0}));
  level.Recompute();
  EXPECT_FALSE(level.Valid());
  ASSERT_EQ(level.Stops().size(), 2u);
  EXPECT_EQ(level.Stops()[1].Index, 2);
}

TEST(SkalaTest, LegendLayoutByDrawKind) {
  TSkalaBarev band(true), level(false);
  band.Setup(12, 1.1, 0.0);
  level.Setup(12, 1.1, 0.0);
  const std::int32_t L = band.LevelCount();
  // Iso-areas: one framed box per interval, levels at the boundaries, then the extremes.
  TSkalaLegend areas = band.LegendLayout(2, true, true, 10, 100, 5);
  ASSERT_EQ(areas.Boxes.size(), static_cast<std::size_t>(L - 1 + 2));
  EXPECT_TRUE(areas.Boxes[0].Framed);
  EXPECT_EQ(areas.Boxes[L - 1].Colour, Rgb(255, 255, 255));
  EXPECT_STREQ(areas.Boxes[L - 1].Text, "Abs. min.");
  EXPECT_EQ(areas.Boxes[L].Colour, Rgb(0, 255, 255));
  EXPECT_STREQ(areas.Boxes[L].Text, "Abs. max.");
  ASSERT_EQ(areas.Labels.size(), static_cast<std::size_t>(L));
  EXPECT_EQ(areas.Labels[1].Position, areas.Boxes[1].Position);
  // Iso-lines: one box per level, each level written at its box's middle, no extremes.
  TSkalaLegend lines = level.LegendLayout(3, true, true, 10, 100, 5);
  ASSERT_EQ(lines.Boxes.size(), static_cast<std::size_t>(level.LevelCount()));
  EXPECT_EQ(lines.Labels[1].Position, 7.5);
  // Transition: 120 levels squeezed into the total length, unframed, few labels.
  TSkalaBarev smooth(true);
  smooth.Setup(120, 1.0, 0.0);
  TSkalaLegend tr = smooth.LegendLayout(1, false, false, 10, 100, 5);
  ASSERT_FALSE(tr.Boxes.empty());
  EXPECT_FALSE(tr.Boxes[0].Framed);
  EXPECT_DOUBLE_EQ(tr.Boxes[0].Length, std::min(0.5, 100.0 / smooth.LevelCount()));
  for (const TSkalaLegendLabel& l : tr.Labels)
    EXPECT_TRUE(l.Level % 10 == 0 || l.Level == smooth.LevelCount() - 1) << l.Level;
  // Nothing for no drawing, an invalid scale or a transition in level mode.
  EXPECT_TRUE(band.LegendLayout(0, true, true, 10, 100, 5).Boxes.empty());
  EXPECT_TRUE(level.LegendLayout(1, true, true, 10, 100, 5).Boxes.empty());
  TSkalaBarev flat(true);
  flat.Setup(12, 2.0, 2.0);
  EXPECT_TRUE(flat.LegendLayout(2, true, true, 10, 100, 5).Boxes.empty());
}

TEST(SkalaTest, StoredFormRoundTripsAndDamagedCountsAreRefused) {
  TSkalaBarev scale(false);
  scale.Setup(12, 1.1, 0.0);
  TMemoryStream out;
  WriteObject(out, &scale, 0);
  out.SetPosition(0);
  auto back = velt::ReadObjectAs<TSkalaBarev>(out, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(out.GetPosition(), out.GetSize());
  EXPECT_TRUE(back->Valid());
  EXPECT_FALSE(back->BandMode());
  EXPECT_EQ(back->Levels(), scale.Levels());
  EXPECT_EQ(back->Colours(), scale.Colours());
  EXPECT_EQ(back->Stops().size(), scale.Stops().size());
  EXPECT_EQ(back->Maximum(), 1.1);

  // The layout of version 1, written by hand.
  Bytes fixture;
  fixture.Object("TSkalaBarev").I32(1).U8(1).U8(1);
  fixture.I32(2).I32(Rgb(176, 0, 0)).I32(0).I32(Rgb(0, 0, 255)).I32(1);
  fixture.I32(3).F64(0.0).F64(1.0).F64(2.0);
  fixture.I32(2).I32(Rgb(176, 0, 0)).I32(Rgb(0, 0, 255));
  fixture.F64(0.0).F64(2.0).I32(Rgb(1, 2, 3)).I32(Rgb(4, 5, 6)).U8(1).U8(0);
  std::vector<std::uint8_t> written;
  auto fixed = modeltest::ReadBack<TSkalaBarev>(fixture, &written);
  ASSERT_TRUE(fixed);
  EXPECT_EQ(written, fixture.Data());
  EXPECT_TRUE(fixed->Valid());
  EXPECT_EQ(fixed->UnderColour(), Rgb(1, 2, 3));
  EXPECT_EQ(fixed->OverColour(), Rgb(4, 5, 6));
  EXPECT_EQ(fixed->Levels(), (std::vector<double>{0.0, 1.0, 2.0}));

  Bytes damaged;
  damaged.Object("TSkalaBarev").I32(1).U8(1).U8(1).I32(-5);
  TMemoryStream in;
  modeltest::Fill(in, damaged);
  EXPECT_THROW(ReadObject(in, 0), EReadError);
  // Colours that do not match the levels are kept but never drawn.
  Bytes mismatched;
  mismatched.Object("TSkalaBarev").I32(1).U8(1).U8(1).I32(0).I32(3).F64(0.0).F64(1.0).F64(2.0);
  mismatched.I32(1).I32(0).F64(0.0).F64(2.0).I32(0).I32(0).U8(1).U8(1);
  auto odd = modeltest::ReadBack<TSkalaBarev>(mismatched);
  ASSERT_TRUE(odd);
  EXPECT_FALSE(odd->Valid());
}

}  // namespace
