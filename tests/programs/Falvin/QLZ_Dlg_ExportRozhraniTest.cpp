/*
 * Drives the interface export dialog through its real widgets and checks what it shows, writes and
 * deletes. A fixture builds a three-stage document and a temporary folder of its own, then binds a
 * dialog subclass to both. That subclass answers the folder browser from a preset string and keeps
 * the preview's text, while a message recorder stands in for the user at message boxes. The tests
 * click buttons in sequence and compare the recorded messages, the preview and the folder's
 * contents. The last test also runs the modal entry point, closing it from a timer.
 */
#include "QLZ_Dlg_ExportRozhrani.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "RCEdits.h"
#include "ReportUi.h"
#include "StabTestSupport.h"
#include "Stab_ExportRozhrani.h"
#include "VeltVystup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

using namespace stabtest;
namespace fs = std::filesystem;

namespace {

// The dialog with its folder browser and preview answered in-process.
class TestDialog : public TQLZ_Dlg_ExportRozhrani {
 public:
  QString Browsed;  // empty: the browser is cancelled
  std::string PreviewTitle;
  std::string PreviewText;

 protected:
  // Chosen is written even on a cancel, so the false result is what tells the caller to ignore it.
  bool BrowsePath(const QString&, QString& Chosen) override {
    Chosen = Browsed;
    return !Browsed.isEmpty();
  }
  void ShowPreview(velt::report::IVeltVystupPreview* Preview, const std::string& Title) override {
    PreviewTitle = Title;
    // The text is copied out here because the document pointer is released when the function
    // returns.
    velt::com::ComPtr<velt::report::IVeltVystup> document;
    Preview->GetVystup(document.Put());
    document->GetText(&PreviewText);
  }
};

// Records message boxes as pairs of kind and text, in order, and answers with the default button.
// The answerer captures this, so the destructor must remove it or a later box would write into a
// dead object. Keep one alive at a time: a second would replace the first's answerer, and its end
// would leave none.
struct Messages {
  std::vector<std::pair<int, std::string>> Shown;
  Messages() {
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& R) {
      Shown.emplace_back(R.kind, R.text);
      return velt::DefaultMessageResult(R.buttons);
    });
  }
  ~Messages() { velt::SetMessageBoxAnswerer(nullptr); }
};

class ExportRozhraniDialog : public testing::Test {
 protected:
  void SetUp() override {
    velt::report::RegisterReportUiClasses();
    // Process id and test name keep tests running in parallel out of each other's files.
    folder = fs::temp_directory_path() / ("stabexp-dlg-" + std::to_string(::getpid()) + "-" +
                                          testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears leftovers of an earlier run that ended before TearDown and had the same process id.
    fs::remove_all(folder);
    fs::create_directories(folder);

    doc = Document(0, 20);
    TQLZemina* clay = AddSoil(*doc, 20, 10, 19, 20);
    AddInterface(*doc, {{0, 0}, {20, 0}}, clay);
    // No soil is given here, which the overall output later prints as "Z0 (nepřiřazena)".
    AddInterface(*doc, {{0, -4}, {20, -4}}, nullptr);
    TStabFaze* second = doc->AddFaze();
    std::string text;
    // The cut's sides slope 1:1 and meet the terrain z = 0 at x = 4 and x = 16. Its bottom at -2
    // stays above the interface at -4, so the stage keeps both interfaces.
    second->SetZarez(Row({{3, 1}, {6, -2}, {14, -2}, {17, 1}}).get(), text);
    second->ZarezChanged();
    doc->AddFaze();

    // Setup has to come first: it fills the path edit with the application's folder, which the
    // next line replaces by the test's.
    dialog.Setup(doc.get());
    dialog.TE_Path->setText(QString::fromStdString(Folder()));
  }
  void TearDown() override { fs::remove_all(folder); }
  std::string Folder() const { return folder.string() + "/"; }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    return names;
  }
  static QStringList ComboItems(const TQLZ_Dlg_ExportRozhrani& Dialog) {
    QStringList items;
    for (int i = 0; i < Dialog.CX_Soubor->count(); ++i) items << Dialog.CX_Soubor->itemText(i);
    return items;
  }

  fs::path folder;
  // Declared before the dialog so that it is destroyed after it; Setup hands the dialog a bare
  // pointer.
  std::unique_ptr<TStabBase> doc;
  TestDialog dialog;
};

