#pragma once
// The small procedures for numbers, angles, integer and real points and rectangles, arcs and
// outlines and wildcard matching that every program module shares, and the one global comparison
// tolerance. Their rounding rules are fixed because drawings, reports and input checks of all
// programs depend on them.
//
// Stateless except for CompareTolerance, which the main thread writes at start-up (and when the
// length format changes). Blocks of points are returned as vectors owned by the caller. Integer
// arithmetic detects overflow (EIntOverflow); conversions of reals to integers outside the int32
// range raise ERangeError; divisions by zero raise EDivByZero.

#include "FormatIntf.h"
#include "ComUtils.h"
#include "KVTypes.h"
#include "RtlMathErrors.h"
#include "XYPoints.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// The length within which two points are one point and two values one value: 1e-6 until the
// units set it from the length format (0.005 with two decimals).
extern double CompareTolerance;

// Sets CompareTolerance to 5 × 10^-(DecPlaces + 1) of the quantity's number format. A format that
// always uses the exponent raises internal error "FConst" 1 and leaves the tolerance; nil leaves
// it too.
void SetCompareTolerance(velt::format::IFloatFormatAttr* Quantity);

// Rounds Value to the decimal places of the number format by writing it with those places and
// reading the text back, so that the value equals what the format shows. Nil leaves it.
void RoundToDecimals(double& Value, velt::format::IFloatFormatAttr* Format);

// Start values of the searches for minima and maxima.
inline constexpr double MaxDoubleValue = 1.7e308;
inline constexpr double MinDoubleValue = -1.7e308;
inline constexpr long double PiExt = 3.1415926535897932385L;
inline constexpr long double TwoPiExt = 6.283185307179586477L;

// An integer rectangle.
struct TRect {
  std::int32_t Left;
  std::int32_t Top;
  std::int32_t Right;
  std::int32_t Bottom;

  friend bool operator==(const TRect&, const TRect&) = default;
};

// An integer interval (Lo, Hi).
struct TIntSpan {
  std::int32_t Lo;
  std::int32_t Hi;

  friend bool operator==(const TIntSpan&, const TIntSpan&) = default;
};

// --- Numbers ---------------------------------------------------------------------------------
std::int32_t FloatSign(double X);
// For B > 0 the quotient rounded towards minus infinity, and the remainder 0 .. B - 1; a negative
// B also rounds towards minus infinity (the remainder then lies in B + 1 .. 0).
std::int32_t FloorDiv(std::int32_t A, std::int32_t B);
std::int32_t FloorMod(std::int32_t A, std::int32_t B);
std::int32_t FloorDivF(double X, double Y);
double FloatMod(double X, double Y);
std::int32_t FloorInt(double X);
// FloorInt (X + 0.5), the sum formed in extended precision and rounded to a double first.
std::int32_t RoundInt(double X);
std::int32_t CeilInt(double X);
inline double NegateIf(bool Flag, double X) { return Flag ? -X : X; }
inline std::int32_t IMax(std::int32_t A, std::int32_t B) { return A > B ? A : B; }
inline std::int32_t IMin(std::int32_t A, std::int32_t B) { return A < B ? A : B; }
inline double FMax(double X, double Y) { return X > Y ? X : Y; }
inline double FMin(double X, double Y) { return X < Y ? X : Y; }
double MaxValueOf(std::span<const double> Values);
double MinValueOf(std::span<const double> Values);
inline bool IInRange(std::int32_t V, std::int32_t Lo, std::int32_t Hi) { return Lo <= V && V <= Hi; }
inline bool ZUvRange(double V, double Lo, double Hi) { return Lo <= V && V <= Hi; }
std::int32_t IEnsureRange(std::int32_t V, std::int32_t A, std::int32_t B);
double FEnsureRange(double V, double A, double B);
// Touching intervals do not overlap.
inline bool IntervalsOverlap(TIntSpan A, TIntSpan B) { return B.Lo < A.Hi && A.Lo < B.Hi; }
double DegToRad(double X);
double RadToDeg(double X);
inline bool FLess(double X, double Y) { return X < Y; }
inline bool FLessEqual(double X, double Y) { return X <= Y; }
inline bool FGreater(double X, double Y) { return X > Y; }
inline bool FGreaterEqual(double X, double Y) { return X >= Y; }
inline std::int32_t IfThenInt(bool Flag, std::int32_t A, std::int32_t B) { return Flag ? A : B; }
std::int32_t CheckedMul(std::int32_t A, std::int32_t B);
// abs (Y - X) < CompareTolerance.
bool SameValueEps(double X, double Y);
inline void SwapByte(std::uint8_t& A, std::uint8_t& B) { std::swap(A, B); }
inline void SwapInt(std::int32_t& A, std::int32_t& B) { std::swap(A, B); }
inline void SwapDouble(double& A, double& B) { std::swap(A, B); }
inline void SwapPointer(void*& A, void*& B) { std::swap(A, B); }
void SwapMem(void* A, void* B, std::size_t Size);

