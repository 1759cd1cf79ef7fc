// The cantilever-wall program's module: its row of the program table, with the program's own
// document in place of the table's stand-in.

#include "ProgramModule.h"
#include "QLPrograms.h"
#include "DUvu_Base.h"

namespace {

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TUZedBase::StaticClass());
  velt::DeclareProgramModule("Corvel");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
