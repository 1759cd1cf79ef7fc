/*
 * Checks the numeric and geometric helpers of FConst: integer and floating arithmetic, tolerance
 * comparisons, rectangles, arcs, outlines, text masks and unit conversion. Most tests are
 * independent and compare results with values worked out by hand, exactly where the arithmetic
 * allows it and within a tiny margin where sines and cosines are involved. The process-wide
 * CompareTolerance is the one piece of shared state, and the tests that change it use a fixture
 * that puts it back. The geometry tests build on one another: normalized arc angles determine the
 * segment count, which in turn determines how many vertices an outline with arcs receives.
 */
#include "FConst.h"

#include "FClasses.h"
#include "FormatObjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

// Exact comparison of rectangles for the expectations below.
static bool operator==(const TXYRect& a, const TXYRect& b) {
  // It stands outside the unnamed namespace so that argument-dependent lookup finds it from inside
  // gtest's templates, where EXPECT_EQ makes the comparison.
  return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2;
}

namespace {

constexpr double kPi = std::numbers::pi;

// Keeps the process-wide tolerance as it was.
class ToleranceTest : public ::testing::Test {
 protected:
  void TearDown() override { CompareTolerance = saved_; }
  // Initialized when gtest constructs the fixture, before the test body can change the tolerance;
  // TearDown restores it even after a failed ASSERT.
  double saved_ = CompareTolerance;
};

TEST(FConst, FloorDivisionAndModulo) {
  // The quotient rounds toward minus infinity, -3.5 to -4, and the remainder is what is left, -7 -
  // (-4 * 2) = 1, so it takes the divisor's sign.
  EXPECT_EQ(FloorDiv(-7, 2), -4);
  EXPECT_EQ(FloorMod(-7, 2), 1);
  EXPECT_EQ(FloorDiv(-6, 2), -3);
  EXPECT_EQ(FloorMod(-1, 5), 4);
  EXPECT_EQ(FloorDiv(7, 2), 3);
  EXPECT_EQ(FloorMod(7, 2), 1);
  EXPECT_EQ(FloorDivF(-0.5, 2.0), -1);
  EXPECT_NEAR(FloatMod(-1.0, 2 * kPi), 2 * kPi - 1.0, 1e-15);
  EXPECT_NEAR(FloatMod(7.5, 2.0), 1.5, 1e-15);
  EXPECT_THROW(FloorDiv(1, 0), EDivByZero);
  EXPECT_THROW(FloorDivF(1.0, 0.0), EDivByZero);
  // The true quotient is 2147483648, one more than a 32-bit integer holds.
  EXPECT_THROW(FloorDiv(INT32_MIN, -1), EIntOverflow);
}

TEST(FConst, RoundingToIntegers) {
  // Rounding is the floor of x + 0.5, so halves go up and not away from zero: -2.5 gives -2, while
  // -2.6 becomes -2.1 and then -3.
  EXPECT_EQ(RoundInt(2.5), 3);
  EXPECT_EQ(RoundInt(-2.5), -2);
  EXPECT_EQ(RoundInt(-2.6), -3);
  // The sum is formed exactly and then rounded to a double: 1 - 2^-54 rounds up to 1.
  EXPECT_EQ(RoundInt(0.49999999999999994), 1);
  EXPECT_EQ(CeilInt(2.0), 2);
  EXPECT_EQ(CeilInt(2.000001), 3);
  EXPECT_EQ(CeilInt(-2.5), -2);
  EXPECT_EQ(FloorInt(-2.5), -3);
  EXPECT_EQ(FloorInt(-3.0), -3);
  EXPECT_EQ(FloorInt(-2147483648.0), INT32_MIN);
  EXPECT_THROW(FloorInt(2147483648.0), ERangeError);
  EXPECT_THROW(RoundInt(std::nan("")), ERangeError);
  EXPECT_THROW(CheckedMul(65536, 65536), EIntOverflow);
  // The product is exactly -2^31, the lowest value that still fits.
  EXPECT_EQ(CheckedMul(-65536, 32768), INT32_MIN);
}

TEST(FConst, SmallNumberHelpers) {
  EXPECT_EQ(FloatSign(-0.1), -1);
  EXPECT_EQ(FloatSign(0.0), 0);
  EXPECT_EQ(FloatSign(3.0), 1);
  // With no values the result is the starting value of the search, near the limit of a double.
  EXPECT_EQ(MaxValueOf({}), -1.7e308);
  EXPECT_EQ(MinValueOf({}), 1.7e308);
  const double values[] = {3, -1, 7};
  EXPECT_EQ(MaxValueOf(values), 7);
  EXPECT_EQ(MinValueOf(values), -1);
  // The arguments are the value, the upper limit and then the lower limit.
  EXPECT_EQ(IEnsureRange(5, 10, 0), 5);
  EXPECT_EQ(IEnsureRange(-5, 10, 0), 0);
  EXPECT_EQ(FEnsureRange(11.0, 10.0, 0.0), 10.0);
  // Intervals that merely touch at an end do not overlap.
  EXPECT_FALSE(IntervalsOverlap({0, 5}, {5, 9}));
  EXPECT_TRUE(IntervalsOverlap({0, 6}, {5, 9}));
  EXPECT_EQ(DegToRad(180.0), kPi);
  EXPECT_EQ(RadToDeg(kPi), 180.0);
  double a = 1, b = 2;
  SwapDouble(a, b);
  EXPECT_EQ(a, 2);
  char x[] = "abc", y[] = "xyz";
  SwapMem(x, y, 3);
  EXPECT_STREQ(x, "xyz");
  EXPECT_STREQ(y, "abc");
}

TEST_F(ToleranceTest, SetFromTheLengthFormat) {
  // This holds the start value, so it depends on other tests restoring the tolerance.
  EXPECT_EQ(CompareTolerance, 1e-6);
  auto format = velt::format::CreateFloatFormat();
  format->set_DecPlaces(2);
  SetCompareTolerance(format.Get());
  // The tolerance is half a unit of the last decimal place: 0.5 * 10^-2 = 0.005.
  EXPECT_EQ(CompareTolerance, 0.005);
  format->set_DecPlaces(3);
  SetCompareTolerance(format.Get());
  EXPECT_EQ(CompareTolerance, 0.0005);

  // Without a format the tolerance stays as it was, and the refused exponent format below leaves
  // it alone too.
  SetCompareTolerance(nullptr);
  EXPECT_EQ(CompareTolerance, 0.0005);

  format->set_ExpAlways(velt::format::VARIANT_TRUE);
  try {
    SetCompareTolerance(format.Get());
    FAIL() << "no error";
  } catch (const EVeltException& e) {
    EXPECT_STREQ(e.what(), "Interní chyba: FConst (1)");
  }
  EXPECT_EQ(CompareTolerance, 0.0005);
}

TEST_F(ToleranceTest, ComparisonsAreStrictlyWithinTheTolerance) {
  CompareTolerance = 0.005;
  EXPECT_TRUE(SameValueEps(1.0, 1.004));
  EXPECT_FALSE(SameValueEps(1.0, 1.006));
  EXPECT_FALSE(SameValueEps(0.0, 0.005));
  EXPECT_TRUE(SameXYPoint({0, 0}, {0.003, 0.003}));  // 0.00424 apart
  EXPECT_FALSE(SameXYPoint({0, 0}, {0.004, 0.004}));  // 0.00566 apart

  // An unset coordinate matches only another unset one; the remaining axis is then compared by
  // itself.
  const double u = UnsetDouble();
  EXPECT_TRUE(SameXYPointU({u, 1.0}, {u, 1.001}));
  EXPECT_FALSE(SameXYPointU({u, 1.0}, {0.0, 1.0}));
  EXPECT_TRUE(SameXYPointU({u, u}, {u, u}));
  EXPECT_FALSE(SameXYPointU({1.0, u}, {1.1, u}));
  EXPECT_TRUE(SameXYPointU({1.0, 2.0}, {1.001, 2.001}));

  // The optional-point test keeps its own 1e-6 whatever the program's tolerance.
  struct Case {
    TXYPt p, q;
    bool same;
  };
  const Case cases[] = {
      {{u, u}, {u, u}, true},
      {{1.0, 2.0}, {1.0 + 8e-7, 2.0 + 8e-7}, false},  // each axis within, the distance 1.13e-6 not
      {{1.0, 2.0}, {1.0 + 5e-7, 2.0 + 5e-7}, true},   // 7.1e-7 apart
      {{1.0, 2.0}, {1.001, 2.001}, false},
      {{u, 2.0}, {u, 2.0 + 9e-7}, true},
      {{u, 2.0}, {0.0, 2.0}, false},
      {{1.0, u}, {1.0 + 2e-6, u}, false},
  };
  // CompareTolerance is still 0.005 here. The fourth pair lies 0.0014 apart and would match under
  // it, but the fixed 1e-6 tells the two points apart.
  for (const Case& c : cases) EXPECT_EQ(SameOptionalXYPoint(c.p, c.q), c.same) << c.p.X << ' ' << c.q.Y;
}

TEST(FConst, IntegerPointsAndRectangles) {
  // The start is 10 - 5 / 2 with integer division, 8, and the end is the start plus the full
  // length, 13, so an odd length keeps its size.
  EXPECT_EQ(CentredSpan(10, 5), (TIntSpan{8, 13}));
  EXPECT_EQ(CentredSpan(10, 4), (TIntSpan{8, 12}));
  EXPECT_EQ(NormalizeRect({5, 6, 1, 2}), (TRect{1, 2, 5, 6}));
  // The corners are put in order first, giving 1, 2, 5, 6, and only then moved outwards; otherwise
  // the swapped rectangle would shrink.
  EXPECT_EQ(InflateRectByPoint({5, 6, 1, 2}, {1, 2}), (TRect{0, 0, 6, 8}));
  EXPECT_EQ(DeflateRectBy({0, 0, 10, 10}, 2), (TRect{2, 2, 8, 8}));
  EXPECT_EQ(RectCentre({0, 0, 5, 9}).X, 2);
  EXPECT_EQ(RectSize({5, 0, 1, 9}).X, 4);
  TRect r{};
  EXPECT_FALSE(RectIntersect({0, 0, 5, 5}, {6, 6, 9, 9}, r));
  EXPECT_EQ(r, (TRect{0, 0, 0, 0}));
  EXPECT_TRUE(RectIntersect({0, 0, 5, 5}, {3, 2, 9, 9}, r));
  EXPECT_EQ(r, (TRect{3, 2, 5, 5}));
  EXPECT_THROW(AddPoints({INT32_MAX, 0}, {1, 0}), EIntOverflow);
  EXPECT_THROW(AllocPoints(-1), ERangeError);
  EXPECT_EQ(AllocXYPoints(3).size(), 3u);
}

TEST(FConst, RealRectangles) {
  EXPECT_EQ(XYRectIntersect({0, 0, 1, 1}, {2, 2, 3, 3}), (TXYRect{0, 0, 0, 0}));
  EXPECT_EQ(XYRectIntersect({1, 1, 0, 0}, {0.5, 0.5, 3, 3}), (TXYRect{0.5, 0.5, 1, 1}));
  // The union treats an all-zero rectangle as empty and ignores it, whereas the Raw variant below
  // counts the origin as a real point.
  EXPECT_EQ(XYRectUnion({0, 0, 0, 0}, {1, 1, 2, 2}), (TXYRect{1, 1, 2, 2}));
  EXPECT_EQ(XYRectUnion({2, 2, 1, 1}, {0, 0, 0, 0}), (TXYRect{1, 1, 2, 2}));
  EXPECT_EQ(XYRectUnionRaw({0, 0, 0, 0}, {1, 1, 2, 2}), (TXYRect{0, 0, 2, 2}));
  // XYRectContains takes the corners as given, so swapped ones enclose nothing; here it is the Raw
  // variant that copes with them. Points on the border count as inside.
  EXPECT_FALSE(XYRectContains({2, 2, 1, 1}, {1.5, 1.5}));
  EXPECT_TRUE(XYRectContainsRaw({2, 2, 1, 1}, {1.5, 1.5}));
  EXPECT_TRUE(XYRectContains({1, 1, 2, 2}, {2, 2}));
  // The inverted extremes are the starting values of the search, and with no points they remain.
  EXPECT_EQ(GetXYBounds({}), (TXYRect{1.7e308, 1.7e308, -1.7e308, -1.7e308}));
  EXPECT_EQ(ParallelogramPoint({0, 0}, {1, 0}, {1, 1}).Y, 1);
  // The fourth corner is first + third - second = (0, 1); the bounds would reach X = 2 if it lay
  // on the other side.
  EXPECT_EQ(ParallelogramBounds({0, 0}, {1, 0}, {1, 1}), (TXYRect{0, 0, 1, 1}));
  // The height 4 loses 2 at both edges and collapses to zero.
  EXPECT_EQ(DeflateXYRect({0, 0, 4, 4}, {1, 2}), (TXYRect{1, 2, 3, 2}));
  EXPECT_EQ(XYRectSize({3, 0, 1, -2}).Y, 2);
}

TEST(FConst, RotationAndInterpolation) {
  TXYPt p = RotateXYPointAround({2, 1}, {1, 1}, kPi / 2);
  // The margin is needed because the cosine of kPi / 2 is not exactly zero in a double.
  EXPECT_NEAR(p.X, 1.0, 1e-15);
  EXPECT_NEAR(p.Y, 2.0, 1e-15);
  const TXYPt pts[] = {{1, 0}, {0, 1}};
  std::vector<TXYPt> r = RotateXYPoints(pts, kPi);
  EXPECT_NEAR(r[0].X, -1.0, 1e-15);
  EXPECT_NEAR(r[1].Y, -1.0, 1e-15);
  EXPECT_EQ(InterpolateXY({0, 0}, {4, 2}, 0.25).X, 1.0);
  EXPECT_EQ(XYDistance({0, 0}, {3, 4}), 5.0);
  EXPECT_EQ(XYZDistance({0, 0, 0}, {2, 3, 6}), 7.0);
}

TEST(FConst, ArcAngles) {
  double a1 = 0.5, a2 = 1.0;
  // Direction 0 needs falling angles, so the start gains a full turn; direction 1 needs rising
  // ones, so the end does.
  NormalizeArcAngles(a1, a2, 0);
  EXPECT_GT(a1, a2);
  EXPECT_NEAR(a1, 0.5 + 2 * kPi, 1e-15);
  a1 = 1.0, a2 = 0.5;
  NormalizeArcAngles(a1, a2, 1);
  EXPECT_NEAR(a2, 0.5 + 2 * kPi, 1e-15);
  a1 = -1.0, a2 = 7.0;
  // A direction that is neither 0 nor 1 brings both angles into one turn without ordering them:
  // 5.283 stays above 0.717.
  NormalizeArcAngles(a1, a2, 5);
  EXPECT_NEAR(a1, 2 * kPi - 1.0, 1e-15);
  EXPECT_NEAR(a2, 7.0 - 2 * kPi, 1e-15);

  // A half circle of radius 10 within 0.1: step 2 acos(0.99) = 0.28308, pi / step = 11.098.
  EXPECT_EQ(ArcSegmentCount(1, 0.1, kPi, 0.0, 10.0), 12);
  // A negative radius counts by its magnitude, and the 11.098 steps round up so that the chords
  // stay within the tolerance.
  EXPECT_EQ(ArcSegmentCount(1, 0.1, 0.0, kPi, -10.0), 12);
  EXPECT_THROW(ArcSegmentCount(1, 0.0, 0.0, kPi, 10.0), EDivByZero);
  EXPECT_THROW(ArcSegmentCount(1, 0.1, 0.0, kPi, 0.0), EDivByZero);
}

TEST(FConst, CircleAndArcPoints) {
  std::vector<TXYPt> c = CirclePoints({1, 1}, 4, 2.0, 0.0);
  ASSERT_EQ(c.size(), 4u);
  // Four points are a quarter turn apart, so the second lies straight above the centre at 1 + 2 =
  // 3. The first is not repeated at the end.
  EXPECT_NEAR(c[1].X, 1.0, 1e-15);
  EXPECT_NEAR(c[1].Y, 3.0, 1e-15);
  // Counter-clockwise quarter from (1, 0) to (0, 1) in two steps.
  std::vector<TXYPt> a = ArcPoints({0, 0}, {1, 0}, {0, 1}, 2, 1, 1.0);
  // Two steps need three points, both ends included; zero steps leave a single point.
  ASSERT_EQ(a.size(), 3u);
  EXPECT_NEAR(a[1].X, std::sqrt(0.5), 1e-15);
  EXPECT_NEAR(a[1].Y, std::sqrt(0.5), 1e-15);
  // Clockwise the same ends go the long way round, through (0, -1) ... (-1, 0).
  std::vector<TXYPt> b = ArcPoints({0, 0}, {1, 0}, {0, 1}, 3, 0, 1.0);
  EXPECT_NEAR(b[1].Y, -1.0, 1e-15);
  EXPECT_NEAR(b[2].X, -1.0, 1e-15);
  std::vector<TXYPt> e = EllipseArcPoints({0, 0}, {1, 0}, {0, 1}, -2.0, 3.0, 1, 1);
  // The end comes from its angle and the radii, not from the point passed in: (0, 1) only says a
  // quarter turn, and the second radius gives Y = 3.
  EXPECT_NEAR(e[1].Y, 3.0, 1e-15);
  EXPECT_EQ(ArcPoints({0, 0}, {1, 0}, {0, 1}, 0, 1, 1.0).size(), 1u);
}

TEST(FConst, OutlineToPolygon) {
  // From (-10, 0) counter-clockwise through (0, -10) to (10, 0), and straight back.
  const TRegionNode nodes[] = {MakeLineNode({-10, 0}), MakeArcNode({10, 0}, {0, 0}, 10.0)};
  // Starts at a value no outline can produce, so the check proves that the call sets it.
  std::int32_t count = -1;
  std::vector<TXYPt> poly = NodesToPolygon(std::span<const TRegionNode>(nodes), 0.1, count);
  ASSERT_EQ(count, 13);  // one straight vertex and twelve chords
  ASSERT_EQ(poly.size(), 13u);
  EXPECT_EQ(poly[0].X, -10.0);
  for (std::size_t i = 1; i < poly.size(); ++i) {
    EXPECT_NEAR(std::hypot(poly[i].X, poly[i].Y), 10.0, 1e-12);
    EXPECT_LE(poly[i].Y, 1e-12);
  }
  EXPECT_NEAR(poly.back().X, 10.0, 1e-12);
  // The lowest Y of -10 comes from the bottom of the arc, which is no node; the nodes alone would
  // give a flat rectangle.
  EXPECT_EQ(NodesBounds(std::span<const TRegionNode>(nodes)), (TXYRect{-10, -10, 10, 10}));
  EXPECT_EQ(NodesBounds(std::span<const TRegionNode>()), (TXYRect{0, 0, 0, 0}));
  EXPECT_TRUE(NodesToPolygon(std::span<const TRegionNode>(), 0.1, count).empty());
  EXPECT_EQ(count, 0);
}

// A star takes any run of characters, even none, # takes one digit, and ? one character rather
// than one byte, since č has two in UTF-8. Case matters and the whole text must match. For "*a*a"
// the last a has to be sought at the end of the text, not at its first occurrence.
TEST(FConst, MatchMask) {
  struct Case {
    const char* pattern;
    const char* text;
    bool match;
  };
  const Case cases[] = {
      {"a*c", "abbc", true},  {"a?c", "ac", false},        {"*", "", true},
      {"Window##", "Window09", true}, {"Window##", "Window9x", false}, {"a*c", "abcd", false},
      {"A*", "abc", false},   {"?", "č", true},            {"*.dat", "soubor.dat", true},
      {"*a*a", "aaa", true},  {"", "", true},              {"", "a", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchMask(c.pattern, c.text), c.match) << c.pattern << " " << c.text;
  EXPECT_TRUE(MatchMaskN("ab", "abcdef", 2));
  // The limit cuts only the text to "ab"; the c of the pattern is left without a partner.
  EXPECT_FALSE(MatchMaskN("abc", "abcdef", 2));
}

TEST(FConst, HundredthsOfMillimetreToDevice) {
  // 2540 hundredths of a millimetre are one inch, so mode 0 answers the given resolution. Mode 3
  // counts 1440 to the inch, mode 1 whole inches, and mode 2 passes the value through.
  EXPECT_EQ(HundredthsMmToDevice(2540, 0, 300), 300);
  EXPECT_EQ(HundredthsMmToDevice(2540, 3, 0), 1440);
  EXPECT_EQ(HundredthsMmToDevice(3810, 1, 0), 2);  // 1.5 inches
  EXPECT_EQ(HundredthsMmToDevice(6350, 1, 0), 2);  // 2.5 inches: halves to even
  EXPECT_EQ(HundredthsMmToDevice(1234, 2, 0), 1234);
}

}  // namespace

TEST(RoundToDecimals, RoundsToTheFormatsPlaces) {
  auto format = velt::format::CreateFloatFormat();
  format->set_DecPlaces(2);
  double v = 1.23456;
  RoundToDecimals(v, format.Get());
  EXPECT_EQ(v, 1.23);
  v = -7.0071;
  // The value is scaled, rounded and scaled back: -700.71 goes to -701 and so to -7.01.
  RoundToDecimals(v, format.Get());
  EXPECT_EQ(v, -7.01);
  format->set_DecPlaces(0);
  v = 12.7;
  RoundToDecimals(v, format.Get());
  EXPECT_EQ(v, 13);
  RoundToDecimals(v, nullptr);
  EXPECT_EQ(v, 13);
}
