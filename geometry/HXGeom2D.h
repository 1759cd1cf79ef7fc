/*
 * Declares free functions that take points by const reference and hand constructed points back
 * through non-const reference parameters, mostly with an int or bool as the separate return value.
 * Chains and polygons come back through a std::unique_ptr reference, so the caller owns them
 * afterwards. The straight-line routines lead to the curve routines, and variants ending in Ex
 * take one flag per end point in place of a single Mode. SetLinesDecision belongs before the first
 * intersection or construction, because the choice it stores is shared by the whole module.
 */
#pragma once
// Free routines on points, straight lines, circles, arcs and ellipses of the plane: measures and
// transforms, the position of a point against a line, band, circle or arc, intersections of
// lines, segments, rays, polylines, circles, arcs and ellipses, and the point chains, offsets and
// bands (buffers) built along curves. Angles are degrees counter-clockwise from +x. The routines
// keep no state, except CircularSegmentPolygon (see there) and the module-wide choice of how
// LinesIntersection decides parallel lines.

#include <cstdint>
#include <memory>

#include "GeomFramework.h"
#include "HXOblouk.h"

namespace velt {

// The declaration is enough for the references and smart-pointer references below, but code that
// destroys or resets a std::unique_ptr<THXPolygon> needs the full class definition.
class THXPolygon;

// ---- Measures and transforms -------------------------------------------------------------------
double PtDistance(const TXYPt& A, const TXYPt& B);
// The distance comes back in D. The return value is a bool, so using the call itself as a length
// compiles but yields only 0 or 1.
bool PtLineDistance(const TXYPt& A, const TXYPt& B, const TXYPt& P, double& D);
double PtAngle(const TXYPt& A, const TXYPt& B);
double PtAngleFromOrigin(const TXYPt& V);
// Angle is in degrees, while std::sin and std::cos take radians: 90 here corresponds to about
// 1.5708 there.
TXYPt UnitVectorOfAngle(double Angle);
double ReduceAngle(double Angle);
void MidPoint(const TXYPt& A, const TXYPt& B, TXYPt& M);
TXYPt MidPoint(const TXYPt& A, const TXYPt& B);
double TriangleArea(const TXYPt& P1, const TXYPt& P2, const TXYPt& P3);
void PointAtPolar(const TXYPt& P, double Angle, double Dist, TXYPt& Q);
void RotatePoint(const TXYPt& P, const TXYPt& Centre, TXYPt& Q, double Angle);
// Returns by value, so P = RotatePoint(P, Centre, Angle) finishes reading P before overwriting it.
TXYPt RotatePoint(const TXYPt& P, const TXYPt& Centre, double Angle);

// ---- Point lists ------------------------------------------------------------------------------
bool AddPointIfNew(const TXYPt& P, TXYPtList& List);
// Works on the caller's list in place, so indices and references taken into it beforehand should
// not be relied on afterwards.
void RemoveDuplicatePoints(TXYPtList& List);
void SortPointsXY(TXYPtList& List);
void SortPointsByAngle(const TXYPt& Centre, TXYPtList& List, double StartAngle, double EndAngle);

// ---- Position of points -------------------------------------------------------------------------
int PtSideOfLine(const TXYPt& A, const TXYPt& B, const TXYPt& P);
int StationAndSide(const TXYPt& A, const TXYPt& B, const TXYPt& P, double& Station);
bool PtOnSegment(const TXYPt& A, const TXYPt& B, const TXYPt& P, int Mode);
// Equal angles such as 90 and 90 can mean an empty sweep or a whole circle, and the angles alone
// cannot tell which; FullCircleWhenEqual settles that case.
bool PtOnArcByAngles(const TXYPt& Centre, const TXYPt& P, int Mode, double Radius, double StartAngle,
                     double EndAngle, bool FullCircleWhenEqual);
int PtInNeighbourhood(const TXYPt& Centre, int16_t Kind, const TXYPt& P, double Size);
int PtNearSegment(const TXYPt& A, const TXYPt& B, const TXYPt& P, double HalfWidth);
// HalfWidth comes before Radius. Both are doubles, so exchanged arguments compile without
// complaint.
int PtNearCircle(const TXYPt& Centre, const TXYPt& P, double HalfWidth, double Radius);

// ---- Constructions on a line ------------------------------------------------------------------
int PerpendicularFoot(const TXYPt& A, const TXYPt& B, const TXYPt& P, TXYPt& F);
// Mode is the int and Value the double; if they are exchanged, a value of 2.7 is silently cut to
// mode 2.
int PointAlongLine(const TXYPt& A, const TXYPt& B, TXYPt& Q, int Mode, double Value);
int PerpendicularOffsetPoints(const TXYPt& A, const TXYPt& B, double Station, double LeftOffset,
                              double RightOffset, TXYPt& LeftPt, TXYPt& RightPt);
int OffsetCorners(const TXYPt& A, const TXYPt& B, double D, TXYPt& ALeft, TXYPt& BLeft, TXYPt& ARight,
                  TXYPt& BRight);

// ---- Relations of two lines -------------------------------------------------------------------
int DirectionsParallel(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D);
int LinesRelation(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D);

// ---- Intersections of straight figures ------------------------------------------------------------
// How LinesIntersection tells parallel and identical lines apart. The finite-element program
// modules decide by the angle between the lines (within 0.001 rad, identical within the comparison
// tolerance); all other modules by the unscaled cross product of the direction vectors.
enum class TLinesDecision { CrossProduct, AngleRelation };
// The decision that the library's own constructions use; a module sets it once at start.
TLinesDecision LinesDecision();
// The two decisions can disagree. Directions (2000, 0) and (2000, 1) differ by about 0.0005 rad,
// parallel by angle, yet their cross product is 2000. Changing the choice between calls makes
// earlier and later results follow different criteria.
void SetLinesDecision(TLinesDecision Decision);

int LinesIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, TXYPt& P);
// Takes the decision as an argument, so one call can differ without touching the module-wide
// choice.
int LinesIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, TXYPt& P,
                      TLinesDecision Decision);
int SegmentsIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, TXYPt& P, int Mode);
int SegmentsIntersectionEx(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, bool AcceptA,
                           bool AcceptB, bool AcceptC, bool AcceptD, TXYPt& P);
int LineSegmentIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, TXYPt& P);
// Only A and B have flags: they are the bounded ends, while C and D merely fix the unbounded line,
// the reverse of the order in the name.
int LineSegmentIntersectionEx(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, bool AcceptA,
                              bool AcceptB, TXYPt& P);
int SegmentRayIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, TXYPt& P);
// C has a flag because the ray starts there; D only gives the direction and is no end point.
int SegmentRayIntersectionEx(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, bool AcceptA,
                             bool AcceptB, bool AcceptC, TXYPt& P);
int LinePolylineIntersections(const TXYPt& A, const TXYPt& B, const TXYPtList& Polyline,
                              std::unique_ptr<TXYPtList>& Points);
int IntersectSegmentPolyline(const TXYPt& A, const TXYPt& B, const TXYPtList& Polyline,
                             std::unique_ptr<TXYPtList>& Points);
int RayPolylineIntersections(const TXYPt& C, const TXYPt& D, const TXYPtList& Polyline,
                             std::unique_ptr<TXYPtList>& Points);
int PolylinesIntersections(const TXYPtList& Polyline1, const TXYPtList& Polyline2,
                           std::unique_ptr<TXYPtList>& Points);

// ---- Intersections with circles, arcs and ellipses ------------------------------------------------
int LineCircleIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double Radius, TXYPt& First,
                           TXYPt& Second);
int SegmentCircleIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double Radius,
                              TXYPt& First, TXYPt& Second);
int RayCircleIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double Radius, TXYPt& First,
                          TXYPt& Second);
// Radii 3 and 4 with centres 5 apart meet in two points; radii 2 and 2 with centres 4 apart touch
// in one. Coincident circles share infinitely many points, which First and Second cannot hold.
int CirclesIntersection(const TXYPt& Centre1, const TXYPt& Centre2, TXYPt& First, double Radius1,
                        double Radius2, TXYPt& Second, int Mode);
// Tangents need P on or outside the circle. At distance 5 from the centre with radius 3, each
// tangent is 4 long.
int TangentPointsFromPoint(const TXYPt& Centre, const TXYPt& P, double Radius, TXYPt& First, TXYPt& Second);
int LineArcIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double Radius, double StartAngle,
                        double EndAngle, TXYPt& First, TXYPt& Second, int Mode);
int SegmentArcIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double Radius,
                           double StartAngle, double EndAngle, TXYPt& First, TXYPt& Second, int Mode);
int SegmentArcIntersectionEx(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double Radius,
                             double StartAngle, double EndAngle, TXYPt& First, TXYPt& Second, bool AcceptA,
                             bool AcceptB, bool AcceptStart, bool AcceptEnd);
int CircleArcIntersection(const TXYPt& Centre1, const TXYPt& Centre2, TXYPt& First, double Radius1,
                          double Radius2, double StartAngle, double EndAngle, TXYPt& Second, int Mode);
// Each radius is followed by its own two angles, unlike CirclesIntersection, where the radii stand
// together.
int ArcsIntersection(const TXYPt& Centre1, const TXYPt& Centre2, TXYPt& First, double Radius1, double Start1,
                     double End1, double Radius2, double Start2, double End2, TXYPt& Second, int Mode);
int LineEllipseIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double SemiX, double SemiY,
                            TXYPt& First, TXYPt& Second);
int SegmentEllipseIntersection(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double SemiX,
                               double SemiY, TXYPt& First, TXYPt& Second);
// Polyline is a pointer here, not a reference as in the other polyline routines, so callers pass
// an address.
int PolylineEllipseIntersections(const TXYPt& Centre, const TXYPtList* Polyline,
                                 std::unique_ptr<TXYPtList>& Points, double SemiX, double SemiY);

// ---- Offsets, buffers and point chains along curves ------------------------------------------------
int ArcOffsetPoints(const TOblouk& Arc, const TXYPt& P, TXYPt& First, TXYPt& Second, double Inner,
                    double Outer);
int ArcPointOffsets(const TOblouk& Arc, TXYPt& First, TXYPt& Second, double Fraction, double Inner,
                    double Outer);
// Outer precedes Inner here and in CirclePointOffsets, but follows it in the two arc routines
// above.
int CircleOffsetPoints(const TXYPt& Centre, const TXYPt& P, TXYPt& First, TXYPt& Second, double Outer,
                       double Inner, double Radius);
int CirclePointOffsets(const TXYPt& Centre, TXYPt& First, TXYPt& Second, double Outer, double Inner,
                       double Fraction, double Radius);
bool PointOnCircleAt(const TXYPt& Centre, TXYPt& P, double Radius, double Fraction);
int ArcToPolyline(const TOblouk& Arc, int N, std::unique_ptr<TXYPtList>& List);
int CircleToPolygon(const TXYPt& Centre, int N, std::unique_ptr<THXPolygon>& Polygon, double Radius);
// N is int16_t, unlike the int in CircleToPolygon: 40000 would arrive as -25536. A segment cannot
// exceed its circle's area, about 12.566 for radius 2.
int CircularSegmentPolygon(const TXYPt& Centre, std::unique_ptr<THXPolygon>& Polygon, int16_t N, double Area,
                           double Direction, double Radius);
double EllipseCircumference(double A, double B);
// The angles do not fix the path: from 0 to 90 is a 90 degree sweep counter-clockwise but 270
// degrees clockwise.
int EllipseArcToPolyline(const TXYPt& Centre, bool CounterClockwise, int N, double SemiX, double SemiY,
                         double StartAngle, double EndAngle, int Mode, std::unique_ptr<TXYPtList>& List);
int SegmentBuffer(const TXYPt& A, const TXYPt& B, int16_t N, std::unique_ptr<TXYPtList>& Outline,
                  double HalfWidth);
// The two rings have different types, a point list for Outer and a polygon for Inner.
int CircleBuffer(const TXYPt& Centre, const THXPolygon& Polygon, std::unique_ptr<TXYPtList>& Outer,
                 std::unique_ptr<THXPolygon>& Inner, double HalfWidth, double Radius);
// Direction is a uint8_t, so an int of -1 arrives as 255 and 256 as 0.
int ArcPolylineBuffer(const TXYPt& Centre, uint8_t Direction, const TXYPtList& Polyline,
                      std::unique_ptr<TXYPtList>& Outline, int16_t N, double HalfWidth, double Radius);

}  // namespace velt
