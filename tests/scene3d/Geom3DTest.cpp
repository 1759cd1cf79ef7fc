// Vector algebra, angles, matrices and the polygon predicates in space.
#include "Geom3D.h"

#include "FClasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace velt::scene3d;

// Checks the space geometry against results worked out by hand and against a second way of
// computing the same value. Random rotations are compared with Rodrigues' formula,
// point-in-polygon answers with WindingNumber, and polygon normals with NewellNormal, so an error
// has to occur in both ways to go unseen. The random generators have fixed seeds, which lets a
// failing round be repeated. ExpectNear compares points coordinate by coordinate, and
// ExpectInternalError pins the exact text of a refusal.
void ExpectNear(const TXYZPt& A, const TXYZPt& B, double Tol = 1e-12) {
  EXPECT_NEAR(A.X, B.X, Tol);
  EXPECT_NEAR(A.Y, B.Y, Tol);
  EXPECT_NEAR(A.Z, B.Z, Tol);
}

// FAIL returns from this helper only, so the calling test goes on with its next check. An
// exception of another type is not caught here and fails the whole test.
void ExpectInternalError(const std::function<void()>& F, const char* Text) {
  try {
    F();
    FAIL() << "no error";
  } catch (const EVeltException& E) {
    EXPECT_STREQ(E.what(), Text);
  }
}

TEST(Geom3D, NormalizeAngleAndTurnDirection) {
  // A positive full turn stays 360, while 0 and -360 give 0: 720 becomes 360, not 0. Callers can
  // therefore meet both ends of the range.
  const struct {
    double X, R;
  } Angles[] = {{-30, 330}, {720.5, 0.5}, {360, 360}, {-360, 0}, {0, 0}, {720, 360}};
  for (const auto& C : Angles) EXPECT_DOUBLE_EQ(NormalizeAngle(C.X), C.R) << C.X;
  // Subtracting 360 from 1e300 leaves the double unchanged, so a reduction by repeated subtraction
  // would never end.
  EXPECT_NEAR(NormalizeAngle(1e300 + 0), std::fmod(1e300, 360.0), 1e-6);

  // Only the sign of the step changes, following the shorter way round: 350 to 10 is +20 across
  // zero, not -340. Equal angles give the negative step.
  const struct {
    double From, To, Step;
  } Turns[] = {{10, 20, 5}, {20, 10, -5}, {350, 10, 5}, {10, 350, -5}, {10, 10, -5}};
  for (const auto& C : Turns) {
    double Step = 5;
    TurnDirection(Step, C.From, C.To);
    EXPECT_EQ(Step, C.Step) << C.From << " -> " << C.To;
  }
}

