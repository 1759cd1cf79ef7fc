// The rock-slope program's module: its row of the program table, with the program's own document
// and main window, and the driver that runs the window on its own or as a dialog of another
// program.

#include "DiDodiZ_Main.h"
#include "DiDodi_Base.h"
#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_DlgDriver.h"

namespace velt::didodi {

// The dialog opens in the terrain mode.
class TVeltDiDodi4 final : public TQLProfileDriver<TForm_Main, TDiDodiBase> {
 public:
  TVeltDiDodi4() : TQLProfileDriver("DiDodi_Driver", kModeRozhrani) {}
};

}  // namespace velt::didodi

namespace {

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TDiDodiBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<velt::didodi::TVeltDiDodi4>());
  velt::DeclareProgramModule("Jorvek");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
