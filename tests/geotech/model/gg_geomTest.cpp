#include "gg_geom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using velt::TXYPt;
using velt::TXYPtList;

// A point list with base index 1, as the routines build their own.
std::unique_ptr<TXYPtList> List(const std::vector<TXYPt>& points) {
  auto list = ::NewXYPtList(points);
  list->SetBaseIndex(1);
  return list;
}

void ExpectList(const TXYPtList& list, const std::vector<TXYPt>& expected) {
  ASSERT_EQ(list.GetCount(), static_cast<std::int32_t>(expected.size()));
  const auto points = velt::Pts(list);
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_NEAR(points[k].X, expected[k].X, 1e-9) << "point " << k;
    EXPECT_NEAR(points[k].Y, expected[k].Y, 1e-9) << "point " << k;
  }
}

template <class F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}

std::string InternalError(int number) { return "Interní chyba: gg_geom (" + std::to_string(number) + ")"; }

}  // namespace

TEST(PolylineOperations, SumMergesTheVerticesOfBothLists) {
  auto sum = velt::SumPolylines(*List({{0, 1}, {10, 1}}), *List({{0, 2}, {5, 2}, {10, 2}}));
  ExpectList(*sum, {{0, 3}, {5, 3}, {10, 3}});
  EXPECT_EQ(sum->GetBaseIndex(), 1);
  // Vertices of both lists, each with the other's interpolated height.
  auto mixed = velt::SumPolylines(*List({{0, 0}, {4, 4}, {10, 10}}), *List({{0, 10}, {6, 4}, {10, 0}}));
  ExpectList(*mixed, {{0, 10}, {4, 10}, {6, 10}, {10, 10}});
  auto copy = velt::SumPolylines(*List({{3, 3}}), *List({{0, 2}, {5, 2}, {10, 2}}));
  ExpectList(*copy, {{0, 2}, {5, 2}, {10, 2}});
}

TEST(PolylineOperations, SumAndEnvelopeRefuseDifferentRanges) {
  struct Case {
    std::unique_ptr<TXYPtList> a, b;
    int sum_error;
  };
  const Case cases[]{{List({{0, 1}}), List({}), 1},
                     {List({{0, 1}, {10, 1}}), List({{0.5, 1}, {10, 1}}), 2},
                     {List({{0, 1}, {10, 1}}), List({{0, 1}, {10.5, 1}}), 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf([&] { velt::SumPolylines(*c.a, *c.b); }), InternalError(c.sum_error));
    EXPECT_EQ(ErrorOf([&] { velt::EnvelopePolylines(*c.a, *c.b, true); }), InternalError(c.sum_error + 3));
  }
}

TEST(PolylineOperations, EnvelopeAtTheVerticesOnly) {
  const auto rising = List({{0, 0}, {4, 4}, {10, 10}}), falling = List({{0, 10}, {6, 4}, {10, 0}});
  // The lines cross at x 5; no point is added there.
  ExpectList(*velt::EnvelopePolylines(*rising, *falling, true), {{0, 10}, {4, 6}, {6, 6}, {10, 10}});
  ExpectList(*velt::EnvelopePolylines(*rising, *falling, false), {{0, 0}, {4, 4}, {6, 4}, {10, 0}});
  // A list ending in a vertical step stays on its last point while the other finishes.
  ExpectList(*velt::EnvelopePolylines(*List({{0, 0}, {10, 0}, {10, 5}}), *List({{0, 1}, {10, 1}}), true),
             {{0, 1}, {10, 1}, {10, 5}});
}

