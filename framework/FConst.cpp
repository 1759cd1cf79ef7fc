/*
 * Supplies stateless arithmetic and geometry helpers around a single piece of shared state, the
 * comparison tolerance, which SetCompareTolerance derives from a number format and the
 * tolerance-based equality tests read. Integer work is widened to 64 bits and narrowed through one
 * checked conversion, while reals pass through one range check on their way to int32. The
 * rectangle, rotation and bounds helpers build on one another, with normalisation deciding whether
 * inverted input is accepted. Outlines go from region nodes through a chord count and arc points
 * to a polygon, and wildcard matching first decodes UTF-8 so that it compares code points.
 */
#include "FConst.h"

#include "FClasses.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <memory>

double CompareTolerance = 1e-6;

void SetCompareTolerance(velt::format::IFloatFormatAttr* Quantity) {
  if (!Quantity) return;
  velt::format::VARIANT_BOOL always = velt::format::VARIANT_FALSE;
  velt::com::OleCheck(Quantity->get_ExpAlways(&always));
  // The exponent check comes before the tolerance is computed, so a rejected format leaves the
  // previous tolerance in force.
  if (velt::format::FromVariantBool(always)) RaiseInternalError("FConst", 1);
  std::int32_t places = 0;
  velt::com::OleCheck(Quantity->get_DecPlaces(&places));
  // 5 / 10^(places + 1) rather than 5 × 10^-(places + 1): one rounding, so 2 places give 0.005.
  CompareTolerance = 5.0 / std::pow(10.0, static_cast<double>(places) + 1.0);
}

void RoundToDecimals(double& Value, velt::format::IFloatFormatAttr* Format) {
  // Infinity and NaN have no decimal places to round, so they stay as they are.
  if (!Format || !std::isfinite(Value)) return;
  std::int32_t places = 0;
  velt::com::OleCheck(Format->get_DecPlaces(&places));
  // The largest double has 309 digits before the point; with a sign, the point and at most 40
  // decimals that is 351 characters, which fits.
  char text[400];
  // The exact binary value is rounded, not its short decimal form: 1.005 with 2 places becomes
  // 1.0, because the nearest double lies just below 1.005. The clamp bounds the text length that
  // the buffer relies on.
  const auto written = std::to_chars(text, text + sizeof text, Value, std::chars_format::fixed, std::clamp(places, 0, 40));
  if (written.ec != std::errc()) return;
  double back = Value;
  if (std::from_chars(text, written.ptr, back).ec == std::errc()) Value = back;
}

namespace {

// The operands are widened before the arithmetic, so the exact result exists in 64 bits and the
// range test sees it; testing after a 32-bit operation would come too late, since signed overflow
// is undefined.
std::int32_t ToInt32(std::int64_t v) {
  if (v < INT32_MIN || v > INT32_MAX) throw EIntOverflow();
  return static_cast<std::int32_t>(v);
}

std::int32_t Add(std::int32_t a, std::int32_t b) { return ToInt32(std::int64_t{a} + b); }
std::int32_t Sub(std::int32_t a, std::int32_t b) { return ToInt32(std::int64_t{a} - b); }

// A real that must be an int32 already (after floor or ceil).
std::int32_t RealToInt32(double v) {
  // Written as a negated condition so that NaN, which fails both comparisons, raises the error too
  // instead of reaching the cast.
  if (!(v >= -2147483648.0 && v <= 2147483647.0)) throw ERangeError();
  return static_cast<std::int32_t>(v);
}

}  // namespace

// --- Numbers ---------------------------------------------------------------------------------

std::int32_t FloatSign(double X) { return X < 0 ? -1 : (X > 0 ? 1 : 0); }

std::int32_t FloorDiv(std::int32_t A, std::int32_t B) {
  if (B == 0) throw EDivByZero();
  std::int64_t q = std::int64_t{A} / B;
  // C++ division truncates towards zero, so an inexact quotient of operands with different signs
  // is one too high. For -7 and 2, q is -3 with remainder -1, and the step down gives -4. The one
  // quotient that does not fit, the lowest int32 divided by -1, raises EIntOverflow on return.
  if ((std::int64_t{A} % B != 0) && ((A < 0) != (B < 0))) --q;
  return ToInt32(q);
}

