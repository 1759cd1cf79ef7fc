// The terrain program's module: its row of the program table with the program's own driver.

#include "ProgramModule.h"
#include "QLZ_NastaveniKresby.h"
#include "QLPrograms.h"
#include "Riruz_Driver.h"

namespace {

class TVeltRiruz4 final : public velt::riruz::TRiruzDriver {};

void DeclareModule() {
  // The terrain's common drawing settings carry its own colours in the desktop chunk.
  TNastaveniCommon::UseTerrainLayout(true);
  velt::UseProgramDriver(velt::DriverCreator<TVeltRiruz4>());
  velt::DeclareProgramModule("Rudok");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
