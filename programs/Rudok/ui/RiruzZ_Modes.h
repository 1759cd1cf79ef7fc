#pragma once
// The terrain program's sixteen input modes, by number: the window switches between them and the
// scene colours the items of the mode whose button is down.

#include <cstdint>

namespace velt::riruz {

enum TRiruzMode : std::int32_t {
  kModeDesktop = 0,
  kModeZakladniData = 1,
  kModeZeminy = 2,
  kModePrirazeni = 3,
  kModeBody = 4,
  kModeHrany = 5,
  kModeVrty = 6,
  kModeStavby = 7,
  kModeGenerace = 8,
  kModeBodoveStavby = 9,
  kModeLinioveStavby = 10,
  kModeSpousteni = 11,
  kModeKubaturyBody = 12,
  kModeKubaturyHrany = 13,
  kModeKubaturyStavby = 14,
  kModeGeneraceKubatur = 15,
};
inline constexpr std::int32_t kModeCount = 16;

}  // namespace velt::riruz
