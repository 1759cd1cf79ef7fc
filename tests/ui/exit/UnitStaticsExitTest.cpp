// What the drawing, entry and data units own when a program's process ends by exit(): the C++
// statics go first, then the module's unload notification runs the units' exit procedures, which
// free the cursors, resources, line styles and program lists and remove the temporary folder.
// Nothing may be freed twice, and no name may be read after it is freed.
#include "Brenzo_SupportDraw.h"
#include "FConstUi.h"
#include "GDEAdmin.h"
#include "KVInitExit.h"
#include "KVModule.h"
#include "Registry.h"
#include "Riruz_Connect.h"
#include "RiruzZ_Util.h"
#include "VGLViewD.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// A temporary folder of the test's own, with a name long enough that a freed copy of it cannot
// sit inside the string object itself. The child that runs the test afresh takes the parent's
// folder, handed over in the environment, so that the parent removes the only one made.
class UnitsAtProcessEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* given = std::getenv("VELT_EXIT_TEST_DIR")) {
      dir_ = given;
    } else {
      dir_ = fs::temp_directory_path() / ("velt_unit_statics_exit_" + std::to_string(::getpid()));
      setenv("VELT_EXIT_TEST_DIR", dir_.c_str(), 1);
    }
    fs::create_directories(dir_ / "registry");
    fs::create_directories(dir_ / "temporary_folder_of_the_exit_test");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
    unsetenv("VELT_EXIT_TEST_DIR");
  }
  fs::path dir_;
};

// Every unit's objects are made, the exchange lists hold a program read from the registry, then
// the process ends while the application runs.
void MakeTheUnitsObjectsThenExit(const fs::path& Dir) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("VELT_REGISTRY_DIR", (Dir / "registry").c_str(), 1);
  setenv("TMPDIR", (Dir / "temporary_folder_of_the_exit_test").c_str(), 1);
  {
    velt::registry::Registry reg(velt::registry::RootKey::LocalMachine);
    if (!reg.OpenKey("\\SOFTWARE\\Velt\\Profil1D\\0\\{00000000-0000-0000-0000-00000000000A}", true)) std::_Exit(10);
    for (const auto& [name, value] : {std::pair{"AppName", "Jednorozměrný program"}, {"Installed", "1"}, {"Rariru", "1"}})
      if (!reg.WriteString(name, value)) std::_Exit(11);
  }
  velt::RegisterGDEAdminUnit();
  velt::RegisterVGLViewDUnit();
  // The unload notification comes after the exit handlers registered before it ran, and so after
  // the statics made from here on are gone.
  std::atexit([] { velt::ModuleDllProc(0); });
  static int argc = 1;
  static char name[] = "velt_exit_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  velt::DeferredUnits().SetModuleObject(new velt::TVeltModule);
  velt::AllowedInitProcs();
  velt::AllowedUpdateFromApplication();
  AnchorLineStyleA();
  GetAsyncShiftStateBits();
  NactiProgramy();
  if (ProgramyRariru().size() != 1 || ProgramyRariru()[0] == NenainstalovanyProgram() || !TempDirReady())
    std::_Exit(12);
  std::exit(3);
}

TEST_F(UnitsAtProcessEnd, CursorsStylesListsAndTemporaryFolderFreeNothingTwice) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(MakeTheUnitsObjectsThenExit(dir_), ::testing::ExitedWithCode(3), "");
  // The exit procedure removed the folder it made, by its true name.
  EXPECT_TRUE(fs::is_empty(dir_ / "temporary_folder_of_the_exit_test"));
}

}  // namespace
