// The soil-nailing program's module: its row of the program table, with the program's own
// document and main window, and the driver that runs the window on its own or as a dialog of
// another program.

#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_Driver.h"
#include "VoviZ_Main.h"
#include "Vovi_Base.h"

namespace {

// The dialog opens in the profile mode.
class TVeltVovi4 final : public TQLWindowDriver<velt::vovi::TForm_Main, TVoviBase> {
 public:
  TVeltVovi4() : TQLWindowDriver(velt::vovi::kModeProfil) {}
};

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TVoviBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltVovi4>());
  velt::DeclareProgramModule("Ulvek");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
