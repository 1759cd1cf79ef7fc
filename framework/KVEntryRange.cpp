#include "KVEntryRange.h"

#include "NumToText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace velt {

namespace {

// An entry shows a quantity in fixed notation while it fits its places, and in the exponent form
// beyond; a reader's account takes every bound a quantity has in fixed notation.
constexpr std::int32_t kEntryPlaces = 24;
// The most decimals a bound or a value is written with to tell it from its neighbour.
constexpr int kMostDecimals = 15;

std::string FormattedNumber(double Value, int Decimals) {
  format::FloatFormatValues f;
  f.Places = kEntryPlaces;
  f.DecPlaces = Decimals;
  const std::string fixed = FloatToText(f, true, Value);
  if (fixed.find('E') == std::string::npos) return fixed;
  f.ExpAlways = true;
  return FloatToText(f, true, Value);
}

// The decimals, from Decimals up, that write Value as it is (a bound of 0.005 among entries of two
// decimals), so that no bound reads as another; a bound no decimal number writes as it is (the
// least positive number) keeps Decimals.
int DecimalsOf(double Value, int Decimals) {
  if (!std::isfinite(Value)) return Decimals;
  for (int d = Decimals; d <= kMostDecimals; ++d) {
    const std::string text = FormattedNumber(Value, d);
    if (std::strtod(text.c_str(), nullptr) == Value) return d;
  }
  return Decimals;
}

}  // namespace

std::string EntryNumberText(double Value, int Decimals) {
  if (std::isnan(Value)) return "nan";
  if (std::isinf(Value)) return Value > 0 ? "inf" : "-inf";
  return FormattedNumber(Value, std::clamp(Decimals, 0, kMostDecimals));
}

std::string RangeRefusalText(const TReadValue& Value) {
  const TEntryRange& r = Value.Range;
  const int decimals = std::clamp(Value.Decimals, 0, kMostDecimals);
  const std::string name = Value.Name ? std::string(Value.Name) + " = " : std::string("hodnota ");
  // A value is written at the entry's decimals unless those would write another number: a fraction
  // of a whole number, or a value past a bound that would read as inside the range.
  const auto valueText = [&](int From) {
    int shown = From;
    if (std::isfinite(Value.Value))
      while (shown < kMostDecimals) {
        const double read = std::strtod(EntryNumberText(Value.Value, shown).c_str(), nullptr);
        if (read != Value.Value && (r.Holds(read) || (Value.Whole && std::trunc(read) == read))) ++shown;
        else break;
      }
    return EntryNumberText(Value.Value, shown);
  };
  // A range of every finite number bounds nothing a user would read: the value is no number.
  constexpr double kWhole = std::numeric_limits<double>::max();
  if (std::isnan(Value.Value) || (r.Min <= -kWhole && r.Max >= kWhole)) return name + EntryNumberText(Value.Value, decimals) + " není číslo.";
  if (Value.Whole && r.Holds(Value.Value)) return name + valueText(decimals) + " není celé číslo.";
  const int bounds = std::max(DecimalsOf(r.Min, decimals), DecimalsOf(r.Max, decimals));
  const std::string min = EntryNumberText(r.Min, bounds), max = EntryNumberText(r.Max, bounds);
  // A range of one value names the value; one that takes none says so.
  if (r.Min == r.Max && r.IncludeMin && r.IncludeMax) return name + valueText(bounds) + " smí být jen " + min + ".";
  if (!(r.Min < r.Max) && !(r.Min == r.Max && r.IncludeMin && r.IncludeMax))
    return name + valueText(bounds) + ": přípustný rozsah " + (r.IncludeMin ? "<" : "(") + min + ", " + max +
           (r.IncludeMax ? ">" : ")") + " je prázdný.";
  return name + valueText(bounds) + " leží mimo rozsah " + (r.IncludeMin ? "<" : "(") + min + ", " + max +
         (r.IncludeMax ? ">" : ")") + ".";
}

std::string OutOfRangeReason(const TReadValue& Value) { return kReaderAccountText + RangeRefusalText(Value); }

}  // namespace velt
