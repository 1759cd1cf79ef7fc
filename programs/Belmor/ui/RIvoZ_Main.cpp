/*
 * Describes the gravity-wall program in one record of file kind, menu names, soil set and
 * factories, and passes it to the shared wall window, which does the rest.
 */
#include "RIvoZ_Main.h"

#include "ProgramFileKind.h"
#include "RIvo_Import.h"

namespace velt::rivo {

namespace {

walls::TWallProgramKind RIvoKind() {
  walls::TWallProgramKind kind;
  kind.File = ProgramFileKind(kRIvoFileKind, kRIvoFileVersion, TTZedBase::StaticClass(),
                              "qtz", ".QE2", kRIvoAppName, kRIvoConverter, "RIvoZ_Main");
  kind.MenuBarName = "MM_RIvo";
  kind.AboutName = "MI_Napoveda_ORIvo";
  kind.SoilSet = 0x0F00539F;
  kind.DesignHeight = 180;
  kind.NewDocument = [] { return std::make_unique<TTZedBase>(); };
  // The explicit return type converts the imported document to the base pointer.
  kind.ReadConverted = [](const std::string& Name) -> std::unique_ptr<TTLWallBase> {
    return ImportConvertedRIvoData(Name);
  };
  return kind;
}

}  // namespace

TForm_Main::TForm_Main(QWidget* Parent) : TWallWindow(RIvoKind(), Parent) {}

}  // namespace velt::rivo
