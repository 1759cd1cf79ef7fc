// The pile program's module: its row of the program table, with the program's own document and
// main window, and the driver that runs the window on its own or as a dialog of another program.

#include "FClasses.h"
#include "Pilota_Base.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_Driver.h"
#include "ZiviraZ_Main.h"

namespace {

// The dialog opens in the profile mode.
class TVeltZivira4 final : public TQLWindowDriver<velt::pilota::TForm_Main, TPilotaBase> {
 public:
  TVeltZivira4() : TQLWindowDriver(velt::pilota::kModeProfil) {}
};

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TPilotaBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltZivira4>());
  velt::DeclareProgramModule("Tormel");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
