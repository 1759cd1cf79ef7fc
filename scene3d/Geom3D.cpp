/*
 * Vector, angle, matrix, plane and polygon calculations on 3D points, as free functions that keep
 * no state between calls. The vector helpers carry the collinearity test, which PointInPolygon3D
 * uses to pick three vertices that span a plane; PolygonNormal in turn probes PointInPolygon3D to
 * find which way a polygon winds. Matrices multiply a point as a row vector, and angles go in and
 * out in degrees. A wrong number of values or points passed to the matrix, determinant and normal
 * functions raises an internal error of unit Geom3D.
 */
#include "Geom3D.h"

#include "FClasses.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velt::scene3d {

TXYZPt Sub3D(const TXYZPt& A, const TXYZPt& B) { return {A.X - B.X, A.Y - B.Y, A.Z - B.Z}; }
TXYZPt Add3D(const TXYZPt& A, const TXYZPt& B) { return {A.X + B.X, A.Y + B.Y, A.Z + B.Z}; }
TXYZPt Scale3D(const TXYZPt& A, double F) { return {A.X * F, A.Y * F, A.Z * F}; }
double DotProduct(const TXYZPt& A, const TXYZPt& B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; }
TXYZPt CrossProduct(const TXYZPt& A, const TXYZPt& B) {
  return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
}
double Length3D(const TXYZPt& V) {
  const long double X = V.X, Y = V.Y, Z = V.Z;
  return static_cast<double>(std::sqrt(X * X + Y * Y + Z * Z));
}
// A vector shorter than 1e-10 has no usable direction and gives the zero vector instead of a
// division by almost zero.
TXYZPt Normalize3D(const TXYZPt& V) {
  const double L = Length3D(V);
  if (L < 1e-10) return {0, 0, 0};
  return Scale3D(V, 1.0 / L);
}
double Distance3D(const TXYZPt& A, const TXYZPt& B) { return Length3D(Sub3D(A, B)); }

// Two points closer than Tol count as collinear with any third. Otherwise the part of P3 - P2
// along the line is removed, and what remains is P3's distance from the line: (0,0,0), (2,0,0),
// (1,3,0) leaves (0,3,0), so 3 is compared with Tol.
bool Collinear3D(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, double Tol) {
  if (Distance3D(P1, P2) < Tol || Distance3D(P2, P3) < Tol || Distance3D(P3, P1) < Tol) return true;
  const TXYZPt U = Normalize3D(Sub3D(P1, P2));
  const TXYZPt A = Sub3D(P3, P2);
  return Length3D(Sub3D(A, Scale3D(U, DotProduct(U, A)))) < Tol;
}

namespace {

struct XY {
  double X, Y;
};

// T is the foot of the perpendicular as a fraction of S to E; outside 0 to 1 the nearer end
// counts. For Q (0,0), S (1,-1), E (1,1), T is 0.5 and the distance 1. A result below Tol becomes
// exactly 0.
double DistanceToSegment(const XY& Q, const XY& S, const XY& E, double Tol) {
  auto Dist = [](const XY& A, const XY& B) { return std::hypot(A.X - B.X, A.Y - B.Y); };
  double D;
  if (std::fabs(S.X - E.X) < Tol && std::fabs(S.Y - E.Y) < Tol) {
    D = Dist(Q, S);
  } else {
    const double L2 = (E.X - S.X) * (E.X - S.X) + (E.Y - S.Y) * (E.Y - S.Y);
    const double T = ((E.X - S.X) * (Q.X - S.X) + (E.Y - S.Y) * (Q.Y - S.Y)) / L2;
    if (T < 0.0 || T > 1.0) {
      D = std::min(Dist(Q, S), Dist(Q, E));
    } else {
      D = std::fabs((S.Y - E.Y) * Q.X + (E.X - S.X) * Q.Y + (S.X * E.Y - E.X * S.Y)) /
          std::sqrt((S.Y - E.Y) * (S.Y - E.Y) + (E.X - S.X) * (E.X - S.X));
    }
  }
  return D < Tol ? 0.0 : D;
}

}  // namespace

