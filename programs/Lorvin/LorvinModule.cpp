// The excavation-settlement program's module: its row of the program table, with the program's
// own document and main window, and the driver that runs the window on its own or as a dialog of
// another program.

#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_Driver.h"
#include "RodidZ_Main.h"
#include "Rodid_Base.h"

namespace {

// The dialog opens in the geometry mode.
class TVeltRodid4 final : public TQLWindowDriver<velt::rodid::TForm_Main, TRodidBase> {
 public:
  TVeltRodid4() : TQLWindowDriver(velt::rodid::kModeGeometrie) {}
};

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TRodidBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltRodid4>());
  velt::DeclareProgramModule("Lorvin");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
