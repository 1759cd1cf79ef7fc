// The bridge-abutment program's module: its row of the program table, with the program's own
// document and main window, the driver that runs the window on its own or as a dialog of another
// program, and the road-bridge concrete checks registered.

#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_Driver.h"
#include "Ql_Beton_IRC.h"
#include "Viziv_Base.h"
#include "VizivZ_Main.h"

namespace {

// The dialog opens in the profile mode.
class TVeltViziv4 final : public TQLWindowDriver<velt::viziv::TForm_Main, TVizivBase> {
 public:
  TVeltViziv4() : TQLWindowDriver(velt::walls::kModeProfil) {}
};

void DeclareModule() {
  RegisterBetonIrc();
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TVizivBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltViziv4>());
  velt::DeclareProgramModule("Yselt");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
