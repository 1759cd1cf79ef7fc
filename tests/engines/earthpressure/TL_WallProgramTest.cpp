// The block walls' joint contact: the eccentricity of the normal force and the stress under the
// effective width.
#include "TL_WallProgram.h"

#include <gtest/gtest.h>

namespace {

TEST(JointContact, ResultantOnEitherSideOfTheMiddle) {
  // A joint 1 m wide under N = 20 kN/m. Movr - Mres + N b / 2 is the moment about the middle:
  // 20 kN/m 0.1 m in front of it (Mres = 8) or 0.1 m behind it (Mres = 12). Both give e = 0.1,
  // b' = 0.8 and sigma = 25 kPa; centred, e = 0 and sigma = 20.
  struct Case {
    double mres, e, sigma;
  };
  for (const Case& c : {Case{8, 0.1, 25}, Case{12, 0.1, 25}, Case{10, 0, 20}}) {
    SCOPED_TRACE(c.mres);
    double e = -1, sigma = -1;
    velt::tl::JointContact(20, 0, c.mres, 1.0, e, sigma);
    EXPECT_NEAR(e, c.e, 1e-12);
    EXPECT_NEAR(sigma, c.sigma, 1e-9);
  }
  // The resultant beyond the joint's back end: no effective width left.
  double e = 0, sigma = 0;
  velt::tl::JointContact(20, 0, 22, 1.0, e, sigma);
  EXPECT_NEAR(e, 0.6, 1e-12);
  EXPECT_EQ(sigma, 10000);
}

}  // namespace
