/*
 * Collects the names of the files to import and, on BB_OK, turns them into a new terrain. A button
 * that picks a file passes the chosen name through CheckFile and only then stores it in
 * PointsFile, EdgesFile or InterfaceFiles. The table reads its names from InterfaceFiles through
 * OnDataRead, so a change of that list must be followed by UpdateRows. BB_OKClick gives the names
 * to TAtlasImport and hands the resulting document to the main window; ImportDone tells the caller
 * whether that happened.
 */
#include "RiruzZ_Dlg_ImportATLAS.h"

#include "Atlas_Import.h"
#include "FileDialogs.h"
#include "ImportDialogRow.h"
#include "KVMessage.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "RCHooks.h"
#include "Riruz_Base.h"
#include "Riruz_MainWindow.h"
#include "VeltGB.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <filesystem>

namespace {

void ErrorBox(const char* Text) { velt::AppMessage(Text, velt::mkError, velt::mbOK); }

QPushButton* Button(QWidget* Parent, const char* Name, const char* Caption) {
  auto* b = new QPushButton(QString::fromUtf8(Caption), Parent);
  b->setObjectName(QString::fromLatin1(Name));
  return b;
}

// The edit is disabled, so its text changes only from the button handlers, which set it together
// with the stored name.
QLineEdit* FileEdit(QWidget* Parent, const char* Name) {
  auto* e = new QLineEdit(Parent);
  e->setObjectName(QString::fromLatin1(Name));
  e->setEnabled(false);
  return e;
}

}  // namespace

TDlg_TR_ImportATLAS::TDlg_TR_ImportATLAS(ITRMainWindow& Main, QWidget* Parent) : QDialog(Parent), main_(Main) {
  setObjectName(QStringLiteral("TDlg_TR_ImportATLAS"));
  setWindowTitle(QString::fromUtf8("Import dat formátu ATLAS"));
  resize(377, 334);
  auto* layout = new QVBoxLayout(this);
  auto* box = new TVeltGroupBox(QStringLiteral(" Import dat "), this);
  auto* grid = new QGridLayout(box);
  TE_ImportBody = FileEdit(box, "TE_ImportBody");
  TE_ImportHrany = FileEdit(box, "TE_ImportHrany");
  BB_NalistovatBody = Button(box, "BB_NalistovatBody", "&Nalistovat");
  BB_NalistovatHrany = Button(box, "BB_NalistovatHrany", "&Nalistovat");
  grid->addWidget(new QLabel(QString::fromUtf8("Soubor bodů terénu:"), box), 0, 0, 1, 2);
  grid->addWidget(TE_ImportBody, 1, 0);
  grid->addWidget(BB_NalistovatBody, 1, 1);
  grid->addWidget(new QLabel(QString::fromUtf8("Soubor hran terénu:"), box), 2, 0, 1, 2);
  grid->addWidget(TE_ImportHrany, 3, 0);
  grid->addWidget(BB_NalistovatHrany, 3, 1);
  grid->addWidget(new QLabel(QString::fromUtf8("Soubory bodů rozhraní:"), box), 4, 0, 1, 2);
  CG_Vrstvy = new TCellGrid(box);
  CG_Vrstvy->setObjectName(QStringLiteral("CG_Vrstvy"));
  CG_Vrstvy->SetMode(cmListbox);
  CG_Vrstvy->Appereance().SetHeaderRowCount(1);
  CG_Vrstvy->SetScrollbars(ssVertical);
  cell_ = new TEditCell(this);
  TColumn* column = CG_Vrstvy->Columns().Add();
  column->SetCell(cell_);
  column->SetWidth(260);
  column->Header().Row0()->SetCaption(QString::fromUtf8("Jméno souboru rozhraní"));
  CG_Vrstvy->OnDataRead = [this](TCustomCellGrid*, int Row, int, TCell* Cell) {
    // The range is tested while Row is still signed; after the cast a -1 would become a huge
    // index.
    if (Row >= 0 && Row < static_cast<int>(InterfaceFiles.size()))
      static_cast<TEditCell*>(Cell)->SetText(QString::fromStdString(InterfaceFiles[static_cast<std::size_t>(Row)]));
  };
  CG_Vrstvy->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  grid->addWidget(CG_Vrstvy, 5, 0, 3, 1);
  BB_Pridat = Button(box, "BB_Pridat", "&Přidat");
  BB_Vlozit = Button(box, "BB_Vlozit", "&Vložit");
  BB_Odstranit = Button(box, "BB_Odstranit", "&Odstranit");
  grid->addWidget(BB_Pridat, 5, 1);
  grid->addWidget(BB_Vlozit, 6, 1);
  grid->addWidget(BB_Odstranit, 7, 1, Qt::AlignTop);
  layout->addWidget(box);

  // This call fills in the three member pointers, so it must come before the connects that use
  // BB_OK and BB_Storno.
  layout->addLayout(velt::ImportDialogRow(this, CB_CisloBodu, BB_OK, BB_Storno));
  UpdateRows();

  connect(BB_NalistovatBody, &QPushButton::clicked, this, &TDlg_TR_ImportATLAS::BB_NalistovatBodyClick);
  connect(BB_NalistovatHrany, &QPushButton::clicked, this, &TDlg_TR_ImportATLAS::BB_NalistovatHranyClick);
  connect(BB_Pridat, &QPushButton::clicked, this, &TDlg_TR_ImportATLAS::BB_PridatClick);
  connect(BB_Vlozit, &QPushButton::clicked, this, &TDlg_TR_ImportATLAS::BB_VlozitClick);
  connect(BB_Odstranit, &QPushButton::clicked, this, &TDlg_TR_ImportATLAS::BB_OdstranitClick);
  connect(BB_OK, &QPushButton::clicked, this, &TDlg_TR_ImportATLAS::BB_OKClick);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
}

