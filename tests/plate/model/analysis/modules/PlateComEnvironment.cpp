// The plate model creates its mesh generator and its solver by class id: these tests run in a
// registry of their own in which the built modules are registered, as an installation has them.

#include "ComCreate.h"
#include "Meshvo.h"
#include "PlatvikInterfaces.h"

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
    const std::string bin = std::string(VELT_BIN_DIR);
    ASSERT_EQ(velt::com::RegisterInprocServer(velt::meshgen::CLSID_Velt2DGenerator(), bin + "/libMeshvo.so",
                                              "generator", "Meshvo.Velt2DGenerator.1", "Apartment"),
              velt::com::S_OK);
    ASSERT_EQ(velt::com::RegisterInprocServer(velt::platesolver::CLSID_VeltVavov(), bin + "/libPlatvik.so",
                                              "solver", "Platvik.VeltVavov.1", "Apartment"),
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

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new PlateComEnvironment);

}  // namespace