std::int32_t FloorMod(std::int32_t A, std::int32_t B) {
  // Uses the floored quotient, so the remainder takes the sign of B: -7 mod 2 is -7 - 2 * -4 = 1,
  // and 7 mod -2 is 7 - (-2 * -4) = -1.
  return ToInt32(std::int64_t{A} - std::int64_t{B} * FloorDiv(A, B));
}

std::int32_t FloorDivF(double X, double Y) {
  if (Y == 0.0) throw EDivByZero();
  return FloorInt(X / Y);
}

// The quotient passes through an int32, so X / Y must lie in that range or ERangeError is raised.
// For X = -1 and Y = 2 pi the quotient is -1 and the result about 5.283.
double FloatMod(double X, double Y) { return X - Y * FloorDivF(X, Y); }

std::int32_t FloorInt(double X) { return RealToInt32(std::floor(X)); }

std::int32_t RoundInt(double X) {
  // Halves go towards plus infinity: 2.5 gives 3 and -2.5 gives -2. This differs from the
  // halves-to-even rule of HundredthsMmToDevice.
  const double sum = static_cast<double>(static_cast<long double>(X) + 0.5L);
  return FloorInt(sum);
}

std::int32_t CeilInt(double X) { return RealToInt32(std::ceil(X)); }

double MaxValueOf(std::span<const double> Values) {
  // An empty span returns this start value, so callers that may pass no values must expect it. NaN
  // elements lose every comparison and are skipped.
  double m = MinDoubleValue;
  for (double v : Values)
    if (v > m) m = v;
  return m;
}

double MinValueOf(std::span<const double> Values) {
  double m = MaxDoubleValue;
  for (double v : Values)
    if (v < m) m = v;
  return m;
}

std::int32_t IEnsureRange(std::int32_t V, std::int32_t A, std::int32_t B) {
  // The bounds may come in either order; std::clamp is undefined when the lower bound exceeds the
  // upper, hence the min and max.
  return std::clamp(V, std::min(A, B), std::max(A, B));
}

double FEnsureRange(double V, double A, double B) {
  const double lo = std::min(A, B), hi = std::max(A, B);
  // A NaN fails both comparisons and is returned unchanged.
  return V < lo ? lo : (V > hi ? hi : V);
}

double DegToRad(double X) { return static_cast<double>(X / 180.0L * PiExt); }
double RadToDeg(double X) { return static_cast<double>(X * 180.0L / PiExt); }

std::int32_t CheckedMul(std::int32_t A, std::int32_t B) { return ToInt32(std::int64_t{A} * B); }

// The comparison is strict, so a difference equal to the tolerance counts as different. Closeness
// does not carry over: X may match Y and Y match Z while X and Z differ.
bool SameValueEps(double X, double Y) { return std::fabs(Y - X) < CompareTolerance; }

void SwapMem(void* A, void* B, std::size_t Size) {
  if (Size == 0 || A == B) return;
  // The bytes are exchanged without constructors or assignments, so the blocks must hold trivially
  // copyable data. The buffer is allocated first, so a failed allocation leaves both blocks
  // untouched.
  std::unique_ptr<unsigned char[]> tmp(new unsigned char[Size]);
  std::memcpy(tmp.get(), A, Size);
  std::memmove(A, B, Size);
  std::memcpy(B, tmp.get(), Size);
}

// --- Integer points and rectangles -----------------------------------------------------------

std::vector<TPoint> AllocPoints(std::int32_t N) {
  if (N < 0) throw ERangeError();
  // The product is discarded; the call is there to raise EIntOverflow when the block's size in
  // bytes would exceed an int32.
  CheckedMul(N, static_cast<std::int32_t>(sizeof(TPoint)));
  return std::vector<TPoint>(static_cast<std::size_t>(N));
}

TPoint AddPoints(TPoint P, TPoint Q) { return TPoint{Add(P.X, Q.X), Add(P.Y, Q.Y)}; }

