// The sheeting-check program's module: its row of the program table, with the program's own
// document and main window, and the driver that runs the window on its own or as a dialog of
// another program.

#include "Dud2Z_Main.h"
#include "Dud2_Base.h"
#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_Driver.h"

namespace {

// The dialog opens in the profile mode; the dialog operations are those of the older build.
class TVeltPaz24 final : public TQLWindowDriver<velt::selvan::TForm_Main, TDud2Base> {
 public:
  TVeltPaz24() : TQLWindowDriver(velt::selvan::kModeProfil) { UseOlderBuild(); }
};

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TDud2Base::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltPaz24>());
  velt::DeclareProgramModule("Selvan");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
