#pragma once
// A scope in which every floating-point trap is masked, for outside computations whose arithmetic
// must not end the process on the first overflow or invalid operation. The caller's environment,
// flags included, is back on every exit.

#include <cfenv>

namespace velt {

class TMaskedFloatingPoint {
 public:
  TMaskedFloatingPoint() { std::feholdexcept(&FSaved); }
  ~TMaskedFloatingPoint() { std::fesetenv(&FSaved); }
  TMaskedFloatingPoint(const TMaskedFloatingPoint&) = delete;
  TMaskedFloatingPoint& operator=(const TMaskedFloatingPoint&) = delete;

 private:
  std::fenv_t FSaved;
};

}  // namespace velt
