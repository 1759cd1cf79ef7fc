// The analysis with the solver library itself: a plane through a homogeneous dry slope against
// Culmann's wedge worked by hand, a slope falling to the right against its mirror image, and the
// two searches.

#include "Raptel_Import.h"

#include "HestrovTestSupport.h"
#include "Stab_DataVypocet.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace hestrovtest;

constexpr double kDeg = M_PI / 180;

// Toe at x 10, face up to (20, 10), crest on; c 10 kPa, phi 30 degrees, gamma 20 kN/m3.
// The plane from the toe to (30, 10): the wedge (10, 0), (20, 10), (30, 10) of area 50.
double CulmannFactor() {
  const double w = 50 * 20, length = std::hypot(20, 10), alpha = std::atan2(10, 20);
  return (10 * length + w * std::cos(alpha) * std::tan(30 * kDeg)) / (w * std::sin(alpha));
}

void SetPolygon(TVerizaFaze& Stage, const std::vector<Pt>& Points, bool Optimise = false) {
  TVerizaDataVypocet& c = Case(Stage);
  c.TypSmPlochy = 1;
  c.Optimalizovat = Optimise;
  c.SetPolygon(Row(Points));
}

// The same slope turned about x = 0: it falls to the right.
std::unique_ptr<TVerizaBase> FallingSlope() {
  return Document(-40, 0, {{{-40, 10}, {-20, 10}, {-10, 0}, {0, 0}}}, {Soil(30, 10, 20, 20)});
}

TEST(ReinforcedSlopeAnalysis, APlaneThroughADrySlopeGivesCulmannsFactor) {
  BoundSolver solver(RealFolder());
  auto doc = HomogeneousSlope();
  SetPolygon(Stage(*doc), {{10, 0}, {30, 10}});
  Stage(*doc).AnalyseCase(1);
  ASSERT_EQ(Case(Stage(*doc)).Stav, 0);
  EXPECT_NEAR(Case(Stage(*doc)).StupenPolygon, CulmannFactor(), 0.002);

  // Turned to fall to the right, the slope keeps its factor and its polygon.
  auto falling = FallingSlope();
  SetPolygon(Stage(*falling), {{-30, 10}, {-10, 0}});
  Stage(*falling).AnalyseCase(1);
  ASSERT_EQ(Case(Stage(*falling)).Stav, 0);
  EXPECT_NEAR(Case(Stage(*falling)).StupenPolygon, Case(Stage(*doc)).StupenPolygon, 1e-9);
  const TQLRadaBodu& polygon = Case(Stage(*falling)).GetPolygon();
  ASSERT_EQ(polygon.GetCount(), 2);
  EXPECT_NEAR(polygon.GetPoint(1).X, -30, 1e-12);
  EXPECT_NEAR(polygon.GetPoint(2).X, -10, 1e-12);
}

TEST(ReinforcedSlopeAnalysis, AMirroredCircleComesBackWithItsAnglesSwappedAndNegated) {
  BoundSolver solver(RealFolder());
  auto rising = HomogeneousSlope();
  Case(Stage(*rising)).Kruh = SmPlochaKruh{{12, 25}, 26, 0, 0};
  Stage(*rising).RebuildRozhrani();
  Stage(*rising).AnalyseCase(1);
  const TVerizaDataVypocet& r = Case(Stage(*rising));
  ASSERT_EQ(r.Stav, 0);

  auto falling = FallingSlope();
  Case(Stage(*falling)).Kruh = SmPlochaKruh{{-12, 25}, 26, 0, 0};
  Stage(*falling).RebuildRozhrani();
  const SmPlochaKruh entered = Case(Stage(*falling)).Kruh;
  Stage(*falling).AnalyseCase(1);
  const TVerizaDataVypocet& f = Case(Stage(*falling));
  ASSERT_EQ(f.Stav, 0);
  EXPECT_NEAR(f.StupenKruh, r.StupenKruh, 1e-9);
  EXPECT_NEAR(f.Kruh.Stred.X, -12, 1e-12);
  EXPECT_NEAR(f.Kruh.Alfa1, -r.Kruh.Alfa2, 1e-6);
  EXPECT_NEAR(f.Kruh.Alfa2, -r.Kruh.Alfa1, 1e-6);
  // In the user's orientation, the angles are those of the circle on the falling terrain.
  EXPECT_NEAR(f.Kruh.Alfa1, entered.Alfa1, 1e-6);
  EXPECT_NEAR(f.Kruh.Alfa2, entered.Alfa2, 1e-6);
}

