// The finite-element program's module: its row of the program table, with the program's own
// document and main window in place of the table's stand-ins, and the driver that runs the window
// on its own or as a dialog of another program.

#include "Brenzo_Base.h"
#include "Brenzo_Driver.h"
#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"

namespace {

// The finite-element edition.
class TVeltBrenzo4 final : public TBrenzoDriver<1, TBrenzoBase> {};

void DeclareModule() {
  // The document and its stages read files of this program as the finite-element program's.
  ProgramVariant = 1;
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TBrenzoBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltBrenzo4>());
  velt::DeclareProgramModule("Osmir");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
