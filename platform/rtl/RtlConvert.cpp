/*
 * Reads an optional sign and decimal digits into a 64-bit value, checking the range as it goes.
 */
#include "RtlConvert.h"

std::int32_t StrToInt(const std::string& text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) throw EConvertError("'" + text + "' není platné celé číslo");
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') throw EConvertError("'" + text + "' není platné celé číslo");
    value = value * 10 + (c - '0');
    // 2147483648 is let through because with a minus it is the smallest int32; the check after the
    // loop refuses it without one.
    if (value > 2147483648LL) throw EConvertError("'" + text + "' není platné celé číslo");
  }
  if (negative) value = -value;
  if (value > INT32_MAX) throw EConvertError("'" + text + "' není platné celé číslo");
  return static_cast<std::int32_t>(value);
}
