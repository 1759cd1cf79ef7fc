#pragma once
// The run-time library's arithmetic errors: integer overflow, a value outside the range of its
// target type, and division by zero.

#include "RtlStreams.h"

class EIntOverflow : public Exception {
 public:
  EIntOverflow() : Exception("Integer overflow") {}
};

class ERangeError : public Exception {
 public:
  ERangeError() : Exception("Range check error") {}
};

class EDivByZero : public Exception {
 public:
  EDivByZero() : Exception("Division by zero") {}
};
