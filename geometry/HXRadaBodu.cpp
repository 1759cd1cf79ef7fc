/*
 * Orders points by x within a tolerance and keeps a new row in that order. The constructor turns
 * sorting on and Load turns it off, so the later methods must also work on unsorted points.
 */
#include "HXRadaBodu.h"

#include <cmath>

namespace velt {

int ComparePointsX(const TXYPt& P, const TXYPt& Q) {
  const double T = std::fabs(CompareTolerance);
  if (P.X < Q.X - T) return -1;
  if (P.X > Q.X + T) return 1;
  return 0;
}

VELT_DEFINE_CLASS(THXRadaBodu, TXYPtList)

namespace {

int ComparePointRecordsX(const void* P, const void* Q) {
  return ComparePointsX(*static_cast<const TXYPt*>(P), *static_cast<const TXYPt*>(Q));
}

// The unit makes its rows readable from streams when it is loaded.
const bool RowRegistered = (RegisterPersistentClass(THXRadaBodu::StaticClass()), true);

}  // namespace

THXRadaBodu::THXRadaBodu() {
  SetBaseIndex(0);
  SetCompare(ComparePointRecordsX);
  SetSorted(true);
}

void THXRadaBodu::Load(TStream& Stream, std::int32_t Context) {
  TXYPtList::Load(Stream, Context);
  SetSorted(false);
  SetCompare(nullptr);
  // Comes after the base levels, matching Store; read earlier, it would take base data for the
  // version.
  ReadVersion(Stream, 0);
}

void THXRadaBodu::Store(TStream& Stream, std::int32_t Context) const {
  TXYPtList::Store(Stream, Context);
  WriteVersion(Stream, 0);
}

bool THXRadaBodu::HasVerticalStep() const {
  // Compares neighbours only: x of 1, 1, 3 gives true, 1, 3, 1 gives false, as do fewer than two
  // points.
  const auto Items = Pts(*this);
  for (size_t I = 1; I < Items.size(); ++I)
    if (SameValueEps(Items[I].X, Items[I - 1].X)) return true;
  return false;
}

bool THXRadaBodu::AddIfNewX(const TXYPt& P) {
  for (const TXYPt& Q : Pts(*this))
    if (SameValueEps(Q.X, P.X)) return false;
  Add(P);
  return true;
}

}  // namespace velt
