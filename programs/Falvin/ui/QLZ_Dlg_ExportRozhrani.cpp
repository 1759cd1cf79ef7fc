/*
 * Builds the export window in code and ties its buttons to the engine functions that do the text
 * and file work. The constructor lays out the widgets and connects them, and Setup then hands over
 * the document that the grid callbacks and the buttons read later, so it must run before the
 * window is shown. Folder and base name are read from their edits at each click, so a change takes
 * effect without a separate step. Engine results come back as a message to show or as lines, which
 * go through Preview into a report window.
 */
#include "QLZ_Dlg_ExportRozhrani.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QL_Base_2D.h"
#include "QL_EditLimits.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "Stab_ExportRozhrani.h"
#include "VeltVystup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <exception>

using namespace velt;

namespace {

constexpr const char* kUnit = "QLZ_Dlg_ExportRozhrani";

// Engine texts are UTF-8 std::string; this is the one-way step to Qt's strings.
QString Q(const std::string& Text) { return QString::fromStdString(Text); }

// The parent owns the button. Captions are decoded as UTF-8 because they carry Czech letters, and
// an ampersand in them marks the shortcut key.
QPushButton* Button(QWidget* Parent, const char* Name, const char* Text, int X, int Y, int W) {
  auto* b = new QPushButton(QString::fromUtf8(Text), Parent);
  b->setObjectName(QString::fromLatin1(Name));
  b->setGeometry(X, Y, W, 25);
  return b;
}

// Runs a button's work; an error it raises (a file that cannot be written) is shown, not passed on
// into the event loop.
template <class F>
void Guarded(F&& Work) {
  // Catches only what derives from std::exception; anything else still leaves the slot.
  try {
    Work();
  } catch (const std::exception& e) {
    AppMessage(e.what(), mkError, mbOK);
  }
}

}  // namespace

