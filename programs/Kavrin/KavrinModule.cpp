// The tunnel program's module: its row of the program table, with the tunnel document in place of
// the table's stand-in.

#include "ProgramModule.h"
#include "QLPrograms.h"
#include "Vozev_Base.h"

namespace {

void DeclareModule() {
  // Files of this program and of the finite-element program are read with tunnel phases.
  ProgramVariant = 2;
  velt::fem::SetTunnelStageClass(TVozevFaze::StaticClass());
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TVozevBase::StaticClass());
  velt::DeclareProgramModule("Kavrin");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
