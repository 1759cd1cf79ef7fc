// The coordinate system and the point-in-polygon test of plane polygons in space.
#include "Geom3D.h"
#include "SourSys3D.h"

#include "FClasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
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

TEST(CoordinateSystem, IntersectLineWithTheWorkingPlane) {
  TSouradnySystem S;  // global axes, XY plane at offset 0
  TXYZPt R{9, 9, 9};
  EXPECT_TRUE(S.IntersectLine({1, 2, 5}, {1, 2, 3}, R));
  ExpectNear(R, {1, 2, 0});
  EXPECT_FALSE(S.IntersectLine({0, 0, 1}, {5, 0, 1}, R));
  ExpectNear(R, {0, 0, 0});
  R = {9, 9, 9};
  // Not parallel, but the step along the normal (0.0005) is below the absolute bound.
  EXPECT_FALSE(S.IntersectLine({0, 0, 1}, {0, 0, 1.0005}, R));
  ExpectNear(R, {0, 0, 0});
  EXPECT_TRUE(S.PointOnPlane({3, 4, 0.0001}, 0.001));
  EXPECT_FALSE(S.PointOnPlane({3, 4, 0.0001}, 0.00001));
  // The XZ plane shifted to y = 2: the line meets it beyond its segment.
  S.SetPlaneOffset(2, 2);
  EXPECT_TRUE(S.IntersectLine({1, 0, 1}, {1, 1, 2}, R));
  ExpectNear(R, {1, 2, 3});
}

TEST(CoordinateSystem, WorkingPlanePointsLieOnThePlaneAndConvertBack) {
  std::mt19937 Gen(5);
  std::uniform_real_distribution<double> U(-10, 10);
  TSouradnySystem S;
  for (int Round = 0; Round < 30; ++Round) {
    const TXYZPt O{U(Gen), U(Gen), U(Gen)};
    S.SetByThreePoints(O, {O.X + U(Gen), O.Y + U(Gen), O.Z + U(Gen)}, {O.X + U(Gen), O.Y + U(Gen), O.Z + U(Gen)});
    S.SetPlaneOffset(Round % 3, U(Gen));
    const TPlane3D L = S.GetPlane3D();
    EXPECT_NEAR(std::hypot(L.A, L.B, L.C), 1, 1e-12);
    EXPECT_EQ(L.A, S.GetPlaneA());
    EXPECT_EQ(L.D, S.GetPlaneD());
    for (int K = 0; K < 5; ++K) {
      const TXYPt Q{U(Gen), U(Gen)};
      const TXYZPt G = S.PlaneToGlobal(Q);
      EXPECT_NEAR(L.A * G.X + L.B * G.Y + L.C * G.Z + L.D, 0, 1e-9);
      EXPECT_TRUE(S.PointOnPlane(G, 1e-9));
      const TXYPt Back = S.GlobalToPlane(G);
      EXPECT_NEAR(Back.X, Q.X, 1e-9);
      EXPECT_NEAR(Back.Y, Q.Y, 1e-9);
      const TXYPt Local = S.LocalToPlane(S.PlaneToLocal(Q));
      EXPECT_NEAR(Local.X, Q.X, 1e-12);
      EXPECT_NEAR(Local.Y, Q.Y, 1e-12);
      // A mouse ray from off the plane to its point comes back to that point.
      TXYZPt Hit;
      const TXYZPt From{G.X + 3 * L.A + 1, G.Y + 3 * L.B, G.Z + 3 * L.C};
      ASSERT_TRUE(S.IntersectLine(From, G, Hit));
      ExpectNear(Hit, G, 1e-9);
    }
    // The YZ plane at offset 0 is the local y–z plane of the finite-element build.
    S.SetPlaneOffset(1, 0);
    ExpectNear(S.PlaneToGlobal({1.5, -2}), S.LocalYZToGlobal({1.5, -2}), 1e-12);
    // The matrix maps local to global as a row vector times the matrix (with translation).
    const TMatrix3D M = S.GetMatrix();
    const TXYZPt P{U(Gen), U(Gen), U(Gen)};
    const TXYZPt G = S.LocalToGlobal(P);
    EXPECT_NEAR(P.X * M.M[0] + P.Y * M.M[4] + P.Z * M.M[8] + M.M[12], G.X, 1e-12);
    EXPECT_NEAR(P.X * M.M[1] + P.Y * M.M[5] + P.Z * M.M[9] + M.M[13], G.Y, 1e-12);
    EXPECT_NEAR(P.X * M.M[2] + P.Y * M.M[6] + P.Z * M.M[10] + M.M[14], G.Z, 1e-12);
    EXPECT_EQ(M.M[15], 1);
  }
}

TEST(CoordinateSystem, UnitsAreTheLengthQuantity) {
  TSouradnySystem S;
  const auto Units = S.GetUnits();
  ASSERT_TRUE(Units);
  std::string Name;
  EXPECT_EQ(Units->GetUnitName(&Name), 0);
  EXPECT_FALSE(Name.empty());
}

}  // namespace
