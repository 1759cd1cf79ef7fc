// The hooks and the mouse monitor when the process ends without the unit's exit procedures: the
// platform calls exit() while the application runs (the X connection breaking), or the program
// returns after its application object is gone. Nothing may be freed twice or touched after it
// is freed on the way out.
#include "RCHooks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdlib>

namespace {

// The child runs one test alone (threadsafe style starts the program afresh), so the monitor is
// made before the hooks, the order in which two separate statics would free the hooks first.
void WatchAWidgetThenExit(bool AppGoneFirst) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "velt_exit_tests";
  static char* argv[] = {name, nullptr};
  auto* app = new QApplication(argc, argv);
  auto* window = new QWidget;
  MouseMonitor().Add(window, QEvent::User + 1, QEvent::User + 2);
  if (AppGoneFirst) delete app;
  std::exit(3);
}

TEST(HooksAtProcessEnd, MonitorStillWatchingFreesNothingTwice) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const bool appGoneFirst : {false, true}) {
    SCOPED_TRACE(appGoneFirst ? "application object gone first" : "exit while the application runs");
    EXPECT_EXIT(WatchAWidgetThenExit(appGoneFirst), ::testing::ExitedWithCode(3), "");
  }
}

}  // namespace
