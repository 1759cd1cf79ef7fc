/*
 * Describes the block wall program to the shared wall window and adds one condition to its mode
 * switching, which keeps the joint design closed for walls without a joint.
 */
#include "VAdaZ_Main.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "ProgramFileKind.h"
#include "VAda_ToStab.h"

namespace velt::vada {

namespace {

walls::TWallProgramKind VAdaKind() {
  walls::TWallProgramKind kind;
  kind.File = ProgramFileKind(kVAdaFileKind, kVAdaFileVersion, TPZedBase::StaticClass(),
                              "qpz", "", kVAdaAppName, "", "VAdaZ_Main");
  kind.MenuBarName = "MM_VAda";
  kind.AboutName = "MI_Napoveda_OVAda";
  kind.SoilSet = 0x0F00539F;
  kind.DesignHeight = 180;
  kind.NewDocument = [] { return std::make_unique<TPZedBase>(); };
  // The program has no old data to import.
  kind.ReadConverted = [](const std::string&) -> std::unique_ptr<TTLWallBase> { return nullptr; };
  kind.HasMaterial = false;
  kind.StabilityBuilder = VAdaTaskBuilder;
  return kind;
}

}  // namespace

TForm_Main::TForm_Main(QWidget* Parent) : TBlockWallWindow(VAdaKind(), Parent) {}

bool TForm_Main::CanEnterMode(std::int32_t Mode) {
  // The inherited check goes first, so its refusal is final and no message about blocks follows
  // it.
  if (!TForm_WallMain::CanEnterMode(Mode)) return false;
  // Without a document the count is not tested here; with one block there is no joint.
  if (Mode == walls::kModeDimenzace && GetDocument() && GetDocument()->GetBloky().GetCount() < 2) {
    AppMessageDlg(kVAdaTooFewBlocks, mkError, mbOK, 0, -1);
    return false;
  }
  return true;
}

}  // namespace velt::vada
