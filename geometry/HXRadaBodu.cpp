#include "HXRadaBodu.h"

#include <cmath>

namespace velt {

int ComparePointsX(const TXYPt& P, const TXYPt& Q) {
  const double T = std::fabs(CompareTolerance());
  if (P.X < Q.X - T) return -1;
  if (P.X > Q.X + T) return 1;
  return 0;
}

THXRadaBodu::THXRadaBodu() {
  SetBaseIndex(0);
  SetCompare(ComparePointsX);
  SetSorted(true);
}

bool THXRadaBodu::HasVerticalStep() const {
  for (size_t I = 1; I < Items.size(); ++I)
    if (SameValueEps(Items[I].X, Items[I - 1].X)) return true;
  return false;
}

bool THXRadaBodu::AddIfNewX(const TXYPt& P) {
  for (const TXYPt& Q : Items)
    if (SameValueEps(Q.X, P.X)) return false;
  Add(P);
  return true;
}

}  // namespace velt
