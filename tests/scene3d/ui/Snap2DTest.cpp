// Placing the XY cross for arc and circle entry, and the circle helpers, against values worked
// out by hand on small chords.
#include "Kruh2D.h"
#include "Snap2D.h"

#include "HXGeom2D.h"
#include "HXOblouk.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace velt::scene3d;
using velt::TXYPt;

void ExpectNear(const TXYPt& P, double X, double Y, double Tol = 1e-3) {
  EXPECT_NEAR(P.X, X, Tol);
  EXPECT_NEAR(P.Y, Y, Tol);
}

constexpr TLinearSnapRec kAngle{0, 5, 0, 360};
constexpr TLinearSnapRec kLength{0, 1, 0, 1000};

TEST(Snap2D, SnapLinearRoundsHalvesAwayFromTheOrigin) {
  struct Case {
    double V, F, O, Expected;
  } Cases[] = {{2.5, 5, 0, 5}, {-2.5, 5, 0, -5}, {7.4, 5, 0, 5}, {11, 5, 10, 10}, {7.6, -5, 0, 10}, {0, 5, 0, 0}};
  for (const Case& C : Cases) EXPECT_DOUBLE_EQ(SnapLinear(C.V, C.F, C.O), C.Expected) << C.V << " " << C.F;
}

TEST(Snap2D, ClampSnappedStepsIntoTheRangeOrFallsBackToTheBound) {
  struct Case {
    double V;
    bool Snap;
    TLinearSnapRec Rec;
    double Expected;
    bool SnapAfter;
  } Cases[] = {
      {-5, true, {0, 5, 2, 360}, 5, true},     // -5 -> 0 -> 5
      {-5, true, {0, 5, 2, 3}, 2, false},      // the step to 5 overshoots Max
      {400, false, {0, 5, 0, 360}, 360, false},
      {400, true, {0, 5, 0, 360}, 360, true},  // 400 -> 360 in whole steps
      {-5, true, {0, 0, 2, 360}, 2, false},    // no frequency, no steps
      {50, true, {0, 5, 0, 360}, 50, true},
  };
  for (const Case& C : Cases) {
    bool Snap = C.Snap;
    EXPECT_DOUBLE_EQ(ClampSnapped(C.V, Snap, C.Rec), C.Expected) << C.V << " max " << C.Rec.Max;
    EXPECT_EQ(Snap, C.SnapAfter) << C.V << " max " << C.Rec.Max;
  }
}

TEST(Snap2D, ArcCentreGoesToTheNearestGridNodeOnTheBisector) {
  TGrid3DClass::TRecord Unit{{0, 0, 0}, {1, 1, 1}, 0, 0};
  TXYPt P;
  SnapArcCentre(Unit, true, {5.4, 3.6}, {0, 0}, {10, 0}, P);
  ExpectNear(P, 5, 4, 1e-12);
  SnapArcCentre(Unit, false, {5.4, 3.6}, {0, 0}, {10, 0}, P);
  ExpectNear(P, 5, 3.6, 1e-12);
  // The bisector x = 5.5 passes no node of the unit grid: the foot of the mouse.
  SnapArcCentre(Unit, true, {5.2, 3.3}, {0, 0}, {11, 0}, P);
  ExpectNear(P, 5.5, 3.3, 1e-12);
  // Chord (0,0)-(4,2): the bisector (2 - t, 1 + 2t); the foot of (1.6, 2) is (1.52, 1.96), the
  // nearest node (2, 2) is off it, and of the nodes (2, 1) and (1, 3) of the first ring the
  // first is nearer.
  SnapArcCentre(Unit, true, {1.6, 2.0}, {0, 0}, {4, 2}, P);
  ExpectNear(P, 2, 1, 1e-12);
  // A degenerate chord gives its start.
  SnapArcCentre(Unit, true, {3, 3}, {1, 1}, {1, 1}, P);
  ExpectNear(P, 1, 1, 0);
}

TEST(Snap2D, ArcAngleCentreFollowsTheSnappedSweep) {
  struct Case {
    TXYPt Mouse;
    int Orientation;
    double X, Y;
  } Cases[] = {
      {{1.02, 0.97}, 0, 1, 1},     // sweep 91.7 -> 90
      {{0.98, -1.04}, 0, 1, -1},   // sweep 272.2 -> 270
      {{1.02, -0.97}, 1, 1, -1},   // clockwise, 91.7 -> 90
      {{1.0, 1000.0}, 0, 1, 1000}, // sweep 0.11 snaps to none: the foot
  };
  for (const Case& C : Cases) {
    TXYPt P;
    SnapArcAngle(kAngle, true, C.Mouse, {0, 0}, {2, 0}, C.Orientation, P);
    ExpectNear(P, C.X, C.Y, 1e-9);
  }
  // Independently: the centre is equidistant from both ends and the sweep is a whole step.
  for (double Y = -3.0; Y <= 3.0; Y += 0.37) {
    TXYPt P;
    SnapArcAngle(kAngle, true, {2.3, Y}, {1, -1}, {4, 1}, 0, P);
    EXPECT_NEAR(velt::PtDistance(P, {1, -1}), velt::PtDistance(P, {4, 1}), 1e-9);
    velt::TOblouk Arc;
    velt::MakeArc({1, -1}, {4, 1}, P, velt::PtDistance(P, {1, -1}), 1, Arc);
    double W = 0;
    ASSERT_EQ(velt::ArcSweepAngle(Arc, W), 0);
    EXPECT_NEAR(std::remainder(W, 5.0), 0.0, 1e-6) << Y;
  }
}

