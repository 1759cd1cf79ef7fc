// The graph view: the shown ranges hold 0 and grow with their margins, an empty range is drawn
// as [-1, 1], the flips reverse the directions, the label values (whole numbers, the dropping of
// labels that crowd the ends) and the grid lines that leave out 0.
#include "KVGraphView.h"

#include "FClasses.h"
#include "GraphicsTestUtil.h"
#include "VGLWorld.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

std::unique_ptr<TDoubleList> List(std::initializer_list<double> Values) {
  auto l = std::make_unique<TDoubleList>();
  for (double v : Values) l->Add(v);
  return l;
}

// A world that keeps the lines it draws with their pen style and colour.
class LineWorld : public TWorld {
 public:
  using TWorld::TWorld;
  struct Drawn {
    TXYPt A, B;
    TPenStyle Style;
    TColor Pen;
  };
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override {
    lines.push_back({ResolveWorldPt(A), ResolveWorldPt(B), GetPenStyle(), GetPenColor()});
    TWorld::Line(Flags, A, B, Hit);
  }
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    texts.push_back(S);
    aligns.push_back(GetTextAlign());
    TWorld::Text(P, S, Hit);
  }
  std::vector<Drawn> lines;
  std::vector<std::string> texts;
  std::vector<TTextAlign> aligns;
};

// 100 x 60 mm at 254 dpi, one world unit a millimetre as the schema sets it.
struct Graph {
  TGraphView view;
  test::ImageWorldOf<LineWorld> paper{1000, 600, 254, 254, 0};
  TGraphSchema& s() { return view.GraphSchema(); }
  Graph() { s().InitializeWorld(paper.world.get()); }
  TGraphFrame frame() { return s().Frame(paper.world.get()); }
};

TEST(GraphView, ShownRangesHoldZeroAndGrowWithTheirMarginOnly) {
  struct Step {
    std::vector<double> y;
    double min, max;
  };
  struct Case {
    std::string name;
    double k;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"all positive", 0, {{{2, 5, 3}, 0, 5}}},
      {"all negative", 0, {{{-3, -1}, -3, 0}}},
      {"no values", 0, {{{}, 0, 0}}},
      {"without margin the range follows the data", 0, {{{-2, 4}, -2, 4}, {{1, 3}, 0, 3}}},
      // 10 % of the extremes' sizes: -2 - 0.2 and 4 + 0.4; data inside keep it; data leaving it
      // take the new extremes with their margins.
      {"margin 0.1", 0.1, {{{-2, 4}, -2.2, 4.4}, {{1, 3}, -2.2, 4.4}, {{-5, 3}, -5.5, 3.3}}},
      {"margin with a single value", 0.1, {{{0, 0}, 0, 0}}},
  };
  for (const Case& c : cases) {
    Graph g;
    g.s().Values().KY = c.k;
    for (const Step& st : c.steps) {
      auto y = std::make_unique<TDoubleList>();
      auto x = std::make_unique<TDoubleList>();
      for (std::size_t i = 0; i < st.y.size(); ++i) {
        y->Add(st.y[i]);
        x->Add(static_cast<double>(i));
      }
      g.view.SetData(std::move(x), std::move(y), "X", "wz");
      EXPECT_DOUBLE_EQ(g.s().Values().YMin, st.min) << c.name;
      EXPECT_DOUBLE_EQ(g.s().Values().YMax, st.max) << c.name;
    }
  }
}

TEST(GraphView, DataFillThePlotAreaAndTheFlipsReverseTheDirections) {
  Graph g;
  g.view.SetBorderWidth(3);
  g.s().Values().SetWidth(15);
  g.s().Values().SetVisible(true);
  g.view.SetData(List({0, 2, 4}), List({-1, 3, 1}), "X", "mx");
  TGraphFrame f = g.frame();
  // Q is the whole 100 x 60 mm; P leaves 18 mm on the left and at the bottom, 3 mm elsewhere.
  EXPECT_NEAR(f.Q.X2 - f.Q.X1, 100, 0.2);
  EXPECT_NEAR(f.P.X1 - f.Q.X1, 18, 1e-9);
  EXPECT_NEAR(f.Q.X2 - f.P.X2, 3, 1e-9);
  EXPECT_NEAR(f.P.Y1 - f.Q.Y1, 18, 1e-9);
  EXPECT_NEAR(f.Q.Y2 - f.P.Y2, 3, 1e-9);
  EXPECT_NEAR(f.MapX(0), f.P.X1, 1e-9);
  EXPECT_NEAR(f.MapX(4), f.P.X2, 1e-9);
  EXPECT_NEAR(f.MapY(-1), f.P.Y1, 1e-9);
  EXPECT_NEAR(f.MapY(3), f.P.Y2, 1e-9);

  g.view.SetOtocitX(true);  // positive values downwards
  f = g.frame();
  EXPECT_NEAR(f.MapY(3), f.P.Y1, 1e-9);
  EXPECT_NEAR(f.MapY(-1), f.P.Y2, 1e-9);
  EXPECT_LT(f.MapY(1), f.MapY(0));
  g.view.SetOtocitY(true);
  f = g.frame();
  EXPECT_NEAR(f.MapX(4), f.P.X1, 1e-9);
}

