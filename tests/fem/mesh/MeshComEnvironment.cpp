// Every mesh has the generator and the optimizer created by class id: the tests run in a
// registry of their own in which the built module is registered, as an installation would have it.

#include "ComCreate.h"
#include "Meshvo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class MeshComEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    char pattern[] = "/tmp/velt-femmesh-XXXXXX";
    dir_ = mkdtemp(pattern);
    if (const char* old = std::getenv("VELT_REGISTRY_DIR")) old_ = old;
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    velt::com::CoInitialize();
    const std::string module = std::string(VELT_BIN_DIR) + "/libMeshvo.so";
    ASSERT_EQ(velt::com::RegisterInprocServer(velt::meshgen::CLSID_Velt2DGenerator(), module, "generator",
                                              "Meshvo.Velt2DGenerator.1", "Apartment"),
              velt::com::S_OK);
    ASSERT_EQ(velt::com::RegisterInprocServer(velt::meshgen::CLSID_VeltOptimizer(), module, "optimizer",
                                              "Meshvo.VeltOptimizer.1", "Apartment"),
              velt::com::S_OK);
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

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new MeshComEnvironment);

}  // namespace
