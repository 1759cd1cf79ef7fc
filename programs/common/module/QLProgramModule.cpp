// The module of a program that has no module source of its own yet: it declares the program's
// row of the program table (VELT_PROGRAM_NAME, the launcher's name).

#include "ProgramModule.h"
#include "QLPrograms.h"

namespace {

void DeclareModule() { velt::DeclareProgramModule(VELT_PROGRAM_NAME); }

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
