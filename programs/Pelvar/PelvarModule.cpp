// The plate program's module: its row of the program table with the program's own driver, which
// makes the main window and frees it again.

#include "DS_Form_Main.h"
#include "KVDriver.h"
#include "ProgramModule.h"
#include "QLPrograms.h"

namespace {

class TVeltVavov2 final : public velt::TAppDriver {
 protected:
  void CreateMainForm() override { SetMainWindow(new velt::plate::TForm_Main); }
  void DestroyMainForm() override {
    QWidget* window = MainWindow();
    SetMainWindow(nullptr);
    delete window;
  }
};

void DeclareModule() {
  velt::UseProgramDriver(velt::DriverCreator<TVeltVavov2>());
  velt::DeclareProgramModule("Pelvar");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
