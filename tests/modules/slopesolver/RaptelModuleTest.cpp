// libRaptel.so as the reinforced-slope program meets it: loaded by name, one function taken from
// it by name, nothing else exported.

#include "SlopeFixture.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <string>

namespace velt::slopesolver::test {
namespace {

class RaptelModule : public ::testing::Test {
 protected:
  void SetUp() override {
    handle_ = dlopen((std::string(VELT_BIN_DIR) + "/libRaptel.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
  }
  void TearDown() override {
    if (handle_) dlclose(handle_);
  }
  void* handle_ = nullptr;
};

TEST_F(RaptelModule, ExportsTheSolverCallOnly) {
  EXPECT_NE(dlsym(handle_, "STABVYZSVAHU"), nullptr);
  // The stdcall alias means nothing on this platform (and "@" would be read as a symbol version).
  EXPECT_EQ(dlsym(handle_, "_STABVYZSVAHU@68"), nullptr);
  EXPECT_EQ(dlsym(handle_, "_ZN4velt11slopesolver12StabvyzsvahuERKNS0_15SolverArgumentsE"), nullptr);
  EXPECT_EQ(dlsym(handle_, "_ZN4velt11slopesolver5janbu5JANBUERKNS1_10JanbuInputEd"), nullptr);
}

TEST_F(RaptelModule, TheExportSolvesAsTheLibraryDoes) {
  auto function = reinterpret_cast<StabvyzsvahuFunction>(dlsym(handle_, "STABVYZSVAHU"));
  ASSERT_NE(function, nullptr);
  SlopeFixture direct = StraightWedge(), loaded = StraightWedge();
  direct.reinf = loaded.reinf = {{50, 16, 30, 6, 1, 1, 0}};
  const int code = direct.Solve();
  EXPECT_EQ(loaded.Solve(function), code);
  EXPECT_EQ(loaded.FS, direct.FS);
  EXPECT_EQ(loaded.REINFOUT, direct.REINFOUT);
  EXPECT_EQ(loaded.IFACE, direct.IFACE);
}

}  // namespace
}  // namespace velt::slopesolver::test
