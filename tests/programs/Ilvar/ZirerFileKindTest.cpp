// The data file the earth-pressure program's file side knows, as ProgramFileKind makes it from the
// program's title and extensions, against the dialogs' texts written out in full.

#include "ProgramFileKind.h"
#include "Zirer_Base.h"

#include <gtest/gtest.h>

namespace {

using namespace velt;

TEST(ProgramFileKind, OpenDialogListsTheDataFileAndOldDataTheSaveDialogTheDataFile) {
  const TFileSideKind kind = ProgramFileKind(0x10000003, 1, TZirerBase::StaticClass(), "Zirer", "qtl", ".QE3",
                                             "QEL_Zirer", "IlvarDos", "ZirerZ_Main");
  EXPECT_EQ(kind.KindId, 0x10000003);
  EXPECT_EQ(kind.Version, 1);
  EXPECT_EQ(kind.DocumentClass, TZirerBase::StaticClass());
  EXPECT_EQ(kind.Extension, "qtl");
  EXPECT_EQ(kind.OldExtension, ".QE3");
  EXPECT_EQ(kind.OpenFilter, "Soubory QEL Zirer (*.qtl)|*.qtl|Soubory QEL Dos (*.qe3)|*.qe3");
  EXPECT_EQ(kind.SaveFilter, "Soubory QEL Zirer (*.qtl)|*.qtl");
  EXPECT_EQ(kind.AppName, "QEL_Zirer");
  EXPECT_EQ(kind.Converter, "IlvarDos");
  EXPECT_EQ(kind.Unit, "ZirerZ_Main");
  EXPECT_EQ(kind.ImportError, 2);
  EXPECT_EQ(kind.DialogCaption, "");
}

// A title with diacritics stays as it is; a program without old data lists its data file alone.
TEST(ProgramFileKind, TitleKeptAsWrittenAndNoOldDataListsTheDataFileAlone) {
  const TFileSideKind sheeting = ProgramFileKind(0x10000007, 1, TZirerBase::StaticClass(), "Pažení návrh", "qp1",
                                                 ".QE7", "QEL_Zar1", "WermitDos", "Zar1Z_Main");
  EXPECT_EQ(sheeting.OpenFilter, "Soubory QEL Pažení návrh (*.qp1)|*.qp1|Soubory QEL Dos (*.qe7)|*.qe7");
  EXPECT_EQ(sheeting.SaveFilter, "Soubory QEL Pažení návrh (*.qp1)|*.qp1");
  const TFileSideKind plain = ProgramFileKind(0x1000000F, 1, TZirerBase::StaticClass(), "Dadov", "qvy", "",
                                              "QEL_Rodid", "", "RodidZ_Main", 3);
  EXPECT_EQ(plain.OpenFilter, "Soubory QEL Dadov (*.qvy)|*.qvy");
  EXPECT_EQ(plain.SaveFilter, plain.OpenFilter);
  EXPECT_EQ(plain.OldExtension, "");
  EXPECT_EQ(plain.Converter, "");
  EXPECT_EQ(plain.ImportError, 3);
}

}  // namespace