TQLZ_Dlg_ExportRozhrani::TQLZ_Dlg_ExportRozhrani(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("QLZ_Dlg_ExportRozhrani"));
  setWindowTitle(QString::fromUtf8("Export rozhraní"));
  resize(470, 390);

  auto* pathLabel = new QLabel(QString::fromUtf8("Cesta :"), this);
  pathLabel->setGeometry(10, 12, 110, 17);
  TE_Path = new TTextEdit(this);
  TE_Path->setObjectName(QStringLiteral("TE_Path"));
  TE_Path->setGeometry(120, 10, 230, 21);
  TE_Path->AttrRange()->SetAllowEmpty(false);
  TE_Path->SetMaxLength(0);
  BB_ChangePath = Button(this, "BB_ChangePath", "Změnit cestu", 360, 8, 100);

  auto* nameLabel = new QLabel(QString::fromUtf8("Název souboru :"), this);
  nameLabel->setGeometry(10, 42, 110, 17);
  TE_NazevSouboru = new TTextEdit(this);
  TE_NazevSouboru->setObjectName(QStringLiteral("TE_NazevSouboru"));
  TE_NazevSouboru->setGeometry(120, 40, 150, 21);
  TE_NazevSouboru->AttrRange()->SetAllowEmpty(false);
  // A name, not a path: the files stay in the chosen folder.
  TCharSet chars;
  chars.set();
  chars.reset('/');
  TE_NazevSouboru->SetAllowedChars(chars);
  TE_NazevSouboru->setText(QStringLiteral("Rozhr"));

  CB_ExportDoJednoho = new QCheckBox(QString::fromUtf8("Export do jediného souboru"), this);
  CB_ExportDoJednoho->setObjectName(QStringLiteral("CB_ExportDoJednoho"));
  CB_ExportDoJednoho->setGeometry(120, 68, 250, 20);

  IL_Soubor = new QLabel(QString::fromUtf8("Soubor :"), this);
  IL_Soubor->setObjectName(QStringLiteral("IL_Soubor"));
  IL_Soubor->setGeometry(10, 98, 110, 17);
  CX_Soubor = new QComboBox(this);
  CX_Soubor->setObjectName(QStringLiteral("CX_Soubor"));
  CX_Soubor->setGeometry(120, 95, 230, 23);
  BB_ZobrazitSoubor = Button(this, "BB_ZobrazitSoubor", "Zobraz", 360, 94, 100);

  GB_Info = new QGroupBox(QString::fromUtf8("Informace"), this);
  GB_Info->setObjectName(QStringLiteral("GB_Info"));
  GB_Info->setGeometry(10, 128, 450, 210);
  CG_Info = new TCellGrid(GB_Info);
  CG_Info->setObjectName(QStringLiteral("CG_Info"));
  CG_Info->setGeometry(10, 20, 430, 180);
  // Two header rows, because the first column's caption is split over them.
  CG_Info->Appereance().SetHeaderRowCount(2);
  IC_Pocet = new TIntEditCell(this);
  // Shown only: the number of interfaces of each stage.
  IntegerEntry(IC_Pocet->Data(), AtLeast(0), {.AllowEmpty = true});
  LC_Nasep = new TLabelCell(this);
  LC_Zarez = new TLabelCell(this);
  struct Col {
    TCell* cell;
    const char* head0;
    const char* head1;
  };
  // The order here fixes the column numbers: 0 count, 1 Násep, 2 Zářez. OnDataRead and
  // InfoCellText switch on the same numbers, so a reordered or added column must be changed in all
  // three places.
  for (const Col& c : {Col{IC_Pocet, "Počet", "rozhraní"}, Col{LC_Nasep, "Násep", ""}, Col{LC_Zarez, "Zářez", ""}}) {
    TColumn* column = CG_Info->Columns().Add();
    column->SetCell(c.cell);
    column->SetWidth(90);
    column->Header().Row0()->SetCaption(QString::fromUtf8(c.head0));
    column->Header().Row1()->SetCaption(QString::fromUtf8(c.head1));
  }
  CG_Info->Description().Row0()->SetCaption(QString::fromUtf8("Fáze č."));
  // Grid rows count from 0 and stages from 1, so row 0 is captioned "1".
  CG_Info->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  // No cell can be edited; the grid only reports on the document.
  CG_Info->OnDataEnabled = [](TCustomCellGrid*, int, int) { return false; };
  CG_Info->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // One cell object serves every row of its column, so its text is set anew for the row being
  // asked about. Nothing is cached, and the values come from the document each time.
  CG_Info->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell*) {
    const QString text = InfoCellText(Row, Column);
    if (Column == 0) IC_Pocet->SetText(text);
    else if (Column == 1) LC_Nasep->Caption = text;
    else LC_Zarez->Caption = text;
  };
  CG_Info->SetMode(cmTable);

  BB_Preview = Button(this, "BB_Preview", "&Celkový výstup", 10, 352, 110);
  BB_Export = Button(this, "BB_Export", "&Export", 130, 352, 100);
  BitBtn1 = Button(this, "BitBtn1", "&Smazat soubory", 240, 352, 110);
  BB_Zavri = Button(this, "BB_Zavri", "&Zavři", 360, 352, 100);

  // The connections come after all widgets exist. Had textChanged been connected before the
  // default name was set above, FillFileNames would have run while CX_Soubor was still uncreated.
  connect(BB_ChangePath, &QPushButton::clicked, this, [this] { BB_ChangePathClick(); });
  connect(TE_NazevSouboru, &QLineEdit::textChanged, this, [this] { FillFileNames(); });
  // The clicked signal comes from user action and not from setChecked, so code that changes the
  // box must call CB_ExportDoJednohoClick itself.
  connect(CB_ExportDoJednoho, &QCheckBox::clicked, this, [this] { CB_ExportDoJednohoClick(); });
  connect(BB_ZobrazitSoubor, &QPushButton::clicked, this, [this] { BB_ZobrazitSouborClick(); });
  connect(BB_Preview, &QPushButton::clicked, this, [this] { BB_PreviewClick(); });
  connect(BB_Export, &QPushButton::clicked, this, [this] { BB_ExportClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BB_Zavri, &QPushButton::clicked, this, [this] { done(mrAbort); });
}

