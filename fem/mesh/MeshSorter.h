#pragma once
// Cleaning and sorting the generator input before meshing. The corrector makes the topology
// plain: one node per point, lines split where a node lies on them and where they cross, no
// duplicate lines or regions. The sorter then finds for every line the regions on its two sides,
// for every region the region it lies in, and the lines and regions lying inside each region.
//
// Both work on the mesh directly (they are part of the program, not components it creates) and
// put their messages into the mesh's sort error list.

#include "Brenzo_Sit.h"

namespace velt::fem {

class TMeshSorter {
 public:
  // Answers the highest severity of its messages: below 3 the input is sorted (Sorted set).
  static std::int32_t Sort(TQMKData& Data);
};

class TMeshCorrector {
 public:
  // Corrects, then sorts; answers the sorter's result, or 3 when correcting failed. The messages
  // stay in the mesh's sort error list, which is cleared first.
  static std::int32_t Correct(TQMKData& Data);
};

}  // namespace velt::fem
