#include "St_Search.h"

#include "IndependentBishop.h"
#include "St_SarmaInc.h"
#include "StabTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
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

// The lowest Bishop factor over centres and radii, first on a coarse grid, then on a fine one
// around the coarse grid's best. Only slip circles count: both ends inside the section, the centre
// above both ends, the right terrain angle the larger, and no slice whose Bishop term blows up
// (its m-alpha flag), where the method's factor means nothing.
double GridMinimum(TStabSlope& Slope) {
  auto factor = [&](double x, double y, double r) {
    SmPlochaKruh k{{x, y}, r, 0, 0};
    VystupBishop result{};
    const double f = velt::stab::EvaluateCircle(Slope, k, result);
    if (f >= 999 || result.MAlfa) return std::numeric_limits<double>::max();
    velt::TXYPt l{0, 0}, m{0, 0}, rr{0, 0};
    velt::stab::SlipCircleEndPoints(k, l, m, rr);
    if (l.X < Slope.XMin || rr.X > Slope.XMax || y < l.Y || y < rr.Y) return std::numeric_limits<double>::max();
    return f;
  };
  double best = std::numeric_limits<double>::max(), bx = 0, by = 0, br = 0;
  for (double x = Slope.XMin; x <= Slope.XMax; x += 2)
    for (double y = 5; y <= 45; y += 2)
      for (double r = 2; r <= 50; r += 1) {
        const double f = factor(x, y, r);
        if (f < best) {
          best = f;
          bx = x;
          by = y;
          br = r;
        }
      }
  const double cx = bx, cy = by, cr = br;
  for (double x = cx - 2; x <= cx + 2; x += 0.2)
    for (double y = cy - 2; y <= cy + 2; y += 0.2)
      for (double r = cr - 1; r <= cr + 1; r += 0.1) best = std::min(best, factor(x, y, r));
  return best;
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

// The lowest independent Bishop factor over slip circles of the section: centres and radii on a
// coarse grid, then a fine one around its best; a circle counts when both its ends lie inside the
// section and its centre above them.
double IndependentGridMinimum(const TIndependentSlope& S, double XMin, double XMax) {
  auto factor = [&](double x, double y, double r) {
    double xl = 0, xr = 0;
    if (!S.Crossings(x, y, r, xl, xr) || xl < XMin || xr > XMax) return std::numeric_limits<double>::max();
    if (y <= S.TerrainAt(xl) || y <= S.TerrainAt(xr)) return std::numeric_limits<double>::max();
    const double f = S.Bishop(x, y, r, 200);
    return f > 0 ? f : std::numeric_limits<double>::max();
  };
  double best = std::numeric_limits<double>::max(), bx = 0, by = 0, br = 0;
  for (double x = XMin; x <= XMax; x += 2)
    for (double y = 11; y <= 61; y += 2)
      for (double r = 2; r <= 70; r += 2) {
        const double f = factor(x, y, r);
        if (f < best) {
          best = f;
          bx = x;
          by = y;
          br = r;
        }
      }
  const double cx = bx, cy = by, cr = br;
  for (double x = cx - 2; x <= cx + 2; x += 0.25)
    for (double y = cy - 2; y <= cy + 2; y += 0.25)
      for (double r = cr - 2; r <= cr + 2; r += 0.25) best = std::min(best, factor(x, y, r));
  return best;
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

}  // namespace
