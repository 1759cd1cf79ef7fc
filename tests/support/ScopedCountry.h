#pragma once
// The edition's country set for the life of a test and put back after it.

#include "KVSysUtils.h"

#include <cstdint>

namespace velt::test {

class TScopedCountry {
 public:
  explicit TScopedCountry(std::int32_t Country) : old_(GetAppCountry()) { SetAppCountry(Country); }
  ~TScopedCountry() { SetAppCountry(old_); }
  TScopedCountry(const TScopedCountry&) = delete;
  TScopedCountry& operator=(const TScopedCountry&) = delete;

 private:
  std::int32_t old_;
};

}  // namespace velt::test
