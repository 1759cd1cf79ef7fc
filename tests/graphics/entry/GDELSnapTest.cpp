// Where the cross-hair goes while an arc or a circle is entered, checked against constructions
// worked out by hand: the centre of an arc of sweep σ over a chord of half length h lies on the
// perpendicular bisector at h / tan(σ/2) from the midpoint, a radius r puts it at √(r² − h²),
// and a circle's radius point lies on the ray from the centre through the pointer.

#include "GDELSnap.h"

#include "KVMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace velt;

namespace {

constexpr double kTol = 1e-9;
const TXYRect kWide{-200, -200, 200, 200};
constexpr TLinearSnapRec kAngle = kEntrySnapAngleDefault;
constexpr TLinearSnapRec kStep1{0, 1, 0, 1000};

double TanDeg(double Deg) { return std::tan(Deg * std::numbers::pi / 180.0); }

#define EXPECT_PT(R, XV, YV)          \
  do {                                \
    EXPECT_NEAR((R).X, (XV), kTol);   \
    EXPECT_NEAR((R).Y, (YV), kTol);   \
  } while (0)

TEST(LinearSnapClass, SettersAnnounceAndAssignCopiesWithOneNotice) {
  TLinearSnapClass s(kEntrySnapAngleDefault);
  EXPECT_EQ(s.Frequency(), 5.0);
  EXPECT_EQ(s.Max(), 360.0);
  int notices = 0;
  s.OnChange = [&](TRecordClass&) { ++notices; };
  s.SetFrequency(2.5);
  EXPECT_EQ(notices, 1);
  TLinearSnapClass other(TLinearSnapRec{1, 2, 3, 4});
  s.Assign(other);
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(s.Origin(), 1.0);
  EXPECT_EQ(s.Frequency(), 2.0);
  EXPECT_EQ(s.Min(), 3.0);
  EXPECT_EQ(s.Max(), 4.0);
  TXYPtClass point;
  EXPECT_THROW(s.Assign(point), EConvertError);
}

TEST(LinearSnap, SteppedValueKeepsWholeStepsWithinTheRange) {
  struct Case {
    TLinearSnapRec S;
    double Value;
    bool Snap;
    double Expected;
    bool SnapAfter;
  };
  const Case cases[] = {
      {kAngle, 92.4, true, 90, true},
      {kAngle, 359, true, 360, true},  // the arc routine takes one more step off a full circle
      {kAngle, -3, true, 0, true},     // -5 is nearest; one step up reaches the range
      {kAngle, 363, true, 360, true},  // 365 is nearest; one step down
      {kAngle, 400, false, 360, false},
      {kAngle, -1, false, 0, false},
      {{0, 5, 11, 12}, 11.5, true, 11, false},  // no multiple of 5 in [11, 12]: Min, snapping ends
      {{0, 5, 3, 4}, 9, true, 4, false},        // stepping down below Min: Max, snapping ends
      {{0.5, 2, 0, 100}, 3.2, true, 2.5, true}, // steps counted from the origin
      {{0, 0, 0, 10}, 3.7, true, 3.7, false},   // no step: clamped only, never endless
      {{0, 1e-9, 0, 1e9}, -1e9, true, 0, true}, // many steps at once
  };
  for (const Case& c : cases) {
    bool snap = c.Snap;
    EXPECT_NEAR(SteppedSnapValue(c.S, c.Value, snap), c.Expected, 1e-9) << c.Value;
    EXPECT_EQ(snap, c.SnapAfter) << c.Value;
  }
}

TEST(LinearSnap, CoincidentEndsGiveTheStartPoint) {
  const TXYPt A{3, 4}, P{10, -7};
  TXYPt R{};
  SnapArcCentreToGrid(TGridRec{{0, 0}, {1, 1}}, kWide, true, R, A, A, P);
  EXPECT_PT(R, 3, 4);
  R = {};
  SnapArcCentreByAngle(kAngle, kWide, true, R, 0, A, A, P);
  EXPECT_PT(R, 3, 4);
  R = {};
  SnapArcHeightPoint(kStep1, kWide, false, R, 1, A, A, P);
  EXPECT_PT(R, 3, 4);
  R = {};
  SnapArcCentreByRadius(kStep1, kWide, true, R, A, A, P);
  EXPECT_PT(R, 3, 4);
}

// ---- Centre on the grid -------------------------------------------------------------------------

TEST(LinearSnap, ArcCentreTakesTheGridNodeOnTheBisectorNearestThePointer) {
  const TGridRec unit{{0, 0}, {1, 1}};
  struct Case {
    const char* Name;
    TGridRec Grid;
    TXYRect W;
    bool Snap;
    TXYPt B, A, P, Expected;
  };
  const Case cases[] = {
      // Chord (-2,0)-(2,0): the bisector is x = 0; the pointer projects to (0, 2.4).
      {"nearest node", unit, kWide, true, {2, 0}, {-2, 0}, {3, 2.4}, {0, 2}},
      {"tie takes the lower row", unit, kWide, true, {2, 0}, {-2, 0}, {0, 2.5}, {0, 2}},
      // Chord (0,0)-(2,2): bisector x + y = 2; (-1, 3.2) projects to (-1.1, 3.1).
      {"oblique bisector", unit, kWide, true, {2, 2}, {0, 0}, {-1, 3.2}, {-1, 3}},
      // Nodes at x = k + 0.5 never meet x = 0: the plain projection.
      {"grid off the bisector", {{0.5, 0}, {1, 1}}, kWide, true, {2, 0}, {-2, 0}, {3, 2.4}, {0, 2.4}},
      {"snapping off", unit, kWide, false, {2, 0}, {-2, 0}, {3, 2.4}, {0, 2.4}},
      {"no grid step", {{0, 0}, {0, 0}}, kWide, true, {2, 0}, {-2, 0}, {3, 2.4}, {0, 2.4}},
      // A pointer above the view counts as on the last visible row.
      {"pointer above the view", unit, {-10, -10, 10, 1.5}, true, {2, 0}, {-2, 0}, {3, 2.4}, {0, 1}},
      // Without snapping the same pointer counts as on the top edge.
      {"pointer above, no snap", unit, {-10, -10, 10, 1.5}, false, {2, 0}, {-2, 0}, {3, 2.4}, {0, 1.5}},
      // Chord (0,0)-(2,2), bisector x + y = 2, and no node on it: the pointer, left of the view,
      // counts as on the first column x = -4.5 and projects to (-6.25, 8.25), still left of the
      // view; along the bisector to x = -5.
      {"no node: the projection slides into the view", {{0.5, 0}, {1, 1}}, {-5, -20, 20, 20}, true, {2, 2}, {0, 0},
       {-8, 10}, {-5, 7}},
  };
  for (const Case& c : cases) {
    TXYPt R{99, 99};
    SnapArcCentreToGrid(c.Grid, c.W, c.Snap, R, c.B, c.A, c.P);
    EXPECT_NEAR(R.X, c.Expected.X, kTol) << c.Name;
    EXPECT_NEAR(R.Y, c.Expected.Y, kTol) << c.Name;
  }
}

TEST(LinearSnap, ArcCentreOnTheGridSlidesIntoTheViewWithoutSnapping) {
  // Chord (0,0)-(2,2): bisector x + y = 2. The pointer projects to (-8, 10), left of the view
  // x >= -5: along the bisector to x = -5, that is (-5, 7).
  TXYPt R{};
  SnapArcCentreToGrid(TGridRec{{0, 0}, {1, 1}}, TXYRect{-5, -20, 20, 20}, false, R, {2, 2}, {0, 0}, {-8, 10});
  EXPECT_PT(R, -5, 7);
}

// ---- Centre by sweep angle ----------------------------------------------------------------------

// Chord (-1,0)-(1,0), h = 1. A counter-clockwise arc of sweep σ ≤ 180 has its centre at
// (0, 1/tan(σ/2)); beyond 180 at (0, -1/tan(180 - σ/2)).
TEST(LinearSnap, ArcCentreByAngleStepsTheSweep) {
  const TXYPt A{-1, 0}, B{1, 0};
  struct Case {
    const char* Name;
    int Orientation;
    double PointerSweep;  // where the pointer is, as the sweep it would give
    bool Snap;
    double ExpectedY;
  };
  auto y_of = [](int Orientation, double Sweep) {
    const double phi = Sweep <= 180 ? Sweep / 2 : 180 - Sweep / 2;
    const double e = 1 / TanDeg(phi);
    const bool up = (Orientation == 0) == (Sweep <= 180);
    return up ? e : -e;
  };
  const Case cases[] = {
      {"92.4 becomes 90", 0, 92.4, true, 1.0},
      {"359 becomes 355, not a full circle", 0, 359, true, -1 / TanDeg(2.5)},
      {"clockwise 92.4 becomes 90", 1, 92.4, true, -1.0},
      {"clockwise 200 stays", 1, 200, true, 1 / TanDeg(80)},
      {"no snapping keeps the sweep", 0, 92.4, false, 1 / TanDeg(46.2)},
      // 1.1 degrees (the pointer far out) would snap to no arc at all: one step on, 5 degrees.
      {"1.1 becomes 5, not nothing", 0, 1.1, true, 1 / TanDeg(2.5)},
  };
  for (const Case& c : cases) {
    const TXYPt P{5, y_of(c.Orientation, c.PointerSweep)};
    TXYPt R{};
    SnapArcCentreByAngle(kAngle, kWide, c.Snap, R, c.Orientation, B, A, P);
    EXPECT_NEAR(R.X, 0, kTol) << c.Name;
    EXPECT_NEAR(R.Y, c.ExpectedY, 1e-7) << c.Name;
  }
}

TEST(LinearSnap, ArcCentreByAngleStepsTowardsTheChordUntilVisible) {
  const TXYPt A{-1, 0}, B{1, 0};
  TXYPt R{};
  // 355 degrees: centre at y = -22.9, below the view (y >= -10); 350 gives -11.4, 345 gives -7.6.
  SnapArcCentreByAngle(kAngle, TXYRect{-30, -10, 30, 10}, true, R, 0, B, A, {0, -1 / TanDeg(2.5)});
  EXPECT_PT(R, 0, -1 / TanDeg(7.5));
  // 10 degrees: centre at y = 11.4, above the view (y <= 5); 15, 20 still above, 25 gives 4.5.
  SnapArcCentreByAngle(kAngle, TXYRect{-30, -10, 30, 5}, true, R, 0, B, A, {0, 1 / TanDeg(5)});
  EXPECT_PT(R, 0, 1 / TanDeg(12.5));
  // A view away from the chord shows no centre at all: the pointer's point, and no endless
  // search back and forth across the half circle.
  const TXYPt P{15, 15};
  SnapArcCentreByAngle(kAngle, TXYRect{10, 10, 20, 20}, true, R, 0, B, A, P);
  EXPECT_PT(R, 15, 15);
}

TEST(LinearSnap, ArcCentreByAngleWithoutSnappingSlidesAlongTheBisector) {
  const TXYPt A{-1, 0}, B{1, 0};
  TXYPt R{};
  // Centre wanted at (0, 50); the view ends at y = 20: the arc about (0, 20) sweeps 2·atan(1/20).
  SnapArcCentreByAngle(kAngle, TXYRect{-30, -30, 30, 20}, false, R, 0, B, A, {3, 50});
  EXPECT_PT(R, 0, 20);
  // With a maximum sweep of 3 degrees the slid centre's 5.7 is too much: the pointer's point.
  SnapArcCentreByAngle(TLinearSnapRec{0, 5, 0, 3}, TXYRect{-30, -30, 30, 20}, false, R, 0, B, A, {3, 50});
  EXPECT_PT(R, 3, 50);
  // A sweep below the minimum of 10 degrees is raised to it: the centre at 1/tan(5°).
  SnapArcCentreByAngle(TLinearSnapRec{0, 5, 10, 360}, TXYRect{-30, -30, 30, 20}, false, R, 0, B, A, {3, 50});
  EXPECT_PT(R, 0, 1 / TanDeg(5));
}

// ---- Apex by height -----------------------------------------------------------------------------

TEST(LinearSnap, ArcApexStandsAStepHeightAboveTheChord) {
  const TXYPt A{-1, 0}, B{1, 0};
  struct Case {
    const char* Name;
    TLinearSnapRec S;
    TXYRect W;
    bool Snap;
    int Orientation;
    TXYPt P, Expected;
  };
  const Case cases[] = {
      // Counter-clockwise from A to B bulges to the right of A->B, that is downwards.
      {"height 2.4 becomes 2", kStep1, kWide, true, 0, {0.3, -2.4}, {0, -2}},
      {"clockwise bulges upwards", kStep1, kWide, true, 1, {0.3, 2.6}, {0, 3}},
      {"pointer on the wrong side: no height", kStep1, kWide, true, 0, {0.3, 3}, {0, 0}},
      {"stepped back into the view", kStep1, {-10, -1.5, 10, 10}, true, 0, {0, -2.4}, {0, -1}},
      {"no snapping slides to the edge", kStep1, {-30, -20, 30, 20}, false, 0, {0, -50}, {0, -20}},
      {"slid below the minimum height", {0, 1, 25, 1000}, {-30, -20, 30, 20}, false, 0, {0, -50}, {0, -50}},
      {"no step fits the view", kStep1, {-10, 0.5, 10, 10}, true, 0, {0.7, -2.4}, {0.7, -2.4}},
  };
  for (const Case& c : cases) {
    TXYPt R{99, 99};
    SnapArcHeightPoint(c.S, c.W, c.Snap, R, c.Orientation, B, A, c.P);
    EXPECT_NEAR(R.X, c.Expected.X, kTol) << c.Name;
    EXPECT_NEAR(R.Y, c.Expected.Y, kTol) << c.Name;
  }
}

// ---- Centre by radius ---------------------------------------------------------------------------

TEST(LinearSnap, ArcCentreByRadiusLiesAtTheSteppedRadiusOnThePointersSide) {
  struct Case {
    const char* Name;
    TLinearSnapRec S;
    TXYRect W;
    bool Snap;
    double H;  // the chord runs from (-H, 0) to (H, 0)
    TXYPt P, Expected;
  };
  const Case cases[] = {
      // |FA| = √(9 + 4.2²) = 5.16 → 5; the centre at √(25 − 9) = 4 above the chord.
      {"radius 5", kStep1, kWide, true, 3, {1, 4.2}, {0, 4}},
      {"below the chord", kStep1, kWide, true, 3, {1, -4.2}, {0, -4}},
      // |FA| = 3.44 → 3 is shorter than the half chord 3.4: one step up to 4, √(16 − 11.56).
      {"raised to the half chord", kStep1, kWide, true, 3.4, {0, 0.5}, {0, std::sqrt(4.44)}},
      {"no snapping", kStep1, kWide, false, 3, {1, 4.2}, {0, 4.2}},
      {"half chord above the maximum", {0, 1, 0, 2}, kWide, true, 3, {1, 4.2}, {1, 4.2}},
      // 9.49 → 9, centre at 8.49, above the view (y <= 1); 8, 7, 6, 5, 4 too; 3 gives the midpoint.
      {"stepped back into the view", kStep1, {-10, -10, 10, 1}, true, 3, {0, 9}, {0, 0}},
      // Half chord 3.2: radius 4 puts the centre at 2.4, above the view; radius 3 is no arc
      // through the ends any more, so no step remains.
      {"stepped below the half chord", kStep1, {-10, -10, 10, 1}, true, 3.2, {0.5, 2.5}, {0.5, 2.5}},
      {"no snapping slides to the edge", kStep1, {-10, -10, 10, 6}, false, 3, {0, 9}, {0, 6}},
  };
  for (const Case& c : cases) {
    TXYPt R{99, 99};
    SnapArcCentreByRadius(c.S, c.W, c.Snap, R, {c.H, 0}, {-c.H, 0}, c.P);
    EXPECT_NEAR(R.X, c.Expected.X, kTol) << c.Name;
    EXPECT_NEAR(R.Y, c.Expected.Y, kTol) << c.Name;
  }
}

// ---- Circle radius point ------------------------------------------------------------------------

TEST(LinearSnap, CircleRadiusPointLiesOnTheRayThroughThePointer) {
  struct Case {
    const char* Name;
    TLinearSnapRec S;
    TXYRect W;
    bool Snap;
    TXYPt C, P, Expected;
  };
  const Case cases[] = {
      // Direction (0.6, 0.8); |CP| = 5.4 → 5.
      {"radius 5", kStep1, kWide, true, {1, 1}, {4.24, 5.32}, {4, 5}},
      {"radius 5.5 rounds away from the origin", kStep1, kWide, true, {1, 1}, {4.3, 5.4}, {4.6, 5.8}},
      {"no snapping", kStep1, kWide, false, {1, 1}, {4.24, 5.32}, {4.24, 5.32}},
      {"on the centre, no snapping: straight up by Min", {0, 1, 0.5, 1000}, kWide, false, {1, 1}, {1, 1}, {1, 1.5}},
      {"on the centre, snapping: radius 0", kStep1, kWide, true, {1, 1}, {1, 1}, {1, 1}},
      {"stepped back into the view", kStep1, {-10, -10, 10, 4}, true, {1, 1}, {4.24, 5.32}, {2.8, 3.4}},
      // (30, 40) is beyond x = 10: (10, 13.3), still above y = 10: (7.5, 10).
      {"slides to the corner edges", kStep1, {-10, -10, 10, 10}, false, {0, 0}, {30, 40}, {7.5, 10}},
      // A horizontal ray above the view never reaches it: the pointer's point.
      {"parallel to the edge", kStep1, {-10, -10, 10, 10}, false, {0, 20}, {5, 20}, {5, 20}},
  };
  for (const Case& c : cases) {
    TXYPt R{99, 99};
    SnapCircleRadiusPoint(c.S, c.W, c.Snap, R, c.C, c.P);
    EXPECT_NEAR(R.X, c.Expected.X, kTol) << c.Name;
    EXPECT_NEAR(R.Y, c.Expected.Y, kTol) << c.Name;
  }
}

// ---- Errors at the handler's edge ---------------------------------------------------------------

TEST(LinearSnap, AnErrorInASnapHandlerIsShownAndThePointerFollowed) {
  std::vector<std::string> shown;
  SetMessageBoxAnswerer([&](const TMessageRequest& Request) {
    shown.push_back(Request.text);
    return DefaultMessageResult(Request.buttons);
  });
  const TXYPt A{-1, 0}, B{1, 0};
  // Far out on the bisector the sweep is below a millionth of a degree: no arc can be made.
  const TXYPt P{0, 1e9};
  TXYPt R{};
  EXPECT_THROW(SnapArcCentreByAngle(kAngle, kWide, false, R, 0, B, A, P), std::exception);
  R = TXYPt{7, 7};
  EXPECT_FALSE(PlaceGuarded(R, P, [&] { SnapArcCentreByAngle(kAngle, kWide, false, R, 0, B, A, P); }));
  EXPECT_PT(R, 0, 1e9);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("GDELSnap (10)"), std::string::npos) << shown[0];
  // A routine that succeeds shows nothing.
  EXPECT_TRUE(PlaceGuarded(R, P, [&] { SnapArcCentreByAngle(kAngle, kWide, true, R, 0, B, A, {5, 1.0}); }));
  EXPECT_PT(R, 0, 1);
  EXPECT_EQ(shown.size(), 1u);
  SetMessageBoxAnswerer(nullptr);
}

}  // namespace
