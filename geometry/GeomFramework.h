#pragma once
// What the geometry library takes from the framework (points, point and integer lists, the global
// comparison tolerance with its point and value comparisons, the internal error, the unset value
// and the number-format interface), and small views of a point list's points that let the
// routines work on plain sequences.

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "FClasses.h"
#include "FConst.h"
#include "FormatIntf.h"
#include "KVNumber.h"
#include "KVTypes.h"
#include "XYPoints.h"

namespace velt {

using ::EVeltException;
using ::RaiseInternalError;
using ::TLongintList;
using ::TXYPt;
using ::TXYPtList;
using ::TXYZPt;
using format::IFloatFormatAttr;

inline constexpr double Pi = 3.1415926535897932385;

// The points of a list in index order; valid until the list changes.
inline std::span<const TXYPt> Pts(const TXYPtList& List) {
  return {List.GetPoints(), static_cast<size_t>(List.GetCount())};
}

// A working copy of the points of a list.
inline std::vector<TXYPt> PtsCopy(const TXYPtList& List) {
  const auto P = Pts(List);
  return {P.begin(), P.end()};
}

// Replaces all points of a list (base index, sorting and compare function stay).
inline void SetPts(TXYPtList& List, std::span<const TXYPt> Points) {
  const std::vector<TXYPt> Copy(Points.begin(), Points.end());  // Points may view List itself
  List.Clear();
  if (Copy.empty()) return;
  if (List.GetSorted() || List.GetSizeItem() != static_cast<std::int32_t>(sizeof(TXYPt))) {
    // Record by record, so that a list kept sorted refuses as it does for any insertion.
    for (const TXYPt& P : Copy) List.AtInsert(List.GetBaseIndex() + List.GetCount(), &P);
    return;
  }
  const auto N = static_cast<std::int32_t>(Copy.size());
  if (List.GetCapacity() < N) List.SetCapacity(N);
  List.SetCount(N);
  std::memcpy(List.GetPoints(), Copy.data(), Copy.size() * sizeof(TXYPt));
}

}  // namespace velt
