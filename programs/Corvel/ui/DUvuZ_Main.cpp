/*
 * Describes this program to the shared wall window in one record, with its file kind, menu names,
 * design height and two document factories (a new wall, or one imported from converted data), and
 * hands that record to the window's constructor.
 */
#include "DUvuZ_Main.h"

#include "ProgramFileKind.h"
#include "DUvu_Import.h"

namespace velt::duvu {

namespace {

walls::TWallProgramKind DUvuKind() {
  walls::TWallProgramKind kind;
  kind.File = ProgramFileKind(kDUvuFileKind, kDUvuFileVersion, TUZedBase::StaticClass(),
                              "quz", ".QE1", kDUvuAppName, kDUvuConverter, "DUvuZ_Main");
  kind.MenuBarName = "MM_DUvu";
  kind.AboutName = "MI_Napoveda_OUZed";
  kind.SoilSet = 0x0F86539F;
  kind.DesignHeight = 240;
  kind.NewDocument = [] { return std::make_unique<TUZedBase>(); };
  kind.ReadConverted = [](const std::string& Name) -> std::unique_ptr<TTLWallBase> {
    return ImportConvertedDUvuData(Name);
  };
  return kind;
}

}  // namespace

TForm_Main::TForm_Main(QWidget* Parent) : TWallWindow(DUvuKind(), Parent) {}

}  // namespace velt::duvu
