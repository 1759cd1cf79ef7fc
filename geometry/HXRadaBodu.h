#pragma once
// The row of points of an open line y(x) running from left to right: a new row keeps its points
// sorted by x and refuses a second point at an x it already holds.

#include "GeomFramework.h"

namespace velt {

// -1, 0 or +1 by x alone; x values within the comparison tolerance are the same x.
int ComparePointsX(const TXYPt& P, const TXYPt& Q);

class THXRadaBodu : public TXYPtList {
 public:
  // An empty row with base index 0 that inserts every added point at its place by x.
  THXRadaBodu();

  bool HasVerticalStep() const;
  bool AddIfNewX(const TXYPt& P);
};

}  // namespace velt
