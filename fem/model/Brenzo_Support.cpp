/*
 * Keeps stored indices pointing at the same objects after an item was deleted from or inserted
 * into a numbered sequence. Each public function pairs a rule with a walk: ForEachEnd covers both
 * ends of lines and refreshes those that changed, while ForEachPoint serves supports and
 * densification points alike. A deletion lowers the indices above the deleted one, and an
 * insertion raises those equal to or above the new one. As each call shifts by one, it must run
 * exactly once per list for each deletion or insertion.
 */
#include "Brenzo_Support.h"

#include "Brenzo_LinieBase.h"
#include "Brenzo_Podepreni.h"
#include "Brenzo_ZahusUzlu.h"

#include <functional>
#include <tuple>

namespace {

// One end of a line as the renumbering sees it.
struct TEnd {
  // These are references into the line, so a change made through a TEnd passed by value still
  // reaches the line.
  bool& Volny;
  std::int32_t& Rozhrani;
  std::int32_t& Index;
};

bool OnInterface(const TBrenzo_LinieBase& L, const TEnd& E) { return !L.KorigTopo && !E.Volny; }
bool OnFreePoint(const TBrenzo_LinieBase& L, const TEnd& E) {
  // Other free ends depend on a free line through IndexLinie, and shifting their Index on a point
  // deletion would be wrong; RenumberAfterFreeLineDelete handles them.
  return !L.KorigTopo && E.Volny && (L.TopologickyTyp == 0 || L.Volna);
}

// Runs Change on both ends of every line; a line that changed refreshes its end records.
void ForEachEnd(TBrenzo_LinieBaseList& List, const std::function<bool(TBrenzo_LinieBase&, TEnd)>& Change) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
    TBrenzo_LinieBase* line = List.GetItem(i);
    if (!line) continue;
    bool changed = Change(*line, TEnd{line->Bod1Volny, line->IndexRozhr1, line->Index1});
    // The call stands before the "||" on purpose: with the operands swapped, a change at the first
    // end would skip the second.
    changed = Change(*line, TEnd{line->Bod2Volny, line->IndexRozhr2, line->Index2}) || changed;
    // Refreshed once, after both ends have their final indices.
    if (changed) line->RefreshEndRecords();
  }
}

template <class TList>
void ForEachPoint(TList& List, const std::function<void(bool, std::int32_t&, std::int32_t&)>& Change) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
    auto* p = List.GetItem(i);
    Change(p->NaVolnemBode, p->IndexRozhrani, p->IndexBodu);
  }
}

// Free points and interface points are numbered separately, so the flag decides which deletions
// concern an object. After point 2 is deleted, index 3 becomes 2 and index 1 stays.
template <class TList>
void PointsAfterFreePointDelete(TList& List, std::int32_t Point) {
  ForEachPoint(List, [&](bool Free, std::int32_t&, std::int32_t& Index) {
    if (Free && Index > Point) --Index;
  });
}
template <class TList>
void PointsAfterInterfacePointDelete(TList& List, std::int32_t Interface, std::int32_t Point) {
  ForEachPoint(List, [&](bool Free, std::int32_t& Rozhrani, std::int32_t& Index) {
    if (!Free && Rozhrani == Interface && Index > Point) --Index;
  });
}
// The object that was at Point has moved up to make room, hence ">=": after an insertion at 2,
// index 2 becomes 3.
template <class TList>
void PointsAfterInterfacePointInsert(TList& List, std::int32_t Interface, std::int32_t Point) {
  ForEachPoint(List, [&](bool Free, std::int32_t& Rozhrani, std::int32_t& Index) {
    if (!Free && Rozhrani == Interface && Index >= Point) ++Index;
  });
}
// Only the interface number moves; the point's index within its interface stays valid.
template <class TList>
void PointsAfterInterfaceDelete(TList& List, std::int32_t Interface) {
  ForEachPoint(List, [&](bool Free, std::int32_t& Rozhrani, std::int32_t&) {
    if (!Free && Rozhrani > Interface) --Rozhrani;
  });
}
template <class TList>
void PointsAfterInterfaceInsert(TList& List, std::int32_t Interface) {
  ForEachPoint(List, [&](bool Free, std::int32_t& Rozhrani, std::int32_t&) {
    if (!Free && Rozhrani >= Interface) ++Rozhrani;
  });
}

}  // namespace

void RenumberAfterInterfacePointDelete(TBrenzo_LinieBaseList& List, std::int32_t Interface, std::int32_t Point) {
  ForEachEnd(List, [&](TBrenzo_LinieBase& L, TEnd E) {
    // Point numbers restart on each interface, so ends on other interfaces must stay as they are.
    if (!OnInterface(L, E) || E.Rozhrani != Interface || E.Index <= Point) return false;
    --E.Index;
    return true;
  });
}

