// The beam-on-subsoil program's module: its row of the program table, with the program's own
// document and main window, and the driver that runs the window on its own or as a dialog of
// another program.

#include "DediraZ_Main.h"
#include "Dedira_Base.h"
#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_Driver.h"

namespace {

// The dialog opens in the mode its row names: the interface mode.
class TVeltDedira4 final : public TQLWindowDriver<velt::dedira::TForm_Main, TDediraBase> {
 public:
  TVeltDedira4() : TQLWindowDriver(velt::dedira::kModeRozhrani) {}
};

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TDediraBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltDedira4>());
  velt::DeclareProgramModule("Vandor");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
