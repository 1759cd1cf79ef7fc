#pragma once
// The text of a value-at-a-point window: every result at a model node or interpolated at a point
// of the plate, for one result source (a load case, a combination's service or extreme results,
// an envelope with the combinations that gave its values, or the reinforcement design), line by
// line as the window's memo shows it. A state the window cannot reach (a missing node, load case
// or combination, an unknown kind) is internal error "DS_Form_HodnotaVBode"; what the user can
// reach is written as one line. Plain text without Qt; main thread only.

#include "XYPoints.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velt::plate {

class TDSData;

inline constexpr char kHodnotaVBodeUnit[] = "DS_Form_HodnotaVBode";

// With NodeNumber != 0 the node's mesh node, else Point (a coordinate not given: no point).
std::vector<std::string> PointValueLines(const TDSData& Model, std::int32_t ResultKind, std::int32_t ResultNumber,
                                         std::int32_t NodeNumber, const TXYPt& Point);

// The text without the index markup: a backslash and one of "-", "N", "S", "^", "_".
std::string WithoutIndexMarkup(const std::string& Text);

}  // namespace velt::plate
