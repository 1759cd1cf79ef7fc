// The plate model creates its mesh generator and its solver by class id: these tests run in a
// registry of their own in which the built modules are registered, as an installation has them.

#include "ComCreate.h"
#include "PlateModules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class PlateComEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    char pattern[] = "/tmp/velt-platemodel-XXXXXX";
    dir_ = mkdtemp(pattern);
    if (const char* old = std::getenv("VELT_REGISTRY_DIR")) old_ = old;
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    velt::com::CoInitialize();
    ASSERT_TRUE(velt::test::RegisterPlateModules());
  }
  void TearDown() override {
    velt::com::CoUninitialize();
    if (old_.empty())
      unsetenv("VELT_REGISTRY_DIR");
    else
      setenv("VELT_REGISTRY_DIR", old_.c_str(), 1);
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path dir_;
  std::string old_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new PlateComEnvironment);

}  // namespace
