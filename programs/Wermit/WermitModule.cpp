// The sheeting-design program's module: its row of the program table with the program's own
// document; the table's driver runs it.

#include "ProgramModule.h"
#include "QLPrograms.h"
#include "Zar1_Base.h"

namespace {

void DeclareModule() {
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TZar1Base::StaticClass());
  velt::DeclareProgramModule("Wermit");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
