// The zaruro-wall program's module: its row of the program table, with the program's own
// document and main window, and the driver that runs the window on its own or as a dialog of
// another program.

#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_Driver.h"
#include "ZaruroZ_Main.h"
#include "Zaruro_Base.h"

namespace {

// The dialog opens in the profile mode.
class TVeltZaruro4 final : public TQLWindowDriver<velt::zaruro::TForm_Main, TZaruroBase> {
 public:
  TVeltZaruro4() : TQLWindowDriver(velt::walls::kModeProfil) {}
};

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TZaruroBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltZaruro4>());
  velt::DeclareProgramModule("Dunmar");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
