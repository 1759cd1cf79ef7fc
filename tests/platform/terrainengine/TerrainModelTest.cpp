// The model's queries, lines, surfaces and volumes against closed forms.
#include "EngineTestSupport.h"
#include "TerrainEngine.h"
#include "TerrainModel.h"
#include "Triangulation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace velt::terrain;

TModel Sampled(const std::vector<std::pair<double, double>>& XY, const std::function<double(double, double)>& F,
               const std::vector<std::pair<int, int>>& Lines = {}) {
  std::vector<TVertex> v;
  for (const auto& [x, y] : XY) v.push_back({x, y, F(x, y)});
  TTriangulation t;
  EXPECT_TRUE(t.Build(v, Lines));
  return TModel::FromTriangulation(t);
}

TEST(TerrainModel, SampledPlaneIsReproducedInsideAndHasNoHeightOutside) {
  auto plane = [](double x, double y) { return 0.37 * x - 1.25 * y + 312.5; };
  // A disc of points: its hull is not the bounding box, so points of the box's corners are out.
  std::mt19937 random(5);
  std::uniform_real_distribution<double> u(-1, 1);
  std::vector<std::pair<double, double>> xy;
  while (xy.size() < 800) {
    const double x = u(random), y = u(random);
    if (x * x + y * y <= 1) xy.emplace_back(50 + 40 * x, 50 + 40 * y);
  }
  const TModel m = Sampled(xy, plane);
  const TModelIndex index(m);
  int inside = 0;
  for (int i = 0; i < 20000; ++i) {
    const double x = 50 + 45 * u(random), y = 50 + 45 * u(random);
    double z = 0;
    if (!index.HeightAt(0, x, y, z)) continue;
    ++inside;
    EXPECT_NEAR(z, plane(x, y), 1e-9);
  }
  EXPECT_GT(inside, 10000);
  double z = 0;
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{5, 5}, {95, 95}, {50, 91}, {-1e300, 0}, {NAN, 50}})
    EXPECT_FALSE(index.HeightAt(0, x, y, z)) << x << " " << y;
  // Every sample point itself is inside (on the closed triangles).
  for (const auto& [x, y] : xy) {
    ASSERT_TRUE(index.HeightAt(0, x, y, z));
    EXPECT_NEAR(z, plane(x, y), 1e-9);
  }
}

TEST(TerrainModel, SectionAlongALineFollowsThePlaneAndReportsTheGapOutside) {
  auto plane = [](double x, double y) { return 2 * x + 3 * y + 1; };
  const TModel m = Sampled(RandomPlan(200, 0, 10, 0, 10, 3), plane);
  const TModelIndex index(m);
  std::vector<std::vector<TModelIndex::TSectionPoint>> pieces;
  ASSERT_TRUE(index.Section(0, 1, 1, 9, 8, pieces));
  ASSERT_EQ(pieces.size(), 1u);
  const auto& p = pieces.front();
  EXPECT_NEAR(p.front().X, 1, 1e-12);
  EXPECT_NEAR(p.back().Distance, std::hypot(8, 7), 1e-9);
  for (std::size_t i = 0; i < p.size(); ++i) {
    EXPECT_NEAR(p[i].Z, plane(p[i].X, p[i].Y), 1e-9);
    if (i) {
      EXPECT_GE(p[i].Distance, p[i - 1].Distance);
    }
  }
  EXPECT_GT(p.size(), 5u);  // the crossings of the edges are there
  // From outside across the model and out again: one piece from x = 0 to x = 10, a gap reported.
  ASSERT_FALSE(index.Section(0, -5, 5, 15, 5, pieces));
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_NEAR(pieces[0].front().X, 0, 1e-9);
  EXPECT_NEAR(pieces[0].back().X, 10, 1e-9);
  EXPECT_NEAR(pieces[0].front().Distance, 5, 1e-9);
}