// Counts the edges crossed by a ray from P along the local X axis; an odd count means inside. P's
// offset from the plane drops out in the projection, so a point off the plane is judged by its
// foot on it.
bool PointInPolygon3D(std::span<const TXYZPt> Polygon, const TXYZPt& P, double Tol) {
  const std::size_t N = Polygon.size();
  if (N < 3) return false;
  std::size_t K = 2;
  while (K < N && Collinear3D(Polygon[0], Polygon[1], Polygon[K], 1e-10)) ++K;
  // With all vertices on one line there is no plane and no interior.
  if (K == N) return false;
  // An orthonormal frame of the polygon's plane: the in-plane coordinates are all the test needs.
  const TXYZPt Normal = Normalize3D(CrossProduct(Sub3D(Polygon[0], Polygon[1]), Sub3D(Polygon[K], Polygon[1])));
  const TXYZPt Ex = Normalize3D(Sub3D(Polygon[0], Polygon[1]));
  const TXYZPt Ey = CrossProduct(Normal, Ex);
  auto Local = [&](const TXYZPt& Q) {
    const TXYZPt D = Sub3D(Q, P);
    return XY{DotProduct(D, Ex), DotProduct(D, Ey)};
  };
  int Crossings = 0;
  for (std::size_t J = 0; J < N; ++J) {
    XY A = Local(Polygon[J]);
    XY B = Local(Polygon[(J + 1) % N]);
    const bool Closing = J + 1 == N;
    // A polygon that repeats its first point at the end has a closing edge of no length, which
    // ends the loop.
    if (Closing && std::fabs(B.X - A.X) < Tol && std::fabs(B.Y - A.Y) < Tol) break;
    // The boundary counts as inside. This must be tested before the vertices are moved below,
    // while the edge is still in its true place.
    if (DistanceToSegment({0, 0}, B, A, Tol) < Tol) return true;
    // Vertices on the test ray are moved just above it, so a ray through a vertex counts once.
    if (std::fabs(B.Y) < Tol) B.Y = 2 * Tol;
    if (std::fabs(A.Y) < Tol) A.Y = 2 * Tol;
    // Ends on different sides also guarantee that A.Y and B.Y differ, so the division is defined;
    // edges parallel to the ray are skipped.
    if ((A.Y > 0) != (B.Y > 0)) {
      const double X = A.X + (0 - A.Y) * (B.X - A.X) / (B.Y - A.Y);
      if (X > 0) ++Crossings;
    }
  }
  return Crossings % 2 == 1;
}

namespace {
constexpr const char* kGeomUnit = "Geom3D";
constexpr double kDegPerRad = 180.0 / std::numbers::pi;
}  // namespace

TXYZPt MidPoint3D(const TXYZPt& P1, const TXYZPt& P2) {
  return {(P1.X + P2.X) / 2, (P1.Y + P2.Y) / 2, (P1.Z + P2.Z) / 2};
}

double LengthXY(const TXYPt& V) { return std::hypot(V.X, V.Y); }

TXYPt NormalizeXY(const TXYPt& V) {
  const double L = LengthXY(V);
  if (L < 1e-10) return {0, 0};
  return {V.X / L, V.Y / L};
}

double AngleBetween(const TXYZPt& A, const TXYZPt& B) {
  // In extended precision: near 0 and 180 degrees the arc cosine magnifies every rounding error.
  using L = long double;
  const L Dot = L(A.X) * B.X + L(A.Y) * B.Y + L(A.Z) * B.Z;
  const L LA = std::sqrt(L(A.X) * A.X + L(A.Y) * A.Y + L(A.Z) * A.Z);
  const L LB = std::sqrt(L(B.X) * B.X + L(B.Y) * B.Y + L(B.Z) * B.Z);
  // Rounding can push the cosine just past 1, where acos gives NaN. Neither vector may have zero
  // length, since 0/0 passes through the clamp as NaN.
  const double Q = std::clamp(static_cast<double>(Dot / (LA * LB)), -1.0, 1.0);
  return std::acos(Q) * kDegPerRad;
}

