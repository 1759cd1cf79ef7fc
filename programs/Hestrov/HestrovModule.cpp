// The reinforced-slope program's module: its row of the program table, with the program's own
// document and main window, and the driver that runs the window on its own or as a dialog of
// another program.

#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_DlgDriver.h"
#include "VerizaZ_Main.h"
#include "Veriza_Base.h"

namespace velt::veriza {

// The dialog opens in the terrain mode.
class TVeltVeriza4 final : public TQLProfileDriver<TForm_Main, TVerizaBase> {
 public:
  TVeltVeriza4() : TQLProfileDriver("Veriza_Driver", kModeRozhrani) {}
};

}  // namespace velt::veriza

namespace {

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TVerizaBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<velt::veriza::TVeltVeriza4>());
  velt::DeclareProgramModule("Hestrov");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
