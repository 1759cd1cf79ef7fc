#pragma once
// Plane geometry on plain vertex arrays with an explicit, absolute tolerance, and on it the
// intersection of two simple polygons, which may give several pieces when one of them is not
// convex. Every question takes the tolerance as its last argument; the front end (NRPoly.h)
// derives it from the size of the polygons. A few constants do not scale with it: 1e-9 for a
// near-zero determinant in the segment intersection, the snapping bounds of segment parameters
// and the factor 0.707106781 of the quick coincidence test.
//
// A polygon's closing edge (last vertex back to the first) is implied and never stored. No state;
// any thread.

#include "XYPoints.h"

#include <cstdint>
#include <vector>

namespace velt::plate {

using TXYPolygon = std::vector<TXYPt>;
using TXYPolygons = std::vector<TXYPolygon>;
using TArrayDouble = std::vector<double>;
using TArrayInteger = std::vector<std::int32_t>;

// A segment, or a bounding box (A the minimum corner, B the maximum one). A box whose minimum
// exceeds its maximum in either axis is not yet computed.
struct TXYSegment {
  TXYPt A{0, 0};
  TXYPt B{0, 0};
};
inline TXYSegment NotComputedBox() { return {{1, 1}, {-1, -1}}; }

// The distance of the points is below Tol.
bool PointsCoincide(const TXYPt& P, const TXYPt& Q, double Tol);
bool PointsCoincide(double X1, double Y1, double X2, double Y2, double Tol);
double Distance(const TXYPt& P, const TXYPt& Q);
// min(A, B) - Tol <= V <= max(A, B) + Tol.
bool ValueInRange(double V, double A, double B, double Tol);
bool PointInBox(const TXYPt& P, const TXYSegment& Box, double Tol);
bool BoxesOverlap(const TXYSegment& B1, const TXYSegment& B2, double Tol);
bool SegmentBoxesOverlap(const TXYSegment& S, const TXYSegment& T, double Tol);
// Start on start and end on end, or crosswise.
bool SegmentsEqual(const TXYSegment& S, const TXYSegment& T, double Tol);
// From the infinite line through A and B (from A when they coincide); below Tol gives 0.
double DistanceToLine(const TXYPt& P, const TXYPt& A, const TXYPt& B, double Tol);
TXYPt PerpendicularFoot(const TXYPt& P, const TXYPt& A, const TXYPt& B, double Tol);
double DistanceToSegment(const TXYPt& P, const TXYPt& A, const TXYPt& B, double Tol);
bool PointOnSegment(const TXYPt& P, const TXYPt& A, const TXYPt& B, double Tol);
// A parameter within 1e-9 of 0 or 1 becomes 0 or 1.
double SnapParameter(double T);

// Kind 1 no common point, 2 one (P on S at TA, Q on T at TB, the same point), 3 a common piece
// (P..P2 on S with TA <= TA2, Q..Q2 on T with TB <= TB2).
struct TSegmentIntersection {
  int Kind = 1;
  TXYPt P{0, 0}, Q{0, 0}, P2{0, 0}, Q2{0, 0};
  double TA = 0, TB = 0, TA2 = 0, TB2 = 0;
};
TSegmentIntersection IntersectSegments(const TXYSegment& S, const TXYSegment& T, double Tol);

// 1 positive (counter-clockwise), 2 negative, 3 no area.
int PolygonOrientation(const TXYPolygon& Polygon);
// A copy in the requested orientation (another request counts as 1; a polygon without area as
// positive): the vertex order kept, or reversed.
TXYPolygon OrientPolygon(int Orientation, const TXYPolygon& Polygon);
TXYSegment PolygonBox(const TXYPolygon& Points);
// A point on the boundary is inside. Box may be not yet computed.
bool PointInPolygon(const TXYPt& P, const TXYPolygon& Polygon, TXYSegment Box, double Tol);
// At least three vertices, none repeated, no edge meeting another except its neighbours at their
// common vertex.
bool IsValidPolygon(const TXYPolygon& Polygon, double Tol);

// The pieces of the intersection of the two simple polygons, in the order found; empty when they
// do not meet or only touch. A result that is one input whole keeps that input's vertex order;
// pieces traced along both boundaries are counter-clockwise.
TXYPolygons IntersectPolygons(const TXYPolygon& A, const TXYPolygon& B, double Tol);

}  // namespace velt::plate
