#pragma once
// The run-time library's arithmetic errors: integer overflow, a value outside the range of its
// target type, and division by zero. Their texts reach the user in a message box, so they are Czech.

#include "RtlStreams.h"

inline constexpr char kIntOverflowText[] = "Přetečení celého čísla";
inline constexpr char kRangeErrorText[] = "Chyba kontroly rozsahu";
inline constexpr char kDivByZeroText[] = "Dělení nulou";

class EIntOverflow : public Exception {
 public:
  EIntOverflow() : Exception(kIntOverflowText) {}
};

class ERangeError : public Exception {
 public:
  ERangeError() : Exception(kRangeErrorText) {}
};

class EDivByZero : public Exception {
 public:
  EDivByZero() : Exception(kDivByZeroText) {}
};
