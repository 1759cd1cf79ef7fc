#pragma once
// The class library's text-to-number conversion and the error it raises.

#include "RtlStreams.h"

#include <cstdint>
#include <string>

class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A decimal int32 with an optional sign; anything else, or a value out of range, raises
// EConvertError "'<text>' není platné celé číslo".
std::int32_t StrToInt(const std::string& text);
