#include "GeometryTestUtil.h"
#include "HXRadaBodu.h"

namespace velt {
namespace {

TEST(HXRadaBodu, NewRowSortsByXAndRefusesRepeatedX) {
  ToleranceScope Tol(1e-6);
  THXRadaBodu Row;
  EXPECT_EQ(Row.GetBaseIndex(), 0);
  EXPECT_TRUE(Row.AddIfNewX({3, 1}));
  EXPECT_TRUE(Row.AddIfNewX({1, 5}));
  EXPECT_TRUE(Row.AddIfNewX({2, 0}));
  ExpectPoints(Row, {{1, 5}, {2, 0}, {3, 1}});
  EXPECT_FALSE(Row.AddIfNewX({2, 7}));
  EXPECT_FALSE(Row.AddIfNewX({2 + 5e-7, 7}));
  EXPECT_EQ(Row.GetCount(), 3);
  EXPECT_FALSE(Row.HasVerticalStep());
}

TEST(HXRadaBodu, VerticalStepAndUnsortedRow) {
  // A row as reading leaves it: stored order, no compare function, not sorted.
  THXRadaBodu Row;
  Row.SetSorted(false);
  Row.SetCompare(nullptr);
  Row.Add({0, 0});
  Row.Add({0, 5});
  EXPECT_TRUE(Row.HasVerticalStep());
  THXRadaBodu Plain;
  Plain.SetSorted(false);
  Plain.SetCompare(nullptr);
  Plain.Add({5, 0});
  EXPECT_TRUE(Plain.AddIfNewX({1, 1}));
  ExpectPoints(Plain, {{5, 0}, {1, 1}});  // appended at the end
  EXPECT_FALSE(THXRadaBodu().HasVerticalStep());
  EXPECT_EQ(ComparePointsX({1, 0}, {1 + 5e-7, 9}), 0);
  EXPECT_EQ(ComparePointsX({1, 0}, {2, 0}), -1);
  EXPECT_EQ(ComparePointsX({3, 0}, {2, 0}), 1);
}

}  // namespace
}  // namespace velt
