#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <vector>

#include "GeomFramework.h"

namespace velt {

inline void ExpectPoint(const TXYPt& Actual, double X, double Y, double Tol = 1e-9) {
  EXPECT_NEAR(Actual.X, X, Tol);
  EXPECT_NEAR(Actual.Y, Y, Tol);
}

inline void ExpectPoints(const TXYPtList& List, std::span<const TXYPt> Expected, double Tol = 1e-9) {
  ASSERT_EQ(List.GetCount(), static_cast<int32_t>(Expected.size()));
  for (size_t I = 0; I < Expected.size(); ++I) {
    SCOPED_TRACE(I);
    ExpectPoint(Pts(List)[I], Expected[I].X, Expected[I].Y, Tol);
  }
}
inline void ExpectPoints(const TXYPtList& List, std::initializer_list<TXYPt> Expected, double Tol = 1e-9) {
  ExpectPoints(List, std::span<const TXYPt>(Expected.begin(), Expected.size()), Tol);
}

inline TXYPtList MakeList(std::span<const TXYPt> Points) { return TXYPtList(Points); }
inline TXYPtList MakeList(std::initializer_list<TXYPt> Points) {
  return TXYPtList(std::span<const TXYPt>(Points.begin(), Points.size()));
}

// Sets the comparison tolerance for one test and puts the previous value back.
class ToleranceScope {
 public:
  explicit ToleranceScope(double Value) : Saved(CompareTolerance) { CompareTolerance = Value; }
  ~ToleranceScope() { CompareTolerance = Saved; }

 private:
  double Saved;
};

// The five properties the geometry routines write into a number format.
struct FormatValues {
  double AbsMin = 0;
  int32_t DecPlaces = 0, ExpPlaces = 0;
  bool ExpSigned = false, ExpAlways = false;
};
inline FormatValues ReadFormat(IFloatFormatAttr* F) {
  FormatValues V;
  format::VARIANT_BOOL B = 0;
  F->get_AbsMin(&V.AbsMin);
  F->get_DecPlaces(&V.DecPlaces);
  F->get_ExpPlaces(&V.ExpPlaces);
  F->get_ExpSigned(&B);
  V.ExpSigned = format::FromVariantBool(B);
  F->get_ExpAlways(&B);
  V.ExpAlways = format::FromVariantBool(B);
  return V;
}

}  // namespace velt