// Walks the lines itself instead of using ForEachEnd, because the exception below has to see both
// ends together.
void RenumberAfterInterfacePointInsert(TBrenzo_LinieBaseList& List, std::int32_t Interface, std::int32_t Point) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
    TBrenzo_LinieBase* line = List.GetItem(i);
    if (!line || line->KorigTopo) continue;
    const bool whole = !line->Bod1Volny && !line->Bod2Volny && line->IndexRozhr1 == Interface &&
                       line->IndexRozhr2 == Interface;
    // The new point takes the place where the line ends: the line keeps its points.
    if (whole && line->Index2 == Point) continue;
    bool changed = false;
    // The tuples hold references, so the increment below writes into the line although the binding
    // itself is a copy.
    for (auto [free, rozhrani, index] : {std::tie(line->Bod1Volny, line->IndexRozhr1, line->Index1),
                                         std::tie(line->Bod2Volny, line->IndexRozhr2, line->Index2)}) {
      if (free || rozhrani != Interface || index < Point) continue;
      ++index;
      changed = true;
    }
    if (changed) line->RefreshEndRecords();
  }
}

void RenumberAfterInterfaceDelete(TBrenzo_LinieBaseList& List, std::int32_t Interface) {
  ForEachEnd(List, [&](TBrenzo_LinieBase& L, TEnd E) {
    // After interface 1 is deleted, ends on interface 2 move to 1, and those on 0 stay.
    if (!OnInterface(L, E) || E.Rozhrani <= Interface) return false;
    --E.Rozhrani;
    return true;
  });
}

void RenumberAfterInterfaceInsert(TBrenzo_LinieBaseList& List, std::int32_t Interface) {
  ForEachEnd(List, [&](TBrenzo_LinieBase& L, TEnd E) {
    // Includes equality, since the interface that held this number is now one higher.
    if (!OnInterface(L, E) || E.Rozhrani < Interface) return false;
    ++E.Rozhrani;
    return true;
  });
}

void RenumberAfterFreePointDelete(TBrenzo_LinieBaseList& List, std::int32_t Point) {
  ForEachEnd(List, [&](TBrenzo_LinieBase& L, TEnd E) {
    if (!OnFreePoint(L, E) || E.Index <= Point) return false;
    --E.Index;
    return true;
  });
}

// IndexLinie belongs to the whole line, not to an end, so it is lowered once per line; going end
// by end would lower it twice when both ends are free.
void RenumberAfterFreeLineDelete(TBrenzo_LinieBaseList& List, std::int32_t Line) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
    TBrenzo_LinieBase* line = List.GetItem(i);
    // Lines of type 0 are left out, whatever their IndexLinie holds.
    if (!line || line->TopologickyTyp == 0) continue;
    const bool onFreeLine = line->Volna || line->Bod1Volny || line->Bod2Volny;
    if (!onFreeLine || line->IndexLinie <= Line) continue;
    --line->IndexLinie;
    line->RefreshEndRecords();
  }
}

void RenumberPointSupportsAfterFreePointDelete(TBrenzoPodepreniList& List, std::int32_t Point) {
  PointsAfterFreePointDelete(List, Point);
}
void RenumberDensificationPointsAfterFreePointDelete(TBrenzo_ZahusUzluList& List, std::int32_t Point) {
  PointsAfterFreePointDelete(List, Point);
}
// The overloads from here on differ only in the list type. Supports and densification points share
// the templates above, so a changed rule there affects both.
void RenumberAfterInterfacePointDelete(TBrenzoPodepreniList& List, std::int32_t Interface, std::int32_t Point) {
  PointsAfterInterfacePointDelete(List, Interface, Point);
}
void RenumberAfterInterfacePointInsert(TBrenzoPodepreniList& List, std::int32_t Interface, std::int32_t Point) {
  PointsAfterInterfacePointInsert(List, Interface, Point);
}
void RenumberAfterInterfaceDelete(TBrenzoPodepreniList& List, std::int32_t Interface) {
  PointsAfterInterfaceDelete(List, Interface);
}
void RenumberAfterInterfaceInsert(TBrenzoPodepreniList& List, std::int32_t Interface) {
  PointsAfterInterfaceInsert(List, Interface);
}
void RenumberAfterInterfacePointDelete(TBrenzo_ZahusUzluList& List, std::int32_t Interface, std::int32_t Point) {
  PointsAfterInterfacePointDelete(List, Interface, Point);
}
void RenumberAfterInterfacePointInsert(TBrenzo_ZahusUzluList& List, std::int32_t Interface, std::int32_t Point) {
  PointsAfterInterfacePointInsert(List, Interface, Point);
}
void RenumberAfterInterfaceDelete(TBrenzo_ZahusUzluList& List, std::int32_t Interface) {
  PointsAfterInterfaceDelete(List, Interface);
}
// For an insertion at 2, points on interfaces 0, 2 and 3 end up on 0, 3 and 4.
void RenumberAfterInterfaceInsert(TBrenzo_ZahusUzluList& List, std::int32_t Interface) {
  PointsAfterInterfaceInsert(List, Interface);
}
