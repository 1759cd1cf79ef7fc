// The prefabricated-wall program's module: its row of the program table, with the program's own
// document and main window, and the driver that runs the window on its own or as a dialog of
// another program.

#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_Driver.h"
#include "VAdaZ_Main.h"
#include "VAda_Base.h"

namespace {

// The dialog opens in the profile mode.
class TVeltVAda4 final : public TQLWindowDriver<velt::vada::TForm_Main, TPZedBase> {
 public:
  TVeltVAda4() : TQLWindowDriver(velt::walls::kModeProfil) {}
};

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TPZedBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltVAda4>());
  velt::DeclareProgramModule("Ekvor");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
