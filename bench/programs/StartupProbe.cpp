// Preloaded into a launcher by tools/startup-time: when the program's main window has been shown
// and the events its first show queued have run, it writes the milliseconds since the moment the
// script stamped into VELT_STARTUP_T0 (nanoseconds of the real-time clock) to the file named by
// VELT_STARTUP_TRACE, and ends the process at once: what is measured is the start-up alone.

#include "MainWindowShown.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

long long NowNs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void Finish() {
  const char* start = std::getenv("VELT_STARTUP_T0");
  const char* file = std::getenv("VELT_STARTUP_TRACE");
  if (start && file) {
    if (FILE* f = std::fopen(file, "a")) {
      std::fprintf(f, "%.3f\n", (NowNs() - std::atoll(start)) / 1e6);
      std::fclose(f);
    }
  }
  _exit(0);
}

// After the window's own first-show work and what it queued.
void StartProbe() {
  new velt::bench::TMainWindowShown([] { QTimer::singleShot(0, [] { QTimer::singleShot(0, Finish); }); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
