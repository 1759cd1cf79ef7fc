// What the user-interface units own when a program's process ends: the platform calls exit()
// while the application runs (the X connection breaking), or the program returns after its
// application object is gone. The C++ statics go first, then the module's unload notification
// runs the units' exit procedures. Nothing may be freed twice or touched after it is freed.
#include "KVClipbrd.h"
#include "KVInitExit.h"
#include "KVModule.h"
#include "RCHooks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdlib>

namespace {

// The child runs one test alone (threadsafe style starts the program afresh), so the units' objects
// are first made here: the monitor before the hooks, the order in which statics of their own would
// have freed the hooks first.
void WatchAWidgetThenEnd(bool AppGoneFirst) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  velt::DeferredUnits().SetModuleObject(new velt::TVeltModule);
  velt::AllowedInitProcs();
  velt::AllowedUpdateFromApplication();
  // The unload notification of a module comes after the exit handlers registered before it
  // ran, and so after the statics made from here on are gone.
  std::atexit([] { velt::ModuleDllProc(0); });
  static int argc = 1;
  static char name[] = "velt_exit_tests";
  static char* argv[] = {name, nullptr};
  auto* app = new QApplication(argc, argv);
  auto* window = new QWidget;
  MouseMonitor().Add(window, QEvent::User + 1, QEvent::User + 2);
  KVClipboard().HasFormat(QStringLiteral("text/plain"));
  if (AppGoneFirst) delete app;
  std::exit(3);
}

TEST(ModuleAtProcessEnd, MonitorHooksAndClipboardFreeNothingTwice) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const bool appGoneFirst : {false, true}) {
    SCOPED_TRACE(appGoneFirst ? "application object gone first" : "exit while the application runs");
    EXPECT_EXIT(WatchAWidgetThenEnd(appGoneFirst), ::testing::ExitedWithCode(3), "");
  }
}

}  // namespace
