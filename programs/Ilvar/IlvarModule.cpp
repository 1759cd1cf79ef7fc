// The earth-pressure program's module: its version entries and its driver class.

#include "ProgramModule.h"

namespace {

class TVeltZirer4 final : public velt::TPlainProgramDriver {};

void DeclareModule() {
  velt::SetModuleVersionInfo({"VELT", "Zirer", "VELT Zirer", "1.0.0.0"});
  new velt::TVeltDriverFactory(velt::DriverCreator<TVeltZirer4>(), "TVeltZirer4",
                               velt::com::MakeGuid("{FDD6D0AB-098E-11D3-AC84-004F4C05DC50}"));
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