TEST(TerrainModel, ContoursOfASampledConeAreCirclesWithinTheSamplingBound) {
  const double H = 100, s = 0.5;
  auto cone = [&](double x, double y) { return H - s * std::hypot(x, y); };
  std::vector<std::pair<double, double>> xy;
  const double h = 1.0;  // grid spacing; the longest edge is h * sqrt 2
  for (int i = -25; i <= 25; ++i)
    for (int j = -25; j <= 25; ++j)
      if (std::hypot(i, j) <= 25) xy.emplace_back(i * h, j * h);
  const TModel m = Sampled(xy, cone);
  const std::vector<TModelLine> lines = Contours(m, 0, 1.0);
  const double edge = h * std::sqrt(2.0);
  int checked = 0;
  for (const TModelLine& l : lines) {
    const double z = l.Points.front().Z;
    const double R = (H - z) / s;
    if (R < 4 || R > 22) continue;
    ++checked;
    // Closed round the apex, on the very same point.
    EXPECT_EQ(l.Points.front().X, l.Points.back().X);
    EXPECT_EQ(l.Points.front().Y, l.Points.back().Y);
    // Linear interpolation of the convex distance r lies above it, by at most edge^2 / (2 rho)
    // on a triangle at least rho from the apex: the contour lies inside the circle, that close.
    const double bound = edge * edge / (2 * (R - edge));
    for (const TPoint3& p : l.Points) {
      const double r = std::hypot(p.X, p.Y);
      EXPECT_LE(r, R + 1e-9);
      EXPECT_GE(r, R - bound);
      EXPECT_EQ(p.Z, z);
    }
    EXPECT_EQ(l.Flags, std::fmod(z, 5.0) == 0 ? 1 : 0);
  }
  EXPECT_EQ(checked, 10);  // levels 89 .. 98 (radius 22 .. 4)
  // Smoothing keeps a closed line closed and its height, and moves it by less than an edge.
  std::vector<TModelLine> smoothed = lines;
  SmoothLines(smoothed, 2);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double R = (H - lines[i].Points.front().Z) / s;
    if (R < 4 || R > 22) continue;
    EXPECT_GT(smoothed[i].Points.size(), 4 * lines[i].Points.size());
    for (const TPoint3& p : smoothed[i].Points) EXPECT_NEAR(std::hypot(p.X, p.Y), R, edge);
    EXPECT_EQ(smoothed[i].Points.front().X, smoothed[i].Points.back().X);
  }
}

TEST(TerrainModel, GridLinesLieOnTheConfiguredStep) {
  auto plane = [](double x, double y) { return x - y; };
  const TModel m = Sampled(RandomPlan(100, 0, 10, 0, 5, 9), plane);
  const TModelIndex index(m);
  const std::vector<TModelLine> grid = GridLines(index, 0, 2.5);
  // X = 0, 2.5, 5, 7.5, 10 and Y = 0, 2.5, 5.
  ASSERT_EQ(grid.size(), 8u);
  for (const TModelLine& l : grid) {
    const bool alongY = l.Points.front().X == l.Points.back().X;
    for (const TPoint3& p : l.Points) {
      EXPECT_NEAR(std::fmod(alongY ? p.X : p.Y, 2.5), 0.0, 1e-12);
      EXPECT_NEAR(p.Z, plane(p.X, p.Y), 1e-9);
    }
  }
}

