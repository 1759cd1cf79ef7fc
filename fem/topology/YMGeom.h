#pragma once
// Plane and spatial geometry with an explicit absolute tolerance: point-in-box tests, crossings of
// segments with axis-parallel lines, faces and planes, box overlaps, projection onto planes,
// interpolation along an edge, and the cut of a circular arc by a plane or a plane polygon.
// The functions keep no state. Result codes are documented at each function.

#include "HXOPoly.h"
#include "SourSys3D.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace velt::fem {

using scene3d::TSouradnySystem;

inline constexpr const char* kGeomUnit = "YMGeom";

// The 3-D scene's plane record A·x + B·y + C·z + D = 0.
using ::TPlane3D;

// The rectangle of a box side: it lies in the plane where coordinate Axis equals Origin's, and
// spans Ext1 along the next axis of the cycle x → y → z → x and Ext2 along the one after that.
struct TAxisFace {
  TXYZPt Origin;
  int Axis;
  double Ext1, Ext2;
};

double Coord(const TXYZPt& P, int Axis);
double& Coord(TXYZPt& P, int Axis);

double VectorLength2D(const TXYPt& V);
TXYPt NormalizeVector2D(const TXYPt& V);
TXYPt AddVectors2D(const TXYPt& A, const TXYPt& B);
TXYZPt SubtractPoints3D(const TXYZPt& A, const TXYZPt& B);
double PlaneOffset(const TXYZPt& Normal, const TXYZPt& P);
bool PointOnPlane(const TXYZPt& P, const TPlane3D& Plane, double Tol);

// Closed bounds, each widened by Tol on both sides.
bool PointInRect2D(const TXYPt& P, const TXYRect& R, double Tol);
bool PointInBox3D(const TXYZPt& P, const TXYZBox& B, double Tol);
bool PointInAxisFace(const TXYZPt& P, const TAxisFace& F, double Tol);

// Axis 0: the line y = C with the range [Lo, Hi] along x; axis 1: x = C with the range along y.
// 1 crossing in the range, 2 parallel on the line with an end in the range, 3 crossing outside
// the range, 4 parallel on the line outside the range, 5 parallel off the line, 6 rejected at
// once. Another axis raises internal error 1.
int SegmentAxisLineIntersection(const TXYPt& P1, const TXYPt& P2, int Axis, double Tol, double C, double Lo,
                                double Hi, double& At);
bool SegmentCrossesRectBorder(const TXYPt& P1, const TXYPt& P2, const TXYRect& R, double Tol);
// 0 crossing at Point, 1 both ends on the plane (Point = P1), 2 only P1 on it, 3 only P2 on it,
// 4 parallel off the plane or crossing outside the segment.
int SegmentPlaneIntersection(const TXYZPt& P1, const TXYZPt& P2, const TPlane3D& Plane, double Tol, TXYZPt& Point);
int AxisEdgePlaneIntersection(const TXYZPt& S, int Axis, double L, const TPlane3D& Plane, double Tol,
                              TXYZPt& Point);
// 0 parallel off the plane, 1 crossing inside the face, 2 meeting the plane outside the face,
// 3 parallel with P1 in the face, 4 parallel with both ends in the face, 5 parallel with P2 in the
// face, 6 crossing the plane outside the segment.
int SegmentAxisFaceIntersection(const TXYZPt& P1, const TXYZPt& P2, const TAxisFace& F, double Tol, TXYZPt& Point);
// Whether the segment meets the box's surface (a segment wholly inside gives false).
bool SegmentCrossesBoxFaces(const TXYZPt& P1, const TXYZPt& P2, const TXYZBox& B, double Tol);
bool RectsIntersect2D(const TXYRect& A, const TXYRect& B, double Tol);
bool BoxesIntersect3D(const TXYZBox& A, const TXYZBox& B, double Tol);
// 0 projected, 5 the normal has no component on the axis and P lies on the plane, 4 otherwise.
int ProjectToPlaneAlongAxis(const TXYZPt& P, int Axis, const TPlane3D& Plane, double Tol, TXYZPt& Point);
// A point of the plane; a normal shorter than Tol raises internal error 3.
TXYZPt PointOnPlaneNearOrigin(const TPlane3D& Plane, double Tol);
double InterpolateAtPoint(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, double V1, double V2);

// The circle of radius R about the origin of Sys in its local x = 0 plane, cut by a plane along the
// arc from the angle of P1 to that of P2. 0 one point, 1 two points, 4 none, 5 the plane holds the
// circle. Angles are degrees relative to P1's angle, in [0, 360).
int ArcPlaneCut(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, double Tol, const TPlane3D& Plane,
                const TSouradnySystem& Sys, double R, TXYZPt& Q1, TXYZPt& Q2, double& A1, double& A2);
// The points where the arc meets a plane polygon, with their angles. Codes as ArcPlaneCut; 4 when
// no point was found. The caller's system is never changed.
int ArcPolygonCut(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, std::span<const TXYZPt> Polygon,
                  const TPlane3D& Plane, const TSouradnySystem& Sys, double R, const TXYZPt& Centre,
                  std::vector<TXYZPt>& Points, std::vector<double>& Angles);
bool ArcMeetsPolygon(const TXYZPt& P1, const TXYZPt& P2, const TXYZPt& P3, std::span<const TXYZPt> Polygon,
                     const TPlane3D& Plane, const TSouradnySystem& Sys, double R, const TXYZPt& Centre);

// Rectangle tests of the plate program: the rectangle is its lower-left (X1, Y1) and
// upper-right (X2, Y2) corner.
bool PointInRect(const TXYPt& P, const TXYRect& R, double Tol);
// An end lies in the rectangle or the segment crosses one of its sides, within Tol.
bool SegmentTouchesRect(const TXYPt& P1, const TXYPt& P2, const TXYRect& R, double Tol);
// 1 every polygon vertex lies in the rectangle, 2 some do or an edge touches it, 3 the rectangle
// lies inside the polygon, 4 apart.
int PolygonVsRect(const THXPolygon& Polygon, const TXYRect& R, double Tol);

// The arc of the ellipse (semi-axes R2 along x and R1 along y, about Centre) below a polyline: true
// when the polyline cuts the ellipse in exactly two points, neither above the centre; Points then
// holds the arc between them in Divisions parts, built with Option as the ellipse-arc builder's
// mode.
inline constexpr int kEllipseArcDivisions = 40;
bool EllipseBelowPolyline(const TXYPt& Centre, const TXYPtList& Polyline, std::unique_ptr<TXYPtList>& Points,
                          int Option, double R1, double R2, int Divisions = kEllipseArcDivisions);

}  // namespace velt::fem
