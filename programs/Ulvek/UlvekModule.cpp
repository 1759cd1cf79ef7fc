// The soil-nailing program's module: its row of the program table with the program's own
// document; the table's driver runs it.

#include "ProgramModule.h"
#include "QLPrograms.h"
#include "Vovi_Base.h"

namespace {

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TVoviBase::StaticClass());
  velt::DeclareProgramModule("Ulvek");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
