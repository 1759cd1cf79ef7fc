// The program's own application object (as GuardedTestApp.cpp) on a small screen: the offscreen
// platform is given one screen of 1024 x 768, the smallest a program is made for, so that windows
// and dialogs are placed as a user of such a screen sees them. Created before the first test and
// destroyed after the last; the screen's description lives in a folder of its own until then.
#include "KVGuardedApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

class SmallScreenApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    char pattern[] = "/tmp/velt-screen-XXXXXX";
    if (!mkdtemp(pattern)) return;
    dir_ = pattern;
    const std::filesystem::path config = dir_ / "screens.json";
    std::ofstream(config) << R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 768,)"
                          << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
    app_ = std::make_unique<velt::TGuardedApplication>(argc_, argv_);
  }
  void TearDown() override {
    app_.reset();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }

 private:
  int argc_ = 1;
  char name_[16] = "velt_tests";
  char* argv_[2] = {name_, nullptr};
  std::filesystem::path dir_;
  std::unique_ptr<velt::TGuardedApplication> app_;
};

[[maybe_unused]] auto* const g_env = ::testing::AddGlobalTestEnvironment(new SmallScreenApplication);

}  // namespace
