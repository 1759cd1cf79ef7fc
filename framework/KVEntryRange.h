#pragma once
// The range a field takes on entry, and the readers' check of what they read against it.

#include "ComUtils.h"
#include "FClasses.h"
#include "KVBackstop.h"
#include "RtlStreams.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace velt {

// The range a field takes on entry, each bound included unless said otherwise (a thickness above
// 0). The entries of the frames, dialogs and grids take it (QuantityEntry, IntegerEntry), and a
// reader or an import of older data takes no value outside it, so that nothing is saved that the
// field showing it would refuse. A count's range is one of whole numbers.
struct TEntryRange {
  double Min = 0;
  double Max = 0;
  bool IncludeMin = true;
  bool IncludeMax = true;
  // Within the range; a value that is not a number is not.
  constexpr bool Holds(double Value) const {
    return (IncludeMin ? Value >= Min : Value > Min) && (IncludeMax ? Value <= Max : Value < Max);
  }
};

// A range bounded from below only: above, the quantity's bound holds (a depth from 0, a thickness
// above 0).
constexpr TEntryRange AtLeast(double Min) { return {Min, kAnyQuantityLimit, true, true}; }
constexpr TEntryRange Above(double Min) { return {Min, kAnyQuantityLimit, false, true}; }
// Any value a quantity can take, of either sign: what a reader holds a stored result or a derived
// value to, which no field bounds more narrowly. A value that is no number lies outside it.
inline constexpr TEntryRange kAnyQuantityRange{-kAnyQuantityLimit, kAnyQuantityLimit};

// A line's width on paper [mm]: its entries show one decimal, so the thinnest they take is 0.1.
inline constexpr TEntryRange kLineWidthRange{0.1, 10};

// The height of a result drawing's labels [mm]: the small, medium and large its frames offer (3, 4
// and 5), and no other.
inline constexpr TEntryRange kLabelSizeRange{3, 5};

// A value read and the range its entry takes; Name, where the reader gives it, is the entry's in
// the user's words ("úhel vnitřního tření φ"). Decimals are those its entry shows: 0 for a count,
// a number or a kind; kEntryDecimals for a quantity, as most entries show one. Whole: the entry
// takes whole numbers only (a count kept as a real), so that a fraction is refused too.
inline constexpr int kEntryDecimals = 2;
struct TReadValue {
  double Value;
  TEntryRange Range;
  const char* Name = nullptr;
  int Decimals = kEntryDecimals;
  bool Whole = false;
  // Within its range, and whole where its entry takes whole numbers only.
  bool Taken() const { return Range.Holds(Value) && (!Whole || std::trunc(Value) == Value); }
};

// A whole number read (a count, a number or a kind, stored whole or as a real) and its range.
constexpr TReadValue WholeValue(double Value, TEntryRange Range, const char* Name) { return {Value, Range, Name, 0, true}; }

// A number as an entry of Decimals decimals writes it ("1000000.00", a value too wide for an entry
// in the exponent form); "nan", "inf" and "-inf" for the values that are no number.
std::string EntryNumberText(double Value, int Decimals);

// Why a value is not taken, in the words of the entry's own refusal: the field as its entry
// captions it ("hodnota" where the reader gives no name), the value and the range written as the
// entry writes them; a bound finer than the entry's decimals with the decimals it needs, a value
// just beyond a bound with those that tell it from the bound (never one that reads as inside),
// a value too wide for the entry in the exponent form, a fraction of a whole number as it is.
// "… není číslo." for what is no number, "… není celé číslo." for a fraction where the entry
// takes whole numbers, "… smí být jen …" for a range of one value.
std::string RangeRefusalText(const TReadValue& Value);

// The reader's account of a value outside its range, in the words a refusal of the file shows
// on its own line after "Chyba při čtení souboru!": "Chyba čtení: " and RangeRefusalText.
std::string OutOfRangeReason(const TReadValue& Value);

// The reader's check of what it read: a value outside its range (not a number or an infinity
// included) is a damaged file, refused with a read error that says which value and which range.
inline void RequireInRange(std::initializer_list<TReadValue> Values) {
  for (const TReadValue& v : Values)
    if (!v.Taken()) throw EValueOutOfRange(OutOfRangeReason(v));
}

// The same for values whose fields may also be left empty: the unset value (UnsetDouble) passes.
inline void RequireInRangeOrUnset(std::initializer_list<TReadValue> Values) {
  for (const TReadValue& v : Values)
    if (!IsUnsetDouble(v.Value)) RequireInRange({v});
}

// The same for a reader of drawing settings: a read error there would only put the earlier settings
// back and open the job without a word, so a value outside its range refuses the job as a whole.
inline void RequireSettingsInRange(std::initializer_list<TReadValue> Values) {
  for (const TReadValue& v : Values)
    if (!v.Taken()) throw EDataFileError(ReadErrorText(OutOfRangeReason(v)));
}

}  // namespace velt
