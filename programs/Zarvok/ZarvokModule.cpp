// The spread-footing program's module: its row of the program table, with the program's own
// document and main window, and the driver that runs the window on its own or as a dialog of
// another program.

#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_Driver.h"
#include "VudidZ_Main.h"
#include "Vudid_Base.h"

namespace {

// The dialog opens in the profile mode.
class TVeltVudid4 final : public TQLWindowDriver<velt::footing::TForm_Main, TVudidBase> {
 public:
  TVeltVudid4() : TQLWindowDriver(velt::footing::kModeProfil) {}
};

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TVudidBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltVudid4>());
  velt::DeclareProgramModule("Zarvok");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
