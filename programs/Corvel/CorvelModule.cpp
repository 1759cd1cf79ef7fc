// The cantilever-wall program's module: its row of the program table, with the program's own
// document and main window, and the driver that runs the window on its own or as a dialog of
// another program.

#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_Driver.h"
#include "DUvuZ_Main.h"
#include "DUvu_Base.h"

namespace {

// The dialog opens in the profile mode.
class TVeltDUvu4 final : public TQLWindowDriver<velt::duvu::TForm_Main, TUZedBase> {
 public:
  TVeltDUvu4() : TQLWindowDriver(velt::walls::kModeProfil) {}
};

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TUZedBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltDUvu4>());
  velt::DeclareProgramModule("Corvel");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
