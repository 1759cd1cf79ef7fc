#pragma once
// Vector algebra and tolerant predicates on points and plane polygons in space.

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

}  // namespace velt::scene3d
