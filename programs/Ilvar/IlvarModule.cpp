// The earth-pressure program's module: its row of the program table, with the program's own
// document and main window, and the driver that runs the window on its own or as a dialog of
// another program.

#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_Driver.h"
#include "ZirerZ_Main.h"
#include "Zirer_Base.h"

namespace {

// The dialog opens in the profile mode.
class TVeltZirer4 final : public TQLWindowDriver<velt::zirer::TForm_Main, TZirerBase> {
 public:
  TVeltZirer4() : TQLWindowDriver(velt::zirer::kModeProfil) {}
};

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TZirerBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltZirer4>());
  velt::DeclareProgramModule("Ilvar");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
