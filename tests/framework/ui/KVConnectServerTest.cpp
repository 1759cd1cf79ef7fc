// The module's COM server runs the program registry's hooks: registering the module writes the
// entry, unregistering marks it not installed, and unloading frees the factories.

#include "KVConnect.h"
#include "KVDriver.h"
#include "KVModuleInfo.h"
#include "Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using namespace velt;
namespace fs = std::filesystem;

TEST(ModuleServer, RegistersAndUnregistersTheProgramsEntry) {
  const fs::path dir = fs::temp_directory_path() / ("velt_server_" + std::to_string(getpid()));
  std::string old;
  if (const char* v = std::getenv("VELT_REGISTRY_DIR")) old = v;
  setenv("VELT_REGISTRY_DIR", dir.c_str(), 1);
  SetModuleVersionInfo({"VELT", "Zirer", "VELT Zirer", "1.0.0.0"});

  const auto clsid = com::MakeGuid("{FDD6D0AB-098E-11D3-AC84-004F4C05DC50}");
  ASSERT_EQ(CreateConnectFactories("Ilvarmod", clsid), 1);
  const std::string key =
      "\\SOFTWARE\\Velt\\Profil1D\\0\\{FDD6D0AB-098E-11D3-AC84-004F4C05DC50}";
  EXPECT_EQ(ModuleRegisterServer(), com::S_OK);
  {
    registry::Registry reg(registry::RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKeyReadOnly(key));
    EXPECT_EQ(reg.ReadString("AppName"), "Zirer");
    EXPECT_EQ(reg.ReadString("ProductName"), "VELT Zirer");
    EXPECT_EQ(reg.ReadString("PairID"), "{8FBD5F59-AE5B-11D2-ABEC-000000000000}");
    EXPECT_EQ(reg.ReadString("Installed"), "1");
    EXPECT_EQ(reg.ReadString("RariruNaLinii"), "1");
  }
  EXPECT_EQ(ModuleUnregisterServer(), com::S_OK);
  {
    registry::Registry reg(registry::RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKeyReadOnly(key));
    EXPECT_EQ(reg.ReadString("Installed"), "0");
  }
  ReleaseModuleClassFactories();
  EXPECT_TRUE(ConnectFactories().empty());

  if (old.empty()) unsetenv("VELT_REGISTRY_DIR");
  else setenv("VELT_REGISTRY_DIR", old.c_str(), 1);
  fs::remove_all(dir);
}
