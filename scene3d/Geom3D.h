#pragma once
// Vector algebra and tolerant predicates on points and plane polygons in space.

#include "Types3D.h"
#include "XYPoints.h"

#include <span>

namespace velt::scene3d {

inline constexpr double kDefaultTol3D = 1e-10;

TXYZPt Sub3D(const TXYZPt& A, const TXYZPt& B);
TXYZPt Add3D(const TXYZPt& A, const TXYZPt& B);
TXYZPt Scale3D(const TXYZPt& A, double F);
double DotProduct(const TXYZPt& A, const TXYZPt& B);
TXYZPt CrossProduct(const TXYZPt& A, const TXYZPt& B);
double Length3D(const TXYZPt& V);
// V divided by its length; the zero vector when the length is below 1e-10.
TXYZPt Normalize3D(const TXYZPt& V);
double Distance3D(const TXYZPt& A, const TXYZPt& B);
// Any two of the three coincide, or P3 lies within Tol of the line through P1 and P2.
bool Collinear3D(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, double Tol = kDefaultTol3D);
// P lies inside the plane polygon (projected onto its plane) or within Tol of its boundary. A
// polygon whose points all lie on one line gives false; the first point may be repeated at the end.
bool PointInPolygon3D(std::span<const TXYZPt> Polygon, const TXYZPt& P, double Tol = kDefaultTol3D);

// Angles are in degrees throughout.
TXYZPt MidPoint3D(const TXYZPt& P1, const TXYZPt& P2);
double LengthXY(const TXYPt& V);
// V divided by its length; (0, 0) when the length is below 1e-10.
TXYPt NormalizeXY(const TXYPt& V);
// 0 ... 180; the cosine is limited to -1 ... 1 so rounding never leaves the arc cosine's domain.
double AngleBetween(const TXYZPt& A, const TXYZPt& B);
// The row vector P times the upper-left 3x3 block of M (the translation row is not applied).
TXYZPt TransformXYZPt(const TXYZPt& P, const TMatrix3D& M);
// The plane through P1, P2, P3, oriented so that Ref lies on its negative side (value <= 0).
TPlane3D PlaneOfPoints(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, const TXYZPt& Ref);
// Sixteen values read column by column: element (r, c) := Values[c * 4 + r]. Another count raises
// internal error 1 of "Geom3D".
TMatrix3D MatrixOfValues(std::span<const double> Values);
TMatrix3D IdentityMatrix3D();
// Nine values a, b, c / d, e, f / g, h, i given row by row; another count raises error 2.
double Determinant3(std::span<const double> Values);
double Determinant4(const TMatrix3D& M);
// The rotation that turns B into the direction of A: p * M rotates p by Angle about Axis (B x A,
// not normalised), as OpenGL's rotation with that angle and axis does. Parallel, antiparallel or
// zero vectors give the angle 0, the axis (1, 1, 1) and the identity.
struct TRotation3D {
  double Angle;
  TXYZPt Axis;
  TMatrix3D M;
};
TRotation3D RotationBetween(const TXYZPt& A, const TXYZPt& B);

// Into 0 ... 360 by whole turns; 0 and 360 themselves stay.
double NormalizeAngle(double X);
// Sets the sign of Step so that From turns towards To the shorter way (angles in 0 ... 360).
void TurnDirection(double& Step, double From, double To);

bool PointsCoincide3D(const TXYZPt& P1, const TXYZPt& P2, double Tol = kDefaultTol3D);
// |P1P2| and |P2P3| differ by less than Tol.
bool Equidistant3D(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, double Tol = kDefaultTol3D);
// Two of the four coincide, or six times the tetrahedron's volume is at most Tol.
bool Coplanar3D(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, const TXYZPt& P4,
                double Tol = kDefaultTol3D);
// The unit normal of a plane polygon, oriented so that its points run counter-clockwise seen from
// the normal's tip (reflex corners included). Fewer than 3 points raise internal error 3.
TXYZPt PolygonNormal(std::span<const TXYZPt> Polygon);

}  // namespace velt::scene3d