TEST(GraphView, AnEmptyRangeIsDrawnFromMinusOneToOne) {
  Graph g;
  g.view.SetData(List({0, 0, 0}), List({0, 0, 0}), "X", "wz");
  const TGraphFrame f = g.frame();
  EXPECT_NEAR(f.MapX(-1), f.P.X1, 1e-9);
  EXPECT_NEAR(f.MapX(1), f.P.X2, 1e-9);
  EXPECT_NEAR(f.MapY(-1), f.P.Y1, 1e-9);
  EXPECT_NEAR(f.MapY(1), f.P.Y2, 1e-9);
  // The curve layer has an item only for two lists of equal, non-zero length.
  EXPECT_EQ(g.s().GetItemCount(3), 1);
  g.view.SetData(nullptr, nullptr, "", "");
  EXPECT_EQ(g.s().GetItemCount(3), 0);
  g.view.SetData(List({0, 1}), List({0}), "", "");
  EXPECT_EQ(g.s().GetItemCount(3), 0);
  EXPECT_THROW(g.s().GetItemCount(4), EVeltException);
  EXPECT_THROW(g.s().ItemDraw(g.paper.world.get(), 1, 3, TXYRect{}), EVeltException);
}

TEST(GraphView, WholeNumberLabelsDropTheValuesThatCrowdTheEnds) {
  Graph g;
  g.s().Values().IntFormatX = true;
  // -1.6 .. 5.4: every whole number from -2 to 5, far enough apart on 100 mm.
  g.view.SetData(List({-1.6, 5.4}), List({1, 2}), "X", "wz");
  EXPECT_EQ(g.s().XTicks(g.paper.world.get()), (std::vector<double>{-2, -1, 0, 1, 2, 3, 4, 5}));
  // 0 .. 100 on 100 mm: one millimetre apart, less than a label's height, so the second and the
  // last but one go.
  Graph h;
  h.s().Values().IntFormatX = true;
  h.view.SetData(List({0, 100}), List({1, 2}), "X", "wz");
  const std::vector<double> t = h.s().XTicks(h.paper.world.get());
  ASSERT_EQ(t.size(), 99u);
  EXPECT_EQ(t[0], 0);
  EXPECT_EQ(t[1], 2);
  EXPECT_EQ(t[t.size() - 2], 98);
  EXPECT_EQ(t.back(), 100);
}

TEST(GraphView, GridLinesLeaveOutTheAxisAtZero) {
  Graph g;
  g.s().Values().SetVisible(true);
  g.s().Values().SetWidth(15);
  g.view.SetData(List({0, 1, 2, 3, 4}), List({-2, 0, 1, 3, 2}), "X", "wz");
  LineWorld& w = *g.paper.world;
  g.s().ItemDraw(&w, 1, 2, TXYRect{});
  const std::vector<double> ticks = g.s().YTicks(&w);
  ASSERT_GE(ticks.size(), 3u);
  std::size_t zero = 0, dotted = 0;
  const TGraphFrame f = g.frame();
  for (double t : ticks) zero += t == 0;
  for (const auto& l : w.lines)
    if (l.Style == psDot) {
      ++dotted;
      EXPECT_GT(std::abs(l.A.Y - f.MapY(0)), 1e-6);  // never along the x axis
    }
  EXPECT_EQ(zero, 1u);
  EXPECT_EQ(dotted, ticks.size() - 1);
  EXPECT_EQ(w.texts.size(), ticks.size());
}

TEST(GraphView, TheFlipMovesTheXCaptionToTheOtherSideOfTheAxis) {
  Graph g;
  g.view.Osy().SetKreslit(true);
  // More room above the axis (3 against 1): the caption hangs below it, at the right end.
  g.view.SetData(List({0, 1, 2}), List({-1, 3, 0}), "X", "");
  LineWorld& w = *g.paper.world;
  g.s().ItemDraw(&w, 2, 0, TXYRect{});
  ASSERT_EQ(w.texts, std::vector<std::string>{"X"});
  EXPECT_EQ(w.aligns[0].Horizontal, 2);
  EXPECT_EQ(w.aligns[0].Vertical, 0);
  g.view.SetOtocitX(true);
  w.texts.clear();
  w.aligns.clear();
  g.s().ItemDraw(&w, 2, 0, TXYRect{});
  ASSERT_EQ(w.texts.size(), 1u);
  EXPECT_EQ(w.aligns[0].Vertical, 4);
}

}  // namespace
