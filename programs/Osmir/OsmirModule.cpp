// The finite-element program's module: its row of the program table, with the program's own
// document in place of the table's stand-in.

#include "Brenzo_Base.h"
#include "ProgramModule.h"
#include "QLPrograms.h"

namespace {

void DeclareModule() {
  // The document and its stages read files of this program as the finite-element program's.
  ProgramVariant = 1;
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TBrenzoBase::StaticClass());
  velt::DeclareProgramModule("Osmir");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