TEST(Snap2D, ArcHeightStaysOnTheSideTheOrientationAllows) {
  TXYPt P;
  // Counter-clockwise from (0,0) to (2,0) bulges below the chord.
  SnapArcHeight(kLength, true, {1.1, -0.62}, {0, 0}, {2, 0}, 0, P);
  ExpectNear(P, 1, -1, 1e-12);
  SnapArcHeight(kLength, true, {1.0, 0.7}, {0, 0}, {2, 0}, 0, P);
  ExpectNear(P, 1, 0, 1e-12);
  SnapArcHeight({0.5, 1, 0.5, 1000}, true, {1.0, 0.7}, {0, 0}, {2, 0}, 0, P);
  ExpectNear(P, 1, -0.5, 1e-12);
  SnapArcHeight(kLength, false, {1.0, 0.7}, {0, 0}, {2, 0}, 1, P);
  ExpectNear(P, 1, 0.7, 1e-12);
}

TEST(Snap2D, ArcRadiusCentreOnTheMouseSide) {
  TXYPt P;
  SnapArcRadius(kLength, true, {3, 3.2}, {0, 0}, {6, 0}, 0, P);
  ExpectNear(P, 3, std::sqrt(7.0), 1e-9);
  SnapArcRadius(kLength, true, {3, -3.2}, {0, 0}, {6, 0}, 1, P);
  ExpectNear(P, 3, -std::sqrt(7.0), 1e-9);
  // 3.0067 snaps to 2.5, below half the chord: one step up to 5, so the centre is 4 off the chord.
  SnapArcRadius({0, 2.5, 0, 1000}, true, {3, 0.2}, {0, 0}, {6, 0}, 0, P);
  ExpectNear(P, 3, 4, 1e-9);
  // No allowed radius spans the chord: the mouse point itself.
  SnapArcRadius({0, 1, 0, 2}, true, {3, 3.2}, {0, 0}, {6, 0}, 0, P);
  ExpectNear(P, 3, 3.2, 0);
}

TEST(Snap2D, LengthSnapsTheRadiusAlongTheMouseRay) {
  TXYPt P;
  SnapLength(kLength, true, {3, 4.2}, {0, 0}, P);
  const double D = std::hypot(3.0, 4.2);
  ExpectNear(P, 5 * 3 / D, 5 * 4.2 / D, 1e-12);
  ExpectNear(P, 2.906, 4.069);
  SnapLength(kLength, false, {3, 4.2}, {0, 0}, P);
  ExpectNear(P, 3, 4.2, 1e-12);
  // The mouse on the centre: straight up by the smallest allowed radius.
  SnapLength({0, 1, 2, 1000}, true, {1, 1}, {1, 1}, P);
  ExpectNear(P, 1, 3, 1e-12);
  SnapLength({0, 1, 2, 1000}, false, {1, 1}, {1, 1}, P);
  ExpectNear(P, 1, 3, 1e-12);
}

TEST(Kruh2D, CirclesAndQuarterPoints) {
  TCircle2D C;
  ASSERT_EQ(CircleByCentre({1, 0}, {0, 0}, 1, C), 0);
  EXPECT_DOUBLE_EQ(C.Radius, 1);
  TXYPt P;
  EXPECT_FALSE(CircleQuarterPoint(C, P));
  ExpectNear(P, 0, 1, 1e-12);
  C.Orientation = 0;
  EXPECT_FALSE(CircleQuarterPoint(C, P));
  ExpectNear(P, 0, -1, 1e-12);
  // From (0, -2) about (0, 0) a counter-clockwise quarter turn: the angle 270 + 90 wraps to 0.
  ASSERT_EQ(CircleByCentre({0, -2}, {0, 0}, 1, C), 0);
  EXPECT_FALSE(CircleQuarterPoint(C, P));
  ExpectNear(P, 2, 0, 1e-12);

  EXPECT_EQ(CircleByCentre({1, 1}, {1, 1}, 1, C), 1);
  EXPECT_EQ(C.Radius, 0);
  EXPECT_TRUE(CircleQuarterPoint(C, P));

  ASSERT_EQ(CircleByThreePoints({3, 2}, {1, 2}, {2, 3}, C), 0);
  ExpectNear(C.Centre, 2, 2, 1e-12);
  EXPECT_NEAR(C.Radius, 1, 1e-12);
  ExpectNear(C.Start, 3, 2, 0);
  EXPECT_NE(CircleByThreePoints({0, 0}, {1, 1}, {2, 2}, C), 0);
  EXPECT_EQ(C.Radius, 0);
}

TEST(Kruh2D, ArcMiddlePointLiesHalfwayAlongTheArc) {
  struct Case {
    TXYPt S, E;
    std::uint8_t Direction;
    double X, Y;
  } Cases[] = {
      {{1, 0}, {-1, 0}, 1, 0, 1},    // upper half circle
      {{1, 0}, {-1, 0}, 0, 0, -1},   // clockwise: the lower one
      {{1, 0}, {0, 1}, 1, std::sqrt(0.5), std::sqrt(0.5)},
      {{1, 0}, {0, 1}, 0, -std::sqrt(0.5), -std::sqrt(0.5)},  // the long way round
  };
  for (const Case& C : Cases) {
    velt::TOblouk Arc;
    velt::MakeArc(C.S, C.E, {0, 0}, 1, C.Direction, Arc);
    TXYPt P;
    ASSERT_EQ(ArcMiddlePoint(Arc, P), 0);
    ExpectNear(P, C.X, C.Y, 1e-12);
  }
  velt::TOblouk Closed;
  velt::MakeArc({1, 0}, {1, 0}, {0, 0}, 1, 1, Closed);
  TXYPt P;
  EXPECT_EQ(ArcMiddlePoint(Closed, P), 1);
}

}  // namespace
