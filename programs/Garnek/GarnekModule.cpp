// The settlement program's module: its row of the program table, with the program's own document
// and main window, and the driver that runs the window on its own or as a dialog of another
// program.

#include "DeviruZ_Main.h"
#include "Deviru_Base.h"
#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_Driver.h"

namespace {

// The dialog opens in the interface mode.
class TVeltDeviru4 final : public TQLWindowDriver<velt::deviru::TForm_Main, TDeviruBase> {
 public:
  TVeltDeviru4() : TQLWindowDriver(velt::deviru::kModeRozhrani) {}
};

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TDeviruBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltDeviru4>());
  velt::DeclareProgramModule("Garnek");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