// Only the 3 by 3 part is applied; elements 12 to 14 are not added, so no shift takes place.
TXYZPt TransformXYZPt(const TXYZPt& P, const TMatrix3D& M) {
  const double* E = M.M;
  return {P.X * E[0] + P.Y * E[4] + P.Z * E[8], P.X * E[1] + P.Y * E[5] + P.Z * E[9],
          P.X * E[2] + P.Y * E[6] + P.Z * E[10]};
}

// The plane is turned so that Ref lies on its negative side or on it. Points (0,0,0), (1,0,0),
// (0,1,0) with Ref (0,0,5) give the normal (0,0,-1). The normal is not of unit length, so
// inserting a point gives a scaled distance.
TPlane3D PlaneOfPoints(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, const TXYZPt& Ref) {
  const TXYZPt N = CrossProduct(Sub3D(P2, P1), Sub3D(P3, P1));
  const double D0 = -DotProduct(P1, N);
  const double S = DotProduct(Ref, N) + D0 >= 0 ? -1.0 : 1.0;
  return {S * N.X, S * N.Y, S * N.Z, S * D0};
}

TMatrix3D MatrixOfValues(std::span<const double> Values) {
  if (Values.size() != 16) RaiseInternalError(kGeomUnit, 1, "Chybný počet hodnot!");
  TMatrix3D M;
  // The values are transposed on the way in: Values[1] lands in M[4], the factor of Y in the new
  // X.
  for (int R = 0; R < 4; ++R)
    for (int C = 0; C < 4; ++C) M.M[R * 4 + C] = Values[C * 4 + R];
  return M;
}