TIntSpan CentredSpan(std::int32_t Centre, std::int32_t Length) {
  // div truncates towards zero, as the system's integer division does.
  return TIntSpan{Sub(Centre, Length / 2), Add(Centre, Add(Length, 1) / 2)};
}

TRect NormalizeRect(TRect R) {
  if (R.Left > R.Right) std::swap(R.Left, R.Right);
  if (R.Top > R.Bottom) std::swap(R.Top, R.Bottom);
  return R;
}

TRect OffsetRectByPoint(TRect R, TPoint P) {
  return TRect{Add(R.Left, P.X), Add(R.Top, P.Y), Add(R.Right, P.X), Add(R.Bottom, P.Y)};
}

TRect InflateRectByPoint(TRect R, TPoint D) {
  // Without this, an inverted rectangle would shrink when it should grow.
  R = NormalizeRect(R);
  return TRect{Sub(R.Left, D.X), Sub(R.Top, D.Y), Add(R.Right, D.X), Add(R.Bottom, D.Y)};
}

TRect InflateRectBy(TRect R, std::int32_t N) { return InflateRectByPoint(R, TPoint{N, N}); }

TRect DeflateRectBy(TRect R, std::int32_t N) {
  const std::int32_t m = Sub(0, N);
  // Deflating by more than half the size makes the sides cross: 0 to 4 deflated by 3 becomes 3 to
  // 1, which RectIsEmpty reports as empty.
  return InflateRectByPoint(R, TPoint{m, m});
}

TPoint RectCentre(TRect R) {
  // The sum must fit an int32, and halving truncates towards zero, so edges -3 and 0 give -1.
  return TPoint{Add(R.Left, R.Right) / 2, Add(R.Top, R.Bottom) / 2};
}

TPoint RectSize(TRect R) {
  return TPoint{ToInt32(std::llabs(std::int64_t{R.Right} - R.Left)),
                ToInt32(std::llabs(std::int64_t{R.Bottom} - R.Top))};
}

bool RectIsEmpty(TRect R) { return R.Right <= R.Left || R.Bottom <= R.Top; }

bool RectIntersect(TRect A, TRect B, TRect& R) {
  // The inputs are compared as stored, so an inverted rectangle yields no intersection, unlike
  // XYRectIntersect, which normalises first. A and B are copies, so R may be the same variable as
  // one of the arguments.
  R = TRect{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
            std::min(A.Bottom, B.Bottom)};
  if (RectIsEmpty(R)) {
    R = TRect{0, 0, 0, 0};
    return false;
  }
  return true;
}

// --- Real points and rectangles --------------------------------------------------------------

std::vector<TXYPt> AllocXYPoints(std::int32_t N) {
  if (N < 0) throw ERangeError();
  CheckedMul(N, static_cast<std::int32_t>(sizeof(TXYPt)));
  return std::vector<TXYPt>(static_cast<std::size_t>(N));
}

double XYDistance(TXYPt P, TXYPt Q) { return std::hypot(Q.X - P.X, Q.Y - P.Y); }

