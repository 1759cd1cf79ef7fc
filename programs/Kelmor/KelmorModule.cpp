// The micropile program's module: its row of the program table, with the program's own document
// and main window, and the driver that runs the window on its own or as a dialog of another
// program.

#include "FClasses.h"
#include "MPZ_Main.h"
#include "MP_Base.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_Driver.h"

namespace {

// The dialog opens in the profile mode.
class TVeltZurudedoder4 final : public TQLWindowDriver<velt::mp::TForm_Main, TMPBase> {
 public:
  TVeltZurudedoder4() : TQLWindowDriver(velt::mp::kModeProfil) {}
};

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TMPBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltZurudedoder4>());
  velt::DeclareProgramModule("Kelmor");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