TEST(TerrainModel, InterfacesFollowBoreholeDepthsAndNeverRiseAboveTheSurfaceAbove) {
  TModel m = Sampled(RandomPlan(60, 0, 10, 0, 10, 4), [](double x, double) { return 100 + x; });
  // Corner boreholes: layer 1 thickness varies linearly with y (1 to 3), layer 2 thickness 0 at
  // one corner; a negative thickness counts as 0; the water at 0.5 m, one borehole without it.
  std::vector<TBorehole> holes(4);
  const double corners[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (int i = 0; i < 4; ++i) {
    holes[i].X = corners[i][0];
    holes[i].Y = corners[i][1];
    holes[i].Z = 100 + holes[i].X;
    holes[i].Thickness = {1 + 0.2 * holes[i].Y, i == 2 ? -5.0 : 2.0};
    holes[i].Water1 = i == 3 ? -1 : 0.5;
  }
  SetSurfaces(m, holes, 3, true, false);
  ASSERT_EQ(m.Surfaces, 3);
  ASSERT_EQ(m.WaterTables, 1);
  for (std::size_t p = 0; p < m.Points.size(); ++p) {
    const TVertex& v = m.Points[p];
    EXPECT_NEAR(m.Height(p, 1), v.Z - (1 + 0.2 * v.Y), 1e-9);
    EXPECT_LE(m.Height(p, 2), m.Height(p, 1));
    EXPECT_NEAR(m.Height(p, 3), v.Z - 0.5, 1e-9);
  }
}

// ---- Volumes -----------------------------------------------------------------------------------

struct TVolumeCase {
  const char* Name;
  std::function<double(double, double)> Base, Modified;
  double Cut, Fill;
};

TEST(TerrainModel, VolumesAgainstClosedForms) {
  const double L = 10, W = 6, d = 1.5, k = 0.3;
  const TVolumeCase cases[] = {
      {"lowering by d over A cuts d A", [](double, double) { return 200.0; },
       [&](double, double) { return 200.0 - d; }, d * L * W, 0.0},
      {"raising by d fills d A", [](double, double) { return 200.0; }, [&](double, double) { return 200.0 + d; }, 0.0,
       d * L * W},
      {"a tilted plane cuts its wedge", [](double, double) { return 0.0; }, [&](double x, double) { return -k * x; },
       k * L * L / 2 * W, 0.0},
      {"a plane crossing the terrain cuts one wedge and fills the other", [](double, double) { return 0.0; },
       [&](double x, double) { return k * (x - L / 2); }, k * (L / 2) * (L / 2) / 2 * W,
       k * (L / 2) * (L / 2) / 2 * W},
  };
  for (const TVolumeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Two unrelated triangulations of the same rectangle: the overlay does the work.
    const TModel base = Sampled(RandomPlan(300, 0, L, 0, W, 1), c.Base);
    const TModel modified = Sampled(RandomPlan(250, 0, L, 0, W, 2), c.Modified);
    const TModelIndex index(base);
    const TVolumes v = ComputeVolumes(index, modified, -1000);
    ASSERT_EQ(v.Cut.size(), 1u);
    EXPECT_NEAR(v.Cut[0], c.Cut, 1e-9 * (1 + c.Cut));
    EXPECT_NEAR(v.Fill, c.Fill, 1e-9 * (1 + c.Fill));
  }
}

TEST(TerrainModel, PyramidPitCutsAThirdOfBaseTimesDepth) {
  const double a = 3, h = 2.4;
  // The flat terrain on [-6, 6]^2; the pit: its rim square of side 2a and the apex, joined by
  // breaklines along the rim and the four slopes' edges.
  std::vector<TVertex> v = {{-6, -6, 0}, {6, -6, 0}, {6, 6, 0}, {-6, 6, 0}, {-a, -a, 0},
                            {a, -a, 0},  {a, a, 0},  {-a, a, 0}, {0, 0, -h}};
  TTriangulation t;
  ASSERT_TRUE(t.Build(v, {{4, 5}, {5, 6}, {6, 7}, {7, 4}, {8, 4}, {8, 5}, {8, 6}, {8, 7}}));
  const TModel pit = TModel::FromTriangulation(t);
  const TModel base = Sampled(RandomPlan(200, -6, 6, -6, 6, 8), [](double, double) { return 0.0; });
  const TModelIndex index(base);
  const TVolumes vol = ComputeVolumes(index, pit, -100);
  EXPECT_NEAR(vol.Cut[0], (2 * a) * (2 * a) * h / 3, 1e-9);
  EXPECT_NEAR(vol.Fill, 0.0, 1e-12);
}

TEST(TerrainModel, VolumesSplitOverTheLayersOfTheBase) {
  // Terrain at 0, the interface at -1: lowering by 3 cuts 1 A of layer 1 and 2 A of layer 2; the
  // last layer ends at the lowest level, so a level at -2.5 leaves 1.5 A in layer 2.
  TModel base = Sampled(RandomPlan(120, 0, 4, 0, 5, 6), [](double, double) { return 0.0; });
  std::vector<TBorehole> holes(3);
  holes[0] = {0, 0, 0, -1, -1, {1.0}};
  holes[1] = {4, 0, 0, -1, -1, {1.0}};
  holes[2] = {0, 5, 0, -1, -1, {1.0}};
  SetSurfaces(base, holes, 2, false, false);
  const TModel modified = Sampled(RandomPlan(90, 0, 4, 0, 5, 7), [](double, double) { return -3.0; });
  const TModelIndex index(base);
  TVolumes v = ComputeVolumes(index, modified, -100);
  ASSERT_EQ(v.Cut.size(), 2u);
  EXPECT_NEAR(v.Cut[0], 20.0, 1e-9);
  EXPECT_NEAR(v.Cut[1], 40.0, 1e-9);
  v = ComputeVolumes(index, modified, -2.5);
  EXPECT_NEAR(v.Cut[1], 30.0, 1e-9);
}

}  // namespace
