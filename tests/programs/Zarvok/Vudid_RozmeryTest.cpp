// The plan-size search: the admissible-eccentricity curve, the rounding, the centric size against
// its closed form, the growth of a weightless start, the weight limit, the column shifted
// against a constant moment, and the bound on the loops.
#include "Vudid_Rozmery.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace velt::footing;

TEST(PlanSizeSearch, TheAdmissibleCurveAndTheRounding) {
  EXPECT_DOUBLE_EQ(AdmissibleEccentricity(0), 1.0 / 3);
  EXPECT_DOUBLE_EQ(AdmissibleEccentricity(1), 0.353553391);
  EXPECT_NEAR(AdmissibleEccentricity(1), std::sqrt(2.0) / 4, 1e-9);
  EXPECT_DOUBLE_EQ(AdmissibleEccentricity(0.75), 0.35);
  EXPECT_NEAR(AdmissibleEccentricity((0.75 + 5.0 / 6) / 2), (0.35 + 0.351461235) / 2, 1e-12);
  EXPECT_EQ(RoundUpTo10(120.005), 120);
  EXPECT_EQ(RoundUpTo10(120.02), 130);
  EXPECT_EQ(RoundUpTo10(120), 120);
}

TEST(PlanSizeSearch, ACentricLoadTakesTheSmallestTenCentimetreSquare) {
  // Sized on the pressure left after the weight: x^2 (Rd - h_eq gama_c / 100) = N 10^4.
  struct Case {
    double N, h_eq, Rd, c, expected, trimmed;
  } cases[] = {
      {1000, 0, 250, 40, 200, 200},   // sqrt(40000) = 200 exactly
      {1100, 0, 250, 40, 210, 210},   // sqrt(44000) = 209.8; 210 x 200 would carry 262 kPa
      {900, 100, 250, 40, 200, 200},  // 900 10^4 / 225 = 40000
      // sqrt(44444) = 210.8 on 225 kPa; the trim keeps 220 x 210 (241.4 kPa with its weight)
      {1000, 100, 250, 40, 220, 210},
      {100, 0, 250, 150, 150, 150},  // the column is larger than the 63 cm the pressure asks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.N);
    TPlanSizeLoad load;
    load.N = c.N, load.h_eq = c.h_eq, load.Rd = c.Rd, load.cx = load.cy = c.c;
    TPlanSize size;
    size.x = size.y = 100;
    PlanSizeSearch(load, size);
    EXPECT_FALSE(size.Error);
    EXPECT_EQ(size.x, c.expected);
    EXPECT_EQ(size.y, c.trimmed);
    EXPECT_EQ(size.e_x, 0);
    EXPECT_EQ(size.e_y, 0);
    EXPECT_NEAR(size.Ntot, c.N + c.expected * c.trimmed * c.h_eq * 25e-6, 1e-9);
  }
}

TEST(PlanSizeSearch, AWeightlessLoadGrowsTheFootingUntilItWeighsOneKilonewton) {
  TPlanSizeLoad load;
  load.N = 0, load.h_eq = 80, load.Rd = 250, load.cx = load.cy = 40;
  TPlanSize size;
  size.x = size.y = 300;
  PlanSizeSearch(load, size);
  // x^2 80 25 10^-6 > 1 first at 25 cm (22.4 by hand).
  EXPECT_FALSE(size.Error);
  EXPECT_EQ(size.x, 25);
  EXPECT_EQ(size.y, 25);
  EXPECT_EQ(size.dx, 0);
  EXPECT_EQ(size.dy, 0);
}

TEST(PlanSizeSearch, TheWeightAloneAboveThePressureIsAnError) {
  TPlanSizeLoad load;
  load.N = 0, load.gama_c = 25, load.Rd = 250, load.cx = load.cy = 40;
  TPlanSize size;
  load.h_eq = 1000;  // 250 kPa: equal is no error
  PlanSizeSearch(load, size);
  EXPECT_FALSE(size.Error);
  EXPECT_EQ(size.x, 10);  // 10 x 10 cm weigh 2.5 kN
  load.N = 500;
  load.h_eq = 1000.1;
  size = TPlanSize{};
  size.x = size.y = 100;
  PlanSizeSearch(load, size);
  EXPECT_TRUE(size.Error);
  EXPECT_EQ(size.x, 0);
  EXPECT_EQ(size.y, 0);
}

TEST(PlanSizeSearch, AnEccentricFootingShiftsTheColumnAgainstTheMoment) {
  // 100 M1 / N = 10 cm: the column 10 cm against the moment brings the resultant to the centre.
  for (double M1 : {100.0, -100.0}) {
    SCOPED_TRACE(M1);
    TPlanSizeLoad load;
    load.Excentricka = true;
    load.N = 1000, load.M1 = M1, load.h_eq = 50, load.Rd = 250, load.cx = load.cy = 40;
    TPlanSize size;
    PlanSizeSearch(load, size);
    EXPECT_FALSE(size.Error);
    EXPECT_EQ(size.dx, M1 > 0 ? -10 : 10);
    EXPECT_EQ(size.dy, 0);
    EXPECT_NEAR(size.e_x, 0, 1e-9);
    EXPECT_EQ(std::fmod(size.x, 10), 0);
    // The pressure on the (now centric) footing holds.
    EXPECT_LE(size.Ntot * 1e4 / (size.x * size.y), 250);
  }
}

TEST(PlanSizeSearch, ACentricFootingUnderAMomentStaysWithinTheAdmissibleEccentricity) {
  TPlanSizeLoad load;
  load.N = 500, load.M1 = 400, load.h_eq = 50, load.Rd = 250, load.cx = load.cy = 40;
  TPlanSize size;
  PlanSizeSearch(load, size);
  EXPECT_FALSE(size.Error);
  EXPECT_EQ(size.dx, 0);
  EXPECT_LE(std::fabs(size.e_x) / size.x, 1.0 / 3 + 1e-9);
  const double Aef = (size.x - 2 * std::fabs(size.e_x)) * (size.y - 2 * std::fabs(size.e_y));
  EXPECT_LE(size.Ntot * 1e4 / Aef, 250 + 1e-9);
}

TEST(PlanSizeSearch, ALoopAtItsBoundSetsTheError) {
  // An uplift that the weight of a growing footing would cancel only after millions of steps.
  TPlanSizeLoad load;
  load.N = -1e9, load.gama_c = 1, load.h_eq = 1, load.Rd = 250;
  TPlanSize size;
  PlanSizeSearch(load, size);
  EXPECT_TRUE(size.Error);
  EXPECT_EQ(size.x, 5.0 * (kPlanSizeMaxPasses + 1));
}

}  // namespace
