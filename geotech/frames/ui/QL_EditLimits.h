#pragma once
// The one call that makes a numeric entry of a geotechnical frame, panel, grid column or dialog an
// entry of its quantity: the quantity's number format, its unit in the label beside the entry, the
// quantity's bound (QuantityLimit: no value beyond what the quantity can be in its unit, whatever
// wider range the field gives) and the field's own range where it has one. Every entry is made
// through it, so that a new field cannot forget one of the four; its twin IntegerEntry makes every
// integer entry (a count, a number, a division) and integer grid column an entry of its range.
// Main thread only.

#include "KVBackstop.h"
#include "QL_Units.h"
#include "QL_ZeminaRanges.h"

#include <optional>

class QWidget;
class TCustomFloatEdit;
class TCustomIntEdit;
class TFloatRangeAttr;

namespace velt {

// A field's own range, narrower than its quantity's bound (a friction angle within 0.01 to 80°, a
// count from 2): the warning of a refused value names it. It is the range its reader holds the
// value to (KVEntryRange.h).
using TFieldRange = TEntryRange;

// The same range for an entry and its reader.
constexpr TFieldRange FieldRange(const TEntryRange& Range) { return Range; }
// The range the soil dialog holds a soil parameter to, for every entry of that parameter.
constexpr TFieldRange FieldRange(const ZeminaParamRange& Range) { return Range.Entry(); }

// How an entry shows its quantity. Designated initialisers name what differs from the quantity's
// own: QuantityEntry(ED_Fi, ql_unit::kAngle, {.UnitLabel = LB_Fi, .Range = TFieldRange{0.01, 80}}).
struct TQuantityEntry {
  // A TCustomIndexLabel or a QLabel that gets "[unit]"; none leaves the label alone.
  QWidget* UnitLabel = nullptr;
  // The entry keeps the number format it has (its own table sets its decimals) and takes only the
  // bound and the range.
  bool KeepFormat = false;
  // The text's places and decimals; -1 keeps those of the quantity's format.
  int Places = -1;
  int DecPlaces = -1;
  std::optional<TFieldRange> Range;
  // With a Range: whether the field may stay empty.
  bool AllowEmpty = false;
};

// Gives Range the field's range (a dimension edited on the drawing without a field of its own
// takes it so).
void SetFieldRange(TFloatRangeAttr* Range, const TFieldRange& Field, bool AllowEmpty = false);

// Ties Edit to quantity object Quantity (QL_Units). Before the quantity objects exist (tests,
// tools) the bound is that of the quantity's starting unit and the label shows "[]" unchanged.
void QuantityEntry(TCustomFloatEdit* Edit, int Quantity, const TQuantityEntry& How = {});
// The same for a quantity of a unit object of a program's own (the plate's units): Unit gives the
// number format and the label's unit (none: the entry keeps its format), Limit the bound.
void UnitEntry(TCustomFloatEdit* Edit, units::IFU_Base* Unit, double Limit, const TQuantityEntry& How = {});

// How an integer entry shows its range, beside the range itself.
struct TIntegerEntry {
  // The field may stay empty (its value is then the unset integer).
  bool AllowEmpty = false;
  // The text's places; -1 keeps the entry's own.
  int Places = -1;
};

// The integer twin of QuantityEntry: Edit (a field, or an integer cell's Data()) takes Range, a
// range of whole numbers that its reader holds the value to as well; a value outside it is refused
// with the warning naming the field, as every entry's. A bound beyond what 32 bits hold is cut to
// them.
void IntegerEntry(TCustomIntEdit* Edit, const TFieldRange& Range, const TIntegerEntry& How = {});

}  // namespace velt
