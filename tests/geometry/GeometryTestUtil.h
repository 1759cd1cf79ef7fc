#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "GeomFramework.h"

namespace velt {

inline void ExpectPoint(const TXYPt& Actual, double X, double Y, double Tol = 1e-9) {
  EXPECT_NEAR(Actual.X, X, Tol);
  EXPECT_NEAR(Actual.Y, Y, Tol);
}

inline void ExpectPoints(const TXYPtList& List, const std::vector<TXYPt>& Expected, double Tol = 1e-9) {
  ASSERT_EQ(List.Count(), static_cast<int32_t>(Expected.size()));
  for (size_t I = 0; I < Expected.size(); ++I) {
    SCOPED_TRACE(I);
    ExpectPoint(List.Data()[I], Expected[I].X, Expected[I].Y, Tol);
  }
}

// Sets the comparison tolerance for one test and puts the previous value back.
class ToleranceScope {
 public:
  explicit ToleranceScope(double Value) : Saved(CompareTolerance()) { SetCompareToleranceValue(Value); }
  ~ToleranceScope() { SetCompareToleranceValue(Saved); }

 private:
  double Saved;
};

}  // namespace velt
