#include "YMSkalaLegend.h"

#include "GraphicsTestUtil.h"
#include "YMSkala.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace velt;

namespace {

class TextWorld : public TDrawWorld {
 public:
  using TDrawWorld::TDrawWorld;
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    texts.push_back(S);
    TDrawWorld::Text(P, S, Hit);
  }
  std::vector<std::string> texts;
};

constexpr std::int32_t kGrey = 0x808080;

struct Legend {
  test::ImageWorldOf<TextWorld> canvas{240, 480};
  Legend() { InitLegendWorld(*canvas.world, 2); }
  void Draw(const TSkalaBarev& S, std::int32_t Kind, bool Extremes = false) {
    DrawLegend(S, *canvas.world, Kind, kGrey, nullptr, Extremes, Extremes, nullptr, 10, 100, 5);
  }
  // The colour in the middle of the legend's box whose top is Top world units below the legend's
  // top (length Length).
  QRgb BoxPixel(double Top, double Length) const {
    const TPoint p = canvas.world->WorldToPixel(TXYPt{6, Top + Length / 2});
    return canvas.image.pixel(p.X, p.Y);
  }
};

std::string Text(double V) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", V);
  return b;
}

QRgb Rgb(std::int32_t C) { return qRgb(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF); }

TEST(SkalaLegend, NothingForNoAreaDrawingAnInvalidScaleOrATransitionInLevelMode) {
  TSkalaBarev bands, levels(false);
  bands.Setup(12, 10.0, 0.0);
  levels.Setup(12, 10.0, 0.0);
  TSkalaBarev invalid;
  invalid.SetLevelCount(5);  // levels changed, colours not recomputed
  ASSERT_FALSE(invalid.Valid());
  const struct {
    const TSkalaBarev* scale;
    std::int32_t kind;
  } cases[] = {{&bands, 0}, {&invalid, 2}, {&levels, 1}};
  for (const auto& c : cases) {
    Legend l;
    l.Draw(*c.scale, c.kind, true);
    EXPECT_EQ(test::CountNonWhite(l.canvas.Snapshot()), 0) << c.kind;
  }
}

// The legend stands between the "Max" label above it and the "Min" label below it: the highest
// level at the top.
TEST(SkalaLegend, BoxesInTheScaleColoursFromTheMaximumDownWithEveryLevelWritten) {
  TSkalaBarev bands;
  bands.Setup(12, 10.0, 0.0);
  const std::int32_t L = bands.LevelCount();
  ASSERT_GT(L, 5);
  ASSERT_EQ(bands.ColourCount(), L - 1);
  // As the panel draws it: one framed box per interval, 5 long, the maximum's band on top and the
  // minimum's at the bottom.
  Legend panel;
  panel.Draw(bands, 2);
  EXPECT_EQ(panel.BoxPixel(0, 5), Rgb(bands.Colours().back()));
  EXPECT_EQ(panel.BoxPixel(5.0 * (L - 2), 5), Rgb(bands.Colours().front()));
  EXPECT_NE(bands.Colours().front(), bands.Colours().back());

  // With the extremes: read upwards, the intervals, one free item, "Abs. min.", one free item and
  // "Abs. max." at the very top; the legend is 5 * (L - 1 + 4) long.
  Legend l;
  l.Draw(bands, 2, true);
  const double length = 5.0 * (L + 3);
  for (std::int32_t i = 0; i < bands.ColourCount(); ++i)
    EXPECT_EQ(l.BoxPixel(length - 5.0 * (i + 1), 5), Rgb(bands.Colours()[i])) << i;
  EXPECT_EQ(l.BoxPixel(0, 5), Rgb(bands.OverColour()));
  EXPECT_EQ(l.BoxPixel(10, 5), Rgb(bands.UnderColour()));
  std::vector<std::string> expected;
  expected.push_back("Abs. min.");
  expected.push_back("Abs. max.");
  for (double v : bands.Levels()) expected.push_back(Text(v));
  EXPECT_EQ(l.canvas.world->texts, expected);

  // Iso-lines: one box per level, no extremes, the highest level on top.
  TSkalaBarev levels(false);
  levels.Setup(12, 10.0, 0.0);
  const std::int32_t K = levels.LevelCount();
  Legend k;
  k.Draw(levels, 3, true);
  for (std::int32_t i = 0; i < K; ++i) EXPECT_EQ(k.BoxPixel(5.0 * (K - 1 - i), 5), Rgb(levels.Colours()[i])) << i;
  EXPECT_EQ(k.canvas.world->texts.size(), static_cast<std::size_t>(K));
}

TEST(SkalaLegend, AZeroLevelOfANegativeRangeIsWrittenWithoutSign) {
  TSkalaBarev compression;
  compression.Setup(12, 0.0, -80.0);  // stresses: all compression up to zero at the surface
  ASSERT_EQ(compression.Level(compression.LevelCount() - 1), 0.0);
  Legend l;
  l.Draw(compression, 2);
  ASSERT_FALSE(l.canvas.world->texts.empty());
  EXPECT_EQ(l.canvas.world->texts.back(), "0");
  for (const std::string& t : l.canvas.world->texts) EXPECT_NE(t, "-0");
}

TEST(SkalaLegend, TransitionWritesOnlyEveryTenthLevelAndTheEnds) {
  TSkalaBarev smooth;
  smooth.Setup(120, 1.0, 0.0);
  const std::int32_t L = smooth.LevelCount();
  ASSERT_GT(L, 100);
  Legend l;
  l.Draw(smooth, 1);
  std::vector<std::string> expected;
  for (std::int32_t i = 0; i < L; ++i)
    if (i % 10 == 0 || i == L - 1) expected.push_back(Text(smooth.Level(i)));
  EXPECT_EQ(l.canvas.world->texts, expected);
  // Boxes of a transition have no frame and are half a unit long (5 / 10): the top box, the
  // highest band's, and the bottom box, the lowest band's, show their colours right to the edge.
  ASSERT_LE(L * 0.5, 100);
  const double length = 0.5 * (L - 1);
  const TPoint top = l.canvas.world->WorldToPixel(TXYPt{2.2, 0.25});
  EXPECT_EQ(l.canvas.image.pixel(top.X, top.Y), Rgb(smooth.Colours().back()));
  const TPoint bottom = l.canvas.world->WorldToPixel(TXYPt{2.2, length - 0.25});
  EXPECT_EQ(l.canvas.image.pixel(bottom.X, bottom.Y), Rgb(smooth.Colours()[0]));
}

}  // namespace
