// The colour scale beside a result view: when it shows, how many items each layer has, which
// levels its labels name, and what it draws for a transition of one value, the bands of a
// transition and the two direction legends.

#include "DS_Form_ChildScale.h"

#include "DS_Color.h"
#include "DS_Desktop.h"
#include "DS_Settings.h"
#include "GraphicsTestUtil.h"
#include "VGLDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

using namespace velt;
using namespace velt::plate;

class RecordingWorld : public TDrawWorld {
 public:
  using TDrawWorld::TDrawWorld;
  struct Seg {
    TXYPt A, B;
  };
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override {
    lines.push_back({ResolveWorldPt(A), ResolveWorldPt(B)});
    TDrawWorld::Line(Flags, A, B, Hit);
  }
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    if (!S.empty()) texts.push_back(S);
    TDrawWorld::Text(P, S, Hit);
  }
  std::vector<Seg> lines;
  std::vector<std::string> texts;
};

// A scale panel of about 20 mm by 60 mm at 10 pixels a millimetre, on white.
struct Panel {
  test::ImageWorldOf<RecordingWorld> c{200, 600};
  Panel() { InitializeScaleWorld(*c.world); }
  RecordingWorld& W() { return *c.world; }
  // The pixel under the world point (mm from the top left corner, y up).
  QRgb At(double X, double Y) const { return c.image.pixel(int(std::lround(X * 10)), int(std::lround(-Y * 10))); }
};

void SetLevels(TItem_Post& Item, std::int32_t Mode, std::vector<double> Values, std::vector<std::int32_t> Colors) {
  Item.ClearLevels();
  Item.Settings->Plosne = Mode;
  for (double v : Values) Item.Levels.push_back(std::make_unique<THladina>(v));
  Item.LevelColors = std::move(Colors);
}

std::string Internal(int Number) { return "DS_Form_Child (" + std::to_string(Number) + ")"; }

template <class F>
std::string ErrorOf(F&& Call) {
  try {
    Call();
  } catch (const std::exception& E) {
    return E.what();
  }
  return {};
}

TEST(PlateScale, ShownOnlyInResultModeForASourceWithAreasOrDirections) {
  EXPECT_EQ(kScaleLayerShown, 262);
  struct Case {
    bool results;
    std::int32_t plosne, smery, kind;
    TLayerAttributes shown;
  } cases[] = {
      {true, 1, 0, 1, 262}, {true, 0, 2, 3, 262}, {true, 3, 4, 5, 262},
      {true, 0, 0, 1, 0},   {true, 2, 1, 0, 0},   {false, 2, 1, 1, 0},
  };
  for (const Case& c : cases) {
    TPostprocessorSettings s;
    s.Plosne = c.plosne;
    s.Smery = c.smery;
    s.ResultKind = c.kind;
    EXPECT_EQ(ScaleLayerAttributes(c.results, s), c.shown) << c.results << c.plosne << c.smery << c.kind;
  }
}

TEST(PlateScale, ItemCountsAndLabelledLevelsByMode) {
  TItem_Post item;
  struct Case {
    std::int32_t mode;
    std::size_t levels, colours;
    std::int32_t drawMode, bands, labels;
  } cases[] = {
      {0, 0, 0, 0, 0, 0},   {1, 20, 19, 1, 19, 10}, {2, 4, 3, 2, 3, 4},
      {3, 3, 3, 3, 3, 3},   {1, 1, 1, 3, 1, 1},     {2, 1, 1, 3, 1, 1},
  };
  for (const Case& c : cases) {
    SetLevels(item, c.mode, std::vector<double>(c.levels, 1.0), std::vector<std::int32_t>(c.colours, 0));
    EXPECT_EQ(ScaleDrawMode(item), c.drawMode) << c.mode << " " << c.levels;
    EXPECT_EQ(ScaleItemCount(item, 0), c.bands);
    EXPECT_EQ(ScaleItemCount(item, 1), c.labels);
  }
  // A transition of 20 levels names the first, the last and k * 20 / 9 between.
  SetLevels(item, 1, std::vector<double>(20, 1.0), std::vector<std::int32_t>(19, 0));
  EXPECT_EQ(ScaleLabelLevels(item, 1), (std::vector<std::size_t>{0, 2, 4, 6, 8, 11, 13, 15, 17, 19}));
  item.Settings->Smery = 0;
  EXPECT_EQ(ScaleItemCount(item, 2), 0);
  item.Settings->Smery = 3;
  EXPECT_EQ(ScaleItemCount(item, 2), 1);
  EXPECT_EQ(ErrorOf([&] { ScaleItemCount(item, 3); }).find(Internal(6)) != std::string::npos, true);
  item.Settings->Plosne = 7;
  EXPECT_NE(ErrorOf([&] { ScaleItemCount(item, 1); }).find(Internal(5)), std::string::npos);
  EXPECT_NE(ErrorOf([&] { ScaleLabelLevels(item, 7); }).find(Internal(27)), std::string::npos);
}