TEST(Geom3D, AnglesAndPlanes) {
  EXPECT_DOUBLE_EQ(AngleBetween({1, 1, 0}, {2, 2, 0}), 0);
  EXPECT_DOUBLE_EQ(AngleBetween({1, 1, 0}, {-2, -2, 0}), 180);
  EXPECT_NEAR(AngleBetween({1, 0, 0}, {1, 1, 0}), 45, 1e-12);
  // Nearly parallel vectors whose quotient rounds above 1 still give a number.
  EXPECT_FALSE(std::isnan(AngleBetween({0.1, 0.7, 0.3}, {0.3, 2.1, 0.9})));
  ExpectNear(MidPoint3D({0, 2, 4}, {2, 4, -4}), {1, 3, 0});
  EXPECT_DOUBLE_EQ(LengthXY({3, 4}), 5);
  // A vector of length 1e-11 counts as zero, so the result is 0 and not the unit vector (1, 0).
  EXPECT_EQ(NormalizeXY({1e-11, 0}).X, 0);
  // The reference point lies on the negative side.
  const TPlane3D P = PlaneOfPoints({0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {5, 5, 3});
  // The points lie in z = 1 and the reference at z = 3, so the normal is turned down: C = -1, D =
  // 1 and -3 + 1 = -2.
  EXPECT_DOUBLE_EQ(P.A * 5 + P.B * 5 + P.C * 3 + P.D, -2);
  EXPECT_DOUBLE_EQ(P.C, -1);
  const TPlane3D Q = PlaneOfPoints({0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {5, 5, -3});
  EXPECT_DOUBLE_EQ(Q.C, 1);
  EXPECT_DOUBLE_EQ(Q.D, -1);
}

TEST(Geom3D, MatricesAndDeterminants) {
  std::vector<double> V(16);
  for (int I = 0; I < 16; ++I) V[I] = I;
  // The values are taken column by column but stored by rows, so V[4], the first value of the
  // second column, lands in M[1].
  const TMatrix3D M = MatrixOfValues(V);
  EXPECT_EQ(M.M[1], 4);  // (0, 1) from the second column
  EXPECT_EQ(M.M[4], 1);
  const TMatrix3D I = IdentityMatrix3D();
  for (int K = 0; K < 16; ++K) EXPECT_EQ(I.M[K], K % 5 == 0 ? 1 : 0);
  EXPECT_DOUBLE_EQ(Determinant3(std::vector<double>{2, 0, 0, 0, 3, 0, 0, 0, 4}), 24);
  // Expanded along the first row: 1 * (50 - 48) - 2 * (40 - 42) + 3 * (32 - 35) = 2 + 4 - 9 = -3.
  EXPECT_DOUBLE_EQ(Determinant3(std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 10}), -3);
  // det of [[2,1,0,0],[1,3,1,0],[0,1,4,1],[0,0,1,5]] by the continuant recurrence: 2,5,18,85.
  const TMatrix3D T{{2, 1, 0, 0, 1, 3, 1, 0, 0, 1, 4, 1, 0, 0, 1, 5}};
  EXPECT_DOUBLE_EQ(Determinant4(T), 2 * 3 * 4 * 5 - 2 * 3 * 1 - 2 * 1 * 5 - 1 * 4 * 5 + 1 * 1);
  EXPECT_DOUBLE_EQ(Determinant4(T), 85 - 0);
  ExpectInternalError([] { MatrixOfValues(std::vector<double>(15)); }, "Interní chyba: Geom3D (1): Chybný počet hodnot!");
  ExpectInternalError([] { Determinant3(std::vector<double>(8)); }, "Interní chyba: Geom3D (2): Chybný počet hodnot!");
}

TEST(Geom3D, RotationBetweenTurnsBIntoA) {
  const TRotation3D Same = RotationBetween({0, 0, 1}, {0, 0, 1});
  EXPECT_EQ(Same.Angle, 0);
  // With no turn there is no distinct axis, and (1, 1, 1) is returned unnormalized. Code that
  // needs a unit axis has to normalize it first.
  ExpectNear(Same.Axis, {1, 1, 1});
  EXPECT_EQ(Same.M.M[0], 1);
  const TRotation3D R = RotationBetween({1, 0, 0}, {0, 0, 1});
  EXPECT_NEAR(R.Angle, 90, 1e-12);
  // The second argument is the one that is turned. Here z goes onto x by 90 degrees about +y: cos
  // t = 0 leaves only (0, 1, 0) x (0, 0, 1) = (1, 0, 0).
  ExpectNear(TransformXYZPt({0, 0, 1}, R.M), {1, 0, 0});
  // Rodrigues' formula for p rotated about the unit axis k: p cos t + (k x p) sin t + k (k.p)(1 - cos t).
  std::mt19937 Gen(3);
  std::uniform_real_distribution<double> U(-1, 1);
  for (int Round = 0; Round < 20; ++Round) {
    const TXYZPt A{U(Gen), U(Gen), U(Gen)}, B{U(Gen), U(Gen), U(Gen)}, P{U(Gen), U(Gen), U(Gen)};
    const TRotation3D Q = RotationBetween(A, B);
    const TXYZPt K = Normalize3D(Q.Axis);
    const double T = Q.Angle * M_PI / 180;
    const TXYZPt Expected = Add3D(Add3D(Scale3D(P, std::cos(T)), Scale3D(CrossProduct(K, P), std::sin(T))),
                                  Scale3D(K, DotProduct(K, P) * (1 - std::cos(T))));
    ExpectNear(TransformXYZPt(P, Q.M), Expected, 1e-12);
    // A and B differ in length and a rotation keeps length, so only their directions can be
    // compared.
    ExpectNear(Normalize3D(TransformXYZPt(B, Q.M)), Normalize3D(A), 1e-12);
  }
}

TEST(Geom3D, Predicates) {
  EXPECT_TRUE(Collinear3D({0, 0, 0}, {1, 0, 0}, {2, 1e-11, 0}));
  EXPECT_FALSE(Collinear3D({0, 0, 0}, {1, 0, 0}, {2, 1e-9, 0}));
  // Two of the four points coincide, and the three that remain always share a plane.
  EXPECT_TRUE(Coplanar3D({0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 7}));
  EXPECT_TRUE(Coplanar3D({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3, 3, 0}));
  EXPECT_FALSE(Coplanar3D({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1e-6}));
  // The middle argument is the centre: both outer points are 1 away from it, while in the next
  // line the distances are 2 and 1.
  EXPECT_TRUE(Equidistant3D({1, 0, 0}, {0, 0, 0}, {0, 1, 0}));
  EXPECT_FALSE(Equidistant3D({2, 0, 0}, {0, 0, 0}, {0, 1, 0}));
  EXPECT_TRUE(PointsCoincide3D({1, 1, 1}, {1, 1, 1 + 1e-11}));
  EXPECT_FALSE(PointsCoincide3D({1, 1, 1}, {1, 1, 1.1}, 0.05));
}

// Twice the winding number of the closed polygon (in y, z) around (py, pz), counted by crossings
// of the ray towards +y weighted by the edge's direction.
int WindingNumber(const std::vector<TXYPt>& Poly, double PY, double PZ) {
  int W = 0;
  for (std::size_t I = 0; I < Poly.size(); ++I) {
    const TXYPt A = Poly[I], B = Poly[(I + 1) % Poly.size()];
    const double Side = (B.X - A.X) * (PZ - A.Y) - (PZ - A.Y) * 0 - (B.Y - A.Y) * (PY - A.X);
    // The half-open comparison gives a vertex shared by two edges to just one of them. For (0.5,
    // 0.5) in the unit square only the edge (1, 0)-(1, 1) counts: Side = 0.5, W = 1.
    if (A.Y <= PZ && B.Y > PZ && Side > 0) ++W;
    if (A.Y > PZ && B.Y <= PZ && Side < 0) --W;
  }
  return W;
}

TEST(Geom3D, PointInPolygonAgreesWithTheWindingNumber) {
  const std::vector<TXYZPt> Square{{5, 0, 0}, {5, 1, 0}, {5, 1, 1}, {5, 0, 1}};
  const std::vector<TXYPt> Plan{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::mt19937 Gen(7);
  std::uniform_real_distribution<double> U(-0.5, 1.5);
  for (int Round = 0; Round < 400; ++Round) {
    const double Y = U(Gen), Z = U(Gen);
    // PointInPolygon3D takes the boundary as inside, but the strict signs in WindingNumber do not
    // count a point on the right side, so points next to the side lines are left out.
    if (std::fabs(Y) < 1e-6 || std::fabs(Y - 1) < 1e-6 || std::fabs(Z) < 1e-6 || std::fabs(Z - 1) < 1e-6) continue;
    EXPECT_EQ(PointInPolygon3D(Square, {5, Y, Z}), WindingNumber(Plan, Y, Z) != 0) << Y << " " << Z;
  }
}

// Newell's method: the normal of a plane polygon from the sums over its edges.
TXYZPt NewellNormal(const std::vector<TXYZPt>& P) {
  TXYZPt N{0, 0, 0};
  for (std::size_t I = 0; I < P.size(); ++I) {
    const TXYZPt& A = P[I];
    const TXYZPt& B = P[(I + 1) % P.size()];
    // Every edge contributes, so a reflex corner cannot flip the result. For the unit square only
    // the edge (1, 1)-(0, 1) adds to N.Z: 1 * 2 = 2, normalized to 1.
    N.X += (A.Y - B.Y) * (A.Z + B.Z);
    N.Y += (A.Z - B.Z) * (A.X + B.X);
    N.Z += (A.X - B.X) * (A.Y + B.Y);
  }
  return Normalize3D(N);
}

TEST(Geom3D, PolygonNormalFollowsTheWinding) {
  const std::vector<TXYZPt> Square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  ExpectNear(PolygonNormal(Square), {0, 0, 1});
  const std::vector<TXYZPt> Reversed(Square.rbegin(), Square.rend());
  ExpectNear(PolygonNormal(Reversed), {0, 0, -1});
  // L-shaped hexagons whose first corner after point 0 is reflex, tilted into space.
  const std::vector<TXYPt> LShape{{1, 1}, {0, 1}, {0, 2}, {2, 2}, {2, 0}, {1, 0}};
  const TRotation3D Tilt = RotationBetween({1, 2, 3}, {0, 0, 1});
  for (bool Reverse : {false, true}) {
    std::vector<TXYZPt> P;
    // The shift moves the plane off the origin, which must not change the normal.
    for (const TXYPt& Q : LShape) P.push_back(Add3D(TransformXYZPt({Q.X, Q.Y, 0}, Tilt.M), {4, -1, 2}));
    if (Reverse) std::reverse(P.begin(), P.end());
    ExpectNear(PolygonNormal(P), NewellNormal(P), 1e-12);
  }
  std::mt19937 Gen(11);
  std::uniform_real_distribution<double> U(-3, 3);
  for (int Round = 0; Round < 20; ++Round) {
    // A star-shaped polygon about its centre: angles increasing with random radii.
    std::vector<TXYZPt> P;
    const TRotation3D R = RotationBetween({U(Gen), U(Gen), U(Gen)}, {0, 0, 1});
    for (int K = 0; K < 7; ++K) {
      // The radius stays between 1 and 4 and the angle grows by about 51 degrees, so the outline
      // never crosses itself though it may have reflex corners.
      const double A = K * 2 * M_PI / 7, Rad = 1 + std::fabs(U(Gen));
      P.push_back(TransformXYZPt({Rad * std::cos(A), Rad * std::sin(A), 0}, R.M));
    }
    ExpectNear(PolygonNormal(P), NewellNormal(P), 1e-12);
  }
  ExpectInternalError([] { PolygonNormal(std::vector<TXYZPt>{{0, 0, 0}, {1, 0, 0}}); },
                      "Interní chyba: Geom3D (3): Chybný počet bodů!");
}

}  // namespace
