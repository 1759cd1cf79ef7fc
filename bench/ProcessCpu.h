#pragma once
// The CPU time this process has used so far, from /proc: what the idle measurements of the windows
// compare over a stretch of time. The scheduler's run time of every thread (/proc/self/task/*/
// schedstat, in nanoseconds) where the kernel keeps it, else the user plus system time of
// /proc/self/stat, which counts in clock ticks of 10 ms: too coarse for a tenth of a per cent.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace velt::bench {

// In seconds.
inline double ProcessCpuSeconds() {
  std::error_code error;
  double ns = 0;
  bool any = false;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::ifstream f(task.path() / "schedstat");
    double run = 0;
    if (f >> run) {
      ns += run;
      any = true;
    }
  }
  if (any && !error) return ns / 1e9;
  std::ifstream f("/proc/self/stat");
  std::string line;
  std::getline(f, line);
  // The fields after the command name (which may hold spaces) start at the state, field 3;
  // utime and stime are fields 14 and 15.
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stoll(field);
    if (i == 15) stime = std::stoll(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace velt::bench