TEST(PlateScale, TransitionOfOneValueIsOneBlueBoxWithOneLabel) {
  TItem_Post item;
  SetLevels(item, 1, {3.0}, {0xFF0000});  // what the levels of Min = Max = 3 are
  const TColorSettings colours;
  Panel p;
  ASSERT_EQ(ScaleItemCount(item, 0), 1);
  ASSERT_EQ(ScaleItemCount(item, 1), 1);
  DrawScaleItem(p.W(), item, colours, 0, 0);
  DrawScaleItem(p.W(), item, colours, 1, 0);
  // A box 4 mm high centred 3 mm below the top: blue inside, paper below it.
  EXPECT_EQ(p.At(5, -3) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(p.At(5, -7) & 0xFFFFFF, 0xFFFFFFu);
  ASSERT_EQ(p.W().texts.size(), 1u);
  EXPECT_DOUBLE_EQ(std::stod(p.W().texts[0]), 3.0);
}

TEST(PlateScale, TransitionBandsRunFromTheFirstLevelDown) {
  TItem_Post item;
  SetLevels(item, 1, {0.0, 1.0, 2.0}, {0x0000FF, 0x00FF00});  // red, then green
  const TColorSettings colours;
  Panel p;
  for (std::int32_t i = 0; i < ScaleItemCount(item, 0); ++i) DrawScaleItem(p.W(), item, colours, 0, i);
  EXPECT_EQ(p.At(5, -3.2) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(p.At(5, -3.6) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(p.At(5, -4.2) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(PlateScale, DirectionLegends) {
  TItem_Post item;
  const TColorSettings colours;
  const double c30 = std::cos(std::numbers::pi / 6), s30 = 0.5;
  auto has = [](const RecordingWorld& W, TXYPt A, TXYPt B) {
    for (const auto& l : W.lines)
      if (std::hypot(l.A.X - A.X, l.A.Y - A.Y) < 1e-6 && std::hypot(l.B.X - B.X, l.B.Y - B.Y) < 1e-6) return true;
    return false;
  };
  for (std::int32_t mode : {1, 3}) {
    item.Settings->Smery = mode;
    Panel p;
    DrawScaleItem(p.W(), item, colours, 2, 0);
    // Principal moments: arrows a third of the width from (L + d, B + d).
    const TXYRect r = p.W().GetWorldRect();
    const double d = (r.X2 - r.X1) / 3;
    const TXYPt c{r.X1 + d, r.Y1 + d};
    EXPECT_TRUE(has(p.W(), c, {c.X + d * c30, c.Y + d * s30})) << mode;
    EXPECT_TRUE(has(p.W(), c, {c.X - d * c30, c.Y - d * s30})) << mode;
    EXPECT_TRUE(has(p.W(), c, {c.X - d / 2 * s30, c.Y + d / 2 * c30})) << mode;
    EXPECT_EQ(p.W().lines.size(), 12u);  // four shafts with two head lines each
    EXPECT_EQ(p.W().texts, (std::vector<std::string>{" m1", "m2 "}));
  }
  for (std::int32_t mode : {2, 4}) {
    item.Settings->Smery = mode;
    Panel p;
    DrawScaleItem(p.W(), item, colours, 2, 0);
    // qmax: one line through (L + d, B + d), d half the width, d long each way.
    const TXYRect r = p.W().GetWorldRect();
    const double d = (r.X2 - r.X1) / 2;
    const TXYPt c{r.X1 + d, r.Y1 + d};
    ASSERT_EQ(p.W().lines.size(), 1u);
    EXPECT_TRUE(has(p.W(), {c.X - d * c30, c.Y - d * s30}, {c.X + d * c30, c.Y + d * s30})) << mode;
    EXPECT_EQ(p.W().texts, std::vector<std::string>{"Qmax"});
  }
  item.Settings->Smery = 5;
  Panel p;
  EXPECT_NE(ErrorOf([&] { DrawScaleItem(p.W(), item, colours, 2, 0); }).find(Internal(24)), std::string::npos);
  EXPECT_NE(ErrorOf([&] { DrawScaleItem(p.W(), item, colours, 3, 0); }).find(Internal(7)), std::string::npos);
}

}  // namespace
