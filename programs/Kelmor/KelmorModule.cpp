// The micropile program's module: its row of the program table, with the program's own document
// in place of the table's stand-in.

#include "MP_Base.h"
#include "ProgramModule.h"
#include "QLPrograms.h"

namespace {

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TMPBase::StaticClass());
  velt::DeclareProgramModule("Kelmor");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
