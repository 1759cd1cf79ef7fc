// The data file the earth-pressure program's file side knows, as ProgramFileKind makes it from the
// program's extensions and the module's title, against the dialogs' texts written out in full.

#include "KVModuleInfo.h"
#include "ProgramFileKind.h"
#include "Zirer_Base.h"

#include <gtest/gtest.h>

namespace {

using namespace velt;

// The dialogs name the files by the module's title, the name the program's caption shows.
class ProgramFileKindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    before_ = ModuleVersionInfo();
    SetModuleVersionInfo({"VELT", "Ilvar", "VELT Ilvar", "1.0.0.0"});
  }
  void TearDown() override { SetModuleVersionInfo(before_); }
  TModuleVersionInfo before_;
};

TEST_F(ProgramFileKindTest, OpenDialogListsTheDataFileAndOldDataTheSaveDialogTheDataFile) {
  const TFileSideKind kind =
      ProgramFileKind(0x10000003, 1, TZirerBase::StaticClass(), "qtl", ".QE3", "QEL_Zirer", "IlvarDos", "ZirerZ_Main");
  EXPECT_EQ(kind.KindId, 0x10000003);
  EXPECT_EQ(kind.Version, 1);
  EXPECT_EQ(kind.DocumentClass, TZirerBase::StaticClass());
  EXPECT_EQ(kind.Extension, "qtl");
  EXPECT_EQ(kind.OldExtension, ".QE3");
  EXPECT_EQ(kind.OpenFilter, "Soubory QEL Ilvar (*.qtl)|*.qtl|Soubory QEL Dos (*.qe3)|*.qe3");
  EXPECT_EQ(kind.SaveFilter, "Soubory QEL Ilvar (*.qtl)|*.qtl");
  EXPECT_EQ(kind.AppName, "QEL_Zirer");
  EXPECT_EQ(kind.Converter, "IlvarDos");
  EXPECT_EQ(kind.Unit, "ZirerZ_Main");
  EXPECT_EQ(kind.ImportError, 2);
  EXPECT_EQ(kind.DialogCaption, "");
}

// A program without old data lists its data file alone; another module's title names its files.
TEST_F(ProgramFileKindTest, NoOldDataListsTheDataFileAloneUnderTheModulesTitle) {
  SetModuleVersionInfo({"VELT", "Lorvin", "VELT Lorvin", "1.0.0.0"});
  const TFileSideKind plain =
      ProgramFileKind(0x1000000F, 1, TZirerBase::StaticClass(), "qvy", "", "QEL_Rodid", "", "RodidZ_Main", 3);
  EXPECT_EQ(plain.OpenFilter, "Soubory QEL Lorvin (*.qvy)|*.qvy");
  EXPECT_EQ(plain.SaveFilter, plain.OpenFilter);
  EXPECT_EQ(plain.OldExtension, "");
  EXPECT_EQ(plain.Converter, "");
  EXPECT_EQ(plain.ImportError, 3);
}

}  // namespace