TEST_F(ExportRozhraniDialog, SetupFillsFolderFileNamesAndStageGrid) {
  // A new dialog is needed because SetUp has already overwritten the path in the fixture's.
  TestDialog fresh;
  fresh.Setup(doc.get());
  EXPECT_EQ(fresh.windowTitle(), QString::fromUtf8("Export rozhraní"));
  EXPECT_EQ(fresh.TE_Path->text(), QCoreApplication::applicationDirPath() + "/");
  EXPECT_EQ(fresh.TE_NazevSouboru->text(), "Rozhr");
  EXPECT_EQ(ComboItems(fresh), (QStringList{"Rozhr_F1.TXT", "Rozhr_F2.TXT", "Rozhr_F3.TXT"}));
  EXPECT_EQ(fresh.CX_Soubor->currentIndex(), 0);

  // Rows: stage 1 and 3 without embankment and cut, stage 2 with its cut; two interfaces each.
  const char* expected[3][3] = {{"2", "NE", "NE"}, {"2", "NE", "ANO"}, {"2", "NE", "NE"}};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      EXPECT_EQ(fresh.InfoCellText(row, column), expected[row][column]) << row << "," << column;
  // Columns count from 0 to 2, so 3 is the first one out of range.
  EXPECT_THROW(fresh.InfoCellText(0, 3), EVeltException);
}

// A new base name renames the stage files at once; the name cannot carry a folder separator.
TEST_F(ExportRozhraniDialog, BaseNameRenamesTheStageFiles) {
  // Moves off the first item so that the index 0 expected below proves the list was refilled and
  // reset.
  dialog.CX_Soubor->setCurrentIndex(2);
  dialog.TE_NazevSouboru->setText("Profil");
  EXPECT_EQ(ComboItems(dialog), (QStringList{"Profil_F1.TXT", "Profil_F2.TXT", "Profil_F3.TXT"}));
  EXPECT_EQ(dialog.CX_Soubor->currentIndex(), 0);
  dialog.TE_NazevSouboru->setText("../x");
  // Only the slash is dropped; the dots stay, and the name can no longer lead to the parent
  // folder.
  EXPECT_EQ(dialog.TE_NazevSouboru->text(), "..x");
  EXPECT_EQ(ComboItems(dialog).front(), "..x_F1.TXT");
}

TEST_F(ExportRozhraniDialog, OneFileBoxDisablesTheStageFileChoice) {
  EXPECT_TRUE(dialog.CX_Soubor->isEnabled());
  dialog.CB_ExportDoJednoho->click();
  EXPECT_FALSE(dialog.CX_Soubor->isEnabled());
  EXPECT_FALSE(dialog.IL_Soubor->isEnabled());
  dialog.CB_ExportDoJednoho->click();
  EXPECT_TRUE(dialog.CX_Soubor->isEnabled());
  EXPECT_TRUE(dialog.IL_Soubor->isEnabled());
}

// Export, show and delete as the user runs them, each answered by its message.
TEST_F(ExportRozhraniDialog, ExportShowAndDeleteThroughTheButtons) {
  Messages log;
  // Seven clicks give five messages: the successful show and the check box raise none. Deleting
  // comes first, while the folder is empty, and last, when it removes the stage files and the
  // single file together, although the box then selects one file.
  dialog.BitBtn1->click();
  dialog.BB_ZobrazitSoubor->click();
  dialog.BB_Export->click();
  dialog.CX_Soubor->setCurrentIndex(1);
  dialog.BB_ZobrazitSoubor->click();
  dialog.CB_ExportDoJednoho->click();
  dialog.BB_Export->click();
  dialog.BitBtn1->click();
  const std::vector<std::pair<int, std::string>> expected{
      {velt::mkWarning, "Žádný soubor nebyl smazán!"},
      {velt::mkError, "Soubor nebyl nalezen!\r(" + Folder() + "Rozhr_F1.TXT)"},
      {velt::mkInformation, "Export rozhraní uložen do souborů:\r(Rozhr_F1.TXT;Rozhr_F2.TXT;Rozhr_F3.TXT)"},
      {velt::mkInformation, "Export rozhraní uložen do souboru:\r" + Folder() + "Rozhr.TXT"},
      {velt::mkInformation, "Byly smazány následující soubory:\rRozhr_F3.TXT;Rozhr_F2.TXT;Rozhr_F1.TXT;Rozhr.TXT\r"
                            "Cesta: " + Folder()}};
  // Comparing the whole list also checks the order and that no further message appeared.
  EXPECT_EQ(log.Shown, expected);
  EXPECT_TRUE(Files().empty());

  // The shown file is the second stage's, read back from its Windows-1250 bytes.
  EXPECT_EQ(dialog.PreviewTitle, Folder() + "Rozhr_F2.TXT");
  EXPECT_NE(dialog.PreviewText.find("% Soubor: Rozhr_F2.TXT"), std::string::npos);
  EXPECT_NE(dialog.PreviewText.find("% Násep: NE; Zářez: ANO"), std::string::npos);
}

