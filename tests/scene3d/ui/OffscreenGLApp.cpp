// One application object for the OpenGL tests of a test program. They run under Xvfb, but on the
// offscreen platform, which renders through the X server's GLX without the window system's
// keyboard set-up (the address sanitizer reports inside the keyboard library). The application
// stays to the end of the process: closing the display unloads the renderer, whose allocations
// the leak check could then no longer attribute; for the same reason the leak check runs before
// the loader's finalizers (LeakCheckAtExit.h).
#include <QApplication>
#include <QDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include "../../support/LeakCheckAtExit.h"

namespace {

class OffscreenGLApp : public ::testing::Environment {
 public:
  void SetUp() override {
    static int Argc = 1;
    static char Name[] = "scene3d_gl";
    static char* Argv[] = {Name, nullptr};
    // The platform's own screen is 800 x 600, and a window is fitted into its screen: the windows
    // these tests lay out get the room of the X server's screen (the file is read as the
    // application starts and removed with it).
    QTemporaryFile screen(QDir::tempPath() + QStringLiteral("/gl-screen-XXXXXX.json"));
    if (screen.open() &&
        screen.write(R"({"screens": [{"name": "gl", "x": 0, "y": 0, "width": 1280, "height": 1024, )"
                     R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") > 0 &&
        screen.flush())
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    else
      qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* App = new QApplication(Argc, Argv);
    (void)App;
    velt::test::CheckLeaksAtExit();
  }
};
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new OffscreenGLApp);

}  // namespace
