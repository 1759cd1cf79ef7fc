// The gravity-wall program's module: its row of the program table, with the program's own
// document and main window, and the driver that runs the window on its own or as a dialog of
// another program.

#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_Driver.h"
#include "RIvoZ_Main.h"
#include "RIvo_Base.h"

namespace {

// The dialog opens in the profile mode.
class TVeltRIvo4 final : public TQLWindowDriver<velt::rivo::TForm_Main, TTZedBase> {
 public:
  TVeltRIvo4() : TQLWindowDriver(velt::walls::kModeProfil) {}
};

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TTZedBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltRIvo4>());
  velt::DeclareProgramModule("Belmor");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
