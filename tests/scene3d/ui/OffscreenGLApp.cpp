// One application object for the OpenGL tests of a test program. They run under Xvfb, but on the
// offscreen platform, which renders through the X server's GLX without the window system's
// keyboard set-up (the address sanitizer reports inside the keyboard library). The application
// stays to the end of the process: closing the display unloads the renderer, whose allocations
// the leak check could then no longer attribute; for the same reason the leak check runs before
// the loader's finalizers (LeakCheckAtExit.h).
#include <QApplication>

#include <gtest/gtest.h>

#include "../../support/LeakCheckAtExit.h"

namespace {

class OffscreenGLApp : public ::testing::Environment {
 public:
  void SetUp() override {
    static int Argc = 1;
    static char Name[] = "scene3d_gl";
    static char* Argv[] = {Name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* App = new QApplication(Argc, Argv);
    (void)App;
    velt::test::CheckLeaksAtExit();
  }
};
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new OffscreenGLApp);

}  // namespace
