#include "St_Search.h"

#include "IndependentBishop.h"
#include "St_SarmaInc.h"
#include "StabTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace stabtest;
using velt::stab::TStabSlope;

std::unique_ptr<TStabBase> Slope() {
  auto doc = Document(0, 30);
  AddInterface(*doc, {{0, 0}, {10, 0}, {20, 10}, {30, 10}}, AddSoil(*doc, 20, 8, 19, 19));
  return doc;
}

// A 1:2 slope 10 m high in a 40 m section.
std::unique_ptr<TStabBase> GentleSlope() {
  auto doc = Document(0, 40);
  AddInterface(*doc, {{0, 0}, {10, 0}, {30, 10}, {40, 10}}, AddSoil(*doc, 25, 10, 19, 19));
  return doc;
}

// The centres and radii of a grid: a coarse one over the section, then a fine one around the
// coarse grid's best.
struct TGrid {
  double Y0, Y1, YStep, R0, R1, RStep;  // the coarse grid's heights and radii (x steps by 2)
  double FineStep, FineR;                // the fine grid: x and y within 2 of the best, r within FineR
};

double LowestOnGrid(const TGrid& G, double XMin, double XMax, const std::function<double(double, double, double)>& F) {
  double best = std::numeric_limits<double>::max(), bx = 0, by = 0, br = 0;
  for (double x = XMin; x <= XMax; x += 2)
    for (double y = G.Y0; y <= G.Y1; y += G.YStep)
      for (double r = G.R0; r <= G.R1; r += G.RStep) {
        const double f = F(x, y, r);
        if (f < best) {
          best = f;
          bx = x;
          by = y;
          br = r;
        }
      }
  const double cx = bx, cy = by, cr = br;
  for (double x = cx - 2; x <= cx + 2; x += G.FineStep)
    for (double y = cy - 2; y <= cy + 2; y += G.FineStep)
      for (double r = cr - G.FineR; r <= cr + G.FineR; r += G.FineStep * G.FineR / 2) best = std::min(best, F(x, y, r));
  return best;
}

// The lowest Bishop factor of the engine over the grid. Only slip circles count: both ends inside
// the section, the centre above both ends, the right terrain angle the larger, and no slice whose
// Bishop term blows up (its m-alpha flag), where the method's factor means nothing.
double GridMinimum(TStabSlope& Slope) {
  return LowestOnGrid({5, 45, 2, 2, 50, 1, 0.2, 1}, Slope.XMin, Slope.XMax, [&](double x, double y, double r) {
    SmPlochaKruh k{{x, y}, r, 0, 0};
    VystupBishop result{};
    const double f = velt::stab::EvaluateCircle(Slope, k, result);
    if (f >= 999 || result.MAlfa) return std::numeric_limits<double>::max();
    velt::TXYPt l{0, 0}, m{0, 0}, rr{0, 0};
    velt::stab::SlipCircleEndPoints(k, l, m, rr);
    if (l.X < Slope.XMin || rr.X > Slope.XMax || y < l.Y || y < rr.Y) return std::numeric_limits<double>::max();
    return f;
  });
}

TEST(CircleSearch, EndsNearTheLowestFactorOfABruteGrid) {
  auto doc = GentleSlope();
  TStabSlope slope(Stage(*doc), Task(*doc), 0, 40);
  const double grid = GridMinimum(slope);

  SmPlochaKruh circle{{18, 24}, 22, 0, 0};
  VystupBishop result{};
  ASSERT_LT(velt::stab::EvaluateCircle(slope, circle, result), 999);
  const double start = result.StupenBishop;
  int events = 0, copies = 0;
  const auto stats =
      velt::stab::SearchCircle(slope, circle, result, true, [&] { ++copies; }, [&] { ++events; });
  EXPECT_LT(result.StupenBishop, start);
  EXPECT_NEAR(result.StupenBishop / grid, 1, 0.005);
  EXPECT_FALSE(result.MAlfa);
  // A 40 m section: the first step is 4 m, halved after each pass until it falls below 0.02 m.
  EXPECT_EQ(stats.Passes, 8);
  EXPECT_DOUBLE_EQ(stats.LastStep, 4.0 / 256);
  EXPECT_EQ(copies, stats.Trials + 1);
  EXPECT_GE(events, 3);
}

