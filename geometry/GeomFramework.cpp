#include "GeomFramework.h"

#include <cmath>
#include <cstring>

namespace velt {

namespace {
double GlobalCompareTolerance = 1e-6;
}

double CompareTolerance() { return GlobalCompareTolerance; }
void SetCompareToleranceValue(double Value) { GlobalCompareTolerance = Value; }

bool SameXYPoint(const TXYPt& P, const TXYPt& Q) {
  return std::sqrt((Q.X - P.X) * (Q.X - P.X) + (Q.Y - P.Y) * (Q.Y - P.Y)) < GlobalCompareTolerance;
}

bool SameValueEps(double A, double B) { return std::fabs(B - A) < GlobalCompareTolerance; }

void MakeUndefinedFloat(double& X) { std::memset(&X, 0xFF, sizeof X); }

bool IsUndefinedFloat(double X) {
  unsigned char Bytes[sizeof X];
  std::memcpy(Bytes, &X, sizeof X);
  for (unsigned char B : Bytes)
    if (B != 0xFF) return false;
  return true;
}

}  // namespace velt
