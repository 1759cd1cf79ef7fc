#pragma once
// The ranges the soil dialog holds a soil's parameters to, for whoever else takes soils into a
// job: the import of older data holds them to the same ranges as their entry. No Qt.

#include "QL_Zeminy.h"

#include <cstdint>
#include <string>

namespace velt {

// The range a soil parameter takes on entry (the soil dialog's edit of it): its kind in the
// parameter sets, the record's field, the least and the greatest value, and its name in messages;
// a least value that is not itself taken (a unit weight of 0 weighs nothing) is excluded.
struct ZeminaParamRange {
  int Kind;
  double TQLZemina::*Field;
  double Min, Max;
  const char* Name;
  bool IncludeMin = true;
};
// The entry ranges of the parameters a soil of older data brings along; the range of a kind that
// is not among them is a programming error (internal error).
const ZeminaParamRange& ZeminaEntryRange(int Kind);
// The kind of the angle of internal friction, whose range also bounds every angle of friction
// between a structure and the soil that a verification takes instead of the soil's own.
inline constexpr int kZeminaFrictionKind = 7;
// The kind of the cohesion, whose range bounds a verification's adhesion taken from the soil.
inline constexpr int kZeminaCohesionKind = 8;
// The first parameter of Soil that a job of parameter set Set asks for on entry (the set shows it
// and the soil's choices leave its edit enabled) and that lies outside its entry range, nullptr
// when there is none. The finite-element sets, whose rows follow the material model, are not
// checked here.
const ZeminaParamRange* ZeminaValueOutOfRange(const TQLZemina& Soil, const ZeminaParamSet& Set);
// The message of that parameter: the soil's number and name, the parameter, its value and range.
std::string ZeminaRangeMessage(const TQLZemina& Soil, std::int32_t Number, const ZeminaParamRange& Range);

}  // namespace velt
