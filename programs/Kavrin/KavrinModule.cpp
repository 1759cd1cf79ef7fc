// The tunnel program's module: its row of the program table, with the tunnel document and the
// finite-element main window in its tunnel edition in place of the table's stand-ins, and the
// driver that runs the window on its own or as a dialog of another program.

#include "Brenzo_Driver.h"
#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "Vozev_Base.h"

namespace {

// The tunnel edition.
class TVeltVozev4 final : public TBrenzoDriver<2, TVozevBase> {};

void DeclareModule() {
  // Files of this program and of the finite-element program are read with tunnel phases.
  ProgramVariant = 2;
  velt::fem::SetTunnelStageClass(TVozevFaze::StaticClass());
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TVozevBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltVozev4>());
  velt::DeclareProgramModule("Kavrin");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