// --- Integer points and rectangles -----------------------------------------------------------
inline TPoint MakePoint(std::int32_t X, std::int32_t Y) { return TPoint{X, Y}; }
std::vector<TPoint> AllocPoints(std::int32_t N);
TPoint AddPoints(TPoint P, TPoint Q);
// (Centre - Length div 2, Centre + (Length + 1) div 2).
TIntSpan CentredSpan(std::int32_t Centre, std::int32_t Length);
TRect NormalizeRect(TRect R);
TRect OffsetRectByPoint(TRect R, TPoint P);
TRect InflateRectByPoint(TRect R, TPoint D);
TRect InflateRectBy(TRect R, std::int32_t N);
TRect DeflateRectBy(TRect R, std::int32_t N);
TPoint RectCentre(TRect R);
TPoint RectSize(TRect R);
// Right <= Left or Bottom <= Top.
bool RectIsEmpty(TRect R);
// The common part; false and the zero rectangle when there is none.
bool RectIntersect(TRect A, TRect B, TRect& R);

// --- Real points and rectangles --------------------------------------------------------------
inline TXYPt XYPoint(double X, double Y) { return TXYPt{X, Y}; }
inline TXYZPt XYZPoint(double X, double Y, double Z) { return TXYZPt{X, Y, Z}; }
std::vector<TXYPt> AllocXYPoints(std::int32_t N);
inline TXYRect MakeXYRect(TXYPt P1, TXYPt P2) { return TXYRect{P1.X, P1.Y, P2.X, P2.Y}; }
inline TXYZBox MakeXYZBox(TXYZPt P1, TXYZPt P2) { return TXYZBox{P1, P2}; }
inline TXYPt AddXYPoints(TXYPt P, TXYPt Q) { return TXYPt{P.X + Q.X, P.Y + Q.Y}; }
double XYDistance(TXYPt P, TXYPt Q);
double XYZDistance(TXYZPt P, TXYZPt Q);
// Polar angle of P seen from C.
double XYAngle(TXYPt C, TXYPt P);
TXYPt InterpolateXY(TXYPt P, TXYPt Q, double T);
TXYPt RotateXYPointAround(TXYPt P, TXYPt C, double Angle);
TXYPt RotateXYPoint(TXYPt P, double Angle);
std::vector<TXYPt> RotateXYPointsAround(std::span<const TXYPt> Points, TXYPt C, double Angle);
std::vector<TXYPt> RotateXYPoints(std::span<const TXYPt> Points, double Angle);
bool SameXYPoint(TXYPt P, TXYPt Q);
// As SameXYPoint, but an unset coordinate equals only an unset one.
bool SameXYPointU(TXYPt P, TXYPt Q);
// Points that may lack a coordinate (the unset double): with all four coordinates set, closer than
// 1e-6; otherwise X and Y each alone, equal when both are unset or both set and within 1e-6.
// Unlike SameXYPointU it does not follow CompareTolerance, so stored settings compare the same
// whatever unit the program has set.
bool SameOptionalXYPoint(TXYPt P, TXYPt Q);
TXYRect NormalizeXYRect(TXYRect R);
TXYRect OffsetXYRect(TXYRect R, TXYPt P);
TXYRect InflateXYRect(TXYRect R, TXYPt D);
TXYRect InflateXYRectBy(TXYRect R, double N);
TXYRect DeflateXYRect(TXYRect R, TXYPt D);
TXYPt XYRectCentre(TXYRect R);
TXYPt XYRectSize(TXYRect R);
// X1 >= X2 or Y1 >= Y2, as stored.
bool XYRectIsEmpty(TXYRect R);
TXYRect XYRectIntersect(TXYRect A, TXYRect B);
TXYRect XYRectUnionRaw(TXYRect A, TXYRect B);
TXYRect XYRectUnion(TXYRect A, TXYRect B);
bool XYRectContainsRaw(TXYRect R, TXYPt P);
bool XYRectContains(TXYRect R, TXYPt P);
// (min X, min Y, max X, max Y); an empty array gives the inverted rectangle of the start values.
TXYRect GetXYBounds(std::span<const TXYPt> Points);
inline TXYPt ParallelogramPoint(TXYPt A, TXYPt B, TXYPt C) {
  return TXYPt{A.X - B.X + C.X, A.Y - B.Y + C.Y};
}
TXYRect ParallelogramBounds(TXYPt A, TXYPt B, TXYPt C);