TEST(ReinforcedSlopeAnalysis, TheCircleSearchEndsOnAValidCircle) {
  BoundSolver solver(RealFolder());
  auto doc = HomogeneousSlope();
  doc->AddMaterial(Material(55));
  std::int32_t index = 0;
  for (double z : {2.0, 5.0, 8.0}) Stage(*doc).AddVerizaa(Layer(0, 35, z, doc->GetMaterialy().GetItem(0), true), index);
  ASSERT_EQ(Stage(*doc).GetVerizay().GetCount(), 3);
  TVerizaDataVypocet& c = Case(Stage(*doc));
  c.Kruh = SmPlochaKruh{{12, 25}, 26, 0, 0};
  Stage(*doc).RebuildRozhrani();
  Stage(*doc).AnalyseCase(1);
  ASSERT_EQ(c.Stav, 0);
  const double start = c.StupenKruh;

  std::int32_t progress = 0;
  doc->OnProgress = [&] { ++progress; };
  c.Optimalizovat = true;
  Stage(*doc).AnalyseCase(1);
  EXPECT_EQ(c.Stav, 0);
  EXPECT_LT(c.StupenKruh, start);
  EXPECT_GT(c.StupenKruh, 0.1);
  EXPECT_GT(progress, 2);
  EXPECT_EQ(c.GetVysledky1().GetCount(), 3);
  // The circle found meets the terrain, and evaluated as entered it has the factor the search gave.
  std::string error;
  double a1 = 0, a2 = 0;
  velt::stab::SlipCircleTerrainAngles(c.Kruh.Stred, *Stage(*doc).GetRozhrani().GetItem(0), c.Kruh.R, a1, a2, error);
  EXPECT_EQ(error, "");
  EXPECT_NEAR(a1, c.Kruh.Alfa1, 1e-6);
  const double found = c.StupenKruh;
  c.Optimalizovat = false;
  Stage(*doc).AnalyseCase(1);
  EXPECT_EQ(c.Stav, 0);
  EXPECT_NEAR(c.StupenKruh, found, 1e-12);
}

// A 5 m slope at 2 : 1 in sand (phi 30, c 0, gamma 20) with one geogrid 2.5 m below the crest, 8 m
// long. The shallow circle from the face at (5.2, 2.6) to the crest's edge (10, 5) stays above the
// grid and is light (its body weighs less than 5 kN per metre of chord); by Bishop's method its
// factor is 1.195, near the infinite slope's tan 30 / tan 26.57 = 1.155.
TEST(ReinforcedSlopeAnalysis, TheSearchFindsTheShallowCircleAboveTheGrid) {
  BoundSolver solver(RealFolder());
  auto doc = Document(-10, 30, {{{-10, 0}, {0, 0}, {10, 5}, {30, 5}}}, {Soil(30, 0, 20, 20)});
  doc->AddMaterial(Material(25));
  std::int32_t index = 0;
  Stage(*doc).AddVerizaa(Layer(5, 13, 2.5, doc->GetMaterialy().GetItem(0)), index);
  TVerizaDataVypocet& c = Case(Stage(*doc));
  const SmPlochaKruh shallow{{3.128, 12.744}, 10.353, 0, 0};
  c.Kruh = shallow;
  Stage(*doc).RebuildRozhrani();
  Stage(*doc).AnalyseCase(1);
  ASSERT_EQ(c.Stav, 0);
  EXPECT_NEAR(c.StupenKruh, 1.195, 0.01);
  // Searches from that circle and from a deeper one through the face end on it or below it.
  for (const SmPlochaKruh& start : {shallow, SmPlochaKruh{{3, 14}, 12, 0, 0}}) {
    c.Kruh = start;
    c.Optimalizovat = true;
    Stage(*doc).RebuildRozhrani();
    Stage(*doc).AnalyseCase(1);
    EXPECT_EQ(c.Stav, 0);
    EXPECT_LE(c.StupenKruh, 1.20) << start.Stred.X;
    EXPECT_GT(c.StupenKruh, 1.1);
    c.Optimalizovat = false;
  }
}

TEST(ReinforcedSlopeAnalysis, ThePolygonSearchLowersThePlanesFactor) {
  BoundSolver solver(RealFolder());
  auto doc = HomogeneousSlope();
  SetPolygon(Stage(*doc), {{10, 0}, {20, 3}, {30, 10}}, true);
  Stage(*doc).AnalyseCase(1);
  const TVerizaDataVypocet& c = Case(Stage(*doc));
  EXPECT_EQ(c.Stav, 0);
  EXPECT_LT(c.StupenPolygon, CulmannFactor());
  EXPECT_EQ(c.GetPolygon().GetCount(), 3);
}

TEST(ReinforcedSlopeAnalysis, APolygonPassGainingTooLittleIsUndone) {
  BoundSolver solver(StubFolder());
  auto doc = HomogeneousSlope();
  SetPolygon(Stage(*doc), {{10, 0}, {30, 10}}, true);
  // The start 2.0; the first candidate gains 0.0005; everything after it 2.0.
  solver.Script({0, 0, 0}, {2.0, 1.9995, 2.0});
  Stage(*doc).AnalyseCase(1);
  const TVerizaDataVypocet& c = Case(Stage(*doc));
  EXPECT_GT(solver.Last().Calls, 3);
  EXPECT_EQ(c.Stav, 0);
  EXPECT_EQ(c.StupenPolygon, 2.0);
  ASSERT_EQ(c.GetPolygon().GetCount(), 2);
  EXPECT_EQ(GetRadaXYPt(c.GetPolygon(), 1).X, 10);
  EXPECT_EQ(GetRadaXYPt(c.GetPolygon(), 2).X, 30);
  EXPECT_EQ(GetRadaXYPt(c.GetPolygon(), 2).Y, 10);
}

}  // namespace