TEST(CircleSearch, WithoutTheOptionTheCircleIsAnalysedOnce) {
  auto doc = Slope();
  TStabSlope slope(Stage(*doc), Task(*doc), 0, 30);
  SmPlochaKruh circle{{14, 22}, 20, 0, 0};
  VystupBishop result{};
  velt::stab::EvaluateCircle(slope, circle, result);
  const SmPlochaKruh before = circle;
  int events = 0;
  const auto stats = velt::stab::SearchCircle(slope, circle, result, false, nullptr, [&] { ++events; });
  EXPECT_EQ(stats.Trials, 0);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(circle.Stred.X, before.Stred.X);
  EXPECT_EQ(circle.R, before.R);
}

TEST(CircleSearch, ACircleMissingTheSlopeGetsItsMark) {
  auto doc = Slope();
  TStabSlope slope(Stage(*doc), Task(*doc), 0, 30);
  VystupBishop result{};
  SmPlochaKruh missing{{15, 60}, 5, 0, 0};  // far above the section
  EXPECT_EQ(velt::stab::EvaluateCircle(slope, missing, result), velt::stab::kNoCrossing);
  EXPECT_EQ(result.StupenBishop, velt::stab::kNoCrossing);
  EXPECT_EQ(result.StupenPetterson, velt::stab::kNoCrossing);
}

TEST(PolygonSearch, MovesThePointsToALowerFactorOrKeepsTheStart) {
  auto doc = Slope();
  TStabSlope slope(Stage(*doc), Task(*doc), 0, 30);
  const std::vector<velt::TXYPt> start{{4, 0}, {12, -1}, {20, 4}, {26, 10}};
  velt::stab::TSarmaPolygon fixed(slope);
  double f_fixed = 0;
  ASSERT_EQ(fixed.Analyse(start, false, nullptr, f_fixed), 0);

  velt::stab::TSarmaPolygon searched(slope);
  double f = 0;
  int improvements = 0;
  ASSERT_EQ(searched.Analyse(start, true, [&](double) { ++improvements; }, f), 0);
  EXPECT_LT(f, f_fixed - 1e-3);
  EXPECT_GE(improvements, 2);
  EXPECT_NE(searched.Points()[1].X, start[1].X);
  // The ends stay on the terrain.
  EXPECT_NEAR(searched.Points().front().Y, slope.TerrainAt(searched.Points().front().X), 1e-9);
  EXPECT_NEAR(searched.Points().back().Y, slope.TerrainAt(searched.Points().back().X), 1e-9);
}

}  // namespace

namespace {

TEST(PolygonSearch, NeverEndsAboveTheStartingPolygon) {
  auto doc = Document(0, 40);
  AddInterface(*doc, {{0, 0}, {10, 0}, {22, 12}, {40, 12}}, AddSoil(*doc, 25, 6, 18, 20));
  AddInterface(*doc, {{0, -3}, {40, 5}}, AddSoil(*doc, 33, 2, 20, 21));
  TStabSlope slope(Stage(*doc), Task(*doc), 0, 40);
  using Poly = std::vector<velt::TXYPt>;
  for (const Poly& start : {Poly{{5, 0}, {11, -2}, {20, 2}, {30, 12}}, Poly{{3, 0}, {14, -3}, {28, 12}},
                            Poly{{8, 0}, {13, -1}, {18, 4}, {24, 12}}}) {
    velt::stab::TSarmaPolygon fixed(slope);
    double f0 = 0;
    ASSERT_EQ(fixed.Analyse(start, false, nullptr, f0), 0);
    velt::stab::TSarmaPolygon searched(slope);
    double f = 0;
    ASSERT_EQ(searched.Analyse(start, true, nullptr, f), 0);
    EXPECT_LE(f, f0 + 1e-12);
    if (f == f0) {
      EXPECT_EQ(searched.Points()[1].X, start[1].X);
    }
  }
}

}  // namespace

