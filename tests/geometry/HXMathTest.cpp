#include <cmath>
#include <cstring>

#include "GeometryTestUtil.h"
#include "HXMath.h"

namespace velt {
namespace {

TEST(HXMath, SgnOfNegativeZeroIsZero) {
  EXPECT_EQ(Sgn(-0.0), 0);
  EXPECT_EQ(Sgn(-1e-300), -1);
  EXPECT_EQ(Sgn(2.0), 1);
}

TEST(HXMath, SnapToStepTable) {
  struct Case { double Value, Step, Origin, Expected; };
  const Case Cases[] = {
      {2.5, 1, 0, 3},     // halves go away from the origin
      {-2.5, 1, 0, -3},
      {7, 5, 1, 6},
      {7, -5, 1, 6},      // a negative step acts like its magnitude
      {0.24, 0.5, 0, 0},
      {0.25, 0.5, 0, 0.5},
      {3.7, 0, 1, 3.7},   // no grid without a step
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Value);
    EXPECT_DOUBLE_EQ(SnapToStep(C.Value, C.Step, C.Origin), C.Expected);
  }
}

TEST(HXMath, SolvePlane3RecoversPlaneAndRefusesCollinearPoints) {
  // z = 1 + 2x − 3y.
  auto Z = [](double X, double Y) { return 1 + 2 * X - 3 * Y; };
  double B = 0, C = 0, A = 0;
  ASSERT_TRUE(SolvePlane3({0, 0, Z(0, 0)}, {4, 1, Z(4, 1)}, {-1, 3, Z(-1, 3)}, B, C, A));
  EXPECT_NEAR(A, 1, 1e-12);
  EXPECT_NEAR(B, 2, 1e-12);
  EXPECT_NEAR(C, -3, 1e-12);
  double B2 = 7, C2 = 8, A2 = 9;
  EXPECT_FALSE(SolvePlane3({0, 0, 1}, {1, 1, 2}, {2, 2, 5}, B2, C2, A2));
  EXPECT_EQ(B2, 7);
  EXPECT_EQ(C2, 8);
  EXPECT_EQ(A2, 9);
}

TEST(HXMath, CountsOfTicksAndIntervals) {
  EXPECT_EQ(CountTicksInside(0, 10, 2.5), 5);
  EXPECT_EQ(CountTicksInside(0.3, 9.7, 2.5), 3);  // 2.5, 5, 7.5
  EXPECT_EQ(CountIntervalsCovering(0.3, 9.7, 2.5), 4);
  EXPECT_EQ(CountIntervalsCovering(0, 10, 10), 1);
  // A zero step has no multiples to walk: the least count, never an endless walk.
  EXPECT_EQ(CountTicksInside(0, 10, 0), 1);
  EXPECT_EQ(CountIntervalsCovering(0, 10, 0), 1);
}

TEST(HXMath, AxisTicksInsideFiveOverTen) {
  TDynamVektor V;
  auto Format = NewDefaultFloatFormat();
  AxisTicksInside(5, V, Format.Get(), 0, 10);
  ASSERT_EQ(V.size(), 5u);
  const double Expected[] = {0, 2.5, 5, 7.5, 10};
  for (size_t I = 0; I < 5; ++I) EXPECT_DOUBLE_EQ(V[I], Expected[I]);
  const FormatValues F = ReadFormat(Format.Get());
  EXPECT_EQ(F.DecPlaces, 1);
  EXPECT_EQ(F.ExpPlaces, 2);
  EXPECT_FALSE(F.ExpAlways);
  EXPECT_DOUBLE_EQ(F.AbsMin, 1e-6);
}

TEST(HXMath, AxisTicksCoveringTable) {
  struct Case { int Count; double Min, Max; std::vector<double> Expected; };
  const Case Cases[] = {
      {4, 0.3, 9.7, {0.3, 2.5, 5, 7.5, 9.7}},
      {1, 0, 10, {0, 10}},
      // Five intervals of 1 are too many; the step 1.5 covers in four from −1.5 to 4.5. The
      // multiple 0 then lies within a tenth of a step of Min −0.05 and is dropped.
      {4, -0.05, 3.95, {-0.05, 1.5, 3, 3.95}},
      {3, 5, 5, {5}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Count);
    TDynamVektor V;
    AxisTicksCovering(C.Count, V, nullptr, C.Min, C.Max);
    ASSERT_EQ(V.size(), C.Expected.size());
    for (size_t I = 0; I < V.size(); ++I) EXPECT_NEAR(V[I], C.Expected[I], 1e-12);
  }
}

TEST(HXMath, AxisTicksDegenerateAndBadInput) {
  TDynamVektor V{1, 2};
  AxisTicksInside(5, V, nullptr, 3, 3);
  EXPECT_TRUE(V.empty());
  EXPECT_THROW(AxisTicksInside(1, V, nullptr, 0, 1), EVeltException);
  EXPECT_THROW(AxisTicksInside(3, V, nullptr, 2, 1), EVeltException);
  EXPECT_THROW(AxisTicksCovering(-1, V, nullptr, 0, 1), EVeltException);
  try {
    AxisTicksCovering(2, V, nullptr, 2, 1);
    FAIL();
  } catch (const EVeltException& E) {
    EXPECT_STREQ(E.what(), "Interní chyba: HXMath (14)");
  }
  AxisTicksCovering(0, V, nullptr, 0, 1);
  EXPECT_TRUE(V.empty());
}

TEST(HXMath, FormatForMagnitudeTable) {
  auto Format = NewDefaultFloatFormat();
  FormatForMagnitude(Format.Get(), 0);
  FormatValues F = ReadFormat(Format.Get());
  EXPECT_EQ(F.AbsMin, 0);
  EXPECT_EQ(F.DecPlaces, 3);
  EXPECT_FALSE(F.ExpAlways);
  FormatForMagnitude(Format.Get(), 0.0042);
  F = ReadFormat(Format.Get());
  EXPECT_EQ(F.DecPlaces, 4);
  EXPECT_DOUBLE_EQ(F.AbsMin, 1e-6);  // min(4.2e-6, 1e-6)
  FormatForMagnitude(Format.Get(), -2e6);
  EXPECT_TRUE(ReadFormat(Format.Get()).ExpAlways);
  FormatForMagnitude(nullptr, 5);  // nothing to set, nothing visible changes
}

TEST(HXMath, LinearInterpolate) {
  double Y = 42;
  ASSERT_TRUE(LinearInterpolate(1, 10, 3, 20, 2.5, Y));
  EXPECT_DOUBLE_EQ(Y, 17.5);
  Y = 42;
  EXPECT_FALSE(LinearInterpolate(1e20, 0, 1e20 + 1, 1, 0, Y));  // agree to twenty digits
  EXPECT_FALSE(LinearInterpolate(0, 0, 0, 1, 0, Y));            // no division by zero
  EXPECT_EQ(Y, 42);
}

TEST(HXMath, FindRootByBisection) {
  double Root = 0;
  EXPECT_FALSE(FindRootByBisection([](double X) { return X * X - 2; }, Root, 0, 2, 1e-12, 1e-12));
  EXPECT_NEAR(Root, std::sqrt(2.0), 1e-9);
  EXPECT_FALSE(FindRootByBisection([](double X) { return X - 1; }, Root, 1, 3, 1e-9, 1e-9));
  EXPECT_EQ(Root, 1);
  EXPECT_TRUE(FindRootByBisection([](double X) { return X + 5; }, Root, 1, 1 + 1e-12, 1e-9, 1e-9));
  EXPECT_TRUE(IsUnsetDouble(Root));
  // Large abscissae: halving stops once the midpoint equals an end (no endless loop).
  EXPECT_FALSE(FindRootByBisection([](double X) { return X - 1e6 - 0.3; }, Root, 1e6, 1e6 + 1, 0, 0));
  EXPECT_NEAR(Root, 1e6 + 0.3, 1e-9);
}

}  // namespace
}  // namespace velt