bool TDlg_TR_ImportATLAS::CheckFile(const std::string& Name, bool TerrainTest) const {
  // With the error code is_regular_file returns false instead of throwing, so a path that cannot
  // be queried is reported as missing, and so is a directory.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(Name, ec)) {
    ErrorBox("Zadaný soubor neexistuje!");
    return false;
  }
  if (std::find(InterfaceFiles.begin(), InterfaceFiles.end(), Name) != InterfaceFiles.end()) {
    ErrorBox("Zadaný soubor již existuje v seznamu rozhraní!");
    return false;
  }
  // BB_NalistovatBodyClick passes false, so picking the current points file again is accepted;
  // adding it as an interface is refused here.
  if (TerrainTest && Name == PointsFile) {
    ErrorBox("Zadaný soubor je označen jako terén modelu");
    return false;
  }
  return true;
}

std::string TDlg_TR_ImportATLAS::ChoosePointsFile() {
  velt::TFileDialog dialog;
  dialog.Filter = "Soubor bodů systému Atlas (*.pbd)|*.pbd";
  dialog.DefaultExt = "pbd";
  return dialog.Execute(this) ? dialog.FileName : std::string();
}

void TDlg_TR_ImportATLAS::UpdateRows() { CG_Vrstvy->Rows().SetCount(static_cast<std::int32_t>(InterfaceFiles.size())); }

void TDlg_TR_ImportATLAS::BB_NalistovatBodyClick() {
  const std::string name = ChoosePointsFile();
  // A cancelled dialog leaves quietly, since the empty name is tested before CheckFile could show
  // its message. A refused name keeps the previous points file.
  if (name.empty() || !CheckFile(name, false)) return;
  PointsFile = name;
  TE_ImportBody->setText(QString::fromStdString(name));
  // No handler clears PointsFile again, so the button can stay enabled from here on.
  BB_OK->setEnabled(true);
}

void TDlg_TR_ImportATLAS::BB_NalistovatHranyClick() {
  velt::TFileDialog dialog;
  dialog.Filter = "Soubor hran systému Atlas (*.psp)|*.psp";
  dialog.DefaultExt = "psp";
  if (!dialog.Execute(this) || !CheckFile(dialog.FileName, false)) return;
  EdgesFile = dialog.FileName;
  TE_ImportHrany->setText(QString::fromStdString(EdgesFile));
}

void TDlg_TR_ImportATLAS::BB_PridatClick() {
  const std::string name = ChoosePointsFile();
  if (name.empty() || !CheckFile(name, true)) return;
  InterfaceFiles.push_back(name);
  UpdateRows();
}

void TDlg_TR_ImportATLAS::BB_VlozitClick() {
  const std::string name = ChoosePointsFile();
  if (name.empty() || !CheckFile(name, true)) return;
  // The new file goes before the focused row: with files A, B, C and row 1 the list becomes A,
  // new, B, C. A row of -1 is clamped to 0, and in an empty list both bounds are 0, which inserts
  // at the beginning.
  const int row = std::clamp(CG_Vrstvy->Cells()->FocusedRow(), 0, static_cast<int>(InterfaceFiles.size()));
  InterfaceFiles.insert(InterfaceFiles.begin() + row, name);
  UpdateRows();
}

void TDlg_TR_ImportATLAS::BB_OdstranitClick() {
  const int row = CG_Vrstvy->Cells()->FocusedRow();
  // Tested before the question, so an empty list asks nothing and the erase below gets a valid
  // position.
  if (row < 0 || row >= static_cast<int>(InterfaceFiles.size())) return;
  if (velt::AppMessage("Opravdu chcete odstranit označené rozhraní ze seznamu?", velt::mkConfirmation,
                       velt::mbYesNo) != velt::mrYes)
    return;
  InterfaceFiles.erase(InterfaceFiles.begin() + row);
  UpdateRows();
}

void TDlg_TR_ImportATLAS::BB_OKClick() {
  ImportDone = false;
  std::unique_ptr<TTRData> data;
  BeginBusyCursor();
  try {
    // Built inside the try, so that an exception from the constructor is reported like one from
    // Execute; either way data stays null.
    TAtlasImport import(PointsFile, CB_CisloBodu->isChecked(), InterfaceFiles, EdgesFile);
    data = import.Execute();
  } catch (const std::exception& e) {
    // A file that cannot be opened or loaded: the same report as a reading error.
    velt::AppMessage(std::string(e.what()) + "\r\n Nelze pokračovat v importu dat, původní data jsou zachována.",
                     velt::mkError, velt::mbOK);
  }
  EndBusyCursor();
  // The new document reaches the main window only here; after an exception this is skipped and
  // ImportDone stays false.
  if (data) {
    velt::TakeOverImportedTerrain(main_, std::move(data));
    ImportDone = true;
  }
  done(QDialog::Accepted);
}

bool ImportAtlasData(ITRMainWindow& Main, QWidget* Parent) {
  TDlg_TR_ImportATLAS dialog(Main, Parent);
  // BB_OKClick closes with Accepted after a failed import too, so the result alone does not prove
  // that a terrain was taken over.
  return dialog.exec() == QDialog::Accepted && dialog.ImportDone;
}