TEST(PolylineOperations, HeightsAndCopies) {
  const auto line = List({{0, 0}, {10, 5}});
  EXPECT_DOUBLE_EQ(velt::PolylineYAt(*line, 4), 2);
  EXPECT_DOUBLE_EQ(velt::PolylineYAt(*line, -1), 0);
  EXPECT_DOUBLE_EQ(velt::WeightedMeanY(*List({{1, 2}, {3, 4}})), 3.5);
  EXPECT_DOUBLE_EQ(velt::WeightedMeanY(*List({})), 0);

  TXYPtList dst;
  velt::CopyToHighestPoint(*List({{0, -1}, {1, -2}, {2, -3}}), dst);
  ExpectList(dst, {{0, -1}, {1, -2}});
  velt::CopyToHighestPoint(*List({{0, 1}, {1, 4}, {2, 3.9995}, {3, 0}}), dst);
  ExpectList(dst, {{0, 1}, {1, 4}});
  velt::CopyPointRange(*List({{0, 0}, {1, 1}, {2, 2}, {3, 3}}), dst, 3, 1);
  ExpectList(dst, {{2, 2}, {1, 1}, {0, 0}});

  std::int32_t index = 0;
  velt::IndexOfPointTol(*List({{0, 0}, {1, 1}}), TXYPt{1, 1 + 5e-7}, index);
  EXPECT_EQ(index, 2);
  velt::IndexOfPointTol(*List({{0, 0}, {1, 1}}), TXYPt{1, 1.1}, index);
  EXPECT_EQ(index, -1);

  ExpectList(*velt::ScaledPolylineY(*line, 2), {{0, 0}, {10, 10}});
  ExpectList(*velt::ScaledPolylineYBetween(*List({{0, 1}, {5, 1}, {10, 1}}), 10, 0, 3), {{0, 1}, {5, 3}, {10, 1}});

  TXYPt p{-1, -1};
  index = -1;
  velt::FindMonotoneEnd(p, index, *List({{0, 0}, {1, 0}, {2, 0}, {1.5, 0}}), 1, 1);
  EXPECT_EQ(index, 3);
  EXPECT_DOUBLE_EQ(p.X, 2);
  velt::FindMonotoneEnd(p, index, *List({{0, 0}, {1, 0}}), 1, 1);
  EXPECT_EQ(index, 3);  // no stop: left as it was
}

// The left-most point after the first and the first highest point, for an outline on either side
// of x = 100 (the search must not start from a point of its own).
TEST(PolylineOperations, SlopeInfoOfOutlinesAnywhere) {
  for (double shift : {0.0, 200.0}) {
    SCOPED_TRACE(shift);
    const auto outline = List({{shift, 0}, {shift, 3}, {shift - 2, 4}, {shift - 2, 0}});
    TXYPt a, b;
    double dist = 0, angle = 0, step = 0;
    std::int32_t ia = 0, ib = 0;
    velt::PolylineSlopeInfo(*outline, a, b, dist, angle, step, ia, ib);
    EXPECT_EQ(ia, 3);
    EXPECT_DOUBLE_EQ(a.X, shift - 2);
    EXPECT_DOUBLE_EQ(a.Y, 4);
    EXPECT_EQ(ib, 3);
    EXPECT_DOUBLE_EQ(dist, 0);
    EXPECT_DOUBLE_EQ(step, 4);  // a.y minus the y of the point after a
  }
  // A right-going outline: the second point is the left-most.
  const auto right = List({{150, 0}, {151, 1}, {152, 2}});
  TXYPt a, b;
  double dist = 0, angle = 0, step = 0;
  std::int32_t ia = 0, ib = 0;
  velt::PolylineSlopeInfo(*right, a, b, dist, angle, step, ia, ib);
  EXPECT_EQ(ia, 2);
  EXPECT_DOUBLE_EQ(a.X, 151);
  EXPECT_EQ(ib, 3);
  EXPECT_DOUBLE_EQ(dist, 1);
  EXPECT_DOUBLE_EQ(angle, std::atan(1.0));
}

TEST(PolylineOperations, ClipPolygonBetweenTwoHeights) {
  velt::THXPolygon square(std::vector<TXYPt>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1);
  TXYPt left, right;
  ASSERT_TRUE(velt::PolygonLevelCrossings(left, right, square, 6));
  EXPECT_NEAR(left.X, 0, 1e-9);
  EXPECT_NEAR(right.X, 10, 1e-9);
  EXPECT_FALSE(velt::PolygonLevelCrossings(left, right, square, 12));

  std::unique_ptr<velt::THXPolygon> band;
  velt::ClipPolygonY(square, band, 6, 2);
  ASSERT_TRUE(band);
  EXPECT_EQ(band->GetCount(), 4);
  EXPECT_NEAR(band->Area(), 40, 1e-9);
  for (const TXYPt& v : velt::Pts(*band)) {
    EXPECT_GE(v.Y, 2 - 1e-9);
    EXPECT_LE(v.Y, 6 + 1e-9);
  }
}