// --- Arcs and outlines -----------------------------------------------------------------------
// Reduces both angles to [0, 2 pi); Direction 0 makes A1 > A2 (clockwise from A1 down to A2),
// Direction 1 makes A2 > A1 (counter-clockwise); any other Direction only reduces.
void NormalizeArcAngles(double& A1, double& A2, std::int32_t Direction);
// Chords for an arc so that none leaves the arc by more than Deviation. A step of zero (no
// deviation allowed, or no radius) raises EDivByZero.
std::int32_t ArcSegmentCount(std::int32_t Direction, double Deviation, double A1, double A2,
                             double Radius);
std::vector<TXYPt> CirclePoints(TXYPt C, std::int32_t N, double Radius, double StartAngle);
// N + 1 points from the angle of P1 to the angle of P2 (N 0 gives the first point alone).
std::vector<TXYPt> EllipseArcPoints(TXYPt C, TXYPt P1, TXYPt P2, double Rx, double Ry,
                                    std::int32_t Direction, std::int32_t N);
std::vector<TXYPt> ArcPoints(TXYPt C, TXYPt P1, TXYPt P2, std::int32_t N, std::int32_t Direction,
                             double Radius);

// Outlines are arrays of region nodes: a node of kind 1 reaches its point by an arc around
// Centre with a signed Radius (positive counter-clockwise); any other node by a straight edge.
// The outline is closed: the vertex before the first node is the last node's point.
std::vector<TXYPt> NodesToPolygon(std::span<const TRegionNode> Nodes, double Deviation,
                                  std::int32_t& Count);
// A straight vertex gives its point, an arc vertex the square of its full circle; the first
// node's rectangle starts the result as it is. No nodes give the zero rectangle.
TXYRect NodesBounds(std::span<const TRegionNode> Nodes);

// --- Text ------------------------------------------------------------------------------------
// Wildcard match of the whole of S: "*" any run (also none), "?" one character, "#" one digit
// 0 to 9, any other character itself (case-sensitive). Characters are Unicode code points.
bool MatchMask(std::string_view Pattern, std::string_view S);
// MatchMask against the first MaxLen characters of S.
bool MatchMaskN(std::string_view Pattern, std::string_view S, std::int32_t MaxLen);

// --- Printer units ---------------------------------------------------------------------------
// V in hundredths of a millimetre: kind 0 device pixels at Dpi, kind 1 inches, kind 3 twips, each
// rounded to the nearest integer with halves to even; any other kind returns V.
std::int32_t HundredthsMmToDevice(std::int32_t V, std::int32_t Kind, std::int32_t Dpi);
