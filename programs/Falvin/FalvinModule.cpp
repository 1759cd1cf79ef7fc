// The slope-stability program's module: its row of the program table, with the slope-stability
// document, the program's own main window and its driver.

#include "Falvin_Main.h"
#include "KVDriver.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "Stab_Base.h"
#include "Stab_Driver.h"

namespace {

void DeclareModule() {
  velt::stab::RegisterStabClasses();
  velt::stab::ConnectAnalysisMode();
  velt::UseProgramDriver(velt::DriverCreator<velt::stab::TVeltStab4>());
  velt::DeclareProgramModule("Falvin");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
