// The two-parameter subsoil of a compressible zone against values summed by hand from its series.
#include "HXPodlozi.h"

#include <gtest/gtest.h>

namespace {

TEST(SubsoilC1C2, DialogCaseOfFiveMetresUnderTenMetreStrip) {
  double c1 = 0, c2 = 0;
  SubsoilC1C2(10, 0.3, 10000, 0.5, c1, c2);
  EXPECT_NEAR(c1, 2.7578, 5e-5);
  EXPECT_NEAR(c2, 4.8529, 5e-5);
}

TEST(SubsoilC1C2, OneMetreStripOnFiveMetreZone) {
  // b = 1 m: half width 0.5, depth 5 (R = hz / b = 5, W = 1000 mm).
  double c1 = 0, c2 = 0;
  SubsoilC1C2(10, 0.3, 1000, 5, c1, c2);
  EXPECT_NEAR(c1, 3.8812, 5e-5);
  EXPECT_NEAR(c2, 1.8913, 5e-5);
}

TEST(SubsoilC1C2, ProportionalToModulusAndDeeperZoneIsSofterInCompression) {
  double c1 = 0, c2 = 0, d1 = 0, d2 = 0, h1 = 0, h2 = 0;
  SubsoilC1C2(10, 0.3, 10000, 0.5, c1, c2);
  SubsoilC1C2(20, 0.3, 10000, 0.5, d1, d2);
  EXPECT_NEAR(d1, 2 * c1, 1e-12);
  EXPECT_NEAR(d2, 2 * c2, 1e-12);
  SubsoilC1C2(10, 0.3, 10000, 1.0, h1, h2);
  EXPECT_LT(h1, c1);
  EXPECT_GT(h2, c2);
}

}  // namespace
