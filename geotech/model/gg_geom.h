#pragma once
// Free functions on polylines given as plain point lists: equality within a tolerance, index
// search, copying ranges, the height of a polyline at x, scaling, the pointwise sum and envelope
// of two polylines over one x-range, the crossings of a polygon with a horizontal line and the
// clipping of a polygon between two heights, slope figures of a profile, the area and centroid of
// a trapezoid, fixed-notation formatting, vector angles and a lever arm.
//
// Lists are read in their stored order; an index passed in or answered counts from the list's own
// base index (1 for every list these functions create). Lists created here belong to the caller.
// No state; safe to call from any thread on lists that thread owns.

#include "GeomFramework.h"
#include "HXOPoly.h"
#include "QL_Comparison.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velt {

bool PointsEqualTol(const TXYPt& A, const TXYPt& B, double Tol);
// The points from the first up to and including the first one within 0.001 of the highest y
// (never below 0); the last point of the list is never copied.
void CopyToHighestPoint(const TXYPtList& List, TXYPtList& Dst);
// The points From..To, in reverse order when From >= To.
void CopyPointRange(const TXYPtList& List, TXYPtList& Dst, std::int32_t From, std::int32_t To);
void IndexOfPointTol(const TXYPtList& List, const TXYPt& P, std::int32_t& Index);
// A: the left-most of the points after the first (IA its index); B: the first highest point (IB);
// Dist = B.x - A.x, Angle the slope between them [rad], Step = A.y minus the y of the point
// after A (10 when A is the last point). The list must hold a point.
void PolylineSlopeInfo(const TXYPtList& List, TXYPt& A, TXYPt& B, double& Dist, double& Angle, double& Step,
                       std::int32_t& IA, std::int32_t& IB);
// The leftmost and rightmost crossing of the polygon's outline with the horizontal line at Y.
bool PolygonLevelCrossings(TXYPt& Left, TXYPt& Right, const TXYPtList& Polygon, double Y);
// Result becomes a copy of Polygon cut to the band between the two heights.
void ClipPolygonY(const THXPolygon& Polygon, std::unique_ptr<THXPolygon>& Result, double Y1, double Y2);
double WeightedMeanY(const TXYPtList& List);
// Linear interpolation on the first segment that holds x; 0 when none does.
double PolylineYAt(const TXYPtList& List, double X);
std::unique_ptr<TXYPtList> ScaledPolylineY(const TXYPtList& List, double Factor);
std::unique_ptr<TXYPtList> ScaledPolylineYBetween(const TXYPtList& List, double X1, double X2, double Factor);
// Pointwise sum over the vertices of both lists, which must span one x-range: internal errors
// ("gg_geom", 1..3) for two short lists, differing first x, differing last x.
std::unique_ptr<TXYPtList> SumPolylines(const TXYPtList& List1, const TXYPtList& List2);
// The larger (Upper) or smaller y at the vertices of both lists; errors ("gg_geom", 4..6).
std::unique_ptr<TXYPtList> EnvelopePolylines(const TXYPtList& List1, const TXYPtList& List2, bool Upper);
std::string FloatToFixedStr(std::int32_t Width, std::int32_t Decimals, double Value);
// "1.52 > 1.50": a safety factor against the required one next to the verdict Satisfied (the
// factor reaches the required one). Two decimals, or more where two would tie or stand against
// the verdict (up to six for a pass, as many as it takes for a failure); the sign is always true
// of the printed values, " = " where they print equal.
std::string FactorComparison(double Factor, double Required, bool Satisfied, std::int32_t FactorWidth = 3,
                             std::int32_t RequiredWidth = 2);
// "0.290 < 0.450 < 2.800": a value between the bounds it must lie strictly within, all three with
// Decimals decimals or more, where the value would print tied with a bound it lies off; each sign
// true of the printed values.
std::string BoundsComparison(double Min, double Value, double Max, std::int32_t Width, std::int32_t Decimals);
bool StrictlyBetween(double V, double A, double B);
void TrapezoidAreaCentroid(double Y1, double Y2, double Width, double Length, double& Area, double& Centroid);
double AngleDeg(double DX, double DY);
void AddXYPt(const TXYPt& A, const TXYPt& B, TXYPt& C);
double DirectionAngleRad(double A, double B);
void ForceLeverArm(double& M, double& L, bool Flag, double A, double B, double C, double D);
// Direction: 1 stop where x falls, 2 where x rises, 4 where y falls, 8 where y rises.
void FindMonotoneEnd(TXYPt& P, std::int32_t& Index, const TXYPtList& List, std::int32_t Direction,
                     std::int32_t Start);
void AppendPoints(TXYPtList& Dst, const TXYPtList& Src);

}  // namespace velt