TEST_F(ExportRozhraniDialog, MissingFolderIsReportedAndNothingIsWritten) {
  Messages log;
  const std::string missing = Folder() + "nic/";
  dialog.TE_Path->setText(QString::fromStdString(missing));
  dialog.BB_Export->click();
  ASSERT_EQ(log.Shown.size(), 1u);
  EXPECT_EQ(log.Shown[0], std::make_pair(int(velt::mkError), "Zadaná cesta neexistuje!\r(" + missing + ")"));
  // The listing includes subfolders, so this also shows that the export did not create "nic".
  EXPECT_TRUE(Files().empty());
}

TEST_F(ExportRozhraniDialog, OverallOutputGoesToThePreview) {
  dialog.BB_Preview->click();
  EXPECT_EQ(dialog.PreviewTitle, "Celkový výstup");
  for (const char* line : {"Začátek export rozhraní", " Body zadaného rozhraní č.: 1; zemina: Z1 (soil)",
                           " Body rozhraní č.: 2; zemina: Z0 (nepřiřazena)", "Fáze č.: 3", "Konec export rozhraní"})
    EXPECT_NE(dialog.PreviewText.find(line), std::string::npos) << line;
}

TEST_F(ExportRozhraniDialog, ChangePathTakesAnExistingFolderOnly) {
  Messages log;
  fs::create_directories(folder / "jinde");
  dialog.Browsed = QString::fromStdString((folder / "jinde").string());
  dialog.BB_ChangePath->click();
  // The browser's answer has no trailing slash; the dialog adds it, as file names are appended
  // directly to the path.
  EXPECT_EQ(dialog.TE_Path->text().toStdString(), (folder / "jinde").string() + "/");
  EXPECT_TRUE(log.Shown.empty());

  const QString gone = QString::fromStdString((folder / "pryc").string());
  dialog.Browsed = gone;
  dialog.BB_ChangePath->click();
  // A missing folder leaves the error text in the edit in place of a path.
  EXPECT_EQ(dialog.TE_Path->text(), "\"" + gone + "\" neexistuje.");
  ASSERT_EQ(log.Shown.size(), 1u);
  EXPECT_EQ(log.Shown[0].second, "Cesta \"" + gone.toStdString() + "\" neexistuje.");

  dialog.Browsed.clear();  // cancelled: nothing changes
  dialog.BB_ChangePath->click();
  EXPECT_EQ(dialog.TE_Path->text(), "\"" + gone + "\" neexistuje.");
}

// "Zavři" closes with the Abort result; OK needs valid edits (the base name may not be empty).
TEST_F(ExportRozhraniDialog, CloseAndOkResults) {
  // Nothing reads this log; it answers any box raised by the refused OK without a user.
  Messages log;
  dialog.show();
  dialog.BB_Zavri->click();
  EXPECT_EQ(dialog.result(), velt::mrAbort);

  dialog.show();
  dialog.TE_NazevSouboru->setText("");
  // With an empty name, done returns without closing, so the dialog remains visible for the second
  // try.
  dialog.done(QDialog::Accepted);
  EXPECT_TRUE(dialog.isVisible());
  dialog.TE_NazevSouboru->setText("Rozhr");
  dialog.done(QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  // The modal run closed with "Zavři" answers false.
  QTimer::singleShot(0, [] {
    // The timer is queued before the modal call blocks and fires inside its event loop. Started
    // after it, the click would never come.
    auto* shown = qobject_cast<TQLZ_Dlg_ExportRozhrani*>(QApplication::activeModalWidget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->CX_Soubor->count(), 3);
    shown->BB_Zavri->click();
  });
  EXPECT_FALSE(ExecuteExportRozhrani(doc.get()));
}

}  // namespace
