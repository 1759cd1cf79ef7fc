// Load contributions to courses, course extremes, mirroring and the dense solver.
#include "HXPrubeh.h"

#include <gtest/gtest.h>

namespace {

TEST(Courses, LoadCourseValueOfPointAndDistributedLoads) {
  // A point force of (1, 2, 3) at x = 2, a uniform 4 along local 3 from 1 to 3.
  const std::vector<TLokZatizeni> t = {{0, 2, 2, {1, 2, 3, 0, 0, 0}}, {3, 1, 3, {0, 0, 4, 0, 0, 4}}};
  EXPECT_DOUBLE_EQ(LoadCourseValue(1, &t, 1, 2.0), 0.0);  // nothing at its own position
  EXPECT_DOUBLE_EQ(LoadCourseValue(1, &t, 1, 2.0 + 1e-12), -1.0);
  EXPECT_DOUBLE_EQ(LoadCourseValue(4, &t, 2, 2.5), -3 - 4 * 1.5);
  // M2 of the uniform part: q·(x−X1)²/2 inside, resultant × lever beyond; plus P3·(x − 2).
  EXPECT_DOUBLE_EQ(LoadCourseValue(16, &t, 2, 2.5), 3 * 0.5 + 4 * 1.5 * 1.5 / 2);
  EXPECT_DOUBLE_EQ(LoadCourseValue(16, &t, 2, 5.0), 3 * 3.0 + 4 * 2 * (5 - 2));
  EXPECT_DOUBLE_EQ(LoadCourseValue(32, &t, 2, 5.0), 2 * 3.0);
  EXPECT_DOUBLE_EQ(LoadCourseValue(16, nullptr, 0, 5.0), 0.0);
  EXPECT_THROW(LoadCourseValue(3, &t, 2, 1.0), EVeltException);
}

TEST(Courses, LinearLoadMomentMatchesItsResultant) {
  // A linear load 2 → 6 along local 2 between 1 and 4: beyond it, resultant 12 at 1 + 3·(2+2·6)/(3·8).
  const std::vector<TLokZatizeni> t = {{4, 1, 4, {0, 2, 0, 0, 6, 0}}};
  const double at = 1 + 3.0 * (2 + 2 * 6) / (3 * (2 + 6));
  EXPECT_NEAR(LoadCourseValue(32, &t, 1, 7.0), 12 * (7 - at), 1e-12);
  EXPECT_NEAR(LoadCourseValue(2, &t, 1, 7.0), -12, 1e-12);
  // Inside: the load up to x = 2.5 is 2 → 4 over 1.5 (resultant 4.5).
  EXPECT_NEAR(LoadCourseValue(2, &t, 1, 2.5), -4.5, 1e-12);
}

void Fill(TBodPrubehuList& c, std::initializer_list<std::pair<double, double>> pts) {
  for (const auto& [x, v] : pts) c.AddPoint({x, v, 0, 0});
}

TEST(Courses, ExtremesPreferTheFirstThenTheLastPoint) {
  TExtremPrubehu ex;
  TBodPrubehuList flat;
  Fill(flat, {{0, 2}, {1, 2}, {2, 2}});
  CourseExtremes(flat, ex);
  EXPECT_EQ(+ex.Min.X, 0.0);
  EXPECT_EQ(+ex.Max.X, 0.0);
  TBodPrubehuList c;
  Fill(c, {{0, 1}, {1, -3}, {2, 5}, {3, -3}, {4, 5}});
  CourseExtremes(c, ex);
  EXPECT_EQ(+ex.Min.X, 1.0);
  EXPECT_EQ(+ex.Max.X, 4.0);  // the last point wins over an equal inner one
}

TEST(Courses, MirrorReversesAlongTheMember) {
  TBodPrubehuList c;
  Fill(c, {{0, 1}, {1, 2}, {3, 4}});
  MirrorCourse(c, true, 0, 3);
  EXPECT_EQ(+c.GetPoint(1).X, 0.0);
  EXPECT_EQ(+c.GetPoint(1).Hodnota, -4.0);
  EXPECT_EQ(+c.GetPoint(2).X, 2.0);
  EXPECT_EQ(+c.GetPoint(2).Hodnota, -2.0);
  EXPECT_EQ(+c.GetPoint(3).X, 3.0);
  EXPECT_THROW(c.GetPoint(4), EBodPrubehuList);
}

TEST(Courses, DenseSolverNeedsItsPivoting) {
  TMatice12 A{};
  TDvanact b{}, x{};
  // [[0 2 1], [1 1 0], [3 0 1]] x = [5, 3, 6]: x = (1, 2, 3) after a row exchange.
  const double rows[3][3] = {{0, 2, 1}, {1, 1, 0}, {3, 0, 1}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) A[static_cast<std::size_t>(i * 12 + j)] = rows[i][j];
  b[0] = 7;
  b[1] = 3;
  b[2] = 6;
  EXPECT_EQ(SolveDense(3, A, b, x), 3);
  EXPECT_NEAR(x[0], 1, 1e-12);
  EXPECT_NEAR(x[1], 2, 1e-12);
  EXPECT_NEAR(x[2], 3, 1e-12);
}

}  // namespace
