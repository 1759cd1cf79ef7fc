#pragma once
// A snapshot of the selected marks of the model's items, so that an operation that re-marks items
// can put the user's selection back afterwards. Not stored.

#include "FClasses.h"
#include "KVTypes.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velt::plate {

class TDSData;

// The kinds of a snapshot mask.
inline constexpr std::uint32_t kSelectNodes = 1;
inline constexpr std::uint32_t kSelectLines = 2;
inline constexpr std::uint32_t kSelectMacros = 4;
inline constexpr std::uint32_t kSelectOpenings = 8;
inline constexpr std::uint32_t kSelectAllItems = 15;

class TDSSelection : public TVeltObject {
  VELT_CLASS(TDSSelection)
  TDSSelection();

  std::string Caption;
  // The numbers of the selected items of each kind, in list order.
  std::unique_ptr<TLongintList> Nodes;
  std::unique_ptr<TLongintList> Lines;
  std::unique_ptr<TLongintList> Macros;
  std::unique_ptr<TLongintList> Openings;
};

// Snapshots of the selected loads of the current load case: the loads themselves are the keys (they
// have no numbers), so the lists refer to them and never free them. Element loads on nodes, lines
// and macro-elements; free point, line and area loads.
class TDSSelectionZat : public TVeltObject {
  VELT_CLASS(TDSSelectionZat)
  TDSSelectionZat();

  std::unique_ptr<TWRCollection> NodeLoads;
  std::unique_ptr<TWRCollection> LineLoads;
  std::unique_ptr<TWRCollection> MacroLoads;
};

class TDSSelectionVolneZat : public TVeltObject {
  VELT_CLASS(TDSSelectionVolneZat)
  TDSSelectionVolneZat();

  std::unique_ptr<TWRCollection> FreePointLoads;
  std::unique_ptr<TWRCollection> FreeLineLoads;
  std::unique_ptr<TWRCollection> FreeAreaLoads;
};

// The numbers of the selected items of the kinds in Mask.
std::unique_ptr<TDSSelection> TakeSelection(const TDSData& Model, const std::string& Caption, std::uint32_t Mask);
// Marks, for each kind in Mask, the first item of each stored number (numbers without an item are
// skipped); with ClearFirst every item of all four kinds is unmarked first.
void ApplySelection(TDSData& Model, const TDSSelection& Selection, bool ClearFirst, std::uint32_t Mask);

}  // namespace velt::plate