TEST(PolylineOperations, SmallFigures) {
  double area = 0, centroid = 0;
  velt::TrapezoidAreaCentroid(2, 2, 3, 4, area, centroid);
  EXPECT_DOUBLE_EQ(area, 6);
  EXPECT_DOUBLE_EQ(centroid, 2);
  velt::TrapezoidAreaCentroid(0, 2, 3, 4, area, centroid);
  EXPECT_DOUBLE_EQ(area, 3);
  EXPECT_DOUBLE_EQ(centroid, 8.0 / 3.0);
  velt::TrapezoidAreaCentroid(0, 0, 3, 4, area, centroid);
  EXPECT_DOUBLE_EQ(centroid, 0);

  EXPECT_DOUBLE_EQ(velt::AngleDeg(0, 1), 90);
  EXPECT_DOUBLE_EQ(velt::AngleDeg(-1, 0), 180);
  EXPECT_DOUBLE_EQ(velt::AngleDeg(1e-6, 0), 0);
  EXPECT_EQ(velt::FloatToFixedStr(5, 2, 3.14159), " 3.14");
  EXPECT_EQ(velt::FloatToFixedStr(3, 2, -12.345), "-12.35");
  // What rounds to zero is shown without a sign.
  EXPECT_EQ(velt::FloatToFixedStr(6, 2, -0.0049), "  0.00");
  EXPECT_EQ(velt::FloatToFixedStr(6, 2, -0.0), "  0.00");
  EXPECT_EQ(velt::FloatToFixedStr(0, 0, -0.4), "0");
  EXPECT_EQ(velt::FloatToFixedStr(6, 2, -0.006), " -0.01");
  EXPECT_TRUE(velt::StrictlyBetween(1, 2, 0));
  EXPECT_FALSE(velt::StrictlyBetween(2, 2, 0));
  // The vector (b, -a): (0, 1) points along -y, 270 degrees.
  EXPECT_NEAR(velt::DirectionAngleRad(1, 0), 1.5 * velt::Pi, 1e-12);

  velt::TXYPt c;
  velt::AddXYPt(TXYPt{1, 2}, TXYPt{3, 4}, c);
  EXPECT_DOUBLE_EQ(c.X, 4);
  EXPECT_DOUBLE_EQ(c.Y, 6);
}

TEST(ReportComparisons, TheSignIsTrueOfThePrintedValuesAndAgreesWithTheVerdict) {
  struct Case {
    double factor, required;
    bool satisfied;
    const char* printed;
  };
  for (const Case& c : {
           Case{1.504, 1.5, true, "1.504 > 1.500"},  // two decimals would tie: 1.50 > 1.50
           Case{1.496, 1.5, false, "1.496 < 1.500"},
           Case{1.52, 1.5, true, "1.52 > 1.50"},
           Case{15.93, 1.5, true, "15.93 > 1.50"},
           Case{1.5, 1.5, true, "1.50 = 1.50"},  // an exact tie that a pass allows
           Case{1.5, 1.5, false, "1.50 = 1.50"},  // and one that a strict rule fails
           // Just under: a failure shows the decimal that makes it fall short ...
           Case{1.4999999, 1.5, false, "1.4999999 < 1.5000000"},
           Case{1.5 - 4e-16, 1.5, false, "1.4999999999999996 < 1.5000000000000000"},
           // ... a verdict whose tolerance lets it pass reads it as equal, never as falling short.
           Case{1.4999999, 1.5, true, "1.50 = 1.50"},
           // Just over: a pass beyond the sixth decimal reads as equal.
           Case{1.5000004, 1.5, true, "1.50 = 1.50"},
           Case{1.500004, 1.5, true, "1.500004 > 1.500000"},
       }) {
    SCOPED_TRACE(c.printed);
    EXPECT_EQ(velt::FactorComparison(c.factor, c.required, c.satisfied), c.printed);
  }
  EXPECT_EQ(velt::FactorComparison(3, 1.5, true, 6, 5), "  3.00 >  1.50");

  // A stress against its allowed value, the sign taken from a verdict that passes below it:
  // 12.341 against 12.343 ties at two decimals and parts at three.
  EXPECT_EQ(velt::ComparisonDecimals(12.343, 12.341, true), 3);
  EXPECT_EQ(velt::PrintedComparisonSign(12.343, 12.341, 3), " > ");
  EXPECT_EQ(velt::ComparisonDecimals(0.3, 0.29, false, 3), 3);  // stands against the verdict
  EXPECT_EQ(velt::PrintedComparisonSign(0.3, 0.3, 3), " = ");

  // A ratio between its bounds: inside, on a bound, and off a bound by less than the last decimal.
  EXPECT_EQ(velt::BoundsComparison(0.29, 0.45, 2.8, 5, 3), "0.290 < 0.450 < 2.800");
  EXPECT_EQ(velt::BoundsComparison(0.29, 0.29, 2.8, 5, 3), "0.290 = 0.290 < 2.800");
  EXPECT_EQ(velt::BoundsComparison(0.29, 0.2899, 2.8, 5, 3), "0.2900 > 0.2899 < 2.8000");
  EXPECT_EQ(velt::BoundsComparison(0.29, 2.7996, 2.8, 5, 3), "0.2900 < 2.7996 < 2.8000");
  EXPECT_EQ(velt::BoundsComparison(0.29, 2.8004, 2.8, 5, 3), "0.2900 < 2.8004 > 2.8000");
}
