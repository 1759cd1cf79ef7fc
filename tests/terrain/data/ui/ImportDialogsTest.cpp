// The two import dialogs driven as a user would: files chosen through the file dialog, options
// set, Import pressed; the main window's documents change only after a complete reading.

#include "FileDialogs.h"
#include "ImportTestSupport.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RiruzZ_Dlg_ImportASCII.h"
#include "RiruzZ_Dlg_ImportATLAS.h"
#include "VeltGB.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class ImportDialogs : public ImportTest {
 protected:
  void TearDown() override {
    velt::SetFileDialogAnswerer(nullptr);
    ImportTest::TearDown();
  }
  // The next file dialogs answer these names in turn.
  void Choose(std::vector<std::string> Names) {
    names_ = std::move(Names);
    velt::SetFileDialogAnswerer([this](velt::TFileDialog& d) {
      filters_.push_back(d.Filter);
      if (names_.empty()) return false;
      d.FileName = names_.front();
      names_.erase(names_.begin());
      return true;
    });
  }
  std::vector<std::string> names_, filters_;
};

TEST_F(ImportDialogs, TextImportStaysOpenOnAnErrorAndReplacesTheDocumentsOnSuccess) {
  TPlainMainWindow w;
  w.HoldPreviousDocuments();
  TTRData* previous = w.Terrain.get();
  TTR_Dlg_ImportASCII dialog(w);
  EXPECT_FALSE(dialog.BB_OK->isEnabled());
  EXPECT_TRUE(dialog.CB_CisloBodu->isChecked());
  EXPECT_DOUBLE_EQ(dialog.FE_X_nasobek->Value(), 1.0);

  Choose({Write("p.txt", "P1 100 200 5\r\nP2 100\r\n")});
  dialog.B_OtevritClick();
  EXPECT_EQ(filters_, std::vector<std::string>{"ASCII formát (*.*)|*.*"});
  EXPECT_TRUE(dialog.BB_OK->isEnabled());
  EXPECT_EQ(dialog.TE_ImportFajl->text().toStdString(), dialog.FileName);
  dialog.BB_OK->click();
  EXPECT_EQ(Texts(), std::vector<std::string>{"Chyba importu - řádek číslo 2: Počet souřadnic na řádku: 1 ze tří."});
  EXPECT_FALSE(dialog.ImportDone);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(w.Terrain.get(), previous);
  EXPECT_EQ(w.FileName, "stary.ter");
  dialog.done(QDialog::Accepted);  // OK cannot close it before an import
  EXPECT_EQ(dialog.result(), QDialog::Rejected);

  Choose({Write("q.txt", "100 200 5\r\n")});
  dialog.B_OtevritClick();
  dialog.CB_CisloBodu->click();
  dialog.FRGB_Typ->SetItemIndex(1);
  dialog.FRGB_TypClick();
  dialog.FE_Z_nasobek->SetValue(-0.5);
  dialog.BB_OK->click();
  EXPECT_TRUE(dialog.ImportDone);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_TRUE(w.Terrain);
  EXPECT_NE(w.Terrain.get(), previous);
  const TXYZPt& p = PointAt(*w.Terrain->Body, 1)->Bod;
  EXPECT_DOUBLE_EQ(p.X, 200);
  EXPECT_DOUBLE_EQ(p.Y, 100);
  EXPECT_DOUBLE_EQ(p.Z, -2.5);
  EXPECT_EQ(w.FileName, "");
  EXPECT_FALSE(w.Generated);
}

TEST_F(ImportDialogs, EngineImportChecksTheChosenFilesAndKeepsTheDocumentsWhenTheReadingFails) {
  TPlainMainWindow w;
  w.HoldPreviousDocuments();
  TTRData* previous = w.Terrain.get();
  TDlg_TR_ImportATLAS dialog(w);
  EXPECT_FALSE(dialog.BB_OK->isEnabled());
  const std::string pts = Write("t.pbd", "A 0 0 10\r\nB 10 10 x\r\n");
  const std::string i1 = Write("i1.pbd", "0 0 8\r\n");
  Choose({(dir_ / "none.pbd").string(), pts, pts, i1, i1});
  dialog.BB_NalistovatBodyClick();  // does not exist
  dialog.BB_NalistovatBodyClick();
  dialog.BB_PridatClick();  // the points file is no interface
  dialog.BB_PridatClick();
  dialog.BB_VlozitClick();  // already listed
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Zadaný soubor neexistuje!", "Zadaný soubor je označen jako terén modelu",
                                               "Zadaný soubor již existuje v seznamu rozhraní!"}));
  EXPECT_EQ(filters_.front(), "Soubor bodů systému Atlas (*.pbd)|*.pbd");
  EXPECT_EQ(dialog.PointsFile, pts);
  EXPECT_EQ(dialog.InterfaceFiles, std::vector<std::string>{i1});
  EXPECT_TRUE(dialog.BB_OK->isEnabled());

  shown_.clear();
  dialog.BB_OK->click();
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_NE(shown_[0].text.find("Stav: Špatný desetinný formát"), std::string::npos);
  EXPECT_FALSE(dialog.ImportDone);
  EXPECT_EQ(w.Terrain.get(), previous);
  EXPECT_EQ(w.FileName, "stary.ter");

  // Removing the interface asks first; a corrected points file is then imported.
  shown_.clear();
  dialog.CG_Vrstvy->Cells()->SetFocusedRow(0);
  dialog.BB_OdstranitClick();
  EXPECT_EQ(Texts(), std::vector<std::string>{"Opravdu chcete odstranit označené rozhraní ze seznamu?"});
  EXPECT_TRUE(dialog.InterfaceFiles.empty());
  Write("t.pbd", "A 0 0 10\r\nB 10 10 12\r\n");
  dialog.BB_OK->click();
  EXPECT_TRUE(dialog.ImportDone);
  ASSERT_NE(w.Terrain.get(), previous);
  EXPECT_GE(w.Terrain->Body->GetCount(), 2);
  EXPECT_DOUBLE_EQ(w.Config->Vrstevnice->Krok, 0.1);  // (12 - 10) / 20
}

}  // namespace
