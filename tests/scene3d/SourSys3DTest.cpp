// The coordinate system and the point-in-polygon test of plane polygons in space.
#include "Geom3D.h"
#include "SourSys3D.h"

#include "FClasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using velt::scene3d::PointInPolygon3D;
using velt::scene3d::TSouradnySystem;

void ExpectNear(const TXYZPt& A, const TXYZPt& B, double Tol = 1e-12) {
  EXPECT_NEAR(A.X, B.X, Tol);
  EXPECT_NEAR(A.Y, B.Y, Tol);
  EXPECT_NEAR(A.Z, B.Z, Tol);
}

TEST(CoordinateSystem, ThreePointsSpanTheLocalYZPlane) {
  TSouradnySystem S;
  // Origin (1, 2, 3); local y along global x, local z along global z: local x is then -y global.
  S.SetByThreePoints({1, 2, 3}, {3, 2, 3}, {1, 2, 7});
  ExpectNear(S.GlobalToLocal({1, 2, 3}), {0, 0, 0});
  ExpectNear(S.GlobalToLocal({2, 2, 3}), {0, 1, 0});
  ExpectNear(S.GlobalToLocal({1, 2, 4}), {0, 0, 1});
  ExpectNear(S.GlobalToLocal({1, 1, 3}), {1, 0, 0});
  const TXYPt YZ = S.GlobalToLocalYZ({4, 2, 5});
  EXPECT_NEAR(YZ.X, 3, 1e-12);
  EXPECT_NEAR(YZ.Y, 2, 1e-12);
  ExpectNear(S.LocalYZToGlobal({3, 2}), {4, 2, 5});
  ExpectNear(S.LocalToGlobal(S.GlobalToLocal({-7, 0.5, 9})), {-7, 0.5, 9});
  S.Reset();
  ExpectNear(S.GlobalToLocal({-7, 0.5, 9}), {-7, 0.5, 9});
}

TEST(CoordinateSystem, SetByPointsSkipsPointsOnTheFirstLine) {
  TSouradnySystem S;
  const std::vector<TXYZPt> P{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}};
  S.SetByPoints(P);
  ExpectNear(S.GetOrigin(), {0, 0, 0});
  ExpectNear(S.GetAxisPoint(), {2, 0, 0});
  ExpectNear(S.GetPlanePoint(), {2, 1, 0});
}

TEST(CoordinateSystem, SetByPointsRefusesTooFewAndCollinearPoints) {
  TSouradnySystem S;
  S.SetByThreePoints({0, 0, 0}, {0, 1, 0}, {0, 0, 1});
  const std::vector<TXYZPt> Two{{0, 0, 0}, {1, 0, 0}};
  const std::vector<TXYZPt> Line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {5, 0, 0}};
  try {
    S.SetByPoints(Two);
    FAIL();
  } catch (const EVeltException& E) {
    EXPECT_STREQ(E.what(), "Interní chyba: SourSys3D (1): Chybný počet bodů");
  }
  try {
    S.SetByPoints(Line);
    FAIL();
  } catch (const EVeltException& E) {
    EXPECT_STREQ(E.what(), "Interní chyba: SourSys3D (2): Tři body netvoří rovinu");
  }
  // Unchanged by the refusals.
  ExpectNear(S.GetAxisPoint(), {0, 1, 0});
}

TEST(PointInPolygon3D, UnitSquareInAPlaneOfConstantX) {
  const std::vector<TXYZPt> Square{{5, 0, 0}, {5, 1, 0}, {5, 1, 1}, {5, 0, 1}};
  std::vector<TXYZPt> Closed = Square;
  Closed.push_back(Square[0]);
  struct Case {
    TXYZPt P;
    bool Inside;
  };
  const Case Cases[] = {{{5, 0.5, 0.5}, true}, {{5, 2, 0.5}, false}, {{5, 1, 0.5}, true}, {{5, 0, 0}, true},
                        {{5, 0.5, 1.5}, false}, {{5, 0.5, 0.0}, true}};
  for (const Case& C : Cases) {
    EXPECT_EQ(PointInPolygon3D(Square, C.P), C.Inside) << C.P.Y << " " << C.P.Z;
    EXPECT_EQ(PointInPolygon3D(Closed, C.P), C.Inside) << C.P.Y << " " << C.P.Z;
  }
  // A ray through a vertex counts once: the L-shape's reflex corner lies on the test ray.
  const std::vector<TXYZPt> L{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
  EXPECT_TRUE(PointInPolygon3D(L, {0.5, 1, 0}));
  EXPECT_FALSE(PointInPolygon3D(L, {1.5, 1.5, 0}));
}

}  // namespace
