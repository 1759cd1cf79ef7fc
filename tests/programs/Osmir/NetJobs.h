#pragma once
// Osmir's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.

#include "../ResultNet.h"

namespace velt::test::net {

inline const bool kOsmirNetJobs = Register("Osmir", [] { return std::vector<TNetJob>{}; });

}  // namespace velt::test::net
