#include "KVEntryRange.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace velt {

namespace {

// A number as the shortest text that reads back to it; "nan" and "inf" for the values that are
// no number.
std::string NumberText(double Value) {
  if (std::isnan(Value)) return "nan";
  if (std::isinf(Value)) return Value > 0 ? "inf" : "-inf";
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, Value);
  return error == std::errc() ? std::string(text, end) : std::string("?");
}

}  // namespace

std::string OutOfRangeReason(const TReadValue& Value) {
  const TEntryRange& r = Value.Range;
  const std::string what =
      "Chyba čtení: " + (Value.Name ? std::string(Value.Name) + " = " : std::string("hodnota ")) + NumberText(Value.Value);
  // A range of every finite number bounds nothing a user would read: the value is no number.
  constexpr double kWhole = std::numeric_limits<double>::max();
  if (r.Min <= -kWhole && r.Max >= kWhole) return what + " není číslo.";
  return what + " leží mimo rozsah " + (r.IncludeMin ? "<" : "(") + NumberText(r.Min) + ", " + NumberText(r.Max) +
         (r.IncludeMax ? ">" : ")") + ".";
}

}  // namespace velt
