// The finite-element program's module: its row of the program table, with the program's own
// document and main window in place of the table's stand-ins, and the driver that runs the window
// on its own or as a dialog of another program.

#include "BrenzoZ_Main.h"
#include "Brenzo_Base.h"
#include "FClasses.h"
#include "ProgramModule.h"
#include "QLPrograms.h"
#include "QL_Driver.h"

namespace {

// The dialog opens in the interface mode.
class TVeltBrenzo4 final : public TQLWindowDriver<velt::brenzo::TForm_Main, TBrenzoBase> {
 public:
  TVeltBrenzo4() : TQLWindowDriver(velt::brenzo::kModeRozhrani) {}
  // The finite-element edition's files.
  velt::HRESULT Initialize() override {
    velt::FileType = 1;
    return TQLDriver::Initialize();
  }
  velt::HRESULT InitializeDialog() override {
    velt::FileType = 1;
    return TQLDriver::InitializeDialog();
  }
};

void DeclareModule() {
  // The document and its stages read files of this program as the finite-element program's.
  ProgramVariant = 1;
  // Registered before the table's documents, so that the program's own class wins by its name.
  velt::UseProgramDocumentClass(TBrenzoBase::StaticClass());
  velt::UseProgramDriver(velt::DriverCreator<TVeltBrenzo4>());
  velt::DeclareProgramModule("Osmir");
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
