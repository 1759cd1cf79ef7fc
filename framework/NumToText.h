#pragma once
// The one conversion of numbers to the text the user sees: every edit, grid cell and report value
// of the suite goes through IntToText or FloatToText under a number format. The text always has
// "." as decimal point, whatever the user's locale; callers that show it in an edit put the user's
// separator in. Unset values (numbers not given) give the empty text.
//
// Stateless; callable from any thread.

#include "FormatIntf.h"
#include "FormatObjects.h"

#include <cstdint>
#include <string>

// Integer Value in Base (2 to 36; any other base is taken as 10) under Format: digits 0-9 then
// A-Z, a "-" before negative values, and with FixedLength non-negative values padded with "0" to
// Places characters. A failing getter of Format raises velt::com::ComError; a missing Format too.
std::string IntToText(std::int32_t Value, velt::format::IIntFormatAttr* Format, std::int32_t Base);
std::string IntToText(std::int32_t Value, const velt::format::IntFormatValues& Format,
                      std::int32_t Base);

// Real X under Format: fixed notation with DecPlaces decimals right-aligned in Places characters
// while it fits, otherwise (or always, with ExpAlways) exponent notation; halves of the last shown
// digit go away from zero on the value's 15-digit decimal form. With Trim the leading and
// trailing blanks are removed (except from the zero text of ExpAlways below AbsMin).
std::string FloatToText(velt::format::IFloatFormatAttr* Format, bool Trim, double X);
std::string FloatToText(const velt::format::FloatFormatValues& Format, bool Trim, double X);

namespace velt {

// Fixed notation of x with `decimals` decimals (rounded to nearest on the exact binary value),
// "." as decimal point, no padding. Infinities and NaN give "INF", "-INF" and "NAN".
std::string FixedText(long double x, int decimals);

// Longest text the conversions pad to: wider formats (only a damaged setting can ask for them) are
// padded to this many characters and no further.
inline constexpr std::int32_t kMaxPaddedWidth = 1024;

}  // namespace velt