double XYZDistance(TXYZPt P, TXYZPt Q) {
  const double dx = Q.X - P.X, dy = Q.Y - P.Y, dz = Q.Z - P.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double XYAngle(TXYPt C, TXYPt P) { return std::atan2(P.Y - C.Y, P.X - C.X); }

TXYPt InterpolateXY(TXYPt P, TXYPt Q, double T) {
  return TXYPt{P.X + (Q.X - P.X) * T, P.Y + (Q.Y - P.Y) * T};
}

TXYPt RotateXYPointAround(TXYPt P, TXYPt C, double Angle) {
  // Rotation goes through polar form: the distance is kept and Angle is added to the polar angle,
  // so (1, 0) turned by pi / 2 about the origin lands on (0, 1) within rounding. A point on the
  // centre has distance 0 and stays there.
  const double d = XYDistance(C, P);
  const double a = XYAngle(C, P);
  return TXYPt{C.X + d * std::cos(a + Angle), C.Y + d * std::sin(a + Angle)};
}

TXYPt RotateXYPoint(TXYPt P, double Angle) { return RotateXYPointAround(P, TXYPt{0, 0}, Angle); }

std::vector<TXYPt> RotateXYPointsAround(std::span<const TXYPt> Points, TXYPt C, double Angle) {
  std::vector<TXYPt> out;
  out.reserve(Points.size());
  for (const TXYPt& p : Points) out.push_back(RotateXYPointAround(p, C, Angle));
  return out;
}

std::vector<TXYPt> RotateXYPoints(std::span<const TXYPt> Points, double Angle) {
  return RotateXYPointsAround(Points, TXYPt{0, 0}, Angle);
}

namespace {
bool SameXYWithin(TXYPt P, TXYPt Q, double Tolerance) {
  // Squared distance against the squared tolerance: the same answer without a square root (a
  // tolerance of zero or below matches nothing, as the distance test did).
  const double dx = P.X - Q.X, dy = P.Y - Q.Y;
  return Tolerance > 0 && dx * dx + dy * dy < Tolerance * Tolerance;
}

bool SameOptionalXYWithin(TXYPt P, TXYPt Q, double Tolerance) {
  const bool px = IsUnsetDouble(P.X), py = IsUnsetDouble(P.Y);
  const bool qx = IsUnsetDouble(Q.X), qy = IsUnsetDouble(Q.Y);
  // Complete points are compared by distance, a round neighbourhood; with a coordinate missing,
  // each axis is tested alone. With tolerance 0.005, offsets of 0.004 on both axes are about
  // 0.0057 apart and therefore differ.
  if (!px && !py && !qx && !qy) return SameXYWithin(P, Q, Tolerance);
  const bool xEqual = (px && qx) || (!px && !qx && std::fabs(Q.X - P.X) < Tolerance);
  const bool yEqual = (py && qy) || (!py && !qy && std::fabs(Q.Y - P.Y) < Tolerance);
  return xEqual && yEqual;
}
}  // namespace

bool SameXYPoint(TXYPt P, TXYPt Q) { return SameXYWithin(P, Q, CompareTolerance); }
bool SameXYPointU(TXYPt P, TXYPt Q) { return SameOptionalXYWithin(P, Q, CompareTolerance); }
bool SameOptionalXYPoint(TXYPt P, TXYPt Q) { return SameOptionalXYWithin(P, Q, 1e-6); }

TXYRect NormalizeXYRect(TXYRect R) {
  if (R.X1 > R.X2) std::swap(R.X1, R.X2);
  if (R.Y1 > R.Y2) std::swap(R.Y1, R.Y2);
  return R;
}

TXYRect OffsetXYRect(TXYRect R, TXYPt P) {
  return TXYRect{R.X1 + P.X, R.Y1 + P.Y, R.X2 + P.X, R.Y2 + P.Y};
}

TXYRect InflateXYRect(TXYRect R, TXYPt D) {
  R = NormalizeXYRect(R);
  return TXYRect{R.X1 - D.X, R.Y1 - D.Y, R.X2 + D.X, R.Y2 + D.Y};
}

TXYRect InflateXYRectBy(TXYRect R, double N) { return InflateXYRect(R, TXYPt{N, N}); }

TXYRect DeflateXYRect(TXYRect R, TXYPt D) { return InflateXYRect(R, TXYPt{-D.X, -D.Y}); }

TXYPt XYRectCentre(TXYRect R) { return TXYPt{(R.X1 + R.X2) / 2, (R.Y1 + R.Y2) / 2}; }

TXYPt XYRectSize(TXYRect R) { return TXYPt{std::fabs(R.X2 - R.X1), std::fabs(R.Y2 - R.Y1)}; }

bool XYRectIsEmpty(TXYRect R) { return R.X1 >= R.X2 || R.Y1 >= R.Y2; }

TXYRect XYRectIntersect(TXYRect A, TXYRect B) {
  A = NormalizeXYRect(A);
  B = NormalizeXYRect(B);
  TXYRect r{std::max(A.X1, B.X1), std::max(A.Y1, B.Y1), std::min(A.X2, B.X2),
            std::min(A.Y2, B.Y2)};
  return XYRectIsEmpty(r) ? TXYRect{0, 0, 0, 0} : r;
}

TXYRect XYRectUnionRaw(TXYRect A, TXYRect B) {
  // Rectangles without width or height still count here, which NodesBounds needs for its
  // single-point rectangles.
  A = NormalizeXYRect(A);
  B = NormalizeXYRect(B);
  return TXYRect{std::min(A.X1, B.X1), std::min(A.Y1, B.Y1), std::max(A.X2, B.X2),
                 std::max(A.Y2, B.Y2)};
}

TXYRect XYRectUnion(TXYRect A, TXYRect B) {
  A = NormalizeXYRect(A);
  B = NormalizeXYRect(B);
  // An empty operand is left out of the union: (0, 0, 0, 5) with (2, 2, 4, 4) gives (2, 2, 4, 4),
  // whereas XYRectUnionRaw gives (0, 0, 4, 5).
  TXYRect r = XYRectIsEmpty(A) ? B : (XYRectIsEmpty(B) ? A : XYRectUnionRaw(A, B));
  return XYRectIsEmpty(r) ? TXYRect{0, 0, 0, 0} : r;
}

bool XYRectContainsRaw(TXYRect R, TXYPt P) {
  R = NormalizeXYRect(R);
  return R.X1 <= P.X && P.X <= R.X2 && R.Y1 <= P.Y && P.Y <= R.Y2;
}

// Emptiness is tested on the rectangle as stored, so an inverted one contains nothing here, though
// XYRectContainsRaw would normalise it. Points on the edges count as inside.
bool XYRectContains(TXYRect R, TXYPt P) { return !XYRectIsEmpty(R) && XYRectContainsRaw(R, P); }

TXYRect GetXYBounds(std::span<const TXYPt> Points) {
  TXYRect r{MaxDoubleValue, MaxDoubleValue, MinDoubleValue, MinDoubleValue};
  for (const TXYPt& p : Points) {
    r.X1 = std::min(r.X1, p.X);
    r.Y1 = std::min(r.Y1, p.Y);
    r.X2 = std::max(r.X2, p.X);
    r.Y2 = std::max(r.Y2, p.Y);
  }
  return r;
}

TXYRect ParallelogramBounds(TXYPt A, TXYPt B, TXYPt C) {
  // The fourth corner, A - B + C, lies opposite B, so the order of the arguments matters.
  const TXYPt points[] = {A, B, C, ParallelogramPoint(A, B, C)};
  return GetXYBounds(points);
}

// --- Arcs and outlines -----------------------------------------------------------------------

void NormalizeArcAngles(double& A1, double& A2, std::int32_t Direction) {
  const double twoPi = static_cast<double>(TwoPiExt);
  A1 = FloatMod(A1, twoPi);
  A2 = FloatMod(A2, twoPi);
  if (Direction == 0) {
    // Equal angles also get the extra turn, so an arc that ends where it starts becomes a full
    // circle, not an empty one. For A1 = 0 and A2 = pi / 2, A1 becomes 2 pi and the clockwise
    // sweep is 3 pi / 2.
    if (A2 >= A1) A1 += twoPi;
  } else if (Direction == 1) {
    if (A1 >= A2) A2 += twoPi;
  }
}

std::int32_t ArcSegmentCount(std::int32_t Direction, double Deviation, double A1, double A2,
                             double Radius) {
  NormalizeArcAngles(A1, A2, Direction);
  const double r = std::fabs(Radius);
  if (!(r > 0)) throw EDivByZero();
  // A chord spanning the angle s lies at most r * (1 - cos(s / 2)) from its arc; solving for s at
  // the allowed deviation gives the step. The max limits the step to half a turn when Deviation
  // exceeds the radius.
  const double step = 2.0 * std::acos(std::max(0.0, r - Deviation) / r);
  // The negated test also catches the NaN that acos returns for a negative deviation.
  if (!(step > 0)) throw EDivByZero();
  // Adding one step before truncating gives at least one chord. With radius 1 and deviation 0.5
  // the step is 2 pi / 3, so a half circle gives 2.5, truncated to 2 chords.
  const double n = std::trunc((std::fabs(A2 - A1) + step) / step);
  return RealToInt32(n);
}

std::vector<TXYPt> CirclePoints(TXYPt C, std::int32_t N, double Radius, double StartAngle) {
  std::vector<TXYPt> out;
  if (N <= 0) return out;
  out.reserve(static_cast<std::size_t>(N));
  const double step = static_cast<double>(TwoPiExt) / N;
  for (std::int32_t i = 0; i < N; ++i) {
    // Each angle is computed from the index, so rounding errors do not accumulate. The start point
    // is not repeated at the end; the caller closes the circle.
    const double a = StartAngle + i * step;
    out.push_back(TXYPt{C.X + Radius * std::cos(a), C.Y + Radius * std::sin(a)});
  }
  return out;
}

std::vector<TXYPt> EllipseArcPoints(TXYPt C, TXYPt P1, TXYPt P2, double Rx, double Ry,
                                    std::int32_t Direction, std::int32_t N) {
  std::vector<TXYPt> out;
  if (N < 0) return out;
  // P1 and P2 supply angles alone; their distance from C has no effect, because the points are
  // placed with the given radii.
  double a1 = XYAngle(C, P1), a2 = XYAngle(C, P2);
  NormalizeArcAngles(a1, a2, Direction);
  const double rx = std::fabs(Rx), ry = std::fabs(Ry);
  const double step = N > 0 ? (a2 - a1) / N : 0.0;
  out.reserve(static_cast<std::size_t>(N) + 1);
  for (std::int32_t i = 0; i <= N; ++i) {
    const double a = a1 + i * step;
    out.push_back(TXYPt{C.X + rx * std::cos(a), C.Y + ry * std::sin(a)});
  }
  return out;
}

std::vector<TXYPt> ArcPoints(TXYPt C, TXYPt P1, TXYPt P2, std::int32_t N, std::int32_t Direction,
                             double Radius) {
  return EllipseArcPoints(C, P1, P2, Radius, Radius, Direction, N);
}

std::vector<TXYPt> NodesToPolygon(std::span<const TRegionNode> Nodes, double Deviation,
                                  std::int32_t& Count) {
  Count = 0;
  if (Nodes.empty()) return {};
  auto direction = [](const TRegionNode& n) -> std::int32_t { return n.Radius > 0 ? 1 : 0; };
  auto segments = [&](const TRegionNode& n, TXYPt prev) {
    return ArcSegmentCount(direction(n), Deviation, XYAngle(n.Centre, prev),
                           XYAngle(n.Centre, n.P), n.Radius);
  };
  // The first pass only counts, so an outline too large for Count is refused before any points are
  // built. Both passes call segments with the same arguments, which keeps the total equal to the
  // number of points produced.
  std::int64_t total = 0;
  TXYPt prev = Nodes.back().P;
  for (const TRegionNode& n : Nodes) {
    total += n.Kind == 1 ? segments(n, prev) : 1;
    prev = n.P;
  }
  if (total > INT32_MAX) throw EIntOverflow();
  std::vector<TXYPt> points;
  points.reserve(static_cast<std::size_t>(total));
  prev = Nodes.back().P;
  for (const TRegionNode& n : Nodes) {
    if (n.Kind == 1) {
      // ArcSegmentCount returns at least 1, so the arc has at least two points and skipping the
      // first is valid. The sign of Radius has already been spent on the direction, so the
      // magnitude is passed.
      const std::vector<TXYPt> arc =
          ArcPoints(n.Centre, prev, n.P, segments(n, prev), direction(n), std::fabs(n.Radius));
      points.insert(points.end(), arc.begin() + 1, arc.end());  // the first is the previous vertex
    } else {
      points.push_back(n.P);
    }
    // The next edge starts from the node's stored point, not from the computed end of the arc, so
    // rounding does not carry from node to node.
    prev = n.P;
  }
  Count = static_cast<std::int32_t>(total);
  return points;
}

TXYRect NodesBounds(std::span<const TRegionNode> Nodes) {
  if (Nodes.empty()) return TXYRect{0, 0, 0, 0};
  auto rectOf = [](const TRegionNode& n) {
    if (n.Kind == 1) {
      const double r = std::fabs(n.Radius);
      return TXYRect{n.Centre.X - r, n.Centre.Y - r, n.Centre.X + r, n.Centre.Y + r};
    }
    return TXYRect{n.P.X, n.P.Y, n.P.X, n.P.Y};
  };
  TXYRect result = rectOf(Nodes.front());
  // The raw union is required: a straight vertex has a rectangle of zero size, which XYRectUnion
  // would drop as empty.
  for (std::size_t i = 1; i < Nodes.size(); ++i) result = XYRectUnionRaw(result, rectOf(Nodes[i]));
  return result;
}

// --- Text ------------------------------------------------------------------------------------

namespace {

// UTF-8 to code points; a byte that starts no valid sequence stands for itself.
std::u32string CodePoints(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The leading bits give the sequence length: 110 for two bytes, 1110 for three, 11110 for
    // four. A stray continuation byte gets 0 and is kept as a single character.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
      out.push_back(b);
      ++i;
      continue;
    }
    // The shifted mask strips the length bits from the lead byte. For C3 A9 the lead leaves 3, and
    // 3 * 64 + 0x29 is 0xE9.
    char32_t cp = len == 1 ? b : (b & (0x7F >> len));
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((c >> 6) != 2) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Only the lead byte is consumed on failure, so the bytes after it are examined again and may
    // start a valid sequence of their own.
    if (!ok) {
      out.push_back(b);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(len);
  }
  return out;
}

bool Matches(const std::u32string& p, const std::u32string& s) {
  // Greedy match that goes back to the last star: linear in the common cases, never exponential.
  std::size_t pi = 0, si = 0, star = std::u32string::npos, mark = 0;
  auto one = [&](char32_t pc, char32_t sc) {
    if (pc == U'?') return true;
    if (pc == U'#') return sc >= U'0' && sc <= U'9';
    return pc == sc;
  };
  while (si < s.size()) {
    // The star is tested before the literal comparison, so a star in the pattern stays a wildcard
    // even when the text holds a star. It first matches nothing, and mark remembers where its run
    // began.
    if (pi < p.size() && p[pi] == U'*') {
      star = pi++;
      mark = si;
    } else if (pi < p.size() && one(p[pi], s[si])) {
      ++pi;
      ++si;
    } else if (star != std::u32string::npos) {
      // On a mismatch the last star takes one more character and matching resumes behind it. For
      // "*ab" against "aab", b fails on the second a, the star takes the first a, and the rest
      // matches.
      pi = star + 1;
      si = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == U'*') ++pi;
  return pi == p.size();
}

}  // namespace

bool MatchMask(std::string_view Pattern, std::string_view S) {
  return Matches(CodePoints(Pattern), CodePoints(S));
}

bool MatchMaskN(std::string_view Pattern, std::string_view S, std::int32_t MaxLen) {
  std::u32string s = CodePoints(S);
  if (MaxLen < 0) MaxLen = 0;
  // The cut counts code points, not bytes, so it cannot split a multi-byte character. A limit of 0
  // or below leaves an empty text, which an empty pattern or one made of stars alone matches.
  if (s.size() > static_cast<std::size_t>(MaxLen)) s.resize(static_cast<std::size_t>(MaxLen));
  return Matches(CodePoints(Pattern), s);
}

// --- Printer units ---------------------------------------------------------------------------

std::int32_t HundredthsMmToDevice(std::int32_t V, std::int32_t Kind, std::int32_t Dpi) {
  double x;
  // For V = 2540, one inch, kind 0 at 600 Dpi gives 600, kind 1 gives 1 and kind 3 gives 1440. Dpi
  // matters for kind 0 alone.
  switch (Kind) {
    case 0: x = V / 25.4 * Dpi / 100.0; break;
    case 1: x = V / 25.4 / 100.0; break;
    case 3: x = V / 25.4 * 1440.0 / 100.0; break;
    default: return V;
  }
  // A result outside int32, possible with a large V and Dpi, raises ERangeError.
  return RealToInt32(std::nearbyint(x));  // the default rounding mode: halves to even
}
