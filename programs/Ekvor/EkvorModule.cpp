// The prefabricated-wall program's module: its row of the program table, with the program's own
// document in place of the table's stand-in.

#include "ProgramModule.h"
#include "QLPrograms.h"
#include "VAda_Base.h"

namespace {

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TPZedBase::StaticClass());
  velt::DeclareProgramModule("Ekvor");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
