#include <cmath>

#include "GeometryTestUtil.h"
#include "HXGeom2D.h"
#include "HXOblouk.h"

namespace velt {
namespace {

TEST(HXOblouk, ThreePointsHalfCircleMeasures) {
  TOblouk Arc;
  ASSERT_EQ(ArcByThreePoints({1, 0}, {-1, 0}, {0, 1}, Arc), 0);
  ExpectPoint(Arc.Centre, 0, 0);
  EXPECT_NEAR(Arc.Radius, 1, 1e-12);
  EXPECT_EQ(Arc.Direction, 1);
  double Sweep = 0, Height = 0;
  ASSERT_EQ(ArcSweepAngle(Arc, Sweep), 0);
  EXPECT_NEAR(Sweep, 180, 1e-9);
  ASSERT_EQ(ArcHeight(Arc, Height), 0);
  EXPECT_NEAR(Height, 1, 1e-9);
  ASSERT_EQ(ArcByThreePoints({1, 0}, {-1, 0}, {0, -1}, Arc), 0);
  EXPECT_EQ(Arc.Direction, 0);
  // A three-point arc through a general triangle: the circumcentre of (0,0), (4,0), (0,2).
  ASSERT_EQ(ArcByThreePoints({0, 0}, {4, 0}, {0, 2}, Arc), 0);
  ExpectPoint(Arc.Centre, 2, 1);
  EXPECT_NEAR(Arc.Radius, std::sqrt(5.0), 1e-12);
  EXPECT_EQ(ArcByThreePoints({0, 0}, {4, 0}, {2, 0}, Arc), 2);
  EXPECT_EQ(Arc.Radius, 0);  // a failed construction leaves a zero record
  EXPECT_EQ(ArcByThreePoints({0, 0}, {0, 0}, {2, 1}, Arc), 1);
}

TEST(HXOblouk, PointAtFractionAndEndTangent) {
  for (uint8_t Direction : {uint8_t{0}, uint8_t{1}}) {
    TOblouk Arc;
    MakeArc({1, 0}, {0, 1}, {0, 0}, 1, Direction, Arc);
    TXYPt P{};
    EXPECT_EQ(ArcPointAt(Arc, P, 0), 0);
    ExpectPoint(P, 1, 0);
    ArcPointAt(Arc, P, 1);
    ExpectPoint(P, 0, 1);
    ArcPointAt(Arc, P, 0.5);
    const double S = std::sqrt(0.5);
    if (Direction == 1) ExpectPoint(P, S, S); else ExpectPoint(P, -S, -S);
    double Sweep = 0;
    ArcSweepAngle(Arc, Sweep);
    EXPECT_NEAR(Sweep, Direction == 1 ? 90 : 270, 1e-9);
    ASSERT_EQ(ArcEndTangentPoint(Arc, P), 0);
    // Along the tangent at (0,1), ahead in the direction of travel, twice the chord away.
    const double Ahead = 2 * std::sqrt(2.0);
    if (Direction == 1) ExpectPoint(P, -Ahead, 1); else ExpectPoint(P, Ahead, 1);
  }
  TOblouk Bad;
  MakeArc({1, 0}, {0, 2}, {0, 0}, 1, 1, Bad);
  TXYPt P{};
  EXPECT_EQ(ArcPointAt(Bad, P, 0), 2);
  EXPECT_EQ(ArcEndTangentPoint(Bad, P), 1);
}

TEST(HXOblouk, ValidityCodes) {
  ToleranceScope Tol(1e-6);
  TOblouk A;
  MakeArc({1, 0}, {1, 0}, {0, 0}, 1, 1, A);
  EXPECT_EQ(ArcIsInvalid(A), 1);
  MakeArc({1, 0}, {0, 1.00001}, {0, 0}, 1, 1, A);
  EXPECT_EQ(ArcIsInvalid(A), 2);
  MakeArc({1, 0}, {0, 1}, {0, 0}, 1.1, 1, A);
  EXPECT_EQ(ArcIsInvalid(A), 3);
  MakeArc({1, 0}, {0, 1 + 5e-7}, {0, 0}, 1, 1, A);
  EXPECT_EQ(ArcIsInvalid(A), 0);
}

TEST(HXOblouk, BoundsTable) {
  struct Case { TXYPt S, E; uint8_t Dir; TXYPt Min, Max; };
  const Case Cases[] = {
      {{1, 0}, {0, 1}, 1, {0, 0}, {1, 1}},
      {{1, 0}, {0, 1}, 0, {-1, -1}, {1, 1}},
      {{0, 1}, {1, 0}, 1, {-1, -1}, {1, 1}},
      {{0, 1}, {1, 0}, 0, {0, 0}, {1, 1}},
      {{0, -1}, {0, 1}, 1, {0, -1}, {1, 1}},    // through 0 degrees
      {{-1, 0}, {1, 0}, 0, {-1, 0}, {1, 1}},    // clockwise over the top
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.S.X << "," << C.S.Y << " dir " << int(C.Dir));
    TOblouk Arc;
    MakeArc(C.S, C.E, {0, 0}, 1, C.Dir, Arc);
    TXYPt Min{}, Max{};
    ASSERT_EQ(ArcBounds(Arc, Min, Max), 0);
    ExpectPoint(Min, C.Min.X, C.Min.Y);
    ExpectPoint(Max, C.Max.X, C.Max.Y);
  }
}

TEST(HXOblouk, PointNearArc) {
  TOblouk Arc;
  MakeArc({1, 0}, {0, 1}, {0, 0}, 1, 1, Arc);
  const double S = std::sqrt(0.5);
  EXPECT_EQ(PtNearArc(Arc, {S, S}, 0.1), 2);
  EXPECT_EQ(PtNearArc(Arc, {S * 1.05, S * 1.05}, 0.1), 1);
  EXPECT_EQ(PtNearArc(Arc, {S * 1.1, S * 1.1}, 0.1), 0);
  EXPECT_EQ(PtNearArc(Arc, {S * 1.2, S * 1.2}, 0.1), -1);
  EXPECT_EQ(PtNearArc(Arc, {-S, -S}, 0.1), -1);
  EXPECT_EQ(PtNearArc(Arc, {1.05, 0}, 0.1), 0);  // at an end direction
  EXPECT_EQ(PtNearArc(Arc, {S, S}, -1), -2);
  TOblouk Clockwise;
  MakeArc({1, 0}, {0, 1}, {0, 0}, 1, 0, Clockwise);
  EXPECT_EQ(PtNearArc(Clockwise, {S, S}, 0.1), -1);
  EXPECT_EQ(PtNearArc(Clockwise, {-S, -S}, 0.1), 2);
}

TEST(HXOblouk, ConstructionsByCentreHeightAngleAndTangent) {
  ToleranceScope Tol(1e-6);
  TOblouk Arc;
  ASSERT_EQ(ArcByHeight({1, 0}, {-1, 0}, 1, Arc, 1), 0);
  ExpectPoint(Arc.Centre, 0, 0);
  EXPECT_NEAR(Arc.Radius, 1, 1e-12);
  EXPECT_EQ(ArcByHeight({1, 0}, {-1, 0}, 1, Arc, 0), 2);
  EXPECT_EQ(Arc.Radius, 0);
  ExpectPoint(Arc.Start, 0, 0);
  // Height 2 − √3 over a chord of 2 belongs to radius 2: centre √3 below the chord for a ccw arc
  // bulging to the right (upwards) of the chord from (1,0) to (−1,0).
  ASSERT_EQ(ArcByHeight({1, 0}, {-1, 0}, 1, Arc, 2 - std::sqrt(3.0)), 0);
  ExpectPoint(Arc.Centre, 0, -std::sqrt(3.0));
  EXPECT_NEAR(Arc.Radius, 2, 1e-12);
  ASSERT_EQ(ArcByCentre({1, 0}, {0, 1}, {0, 0}, 1, Arc), 0);
  EXPECT_NEAR(Arc.Radius, 1, 1e-12);
  EXPECT_EQ(ArcByCentre({1, 0}, {0, 1}, {0, 1e-5}, 1, Arc), 2);
  EXPECT_EQ(ArcByCentre({1, 0}, {0, 1}, {1, 0}, 1, Arc), 1);
  ASSERT_EQ(ArcByAngle({1, 0}, {-1, 0}, 1, Arc, 180), 0);
  ExpectPoint(Arc.Centre, 0, 0, 1e-6);
  EXPECT_NEAR(Arc.Radius, 1, 1e-12);
  ASSERT_EQ(ArcByAngle({1, 0}, {0, 1}, 1, Arc, 90), 0);
  ExpectPoint(Arc.Centre, 0, 0);
  ASSERT_EQ(ArcByAngle({1, 0}, {0, 1}, 0, Arc, 270), 0);
  ExpectPoint(Arc.Centre, 0, 0);
  ASSERT_EQ(ArcByAngle({1, 0}, {0, 1}, 1, Arc, 270), 0);
  ExpectPoint(Arc.Centre, 1, 1);
  EXPECT_EQ(ArcByAngle({1, 0}, {0, 1}, 1, Arc, 360), 2);
  // Leaving (1,0) upwards (coming from (1,−1)) towards (−1,0): the half circle about (0,0).
  ASSERT_EQ(ArcTangentContinuation({1, 0}, {-1, 0}, {1, -1}, Arc), 0);
  ExpectPoint(Arc.Centre, 0, 0);
  EXPECT_EQ(Arc.Direction, 1);
  EXPECT_EQ(ArcTangentContinuation({1, 0}, {-1, 0}, {2, 0}, Arc), 1);
  ASSERT_EQ(ArcByCentreX({1, 0}, {0, 1}, 1, Arc, 0), 0);
  ExpectPoint(Arc.Centre, 0, 0);
  EXPECT_EQ(ArcByCentreX({1, 0}, {-1, 0}, 1, Arc, 0), 2);
  ASSERT_EQ(ArcByCentreY({1, 0}, {-1, 0}, 1, Arc, -1), 0);
  ExpectPoint(Arc.Centre, 0, -1);
  EXPECT_NEAR(Arc.Radius, std::sqrt(2.0), 1e-12);
  EXPECT_EQ(ArcByCentreY({0, 1}, {0, -1}, 1, Arc, 0), 2);
}

TEST(HXOblouk, ArcsByRadius) {
  TOblouk A, B;
  EXPECT_EQ(ArcsByRadius({1, 0}, {-1, 0}, 1, A, B, 1), 1);
  ExpectPoint(A.Centre, 0, 0);
  ExpectPoint(B.Centre, 0, 0);
  ASSERT_EQ(ArcsByRadius({1, 0}, {-1, 0}, 1, A, B, std::sqrt(2.0)), 0);
  EXPECT_NEAR(std::fabs(A.Centre.Y), 1, 1e-12);
  EXPECT_NEAR(A.Centre.Y, -B.Centre.Y, 1e-12);
  EXPECT_EQ(ArcsByRadius({1, 0}, {-1, 0}, 1, A, B, 0.5), 2);
  EXPECT_EQ(ArcsByRadius({1, 0}, {1, 0}, 1, A, B, 1), 3);
  EXPECT_EQ(ArcsByRadius({1, 0}, {-1, 0}, 1, A, B, -1), 4);
}

TEST(HXOblouk, ComputeArcDefMethods) {
  TObloukDef Def;
  Def.Method = 0;
  Def.Arc.Start = {1, 0};
  Def.Arc.End = {-1, 0};
  Def.Middle = {0, 1};
  ASSERT_EQ(ComputeArcDef(Def), 0);
  ExpectPoint(Def.Arc.Centre, 0, 0);
  EXPECT_NEAR(Def.Sweep, 180, 1e-9);
  EXPECT_NEAR(Def.Height, 1, 1e-9);
  EXPECT_EQ(Def.Status, 1);
  // Method 2 with Status 2 asks for the major arc of radius √2 over the chord of 2.
  TObloukDef Major;
  Major.Method = 2;
  Major.Arc.Start = {1, 0};
  Major.Arc.End = {-1, 0};
  Major.Arc.Direction = 1;
  Major.Arc.Radius = std::sqrt(2.0);
  Major.Status = 2;
  ASSERT_EQ(ComputeArcDef(Major), 0);
  EXPECT_NEAR(Major.Sweep, 270, 1e-9);
  ExpectPoint(Major.Arc.Centre, 0, 1);
  EXPECT_EQ(Major.Status, 2);
  Major.Status = 1;
  ASSERT_EQ(ComputeArcDef(Major), 0);
  EXPECT_NEAR(Major.Sweep, 90, 1e-9);
  Major.Arc.Radius = 0.5;
  EXPECT_EQ(ComputeArcDef(Major), 4);
  TObloukDef ByAngle;
  ByAngle.Method = 4;
  ByAngle.Arc.Start = {1, 0};
  ByAngle.Arc.End = {0, 1};
  ByAngle.Arc.Direction = 1;
  ByAngle.Sweep = 270;
  ASSERT_EQ(ComputeArcDef(ByAngle), 0);
  ExpectPoint(ByAngle.Arc.Centre, 1, 1);
  EXPECT_EQ(ByAngle.Status, 2);
  ExpectPoint(ByAngle.Middle, 1 + std::sqrt(0.5), 1 + std::sqrt(0.5), 1e-9);  // halfway from 270 to 540 degrees
  TObloukDef ByHeight;
  ByHeight.Method = 3;
  ByHeight.Arc.Start = {1, 0};
  ByHeight.Arc.End = {-1, 0};
  ByHeight.Arc.Direction = 1;
  ByHeight.Height = -1;
  ByHeight.Status = 7;
  EXPECT_EQ(ComputeArcDef(ByHeight), 5);
  EXPECT_EQ(ByHeight.Status, 7);
  TObloukDef ByCentre;
  ByCentre.Method = 1;
  ByCentre.Arc.Start = {1, 0};
  ByCentre.Arc.End = {-1, 0};
  ByCentre.Arc.Centre = {0.3, -1};  // off the bisector by 0.3, under a quarter of the chord
  ByCentre.Arc.Direction = 1;
  ASSERT_EQ(ComputeArcDef(ByCentre), 0);
  ExpectPoint(ByCentre.Arc.Centre, 0, -1);
  ByCentre.Arc.Centre = {0.6, -1};
  EXPECT_EQ(ComputeArcDef(ByCentre), 3);
  TObloukDef ByX;
  ByX.Method = 5;
  ByX.Arc.Start = {1, 0};
  ByX.Arc.End = {0, 1};
  ByX.Arc.Direction = 1;
  ByX.Arc.Centre = {0, 99};
  ASSERT_EQ(ComputeArcDef(ByX), 0);
  ExpectPoint(ByX.Arc.Centre, 0, 0);
  ByX.Arc.End = {-1, 0};
  EXPECT_EQ(ComputeArcDef(ByX), 7);  // vertical bisector
  TObloukDef Unknown;
  Unknown.Method = 9;
  EXPECT_EQ(ComputeArcDef(Unknown), 0);
}

}  // namespace
}  // namespace velt
