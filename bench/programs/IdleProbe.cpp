// Preloaded into a launcher by tools/idle-cpu: once the program's main window has been shown and
// has settled (VELT_IDLE_SETTLE_MS, 1000 by default), it leaves the program alone in its event loop
// for VELT_IDLE_MS (10000 by default), then writes the share of one core the process used meanwhile
// (user plus system time of all its threads, from /proc/self/stat), in per cent, to the file named
// by VELT_IDLE_TRACE, and ends the process at once.

#include "MainWindowShown.h"
#include "ProcessCpu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

int EnvMs(const char* Name, int Default) {
  const char* v = std::getenv(Name);
  return v && std::atoi(v) > 0 ? std::atoi(v) : Default;
}

void Measure() {
  const int idle = EnvMs("VELT_IDLE_MS", 10000);
  const double before = velt::bench::ProcessCpuSeconds();
  QTimer::singleShot(idle, [before, idle] {
    const double percent = 100.0 * (velt::bench::ProcessCpuSeconds() - before) / (idle / 1000.0);
    if (const char* file = std::getenv("VELT_IDLE_TRACE"))
      if (FILE* f = std::fopen(file, "a")) {
        std::fprintf(f, "%.3f\n", percent);
        std::fclose(f);
      }
    _exit(0);
  });
}

void StartProbe() {
  new velt::bench::TMainWindowShown([] { QTimer::singleShot(EnvMs("VELT_IDLE_SETTLE_MS", 1000), Measure); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
