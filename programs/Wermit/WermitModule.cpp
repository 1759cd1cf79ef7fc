// The sheeting-design program's module: its row of the program table, with the program's own
// document and main window, and the driver that runs the window on its own or as a dialog of
// another program.

#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_Driver.h"
#include "Zar1Z_Main.h"
#include "Zar1_Base.h"

namespace {

// The dialog opens in the profile mode.
class TVeltPaz14 final : public TQLWindowDriver<velt::wermit::TForm_Main, TZar1Base> {
 public:
  TVeltPaz14() : TQLWindowDriver(velt::wermit::kModeProfil) {}
};

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TZar1Base::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltPaz14>());
  velt::DeclareProgramModule("Wermit");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
