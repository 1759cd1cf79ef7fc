// The bridge-abutment program's module: its row of the program table, with the program's own
// document in place of the table's stand-in, and the road-bridge concrete checks registered.

#include "ProgramModule.h"
#include "QLPrograms.h"
#include "Ql_Beton_IRC.h"
#include "Viziv_Base.h"

namespace {

void DeclareModule() {
  RegisterBetonIrc();
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TVizivBase::StaticClass());
  velt::DeclareProgramModule("Yselt");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