namespace {

// The lowest independent Bishop factor over slip circles of the section; a circle counts when both
// its ends lie inside the section and its centre above them.
double IndependentGridMinimum(const TIndependentSlope& S, double XMin, double XMax) {
  return LowestOnGrid({11, 61, 2, 2, 70, 2, 0.25, 2}, XMin, XMax, [&](double x, double y, double r) {
    double xl = 0, xr = 0;
    if (!S.Crossings(x, y, r, xl, xr) || xl < XMin || xr > XMax) return std::numeric_limits<double>::max();
    if (y <= S.TerrainAt(xl) || y <= S.TerrainAt(xr)) return std::numeric_limits<double>::max();
    const double f = S.Bishop(x, y, r, 200);
    return f > 0 ? f : std::numeric_limits<double>::max();
  });
}

// Searches started from ordinary circles of a plain 10 m slope, some of them able to walk under
// the depth the document draws: none may end below what an independent grid finds.
TEST(CircleSearch, NeverEndsBelowAnIndependentBishopGrid) {
  auto doc = Slope();
  const TIndependentSlope independent{{0, 10, 20, 30}, {0, 0, 10, 10}, 20, 8, 19};
  TStabSlope slope(Stage(*doc), Task(*doc), 0, 30);
  const double grid = IndependentGridMinimum(independent, 0, 30);
  ASSERT_GT(grid, 0.5);
  ASSERT_LT(grid, 3);
  struct Start {
    double Xc, Yc, R;
  };
  for (const Start& s : {Start{14, 22, 20}, Start{10, 20, 19}, Start{12, 16, 14}, Start{16, 18, 15}}) {
    SCOPED_TRACE(testing::Message() << s.Xc << " " << s.Yc << " " << s.R);
    SmPlochaKruh circle{{s.Xc, s.Yc}, s.R, 0, 0};
    VystupBishop result{};
    ASSERT_LT(velt::stab::EvaluateCircle(slope, circle, result), 999);
    velt::stab::SearchCircle(slope, circle, result, true, nullptr, nullptr);
    SCOPED_TRACE(testing::Message() << "ends at " << circle.Stred.X << " " << circle.Stred.Y << " " << circle.R << " "
                                    << circle.Alfa1 << " " << circle.Alfa2 << " grid " << grid);
    // A pattern search may stop in a local minimum above the grid's, never below it.
    EXPECT_GE(result.StupenBishop, grid * 0.99);
    // The circle it ends with has that factor by the independent sum too.
    EXPECT_NEAR(result.StupenBishop / independent.Bishop(circle.Stred.X, circle.Stred.Y, circle.R), 1, 0.01);
  }
}

// The document's task as a circle to optimise, its terrain angles set.
TStabDataVypocet& OptimisedCircleTask(TStabBase& Doc, velt::TXYPt Centre, double R) {
  TStabDataVypocet& task = Task(Doc);
  task.Nastaveni.TypSmPlochy = 0;
  task.Nastaveni.Optimalizovat = true;
  task.Kruh = SmPlochaKruh{Centre, R, 0, 0};
  std::string message;
  velt::stab::SlipCircleTerrainAngles(task.Kruh.Stred, *Stage(Doc).GetRozhrani().GetItem(0), task.Kruh.R,
                                      task.Kruh.Alfa1, task.Kruh.Alfa2, message);
  EXPECT_EQ(message, "");
  return task;
}

// A soil of no weight drives nothing: the start and every trial have the no-driving mark, so the
// search keeps the user's circle (no broken trial becomes the best) and the mark has its message.
TEST(CircleSearch, AWeightlessSoilKeepsTheUsersCircleAndHasItsError) {
  auto doc = Document(0, 30);
  AddInterface(*doc, {{0, 0}, {10, 0}, {20, 10}, {30, 10}}, AddSoil(*doc, 20, 8, 0, 0));
  TStabDataVypocet& task = OptimisedCircleTask(*doc, {14, 22}, 20);
  Stage(*doc).ComputeTask(1);
  EXPECT_EQ(task.Kruh.Stred.X, 14);
  EXPECT_EQ(task.Kruh.Stred.Y, 22);
  EXPECT_EQ(task.Kruh.R, 20);
  EXPECT_EQ(task.Bishop.StupenBishop, velt::stab::kNoDriving);
  EXPECT_NE(velt::stab::CircleFactorMessage(task.Bishop.StupenBishop), "");
  // Results and the other marks have no message.
  for (double f : {1.25, velt::stab::kNoCircle, velt::stab::kNoCrossing})
    EXPECT_EQ(velt::stab::CircleFactorMessage(f), "") << f;
}

// The same through the task's analysis with "Optimalizovat smykovou plochu" on, in the user's
// coordinates of a slope that falls to the right (the analysis mirrors it).
TEST(CircleSearch, TheOptimisedTaskEndsNoLowerThanTheIndependentGrid) {
  auto doc = Document(0, 30);
  AddInterface(*doc, {{0, 10}, {10, 10}, {20, 0}, {30, 0}}, AddSoil(*doc, 20, 8, 19, 19));
  const TIndependentSlope independent{{0, 10, 20, 30}, {0, 0, 10, 10}, 20, 8, 19};
  const double grid = IndependentGridMinimum(independent, 0, 30);
  TStabDataVypocet& task = OptimisedCircleTask(*doc, {16, 22}, 19);
  Stage(*doc).ComputeTask(1);
  EXPECT_GE(task.Bishop.StupenBishop, grid * 0.99);
  EXPECT_LT(task.Bishop.StupenBishop, 999);
}

}  // namespace