TMatrix3D IdentityMatrix3D() {
  static constexpr double Values[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  return MatrixOfValues(Values);
}

double Determinant3(std::span<const double> V) {
  if (V.size() != 9) RaiseInternalError(kGeomUnit, 2, "Chybný počet hodnot!");
  return V[0] * (V[4] * V[8] - V[5] * V[7]) - V[3] * (V[1] * V[8] - V[2] * V[7]) + V[6] * (V[1] * V[5] - V[2] * V[4]);
}

// Expands along the first row: each element times the determinant left without its column, with
// alternating signs.
double Determinant4(const TMatrix3D& M) {
  double Result = 0;
  double Sign = 1;
  for (int Skip = 0; Skip < 4; ++Skip) {
    double Minor[9];
    int K = 0;
    for (int R = 1; R < 4; ++R)
      for (int C = 0; C < 4; ++C)
        if (C != Skip) Minor[K++] = M.M[R * 4 + C];
    Result += Sign * M.M[Skip] * Determinant3(Minor);
    Sign = -Sign;
  }
  return Result;
}

// The matrix turns B onto A, not A onto B: for A (1,0,0) and B (0,1,0) the axis is (0,0,-1), the
// angle 90, and B is transformed to (1,0,0). The returned Axis keeps the length of the cross
// product; only the matrix uses the unit axis.
TRotation3D RotationBetween(const TXYZPt& A, const TXYZPt& B) {
  TRotation3D R{0, CrossProduct(B, A), IdentityMatrix3D()};
  if (std::fabs(R.Axis.X) <= 1e-10 && std::fabs(R.Axis.Y) <= 1e-10 && std::fabs(R.Axis.Z) <= 1e-10) {
    R.Axis = {1, 1, 1};
    return R;
  }
  R.Angle = AngleBetween(A, B);
  const double T = R.Angle / kDegPerRad, C = std::cos(T), S = std::sin(T);
  const TXYZPt U = Normalize3D(R.Axis);
  const double X = U.X, Y = U.Y, Z = U.Z;
  double* E = R.M.M;
  E[0] = X * X + (1 - X * X) * C;
  E[1] = X * Y * (1 - C) + S * Z;
  E[2] = X * Z * (1 - C) - S * Y;
  E[4] = X * Y * (1 - C) - S * Z;
  E[5] = Y * Y + (1 - Y * Y) * C;
  E[6] = Y * Z * (1 - C) + S * X;
  E[8] = X * Z * (1 - C) + S * Y;
  E[9] = Y * Z * (1 - C) - S * X;
  E[10] = Z * Z + (1 - Z * Z) * C;
  return R;
}

// The result lies in 0 to 360 with both ends possible: -30 gives 330, 725 gives 5, and 360 stays
// 360.
double NormalizeAngle(double X) {
  // The whole turns are counted one by one; a value so large that a turn no longer changes it
  // (or one that is not finite) would never finish.
  if (!std::isfinite(X)) return X;
  if (std::fabs(X) > 1e9) X = std::fmod(X, 360.0);
  while (X < 0) X += 360;
  while (X > 360) X -= 360;
  return X;
}

// Step must come in positive; it is negated when the shorter way from From to To runs downwards.
// From 350 to 10 it stays positive, through 360; from 10 to 350 it turns negative. Equal angles
// also negate it.
void TurnDirection(double& Step, double From, double To) {
  const bool Flip = std::fabs(From - To) < 180 ? From >= To : From < To;
  if (Flip) Step = -Step;
}

bool PointsCoincide3D(const TXYZPt& P1, const TXYZPt& P2, double Tol) { return Distance3D(P1, P2) < Tol; }

bool Equidistant3D(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, double Tol) {
  return std::fabs(Distance3D(P1, P2) - Distance3D(P2, P3)) < Tol;
}

// The determinant is six times the volume of the points' tetrahedron, so Tol limits a volume there
// but a distance in the coincidence test. The origin and the three unit points give 1.
bool Coplanar3D(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, const TXYZPt& P4, double Tol) {
  const TXYZPt* P[4] = {&P1, &P2, &P3, &P4};
  for (int I = 0; I < 4; ++I)
    for (int J = I + 1; J < 4; ++J)
      if (PointsCoincide3D(*P[I], *P[J], Tol)) return true;
  TMatrix3D M;
  for (int R = 0; R < 4; ++R) {
    M.M[R * 4 + 0] = P[R]->X;
    M.M[R * 4 + 1] = P[R]->Y;
    M.M[R * 4 + 2] = P[R]->Z;
    M.M[R * 4 + 3] = 1;
  }
  return std::fabs(Determinant4(M)) <= Tol;
}

// The normal points to the side from which the vertices run counter-clockwise: (0,0), (1,0),
// (1,1), (0,1) in the XY plane gives (0,0,1). The sliding of A and B stops at the last vertex, so
// a polygon lying on one line gives a zero normal.
TXYZPt PolygonNormal(std::span<const TXYZPt> Polygon) {
  const std::size_t N = Polygon.size();
  if (N < 3) RaiseInternalError(kGeomUnit, 3, "Chybný počet bodů!");
  std::size_t A = 1, B = 2;
  while (B < N - 1 && Collinear3D(Polygon[0], Polygon[A], Polygon[B], 1e-10)) ++A, ++B;
  // A point just inside the corner C between its neighbours U and V: the winding of the polygon
  // agrees with that of the triangle 0, A, B when the probe at a convex corner lies inside.
  auto Probe = [&](std::size_t C, std::size_t U, std::size_t V) {
    const TXYZPt& PC = Polygon[C];
    const TXYZPt Q = MidPoint3D(Add3D(PC, Scale3D(Sub3D(Polygon[U], PC), 1e-3)),
                                Add3D(PC, Scale3D(Sub3D(Polygon[V], PC), 1e-3)));
    return PointInPolygon3D(Polygon, Q, 1e-10);
  };
  // At a reflex corner the triangle winds against the polygon and its probes fall outside, which
  // reverses the normal.
  const bool Inside = Probe(A, 0, B) || Probe(B, A, 0) || Probe(0, A, B);
  const TXYZPt Normal = Normalize3D(CrossProduct(Sub3D(Polygon[A], Polygon[0]), Sub3D(Polygon[B], Polygon[0])));
  return Inside ? Normal : Scale3D(Normal, -1);
}

}  // namespace velt::scene3d
