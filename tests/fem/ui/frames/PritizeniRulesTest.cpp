// The surcharges' arrow lengths against the other surcharges of the stage, and the dialog's checks
// of a surcharge's values, each worked out by hand from the scaling rule.

#include "Brenzo_PritizeniRules.h"
#include "FClasses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velt::fem;

// Loads are tested as plain values, without a dialog or a drawing. A whole stage is first scanned
// into a scale, and one of its loads is then turned into arrow lengths against that scale.
// Separately, a filled input record is checked, and an empty refusal text means it was accepted.
// In both, kind 0 is a strip, 1 a trapezoid and 2 a point load.
struct ArrowCase {
  const char* Name;
  std::vector<TSurchargeMagnitudes> Stage;
  std::size_t Drawn;  // which of them
  TSurchargeArrows Expected;
};

// The largest load of a class gets length 10 and the others their share: 8 against 10 gives 8. A
// strip's 4 against 10 is raised to 5, while a trapezoid keeps its short end, 2 against 8 giving
// 2.5. Negative loads turn Direction to 1; the strips then have negative lengths, the trapezoid
// positive ones.
TEST(SurchargeArrows, LengthsFollowTheLargestOfTheLoadClass) {
  const std::vector<ArrowCase> cases = {
      {"equal strips", {{0, 5, 0}, {0, 5, 0}}, 1, {0, 10, 10}},
      {"largest strip", {{0, 10, 0}, {0, 8, 0}, {0, 4, 0}}, 0, {0, 10, 10}},
      {"proportional strip", {{0, 10, 0}, {0, 8, 0}, {0, 4, 0}}, 1, {0, 8, 8}},
      {"small strip held at 5", {{0, 10, 0}, {0, 8, 0}, {0, 4, 0}}, 2, {0, 5, 5}},
      {"negative strip, class unequal", {{0, 10, 0}, {0, -20, 0}}, 1, {1, -5, -5}},
      {"negative strip alone", {{0, -3, 0}}, 0, {1, -10, -10}},
      {"trapezoid 0 to 10", {{1, 0, 10}}, 0, {0, 0, 10}},
      {"trapezoid against a strip", {{1, 2, 6}, {0, 8, 0}}, 0, {0, 2.5, 7.5}},
      {"negative trapezoid", {{1, -4, -8}}, 0, {1, 5, 10}},
      {"points apart from lines", {{2, 100, 0}, {2, 50, 0}, {0, 1, 0}}, 1, {0, 5, 5}},
      {"point alone", {{2, 7, 0}, {0, 1, 0}, {0, 3, 0}}, 0, {0, 10, 10}},
  };
  for (const ArrowCase& c : cases) {
    const TSurchargeArrows a = SurchargeArrows(ScanSurcharges(c.Stage), c.Stage[c.Drawn]);
    EXPECT_EQ(a.Direction, c.Expected.Direction) << c.Name;
    EXPECT_DOUBLE_EQ(a.Start, c.Expected.Start) << c.Name;
    EXPECT_DOUBLE_EQ(a.End, c.Expected.End) << c.Name;
  }
  // With no loads the limits keep their starting values, the maximum far below and the minimum far
  // above ordinary loads.
  const TSurchargeScale empty = ScanSurcharges({});
  EXPECT_EQ(empty.LineMax, -1e38);
  EXPECT_EQ(empty.PointMin, 1e38);
  EXPECT_THROW(SurchargeArrows(empty, {3, 1, 0}), EVeltException);
}

// A valid flat strip when X1 < X2 and both lie within 0 to 20; each case then spoils one thing.
TSurchargeInput Strip(double X1, double X2) {
  TSurchargeInput in;
  in.Typ = 0;
  in.Q1 = 10;
  in.X1 = X1;
  in.X2 = X2;
  in.Z1 = in.Z2 = 0;
  in.WorldMin = 0;
  in.WorldMax = 20;
  return in;
}

TEST(SurchargeCheck, RefusalsInTheirOrder) {
  const std::string fix = "\rOpravte zadání!";
  TSurchargeInput t = Strip(0, 5);
  t.Typ = 1;
  t.Q1 = -5, t.Q2 = 5;
  TSurchargeRefusal r = CheckSurcharge(t);
  EXPECT_EQ(r.Text, "Nesprávně zadaná velikost přitížení.");
  EXPECT_TRUE(r.FocusQ1);
  t.Q1 = 0, t.Q2 = 0;
  EXPECT_EQ(CheckSurcharge(t).Text, "Je zadána nulová hodnota přitížení." + fix);
  t.Q2 = 10;
  EXPECT_EQ(CheckSurcharge(t).Text, "");

  // An inherited trapezoid: only the changed values count while its own edits are disabled.
  t.MagnitudesEnabled = false;
  // The own values have opposite signs, which was refused above, so acceptance here shows they are
  // ignored.
  t.Q1 = -5, t.Q2 = 5;
  t.ChangedShown = t.ChangedEnabled = true;
  t.ChangedQ1 = 1, t.ChangedQ2 = 2;
  EXPECT_EQ(CheckSurcharge(t).Text, "");
  t.ChangedQ1 = -1;
  EXPECT_EQ(CheckSurcharge(t).Text, "Nesprávně zadaná velikost přitížení.");

  EXPECT_EQ(CheckSurcharge(Strip(-1, 5)).Text, "Přitížení zadáno mimo rozměry světa!" + fix);
  EXPECT_EQ(CheckSurcharge(Strip(5, 21)).Text, "Přitížení zadáno mimo rozměry světa!" + fix);
  TSurchargeInput on = Strip(2, 9);
  on.OnInterface = true;
  // The strip from 2 to 9 fits the world but passes the interface's end at 8.
  on.InterfaceFirstX = 1, on.InterfaceLastX = 8;
  r = CheckSurcharge(on);
  EXPECT_EQ(r.Text, "Přitížení zadáno mimo rozhraní!" + fix);
  EXPECT_FALSE(r.FocusQ1);
  EXPECT_EQ(CheckSurcharge(Strip(6, 5)).Text, "Umístění přitížení není správně zadáno!" + fix);
  on.X2 = 2;
  EXPECT_EQ(CheckSurcharge(on).Text, "Je zadána nulová délka přitížení." + fix);
  // Off the interface the length runs along the heights too.
  TSurchargeInput upright = Strip(3, 3);
  // Equal x but heights 0 and 2 leave a length of 2, so this is not a zero-length load.
  upright.Z2 = 2;
  EXPECT_EQ(CheckSurcharge(upright).Text, "");

  // A point load has no end: only its x1 counts.
  TSurchargeInput point = Strip(4, 0);
  point.Typ = 2;
  point.X2 = 99;
  EXPECT_EQ(CheckSurcharge(point).Text, "");
  point.X1 = 21;
  EXPECT_EQ(CheckSurcharge(point).Text, "Přitížení zadáno mimo rozměry světa!" + fix);
  point.Typ = 5;
  EXPECT_THROW(CheckSurcharge(point), EVeltException);
}

}  // namespace
