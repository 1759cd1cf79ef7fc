#pragma once
// The peak resident size of the test process, for tests that show a damaged input allocates no
// more than its bytes can hold.

#include <fstream>
#include <string>

namespace velt::test {

// The peak resident size in KiB since the last reset (Reset starts a new count from now); -1
// when the system does not tell.
inline long PeakResidentKiB(bool Reset) {
  if (Reset) std::ofstream("/proc/self/clear_refs") << "5";
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace velt::test
