#pragma once
// The row of points of an open line y(x) running from left to right: a new row keeps its points
// sorted by x and refuses a second point at an x it already holds.

#include "GeomFramework.h"

namespace velt {

// -1, 0 or +1 by x alone; x values within the comparison tolerance are the same x.
int ComparePointsX(const TXYPt& P, const TXYPt& Q);

// Stream form: the point list's levels, then its own int32 version 0. Sorting and the compare
// function are not stored: a row read back keeps its stored order and appends new points.
class THXRadaBodu : public TXYPtList {
  VELT_CLASS(THXRadaBodu)
  // An empty row with base index 0 that inserts every added point at its place by x.
  THXRadaBodu();

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  bool HasVerticalStep() const;
  bool AddIfNewX(const TXYPt& P);
};

}  // namespace velt
