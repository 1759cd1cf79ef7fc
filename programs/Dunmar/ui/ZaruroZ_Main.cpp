/*
 * Describes the program to the shared wall window: the constructor passes the filled kind to the
 * base class, which does the rest.
 */
#include "ZaruroZ_Main.h"

#include "FClasses.h"
#include "ProgramFileKind.h"
#include "Zaruro_ToStab.h"

namespace velt::zaruro {

namespace {

walls::TWallProgramKind ZaruroKind() {
  walls::TWallProgramKind kind;
  kind.File = ProgramFileKind(kZaruroFileKind, kZaruroFileVersion, TZaruroBase::StaticClass(),
                              "qga", "", kZaruroAppName, "", "ZaruroZ_Main");
  kind.MenuBarName = "MM_Zaruro";
  kind.AboutName = "MI_Napoveda_OZaruro";
  kind.SoilSet = 0x0F00539F;
  kind.DesignHeight = 180;
  // Each call creates a fresh wall owned by the caller.
  kind.NewDocument = [] { return std::make_unique<TZaruroBase>(); };
  // The program has no old data to import.
  kind.ReadConverted = [](const std::string&) -> std::unique_ptr<TTLWallBase> { return nullptr; };
  // Puts the materials mode before the shape mode, so that materials exist when blocks are
  // entered.
  kind.MaterialFirst = true;
  kind.StabilityBuilder = BuildZaruroStabilityTask;
  return kind;
}

}  // namespace

TForm_Main::TForm_Main(QWidget* Parent) : TBlockWallWindow(ZaruroKind(), Parent) {}

}  // namespace velt::zaruro