// The grid goes first: its cells are children of the dialog and must outlive it.
TQLZ_Dlg_ExportRozhrani::~TQLZ_Dlg_ExportRozhrani() { delete GB_Info; }

// The document is stored first because the row count, the file names and the grid callbacks all
// read it. With nullptr the grid gets no rows and the file list stays empty. The last two calls
// bring the list and its enabled state in line, as no signal has done so yet.
void TQLZ_Dlg_ExportRozhrani::Setup(TQLBase2D* ADocument) {
  Document = ADocument;
  TE_Path->setText(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
  CG_Info->Rows().SetCount(Document ? Document->GetFazeList().GetCount() : 0);
  FillFileNames();
  CB_ExportDoJednohoClick();
}

// Runs on every change of the base name and rebuilds the whole list, so a stage picked earlier
// falls back to the first. With three stages, n runs 1 to 3 and the items get indexes 0 to 2.
void TQLZ_Dlg_ExportRozhrani::FillFileNames() {
  CX_Soubor->clear();
  const std::int32_t count = Document ? Document->GetFazeList().GetCount() : 0;
  for (std::int32_t n = 1; n <= count; ++n) CX_Soubor->addItem(Q(stab::StageFileName(BaseName(), n)));
  if (CX_Soubor->count() > 0) CX_Soubor->setCurrentIndex(0);
}

std::string TQLZ_Dlg_ExportRozhrani::SoilLabel(const TQLZemina* Soil, int Form) const {
  return Document ? stab::SoilLabel(*Document, Soil, Form) : std::string();
}

QString TQLZ_Dlg_ExportRozhrani::InfoCellText(int Row, int Column) const {
  // Checked before the document, so a wrong column raises the error even when there is no
  // document.
  if (Column < 0 || Column > 2) RaiseInternalError(kUnit, 20);
  const std::int32_t stage = Row + 1;
  // A row without a stage gives an empty text: in a document with two stages, row 2 means stage 3
  // and shows nothing.
  if (!Document || stage < 1 || stage > Document->GetFazeList().GetCount()) return {};
  switch (Column) {
    case 0: return QString::number(stab::StageInterfaceCount(*Document, stage));
    case 1: return QString::fromLatin1(stab::StageHasNasep(*Document, stage) ? "ANO" : "NE");
    default: return QString::fromLatin1(stab::StageHasZarez(*Document, stage) ? "ANO" : "NE");
  }
}

std::string TQLZ_Dlg_ExportRozhrani::FolderText() const { return TE_Path->text().toStdString(); }
std::string TQLZ_Dlg_ExportRozhrani::BaseName() const { return TE_NazevSouboru->text().toStdString(); }

void TQLZ_Dlg_ExportRozhrani::BB_ExportClick() {
  if (!Document) return;
  Guarded([&] {
    const stab::ExportMessage m =
        stab::ExportInterfaces(*Document, FolderText(), BaseName(), CB_ExportDoJednoho->isChecked());
    AppMessage(m.Text, m.Kind, mbOK);
  });
}

void TQLZ_Dlg_ExportRozhrani::BB_PreviewClick() {
  if (!Document) return;
  Guarded([&] { Preview(stab::PreviewLines(*Document), "Celkový výstup"); });
}

// Shows what is on disk, not what the document would give now, and therefore needs no document.
// The check box decides whether the single file or the one selected in the list is opened.
void TQLZ_Dlg_ExportRozhrani::BB_ZobrazitSouborClick() {
  Guarded([&] {
    const std::string name = CB_ExportDoJednoho->isChecked() ? stab::SingleFileName(BaseName())
                                                            : CX_Soubor->currentText().toStdString();
    const std::string file = stab::FolderWithSeparator(FolderText()) + name;
    // The name is tested before it is used to look at the disk, and a folder of that name counts
    // as not found.
    if (!stab::IsPlainFileName(name) || !QFileInfo(Q(file)).isFile()) {
      AppMessage("Soubor nebyl nalezen!\r(" + file + ")", mkError, mbOK);
      return;
    }
    Preview(stab::ReadTextFileLines(file), file);
  });
}

// Without a document the stage count passed on is 0, but the call is still made.
void TQLZ_Dlg_ExportRozhrani::BitBtn1Click() {
  const std::int32_t count = Document ? Document->GetFazeList().GetCount() : 0;
  Guarded([&] {
    const stab::ExportMessage m = stab::DeleteExportFiles(count, FolderText(), BaseName());
    AppMessage(m.Text, m.Kind, mbOK);
  });
}

void TQLZ_Dlg_ExportRozhrani::BB_ChangePathClick() {
  QString chosen;
  // A cancelled choice leaves the path as it was.
  if (!BrowsePath(TE_Path->text(), chosen)) return;
  if (QFileInfo(chosen).isDir()) {
    // The path is kept with a closing slash: "/data/out" becomes "/data/out/", while the root "/"
    // is not doubled.
    TE_Path->setText(chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/'));
  } else {
    TE_Path->setText(QStringLiteral("\"%1\" neexistuje.").arg(chosen));
    AppMessage("Cesta \"" + chosen.toStdString() + "\" neexistuje.", mkError, mbOK);
  }
}

void TQLZ_Dlg_ExportRozhrani::CB_ExportDoJednohoClick() {
  // The list matters only with one file per stage. It is disabled otherwise but keeps its items,
  // so unticking the box brings the selection back.
  const bool perStage = !CB_ExportDoJednoho->isChecked();
  IL_Soubor->setEnabled(perStage);
  CX_Soubor->setEnabled(perStage);
}

// Results other than Accepted skip the check, so the window can be left even with an empty path or
// name.
void TQLZ_Dlg_ExportRozhrani::done(int Result) {
  if (Result == QDialog::Accepted && !CheckControlsValid(this)) return;
  QDialog::done(Result);
}

bool TQLZ_Dlg_ExportRozhrani::BrowsePath(const QString& Start, QString& Chosen) {
  Chosen = QFileDialog::getExistingDirectory(this, BB_ChangePath->text(), Start);
  // Qt returns an empty string when the user cancels.
  return !Chosen.isEmpty();
}

void TQLZ_Dlg_ExportRozhrani::ShowPreview(report::IVeltVystupPreview* Preview, const std::string& Title) {
  Preview->Show(Title.c_str(), 600, 0);
}

// If the report object or its document cannot be had, nothing is shown and no message appears.
void TQLZ_Dlg_ExportRozhrani::Preview(const std::vector<std::string>& Lines, const std::string& Title) {
  com::ComPtr<report::IVeltVystupPreview> preview = report::CoVeltVystupPreview::Create();
  if (!preview) return;
  {
    // The inner block ends the hold on the document once the lines are written, before the window
    // opens.
    com::ComPtr<report::IVeltVystup> document;
    if (com::FAILED(preview->GetVystup(document.Put())) || !document) return;
    for (const std::string& line : Lines) document->WriteLine(line.c_str());
  }
  ShowPreview(preview.Get(), Title);
}

bool ExecuteExportRozhrani(TQLBase2D* Document) {
  try {
    // The dialog has no parent and lives on the stack, so it is destroyed on every way out,
    // exceptions included.
    TQLZ_Dlg_ExportRozhrani dialog;
    dialog.Setup(Document);
    return dialog.exec() == QDialog::Accepted;
  } catch (...) {
    return false;
  }
}
