// The two import dialogs driven as a user would: files chosen through the file dialog, options
// set, Import pressed; the main window's documents change only after a complete reading.

#include "FileDialogs.h"
#include "ImportTestSupport.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RiruzZ_Dlg_ImportASCII.h"
#include "RiruzZ_Dlg_ImportATLAS.h"
#include "TypedRange.h"
#include "VeltGB.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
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

using velt::test::TypeOver;

// A scale of 0 would put every point of the file on one line, and one beyond ±1 is no scale of
// this import: each is refused as its edit is left, naming its axis, and the edit shows again the
// scale in use; one typed and not left is refused by Import, which then reads nothing. -1 and 1,
// the range's own bounds, are scales.
TEST_F(ImportDialogs, AScaleOfZeroOrBeyondOneIsRefusedNamingItsAxis) {
  TPlainMainWindow w;
  w.HoldPreviousDocuments();
  TTRData* previous = w.Terrain.get();
  TTR_Dlg_ImportASCII dialog(w);
  dialog.show();
  const std::string range = ": Hodnota musí být v rozsahu <-1.000, 0), (0, 1.000>.";
  const struct {
    TFloatEdit* edit;
    const char* text;
    const char* caption;
  } cases[] = {{dialog.FE_X_nasobek, "0", "Měřítko X"},      {dialog.FE_X_nasobek, "1e90", "Měřítko X"},
               {dialog.FE_Y_nasobek, "-1.001", "Měřítko Y"}, {dialog.FE_Z_nasobek, "0.0001", "Měřítko Z"},
               {dialog.FE_Z_nasobek, "-0", "Měřítko Z"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    shown_.clear();
    TypeOver(c.edit, QString::fromLatin1(c.text));
    EXPECT_EQ(Texts(), std::vector<std::string>{c.caption + range});
    EXPECT_EQ(c.edit->text(), QStringLiteral("1.000"));
  }

  Choose({Write("p.txt", "P1 100 200 5\r\nP2 101 200 5\r\n")});
  dialog.B_OtevritClick();
  shown_.clear();
  dialog.FE_X_nasobek->setText(QStringLiteral("0"));
  dialog.BB_OK->click();
  EXPECT_EQ(Texts(), std::vector<std::string>{"Měřítko X" + range});
  EXPECT_FALSE(dialog.ImportDone);
  EXPECT_EQ(w.Terrain.get(), previous);

  shown_.clear();
  dialog.FE_X_nasobek->setText(QStringLiteral("-1"));
  dialog.FE_Y_nasobek->setText(QStringLiteral("1"));
  dialog.BB_OK->click();
  EXPECT_TRUE(Texts().empty()) << Texts().front();
  ASSERT_TRUE(dialog.ImportDone);
  EXPECT_DOUBLE_EQ(PointAt(*w.Terrain->Body, 2)->Bod.X, -101);
  EXPECT_DOUBLE_EQ(PointAt(*w.Terrain->Body, 2)->Bod.Y, 200);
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
