// The slope-stability program's module: its row of the program table, with the slope-stability
// document and the program's own main window.

#include "Falvin_Main.h"
#include "KVDriver.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "Stab_Base.h"

namespace {

// The program's driver: it makes and frees the main window, which makes its own document when it
// is first shown.
class TVeltStab4 final : public velt::TAppDlgDriver {
 protected:
  void CreateMainForm() override { SetMainWindow(new velt::stab::TForm_Main); }
  void DestroyMainForm() override {
    QWidget* window = MainWindow();
    SetMainWindow(nullptr);
    delete window;
  }
};

void DeclareModule() {
  velt::stab::RegisterStabClasses();
  velt::stab::ConnectAnalysisMode();
  velt::UseProgramDriver(velt::DriverCreator<TVeltStab4>());
  velt::DeclareProgramModule("Falvin");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
