#pragma once
// The ranges the soil dialog holds a soil's parameters to, for whoever else takes soils into a
// job: the soil list's reader and the import of older data hold them to the same ranges as their
// entry. No Qt.

#include "KVEntryRange.h"
#include "QL_Zeminy.h"

#include <cstddef>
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

  // The same range as the entry's and the reader's range.
  constexpr TEntryRange Entry() const { return {Min, Max, IncludeMin, true}; }
  constexpr bool Holds(double Value) const { return Entry().Holds(Value); }
};
// The entry ranges of the parameters a soil of older data brings along; the range of a kind that
// is not among them is a programming error (internal error).
const ZeminaParamRange& ZeminaEntryRange(int Kind);
// The range of a row of the finite-element panel (kind 35), by the field it holds; a field the
// panel does not enter is a programming error (internal error).
const ZeminaParamRange& ZeminaModelEntryRange(double TQLZemina::*Field);
// The preconsolidation pressure's row: above 1 kPa in the standard computation, from 1 kPa in the
// Ko procedure.
const ZeminaParamRange& ZeminaPredkonsolTlakRange(bool StandardniVypocet);
// The kind of the angle of internal friction, whose range also bounds every angle of friction
// between a structure and the soil that a verification takes instead of the soil's own.
inline constexpr int kZeminaFrictionKind = 7;
// The kind of the cohesion, whose range bounds a verification's adhesion taken from the soil.
inline constexpr int kZeminaCohesionKind = 8;
// The finite-element panel's kind: its rows follow the soil's material model.
inline constexpr int kZeminaModelKind = 35;
// The first parameter of Soil that a job of parameter set Set asks for on entry (the set shows it
// and the soil's choices leave its edit enabled; in the finite-element sets, the rows of the
// soil's material model) and that lies outside its entry range, nullptr when there is none.
// Parameters not asked for keep what they hold: their defaults, or what another program's set
// or older data gave them.
const ZeminaParamRange* ZeminaValueOutOfRange(const TQLZemina& Soil, const ZeminaParamSet& Set);
// The ranges the manual classification dialog takes a list's laboratory values in (LabHodnoty):
// the fractions f, s and g in percent, the water contents and the grading numbers from 0.
inline constexpr TEntryRange kLabFractionRange{0, 100};
inline constexpr TEntryRange kLabValueRange{0, 1e6};
constexpr TEntryRange ZeminaLabRange(std::size_t Index) { return Index < 3 ? kLabFractionRange : kLabValueRange; }
// Whether Fi is an angle of internal friction that a job's soil may hold: one the soil dialog takes,
// or 0, the undrained clay that another program's task or profile may bring (a pile's, a
// finite-element model's), and with which every analysis computes. The soil list's reader and
// whatever keeps a soil's angle as its own (the wall verification) take the angle by this one rule.
bool ZeminaFrictionTaken(double Fi);
// The readers' checks of a soil record, with the read error "Chyba při čtení souboru!": every
// number it stores is finite and every choice one of its list's (the record alone); and every
// parameter its list's set asks for lies within its entry range (the record in its list), the
// friction angle taken by ZeminaFrictionTaken.
void RequireZeminaNumbers(const TQLZemina& Soil);
// The caption a refusal names a stored number of the record by: its entry's in the soil dialog, a
// reserved number's by its place in the record.
std::string ZeminaFieldCaption(double TQLZemina::*Field);
void RequireZeminaInRange(const TQLZemina& Soil, const ZeminaParamSet& Set);
// The message of that parameter: the soil's number (none when not above 0) and name, the parameter, its value and range.
std::string ZeminaRangeMessage(const TQLZemina& Soil, std::int32_t Number, const ZeminaParamRange& Range);

}  // namespace velt
