// The program's own application object for the form tests of a test program that drive a whole
// window: an exception raised by a command is caught where the program catches it. Created before
// the first test and destroyed after the last (QT_QPA_PLATFORM=offscreen).
#include "KVGuardedApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class GuardedApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    app_ = std::make_unique<velt::TGuardedApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[16] = "velt_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<velt::TGuardedApplication> app_;
};

[[maybe_unused]] auto* const g_env = ::testing::AddGlobalTestEnvironment(new GuardedApplication);

}  // namespace
